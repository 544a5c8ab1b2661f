// Program start: the application object, the main window, the message loop.
#include "ProgramStart.h"

int main(int argc, char* argv[]) { return RunViewer(argc, argv); }

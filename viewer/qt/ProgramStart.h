// Program start: the command line, a display to show on and fonts for the
// captions are settled before the main window is made; then the message loop
// runs until the window closes. Returns the process's exit status.
#pragma once

int RunViewer(int argc, char* argv[]);

// Whether some installed font has the captions' Japanese glyphs.
bool HasJapaneseFont();

// The error box's words in the program's language: a file that could not be
// written (with the system's reason for the common causes), and the run
// time's errors and running out of memory in the words the page shares
// (RunErrorWords.h). Anything else keeps its own text.
#pragma once

#include <QString>

class EWriteError;

// The words for the exception being handled; call it only inside a catch
// block. The window hands it to the error guard.
QString ErrorWords();

// The words for a file that could not be written.
QString WriteErrorWords(const EWriteError& Error);

// The error box's words for the run time's errors (a failed range or
// overflow check, the floating-point errors, running out of memory), once
// for the window and the page. Texts are Japanese (Texts.h).
#pragma once

#include <string>

struct TErrorWords {
  const char* Text = nullptr;  // the program's words for the error, to translate; null when Own says it
  std::string Own;             // the error's own text, shown as it is
};

// The words for the exception being handled; call it only inside a catch
// block. Any other error keeps its own text, and one that is not even an
// exception is an unknown one.
TErrorWords WordsOfCurrentError();

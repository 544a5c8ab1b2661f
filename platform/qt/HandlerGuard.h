// The one error guard at the toolkit's boundary: every handler, shortcut,
// menu action and mouse or key action runs through RunGuarded (or Guarded,
// its form for connecting to a signal). An exception ends the action, the
// application shows the error's text in a message box (OK button, stop
// icon) and the message loop goes on. Nothing is thrown through Qt's frames.
#pragma once

#include <type_traits>
#include <utility>

class QString;

// The title of every error box.
extern const char* const ErrorBoxTitle;

// How the error box words the exception being handled (called inside a
// catch block): by default the exception's own text. A program sets its own
// to word the errors it knows in its language; nullptr restores the default.
using TExceptionWords = QString (*)();
void SetExceptionWords(TExceptionWords Words);

// Shows Text as an error in a modal message box and returns when it closes.
void ShowErrorBox(const QString& Text);

// Reports the exception being handled; call it only inside a catch block.
void HandleException() noexcept;

// Like HandleException, but shows the box from the message loop once the
// current event is over: for resizes and paints, which must not wait on a
// modal box. A text already waiting or shown is not shown again, so that a
// failure repeated by every step of a window's resize gives one box.
void HandleExceptionLater() noexcept;

// Runs Action through the guard; Report tells of a failure
// (HandleExceptionLater for resizes and paints). Answers false when the
// action failed, and otherwise what an action that answers a bool answers
// (false for one cancelled, say), or true.
template <class TAction>
bool RunGuarded(TAction&& Action, void (*Report)() noexcept = HandleException) {
  try {
    if constexpr (std::is_same_v<std::invoke_result_t<TAction>, bool>) {
      return std::forward<TAction>(Action)();
    } else {
      std::forward<TAction>(Action)();
      return true;
    }
  } catch (...) {
    Report();
    return false;
  }
}

// A member handler run through the guard, for connecting to a signal with
// the same arguments.
template <class TObject, class... TArgs>
auto Guarded(TObject* Object, void (TObject::*Handler)(TArgs...), void (*Report)() noexcept = HandleException) {
  return [Object, Handler, Report](TArgs... Args) {
    RunGuarded([&] { (Object->*Handler)(Args...); }, Report);
  };
}

// Every event handler runs through Guarded: an exception ends the handler,
// the application shows the error's text in a message box (OK button, stop
// icon) and the message loop goes on. Nothing is thrown through Qt's frames.
#pragma once

class QString;

// The title of every error box.
extern const char* const ErrorBoxTitle;

// Shows Text as an error in a modal message box and returns when it closes.
void ShowErrorBox(const QString& Text);

// Reports the exception being handled; call it only inside a catch block.
void HandleException() noexcept;

// Like HandleException, but shows the box from the message loop once the
// current event is over: for resizes and paints, which must not wait on a
// modal box. A text already waiting or shown is not shown again, so that a
// failure repeated by every step of a window's resize gives one box.
void HandleExceptionLater() noexcept;

// Wraps a member handler for connecting to a signal with the same arguments;
// Report tells of a failure (HandleExceptionLater for resizes and paints).
template <class TObject, class... TArgs>
auto Guarded(TObject* Object, void (TObject::*Handler)(TArgs...), void (*Report)() noexcept = HandleException) {
  return [Object, Handler, Report](TArgs... Args) {
    try {
      (Object->*Handler)(Args...);
    } catch (...) {
      Report();
    }
  };
}

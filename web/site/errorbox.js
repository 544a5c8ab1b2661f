// The error box, and the guard that every handler and action runs in, so
// that an error ends the one action and the program goes on, as on the
// desktop.
import { $ } from './state.js';
import { tr } from './words.js';

const ErrorBox = $('ErrorBox');
// The error box with the viewer's words for an error (the core's, in
// Japanese) or any other message, in the language in force.
export function showError(text) {
  $('ErrorBoxText').textContent = tr(text);
  if (!ErrorBox.open) ErrorBox.showModal();
}
export function showThrown(error) {
  console.warn(error);
  showError(String(error && error.message ? error.message : error));
}
// Runs a handler or an action: an error ends it and shows the box, and the
// page goes on. The viewer's operations answer an error's words ("" for none);
// an action that waits (saving, loading) shows its error when it comes.
export function guard(action) {
  try {
    const error = action();
    if (error instanceof Promise) {
      error.then((name) => { if (typeof name === 'string' && name !== '') showError(name); }, showThrown);
      return true;
    }
    if (typeof error === 'string' && error !== '') {
      showError(error);
      return false;
    }
    return error !== false;
  } catch (error) {
    showThrown(error);
    return false;
  }
}

// The page's address carries the view it shows, so that a link brings it
// back: the panel's settings, the pose, the zoom and the textbook's tasks;
// the core reads and writes them (ChosenView.h); the address follows each
// change in place, adding nothing to the history, and keeps the language
// and the reading aids chosen.
import { state } from './state.js';

// The address the page was opened with: setting the panel from it already
// changes the address.
const opened = location.search;

// The view the address asks for: only the settings it gives well.
export function viewOfAddress() {
  return state.Module.viewOfLink(opened);
}

// The pose, the zoom and the tasks the address gives, set so that the first
// tick shows them.
export function showAddressTasks() {
  return state.Viewer.showLink(opened);
}

// The address for `view` (every setting, as the controls show it) and what
// the viewer shows besides.
export function followView(view) {
  const query = [state.Viewer.linkOf(view), state.furigana ? 'furigana' : '', state.largeText ? 'large-text' : '',
    state.english ? 'lang=en' : ''].filter((p) => p !== '').join('&');
  const url = new URL(location.href);
  url.search = query === '' ? '' : `?${query}`;
  if (url.href === location.href) return;
  // A browser may refuse changes that come too fast (a slider dragged); the
  // next change sets it.
  try {
    history.replaceState(history.state, '', url);
  } catch {}
}

// The page's address carries the view it shows, so that a link brings it
// back: the core reads and writes the settings (ChosenView.h); the address
// follows each change in place, adding nothing to the history, and keeps
// the language chosen.
import { state } from './state.js';

// The view the address asks for: only the settings it gives well.
export function viewOfAddress() {
  return state.Module.viewOfLink(location.search);
}

// The address for `view` (every setting, as the controls show it).
export function followView(view) {
  const query = [state.Module.linkOfView(view), state.english ? 'lang=en' : ''].filter((p) => p !== '').join('&');
  const url = new URL(location.href);
  url.search = query === '' ? '' : `?${query}`;
  if (url.href === location.href) return;
  // A browser may refuse changes that come too fast (a slider dragged); the
  // next change sets it.
  try {
    history.replaceState(history.state, '', url);
  } catch {}
}

// What the page's parts share while the program runs, kept in this one
// place: the viewer, Timer1, whether the program has ended, the
// language in force, and the reading aids chosen.

// A flag of the address as the core reads its own ("stopped"): bare or 1,
// on, yes, true; 0, off, no, false turn it off; of several the last that
// reads so counts, a value that does not is left out.
function flagOf(name) {
  const read = (value) => (['', '1', 'on', 'yes', 'true'].includes(value) ? true
    : ['0', 'off', 'no', 'false'].includes(value) ? false : undefined);
  return new URLSearchParams(location.search).getAll(name).map(read).filter((v) => v !== undefined).at(-1) ?? false;
}

export const state = {
  // The WebAssembly module and its viewer, once loaded, and the compiled
  // core, which a worker instantiates again for a viewer of its own.
  Module: null,
  Viewer: null,
  wasm: null,
  // After 終了 the page takes no tick, size or key any more.
  ended: false,
  // Timer1: whether it runs, its pending tick, and its interval (ms), which
  // the speed bar sets and an animation saved plays at.
  timerOn: false,
  timerId: 0,
  interval: 100,
  // The desktop's English texts rather than the designed Japanese ones.
  english: new URLSearchParams(location.search).getAll('lang').at(-1) === 'en',
  // ふりがな over the Japanese texts, and all the page's words larger.
  furigana: flagOf('furigana'),
  largeText: flagOf('large-text'),
};

// An element of the page by its id, which for the window's controls is
// their designed name.
export const $ = (id) => document.getElementById(id);

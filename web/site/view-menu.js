// The picture menu's view items: 表示を元に戻す returns the zoom and the
// point looked at to the start, ヘルプ (F1) shows what each control, mouse
// action and key does, バージョン情報 the version and the licence; all in
// the language in force.
import { state, $ } from './state.js';
import { Version } from './texts.js';
import { HelpSections } from './tables.js';
import { tr, words } from './words.js';
import { guard } from './errorbox.js';
import { show } from './picture.js';
import { describe, resetLookAt } from './form.js';

// 大きく表示: the solid fitted to the picture, or the zoom as it was; from
// the viewer, since the wheel or the keys may have left fitting meanwhile.
export function fitSolid() {
  const on = !state.Viewer.zoomFits();
  guard(() => state.Viewer.setZoomFit(on));
  document.querySelector('#PictureMenu [data-action="fit"]')?.setAttribute('aria-checked', String(on));
  show();
  describe();
}

export function resetView() {
  guard(() => state.Viewer.resetView());
  document.querySelector('#PictureMenu [data-action="fit"]')?.setAttribute('aria-checked', 'false');
  // The fields step to the point, as if stepped there.
  resetLookAt();
  show();
  describe();
}

// The help rows the page shows (the core's, viewer/HelpRows.h, in tables.js), in the
// language in force.
export function fillHelp() {
  const text = $('HelpText');
  text.replaceChildren();
  for (const { heading, rows } of HelpSections) {
    const h = document.createElement('h3');
    h.textContent = tr(heading);
    const table = document.createElement('table');
    for (const { what, does } of rows) {
      const row = table.insertRow();
      row.insertCell().textContent = tr(what);
      row.insertCell().textContent = tr(does);
    }
    text.append(h, table);
  }
}
export function showHelp() {
  fillHelp();
  const help = $('Help');
  if (!help.open) help.showModal();
  help.querySelector('button').focus();
}
$('HelpClose').addEventListener('click', () => $('Help').close());

export async function showAbout() {
  $('AboutText').textContent = tr(words.about).replace('%1', Version);
  const licence = $('AboutLicence');
  if (!licence.textContent) {
    try {
      const response = await fetch('LICENSE.txt');
      if (response.ok) licence.textContent = await response.text();
    } catch { /* the summary says MIT all the same */ }
  }
  $('About').showModal();
}

// The solid itself in the picture menu: its net on an A4 sheet to print
// (the browser makes a PDF of it) or save as SVG, unfolding it into its net
// and back, and its facts.
import { state, $ } from './state.js';
import { tr, words } from './words.js';
import { guard } from './errorbox.js';
import { show } from './picture.js';
import { describe } from './form.js';
import { download } from './picture-actions.js';

let netUrl = '';
export function showNet() {
  const { Viewer } = state;
  if (!guard(() => Viewer.makeNetSvg(state.english))) return;
  const svg = new Blob([Viewer.text()], { type: 'image/svg+xml' });
  if (netUrl) URL.revokeObjectURL(netUrl);
  netUrl = URL.createObjectURL(svg);
  $('NetPicture').src = netUrl;
  $('NetPicture').alt = tr(words.netTitle);
  $('NetSave').onclick = () => download(svg, 'vorn-net.svg');
  $('NetPrint').onclick = () => window.print();
  $('NetClose').onclick = () => $('Net').close();
  $('Net').showModal();
}

export function toggleUnfolding() {
  const { Viewer } = state;
  const on = !Viewer.unfolding();
  guard(() => Viewer.showUnfolding(on));
  document.querySelector('#PictureMenu [data-action="unfold"]').setAttribute('aria-checked', String(on));
  show();
  describe();
}

export function showFacts() {
  if (!guard(() => state.Viewer.makeFacts(state.english))) return;
  $('FactsText').textContent = state.Viewer.text();
  $('Facts').showModal();
}

// The least a page can do for a first click: one button that shows a menu.
// Not shipped: web/tools/bench.mjs serves it.
'use strict';

const button = document.getElementById('MenuButton');
const menu = document.getElementById('PictureMenu');
button.addEventListener('click', () => {
  menu.hidden = false;
  button.setAttribute('aria-expanded', 'true');
  menu.firstElementChild.focus();
});
document.documentElement.dataset.started = '';

// The few ways the task dialogs built in script make their elements: an
// element with its properties and children, a text of the core's that
// page.js puts again in the language in force, and a field for letters
// and numbers (no autocorrection, capitals on a touch keyboard).
import { tr } from './words.js';

export const el = (tag, props = {}, ...children) => {
  const e = Object.assign(document.createElement(tag), props);
  e.append(...children);
  return e;
};

export const text = (tag, japanese, props = {}) => {
  const e = el(tag, props);
  e.dataset.tr = japanese;
  e.textContent = tr(japanese);
  return e;
};

export const field = (id, size) => {
  const input = el('input', { id, size, autocomplete: 'off', spellcheck: false });
  input.setAttribute('autocapitalize', 'characters');
  return input;
};

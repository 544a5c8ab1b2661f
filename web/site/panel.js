// The designed panel made from the core's table (viewer/PanelForm.h, in
// tables.js), as
// the desktop's form is made from it: each control by its designed name,
// at its stored place (CSS custom properties --left, --top, --width and
// --height, which the style sheet places it by), with its caption, items,
// start value and hint. The controls come in the designed tab order, which
// is the document's.
import { $ } from './state.js';
import { Panel, TabOrder } from './tables.js';
import { tr } from './words.js';

const make = (tag, attributes = {}) => Object.assign(document.createElement(tag), attributes);

// A text of the program, shown in the language in force and kept in
// Japanese for a change of language (page.js).
function caption(element, japanese) {
  element.dataset.tr = japanese;
  element.textContent = tr(japanese);
  return element;
}
// What a group or a field chooses, said to a screen reader and shown when
// the mouse rests on it.
function hint(element, japanese) {
  if (japanese === null) return;
  element.dataset.labelTr = japanese;
  element.setAttribute('aria-label', tr(japanese));
  element.title = tr(japanese);
}
// An item of a group: its box and its caption, a click on either choosing it.
function labelled(input, japanese) {
  const label = make('label');
  label.append(input, caption(make('span'), japanese));
  return label;
}
// The coordinate a field or an up-down of the point looked at stands for,
// the last letter of its designed name.
const axisOf = (name) => name.slice(-1);

function place(element, control, parent) {
  const set = (property, pixels) => element.style.setProperty(property, `${pixels}px`);
  set('--left', control.left);
  set('--width', control.width);
  set('--height', control.height);
  // A control kept at the bottom stays there as its parent grows; the other
  // sides span the parent's room (the style sheet), from their stored place.
  if (control.align === 'bottom') {
    element.style.setProperty('--top', 'auto');
    set('--bottom', parent.height - control.top - control.height);
  } else {
    set('--top', control.top);
  }
  if (control.align) element.dataset.align = control.align;
}

const makers = {
  panel(c) {
    const panel = make('div', { id: c.name, className: `panel ${c.look}` });
    if (c.hint !== null) panel.setAttribute('role', 'group');
    hint(panel, c.hint);
    return panel;
  },
  'radio-group'(c) {
    const group = make('fieldset', { id: c.name, className: 'radio-group' });
    group.style.setProperty('--columns', String(c.columns));
    group.style.setProperty('--rows', String(Math.ceil(c.items.length / c.columns)));
    hint(group, c.hint);
    c.items.forEach((item, i) => {
      const input = make('input', { type: 'radio', name: c.name, value: String(i), checked: i === c.start });
      group.append(labelled(input, item));
    });
    return group;
  },
  'check-list-box'(c) {
    const list = make('fieldset', { id: c.name, className: 'check-list-box' });
    hint(list, c.hint);
    // Beyond the desktop's list, each mark a tab stop.
    c.items.forEach((item, i) => {
      const input = make('input', { type: 'checkbox', value: String(i) });
      list.append(labelled(input, item));
    });
    return list;
  },
  'check-box'(c) {
    return make('input', { id: c.name, type: 'checkbox', checked: c.start !== 0 });
  },
  label(c, siblings) {
    // A label beside a box is the box's caption, and a click on it toggles it.
    const box = siblings.find((s) => s.kind === 'check-box');
    const label = box ? make('label', { id: c.name, htmlFor: box.name }) : make('span', { id: c.name });
    return caption(label, c.caption);
  },
  edit(c) {
    const field = make('input', { id: c.name, className: 'coordinate', readOnly: true, value: c.caption });
    field.setAttribute('aria-label', axisOf(c.name));
    return field;
  },
  'up-down'(c) {
    const arrows = make('span', { id: c.name, className: 'updown' });
    for (const [sign, arrow] of [['+', '▲'], ['−', '▼']]) {
      const button = make('button', { type: 'button', tabIndex: -1, textContent: arrow });
      button.setAttribute('aria-label', `${axisOf(c.name)} ${sign}`);
      arrows.append(button);
    }
    return arrows;
  },
  'track-bar'(c, siblings, parent) {
    const bar = make('input', { id: c.name, type: 'range', min: String(c.min), max: String(c.max), step: '1',
      value: String(c.start) });
    // Named as its panel's hint says.
    hint(bar, parent.hint);
    return bar;
  },
  button(c) {
    return caption(make('button', { id: c.name, type: 'button' }), c.caption);
  },
};

// A control's row of the table, once the panel is made.
const byName = new Map();
export const formOf = (name) => byName.get(name);

function makePanel(controls, tabOrder) {
  for (const c of controls) byName.set(c.name, c);
  // The designed caption, without the spaces that centre it in a title bar.
  const form = controls.find((c) => c.kind === 'form');
  document.title = form.caption.trim();
  const childrenOf = (name) => controls.filter((c) => c.parent === name);
  // Where a control and what lies inside it first come in the tab order.
  const rank = (c) => Math.min(tabOrder.includes(c.name) ? tabOrder.indexOf(c.name) : Infinity,
    ...childrenOf(c.name).map(rank));
  const build = (container, name) => {
    const parent = byName.get(name);
    const children = childrenOf(name).sort((a, b) => rank(a) - rank(b));
    for (const c of children) {
      const element = makers[c.kind](c, children, parent);
      place(element, c, parent);
      container.append(element);
      if (c.kind === 'panel') build(element, c.name);
      // The track bar's ticks, under it.
      if (c.kind === 'track-bar') {
        const ticks = make('span', { id: `${c.name}Ticks` });
        ticks.setAttribute('aria-hidden', 'true');
        container.append(ticks);
      }
    }
  };
  build($('PnlMain'), 'PnlMain');
}

// Made as the page loads, before the modules that bind its controls, and
// while the viewer is still on its way.
makePanel(Panel, TabOrder);

// The designed up-down with no buddy: position -100..100 in steps of 1, no
// wrap; every step that moves it raises its changing handler with the new
// position.
import { guard } from './errorbox.js';

export class TUpDown {
  constructor(element, field, changing) {
    this.Position = 0;
    this.Changing = changing;
    const [up, down] = element.querySelectorAll('button');
    up.addEventListener('click', () => this.StepBy(1));
    down.addEventListener('click', () => this.StepBy(-1));
    // The field lends the keyboard; the wheel over either steps it.
    field.addEventListener('keydown', (e) => {
      const steps = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 }[e.key];
      if (steps === undefined || e.altKey || e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      this.StepBy(steps);
    });
    let rest = 0;
    const wheel = (e) => {
      e.preventDefault();
      rest += -e.deltaY / (e.deltaMode === 1 ? 3 : 100);
      const steps = Math.trunc(rest);
      rest -= steps;
      if (steps !== 0) this.StepBy(steps);
    };
    element.addEventListener('wheel', wheel, { passive: false });
    field.addEventListener('wheel', wheel, { passive: false });
  }
  StepBy(count) {
    const position = Math.max(-100, Math.min(100, this.Position + count));
    if (position === this.Position) return;
    this.Position = position;
    guard(() => this.Changing(position));
  }
}

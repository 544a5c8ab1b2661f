// The designed up-down with no buddy: its position within its range as the
// panel's table gives them, in steps of 1, no wrap; every step that moves it
// raises its changing handler with the new position.
import { state } from './state.js';
import { guard } from './errorbox.js';

// The steps a wheel event turns (the core's TWheelSteps): a notch of an
// ordinary wheel is 100 pixels or 3 lines of its turn.
export const wheelSteps = (wheel, e) => wheel.add(-e.deltaY, e.deltaMode === 1 ? 3 : 100);

export class TUpDown {
  constructor(element, field, form, changing) {
    this.Position = form.start;
    this.Min = form.min;
    this.Max = form.max;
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
    const turned = new state.Module.WheelSteps();
    const wheel = (e) => {
      e.preventDefault();
      const steps = wheelSteps(turned, e);
      if (steps !== 0) this.StepBy(steps);
    };
    element.addEventListener('wheel', wheel, { passive: false });
    field.addEventListener('wheel', wheel, { passive: false });
  }
  StepBy(count) {
    const position = Math.max(this.Min, Math.min(this.Max, this.Position + count));
    if (position === this.Position) return;
    this.Position = position;
    guard(() => this.Changing(position));
  }
}

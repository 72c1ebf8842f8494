// A fight's round is a panel the player acts on; the log keeps the panel it ends with in view above
// the menu. This module measures how tall that panel stands.
import type { Action } from 'svelte/action';

/** From the top of the row the panel starts with to the end of the log. */
function heightFrom(log: HTMLElement, start: number | null): number {
  const first = start === null ? null : log.children.item(start);
  const last = log.lastElementChild;
  if (first === null || last === null) return 0;
  return last.getBoundingClientRect().bottom - first.getBoundingClientRect().top;
}

export interface PanelWatch {
  /** The row the newest panel starts with, or null when the log ends with something else. */
  readonly start: number | null;
  /** Nothing is measured while text types: the panel is measured once, when the menu comes. */
  readonly typing: boolean;
  readonly measured: (height: number) => void;
}

/** Measures the panel when the log's rows or its width change, once the view has drawn them. */
export const panelHeight: Action<HTMLElement, PanelWatch> = (log, watch) => {
  let current = watch;
  let width = log.clientWidth;
  const measure = () => {
    if (!current.typing) current.measured(heightFrom(log, current.start));
  };
  // A narrower log wraps the panel anew; its height alone changes with the panel's own.
  const observer = new ResizeObserver(() => {
    if (log.clientWidth === width) return;
    width = log.clientWidth;
    measure();
  });
  observer.observe(log);
  queueMicrotask(measure);
  return {
    update: (next) => {
      current = next;
      queueMicrotask(measure);
    },
    destroy: () => observer.disconnect(),
  };
};

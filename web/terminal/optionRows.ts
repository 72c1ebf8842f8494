// A long list of options scrolls in its own box when the window leaves it too little room; this module
// keeps the selected option in view and counts the rows the box cuts, for the lines that tell of them.
import type { Action } from 'svelte/action';
import type { TerminalLine } from './buffer';

/** Option rows wholly or partly out of view above and below the box. */
export interface HiddenRows {
  readonly above: number;
  readonly below: number;
}

export const noHiddenRows: HiddenRows = { above: 0, below: 0 };

/** Options that overflow their box scroll in it, and the selected one is always among those shown. */
function revealSelected(box: HTMLElement): void {
  const row = box.querySelector('.line--selected');
  if (row === null) return;
  const shown = box.getBoundingClientRect();
  const wanted = row.getBoundingClientRect();
  if (wanted.top < shown.top) box.scrollTop -= shown.top - wanted.top;
  else if (wanted.bottom > shown.bottom) box.scrollTop += wanted.bottom - shown.bottom;
}

/** The rows of a box that lie wholly or partly outside it. */
function rowsOutOf(box: HTMLElement): HiddenRows {
  const shown = box.getBoundingClientRect();
  const rows = [...box.children].map((row) => row.getBoundingClientRect());
  return {
    above: rows.filter((row) => row.top < shown.top - 0.5).length,
    below: rows.filter((row) => row.bottom > shown.bottom + 0.5).length,
  };
}

export interface OptionRowsWatch {
  /** The rows the box holds; each new list is looked at once the view has drawn it. */
  readonly rows: readonly TerminalLine[];
  readonly counted: (hidden: HiddenRows) => void;
}

/**
 * Looks at the box when its rows change and when its size changes (its first size included), and
 * tells what it found; it reads nothing of the view's state, so what it tells cannot set it off again
 * unless the box's size changes with it.
 */
export const optionRows: Action<HTMLElement, OptionRowsWatch> = (box, watch) => {
  let current = watch;
  const look = () => {
    revealSelected(box);
    current.counted(rowsOutOf(box));
  };
  const observer = new ResizeObserver(look);
  observer.observe(box);
  return {
    update: (next) => {
      current = next;
      // The view draws the new rows in the same pass that hands them over; they are looked at after it.
      queueMicrotask(look);
    },
    destroy: () => {
      observer.disconnect();
      current.counted(noHiddenRows);
    },
  };
};

// The line being typed is drawn as the rows it has finished and the row it is typing, each a block of
// its own, so that a beat lays out and repaints only the row that changed, as wide as its text. This
// module watches the typing row and says when its text has wrapped onto a further row.
import type { Action } from 'svelte/action';

/** Where the last row of a block's text starts, in code units; 0 while it has one row. */
export function lastRowStart(block: HTMLElement, rowHeight: number): number {
  const text = block.firstChild;
  if (!(text instanceof Text)) return 0;
  const lastRowMiddle = block.getBoundingClientRect().bottom - rowHeight / 2;
  const range = document.createRange();
  const onLastRow = (offset: number) => {
    range.setStart(text, offset);
    range.setEnd(text, offset + 1);
    return range.getBoundingClientRect().bottom > lastRowMiddle;
  };
  let low = 0;
  let high = text.length - 1;
  while (low < high) {
    const middle = Math.floor((low + high) / 2);
    if (onLastRow(middle)) high = middle;
    else low = middle + 1;
  }
  return low;
}

/** Told where the row being typed now starts in the row's text, once the text has wrapped. */
export type Wrapped = (start: number) => void;

/**
 * Watches the typing row's height as the browser lays it out, which it does for each beat anyway,
 * and reads the text's rows only when that height passes one row. The row is made anew each time
 * text starts to type, and no setting can change while text types, so its line height is read once.
 */
export const typingRow: Action<HTMLElement, Wrapped> = (row, wrapped) => {
  let tell = wrapped;
  const rowHeight = Number.parseFloat(getComputedStyle(row).lineHeight);
  const observer = new ResizeObserver(([entry]) => {
    const height = entry?.borderBoxSize[0]?.blockSize ?? 0;
    if (height < 1.5 * rowHeight) return;
    const start = lastRowStart(row, rowHeight);
    if (start > 0) tell(start);
  });
  observer.observe(row);
  return {
    update: (next) => {
      tell = next;
    },
    destroy: () => observer.disconnect(),
  };
};

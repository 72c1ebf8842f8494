import { describe, expect, it } from 'vitest';
import { makeLine, type LineKind } from './buffer';
import { hiddenRowsCue, newestPanelStart } from './overflow';

const log = (...kinds: LineKind[]) => kinds.map((kind) => makeLine(kind, kind));

describe('newestPanelStart', () => {
  it.each<[string, LineKind[], number | null]>([
    ['a fight round, from its heading', ['narration', 'event', 'blank', 'heading', 'panel', 'panel', 'good', 'panel', 'panel'], 3],
    ['a panel without a heading', ['narration', 'panel', 'panel'], 1],
    ['a log that is all panel', ['panel', 'panel'], 0],
    ['a log that ends with narration', ['heading', 'panel', 'narration'], null],
    ['a log that ends with a heading', ['panel', 'heading'], null],
    ['only the panel after the last blank line', ['panel', 'blank', 'panel'], 2],
    ['an empty log', [], null],
  ])('finds %s', (_case, kinds, start) => {
    expect(newestPanelStart(log(...kinds))).toBe(start);
  });
});

describe('hiddenRowsCue', () => {
  it.each<[number, 'above' | 'below', string | null]>([
    [4, 'below', '\u2193 4 more below'],
    [1, 'above', '\u2191 1 more above'],
    [0, 'below', null],
  ])('%i rows %s', (count, side, text) => {
    expect(hiddenRowsCue(count, side)).toEqual(text === null ? null : makeLine('system', text));
  });
});

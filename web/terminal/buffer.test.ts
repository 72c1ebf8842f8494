import { describe, expect, it } from 'vitest';
import {
  appendLines,
  blankLine,
  emptyTerminal,
  isTyping,
  makeLine,
  revealAll,
  revealCharacters,
  terminalLineLimit,
  typingPoint,
  type TerminalBuffer,
  type TerminalLine,
} from './buffer';

/** A frozen buffer, so an operation that changed its input would throw. */
function buffer(lines: readonly TerminalLine[], pendingFrom = lines.length, revealed = 0, dropped = 0): TerminalBuffer {
  return Object.freeze({ lines: Object.freeze(lines.map((line) => Object.freeze(line))), pendingFrom, revealed, dropped });
}

const narration = (text: string) => makeLine('narration', text);
const numbered = (count: number, from = 1) =>
  Array.from({ length: count }, (_, index) => narration(`line ${from + index}`));

describe('appendLines', () => {
  it('keeps the newest 400 of 401 typed lines, all of them pending', () => {
    const result = appendLines(emptyTerminal(), numbered(401), false);
    expect(result.lines).toHaveLength(terminalLineLimit);
    expect(result.lines[0]?.text).toBe('line 2');
    expect(result.lines.at(-1)?.text).toBe('line 401');
    expect(result).toMatchObject({ pendingFrom: 0, revealed: 0 });
  });

  it('shows instant lines at once when nothing is typing', () => {
    const result = appendLines(buffer([narration('old')]), [narration('new')], true);
    expect(result).toEqual({ lines: [narration('old'), narration('new')], pendingFrom: 2, revealed: 0, dropped: 0 });
  });

  it('starts typing at the first new line and shows every earlier line whole', () => {
    const finished = buffer([narration('abc')], 0, 3);
    expect(appendLines(finished, [narration('de')], false)).toEqual({
      lines: [narration('abc'), narration('de')],
      pendingFrom: 1,
      revealed: 0,
      dropped: 0,
    });
  });

  it.each([true, false])('queues lines behind the typing in progress (instant %s)', (instant) => {
    const typing = buffer([narration('done'), narration('typing')], 1, 2);
    expect(appendLines(typing, [narration('next')], instant)).toEqual({
      lines: [narration('done'), narration('typing'), narration('next')],
      pendingFrom: 1,
      revealed: 2,
      dropped: 0,
    });
  });

  it('moves the pending start down with the dropped lines, stopping at the first kept line', () => {
    const typing = buffer(numbered(400), 398, 3);
    expect(appendLines(typing, numbered(2, 401), false)).toMatchObject({ pendingFrom: 396, revealed: 3 });
    expect(appendLines(typing, numbered(399, 401), false)).toMatchObject({ pendingFrom: 0, revealed: 3 });
  });

  it('leaves nothing pending when no lines are appended while idle', () => {
    expect(appendLines(buffer([narration('a')], 0, 1), [], false)).toEqual({
      lines: [narration('a')],
      pendingFrom: 1,
      revealed: 0,
      dropped: 0,
    });
  });

  it('counts every line the cap pushes out, so a kept line keeps its number', () => {
    const full = appendLines(buffer(numbered(400), 400, 0, 5), numbered(3, 401), true);
    expect(full.dropped).toBe(8);
    const number = (kept: TerminalBuffer, text: string) => kept.dropped + kept.lines.findIndex((line) => line.text === text);
    expect(number(full, 'line 401')).toBe(405);
    const later = revealAll(appendLines(full, numbered(2, 404), false));
    expect(number(later, 'line 401')).toBe(405);
    expect(later.dropped).toBe(10);
  });
});

describe('isTyping', () => {
  it.each<[string, TerminalBuffer, boolean]>([
    ['an empty buffer', emptyTerminal(), false],
    ['a pending block of blank lines only', buffer([blankLine, blankLine], 0), false],
    ['pending text not yet revealed', buffer([narration('ab')], 0, 1), true],
    ['pending text revealed whole', buffer([narration('ab')], 0, 2), false],
    ['an astral character counting two units', buffer([narration('😀')], 0, 1), true],
  ])('%s', (_, state, expected) => {
    expect(isTyping(state)).toBe(expected);
  });
});

describe('revealCharacters and revealAll', () => {
  const typing = buffer([narration('old'), narration('abc'), narration('de')], 1, 1);

  it('reveals up to the pending total and no further, keeping the lines shared', () => {
    expect(revealCharacters(typing, 2)).toEqual({ ...typing, revealed: 3 });
    const finished = revealCharacters(typing, 99);
    expect(finished.revealed).toBe(5);
    expect(finished.lines).toBe(typing.lines);
    expect(isTyping(finished)).toBe(false);
  });

  it('starts a fresh block after the typing has been revealed to its end', () => {
    const next = appendLines(revealCharacters(typing, 99), [narration('f')], false);
    expect(next).toMatchObject({ pendingFrom: 3, revealed: 0 });
  });

  it('reveals everything at once with nothing left pending', () => {
    expect(revealAll(typing)).toEqual({ lines: typing.lines, pendingFrom: 3, revealed: 0, dropped: 0 });
  });
});

describe('typingPoint', () => {
  it('stops at the line the revealed count reaches, past whole and blank lines', () => {
    const state = buffer([makeLine('heading', 'TITLE'), narration('abc'), blankLine, makeLine('said', 'hello')], 1, 7);
    expect(typingPoint(state)).toEqual({ line: 3, shown: 'hell' });
  });

  it('stands at the start of a line the typing has not reached yet', () => {
    expect(typingPoint(buffer([narration('ab'), makeLine('event', 'cd')], 0, 1))).toEqual({ line: 0, shown: 'a' });
    expect(typingPoint(buffer([narration('ab'), makeLine('event', 'cd')], 0, 2))).toEqual({ line: 1, shown: '' });
  });

  it.each<[string, TerminalBuffer]>([
    ['nothing is pending', buffer([narration('ab')], 1)],
    ['the pending lines are revealed whole', buffer([narration('ab'), blankLine], 0, 2)],
  ])('is null when %s', (_, state) => {
    expect(typingPoint(state)).toBeNull();
  });

  it('never shows half of a surrogate pair', () => {
    expect(typingPoint(buffer([narration('a😀b')], 0, 2))).toEqual({ line: 0, shown: 'a' });
    expect(typingPoint(buffer([narration('a😀b')], 0, 3))).toEqual({ line: 0, shown: 'a😀' });
  });
});

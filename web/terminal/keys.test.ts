import { describe, expect, it } from 'vitest';
import { mapKeyEvent, type KeyPress } from './keys';

interface Press {
  key: string;
  ctrlKey?: boolean;
  altKey?: boolean;
  metaKey?: boolean;
  altGraph?: boolean;
}

function keyPress({ key, ctrlKey = false, altKey = false, metaKey = false, altGraph = false }: Press): KeyPress {
  return { key, ctrlKey, altKey, metaKey, getModifierState: (modifier) => modifier === 'AltGraph' && altGraph };
}

describe('mapKeyEvent', () => {
  it.each<[Press, ReturnType<typeof mapKeyEvent>]>([
    [{ key: 'PageUp' }, { type: 'scroll', direction: -1 }],
    [{ key: 'PageDown' }, { type: 'scroll', direction: 1 }],
    [{ key: 'Enter' }, { type: 'key', key: 'Enter' }],
    [{ key: 'ArrowDown' }, { type: 'key', key: 'ArrowDown' }],
    [{ key: ' ' }, { type: 'key', key: ' ' }],
    [{ key: 'M' }, { type: 'key', key: 'M' }],
    [{ key: 'Escape' }, { type: 'key', key: 'Escape' }],
    [{ key: 'F' }, { type: 'key', key: 'F' }],
    [{ key: 'Fn' }, { type: 'key', key: 'Fn' }],
  ])('%j gives %j', (press, action) => {
    expect(mapKeyEvent(keyPress(press))).toEqual(action);
  });

  it.each<Press>([
    { key: 's', ctrlKey: true },
    { key: 'F4', altKey: true },
    { key: 'PageUp', ctrlKey: true },
    { key: 'c', metaKey: true },
    { key: 'F5' },
    { key: 'F12' },
    { key: 'Tab' },
    { key: 'Shift' },
    { key: 'AltGraph', altGraph: true },
    { key: 'Dead' },
    { key: 'Unidentified' },
    { key: 'ArrowLeft', ctrlKey: true, altKey: true },
    { key: '@', ctrlKey: true, altKey: true, metaKey: true },
  ])('gives nothing for %j', (press) => {
    expect(mapKeyEvent(keyPress(press))).toBeNull();
  });

  it.each<Press>([
    { key: '@', ctrlKey: true, altKey: true },
    { key: '€', ctrlKey: true, altKey: true, altGraph: true },
    { key: 'ł', altGraph: true },
  ])('lets a character typed with AltGr through: %j', (press) => {
    expect(mapKeyEvent(keyPress(press))).toEqual({ type: 'key', key: press.key });
  });
});

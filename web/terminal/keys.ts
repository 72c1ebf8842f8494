import { isPrintable } from './widgets';

/** What a key press asks of the page: a key for the main loop, or a page of scrolling. */
export type KeyAction = { readonly type: 'key'; readonly key: string } | { readonly type: 'scroll'; readonly direction: -1 | 1 };

/** The parts of a keyboard event that decide its action; a DOM `KeyboardEvent` has them all. */
export interface KeyPress {
  readonly key: string;
  readonly ctrlKey: boolean;
  readonly altKey: boolean;
  readonly metaKey: boolean;
  getModifierState(modifier: string): boolean;
}

/** Keys that never act: modifiers, locks, focus movement and keys the web view cannot name. */
export const ignoredKeys: readonly string[] = [
  'Alt',
  'AltGraph',
  'CapsLock',
  'Control',
  'Dead',
  'Meta',
  'NumLock',
  'ScrollLock',
  'Shift',
  'Tab',
  'Unidentified',
];

const functionKey = /^F\d+$/;

/**
 * A character typed with AltGr. Some systems report AltGr as Ctrl and Alt held together, so such a
 * press is a character to type, not a shortcut to leave alone.
 */
function isAltGraphCharacter(press: KeyPress): boolean {
  return isPrintable(press.key) && (press.getModifierState('AltGraph') || (press.ctrlKey && press.altKey));
}

function isShortcut(press: KeyPress): boolean {
  if (press.metaKey) return true;
  return (press.ctrlKey || press.altKey) && !isAltGraphCharacter(press);
}

/** Nothing for keys the web view should keep handling itself: shortcuts, modifiers, function keys. */
export function mapKeyEvent(press: KeyPress): KeyAction | null {
  if (isShortcut(press) || ignoredKeys.includes(press.key) || functionKey.test(press.key)) return null;
  if (press.key === 'PageUp') return { type: 'scroll', direction: -1 };
  if (press.key === 'PageDown') return { type: 'scroll', direction: 1 };
  return { type: 'key', key: press.key };
}

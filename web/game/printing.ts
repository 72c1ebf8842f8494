import { appendLines, makeLine, type TerminalLine } from '../terminal/buffer';
import { isInstantSpeed } from '../terminal/settings';
import type { AppEffect } from './appEffects';
import type { AppState } from './appState';

export function queueEffect(state: AppState, effect: AppEffect): AppState {
  return { ...state, effects: [...state.effects, effect] };
}

/** Typed out at the chosen speed, or shown at once when typing is off. */
export function printLines(state: AppState, lines: readonly TerminalLine[]): AppState {
  return { ...state, terminal: appendLines(state.terminal, lines, isInstantSpeed(state.settings.speed)) };
}

/** Shown at once whatever the speed: echoes of the player's choice and whole screens. */
export function printInstantly(state: AppState, lines: readonly TerminalLine[]): AppState {
  return { ...state, terminal: appendLines(state.terminal, lines, true) };
}

/** Every error of the page reads as one line beginning "! ". */
export function printError(state: AppState, text: string): AppState {
  return printLines(state, [errorLine(text)]);
}

export function errorLine(text: string): TerminalLine {
  return makeLine('error', `! ${text}`);
}

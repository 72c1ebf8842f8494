import { renderText } from '../rules/templating';
import { findScene } from '../story';
import { blankLine, isTyping, makeLine, revealAll, type TerminalLine } from '../terminal/buffer';
import { applyKey, type InputOutcome, menuOption } from '../terminal/widgets';
import { type AppState, type Deps, isPlaying, type PlayingMode } from './appState';
import { characterSheetLines } from './characterSheet';
import { runCommand } from './commands';
import { creationCommand, finishAllocation, reportUnspentPoints } from './creationFlow';
import { journalLines } from './journal';
import { pushMenu } from './menuStack';
import { commandValue, type GameMenu, type MenuCommand, type MenuValue } from './menuValue';
import { goBack } from './navigation';
import { openOverlay, openPauseMenu } from './overlays';
import { openPack } from './packScreen';
import { playAction } from './playController';
import { printInstantly } from './printing';

function closingMenu(title: string, label: string): GameMenu {
  return { title, options: [menuOption(label, commandValue('resume'))] };
}

/** A read-only screen printed whole, with one option to close it. */
function openSheet(state: AppState, lines: readonly TerminalLine[], menu: GameMenu): AppState {
  return openOverlay(printInstantly(state, lines), { menu, state: null });
}

type Hotkey = (state: AppState, playing: PlayingMode) => AppState;

/** The keys that open an overlay during play, looked up in lower case. */
const hotkeys: Readonly<Record<string, Hotkey>> = {
  c: (state, { state: game, story }) =>
    openSheet(state, characterSheetLines(story, game), closingMenu('Character sheet', 'Close the sheet')),
  i: openPack,
  j: (state, { state: game, story }) =>
    openSheet(state, journalLines(story, game), closingMenu('Journal', 'Close the journal')),
  m: openPauseMenu,
};

/** The commands whose option label is echoed before they run. */
const echoedCommands: readonly MenuCommand[] = [
  'background',
  'begin',
  'custom',
  'decline',
  'drop',
  'equip',
  'gender',
  'origin',
  'recommended',
  'restart',
  'unequip',
  'use',
];

/** The line a choice spoken aloud is echoed with, when the current scene gives it one. */
function saidLine(state: AppState, index: number): TerminalLine | undefined {
  if (state.mode.kind !== 'playing') return undefined;
  const { state: game, story } = state.mode;
  const scene = findScene(story, game.sceneId)?.scene;
  const says = scene?.type === 'scene' ? scene.choices[index]?.says : undefined;
  return says === undefined ? undefined : makeLine('said', renderText(story, game, says));
}

function echoLine(state: AppState, choice: MenuValue, label: string): TerminalLine | undefined {
  const echo = makeLine('echo', `> ${label}`);
  switch (choice.kind) {
    case 'action':
      return (choice.action.type === 'choose' ? saidLine(state, choice.action.index) : undefined) ?? echo;
    case 'command':
      return echoedCommands.includes(choice.command) ? echo : undefined;
    case 'menu':
      return undefined;
  }
}

/** The echo shows at once, even while the typing speed is on. */
export function echoChoice(state: AppState, { choice, label }: { choice: MenuValue; label: string }): AppState {
  const line = echoLine(state, choice, label);
  return line === undefined ? state : printInstantly(state, [blankLine, line]);
}

export function applyChoice(state: AppState, value: MenuValue, deps: Deps): AppState {
  switch (value.kind) {
    case 'menu':
      return pushMenu(state, value.menu);
    case 'action':
      return playAction(state, value.action);
    case 'command':
      return runCommand(state, value, deps);
  }
}

export function handleOutcome(state: AppState, outcome: InputOutcome<MenuValue>, deps: Deps): AppState {
  switch (outcome.type) {
    case 'chosen':
      return applyChoice(echoChoice(state, { choice: outcome.value, label: outcome.label }), outcome.value, deps);
    case 'back':
      return goBack(state);
    case 'allocated':
      return finishAllocation(state, outcome.values);
    case 'unfinished':
      return reportUnspentPoints(state, outcome.left);
    case 'submitted':
      return creationCommand(state, { name: 'submit', detail: outcome.text }, deps);
    case 'continued':
      return creationCommand(state, { name: 'continue' }, deps);
  }
}

function hotkeyFor(key: string): Hotkey | undefined {
  const name = key.toLowerCase();
  return Object.hasOwn(hotkeys, name) ? hotkeys[name] : undefined;
}

/** A key while lines are typing only finishes them; otherwise a hotkey, or the widget of the moment. */
export function handleKey(state: AppState, key: string, deps: Deps): AppState {
  if (isTyping(state.terminal)) return { ...state, terminal: revealAll(state.terminal) };
  const hotkey = hotkeyFor(key);
  if (hotkey !== undefined && state.input.kind === 'menu' && isPlaying(state.mode) && state.overlay === null) {
    return hotkey(state, state.mode);
  }
  const { input, outcome } = applyKey(state.input, key);
  const next = { ...state, input };
  return outcome === null ? next : handleOutcome(next, outcome, deps);
}

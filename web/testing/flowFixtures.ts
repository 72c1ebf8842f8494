// States and messages for the game flow's tests: the real reducers driven through the lantern
// keeper's story, with the typing speed off so every printed line shows at once.
import type { AppMessage, AppState, Deps } from '../game/appState';
import { initialState } from '../game/initialState';
import { beginPlay } from '../game/playController';
import { applyMessage } from '../game/topReducer';
import type { GameState } from '../rules/gameState';
import type { Story } from '../story';
import type { TerminalLine } from '../terminal/buffer';
import { defaultSettings, type Settings } from '../terminal/settings';
import { menuKeyFor } from '../terminal/widgets';
import { playthroughCharacter, playthroughStory } from './playthroughStory';

/** The keeper's story with a thief quick enough to strike before the player in every fight. */
export const quickThiefStory: Story = {
  ...playthroughStory,
  enemies: playthroughStory.enemies.map((enemy) => (enemy.id === 'gull_thief' ? { ...enemy, attackBonus: 40 } : enemy)),
};

export const quietSettings: Settings = { ...defaultSettings(false), speed: 'off' };

export const testDeps = (stories: readonly Story[] = [playthroughStory]): Deps => ({ createSeed: () => 7, stories });

/** The first state with its start-up scan already taken out, as the container leaves it. */
export const titleState = (settings: Settings = quietSettings): AppState => ({
  ...initialState(settings, null),
  effects: [],
});

export const send = (state: AppState, deps: Deps, ...messages: AppMessage[]): AppState =>
  messages.reduce((current, message) => applyMessage(current, message, deps), state);

export const press = (state: AppState, deps: Deps, ...keys: string[]): AppState =>
  send(state, deps, ...keys.map((key): AppMessage => ({ type: 'key', key })));

/** A new game of the keeper in the first story given (the lantern keeper's), with nothing queued. */
export const playingState = (deps: Deps = testDeps()): AppState => ({
  ...beginPlay(titleState(), { character: playthroughCharacter, story: deps.stories[0] ?? playthroughStory }, deps),
  effects: [],
});

/** The game of a state in play; a test that expects play fails here when it has ended. */
export const gameOf = (state: AppState): GameState => {
  if (state.mode.kind !== 'playing') throw new Error('no game is being played');
  return state.mode.state;
};

export const texts = (lines: readonly TerminalLine[]): string[] => lines.map((line) => line.text);

/** The lines printed since the state before, counted past the log's cap on the lines it keeps. */
export const printedSince = (before: AppState, after: AppState): readonly TerminalLine[] => {
  const printedBefore = before.terminal.dropped + before.terminal.lines.length;
  return after.terminal.lines.slice(Math.max(0, printedBefore - after.terminal.dropped));
};

export const menuTitle = (state: AppState): string | undefined =>
  state.input.kind === 'menu' ? state.input.menu.title : undefined;

export const menuLabels = (state: AppState): string[] =>
  state.input.kind === 'menu' ? state.input.menu.options.map((option) => option.label) : [];

/** The key that chooses the option with this label in the menu shown now. */
export const keyFor = (state: AppState, label: string): string => {
  const index = menuLabels(state).indexOf(label);
  if (index < 0) throw new Error(`no option "${label}" in ${JSON.stringify(menuLabels(state))}`);
  return menuKeyFor(index);
};

/** Chooses options by their labels, in order. */
export const choose = (state: AppState, deps: Deps, ...labels: string[]): AppState =>
  labels.reduce((current, label) => press(current, deps, keyFor(current, label)), state);

// One whole game as its player meets it: a character made on the creation screens and the story played to an
// ending, all of it by keys sent to the page's own reducer with the typing speed off, so that what is kept is what
// the terminal printed, in its order, and the widget it waited at after each move. A walker of the rules decides
// each move of play; this module only turns its choice into the keys that choose it on the menu shown.
import type { AppState, Deps } from '../web/game/appState';
import { pronounLabels } from '../web/game/characterCreation';
import type { GameMenu, MenuValue } from '../web/game/menuValue';
import { currentView } from '../web/game/viewModels';
import type { GameState } from '../web/rules/gameState';
import type { GameAction } from '../web/rules/sceneEngine';
import { journalEntryText } from '../web/rules/templating';
import type { Gender } from '../web/rules/words';
import type { Story } from '../web/story';
import type { LineKind, TerminalLine } from '../web/terminal/buffer';
import { type AllocationWidget, type InputWidget, menuKeyFor } from '../web/terminal/widgets';
import { keyFor, press, printedSince, quietSettings, titleState } from '../web/testing/flowFixtures';
import type { ActionPicker, Pick } from '../web/testing/randomPlay';
import { countTaken, type Taken } from './directedPlay';

/** Who the player makes on the creation screens, and whether they take the background's recommended build. */
export interface CharacterPlan {
  readonly name: string;
  readonly gender: Gender;
  readonly originId: string;
  readonly backgroundId: string;
  /** `custom` spends the points on the screens, moving one attribute point from the highest to the lowest. */
  readonly build: 'recommended' | 'custom';
}

/** How the moves of play are decided; every action taken is counted in `taken`. */
export interface Player {
  readonly pick: Pick;
  readonly pickAction: ActionPicker;
  readonly taken: Taken;
}

/** An option chosen, numbered as the menu shows it. */
export interface ChosenOption {
  readonly number: number;
  readonly label: string;
}

/**
 * What the player did: options chosen down a menu and its sub-menus, back out of sub-menus, a name typed, a key to
 * go on, points spent.
 */
export type Move =
  | { readonly kind: 'options'; readonly path: readonly ChosenOption[] }
  | { readonly kind: 'back' }
  | { readonly kind: 'typed'; readonly text: string }
  | { readonly kind: 'continued' }
  | { readonly kind: 'allocated'; readonly moved?: { readonly from: string; readonly to: string } };

/** A line the player read: one the terminal printed, or a journal entry as the journal shows it when it is added. */
export interface ReadLine {
  readonly kind: LineKind | 'journal';
  readonly text: string;
}

/** One move, every line printed after it, and the widget the page waited at next. */
export interface GameStep {
  readonly move: Move;
  readonly lines: readonly ReadLine[];
  readonly shown: InputWidget<MenuValue>;
}

export interface WholeGame {
  readonly steps: readonly GameStep[];
  /** The ending reached, or nothing when the play stopped short of one. */
  readonly ending?: { readonly endingId: string; readonly title: string };
  /** The moves of play, creation left out. */
  readonly moves: number;
}

/** A play that reaches no ending stops after this many moves. */
const moveLimit = 600;

/** The page as one game drives it: its state, the story and the dice the game starts with. */
interface Page {
  readonly app: AppState;
  readonly deps: Deps;
  readonly steps: readonly GameStep[];
}

const gameOf = (app: AppState): GameState | undefined => (app.mode.kind === 'playing' ? app.mode.state : undefined);

/**
 * The lines printed between two states, then each journal entry written meanwhile as the journal shows it then: the
 * notice of an entry comes before the scene it tells of, and the player who presses J reads it after that scene.
 */
const linesBetween = (story: Story, before: AppState, after: AppState): ReadLine[] => {
  const printed = printedSince(before, after);
  const game = gameOf(after);
  if (game === undefined) return [...printed];
  const written = game.journal.slice(gameOf(before)?.journal.length ?? 0);
  const entries = written.map((entry): ReadLine => ({ kind: 'journal', text: journalEntryText(story, game, entry) }));
  return [...printed, ...entries];
};

/** Sends the keys, the effects the page queues left aside as its container takes them out, and keeps the step. */
const step = (page: Page, story: Story, move: Move, keys: readonly string[]): Page => {
  const app = keys.reduce((current, key) => ({ ...press(current, page.deps, key), effects: [] }), page.app);
  const taken = { move, lines: linesBetween(story, page.app, app), shown: app.input };
  return { ...page, app, steps: [...page.steps, taken] };
};

/** Chooses the option of the menu shown by its label. */
const chooseLabel = (page: Page, story: Story, label: string): Page => {
  const key = keyFor(page.app, label);
  const options = page.app.input.kind === 'menu' ? page.app.input.menu.options : [];
  const number = options.findIndex((option) => option.label === label) + 1;
  return step(page, story, { kind: 'options', path: [{ number, label }] }, [key]);
};

const typeText = (page: Page, story: Story, text: string): Page =>
  step(page, story, { kind: 'typed', text }, [...Array.from(text), 'Enter']);

/** The highest row gives a point to the lowest one that can take it. */
const pointMoved = (widget: AllocationWidget): { from: number; to: number } | undefined => {
  const rows = widget.rows.map((row, index) => ({ ...row, index }));
  const from = rows.filter((row) => row.value > row.minimum).sort((a, b) => b.value - a.value)[0];
  const to = rows.filter((row) => row !== from && row.value < row.maximum).sort((a, b) => a.value - b.value)[0];
  return from === undefined || to === undefined ? undefined : { from: from.index, to: to.index };
};

/** Takes the points as they stand, or moves one first; points the screen will not take stop the game. */
const allocate = (page: Page, story: Story, moving: boolean): Page => {
  const { input } = page.app;
  if (input.kind !== 'allocation') throw new Error(`points to spend were expected, not a ${input.kind} widget`);
  const moved = moving ? pointMoved(input) : undefined;
  const label = (index: number) => input.rows[index]?.label ?? '';
  const allocated =
    moved === undefined
      ? step(page, story, { kind: 'allocated' }, ['Enter'])
      : step(page, story, { kind: 'allocated', moved: { from: label(moved.from), to: label(moved.to) } }, [
          ...[menuKeyFor(moved.from), '-', menuKeyFor(moved.to), '+'],
          'Enter',
        ]);
  const after = allocated.app.input;
  if (after.kind === 'allocation' && after.title === input.title) {
    const said = allocated.steps.at(-1)?.lines.map(({ text }) => text).join(' ');
    throw new Error(`the ${input.title.toLowerCase()} screen did not take the points: ${said}`);
  }
  return allocated;
};

/** From the main menu through every creation screen to the first scene. */
const createCharacter = (page: Page, story: Story, plan: CharacterPlan): Page => {
  const named = (records: readonly { id: string; name: string }[], id: string) =>
    records.find((record) => record.id === id)?.name ?? id;
  const opened = step(chooseLabel(page, story, 'New game'), story, { kind: 'continued' }, ['Enter']);
  const origin = chooseLabel(typeText(opened, story, plan.name), story, named(story.origins, plan.originId));
  const background = chooseLabel(origin, story, named(story.backgrounds, plan.backgroundId));
  const built =
    plan.build === 'recommended'
      ? chooseLabel(background, story, 'Use the recommended build')
      : allocate(allocate(chooseLabel(background, story, 'Spend the points myself'), story, true), story, false);
  return chooseLabel(chooseLabel(built, story, pronounLabels[plan.gender]), story, 'Begin');
};

/** An open option of a menu or of the sub-menus it opens, with the way to it and the action it takes. */
interface Leaf {
  readonly path: readonly ChosenOption[];
  readonly action: GameAction;
}

const leavesOf = (menu: GameMenu, above: readonly ChosenOption[] = []): Leaf[] =>
  menu.options.flatMap((option, index): Leaf[] => {
    if (!option.enabled) return [];
    const path = [...above, { number: index + 1, label: option.label }];
    if (option.value.kind === 'menu') return leavesOf(option.value.menu, path);
    return option.value.kind === 'action' ? [{ path, action: option.value.action }] : [];
  });

/**
 * The player's next move on the menu shown, as the walker decides it among the actions the menu offers. A refused
 * action leaves its sub-menu shown, and the player goes back out of it first to decide afresh.
 */
const playMove = (page: Page, story: Story, game: GameState, player: Player): Page => {
  const { menuStack } = page.app;
  if (menuStack.length > 0) {
    const backOut = step(page, story, { kind: 'back' }, menuStack.map(() => 'Escape'));
    return playMove(backOut, story, game, player);
  }
  const { input } = page.app;
  if (input.kind !== 'menu') throw new Error(`a menu was expected at ${game.sceneId}, not a ${input.kind} widget`);
  const leaves = leavesOf(input.menu);
  if (leaves.length === 0) throw new Error(`no option is open at ${game.sceneId}`);
  const action = player.pickAction(game, leaves.map((leaf) => leaf.action), player.pick);
  const chosen = leaves.find((leaf) => JSON.stringify(leaf.action) === JSON.stringify(action));
  if (chosen === undefined) throw new Error(`the menu at ${game.sceneId} offers no ${JSON.stringify(action)}`);
  countTaken(player.taken, game, action);
  const keys = chosen.path.map(({ number }) => menuKeyFor(number - 1));
  return step(page, story, { kind: 'options', path: chosen.path }, keys);
};

/**
 * Makes the character and plays the story from its first scene until an ending, a return to the title screen or
 * the move limit. The game's dice come from `seed`.
 */
export const playWholeGame = (story: Story, plan: CharacterPlan, seed: number, player: Player): WholeGame => {
  const deps: Deps = { createSeed: () => seed, stories: [story] };
  let page = createCharacter({ app: titleState(quietSettings), deps, steps: [] }, story, plan);
  for (let moves = 0; moves < moveLimit; moves += 1) {
    const game = gameOf(page.app);
    const view = game === undefined ? undefined : currentView(story, game);
    if (game === undefined) return { steps: page.steps, moves };
    if (view?.type === 'ending') {
      return { steps: page.steps, moves, ending: { endingId: view.endingId, title: view.title } };
    }
    page = playMove(page, story, game, player);
  }
  return { steps: page.steps, moves: moveLimit };
};

import type { Character, GameState } from '../rules/gameState';
import type { RuleResult } from '../rules/ruleResult';
import { act, type GameAction, startGame } from '../rules/sceneEngine';
import type { GameEvent } from '../rules/events';
import type { Story } from '../story';
import { makeLine } from '../terminal/buffer';
import { type AppState, type Deps, isPlaying, type PlayingMode } from './appState';
import { showMenu } from './menuStack';
import { narrateEvents } from './narration';
import { introLines, presentationKey, presentView } from './presenters';
import { errorLine, printError, printLines, queueEffect } from './printing';
import { goToTitle } from './titleScreen';
import { currentView, type PlayView } from './viewModels';

interface PlayPosition {
  /** The presentation key of the view introduced last. */
  readonly presented: string;
  readonly state: GameState;
  readonly story: Story;
}

/**
 * The events before the fight of a fight view began, and those from its start on. Any other view,
 * a fight settled on the way to it included, follows all of them.
 */
function aroundFightStart(view: PlayView, events: readonly GameEvent[]): [readonly GameEvent[], readonly GameEvent[]] {
  const start = view.type === 'combat' ? events.map((event) => event.type).lastIndexOf('combat-started') : -1;
  return start < 0 ? [events, []] : [events.slice(0, start), events.slice(start)];
}

/**
 * Narrates a step's events and shows the view the game waits at. A view's text is printed only when
 * the view is new or its text changed, so a fight's next round shows its events and panel but not the
 * scene again, and a choice that comes back to its scene with a changed text shows that text. The
 * text goes where the fight begins, so enemies that strike first do so after the scene has told who
 * they are.
 */
export function present(state: AppState, position: PlayPosition, events: readonly GameEvent[]): AppState {
  const { story } = position;
  const view = currentView(story, position.state);
  if (view === undefined) {
    const narrated = narrateEvents(story, events);
    return goToTitle(printLines(state, [...narrated, errorLine('The story has nowhere to go.')]));
  }
  const key = presentationKey(view);
  const presentation = presentView(view, { intro: false, playerName: position.state.character.name });
  const [before, from] = aroundFightStart(view, events);
  const lines = [
    ...narrateEvents(story, before),
    ...(key === position.presented ? [] : introLines(view)),
    ...narrateEvents(story, from),
    ...presentation.lines,
  ];
  const shown = showMenu(printLines(state, lines), presentation.menu);
  return { ...shown, mode: { kind: 'playing', presented: key, state: position.state, story } };
}

/** An ending is recorded instead of autosaved, so the newest autosave is the step before it. */
export function queueAfterStep(state: AppState): AppState {
  if (!isPlaying(state.mode)) return state;
  const { state: game, story } = state.mode;
  const view = currentView(story, game);
  if (view?.type === 'ending') {
    return queueEffect(state, {
      kind: 'record-ending',
      characterName: game.character.name,
      endingId: view.endingId,
      storyId: story.id,
    });
  }
  return queueEffect(state, { kind: 'autosave', seconds: state.playSeconds, state: game, story });
}

/** A story whose start cannot be played sends the player back to the title screen. */
export function beginPlay(state: AppState, chosen: { character: Character; story: Story }, deps: Deps): AppState {
  const result = startGame(chosen.story, chosen.character, deps.createSeed());
  if (!result.ok) return goToTitle(printError(state, result.message));
  const started = present({ ...state, playSeconds: 0 }, { presented: '', state: result.state, story: chosen.story }, result.events);
  return queueAfterStep(started);
}

function afterStep(state: AppState, mode: PlayingMode, result: RuleResult): AppState {
  if (!result.ok) return printError(state, `${result.message}.`);
  return queueAfterStep(present(state, { ...mode, state: result.state }, result.events));
}

/** A refused step changes nothing but the error line: the player chooses again. */
export function playAction(state: AppState, action: GameAction): AppState {
  if (!isPlaying(state.mode)) return state;
  const { mode } = state;
  return afterStep(state, mode, act(mode.story, mode.state, action));
}

/** A loaded game starts afresh at its scene; nothing is queued, its save already stands. */
export function enterLoadedGame(
  state: AppState,
  loaded: { notes: readonly string[]; seconds: number; state: GameState; story: Story },
): AppState {
  const lines = ['Game loaded.', ...loaded.notes].map((text) => makeLine('system', text));
  const entered = printLines({ ...state, overlay: null, playSeconds: loaded.seconds }, lines);
  return present(entered, { presented: '', state: loaded.state, story: loaded.story }, []);
}

/**
 * The current view's menu again, after the pack changed the game behind it. A check or a level-up
 * prints its numbers again since they may have moved.
 */
export function representView(state: AppState): AppState {
  if (!isPlaying(state.mode)) return state;
  const { mode } = state;
  const view = currentView(mode.story, mode.state);
  if (view === undefined) return state;
  const presentation = presentView(view, { intro: false, playerName: mode.state.character.name });
  const reprinted = view.type === 'check' || view.type === 'level-up' ? printLines(state, presentation.lines) : state;
  return showMenu(reprinted, presentation.menu);
}

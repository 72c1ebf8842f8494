// Plays directed at what no play has shown yet: a scene, or a flag block with its flags set. Each begins in a
// state an earlier play stood in, the nearest to the target that has been tried least, and looks one move ahead
// through the real rules for the choice that brings it nearer, then for the one that heads for what the target
// still wants; where no choice differs, it takes the one taken least.
import type { GameEvent } from '../web/rules/events';
import type { GameState } from '../web/rules/gameState';
import { ownEntry } from '../web/rules/idMap';
import { act, type GameAction } from '../web/rules/sceneEngine';
import { findScene, type Requirement, type Story } from '../web/story';
import type { ActionPicker, Pick } from '../web/testing/randomPlay';
import {
  type Chart,
  distanceBetween,
  gainsAhead,
  mayMeet,
  mean,
  missingGains,
  sceneOfState,
  share,
  standingTo,
  wayFrom,
  wayToGain,
} from './storyChart';

/**
 * A scene to stand in with flags set. A block of a journal entry names the entry as written: it shows whenever
 * the flags are set while the journal holds the entry, wherever the game stands by then.
 */
export interface Target {
  readonly sceneId: string;
  readonly flags: readonly string[];
  readonly entry?: string;
}

/** How near states stand to a target. */
export interface Course {
  /** From 0 to 1, or nothing when the target can no longer be reached from the state. */
  readonly nearness: (state: GameState) => number | undefined;
  /**
   * How many ways the state's scene is from where the target next wants the play: the nearest place that gives
   * something the target or the ways into its scene still want, else its own scene. Ways are counted whatever
   * they require.
   */
  readonly distance: (state: GameState) => number | undefined;
  /** Whether a move that gave the events and the state passed the target's scene with the target's flags set. */
  readonly arrived: (events: readonly GameEvent[], state: GameState) => boolean;
}

/**
 * The nearness to a target is the share met of the requirements of the ways into its scene and of its flags, a
 * flag not yet set counting half the share met of the ways to a place that sets it.
 */
export const courseTo = (chart: Chart, target: Target): Course => {
  const flagShare = (state: GameState, flag: string): number => {
    if (ownEntry(state.flags, flag) === true) return 1;
    const ahead = gainsAhead(chart, state, `flag ${flag}`);
    return Math.max(0, ...ahead.map((gain) => share(state, wayToGain(chart, state, gain)) / 2));
  };
  const written = (state: GameState) =>
    target.entry !== undefined && state.journal.some(({ text }) => text === target.entry);
  const distanceTo = (state: GameState, sceneId: string) => distanceBetween(chart, sceneOfState(state), sceneId);
  const flags = target.flags.map((flag): Requirement => ({ flag }));
  const distance = (state: GameState) => {
    const wanted = { all: [wayFrom(chart, state, target.sceneId), ...flags] };
    const gains = missingGains(state, wanted).flatMap((key) => gainsAhead(chart, state, key));
    if (gains.length === 0) return distanceTo(state, target.sceneId);
    return Math.min(...gains.map(({ sceneId }) => distanceTo(state, sceneId) ?? Infinity));
  };
  const nearness = (state: GameState) => {
    const gone = distanceTo(state, target.sceneId) === undefined;
    if (gone && !written(state)) return undefined;
    const way = gone ? { mayMeet: true, share: 1 } : standingTo(chart, state, target.sceneId);
    if (!way.mayMeet || !target.flags.every((flag) => mayMeet(chart, state, { flag }))) return undefined;
    return mean([way.share, ...target.flags.map((flag) => flagShare(state, flag))]);
  };
  const arrived = (events: readonly GameEvent[], state: GameState) =>
    (state.sceneId === target.sceneId ||
      events.some((event) => event.type === 'narration' && event.sceneId === target.sceneId)) &&
    target.flags.every((flag) => ownEntry(state.flags, flag) === true);
  return { arrived, distance, nearness };
};

const choiceKey = (state: GameState, index: number): string => `${state.sceneId} ${index}`;

/** A choice by its place in its scene; any other action by all it holds, a fight's target included. */
const actionKey = (state: GameState, action: GameAction): string =>
  action.type === 'choose' ? choiceKey(state, action.index) : `${state.sceneId} ${JSON.stringify(action)}`;

/** How often each action was taken, over every play so far; the directed plays add theirs. */
export type Taken = Map<string, number>;

export const countTaken = (taken: Taken, state: GameState, action: GameAction): void => {
  const key = actionKey(state, action);
  taken.set(key, (taken.get(key) ?? 0) + 1);
};

const timesTaken = (taken: Taken, state: GameState, action: GameAction): number =>
  taken.get(actionKey(state, action)) ?? 0;

/** Of the options, those with the greatest value. */
const best = <Option>(options: readonly Option[], value: (option: Option) => number): readonly Option[] => {
  const values = options.map(value);
  const top = values.reduce((most, current) => Math.max(most, current), -Infinity);
  return options.filter((_, index) => values[index] === top);
};

/** Picks among the actions taken least over every play so far, at random where several were taken as often. */
export const leastTakenPicker =
  (taken: Taken): ActionPicker =>
  (state, actions, pick) =>
    pick(best(actions, (action) => -timesTaken(taken, state, action)));

/** A choice open to the player, with how near its next state stands to the target. */
interface Step {
  readonly action: GameAction;
  readonly index: number;
  readonly nearness: number;
  readonly distance: number;
}

const stepOf = (story: Story, course: Course, state: GameState, index: number): Step => {
  const action: GameAction = { type: 'choose', index };
  const result = act(story, state, action);
  if (!result.ok) return { action, index, nearness: -1, distance: Infinity };
  if (course.arrived(result.events, result.state)) return { action, index, nearness: 1, distance: 0 };
  const nearness = course.nearness(result.state) ?? -1;
  return { action, index, nearness, distance: course.distance(result.state) ?? Infinity };
};

/**
 * Picks the choice whose next state stands nearest the target, looking one move ahead through the rules; among
 * those, the one that leads fewest ways from where the target next wants the play, a choice taken before in the
 * same play counting as a way further; then the choice taken least over every play; then at random. Dice and
 * fights are left to chance.
 */
export const directedPicker = (story: Story, course: Course, taken: Taken): ActionPicker => {
  const walked: Taken = new Map();
  return (state, actions, pick: Pick) => {
    const choices = actions.flatMap((action) => (action.type === 'choose' ? [action.index] : []));
    if (choices.length === 0) return pick(actions);
    const nearest = best(
      choices.map((index) => stepOf(story, course, state, index)),
      ({ nearness }) => nearness,
    );
    const times = (counts: Taken, { action }: Step) => timesTaken(counts, state, action);
    const closest = best(nearest, (step) => -(step.distance + times(walked, step)));
    const chosen = pick(best(closest, (step) => -times(taken, step)));
    countTaken(walked, state, chosen.action);
    return chosen.action;
  };
};

/**
 * A state a directed play may begin in, with its nearness to the target and how often plays began there or in a
 * state they came from.
 */
export interface Start {
  readonly state: GameState;
  readonly nearness: number;
  tries: number;
}

/** Each further try from the same state counts against it as this much nearness. */
const tryCost = 0.03;

/** The pursuit of one target: the states it may begin in, scored as they come. */
export interface Pursuit {
  readonly chart: Chart;
  readonly course: Course;
  readonly starts: Start[];
  /** How many of the states stood in have been scored. */
  scored: number;
}

export const pursuitOf = (chart: Chart, target: Target): Pursuit => ({
  chart,
  course: courseTo(chart, target),
  starts: [],
  scored: 0,
});

/**
 * Scores the states stood in since the last call, those of a play that began at `from` with its tries unless they
 * stand nearer: a play that brought the target no nearer leaves nothing new to try. A choice after which no state
 * leads to the target any more leaves its start a dead end, never tried again; a roll may still fall otherwise.
 * Gives the nearest of them, or -1 when none leads to the target.
 */
export const scoreStates = (pursuit: Pursuit, stood: readonly GameState[], from?: Start): number => {
  const count = pursuit.starts.length;
  let nearest = -1;
  for (let index = pursuit.scored; index < stood.length; index += 1) {
    const state = stood[index];
    const nearness = state === undefined ? undefined : pursuit.course.nearness(state);
    if (state === undefined || nearness === undefined) continue;
    const tries = from !== undefined && nearness <= from.nearness ? from.tries : 0;
    pursuit.starts.push({ state, nearness, tries });
    nearest = Math.max(nearest, nearness);
  }
  pursuit.scored = stood.length;
  const chose = from !== undefined && findScene(pursuit.chart.story, from.state.sceneId)?.scene.type === 'scene';
  if (chose && pursuit.starts.length === count) from.tries = Infinity;
  return nearest;
};

const worth = ({ nearness, tries }: Start): number => nearness - tries * tryCost;

/** The nearest state scored, tries counted against it; nothing when every state is a dead end or none leads on. */
export const nextStart = (pursuit: Pursuit, pick: Pick): Start | undefined => {
  const most = pursuit.starts.reduce((highest, start) => Math.max(highest, worth(start)), -Infinity);
  if (most === -Infinity) return undefined;
  const start = pick(pursuit.starts.filter((candidate) => worth(candidate) === most));
  start.tries += 1;
  return start;
};

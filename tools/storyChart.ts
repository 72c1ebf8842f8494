// The ways through a story as the directed plays read them: which scenes lead into which, where each flag, item,
// companion, standing and loyalty is given, what the ways into a scene require of a play standing somewhere, and
// how much of a requirement a state meets now, or may still meet by the gains ahead. Ways are followed whatever
// they require, so what a state may still meet is an upper bound.
import type { GameState } from '../web/rules/gameState';
import { ownEntry } from '../web/rules/idMap';
import { countItem, meetsRequirement } from '../web/rules/requirements';
import { type Requirement, type Scene, scenesOf, type Story, type StoryEffect } from '../web/story';
import { effectListsOf, linksOf, withSchedules } from '../web/testing/sceneParts';

/** A requirement every state meets, and one none meets. */
const always: Requirement = { all: [] };
const never: Requirement = { any: [] };

const isAlways = (requirement: Requirement): boolean => 'all' in requirement && requirement.all.length === 0;
const isNever = (requirement: Requirement): boolean => 'any' in requirement && requirement.any.length === 0;

const both = (first: Requirement, second: Requirement): Requirement => {
  if (isNever(first) || isNever(second)) return never;
  if (isAlways(first)) return second;
  return isAlways(second) ? first : { all: [first, second] };
};

const either = (ways: readonly Requirement[]): Requirement => {
  const open = ways.filter((way) => !isNever(way));
  if (open.some(isAlways)) return always;
  return open.length === 1 ? (open[0] ?? never) : { any: open };
};

/** What a play must meet to go from `from` to `to`: a choice's or a route's requirement; nothing for the rest. */
const requirementsToward = (from: Scene, to: string): readonly Requirement[] => {
  if (from.type === 'scene') {
    return from.choices.filter(({ next }) => next === to).map(({ requires }) => requires ?? always);
  }
  if (from.type !== 'branch') return [always];
  const routes = from.routes.filter(({ next }) => next === to).map(({ when }) => when);
  return from.otherwise === to ? [...routes, always] : routes;
};

/**
 * A place whose effects give the player something a requirement asks about: its scene, what taking it requires
 * beyond standing there, and how much it gives.
 */
export interface Gain {
  readonly sceneId: string;
  readonly requires: Requirement;
  readonly amount: number;
}

/** The ways through a story, worked out once for every target. */
export interface Chart {
  readonly story: Story;
  /** The scenes with a way into each scene. */
  readonly into: ReadonlyMap<string, readonly Scene[]>;
  /** Where each flag is set, item given, companion recruited, and standing or loyalty raised; see `gainKeys`. */
  readonly gains: ReadonlyMap<string, readonly Gain[]>;
  /** How many ways each scene is from a scene, and what the way to each gain requires, worked out as asked. */
  readonly distances: Map<string, ReadonlyMap<string, number>>;
  readonly ways: Map<string, Requirement>;
  /** The gains of each key still ahead of each scene, and how each state stands to the ways into each scene. */
  readonly ahead: Map<string, readonly Gain[]>;
  readonly gates: Map<string, WeakMap<GameState, GateStanding>>;
}

/** How a state stands to the ways into a scene: whether it may still meet them, and how much of them it meets. */
export interface GateStanding {
  readonly mayMeet: boolean;
  readonly share: number;
}

/** What an effect gives, keyed as `gains` keys it. */
const gainKeys = (effect: StoryEffect): readonly (readonly [string, number])[] => {
  if ('setFlag' in effect) return [[`flag ${effect.setFlag}`, 1]];
  if ('clearFlag' in effect) return [[`unflag ${effect.clearFlag}`, 1]];
  if ('giveItem' in effect) return [[`item ${effect.giveItem.item}`, effect.giveItem.quantity ?? 1]];
  if ('recruit' in effect) return [[`companion ${effect.recruit}`, 1]];
  if ('addReputation' in effect) return [[`reputation ${effect.addReputation.faction}`, effect.addReputation.amount]];
  if ('adjustRelationship' in effect) {
    return [[`relationship ${effect.adjustRelationship.npc}`, effect.adjustRelationship.amount]];
  }
  if ('adjustLoyalty' in effect) return [[`loyalty ${effect.adjustLoyalty.companion}`, effect.adjustLoyalty.amount]];
  return [];
};

const predecessorsOf = (story: Story): ReadonlyMap<string, readonly Scene[]> => {
  const into = new Map<string, Scene[]>();
  for (const scene of scenesOf(story)) {
    for (const next of new Set(linksOf(scene).map(({ next: id }) => id))) {
      into.set(next, [...(into.get(next) ?? []), scene]);
    }
  }
  return into;
};

/** What a place of a scene requires: a choice's requirement, nothing for the scene's other effect lists. */
const placeRequirement = (scene: Scene, place: string): Requirement =>
  (scene.type === 'scene' ? scene.choices.find((_, index) => place === `choice ${index + 1}`)?.requires : undefined) ??
  always;

const gainsOf = (story: Story): ReadonlyMap<string, readonly Gain[]> => {
  const gains = new Map<string, Gain[]>();
  for (const scene of scenesOf(story)) {
    for (const [place, effects] of effectListsOf(scene)) {
      const requires = placeRequirement(scene, place);
      for (const [key, amount] of effects.flatMap(withSchedules).flatMap(gainKeys)) {
        if (amount > 0) gains.set(key, [...(gains.get(key) ?? []), { sceneId: scene.id, requires, amount }]);
      }
    }
  }
  return gains;
};

export const chartOf = (story: Story): Chart => ({
  story,
  into: predecessorsOf(story),
  gains: gainsOf(story),
  distances: new Map(),
  ways: new Map(),
  ahead: new Map(),
  gates: new Map(),
});

/** How many ways the scene is from `sceneId`, whatever the ways require; nothing when no way leads there. */
export const distanceBetween = (chart: Chart, from: string, sceneId: string): number | undefined => {
  const known = chart.distances.get(sceneId);
  if (known !== undefined) return known.get(from);
  const distances = new Map([[sceneId, 0]]);
  const waiting = [sceneId];
  for (let id = waiting.shift(); id !== undefined; id = waiting.shift()) {
    const distance = (distances.get(id) ?? 0) + 1;
    for (const { id: before } of chart.into.get(id) ?? []) {
      if (distances.has(before)) continue;
      distances.set(before, distance);
      waiting.push(before);
    }
  }
  chart.distances.set(sceneId, distances);
  return distances.get(from);
};

/** How far back from a scene the requirements of the ways into it are gathered. */
const wayInDepth = 3;

/**
 * What the ways into a scene require of a play standing at `from`, gathered `depth` ways back along paths that pass
 * no scene twice, so that a loop back into the scene does not count as a way in. Nothing is required to stand where
 * the play stands, nor to be where nothing leads, where play begins.
 */
const wayInto = (
  chart: Chart,
  sceneId: string,
  from: string,
  depth: number,
  path: ReadonlySet<string> = new Set(),
): Requirement => {
  const before = chart.into.get(sceneId) ?? [];
  if (sceneId === from || depth === 0 || before.length === 0) return always;
  const onward = new Set([...path, sceneId]);
  return either(
    before
      .filter(({ id }) => !onward.has(id))
      .flatMap((scene) =>
        requirementsToward(scene, sceneId).map((way) => both(way, wayInto(chart, scene.id, from, depth - 1, onward))),
      ),
  );
};

export const sceneOfState = (state: GameState): string => state.levelUp?.next ?? state.sceneId;

/** What the ways into the scene require of a play from the state. */
export const wayFrom = (chart: Chart, state: GameState, sceneId: string): Requirement => {
  const from = sceneOfState(state);
  const key = `${sceneId} ${from}`;
  const way = chart.ways.get(key) ?? wayInto(chart, sceneId, from, wayInDepth);
  chart.ways.set(key, way);
  return way;
};

/** What taking the gain requires of a play from the state, the ways into its scene included. */
export const wayToGain = (chart: Chart, state: GameState, gain: Gain): Requirement =>
  both(gain.requires, wayFrom(chart, state, gain.sceneId));

/** The gains of the key that a play from the state may still pass. */
export const gainsAhead = (chart: Chart, state: GameState, key: string): readonly Gain[] => {
  const from = sceneOfState(state);
  const place = `${from} ${key}`;
  const known = chart.ahead.get(place);
  if (known !== undefined) return known;
  const reachable = ({ sceneId }: Gain) => distanceBetween(chart, from, sceneId) !== undefined;
  const ahead = (chart.gains.get(key) ?? []).filter(reachable);
  chart.ahead.set(place, ahead);
  return ahead;
};

/** Whether the gains still ahead may bring a number up to the least it must reach. */
const mayReach = (chart: Chart, state: GameState, key: string, value: number, least: number | undefined): boolean => {
  const ahead = gainsAhead(chart, state, key).reduce((total, { amount }) => total + amount, 0);
  return least === undefined || value + ahead >= least;
};

/** How many gains deep `mayMeet` asks whether the way to a flag may be met in turn. */
const gainDepth = 2;

/**
 * Whether a play from the state may still meet the requirement: what is not yet held needs a place ahead that
 * gives it, a flag one whose way in may still be met, a flag set one that clears it, and a number not yet high
 * enough needs the gains ahead to make it up. The rest may always come right.
 */
export const mayMeet = (chart: Chart, state: GameState, requirement: Requirement, depth = gainDepth): boolean => {
  if ('all' in requirement) return requirement.all.every((part) => mayMeet(chart, state, part, depth));
  if ('any' in requirement) return requirement.any.some((part) => mayMeet(chart, state, part, depth));
  if (meetsRequirement(state, requirement)) return true;
  if ('not' in requirement) {
    const { not } = requirement;
    return !('flag' in not) || gainsAhead(chart, state, `unflag ${not.flag}`).length > 0;
  }
  if ('flag' in requirement) {
    const ahead = gainsAhead(chart, state, `flag ${requirement.flag}`);
    return depth === 0
      ? ahead.length > 0
      : ahead.some((gain) => mayMeet(chart, state, wayToGain(chart, state, gain), depth - 1));
  }
  if ('item' in requirement) return gainsAhead(chart, state, `item ${requirement.item}`).length > 0;
  if ('reputation' in requirement) {
    const value = ownEntry(state.reputation, requirement.reputation) ?? 0;
    return mayReach(chart, state, `reputation ${requirement.reputation}`, value, requirement.atLeast);
  }
  if ('relationship' in requirement) {
    const value = ownEntry(state.relationships, requirement.relationship) ?? 0;
    return mayReach(chart, state, `relationship ${requirement.relationship}`, value, requirement.atLeast);
  }
  if (!('companion' in requirement)) return true;
  const companion = ownEntry(state.companions, requirement.companion);
  const recruited = gainsAhead(chart, state, `companion ${requirement.companion}`).length > 0;
  const joins = companion?.status === 'inParty' || recruited;
  const loyalty = companion?.loyalty ?? 0;
  return joins && mayReach(chart, state, `loyalty ${requirement.companion}`, loyalty, requirement.loyaltyAtLeast);
};

export const mean = (values: readonly number[]): number =>
  values.length === 0 ? 1 : values.reduce((total, value) => total + value, 0) / values.length;

/** A number below the least it must reach counts half as far as it has come from nothing. */
const numberShare = (state: GameState, requirement: Requirement): number | undefined => {
  const least = 'atLeast' in requirement ? requirement.atLeast : undefined;
  if (least === undefined || least <= 0) return undefined;
  const value =
    'reputation' in requirement
      ? ownEntry(state.reputation, requirement.reputation)
      : 'relationship' in requirement
        ? ownEntry(state.relationships, requirement.relationship)
        : 'item' in requirement
          ? countItem(state, requirement.item)
          : undefined;
  return value === undefined ? undefined : Math.max(0, Math.min(value, least)) / least / 2;
};

/** How much of a requirement a state meets, from 0 to 1: the share of an `all`, the best of an `any`. */
export const share = (state: GameState, requirement: Requirement): number => {
  if ('all' in requirement) return mean(requirement.all.map((part) => share(state, part)));
  if ('any' in requirement) return Math.max(0, ...requirement.any.map((part) => share(state, part)));
  return meetsRequirement(state, requirement) ? 1 : (numberShare(state, requirement) ?? 0);
};

/** The keys of the gains that would bring a state nearer meeting the requirement. */
export const missingGains = (state: GameState, requirement: Requirement): readonly string[] => {
  if (meetsRequirement(state, requirement)) return [];
  if ('all' in requirement) return requirement.all.flatMap((part) => missingGains(state, part));
  if ('any' in requirement) return requirement.any.flatMap((part) => missingGains(state, part));
  if ('not' in requirement) return 'flag' in requirement.not ? [`unflag ${requirement.not.flag}`] : [];
  if ('flag' in requirement) return [`flag ${requirement.flag}`];
  if ('item' in requirement) return [`item ${requirement.item}`];
  if ('reputation' in requirement) return [`reputation ${requirement.reputation}`];
  if ('relationship' in requirement) return [`relationship ${requirement.relationship}`];
  if ('companion' in requirement) return [`companion ${requirement.companion}`, `loyalty ${requirement.companion}`];
  return [];
};

/** How the state stands to the ways into the scene, worked out once for each state and scene. */
export const standingTo = (chart: Chart, state: GameState, sceneId: string): GateStanding => {
  const standings = chart.gates.get(sceneId) ?? new WeakMap<GameState, GateStanding>();
  chart.gates.set(sceneId, standings);
  const known = standings.get(state);
  if (known !== undefined) return known;
  const gate = wayFrom(chart, state, sceneId);
  const worked = { mayMeet: mayMeet(chart, state, gate), share: share(state, gate) };
  standings.set(state, worked);
  return worked;
};

import { describe, expect, it } from 'vitest';
import type { GameEvent } from '../rules/events';
import type { Character, GameState } from '../rules/gameState';
import { withEntry, withoutEntry } from '../rules/idMap';
import { act, type GameAction, startGame } from '../rules/sceneEngine';
import { allScenes, carriedStory } from '../testing/carriedStoryFixture';
import {
  accepted,
  type ActionPicker,
  choose,
  finish,
  playRandomly,
  randomGame,
  roll,
  sceneOf,
  walker,
} from '../testing/randomPlay';
import { recommendedCharacter } from '../testing/recommendedCharacter';
import { deepFreeze } from '../testing/rulesFixtures';
import { linksOf } from '../testing/sceneParts';

const story = deepFreeze(carriedStory());

/** A factor of the background, built through character creation on the background's own recommended build. */
const factor = (backgroundId: string): Character =>
  recommendedCharacter(story, { backgroundId, gender: 'nonBinary', name: 'Ash Verey', originId: 'tenement_born' });

const backgroundIds = story.backgrounds.map(({ id }) => id);

const gained = (events: readonly GameEvent[]): number =>
  events.reduce((total, event) => total + (event.type === 'experience-gained' ? event.amount : 0), 0);

/** One step of a directed play: the scene the game must stand at, and what the player does there. */
type Step = readonly [string, GameAction];

/** Plays the steps in order from a new game, failing at the first scene the play did not expect. */
const playSteps = (character: Character, seed: number, steps: readonly Step[]) => {
  const started = accepted(startGame(story, character, seed));
  const played = [...started.events];
  let state = started.state;
  for (const [sceneId, action] of steps) {
    expect(state.sceneId, `before ${JSON.stringify(action)}`).toBe(sceneId);
    const result = accepted(act(story, state, action));
    played.push(...result.events);
    state = result.state;
  }
  return { played, state };
};

/** How many links each scene is from `goal`, whatever the links require; a scene with no way there is left out. */
const distancesTo = (goal: string): ReadonlyMap<string, number> => {
  const into = new Map<string, string[]>();
  for (const { scene } of allScenes(story)) {
    for (const { next } of linksOf(scene)) into.set(next, [...(into.get(next) ?? []), scene.id]);
  }
  const distances = new Map([[goal, 0]]);
  const waiting = [goal];
  for (let id = waiting.shift(); id !== undefined; id = waiting.shift()) {
    const distance = (distances.get(id) ?? 0) + 1;
    for (const from of into.get(id) ?? []) {
      if (distances.has(from)) continue;
      distances.set(from, distance);
      waiting.push(from);
    }
  }
  return distances;
};

/** Takes the open choices nearest the goal, at random among equals; checks, fights and level-ups play at random. */
const heading = (goal: string): ActionPicker => {
  const distances = distancesTo(goal);
  return (state, actions, pick) => {
    const scene = sceneOf(story, state);
    if (scene.type !== 'scene' || state.levelUp !== null) return pick(actions);
    const away = (action: GameAction) => {
      const next = action.type === 'choose' ? scene.choices[action.index]?.next : undefined;
      return (next === undefined ? undefined : distances.get(next)) ?? Number.POSITIVE_INFINITY;
    };
    const nearest = Math.min(...actions.map(away));
    return pick(actions.filter((action) => away(action) === nearest));
  };
};

describe('the Clean Hands path', () => {
  it('ends in chapter 1 when the writ is refused, with no experience awarded', () => {
    const { played, state } = playSteps(factor('ledger_clerk'), 1, [
      ['ch1_start', choose(1)],
      ['ch1_captain_hall', choose(2)],
      ['ch1_refuse_warning', choose(1)],
      ['ch1_refuse_confirm', choose(0)],
    ]);
    expect(state).toMatchObject({ chapter: 1, experience: 0, levelUp: null, sceneId: 'ending_clean_hands' });
    expect(state.character.level).toBe(1);
    expect(gained(played)).toBe(0);
    expect(played.filter(({ type }) => type === 'chapter-advanced')).toEqual([]);
    expect(played.at(-1)).toEqual({
      type: 'story-ended',
      endingId: 'clean_hands',
      kind: 'neutral',
      title: 'Clean Hands',
    });
    expect(act(story, state, choose(0))).toMatchObject({ code: 'story-ended' });
  });
});

describe('the chapter awards in play', () => {
  const chapters = [
    { chapter: 2, start: 'ch2_start', total: 20 },
    { chapter: 3, start: 'ch3_start', total: 50 },
    { chapter: 4, start: 'ch4_start', total: 90 },
  ] as const;

  it.each(backgroundIds)('pays 20, 50 and 90 in all on reaching chapters 2, 3 and 4 (%s)', (backgroundId) => {
    const seed = backgroundIds.indexOf(backgroundId) + 11;
    const pick = walker(seed);
    const paused = (state: GameState) => state.levelUp !== null;
    let state = accepted(startGame(story, factor(backgroundId), seed)).state;
    const played: GameEvent[] = [];
    for (const { chapter, start, total } of chapters) {
      const game = playRandomly(story, state, pick, { pickAction: heading(start), until: paused });
      played.push(...game.played);
      state = game.state;
      expect(state).toMatchObject({ chapter, experience: total, levelUp: { next: start } });
      expect(state.character.level).toBe(chapter);
      expect(gained(played)).toBe(total);
      expect(act(story, state, choose(0))).toMatchObject({ code: 'level-up-pending' });
      expect(act(story, state, roll)).toMatchObject({ code: 'level-up-pending' });

      const finished = accepted(act(story, state, finish));
      expect(finished.events[0]).toMatchObject({ type: 'narration', sceneId: start });
      expect(finished.state.levelUp).toBeNull();
      played.push(...finished.events);
      state = finished.state;
    }
    expect(gained(played)).toBe(90);
  });
});

/**
 * The shortest honest way to the secret ending: the ledger read aloud to the auditor, every page shown to him at sea,
 * Krass's toll paid against a receipt, his lien asked for through the governor's clerk, the arrears restructured, and
 * Krass's own paper laid before the auditor at the hearing. An envoy talks through every check on it with these dice.
 */
const toTheSecretChoice: readonly Step[] = [
  ['ch1_start', choose(1)],
  ['ch1_captain_hall', choose(1)],
  ['ch1_thane_first', choose(3)],
  ['ch1_thane_public', choose(0)],
  ['ch1_leave_ship', choose(0)],
  ['ch1_anchorage', choose(0)],
  ['ch1_orsa', choose(1)],
  ['ch1_anchorage', choose(4)],
  ['ch1_departure', choose(1)],
  ['ch1_navigator', choose(1)],
  ['ch1_launch_uneasy', finish],
  ['ch2_ship', choose(0)],
  ['ch2_thane', choose(0)],
  ['ch2_ship', choose(7)],
  ['ch2_ship', choose(7)],
  ['ch2_ship', choose(7)],
  ['ch2_krass_arrives', choose(0)],
  ['ch2_krass_hail', choose(0)],
  ['ch2_krass_parley', roll],
  ['ch2_arrival', finish],
  ['ch3_dock', choose(1)],
  ['ch3_hub', choose(0)],
  ['ch3_governor', choose(0)],
  ['ch3_governor_demand', choose(0)],
  ['ch3_governor_lien', choose(0)],
  ['ch3_hub', choose(2)],
  ['ch3_study', choose(2)],
  ['ch3_study_ask', roll],
  ['ch3_hub', choose(8)],
  ['ch3_collect', choose(1)],
  ['ch3_restructure', choose(0)],
  ['ch3_restructure_check', roll],
  ['ch3_agents_parley', roll],
  ['ch3_closing', finish],
  ['ch4_eve', choose(5)],
  ['ch4_hall', choose(0)],
];

/** Any of its seeds would do; this one is fixed so that the play is the same every run. */
const secretSeed = 1;

describe('the secret ending', () => {
  const atTheSecretChoice = playSteps(factor('envoy'), secretSeed, toTheSecretChoice).state;

  it('is reached by laying Krass\'s own paper before the auditor and winning the argument', () => {
    expect(atTheSecretChoice.sceneId).toBe('ch4_krass_move');
    const laid = accepted(act(story, atTheSecretChoice, choose(0)));
    expect(laid.state.sceneId).toBe('ch4_dividend');
    const { events, state } = accepted(act(story, laid.state, roll));
    expect(events[0]).toMatchObject({ type: 'check-rolled', skill: 'persuasion', dc: 14, tier: 'success' });
    expect(events.at(-1)).toEqual({
      type: 'story-ended',
      endingId: 'last_dividend',
      kind: 'good',
      title: 'The Last Dividend',
    });
    expect(state).toMatchObject({ chapter: 4, experience: 90, sceneId: 'ending_last_dividend' });
    expect(state.flags).toMatchObject({ bonds_voided: true, krass_exposed: true });
  });

  const without = (flags: readonly string[]) => (state: GameState) => ({
    ...state,
    flags: flags.reduce(withoutEntry, state.flags),
  });
  const withoutLien = (state: GameState) => ({
    ...state,
    inventory: state.inventory.filter(({ item }) => item !== 'krass_lien'),
  });
  const exchequerAt = (value: number) => (state: GameState) => ({
    ...state,
    reputation: withEntry(state.reputation, 'exchequer', value),
  });
  const auditorAt = (value: number) => (state: GameState) => ({
    ...state,
    relationships: withEntry(state.relationships, 'auditor_thane', value),
  });

  it.each([
    ['the lien', withoutLien],
    ['the toll receipt', without(['krass_paid_passage'])],
    ['any proof of his debts', without(['saw_krass_debt', 'saw_second_discrepancy'])],
    ['the Exchequer\'s good opinion', exchequerAt(0)],
    ['the auditor\'s trust', auditorAt(2)],
  ])('is locked without %s, leaving the auditor to rule', (_, taken) => {
    const state = taken(atTheSecretChoice);
    expect(act(story, state, choose(0))).toMatchObject({ ok: false, code: 'choice-locked' });
    expect(accepted(act(story, state, choose(1))).state.sceneId).toBe('ending_honest_ledger');
  });

  it.each(['saw_krass_debt', 'saw_second_discrepancy'])('stays open with %s as the only proof of his debts', (kept) => {
    const other = kept === 'saw_krass_debt' ? 'saw_second_discrepancy' : 'saw_krass_debt';
    const state = without([other])(atTheSecretChoice);
    expect(state.flags).toHaveProperty(kept, true);
    expect(accepted(act(story, state, choose(0))).state.sceneId).toBe('ch4_dividend');
  });
});

describe('random play of the carried story', () => {
  /** What the factor has been paid by the chapter the game ended in. */
  const awardsBy = new Map([
    [1, 0],
    [2, 20],
    [3, 50],
    [4, 90],
  ]);

  /** A hundred games for each background, each with a seed of its own. */
  const games = backgroundIds.flatMap((backgroundId, index) => {
    const character = factor(backgroundId);
    return Array.from({ length: 100 }, (_, game) => ({ backgroundId, character, seed: index * 100 + game + 1 }));
  });

  it('ends every game at an ending, reaching all but the secret one, refusing only what was asked', () => {
    const endings = new Set<string>();
    const fightResults = new Set<string>();
    for (const { backgroundId, character, seed } of games) {
      const { played, state } = randomGame(story, character, seed);
      const game = `game ${seed} as ${backgroundId}, at ${state.sceneId}`;
      expect(sceneOf(story, state).type, game).toBe('ending');
      expect(state.levelUp, game).toBeNull();
      expect(state.combat, game).toBeNull();
      expect(gained(played), game).toBe(awardsBy.get(state.chapter));
      expect(act(story, state, roll), game).toMatchObject({ code: 'story-ended' });
      endings.add(state.sceneId);
      for (const event of played) if (event.type === 'combat-ended') fightResults.add(event.result);
    }
    expect([...endings]).toEqual(
      expect.arrayContaining([
        'ending_burnt_book',
        'ending_clean_hands',
        'ending_fair_price',
        'ending_honest_ledger',
        'ending_struck_from_the_roll',
      ]),
    );
    expect([...fightResults].sort()).toEqual(['flee', 'lose', 'surrender', 'win']);
  });
});

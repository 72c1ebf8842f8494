import { describe, expect, it } from 'vitest';
import { activeEnemies, liveAlly } from '../combat/combatState';
import type { CombatAction } from '../combat/combatActions';
import { findScene, type Scene } from '../story';
import { combatRules } from './rulesConstants';
import type { GameEvent, GameEventType } from './events';
import { upgradeOptions } from './experience';
import type { GameState } from './gameState';
import { ownEntry } from './idMap';
import { playthroughCharacter, playthroughStory as story } from './playthroughStory';
import { rollDie } from './randomDraws';
import type { ResultCode } from './refusals';
import { meetsRequirement } from './requirements';
import type { RngState } from './rng';
import type { RuleResult } from './ruleResult';
import { act, type GameAction, startGame } from './sceneEngine';
import { deepFreeze } from './testFixtures';

deepFreeze(story);

const accepted = (result: RuleResult) => {
  if (!result.ok) throw new Error(`refused: ${result.code} ${result.message}`);
  return deepFreeze(result);
};

const sceneOf = (state: GameState): Scene => {
  const location = findScene(story, state.sceneId);
  if (location === undefined) throw new Error(`the game stands at no scene: ${state.sceneId}`);
  return location.scene;
};

const choose = (index: number): GameAction => ({ type: 'choose', index });
const roll: GameAction = { type: 'roll' };
const finish: GameAction = { type: 'finish-level-up' };
const fight = (action: CombatAction): GameAction => ({ type: 'combat', action });

/** Whether the choice can be taken now; locked choices are offered to the walker only as refusals. */
const isOpen = (state: GameState, index: number): boolean => {
  const scene = sceneOf(state);
  const requires = scene.type === 'scene' ? scene.choices[index]?.requires : undefined;
  return requires === undefined || meetsRequirement(state, requires);
};

const choiceIndexes = (state: GameState): readonly number[] => {
  const scene = sceneOf(state);
  return scene.type === 'scene' ? scene.choices.map((_, index) => index) : [];
};

/** Every fight action the player may take at this moment, none of which the fight may refuse. */
const fightActions = (state: GameState): readonly GameAction[] => {
  const { combat } = state;
  if (combat === null) return [];
  const targets = activeEnemies(combat).map(({ id }) => id);
  const ally = liveAlly(state);
  const loyalty = ally === undefined ? undefined : ownEntry(state.companions, ally.id)?.loyalty;
  const loyal = loyalty !== undefined && loyalty >= combatRules.refuseOrdersBelow;
  const actions: CombatAction[] = [
    ...targets.map((target): CombatAction => ({ type: 'attack', target })),
    { type: 'defend' },
    ...(combat.canFlee ? [{ type: 'flee' } as const] : []),
    ...(combat.canSurrender ? [{ type: 'surrender' } as const] : []),
    ...state.character.abilities
      .filter(({ focusCost }) => state.focus >= focusCost)
      .flatMap(({ id: ability }) => targets.map((target): CombatAction => ({ type: 'power', ability, target }))),
    ...state.inventory
      .filter(({ item }) => story.items.some((record) => record.id === item && record.consumable !== undefined))
      .map(({ item }): CombatAction => ({ type: 'item', item })),
    ...combat.tactics.map(({ id: tactic }): CombatAction => ({ type: 'tactic', tactic })),
    ...(loyal && !combat.orderGiven
      ? [
          { type: 'order', stance: 'protect' } as const,
          { type: 'order', stance: 'holdBack' } as const,
          ...targets.map((target): CombatAction => ({ type: 'order', stance: 'focusFire', target })),
        ]
      : []),
  ];
  return actions.map(fight);
};

/** The actions the game must accept in this state. */
const legalActions = (state: GameState): readonly GameAction[] => {
  if (state.levelUp !== null) {
    const affordable = upgradeOptions(state).filter(({ cost }) => cost <= state.experience);
    return [finish, ...affordable.map(({ id, kind }): GameAction => ({ type: 'spend', spend: { id, kind } }))];
  }
  const scene = sceneOf(state);
  switch (scene.type) {
    case 'scene':
      return choiceIndexes(state).filter((index) => isOpen(state, index)).map(choose);
    case 'check':
      return [roll];
    case 'combat':
      return fightActions(state);
    default:
      return [];
  }
};

/** Actions the game must refuse in this state, with the code it must give. */
const refusedActions = (state: GameState): readonly (readonly [GameAction, ResultCode])[] => {
  if (state.levelUp !== null) return [[roll, 'level-up-pending'], [choose(0), 'level-up-pending']];
  const scene = sceneOf(state);
  const everywhere = [[finish, 'no-level-up'] as const];
  switch (scene.type) {
    case 'scene':
      return [
        ...everywhere,
        [roll, 'not-a-check'],
        [{ type: 'resolve-combat', result: 'win' }, 'not-a-combat'],
        [choose(scene.choices.length), 'no-such-choice'],
        ...choiceIndexes(state)
          .filter((index) => !isOpen(state, index))
          .map((index) => [choose(index), 'choice-locked'] as const),
      ];
    case 'check':
      return [...everywhere, [choose(0), 'not-a-choice']];
    case 'combat':
      return [...everywhere, [roll, 'not-a-check'], [{ type: 'resolve-combat', result: 'win' }, 'fight-in-progress']];
    default:
      return [];
  }
};

/** The walker's own dice, apart from the game's, so its choices never disturb the game's sequence. */
const walker = (seed: number) => {
  let rng: RngState = { counter: 0, seed };
  return <T>(options: readonly T[]): T => {
    const draw = rollDie(rng, options.length);
    rng = draw.state;
    const option = options[draw.value - 1];
    if (option === undefined) throw new Error('nothing to pick from');
    return option;
  };
};

const actionLimit = 400;

/** Plays one game of random legal actions, now and then asking for a refusal, up to an ending. */
const randomGame = (seed: number) => {
  const pick = walker(seed);
  const started = accepted(startGame(story, playthroughCharacter, seed));
  const played = [...started.events];
  let state = started.state;
  for (let actions = 0; actions < actionLimit && sceneOf(state).type !== 'ending'; actions += 1) {
    const refused = refusedActions(state);
    const askForRefusal = refused.length > 0 && pick([true, false, false, false]);
    if (askForRefusal) {
      const [action, code] = pick(refused);
      const result = act(story, state, action);
      expect(result.ok ? 'accepted' : result.code, JSON.stringify(action)).toBe(code);
    } else {
      const result = accepted(act(story, state, pick(legalActions(state))));
      played.push(...result.events);
      state = result.state;
    }
  }
  return { played, state };
};

const kinds = (events: readonly GameEvent[]): readonly GameEventType[] => events.map(({ type }) => type);

describe('random play of the lantern story', () => {
  it('ends every game at an ending, refusing only what was asked to be refused', () => {
    const endings = new Set<string>();
    const fightResults = new Set<string>();
    for (let seed = 1; seed <= 300; seed += 1) {
      const { played, state } = randomGame(seed);
      expect(sceneOf(state).type, `game ${seed}`).toBe('ending');
      expect(state.levelUp).toBeNull();
      expect(state.combat).toBeNull();
      for (const action of [choose(0), roll, fight({ type: 'defend' })]) {
        expect(act(story, state, action)).toMatchObject({ code: 'story-ended' });
      }
      expect(act(story, state, finish)).toMatchObject({ code: 'no-level-up' });
      endings.add(state.sceneId);
      for (const event of played) if (event.type === 'combat-ended') fightResults.add(event.result);
    }
    expect([...endings].sort()).toEqual(['bargain', 'drowned', 'lit', 'quiet']);
    expect([...fightResults].sort()).toEqual(['flee', 'lose', 'surrender', 'win']);
  });
});

describe('a whole game played headless', () => {
  it('goes from the quay to an ending through every kind of scene', () => {
    const played: GameEvent[] = [];
    const play = (state: GameState, action: GameAction): GameState => {
      const result = accepted(act(story, state, action));
      played.push(...result.events);
      return result.state;
    };
    const fightToTheEnd = (state: GameState): GameState => {
      let current = state;
      while (current.combat !== null) {
        const target = activeEnemies(current.combat)[0]?.id;
        current = play(current, fight({ type: 'attack', target }));
      }
      return current;
    };

    const started = accepted(startGame(story, playthroughCharacter, 2024));
    expect(started.events).toEqual([
      { type: 'journal-added', text: 'The light has gone out.' },
      { type: 'narration', sceneId: 'quay', text: 'Wren steps onto the quay, Keeper of the dark light.' },
      { type: 'item-gained', item: 'lamp_key', quantity: 1 },
      { type: 'effect-scheduled', afterScenes: 3 },
    ]);
    let state = started.state;
    expect(state).toMatchObject({ chapter: 1, sceneId: 'harbour' });

    state = play(state, choose(0));
    expect(played).toEqual([{ type: 'companion-recruited', companion: 'ada', inParty: true }]);
    expect(legalActions(state)).not.toContainEqual(choose(0));

    state = play(state, choose(1));
    expect(played.at(-1)).toEqual({ type: 'journal-added', text: 'The tide has turned.' });
    expect(state.sceneId).toBe('lock');
    while (ownEntry(state.flags, 'gate_open') === undefined) {
      if (state.sceneId === 'harbour') state = play(state, choose(1));
      const rolled = played.length;
      state = play(state, roll);
      expect(kinds(played.slice(rolled))).toContain('check-rolled');
    }
    expect(played).toContainEqual({ type: 'narration', sceneId: 'lock', text: 'The lock gives.' });

    state = play(state, choose(2));
    expect(state.combat).not.toBeNull();
    expect(played).toContainEqual({ type: 'combat-started', enemies: ['Gull thief'] });
    state = fightToTheEnd(state);
    expect(kinds(played)).toContain('combat-ended');
    expect(state.sceneId).toBe('harbour');

    const climbed = played.length;
    state = play(state, choose(3));
    expect(played.slice(climbed)).toEqual([
      { type: 'narration', sceneId: 'gate_stair', text: 'The stair winds up to the lamp.' },
      { type: 'chapter-advanced', from: 1, to: 2 },
      { type: 'experience-gained', amount: 8 },
      {
        type: 'companion-grew',
        companion: 'ada',
        gains: [
          { id: 'might', kind: 'attribute', value: 6 },
          { id: 'melee', kind: 'skill', value: 4 },
        ],
      },
    ]);
    expect(state).toMatchObject({ chapter: 2, levelUp: { next: 'lamp_room' }, sceneId: 'gate_stair' });
    expect(played).not.toContainEqual(expect.objectContaining({ sceneId: 'cliff_path' }));
    expect(act(story, state, choose(0))).toMatchObject({ code: 'level-up-pending' });

    state = play(state, { type: 'spend', spend: { id: 'tinkering', kind: 'skill' } });
    expect(played.at(-1)).toMatchObject({ type: 'skill-raised', skill: 'tinkering' });
    state = play(state, finish);
    expect(state).toMatchObject({ levelUp: null, sceneId: 'lamp_room' });

    state = fightToTheEnd(play(state, choose(0)));
    const ending = played.at(-1);
    expect(ending?.type).toBe('story-ended');
    expect(sceneOf(state).type).toBe('ending');
    expect(act(story, state, roll)).toEqual({ ok: false, code: 'story-ended', message: 'the story has finished' });
  });
});

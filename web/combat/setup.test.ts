import { describe, expect, it } from 'vitest';
import {
  allyIn,
  drawsBetween,
  fightStory,
  gameWith,
  rngRolling,
  tamsinRook,
  testEnemy,
  testScene,
} from '../testing/fightFixtures';
import { deepFreeze } from '../testing/rulesFixtures';
import {
  combatOutcome,
  combatOutcomeOrLoss,
  createCombatAlly,
  createEnemyInstances,
  rollInitiative,
  startCombat,
} from './setup';

const story = fightStory();

describe('createEnemyInstances', () => {
  it('numbers the instances of an entry and names them by number only when there are several', () => {
    const scene = testScene({ enemies: [{ enemy: 'dock_thug', count: 2 }, { enemy: 'deck_striker' }] });
    expect(createEnemyInstances(story, scene).map(({ id, name }) => [id, name])).toEqual([
      ['dock_thug_1', 'Dock thug 1'],
      ['dock_thug_2', 'Dock thug 2'],
      ['deck_striker_1', 'Striking deck hand'],
    ]);
  });

  it('starts every instance fresh from its record', () => {
    const [thug] = createEnemyInstances(story, testScene({ enemies: [{ enemy: 'dock_thug' }] }));
    expect(thug).toEqual({
      conditions: [],
      defending: false,
      definition: story.enemies[0],
      disabledRounds: 0,
      health: 16,
      id: 'dock_thug_1',
      maxHealth: 16,
      name: 'Dock thug',
      phasesTriggered: [],
      scriptIndex: 0,
      shaken: 0,
      status: 'active',
    });
  });

  // Actions find their target by id, so two entries of one enemy must not both start at 1.
  it('keeps ids unique when two entries name the same enemy', () => {
    const scene = testScene({
      enemies: [{ enemy: 'dock_thug' }, { enemy: 'deck_striker' }, { enemy: 'dock_thug', count: 2 }],
    });
    expect(createEnemyInstances(story, scene).map(({ id, name }) => [id, name])).toEqual([
      ['dock_thug_1', 'Dock thug 1'],
      ['deck_striker_1', 'Striking deck hand'],
      ['dock_thug_2', 'Dock thug 2'],
      ['dock_thug_3', 'Dock thug 3'],
    ]);
  });

  it('passes over enemies the story does not have', () => {
    const scene = testScene({ enemies: [{ enemy: 'ghost', count: 3 }, { enemy: 'deck_striker' }] });
    expect(createEnemyInstances(story, scene).map(({ id }) => id)).toEqual(['deck_striker_1']);
  });
});

describe('createCombatAlly', () => {
  it('takes the companion in the party at full focus', () => {
    expect(createCombatAlly(story, gameWith(story, {}, true))).toEqual({
      conditions: [],
      defending: false,
      definition: tamsinRook,
      focus: 16,
      id: 'tamsin_rook',
      name: 'Tamsin Rook',
      scriptIndex: 0,
    });
  });

  it('fights with the grown sheet of the companion and the focus of its grown insight', () => {
    const state = gameWith(story, {}, true);
    const grown = { ...state, companions: { tamsin_rook: { ...state.companions.tamsin_rook!, level: 2 } } };
    const ally = allyIn(story, grown);
    // A supporter raises insight first, then intellect; medicine and tinkering gain a rank each.
    expect(ally.definition.attributes).toMatchObject({ insight: 7, intellect: 5 });
    expect(ally.definition.skills).toMatchObject({ medicine: 4, tinkering: 1 });
    expect(ally.focus).toBe(18);
  });

  it('keeps a companion who is down in the fight and in the order', () => {
    const state = gameWith(story, {}, true);
    const down = { ...state, companions: { tamsin_rook: { ...state.companions.tamsin_rook!, health: 0 } } };
    const started = startCombat(story, down, testScene());
    expect(started.state.combat?.ally?.id).toBe('tamsin_rook');
    expect(started.state.combat?.order).toContainEqual({ kind: 'ally' });
  });

  it('is null without a companion in the party', () => {
    expect(createCombatAlly(story, gameWith(story))).toBeNull();
  });
});

describe('rollInitiative', () => {
  it('draws the player, the companion, then the enemies, and orders by total', () => {
    const state = gameWith(story, {}, true);
    const enemies = createEnemyInstances(story, testScene());
    // Seed 0 rolls 12, 5, 3 and 6: player 20, companion 16, thugs 6 and 9.
    const rolled = rollInitiative(state, { ally: allyIn(story, state), enemies });
    expect(rolled.order).toEqual([
      { kind: 'player' },
      { kind: 'ally' },
      { kind: 'enemy', id: 'dock_thug_2' },
      { kind: 'enemy', id: 'dock_thug_1' },
    ]);
    expect(rolled.state).toEqual({ ...state, rng: { counter: 4, seed: 0 } });
  });

  it('keeps the player before the companion before the enemies on equal totals', () => {
    // Totals: player 6 + 8, companion 3 + 11, thugs 11 + 3 and 12 + 3.
    const state = gameWith(story, { rng: rngRolling([[20, 6], [20, 3], [20, 11], [20, 12]]) }, true);
    const enemies = createEnemyInstances(story, testScene());
    expect(rollInitiative(state, { ally: allyIn(story, state), enemies }).order).toEqual([
      { kind: 'enemy', id: 'dock_thug_2' },
      { kind: 'player' },
      { kind: 'ally' },
      { kind: 'enemy', id: 'dock_thug_1' },
    ]);
  });

  it('draws one die for the player and one per enemy when there is no companion', () => {
    const state = gameWith(story);
    const rolled = rollInitiative(state, { ally: null, enemies: createEnemyInstances(story, testScene()) });
    expect(drawsBetween(state, rolled.state)).toBe(3);
  });
});

describe('startCombat', () => {
  it('starts a fight at the player turn when the player wins the initiative', () => {
    const state = deepFreeze(gameWith(story, {}, true));
    const aim = { dc: 10, effect: 'grantAdvantage', id: 'aim', label: 'Aim', skill: 'marksmanship' } as const;
    const started = startCombat(story, state, testScene({ tactics: [aim] }));
    expect(started.result).toBeNull();
    expect(started.events).toEqual([
      { enemies: ['Dock thug 1', 'Dock thug 2'], type: 'combat-started' },
      { round: 1, type: 'round-started' },
    ]);
    const fight = started.state.combat;
    expect(Object.keys(fight ?? {})).toEqual([
      'advantage',
      'ally',
      'canFlee',
      'canSurrender',
      'enemies',
      'focusTarget',
      'order',
      'orderGiven',
      'playerDefending',
      'round',
      'sceneId',
      'stance',
      'tactics',
      'turn',
    ]);
    expect(fight).toMatchObject({ advantage: 0, round: 1, sceneId: 'brawl', stance: 'free', turn: 0 });
    expect(fight?.order[fight.turn]).toEqual({ kind: 'player' });
    expect(drawsBetween(state, started.state)).toBe(4);
  });

  it('lets those ahead of the player act first and stops at the player turn', () => {
    // The thugs roll 20 and 19 against the player's 1; their blows roll 2 and miss.
    const rng = rngRolling([[20, 1], [20, 20], [20, 19], [20, 2], [20, 2]]);
    const started = startCombat(story, gameWith(story, { rng }), testScene());
    expect(started.events.map((event) => event.type)).toEqual([
      'combat-started',
      'round-started',
      'attack-rolled',
      'attack-rolled',
    ]);
    expect(started.state.combat).toMatchObject({ round: 1, turn: 2 });
  });

  it('is won at once when no enemy of the scene is known', () => {
    const state = gameWith(story);
    expect(startCombat(story, state, testScene({ enemies: [{ enemy: 'ghost' }] }))).toEqual({
      events: [
        { enemies: [], type: 'combat-started' },
        { round: 1, type: 'round-started' },
        { result: 'win', type: 'combat-ended' },
      ],
      result: 'win',
      state: { ...state, rng: { counter: 1, seed: 0 } },
    });
  });

  it.each([
    ['some', [{ enemy: 'dock_thug' }]],
    ['no', [{ enemy: 'ghost' }]],
  ])('is lost at once by a player who enters with health 0, with %s enemies', (_, enemies) => {
    const started = startCombat(story, gameWith(story, { health: 0 }), testScene({ enemies }));
    expect(started.result).toBe('lose');
    expect(started.state).toMatchObject({ combat: null, health: 5 });
    expect(started.events.slice(-2)).toEqual([
      { result: 'lose', type: 'combat-ended' },
      { amount: 5, health: 5, type: 'health-changed' },
    ]);
  });

  it('is won before the player acts when the companion beats the last enemy', () => {
    const rat = testEnemy({ attackBonus: 0, defence: 0, health: 1, id: 'rat', name: 'Rat' });
    const ratStory = fightStory({ enemies: [rat] });
    const rng = rngRolling([[20, 1], [20, 20], [20, 1], [20, 10], [3]]);
    const started = startCombat(ratStory, gameWith(ratStory, { rng }, true), testScene({ enemies: [{ enemy: 'rat' }] }));
    expect(started.result).toBe('win');
    expect(started.events.map((event) => event.type)).toEqual([
      'combat-started',
      'round-started',
      'attack-rolled',
      'damage-dealt',
      'combatant-defeated',
      'combat-ended',
    ]);
    expect(started.state.combat).toBeNull();
  });
});

describe('combatOutcome', () => {
  const scene = testScene({ canFlee: false, canSurrender: false });

  it.each([
    ['win', 'won'],
    ['lose', 'lost'],
    ['flee', undefined],
    ['surrender', undefined],
  ] as const)('gives %s the outcome the scene allows', (result, next) => {
    expect(combatOutcome(scene, result)?.next).toBe(next);
    expect(combatOutcomeOrLoss(scene, result).next).toBe(next ?? 'lost');
  });

  it('gives flight and surrender where the scene allows them', () => {
    expect(combatOutcome(testScene(), 'flee')?.next).toBe('fled');
    expect(combatOutcome(testScene(), 'surrender')?.next).toBe('gave_up');
  });
});

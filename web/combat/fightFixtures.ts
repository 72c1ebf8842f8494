// The carried story's fighters, gear and abilities, and mid-fight states built directly, for the fight
// tests and the fight benchmark. Records go through the story schemas, so their defaults are filled in.
import type { GameState } from '../rules/gameState';
import { rollDie } from '../rules/randomDraws';
import type { RngState } from '../rules/rng';
import { testCharacter, testCompanion, testCondition, testItem, testState, testStory } from '../rules/testFixtures';
import type { Ability, CombatScene, Enemy, Story } from '../story';
import { abilitySchema } from '../story/ability';
import { combatSceneSchema } from '../story/chapter';
import { enemySchema } from '../story/enemy';
import type { CombatAlly, CombatState, EnemyInstance, FightState } from './combatState';
import { createCombatAlly, createEnemyInstances } from './setup';

type Fields = Record<string, unknown>;

export const testAbility = (fields: { id: string; target: string } & Fields): Ability =>
  abilitySchema.parse({ description: 'A knack.', name: fields.id, ...fields });

export const suppressingFire = testAbility({
  damage: '1d8',
  focusCost: 2,
  id: 'suppressing_fire',
  name: 'Suppressing fire',
  skill: 'marksmanship',
  target: 'enemy',
});
export const honeyedThreat = testAbility({
  appliesCondition: 'shaken',
  focusCost: 2,
  id: 'honeyed_threat',
  name: 'Honeyed threat',
  target: 'allEnemies',
});
export const fieldDressing = testAbility({
  focusCost: 1,
  healing: '1d4',
  id: 'field_dressing',
  name: 'Field dressing',
  target: 'ally',
});

export const testEnemy = (fields: { id: string } & Fields): Enemy =>
  enemySchema.parse({
    attackBonus: 3,
    behaviour: 'aggressive',
    damage: '1d6',
    defence: 10,
    description: 'Trouble.',
    health: 16,
    name: fields.id,
    ...fields,
  });

type EnemyRow = readonly [string, string, number, number, number, string, string, number];

/** The carried story's six enemies: no abilities, armour, phases or scripts. */
export const carriedEnemies: readonly Enemy[] = (
  [
    ['dock_thug', 'Dock thug', 16, 10, 3, '1d6+1', 'aggressive', 30],
    ['deck_striker', 'Striking deck hand', 12, 9, 2, '1d6', 'aggressive', 40],
    ['krass_armsman', 'Krass armsman', 18, 12, 4, '1d6+1', 'defensive', 25],
    ['sump_ganger', 'Sump-ganger', 14, 10, 3, '1d6+1', 'aggressive', 35],
    ['foundry_enforcer', 'Foundry enforcer', 18, 12, 4, '1d8', 'defensive', 30],
    ['foundry_rioter', 'Desperate worker', 12, 9, 2, '1d6', 'aggressive', 45],
  ] satisfies EnemyRow[]
).map(([id, name, health, defence, attackBonus, damage, behaviour, moraleBelowPercent]) =>
  testEnemy({ attackBonus, behaviour, damage, defence, health, id, moraleBelowPercent, name }),
);

export const carriedItems = [
  testItem({ id: 'arc_pistol', kind: 'weapon', slot: 'mainHand', weapon: { damage: '1d6+1', skill: 'marksmanship' } }),
  testItem({ id: 'combat_blade', kind: 'weapon', slot: 'offHand', weapon: { damage: '1d6', skill: 'melee' } }),
  testItem({
    armour: { damageReduction: 1, defence: 1 },
    id: 'padded_coat',
    kind: 'armour',
    modifiers: [{ bonus: -1, skill: 'stealth' }],
    slot: 'body',
  }),
  testItem({ consumable: { effects: [{ modifyHealth: 10 }] }, id: 'tonic_vial', kind: 'consumable' }),
];

export const tamsinRook = testCompanion({
  abilities: [fieldDressing],
  attributes: { agility: 5, endurance: 5, insight: 6, intellect: 4, might: 4, presence: 4 },
  behaviour: 'support',
  gear: [{ item: 'tonic_vial' }],
  id: 'tamsin_rook',
  name: 'Tamsin Rook',
  skills: { medicine: 3, survival: 2 },
});

export const shaken = testCondition({ checkPenalty: 2, durationRounds: 3, id: 'shaken', name: 'Shaken' });

/** A story with the carried story's fighters; any roster can be replaced. */
export const fightStory = (overrides: Partial<Story> = {}): Story =>
  testStory({
    companions: [tamsinRook],
    enemies: [...carriedEnemies],
    items: carriedItems,
    statusConditions: [shaken],
    ...overrides,
  });

/**
 * A new game of Mara (health 22, focus 10, initiative bonus 8, defence 13, no skill ranks) in the
 * story, with the companion in the party when asked.
 */
export const gameWith = (story: Story, overrides: Partial<GameState> = {}, withTamsin = false): GameState => {
  const state = testState(story, {}, testCharacter());
  const recruited = { health: 25, level: 0, loyalty: 0, maxHealth: 25, status: 'inParty' } as const;
  const companions = withTamsin ? { ...state.companions, tamsin_rook: recruited } : state.companions;
  return { ...state, companions, ...overrides };
};

export const testScene = (fields: Fields = {}): CombatScene =>
  combatSceneSchema.parse({
    canSurrender: true,
    enemies: [{ enemy: 'dock_thug', count: 2 }],
    flee: { next: 'fled' },
    id: 'brawl',
    lose: { next: 'lost' },
    surrender: { next: 'gave_up' },
    text: 'Fists fly.',
    type: 'combat',
    win: { next: 'won' },
    ...fields,
  });

/** A fresh instance of one of the story's enemies; the fields given replace the instance's. */
export const enemyIn = (story: Story, enemyId: string, fields: Partial<EnemyInstance> = {}): EnemyInstance => {
  const [instance] = createEnemyInstances(story, testScene({ enemies: [{ enemy: enemyId }] }));
  if (instance === undefined) throw new Error(`the test story has no enemy ${enemyId}`);
  return { ...instance, ...fields };
};

export const allyIn = (story: Story, state: GameState, fields: Partial<CombatAlly> = {}): CombatAlly => {
  const ally = createCombatAlly(story, state);
  if (ally === null) throw new Error('the test state has no companion in the party');
  return { ...ally, ...fields };
};

/**
 * A game in the middle of a fight, at the player's turn. Unless given, the order is the player,
 * then the companion when there is one, then the enemies.
 */
export const fightOf = (state: GameState, fight: Partial<CombatState> & Pick<CombatState, 'enemies'>): FightState => {
  const ally = fight.ally ?? null;
  return {
    ...state,
    combat: {
      advantage: 0,
      ally,
      canFlee: true,
      canSurrender: true,
      focusTarget: null,
      order: [
        { kind: 'player' },
        ...(ally === null ? [] : [{ kind: 'ally' } as const]),
        ...fight.enemies.map((enemy) => ({ kind: 'enemy', id: enemy.id }) as const),
      ],
      orderGiven: false,
      playerDefending: false,
      round: 1,
      sceneId: 'brawl',
      stance: 'free',
      tactics: [],
      turn: 0,
      ...fight,
    },
  };
};

/** A wanted die: its sides and the face it must show, or any face. */
export type WantedDie = readonly [sides: number, face?: number];

/**
 * The first place in seed 0's sequence from which the dice come out as wanted. The generator is a
 * pure function of its position, so a test can ask for the faces it needs instead of hoping for them.
 */
export const rngRolling = (wanted: readonly WantedDie[]): RngState => {
  const fits = (start: RngState): boolean => {
    let rng = start;
    for (const [sides, face] of wanted) {
      const die = rollDie(rng, sides);
      if (face !== undefined && die.value !== face) return false;
      rng = die.state;
    }
    return true;
  };
  for (let counter = 0; counter < 5_000_000; counter += 1) {
    if (fits({ counter, seed: 0 })) return { counter, seed: 0 };
  }
  throw new Error(`no place in the sequence rolls ${JSON.stringify(wanted)}`);
};

/** The dice a step drew. */
export const drawsBetween = (before: GameState, after: GameState): number => after.rng.counter - before.rng.counter;

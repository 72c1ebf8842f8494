// The carried story's fighters, gear and abilities as the story loads them, small records of our own for
// what the story lacks, and mid-fight states built directly, for the fight tests and the fight benchmark.
// Our own records go through the story schemas, so their defaults are filled in as a loaded story's are.
import type { CombatAlly, CombatState, EnemyInstance, FightState } from '../combat/combatState';
import { createCombatAlly, createEnemyInstances } from '../combat/setup';
import type { GameState } from '../rules/gameState';
import { ownEntry } from '../rules/idMap';
import { rollDie } from '../rules/randomDraws';
import type { RngState } from '../rules/rng';
import { findById } from '../rules/storyRecords';
import type { Ability, CombatScene, Enemy, Story } from '../story';
import { abilitySchema } from '../story/ability';
import { combatSceneSchema } from '../story/chapter';
import { enemySchema } from '../story/enemy';
import { carriedStory } from './carriedStoryFixture';
import { testCharacter, testState, testStory } from './rulesFixtures';

type Fields = Record<string, unknown>;

/** The carried story, loaded once for every fight test. */
const carried = carriedStory();

const carriedRecord = <T extends { readonly id: string }>(records: readonly T[], id: string): T => {
  const record = findById(records, id);
  if (record === undefined) throw new Error(`the carried story has no ${id}`);
  return record;
};

const carriedAbilities = [
  ...carried.backgrounds.map((background) => background.signatureAbility),
  ...carried.companions.flatMap((companion) => companion.abilities),
];

export const suppressingFire = carriedRecord(carriedAbilities, 'suppressing_fire');
export const honeyedThreat = carriedRecord(carriedAbilities, 'honeyed_threat');
export const fieldDressing = carriedRecord(carriedAbilities, 'field_dressing');
export const tamsinRook = carriedRecord(carried.companions, 'tamsin_rook');
export const shaken = carriedRecord(carried.statusConditions, 'shaken');

export const testAbility = (fields: { id: string; target: string } & Fields): Ability =>
  abilitySchema.parse({ description: 'A knack.', name: fields.id, ...fields });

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

/** A story with the carried story's fighters, their gear and its condition; any roster can be replaced. */
export const fightStory = (overrides: Partial<Story> = {}): Story =>
  testStory({
    companions: carried.companions,
    enemies: carried.enemies,
    items: carried.items,
    statusConditions: carried.statusConditions,
    ...overrides,
  });

/** The companion as a new game of the story holds it, taken into the party. */
export const withCompanionInParty = (state: GameState, companionId: string): GameState => {
  const companion = ownEntry(state.companions, companionId);
  if (companion === undefined) throw new Error(`the game has no companion ${companionId}`);
  return { ...state, companions: { ...state.companions, [companionId]: { ...companion, status: 'inParty' } } };
};

/**
 * A new game of Mara (health 22, focus 10, initiative bonus 8, defence 13, no skill ranks) in the
 * story, with the companion in the party when asked.
 */
export const gameWith = (story: Story, overrides: Partial<GameState> = {}, withTamsin = false): GameState => {
  const state = testState(story, {}, testCharacter());
  return { ...(withTamsin ? withCompanionInParty(state, tamsinRook.id) : state), ...overrides };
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
 * A game in the middle of a fight, at the player's turn, its keys in the order the rules build them.
 * Unless given, the order is the player, then the companion when there is one, then the enemies.
 */
export const fightOf = (
  state: GameState,
  { enemies, ...fight }: Partial<CombatState> & Pick<CombatState, 'enemies'>,
): FightState => {
  const ally = fight.ally ?? null;
  return {
    ...state,
    combat: {
      advantage: 0,
      ally,
      canFlee: true,
      canSurrender: true,
      enemies,
      focusTarget: null,
      order: [
        { kind: 'player' },
        ...(ally === null ? [] : [{ kind: 'ally' } as const]),
        ...enemies.map((enemy) => ({ kind: 'enemy', id: enemy.id }) as const),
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

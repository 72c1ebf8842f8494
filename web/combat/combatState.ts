import type { GameEvent } from '../rules/events';
import type { ActiveCondition, CombatState, GameState } from '../rules/gameState';
import { deriveStats } from '../rules/derivedStats';
import { ownEntry } from '../rules/idMap';
import type { RngState } from '../rules/rng';
import { type StateChange, thenChange } from '../rules/ruleResult';
import type { Companion, Enemy, Tactic } from '../story';

export const stanceWords = ['focusFire', 'protect', 'holdBack', 'free'] as const;

/** What the companion has been told to do. */
export type Stance = (typeof stanceWords)[number];

export type EnemyStatus = 'active' | 'defeated' | 'fled';

/** How a fight ended; also the key of the scene's outcomes. */
export type CombatResult = 'win' | 'lose' | 'flee' | 'surrender';

/** One place in the initiative order; entries are never removed, so the fallen keep their place. */
export type TurnEntry =
  | { readonly kind: 'player' }
  | { readonly kind: 'ally' }
  | { readonly kind: 'enemy'; readonly id: string };

/**
 * The companion while the fight lasts. Its health stays in its companion state, so wounds outlast
 * the fight while focus and conditions end with it.
 */
export interface CombatAlly {
  readonly conditions: readonly ActiveCondition[];
  readonly defending: boolean;
  /** The companion record with its grown attributes and skills. */
  readonly definition: Companion;
  readonly focus: number;
  readonly id: string;
  readonly name: string;
  readonly scriptIndex: number;
}

export interface EnemyInstance {
  readonly conditions: readonly ActiveCondition[];
  readonly defending: boolean;
  readonly definition: Enemy;
  /** Own turns still to be skipped. */
  readonly disabledRounds: number;
  readonly health: number;
  /** Unique within the fight; player actions name their target by it. */
  readonly id: string;
  readonly maxHealth: number;
  readonly name: string;
  /** Indexes into the record's phases that have fired. */
  readonly phasesTriggered: readonly number[];
  readonly scriptIndex: number;
  /** Morale lost to the player's tactics, in percentage points. */
  readonly shaken: number;
  readonly status: EnemyStatus;
}

/*
 * The rules keep the running fight as a record whose fields belong here. Every field is plain data,
 * the definitions being copies of the story's records, so a fight is saved and resumed unchanged.
 */
declare module '../rules/gameState' {
  interface CombatState {
    readonly advantage: number;
    readonly ally: CombatAlly | null;
    readonly canFlee: boolean;
    readonly canSurrender: boolean;
    /** Never shortened: a beaten or fled enemy stays with its status changed. */
    readonly enemies: readonly EnemyInstance[];
    readonly focusTarget: string | null;
    readonly order: readonly TurnEntry[];
    readonly orderGiven: boolean;
    readonly playerDefending: boolean;
    readonly round: number;
    readonly stance: Stance;
    readonly tactics: readonly Tactic[];
    /** Index into `order` of the combatant whose turn it is. */
    readonly turn: number;
  }
}

export type { CombatState } from '../rules/gameState';

/** A game state while a fight runs. */
export type FightState = GameState & { readonly combat: CombatState };

/** A step inside a fight: no step of a running fight ends it, only the turn loop does. */
export interface FightChange extends StateChange {
  readonly state: FightState;
}

export const fightChange = (state: FightState, events: readonly GameEvent[] = []): FightChange => ({ state, events });

/**
 * The rules' `thenChange` is typed for any game state; it hands on the state the step returned, so
 * the fight that state holds is still there.
 */
export const thenFight = (first: FightChange, next: (state: FightState) => FightChange): FightChange =>
  thenChange(first, (state) => next(state as FightState)) as FightChange;

export type FightStep = (state: FightState) => FightChange;

/** Runs the steps in order, each on the state the one before left. */
export const fightSteps = (state: FightState, steps: readonly FightStep[]): FightChange =>
  steps.reduce(thenFight, fightChange(state));

/** The step made of a value a record may lack (a dice notation, a condition id): none without it. */
export const stepsFor = <T>(value: T | undefined, step: (value: T) => FightStep): readonly FightStep[] =>
  value === undefined ? [] : [step(value)];

/**
 * The record with the fields given, or the record itself when none of them differs: most steps of a
 * turn change nothing or one field, and a copy of a whole game state costs more than the step.
 */
export const updated = <T extends object>(record: T, fields: Partial<T>): T => {
  for (const key in fields) {
    if (!Object.hasOwn(record, key) || !Object.is(record[key], fields[key])) return { ...record, ...fields };
  }
  return record;
};

/**
 * The game state with the two parts a fight moves at nearly every step, its record and the generator,
 * replaced. The fields are written out because V8 builds a literal of known fields many times faster
 * than it spreads a record of twenty, and a fight copies its game state at every die and every turn.
 * The compiler holds the list to the type; the order is the one every game state keeps.
 */
const fightStateWith = (state: FightState, combat: CombatState, rng: RngState): FightState => ({
  chapter: state.chapter,
  character: state.character,
  combat,
  companions: state.companions,
  conditions: state.conditions,
  counters: state.counters,
  equipment: state.equipment,
  experience: state.experience,
  flags: state.flags,
  focus: state.focus,
  health: state.health,
  inventory: state.inventory,
  journal: state.journal,
  levelUp: state.levelUp,
  pending: state.pending,
  relationships: state.relationships,
  reputation: state.reputation,
  rng,
  sceneId: state.sceneId,
  scheduled: state.scheduled,
});

export const withFight = (state: FightState, fight: Partial<CombatState>): FightState => {
  const combat = updated(state.combat, fight);
  return combat === state.combat ? state : fightStateWith(state, combat, state.rng);
};

/**
 * The fight at a new place in its order, which it reaches at the end of every turn; the record is
 * written out field by field for the same reason as the game state, in the order every fight keeps.
 */
export const withTurn = (state: FightState, round: number, turn: number): FightState => {
  const { combat } = state;
  const moved: CombatState = {
    advantage: combat.advantage,
    ally: combat.ally,
    canFlee: combat.canFlee,
    canSurrender: combat.canSurrender,
    enemies: combat.enemies,
    focusTarget: combat.focusTarget,
    order: combat.order,
    orderGiven: combat.orderGiven,
    playerDefending: combat.playerDefending,
    round,
    sceneId: combat.sceneId,
    stance: combat.stance,
    tactics: combat.tactics,
    turn,
  };
  return fightStateWith(state, moved, state.rng);
};

/** The generator at a new position; the same position keeps the state itself. */
export const withRng = (state: FightState, rng: RngState): FightState =>
  rng === state.rng ? state : fightStateWith(state, state.combat, rng);

export const findEnemy = (state: FightState, id: string): EnemyInstance | undefined =>
  state.combat.enemies.find((enemy) => enemy.id === id);

/** Ids are unique within a fight, so the instance is replaced where it stands; the same instance changes nothing. */
export const withEnemy = (state: FightState, enemy: EnemyInstance): FightState => {
  const { enemies } = state.combat;
  if (enemies.includes(enemy)) return state;
  return withFight(state, { enemies: enemies.map((current) => (current.id === enemy.id ? enemy : current)) });
};

export const withAlly = (state: FightState, ally: CombatAlly): FightState => withFight(state, { ally });

export const activeEnemies = (fight: CombatState): readonly EnemyInstance[] =>
  fight.enemies.filter((enemy) => enemy.status === 'active');

export const companionHealth = (state: GameState, ally: CombatAlly): number =>
  ownEntry(state.companions, ally.id)?.health ?? 0;

export const companionMaxHealth = (state: GameState, ally: CombatAlly): number =>
  ownEntry(state.companions, ally.id)?.maxHealth ?? 0;

/** Only a live ally acts, is attacked, is healed or takes orders. */
export const liveAlly = (state: GameState): CombatAlly | undefined => {
  const ally = state.combat?.ally ?? null;
  return ally !== null && companionHealth(state, ally) > 0 ? ally : undefined;
};

export const allyMaxFocus = (ally: CombatAlly): number => deriveStats(ally.definition.attributes).focus;

/**
 * A turn's steps in order. Before each step the one whose turn it is is looked up again; once it can
 * no longer act, the rest of its turn passes.
 */
export const turnSteps = <Actor>(
  state: FightState,
  lookup: (state: FightState) => Actor | undefined,
  steps: readonly ((state: FightState, actor: Actor) => FightChange)[],
): FightChange =>
  steps.reduce((change, step) => {
    const actor = lookup(change.state);
    return actor === undefined ? change : thenFight(change, (current) => step(current, actor));
  }, fightChange(state));

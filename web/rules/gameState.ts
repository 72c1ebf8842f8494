import type { Ability, Attributes, ItemStack, Skill, StoryEffect } from '../story';
import type { Equipment } from './equipment';
import type { IdMap } from './idMap';
import type { RngState } from './rng';
import type { Gender } from './words';

/**
 * The running fight. Its full record belongs to the fight rules; outside a fight the state holds
 * null, and during one the fight's scene is the state's scene.
 */
export interface CombatState {
  readonly sceneId: string;
}

export type CompanionStatus = 'unmet' | 'inParty' | 'away' | 'departed' | 'dead';

/** A companion's attributes and skills are never stored: they are replayed from its record and level. */
export interface CompanionState {
  readonly health: number;
  readonly level: number;
  readonly loyalty: number;
  readonly maxHealth: number;
  readonly status: CompanionStatus;
  /**
   * Set when the companion is dismissed from the party. The status alone cannot say whether a companion
   * that departed or waits away was ever in the party; this can. A save without it reads as never having
   * left.
   */
  readonly leftParty?: true;
}

/** A condition on the player; null rounds means it lasts until an effect removes it. */
export interface ActiveCondition {
  readonly id: string;
  readonly remainingRounds: number | null;
}

/** Delayed effects; they fire at the scene entry at which `remainingScenes` is 1 or less. */
export interface ScheduledEffects {
  readonly effects: readonly StoryEffect[];
  readonly remainingScenes: number;
}

/** The text is kept as the story wrote it and templated only when shown. */
export interface JournalEntry {
  readonly chapter: number;
  readonly text: string;
}

/** The scene to enter once the player has finished levelling up. */
export interface LevelUpState {
  readonly next: string;
}

export interface Character {
  readonly abilities: readonly Ability[];
  readonly attributes: Attributes;
  readonly backgroundId: string;
  /** Carried by saves; the spendable pool is the game state's `experience`. */
  readonly experience: number;
  readonly gender: Gender;
  /** The background's starting kit, kept as it was; only a new game reads it. */
  readonly inventory: readonly ItemStack[];
  readonly level: number;
  readonly name: string;
  readonly originId: string;
  /** All thirteen skills. */
  readonly skills: { readonly [skill in Skill]: number };
}

/**
 * The whole state of one play-through. Rules never change it; they return a new one. The keys stand
 * in this order in every state the rules build, since saves are checksummed over that order.
 */
export interface GameState {
  readonly chapter: number;
  readonly character: Character;
  readonly combat: CombatState | null;
  readonly companions: IdMap<CompanionState>;
  readonly conditions: readonly ActiveCondition[];
  readonly counters: IdMap<number>;
  readonly equipment: Equipment;
  readonly experience: number;
  /** A set flag is true; a cleared flag has no key. */
  readonly flags: IdMap<true>;
  readonly focus: number;
  readonly health: number;
  readonly inventory: readonly ItemStack[];
  readonly journal: readonly JournalEntry[];
  readonly levelUp: LevelUpState | null;
  readonly pending: readonly ItemStack[];
  readonly relationships: IdMap<number>;
  readonly reputation: IdMap<number>;
  readonly rng: RngState;
  readonly sceneId: string;
  readonly scheduled: readonly ScheduledEffects[];
}

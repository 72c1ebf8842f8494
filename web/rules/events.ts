import type { Attribute, EndingKind, Skill } from '../story';
import type { EquipmentSlot } from './equipment';

/** The four results of a d20 check, worst first. */
export type CheckTier = 'critFailure' | 'failure' | 'success' | 'critSuccess';

export type UpgradeKind = 'attribute' | 'skill';

/** One score a companion gained at a chapter advance, with its new value. */
export interface GrowthGain {
  readonly id: Attribute | Skill;
  readonly kind: UpgradeKind;
  readonly value: number;
}

/**
 * The fields of every event outside fights, by event type. The fight events join this table, so
 * that `GameEvent` stays one union tagged by `type`. Story things are named by id; the screen looks
 * their names up when it narrates.
 */
export interface GameEventFields {
  narration: { readonly sceneId: string; readonly text: string };
  'check-rolled': {
    readonly dc: number;
    readonly natural: number;
    readonly skill: Skill;
    readonly tier: CheckTier;
    readonly total: number;
  };
  'chapter-advanced': { readonly from: number; readonly to: number };
  'story-ended': { readonly endingId: string; readonly kind: EndingKind; readonly title: string };
  'health-changed': { readonly amount: number; readonly health: number };
  'focus-changed': { readonly amount: number; readonly focus: number };
  'experience-gained': { readonly amount: number };
  'companion-recruited': { readonly companion: string; readonly inParty: boolean };
  'companion-dismissed': { readonly companion: string };
  'companion-died': { readonly companion: string };
  'companion-healed': { readonly amount: number; readonly companion: string; readonly health: number };
  /** `joinedParty`: the companion is in the party or has been; the loyalty of a stranger is not told. */
  'loyalty-changed': {
    readonly amount: number;
    readonly companion: string;
    readonly joinedParty: boolean;
    readonly loyalty: number;
  };
  'reputation-changed': { readonly amount: number; readonly faction: string; readonly standing: number };
  'relationship-changed': { readonly amount: number; readonly npc: string; readonly standing: number };
  'condition-applied': { readonly condition: string };
  'condition-removed': { readonly condition: string };
  'item-gained': { readonly item: string; readonly quantity: number };
  'item-lost': { readonly item: string; readonly quantity: number };
  'item-pending': { readonly item: string; readonly quantity: number };
  'item-equipped': { readonly item: string; readonly slot: EquipmentSlot };
  'item-unequipped': { readonly item: string; readonly slot: EquipmentSlot };
  'item-dropped': { readonly item: string; readonly quantity: number };
  'attribute-raised': { readonly attribute: Attribute; readonly cost: number; readonly value: number };
  'skill-raised': { readonly cost: number; readonly rank: number; readonly skill: Skill };
  /** `joinedParty`: the companion is in the party or has been; the growth of a stranger is not told. */
  'companion-grew': {
    readonly companion: string;
    readonly gains: readonly GrowthGain[];
    readonly joinedParty: boolean;
  };
  'journal-added': { readonly text: string };
  'effect-scheduled': { readonly afterScenes: number };
}

export type GameEventType = keyof GameEventFields;

/** One event, tagged by `type`; `GameEvent<'item-gained'>` is that event alone. */
export type GameEvent<T extends GameEventType = GameEventType> = {
  [K in T]: { readonly type: K } & GameEventFields[K];
}[T];

export const narrationEvent = (sceneId: string, text: string): GameEvent<'narration'> => ({
  type: 'narration',
  sceneId,
  text,
});

export const checkRolledEvent = (
  dc: number,
  natural: number,
  skill: Skill,
  tier: CheckTier,
  total: number,
): GameEvent<'check-rolled'> => ({ type: 'check-rolled', dc, natural, skill, tier, total });

export const chapterAdvancedEvent = (from: number, to: number): GameEvent<'chapter-advanced'> => ({
  type: 'chapter-advanced',
  from,
  to,
});

export const storyEndedEvent = (endingId: string, kind: EndingKind, title: string): GameEvent<'story-ended'> => ({
  type: 'story-ended',
  endingId,
  kind,
  title,
});

export const healthChangedEvent = (amount: number, health: number): GameEvent<'health-changed'> => ({
  type: 'health-changed',
  amount,
  health,
});

export const focusChangedEvent = (amount: number, focus: number): GameEvent<'focus-changed'> => ({
  type: 'focus-changed',
  amount,
  focus,
});

export const experienceGainedEvent = (amount: number): GameEvent<'experience-gained'> => ({
  type: 'experience-gained',
  amount,
});

export const companionRecruitedEvent = (companion: string, inParty: boolean): GameEvent<'companion-recruited'> => ({
  type: 'companion-recruited',
  companion,
  inParty,
});

export const companionDismissedEvent = (companion: string): GameEvent<'companion-dismissed'> => ({
  type: 'companion-dismissed',
  companion,
});

export const companionDiedEvent = (companion: string): GameEvent<'companion-died'> => ({
  type: 'companion-died',
  companion,
});

export const companionHealedEvent = (
  amount: number,
  companion: string,
  health: number,
): GameEvent<'companion-healed'> => ({ type: 'companion-healed', amount, companion, health });

export const loyaltyChangedEvent = (
  amount: number,
  companion: string,
  joinedParty: boolean,
  loyalty: number,
): GameEvent<'loyalty-changed'> => ({ type: 'loyalty-changed', amount, companion, joinedParty, loyalty });

export const reputationChangedEvent = (
  amount: number,
  faction: string,
  standing: number,
): GameEvent<'reputation-changed'> => ({ type: 'reputation-changed', amount, faction, standing });

export const relationshipChangedEvent = (
  amount: number,
  npc: string,
  standing: number,
): GameEvent<'relationship-changed'> => ({ type: 'relationship-changed', amount, npc, standing });

export const conditionAppliedEvent = (condition: string): GameEvent<'condition-applied'> => ({
  type: 'condition-applied',
  condition,
});

export const conditionRemovedEvent = (condition: string): GameEvent<'condition-removed'> => ({
  type: 'condition-removed',
  condition,
});

export const itemGainedEvent = (item: string, quantity: number): GameEvent<'item-gained'> => ({
  type: 'item-gained',
  item,
  quantity,
});

export const itemLostEvent = (item: string, quantity: number): GameEvent<'item-lost'> => ({
  type: 'item-lost',
  item,
  quantity,
});

export const itemPendingEvent = (item: string, quantity: number): GameEvent<'item-pending'> => ({
  type: 'item-pending',
  item,
  quantity,
});

export const itemEquippedEvent = (item: string, slot: EquipmentSlot): GameEvent<'item-equipped'> => ({
  type: 'item-equipped',
  item,
  slot,
});

export const itemUnequippedEvent = (item: string, slot: EquipmentSlot): GameEvent<'item-unequipped'> => ({
  type: 'item-unequipped',
  item,
  slot,
});

export const itemDroppedEvent = (item: string, quantity: number): GameEvent<'item-dropped'> => ({
  type: 'item-dropped',
  item,
  quantity,
});

export const attributeRaisedEvent = (
  attribute: Attribute,
  cost: number,
  value: number,
): GameEvent<'attribute-raised'> => ({ type: 'attribute-raised', attribute, cost, value });

export const skillRaisedEvent = (cost: number, rank: number, skill: Skill): GameEvent<'skill-raised'> => ({
  type: 'skill-raised',
  cost,
  rank,
  skill,
});

export const companionGrewEvent = (
  companion: string,
  gains: readonly GrowthGain[],
  joinedParty: boolean,
): GameEvent<'companion-grew'> => ({
  type: 'companion-grew',
  companion,
  gains,
  joinedParty,
});

export const journalAddedEvent = (text: string): GameEvent<'journal-added'> => ({ type: 'journal-added', text });

export const effectScheduledEvent = (afterScenes: number): GameEvent<'effect-scheduled'> => ({
  type: 'effect-scheduled',
  afterScenes,
});

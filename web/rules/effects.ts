import type { Story, StoryEffect, StoryEffectArguments } from '../story';
import { characterMaxima } from './derivedStats';
import { unequipCopies } from './equipment';
import {
  companionDiedEvent,
  companionDismissedEvent,
  companionHealedEvent,
  companionRecruitedEvent,
  conditionAppliedEvent,
  conditionRemovedEvent,
  effectScheduledEvent,
  experienceGainedEvent,
  focusChangedEvent,
  type GameEvent,
  healthChangedEvent,
  itemLostEvent,
  journalAddedEvent,
  loyaltyChangedEvent,
  relationshipChangedEvent,
  reputationChangedEvent,
} from './events';
import type { CompanionState, GameState } from './gameState';
import { type IdMap, ownEntry, withEntry, withoutEntry } from './idMap';
import { giveItems, isUnitCount, removeStack } from './inventory';
import { hasJoinedParty, partySize } from './party';
import { stateChange, type StateChange, thenChange } from './ruleResult';
import { coreRules } from './rulesConstants';
import { findById } from './storyRecords';

/** Returns the change when it knows the effect's key, otherwise nothing so the next handler is asked. */
type EffectHandler = (story: Story, state: GameState, effect: StoryEffect) => StateChange | undefined;

interface ClampedAddition {
  readonly applied: number;
  readonly value: number;
}

export const clamp = (value: number, minimum: number, maximum: number): number =>
  Math.min(maximum, Math.max(minimum, value));

/** Events report the change that was applied after clamping, never the amount asked for. */
const clampedAddition = (current: number, amount: number, minimum: number, maximum: number): ClampedAddition => {
  const value = clamp(current + amount, minimum, maximum);
  return { applied: value - current, value };
};

const standingAddition = (current: number, amount: number): ClampedAddition =>
  clampedAddition(current, amount, coreRules.standingMinimum, coreRules.standingMaximum);

/** Only changes that happened are reported. */
const eventsIf = (changed: boolean, event: GameEvent): readonly GameEvent[] => (changed ? [event] : []);

const scheduleEffect: EffectHandler = (_story, state, effect) => {
  if (!('schedule' in effect)) return undefined;
  const { afterScenes, effects } = effect.schedule;
  return stateChange({ ...state, scheduled: [...state.scheduled, { effects, remainingScenes: afterScenes }] }, [
    effectScheduledEvent(afterScenes),
  ]);
};

/** Flags, journal and counters change silently, except a journal entry that is new. */
const recordEffect: EffectHandler = (_story, state, effect) => {
  if ('setFlag' in effect) return stateChange({ ...state, flags: withEntry(state.flags, effect.setFlag, true) });
  if ('clearFlag' in effect) return stateChange({ ...state, flags: withoutEntry(state.flags, effect.clearFlag) });
  if ('addJournal' in effect) return addJournal(state, effect.addJournal);
  if ('addCounter' in effect) {
    const { amount, name } = effect.addCounter;
    const counters = withEntry(state.counters, name, (ownEntry(state.counters, name) ?? 0) + amount);
    return stateChange({ ...state, counters });
  }
  if ('setCounter' in effect) {
    const { name, value } = effect.setCounter;
    return stateChange({ ...state, counters: withEntry(state.counters, name, value) });
  }
  return undefined;
};

/** The journal never holds the same text twice, whichever chapter wrote it first. */
const addJournal = (state: GameState, text: string): StateChange => {
  if (state.journal.some((entry) => entry.text === text)) return stateChange(state);
  return stateChange({ ...state, journal: [...state.journal, { chapter: state.chapter, text }] }, [
    journalAddedEvent(text),
  ]);
};

const itemEffect: EffectHandler = (story, state, effect) => {
  if ('giveItem' in effect) {
    return giveItems(story, state, { item: effect.giveItem.item, quantity: effect.giveItem.quantity ?? 1 });
  }
  if ('removeItem' in effect) return removeItem(state, effect.removeItem.item, effect.removeItem.quantity ?? 1);
  return undefined;
};

/** Takes from the pack first, then from what is worn; the one event counts both. */
const removeItem = (state: GameState, item: string, quantity: number): StateChange => {
  if (!isUnitCount(quantity)) return stateChange(state);
  const carried = removeStack(state.inventory, { item, quantity });
  const worn = unequipCopies(state.equipment, item, quantity - carried.removed);
  const lost = carried.removed + worn.removed;
  return stateChange(
    { ...state, equipment: worn.equipment, inventory: carried.entries },
    eventsIf(lost > 0, itemLostEvent(item, lost)),
  );
};

/** An id the story does not list gets its entry too, even when the change is 0. */
const addStanding = (standings: IdMap<number>, id: string, amount: number) => {
  const { applied, value } = standingAddition(ownEntry(standings, id) ?? 0, amount);
  return { applied, standings: withEntry(standings, id, value), value };
};

const standingEffect: EffectHandler = (_story, state, effect) => {
  if ('addReputation' in effect) {
    const { amount, faction } = effect.addReputation;
    const { applied, standings, value } = addStanding(state.reputation, faction, amount);
    const events = eventsIf(applied !== 0, reputationChangedEvent(applied, faction, value));
    return stateChange({ ...state, reputation: standings }, events);
  }
  if ('adjustRelationship' in effect) {
    const { amount, npc } = effect.adjustRelationship;
    const { applied, standings, value } = addStanding(state.relationships, npc, amount);
    const events = eventsIf(applied !== 0, relationshipChangedEvent(applied, npc, value));
    return stateChange({ ...state, relationships: standings }, events);
  }
  if ('adjustLoyalty' in effect) return adjustLoyalty(state, effect.adjustLoyalty);
  return undefined;
};

const withCompanion = (state: GameState, id: string, companion: CompanionState): GameState => ({
  ...state,
  companions: withEntry(state.companions, id, companion),
});

/**
 * A dead companion's loyalty still moves, and so does a stranger's, though the event says the player has not had
 * the companion in the party; a companion the story does not have gets no entry.
 */
const adjustLoyalty = (
  state: GameState,
  { amount, companion: id }: StoryEffectArguments['adjustLoyalty'],
): StateChange => {
  const companion = ownEntry(state.companions, id);
  if (companion === undefined) return stateChange(state);
  const { applied, value } = standingAddition(companion.loyalty, amount);
  return stateChange(
    withCompanion(state, id, { ...companion, loyalty: value }),
    eventsIf(applied !== 0, loyaltyChangedEvent(applied, id, hasJoinedParty(companion), value)),
  );
};

/** Death is final: no effect changes a dead companion's status or health again. */
const companionEffect: EffectHandler = (_story, state, effect) => {
  if ('recruit' in effect) return recruit(state, effect.recruit);
  if ('dismiss' in effect) {
    const companion = ownEntry(state.companions, effect.dismiss);
    if (companion?.status !== 'inParty' && companion?.status !== 'away') return stateChange(state);
    const left = companion.status === 'inParty' ? { leftParty: true as const } : {};
    return stateChange(withCompanion(state, effect.dismiss, { ...companion, status: 'departed', ...left }), [
      companionDismissedEvent(effect.dismiss),
    ]);
  }
  if ('killCompanion' in effect) {
    const companion = ownEntry(state.companions, effect.killCompanion);
    if (companion === undefined || companion.status === 'dead') return stateChange(state);
    return stateChange(withCompanion(state, effect.killCompanion, { ...companion, status: 'dead' }), [
      companionDiedEvent(effect.killCompanion),
    ]);
  }
  if ('healCompanion' in effect) return healCompanion(state, effect.healCompanion);
  return undefined;
};

/** With the party full the recruit waits `away`, and that is still reported as a recruitment. */
const recruit = (state: GameState, id: string): StateChange => {
  const companion = ownEntry(state.companions, id);
  if (companion === undefined || companion.status === 'dead' || companion.status === 'inParty') {
    return stateChange(state);
  }
  const inParty = partySize(state.companions) < coreRules.partyMaximum;
  return stateChange(withCompanion(state, id, { ...companion, status: inParty ? 'inParty' : 'away' }), [
    companionRecruitedEvent(id, inParty),
  ]);
};

/** Without an amount the companion is healed fully; healing never lowers health. */
const healCompanion = (
  state: GameState,
  { amount, companion: id }: StoryEffectArguments['healCompanion'],
): StateChange => {
  const companion = ownEntry(state.companions, id);
  if (companion === undefined || companion.status === 'dead') return stateChange(state);
  const health = amount === undefined ? companion.maxHealth : Math.min(companion.maxHealth, companion.health + amount);
  if (health <= companion.health) return stateChange(state);
  return stateChange(withCompanion(state, id, { ...companion, health }), [
    companionHealedEvent(health - companion.health, id, health),
  ]);
};

const playerEffect: EffectHandler = (story, state, effect) => {
  if ('modifyHealth' in effect) {
    const maximum = characterMaxima(state.character).health;
    const { applied, value } = clampedAddition(state.health, effect.modifyHealth, 0, maximum);
    return stateChange({ ...state, health: value }, eventsIf(applied !== 0, healthChangedEvent(applied, value)));
  }
  if ('modifyFocus' in effect) {
    const maximum = characterMaxima(state.character).focus;
    const { applied, value } = clampedAddition(state.focus, effect.modifyFocus, 0, maximum);
    return stateChange({ ...state, focus: value }, eventsIf(applied !== 0, focusChangedEvent(applied, value)));
  }
  if ('grantXp' in effect) {
    return stateChange({ ...state, experience: state.experience + effect.grantXp }, [
      experienceGainedEvent(effect.grantXp),
    ]);
  }
  if ('applyCondition' in effect) return applyCondition(story, state, effect.applyCondition);
  if ('removeCondition' in effect) {
    const conditions = state.conditions.filter((condition) => condition.id !== effect.removeCondition);
    return stateChange(
      { ...state, conditions },
      eventsIf(conditions.length < state.conditions.length, conditionRemovedEvent(effect.removeCondition)),
    );
  }
  return undefined;
};

/** Re-applying renews the duration and moves the condition last, silently. */
const applyCondition = (story: Story, state: GameState, id: string): StateChange => {
  const others = state.conditions.filter((condition) => condition.id !== id);
  const remainingRounds = findById(story.statusConditions, id)?.durationRounds ?? null;
  return stateChange(
    { ...state, conditions: [...others, { id, remainingRounds }] },
    eventsIf(others.length === state.conditions.length, conditionAppliedEvent(id)),
  );
};

/** Tried in this order; the first that knows the effect's key applies it. */
const effectHandlers: readonly EffectHandler[] = [
  scheduleEffect,
  recordEffect,
  itemEffect,
  standingEffect,
  companionEffect,
  playerEffect,
];

/** An effect no handler knows changes nothing. Effects are never refused. */
export const applyEffect = (story: Story, state: GameState, effect: StoryEffect): StateChange => {
  for (const handler of effectHandlers) {
    const change = handler(story, state, effect);
    if (change !== undefined) return change;
  }
  return stateChange(state);
};

/** Each effect sees the state the one before it left. */
export const applyEffects = (story: Story, state: GameState, effects: readonly StoryEffect[]): StateChange =>
  effects.reduce(
    (change, effect) => thenChange(change, (current) => applyEffect(story, current, effect)),
    stateChange(state),
  );

/**
 * Runs at every scene entry, before the scene's own effects. Entries that fall due are taken out
 * before their effects run, so whatever they schedule starts counting at the next entry.
 */
export const tickScheduledEffects = (story: Story, state: GameState): StateChange => {
  const due = state.scheduled.filter((entry) => entry.remainingScenes <= 1);
  const waiting = state.scheduled
    .filter((entry) => entry.remainingScenes > 1)
    .map((entry) => ({ ...entry, remainingScenes: entry.remainingScenes - 1 }));
  return due.reduce(
    (change, entry) => thenChange(change, (current) => applyEffects(story, current, entry.effects)),
    stateChange({ ...state, scheduled: waiting }),
  );
};

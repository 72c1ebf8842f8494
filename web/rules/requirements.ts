import type { Bounds, CompanionTest, Requirement } from '../story';
import { equipmentSlots, wornItem } from './equipment';
import type { CompanionStatus, GameState } from './gameState';
import { ownEntry } from './idMap';

/** Carried units plus the slots that wear the item; what waits in `pending` is not the player's yet. */
export const countItem = (state: GameState, itemId: string): number => {
  const carried = state.inventory.reduce((units, stack) => units + (stack.item === itemId ? stack.quantity : 0), 0);
  const worn = equipmentSlots.filter((slot) => wornItem(state.equipment, slot) === itemId).length;
  return carried + worn;
};

/** Every bound given must hold; bounds may be fractions. */
const withinBounds = (value: number, { atLeast, atMost, equals }: Bounds): boolean =>
  (atLeast === undefined || value >= atLeast) &&
  (atMost === undefined || value <= atMost) &&
  (equals === undefined || value === equals);

const companionTests: { readonly [test in CompanionTest]: (status: CompanionStatus) => boolean } = {
  alive: (status) => status !== 'dead',
  dead: (status) => status === 'dead',
  departed: (status) => status === 'departed',
  inParty: (status) => status === 'inParty',
  recruited: (status) => status !== 'unmet',
};

type Leaf = Exclude<Requirement, { all: Requirement[] } | { any: Requirement[] } | { not: Requirement }>;

/** A leaf is tested by the first of its keys in this order; a record with none of them does not hold. */
const meetsLeaf = (state: GameState, leaf: Leaf): boolean => {
  const { character } = state;
  if ('counter' in leaf) return withinBounds(ownEntry(state.counters, leaf.counter) ?? 0, leaf);
  if ('reputation' in leaf) return withinBounds(ownEntry(state.reputation, leaf.reputation) ?? 0, leaf);
  if ('relationship' in leaf) return withinBounds(ownEntry(state.relationships, leaf.relationship) ?? 0, leaf);
  if ('skill' in leaf) return character.skills[leaf.skill] >= leaf.atLeast;
  if ('attribute' in leaf) return character.attributes[leaf.attribute] >= leaf.atLeast;
  if ('origin' in leaf) return character.originId === leaf.origin;
  if ('background' in leaf) return character.backgroundId === leaf.background;
  if ('flag' in leaf) return ownEntry(state.flags, leaf.flag) === true;
  if ('item' in leaf) return countItem(state, leaf.item) >= (leaf.atLeast ?? 1);
  if ('chapterAtLeast' in leaf) return state.chapter >= leaf.chapterAtLeast;
  if ('companion' in leaf) {
    const companion = ownEntry(state.companions, leaf.companion);
    if (companion === undefined) return false;
    return (
      (leaf.is === undefined || companionTests[leaf.is](companion.status)) &&
      (leaf.loyaltyAtLeast === undefined || companion.loyalty >= leaf.loyaltyAtLeast)
    );
  }
  return false;
};

/** Reads the state only: testing a requirement never draws or changes anything. */
export const meetsRequirement = (state: GameState, requirement: Requirement): boolean => {
  if ('all' in requirement) return requirement.all.every((member) => meetsRequirement(state, member));
  if ('any' in requirement) return requirement.any.some((member) => meetsRequirement(state, member));
  if ('not' in requirement) return !meetsRequirement(state, requirement.not);
  return meetsLeaf(state, requirement);
};

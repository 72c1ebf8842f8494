import type { ItemStack, Story } from '../story';
import { deriveStats } from './derivedStats';
import { itemGainedEvent, itemPendingEvent } from './events';
import type { GameState } from './gameState';
import { stateChange, type StateChange } from './ruleResult';
import { findById } from './storyRecords';

export interface RemovedStack {
  readonly entries: readonly ItemStack[];
  readonly removed: number;
}

/**
 * Only a whole number of at least one unit can move between lists; anything else would create or
 * duplicate items, so it moves nothing.
 */
export const isUnitCount = (quantity: number): boolean => Number.isInteger(quantity) && quantity >= 1;

/** Room one unit takes in the pack; an item the story does not know takes one slot. */
export const itemSize = (story: Story, itemId: string): number => findById(story.items, itemId)?.slots ?? 1;

export const slotsUsed = (story: Story, stacks: readonly ItemStack[]): number =>
  stacks.reduce((used, stack) => used + itemSize(story, stack.item) * stack.quantity, 0);

export const freeSlots = (story: Story, state: GameState): number =>
  Math.max(0, deriveStats(state.character.attributes).carryLimit - slotsUsed(story, state.inventory));

/** How many units of the stack the pack can take now; an item of size 0 always fits. */
export const fittingQuantity = (story: Story, state: GameState, stack: ItemStack): number => {
  if (!isUnitCount(stack.quantity)) return 0;
  const size = itemSize(story, stack.item);
  return size === 0 ? stack.quantity : Math.min(stack.quantity, Math.floor(freeSlots(story, state) / size));
};

/** Adds to the item's entry where it stands, or appends a new entry. */
export const addStack = (stacks: readonly ItemStack[], stack: ItemStack): readonly ItemStack[] => {
  if (!isUnitCount(stack.quantity)) return stacks;
  if (!stacks.some((entry) => entry.item === stack.item)) {
    return [...stacks, { item: stack.item, quantity: stack.quantity }];
  }
  return stacks.map((entry) =>
    entry.item === stack.item ? { item: entry.item, quantity: entry.quantity + stack.quantity } : entry,
  );
};

/** Takes up to the requested units; the entry keeps the rest in place or goes when none is left. */
export const removeStack = (stacks: readonly ItemStack[], stack: ItemStack): RemovedStack => {
  const entry = stacks.find((candidate) => candidate.item === stack.item);
  const removed = entry === undefined || !isUnitCount(stack.quantity) ? 0 : Math.min(entry.quantity, stack.quantity);
  if (removed === 0) return { entries: stacks, removed };
  const entries = stacks.flatMap((candidate) => {
    if (candidate !== entry) return [candidate];
    const rest = candidate.quantity - removed;
    return rest > 0 ? [{ item: candidate.item, quantity: rest }] : [];
  });
  return { entries, removed };
};

/** What fits goes into the pack, the rest waits in `pending` until the player claims or gives it up. */
export const giveItems = (story: Story, state: GameState, stack: ItemStack): StateChange => {
  const fitted = fittingQuantity(story, state, stack);
  const rest = isUnitCount(stack.quantity) ? stack.quantity - fitted : 0;
  return stateChange(
    {
      ...state,
      inventory: addStack(state.inventory, { item: stack.item, quantity: fitted }),
      pending: addStack(state.pending, { item: stack.item, quantity: rest }),
    },
    [
      ...(fitted > 0 ? [itemGainedEvent(stack.item, fitted)] : []),
      ...(rest > 0 ? [itemPendingEvent(stack.item, rest)] : []),
    ],
  );
};

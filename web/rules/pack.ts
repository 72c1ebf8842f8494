import type { ItemStack, Story } from '../story';
import { applyEffects } from './effects';
import {
  clearEquipmentSlot,
  type EquipmentSlot,
  freeEquipmentSlot,
  itemSlotTargets,
  setEquipmentSlot,
  wornItem,
} from './equipment';
import { itemDroppedEvent, itemEquippedEvent, itemUnequippedEvent } from './events';
import type { GameState } from './gameState';
import { addStack, fittingQuantity, giveItems, removeStack } from './inventory';
import {
  cannotDropKeyItemRefusal,
  noRoomForSwapRefusal,
  notCarriedRefusal,
  notEquippableRefusal,
  notPendingRefusal,
  notUsableRefusal,
  packFullRefusal,
  slotEmptyRefusal,
  unknownItemRefusal,
  wrongSlotRefusal,
} from './refusals';
import { type RuleResult, ruleSuccess, stateChange, thenChange } from './ruleResult';
import { findById } from './storyRecords';

/** The pack screen asks for no slot; without one the item goes to its first free place. */
export interface EquipRequest {
  readonly item: string;
  readonly slot?: EquipmentSlot;
}

const oneUnit = (item: string): ItemStack => ({ item, quantity: 1 });

/** Wears one carried unit; whatever the slot held goes back into the pack, which must have room for it. */
export const equipItem = (story: Story, state: GameState, request: EquipRequest): RuleResult => {
  const item = findById(story.items, request.item);
  if (item === undefined) return unknownItemRefusal(request.item);
  if (item.slot === undefined) return notEquippableRefusal(item.name);
  const carried = removeStack(state.inventory, oneUnit(item.id));
  if (carried.removed === 0) return notCarriedRefusal(item.name);
  const targets = itemSlotTargets[item.slot];
  const slot =
    request.slot === undefined
      ? (freeEquipmentSlot(state.equipment, item.slot) ?? targets[0])
      : targets.find((target) => target === request.slot);
  if (slot === undefined) return wrongSlotRefusal(item.name);
  const previous = wornItem(state.equipment, slot);
  const reduced = { ...state, inventory: carried.entries };
  if (previous === undefined) {
    return ruleSuccess({ ...reduced, equipment: setEquipmentSlot(state.equipment, slot, item.id) }, [
      itemEquippedEvent(item.id, slot),
    ]);
  }
  // The unit being put on has already left the pack, so its room counts for the swap.
  if (fittingQuantity(story, reduced, oneUnit(previous)) < 1) return noRoomForSwapRefusal();
  return ruleSuccess(
    {
      ...reduced,
      equipment: setEquipmentSlot(state.equipment, slot, item.id),
      inventory: addStack(carried.entries, oneUnit(previous)),
    },
    [itemUnequippedEvent(previous, slot), itemEquippedEvent(item.id, slot)],
  );
};

export const unequipSlot = (story: Story, state: GameState, slot: EquipmentSlot): RuleResult => {
  const item = wornItem(state.equipment, slot);
  if (item === undefined) return slotEmptyRefusal(slot);
  if (fittingQuantity(story, state, oneUnit(item)) === 0) return packFullRefusal();
  const equipment = clearEquipmentSlot(state.equipment, slot);
  return ruleSuccess({ ...state, equipment, inventory: addStack(state.inventory, oneUnit(item)) }, [
    itemUnequippedEvent(item, slot),
  ]);
};

/** Dropped units are gone; worn units are never dropped, and key items are kept even when not carried. */
export const dropItem = (story: Story, state: GameState, stack: ItemStack): RuleResult => {
  const item = findById(story.items, stack.item);
  if (item?.kind === 'key') return cannotDropKeyItemRefusal(item.name);
  const carried = removeStack(state.inventory, stack);
  if (carried.removed === 0) return notCarriedRefusal(stack.item);
  return ruleSuccess({ ...state, inventory: carried.entries }, [itemDroppedEvent(stack.item, carried.removed)]);
};

/** Using spends one carried unit, then applies the item's effects in order. */
export const useItem = (story: Story, state: GameState, itemId: string): RuleResult => {
  if (!state.inventory.some((entry) => entry.item === itemId && entry.quantity > 0)) return notCarriedRefusal(itemId);
  const consumable = findById(story.items, itemId)?.consumable;
  if (consumable === undefined) return notUsableRefusal(itemId);
  const { events, state: used } = applyEffects(story, state, [{ removeItem: { item: itemId } }, ...consumable.effects]);
  return ruleSuccess(used, events);
};

/** Picks up what now fits, in waiting order; what still does not fit waits again without a word. */
export const claimPending = (story: Story, state: GameState): RuleResult => {
  const claimed = state.pending.reduce(
    (change, stack) => thenChange(change, (current) => giveItems(story, current, stack)),
    stateChange({ ...state, pending: [] }),
  );
  return ruleSuccess(claimed.state, claimed.events.filter((event) => event.type === 'item-gained'));
};

export const declinePending = (state: GameState, itemId: string): RuleResult => {
  const waiting = state.pending.find((entry) => entry.item === itemId);
  if (waiting === undefined) return notPendingRefusal(itemId);
  return ruleSuccess({ ...state, pending: state.pending.filter((entry) => entry !== waiting) }, [
    itemDroppedEvent(itemId, waiting.quantity),
  ]);
};

import type { Item, ItemSlot, Story } from '../story';
import { findById } from './storyRecords';

/** The ten places an item can be worn, in the order every rule walks the worn items. */
export const equipmentSlots = [
  'mainHand',
  'offHand',
  'head',
  'body',
  'hands',
  'legs',
  'feet',
  'neck',
  'ringOne',
  'ringTwo',
] as const;

export type EquipmentSlot = (typeof equipmentSlots)[number];

/** What is worn: a slot has a key only while it holds an item; one item may be worn in two slots. */
export type Equipment = { readonly [slot in EquipmentSlot]?: string };

/** Where an item of each slot kind may go; a ring has two places. */
export const itemSlotTargets: { readonly [slot in ItemSlot]: readonly EquipmentSlot[] } = {
  mainHand: ['mainHand'],
  offHand: ['offHand'],
  head: ['head'],
  body: ['body'],
  hands: ['hands'],
  legs: ['legs'],
  feet: ['feet'],
  neck: ['neck'],
  ring: ['ringOne', 'ringTwo'],
};

export interface WornItem {
  readonly item: Item;
  readonly slot: EquipmentSlot;
}

export interface ArmourTotals {
  readonly damageReduction: number;
  readonly defence: number;
}

/** Read as an own key, so a slot name that came from outside cannot reach the object prototype. */
export const wornItem = (equipment: Equipment, slot: EquipmentSlot): string | undefined =>
  Object.hasOwn(equipment, slot) ? equipment[slot] : undefined;

export const freeEquipmentSlot = (equipment: Equipment, itemSlot: ItemSlot): EquipmentSlot | undefined =>
  itemSlotTargets[itemSlot].find((slot) => wornItem(equipment, slot) === undefined);

export const setEquipmentSlot = (equipment: Equipment, slot: EquipmentSlot, itemId: string): Equipment => ({
  ...equipment,
  [slot]: itemId,
});

export const clearEquipmentSlot = (equipment: Equipment, slot: EquipmentSlot): Equipment =>
  Object.fromEntries(Object.entries(equipment).filter(([key]) => key !== slot));

/** Takes off up to `count` worn copies of the item, walking the slots in their order. */
export const unequipCopies = (
  equipment: Equipment,
  itemId: string,
  count: number,
): { readonly equipment: Equipment; readonly removed: number } =>
  equipmentSlots.reduce(
    (taken, slot) =>
      taken.removed < count && wornItem(taken.equipment, slot) === itemId
        ? { equipment: clearEquipmentSlot(taken.equipment, slot), removed: taken.removed + 1 }
        : taken,
    { equipment, removed: 0 },
  );

const wornRecord = (story: Story, equipment: Equipment, slot: EquipmentSlot): Item | undefined => {
  const itemId = wornItem(equipment, slot);
  return itemId === undefined ? undefined : findById(story.items, itemId);
};

/**
 * The worn items the story knows, in slot order; an item worn in two slots is listed twice. Fights ask
 * for them at every blow, and engines run a map and a filter several times faster than a flatMap.
 */
export const equippedItems = (story: Story, equipment: Equipment): readonly WornItem[] =>
  equipmentSlots
    .map((slot) => ({ item: wornRecord(story, equipment, slot), slot }))
    .filter((worn): worn is WornItem => worn.item !== undefined);

export const armourTotals = (story: Story, equipment: Equipment): ArmourTotals =>
  equippedItems(story, equipment).reduce(
    (totals, { item }) => ({
      damageReduction: totals.damageReduction + (item.armour?.damageReduction ?? 0),
      defence: totals.defence + (item.armour?.defence ?? 0),
    }),
    { damageReduction: 0, defence: 0 },
  );

import { z } from 'zod';
import { storyEffectSchema } from './effects';
import { snakeCaseId } from './ids';
import { skillName } from './vocabulary';
import { diceNotation, nonEmptyText, wholeNumber } from './values';

export const itemKindWords = ['weapon', 'armour', 'accessory', 'consumable', 'key', 'misc'] as const;
export const itemSlotWords = ['mainHand', 'offHand', 'head', 'body', 'hands', 'legs', 'feet', 'neck', 'ring'] as const;
export const weaponSkillWords = ['melee', 'marksmanship', 'mysticism'] as const;

export const itemKindSchema = z.enum(itemKindWords);
export const itemSlotSchema = z.enum(itemSlotWords);
export const weaponSkillSchema = z.enum(weaponSkillWords);

export type ItemKind = z.infer<typeof itemKindSchema>;
export type ItemSlot = z.infer<typeof itemSlotSchema>;
export type WeaponSkill = z.infer<typeof weaponSkillSchema>;

/** Where each kind may be worn; an empty list means the kind is never equipped. */
export const slotsAllowedByKind: Readonly<Record<ItemKind, readonly ItemSlot[]>> = {
  weapon: ['mainHand', 'offHand'],
  armour: ['offHand', 'head', 'body', 'hands', 'legs', 'feet'],
  accessory: ['neck', 'ring'],
  consumable: [],
  key: [],
  misc: [],
};

export const armourBlockSchema = z.strictObject({
  damageReduction: wholeNumber().min(0),
  defence: wholeNumber().min(0),
});

export const consumableBlockSchema = z.strictObject({
  effects: z.array(storyEffectSchema).min(1),
});

export const itemModifierSchema = z.strictObject({
  bonus: wholeNumber(),
  skill: skillName,
});

export const weaponBlockSchema = z.strictObject({
  damage: diceNotation,
  skill: weaponSkillSchema,
});

export type ArmourBlock = z.infer<typeof armourBlockSchema>;
export type ConsumableBlock = z.infer<typeof consumableBlockSchema>;
export type ItemModifier = z.infer<typeof itemModifierSchema>;
export type WeaponBlock = z.infer<typeof weaponBlockSchema>;

const itemFields = z.strictObject({
  armour: armourBlockSchema.optional(),
  consumable: consumableBlockSchema.optional(),
  description: nonEmptyText,
  id: snakeCaseId,
  kind: itemKindSchema,
  modifiers: z.array(itemModifierSchema).default([]),
  name: nonEmptyText,
  slot: itemSlotSchema.optional(),
  slots: wholeNumber().min(0).default(1),
  weapon: weaponBlockSchema.optional(),
});

type ItemFields = z.infer<typeof itemFields>;

/** The block each kind must carry, with the message for its absence. */
const requiredBlocks = [
  { kind: 'weapon', block: 'weapon', message: 'a weapon needs a weapon block' },
  { kind: 'armour', block: 'armour', message: 'armour needs an armour block' },
  { kind: 'consumable', block: 'consumable', message: 'a consumable needs a consumable block' },
] as const;

const slotProblem = ({ kind, slot }: ItemFields): string | undefined => {
  const allowed = slotsAllowedByKind[kind];
  if (allowed.length === 0) {
    return slot === undefined ? undefined : `a ${kind} cannot be equipped, so it needs no slot`;
  }
  if (slot === undefined) return `a ${kind} needs a slot to be equipped in`;
  return allowed.includes(slot) ? undefined : `a ${kind} cannot go in the ${slot} slot`;
};

/** Anything the player can carry, wear or use. */
export const itemSchema = itemFields.superRefine((item, context) => {
  for (const { kind, block, message } of requiredBlocks) {
    if (item.kind === kind && item[block] === undefined) {
      context.addIssue({ code: 'custom', message, path: [block] });
    }
  }
  const message = slotProblem(item);
  if (message !== undefined) context.addIssue({ code: 'custom', message, path: ['slot'] });
});

export type Item = z.infer<typeof itemSchema>;

/** Units of one item in a starting kit or a companion's gear. */
export const itemStackSchema = z.strictObject({
  item: snakeCaseId,
  quantity: wholeNumber().min(1).default(1),
});

export type ItemStack = z.infer<typeof itemStackSchema>;

export const itemsFileSchema = z.strictObject({
  items: z.array(itemSchema).min(1),
});

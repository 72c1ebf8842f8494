import { z } from 'zod';
import { abilitySchema } from './ability';
import { behaviourFields, requireScriptWhenScripted } from './behaviour';
import { snakeCaseId } from './ids';
import { itemStackSchema } from './item';
import { attributesSchema, skillsSchema } from './vocabulary';
import { boundedWholeNumber, nonEmptyText, yesNo } from './values';

/** Someone who can join the player. */
export const companionSchema = z
  .strictObject({
    abilities: z.array(abilitySchema).default([]),
    attributes: attributesSchema,
    biography: nonEmptyText,
    description: nonEmptyText,
    gear: z.array(itemStackSchema).default([]),
    id: snakeCaseId,
    name: nonEmptyText,
    skills: skillsSchema.default({}),
    startingLoyalty: boundedWholeNumber(-100, 100).default(0),
    startsInParty: yesNo.default(false),
    values: z.array(nonEmptyText).default([]),
    ...behaviourFields,
  })
  .superRefine(requireScriptWhenScripted);

export type Companion = z.infer<typeof companionSchema>;

export const companionsFileSchema = z.strictObject({
  companions: z.array(companionSchema).min(1),
});

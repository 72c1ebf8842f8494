import { z } from 'zod';
import { snakeCaseId } from './ids';
import { abilityTargetSchema, skillName } from './vocabulary';
import { diceNotation, nonEmptyText, wholeNumber } from './values';

/** Something a background, companion or enemy can do in a fight; one without damage, healing or condition is valid. */
export const abilitySchema = z.strictObject({
  appliesCondition: snakeCaseId.optional(),
  damage: diceNotation.optional(),
  description: nonEmptyText,
  focusCost: wholeNumber().min(0).default(0),
  healing: diceNotation.optional(),
  id: snakeCaseId,
  name: nonEmptyText,
  skill: skillName.optional(),
  target: abilityTargetSchema,
});

export type Ability = z.infer<typeof abilitySchema>;

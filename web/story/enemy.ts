import { z } from 'zod';
import { abilitySchema } from './ability';
import { behaviourFields, requireScriptWhenScripted } from './behaviour';
import { storyEffectSchema } from './effects';
import { snakeCaseId } from './ids';
import { boundedWholeNumber, diceNotation, nonEmptyText, wholeNumber } from './values';

/** A story beat that fires once, the first time the enemy's health drops below the threshold. */
export const enemyPhaseSchema = z.strictObject({
  effects: z.array(storyEffectSchema).default([]),
  text: nonEmptyText,
  whenHealthBelowPercent: boundedWholeNumber(1, 99),
});

export type EnemyPhase = z.infer<typeof enemyPhaseSchema>;

/** Something the player fights. */
export const enemySchema = z
  .strictObject({
    abilities: z.array(abilitySchema).default([]),
    armour: wholeNumber().min(0).default(0),
    attackBonus: wholeNumber(),
    damage: diceNotation,
    defence: wholeNumber().min(0),
    description: nonEmptyText,
    health: wholeNumber().min(1),
    id: snakeCaseId,
    moraleBelowPercent: boundedWholeNumber(1, 99).optional(),
    name: nonEmptyText,
    phases: z.array(enemyPhaseSchema).default([]),
    ...behaviourFields,
  })
  .superRefine(requireScriptWhenScripted);

export type Enemy = z.infer<typeof enemySchema>;

export const enemiesFileSchema = z.strictObject({
  enemies: z.array(enemySchema).min(1),
});

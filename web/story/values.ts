import { z } from 'zod';

/** Any text a story shows or carries: at least one character, blanks included, nothing trimmed. */
export const nonEmptyText = z.string().min(1, 'must not be empty');

/** A whole number within the safe integer range; 1.0 counts as 1 because YAML reads it as 1. */
export const wholeNumber = () => z.int();

/** A whole number within an inclusive range. */
export const boundedWholeNumber = (minimum: number, maximum: number) => z.int().min(minimum).max(maximum);

/** A finite number, fractions allowed. */
export const finiteNumber = z.number();

export const yesNo = z.boolean();

/** Dice as written in a story, such as `1d8` or `2d6+3`. */
export const diceNotation = z
  .string()
  .regex(/^[1-9]\d?d[1-9]\d{0,2}(?:[+-]\d+)?$/, 'must be dice notation such as 1d8 or 2d6+3');

export type DiceNotation = z.infer<typeof diceNotation>;

import { type Attribute, attributeWords, type Skill, skillWords } from '../story';

/** The six attributes in the order every list, sheet and message walks them. */
export const attributeIds: readonly Attribute[] = attributeWords;

/** The thirteen skills in the order every list, sheet and message walks them. */
export const skillIds: readonly Skill[] = skillWords;

export const genderIds = ['male', 'female', 'nonBinary'] as const;

/** Chooses the pronouns and title forms the story's texts use for the player character. */
export type Gender = (typeof genderIds)[number];

/** A readable label for an id the story gives no name: old_mill_key becomes "Old mill key". */
export const humaniseId = (id: string): string => {
  const spaced = id.replaceAll('_', ' ');
  return spaced.charAt(0).toUpperCase() + spaced.slice(1);
};

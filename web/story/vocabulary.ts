import { z } from 'zod';
import { wordMap } from './storyMaps';
import { boundedWholeNumber } from './values';
import { abilityTargetWords, attributeWords, difficultyWords, skillWords } from './words';

export const attributeName = z.enum(attributeWords);
export const skillName = z.enum(skillWords);
export const difficultySchema = z.enum(difficultyWords);
export const abilityTargetSchema = z.enum(abilityTargetWords);

export type Attribute = z.infer<typeof attributeName>;
export type Skill = z.infer<typeof skillName>;
export type Difficulty = z.infer<typeof difficultySchema>;
export type AbilityTarget = z.infer<typeof abilityTargetSchema>;

const attributeScore = boundedWholeNumber(1, 10);

/** All six attributes, each 1 to 10; checked in alphabetical order of their keys. */
export const attributesSchema = z.strictObject({
  agility: attributeScore,
  endurance: attributeScore,
  insight: attributeScore,
  intellect: attributeScore,
  might: attributeScore,
  presence: attributeScore,
});

/** Any subset of the skills, each 0 to 10; an absent skill counts as 0 wherever a full set is needed. */
export const skillsSchema = wordMap(skillName, boundedWholeNumber(0, 10));

export type Attributes = z.infer<typeof attributesSchema>;
export type Skills = z.infer<typeof skillsSchema>;

import { z } from 'zod';
import { abilitySchema } from './ability';
import { kebabCaseId, snakeCaseId } from './ids';
import { itemStackSchema } from './item';
import { idMap, wordMap } from './storyMaps';
import {
  attributeName,
  attributesSchema,
  difficultySchema,
  skillName,
  skillsSchema,
} from './vocabulary';
import { boundedWholeNumber, diceNotation, nonEmptyText, wholeNumber } from './values';

export const statusConditionSchema = z.strictObject({
  checkPenalty: wholeNumber().min(0).default(0),
  damagePerRound: diceNotation.optional(),
  description: nonEmptyText,
  durationRounds: wholeNumber().min(1).optional(),
  id: snakeCaseId,
  name: nonEmptyText,
});

export const originSchema = z.strictObject({
  attributeBonus: wordMap(attributeName, boundedWholeNumber(1, 2)).default({}),
  description: nonEmptyText,
  id: snakeCaseId,
  name: nonEmptyText,
  skillBonus: skillsSchema.default({}),
});

export const backgroundSchema = z.strictObject({
  description: nonEmptyText,
  favouredSkills: z.array(skillName).length(2),
  id: snakeCaseId,
  name: nonEmptyText,
  recommendedBuild: z.strictObject({ attributes: attributesSchema, skills: skillsSchema }),
  signatureAbility: abilitySchema,
  startingItems: z.array(itemStackSchema).default([]),
});

export const factionSchema = z.strictObject({
  description: nonEmptyText,
  id: snakeCaseId,
  name: nonEmptyText,
  startingReputation: boundedWholeNumber(-100, 100).default(0),
});

export const npcSchema = z.strictObject({
  description: nonEmptyText,
  id: snakeCaseId,
  name: nonEmptyText,
});

export const lexiconEntrySchema = z.strictObject({
  abbreviation: nonEmptyText.optional(),
  name: nonEmptyText,
});

export const titleFormsSchema = z.strictObject({
  female: nonEmptyText,
  male: nonEmptyText,
  nonBinary: nonEmptyText,
});

export const lexiconSchema = z.strictObject({
  attributes: wordMap(attributeName, lexiconEntrySchema).default({}),
  skills: wordMap(skillName, lexiconEntrySchema).default({}),
  titles: idMap(snakeCaseId, titleFormsSchema).default({}),
});

/** The content of `story.yaml`: identity, presentation, vocabulary and the creation options. */
export const storySchema = z.strictObject({
  backgrounds: z.array(backgroundSchema).min(1),
  blurb: nonEmptyText,
  contentNotes: z.array(nonEmptyText).min(1),
  difficulty: difficultySchema,
  era: nonEmptyText,
  estimatedMinutes: wholeNumber().min(1),
  factions: z.array(factionSchema).default([]),
  id: kebabCaseId,
  lexicon: lexiconSchema.prefault({}),
  npcs: z.array(npcSchema).default([]),
  origins: z.array(originSchema).min(1),
  startScene: snakeCaseId,
  statusConditions: z.array(statusConditionSchema).default([]),
  tagline: nonEmptyText,
  title: nonEmptyText,
  version: wholeNumber().min(1),
  world: kebabCaseId,
});

export type StatusCondition = z.infer<typeof statusConditionSchema>;
export type Origin = z.infer<typeof originSchema>;
export type Background = z.infer<typeof backgroundSchema>;
export type RecommendedBuild = Background['recommendedBuild'];
export type Faction = z.infer<typeof factionSchema>;
export type Npc = z.infer<typeof npcSchema>;
export type LexiconEntry = z.infer<typeof lexiconEntrySchema>;
export type TitleForms = z.infer<typeof titleFormsSchema>;
export type Lexicon = z.infer<typeof lexiconSchema>;
export type StoryHeader = z.infer<typeof storySchema>;

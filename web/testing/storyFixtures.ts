// Small valid story records for tests; each test breaks one thing.
import type { z } from 'zod';
import { expandUnionIssue, formatIssuePath } from '../story/diagnostics';
import { validateStory, type StoryFiles } from '../story/validation';

type Fields = Record<string, unknown>;

export const abilityFixture = (fields: Fields = {}): Fields => ({
  description: 'Finds the flaw in any ledger.',
  id: 'audit',
  name: 'Audit',
  target: 'enemy',
  ...fields,
});

export const backgroundFixture = (fields: Fields = {}): Fields => ({
  description: 'Kept the harbour books.',
  favouredSkills: ['lore', 'persuasion'],
  id: 'clerk',
  name: 'Clerk',
  recommendedBuild: {
    attributes: { agility: 4, endurance: 5, insight: 6, intellect: 7, might: 3, presence: 5 },
    skills: { lore: 2, persuasion: 1 },
  },
  signatureAbility: abilityFixture(),
  ...fields,
});

export const headerFixture = (fields: Fields = {}): Fields => ({
  backgrounds: [backgroundFixture()],
  blurb: 'A charter comes due.',
  contentNotes: ['peril at sea'],
  difficulty: 'standard',
  era: 'The Third Tide',
  estimatedMinutes: 75,
  id: 'charter-in-arrears',
  origins: [{ description: 'Raised on the quays.', id: 'dockhand', name: 'Dockhand' }],
  startScene: 'start',
  tagline: 'Pay what you owe.',
  title: 'Charter in Arrears',
  version: 1,
  world: 'vael-reach',
  ...fields,
});

export const outcomeFixture = (next = 'start'): Fields => ({ next });

export const choiceSceneFixture = (id = 'start', fields: Fields = {}): Fields => ({
  choices: [{ next: 'start', text: 'Wait.' }],
  id,
  text: 'The quay is quiet.',
  type: 'scene',
  ...fields,
});

export const combatSceneFixture = (fields: Fields = {}): Fields => ({
  enemies: [{ enemy: 'bailiff' }],
  flee: outcomeFixture(),
  id: 'brawl',
  lose: outcomeFixture(),
  text: 'Fists fly.',
  type: 'combat',
  win: outcomeFixture(),
  ...fields,
});

export const chapterFixture = (scenes: unknown[] = [choiceSceneFixture()], fields: Fields = {}): Fields => ({
  id: 'arrears',
  number: 1,
  scenes,
  title: 'Arrears',
  ...fields,
});

export const itemFixture = (fields: Fields = {}): Fields => ({
  description: 'A short blade.',
  id: 'cutlass',
  kind: 'weapon',
  name: 'Cutlass',
  slot: 'mainHand',
  weapon: { damage: '1d6', skill: 'melee' },
  ...fields,
});

export const companionFixture = (fields: Fields = {}): Fields => ({
  attributes: { agility: 5, endurance: 5, insight: 5, intellect: 5, might: 5, presence: 5 },
  behaviour: 'support',
  biography: 'Born under the customs house.',
  description: 'A sharp-eyed purser.',
  id: 'tamsin_rook',
  name: 'Tamsin Rook',
  ...fields,
});

export const enemyFixture = (fields: Fields = {}): Fields => ({
  attackBonus: 2,
  behaviour: 'aggressive',
  damage: '1d6',
  defence: 11,
  description: 'Collects what is owed.',
  health: 12,
  id: 'bailiff',
  name: 'Bailiff',
  ...fields,
});

/** A valid story folder, already parsed, with any file replaced. */
export const storyFilesFixture = (files: Partial<StoryFiles> = {}): StoryFiles => ({
  chapters: [{ data: chapterFixture(), file: 'chapter-1.yaml' }],
  story: headerFixture(),
  ...files,
});

/** The diagnostics of a story folder as `[location, message]` pairs; empty when the story is valid. */
export const problemsOf = (files: StoryFiles): [string, string][] => {
  const result = validateStory(files);
  return result.ok ? [] : result.diagnostics.map(({ location, message }) => [location, message]);
};

/** The failures of one value against one schema as `[path, message]` pairs, unions explained by their closest form. */
export const failuresOf = (schema: z.ZodType, value: unknown): [string, string][] => {
  const result = schema.safeParse(value);
  if (result.success) return [];
  return result.error.issues.flatMap(expandUnionIssue).map(({ path, message }) => [formatIssuePath(path), message]);
};

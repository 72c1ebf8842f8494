// Small stories and characters for the rules' tests. Records go through the story schemas, so
// every fixture has its defaults filled in exactly as a loaded story would.
import type { Character, GameState } from '../rules/gameState';
import { createGameState } from '../rules/newGame';
import { humaniseId, skillIds } from '../rules/words';
import type { Attributes, Chapter, Companion, Faction, Item, Npc, StatusCondition, Story } from '../story';
import { chapterSchema } from '../story/chapter';
import { companionSchema } from '../story/companion';
import { factionSchema, npcSchema, statusConditionSchema } from '../story/header';
import { itemSchema } from '../story/item';

/** Freezes the value and everything it holds, so a rule that writes to its input throws. */
export const deepFreeze = <T>(value: T): T => {
  if (typeof value === 'object' && value !== null && !Object.isFrozen(value)) {
    Object.freeze(value);
    for (const inner of Object.values(value)) deepFreeze(inner);
  }
  return value;
};

export const testItem = (fields: { id: string; kind: string } & Record<string, unknown>): Item =>
  itemSchema.parse({ description: 'A thing.', name: humaniseId(fields.id), ...fields });

export const testCompanion = (fields: { id: string } & Record<string, unknown>): Companion =>
  companionSchema.parse({
    attributes: testAttributes(),
    behaviour: 'support',
    biography: 'A life.',
    description: 'Someone.',
    name: humaniseId(fields.id),
    ...fields,
  });

export const testCondition = (fields: { id: string } & Record<string, unknown>): StatusCondition =>
  statusConditionSchema.parse({ description: 'A state.', name: humaniseId(fields.id), ...fields });

export const testFaction = (fields: { id: string } & Record<string, unknown>): Faction =>
  factionSchema.parse({ description: 'A faction.', name: humaniseId(fields.id), ...fields });

export const testNpc = (id: string): Npc => npcSchema.parse({ description: 'A person.', id, name: humaniseId(id) });

/** A chapter of placeholder event scenes, for rules that only look at scene ids. */
export const testChapter = (number: number, sceneIds: readonly string[]): Chapter =>
  chapterSchema.parse({
    id: `chapter_${number}`,
    number,
    scenes: sceneIds.map((id) => ({ effects: [{ setFlag: 'seen' }], id, next: id, type: 'event' })),
    title: `Chapter ${number}`,
  });

export const testAttributes = (overrides: Partial<Attributes> = {}): Attributes => ({
  agility: 5,
  endurance: 4,
  insight: 3,
  intellect: 3,
  might: 4,
  presence: 3,
  ...overrides,
});

export const testCharacter = (overrides: Partial<Character> = {}): Character => ({
  abilities: [],
  attributes: testAttributes(),
  backgroundId: 'courier',
  experience: 0,
  gender: 'female',
  inventory: [],
  level: 1,
  name: 'Mara',
  originId: 'harbour',
  skills: Object.fromEntries(skillIds.map((skill) => [skill, 0])) as Character['skills'],
  ...overrides,
});

export const testStory = (overrides: Partial<Story> = {}): Story => ({
  backgrounds: [],
  blurb: 'A test.',
  contentNotes: ['None.'],
  difficulty: 'gentle',
  era: 'Now',
  estimatedMinutes: 5,
  factions: [],
  id: 'test-story',
  lexicon: { attributes: {}, skills: {}, titles: {} },
  npcs: [],
  origins: [],
  startScene: 'start',
  statusConditions: [],
  tagline: 'Testing.',
  title: 'Test',
  version: 1,
  world: 'test-world',
  chapters: [testChapter(1, ['start', 'next'])],
  companions: [],
  enemies: [],
  items: [],
  ...overrides,
});

/** A new game in the story; the fields given replace those of the new state. */
export const testState = (
  story: Story,
  overrides: Partial<GameState> = {},
  character = testCharacter(),
): GameState => ({ ...createGameState(story, character, 0), ...overrides });

const capitalised = (id: string): string => id.charAt(0).toUpperCase() + id.slice(1);

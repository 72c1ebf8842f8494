// Chapters for the scene engine's tests. Scenes are written as a story file would write them and go
// through the chapter schema, so their defaults are filled in as a loaded story's are.
import type { Chapter } from '../story';
import { chapterSchema } from '../story/chapter';

/** A chapter holding the scenes given; `fields` adds or replaces chapter keys such as `xpAward`. */
export const sceneChapter = (
  number: number,
  scenes: readonly Record<string, unknown>[],
  fields: Record<string, unknown> = {},
): Chapter => chapterSchema.parse({ id: `chapter_${number}`, number, scenes, title: `Chapter ${number}`, ...fields });

/** A choice scene whose choices lead to the scenes named, in order. */
export const choiceScene = (id: string, ...nexts: readonly string[]): Record<string, unknown> => ({
  choices: nexts.map((next) => ({ next, text: `Go to ${next}.` })),
  id,
  text: `At ${id}.`,
  type: 'scene',
});

/** An event scene that sets a flag named after itself and goes on to `next`. */
export const eventScene = (
  id: string,
  next: string,
  fields: Record<string, unknown> = {},
): Record<string, unknown> => ({
  effects: [{ setFlag: `seen_${id}` }],
  id,
  next,
  type: 'event',
  ...fields,
});

export const endingScene = (id: string, fields: Record<string, unknown> = {}): Record<string, unknown> => ({
  endingId: id,
  id,
  kind: 'good',
  text: 'It ends.',
  title: 'The end',
  type: 'ending',
  ...fields,
});

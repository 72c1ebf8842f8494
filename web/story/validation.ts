import type { z } from 'zod';
import { chapterSchema, type Chapter } from './chapter';
import { companionsFileSchema } from './companion';
import { makeDiagnostic, toDiagnostics, type StoryDiagnostic } from './diagnostics';
import { enemiesFileSchema } from './enemy';
import { storySchema, type StoryHeader } from './header';
import { itemsFileSchema } from './item';
import type { Story } from './story';

export interface ChapterFile {
  data: unknown;
  file: string;
}

/** The parsed files of one story folder; a roster or header left undefined means the folder has no such file. */
export interface StoryFiles {
  chapters: ChapterFile[];
  companions?: unknown;
  enemies?: unknown;
  items?: unknown;
  story?: unknown;
}

export type FileResult<Value> = { ok: true; value: Value } | { ok: false; diagnostics: StoryDiagnostic[] };

export interface RosterResults {
  companions?: FileResult<z.infer<typeof companionsFileSchema>>;
  enemies?: FileResult<z.infer<typeof enemiesFileSchema>>;
  items?: FileResult<z.infer<typeof itemsFileSchema>>;
}

export type ValidationResult = { ok: true; story: Story } | { ok: false; diagnostics: StoryDiagnostic[] };

/** Validates one parsed file; its failures are located under the file's base name. */
export const parseStoryFile = <Value>(schema: z.ZodType<Value>, file: string, data: unknown): FileResult<Value> => {
  const result = schema.safeParse(data);
  return result.success
    ? { ok: true, value: result.data }
    : { ok: false, diagnostics: toDiagnostics(file, result.error.issues) };
};

/** An absent roster file has no result: the story simply has none of those records. */
const parsePresentFile = <Value>(schema: z.ZodType<Value>, file: string, data: unknown) =>
  data === undefined ? undefined : parseStoryFile(schema, file, data);

export const parseRosterFiles = (files: StoryFiles): RosterResults => ({
  companions: parsePresentFile(companionsFileSchema, 'companions.yaml', files.companions),
  enemies: parsePresentFile(enemiesFileSchema, 'enemies.yaml', files.enemies),
  items: parsePresentFile(itemsFileSchema, 'items.yaml', files.items),
});

const noChapters = () => makeDiagnostic('no-chapters', 'story', 'a story needs at least one chapter-*.yaml file');

/** The diagnostics of the failed results in the order given, then the missing-chapters one when it applies. */
export const collectDiagnostics = (
  files: StoryFiles,
  results: readonly (FileResult<unknown> | undefined)[],
): StoryDiagnostic[] => [
  ...results.flatMap((result) => (result === undefined || result.ok ? [] : result.diagnostics)),
  ...(files.chapters.length === 0 ? [noChapters()] : []),
];

const valuesOf = <Value>(results: readonly FileResult<Value>[]): Value[] =>
  results.flatMap((result) => (result.ok ? [result.value] : []));

const listOf = <Key extends string, Entry>(
  result: FileResult<Record<Key, Entry[]>> | undefined,
  key: Key,
): Entry[] => (result?.ok ? result.value[key] : []);

export const assembleStory = (
  header: StoryHeader,
  chapters: readonly FileResult<Chapter>[],
  rosters: RosterResults,
): Story => ({
  ...header,
  chapters: valuesOf(chapters),
  companions: listOf(rosters.companions, 'companions'),
  enemies: listOf(rosters.enemies, 'enemies'),
  items: listOf(rosters.items, 'items'),
});

/** Checks every file of a story folder and either assembles the story or lists everything wrong with it. */
export const validateStory = (files: StoryFiles): ValidationResult => {
  const header = parseStoryFile(storySchema, 'story.yaml', files.story);
  const chapters = files.chapters.map(({ data, file }) => parseStoryFile(chapterSchema, file, data));
  const rosters = parseRosterFiles(files);
  const { companions, enemies, items } = rosters;
  const diagnostics = collectDiagnostics(files, [header, ...chapters, items, enemies, companions]);
  if (!header.ok || diagnostics.length > 0) {
    return { ok: false, diagnostics };
  }
  return { ok: true, story: assembleStory(header.value, chapters, rosters) };
};

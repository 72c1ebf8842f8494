import { parse } from 'yaml';
import type { Story } from './story';
import { validateStory, type StoryFiles, type ValidationResult } from './validation';

/** A table of story files: path to text. */
export type StorySources = Readonly<Record<string, string>>;

/** Any file whose name ends in `chapter-<letters, digits, _ or ->.yaml` holds one chapter. */
const chapterFilePattern = /chapter-[\w-]+\.yaml$/;

/** The files a folder may hold besides its chapters, in the order they are read. */
const namedFiles = ['companions.yaml', 'enemies.yaml', 'items.yaml', 'story.yaml'] as const;

const lastSlash = (path: string) => path.lastIndexOf('/');
const folderOf = (path: string) => path.slice(0, Math.max(lastSlash(path), 0));
const baseNameOf = (path: string) => path.slice(lastSlash(path) + 1);

/** Folders and chapter files sort by the user's locale, which for the carried paths is character-code order. */
const byPath = (left: string, right: string) => left.localeCompare(right);

/** The files of each story folder, folders in path order, each keeping the table's order. */
export const groupStoryFiles = <T>(files: Readonly<Record<string, T>>): Readonly<Record<string, T>>[] => {
  const folders = new Map<string, [string, T][]>();
  for (const entry of Object.entries(files)) {
    const folder = folderOf(entry[0]);
    const entries = folders.get(folder);
    if (entries === undefined) folders.set(folder, [entry]);
    else entries.push(entry);
  }
  return [...folders.keys()].sort(byPath).map((folder) => Object.fromEntries(folders.get(folder) ?? []));
};

/** The files a story folder uses, in reading order: chapters by path, then the named files; nothing else is read. */
export const usedStoryFiles = <T>(folder: Readonly<Record<string, T>>): [string, T][] => {
  const entries = Object.entries(folder);
  const chapters = entries
    .filter(([path]) => chapterFilePattern.test(path))
    .sort(([left], [right]) => byPath(left, right));
  const named = namedFiles.flatMap((name) => entries.filter(([path]) => baseNameOf(path) === name).slice(0, 1));
  return [...chapters, ...named];
};

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

/**
 * One YAML 1.2 document per file: a syntax error, a repeated key or a second document throws with the file's path
 * (for the carried files, at build time) rather than becoming a diagnostic.
 */
const parseYaml = (path: string, text: string): unknown => {
  try {
    return parse(text);
  } catch (error) {
    throw new Error(`${path}: ${messageOf(error)}`);
  }
};

/** Parses the files a story folder uses, chapters first, as validation takes them; anything else is never read. */
export const readStoryFiles = (folder: StorySources): StoryFiles => {
  const used = usedStoryFiles(folder).map(([path, text]) => [path, parseYaml(path, text)] as const);
  const named = (name: (typeof namedFiles)[number]) => used.find(([path]) => baseNameOf(path) === name)?.[1];
  return {
    chapters: used
      .filter(([path]) => chapterFilePattern.test(path))
      .map(([path, data]) => ({ data, file: baseNameOf(path) })),
    companions: named('companions.yaml'),
    enemies: named('enemies.yaml'),
    items: named('items.yaml'),
    story: named('story.yaml'),
  };
};

export const loadStoryFolder = (folder: StorySources): Story | undefined => {
  const result = validateStory(readStoryFiles(folder));
  return result.ok ? result.story : undefined;
};

/** What validating one story folder gave, with the folder's path. */
export interface FolderValidation {
  readonly folder: string;
  readonly result: ValidationResult;
}

/** Every story folder of the texts validated, in folder order. */
export const validateStoryFolders = (sources: StorySources): FolderValidation[] =>
  groupStoryFiles(sources).map((files) => ({
    folder: folderOf(Object.keys(files)[0] ?? ''),
    result: validateStory(readStoryFiles(files)),
  }));

/** The valid stories of a table of texts in folder order; a story with any diagnostic is left out without a word. */
export const loadStories = (sources: StorySources): Story[] =>
  validateStoryFolders(sources).flatMap(({ result }) => (result.ok ? [result.story] : []));

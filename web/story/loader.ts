import { parse } from 'yaml';
import { storySources } from './sources';
import type { Story } from './story';
import { validateStory, type StoryFiles } from './validation';

/** A table of story files: path to text. */
export type StorySources = Readonly<Record<string, string>>;

/** Any file whose name ends in `chapter-<letters, digits, _ or ->.yaml` holds one chapter. */
export const chapterFilePattern = /chapter-[\w-]+\.yaml$/;

const lastSlash = (path: string) => path.lastIndexOf('/');
const folderOf = (path: string) => path.slice(0, Math.max(lastSlash(path), 0));
const baseNameOf = (path: string) => path.slice(lastSlash(path) + 1);

/** Folders and chapter files sort by the user's locale, which for the carried paths is character-code order. */
const byPath = (left: string, right: string) => left.localeCompare(right);

/**
 * One YAML 1.2 document per file: a syntax error, a repeated key or a second document throws, and stops start-up,
 * rather than becoming a diagnostic.
 */
const parseYaml = (text: string): unknown => parse(text);

/** The files of each story folder, folders in path order, each keeping the table's order. */
export const groupStoryFiles = (sources: StorySources): StorySources[] => {
  const folders = new Map<string, [string, string][]>();
  for (const entry of Object.entries(sources)) {
    const folder = folderOf(entry[0]);
    const files = folders.get(folder);
    if (files === undefined) folders.set(folder, [entry]);
    else files.push(entry);
  }
  return [...folders.keys()].sort(byPath).map((folder) => Object.fromEntries(folders.get(folder) ?? []));
};

const parseNamed = (entries: readonly [string, string][], name: string): unknown => {
  const entry = entries.find(([path]) => baseNameOf(path) === name);
  return entry === undefined ? undefined : parseYaml(entry[1]);
};

/** Parses the files a story folder uses, chapters first; anything else in the folder is never read. */
export const readStoryFiles = (folder: StorySources): StoryFiles => {
  const entries = Object.entries(folder);
  const chapters = entries
    .filter(([path]) => chapterFilePattern.test(path))
    .sort(([left], [right]) => byPath(left, right))
    .map(([path, text]) => ({ data: parseYaml(text), file: baseNameOf(path) }));
  const companions = parseNamed(entries, 'companions.yaml');
  const enemies = parseNamed(entries, 'enemies.yaml');
  const items = parseNamed(entries, 'items.yaml');
  const story = parseNamed(entries, 'story.yaml');
  return { chapters, companions, enemies, items, story };
};

export const loadStoryFolder = (folder: StorySources): Story | undefined => {
  const result = validateStory(readStoryFiles(folder));
  return result.ok ? result.story : undefined;
};

/** The valid stories in folder order; a story with any diagnostic is left out without a word. */
export const loadStories = (sources: StorySources = storySources): Story[] =>
  groupStoryFiles(sources).flatMap((folder) => loadStoryFolder(folder) ?? []);

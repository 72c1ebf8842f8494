import { parse } from 'yaml';
import {
  groupStoryFiles,
  loadDocumentFolder,
  readStoryDocuments,
  usedStoryFiles,
  type StoryDocuments,
} from './documentLoader';
import { storySources } from './sources';
import type { Story } from './story';
import type { StoryFiles } from './validation';

// The text path groups its folders as the document path does.
export { groupStoryFiles };

/** A table of story files: path to text. */
export type StorySources = Readonly<Record<string, string>>;

/**
 * One YAML 1.2 document per file: a syntax error, a repeated key or a second document throws (for the carried files,
 * at build time) rather than becoming a diagnostic.
 */
const parseYaml = (text: string): unknown => parse(text);

/** Parses the files a story folder uses, in reading order; anything else in the folder is never read. */
const parseStoryFolder = (folder: StorySources): StoryDocuments =>
  Object.fromEntries(usedStoryFiles(folder).map(([path, text]) => [path, parseYaml(text)]));

export const readStoryFiles = (folder: StorySources): StoryFiles => readStoryDocuments(parseStoryFolder(folder));

export const loadStoryFolder = (folder: StorySources): Story | undefined =>
  loadDocumentFolder(parseStoryFolder(folder));

/** The valid stories of a table of texts in folder order; a story with any diagnostic is left out without a word. */
export const loadStories = (sources: StorySources = storySources): Story[] =>
  groupStoryFiles(sources).flatMap((folder) => loadStoryFolder(folder) ?? []);

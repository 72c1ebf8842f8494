import { readdir } from 'node:fs/promises';
import { join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { type Plugin, runnerImport } from 'vite';
import type * as DocumentLoader from '../web/story/documentLoader.ts';
import type { Story } from '../web/story/story.ts';
import { documentModule, messageOf, readDocument } from './yamlDocuments.ts';

/** The module the page imports its carried stories from. */
export const carriedStoriesModule = 'virtual:carried-stories';
const resolvedModule = `\0${carriedStoriesModule}`;

// The loader is the page's own TypeScript, so it is run through Vite rather than bundled into its configuration.
const documentLoaderFile = fileURLToPath(new URL('../web/story/documentLoader.ts', import.meta.url));

const loadDocumentLoader = async () =>
  (await runnerImport<typeof DocumentLoader>(documentLoaderFile, { configFile: false })).module;

/**
 * The files the story format uses in the folder and the folders below it, each parsed and keyed by its path
 * from the working folder; anything else in a story folder, such as a writer's notes, is never read.
 */
const readDocuments = async (folder: string): Promise<DocumentLoader.StoryDocuments> => {
  const loader = await loadDocumentLoader();
  const names = (await readdir(folder, { recursive: true })).filter((name) => name.endsWith('.yaml'));
  const paths = names.map((name) => relative(process.cwd(), join(folder, name)));
  const folders = loader.groupStoryFiles(Object.fromEntries(paths.map((path) => [path, path])));
  const used = folders.flatMap((files) => loader.usedStoryFiles(files).map(([path]) => path));
  return Object.fromEntries(await Promise.all(used.map(async (path) => [path, await readDocument(path)])));
};

/**
 * The stories of the documents, validated and in folder order as the loader takes documents; where the
 * loader would leave a story out, this refuses them all with every diagnostic, each naming its folder.
 */
export const validatedStories = async (documents: DocumentLoader.StoryDocuments): Promise<Story[]> => {
  const loader = await loadDocumentLoader();
  const folders = loader.validateStoryDocuments(documents);
  const lines = folders.flatMap(({ folder, result }) =>
    result.ok ? [] : result.diagnostics.map(({ location, message }) => `${folder}: ${location}: ${message}`),
  );
  if (lines.length > 0) throw new Error(`the carried stories do not validate:\n${lines.join('\n')}`);
  return folders.flatMap(({ result }) => (result.ok ? [result.story] : []));
};

/**
 * Reads, parses and validates the stories under the folder at build time and hands the page their records,
 * so the page starts with its stories ready and carries neither their texts, a YAML parser nor the story
 * schemas. A file that does not parse or a story that does not validate fails the build.
 */
export const carriedStories = (folder: string): Plugin => ({
  name: 'talewright:carried-stories',
  resolveId: (id) => (id === carriedStoriesModule ? resolvedModule : null),
  async load(id) {
    if (id !== resolvedModule) return null;
    try {
      const documents = await readDocuments(folder);
      for (const path of Object.keys(documents)) this.addWatchFile(resolve(path));
      return { code: documentModule(await validatedStories(documents)), map: null };
    } catch (error) {
      return this.error(messageOf(error));
    }
  },
});

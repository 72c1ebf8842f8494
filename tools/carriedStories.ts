import { readdir, readFile } from 'node:fs/promises';
import { join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { type Plugin, runnerImport } from 'vite';
import type * as Loader from '../web/story/loader.ts';
import type { Story } from '../web/story/story.ts';

/** The module the page, its tests and the tools import the carried stories from. */
export const carriedStoriesModule = 'virtual:carried-stories';
const resolvedModule = `\0${carriedStoriesModule}`;

// The loader is the page's own TypeScript, so it is run through Vite rather than bundled into its configuration.
const loaderFile = fileURLToPath(new URL('../web/story/loader.ts', import.meta.url));

const storyLoader = async (): Promise<typeof Loader> =>
  (await runnerImport<typeof Loader>(loaderFile, { configFile: false })).module;

/**
 * The texts of the files the story format uses in the folder and the folders below it, keyed by their path from
 * the working folder; anything else in a story folder, such as a writer's notes, is never read.
 */
const readStorySources = async (loader: typeof Loader, folder: string): Promise<Loader.StorySources> => {
  const names = (await readdir(folder, { recursive: true })).filter((name) => name.endsWith('.yaml'));
  const paths = names.map((name) => relative(process.cwd(), join(folder, name)));
  const folders = loader.groupStoryFiles(Object.fromEntries(paths.map((path) => [path, path])));
  const used = folders.flatMap((files) => loader.usedStoryFiles(files).map(([path]) => path));
  return Object.fromEntries(await Promise.all(used.map(async (path) => [path, await readFile(path, 'utf8')])));
};

/**
 * The stories of the texts, validated and in folder order; where the loader would leave a story out, this
 * refuses them all with every diagnostic, each naming its folder. A file that does not parse is refused with
 * its path and the parser's message.
 */
const validatedStories = (loader: typeof Loader, sources: Loader.StorySources): Story[] => {
  const folders = loader.validateStoryFolders(sources);
  const lines = folders.flatMap(({ folder, result }) =>
    result.ok ? [] : result.diagnostics.map(({ location, message }) => `${folder}: ${location}: ${message}`),
  );
  if (lines.length > 0) throw new Error(`the carried stories do not validate:\n${lines.join('\n')}`);
  return folders.flatMap(({ result }) => (result.ok ? [result.story] : []));
};

/** JSON has no NaN, infinities or -0; they travel as texts after this mark, as does any text that begins with it. */
const mark = '\u0000';

const carriesExactly = (value: number) => Number.isFinite(value) && !Object.is(value, -0);

/** A value as JSON carries it: the numbers JSON lacks, and texts that begin with the mark, get the mark. */
const markValue = (_key: string, value: unknown): unknown => {
  if (typeof value === 'number' && !carriesExactly(value)) return mark + (Object.is(value, -0) ? '-0' : String(value));
  if (typeof value === 'string' && value.startsWith(mark)) return mark + value;
  return value;
};

/** The value as JSON text, and whether any part of it needed the mark to survive the trip. */
const valueJson = (value: unknown): { readonly json: string; readonly marked: boolean } => {
  const json = JSON.stringify(value, markValue);
  return { json, marked: json !== JSON.stringify(value) };
};

/** Undoes the marks of `valueJson`; written out into the module that carries a marked value. */
const unmark = `(_key, value) =>
  typeof value === 'string' && value.startsWith(${JSON.stringify(mark)})
    ? value.startsWith(${JSON.stringify(mark)}, 1) ? value.slice(1) : Number(value.slice(1))
    : value`;

/** A module whose default export is the value, read with the one call engines parse fastest. */
export const valueModule = (value: unknown): string => {
  const { json, marked } = valueJson(value);
  return `export default JSON.parse(${JSON.stringify(json)}${marked ? `, ${unmark}` : ''});\n`;
};

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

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
      const loader = await storyLoader();
      const sources = await readStorySources(loader, folder);
      for (const path of Object.keys(sources)) this.addWatchFile(resolve(path));
      return { code: valueModule(validatedStories(loader, sources)), map: null };
    } catch (error) {
      return this.error(messageOf(error));
    }
  },
});

import { readFile } from 'node:fs/promises';
import { relative } from 'node:path';
import type { Plugin } from 'vite';
import { parse } from 'yaml';

/** The query that asks for a YAML file's document instead of its text: `import.meta.glob(..., { query: '?document' })`. */
const documentQuery = '?document';

/** JSON has no NaN, infinities or -0; they travel as texts after this mark, as does any text that begins with it. */
const mark = '\u0000';

const carriesExactly = (value: number) => Number.isFinite(value) && !Object.is(value, -0);

/** A value as JSON carries it: the numbers JSON lacks, and texts that begin with the mark, get the mark. */
const markValue = (_key: string, value: unknown): unknown => {
  if (typeof value === 'number' && !carriesExactly(value)) return mark + (Object.is(value, -0) ? '-0' : String(value));
  if (typeof value === 'string' && value.startsWith(mark)) return mark + value;
  return value;
};

/** The document as JSON text, and whether any value needed the mark to survive the trip. */
const documentJson = (document: unknown): { readonly json: string; readonly marked: boolean } => {
  const json = JSON.stringify(document, markValue);
  return { json, marked: json !== JSON.stringify(document) };
};

/** Undoes the marks of `documentJson`; written out into the module that carries a marked document. */
const unmark = `(_key, value) =>
  typeof value === 'string' && value.startsWith(${JSON.stringify(mark)})
    ? value.startsWith(${JSON.stringify(mark)}, 1) ? value.slice(1) : Number(value.slice(1))
    : value`;

/** A module whose default export is the document, read with the one call engines parse fastest. */
export const documentModule = (document: unknown): string => {
  const { json, marked } = documentJson(document);
  return `export default JSON.parse(${JSON.stringify(json)}${marked ? `, ${unmark}` : ''});\n`;
};

export const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

/**
 * A carried file's document, parsed with the `yaml` package's `parse` and its defaults as the loader's text
 * path parses it; a file that does not parse is refused with its path and the parser's message.
 */
export const readDocument = async (file: string): Promise<unknown> => {
  const text = await readFile(file, 'utf8');
  try {
    return parse(text);
  } catch (error) {
    throw new Error(`${relative(process.cwd(), file)}: ${messageOf(error)}`);
  }
};

/** Parses each YAML file imported with `?document` at build time: a file that does not parse fails the build. */
export const yamlDocuments = (): Plugin => ({
  name: 'talewright:yaml-documents',
  async load(id) {
    if (!id.endsWith(`.yaml${documentQuery}`)) return null;
    const file = id.slice(0, -documentQuery.length);
    this.addWatchFile(file);
    try {
      return { code: documentModule(await readDocument(file)), map: null };
    } catch (error) {
      return this.error(messageOf(error));
    }
  },
});

import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { buildEntry, exported } from './moduleBuild';
import { documentModule, yamlDocuments } from './yamlDocuments';

describe('documentModule', () => {
  it.each<[string, unknown]>([
    ['a record of lists and scalars', { id: 'a', tags: ['x', 1, 2.5, true, null], nested: { deep: [{}] } }],
    ['a null document (an empty file)', null],
    ['a key that names the prototype, kept as a key', JSON.parse('{"__proto__":{"kind":"misc"}}')],
    ['numbers JSON cannot write', { values: [Number.NaN, Number.POSITIVE_INFINITY, Number.NEGATIVE_INFINITY, -0] }],
    ['texts that begin with the mark, or are only the mark', ['\u0000', '\u0000Infinity', '\u0000\u0000x', 'a\u0000']],
  ])('carries %s exactly', async (_case, document) => {
    const carried = await exported(documentModule(document));
    expect(carried).toStrictEqual(document);
  });

  it('reads a plain document with JSON.parse alone', () => {
    expect(documentModule({ a: [1] })).toBe('export default JSON.parse("{\\"a\\":[1]}");\n');
  });
});

describe('yamlDocuments', () => {
  let root: string;

  beforeAll(async () => {
    root = await mkdtemp(join(tmpdir(), 'talewright-documents-'));
    await mkdir(join(root, 'stories'));
    await writeFile(join(root, 'stories', 'good.yaml'), 'id: good\ncount: .inf\n');
    await writeFile(join(root, 'stories', 'bad.yaml'), 'id: one\nid: two\n');
  });

  afterAll(() => rm(root, { recursive: true, force: true }));

  /** Builds an entry that imports the named files as documents, and returns the built script. */
  const buildImporting = (pattern: string): Promise<string> =>
    buildEntry(
      root,
      `export default import.meta.glob(${JSON.stringify(pattern)}, { query: '?document', import: 'default', eager: true });\n`,
      [yamlDocuments()],
    );

  it('parses a carried file at build time into its document', async () => {
    const code = await buildImporting('./stories/good.yaml');
    expect(code).not.toContain('id: good');
    expect(await exported(code)).toStrictEqual({ './stories/good.yaml': { id: 'good', count: Infinity } });
  });

  it("fails the build on a file that is not valid YAML, naming the file and the parser's message", async () => {
    await expect(buildImporting('./stories/*.yaml')).rejects.toThrow(/stories\/bad\.yaml: Map keys must be unique/);
  });
});

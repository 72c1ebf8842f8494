import { mkdir, mkdtemp, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Story } from '../web/story/story';
import { validateStory } from '../web/story/validation';
import { chapterFixture, choiceSceneFixture, headerFixture, problemsOf } from '../web/testing/storyFixtures';
import { carriedStories, carriedStoriesModule, valueModule } from './carriedStories';
import { buildEntry, exported } from './moduleBuild';

describe('the carried story files', () => {
  it('each stand at stories/<world>/<story>/<file>.yaml', async () => {
    const files = (await readdir('stories', { recursive: true })).filter((name) => name.endsWith('.yaml'));
    expect(files).toContain('vael-reach/charter-in-arrears/story.yaml');
    expect(files.filter((name) => !/^[^/]+\/[^/]+\/[^/]+\.yaml$/.test(name))).toEqual([]);
  });
});

describe('valueModule', () => {
  it.each<[string, unknown]>([
    ['a record of lists and scalars', { id: 'a', tags: ['x', 1, 2.5, true, null], nested: { deep: [{}] } }],
    ['null', null],
    ['a key that names the prototype, kept as a key', JSON.parse('{"__proto__":{"kind":"misc"}}')],
    ['numbers JSON cannot write', { values: [Number.NaN, Number.POSITIVE_INFINITY, Number.NEGATIVE_INFINITY, -0] }],
    ['texts that begin with the mark, or are only the mark', ['\u0000', '\u0000Infinity', '\u0000\u0000x', 'a\u0000']],
  ])('carries %s exactly', async (_case, value) => {
    const carriedValue = await exported(valueModule(value));
    expect(carriedValue).toStrictEqual(value);
  });

  it('reads a plain value with JSON.parse alone', () => {
    expect(valueModule({ a: [1] })).toBe('export default JSON.parse("{\\"a\\":[1]}");\n');
  });
});

describe('carriedStories', () => {
  let root: string;

  beforeAll(async () => {
    root = await mkdtemp(join(tmpdir(), 'talewright-stories-'));
  });

  afterAll(() => rm(root, { recursive: true, force: true }));

  /** Writes a story folder of YAML texts under its own stories folder, and builds a page importing it. */
  const buildStories = async (name: string, files: Record<string, string>): Promise<string> => {
    const folder = join(root, name, 'stories', 'vael-reach', 'tale');
    await mkdir(folder, { recursive: true });
    await Promise.all(Object.entries(files).map(([file, text]) => writeFile(join(folder, file), text)));
    const entry = `import stories from '${carriedStoriesModule}';\nexport default stories;\n`;
    return buildEntry(join(root, name), entry, [carriedStories(join(root, name, 'stories'))]);
  };

  const folderPath = (name: string) => relative(process.cwd(), join(root, name, 'stories', 'vael-reach', 'tale'));

  // A faction's standing of -0 is a number JSON cannot write.
  const header = headerFixture({
    factions: [{ description: 'The House.', id: 'house', name: 'The House', startingReputation: -0 }],
  });
  const headerText = JSON.stringify(header).replace('"startingReputation":0', '"startingReputation":-0');
  const chapter = chapterFixture();

  it('builds each story folder into its validated record, defaults and numbers JSON lacks included', async () => {
    const code = await buildStories('valid', { 'chapter-1.yaml': JSON.stringify(chapter), 'story.yaml': headerText });
    const expected = validateStory({ chapters: [{ data: chapter, file: 'chapter-1.yaml' }], story: header });

    expect(code).not.toContain('charter-in-arrears:');
    expect(expected.ok && [expected.story]).toStrictEqual(await exported(code));
    const [story] = (await exported(code)) as Story[];
    expect(Object.is(story?.factions[0]?.startingReputation, -0)).toBe(true);
  });

  it('fails the build with every diagnostic of a story that does not validate, each with its folder and place', async () => {
    const brokenChapter = chapterFixture([choiceSceneFixture('start', { text: '' })]);
    const brokenHeader = headerFixture({ title: undefined });
    const build = buildStories('invalid', {
      'chapter-1.yaml': JSON.stringify(brokenChapter),
      'story.yaml': JSON.stringify(brokenHeader),
    });
    const problems = problemsOf({ chapters: [{ data: brokenChapter, file: 'chapter-1.yaml' }], story: brokenHeader });

    expect(problems).toHaveLength(2);
    const error = await build.then(
      () => new Error('the build passed'),
      (failure: unknown) => failure as Error,
    );
    expect(error.message).toContain(`${folderPath('invalid')}: story.yaml > title: Invalid input: expected string`);
    for (const [location, message] of problems) {
      expect(error.message).toContain(`${folderPath('invalid')}: ${location}: ${message}`);
    }
  });

  it('reads only the files the format uses, so a note beside the story that does not parse is no fault', async () => {
    const files = { 'chapter-1.yaml': JSON.stringify(chapter), 'notes.yaml': 'id: one\nid: two\n', 'story.yaml': headerText };
    const expected = validateStory({ chapters: [{ data: chapter, file: 'chapter-1.yaml' }], story: header });

    expect(expected.ok && [expected.story]).toStrictEqual(await exported(await buildStories('noted', files)));
  });

  it("fails the build on a file that is not valid YAML, naming the file and the parser's message", async () => {
    const build = buildStories('unparsed', { 'chapter-1.yaml': 'id: one\nid: two\n', 'story.yaml': headerText });
    await expect(build).rejects.toThrow(`${folderPath('unparsed')}/chapter-1.yaml: Map keys must be unique`);
  });
});

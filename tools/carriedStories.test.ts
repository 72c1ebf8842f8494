// Zod as the page configures it, before any schema is built: the records must be what the page's own
// validation of the documents would give.
import '../web/jitlessZod';
import carried from 'virtual:carried-stories';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { loadStoryDocuments } from '../web/story/documentLoader';
import { storyDocuments } from '../web/story/documents';
import { chapterFixture, choiceSceneFixture, headerFixture, problemsOf } from '../web/story/storyFixtures';
import { validateStory } from '../web/story/validation';
import { carriedStories, carriedStoriesModule } from './carriedStories';
import { buildEntry, exported } from './moduleBuild';

describe('the carried stories the page is built with', () => {
  it('are exactly the records that validating the carried documents gives, in the same key order', () => {
    const validated = loadStoryDocuments(storyDocuments);
    expect(carried.map(({ id }) => id)).toEqual(['charter-in-arrears']);
    expect(carried).toStrictEqual(validated);
    expect(JSON.stringify(carried)).toBe(JSON.stringify(validated));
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
    const [story] = (await exported(code)) as typeof carried;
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

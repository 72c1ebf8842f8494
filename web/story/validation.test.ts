import { describe, expect, it } from 'vitest';
import {
  chapterFixture,
  companionFixture,
  headerFixture,
  itemFixture,
  problemsOf,
  storyFilesFixture,
} from '../testing/storyFixtures';
import { validateStory } from './validation';

const noChapters = ['story', 'a story needs at least one chapter-*.yaml file'];

describe('validateStory', () => {
  it('assembles the header, the chapters in the given order and the rosters', () => {
    const second = chapterFixture(undefined, { id: 'second', number: 2 });
    const result = validateStory(
      storyFilesFixture({
        chapters: [
          { data: chapterFixture(), file: 'chapter-1.yaml' },
          { data: second, file: 'chapter-2.yaml' },
        ],
        items: { items: [itemFixture()] },
      }),
    );
    expect(result.ok).toBe(true);
    if (!result.ok) return;
    expect(result.story.id).toBe('charter-in-arrears');
    expect(result.story.chapters.map((chapter) => chapter.id)).toEqual(['arrears', 'second']);
    expect(result.story.items.map((item) => item.id)).toEqual(['cutlass']);
    expect(result.story.companions).toEqual([]);
    expect(result.story.enemies).toEqual([]);
  });

  it('reports the files in the order story.yaml, chapters, items, enemies, companions', () => {
    const files = storyFilesFixture({
      chapters: [
        { data: null, file: 'chapter-1.yaml' },
        { data: chapterFixture([]), file: 'chapter-2.yaml' },
      ],
      companions: { companions: [companionFixture({ behaviour: 'scripted' })] },
      enemies: null,
      items: { items: [] },
      story: headerFixture({ version: 0 }),
    });
    expect(problemsOf(files)).toEqual([
      ['story.yaml > version', 'Too small: expected number to be >=1'],
      ['chapter-1.yaml', 'Invalid input: expected object, received null'],
      ['chapter-2.yaml > scenes', 'Too small: expected array to have >=1 items'],
      ['items.yaml > items', 'Too small: expected array to have >=1 items'],
      ['enemies.yaml', 'Invalid input: expected object, received null'],
      ['companions.yaml > companions[0].script', 'scripted behaviour needs a script'],
    ]);
  });

  it('ends with the no-chapters diagnostic when the folder has no chapter file', () => {
    const result = validateStory({ chapters: [], story: headerFixture({ title: '' }) });
    expect(result).toEqual({
      ok: false,
      diagnostics: [
        { code: 'schema', location: 'story.yaml > title', message: 'must not be empty', severity: 'error' },
        { code: 'no-chapters', location: 'story', message: noChapters[1], severity: 'error' },
      ],
    });
  });

  it('reports a valid header without chapters by the no-chapters diagnostic alone', () => {
    expect(problemsOf({ chapters: [], story: headerFixture() })).toEqual([noChapters]);
  });

  it('reports a folder of chapter files alone by the missing story.yaml first', () => {
    const files = { chapters: [{ data: chapterFixture([]), file: 'chapter-1.yaml' }] };
    expect(problemsOf(files)).toEqual([
      ['story.yaml', 'Invalid input: expected object, received undefined'],
      ['chapter-1.yaml > scenes', 'Too small: expected array to have >=1 items'],
    ]);
  });

  it('refuses an empty companions file but accepts none at all', () => {
    expect(problemsOf(storyFilesFixture({ companions: null }))).toEqual([
      ['companions.yaml', 'Invalid input: expected object, received null'],
    ]);
    expect(problemsOf(storyFilesFixture())).toEqual([]);
  });
});

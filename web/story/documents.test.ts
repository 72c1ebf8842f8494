import { parse } from 'yaml';
import { describe, expect, it } from 'vitest';
import { loadStoryDocuments } from './documentLoader';
import { storyDocuments } from './documents';
import { loadStories } from './loader';
import { storySources } from './sources';

describe('the carried story documents', () => {
  it('are what the YAML parser makes of each carried text, file for file', () => {
    expect(Object.keys(storyDocuments)).toEqual(Object.keys(storySources));
    for (const [path, text] of Object.entries(storySources)) {
      expect(storyDocuments[path], path).toStrictEqual(parse(text));
    }
  });

  it('load into the same stories as the texts', () => {
    const stories = loadStoryDocuments(storyDocuments);
    expect(stories.map(({ id }) => id)).toEqual(['charter-in-arrears']);
    expect(stories).toStrictEqual(loadStories());
  });
});

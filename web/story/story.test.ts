import { describe, expect, it } from 'vitest';
import { chapterFixture, choiceSceneFixture, storyFilesFixture } from '../testing/storyFixtures';
import { findScene, type Story } from './story';
import { validateStory } from './validation';

const storyOf = (...chapters: unknown[][]): Story => {
  const result = validateStory(
    storyFilesFixture({
      chapters: chapters.map((scenes, index) => ({
        data: chapterFixture(scenes, { id: `part_${index + 1}`, number: index + 1 }),
        file: `chapter-${index + 1}.yaml`,
      })),
    }),
  );
  if (!result.ok) throw new Error(JSON.stringify(result.diagnostics));
  return result.story;
};

describe('findScene', () => {
  const story = storyOf(
    [choiceSceneFixture('start'), choiceSceneFixture('dock', { text: 'first dock' }), choiceSceneFixture('dock', { text: 'second dock' })],
    [choiceSceneFixture('dock', { text: 'later dock' }), choiceSceneFixture('harbour')],
  );

  it.each([
    ['start', 'part_1', 'The quay is quiet.'],
    ['dock', 'part_1', 'first dock'],
    ['harbour', 'part_2', 'The quay is quiet.'],
  ])('finds %s in %s, first match in story order', (id, chapterId, text) => {
    const found = findScene(story, id);
    expect(found?.chapter.id).toBe(chapterId);
    expect(found?.scene).toMatchObject({ id, text });
  });

  it.each(['nowhere', 'constructor', 'toString', ''])('finds nothing for %j', (id) => {
    expect(findScene(story, id)).toBeUndefined();
  });
});

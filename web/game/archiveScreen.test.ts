import { describe, expect, it } from 'vitest';
import { type Archive, emptyArchive, recordEnding } from '../persistence';
import type { Story } from '../story';
import { choose, menuTitle, press, printedSince, testDeps, texts, titleState } from '../testing/flowFixtures';
import { playthroughStory } from '../testing/playthroughStory';
import { archiveLines } from './archiveScreen';

/** The lantern keeper's story with its bargain ending made secret. */
const secretStory: Story = {
  ...playthroughStory,
  chapters: playthroughStory.chapters.map((chapter) => ({
    ...chapter,
    scenes: chapter.scenes.map((scene) =>
      scene.type === 'ending' && scene.endingId === 'light_sold' ? { ...scene, secret: true } : scene,
    ),
  })),
};

const reach = (archive: Archive, endingId: string, times = 1, savedAt = new Date(2026, 2, 3, 9, 5).toISOString()) =>
  Array.from({ length: times }).reduce<Archive>(
    (current) => recordEnding(current, { characterName: 'Wren', endingId, savedAt, storyId: 'lantern-keeper' }).archive,
    archive,
  );

describe('the archive screen', () => {
  it('shows the unfound endings as ??? and leaves a secret one out', () => {
    expect(archiveLines([secretStory], emptyArchive)).toEqual([
      { kind: 'blank', text: '' },
      { kind: 'heading', text: 'T H E   A R C H I V E' },
      { kind: 'blank', text: '' },
      { kind: 'heading', text: 'The Lantern Keeper' },
      { kind: 'system', text: 'Endings found: 0 of 3' },
      { kind: 'disabled', text: '  ???' },
      { kind: 'disabled', text: '  ???' },
      { kind: 'disabled', text: '  ???' },
      { kind: 'blank', text: '' },
    ]);
  });

  it('tells who first reached an ending and how often, counting a found secret one', () => {
    const archive = reach(reach(emptyArchive, 'light_kept', 2), 'light_sold');
    expect(texts(archiveLines([secretStory], archive)).slice(4, 11)).toEqual([
      'Endings found: 2 of 4',
      '  + The Light Kept (good)',
      '      First reached by Wren, 3 Mar 2026, 09:05. Reached 2 times.',
      '  ???',
      '  + The Light Sold (bittersweet)',
      '      First reached by Wren, 3 Mar 2026, 09:05. Reached once.',
      '  ???',
    ]);
  });

  it('is printed at once over the main menu and left with Back', () => {
    const deps = testDeps();
    const title = titleState();
    const archive = choose(title, deps, 'Archive');
    expect(menuTitle(archive)).toBe('The Archive');
    expect(printedSince(title, archive)).toEqual(archiveLines(deps.stories, emptyArchive));
    expect(menuTitle(press(archive, deps, 'Escape'))).toBe('Main menu');
  });
});

import { describe, expect, it } from 'vitest';
import type { Companion } from '../story';
import { deepFreeze, testCompanion, testState, testStory } from '../testing/rulesFixtures';
import { choiceScene, sceneChapter } from '../testing/sceneFixtures';
import { advanceChapter } from './chapterAdvance';
import * as events from './events';

describe('advanceChapter', () => {
  // Growth reads the companion record's behaviour a fixed number of times per step, so the reads
  // count the steps: replaying the record from level 0 at every chapter would make them quadratic.
  let behaviourReads = 0;
  const medic: Companion = Object.defineProperty({ ...testCompanion({ id: 'medic' }) }, 'behaviour', {
    enumerable: true,
    get: () => {
      behaviourReads += 1;
      return 'support';
    },
  });
  const story = deepFreeze(
    testStory({ chapters: [sceneChapter(1, [choiceScene('start', 'start')], { xpAward: 4 })], companions: [medic] }),
  );
  const state = deepFreeze(testState(story));

  const advanceOver = (chapters: number) => {
    behaviourReads = 0;
    const change = advanceChapter(story, state, 1 + chapters);
    return { ...change, reads: behaviourReads };
  };

  it('passes a hundred thousand chapters in work that grows with their number alone', () => {
    const chapters = 100_000;
    const half = advanceOver(chapters / 2);
    const { events: advanced, reads, state: after } = advanceOver(chapters);

    expect(reads / half.reads).toBeCloseTo(2, 2);
    expect(advanced).toHaveLength(2 + chapters);
    expect(advanced.slice(0, 3)).toEqual([
      events.chapterAdvancedEvent(1, 1 + chapters),
      events.experienceGainedEvent(4),
      events.companionGrewEvent(
        'medic',
        [
          { id: 'insight', kind: 'attribute', value: 4 },
          { id: 'medicine', kind: 'skill', value: 1 },
        ],
        false,
      ),
    ]);
    expect(advanced.at(-1)).toEqual(events.companionGrewEvent('medic', [], false));
    expect(after).toMatchObject({ chapter: 1 + chapters, experience: 4, companions: { medic: { level: chapters } } });
  });

  it.each([
    ['travels with the player starts the chapter mended', 'inParty', true],
    ['waits elsewhere keeps the wounds', 'away', false],
    ['died stays dead', 'dead', false],
  ] as const)('a companion who %s', (_, status, mended) => {
    const medicState = state.companions.medic!;
    const wounded = { ...state, companions: { medic: { ...medicState, health: 3, status } } };
    const { events: advanced, state: after } = advanceChapter(story, wounded, 2);
    const { maxHealth } = after.companions.medic!;
    expect(after.companions.medic?.health).toBe(mended ? maxHealth : 3);
    expect(advanced.filter(({ type }) => type === 'companion-healed')).toEqual(
      mended ? [events.companionHealedEvent(maxHealth - 3, 'medic', maxHealth)] : [],
    );
  });
});

import { describe, expect, it } from 'vitest';
import type { Story } from '../web/story';
import { validateStory } from '../web/story/validation';
import { deepFreeze } from '../web/testing/rulesFixtures';
import { backgroundFixture, chapterFixture, headerFixture, storyFilesFixture } from '../web/testing/storyFixtures';
import { unshownBlocks } from './blockCoverage';
import { readStory } from './storyReading';

const tenChoices = (last: Record<string, unknown>, next: string) => [
  ...Array.from({ length: 9 }, (_, index) => ({ next, text: `Wander ${index + 1}.` })),
  last,
];

/**
 * One game in a hundred reaches the vault at random: it takes the one choice of ten at the quay that finds the
 * key, then the one of ten in the hall that the key opens. The block of the way out asks for a flag that only the
 * way out itself sets, after its text is read, so no play can show it.
 */
const vaultStory = (): Story => {
  const attributes = { agility: 4, endurance: 5, insight: 6, intellect: 7, might: 3, presence: 5 };
  const skills = { lore: 4, persuasion: 3, stealth: 3 };
  const background = backgroundFixture({ recommendedBuild: { attributes, skills } });
  const keyChoice = {
    effects: [{ setFlag: 'has_key' }, { addJournal: 'I took the key{{#if flag:opened}} and opened the vault{{/if}}.' }],
    next: 'hall',
    text: 'Take the key.',
  };
  const scenes = [
    { choices: tenChoices(keyChoice, 'hall'), id: 'start', text: 'The quay.', type: 'scene' },
    {
      choices: tenChoices({ next: 'vault', requires: { flag: 'has_key' }, text: 'Open the vault.' }, 'gone'),
      id: 'hall',
      text: 'The hall.',
      type: 'scene',
    },
    {
      choices: [{ next: 'leaving', text: 'Leave.' }],
      id: 'vault',
      onEnter: [{ setFlag: 'opened' }],
      text: 'The vault{{#if flag:has_key}}, opened with your key{{/if}}.',
      type: 'scene',
    },
    {
      effects: [{ setFlag: 'too_late' }],
      id: 'leaving',
      next: 'gone',
      text: 'You leave.{{#if flag:too_late}} Too late.{{/if}}',
      type: 'event',
    },
    {
      endingId: 'gone',
      epilogue: 'Nobody follows.',
      id: 'gone',
      kind: 'neutral',
      text: 'You go.',
      title: 'Gone',
      type: 'ending',
    },
  ];
  const files = storyFilesFixture({
    chapters: [{ data: chapterFixture(scenes), file: 'chapter-1.yaml' }],
    story: headerFixture({ backgrounds: [background] }),
  });
  const result = validateStory(files);
  if (!result.ok) throw new Error(result.diagnostics.map(({ message }) => message).join('; '));
  return deepFreeze(result.story);
};

describe('reading a story', () => {
  const reading = readStory(vaultStory(), 1);
  const textsOf = (sceneId: string) => [...(reading.readings.get(sceneId)?.keys() ?? [])];

  it('plays after what the random game missed until only what no play can show is left', () => {
    expect(reading.directed).toBeGreaterThan(0);
    expect(textsOf('vault')).toEqual(['screen\nThe vault, opened with your key.\n\n1. Leave.']);
    expect(unshownBlocks(reading.coverage).map(({ sceneId, place, block }) => [sceneId, place, block.flags])).toEqual([
      ['leaving', 'text', ['too_late']],
    ]);
  });

  it('shows each journal entry as the journal does, again whenever a later flag changes it', () => {
    const journal = textsOf('start').filter((key) => key.startsWith('journal\n'));
    expect(journal).toEqual(['journal\nI took the key.', 'journal\nI took the key and opened the vault.']);
  });

  it('shows an ending with its title, its text and its epilogue', () => {
    expect(textsOf('gone')).toEqual(['ending\n*** Gone ***\nYou go.\n\nNobody follows.']);
  });
});

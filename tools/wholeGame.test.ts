import { describe, expect, it } from 'vitest';
import type { Story } from '../web/story';
import { validateStory } from '../web/story/validation';
import { type ActionPicker, walker } from '../web/testing/randomPlay';
import { deepFreeze } from '../web/testing/rulesFixtures';
import {
  backgroundFixture,
  chapterFixture,
  enemyFixture,
  headerFixture,
  storyFilesFixture,
} from '../web/testing/storyFixtures';
import { leastTakenPicker, type Taken } from './directedPlay';
import { gameTranscript } from './gameTranscript';
import { type CharacterPlan, playWholeGame } from './wholeGame';

/**
 * A quay with a locked choice, a hidden one, a spoken one that writes a journal entry the fight changes later, a
 * check, a fight and an ending with an epilogue; and a way to walk off at once.
 */
const quayStory = (): Story => {
  const attributes = { agility: 4, endurance: 5, insight: 6, intellect: 7, might: 3, presence: 5 };
  const skills = { lore: 4, persuasion: 3, stealth: 3 };
  const scenes = [
    {
      choices: [
        { lockedText: 'You have no key.', next: 'start', requires: { flag: 'has_key' }, text: 'Open the strongbox.' },
        { hideWhenLocked: true, next: 'start', requires: { flag: 'has_key' }, text: 'Pick the lock.' },
        {
          effects: [{ addJournal: 'Hailed the bailiff{{#if flag:won}} and beat him{{/if}}.' }],
          next: 'nerve',
          says: '"You there!"',
          text: 'Hail the bailiff.',
        },
        { next: 'gone', text: 'Walk away.' },
      ],
      id: 'start',
      text: 'The quay at dawn.',
      type: 'scene',
    },
    {
      dc: 10,
      failure: { next: 'brawl', text: 'He scowls.' },
      id: 'nerve',
      skill: 'persuasion',
      success: { next: 'brawl', text: 'He listens, then scowls.' },
      text: 'The bailiff turns.',
      type: 'check',
    },
    {
      enemies: [{ enemy: 'bailiff' }],
      flee: { next: 'gone' },
      id: 'brawl',
      lose: { next: 'gone', text: 'You go down.' },
      text: 'The bailiff raises his fists.',
      type: 'combat',
      win: { effects: [{ setFlag: 'won' }], next: 'gone', text: 'The bailiff lies still.' },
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
    enemies: { enemies: [enemyFixture({ defence: 1, health: 1 })] },
    story: headerFixture({ backgrounds: [backgroundFixture({ recommendedBuild: { attributes, skills } })] }),
  });
  const result = validateStory(files);
  if (!result.ok) throw new Error(result.diagnostics.map(({ message }) => message).join('; '));
  return deepFreeze(result.story);
};

const story = quayStory();

const plan: CharacterPlan = {
  backgroundId: 'clerk',
  build: 'custom',
  gender: 'female',
  name: 'Ada Quill',
  originId: 'dockhand',
};

/** Hails the bailiff and strikes him till he falls; a bailiff with no guard and one blow in him falls to the first. */
const hailing: ActionPicker = (state, actions, pick) => {
  if (state.sceneId === 'start') return { type: 'choose', index: 2 };
  const attack = actions.find((action) => action.type === 'combat' && action.action.type === 'attack');
  return attack ?? pick(actions);
};

const transcriptOf = (seed: number, pickAction: ActionPicker, taken: Taken = new Map()): string => {
  const game = playWholeGame(story, plan, seed, { pick: walker(seed), pickAction, taken });
  return gameTranscript(['# A game'], game);
};

/** The first part not found after the one before it, or nothing when all are there in order. */
const firstOutOfOrder = (text: string, parts: readonly string[]): string | undefined => {
  let from = 0;
  return parts.find((part) => {
    const at = text.indexOf(part, from);
    from = at + part.length;
    return at < 0;
  });
};

describe('a whole game as its player reads it', () => {
  const text = transcriptOf(3, hailing);

  it('shows the screen, the move, its words, the check, the entry as written after it, the fight and the ending in order', () => {
    const parts = [
      '>> (moves a point from',
      'The quay at dawn.',
      'What do you do?\n  1. Open the strongbox. [locked: You have no key.]\n  2. Hail the bailiff.\n  3. Walk away.',
      '>> 2. Hail the bailiff.\n"You there!"',
      '[game] * Your journal has a new entry. Press J to read it.\n\nThe bailiff turns.',
      'Chance of success: ',
      '[journal, J] Hailed the bailiff.\n\nThe roll\n  1. Roll the dice',
      '>> 1. Roll the dice\n[game] Persuasion check: d20 ',
      'scowls.',
      '[game] *** COMBAT: Bailiff ***',
      '[game] -- ROUND 1 --',
      'Your move\n  1. Attack',
      '>> 1. Attack > 1. Bailiff',
      '[game] The fight is won.\nThe bailiff lies still.',
      '[game] *** GONE ***\nYou go.\n\nNobody follows.',
      '(The game ended after ',
    ];
    expect(firstOutOfOrder(text, parts)).toBeUndefined();
    expect(text).not.toContain('Pick the lock.');
  });

  it('gives the same text for the same seed, and other dice for another', () => {
    expect(transcriptOf(3, hailing)).toBe(text);
    expect(transcriptOf(4, hailing)).not.toBe(text);
  });

  it('takes, in a later game of the least-taken walker, the choice the games before took least', () => {
    const taken: Taken = new Map();
    const first = transcriptOf(1, leastTakenPicker(taken), taken);
    const second = transcriptOf(1, leastTakenPicker(taken), taken);
    const moves = [first, second].map((game) => game.match(/>> \d\. (Hail the bailiff|Walk away)\./)?.[1]);
    expect(new Set(moves)).toEqual(new Set(['Hail the bailiff', 'Walk away']));
  });
});

import { describe, expect, it } from 'vitest';
import {
  chapterFixture,
  choiceSceneFixture,
  combatSceneFixture,
  outcomeFixture,
  problemsOf,
  storyFilesFixture,
} from '../testing/storyFixtures';

const discriminatorMessage =
  "Invalid discriminator value. Expected 'scene' | 'check' | 'combat' | 'event' | 'branch' | 'ending'";

const checkScene = (fields: Record<string, unknown> = {}) => ({
  dc: 12,
  failure: outcomeFixture(),
  id: 'climb',
  skill: 'athletics',
  success: outcomeFixture(),
  text: 'The wall is slick.',
  type: 'check',
  ...fields,
});

const eventScene = (fields: Record<string, unknown> = {}) => ({
  effects: [{ setFlag: 'arrived' }],
  id: 'arrive',
  next: 'start',
  type: 'event',
  ...fields,
});

const branchScene = (fields: Record<string, unknown> = {}) => ({
  id: 'fork',
  otherwise: 'start',
  routes: [{ next: 'start', when: { flag: 'arrived' } }],
  type: 'branch',
  ...fields,
});

const endingScene = (fields: Record<string, unknown> = {}) => ({
  endingId: 'paid_up',
  id: 'the_end',
  kind: 'good',
  text: 'The ledger closes.',
  title: 'Paid Up',
  type: 'ending',
  ...fields,
});

/** The diagnostics of a chapter whose fifth scene is the one under test. */
const sceneProblems = (scene: unknown) =>
  problemsOf(
    storyFilesFixture({
      chapters: [
        { data: chapterFixture([choiceSceneFixture(), ...['a', 'b', 'c'].map((id) => eventScene({ id })), scene]), file: 'chapter-1.yaml' },
      ],
    }),
  );

describe('scenes', () => {
  it.each([
    ['a scene of no known kind', { id: 'x', type: 'cutscene', text: 7, frames: [] }, [['scenes[4].type', discriminatorMessage]]],
    ['a scene without a type', { id: 'x', text: 'Hm.' }, [['scenes[4].type', discriminatorMessage]]],
    ['a scene that is not a record', ['x'], [['scenes[4]', 'Invalid input: expected object, received array']]],
    [
      'a fight that may flee without a flee outcome',
      combatSceneFixture({ flee: undefined }),
      [['scenes[4].flee', 'a fight that allows fleeing needs a flee outcome']],
    ],
    [
      'a fight that may surrender without a surrender outcome',
      combatSceneFixture({ canSurrender: true }),
      [['scenes[4].surrender', 'a fight that allows surrender needs a surrender outcome']],
    ],
    [
      'a fight whose field has a blocking failure, which stops its rules',
      combatSceneFixture({ flee: undefined, canSurrender: true, tactics: 'none' }),
      [['scenes[4].tactics', 'Invalid input: expected array, received string']],
    ],
    ['a check of difficulty 41', checkScene({ dc: 41 }), [['scenes[4].dc', 'Too big: expected number to be <=40']]],
    ['a check of difficulty 0', checkScene({ dc: 0 }), [['scenes[4].dc', 'Too small: expected number to be >=1']]],
    ['choices on a check', checkScene({ choices: [] }), [['scenes[4]', 'Unrecognized key: "choices"']]],
    ['an event without effects', eventScene({ effects: [] }), [['scenes[4].effects', 'Too small: expected array to have >=1 items']]],
    ['a branch with text', branchScene({ text: 'Which way?' }), [['scenes[4]', 'Unrecognized key: "text"']]],
    [
      'an ending of an unknown kind',
      endingScene({ kind: 'happy' }),
      [['scenes[4].kind', 'Invalid option: expected one of "good"|"bad"|"bittersweet"|"neutral"']],
    ],
    [
      'a tactic with an unknown effect',
      combatSceneFixture({ tactics: [{ dc: 10, effect: 'taunt', id: 'jeer', label: 'Jeer', skill: 'intimidation' }] }),
      [['scenes[4].tactics[0].effect', 'Invalid option: expected one of "lowerMorale"|"disableEnemy"|"grantAdvantage"|"healAlly"']],
    ],
    ['a fight against nobody', combatSceneFixture({ enemies: [] }), [['scenes[4].enemies', 'Too small: expected array to have >=1 items']]],
  ])('%s', (_name, scene, problems) => {
    expect(sceneProblems(scene)).toEqual(problems.map(([path, message]) => [`chapter-1.yaml > ${path}`, message]));
  });

  it('reports both fight rules in their order when nothing blocks them', () => {
    expect(sceneProblems(combatSceneFixture({ flee: undefined, canSurrender: true }))).toEqual([
      ['chapter-1.yaml > scenes[4].flee', 'a fight that allows fleeing needs a flee outcome'],
      ['chapter-1.yaml > scenes[4].surrender', 'a fight that allows surrender needs a surrender outcome'],
    ]);
  });

  it.each([
    ['a fight that may not flee and has no flee outcome', combatSceneFixture({ canFlee: false, flee: undefined })],
    ['an event without text', eventScene()],
    ['a branch', branchScene()],
    ['a secret ending with an epilogue', endingScene({ secret: true, epilogue: 'Years later...' })],
    ['a check with critical outcomes', checkScene({ critFailure: outcomeFixture(), critSuccess: outcomeFixture() })],
  ])('accepts %s', (_name, scene) => {
    expect(sceneProblems(scene)).toEqual([]);
  });

  it('locates a deep requirement failure by its full path', () => {
    const choices = [0, 1, 2].map((index) => ({
      next: 'start',
      text: `Option ${index}`,
      ...(index === 2 && { requires: { any: [{ counter: 'Gold', atLeast: 1 }] } }),
    }));
    const scenes = [0, 1, 2, 3].map((index) => choiceSceneFixture(`scene_${index}`, index === 3 ? { choices } : {}));
    expect(problemsOf(storyFilesFixture({ chapters: [{ data: chapterFixture(scenes), file: 'chapter-1.yaml' }] }))).toEqual([
      [
        'chapter-1.yaml > scenes[3].choices[2].requires.any[0].counter',
        'must be snake_case: lowercase letters, digits and underscores, starting with a letter',
      ],
    ]);
  });
});

describe('chapters', () => {
  it.each([
    [{ scenes: [] }, 'chapter-1.yaml > scenes', 'Too small: expected array to have >=1 items'],
    [{ number: 0 }, 'chapter-1.yaml > number', 'Too small: expected number to be >=1'],
    [{ xpAward: -5 }, 'chapter-1.yaml > xpAward', 'Too small: expected number to be >=0'],
  ])('refuses %j', (fields, location, message) => {
    const data = { ...chapterFixture(), ...fields };
    expect(problemsOf(storyFilesFixture({ chapters: [{ data, file: 'chapter-1.yaml' }] }))).toEqual([[location, message]]);
  });

  it('locates a failure of the whole file at the bare file name', () => {
    const chapters = [{ data: [chapterFixture()], file: 'chapter-2.yaml' }];
    expect(problemsOf(storyFilesFixture({ chapters }))).toEqual([
      ['chapter-2.yaml', 'Invalid input: expected object, received array'],
    ]);
  });
});

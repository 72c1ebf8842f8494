import { describe, expect, it } from 'vitest';
import { abilityFixture, backgroundFixture, headerFixture, problemsOf, storyFilesFixture } from '../testing/storyFixtures';

const headerProblems = (fields: Record<string, unknown>) =>
  problemsOf(storyFilesFixture({ story: headerFixture(fields) }));

const origin = (fields: Record<string, unknown>) => ({
  description: 'Raised on the quays.',
  id: 'dockhand',
  name: 'Dockhand',
  ...fields,
});

const titleForms = { female: 'madam', male: 'sir', nonBinary: 'mx' };

describe('story.yaml', () => {
  it.each([
    ['id', 'Charter', 'must be a kebab-case slug'],
    ['id', 'charter--arrears', 'must be a kebab-case slug'],
    ['id', 'charter-', 'must be a kebab-case slug'],
    ['world', 'Vael Reach', 'must be a kebab-case slug'],
    ['startScene', 'Start', 'must be snake_case: lowercase letters, digits and underscores, starting with a letter'],
    ['estimatedMinutes', 7.5, 'Invalid input: expected int, received number'],
    ['estimatedMinutes', '75', 'Invalid input: expected number, received string'],
    ['estimatedMinutes', 0, 'Too small: expected number to be >=1'],
    ['version', 0, 'Too small: expected number to be >=1'],
    ['title', 1984, 'Invalid input: expected string, received number'],
    ['title', '', 'must not be empty'],
    ['title', null, 'Invalid input: expected string, received null'],
    ['contentNotes', [], 'Too small: expected array to have >=1 items'],
    ['origins', [], 'Too small: expected array to have >=1 items'],
    ['factions', null, 'Invalid input: expected array, received null'],
    ['difficulty', 'easy', 'Invalid option: expected one of "gentle"|"standard"|"hard"|"brutal"'],
  ])('%s of %j gives %j at its key', (key, value, message) => {
    expect(headerProblems({ [key]: value })).toEqual([[`story.yaml > ${key}`, message]]);
  });

  it.each([
    ['a title of three blanks', { title: '   ' }],
    ['an estimatedMinutes written 75.0', { estimatedMinutes: 75.0 }],
    ['a story id of any length', { id: `charter-${'a'.repeat(80)}` }],
    ['a start scene that names no scene', { startScene: 'nowhere' }],
  ])('accepts %s', (_name, fields) => {
    expect(headerProblems(fields)).toEqual([]);
  });

  it.each([
    [
      'an attribute bonus of 0',
      { origins: [origin({ attributeBonus: { agility: 0 } })] },
      ['story.yaml > origins[0].attributeBonus.agility', 'Too small: expected number to be >=1'],
    ],
    [
      'an attribute bonus of 3',
      { origins: [origin({ attributeBonus: { agility: 3 } })] },
      ['story.yaml > origins[0].attributeBonus.agility', 'Too big: expected number to be <=2'],
    ],
    [
      'a skill bonus above 10',
      { origins: [origin({ skillBonus: { lore: 11 } })] },
      ['story.yaml > origins[0].skillBonus.lore', 'Too big: expected number to be <=10'],
    ],
    [
      'a recommended build without presence',
      {
        backgrounds: [
          backgroundFixture({
            recommendedBuild: {
              attributes: { agility: 4, endurance: 5, insight: 6, intellect: 7, might: 3 },
              skills: {},
            },
          }),
        ],
      },
      ['story.yaml > backgrounds[0].recommendedBuild.attributes.presence', 'Invalid input: expected number, received undefined'],
    ],
    [
      'one favoured skill',
      { backgrounds: [backgroundFixture({ favouredSkills: ['lore'] })] },
      ['story.yaml > backgrounds[0].favouredSkills', 'Too small: expected array to have exactly 2 items'],
    ],
    [
      'three favoured skills',
      { backgrounds: [backgroundFixture({ favouredSkills: ['lore', 'melee', 'stealth'] })] },
      ['story.yaml > backgrounds[0].favouredSkills', 'Too big: expected array to have exactly 2 items'],
    ],
    [
      'an ability target outside the word list',
      { backgrounds: [backgroundFixture({ signatureAbility: abilityFixture({ target: 'everyone' }) })] },
      [
        'story.yaml > backgrounds[0].signatureAbility.target',
        'Invalid option: expected one of "enemy"|"allEnemies"|"ally"|"self"',
      ],
    ],
    [
      'ability damage that is not dice notation',
      { backgrounds: [backgroundFixture({ signatureAbility: abilityFixture({ damage: 'd8' }) })] },
      ['story.yaml > backgrounds[0].signatureAbility.damage', 'must be dice notation such as 1d8 or 2d6+3'],
    ],
    [
      'a condition lasting 0 rounds',
      { statusConditions: [{ description: 'Reeling.', durationRounds: 0, id: 'dazed', name: 'Dazed' }] },
      ['story.yaml > statusConditions[0].durationRounds', 'Too small: expected number to be >=1'],
    ],
    [
      'a skill the lexicon does not know',
      { lexicon: { skills: { haggling: { name: 'Haggling' } } } },
      ['story.yaml > lexicon.skills', 'Unrecognized key: "haggling"'],
    ],
    [
      'a title key that is not a snake-case id',
      { lexicon: { titles: { 'Sir-Madam': titleForms } } },
      ['story.yaml > lexicon.titles.Sir-Madam', 'Invalid key in record'],
    ],
    [
      'a starting reputation beyond 100',
      { factions: [{ description: 'Harbour masters.', id: 'harbour', name: 'Harbour', startingReputation: 101 }] },
      ['story.yaml > factions[0].startingReputation', 'Too big: expected number to be <=100'],
    ],
  ])('locates %s', (_name, fields, problem) => {
    expect(headerProblems(fields)).toEqual([problem]);
  });

  it('accepts a background that favours the same skill twice', () => {
    expect(headerProblems({ backgrounds: [backgroundFixture({ favouredSkills: ['lore', 'lore'] })] })).toEqual([]);
  });

  it('reports fields in the order of the field table whatever their order in the file, unknown keys last', () => {
    const reversed = Object.fromEntries(Object.entries(headerFixture({ blurb: '', id: 'Charter', title: 7 })).reverse());
    const story = { foo: 1, ...reversed, bar: 2 };
    expect(problemsOf(storyFilesFixture({ story }))).toEqual([
      ['story.yaml > blurb', 'must not be empty'],
      ['story.yaml > id', 'must be a kebab-case slug'],
      ['story.yaml > title', 'Invalid input: expected string, received number'],
      ['story.yaml', 'Unrecognized keys: "foo", "bar"'],
    ]);
  });

  it('reports a map value before the map\'s unknown keys, keys in file order', () => {
    const lexicon = { skills: { haggling: { name: 'Haggling' }, lore: { name: '' }, bargaining: { name: 'B' } } };
    expect(headerProblems({ lexicon })).toEqual([
      ['story.yaml > lexicon.skills.lore.name', 'must not be empty'],
      ['story.yaml > lexicon.skills', 'Unrecognized keys: "haggling", "bargaining"'],
    ]);
  });

  it.each([
    ['missing', undefined, 'Invalid input: expected object, received undefined'],
    ['empty', null, 'Invalid input: expected object, received null'],
    ['a list', [], 'Invalid input: expected object, received array'],
  ])('gives one diagnostic at the bare file name when the file is %s', (_name, story, message) => {
    expect(problemsOf(storyFilesFixture({ story }))).toEqual([['story.yaml', message]]);
  });
});

import { describe, expect, it } from 'vitest';
import { failuresOf } from '../testing/storyFixtures';
import { requirementKeys, requirementSchema } from './requirements';

const snakeCaseMessage = 'must be snake_case: lowercase letters, digits and underscores, starting with a letter';

describe('requirementSchema', () => {
  it('names the fourteen forms in matching order', () => {
    expect(requirementKeys).toEqual([
      'all', 'any', 'not', 'flag', 'counter', 'item', 'skill', 'attribute',
      'reputation', 'relationship', 'origin', 'background', 'chapterAtLeast', 'companion',
    ]);
  });

  it.each([
    { all: [{ flag: 'a' }, { not: { any: [{ origin: 'dockhand' }, { background: 'clerk' }] } }] },
    { counter: 'gold', atLeast: 2.5 },
    { reputation: 'harbour', atMost: -10, equals: -20 },
    { relationship: 'harbourmaster', equals: 0 },
    { item: 'broker_chit' },
    { atLeast: 0, skill: 'lore' },
    { atLeast: 10, attribute: 'might' },
    { chapterAtLeast: 2 },
    { companion: 'tamsin_rook', is: 'inParty' },
    { companion: 'tamsin_rook', loyaltyAtLeast: -5 },
  ])('accepts %j as it is written', (requirement) => {
    expect(requirementSchema.parse(requirement)).toEqual(requirement);
  });

  it.each([
    ['a flag that is not an id: the only candidate', { flag: 'Has-Key' }, [['flag', snakeCaseMessage]]],
    ['a counter without bounds', { counter: 'gold' }, [['', 'needs at least one of atLeast, atMost or equals']]],
    ['a reputation without bounds', { reputation: 'harbour' }, [['', 'needs at least one of atLeast, atMost or equals']]],
    ['a companion without a test', { companion: 'tamsin_rook' }, [['', 'needs at least one of is or loyaltyAtLeast']]],
    [
      'a companion test outside the word list',
      { companion: 'tamsin_rook', is: 'friendly' },
      [['is', 'Invalid option: expected one of "alive"|"dead"|"departed"|"inParty"|"recruited"']],
    ],
    ['a skill without a level: the closest form', { skill: 'lore' }, [['atLeast', 'Invalid input: expected number, received undefined']]],
    ['an item count of 0', { item: 'broker_chit', atLeast: 0 }, [['atLeast', 'Too small: expected number to be >=1']]],
    ['an attribute level of 0', { attribute: 'might', atLeast: 0 }, [['atLeast', 'Too small: expected number to be >=1']]],
    ['an empty list inside not', { not: { all: [] } }, [['not.all', 'Too small: expected array to have >=1 items']]],
    ['a key of another form', { counter: 'gold', atLeast: 1, is: 'alive' }, [['', 'Unrecognized key: "is"']]],
    [
      'a sole candidate wins over forms with fewer failures',
      { flag: 'Bad', atLeast: 3 },
      [['flag', snakeCaseMessage], ['', 'Unrecognized key: "atLeast"']],
    ],
    [
      'an inner requirement that matches no form',
      { any: [{ flag: 'a' }, { skill: 'haggling', atLeast: 2 }] },
      [
        [
          'any[1].skill',
          'Invalid option: expected one of "melee"|"marksmanship"|"stealth"|"athletics"|"piloting"|"tinkering"|' +
            '"lore"|"medicine"|"survival"|"persuasion"|"deception"|"intimidation"|"mysticism"',
        ],
      ],
    ],
  ])('%s', (_name, requirement, failures) => {
    expect(failuresOf(requirementSchema, requirement)).toEqual(failures);
  });
});

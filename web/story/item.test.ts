import { describe, expect, it } from 'vitest';
import { itemFixture, problemsOf, storyFilesFixture } from '../testing/storyFixtures';

const itemProblems = (...items: Record<string, unknown>[]) => problemsOf(storyFilesFixture({ items: { items } }));

describe('items.yaml', () => {
  const weaponBlock = { damage: '1d6', skill: 'melee' };

  it.each([
    ['a weapon in the head slot', { slot: 'head' }, [['items.yaml > items[0].slot', 'a weapon cannot go in the head slot']]],
    [
      'armour without a slot',
      { kind: 'armour', slot: undefined, armour: { damageReduction: 1, defence: 1 } },
      [['items.yaml > items[0].slot', 'a armour needs a slot to be equipped in']],
    ],
    [
      'a key with a slot',
      { kind: 'key', slot: 'neck', weapon: undefined },
      [['items.yaml > items[0].slot', 'a key cannot be equipped, so it needs no slot']],
    ],
    [
      'a weapon with neither block nor slot',
      { slot: undefined, weapon: undefined },
      [
        ['items.yaml > items[0].weapon', 'a weapon needs a weapon block'],
        ['items.yaml > items[0].slot', 'a weapon needs a slot to be equipped in'],
      ],
    ],
    [
      'armour without its block',
      { kind: 'armour', slot: 'body', weapon: undefined },
      [['items.yaml > items[0].armour', 'armour needs an armour block']],
    ],
    [
      'a consumable without its block',
      { kind: 'consumable', slot: undefined, weapon: undefined },
      [['items.yaml > items[0].consumable', 'a consumable needs a consumable block']],
    ],
    [
      'a kind outside the word list, which stops the cross-field rules',
      { kind: 'sword', slot: 'head', weapon: undefined },
      [['items.yaml > items[0].kind', 'Invalid option: expected one of "weapon"|"armour"|"accessory"|"consumable"|"key"|"misc"']],
    ],
    [
      'a slot outside the word list',
      { slot: 'tail' },
      [
        [
          'items.yaml > items[0].slot',
          'Invalid option: expected one of "mainHand"|"offHand"|"head"|"body"|"hands"|"legs"|"feet"|"neck"|"ring"',
        ],
      ],
    ],
    [
      'an unknown key, which does not stop the cross-field rules',
      { colour: 'red', slot: 'head' },
      [
        ['items.yaml > items[0]', 'Unrecognized key: "colour"'],
        ['items.yaml > items[0].slot', 'a weapon cannot go in the head slot'],
      ],
    ],
    [
      'an empty consumable block',
      { kind: 'consumable', slot: undefined, weapon: undefined, consumable: { effects: [] } },
      [['items.yaml > items[0].consumable.effects', 'Too small: expected array to have >=1 items']],
    ],
  ])('%s', (_name, fields, problems) => {
    expect(itemProblems(itemFixture(fields))).toEqual(problems);
  });

  it.each([
    [
      'a modifier with a negative bonus',
      {
        kind: 'armour',
        slot: 'body',
        weapon: undefined,
        armour: { damageReduction: 1, defence: 0 },
        modifiers: [{ bonus: -1, skill: 'stealth' }],
      },
    ],
    [
      'a block on an item of another kind',
      { kind: 'misc', slot: undefined, weapon: weaponBlock, consumable: { effects: [{ modifyHealth: 2 }] } },
    ],
    ['an accessory on a ring', { kind: 'accessory', slot: 'ring', weapon: undefined }],
    ['a weapon in the off hand', { slot: 'offHand' }],
  ])('accepts %s', (_name, fields) => {
    expect(itemProblems(itemFixture(fields))).toEqual([]);
  });

  it.each([
    [{ items: [] }, 'items.yaml > items', 'Too small: expected array to have >=1 items'],
    [null, 'items.yaml', 'Invalid input: expected object, received null'],
    [{ items: [itemFixture()], extra: [] }, 'items.yaml', 'Unrecognized key: "extra"'],
  ])('refuses the file %j', (items, location, message) => {
    expect(problemsOf(storyFilesFixture({ items }))).toEqual([[location, message]]);
  });
});

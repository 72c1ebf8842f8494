import { describe, expect, it } from 'vitest';
import { deepFreeze, testItem, testStory } from '../testing/rulesFixtures';
import {
  armourTotals,
  clearEquipmentSlot,
  equippedItems,
  freeEquipmentSlot,
  setEquipmentSlot,
  unequipCopies,
} from './equipment';

const story = deepFreeze(
  testStory({
    items: [
      testItem({ id: 'ring', kind: 'accessory', slot: 'ring' }),
      testItem({ armour: { damageReduction: 1, defence: 2 }, id: 'coat', kind: 'armour', slot: 'body' }),
      testItem({ armour: { damageReduction: 0, defence: 1 }, id: 'shield', kind: 'armour', slot: 'offHand' }),
    ],
  }),
);

describe('equipment slots', () => {
  it.each([
    [{}, 'ring', 'ringOne'],
    [{ ringOne: 'ring' }, 'ring', 'ringTwo'],
    [{ ringOne: 'ring', ringTwo: 'ring' }, 'ring', undefined],
    [{ ringOne: 'ring' }, 'offHand', 'offHand'],
    [{ offHand: 'shield' }, 'offHand', undefined],
  ] as const)('in %j finds a free place for %s: %s', (equipment, itemSlot, slot) => {
    expect(freeEquipmentSlot(deepFreeze(equipment), itemSlot)).toBe(slot);
  });

  it('sets and clears a slot', () => {
    const equipment = deepFreeze({ head: 'hat' });
    expect(setEquipmentSlot(equipment, 'feet', 'boots')).toEqual({ feet: 'boots', head: 'hat' });
    expect(clearEquipmentSlot(equipment, 'head')).toEqual({});
  });

  it('takes off copies in slot order until the count is reached', () => {
    const equipment = deepFreeze({ body: 'coat', ringOne: 'ring', ringTwo: 'ring' });
    expect(unequipCopies(equipment, 'ring', 1)).toEqual({ equipment: { body: 'coat', ringTwo: 'ring' }, removed: 1 });
    expect(unequipCopies(equipment, 'ring', 5)).toEqual({ equipment: { body: 'coat' }, removed: 2 });
    expect(unequipCopies(equipment, 'ring', 0)).toEqual({ equipment, removed: 0 });
  });

  it('lists the known worn items in slot order, a ring in two slots twice', () => {
    const equipment = deepFreeze({ ringTwo: 'ring', mystery: 'x', body: 'coat', ringOne: 'ring', head: 'lost_hat' });
    const worn = equippedItems(story, equipment);
    expect(worn.map(({ item, slot }) => [item.id, slot])).toEqual([
      ['coat', 'body'],
      ['ring', 'ringOne'],
      ['ring', 'ringTwo'],
    ]);
  });

  it('sums the armour of what is worn', () => {
    expect(armourTotals(story, deepFreeze({ body: 'coat', offHand: 'shield', ringOne: 'ring' }))).toEqual({
      damageReduction: 1,
      defence: 3,
    });
    expect(armourTotals(story, {})).toEqual({ damageReduction: 0, defence: 0 });
  });
});

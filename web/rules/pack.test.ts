import { describe, expect, it } from 'vitest';
import { deepFreeze, testItem, testState, testStory } from '../testing/rulesFixtures';
import type { EquipmentSlot } from './equipment';
import * as events from './events';
import type { GameState } from './gameState';
import { claimPending, declinePending, dropItem, equipItem, unequipSlot, useItem } from './pack';
import type { RuleResult } from './ruleResult';

const weapon = { damage: '1d6', skill: 'melee' };
const armour = { damageReduction: 0, defence: 1 };

const story = deepFreeze(
  testStory({
    items: [
      testItem({ id: 'sword', kind: 'weapon', slot: 'mainHand', weapon }),
      testItem({ id: 'axe', kind: 'weapon', slot: 'mainHand', weapon }),
      testItem({ armour, id: 'plate', kind: 'armour', slot: 'body', slots: 3 }),
      testItem({ armour, id: 'vest', kind: 'armour', slot: 'body' }),
      testItem({ id: 'ring', kind: 'accessory', slot: 'ring' }),
      testItem({ id: 'band', kind: 'accessory', slot: 'ring' }),
      testItem({ id: 'old_key', kind: 'key' }),
      testItem({ id: 'lamp', kind: 'misc' }),
      testItem({ id: 'rope', kind: 'misc' }),
      testItem({ id: 'crate', kind: 'misc', slots: 2 }),
      testItem({
        consumable: { effects: [{ modifyHealth: 5 }, { setFlag: 'drank' }] },
        id: 'tonic',
        kind: 'consumable',
      }),
    ],
  }),
);

const sword = { item: 'sword', quantity: 1 };
const vest = { item: 'vest', quantity: 1 };
const band = { item: 'band', quantity: 1 };

/** The test character's might of 4 carries 9 slots. */
const given = (overrides: Partial<GameState>): GameState => deepFreeze({ ...testState(story), ...overrides });

interface RefusalCase {
  readonly name: string;
  readonly state: GameState;
  readonly operation: (state: GameState) => RuleResult;
  readonly code: string;
  readonly message: string;
}

const succeeded = (result: RuleResult) => {
  if (!result.ok) throw new Error(`refused: ${result.message}`);
  return result;
};

describe('refusals of the pack', () => {
  const carryingSword = given({ inventory: [sword] });
  const fullPack = given({ equipment: { body: 'plate' }, inventory: [{ item: 'rope', quantity: 9 }] });

  it.each<RefusalCase>([
    {
      name: 'equip an unknown item',
      state: carryingSword,
      operation: (s) => equipItem(story, s, { item: 'phantom' }),
      code: 'unknown-item',
      message: 'there is no item phantom',
    },
    {
      name: 'equip an item without a slot, carried or not',
      state: given({}),
      operation: (s) => equipItem(story, s, { item: 'lamp' }),
      code: 'not-equippable',
      message: 'Lamp cannot be equipped',
    },
    {
      name: 'equip an item not carried, before its slot is looked at',
      state: given({}),
      operation: (s) => equipItem(story, s, { item: 'sword', slot: 'offHand' }),
      code: 'not-carried',
      message: 'Sword is not in the pack',
    },
    {
      name: 'equip into a slot the item cannot go in',
      state: carryingSword,
      operation: (s) => equipItem(story, s, { item: 'sword', slot: 'offHand' }),
      code: 'wrong-slot',
      message: 'Sword does not fit there',
    },
    {
      name: 'equip into a slot that is no slot at all',
      state: carryingSword,
      operation: (s) => equipItem(story, s, { item: 'sword', slot: 'constructor' as EquipmentSlot }),
      code: 'wrong-slot',
      message: 'Sword does not fit there',
    },
    {
      name: 'swap for a worn item bigger than the room freed',
      state: given({ equipment: { body: 'plate' }, inventory: [vest, { item: 'rope', quantity: 8 }] }),
      operation: (s) => equipItem(story, s, { item: 'vest' }),
      code: 'pack-full',
      message: 'there is no room in the pack for the swap',
    },
    {
      name: 'take off from an empty slot',
      state: given({}),
      operation: (s) => unequipSlot(story, s, 'ringOne'),
      code: 'slot-empty',
      message: 'nothing is equipped in the ringOne slot',
    },
    {
      name: 'take off from a slot named like a prototype member',
      state: given({}),
      operation: (s) => unequipSlot(story, s, 'toString' as EquipmentSlot),
      code: 'slot-empty',
      message: 'nothing is equipped in the toString slot',
    },
    {
      name: 'take off into a full pack',
      state: fullPack,
      operation: (s) => unequipSlot(story, s, 'body'),
      code: 'pack-full',
      message: 'there is no room in the pack',
    },
    {
      name: 'drop a key item, even one not carried',
      state: given({}),
      operation: (s) => dropItem(story, s, { item: 'old_key', quantity: 1 }),
      code: 'cannot-drop-key-item',
      message: 'Old key must be kept',
    },
    {
      name: 'drop an item that is only worn',
      state: given({ equipment: { mainHand: 'sword' } }),
      operation: (s) => dropItem(story, s, { item: 'sword', quantity: 1 }),
      code: 'not-carried',
      message: 'sword is not in the pack',
    },
    {
      name: 'drop no units of a carried item',
      state: carryingSword,
      operation: (s) => dropItem(story, s, { item: 'sword', quantity: 0 }),
      code: 'not-carried',
      message: 'sword is not in the pack',
    },
    {
      name: 'use an item that is only worn',
      state: given({ equipment: { mainHand: 'sword' } }),
      operation: (s) => useItem(story, s, 'sword'),
      code: 'not-carried',
      message: 'sword is not in the pack',
    },
    {
      name: 'use an item that only waits in pending',
      state: given({ pending: [{ item: 'tonic', quantity: 1 }] }),
      operation: (s) => useItem(story, s, 'tonic'),
      code: 'not-carried',
      message: 'tonic is not in the pack',
    },
    {
      name: 'use an item without effects',
      state: given({ inventory: [{ item: 'lamp', quantity: 1 }] }),
      operation: (s) => useItem(story, s, 'lamp'),
      code: 'not-usable',
      message: 'lamp cannot be used',
    },
    {
      name: 'use an item the story does not have',
      state: given({ inventory: [{ item: 'relic', quantity: 1 }] }),
      operation: (s) => useItem(story, s, 'relic'),
      code: 'not-usable',
      message: 'relic cannot be used',
    },
    {
      name: 'give up an item that is not waiting',
      state: given({ inventory: [{ item: 'rope', quantity: 1 }] }),
      operation: (s) => declinePending(s, 'rope'),
      code: 'not-pending',
      message: 'rope is not waiting to be picked up',
    },
  ])('refuses to $name and leaves the state as it was', ({ state, operation, code, message }) => {
    const before = structuredClone(state);
    expect(operation(state)).toEqual({ ok: false, code, message });
    expect(state).toEqual(before);
  });
});

describe('equipItem', () => {
  it('takes off the worn axe before putting on the sword', () => {
    const state = given({ equipment: { mainHand: 'axe' }, inventory: [sword, { item: 'rope', quantity: 2 }] });
    const result = succeeded(equipItem(story, state, { item: 'sword' }));
    expect(result.events).toEqual([
      events.itemUnequippedEvent('axe', 'mainHand'),
      events.itemEquippedEvent('sword', 'mainHand'),
    ]);
    expect(result.state.equipment).toEqual({ mainHand: 'sword' });
    expect(result.state.inventory).toEqual([
      { item: 'rope', quantity: 2 },
      { item: 'axe', quantity: 1 },
    ]);
  });

  it('counts the room of the unit put on when the pack is full', () => {
    const state = given({ equipment: { mainHand: 'axe' }, inventory: [sword, { item: 'rope', quantity: 8 }] });
    expect(succeeded(equipItem(story, state, { item: 'sword' })).state.inventory).toEqual([
      { item: 'rope', quantity: 8 },
      { item: 'axe', quantity: 1 },
    ]);
  });

  it.each<[string, GameState['equipment'], GameState['equipment'], GameState['inventory']]>([
    ['goes to ringOne when both are free', {}, { ringOne: 'ring' }, []],
    ['goes to ringTwo when ringOne is full', { ringOne: 'band' }, { ringOne: 'band', ringTwo: 'ring' }, []],
    ['replaces ringOne when both are full', { ringOne: 'band', ringTwo: 'band' }, { ringOne: 'ring', ringTwo: 'band' }, [
      band,
    ]],
  ])('a ring %s', (_, worn, equipment, inventory) => {
    const state = given({ equipment: worn, inventory: [{ item: 'ring', quantity: 1 }] });
    const result = succeeded(equipItem(story, state, { item: 'ring' }));
    expect(result.state.equipment).toEqual(equipment);
    expect(result.state.inventory).toEqual(inventory);
  });

  it('puts an item into the requested one of its places', () => {
    const state = given({ equipment: { ringOne: 'band' }, inventory: [{ item: 'ring', quantity: 2 }] });
    const result = succeeded(equipItem(story, state, { item: 'ring', slot: 'ringOne' }));
    expect(result.events).toEqual([
      events.itemUnequippedEvent('band', 'ringOne'),
      events.itemEquippedEvent('ring', 'ringOne'),
    ]);
    expect(result.state.inventory).toEqual([
      { item: 'ring', quantity: 1 },
      { item: 'band', quantity: 1 },
    ]);
  });
});

describe('unequipSlot', () => {
  it('puts the worn item back into the pack', () => {
    const state = given({ equipment: { body: 'plate', ringTwo: 'ring' } });
    expect(unequipSlot(story, state, 'ringTwo')).toEqual({
      ok: true,
      state: { ...state, equipment: { body: 'plate' }, inventory: [{ item: 'ring', quantity: 1 }] },
      events: [events.itemUnequippedEvent('ring', 'ringTwo')],
    });
  });
});

describe('dropItem', () => {
  it('drops what is carried, up to the quantity, never what is worn', () => {
    const state = given({
      equipment: { ringOne: 'ring' },
      inventory: [
        { item: 'ring', quantity: 2 },
        { item: 'rope', quantity: 1 },
      ],
    });
    const result = succeeded(dropItem(story, state, { item: 'ring', quantity: 5 }));
    expect(result.events).toEqual([events.itemDroppedEvent('ring', 2)]);
    expect(result.state).toEqual({ ...state, inventory: [{ item: 'rope', quantity: 1 }] });
  });

  it('drops an item the story does not know', () => {
    const state = given({ inventory: [{ item: 'relic', quantity: 1 }] });
    expect(succeeded(dropItem(story, state, { item: 'relic', quantity: 1 })).state.inventory).toEqual([]);
  });
});

describe('useItem', () => {
  it('spends one unit, then applies the effects in order', () => {
    const state = given({ health: 10, inventory: [{ item: 'tonic', quantity: 2 }] });
    const result = succeeded(useItem(story, state, 'tonic'));
    expect(result.events).toEqual([events.itemLostEvent('tonic', 1), events.healthChangedEvent(5, 15)]);
    expect(result.state).toEqual({
      ...state,
      flags: { drank: true },
      health: 15,
      inventory: [{ item: 'tonic', quantity: 1 }],
    });
  });
});

describe('pending items', () => {
  it('claims what fits in waiting order and leaves the rest waiting silently', () => {
    const state = given({
      inventory: [{ item: 'rope', quantity: 7 }],
      pending: [
        { item: 'ring', quantity: 2 },
        { item: 'plate', quantity: 1 },
        { item: 'crate', quantity: 1 },
      ],
    });
    const result = succeeded(claimPending(story, state));
    expect(result.events).toEqual([events.itemGainedEvent('ring', 2)]);
    expect(result.state.inventory).toEqual([
      { item: 'rope', quantity: 7 },
      { item: 'ring', quantity: 2 },
    ]);
    expect(result.state.pending).toEqual([
      { item: 'plate', quantity: 1 },
      { item: 'crate', quantity: 1 },
    ]);
  });

  it('claims part of a stack and keeps the rest waiting', () => {
    const state = given({ inventory: [{ item: 'rope', quantity: 8 }], pending: [{ item: 'ring', quantity: 3 }] });
    const result = succeeded(claimPending(story, state));
    expect(result.events).toEqual([events.itemGainedEvent('ring', 1)]);
    expect(result.state.pending).toEqual([{ item: 'ring', quantity: 2 }]);
  });

  it('succeeds without events when nothing fits or nothing waits', () => {
    const full = given({ inventory: [{ item: 'rope', quantity: 9 }], pending: [{ item: 'ring', quantity: 1 }] });
    expect(claimPending(story, full)).toEqual({ ok: true, state: full, events: [] });
  });

  it('gives up a whole waiting stack', () => {
    const state = given({ pending: [{ item: 'plate', quantity: 1 }, { item: 'ring', quantity: 3 }] });
    expect(declinePending(state, 'ring')).toEqual({
      ok: true,
      state: { ...state, pending: [{ item: 'plate', quantity: 1 }] },
      events: [events.itemDroppedEvent('ring', 3)],
    });
  });
});

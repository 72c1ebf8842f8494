import { describe, expect, it } from 'vitest';
import type { ItemStack } from '../story';
import { deepFreeze, testAttributes, testCharacter, testItem, testState, testStory } from '../testing/rulesFixtures';
import { itemGainedEvent, itemPendingEvent } from './events';
import { addStack, fittingQuantity, freeSlots, giveItems, itemSize, removeStack, slotsUsed } from './inventory';

const story = deepFreeze(
  testStory({
    items: [
      testItem({ id: 'crate', kind: 'misc', slots: 2 }),
      testItem({ id: 'anvil', kind: 'misc', slots: 3 }),
      testItem({ id: 'rope', kind: 'misc' }),
      testItem({ id: 'letter', kind: 'misc', slots: 0 }),
    ],
  }),
);

/** Might 4 gives a carrying limit of 9. */
const carrying = (inventory: readonly ItemStack[]) =>
  deepFreeze(testState(story, { inventory }, testCharacter({ attributes: testAttributes({ might: 4 }) })));

describe('room in the pack', () => {
  it.each([
    ['crate', 2],
    ['letter', 0],
    ['unknown_thing', 1],
  ])('gives %s a size of %i', (item, size) => {
    expect(itemSize(story, item)).toBe(size);
  });

  it('sums sizes over quantities and never counts below zero free slots', () => {
    expect(slotsUsed(story, [{ item: 'crate', quantity: 2 }, { item: 'rope', quantity: 3 }])).toBe(7);
    expect(freeSlots(story, carrying([{ item: 'crate', quantity: 4 }]))).toBe(1);
    expect(freeSlots(story, carrying([{ item: 'crate', quantity: 6 }]))).toBe(0);
  });

  // Three crates and a rope leave two of nine slots free.
  it.each([
    ['all of a size-0 item, whatever the load', { item: 'letter', quantity: 50 }, 50],
    ['as many size-1 units as slots are free', { item: 'rope', quantity: 3 }, 2],
    ['one unit of a size-2 item', { item: 'crate', quantity: 2 }, 1],
    ['no size-3 item', { item: 'anvil', quantity: 1 }, 0],
    ['nothing of a quantity of 0', { item: 'letter', quantity: 0 }, 0],
    ['nothing of a negative quantity', { item: 'letter', quantity: -2 }, 0],
  ])('fits %s', (_, stack, fitting) => {
    const state = carrying([{ item: 'crate', quantity: 3 }, { item: 'rope', quantity: 1 }]);
    expect(fittingQuantity(story, state, stack)).toBe(fitting);
  });
});

describe('stacks', () => {
  const stacks = deepFreeze([
    { item: 'rope', quantity: 2 },
    { item: 'crate', quantity: 1 },
  ]);

  it('adds to an entry in its place or appends a new one', () => {
    expect(addStack(stacks, { item: 'rope', quantity: 3 })).toEqual([
      { item: 'rope', quantity: 5 },
      { item: 'crate', quantity: 1 },
    ]);
    expect(addStack(stacks, { item: 'letter', quantity: 1 })).toEqual([...stacks, { item: 'letter', quantity: 1 }]);
  });

  it('removes what there is and drops an emptied entry', () => {
    expect(removeStack(stacks, { item: 'rope', quantity: 1 })).toEqual({
      entries: [
        { item: 'rope', quantity: 1 },
        { item: 'crate', quantity: 1 },
      ],
      removed: 1,
    });
    expect(removeStack(stacks, { item: 'rope', quantity: 5 })).toEqual({ entries: [stacks[1]], removed: 2 });
    expect(removeStack(stacks, { item: 'letter', quantity: 1 })).toEqual({ entries: stacks, removed: 0 });
  });

  it.each([0, -3, 1.5])('neither adds nor removes a quantity of %d', (quantity) => {
    expect(addStack(stacks, { item: 'rope', quantity })).toEqual(stacks);
    expect(addStack(stacks, { item: 'letter', quantity })).toEqual(stacks);
    expect(removeStack(stacks, { item: 'rope', quantity })).toEqual({ entries: stacks, removed: 0 });
  });
});

describe('giveItems', () => {
  it('puts what fits in the pack and the rest in pending', () => {
    const state = carrying([{ item: 'crate', quantity: 4 }]);
    const change = giveItems(story, state, { item: 'rope', quantity: 3 });
    expect(change.events).toEqual([itemGainedEvent('rope', 1), itemPendingEvent('rope', 2)]);
    expect(change.state.inventory).toEqual([
      { item: 'crate', quantity: 4 },
      { item: 'rope', quantity: 1 },
    ]);
    expect(change.state.pending).toEqual([{ item: 'rope', quantity: 2 }]);
  });

  it('adds to waiting units of the same item', () => {
    const state = deepFreeze({
      ...carrying([{ item: 'crate', quantity: 4 }]),
      pending: [{ item: 'anvil', quantity: 1 }],
    });
    const change = giveItems(story, state, { item: 'anvil', quantity: 2 });
    expect(change.events).toEqual([itemPendingEvent('anvil', 2)]);
    expect(change.state.pending).toEqual([{ item: 'anvil', quantity: 3 }]);
  });

  it.each([0, -2])('gives nothing for a quantity of %i', (quantity) => {
    const state = carrying([]);
    const change = giveItems(story, state, { item: 'rope', quantity });
    expect(change).toEqual({ events: [], state });
  });
});

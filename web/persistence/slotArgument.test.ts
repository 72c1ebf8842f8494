import { describe, expect, it } from 'vitest';
import { encodeSlotArgument, parseSlotArgument, type SlotArgument } from './slotArgument';
import { slotLabel } from './slotNames';

describe('slotLabel', () => {
  it.each([
    ['autosave-5', 'Autosave 5'],
    ['autosave-2', 'Autosave 2'],
    ['slot-1', 'Slot 1'],
    ['slot-3', 'Slot 3'],
  ])('labels %s as %s', (slot, label) => {
    expect(slotLabel(slot)).toBe(label);
  });
});

describe('slot arguments', () => {
  it.each<[string | undefined, SlotArgument | undefined]>([
    ['quay-story:slot-2', { backupId: undefined, slot: 'slot-2', storyId: 'quay-story' }],
    ['quay-story:autosave-2:0003', { backupId: '0003', slot: 'autosave-2', storyId: 'quay-story' }],
    ['quay-story:slot-1:7:extra', { backupId: '7', slot: 'slot-1', storyId: 'quay-story' }],
    ['quay-story:slot-4', undefined],
    ['quay-story:Slot-1', undefined],
    ['quay-story', undefined],
    ['', undefined],
    [undefined, undefined],
  ])('parses %j', (text, argument) => {
    expect(parseSlotArgument(text)).toEqual(argument);
  });

  it.each<[SlotArgument, string]>([
    [{ slot: 'slot-3', storyId: 'quay-story' }, 'quay-story:slot-3'],
    [{ backupId: '12', slot: 'autosave-1', storyId: 'quay-story' }, 'quay-story:autosave-1:12'],
  ])('encodes %j as %s and reads it back', (argument, text) => {
    expect(encodeSlotArgument(argument)).toBe(text);
    expect(parseSlotArgument(text)).toEqual({ backupId: undefined, ...argument });
  });
});

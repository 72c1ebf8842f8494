import { describe, expect, it } from 'vitest';
import { humaniseId } from './words';

describe('humaniseId', () => {
  it.each([
    ['old_mill_key', 'Old mill key'],
    ['a_b_c', 'A b c'],
    ['lore', 'Lore'],
    ['ch2_gate', 'Ch2 gate'],
    ['', ''],
  ])('turns %j into %j', (id, label) => {
    expect(humaniseId(id)).toBe(label);
  });
});

import { describe, expect, it } from 'vitest';
import { typingBudget } from './typewriter';

describe('typingBudget', () => {
  it('gives one character a beat at normal speed', () => {
    expect(typingBudget('normal', 25, 0)).toEqual({ characters: 1, carry: 0 });
  });

  it('carries the fraction so fast speed gives 2, 2, 2, then 3 over four beats', () => {
    const beats: number[] = [];
    let carry = 0;
    for (let beat = 0; beat < 4; beat += 1) {
      const budget = typingBudget('fast', 25, carry);
      beats.push(budget.characters);
      carry = budget.carry;
    }
    expect(beats).toEqual([2, 2, 2, 3]);
    expect(carry).toBe(0);
  });

  it('turns a carried fraction into a character at slow speed', () => {
    const budget = typingBudget('slow', 25, 0.9);
    expect(budget.characters).toBe(1);
    expect(budget.carry).toBeCloseTo(0.35);
  });

  it('gives nothing and keeps the carry when typing is off', () => {
    expect(typingBudget('off', 25, 0.6)).toEqual({ characters: 0, carry: 0.6 });
  });
});

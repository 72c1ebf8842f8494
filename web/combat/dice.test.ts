import { describe, expect, it } from 'vitest';
import { rollDie } from '../rules/randomDraws';
import { createRng } from '../rules/rng';
import { rngRolling } from '../testing/fightFixtures';
import { attackRoll } from './attacks';
import { diceOf, parseDice, rollDamage, rollDice } from './dice';

describe('parseDice', () => {
  it.each([
    ['2d6+3', { count: 2, modifier: 3, sides: 6 }],
    ['1d8', { count: 1, modifier: 0, sides: 8 }],
    ['1d4-2', { count: 1, modifier: -2, sides: 4 }],
    ['99d999+0', { count: 99, modifier: 0, sides: 999 }],
  ])('reads %s', (text, dice) => {
    expect(parseDice(text)).toEqual(dice);
  });

  it.each(['d6', '0d6', '1d0', '1D6', '100d6', '1d1000', ' 1d6', '1d6 ', '1d6+', '2d6+-1', '01d6', '1d6\n', ''])(
    'refuses %j',
    (text) => {
      expect(parseDice(text)).toBeUndefined();
    },
  );

  it('rolls notation it cannot read as one die that always shows 1', () => {
    const roll = rollDice(createRng(3), diceOf('1D6'));
    expect(roll.value).toEqual({ rolls: [1], total: 1 });
    expect(roll.state.counter).toBe(1);
  });
});

describe('rollDice and rollDamage', () => {
  it('draws one die per count and adds the modifier to their sum', () => {
    const start = createRng(0);
    const roll = rollDice(start, { count: 3, modifier: -2, sides: 6 });
    // Seed 0's first d6 faces are 4, 2, 1.
    expect(roll.value).toEqual({ rolls: [4, 2, 1], total: 5 });
    expect(roll.state.counter).toBe(3);
  });

  it('doubles the dice of a critical but counts the modifier once', () => {
    const start = rngRolling([[6, 4], [6, 5], [6, 2], [6, 6]]);
    const damage = rollDamage(start, { count: 2, modifier: 1, sides: 6 }, true);
    expect(damage.value).toBe(4 + 5 + 1 + 2 + 6);
    expect(damage.state.counter - start.counter).toBe(4);
  });

  it('rolls an ordinary blow once', () => {
    const start = rngRolling([[6, 4], [6, 5]]);
    expect(rollDamage(start, { count: 2, modifier: 1, sides: 6 }, false)).toEqual({
      state: { counter: start.counter + 2, seed: 0 },
      value: 10,
    });
  });
});

describe('attackRoll', () => {
  it.each([
    { natural: 20, bonus: 2, defence: 30, hit: true, tier: 'success' },
    { natural: 20, bonus: 10, defence: 30, hit: true, tier: 'critSuccess' },
    { natural: 1, bonus: 25, defence: 10, hit: false, tier: 'failure' },
    { natural: 1, bonus: 0, defence: 10, hit: false, tier: 'critFailure' },
    { natural: 10, bonus: 3, defence: 13, hit: true, tier: 'success' },
    { natural: 10, bonus: 2, defence: 13, hit: false, tier: 'failure' },
  ])('a natural $natural with bonus $bonus against $defence: $tier', ({ natural, bonus, defence, hit, tier }) => {
    const start = rngRolling([[20, natural]]);
    const roll = attackRoll(start, bonus, defence);
    expect(roll.value).toEqual({ defence, hit, natural, tier, total: natural + bonus });
    expect(roll.state).toEqual(rollDie(start, 20).state);
  });
});

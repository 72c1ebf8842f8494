import { describe, expect, it } from 'vitest';
import { createRng } from '../rules/rng';
import { fightStory, rngRolling, shaken } from '../testing/fightFixtures';
import { testCondition } from '../testing/rulesFixtures';
import { addCombatCondition, lingeringDamage, tickConditions } from './combatConditions';

const draining = testCondition({ damagePerRound: '1d2-3', id: 'draining' });
const burning = testCondition({ damagePerRound: '1d6', id: 'burning' });
const story = fightStory({ statusConditions: [shaken, draining, burning] });

describe('addCombatCondition', () => {
  it('appends a new condition with its full duration, or none for one the story lacks', () => {
    expect(addCombatCondition(story, [], 'shaken')).toEqual({
      applied: true,
      conditions: [{ id: 'shaken', remainingRounds: 3 }],
    });
    expect(addCombatCondition(story, [], 'hexed')).toEqual({
      applied: true,
      conditions: [{ id: 'hexed', remainingRounds: null }],
    });
  });

  it('restarts a condition the holder has and moves it last', () => {
    const held = [
      { id: 'shaken', remainingRounds: 1 },
      { id: 'hexed', remainingRounds: null },
    ];
    expect(addCombatCondition(story, held, 'shaken')).toEqual({
      applied: false,
      conditions: [
        { id: 'hexed', remainingRounds: null },
        { id: 'shaken', remainingRounds: 3 },
      ],
    });
  });
});

describe('tickConditions', () => {
  it('counts each timed condition down, lets the last turn expire it and keeps the untimed', () => {
    expect(
      tickConditions([
        { id: 'a', remainingRounds: 3 },
        { id: 'b', remainingRounds: 1 },
        { id: 'c', remainingRounds: null },
        { id: 'd', remainingRounds: 0 },
      ]),
    ).toEqual({
      conditions: [
        { id: 'a', remainingRounds: 2 },
        { id: 'c', remainingRounds: null },
      ],
      expired: ['b', 'd'],
    });
  });
});

describe('lingeringDamage', () => {
  it('sums the dice of every damaging condition in order and draws nothing for the others', () => {
    const rng = rngRolling([[6, 5], [2, 2]]);
    const conditions = [
      { id: 'burning', remainingRounds: 1 },
      { id: 'shaken', remainingRounds: 2 },
      { id: 'hexed', remainingRounds: null },
      { id: 'draining', remainingRounds: 3 },
    ];
    // 5 from the fire and 2 - 3 from the drain.
    expect(lingeringDamage(story, conditions, rng)).toEqual({ state: { counter: rng.counter + 2, seed: 0 }, value: 4 });
  });

  it('draws the dice even when the total comes to nothing', () => {
    const rng = createRng(0);
    expect(lingeringDamage(story, [{ id: 'draining', remainingRounds: 1 }], rng).state.counter).toBe(1);
  });
});

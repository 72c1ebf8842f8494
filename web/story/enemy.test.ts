import { describe, expect, it } from 'vitest';
import { enemyFixture, problemsOf, storyFilesFixture } from '../testing/storyFixtures';

const enemyProblems = (enemy: Record<string, unknown>) =>
  problemsOf(storyFilesFixture({ enemies: { enemies: [enemy] } }));

describe('enemies.yaml', () => {
  it.each([
    [{ behaviour: 'scripted' }, 'enemies[0].script', 'scripted behaviour needs a script'],
    [{ behaviour: 'scripted', script: [] }, 'enemies[0].script', 'Too small: expected array to have >=1 items'],
    [{ moraleBelowPercent: 100 }, 'enemies[0].moraleBelowPercent', 'Too big: expected number to be <=99'],
    [
      { phases: [{ text: 'It staggers.', whenHealthBelowPercent: 0 }] },
      'enemies[0].phases[0].whenHealthBelowPercent',
      'Too small: expected number to be >=1',
    ],
    [{ health: 0 }, 'enemies[0].health', 'Too small: expected number to be >=1'],
    [{ damage: '1d6 + 2' }, 'enemies[0].damage', 'must be dice notation such as 1d8 or 2d6+3'],
  ])('%j gives %j: %j', (fields, path, message) => {
    expect(enemyProblems(enemyFixture(fields))).toEqual([[`enemies.yaml > ${path}`, message]]);
  });

  it.each([
    ['a script given with another behaviour', { script: ['attack'] }],
    ['a negative attack bonus and a large modifier', { attackBonus: -2, damage: '2d12+10' }],
  ])('accepts %s', (_name, fields) => {
    expect(enemyProblems(enemyFixture(fields))).toEqual([]);
  });
});

import { describe, expect, it } from 'vitest';
import { allyIn, enemyIn, fightOf, fightStory, gameWith } from '../testing/fightFixtures';
import { healAlly, healEnemy, healPlayer } from './healing';
import { isBelowPercent, isWounded } from './healthShare';

const story = fightStory();

const fight = (health: number) => {
  const game = gameWith(story, { health }, true);
  return fightOf(game, { ally: allyIn(story, game), enemies: [enemyIn(story, 'dock_thug', { health: 10 })] });
};

describe('healing', () => {
  // A rolled total below 0 (a negative modifier) must not wound through a healing rule.
  it.each([
    ['up to the maximum', 20, 5, 2, 22],
    ['nothing at full health', 22, 3, 0, 22],
    ['nothing for a total below 0', 10, -2, 0, 10],
    ['without lowering a health above the maximum', 25, 4, 0, 25],
  ])('heals the player %s', (_, health, amount, applied, remaining) => {
    expect(healPlayer(fight(health), { actor: 'Tamsin Rook', amount })).toMatchObject({
      events: [{ actor: 'Tamsin Rook', amount: applied, remaining, target: 'Mara', type: 'healed' }],
      state: { health: remaining },
    });
  });

  it('heals the companion in its companion state and an enemy in its instance, never below where they were', () => {
    const state = fight(22);
    const ally = healAlly(state, state.combat.ally!, { actor: 'Mara', amount: -4 });
    expect(ally.events).toEqual([{ actor: 'Mara', amount: 0, remaining: 25, target: 'Tamsin Rook', type: 'healed' }]);
    const enemy = healEnemy(state, state.combat.enemies[0]!, { actor: 'Dock thug', amount: 9 });
    expect(enemy.events).toEqual([{ actor: 'Dock thug', amount: 6, remaining: 16, target: 'Dock thug', type: 'healed' }]);
    expect(enemy.state.combat.enemies[0]?.health).toBe(16);
  });
});

describe('health shares', () => {
  // 29 / 100 * 100 is 28.999999999999996 in floating point, which would read as below 29 %.
  it.each([
    [29, 100, 29, false],
    [28, 100, 29, true],
    [57, 100, 57, false],
    [1, 3, 34, true],
    [1, 3, 33, false],
  ])('%i of %i is below %i %%: %s', (health, maxHealth, percent, below) => {
    expect(isBelowPercent({ health, maxHealth }, percent)).toBe(below);
  });

  it('counts exactly half as not wounded', () => {
    expect(isWounded({ health: 11, maxHealth: 22 })).toBe(false);
    expect(isWounded({ health: 10, maxHealth: 22 })).toBe(true);
  });
});

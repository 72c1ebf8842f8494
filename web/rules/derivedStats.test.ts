import { describe, expect, it } from 'vitest';
import { deepFreeze, testAttributes, testCharacter, testItem, testState, testStory } from '../testing/rulesFixtures';
import { characterMaxima, deriveStats, playerStats } from './derivedStats';

describe('derived statistics', () => {
  it('derives every statistic from the attributes and the armour defence', () => {
    const attributes = testAttributes({ agility: 5, endurance: 4, insight: 3, might: 4 });
    expect(deriveStats(attributes, 2)).toEqual({
      carryLimit: 9,
      defence: 15,
      focus: 10,
      health: 22,
      initiativeBonus: 8,
    });
    expect(deriveStats(attributes).defence).toBe(13);
  });

  it('gives the health and focus maxima of the character', () => {
    const character = testCharacter({ attributes: testAttributes({ endurance: 7, insight: 6 }) });
    expect(characterMaxima(character)).toEqual({ focus: 16, health: 31 });
  });

  it('adds worn armour to the defence only', () => {
    const story = deepFreeze(
      testStory({
        items: [
          testItem({ armour: { damageReduction: 0, defence: 1 }, id: 'helmet', kind: 'armour', slot: 'head' }),
          testItem({ armour: { damageReduction: 1, defence: 2 }, id: 'boots', kind: 'armour', slot: 'feet' }),
        ],
      }),
    );
    const bare = testState(story);
    const dressed = deepFreeze({ ...bare, equipment: { feet: 'boots', head: 'helmet' } });
    const plain = playerStats(story, bare);
    expect(playerStats(story, dressed)).toEqual({ ...plain, defence: plain.defence + 3 });
  });
});

import { describe, expect, it } from 'vitest';
import { deepFreeze, testAttributes, testCharacter, testState, testStory } from '../testing/rulesFixtures';
import { characterMaxima } from './derivedStats';
import { spendExperience, type Upgrade, upgradeOptions } from './experience';
import type { Character, GameState } from './gameState';
import { attributeIds, skillIds } from './words';

const story = deepFreeze(testStory());

const stateWith = (overrides: Partial<GameState>, character: Partial<Character> = {}) =>
  deepFreeze(testState(story, overrides, testCharacter(character)));

const skillsWith = (ranks: Partial<Character['skills']>): Character['skills'] => ({
  ...testCharacter().skills,
  ...ranks,
});

describe('upgradeOptions', () => {
  it('offers attributes then skills in canonical order, priced by the new value', () => {
    const state = stateWith(
      {},
      {
        attributes: testAttributes({ agility: 10, might: 5 }),
        skills: skillsWith({ lore: 3, melee: 10 }),
      },
    );
    const options = upgradeOptions(state);
    expect(options.map(({ id }) => id)).toEqual([
      ...attributeIds.filter((id) => id !== 'agility'),
      ...skillIds.filter((id) => id !== 'melee'),
    ]);
    expect(options[0]).toEqual({ cost: 12, current: 5, id: 'might', kind: 'attribute' });
    expect(options.find(({ id }) => id === 'lore')).toEqual({ cost: 4, current: 3, id: 'lore', kind: 'skill' });
    expect(options.find(({ id }) => id === 'stealth')).toEqual({ cost: 1, current: 0, id: 'stealth', kind: 'skill' });
  });
});

describe('spendExperience', () => {
  const base = { attributes: testAttributes({ might: 5 }), skills: skillsWith({ lore: 3, melee: 10 }) };

  it.each<[string, number, Upgrade, string, string]>([
    [
      'too little experience',
      11,
      { id: 'might', kind: 'attribute' },
      'not-enough-experience',
      'might costs 12 experience',
    ],
    ['a skill at its cap', 99, { id: 'melee', kind: 'skill' }, 'at-maximum', 'melee cannot be raised any further'],
    ['an attribute as a skill', 99, { id: 'might', kind: 'skill' }, 'unknown-upgrade', 'there is no skill might'],
    ['an unknown attribute', 99, { id: 'luck', kind: 'attribute' }, 'unknown-upgrade', 'there is no attribute luck'],
    ['a prototype key', 99, { id: 'constructor', kind: 'skill' }, 'unknown-upgrade', 'there is no skill constructor'],
  ])('refuses %s', (_, experience, upgrade, code, message) => {
    expect(spendExperience(stateWith({ experience }, base), deepFreeze(upgrade))).toEqual({ ok: false, code, message });
  });

  it('refuses an attribute at its cap as at its maximum', () => {
    const state = stateWith({ experience: 99 }, { attributes: testAttributes({ agility: 10 }) });
    expect(spendExperience(state, { id: 'agility', kind: 'attribute' })).toMatchObject({ code: 'at-maximum' });
  });

  it('raises might for exactly its cost', () => {
    const result = spendExperience(stateWith({ experience: 12 }, base), { id: 'might', kind: 'attribute' });
    expect(result.ok && result.state.character.attributes.might).toBe(6);
    expect(result.ok && result.state.experience).toBe(0);
    expect(result.ok && result.events).toEqual([{ type: 'attribute-raised', attribute: 'might', cost: 12, value: 6 }]);
  });

  it('raises a skill from 3 to 4 for 4 experience, leaving health and focus alone', () => {
    const state = stateWith({ experience: 10, focus: 5, health: 9 }, base);
    const result = spendExperience(state, { id: 'lore', kind: 'skill' });
    expect(result).toEqual({
      ok: true,
      state: {
        ...state,
        character: { ...state.character, skills: { ...state.character.skills, lore: 4 } },
        experience: 6,
      },
      events: [{ type: 'skill-raised', cost: 4, rank: 4, skill: 'lore' }],
    });
    expect(result.ok && Object.keys(result.state)).toEqual(Object.keys(state));
  });

  it('lifts health with its maximum when endurance rises', () => {
    const character = { attributes: testAttributes({ endurance: 4 }) };
    const result = spendExperience(stateWith({ experience: 10, health: 7 }, character), {
      id: 'endurance',
      kind: 'attribute',
    });
    expect(result.ok && [result.state.health, characterMaxima(result.state.character).health]).toEqual([10, 25]);
    // Told, so that the next change of health the player reads counts on from 10, not from 7.
    expect(result.ok && result.events).toEqual([
      { type: 'attribute-raised', attribute: 'endurance', cost: 10, value: 5 },
      { type: 'health-changed', amount: 3, health: 10 },
    ]);
  });

  it('lifts focus with its maximum when insight rises', () => {
    const character = { attributes: testAttributes({ insight: 3 }) };
    const result = spendExperience(stateWith({ experience: 8, focus: 1, health: 5 }, character), {
      id: 'insight',
      kind: 'attribute',
    });
    expect(result.ok && [result.state.focus, result.state.health, result.state.experience]).toEqual([3, 5, 0]);
    expect(result.ok && result.events.at(-1)).toEqual({ type: 'focus-changed', amount: 2, focus: 3 });
  });

  it('can be repeated while experience lasts', () => {
    const lore: Upgrade = { id: 'lore', kind: 'skill' };
    const first = spendExperience(stateWith({ experience: 9 }, base), lore);
    const second = first.ok ? spendExperience(first.state, lore) : first;
    expect(second.ok && [second.state.character.skills.lore, second.state.experience]).toEqual([5, 0]);
    const third = second.ok ? spendExperience(second.state, lore) : second;
    expect(third).toEqual({ ok: false, code: 'not-enough-experience', message: 'lore costs 6 experience' });
  });
});

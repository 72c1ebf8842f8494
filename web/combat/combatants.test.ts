import { describe, expect, it } from 'vitest';
import { allyIn, enemyIn, fightOf, fightStory, gameWith, shaken, tamsinRook } from '../testing/fightFixtures';
import { testAttributes, testCharacter, testItem } from '../testing/rulesFixtures';
import {
  allyDamageReduction,
  allyDefence,
  allySkillBonus,
  allyWeapon,
  mainHandWeapon,
  playerCombatant,
  playerDamageReduction,
  playerDefence,
  unarmedWeapon,
} from './combatants';

const staff = testItem({ id: 'staff', kind: 'weapon', slot: 'mainHand', weapon: { damage: '1d4', skill: 'mysticism' } });
const helm = testItem({ armour: { damageReduction: 2, defence: 2 }, id: 'helm', kind: 'armour', slot: 'head' });
const story = fightStory({ items: [...fightStory().items, staff, helm] });

describe('the player as a combatant', () => {
  it.each([
    ['melee', { might: 7 }, 3],
    ['marksmanship', { agility: 4 }, 2],
    ['mysticism', { insight: 5 }, 2],
  ] as const)('takes the %s damage bonus from half the bare governing attribute', (skill, attributes, bonus) => {
    const character = testCharacter({ attributes: testAttributes(attributes) });
    const state = gameWith(story, { character, conditions: [{ id: 'shaken', remainingRounds: 2 }] });
    expect(playerCombatant(story, state).damageBonus(skill)).toBe(bonus);
  });

  it('rolls with the skill bonus of checks, conditions and worn items included', () => {
    const state = gameWith(story, { conditions: [{ id: 'shaken', remainingRounds: 2 }] });
    expect(playerCombatant(story, state).skillBonus('melee')).toBe(4 - shaken.checkPenalty);
  });

  it('fights with the main hand only, bare-handed when it holds no weapon', () => {
    expect(mainHandWeapon(story, gameWith(story, { equipment: { mainHand: 'staff' } }))).toEqual(staff.weapon);
    expect(mainHandWeapon(story, gameWith(story, { equipment: { offHand: 'combat_blade' } }))).toEqual(unarmedWeapon);
    expect(mainHandWeapon(story, gameWith(story, { equipment: { mainHand: 'lost_sword' } }))).toEqual(unarmedWeapon);
  });

  it('is defended by agility and armour, four more while defending, whatever its conditions', () => {
    const game = gameWith(story, { conditions: [{ id: 'shaken', remainingRounds: 2 }], equipment: { head: 'helm' } });
    const state = fightOf(game, { enemies: [enemyIn(story, 'dock_thug')] });
    expect(playerDefence(story, state)).toBe(15);
    expect(playerDefence(story, { ...state, combat: { ...state.combat, playerDefending: true } })).toBe(19);
    expect(playerDamageReduction(story, state)).toBe(2);
  });
});

describe('the companion as a combatant', () => {
  const game = gameWith(story, {}, true);

  it('wears all its gear and strikes with its first weapon', () => {
    const armed = allyIn(story, game, {
      definition: { ...tamsinRook, gear: ['helm', 'ghost', 'staff'].map((item) => ({ item, quantity: 1 })) },
    });
    expect(allyWeapon(story, armed)).toEqual(staff.weapon);
    expect(allyDefence(story, armed)).toBe(8 + 5 + 2);
    expect(allyDefence(story, { ...armed, defending: true })).toBe(19);
    expect(allyDamageReduction(story, armed)).toBe(2);
    expect(allyWeapon(story, allyIn(story, game))).toEqual(unarmedWeapon);
  });

  it('rolls with its grown attribute and rank less its conditions, never its items', () => {
    const conditions = [
      { id: 'shaken', remainingRounds: 1 },
      { id: 'hexed', remainingRounds: null },
    ];
    const ally = allyIn(story, game, { conditions });
    expect(allySkillBonus(story, ally, 'medicine')).toBe(6 + 3 - 2);
    expect(allySkillBonus(story, ally, 'melee')).toBe(4 - 2);
  });
});

import { skillBonus } from '../rules/checks';
import { deriveStats, playerStats } from '../rules/derivedStats';
import { armourTotals, wornItem } from '../rules/equipment';
import type { ActiveCondition, GameState } from '../rules/gameState';
import { combatRules, skillAttributes } from '../rules/rulesConstants';
import { findById } from '../rules/storyRecords';
import type { ArmourBlock, Attributes, Item, Skill, Story, WeaponBlock } from '../story';
import type { CombatAlly, EnemyInstance, FightState } from './combatState';

/** The player's side as an attacker. */
export interface Combatant {
  readonly name: string;
  readonly skillBonus: (skill: Skill) => number;
  readonly damageBonus: (skill: Skill) => number;
}

export const unarmedWeapon: WeaponBlock = { damage: combatRules.unarmedDamage, skill: 'melee' };

/** Blows hit harder with the bare attribute that governs the skill; nothing worn changes it. */
const damageBonus =
  (attributes: Attributes) =>
  (skill: Skill): number =>
    Math.floor(attributes[skillAttributes[skill]] / combatRules.damageBonusDivisor);

/** An id the story does not have weighs nothing. */
export const conditionPenalty = (story: Story, conditions: readonly ActiveCondition[]): number =>
  conditions.reduce((total, { id }) => total + (findById(story.statusConditions, id)?.checkPenalty ?? 0), 0);

export const playerCombatant = (story: Story, state: GameState): Combatant => ({
  name: state.character.name,
  skillBonus: (skill) => skillBonus(story, state, skill),
  damageBonus: damageBonus(state.character.attributes),
});

/** Items never modify the companion's rolls. */
export const allySkillBonus = (story: Story, ally: CombatAlly, skill: Skill): number => {
  const { attributes, skills } = ally.definition;
  return attributes[skillAttributes[skill]] + (skills[skill] ?? 0) - conditionPenalty(story, ally.conditions);
};

export const allyCombatant = (story: Story, ally: CombatAlly): Combatant => ({
  name: ally.name,
  skillBonus: (skill) => allySkillBonus(story, ally, skill),
  damageBonus: damageBonus(ally.definition.attributes),
});

/** A weapon carried in the off hand is never used to attack. */
export const mainHandWeapon = (story: Story, state: GameState): WeaponBlock => {
  const itemId = wornItem(state.equipment, 'mainHand');
  const item = itemId === undefined ? undefined : findById(story.items, itemId);
  return item?.weapon ?? unarmedWeapon;
};

/** The companion wears all of its gear; ids the story does not have are passed over. */
export const allyGear = (story: Story, ally: CombatAlly): readonly Item[] =>
  ally.definition.gear.flatMap(({ item }) => findById(story.items, item) ?? []);

export const allyWeapon = (story: Story, ally: CombatAlly): WeaponBlock =>
  allyGear(story, ally).find((item) => item.weapon !== undefined)?.weapon ?? unarmedWeapon;

const gearArmour = (story: Story, ally: CombatAlly, part: keyof ArmourBlock): number =>
  allyGear(story, ally).reduce((total, { armour }) => total + (armour?.[part] ?? 0), 0);

const defendBonus = (defending: boolean): number => (defending ? combatRules.defendBonus : 0);

/** Conditions lower roll bonuses only, never a defence or a damage reduction. */
export const playerDefence = (story: Story, state: FightState): number =>
  playerStats(story, state).defence + defendBonus(state.combat.playerDefending);

export const allyDefence = (story: Story, ally: CombatAlly): number =>
  deriveStats(ally.definition.attributes, gearArmour(story, ally, 'defence')).defence + defendBonus(ally.defending);

export const enemyDefence = (enemy: EnemyInstance): number => enemy.definition.defence + defendBonus(enemy.defending);

export const playerDamageReduction = (story: Story, state: GameState): number =>
  armourTotals(story, state.equipment).damageReduction;

export const allyDamageReduction = (story: Story, ally: CombatAlly): number =>
  gearArmour(story, ally, 'damageReduction');

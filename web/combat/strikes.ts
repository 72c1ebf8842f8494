import type { DiceNotation, Skill, Story } from '../story';
import { attackRoll } from './attacks';
import { attackRolledEvent } from './combatEvents';
import { type Combatant, conditionPenalty, enemyDefence } from './combatants';
import {
  type EnemyInstance,
  type FightChange,
  fightChange,
  type FightState,
  thenFight,
  withFight,
} from './combatState';
import { diceOf, rollDamage } from './dice';
import { harmEnemy } from './harm';
import { harmVictim, type Victim, victimDamageReduction, victimDefence, victimName } from './victims';

/** A blow of the player's side; one without a skill lands without a roll. */
export interface Strike {
  readonly bonusDamage: number;
  readonly dice: DiceNotation;
  readonly skill: Skill | undefined;
}

/** The roll of a blow, and whether it landed and how hard. */
export interface Landing {
  readonly change: FightChange;
  readonly critical: boolean;
  readonly landed: boolean;
}

const unrolled = (state: FightState): Landing => ({ change: fightChange(state), critical: false, landed: true });

/** Blows never deal less than 1. */
const blowDamage = (rolled: number, reduction: number): number => Math.max(1, rolled - reduction);

/** The advantage is added to this roll and used up, hit or miss. */
const playerSideRoll = (
  state: FightState,
  attacker: Combatant,
  skill: Skill | undefined,
  target: EnemyInstance,
): Landing => {
  if (skill === undefined) return unrolled(state);
  const roll = attackRoll(state.rng, attacker.skillBonus(skill) + state.combat.advantage, enemyDefence(target));
  return {
    change: fightChange(withFight({ ...state, rng: roll.state }, { advantage: 0 }), [
      attackRolledEvent(attacker.name, roll.value, target.name),
    ]),
    critical: roll.value.tier === 'critSuccess',
    landed: roll.value.hit,
  };
};

export interface StrikeAt {
  readonly attacker: Combatant;
  readonly strike: Strike;
  readonly target: EnemyInstance;
}

export const strike = (story: Story, state: FightState, { attacker, strike: blow, target }: StrikeAt): FightChange => {
  const landing = playerSideRoll(state, attacker, blow.skill, target);
  if (!landing.landed) return landing.change;
  return thenFight(landing.change, (current) => {
    const damage = rollDamage(current.rng, diceOf(blow.dice), landing.critical);
    const amount = blowDamage(damage.value + blow.bonusDamage, target.definition.armour);
    return harmEnemy(story, { ...current, rng: damage.state }, { actor: attacker.name, amount }, target);
  });
};

export interface WeaponStrikeAt {
  readonly attacker: Combatant;
  readonly dice: DiceNotation;
  readonly skill: Skill;
  readonly target: EnemyInstance;
}

/** Only weapons add the attacker's damage bonus. */
export const weaponStrike = (
  story: Story,
  state: FightState,
  { attacker, dice, skill, target }: WeaponStrikeAt,
): FightChange =>
  strike(story, state, { attacker, strike: { bonusDamage: attacker.damageBonus(skill), dice, skill }, target });

/** Enemies neither add nor use the advantage. */
export const enemyBlowRoll = (story: Story, state: FightState, enemy: EnemyInstance, victim: Victim): Landing => {
  const bonus = enemy.definition.attackBonus - conditionPenalty(story, enemy.conditions);
  const roll = attackRoll(state.rng, bonus, victimDefence(story, state, victim));
  return {
    change: fightChange({ ...state, rng: roll.state }, [
      attackRolledEvent(enemy.name, roll.value, victimName(state, victim)),
    ]),
    critical: roll.value.tier === 'critSuccess',
    landed: roll.value.hit,
  };
};

/** The enemy's roll, when its blow has a skill to roll with. */
export const enemyLanding = (
  story: Story,
  state: FightState,
  enemy: EnemyInstance,
  victim: Victim,
  rolled: boolean,
): Landing => (rolled ? enemyBlowRoll(story, state, enemy, victim) : unrolled(state));

export interface EnemyDamage {
  readonly critical: boolean;
  readonly dice: DiceNotation;
  readonly enemy: EnemyInstance;
  readonly victim: Victim;
}

/** Enemies add no damage bonus. */
export const enemyBlowDamage = (
  story: Story,
  state: FightState,
  { critical, dice, enemy, victim }: EnemyDamage,
): FightChange => {
  const damage = rollDamage(state.rng, diceOf(dice), critical);
  const amount = blowDamage(damage.value, victimDamageReduction(story, state, victim));
  return harmVictim({ ...state, rng: damage.state }, victim, { actor: enemy.name, amount });
};

import type { DiceNotation, Skill, Story } from '../story';
import { type AttackRoll, attackRoll } from './attacks';
import { attackRolledEvent } from './combatEvents';
import { type Combatant, conditionPenalty, enemyDefence } from './combatants';
import { type EnemyInstance, type FightChange, type FightState, thenFight, withFight } from './combatState';
import { diceOf, drawIn, type FightDraw, rollDamage } from './dice';
import { harmEnemy } from './harm';
import { harmVictim, type Victim, victimDamageReduction, victimDefence, victimName } from './victims';

/** A blow of the player's side; one without a skill lands without a roll. */
export interface Strike {
  readonly bonusDamage: number;
  readonly dice: DiceNotation;
  readonly skill: Skill | undefined;
}

/** A blow's roll: its event and the fight after the draw, and whether the blow landed and how hard. */
export interface Landing extends FightChange {
  readonly critical: boolean;
  readonly landed: boolean;
}

const unrolled = (state: FightState): Landing => ({ critical: false, events: [], landed: true, state });

/** A rolled blow is critical exactly when its tier is `critSuccess`. */
const rolledLanding = ({ state, value: roll }: FightDraw<AttackRoll>, actor: string, target: string): Landing => ({
  critical: roll.tier === 'critSuccess',
  events: [attackRolledEvent(actor, roll, target)],
  landed: roll.hit,
  state,
});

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
  const bonus = attacker.skillBonus(skill) + state.combat.advantage;
  const roll = drawIn(withFight(state, { advantage: 0 }), (rng) => attackRoll(rng, bonus, enemyDefence(target)));
  return rolledLanding(roll, attacker.name, target.name);
};

export interface StrikeAt {
  readonly attacker: Combatant;
  readonly strike: Strike;
  readonly target: EnemyInstance;
}

/** A blow that misses leaves only its roll; one that lands draws its damage at once. */
export const strike = (story: Story, state: FightState, { attacker, strike: blow, target }: StrikeAt): FightChange => {
  const landing = playerSideRoll(state, attacker, blow.skill, target);
  if (!landing.landed) return landing;
  return thenFight(landing, (current) => {
    const damage = drawIn(current, (rng) => rollDamage(rng, diceOf(blow.dice), landing.critical));
    const amount = blowDamage(damage.value + blow.bonusDamage, target.definition.armour);
    return harmEnemy(story, damage.state, { actor: attacker.name, amount }, target);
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
  const defence = victimDefence(story, state, victim);
  return rolledLanding(drawIn(state, (rng) => attackRoll(rng, bonus, defence)), enemy.name, victimName(state, victim));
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
  const damage = drawIn(state, (rng) => rollDamage(rng, diceOf(dice), critical));
  const amount = blowDamage(damage.value, victimDamageReduction(story, damage.state, victim));
  return harmVictim(damage.state, victim, { actor: enemy.name, amount });
};

import type { GameEvent } from '../rules/events';
import type { RngState } from '../rules/rng';
import type { DiceNotation, Skill, Story } from '../story';
import { type AttackRoll, attackRoll } from './attacks';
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
import { diceOf, drawIn, type Drawn, rollDamage } from './dice';
import { harmEnemy } from './harm';
import { harmVictim, type Victim, victimDamageReduction, victimDefence, victimName } from './victims';

/** A blow of the player's side; one without a skill lands without a roll. */
export interface Strike {
  readonly bonusDamage: number;
  readonly dice: DiceNotation;
  readonly skill: Skill | undefined;
}

/** How a blow is aimed: the roll's bonus against the defence. */
export interface Aim {
  readonly bonus: number;
  readonly defence: number;
}

/** A blow's dice: its attack roll when it was aimed, and its damage when it landed with dice to roll. */
export interface Blow {
  readonly damage: number | undefined;
  readonly landed: boolean;
  readonly roll: AttackRoll | undefined;
}

/**
 * The dice of one blow in the order they fall: the attack roll, then, once it lands, the damage, doubled
 * on a critical. A blow without an aim lands without a roll. A blow is critical exactly when its tier
 * is `critSuccess`.
 */
export const drawBlow = (rng: RngState, aim: Aim | undefined, damage: DiceNotation | undefined): Drawn<Blow> => {
  const rolled = aim === undefined ? undefined : attackRoll(rng, aim.bonus, aim.defence);
  const roll = rolled?.value;
  const critical = roll?.tier === 'critSuccess';
  const landed = roll?.hit ?? true;
  const afterRoll = rolled?.state ?? rng;
  if (!landed || damage === undefined) return { state: afterRoll, value: { damage: undefined, landed, roll } };
  const dealt = rollDamage(afterRoll, diceOf(damage), critical);
  return { state: dealt.state, value: { damage: dealt.value, landed, roll } };
};

const rollEvents = (roll: AttackRoll | undefined, actor: string, target: string): readonly GameEvent[] =>
  roll === undefined ? [] : [attackRolledEvent(actor, roll, target)];

/** Blows never deal less than 1. */
const blowDamage = (rolled: number, reduction: number): number => Math.max(1, rolled - reduction);

export interface StrikeAt {
  readonly attacker: Combatant;
  readonly strike: Strike;
  readonly target: EnemyInstance;
}

/** The advantage is added to the roll and used up, hit or miss; the roll and the damage are drawn together. */
export const strike = (story: Story, state: FightState, { attacker, strike: blow, target }: StrikeAt): FightChange => {
  const aim =
    blow.skill === undefined
      ? undefined
      : { bonus: attacker.skillBonus(blow.skill) + state.combat.advantage, defence: enemyDefence(target) };
  const ready = aim === undefined ? state : withFight(state, { advantage: 0 });
  const { state: drawn, value } = drawIn(ready, (rng) => drawBlow(rng, aim, blow.dice));
  const rolled = fightChange(drawn, rollEvents(value.roll, attacker.name, target.name));
  if (value.damage === undefined) return rolled;
  const amount = blowDamage(value.damage + blow.bonusDamage, target.definition.armour);
  return thenFight(rolled, (current) => harmEnemy(story, current, { actor: attacker.name, amount }, target));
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
export const enemyAim = (story: Story, state: FightState, enemy: EnemyInstance, victim: Victim): Aim => ({
  bonus: enemy.definition.attackBonus - conditionPenalty(story, enemy.conditions),
  defence: victimDefence(story, state, victim),
});

export interface EnemyBlow {
  readonly blow: Blow;
  readonly enemy: EnemyInstance;
  readonly victim: Victim;
}

/** The roll of an enemy's drawn blow reported, then its damage dealt; enemies add no damage bonus. */
export const enemyBlowChange = (story: Story, state: FightState, { blow, enemy, victim }: EnemyBlow): FightChange => {
  const rolled = fightChange(state, rollEvents(blow.roll, enemy.name, victimName(state, victim)));
  if (blow.damage === undefined) return rolled;
  const amount = blowDamage(blow.damage, victimDamageReduction(story, state, victim));
  return thenFight(rolled, (current) => harmVictim(current, victim, { actor: enemy.name, amount }));
};

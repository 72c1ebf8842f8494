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
  updated,
  withFight,
} from './combatState';
import { diceOf, type Drawn, rollDamage } from './dice';
import { harmEnemy } from './harm';
import { harmVictim, type Victim, victimDamageReduction, victimDefence, victimName } from './victims';

/** A blow of the player's side; one without a skill lands without a roll. */
export interface Strike {
  readonly bonusDamage: number;
  readonly dice: DiceNotation;
  readonly skill: Skill | undefined;
}

/** The roll of a blow: whether it landed and how hard, its event, and the generator after it, not yet stored. */
export interface Landing {
  readonly critical: boolean;
  readonly events: readonly GameEvent[];
  readonly landed: boolean;
  readonly rng: RngState;
}

const unrolled = (state: FightState): Landing => ({ critical: false, events: [], landed: true, rng: state.rng });

/** A rolled blow is critical exactly when its tier is `critSuccess`. */
const rolledLanding = (roll: Drawn<AttackRoll>, actor: string, target: string): Landing => ({
  critical: roll.value.tier === 'critSuccess',
  events: [attackRolledEvent(actor, roll.value, target)],
  landed: roll.value.hit,
  rng: roll.state,
});

/** The roll stored and reported, as a blow that missed leaves the fight. */
export const landingChange = (state: FightState, landing: Landing): FightChange =>
  fightChange(updated(state, { rng: landing.rng }), landing.events);

/** Blows never deal less than 1. */
const blowDamage = (rolled: number, reduction: number): number => Math.max(1, rolled - reduction);

interface PlayerSideRoll {
  readonly landing: Landing;
  readonly state: FightState;
}

/** The advantage is added to this roll and used up, hit or miss. */
const playerSideRoll = (
  state: FightState,
  attacker: Combatant,
  skill: Skill | undefined,
  target: EnemyInstance,
): PlayerSideRoll => {
  if (skill === undefined) return { landing: unrolled(state), state };
  const roll = attackRoll(state.rng, attacker.skillBonus(skill) + state.combat.advantage, enemyDefence(target));
  return { landing: rolledLanding(roll, attacker.name, target.name), state: withFight(state, { advantage: 0 }) };
};

export interface StrikeAt {
  readonly attacker: Combatant;
  readonly strike: Strike;
  readonly target: EnemyInstance;
}

/** The damage is drawn straight after the roll, so both draws are stored with one copy of the game. */
export const strike = (story: Story, state: FightState, { attacker, strike: blow, target }: StrikeAt): FightChange => {
  const { landing, state: ready } = playerSideRoll(state, attacker, blow.skill, target);
  if (!landing.landed) return landingChange(ready, landing);
  const damage = rollDamage(landing.rng, diceOf(blow.dice), landing.critical);
  const amount = blowDamage(damage.value + blow.bonusDamage, target.definition.armour);
  return thenFight(fightChange({ ...ready, rng: damage.state }, landing.events), (current) =>
    harmEnemy(story, current, { actor: attacker.name, amount }, target),
  );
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

/** Enemies neither add nor use the advantage; the roll is drawn from the generator given. */
export const enemyBlowRoll = (
  story: Story,
  state: FightState,
  enemy: EnemyInstance,
  victim: Victim,
  rng: RngState = state.rng,
): Landing => {
  const bonus = enemy.definition.attackBonus - conditionPenalty(story, enemy.conditions);
  const roll = attackRoll(rng, bonus, victimDefence(story, state, victim));
  return rolledLanding(roll, enemy.name, victimName(state, victim));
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

/** Enemies add no damage bonus; the damage is drawn from the generator given. */
export const enemyBlowDamage = (
  story: Story,
  state: FightState,
  { critical, dice, enemy, victim }: EnemyDamage,
  rng: RngState = state.rng,
): FightChange => {
  const damage = rollDamage(rng, diceOf(dice), critical);
  const amount = blowDamage(damage.value, victimDamageReduction(story, state, victim));
  return harmVictim({ ...state, rng: damage.state }, victim, { actor: enemy.name, amount });
};

import type { Ability, DiceNotation, Story } from '../story';
import { conditionOnAlly, conditionOnEnemy, conditionOnPlayer } from './combatConditions';
import type { Combatant } from './combatants';
import {
  type CombatAlly,
  type EnemyInstance,
  type FightChange,
  fightChange,
  type FightState,
  type FightStep,
  fightSteps,
  findEnemy,
  stepsFor,
  thenFight,
} from './combatState';
import { diceOf, drawIn, rollDamage } from './dice';
import { healAlly, healPlayer } from './healing';
import { strike } from './strikes';

export interface AbilityStrikeAt {
  readonly ability: Ability;
  readonly attacker: Combatant;
  readonly target: EnemyInstance;
}

/**
 * An ability of the player's side against one enemy. It adds no damage bonus, and its condition
 * lands even after a missed roll: only a target beaten by the blow escapes it.
 */
export const abilityStrike = (
  story: Story,
  state: FightState,
  { ability, attacker, target }: AbilityStrikeAt,
): FightChange => {
  const { appliesCondition: condition, damage } = ability;
  const struck =
    damage === undefined
      ? fightChange(state)
      : strike(story, state, { attacker, strike: { bonusDamage: 0, dice: damage, skill: ability.skill }, target });
  if (condition === undefined) return struck;
  return thenFight(struck, (current) =>
    findEnemy(current, target.id)?.status === 'active'
      ? conditionOnEnemy(story, current, target.id, { actor: attacker.name, condition })
      : fightChange(current),
  );
};

export interface AbilityStrikes {
  readonly ability: Ability;
  /** Looked up afresh for each target, as blows and phases may have changed the attacker's state. */
  readonly attacker: (state: FightState) => Combatant;
  readonly targets: readonly EnemyInstance[];
}

/** One strike per target, in order; the first roll with a skill uses up the advantage. */
export const abilityStrikes = (
  story: Story,
  state: FightState,
  { ability, attacker, targets }: AbilityStrikes,
): FightChange =>
  fightSteps(
    state,
    targets.map((target) => (current: FightState) =>
      abilityStrike(story, current, { ability, attacker: attacker(current), target }),
    ),
  );

export interface AbilityUse {
  readonly ability: Ability;
  readonly actor: string;
}

/** Rolls the healing dice, when the record has any, and hands the amount on; healing is never critical. */
export const healingSteps = (
  healing: DiceNotation | undefined,
  heal: (state: FightState, amount: number) => FightChange,
): readonly FightStep[] =>
  stepsFor(healing, (dice) => (state) => {
    const roll = drawIn(state, (rng) => rollDamage(rng, diceOf(dice), false));
    return heal(roll.state, roll.value);
  });

/** The companion's conditions live only in the fight. */
export const abilityOnAlly = (
  story: Story,
  state: FightState,
  ally: CombatAlly,
  { ability, actor }: AbilityUse,
): FightChange =>
  fightSteps(state, [
    ...healingSteps(ability.healing, (rolled, amount) => healAlly(rolled, ally, { actor, amount })),
    ...stepsFor(ability.appliesCondition, (condition) => (current) =>
      conditionOnAlly(story, current, { actor, condition }),
    ),
  ]);

export const abilityOnPlayer = (story: Story, state: FightState, { ability, actor }: AbilityUse): FightChange =>
  fightSteps(state, [
    ...healingSteps(ability.healing, (rolled, amount) => healPlayer(rolled, { actor, amount })),
    ...stepsFor(ability.appliesCondition, (condition) => (current) => conditionOnPlayer(story, current, condition)),
  ]);

import type { GameEvent } from '../rules/events';
import type { ActiveCondition } from '../rules/gameState';
import type { RngState } from '../rules/rng';
import { findById } from '../rules/storyRecords';
import type { Story } from '../story';
import { combatantConditionEvent } from './combatEvents';
import { type FightChange, fightChange, type FightState, findEnemy, withAlly, withEnemy } from './combatState';
import { diceOf, type Drawn, rollDamage } from './dice';
import { applyEffectsInFight } from './fightEffects';

export interface AddedCondition {
  /** True when the holder did not have the condition before. */
  readonly applied: boolean;
  readonly conditions: readonly ActiveCondition[];
}

export interface TickedConditions {
  readonly conditions: readonly ActiveCondition[];
  /** The ids that ran out, in list order. */
  readonly expired: readonly string[];
}

/** A condition put on again restarts its duration and moves last; an unknown id lasts the whole fight. */
export const addCombatCondition = (
  story: Story,
  conditions: readonly ActiveCondition[],
  id: string,
): AddedCondition => {
  const others = conditions.filter((condition) => condition.id !== id);
  const remainingRounds = findById(story.statusConditions, id)?.durationRounds ?? null;
  return { applied: others.length === conditions.length, conditions: [...others, { id, remainingRounds }] };
};

const lastsTheFight = (condition: ActiveCondition): boolean => condition.remainingRounds === null;

const countDown = (conditions: readonly ActiveCondition[]): TickedConditions => ({
  conditions: conditions.flatMap((condition) => {
    if (condition.remainingRounds === null) return [condition];
    return condition.remainingRounds <= 1 ? [] : [{ ...condition, remainingRounds: condition.remainingRounds - 1 }];
  }),
  expired: conditions
    .filter((condition) => condition.remainingRounds !== null && condition.remainingRounds <= 1)
    .map((condition) => condition.id),
});

/** Runs at the end of each of the holder's own turns; a list with nothing to count down is kept as it is. */
export const tickConditions = (conditions: readonly ActiveCondition[]): TickedConditions =>
  conditions.every(lastsTheFight) ? { conditions, expired: [] } : countDown(conditions);

/** The damage of all the holder's conditions as one amount; the dice are drawn even when it comes to 0. */
export const lingeringDamage = (story: Story, conditions: readonly ActiveCondition[], rng: RngState): Drawn<number> =>
  conditions.reduce<Drawn<number>>(
    (sum, { id }) => {
      const dice = findById(story.statusConditions, id)?.damagePerRound;
      if (dice === undefined) return sum;
      const roll = rollDamage(sum.state, diceOf(dice), false);
      return { state: roll.state, value: sum.value + roll.value };
    },
    { state: rng, value: 0 },
  );

/** Each expiry is reported as the holder's own doing. */
export const expiryEvents = (holder: string, expired: readonly string[]): readonly GameEvent[] =>
  expired.map((condition) => combatantConditionEvent(holder, false, condition, holder));

/** The player's conditions outlast the fight, so they go on as a story effect. */
export const conditionOnPlayer = (story: Story, state: FightState, condition: string): FightChange =>
  applyEffectsInFight(story, state, [{ applyCondition: condition }]);

interface ConditionGrant {
  readonly actor: string;
  readonly condition: string;
}

export const conditionOnAlly = (story: Story, state: FightState, { actor, condition }: ConditionGrant): FightChange => {
  const { ally } = state.combat;
  if (ally === null) return fightChange(state);
  const added = addCombatCondition(story, ally.conditions, condition);
  return fightChange(
    withAlly(state, { ...ally, conditions: added.conditions }),
    added.applied ? [combatantConditionEvent(actor, true, condition, ally.name)] : [],
  );
};

export const conditionOnEnemy = (
  story: Story,
  state: FightState,
  enemyId: string,
  { actor, condition }: ConditionGrant,
): FightChange => {
  const enemy = findEnemy(state, enemyId);
  if (enemy === undefined) return fightChange(state);
  const added = addCombatCondition(story, enemy.conditions, condition);
  return fightChange(
    withEnemy(state, { ...enemy, conditions: added.conditions }),
    added.applied ? [combatantConditionEvent(actor, true, condition, enemy.name)] : [],
  );
};

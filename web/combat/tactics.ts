import { skillBonus } from '../rules/checks';
import { characterMaxima } from '../rules/derivedStats';
import type { RuleFailure } from '../rules/ruleResult';
import { combatRules } from '../rules/rulesConstants';
import type { Story, Tactic } from '../story';
import { attackRoll } from './attacks';
import { type ActionFields, type CombatActionResult, turnTaken } from './combatActions';
import { advantageGainedEvent, enemyDisabledEvent, moraleShakenEvent, tacticRolledEvent } from './combatEvents';
import { alreadyDisabledRefusal, cannotBeShakenRefusal, unknownTacticRefusal } from './combatRefusals';
import {
  companionHealth,
  companionMaxHealth,
  type EnemyInstance,
  type FightChange,
  fightChange,
  type FightState,
  liveAlly,
  thenFight,
  withEnemy,
  withFight,
} from './combatState';
import { diceOf, drawIn, rollDamage } from './dice';
import { healAlly, healPlayer } from './healing';
import { isLowerShare } from './healthShare';
import { targetEnemy } from './targets';

/** What a tactic's success gives, and what a critical success gives instead. */
const tacticStrength = {
  advantage: { critical: 8, normal: 4 },
  disable: { critical: combatRules.disableRounds + 1, normal: combatRules.disableRounds },
  morale: { critical: 2 * combatRules.moraleShift, normal: combatRules.moraleShift },
} as const;

const strength = (table: { readonly critical: number; readonly normal: number }, critical: boolean): number =>
  critical ? table.critical : table.normal;

/** A new advantage replaces one not yet used instead of adding to it. */
const grantAdvantage = (state: FightState, critical: boolean): FightChange => {
  const advantage = strength(tacticStrength.advantage, critical);
  return fightChange(withFight(state, { advantage }), [advantageGainedEvent(advantage)]);
};

/** The one of the two with the lower share of health is treated; a tie goes to the player. */
const healWeaker = (state: FightState, critical: boolean): FightChange => {
  const roll = drawIn(state, (rng) => rollDamage(rng, diceOf(combatRules.tacticHealing), critical));
  const rolled = roll.state;
  const dealt = { actor: state.character.name, amount: roll.value };
  const ally = liveAlly(rolled);
  const player = { health: rolled.health, maxHealth: characterMaxima(rolled.character).health };
  if (ally === undefined) return healPlayer(rolled, dealt);
  const allyShare = { health: companionHealth(rolled, ally), maxHealth: companionMaxHealth(rolled, ally) };
  return isLowerShare(allyShare, player) ? healAlly(rolled, ally, dealt) : healPlayer(rolled, dealt);
};

/** Shakes add up: each one raises the share of health below which the enemy breaks. */
const lowerMorale = (state: FightState, enemy: EnemyInstance, critical: boolean): FightChange =>
  fightChange(withEnemy(state, { ...enemy, shaken: enemy.shaken + strength(tacticStrength.morale, critical) }), [
    moraleShakenEvent(enemy.name),
  ]);

const disableEnemy = (state: FightState, enemy: EnemyInstance, critical: boolean): FightChange => {
  const disabledRounds = strength(tacticStrength.disable, critical);
  return fightChange(withEnemy(state, { ...enemy, disabledRounds }), [enemyDisabledEvent(enemy.name, disabledRounds)]);
};

type TacticOutcome = (state: FightState, critical: boolean) => FightChange;

type ResolvedTactic = { readonly ok: true; readonly outcome: TacticOutcome } | RuleFailure;

/** The target a tactic needs, checked before any die is drawn. */
const resolveTactic = (state: FightState, tactic: Tactic, targetId: string | undefined): ResolvedTactic => {
  if (tactic.effect === 'grantAdvantage') return { ok: true, outcome: grantAdvantage };
  if (tactic.effect === 'healAlly') return { ok: true, outcome: healWeaker };
  const targeted = targetEnemy(state, targetId);
  if (!targeted.ok) return targeted;
  const { enemy } = targeted;
  if (tactic.effect === 'lowerMorale') {
    if (enemy.definition.moraleBelowPercent === undefined) return cannotBeShakenRefusal(enemy.name);
    return { ok: true, outcome: (current, critical) => lowerMorale(current, enemy, critical) };
  }
  if (enemy.disabledRounds > 0) return alreadyDisabledRefusal(enemy.name);
  return { ok: true, outcome: (current, critical) => disableEnemy(current, enemy, critical) };
};

/**
 * The player's own skill against the tactic's difficulty; the advantage is neither added nor used up.
 * A natural 20 always succeeds and a natural 1 always fails.
 */
export const tacticAction = (
  story: Story,
  state: FightState,
  { tactic: tacticId, target }: ActionFields<'tactic'>,
): CombatActionResult => {
  const tactic = state.combat.tactics.find((candidate) => candidate.id === tacticId);
  if (tactic === undefined) return unknownTacticRefusal(tacticId);
  const resolved = resolveTactic(state, tactic, target);
  if (!resolved.ok) return resolved;
  const roll = drawIn(state, (rng) => attackRoll(rng, skillBonus(story, state, tactic.skill), tactic.dc));
  const rolled = fightChange(roll.state, [tacticRolledEvent(state.character.name, tactic.label, roll.value)]);
  if (!roll.value.hit) return turnTaken(rolled);
  return turnTaken(thenFight(rolled, (current) => resolved.outcome(current, roll.value.tier === 'critSuccess')));
};

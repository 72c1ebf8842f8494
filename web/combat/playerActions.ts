import { skillBonus } from '../rules/checks';
import { ownEntry } from '../rules/idMap';
import { rollDie } from '../rules/randomDraws';
import { notCarriedRefusal, notUsableRefusal, unknownActionRefusal } from '../rules/refusals';
import type { RuleFailure } from '../rules/ruleResult';
import { combatRules } from '../rules/rulesConstants';
import { findById } from '../rules/storyRecords';
import type { Ability, Story } from '../story';
import { abilityOnAlly, abilityOnPlayer, abilityStrikes } from './abilityEffects';
import {
  type ActionFields,
  type CombatAction,
  type CombatActionResult,
  freeAction,
  turnTaken,
} from './combatActions';
import { abilityUsedEvent, defendedEvent, fleeAttemptedEvent, stanceOrderedEvent } from './combatEvents';
import {
  cannotFleeRefusal,
  cannotSurrenderRefusal,
  noAllyRefusal,
  notEnoughFocusRefusal,
  orderGivenRefusal,
  orderRefusedRefusal,
  unknownAbilityRefusal,
} from './combatRefusals';
import { mainHandWeapon, playerCombatant } from './combatants';
import {
  activeEnemies,
  type EnemyInstance,
  type FightChange,
  fightChange,
  type FightState,
  fightSteps,
  liveAlly,
  withFight,
} from './combatState';
import { drawIn } from './dice';
import { applyEffectsInFight } from './fightEffects';
import { weaponStrike } from './strikes';
import { tacticAction } from './tactics';
import { targetEnemy } from './targets';

const attackAction = (story: Story, state: FightState, { target }: ActionFields<'attack'>): CombatActionResult => {
  const targeted = targetEnemy(state, target);
  if (!targeted.ok) return targeted;
  const { damage, skill } = mainHandWeapon(story, state);
  const attacker = playerCombatant(story, state);
  return turnTaken(weaponStrike(story, state, { attacker, dice: damage, skill, target: targeted.enemy }));
};

type AbilityTargets = { readonly ok: true; readonly enemies: readonly EnemyInstance[] } | RuleFailure;

/** Abilities aimed at the player's own side take no enemy, whatever target came with the action. */
const abilityTargets = (state: FightState, ability: Ability, targetId: string | undefined): AbilityTargets => {
  if (ability.target === 'allEnemies') return { ok: true, enemies: activeEnemies(state.combat) };
  if (ability.target !== 'enemy') return { ok: true, enemies: [] };
  const targeted = targetEnemy(state, targetId);
  return targeted.ok ? { ok: true, enemies: [targeted.enemy] } : targeted;
};

/** Without a live companion, an ability meant for it works on the player instead. */
const abilityEffect = (
  story: Story,
  state: FightState,
  ability: Ability,
  enemies: readonly EnemyInstance[],
): FightChange => {
  const use = { ability, actor: state.character.name };
  if (ability.target === 'enemy' || ability.target === 'allEnemies') {
    const attacker = (current: FightState) => playerCombatant(story, current);
    return abilityStrikes(story, state, { ability, attacker, targets: enemies });
  }
  const ally = ability.target === 'ally' ? liveAlly(state) : undefined;
  return ally === undefined ? abilityOnPlayer(story, state, use) : abilityOnAlly(story, state, ally, use);
};

/** The focus is paid as a story effect, so the payment is reported; a free ability reports none. */
const powerAction = (
  story: Story,
  state: FightState,
  { ability: abilityId, target }: ActionFields<'power'>,
): CombatActionResult => {
  const ability = state.character.abilities.find((candidate) => candidate.id === abilityId);
  if (ability === undefined) return unknownAbilityRefusal(abilityId);
  if (state.focus < ability.focusCost) return notEnoughFocusRefusal(ability.name, ability.focusCost);
  const targets = abilityTargets(state, ability, target);
  if (!targets.ok) return targets;
  const payment = ability.focusCost > 0 ? [{ modifyFocus: -ability.focusCost }] : [];
  return turnTaken(
    fightSteps(state, [
      (current) => applyEffectsInFight(story, current, payment),
      (current) => fightChange(current, [abilityUsedEvent(ability.name, current.character.name)]),
      (current) => abilityEffect(story, current, ability, targets.enemies),
    ]),
  );
};

/** Only what is carried can be used, never what is worn. */
const itemAction = (story: Story, state: FightState, { item }: ActionFields<'item'>): CombatActionResult => {
  if (!state.inventory.some((stack) => stack.item === item && stack.quantity > 0)) return notCarriedRefusal(item);
  const consumable = findById(story.items, item)?.consumable;
  if (consumable === undefined) return notUsableRefusal(item);
  return turnTaken(applyEffectsInFight(story, state, [{ removeItem: { item, quantity: 1 } }, ...consumable.effects]));
};

/**
 * The player's die and athletics against the enemies' die and their best attack bonus; neither
 * natural 20 nor natural 1 counts for more here, and the enemies' die is not reported.
 */
const fleeAction = (story: Story, state: FightState): CombatActionResult => {
  if (!state.combat.canFlee) return cannotFleeRefusal();
  const best = Math.max(...activeEnemies(state.combat).map((enemy) => enemy.definition.attackBonus));
  const playerDie = drawIn(state, (rng) => rollDie(rng, combatRules.initiativeDie));
  const enemiesDie = drawIn(playerDie.state, (rng) => rollDie(rng, combatRules.initiativeDie));
  const total = playerDie.value + skillBonus(story, state, 'athletics');
  const success = total >= enemiesDie.value + best;
  return turnTaken(
    fightChange(enemiesDie.state, [fleeAttemptedEvent(playerDie.value, success, total)]),
    success ? 'flee' : null,
  );
};

/** Loyalty decides only whether the companion obeys; a loyalty of exactly the limit still obeys. */
const orderAction = (state: FightState, { stance, target }: ActionFields<'order'>): CombatActionResult => {
  const ally = liveAlly(state);
  if (ally === undefined) return noAllyRefusal();
  if (state.combat.orderGiven) return orderGivenRefusal();
  const loyalty = ownEntry(state.companions, ally.id)?.loyalty ?? 0;
  if (loyalty < combatRules.refuseOrdersBelow) return orderRefusedRefusal(ally.name);
  const targeted = stance === 'focusFire' ? targetEnemy(state, target) : undefined;
  if (targeted?.ok === false) return targeted;
  const focusTarget = targeted?.ok === true ? targeted.enemy.id : null;
  const ordered = withFight(state, { focusTarget, orderGiven: true, stance });
  return freeAction(fightChange(ordered, [stanceOrderedEvent(ally.name, stance)]));
};

/** The raised guard lasts until the player's next turn begins; focus already full reports nothing. */
const defendAction = (story: Story, state: FightState): CombatActionResult =>
  turnTaken(
    fightSteps(withFight(state, { playerDefending: true }), [
      (current) => fightChange(current, [defendedEvent(current.character.name)]),
      (current) => applyEffectsInFight(story, current, [{ modifyFocus: combatRules.defendFocus }]),
    ]),
  );

const surrenderAction = (state: FightState): CombatActionResult =>
  state.combat.canSurrender ? turnTaken(fightChange(state), 'surrender') : cannotSurrenderRefusal();

export const playerAction = (story: Story, state: FightState, action: CombatAction): CombatActionResult => {
  switch (action.type) {
    case 'attack':
      return attackAction(story, state, action);
    case 'power':
      return powerAction(story, state, action);
    case 'item':
      return itemAction(story, state, action);
    case 'flee':
      return fleeAction(story, state);
    case 'tactic':
      return tacticAction(story, state, action);
    case 'order':
      return orderAction(state, action);
    case 'defend':
      return defendAction(story, state);
    case 'surrender':
      return surrenderAction(state);
    default:
      return unknownActionRefusal(action);
  }
};

import { characterMaxima } from '../rules/derivedStats';
import { companionHealedEvent, type GameEvent, healthChangedEvent } from '../rules/events';
import { ownEntry } from '../rules/idMap';
import type { GameState } from '../rules/gameState';
import { joinEvents, type RuleFailure } from '../rules/ruleResult';
import { combatRules } from '../rules/rulesConstants';
import type { Story } from '../story';
import { allyTurn } from './allyTurn';
import type { CombatAction } from './combatActions';
import { lingeringDamage, tickConditions } from './combatConditions';
import { combatEndedEvent, lingeringActor, roundStartedEvent } from './combatEvents';
import { damagedFightRefusal, notInCombatRefusal } from './combatRefusals';
import {
  activeEnemies,
  type CombatAlly,
  type CombatResult,
  type FightChange,
  fightChange,
  type FightState,
  thenFight,
  updated,
  withFight,
  withTurn,
} from './combatState';
import { drawIn } from './dice';
import { enemyTurn } from './enemyTurn';
import { harmPlayer } from './harm';
import { playerAction } from './playerActions';

/** Where a fight stands after a step of play: `result` is set only once the fight is over. */
export interface CombatProgress {
  readonly events: readonly GameEvent[];
  readonly result: CombatResult | null;
  readonly state: GameState;
}

export type CombatTurnResult = ({ readonly ok: true } & CombatProgress) | RuleFailure;

/** Defeat is tested first, so a player at 0 loses even when the last enemy fell in the same exchange. */
export const combatResultOf = (state: FightState): CombatResult | null => {
  if (state.health <= 0) return 'lose';
  return activeEnemies(state.combat).length === 0 ? 'win' : null;
};

/** A quarter of a maximum, never less than 1: what anyone who fell comes to with once a fight is over. */
const comingTo = (maximum: number): number => Math.max(1, Math.floor(maximum / combatRules.defeatHealthDivisor));

/** A lost fight leaves the player a quarter of their maximum health, told so that later changes count on. */
const playerComesTo = (state: GameState, result: CombatResult): { state: GameState; events: GameEvent[] } => {
  if (result !== 'lose') return { events: [], state };
  const health = comingTo(characterMaxima(state.character).health);
  return { events: [healthChangedEvent(health - state.health, health)], state: { ...state, health } };
};

/**
 * A companion who fell gets up hurt once the fight is over, as the player does after a lost fight: a
 * story that never heals her would otherwise have her walk through its scenes and lie down in every
 * later fight.
 */
const companionComesTo = (state: GameState, ally: CombatAlly | null): { state: GameState; events: GameEvent[] } => {
  const companion = ally === null ? undefined : ownEntry(state.companions, ally.id);
  if (ally === null || companion === undefined || companion.status === 'dead' || companion.health > 0) {
    return { events: [], state };
  }
  const health = comingTo(companion.maxHealth);
  return {
    events: [companionHealedEvent(health, ally.id, health)],
    state: { ...state, companions: { ...state.companions, [ally.id]: { ...companion, health } } },
  };
};

/** Everything that lived only in the fight ends with it; whoever fell comes to, and the game says so. */
export const endCombat = (state: FightState, result: CombatResult, events: readonly GameEvent[]): CombatProgress => {
  const player = playerComesTo({ ...state, combat: null }, result);
  const companion = companionComesTo(player.state, state.combat.ally);
  return {
    events: [...events, combatEndedEvent(result), ...player.events, ...companion.events],
    result,
    state: companion.state,
  };
};

/** The fight moves on to the next entry of its order; each wrap of the order starts a new round. */
export const advanceTurn = (state: FightState): FightChange => {
  const { order, round, turn } = state.combat;
  if (turn + 1 < order.length) return fightChange(withTurn(state, round, turn + 1));
  return fightChange(withTurn(state, round + 1, 0), [roundStartedEvent(round + 1)]);
};

/** The player may order again, the guard of a `defend` drops, and the player's conditions hurt. */
const beginPlayerTurn = (story: Story, state: FightState): FightChange => {
  const damage = drawIn(state, (rng) => lingeringDamage(story, state.conditions, rng));
  const ready = withFight(damage.state, { orderGiven: false, playerDefending: false });
  return damage.value > 0 ? harmPlayer(ready, { actor: lingeringActor, amount: damage.value }) : fightChange(ready);
};

/** The only place the player's conditions count down: once per turn that ends normally, silently. */
export const tickPlayerConditions = (state: FightState): FightState =>
  updated(state, { conditions: tickConditions(state.conditions).conditions });

/**
 * Everyone after the player acts in order until the player's turn comes round again or the fight is
 * decided. The order always holds the player's entry, so the loop ends within one pass of it.
 */
export const runTurns = (story: Story, state: FightState, events: readonly GameEvent[]): CombatProgress => {
  const decided = combatResultOf(state);
  if (decided !== null) return endCombat(state, decided, events);
  const entry = state.combat.order[state.combat.turn];
  // Nothing past the end of the order is ever played: the fight waits for the player instead.
  if (entry === undefined || entry.kind === 'player') {
    const begun = beginPlayerTurn(story, state);
    const result = combatResultOf(begun.state);
    const soFar = joinEvents(events, begun.events);
    if (result !== null) return endCombat(begun.state, result, soFar);
    return { events: soFar, result: null, state: begun.state };
  }
  const turn = entry.kind === 'ally' ? allyTurn(story, state) : enemyTurn(story, state, entry.id);
  const next = thenFight(turn, advanceTurn);
  return runTurns(story, next.state, joinEvents(events, next.events));
};

/**
 * A fight saved in the middle is only checked for shape, so its turn may point anywhere. It is
 * played only when it waits for the player's action at the player's own entry.
 */
const awaitsPlayer = (state: FightState): boolean => {
  const { order, turn } = state.combat;
  return Number.isInteger(turn) && order[turn]?.kind === 'player';
};

const isFighting = (state: GameState): state is FightState => state.combat !== null;

export const performCombatAction = (story: Story, state: GameState, action: CombatAction): CombatTurnResult => {
  if (!isFighting(state)) return notInCombatRefusal();
  if (!awaitsPlayer(state)) return damagedFightRefusal();
  const acted = playerAction(story, state, action);
  if (!acted.ok) return acted;
  if (acted.result !== null) return { ok: true, ...endCombat(acted.state, acted.result, acted.events) };
  if (!acted.endsTurn) return { ok: true, events: acted.events, result: null, state: acted.state };
  const next = advanceTurn(tickPlayerConditions(acted.state));
  return { ok: true, ...runTurns(story, next.state, joinEvents(acted.events, next.events)) };
};

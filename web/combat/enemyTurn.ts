import { rollDie } from '../rules/randomDraws';
import type { RngState } from '../rules/rng';
import { combatRules } from '../rules/rulesConstants';
import type { Ability, Story } from '../story';
import { healingSteps } from './abilityEffects';
import {
  conditionOnAlly,
  conditionOnEnemy,
  conditionOnPlayer,
  expiryEvents,
  lingeringDamage,
  tickConditions,
} from './combatConditions';
import { abilityUsedEvent, combatantFledEvent, defendedEvent, lingeringActor, turnSkippedEvent } from './combatEvents';
import {
  activeEnemies,
  type EnemyInstance,
  type FightChange,
  fightChange,
  type FightState,
  fightSteps,
  findEnemy,
  liveAlly,
  stepsFor,
  thenFight,
  turnSteps,
  updated,
  withEnemy,
} from './combatState';
import { drawIn, type Drawn, type FightDraw } from './dice';
import { harmEnemy } from './harm';
import { healEnemy } from './healing';
import { isBelowPercent, isWounded, lowestShare } from './healthShare';
import { aggressivePick, chosen, type ChosenIntent, type CombatIntent, defendIntent, scriptEntry } from './intents';
import { drawBlow, enemyAim, enemyBlowChange } from './strikes';
import { allyVictim, playerVictim, type Victim } from './victims';

export interface EnemyAbilityUse {
  readonly ability: Ability;
  readonly enemy: EnemyInstance;
}

/** With a live companion a d4 decides, weighted by the stance; without one the player is the victim. */
const drawVictim = (state: FightState, rng: RngState): Drawn<Victim> => {
  const ally = liveAlly(state);
  if (ally === undefined) return { state: rng, value: playerVictim };
  const die = rollDie(rng, combatRules.allyTargetDie);
  const aimsAtAlly = die.value <= combatRules.allyTargetChances[state.combat.stance];
  return { state: die.state, value: aimsAtAlly ? allyVictim(ally) : playerVictim };
};

export const chooseVictim = (state: FightState): FightDraw<Victim> => drawIn(state, (rng) => drawVictim(state, rng));

const attackIntent: CombatIntent = { kind: 'attack', target: null };

const abilityIntent = (ability: Ability | undefined): CombatIntent =>
  ability === undefined ? attackIntent : { kind: 'ability', ability, target: null };

/** Enemies have no focus: every ability of theirs is always available. */
export const enemyIntent = (state: FightState, enemy: EnemyInstance): ChosenIntent => {
  const { abilities, behaviour, script } = enemy.definition;
  switch (behaviour) {
    case 'scripted': {
      const entry = scriptEntry(script, enemy.scriptIndex);
      return chosen(state, abilityIntent(abilities.find((ability) => ability.id === entry)));
    }
    case 'aggressive': {
      const pick = drawIn(state, (rng) => aggressivePick(rng, abilities));
      return { intent: abilityIntent(pick.value), state: pick.state };
    }
    case 'support': {
      const healing = abilities.find((ability) => ability.healing !== undefined);
      const anyWounded = activeEnemies(state.combat).some(isWounded);
      return chosen(state, abilityIntent(anyWounded ? healing : undefined));
    }
    case 'defensive':
      return chosen(state, isWounded(enemy) ? defendIntent : attackIntent);
  }
};

/** The victim's die and the blow at that victim are drawn together. */
export const enemyAttack = (story: Story, state: FightState, enemy: EnemyInstance): FightChange => {
  const drawn = drawIn(state, (rng) => {
    const victim = drawVictim(state, rng);
    const aim = enemyAim(story, state, enemy, victim.value);
    const blow = drawBlow(victim.state, aim, enemy.definition.damage);
    return { state: blow.state, value: { blow: blow.value, enemy, victim: victim.value } };
  });
  return enemyBlowChange(story, drawn.state, drawn.value);
};

const conditionOnVictim = (story: Story, state: FightState, victim: Victim, actor: string, condition: string) =>
  victim.kind === 'ally'
    ? conditionOnAlly(story, state, { actor, condition })
    : conditionOnPlayer(story, state, condition);

/**
 * Unlike the player's side, a missed roll stops the condition too; one that lands goes on even when
 * the damage just brought the victim to 0.
 */
const abilityOnVictim = (
  story: Story,
  state: FightState,
  { ability, enemy }: EnemyAbilityUse,
  victim: Victim,
): FightChange => {
  const aim = ability.skill === undefined ? undefined : enemyAim(story, state, enemy, victim);
  const { state: drawn, value: blow } = drawIn(state, (rng) => drawBlow(rng, aim, ability.damage));
  const struck = enemyBlowChange(story, drawn, { blow, enemy, victim });
  if (!blow.landed) return struck;
  return stepsFor(ability.appliesCondition, (condition) => (current: FightState) =>
    conditionOnVictim(story, current, victim, enemy.name, condition),
  ).reduce(thenFight, struck);
};

/** The victim's die is drawn whenever there is a live companion, even when all of the side is struck. */
const abilityAgainstPlayerSide = (story: Story, state: FightState, use: EnemyAbilityUse): FightChange => {
  const { state: aimed, value: victim } = chooseVictim(state);
  const ally = liveAlly(state);
  const everyone = [playerVictim, ...(ally === undefined ? [] : [allyVictim(ally)])];
  return fightSteps(
    aimed,
    (use.ability.target === 'enemy' ? [victim] : everyone).map(
      (struck) => (current: FightState) => abilityOnVictim(story, current, use, struck),
    ),
  );
};

/** `ally` helps the weakest other enemy still fighting, or the enemy itself when it fights alone. */
const beneficiaryOf = (state: FightState, ability: Ability, enemy: EnemyInstance): EnemyInstance => {
  if (ability.target === 'self') return enemy;
  return lowestShare(activeEnemies(state.combat).filter((other) => other.id !== enemy.id)) ?? enemy;
};

const abilityForOwnSide = (story: Story, state: FightState, { ability, enemy }: EnemyAbilityUse): FightChange => {
  const beneficiary = beneficiaryOf(state, ability, enemy);
  const actor = enemy.name;
  return fightSteps(state, [
    ...healingSteps(ability.healing, (rolled, amount) => healEnemy(rolled, beneficiary, { actor, amount })),
    ...stepsFor(ability.appliesCondition, (condition) => (current) =>
      conditionOnEnemy(story, current, beneficiary.id, { actor, condition }),
    ),
  ]);
};

export const enemyAbility = (story: Story, state: FightState, use: EnemyAbilityUse): FightChange =>
  thenFight(fightChange(state, [abilityUsedEvent(use.ability.name, use.enemy.name)]), (current) =>
    use.ability.target === 'enemy' || use.ability.target === 'allEnemies'
      ? abilityAgainstPlayerSide(story, current, use)
      : abilityForOwnSide(story, current, use),
  );

/** The guard of the enemy's last `defend` drops, then its conditions hurt it, which may fire phases. */
const startEnemyTurn = (story: Story, state: FightState, enemy: EnemyInstance): FightChange => {
  const cleared = updated(enemy, { defending: false });
  const damage = drawIn(state, (rng) => lingeringDamage(story, enemy.conditions, rng));
  const rolled = withEnemy(damage.state, cleared);
  return damage.value > 0
    ? harmEnemy(story, rolled, { actor: lingeringActor, amount: damage.value }, cleared)
    : fightChange(rolled);
};

/** Each point of `shaken` raises the share of health below which the enemy breaks; some never break. */
const testMorale = (_story: Story, state: FightState, enemy: EnemyInstance): FightChange => {
  const morale = enemy.definition.moraleBelowPercent;
  if (morale === undefined || !isBelowPercent(enemy, morale + enemy.shaken)) return fightChange(state);
  return fightChange(withEnemy(state, { ...enemy, status: 'fled' }), [combatantFledEvent(enemy.name)]);
};

/** A disabled enemy chooses nothing and draws nothing; a scripted one's script does not move on. */
const enemyActs = (story: Story, state: FightState, enemy: EnemyInstance): FightChange => {
  if (enemy.disabledRounds > 0) return fightChange(state, [turnSkippedEvent(enemy.name)]);
  const { intent, state: decided } = enemyIntent(state, enemy);
  const stepped = enemy.definition.behaviour === 'scripted' ? { ...enemy, scriptIndex: enemy.scriptIndex + 1 } : enemy;
  const ready = withEnemy(decided, stepped);
  switch (intent.kind) {
    case 'defend':
      return fightChange(withEnemy(ready, updated(stepped, { defending: true })), [defendedEvent(enemy.name)]);
    case 'ability':
      return enemyAbility(story, ready, { ability: intent.ability, enemy: stepped });
    case 'attack':
      return enemyAttack(story, ready, stepped);
  }
};

/** Each skipped turn counts down the disablement. */
const endEnemyTurn = (_story: Story, state: FightState, enemy: EnemyInstance): FightChange => {
  const { conditions, expired } = tickConditions(enemy.conditions);
  const disabledRounds = Math.max(0, enemy.disabledRounds - 1);
  const ended = updated(enemy, { conditions, disabledRounds });
  return fightChange(withEnemy(state, ended), expiryEvents(enemy.name, expired));
};

/** The turn of a beaten or fled enemy passes, and so does every turn once the player has fallen. */
export const enemyTurn = (story: Story, state: FightState, enemyId: string): FightChange =>
  turnSteps(
    state,
    (current) => {
      const enemy = findEnemy(current, enemyId);
      return current.health > 0 && enemy?.status === 'active' ? enemy : undefined;
    },
    [startEnemyTurn, testMorale, enemyActs, endEnemyTurn].map(
      (step) => (current: FightState, enemy: EnemyInstance) => step(story, current, enemy),
    ),
  );

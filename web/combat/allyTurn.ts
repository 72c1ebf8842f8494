import { characterMaxima } from '../rules/derivedStats';
import { combatRules } from '../rules/rulesConstants';
import type { Ability, Story } from '../story';
import { abilityOnAlly, abilityOnPlayer, abilityStrikes } from './abilityEffects';
import { expiryEvents, lingeringDamage, tickConditions } from './combatConditions';
import { abilityUsedEvent, defendedEvent, lingeringActor } from './combatEvents';
import { allyCombatant, allyWeapon } from './combatants';
import {
  activeEnemies,
  allyMaxFocus,
  type CombatAlly,
  companionHealth,
  companionMaxHealth,
  type EnemyInstance,
  type FightChange,
  fightChange,
  type FightState,
  findEnemy,
  liveAlly,
  thenFight,
  turnSteps,
  updated,
  withAlly,
} from './combatState';
import { drawIn } from './dice';
import { harmAlly } from './harm';
import { isWounded, lowestShare } from './healthShare';
import {
  type AbilityIntent,
  aggressivePick,
  chosen,
  type ChosenIntent,
  type CombatIntent,
  defendIntent,
  scriptEntry,
} from './intents';
import { weaponStrike } from './strikes';

/** The active enemy with the lowest share of health; the earlier one on equal shares. */
export const weakestEnemy = (state: FightState): EnemyInstance | undefined => lowestShare(activeEnemies(state.combat));

const attackWeakest = (state: FightState): CombatIntent => {
  const target = weakestEnemy(state);
  return target === undefined ? defendIntent : { kind: 'attack', target };
};

/** Only an ability aimed at one enemy carries a target, and that is the weakest. */
const abilityIntent = (state: FightState, ability: Ability): CombatIntent => ({
  kind: 'ability',
  ability,
  target: ability.target === 'enemy' ? (weakestEnemy(state) ?? null) : null,
});

const affordable = (ally: CombatAlly) => (ability: Ability) => ability.focusCost <= ally.focus;

const isAllyWounded = (state: FightState, ally: CombatAlly): boolean =>
  isWounded({ health: companionHealth(state, ally), maxHealth: companionMaxHealth(state, ally) });

const isPlayerWounded = (state: FightState): boolean =>
  isWounded({ health: state.health, maxHealth: characterMaxima(state.character).health });

/** The first affordable healing ability whose beneficiary is wounded; other targets are never picked. */
export const pickHealingAbility = ({ ally, state }: { ally: CombatAlly; state: FightState }): Ability | undefined =>
  ally.definition.abilities.filter(affordable(ally)).find((ability) => {
    if (ability.healing === undefined) return false;
    if (ability.target === 'self') return isAllyWounded(state, ally);
    return ability.target === 'ally' && isPlayerWounded(state);
  });

const healOr = (state: FightState, ally: CombatAlly, otherwise: CombatIntent): CombatIntent => {
  const ability = pickHealingAbility({ ally, state });
  return ability === undefined ? otherwise : abilityIntent(state, ability);
};

/** Only abilities it can afford and that strike the enemy are in the aggressive companion's choice. */
const aggressiveIntent = (state: FightState, ally: CombatAlly): ChosenIntent => {
  const offensive = ally.definition.abilities
    .filter(affordable(ally))
    .filter((ability) => ability.target === 'enemy' || ability.target === 'allEnemies');
  const pick = drawIn(state, (rng) => aggressivePick(rng, offensive));
  const intent = pick.value === undefined ? attackWeakest(state) : abilityIntent(state, pick.value);
  return { intent, state: pick.state };
};

const scriptedIntent = (state: FightState, ally: CombatAlly): CombatIntent => {
  const entry = scriptEntry(ally.definition.script, ally.scriptIndex);
  const ability = ally.definition.abilities.filter(affordable(ally)).find((candidate) => candidate.id === entry);
  return ability === undefined ? attackWeakest(state) : abilityIntent(state, ability);
};

/** Left free, the companion follows its own behaviour; only an aggressive one draws dice. */
const freeIntent = (state: FightState, ally: CombatAlly): ChosenIntent => {
  switch (ally.definition.behaviour) {
    case 'scripted':
      return chosen(state, scriptedIntent(state, ally));
    case 'aggressive':
      return aggressiveIntent(state, ally);
    case 'support':
      return chosen(state, healOr(state, ally, attackWeakest(state)));
    case 'defensive':
      return chosen(state, isAllyWounded(state, ally) ? defendIntent : attackWeakest(state));
  }
};

/** An ordered stance is obeyed whatever the companion's behaviour. */
export const allyIntent = (state: FightState, ally: CombatAlly): ChosenIntent => {
  const { focusTarget, stance } = state.combat;
  switch (stance) {
    case 'focusFire': {
      const focused = focusTarget === null ? undefined : findEnemy(state, focusTarget);
      return chosen(state, focused?.status === 'active' ? { kind: 'attack', target: focused } : attackWeakest(state));
    }
    case 'protect':
      return chosen(state, healOr(state, ally, defendIntent));
    case 'holdBack':
      return chosen(state, defendIntent);
    case 'free':
      return freeIntent(state, ally);
  }
};

/** The guard raised by the companion's last `defend` drops, then its conditions hurt it. */
const startAllyTurn = (story: Story, state: FightState, ally: CombatAlly): FightChange => {
  const cleared = updated(ally, { defending: false });
  const damage = drawIn(state, (rng) => lingeringDamage(story, ally.conditions, rng));
  const rolled = withAlly(damage.state, cleared);
  if (damage.value <= 0) return fightChange(rolled);
  return harmAlly(rolled, cleared, { actor: lingeringActor, amount: damage.value });
};

const allyDefends = (state: FightState, ally: CombatAlly): FightChange => {
  const focus = Math.min(allyMaxFocus(ally), ally.focus + combatRules.defendFocus);
  return fightChange(withAlly(state, { ...ally, defending: true, focus }), [defendedEvent(ally.name)]);
};

/** For the companion, `self` means itself and `ally` the player. */
const allyAbilityEffect = (
  story: Story,
  state: FightState,
  ally: CombatAlly,
  { ability, target }: AbilityIntent,
): FightChange => {
  const attacker = () => allyCombatant(story, ally);
  switch (ability.target) {
    case 'self':
      return abilityOnAlly(story, state, ally, { ability, actor: ally.name });
    case 'ally':
      return abilityOnPlayer(story, state, { ability, actor: ally.name });
    case 'allEnemies':
      return abilityStrikes(story, state, { ability, attacker, targets: activeEnemies(state.combat) });
    case 'enemy':
      return abilityStrikes(story, state, { ability, attacker, targets: target === null ? [] : [target] });
  }
};

/** The companion pays from its own focus, without an event; every ability it chooses is affordable. */
const allyUsesAbility = (story: Story, state: FightState, ally: CombatAlly, intent: AbilityIntent): FightChange => {
  const paid = { ...ally, focus: ally.focus - intent.ability.focusCost };
  const used = fightChange(withAlly(state, paid), [abilityUsedEvent(intent.ability.name, ally.name)]);
  return thenFight(used, (current) => allyAbilityEffect(story, current, paid, intent));
};

/** A scripted companion's script moves on in every turn it acts, whatever it was told and chose. */
const allyActs = (story: Story, state: FightState, ally: CombatAlly): FightChange => {
  const { intent, state: decided } = allyIntent(state, ally);
  const stepped = ally.definition.behaviour === 'scripted' ? { ...ally, scriptIndex: ally.scriptIndex + 1 } : ally;
  const ready = withAlly(decided, stepped);
  switch (intent.kind) {
    case 'defend':
      return allyDefends(ready, stepped);
    case 'ability':
      return allyUsesAbility(story, ready, stepped, intent);
    case 'attack': {
      if (intent.target === null) return fightChange(ready);
      const { damage, skill } = allyWeapon(story, stepped);
      const attacker = allyCombatant(story, stepped);
      return weaponStrike(story, ready, { attacker, dice: damage, skill, target: intent.target });
    }
  }
};

const endAllyTurn = (_story: Story, state: FightState, ally: CombatAlly): FightChange => {
  const { conditions, expired } = tickConditions(ally.conditions);
  return fightChange(withAlly(state, updated(ally, { conditions })), expiryEvents(ally.name, expired));
};

/** The companion's turn passes when it is down or the player has fallen. */
export const allyTurn = (story: Story, state: FightState): FightChange =>
  turnSteps(
    state,
    (current) => (current.health > 0 ? liveAlly(current) : undefined),
    [startAllyTurn, allyActs, endAllyTurn].map(
      (step) => (current: FightState, ally: CombatAlly) => step(story, current, ally),
    ),
  );

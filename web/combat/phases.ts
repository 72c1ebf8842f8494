import { renderText } from '../rules/templating';
import type { EnemyPhase, Story } from '../story';
import { phaseTriggeredEvent } from './combatEvents';
import {
  type EnemyInstance,
  type FightChange,
  fightChange,
  type FightState,
  fightSteps,
  withEnemy,
} from './combatState';
import { applyEffectsInFight } from './fightEffects';
import { isBelowPercent } from './healthShare';

/**
 * One phase fires: its effects act on the player's side of the game, and its text is shown as it
 * reads after them, so a flag the phase sets already counts in its own text.
 */
const firePhase = (story: Story, state: FightState, enemy: EnemyInstance, phase: EnemyPhase): FightChange => {
  const effects = applyEffectsInFight(story, state, phase.effects);
  return fightChange(effects.state, [
    phaseTriggeredEvent(enemy.name, renderText(story, effects.state, phase.text)),
    ...effects.events,
  ]);
};

/**
 * Each phase fires at most once per fight, in list order, the first time the enemy's health is below
 * its threshold; several can fire from one blow. Healing never re-arms one. Phase effects never touch
 * the fight, so the enemy is stored with all its newly fired phases before they run.
 */
export const triggerPhases = (story: Story, state: FightState, enemy: EnemyInstance): FightChange => {
  const firing = enemy.definition.phases.flatMap((phase, index) =>
    enemy.phasesTriggered.includes(index) || !isBelowPercent(enemy, phase.whenHealthBelowPercent)
      ? []
      : [{ index, phase }],
  );
  if (firing.length === 0) return fightChange(withEnemy(state, enemy));
  const fired = { ...enemy, phasesTriggered: [...enemy.phasesTriggered, ...firing.map(({ index }) => index)] };
  return fightSteps(
    withEnemy(state, fired),
    firing.map(({ phase }) => (current: FightState) => firePhase(story, current, fired, phase)),
  );
};

import { deriveStats } from '../rules/derivedStats';
import type { GameEvent } from '../rules/events';
import type { GameState } from '../rules/gameState';
import { companionSheet } from '../rules/growth';
import { ownEntry } from '../rules/idMap';
import { rollDie } from '../rules/randomDraws';
import type { RngState } from '../rules/rng';
import { combatRules } from '../rules/rulesConstants';
import { findById } from '../rules/storyRecords';
import type { CombatScene, Outcome, Story } from '../story';
import { combatStartedEvent, roundStartedEvent } from './combatEvents';
import type { CombatAlly, CombatResult, CombatState, EnemyInstance, FightState, TurnEntry } from './combatState';
import { type CombatProgress, runTurns } from './turnLoop';

/**
 * Ids stay unique within a fight even when a scene names the same enemy in two entries: numbering
 * carries on across entries. A name is numbered whenever the scene fights more than one of that enemy.
 */
export const createEnemyInstances = (story: Story, scene: CombatScene): readonly EnemyInstance[] => {
  const fought = (enemyId: string) =>
    scene.enemies.filter((entry) => entry.enemy === enemyId).reduce((total, entry) => total + entry.count, 0);
  return scene.enemies.reduce<readonly EnemyInstance[]>((instances, { count, enemy: enemyId }) => {
    const definition = findById(story.enemies, enemyId);
    if (definition === undefined) return instances;
    const numbered = instances.filter((instance) => instance.definition.id === enemyId).length;
    const added = Array.from({ length: count }, (_, index): EnemyInstance => {
      const number = numbered + index + 1;
      return {
        conditions: [],
        defending: false,
        definition,
        disabledRounds: 0,
        health: definition.health,
        id: `${definition.id}_${number}`,
        maxHealth: definition.health,
        name: fought(enemyId) > 1 ? `${definition.name} ${number}` : definition.name,
        phasesTriggered: [],
        scriptIndex: 0,
        shaken: 0,
        status: 'active',
      };
    });
    return [...instances, ...added];
  }, []);
};

/** The first companion of the story that is in the party, with its grown sheet and full focus. */
export const createCombatAlly = (story: Story, state: GameState): CombatAlly | null => {
  const companion = story.companions.find((record) => ownEntry(state.companions, record.id)?.status === 'inParty');
  if (companion === undefined) return null;
  const level = ownEntry(state.companions, companion.id)?.level ?? 0;
  const { attributes, skills } = companionSheet(companion, level);
  return {
    conditions: [],
    defending: false,
    definition: { ...companion, attributes, skills },
    focus: deriveStats(attributes).focus,
    id: companion.id,
    name: companion.name,
    scriptIndex: 0,
  };
};

export interface Combatants {
  readonly ally: CombatAlly | null;
  readonly enemies: readonly EnemyInstance[];
}

export interface Initiative {
  readonly order: readonly TurnEntry[];
  /** The game with the generator moved past the initiative dice. */
  readonly state: GameState;
}

const allyEntry: TurnEntry = { kind: 'ally' };

const enemyEntry = (enemy: EnemyInstance): TurnEntry => ({ kind: 'enemy', id: enemy.id });

interface RolledEntry {
  readonly entry: TurnEntry;
  readonly total: number;
}

/**
 * One d20 each: the player, the companion, then the enemies in order, each adding its bonus. Higher
 * totals go first; equal totals keep that order. Worn items and conditions do not count.
 */
export const rollInitiative = (state: GameState, { ally, enemies }: Combatants): Initiative => {
  const bonuses: readonly { entry: TurnEntry; bonus: number }[] = [
    { entry: { kind: 'player' }, bonus: deriveStats(state.character.attributes).initiativeBonus },
    ...(ally === null ? [] : [{ entry: allyEntry, bonus: deriveStats(ally.definition.attributes).initiativeBonus }]),
    ...enemies.map((enemy) => ({ entry: enemyEntry(enemy), bonus: enemy.definition.attackBonus })),
  ];
  const rolled = bonuses.reduce<{ entries: readonly RolledEntry[]; rng: RngState }>(
    ({ entries, rng }, { entry, bonus }) => {
      const die = rollDie(rng, combatRules.initiativeDie);
      return { entries: [...entries, { entry, total: die.value + bonus }], rng: die.state };
    },
    { entries: [], rng: state.rng },
  );
  // The sort is stable, so equal totals keep the rolling order.
  const order = [...rolled.entries].sort((first, second) => second.total - first.total).map(({ entry }) => entry);
  return { order, state: { ...state, rng: rolled.rng } };
};

/**
 * Builds the fight and plays every turn ahead of the player's first. It never refuses: unknown
 * enemies are passed over, and a fight with nothing to fight, or already decided, ends at once.
 */
export const startCombat = (story: Story, state: GameState, scene: CombatScene): CombatProgress => {
  const enemies = createEnemyInstances(story, scene);
  const ally = createCombatAlly(story, state);
  const initiative = rollInitiative(state, { ally, enemies });
  const combat: CombatState = {
    advantage: 0,
    ally,
    canFlee: scene.canFlee,
    canSurrender: scene.canSurrender,
    enemies,
    focusTarget: null,
    order: initiative.order,
    orderGiven: false,
    playerDefending: false,
    round: 1,
    sceneId: scene.id,
    stance: 'free',
    tactics: scene.tactics,
    turn: 0,
  };
  const fighting: FightState = { ...initiative.state, combat };
  const opening: readonly GameEvent[] = [combatStartedEvent(enemies.map((enemy) => enemy.name)), roundStartedEvent(1)];
  return runTurns(story, fighting, opening);
};

/** Flight and surrender count only where the scene allows them, whatever outcomes it writes. */
export const combatOutcome = (scene: CombatScene, result: CombatResult): Outcome | undefined => {
  switch (result) {
    case 'win':
      return scene.win;
    case 'lose':
      return scene.lose;
    case 'flee':
      return scene.canFlee ? scene.flee : undefined;
    case 'surrender':
      return scene.canSurrender ? scene.surrender : undefined;
  }
};

export const combatOutcomeOrLoss = (scene: CombatScene, result: CombatResult): Outcome =>
  combatOutcome(scene, result) ?? scene.lose;

import {
  activeEnemies,
  allyMaxFocus,
  type CombatAlly,
  companionHealth,
  companionMaxHealth,
  type FightState,
  playerDefence,
  type Stance,
} from '../combat';
import { type CheckOdds, checkModifiers, checkOdds, type Modifier, skillBonus } from '../rules/checks';
import { characterMaxima } from '../rules/derivedStats';
import type { UpgradeKind } from '../rules/events';
import { upgradeOptions } from '../rules/experience';
import type { GameState } from '../rules/gameState';
import { meetsRequirement } from '../rules/requirements';
import { findById } from '../rules/storyRecords';
import { attributeLabel, renderText, skillLabel } from '../rules/templating';
import {
  type AbilityTarget,
  type CheckScene,
  type ChoiceScene,
  type CombatScene,
  type EndingKind,
  type EndingScene,
  type EnemyEntry,
  findScene,
  type Skill,
  type Story,
  type TacticEffect,
} from '../story';
import { requirementText } from './requirementText';

export interface ChoiceEntry {
  /** The position in the scene's full list of choices, hidden ones counted. */
  readonly index: number;
  readonly text: string;
  readonly available: boolean;
  readonly lockedText?: string;
  readonly requirement?: string;
}

export interface AllyStatus {
  readonly name: string;
  readonly health: number;
  readonly maxHealth: number;
  readonly focus: number;
  readonly maxFocus: number;
  readonly defending: boolean;
  readonly conditions: readonly string[];
  readonly downed: boolean;
  readonly stance: Stance;
  readonly canOrder: boolean;
}

export interface EnemyStatusView {
  readonly id: string;
  readonly name: string;
  readonly health: number;
  readonly maxHealth: number;
  readonly conditions: readonly string[];
  readonly defending: boolean;
  readonly disabledRounds: number;
  readonly shaken: boolean;
}

/** What the fight panel and the move menu need of a running fight. */
export interface CombatStatus {
  readonly round: number;
  readonly advantage: number;
  readonly canFlee: boolean;
  readonly canSurrender: boolean;
  readonly player: {
    readonly health: number;
    readonly maxHealth: number;
    readonly focus: number;
    readonly maxFocus: number;
    readonly defence: number;
    readonly defending: boolean;
  };
  readonly ally: AllyStatus | null;
  readonly enemies: readonly EnemyStatusView[];
  readonly abilities: readonly {
    readonly id: string;
    readonly name: string;
    readonly focusCost: number;
    readonly target: AbilityTarget;
    readonly affordable: boolean;
  }[];
  readonly items: readonly { readonly item: string; readonly name: string; readonly quantity: number }[];
  readonly tactics: readonly {
    readonly id: string;
    readonly label: string;
    readonly skill: Skill;
    readonly skillName: string;
    readonly dc: number;
    readonly effect: TacticEffect;
    readonly needsTarget: boolean;
    readonly chance: number;
  }[];
}

export interface LevelUpOption {
  readonly id: string;
  readonly kind: UpgradeKind;
  readonly name: string;
  readonly current: number;
  readonly cost: number;
  readonly affordable: boolean;
}

/** What the game waits for from the player now. */
export type PlayView =
  | { readonly type: 'choice'; readonly sceneId: string; readonly text: string; readonly choices: readonly ChoiceEntry[] }
  | {
      readonly type: 'check';
      readonly sceneId: string;
      readonly text: string;
      readonly skill: Skill;
      readonly skillName: string;
      readonly dc: number;
      readonly modifiers: readonly Modifier[];
      readonly bonus: number;
      readonly odds: CheckOdds;
    }
  | {
      readonly type: 'combat';
      readonly sceneId: string;
      readonly text: string;
      readonly canFlee: boolean;
      readonly canSurrender: boolean;
      readonly enemies: readonly EnemyEntry[];
      readonly view?: CombatStatus;
    }
  | {
      readonly type: 'ending';
      readonly sceneId: string;
      readonly endingId: string;
      readonly kind: EndingKind;
      readonly title: string;
      readonly text: string;
      readonly epilogue?: string;
    }
  | {
      readonly type: 'level-up';
      readonly chapter: number;
      readonly experience: number;
      readonly options: readonly LevelUpOption[];
    };

export type PlayViewType = PlayView['type'];

/** A hidden locked choice is left out; the others keep their place in the scene's list. */
function choiceEntries(story: Story, state: GameState, scene: ChoiceScene): ChoiceEntry[] {
  return scene.choices.flatMap((choice, index): ChoiceEntry[] => {
    const text = renderText(story, state, choice.text);
    if (choice.requires === undefined || meetsRequirement(state, choice.requires)) {
      return [{ index, text, available: true }];
    }
    if (choice.hideWhenLocked) return [];
    const requirement = requirementText(story, choice.requires);
    return [
      {
        index,
        text,
        available: false,
        ...(choice.lockedText === undefined ? {} : { lockedText: renderText(story, state, choice.lockedText) }),
        ...(requirement === undefined ? {} : { requirement }),
      },
    ];
  });
}

function checkView(story: Story, state: GameState, scene: CheckScene): PlayView {
  const bonus = skillBonus(story, state, scene.skill);
  return {
    type: 'check',
    sceneId: scene.id,
    text: renderText(story, state, scene.text),
    skill: scene.skill,
    skillName: skillLabel(story, scene.skill),
    dc: scene.dc,
    modifiers: checkModifiers(story, state, scene.skill),
    bonus,
    odds: checkOdds(bonus, scene.dc),
  };
}

function combatView(story: Story, state: GameState, scene: CombatScene): PlayView {
  const view = {
    type: 'combat',
    sceneId: scene.id,
    text: renderText(story, state, scene.text),
    canFlee: scene.canFlee,
    canSurrender: scene.canSurrender,
    enemies: scene.enemies,
  } as const;
  return state.combat === null ? view : { ...view, view: combatStatus(story, state as FightState) };
}

function endingView(story: Story, state: GameState, scene: EndingScene): PlayView {
  const view = {
    type: 'ending',
    sceneId: scene.id,
    endingId: scene.endingId,
    kind: scene.kind,
    title: renderText(story, state, scene.title),
    text: renderText(story, state, scene.text),
  } as const;
  return scene.epilogue === undefined ? view : { ...view, epilogue: renderText(story, state, scene.epilogue) };
}

function levelUpView(story: Story, state: GameState): PlayView {
  return {
    type: 'level-up',
    chapter: state.chapter,
    experience: state.experience,
    options: upgradeOptions(state).map((option) => ({
      id: option.id,
      kind: option.kind,
      name: option.kind === 'attribute' ? attributeLabel(story, option.id) : skillLabel(story, option.id),
      current: option.current,
      cost: option.cost,
      affordable: option.cost <= state.experience,
    })),
  };
}

/** Nothing for an automatic scene or a scene that cannot be found: the game has nowhere to wait. */
export function currentView(story: Story, state: GameState): PlayView | undefined {
  if (state.levelUp !== null) return levelUpView(story, state);
  const scene = findScene(story, state.sceneId)?.scene;
  switch (scene?.type) {
    case 'scene':
      return { type: 'choice', sceneId: scene.id, text: renderText(story, state, scene.text), choices: choiceEntries(story, state, scene) };
    case 'check':
      return checkView(story, state, scene);
    case 'combat':
      return combatView(story, state, scene);
    case 'ending':
      return endingView(story, state, scene);
    default:
      return undefined;
  }
}

function allyStatus(state: FightState, ally: CombatAlly): AllyStatus {
  const health = companionHealth(state, ally);
  return {
    name: ally.name,
    health,
    maxHealth: companionMaxHealth(state, ally),
    focus: ally.focus,
    maxFocus: allyMaxFocus(ally),
    defending: ally.defending,
    conditions: ally.conditions.map((condition) => condition.id),
    downed: health === 0,
    stance: state.combat.stance,
    canOrder: health > 0 && !state.combat.orderGiven,
  };
}

const targetedEffects: readonly TacticEffect[] = ['lowerMorale', 'disableEnemy'];

export function combatStatus(story: Story, state: FightState): CombatStatus {
  const fight = state.combat;
  const maxima = characterMaxima(state.character);
  return {
    round: fight.round,
    advantage: fight.advantage,
    canFlee: fight.canFlee,
    canSurrender: fight.canSurrender,
    player: {
      health: state.health,
      maxHealth: maxima.health,
      focus: state.focus,
      maxFocus: maxima.focus,
      defence: playerDefence(story, state),
      defending: fight.playerDefending,
    },
    ally: fight.ally === null ? null : allyStatus(state, fight.ally),
    enemies: activeEnemies(fight).map((enemy) => ({
      id: enemy.id,
      name: enemy.name,
      health: enemy.health,
      maxHealth: enemy.maxHealth,
      conditions: enemy.conditions.map((condition) => condition.id),
      defending: enemy.defending,
      disabledRounds: enemy.disabledRounds,
      shaken: enemy.shaken > 0,
    })),
    abilities: state.character.abilities.map((ability) => ({
      id: ability.id,
      name: ability.name,
      focusCost: ability.focusCost,
      target: ability.target,
      affordable: state.focus >= ability.focusCost,
    })),
    items: state.inventory.flatMap((entry) => {
      const item = findById(story.items, entry.item);
      return item?.consumable === undefined ? [] : [{ item: item.id, name: item.name, quantity: entry.quantity }];
    }),
    tactics: fight.tactics.map((tactic) => {
      const odds = checkOdds(skillBonus(story, state, tactic.skill), tactic.dc);
      return {
        id: tactic.id,
        label: tactic.label,
        skill: tactic.skill,
        skillName: skillLabel(story, tactic.skill),
        dc: tactic.dc,
        effect: tactic.effect,
        needsTarget: targetedEffects.includes(tactic.effect),
        chance: odds.success + odds.critSuccess,
      };
    }),
  };
}

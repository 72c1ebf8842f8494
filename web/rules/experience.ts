import type { Attribute, Skill } from '../story';
import { characterMaxima } from './derivedStats';
import {
  attributeRaisedEvent,
  focusChangedEvent,
  type GameEvent,
  healthChangedEvent,
  skillRaisedEvent,
  type UpgradeKind,
} from './events';
import type { Character, GameState } from './gameState';
import { atMaximumRefusal, notEnoughExperienceRefusal, unknownUpgradeRefusal } from './refusals';
import { type RuleResult, ruleSuccess } from './ruleResult';
import { coreRules, experienceRules } from './rulesConstants';
import { attributeIds, skillIds } from './words';

/** What the player asks to raise; it comes from outside, so its id is any text until it is found. */
export interface Upgrade {
  readonly id: string;
  readonly kind: UpgradeKind;
}

/** A raise the player can buy now, with its price in experience. */
export type UpgradeOption =
  | { readonly cost: number; readonly current: number; readonly id: Attribute; readonly kind: 'attribute' }
  | { readonly cost: number; readonly current: number; readonly id: Skill; readonly kind: 'skill' };

/** Attributes first, then skills, each in canonical order; a score at its cap is not offered. */
export const upgradeOptions = (state: GameState): readonly UpgradeOption[] => {
  const { attributes, skills } = state.character;
  const attributeOptions = attributeIds
    .filter((id) => attributes[id] < coreRules.attributeMaximum)
    .map((id): UpgradeOption => {
      const current = attributes[id];
      return { cost: experienceRules.attributeCostMultiplier * (current + 1), current, id, kind: 'attribute' };
    });
  const skillOptions = skillIds
    .filter((id) => skills[id] < coreRules.skillMaximum)
    .map((id): UpgradeOption => ({ cost: skills[id] + 1, current: skills[id], id, kind: 'skill' }));
  return [...attributeOptions, ...skillOptions];
};

/** Any kind other than `attribute` is looked up among the skills. */
const isKnownId = (upgrade: Upgrade): boolean =>
  (upgrade.kind === 'attribute' ? (attributeIds as readonly string[]) : (skillIds as readonly string[])).includes(
    upgrade.id,
  );

const raised = (character: Character, option: UpgradeOption): Character =>
  option.kind === 'attribute'
    ? { ...character, attributes: { ...character.attributes, [option.id]: option.current + 1 } }
    : { ...character, skills: { ...character.skills, [option.id]: option.current + 1 } };

/** The current health and focus a raise lifts with their maxima, told so that later changes count on from them. */
const liftedWithMaxima = (gainedHealth: number, health: number, gainedFocus: number, focus: number): GameEvent[] => [
  ...(gainedHealth > 0 ? [healthChangedEvent(gainedHealth, health)] : []),
  ...(gainedFocus > 0 ? [focusChangedEvent(gainedFocus, focus)] : []),
];

/**
 * Buys one raise. Health and focus rise with their maxima, so an endurance raise also heals the three
 * points it adds.
 */
export const spendExperience = (state: GameState, upgrade: Upgrade): RuleResult => {
  const option = upgradeOptions(state).find(({ id, kind }) => kind === upgrade.kind && id === upgrade.id);
  if (option === undefined) {
    return isKnownId(upgrade) ? atMaximumRefusal(upgrade.id) : unknownUpgradeRefusal(upgrade.kind, upgrade.id);
  }
  if (option.cost > state.experience) return notEnoughExperienceRefusal(upgrade.id, option.cost);
  const character = raised(state.character, option);
  const before = characterMaxima(state.character);
  const after = characterMaxima(character);
  const value = option.current + 1;
  const gainedFocus = after.focus - before.focus;
  const gainedHealth = after.health - before.health;
  const focus = state.focus + gainedFocus;
  const health = state.health + gainedHealth;
  return ruleSuccess({ ...state, character, experience: state.experience - option.cost, focus, health }, [
    option.kind === 'attribute'
      ? attributeRaisedEvent(option.id, option.cost, value)
      : skillRaisedEvent(option.cost, value, option.id),
    ...liftedWithMaxima(gainedHealth, health, gainedFocus, focus),
  ]);
};

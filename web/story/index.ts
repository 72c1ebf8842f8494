// The story as every other part of the page reads it: the records' types, the word lists and the one
// lookup. The schemas and loaders that make the records are for the build step, the tools and the tests,
// which import them from their own modules, so none of them is part of the page.
export type { Ability } from './ability';
export type { Behaviour } from './behaviour';
export type {
  BranchRoute,
  BranchScene,
  Chapter,
  CheckScene,
  Choice,
  ChoiceScene,
  CombatScene,
  EndingKind,
  EndingScene,
  EnemyEntry,
  EventScene,
  Outcome,
  Scene,
  SceneType,
  Tactic,
  TacticEffect,
} from './chapter';
export type { Companion } from './companion';
export type { DiagnosticCode, StoryDiagnostic, ValidationFailure } from './diagnostics';
export type { ItemGrant, StoryEffect, StoryEffectArguments, StoryEffectKey } from './effects';
export type { Enemy, EnemyPhase } from './enemy';
export type {
  Background,
  Faction,
  Lexicon,
  LexiconEntry,
  Npc,
  Origin,
  RecommendedBuild,
  StatusCondition,
  StoryHeader,
  TitleForms,
} from './header';
export type {
  ArmourBlock,
  ConsumableBlock,
  Item,
  ItemKind,
  ItemModifier,
  ItemSlot,
  ItemStack,
  WeaponBlock,
  WeaponSkill,
} from './item';
export type { Bounds, CompanionTest, Requirement, RequirementKey } from './requirements';
export { findScene, scenesOf, type SceneLocation, type Story } from './story';
export type { ChapterFile, FileResult, RosterResults, StoryFiles, ValidationResult } from './validation';
export type { DiceNotation } from './values';
export type { AbilityTarget, Attribute, Attributes, Difficulty, Skill, Skills } from './vocabulary';
export { abilityTargetWords, attributeWords, difficultyWords, skillWords } from './words';

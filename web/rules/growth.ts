import type { Attribute, Companion, Skill, Story } from '../story';
import { deriveStats } from './derivedStats';
import { companionGrewEvent, type GameEvent, type GrowthGain } from './events';
import type { CompanionState, GameState } from './gameState';
import { ownEntry, withEntry } from './idMap';
import { hasJoinedParty } from './party';
import { coreRules, type GrowthProfile, growthProfiles } from './rulesConstants';
import { findById } from './storyRecords';
import { attributeIds, skillIds } from './words';

export interface GrowthStep {
  readonly gains: readonly GrowthGain[];
  /** The companion record with its grown attributes and skills in place of its own. */
  readonly sheet: Companion;
}

const rank = (sheet: Companion, skill: Skill): number => sheet.skills[skill] ?? 0;

/** The earliest of the highest-scoring ids; the lists are walked in canonical order, so ties go to the earlier. */
const highest = <Id extends string>(ids: readonly Id[], score: (id: Id) => number): Id | undefined =>
  ids.reduce<Id | undefined>((best, id) => (best === undefined || score(id) > score(best) ? id : best), undefined);

/** Each chapter starts the profile's rotation one place further on. */
const rotated = <Id>(ids: readonly Id[], levelIndex: number): readonly Id[] => {
  const shift = levelIndex % ids.length;
  return [...ids.slice(shift), ...ids.slice(0, shift)];
};

const profileOf = (companion: Companion): GrowthProfile | undefined =>
  companion.behaviour === 'scripted' ? undefined : growthProfiles[companion.behaviour];

/** A scripted companion builds on its strongest attribute; the others follow their profile's rotation. */
const attributeToRaise = (sheet: Companion, profile: GrowthProfile | undefined, levelIndex: number) => {
  const raisable = (id: Attribute) => sheet.attributes[id] < coreRules.attributeMaximum;
  return profile === undefined
    ? highest(attributeIds.filter(raisable), (id) => sheet.attributes[id])
    : rotated(profile.attributes, levelIndex).find(raisable);
};

/** A scripted companion only deepens skills it already has; a profile may start a skill from 0. */
const skillToRaise = (sheet: Companion, profile: GrowthProfile | undefined, levelIndex: number) => {
  const raisable = (id: Skill) => rank(sheet, id) < coreRules.skillMaximum;
  return profile === undefined
    ? highest(
        skillIds.filter((id) => raisable(id) && rank(sheet, id) >= 1),
        (id) => rank(sheet, id),
      )
    : rotated(profile.skills, levelIndex).find(raisable);
};

const raiseAttribute = (step: GrowthStep, id: Attribute | undefined): GrowthStep => {
  if (id === undefined) return step;
  const value = step.sheet.attributes[id] + 1;
  return {
    gains: [...step.gains, { id, kind: 'attribute', value }],
    sheet: { ...step.sheet, attributes: { ...step.sheet.attributes, [id]: value } },
  };
};

const raiseSkill = (step: GrowthStep, id: Skill | undefined): GrowthStep => {
  if (id === undefined) return step;
  const value = rank(step.sheet, id) + 1;
  return {
    gains: [...step.gains, { id, kind: 'skill', value }],
    sheet: { ...step.sheet, skills: { ...step.sheet.skills, [id]: value } },
  };
};

/** One attribute and then one skill, each raised by 1 when the behaviour's rule finds one below its cap. */
export const growthStep = (sheet: Companion, companion: Companion, levelIndex: number): GrowthStep => {
  const profile = profileOf(companion);
  const afterAttribute = raiseAttribute({ gains: [], sheet }, attributeToRaise(sheet, profile, levelIndex));
  return raiseSkill(afterAttribute, skillToRaise(afterAttribute.sheet, profile, levelIndex));
};

/** The sheet is never stored: every reader replays the steps from the record up to the level. */
export const companionSheet = (companion: Companion, level: number): Companion =>
  Array.from({ length: level }, (_, levelIndex) => levelIndex).reduce(
    (sheet, levelIndex) => growthStep(sheet, companion, levelIndex).sheet,
    companion,
  );

/**
 * The companion's next `count` steps from its level. The record is replayed up to the level once, and
 * each later step builds on the sheet the one before left, so a long advance stays linear in its length.
 */
const stepsFrom = (companion: Companion, level: number, count: number): readonly GrowthStep[] => {
  const steps: GrowthStep[] = [];
  for (let index = 0; index < count; index += 1) {
    const sheet = steps.at(-1)?.sheet ?? companionSheet(companion, level);
    steps.push(growthStep(sheet, companion, level + index));
  }
  return steps;
};

/** Health rises with the maximum, except that a companion at 0 stays there. */
const grownBy = (current: CompanionState, step: GrowthStep): CompanionState => {
  const maxHealth = deriveStats(step.sheet.attributes).health;
  const health = current.health === 0 ? 0 : current.health + maxHealth - current.maxHealth;
  return { ...current, health, level: current.level + 1, maxHealth };
};

interface CompanionRun {
  readonly companion: Companion;
  readonly grown: CompanionState;
  readonly joinedParty: boolean;
  readonly steps: readonly GrowthStep[];
}

/** A companion that is not dead, met or not, grows; nothing changes its status during an advance. */
const companionRun = (state: GameState, companion: Companion, chapters: number): CompanionRun[] => {
  const current = ownEntry(state.companions, companion.id);
  if (current === undefined || current.status === 'dead') return [];
  const steps = stepsFrom(companion, current.level, chapters);
  return [{ companion, grown: steps.reduce(grownBy, current), joinedParty: hasJoinedParty(current), steps }];
};

/** The companions grown over chapters passed at once, and the growth events of each chapter in turn. */
export interface CompanionGrowth {
  readonly state: GameState;
  readonly chapterEvents: readonly (readonly GameEvent[])[];
}

/**
 * Every companion grows one step per chapter passed. Where the story repeats a companion id, only the
 * first record counts, as everywhere else, so the companion is not grown twice.
 */
export const growCompanions = (story: Story, state: GameState, chapters: number): CompanionGrowth => {
  const runs = story.companions
    .filter((companion) => findById(story.companions, companion.id) === companion)
    .flatMap((companion) => companionRun(state, companion, chapters));
  const companions = runs.reduce((grown, run) => withEntry(grown, run.companion.id, run.grown), state.companions);
  const chapterEvents = Array.from({ length: chapters }, (_, chapter) =>
    runs.flatMap(({ companion, joinedParty, steps }) => {
      const step = steps[chapter];
      return step === undefined ? [] : [companionGrewEvent(companion.id, step.gains, joinedParty)];
    }),
  );
  return { state: { ...state, companions }, chapterEvents };
};

import type { Attribute, Attributes, Background, Origin, Skill, Skills, Story } from '../story';
import type { Character } from './gameState';
import { coreRules } from './rulesConstants';
import { findById } from './storyRecords';
import { attributeIds, type Gender, genderIds, skillIds } from './words';

export type CreationIssueCode =
  | 'name-empty'
  | 'name-invalid'
  | 'name-too-long'
  | 'unknown-origin'
  | 'unknown-background'
  | 'unknown-gender'
  | 'attribute-out-of-range'
  | 'attribute-points'
  | 'skill-out-of-range'
  | 'skill-points';

/** The creation screens print the message as "! " + message + ".". */
export interface CreationIssue {
  readonly code: CreationIssueCode;
  readonly message: string;
}

/** What the player picked during creation, as picked: nothing here has been checked yet. */
export interface CreationChoices {
  readonly name: string;
  readonly originId: string;
  readonly backgroundId: string;
  readonly gender: string;
  readonly attributes: Attributes;
  readonly skills: Skills;
}

export type BuildResult =
  | { readonly ok: true; readonly character: Character }
  | { readonly ok: false; readonly issues: readonly CreationIssue[] };

const issue = (code: CreationIssueCode, message: string): CreationIssue => ({ code, message });

/** Tabs, line breaks, the byte-order mark, the line and paragraph separators and every space separator. */
const nameWhitespace = /[\t\n\v\f\r\u2028\u2029\uFEFF\p{Zs}]+/gu;

/** One blank between words and none at the ends, however the name was typed. */
export const normaliseName = (text: string): string => text.replace(nameWhitespace, ' ').replace(/^ | $/g, '');

/** The name is checked as it will be stored; its length counts code points, not UTF-16 units. */
export const nameIssues = (text: string): readonly CreationIssue[] => {
  const name = normaliseName(text);
  if (name === '') return [issue('name-empty', 'a character needs a name')];
  if (/\p{Cc}/u.test(name)) return [issue('name-invalid', 'a name cannot contain control characters')];
  if ([...name].length > coreRules.nameMaximumLength) {
    return [issue('name-too-long', `a name can be at most ${coreRules.nameMaximumLength} characters`)];
  }
  return [];
};

/** A fraction is out of range too, since the allocation only ever moves in whole points. */
const outOfRange = (value: number, minimum: number, maximum: number): boolean =>
  !Number.isInteger(value) || value < minimum || value > maximum;

/** Values out of range still count towards the total, so the player sees both problems at once. */
export const attributeIssues = (attributes: Attributes): readonly CreationIssue[] => {
  const { attributeBase, attributeCreationMaximum, attributePoints } = coreRules;
  const rangeIssues = attributeIds
    .filter((id) => outOfRange(attributes[id], attributeBase, attributeCreationMaximum))
    .map((id) =>
      issue('attribute-out-of-range', `${id} must be between ${attributeBase} and ${attributeCreationMaximum}`),
    );
  const spent = attributeIds.reduce((total, id) => total + attributes[id] - attributeBase, 0);
  return spent === attributePoints
    ? rangeIssues
    : [...rangeIssues, issue('attribute-points', `spend exactly ${attributePoints} attribute points, spent ${spent}`)];
};

const chosenRank = (skills: Skills, skill: Skill): number => skills[skill] ?? 0;

export const skillIssues = (skills: Skills): readonly CreationIssue[] => {
  const { skillCreationMaximum, skillPoints } = coreRules;
  const rangeIssues = skillIds
    .filter((id) => outOfRange(chosenRank(skills, id), 0, skillCreationMaximum))
    .map((id) => issue('skill-out-of-range', `${id} must be between 0 and ${skillCreationMaximum}`));
  const spent = skillIds.reduce((total, id) => total + chosenRank(skills, id), 0);
  return spent === skillPoints
    ? rangeIssues
    : [...rangeIssues, issue('skill-points', `spend exactly ${skillPoints} skill points, spent ${spent}`)];
};

export const buildIssues = (attributes: Attributes, skills: Skills): readonly CreationIssue[] => [
  ...attributeIssues(attributes),
  ...skillIssues(skills),
];

const isGender = (gender: string): gender is Gender => (genderIds as readonly string[]).includes(gender);

/** The origin's bonus may lift an attribute past the creation maximum, but never past the cap. */
const finalAttributes = (chosen: Attributes, origin: Origin): Attributes => {
  const final = (id: Attribute) => Math.min(coreRules.attributeMaximum, chosen[id] + (origin.attributeBonus[id] ?? 0));
  return {
    agility: final('agility'),
    endurance: final('endurance'),
    insight: final('insight'),
    intellect: final('intellect'),
    might: final('might'),
    presence: final('presence'),
  };
};

/** A skill the background favours twice still gets the bonus once. */
const finalSkills = (chosen: Skills, origin: Origin, background: Background): Character['skills'] => {
  const final = (id: Skill) =>
    Math.min(
      coreRules.skillMaximum,
      chosenRank(chosen, id) +
        (origin.skillBonus[id] ?? 0) +
        (background.favouredSkills.includes(id) ? coreRules.favouredSkillBonus : 0),
    );
  return Object.fromEntries(skillIds.map((id) => [id, final(id)])) as Character['skills'];
};

/**
 * Reports every problem at once, in the order name, origin, background, gender, attributes, skills.
 * A gender outside the known three is refused here, since every text that names the character would
 * otherwise fail to find its pronouns.
 */
export const buildCharacter = (story: Story, choices: CreationChoices): BuildResult => {
  const origin = findById(story.origins, choices.originId);
  const background = findById(story.backgrounds, choices.backgroundId);
  const { gender } = choices;
  const issues = [
    ...nameIssues(choices.name),
    ...(origin === undefined ? [issue('unknown-origin', `no origin named ${choices.originId}`)] : []),
    ...(background === undefined ? [issue('unknown-background', `no background named ${choices.backgroundId}`)] : []),
    ...(isGender(gender) ? [] : [issue('unknown-gender', `no gender named ${gender}`)]),
    ...buildIssues(choices.attributes, choices.skills),
  ];
  if (issues.length > 0 || origin === undefined || background === undefined || !isGender(gender)) {
    return { ok: false, issues };
  }
  return {
    ok: true,
    character: {
      abilities: [background.signatureAbility],
      attributes: finalAttributes(choices.attributes, origin),
      backgroundId: background.id,
      experience: 0,
      gender,
      inventory: background.startingItems,
      level: 1,
      name: normaliseName(choices.name),
      originId: origin.id,
      skills: finalSkills(choices.skills, origin, background),
    },
  };
};

import { characterMaxima } from '../rules/derivedStats';
import type { Character } from '../rules/gameState';
import { coreRules } from '../rules/rulesConstants';
import { findById } from '../rules/storyRecords';
import { attributeIds, type Gender, skillIds } from '../rules/words';
import type { Ability, Attributes, Skills, Story } from '../story';
import { blankLine, makeLine, type TerminalLine } from '../terminal/buffer';
import type { AllocationRow } from '../terminal/widgets';
import type { CreationDraft } from './creationDraft';
import { nameResolver } from './nameResolver';

/** The pronoun menu's labels. */
export const pronounLabels: { readonly [gender in Gender]: string } = {
  male: 'He/him',
  female: 'She/her',
  nonBinary: 'They/them',
};

/** The pronouns as the confirmation heading shows them. */
export const summaryPronouns: { readonly [gender in Gender]: string } = {
  male: 'he/him',
  female: 'she/her',
  nonBinary: 'they/them',
};

export function storyIntroLines(story: Story): readonly TerminalLine[] {
  return [
    blankLine,
    makeLine('heading', `*** ${story.title.toUpperCase()} ***`),
    makeLine('system', story.tagline),
    blankLine,
    makeLine('narration', story.blurb),
    blankLine,
    makeLine('panel', `${story.era}. About ${story.estimatedMinutes} minutes. Difficulty: ${story.difficulty}.`),
    makeLine('panel', 'CONTENT NOTES'),
    ...story.contentNotes.map((note) => makeLine('panel', `  - ${note}`)),
    blankLine,
    makeLine('system', 'Press any key to continue.'),
  ];
}

/** An origin or background the draft does not name, or names wrongly, adds nothing. */
function draftOrigin(draft: CreationDraft) {
  return findById(draft.story.origins, draft.originId);
}

function draftBackground(draft: CreationDraft) {
  return findById(draft.story.backgrounds, draft.backgroundId);
}

export function attributeRows(draft: CreationDraft): readonly AllocationRow[] {
  const names = nameResolver(draft.story);
  const bonuses = draftOrigin(draft)?.attributeBonus ?? {};
  return attributeIds.map((id) => ({
    id,
    label: names.attribute(id),
    value: draft.attributes[id],
    minimum: coreRules.attributeBase,
    maximum: coreRules.attributeCreationMaximum,
    bonus: bonuses[id] ?? 0,
    ceiling: coreRules.attributeMaximum,
  }));
}

export function skillRows(draft: CreationDraft): readonly AllocationRow[] {
  const names = nameResolver(draft.story);
  const bonuses = draftOrigin(draft)?.skillBonus ?? {};
  const favoured = draftBackground(draft)?.favouredSkills ?? [];
  return skillIds.map((id) => ({
    id,
    label: names.skill(id),
    value: draft.skills[id] ?? 0,
    minimum: 0,
    maximum: coreRules.skillCreationMaximum,
    bonus: (bonuses[id] ?? 0) + (favoured.includes(id) ? coreRules.favouredSkillBonus : 0),
    ceiling: coreRules.skillMaximum,
  }));
}

/** Every attribute as "Might 6", joined by commas. */
export function attributeList(story: Story, attributes: Attributes): string {
  const names = nameResolver(story);
  return attributeIds.map((id) => `${names.attribute(id)} ${attributes[id]}`).join(', ');
}

/** Every skill above 0 as "Melee 3", joined by commas. */
export function skillList(story: Story, skills: Skills): string {
  const names = nameResolver(story);
  return skillIds
    .filter((id) => (skills[id] ?? 0) > 0)
    .map((id) => `${names.skill(id)} ${skills[id]}`)
    .join(', ');
}

/** The background's build, or the draft's own values when the draft names no background the story has. */
export function recommendedBuild(draft: CreationDraft): { attributes: Attributes; skills: Skills } {
  return draftBackground(draft)?.recommendedBuild ?? { attributes: draft.attributes, skills: draft.skills };
}

/** Choosing a background puts its recommended build in place of whatever was spent before. */
export function applyRecommendedBuild(draft: CreationDraft, backgroundId: string): CreationDraft {
  const chosen = { ...draft, backgroundId };
  const background = draftBackground(chosen);
  if (background === undefined) return chosen;
  const { attributes, skills } = background.recommendedBuild;
  return { ...chosen, attributes, skills };
}

function kitText(story: Story, character: Character): string {
  const names = nameResolver(story);
  const items = character.inventory.map(({ item, quantity }) =>
    quantity > 1 ? `${names.item(item)} x${quantity}` : names.item(item),
  );
  return items.length === 0 ? 'nothing' : items.join(', ');
}

export function powerLine(ability: Ability): TerminalLine {
  return makeLine('panel', `  ${ability.name} (${ability.focusCost} focus): ${ability.description}`);
}

/** The finished character as the confirmation shows it. */
export function characterSummaryLines(story: Story, character: Character): readonly TerminalLine[] {
  const origin = findById(story.origins, character.originId)?.name ?? character.originId;
  const background = findById(story.backgrounds, character.backgroundId)?.name ?? character.backgroundId;
  const maxima = characterMaxima(character);
  return [
    blankLine,
    makeLine('heading', `${character.name} (${summaryPronouns[character.gender]})`),
    makeLine('panel', `${origin}, ${background}`),
    makeLine('panel', `Attributes: ${attributeList(story, character.attributes)}`),
    makeLine('panel', `Skills: ${skillList(story, character.skills)}`),
    makeLine('panel', `Health ${maxima.health}, Focus ${maxima.focus}`),
    makeLine('panel', 'Power:'),
    ...character.abilities.map(powerLine),
    makeLine('panel', `Kit: ${kitText(story, character)}`),
  ];
}

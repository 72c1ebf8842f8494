import { buildCharacter, nameIssues, normaliseName } from '../rules/characterBuilding';
import { coreRules } from '../rules/rulesConstants';
import { attributeIds, genderIds, skillIds } from '../rules/words';
import type { Attributes, Story } from '../story';
import { blankLine, makeLine, type TerminalLine } from '../terminal/buffer';
import { type InputWidget, menuOption } from '../terminal/widgets';
import type { AppState, Deps } from './appState';
import {
  applyRecommendedBuild,
  attributeList,
  attributeRows,
  characterSummaryLines,
  pronounLabels,
  recommendedBuild,
  skillList,
  skillRows,
  storyIntroLines,
} from './characterCreation';
import { type CreationDraft, type CreationStep, newDraft } from './creationDraft';
import { showMenu } from './menuStack';
import { commandValue, type MenuValue } from './menuValue';
import { errorLine, printError, printLines } from './printing';
import { beginPlay } from './playController';

type Screen = (state: AppState, draft: CreationDraft) => AppState;

function atStep(state: AppState, draft: CreationDraft, step: CreationStep, lines: readonly TerminalLine[]): AppState {
  return { ...printLines(state, lines), mode: { kind: 'creation', draft, step } };
}

function withWidget(state: AppState, input: InputWidget<MenuValue>): AppState {
  return { ...state, input, menuStack: [] };
}

/** The story's introduction, before any question is asked. */
export function beginCreation(state: AppState, story: Story): AppState {
  return withWidget(atStep(state, newDraft(story), 'notes', storyIntroLines(story)), { kind: 'continue' });
}

export const showNameStep: Screen = (state, draft) =>
  withWidget(atStep(state, draft, 'name', [blankLine, makeLine('narration', 'Who are you?')]), {
    kind: 'text',
    label: 'Name',
    maxLength: coreRules.nameMaximumLength,
    value: draft.name,
  });

export const showOriginStep: Screen = (state, draft) => {
  const { origins } = draft.story;
  const lines = [
    blankLine,
    makeLine('heading', 'Where do you come from?'),
    ...origins.map((origin) => makeLine('panel', `${origin.name}: ${origin.description}`)),
  ];
  return showMenu(atStep(state, draft, 'origin', lines), {
    title: 'Origin',
    options: origins.map((origin) => menuOption(origin.name, commandValue('origin', origin.id))),
  });
};

export const showBackgroundStep: Screen = (state, draft) => {
  const { backgrounds } = draft.story;
  const lines = [
    blankLine,
    makeLine('heading', 'What did you do?'),
    ...backgrounds.map((background) =>
      makeLine('panel', `${background.name}: ${background.description} Power: ${background.signatureAbility.name}.`),
    ),
  ];
  return showMenu(atStep(state, draft, 'background', lines), {
    title: 'Background',
    options: backgrounds.map((background) => menuOption(background.name, commandValue('background', background.id))),
  });
};

export const showBuildStep: Screen = (state, draft) => {
  const { story } = draft;
  const backgroundName = story.backgrounds.find((background) => background.id === draft.backgroundId)?.name;
  const build = recommendedBuild(draft);
  const lines = [
    blankLine,
    makeLine('heading', `How do you want to build your ${backgroundName ?? 'character'}?`),
    makeLine('panel', `Recommended: ${attributeList(story, build.attributes)}.`),
    makeLine('panel', `Recommended skills: ${skillList(story, build.skills)}.`),
  ];
  return showMenu(atStep(state, draft, 'build', lines), {
    title: 'Build',
    options: [
      menuOption('Use the recommended build', commandValue('recommended')),
      menuOption('Spend the points myself', commandValue('custom')),
    ],
  });
};

export const showAttributeStep: Screen = (state, draft) => {
  const { attributeBase, attributeCreationMaximum, attributePoints } = coreRules;
  const lines = [
    blankLine,
    makeLine('heading', 'Spend your attribute points'),
    makeLine(
      'panel',
      `Every attribute starts at ${attributeBase} and can be raised to ${attributeCreationMaximum}. Your origin adds its bonus afterwards.`,
    ),
  ];
  return withWidget(atStep(state, draft, 'attributes', lines), {
    kind: 'allocation',
    points: attributePoints,
    rows: attributeRows(draft),
    selected: 0,
    title: 'Attributes',
  });
};

export const showSkillStep: Screen = (state, draft) => {
  const lines = [
    blankLine,
    makeLine('heading', 'Spend your skill points'),
    makeLine(
      'panel',
      `Every skill can be raised to ${coreRules.skillCreationMaximum}. Your origin and your background's favoured skills add their bonuses afterwards.`,
    ),
  ];
  return withWidget(atStep(state, draft, 'skills', lines), {
    kind: 'allocation',
    points: coreRules.skillPoints,
    rows: skillRows(draft),
    selected: 0,
    title: 'Skills',
  });
};

/** The first option is selected whatever the draft holds. */
export const showPronounStep: Screen = (state, draft) =>
  showMenu(atStep(state, draft, 'gender', [blankLine, makeLine('heading', 'How are you addressed?')]), {
    title: 'Pronouns',
    options: genderIds.map((gender) => menuOption(pronounLabels[gender], commandValue('gender', gender))),
  });

function buildFromDraft(draft: CreationDraft) {
  const { attributes, backgroundId, gender, name, originId, skills, story } = draft;
  return buildCharacter(story, { attributes, backgroundId, gender, name, originId, skills });
}

/** A draft that does not build lists every issue and goes back to the origin, keeping the answers. */
export const confirmCharacter: Screen = (state, draft) => {
  const built = buildFromDraft(draft);
  if (!built.ok) {
    return showOriginStep(
      printLines(
        state,
        built.issues.map((issue) => errorLine(`${issue.message}.`)),
      ),
      draft,
    );
  }
  return showMenu(atStep(state, draft, 'confirm', characterSummaryLines(draft.story, built.character)), {
    title: 'Ready',
    options: [menuOption('Begin', commandValue('begin')), menuOption('Start again', commandValue('restart'))],
  });
};

/** A refused name leaves the field as it was typed, so it can be corrected. */
export function submitName(state: AppState, draft: CreationDraft, text: string): AppState {
  const [issue] = nameIssues(text);
  if (issue !== undefined) return printError(state, `${issue.message}.`);
  const name = normaliseName(text);
  return showOriginStep(printLines(state, [makeLine('system', `> ${name}`)]), { ...draft, name });
}

function startFromDraft(state: AppState, draft: CreationDraft, deps: Deps): AppState {
  const built = buildFromDraft(draft);
  if (!built.ok) return showOriginStep(state, draft);
  return beginPlay(state, { character: built.character, story: draft.story }, deps);
}

function withGender(draft: CreationDraft, detail: string | undefined): CreationDraft {
  const gender = genderIds.find((id) => id === detail);
  return gender === undefined ? draft : { ...draft, gender };
}

/** One creation command; outside creation nothing changes. */
export function creationCommand(
  state: AppState,
  command: { readonly name: string; readonly detail?: string },
  deps: Deps,
): AppState {
  if (state.mode.kind !== 'creation') return state;
  const { draft } = state.mode;
  const detail = command.detail ?? '';
  switch (command.name) {
    case 'continue':
      return showNameStep(state, draft);
    case 'submit':
      return submitName(state, draft, detail);
    case 'origin':
      return showBackgroundStep(state, { ...draft, originId: detail });
    case 'background':
      return showBuildStep(state, applyRecommendedBuild(draft, detail));
    case 'recommended':
      return showPronounStep(state, applyRecommendedBuild(draft, draft.backgroundId));
    case 'custom':
      return showAttributeStep(state, draft);
    case 'gender':
      return confirmCharacter(state, withGender(draft, command.detail));
    case 'begin':
      return startFromDraft(state, draft, deps);
    case 'restart':
      return showNameStep(state, newDraft(draft.story));
    default:
      return state;
  }
}

function allocatedValue(values: readonly { id: string; value: number }[], id: string, fallback: number): number {
  return values.find((entry) => entry.id === id)?.value ?? fallback;
}

/** The points of one allocation screen are taken into the draft and the next screen follows. */
export function finishAllocation(state: AppState, values: readonly { id: string; value: number }[]): AppState {
  if (state.mode.kind !== 'creation') return state;
  const { draft, step } = state.mode;
  if (step === 'attributes') {
    const attributes = Object.fromEntries(
      attributeIds.map((id) => [id, allocatedValue(values, id, draft.attributes[id])]),
    ) as Attributes;
    return showSkillStep(state, { ...draft, attributes });
  }
  const skills = Object.fromEntries(skillIds.map((id) => [id, allocatedValue(values, id, draft.skills[id] ?? 0)]));
  return showPronounStep(state, { ...draft, skills });
}

export function reportUnspentPoints(state: AppState, left: number): AppState {
  return printError(state, `Spend your ${left} remaining ${left === 1 ? 'point' : 'points'} first.`);
}

/** Where Back leads from each step; at the introduction and the name Back leaves creation instead. */
const creationBackSteps: Partial<Record<CreationStep, Screen>> = {
  origin: showNameStep,
  background: showOriginStep,
  build: showBackgroundStep,
  attributes: showBuildStep,
  skills: showAttributeStep,
  gender: showBuildStep,
  confirm: showPronounStep,
};

/** Earlier answers stay: the name field is filled in and allocations start from the stored values. */
export function creationBack(state: AppState): AppState {
  if (state.mode.kind !== 'creation') return state;
  const screen = creationBackSteps[state.mode.step];
  return screen === undefined ? state : screen(state, state.mode.draft);
}

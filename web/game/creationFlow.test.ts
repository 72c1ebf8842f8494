import { describe, expect, it } from 'vitest';
import type { Story } from '../story';
import {
  choose,
  gameOf,
  menuLabels,
  menuTitle,
  press,
  printedSince,
  testDeps,
  texts,
  titleState,
} from '../testing/flowFixtures';
import { playthroughStory } from '../testing/playthroughStory';
import type { AppState } from './appState';
import { skillRows } from './characterCreation';
import { newDraft } from './creationDraft';

const [keeper] = playthroughStory.backgrounds;
if (keeper === undefined) throw new Error('the keeper is missing');

/**
 * A second origin, so creation has a choice, and a keeper whose recommended build spends every
 * point (the play-through story's own spends one attribute point short).
 */
const story: Story = {
  ...playthroughStory,
  backgrounds: [
    {
      ...keeper,
      recommendedBuild: {
        ...keeper.recommendedBuild,
        attributes: { ...keeper.recommendedBuild.attributes, presence: 4 },
      },
    },
  ],
  origins: [
    ...playthroughStory.origins,
    {
      id: 'townsfolk',
      name: 'Townsfolk',
      description: 'Grew up by the market.',
      attributeBonus: { presence: 1 },
      skillBonus: { tinkering: 1, persuasion: 1 },
    },
  ],
};
const deps = testDeps([story]);

const typeText = (state: AppState, text: string) => press(state, deps, ...Array.from(text));

const atName = () => press(choose(titleState(), deps, 'New game'), deps, 'Enter');
function named(state: AppState): AppState {
  return press(typeText(state, 'Wren'), deps, 'Enter');
}

function draftOf(state: AppState) {
  if (state.mode.kind !== 'creation') throw new Error('creation is over');
  return state.mode.draft;
}

describe('the story choice', () => {
  it('goes straight to the introduction with one story', () => {
    const title = titleState();
    const intro = choose(title, deps, 'New game');
    expect(intro.mode).toMatchObject({ kind: 'creation', step: 'notes' });
    expect(intro.input).toEqual({ kind: 'continue' });
    expect(texts(printedSince(title, intro))).toEqual([
      '',
      '*** THE LANTERN KEEPER ***',
      'Keep the light.',
      '',
      'A keeper climbs to a dark lighthouse.',
      '',
      'The Long Tide. About 10 minutes. Difficulty: gentle.',
      'CONTENT NOTES',
      '  - peril at sea',
      '',
      'Press any key to continue.',
    ]);
  });

  it('asks which story with several, with no way back', () => {
    const several = testDeps([story, { ...story, id: 'second-light', title: 'The Second Light' }]);
    const choice = choose(titleState(), several, 'New game');
    expect(menuTitle(choice)).toBe('Choose a story');
    expect(menuLabels(choice)).toEqual(['The Lantern Keeper', 'The Second Light']);
    expect(press(choice, several, 'Escape')).toEqual(choice);
    expect(choose(choice, several, 'The Second Light').mode).toMatchObject({ kind: 'creation', draft: { story: { id: 'second-light' } } });
  });

  it('offers only the way back when no story is installed', () => {
    const none = testDeps([]);
    const choice = choose(titleState(), none, 'New game');
    expect(menuTitle(choice)).toBe('Choose a story');
    expect(menuTitle(choose(choice, none, 'Back'))).toBe('Main menu');
  });
});

describe('the name', () => {
  it('keeps a name of spaces in the field and says why it is refused', () => {
    const blank = press(typeText(atName(), '   '), deps, 'Enter');
    expect(blank.terminal.lines.at(-1)).toEqual({ kind: 'error', text: '! a character needs a name.' });
    expect(blank.input).toEqual({ kind: 'text', label: 'Name', maxLength: 24, value: '   ' });
  });

  it('takes a name with its blanks tidied and confirms it', () => {
    const before = typeText(atName(), '  Wren   Hale ');
    const origin = press(before, deps, 'Enter');
    expect(printedSince(before, origin)[0]).toEqual({ kind: 'system', text: '> Wren Hale' });
    expect(draftOf(origin).name).toBe('Wren Hale');
    expect(menuTitle(origin)).toBe('Origin');
  });

  it('takes at most 24 code points, one for a character outside the Basic Multilingual Plane', () => {
    const typed = typeText(atName(), `${'\u{1F30A}'.repeat(23)}abc`);
    expect(typed.input.kind === 'text' && Array.from(typed.input.value)).toHaveLength(24);
  });
});

describe('the build', () => {
  const atBuildOf = (origin: string) => choose(named(atName()), deps, origin, 'Keeper');

  it('shows the background and its recommended build after the origin', () => {
    const origin = named(atName());
    expect(texts(printedSince(origin, choose(origin, deps, 'Islander')))).toEqual([
      '',
      '> Islander',
      '',
      'What did you do?',
      'Keeper: Tends the lamps. Power: Lamp Flash.',
    ]);
    const background = choose(origin, deps, 'Islander');
    expect(texts(printedSince(background, choose(background, deps, 'Keeper')))).toEqual([
      '',
      '> Keeper',
      '',
      'How do you want to build your Keeper?',
      'Recommended: Might 6, Agility 5, Endurance 6, Intellect 5, Insight 4, Presence 4.',
      'Recommended skills: Melee 3, Athletics 2, Tinkering 3, Lore 2.',
    ]);
  });

  it('starts the allocation with every point spent when the recommended build fills the draft', () => {
    const attributes = choose(atBuildOf('Islander'), deps, 'Spend the points myself');
    expect(attributes.input).toMatchObject({ kind: 'allocation', title: 'Attributes', points: 12 });
    const skills = press(attributes, deps, 'Enter');
    expect(skills.input).toMatchObject({ kind: 'allocation', title: 'Skills', points: 10 });
    expect(menuTitle(press(skills, deps, 'Enter'))).toBe('Pronouns');
  });

  it('names the points still to spend, one and many', () => {
    const attributes = choose(atBuildOf('Islander'), deps, 'Spend the points myself');
    const oneLeft = press(attributes, deps, 'ArrowLeft', 'Enter');
    expect(oneLeft.terminal.lines.at(-1)?.text).toBe('! Spend your 1 remaining point first.');
    const threeLeft = press(attributes, deps, 'ArrowLeft', 'ArrowDown', 'ArrowLeft', 'ArrowLeft', 'Enter');
    expect(threeLeft.terminal.lines.at(-1)?.text).toBe('! Spend your 3 remaining points first.');
    expect(threeLeft.input.kind).toBe('allocation');
  });

  it('adds the origin and a favoured skill together as one bonus', () => {
    const draft = { ...newDraft(story), originId: 'townsfolk', backgroundId: 'keeper' };
    const bonuses = Object.fromEntries(skillRows(draft).map((row) => [row.id, row.bonus]));
    expect(bonuses).toMatchObject({ tinkering: 2, melee: 1, persuasion: 1, lore: 0 });
  });

  it('leads Back from the pronouns to the build, which shows the recommended build again', () => {
    const spent = press(choose(atBuildOf('Islander'), deps, 'Spend the points myself'), deps, 'ArrowLeft', 'ArrowDown', 'ArrowRight', 'Enter', 'Enter');
    expect(menuTitle(spent)).toBe('Pronouns');
    expect(draftOf(spent).attributes).toMatchObject({ might: 5, agility: 6 });
    const build = press(spent, deps, 'Escape');
    expect(menuTitle(build)).toBe('Build');
    expect(texts(printedSince(spent, build))).toContain(
      'Recommended: Might 6, Agility 5, Endurance 6, Intellect 5, Insight 4, Presence 4.',
    );
    expect(draftOf(choose(build, deps, 'Spend the points myself')).attributes).toMatchObject({ might: 5, agility: 6 });
    expect(draftOf(choose(build, deps, 'Use the recommended build')).attributes).toMatchObject({ might: 6, agility: 5 });
  });
});

describe('the confirmation', () => {
  const atPronouns = () => choose(named(atName()), deps, 'Islander', 'Keeper', 'Use the recommended build');

  it('opens the pronouns on He/him and sums up the character', () => {
    const pronouns = atPronouns();
    expect(menuLabels(pronouns)).toEqual(['He/him', 'She/her', 'They/them']);
    expect(pronouns.input.kind === 'menu' && pronouns.input.selected).toBe(0);
    const confirm = choose(pronouns, deps, 'They/them');
    expect(texts(printedSince(pronouns, confirm))).toEqual([
      '',
      '> They/them',
      '',
      'Wren (they/them)',
      'Islander, Keeper',
      'Attributes: Might 6, Agility 5, Endurance 7, Intellect 5, Insight 4, Presence 4',
      'Skills: Melee 4, Athletics 2, Tinkering 4, Lore 2',
      'Health 31, Focus 12',
      'Power:',
      '  Lamp Flash (2 focus): A blinding flash of the lantern.',
      'Kit: Boathook, Tonic',
    ]);
    expect(menuLabels(confirm)).toEqual(['Begin', 'Start again']);
    expect(confirm.mode).toMatchObject({ kind: 'creation', step: 'confirm' });
  });

  it('goes back to the pronouns and rebuilds with the new choice', () => {
    const confirm = choose(atPronouns(), deps, 'He/him');
    const again = choose(press(confirm, deps, 'Escape'), deps, 'She/her');
    expect(again.terminal.lines.filter((line) => line.kind === 'heading').at(-1)?.text).toBe('Wren (she/her)');
  });

  it('starts again from an empty name', () => {
    const restarted = choose(choose(atPronouns(), deps, 'He/him'), deps, 'Start again');
    expect(restarted.input).toEqual({ kind: 'text', label: 'Name', maxLength: 24, value: '' });
    expect(draftOf(restarted)).toEqual(newDraft(story));
  });

  it('begins the game with the finished character', () => {
    const playing = choose(choose(atPronouns(), deps, 'He/him'), deps, 'Begin');
    expect(gameOf(playing).character.name).toBe('Wren');
    expect(menuTitle(playing)).toBe('What do you do?');
    expect(playing.effects.map((effect) => effect.kind)).toEqual(['autosave']);
  });

  it('sends a draft that does not build back to the origin with its issues', () => {
    const pronouns = atPronouns();
    const broken = { ...pronouns, mode: { ...pronouns.mode, draft: { ...draftOf(pronouns), originId: 'nowhere' } } } as AppState;
    const origin = choose(broken, deps, 'She/her');
    expect(texts(printedSince(broken, origin)).slice(0, 3)).toEqual(['', '> She/her', '! no origin named nowhere.']);
    expect(menuTitle(origin)).toBe('Origin');
    expect(draftOf(origin).gender).toBe('female');
  });
});

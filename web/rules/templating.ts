import type { Attribute, Skill, Story } from '../story';
import { applyFlagBlocks } from './flagBlocks';
import type { GameState, JournalEntry } from './gameState';
import { type IdMap, ownEntry } from './idMap';
import { findById } from './storyRecords';
import { type Gender, humaniseId } from './words';

export interface PronounSet {
  readonly be: string;
  readonly have: string;
  readonly their: string;
  readonly theirs: string;
  readonly them: string;
  readonly themself: string;
  readonly they: string;
  readonly were: string;
}

export const pronounSets: { readonly [gender in Gender]: PronounSet } = {
  female: {
    be: 'is',
    have: 'has',
    their: 'her',
    theirs: 'hers',
    them: 'her',
    themself: 'herself',
    they: 'she',
    were: 'was',
  },
  male: {
    be: 'is',
    have: 'has',
    their: 'his',
    theirs: 'his',
    them: 'him',
    themself: 'himself',
    they: 'he',
    were: 'was',
  },
  nonBinary: {
    be: 'are',
    have: 'have',
    their: 'their',
    theirs: 'theirs',
    them: 'them',
    themself: 'themself',
    they: 'they',
    were: 'were',
  },
};

export const pronounsFor = (gender: Gender): PronounSet => pronounSets[gender];

export type Placeholder =
  | 'name'
  | 'their'
  | 'theirs'
  | 'them'
  | 'themself'
  | 'they'
  | 'they_are'
  | 'they_have'
  | 'they_were';

/** The character's own words; `be`, `have` and `were` only appear joined to `they`. */
export const placeholderValues = (state: GameState): { readonly [key in Placeholder]: string } => {
  const { gender, name } = state.character;
  const pronouns = pronounsFor(gender);
  return {
    name,
    their: pronouns.their,
    theirs: pronouns.theirs,
    them: pronouns.them,
    themself: pronouns.themself,
    they: pronouns.they,
    they_are: `${pronouns.they} ${pronouns.be}`,
    they_have: `${pronouns.they} ${pronouns.have}`,
    they_were: `${pronouns.they} ${pronouns.were}`,
  };
};

const placeholderPattern = /\{([A-Za-z][\dA-Z_a-z]*)\}/g;

/** Upper-cases the first character by code point, so a name that starts outside the BMP is capitalised too. */
const capitalise = (text: string): string => {
  const [first = ''] = text;
  return first.toUpperCase() + text.slice(first.length);
};

const lowerFirst = (name: string): string => name.charAt(0).toLowerCase() + name.slice(1);

const titleForm = (story: Story, key: string, gender: Gender): string | undefined =>
  ownEntry(story.lexicon.titles, key)?.[gender];

/**
 * Flag blocks first, then every placeholder in one pass: an inserted value, such as a name written
 * with braces in it, is never read as markup. Lookups go through own keys only, so `{toString}`
 * stays as written.
 */
export const renderText = (story: Story, state: GameState, text: string): string => {
  const values: IdMap<string> = placeholderValues(state);
  const { gender } = state.character;
  return applyFlagBlocks(text, state.flags).replace(placeholderPattern, (written, name: string) => {
    const key = lowerFirst(name);
    const value = ownEntry(values, key) ?? titleForm(story, key, gender);
    if (value === undefined) return written;
    return name === key ? value : capitalise(value);
  });
};

/** An entry as the journal shows it: stored as written, templated now, with the game as it stands. */
export const journalEntryText = (story: Story, state: GameState, entry: JournalEntry): string =>
  renderText(story, state, entry.text);

export const skillLabel = (story: Story, skill: Skill): string =>
  ownEntry(story.lexicon.skills, skill)?.name ?? humaniseId(skill);

export const attributeLabel = (story: Story, attribute: Attribute): string =>
  ownEntry(story.lexicon.attributes, attribute)?.name ?? humaniseId(attribute);

/** The record's display name, or a readable form of the id when the list does not have it. */
export const nameFromList = (records: readonly { readonly id: string; readonly name: string }[], id: string): string =>
  findById(records, id)?.name ?? humaniseId(id);

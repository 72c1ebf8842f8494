import { coreRules } from '../rules/rulesConstants';
import type { Gender } from '../rules/words';
import type { Attributes, Skills, Story } from '../story';

/** The creation screens in the order they normally come. */
export type CreationStep =
  | 'notes'
  | 'name'
  | 'origin'
  | 'background'
  | 'build'
  | 'attributes'
  | 'skills'
  | 'gender'
  | 'confirm';

/** The answers given so far; nothing in it is checked until the character is built. */
export interface CreationDraft {
  readonly attributes: Attributes;
  readonly backgroundId: string;
  readonly gender: Gender;
  readonly name: string;
  readonly originId: string;
  readonly skills: Skills;
  readonly story: Story;
}

export function newDraft(story: Story): CreationDraft {
  const base = coreRules.attributeBase;
  return {
    attributes: { might: base, agility: base, endurance: base, intellect: base, insight: base, presence: base },
    backgroundId: '',
    gender: 'female',
    name: '',
    originId: '',
    skills: {},
    story,
  };
}

// What a scene is made of, walked the same way by everything that reads a story whole rather than plays it: its
// outcomes, its effect lists, its ways out, its texts and their flag blocks.
import { type FlagBlock, parseFlagBlocks } from '../rules/flagBlocks';
import type { Outcome, Scene } from '../story/chapter';
import type { StoryEffect } from '../story/effects';

const writtenOutcomes = (outcomes: Record<string, Outcome | undefined>): [string, Outcome][] =>
  Object.entries(outcomes).flatMap(([key, outcome]) => (outcome === undefined ? [] : [[key, outcome]]));

/** Every outcome a check or fight writes, keyed by its field, whether or not play can read it. */
export const outcomesOf = (scene: Scene): [string, Outcome][] => {
  if (scene.type === 'check') {
    const { success, failure, critSuccess, critFailure } = scene;
    return writtenOutcomes({ success, failure, critSuccess, critFailure });
  }
  if (scene.type === 'combat') {
    const { win, lose, flee, surrender } = scene;
    return writtenOutcomes({ win, lose, flee, surrender });
  }
  return [];
};

const choiceLinks = (scene: Scene) =>
  scene.type === 'scene'
    ? scene.choices.map((choice, index) => ({ via: `choice ${index + 1}`, next: choice.next }))
    : [];

/** A fight's flee and surrender outcomes lead anywhere only while the fight offers them. */
const readable = (scene: Scene, key: string): boolean => {
  if (scene.type !== 'combat') return true;
  if (key === 'flee') return scene.canFlee;
  if (key === 'surrender') return scene.canSurrender;
  return true;
};

export interface Link {
  via: string;
  next: string;
}

/** Each way out of a scene: the choice, outcome, route or `otherwise` it takes, and the scene it names. */
export const linksOf = (scene: Scene): Link[] => [
  ...choiceLinks(scene),
  ...outcomesOf(scene)
    .filter(([key]) => readable(scene, key))
    .map(([via, outcome]) => ({ via, next: outcome.next })),
  ...(scene.type === 'event' ? [{ via: 'next', next: scene.next }] : []),
  ...(scene.type === 'branch'
    ? [
        ...scene.routes.map((route, index) => ({ via: `route ${index + 1}`, next: route.next })),
        { via: 'otherwise', next: scene.otherwise },
      ]
    : []),
];

/** Every effect list a scene writes, named by where it stands. */
export const effectListsOf = (scene: Scene): [string, StoryEffect[]][] => [
  ['onEnter', scene.onEnter],
  ...(scene.type === 'event' ? [['effects', scene.effects] as [string, StoryEffect[]]] : []),
  ...(scene.type === 'scene'
    ? scene.choices.map((choice, index): [string, StoryEffect[]] => [`choice ${index + 1}`, choice.effects])
    : []),
  ...outcomesOf(scene).map(([key, outcome]): [string, StoryEffect[]] => [key, outcome.effects]),
];

const choiceTexts = (scene: Scene): [string, string | undefined][] =>
  scene.type === 'scene'
    ? scene.choices.flatMap((choice, index): [string, string | undefined][] => [
        [`choice ${index + 1}`, choice.text],
        [`choice ${index + 1} says`, choice.says],
        [`choice ${index + 1} lockedText`, choice.lockedText],
      ])
    : [];

/** Every text of the scene shown through the templating, named by where it stands; its journal entries aside. */
export const textsOf = (scene: Scene): [string, string][] =>
  [
    ['text', scene.type === 'branch' ? undefined : scene.text] as [string, string | undefined],
    ...(scene.type === 'ending'
      ? [['title', scene.title] as [string, string], ['epilogue', scene.epilogue] as [string, string | undefined]]
      : []),
    ...choiceTexts(scene),
    ...outcomesOf(scene).map(([key, outcome]): [string, string | undefined] => [key, outcome.text]),
  ].flatMap(([place, text]) => (text === undefined ? [] : [[place, text]]));

/** The effect, and the effects it schedules, however deep. */
export const withSchedules = (effect: StoryEffect): StoryEffect[] =>
  'schedule' in effect ? [effect, ...effect.schedule.effects.flatMap(withSchedules)] : [effect];

/** Every journal entry the scene's effects write, scheduled ones included, as written and named by where it stands. */
export const journalEntriesOf = (scene: Scene): [string, string][] =>
  effectListsOf(scene).flatMap(([place, effects]) =>
    effects.flatMap(withSchedules).flatMap((effect): [string, string][] =>
      'addJournal' in effect ? [[`${place} journal`, effect.addJournal]] : [],
    ),
  );

/** Every flag block of the text, in the order they open. */
export const flagBlocksIn = (text: string): readonly FlagBlock[] =>
  parseFlagBlocks(text).pieces.flatMap((piece) => (typeof piece === 'string' ? [] : [piece.block]));

// The carried story as the page loads it, and the walks over its scenes that its tests share.
import type { Outcome, Scene } from './chapter';
import type { StoryEffect } from './effects';
import { readStoryFiles } from './loader';
import { storySources } from './sources';
import { findScene, type Story } from './story';
import { validateStory } from './validation';

const carriedFolder = '../../stories/vael-reach/charter-in-arrears/';

const carriedSources = Object.fromEntries(
  Object.entries(storySources).filter(([path]) => path.startsWith(carriedFolder)),
);

/** Validated once, so every test reads the same result. */
export const carriedResult = validateStory(readStoryFiles(carriedSources));

/** The validated story; a test that needs it fails with the story's diagnostics while the files do not load. */
export const carriedStory = (): Story => {
  if (carriedResult.ok) return carriedResult.story;
  const problems = carriedResult.diagnostics.map(({ location, message }) => `${location}: ${message}`);
  throw new Error(`the carried story does not load:\n${problems.join('\n')}`);
};

export const allScenes = (story: Story): { chapter: number; scene: Scene }[] =>
  story.chapters.flatMap((chapter) => chapter.scenes.map((scene) => ({ chapter: chapter.number, scene })));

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

export interface Link {
  via: string;
  next: string;
}

/**
 * The scenes reached from `start` along the links `follows` lets through, `start` included. A link to no scene is
 * reached but leads nowhere.
 */
export const reachableFrom = (
  story: Story,
  start: string,
  follows: (from: Scene, link: Link) => boolean = () => true,
): Set<string> => {
  const reached = new Set([start]);
  const waiting = [start];
  for (let id = waiting.pop(); id !== undefined; id = waiting.pop()) {
    const scene = findScene(story, id)?.scene;
    const onward = scene === undefined ? [] : linksOf(scene).filter((link) => follows(scene, link));
    for (const { next } of onward) {
      if (reached.has(next)) continue;
      reached.add(next);
      waiting.push(next);
    }
  }
  return reached;
};

/** Every effect list a scene writes, named by where it stands. */
export const effectListsOf = (scene: Scene): [string, StoryEffect[]][] => [
  ['onEnter', scene.onEnter],
  ...(scene.type === 'event' ? [['effects', scene.effects] as [string, StoryEffect[]]] : []),
  ...(scene.type === 'scene'
    ? scene.choices.map((choice, index): [string, StoryEffect[]] => [`choice ${index + 1}`, choice.effects])
    : []),
  ...outcomesOf(scene).map(([key, outcome]): [string, StoryEffect[]] => [key, outcome.effects]),
];

// The carried story as the page loads it, and the walks over its scene graph that its tests share.
import type { Scene } from './chapter';
import { readStoryFiles } from './loader';
import { type Link, linksOf } from './sceneParts';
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

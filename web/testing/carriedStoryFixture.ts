// The carried story as the page gets it from the build step, and the walks over its scene graph that its tests share.
import carriedStories from 'virtual:carried-stories';
import type { Scene } from '../story/chapter';
import { findScene, type Story } from '../story/story';
import { type Link, linksOf } from './sceneParts';

/** The story; a story file that does not parse or validate fails the import with every diagnostic instead. */
export const carriedStory = (): Story => {
  const story = carriedStories.find(({ id }) => id === 'charter-in-arrears');
  if (story === undefined) throw new Error('the carried stories hold no charter-in-arrears');
  return story;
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

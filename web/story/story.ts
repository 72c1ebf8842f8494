import type { Chapter, Scene } from './chapter';
import type { Companion } from './companion';
import type { Enemy } from './enemy';
import type { StoryHeader } from './header';
import type { Item } from './item';

/** A validated story: its header with every default filled in, then its chapters and rosters in file order. */
export interface Story extends StoryHeader {
  chapters: Chapter[];
  companions: Companion[];
  enemies: Enemy[];
  items: Item[];
}

export interface SceneLocation {
  chapter: Chapter;
  scene: Scene;
}

/** Every scene of the story, chapter by chapter, each chapter's in file order. */
export const scenesOf = (story: Story): readonly Scene[] => story.chapters.flatMap(({ scenes }) => scenes);

/** The first scene with the id, searching chapters in story order and each chapter's scenes in file order. */
export const findScene = (story: Story, sceneId: string): SceneLocation | undefined => {
  for (const chapter of story.chapters) {
    const scene = chapter.scenes.find((candidate) => candidate.id === sceneId);
    if (scene !== undefined) return { chapter, scene };
  }
  return undefined;
};

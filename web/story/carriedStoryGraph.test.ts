import { describe, expect, it } from 'vitest';
import { allScenes, carriedStory, reachableFrom } from '../testing/carriedStoryFixture';
import { type Link, linksOf } from '../testing/sceneParts';
import type { Scene } from './chapter';
import { findScene, type Story } from './story';

/** Every link of the story, with the scene and chapter it leaves from. */
const allLinks = (story: Story) =>
  allScenes(story).flatMap(({ chapter, scene }) =>
    linksOf(scene).map((link) => ({ chapter, from: scene.id, ...link })),
  );

const chapterOf = (story: Story, id: string) => findScene(story, id)?.chapter.number;

const isAutomatic = (scene: Scene | undefined) => scene?.type === 'event' || scene?.type === 'branch';

/** Peels off automatic scenes that no remaining one leads into; what is left sits on or behind a loop. */
const withoutLoopFreeScenes = (remaining: readonly string[], onward: ReadonlyMap<string, string[]>): string[] => {
  const entered = new Set(remaining.flatMap((id) => onward.get(id) ?? []));
  const kept = remaining.filter((id) => entered.has(id));
  return kept.length === remaining.length ? kept : withoutLoopFreeScenes(kept, onward);
};

const sorted = (values: Iterable<string>) => [...values].sort();

describe('the scene graph of the carried story', () => {
  it('names an existing scene in every link and at the start', () => {
    const story = carriedStory();
    const broken = allLinks(story).flatMap(({ from, via, next }) =>
      findScene(story, next) === undefined ? [`${from} ${via} -> ${next}`] : [],
    );
    expect(broken).toEqual([]);
    expect(findScene(story, story.startScene)?.chapter.number).toBe(1);
  });

  it('reaches every scene from ch1_start', () => {
    const story = carriedStory();
    const reached = reachableFrom(story, 'ch1_start');
    expect(allScenes(story).flatMap(({ scene }) => (reached.has(scene.id) ? [] : [scene.id]))).toEqual([]);
  });

  it('leads into every scene but ch1_start from some scene', () => {
    const story = carriedStory();
    const targets = new Set(allLinks(story).map(({ next }) => next));
    const unentered = allScenes(story).flatMap(({ scene }) =>
      scene.id === 'ch1_start' || targets.has(scene.id) ? [] : [scene.id],
    );
    expect(unentered).toEqual([]);
  });

  it('crosses from one chapter to the next only where each chapter ends', () => {
    const story = carriedStory();
    const crossings = allLinks(story).flatMap(({ chapter, from, next }) =>
      chapterOf(story, next) === undefined || chapterOf(story, next) === chapter ? [] : [`${from} -> ${next}`],
    );
    expect(sorted(crossings)).toEqual([
      'ch1_launch -> ch2_start',
      'ch1_launch_uneasy -> ch2_start',
      'ch2_arrival -> ch3_start',
      'ch3_closing -> ch4_start',
    ]);
  });

  it('passes a choice, check or fight on every loop', () => {
    const story = carriedStory();
    const automatic = allScenes(story).flatMap(({ scene }) => (isAutomatic(scene) ? [scene] : []));
    const onward = new Map(
      automatic.map((scene) => [
        scene.id,
        linksOf(scene).flatMap(({ next }) => (isAutomatic(findScene(story, next)?.scene) ? [next] : [])),
      ]),
    );
    expect(withoutLoopFreeScenes([...onward.keys()], onward)).toEqual([]);
  });
});

describe('the ways to its endings', () => {
  it.each([
    ['ending_clean_hands', 'ch1_refuse_confirm'],
    ['ending_honest_ledger', 'ch4_audit_confess ch4_audit_restructure ch4_audit_doubts ch4_audit_doubts_check'],
    ['ending_fair_price', 'ch4_audit_foreclose ch4_audit_forged ch4_forgery_check'],
    ['ending_burnt_book', 'ch4_burnt_branch'],
    ['ending_struck_from_the_roll', 'ch4_forgery_caught ch4_audit_doubts ch4_mutiny'],
    ['ending_last_dividend', 'ch4_dividend'],
  ])('%s is entered only from %s', (ending, sources) => {
    const entering = allLinks(carriedStory()).flatMap(({ from, next }) => (next === ending ? [from] : []));
    expect(sorted(new Set(entering))).toEqual(sorted(sources.split(' ')));
  });

  it.each([
    ['ch1_refuse_warning', 'any way', 'ch1_refuse_confirm'],
    ['ch4_audit_foreclose', 'choice 1', 'ending_fair_price'],
    ['ch4_audit_doubts', 'choice 2', 'ending_honest_ledger'],
    ['ch4_audit_doubts', 'choice 3', 'ending_struck_from_the_roll'],
    ['ch4_dividend', 'critSuccess', 'ending_last_dividend'],
  ])('%s leads by %s to %s', (from, via, next) => {
    const scene = findScene(carriedStory(), from)?.scene;
    const link: Link = { via: via === 'any way' ? expect.any(String) : via, next };
    expect(scene === undefined ? [] : linksOf(scene)).toContainEqual(link);
  });

  it('reaches the secret ending only through the first choice of ch4_krass_move', () => {
    const story = carriedStory();
    const secretWay = (from: Scene, { via }: Link) => from.id === 'ch4_krass_move' && via === 'choice 1';
    expect(reachableFrom(story, 'ch1_start').has('ending_last_dividend')).toBe(true);
    expect(reachableFrom(story, 'ch1_start', (from, link) => !secretWay(from, link)).has('ending_last_dividend')).toBe(
      false,
    );
  });
});

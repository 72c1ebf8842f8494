import { describe, expect, it } from 'vitest';
import type { Story } from '../story';
import { deepFreeze, testCompanion, testState, testStory } from '../testing/rulesFixtures';
import { choiceScene, endingScene, eventScene, sceneChapter } from '../testing/sceneFixtures';
import { advanceChapter } from './chapterAdvance';
import * as events from './events';
import type { GameState } from './gameState';
import type { RuleResult } from './ruleResult';
import { takeOutcome, walkLimit, walkScenes } from './sceneWalk';

const storyOf = (...chapters: Story['chapters']): Story => deepFreeze(testStory({ chapters }));

/** A new game in the story, standing at its start scene without having walked. */
const stateIn = (story: Story, overrides: Partial<GameState> = {}): GameState =>
  deepFreeze(testState(story, overrides));

const accepted = (result: RuleResult) => {
  if (!result.ok) throw new Error(`refused: ${result.code} ${result.message}`);
  return result;
};

/** `count` event scenes e1 .. e<count>, each leading to the next, the last one to `last`. */
const eventChain = (count: number, last: string) =>
  Array.from({ length: count }, (_, index) =>
    eventScene(`e${index + 1}`, index + 1 === count ? last : `e${index + 2}`),
  );

describe('walkScenes', () => {
  it('refuses a scene that no chapter holds, naming it', () => {
    const story = storyOf(sceneChapter(1, [eventScene('start', 'nowhere')]));
    expect(walkScenes(story, stateIn(story), 'start')).toEqual({
      ok: false,
      code: 'unknown-scene',
      message: 'there is no scene nowhere',
    });
  });

  it('refuses an event scene that leads to itself', () => {
    const story = storyOf(sceneChapter(1, [eventScene('start', 'start')]));
    expect(walkScenes(story, stateIn(story), 'start')).toEqual({
      ok: false,
      code: 'automatic-loop',
      message: 'more than 200 automatic scenes in a row',
    });
  });

  it.each([
    [walkLimit - 1, true],
    [walkLimit, false],
  ])('with %i event scenes before a choice scene accepts the walk: %s', (count, ok) => {
    const story = storyOf(sceneChapter(1, [...eventChain(count, 'rest'), choiceScene('rest', 'rest')]));
    const result = walkScenes(story, stateIn(story), 'e1');
    expect(result.ok).toBe(ok);
    if (result.ok) expect(result.state.sceneId).toBe('rest');
  });

  it('stops at scenes that wait for the player without narrating them', () => {
    const story = storyOf(sceneChapter(1, [eventScene('start', 'pick'), choiceScene('pick', 'start')]));
    const { events: walked, state } = accepted(walkScenes(story, stateIn(story), 'start'));
    expect(state.sceneId).toBe('pick');
    expect(state.flags).toEqual({ seen_start: true });
    expect(walked).toEqual([]);
  });

  it('takes the first route that holds, else the otherwise scene, with no events', () => {
    const branch = {
      id: 'fork',
      otherwise: 'plain',
      routes: [
        { next: 'lit', when: { flag: 'lamp' } },
        { next: 'dark', when: { flag: 'cellar' } },
      ],
      type: 'branch',
    };
    const story = storyOf(
      sceneChapter(1, [branch, choiceScene('lit', 'lit'), choiceScene('dark', 'dark'), choiceScene('plain', 'plain')]),
    );
    const reached = (flags: GameState['flags']) => accepted(walkScenes(story, stateIn(story, { flags }), 'fork'));
    expect(reached({ cellar: true, lamp: true }).state.sceneId).toBe('lit');
    expect(reached({ cellar: true }).state.sceneId).toBe('dark');
    expect(reached({})).toMatchObject({ events: [], state: { sceneId: 'plain' } });
  });

  it('reports an ending and stops there', () => {
    const story = storyOf(sceneChapter(1, [endingScene('dawn', { kind: 'bittersweet', title: 'Dawn, {name}' })]));
    expect(accepted(walkScenes(story, stateIn(story), 'dawn'))).toMatchObject({
      events: [events.storyEndedEvent('dawn', 'bittersweet', 'Dawn, {name}')],
      state: { sceneId: 'dawn' },
    });
  });

  it('orders due scheduled effects, entry effects, then the scene narration and effects', () => {
    const story = storyOf(
      sceneChapter(1, [
        eventScene('start', 'rest', {
          effects: [{ setFlag: 'seen_start' }, { grantXp: 3 }],
          onEnter: [{ addJournal: 'Entered.' }],
          text: 'Onward{{#if flag:lit}}, lit{{/if}}{{#if flag:seen_start}}, twice{{/if}}.',
        }),
        choiceScene('rest', 'rest'),
      ]),
    );
    const scheduled = [{ effects: [{ setFlag: 'lit' }, { grantXp: 1 }], remainingScenes: 1 }];
    const { events: walked } = accepted(walkScenes(story, stateIn(story, { scheduled }), 'start'));
    expect(walked).toEqual([
      events.experienceGainedEvent(1),
      events.journalAddedEvent('Entered.'),
      events.narrationEvent('start', 'Onward, lit.'),
      events.experienceGainedEvent(3),
    ]);
  });

  it('counts every scene entry down, including scenes that resolve at once', () => {
    const story = storyOf(sceneChapter(1, [eventScene('a', 'b'), eventScene('b', 'c'), choiceScene('c', 'a')]));
    const scheduled = [
      { effects: [{ grantXp: 2 }], remainingScenes: 3 },
      { effects: [{ grantXp: 5 }], remainingScenes: 4 },
    ];
    const { events: walked, state } = accepted(walkScenes(story, stateIn(story, { scheduled }), 'a'));
    expect(walked).toEqual([events.experienceGainedEvent(2)]);
    expect(state.scheduled).toEqual([{ effects: [{ grantXp: 5 }], remainingScenes: 1 }]);
  });
});

describe('chapter advances in a walk', () => {
  const companions = [
    testCompanion({ id: 'tamsin', startsInParty: true }),
    testCompanion({ id: 'wren' }),
    testCompanion({ id: 'oskar' }),
  ];
  const story = deepFreeze(
    testStory({
      chapters: [
        sceneChapter(1, [eventScene('start', 'two'), eventScene('leap', 'three')], { xpAward: 5 }),
        sceneChapter(2, [eventScene('two', 'back', { onEnter: [{ addJournal: 'Two.' }] })], { xpAward: 3 }),
        sceneChapter(3, [choiceScene('three', 'three')], { xpAward: 9 }),
        sceneChapter(1, [choiceScene('back', 'back')], { xpAward: 100 }),
      ],
      companions,
    }),
  );
  const dead = { health: 0, level: 0, loyalty: 0, maxHealth: 22, status: 'dead' as const };
  const start = stateIn(story, { companions: { ...stateIn(story).companions, oskar: dead } });
  // Tamsin starts in the party; Wren was never met, so only Tamsin's growth is for the screen.
  const grew = (companion: string, level: number) =>
    events.companionGrewEvent(
      companion,
      level === 0
        ? [
            { id: 'insight', kind: 'attribute', value: 4 },
            { id: 'medicine', kind: 'skill', value: 1 },
          ]
        : [
            { id: 'intellect', kind: 'attribute', value: 4 },
            { id: 'tinkering', kind: 'skill', value: 1 },
          ],
      companion === 'tamsin',
    );

  it('pauses before a scene of a later chapter with the award and growth of the chapter passed', () => {
    const result = accepted(walkScenes(story, start, 'start'));
    expect(result.events).toEqual([
      events.chapterAdvancedEvent(1, 2),
      events.experienceGainedEvent(5),
      grew('tamsin', 0),
      grew('wren', 0),
    ]);
    expect(result.state).toMatchObject({
      chapter: 2,
      character: { level: 2 },
      experience: 5,
      flags: { seen_start: true },
      journal: [],
      levelUp: { next: 'two' },
      sceneId: 'start',
    });
    expect(result.state.companions.oskar).toEqual(dead);
    expect(result.state.companions.wren).toMatchObject({ level: 1, status: 'unmet' });
  });

  it('pays and grows once for each chapter jumped over, under one event', () => {
    const { events: walked, state } = accepted(walkScenes(story, start, 'leap'));
    expect(walked).toEqual([
      events.chapterAdvancedEvent(1, 3),
      events.experienceGainedEvent(5),
      grew('tamsin', 0),
      grew('wren', 0),
      events.experienceGainedEvent(3),
      grew('tamsin', 1),
      grew('wren', 1),
    ]);
    expect(state).toMatchObject({ chapter: 3, experience: 8, levelUp: { next: 'three' } });
  });

  it('changes nothing when it goes back into an earlier chapter', () => {
    const inTwo = stateIn(story, { chapter: 2 });
    const { events: walked, state } = accepted(walkScenes(story, inTwo, 'two'));
    expect(walked).toEqual([events.journalAddedEvent('Two.')]);
    expect(state).toMatchObject({ chapter: 2, experience: 0, levelUp: null, sceneId: 'back' });
  });

  it('pays nothing for a chapter without an award or without a chapter of its number', () => {
    const gap = deepFreeze(testStory({ chapters: [sceneChapter(1, [choiceScene('start', 'start')])] }));
    const { events: advanced, state } = advanceChapter(gap, stateIn(gap), 3);
    expect(advanced).toEqual([events.chapterAdvancedEvent(1, 3)]);
    expect(state).toMatchObject({ chapter: 3, character: { level: 3 }, experience: 0 });
  });
});

describe('takeOutcome', () => {
  const story = storyOf(sceneChapter(1, [choiceScene('start', 'start'), endingScene('end')]));

  it('narrates under the current scene, before the effects, then walks on', () => {
    const outcome = {
      effects: [{ setFlag: 'won' }, { grantXp: 2 }],
      next: 'end',
      text: '{Name} wins{{#if flag:won}} again{{/if}}.',
    };
    expect(accepted(takeOutcome(story, stateIn(story), outcome)).events).toEqual([
      events.narrationEvent('start', 'Mara wins.'),
      events.experienceGainedEvent(2),
      events.storyEndedEvent('end', 'good', 'The end'),
    ]);
  });

  it('passes a refusal of the walk on unchanged', () => {
    expect(takeOutcome(story, stateIn(story), { effects: [{ grantXp: 2 }], next: 'lost' })).toEqual({
      ok: false,
      code: 'unknown-scene',
      message: 'there is no scene lost',
    });
  });
});

import { describe, expect, it } from 'vitest';
import type { Attributes, Companion, Story } from '../story';
import { deepFreeze, testAttributes, testCompanion, testState, testStory } from '../testing/rulesFixtures';
import type { GameEvent } from './events';
import type { CompanionState, GameState } from './gameState';
import { companionSheet, growCompanions, growthStep } from './growth';
import { thenChange, type StateChange, stateChange } from './ruleResult';

const allAttributes = (value: number): Attributes => ({
  agility: value,
  endurance: value,
  insight: value,
  intellect: value,
  might: value,
  presence: value,
});

const scripted = (fields: Record<string, unknown>): Companion =>
  deepFreeze(testCompanion({ behaviour: 'scripted', id: 'automaton', script: ['attack'], ...fields }));

describe('growthStep', () => {
  it('rotates the profile by the level index and starts a skill from 0', () => {
    const aggressive = deepFreeze(testCompanion({ behaviour: 'aggressive', id: 'brute' }));
    expect(growthStep(aggressive, aggressive, 1).gains).toEqual([
      { id: 'agility', kind: 'attribute', value: 6 },
      { id: 'marksmanship', kind: 'skill', value: 1 },
    ]);
  });

  it('passes over profile entries at their cap', () => {
    const support = deepFreeze(
      testCompanion({ attributes: testAttributes({ insight: 10 }), id: 'medic', skills: { medicine: 10 } }),
    );
    expect(growthStep(support, support, 3).gains).toEqual([
      { id: 'intellect', kind: 'attribute', value: 4 },
      { id: 'tinkering', kind: 'skill', value: 1 },
    ]);
  });

  it('raises the strongest attribute and skill of a scripted companion, the earlier on a tie', () => {
    const automaton = scripted({
      attributes: testAttributes({ agility: 9, endurance: 2, insight: 2, intellect: 2, might: 9, presence: 2 }),
      skills: { lore: 4, stealth: 4, melee: 10 },
    });
    const { gains, sheet } = growthStep(automaton, automaton, 0);
    expect(gains).toEqual([
      { id: 'might', kind: 'attribute', value: 10 },
      { id: 'stealth', kind: 'skill', value: 5 },
    ]);
    expect(sheet).toEqual({
      ...automaton,
      attributes: { ...automaton.attributes, might: 10 },
      skills: { ...automaton.skills, stealth: 5 },
    });
    expect(growthStep(sheet, automaton, 1).gains[0]).toEqual({ id: 'agility', kind: 'attribute', value: 10 });
  });

  it('grows no score of a scripted companion that is capped or has only skills at 0', () => {
    const capped = scripted({ attributes: allAttributes(10), skills: { lore: 10, melee: 0 } });
    expect(growthStep(capped, capped, 4)).toEqual({ gains: [], sheet: capped });
  });
});

describe('companionSheet', () => {
  const support = deepFreeze(testCompanion({ id: 'medic' }));

  it('is the record itself at level 0', () => {
    expect(companionSheet(support, 0)).toBe(support);
  });

  it('replays one step per level from the record', () => {
    const sheet = companionSheet(support, 4);
    expect(sheet.attributes).toEqual({ ...support.attributes, insight: 5, intellect: 4, presence: 4 });
    expect(sheet.skills).toEqual({ medicine: 2, tinkering: 1, persuasion: 1 });
    expect(support.skills).toEqual({});
  });
});

describe('growCompanions', () => {
  const medic = testCompanion({ attributes: testAttributes({ endurance: 4 }), id: 'medic' });
  const brute = testCompanion({
    attributes: testAttributes({ endurance: 4, might: 4 }),
    behaviour: 'defensive',
    id: 'brute',
  });
  const story = deepFreeze(testStory({ companions: [medic, brute, testCompanion({ id: 'ghost' })] }));

  const stateWith = (companions: Record<string, CompanionState>) =>
    deepFreeze(testState(story, { companions }));

  const companionAt = (fields: Partial<CompanionState> = {}): CompanionState => ({
    health: 22,
    level: 0,
    loyalty: 0,
    maxHealth: 22,
    status: 'unmet',
    ...fields,
  });

  /** One chapter's growth, as the events and state of an ordinary step. */
  const growOnce = (grownStory: Story, state: GameState): StateChange => {
    const { chapterEvents, state: grown } = growCompanions(grownStory, state, 1);
    return stateChange(grown, chapterEvents.flat());
  };

  const advance = (state: GameState, chapters: number): StateChange =>
    Array.from({ length: chapters }).reduce<StateChange>(
      (change) => thenChange(change, (grown) => growOnce(story, deepFreeze(grown))),
      stateChange(state),
    );

  const gainsOf = (events: readonly GameEvent[], companion: string) =>
    events.flatMap((event) => (event.type === 'companion-grew' && event.companion === companion ? [event.gains] : []));

  it('grows a support companion along its rotation, one step per chapter', () => {
    const { events, state } = advance(stateWith({ medic: companionAt() }), 4);
    expect(gainsOf(events, 'medic').map((gains) => gains.map(({ id }) => id))).toEqual([
      ['insight', 'medicine'],
      ['intellect', 'tinkering'],
      ['presence', 'persuasion'],
      ['insight', 'medicine'],
    ]);
    expect(state.companions['medic']?.level).toBe(4);
  });

  it('grows over several chapters at once exactly as chapter by chapter', () => {
    const state = stateWith({
      medic: companionAt({ health: 7, status: 'inParty' }),
      brute: companionAt({ health: 0, status: 'departed' }),
      ghost: companionAt({ level: 2 }),
    });
    const byChapter: (readonly GameEvent[])[] = [];
    const stepwise = Array.from({ length: 5 }).reduce<GameState>((current) => {
      const { events, state: grown } = growOnce(story, deepFreeze(current));
      byChapter.push(events);
      return grown;
    }, state);
    expect(growCompanions(story, state, 5)).toEqual({ chapterEvents: byChapter, state: stepwise });
  });

  it('raises maximum and current health together, keeps the field order and skips the dead', () => {
    const { events, state } = growOnce(
      story,
      stateWith({
        medic: companionAt({ health: 7, loyalty: 5, status: 'away' }),
        brute: companionAt({ health: 9, level: 0, status: 'dead' }),
      }),
    );
    expect(state.companions).toEqual({
      medic: { health: 7, level: 1, loyalty: 5, maxHealth: 22, status: 'away' },
      brute: { health: 9, level: 0, loyalty: 0, maxHealth: 22, status: 'dead' },
    });
    expect(events).toEqual([
      {
        type: 'companion-grew',
        companion: 'medic',
        gains: [
          { id: 'insight', kind: 'attribute', value: 4 },
          { id: 'medicine', kind: 'skill', value: 1 },
        ],
        joinedParty: false,
      },
    ]);
    const brute = growOnce(story, stateWith({ brute: companionAt({ health: 7, status: 'inParty' }) }));
    expect(brute.state.companions['brute']).toMatchObject({ health: 10, maxHealth: 25 });
    expect(Object.keys(brute.state.companions['brute'] ?? {})).toEqual([
      'health',
      'level',
      'loyalty',
      'maxHealth',
      'status',
    ]);
  });

  it('leaves a companion at 0 health at 0 when its maximum rises', () => {
    const { state } = growOnce(story, stateWith({ brute: companionAt({ health: 0, status: 'departed' }) }));
    expect(state.companions['brute']).toMatchObject({ health: 0, level: 1, maxHealth: 25 });
  });

  it('reports a companion that grew no score and still counts its level', () => {
    const automaton = scripted({ attributes: allAttributes(10), skills: {} });
    const capped = deepFreeze(testStory({ companions: [automaton] }));
    const { events, state } = growOnce(
      capped,
      deepFreeze(testState(capped, { companions: { automaton: companionAt({ health: 40, maxHealth: 40 }) } })),
    );
    expect(events).toEqual([{ type: 'companion-grew', companion: 'automaton', gains: [], joinedParty: false }]);
    expect(state.companions['automaton']).toMatchObject({ health: 40, level: 1, maxHealth: 40 });
  });

  it.each<[string, Partial<CompanionState>, boolean]>([
    ['in the party', { status: 'inParty' }, true],
    ['dismissed from the party', { leftParty: true, status: 'departed' }, true],
    ['recruited again while the party is full, once dismissed from it', { leftParty: true, status: 'away' }, true],
    ['never met, or turned away', { status: 'unmet' }, false],
    ['recruited while the party is full', { status: 'away' }, false],
    ['dismissed while waiting away', { status: 'departed' }, false],
  ])('grows a companion %s and says whether it has joined the party: %s', (_case, fields, joinedParty) => {
    const { events, state } = growOnce(story, stateWith({ medic: companionAt(fields) }));
    expect(events).toEqual([expect.objectContaining({ companion: 'medic', joinedParty })]);
    expect(state.companions['medic']?.level).toBe(1);
  });

  it('grows a companion whose id the story repeats only once, by its first record', () => {
    const twice = deepFreeze(testStory({ companions: [medic, { ...brute, id: 'medic' }] }));
    const state = deepFreeze(testState(twice, { companions: { medic: companionAt() } }));
    const { events, state: grown } = growOnce(twice, state);
    expect(events).toHaveLength(1);
    expect(gainsOf(events, 'medic')[0]?.[0]).toEqual({ id: 'insight', kind: 'attribute', value: 4 });
    expect(grown.companions['medic']?.level).toBe(1);
  });
});

import { describe, expect, it } from 'vitest';
import type { CombatAction } from '../combat/combatActions';
import type { CombatResult } from '../combat/combatState';
import type { Story } from '../story';
import { testEnemy } from '../testing/fightFixtures';
import { deepFreeze, testCharacter, testCondition, testState, testStory } from '../testing/rulesFixtures';
import { choiceScene, endingScene, sceneChapter } from '../testing/sceneFixtures';
import * as events from './events';
import type { GameState } from './gameState';
import type { RuleResult } from './ruleResult';
import { act, type GameAction, startGame } from './sceneEngine';

// Seeds whose first d20 is 20, 12, 2 and 1; the lore check below adds 3 to the die against DC 10.
const naturalTwenty = 13;
const naturalTwelve = 0;
const naturalTwo = 43;
const naturalOne = 56;

const story: Story = deepFreeze(
  testStory({
    chapters: [
      sceneChapter(
        1,
        [
          {
            choices: [
              { effects: [{ grantXp: 1 }], next: 'lost', text: 'Into the fog.' },
              { hideWhenLocked: true, next: 'vault', requires: { flag: 'key' }, text: 'Unlock the vault.' },
              { effects: [{ setFlag: 'tried' }], next: 'gate', text: 'Try the gate.' },
              { next: 'hall', text: 'Climb to the hall.' },
              { next: 'end', text: 'Leave.' },
            ],
            id: 'start',
            text: 'A quay.',
            type: 'scene',
          },
          {
            dc: 10,
            failure: { next: 'start', text: 'The gate holds.' },
            id: 'gate',
            skill: 'lore',
            success: {
              effects: [{ setFlag: 'open' }],
              next: 'start',
              text: 'The gate opens{{#if flag:open}} again{{/if}}.',
            },
            text: 'A riddle lock.',
            type: 'check',
          },
          {
            critFailure: { next: 'lost' },
            dc: 10,
            failure: { next: 'start' },
            id: 'trap',
            skill: 'lore',
            success: { next: 'start' },
            text: 'A trapped lock.',
            type: 'check',
          },
          choiceScene('vault', 'start'),
          endingScene('end'),
        ],
        { xpAward: 4 },
      ),
      sceneChapter(2, [choiceScene('hall', 'hall')]),
    ],
  }),
);

const at = (sceneId: string, overrides: Partial<GameState> = {}, seed = naturalTwelve): GameState =>
  deepFreeze({ ...testState(story, { sceneId, ...overrides }), rng: { counter: 0, seed } });

const accepted = (result: RuleResult) => {
  if (!result.ok) throw new Error(`refused: ${result.code} ${result.message}`);
  return result;
};

const choose = (index: number): GameAction => ({ type: 'choose', index });
const roll: GameAction = { type: 'roll' };
const finish: GameAction = { type: 'finish-level-up' };
const spendOnLore: GameAction = { type: 'spend', spend: { id: 'lore', kind: 'skill' } };

describe('startGame', () => {
  it('starts at the start scene, walked and unpaused', () => {
    const result = accepted(startGame(story, deepFreeze(testCharacter()), 7));
    expect(result.events).toEqual([]);
    expect(result.state).toMatchObject({ chapter: 1, levelUp: null, rng: { counter: 0, seed: 7 }, sceneId: 'start' });
  });

  it('begins in the start scene\'s chapter without a level-up', () => {
    const later = deepFreeze({ ...story, startScene: 'hall' });
    expect(accepted(startGame(later, testCharacter(), 1)).state).toMatchObject({
      chapter: 2,
      character: { level: 1 },
      levelUp: null,
      sceneId: 'hall',
    });
  });

  it('refuses a start scene that no chapter holds', () => {
    expect(startGame(deepFreeze({ ...story, startScene: 'void' }), testCharacter(), 1)).toEqual({
      ok: false,
      code: 'unknown-scene',
      message: 'there is no scene void',
    });
  });
});

describe('choose', () => {
  it('applies the choice\'s effects and walks to its next scene without narration', () => {
    const { events: chosen, state } = accepted(act(story, at('start'), choose(2)));
    expect(chosen).toEqual([]);
    expect(state).toMatchObject({ flags: { tried: true }, sceneId: 'gate' });
  });

  it.each([
    [0, 'unknown-scene', 'there is no scene lost'],
    [1, 'choice-locked', 'that choice is not available'],
    [5, 'no-such-choice', 'there is no choice 5'],
    [-1, 'no-such-choice', 'there is no choice -1'],
    [1.5, 'no-such-choice', 'there is no choice 1.5'],
  ])('refuses choice %s with %s', (index, code, message) => {
    expect(act(story, at('start'), choose(index))).toEqual({ ok: false, code, message });
  });

  it('opens a locked choice once its requirement holds', () => {
    expect(accepted(act(story, at('start', { flags: { key: true } }), choose(1))).state.sceneId).toBe('vault');
  });
});

describe('roll', () => {
  it.each([
    [naturalTwenty, 'critSuccess', 23, 'The gate opens.', true],
    [naturalTwelve, 'success', 15, 'The gate opens.', true],
    [naturalTwo, 'failure', 5, 'The gate holds.', false],
    [naturalOne, 'critFailure', 4, 'The gate holds.', false],
  ] as const)('with seed %i rolls %s and takes its outcome', (seed, tier, total, text, open) => {
    const { events: rolled, state } = accepted(act(story, at('gate', {}, seed), roll));
    expect(rolled).toEqual([
      events.checkRolledEvent(10, total - 3, 'lore', tier, total),
      events.narrationEvent('gate', text),
    ]);
    expect(state.rng).toEqual({ counter: 1, seed });
    expect(state.sceneId).toBe('start');
    expect(state.flags).toEqual(open ? { open: true } : {});
  });

  it('counts the check\'s modifiers into the total', () => {
    const dazed = deepFreeze({ ...story, statusConditions: [testCondition({ checkPenalty: 2, id: 'dazed' })] });
    const result = accepted(act(dazed, at('gate', { conditions: [{ id: 'dazed', remainingRounds: null }] }), roll));
    expect(result.events[0]).toEqual(events.checkRolledEvent(10, 12, 'lore', 'success', 13));
  });

  it('refuses the whole roll, die included, when the outcome\'s walk is refused', () => {
    expect(act(story, at('trap', {}, naturalOne), roll)).toEqual({
      ok: false,
      code: 'unknown-scene',
      message: 'there is no scene lost',
    });
  });
});

describe('actions at the wrong scene', () => {
  it.each([
    ['choose', 'gate', choose(0), 'not-a-choice', 'this scene has no choices'],
    ['roll', 'start', roll, 'not-a-check', 'this scene has no check to roll'],
    ['choose', 'nowhere', choose(0), 'unknown-scene', 'there is no scene nowhere'],
    ['dance', 'start', { type: 'dance' } as unknown as GameAction, 'unknown-action', 'there is no action dance'],
  ])('%s at %s is refused with %s', (_name, sceneId, action, code, message) => {
    expect(act(story, at(sceneId), action)).toEqual({ ok: false, code, message });
  });

  it.each([
    [choose(0), 'story-ended', 'the story has finished'],
    [roll, 'story-ended', 'the story has finished'],
    [spendOnLore, 'no-level-up', 'there is no level-up to spend on'],
    [finish, 'no-level-up', 'there is no level-up to spend on'],
  ])('at an ending %j is refused with %s', (action, code, message) => {
    expect(act(story, at('end'), action)).toEqual({ ok: false, code, message });
  });
});

describe('the level-up pause', () => {
  const scheduled = [{ effects: [{ addJournal: 'The bell tolls.' }], remainingScenes: 1 }];
  const paused = deepFreeze(accepted(act(story, at('start', { scheduled }), choose(3))).state);

  it('holds the walk before the new chapter with the award in hand', () => {
    expect(paused).toMatchObject({ chapter: 2, experience: 4, levelUp: { next: 'hall' }, sceneId: 'start', scheduled });
  });

  it.each([choose(4), roll])('refuses %j until the level-up is finished', (action) => {
    expect(act(story, paused, action)).toEqual({
      ok: false,
      code: 'level-up-pending',
      message: 'finish levelling up first',
    });
  });

  it('spends experience while the pause lasts and passes the spending refusals on', () => {
    const spent = accepted(act(story, paused, spendOnLore));
    expect(spent.events).toEqual([events.skillRaisedEvent(1, 1, 'lore')]);
    expect(spent.state).toMatchObject({ experience: 3, levelUp: { next: 'hall' } });
    expect(act(story, paused, { type: 'spend', spend: { id: 'might', kind: 'attribute' } })).toEqual({
      ok: false,
      code: 'not-enough-experience',
      message: 'might costs 10 experience',
    });
  });

  it('enters the waiting scene when finished, where scheduled effects fall due', () => {
    const { events: entered, state } = accepted(act(story, paused, finish));
    expect(entered).toEqual([events.journalAddedEvent('The bell tolls.')]);
    expect(state).toMatchObject({ chapter: 2, levelUp: null, sceneId: 'hall', scheduled: [] });
  });
});

describe('fights', () => {
  const brawl = {
    canFlee: false,
    canSurrender: true,
    enemies: [{ enemy: 'thug' }],
    id: 'brawl',
    lose: { next: 'camp' },
    surrender: { effects: [{ setFlag: 'yielded' }], next: 'camp', text: '{Name} yields.' },
    text: 'A thug squares up.',
    type: 'combat',
    win: { next: 'camp', text: 'Won.' },
  };
  const fights: Story = deepFreeze(
    testStory({
      chapters: [
        sceneChapter(1, [
          choiceScene('camp', 'brawl', 'ghost_fight', 'doomed'),
          brawl,
          {
            enemies: [{ enemy: 'nobody' }],
            flee: { next: 'camp' },
            id: 'ghost_fight',
            lose: { next: 'camp' },
            text: 'Shadows move.',
            type: 'combat',
            win: {
              effects: [{ setFlag: 'spooked' }],
              next: 'camp',
              text: 'Nothing there{{#if flag:spooked}} again{{/if}}.',
            },
          },
          { ...brawl, id: 'doomed', surrender: { next: 'nowhere' } },
        ]),
      ],
      enemies: [testEnemy({ id: 'thug', name: 'Thug' })],
      startScene: 'camp',
    }),
  );
  const inFight = (sceneId: string): GameState =>
    accepted(act(fights, deepFreeze(testState(fights)), choose(['brawl', 'ghost_fight', 'doomed'].indexOf(sceneId))))
      .state;
  const fightAction = (action: CombatAction): GameAction => ({ type: 'combat', action });
  const resolve = (result: CombatResult): GameAction => ({ type: 'resolve-combat', result });

  it('starts the fight when the walk enters its scene and waits there', () => {
    const result = accepted(act(fights, deepFreeze(testState(fights)), choose(0)));
    expect(result.events.slice(0, 2)).toEqual([
      { type: 'combat-started', enemies: ['Thug'] },
      { type: 'round-started', round: 1 },
    ]);
    expect(result.state.sceneId).toBe('brawl');
    expect(result.state.combat).toMatchObject({ sceneId: 'brawl' });
  });

  it('takes at once the outcome of a fight decided before the player acts, after telling its scene', () => {
    const result = accepted(act(fights, deepFreeze(testState(fights)), choose(1)));
    expect(result.events).toEqual([
      events.narrationEvent('ghost_fight', 'Shadows move.'),
      { type: 'combat-started', enemies: [] },
      { type: 'round-started', round: 1 },
      { type: 'combat-ended', result: 'win' },
      events.narrationEvent('ghost_fight', 'Nothing there.'),
    ]);
    expect(result.state).toMatchObject({ combat: null, flags: { spooked: true }, sceneId: 'camp' });
  });

  it('loses at once a fight entered with no health left, and leaves a quarter of the maximum', () => {
    const result = accepted(act(fights, deepFreeze(testState(fights, { health: 0 })), choose(0)));
    expect(result.events.slice(-2)).toEqual([
      { type: 'combat-ended', result: 'lose' },
      { type: 'health-changed', amount: 5, health: 5 },
    ]);
    expect(result.state).toMatchObject({ combat: null, health: 5, sceneId: 'camp' });
  });

  it('walks on from the outcome after the fight events when an action ends the fight', () => {
    const result = accepted(act(fights, inFight('brawl'), fightAction({ type: 'surrender' })));
    expect(result.events).toEqual([
      { type: 'combat-ended', result: 'surrender' },
      events.narrationEvent('brawl', 'Mara yields.'),
    ]);
    expect(result.state).toMatchObject({ combat: null, flags: { yielded: true }, sceneId: 'camp' });
  });

  it('keeps a fight that goes on waiting at its scene', () => {
    const result = accepted(act(fights, inFight('brawl'), fightAction({ type: 'defend' })));
    expect(result.events[0]).toEqual({ type: 'defended', actor: 'Mara' });
    expect(result.state.sceneId).toBe('brawl');
  });

  it.each([
    ['brawl', fightAction({ type: 'flee' }), 'cannot-flee', 'there is no way out of this fight'],
    ['brawl', resolve('win'), 'fight-in-progress', 'the fight is still going on'],
    ['doomed', fightAction({ type: 'surrender' }), 'unknown-scene', 'there is no scene nowhere'],
  ])('at %s refuses %j with %s', (sceneId, action, code, message) => {
    expect(act(fights, inFight(sceneId), action)).toEqual({ ok: false, code, message });
  });

  describe('at a fight scene without a fight', () => {
    const idle = deepFreeze(testState(fights, { sceneId: 'brawl' }));

    it('declares the result without any fight event or end-of-fight rule', () => {
      const result = accepted(act(fights, deepFreeze({ ...idle, health: 0 }), resolve('win')));
      expect(result.events).toEqual([events.narrationEvent('brawl', 'Won.')]);
      expect(result.state).toMatchObject({ health: 0, sceneId: 'camp' });
    });

    it.each([
      [resolve('flee'), 'outcome-unavailable', 'this fight has no flee outcome'],
      [fightAction({ type: 'defend' }), 'not-in-combat', 'there is no fight'],
    ])('refuses %j with %s', (action, code, message) => {
      expect(act(fights, idle, action)).toEqual({ ok: false, code, message });
    });
  });

  it.each([fightAction({ type: 'defend' }), resolve('win')])('refuses %j away from a fight scene', (action) => {
    expect(act(fights, deepFreeze(testState(fights)), action)).toEqual({
      ok: false,
      code: 'not-a-combat',
      message: 'this scene is not a fight',
    });
  });
});

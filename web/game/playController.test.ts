import { describe, expect, it } from 'vitest';
import type { Story } from '../story';
import {
  choose,
  gameOf,
  menuLabels,
  menuTitle,
  playingState,
  press,
  printedSince,
  quickThiefStory,
  testDeps,
  texts,
  titleState,
} from '../testing/flowFixtures';
import { playthroughCharacter, playthroughStory } from '../testing/playthroughStory';
import { sceneChapter } from '../testing/sceneFixtures';
import type { AppState } from './appState';
import { beginPlay, enterLoadedGame, playAction } from './playController';

const deps = testDeps();

/** The keeper at the harbour with the effects of the start taken out. */
const atHarbour = () => playingState();

/** The keeper walked up the cliff path into the lighthouse, where the chapter's level-up waits. */
const atLevelUp = () => ({ ...choose(atHarbour(), deps, 'Take the cliff path.'), effects: [] });

describe('starting and stepping', () => {
  it('shows the first scene and queues an autosave of the new game', () => {
    const started = beginPlay(titleState(), { character: playthroughCharacter, story: playthroughStory }, deps);
    expect(started.mode).toMatchObject({ kind: 'playing', presented: 'choice:harbour\nBoats knock against the harbour wall.' });
    expect(started.playSeconds).toBe(0);
    expect(texts(started.terminal.lines.slice(-2))).toEqual(['', 'Boats knock against the harbour wall.']);
    expect(started.effects).toEqual([{ kind: 'autosave', seconds: 0, state: gameOf(started), story: playthroughStory }]);
  });

  it('refuses a story that cannot start, without a full stop, and returns to the title', () => {
    const broken: Story = { ...playthroughStory, startScene: 'nowhere' };
    const before = titleState();
    const state = beginPlay(before, { character: playthroughCharacter, story: broken }, testDeps([broken]));
    expect(printedSince(before, state)[0]).toEqual({ kind: 'error', text: '! there is no scene nowhere' });
    expect(state.mode.kind).toBe('title');
    expect(state.effects).toEqual([{ kind: 'scan' }]);
  });

  it('hides a locked hidden choice and shows a locked one with its text', () => {
    const met = choose(atHarbour(), deps, 'Hail the ferrywoman.');
    expect(menuLabels(met)).toEqual([
      'Pick the lighthouse gate\'s lock.',
      'Chase the gull thief.',
      'Climb the gate stair.',
      'Take the cliff path.',
    ]);
    expect(met.input.kind === 'menu' && met.input.menu.options[2]).toMatchObject({ enabled: false, hint: 'The gate is locked.' });
    expect(met.input.kind === 'menu' && met.input.menu.options[0]?.value).toEqual({
      kind: 'action',
      action: { type: 'choose', index: 1 },
    });
  });

  it('prints a view that stays the same without its text again, and autosaves with the clock', () => {
    const harbour = { ...atHarbour(), playSeconds: 30 };
    const met = choose(harbour, deps, 'Hail the ferrywoman.');
    expect(texts(printedSince(harbour, met))).toEqual(['', '> Hail the ferrywoman.', '* Ada joins you.']);
    expect(met.effects).toEqual([{ kind: 'autosave', seconds: 30, state: gameOf(met), story: playthroughStory }]);
  });

  it('prints the text again when a choice back to its own scene changed it, and only then', () => {
    const cell: Story = {
      ...playthroughStory,
      startScene: 'cell',
      chapters: [
        sceneChapter(1, [
          {
            choices: [
              { effects: [{ setFlag: 'slept' }], next: 'cell', text: 'Sleep till the lamps are lit.' },
              { next: 'cell', text: 'Pace the floor.' },
            ],
            id: 'cell',
            text: 'A bare cell.{{#if flag:slept}} The day is gone.{{/if}}',
            type: 'scene',
          },
        ]),
      ],
    };
    const cellDeps = testDeps([cell]);
    const steps = [
      { label: 'Pace the floor.', printed: ['', '> Pace the floor.'] },
      { label: 'Sleep till the lamps are lit.', printed: ['', '> Sleep till the lamps are lit.', '', 'A bare cell. The day is gone.'] },
      { label: 'Sleep till the lamps are lit.', printed: ['', '> Sleep till the lamps are lit.'] },
      { label: 'Pace the floor.', printed: ['', '> Pace the floor.'] },
    ];
    steps.reduce((before, { label, printed }) => {
      const after = choose(before, cellDeps, label);
      expect([label, texts(printedSince(before, after))]).toEqual([label, printed]);
      return after;
    }, playingState(cellDeps));
  });

  it('prints a refused step as an error and keeps the menu and game', () => {
    const harbour = atHarbour();
    const refused = playAction(harbour, { type: 'choose', index: 9 });
    expect(printedSince(harbour, refused)).toEqual([{ kind: 'error', text: '! there is no choice 9.' }]);
    expect({ ...refused, terminal: harbour.terminal }).toEqual(harbour);
  });

  it('ends play with nowhere to go when the game waits at no view', () => {
    const story: Story = { ...playthroughStory, chapters: [sceneChapter(1, [{ id: 'stuck', type: 'event', effects: [{ setFlag: 'x' }], next: 'stuck' }])] };
    const harbour = atHarbour();
    const lost = enterLoadedGame(harbour, { notes: [], seconds: 5, state: { ...gameOf(harbour), sceneId: 'stuck' }, story });
    expect(texts(printedSince(harbour, lost)).slice(0, 2)).toEqual(['Game loaded.', '! The story has nowhere to go.']);
    expect(lost.mode.kind).toBe('title');
    expect(lost.effects).toEqual([{ kind: 'scan' }]);
  });
});

describe('checks', () => {
  it('shows the odds with the modifiers and rolls', () => {
    const harbour = atHarbour();
    const lock = choose(harbour, deps, 'Pick the lighthouse gate\'s lock.');
    expect(menuTitle(lock)).toBe('The roll');
    expect(texts(printedSince(harbour, lock))).toEqual([
      '',
      '> Pick the lighthouse gate\'s lock.',
      '',
      'The lock is old and salted.',
      'Tinkering check against DC 12. Your bonus is +9.',
      'Chance of success: 90% (critical success 5%, critical failure 5%).',
    ]);
    const rolled = choose(lock, deps, 'Roll the dice');
    expect(printedSince(lock, rolled)[1]).toEqual({ kind: 'echo', text: '> Roll the dice' });
    expect(printedSince(lock, rolled)[2]?.text).toMatch(/^Tinkering check: d20 \d+, total \d+ against DC 12: /);
  });
});

describe('fights', () => {
  const atThief = () => choose(atHarbour(), deps, 'Chase the gull thief.');

  it('introduces the fight with its panel and the moves', () => {
    const harbour = atHarbour();
    const fight = atThief();
    const shown = texts(printedSince(harbour, fight));
    expect(shown.slice(0, 6)).toEqual([
      '',
      '> Chase the gull thief.',
      '',
      'A thief darts off with a bundle of wicks.',
      '*** COMBAT: Gull thief ***',
      '',
    ]);
    expect(shown).toContain('-- ROUND 1 --');
    expect(shown.at(-1)).toMatch(/^ {2}Gull thief {9}HP \[#+-*\] \d+\/6/);
    expect(menuLabels(fight)).toEqual([
      'Attack',
      'Use a power',
      'Defend',
      'Use an item',
      'Try a tactic',
      'Order your companion (free action)',
      'Flee',
      'Surrender',
    ]);
  });

  it('tells the scene before the enemies that strike first', () => {
    const quickDeps = testDeps([quickThiefStory]);
    const harbour = playingState(quickDeps);
    const shown = texts(printedSince(harbour, choose(harbour, quickDeps, 'Chase the gull thief.')));
    const [scene, combat, attack] = ['A thief darts off', '*** COMBAT', 'Gull thief attacks '].map((start) =>
      shown.findIndex((text) => text.startsWith(start)),
    );
    expect(shown.slice(0, 2)).toEqual(['', '> Chase the gull thief.']);
    expect([scene, combat, attack]).toEqual([3, 4, expect.any(Number)]);
    expect(attack).toBeGreaterThan(combat ?? 0);
    expect(shown.indexOf('-- ROUND 1 --')).toBeGreaterThan(attack ?? 0);
  });

  it('prints a fight settled on the way before the view it leads to', () => {
    const onward: Story = {
      ...playthroughStory,
      chapters: playthroughStory.chapters.map((chapter) => ({
        ...chapter,
        scenes: chapter.scenes.map((scene) =>
          scene.type === 'combat' ? { ...scene, lose: { ...scene.lose, next: 'cliff_path' } } : scene,
        ),
      })),
    };
    const onwardDeps = testDeps([onward]);
    const harbour = playingState(onwardDeps);
    const spent: AppState = {
      ...harbour,
      mode: {
        kind: 'playing',
        presented: 'choice:harbour\nBoats knock against the harbour wall.',
        state: { ...gameOf(harbour), health: 0 },
        story: onward,
      },
    };
    const shown = texts(printedSince(spent, choose(spent, onwardDeps, 'Chase the gull thief.')));
    const combat = shown.findIndex((text) => text.startsWith('*** COMBAT'));
    expect(combat).toBeGreaterThan(0);
    expect(shown.indexOf('=== LEVEL UP: CHAPTER 2 ===')).toBeGreaterThan(shown.indexOf('The thief is gone.'));
    expect(shown.indexOf('The thief is gone.')).toBeGreaterThan(combat);
  });

  it('tells the health a lost fight leaves, after the fall and before the outcome', () => {
    const harbour = atHarbour();
    const spent = enterLoadedGame(harbour, { notes: [], seconds: 0, state: { ...gameOf(harbour), health: 0 }, story: playthroughStory });
    const lost = choose(spent, deps, 'Chase the gull thief.');
    const shown = texts(printedSince(spent, lost));
    const fall = shown.indexOf('You fall. The fight is lost.');
    // A quarter of the keeper's 31, rounded down, counted from the 0 the fight began with.
    expect(shown.slice(fall, fall + 3)).toEqual(['You fall. The fight is lost.', '+ Health +7 (now 7)', 'The thief is gone.']);
    expect(gameOf(lost).health).toBe(7);
  });

  it("names a tactic's skill as the story names it, as the check lines do", () => {
    const lexicon = { ...playthroughStory.lexicon, skills: { deception: { name: 'Guile' } } };
    const guileDeps = testDeps([{ ...playthroughStory, lexicon }]);
    const tactics = choose(playingState(guileDeps), guileDeps, 'Chase the gull thief.', 'Try a tactic');
    expect(menuTitle(tactics)).toBe('Tactics');
    expect(menuLabels(tactics)).toEqual([expect.stringMatching(/^Feint \(Guile DC 12, \d+%\)$/)]);
  });

  it('shows the next round without the scene text', () => {
    const fight = atThief();
    const next = choose(fight, deps, 'Defend');
    const shown = texts(printedSince(fight, next));
    expect(shown.slice(0, 2)).toEqual(['', '> Defend']);
    expect(shown).not.toContain('A thief darts off with a bundle of wicks.');
    expect(shown).toContain('-- ROUND 2 --');
  });

  it('refuses to open the pack during a fight', () => {
    const fight = atThief();
    const refused = press(fight, deps, 'i');
    expect(printedSince(fight, refused)).toEqual([
      { kind: 'error', text: '! You cannot rearrange your kit in the middle of a fight.' },
    ]);
    expect(refused.input).toEqual(fight.input);
    expect(refused.overlay).toBeNull();
  });
});

describe('level-ups and endings', () => {
  it('pauses for the level-up with its heading once', () => {
    const levelUp = atLevelUp();
    expect(levelUp.mode).toMatchObject({ kind: 'playing', presented: 'level-up:2' });
    expect(texts(levelUp.terminal.lines.slice(-3))).toEqual(['', '=== LEVEL UP: CHAPTER 2 ===', 'Experience to spend: 8']);
    const raised = choose(choose(levelUp, deps, 'Raise a skill'), deps, 'Lore: 2 to 3 (3 XP)');
    expect(texts(printedSince(levelUp, raised))).toEqual(['', '> Lore: 2 to 3 (3 XP)', '+ Lore raised to 3 (3 XP)', 'Experience to spend: 5']);
    expect(raised.menuStack).toEqual([]);
    expect(raised.effects.map((effect) => effect.kind)).toEqual(['autosave']);
  });

  it('records a reached ending instead of autosaving, and offers only the way back', () => {
    const lamp = { ...choose(atLevelUp(), deps, 'Continue the story'), effects: [] };
    expect(menuTitle(lamp)).toBe('What do you do?');
    const ended = choose(lamp, deps, 'Bar the door and wait for dawn.');
    expect(ended.effects).toEqual([
      { kind: 'record-ending', characterName: 'Wren', endingId: 'long_night', storyId: 'lantern-keeper' },
    ]);
    expect(texts(ended.terminal.lines.slice(-4))).toEqual(['*** THE LONG NIGHT ***', 'Dawn comes at last.', '', 'Ending: neutral.']);
    expect(menuLabels(ended)).toEqual(['Return to the title screen']);
    const title = choose(ended, deps, 'Return to the title screen');
    expect(title.mode.kind).toBe('title');
    expect(title.effects.at(-1)).toEqual({ kind: 'scan' });
  });
});

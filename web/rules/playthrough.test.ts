import { describe, expect, it } from 'vitest';
import { activeEnemies } from '../combat/combatState';
import { playthroughCharacter, playthroughStory as story } from '../testing/playthroughStory';
import {
  accepted,
  choose,
  fight,
  finish,
  legalActions,
  randomGame,
  roll,
  sceneOf as storySceneOf,
} from '../testing/randomPlay';
import { deepFreeze } from '../testing/rulesFixtures';
import type { GameEvent, GameEventType } from './events';
import type { GameState } from './gameState';
import { ownEntry } from './idMap';
import { act, type GameAction, startGame } from './sceneEngine';

deepFreeze(story);

const sceneOf = (state: GameState) => storySceneOf(story, state);

const kinds = (events: readonly GameEvent[]): readonly GameEventType[] => events.map(({ type }) => type);

describe('random play of the lantern story', () => {
  it('ends every game at an ending, refusing only what was asked to be refused', () => {
    const endings = new Set<string>();
    const fightResults = new Set<string>();
    for (let seed = 1; seed <= 300; seed += 1) {
      const { played, state } = randomGame(story, playthroughCharacter, seed);
      expect(sceneOf(state).type, `game ${seed}`).toBe('ending');
      expect(state.levelUp).toBeNull();
      expect(state.combat).toBeNull();
      for (const action of [choose(0), roll, fight({ type: 'defend' })]) {
        expect(act(story, state, action)).toMatchObject({ code: 'story-ended' });
      }
      expect(act(story, state, finish)).toMatchObject({ code: 'no-level-up' });
      endings.add(state.sceneId);
      for (const event of played) if (event.type === 'combat-ended') fightResults.add(event.result);
    }
    expect([...endings].sort()).toEqual(['bargain', 'drowned', 'lit', 'quiet']);
    expect([...fightResults].sort()).toEqual(['flee', 'lose', 'surrender', 'win']);
  });
});

describe('a whole game played headless', () => {
  it('goes from the quay to an ending through every kind of scene', () => {
    const played: GameEvent[] = [];
    const play = (state: GameState, action: GameAction): GameState => {
      const result = accepted(act(story, state, action));
      played.push(...result.events);
      return result.state;
    };
    const fightToTheEnd = (state: GameState): GameState => {
      let current = state;
      while (current.combat !== null) {
        const target = activeEnemies(current.combat)[0]?.id;
        current = play(current, fight({ type: 'attack', target }));
      }
      return current;
    };

    const started = accepted(startGame(story, playthroughCharacter, 2024));
    expect(started.events).toEqual([
      { type: 'journal-added', text: 'The light has gone out.' },
      { type: 'narration', sceneId: 'quay', text: 'Wren steps onto the quay, Keeper of the dark light.' },
      { type: 'item-gained', item: 'lamp_key', quantity: 1 },
      { type: 'effect-scheduled', afterScenes: 3 },
    ]);
    let state = started.state;
    expect(state).toMatchObject({ chapter: 1, sceneId: 'harbour' });

    state = play(state, choose(0));
    expect(played).toEqual([{ type: 'companion-recruited', companion: 'ada', inParty: true }]);
    expect(legalActions(story, state)).not.toContainEqual(choose(0));

    state = play(state, choose(1));
    expect(played.at(-1)).toEqual({ type: 'journal-added', text: 'The tide has turned.' });
    expect(state.sceneId).toBe('lock');
    while (ownEntry(state.flags, 'gate_open') === undefined) {
      if (state.sceneId === 'harbour') state = play(state, choose(1));
      const rolled = played.length;
      state = play(state, roll);
      expect(kinds(played.slice(rolled))).toContain('check-rolled');
    }
    expect(played).toContainEqual({ type: 'narration', sceneId: 'lock', text: 'The lock gives.' });

    state = play(state, choose(2));
    expect(state.combat).not.toBeNull();
    expect(played).toContainEqual({ type: 'combat-started', enemies: ['Gull thief'] });
    state = fightToTheEnd(state);
    expect(kinds(played)).toContain('combat-ended');
    expect(state.sceneId).toBe('harbour');

    const climbed = played.length;
    state = play(state, choose(3));
    expect(played.slice(climbed)).toEqual([
      { type: 'narration', sceneId: 'gate_stair', text: 'The stair winds up to the lamp.' },
      { type: 'chapter-advanced', from: 1, to: 2 },
      { type: 'experience-gained', amount: 8 },
      {
        type: 'companion-grew',
        companion: 'ada',
        gains: [
          { id: 'might', kind: 'attribute', value: 6 },
          { id: 'melee', kind: 'skill', value: 4 },
        ],
        joinedParty: true,
      },
    ]);
    expect(state).toMatchObject({ chapter: 2, levelUp: { next: 'lamp_room' }, sceneId: 'gate_stair' });
    expect(played).not.toContainEqual(expect.objectContaining({ sceneId: 'cliff_path' }));
    expect(act(story, state, choose(0))).toMatchObject({ code: 'level-up-pending' });

    state = play(state, { type: 'spend', spend: { id: 'tinkering', kind: 'skill' } });
    expect(played.at(-1)).toMatchObject({ type: 'skill-raised', skill: 'tinkering' });
    state = play(state, finish);
    expect(state).toMatchObject({ levelUp: null, sceneId: 'lamp_room' });

    state = fightToTheEnd(play(state, choose(0)));
    const ending = played.at(-1);
    expect(ending?.type).toBe('story-ended');
    expect(sceneOf(state).type).toBe('ending');
    expect(act(story, state, roll)).toEqual({ ok: false, code: 'story-ended', message: 'the story has finished' });
  });
});

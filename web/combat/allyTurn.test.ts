import { describe, expect, it } from 'vitest';
import type { GameState } from '../rules/gameState';
import {
  allyIn,
  drawsBetween,
  enemyIn,
  fieldDressing,
  fightOf,
  fightStory,
  gameWith,
  rngRolling,
  tamsinRook,
  testAbility,
} from '../testing/fightFixtures';
import { testCondition } from '../testing/rulesFixtures';
import { allyTurn, pickHealingAbility, weakestEnemy } from './allyTurn';
import type { CombatAlly, CombatState, FightState } from './combatState';
import { allyDefence } from './combatants';

const story = fightStory();

const thug = (fields = {}) => enemyIn(story, 'dock_thug', fields);
const striker = (fields = {}) => enemyIn(story, 'deck_striker', { id: 'deck_striker_1', ...fields });

/** Tamsin in a fight at the player's side; `ally` changes her record, `game` the rest of the state. */
interface TamsinFight {
  readonly ally?: Partial<CombatAlly>;
  readonly fight?: Partial<CombatState>;
  readonly game?: Partial<GameState>;
}

const withTamsin = ({ ally = {}, fight = {}, game = {} }: TamsinFight = {}): FightState => {
  const state = gameWith(story, game, true);
  return fightOf(state, { ally: allyIn(story, state, ally), enemies: [thug(), striker()], ...fight });
};

const hurtTamsin = (state: FightState, health: number): FightState => ({
  ...state,
  companions: { tamsin_rook: { ...state.companions.tamsin_rook!, health } },
});

const typesOf = (state: FightState) => allyTurn(story, state).events.map((event) => event.type);

describe('weakestEnemy', () => {
  it('picks the lowest share of health, the earlier on a tie, and only active enemies', () => {
    const state = withTamsin({
      fight: {
        enemies: [thug({ health: 8 }), striker({ health: 6 }), thug({ health: 1, id: 'dock_thug_2', status: 'fled' })],
      },
    });
    expect(weakestEnemy(state)?.id).toBe('dock_thug_1');
  });
});

describe('allyTurn', () => {
  it('defends every turn when held back: one focus up to the maximum and four defence', () => {
    const state = withTamsin({ ally: { focus: 15 }, fight: { stance: 'holdBack' } });
    const once = allyTurn(story, state);
    expect(once.events).toEqual([{ actor: 'Tamsin Rook', type: 'defended' }]);
    const guarded = once.state.combat.ally!;
    expect(guarded).toMatchObject({ defending: true, focus: 16 });
    expect(allyDefence(story, guarded)).toBe(allyDefence(story, state.combat.ally!) + 4);
    expect(allyTurn(story, once.state).state.combat.ally?.focus).toBe(16);
    expect(drawsBetween(state, once.state)).toBe(0);
  });

  it('attacks the weakest active enemy when the focused one has fled', () => {
    const fled = thug({ status: 'fled' });
    const state = withTamsin({
      fight: { enemies: [fled, striker({ health: 11 })], focusTarget: 'dock_thug_1', stance: 'focusFire' },
      game: { rng: rngRolling([[20, 1]]) },
    });
    expect(allyTurn(story, state).events).toEqual([
      expect.objectContaining({ actor: 'Tamsin Rook', target: 'Striking deck hand', type: 'attack-rolled' }),
    ]);
  });

  it('attacks the focused enemy with bare hands: 1d3, might as skill and half of it as damage bonus', () => {
    const state = withTamsin({
      fight: { focusTarget: 'deck_striker_1', stance: 'focusFire' },
      game: { rng: rngRolling([[20, 10], [3, 3]]) },
    });
    expect(allyTurn(story, state).events).toEqual([
      {
        actor: 'Tamsin Rook',
        roll: { defence: 9, hit: true, natural: 10, tier: 'success', total: 14 },
        target: 'Striking deck hand',
        type: 'attack-rolled',
      },
      { actor: 'Tamsin Rook', amount: 5, remaining: 7, target: 'Striking deck hand', type: 'damage-dealt' },
    ]);
  });

  it('adds the advantage to her attack and uses it up, as the player would', () => {
    // Might 4 and a 3 against defence 9: 11 with the advantage, where 7 would miss.
    const state = withTamsin({
      fight: { advantage: 4, focusTarget: 'deck_striker_1', stance: 'focusFire' },
      game: { rng: rngRolling([[20, 3], [3]]) },
    });
    const turn = allyTurn(story, state);
    expect(turn.events[0]).toMatchObject({ roll: { hit: true, total: 11 }, type: 'attack-rolled' });
    expect(turn.state.combat.advantage).toBe(0);
  });

  // Her field dressing is aimed at the player: under `protect` she uses it only while the player is wounded.
  it.each([
    [10, 16, ['ability-used', 'healed']],
    [11, 16, ['defended']],
    [10, 0, ['defended']],
  ])('protects a player at %i of 22 with %i focus by: %j', (health, focus, types) => {
    const game = { health, rng: rngRolling([[4, 2]]) };
    const state = withTamsin({ ally: { focus }, fight: { stance: 'protect' }, game });
    expect(typesOf(state)).toEqual(types);
  });

  it('heals the player as herself, paying from her own focus without an event', () => {
    const state = withTamsin({ game: { health: 5, rng: rngRolling([[4, 2]]) } });
    const turn = allyTurn(story, state);
    expect(turn.events).toEqual([
      { ability: 'Field dressing', actor: 'Tamsin Rook', type: 'ability-used' },
      { actor: 'Tamsin Rook', amount: 2, remaining: 7, target: 'Mara', type: 'healed' },
    ]);
    expect(turn.state.combat.ally?.focus).toBe(15);
  });

  it('follows her script, attacking where it says so or where she cannot pay, and steps it under orders too', () => {
    const scripted = { ...tamsinRook, behaviour: 'scripted' as const, script: ['field_dressing', 'attack'] };
    const run = (scriptIndex: number, focus: number, stance: CombatState['stance'] = 'free') =>
      allyTurn(
        story,
        withTamsin({
          ally: { definition: scripted, focus, scriptIndex },
          fight: { stance },
          game: { rng: rngRolling([[20, 1]]) },
        }),
      );
    expect(run(0, 16).events[0]).toMatchObject({ type: 'ability-used' });
    expect(run(1, 16).events[0]).toMatchObject({ type: 'attack-rolled' });
    expect(run(2, 16).events[0]).toMatchObject({ type: 'ability-used' });
    expect(run(2, 0).events[0]).toMatchObject({ type: 'attack-rolled' });
    expect(run(4, 16, 'holdBack').state.combat.ally?.scriptIndex).toBe(5);
  });

  const lunge = testAbility({ damage: '1d4', focusCost: 1, id: 'lunge', name: 'Lunge', target: 'enemy' });
  const brawler = { ...tamsinRook, abilities: [fieldDressing, lunge], behaviour: 'aggressive' as const };

  it('chooses between attack and an offensive ability on a d2 when aggressive', () => {
    const ability = withTamsin({ ally: { definition: brawler }, game: { rng: rngRolling([[2, 1], [1], [4, 2]]) } });
    const turn = allyTurn(story, ability);
    // The d2, the d1 of the one offensive ability, then the lunge's damage, which lands without a roll
    // on the first of the two unhurt enemies.
    expect(turn.events).toEqual([
      { ability: 'Lunge', actor: 'Tamsin Rook', type: 'ability-used' },
      { actor: 'Tamsin Rook', amount: 2, remaining: 14, target: 'Dock thug', type: 'damage-dealt' },
    ]);
    expect(drawsBetween(ability, turn.state)).toBe(3);
    const attack = withTamsin({ ally: { definition: brawler }, game: { rng: rngRolling([[2, 2], [20, 1]]) } });
    expect(typesOf(attack)).toEqual(['attack-rolled']);
  });

  it('draws no d2 when aggressive without an offensive ability it can pay for', () => {
    const state = withTamsin({ ally: { definition: brawler, focus: 0 }, game: { rng: rngRolling([[20, 1]]) } });
    expect(drawsBetween(state, allyTurn(story, state).state)).toBe(1);
  });

  it.each([
    [12, ['defended']],
    [13, ['attack-rolled']],
  ])('defends when defensive and wounded: at %i of 25 %j', (health, types) => {
    const guard = { ...tamsinRook, behaviour: 'defensive' as const };
    const state = hurtTamsin(withTamsin({ ally: { definition: guard }, game: { rng: rngRolling([[20, 1]]) } }), health);
    expect(typesOf(state)).toEqual(types);
  });

  it('may be downed by her own conditions, which ends her turn', () => {
    const bleeding = fightStory({
      statusConditions: [testCondition({ damagePerRound: '1d4', id: 'bleeding' })],
    });
    const state = hurtTamsin(withTamsin({ ally: { conditions: [{ id: 'bleeding', remainingRounds: 2 }] } }), 1);
    const turn = allyTurn(bleeding, state);
    expect(turn.events.map((event) => event.type)).toEqual(['damage-dealt', 'ally-downed']);
    expect(turn.events[0]).toMatchObject({ actor: 'Lingering effects', amount: 1, remaining: 0 });
    expect(turn.state.combat.ally?.conditions).toEqual([{ id: 'bleeding', remainingRounds: 2 }]);
  });

  it('counts her conditions down at the end of her turn and reports each that expires', () => {
    const state = withTamsin({
      ally: { conditions: [{ id: 'shaken', remainingRounds: 1 }, { id: 'inspired', remainingRounds: null }] },
      fight: { stance: 'holdBack' },
    });
    const turn = allyTurn(story, state);
    expect(turn.events.at(-1)).toEqual({
      actor: 'Tamsin Rook',
      applied: false,
      condition: 'shaken',
      target: 'Tamsin Rook',
      type: 'combatant-condition',
    });
    expect(turn.state.combat.ally?.conditions).toEqual([{ id: 'inspired', remainingRounds: null }]);
  });

  it('passes without a word when she is down or the player has fallen', () => {
    expect(allyTurn(story, hurtTamsin(withTamsin(), 0)).events).toEqual([]);
    expect(allyTurn(story, withTamsin({ game: { health: 0 } })).events).toEqual([]);
  });
});

describe('pickHealingAbility', () => {
  const patch = testAbility({ focusCost: 1, healing: '1d4', id: 'patch', target: 'self' });
  const rally = testAbility({ focusCost: 1, healing: '1d4', id: 'rally', target: 'allEnemies' });

  it('picks the first affordable healing whose beneficiary is wounded, never one of another target', () => {
    const state = withTamsin({
      ally: { definition: { ...tamsinRook, abilities: [rally, fieldDressing, patch] } },
      game: { health: 20 },
    });
    const ally = state.combat.ally!;
    expect(pickHealingAbility({ ally, state })).toBeUndefined();
    expect(pickHealingAbility({ ally, state: hurtTamsin(state, 12) })?.id).toBe('patch');
    expect(pickHealingAbility({ ally, state: { ...hurtTamsin(state, 12), health: 10 } })?.id).toBe('field_dressing');
  });
});

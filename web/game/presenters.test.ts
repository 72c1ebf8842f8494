import { describe, expect, it } from 'vitest';
import { checkOdds } from '../rules/checks';
import type { Requirement } from '../story';
import { playthroughStory } from '../testing/playthroughStory';
import { combatMoveMenu, combatPanelLines } from './combatPresenter';
import type { GameMenuOption } from './menuValue';
import { presentView } from './presenters';
import { requirementText } from './requirementText';
import type { CombatStatus, PlayView } from './viewModels';

const optionsOf = (options: readonly GameMenuOption[]) =>
  options.map((option) => (option.enabled ? option.label : `${option.label} [${option.hint}]`));

describe('requirement texts', () => {
  it.each<[string, Requirement, string | undefined]>([
    ['a skill', { skill: 'lore', atLeast: 3 }, 'Requires Lore 3'],
    ['an attribute', { attribute: 'might', atLeast: 6 }, 'Requires Might 6'],
    ['an item', { item: 'lamp_key' }, 'Requires Lamp key'],
    ['an item at least 1', { item: 'lamp_key', atLeast: 1 }, 'Requires Lamp key'],
    ['three of an item', { item: 'tonic', atLeast: 3 }, 'Requires Tonic x3'],
    ['an item the story lacks', { item: 'old_oar' }, 'Requires old_oar'],
    ['an origin', { origin: 'islander' }, 'Requires Islander'],
    ['a background', { background: 'keeper' }, 'Requires Keeper'],
    ['a standing', { reputation: 'wreckers', atLeast: 10 }, 'Requires standing with Wreckers'],
    ['a person', { relationship: 'old_tom', atLeast: 10 }, 'Requires the trust of old_tom'],
    ['a companion along', { companion: 'ada', is: 'inParty' }, 'Requires Ada in your party'],
    ['a companion alive', { companion: 'ada', is: 'alive' }, undefined],
    ['a flag', { flag: 'gate_open' }, undefined],
    ['a counter', { counter: 'bells', atLeast: 2 }, undefined],
    ['a chapter', { chapterAtLeast: 2 }, undefined],
    ['a negation', { not: { skill: 'lore', atLeast: 3 } }, undefined],
    ['all of a flag and a skill', { all: [{ flag: 'x' }, { skill: 'lore', atLeast: 3 }] }, 'Requires Lore 3'],
    ['all of two told parts', { all: [{ skill: 'lore', atLeast: 3 }, { item: 'tonic' }] }, 'Requires Lore 3 and Tonic'],
    ['any of a flag and a skill', { any: [{ flag: 'x' }, { skill: 'lore', atLeast: 3 }] }, undefined],
    ['any of two told parts', { any: [{ skill: 'lore', atLeast: 3 }, { origin: 'islander' }] }, 'Requires Lore 3 or Islander'],
  ])('for %s', (_case, requirement, text) => {
    expect(requirementText(playthroughStory, requirement)).toBe(text);
  });
});

describe('presenting a view', () => {
  it('disables a locked choice with its locked text, its requirement or "not available"', () => {
    const view: PlayView = {
      type: 'choice',
      sceneId: 'harbour',
      text: 'Boats knock.',
      choices: [
        { index: 0, text: 'Open', available: true },
        { index: 2, text: 'Climb', available: false, lockedText: 'The gate is locked.', requirement: 'Requires Lore 3' },
        { index: 3, text: 'Read', available: false, requirement: 'Requires Lore 3' },
        { index: 4, text: 'Wait', available: false },
      ],
    };
    const { lines, menu } = presentView(view, { intro: true, playerName: 'Wren' });
    expect(lines).toEqual([{ kind: 'blank', text: '' }, { kind: 'narration', text: 'Boats knock.' }]);
    expect(menu.title).toBe('What do you do?');
    expect(optionsOf(menu.options)).toEqual([
      'Open',
      'Climb [The gate is locked.]',
      'Read [Requires Lore 3]',
      'Wait [not available]',
    ]);
    expect(menu.options[1]?.value).toEqual({ kind: 'action', action: { type: 'choose', index: 2 } });
  });

  const check = (bonus: number, dc: number): PlayView => ({
    type: 'check',
    sceneId: 'lock',
    text: 'The lock is old.',
    skill: 'tinkering',
    skillName: 'Tinkering',
    dc,
    modifiers: [
      { source: 'Bruised', value: -1 },
      { source: 'Lucky charm', value: 0 },
    ],
    bonus,
    odds: checkOdds(bonus, dc),
  });

  it.each([
    [2, 15, 'Tinkering check against DC 15. Your bonus is +2.', 'Chance of success: 40% (critical success 5%, critical failure 5%).'],
    [-1, 10, 'Tinkering check against DC 10. Your bonus is -1.', 'Chance of success: 50% (critical success 5%, critical failure 5%).'],
    [0, 30, 'Tinkering check against DC 30. Your bonus is +0.', 'Chance of success: 5% (critical success 0%, critical failure 5%).'],
  ])('tells the odds of bonus %i against DC %i', (bonus, dc, first, chance) => {
    const { lines, menu } = presentView(check(bonus, dc), { intro: false, playerName: 'Wren' });
    expect(lines.map((line) => line.text)).toEqual([first, '  -1 Bruised', '  +0 Lucky charm', chance]);
    expect(optionsOf(menu.options)).toEqual(['Roll the dice']);
  });

  it('ends the story with its title, text, epilogue and kind', () => {
    const view: PlayView = {
      type: 'ending',
      sceneId: 'lit',
      endingId: 'light_kept',
      kind: 'good',
      title: 'The Light Kept',
      text: 'The beam sweeps the sea.',
      epilogue: 'Ships pass.',
    };
    const { lines, menu } = presentView(view, { intro: false, playerName: 'Wren' });
    expect(lines.map((line) => line.text)).toEqual([
      '',
      '*** THE LIGHT KEPT ***',
      'The beam sweeps the sea.',
      '',
      'Ships pass.',
      '',
      'Ending: good.',
    ]);
    expect(menu).toMatchObject({ title: 'The story is over', options: [{ label: 'Return to the title screen' }] });
  });

  it('offers the raises of a level-up by what can be afforded', () => {
    const view: PlayView = {
      type: 'level-up',
      chapter: 2,
      experience: 4,
      options: [
        { id: 'might', kind: 'attribute', name: 'Might', current: 6, cost: 14, affordable: false },
        { id: 'lore', kind: 'skill', name: 'Lore', current: 2, cost: 3, affordable: true },
      ],
    };
    const intro = presentView(view, { intro: true, playerName: 'Wren' });
    expect(intro.lines.map((line) => line.text)).toEqual(['', '=== LEVEL UP: CHAPTER 2 ===', 'Experience to spend: 4']);
    expect(optionsOf(intro.menu.options)).toEqual([
      'Raise an attribute [you cannot afford any]',
      'Raise a skill',
      'Continue the story',
    ]);
    const skills = intro.menu.options[1]?.value;
    expect(skills?.kind === 'menu' && optionsOf(skills.menu.options)).toEqual(['Lore: 2 to 3 (3 XP)']);
    expect(presentView(view, { intro: false, playerName: 'Wren' }).lines.map((line) => line.text)).toEqual([
      'Experience to spend: 4',
    ]);
    const maxed = presentView({ ...view, options: [] }, { intro: false, playerName: 'Wren' });
    expect(optionsOf(maxed.menu.options).slice(0, 2)).toEqual([
      'Raise an attribute [all at their maximum]',
      'Raise a skill [all at their maximum]',
    ]);
  });

  it('lets a fight scene without a fight be won', () => {
    const view: PlayView = { type: 'combat', sceneId: 'thief', text: 'A thief.', canFlee: true, canSurrender: false, enemies: [] };
    expect(presentView(view, { intro: false, playerName: 'Wren' }).menu).toEqual({
      title: 'Fight',
      options: [{ enabled: true, label: 'Win', value: { kind: 'action', action: { type: 'resolve-combat', result: 'win' } } }],
    });
  });
});

describe('the fight panel and moves', () => {
  const status: CombatStatus = {
    round: 3,
    advantage: 2,
    canFlee: false,
    canSurrender: false,
    player: { health: 7, maxHealth: 28, focus: 0, maxFocus: 12, defence: 15, defending: true },
    ally: {
      name: 'Ada',
      health: 0,
      maxHealth: 25,
      focus: 2,
      maxFocus: 12,
      defending: true,
      conditions: ['cold_soaked'],
      downed: true,
      stance: 'holdBack',
      canOrder: false,
    },
    enemies: [
      { id: 'wrecker_1', name: 'Wrecker 1', health: 12, maxHealth: 12, conditions: [], defending: false, disabledRounds: 0, shaken: false },
      { id: 'wrecker_2', name: 'Wrecker 2', health: 3, maxHealth: 12, conditions: ['dazzled'], defending: true, disabledRounds: 2, shaken: true },
    ],
    abilities: [{ id: 'lamp_flash', name: 'Lamp Flash', focusCost: 2, target: 'enemy', affordable: false }],
    items: [],
    tactics: [],
  };

  it('draws the rounds, meters and notes of every side', () => {
    expect(combatPanelLines(status, 'Wren')).toEqual([
      { kind: 'blank', text: '' },
      { kind: 'heading', text: '-- ROUND 3 --' },
      { kind: 'panel', text: 'Wren               HP [###-------] 7/28   FP [----------] 0/12   DEF 15, guarding' },
      {
        kind: 'panel',
        text: 'Ada                HP [----------] 0/25   FP [##--------] 2/12   (DOWN, guarding, Cold soaked, stance: holdBack)',
      },
      { kind: 'good', text: "Advantage: +2 on your side's next attack" },
      { kind: 'panel', text: 'ENEMIES' },
      { kind: 'panel', text: '  Wrecker 1          HP [##########] 12/12' },
      { kind: 'panel', text: '  Wrecker 2          HP [###-------] 3/12 (Dazzled, Shaken, Disabled 2, Guarding)' },
    ]);
  });

  it('disables the moves that cannot be made, with the reason', () => {
    const menu = combatMoveMenu(status);
    expect(menu.title).toBe('Your move');
    expect(optionsOf(menu.options)).toEqual([
      'Attack',
      'Use a power [nothing you can use now]',
      'Defend',
      'Use an item [nothing to use]',
      'Try a tactic [none here]',
      'Order your companion (free action) [not now]',
      'Flee [no way out]',
      'Surrender [they will not accept it]',
    ]);
    const alone = combatMoveMenu({ ...status, ally: null });
    expect(optionsOf(alone.options)[5]).toBe('Order your companion (free action) [no companion]');
  });

  it('aims attacks, powers, tactics and orders through a target menu', () => {
    const menu = combatMoveMenu({
      ...status,
      ally: { ...status.ally!, health: 20, downed: false, canOrder: true },
      abilities: [{ ...status.abilities[0]!, affordable: true }],
      tactics: [
        { id: 'feint', label: 'Feint', skill: 'deception', skillName: 'Guile', dc: 12, effect: 'grantAdvantage', needsTarget: false, chance: 0.45 },
        { id: 'glare', label: 'Glare', skill: 'intimidation', skillName: 'Intimidation', dc: 14, effect: 'lowerMorale', needsTarget: true, chance: 0.35 },
      ],
    });
    const submenu = (index: number) => {
      const value = menu.options[index]?.value;
      if (value?.kind !== 'menu') throw new Error(`option ${index} opens no menu`);
      return value.menu;
    };
    expect(submenu(0)).toMatchObject({ title: 'Attack: target', options: [{ label: 'Wrecker 1' }, { label: 'Wrecker 2' }] });
    expect(submenu(0).options[1]?.value).toEqual({
      kind: 'action',
      action: { type: 'combat', action: { type: 'attack', target: 'wrecker_2' } },
    });
    expect(submenu(1).options[0]?.value).toMatchObject({ kind: 'menu', menu: { title: 'Lamp Flash: target' } });
    expect(optionsOf(submenu(4).options)).toEqual(['Feint (Guile DC 12, 45%)', 'Glare (Intimidation DC 14, 35%)']);
    expect(submenu(4).options[0]?.value).toEqual({ kind: 'action', action: { type: 'combat', action: { type: 'tactic', tactic: 'feint' } } });
    expect(submenu(4).options[1]?.value).toMatchObject({ kind: 'menu', menu: { title: 'Glare: target' } });
    expect(optionsOf(submenu(5).options)).toEqual(['Focus fire on one enemy', 'Protect me', 'Hold back', 'Act on their own']);
    expect(submenu(5).options[0]?.value).toMatchObject({ kind: 'menu', menu: { title: 'Focus fire: target' } });
    expect(submenu(5).options[2]?.value).toEqual({
      kind: 'action',
      action: { type: 'combat', action: { type: 'order', stance: 'holdBack' } },
    });
  });
});

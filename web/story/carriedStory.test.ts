import carriedStories from 'virtual:carried-stories';
import { describe, expect, it } from 'vitest';
import { buildCharacter } from '../rules/characterBuilding';
import { parseFlagBlocks } from '../rules/flagBlocks';
import type { GameState } from '../rules/gameState';
import { createGameState } from '../rules/newGame';
import { renderText } from '../rules/templating';
import { allScenes, carriedStory, reachableFrom } from '../testing/carriedStoryFixture';
import { recommendedCharacter } from '../testing/recommendedCharacter';
import { effectListsOf, flagBlocksIn, outcomesOf, textsOf, withSchedules } from '../testing/sceneParts';
import type { Scene, SceneType } from './chapter';
import { storyEffectKeys, type StoryEffect, type StoryEffectArguments, type StoryEffectKey } from './effects';
import type { Enemy } from './enemy';
import { requirementKeys, type Bounds, type Requirement } from './requirements';
import { findScene, type Story } from './story';

/** Something the story writes, with the chapter, scene and place it stands in. */
interface Placed<Value> {
  chapter: number;
  scene: string;
  place: string;
  value: Value;
}

/** Every effect in the chapters and in the items, scheduled ones included; an item's place is its own id. */
const placedEffects = (story: Story): Placed<StoryEffect>[] => [
  ...allScenes(story).flatMap(({ chapter, scene }) =>
    effectListsOf(scene).flatMap(([place, effects]) =>
      effects.flatMap(withSchedules).map((value) => ({ chapter, scene: scene.id, place, value })),
    ),
  ),
  ...story.items.flatMap((item) =>
    (item.consumable?.effects ?? [])
      .flatMap(withSchedules)
      .map((value) => ({ chapter: 0, scene: item.id, place: 'consumable', value })),
  ),
];

const effectKeyOf = (effect: StoryEffect) => storyEffectKeys.find((key) => Object.hasOwn(effect, key));

const effectsNamed = <Key extends StoryEffectKey>(story: Story, key: Key): Placed<StoryEffectArguments[Key]>[] =>
  placedEffects(story).flatMap(({ value, ...site }) => {
    const argument = (value as Partial<StoryEffectArguments>)[key];
    return argument === undefined ? [] : [{ ...site, value: argument }];
  });

const setFlagsOf = (effects: readonly StoryEffect[]): string[] =>
  effects.flatMap((effect) => ('setFlag' in effect ? [effect.setFlag] : []));

const innerRequirements = (requirement: Requirement): Requirement[] => {
  if ('all' in requirement) return requirement.all;
  if ('any' in requirement) return requirement.any;
  if ('not' in requirement) return [requirement.not];
  return [];
};

const withInner = (requirement: Requirement): Requirement[] => [
  requirement,
  ...innerRequirements(requirement).flatMap(withInner),
];

const askedBy = (scene: Scene): [string, Requirement | undefined][] => {
  if (scene.type === 'scene') return scene.choices.map((choice, index) => [`choice ${index + 1}`, choice.requires]);
  if (scene.type === 'branch') return scene.routes.map((route, index) => [`route ${index + 1}`, route.when]);
  return [];
};

/** Every requirement and every part of one, where a choice or a branch route asks it. */
const placedRequirements = (story: Story): Placed<Requirement>[] =>
  allScenes(story).flatMap(({ chapter, scene }) =>
    askedBy(scene).flatMap(([place, requirement]) =>
      (requirement === undefined ? [] : withInner(requirement)).map((value) => ({
        chapter,
        scene: scene.id,
        place,
        value,
      })),
    ),
  );

const boundsText = ({ atLeast, atMost, equals }: Bounds) =>
  [
    atLeast === undefined ? '' : ` >= ${atLeast}`,
    atMost === undefined ? '' : ` <= ${atMost}`,
    equals === undefined ? '' : ` = ${equals}`,
  ].join('');

/** A requirement as one line, the members of `all` and `any` sorted, so that equal requirements read alike. */
const phrase = (requirement: Requirement): string => {
  if ('all' in requirement) return `all(${requirement.all.map(phrase).sort().join(', ')})`;
  if ('any' in requirement) return `any(${requirement.any.map(phrase).sort().join(', ')})`;
  if ('not' in requirement) return `not ${phrase(requirement.not)}`;
  if ('flag' in requirement) return `flag ${requirement.flag}`;
  if ('counter' in requirement) return `counter ${requirement.counter}${boundsText(requirement)}`;
  if ('reputation' in requirement) return `reputation ${requirement.reputation}${boundsText(requirement)}`;
  if ('relationship' in requirement) return `relationship ${requirement.relationship}${boundsText(requirement)}`;
  if ('item' in requirement) return `item ${requirement.item} x${requirement.atLeast ?? 1}`;
  if ('companion' in requirement) {
    const { companion, is, loyaltyAtLeast } = requirement;
    const status = is === undefined ? '' : ` is ${is}`;
    return `companion ${companion}${status}${loyaltyAtLeast === undefined ? '' : ` loyalty >= ${loyaltyAtLeast}`}`;
  }
  return JSON.stringify(requirement);
};

const formOf = (requirement: Requirement) => requirementKeys.find((key) => Object.hasOwn(requirement, key));

const sceneOf = <Type extends SceneType>(story: Story, id: string, type: Type): Extract<Scene, { type: Type }> => {
  const scene = findScene(story, id)?.scene;
  if (scene?.type !== type) throw new Error(`${id} is not a ${type} scene but ${scene?.type ?? 'missing'}`);
  return scene as Extract<Scene, { type: Type }>;
};

const choicesOf = (story: Story, id: string) => sceneOf(story, id, 'scene').choices;

const listed = (values: readonly (string | number)[]) => (values.length === 0 ? 'none' : values.join(', '));

const enemyLine = (enemy: Enemy): string =>
  [
    `${enemy.id} "${enemy.name}": health ${enemy.health}, defence ${enemy.defence}, armour ${enemy.armour}`,
    `attack +${enemy.attackBonus} for ${enemy.damage}, ${enemy.behaviour}`,
    enemy.moraleBelowPercent === undefined ? 'never breaks' : `breaks below ${enemy.moraleBelowPercent}%`,
    `abilities ${listed(enemy.abilities.map(({ id }) => id))}`,
    `phases ${listed(enemy.phases.map(({ whenHealthBelowPercent }) => `below ${whenHealthBelowPercent}%`))}`,
  ].join(', ');

const fightLines = (fight: Extract<Scene, { type: 'combat' }>): string[] => {
  const ending = (result: string, outcome: { next: string } | undefined, allowed = true) =>
    `${result} ${allowed ? (outcome?.next ?? '-') : 'not allowed'}`;
  return [
    `${fight.id}: ${fight.enemies.map(({ count, enemy }) => `${enemy} x${count}`).join(', ')}`,
    [
      ending('win', fight.win),
      ending('lose', fight.lose),
      ending('flee', fight.flee, fight.canFlee),
      ending('surrender', fight.surrender, fight.canSurrender),
    ].join(', '),
    ...fight.tactics.map(({ dc, effect, id, label, skill }) => `tactic ${id} "${label}": ${skill} ${dc}, ${effect}`),
  ];
};

const sorted = (values: readonly string[]) => [...values].sort();
const unique = (values: readonly string[]) => sorted([...new Set(values)]);

describe('the carried story', () => {
  it('is the only story the build step carries', () => {
    expect(carriedStories.map(({ id }) => id)).toEqual(['charter-in-arrears']);
    const [story] = carriedStories;
    expect({
      chapters: story?.chapters.map(({ number }) => number),
      companions: story?.companions.length,
      enemies: story?.enemies.length,
      items: story?.items.length,
    }).toEqual({ chapters: [1, 2, 3, 4], companions: 1, enemies: 6, items: 8 });
  });
});

describe('its header', () => {
  it('holds the fixed values', () => {
    expect(carriedStory()).toMatchObject({
      id: 'charter-in-arrears',
      version: 1,
      title: 'Z Adadiza de Vazoder',
      world: 'vael-reach',
      difficulty: 'standard',
      estimatedMinutes: 75,
      startScene: 'ch1_start',
    });
  });

  it('has a one-line tagline and era and a four-line blurb', () => {
    const { blurb, era, tagline } = carriedStory();
    const lines = (text: string) => text.split('\n').length;
    expect({ blurb: lines(blurb), era: lines(era), tagline: lines(tagline) }).toEqual({ blurb: 4, era: 1, tagline: 1 });
  });

  it('warns of the five topics in order', () => {
    const topics = [
      'violence',
      'debt bondage and forced labour',
      'industrial poisoning',
      'the death of crew and civilians',
      'institutional cruelty',
    ];
    const notes = carriedStory().contentNotes.map((note) => note.toLowerCase());
    expect(notes).toHaveLength(topics.length);
    topics.forEach((topic, index) => expect(notes[index]).toContain(topic));
  });

  it('renames two skills and gives one title, naming no attribute', () => {
    expect(carriedStory().lexicon).toEqual({
      attributes: {},
      skills: { persuasion: { name: 'Negotiation' }, tinkering: { name: 'Tech-craft' } },
      titles: { sir_madam: { female: 'Madam', male: 'Sir', nonBinary: 'Reckoner' } },
    });
  });

  it('offers the three origins in order', () => {
    const origins = carriedStory().origins.map(({ id, name, attributeBonus, skillBonus }) => ({
      id,
      name,
      attributeBonus,
      skillBonus,
    }));
    expect(origins).toEqual([
      { id: 'ship_born', name: 'Ship-born', attributeBonus: { agility: 1 }, skillBonus: { piloting: 1 } },
      { id: 'tenement_born', name: 'Tenement-born', attributeBonus: { endurance: 1 }, skillBonus: { survival: 1 } },
      { id: 'works_raised', name: 'Works-raised', attributeBonus: { intellect: 1 }, skillBonus: { tinkering: 1 } },
    ]);
  });

  it('offers the three backgrounds in order, each with its build, ability and kit', () => {
    const backgrounds = carriedStory().backgrounds.map((background) => ({
      id: background.id,
      name: background.name,
      favouredSkills: background.favouredSkills,
      build: background.recommendedBuild,
      ability: background.signatureAbility.id,
      startingItems: background.startingItems,
    }));
    const pistol = { item: 'arc_pistol', quantity: 1 };
    const coat = { item: 'padded_coat', quantity: 1 };
    expect(backgrounds).toEqual([
      {
        id: 'deck_soldier',
        name: 'Deck-soldier',
        favouredSkills: ['melee', 'marksmanship'],
        build: {
          attributes: { might: 6, agility: 5, endurance: 6, intellect: 4, insight: 4, presence: 5 },
          skills: { melee: 3, marksmanship: 3, athletics: 2, survival: 2 },
        },
        ability: 'suppressing_fire',
        startingItems: [pistol, coat],
      },
      {
        id: 'ledger_clerk',
        name: 'Ledger-clerk',
        favouredSkills: ['lore', 'tinkering'],
        build: {
          attributes: { might: 3, agility: 4, endurance: 5, intellect: 7, insight: 6, presence: 5 },
          skills: { lore: 4, tinkering: 3, medicine: 2, survival: 1 },
        },
        ability: 'steady_count',
        startingItems: [pistol],
      },
      {
        id: 'envoy',
        name: 'Envoy',
        favouredSkills: ['persuasion', 'deception'],
        build: {
          attributes: { might: 3, agility: 5, endurance: 5, intellect: 5, insight: 5, presence: 7 },
          skills: { persuasion: 4, deception: 3, stealth: 2, intimidation: 1 },
        },
        ability: 'honeyed_threat',
        startingItems: [pistol, coat],
      },
    ]);
  });

  it.each(['deck_soldier', 'ledger_clerk', 'envoy'])('recommends a build for %s that creation accepts', (id) => {
    const story = carriedStory();
    const build = story.backgrounds.find((background) => background.id === id)?.recommendedBuild;
    if (build === undefined) throw new Error(`no background ${id}`);
    const built = buildCharacter(story, {
      name: 'Ada Quell',
      originId: 'works_raised',
      backgroundId: id,
      gender: 'nonBinary',
      ...build,
    });
    expect(built.ok ? [] : built.issues).toEqual([]);
  });

  it('gives the backgrounds and the companion their abilities', () => {
    const story = carriedStory();
    const abilities = [
      ...story.backgrounds.map((background) => ({ owner: background.id, ability: background.signatureAbility })),
      ...story.companions.flatMap(({ id: owner, abilities }) => abilities.map((ability) => ({ owner, ability }))),
    ].map(({ owner, ability: { id, name, focusCost, damage, healing, skill, appliesCondition, target } }) => ({
      owner,
      id,
      name,
      focusCost,
      damage,
      healing,
      skill,
      appliesCondition,
      target,
    }));
    expect(abilities).toEqual([
      {
        owner: 'deck_soldier',
        id: 'suppressing_fire',
        name: 'Suppressing fire',
        focusCost: 2,
        damage: '1d8',
        skill: 'marksmanship',
        target: 'enemy',
      },
      { owner: 'ledger_clerk', id: 'steady_count', name: 'Steady count', focusCost: 1, healing: '1d6', target: 'self' },
      {
        owner: 'envoy',
        id: 'honeyed_threat',
        name: 'Honeyed threat',
        focusCost: 2,
        appliesCondition: 'shaken',
        target: 'allEnemies',
      },
      {
        owner: 'tamsin_rook',
        id: 'field_dressing',
        name: 'Field dressing',
        focusCost: 1,
        healing: '1d4',
        target: 'ally',
      },
    ]);
  });

  it('names its factions, people and one condition', () => {
    const { factions, npcs, statusConditions } = carriedStory();
    expect(factions.map(({ id, name, startingReputation }) => ({ id, name, startingReputation }))).toEqual([
      { id: 'house_vantholt', name: 'House Vantholt', startingReputation: 0 },
      { id: 'exchequer', name: 'The Exchequer', startingReputation: 0 },
      { id: 'skerrow_colonists', name: 'The Skerrow colonists', startingReputation: 0 },
    ]);
    expect(npcs.map(({ id, name }) => ({ id, name }))).toEqual([
      { id: 'auditor_thane', name: 'Auditor Calloway Thane' },
      { id: 'orsa_dunmere', name: 'Orsa Dunmere' },
      { id: 'governor_harrow', name: 'Governor Pell Harrow' },
      { id: 'corwin_rook', name: 'Corwin Rook' },
    ]);
    expect(statusConditions.map(({ description: _description, ...condition }) => condition)).toEqual([
      { id: 'shaken', name: 'Shaken', checkPenalty: 2, durationRounds: 3 },
    ]);
  });
});

describe('its records', () => {
  it('carries the eight items in order', () => {
    const items = carriedStory().items.map(({ description: _description, ...item }) => item);
    const key = (id: string, name: string) => ({ id, name, kind: 'key', slots: 0, modifiers: [] });
    expect(items).toEqual([
      {
        id: 'arc_pistol',
        name: 'Arc pistol',
        kind: 'weapon',
        slot: 'mainHand',
        slots: 1,
        weapon: { damage: '1d6+1', skill: 'marksmanship' },
        modifiers: [],
      },
      {
        id: 'combat_blade',
        name: 'Combat blade',
        kind: 'weapon',
        slot: 'offHand',
        slots: 1,
        weapon: { damage: '1d6', skill: 'melee' },
        modifiers: [],
      },
      {
        id: 'padded_coat',
        name: 'Padded coat',
        kind: 'armour',
        slot: 'body',
        slots: 1,
        armour: { defence: 1, damageReduction: 1 },
        modifiers: [{ skill: 'stealth', bonus: -1 }],
      },
      {
        id: 'tonic_vial',
        name: 'Tonic vial',
        kind: 'consumable',
        slots: 1,
        consumable: { effects: [{ modifyHealth: 10 }] },
        modifiers: [],
      },
      key('ledger_of_vantholt', 'The ledger of Vantholt'),
      key('broker_chit', "Broker's chit"),
      key('krass_lien', "Krass's lien"),
      key('water_sample', 'Sump water sample'),
    ]);
  });

  it('has Tamsin Rook as its one companion, away at first', () => {
    const companions = carriedStory().companions;
    expect(companions.map(({ id }) => id)).toEqual(['tamsin_rook']);
    expect(companions[0]).toMatchObject({
      name: 'Tamsin Rook',
      attributes: { might: 4, agility: 5, endurance: 5, intellect: 4, insight: 6, presence: 4 },
      behaviour: 'support',
      startingLoyalty: 0,
      startsInParty: false,
      gear: [{ item: 'tonic_vial', quantity: 1 }],
    });
    expect(companions[0]?.skills).toEqual({ medicine: 3, survival: 2 });
    expect(companions[0]?.values).toHaveLength(2);
  });

  // The enemies as one readable line each: a story edit shows here as a changed line to look over.
  it('lists the six enemies in order, plain fighters all', () => {
    expect(carriedStory().enemies.map(enemyLine)).toMatchSnapshot();
  });
});

const sceneIds: Record<number, string[]> = {
  1: [
    'ch1_start', 'ch1_ledger', 'ch1_ledger_lore', 'ch1_captain_hall', 'ch1_captain_questions', 'ch1_q_skerrow',
    'ch1_q_auditor', 'ch1_q_krass', 'ch1_refuse_warning', 'ch1_refuse_confirm', 'ch1_accept', 'ch1_thane_first',
    'ch1_thane_flatter', 'ch1_thane_bribe', 'ch1_thane_stonewall', 'ch1_thane_public', 'ch1_leave_ship',
    'ch1_anchorage', 'ch1_orsa', 'ch1_orsa_haggle', 'ch1_orsa_pay', 'ch1_orsa_threaten', 'ch1_tamsin_intro',
    'ch1_tamsin_story', 'ch1_tamsin_lie', 'ch1_gossip', 'ch1_gossip_clerk', 'ch1_gossip_bondsman', 'ch1_gossip_dough',
    'ch1_supplies', 'ch1_dock_branch', 'ch1_clean_departure', 'ch1_shakedown', 'ch1_robbed', 'ch1_departure',
    'ch1_wages', 'ch1_navigator', 'ch1_launch_branch', 'ch1_launch_uneasy', 'ch1_launch', 'ending_clean_hands',
  ],
  2: [
    'ch2_start', 'ch2_ship', 'ch2_day_branch', 'ch2_thane', 'ch2_thane_honest', 'ch2_thane_trim', 'ch2_thane_refuse',
    'ch2_strike', 'ch2_strike_listen', 'ch2_strike_pay', 'ch2_strike_promise', 'ch2_strike_break', 'ch2_strike_fight',
    'ch2_strike_lose', 'ch2_cargo', 'ch2_cargo_fix', 'ch2_cargo_treat', 'ch2_cargo_jettison', 'ch2_quiet_hour',
    'ch2_quiet_foundry', 'ch2_quiet_reassure', 'ch2_night_walk', 'ch2_night_stowaway', 'ch2_night_wren',
    'ch2_navigator', 'ch2_navigator_ask', 'ch2_navigator_price', 'ch2_krass_arrives', 'ch2_krass_hail',
    'ch2_krass_parley', 'ch2_krass_sell', 'ch2_krass_leverage', 'ch2_krass_refuse', 'ch2_boarders', 'ch2_boarded',
    'ch2_arrival',
  ],
  3: [
    'ch3_start', 'ch3_dock', 'ch3_steward', 'ch3_steward_press', 'ch3_hub', 'ch3_governor', 'ch3_governor_demand',
    'ch3_governor_plead', 'ch3_governor_water', 'ch3_governor_lies', 'ch3_governor_confession', 'ch3_governor_lien',
    'ch3_governor_want', 'ch3_study', 'ch3_study_safe', 'ch3_study_pocket', 'ch3_study_ask', 'ch3_foundry',
    'ch3_foundry_workers', 'ch3_foundry_sick', 'ch3_foundry_corwin', 'ch3_foundry_corwin_tamsin', 'ch3_sump_way',
    'ch3_sump_guard', 'ch3_sump_climb', 'ch3_sump_branch', 'ch3_sump_fight', 'ch3_sump', 'ch3_sump_poison',
    'ch3_sump_fix', 'ch3_sump_sample', 'ch3_sump_brother', 'ch3_sump_treat', 'ch3_truth', 'ch3_truth_tell',
    'ch3_truth_hide', 'ch3_truth_leverage', 'ch3_collect', 'ch3_foreclose', 'ch3_foreclose_do', 'ch3_riot',
    'ch3_restructure', 'ch3_restructure_check', 'ch3_falsify', 'ch3_falsify_check', 'ch3_burn', 'ch3_burn_do',
    'ch3_burn_riot', 'ch3_agents_branch', 'ch3_agents_warn', 'ch3_agents_parley', 'ch3_agents_fight',
    'ch3_agents_lose', 'ch3_closing',
  ],
  4: [
    'ch4_start', 'ch4_eve', 'ch4_tamsin', 'ch4_tamsin_truth', 'ch4_tamsin_stay', 'ch4_tamsin_leave', 'ch4_crew',
    'ch4_crew_pay', 'ch4_crew_speech', 'ch4_captain', 'ch4_captain_truth', 'ch4_captain_silence', 'ch4_books',
    'ch4_books_lore', 'ch4_books_hide', 'ch4_hall', 'ch4_hall_branch', 'ch4_hall_fight', 'ch4_hall_lose',
    'ch4_krass_move', 'ch4_dividend', 'ch4_audit_branch', 'ch4_audit_foreclose', 'ch4_audit_confess',
    'ch4_audit_forged', 'ch4_forgery_check', 'ch4_forgery_caught', 'ch4_audit_restructure', 'ch4_audit_doubts',
    'ch4_audit_doubts_check', 'ch4_burnt', 'ch4_burnt_branch', 'ch4_mutiny', 'ending_honest_ledger',
    'ending_fair_price', 'ending_burnt_book', 'ending_struck_from_the_roll', 'ending_last_dividend',
  ],
};

const chapterOf = (story: Story, number: number) => {
  const chapter = story.chapters.find((candidate) => candidate.number === number);
  if (chapter === undefined) throw new Error(`the story has no chapter ${number}`);
  return chapter;
};

describe('its chapters', () => {
  it.each([
    [1, 'chapter_one', 'The Writ', 20, { scene: 18, check: 7, combat: 1, event: 12, branch: 2, ending: 1 }],
    [2, 'chapter_two', 'The Long Reach', 30, { scene: 12, check: 9, combat: 2, event: 12, branch: 1, ending: 0 }],
    [3, 'chapter_three', 'Skerrow Station', 40, { scene: 24, check: 13, combat: 4, event: 11, branch: 2, ending: 0 }],
    [4, 'chapter_four', 'The Reckoning', 50, { scene: 9, check: 8, combat: 1, event: 10, branch: 5, ending: 5 }],
  ])('chapter %i is %s, "%s", awarding %i, with its kinds of scene', (number, id, title, xpAward, kinds) => {
    const chapter = chapterOf(carriedStory(), number);
    expect({ id: chapter.id, title: chapter.title, xpAward: chapter.xpAward }).toEqual({ id, title, xpAward });
    expect(chapter.summary?.split('\n')).toHaveLength(1);
    const counts = Object.fromEntries(
      Object.keys(kinds).map((type) => [type, chapter.scenes.filter((scene) => scene.type === type).length]),
    );
    expect(counts).toEqual(kinds);
  });

  it.each([1, 2, 3, 4])('chapter %i holds its scenes in order', (number) => {
    expect(chapterOf(carriedStory(), number).scenes.map(({ id }) => id)).toEqual(sceneIds[number]);
  });

  it('gives each of its 169 scenes its own id', () => {
    const ids = allScenes(carriedStory()).map(({ scene }) => scene.id);
    expect(ids).toHaveLength(169);
    expect(ids.filter((id, index) => ids.indexOf(id) !== index)).toEqual([]);
  });
});

describe('its checks', () => {
  it.each([
    ['ch1_ledger_lore', 1, 'lore', 16, [], 'ch1_captain_hall', 'ch1_captain_hall'],
    ['ch1_thane_flatter', 1, 'persuasion', 14, ['critSuccess', 'critFailure'], 'ch1_leave_ship', 'ch1_leave_ship'],
    ['ch1_thane_bribe', 1, 'deception', 17, ['critSuccess'], 'ch1_leave_ship', 'ch1_leave_ship'],
    ['ch1_thane_stonewall', 1, 'intimidation', 14, [], 'ch1_leave_ship', 'ch1_leave_ship'],
    ['ch1_orsa_haggle', 1, 'persuasion', 14, ['critSuccess'], 'ch1_anchorage', 'ch1_anchorage'],
    ['ch1_orsa_threaten', 1, 'intimidation', 14, [], 'ch1_anchorage', 'ch1_anchorage'],
    ['ch1_tamsin_lie', 1, 'deception', 14, [], 'ch1_anchorage', 'ch1_anchorage'],
    ['ch2_thane_trim', 2, 'deception', 17, [], 'ch2_day_branch', 'ch2_day_branch'],
    ['ch2_strike_promise', 2, 'persuasion', 14, ['critSuccess'], 'ch2_day_branch', 'ch2_strike_fight'],
    ['ch2_strike_break', 2, 'intimidation', 14, [], 'ch2_day_branch', 'ch2_strike_fight'],
    ['ch2_cargo_fix', 2, 'tinkering', 14, [], 'ch2_day_branch', 'ch2_day_branch'],
    ['ch2_cargo_treat', 2, 'medicine', 12, [], 'ch2_day_branch', 'ch2_day_branch'],
    ['ch2_quiet_reassure', 2, 'persuasion', 14, [], 'ch2_day_branch', 'ch2_day_branch'],
    ['ch2_night_stowaway', 2, 'stealth', 14, [], 'ch2_night_wren', 'ch2_day_branch'],
    ['ch2_navigator_ask', 2, 'persuasion', 15, [], 'ch2_navigator_price', 'ch2_navigator_price'],
    ['ch2_krass_parley', 2, 'persuasion', 14, [], 'ch2_arrival', 'ch2_boarders'],
    ['ch3_governor_water', 3, 'persuasion', 15, ['critSuccess'], 'ch3_governor_confession', 'ch3_governor_lies'],
    ['ch3_study_safe', 3, 'tinkering', 15, [], 'ch3_hub', 'ch3_hub'],
    ['ch3_study_pocket', 3, 'stealth', 15, [], 'ch3_hub', 'ch3_hub'],
    ['ch3_study_ask', 3, 'persuasion', 14, [], 'ch3_hub', 'ch3_hub'],
    ['ch3_foundry_sick', 3, 'medicine', 14, [], 'ch3_foundry_corwin', 'ch3_foundry_corwin'],
    ['ch3_sump_guard', 3, 'deception', 14, [], 'ch3_hub', 'ch3_hub'],
    ['ch3_sump_climb', 3, 'athletics', 14, [], 'ch3_hub', 'ch3_hub'],
    ['ch3_sump_fix', 3, 'tinkering', 14, [], 'ch3_sump_poison', 'ch3_sump_poison'],
    ['ch3_sump_treat', 3, 'medicine', 14, [], 'ch3_sump', 'ch3_sump'],
    ['ch3_truth_leverage', 3, 'intimidation', 14, [], 'ch3_hub', 'ch3_hub'],
    ['ch3_restructure_check', 3, 'persuasion', 16, ['critSuccess'], 'ch3_agents_branch', 'ch3_agents_branch'],
    ['ch3_falsify_check', 3, 'deception', 17, ['critSuccess'], 'ch3_agents_branch', 'ch3_agents_branch'],
    ['ch3_agents_parley', 3, 'deception', 15, [], 'ch3_closing', 'ch3_agents_fight'],
    ['ch4_tamsin_truth', 4, 'persuasion', 16, [], 'ch4_tamsin_stay', 'ch4_tamsin_leave'],
    ['ch4_crew_speech', 4, 'persuasion', 14, [], 'ch4_eve', 'ch4_eve'],
    ['ch4_books_lore', 4, 'lore', 14, [], 'ch4_eve', 'ch4_eve'],
    ['ch4_books_hide', 4, 'deception', 15, [], 'ch4_eve', 'ch4_eve'],
    ['ch4_dividend', 4, 'persuasion', 14, ['critSuccess'], 'ending_last_dividend', 'ch4_audit_branch'],
    ['ch4_audit_confess', 4, 'persuasion', 15, [], 'ending_honest_ledger', 'ch4_audit_foreclose'],
    ['ch4_forgery_check', 4, 'deception', 15, [], 'ending_fair_price', 'ch4_forgery_caught'],
    ['ch4_audit_doubts_check', 4, 'persuasion', 15, [], 'ending_honest_ledger', 'ch4_audit_doubts'],
  ])('%s (chapter %i) tests %s against %i', (id, chapter, skill, dc, criticals, success, failure) => {
    const story = carriedStory();
    const check = sceneOf(story, id, 'check');
    expect(findScene(story, id)?.chapter.number).toBe(chapter);
    expect({
      skill: check.skill,
      dc: check.dc,
      criticals: outcomesOf(check).flatMap(([key]) => (key.startsWith('crit') ? [key] : [])),
      success: check.success.next,
      failure: check.failure.next,
    }).toEqual({ skill, dc, criticals, success, failure });
  });

  it('lets a critical success at ch4_dividend reach the secret ending too', () => {
    expect(sceneOf(carriedStory(), 'ch4_dividend', 'check').critSuccess?.next).toBe('ending_last_dividend');
  });
});

describe('its fights', () => {
  // Each fight with its enemies, the ways it can end and where they lead, and its tactics.
  it('sets its eight fights where its chapters tell them', () => {
    const fights = allScenes(carriedStory()).flatMap(({ chapter, scene }) =>
      scene.type === 'combat' ? [[`chapter ${chapter}`, ...fightLines(scene)]] : [],
    );
    expect(fights).toMatchSnapshot();
  });
});

describe('its branches', () => {
  it.each<[string, [Requirement, string][], string]>([
    ['ch1_dock_branch', [[{ relationship: 'orsa_dunmere', atLeast: 3 }, 'ch1_clean_departure']], 'ch1_shakedown'],
    ['ch1_launch_branch', [[{ counter: 'crew_grievance', atLeast: 2 }, 'ch1_launch_uneasy']], 'ch1_launch'],
    ['ch2_day_branch', [[{ counter: 'ship_days', atLeast: 4 }, 'ch2_krass_arrives']], 'ch2_ship'],
    [
      'ch3_sump_branch',
      [
        [{ companion: 'tamsin_rook', is: 'inParty' }, 'ch3_sump'],
        [{ flag: 'wren_hidden' }, 'ch3_sump'],
      ],
      'ch3_sump_fight',
    ],
    [
      'ch3_agents_branch',
      [
        [{ flag: 'burnt_ledger' }, 'ch3_closing'],
        [{ flag: 'krass_ally' }, 'ch3_agents_warn'],
        [{ flag: 'krass_enemy' }, 'ch3_agents_fight'],
      ],
      'ch3_agents_parley',
    ],
    [
      'ch4_hall_branch',
      [
        [{ flag: 'burnt_ledger' }, 'ch4_burnt'],
        [{ all: [{ flag: 'krass_enemy' }, { not: { flag: 'hall_fight_done' } }] }, 'ch4_hall_fight'],
      ],
      'ch4_krass_move',
    ],
    [
      'ch4_audit_branch',
      [
        [{ flag: 'foreclosed' }, 'ch4_audit_foreclose'],
        [{ flag: 'books_forged' }, 'ch4_audit_forged'],
      ],
      'ch4_audit_restructure',
    ],
    [
      'ch4_audit_forged',
      [
        [{ flag: 'forgery_flawed' }, 'ch4_forgery_caught'],
        [{ flag: 'thane_bribed' }, 'ending_fair_price'],
      ],
      'ch4_forgery_check',
    ],
    ['ch4_audit_restructure', [[{ counter: 'audit_doubt', atLeast: 5 }, 'ch4_audit_doubts']], 'ending_honest_ledger'],
    ['ch4_burnt_branch', [[{ reputation: 'house_vantholt', atLeast: 0 }, 'ending_burnt_book']], 'ch4_mutiny'],
  ])('%s routes by its tests in order', (id, routes, otherwise) => {
    const branch = sceneOf(carriedStory(), id, 'branch');
    expect({
      routes: branch.routes.map(({ when, next }) => [phrase(when), next]),
      otherwise: branch.otherwise,
    }).toEqual({ routes: routes.map(([when, next]) => [phrase(when), next]), otherwise });
  });
});

describe('its endings', () => {
  it.each([
    ['ending_clean_hands', 'clean_hands', 'neutral', false, 'Clean Hands'],
    ['ending_honest_ledger', 'honest_ledger', 'good', false, 'The Honest Ledger'],
    ['ending_fair_price', 'fair_price', 'bittersweet', false, 'A Fair Price'],
    ['ending_burnt_book', 'burnt_book', 'bittersweet', false, 'The Burnt Book'],
    ['ending_struck_from_the_roll', 'struck_from_the_roll', 'bad', false, 'Struck from the Roll'],
    ['ending_last_dividend', 'last_dividend', 'good', true, 'The Last Dividend'],
  ])('%s records %s', (id, endingId, kind, secret, title) => {
    const ending = sceneOf(carriedStory(), id, 'ending');
    expect({ endingId: ending.endingId, kind: ending.kind, secret: ending.secret, title: ending.title }).toEqual({
      endingId,
      kind,
      secret,
      title,
    });
    expect(ending.epilogue).toBeDefined();
    expect(ending.onEnter).toEqual([]);
  });

  it('shows the way to the secret ending locked until every proof is in hand', () => {
    const [secretWay] = choicesOf(carriedStory(), 'ch4_krass_move');
    const proof: Requirement = {
      all: [
        { item: 'krass_lien' },
        { flag: 'krass_paid_passage' },
        { any: [{ flag: 'saw_krass_debt' }, { flag: 'saw_second_discrepancy' }] },
        { reputation: 'exchequer', atLeast: 1 },
        { relationship: 'auditor_thane', atLeast: 3 },
      ],
    };
    expect(secretWay?.requires && phrase(secretWay.requires)).toBe(phrase(proof));
    expect(secretWay?.lockedText).toBeDefined();
    expect(secretWay?.hideWhenLocked).toBe(false);
  });
});

const flags = [
  'bonds_voided', 'books_done', 'books_forged', 'bought_supplies', 'broke_strike', 'burnt_ledger', 'captain_confessed',
  'captain_done', 'captain_silent', 'cargo_done', 'cargo_lost', 'cargo_saved', 'confess_tried', 'corwin_helped',
  'corwin_saved', 'crew_done', 'foreclosed', 'forgery_flawed', 'gossip_heard', 'got_lien', 'governor_confessed',
  'governor_denied', 'hall_fight_done', 'heard_steward_warning', 'heard_sump_rumour', 'hid_sump',
  'knows_sump_poisoned', 'krass_alerted', 'krass_ally', 'krass_enemy', 'krass_exposed', 'krass_has_copy',
  'krass_neutral', 'krass_paid_passage', 'krass_warned_you', 'krass_wary', 'lied_to_tamsin', 'met_corwin',
  'met_governor', 'met_orsa', 'met_tamsin', 'navigator_done', 'navigator_paid', 'navigator_promised',
  'navigator_warned', 'plea_tried', 'promised_fair', 'promised_nothing', 'promised_spare', 'promised_wages',
  'quiet_done', 'reserve_spent', 'rested', 'rested_eve', 'rested_here', 'restructured', 'restructured_poorly',
  'saved_brae', 'saw_corwin', 'saw_foundry', 'saw_krass_debt', 'saw_poison_victims', 'saw_second_discrepancy',
  'saw_sump', 'sold_secret', 'stowaway_lost', 'strike_done', 'study_failed', 'study_noticed', 'sump_access',
  'sump_decided', 'sump_fix_known', 'tamsin_done', 'tamsin_leaves', 'tamsin_stays', 'tamsin_turned_away',
  'thane_assurance', 'thane_bribe_refused', 'thane_bribed', 'thane_caught_trim', 'thane_done', 'thane_flattered',
  'thane_public', 'thane_saw_everything', 'thane_stonewalled', 'thane_trimmed', 'told_colony', 'told_crew_truth',
  'told_tamsin_truth', 'tried_fix', 'used_leverage', 'wages_paid', 'wren_hidden', 'wren_reported',
];

describe('the state it keeps', () => {
  it('uses each effect as often as the story needs it', () => {
    const used = placedEffects(carriedStory()).map(({ value }) => effectKeyOf(value));
    const counts = Object.fromEntries(storyEffectKeys.map((key) => [key, used.filter((each) => each === key).length]));
    expect(counts).toEqual({
      ...Object.fromEntries(storyEffectKeys.map((key) => [key, 0])),
      setFlag: 197,
      addJournal: 98,
      addCounter: 64,
      adjustRelationship: 43,
      addReputation: 34,
      adjustLoyalty: 20,
      modifyHealth: 9,
      giveItem: 8,
      modifyFocus: 7,
      recruit: 4,
      removeItem: 3,
      dismiss: 1,
    });
  });

  it('asks only the listed kinds of question', () => {
    const forms = placedRequirements(carriedStory()).map(({ value }) => formOf(value) ?? 'unknown');
    expect(unique(forms)).toEqual(
      sorted(['flag', 'not', 'all', 'any', 'skill', 'relationship', 'reputation', 'counter', 'companion', 'item']),
    );
  });

  it('sets exactly its 94 flags', () => {
    expect(flags).toHaveLength(94);
    expect(unique(effectsNamed(carriedStory(), 'setFlag').map(({ value }) => value))).toEqual(sorted(flags));
  });

  it('tests only flags it sets', () => {
    const unknown = placedRequirements(carriedStory()).flatMap(({ scene, value }) =>
      'flag' in value && !flags.includes(value.flag) ? [`${scene}: ${value.flag}`] : [],
    );
    expect(unknown).toEqual([]);
  });

  it('keeps three counters, each changed where it belongs', () => {
    const changes = effectsNamed(carriedStory(), 'addCounter');
    const chaptersChanging = (name: string) =>
      [...new Set(changes.filter(({ value }) => value.name === name).map(({ chapter }) => chapter))].sort();
    const amountsOf = (name: string) =>
      changes.filter(({ value }) => value.name === name).map(({ value }) => value.amount);
    expect(unique(changes.map(({ value }) => value.name))).toEqual(['audit_doubt', 'crew_grievance', 'ship_days']);
    expect(chaptersChanging('audit_doubt')).toEqual([1, 2, 3, 4]);
    expect(chaptersChanging('crew_grievance')).toEqual([1, 2]);
    expect(chaptersChanging('ship_days')).toEqual([2]);
    expect(amountsOf('audit_doubt').some((amount) => amount > 0)).toBe(true);
    expect(amountsOf('audit_doubt').some((amount) => amount < 0)).toBe(true);
    expect(amountsOf('ship_days').filter((amount) => amount !== 1 && amount !== 2)).toEqual([]);
  });

  it('tests its counters only where the voyage and the hearing turn', () => {
    const tests = placedRequirements(carriedStory()).flatMap(({ chapter, scene, place, value }) => {
      if (!('counter' in value)) return [];
      return [`${phrase(value)} at ${place.startsWith('choice') ? `a chapter ${chapter} choice` : scene}`];
    });
    expect(sorted(tests)).toEqual([
      'counter audit_doubt >= 1 at a chapter 1 choice',
      'counter audit_doubt >= 5 at ch4_audit_restructure',
      'counter crew_grievance >= 2 at ch1_launch_branch',
      'counter ship_days >= 4 at ch2_day_branch',
    ]);
  });

  const reputations = (story: Story) =>
    effectsNamed(story, 'addReputation').map(({ value }) => [value.faction, value.amount] as const);
  const relationships = (story: Story) =>
    effectsNamed(story, 'adjustRelationship').map(({ value }) => [value.npc, value.amount] as const);
  const loyalties = (story: Story) =>
    effectsNamed(story, 'adjustLoyalty').map(({ value }) => [value.companion, value.amount] as const);
  const idsOf = (records: readonly { id: string }[]) => records.map(({ id }) => id);

  it.each([
    ['reputation', -10, 10, reputations, (story: Story) => idsOf(story.factions)],
    ['relationship', -5, 5, relationships, (story: Story) => idsOf(story.npcs)],
    ['loyalty', -10, 8, loyalties, (story: Story) => idsOf(story.companions)],
  ])('changes %s with everyone, from %i to %i at a time', (_standing, least, most, changes, ids) => {
    const story = carriedStory();
    const changed = changes(story);
    expect(unique(changed.map(([id]) => id))).toEqual(sorted(ids(story)));
    expect(changed.filter(([, amount]) => amount < least || amount > most)).toEqual([]);
  });

  it('names only its own items, factions, people and companion', () => {
    const story = carriedStory();
    const asked = placedRequirements(story).map(({ value }) => value);
    const named = {
      items: [
        ...effectsNamed(story, 'giveItem').map(({ value }) => value.item),
        ...effectsNamed(story, 'removeItem').map(({ value }) => value.item),
        ...asked.flatMap((value) => ('item' in value ? [value.item] : [])),
      ],
      factions: [
        ...effectsNamed(story, 'addReputation').map(({ value }) => value.faction),
        ...asked.flatMap((value) => ('reputation' in value ? [value.reputation] : [])),
      ],
      npcs: [
        ...effectsNamed(story, 'adjustRelationship').map(({ value }) => value.npc),
        ...asked.flatMap((value) => ('relationship' in value ? [value.relationship] : [])),
      ],
      companions: [
        ...effectsNamed(story, 'adjustLoyalty').map(({ value }) => value.companion),
        ...effectsNamed(story, 'recruit').map(({ value }) => value),
        ...effectsNamed(story, 'dismiss').map(({ value }) => value),
        ...asked.flatMap((value) => ('companion' in value ? [value.companion] : [])),
      ],
    };
    const known = (records: readonly { id: string }[]) => new Set(records.map(({ id }) => id));
    const unknown = (ids: string[], records: readonly { id: string }[]) =>
      unique(ids.filter((id) => !known(records).has(id)));
    expect({
      items: unknown(named.items, story.items),
      factions: unknown(named.factions, story.factions),
      npcs: unknown(named.npcs, story.npcs),
      companions: unknown(named.companions, story.companions),
    }).toEqual({ items: [], factions: [], npcs: [], companions: [] });
  });
});

describe('its companion', () => {
  it('recruits Tamsin through three choices of ch1_tamsin_story and the success of ch1_tamsin_lie', () => {
    const recruits = effectsNamed(carriedStory(), 'recruit');
    expect(recruits.map(({ scene, place, value }) => ({ scene, place, value }))).toEqual([
      { scene: 'ch1_tamsin_story', place: expect.stringMatching(/^choice \d+$/), value: 'tamsin_rook' },
      { scene: 'ch1_tamsin_story', place: expect.stringMatching(/^choice \d+$/), value: 'tamsin_rook' },
      { scene: 'ch1_tamsin_story', place: expect.stringMatching(/^choice \d+$/), value: 'tamsin_rook' },
      { scene: 'ch1_tamsin_lie', place: 'success', value: 'tamsin_rook' },
    ]);
    expect(new Set(recruits.map(({ place }) => place)).size).toBe(4);
  });

  it('lets Tamsin go only at ch4_tamsin_leave', () => {
    expect(effectsNamed(carriedStory(), 'dismiss').map(({ scene, value }) => ({ scene, value }))).toEqual([
      { scene: 'ch4_tamsin_leave', value: 'tamsin_rook' },
    ]);
  });

  it('asks for Tamsin in several choices and one branch, and for her loyalty once in chapter 4', () => {
    const asked = placedRequirements(carriedStory()).flatMap(({ chapter, scene, place, value }) =>
      'companion' in value ? [{ chapter, scene, place, test: phrase(value) }] : [],
    );
    const inParty = asked.filter(({ test }) => test === 'companion tamsin_rook is inParty');
    expect(inParty.filter(({ place }) => place.startsWith('choice')).length).toBeGreaterThanOrEqual(2);
    expect(inParty.filter(({ place }) => place.startsWith('route')).map(({ scene }) => scene)).toEqual([
      'ch3_sump_branch',
    ]);
    const loyalty = asked.filter(({ test }) => test.includes('loyalty'));
    expect(loyalty.map(({ chapter, place, test }) => [chapter, place.split(' ')[0], test])).toEqual([
      [4, 'choice', 'companion tamsin_rook loyalty >= 4'],
    ]);
  });
});

describe('its items, health and focus', () => {
  it('gives every item where the story finds it', () => {
    const grants = effectsNamed(carriedStory(), 'giveItem').map(({ scene, place, value }) => ({
      scene,
      place,
      item: value.item,
      quantity: value.quantity ?? 1,
    }));
    const anywhere = expect.any(String);
    const expected = [
      { scene: 'ch1_accept', place: anywhere, item: 'ledger_of_vantholt', quantity: 1 },
      { scene: 'ch1_orsa_haggle', place: 'critSuccess', item: 'broker_chit', quantity: 1 },
      { scene: 'ch1_supplies', place: 'choice 1', item: 'tonic_vial', quantity: 2 },
      { scene: 'ch1_supplies', place: 'choice 2', item: 'combat_blade', quantity: 1 },
      { scene: 'ch3_study_safe', place: 'success', item: 'krass_lien', quantity: 1 },
      { scene: 'ch3_study_pocket', place: 'success', item: 'krass_lien', quantity: 1 },
      { scene: 'ch3_study_ask', place: 'success', item: 'krass_lien', quantity: 1 },
      { scene: 'ch3_sump_sample', place: anywhere, item: 'water_sample', quantity: 1 },
    ];
    expect(grants).toHaveLength(expected.length);
    expect(grants).toEqual(expect.arrayContaining(expected));
  });

  it('takes the ledger when it burns and the chit when it is spent', () => {
    const taken = effectsNamed(carriedStory(), 'removeItem').map(({ scene, value }) => ({ scene, item: value.item }));
    expect(taken).toEqual(
      expect.arrayContaining([
        { scene: 'ch3_burn_do', item: 'ledger_of_vantholt' },
        { scene: 'ch2_navigator_price', item: 'broker_chit' },
      ]),
    );
  });

  it('restores health and focus only where the story rests', () => {
    const story = carriedStory();
    const changes = (key: 'modifyHealth' | 'modifyFocus') =>
      sorted(effectsNamed(story, key).map(({ scene, value }) => `${scene} ${value}`));
    expect(changes('modifyHealth')).toEqual(
      sorted([
        'ch1_launch 6',
        'ch1_launch_uneasy 6',
        'ch2_arrival 8',
        'ch3_start 10',
        'ch4_start 10',
        'ch2_ship 15',
        'ch3_hub 15',
        'ch4_eve 15',
        'tonic_vial 10',
      ]),
    );
    expect(changes('modifyFocus')).toEqual(
      sorted([
        'ch3_start 3',
        'ch4_start 3',
        'ch2_ship 3',
        'ch3_hub 3',
        'ch4_eve 3',
        'ch3_sump_climb -1',
        'ch3_sump_climb -1',
      ]),
    );
    expect(['ch3_start', 'ch4_start'].map((id) => findScene(story, id)?.scene.type)).toEqual(['event', 'event']);
  });

  it('costs one focus at ch3_sump_climb whatever the result', () => {
    const climb = sceneOf(carriedStory(), 'ch3_sump_climb', 'check');
    const focusIn = (effects: readonly StoryEffect[]) =>
      effects.reduce((total, effect) => total + ('modifyFocus' in effect ? effect.modifyFocus : 0), 0);
    const onEntry = focusIn(climb.onEnter);
    expect([onEntry + focusIn(climb.success.effects), onEntry + focusIn(climb.failure.effects)]).toEqual([-1, -1]);
  });
});

/** The flags whose presence makes the requirement fail outright. */
const hidingFlags = (requirement: Requirement): string[] => {
  if ('all' in requirement) return requirement.all.flatMap(hidingFlags);
  if (!('not' in requirement)) return [];
  const denied = requirement.not;
  if ('flag' in denied) return [denied.flag];
  return 'any' in denied ? denied.any.flatMap((member) => ('flag' in member ? [member.flag] : [])) : [];
};

/** The flags a visit from the hub sets before it comes back to the hub, without leaving the hub's chapter. */
const flagsOfVisit = (story: Story, hub: string, next: string): string[] => {
  if (next === hub) return [];
  const chapter = findScene(story, hub)?.chapter.number;
  const visited = reachableFrom(
    story,
    next,
    (_from, link) => link.next !== hub && findScene(story, link.next)?.chapter.number === chapter,
  );
  return [...visited].flatMap((id) => {
    const scene = findScene(story, id)?.scene;
    return scene === undefined ? [] : effectListsOf(scene).flatMap(([, effects]) => setFlagsOf(effects));
  });
};

describe('its hubs', () => {
  it.each([
    ['ch1_anchorage', 'met_orsa'],
    ['ch2_ship', 'thane_done'],
    ['ch3_hub', 'saw_foundry'],
    ['ch4_eve', 'crew_done'],
  ])('%s hides each activity once visited, %s among them, and ends with a way on', (hub, namedFlag) => {
    const story = carriedStory();
    const choices = choicesOf(story, hub);
    const activities = choices.slice(0, -1);
    const last = choices.at(-1);
    expect(last?.requires).toBeUndefined();
    expect(last?.next).not.toBe(hub);
    const unhidden = activities.flatMap((choice, index) => {
      const visitFlags = [...setFlagsOf(choice.effects), ...flagsOfVisit(story, hub, choice.next)];
      const hiding = choice.requires === undefined ? [] : hidingFlags(choice.requires);
      return choice.hideWhenLocked && hiding.some((flag) => visitFlags.includes(flag)) ? [] : [`choice ${index + 1}`];
    });
    expect(unhidden).toEqual([]);
    expect(activities.flatMap(({ requires }) => (requires === undefined ? [] : hidingFlags(requires)))).toContain(
      namedFlag,
    );
  });

  it('counts a day when the voyage moves on from ch2_ship', () => {
    expect(choicesOf(carriedStory(), 'ch2_ship').at(-1)?.effects).toContainEqual({
      addCounter: { amount: 1, name: 'ship_days' },
    });
  });

  it.each(['ch2_ship', 'ch3_hub', 'ch4_eve'])('%s offers one rest, hidden once taken', (hub) => {
    const restores = (effect: StoryEffect) => 'modifyHealth' in effect || 'modifyFocus' in effect;
    const rests = choicesOf(carriedStory(), hub).filter(({ effects }) => effects.some(restores));
    expect(rests.map(({ effects }) => effects.filter(restores))).toEqual([[{ modifyHealth: 15 }, { modifyFocus: 3 }]]);
    const [rest] = rests;
    expect(rest?.hideWhenLocked).toBe(true);
    expect(rest?.requires && hidingFlags(rest.requires).some((flag) => setFlagsOf(rest.effects).includes(flag))).toBe(
      true,
    );
  });
});

/** Every text shown through the templating, named by where it stands. */
const placedTexts = (story: Story): Placed<string>[] => [
  ...allScenes(story).flatMap(({ chapter, scene }) =>
    textsOf(scene).map(([place, value]) => ({ chapter, scene: scene.id, place, value })),
  ),
  ...effectsNamed(story, 'addJournal').map((journal) => ({ ...journal, place: `${journal.place} journal` })),
];

const blocksClose = (text: string) =>
  parseFlagBlocks(text).strayClosers === 0 && flagBlocksIn(text).every(({ closed }) => closed);

const blockFlags = (text: string) => flagBlocksIn(text).map(({ flag }) => flag);

/** A player of the story with every flag set, so that every flag block shows. */
const stateWithEveryFlag = (story: Story): GameState => {
  const envoy = recommendedCharacter(story, {
    backgroundId: 'envoy',
    gender: 'female',
    name: 'Ada Quell',
    originId: 'ship_born',
  });
  const everyFlag = Object.fromEntries(flags.map((flag) => [flag, true] as const));
  return { ...createGameState(story, envoy, 1), flags: everyFlag };
};

describe('its texts', () => {
  it('greets the player by name and title in chapter 1', () => {
    const chapterOne = placedTexts(carriedStory())
      .filter(({ chapter }) => chapter === 1)
      .map(({ value }) => value)
      .join('\n');
    expect(chapterOne).toMatch(/\{[Nn]ame\}/);
    expect(chapterOne).toMatch(/\{[Ss]ir_madam\}/);
  });

  it.each([1, 2, 3, 4])('shows earlier choices through flag blocks in chapter %i', (number) => {
    const texts = placedTexts(carriedStory()).filter(({ chapter }) => chapter === number);
    expect(texts.filter(({ value }) => blockFlags(value).length > 0).length).toBeGreaterThan(0);
  });

  it('closes every flag block it opens and opens blocks only on its own flags', () => {
    const texts = placedTexts(carriedStory());
    const where = ({ scene, place }: Placed<string>) => `${scene} ${place}`;
    expect(texts.filter(({ value }) => !blocksClose(value)).map(where)).toEqual([]);
    const strangers = texts.flatMap((text) =>
      blockFlags(text.value).flatMap((flag) => (flags.includes(flag) ? [] : [`${where(text)}: ${flag}`])),
    );
    expect(strangers).toEqual([]);
  });

  it('leaves no markup behind once rendered', () => {
    const story = carriedStory();
    const state = stateWithEveryFlag(story);
    const leftOver = placedTexts(story).flatMap(({ scene, place, value }) => {
      const shown = renderText(story, state, value);
      return /\{\{|\}\}|\{[A-Za-z]\w*\}/.test(shown) ? [`${scene} ${place}: ${shown}`] : [];
    });
    expect(leftOver).toEqual([]);
  });
});

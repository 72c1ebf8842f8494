import { describe, expect, it } from 'vitest';
import type { Chapter, Outcome, Scene } from './chapter';
import {
  branchTable,
  carriedStoryId,
  chapterLinks,
  chapterTable,
  checkTable,
  effectBudget,
  effectTotals,
  endingTable,
  fightTable,
  requirementFormsUsed,
  sceneIdsByChapter,
  secretChoiceRequirement,
  standingRanges,
  storyCounters,
  storyFlags,
} from './carriedStoryTables';
import type { StoryEffect, StoryEffectArguments, StoryEffectKey } from './effects';
import { loadStories } from './loader';
import { requirementKeys, type Requirement } from './requirements';
import { findScene, type Story } from './story';

/** The chapters written so far; the remaining ones are written in parallel and join this list as they land. */
const landedChapters = [1, 2];
const allLanded = landedChapters.length === chapterTable.length;

const stories = loadStories();
const story = stories.find((candidate) => candidate.id === carriedStoryId) as Story;
/** The values of the named fields, in the order named, for comparing records against a table row. */
const pick = <Row extends object>(row: Row, ...keys: (keyof Row)[]) => keys.map((key) => row[key]);
const landed = <Row extends { chapter: number }>(rows: readonly Row[]) =>
  rows.filter((row) => landedChapters.includes(row.chapter));
const chapterOfScene = (sceneId: string) =>
  Number(Object.keys(sceneIdsByChapter).find((number) => sceneIdsByChapter[Number(number)]?.includes(sceneId)));
/** Table rows whose first cell names a scene of a chapter already written. */
const onLandedScenes = <Row extends readonly unknown[]>(rows: Row[]) =>
  rows.filter((row) => landedChapters.includes(chapterOfScene(String(row[0]))));
const sceneOf = (sceneId: string) => findScene(story, sceneId)?.scene;
const sceneOfType = <Type extends Scene['type']>(sceneId: string, type: Type) => {
  const scene = sceneOf(sceneId);
  expect(scene?.type).toBe(type);
  return scene as Extract<Scene, { type: Type }>;
};

/** Every place a scene can lead on from, with where it leads and the effects on the way. */
interface Exit {
  from: string;
  where: string;
  next: string;
  effects: StoryEffect[];
  text?: string;
}

const outcomesOf = (scene: Scene): [string, Outcome | undefined][] => {
  switch (scene.type) {
    case 'check':
      return [
        ['critSuccess', scene.critSuccess],
        ['success', scene.success],
        ['failure', scene.failure],
        ['critFailure', scene.critFailure],
      ];
    case 'combat':
      return [
        ['win', scene.win],
        ['lose', scene.lose],
        ['flee', scene.flee],
        ['surrender', scene.surrender],
      ];
    default:
      return [];
  }
};

const exitsOf = (scene: Scene): Exit[] => {
  const exits: Exit[] = outcomesOf(scene).flatMap(([where, outcome]) =>
    outcome === undefined ? [] : [{ from: scene.id, where, ...outcome }],
  );
  if (scene.type === 'scene') {
    scene.choices.forEach((choice, index) =>
      exits.push({ from: scene.id, where: `choice ${index + 1}`, next: choice.next, effects: choice.effects }),
    );
  }
  if (scene.type === 'event') exits.push({ from: scene.id, where: 'event', next: scene.next, effects: scene.effects });
  if (scene.type === 'branch') {
    for (const route of scene.routes) exits.push({ from: scene.id, where: 'route', next: route.next, effects: [] });
    exits.push({ from: scene.id, where: 'otherwise', next: scene.otherwise, effects: [] });
  }
  return exits;
};

interface PlacedEffect {
  chapter: number;
  scene: string;
  where: string;
  effect: StoryEffect;
}

const placedEffects = (chapter: Chapter): PlacedEffect[] =>
  chapter.scenes.flatMap((scene) => [
    ...scene.onEnter.map((effect) => ({ chapter: chapter.number, scene: scene.id, where: 'onEnter', effect })),
    ...exitsOf(scene).flatMap((exit) =>
      exit.effects.map((effect) => ({ chapter: chapter.number, scene: scene.id, where: exit.where, effect })),
    ),
  ]);

const effectKey = (effect: StoryEffect) => Object.keys(effect)[0] as StoryEffectKey;
const argumentOf = <Key extends StoryEffectKey>(effect: StoryEffect, key: Key) =>
  (effect as unknown as Pick<StoryEffectArguments, Key>)[key];
const allEffects = story.chapters.flatMap(placedEffects);
const effectsOfKey = <Key extends StoryEffectKey>(key: Key) =>
  allEffects
    .filter((placed) => effectKey(placed.effect) === key)
    .map((placed) => ({ ...placed, argument: argumentOf(placed.effect, key) }));

const requirementsOf = (scene: Scene): Requirement[] => {
  if (scene.type === 'scene') return scene.choices.flatMap((choice) => (choice.requires ? [choice.requires] : []));
  if (scene.type === 'branch') return scene.routes.map((route) => route.when);
  return [];
};
const flattenRequirement = (requirement: Requirement): Requirement[] => {
  if ('all' in requirement) return [requirement, ...requirement.all.flatMap(flattenRequirement)];
  if ('any' in requirement) return [requirement, ...requirement.any.flatMap(flattenRequirement)];
  if ('not' in requirement) return [requirement, ...flattenRequirement(requirement.not)];
  return [requirement];
};
const formOf = (requirement: Requirement) => requirementKeys.find((key) => Object.hasOwn(requirement, key));
const allRequirements = story.chapters.flatMap((chapter) =>
  chapter.scenes.flatMap((scene) =>
    requirementsOf(scene).flatMap(flattenRequirement).map((requirement) => ({ chapter: chapter.number, requirement })),
  ),
);

const flagBlock = /\{\{#if flag:([a-z][\d_a-z]*)\}\}/g;

/** The texts a player reads, per chapter, each of which may carry flag blocks and placeholders. */
const textsOf = (chapter: Chapter): string[] =>
  chapter.scenes.flatMap((scene) => [
    ...('text' in scene && scene.text !== undefined ? [scene.text] : []),
    ...(scene.type === 'ending' ? [scene.title, scene.epilogue ?? ''] : []),
    ...(scene.type === 'scene'
      ? scene.choices.flatMap((choice) => [choice.text, choice.says ?? '', choice.lockedText ?? ''])
      : []),
    ...outcomesOf(scene).map(([, outcome]) => outcome?.text ?? ''),
    ...[...scene.onEnter, ...exitsOf(scene).flatMap((exit) => exit.effects)]
      .filter((effect) => effectKey(effect) === 'addJournal')
      .map((effect) => argumentOf(effect, 'addJournal')),
  ]);

describe('the carried story as loaded', () => {
  it('is the only story, with its rosters and the chapters written so far', () => {
    expect(stories.map((each) => each.id)).toEqual([carriedStoryId]);
    expect(story.chapters.map((chapter) => chapter.number)).toEqual(landedChapters);
    expect([story.items.length, story.companions.length, story.enemies.length]).toEqual([8, 1, 6]);
  });

  it('has the header, lexicon and content notes', () => {
    expect(story).toMatchObject({
      id: 'charter-in-arrears',
      version: 1,
      title: 'Z Adadiza de Vazoder',
      world: 'vael-reach',
      difficulty: 'standard',
      estimatedMinutes: 75,
      startScene: 'ch1_start',
      lexicon: {
        attributes: {},
        skills: { persuasion: { name: 'Negotiation' }, tinkering: { name: 'Tech-craft' } },
        titles: { sir_madam: { male: 'Sir', female: 'Madam', nonBinary: 'Reckoner' } },
      },
    });
    expect(story.blurb.split('\n')).toHaveLength(4);
    expect(story.tagline).not.toContain('\n');
    expect(story.era).not.toContain('\n');
    expect(story.contentNotes.map((note) => note.toLowerCase())).toEqual([
      'violence',
      'debt bondage and forced labour',
      'industrial poisoning',
      'the death of crew and civilians',
      'institutional cruelty',
    ]);
  });

  it('offers the three origins with their bonuses', () => {
    expect(story.origins.map((origin) => pick(origin, 'id', 'name', 'attributeBonus', 'skillBonus'))).toEqual([
      ['ship_born', 'Ship-born', { agility: 1 }, { piloting: 1 }],
      ['tenement_born', 'Tenement-born', { endurance: 1 }, { survival: 1 }],
      ['works_raised', 'Works-raised', { intellect: 1 }, { tinkering: 1 }],
    ]);
  });

  it.each([
    {
      id: 'deck_soldier',
      name: 'Deck-soldier',
      favoured: ['melee', 'marksmanship'],
      attributes: [6, 5, 6, 4, 4, 5],
      skills: { melee: 3, marksmanship: 3, athletics: 2, survival: 2 },
      ability: 'suppressing_fire',
      kit: ['arc_pistol', 'padded_coat'],
    },
    {
      id: 'ledger_clerk',
      name: 'Ledger-clerk',
      favoured: ['lore', 'tinkering'],
      attributes: [3, 4, 5, 7, 6, 5],
      skills: { lore: 4, tinkering: 3, medicine: 2, survival: 1 },
      ability: 'steady_count',
      kit: ['arc_pistol'],
    },
    {
      id: 'envoy',
      name: 'Envoy',
      favoured: ['persuasion', 'deception'],
      attributes: [3, 5, 5, 5, 5, 7],
      skills: { persuasion: 4, deception: 3, stealth: 2, intimidation: 1 },
      ability: 'honeyed_threat',
      kit: ['arc_pistol', 'padded_coat'],
    },
  ])('offers the $id background with a build inside the creation budget', (row) => {
    const { id, name, favoured, attributes, skills, ability, kit } = row;
    const background = story.backgrounds.find((candidate) => candidate.id === id);
    const build = background?.recommendedBuild;
    const order = ['might', 'agility', 'endurance', 'intellect', 'insight', 'presence'] as const;
    expect(background?.name).toBe(name);
    expect(background?.favouredSkills).toEqual(favoured);
    expect(order.map((attribute) => build?.attributes[attribute])).toEqual(attributes);
    expect(build?.skills).toEqual(skills);
    expect(attributes.every((value) => value >= 3 && value <= 8)).toBe(true);
    expect(attributes.reduce((sum, value) => sum + value, 0)).toBe(30);
    expect(Object.values(skills).every((value) => value >= 0 && value <= 4)).toBe(true);
    expect(Object.values(skills).reduce((sum, value) => sum + value, 0)).toBe(10);
    expect(background?.signatureAbility.id).toBe(ability);
    expect(background?.startingItems).toEqual(kit.map((item) => ({ item, quantity: 1 })));
  });

  it('gives every background its order in the list', () => {
    expect(story.backgrounds.map((background) => background.id)).toEqual(['deck_soldier', 'ledger_clerk', 'envoy']);
  });

  it('has the four abilities, the factions, the people and the shaken condition', () => {
    const abilities = [
      ...story.backgrounds.map((background) => background.signatureAbility),
      ...(story.companions[0]?.abilities ?? []),
    ];
    const fields = ['id', 'name', 'focusCost', 'damage', 'healing', 'skill', 'appliesCondition', 'target'] as const;
    expect(abilities.map((ability) => pick(ability, ...fields))).toEqual([
      ['suppressing_fire', 'Suppressing fire', 2, '1d8', undefined, 'marksmanship', undefined, 'enemy'],
      ['steady_count', 'Steady count', 1, undefined, '1d6', undefined, undefined, 'self'],
      ['honeyed_threat', 'Honeyed threat', 2, undefined, undefined, undefined, 'shaken', 'allEnemies'],
      ['field_dressing', 'Field dressing', 1, undefined, '1d4', undefined, undefined, 'ally'],
    ]);
    expect(story.factions.map((faction) => pick(faction, 'id', 'name', 'startingReputation'))).toEqual([
      ['house_vantholt', 'House Vantholt', 0],
      ['exchequer', 'The Exchequer', 0],
      ['skerrow_colonists', 'The Skerrow colonists', 0],
    ]);
    expect(story.npcs.map((npc) => pick(npc, 'id', 'name'))).toEqual([
      ['auditor_thane', 'Auditor Calloway Thane'],
      ['orsa_dunmere', 'Orsa Dunmere'],
      ['governor_harrow', 'Governor Pell Harrow'],
      ['corwin_rook', 'Corwin Rook'],
    ]);
    expect(story.statusConditions).toMatchObject([
      { id: 'shaken', name: 'Shaken', checkPenalty: 2, durationRounds: 3 },
    ]);
    expect(story.statusConditions[0]?.damagePerRound).toBeUndefined();
  });

  it('carries the eight items in order', () => {
    const fields = ['id', 'name', 'kind', 'slot', 'slots'] as const;
    expect(story.items.map((item) => pick(item, ...fields))).toEqual([
      ['arc_pistol', 'Arc pistol', 'weapon', 'mainHand', 1],
      ['combat_blade', 'Combat blade', 'weapon', 'offHand', 1],
      ['padded_coat', 'Padded coat', 'armour', 'body', 1],
      ['tonic_vial', 'Tonic vial', 'consumable', undefined, 1],
      ['ledger_of_vantholt', 'The ledger of Vantholt', 'key', undefined, 0],
      ['broker_chit', "Broker's chit", 'key', undefined, 0],
      ['krass_lien', "Krass's lien", 'key', undefined, 0],
      ['water_sample', 'Sump water sample', 'key', undefined, 0],
    ]);
    expect(story.items.map((item) => pick(item, 'weapon', 'armour', 'consumable', 'modifiers'))).toEqual([
      [{ damage: '1d6+1', skill: 'marksmanship' }, undefined, undefined, []],
      [{ damage: '1d6', skill: 'melee' }, undefined, undefined, []],
      [undefined, { defence: 1, damageReduction: 1 }, undefined, [{ skill: 'stealth', bonus: -1 }]],
      [undefined, undefined, { effects: [{ modifyHealth: 10 }] }, []],
      ...Array.from({ length: 4 }, () => [undefined, undefined, undefined, []]),
    ]);
  });

  it('has Tamsin Rook as its one companion', () => {
    expect(story.companions).toMatchObject([
      {
        id: 'tamsin_rook',
        name: 'Tamsin Rook',
        attributes: { might: 4, agility: 5, endurance: 5, intellect: 4, insight: 6, presence: 4 },
        skills: { medicine: 3, survival: 2 },
        behaviour: 'support',
        startingLoyalty: 0,
        startsInParty: false,
        gear: [{ item: 'tonic_vial', quantity: 1 }],
      },
    ]);
    expect(story.companions[0]?.values).toHaveLength(2);
    expect(story.companions[0]?.abilities.map((ability) => ability.id)).toEqual(['field_dressing']);
  });

  it('has the six enemies in order, none with abilities, armour, phases or a script', () => {
    const fields = ['id', 'name', 'health', 'defence', 'attackBonus', 'damage', 'behaviour'] as const;
    expect(story.enemies.map((enemy) => [...pick(enemy, ...fields), enemy.moraleBelowPercent])).toEqual([
      ['dock_thug', 'Dock thug', 16, 10, 3, '1d6+1', 'aggressive', 30],
      ['deck_striker', 'Striking deck hand', 12, 9, 2, '1d6', 'aggressive', 40],
      ['krass_armsman', 'Krass armsman', 18, 12, 4, '1d6+1', 'defensive', 25],
      ['sump_ganger', 'Sump-ganger', 14, 10, 3, '1d6+1', 'aggressive', 35],
      ['foundry_enforcer', 'Foundry enforcer', 18, 12, 4, '1d8', 'defensive', 30],
      ['foundry_rioter', 'Desperate worker', 12, 9, 2, '1d6', 'aggressive', 45],
    ]);
    for (const enemy of story.enemies) {
      expect([enemy.abilities, enemy.armour, enemy.phases, enemy.script]).toEqual([[], 0, [], undefined]);
    }
  });
});

describe('the carried story chapter by chapter', () => {
  const sceneKinds = ['scene', 'check', 'combat', 'event', 'branch', 'ending'] as const;

  it.each(landed(chapterTable.map((row) => ({ ...row, chapter: row.number }))))(
    'chapter $number has its title, award, summary, scene ids in order and scene kinds',
    ({ number, id, title, xpAward, kinds }) => {
      const chapter = story.chapters.find((candidate) => candidate.number === number);
      expect(chapter).toMatchObject({ id, title, xpAward });
      expect(chapter?.summary).toBeTruthy();
      expect(chapter?.scenes.map((scene) => scene.id)).toEqual(sceneIdsByChapter[number]);
      const countOf = (kind: Scene['type']) => chapter?.scenes.filter((scene) => scene.type === kind).length;
      expect(sceneKinds.map(countOf)).toEqual(kinds);
    },
  );

  it.each(landed(checkTable.map(([scene, chapter, ...rest]) => ({ scene, chapter, rest }))))(
    'check $scene has its skill, dc, critical outcomes and targets',
    ({ scene: sceneId, rest: [skill, dc, criticals, success, failure] }) => {
      const scene = sceneOfType(sceneId, 'check');
      expect([scene.skill, scene.dc, scene.success.next, scene.failure.next]).toEqual([skill, dc, success, failure]);
      const written = (['critSuccess', 'critFailure'] as const).filter((key) => scene[key] !== undefined);
      expect(written).toEqual(criticals);
    },
  );

  it.each(landed(fightTable.map((row) => ({ ...row, chapter: chapterOfScene(row.scene) }))))(
    'fight $scene has its enemies, outcomes, surrender and tactics',
    ({ scene: sceneId, enemies, canFlee, targets, tactics }) => {
      const scene = sceneOfType(sceneId, 'combat');
      expect(scene.enemies.map((entry) => [entry.enemy, entry.count])).toEqual(enemies);
      expect([scene.canFlee, scene.canSurrender]).toEqual([canFlee, true]);
      expect([scene.win.next, scene.lose.next, scene.flee?.next, scene.surrender?.next]).toEqual(targets);
      expect(scene.tactics.map((tactic) => [tactic.id, tactic.skill, tactic.dc, tactic.effect])).toEqual(tactics);
    },
  );

  it.each(landed(branchTable.map((row) => ({ ...row, chapter: chapterOfScene(row.scene) }))))(
    'branch $scene has its routes in order',
    ({ scene: sceneId, routes, otherwise }) => {
      const scene = sceneOfType(sceneId, 'branch');
      expect(scene.routes.map((route) => [route.when, route.next])).toEqual(routes);
      expect(scene.otherwise).toBe(otherwise);
    },
  );

  it.each(landed(endingTable.map((row) => ({ ...row, chapter: chapterOfScene(row.scene) }))))(
    'ending $scene is $kind and titled "$title", with an epilogue and nothing on entry',
    ({ scene: sceneId, endingId, kind, secret, title }) => {
      const scene = sceneOfType(sceneId, 'ending');
      expect([scene.endingId, scene.kind, scene.secret, scene.title]).toEqual([endingId, kind, secret, title]);
      expect(scene.epilogue).toBeTruthy();
      expect(scene.onEnter).toEqual([]);
    },
  );

  it.runIf(landedChapters.includes(4))('locks the secret choice behind the lien, the receipt and the auditor', () => {
    const [secret] = sceneOfType('ch4_krass_move', 'scene').choices;
    expect(secret).toMatchObject({ next: 'ch4_dividend', requires: secretChoiceRequirement, hideWhenLocked: false });
    expect(secret?.lockedText).toBeTruthy();
  });
});

describe('the state the carried story keeps', () => {
  const countByKey = (effects: readonly { effect: StoryEffect }[]) => {
    const counts: Partial<Record<StoryEffectKey, number>> = {};
    for (const { effect } of effects) counts[effectKey(effect)] = (counts[effectKey(effect)] ?? 0) + 1;
    return counts;
  };

  it('shares the effect totals out among the chapters and the items without remainder', () => {
    const shared: Partial<Record<StoryEffectKey, number>> = {};
    for (const budget of Object.values(effectBudget)) {
      for (const [key, count] of Object.entries(budget) as [StoryEffectKey, number][]) {
        shared[key] = (shared[key] ?? 0) + count;
      }
    }
    expect(shared).toEqual(effectTotals);
  });

  it.each(landedChapters)('chapter %i uses exactly its share of effects', (number) => {
    expect(countByKey(allEffects.filter((placed) => placed.chapter === number))).toEqual(effectBudget[number]);
  });

  it('keeps the items file to the tonic vial', () => {
    expect(story.items.flatMap((item) => item.consumable?.effects ?? [])).toEqual([{ modifyHealth: 10 }]);
  });

  it('sets, tests and shows only its own flags, and sets all of them once every chapter is in', () => {
    const set = new Set(effectsOfKey('setFlag').map(({ argument }) => argument));
    const tested = allRequirements.flatMap(({ requirement }) => ('flag' in requirement ? [requirement.flag] : []));
    const blockFlags = (text: string) => [...text.matchAll(flagBlock)].map((match) => match[1]);
    const shown = story.chapters.flatMap(textsOf).flatMap(blockFlags);
    expect([...set, ...tested, ...shown].filter((name) => !storyFlags.includes(name ?? ''))).toEqual([]);
    expect(tested.filter((name) => !set.has(name))).toEqual([]);
    if (allLanded) expect([...set].sort()).toEqual([...storyFlags].sort());
  });

  it('keeps three counters, each in its own chapters, with the tests the story relies on', () => {
    const uses = effectsOfKey('addCounter');
    expect(uses.filter(({ argument }) => !storyCounters.includes(argument.name as never))).toEqual([]);
    const chaptersOf = (name: string) =>
      [...new Set(uses.filter(({ argument }) => argument.name === name).map(({ chapter }) => chapter))];
    const onLanded = (numbers: number[]) => numbers.filter((number) => landedChapters.includes(number));
    expect(chaptersOf('audit_doubt')).toEqual(landedChapters);
    expect(chaptersOf('crew_grievance')).toEqual(onLanded([1, 2]));
    expect(chaptersOf('ship_days')).toEqual(onLanded([2]));
    const counterTests = allRequirements.flatMap(({ chapter, requirement }) =>
      'counter' in requirement ? [[chapter, requirement]] : [],
    );
    expect(counterTests).toEqual(
      [
        [1, { counter: 'audit_doubt', atLeast: 1 }],
        [1, { counter: 'crew_grievance', atLeast: 2 }],
        [2, { counter: 'ship_days', atLeast: 4 }],
        [4, { counter: 'audit_doubt', atLeast: 5 }],
      ].filter(([chapter]) => landedChapters.includes(chapter as number)),
    );
  });

  it('uses only its requirement forms, and all of them once every chapter is in', () => {
    const forms = new Set(allRequirements.map(({ requirement }) => formOf(requirement)));
    expect([...forms].filter((form) => !requirementFormsUsed.includes(form as never))).toEqual([]);
    if (allLanded) expect([...forms].sort()).toEqual([...requirementFormsUsed].sort());
  });

  it.each(Object.entries(standingRanges))('keeps each %s within its range', (key, [lowest, highest]) => {
    const amounts = effectsOfKey(key as keyof typeof standingRanges).map(({ argument }) => argument.amount);
    expect(amounts.filter((amount) => amount < lowest || amount > highest)).toEqual([]);
    if (allLanded) expect([Math.min(...amounts), Math.max(...amounts)]).toEqual([lowest, highest]);
  });

  it('gives and takes items only where the story places them', () => {
    const placement = (key: 'giveItem' | 'removeItem') =>
      effectsOfKey(key).map(({ scene, where, argument }) => [scene, where, argument.item, argument.quantity ?? 1]);
    expect(placement('giveItem')).toEqual(
      onLandedScenes([
        ['ch1_accept', 'event', 'ledger_of_vantholt', 1],
        ['ch1_orsa_haggle', 'critSuccess', 'broker_chit', 1],
        ['ch1_supplies', 'choice 1', 'tonic_vial', 2],
        ['ch1_supplies', 'choice 2', 'combat_blade', 1],
        ['ch3_study_safe', 'success', 'krass_lien', 1],
        ['ch3_study_pocket', 'success', 'krass_lien', 1],
        ['ch3_study_ask', 'success', 'krass_lien', 1],
        ['ch3_sump_sample', 'event', 'water_sample', 1],
      ]),
    );
    const takenAt = (sceneId: string) =>
      placement('removeItem').flatMap(([scene, , item]) => (scene === sceneId ? [item] : []));
    expect(takenAt('ch2_navigator_price')).toEqual(['broker_chit']);
    expect(takenAt('ch3_burn_do')).toEqual(landedChapters.includes(3) ? ['ledger_of_vantholt'] : []);
  });

  it('restores health and focus only at the voyage stops, the chapter openings and the rests', () => {
    const changes = (key: 'modifyHealth' | 'modifyFocus') =>
      effectsOfKey(key).map(({ scene, argument }) => [scene, argument]);
    expect(changes('modifyHealth')).toEqual(
      onLandedScenes([
        ['ch1_launch_uneasy', 6],
        ['ch1_launch', 6],
        ['ch2_ship', 15],
        ['ch2_arrival', 8],
        ['ch3_start', 10],
        ['ch3_hub', 15],
        ['ch4_start', 10],
        ['ch4_eve', 15],
      ]),
    );
    expect(changes('modifyFocus')).toEqual(
      onLandedScenes([
        ['ch2_ship', 3],
        ['ch3_start', 3],
        ['ch3_hub', 3],
        ['ch3_sump_climb', -1],
        ['ch3_sump_climb', -1],
        ['ch4_start', 3],
        ['ch4_eve', 3],
      ]),
    );
  });

  it('recruits Tamsin in chapter 1 and dismisses her only in chapter 4', () => {
    const recruits = effectsOfKey('recruit').map(({ scene, where, argument }) => [scene, where, argument]);
    expect(recruits).toEqual([
      ['ch1_tamsin_story', 'choice 1', 'tamsin_rook'],
      ['ch1_tamsin_story', 'choice 2', 'tamsin_rook'],
      ['ch1_tamsin_story', 'choice 3', 'tamsin_rook'],
      ['ch1_tamsin_lie', 'success', 'tamsin_rook'],
    ]);
    const dismissals = effectsOfKey('dismiss').map(({ scene, argument }) => [scene, argument]);
    expect(dismissals).toEqual(landedChapters.includes(4) ? [['ch4_tamsin_leave', 'tamsin_rook']] : []);
  });

  it.each(landed([
    { hub: 'ch1_anchorage', chapter: 1 },
    { hub: 'ch2_ship', chapter: 2 },
    { hub: 'ch3_hub', chapter: 3 },
    { hub: 'ch4_eve', chapter: 4 },
  ]))('hub $hub hides each visit once made and ends with a way on', ({ hub }) => {
    const choices = sceneOfType(hub, 'scene').choices;
    const last = choices.at(-1);
    expect(choices.slice(0, -1).every((choice) => choice.requires !== undefined && choice.hideWhenLocked)).toBe(true);
    expect(last?.requires).toBeUndefined();
    if (hub === 'ch2_ship') expect(last?.effects).toEqual([{ addCounter: { amount: 1, name: 'ship_days' } }]);
  });

  it('uses no effect the story does without', () => {
    const unused = [
      'clearFlag',
      'setCounter',
      'killCompanion',
      'healCompanion',
      'applyCondition',
      'removeCondition',
      'grantXp',
      'schedule',
    ];
    expect(allEffects.map(({ effect }) => effectKey(effect)).filter((key) => unused.includes(key))).toEqual([]);
  });

  it('addresses the player by name and title in chapter 1 and shows earlier choices in every chapter', () => {
    const chapterOne = textsOf(story.chapters[0]!).join('\n');
    expect(chapterOne).toContain('{name}');
    expect(chapterOne).toContain('{sir_madam}');
    for (const chapter of story.chapters) expect(textsOf(chapter).join('\n')).toMatch(new RegExp(flagBlock.source));
  });

  it('never writes the same journal entry twice', () => {
    const entries = effectsOfKey('addJournal').map(({ argument }) => argument);
    expect(entries.filter((entry, index) => entries.indexOf(entry) !== index)).toEqual([]);
  });
});

describe('the carried story graph', () => {
  const scenes = story.chapters.flatMap((chapter) => chapter.scenes);
  const exits = scenes.flatMap(exitsOf);
  const known = new Set(scenes.map((scene) => scene.id));
  const automatic = (id: string) => ['event', 'branch'].includes(sceneOf(id)?.type ?? '');

  it('leads only to scenes of the story, or to the opening of a chapter still to come', () => {
    const dangling = exits.filter((exit) => !known.has(exit.next)).map((exit) => [exit.from, exit.next]);
    const pending = chapterLinks.filter(([, to]) => !landedChapters.includes(chapterOfScene(to)));
    expect(dangling).toEqual(pending.filter(([from]) => known.has(from)));
  });

  it('links chapters only where the story moves on', () => {
    const crossings = exits
      .filter((exit) => chapterOfScene(exit.next) !== chapterOfScene(exit.from))
      .map((exit) => [exit.from, exit.next]);
    expect(crossings).toEqual(chapterLinks.filter(([from]) => known.has(from)));
  });

  it('reaches every scene from the start, and every scene but the start is led to', () => {
    const reached = new Set([story.startScene]);
    const queue = [story.startScene];
    for (let id = queue.shift(); id !== undefined; id = queue.shift()) {
      for (const exit of exits.filter((candidate) => candidate.from === id && known.has(candidate.next))) {
        if (!reached.has(exit.next)) queue.push(exit.next);
        reached.add(exit.next);
      }
    }
    expect([...known].filter((id) => !reached.has(id))).toEqual([]);
    const led = new Set(exits.map((exit) => exit.next));
    expect([...known].filter((id) => id !== story.startScene && !led.has(id))).toEqual([]);
  });

  it('has no loop that runs through events and branches alone', () => {
    const automaticExits = exits.filter((exit) => automatic(exit.from) && automatic(exit.next));
    const state = new Map<string, 'open' | 'done'>();
    const loops: string[] = [];
    const visit = (id: string) => {
      state.set(id, 'open');
      for (const exit of automaticExits.filter((candidate) => candidate.from === id)) {
        if (state.get(exit.next) === 'open') loops.push(`${id} > ${exit.next}`);
        else if (!state.has(exit.next)) visit(exit.next);
      }
      state.set(id, 'done');
    };
    for (const id of known) if (automatic(id) && !state.has(id)) visit(id);
    expect(loops).toEqual([]);
  });
});

// Loads a generated story of 200 scenes (10 chapter files, rosters included) from its YAML texts, as the build step
// loads the carried stories, and each half of that alone: the parse and the validation.
// Run by hand from the project root; the `mean` column is milliseconds per load:
//   npx vitest bench --run bench/story-validation.bench.ts
import { bench, describe, expect } from 'vitest';
import { parse } from 'yaml';
import { loadStories, readStoryFiles } from '../web/story/loader';
import { validateStory } from '../web/story/validation';

const chapterCount = 10;
const scenesPerChapter = 20;

const header = `
id: generated-story
world: bench-world
title: Generated
tagline: Two hundred scenes.
blurb: A story written by a loop.
era: Now
estimatedMinutes: 120
difficulty: hard
version: 3
contentNotes: [none]
startScene: scene_1_0
lexicon:
  attributes: { might: { name: Brawn, abbreviation: BRN } }
  skills: { lore: { name: Learning } }
  titles: { sir_madam: { female: madam, male: sir, nonBinary: friend } }
origins:
${[1, 2, 3].map((n) => `  - { id: origin_${n}, name: Origin ${n}, description: From place ${n}., attributeBonus: { might: 1 }, skillBonus: { lore: 1 } }`).join('\n')}
backgrounds:
${[1, 2, 3]
  .map(
    (n) => `  - id: background_${n}
    name: Background ${n}
    description: Trained in trade ${n}.
    favouredSkills: [lore, melee]
    recommendedBuild:
      attributes: { might: 5, agility: 5, endurance: 5, intellect: 5, insight: 5, presence: 5 }
      skills: { lore: 2, melee: 2 }
    signatureAbility: { id: ability_${n}, name: Ability ${n}, description: Does ${n}., target: enemy, damage: 1d8, focusCost: 2 }
    startingItems: [{ item: item_1 }, { item: item_2, quantity: 2 }]`,
  )
  .join('\n')}
factions:
  - { id: guild, name: Guild, description: Traders., startingReputation: 10 }
npcs:
  - { id: broker, name: Broker, description: Deals. }
statusConditions:
  - { id: bleeding, name: Bleeding, description: Losing blood., damagePerRound: 1d4, durationRounds: 3 }
`;

const scene = (chapter: number, index: number) => {
  const id = `scene_${chapter}_${index}`;
  const next = `scene_${chapter}_${index + 1}`;
  switch (index % 6) {
    case 0:
      return `  - id: ${id}
    type: scene
    text: You stand at {sir_madam} crossroads ${index}.
    onEnter: [{ setFlag: visited_${index} }, { addCounter: { amount: 1, name: steps } }]
    choices:
      - text: Go left.
        next: ${next}
        effects: [{ addReputation: { amount: 5, faction: guild } }]
      - text: Pay the toll.
        next: ${next}
        requires: { all: [{ item: coin, atLeast: 2 }, { any: [{ counter: steps, atLeast: 3 }, { not: { flag: broke } }] }] }
        lockedText: You cannot pay.
        effects: [{ removeItem: { item: coin, quantity: 2 } }]
      - text: Talk.
        next: ${next}
        says: Hello there.
        requires: { companion: tamsin, is: inParty, loyaltyAtLeast: 10 }
        hideWhenLocked: true`;
    case 1:
      return `  - id: ${id}
    type: check
    text: A wall.
    skill: athletics
    dc: 12
    success: { next: ${next}, text: You climb., effects: [{ grantXp: 10 }] }
    failure: { next: ${next}, effects: [{ modifyHealth: -2 }, { applyCondition: bleeding }] }
    critSuccess: { next: ${next} }`;
    case 2:
      return `  - id: ${id}
    type: combat
    text: A fight.
    enemies: [{ enemy: enemy_1, count: 2 }, { enemy: enemy_2 }]
    tactics:
      - { id: feint, label: Feint, skill: deception, dc: 12, effect: grantAdvantage }
    win: { next: ${next}, effects: [{ giveItem: { item: coin, quantity: 3 } }] }
    lose: { next: ${next} }
    flee: { next: ${next} }
    canSurrender: true
    surrender: { next: ${next} }`;
    case 3:
      return `  - id: ${id}
    type: event
    text: Time passes.
    next: ${next}
    effects:
      - addJournal: Day ${index}.
      - schedule: { afterScenes: 2, effects: [{ modifyFocus: 1 }, { schedule: { afterScenes: 1, effects: [{ clearFlag: broke }] } }] }`;
    case 4:
      return `  - id: ${id}
    type: branch
    otherwise: ${next}
    routes:
      - { when: { reputation: guild, atLeast: 20 }, next: ${next} }
      - { when: { atLeast: 3, skill: lore }, next: ${next} }
      - { when: { chapterAtLeast: 2 }, next: ${next} }`;
    default:
      return `  - id: ${id}
    type: ending
    endingId: ending_${index}
    kind: bittersweet
    title: End ${index}
    text: It ends.
    epilogue: Later.`;
  }
};

const chapter = (number: number) => `
id: chapter_${number}
number: ${number}
title: Chapter ${number}
xpAward: 50
scenes:
${Array.from({ length: scenesPerChapter }, (_, index) => scene(number, index)).join('\n')}
`;

const items = `
items:
${Array.from(
  { length: 20 },
  (_, n) =>
    `  - { id: item_${n}, name: Item ${n}, description: Thing ${n}., kind: weapon, slot: mainHand, weapon: { damage: 1d6+1, skill: melee }, modifiers: [{ skill: melee, bonus: 1 }] }`,
).join('\n')}
  - { id: tonic, name: Tonic, description: Heals., kind: consumable, consumable: { effects: [{ modifyHealth: 5 }] } }
`;

const enemies = `
enemies:
${Array.from(
  { length: 5 },
  (_, n) => `  - id: enemy_${n}
    name: Enemy ${n}
    description: Foe ${n}.
    health: 20
    defence: 12
    attackBonus: 3
    damage: 1d8
    behaviour: scripted
    script: [attack, ability_${n}]
    moraleBelowPercent: 30
    abilities: [{ id: ability_${n}, name: Strike, description: Hits., target: enemy, damage: 2d6 }]
    phases: [{ whenHealthBelowPercent: 50, text: It roars., effects: [{ setFlag: roared }] }]`,
).join('\n')}
`;

const companions = `
companions:
  - id: tamsin
    name: Tamsin
    description: A friend.
    biography: Long story.
    attributes: { might: 5, agility: 6, endurance: 5, intellect: 4, insight: 6, presence: 5 }
    skills: { stealth: 3 }
    behaviour: support
    gear: [{ item: item_1 }]
    values: [honesty]
`;

const folder = '../../stories/bench-world/generated-story';
const sources: Record<string, string> = {
  [`${folder}/story.yaml`]: header,
  [`${folder}/items.yaml`]: items,
  [`${folder}/enemies.yaml`]: enemies,
  [`${folder}/companions.yaml`]: companions,
  ...Object.fromEntries(
    Array.from({ length: chapterCount }, (_, n) => [`${folder}/chapter-${n + 1}.yaml`, chapter(n + 1)]),
  ),
};

const parsedFiles = readStoryFiles(sources);
const [loaded] = loadStories(sources);
expect(loaded?.chapters.flatMap((each) => each.scenes)).toHaveLength(chapterCount * scenesPerChapter);

describe('a story of 200 scenes', () => {
  bench('build step: parse the YAML texts and validate', () => {
    loadStories(sources);
  });

  bench('validate the parsed files', () => {
    validateStory(parsedFiles);
  });

  bench('parse the YAML texts only', () => {
    for (const text of Object.values(sources)) parse(text);
  });
});

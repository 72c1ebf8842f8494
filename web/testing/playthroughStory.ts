// A small story for playing whole games in tests, written as story files and read by the real
// loader. Two chapters hold every scene kind: a harbour to explore (choices, a lock to pick, a thief
// to chase, a branch and an event), then a lighthouse with a fight that cannot be fled and four
// endings. Every loop in it is left by a choice that is always open, so random play ends.
import { buildCharacter } from '../rules/characterBuilding';
import type { Character } from '../rules/gameState';
import type { Story } from '../story';
import { loadStoryFolder } from '../story/loader';

const folder = 'fixtures/lantern-keeper';

const storyFile = `
id: lantern-keeper
world: fixture-coast
title: The Lantern Keeper
tagline: Keep the light.
blurb: A keeper climbs to a dark lighthouse.
era: The Long Tide
estimatedMinutes: 10
difficulty: gentle
version: 1
contentNotes: [peril at sea]
startScene: quay
origins:
  - id: islander
    name: Islander
    description: Born where the gulls nest.
    attributeBonus: { endurance: 1 }
backgrounds:
  - id: keeper
    name: Keeper
    description: Tends the lamps.
    favouredSkills: [tinkering, melee]
    recommendedBuild:
      attributes: { might: 6, agility: 5, endurance: 6, intellect: 5, insight: 4, presence: 3 }
      skills: { melee: 3, tinkering: 3, lore: 2, athletics: 2 }
    signatureAbility:
      id: lamp_flash
      name: Lamp Flash
      description: A blinding flash of the lantern.
      target: enemy
      focusCost: 2
      appliesCondition: dazzled
    startingItems:
      - item: boathook
      - item: tonic
statusConditions:
  - { id: dazzled, name: Dazzled, description: Cannot see straight., checkPenalty: 2, durationRounds: 2 }
  - { id: bruised, name: Bruised, description: Aches all over., checkPenalty: 1 }
factions:
  - { id: wreckers, name: Wreckers, description: They lure ships onto the rocks. }
lexicon:
  titles:
    keeper_title: { female: Lightwife, male: Lightman, nonBinary: Keeper }
`;

const itemsFile = `
items:
  - id: boathook
    name: Boathook
    description: Long and hooked.
    kind: weapon
    slot: mainHand
    weapon: { damage: 1d6, skill: melee }
  - id: tonic
    name: Tonic
    description: Bitter and warming.
    kind: consumable
    consumable:
      effects: [{ modifyHealth: 4 }]
  - id: lamp_key
    name: Lamp key
    description: Opens the lantern room.
    kind: key
    slots: 0
`;

const companionsFile = `
companions:
  - id: ada
    name: Ada
    description: A ferrywoman.
    biography: Has rowed every channel of the coast.
    attributes: { might: 5, agility: 5, endurance: 5, intellect: 3, insight: 4, presence: 3 }
    skills: { melee: 3, athletics: 2 }
    behaviour: aggressive
`;

const enemiesFile = `
enemies:
  - id: gull_thief
    name: Gull thief
    description: Quick and light-fingered.
    health: 6
    attackBonus: 2
    defence: 10
    damage: 1d3
    moraleBelowPercent: 50
    behaviour: aggressive
  - id: wrecker
    name: Wrecker
    description: Carries a false lantern.
    health: 12
    attackBonus: 5
    defence: 11
    damage: 2d6
    behaviour: defensive
    phases:
      - whenHealthBelowPercent: 50
        text: The wrecker drops {their} false lantern.
        effects: [{ setFlag: lantern_dropped }]
`;

const harbourChapter = `
id: harbour
number: 1
title: The Harbour
xpAward: 8
scenes:
  - id: quay
    type: event
    text: "{Name} steps onto the quay, {keeper_title} of the dark light."
    onEnter: [{ addJournal: The light has gone out. }]
    effects:
      - { giveItem: { item: lamp_key } }
      - { schedule: { afterScenes: 3, effects: [{ addJournal: The tide has turned. }] } }
    next: harbour
  - id: harbour
    type: scene
    text: Boats knock against the harbour wall.
    choices:
      - text: Hail the ferrywoman.
        requires: { not: { flag: met_ada } }
        hideWhenLocked: true
        effects: [{ recruit: ada }, { setFlag: met_ada }]
        next: harbour
      - text: Pick the lighthouse gate's lock.
        requires: { not: { flag: gate_open } }
        next: lock
      - text: Chase the gull thief.
        next: thief
      - text: Climb the gate stair.
        requires: { flag: gate_open }
        lockedText: The gate is locked.
        next: crossroads
      - text: Take the cliff path.
        next: crossroads
  - id: lock
    type: check
    text: The lock is old and salted.
    skill: tinkering
    dc: 12
    success:
      text: The lock gives{{#if flag:gate_open}} again{{/if}}.
      effects: [{ setFlag: gate_open }]
      next: harbour
    failure:
      text: The pick slips.
      effects: [{ modifyHealth: -1 }]
      next: harbour
    critFailure:
      text: The pick snaps and cuts {their} hand.
      effects: [{ applyCondition: bruised }]
      next: harbour
  - id: thief
    type: combat
    text: A thief darts off with a bundle of wicks.
    enemies: [{ enemy: gull_thief }]
    tactics:
      - { id: feint, label: Feint, skill: deception, dc: 12, effect: grantAdvantage }
    win:
      text: The wicks are back.
      effects: [{ setFlag: wicks }, { grantXp: 2 }]
      next: harbour
    lose:
      text: The thief is gone.
      next: harbour
    flee:
      next: harbour
  - id: crossroads
    type: branch
    routes:
      - when: { flag: gate_open }
        next: gate_stair
    otherwise: cliff_path
  - id: cliff_path
    type: event
    text: The cliff path is steep and loose.
    effects: [{ modifyHealth: -1 }]
    next: gate_stair
  - id: gate_stair
    type: event
    text: The stair winds up to the lamp.
    effects: [{ setFlag: climbed }]
    next: lamp_room
`;

const lighthouseChapter = `
id: lighthouse
number: 2
title: The Lighthouse
scenes:
  - id: lamp_room
    type: scene
    text: The lamp is cold. Lanterns bob on the rocks below.
    choices:
      - text: Go down to face the wreckers.
        next: wreckers
      - text: Light the lamp with the wicks.
        requires: { flag: wicks }
        next: lit
      - text: Bar the door and wait for dawn.
        next: quiet
  - id: wreckers
    type: combat
    text: Wreckers wait at the foot of the stair.
    enemies: [{ enemy: wrecker, count: 2 }]
    canFlee: false
    canSurrender: true
    win:
      text: The false lights go dark.
      effects: [{ addReputation: { faction: wreckers, amount: -20 } }]
      next: lit
    lose:
      next: drowned
    surrender:
      text: "{They} {be} bound and left on the rocks."
      next: bargain
  - id: lit
    type: ending
    endingId: light_kept
    kind: good
    title: The Light Kept
    text: The beam sweeps the sea.
  - id: drowned
    type: ending
    endingId: light_lost
    kind: bad
    title: The Light Lost
    text: Ships break on the rocks.
  - id: bargain
    type: ending
    endingId: light_sold
    kind: bittersweet
    title: The Light Sold
    text: The wreckers keep their lights, and you your life.
  - id: quiet
    type: ending
    endingId: long_night
    kind: neutral
    title: The Long Night
    text: Dawn comes at last.
`;

const loaded = loadStoryFolder({
  [`${folder}/story.yaml`]: storyFile,
  [`${folder}/items.yaml`]: itemsFile,
  [`${folder}/companions.yaml`]: companionsFile,
  [`${folder}/enemies.yaml`]: enemiesFile,
  [`${folder}/chapter-1.yaml`]: harbourChapter,
  [`${folder}/chapter-2.yaml`]: lighthouseChapter,
});
if (loaded === undefined) throw new Error('the play-through story does not load');

export const playthroughStory: Story = loaded;

const built = buildCharacter(playthroughStory, {
  attributes: { agility: 5, endurance: 6, insight: 4, intellect: 5, might: 6, presence: 4 },
  backgroundId: 'keeper',
  gender: 'nonBinary',
  name: 'Wren',
  originId: 'islander',
  skills: { athletics: 2, lore: 2, melee: 3, tinkering: 3 },
});
if (!built.ok) throw new Error(`the play-through character cannot be built: ${built.issues[0]?.message}`);

/** A keeper built through character creation, as a player would make one. */
export const playthroughCharacter: Character = built.character;

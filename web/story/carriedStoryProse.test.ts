import { describe, expect, it } from 'vitest';
import type { GameEvent } from '../rules/events';
import type { Character, GameState } from '../rules/gameState';
import { createGameState } from '../rules/newGame';
import { accepted, choose, finish, roll } from '../rules/randomPlay';
import { recommendedCharacter } from '../rules/recommendedCharacter';
import { meetsRequirement } from '../rules/requirements';
import { act, type GameAction, startGame } from '../rules/sceneEngine';
import { renderText } from '../rules/templating';
import { deepFreeze } from '../rules/testFixtures';
import { carriedStory } from './carriedStoryFixture';
import type { Scene } from './chapter';
import { findScene } from './story';

const story = deepFreeze(carriedStory());

/** A factor of the background and origin, built through character creation on the background's recommended build. */
const factor = (backgroundId: string, originId: string): Character =>
  recommendedCharacter(story, { backgroundId, gender: 'female', name: 'Ada Quell', originId });

const clerk = factor('ledger_clerk', 'works_raised');

interface Played {
  readonly events: readonly GameEvent[];
  readonly state: GameState;
}

const playOn = (begun: Played, actions: readonly GameAction[]): Played =>
  actions.reduce<Played>(({ events, state }, action) => {
    const result = accepted(act(story, state, action));
    return { events: [...events, ...result.events], state: result.state };
  }, begun);

/** A new game of a ship-born factor of the background, played from the start. */
const fromTheStart = (background: string, seed: number, ...actions: GameAction[]): Played =>
  playOn(accepted(startGame(story, factor(background, 'ship_born'), seed)), actions);

interface Standing {
  readonly flags?: readonly string[];
  readonly items?: readonly string[];
  readonly relationships?: Readonly<Record<string, number>>;
  readonly reputation?: Readonly<Record<string, number>>;
  readonly seed?: number;
}

/** A game standing at `sceneId` in its chapter, as earlier play would have left it, then played on. */
const from = (sceneId: string, standing: Standing, ...actions: GameAction[]): Played => {
  const { flags = [], items = [], relationships = {}, reputation = {}, seed = 1 } = standing;
  const location = findScene(story, sceneId);
  if (location === undefined) throw new Error(`no scene ${sceneId}`);
  const fresh = createGameState(story, clerk, seed);
  const start: GameState = {
    ...fresh,
    chapter: location.chapter.number,
    flags: Object.fromEntries(flags.map((flag) => [flag, true] as const)),
    inventory: [...fresh.inventory, ...items.map((item) => ({ item, quantity: 1 }))],
    relationships: { ...fresh.relationships, ...relationships },
    reputation: { ...fresh.reputation, ...reputation },
    sceneId,
  };
  return playOn({ events: [], state: start }, actions);
};

/** What the scene the game stands at shows: its text, and the choices it offers or shows locked, with why. */
const standingTexts = (scene: Scene, state: GameState): (string | undefined)[] => {
  switch (scene.type) {
    case 'scene':
      return [
        scene.text,
        ...scene.choices.flatMap((choice) => {
          const open = choice.requires === undefined || meetsRequirement(state, choice.requires);
          if (!open && choice.hideWhenLocked) return [];
          return [choice.text, choice.says, open ? undefined : choice.lockedText];
        }),
      ];
    case 'check':
      return [scene.text];
    case 'ending':
      return [scene.text, scene.epilogue];
    default:
      return [];
  }
};

/** Everything the player read at `sceneId`: what was narrated there, and the scene itself if the game stands at it. */
const readAt = ({ events, state }: Played, sceneId: string): string => {
  const narrated = events.flatMap((event) =>
    event.type === 'narration' && event.sceneId === sceneId ? [event.text] : [],
  );
  const scene = findScene(story, state.sceneId)?.scene;
  const standing = scene?.id === sceneId ? standingTexts(scene, state) : [];
  const shown = standing.flatMap((text) => (text === undefined ? [] : [renderText(story, state, text)]));
  return [...narrated, ...shown].join('\n');
};

/** Takes the writ and opens the ledger to Thane on deck, aloud for the crew or quietly at the rail. */
const ledgerShown = (aloud: boolean): readonly GameAction[] => [choose(1), choose(1), choose(3), choose(aloud ? 0 : 1)];

/** Pays Orsa her forty marks out of the purse, so her runners walk the factor back to the ship. */
const orsaPaid: readonly GameAction[] = [choose(0), choose(0), choose(1), choose(4)];

/** Dough from Mam Pettle and a haggle won leave Orsa friendly and the purse shut; the dice of seed 1 win it. */
const orsaHaggled: readonly GameAction[] = [choose(0), choose(2), choose(2), choose(0), choose(0), roll, choose(4)];

/** From the gangway to the Long Reach: the crew promised wages, the navigator paid from the factor's own pocket. */
const sailedOnPromises: readonly GameAction[] = [choose(0), choose(1), choose(0), finish];

/** From the gangway to the Long Reach with the crew paid out of the purse. */
const sailedPaid: readonly GameAction[] = [choose(0), choose(0), choose(0), finish];

const quietlyToOrsa = [...ledgerShown(false), ...orsaPaid];

const paidAtHalver = [...ledgerShown(false), ...orsaHaggled, ...sailedPaid];

/** At sea: the drums put out of the lock, then down to the idle winches. */
const jettisoned: readonly GameAction[] = [choose(2), choose(2), choose(1)];

/** At sea: Dace treated, with dice that lose him, then down to the idle winches. */
const daceLost: readonly GameAction[] = [choose(2), choose(1), roll, choose(1)];

const strikeHeard: readonly GameAction[] = [choose(1), choose(0)];

const navigatorAsked: readonly GameAction[] = [choose(5), choose(0), roll];

/** The ledger worked and the auditor complimented, with dice that carry both; then Orsa paid and on to sea. */
const flatteredAtHalver: readonly GameAction[] = [choose(0), choose(0), roll, choose(1), choose(0), roll, ...orsaPaid];

const flatteredAtSea = [...flatteredAtHalver, ...sailedOnPromises];

/** Days at sea that end at the Tolling Rocks. */
const idleDays: readonly GameAction[] = [choose(7), choose(7), choose(7)];

/** Every page shown to Thane, the days run out, and Krass read his own rates at the Tolling Rocks. */
const readKrassHisRates: readonly GameAction[] = [choose(0), choose(0), ...idleDays, choose(0), choose(2)];

/** The strike broken by a speech the dice let land, then the days run out. */
const strikeBroken: readonly GameAction[] = [choose(1), choose(1), roll, ...idleDays];

interface ProseCase {
  readonly name: string;
  readonly play: () => Played;
  readonly scene: string;
  readonly without: readonly string[];
  readonly with: readonly string[];
}

/** The doubting auditor hears the whole truth once the standing gives the factor a witness he believes. */
const witnessing = (witness: string, standing: Standing): ProseCase => ({
  name: `${witness} speaks for them when the auditor doubts`,
  play: () => from('ch4_audit_doubts', standing),
  scene: 'ch4_audit_doubts',
  without: ['You would need a witness'],
  with: ['Put the whole truth in front of him'],
});

const cases: readonly ProseCase[] = [
  {
    name: 'the strikers speak of the drums as gone once they went out of the lock',
    play: () => fromTheStart('envoy', 1, ...quietlyToOrsa, ...sailedOnPromises, ...jettisoned),
    scene: 'ch2_strike',
    without: ['Those drums are weeping', 'Dace is sick'],
    with: ['The drums are over the side now'],
  },
  {
    name: 'the strikers do not call Dace sick once he has died of the drums',
    play: () => fromTheStart('ledger_clerk', 7, ...quietlyToOrsa, ...sailedOnPromises, ...daceLost),
    scene: 'ch2_strike',
    without: ['Those drums are weeping', 'Dace is sick'],
    with: ['The drums are over the side now'],
  },
  {
    name: 'the strikers ask only for danger money once their wages were paid at Halver',
    play: () => fromTheStart('envoy', 1, ...paidAtHalver, ...strikeHeard),
    scene: 'ch2_strike_listen',
    without: ['back pay'],
    with: ['danger money for every hand who has worked hold three.'],
  },
  {
    name: 'the strikers ask for the back pay promised at Halver',
    play: () => fromTheStart('envoy', 1, ...quietlyToOrsa, ...sailedOnPromises, ...strikeHeard),
    scene: 'ch2_strike_listen',
    without: ['purse is empty'],
    with: ['the back pay you promised them at Halver, now', 'what is left in it will not cover what they ask'],
  },
  {
    name: 'the wages are more than is left in a purse that paid Orsa forty marks',
    play: () => fromTheStart('envoy', 1, ...quietlyToOrsa, choose(0)),
    scene: 'ch1_wages',
    without: ['The reserve purse is gone', 'That is what the reserve purse held'],
    with: ['That is more than is left in the reserve purse', 'what is left in it will not cover their wages'],
  },
  {
    name: 'the navigator is not told the purse is gone when forty marks went to Orsa',
    play: () => fromTheStart('envoy', 1, ...quietlyToOrsa, ...sailedOnPromises, ...navigatorAsked),
    scene: 'ch2_navigator_price',
    without: ['The reserve purse is gone'],
    with: ['what is left in it will not stretch to her price'],
  },
  {
    name: 'a question the navigator would not answer costs a share of the collection',
    play: () => fromTheStart('deck_soldier', 4, ...quietlyToOrsa, ...sailedOnPromises, ...navigatorAsked),
    scene: 'ch2_navigator_price',
    without: [],
    with: ["A share of the collection buys what I've told you, Factor. It doesn't buy my shoals."],
  },
  {
    name: 'Thane remembers a compliment paid at Halver when he asks for the books',
    play: () => fromTheStart('ledger_clerk', 6, ...flatteredAtSea, choose(0)),
    scene: 'ch2_thane',
    without: [],
    with: ['You were kind about my appeals at Halver.'],
  },
  {
    name: 'Thane means to ask where the factor learned Krass\'s rates',
    play: () => fromTheStart('ledger_clerk', 6, ...flatteredAtSea, ...readKrassHisRates),
    scene: 'ch2_arrival',
    without: [],
    with: ['At Skerrow, Factor, you will show me where you read them.'],
  },
  {
    name: 'a crew whose strike was broken watches the factor, not the cutter',
    play: () => fromTheStart('deck_soldier', 2, ...quietlyToOrsa, ...sailedOnPromises, ...strikeBroken),
    scene: 'ch2_krass_arrives',
    without: [],
    with: ['The hands on the bridge watch you, not the cutter.'],
  },
  {
    name: 'the bribe is a share of the collection, not money the House never sent',
    play: () => fromTheStart('envoy', 1, choose(1), choose(1), choose(1)),
    scene: 'ch1_thane_bribe',
    without: ['House note'],
    with: ['The purse stays shut', 'payable out of the Skerrow collection'],
  },
  {
    name: 'Gil speaks of a ledger shown quietly and a purse opened for Orsa, not read out and gone',
    play: () => fromTheStart('envoy', 1, ...quietlyToOrsa),
    scene: 'ch1_departure',
    without: ['since you read them out on deck', 'heard about the purse'],
    with: ["They've heard about Skerrow's arrears.", "they've heard the House's purse has been opened, and not for"],
  },
  {
    name: 'Gil remembers the ledger read out on deck',
    play: () => fromTheStart('envoy', 1, ...ledgerShown(true), ...orsaPaid),
    scene: 'ch1_departure',
    without: [],
    with: ['since you read them out on deck'],
  },
  {
    name: 'the mess after hold three keeps quiet about Dace, who may have died there',
    play: () => from('ch4_eve', { flags: ['cargo_done', 'cargo_lost'] }, choose(1)),
    scene: 'ch4_crew',
    without: ['by the stove', 'not stopped shaking'],
    with: ['about hold three'],
  },
  {
    name: 'a purse opened for Orsa is not gone when the crew ask for wages',
    play: () => from('ch4_eve', { flags: ['met_orsa', 'reserve_spent'] }, choose(1)),
    scene: 'ch4_crew',
    without: ['purse is gone', 'nothing in it'],
    with: ['no longer holds enough'],
  },
  {
    name: 'the water-plant money is the sum chapter 2 found',
    play: () => from('ch4_books', { flags: ['books_done'], seed: 2 }, choose(0), roll),
    scene: 'ch4_books_lore',
    without: ['eleven thousand'],
    with: ['eight thousand marks'],
  },
  {
    name: 'the lien laid before the auditor compounds as it is written in the safe',
    play: () => from('ch4_dividend', { flags: ['saw_krass_debt'], items: ['krass_lien'] }),
    scene: 'ch4_dividend',
    without: ['by the week'],
    with: ['one mark in eight every quarter, compounded'],
  },
  {
    name: 'the summons comes once, to the guest cell, and the factor sleeps aboard after it',
    play: () => from('ch3_restructure_check', { flags: ['krass_ally', 'restructured'] }, roll),
    scene: 'ch3_closing',
    without: [],
    with: ['sleep aboard the Quarter Day'],
  },
  {
    name: 'waking aboard, the factor finds no second summons',
    play: () => from('ch3_restructure_check', { flags: ['krass_ally', 'restructured'] }, roll, finish),
    scene: 'ch4_start',
    without: ['Under your door', 'Bring the book'],
    with: ["Thane's note lies on top of your case"],
  },
  {
    name: 'a bribed auditor who caught the trimmed copy nods once, and only nods',
    play: () => from('ch3_dock', { flags: ['thane_bribed', 'thane_caught_trim'] }),
    scene: 'ch3_dock',
    without: ['does not look at you'],
    with: ['gives you a nod', 'paid and means to stay', 'exactly as courteous'],
  },
  {
    name: 'the arrears are forty-one thousand marks when the ledger is opened at Skerrow',
    play: () => from('ch3_hub', { flags: ['met_governor'] }, choose(8)),
    scene: 'ch3_collect',
    without: ['forty thousand'],
    with: ['forty-one thousand marks'],
  },
  {
    name: 'the arrears are forty-one thousand marks when the ledger is ash',
    play: () => from('ch4_hall', { flags: ['burnt_ledger'] }, choose(0)),
    scene: 'ch4_burnt',
    without: ['forty thousand'],
    with: ['forty-one thousand marks'],
  },
  {
    name: 'pages burnt in the lamp chimney are not found where they should be',
    play: () => from('ch4_krass_move', { flags: ['books_forged', 'thane_trimmed'] }, choose(1)),
    scene: 'ch4_forgery_check',
    without: ['where they should be'],
    with: ['without a stumble'],
  },
  {
    name: 'the forgery covers the three years of the foundry advances',
    play: () => from('ch3_collect', {}, choose(2)),
    scene: 'ch3_falsify',
    without: ['two years'],
    with: ['three years of entries'],
  },
  {
    name: 'Corwin is as old as a boy bonded at fifteen who wrote home for six years',
    play: () => from('ch3_foundry', { flags: ['saw_foundry'] }, choose(0), choose(0)),
    scene: 'ch3_foundry_corwin',
    without: ['twenty-four'],
    with: ['twenty-one'],
  },
  {
    name: 'the tonic left with Brother Aske is the one bought at Halver',
    play: () => from('ch3_sump_brother', { flags: ['saw_sump'], items: ['tonic_vial'] }),
    scene: 'ch3_sump_brother',
    without: ['House stores'],
    with: ['bought it at Halver'],
  },
  {
    name: 'the bribe told to Tamsin is what it was, folded into a manifest',
    play: () => from('ch4_tamsin', { flags: ['thane_bribed', 'tamsin_done'] }, choose(0)),
    scene: 'ch4_tamsin_truth',
    without: ['envelope'],
    with: ['folded into the manifest'],
  },
  {
    name: 'a forger struck from the roll goes home in the marshals\' keeping',
    play: () => from('ch4_krass_move', { flags: ['books_forged', 'forgery_flawed'] }, choose(1)),
    scene: 'ending_struck_from_the_roll',
    without: ['working your passage'],
    with: ['marshal at your elbow'],
  },
  {
    name: 'a night at Brae\'s cot is the night\'s sleep',
    play: () => from('ch3_sump_brother', { flags: ['saw_sump', 'met_governor'] }, choose(0), roll, choose(2)),
    scene: 'ch3_hub',
    without: ['Sleep in the guest cell'],
    with: ['Open the ledger'],
  },
  {
    name: 'a gate guard who sent up the stair once will not be lied to again',
    play: () => from('ch3_sump_way', { flags: ['met_governor'], seed: 7 }, choose(0), roll, choose(4)),
    scene: 'ch3_sump_way',
    without: [],
    with: ['have your description now'],
  },
  witnessing('a colony that trusts the factor', { reputation: { skerrow_colonists: 5 } }),
  witnessing('a pour shift that trusts the factor', { relationships: { corwin_rook: 3 } }),
  witnessing('a governor who confessed and still wishes the factor well', {
    flags: ['governor_confessed'],
    relationships: { governor_harrow: 2 },
  }),
];

describe('the carried story reads true to the state it is read in', () => {
  it.each(cases)('$name', ({ play, scene, without, with: instead }) => {
    const read = readAt(play(), scene);
    expect(read, 'the scene was never read').not.toBe('');
    for (const phrase of without) expect(read).not.toContain(phrase);
    for (const phrase of instead) expect(read).toContain(phrase);
  });

  it('puts every spoken line in quotation marks', () => {
    const spoken = story.chapters.flatMap(({ scenes }) =>
      scenes.flatMap((scene) => (scene.type === 'scene' ? scene.choices.flatMap(({ says }) => says ?? []) : [])),
    );
    expect(spoken.filter((line) => !/^".*"$/s.test(line))).toEqual([]);
  });
});

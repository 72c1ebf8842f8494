import { describe, expect, it } from 'vitest';
import type { CombatResult } from '../combat';
import type { CheckTier, GameEvent } from '../rules/events';
import type { Character, GameState } from '../rules/gameState';
import { createGameState } from '../rules/newGame';
import { meetsRequirement } from '../rules/requirements';
import { act, type GameAction, startGame } from '../rules/sceneEngine';
import { journalEntryText, renderText } from '../rules/templating';
import { carriedStory } from '../testing/carriedStoryFixture';
import { accepted, finish } from '../testing/randomPlay';
import { recommendedCharacter } from '../testing/recommendedCharacter';
import { deepFreeze } from '../testing/rulesFixtures';
import { journalEntriesOf } from '../testing/sceneParts';
import type { CheckScene, Choice, ChoiceScene, Scene } from './chapter';
import { findScene } from './story';

const story = deepFreeze(carriedStory());

/** A factor of the background and origin, built through character creation on the background's recommended build. */
const factor = (backgroundId: string, originId: string): Character =>
  recommendedCharacter(story, { backgroundId, gender: 'female', name: 'Ada Quell', originId });

interface Played {
  readonly events: readonly GameEvent[];
  readonly state: GameState;
}

/**
 * One step of a script. A choice is named by its label and a check by the branch it must take, so that a script
 * the story no longer allows stops at that step instead of playing on down another road.
 */
type Step =
  | { readonly type: 'take'; readonly label: string }
  | { readonly type: 'land'; readonly branch: CheckTier }
  | GameAction;

/** Takes the one choice on show whose label holds `label`. */
const choose = (label: string): Step => ({ type: 'take', label });

/** Rolls the check the game stands at, whose dice must take the `branch` the script goes on from. */
const roll = (branch: CheckTier): Step => ({ type: 'land', branch });

interface Shown {
  readonly choice: Choice;
  /** Its place in the scene's full list, hidden choices included, which is what the game is told. */
  readonly index: number;
  /** Its text as the player reads it. */
  readonly label: string;
  readonly open: boolean;
}

/** The choices the scene shows in this state, open or locked. */
const shownChoices = (scene: ChoiceScene, state: GameState): Shown[] =>
  scene.choices.flatMap((choice, index) => {
    const open = choice.requires === undefined || meetsRequirement(state, choice.requires);
    const label = renderText(story, state, choice.text);
    return !open && choice.hideWhenLocked ? [] : [{ choice, index, label, open }];
  });

const listed = ({ label, open }: Shown): string => `"${label}"${open ? '' : ' (locked)'}`;

/** What the game stands at, told as a failed step reports what it found instead. */
const standingAt = (state: GameState): string => {
  const scene = findScene(story, state.sceneId)?.scene;
  if (state.levelUp !== null) return 'the level-up pause';
  if (scene === undefined) return 'no scene';
  switch (scene.type) {
    case 'scene':
      return `the choices ${shownChoices(scene, state).map(listed).join(', ')}`;
    case 'check':
      return `a ${scene.skill} check`;
    default:
      return `a ${scene.type} scene`;
  }
};

const stepFailed = (state: GameState, wanted: string, found: string): Error =>
  new Error(`at ${state.sceneId}: wanted ${wanted}, found ${found}`);

/** An action the game must accept where it stands. */
const acted = ({ events, state }: Played, action: GameAction): Played => {
  const result = act(story, state, action);
  if (!result.ok) throw stepFailed(state, action.type, `${standingAt(state)}, which refuses it: ${result.code}`);
  const { events: more, state: next } = accepted(result);
  return { events: [...events, ...more], state: next };
};

const taken = (played: Played, label: string): Played => {
  const { state } = played;
  const scene = findScene(story, state.sceneId)?.scene;
  const shown = state.levelUp === null && scene?.type === 'scene' ? shownChoices(scene, state) : [];
  // A label given whole is never ambiguous, even where another label goes on from it.
  const whole = shown.filter((choice) => choice.label === label);
  const matching = whole.length > 0 ? whole : shown.filter((choice) => choice.label.includes(label));
  const [only] = matching;
  if (matching.length !== 1 || only === undefined || !only.open) {
    throw stepFailed(state, `one open choice "${label}"`, standingAt(state));
  }
  return acted(played, { type: 'choose', index: only.index });
};

/** The branch a tier takes: a critical one the check writes nothing for takes the plain one. */
const branchOf = (scene: CheckScene, tier: CheckTier): CheckTier => {
  if (tier === 'critSuccess' && scene.critSuccess === undefined) return 'success';
  if (tier === 'critFailure' && scene.critFailure === undefined) return 'failure';
  return tier;
};

const landed = (played: Played, branch: CheckTier): Played => {
  const { state } = played;
  const scene = findScene(story, state.sceneId)?.scene;
  const wanted = `${branch} on the roll`;
  if (state.levelUp !== null || scene?.type !== 'check') throw stepFailed(state, wanted, standingAt(state));
  const next = acted(played, { type: 'roll' });
  const rolled = next.events
    .slice(played.events.length)
    .find((event): event is GameEvent<'check-rolled'> => event.type === 'check-rolled');
  if (rolled === undefined) throw stepFailed(state, wanted, 'no roll');
  const { dc, natural, tier, total } = rolled;
  if (branchOf(scene, tier) !== branch) {
    throw stepFailed(state, wanted, `${tier} (${natural} on the die, ${total} against ${dc})`);
  }
  return next;
};

const playOn = (begun: Played, steps: readonly Step[]): Played =>
  steps.reduce<Played>((played, step) => {
    switch (step.type) {
      case 'take':
        return taken(played, step.label);
      case 'land':
        return landed(played, step.branch);
      default:
        return acted(played, step);
    }
  }, begun);

/** A new game of a ship-born factor of the background, played from the start. */
const fromTheStart = (background: string, seed: number, ...steps: Step[]): Played =>
  playOn(accepted(startGame(story, factor(background, 'ship_born'), seed)), steps);

interface Standing {
  /** The factor's background, on a works-raised origin. */
  readonly background?: string;
  readonly flags?: readonly string[];
  readonly items?: readonly string[];
  /** Companions who have come along this far. */
  readonly party?: readonly string[];
  readonly relationships?: Readonly<Record<string, number>>;
  readonly reputation?: Readonly<Record<string, number>>;
  readonly seed?: number;
}

/** A game standing at `sceneId` in its chapter, as earlier play would have left it, then played on. */
const from = (sceneId: string, standing: Standing, ...steps: Step[]): Played => {
  const {
    background = 'ledger_clerk',
    flags = [],
    items = [],
    party = [],
    relationships = {},
    reputation = {},
    seed = 1,
  } = standing;
  const location = findScene(story, sceneId);
  if (location === undefined) throw new Error(`no scene ${sceneId}`);
  const fresh = createGameState(story, factor(background, 'works_raised'), seed);
  const start: GameState = {
    ...fresh,
    chapter: location.chapter.number,
    companions: Object.fromEntries(
      Object.entries(fresh.companions).map(([id, companion]) => [
        id,
        party.includes(id) ? { ...companion, status: 'inParty' as const } : companion,
      ]),
    ),
    flags: Object.fromEntries(flags.map((flag) => [flag, true] as const)),
    inventory: [...fresh.inventory, ...items.map((item) => ({ item, quantity: 1 }))],
    relationships: { ...fresh.relationships, ...relationships },
    reputation: { ...fresh.reputation, ...reputation },
    sceneId,
  };
  return playOn({ events: [], state: start }, steps);
};

/** What the scene the game stands at shows: its text, and the choices it offers or shows locked, with why. */
const standingTexts = (scene: Scene, state: GameState): (string | undefined)[] => {
  switch (scene.type) {
    case 'scene':
      return [
        scene.text,
        ...shownChoices(scene, state).flatMap(({ choice, open }) => [
          choice.text,
          choice.says,
          open ? undefined : choice.lockedText,
        ]),
      ];
    case 'check':
      return [scene.text];
    case 'combat':
      return [scene.text, ...scene.tactics.map(({ label }) => label)];
    case 'ending':
      return [scene.text, scene.epilogue];
    default:
      return [];
  }
};

/** The entries the scene wrote into the journal during the play, as the journal shows them now. */
const journaledAt = (state: GameState, sceneId: string): string[] => {
  const location = findScene(story, sceneId);
  const written = new Set(location === undefined ? [] : journalEntriesOf(location.scene).map(([, text]) => text));
  return state.journal.flatMap((entry) => (written.has(entry.text) ? [journalEntryText(story, state, entry)] : []));
};

/**
 * Everything the player read at `sceneId`: what was narrated there, what it wrote in the journal, and the scene
 * itself if the game stands at it.
 */
const readAt = ({ events, state }: Played, sceneId: string): string => {
  const narrated = events.flatMap((event) =>
    event.type === 'narration' && event.sceneId === sceneId ? [event.text] : [],
  );
  const scene = findScene(story, state.sceneId)?.scene;
  const standing = scene?.id === sceneId ? standingTexts(scene, state) : [];
  const shown = standing.flatMap((text) => (text === undefined ? [] : [renderText(story, state, text)]));
  return [...narrated, ...journaledAt(state, sceneId), ...shown].join('\n');
};

/** How a fight the game stands at came out, without playing its rounds. */
const foughtTo = (result: CombatResult): GameAction => ({ type: 'resolve-combat', result });

/** Takes the writ and opens the ledger to Thane on deck, aloud for the crew or quietly at the rail. */
const ledgerShown = (aloud: boolean): readonly Step[] => [
  choose('Wait for the captain to come up'),
  choose('Take the writ'),
  choose('Open the ledger for him here, on deck'),
  choose(aloud ? 'Read the arrears aloud' : 'Let him read the abstract quietly'),
];

/** Pays Orsa her forty marks out of the purse, so her runners walk the factor back to the ship. */
const orsaPaid: readonly Step[] = [
  choose('Go down into the anchorage'),
  choose('Find the broker, Orsa Dunmere'),
  choose('Pay her forty marks from the reserve purse'),
  choose('Go back to the Quarter Day'),
];

/** Dough from Mam Pettle and a haggle won leave Orsa friendly and the purse shut; the dice of seed 1 win it. */
const orsaHaggled: readonly Step[] = [
  choose('Go down into the anchorage'),
  choose('Listen along the food stalls'),
  choose('Buy fried dough and let Mam Pettle talk'),
  choose('Find the broker, Orsa Dunmere'),
  choose('Haggle her down'),
  roll('success'),
  choose('Go back to the Quarter Day'),
];

/** From the gangway to the Long Reach: the crew promised wages, the navigator paid from the factor's own pocket. */
const sailedOnPromises: readonly Step[] = [
  choose('Hear them out on deck'),
  choose('Promise full wages when Skerrow pays'),
  choose('Pay her retainer from your own pocket'),
  finish,
];

/** From the gangway to the Long Reach with the crew paid out of the purse. */
const sailedPaid: readonly Step[] = [
  choose('Hear them out on deck'),
  choose('Pay them from the reserve purse'),
  choose('Pay her retainer from your own pocket'),
  finish,
];

const quietlyToOrsa = [...ledgerShown(false), ...orsaPaid];

const paidAtHalver = [...ledgerShown(false), ...orsaHaggled, ...sailedPaid];

/** At sea: the drums put out of the lock, then down to the idle winches. */
const jettisoned: readonly Step[] = [
  choose('Spend two days in hold three'),
  choose('Put the drums out of the lock'),
  choose('Spend the day on the cargo deck'),
];

/** At sea: Dace treated, with dice that lose him, then down to the idle winches. */
const daceLost: readonly Step[] = [
  choose('Spend two days in hold three'),
  choose('See to Dace first'),
  roll('failure'),
  choose('Spend the day on the cargo deck'),
];

/** The ledger shown quietly, Tamsin signed on as medic, Orsa paid, and on to sea. */
const withTamsinAtSea: readonly Step[] = [
  ...ledgerShown(false),
  choose('Go down into the anchorage'),
  choose("Speak to the woman with a medic's bag at the berth board"),
  choose('Ask her why Skerrow'),
  choose("Sign her on as ship's medic"),
  choose('Find the broker, Orsa Dunmere'),
  choose('Pay her forty marks from the reserve purse'),
  choose('Go back to the Quarter Day'),
  ...sailedOnPromises,
];

const strikeHeard: readonly Step[] = [choose('Spend the day on the cargo deck'), choose('Hear what they want')];

/** A day in the navigator's cabin asking what her pencil line is for, which she answers or not as `outcome` says. */
const navigatorAsked = (outcome: CheckTier): readonly Step[] => [
  choose("Spend the day in the navigator's cabin"),
  choose('Ask her what the pencil line is for'),
  roll(outcome),
];

/** The ledger worked and the auditor complimented, with dice that carry both; then Orsa paid and on to sea. */
const flatteredAtHalver: readonly Step[] = [
  choose('Open the ledger while you wait'),
  choose('Work the Skerrow columns properly'),
  roll('success'),
  choose('Take the writ'),
  choose('Compliment his record'),
  roll('success'),
  ...orsaPaid,
];

const flatteredAtSea = [...flatteredAtHalver, ...sailedOnPromises];

/** Days at sea that end at the Tolling Rocks. */
const idleDays: readonly Step[] = [
  choose('Spend the day idle at the rail'),
  choose('Spend the day idle at the rail'),
  choose('Spend the day idle at the rail'),
];

/** Every page shown to Thane, the days run out, and Krass read his own rates at the Tolling Rocks. */
const readKrassHisRates: readonly Step[] = [
  choose('Spend the day over the books with the auditor'),
  choose('Show him every page'),
  ...idleDays,
  choose('Answer the hail'),
  choose('Read him his own interest out of the ledger'),
];

/** The strike broken by a speech the dice let land, then the days run out. */
const strikeBroken: readonly Step[] = [
  choose('Spend the day on the cargo deck'),
  choose('Order them back to work'),
  roll('success'),
  ...idleDays,
];

/** Stands up to the auditor on deck, then lends him the ledger for the night after all; Orsa paid, and on to sea. */
const stonewalledThenLent: readonly Step[] = [
  choose('Wait for the captain to come up'),
  choose('Take the writ'),
  choose('Tell him the House audits itself until Skerrow'),
  roll('success'),
  choose('Offer the auditor the ledger after supper'),
  choose('Find the broker, Orsa Dunmere'),
  choose('Pay her forty marks from the reserve purse'),
  choose('Go back to the Quarter Day'),
  ...sailedOnPromises,
];

/** The night spent at Brae's cot, the dice breaking her fever, then back up to the hub. */
const nightAtBraesCot = (): Played =>
  from(
    'ch3_sump_brother',
    { flags: ['saw_sump', 'met_governor'] },
    choose('Sit up with her yourself, and give the day to it'),
    roll('success'),
    choose('Leave the sump for good and climb back up'),
  );

/** A night at Brae's cot, then up to the guest cell to open the ledger. */
const ledgerOpenedAfterBrae = (): Played =>
  playOn(nightAtBraesCot(), [choose('Open the ledger and settle the account')]);

interface ProseCase {
  readonly name: string;
  readonly play: () => Played;
  readonly scene: string;
  readonly without: readonly string[];
  readonly with: readonly string[];
}

/** A fight won, however its rounds went: who fell and who ran is for the fight's own log to tell. */
const won = (scene: string, flags: readonly string[], before: string, after: string): ProseCase => ({
  name: `the win at ${scene} does not say who fell and who ran`,
  play: () => from(scene, { flags }, foughtTo('win')),
  scene,
  without: [before],
  with: [after],
});

/** How a fight ended, told so that it holds whoever on either side fled or fell on the way to the end. */
const ended = (
  scene: string,
  result: CombatResult,
  without: readonly string[],
  instead: readonly string[],
): ProseCase => ({
  name: `the ${result} at ${scene} holds whoever fled or fell, and ends where the next scene begins`,
  play: () => from(scene, {}, foughtTo(result)),
  scene,
  without,
  with: instead,
});

/** The doubting auditor hears the whole truth once the standing gives the factor a witness he believes. */
const witnessing = (witness: string, standing: Standing): ProseCase => ({
  name: `${witness} speaks for them when the auditor doubts`,
  play: () => from('ch4_audit_doubts', standing),
  scene: 'ch4_audit_doubts',
  without: ['You would need a witness'],
  with: ['Put the whole truth in front of him'],
});

/** What an ending tells of a thread the game left open, read in the ending itself. */
const ending = (scene: string, flags: readonly string[], without: readonly string[], instead: string): ProseCase => ({
  name: `${scene} tells ${instead.split(' ').slice(0, 6).join(' ')}...`,
  play: () => from(scene, { flags }),
  scene,
  without,
  with: [instead],
});

/** The crew's line on the ledger table for what the crew had at Halver and on the Long Reach. */
const crewAtTheLedger = (flags: readonly string[], without: readonly string[], instead: string): ProseCase => ({
  name: `the ledger table tells the crew's account as it stands with ${flags.join(' and ')}`,
  play: () => from('ch3_hub', { flags: ['met_governor', ...flags] }, choose('Open the ledger and settle the account')),
  scene: 'ch3_collect',
  without,
  with: [instead],
});

/** What Gil says in the mess for what the crew had at Halver and on the Long Reach. */
const gilInTheMess = (flags: readonly string[], without: readonly string[], instead: string): ProseCase => ({
  name: `Gil in the mess speaks for the crew as it stands with ${flags.join(' and ')}`,
  play: () => from('ch4_eve', { flags }, choose('Go down to the crew in the mess')),
  scene: 'ch4_crew',
  without,
  with: [instead],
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
    with: ['the back pay you promised them at Halver, now', "Brask will not put the ship's float behind it"],
  },
  {
    name: 'the wages are more than is left in a purse that paid Orsa forty marks',
    play: () => fromTheStart('envoy', 1, ...quietlyToOrsa, choose('Hear them out on deck')),
    scene: 'ch1_wages',
    without: ['The reserve purse is gone', 'That is what the reserve purse held', 'not what it was'],
    with: ['The reserve purse no longer holds their wages.'],
  },
  {
    name: 'the navigator is not told the purse is gone when forty marks went to Orsa',
    play: () => fromTheStart('envoy', 1, ...quietlyToOrsa, ...sailedOnPromises, ...navigatorAsked('success')),
    scene: 'ch2_navigator_price',
    without: ['The reserve purse is gone'],
    with: ['no longer holds her three hundred marks'],
  },
  {
    name: 'a question the navigator would not answer costs a share of the collection',
    play: () => fromTheStart('deck_soldier', 4, ...quietlyToOrsa, ...sailedOnPromises, ...navigatorAsked('failure')),
    scene: 'ch2_navigator_price',
    without: ['The shoals are another chart.'],
    with: ["I have your word on the collection already, and I'll not take more words for the shoals."],
  },
  {
    name: 'Thane remembers a compliment paid at Halver when he asks for the books',
    play: () =>
      fromTheStart('ledger_clerk', 6, ...flatteredAtSea, choose('Spend the day over the books with the auditor')),
    scene: 'ch2_thane',
    without: [],
    with: ['You were kind about my appeals at Halver.'],
  },
  {
    name: 'Thane, who read every page with the factor, promises no question about Krass\'s rates that is never asked',
    play: () => fromTheStart('ledger_clerk', 6, ...flatteredAtSea, ...readKrassHisRates),
    scene: 'ch2_arrival',
    without: ['show me where you read them', 'you will tell me how long you have known'],
    with: ['He does not ask how long you have known.'],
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
    play: () =>
      fromTheStart(
        'envoy',
        1,
        choose('Wait for the captain to come up'),
        choose('Take the writ'),
        choose('Offer him a note of hand on the Skerrow collection'),
      ),
    scene: 'ch1_thane_bribe',
    without: ['House note'],
    with: ['The purse stays shut', 'payable out of the Skerrow collection'],
  },
  {
    name: 'Gil speaks of a ledger shown quietly, not read out, and leaves a purse opened for Orsa to the wages',
    play: () => fromTheStart('envoy', 1, ...quietlyToOrsa),
    scene: 'ch1_departure',
    without: [
      'since you read them out on deck',
      'heard about the purse',
      "what's become of the House's",
      'lighter than it went',
    ],
    with: ["They've heard about Skerrow's arrears."],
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
    play: () => from('ch4_eve', { flags: ['cargo_done', 'cargo_lost'] }, choose('Go down to the crew in the mess')),
    scene: 'ch4_crew',
    without: ['by the stove', 'not stopped shaking', 'says a word about hold three'],
    with: ['Nobody at the table mentions hold three, or what went out of its lock.'],
  },
  {
    name: 'a purse opened for Orsa is not gone when the crew ask for wages',
    play: () => from('ch4_eve', { flags: ['met_orsa', 'reserve_spent'] }, choose('Go down to the crew in the mess')),
    scene: 'ch4_crew',
    without: ['purse is gone', 'nothing in it'],
    with: ["will not cover a crew's wages now"],
  },
  {
    name: 'the water-plant money is the sum chapter 2 found',
    play: () =>
      from(
        'ch4_books',
        { flags: ['books_done'], seed: 2 },
        choose('Run the Skerrow columns once more'),
        roll('success'),
      ),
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
    play: () => from('ch3_restructure_check', { flags: ['krass_ally', 'restructured'] }, roll('success')),
    scene: 'ch3_closing',
    without: [],
    with: ['sleep aboard the Quarter Day'],
  },
  {
    name: 'waking aboard, the factor finds no second summons',
    play: () => from('ch3_restructure_check', { flags: ['krass_ally', 'restructured'] }, roll('success'), finish),
    scene: 'ch4_start',
    without: ['Under your door', 'Bring the book'],
    with: ["Thane's note lies on top of your case"],
  },
  {
    name: 'a bribed auditor who caught the trimmed copy nods once, and only nods',
    play: () => from('ch3_dock', { flags: ['thane_bribed', 'thane_caught_trim'] }),
    scene: 'ch3_dock',
    without: ['does not look at you', 'paid and means to stay paid', 'the worst of it'],
    with: ['gives you a nod', 'Your note of hand', 'the fair copy you trimmed for him'],
  },
  {
    name: 'the arrears are forty-one thousand marks when the ledger is opened at Skerrow',
    play: () => from('ch3_hub', { flags: ['met_governor'] }, choose('Open the ledger and settle the account')),
    scene: 'ch3_collect',
    without: ['forty thousand'],
    with: ['forty-one thousand marks'],
  },
  {
    name: 'the arrears are forty-one thousand marks when the ledger is ash',
    play: () => from('ch4_hall', { flags: ['burnt_ledger'] }, choose('Go in and take your seat at the table')),
    scene: 'ch4_burnt',
    without: ['forty thousand'],
    with: ['forty-one thousand marks'],
  },
  {
    name: 'pages burnt in the lamp chimney are not found where they should be',
    play: () => from('ch4_krass_move', { flags: ['books_forged', 'thane_trimmed'] }, choose('Let the auditor rule')),
    scene: 'ch4_forgery_check',
    without: ['where they should be'],
    with: ['without a stumble'],
  },
  {
    name: 'the forgery covers the three years of the foundry advances',
    play: () => from('ch3_collect', {}, choose('Make the books balance on paper')),
    scene: 'ch3_falsify',
    without: ['two years'],
    with: ['three years of entries'],
  },
  {
    name: 'Corwin is as old as a boy bonded at fifteen who wrote home for six years',
    play: () =>
      from('ch3_foundry', { flags: ['saw_foundry'] }, choose('Talk to the pour shift'), choose('Ask for Rook')),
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
    play: () =>
      from('ch4_tamsin', { flags: ['thane_bribed', 'tamsin_done'] }, choose('Tell her what you have done, all of it')),
    scene: 'ch4_tamsin_truth',
    without: ['envelope'],
    with: ['folded into the manifest'],
  },
  {
    name: 'a forger struck from the roll goes home under guard, by people who were on the rock to guard them',
    play: () => from('ch4_krass_move', { flags: ['books_forged', 'forgery_flawed'] }, choose('Let the auditor rule')),
    scene: 'ending_struck_from_the_roll',
    without: ['working your passage', 'marshal'],
    with: ["Thane's warrant in the tender master's pocket and a works policeman at your elbow"],
  },
  {
    name: 'a night at Brae\'s cot is the night\'s sleep',
    play: nightAtBraesCot,
    scene: 'ch3_hub',
    without: ['Sleep in the guest cell'],
    with: ['Open the ledger'],
  },
  {
    name: 'a gate guard who sent up the stair once will not be lied to again',
    play: () =>
      from(
        'ch3_sump_way',
        { flags: ['met_governor'], seed: 7 },
        choose("Tell the gate guard you come on the auditor's business"),
        roll('failure'),
        choose('Look for a way down to the sump'),
      ),
    scene: 'ch3_sump_way',
    without: ['have your description now'],
    with: ["The governor's people have given the gate guard your name"],
  },
  {
    name: 'the crew, who saw the purse come back slit and empty, are not told it came back lighter',
    play: () => from('ch1_shakedown', {}, foughtTo('surrender')),
    scene: 'ch1_departure',
    without: ['not for them', 'lighter than it went'],
    with: ["They'll cast off when they've been paid"],
  },
  {
    name: 'a purse emptied on the dock is not said to have something left in it',
    play: () => from('ch1_shakedown', {}, foughtTo('surrender'), choose('Hear them out on deck')),
    scene: 'ch1_wages',
    without: ['what is left in it'],
    with: ['no longer holds their wages'],
  },
  {
    name: 'the bosun does not tell a purse that paid Orsa forty marks as if nothing were left in it',
    play: () => fromTheStart('envoy', 1, ...quietlyToOrsa),
    scene: 'ch1_departure',
    without: [
      'what it holds now',
      'opened ashore',
      'word has gone round about the reserve purse',
      'marks have gone out of the reserve purse ashore',
      'come back aboard short',
    ],
    with: ['they know the reserve purse no longer holds their wages.'],
  },
  {
    name: 'the wages are a figure the purse left after Orsa plainly cannot pay',
    play: () => fromTheStart('envoy', 1, ...quietlyToOrsa, choose('Hear them out on deck')),
    scene: 'ch1_wages',
    without: ['a little under three hundred'],
    with: ['two hundred and eighty marks', 'no longer holds their wages'],
  },
  {
    name: 'a doctor who has already nursed hold three in the infirmary is not shown setting it up that day',
    play: () => from('ch2_quiet_hour', { flags: ['cargo_done', 'cargo_lost'] }),
    scene: 'ch2_quiet_hour',
    without: ['by the end of it she has made the place hers'],
    with: ['The place is hers by now', 'Whoever hold three made sick has passed through her hands'],
  },
  {
    name: 'the sound in hold two, left alone once, is not found afresh on the next walk',
    play: () => from('ch2_night_walk', {}),
    scene: 'ch2_night_walk',
    without: ['you hear it: a scrape'],
    with: ['what the watch has been putting down to rats'],
  },
  {
    name: 'the navigator who promised a share at Halver and told her news for nothing is not said to have sold it',
    play: () => from('ch2_navigator_price', { flags: ['navigator_promised'] }),
    scene: 'ch2_navigator_price',
    without: ["buys what I've told you", 'You have my share of the collection to pay already.'],
    with: ['I have your word on the collection already'],
  },
  {
    name: 'the cutter she told of at Halver is not sold to the factor again as news',
    play: () => fromTheStart('deck_soldier', 4, ...quietlyToOrsa, ...sailedOnPromises, ...navigatorAsked('failure')),
    scene: 'ch2_navigator_ask',
    without: ['her: a cutter that waits'],
    with: ['the unlit cutter she spoke of at Halver waits at'],
  },
  {
    name: 'the strikers are not told the purse alone once stretched to what Brask paid with her float',
    play: () => fromTheStart('envoy', 1, ...quietlyToOrsa, ...sailedOnPromises, ...strikeHeard),
    scene: 'ch2_strike_listen',
    without: [
      'will not stretch to it now',
      "Brask's strongbox",
      'float alone',
      "float behind it.",
      'has been opened',
      'for the asking',
    ],
    with: [
      "The reserve purse no longer holds what they ask, and Brask will not put the ship's float behind it while the strike can be ended any other way.",
    ],
  },
  {
    name: 'the bosun who meets a factor robbed on the dock knows their wages were in the purse',
    play: () => from('ch1_shakedown', {}, foughtTo('surrender')),
    scene: 'ch1_departure',
    without: [
      'opened ashore',
      'word has gone round about the reserve purse',
      'marks have gone out of the reserve purse ashore',
      'come back aboard short',
    ],
    with: ['they know the reserve purse no longer holds their wages.'],
  },
  {
    name: 'a medic signed on is not left out of the hands who help the robbed factor aboard',
    play: () => from('ch1_shakedown', { party: ['tamsin_rook'] }, foughtTo('lose')),
    scene: 'ch1_robbed',
    without: ['Two hands from the Quarter Day'],
    with: ['Hands from the Quarter Day help you up the gangway'],
  },
  {
    name: 'the offer to the auditor says it is a note of hand on the collection',
    play: () => from('ch1_thane_first', {}),
    scene: 'ch1_thane_first',
    without: ['Offer him an expediting fee'],
    with: ['Offer him a note of hand on the Skerrow collection'],
  },
  {
    name: 'asking the navigator outright says what a refusal to warm will cost',
    play: () => from('ch2_navigator', { flags: ['navigator_done'] }, choose('Ask her what the pencil line is for')),
    scene: 'ch2_navigator_ask',
    without: ['it will cost your word on a share of the collection'],
    with: ['just hearing it will cost you your word on a share of the collection'],
  },
  {
    name: 'a navigator both retained and promised a share haggles over the shoals once',
    play: () =>
      from(
        'ch2_navigator',
        { flags: ['navigator_done', 'navigator_paid', 'navigator_promised'] },
        choose('Ask her what the pencil line is for'),
        roll('success'),
      ),
    scene: 'ch2_navigator_price',
    without: ["It doesn't buy my shoals", 'The shoals are another chart.', "and I'll hear you."],
    with: [
      "I'll not take more words for the shoals.",
      "Tell me it bought my shoals as well, and I'll call it cheek, and ink them in for you all the same.",
    ],
  },
  {
    name: 'a stowaway hidden in the cabin spends the locked day there too',
    play: () => from('ch2_strike_fight', { flags: ['strike_done', 'wren_hidden'] }, foughtTo('lose')),
    scene: 'ch2_strike_lose',
    without: [],
    with: ['where Wren spends the day with you'],
  },
  {
    name: 'the auditor who asked for the hall before landing sent word ahead',
    play: () => from('ch3_dock', {}),
    scene: 'ch3_dock',
    without: ["auditor has asked for the governor's hall"],
    with: ["auditor has signalled ahead for the governor's hall"],
  },
  {
    name: 'Orsa does not toast a factor who leaned on her',
    play: () => from('ch1_orsa', { flags: ['met_orsa'] }, choose('Lean on her'), roll('success')),
    scene: 'ch1_anchorage',
    without: ['raises her teacup'],
    with: ['Orsa is pouring tea for the next captain'],
  },
  {
    name: 'a medic who saw through the lie is not called one the factor turned away',
    play: () => from('ch1_anchorage', { flags: ['met_tamsin', 'lied_to_tamsin', 'tamsin_turned_away'] }),
    scene: 'ch1_anchorage',
    without: ['The medic you turned away'],
    with: ['The medic from the berth board'],
  },
  {
    name: 'a compliment that misfires does not contradict the appeals it praised',
    play: () => from('ch1_thane_flatter', { seed: 56 }, roll('critFailure')),
    scene: 'ch1_thane_flatter',
    without: ['overruled'],
    with: ['reading up on him'],
  },
  {
    name: 'Thane remembers the night he had the ledger, and the stand on deck before it',
    play: () =>
      fromTheStart('ledger_clerk', 3, ...stonewalledThenLent, choose('Spend the day over the books with the auditor')),
    scene: 'ch2_thane',
    without: ['You did say at Skerrow', 'Show him a fair copy'],
    with: ['We began badly at Halver', 'the night you lent it me'],
  },
  {
    name: 'Thane does not count eleven days to the colony on a day of the voyage already gone',
    play: () => from('ch2_ship', {}, choose('Spend the day over the books with the auditor')),
    scene: 'ch2_thane',
    without: ['eleven days from the colony'],
    with: ['the better part of the Reach still to cross'],
  },
  {
    name: 'the copy for Thane leaves out the foundry advances, named before it, not Krass, who may not be',
    play: () => from('ch2_ship', {}, choose('Spend the day over the books with the auditor')),
    scene: 'ch2_thane',
    without: ['Krass entries', 'waits the column headed'],
    with: ['a column headed "foundry advances"', 'without the foundry advances'],
  },
  {
    name: 'Tamsin is not promised Skerrow in a week on a voyage whose days are counted',
    play: () => from('ch2_ship', { party: ['tamsin_rook'] }, choose('Spend the day in the infirmary with Tamsin')),
    scene: 'ch2_quiet_hour',
    without: ['in a week'],
    with: ["We're nearer every watch."],
  },
  {
    name: 'with a medic aboard, the factor is not all the doctoring Dace will get',
    play: () => from('ch2_cargo', { flags: ['cargo_done'], party: ['tamsin_rook'] }, choose('See to Dace first')),
    scene: 'ch2_cargo_treat',
    without: ['all the doctoring he will get'],
    with: ['may decide whether he sees Skerrow'],
  },
  {
    name: 'the strikers do not refuse to work a hold whose drums are over the side',
    play: () => from('ch2_strike', { flags: ['cargo_done', 'cargo_lost'] }),
    scene: 'ch2_strike',
    without: ["we're not working hold three", "we've been working hold three"],
    with: ["every one of us has had our hands in it since Halver, at a deck hand's rate."],
  },
  {
    name: 'the navigator names the price the purse is measured against',
    play: () =>
      from(
        'ch2_navigator',
        { flags: ['navigator_done'] },
        choose('Ask her what the pencil line is for'),
        roll('success'),
      ),
    scene: 'ch2_navigator_price',
    without: ['without blinking, and waits'],
    with: ['three hundred marks in coin'],
  },
  {
    name: 'Krass asks for a copy of the accounts his men have already leafed through',
    play: () => from('ch2_krass_arrives', { flags: ['krass_alerted', 'reserve_spent'] }, choose('Answer the hail')),
    scene: 'ch2_krass_hail',
    without: ['Only a look'],
    with: ['a copy of the Skerrow accounts'],
  },
  {
    name: 'the ship lies off Skerrow for the night and docks once, in chapter 3',
    play: () =>
      from(
        'ch2_krass_arrives',
        { flags: ['navigator_warned', 'cargo_saved'] },
        choose('Run the shoal passage Ilse marked'),
      ),
    scene: 'ch2_arrival',
    without: ['in to the outer lock', 'dock cranes'],
    with: ['waits for the morning watch'],
  },
  {
    name: 'the captain does not come in and lay the writ down again when the factor comes back from questions',
    play: () =>
      from(
        'ch1_captain_hall',
        { flags: ['saw_krass_debt'] },
        choose('Ask her about the commission'),
        choose('That will do'),
      ),
    scene: 'ch1_captain_hall',
    without: ['fills the doorway', 'She lays a sealed writ', 'Your eyes go to the marked page'],
    with: ["The House's writ lies between you", 'still marks the page of foundry advances'],
  },
  {
    name: 'a writ left lying on the ledger is not picked back up on the way back to it',
    play: () => from('ch1_captain_hall', {}, choose('Refuse the writ'), choose('Tell her your answer stands')),
    scene: 'ch1_refuse_confirm',
    without: ['Pick the writ back up', 'Lay the writ on her table'],
    with: ['Take back your answer', 'Leave the writ where it lies'],
  },
  {
    name: 'the factor waits in the writ-room for a captain who comes to it',
    play: () => fromTheStart('envoy', 1),
    scene: 'ch1_start',
    without: ['Go up and find the captain'],
    with: ['Wait for the captain'],
  },
  {
    name: 'the captain who was below on the cargo deck comes up before she sits across the table',
    play: () => fromTheStart('envoy', 1, choose('Wait for the captain to come up')),
    scene: 'ch1_captain_hall',
    without: ['Across the writ-room table the', 'Brask has come up from the cargo deck'],
    with: ['Captain Brask sits across the writ-room table from you'],
  },
  {
    name: "the creditors are read off the sealed writ's docket, not out of it, and not in the ledger's hand",
    play: () => fromTheStart('envoy', 1),
    scene: 'ch1_start',
    without: ["The writ's list", 'the careful hand', 'the Exchequer and, under it, one E. Krass'],
    with: ["its docket written on the outside in a House clerk's copperplate", "the colony's other creditor, one E. Krass"],
  },
  {
    name: 'the captain is not named before she comes through the door',
    play: () => from('ch1_ledger', {}, choose('Work the Skerrow columns properly')),
    scene: 'ch1_ledger_lore',
    without: ['Brask'],
    with: ['before the captain is through the door'],
  },
  {
    name: "the dock thugs beaten off are grey-cord men, not Krass's to a factor who may never have heard of him",
    play: () => from('ch1_shakedown', {}, foughtTo('win')),
    scene: 'ch1_shakedown',
    without: ['Krass'],
    with: ['Beat off two grey-cord men'],
  },
  {
    name: "the robbers on the dock are grey-cord men, not Krass's to a factor who may never have heard of him",
    play: () => from('ch1_shakedown', {}, foughtTo('surrender')),
    scene: 'ch1_robbed',
    without: ['Krass'],
    with: ['two men with grey cords at their wrists'],
  },
  {
    name: 'the knife bought for the voyage is about the factor on the dock, not on its way to the ship',
    play: () => from('ch1_supplies', {}, choose('The combat blade')),
    scene: 'ch1_anchorage',
    without: ['on its way to the ship', 'What you bought from the chandler is tucked inside your coat.'],
    with: ["You are down in Halver's market"],
  },
  {
    name: 'Orsa, met straight from the gangway, sells her good word, not charts never seen again',
    play: () => from('ch1_anchorage', {}, choose('Find the broker, Orsa Dunmere')),
    scene: 'ch1_orsa',
    without: ['charts', 'since the berth board'],
    with: ['watched you all the way from the gangway', 'Forty marks buys my good word on the docks'],
  },
  {
    name: "forty marks out of the purse buy Orsa's word on the docks, not charts",
    play: () => from('ch1_orsa', { flags: ['met_orsa'] }, choose('Pay her forty marks from the reserve purse')),
    scene: 'ch1_orsa_pay',
    without: ['charts'],
    with: ['My word will be on the docks before you are.', 'for her good word on the docks'],
  },
  {
    name: 'Mam Pettle does not send to Orsa a factor who has had her tea already',
    play: () =>
      from('ch1_gossip', { flags: ['met_orsa', 'gossip_heard'] }, choose('Buy fried dough and let Mam Pettle talk')),
    scene: 'ch1_gossip_dough',
    without: ['Go and see Orsa'],
    with: ["You do not mention that you have drunk Orsa's tea already."],
  },
  {
    name: 'the page Thane reads on deck is the abstract of the arrears, not the foundry advances a fair copy leaves out',
    play: () => from('ch1_thane_first', {}, choose('Open the ledger for him here, on deck')),
    scene: 'ch1_thane_public',
    without: ['open it at the Skerrow quarters', 'Show him the pages'],
    with: ['the abstract of the arrears', 'Let him read the abstract quietly'],
  },
  {
    name: 'the eleven days of the Reach are not counted in the journal before the ship is in it',
    play: () => fromTheStart('envoy', 1, ...paidAtHalver),
    scene: 'ch1_launch',
    without: ['Eleven days'],
    with: ['with the bosun singing the lines off.'],
  },
  {
    name: 'a bribed auditor keeps to his papers in the wardroom, not to his cabin',
    play: () =>
      from('ch1_navigator', { flags: ['thane_bribed'] }, choose('Pay her retainer from your own pocket'), finish),
    scene: 'ch2_start',
    without: ['keeps to his cabin'],
    with: ['Thane keeps to his papers'],
  },
  {
    name: 'a sleep that costs a day says so, and so does the ship',
    play: () => from('ch2_ship', {}),
    scene: 'ch2_ship',
    without: ['Sleep through a full watch', 'some things take more than one'],
    with: ['Sleep the day through', 'A day given to one thing is not given to another'],
  },
  {
    name: 'the two days the hold costs are two days in the telling',
    play: () => from('ch2_cargo', { flags: ['cargo_done'] }, choose('Patch the drum seals'), roll('success')),
    scene: 'ch2_cargo_fix',
    without: ['four hours'],
    with: ['It takes two days'],
  },
  {
    name: 'the weeping drums are seen to while the factor saves Dace',
    play: () => from('ch2_cargo', { flags: ['cargo_done'] }, choose('See to Dace first'), roll('success')),
    scene: 'ch2_cargo_treat',
    without: ['in the next hour', 'by evening'],
    with: ['the three weeping drums lashed under a tarpaulin'],
  },
  {
    name: 'a strike the factor ran from ends, and is not said to go on',
    play: () => from('ch2_strike_fight', {}, foughtTo('flee')),
    scene: 'ch2_strike_fight',
    without: ['the strike goes on'],
    with: ['Gil gets the winches turning again on his own word'],
  },
  {
    name: 'the hour with Tamsin is not the first quiet one after a day idle at the rail',
    play: () =>
      from(
        'ch2_ship',
        { party: ['tamsin_rook'] },
        choose('Spend the day idle at the rail'),
        choose('Spend the day in the infirmary with Tamsin'),
      ),
    scene: 'ch2_quiet_hour',
    without: ['first quiet hour'],
    with: ['It is a quiet hour, and you find you have needed one.'],
  },
  {
    name: 'Thane, lent the book at Halver, marks a refusal to sit over it at sea',
    play: () =>
      from(
        'ch2_ship',
        { flags: ['thane_saw_everything'] },
        choose('Spend the day over the books with the auditor'),
        choose('Refuse: he audits at Skerrow, not aboard'),
      ),
    scene: 'ch2_thane_refuse',
    without: ['He said nothing'],
    with: ['You lent me this book the night we left Halver', 'He said very little'],
  },
  {
    name: 'the navigator is paid her three hundred marks in words as well as out of the purse',
    play: () =>
      from(
        'ch2_navigator',
        { flags: ['navigator_done'] },
        choose('Ask her what the pencil line is for'),
        roll('success'),
      ),
    scene: 'ch2_navigator_price',
    without: [],
    with: ['"Three hundred marks, Ilse. It is all the House sent."'],
  },
  {
    name: 'a ship that cracks on is caught before it is boarded',
    play: () => from('ch2_krass_arrives', {}, choose('Crack on and refuse to stop')),
    scene: 'ch2_boarders',
    without: [
      "There is no shaking the cutter's boats off now",
      'at any speed',
      "The cutter's boats are alongside",
      'to catch ships like her',
      'They are alongside',
    ],
    with: ["Krass's boats are alongside, and their grapnels hold fast along the Quarter Day's flank."],
  },
  {
    name: 'boarders the factor fled from do not thank the factor',
    play: () => from('ch2_boarders', { flags: ['krass_enemy'] }, foughtTo('flee')),
    scene: 'ch2_boarded',
    without: ['thanks you'],
    with: ['When their boats have gone it lies on the table'],
  },
  {
    name: 'the captain, asked about Krass, is not found out by the marked page again on the way back to the writ',
    play: () =>
      from(
        'ch1_captain_hall',
        { flags: ['saw_krass_debt'] },
        choose('Ask her about the commission'),
        choose('Who is Krass?'),
        choose('That will do'),
      ),
    scene: 'ch1_captain_hall',
    without: ['Brask has seen it', 'keeps her eyes on the porthole'],
    with: ['the page of foundry advances in the ledger, where Brask will not look'],
  },
  {
    name: 'standing in the auditor\'s way, the factor cites the law once, in narration after the spoken line',
    play: () => from('ch1_thane_first', {}, choose('Tell him the House audits itself until Skerrow')),
    scene: 'ch1_thane_stonewall',
    without: ['"The Skerrow accounts are House property'],
    with: ['cite the law to him: the Skerrow accounts are House property'],
  },
  {
    name: 'an expediting fee taken in the morning does not come back out at supper before the ship sails',
    play: () => from('ch1_thane_bribe', {}, roll('success')),
    scene: 'ch1_thane_bribe',
    without: ['at supper'],
    with: ['it stays there for as long as you are watching'],
  },
  {
    name: 'a navigator retained at Halver is owed only the crossing, and a ship stopped at the Rocks is not brought in past them',
    play: () =>
      from('ch2_krass_hail', { flags: ['navigator_paid'] }, choose('Sell him a copy of the Skerrow accounts')),
    scene: 'ch2_arrival',
    without: ['brought you in to the hour', "Ilse's course"],
    with: ["Ilse's reckoning across the Reach", 'brought you in on the day a fair crossing should'],
  },
  {
    name: 'the navigator who took the factor\'s own marks for a retainer names her price with that in mind',
    play: () =>
      from(
        'ch2_navigator',
        { flags: ['navigator_done', 'navigator_paid'] },
        choose('Ask her what the pencil line is for'),
        roll('success'),
      ),
    scene: 'ch2_navigator_price',
    without: ['This is what I paid for.', 'That bought you my Reach.'],
    with: ['and that bought you my Reach.', 'Call it paid for both'],
  },
  {
    name: 'the hold that weeps is named by its drums before anyone goes down to it',
    play: () => from('ch2_ship', {}),
    scene: 'ch2_ship',
    without: ['the weeping hold'],
    with: ['hold three, where the quench-salt drums have started to weep'],
  },
  {
    name: 'the fair share is written out on the spot, not promised for later',
    play: () => from('ch2_strike_listen', {}),
    scene: 'ch2_strike_listen',
    without: ["You'll have it before we dock."],
    with: ["in writing and witnessed. You'll have it now."],
  },
  {
    name: 'a strike paid from an emptied purse is not paid from what the purse covers',
    play: () => from('ch2_strike_fight', { flags: ['strike_done', 'reserve_spent'] }, foughtTo('surrender')),
    scene: 'ch2_strike_pay',
    without: ['What the reserve purse cannot cover', 'what the purse could not', 'makes up the rest'],
    with: ["the ship's trading float makes up whatever the House's purse cannot"],
  },
  {
    name: 'a crew promised its wages and paid them at sea is not waiting on the collection for them',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'promised_wages', 'wages_paid'] },
        choose('Open the ledger and settle the account'),
      ),
    scene: 'ch3_collect',
    without: [
      'watching what you do with the collection',
      'already in their pockets',
      'and coin as well',
      'your word on their money',
      'have had your word, and they will be counting what it was worth. The crew\'s back wages were counted out',
      'your word on their pay as well',
    ],
    with: ['They have had their back wages, counted into their hands. They have had your word on their pay, for'],
  },
  {
    name: 'the way down Wren gave the factor is one she told of, not one the player never saw her draw',
    play: () => from('ch3_sump_way', { flags: ['wren_hidden'] }),
    scene: 'ch3_sump_way',
    without: ['with her finger in the dust of your cabin', 'the way home Wren told you of as the quay came in sight'],
    with: ['the way home Wren told you of, an old drain behind the slag heap'],
  },
  {
    name: 'the captain, come back to from a question, is not introduced again, nor the docket read out again',
    play: () => from('ch1_captain_hall', {}, choose('Ask her about the commission'), choose('That will do')),
    scene: 'ch1_captain_hall',
    without: [
      'She is fifty and looks it',
      'its docket written on the outside',
      'Captain Odile Brask',
      'greatcoat',
      'She waits to see what you will do with it.',
    ],
    with: ["The House's writ lies between you", 'the writ is yours to take or leave'],
  },
  {
    name: 'a question the captain has answered is not offered again, and she does not start over',
    play: () =>
      from('ch1_captain_hall', {}, choose('Ask her about the commission'), choose('What is wrong at Skerrow?')),
    scene: 'ch1_captain_questions',
    without: [
      'What is wrong at Skerrow?',
      "The writ's docket names",
      '"Ask, then,"',
      '"Ask what you like,"',
      'doorway',
      'Brask hears each question out',
    ],
    with: ['Brask waits across the table for your questions', 'Who is this auditor?'],
  },
  {
    name: 'the unnamed creditor of the ledger is the one the docket names besides the House',
    play: () => from('ch1_ledger', {}, choose('Work the Skerrow columns properly'), roll('success')),
    scene: 'ch1_ledger_lore',
    without: ["The writ's docket names only one creditor besides the Exchequer."],
    with: ["The writ's docket names only one creditor besides the House."],
  },
  {
    name: 'the auditor gives his own name, and the compliment needs nothing the captain told',
    play: () => from('ch1_captain_hall', {}, choose('Take the writ')),
    scene: 'ch1_thane_first',
    without: ['Auditor Calloway Thane sets the stool', 'Three charters'],
    with: ['"Calloway Thane, of the Exchequer.', 'I have read your appeals'],
  },
  {
    name: 'the abstract on deck is in the careful hand, and the bosun is not named before he is met',
    play: () => from('ch1_thane_first', {}, choose('Open the ledger for him here, on deck')),
    scene: 'ch1_thane_public',
    without: ["in the governor's loops", 'Bosun Abernay'],
    with: ['totted up in a small, careful hand', 'The bosun is at the rail'],
  },
  {
    name: 'the medic is seen at the berth board in the choice that offers her',
    play: () => from('ch1_anchorage', {}),
    scene: 'ch1_anchorage',
    without: ['Speak to the medic at the berth board'],
    with: ["Speak to the woman with a medic's bag at the berth board"],
  },
  {
    name: 'Orsa promises her word keeps the dock men off, not her tea, which a haggler drinks too',
    play: () => from('ch1_anchorage', {}, choose('Find the broker, Orsa Dunmere')),
    scene: 'ch1_orsa',
    without: ["people I've had tea with"],
    with: ["Krass's boys don't trouble anyone I've put my word on."],
  },
  {
    name: "thirty haggled marks buy Orsa's word in the market, not the runners the dock men meet",
    play: () => from('ch1_orsa', { flags: ['met_orsa'] }, choose('Haggle her down'), roll('success')),
    scene: 'ch1_orsa_haggle',
    without: ['sends no runners to walk a factor home'],
    with: ['Thirty buys my word in the market.', "you've haggled them away"],
  },
  {
    name: 'forty marks to Orsa leave the purse thin, before anyone has said the crew is owed',
    play: () => from('ch1_orsa', { flags: ['met_orsa'] }, choose('Pay her forty marks from the reserve purse')),
    scene: 'ch1_orsa_pay',
    without: ['will not cover the crew'],
    with: ['thinner than the voyage may need'],
  },
  {
    name: "Orsa's copy of the note shows what the foundry advances are",
    play: () => from('ch1_orsa', { flags: ['met_orsa'] }, choose('Lean on her'), roll('success')),
    scene: 'ch1_orsa_threaten',
    without: [],
    with: ['entered in its books', 'as foundry advances', 'the foundry advances in the Skerrow ledger are his loan'],
  },
  {
    name: 'a purse emptied on the dock is not measured against what is left in it, nor said to be opened',
    play: () => from('ch1_shakedown', {}, foughtTo('surrender'), choose('Hear them out on deck')),
    scene: 'ch1_wages',
    without: ['more than is left', 'has been opened', 'holds now', 'not what it was'],
    with: ['The reserve purse no longer holds their wages.'],
  },
  {
    name: 'the ship is laid out once, as the voyage begins, and the winches stop on the first watch',
    play: () => from('ch1_navigator', {}, choose('Pay her retainer from your own pocket'), finish),
    scene: 'ch2_start',
    without: [],
    with: ["The Quarter Day's world is three decks long now", 'the winches on the cargo deck have stopped'],
  },
  {
    name: 'a day that comes round again at the rail does not lay out the ship again',
    play: () => from('ch2_ship', {}, choose('Spend the day idle at the rail')),
    scene: 'ch2_ship',
    without: ['three decks long'],
    with: ['Watch follows watch.'],
  },
  {
    name: 'the choices that cost a day or two say so before they are taken',
    play: () => from('ch2_ship', { party: ['tamsin_rook'] }),
    scene: 'ch2_ship',
    without: [
      'Inspect the weeping hold',
      'Sit with Tamsin in the infirmary',
      "Knock at the navigator's cabin",
      'Go over the books',
      'Go down to the idle winches',
      'Walk the ship in the night watch',
    ],
    with: [
      'Spend two days in hold three, where the quench-salt drums have started to weep',
      'Spend the day in the infirmary with Tamsin',
      "Spend the day in the navigator's cabin",
      'Spend the day over the books with the auditor',
      'Spend the day on the cargo deck, where the winches stand idle',
      'Spend the day walking the ship, on into the night watch',
    ],
  },
  {
    name: 'the day with Tamsin is a day, and its quiet hour comes at the end of it',
    play: () => from('ch2_ship', { party: ['tamsin_rook'] }, choose('Spend the day in the infirmary with Tamsin')),
    scene: 'ch2_quiet_hour',
    without: ['has made the infirmary hers in a day'],
    with: ['You give the day to the infirmary'],
  },
  {
    name: "a day in the navigator's cabin is not left the moment it begins",
    play: () => from('ch2_ship', {}, choose("Spend the day in the navigator's cabin")),
    scene: 'ch2_navigator',
    without: ['Leave her to her charts', 'Watch her work, and ask her nothing'],
    with: ['Leave her to her line at the last lamp'],
  },
  {
    name: 'the auditor finds more than the one column, not one the factor missed, and does not say what the column is',
    play: () =>
      from('ch2_ship', {}, choose('Spend the day over the books with the auditor'), choose('Show him every page')),
    scene: 'ch2_thane_honest',
    without: ['You missed one', 'what I had missed', 'He found more than the foundry advances'],
    with: [
      'There is more here than the one column, Factor.',
      'Whatever that column at the back turns out to be',
      'Besides that column of foundry advances, he found',
    ],
  },
  {
    name: 'the strike is paid out of the purse and the float in the label, and the float is why it stays locked',
    play: () => from('ch2_strike', { flags: ['strike_done', 'reserve_spent'] }, choose('Hear what they want')),
    scene: 'ch2_strike_listen',
    without: ['Pay them from the reserve purse', 'it will not cover what they ask'],
    with: ["Pay them out of the purse and the ship's float", "Brask will not put the ship's float behind it"],
  },
  {
    name: 'a strike paid on surrender with the purse spent is paid from the float, not the purse',
    play: () => from('ch2_strike_fight', { flags: ['strike_done', 'reserve_spent'] }, foughtTo('surrender')),
    scene: 'ch2_strike_pay',
    without: [
      'whatever the reserve purse still holds',
      'out of the purse and the ship',
      "whatever is left in the House's purse goes on the cover first",
      'whatever the purse had left',
      'for the asking',
    ],
    with: [
      "Brask would not put the ship's float behind it while the strike could be ended any other way.",
      "with Brask's float making up what the House's purse could not",
    ],
  },
  {
    name: 'the strikers speak of what the drums did to Dace, whether he lived or died',
    play: () => from('ch2_strike', { flags: ['cargo_done', 'cargo_lost'] }),
    scene: 'ch2_strike',
    without: ['what it does to a man'],
    with: ["You've seen what it did to Dace."],
  },
  {
    name: 'with no medicine of the factor\'s own, Dace is sent aft to whoever keeps the infirmary',
    play: () => fromTheStart('envoy', 1, ...withTamsinAtSea, choose('Spend two days in hold three')),
    scene: 'ch2_cargo',
    without: ['while someone who does is fetched', 'send him aft'],
    with: ['whatever you do down here, you will be doing it to the drums.'],
  },
  {
    name: 'Dace dies past the mending of the infirmary, where a medic aboard would have him',
    play: () =>
      from(
        'ch2_cargo',
        { flags: ['cargo_done'], party: ['tamsin_rook'], seed: 7 },
        choose('See to Dace first'),
        roll('failure'),
      ),
    scene: 'ch2_cargo_treat',
    without: ['not enough. Dace dies'],
    with: ['By the time he is carried aft to the infirmary the fever is past'],
  },
  {
    name: 'Dace treated, Gil warns of what the salt does to the water at Skerrow',
    play: () => from('ch2_cargo', { flags: ['cargo_done'] }, choose('See to Dace first'), roll('success')),
    scene: 'ch2_cargo_treat',
    without: ["if this salt ever reaches a colony's water"],
    with: ['the quench pits drain down to the sump', 'Gil says Skerrow\'s quench pits drain to the sump'],
  },
  {
    name: 'the navigator names a price in coin, not a purse the ship knows was emptied on the dock',
    play: () =>
      from(
        'ch2_navigator',
        { flags: ['navigator_done', 'reserve_spent', 'krass_alerted'] },
        choose('Ask her what the pencil line is for'),
        roll('success'),
      ),
    scene: 'ch2_navigator_price',
    without: ["the House's reserve purse, all three hundred marks", 'has been opened'],
    with: ['three hundred marks in coin', 'The reserve purse no longer holds her three hundred marks.'],
  },
  {
    name: 'a strike nobody went down to is over when the cutter comes',
    play: () =>
      from(
        'ch2_ship',
        {},
        choose('Spend the day idle at the rail'),
        choose('Spend the day idle at the rail'),
        choose('Spend the day idle at the rail'),
        choose('Spend the day idle at the rail'),
      ),
    scene: 'ch2_krass_arrives',
    without: ['whatever has passed on the cargo deck'],
    with: ['every hand aboard to a station.'],
  },
  {
    name: "the navigator's retainer and her share are remembered at Skerrow",
    play: () =>
      from(
        'ch2_krass_arrives',
        { flags: ['navigator_paid', 'navigator_promised', 'navigator_warned'] },
        choose('Run the shoal passage Ilse marked'),
      ),
    scene: 'ch2_arrival',
    without: [],
    with: ['the one your own marks paid for at Halver', 'when the collection will be made'],
  },
  {
    name: 'the captain is named and seen at her work on the cargo deck before she comes up to the writ-room',
    play: () => fromTheStart('envoy', 1),
    scene: 'ch1_start',
    without: ["The captain's compliments", 'be down directly'],
    with: ["Captain Brask's compliments", "she'll be up directly", 'a grey-haired woman in a salt-stained greatcoat'],
  },
  {
    name: 'a writ slid aside to open the ledger lies on the table, with the marked page in the ledger, not under it',
    play: () => from('ch1_ledger', { flags: ['saw_krass_debt'] }, choose('Close it; the captain is coming')),
    scene: 'ch1_captain_hall',
    without: ['On the ledger between you', 'Under the writ'],
    with: ["The House's writ lies between you", 'still marks the page of foundry advances in the ledger'],
  },
  {
    name: 'a writ slid aside to open the ledger is refused where it lies, on the table',
    play: () =>
      from(
        'ch1_ledger',
        {},
        choose('Close it; the captain is coming'),
        choose('Refuse the writ'),
        choose('Tell her your answer stands'),
      ),
    scene: 'ch1_refuse_confirm',
    without: ['on the green leather'],
    with: ['The writ lies on the table between you.'],
  },
  {
    name: 'the chandler sells one thing because the factor keeps the rest of a purse that pays for more later',
    play: () => from('ch1_anchorage', {}, choose('Buy stores for the voyage')),
    scene: 'ch1_supplies',
    without: [
      'will stretch to one of them',
      'keep the rest of it for whatever the Reach asks of you',
      'Your own purse will pay for one of them and still keep marks back for whatever else the Reach asks of you',
    ],
    with: ['Your own purse will pay for one and still keep marks back for the Reach'],
  },
  {
    name: 'the men who watch the gangways are known by the cords at their wrists before anyone names them',
    play: () => from('ch1_gossip', {}, choose('Buy fried dough and let Mam Pettle talk')),
    scene: 'ch1_gossip_dough',
    without: ['grey-cord men'],
    with: ['where the men with grey cords at their wrists stand'],
  },
  {
    name: "Orsa's runner goes to the men with grey cords, not to grey-cord men nobody has named",
    play: () => from('ch1_orsa', { flags: ['met_orsa'], seed: 4 }, choose('Lean on her'), roll('failure')),
    scene: 'ch1_orsa_threaten',
    without: ['grey-cord men'],
    with: ['towards the men by the bollards with grey cords at their wrists'],
  },
  {
    name: "the hands at the rail see Orsa's runners bring the factor back, and know what they cost",
    play: () => fromTheStart('envoy', 1, ...quietlyToOrsa),
    scene: 'ch1_clean_departure',
    without: [],
    with: ["who know what Orsa's runners cost, watch them go"],
  },
  {
    name: 'the hands who stop the winches on the first watch still sail the ship',
    play: () => from('ch1_navigator', {}, choose('Pay her retainer from your own pocket'), finish),
    scene: 'ch2_start',
    without: [],
    with: ['though the hands still stand their watches and sail the ship'],
  },
  {
    name: 'the night walk takes the day before the night watch',
    play: () => from('ch2_ship', {}, choose('Spend the day walking the ship')),
    scene: 'ch2_night_walk',
    without: ['The night watch is the quietest place'],
    with: ['You give the day to walking the ship'],
  },
  {
    name: 'the arrangement with a bribed auditor takes the day it costs',
    play: () =>
      from(
        'ch2_ship',
        { flags: ['thane_bribed'] },
        choose('Spend the day over the books with the auditor'),
        choose('Remind him of your arrangement'),
      ),
    scene: 'ch2_thane',
    without: ['for an hour'],
    with: ['spent the day talking about the weather'],
  },
  {
    name: 'the fair copy keeps the ledger\'s folio numbers, so the gap the advances leave is there to find',
    play: () =>
      from(
        'ch2_ship',
        {},
        choose('Spend the day over the books with the auditor'),
        choose('Show him a fair copy without the foundry advances'),
      ),
    scene: 'ch2_thane_trim',
    without: ['so that the gap will not show'],
    with: [
      "The copy keeps the ledger's folio numbers",
      "between the last quarter's accounts and the bond schedules",
    ],
  },
  {
    name: 'the cutter that grapples after a hail is not outrun, and its grapnels are not thrown twice',
    play: () => from('ch2_krass_hail', {}, choose('Tell him to clear the lane')),
    scene: 'ch2_boarders',
    without: ['outrun', 'Grapnels bite', 'There is no shaking', 'at any speed'],
    with: ["their grapnels hold fast along the Quarter Day's flank"],
  },
  {
    name: 'Thane watches from the bridge the factor is on, and sees the pages his fair copy left out',
    play: () => from('ch2_krass_hail', { flags: ['thane_trimmed'] }, choose('Sell him a copy of the Skerrow accounts')),
    scene: 'ch2_krass_sell',
    without: ['you learn at supper'],
    with: ['Thane, at the back of the bridge', 'the folios that were not in the fair copy he initialled at sea'],
  },
  {
    name: 'Wren sleeps the last night aboard, and the station is seen close to only in the morning',
    play: () =>
      from(
        'ch2_krass_arrives',
        { flags: ['wren_hidden', 'navigator_warned'] },
        choose('Run the shoal passage Ilse marked'),
      ),
    scene: 'ch2_arrival',
    without: ['at the porthole', 'stacks breathe'],
    with: ['Wren sleeps at last', 'a red glow at one end where the foundry is'],
  },
  {
    name: 'a strike nobody went down to ends with every winch turning for the lock, and a day slept is not forgotten',
    play: () =>
      from(
        'ch2_ship',
        {},
        choose('Sleep the day through'),
        choose('Spend the day idle at the rail'),
        choose('Spend the day idle at the rail'),
        choose('Spend the day idle at the rail'),
        choose('Answer the hail'),
        choose('Sell him a copy of the Skerrow accounts'),
      ),
    scene: 'ch2_arrival',
    without: [
      'for the first time in days',
      'whatever the hands still want of you',
      'every winch on the cargo deck is turning',
      "Gil will not have Skerrow see the Quarter Day's hands sitting idle.",
      'sitting idle',
    ],
    with: [
      'soon every winch there is turning',
      'a lock at dawn is work they signed on for.',
      'You sleep what is left of the night.',
    ],
  },
  {
    name: 'the leverage on Krass is locked on what the books pay him, not on a column the factor may never have seen',
    play: () => from('ch2_krass_arrives', {}, choose('Answer the hail')),
    scene: 'ch2_krass_hail',
    without: ['what the foundry advances really are'],
    with: ['You would have to know what the Skerrow books really pay him.'],
  },
  {
    name: 'Krass, the creditor, is read his own interest, not his debts',
    play: () => from('ch2_krass_arrives', { flags: ['saw_krass_debt'] }, choose('Answer the hail')),
    scene: 'ch2_krass_hail',
    without: ['his own debts'],
    with: ['Read him his own interest out of the ledger'],
  },
  {
    name: 'Thane hears the folios his fair copy left out read to Krass',
    play: () =>
      from(
        'ch2_krass_hail',
        { flags: ['saw_krass_debt', 'thane_trimmed'] },
        choose('Read him his own interest out of the ledger'),
      ),
    scene: 'ch2_krass_leverage',
    without: [],
    with: ['the folios that were not in the fair copy he initialled at sea'],
  },
  {
    name: 'the navigator is asked about the pencil line she covers, not what she watches for',
    play: () => from('ch2_ship', {}, choose("Spend the day in the navigator's cabin")),
    scene: 'ch2_navigator',
    without: ['what she keeps watching for'],
    with: ['Ask her what the pencil line is for'],
  },
  {
    name: 'the navigator speaks her terms and then waits, not waits and speaks',
    play: () =>
      from(
        'ch2_navigator',
        { flags: ['navigator_done', 'navigator_promised'] },
        choose('Ask her what the pencil line is for'),
        roll('success'),
      ),
    scene: 'ch2_navigator_price',
    without: ['Then she waits. "', 'The shoals are another chart."'],
    with: ['for the shoals." Then she waits.'],
  },
  {
    name: 'the fair paper the factor promised witnessed is witnessed on a plain success too',
    play: () =>
      from(
        'ch2_strike_listen',
        { flags: ['strike_done'] },
        choose('Promise every hand a fair share of the collection'),
        roll('success'),
      ),
    scene: 'ch2_strike_promise',
    without: [],
    with: ['where Thane witnesses it'],
  },
  {
    name: 'the infirmary after hold three keeps what was done there for its sick, whether Dace lived or died',
    play: () =>
      from(
        'ch2_cargo',
        { flags: ['cargo_done'], party: ['tamsin_rook'], seed: 7 },
        choose('See to Dace first'),
        roll('failure'),
        choose('Spend the day in the infirmary with Tamsin'),
      ),
    scene: 'ch2_quiet_hour',
    without: [],
    with: ['Whoever hold three made sick has passed through her hands'],
  },
  {
    name: 'the clerk who leads Thane away at the dock is not a second one when none came first',
    play: () => from('ch3_dock', {}),
    scene: 'ch3_dock',
    without: ['a different clerk'],
    with: ["one of the governor's clerks leads him away"],
  },
  {
    name: 'a crew promised pay at Halver and paid at sea are not still owed the promise when the ledger is opened',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'promised_wages', 'wages_paid'] },
        choose('Open the ledger and settle the account'),
      ),
    scene: 'ch3_collect',
    without: [
      'your word that Skerrow would pay them',
      'at least',
      'have had your word, and they will be counting what it was worth',
      'counted out into their hands under your eye',
      'your word on their pay as well',
      'Gil has it by heart',
    ],
    with: ['They have had your word on their pay, for whatever of it is still owing, and Gil means to hold you to it.'],
  },
  {
    name: 'Corwin has the eyes of the medic at the berth board, not of a sister she never spoke of',
    play: () =>
      from(
        'ch3_foundry',
        { flags: ['saw_foundry', 'met_tamsin', 'tamsin_turned_away'] },
        choose('Talk to the pour shift'),
        choose('Ask for Rook'),
      ),
    scene: 'ch3_foundry_corwin',
    without: ["his sister's eyes"],
    with: ["He has Tamsin Rook's eyes", 'Tamsin asked you for a berth to Skerrow'],
  },
  {
    name: 'a flattered auditor who caught the trimmed copy gives one nod, told one way',
    play: () => from('ch3_dock', { flags: ['thane_flattered', 'thane_caught_trim'] }),
    scene: 'ch3_dock',
    without: ['a fraction deeper', 'the worst of it'],
    with: ['who read his appeals', 'the fair copy you trimmed for him'],
  },
  {
    name: 'the ladles do not tip over a floor the shift bell stopped',
    play: () => from('ch3_hub', { flags: ['met_governor', 'told_colony', 'sump_decided'] }),
    scene: 'ch3_hub',
    without: ['the ladles tip', 'The pour has stopped'],
    with: ['Below, the pour has stopped'],
  },
  {
    name: 'no ladle tips at the governor\'s window once the pour has stopped',
    play: () =>
      from(
        'ch3_governor',
        { flags: ['knows_sump_poisoned', 'told_colony', 'sump_decided'] },
        choose('Ask him about the water'),
      ),
    scene: 'ch3_governor_water',
    without: ['a ladle tips'],
    with: ['the furnace glow lies red on the cloth'],
  },
  {
    name: 'a plea made before the foundry and the sump names neither',
    play: () => from('ch3_governor', { flags: ['met_governor'] }, choose('Plead for the bonded workers')),
    scene: 'ch3_governor_plead',
    without: ['numbered smocks', 'children'],
    with: ['the bonds that grow faster than the wages meant to pay them.'],
  },
  {
    name: 'the governor the colony has just ruined is not delighted to have the factor to supper',
    play: () =>
      from('ch3_study', { flags: ['met_governor', 'told_colony'] }, choose('Lift the key from his coat at his table')),
    scene: 'ch3_study_pocket',
    without: ['delights him'],
    with: ['drunk with anyone who will sit with him'],
  },
  {
    name: 'the shift\'s speaker is asked for by the one name the shift gave',
    play: () => from('ch3_foundry', { flags: ['saw_foundry'] }, choose('Talk to the pour shift')),
    scene: 'ch3_foundry_workers',
    without: ['Corwin'],
    with: ['Ask for Rook'],
  },
  {
    name: 'with Tamsin at the factor\'s back, her name is not a memory of Halver',
    play: () =>
      from(
        'ch3_foundry',
        { flags: ['saw_foundry', 'met_tamsin'], party: ['tamsin_rook'] },
        choose('Talk to the pour shift'),
      ),
    scene: 'ch3_foundry_workers',
    without: ['You have heard that name before', 'you know that name'],
    with: ["Rook: Tamsin's name."],
  },
  {
    name: 'Corwin\'s sister, who saw through the lie, is not a woman the factor turned away',
    play: () =>
      from(
        'ch3_foundry',
        { flags: ['saw_foundry', 'met_tamsin', 'lied_to_tamsin', 'tamsin_turned_away'] },
        choose('Talk to the pour shift'),
        choose('Ask for Rook'),
      ),
    scene: 'ch3_foundry_corwin',
    without: ['you turned away a woman'],
    with: ['asked you for a berth to Skerrow', '"Corwin Rook. I speak for this shift'],
  },
  {
    name: 'Tamsin and her brother speak in lines of their own',
    play: () =>
      from(
        'ch3_foundry',
        { flags: ['saw_foundry', 'met_tamsin'], party: ['tamsin_rook'] },
        choose('Talk to the pour shift'),
        choose('Ask for Rook'),
        choose('Bring Tamsin to him'),
      ),
    scene: 'ch3_foundry_corwin_tamsin',
    without: ['How long?" "Hello'],
    with: ['How long?"\n"Hello, Tam," says Corwin.\nTamsin turns'],
  },
  {
    name: 'the stowaway the watch took is named by Aske, not by a factor who never asked her name',
    play: () =>
      from('ch3_sump', { flags: ['saw_sump', 'wren_reported'] }, choose("Look in at Brother Aske's sick-room")),
    scene: 'ch3_sump_brother',
    without: ['sits Wren', '"Wren. She went all the way to Halver', 'Aske calls her Wren', 'found her own way down', 'whom Aske calls Wren', "the girl from hold two, Brae's sister"],
    with: ["Brae's sister, Aske says", 'When Aske asks Wren for the water jug she brings it to him'],
  },
  {
    name: 'the poisoned cisterns are not laid to a usurer the governor never confessed to',
    play: () => from('ch3_hub', { flags: ['knows_sump_poisoned'] }, choose('Decide what to do about the water')),
    scene: 'ch3_truth',
    without: ['usurer', 'Harrow'],
    with: ['the plant that should clean them stands dry'],
  },
  {
    name: 'the colony is told what the factor knows, not the plant\'s running cost or the governor\'s reasons',
    play: () => from('ch3_truth', { flags: ['knows_sump_poisoned'] }, choose('Tell the colony at the shift bell')),
    scene: 'ch3_truth_tell',
    without: ['six hundred marks', 'usurer', 'Pell Harrow'],
    with: ['what runs into the cisterns they drink from'],
  },
  {
    name: 'after a night at Brae\'s cot the restructure does not take another night',
    play: () =>
      playOn(ledgerOpenedAfterBrae(), [choose('Restructure the arrears'), choose('Draft the new terms yourself')]),
    scene: 'ch3_restructure_check',
    without: ['midnight', 'fourth bell'],
    with: ['the lamps turned up'],
  },
  {
    name: 'after a night at Brae\'s cot the forgery does not take another night',
    play: () =>
      playOn(ledgerOpenedAfterBrae(), [choose('Make the books balance on paper'), choose('Cook the figures')]),
    scene: 'ch3_falsify_check',
    without: ['You sit up', 'small hours'],
    with: ['You shut yourself in the guest cell'],
  },
  {
    name: 'the auditor who caught the trimmed copy is named when the forgery is weighed',
    play: () => from('ch3_collect', { flags: ['thane_caught_trim'] }, choose('Make the books balance on paper')),
    scene: 'ch3_falsify',
    without: ['He has caught you'],
    with: ['Thane caught you trimming a copy at sea'],
  },
  {
    name: 'the book burns as the only one a court will take, with Thane holding a fair copy',
    play: () => from('ch3_collect', { flags: ['thane_caught_trim', 'krass_has_copy'] }, choose('Burn the ledger')),
    scene: 'ch3_burn',
    without: ['never trusted anyone with a copy'],
    with: ['not a fair copy'],
  },
  {
    name: 'the foundry the shift bell stopped does not work through the night after the foreclosure',
    play: () => from('ch3_riot', { flags: ['foreclosed', 'told_colony', 'krass_ally'] }, foughtTo('win')),
    scene: 'ch3_closing',
    without: ['works on through the night'],
    with: ['walk the foundry floor in pairs'],
  },
  {
    name: 'Krass\'s advocate lays down a paper the factor may never have seen',
    play: () => from('ch4_krass_move', {}),
    scene: 'ch4_krass_move',
    without: ['a paper you know'],
    with: ["his principal's counterpart of Ebbe Krass's lien"],
  },
  {
    name: 'the confession at the hearing tells only what the factor learned of the water plant',
    play: () =>
      from('ch4_audit_foreclose', { flags: ['foreclosed'] }, choose('Tell him the foreclosure rests on a lie')),
    scene: 'ch4_audit_confess',
    without: ['water plant', 'borrowed from Krass against the charter'],
    with: ["pledged to Krass under the governor's hand; and the bonds of people who never signed it"],
  },
  {
    name: 'Tamsin going to a brother she has not found does not claim to know his chest',
    play: () =>
      from('ch4_tamsin', { flags: ['tamsin_done'], party: ['tamsin_rook'] }, choose('Tell her to go down to her brother')),
    scene: 'ch4_tamsin_leave',
    without: ['knows his chest', 'he needs a medic more than you do'],
    with: ["Corwin's the one who'll have to live in it"],
  },
  {
    name: 'Krass read his own rates is not Harrow made to sign, in the hall',
    play: () => from('ch4_eve', { flags: ['used_leverage', 'krass_wary'] }, choose('Walk up to the hearing hall')),
    scene: 'ch4_hall',
    without: ['signed everything you put in front of him'],
    with: ['Let us see what is owed.'],
  },
  {
    name: 'Krass read his own rates is not Harrow made to sign, on the lock stair',
    play: () =>
      from(
        'ch4_tamsin',
        { flags: ['tamsin_done', 'used_leverage', 'krass_wary'], party: ['tamsin_rook'] },
        choose('Tell her what you have done, all of it'),
      ),
    scene: 'ch4_tamsin_truth',
    without: ['Harrow in his supper room', 'The times you held what you knew over a man'],
    with: ['What you knew, and whom you held it over to get your way.'],
  },
  {
    name: 'a purse never opened is not said to be untouched after a toll paid out of the factor\'s pocket',
    play: () =>
      from('ch4_crew', { flags: ['crew_done', 'krass_paid_passage'] }, choose('Pay them from the reserve purse')),
    scene: 'ch4_crew_pay',
    without: ['untouched since Halver'],
    with: ['unopened since Brask handed it to you'],
  },
  {
    name: 'the steward the factor sent to the auditor is at the hearing as his witness',
    play: () => from('ch4_eve', { flags: ['heard_steward_warning'] }, choose('Walk up to the hearing hall')),
    scene: 'ch4_hall',
    without: [],
    with: ['she has told Thane about the lower taps, as you said she should'],
  },
  {
    name: 'Brask\'s confession tells the water-plant money the hearing hears of after it',
    play: () => from('ch4_captain', { flags: ['captain_done'] }, choose('Ask her to tell it to the auditor')),
    scene: 'ch4_captain_truth',
    without: ["voted for Skerrow's water plant, and in three years I never carried a pump"],
    with: ["Eight thousand marks the House voted to keep Skerrow's water plant running"],
  },
  {
    name: 'the House calls its factor home to explain herself',
    play: () => from('ch4_hall', { flags: ['burnt_ledger'] }, choose('Go in and take your seat at the table')),
    scene: 'ending_burnt_book',
    without: ['themself'],
    with: ['explain herself'],
  },
  {
    name: 'the formula Thane opens the hearing with is on the ledger from the first page',
    play: () => fromTheStart('envoy', 1),
    scene: 'ch1_start',
    without: [],
    with: ['Z ADADIZA DE VAZODER', 'What is reckoned is owed'],
  },
  {
    name: 'Wren keeps off the quay and goes home by her drain, to meet the factor in the sump',
    play: () =>
      from(
        'ch2_krass_arrives',
        { flags: ['wren_hidden', 'navigator_warned'] },
        choose('Run the shoal passage Ilse marked'),
        finish,
      ),
    scene: 'ch3_start',
    without: ['she will go with you'],
    with: ['she will go home by the old drain', 'if you come down to the sump she will be there to meet you'],
  },
  {
    name: 'the governor is met at his table, not after he has dined',
    play: () => from('ch3_dock', {}),
    scene: 'ch3_dock',
    without: ['when he has dined'],
    with: ['will see you at his table'],
  },
  {
    name: 'Thane, who did not ask at his cabin door how long the factor has known, does not ask it at the dock',
    play: () => from('ch3_dock', { flags: ['used_leverage', 'krass_wary'] }),
    scene: 'ch3_dock',
    without: ['How long?', 'Since Halver'],
    with: ['He holds your eye a moment longer than the nod'],
  },
  {
    name: 'the steward\'s warning on the stair is not called nothing heard about the water',
    play: () => from('ch3_steward', {}, choose('Thank her and go on'), choose('Call on Governor Harrow')),
    scene: 'ch3_governor',
    without: ['You have heard nothing yet about the water'],
    with: ['he would laugh it off'],
  },
  {
    name: 'the governor met after the shift bell knows what the factor did to his foundry',
    play: () => from('ch3_governor', { flags: ['knows_sump_poisoned', 'told_colony', 'sump_decided'] }),
    scene: 'ch3_governor',
    without: [],
    with: ['the foundry stands silent because of you, and he knows it'],
  },
  {
    name: 'a plea made on a rumour does not place the rumour in a sump never heard of',
    play: () =>
      from('ch3_governor', { flags: ['met_governor', 'heard_sump_rumour'] }, choose('Plead for the bonded workers')),
    scene: 'ch3_governor_plead',
    without: ['in the sump ring'],
    with: ['what you have heard about the water on this rock'],
  },
  {
    name: 'asked about the water after the shift bell, the governor is asked why, not what',
    play: () =>
      from(
        'ch3_governor',
        { flags: ['knows_sump_poisoned', 'told_colony', 'sump_decided'] },
        choose('Ask him about the water'),
      ),
    scene: 'ch3_governor_water',
    without: [],
    with: ['what nobody has heard yet is why'],
  },
  {
    name: 'the out-of-date certificate is left for the auditor to read, not for the factor to explain',
    play: () => from('ch3_governor_water', { flags: ['met_governor', 'heard_sump_rumour'], seed: 4 }, roll('failure')),
    scene: 'ch3_governor_lies',
    without: ['explain later why you did not'],
    with: ['Sooner or later the auditor will read that date too'],
  },
  {
    name: 'the study is entered for the governor\'s papers, before anyone has named a lien',
    play: () => from('ch3_hub', { flags: ['met_governor'] }, choose("Find a way into the governor's study")),
    scene: 'ch3_study',
    without: ['lien'],
    with: ['every paper the governor has signed against the charter revenue'],
  },
  {
    name: 'the clerk is asked for what the governor signed, not for a lien nobody named',
    play: () =>
      from(
        'ch3_study',
        { flags: ['met_governor'] },
        choose("Ask his clerk to fetch the governor's papers for the auditor"),
      ),
    scene: 'ch3_study_ask',
    without: ['Krass lien'],
    with: ['whatever the governor has signed against it'],
  },
  {
    name: 'the sick ward is not what a warning about the taste of the water foretold',
    play: () =>
      from('ch3_foundry', { flags: ['saw_foundry', 'heard_sump_rumour'] }, choose('Look in at the sick ward')),
    scene: 'ch3_foundry_sick',
    without: ['It is what you were told to expect'],
    with: ['You were warned about the water on this rock'],
  },
  {
    name: 'with his sister at the factor\'s back, the shift that points out Rook is not walked away from',
    play: () =>
      from(
        'ch3_foundry',
        { flags: ['saw_foundry', 'met_tamsin'], party: ['tamsin_rook'] },
        choose('Talk to the pour shift'),
      ),
    scene: 'ch3_foundry_workers',
    without: ['Tell them the House will deal fairly'],
    with: ['Ask for Rook'],
  },
  {
    name: 'Corwin tells what the sump water does before the factor answers it, and is asked nothing he leaves unsaid',
    play: () =>
      from('ch3_foundry', { flags: ['saw_foundry'] }, choose('Talk to the pour shift'), choose('Ask for Rook')),
    scene: 'ch3_foundry_corwin',
    without: ['What is down in the sump that nobody up here will tell me?'],
    with: ['what it does to the children', 'Then the sump water is my business now'],
  },
  {
    name: 'with his sister at the factor\'s back, Corwin is not left to his shift or bargained with past her',
    play: () =>
      from(
        'ch3_foundry',
        { flags: ['saw_foundry', 'met_tamsin'], party: ['tamsin_rook'] },
        choose('Talk to the pour shift'),
        choose('Ask for Rook'),
      ),
    scene: 'ch3_foundry_corwin',
    without: ['Leave him to his shift', 'Offer to carry his bond', 'Tell him you will see the sump water'],
    with: ['Bring Tamsin to him'],
  },
  {
    name: 'Tamsin\'s silence before her brother is told, not passed over',
    play: () =>
      from(
        'ch3_foundry',
        { flags: ['saw_foundry', 'met_tamsin'], party: ['tamsin_rook'] },
        choose('Talk to the pour shift'),
        choose('Ask for Rook'),
        choose('Bring Tamsin to him'),
      ),
    scene: 'ch3_foundry_corwin_tamsin',
    without: ['Corwin sees her a breath after you do'],
    with: ['has not said a word. You step aside.'],
  },
  {
    name: 'the drain Wren drew is found from the gallery, not taken',
    play: () => from('ch3_sump_way', { flags: ['wren_hidden'] }),
    scene: 'ch3_sump_way',
    without: ['Take the drain Wren told you about'],
    with: ['Find the drain Wren told you about'],
  },
  {
    name: 'the gate guard who lets the factor by sends them back for a lamp, not down at once',
    play: () => from('ch3_sump_guard', { flags: ['met_governor'] }, roll('success')),
    scene: 'ch3_sump_guard',
    without: ['He lifts the bar for you'],
    with: ['whenever you come back with a lamp'],
  },
  {
    name: 'back at the cisterns after a sample, the water is fetched, not carried off by one woman twice',
    play: () =>
      from('ch3_sump_poison', { flags: ['saw_sump', 'knows_sump_poisoned'] }, choose('Fill a vial from the cistern')),
    scene: 'ch3_sump_poison',
    without: ['A woman fills two buckets and carries them away', 'Women come down with buckets'],
    with: ['closes again behind every bucket'],
  },
  {
    name: 'the vial of cistern water is not promised to an auditor who never asks for it',
    play: () =>
      from('ch3_sump_poison', { flags: ['saw_sump', 'knows_sump_poisoned'] }, choose('Fill a vial from the cistern')),
    scene: 'ch3_sump_sample',
    without: ['For the auditor', 'The woman with the buckets'],
    with: ['You put the vial in your case'],
  },
  {
    name: 'the filter beds are dug before a crowd that has not yet come',
    play: () =>
      from('ch3_sump_poison', { flags: ['saw_sump', 'knows_sump_poisoned'] }, choose('Try to clear the filter beds')),
    scene: 'ch3_sump_fix',
    without: ['The crowd at the tank edge'],
    with: ['Whoever comes down for water will remember'],
  },
  {
    name: 'the chalk marks on the valves are the ones the fix made',
    play: () =>
      from(
        'ch3_sump_poison',
        { flags: ['saw_sump', 'knows_sump_poisoned'] },
        choose('Try to clear the filter beds'),
        roll('success'),
      ),
    scene: 'ch3_sump_fix',
    without: [],
    with: ['you chalk what you read on the valves'],
  },
  {
    name: 'Brae has had the shakes since before Wren sailed, and the salts Wren carried are not spent before she comes',
    play: () => from('ch3_sump', { flags: ['saw_sump', 'wren_hidden'] }, choose("Look in at Brother Aske's sick-room")),
    scene: 'ch3_sump_brother',
    without: ['"Four days of fever.', 'nearly empty', 'I have nothing left', 'The shakes for months, and four days'],
    with: [
      'the shakes for months, four days of fever on top of them',
      'the tin of salts she carried all the way from Halver stands open',
    ],
  },
  {
    name: 'a factor who has slept is not told a night at Brae\'s cot is spent',
    play: () => from('ch3_sump_brother', { flags: ['saw_sump', 'rested_here'] }),
    scene: 'ch3_sump_brother',
    without: ['take the night', 'already spent yours'],
    with: ['the hours you have left before morning belong to the book'],
  },
  {
    name: 'Brae\'s cot takes the rest of the day, not the one night before the hearing',
    play: () =>
      from('ch3_sump_brother', { flags: ['saw_sump'] }, choose('Sit up with her yourself, and give the day to it')),
    scene: 'ch3_sump_treat',
    without: ['the one night you have before the hearing'],
    with: ['the hours you might have slept'],
  },
  {
    name: 'a fever broken at Brae\'s cot leaves the night for sleeping aboard',
    play: () =>
      from(
        'ch3_sump_brother',
        { flags: ['saw_sump'] },
        choose('Sit up with her yourself, and give the day to it'),
        roll('success'),
      ),
    scene: 'ch3_sump_treat',
    without: ['middle watch', 'You do not sleep at all'],
    with: ['now you will not until the book is settled'],
  },
  {
    name: 'the works police who know the factor\'s face do not stand at a study still open to them',
    play: () => from('ch3_hub', { flags: ['met_governor', 'study_noticed'] }),
    scene: 'ch3_hub',
    without: ['stands at the study door', 'the head of the east stair'],
    with: ['at the foot of the east stair', "Find a way into the governor's study"],
  },
  {
    name: 'once the water is decided, the governor is not asked about it as if it were news',
    play: () => from('ch3_hub', { flags: ['met_governor', 'knows_sump_poisoned', 'told_colony', 'sump_decided'] }),
    scene: 'ch3_hub',
    without: ['Go back to the governor about the water', 'The pour has stopped'],
    with: ['Below, the pour has stopped'],
  },
  {
    name: 'the rest at Skerrow says what it takes',
    play: () => from('ch3_hub', { flags: ['met_governor'] }),
    scene: 'ch3_hub',
    without: [],
    with: ['Sleep in the guest cell until the lamps are lit'],
  },
  {
    name: 'waking in the guest cell, the factor finds the day gone',
    play: () => from('ch3_hub', { flags: ['met_governor'] }, choose('Sleep in the guest cell until the lamps are lit')),
    scene: 'ch3_hub',
    without: ['Sleep in the guest cell', 'The gallery lamps are lit for the night shift', 'The day is gone'],
    with: ['It is night on the gallery, and its lamps are lit for the night shift'],
  },
  {
    name: 'the colony is told what it would take to set the filter beds working, not to start an unnamed "it"',
    play: () =>
      from(
        'ch3_truth',
        { flags: ['knows_sump_poisoned', 'sump_fix_known'] },
        choose('Tell the colony at the shift bell'),
      ),
    scene: 'ch3_truth_tell',
    without: ['to start it again'],
    with: ['what it would take to set the filter beds working again'],
  },
  {
    name: 'Corwin\'s bond is promised to the book, not a sheet the factor was never shown taking',
    play: () =>
      from('ch3_hub', { flags: ['corwin_helped', 'saw_foundry'] }, choose('Open the ledger and settle the account')),
    scene: 'ch3_collect',
    without: ['where you put it', 'which you have promised to set right'],
    with: ["Somewhere in the ledger is Corwin Rook's bond, which you gave your word on"],
  },
  {
    name: 'a fair share promised to the crew is not a promise made to the faces in the foundry',
    play: () => from('ch3_collect', { flags: ['promised_fair'] }, choose('Foreclose: call in every bond')),
    scene: 'ch3_foreclose',
    without: ['to faces you can still see'],
    with: ['You have given your word on fair dealing'],
  },
  {
    name: 'the forgery is written in the one hand of the last three years, in works no ship carried',
    play: () => from('ch3_collect', {}, choose('Make the books balance on paper')),
    scene: 'ch3_falsify',
    without: ['three different hands', 'pipework for the water plant'],
    with: ['the small, careful hand of the governor\'s clerk', 'that no ship ever carries'],
  },
  {
    name: 'Krass\'s friends come to the cell the forger is sitting in, not wait in it',
    play: () => from('ch3_falsify_check', { flags: ['krass_ally'] }, roll('success')),
    scene: 'ch3_agents_warn',
    without: ['are waiting in your guest cell'],
    with: ['knock at your guest cell'],
  },
  {
    name: 'Krass\'s men knock at the cell the forger never left, and the ledger is hidden when they do',
    play: () => from('ch3_falsify_check', { flags: ['books_forged'] }, roll('success')),
    scene: 'ch3_agents_parley',
    without: ['when you come back'],
    with: ['knock at your guest cell'],
  },
  {
    name: 'the bluff that sends Krass\'s men away hid the ledger when they knocked',
    play: () => from('ch3_agents_parley', {}, roll('success')),
    scene: 'ch3_agents_parley',
    without: ['the whole time'],
    with: ['where you pushed it when they knocked'],
  },
  {
    name: 'the armsmen who lifted the mattress fight in the cell they stepped into',
    play: () => from('ch3_agents_parley', { seed: 4 }, roll('failure')),
    scene: 'ch3_agents_fight',
    without: [
      'one at each end of the guest corridor',
      'stand in your guest cell',
      'there are two Krass armsmen in your guest cell',
      'Your guest cell is a small room for a fight',
      'one of them with his back to the shut door',
    ],
    with: ['A guest cell is a small room for a fight', "Krass's two armsmen are in your guest cell for the ledger"],
  },
  {
    name: 'the hearing is summoned for the evening it is held in',
    play: () => from('ch3_restructure_check', { flags: ['krass_ally', 'restructured'] }, roll('success')),
    scene: 'ch3_closing',
    without: ['at the second bell tomorrow'],
    with: ['tomorrow at the second bell of the evening watch'],
  },
  {
    name: 'the factor wakes aboard late in the day of an evening hearing',
    play: () => from('ch3_restructure_check', { flags: ['krass_ally', 'restructured'] }, roll('success'), finish),
    scene: 'ch4_start',
    without: ['You wake in your own bunk', 'something you have not heard since you docked'],
    with: ['wake in the afternoon watch'],
  },
  {
    name: 'the foundry the factor stopped at the shift bell is not guessed at',
    play: () =>
      from('ch3_restructure_check', { flags: ['krass_ally', 'restructured', 'told_colony'] }, roll('success'), finish),
    scene: 'ch4_start',
    without: ['Or it stopped', 'when you rang the shift bell'],
    with: ['Nobody has poured since you spoke at the shift bell'],
  },
  {
    name: 'the column the forger renames is the foundry advances, Krass named only by one who traced them to him',
    play: () => from('ch3_collect', {}, choose('Make the books balance on paper')),
    scene: 'ch3_falsify',
    without: ['Krass repayments'],
    with: ['The foundry advances are the hole, so call them something else'],
  },
  {
    name: 'a factor who traced the foundry advances to Krass knows whose money is being renamed',
    play: () => from('ch3_collect', { flags: ['saw_krass_debt'] }, choose('Make the books balance on paper')),
    scene: 'ch3_falsify',
    without: [],
    with: ['The foundry advances are the hole, every mark of them owed to Krass'],
  },
  {
    name: 'the forged lines are the foundry advances at the desk',
    play: () => from('ch3_falsify_check', {}),
    scene: 'ch3_falsify_check',
    without: ['repayments to Krass'],
    with: ['Line by line the foundry advances become'],
  },
  {
    name: 'the forged lines are the foundry advances in the journal',
    play: () => from('ch3_falsify_check', {}, roll('success')),
    scene: 'ch3_falsify_check',
    without: ['Krass repayments'],
    with: ['I moved the foundry advances into capital works'],
  },
  {
    name: 'the debt read at sea was a share of the colony\'s earnings, not a sum',
    play: () => from('ch3_governor_lien', { flags: ['met_governor', 'saw_krass_debt'] }),
    scene: 'ch3_governor_lien',
    without: ['the size of the debt'],
    with: ['You knew what the debt was costing the colony before you landed'],
  },
  {
    name: 'a factor who knows what poisons the sump is not left with nothing to answer the orderly',
    play: () => from('ch3_foundry_sick', { flags: ['saw_foundry', 'knows_sump_poisoned'], seed: 7 }, roll('failure')),
    scene: 'ch3_foundry_sick',
    without: ['nothing to answer him with'],
    with: ['there is nothing in these cots you could prove to him'],
  },
  {
    name: 'sitting up with Brae is offered as the rest of the day it takes',
    play: () => from('ch3_sump_brother', { flags: ['saw_sump'] }),
    scene: 'ch3_sump_brother',
    without: ['Let me look at her', 'Sit up with her through what is left of the day'],
    with: ['Sit up with her yourself, and give the day to it'],
  },
  {
    name: 'Brother Aske is named at Brae\'s cot, and Wren, at the factor\'s elbow when she came home, is not also at it',
    play: () => from('ch3_sump', { flags: ['saw_sump', 'wren_hidden', 'saved_brae'] }),
    scene: 'ch3_sump',
    without: ['you can see him on his stool', 'Wren sleeps curled at its foot'],
    with: ["you can see Brother Aske on his stool by Brae's cot, sitting up with her. The", 'Wren is at your elbow'],
  },
  {
    name: 'the governor at the restructure table is introduced to a factor who never called on him',
    play: () => from('ch3_restructure_check', {}),
    scene: 'ch3_restructure_check',
    without: [
      'the lamps turned up: Harrow',
      'the governor, Pell Harrow, at one end of the table',
      'a big soft man in a good coat',
      'who has governed Skerrow for the House',
    ],
    with: ['At one end sits the governor, Pell Harrow, with his glass'],
  },
  {
    name: 'Harrow\'s confession leaves out the water-plant money the factor has seen in the book',
    play: () =>
      from(
        'ch3_governor_water',
        { flags: ['met_governor', 'heard_sump_rumour', 'saw_second_discrepancy'], seed: 1 },
        roll('success'),
      ),
    scene: 'ch3_governor_confession',
    without: [],
    with: ['He does not mention the eight thousand marks the House paid him for that plant'],
  },
  {
    name: 'going over the confession, the factor remembers the water-plant money Harrow left out',
    play: () => from('ch3_truth', { flags: ['knows_sump_poisoned', 'governor_confessed', 'saw_second_discrepancy'] }),
    scene: 'ch3_truth',
    without: ['He left out the eight thousand marks'],
    with: ['whether the eight thousand marks he kept back for that plant go with it.'],
  },
  {
    name: 'a promise of fair dealing made to the shift is not called one made on the voyage',
    play: () =>
      from('ch3_collect', { flags: ['promised_fair', 'saw_foundry'] }, choose('Foreclose: call in every bond')),
    scene: 'ch3_foreclose',
    without: ['fair dealing on this voyage', 'whoever had it', 'since you left Halver'],
    with: ["You have given your word on fair dealing in the House's name, and this form goes out in its name too."],
  },
  {
    name: 'the clerk opens the safe with a key of his own, the governor\'s being on his fob chain',
    play: () =>
      from(
        'ch3_study',
        { flags: ['met_governor'] },
        choose("Ask his clerk to fetch the governor's papers for the auditor"),
        roll('success'),
      ),
    scene: 'ch3_study_ask',
    without: ['takes a key from his own drawer'],
    with: ['the spare safe key the governor never asked him to give back'],
  },
  {
    name: 'a word of fair dealing that foreclosure may pay is weighed, not betrayed',
    play: () =>
      from(
        'ch3_collect',
        { flags: ['promised_fair'], party: ['tamsin_rook'] },
        choose('Foreclose: call in every bond'),
      ),
    scene: 'ch3_foreclose',
    without: [
      'now you find out what you meant by it',
      'people are holding you to it',
      'will weigh whatever you sign',
      'since you left Halver',
    ],
    with: ["You have given your word on fair dealing in the House's name, and this form goes out in its name too."],
  },
  {
    name: 'coming back to the sump, Wren\'s arrival is behind her and she is at the factor\'s elbow, not asleep at the cot',
    play: () => from('ch3_sump', { flags: ['saw_sump', 'wren_hidden', 'saved_brae'] }),
    scene: 'ch3_sump',
    without: ['she vouches for pass', 'while Wren sleeps curled at its foot'],
    with: ['the company coat she vouched for goes where it likes'],
  },
  {
    name: 'a governor who has confessed once is not heard confessing all over again under leverage',
    play: () =>
      from('ch3_truth_leverage', { flags: ['knows_sump_poisoned', 'governor_confessed'], seed: 1 }, roll('success')),
    scene: 'ch3_truth_leverage',
    without: ['He says all of it', 'until he confessed'],
    with: ['He does not argue with any of it', 'until he broke and signed'],
  },
  {
    name: 'the second meal at the governor\'s table is not called a supper as if the first had not been one',
    play: () =>
      from('ch3_study', { flags: ['met_governor', 'rested_here'] }, choose('Lift the key from his coat at his table')),
    scene: 'ch3_study_pocket',
    without: ['at supper this time', 'this time you take the chair'],
    with: ['You take a chair at it again, at his right hand this time'],
  },
  {
    name: 'the hands paid by name are not heard arguing about pay',
    play: () => from('ch4_crew', { flags: ['crew_done'] }, choose('Pay them from the reserve purse')),
    scene: 'ch4_eve',
    without: ['argue about pay', 'The mess hatch is never quite quiet tonight'],
    with: ['The hearing sits at the second bell.'],
  },
  {
    name: 'Tamsin\'s instruments are not laid out twice in the order she always uses',
    play: () =>
      from(
        'ch4_tamsin',
        { flags: ['tamsin_done'], party: ['tamsin_rook'] },
        choose('Tell her what you have done, all of it'),
        roll('success'),
      ),
    scene: 'ch4_eve',
    without: ['in the order she always uses'],
    with: ["Tamsin's instruments back on their shelf"],
  },
  {
    name: 'Tamsin on the lock stair has been down to the lower rings, to the brother the factor brought her to',
    play: () =>
      from('ch4_eve', { flags: ['met_corwin'], party: ['tamsin_rook'] }, choose('Find Tamsin on the lock stair')),
    scene: 'ch4_tamsin',
    without: ['grey to the ankle with foundry sand'],
    with: ['black to the ankle from the lower rings'],
  },
  {
    name: 'the lock stair account begins with the writ, whatever else there is to tell',
    play: () =>
      from(
        'ch4_tamsin',
        { flags: ['tamsin_done', 'restructured'], party: ['tamsin_rook'] },
        choose('Tell her what you have done, all of it'),
      ),
    scene: 'ch4_tamsin_truth',
    without: [],
    with: ['the writ first', "The terms you wrote at the governor's table"],
  },
  {
    name: 'Tamsin, who set her bag down on the step, carries it up without taking it off her shoulder again',
    play: () =>
      from(
        'ch4_tamsin',
        { flags: ['tamsin_done'], party: ['tamsin_rook'] },
        choose('Tell her what you have done, all of it'),
        roll('success'),
      ),
    scene: 'ch4_tamsin_stay',
    without: ['takes the strap off her shoulder'],
    with: ['Tamsin carries the bag back up'],
  },
  {
    name: 'the captain\'s brandy is new to the voyage, not a bottle from Halver',
    play: () => from('ch4_eve', {}, choose("Knock at the captain's door")),
    scene: 'ch4_captain',
    without: ['not seen since Halver'],
    with: ['not seen her do all voyage'],
  },
  {
    name: 'the water-plant money is the factor\'s own thought, not half of what the captain said',
    play: () => from('ch4_eve', { flags: ['saw_second_discrepancy'] }, choose("Knock at the captain's door")),
    scene: 'ch4_captain',
    without: ['You knew half of it already', 'where the ship came into it'],
    with: ['wonder what else went up the Reach'],
  },
  {
    name: 'the captain keeps the manifests she will show the auditor',
    play: () => from('ch4_captain', { flags: ['captain_done'] }, choose('Ask her to tell it to the auditor')),
    scene: 'ch4_captain_truth',
    without: ['She gave me the true manifests'],
    with: ['sent word to Thane herself'],
  },
  {
    name: 'the certificate the governor hung back on its nail is on the wall of the hall',
    play: () => from('ch4_eve', { flags: ['governor_denied'] }, choose('Walk up to the hearing hall')),
    scene: 'ch4_hall',
    without: [],
    with: ['framed water certificate', 'has read the date'],
  },
  {
    name: 'a factor who gave up the case at the hall door took no blow there',
    play: () => from('ch4_hall_fight', { flags: ['krass_enemy'] }, foughtTo('surrender')),
    scene: 'ch4_hall_lose',
    without: ['bleeding', 'bloody', 'split lip'],
    with: ['with the whole hall watching'],
  },
  {
    name: 'the advocate never takes out a lien over a book gone to ash',
    play: () => from('ch4_hall', { flags: ['burnt_ledger'] }, choose('Go in and take your seat at the table')),
    scene: 'ch4_burnt',
    without: ['folds his lien away'],
    with: ['leaves his lien in his coat'],
  },
  {
    name: 'an auditor who read every page is not fooled by the forgery without a word of it',
    play: () =>
      from('ch4_krass_move', { flags: ['books_forged', 'thane_saw_everything'] }, choose('Let the auditor rule')),
    scene: 'ch4_forgery_check',
    without: [],
    with: ['He has read every page of this book before'],
  },
  {
    name: 'the forgery that passes an auditor who read every page passes on the factor\'s word, which he notes',
    play: () => from('ch4_forgery_check', { flags: ['books_forged', 'thane_saw_everything'] }, roll('success')),
    scene: 'ch4_forgery_check',
    without: ['a finding rests on the book on the table'],
    with: ['in the book he read, they were the foundry advances', '"on the factor\'s word, which I have noted."'],
  },
  {
    name: 'the captain\'s manifests cannot speak to works no ship carried',
    play: () =>
      from('ch4_krass_move', { flags: ['books_forged', 'captain_confessed'] }, choose('Let the auditor rule')),
    scene: 'ch4_forgery_check',
    without: [],
    with: ['your capital works are things no ship ever carried'],
  },
  {
    name: 'the forged capital works name no payee when the auditor reads them out',
    play: () => from('ch4_forgery_check', { flags: ['books_forged'], seed: 4 }, roll('failure')),
    scene: 'ch4_forgery_check',
    without: ['Paid to Ebbe Krass'],
    with: ['Paid to nobody in particular'],
  },
  {
    name: 'folios cut clean at sea and botched on the last night are not all found running on',
    play: () =>
      from(
        'ch4_krass_move',
        { flags: ['books_forged', 'thane_trimmed', 'thane_caught_trim'] },
        choose('Let the auditor rule'),
      ),
    scene: 'ch4_forgery_check',
    without: ['finds them running on without a stumble'],
    with: ['where they run on without a stumble he does not stop'],
  },
  {
    name: 'the foreclosure set aside once is lying on the cloth, not read and signed over again',
    play: () =>
      from(
        'ch4_audit_foreclose',
        { flags: ['foreclosed', 'knows_sump_poisoned'], seed: 4 },
        choose('Tell him the foreclosure rests on a lie'),
        roll('failure'),
      ),
    scene: 'ch4_audit_foreclose',
    without: ['He uncaps his pen', 'sits down again'],
    with: ['his pen is uncapped', 'He has heard what you had to say against it'],
  },
  {
    name: 'figures walked through once are not counted twice',
    play: () => from('ch4_audit_doubts', { seed: 4 }, choose('Walk him through every figure'), roll('failure')),
    scene: 'ch4_audit_doubts_check',
    without: ['twice now'],
    with: ['"You have told me the figures, Factor.'],
  },
  {
    name: 'Tamsin, walked into the hall at the factor\'s side, has her word in the ending',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['restructured'], party: ['tamsin_rook'] },
        choose('Go in; Tamsin comes up the stair behind you to hear the finding'),
        choose('Let the auditor rule'),
      ),
    scene: 'ending_honest_ledger',
    without: ["Tamsin signs on as ship's medic", "Tamsin stays on as the Quarter Day's medic"],
    with: ["and then sails back to Halver as the Quarter Day's medic"],
  },
  {
    name: 'a medic aboard since Halver looks for her brother from the rail, and the promise about his bond lands too',
    play: () =>
      from(
        'ch2_krass_arrives',
        { flags: ['navigator_warned', 'quiet_done', 'promised_spare'], party: ['tamsin_rook'] },
        choose('Run the shoal passage Ilse marked'),
        finish,
      ),
    scene: 'ch3_start',
    without: [],
    with: ['Tamsin stands at the rail', 'at Halver you made Tamsin a promise about his bond'],
  },
  {
    name: 'a warning that may have been no more than the captain\'s is not called the steward\'s whole story',
    play: () =>
      from('ch3_dock', { flags: ['heard_sump_rumour'] }, choose('Go with the steward'), choose('Ask her why not')),
    scene: 'ch3_steward_press',
    without: ['It is the story you heard'],
    with: ['What she tells you fills in a warning you had before you ever saw the rock.'],
  },
  {
    name: 'the rest at Skerrow says the day goes with it',
    play: () => from('ch3_hub', { flags: ['met_governor'] }),
    scene: 'ch3_hub',
    without: [],
    with: ['Sleep in the guest cell until the lamps are lit, and let the day go'],
  },
  {
    name: 'after the day is slept away, the gallery does not call spent the hours it still offers',
    play: () => from('ch3_hub', { flags: ['met_governor'] }, choose('Sleep in the guest cell until the lamps are lit')),
    scene: 'ch3_hub',
    without: [
      'whatever hours you had to spare today are spent',
      'whatever is left to do at Skerrow, you will',
      'you will do by lamplight',
      'The day is gone',
    ],
    with: ['It is night on the gallery, and its lamps are lit for the night shift. You are at', 'Walk the foundry floor'],
  },
  {
    name: 'the stopped foundry is not a crowd frozen looking up at the door after the day is slept away',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'knows_sump_poisoned', 'told_colony', 'sump_decided'] },
        choose('Sleep in the guest cell until the lamps are lit'),
      ),
    scene: 'ch3_hub',
    without: [
      'every one of them is looking up',
      'The pour has stopped, and it has not started again',
      'whenever the governor\'s door opens',
    ],
    with: ['Below, the pour has stopped, and the floor is full of people who have not gone home'],
  },
  {
    name: 'Corwin taken off the shift lies in Aske\'s sick-room, not in the factor\'s cell',
    play: () => from('ch3_hub', { flags: ['met_governor', 'corwin_saved', 'corwin_helped'], party: ['tamsin_rook'] }),
    scene: 'ch3_hub',
    without: [
      'spare bunk',
      "Tamsin has Corwin on a cot in Brother Aske's sick-room down in the sump",
      'comes up between his doses',
    ],
    with: ["Corwin is on a cot in Brother Aske's sick-room in the sump, and Tamsin goes down to him"],
  },
  {
    name: 'Corwin is not in the guest cell while the factor keeps the water quiet',
    play: () =>
      from(
        'ch3_truth',
        { flags: ['knows_sump_poisoned', 'corwin_saved'], party: ['tamsin_rook'] },
        choose('Keep it quiet until the audit is done'),
      ),
    scene: 'ch3_truth_hide',
    without: ['spare bunk'],
    with: ["carries it down to Corwin's cot"],
  },
  {
    name: 'Corwin is on a cot in Aske\'s sick-room when the factor comes down',
    play: () =>
      from(
        'ch3_sump',
        { flags: ['saw_sump', 'corwin_saved'], party: ['tamsin_rook'] },
        choose("Look in at Brother Aske's sick-room"),
      ),
    scene: 'ch3_sump_brother',
    without: [],
    with: ["Corwin lies with Tamsin's coat over his feet"],
  },
  {
    name: 'the governor\'s creditor is asked after by the name the factor has heard, not his first name',
    play: () => from('ch3_governor', {}, choose('Demand the arrears')),
    scene: 'ch3_governor_demand',
    without: ['To Ebbe Krass?'],
    with: ['"Pledged to whom, Governor? To Krass?"'],
  },
  {
    name: 'the foundry floor after the shift bell watches the factor, over idle moulds',
    play: () =>
      from('ch3_hub', { flags: ['met_governor', 'told_colony', 'sump_decided'] }, choose('Walk the foundry floor')),
    scene: 'ch3_foundry',
    without: ['Nobody looks at you', 'glowing moulds'],
    with: ['Nothing has been poured since you spoke at the shift bell'],
  },
  {
    name: 'one errand on the foundry floor is all the factor is given, and the way up says so',
    play: () => from('ch3_hub', { flags: ['met_governor'] }, choose('Walk the foundry floor')),
    scene: 'ch3_foundry',
    without: ['"Go back up to the gallery"'],
    with: ['He will stand by for one errand on this floor', 'Let him walk you back up to the gallery'],
  },
  {
    name: 'the pour crew the shift bell stopped are not letting iron settle',
    play: () => from('ch3_foundry', { flags: ['saw_foundry', 'told_colony'] }, choose('Talk to the pour shift')),
    scene: 'ch3_foundry_workers',
    without: ['to let the iron settle'],
    with: ['They heard you at the shift bell'],
  },
  {
    name: 'the medic at the berth board is remembered once, when her brother is met, not first at the shift',
    play: () =>
      from(
        'ch3_foundry',
        { flags: ['saw_foundry', 'met_tamsin', 'tamsin_turned_away'] },
        choose('Talk to the pour shift'),
      ),
    scene: 'ch3_foundry_workers',
    without: ['A medic at a berth board', 'you know that name'],
    with: ["Rook: Tamsin's name."],
  },
  {
    name: 'the orderly keeps to the fumes in spite of the shift bell, and is seen to',
    play: () => from('ch3_foundry', { flags: ['saw_foundry', 'told_colony'] }, choose('Look in at the sick ward')),
    scene: 'ch3_foundry_sick',
    without: [],
    with: ['whatever was read out at the shift bell'],
  },
  {
    name: 'Corwin knows the factor who read out the water at the bell',
    play: () =>
      from(
        'ch3_foundry',
        { flags: ['saw_foundry', 'told_colony'] },
        choose('Talk to the pour shift'),
        choose('Ask for Rook'),
      ),
    scene: 'ch3_foundry_corwin',
    without: [],
    with: ['"You read the water out at the bell.'],
  },
  {
    name: 'the lie told his sister at Halver is about the writ, not a promise to look at his bond',
    play: () =>
      from(
        'ch3_foundry',
        { flags: ['saw_foundry', 'met_tamsin', 'promised_spare', 'lied_to_tamsin'], party: ['tamsin_rook'] },
        choose('Talk to the pour shift'),
        choose('Ask for Rook'),
      ),
    scene: 'ch3_foundry_corwin',
    without: ['You promised his sister you would look at his bond', 'the House could free him'],
    with: ['At Halver you made his sister a promise about his bond', 'You told her your writ would free him'],
  },
  {
    name: 'the Tally is told as an order, and the sump is left for good',
    play: () => from('ch3_sump', { flags: ['saw_sump'] }),
    scene: 'ch3_sump',
    without: ['Climb back up'],
    with: ['the lay order that keeps sick-rooms', 'Leave the sump for good and climb back up'],
  },
  {
    name: 'coming back to Brae\'s cot, Wren is there already, and her salts are not the whole cure',
    play: () =>
      from(
        'ch3_sump',
        { flags: ['saw_sump', 'wren_hidden'] },
        choose("Look in at Brother Aske's sick-room"),
        choose('Leave her to Aske'),
        choose("Look in at Brother Aske's sick-room"),
      ),
    scene: 'ch3_sump_brother',
    without: [
      'pushes past you',
      'There is nothing you can do here',
      'does not keep us in fever salts',
      'nothing brings it down for long',
    ],
    with: [
      'nothing in a room the Tally keeps this poor to bring it down for long',
      '"They\'ll help," Aske says. "Not by themselves.',
      'Leave her to Aske',
    ],
  },
  {
    name: 'the night at Brae\'s cot uses the salts Wren carried',
    play: () =>
      from(
        'ch3_sump_brother',
        { flags: ['saw_sump', 'wren_hidden'] },
        choose('Sit up with her yourself, and give the day to it'),
      ),
    scene: 'ch3_sump_treat',
    without: [],
    with: ["Wren's tin of salts"],
  },
  {
    name: 'the vial of cistern water promises nothing the hearing will not show',
    play: () =>
      from('ch3_sump_poison', { flags: ['saw_sump', 'knows_sump_poisoned'] }, choose('Fill a vial from the cistern')),
    scene: 'ch3_sump_sample',
    without: ['seen what came of it'],
    with: ['she has to carry the rest of it home'],
  },
  {
    name: 'a governor who calls the bluff does not invite a telling the factor can no longer make',
    play: () =>
      from(
        'ch3_truth',
        { flags: ['met_governor', 'knows_sump_poisoned'], seed: 4 },
        choose('Hold it over the governor'),
        roll('failure'),
      ),
    scene: 'ch3_truth_leverage',
    without: ['Tell them, then'],
    with: ['You would be telling it to a cell wall'],
  },
  {
    name: 'what was promised out of the collection is on the table when the ledger is opened',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'thane_bribed', 'navigator_promised', 'promised_wages'] },
        choose('Open the ledger and settle the account'),
      ),
    scene: 'ch3_collect',
    without: [],
    with: [
      'Thane holds your note of hand for two hundred marks',
      'Ilse Morrow has your word on a share of the collection',
      'The crew of the Quarter Day are in the sum too. They have had your word on their pay',
    ],
  },
  {
    name: 'Rook on the foreclosure form is Corwin Rook, whose bond was promised, not two men',
    play: () =>
      from('ch3_collect', { flags: ['saw_corwin', 'promised_spare'] }, choose('Foreclose: call in every bond')),
    scene: 'ch3_foreclose',
    without: ["Corwin Rook's bond is one of the thousand", 'the young man with the cough'],
    with: ['One line of it is Rook, who speaks for the pour shift.', "You have made a promise about Corwin Rook's bond"],
  },
  {
    name: 'the rioters at the stairhead are talked down, not called by names the factor never learned',
    play: () => from('ch3_foreclose', {}, choose('Sign the foreclosure')),
    scene: 'ch3_riot',
    without: ['by name'],
    with: ['Talk them down'],
  },
  {
    name: 'the old men at the furnace are talked down, not called by names the factor never learned',
    play: () => from('ch3_burn', {}, choose('Feed it to the furnace in front of the shift')),
    scene: 'ch3_burn_riot',
    without: ['by name', 'Promise the old men their shifts will be counted'],
    with: ['Talk them down'],
  },
  {
    name: 'Thane\'s note goes down to the ship on top of the case, where the morning finds it',
    play: () => from('ch3_restructure_check', { flags: ['krass_ally', 'restructured'] }, roll('success')),
    scene: 'ch3_closing',
    without: ['fold the note into your case'],
    with: ['lay it on top of your case'],
  },
  {
    name: 'Wren\'s errand ends in the sump whether or not the factor went down with her',
    play: () =>
      from('ch3_restructure_check', { flags: ['krass_ally', 'restructured', 'wren_hidden'] }, roll('success')),
    scene: 'ch3_closing',
    without: [],
    with: ["tonight she is in the sump, at her sister's cot"],
  },
  {
    name: 'a key lifted at the governor\'s table may be lifted at any meal of the day, not only at supper',
    play: () => from('ch3_study', { flags: ['met_governor'] }, choose('Lift the key from his coat at his table')),
    scene: 'ch3_study_pocket',
    without: ['second supper', 'the fish', 'the cheese', 'there will be no place at his table again'],
    with: ['he will know what you are after, and there will be no second try'],
  },
  {
    name: 'the safe is worked while the clerk is away eating, whatever the hour',
    play: () => from('ch3_study', { flags: ['met_governor'] }, choose('Work the lock of the wall safe')),
    scene: 'ch3_study_safe',
    without: ['for his supper'],
    with: ['You wait until Pike goes down to eat'],
  },
  {
    name: 'the ledger table says settling the account is the last of the business on Skerrow',
    play: () => from('ch3_hub', { flags: ['met_governor'] }, choose('Open the ledger and settle the account')),
    scene: 'ch3_collect',
    without: [],
    with: ['your business on Skerrow ends there'],
  },
  {
    name: 'the struck charter was what Krass\'s men counted on, not a promise Krass made',
    play: () =>
      from('ch3_restructure_check', { flags: ['krass_ally', 'restructured', 'krass_warned_you'] }, roll('success')),
    scene: 'ch3_closing',
    without: ['Krass promised'],
    with: ["looking for the struck charter Krass's men counted on"],
  },
  {
    name: 'the girl at the cot after a lost stowaway is named as the sick girl\'s sister',
    play: () =>
      from('ch3_sump', { flags: ['saw_sump', 'stowaway_lost'] }, choose("Look in at Brother Aske's sick-room")),
    scene: 'ch3_sump_brother',
    without: ['"Her sister," Aske says. "She came home in a ship\'s hold, she tells me."'],
    with: ["Brae's sister, Aske says, home by her own account in a ship's hold."],
  },
  {
    name: 'a factor who burnt the book wakes to a journal that does not answer for it twice',
    play: () => from('ch3_burn_riot', { flags: ['burnt_ledger', 'bonds_voided'] }, foughtTo('win'), finish),
    scene: 'ch4_start',
    without: ['whatever is written in the book'],
    with: ['Thane sits at the second bell of the evening watch.'],
  },
  {
    name: 'a rest after sleeping the clock round is a doze, not the ache going out of the shoulders',
    play: () => from('ch4_eve', {}, choose('Sit an hour alone in your cabin before the hearing')),
    scene: 'ch4_eve',
    without: [
      'Sleep a watch',
      'the ache has gone out of your shoulders',
      'The hour you dozed in your bunk',
      'You have had your hour in the bunk with your boots on',
      'You are rested from your hour in the bunk',
    ],
    with: ['The hearing sits at the second bell.'],
  },
  {
    name: 'Tamsin on the lock stair has been back to the brother she found, while the factor slept',
    play: () =>
      from('ch4_eve', { flags: ['met_corwin'], party: ['tamsin_rook'] }, choose('Find Tamsin on the lock stair')),
    scene: 'ch4_tamsin',
    without: ['since you last saw her'],
    with: ['she has been down to Corwin while you slept'],
  },
  {
    name: 'the promise about Corwin\'s bond is not waited on once his bond is gone with the rest',
    play: () =>
      from(
        'ch4_eve',
        { flags: ['promised_spare', 'lied_to_tamsin', 'bonds_voided'], party: ['tamsin_rook'] },
        choose('Find Tamsin on the lock stair'),
      ),
    scene: 'ch4_tamsin',
    without: ['She is waiting to see whether you have'],
    with: ["At Halver you made her a promise about Corwin's bond", 'There is no bond now to keep it on'],
  },
  {
    name: 'the lie at Halver is told back as the writ it was about',
    play: () =>
      from(
        'ch4_tamsin',
        { flags: ['tamsin_done', 'lied_to_tamsin', 'promised_spare', 'bonds_voided'], party: ['tamsin_rook'] },
        choose('Tell her what you have done, all of it'),
      ),
    scene: 'ch4_tamsin_truth',
    without: ['the House never could free'],
    with: ['no writ frees a bond'],
  },
  {
    name: 'Tamsin who stays for the hearing will be in the hall at the factor\'s side, not at the back',
    play: () =>
      from(
        'ch4_tamsin',
        { flags: ['tamsin_done'], party: ['tamsin_rook'] },
        choose('Tell her what you have done, all of it'),
        roll('success'),
      ),
    scene: 'ch4_tamsin_stay',
    without: ['sit at the back of the hall', 'a seat at the back'],
    with: ['"I\'ll be in the hall," she calls.'],
  },
  {
    name: 'Tamsin, who thanked the factor for the telling, is not said to keep silent about it',
    play: () =>
      from(
        'ch4_tamsin',
        { flags: ['tamsin_done'], party: ['tamsin_rook'], seed: 4 },
        choose('Tell her what you have done, all of it'),
        roll('failure'),
      ),
    scene: 'ch4_tamsin_leave',
    without: ['does not say what she thinks of it'],
    with: ['She has said all she means to say about it.'],
  },
  {
    name: 'a crew paid once hear their factor asked what a word weighs, not told wages are owed',
    play: () => from('ch4_eve', { flags: ['promised_wages', 'wages_paid'] }, choose('Go down to the crew in the mess')),
    scene: 'ch4_crew',
    without: ["You've promised us wages", "You've given us your word on pay", 'your word on pay as well'],
    with: ["You've paid us once this voyage, every name on the list", "You've promised us our pay, for whatever's"],
  },
  {
    name: 'the speech in the mess promises what holds even with the book in the furnace',
    play: () =>
      from('ch4_crew', { flags: ['crew_done', 'burnt_ledger'] }, choose('Stand on the bench and speak to them')),
    scene: 'ch4_crew_speech',
    without: ['with the book balanced'],
    with: ['if the charter stands'],
  },
  {
    name: 'the foreclosure in the book is the printed form, signed, not entered in the factor\'s hand',
    play: () => from('ch4_eve', { flags: ['foreclosed'] }, choose('Go over the books one last time')),
    scene: 'ch4_books',
    without: ['entered at the back in your own hand', "with the foreman's thumbprints on it"],
    with: ["The House's copy of the foreclosure is stitched in at the back of the book"],
  },
  {
    name: 'the last three years are read in the clerk\'s hand, not the governor\'s',
    play: () => from('ch4_books', { flags: ['books_done'] }, choose('Run the Skerrow columns once more')),
    scene: 'ch4_books_lore',
    without: ["Harrow's figures"],
    with: ["The governor's clerk crowds his small figures"],
  },
  {
    name: 'the totals that swim are the clerk\'s, not the governor\'s',
    play: () =>
      from(
        'ch4_books',
        { background: 'deck_soldier', flags: ['books_done'], seed: 4 },
        choose('Run the Skerrow columns once more'),
        roll('failure'),
      ),
    scene: 'ch4_books_lore',
    without: ["Harrow's loops"],
    with: ["The clerk's cramped totals"],
  },
  {
    name: 'pages cut badly reach Thane through the purser, and he learns which are gone',
    play: () =>
      from('ch4_books', { flags: ['books_done'], seed: 4 }, choose('Pull the pages that hurt you'), roll('failure')),
    scene: 'ch4_books_hide',
    without: ['tells the steward', "auditor's clerk", 'which pages to ask for'],
    with: ['tells the purser', 'Thane will know which pages are gone'],
  },
  {
    name: 'the folios Thane caught are on a slip at his elbow in the hall',
    play: () => from('ch4_eve', { flags: ['thane_caught_trim'] }, choose('Walk up to the hearing hall')),
    scene: 'ch4_hall',
    without: [],
    with: ['a slip of paper with folio numbers on it'],
  },
  {
    name: 'the crew in the hall have come to see the factor, not wages already paid',
    play: () => from('ch4_eve', { flags: ['promised_wages', 'wages_paid'] }, choose('Walk up to the hearing hall')),
    scene: 'ch4_hall',
    without: [
      'what a promise of wages is worth',
      'arms folded, to see how their factor comes out of it',
      'decides whether the House pays anybody',
      'they have a stake in what Thane finds tonight, and have come',
    ],
    with: ['they have a stake in what Thane finds tonight, if only in whether the Quarter Day has a House charter'],
  },
  {
    name: 'with Tamsin in the party she follows the factor into the hall, however the two of them stand',
    play: () => from('ch4_hall', { party: ['tamsin_rook'] }),
    scene: 'ch4_hall',
    without: ['Go in and take your seat at the table', 'Tamsin at your side', 'Tamsin follows you up and stands at the back'],
    with: ['Go in; Tamsin comes up the stair behind you to hear the finding'],
  },
  {
    name: 'the original lien in the factor\'s case promises no reveal the lock then refuses',
    play: () => from('ch4_krass_move', { flags: ['got_lien'], items: ['krass_lien'] }),
    scene: 'ch4_krass_move',
    without: [
      'does not know that yet',
      'too little of Krass',
      "you would need the original lien, Krass's own mark",
      'something worse',
      'you would need five things: the original of the lien',
    ],
    with: ['by itself it proves only the debt', 'Whatever you hold against Krass, it is not enough to turn his paper'],
  },
  {
    name: 'the Krass repayments are laid out from the lien, whatever the forged ledger now calls them',
    play: () => from('ch4_dividend', { flags: ['saw_krass_debt', 'books_forged'], items: ['krass_lien'] }),
    scene: 'ch4_dividend',
    without: ['The foundry advances in the ledger'],
    with: ["as the lien's schedule called them in", 'Your own capital works are among them'],
  },
  {
    name: 'the doubting auditor lists what he doubts without contradicting the terms or his own reading',
    play: () =>
      from('ch4_audit_doubts', {
        flags: ['restructured', 'restructured_poorly', 'sold_secret', 'krass_has_copy', 'thane_saw_everything'],
      }),
    scene: 'ch4_audit_doubts',
    without: ['I do not doubt the terms', 'reached Krass before they reached him', 'every figure again', '"I have read the terms,"'],
    with: ['It is not the terms he doubts but the book', 'sold to him by the factor who keeps it', 'And the smaller things'],
  },
  ...(['flee', 'surrender'] as const).map(
    (result): ProseCase => ({
      name: `a factor who would ${result === 'flee' ? 'run from' : 'give up to'} Krass's armsmen is not beaten down`,
      play: () => from('ch3_agents_fight', { flags: ['krass_enemy'] }, foughtTo(result)),
      scene: 'ch3_agents_lose',
      without: ['You lie on the cell floor', 'beat me', 'You sit with your back to the cell wall', 'while I sat against the wall'],
      with: ['nobody on the gallery comes to see what the light is', 'copied it page by page'],
    }),
  ),
  {
    name: 'the hearing is heard of at the dock before anyone speaks of it as coming',
    play: () => from('ch3_dock', {}),
    scene: 'ch3_dock',
    without: [],
    with: ["signalled ahead for the governor's hall to hold his hearing in", 'he will send you the hour'],
  },
  {
    name: 'Tamsin names the sump sick-room and its brother before the gallery puts Corwin there',
    play: () =>
      from(
        'ch3_foundry_corwin',
        { flags: ['met_corwin', 'saw_corwin'], party: ['tamsin_rook'] },
        choose('Bring Tamsin to him'),
      ),
    scene: 'ch3_foundry_corwin_tamsin',
    without: [],
    with: ['a lay brother kept a sick-room down in the sump when I was a girl, Brother Aske'],
  },
  {
    name: 'the tonic left for Brae is seen at work in the sick-room doorway',
    play: () =>
      from(
        'ch3_sump_brother',
        { flags: ['saw_sump', 'wren_hidden'], items: ['tonic_vial'] },
        choose('Leave Brother Aske a tonic vial'),
      ),
    scene: 'ch3_sump',
    without: ['From the doorway Aske lifts a hand'],
    with: ["on his stool by Brae's cot, sitting up with her", "Brae's hands lie quieter on the blanket now"],
  },
  {
    name: 'the tonic left for Brae is written in the journal',
    play: () =>
      from(
        'ch3_sump_brother',
        { flags: ['saw_sump'], items: ['tonic_vial'] },
        choose('Leave Brother Aske a tonic vial'),
      ),
    scene: 'ch3_sump_brother',
    without: [],
    with: ['I left Brother Aske the tonic vial I bought at Halver.'],
  },
  {
    name: 'the water Tamsin takes down to Corwin is the governor\'s, and the jug in the guest cell stays',
    play: () =>
      from(
        'ch3_truth',
        { flags: ['knows_sump_poisoned', 'corwin_saved'], party: ['tamsin_rook'] },
        choose('Keep it quiet until the audit is done'),
      ),
    scene: 'ch3_truth_hide',
    without: ['takes the jug from your table'],
    with: ['takes a jug of his water off the sideboard'],
  },
  {
    name: 'the safe Harrow keeps a key for is picked at its keyhole, not dialled',
    play: () => from('ch3_study', { flags: ['met_governor'] }, choose('Work the lock of the wall safe')),
    scene: 'ch3_study_safe',
    without: ['turn the dial', 'by morning'],
    with: ['behind a keyhole as wide as your thumb'],
  },
  {
    name: 'the servant at the safe goes to the governor at once, as the gallery\'s watchers then show',
    play: () =>
      from('ch3_study_safe', { background: 'deck_soldier', flags: ['met_governor'], seed: 4 }, roll('failure')),
    scene: 'ch3_study_safe',
    without: ['by morning'],
    with: ["She goes straight along the gallery to the governor's door"],
  },
  {
    name: 'a supper after the supper room was threatened is a host\'s, whatever passed there',
    play: () =>
      from(
        'ch3_study',
        { flags: ['met_governor', 'used_leverage', 'governor_confessed', 'sump_decided'] },
        choose('Lift the key from his coat at his table'),
      ),
    scene: 'ch3_study_pocket',
    without: ['You get yourself asked to supper again', 'since the first supper', 'since your first meal at his table'],
    with: ['Whatever has passed between you since you first sat there, Harrow is a host'],
  },
  {
    name: 'Wren on the ship says how she goes down to the sump if the factor never does',
    play: () =>
      from(
        'ch2_krass_arrives',
        { flags: ['wren_hidden', 'navigator_warned'] },
        choose('Run the shoal passage Ilse marked'),
        finish,
      ),
    scene: 'ch3_start',
    without: [],
    with: ['as soon as the quay is quiet'],
  },
  {
    name: 'Tamsin sent kindly to her brother goes without a sneer',
    play: () =>
      from('ch4_tamsin', { flags: ['tamsin_done'], party: ['tamsin_rook'] }, choose('Tell her to go down to her brother')),
    scene: 'ch4_tamsin_leave',
    without: ['Your sort always does', 'without looking back'],
    with: ['She goes down a step at a time'],
  },
  {
    name: 'Tamsin, who has said all she means to say, says nothing after it',
    play: () =>
      from(
        'ch4_tamsin',
        { flags: ['tamsin_done'], party: ['tamsin_rook'], seed: 4 },
        choose('Tell her what you have done, all of it'),
        roll('failure'),
      ),
    scene: 'ch4_tamsin_leave',
    without: ['Your sort always does'],
    with: ['she says. She has said all she means to say about it. She goes down'],
  },
  {
    name: 'Tamsin on the lock stair finds her brother nursed for a chest, not dressed for a wound',
    play: () =>
      from('ch4_eve', { flags: ['corwin_saved'], party: ['tamsin_rook'] }, choose('Find Tamsin on the lock stair')),
    scene: 'ch4_tamsin',
    without: ['clean dressing'],
    with: ['a hot poultice on his chest'],
  },
  {
    name: 'the flawed forged folio cannot be cut with the pages that hurt',
    play: () =>
      from(
        'ch4_books',
        { flags: ['books_done', 'books_forged', 'forgery_flawed'] },
        choose('Pull the pages that hurt you'),
      ),
    scene: 'ch4_books_hide',
    without: [],
    with: ['One page you cannot take', 'It will have to stay'],
  },
  {
    name: 'pages cut clean are not missed, and the cut does not claim the flaw left standing',
    play: () =>
      from(
        'ch4_books',
        { background: 'envoy', flags: ['books_done', 'books_forged', 'forgery_flawed'] },
        choose('Pull the pages that hurt you'),
        roll('success'),
      ),
    scene: 'ch4_books_hide',
    without: ['Nobody will know unless somebody tells them'],
    with: ['Nobody will miss them unless somebody says they were there'],
  },
  {
    name: 'the marshals who stand by a caught forger are sent for, not standing idle through a fight at the door',
    play: () => from('ch4_krass_move', { flags: ['books_forged', 'forgery_flawed'] }, choose('Let the auditor rule')),
    scene: 'ch4_forgery_caught',
    without: ['who have stood by the wall all evening'],
    with: ['sends a station boy down the stair with it'],
  },
  {
    name: 'a caught forger is held by the works police on the rock, not by marshals who never came aboard',
    play: () => from('ch4_krass_move', { flags: ['books_forged', 'forgery_flawed'] }, choose('Let the auditor rule')),
    scene: 'ch4_forgery_caught',
    without: ['Exchequer marshals'],
    with: ["two of the governor's works police come up it"],
  },
  {
    name: "the House's answer to a burnt book comes by packet, the only way word leaves Skerrow",
    play: () => from('ch4_hall', { flags: ['burnt_ledger'] }, choose('Go in and take your seat at the table')),
    scene: 'ending_burnt_book',
    without: ['signal chain', 'two days later'],
    with: ['comes back from Halver by the packet after next'],
  },
  {
    name: 'an auditor runs his thumb down the folios of any book out of his sight, trimmed at sea or cut ashore',
    play: () =>
      from(
        'ch4_krass_move',
        { flags: ['books_forged', 'thane_trimmed', 'thane_caught_trim'] },
        choose('Let the auditor rule'),
      ),
    scene: 'ch4_forgery_check',
    without: ['as if he expected one to be missing'],
    with: ['He runs his thumb down the folio numbers first, as an auditor does with a book'],
  },
  {
    name: 'the figures walked through hold no water-plant money the factor never found',
    play: () => from('ch4_audit_doubts', {}, choose('Walk him through every figure')),
    scene: 'ch4_audit_doubts_check',
    without: ['the water-plant money'],
    with: ['not the Krass advances, not the columns'],
  },
  {
    name: 'the steward told Thane of the taps the factor kept from the shift',
    play: () =>
      from('ch4_eve', { flags: ['heard_steward_warning', 'hid_sump'] }, choose('Walk up to the hearing hall')),
    scene: 'ch4_hall',
    without: [],
    with: ['as you said she should, which is more than you have told the shift'],
  },
  {
    name: 'the governor is promised praise only if the books allow it',
    play: () => from('ch3_governor', {}, choose('Ask him what he needs')),
    scene: 'ch3_governor_want',
    without: ['I will carry you through it'],
    with: ['If the books let me speak well of you at the hearing'],
  },
  {
    name: 'going back about the water is said aloud, and not at a supper he stopped asking the factor to',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'knows_sump_poisoned', 'study_failed', 'study_noticed'] },
        choose('Go back to the governor about the water'),
      ),
    scene: 'ch3_governor_water',
    without: ['discuss at table'],
    with: ['he would rather not discuss.'],
  },
  {
    name: 'the water Harrow repeats is the word the factor has just said to him',
    play: () => from('ch3_hub', { flags: ['met_governor', 'knows_sump_poisoned'] }),
    scene: 'ch3_hub',
    without: [],
    with: ['"Governor, I have come about the water."'],
  },
  {
    name: 'Wren is found in the sump, come down by her own drain as she said, whichever way the factor came',
    play: () => from('ch3_sump', { flags: ['saw_sump', 'wren_hidden'] }),
    scene: 'ch3_sump',
    without: [
      'Wren came down with you',
      'who came down by her old drain',
      'Wren is at home down here',
      'Wren met you at the foot of the way down',
    ],
    with: ['Wren is at your elbow, as she said she would be when she left the ship: at home down here and known to every'],
  },
  {
    name: 'keeping the water quiet sounds like a bad book, whether or not the governor was ever called on',
    play: () => from('ch3_truth', { flags: ['knows_sump_poisoned'] }, choose('Keep it quiet until the audit is done')),
    scene: 'ch3_truth_hide',
    without: ['the governor talking', 'a man defending'],
    with: ['more like a clerk defending a bad book'],
  },
  {
    name: 'holding the water over Harrow stakes the shift bell before the dice',
    play: () =>
      from('ch3_truth', { flags: ['met_governor', 'knows_sump_poisoned'] }, choose('Hold it over the governor')),
    scene: 'ch3_truth_leverage',
    without: [],
    with: ['no shift bell on this rock will ring for it'],
  },
  {
    name: 'Corwin at the restructure table fits a shift hand and a man off the shift on a sick-room cot',
    play: () =>
      from(
        'ch3_restructure',
        { flags: ['corwin_helped', 'corwin_saved'] },
        choose('Draft them with Corwin and the shift'),
      ),
    scene: 'ch3_restructure_check',
    without: ['has come with the shift'],
    with: ['Corwin Rook sits among them'],
  },
  {
    name: 'a crew paid in coin is not said to be paid on the factor\'s word',
    play: () =>
      from(
        'ch4_crew',
        { flags: ['crew_done', 'wages_paid', 'reserve_spent'] },
        choose('Stand on the bench and speak to them'),
      ),
    scene: 'ch4_crew_speech',
    without: ['once on your word'],
    with: ['once already, in coin and by your hand'],
  },
  {
    name: 'a botched folio gap is one no ink could close',
    play: () =>
      from('ch4_books', { flags: ['books_done'], seed: 4 }, choose('Pull the pages that hurt you'), roll('failure')),
    scene: 'ch4_books_hide',
    without: ['make that a seven', 'two hundred'],
    with: ['the folios jump from twenty-six to thirty-three', 'no ink will turn thirty-three into twenty-seven'],
  },
  {
    name: 'pages cut clean are renumbered to the back board, as the carried sums demand',
    play: () =>
      from(
        'ch4_books',
        { background: 'envoy', flags: ['books_done'] },
        choose('Pull the pages that hurt you'),
        roll('success'),
      ),
    scene: 'ch4_books_hide',
    without: [],
    with: ['every folio after the cut needs a new number and every sum carried by folio a new reference'],
  },
  {
    name: 'the water-plant money goes on to Krass, whatever the forged column calls it',
    play: () =>
      from(
        'ch4_books',
        { flags: ['books_done', 'books_forged'], seed: 2 },
        choose('Run the Skerrow columns once more'),
        roll('success'),
      ),
    scene: 'ch4_books_lore',
    without: ['into the Krass column'],
    with: ['Paid out, and on to Krass the following week'],
  },
  {
    name: 'the Krass toll receipt stands on its own when the original lien is not in the case',
    play: () => from('ch4_krass_move', { flags: ['krass_paid_passage'] }),
    scene: 'ch4_krass_move',
    without: ['In your case, too'],
    with: ['Among your papers is a receipt for a toll'],
  },
  {
    name: 'waking after a night aboard, the factor is not told again where the ship is berthed',
    play: () => from('ch3_restructure_check', { flags: ['krass_ally', 'restructured'] }, roll('success'), finish),
    scene: 'ch4_start',
    without: ['berthed in the Skerrow lock'],
    with: ['You sleep the clock round in your own bunk and wake'],
  },
  {
    name: 'the evening before the hearing does not restate the berth or promise hours that may be spent',
    play: () => from('ch4_eve', { flags: ['books_done', 'thane_trimmed', 'rested_eve'] }),
    scene: 'ch4_eve',
    without: ['there are a few hours', 'lies in the Skerrow lock', 'There is still time before the second bell'],
    with: ['The hearing sits at the second bell.'],
  },
  {
    name: 'the evening hub read again after the mess, the captain, the books and a doze does not restart the evening',
    play: () =>
      from(
        'ch4_eve',
        { flags: ['crew_done', 'captain_done', 'books_done', 'thane_trimmed', 'rested_eve', 'told_crew_truth'] },
      ),
    scene: 'ch4_eve',
    without: [
      'the bell has not rung yet',
      'you can hear the hands talking low',
      'Before the second bell there is',
      'has taken the edge off the day',
      'quiet tonight',
      'You are rested from your hour in the bunk',
    ],
    with: ['The hearing sits at the second bell.'],
  },
  {
    name: 'the advocate at a burnt-book hearing is named as Krass\'s, with what his lien would have taken',
    play: () => from('ch4_hall', { flags: ['burnt_ledger'] }, choose('Go in and take your seat at the table')),
    scene: 'ch4_burnt',
    without: ['where it has been all along'],
    with: ['who speaks for Ebbe Krass', 'had the charter been struck'],
  },
  {
    name: 'a water-plant sum already known is followed to where it went, not hunted for',
    play: () =>
      from(
        'ch4_books',
        { flags: ['books_done', 'saw_second_discrepancy'] },
        choose('Run the Skerrow columns once more'),
      ),
    scene: 'ch4_books_lore',
    without: ['You know roughly where the rot is'],
    with: ['what you want now is where they went once they were paid out'],
  },
  {
    name: 'a water-plant sum already known is traced through the ledger, not found there',
    play: () =>
      from(
        'ch4_books',
        { flags: ['books_done', 'saw_second_discrepancy'], seed: 2 },
        choose('Run the Skerrow columns once more'),
        roll('success'),
      ),
    scene: 'ch4_books_lore',
    without: ['Found the water-plant money'],
    with: ['Traced the water-plant money'],
  },
  {
    name: 'Tamsin says once that she stays, on the stair going back up',
    play: () =>
      from(
        'ch4_tamsin',
        { background: 'envoy', party: ['tamsin_rook'], seed: 1 },
        choose('Tell her what you have done, all of it'),
        roll('success'),
      ),
    scene: 'ch4_tamsin_truth',
    without: ['hear how it comes out'],
    with: ['the first whole account anyone has given me'],
  },
  {
    name: 'a sister silent since the bond-board still comes up to tell the factor about Corwin',
    play: () => from('ch4_tamsin', { flags: ['foreclosed', 'corwin_saved'], party: ['tamsin_rook'] }),
    scene: 'ch4_tamsin',
    without: ['She has not spoken to you since'],
    with: ['She has hardly said a word to you since', 'she came up to tell you that much'],
  },
  {
    name: 'walking Thane through the book claims only the pages still in it',
    play: () => from('ch4_audit_doubts', { flags: ['thane_trimmed'] }, choose('Walk him through every figure')),
    scene: 'ch4_audit_doubts_check',
    without: ['you do not skip anything'],
    with: ['you skip nothing that is still between its boards'],
  },
  ending('ending_honest_ledger', ['foreclosed', 'restructured'], ['through once more'], 'reads the terms through to'),
  ending('ending_burnt_book', [], ['at the shift gate'], 'the bond-board on the foundry floor is taken down'),
  ending('ending_last_dividend', [], ['at the shift gate', 'What is left of the bond-board'], 'The bond-board on the foundry floor comes down for good'),
  ending(
    'ending_fair_price',
    ['foreclosed', 'corwin_helped'],
    ['until the House hands it to the next factor'],
    'which is not long: it is sold on with the rest',
  ),
  ending(
    'ending_fair_price',
    ['books_forged', 'corwin_helped'],
    ['which is not long'],
    'is set right only for as long as it stays in a book you keep.',
  ),
  ending(
    'ending_fair_price',
    ['hid_sump', 'heard_steward_warning'],
    ['nobody asks her either'],
    'Steward Quarle could tell them to the day, for it was she who warned you',
  ),
  ending('ending_struck_from_the_roll', ['tamsin_leaves'], ['still angry'], 'has stopped saying she will leave'),
  ending('ending_honest_ledger', ['thane_bribed'], [], 'Your note of hand to Thane waits its turn behind'),
  ending('ending_fair_price', ['foreclosed', 'thane_bribed'], [], 'Your note of hand to Thane is paid out of'),
  ending('ending_burnt_book', ['thane_bribed'], [], 'Your note of hand to Thane comes to nothing'),
  ending('ending_struck_from_the_roll', ['thane_bribed'], [], 'Your note of hand to Thane is never presented'),
  ending('ending_last_dividend', ['thane_bribed'], [], 'tears across and holds in the lamp until it catches'),
  ending(
    'ending_honest_ledger',
    ['promised_wages', 'wages_paid'],
    ['paid in full, late', 'worth the wait', 'Gil says your word held', 'Gil counts it twice', 'Your word to the crew'],
    'Your promise to the crew on their pay is kept to the last mark.',
  ),
  ending('ending_honest_ledger', ['navigator_promised'], [], 'Ilse Morrow draws her share of the collection'),
  ending(
    'ending_fair_price',
    ['books_forged'],
    ['settled in full', 'Settled on paper'],
    'as the Compact allows a charter that spends its dues on its own works',
  ),
  ending(
    'ending_fair_price',
    ['foreclosed'],
    ['keeps its beds full', 'the shaking children'],
    "the sump's children with the rest",
  ),
  ending(
    'ending_fair_price',
    ['foreclosed', 'corwin_helped'],
    ['carries no interest', 'which you promised to set right'],
    "Corwin Rook's bond, which you gave your word on, is set right only",
  ),
  ending(
    'ending_fair_price',
    ['books_forged', 'navigator_promised'],
    [],
    'You pay Ilse Morrow her share out of your bonus',
  ),
  ending(
    'ending_burnt_book',
    ['sump_fix_known', 'met_corwin'],
    ['chalked on the cistern wall', 'a length of the old bond-board'],
    'filter beds, chalked on the valves',
  ),
  ending(
    'ending_burnt_book',
    ['met_corwin'],
    ['a length of the old bond-board'],
    'what was left of the old bond-board',
  ),
  ending('ending_burnt_book', ['navigator_promised'], [], "Ilse Morrow's share of the collection comes to nothing"),
  ending('ending_struck_from_the_roll', ['navigator_promised'], [], 'Ilse Morrow never sees her share'),
  ending(
    'ending_last_dividend',
    ['books_forged'],
    ['without a word'],
    "Thane's note on your capital works pinned to the offer",
  ),
  ending(
    'ending_last_dividend',
    ['navigator_promised'],
    [],
    "Ilse Morrow's share of the collection is paid out of Krass's money",
  ),
  ending('ending_honest_ledger', ['thane_trimmed'], ['in ink that needs no explaining'], 'the new terms in fresh ink'),
  ending(
    'ending_honest_ledger',
    [],
    ['They are waiting to see the water', "the colony's water plant, stopped to pay a creditor.", 'out of his own reading'],
    "out of what the sump has told him: the colony's water plant is to be started again",
  ),
  ending('ending_honest_ledger', [], ['finds nothing to claim'], 'collects his interest and waits for a forfeit'),
  ending(
    'ending_honest_ledger',
    ['tamsin_leaves', 'corwin_saved'],
    ["Corwin's cough eases", 'with Brother Aske and', 'Corwin Rook mends'],
    'At the first wage-board Corwin Rook drives a hard bargain',
  ),
  ending('ending_honest_ledger', ['captain_confessed'], [], 'Captain Brask loses the House\'s commission'),
  ending(
    'ending_fair_price',
    [],
    [
      'The water plant is never rebuilt',
      'stopped to pay the Krass interest',
      'The water plant Harrow stopped',
      "Skerrow's water plant, which Harrow stopped to pay Krass's interest",
      "The water plant that once cleaned the sump's cisterns was stopped to pay Krass's interest, and it is never",
      'one line of it is the water plant',
    ],
    "The House's next survey of Skerrow crosses your desk in the spring, and one line of it is given to a water plant",
  ),
  ending(
    'ending_fair_price',
    ['hid_sump', 'heard_steward_warning'],
    ['never learns that you knew'],
    'Nobody at the Exchequer ever asks how long you knew',
  ),
  ending('ending_fair_price', ['captain_confessed'], [], 'Captain Brask is not given the Quarter Day again'),
  ending(
    'ending_burnt_book',
    ['broke_strike'],
    ['Someone else', 'The House has not forgotten a strike'],
    'A strike put down on the Long Reach is remembered in your favour.',
  ),
  ending(
    'ending_burnt_book',
    ['promised_wages', 'wages_paid'],
    [
      'The crew are paid what you promised them',
      "comes out of the House's pocket in the end",
      'is charged to the House',
      'is written into the Skerrow loss',
    ],
    "The crew's pay, which you gave them your word on, goes into the Skerrow loss with the rest",
  ),
  ending('ending_burnt_book', ['captain_confessed'], [], "Captain Brask's manifests are filed"),
  ending('ending_struck_from_the_roll', ['captain_confessed'], [], 'Captain Brask, you hear, lost the Quarter Day'),
  ending(
    'ending_last_dividend',
    ['restructured', 'bonds_voided'],
    ['against their bonds'],
    'to clear whatever the book still holds against them',
  ),
  ending(
    'ending_last_dividend',
    ['promised_wages', 'wages_paid'],
    ['the crew are paid what you promised them', 'every mark you promised the crew', "signs off the crew's pay"],
    'the House stands behind your word to the crew on their pay without a murmur, and passes every mark you paid them',
  ),
  ending('ending_last_dividend', ['captain_confessed'], [], "Captain Brask's manifests go before the lane court"),
  {
    name: 'a governor who only gave way under leverage is not said to have told the factor about the cisterns',
    play: () => from('ch4_eve', { flags: ['governor_confessed'] }, choose('Walk up to the hearing hall')),
    scene: 'ch4_hall',
    without: ['He has told you what he did to the cisterns'],
    with: ['He knows what you know about the cisterns.'],
  },
  {
    name: 'the confession at the hearing names the water plant stopped without claiming whose interest it paid',
    play: () =>
      from(
        'ch4_audit_foreclose',
        { flags: ['foreclosed', 'governor_confessed'] },
        choose('Tell him the foreclosure rests on a lie'),
      ),
    scene: 'ch4_audit_confess',
    without: ["Krass's interest paid by stopping"],
    with: ['the water plant stopped to save what it cost'],
  },
  {
    name: 'the water-plant money laid before the auditor needs no pages that may have been burnt',
    play: () => from('ch4_dividend', { flags: ['saw_second_discrepancy', 'thane_trimmed'] }),
    scene: 'ch4_dividend',
    without: ['drawn and never spent.', 'you say it, and Thane writes it down'],
    with: ['eight thousand marks drawn and never spent, named to the mark.'],
  },
  ending(
    'ending_fair_price',
    ['foreclosed'],
    ['the sump children who drink what it no longer cleans'],
    "wherever the sump's children are sold, they take the shakes with them",
  ),
  ending(
    'ending_fair_price',
    ['foreclosed', 'saved_brae'],
    ['which on Skerrow is not'],
    'Brae lives, which is not the same thing as being spared.',
  ),
  ending(
    'ending_honest_ledger',
    [],
    ['The foundry pours again within the week', 'The foundry pours again the week after the finding'],
    'The water plant at Skerrow is relit',
  ),
  ending(
    'ending_last_dividend',
    ['sump_fix_known'],
    [
      'is rebuilt out of his money',
      'the water plant is set running again',
      "cisterns is set running again out of his money, to the plan you worked out in the cisterns, and the sump drinks",
      "is set running again, to the plan you worked out in the cisterns: Thane's finding names it, stopped a year before",
    ],
    "cisterns running again, to the plan you worked out in the cisterns. The sump drinks clean water by midsummer.",
  ),
  {
    ...won('ch1_shakedown', [], 'The second man goes down', 'nobody on the dock is standing between you and the gangway'),
    without: ['The second man goes down', 'nobody in front of you but the crates'],
  },
  won('ch2_strike_fight', [], 'The last of them sits down', 'nobody else on the cargo deck moves'),
  won('ch2_boarders', ['krass_enemy'], 'The second armsman goes back', 'The cargo lock is yours again'),
  won('ch3_sump_fight', [], 'The second ganger goes down', 'the passage between the pipes is empty'),
  won('ch3_riot', [], 'The enforcer goes down the stair', 'the stairhead is clear'),
  {
    ...won('ch3_burn_riot', [], 'The enforcer goes down, and the two old men', 'the crush has closed over the'),
    without: ['The enforcer goes down, and the two old men', 'the enforcer is nowhere to be seen'],
  },
  won('ch3_agents_fight', [], 'The second armsman goes down', 'the corridor is yours'),
  won('ch4_hall_fight', ['krass_enemy'], 'The second armsman goes down', 'the doorway is clear'),
  witnessing('a colony that trusts the factor', { reputation: { skerrow_colonists: 5 } }),
  witnessing('a pour shift that trusts the factor', { relationships: { corwin_rook: 3 } }),
  witnessing('a governor who confessed and still wishes the factor well', {
    flags: ['governor_confessed'],
    relationships: { governor_harrow: 2 },
  }),
  // Whole games read in one sitting: chapters 1 and 2
  {
    name: 'a strike paid on surrender with the purse spent says why Brask puts up her float after all',
    play: () =>
      from(
        'ch2_strike_listen',
        { flags: ['strike_done', 'reserve_spent'], seed: 4 },
        choose('Tell them to work or be put off at Skerrow'),
        roll('failure'),
        { type: 'combat', action: { type: 'surrender' } },
      ),
    scene: 'ch2_strike_pay',
    without: ["whatever is left in the House's purse", 'was opened before this', 'for the asking'],
    with: [
      'The reserve purse no longer holds what they ask',
      'Now you have given in to them on her cargo deck, and there is no other way left.',
    ],
  },
  {
    name: 'a strike paid out of a purse still whole is paid out of it first, and the float makes up the rest',
    play: () =>
      from('ch2_strike_listen', { flags: ['strike_done'] }, choose("Pay them out of the purse and the ship's float")),
    scene: 'ch2_strike_pay',
    without: ['will not cover them now', 'for the asking'],
    with: ["the ship's trading float makes up whatever the House's purse cannot"],
  },
  {
    name: 'Thane says the factor read Krass the advances by heart without calling the factor a man',
    play: () =>
      from('ch2_krass_hail', { flags: ['saw_krass_debt'] }, choose('Read him his own interest out of the ledger')),
    scene: 'ch2_arrival',
    without: ['like a man'],
    with: ['"You read them to Krass as if you had them by heart."'],
  },
  {
    name: 'the knife the chandler sells is the combat blade that arrives',
    play: () => from('ch1_anchorage', {}, choose('Buy stores for the voyage')),
    scene: 'ch1_supplies',
    without: ['The long knife'],
    with: ['COMBAT BLADE', 'The combat blade'],
  },
  {
    name: 'the stealth check in the dark hold says what a padded coat costs it',
    play: () =>
      from('ch2_night_walk', { background: 'deck_soldier' }, choose('Follow the sound down into the hold, quietly')),
    scene: 'ch2_night_stowaway',
    without: [],
    with: ['anything you wear that rustles, a quilted deck coat worst of all'],
  },
  {
    name: 'the stowaway the watch was called to is told caught in the ship, not only in the journal',
    play: () => from('ch2_night_walk', {}, choose('Call the watch')),
    scene: 'ch2_ship',
    without: [
      "outside the paint store every\n",
      'a Skerrow girl of twelve, is locked',
      'Brask has the stowaway out of hold two, a Skerrow girl of twelve',
      'Brask has the girl from hold two, a Skerrow child, locked in the paint store until the ship docks.',
      'until the ship docks: a girl of twelve or so',
      'What came up out of hold two was no rat',
    ],
    with: ['The stowaway from hold two, a girl of about twelve who calls herself Wren and will not let go of her tin'],
  },
  {
    name: 'the stowaway the watch was called to on the last day is told caught when the cutter comes',
    play: () => from('ch2_ship', {}, ...idleDays, choose('Spend the day walking the ship'), choose('Call the watch')),
    scene: 'ch2_krass_arrives',
    without: [
      'hammers on the paint-store door',
      'the stowaway out of hold two, the Skerrow girl Brask has locked in the paint store',
      'the girl from hold two, whom Brask has locked in the paint store until the ship docks, hammers on its door',
      'a girl of twelve or so whom Brask has locked',
      'the half-starved girl with the tin',
    ],
    with: ['the stowaway from hold two, a girl with a tin who calls herself Wren, hammers on the door'],
  },
  {
    name: "the shoal passage run from Krass's cutter is told as the ship comes in",
    play: () => from('ch2_krass_arrives', { flags: ['navigator_warned'] }, choose('Run the shoal passage Ilse marked')),
    scene: 'ch2_arrival',
    without: [],
    with: ['Ilse takes the Quarter Day through the shoals of the Tolling Rocks on her pencil line'],
  },
  {
    name: 'a bribed auditor reminded of his fee is seen to put his papers away',
    play: () =>
      from(
        'ch2_ship',
        { flags: ['thane_bribed'] },
        choose('Spend the day over the books with the auditor'),
      ),
    scene: 'ch2_thane',
    without: [
      'Thane has put his papers away until Skerrow, and at meals he talks about the weather.',
      'Skerrow for the books, then, as you say, and today for the weather',
    ],
    with: ['Put the papers away, and tell me about the weather'],
  },
  {
    name: 'a bribed auditor reminded of his fee on the last day keeps his case shut when the cutter comes',
    play: () =>
      from(
        'ch2_ship',
        { flags: ['thane_bribed'] },
        ...idleDays,
        choose('Spend the day over the books with the auditor'),
        choose('Remind him of your arrangement'),
      ),
    scene: 'ch2_krass_arrives',
    without: ['Thane follows you up from the wardroom'],
    with: ['Thane comes up the ladder behind you with his case under his arm'],
  },
  {
    name: 'the crew paid out of the purse at Halver are seen paid before the navigator speaks',
    play: () => from('ch1_wages', {}, choose('Pay them from the reserve purse')),
    scene: 'ch1_navigator',
    without: ['She has not cast off either.'],
    with: ['the hands go to their stations with the marks in their fists'],
  },
  {
    name: 'the auditor offered the ledger for the night is seen to take it',
    play: () => fromTheStart('ledger_clerk', 3, ...stonewalledThenLent),
    scene: 'ch1_launch',
    without: ['with a small bow.', 'Thane will have your ledger tonight, after supper; he took the offer'],
    with: ["After supper you carry the ledger to Thane's cabin, as you offered; he takes it with a small bow"],
  },
  {
    name: 'the navigator answers a factor who reminds her she is paid',
    play: () =>
      from(
        'ch2_navigator_price',
        { flags: ['navigator_done', 'navigator_paid'] },
        choose('Remind her she is already paid'),
      ),
    scene: 'ch2_ship',
    without: [],
    with: ['her pencil line through the shoals of the Tolling Rocks is inked onto the bridge chart now'],
  },
  {
    name: 'the navigator promised a share at Halver answers before the ship casts off',
    play: () => from('ch1_navigator', {}, choose('Promise her a share of the collection'), finish),
    scene: 'ch1_launch',
    without: [],
    with: ['Ilse goes up to the bridge with your word on a share of the collection'],
  },
  {
    name: 'a quiet hour kept with Tamsin in silence is answered by a line back on deck',
    play: () =>
      from(
        'ch2_ship',
        { party: ['tamsin_rook'] },
        choose('Spend the day in the infirmary with Tamsin'),
        choose('Say nothing; keep her company'),
      ),
    scene: 'ch2_ship',
    without: [],
    with: ['Tamsin keeps the infirmary, and there is always a cup of tea on the spirit lamp for whoever sits with her.'],
  },
  {
    name: 'a day idle at the rail is answered by a line of what the factor does with it',
    play: () => from('ch2_ship', {}, choose('Spend the day idle at the rail')),
    scene: 'ch2_ship',
    without: [
      'Gil, if anyone wants me',
      '"A whole day at this rail',
      '"That\'s the whole day gone at this rail, and not a light out there but ours. I\'m for my bunk; call me if you see one."',
      '"Not a light on the lane all day but ours. Call me if that changes."',
    ],
    with: ['"Is that the evening watch? Then it\'s been a whole day without a light on the lane but ours. Call me if another shows."'],
  },
  {
    name: 'a day slept through at full health is answered by a line, not by nothing',
    play: () => from('ch2_ship', {}),
    scene: 'ch2_ship',
    without: ['Wake me if the Reach wants a factor'],
    with: ['"Tell the bridge I\'m turning in, and not to wake me for anything short of a cutter without lights."'],
  },
  {
    name: 'the captain come back to from her answers sits where she sat, and does not come up from the cargo deck again',
    play: () =>
      from(
        'ch1_captain_hall',
        {},
        choose('Ask her about the commission'),
        choose('Who is this auditor?'),
        choose('That will do'),
      ),
    scene: 'ch1_captain_hall',
    without: ['come up from the cargo deck', 'the square hand at the foot of its docket'],
    with: ['Captain Brask sits across the writ-room table from you'],
  },
  {
    name: 'the captain is seen starting up for the writ-room before the factor waits for her there',
    play: () => fromTheStart('envoy', 1),
    scene: 'ch1_start',
    without: [],
    with: ['tucks the manifest under her arm and makes for the companionway'],
  },
  {
    name: 'the market is laid out once from the gangway, not again on every return to it',
    play: () => from('ch1_anchorage', {}, choose('Buy stores for the voyage'), choose('Nothing yet')),
    scene: 'ch1_anchorage',
    without: ["Halver's market runs along the inner curve", 'ORSA DUNMERE'],
    with: ["You are down in Halver's market"],
  },
  {
    name: "the market and Orsa's awning are seen from the gangway before the factor goes down",
    play: () =>
      from(
        'ch1_thane_first',
        {},
        choose('Open the ledger for him here, on deck'),
        choose('Let him read the abstract quietly'),
      ),
    scene: 'ch1_leave_ship',
    without: [],
    with: ['From the head of the gangway you can see the whole of', 'ORSA DUNMERE, CHARTS AND INTRODUCTIONS'],
  },
  {
    name: 'a navigator retained and promised a share after a failed question takes one position on the shoals',
    play: () => fromTheStart('deck_soldier', 4, ...quietlyToOrsa, ...sailedOnPromises, ...navigatorAsked('failure')),
    scene: 'ch2_navigator_price',
    without: ['The shoals are another chart.', "and I'll hear you."],
    with: [
      "Coin, mind. I have your word on the collection already, and I'll not take more words for the shoals.",
      "Tell me it bought my shoals as well, and I'll call it cheek, and ink them in for you all the same.",
    ],
  },
  {
    name: 'a navigator promised a share at Halver is promised another for her news, not the same one again',
    play: () =>
      from(
        'ch2_navigator',
        { flags: ['navigator_done', 'navigator_promised'], seed: 4 },
        choose('Ask her what the pencil line is for'),
        roll('failure'),
      ),
    scene: 'ch2_navigator_ask',
    without: [],
    with: ['over and above the share you promised her at Halver'],
  },
  // Whole games read in one sitting: chapters 3 and 4
  {
    name: 'Tamsin, who stays after the account on the stair, comes up to the hall for the finding, not on the factor\'s account',
    play: () =>
      from(
        'ch4_tamsin',
        { background: 'envoy', party: ['tamsin_rook'], seed: 1 },
        choose('Tell her what you have done, all of it'),
        roll('success'),
        choose('Walk up to the hearing hall'),
      ),
    scene: 'ch4_hall',
    without: ['follows you up', 'stands at the back'],
    with: ['Go in; Tamsin comes up the stair behind you to hear the finding'],
  },
  {
    name: 'a factor who gets away from Krass\'s armsmen is not caught by the collar',
    play: () => from('ch3_agents_fight', { flags: ['krass_enemy'] }, foughtTo('flee')),
    scene: 'ch3_agents_fight',
    without: ['a hand closes on your collar', 'walks you back'],
    with: ['nobody comes after you: it is the ledger they came for'],
  },
  {
    name: 'Tamsin on the lock stair has not been down to a brother she was never brought to',
    play: () => from('ch4_eve', { party: ['tamsin_rook'] }, choose('Find Tamsin on the lock stair')),
    scene: 'ch4_tamsin',
    without: ['has been down to Corwin', 'foundry sand', 'lower rings'],
    with: ['as if she might stand at a word. "There\'s a grain tender'],
  },
  {
    name: 'Tamsin staying for the hearing does not speak of a brother she has been with',
    play: () =>
      from(
        'ch4_tamsin',
        { background: 'envoy', party: ['tamsin_rook'], seed: 1 },
        choose('Tell her what you have done, all of it'),
        roll('success'),
      ),
    scene: 'ch4_tamsin_stay',
    without: ['Corwin can spare me one evening', 'Corwin has done without me for years', 'Corwin will keep'],
    with: ['"Corwin has waited on this rock six years. He can wait one more night."'],
  },
  {
    name: 'the whole truth put to the doubting auditor owns the pages kept from him',
    play: () => from('ch4_audit_doubts', { flags: ['thane_trimmed', 'captain_confessed'] }),
    scene: 'ch4_audit_doubts',
    without: ['the pages you kept from him with it'],
    with: ['Put the whole truth in front of him, and own to the pages you cut', 'Take them from the people in this room'],
  },
  {
    name: 'the honest ledger does not send home a book that was cut as if it were whole',
    play: () => from('ending_honest_ledger', { flags: ['thane_trimmed'] }),
    scene: 'ending_honest_ledger',
    without: [
      'the new terms in fresh ink at the back.',
      'Whatever is missing from the book',
      'kept out of his sight',
      'The terms do not need the folios',
    ],
    with: ['The pages you kept back from him do not come into the terms', 'and nobody at Halver counts its pages.'],
  },
  {
    name: 'the House\'s standing instruction is news to the factor when Harrow produces it',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['burnt_ledger'], reputation: { house_vantholt: -1 } },
        choose('Go in and take your seat at the table'),
      ),
    scene: 'ch4_mutiny',
    without: ['in his inside pocket: a standing instruction', 'sent out to him by an earlier packet'],
    with: ['it is the first you have heard of it', "lodged with the Exchequer's auditor"],
  },
  {
    name: 'the mess keeps no silence about a hold three that went well',
    play: () => from('ch4_eve', { flags: ['cargo_done', 'cargo_saved'] }, choose('Go down to the crew in the mess')),
    scene: 'ch4_crew',
    without: ['hold three'],
    with: ['Every hand off watch is here'],
  },
  {
    name: 'Tamsin sent down to her brother answers the factor instead of handing the line back',
    play: () => from('ch4_tamsin', { party: ['tamsin_rook'] }, choose('Tell her to go down to her brother')),
    scene: 'ch4_tamsin_leave',
    without: ['he needs a medic more than you do'],
    with: ["Whatever you say up there tonight, Factor, Corwin's the one who'll have to live in it"],
  },
  {
    name: 'the steward sent off at the dock is seen not to argue',
    play: () => from('ch3_dock', {}),
    scene: 'ch3_dock',
    without: [],
    with: ['if you would rather find your own way to it she will not argue'],
  },
  {
    name: 'the steward answers whatever the factor promises her on the stair',
    play: () => from('ch3_steward_press', {}),
    scene: 'ch3_steward_press',
    without: ['Whatever you answer her, she will take it with the same small nod'],
    with: ['She waits for your answer with her thumb still on the ring.'],
  },
  {
    name: 'Harrow over the fish answers a House that will take it from the bonds',
    play: () => from('ch3_governor_demand', {}),
    scene: 'ch3_governor_demand',
    without: [],
    with: ['he will drink to anyone who makes them so'],
  },
  {
    name: 'Harrow after the clause answers a warning or silence with the decanter',
    play: () => from('ch3_governor_lien', {}),
    scene: 'ch3_governor_lien',
    without: ['the decanter is all the answer you will get.'],
    with: ['he has said enough for one dinner, and he is done with you.'],
  },
  {
    name: 'Harrow drinks to whatever the factor answers about his friends',
    play: () => from('ch3_governor_want', {}),
    scene: 'ch3_governor_want',
    without: ['ready to drink to your answer, whatever it is, and to remember it'],
    with: ['He lifts his glass an inch and waits for your answer with it there.'],
  },
  {
    name: 'the pour shift answers a coat from the gallery in silence',
    play: () => from('ch3_foundry_workers', {}),
    scene: 'ch3_foundry_workers',
    without: ['in silence, and then back to the moulds'],
    with: ['waiting to hear what it will cost them.'],
  },
  {
    name: 'Corwin takes whatever the House answers back down the line',
    play: () => from('ch3_foundry_corwin', {}),
    scene: 'ch3_foundry_corwin',
    without: ['ready to carry it back down the line to the shift, whatever it is'],
    with: ["He waits for the House's answer with his weight on the pour-hook."],
  },
  {
    name: 'Tamsin told there is no time answers by not letting go of her brother',
    play: () => from('ch3_foundry_corwin_tamsin', { party: ['tamsin_rook'] }),
    scene: 'ch3_foundry_corwin_tamsin',
    without: [],
    with: ['she does not let go of his wrist'],
  },
  {
    name: 'the drain Wren told of is there to be found from the rail',
    play: () => from('ch3_sump_way', { flags: ['wren_hidden'] }),
    scene: 'ch3_sump_way',
    without: [],
    with: ['you can see its grating, and nobody is watching it'],
  },
  {
    name: 'Brae\'s fever broken by Tamsin is seen done, not only written in the journal',
    play: () => from('ch3_sump_brother', { flags: ['saw_sump'], party: ['tamsin_rook'] }),
    scene: 'ch3_sump_brother',
    without: ['Ask Tamsin to see to her', 'Hold the lamp while Tamsin sees to her'],
    with: ['Call Tamsin to the cot, and hold the lamp while she sees to Brae'],
  },
  {
    name: 'the truth told in the mess is answered where the factor goes next',
    play: () => from('ch4_crew', { flags: ['crew_done'] }, choose('Tell them the truth: the House may not pay')),
    scene: 'ch4_eve',
    without: [],
    with: ['Gil thanked you for the truth, which was worse than shouting'],
  },
  {
    name: 'the account table read again after a step back does not open the choice again',
    play: () => from('ch3_collect', {}, choose('Restructure the arrears'), choose('Step back')),
    scene: 'ch3_collect',
    without: ['you have been putting off the choice', 'There are four ways'],
    with: ['however you settle it, your business on Skerrow ends there'],
  },
  {
    name: 'coming back from the cisterns, the sump\'s taps are a fact, not a moment watched again',
    play: () =>
      from(
        'ch3_sump',
        { flags: ['saw_sump', 'knows_sump_poisoned'] },
        choose('Follow the pipes to the cisterns'),
        choose('Go back'),
      ),
    scene: 'ch3_sump',
    without: ['You watch a man fill a can at a tap'],
    with: ['Every can filled at a tap down here is filled from those cisterns.'],
  },
  {
    name: 'Aske does not introduce Brae again to a factor who comes back to the cot',
    play: () =>
      from(
        'ch3_sump',
        { flags: ['saw_sump'] },
        choose("Look in at Brother Aske's sick-room"),
        choose('Leave her to Aske'),
        choose("Look in at Brother Aske's sick-room"),
      ),
    scene: 'ch3_sump_brother',
    without: ['"Brae," he says'],
    with: ['He is bathing Brae, a little girl'],
  },
  {
    name: 'a hearing the whole colony came to is held in a hall, and fills what the stair will hold',
    play: () => from('ch4_eve', { flags: ['told_colony'] }, choose('Walk up to the hearing hall')),
    scene: 'ch4_hall',
    without: ["governor's dining table", 'the whole rock has come to hear'],
    with: ['the biggest room in his house', 'as much of the rock as can get up the stair has come to hear'],
  },
  {
    name: 'the water plant\'s price is three weeks to start and a monthly cost to run, not a whole price',
    play: () =>
      from(
        'ch3_sump_poison',
        { flags: ['saw_sump', 'knows_sump_poisoned'] },
        choose('Try to clear the filter beds'),
        roll('success'),
      ),
    scene: 'ch3_sump_fix',
    without: ['the whole price of it', 'work, six hundred marks a month.'],
    with: ['six hundred marks a month to keep it running after', 'six hundred marks a month to keep it running.'],
  },
  {
    name: 'the colony told how to mend the filter beds hears what it costs to keep them going',
    play: () =>
      from(
        'ch3_truth',
        { flags: ['knows_sump_poisoned', 'sump_fix_known'] },
        choose('Tell the colony at the shift bell'),
      ),
    scene: 'ch3_truth_tell',
    without: ["three weeks' work and six"],
    with: ["three weeks' work to start them, and six hundred marks a month to keep them running"],
  },
  {
    name: 'Corwin Rook is named in the prose of a burning before a standing line names him',
    play: () => from('ch3_burn', {}, choose('Feed it to the furnace in front of the shift')),
    scene: 'ch3_burn_do',
    without: [
      'somebody runs to tell Corwin Rook, who speaks for the pour shift',
      "the name you hear shouted loudest is Corwin Rook's: he speaks for the pour shift",
      'but that of the young man who speaks for them',
    ],
    with: ['the shift takes up a name that is not yours, Corwin Rook, Corwin Rook, as if he had done it himself.'],
  },
  {
    name: 'a crew whose strike was broken by a speech is not said to carry the marks of it',
    play: () =>
      from('ch4_crew', { flags: ['crew_done', 'broke_strike'] }, choose('Stand on the bench and speak to them')),
    scene: 'ch4_crew_speech',
    without: ['marks of the winch deck'],
    with: ['Some of them sat idle at the winches on the way out until you made them turn'],
  },
  {
    name: 'the doubting auditor is not heard making his speech again after the figures are walked through',
    play: () => from('ch4_audit_doubts', { seed: 4 }, choose('Walk him through every figure'), roll('failure')),
    scene: 'ch4_audit_doubts',
    without: ['"I have read the terms," he says', '"Persuade me, Factor'],
    with: ['You have walked him through the figures once, and he is still not persuaded. He is waiting for you'],
  },
  {
    name: 'the governor is named at the dock before a standing line names him',
    play: () => from('ch3_dock', {}),
    scene: 'ch3_dock',
    without: [],
    with: ['steward to Governor Pell Harrow'],
  },
  // Whole games, round 1: chapters 1 and 2
  {
    name: 'the idle day and the day slept are spoken to whoever is at hand, not to a bosun who is not there',
    play: () => from('ch2_ship', {}),
    scene: 'ch2_ship',
    without: [
      'Gil, if anyone',
      "for the day, Gil",
      '"A whole day at this rail',
      '"That\'s the whole day gone at this rail, and not a light out there but ours. I\'m for my bunk; call me if you see one."',
      '"Not a light on the lane all day but ours. Call me if that changes."',
    ],
    with: [
      '"Is that the evening watch? Then it\'s been a whole day without a light on the lane but ours. Call me if another shows."',
      '"Tell the bridge I\'m turning in, and not to wake me for anything short of a cutter without lights."',
    ],
  },
  {
    name: 'a day slept through is its own spoken line, not a day gone to the bunk on every later day',
    play: () => from('ch2_ship', {}, choose('Sleep the day through')),
    scene: 'ch2_ship',
    without: ['You have given one day to your bunk, and are the better for it.'],
    with: ['Watch follows watch.'],
  },
  {
    name: 'the ship, come back to, is a glance at what stands, not the rule of the days again at length',
    play: () => from('ch2_ship', { flags: ['promised_fair'] }),
    scene: 'ch2_ship',
    without: ['some things take more than one', 'as if to make sure it is still there'],
    with: ['Watch follows watch. A day given to one thing is not given to another'],
  },
  {
    name: 'the ledger offered to the auditor for the night is offered on the way down into the anchorage',
    play: () => from('ch1_thane_first', {}, choose('Tell him the House audits itself until Skerrow'), roll('success')),
    scene: 'ch1_leave_ship',
    without: ['as a courtesy'],
    with: ['Offer the auditor the ledger after supper, then go down into the anchorage'],
  },
  {
    name: 'Thane comes up to the bridge behind the factor, whatever the factor was doing or he refused',
    play: () =>
      from(
        'ch2_ship',
        { flags: ['thane_done', 'thane_stonewalled', 'cargo_done'] },
        ...idleDays,
        choose('Spend the day idle at the rail'),
      ),
    scene: 'ch2_krass_arrives',
    without: ['from the wardroom', 'since his day with you'],
    with: ["Thane comes up the ladder behind you with his case under his arm and finds himself a corner of the bridge"],
  },
  {
    name: 'the auditor who came up to the bridge comes down from it to watch the boarders at the ledger',
    play: () => from('ch2_boarders', { flags: ['krass_enemy', 'thane_done'] }, foughtTo('lose')),
    scene: 'ch2_boarded',
    without: ['from his cabin door'],
    with: ['Thane has come down from the bridge to watch the whole of it from the wardroom door'],
  },
  {
    name: 'boarders after a toll refused are not shaken off by a ship that never tried to run',
    play: () => from('ch2_krass_hail', { seed: 5 }, choose('Offer a toll for passage'), roll('failure')),
    scene: 'ch2_boarders',
    without: [
      "There is no shaking the cutter's boats off now",
      'at any speed',
      "The cutter's boats are alongside",
      'to catch ships like her',
      "the cutter's boats are built to run down haulers",
    ],
    with: ["Krass's boats are alongside"],
  },
  {
    name: "the captain warns that the cutter's boats will not be outrun before anyone cracks on",
    play: () => from('ch2_krass_arrives', {}),
    scene: 'ch2_krass_arrives',
    without: [],
    with: [
      "We'll not outrun her boats in the open lane, Factor, if that's in your mind.",
      'Crack on and refuse to stop',
    ],
  },
  {
    name: "the navigator paid on the last day is seen to have inked her line when the cutter comes",
    play: () =>
      from(
        'ch2_ship',
        { flags: ['navigator_paid'] },
        ...idleDays,
        choose("Spend the day in the navigator's cabin"),
        choose('Ask her what the pencil line is for'),
        roll('success'),
        choose('Remind her she is already paid'),
      ),
    scene: 'ch2_krass_arrives',
    without: ['with her pencil line.'],
    with: ['Ilse is at your elbow, and her pencil line is inked on the bridge chart.'],
  },
  {
    name: 'the alarm at the Tolling Rocks says what is true of the crew, without a hedge over the cargo deck',
    play: () => from('ch2_krass_arrives', { flags: ['strike_done', 'promised_fair'] }),
    scene: 'ch2_krass_arrives',
    without: ['whatever has passed'],
    with: ['every hand aboard to a station.', 'Gil is already handing out winch bars'],
  },
  {
    name: 'the ship rigged for the lock says why the winches turn, without a hedge over what the hands want',
    play: () => from('ch2_krass_arrives', { flags: ['navigator_warned'] }, choose('Run the shoal passage Ilse marked')),
    scene: 'ch2_arrival',
    without: ['whatever the hands still want of you', 'sitting idle'],
    with: ['rigging the hatches for the lock: whatever the hands have had to say about hold three on the way over'],
  },
  {
    name: 'Wren taken to the captain is seen locked up by Brask back on deck',
    play: () =>
      from(
        'ch2_night_walk',
        { seed: 3 },
        choose('Follow the sound down into the hold, quietly'),
        roll('success'),
        choose('Take her to the captain'),
      ),
    scene: 'ch2_ship',
    without: [
      'a Skerrow girl of twelve, is locked',
      'Brask has the stowaway out of hold two, a Skerrow girl of twelve',
      'Brask has the girl from hold two, a Skerrow child, locked in the paint store',
      'until the ship docks: a girl of twelve or so',
      'What came up out of hold two was no rat',
    ],
    with: ['The stowaway from hold two, a girl of about twelve who calls herself Wren and will not let go of her tin'],
  },
  {
    name: 'a bribed auditor is seen ready to put his papers away before the factor reminds him of the fee',
    play: () => from('ch2_thane', { flags: ['thane_done', 'thane_bribed'] }),
    scene: 'ch2_thane',
    without: [],
    with: ['A word from you about it, and you suspect he would put these papers away and talk about the weather'],
  },
  {
    name: 'the navigator says before the choice what her retainer, her price and her silence each get the factor',
    play: () => from('ch2_navigator_price', { flags: ['navigator_done', 'navigator_paid'] }),
    scene: 'ch2_navigator_price',
    without: ["and I'll hear you."],
    with: [
      'Pay it, and that line goes onto the bridge chart tonight, in ink.',
      "Tell me it bought my shoals as well, and I'll call it cheek, and ink them in for you all the same.",
    ],
  },
  {
    name: 'a day watching the navigator in silence is told before it is spent',
    play: () => from('ch2_navigator', { flags: ['navigator_done'] }),
    scene: 'ch2_navigator',
    without: ['Sit and ask her nothing, and she will let you watch her work the day out'],
    with: ['You take the one stool not covered in paper and ask her nothing'],
  },
  {
    name: 'the abstract read quietly at the rail is said aloud, not answered by stat lines alone',
    play: () => from('ch1_thane_first', {}, choose('Open the ledger for him here, on deck')),
    scene: 'ch1_thane_public',
    without: [],
    with: ['"Take it to the rail and read it in peace, Auditor. The hands have rope to coil."'],
  },
  {
    name: 'Tamsin is seen ready to take whatever berth she is given, and remember it',
    play: () => from('ch1_tamsin_intro', {}, choose('Ask her why Skerrow')),
    scene: 'ch1_tamsin_story',
    without: ['"The berth is yours. Get'],
    with: [
      'whatever berth you give her, she will take it to Skerrow and remember what it was',
      '"The berth is yours, at a medic\'s rate. Get your bag aboard."',
    ],
  },
  {
    name: 'the navigator asked outright tells what the line is for if she warms, and sells the passage still',
    play: () => from('ch2_navigator', { flags: ['navigator_done'] }, choose('Ask her what the pencil line is for')),
    scene: 'ch2_navigator_ask',
    without: [],
    with: ['If she warms to you, she will tell you what the line is for', 'The passage itself she sells to everyone.'],
  },
  {
    name: "Mam Pettle's word is for Orsa's next visit to her stall, not a greeting already changed",
    play: () => from('ch1_gossip', {}, choose('Buy fried dough and let Mam Pettle talk')),
    scene: 'ch1_gossip_dough',
    without: [],
    with: ["She's by for her dough before every tide, and I'll tell her you're all right."],
  },
  {
    name: 'the lie to Tamsin is told to a reader of her brother\'s bond, whatever the factor has read',
    play: () =>
      from('ch1_tamsin_intro', {}, choose('Ask her why Skerrow'), choose('Tell her the writ can set her brother free')),
    scene: 'ch1_tamsin_lie',
    without: ['read more bonds than you have'],
    with: ["a woman who has read her brother's bond more times than she can count"],
  },
  {
    name: 'the strike pay locked on a robbed purse does not say the purse was opened',
    play: () => from('ch2_strike_listen', { flags: ['strike_done', 'reserve_spent'] }),
    scene: 'ch2_strike_listen',
    without: ['opened'],
    with: ['The reserve purse no longer holds what they ask'],
  },
  {
    name: 'the strike broken by a speech ends in a look nothing comes back to',
    play: () =>
      from(
        'ch2_strike',
        { background: 'deck_soldier', flags: ['strike_done'] },
        choose('Order them back to work'),
        roll('success'),
      ),
    scene: 'ch2_strike_break',
    without: ['a look you will see again'],
    with: ['He looks at you for a long moment before he goes back to his winch, and says nothing at all.'],
  },
  {
    name: 'the hands a split seal sickened go aft with Dace, and are not left shaking in the hold',
    play: () =>
      from(
        'ch2_cargo',
        { background: 'envoy', flags: ['cargo_done'], seed: 7 },
        choose('Patch the drum seals'),
        roll('failure'),
      ),
    scene: 'ch2_cargo_fix',
    without: ['two more hands are shaking'],
    with: ['Gil sends all three of them aft to the infirmary'],
  },
  {
    name: 'the captain, refused twice, tells the licence again in words short enough to bear it',
    play: () =>
      from('ch1_captain_hall', {}, choose('Refuse the writ'), choose('Reconsider'), choose('Refuse the writ')),
    scene: 'ch1_refuse_warning',
    without: ['She says it like a tide table.', 'and would tell you again in the same words'],
    with: ['nobody in the Reach hires a factor who walked off a writ.'],
  },
  {
    name: 'the captain asked about the auditor answers as she would answer again',
    play: () => from('ch1_captain_hall', {}, choose('Ask her about the commission'), choose('Who is this auditor?')),
    scene: 'ch1_q_auditor',
    without: ['a surgeon reads a wound', 'in the same words however often she is asked'],
    with: ["Brask gives it you as she would give a cargo's weight:"],
  },
  {
    name: 'the captain asked about Krass tightens at the name as she does whenever it is said',
    play: () => from('ch1_captain_hall', {}, choose('Ask her about the commission'), choose('Who is Krass?')),
    scene: 'ch1_q_krass',
    without: [
      "so you'll know them",
      "Brask's mouth tightens, as it does whenever that name is said at her table.",
      'the same few words however often you say it',
    ],
    with: ["Brask's mouth tightens at the name. \"Ebbe Krass lends where the Exchequer won't."],
  },
  {
    name: 'the sound in hold two, left for the morning, is there again on the next night walk',
    play: () =>
      from(
        'ch2_ship',
        {},
        choose('Spend the day walking the ship'),
        choose('Leave it and go back to your bunk'),
        choose('Spend the day walking the ship'),
      ),
    scene: 'ch2_night_walk',
    without: ['Passing the hatch to hold two you hear', '"Whoever you are down there, you\'ll keep till morning."'],
    with: ['every night since Halver', '"Stay down there, then, whoever you are. It\'s a long way to Skerrow."'],
  },
  {
    name: 'a factor who surrenders to dock thugs put out of action waits for them to come',
    play: () => from('ch1_shakedown', {}, foughtTo('surrender')),
    scene: 'ch1_shakedown',
    without: ['They take their time about it.', 'wait for them to come and take what they came for'],
    with: ['the book and the purse are taken off you without a word'],
  },

  // Whole games, round 1: chapters 3 and 4
  {
    name: 'the whole truth after pages cut on the eve owns the cut, not pages to lay before an auditor who read them',
    play: () => from('ch4_audit_doubts', { flags: ['thane_trimmed', 'thane_saw_everything'] }),
    scene: 'ch4_audit_doubts',
    without: ['the pages you kept from him with it'],
    with: [
      'and own to the pages you cut',
      'and from your own memory of every page. And know that pages were cut from what you were shown. I cut them',
    ],
  },
  {
    name: 'the question of who answers to the House is asked by the auditor, not by the governor in debt to Krass',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['burnt_ledger'], reputation: { house_vantholt: 1 } },
        choose('Go in and take your seat at the table'),
      ),
    scene: 'ch4_burnt',
    without: ['Then Harrow, for the House', 'Harrow asked on the House\'s behalf'],
    with: ['Then Thane asks, for the record, the question the House will ask'],
  },
  {
    name: 'the House\'s instruction is read by the auditor who holds it, to a factor who never met the governor',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['burnt_ledger'], reputation: { house_vantholt: -1 } },
        choose('Go in and take your seat at the table'),
      ),
    scene: 'ch4_mutiny',
    without: ['Harrow has the answer', 'from notes of his own', 'how you have done so', 'what the House holds against you'],
    with: ['Thane answers it himself', 'it is from his notes that he reads out what brings it into force: the ledger in the'],
  },
  {
    name: 'a governor held to his silence does not speak at the hearing to read the House\'s instruction',
    play: () =>
      from(
        'ch4_hall',
        {
          flags: ['burnt_ledger', 'met_governor', 'used_leverage', 'governor_confessed'],
          reputation: { house_vantholt: -1 },
        },
        choose('Go in and take your seat at the table'),
      ),
    scene: 'ch4_mutiny',
    without: ['Harrow has the answer in his inside pocket', 'He reads out, from notes of his own'],
    with: ['Thane answers it himself'],
  },
  {
    name: 'the governor is introduced at the hearing to a factor who never called on him',
    play: () => from('ch4_eve', {}, choose('Walk up to the hearing hall')),
    scene: 'ch4_hall',
    without: ['Harrow sits at his left'],
    with: ['At his left sits Governor Pell Harrow, big and soft in his best coat'],
  },
  {
    name: 'the mess speech promises only what Gil says, not a crew in the hall',
    play: () => from('ch4_crew', {}, choose('Stand on the bench and speak to them')),
    scene: 'ch4_crew_speech',
    without: ['they will stand at the back of the hall'],
    with: ['If they believe you, Gil will say so'],
  },
  {
    name: 'a crew already promised their pay come to the hall after a speech they did not believe, and say so',
    play: () =>
      from(
        'ch4_crew',
        { flags: ['promised_wages'], seed: 4 },
        choose('Stand on the bench and speak to them'),
        roll('failure'),
      ),
    scene: 'ch4_crew_speech',
    without: [],
    with: ['"We\'ll be in the hall all the same. We\'ve a stake in it."'],
  },
  crewAtTheLedger(
    ['wages_paid'],
    ['your word', 'promised them nothing'],
    'The crew of the Quarter Day are in the sum too. They have had their back wages, counted into their hands.',
  ),
  crewAtTheLedger(
    ['promised_wages'],
    ['back wages', 'as well', ' since', 'by heart'],
    'They have had your word on their pay, and Gil means to hold you to it.',
  ),
  crewAtTheLedger(
    ['promised_nothing'],
    ['back wages', 'your word on their pay'],
    'The crew of the Quarter Day are in the sum too. At Halver you promised them nothing.',
  ),
  crewAtTheLedger(
    ['wages_paid', 'promised_wages'],
    ['they will be counting what it was worth', 'your word on their pay as well'],
    'They have had their back wages, counted into their hands. They have had your word on their pay, for whatever of',
  ),
  crewAtTheLedger(
    ['promised_nothing', 'promised_wages'],
    ['back wages', 'by heart'],
    'At Halver you promised them nothing. They have had your word on their pay since, and Gil means to hold you to it.',
  ),
  crewAtTheLedger(
    ['promised_nothing', 'wages_paid'],
    ['your word on their pay'],
    'At Halver you promised them nothing. They have had their back wages all the same, counted into their hands.',
  ),
  crewAtTheLedger(
    ['promised_wages', 'broke_strike'],
    ['by heart'],
    'Gil means to hold you to it. On the Long Reach you broke their strike, and nobody aboard has forgotten it.',
  ),
  gilInTheMess(
    ['wages_paid', 'strike_done'],
    ['fair and by name'],
    'He allows you one thing, because it is true: "You\'ve paid us once this voyage, every name on the list.',
  ),
  gilInTheMess(
    ['promised_nothing', 'promised_wages'],
    ['before now', 'given us your word on pay'],
    'Some of us believed you." He taps the table. "You\'ve promised us our pay since.',
  ),
  gilInTheMess(
    ['promised_nothing', 'wages_paid'],
    ['fair and by name'],
    '"You\'ve paid us once this voyage all the same, every name on the list.',
  ),
  {
    name: 'the crew that was paid once sets the bag down for it without calling the pay fair',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['burnt_ledger', 'wages_paid'], reputation: { house_vantholt: -1 } },
        choose('Go in and take your seat at the table'),
      ),
    scene: 'ch4_mutiny',
    without: ['You paid us fair once'],
    with: ['"You paid us once, every name on the list. That\'s why I carried it'],
  },
  ending(
    'ending_honest_ledger',
    ['promised_wages', 'broke_strike'],
    ['Gil says your word held', 'thanks you for it'],
    'the hands you made turn the winches on the Long Reach take it as owed to them, not given.',
  ),
  {
    name: 'the sleep that lets the day go is told first when the gallery is seen again',
    play: () => from('ch3_hub', { flags: ['met_governor'] }, choose('Sleep in the guest cell until the lamps are lit')),
    scene: 'ch3_hub',
    without: ['The day is gone'],
    with: ['It is night on the gallery, and its lamps are lit for the night shift. You are at the brass rail'],
  },
  {
    name: 'a day sat away at Brae\'s cot is gone when the factor climbs back to the gallery',
    play: () =>
      from(
        'ch3_sump_brother',
        { flags: ['met_governor', 'saw_sump'], seed: 7 },
        choose('Sit up with her yourself, and give the day to it'),
        roll('failure'),
        choose('Leave the sump for good and climb back up'),
      ),
    scene: 'ch3_hub',
    without: ['The day is gone'],
    with: ['It is night on the gallery, and its lamps are lit for the night shift'],
  },
  {
    name: 'the foundry floor walked after the day is gone is the night shift\'s',
    play: () => from('ch3_hub', { flags: ['met_governor', 'rested_here'] }, choose('Walk the foundry floor')),
    scene: 'ch3_foundry',
    without: [],
    with: ["It is the night shift's floor now, lit red from the furnace mouths."],
  },
  {
    name: 'Tamsin seeing to Brae is a choice that says what it does and a word to her',
    play: () => from('ch3_sump_brother', { flags: ['saw_sump'], party: ['tamsin_rook'] }),
    scene: 'ch3_sump_brother',
    without: ['Hold the lamp while Tamsin sees to her, until the fever breaks'],
    with: [
      'Call Tamsin to the cot, and hold the lamp while she sees to Brae',
      '"Tamsin. Show me where you want the light.',
    ],
  },
  {
    name: 'leaving the governor to his wine is said to him',
    play: () => from('ch3_governor_plead', { flags: ['met_governor'] }),
    scene: 'ch3_governor_plead',
    without: [],
    with: ['"Then I will leave you to your wine, Governor."'],
  },
  {
    name: 'leaving Corwin to his shift is said to him',
    play: () => from('ch3_foundry_corwin', {}),
    scene: 'ch3_foundry_corwin',
    without: [],
    with: ['"Another time, Rook."'],
  },
  {
    name: 'the steward sent off will tell the governor, which is why he thinks less of the factor',
    play: () => from('ch3_dock', {}),
    scene: 'ch3_dock',
    without: [],
    with: ['She will only tell the governor, as she tells him everything.'],
  },
  {
    name: 'the sump-gangers met again after a flight are a sight told, not a speech made again',
    play: () =>
      from(
        'ch3_sump_fight',
        { flags: ['met_governor', 'sump_access'] },
        foughtTo('flee'),
        choose('Go down into the sump'),
      ),
    scene: 'ch3_sump_fight',
    without: ['"Nobody from the gallery comes down here,"'],
    with: ['down here a company coat means somebody is about to be taken'],
  },
  {
    name: 'the ways down to the sump are seen again from the rail after a failed climb, not introduced again',
    play: () =>
      from(
        'ch3_sump_way',
        { flags: ['met_governor'], seed: 4 },
        choose('Climb down the cooling stack'),
        roll('failure'),
        choose('Look for a way down to the sump'),
      ),
    scene: 'ch3_sump_way',
    without: ['The gallery clerks will admit to one way down'],
    with: ['From the rail you can see the ways down to the sump ring.'],
  },
  {
    name: 'the study seen again does not introduce its clerk again',
    play: () =>
      from(
        'ch3_study',
        { flags: ['met_governor'] },
        choose('Leave it'),
        choose("Find a way into the governor's study"),
      ),
    scene: 'ch3_study',
    without: ['a thin young man named Amsel Pike'],
    with: ['In the outer office his clerk, Amsel Pike, ink to the knuckles'],
  },
  {
    name: 'the gallery seen on every return is a short standing state, not the day\'s news again',
    play: () =>
      from('ch3_hub', {
        flags: ['met_governor', 'got_lien', 'heard_sump_rumour', 'told_colony', 'sump_decided', 'corwin_saved'],
      }),
    scene: 'ch3_hub',
    without: [
      "Krass's lien is folded in your inside pocket",
      'every face turns up to it',
      'comes up to you between his doses',
      'the jug of water by your bed',
      'since you heard about its water',
    ],
    with: ['You drink nothing on this rock. Below, the pour has stopped'],
  },
  {
    name: 'the cisterns seen again after the filter beds are a glance, not the first sight again',
    play: () =>
      from(
        'ch3_sump_poison',
        { background: 'deck_soldier', flags: ['saw_sump', 'knows_sump_poisoned'], seed: 4 },
        choose('Try to clear the filter beds'),
        roll('failure'),
      ),
    scene: 'ch3_sump_poison',
    without: ['lit by one lamp on a chain. The water is still'],
    with: ['that closes again behind every bucket'],
  },
  {
    name: 'the armsmen after a restructure come to the guest cell, with the factor in it',
    play: () => from('ch3_restructure_check', { flags: ['krass_enemy'], seed: 1 }, roll('success')),
    scene: 'ch3_agents_fight',
    without: [
      'Two Krass armsmen in grey canvas and breastplates stand in your guest cell',
      'Late that night there are two Krass armsmen in your guest cell',
      'and you and the ledger are in it with them',
      'this late at night',
      "Krass's men have come to your guest cell for the ledger",
      "Two of Krass's armsmen are in your guest cell",
      'You snatch the ledger up',
    ],
    with: ["Krass's two armsmen are in your guest cell for the ledger", 'You hold the ledger to your chest, and they will have to take it from you.'],
  },
  {
    name: 'Tamsin, who fights at the factor\'s side in the guest cell, is placed there',
    play: () => from('ch3_agents_fight', { flags: ['quiet_done'], party: ['tamsin_rook'] }),
    scene: 'ch3_agents_fight',
    without: ['So is Tamsin, who was sitting up with you over the book', 'Tamsin was sitting up with you'],
    with: ['Tamsin is in the cell too, her bag already in her hand.'],
  },
  {
    name: 'Tamsin at the factor\'s shoulder when the foreclosure is read is still there when the stair fills',
    play: () =>
      from('ch3_foreclose', { flags: ['quiet_done'], party: ['tamsin_rook'] }, choose('Sign the foreclosure')),
    scene: 'ch3_riot',
    without: ['Short out the shock-baton'],
    with: ['Tamsin is still at your shoulder', 'Slam the gallery shutter on one of them'],
  },
  {
    name: 'Tamsin is at the factor\'s side at the furnace, and the fight\'s tactic fits a man with a pour-hook',
    play: () =>
      from(
        'ch3_burn',
        { flags: ['quiet_done'], party: ['tamsin_rook'] },
        choose('Feed it to the furnace in front of the shift'),
      ),
    scene: 'ch3_burn_riot',
    without: ['Jam the shock-baton'],
    with: [
      'Tamsin, who came down the stair with you, puts herself at your',
      'Swing a hanging ladle chain into one of them',
    ],
  },
  {
    name: 'the fall at the hall door is told as the walk to the chair, not as a seam of its endings',
    play: () => from('ch4_hall_fight', { flags: ['krass_enemy'] }, foughtTo('surrender')),
    scene: 'ch4_hall_lose',
    without: [
      'However it ended at the door',
      'You come to the chair',
      'You reach the chair at the green table in the end',
      'picked your case up off the floor',
    ],
    with: ['Your case lies shut on the green cloth in front of the empty chair, and you cross the hall to that chair'],
  },
  ending(
    'ending_honest_ledger',
    [],
    ["who had the shakes from its water"],
    "by midsummer the sump's children, a year on the quench pits' runoff, have stopped shaking",
  ),
  ending(
    'ending_fair_price',
    ['books_forged', 'governor_denied'],
    ['which Harrow stopped to pay'],
    "stopped, the surveyor writes, to pay Krass's interest, which is why Harrow's certificate was a year out of date",
  ),
  ending(
    'ending_fair_price',
    ['books_forged', 'told_colony'],
    [],
    'though it will not save him: the whole rock heard you at the shift bell',
  ),
  ending(
    'ending_fair_price',
    ['foreclosed', 'told_colony'],
    [],
    'The strike at Skerrow lasts a month, until the works police and the hungry end it between them.',
  ),
  {
    name: 'Brask, who asked to be heard, is heard at the hearing before the auditor rules',
    play: () => from('ch4_krass_move', { flags: ['captain_confessed'] }),
    scene: 'ch4_krass_move',
    without: [],
    with: ['Then Captain Brask stands up by the window and asks to be heard, and Thane hears her out'],
  },
  {
    name: 'Brask, heard before the lien is turned, is not heard again for the first time',
    play: () => from('ch4_dividend', { flags: ['captain_confessed', 'saw_krass_debt'] }),
    scene: 'ch4_dividend',
    without: ['Captain Brask stands, unasked'],
    with: ["Captain Brask's manifests, already in evidence"],
  },
  {
    name: 'Brask is heard at a hearing with no book to hear her against',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['burnt_ledger', 'captain_confessed'], reputation: { house_vantholt: 1 } },
        choose('Go in and take your seat at the table'),
      ),
    scene: 'ch4_burnt',
    without: [],
    with: ['Captain Brask asks to be heard all the same'],
  },
  {
    name: 'Krass\'s copy of the figures is put to the hearing, so the auditor hears who has them',
    play: () => from('ch4_krass_move', { flags: ['krass_has_copy'] }),
    scene: 'ch4_krass_move',
    without: [],
    with: ['he has its Skerrow figures already, in camera-slate prints', "how Krass came to have the House's figures"],
  },
  {
    name: 'Tamsin, who came up the stair behind the factor, is in the hall to be seen',
    play: () =>
      from(
        'ch4_hall',
        { party: ['tamsin_rook'] },
        choose('Go in; Tamsin comes up the stair behind you to hear the finding'),
      ),
    scene: 'ch4_krass_move',
    without: [],
    with: ['At the end of the front bench Tamsin sits with her hands folded on her knees'],
  },
  {
    name: 'Tamsin, who came up the stair behind the factor, is at the door when the armsmen come off the wall',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['krass_enemy'], party: ['tamsin_rook'] },
        choose('Go in; Tamsin comes up the stair behind you to hear the finding'),
      ),
    scene: 'ch4_hall_fight',
    without: [],
    with: ['Tamsin pushes her sleeves back and comes up the last step beside you'],
  },
  ending(
    'ending_struck_from_the_roll',
    ['tamsin_stays'],
    ['does not say she told you so'],
    'looks at your hands before she asks after anything else',
  ),
  ending(
    'ending_struck_from_the_roll',
    ['burnt_ledger'],
    ['disowned them'],
    'A factor whose House has disowned her is no factor',
  ),
  {
    name: 'the governor\'s certificate at the hearing is the one from his supper room, brought down',
    play: () => from('ch4_eve', { flags: ['governor_denied'] }, choose('Walk up to the hearing hall')),
    scene: 'ch4_hall',
    without: ["On the wall behind Thane hangs the governor's framed water certificate"],
    with: ['has come down from its nail in his supper room and lies on the green cloth'],
  },
  {
    name: 'a factor caught at the study is named to the police by the governor\'s people, not described to them',
    play: () => from('ch3_hub', { flags: ['met_governor', 'study_failed', 'study_noticed'] }),
    scene: 'ch3_hub',
    without: ['have your description now', 'The governor has heard what you were after'],
    with: ["The governor's people have given your name to the works police"],
  },
  {
    name: 'the key on the governor\'s fob was seen at the pouring every first supper has',
    play: () => from('ch3_study', { flags: ['met_governor'] }),
    scene: 'ch3_study',
    without: [
      'when he reached for the decanter',
      'you saw it swing when he leaned across his table',
      'Harrow carries its key',
    ],
    with: ["Its key, you would wager, is the one you saw swing on Harrow's fob chain at supper."],
  },
  {
    name: 'the lock on turning Krass\'s paper lists nothing of what the factor holds toward it',
    play: () =>
      from('ch4_krass_move', { flags: ['got_lien', 'saw_second_discrepancy'], items: ['krass_lien'] }),
    scene: 'ch4_krass_move',
    without: [
      "Krass's toll receipt is among your papers",
      'You know what his advances have cost the colony',
      'enough to hear it all.',
      'than a factor usually earns. The original is in your case.',
      'You know the water-plant money was never spent.',
    ],
    with: ['to turn his paper back on him: you would need more'],
  },
  // Whole games, round 2: chapter 4
  {
    name: 'the confession at the hearing argues from the lien on the cloth, and from the advances only when known',
    play: () =>
      from(
        'ch4_audit_foreclose',
        { flags: ['foreclosed', 'saw_krass_debt'] },
        choose('Tell him the foreclosure rests on a lie'),
      ),
    scene: 'ch4_audit_confess',
    without: ['where the arrears really went'],
    with: [
      "You tell him what the advocate's paper on the cloth means",
      "the governor's hand, and the foundry's running money borrowed from him against them, quarter by quarter;",
    ],
  },
  {
    name: 'the auditor refusing the confession holds the factor to the form, not to a governor never met',
    play: () =>
      from(
        'ch4_audit_foreclose',
        { flags: ['foreclosed'], seed: 4 },
        choose('Tell him the foreclosure rests on a lie'),
        roll('failure'),
      ),
    scene: 'ch4_audit_confess',
    without: ['the governor at your elbow', 'With the ledger open'],
    with: ['"On the House\'s own form, with the arrears in front of you.'],
  },
  {
    name: 'a crew paid from the purse in the mess is not paid again in the honest ending',
    play: () =>
      from(
        'ch4_crew',
        { flags: ['promised_wages', 'restructured'] },
        choose('Pay them from the reserve purse'),
        choose('Walk up to the hearing hall'),
        choose('Go in and take your seat at the table'),
        choose('Let the auditor rule'),
      ),
    scene: 'ending_honest_ledger',
    without: ['The crew have every mark', 'Gil counts it twice in front of you', 'Your word to the crew'],
    with: ['Your promise to the crew on their pay is kept to the last mark'],
  },
  ending(
    'ending_fair_price',
    ['wages_paid'],
    ['are paid, with a bonus'],
    'The crew of the Quarter Day have their bonus too, and drink your health at Halver',
  ),
  {
    name: 'Tamsin, who walked into the hall after the foreclosure, does not forget it in the ending',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['foreclosed'], party: ['tamsin_rook'], seed: 1 },
        choose('Go in; Tamsin comes up the stair behind you to hear the finding'),
        choose('Let the auditor rule'),
        choose('Tell him the foreclosure rests on a lie'),
        roll('success'),
      ),
    scene: 'ending_honest_ledger',
    without: ['tells you when you are wrong'],
    with: [
      "and then sails back to Halver as the Quarter Day's medic. Half her pay goes down the Reach to Corwin",
      'She does not forget whose name stood at the foot of the foreclosure, for all the green line through it.',
    ],
  },
  ending(
    'ending_honest_ledger',
    ['tamsin_stays', 'tamsin_done'],
    [],
    "and then sails back to Halver as the Quarter Day's medic and stays on after, and tells you when you are wrong.",
  ),
  ending(
    'ending_honest_ledger',
    ['tamsin_stays', 'lied_to_tamsin', 'promised_spare'],
    ['what became of the writ'],
    'Corwin every quarter, and she never once speaks of the writ you told her at Halver would set him free.',
  ),
  ending(
    'ending_honest_ledger',
    ['tamsin_leaves', 'lied_to_tamsin', 'promised_spare', 'corwin_saved'],
    ['the writ that was to set Corwin free'],
    'writes monthly, mostly about supplies, and never about the writ you told her at Halver would set Corwin free.',
  ),
  ending(
    'ending_fair_price',
    ['foreclosed', 'tamsin_stays', 'lied_to_tamsin', 'promised_spare'],
    ['what became of the writ'],
    'without collecting her pay, and without a word about the writ you told her at Halver would set Corwin free.',
  ),
  ending(
    'ending_burnt_book',
    ['burnt_ledger', 'got_lien'],
    [],
    "The original, from Harrow's study, goes into a drawer of your new desk, and nobody ever asks you for it.",
  ),
  {
    name: 'the lock on turning Krass\'s paper says plainly that more is needed, naming nothing the factor never met',
    play: () => from('ch4_krass_move', { flags: ['krass_paid_passage'] }),
    scene: 'ch4_krass_move',
    without: [
      "something worse with Krass's mark on it",
      'figures from the book to lay beside them',
      "the original of the lien, the copy Harrow kept; a receipt in Krass's own hand for a toll he took on a",
      "good standing with the Exchequer; and more of Thane's trust than a factor usually earns. Krass's toll receipt",
    ],
    with: [
      'Whatever you hold against Krass, it is not enough to turn his paper back on him: you would need more than you',
      'can lay on the cloth tonight, or an auditor readier to take your word for it.',
    ],
  },
  {
    name: 'the people the factor names as witnesses speak to the figures before the honest finding',
    play: () =>
      from(
        'ch4_audit_doubts',
        { flags: ['restructured', 'told_colony'] },
        choose('Put the whole truth in front of him'),
      ),
    scene: 'ending_honest_ledger',
    without: [],
    with: [
      'Thane turns to the benches and asks whether anyone there will speak to the figures. People do',
      'More than one of them says that you came to the shift bell and told them what was in their water.',
    ],
  },
  ending(
    'ending_honest_ledger',
    ['restructured', 'restructured_poorly'],
    ['The terms are not pretty'],
    'Nobody in the supper room believed these terms when they signed them, and Thane does not pretend to',
  ),
  {
    name: 'Krass\'s prints from before the cut are quoted for what he is owed, not by folios that no longer match',
    play: () => from('ch4_krass_move', { flags: ['krass_has_copy', 'thane_trimmed'] }),
    scene: 'ch4_krass_move',
    without: ['folio by folio'],
    with: ['quotes from them what his principal is owed, quarter by quarter'],
  },
  {
    name: 'Tamsin on the front bench after the door fight holds whether she fell in it or not',
    play: () =>
      from('ch4_hall_fight', { flags: ['krass_enemy', 'tamsin_stays'], party: ['tamsin_rook'] }, foughtTo('win')),
    scene: 'ch4_krass_move',
    without: [],
    with: ['her hands folded on her knees, whatever the door cost her put away for later, watching Thane'],
  },
  {
    name: 'Tamsin after a lost door fight is on her feet and sees to the factor before her bag',
    play: () =>
      from('ch4_hall_fight', { flags: ['krass_enemy', 'tamsin_stays'], party: ['tamsin_rook'] }, foughtTo('lose')),
    scene: 'ch4_hall_lose',
    without: ['a deck hand after a fall'],
    with: [
      'Tamsin looks you over the way she looks over a deck hand after a fight, and only then goes back to her bench.',
    ],
  },
  {
    name: 'Tamsin on the lock stair after the furnace fight holds whether she fell on its floor or not',
    play: () => from('ch4_tamsin', { flags: ['burnt_ledger'], party: ['tamsin_rook'] }),
    scene: 'ch4_tamsin',
    without: ['her eyes are red from it, or from something'],
    with: ['she holds herself like someone who took her share of the knocks on its floor'],
  },
  {
    name: 'the evening hub first met in the afternoon watch does not call it tonight',
    play: () => from('ch4_eve', {}),
    scene: 'ch4_eve',
    without: ['tonight', 'burns late', "a lamp burns under the captain's door"],
    with: ['The hearing sits at the second bell.'],
  },
  {
    name: 'the doze read again on a later return to the evening hub is a standing state',
    play: () =>
      from(
        'ch4_eve',
        {},
        choose('Sit an hour alone in your cabin before the hearing'),
        choose("Knock at the captain's door"),
        choose('Tell her to keep it to herself'),
      ),
    scene: 'ch4_eve',
    without: [
      'You have had your hour in the bunk with your boots on',
      'There is still time before the second bell',
      'You are rested from your hour in the bunk',
    ],
    with: ['The hearing sits at the second bell.'],
  },
  {
    name: 'the journal of the truth told in the mess says only what was told there',
    play: () => from('ch4_crew', {}, choose('Tell them the truth: the House may not pay')),
    scene: 'ch4_crew',
    without: ['by the second bell the auditor had heard it too'],
    with: ['I told the crew the House might not pay them. Gil thanked me for it, which was worse than shouting.'],
  },
  {
    name: 'the Quarter Day going out without the factor is seen in the prose the journal tells it from',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['burnt_ledger'], reputation: { house_vantholt: -1 } },
        choose('Go in and take your seat at the table'),
      ),
    scene: 'ch4_mutiny',
    without: [],
    with: [
      'It only feels like one, from the lock stair, watching the Quarter Day go out without you.',
      'I watched the Quarter Day go out of the lock without me.',
    ],
  },
  {
    name: 'the door fight won holds whether the armsmen fell or ran',
    play: () => from('ch4_hall_fight', { flags: ['krass_enemy'] }, foughtTo('win')),
    scene: 'ch4_hall_fight',
    without: ['whatever is left of the two armsmen'],
    with: ['the doorway is clear, and nobody in grey canvas stands between you and the table'],
  },
  {
    name: 'the door fight lost holds whether an armsman fell or ran before the factor did',
    play: () => from('ch4_hall_fight', { flags: ['krass_enemy'] }, foughtTo('lose')),
    scene: 'ch4_hall_lose',
    without: ['The armsmen have gone back to the wall', 'Whoever of the armsmen is still on his feet'],
    with: ['The advocate has called off his men as if a bell had rung'],
  },
  {
    name: 'the door fight given up holds when only one armsman is left to take the case',
    play: () => from('ch4_hall_fight', { flags: ['krass_enemy'] }, foughtTo('surrender')),
    scene: 'ch4_hall_fight',
    without: ['The nearer armsman takes your case'],
    with: ['You open your hands. An armsman takes your case'],
  },
  // Whole games, round 2: chapter 3
  {
    name: 'the gallery met again is a glance, not its first description again',
    play: () => from('ch3_governor_plead', { flags: ['met_governor'] }, choose('Leave him to his wine')),
    scene: 'ch3_hub',
    without: [
      'a brass rail over forty feet of hot air',
      'Off it open his supper room',
      "The governor's gallery runs above the foundry hall",
    ],
    with: ["You are at the brass rail of the governor's gallery, over the heat of the foundry hall."],
  },
  {
    name: 'the guest cell on the governor\'s gallery is named at the lock, where the porters take the case up to it',
    play: () => from('ch3_dock', {}),
    scene: 'ch3_dock',
    without: [],
    with: [
      "Porters are already lifting your case to carry it up to a guest cell on the governor's gallery, the brass " +
        'rail that runs above the foundry hall',
    ],
  },
  {
    name: 'the sump met again from the cisterns is a glance, not its first description again',
    play: () =>
      from('ch3_sump', { flags: ['saw_sump'] }, choose('Follow the pipes to the cisterns'), choose('Go back')),
    scene: 'ch3_sump',
    without: ['where the pipes end: hammocks', 'Everything down here runs to the cisterns'],
    with: ["The sump is Skerrow's lowest ring: hammocks slung three deep between the pipes"],
  },
  {
    name: 'the cisterns met again after the vial are one sentence, not their first description again',
    play: () =>
      from('ch3_sump_poison', { flags: ['saw_sump', 'knows_sump_poisoned'] }, choose('Fill a vial from the cistern')),
    scene: 'ch3_sump_poison',
    without: ['fine as the skin on cooling milk', 'their charcoal caked and cracked'],
    with: ['The cisterns are three round tanks under one lamp on a chain'],
  },
  {
    name: 'Aske\'s sick-room met again is short, not its first description again',
    play: () =>
      from(
        'ch3_sump',
        { flags: ['saw_sump'] },
        choose("Look in at Brother Aske's sick-room"),
        choose('Leave her to Aske'),
        choose("Look in at Brother Aske's sick-room"),
      ),
    scene: 'ch3_sump_brother',
    without: ['with the shelves taken out and cots put in', 'forearms as thin as a'],
    with: ["Brother Aske's sick-room is a storeroom with cots where the shelves were"],
  },
  {
    name: 'the foundry floor is not entered for the first time by a factor who spoke from its bond-board',
    play: () =>
      from('ch3_hub', { flags: ['met_governor', 'told_colony', 'sump_decided'] }, choose('Walk the foundry floor')),
    scene: 'ch3_foundry',
    without: ['The stair lets you out onto the foundry floor'],
    with: ['Down on the floor the heat lies on your chest like a hand'],
  },
  {
    name: 'the men who knocked and lifted the mattress are not met arriving in the cell a second time',
    play: () => from('ch3_agents_parley', { seed: 4 }, roll('failure')),
    scene: 'ch3_agents_fight',
    without: [
      'Late that night there are two Krass armsmen in your guest cell',
      'Two Krass armsmen in grey canvas and breastplates hold it now',
      "Krass's men have come to your guest cell for the ledger",
      "Two of Krass's armsmen are in your guest cell",
    ],
    with: ["Krass's two armsmen are in your guest cell for the ledger, and they mean to have it"],
  },
  {
    name: 'the shift cheers a Corwin the factor has met without the narration introducing him again or sending for him',
    play: () =>
      from('ch3_burn', { flags: ['met_corwin', 'saw_corwin'] }, choose('Feed it to the furnace in front of the shift')),
    scene: 'ch3_burn_do',
    without: ['he speaks for the pour shift', 'somebody runs to fetch him', 'the young man with the cough'],
    with: ['a name that is not yours, Corwin Rook, Corwin Rook, as if he had done it himself.'],
  },
  {
    name: 'the name cheered at the burning reaches a Corwin on a cot in the sump, and his sister beside the factor',
    play: () =>
      from(
        'ch3_burn',
        { flags: ['met_corwin', 'corwin_saved', 'quiet_done'], party: ['tamsin_rook'] },
        choose('Feed it to the furnace in front of the shift'),
      ),
    scene: 'ch3_burn_do',
    without: [],
    with: [
      "He is on a cot in Brother Aske's sick-room tonight",
      "Beside you Tamsin hears her brother's name go up with the sparks",
    ],
  },
  {
    name: 'the governor who dined the factor is not described again at the restructure table',
    play: () => from('ch3_restructure_check', { flags: ['met_governor'] }),
    scene: 'ch3_restructure_check',
    without: ['gone shiny at the cuffs', 'these nineteen years'],
    with: ['At one end sits the governor, Pell Harrow, with his glass; at the other'],
  },
  {
    name: 'Tamsin\'s turning away is told with her brother\'s eyes, not dropped into his speech',
    play: () => from('ch3_foundry_corwin', { flags: ['met_tamsin', 'tamsin_turned_away'] }),
    scene: 'ch3_foundry_corwin',
    without: [
      'At a berth board in Halver Tamsin asked you',
      'to come to him',
      'she did not sail with you. "House,',
      'it seems',
    ],
    with: [
      'none of her patience. At Halver Tamsin asked you for a berth to Skerrow, and she did not sail with you; if ' +
        'his eyes and his name are anything to go by, here is what she wanted there. "House," he says',
    ],
  },
  {
    name: 'the auditor\'s nod at the lock is told once, to a factor of any calling',
    play: () => from('ch3_dock', { flags: ['thane_flattered', 'thane_saw_everything'] }),
    scene: 'ch3_dock',
    without: ['you have no idea what else he has not forgotten', "one reader's to another"],
    with: [
      'He has not forgotten who read his appeals, and the nod is no deeper for it. Every page of the book under ' +
        "your arm has been through the auditor's hands.",
    ],
  },
  {
    name: 'a deck-soldier asks the governor\'s clerk as someone who answers to a master, not as a clerk',
    play: () =>
      from(
        'ch3_study',
        { background: 'deck_soldier', flags: ['met_governor'] },
        choose("Ask his clerk to fetch the governor's papers for the auditor"),
      ),
    scene: 'ch3_study_ask',
    without: ['as one clerk to another'],
    with: ['speak to him plainly, as one who also answers to a master'],
  },
  {
    name: 'the factor\'s words to the steward on the stair are the factor\'s own, with no answer of hers staged in them',
    play: () => from('ch3_steward_press', {}),
    scene: 'ch3_steward_press',
    without: ['Yes, Steward, I mean it.', 'I know what it could cost you.'],
    with: ['Not the governor, not the auditor, not anyone. Lead on."', 'whatever it costs you, and I will see that he does."'],
  },
  {
    name: 'Tamsin told there is no time is told so in the factor\'s own words',
    play: () => from('ch3_foundry_corwin_tamsin', { party: ['tamsin_rook'] }),
    scene: 'ch3_foundry_corwin_tamsin',
    without: ['... I know. Let go of him. After the hearing."'],
    with: ['There is no time for this before the hearing. Let go of him; he stays on his shift until the book is settled."'],
  },
  {
    name: 'the drain Wren told of is found open from the gallery',
    play: () =>
      from('ch3_sump_way', { flags: ['met_governor', 'wren_hidden'] }, choose('Find the drain Wren told you about')),
    scene: 'ch3_hub',
    without: [],
    with: ["Behind the slag heap the grating of Wren's drain stands open, the way she left it for you."],
  },
  {
    name: 'the pour shift is given the House\'s word with no silence of theirs staged in the factor\'s line',
    play: () => from('ch3_foundry_workers', {}),
    scene: 'ch3_foundry_workers',
    without: ['Nobody? Then hold me to it."'],
    with: ['You have my word on it, and you may hold me to it."'],
  },
  {
    name: 'Harrow, turned to his painting after the clause, is warned to his back',
    play: () => from('ch3_governor_lien', { flags: ['met_governor'] }),
    scene: 'ch3_governor_lien',
    without: [],
    with: ['"The auditor will find that clause, Governor, whether you look at me or not.'],
  },
  {
    name: 'Harrow\'s glass, lifted for the factor\'s answer, is answered',
    play: () => from('ch3_governor_want', { flags: ['met_governor'] }),
    scene: 'ch3_governor_want',
    without: ['... To the books, then."', '... Drink if you like.'],
    with: ['Governor, I will. To the books."', 'Drink to that if you like; it will not change the books."'],
  },
  {
    name: 'the House\'s word to Corwin is the factor\'s own, with no answer of his staged in it',
    play: () => from('ch3_foundry_corwin', {}),
    scene: 'ch3_foundry_corwin',
    without: ['Yes, in writing, if you want it."', '... I know you have heard that before.'],
    with: ['and I will give you that in writing."', 'You will have heard that before; you have not heard it from me."'],
  },
  {
    name: 'Tamsin is called to Brae\'s cot in the factor\'s own words, and the fever is left for the sump to tell',
    play: () => from('ch3_sump_brother', { flags: ['saw_sump'], party: ['tamsin_rook'] }),
    scene: 'ch3_sump_brother',
    without: ['until the fever breaks', 'Tamsin, look at her hands. The fever is going."'],
    with: ['Call Tamsin to the cot, and hold the lamp', 'I will hold it for as long as you need it."'],
  },
  {
    name: 'the sump after Brae\'s cot tells the fever broken in prose, not only in the journal',
    play: () =>
      from(
        'ch3_sump_brother',
        { flags: ['saw_sump'], party: ['tamsin_rook'] },
        choose('Call Tamsin to the cot, and hold the lamp'),
      ),
    scene: 'ch3_sump',
    without: [],
    with: ["The fever has let her go, and Brae's hands lie quieter on the blanket now."],
  },
  {
    name: 'Tamsin is down in the sump with the factor',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'sump_access', 'quiet_done'], party: ['tamsin_rook'] },
        choose('Go down into the sump'),
      ),
    scene: 'ch3_sump',
    without: ['Tamsin came down with you', 'Tamsin is down here with you'],
    with: ['Tamsin has followed you down with her bag on her shoulder, and the sump remembers her from when she was a girl.'],
  },
  {
    name: 'the day gone is the lock on sitting up with Brae, not Aske sitting up while Tamsin is offered',
    play: () => from('ch3_sump_brother', { flags: ['saw_sump', 'rested_here'], party: ['tamsin_rook'] }),
    scene: 'ch3_sump_brother',
    without: ['Aske is sitting up with her himself tonight', 'through what is left of the day'],
    with: [
      'Sit up with her yourself, and give the day to it',
      'The day is gone, and the hours you have left before morning belong to the book.',
    ],
  },
  {
    name: 'the lock on the water does not deny what a stowaway told the factor',
    play: () => from('ch3_governor', { flags: ['wren_hidden'] }),
    scene: 'ch3_governor',
    without: ['You know too little about the water yet', 'Nobody on Skerrow has told you anything about the water yet'],
    with: [
      'You have nothing about the water on this rock to lay before him',
      "A stowaway's word about her sister's shakes would not hold him.",
    ],
  },
  {
    name: 'Wren meets the factor in the sump, as she said she would',
    play: () =>
      from('ch3_hub', { flags: ['met_governor', 'sump_access', 'wren_hidden'] }, choose('Go down into the sump')),
    scene: 'ch3_sump',
    without: ['Wren met you at the foot of the way down'],
    with: ['Wren is at your elbow, as she said she would be when she left the ship'],
  },
  {
    name: 'a factor who bought no knife digs out the lime with what the plant left',
    play: () =>
      from(
        'ch3_sump_poison',
        { background: 'envoy', flags: ['saw_sump', 'knows_sump_poisoned'] },
        choose('Try to clear the filter beds'),
      ),
    scene: 'ch3_sump_fix',
    without: ['You take out your knife'],
    with: ["You take a rusted bar from the plant's own tool rack and start on the lime."],
  },
  {
    name: 'the lime that beats the factor beats a factor with an iron bar, not a knife',
    play: () =>
      from(
        'ch3_sump_poison',
        { background: 'deck_soldier', flags: ['saw_sump', 'knows_sump_poisoned'], seed: 4 },
        choose('Try to clear the filter beds'),
        roll('failure'),
      ),
    scene: 'ch3_sump_fix',
    without: ['with a knife'],
    with: ['more than one factor with an iron bar can see in an hour'],
  },
  ended('ch3_riot', 'win', ['the enforcer gone back down the stair'], [
    'on their feet or carried',
    'You take the ledger back along the gallery to your guest cell.',
  ]),
  ended('ch3_riot', 'lose', ['A pour-hook takes your legs'], [
    'A hook or a baton takes your legs',
    'You carry it back to your guest cell.',
  ]),
  ended('ch3_riot', 'flee', [], ['You go along the gallery to your guest cell.']),
  ended('ch3_riot', 'surrender', ['The hook-men stop'], [
    'Whoever is still swinging at you stops',
    'you go back along the gallery to your guest cell',
  ]),
  ended('ch3_sump_fight', 'surrender', ['They argue about it'], ['there is an argument in a cant you half follow']),
  ended('ch3_agents_fight', 'flee', ['before either of them turns'], ['before anyone can stop you']),
  ended('ch3_agents_fight', 'surrender', ['says the taller'], ['An armsman picks it up. "Sensible," he says']),
  ended('ch3_burn_riot', 'win', [], ['when the floor has emptied you climb the stair to your guest cell']),
  ended('ch3_burn_riot', 'lose', [], ['two of the pour shift walk you up the stair to your guest cell']),
  ended('ch3_burn_riot', 'flee', [], ['you climb the back stair to your guest cell']),
  ended(
    'ch3_burn_riot',
    'surrender',
    ['The enforcer has nothing to take you for'],
    ['The crush carries off the old men and their hooks, standing or fallen', 'Later you climb the stair to your guest'],
  ),
  {
    name: 'the armsmen left to copy the ledger are Krass\'s men, however many of them are standing',
    play: () => from('ch3_agents_fight', {}, foughtTo('lose')),
    scene: 'ch3_agents_lose',
    without: ['They go about it like clerks', "Krass's men go about it like clerks"],
    with: ["Krass's business is done the way a clerk would do it"],
  },
  {
    name: 'the foreclosure is signed where the ledger lies and heard from the gallery rail, pen in hand',
    play: () => from('ch3_foreclose', {}, choose('Sign the foreclosure')),
    scene: 'ch3_foreclose_do',
    without: ['the one person in the hall holding a pen', "You sign at the governor's table."],
    with: ['You sign at the table in your guest cell.', 'You hear it from the gallery rail with the pen still in your hand'],
  },
  {
    name: 'the journal quotes Corwin on the post as he said it',
    play: () => from('ch3_foundry_workers', {}, choose('Ask for Rook')),
    scene: 'ch3_foundry_corwin',
    without: ["the governor stopped the bonded's post"],
    with: ['He says their post was stopped two months ago, when they started writing home about the sump water.'],
  },
  {
    name: 'the fight in the guest cell does not leave out a companion at the factor\'s side',
    play: () => from('ch3_agents_fight', { party: ['tamsin_rook'] }),
    scene: 'ch3_agents_fight',
    without: ['and you and the ledger are in it with them', 'Your guest cell is a small room for a fight'],
    with: ['A guest cell is a small room for a fight'],
  },
  // Whole games, round 2: chapters 1 and 2
  {
    name: 'the captain waited for is greeted at the door before she is seen across the table',
    play: () => fromTheStart('envoy', 1),
    scene: 'ch1_start',
    without: [],
    with: ['"Come in, Captain. It\'s your table."'],
  },
  {
    name: 'the ledger closed on boots at the companionway is closed on a captain at the door',
    play: () => from('ch1_ledger', {}),
    scene: 'ch1_ledger',
    without: [],
    with: ['You have a minute, perhaps two, before she is at the door.'],
  },
  {
    name: 'the questions are put to a captain who answers them, without the drums told again on every asking',
    play: () => from('ch1_captain_hall', {}, choose('Ask her about the commission')),
    scene: 'ch1_captain_questions',
    without: ['while the drums of quench-salt boom down into the hold below', 'Brask hears each question out'],
    with: ['Brask waits across the table for your questions. Whatever you ask she answers, and not a word more.'],
  },
  {
    name: 'the captain asked about Krass twice gives the same few words twice, the warning among them',
    play: () =>
      from(
        'ch1_captain_hall',
        { flags: ['saw_krass_debt'] },
        choose('Ask her about the commission'),
        choose('Who is Krass?'),
        choose('Who is Krass?'),
      ),
    scene: 'ch1_q_krass',
    without: [
      'She nods at the ledger.',
      'You mention the foundry advances',
      'the same few words however often you say it',
      'Asked about the foundry advances, she answers the porthole, not you',
    ],
    with: [
      'Keep that ledger close on the docks."',
      'She does not look at the blotting paper in the ledger, where the foundry advances are',
    ],
  },
  {
    name: 'the captain asked about the auditor again gives the short answer she gives every time',
    play: () =>
      from(
        'ch1_captain_hall',
        {},
        choose('Ask her about the commission'),
        choose('Who is this auditor?'),
        choose('Who is this auditor?'),
      ),
    scene: 'ch1_q_auditor',
    without: ["I've never asked about the stool.", 'never a raised voice at any of them'],
    with: ['Three charters struck in ten years, and never a raised voice.'],
  },
  {
    name: 'a refusal taken back comes back to the writ with a word to the captain, both ways',
    play: () => from('ch1_captain_hall', {}, choose('Refuse the writ')),
    scene: 'ch1_refuse_warning',
    without: [],
    with: ['"Wait, Captain. Let me think again."'],
  },
  {
    name: 'an answer that stood is taken back with a word to the captain',
    play: () => from('ch1_captain_hall', {}, choose('Refuse the writ'), choose('Tell her your answer stands')),
    scene: 'ch1_refuse_confirm',
    without: [],
    with: ['"No. I spoke too soon, Captain."'],
  },
  {
    name: 'the stowaway the watch is called to is found in the call itself: a girl, and where she is taken',
    play: () => from('ch2_night_walk', {}),
    scene: 'ch2_night_walk',
    without: ['A girl, twelve at most, and half starved. Take her up to the captain, and find her something to eat."'],
    with: ['"Watch! Lanterns to hold two! Whoever you are down there, come out slowly.'],
  },
  {
    name: 'the stowaway locked up stands in the ship as a glance, not a biscuit left every watch',
    play: () => from('ch2_night_walk', {}, choose('Call the watch')),
    scene: 'ch2_ship',
    without: [
      "somebody leaves a ship's biscuit outside its door",
      'Brask has the girl from hold two, a Skerrow child, locked in the paint store until the ship docks.',
      'until the ship docks: a girl of twelve or so',
      'What came up out of hold two was no rat',
    ],
    with: ['The stowaway from hold two, a girl of about twelve who calls herself Wren and will not let go of her tin'],
  },
  {
    name: 'the market, come back to after the ledger is offered, does not tell the offer again',
    play: () =>
      from(
        'ch1_thane_first',
        {},
        choose('Tell him the House audits itself until Skerrow'),
        roll('success'),
        choose('Offer the auditor the ledger after supper'),
        choose('Listen along the food stalls'),
        choose('Buy fried dough and let Mam Pettle talk'),
      ),
    scene: 'ch1_anchorage',
    without: ['Thane will have your ledger tonight', 'with a small bow'],
    with: ["You are down in Halver's market, in the noise of the day"],
  },
  {
    name: 'what the chandler sells is said bought where it is bought, and the market does not tuck it in a coat',
    play: () => from('ch1_anchorage', {}, choose('Buy stores for the voyage')),
    scene: 'ch1_supplies',
    without: ['keep the rest of it', 'but it will not pay for both'],
    with: [
      '; it will not pay for both.',
      '"The vials. Wrap them, and I\'ll carry them in my case."',
      '"The knife, and a sheath for my belt."',
    ],
  },
  {
    name: 'a day slept through is not the better for it on a later day after a fight',
    play: () =>
      from(
        'ch2_ship',
        { seed: 4 },
        choose('Sleep the day through'),
        choose('Spend the day on the cargo deck'),
        choose('Order them back to work'),
        roll('failure'),
        { type: 'combat', action: { type: 'flee' } },
      ),
    scene: 'ch2_ship',
    without: ['are the better for it'],
    with: ['Watch follows watch.'],
  },
  {
    name: 'a day spent watching the navigator in silence is spoken at its end',
    play: () => from('ch2_navigator', { flags: ['navigator_done'] }),
    scene: 'ch2_navigator',
    without: [
      '"That\'s the day gone, Ilse, and I never once asked. Thank you for the tea."',
      '"That\'s the day gone, Ilse, and I never once asked. I\'ll leave you to your line."',
    ],
    with: ['"Good night, Ilse. I\'ll leave you to your line."'],
  },
  {
    name: 'the idle day at the rail is spoken when it is gone, not as it begins',
    play: () => from('ch2_ship', {}),
    scene: 'ch2_ship',
    without: [
      '"A whole day at this rail and not a light out there but ours. Call me if you see one."',
      "That's the whole day gone at this rail",
      '"Not a light on the lane all day but ours.',
    ],
    with: ['Then it\'s been a whole day without a light on the lane but ours.'],
  },
  {
    name: "the cutter is named by the captain as Krass's cutter, not as a word of advice",
    play: () => from('ch2_krass_arrives', {}),
    scene: 'ch2_krass_arrives',
    without: ['"Patience," she says. "Krass\'s.'],
    with: ['"That\'s the Patience," she says. "Ebbe Krass\'s cutter.'],
  },
  {
    name: 'Krass remembers Halver in the same breath, not in a second quotation run on',
    play: () => from('ch2_krass_hail', { flags: ['krass_alerted'] }),
    scene: 'ch2_krass_hail',
    without: ['"We nearly met at Halver," he adds.'],
    with: ['I only wait for it. We nearly met at Halver, I think."'],
  },
  {
    name: 'cracking on is an order to run that the boats alongside answer',
    play: () => from('ch2_krass_arrives', {}),
    scene: 'ch2_krass_arrives',
    without: ['"Full drive, Captain. We don\'t stop for him."', 'make him chase us for it'],
    with: ['"Full drive, Captain, all the same. If his boats catch us, they can meet us at the cargo lock."'],
  },
  {
    name: 'the column of foundry advances is come to at the back of the book, not waiting for one who never opened it',
    play: () => from('ch2_ship', {}, choose('Spend the day over the books with the auditor')),
    scene: 'ch2_thane',
    without: ['At the back of the book waits the column'],
    with: ['Sooner or later he will come to the back of the book, where a column headed "foundry advances"'],
  },
  {
    name: 'the auditor who stood on the law at Halver takes the ledger that night without a word about it',
    play: () => fromTheStart('ledger_clerk', 3, ...stonewalledThenLent),
    scene: 'ch1_launch',
    without: ['he took the offer with a small bow before you came down the gangway'],
    with: ["he takes it with a small bow, and does not remind you that this morning it was the House's until Skerrow."],
  },
  {
    name: 'a day of every page with the auditor is not followed by his talk of the weather',
    play: () =>
      from('ch2_ship', {}, choose('Spend the day over the books with the auditor'), choose('Show him every page')),
    scene: 'ch2_ship',
    without: ['Thane has put his papers away until Skerrow', 'talks about the weather'],
    with: ['Watch follows watch.'],
  },
  {
    name: 'the auditor reminded of his fee answers in the factor\'s own reply, a day of weather',
    play: () =>
      from('ch2_ship', { flags: ['thane_bribed'] }, choose('Spend the day over the books with the auditor')),
    scene: 'ch2_thane',
    without: ['"I think we have an arrangement, Auditor."', 'as you say'],
    with: ['Put the papers away, and tell me about the weather: I never knew the Reach had so much of it."'],
  },
  {
    name: 'a crew paid at Halver stops the winches over the quench-salt, and says so',
    play: () => from('ch1_wages', {}, choose('Pay them from the reserve purse'), choose('Pay her retainer'), finish),
    scene: 'ch2_start',
    without: [],
    with: [
      'The hands are paid, and say so.',
      'stopped over the quench-salt in hold three',
      'would like to speak to the factor about it.',
    ],
  },
  {
    name: 'the float Brask keeps back while a strike can end another way pays it once the factor gives in',
    play: () => from('ch2_strike_fight', { flags: ['strike_done', 'reserve_spent'] }, foughtTo('surrender')),
    scene: 'ch2_strike_pay',
    without: ['You count out what they asked for on a hatch cover, mark by mark, while Gil writes each name. The'],
    with: [
      "Brask would not put the ship's float behind it while the strike could be ended any other way.",
      'Now you have given in to them on her cargo deck, and there is no other way left. Brask unlocks her strongbox',
    ],
  },
  {
    name: 'a factor who gives up the purse on the dock is shoved down, not coshed for no cost',
    play: () => from('ch1_shakedown', {}, foughtTo('surrender')),
    scene: 'ch1_shakedown',
    without: ['the cosh comes down anyway', 'you are put down on the planks anyway'],
    with: ['Then you are shoved down onto the planks anyway, for the look of the thing.'],
  },
  {
    name: 'the hands at the head of the gangway see what the dock did to the factor',
    play: () => from('ch1_shakedown', {}, foughtTo('surrender')),
    scene: 'ch1_robbed',
    without: ['You come to on the dock', 'At the top the bosun looks at your head', 'a wet rag to your head'],
    with: ['at the top one of them hands you a wet rag and says he is sorry for it'],
  },
  {
    name: 'a fight lost on the dock does not name the cosh of a man who may have run',
    play: () => from('ch1_shakedown', {}, foughtTo('lose')),
    scene: 'ch1_shakedown',
    without: ['The cosh comes down'],
    with: ['A blow you never see comes down behind your ear'],
  },
  {
    name: 'the boarders at the ledger are whoever came up from the boats, not the two who may have fled or fallen',
    play: () => from('ch2_boarders', { flags: ['krass_enemy'] }, foughtTo('flee')),
    scene: 'ch2_boarded',
    without: ['They are thorough and polite. One holds a pike on the crew while the other'],
    with: ['Once the lock is theirs, more grey canvas comes up out of the boats'],
  },
  {
    name: 'the strikers beaten are seen aft as they need it, not three who may have run',
    play: () => from('ch2_strike_fight', { flags: ['strike_done'] }, foughtTo('win')),
    scene: 'ch2_strike_fight',
    without: ['Gil sees the three of them aft'],
    with: ['Gil sees whoever needs it aft to the infirmary'],
  },  // Whole games, round 3: chapter 3
  {
    name: 'the girl locked in the paint store is let go at the dock, and makes for the lower rings',
    play: () =>
      from(
        'ch2_krass_arrives',
        { flags: ['wren_reported', 'navigator_warned'] },
        choose('Run the shoal passage Ilse marked'),
        finish,
      ),
    scene: 'ch3_start',
    without: ['Brask brings the girl from hold two'],
    with: [
      'Brask brings Wren up out of the paint store herself',
      'down the first stair towards the lower rings',
    ],
  },
  {
    name: 'the governor sent away with the steward is named whole by her before a standing line names him',
    play: () => from('ch3_dock', {}),
    scene: 'ch3_dock',
    without: ['steward to Governor Harrow.'],
    with: ['"Hollis Quarle, Factor, steward to Governor Pell Harrow.'],
  },
  {
    name: 'a Tamsin who did not believe the writ would free her brother is remembered as knowing better',
    play: () => from('ch3_foundry_corwin', { flags: ['met_tamsin', 'tamsin_turned_away', 'lied_to_tamsin'] }),
    scene: 'ch3_foundry_corwin',
    without: ['to come to him', 'it seems'],
    with: [
      'At Halver Tamsin asked you for a berth to Skerrow, and she did not sail with you; if his eyes and his name ' +
        'are anything to go by, here is what she wanted there. You told her your writ would free him; she knew ' +
        'better, and said so.',
    ],
  },
  {
    name: 'the safe is where a paper of Krass\'s would be, for a factor who knows the debt but saw no glance',
    play: () => from('ch3_hub', { flags: ['met_governor', 'saw_krass_debt'] }, choose("Find a way into the governor's study")),
    scene: 'ch3_study',
    without: ['Whatever Krass holds over this rock, it is behind that iron door.', 'what the book pays Krass'],
    with: ['You know Krass is paid out of what the colony earns; if Harrow ever signed him anything for it, it will be'],
  },
  {
    name: 'the ledger opened before the governor is met lies in the guest cell, not at his table',
    play: () => from('ch3_hub', {}, choose('Open the ledger and settle the account')),
    scene: 'ch3_collect',
    without: ["on the governor's long table", 'under his candlesticks'],
    with: ['The ledger of Vantholt lies open on the table in your guest cell'],
  },
  {
    name: 'Corwin taken off the shift by Tamsin is a bond the factor gave a word on, not a promise to set it right',
    play: () =>
      from(
        'ch3_foundry_corwin_tamsin',
        { flags: ['met_corwin', 'saw_corwin', 'saw_foundry'], party: ['tamsin_rook'] },
        choose('Let Tamsin take him off the shift'),
        choose('Open the ledger and settle the account'),
      ),
    scene: 'ch3_collect',
    without: ['which you have promised to set right'],
    with: ["Somewhere in the ledger is Corwin Rook's bond, which you gave your word on."],
  },
  {
    name: 'the name the shift chants at the burning is a young man\'s who speaks for them, to a factor who never met him',
    play: () => from('ch3_burn', {}, choose('Feed it to the furnace in front of the shift')),
    scene: 'ch3_burn_do',
    without: ['but one of their own, Corwin Rook'],
    with: ['Corwin Rook, Corwin Rook', '"He speaks for us on the pour," a woman shouts in your ear'],
  },
  {
    name: 'Rook on the foreclosure form has Tamsin\'s eyes to a factor who met them both',
    play: () =>
      from(
        'ch3_collect',
        { flags: ['saw_corwin', 'met_corwin', 'met_tamsin'] },
        choose('Foreclose: call in every bond'),
      ),
    scene: 'ch3_foreclose',
    without: ['the young man with the cough', "Tamsin's brother"],
    with: ["One line of it is Corwin Rook, who has Tamsin's eyes and who speaks for the pour shift."],
  },
  {
    name: 'the key-lift risks what he will know of the factor, not a table the water is later put to him at',
    play: () => from('ch3_study', { flags: ['met_governor'] }, choose('Lift the key from his coat at his table')),
    scene: 'ch3_study_pocket',
    without: ['no place at his table again'],
    with: ['If he feels the key go, he will know what you are after, and there will be no second try.'],
  },
  {
    name: 'the water put to a governor who caught the factor at his study is put standing, not at his table',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'knows_sump_poisoned', 'study_failed', 'study_noticed'] },
        choose('Go back to the governor about the water'),
      ),
    scene: 'ch3_governor_water',
    without: [],
    with: ['He has not asked you to sit since the business of his study, and he does not ask you now'],
  },
  {
    name: 'Tamsin, on the foundry floor with the factor, is seen coming down onto it',
    play: () =>
      from('ch3_hub', { flags: ['met_governor', 'quiet_done'], party: ['tamsin_rook'] }, choose('Walk the foundry floor')),
    scene: 'ch3_foundry',
    without: [],
    with: ['Tamsin has come down the stair at your back, and her eyes go along the numbered backs, looking for one.'],
  },
  {
    name: 'the one choice at Corwin\'s while Tamsin is there says where she stands, and she is not found there after',
    play: () =>
      from(
        'ch3_foundry_corwin',
        { flags: ['met_tamsin'], party: ['tamsin_rook'] },
        choose('Bring Tamsin to him, from where she stands at your back'),
      ),
    scene: 'ch3_foundry_corwin_tamsin',
    without: ['Tamsin has been standing behind you the whole time'],
    with: ['Since you came down onto the floor Tamsin has not said a word. You step aside.'],
  },
  {
    name: 'Tamsin down in the sump between Corwin\'s doses is there with the factor, not come down with a climber',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'sump_access', 'quiet_done', 'corwin_saved'], party: ['tamsin_rook'] },
        choose('Go down into the sump'),
      ),
    scene: 'ch3_sump',
    without: ['Tamsin came down with you', "between Corwin's doses", 'Tamsin is down here with you'],
    with: ['Tamsin has followed you down with her bag on her shoulder, and the sump remembers her'],
  },
  {
    name: 'Tamsin in the guest cell is there, not sitting up over a book forged alone',
    play: () =>
      from(
        'ch3_falsify_check',
        { flags: ['krass_enemy', 'quiet_done'], party: ['tamsin_rook'], seed: 4 },
        roll('failure'),
      ),
    scene: 'ch3_agents_fight',
    without: ['Tamsin was sitting up with you over the book'],
    with: ['Tamsin is in the cell too, her bag already in her hand.'],
  },
  {
    name: 'fleeing the guest cell takes Tamsin out with the factor',
    play: () => from('ch3_agents_fight', { flags: ['quiet_done'], party: ['tamsin_rook'] }, foughtTo('flee')),
    scene: 'ch3_agents_fight',
    without: [],
    with: ['Tamsin is out a step behind you with her bag; it is not her they want either.'],
  },
  {
    name: 'falling in the guest cell leaves Tamsin at the factor\'s side, let be',
    play: () => from('ch3_agents_fight', { flags: ['quiet_done'], party: ['tamsin_rook'] }, foughtTo('lose')),
    scene: 'ch3_agents_fight',
    without: [],
    with: ['When you can see again, Tamsin is kneeling over you with her bag open, and nobody has stopped her.'],
  },
  {
    name: 'giving up the ledger in the guest cell leaves Tamsin there, let be',
    play: () => from('ch3_agents_fight', { flags: ['quiet_done'], party: ['tamsin_rook'] }, foughtTo('surrender')),
    scene: 'ch3_agents_fight',
    without: [],
    with: ['Tamsin sets her bag down by the door, and they let her be.'],
  },
  {
    name: 'the gallery door bolted on the crush is bolted behind Tamsin too',
    play: () => from('ch3_riot', { flags: ['quiet_done'], party: ['tamsin_rook'] }, foughtTo('flee')),
    scene: 'ch3_riot',
    without: [],
    with: ['You get through the gallery door with Tamsin on your heels and bolt it'],
  },
  {
    name: 'the factor come round on the empty stair is met by Tamsin on the way back',
    play: () => from('ch3_riot', { flags: ['quiet_done'], party: ['tamsin_rook'] }, foughtTo('lose')),
    scene: 'ch3_riot',
    without: [],
    with: [
      'You carry it back to your guest cell. Tamsin meets you at the stairhead with her bag open, and walks the rest ' +
        'of the way with you.',
    ],
  },
  {
    name: 'Tamsin goes out into the slag yard with the factor, and finds the factor propped at the mould',
    play: () => from('ch3_burn_riot', { flags: ['quiet_done'], party: ['tamsin_rook'] }, foughtTo('flee')),
    scene: 'ch3_burn_riot',
    without: [],
    with: ['into the slag yard, Tamsin behind you, and lie in the dark'],
  },
  {
    name: 'the factor beaten down at the furnace is found there by Tamsin',
    play: () => from('ch3_burn_riot', { flags: ['quiet_done'], party: ['tamsin_rook'] }, foughtTo('lose')),
    scene: 'ch3_burn_riot',
    without: [],
    with: ['Tamsin finds you there with her bag.'],
  },
  {
    name: 'the night at Skerrow ends with Tamsin on the lock stair, where the eve finds her',
    play: () =>
      from('ch3_restructure_check', { flags: ['krass_ally', 'quiet_done'], party: ['tamsin_rook'] }, roll('success')),
    scene: 'ch3_closing',
    without: [],
    with: ['Tamsin walks down with you as far as the lock stair, and sits down there with her bag between her boots.'],
  },
  {
    name: 'the gallery at night is a state that reads the same on every return, not a day gone again',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'rested_here'] },
        choose('Look for a way down to the sump'),
        choose('Not now'),
      ),
    scene: 'ch3_hub',
    without: ['The day is gone'],
    with: ['It is night on the gallery, and its lamps are lit for the night shift.'],
  },
  {
    name: 'the police who know the factor are at the gate below, and stay true after the governor has confided',
    play: () =>
      from('ch3_hub', { flags: ['met_governor', 'study_noticed', 'knows_sump_poisoned', 'governor_confessed'] }),
    scene: 'ch3_hub',
    without: ['The governor has heard what you were after', 'the head of the east stair'],
    with: ['the guard at the company gate, at the foot of the east stair, looks up whenever you come to the rail'],
  },
  {
    name: 'the ledger\'s page come back to after a step back does not tell the silent floor again',
    play: () => from('ch3_collect', { flags: ['told_colony'] }, choose('Burn the ledger'), choose('Step back')),
    scene: 'ch3_collect',
    without: ['the people on the floor are watching your lamp'],
    with: ['however you settle it, your business on Skerrow ends there.'],
  },
  {
    name: 'leaving Brae to Aske is said to him',
    play: () => from('ch3_sump_brother', { flags: ['saw_sump'] }),
    scene: 'ch3_sump_brother',
    without: [],
    with: ['"I will leave her with you, Brother."'],
  },
  {
    name: 'the terms signed in the supper room go back to the guest cell with the ledger',
    play: () => from('ch3_restructure_check', {}, roll('success')),
    scene: 'ch3_restructure_check',
    without: [],
    with: ['Everybody signs. You carry the ledger back along the gallery to your guest cell.'],
  },
  {
    name: 'the terms nobody believes go back to the guest cell with the ledger too',
    play: () => from('ch3_restructure_check', { seed: 4 }, roll('failure')),
    scene: 'ch3_restructure_check',
    without: [],
    with: ['signing for a parcel he expects to be empty, and you carry the ledger back to your guest cell.'],
  },
  {
    name: 'the restructure offered stops the bonds growing, and makes wages of them only if the room will bear it',
    play: () => from('ch3_collect', {}, choose('Restructure the arrears')),
    scene: 'ch3_restructure',
    without: ['Turn the bonds into wages'],
    with: ['Stop the interest on the bonds', 'if the room will bear it, strike them through and write them again as wages'],
  },
  {
    name: 'the arrears taken from the bonds are answered with the glass the governor fills',
    play: () => from('ch3_governor_demand', { flags: ['met_governor'] }),
    scene: 'ch3_governor_demand',
    without: ['"Then the House will take it from the bonds."', 'about the revenue tonight'],
    with: ['Fill my glass, and we will say no more about the revenue at this table."'],
  },
  {
    name: 'Harrow turned to his painting is warned to the back of his chair, and will not thank the factor',
    play: () => from('ch3_governor_lien', { flags: ['met_governor'] }),
    scene: 'ch3_governor_lien',
    without: ['Good night'],
    with: [
      'Whatever you say to him now, you will say to the back of his chair, and he will not thank you for it.',
      'Better he hears it from you than from me."',
    ],
  },
  {
    name: 'Tamsin told there is no time is answered before she is told: she lets go, and neither forgets',
    play: () => from('ch3_foundry_corwin_tamsin', { party: ['tamsin_rook'] }),
    scene: 'ch3_foundry_corwin_tamsin',
    without: ['... I know.'],
    with: ['If you do tell her, she will let go, because you are the factor, and neither of them will forget it.'],
  },
  // Whole games, round 3: chapter 4
  {
    name: 'forged books passed after the advocate\'s prints and the bridge say why the auditor lets them stand',
    play: () =>
      from(
        'ch4_krass_move',
        { background: 'envoy', flags: ['books_forged', 'sold_secret', 'krass_has_copy', 'krass_ally'] },
        choose('Let the auditor rule'),
        roll('success'),
      ),
    scene: 'ch4_forgery_check',
    without: ['if there is any weight on the word, you do not hear it', 'he looks once at the advocate by the wall'],
    with: [
      "He watched you turn those pages for Krass's camera on the bridge, before ever your pen went near the second",
      'He cannot make one of your answers come apart, and at last he copies your total to his own sheet.',
      '"The books balance," he says, "on the factor\'s word, which I have noted."',
    ],
  },
  {
    name: 'forged books passed with prints that may have been taken after the forgery claim nothing they show',
    play: () =>
      from(
        'ch4_forgery_check',
        { background: 'envoy', flags: ['books_forged', 'krass_has_copy', 'krass_enemy'] },
        roll('success'),
      ),
    scene: 'ch4_forgery_check',
    without: [
      "capital works are still Krass's interest",
      'every place where',
      'He asks the advocate for his prints and lays them beside the book, quarter by quarter, and asks on what day',
    ],
    with: ['He asks the advocate for his prints and lays them beside the book, quarter by quarter.'],
  },
  {
    name: 'forged books passed after a botched cut have the gap noticed and let pass',
    play: () =>
      from('ch4_forgery_check', { background: 'envoy', flags: ['books_forged', 'thane_caught_trim'] }, roll('success')),
    scene: 'ch4_forgery_check',
    without: ['if there is any weight on the word, you do not hear it'],
    with: [
      'He lays his slip of folio numbers against the book as well, writes a line under it, and does not ask you',
    ],
  },
  {
    name: 'the House\'s instruction counts every act against the House the auditor saw, the furnace first',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['burnt_ledger', 'sold_secret', 'told_colony'], reputation: { house_vantholt: -1 } },
        choose('Go in and take your seat at the table'),
      ),
    scene: 'ch4_mutiny',
    without: ['only the last of them', 'how you have done so', 'what the House holds against you'],
    with: [
      "what brings it into force: the ledger in the furnace; the House's figures, sold to Krass for a clear",
      "Long Reach; the shift bell, where you told the colony what runs into its cisterns. The House's instruction",
    ],
  },
  {
    name: 'the hall door given up with both armsmen standing sends them off without a fall',
    play: () => from('ch4_hall_fight', { flags: ['krass_enemy'] }, foughtTo('surrender')),
    scene: 'ch4_hall_lose',
    without: ['Whoever of the armsmen is still on his', 'You come to the chair'],
    with: [
      'The advocate has called off his men as if a bell had rung, and stands by the wall again with his cuffs',
    ],
  },
  ending(
    'ending_honest_ledger',
    ['restructured', 'sold_secret', 'krass_has_copy', 'krass_ally'],
    [],
    'House Vantholt grumbles at the terms, and louder at the copy of its book you sold Krass on the Long Reach',
  ),
  ending(
    'ending_fair_price',
    ['books_forged', 'sold_secret', 'krass_has_copy', 'krass_ally'],
    [],
    'House Vantholt is delighted, or delighted enough to pass over the copy of its book you sold Krass on the Long',
  ),
  ending(
    'ending_burnt_book',
    ['burnt_ledger', 'sold_secret', 'krass_has_copy', 'krass_ally'],
    [],
    "Thane's note of the copy you sold Krass on the Long Reach reached Halver before you did",
  ),
  ending(
    'ending_struck_from_the_roll',
    ['books_forged', 'forgery_flawed', 'sold_secret', 'krass_has_copy', 'krass_ally'],
    [],
    "Krass, the talk goes, still quotes from the copy of the House's book you sold him on the Long Reach",
  ),
  ending(
    'ending_last_dividend',
    ['restructured', 'krass_exposed', 'bonds_voided', 'tamsin_stays'],
    ['takes the first berth back to Skerrow'],
    'Tamsin does not sail with the Quarter Day. She stays on Skerrow, where a medic finally has work',
  ),
  ending(
    'ending_fair_price',
    ['books_forged', 'tamsin_stays', 'tamsin_done'],
    ['leaves the Quarter Day at Halver'],
    'Tamsin does not sail with the Quarter Day: the morning after the finding she goes down the lock stair to her',
  ),
  ending(
    'ending_fair_price',
    ['books_forged', 'corwin_helped', 'promised_spare'],
    ['which you promised to set right'],
    "Corwin Rook's bond, which you gave your word on, is set right only for as long as it stays in a book you keep.",
  ),
  ending(
    'ending_honest_ledger',
    ['restructured', 'sump_fix_known'],
    ["out of the first two years' dues"],
    'before the House sees a mark of the dues, and your own line for its running, six hundred marks a month, stands',
  ),
  ending(
    'ending_honest_ledger',
    ['restructured', 'saved_brae'],
    ['The foundry pours again', 'House Vantholt grumbles at the terms,'],
    'The water plant at Skerrow is relit in the spring',
  ),
  ending(
    'ending_burnt_book',
    ['burnt_ledger', 'broke_strike', 'captain_silent'],
    ['The House has not forgotten'],
    'A strike put down on the Long Reach is remembered in your favour. The captain\'s silence has been entered',
  ),
  ending(
    'ending_burnt_book',
    ['burnt_ledger'],
    ['with his bottle'],
    'Harrow leaves on the first tender out, and nobody sees him off.',
  ),
  ending(
    'ending_burnt_book',
    ['burnt_ledger', 'met_governor'],
    [],
    'Harrow leaves on the first tender out, with his bottle, and nobody sees him off.',
  ),
  {
    name: 'a factor who leaned on the governor once tells Tamsin of it without making it a habit',
    play: () =>
      from(
        'ch4_tamsin',
        { flags: ['tamsin_done', 'used_leverage', 'governor_confessed', 'met_governor'], party: ['tamsin_rook'] },
        choose('Tell her what you have done, all of it'),
      ),
    scene: 'ch4_tamsin_truth',
    without: ['The times you held'],
    with: ['What you knew, and whom you held it over to get your way.'],
  },
  {
    name: 'the lock on turning Krass\'s paper says only that more is needed, whatever the factor knows',
    play: () =>
      from('ch4_krass_move', {
        flags: ['got_lien', 'krass_paid_passage', 'saw_krass_debt'],
        items: ['krass_lien'],
      }),
    scene: 'ch4_krass_move',
    without: ['five things', 'the copy Harrow kept', 'water-plant money', 'You know what his advances have cost'],
    with: [
      'it is not enough to turn his paper back on him: you would',
      'need more than you can lay on the cloth tonight, or an auditor readier to take your word for it.',
    ],
  },
  {
    name: 'the terms nobody believed are read for the record when the last dividend makes them idle',
    play: () =>
      from(
        'ch4_krass_move',
        {
          flags: ['got_lien', 'krass_paid_passage', 'saw_krass_debt', 'restructured', 'restructured_poorly'],
          items: ['krass_lien'],
          relationships: { auditor_thane: 3 },
          reputation: { exchequer: 1 },
        },
        choose("Prove Krass's lien a usury before the auditor"),
        roll('success'),
      ),
    scene: 'ending_last_dividend',
    without: [],
    with: [
      'Your ten-year terms he sets aside: with the arrears paid there is nothing left for them to spread.',
      'says for the record what you knew when they were signed: nobody in the supper room believed them.',
    ],
  },
  {
    name: 'the evening hub met again after the mess is a standing state, its scene set once on waking',
    play: () =>
      from('ch4_eve', {}, choose('Go down to the crew in the mess'), choose('Tell them the truth: the House may not')),
    scene: 'ch4_eve',
    without: [
      'There is still time before the second bell',
      'a ship full of people with an opinion about you',
      'The mess hatch has not been quiet all day',
    ],
    with: ['The hearing sits at the second bell.'],
  },
  {
    name: 'waking on the hearing day sets the ship and its people once, before the hub that is met again',
    play: () => from('ch3_restructure_check', { flags: ['krass_ally', 'restructured'] }, roll('success'), finish),
    scene: 'ch4_start',
    without: [],
    with: ["the hatches stand open to the station's hot iron air, and the ship is full of people with an opinion"],
  },
  // Whole games, round 3: chapters 1 and 2
  {
    name: 'the call to the watch is the factor\'s own call, with no finding told inside it',
    play: () => from('ch2_night_walk', {}),
    scene: 'ch2_night_walk',
    without: ['A girl, twelve at most', 'Take her up to the captain'],
    with: ['"Watch! Lanterns to hold two! Whoever you are down there, come out slowly. Nobody is going to hurt you."'],
  },
  {
    name: 'the journal of the call to the watch tells only what the factor saw come up out of the hold',
    play: () => from('ch2_night_walk', {}, choose('Call the watch')),
    scene: 'ch2_night_walk',
    without: ['a girl of twelve from Skerrow'],
    with: ['they brought a stowaway up out of it: a girl of twelve or so, half starved, who calls herself Wren.'],
  },
  {
    name: 'the girl the watch brought up is told in the ship as she stands, without a home the factor never heard',
    play: () => from('ch2_night_walk', {}, choose('Call the watch')),
    scene: 'ch2_ship',
    without: ['a Skerrow child', 'a girl of twelve or so, half starved', 'a half-starved girl of about twelve'],
    with: ['a girl of about twelve who calls herself Wren and will not let go of her tin, is locked in'],
  },
  {
    name: 'the girl the watch brought up on the last day is told a girl when the cutter comes',
    play: () => from('ch2_ship', {}, ...idleDays, choose('Spend the day walking the ship'), choose('Call the watch')),
    scene: 'ch2_krass_arrives',
    without: ['Below, the girl from hold two, whom', 'a girl of twelve or so whom Brask has locked', 'the half-starved girl with the tin'],
    with: ['the stowaway from hold two, a girl with a tin who calls herself Wren, hammers on the door of the paint store'],
  },
  {
    name: 'the sound in hold two left alone is not promised a morning',
    play: () => from('ch2_night_walk', {}),
    scene: 'ch2_night_walk',
    without: ['till morning'],
    with: ['"Stay down there, then, whoever you are. It\'s a long way to Skerrow."'],
  },
  {
    name: 'the stowaway lost in the ducts is sailing to Skerrow in the journal, not left aboard somewhere',
    play: () => from('ch2_night_walk', { seed: 4 }, choose('Follow the sound down'), roll('failure')),
    scene: 'ch2_night_stowaway',
    without: ['It is still aboard somewhere'],
    with: ['Whatever it is, it is sailing to Skerrow with us.'],
  },
  {
    name: 'the stowaway lost in the ducts stands in the ship as the rats the watch still hears',
    play: () => from('ch2_night_walk', { seed: 4 }, choose('Follow the sound down'), roll('failure')),
    scene: 'ch2_ship',
    without: [],
    with: ['The watch still puts the scrapes in the ducting down to rats, and you have not told them otherwise.'],
  },
  {
    name: 'the stowaway lost in the ducts is heard going aft to the cargo lock on the last night',
    play: () =>
      from('ch2_krass_arrives', { flags: ['navigator_warned', 'stowaway_lost'] }, choose('Run the shoal passage')),
    scene: 'ch2_arrival',
    without: [],
    with: ['something goes scraping along the ducting over your bunk, aft towards the cargo lock'],
  },
  {
    name: 'a day slept through is told in the ship at once, and stands true on every later day',
    play: () => from('ch2_ship', {}, choose('Sleep the day through')),
    scene: 'ch2_ship',
    without: ['are the better for it', 'You have had your one day in the bunk', 'the Reach will not spare you another'],
    with: ['only a whole day given to the bunk mends much. You have had yours.'],
  },
  {
    name: 'the day slept through still stands after a later day lost to a fight',
    play: () =>
      from(
        'ch2_ship',
        { seed: 4 },
        choose('Sleep the day through'),
        choose('Spend the day on the cargo deck'),
        choose('Order them back to work'),
        roll('failure'),
        { type: 'combat', action: { type: 'flee' } },
      ),
    scene: 'ch2_ship',
    without: ['are the better for it', 'You have had your one day in the bunk', 'slept through from watch to watch'],
    with: ['You have had yours.'],
  },
  {
    name: 'the days at sea say that only the day in the bunk mends the factor',
    play: () => from('ch2_ship', {}),
    scene: 'ch2_ship',
    without: ['What sleep the days leave you comes in snatches between the watches, and mends little.'],
    with: ['Sleep comes in snatches between the watches, and only a whole day given to the bunk mends much.'],
  },
  {
    name: 'the idle day at the rail is a watch report that reads right however often it is made, and no bunk',
    play: () => from('ch2_ship', {}),
    scene: 'ch2_ship',
    without: ["That's the whole day gone at this rail", "I'm for my bunk", '"Not a light on the lane all day but ours. Call me if that changes."'],
    with: ['"Is that the evening watch? Then it\'s been a whole day without a light on the lane but ours. Call me if another shows."'],
  },
  {
    name: 'the win on the dock holds whichever thugs ran and whichever fell',
    play: () => from('ch1_shakedown', {}, foughtTo('win')),
    scene: 'ch1_shakedown',
    without: ['nobody in front of you but the crates', 'where somebody let go', 'anyone the fight left lying'],
    with: ['without staying to see who comes back.'],
  },
  {
    name: 'the surrender on the dock holds however many thugs are still standing',
    play: () => from('ch1_shakedown', {}, foughtTo('surrender')),
    scene: 'ch1_shakedown',
    without: ['wait for them to come and take', 'They do, and then'],
    with: ['You hold up your hands, and the book and the purse are taken off you without a word.'],
  },
  {
    name: 'the flight from the dock holds however many thugs are still standing',
    play: () => from('ch1_shakedown', {}, foughtTo('flee')),
    scene: 'ch1_shakedown',
    without: ['their boots behind you', 'you watch them stroll away'],
    with: ['nobody on the dock is coming after you, and nobody needs to'],
  },
  {
    name: 'the robbery on the dock is journaled as two men stopping the factor, whoever of them did the robbing',
    play: () => from('ch1_shakedown', {}, foughtTo('surrender')),
    scene: 'ch1_robbed',
    without: ['Robbed on the dock by two men', 'They emptied the reserve purse'],
    with: ['Stopped on the dock by two men with grey cords at their wrists, and robbed'],
  },
  {
    name: 'the day watching the navigator ends without thanks for a tea nobody poured',
    play: () => from('ch2_navigator', { flags: ['navigator_done'] }),
    scene: 'ch2_navigator',
    without: ['Thank you for the tea.', "That's the day gone, Ilse"],
    with: ['"Good night, Ilse. I\'ll leave you to your line."'],
  },
  {
    name: 'the captain waited for is told coming to the door and to the chair before the factor greets her',
    play: () => fromTheStart('envoy', 1),
    scene: 'ch1_start',
    without: [],
    with: ['she will be at its door in a minute or two, and in the chair across the table from you a moment after'],
  },
  {
    name: 'the captain is seen coming in on the sum found in the ledger',
    play: () => from('ch1_ledger', { seed: 1 }, choose('Work the Skerrow columns properly'), roll('success')),
    scene: 'ch1_ledger_lore',
    without: [],
    with: ['as the door opens and the captain comes in with her manifest under her arm.'],
  },
  {
    name: 'the captain is seen coming in on the sum missed in the ledger',
    play: () =>
      from(
        'ch1_ledger',
        { background: 'deck_soldier', seed: 4 },
        choose('Work the Skerrow columns properly'),
        roll('failure'),
      ),
    scene: 'ch1_ledger_lore',
    without: [],
    with: ['when the door opens and the captain comes in with her manifest under her arm.'],
  },
  {
    name: 'the note of hand the auditor takes is journaled as the note of hand, not a fee never named',
    play: () =>
      from('ch1_thane_first', { background: 'envoy', seed: 1 }, choose('Offer him a note of hand'), roll('success')),
    scene: 'ch1_thane_bribe',
    without: ['expediting fee'],
    with: ['Thane took my note of hand for two hundred marks.'],
  },
  {
    name: 'the note of hand the auditor refuses is journaled as the note of hand, not a fee never named',
    play: () => from('ch1_thane_first', { seed: 4 }, choose('Offer him a note of hand'), roll('failure')),
    scene: 'ch1_thane_bribe',
    without: ['refused my fee'],
    with: ['Thane refused my note of hand in front of the purser'],
  },
  {
    name: 'the auditor reminded of the note of hand is journaled reminded of the arrangement the factor spoke of',
    play: () =>
      from('ch2_thane', { flags: ['thane_done', 'thane_bribed'] }, choose('Remind him of your arrangement')),
    scene: 'ch2_thane',
    without: ['Reminded Thane of his fee'],
    with: ['Reminded Thane of our arrangement.'],
  },
  {
    name: "Krass's receipt is evidence in the telling for the reason the journal gives",
    play: () => from('ch2_krass_hail', { seed: 1 }, choose('Offer a toll for passage'), roll('success')),
    scene: 'ch2_krass_parley',
    without: [],
    with: ['You find it evidence: no licence in the Compact lets a private man toll a lane, and'],
  },
  {
    name: 'Dace at the bulkhead while the seals are patched is not said to refuse an order nobody gave',
    play: () => from('ch2_cargo', { flags: ['cargo_done'], seed: 1 }, choose('Patch the drum seals'), roll('success')),
    scene: 'ch2_cargo_fix',
    without: ['who would not be sent aft'],
    with: ['Dace stays by the bulkhead through all of it, watching you work'],
  },
  {
    name: 'Dace dies in the infirmary with somebody sitting up with him, whoever keeps it',
    play: () =>
      from(
        'ch2_cargo',
        { flags: ['cargo_done'], party: ['tamsin_rook'], seed: 7 },
        choose('See to Dace first'),
        roll('failure'),
      ),
    scene: 'ch2_cargo_treat',
    without: [],
    with: ['all the infirmary can do is sit up with him. Dace dies on the second night'],
  },
  {
    name: "Tamsin's infirmary, after hold three sent its sick aft, is not only tea on the spirit lamp",
    play: () =>
      from(
        'ch2_cargo',
        { flags: ['cargo_done', 'quiet_done'], party: ['tamsin_rook'], seed: 7 },
        choose('See to Dace first'),
        roll('failure'),
      ),
    scene: 'ch2_ship',
    without: [],
    with: ['Whatever hold three sent aft has been through her hands, and she does not talk about it.'],
  },
  // Whole games, round 4: chapters 1 and 2
  {
    name: "the writ's docket says the colony owes the House its dues, and the House owes them on to the Exchequer",
    play: () => fromTheStart('envoy', 1),
    scene: 'ch1_start',
    without: ['its creditors the Exchequer', 'settle the debt'],
    with: ["its dues owed by the colony to the House, which owes them on to the Exchequer; the colony's other creditor"],
  },
  {
    name: 'the title the purser greets the factor with is told as the courtesy a House factor is given',
    play: () => fromTheStart('envoy', 1),
    scene: 'ch1_start',
    without: [],
    with: ['he says, with the courtesy the Reach gives whoever carries a House\'s book'],
  },
  {
    name: 'the captain asked about the auditor the first time says why he sails, and nothing of asking again',
    play: () => from('ch1_captain_hall', {}, choose('Ask her about the commission'), choose('Who is this auditor?')),
    scene: 'ch1_q_auditor',
    without: ['however often'],
    with: ["He counts what Skerrow owes the House, and if the House can't pay the Exchequer its dues out of it"],
  },
  {
    name: 'the captain asked about Krass the first time, with the advances found, is asked nothing she did not hear',
    play: () =>
      from(
        'ch1_captain_hall',
        { flags: ['saw_krass_debt'] },
        choose('Ask her about the commission'),
        choose('Who is Krass?'),
      ),
    scene: 'ch1_q_krass',
    without: ['however often', 'Asked about the foundry advances'],
    with: ['she looks at the porthole. "He\'s a creditor of the colony," she tells it.'],
  },
  {
    name: 'the writ refused the first time is answered without a promise to say it again',
    play: () => from('ch1_captain_hall', {}, choose('Refuse the writ')),
    scene: 'ch1_refuse_warning',
    without: ['would tell you again', 'Skerrow gets someone else'],
    with: ['Brask does not reach for the writ. "That\'s your right, Madam.'],
  },
  {
    name: 'the factor robbed on the dock meets the bosun only at the gangway, and hears of the purse there once',
    play: () => from('ch1_shakedown', {}, foughtTo('surrender')),
    scene: 'ch1_robbed',
    without: ['the bosun', 'the whole ship knows', 'anyone the fight put down beside you'],
    with: ['Hands from the Quarter Day help you up the gangway, and at the top'],
  },
  {
    name: 'the day slept through is told in the ship as the one sleep that mends, not sleep that mends little',
    play: () => from('ch2_ship', {}, choose('Sleep the day through')),
    scene: 'ch2_ship',
    without: ['mends little'],
    with: ['only a whole day given to the bunk mends much. You have had yours'],
  },
  {
    name: 'the idle day at the rail is spoken to the evening watch coming on',
    play: () => from('ch2_ship', {}, choose('Spend the day idle at the rail')),
    scene: 'ch2_ship',
    without: ['Call me if that changes'],
    with: ['"Is that the evening watch? Then it\'s been a whole day'],
  },
  {
    name: 'the day watching the navigator ends on a good night, not a speech about the day',
    play: () => from('ch2_navigator', {}),
    scene: 'ch2_navigator',
    without: ['I never once asked'],
    with: ['"Good night, Ilse.'],
  },
  {
    name: 'the navigator reminded of her retainer has her answer taken, the cheek she said she would call it',
    play: () => from('ch2_navigator_price', { flags: ['navigator_done', 'navigator_paid'] }),
    scene: 'ch2_navigator_price',
    without: ['"I paid your retainer out of my own pocket'],
    with: ['"Cheek it is, Ilse.', 'and ink them in."'],
  },
  {
    name: 'the stowaway the watch was called to is seen in the ship as she came up, with her tin',
    play: () => from('ch2_night_walk', {}, choose('Call the watch')),
    scene: 'ch2_ship',
    without: ["in a man's jacket, who came up out of the hold hugging a tin she lets nobody take from her.", 'a half-starved girl of about twelve'],
    with: ['a girl of about twelve who calls herself Wren and will not let go of her tin'],
  },
  {
    name: 'the stowaway the watch was called to on the last day is seen with her tin when the cutter comes',
    play: () => from('ch2_ship', {}, ...idleDays, choose('Spend the day walking the ship'), choose('Call the watch')),
    scene: 'ch2_krass_arrives',
    without: ['she came up out of the hold half starved, hugging a tin she lets nobody take from her.', 'the half-starved girl with the tin'],
    with: ['a girl with a tin who calls herself Wren'],
  },
  {
    name: 'cracking on is ordered against the captain\'s word, with no chase promised',
    play: () => from('ch2_krass_arrives', {}),
    scene: 'ch2_krass_arrives',
    without: ['make him chase us'],
    with: ['"Full drive, Captain, all the same. If his boats catch us'],
  },
  {
    name: 'the ship that cracks on is boarded from boats alongside, in words as true after a hail',
    play: () => from('ch2_krass_arrives', {}, choose('Crack on and refuse to stop')),
    scene: 'ch2_boarders',
    without: ["The cutter's boats are alongside", 'whatever way she makes', 'whatever speed she makes'],
    with: ["Krass's boats are alongside"],
  },
  {
    name: 'the water-plant money the auditor finds was voted for its running, as the ledger and the captain later tell it',
    play: () =>
      from('ch2_ship', {}, choose('Spend the day over the books with the auditor'), choose('Show him every page')),
    scene: 'ch2_thane_honest',
    without: ['there is no plant invoice anywhere'],
    with: ['voted by the House to keep it running', 'not a sack of', 'for running Skerrow\'s water plant'],
  },
  // Whole games, round 4: chapter 4 and the endings
  {
    name: 'the factor the House disowns paid the crew once, and the word given them besides goes unpaid',
    play: () =>
      from(
        'ch4_hall',
        {
          flags: ['burnt_ledger', 'wages_paid', 'promised_wages', 'told_crew_truth'],
          reputation: { house_vantholt: -1 },
        },
        choose('Go in and take your seat at the table'),
      ),
    scene: 'ending_struck_from_the_roll',
    without: [
      'were paid, at least. You saw to that much.',
      "Your word to the crew on their pay was a struck factor's",
      "is a struck factor's debt",
      'nobody pays a mark on it beyond what they had from your hand.',
    ],
    with: [
      'The crew of the Quarter Day had wages from your hand once this voyage, counted out by name',
      "Your word on the crew's pay goes off the roll with your name.",
    ],
  },
  {
    name: 'the crew told on the last night that the House might not pay hear it did, and what Gil makes of it',
    play: () =>
      from(
        'ch4_crew',
        { flags: ['crew_done', 'promised_wages'] },
        choose('Tell them the truth: the House may not pay'),
        choose('Walk up to the hearing hall'),
        choose('Go in and take your seat at the table'),
        choose('Let the auditor rule'),
      ),
    scene: 'ending_honest_ledger',
    without: [
      'about the factor who told the mess the truth on the last night, and that it was the first',
      'whatever you had promised them before',
      'when a promise would have cost nothing',
      'for all the word you had given them before',
      'though you had given them your word',
    ],
    with: [
      'On the last night you told the mess the House might not pay them. It does',
      'about the factor who said "I don\'t know" to a mess full of hands on the night before the hearing, when a',
    ],
  },
  {
    name: 'the last dividend tells the water plant set running again, to a factor who never learned of it',
    play: () => from('ending_last_dividend', {}),
    scene: 'ending_last_dividend',
    without: [
      "the water plant that should have been cleaning the sump's cisterns is set running again out of his",
      "Thane's finding names it, stopped a year before to pay Krass's interest while the quench pits drained",
    ],
    with: ["the colony sets the water plant that should have been cleaning the sump's cisterns running again."],
  },
  {
    name: 'the foreclosure the auditor signs tells the water plant as the House\'s survey tells it',
    play: () => from('ch4_audit_foreclose', { flags: ['foreclosed'] }, choose('Let the foreclosure stand')),
    scene: 'ending_fair_price',
    without: ["The water plant that once cleaned the sump's cisterns was stopped to pay Krass's interest"],
    with: ["The House's next survey of Skerrow crosses your desk in the spring", 'Its sick-list tells the rest'],
  },
  {
    name: 'the burnt book tells the water plant as word from the rock',
    play: () => from('ch4_hall', { flags: ['burnt_ledger'] }, choose('Go in and take your seat at the table')),
    scene: 'ending_burnt_book',
    without: ['must find for itself the money to restart the water plant', 'own money on is the water plant'],
    with: ['word comes up the Reach that the first thing it spends its own money on is a water plant: it had one once'],
  },
  {
    name: 'the struck factor hears what became of a rock Krass took and a colony told of its water',
    play: () => from('ending_struck_from_the_roll', { flags: ['books_forged', 'told_colony'] }),
    scene: 'ending_struck_from_the_roll',
    without: ['once stood on the bond-board'],
    with: [
      "Krass has the rock now, the talk goes, every bond and furnace of it, and the plant that once cleaned the sump's",
      "a factor once stood on Skerrow's bond-board and read out what was in the water.",
    ],
  },
  {
    name: 'the struck factor who burnt every bond hears of a free rock, and of children kept in the dark',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['burnt_ledger', 'hid_sump'], reputation: { house_vantholt: -1 } },
        choose('Go in and take your seat at the table'),
      ),
    scene: 'ending_struck_from_the_roll',
    without: ['Krass has the rock now', "The talk never mentions the sump's children"],
    with: [
      'With no book there are no bonds, the talk goes, and the rock is poor and free',
      "The talk never says who knew what was in the sump's cisterns while its children drank from them",
    ],
  },
  {
    name: 'the water-plant money traced in the ledger was for running a plant that stood, not for building one',
    play: () =>
      from(
        'ch4_books',
        { flags: ['books_done'], seed: 2 },
        choose('Run the Skerrow columns once more'),
        roll('success'),
      ),
    scene: 'ch4_books_lore',
    without: ['"water plant, renewals"'],
    with: ['"water plant, running and renewals"', "spent on charcoal, seals or keepers' wages"],
  },
  {
    name: 'Tamsin staying for the hearing while Corwin sleeps in her care does not say he does without her',
    play: () =>
      from(
        'ch4_tamsin',
        { background: 'envoy', flags: ['met_corwin', 'corwin_saved'], party: ['tamsin_rook'], seed: 1 },
        choose('Tell her what you have done, all of it'),
        roll('success'),
      ),
    scene: 'ch4_tamsin_stay',
    without: ['done without me', 'do without me', 'Corwin will keep'],
    with: ['"Corwin has waited on this rock six years. He can wait one more night."'],
  },
  {
    name: 'the factor felled at the hall door crosses to the chair without the fall told twice',
    play: () => from('ch4_hall_fight', { flags: ['krass_enemy'] }, foughtTo('lose')),
    scene: 'ch4_hall_lose',
    without: ['You reach the chair at the green table in the end', 'picked your case up off the floor'],
    with: ['The advocate has called off his men as if a bell had rung'],
  },
  {
    name: 'the steward\'s word on the lower taps is answered when the auditor signs the foreclosure',
    play: () =>
      from('ch4_audit_foreclose', { flags: ['foreclosed', 'heard_steward_warning'] }, choose('Let the foreclosure stand')),
    scene: 'ending_fair_price',
    without: [],
    with: ['Of what Steward Quarle told him about the lower taps he says only, for the record, that he has noted it'],
  },
  {
    name: 'the House\'s question at the burnt hearing says who owed the House what',
    play: () => from('ch4_hall', { flags: ['burnt_ledger'] }, choose('Go in and take your seat at the table')),
    scene: 'ch4_burnt',
    without: ['who will answer to Vantholt for forty-one thousand marks?'],
    with: ['the colony owed House Vantholt forty-one thousand marks in dues, which the House can no longer prove'],
  },
  {
    name: 'the choice that turns Krass\'s lien asks for a proof of usury, not for the paper already in hand',
    play: () => from('ch4_krass_move', { flags: ['krass_paid_passage'] }),
    scene: 'ch4_krass_move',
    without: ["Lay Krass's own paper before the auditor"],
    with: ["Prove Krass's lien a usury before the auditor"],
  },
  // Whole games, round 4: chapter 3
  {
    name: 'the ledger carried back to the guest cell is held by the factor when the armsmen come, not on the bed',
    play: () => from('ch3_restructure_check', { flags: ['krass_enemy'], seed: 1 }, roll('success')),
    scene: 'ch3_agents_fight',
    without: ['the ledger lies on the bed', 'You have the ledger under your arm', 'You get the ledger under', 'You snatch the ledger up'],
    with: ['You hold the ledger to your chest, and they will have to take it from you.'],
  },
  {
    name: 'the factor who runs from the armsmen throws the ledger down, having held it',
    play: () => from('ch3_agents_fight', { flags: ['krass_enemy'] }, foughtTo('flee')),
    scene: 'ch3_agents_fight',
    without: ['you have left it on the bed'],
    with: ['You throw the ledger down on the bed behind you'],
  },
  {
    name: 'the guest-cell fight after a riot on the gallery keeps no hour and no police who were never there',
    play: () => from('ch3_riot', { flags: ['foreclosed', 'krass_enemy'] }, foughtTo('win')),
    scene: 'ch3_agents_fight',
    without: ['this late at night', 'have found somewhere else to be'],
    with: ["whoever along the gallery hears this one, none of the governor's works police comes to see what it is"],
  },
  {
    name: 'the girl the watch brought up is let go at the dock without a tin the factor never saw',
    play: () =>
      from(
        'ch2_krass_arrives',
        { flags: ['wren_reported', 'navigator_warned'] },
        choose('Run the shoal passage Ilse marked'),
        finish,
      ),
    scene: 'ch3_start',
    without: ['tin'],
    with: ["the girl is off between the porters' legs, down the first stair"],
  },
  {
    name: 'the sump watch that meets a factor going down again is not met as if for the first time',
    play: () =>
      from(
        'ch3_sump_fight',
        { flags: ['met_governor', 'sump_access'] },
        foughtTo('flee'),
        choose('Go down into the sump'),
      ),
    scene: 'ch3_sump_fight',
    without: ['step out of the shadow of the pipes', 'sump-dwellers'],
    with: ['The sump keeps a watch on its ways in.', 'two young sump-gangers are waiting in the shadow of the pipes'],
  },
  {
    name: 'the steward told the auditor will want her is seen on the gallery waiting for him to send',
    play: () => from('ch3_steward_press', {}, choose('Tell her the auditor will want to hear her')),
    scene: 'ch3_hub',
    without: ['waiting for the auditor to send for her', 'was all she said', 'waiting for him to send for her'],
    with: ['Quarle passes along the gallery with her lamp, where the auditor can find her when he sends.'],
  },
  {
    name: 'the pour shift told the House will deal fairly is seen to have heard it',
    play: () =>
      from('ch3_foundry_workers', { flags: ['saw_foundry'] }, choose('Tell them the House will deal fairly')),
    scene: 'ch3_hub',
    without: ['and they watch the rail', 'is all the floor will say to it', 'The floor has heard your word'],
    with: ['Word of your promise of fair dealing is all over the floor, and the floor is waiting to see it kept.'],
  },
  {
    name: 'Tamsin looking for her brother on the foundry floor waits on the factor, and says why',
    play: () =>
      from('ch3_hub', { flags: ['met_governor', 'quiet_done'], party: ['tamsin_rook'] }, choose('Walk the foundry floor')),
    scene: 'ch3_foundry',
    without: [],
    with: ['She does not go in among them alone'],
  },
  {
    name: 'Tamsin is remembered in the sump, with no errand for her brother the text cannot place',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'sump_access', 'quiet_done'], party: ['tamsin_rook'] },
        choose('Go down into the sump'),
      ),
    scene: 'ch3_sump',
    without: ['she tells each of them where he is', 'every other face asks her after her brother', 'to tell them'],
    with: ['and the sump remembers her from when she was a girl.'],
  },
  {
    name: 'Tamsin hearing her brother\'s name at the furnace means to go to him',
    play: () =>
      from('ch3_burn', { flags: ['quiet_done'], party: ['tamsin_rook'] }, choose('Feed it to the furnace in front of the shift')),
    scene: 'ch3_burn_do',
    without: [],
    with: ['She will go to him when this is done; there is a hall full of batons in the way.'],
  },
  {
    name: 'the riots on the stair and at the furnace leave room for whoever fights at the factor\'s side',
    play: () => from('ch3_foreclose', { party: ['tamsin_rook'] }, choose('Sign the foreclosure')),
    scene: 'ch3_riot',
    without: ['at workers and at you alike'],
    with: ['at workers, at you and at whoever stands with you'],
  },
  {
    name: 'the old men at the furnace come at whoever stands with the factor too',
    play: () => from('ch3_burn', { party: ['tamsin_rook'] }, choose('Feed it to the furnace in front of the shift')),
    scene: 'ch3_burn_riot',
    without: [],
    with: ['come at you, and at anyone who stands with you, with pour-hooks'],
  },
  {
    name: 'the armsmen in the guest cell will go through whoever stands with the factor',
    play: () => from('ch3_agents_fight', { flags: ['krass_enemy'], party: ['tamsin_rook'] }),
    scene: 'ch3_agents_fight',
    without: [],
    with: ['they will go through anyone who stands between them and it.'],
  },
  // Whole games, round 5: chapter 3
  {
    name: 'Tamsin who has found her brother is remembered in the sump without an errand among the hammocks',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'sump_access', 'quiet_done', 'met_corwin'], party: ['tamsin_rook'] },
        choose('Go down into the sump'),
      ),
    scene: 'ch3_sump',
    without: ['she tells each of them where he is', 'she has a word for each of them', 'asks every other face', 'to tell them where he is now'],
    with: ['and the sump remembers her from when she was a girl.'],
  },
  {
    name: 'letting Tamsin take Corwin off the shift gives the word on his bond the later texts remember',
    play: () => from('ch3_foundry_corwin_tamsin', { party: ['tamsin_rook'] }),
    scene: 'ch3_foundry_corwin_tamsin',
    without: ['and with the book."'],
    with: ['his bond comes onto the House\'s own books, on my word."'],
  },
  {
    name: 'the forged books roof the sump for a factor who never heard of its sick-room',
    play: () => from('ch3_falsify_check', {}),
    scene: 'ch3_falsify_check',
    without: ['sump sick-room', 'where nobody from the gallery', 'hammocks'],
    with: ['new roofing down in the sump ring. The lamp burns down twice'],
  },
  {
    name: 'a factor who found the gallery alone keeps off the water without a jug in an unseen cell',
    play: () => from('ch3_dock', { flags: ['heard_sump_rumour'] }, choose('Send her off; find your own way')),
    scene: 'ch3_hub',
    without: ['the jug of water by your bed', 'since you heard about its water'],
    with: ['You drink nothing on this rock.'],
  },
  {
    name: 'the factor beaten down after the burning is left no water to refuse unless warned of it',
    play: () => from('ch3_burn_riot', {}, foughtTo('lose')),
    scene: 'ch3_burn_riot',
    without: ['cup of water'],
    with: ['props you against a mould. When the hall is quiet'],
  },
  {
    name: 'the factor warned of the water and beaten down after the burning leaves the cup undrunk',
    play: () => from('ch3_burn_riot', { flags: ['heard_sump_rumour'] }, foughtTo('lose')),
    scene: 'ch3_burn_riot',
    without: [],
    with: ['Somebody has left a cup of water by your hand. You look at it a long time, and do not drink.'],
  },
  {
    name: 'the enforcers stand along the wall before they come off it at the burning',
    play: () => from('ch3_burn', {}, choose('Feed it to the furnace in front of the shift')),
    scene: 'ch3_burn_do',
    without: [],
    with: ['his foundry enforcers, ranged along the wall under the gallery', 'The enforcers come off the wall.'],
  },
  {
    name: 'the enforcers stand along the wall before they come off it at the foreclosure',
    play: () => from('ch3_foreclose', {}, choose('Sign the foreclosure')),
    scene: 'ch3_foreclose_do',
    without: [],
    with: [
      "the works police along its wall, the governor's enforcers, listen with it.",
      'the enforcers come off the wall',
    ],
  },
  // Whole games, round 5: chapter 4 and the endings
  {
    name: 'the struck factor who paid a crew promised its pay owes only what the paying left',
    play: () => from('ending_struck_from_the_roll', { flags: ['books_forged', 'promised_wages', 'wages_paid'] }),
    scene: 'ending_struck_from_the_roll',
    without: [
      "Your word to the crew on their pay was a struck factor's word",
      "is a struck factor's debt",
      'nobody pays a mark on it beyond what they had from your hand.',
    ],
    with: [
      'counted out by name, and no stroke of green ink can take those back.',
      "Your word on the crew's pay goes off the roll with your name.",
    ],
  },
  {
    name: 'the honest ledger signed over a cut book says the auditor heard the cut figures from Krass\'s prints',
    play: () => from('ending_honest_ledger', { flags: ['thane_trimmed', 'sold_secret', 'krass_has_copy'] }),
    scene: 'ending_honest_ledger',
    without: [
      'Whatever you kept out of his sight',
      'he does not go looking for it',
      "though the advocate's prints gave him their figures tonight and he wrote them down.",
      "though the advocate's prints gave him their figures tonight, and he enters in his finding that your book",
    ],
    with: ["though Krass holds every one of them in camera-slate prints, turned for his camera on the bridge under Thane's"],
  },
  {
    name: 'Tamsin goes down the stair on a hearing day when no shift pours',
    play: () => from('ch4_tamsin', { party: ['tamsin_rook'] }, choose('Tell her to go down to her brother')),
    scene: 'ch4_tamsin_leave',
    without: ['lamps are lit for the night shift'],
    with: ["where the sump's lamps burn at every hour and the furnaces stand cold today."],
  },
  {
    name: 'the forged fair price tells the sump\'s sickness from the survey, not from a sick-room the factor never saw',
    play: () => from('ending_fair_price', { flags: ['books_forged'] }),
    scene: 'ending_fair_price',
    without: ['the sick-room in the sump keeps its beds full'],
    with: ['goes on shaking, and every survey after it carries a longer sick-list.'],
  },
  crewAtTheLedger(
    ['promised_nothing', 'wages_paid', 'promised_wages'],
    ['as well', 'by heart'],
    'They have had your word on their pay since, for whatever of it is still owing, and Gil means to hold you to it.',
  ),
  gilInTheMess(
    ['promised_nothing', 'wages_paid', 'promised_wages'],
    ['as well', 'given us your word on pay'],
    '"You\'ve promised us our pay since, for whatever\'s still owing. We\'d like to know what',
  ),
  {
    name: 'a crew promised its pay stands in the hall for the ship\'s next charter, whatever is owed them',
    play: () => from('ch4_eve', { flags: ['promised_wages'] }, choose('Walk up to the hearing hall')),
    scene: 'ch4_hall',
    without: ['tonight, and have come to hear it.'],
    with: ['if only in whether the Quarter Day has a House charter to sail on after it, and have come to hear it.'],
  },
  {
    name: 'the factor who walks off the Quarter Day as an envoy is not made a clerk of figures after',
    play: () => from('ending_clean_hands', { background: 'envoy' }),
    scene: 'ending_clean_hands',
    without: ["adding up other people's figures", 'you are good at it'],
    with: ['for a third of your old pay, in a trading house that never asks why the House let you go.'],
  },
  {
    name: 'the lock on turning Krass\'s paper says it is the auditor\'s trust that lacks, with every paper in the case',
    play: () =>
      from(
        'ch4_krass_move',
        { flags: ['got_lien', 'saw_krass_debt', 'krass_paid_passage'], items: ['krass_lien'] },
      ),
    scene: 'ch4_krass_move',
    without: [],
    with: [
      "The lien, the toll receipt and the figures that run to Krass are all in your case; what you lack is Thane's trust",
    ],
  },
  {
    name: 'the armsmen at the hall door who have Krass\'s prints already say why they want the book',
    play: () => from('ch4_hall_fight', { flags: ['krass_enemy', 'krass_has_copy'] }),
    scene: 'ch4_hall_fight',
    without: [],
    with: ["Krass has its pages in prints already; what he wants now is the book itself out of the auditor's reach."],
  },
  {
    name: 'the foreclosure signed over a short fair copy says what the finding makes of the folios left out',
    play: () =>
      from('ch4_audit_foreclose', { flags: ['foreclosed', 'thane_trimmed'] }, choose('Let the foreclosure stand')),
    scene: 'ending_fair_price',
    without: ['The folios kept out of what you laid before him'],
    with: ['He asks nothing about the pages you kept back from him: a finding that balances has no need'],
  },
  // Whole games, round 5: chapters 1 and 2
  {
    name: 'the captain waits for questions before any is asked, rather than having answered them',
    play: () => from('ch1_captain_hall', {}, choose('Ask her about the commission')),
    scene: 'ch1_captain_questions',
    without: ['hears each question out'],
    with: ['Brask waits across the table for your questions.'],
  },
  {
    name: 'the factor robbed on the dock counts no thugs, since one may have fallen or run before the end',
    play: () => from('ch1_shakedown', {}, foughtTo('lose')),
    scene: 'ch1_robbed',
    without: ['they want you to know they have read it'],
    with: ['and the grey cords are gone', 'whoever sent for it wants you to know it has been read'],
  },
  {
    name: 'the strike fight won owns that the factor fought the crew',
    play: () => from('ch2_strike_fight', {}, foughtTo('win')),
    scene: 'ch2_strike_fight',
    without: [],
    with: ["You have fought your own crew on the House's deck, and won."],
  },
  {
    name: 'the strike fight given up owns the fight with the crew before the price is asked',
    play: () => from('ch2_strike_fight', {}, foughtTo('surrender')),
    scene: 'ch2_strike_fight',
    without: ['Whatever the fight has done to them and to you'],
    with: ['You have been fighting your own crew. You lower your hands'],
  },
  {
    name: 'the day slept through stands in the ship on a later day as a state, in three words',
    play: () => from('ch2_ship', {}, choose('Sleep the day through'), choose('Spend the day idle at the rail')),
    scene: 'ch2_ship',
    without: ['the Reach will not spare you another'],
    with: ['the bunk mends much. You have had yours.'],
  },
  {
    name: 'Wren seen in full and taken to the captain is only glanced at in the ship after',
    play: () => from('ch2_night_wren', {}, choose('Take her to the captain')),
    scene: 'ch2_ship',
    without: ["in a man's jacket", 'She eats whatever the galley sends down.', 'a half-starved girl of about twelve'],
    with: ['a girl of about twelve who calls herself Wren and will not let go of her tin, is locked in the paint store on Brask\'s orders until the ship docks.'],
  },
  {
    name: 'the day watching the navigator is told before she is left to her line at the last lamp',
    play: () => from('ch2_ship', {}, choose("Spend the day in the navigator's cabin")),
    scene: 'ch2_navigator',
    without: ['Watch her work, and ask her nothing'],
    with: ['The day goes by like that. By the last lamp', 'Leave her to her line at the last lamp', '"Good night, Ilse.'],
  },
  {
    name: 'the navigator asked about her line is asked at the end of the day spent on her stool',
    play: () => from('ch2_navigator', {}, choose('Ask her what the pencil line is for')),
    scene: 'ch2_navigator_ask',
    without: ['You sit on the one stool'],
    with: ['You ask her straight, there at the last lamp.'],
  },
  {
    name: 'the boats alongside the cracking-on ship are not raced against the hauler\'s drive',
    play: () => from('ch2_krass_arrives', {}, choose('Crack on and refuse to stop')),
    scene: 'ch2_boarders',
    without: ["drive was built to haul quench-salt", 'The Quarter Day is a quench-salt hauler'],
    with: ["Krass's boats are alongside"],
  },
  // Whole games, round 6: chapters 1 and 2
  {
    name: 'Thane, reading the ledger a second time, stops to ask, and is never said to read in silence',
    play: () => from('ch2_thane', { flags: ['thane_saw_everything'] }, choose('Show him every page')),
    scene: 'ch2_thane_honest',
    without: ['in silence'],
    with: ['this time, now and then, he stops to ask, and you answer.', 'He reads fast and makes small marks'],
  },
  {
    name: 'Thane, reading the ledger for the first time, is not said to read in silence either',
    play: () => from('ch2_thane', {}, choose('Show him every page')),
    scene: 'ch2_thane_honest',
    without: ['in silence', 'stops to ask'],
    with: ['It takes all day. He reads fast and makes small marks in his own book'],
  },
  {
    name: 'a strike nobody went down to is ended by the bosun calling the hands to the winches for the lock',
    play: () =>
      from(
        'ch2_ship',
        {},
        choose('Spend the day idle at the rail'),
        choose('Spend the day idle at the rail'),
        choose('Spend the day idle at the rail'),
        choose('Spend the day idle at the rail'),
        choose('Answer the hail'),
        choose('Sell him a copy of the Skerrow accounts'),
      ),
    scene: 'ch2_arrival',
    without: ['every winch on the cargo deck is turning'],
    with: ['Gil puts his whistle to his lips and calls every hand aboard to the cargo deck, and soon every winch'],
  },
  {
    name: 'the chandler met again after "Nothing yet" is told in three short sentences, not the whole stall',
    play: () =>
      from(
        'ch1_anchorage',
        {},
        choose('Buy stores for the voyage'),
        choose('Nothing yet'),
        choose('Buy stores for the voyage'),
      ),
    scene: 'ch1_supplies',
    without: ['a wall of drawers and hooks', "sold as a ship's tool", 'by someone who knew better'],
    with: ['The chandler has two things a Skerrow voyage wants', 'a long knife with a guard, tagged COMBAT BLADE.'],
  },
  {
    name: 'the factor who gives up on the dock is shoved, and wakes to no ringing head that cost no health',
    play: () => from('ch1_shakedown', {}, foughtTo('surrender')),
    scene: 'ch1_robbed',
    without: ['with your head ringing', 'to your head'],
    with: ['You pick yourself up off the dock, and the grey cords are gone.'],
  },
  {
    name: 'Wren taken to the captain is handed over in the factor\'s own words, tin and all',
    play: () => from('ch2_night_wren', {}),
    scene: 'ch2_night_wren',
    without: [],
    with: ['Captain: a stowaway, out of hold two. Her name is Wren', 'Lock her up if you must, but let her keep it.'],
  },
  // Whole games, round 6: chapter 4 and the endings
  {
    name: 'Tamsin on the lock stair, her brother never found, is sent down to him rather than to where he is known to be',
    play: () => from('ch4_tamsin', { party: ['tamsin_rook'] }),
    scene: 'ch4_tamsin',
    without: ['Tell her to go to Corwin'],
    with: ['Tell her to go down to her brother', '"Go down to your brother.'],
  },
  {
    name: 'Tamsin staying for the hearing with her brother never found does not say he will keep',
    play: () =>
      from(
        'ch4_tamsin',
        { background: 'envoy', party: ['tamsin_rook'], seed: 1 },
        choose('Tell her what you have done, all of it'),
        roll('success'),
      ),
    scene: 'ch4_tamsin_stay',
    without: ['Corwin will keep till morning'],
    with: ['"Corwin has waited on this rock six years. He can wait one more night."'],
  },
  {
    name: 'the honest ledger sends Tamsin down to her brother before her pay goes to him, found or not before',
    play: () => from('ending_honest_ledger', { flags: ['tamsin_stays'] }),
    scene: 'ending_honest_ledger',
    without: ["Tamsin sails back to Halver as the Quarter Day's medic."],
    with: [
      "Tamsin spends the morning after the finding down in the sump with her brother, and then sails back to Halver",
      'Half her pay goes down the Reach to Corwin every quarter.',
    ],
  },
  {
    name: 'the struck factor\'s word on pay, given and never paid, goes off the roll with the factor\'s name',
    play: () => from('ending_struck_from_the_roll', { flags: ['books_forged', 'promised_wages'] }),
    scene: 'ending_struck_from_the_roll',
    without: [
      "still owed on your word is a struck factor's debt",
      "Your word on the crew's pay goes off the roll with your name, and nobody pays a mark on it.",
    ],
    with: ["Your word on the crew's pay goes off the roll with your name."],
  },
  {
    name: 'the struck factor who paid in the mess a crew promised its pay is not told it owes them',
    play: () =>
      from(
        'ch4_crew',
        { flags: ['books_forged', 'forgery_flawed', 'promised_wages', 'captain_done', 'books_done', 'rested_eve'] },
        choose('Pay them from the reserve purse'),
        choose('Walk up to the hearing hall'),
        choose('Go in and take your seat at the table'),
        choose('Let the auditor rule'),
      ),
    scene: 'ending_struck_from_the_roll',
    without: [
      "Whatever the crew were still owed on your word is a struck factor's debt",
      "Your word on the crew's pay goes off the roll with your name, and nobody pays a mark on it beyond what they had",
    ],
    with: [
      'counted out by name, and no stroke of green ink can take those back.',
      "Your word on the crew's pay goes off the roll with your name.",
    ],
  },
  ending(
    'ending_honest_ledger',
    ['tamsin_stays', 'lied_to_tamsin', 'told_tamsin_truth'],
    ['asks what became of the writ'],
    'the writ you told her at Halver would set him free: you told her on the lock stair what it was worth',
  ),
  ending(
    'ending_fair_price',
    ['foreclosed', 'tamsin_stays', 'lied_to_tamsin', 'told_tamsin_truth'],
    ['asking what became of the writ'],
    'would set Corwin free; she had what it was worth from you on the lock stair.',
  ),
  {
    name: 'the foreclosure at the hearing, the water kept quiet, does not say half the room knows it',
    play: () => from('ch4_audit_foreclose', { flags: ['foreclosed', 'knows_sump_poisoned', 'hid_sump'] }),
    scene: 'ch4_audit_foreclose',
    without: ['half the room'],
    with: ['You know what is in the cisterns those people go home to.'],
  },
  {
    name: 'the foreclosure at the hearing after the shift bell says the benches know what is in their water',
    play: () => from('ch4_audit_foreclose', { flags: ['foreclosed', 'knows_sump_poisoned', 'told_colony'] }),
    scene: 'ch4_audit_foreclose',
    without: ['half the room'],
    with: ['So, since you spoke at the shift bell, does every soul on those benches.'],
  },
  ending(
    'ending_fair_price',
    ['books_forged', 'hid_sump', 'heard_steward_warning'],
    ['nobody asks her either'],
    'Thane noted what she said of the lower taps, and nobody asks her the rest.',
  ),
  {
    name: 'waking on the hearing day tells the mess and the captain\'s cabin once, not on every return to the evening',
    play: () => from('ch3_restructure_check', { flags: ['krass_ally', 'restructured'] }, roll('success'), finish),
    scene: 'ch4_start',
    without: [],
    with: ['the mess hatch has not been quiet all day, and the captain has kept to her cabin with the door shut.'],
  },
  {
    name: 'the evening met again after the captain threw the factor out shows no lamp under her door',
    play: () =>
      from('ch4_eve', {}, choose("Knock at the captain's door"), choose('Tell her to keep it to herself')),
    scene: 'ch4_eve',
    without: ["a lamp burns under the captain's door", 'The mess hatch has not been quiet all day'],
    with: ['The hearing sits at the second bell.'],
  },
  ending(
    'ending_honest_ledger',
    ['thane_trimmed', 'thane_saw_everything'],
    ['The terms do not need the folios', 'He had read them for himself', 'he signs without asking for them'],
    'The pages you kept back from him do not come into the terms. He had read',
  ),
  {
    name: 'the forged books passed against Krass\'s prints say the auditor laid them beside the book',
    play: () =>
      from(
        'ch4_forgery_check',
        { background: 'envoy', flags: ['books_forged', 'krass_has_copy', 'krass_enemy'] },
        roll('success'),
      ),
    scene: 'ch4_forgery_check',
    without: ['and lays them beside the book, quarter by quarter, and asks on what day each of them was taken.'],
    with: ['and lays them beside the book, quarter by quarter. To every question you have an answer ready'],
  },
  {
    name: 'Tamsin, her bag unpacked in the infirmary, comes up to the hall door fight without dropping it',
    play: () => from('ch4_hall_fight', { flags: ['krass_enemy', 'tamsin_stays'], party: ['tamsin_rook'] }),
    scene: 'ch4_hall_fight',
    without: ['drops her bag'],
    with: ['Tamsin pushes her sleeves back and comes up the last step beside you.'],
  },
  // Whole games, round 6: chapter 3
  {
    name: 'the floor has word of a promise of fair dealing made only to the crew at sea',
    play: () => from('ch3_hub', { flags: ['promised_fair', 'saw_foundry'] }),
    scene: 'ch3_hub',
    without: ['The pour crew have heard you talk of fair dealing', 'they watch the rail', 'The floor has heard your word'],
    with: ['Word of your promise of fair dealing is all over the floor, and the floor is waiting to see it kept.'],
  },
  {
    name: 'the armsmen who lifted the mattress fight in the cell they are already in',
    play: () => from('ch3_agents_parley', { seed: 4 }, roll('failure')),
    scene: 'ch3_agents_fight',
    without: ['have come to your guest cell', 'You have the ledger under your arm', "Two of Krass's armsmen are in", 'You snatch'],
    with: ["Krass's two armsmen are in your guest cell for the ledger", 'You hold the ledger to your chest, and they will have to take it from you.'],
  },
  {
    name: 'Corwin met by a factor who turned Tamsin away unheard is only guessed at as her brother',
    play: () =>
      from(
        'ch3_foundry',
        { flags: ['met_tamsin', 'tamsin_turned_away'] },
        choose('Talk to the pour shift'),
        choose('Ask for Rook'),
      ),
    scene: 'ch3_foundry_corwin',
    without: ['she did not sail with you.', 'it seems'],
    with: ['she did not sail with you; if his eyes and his name are anything to go by, here is what she wanted there.'],
  },
  {
    name: 'the foreclosure names Corwin by Tamsin\'s eyes, not as a brother the factor may never have heard of',
    play: () => from('ch3_foreclose', { flags: ['saw_corwin', 'met_corwin', 'met_tamsin', 'tamsin_turned_away'] }),
    scene: 'ch3_foreclose',
    without: ["Tamsin's brother"],
    with: ["One line of it is Corwin Rook, who has Tamsin's eyes and who speaks for the pour shift."],
  },
  {
    name: 'the study names Krass paid out of the colony to a factor who only heard Harrow say so',
    play: () =>
      from(
        'ch3_governor_lien',
        { flags: ['met_governor'] },
        choose('Say nothing, and mark where his eyes went'),
        choose("Find a way into the governor's study"),
      ),
    scene: 'ch3_study',
    without: ['what the book pays Krass every quarter'],
    with: ['You know Krass is paid out of what the colony earns'],
  },
  {
    name: 'the key lifted at Harrow\'s table the same night is a decanter more, not a second dinner',
    play: () =>
      from('ch3_study', { flags: ['met_governor', 'rested_here'] }, choose('Lift the key from his coat at his table')),
    scene: 'ch3_study_pocket',
    without: ['wait for the last dish', 'before the first dish comes in'],
    with: ["Harrow's table is never cleared for long.", 'wait for the decanter to go round'],
  },
  {
    name: 'Quarle waiting on the auditor is a state of the gallery, not her answer told again',
    play: () =>
      from(
        'ch3_steward_press',
        {},
        choose('Tell her the auditor will want to hear her'),
        choose('Walk the foundry floor'),
        choose('Let him walk you back up'),
      ),
    scene: 'ch3_hub',
    without: ['"Then I will be where he can find me," was all she said'],
    with: ['where the auditor can find her when he sends.'],
  },
  // Whole games, round 7: chapters 1 and 2
  {
    name: 'a strike broken days before the station is not said to leave the hands sitting idle at the lock',
    play: () =>
      from(
        'ch2_krass_arrives',
        { flags: ['strike_done', 'broke_strike'] },
        choose('Answer the hail'),
        choose('Sell him a copy of the Skerrow accounts'),
      ),
    scene: 'ch2_arrival',
    without: ['sitting idle'],
    with: ['a lock at dawn is work they signed on for.', 'Nobody on deck says a word more than the work needs.'],
  },
  {
    name: 'the arrangement put to Thane answers his question and answer, and the label gives the day to the weather',
    play: () => from('ch2_thane', { flags: ['thane_bribed'] }),
    scene: 'ch2_thane',
    without: ['as you say'],
    with: [
      'Remind him of your arrangement, and give the day to the weather',
      'The questions will keep until Skerrow, where the law asks them, and so will the answers.',
    ],
  },
  {
    name: 'a dock fight won with a companion claims no fall the engine did not tell',
    play: () => from('ch1_shakedown', { party: ['tamsin_rook'] }, foughtTo('win')),
    scene: 'ch1_shakedown',
    without: ['You do not stay', 'Whoever went down beside you'],
    with: ['You go up it without staying to see who comes back.'],
  },
  {
    name: 'a dock fight fled with a companion claims no fall the engine did not tell',
    play: () => from('ch1_shakedown', { party: ['tamsin_rook'] }, foughtTo('flee')),
    scene: 'ch1_shakedown',
    without: ['under your arm, and make it.', 'whoever went down beside you'],
    with: ['You run for the gangway with the ledger under your arm and make it.'],
  },
  {
    name: 'the boarders beaten off with a companion, nobody is said to have gone down at the lock',
    play: () => from('ch2_boarders', { party: ['tamsin_rook'] }, foughtTo('win')),
    scene: 'ch2_boarders',
    without: ['whoever went down beside you'],
    with: ['the Patience has faded back among the rocks.'],
  },
  {
    name: 'fleeing the boarders with a companion, the factor dogs the hatch on nobody the engine did not leave behind',
    play: () => from('ch2_boarders', { party: ['tamsin_rook'] }, foughtTo('flee')),
    scene: 'ch2_boarders',
    without: ['dog the hatch, and below', 'whoever could not follow you'],
    with: ['dog the hatch behind you, and below'],
  },
  {
    name: 'once the boarders have gone, nobody is said to be left lying at the lock',
    play: () => from('ch2_boarders', { party: ['tamsin_rook'] }, foughtTo('flee')),
    scene: 'ch2_boarded',
    without: ['left lying', 'you with them if you need it'],
    with: ['and nothing else has been taken. Thane has come down from the bridge'],
  },
  {
    name: 'the strikers, after hold three was battened down, speak of the salt they have handled, not of working it',
    play: () => from('ch2_strike', { flags: ['cargo_done', 'heard_sump_rumour'] }),
    scene: 'ch2_strike',
    without: ["we've been working hold three"],
    with: ["every one of us has had our hands in it since Halver, at a deck hand's rate."],
  },
  {
    name: 'the factor waiting for the captain greets her at the door the label brings her to',
    play: () => fromTheStart('envoy', 1),
    scene: 'ch1_start',
    without: [],
    with: ['Wait for the captain to come up, and stand when she comes in', '"Come in, Captain. It\'s your table."'],
  },
  {
    name: 'Ilse, already promised a share at Halver, is warned of a word over and above it',
    play: () =>
      from('ch2_navigator', { flags: ['navigator_promised'] }, choose('Ask her what the pencil line is for')),
    scene: 'ch2_navigator_ask',
    without: ['on a share of the collection just to hear it', 'over and above the share she has of you already'],
    with: ['on a share of the collection, on top of the share you have promised her already.'],
  },
  // Whole games, round 7: chapter 3
  {
    name: "Harrow's water question stays shut to a factor who has heard the water spoken of, but has nothing to lay before him",
    play: () =>
      from('ch3_governor', { flags: ['met_corwin', 'saw_second_discrepancy', 'wren_hidden', 'met_governor'] }),
    scene: 'ch3_governor',
    without: ['Nobody on Skerrow has told you anything about the water yet'],
    with: [
      'You have nothing about the water on this rock to lay before him',
      'you have not seen for yourself what runs into the cisterns',
    ],
  },
  ...(['ch3_sump_fight', 'ch3_riot', 'ch3_agents_fight'] as const).map((scene) => ({
    name: `a surrender at ${scene} owns whatever the fight has cost the other side`,
    play: () => from(scene, {}, foughtTo('surrender')),
    scene,
    without: ['There is an argument about it', 'says the nearer', 'Then the crush moves on past you'],
    with: ['whatever the fight has cost'],
  })),
  {
    name: "Tamsin follows the factor down Wren's drain, and the sump remembers her",
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'sump_access', 'quiet_done', 'wren_hidden'], party: ['tamsin_rook'] },
        choose('Go down into the sump'),
      ),
    scene: 'ch3_sump',
    without: ['Tamsin is down here with you', 'every other face asks her after her brother', 'asks every other face'],
    with: ['Tamsin has followed you down with her bag on her shoulder'],
  },
  {
    name: 'the armsmen who shut the door and lifted the mattress are not described again in the fight',
    play: () => from('ch3_agents_parley', { seed: 4 }, roll('failure')),
    scene: 'ch3_agents_fight',
    without: ['one of them with his back to the shut door', 'grey cords at their wrists, one of them'],
    with: ["Krass's two armsmen are in your guest cell for the ledger"],
  },
  {
    name: 'the copying of the ledger does not count the armsmen the fight may have left',
    play: () => from('ch3_agents_fight', {}, foughtTo('flee')),
    scene: 'ch3_agents_lose',
    without: ["Krass's men go about it like clerks", 'When they are done'],
    with: ["Krass's business is done the way a clerk would do it"],
  },
  {
    name: 'the restructure drafted with the shift says who the governor is to a factor who never dined with him',
    play: () => from('ch3_restructure', { flags: ['corwin_helped'] }, choose('Draft them with Corwin and the shift')),
    scene: 'ch3_restructure_check',
    without: ['Governor Pell Harrow himself', 'these nineteen years'],
    with: ['At one end sits the governor, Pell Harrow, with his glass'],
  },
  // Whole games, round 7: chapter 4 and the endings
  {
    name: 'the forged books passed against prints taken in the guest cell after the cooking find no figures that differ',
    play: () =>
      from(
        'ch3_agents_fight',
        { background: 'envoy', flags: ['books_forged', 'krass_enemy', 'hall_fight_done'] },
        foughtTo('surrender'),
        finish,
        choose('Walk up to the hearing hall'),
        choose('Go in and take your seat at the table'),
        choose('Let the auditor rule'),
        roll('success'),
      ),
    scene: 'ch4_forgery_check',
    without: [
      "every place where Krass's figures and yours are not the same",
      'He asks the advocate for his prints and lays them beside the book, quarter by quarter, and asks on what day',
    ],
    with: ['He asks the advocate for his prints and lays them beside the book, quarter by quarter.'],
  },
  {
    name: 'the honest ledger tells the truth told in the mess after a promise without calling the promise unmade',
    play: () => from('ending_honest_ledger', { flags: ['promised_wages', 'told_crew_truth'] }),
    scene: 'ending_honest_ledger',
    without: [
      'when a promise would have cost nothing',
      'for all the word you had given them before',
      'though you had given them your word',
    ],
    with: [
      'Your promise to the crew on their pay is kept to the last mark',
      'might not pay them. It does pay, and Gil',
      'when a comfortable answer would have cost nothing.',
    ],
  },
  ending(
    'ending_honest_ledger',
    ['told_crew_truth'],
    ['when a promise would have cost nothing', 'for all the word'],
    'the House might not pay them. It does pay, and Gil tells every crew he sails with after that about the factor',
  ),
  {
    name: 'the foreclosure in the book on the last night is the House\'s copy, not the form the foreman read out',
    play: () => from('ch4_eve', { flags: ['foreclosed'] }, choose('Go over the books one last time')),
    scene: 'ch4_books',
    without: ['thumbprints', 'back in its binding'],
    with: ['the twin of the form the foreman read out at the bond-board, with your signature at its foot.'],
  },
  {
    name: 'the honest ledger does not say the auditor never asked for the pages kept back from him',
    play: () => from('ending_honest_ledger', { flags: ['thane_trimmed', 'used_leverage', 'krass_wary'] }),
    scene: 'ending_honest_ledger',
    without: [
      'without asking for them',
      'He heard you read Krass the foundry advances on the bridge, and before he signs he writes under his notes',
      "nobody at Halver counts its pages, though Thane's finding says what you read to Krass on the bridge.",
    ],
    with: ['The pages you kept back from him do not come into the terms.', 'and nobody at Halver counts its pages.'],
  },
  ending(
    'ending_fair_price',
    ['books_forged', 'thane_trimmed', 'used_leverage'],
    ['a finding that balances has no need of them, or what he heard you read to Krass on the bridge.', 'The folios kept'],
    'He asks nothing about the pages you kept back from him: a finding that balances has no need of them.',
  ),
  ending(
    'ending_fair_price',
    [],
    ['one line of it is the water plant', 'whoever still drinks from the cisterns goes on shaking'],
    'still drinks from the cisterns has a shaking in the hands that the surveyor puts down to the water, and goes on',
  ),
  ending(
    'ending_struck_from_the_roll',
    ['burnt_ledger'],
    ['is the water plant its governor stopped'],
        "a water plant for the sump's cisterns, which had one once, until the governor stopped it to pay Krass's interest.",
  ),
  ending(
    'ending_struck_from_the_roll',
    ['restructured'],
    ['the water plant his interest stopped'],
    "the plant that once cleaned the sump's drinking water, which the governor stopped to pay Krass's interest,",
  ),
  ending(
    'ending_burnt_book',
    [],
    ['is the water plant that once cleaned its cisterns'],
    'a water plant: it had one once to clean its cisterns, the word goes, until Harrow stopped it',
  ),
  ending(
    'ending_fair_price',
    ['tamsin_leaves', 'foreclosed'],
    ['Tamsin stays with Corwin', 'the sump she grew up in'],
    "Tamsin stays down in the sump, where she said somebody was needed, until the bonds are sold, her brother's among",
  ),
  ending(
    'ending_burnt_book',
    ['tamsin_leaves'],
    ['with Corwin'],
    'Tamsin stays in the sump with her brother and the sick',
  ),
  ending(
    'ending_struck_from_the_roll',
    ['tamsin_leaves'],
    ['with Corwin', 'on the rock with her brother', 'the sump she grew up in'],
    'Tamsin stayed on the rock; you hear she is still down in the sump, where she said somebody was needed',
  ),
  ending(
    'ending_last_dividend',
    ['promised_wages', 'wages_paid'],
    ["signs off the crew's pay", 'and passes every mark you paid them out of hand on the voyage.'],
    'the House stands behind your word to the crew on their pay without a murmur, and passes every mark you paid them out of hand.',
  ),
  ending(
    'ending_clean_hands',
    [],
    ['a fever'],
    "the charter struck, the colony sold, a riot, a shaking sickness in the sump's water, numbers.",
  ),
  {
    name: 'Steward Quarle at the hearing does not take the end of the bench Tamsin sits at',
    play: () => from('ch4_hall', { flags: ['heard_steward_warning'] }),
    scene: 'ch4_hall',
    without: ['Steward Quarle sits at the end of the front bench'],
    with: ['Steward Quarle sits on the front bench in her black coat, at the end nearest the governor;'],
  },
  {
    name: 'the hall door fight lost brings the factor round before the walk to the table, and puts the case there',
    play: () => from('ch4_hall_fight', { flags: ['krass_enemy'] }, foughtTo('lose')),
    scene: 'ch4_hall_fight',
    without: [],
        with: ['You come round against the door-post with your ears singing, in time to see an armsman carry your case to'],
  },  // Whole games, round 8: chapter 4 and the endings
  {
    name: 'the honest ledger has the water plant from the benches, not from books the auditor may never have read',
    play: () => from('ending_honest_ledger', { flags: ['foreclosed', 'thane_bribed'] }),
    scene: 'ending_honest_ledger',
    without: ['out of his own reading of the books', 'stopped a year ago to pay a creditor'],
    with: [
      'A woman in a sump scarf says the water plant has stood cold a year while the quench pits drain into the cisterns',
      "out of what the sump has told him: the colony's water plant is to be started again",
    ],
  },
  {
    name: 'the forged books on the last night do not name Krass to a factor who may never have learned whose the advances are',
    play: () => from('ch4_eve', { flags: ['books_forged'] }, choose('Go over the books one last time')),
    scene: 'ch4_books',
    without: ['Krass columns'],
    with: ['Your capital works sit in the second year like a new floor laid over a hole.'],
  },
  {
    name: 'Tamsin sent down the lock stair is journaled going to the sump, where her brother may not yet be found',
    play: () => from('ch4_tamsin', { party: ['tamsin_rook'] }, choose('Tell her to go down to her brother')),
    scene: 'ch4_tamsin_leave',
    without: ['down the lock stair to her brother'],
    with: ['Tamsin went down the lock stair to the sump with her bag on her shoulder.'],
  },
  ending(
    'ending_struck_from_the_roll',
    ['tamsin_leaves', 'corwin_saved'],
    ['on the rock with her brother', 'the sump she grew up in'],
    'you hear she is still down in the sump, where she said somebody was needed, and has stopped saying',
  ),
  {
    name: "Brask's manifests tell the water plant stopped a year ago, in her own words",
    play: () => from('ch4_captain', { flags: ['captain_done'] }, choose('Ask her to tell it to the auditor')),
    scene: 'ch4_captain_truth',
    without: ['in three years', 'filter charcoal or a pump seal'],
    with: ['The last filter charcoal I carried for it went ashore a year ago'],
  },
  {
    name: 'the armsmen at the hall door shut the way back without barring the hall',
    play: () => from('ch4_hall_fight', { flags: ['krass_enemy'] }),
    scene: 'ch4_hall_fight',
    without: ['drops the bar'],
    with: ['the latecomers crowding the stair close in at your back.'],
  },
  ending(
    'ending_honest_ledger',
    ['promised_wages', 'told_crew_truth'],
    ['for all the word', 'and when it does', 'though you had given them your word'],
    'the House might not pay them. It does pay, and Gil tells every crew',
  ),
  {
    name: 'forged books that pass the hearing pass on answers that hold, not on the advocate by the wall',
    play: () =>
      from(
        'ch4_forgery_check',
        { background: 'envoy', flags: ['books_forged', 'sold_secret', 'krass_has_copy', 'thane_saw_everything'] },
        roll('success'),
      ),
    scene: 'ch4_forgery_check',
    without: [
      "your capital works are still Krass's interest",
      'looks once at the advocate',
      "a misposting by the governor's clerk that you had him put right after the prints were taken",
    ],
    with: [
      'he asks why the prints call your capital works foundry advances.',
      "a misposting in the colony's books that you put right yourself after the prints were taken",
      'He writes each answer down word for word, and each squares with the page it answers.',
      'He cannot make one of your answers come apart, and at last he copies your total to his own sheet.',
    ],
  },
  ending(
    'ending_honest_ledger',
    ['corwin_saved'],
    ['Corwin Rook mends'],
    'At the first wage-board Corwin Rook drives a hard bargain with the House, which is to say with you.',
  ),
  // Whole games, round 8: chapter 3
  {
    name: 'the factor holds the ledger the armsman has just found under the mattress',
    play: () => from('ch3_agents_parley', { seed: 4 }, roll('failure')),
    scene: 'ch3_agents_fight',
    without: ['You get the ledger under your arm', 'You snatch the ledger up'],
    with: ['You hold the ledger to your chest, and they will have to take it from you.'],
  },
  {
    name: 'Tamsin, whose brother lies in the sick-room a few yards off, is not sent round the hammocks to tell where he is',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'sump_access', 'quiet_done', 'met_corwin', 'corwin_saved'], party: ['tamsin_rook'] },
        choose('Go down into the sump'),
      ),
    scene: 'ch3_sump',
    without: ['asks every other face after her brother', 'She stops at every other hammock'],
    with: ['and the sump remembers her from when she was a girl.'],
  },
  {
    name: 'a word on fair dealing given only to the crew at sea is not weighed by whoever had it',
    play: () =>
      from('ch3_collect', { flags: ['promised_fair', 'promised_wages'] }, choose('Foreclose: call in every bond')),
    scene: 'ch3_foreclose',
    without: ['whoever had it of you', "in the House's name too"],
    with: ['this form goes out in its name too.'],
  },
  {
    name: 'the governor the factor has already faced is only named at the restructure table',
    play: () => from('ch3_restructure_check', { flags: ['met_governor', 'governor_confessed'] }),
    scene: 'ch3_restructure_check',
    without: ['who has governed Skerrow for the House'],
    with: ['At one end sits the governor, Pell Harrow, with his glass; at the other'],
  },
  ...(
    [
      ['win', 'ch3_agents_fight', 'whoever had to carry whom', 'the armsmen are gone, and they have taken nothing.'],
      ['lose', 'ch3_agents_lose', 'whoever had to help whom', "the tripod is folded, and Krass's armsmen are gone."],
    ] as const
  ).map(([result, scene, hedge, plain]) => ({
    name: `the armsmen gone after a ${result} at the guest cell are not said to have carried anyone`,
    play: () => from('ch3_agents_fight', {}, foughtTo(result)),
    scene,
    without: [hedge],
    with: [plain],
  })),
  {
    name: 'the cooked roofing in the sump is not said to be out of sight of a factor who went down there',
    play: () => from('ch3_falsify_check', { flags: ['saw_sump'] }),
    scene: 'ch3_falsify_check',
    without: ['where nobody from the gallery will ever go'],
    with: ['new roofing down in the sump ring, where you have seen for yourself the hammocks slung between the pipes.'],
  },
  {
    name: "the line for Krass in the restructure does not follow a water plant's line that was never added",
    play: () => from('ch3_collect', { flags: ['got_lien'] }, choose('Restructure the arrears')),
    scene: 'ch3_restructure',
    without: ['And a line for Krass'],
    with: ['You will need all of them in one room. There is a line for Krass as well, which you leave blank.'],
  },
  {
    name: 'the promise of fair dealing on the gallery is one short clause, shown on every return to it',
    play: () =>
      from('ch3_dock', { flags: ['saw_foundry', 'promised_fair'] }, choose('Send her off; find your own way')),
    scene: 'ch3_hub',
    without: [
      'Word of your promise of fair dealing has gone round the floor',
      "We'll see, House",
      'The floor has heard your word',
    ],
    with: ['Word of your promise of fair dealing is all over the floor, and the floor is waiting to see it kept.'],
  },
  // Whole games, round 8: chapters 1 and 2
  {
    name: 'a dock fight won alone speaks of nobody gone down beside the factor',
    play: () => from('ch1_shakedown', {}, foughtTo('win')),
    scene: 'ch1_shakedown',
    without: ['went down beside you', 'get back on their feet'],
    with: ['You go up it without staying to see who comes back.'],
  },
  {
    name: 'a dock fight fled alone hauls nobody along',
    play: () => from('ch1_shakedown', {}, foughtTo('flee')),
    scene: 'ch1_shakedown',
    without: ['hauling along'],
    with: ['You run for the gangway with the ledger under your arm and make it.'],
  },
  {
    name: 'the boarders beaten off alone, nobody is helped aft from the lock',
    play: () => from('ch2_boarders', {}, foughtTo('win')),
    scene: 'ch2_boarders',
    without: ['went down beside you', 'helped aft'],
    with: ['by the time Brask has the lock sealed the Patience has faded back among the rocks.'],
  },
  {
    name: 'the boarders having won, nobody is carried aft, the factor included',
    play: () => from('ch2_boarders', {}, foughtTo('lose')),
    scene: 'ch2_boarded',
    without: ['carried aft', 'you with them'],
    with: ['squared to the edge, and nothing else has been taken. Thane'],
  },
  {
    name: "Gil's hands, who come up behind the factor, are seen holding the ladder, not fighting at the lock",
    play: () => from('ch2_boarders', { flags: ['promised_fair'] }),
    scene: 'ch2_boarders',
    without: [],
    with: ['and they hold the head of it: whatever gets past you at the lock will go no further.'],
  },
  {
    name: "Gil's hands cheer the lock won without having fought at it",
    play: () => from('ch2_boarders', { flags: ['promised_fair'] }, foughtTo('win')),
    scene: 'ch2_boarders',
    without: ['which some of them had'],
    with: ["Gil's hands come down off the ladder slapping each other on the back, as though they had fought it themselves."],
  },
  {
    name: 'a purse slit and emptied on the dock is not said to hold too little for the crew',
    play: () =>
      from('ch4_eve', { flags: ['reserve_spent', 'krass_alerted'] }, choose('Go down to the crew in the mess')),
    scene: 'ch4_crew',
    without: ['no longer holds enough'],
    with: ["The reserve purse will not cover a crew's wages now; your word is all you have left to pay them with."],
  },
  {
    name: 'the hands promised their wages go to their stations at the bosun\'s nod, ready to sing the lines off',
    play: () => from('ch1_wages', {}, choose('Promise full wages when Skerrow pays')),
    scene: 'ch1_navigator',
    without: ['not all of them quickly', 'The hands hear your word out', 'in silence'],
    with: ['The hands take your word on their pay, look to Gil, and go to their stations at his nod.'],
  },
  {
    name: 'the stowaway the watch was called to is told found, and what she is, where the ship first shows her',
    play: () => from('ch2_night_walk', {}, choose('Call the watch')),
    scene: 'ch2_ship',
    without: ['Brask has the stowaway from hold two', 'What came up out of hold two was no rat'],
    with: ['The stowaway from hold two, a girl of about twelve who calls herself Wren'],
  },
  {
    name: 'the strike fight given up owns the fight, and no hurt it may not have done',
    play: () => from('ch2_strike_fight', {}, foughtTo('surrender')),
    scene: 'ch2_strike_fight',
    without: ['Whatever the fight has done'],
    with: ['You have been fighting your own crew.'],
  },
  // Whole games, round 9: chapters 1 and 2
  {
    name: 'Wren found and taken to the captain is told in the ship by the name she gave, with no finding told again',
    play: () => from('ch2_night_wren', {}, choose('Take her to the captain')),
    scene: 'ch2_ship',
    without: ['What came up out of hold two was no rat', 'half-starved'],
    with: ['The stowaway from hold two, a girl of about twelve who calls herself Wren'],
  },
  {
    name: 'Wren taken to the captain is named at the paint-store door when the cutter comes',
    play: () =>
      from('ch2_night_wren', {}, choose('Take her to the captain'), ...idleDays, choose('Spend the day idle at the rail')),
    scene: 'ch2_krass_arrives',
    without: ['the half-starved girl with the tin'],
    with: ['Below, the stowaway from hold two, a girl with a tin who calls herself Wren, hammers on the door'],
  },
  {
    name: 'the word the factor sends the hands from the gangway is a word on their pay',
    play: () => from('ch1_departure', {}),
    scene: 'ch1_departure',
    without: ["We'll settle it at sea"],
    with: ['Give him your word on their pay, and cast off', 'they have my word on their pay, Bosun: every mark they are owed'],
  },
  {
    name: 'a silent casting-off on a word for wages tells why the hands are silent, and the journal keeps the same mood',
    play: () => from('ch1_wages', {}, choose('Promise full wages when Skerrow pays'), choose("Sail on the ship's old charts")),
    scene: 'ch1_launch_uneasy',
    without: ['with a sullen crew'],
    with: [
      'The hands wanted their pay and have your word instead',
      'Cast off from Halver in a silence you could cut.',
    ],
  },
  {
    name: 'the strike, offered again after the drums went out of the lock, is told idle without them',
    play: () => from('ch2_cargo', {}, choose('Put the drums out of the lock')),
    scene: 'ch2_ship',
    without: [],
    with: ['Spend the day on the cargo deck, where the winches stand idle, drums or no drums'],
  },
  {
    name: 'a flattered auditor is pleased, not won, so his nod at Skerrow can be no deeper',
    play: () => from('ch1_leave_ship', { flags: ['thane_flattered'] }),
    scene: 'ch1_leave_ship',
    without: ['lifts his hat to you'],
    with: ['he thanks you for reading his'],
  },
  {
    name: 'Ilse covers her line before she asks after her share, and has her answer',
    play: () => from('ch2_navigator', { flags: ['navigator_promised'] }),
    scene: 'ch2_navigator',
    without: ['"Come about my share?" she says. She is plotting'],
    with: ['her hand over it when you come in. "Come about my share?" she says. You tell her'],
  },
  {
    name: "Tamsin signed on at a deck hand's rate is left the infirmary to keep",
    play: () => from('ch1_tamsin_story', {}),
    scene: 'ch1_tamsin_story',
    without: ['The House doesn\'t budget for a medic."'],
    with: ["The House doesn't budget for a medic, but the infirmary is yours to keep."],
  },
  // Whole games, round 9: chapter 4 and the endings
  {
    name: 'the honest ledger after the water was held over Harrow says nothing of a reading to Krass on the bridge',
    play: () => from('ending_honest_ledger', { flags: ['thane_trimmed', 'used_leverage', 'governor_confessed'] }),
    scene: 'ending_honest_ledger',
    without: ['on the bridge'],
    with: ['The pages you kept back from him do not come into the terms.', 'and nobody at Halver counts its pages.'],
  },
  {
    name: 'a fair price after the water was held over Harrow says nothing of a reading to Krass on the bridge',
    play: () => from('ending_fair_price', { flags: ['books_forged', 'thane_trimmed', 'used_leverage'] }),
    scene: 'ending_fair_price',
    without: ['on the bridge'],
    with: ['a finding that balances has no need of them.'],
  },
  {
    name: 'the last dividend after the water was held over Harrow names no runoff to Thane and no evidence from Harrow',
    play: () =>
      from('ending_last_dividend', {
        flags: ['used_leverage', 'governor_confessed', 'sump_decided', 'knows_sump_poisoned'],
      }),
    scene: 'ending_last_dividend',
    without: ["Thane's finding names it", 'Harrow gives evidence against Krass'],
    with: [
      "the colony sets the water plant that should have been cleaning the sump's cisterns running again.",
      "Harrow leaves the governor's house with a reprimand and a thirst.",
    ],
  },
  {
    name: 'the last dividend names the runoff in the finding when the steward was sent to the auditor',
    play: () => from('ending_last_dividend', { flags: ['heard_steward_warning'] }),
    scene: 'ending_last_dividend',
    without: ["stopped a year before to pay Krass's interest"],
    with: ["Thane's finding names it on Steward Quarle's word: stopped a year before to save its running money"],
  },
  {
    name: 'the last dividend after the shift bell tells the sump knew why its plant stood cold',
    play: () => from('ending_last_dividend', { flags: ['told_colony', 'sump_decided'] }),
    scene: 'ending_last_dividend',
    without: ["Thane's finding names it"],
    with: ['Nobody in the sump needs telling why it had stood cold; they heard it from you at the shift bell.'],
  },
  {
    name: 'the honest ledger owns in the finding and the asking after what Krass\'s prints showed of a cut book',
    play: () => from('ending_honest_ledger', { flags: ['thane_trimmed', 'krass_has_copy'] }),
    scene: 'ending_honest_ledger',
    without: ['and he wrote them down', 'and nobody at Halver counts its pages.', 'your book did not have them'],
    with: [
      "and Thane enters in his finding that the House's figures went to Krass whole.",
      'whether it means to promote you or to watch you.',
      "nobody at Halver counts its pages: Thane's finding has counted them already.",
    ],
  },
  {
    name: 'the struck factor who paid the crew in the mess is not told of a mark still owed on the word',
    play: () =>
      from(
        'ch4_crew',
        { flags: ['books_forged', 'forgery_flawed', 'promised_wages', 'captain_done', 'books_done', 'rested_eve'] },
        choose('Pay them from the reserve purse'),
        choose('Walk up to the hearing hall'),
        choose('Go in and take your seat at the table'),
        choose('Let the auditor rule'),
      ),
    scene: 'ending_struck_from_the_roll',
    without: ['nobody pays a mark on it', 'beyond what they had from your hand'],
    with: ["Your word on the crew's pay goes off the roll with your name."],
  },
  {
    name: 'the last dividend passes the pay counted out in the mess without calling it paid on the voyage',
    play: () => from('ending_last_dividend', { flags: ['promised_wages', 'wages_paid'] }),
    scene: 'ending_last_dividend',
    without: ['on the voyage'],
    with: ['and passes every mark you paid them out of hand.'],
  },
  {
    name: 'forged books passed against prints name no clerk the factor never met and ask no day the prints were taken',
    play: () =>
      from(
        'ch4_forgery_check',
        { background: 'envoy', flags: ['books_forged', 'sold_secret', 'krass_has_copy', 'captain_confessed'] },
        roll('success'),
      ),
    scene: 'ch4_forgery_check',
    without: ["governor's clerk", 'on what day'],
    with: ["a misposting in the colony's books that you put right yourself after the prints were taken"],
  },
  // Whole games, round 9: chapter 3
  {
    name: 'Wren, at the factor\'s elbow in the sump, is not also asleep at the foot of Brae\'s cot',
    play: () => from('ch3_sump', { flags: ['saw_sump', 'wren_hidden', 'saved_brae'] }),
    scene: 'ch3_sump',
    without: ['while Wren sleeps curled at its foot'],
    with: ['Wren is at your elbow', "by Brae's cot, sitting up with her. The fever has let her go"],
  },
  {
    name: 'the girl from hold two is not told by name as news to a factor who gave her name to Brask',
    play: () =>
      from('ch3_sump', { flags: ['saw_sump', 'wren_reported'] }, choose("Look in at Brother Aske's sick-room")),
    scene: 'ch3_sump_brother',
    without: ['whom Aske calls Wren'],
    with: ['When Aske asks Wren for the water jug she brings it to him, and she will not look at you.'],
  },
  {
    name: 'the factor reaches the ledger under the lifted mattress before the armsman does',
    play: () => from('ch3_agents_parley', { seed: 4 }, roll('failure')),
    scene: 'ch3_agents_parley',
    without: [],
    with: ['and lifts the mattress, and your hand is on the ledger a breath before his.'],
  },
  {
    name: 'the ledger carried back from a foreclosure is held, not snatched up, when the armsmen fight for it',
    play: () => from('ch3_riot', { flags: ['foreclosed', 'krass_enemy'] }, foughtTo('win')),
    scene: 'ch3_agents_fight',
    without: ['You snatch the ledger up'],
    with: ['You hold the ledger to your chest, and they will have to take it from you.'],
  },
  {
    name: 'the lock on the water question speaks of nothing heard to a factor who has heard nothing',
    play: () => from('ch3_governor', {}),
    scene: 'ch3_governor',
    without: ['Whatever you have heard said'],
    with: ['You have nothing about the water on this rock to lay before him'],
  },
  {
    name: 'Tamsin is not sent round the hammocks with news of a brother lying in the sick-room',
    play: () =>
      from(
        'ch3_hub',
        { flags: ['met_governor', 'sump_access', 'quiet_done', 'met_corwin', 'corwin_saved'], party: ['tamsin_rook'] },
        choose('Go down into the sump'),
      ),
    scene: 'ch3_sump',
    without: ['every other hammock', 'where he is now and how he looks'],
    with: ['and the sump remembers her from when she was a girl.'],
  },
  {
    name: 'the factor who lifts Harrow\'s key is back at his table without having left it for the night',
    play: () => from('ch3_study_pocket', { seed: 1 }, roll('success')),
    scene: 'ch3_study_pocket',
    without: ['leave early', 'back for the second decanter'],
    with: ['You excuse yourself for a moment', 'are back in your chair before the second decanter has gone round'],
  },
  {
    name: 'going over the confession, the water-plant money is weighed, not told again as left out',
    play: () => from('ch3_truth', { flags: ['knows_sump_poisoned', 'governor_confessed', 'saw_second_discrepancy'] }),
    scene: 'ch3_truth',
    without: ['He left out the eight thousand marks'],
    with: ['and whether the eight thousand marks he kept back for that plant go with it.'],
  },
  {
    name: 'Harrow held to the water offers no wine, without a comparison with his last glass',
    play: () => from('ch3_truth_leverage', { flags: ['met_governor'] }),
    scene: 'ch3_truth_leverage',
    without: ['For once he has not offered you'],
    with: ['He does not offer you wine.'],
  },
  {
    name: 'the name chanted at the burning is told to a factor who never heard it by someone who knows him',
    play: () => from('ch3_burn', {}, choose('Feed it to the furnace in front of the shift')),
    scene: 'ch3_burn_do',
    without: ['but that of the young man who speaks for them', 'in case the House has never heard of him'],
    with: ['"He speaks for us on the pour," a woman shouts in your ear, proud of him.'],
  },
  {
    name: 'the foreclosure after the colony was told is read out to a hall whose pour has stopped, at no shift change',
    play: () => from('ch3_foreclose', { flags: ['told_colony'] }, choose('Sign the foreclosure')),
    scene: 'ch3_foreclose_do',
    without: ['at the shift change'],
    with: ['The form goes down to the bond-board, and the foreman reads it out to the hall, number by number'],
  },
  // Whole games, round 10: chapters 1 and 2
  {
    name: 'Ilse warns plainly what hearing the line will cost a factor who promised her a share already',
    play: () =>
      from('ch2_navigator', { flags: ['navigator_promised'] }, choose('Ask her what the pencil line is for')),
    scene: 'ch2_navigator_ask',
    without: ['just to hear it'],
    with: ['if she does not, just hearing it will cost you your word on a share of the collection, on top of'],
  },
  {
    name: 'the bosun looks over a factor robbed on the dock before he asks for the wages',
    play: () => from('ch1_shakedown', {}, foughtTo('lose')),
    scene: 'ch1_departure',
    without: ['marks have gone out of the reserve purse ashore', 'come back aboard short'],
    with: [
      'He looks you over once, the way he looks over anything that comes aboard, and touches his',
      'the reserve purse no longer holds their wages',
    ],
  },
  {
    name: 'the drums the captain counts down at the start go into hold three, as the writ-room feels them later',
    play: () => fromTheStart('envoy', 1),
    scene: 'ch1_start',
    without: ['down into the hold off a manifest'],
    with: ['counting drums of quench-salt down into hold three off a manifest'],
  },
  {
    name: 'leaving Orsa over the tea is said to her, not done in silence',
    play: () => from('ch1_orsa', {}),
    scene: 'ch1_orsa',
    without: [],
    with: ['"Thank you for the tea, Orsa. I\'ll take my chances on the docks."'],
  },
  {
    name: 'Wren sleeps behind the sea-chest on the last night, where she is found wedged at Skerrow',
    play: () =>
      from(
        'ch2_krass_arrives',
        { flags: ['navigator_warned', 'wren_hidden'] },
        choose('Run the shoal passage Ilse marked'),
      ),
    scene: 'ch2_arrival',
    without: ['curled up on your sea-chest'],
    with: ['Wren sleeps at last, curled up on the deck behind your sea-chest'],
  },
  // Whole games, round 10: chapter 3
  {
    name: 'a word of fair dealing given on the foundry floor that day is not told as given since Halver',
    play: () =>
      from(
        'ch3_foundry',
        { flags: ['met_governor'] },
        choose('Talk to the pour shift'),
        choose('Tell them the House will deal fairly'),
        choose('Open the ledger and settle the account'),
        choose('Foreclose: call in every bond'),
      ),
    scene: 'ch3_foreclose',
    without: ['since you left Halver'],
    with: ["You have given your word on fair dealing in the House's name, and this form goes out in its name too."],
  },
  crewAtTheLedger(
    ['promised_wages', 'promised_fair'],
    ['Gil has it by heart'],
    'They have had your word on their pay, and Gil means to hold you to it.',
  ),
  {
    name: 'the key of the study safe is first seen on the governor\'s fob chain as he pours at supper',
    play: () => from('ch3_hub', {}, choose('Call on Governor Harrow')),
    scene: 'ch3_governor',
    without: [],
    with: ['a fob chain swings out of his coat with a small iron key on it among the seals.'],
  },
  {
    name: 'the shift chanting Rook at the burning tells a factor who carries his bond no news of him',
    play: () =>
      from(
        'ch3_burn',
        { flags: ['met_corwin', 'saw_corwin', 'corwin_helped', 'promised_spare'] },
        choose('Feed it to the furnace in front of the shift'),
      ),
    scene: 'ch3_burn_do',
    without: ['in case the House has never heard of him'],
    with: ['a woman shouts in your ear, proud of him.'],
  },
  {
    name: 'Corwin, whose bond the factor gave a word on, waits at the restructure to see it kept, not to be lied to',
    play: () =>
      from(
        'ch3_collect',
        { flags: ['met_corwin', 'saw_corwin', 'corwin_helped', 'promised_spare'] },
        choose('Restructure the arrears'),
        choose('Draft them with Corwin and the shift'),
      ),
    scene: 'ch3_restructure_check',
    without: ['waiting to be lied to'],
    with: ['with his arms folded, waiting to see what your word on his bond is worth.'],
  },
  // Whole games, round 10: chapter 4 and the endings
  {
    name: 'a fair price after a short fair copy at sea tells plainly what the auditor makes of the pages kept back',
    play: () => from('ending_fair_price', { flags: ['thane_trimmed'] }),
    scene: 'ending_fair_price',
    without: ['The folios kept out of what you laid before him'],
    with: ['He asks nothing about the pages you kept back from him: a finding that balances has no need of them.'],
  },
  {
    name: 'a Tamsin sent down the stair stays in the sump she chose, not one the game never said she grew up in',
    play: () => from('ending_fair_price', { flags: ['tamsin_leaves'] }),
    scene: 'ending_fair_price',
    without: ['grew up'],
    with: ['Tamsin stays down in the sump, where she said somebody was needed; she never writes.'],
  },
  {
    name: 'the House\'s instruction counts hold three against the factor whether the drums were jettisoned or lost',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['burnt_ledger', 'cargo_lost'], reputation: { house_vantholt: -1 } },
        choose('Go in and take your seat at the table'),
      ),
    scene: 'ch4_mutiny',
    without: ['gone out of the lock at sea', 'how you have done so', 'what the House holds against you'],
    with: ["what brings it into force: the ledger in the furnace; the House's cargo in hold three, lost at sea"],
  },
  {
    name: 'a Tamsin who left keeps the sump\'s sick without a lay brother or sick-room the game may never have shown',
    play: () => from('ending_honest_ledger', { flags: ['tamsin_leaves'] }),
    scene: 'ending_honest_ledger',
    without: ['Aske', "the sump's sick-room"],
    with: ['Tamsin stays down in the sump to nurse its sick, and writes monthly, mostly about supplies.'],
  },
  {
    name: 'a Tamsin who left writes of the sump\'s sick without a girlhood there the game may never have told',
    play: () => from('ending_last_dividend', { flags: ['tamsin_leaves'] }),
    scene: 'ending_last_dividend',
    without: ['since she was a girl', 'the sick-room'],
    with: ['Tamsin writes from the sump that she has more empty cots than sick to put in them'],
  },
  {
    name: 'Gil in the mess calls the crew\'s pay promised, true of a spoken word and a signed paper alike',
    play: () =>
      from(
        'ch4_eve',
        { flags: ['strike_done', 'promised_fair', 'promised_wages'] },
        choose('Go down to the crew in the mess'),
      ),
    scene: 'ch4_crew',
    without: ['given us your word on pay'],
    with: ['"You\'ve promised us our pay. We\'d like to know what a factor\'s promise weighs with the House in the dock."'],
  },
  {
    name: 'the honest ledger over cut pages has the auditor find the terms add up, not the figures true',
    play: () => from('ending_honest_ledger', { flags: ['thane_trimmed', 'restructured_poorly'] }),
    scene: 'ending_honest_ledger',
    without: ['the figures under them are true'],
    with: ['but they add up, he remarks, which he finds rarer'],
  },
  {
    name: 'the honest ledger tells the crew\'s promised pay once, and the strike-breaking without gainsaying Gil',
    play: () => from('ending_honest_ledger', { flags: ['promised_wages', 'broke_strike', 'told_crew_truth'] }),
    scene: 'ending_honest_ledger',
    without: ['thanks you for it', 'though you had given them your word', 'whose word it was'],
    with: [
      'Your promise to the crew on their pay is kept to the last mark, and the hands you made turn the winches on the',
      'On the last night you told the mess the House might not pay them. It does pay, and Gil tells every crew',
    ],
  },
  {
    name: 'an hour alone before the hearing is no second sleep, and the evening hub does not tell it again later',
    play: () =>
      from(
        'ch4_eve',
        {},
        choose('Sit an hour alone in your cabin before the hearing'),
        choose('Go down to the crew in the mess'),
        choose('Tell them the truth: the House may not pay'),
      ),
    scene: 'ch4_eve',
    without: ['Doze', 'You are rested from your hour in the bunk'],
    with: ['The hearing sits at the second bell.'],
  },
  {
    name: 'the hour alone before the hearing is answered by a line of it, told as a state that holds on later returns',
    play: () => from('ch4_eve', {}, choose('Sit an hour alone in your cabin before the hearing')),
    scene: 'ch4_eve',
    without: [],
    with: ['You have sat an hour alone with your case, and your hands are steadier for it.'],
  },
  {
    name: 'the hands every page went through at the lock are named the auditor\'s, after a screen that spoke of Krass',
    play: () => from('ch3_dock', { flags: ['thane_saw_everything', 'krass_has_copy'] }),
    scene: 'ch3_dock',
    without: ['has been through his hands'],
    with: ["Every page of the book under your arm has been through the auditor's hands."],
  },
  // Whole games, round 11: chapter 3
  {
    name: 'the girl from hold two in the sick-room is told as seen, to a factor who may only have called the watch',
    play: () =>
      from('ch3_sump', { flags: ['saw_sump', 'wren_reported'] }, choose("Look in at Brother Aske's sick-room")),
    scene: 'ch3_sump_brother',
    without: ['she went all the way to Halver for'],
    with: [
      "In the corner sits the stowaway from hold two with her tin in her fist, nearly empty now: Brae's sister, Aske",
    ],
  },
  {
    name: 'a fair-dealing promise made only to the crew at sea reaches the gallery as news, not as a word to the floor',
    play: () => from('ch3_hub', { flags: ['promised_fair', 'promised_wages', 'saw_foundry'] }),
    scene: 'ch3_hub',
    without: ['The floor has heard your word'],
    with: ['Word of your promise of fair dealing is all over the floor, and the floor is waiting to see it kept.'],
  },
  {
    name: 'armsmen who copied the ledger at sea copy it again in the guest cell, not as if for the first time',
    play: () => from('ch3_agents_fight', { flags: ['krass_enemy', 'krass_has_copy'] }, foughtTo('lose')),
    scene: 'ch3_agents_lose',
    without: ["into Krass's pocket one flash at a time, and"],
    with: ["one flash at a time, all over again for the sake of tonight's figures, and nobody on the gallery"],
  },
  // Whole games, round 11: chapters 1 and 2
  {
    name: 'boarders after a failed toll are alongside without a chase the ship never ran',
    play: () => from('ch2_krass_hail', { seed: 5 }, choose('Offer a toll for passage'), roll('failure')),
    scene: 'ch2_boarders',
    without: ['run down haulers', 'whatever speed she makes', 'they make more'],
    with: ["Krass's boats are alongside, and their grapnels hold fast along the Quarter Day's flank."],
  },
  {
    name: 'hands who take the promise of their pay cast off answering the bosun\'s song, and the account is not settled',
    play: () =>
      from('ch1_wages', {}, choose('Promise full wages when Skerrow pays'), choose('Pay her retainer from your own pocket')),
    scene: 'ch1_launch',
    without: ['in silence', 'sleep like a settled account'],
    with: [
      'Gil sings the lines off in a cracked tenor and the hands answer',
      "You go below and sleep well enough, with your word on the hands' pay still to keep.",
    ],
  },
  {
    name: 'hands paid on the deck cast off on a settled account',
    play: () => from('ch1_wages', {}, choose('Pay them from the reserve purse'), choose('Pay her retainer from your own pocket')),
    scene: 'ch1_launch',
    without: ["your word on the hands' pay"],
    with: ['You go below and sleep like a settled account.'],
  },
  {
    name: 'the bosun does not call a purse emptied on the dock one come back short',
    play: () => from('ch1_shakedown', {}, foughtTo('surrender')),
    scene: 'ch1_departure',
    without: ['come back aboard short'],
    with: ['And they know the reserve purse no longer holds their wages.'],
  },
  // Whole games, round 11: chapter 4 and the endings
  {
    name: 'the honest ledger over pages kept back owns that the auditor saw them go to Krass, not that they reached him tonight',
    play: () => from('ending_honest_ledger', { flags: ['thane_trimmed', 'krass_has_copy', 'sold_secret'] }),
    scene: 'ending_honest_ledger',
    without: ['gave him their figures tonight', 'your book did not have them'],
    with: [
      "Krass holds every one of them in camera-slate prints, turned for his camera on the bridge under Thane's own eyes,",
      "and Thane enters in his finding that the House's figures went to Krass whole.",
    ],
  },
  {
    name: 'the struck factor who hid the sump hears of Brae in the talk that was said never to speak of its children',
    play: () => from('ending_struck_from_the_roll', { flags: ['burnt_ledger', 'hid_sump', 'saved_brae'] }),
    scene: 'ending_struck_from_the_roll',
    without: ["The talk never mentions the sump's children", 'you never ask after them'],
    with: [
      "The talk never says who knew what was in the sump's cisterns while its children drank from them",
      'A trader mentions a girl called Brae',
    ],
  },
  {
    name: 'the burnt book over a crew paid in coin and promised besides does not hold the word over them as unpaid',
    play: () => from('ending_burnt_book', { flags: ['promised_wages', 'wages_paid'] }),
    scene: 'ending_burnt_book',
    without: ['whose word it was', 'grudges every mark of it'],
    with: [
      'goes into the Skerrow loss with the rest, with every mark you had already counted out to them, and the House',
      'grudges each one.',
    ],
  },
  {
    name: 'the House\'s instruction sealed before the voyage is read apart from the auditor\'s notes of what brought it on',
    play: () =>
      from(
        'ch4_hall',
        { flags: ['burnt_ledger'], reputation: { house_vantholt: -1 } },
        choose('Go in and take your seat at the table'),
      ),
    scene: 'ch4_mutiny',
    without: ['He breaks the seal and reads out, from his own notes'],
    with: ["He breaks the seal and lays the House's paper beside his own notes", "The House's instruction withdraws your writ"],
  },
  {
    name: 'the last look at the books before the hearing catches a liar the way any counter does, not a clerk\'s schooling',
    play: () => from('ch4_books', {}, choose('Run the Skerrow columns once more')),
    scene: 'ch4_books_lore',
    without: ['the way the inner offices teach their clerks'],
    with: ['which is the oldest way there is to catch a liar in a book.'],
  },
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

import { describe, expect, it } from 'vitest';
import { buildCharacter } from '../rules/characterBuilding';
import type { GameEvent } from '../rules/events';
import type { Character, GameState } from '../rules/gameState';
import { accepted, choose, finish, roll, sceneOf } from '../rules/randomPlay';
import { act, type GameAction, startGame } from '../rules/sceneEngine';
import { renderText } from '../rules/templating';
import { deepFreeze } from '../rules/testFixtures';
import { carriedStory } from './carriedStoryFixture';

const story = deepFreeze(carriedStory());

const player = (backgroundId: string): Character => {
  const background = story.backgrounds.find(({ id }) => id === backgroundId);
  if (background === undefined) throw new Error(`no background named ${backgroundId}`);
  const built = buildCharacter(story, {
    ...background.recommendedBuild,
    backgroundId,
    gender: 'female',
    name: 'Ada Quell',
    originId: 'ship_born',
  });
  if (!built.ok) throw new Error(`the ${backgroundId} cannot be built: ${built.issues[0]?.message}`);
  return built.character;
};

interface Play {
  readonly background: string;
  readonly seed: number;
  readonly actions: readonly GameAction[];
}

interface ProseCase {
  readonly name: string;
  readonly play: Play;
  /** The scene whose text is read: its narration on the way, and its screen if the play stops there. */
  readonly scene: string;
  readonly mustNotSay: readonly string[];
  readonly says: readonly string[];
}

interface Played {
  readonly events: readonly GameEvent[];
  readonly state: GameState;
}

const played = ({ background, seed, actions }: Play): Played =>
  actions.reduce<Played>(
    ({ events, state }, action) => {
      const result = accepted(act(story, state, action));
      return { events: [...events, ...result.events], state: result.state };
    },
    accepted(startGame(story, player(background), seed)),
  );

/** What the player read at the scene: what was narrated there and, where the play stands, its text and choices. */
const readAt = (sceneId: string, { events, state }: Played): string => {
  const narrated = events.flatMap((event) =>
    event.type === 'narration' && event.sceneId === sceneId ? [event.text] : [],
  );
  const scene = sceneOf(story, state);
  if (state.sceneId !== sceneId || scene.type === 'branch') return narrated.join('\n');
  const choices =
    scene.type === 'scene' ? scene.choices.flatMap((choice) => [choice.text, choice.lockedText ?? '']) : [];
  return [...narrated, ...[scene.text ?? '', ...choices].map((text) => renderText(story, state, text))].join('\n');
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

const cases: readonly ProseCase[] = [
  {
    name: 'the strikers speak of the drums as gone once they went out of the lock',
    play: { background: 'envoy', seed: 1, actions: [...quietlyToOrsa, ...sailedOnPromises, ...jettisoned] },
    scene: 'ch2_strike',
    mustNotSay: ['Those drums are weeping', 'Dace is sick'],
    says: ['The drums are over the side now'],
  },
  {
    name: 'the strikers do not call Dace sick once he has died of the drums',
    play: { background: 'ledger_clerk', seed: 7, actions: [...quietlyToOrsa, ...sailedOnPromises, ...daceLost] },
    scene: 'ch2_strike',
    mustNotSay: ['Those drums are weeping', 'Dace is sick'],
    says: ['The drums are over the side now'],
  },
  {
    name: 'the strikers ask only for danger money once their wages were paid at Halver',
    play: { background: 'envoy', seed: 1, actions: [...paidAtHalver, ...strikeHeard] },
    scene: 'ch2_strike_listen',
    mustNotSay: ['back pay'],
    says: ['danger money for every hand who has worked hold three.'],
  },
  {
    name: 'the strikers ask for the back pay promised at Halver',
    play: { background: 'envoy', seed: 1, actions: [...quietlyToOrsa, ...sailedOnPromises, ...strikeHeard] },
    scene: 'ch2_strike_listen',
    mustNotSay: ['purse is empty'],
    says: ['the back pay you promised them at Halver, now', 'what is left in it will not cover what they ask'],
  },
  {
    name: 'the wages are more than is left in a purse that paid Orsa forty marks',
    play: { background: 'envoy', seed: 1, actions: [...quietlyToOrsa, choose(0)] },
    scene: 'ch1_wages',
    mustNotSay: ['The reserve purse is gone', 'That is what the reserve purse held'],
    says: ['That is more than is left in the reserve purse', 'what is left in it will not cover their wages'],
  },
  {
    name: 'the navigator is not told the purse is gone when forty marks went to Orsa',
    play: { background: 'envoy', seed: 1, actions: [...quietlyToOrsa, ...sailedOnPromises, ...navigatorAsked] },
    scene: 'ch2_navigator_price',
    mustNotSay: ['The reserve purse is gone'],
    says: ['what is left in it will not stretch to her price'],
  },
  {
    name: 'a question the navigator would not answer costs a share of the collection',
    play: { background: 'deck_soldier', seed: 4, actions: [...quietlyToOrsa, ...sailedOnPromises, ...navigatorAsked] },
    scene: 'ch2_navigator_price',
    mustNotSay: [],
    says: ["A share of the collection buys what I've told you, Factor. It doesn't buy my shoals."],
  },
  {
    name: 'Thane remembers a compliment paid at Halver when he asks for the books',
    play: { background: 'ledger_clerk', seed: 6, actions: [...flatteredAtSea, choose(0)] },
    scene: 'ch2_thane',
    mustNotSay: [],
    says: ['You were kind about my appeals at Halver.'],
  },
  {
    name: 'Thane means to ask where the factor learned Krass\'s rates',
    play: { background: 'ledger_clerk', seed: 6, actions: [...flatteredAtSea, ...readKrassHisRates] },
    scene: 'ch2_arrival',
    mustNotSay: [],
    says: ['At Skerrow, Factor, you will show me where you read them.'],
  },
  {
    name: 'a crew whose strike was broken watches the factor, not the cutter',
    play: { background: 'deck_soldier', seed: 2, actions: [...quietlyToOrsa, ...sailedOnPromises, ...strikeBroken] },
    scene: 'ch2_krass_arrives',
    mustNotSay: [],
    says: ['The hands on the bridge watch you, not the cutter.'],
  },
  {
    name: 'the bribe is a share of the collection, not money the House never sent',
    play: { background: 'envoy', seed: 1, actions: [choose(1), choose(1), choose(1)] },
    scene: 'ch1_thane_bribe',
    mustNotSay: ['House note'],
    says: ['The purse stays shut', 'payable out of the Skerrow collection'],
  },
  {
    name: 'Gil speaks of a ledger shown quietly and a purse opened for Orsa, not read out and gone',
    play: { background: 'envoy', seed: 1, actions: quietlyToOrsa },
    scene: 'ch1_departure',
    mustNotSay: ['since you read them out on deck', 'heard about the purse'],
    says: ["They've heard about Skerrow's arrears.", "they've heard the House's purse has been opened, and not for"],
  },
  {
    name: 'Gil remembers the ledger read out on deck',
    play: { background: 'envoy', seed: 1, actions: [...ledgerShown(true), ...orsaPaid] },
    scene: 'ch1_departure',
    mustNotSay: [],
    says: ['since you read them out on deck'],
  },
];

describe('the carried story reads true to the state it is read in', () => {
  it.each(cases)('$name', ({ play, scene, mustNotSay, says }) => {
    const text = readAt(scene, played(play));
    expect(text).not.toBe('');
    for (const phrase of mustNotSay) expect(text).not.toContain(phrase);
    for (const phrase of says) expect(text).toContain(phrase);
  });

  it('puts every spoken line in quotation marks', () => {
    const spoken = story.chapters.flatMap(({ scenes }) =>
      scenes.flatMap((scene) => (scene.type === 'scene' ? scene.choices.flatMap(({ says }) => says ?? []) : [])),
    );
    expect(spoken.filter((line) => !/^".*"$/s.test(line))).toEqual([]);
  });
});

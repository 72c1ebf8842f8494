// A story read as its players meet it: games played through the real rules, keeping scene by scene every distinct
// text a player was shown, the situations it was shown in, and which of the story's flag blocks showed. Seeded
// random games come first, a sample of what players meet; then plays that go after what those did not reach.
import { currentView } from '../web/game/viewModels';
import type { GameEvent } from '../web/rules/events';
import type { Character, GameState } from '../web/rules/gameState';
import { ownEntry } from '../web/rules/idMap';
import { createRng } from '../web/rules/rng';
import { startGame } from '../web/rules/sceneEngine';
import { journalEntryText, renderText } from '../web/rules/templating';
import { genderIds } from '../web/rules/words';
import { findScene, type Scene, scenesOf, type Story } from '../web/story';
import {
  accepted,
  type ActionPicker,
  type Pick,
  playRandomly,
  sceneOf,
  uniformly,
  walker,
} from '../web/testing/randomPlay';
import { recommendedCharacter } from '../web/testing/recommendedCharacter';
import { flagBlocksIn, journalEntriesOf, textsOf } from '../web/testing/sceneParts';
import { type BlockCoverage, blockCoverageOf, markNarrated, markShown, unshownBlocks } from './blockCoverage';
import {
  countTaken,
  type Course,
  directedPicker,
  nextStart,
  pursuitOf,
  scoreStates,
  type Target,
  type Taken,
} from './directedPlay';
import { type Chart, chartOf } from './storyChart';

const actionLimit = 400;

/** What the player met: a scene's screen, a narrated passage, a spoken line, a journal entry or an ending. */
export type Reading = 'screen' | 'narration' | 'says' | 'journal' | 'ending';

/** How often each situation met a text, by scene, then by what was read and the text, then by situation. */
export type Readings = Map<string, Map<string, Map<string, number>>>;

/** Where a journal entry is written: the scene and the place of the effect that writes it. */
interface JournalPlace {
  readonly sceneId: string;
  readonly place: string;
}

/** A story being read: what its players met so far, and what the readers need to know of the story to say so. */
interface Reader {
  readonly story: Story;
  readonly readings: Readings;
  readonly coverage: BlockCoverage;
  /** The flags each scene's texts ask about. */
  readonly asked: ReadonlyMap<string, ReadonlySet<string>>;
  /** Each journal entry as written, and where. */
  readonly journalPlaces: ReadonlyMap<string, readonly JournalPlace[]>;
  /** Every state a play stood in to decide, in the order they came. */
  readonly stood: GameState[];
  readonly taken: Taken;
  readonly chart: Chart;
}

export interface StoryReading {
  readonly readings: Readings;
  readonly coverage: BlockCoverage;
  /** The random games, then the directed plays. */
  readonly games: number;
  readonly directed: number;
}

const journalPlacesOf = (story: Story): Map<string, JournalPlace[]> => {
  const places = new Map<string, JournalPlace[]>();
  for (const scene of scenesOf(story)) {
    for (const [place, text] of journalEntriesOf(scene)) {
      places.set(text, [...(places.get(text) ?? []), { sceneId: scene.id, place }]);
    }
  }
  return places;
};

const readerOf = (story: Story): Reader => ({
  story,
  readings: new Map(),
  coverage: blockCoverageOf(story),
  asked: new Map(
    scenesOf(story).map((scene) => [
      scene.id,
      new Set(
        [...textsOf(scene), ...journalEntriesOf(scene)].flatMap(([, text]) => flagBlocksIn(text).map(({ flag }) => flag)),
      ),
    ]),
  ),
  journalPlaces: journalPlacesOf(story),
  stood: [],
  taken: new Map(),
  chart: chartOf(story),
});

/** The situation a text was met in: the flags the scene's texts ask about that were set, and every counter. */
const situationOf = ({ asked }: Reader, state: GameState, sceneId: string): string => {
  const flags = [...(asked.get(sceneId) ?? [])].filter((flag) => ownEntry(state.flags, flag) === true).sort();
  const counters = Object.entries(state.counters).map(([name, value]) => `${name} ${value}`).sort();
  return `flags: ${flags.join(', ') || 'none it asks about'}; counters: ${counters.join(', ') || 'none'}`;
};

const record = (reader: Reader, sceneId: string, reading: Reading, text: string, state: GameState): void => {
  const texts = reader.readings.get(sceneId) ?? new Map<string, Map<string, number>>();
  const key = `${reading}\n${text}`;
  const situations = texts.get(key) ?? new Map<string, number>();
  const situation = situationOf(reader, state, sceneId);
  situations.set(situation, (situations.get(situation) ?? 0) + 1);
  texts.set(key, situations);
  reader.readings.set(sceneId, texts);
};

/** The scene as its screen shows it: the text, then the choices offered, locked ones with the reason given. */
const screenOf = (story: Story, state: GameState, scene: Scene): string => {
  const text = scene.type === 'branch' ? '' : renderText(story, state, scene.text ?? '');
  const view = currentView(story, state);
  if (view?.type !== 'choice') return text;
  const choices = view.choices.map(({ text: label, available, lockedText, requirement }, shown) => {
    const reason = lockedText ?? requirement ?? 'not available';
    return `${shown + 1}. ${label}${available ? '' : ` (locked: ${reason})`}`;
  });
  return [text, '', ...choices].join('\n');
};

const readScreen = (reader: Reader, state: GameState, scene: Scene): void => {
  record(reader, scene.id, 'screen', screenOf(reader.story, state, scene), state);
  const places = scene.type === 'scene' ? scene.choices.map((_, index) => `choice ${index + 1}`) : [];
  for (const place of ['text', ...places, ...places.map((choice) => `${choice} lockedText`)]) {
    markShown(reader.coverage, scene.id, place, state.flags);
  }
};

const readSays = (reader: Reader, state: GameState, scene: Scene, index: number): void => {
  const says = scene.type === 'scene' ? scene.choices[index]?.says : undefined;
  if (says === undefined) return;
  record(reader, scene.id, 'says', renderText(reader.story, state, says), state);
  markShown(reader.coverage, scene.id, `choice ${index + 1} says`, state.flags);
};

/** The ending as its screen shows it: the title, the text and the epilogue. */
const readEnding = (reader: Reader, state: GameState, scene: Scene): void => {
  if (scene.type !== 'ending') return;
  const { story } = reader;
  const epilogue = scene.epilogue === undefined ? [] : ['', renderText(story, state, scene.epilogue)];
  const shown = [`*** ${renderText(story, state, scene.title)} ***`, renderText(story, state, scene.text), ...epilogue];
  record(reader, scene.id, 'ending', shown.join('\n'), state);
  for (const place of ['title', 'text', 'epilogue']) markShown(reader.coverage, scene.id, place, state.flags);
};

/** Narrations under their scene, read once the move is over; `before` is the state the move began in. */
const readNarrations = (reader: Reader, events: readonly GameEvent[], before: GameState, after: GameState): void => {
  for (const event of events) {
    if (event.type !== 'narration') continue;
    record(reader, event.sceneId, 'narration', event.text, after);
    const scene = findScene(reader.story, event.sceneId)?.scene;
    if (scene !== undefined) markNarrated(reader.coverage, reader.story, scene, event.text, [after, before]);
  }
};

/**
 * Each journal entry whose text, as the journal shows it now, differs from what it showed after the last move, under
 * the scene that writes it. `shown` holds what each entry showed, by its text as written.
 */
const readJournal = (reader: Reader, state: GameState, shown: Map<string, string>): void => {
  for (const entry of state.journal) {
    const text = journalEntryText(reader.story, state, entry);
    if (shown.get(entry.text) === text) continue;
    shown.set(entry.text, text);
    const places = reader.journalPlaces.get(entry.text) ?? [{ sceneId: state.sceneId, place: '' }];
    for (const { sceneId, place } of places) markShown(reader.coverage, sceneId, place, state.flags);
    record(reader, places[0]?.sceneId ?? state.sceneId, 'journal', text, state);
  }
};

/** How a play picks its actions, and where it stops short of an ending. */
interface Player {
  readonly pick: Pick;
  readonly pickAction: ActionPicker;
  readonly until?: (state: GameState) => boolean;
}

/**
 * Plays from `state` to an ending or the action limit, reading every screen, line, passage and entry on the way, and
 * keeping every state it decides in outside a fight for the directed plays to begin in. The state it begins in is
 * kept already: a new game keeps it as it starts, and a directed play begins in a state kept before.
 */
const playAndRead = (reader: Reader, state: GameState, player: Player, shownJournal: Map<string, string>): void => {
  const { story } = reader;
  const reading: ActionPicker = (current, actions, pick) => {
    const action = player.pickAction(current, actions, pick);
    if (current.levelUp !== null) return action;
    if (current.combat === null && current !== state) reader.stood.push(current);
    countTaken(reader.taken, current, action);
    const scene = sceneOf(story, current);
    readScreen(reader, current, scene);
    if (action.type === 'choose') readSays(reader, current, scene, action.index);
    return action;
  };
  let current = state;
  const going = (at: GameState) => sceneOf(story, at).type !== 'ending' && player.until?.(at) !== true;
  for (let actions = 0; actions < actionLimit && going(current); actions += 1) {
    const step = playRandomly(story, current, player.pick, { actionLimit: 1, pickAction: reading });
    readNarrations(reader, step.played, current, step.state);
    readJournal(reader, step.state, shownJournal);
    current = step.state;
  }
  readEnding(reader, current, sceneOf(story, current));
};

/** The character of the nth game: backgrounds, origins and genders taken in turn. */
const characterFor = (story: Story, game: number): Character => {
  const background = story.backgrounds[game % story.backgrounds.length];
  const origin = story.origins[Math.floor(game / story.backgrounds.length) % story.origins.length];
  if (background === undefined || origin === undefined) throw new Error(`${story.id} has no background or origin`);
  return recommendedCharacter(story, {
    backgroundId: background.id,
    gender: genderIds[game % genderIds.length] ?? 'nonBinary',
    name: 'Ash Verey',
    originId: origin.id,
  });
};

/** A new game of seed `game + 1`, played at random. */
const readGame = (reader: Reader, game: number): void => {
  const seed = game + 1;
  const started = accepted(startGame(reader.story, characterFor(reader.story, game), seed));
  const shownJournal = new Map<string, string>();
  readNarrations(reader, started.events, started.state, started.state);
  readJournal(reader, started.state, shownJournal);
  if (started.state.combat === null) reader.stood.push(started.state);
  playAndRead(reader, started.state, { pick: walker(seed), pickAction: uniformly }, shownJournal);
};

/** Something no play has shown yet, and how to tell once one has. */
interface Goal {
  readonly target: Target;
  readonly met: () => boolean;
}

/** Unread scenes first, then the blocks not shown, in story order. */
const goalsOf = (reader: Reader): readonly Goal[] => {
  const { story, readings, coverage } = reader;
  const unread = scenesOf(story).filter(({ id, type }) => type !== 'branch' && !readings.has(id));
  const entries = new Map(
    [...reader.journalPlaces].flatMap(([text, places]) =>
      places.map(({ sceneId, place }) => [`${sceneId} ${place}`, text] as const),
    ),
  );
  return [
    ...unread.map(({ id }) => ({ target: { sceneId: id, flags: [] }, met: () => readings.has(id) })),
    ...unshownBlocks(coverage).map((placed) => {
      const entry = entries.get(`${placed.sceneId} ${placed.place}`);
      const target = { sceneId: placed.sceneId, flags: placed.block.flags, ...(entry === undefined ? {} : { entry }) };
      return { target, met: () => coverage.shown.has(placed) };
    }),
  ];
};

/** Moves a directed play may make without coming nearer its target before it stops. */
const stallLimit = 100;

/** Stops a play once its target can no longer be reached from where it stands, or once it has stalled. */
const stallsOn = (nearness: Course['nearness']): ((state: GameState) => boolean) => {
  let nearest = -1;
  let stalled = 0;
  return (state) => {
    const now = nearness(state);
    if (now === undefined) return true;
    stalled = now > nearest ? 0 : stalled + 1;
    nearest = Math.max(nearest, now);
    return stalled > stallLimit;
  };
};

/** Directed plays in a row that may end no nearer their target than they began before the target is given up. */
const patience = 20;

/** The most directed plays one goal is given in one round. */
const mostPlaysPerGoal = 100;

/**
 * Plays directed at the goal until it is met, given up or out of plays; `seed` is the first play's. Each begins in
 * a state some play stood in, with dice of its own. Gives how many plays it took.
 */
const pursue = (reader: Reader, goal: Goal, seed: number): number => {
  const pursuit = pursuitOf(reader.chart, goal.target);
  scoreStates(pursuit, reader.stood);
  let played = 0;
  for (let stale = 0; !goal.met() && stale < patience && played < mostPlaysPerGoal; played += 1) {
    const pick = walker(seed + played);
    const from = nextStart(pursuit, pick);
    if (from === undefined) break;
    const { state } = from;
    const shownJournal = new Map(
      state.journal.map((entry) => [entry.text, journalEntryText(reader.story, state, entry)]),
    );
    const player = {
      pick,
      pickAction: directedPicker(reader.story, pursuit.course, reader.taken),
      until: stallsOn(pursuit.course.nearness),
    };
    playAndRead(reader, { ...state, rng: createRng(seed + played) }, player, shownJournal);
    stale = scoreStates(pursuit, reader.stood, from) > from.nearness ? 0 : stale + 1;
  }
  return played;
};

/**
 * Plays `games` seeded random games, then directed plays after every scene and block they did not show, round by
 * round while a round shows something new.
 */
export const readStory = (story: Story, games: number): StoryReading => {
  const reader = readerOf(story);
  for (let game = 0; game < games; game += 1) readGame(reader, game);
  let plays = games;
  let goals = goalsOf(reader);
  for (let left = Infinity; goals.length > 0 && goals.length < left; goals = goals.filter((goal) => !goal.met())) {
    left = goals.length;
    for (const goal of goals) if (!goal.met()) plays += pursue(reader, goal, plays + 1);
  }
  return { readings: reader.readings, coverage: reader.coverage, games, directed: plays - games };
};

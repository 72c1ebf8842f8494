// A reader's transcript: plays seeded random games of a story and writes, scene by scene, every distinct text a
// player met there, with the flags and counters held when they met it. Run from the project root:
//   npm run transcript [-- <games> [<story id>]]
// It writes test-artifacts/transcript/<story id>.md.
import { mkdirSync, writeFileSync } from 'node:fs';
import { buildCharacter } from '../web/rules/characterBuilding';
import type { GameEvent } from '../web/rules/events';
import type { Character, GameState } from '../web/rules/gameState';
import { ownEntry } from '../web/rules/idMap';
import { accepted, type ActionPicker, playRandomly, sceneOf, walker } from '../web/rules/randomPlay';
import { startGame } from '../web/rules/sceneEngine';
import { flagsTestedIn, renderText } from '../web/rules/templating';
import { genderIds } from '../web/rules/words';
import type { Scene, Story } from '../web/story';
import { loadStories } from '../web/story/loader';
import { effectListsOf, outcomesOf } from '../web/story/carriedStoryFixture';

const outputFolder = 'test-artifacts/transcript';
const actionLimit = 400;

/** What the player met: a scene's screen, a narrated passage, a spoken line or a journal entry. */
type Reading = 'screen' | 'narration' | 'says' | 'journal';

/** How often each situation met a text, by scene, then by what was read, then by situation. */
type Readings = Map<string, Map<string, Map<string, number>>>;

const record = (readings: Readings, sceneId: string, reading: Reading, text: string, situation: string): void => {
  const texts = readings.get(sceneId) ?? new Map<string, Map<string, number>>();
  const key = `${reading}\n${text}`;
  const situations = texts.get(key) ?? new Map<string, number>();
  situations.set(situation, (situations.get(situation) ?? 0) + 1);
  texts.set(key, situations);
  readings.set(sceneId, texts);
};

const scenesOf = (story: Story): readonly Scene[] => story.chapters.flatMap(({ scenes }) => scenes);

const textsOf = (scene: Scene): readonly string[] => {
  const own = scene.type === 'branch' ? [] : [scene.text ?? ''];
  const ending = scene.type === 'ending' ? [scene.title, scene.epilogue ?? ''] : [];
  const choices =
    scene.type === 'scene'
      ? scene.choices.flatMap((choice) => [choice.text, choice.says ?? '', choice.lockedText ?? ''])
      : [];
  const outcomes = outcomesOf(scene).map(([, outcome]) => outcome.text ?? '');
  return [...own, ...ending, ...choices, ...outcomes];
};

/** A story being read, what its players met so far, and the flags each scene's texts ask about. */
interface Reader {
  readonly story: Story;
  readonly readings: Readings;
  readonly asked: ReadonlyMap<string, ReadonlySet<string>>;
}

const readerOf = (story: Story): Reader => ({
  story,
  readings: new Map(),
  asked: new Map(scenesOf(story).map((scene) => [scene.id, new Set(textsOf(scene).flatMap(flagsTestedIn))])),
});

/** The situation a text was met in: the flags the scene's texts ask about that were set, and every counter. */
const situationOf = ({ asked }: Reader, state: GameState, sceneId: string): string => {
  const flags = [...(asked.get(sceneId) ?? [])].filter((flag) => ownEntry(state.flags, flag) === true).sort();
  const counters = Object.entries(state.counters).map(([name, value]) => `${name} ${value}`).sort();
  return `flags: ${flags.join(', ') || 'none it asks about'}; counters: ${counters.join(', ') || 'none'}`;
};

/** The scene as its screen shows it: the text, then each choice, locked ones with the reason given. */
const screenOf = (story: Story, state: GameState, scene: Scene): string => {
  const text = scene.type === 'branch' ? '' : renderText(story, state, scene.text ?? '');
  if (scene.type !== 'scene') return text;
  const choices = scene.choices.map((choice, index) => {
    const label = renderText(story, state, choice.text);
    const reason = choice.lockedText === undefined ? '' : renderText(story, state, choice.lockedText);
    const locked = reason === '' ? '' : ` (if locked: ${reason})`;
    return `${index + 1}. ${label}${choice.requires === undefined ? '' : locked}`;
  });
  return [text, '', ...choices].join('\n');
};

/** The character of the nth game: backgrounds, origins and genders taken in turn. */
const characterFor = (story: Story, game: number): Character => {
  const background = story.backgrounds[game % story.backgrounds.length];
  const origin = story.origins[Math.floor(game / story.backgrounds.length) % story.origins.length];
  if (background === undefined || origin === undefined) throw new Error(`${story.id} has no background or origin`);
  const built = buildCharacter(story, {
    ...background.recommendedBuild,
    backgroundId: background.id,
    gender: genderIds[game % genderIds.length] ?? 'nonBinary',
    name: 'Ash Verey',
    originId: origin.id,
  });
  if (!built.ok) throw new Error(`the ${background.id} cannot be built: ${built.issues[0]?.message}`);
  return built.character;
};

/** The scene whose effects write the journal entry, found by rendering each of its entries as they stand now. */
const journalSource = (story: Story, state: GameState, text: string): string | undefined =>
  scenesOf(story).find((scene) =>
    effectListsOf(scene).some(([, effects]) =>
      effects.some((effect) => 'addJournal' in effect && renderText(story, state, effect.addJournal) === text),
    ),
  )?.id;

/** Narrations under their scene and journal entries under the scene that writes them, read once the move is over. */
const recordEvents = (reader: Reader, events: readonly GameEvent[], after: GameState): void => {
  for (const event of events) {
    if (event.type !== 'narration' && event.type !== 'journal-added') continue;
    const written = event.type === 'narration' ? undefined : journalSource(reader.story, after, event.text);
    const sceneId = event.type === 'narration' ? event.sceneId : (written ?? after.sceneId);
    const reading = event.type === 'narration' ? 'narration' : 'journal';
    record(reader.readings, sceneId, reading, event.text, situationOf(reader, after, sceneId));
  }
};

/** One game, one action at a time through the random walker, reading every screen, line and passage on the way. */
const playAndRead = (reader: Reader, game: number): void => {
  const { story, readings } = reader;
  const seed = game + 1;
  const started = accepted(startGame(story, characterFor(story, game), seed));
  recordEvents(reader, started.events, started.state);
  const pick = walker(seed);
  const reading: ActionPicker = (state, actions, choose) => {
    const action = choose(actions);
    const scene = sceneOf(story, state);
    if (state.levelUp !== null) return action;
    record(readings, scene.id, 'screen', screenOf(story, state, scene), situationOf(reader, state, scene.id));
    const says = action.type === 'choose' && scene.type === 'scene' ? scene.choices[action.index]?.says : undefined;
    if (says !== undefined) {
      record(readings, scene.id, 'says', renderText(story, state, says), situationOf(reader, state, scene.id));
    }
    return action;
  };
  let state = started.state;
  for (let actions = 0; actions < actionLimit && sceneOf(story, state).type !== 'ending'; actions += 1) {
    const step = playRandomly(story, state, pick, { actionLimit: 1, pickAction: reading });
    recordEvents(reader, step.played, step.state);
    state = step.state;
  }
  const ending = sceneOf(story, state);
  if (ending.type !== 'ending') return;
  const epilogue = renderText(story, state, ending.epilogue ?? '');
  record(readings, ending.id, 'screen', epilogue, situationOf(reader, state, ending.id));
};

const mostSituations = 8;

const sectionOf = (key: string, situations: Map<string, number>): string => {
  const [reading = '', ...lines] = key.split('\n');
  const met = [...situations.values()].reduce((total, count) => total + count, 0);
  const ranked = [...situations].sort(([, left], [, right]) => right - left);
  const shown = ranked.slice(0, mostSituations).map(([situation, count]) => `- ${count}x ${situation}`);
  const more = ranked.length > mostSituations ? [`- and ${ranked.length - mostSituations} situations more`] : [];
  const quoted = lines.map((line) => `> ${line}`);
  return [`#### ${reading}, met ${met} times`, '', ...quoted, '', ...shown, ...more, ''].join('\n');
};

const transcriptOf = (story: Story, games: number, readings: Readings): string => {
  const scenes = scenesOf(story).filter(({ type }) => type !== 'branch');
  const unread = scenes.filter(({ id }) => !readings.has(id)).map(({ id }) => id);
  const chapters = story.chapters.map(({ number, title, scenes: own }) => [
    `## Chapter ${number}: ${title}`,
    '',
    ...own.flatMap(({ id, type }) => {
      const texts = readings.get(id);
      if (texts === undefined) return [];
      return [`### ${id} (${type})`, '', ...[...texts].map(([key, situations]) => sectionOf(key, situations))];
    }),
  ]);
  return [
    `# ${story.title}: what ${games} random games read`,
    '',
    `Seeds 1 to ${games}. Narrations and journal entries are listed with the state held once the move that led to ` +
      'them was over; screens and spoken lines with the state they were read in. Flags are those the texts of the ' +
      'scene ask about.',
    '',
    `Scenes read: ${scenes.length - unread.length} of ${scenes.length} (branches are never read).`,
    unread.length > 0 ? `Not read: ${unread.join(', ')}.` : 'Every other scene was read.',
    '',
    ...chapters.flat(),
  ].join('\n');
};

const [gamesArgument = '300', storyId] = process.argv.slice(2);
const games = Number.parseInt(gamesArgument, 10);
const stories = loadStories().filter(({ id }) => storyId === undefined || id === storyId);
if (!(games > 0) || stories.length === 0) throw new Error('usage: npm run transcript -- [games] [story id]');
mkdirSync(outputFolder, { recursive: true });
for (const story of stories) {
  const reader = readerOf(story);
  for (let game = 0; game < games; game += 1) playAndRead(reader, game);
  const path = `${outputFolder}/${story.id}.md`;
  writeFileSync(path, transcriptOf(story, games, reader.readings));
  console.log(`wrote ${path}`);
}

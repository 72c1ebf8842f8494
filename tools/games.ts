// Whole games of a story to read as its players meet them, one file a game: seeded games of the random walker and
// of a walker that takes what the games before took least, in turn, then directed plays at every ending that fewer
// than two games reached. Each character differs in name, pronouns, origin, background and build. Run from the
// project root:
//   npm run games [-- <games> [<story id>]]
// It writes test-artifacts/games/<story id>/, a file a game and index.md, and replaces what was there.
import carriedStories from 'virtual:carried-stories';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { summaryPronouns } from '../web/game/characterCreation';
import { genderIds } from '../web/rules/words';
import { type EndingScene, scenesOf, type Story } from '../web/story';
import { type ActionPicker, uniformly, walker } from '../web/testing/randomPlay';
import { courseTo, directedPicker, leastTakenPicker, type Taken } from './directedPlay';
import { gameTranscript } from './gameTranscript';
import { chartOf, type Chart } from './storyChart';
import { type CharacterPlan, playWholeGame, type WholeGame } from './wholeGame';

const outputFolder = 'test-artifacts/games';

/** How many games each ending is wanted in. */
const gamesPerEnding = 2;

/** Directed plays tried at most for each ending still wanted. */
const triesPerEnding = 40;

const names = ['Ash Verey', 'Maren Holt', 'Ivo Stannard', 'Sefa Quill', 'Bram Tolley', 'Noor Askew', 'Jory Penhale'];

/** The character of the nth game: backgrounds, origins, pronouns and names in turns that do not keep step. */
const planFor = (story: Story, game: number): CharacterPlan => {
  const { backgrounds, origins } = story;
  const background = backgrounds[game % backgrounds.length];
  const origin = origins[Math.floor(game / backgrounds.length) % origins.length];
  const gender = genderIds[(game + Math.floor(game / backgrounds.length)) % genderIds.length] ?? 'nonBinary';
  if (background === undefined || origin === undefined) throw new Error(`${story.id} has no background or origin`);
  return {
    backgroundId: background.id,
    build: game % 4 === 3 ? 'custom' : 'recommended',
    gender,
    name: names[game % names.length] ?? 'Ash Verey',
    originId: origin.id,
  };
};

/** Who chose the moves of a game. */
type Walker =
  | { readonly kind: 'random' }
  | { readonly kind: 'least-taken' }
  | { readonly kind: 'directed'; readonly endingId: string };

const walkerText = (walked: Walker): string => {
  switch (walked.kind) {
    case 'random':
      return 'the random walker';
    case 'least-taken':
      return 'the walker that takes what was taken least';
    case 'directed':
      return `a play directed at ${walked.endingId}`;
  }
};

/** A game kept, with how it was played. */
interface Played {
  readonly seed: number;
  readonly walker: Walker;
  readonly plan: CharacterPlan;
  readonly game: WholeGame;
}

/** The games of one story so far, kept or not, and what every one of them took. */
interface Run {
  readonly story: Story;
  readonly taken: Taken;
  readonly played: Played[];
  /** Every game has a seed of its own, and its character follows from it. */
  seeds: number;
}

const play = (run: Run, walked: Walker, pickAction: ActionPicker): Played => {
  run.seeds += 1;
  const seed = run.seeds;
  const plan = planFor(run.story, seed - 1);
  const game = playWholeGame(run.story, plan, seed, { pick: walker(seed), pickAction, taken: run.taken });
  return { seed, walker: walked, plan, game };
};

const endingsOf = (story: Story): readonly EndingScene[] =>
  scenesOf(story).flatMap((scene) => (scene.type === 'ending' ? [scene] : []));

const gamesEnding = (played: readonly Played[], { endingId }: EndingScene): number =>
  played.filter(({ game }) => game.ending?.endingId === endingId).length;

/** Directed plays at the ending, from new games, until it has its games or the tries run out; misses are not kept. */
const directAt = (run: Run, chart: Chart, ending: EndingScene): void => {
  const course = courseTo(chart, { sceneId: ending.id, flags: [] });
  for (let tries = 0; tries < triesPerEnding && gamesEnding(run.played, ending) < gamesPerEnding; tries += 1) {
    const directed = directedPicker(run.story, course, run.taken);
    const played = play(run, { kind: 'directed', endingId: ending.endingId }, directed);
    if (played.game.ending?.endingId === ending.endingId) run.played.push(played);
  }
};

const playStory = (story: Story, games: number): readonly Played[] => {
  const run: Run = { story, taken: new Map(), played: [], seeds: 0 };
  for (let game = 0; game < games; game += 1) {
    const leastTaken = game % 2 === 1;
    const played = leastTaken
      ? play(run, { kind: 'least-taken' }, leastTakenPicker(run.taken))
      : play(run, { kind: 'random' }, uniformly);
    run.played.push(played);
  }
  const chart = chartOf(story);
  for (const ending of endingsOf(story)) directAt(run, chart, ending);
  return run.played;
};

const named = (records: readonly { id: string; name: string }[], id: string): string =>
  records.find((record) => record.id === id)?.name ?? id;

const characterText = (story: Story, { backgroundId, build, gender, name, originId }: CharacterPlan): string => {
  const who = `${name} (${summaryPronouns[gender]})`;
  const built = build === 'recommended' ? 'the recommended build' : 'points spent by hand';
  return `${who}, ${named(story.origins, originId)}, ${named(story.backgrounds, backgroundId)}, ${built}`;
};

const fileName = (number: number, { seed, walker: walked, game }: Played): string => {
  const ending = game.ending?.endingId ?? 'no-ending';
  return `${String(number).padStart(2, '0')}-${ending}-${walked.kind}-seed-${seed}.md`;
};

const headingOf = (story: Story, number: number, { seed, walker: walked, plan, game }: Played): string[] => [
  `# ${story.title}, game ${number}: ${game.ending?.title ?? 'no ending'}`,
  '',
  `Seed ${seed}, played by ${walkerText(walked)}, ${game.moves} moves. ${characterText(story, plan)}.`,
  'Prose stands as it is; lines the game prints are marked [game], the player\'s moves >>, and the journal\'s new ' +
    'entries [journal, J], after the scene, as pressing J would show them there.',
  '',
  '---',
];

const indexOf = (story: Story, played: readonly Played[]): string => {
  const counts = endingsOf(story).map(
    (ending) => `- ${ending.title} (${ending.endingId}): ${gamesEnding(played, ending)} games`,
  );
  const rows = played.map((entry, index) => {
    const { seed, walker: walked, plan, game } = entry;
    const file = fileName(index + 1, entry);
    const cells = [index + 1, `[${file}](${file})`, seed, walkerText(walked), characterText(story, plan)];
    return `| ${[...cells, game.ending?.title ?? 'none', game.moves].join(' | ')} |`;
  });
  return [
    `# ${story.title}: ${played.length} whole games`,
    '',
    'Random games and games of the walker that takes what was taken least, in turn, then directed plays at every ' +
      'ending fewer than two of those reached. Each file is one game from the main menu on, as its player read it.',
    '',
    ...counts,
    '',
    '| # | file | seed | walker | character | ending | moves |',
    '|---|---|---|---|---|---|---|',
    ...rows,
    '',
  ].join('\n');
};

const [gamesArgument = '24', storyId] = process.argv.slice(2);
const games = Number.parseInt(gamesArgument, 10);
const stories = carriedStories.filter(({ id }) => storyId === undefined || id === storyId);
if (!(games > 0) || stories.length === 0) throw new Error('usage: npm run games -- [games] [story id]');
for (const story of stories) {
  const folder = `${outputFolder}/${story.id}`;
  const played = playStory(story, games);
  rmSync(folder, { force: true, recursive: true });
  mkdirSync(folder, { recursive: true });
  played.forEach((entry, index) => {
    const text = gameTranscript(headingOf(story, index + 1, entry), entry.game);
    writeFileSync(`${folder}/${fileName(index + 1, entry)}`, text);
  });
  writeFileSync(`${folder}/index.md`, indexOf(story, played));
  console.log(`wrote ${played.length} games to ${folder}`);
  const missed = endingsOf(story).filter((ending) => gamesEnding(played, ending) < gamesPerEnding);
  const missedIds = missed.map(({ endingId }) => endingId).join(', ');
  if (missed.length > 0) console.log(`fewer than ${gamesPerEnding} games reached ${missedIds}`);
}

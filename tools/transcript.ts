// A reader's transcript: plays seeded random games of a story, then plays directed at whatever those did not show,
// and writes, scene by scene, every distinct text a player met there with the flags and counters held when they met
// it, and the scenes and flag blocks no play showed. Run from the project root:
//   npm run transcript [-- <games> [<story id>]]
// It writes test-artifacts/transcript/<story id>.md.
import carriedStories from 'virtual:carried-stories';
import { mkdirSync, writeFileSync } from 'node:fs';
import { scenesOf, type Story } from '../web/story';
import { allBlocks, type PlacedBlock, unshownBlocks } from './blockCoverage';
import { readStory, type StoryReading } from './storyReading';

const outputFolder = 'test-artifacts/transcript';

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

const mostWordsQuoted = 80;

/** Where a block stands and how it begins, its inner blocks' markers left out. */
const blockLine = ({ sceneId, place, index, block }: PlacedBlock): string => {
  const words = block.words.replace(/\{\{[^}]*\}\}/g, '').replace(/\s+/g, ' ').trim();
  const quoted = words.length > mostWordsQuoted ? `${words.slice(0, mostWordsQuoted)}...` : words;
  return `- ${sceneId}, ${place}, block ${index + 1} (${block.flags.join(' and ')}): "${quoted}"`;
};

const coverageLines = ({ readings, coverage }: StoryReading, story: Story): readonly string[] => {
  const scenes = scenesOf(story).filter(({ type }) => type !== 'branch');
  const unread = scenes.filter(({ id }) => !readings.has(id)).map(({ id }) => id);
  const blocks = allBlocks(coverage);
  const unshown = unshownBlocks(coverage);
  return [
    `Scenes read: ${scenes.length - unread.length} of ${scenes.length} (branches are never read).`,
    ...(unread.length > 0 ? [`Not read: ${unread.join(', ')}.`] : []),
    `Flag blocks shown: ${blocks.length - unshown.length} of ${blocks.length}.`,
    ...(unshown.length > 0 ? ['', 'Shown by no play:', '', ...unshown.map(blockLine)] : []),
  ];
};

const transcriptOf = (story: Story, reading: StoryReading): string => {
  const { readings, games, directed } = reading;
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
    `# ${story.title}: what ${games} random games and ${directed} directed plays read`,
    '',
    `Seeds 1 to ${games} play at random, as players might. The directed plays then go after every scene and flag ` +
      'block those did not show: each begins in a state an earlier play stood in, with dice of its own, and takes ' +
      'the choices that bring its target nearer. The counts below hold both. Screens and spoken lines are listed ' +
      'with the state they were read in; narrations and journal entries with the state held once the move that led ' +
      'to them was over, an entry again whenever the journal would show it otherwise. Flags are those the texts of ' +
      'the scene ask about. A flag block counts as shown once a text holding it was met with all its flags set.',
    '',
    ...coverageLines(reading, story),
    '',
    ...chapters.flat(),
  ].join('\n');
};

const [gamesArgument = '300', storyId] = process.argv.slice(2);
const games = Number.parseInt(gamesArgument, 10);
const stories = carriedStories.filter(({ id }) => storyId === undefined || id === storyId);
if (!(games > 0) || stories.length === 0) throw new Error('usage: npm run transcript -- [games] [story id]');
mkdirSync(outputFolder, { recursive: true });
for (const story of stories) {
  const path = `${outputFolder}/${story.id}.md`;
  writeFileSync(path, transcriptOf(story, readStory(story, games)));
  console.log(`wrote ${path}`);
}

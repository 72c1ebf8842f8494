// Which flag blocks of a story its plays have shown. A block counts as shown once a text holding it was put in front
// of the player while every flag of the block was set: a screen, a spoken line, an ending, a journal entry as the
// journal shows it, or a narrated passage.
import type { FlagBlock } from '../web/rules/flagBlocks';
import type { GameState } from '../web/rules/gameState';
import { ownEntry } from '../web/rules/idMap';
import { renderText } from '../web/rules/templating';
import { type Scene, scenesOf, type Story } from '../web/story';
import { flagBlocksIn, journalEntriesOf, outcomesOf, textsOf } from '../web/testing/sceneParts';

/** A flag block where it stands: the scene, the text's place in it, and its order among the text's blocks. */
export interface PlacedBlock {
  readonly sceneId: string;
  readonly place: string;
  readonly index: number;
  readonly block: FlagBlock;
}

/** A text of a scene with its blocks. */
interface PlacedText {
  readonly text: string;
  readonly blocks: readonly PlacedBlock[];
}

export interface BlockCoverage {
  /** Every text of every scene with its blocks, by scene, then by place. */
  readonly texts: ReadonlyMap<string, ReadonlyMap<string, PlacedText>>;
  readonly shown: Set<PlacedBlock>;
}

const placedText = (sceneId: string, [place, text]: [string, string]): [string, PlacedText] => [
  place,
  { text, blocks: flagBlocksIn(text).map((block, index) => ({ sceneId, place, index, block })) },
];

export const blockCoverageOf = (story: Story): BlockCoverage => ({
  texts: new Map(
    scenesOf(story).map((scene) => [
      scene.id,
      new Map([...textsOf(scene), ...journalEntriesOf(scene)].map((text) => placedText(scene.id, text))),
    ]),
  ),
  shown: new Set(),
});

const holds = (flags: GameState['flags'], { block }: PlacedBlock): boolean =>
  block.flags.every((flag) => ownEntry(flags, flag) === true);

/** The text at `place` of the scene was shown with these flags. */
export const markShown = (coverage: BlockCoverage, sceneId: string, place: string, flags: GameState['flags']): void => {
  for (const placed of coverage.texts.get(sceneId)?.get(place)?.blocks ?? []) {
    if (holds(flags, placed)) coverage.shown.add(placed);
  }
};

/** Every block of the story, in story order. */
export const allBlocks = (coverage: BlockCoverage): readonly PlacedBlock[] =>
  [...coverage.texts.values()].flatMap((places) => [...places.values()].flatMap(({ blocks }) => blocks));

export const unshownBlocks = (coverage: BlockCoverage): readonly PlacedBlock[] =>
  allBlocks(coverage).filter((placed) => !coverage.shown.has(placed));

/** Where a scene's narrated passages are written: an event's text, or the outcomes of a check or a fight. */
const narratedPlaces = (scene: Scene): readonly string[] =>
  scene.type === 'event' ? ['text'] : outcomesOf(scene).map(([place]) => place);

/** Every way the flags a text asks about can stand, the game's other flags kept. */
const flagSettings = (flags: GameState['flags'], asked: readonly string[]): GameState['flags'][] =>
  asked.reduce<GameState['flags'][]>(
    (settings, flag) =>
      settings.flatMap((setting) => [
        { ...setting, [flag]: true },
        Object.fromEntries(Object.entries(setting).filter(([name]) => name !== flag)),
      ]),
    [flags],
  );

/** A text with more flags than this is matched only against the states given, not against every setting. */
const mostFlagsTried = 10;

/**
 * A narrated passage is rendered in the middle of a move, with flags somewhere between the states before and after
 * it. The flags it was rendered with are found by rendering the scene's narrated texts until one gives the passage:
 * with the states given first, then with every setting of the flags the text asks about. Where settings disagree
 * on a block, it is not counted.
 */
export const markNarrated = (
  coverage: BlockCoverage,
  story: Story,
  scene: Scene,
  passage: string,
  states: readonly GameState[],
): void => {
  const places = coverage.texts.get(scene.id);
  for (const place of narratedPlaces(scene)) {
    const placed = places?.get(place);
    if (placed === undefined) continue;
    const gives = (state: GameState) => renderText(story, state, placed.text) === passage;
    const given = states.find(gives);
    if (given !== undefined) return markShown(coverage, scene.id, place, given.flags);
    const asked = [...new Set(placed.blocks.flatMap(({ block }) => block.flags))];
    const [state] = states;
    if (state === undefined || asked.length > mostFlagsTried) continue;
    const matching = flagSettings(state.flags, asked).filter((flags) => gives({ ...state, flags }));
    for (const block of placed.blocks) {
      if (matching.length > 0 && matching.every((flags) => holds(flags, block))) coverage.shown.add(block);
    }
    if (matching.length > 0) return;
  }
};

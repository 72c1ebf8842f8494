// The flag blocks of a story's texts: `{{#if flag:<id>}}` opens a block that shows only while the flag is set, and
// `{{/if}}` closes the innermost one open. One parser reads them, for showing a text and for reading a story whole.
// It runs each time a text is shown, so it finds its markers by hand rather than with a pattern: most texts hold
// none, and one search for `{{` says so.
import { type IdMap, ownEntry } from './idMap';

/** A flag block of a text. */
export interface FlagBlock {
  /** The flag the block asks about. */
  readonly flag: string;
  /** The flags of every block it stands in, its own last: it shows only while all of them are set. */
  readonly flags: readonly string[];
  /** Its words as written, the markers of blocks inside it included. */
  readonly words: string;
  /** Whether a closer ends it; one left open runs to the end of the text. */
  readonly closed: boolean;
}

/** Where a block opens, and the place of the piece the text goes on with past it. */
export interface OpeningPiece {
  readonly block: FlagBlock;
  readonly after: number;
}

/** A piece of a text: words as they stand, or the opening of a block. */
export type FlagPiece = string | OpeningPiece;

/**
 * A text cut at its markers. Anything that is not exactly a marker stays as words, and a closer with no block
 * open is dropped.
 */
export interface FlagMarkup {
  /** The text's pieces in order, its blocks where they open, in the order they open. */
  readonly pieces: readonly FlagPiece[];
  /** The closers with no block open. */
  readonly strayClosers: number;
}

const markerStart = '{{';
const opener = '{{#if flag:';
const closer = '{{/if}}';
const markerEnd = '}}';

/** A flag is a lowercase letter, then lowercase letters, digits and underscores. */
const isLetter = (code: number) => code >= 0x61 && code <= 0x7a;
const isFlagCharacter = (code: number) => isLetter(code) || (code >= 0x30 && code <= 0x39) || code === 0x5f;

/** A marker found in a text: where it begins and ends, and the flag of an opener. */
interface Marker {
  readonly index: number;
  readonly end: number;
  readonly flag?: string;
}

const openerAt = (text: string, at: number): Marker | undefined => {
  if (!text.startsWith(opener, at)) return undefined;
  const from = at + opener.length;
  let to = from;
  while (to < text.length && isFlagCharacter(text.charCodeAt(to))) to += 1;
  if (!isLetter(text.charCodeAt(from)) || !text.startsWith(markerEnd, to)) return undefined;
  return { index: at, end: to + markerEnd.length, flag: text.slice(from, to) };
};

/** The first marker that begins at `from` or after it. */
const nextMarker = (text: string, from: number): Marker | undefined => {
  for (let at = text.indexOf(markerStart, from); at !== -1; at = text.indexOf(markerStart, at + 1)) {
    if (text.startsWith(closer, at)) return { index: at, end: at + closer.length };
    const opening = openerAt(text, at);
    if (opening !== undefined) return opening;
  }
  return undefined;
};

/** A block whose closer is still to come: where its words begin, and its place among the pieces. */
interface OpenBlock {
  readonly flag: string;
  readonly flags: readonly string[];
  readonly from: number;
  readonly slot: number;
}

export const parseFlagBlocks = (text: string): FlagMarkup => {
  const pieces: FlagPiece[] = [];
  const open: OpenBlock[] = [];
  let strayClosers = 0;
  const close = ({ flag, flags, from, slot }: OpenBlock, to: number, closed: boolean): void => {
    pieces[slot] = { block: { flag, flags, words: text.slice(from, to), closed }, after: pieces.length };
  };
  let copiedTo = 0;
  for (let marker = nextMarker(text, 0); marker !== undefined; marker = nextMarker(text, copiedTo)) {
    const { end, flag, index } = marker;
    if (index > copiedTo) pieces.push(text.slice(copiedTo, index));
    copiedTo = end;
    if (flag !== undefined) {
      open.push({ flag, flags: [...(open.at(-1)?.flags ?? []), flag], from: end, slot: pieces.length });
      // Held until the block closes, when its words and its end are known.
      pieces.push('');
      continue;
    }
    const closing = open.pop();
    if (closing === undefined) strayClosers += 1;
    else close(closing, index, true);
  }
  if (copiedTo < text.length) pieces.push(text.slice(copiedTo));
  for (const block of open) close(block, text.length, false);
  return { pieces, strayClosers };
};

/** Keeps a passage only while every block around it has its flag set. */
export const applyFlagBlocks = (text: string, flags: IdMap<true>): string => {
  const { pieces } = parseFlagBlocks(text);
  let output = '';
  let at = 0;
  while (at < pieces.length) {
    const piece = pieces[at] ?? '';
    if (typeof piece === 'string') output += piece;
    const hidden = typeof piece !== 'string' && ownEntry(flags, piece.block.flag) !== true;
    at = hidden ? piece.after : at + 1;
  }
  return output;
};

// A whole game written out to be read as a story: the prose as it stands, the game's own lines marked "[game]",
// journal entries marked "[journal, J]" after all a move printed, as pressing J would show them there, each move the
// player made after ">>" and each menu as a numbered list, its closed options with the reason the menu gives.
import type { MenuValue } from '../web/game/menuValue';
import { type InputWidget, type Menu, pointsLeft } from '../web/terminal/widgets';
import type { GameStep, Move, ReadLine, WholeGame } from './wholeGame';

const moveLine = (move: Move): string => {
  switch (move.kind) {
    case 'options':
      return `>> ${move.path.map(({ number, label }) => `${number}. ${label}`).join(' > ')}`;
    case 'back':
      return '>> (goes back)';
    case 'typed':
      return `>> (types "${move.text}" and presses Enter)`;
    case 'continued':
      return '>> (presses a key)';
    case 'allocated':
      return move.moved === undefined
        ? '>> (keeps the points as they stand and goes on)'
        : `>> (moves a point from ${move.moved.from} to ${move.moved.to} and goes on)`;
  }
};

/** The echo of a move is the move line already; a spoken choice keeps its words. */
const lineText = (line: ReadLine): string | undefined => {
  switch (line.kind) {
    case 'echo':
      return undefined;
    case 'blank':
      return '';
    case 'narration':
    case 'said':
      return line.text;
    case 'journal':
      return `[journal, J] ${line.text}`;
    default:
      return `[game] ${line.text}`;
  }
};

const menuLines = (menu: Menu): string[] => [
  menu.title,
  ...menu.options.map(
    ({ enabled, hint, label }, index) => `  ${index + 1}. ${label}${enabled ? '' : ` [locked: ${hint ?? 'closed'}]`}`,
  ),
];

const widgetLines = (widget: InputWidget<MenuValue>): string[] => {
  switch (widget.kind) {
    case 'menu':
      return menuLines(widget.menu);
    case 'text':
      return [`[${widget.label}: a field to type in]`];
    case 'allocation': {
      const rows = widget.rows.map(({ bonus, label, value }) => `${label} ${value}${bonus > 0 ? ` (+${bonus})` : ''}`);
      return [`${widget.title}, ${pointsLeft(widget)} of ${widget.points} points left to spend: ${rows.join(', ')}`];
    }
    case 'continue':
    case 'none':
      return [];
  }
};

/** A menu the same as the one shown at the step before, as in every round of a fight, is named, not listed. */
const stepLines = (step: GameStep, before: GameStep | undefined): string[] => {
  const [first, second] = step.lines;
  const echoed = first?.kind === 'blank' && (second?.kind === 'echo' || second?.kind === 'said');
  const printed = (echoed ? step.lines.slice(1) : step.lines).flatMap((line) => lineText(line) ?? []);
  const shown = widgetLines(step.shown);
  const repeated = before !== undefined && JSON.stringify(widgetLines(before.shown)) === JSON.stringify(shown);
  const widget = repeated && step.shown.kind === 'menu' ? [`${step.shown.menu.title} (as before)`] : shown;
  return [moveLine(step.move), ...printed, '', ...widget, ''];
};

/** Runs of blank lines close up to one. */
const closedUp = (lines: readonly string[]): string[] =>
  lines.filter((line, index) => line !== '' || (index > 0 && lines[index - 1] !== ''));

/** The game under its heading, from the first key on the main menu to the ending or where the play stopped. */
export const gameTranscript = (heading: readonly string[], game: WholeGame): string => {
  const steps = game.steps.flatMap((step, index) => stepLines(step, game.steps[index - 1]));
  const close =
    game.ending === undefined
      ? `(The play stopped after ${game.moves} moves without reaching an ending.)`
      : `(The game ended after ${game.moves} moves: ${game.ending.title}.)`;
  return `${closedUp([...heading, '', ...steps, close]).join('\n')}\n`;
};

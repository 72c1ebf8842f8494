import { mount } from 'svelte';
import { skillAttributes } from '../../../web/rules/rulesConstants';
import { paintScreenGlass } from '../../../web/game/screenGlass';
import '../../../web/main.css';
import TerminalView from '../../../web/terminal/TerminalView.svelte';
import {
  appendLines,
  emptyTerminal,
  isTyping,
  lineKinds,
  makeLine,
  revealAll,
  revealCharacters,
  typingPoint,
  type TerminalBuffer,
} from '../../../web/terminal/buffer';
import { mapKeyEvent } from '../../../web/terminal/keys';
import { defaultSettings, displayAttributes } from '../../../web/terminal/settings';
import { applyKey, menuInput, menuOption, type InputWidget } from '../../../web/terminal/widgets';
import type { FixtureWindow, TerminalFixture, WidgetKind } from './api';

const widgets: Record<WidgetKind, InputWidget> = {
  menu: menuInput({
    title: 'Main menu',
    options: [
      menuOption('New game', 'new'),
      menuOption('Archive', 'archive', { hint: '2 endings' }),
      menuOption('Continue', 'continue', { enabled: false }),
    ],
  }),
  text: { kind: 'text', label: 'Name', maxLength: 24, value: 'Ada' },
  allocation: {
    kind: 'allocation',
    points: 6,
    rows: [
      { id: 'might', label: 'Might', value: 5, minimum: 1, maximum: 10, bonus: 1, ceiling: 10 },
      { id: 'agility', label: 'Agility', value: 2, minimum: 1, maximum: 10, bonus: 0, ceiling: 10 },
    ],
    selected: 0,
    title: 'Attributes',
  },
  // As many rows as the skill step of character creation has.
  skills: {
    kind: 'allocation',
    points: 4,
    rows: Object.keys(skillAttributes).map((id) => ({ id, label: id, value: 0, minimum: 0, maximum: 4, bonus: 0, ceiling: 6 })),
    selected: 0,
    title: 'Skills',
  },
  continue: { kind: 'continue' },
};

const screen = document.querySelector<HTMLElement>('main.crt');
const content = document.querySelector<HTMLElement>('.crt__content');
const glass = document.querySelector<HTMLCanvasElement>('canvas.crt__overlay');
if (screen === null || content === null || glass === null) throw new Error('the fixture page lost its screen');

// The glass is drawn anew at each size of the window, as on the game's screen.
new ResizeObserver(() => paintScreenGlass(glass)).observe(glass);

const everyKind = lineKinds.map((kind) => makeLine(kind, kind === 'blank' ? '' : `a ${kind} line`));
const manyLines = Array.from({ length: 4 }, () => everyKind).flat();
// Replaced whole, as the game's state is, so that the view sees each part change on its own.
let terminal: TerminalBuffer = $state.raw(appendLines(emptyTerminal(), manyLines, true));
let input: InputWidget = $state.raw(widgets.menu);

const view = mount(TerminalView, {
  target: content,
  props: {
    get lines() {
      return terminal.lines;
    },
    get dropped() {
      return terminal.dropped;
    },
    get shown() {
      return typingPoint(terminal)?.line ?? terminal.lines.length;
    },
    get typed() {
      return typingPoint(terminal)?.shown ?? '';
    },
    get input() {
      return input;
    },
  },
});

const fixture: TerminalFixture = {
  apply(changes) {
    Object.assign(screen.dataset, displayAttributes({ ...defaultSettings(false), ...changes }));
  },
  print(kind, texts, instant) {
    terminal = appendLines(terminal, texts.map((text) => makeLine(kind, text)), instant);
  },
  reveal(count) {
    terminal = revealCharacters(terminal, count);
  },
  show(widget) {
    input = widgets[widget];
  },
};

fixture.apply({});
(globalThis as FixtureWindow).terminalFixture = fixture;

// As the root view does: a key first finishes the typing, and every key sent on pins the log.
window.addEventListener('keydown', (event) => {
  const action = mapKeyEvent(event);
  if (action === null) return;
  event.preventDefault();
  if (action.type === 'scroll') {
    view.scrollPage(action.direction);
    return;
  }
  view.pinToBottom();
  if (isTyping(terminal)) {
    terminal = revealAll(terminal);
    return;
  }
  input = applyKey(input, action.key).input;
  fixture.print('echo', [`> ${action.key}`], true);
});

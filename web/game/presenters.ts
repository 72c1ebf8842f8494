import { blankLine, makeLine, type TerminalLine } from '../terminal/buffer';
import { menuOption } from '../terminal/widgets';
import { combatMoveMenu, combatPanelLines } from './combatPresenter';
import { actionValue, commandValue, disabledBy, disabledUnless, type GameMenu, submenuValue } from './menuValue';
import { signedNumber } from './narration';
import { percent } from './numberFormats';
import type { LevelUpOption, PlayView } from './viewModels';

/** What one view shows: lines for the log and the menu to answer with. */
export interface Presentation {
  readonly lines: readonly TerminalLine[];
  readonly menu: GameMenu;
}

export interface PresentOptions {
  /** The view is new: its text is printed before the rest. */
  readonly intro: boolean;
  readonly playerName: string;
}

type ViewOf<Type extends PlayView['type']> = Extract<PlayView, { readonly type: Type }>;

function presentChoice(view: ViewOf<'choice'>): Presentation {
  return {
    lines: [],
    menu: {
      title: 'What do you do?',
      options: view.choices.map((choice) =>
        menuOption(
          choice.text,
          actionValue({ type: 'choose', index: choice.index }),
          disabledBy(choice.available ? undefined : (choice.lockedText ?? choice.requirement ?? 'not available')),
        ),
      ),
    },
  };
}

function presentCheck(view: ViewOf<'check'>): Presentation {
  const { critFailure, critSuccess, success } = view.odds;
  return {
    lines: [
      makeLine('panel', `${view.skillName} check against DC ${view.dc}. Your bonus is ${signedNumber(view.bonus)}.`),
      ...view.modifiers.map((modifier) => makeLine('panel', `  ${signedNumber(modifier.value)} ${modifier.source}`)),
      makeLine(
        'panel',
        `Chance of success: ${percent(success + critSuccess)} (critical success ${percent(critSuccess)}, critical failure ${percent(critFailure)}).`,
      ),
    ],
    menu: { title: 'The roll', options: [menuOption('Roll the dice', actionValue({ type: 'roll' }))] },
  };
}

/** Without a running fight the rules settle the scene, so the player only moves on. */
function presentCombat(view: ViewOf<'combat'>, playerName: string): Presentation {
  if (view.view === undefined) {
    return {
      lines: [],
      menu: { title: 'Fight', options: [menuOption('Win', actionValue({ type: 'resolve-combat', result: 'win' }))] },
    };
  }
  return {
    lines: combatPanelLines(view.view, playerName),
    menu: combatMoveMenu(view.view),
  };
}

function presentEnding(view: ViewOf<'ending'>): Presentation {
  return {
    lines: [
      blankLine,
      makeLine('heading', `*** ${view.title.toUpperCase()} ***`),
      makeLine('narration', view.text),
      ...(view.epilogue === undefined ? [] : [blankLine, makeLine('narration', view.epilogue)]),
      blankLine,
      makeLine('system', `Ending: ${view.kind}.`),
    ],
    menu: {
      title: 'The story is over',
      options: [menuOption('Return to the title screen', commandValue('title'))],
    },
  };
}

function upgradeOption(option: LevelUpOption) {
  return menuOption(
    `${option.name}: ${option.current} to ${option.current + 1} (${option.cost} XP)`,
    actionValue({ type: 'spend', spend: { id: option.id, kind: option.kind } }),
    disabledUnless(option.affordable, 'not enough experience'),
  );
}

function upgradeMenuOption(label: string, title: string, options: readonly LevelUpOption[]) {
  const hint =
    options.length === 0 ? 'all at their maximum' : options.some((option) => option.affordable) ? undefined : 'you cannot afford any';
  return menuOption(
    label,
    submenuValue(title, options.map(upgradeOption)),
    disabledBy(hint),
  );
}

function presentLevelUp(view: ViewOf<'level-up'>): Presentation {
  const ofKind = (kind: LevelUpOption['kind']) => view.options.filter((option) => option.kind === kind);
  return {
    lines: [makeLine('panel', `Experience to spend: ${view.experience}`)],
    menu: {
      title: 'Level up',
      options: [
        upgradeMenuOption('Raise an attribute', 'Attributes', ofKind('attribute')),
        upgradeMenuOption('Raise a skill', 'Skills', ofKind('skill')),
        menuOption('Continue the story', actionValue({ type: 'finish-level-up' })),
      ],
    },
  };
}

/** The lines that introduce a view the first time it shows: its text, or a level-up's heading. */
export function introLines(view: PlayView): TerminalLine[] {
  switch (view.type) {
    case 'choice':
    case 'check':
    case 'combat':
      return [blankLine, makeLine('narration', view.text)];
    case 'ending':
      return [];
    case 'level-up':
      return [blankLine, makeLine('heading', `=== LEVEL UP: CHAPTER ${view.chapter} ===`)];
  }
}

function presentBody(view: PlayView, playerName: string): Presentation {
  switch (view.type) {
    case 'choice':
      return presentChoice(view);
    case 'check':
      return presentCheck(view);
    case 'combat':
      return presentCombat(view, playerName);
    case 'ending':
      return presentEnding(view);
    case 'level-up':
      return presentLevelUp(view);
  }
}

export function presentView(view: PlayView, { intro, playerName }: PresentOptions): Presentation {
  const body = presentBody(view, playerName);
  return intro ? { ...body, lines: [...introLines(view), ...body.lines] } : body;
}

/**
 * Two steps that stay at the same key show the view's text only once. A scene's key holds its text as rendered,
 * so a choice that comes back to its own scene and changes what the scene says shows the text again: the player
 * reads what the time spent did. A fight's rounds leave the text as it was and show it once.
 */
export function presentationKey(view: PlayView): string {
  return view.type === 'level-up' ? `level-up:${view.chapter}` : `${view.type}:${view.sceneId}\n${view.text}`;
}

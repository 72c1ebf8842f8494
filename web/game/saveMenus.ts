import {
  type BackupInfo,
  encodeSlotArgument,
  type LibraryEntry,
  manualSlots,
  type SlotInfo,
  type SlotKey,
  slotLabel,
} from '../persistence';
import type { Story } from '../story';
import { menuOption } from '../terminal/widgets';
import { commandValue, type GameMenu, type GameMenuOption, submenuValue } from './menuValue';
import { formatDate, saveSummaryText, slotLine } from './saveTexts';

const backOption: GameMenuOption = menuOption('Back', commandValue('back'));

export function pauseMenu(): GameMenu {
  return {
    title: 'Paused',
    options: [
      menuOption('Resume', commandValue('resume')),
      menuOption('Save game', commandValue('save-menu')),
      menuOption('Settings', commandValue('settings')),
      menuOption('Quit to the title screen (the game is autosaved as you play)', commandValue('title')),
    ],
  };
}

export function overwriteMenu(slot: string): GameMenu {
  return {
    title: `Overwrite ${slotLabel(slot)}? The old save is kept as a backup.`,
    options: [menuOption('Yes, overwrite it', commandValue('save-to', slot)), menuOption('No', commandValue('back'))],
  };
}

/** An occupied slot asks first; an empty one, or one the list does not hold, is written at once. */
function saveSlotOption(slot: string, info: SlotInfo | undefined): GameMenuOption {
  if (info === undefined) return menuOption(`${slotLabel(slot)}: empty`, commandValue('save-to', slot));
  if (info.status === 'empty') return menuOption(slotLine(info), commandValue('save-to', slot));
  const question = overwriteMenu(slot);
  return menuOption(slotLine(info), submenuValue(question.title, question.options));
}

export function saveMenu(saves: LibraryEntry): GameMenu {
  return {
    title: 'Save game',
    options: [
      ...manualSlots.map((slot) => saveSlotOption(slot, saves.infos.find((info) => info.slot === slot))),
      backOption,
    ],
  };
}

interface ListedSlot {
  readonly info: SlotInfo;
  readonly story: Story;
}

function savedAt(listed: ListedSlot): string | undefined {
  return listed.info.status === 'ok' ? listed.info.save.payload.play.savedAt : undefined;
}

/** Damaged slots have no time and go last; the sort is stable, so ties keep the listing order. */
function newestFirst(left: ListedSlot, right: ListedSlot): number {
  const [leftTime, rightTime] = [savedAt(left), savedAt(right)];
  if (leftTime === undefined || rightTime === undefined) {
    return Number(leftTime === undefined) - Number(rightTime === undefined);
  }
  return leftTime < rightTime ? 1 : leftTime > rightTime ? -1 : 0;
}

export function loadMenu(library: readonly LibraryEntry[]): GameMenu {
  const listed = library
    .flatMap(({ infos, story }) => infos.filter((info) => info.status !== 'empty').map((info) => ({ info, story })))
    .sort(newestFirst);
  return {
    title: 'Load game',
    options: [
      ...listed.map(({ info, story }) =>
        menuOption(
          `${story.title} - ${slotLine(info)}`,
          commandValue('load', encodeSlotArgument({ storyId: story.id, slot: info.slot })),
        ),
      ),
      backOption,
    ],
  };
}

export function damagedSlotMenu(key: SlotKey, backups: readonly BackupInfo[]): GameMenu {
  return {
    title: `${slotLabel(key.slot)} is damaged`,
    options: [
      ...backups.map((backup) =>
        menuOption(
          `Restore the copy from ${formatDate(backup.savedAt)}: ${saveSummaryText(backup.summary, backup.seconds)}`,
          commandValue('restore', encodeSlotArgument({ ...key, backupId: backup.id })),
        ),
      ),
      backOption,
    ],
  };
}

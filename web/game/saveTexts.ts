import { type SaveSummary, type SlotInfo, slotLabel } from '../persistence';

/** "1h 02m" from an hour on, "59m" below it. */
export function formatPlayTime(seconds: number): string {
  const minutes = Math.floor(seconds / 60);
  const hours = Math.floor(minutes / 60);
  if (hours === 0) return `${minutes}m`;
  return `${hours}h ${String(minutes % 60).padStart(2, '0')}m`;
}

/**
 * A stored time in the player's own time zone: "3 Mar 2026, 09:05". Saves and the archive are only
 * checked to hold a text there, so a text that is no time is shown as it stands rather than breaking
 * the menu that lists it. The formats are made when a time is shown: made while the page starts, the
 * first one costs the start several milliseconds.
 */
export function formatDate(time: string): string {
  const moment = new Date(time);
  if (Number.isNaN(moment.getTime())) return time;
  const day = moment.toLocaleDateString('en-GB', { day: 'numeric', month: 'short', year: 'numeric' });
  return `${day}, ${moment.toLocaleTimeString('en-GB', { hour: '2-digit', minute: '2-digit', hourCycle: 'h23' })}`;
}

export function saveSummaryText(summary: SaveSummary, seconds: number): string {
  return [
    summary.characterName,
    `level ${summary.level}`,
    `chapter ${summary.chapter}`,
    `${formatPlayTime(seconds)} played`,
  ].join(', ');
}

export function slotLine(info: SlotInfo): string {
  return `${slotLabel(info.slot)}: ${slotState(info)}`;
}

function slotState(info: SlotInfo): string {
  switch (info.status) {
    case 'empty':
      return 'empty';
    case 'damaged':
      return 'damaged';
    case 'ok': {
      const { play, summary } = info.save.payload;
      return `${saveSummaryText(summary, play.seconds)} (${formatDate(play.savedAt)})`;
    }
  }
}

import type { AppInfo } from '../persistence';

/** The pretend operating system's start-up, ending in the runtime the page found itself in. */
export function bootLines(info: AppInfo | null): readonly string[] {
  const runtime = info === null ? 'BROWSER (NO BACKEND)' : `${info.name.toUpperCase()} V${info.version}`;
  return [
    'TALEWRIGHT OS V1.0',
    'PHOSPHOR DISPLAY INITIALISED',
    '',
    'MEMORY CHECK .......... OK',
    'LOADING ARCHIVE ....... OK',
    `RUNTIME: ${runtime}`,
    '',
    'ARCHIVE READY.',
  ];
}

export const themes = ['green', 'amber', 'white', 'cyan'] as const;
export const typingSpeeds = ['off', 'slow', 'normal', 'fast'] as const;
export const textSizes = ['small', 'medium', 'large'] as const;

export type Theme = (typeof themes)[number];
export type TypingSpeed = (typeof typingSpeeds)[number];
export type TextSize = (typeof textSizes)[number];

/** The display settings; the key order is the order of the stored JSON text. */
export interface Settings {
  readonly flicker: boolean;
  readonly fontSize: TextSize;
  readonly glow: boolean;
  readonly highContrast: boolean;
  readonly scanlines: boolean;
  readonly speed: TypingSpeed;
  readonly theme: Theme;
}

export type SettingKey = keyof Settings;

export const settingKeys: readonly SettingKey[] = [
  'flicker',
  'fontSize',
  'glow',
  'highContrast',
  'scanlines',
  'speed',
  'theme',
];

/** The attributes through which the stylesheet applies a settings record. */
export interface DisplayAttributes {
  readonly contrast: 'high' | 'normal';
  readonly flicker: OnOff;
  readonly glow: OnOff;
  readonly scanlines: OnOff;
  readonly font: TextSize;
  readonly theme: Theme;
}

type OnOff = 'on' | 'off';

/** Someone who asked the system for reduced motion gets a still screen and lines shown at once. */
export function defaultSettings(reducedMotion: boolean): Settings {
  return {
    flicker: !reducedMotion,
    fontSize: 'medium',
    glow: true,
    highContrast: false,
    scanlines: true,
    speed: reducedMotion ? 'off' : 'normal',
    theme: 'green',
  };
}

type RawSettings = Readonly<Record<string, unknown>>;

/** Own keys only: a stored record is untrusted, and its prototype is not part of it. */
function rawField(raw: RawSettings, key: string): unknown {
  return Object.hasOwn(raw, key) ? raw[key] : undefined;
}

function booleanOr(value: unknown, fallback: boolean): boolean {
  return typeof value === 'boolean' ? value : fallback;
}

function oneOf<Word extends string>(words: readonly Word[], value: unknown, fallback: Word): Word {
  return words.find((word) => word === value) ?? fallback;
}

/** A valid record from anything at all; the legacy `effects` switch stands in for the three screen effects. */
export function normaliseSettings(raw: unknown, reducedMotion: boolean): Settings {
  const defaults = defaultSettings(reducedMotion);
  const fields: RawSettings = typeof raw === 'object' && raw !== null ? (raw as RawSettings) : {};
  const effect = (key: 'flicker' | 'glow' | 'scanlines') =>
    booleanOr(rawField(fields, key), booleanOr(rawField(fields, 'effects'), defaults[key]));
  return {
    flicker: effect('flicker'),
    fontSize: oneOf(textSizes, rawField(fields, 'fontSize'), defaults.fontSize),
    glow: effect('glow'),
    highContrast: booleanOr(rawField(fields, 'highContrast'), defaults.highContrast),
    scanlines: effect('scanlines'),
    speed: oneOf(typingSpeeds, rawField(fields, 'speed'), defaults.speed),
    theme: oneOf(themes, rawField(fields, 'theme'), defaults.theme),
  };
}

/** The word after this one, the first after the last; a word not in the list also moves to the first. */
function nextWord<Word extends string>(words: readonly [Word, ...Word[]], current: Word): Word {
  return words[(words.indexOf(current) + 1) % words.length] ?? words[0];
}

export function cycleSetting(settings: Settings, key: SettingKey): Settings {
  switch (key) {
    case 'theme':
      return { ...settings, theme: nextWord(themes, settings.theme) };
    case 'speed':
      return { ...settings, speed: nextWord(typingSpeeds, settings.speed) };
    case 'fontSize':
      return { ...settings, fontSize: nextWord(textSizes, settings.fontSize) };
    default:
      return { ...settings, [key]: !settings[key] };
  }
}

export function isInstantSpeed(speed: TypingSpeed): boolean {
  return speed === 'off';
}

function onOff(on: boolean): OnOff {
  return on ? 'on' : 'off';
}

export function displayAttributes(settings: Settings): DisplayAttributes {
  return {
    contrast: settings.highContrast ? 'high' : 'normal',
    flicker: onOff(settings.flicker),
    glow: onOff(settings.glow),
    scanlines: onOff(settings.scanlines),
    font: settings.fontSize,
    theme: settings.theme,
  };
}

import { describe, expect, it } from 'vitest';
import {
  cycleSetting,
  defaultSettings,
  displayAttributes,
  isInstantSpeed,
  normaliseSettings,
  settingKeys,
  type SettingKey,
  type Settings,
} from './settings';

const defaults = defaultSettings(false);

describe('defaultSettings', () => {
  it('serialises in the stored key order', () => {
    expect(JSON.stringify(defaults)).toBe(
      '{"flicker":true,"fontSize":"medium","glow":true,"highContrast":false,"scanlines":true,"speed":"normal","theme":"green"}',
    );
    expect(Object.keys(defaults)).toEqual(settingKeys);
  });

  it('stills the screen and shows lines at once under reduced motion', () => {
    expect(defaultSettings(true)).toEqual({ ...defaults, flicker: false, speed: 'off' });
  });
});

describe('normaliseSettings', () => {
  it.each([undefined, null, 7, 'amber', true, [], ['theme', 'amber'], () => 1])('gives the defaults for %j', (raw) => {
    expect(JSON.stringify(normaliseSettings(raw, false))).toBe(JSON.stringify(defaults));
  });

  it.each<[string, unknown, Partial<Settings>]>([
    ['the legacy effects switch off', { effects: false }, { flicker: false, glow: false, scanlines: false }],
    ['an explicit key beside effects', { effects: false, glow: true }, { flicker: false, scanlines: false }],
    ['effects leaving high contrast alone', { effects: true, highContrast: 'yes' }, {}],
    ['a theme in the wrong case', { theme: 'Amber' }, {}],
    ['a speed given as a rate', { speed: 40 }, {}],
    ['valid words', { theme: 'cyan', fontSize: 'large', speed: 'fast' }, { theme: 'cyan', fontSize: 'large', speed: 'fast' }],
    ['booleans', { highContrast: true, flicker: false }, { highContrast: true, flicker: false }],
  ])('reads %s', (_, raw, changes) => {
    expect(normaliseSettings(raw, false)).toEqual({ ...defaults, ...changes });
  });

  it('drops unknown keys and keeps the stored key order', () => {
    const result = normaliseSettings({ theme: 'white', effects: true, extra: 1, flicker: false }, false);
    expect(Object.keys(result)).toEqual(settingKeys);
  });

  it('reads no setting from the prototype', () => {
    const raw = Object.create({ theme: 'amber', glow: false }) as object;
    expect(normaliseSettings(raw, false)).toEqual(defaults);
  });

  it('lets a stored speed win over the reduced-motion default', () => {
    expect(normaliseSettings({ speed: 'fast' }, true)).toEqual({ ...defaultSettings(true), speed: 'fast' });
  });
});

describe('cycleSetting', () => {
  it.each<[SettingKey, unknown[]]>([
    ['theme', ['amber', 'white', 'cyan', 'green']],
    ['speed', ['fast', 'off', 'slow', 'normal']],
    ['fontSize', ['large', 'small', 'medium']],
    ['highContrast', [true, false]],
    ['glow', [false, true]],
  ])('moves %s round its values', (key, values) => {
    const seen: unknown[] = [];
    let settings = defaults;
    for (const _ of values) {
      settings = cycleSetting(settings, key);
      seen.push(settings[key]);
    }
    expect(seen).toEqual(values);
  });

  it('changes only the one field and keeps the key order', () => {
    const result = cycleSetting(Object.freeze(defaults), 'scanlines');
    expect(result).toEqual({ ...defaults, scanlines: false });
    expect(Object.keys(result)).toEqual(settingKeys);
  });

  it('moves a value that is not in its list to the first one', () => {
    const stray = { ...defaults, theme: 'purple' } as unknown as Settings;
    expect(cycleSetting(stray, 'theme').theme).toBe('green');
  });
});

describe('isInstantSpeed', () => {
  it.each([
    ['off', true],
    ['slow', false],
    ['normal', false],
    ['fast', false],
  ] as const)('%s: %s', (speed, instant) => {
    expect(isInstantSpeed(speed)).toBe(instant);
  });
});

describe('displayAttributes', () => {
  it('names the defaults', () => {
    expect(displayAttributes(defaults)).toEqual({
      contrast: 'normal',
      flicker: 'on',
      glow: 'on',
      scanlines: 'on',
      font: 'medium',
      theme: 'green',
    });
  });

  it('names every setting that is switched away from its default', () => {
    const changed: Settings = {
      ...defaults,
      highContrast: true,
      flicker: false,
      glow: false,
      scanlines: false,
      fontSize: 'small',
      theme: 'amber',
    };
    expect(displayAttributes(changed)).toEqual({
      contrast: 'high',
      flicker: 'off',
      glow: 'off',
      scanlines: 'off',
      font: 'small',
      theme: 'amber',
    });
  });
});

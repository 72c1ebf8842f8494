import type { Attribute, Skill } from '../story';

/** The fixed numbers of character creation, raises and standings; no story can change them. */
export const coreRules = {
  attributeBase: 3,
  attributeCreationMaximum: 8,
  attributeMaximum: 10,
  attributePoints: 12,
  favouredSkillBonus: 1,
  nameMaximumLength: 24,
  partyMaximum: 1,
  skillCreationMaximum: 4,
  skillMaximum: 10,
  skillPoints: 10,
  standingMaximum: 100,
  standingMinimum: -100,
} as const;

/** An attribute raise costs this many times the new value. */
export const experienceRules = { attributeCostMultiplier: 2 } as const;

export interface GrowthProfile {
  readonly attributes: readonly Attribute[];
  readonly skills: readonly Skill[];
}

/** The raise rotations of companions by behaviour; scripted companions grow by their own rule. */
export const growthProfiles: {
  readonly aggressive: GrowthProfile;
  readonly defensive: GrowthProfile;
  readonly support: GrowthProfile;
} = {
  aggressive: { attributes: ['might', 'agility', 'endurance'], skills: ['melee', 'marksmanship', 'athletics'] },
  defensive: { attributes: ['endurance', 'might', 'agility'], skills: ['athletics', 'melee', 'survival'] },
  support: { attributes: ['insight', 'intellect', 'presence'], skills: ['medicine', 'tinkering', 'persuasion'] },
};

/** The attribute that governs each skill in checks. */
export const skillAttributes: { readonly [skill in Skill]: Attribute } = {
  melee: 'might',
  marksmanship: 'agility',
  stealth: 'agility',
  athletics: 'endurance',
  piloting: 'agility',
  tinkering: 'intellect',
  lore: 'intellect',
  medicine: 'insight',
  survival: 'insight',
  persuasion: 'presence',
  deception: 'presence',
  intimidation: 'presence',
  mysticism: 'insight',
};

/** The constants of fights. */
export const combatRules = {
  allyTargetChances: { focusFire: 2, free: 2, holdBack: 1, protect: 3 },
  allyTargetDie: 4,
  damageBonusDivisor: 2,
  defeatHealthDivisor: 4,
  defendBonus: 4,
  defendFocus: 1,
  disableRounds: 2,
  initiativeDie: 20,
  moraleShift: 25,
  refuseOrdersBelow: -25,
  tacticHealing: '2d4',
  unarmedDamage: '1d3',
  woundedPercent: 50,
} as const;

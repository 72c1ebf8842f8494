// The words of the story format as plain lists, so that the page can walk them without the schemas built on them.

/** The six attributes, in the order used wherever all of them are listed or named in a message. */
export const attributeWords = ['might', 'agility', 'endurance', 'intellect', 'insight', 'presence'] as const;

/** The thirteen skills, in canonical order. */
export const skillWords = [
  'melee',
  'marksmanship',
  'stealth',
  'athletics',
  'piloting',
  'tinkering',
  'lore',
  'medicine',
  'survival',
  'persuasion',
  'deception',
  'intimidation',
  'mysticism',
] as const;

export const difficultyWords = ['gentle', 'standard', 'hard', 'brutal'] as const;

export const abilityTargetWords = ['enemy', 'allEnemies', 'ally', 'self'] as const;

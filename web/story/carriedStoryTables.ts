// What the carried story "Z Adadiza de Vazoder" must hold, table by table, for its conformance tests.
import type { Requirement } from './requirements';
import type { StoryEffectKey } from './effects';

export type CheckRow = readonly [
  scene: string,
  chapter: number,
  skill: string,
  dc: number,
  criticalOutcomes: readonly string[],
  success: string,
  failure: string,
];

type TacticRow = readonly [id: string, skill: string, dc: number, effect: string];

export interface FightRow {
  scene: string;
  enemies: readonly (readonly [enemy: string, count: number])[];
  canFlee: boolean;
  /** Where win, lose, flee and surrender lead; undefined where the fight has no such outcome. */
  targets: readonly [win: string, lose: string, flee: string | undefined, surrender: string];
  tactics: readonly TacticRow[];
}

export interface BranchRow {
  scene: string;
  routes: readonly (readonly [when: Requirement, next: string])[];
  otherwise: string;
}

export interface EndingRow {
  scene: string;
  endingId: string;
  kind: string;
  secret: boolean;
  title: string;
}

export const carriedStoryId = 'charter-in-arrears';

/** Every scene id of each chapter, in file order. */
export const sceneIdsByChapter: Readonly<Record<number, readonly string[]>> = {
  1: [
    'ch1_start', 'ch1_ledger', 'ch1_ledger_lore', 'ch1_captain_hall', 'ch1_captain_questions', 'ch1_q_skerrow',
    'ch1_q_auditor', 'ch1_q_krass', 'ch1_refuse_warning', 'ch1_refuse_confirm', 'ch1_accept', 'ch1_thane_first',
    'ch1_thane_flatter', 'ch1_thane_bribe', 'ch1_thane_stonewall', 'ch1_thane_public', 'ch1_leave_ship',
    'ch1_anchorage', 'ch1_orsa', 'ch1_orsa_haggle', 'ch1_orsa_pay', 'ch1_orsa_threaten', 'ch1_tamsin_intro',
    'ch1_tamsin_story', 'ch1_tamsin_lie', 'ch1_gossip', 'ch1_gossip_clerk', 'ch1_gossip_bondsman',
    'ch1_gossip_dough', 'ch1_supplies', 'ch1_dock_branch', 'ch1_clean_departure', 'ch1_shakedown', 'ch1_robbed',
    'ch1_departure', 'ch1_wages', 'ch1_navigator', 'ch1_launch_branch', 'ch1_launch_uneasy', 'ch1_launch',
    'ending_clean_hands',
  ],
  2: [
    'ch2_start', 'ch2_ship', 'ch2_day_branch', 'ch2_thane', 'ch2_thane_honest', 'ch2_thane_trim',
    'ch2_thane_refuse', 'ch2_strike', 'ch2_strike_listen', 'ch2_strike_pay', 'ch2_strike_promise',
    'ch2_strike_break', 'ch2_strike_fight', 'ch2_strike_lose', 'ch2_cargo', 'ch2_cargo_fix', 'ch2_cargo_treat',
    'ch2_cargo_jettison', 'ch2_quiet_hour', 'ch2_quiet_foundry', 'ch2_quiet_reassure', 'ch2_night_walk',
    'ch2_night_stowaway', 'ch2_night_wren', 'ch2_navigator', 'ch2_navigator_ask', 'ch2_navigator_price',
    'ch2_krass_arrives', 'ch2_krass_hail', 'ch2_krass_parley', 'ch2_krass_sell', 'ch2_krass_leverage',
    'ch2_krass_refuse', 'ch2_boarders', 'ch2_boarded', 'ch2_arrival',
  ],
  3: [
    'ch3_start', 'ch3_dock', 'ch3_steward', 'ch3_steward_press', 'ch3_hub', 'ch3_governor', 'ch3_governor_demand',
    'ch3_governor_plead', 'ch3_governor_water', 'ch3_governor_lies', 'ch3_governor_confession', 'ch3_governor_lien',
    'ch3_governor_want', 'ch3_study', 'ch3_study_safe', 'ch3_study_pocket', 'ch3_study_ask', 'ch3_foundry',
    'ch3_foundry_workers', 'ch3_foundry_sick', 'ch3_foundry_corwin', 'ch3_foundry_corwin_tamsin', 'ch3_sump_way',
    'ch3_sump_guard', 'ch3_sump_climb', 'ch3_sump_branch', 'ch3_sump_fight', 'ch3_sump', 'ch3_sump_poison',
    'ch3_sump_fix', 'ch3_sump_sample', 'ch3_sump_brother', 'ch3_sump_treat', 'ch3_truth', 'ch3_truth_tell',
    'ch3_truth_hide', 'ch3_truth_leverage', 'ch3_collect', 'ch3_foreclose', 'ch3_foreclose_do', 'ch3_riot',
    'ch3_restructure', 'ch3_restructure_check', 'ch3_falsify', 'ch3_falsify_check', 'ch3_burn', 'ch3_burn_do',
    'ch3_burn_riot', 'ch3_agents_branch', 'ch3_agents_warn', 'ch3_agents_parley', 'ch3_agents_fight',
    'ch3_agents_lose', 'ch3_closing',
  ],
  4: [
    'ch4_start', 'ch4_eve', 'ch4_tamsin', 'ch4_tamsin_truth', 'ch4_tamsin_stay', 'ch4_tamsin_leave', 'ch4_crew',
    'ch4_crew_pay', 'ch4_crew_speech', 'ch4_captain', 'ch4_captain_truth', 'ch4_captain_silence', 'ch4_books',
    'ch4_books_lore', 'ch4_books_hide', 'ch4_hall', 'ch4_hall_branch', 'ch4_hall_fight', 'ch4_hall_lose',
    'ch4_krass_move', 'ch4_dividend', 'ch4_audit_branch', 'ch4_audit_foreclose', 'ch4_audit_confess',
    'ch4_audit_forged', 'ch4_forgery_check', 'ch4_forgery_caught', 'ch4_audit_restructure', 'ch4_audit_doubts',
    'ch4_audit_doubts_check', 'ch4_burnt', 'ch4_burnt_branch', 'ch4_mutiny', 'ending_honest_ledger',
    'ending_fair_price', 'ending_burnt_book', 'ending_struck_from_the_roll', 'ending_last_dividend',
  ],
};

/** The checks: scene, chapter, skill, dc, the critical outcomes it writes, where success and failure lead. */
export const checkTable: readonly CheckRow[] = [
  ['ch1_ledger_lore', 1, 'lore', 16, [], 'ch1_captain_hall', 'ch1_captain_hall'],
  ['ch1_thane_flatter', 1, 'persuasion', 14, ['critSuccess', 'critFailure'], 'ch1_leave_ship', 'ch1_leave_ship'],
  ['ch1_thane_bribe', 1, 'deception', 17, ['critSuccess'], 'ch1_leave_ship', 'ch1_leave_ship'],
  ['ch1_thane_stonewall', 1, 'intimidation', 14, [], 'ch1_leave_ship', 'ch1_leave_ship'],
  ['ch1_orsa_haggle', 1, 'persuasion', 14, ['critSuccess'], 'ch1_anchorage', 'ch1_anchorage'],
  ['ch1_orsa_threaten', 1, 'intimidation', 14, [], 'ch1_anchorage', 'ch1_anchorage'],
  ['ch1_tamsin_lie', 1, 'deception', 14, [], 'ch1_anchorage', 'ch1_anchorage'],
  ['ch2_thane_trim', 2, 'deception', 17, [], 'ch2_day_branch', 'ch2_day_branch'],
  ['ch2_strike_promise', 2, 'persuasion', 14, ['critSuccess'], 'ch2_day_branch', 'ch2_strike_fight'],
  ['ch2_strike_break', 2, 'intimidation', 14, [], 'ch2_day_branch', 'ch2_strike_fight'],
  ['ch2_cargo_fix', 2, 'tinkering', 14, [], 'ch2_day_branch', 'ch2_day_branch'],
  ['ch2_cargo_treat', 2, 'medicine', 12, [], 'ch2_day_branch', 'ch2_day_branch'],
  ['ch2_quiet_reassure', 2, 'persuasion', 14, [], 'ch2_day_branch', 'ch2_day_branch'],
  ['ch2_night_stowaway', 2, 'stealth', 14, [], 'ch2_night_wren', 'ch2_day_branch'],
  ['ch2_navigator_ask', 2, 'persuasion', 15, [], 'ch2_navigator_price', 'ch2_navigator_price'],
  ['ch2_krass_parley', 2, 'persuasion', 14, [], 'ch2_arrival', 'ch2_boarders'],
  ['ch3_governor_water', 3, 'persuasion', 15, ['critSuccess'], 'ch3_governor_confession', 'ch3_governor_lies'],
  ['ch3_study_safe', 3, 'tinkering', 15, [], 'ch3_hub', 'ch3_hub'],
  ['ch3_study_pocket', 3, 'stealth', 15, [], 'ch3_hub', 'ch3_hub'],
  ['ch3_study_ask', 3, 'persuasion', 14, [], 'ch3_hub', 'ch3_hub'],
  ['ch3_foundry_sick', 3, 'medicine', 14, [], 'ch3_foundry_corwin', 'ch3_foundry_corwin'],
  ['ch3_sump_guard', 3, 'deception', 14, [], 'ch3_hub', 'ch3_hub'],
  ['ch3_sump_climb', 3, 'athletics', 14, [], 'ch3_hub', 'ch3_hub'],
  ['ch3_sump_fix', 3, 'tinkering', 14, [], 'ch3_sump_poison', 'ch3_sump_poison'],
  ['ch3_sump_treat', 3, 'medicine', 14, [], 'ch3_sump', 'ch3_sump'],
  ['ch3_truth_leverage', 3, 'intimidation', 14, [], 'ch3_hub', 'ch3_hub'],
  ['ch3_restructure_check', 3, 'persuasion', 16, ['critSuccess'], 'ch3_agents_branch', 'ch3_agents_branch'],
  ['ch3_falsify_check', 3, 'deception', 17, ['critSuccess'], 'ch3_agents_branch', 'ch3_agents_branch'],
  ['ch3_agents_parley', 3, 'deception', 15, [], 'ch3_closing', 'ch3_agents_fight'],
  ['ch4_tamsin_truth', 4, 'persuasion', 16, [], 'ch4_tamsin_stay', 'ch4_tamsin_leave'],
  ['ch4_crew_speech', 4, 'persuasion', 14, [], 'ch4_eve', 'ch4_eve'],
  ['ch4_books_lore', 4, 'lore', 14, [], 'ch4_eve', 'ch4_eve'],
  ['ch4_books_hide', 4, 'deception', 15, [], 'ch4_eve', 'ch4_eve'],
  ['ch4_dividend', 4, 'persuasion', 14, ['critSuccess'], 'ending_last_dividend', 'ch4_audit_branch'],
  ['ch4_audit_confess', 4, 'persuasion', 15, [], 'ending_honest_ledger', 'ch4_audit_foreclose'],
  ['ch4_forgery_check', 4, 'deception', 15, [], 'ending_fair_price', 'ch4_forgery_caught'],
  ['ch4_audit_doubts_check', 4, 'persuasion', 15, [], 'ending_honest_ledger', 'ch4_audit_doubts'],
];

const armsmanTactics: readonly TacticRow[] = [
  ['shout', 'intimidation', 13, 'lowerMorale'],
  ['seal', 'tinkering', 12, 'disableEnemy'],
  ['aim', 'marksmanship', 10, 'grantAdvantage'],
  ['dress', 'medicine', 10, 'healAlly'],
];

const riotTactics: readonly TacticRow[] = [
  ['shout', 'intimidation', 13, 'lowerMorale'],
  ['call', 'persuasion', 13, 'lowerMorale'],
  ['seal', 'tinkering', 12, 'disableEnemy'],
  ['dress', 'medicine', 10, 'healAlly'],
];

const riotEnemies = [['foundry_enforcer', 1], ['foundry_rioter', 2]] as const;

/** The fights; every one allows surrender. */
export const fightTable: readonly FightRow[] = [
  {
    scene: 'ch1_shakedown',
    enemies: [['dock_thug', 2]],
    canFlee: true,
    targets: ['ch1_departure', 'ch1_robbed', 'ch1_departure', 'ch1_robbed'],
    tactics: [
      ['shout', 'intimidation', 12, 'lowerMorale'],
      ['jam', 'tinkering', 12, 'disableEnemy'],
      ['aim', 'marksmanship', 10, 'grantAdvantage'],
    ],
  },
  {
    scene: 'ch2_strike_fight',
    enemies: [['deck_striker', 3]],
    canFlee: true,
    targets: ['ch2_day_branch', 'ch2_strike_lose', 'ch2_ship', 'ch2_strike_pay'],
    tactics: [
      ['shout', 'intimidation', 12, 'lowerMorale'],
      ['call', 'persuasion', 12, 'lowerMorale'],
      ['aim', 'marksmanship', 10, 'grantAdvantage'],
    ],
  },
  {
    scene: 'ch2_boarders',
    enemies: [['krass_armsman', 2]],
    canFlee: true,
    targets: ['ch2_arrival', 'ch2_boarded', 'ch2_boarded', 'ch2_boarded'],
    tactics: armsmanTactics,
  },
  {
    scene: 'ch3_sump_fight',
    enemies: [['sump_ganger', 2]],
    canFlee: true,
    targets: ['ch3_sump', 'ch3_sump', 'ch3_hub', 'ch3_sump'],
    tactics: [
      ['shout', 'intimidation', 12, 'lowerMorale'],
      ['dark', 'tinkering', 12, 'disableEnemy'],
      ['aim', 'marksmanship', 10, 'grantAdvantage'],
      ['dress', 'medicine', 10, 'healAlly'],
    ],
  },
  {
    scene: 'ch3_riot',
    enemies: riotEnemies,
    canFlee: true,
    targets: ['ch3_agents_branch', 'ch3_agents_branch', 'ch3_agents_branch', 'ch3_agents_branch'],
    tactics: riotTactics,
  },
  {
    scene: 'ch3_burn_riot',
    enemies: riotEnemies,
    canFlee: true,
    targets: ['ch3_agents_branch', 'ch3_agents_branch', 'ch3_agents_branch', 'ch3_agents_branch'],
    tactics: riotTactics,
  },
  {
    scene: 'ch3_agents_fight',
    enemies: [['krass_armsman', 2]],
    canFlee: true,
    targets: ['ch3_closing', 'ch3_agents_lose', 'ch3_agents_lose', 'ch3_agents_lose'],
    tactics: armsmanTactics,
  },
  {
    scene: 'ch4_hall_fight',
    enemies: [['krass_armsman', 2]],
    canFlee: false,
    targets: ['ch4_krass_move', 'ch4_hall_lose', undefined, 'ch4_hall_lose'],
    tactics: armsmanTactics,
  },
];

const flag = (name: string): Requirement => ({ flag: name });
const tamsinInParty: Requirement = { companion: 'tamsin_rook', is: 'inParty' };

/** The branches: routes in order, then where play goes when none holds. */
export const branchTable: readonly BranchRow[] = [
  {
    scene: 'ch1_dock_branch',
    routes: [[{ relationship: 'orsa_dunmere', atLeast: 3 }, 'ch1_clean_departure']],
    otherwise: 'ch1_shakedown',
  },
  {
    scene: 'ch1_launch_branch',
    routes: [[{ counter: 'crew_grievance', atLeast: 2 }, 'ch1_launch_uneasy']],
    otherwise: 'ch1_launch',
  },
  {
    scene: 'ch2_day_branch',
    routes: [[{ counter: 'ship_days', atLeast: 4 }, 'ch2_krass_arrives']],
    otherwise: 'ch2_ship',
  },
  {
    scene: 'ch3_sump_branch',
    routes: [
      [tamsinInParty, 'ch3_sump'],
      [flag('wren_hidden'), 'ch3_sump'],
    ],
    otherwise: 'ch3_sump_fight',
  },
  {
    scene: 'ch3_agents_branch',
    routes: [
      [flag('burnt_ledger'), 'ch3_closing'],
      [flag('krass_ally'), 'ch3_agents_warn'],
      [flag('krass_enemy'), 'ch3_agents_fight'],
    ],
    otherwise: 'ch3_agents_parley',
  },
  {
    scene: 'ch4_hall_branch',
    routes: [
      [flag('burnt_ledger'), 'ch4_burnt'],
      [{ all: [flag('krass_enemy'), { not: flag('hall_fight_done') }] }, 'ch4_hall_fight'],
    ],
    otherwise: 'ch4_krass_move',
  },
  {
    scene: 'ch4_audit_branch',
    routes: [
      [flag('foreclosed'), 'ch4_audit_foreclose'],
      [flag('books_forged'), 'ch4_audit_forged'],
    ],
    otherwise: 'ch4_audit_restructure',
  },
  {
    scene: 'ch4_audit_forged',
    routes: [
      [flag('forgery_flawed'), 'ch4_forgery_caught'],
      [flag('thane_bribed'), 'ending_fair_price'],
    ],
    otherwise: 'ch4_forgery_check',
  },
  {
    scene: 'ch4_audit_restructure',
    routes: [[{ counter: 'audit_doubt', atLeast: 5 }, 'ch4_audit_doubts']],
    otherwise: 'ending_honest_ledger',
  },
  {
    scene: 'ch4_burnt_branch',
    routes: [[{ reputation: 'house_vantholt', atLeast: 0 }, 'ending_burnt_book']],
    otherwise: 'ch4_mutiny',
  },
];

export const endingTable: readonly EndingRow[] = [
  { scene: 'ending_clean_hands', endingId: 'clean_hands', kind: 'neutral', secret: false, title: 'Clean Hands' },
  { scene: 'ending_honest_ledger', endingId: 'honest_ledger', kind: 'good', secret: false, title: 'The Honest Ledger' },
  { scene: 'ending_fair_price', endingId: 'fair_price', kind: 'bittersweet', secret: false, title: 'A Fair Price' },
  { scene: 'ending_burnt_book', endingId: 'burnt_book', kind: 'bittersweet', secret: false, title: 'The Burnt Book' },
  {
    scene: 'ending_struck_from_the_roll',
    endingId: 'struck_from_the_roll',
    kind: 'bad',
    secret: false,
    title: 'Struck from the Roll',
  },
  { scene: 'ending_last_dividend', endingId: 'last_dividend', kind: 'good', secret: true, title: 'The Last Dividend' },
];

/** The one choice that opens the secret ending, first in `ch4_krass_move`. */
export const secretChoiceRequirement: Requirement = {
  all: [
    { item: 'krass_lien' },
    flag('krass_paid_passage'),
    { any: [flag('saw_krass_debt'), flag('saw_second_discrepancy')] },
    { reputation: 'exchequer', atLeast: 1 },
    { relationship: 'auditor_thane', atLeast: 3 },
  ],
};

/** Chapters by number: id, title, experience award, and scene counts by kind. */
export const chapterTable = [
  { number: 1, id: 'chapter_one', title: 'The Writ', xpAward: 20, kinds: [18, 7, 1, 12, 2, 1] },
  { number: 2, id: 'chapter_two', title: 'The Long Reach', xpAward: 30, kinds: [12, 9, 2, 12, 1, 0] },
  { number: 3, id: 'chapter_three', title: 'Skerrow Station', xpAward: 40, kinds: [24, 13, 4, 11, 2, 0] },
  { number: 4, id: 'chapter_four', title: 'The Reckoning', xpAward: 50, kinds: [9, 8, 1, 10, 5, 5] },
] as const;

/** The only links from one chapter into another. */
export const chapterLinks: readonly (readonly [from: string, to: string])[] = [
  ['ch1_launch_uneasy', 'ch2_start'],
  ['ch1_launch', 'ch2_start'],
  ['ch2_arrival', 'ch3_start'],
  ['ch3_closing', 'ch4_start'],
];

type EffectCounts = Partial<Record<StoryEffectKey, number>>;

/** Uses of each effect in the whole story, the tonic vial's included. */
export const effectTotals: EffectCounts = {
  setFlag: 197,
  addJournal: 98,
  addCounter: 64,
  adjustRelationship: 43,
  addReputation: 34,
  adjustLoyalty: 20,
  modifyHealth: 9,
  giveItem: 8,
  modifyFocus: 7,
  recruit: 4,
  removeItem: 3,
  dismiss: 1,
};

/** How the totals are shared out: chapter by chapter, and the one effect of the items file. */
export const effectBudget: Readonly<Record<number | 'items', EffectCounts>> = {
  1: {
    setFlag: 43,
    addJournal: 26,
    addCounter: 13,
    adjustRelationship: 15,
    addReputation: 4,
    adjustLoyalty: 4,
    modifyHealth: 2,
    giveItem: 4,
    recruit: 4,
  },
  2: {
    setFlag: 50,
    addJournal: 26,
    addCounter: 29,
    adjustRelationship: 3,
    addReputation: 8,
    adjustLoyalty: 5,
    modifyHealth: 2,
    modifyFocus: 1,
    removeItem: 1,
  },
  3: {
    setFlag: 72,
    addJournal: 30,
    addCounter: 13,
    adjustRelationship: 22,
    addReputation: 16,
    adjustLoyalty: 7,
    modifyHealth: 2,
    giveItem: 4,
    modifyFocus: 4,
    removeItem: 2,
  },
  4: {
    setFlag: 32,
    addJournal: 16,
    addCounter: 9,
    adjustRelationship: 3,
    addReputation: 6,
    adjustLoyalty: 4,
    modifyHealth: 2,
    modifyFocus: 2,
    dismiss: 1,
  },
  items: { modifyHealth: 1 },
};

/** The flags the story sets; each is set by at least one effect and none is ever cleared. */
export const storyFlags: readonly string[] = [
  'bonds_voided', 'books_done', 'books_forged', 'bought_supplies', 'broke_strike', 'burnt_ledger',
  'captain_confessed', 'captain_done', 'captain_silent', 'cargo_done', 'cargo_lost', 'cargo_saved',
  'confess_tried', 'corwin_helped', 'corwin_saved', 'crew_done', 'foreclosed', 'forgery_flawed', 'gossip_heard',
  'got_lien', 'governor_confessed', 'governor_denied', 'hall_fight_done', 'heard_steward_warning',
  'heard_sump_rumour', 'hid_sump', 'knows_sump_poisoned', 'krass_alerted', 'krass_ally', 'krass_enemy',
  'krass_exposed', 'krass_has_copy', 'krass_neutral', 'krass_paid_passage', 'krass_warned_you', 'krass_wary',
  'lied_to_tamsin', 'met_corwin', 'met_governor', 'met_orsa', 'met_tamsin', 'navigator_done', 'navigator_paid',
  'navigator_promised', 'navigator_warned', 'plea_tried', 'promised_fair', 'promised_nothing', 'promised_spare',
  'promised_wages', 'quiet_done', 'reserve_spent', 'rested', 'rested_eve', 'rested_here', 'restructured',
  'restructured_poorly', 'saved_brae', 'saw_corwin', 'saw_foundry', 'saw_krass_debt', 'saw_poison_victims',
  'saw_second_discrepancy', 'saw_sump', 'sold_secret', 'stowaway_lost', 'strike_done', 'study_failed',
  'study_noticed', 'sump_access', 'sump_decided', 'sump_fix_known', 'tamsin_done', 'tamsin_leaves', 'tamsin_stays',
  'tamsin_turned_away', 'thane_assurance', 'thane_bribe_refused', 'thane_bribed', 'thane_caught_trim',
  'thane_done', 'thane_flattered', 'thane_public', 'thane_saw_everything', 'thane_stonewalled', 'thane_trimmed',
  'told_colony', 'told_crew_truth', 'told_tamsin_truth', 'tried_fix', 'used_leverage', 'wages_paid', 'wren_hidden',
  'wren_reported',
];

export const storyCounters = ['audit_doubt', 'crew_grievance', 'ship_days'] as const;

/** The requirement forms the story uses; the others (attribute, origin, background, chapterAtLeast) never occur. */
export const requirementFormsUsed = [
  'flag',
  'not',
  'all',
  'any',
  'skill',
  'relationship',
  'reputation',
  'counter',
  'companion',
  'item',
] as const;

/** The widest change each standing takes in one effect, as [lowest, highest]. */
export const standingRanges = {
  addReputation: [-10, 10],
  adjustRelationship: [-5, 5],
  adjustLoyalty: [-10, 8],
} as const;

import { z } from 'zod';
import { storyEffectSchema } from './effects';
import { snakeCaseId } from './ids';
import { requirementSchema } from './requirements';
import { skillName } from './vocabulary';
import { boundedWholeNumber, nonEmptyText, wholeNumber, yesNo } from './values';

export const endingKindWords = ['good', 'bad', 'bittersweet', 'neutral'] as const;
export const tacticEffectWords = ['lowerMorale', 'disableEnemy', 'grantAdvantage', 'healAlly'] as const;

export const endingKindSchema = z.enum(endingKindWords);
export const tacticEffectSchema = z.enum(tacticEffectWords);

export type EndingKind = z.infer<typeof endingKindSchema>;
export type TacticEffect = z.infer<typeof tacticEffectSchema>;

const effectList = z.array(storyEffectSchema);
const difficultyClass = boundedWholeNumber(1, 40);

export const choiceSchema = z.strictObject({
  effects: effectList.default([]),
  hideWhenLocked: yesNo.default(false),
  lockedText: nonEmptyText.optional(),
  next: snakeCaseId,
  requires: requirementSchema.optional(),
  says: nonEmptyText.optional(),
  text: nonEmptyText,
});

export const outcomeSchema = z.strictObject({
  effects: effectList.default([]),
  next: snakeCaseId,
  text: nonEmptyText.optional(),
});

export const tacticSchema = z.strictObject({
  dc: difficultyClass,
  effect: tacticEffectSchema,
  id: snakeCaseId,
  label: nonEmptyText,
  skill: skillName,
});

export const enemyEntrySchema = z.strictObject({
  count: wholeNumber().min(1).default(1),
  enemy: snakeCaseId,
});

export const branchRouteSchema = z.strictObject({
  next: snakeCaseId,
  when: requirementSchema,
});

/** The keys every scene kind starts with. */
const sceneBase = {
  id: snakeCaseId,
  onEnter: effectList.default([]),
};

export const choiceSceneSchema = z.strictObject({
  ...sceneBase,
  choices: z.array(choiceSchema).min(1),
  text: nonEmptyText,
  type: z.literal('scene'),
});

export const checkSceneSchema = z.strictObject({
  ...sceneBase,
  critFailure: outcomeSchema.optional(),
  critSuccess: outcomeSchema.optional(),
  dc: difficultyClass,
  failure: outcomeSchema,
  skill: skillName,
  success: outcomeSchema,
  text: nonEmptyText,
  type: z.literal('check'),
});

export const combatSceneSchema = z
  .strictObject({
    ...sceneBase,
    canFlee: yesNo.default(true),
    canSurrender: yesNo.default(false),
    enemies: z.array(enemyEntrySchema).min(1),
    flee: outcomeSchema.optional(),
    lose: outcomeSchema,
    surrender: outcomeSchema.optional(),
    tactics: z.array(tacticSchema).default([]),
    text: nonEmptyText,
    type: z.literal('combat'),
    win: outcomeSchema,
  })
  .superRefine((scene, context) => {
    if (scene.canFlee && scene.flee === undefined) {
      context.addIssue({ code: 'custom', message: 'a fight that allows fleeing needs a flee outcome', path: ['flee'] });
    }
    if (scene.canSurrender && scene.surrender === undefined) {
      context.addIssue({
        code: 'custom',
        message: 'a fight that allows surrender needs a surrender outcome',
        path: ['surrender'],
      });
    }
  });

export const eventSceneSchema = z.strictObject({
  ...sceneBase,
  effects: effectList.min(1),
  next: snakeCaseId,
  text: nonEmptyText.optional(),
  type: z.literal('event'),
});

export const branchSceneSchema = z.strictObject({
  ...sceneBase,
  otherwise: snakeCaseId,
  routes: z.array(branchRouteSchema).min(1),
  type: z.literal('branch'),
});

export const endingSceneSchema = z.strictObject({
  ...sceneBase,
  endingId: snakeCaseId,
  epilogue: nonEmptyText.optional(),
  kind: endingKindSchema,
  secret: yesNo.default(false),
  text: nonEmptyText,
  title: nonEmptyText,
  type: z.literal('ending'),
});

/** One scene of the six kinds, selected by its `type`; the order of the kinds is the order messages name them in. */
export const sceneSchema = z.discriminatedUnion('type', [
  choiceSceneSchema,
  checkSceneSchema,
  combatSceneSchema,
  eventSceneSchema,
  branchSceneSchema,
  endingSceneSchema,
]);

export const chapterSchema = z.strictObject({
  id: snakeCaseId,
  number: wholeNumber().min(1),
  scenes: z.array(sceneSchema).min(1),
  summary: nonEmptyText.optional(),
  title: nonEmptyText,
  xpAward: wholeNumber().min(0).default(0),
});

export type Choice = z.infer<typeof choiceSchema>;
export type Outcome = z.infer<typeof outcomeSchema>;
export type Tactic = z.infer<typeof tacticSchema>;
export type EnemyEntry = z.infer<typeof enemyEntrySchema>;
export type BranchRoute = z.infer<typeof branchRouteSchema>;
export type ChoiceScene = z.infer<typeof choiceSceneSchema>;
export type CheckScene = z.infer<typeof checkSceneSchema>;
export type CombatScene = z.infer<typeof combatSceneSchema>;
export type EventScene = z.infer<typeof eventSceneSchema>;
export type BranchScene = z.infer<typeof branchSceneSchema>;
export type EndingScene = z.infer<typeof endingSceneSchema>;
export type Scene = z.infer<typeof sceneSchema>;
export type SceneType = Scene['type'];
export type Chapter = z.infer<typeof chapterSchema>;

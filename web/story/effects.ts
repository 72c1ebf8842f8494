import { z } from 'zod';
import { snakeCaseId } from './ids';
import { nonEmptyText, wholeNumber } from './values';

/** The units of an item an effect gives or takes; an absent quantity counts as 1 when applied. */
export const itemGrantSchema = z.strictObject({
  item: snakeCaseId,
  quantity: wholeNumber().min(1).optional(),
});

export type ItemGrant = z.infer<typeof itemGrantSchema>;

/** The argument each effect takes, keyed by the effect's name. */
export interface StoryEffectArguments {
  setFlag: string;
  addJournal: string;
  clearFlag: string;
  addCounter: { amount: number; name: string };
  setCounter: { name: string; value: number };
  giveItem: ItemGrant;
  removeItem: ItemGrant;
  addReputation: { amount: number; faction: string };
  adjustRelationship: { amount: number; npc: string };
  adjustLoyalty: { amount: number; companion: string };
  recruit: string;
  dismiss: string;
  killCompanion: string;
  healCompanion: { amount?: number; companion: string };
  modifyHealth: number;
  modifyFocus: number;
  applyCondition: string;
  removeCondition: string;
  grantXp: number;
  schedule: { afterScenes: number; effects: StoryEffect[] };
}

export type StoryEffectKey = keyof StoryEffectArguments;

/** A change to the game state: a record with exactly one key, the effect's name, holding its argument. */
export type StoryEffect = { [Key in StoryEffectKey]: { [Name in Key]: StoryEffectArguments[Key] } }[StoryEffectKey];

const lazyEffect: z.ZodType<StoryEffect> = z.lazy(() => storyEffectSchema);

/** Every effect form with the schema of its argument, in the order a written effect is matched against them. */
const effectArguments = {
  setFlag: snakeCaseId,
  addJournal: nonEmptyText,
  clearFlag: snakeCaseId,
  addCounter: z.strictObject({ amount: wholeNumber(), name: snakeCaseId }),
  setCounter: z.strictObject({ name: snakeCaseId, value: wholeNumber() }),
  giveItem: itemGrantSchema,
  removeItem: itemGrantSchema,
  addReputation: z.strictObject({ amount: wholeNumber(), faction: snakeCaseId }),
  adjustRelationship: z.strictObject({ amount: wholeNumber(), npc: snakeCaseId }),
  adjustLoyalty: z.strictObject({ amount: wholeNumber(), companion: snakeCaseId }),
  recruit: snakeCaseId,
  dismiss: snakeCaseId,
  killCompanion: snakeCaseId,
  healCompanion: z.strictObject({ amount: wholeNumber().min(1).optional(), companion: snakeCaseId }),
  modifyHealth: wholeNumber(),
  modifyFocus: wholeNumber(),
  applyCondition: snakeCaseId,
  removeCondition: snakeCaseId,
  grantXp: wholeNumber().min(1),
  schedule: z.strictObject({ afterScenes: wholeNumber().min(1), effects: z.array(lazyEffect).min(1) }),
} satisfies { [Key in StoryEffectKey]: z.ZodType<StoryEffectArguments[Key]> };

/** The effect names in matching order. */
export const storyEffectKeys = Object.keys(effectArguments) as StoryEffectKey[];

const effectForms = storyEffectKeys.map((key) => z.strictObject({ [key]: effectArguments[key] }));

/** A written effect is the first form it satisfies; failing all, the closest form explains why. */
export const storyEffectSchema: z.ZodType<StoryEffect> = z.union(effectForms) as unknown as z.ZodType<StoryEffect>;

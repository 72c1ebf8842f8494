import { z } from 'zod';
import { snakeCaseId } from './ids';
import { attributeName, skillName, type Attribute, type Skill } from './vocabulary';
import { boundedWholeNumber, finiteNumber, wholeNumber } from './values';

export const companionTestWords = ['alive', 'dead', 'departed', 'inParty', 'recruited'] as const;
export const companionTestSchema = z.enum(companionTestWords);
export type CompanionTest = z.infer<typeof companionTestSchema>;

/** Optional bounds on a number in the game state; a requirement that carries them needs at least one. */
export interface Bounds {
  atLeast?: number;
  atMost?: number;
  equals?: number;
}

/** A question about the game state: a tree of `all`, `any` and `not` over leaf tests. */
export type Requirement =
  | { all: Requirement[] }
  | { any: Requirement[] }
  | { not: Requirement }
  | { flag: string }
  | ({ counter: string } & Bounds)
  | { atLeast?: number; item: string }
  | { atLeast: number; skill: Skill }
  | { atLeast: number; attribute: Attribute }
  | ({ reputation: string } & Bounds)
  | ({ relationship: string } & Bounds)
  | { origin: string }
  | { background: string }
  | { chapterAtLeast: number }
  | { companion: string; is?: CompanionTest; loyaltyAtLeast?: number };

/** The main key that names each requirement form, in matching order. */
export const requirementKeys = [
  'all',
  'any',
  'not',
  'flag',
  'counter',
  'item',
  'skill',
  'attribute',
  'reputation',
  'relationship',
  'origin',
  'background',
  'chapterAtLeast',
  'companion',
] as const;

export type RequirementKey = (typeof requirementKeys)[number];

const lazyRequirement: z.ZodType<Requirement> = z.lazy(() => requirementSchema);

const hasBound = (value: Bounds) =>
  value.atLeast !== undefined || value.atMost !== undefined || value.equals !== undefined;

const bounds = {
  atLeast: finiteNumber.optional(),
  atMost: finiteNumber.optional(),
  equals: finiteNumber.optional(),
};

const needsBound = 'needs at least one of atLeast, atMost or equals';

const companionForm = z
  .strictObject({
    companion: snakeCaseId,
    is: companionTestSchema.optional(),
    loyaltyAtLeast: wholeNumber().optional(),
  })
  .refine(
    (value) => value.is !== undefined || value.loyaltyAtLeast !== undefined,
    'needs at least one of is or loyaltyAtLeast',
  );

/** The forms in matching order, each named by its main key. */
const requirementForms = {
  all: z.strictObject({ all: z.array(lazyRequirement).min(1) }),
  any: z.strictObject({ any: z.array(lazyRequirement).min(1) }),
  not: z.strictObject({ not: lazyRequirement }),
  flag: z.strictObject({ flag: snakeCaseId }),
  counter: z.strictObject({ counter: snakeCaseId, ...bounds }).refine(hasBound, needsBound),
  item: z.strictObject({ atLeast: wholeNumber().min(1).optional(), item: snakeCaseId }),
  skill: z.strictObject({ atLeast: boundedWholeNumber(0, 10), skill: skillName }),
  attribute: z.strictObject({ atLeast: boundedWholeNumber(1, 10), attribute: attributeName }),
  reputation: z.strictObject({ reputation: snakeCaseId, ...bounds }).refine(hasBound, needsBound),
  relationship: z.strictObject({ relationship: snakeCaseId, ...bounds }).refine(hasBound, needsBound),
  origin: z.strictObject({ origin: snakeCaseId }),
  background: z.strictObject({ background: snakeCaseId }),
  chapterAtLeast: z.strictObject({ chapterAtLeast: wholeNumber().min(1) }),
  companion: companionForm,
} satisfies Record<RequirementKey, z.ZodType<Requirement>>;

/** A written requirement is the first form it satisfies; failing all, the closest form explains why. */
export const requirementSchema: z.ZodType<Requirement> = z.union(requirementKeys.map((key) => requirementForms[key]));

import { z } from 'zod';

/** The id of anything inside a story: a scene, item, flag, companion, faction or condition. */
export const snakeCaseId = z
  .string()
  .regex(/^[a-z][\d_a-z]*$/, 'must be snake_case: lowercase letters, digits and underscores, starting with a letter');

/** The id of a story or a world; saves and backups are stored under a story's. */
export const kebabCaseId = z.string().regex(/^[a-z][\da-z]*(?:-[\da-z]+)*$/, 'must be a kebab-case slug');

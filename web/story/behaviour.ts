import { z } from 'zod';
import { snakeCaseId } from './ids';

export const behaviourWords = ['aggressive', 'defensive', 'support', 'scripted'] as const;
export const behaviourSchema = z.enum(behaviourWords);
export type Behaviour = z.infer<typeof behaviourSchema>;

/** Steps taken in turn, one per action, starting again after the last; `attack` is a step like any other. */
export const scriptSchema = z.array(snakeCaseId).min(1);

/** The last keys of a companion or an enemy, in validation order. */
export const behaviourFields = {
  behaviour: behaviourSchema,
  script: scriptSchema.optional(),
};

/** The one rule companions and enemies share: a scripted fighter must have its script. */
export const requireScriptWhenScripted = (
  fighter: { behaviour: Behaviour; script?: string[] },
  context: z.RefinementCtx,
) => {
  if (fighter.behaviour === 'scripted' && fighter.script === undefined) {
    context.addIssue({ code: 'custom', message: 'scripted behaviour needs a script', path: ['script'] });
  }
};

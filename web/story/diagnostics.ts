import type { z } from 'zod';

export type DiagnosticCode = 'schema' | 'no-chapters';

/** One problem found in a story folder. */
export interface StoryDiagnostic {
  code: DiagnosticCode;
  location: string;
  message: string;
  severity: 'error';
}

export type ValidationFailure = z.core.$ZodIssue;

export const makeDiagnostic = (code: DiagnosticCode, location: string, message: string): StoryDiagnostic => ({
  code,
  location,
  message,
  severity: 'error',
});

/** A value's path within its file, such as `scenes[3].choices[2].requires.any[0].counter`. */
export const formatIssuePath = (path: readonly PropertyKey[]): string =>
  path.reduce<string>((text, step) => {
    if (typeof step === 'number') return `${text}[${step}]`;
    return text === '' ? String(step) : `${text}.${String(step)}`;
  }, '');

/** The form with the fewest failures explains a value that matched none; the first form wins a tie. */
const closestForm = (forms: readonly ValidationFailure[][]): ValidationFailure[] =>
  forms.reduce((closest, failures) => (failures.length < closest.length ? failures : closest));

/**
 * Replaces a value that matched no form by the failures of its closest form, located under the value's own path.
 * A scene of no known kind carries no form failures and stays one failure with its own message.
 */
export const expandUnionIssue = (failure: ValidationFailure): ValidationFailure[] => {
  if (failure.code !== 'invalid_union' || failure.errors.length === 0) return [failure];
  return closestForm(failure.errors).flatMap((inner) =>
    expandUnionIssue({ ...inner, path: [...failure.path, ...inner.path] }),
  );
};

const locate = (file: string, path: readonly PropertyKey[]) =>
  path.length === 0 ? file : `${file} > ${formatIssuePath(path)}`;

export const toDiagnostics = (file: string, failures: readonly ValidationFailure[]): StoryDiagnostic[] =>
  failures
    .flatMap(expandUnionIssue)
    .map((failure) => makeDiagnostic('schema', locate(file, failure.path), failure.message));

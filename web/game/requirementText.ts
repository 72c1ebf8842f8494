import { findById } from '../rules/storyRecords';
import { attributeLabel, skillLabel } from '../rules/templating';
import type { Requirement, Story } from '../story';

/** The story's name for a record, or the id itself where the story has no such record. */
function listedName(records: readonly { readonly id: string; readonly name: string }[], id: string): string {
  return findById(records, id)?.name ?? id;
}

function partDescriptions(story: Story, parts: readonly Requirement[]): (string | undefined)[] {
  return parts.map((part) => describe(story, part));
}

/** The leaves a player can act on; flags, counters, chapters and negations are not told. */
function describe(story: Story, requirement: Requirement): string | undefined {
  if ('all' in requirement) {
    const described = partDescriptions(story, requirement.all).filter((text) => text !== undefined);
    return described.length === 0 ? undefined : described.join(' and ');
  }
  if ('any' in requirement) {
    const described = partDescriptions(story, requirement.any);
    return described.every((text) => text !== undefined) ? described.join(' or ') : undefined;
  }
  if ('skill' in requirement) return `${skillLabel(story, requirement.skill)} ${requirement.atLeast}`;
  if ('attribute' in requirement) return `${attributeLabel(story, requirement.attribute)} ${requirement.atLeast}`;
  if ('origin' in requirement) return listedName(story.origins, requirement.origin);
  if ('background' in requirement) return listedName(story.backgrounds, requirement.background);
  if ('item' in requirement) {
    const name = listedName(story.items, requirement.item);
    const count = requirement.atLeast ?? 1;
    return count > 1 ? `${name} x${count}` : name;
  }
  if ('reputation' in requirement) return `standing with ${listedName(story.factions, requirement.reputation)}`;
  if ('relationship' in requirement) return `the trust of ${listedName(story.npcs, requirement.relationship)}`;
  if ('companion' in requirement && requirement.is === 'inParty') {
    return `${listedName(story.companions, requirement.companion)} in your party`;
  }
  return undefined;
}

/** "Requires " and what the player needs, or nothing when none of it can be told. */
export function requirementText(story: Story, requirement: Requirement): string | undefined {
  const description = describe(story, requirement);
  return description === undefined ? undefined : `Requires ${description}`;
}

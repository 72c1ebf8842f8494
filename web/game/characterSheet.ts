import { characterMaxima, playerStats } from '../rules/derivedStats';
import { armourTotals } from '../rules/equipment';
import type { GameState } from '../rules/gameState';
import { ownEntry } from '../rules/idMap';
import { nameFromList } from '../rules/templating';
import type { Story } from '../story';
import { blankLine, makeLine, type TerminalLine } from '../terminal/buffer';
import { attributeList, powerLine, skillList } from './characterCreation';
import { nameResolver } from './nameResolver';
import { signedNumber } from './narration';
import { meterText } from './numberFormats';

function conditionsLine(story: Story, state: GameState): TerminalLine[] {
  if (state.conditions.length === 0) return [];
  const names = nameResolver(story);
  const shown = state.conditions.map(({ id, remainingRounds }) =>
    remainingRounds === null ? names.condition(id) : `${names.condition(id)} (${remainingRounds} rounds)`,
  );
  return [makeLine('panel', `Conditions: ${shown.join(', ')}`)];
}

/** Factions first, then people, each in story order; a standing of 0 is left out. */
function standingLine(story: Story, state: GameState): TerminalLine[] {
  const standings = [
    ...story.factions.map((faction) => [faction.name, ownEntry(state.reputation, faction.id) ?? 0] as const),
    ...story.npcs.map((npc) => [npc.name, ownEntry(state.relationships, npc.id) ?? 0] as const),
  ].filter(([, value]) => value !== 0);
  if (standings.length === 0) return [];
  return [makeLine('panel', `Standing: ${standings.map(([name, value]) => `${name} ${signedNumber(value)}`).join(', ')}`)];
}

function companionLines(story: Story, state: GameState): TerminalLine[] {
  return story.companions.flatMap((companion) => {
    const companionState = ownEntry(state.companions, companion.id);
    if (companionState === undefined) return [];
    const { health, level, loyalty, maxHealth, status } = companionState;
    if (status !== 'inParty' && status !== 'away') return [];
    const where = `${status === 'inParty' ? 'with you' : 'waiting'}${health === 0 ? ', down' : ''}`;
    return [
      makeLine(
        'panel',
        `  ${companion.name} (${where}): HP ${meterText(health, maxHealth)}, level ${level}, loyalty ${signedNumber(loyalty)}`,
      ),
    ];
  });
}

export function characterSheetLines(story: Story, state: GameState): readonly TerminalLine[] {
  const { character } = state;
  const origin = nameFromList(story.origins, character.originId);
  const background = nameFromList(story.backgrounds, character.backgroundId);
  const maxima = characterMaxima(character);
  const skills = skillList(story, character.skills);
  const panel = (text: string) => makeLine('panel', text);
  return [
    blankLine,
    makeLine('heading', `=== ${character.name.toUpperCase()} ===`),
    panel(
      `${origin}, ${background}. Chapter ${state.chapter}, level ${character.level}.`,
    ),
    panel(`HP ${meterText(state.health, maxima.health)}   FP ${meterText(state.focus, maxima.focus)}`),
    panel(
      `Defence ${playerStats(story, state).defence}, armour ${armourTotals(story, state.equipment).damageReduction}. Experience to spend: ${state.experience}.`,
    ),
    panel(`Attributes: ${attributeList(story, character.attributes)}`),
    panel(`Skills: ${skills === '' ? 'none yet' : skills}`),
    panel('Powers:'),
    ...character.abilities.map(powerLine),
    ...conditionsLine(story, state),
    ...standingLine(story, state),
    ...companionLines(story, state),
  ];
}

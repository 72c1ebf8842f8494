import type { CombatAction, Stance } from '../combat';
import { humaniseId } from '../rules/words';
import { blankLine, makeLine, type TerminalLine } from '../terminal/buffer';
import { menuOption } from '../terminal/widgets';
import {
  actionValue,
  disabledBy,
  disabledUnless,
  type GameMenu,
  type GameMenuOption,
  type MenuValue,
  submenuValue,
} from './menuValue';
import { meterText, percent } from './numberFormats';
import type { AllyStatus, CombatStatus, EnemyStatusView } from './viewModels';

/** Names are padded to this width so the meters line up; a longer name is not cut. */
const nameWidth = 18;

/** The companion's orders in menu order. */
export const stanceOrders: readonly (readonly [Stance, string])[] = [
  ['focusFire', 'Focus fire on one enemy'],
  ['protect', 'Protect me'],
  ['holdBack', 'Hold back'],
  ['free', 'Act on their own'],
];

function playerRow(status: CombatStatus, playerName: string): TerminalLine {
  const { player } = status;
  const guarding = player.defending ? ', guarding' : '';
  return makeLine(
    'panel',
    `${playerName.padEnd(nameWidth)} HP ${meterText(player.health, player.maxHealth)}   FP ${meterText(player.focus, player.maxFocus)}   DEF ${player.defence}${guarding}`,
  );
}

function allyRow(ally: AllyStatus): TerminalLine {
  const notes = [
    ...(ally.downed ? ['DOWN'] : []),
    ...(ally.defending ? ['guarding'] : []),
    ...ally.conditions.map(humaniseId),
    `stance: ${ally.stance}`,
  ];
  return makeLine(
    'panel',
    `${ally.name.padEnd(nameWidth)} HP ${meterText(ally.health, ally.maxHealth)}   FP ${meterText(ally.focus, ally.maxFocus)}   (${notes.join(', ')})`,
  );
}

function enemyRow(enemy: EnemyStatusView): TerminalLine {
  const notes = [
    ...enemy.conditions.map(humaniseId),
    ...(enemy.shaken ? ['Shaken'] : []),
    ...(enemy.disabledRounds > 0 ? [`Disabled ${enemy.disabledRounds}`] : []),
    ...(enemy.defending ? ['Guarding'] : []),
  ];
  const noted = notes.length === 0 ? '' : ` (${notes.join(', ')})`;
  return makeLine('panel', `  ${enemy.name.padEnd(nameWidth)} HP ${meterText(enemy.health, enemy.maxHealth)}${noted}`);
}

export function combatPanelLines(status: CombatStatus, playerName: string): readonly TerminalLine[] {
  return [
    blankLine,
    makeLine('heading', `-- ROUND ${status.round} --`),
    playerRow(status, playerName),
    ...(status.ally === null ? [] : [allyRow(status.ally)]),
    ...(status.advantage > 0 ? [makeLine('good', `Advantage: +${status.advantage} on your side's next attack`)] : []),
    makeLine('panel', 'ENEMIES'),
    ...status.enemies.map(enemyRow),
  ];
}

function fightAction(action: CombatAction): MenuValue {
  return actionValue({ type: 'combat', action });
}

/** A sub-menu that asks which enemy the action is aimed at. */
function targetMenu(status: CombatStatus, title: string, aimed: (target: string) => CombatAction): MenuValue {
  return submenuValue(
    title,
    status.enemies.map((enemy) => menuOption(enemy.name, fightAction(aimed(enemy.id)))),
  );
}

function powersOption(status: CombatStatus): GameMenuOption {
  const options = status.abilities.map((ability) => {
    const label = `${ability.name} (${ability.focusCost} focus)`;
    const value =
      ability.target === 'enemy'
        ? targetMenu(status, `${ability.name}: target`, (target) => ({ type: 'power', ability: ability.id, target }))
        : fightAction({ type: 'power', ability: ability.id });
    return menuOption(label, value, disabledUnless(ability.affordable, 'not enough focus'));
  });
  const usable = status.abilities.some((ability) => ability.affordable);
  return menuOption('Use a power', submenuValue('Powers', options), disabledUnless(usable, 'nothing you can use now'));
}

function itemsOption(status: CombatStatus): GameMenuOption {
  const options = status.items.map((entry) =>
    menuOption(`${entry.name} x${entry.quantity}`, fightAction({ type: 'item', item: entry.item })),
  );
  return menuOption('Use an item', submenuValue('Items', options), disabledUnless(options.length > 0, 'nothing to use'));
}

function tacticsOption(status: CombatStatus): GameMenuOption {
  const options = status.tactics.map((tactic) => {
    const label = `${tactic.label} (${tactic.skillName} DC ${tactic.dc}, ${percent(tactic.chance)})`;
    const value = tactic.needsTarget
      ? targetMenu(status, `${tactic.label}: target`, (target) => ({ type: 'tactic', tactic: tactic.id, target }))
      : fightAction({ type: 'tactic', tactic: tactic.id });
    return menuOption(label, value);
  });
  return menuOption('Try a tactic', submenuValue('Tactics', options), disabledUnless(options.length > 0, 'none here'));
}

function ordersOption(status: CombatStatus): GameMenuOption {
  const options = stanceOrders.map(([stance, label]) =>
    menuOption(
      label,
      stance === 'focusFire'
        ? targetMenu(status, 'Focus fire: target', (target) => ({ type: 'order', stance, target }))
        : fightAction({ type: 'order', stance }),
    ),
  );
  const { ally } = status;
  const hint = ally === null ? 'no companion' : ally.canOrder ? undefined : 'not now';
  return menuOption(
    'Order your companion (free action)',
    submenuValue('Order your companion', options),
    disabledBy(hint),
  );
}

export function combatMoveMenu(status: CombatStatus): GameMenu {
  return {
    title: 'Your move',
    options: [
      menuOption('Attack', targetMenu(status, 'Attack: target', (target) => ({ type: 'attack', target }))),
      powersOption(status),
      menuOption('Defend', fightAction({ type: 'defend' })),
      itemsOption(status),
      tacticsOption(status),
      ordersOption(status),
      menuOption('Flee', fightAction({ type: 'flee' }), disabledUnless(status.canFlee, 'no way out')),
      menuOption(
        'Surrender',
        fightAction({ type: 'surrender' }),
        disabledUnless(status.canSurrender, 'they will not accept it'),
      ),
    ],
  };
}

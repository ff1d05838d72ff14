#pragma once

namespace wickerlore {

class Game;

/// The countdown at whose end a mishap takes a share of the main currency.
namespace RiskEvents {

/// One game second of the countdown.
void UpdateRisk(Game& game);

/// Explains the risk, and tells the current one.
void ShowRiskPopUp(const Game& game);

} // namespace RiskEvents
} // namespace wickerlore

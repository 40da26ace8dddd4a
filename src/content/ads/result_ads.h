#pragma once

#include "content/match/results.h"

// The ads of a match's result panels. The first call also adds the scene's ad components, which
// count the time played for as long as the HUD is on.
namespace content {

// Makes the panel's way back lead to the lobby, through an ad when one is due.
void LeavesThroughAd(const Hud& hud, const ResultPanel& panel);
// Offers the pay once more for an ad. Only for a panel that shows a duel's pay.
void OfferDoubledPay(const Hud& hud, const ResultPanel& panel, Hasil hasil);

}  // namespace content

#pragma once

#include "content/match/hud.h"
#include "game/duel/hadiah.h"

namespace content {

struct ResultPanel {
  // Hidden until the match is decided.
  Object& root;
  // The room inside its frame.
  Object& body;
  Label& coin;
  Label& diamond;
  // The way back. What it does is left to the scene.
  Button& leave;
};

// It shows a duel's pay unless its labels are changed. The names are those of the panel, of the
// label of coins and of the way back.
ResultPanel AddResultPanel(const Hud& hud, Hasil hasil, std::string name, std::string coinName,
                           std::string leaveName);

}  // namespace content

#pragma once

#include "content/villains/villain_moves.h"

namespace content {

// All that sets one villain apart. It punches within 7 of the player, and uses skill 3 within 10,
// skill 2 within 15 and skill 1 within 20, so each must reach that far.
struct VillainDef {
  // Of the ultimate.
  Color color;
  // Above its centre, clear of its hat.
  float barHeight = 11.5f;
  Attack pukul;
  Attack s1;
  Attack s2;
  Attack s3;
};

// One file each.
VillainDef Borvik();
VillainDef Borvik2();
VillainDef Borvik3();
VillainDef Borvik4();
VillainDef Borvik5();
VillainDef Borvik6();
VillainDef Borvik7();

}  // namespace content

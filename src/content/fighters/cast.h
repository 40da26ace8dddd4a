#pragma once

#include "content/fighters/moves.h"

namespace content {

// All that sets one fighter apart. Its templates for the duel and for both teams are made from it.
struct FighterDef {
  // Of the ultimate.
  Color color;
  float dmgUltimate = 70;
  Attack pukul;
  Attack s1;
  Attack s2;
  Attack s3;
  // Adds anything else: further components, and further states for the animator. The outfit is the
  // ultimate's.
  std::function<void(const Outfit&, std::vector<AnimatorState>&)> extras;
};

// By roster index.
FighterDef DefinitionOf(int karakter);

// One file each.
FighterDef Boran();
FighterDef Firla();
FighterDef Pirsa();
FighterDef HajiJambol();
FighterDef Kuswet();
FighterDef KohLintuk();
FighterDef Vesku();
FighterDef Sevra();
FighterDef Lempur();
FighterDef Gandri();
FighterDef BundaBoran();
FighterDef KangMorgil();
FighterDef Vakta();
FighterDef Ulpo();
FighterDef AyahBoran();
FighterDef PakTirup();
FighterDef Tasro();
FighterDef BukKerinti();
FighterDef Gosli();
FighterDef BangSulor();
FighterDef PakHolmer();

}  // namespace content

/*
 * Finds a fighter's definition by roster index. The table must follow the roster's order, and an
 * index outside it throws.
 */
#include "content/fighters/cast.h"

#include "game/common/roster.h"

namespace content {

FighterDef DefinitionOf(int karakter) {
  constexpr std::array<FighterDef (*)(), kRosterSize> kCast{
      Boran,     Firla,    Pirsa,  HajiJambol, Kuswet,     KohLintuk, Vesku,
      Sevra,     Lempur,   Gandri, BundaBoran, KangMorgil, Vakta,     Ulpo,
      AyahBoran, PakTirup, Tasro,  BukKerinti, Gosli,      BangSulor, PakHolmer};
  return kCast.at(karakter)();
}

}  // namespace content

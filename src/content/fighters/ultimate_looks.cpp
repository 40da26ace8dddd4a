#include "content/fighters/ultimate_clips.h"
#include "game/common/roster.h"

namespace content {

namespace {

using enum UltimateLook::Aura;

}  // namespace

UltimateLook UltimateLookOf(int karakter) {
  // In roster order. Each has its own aura, sparks, thrown thing, finish and call.
  static const std::array<UltimateLook, kRosterSize> kLooks{{
      // Boran: a storm of sandals, and a clap of stars.
      {Flames, kOrange.flat, "effects/star", "props/sandal", 1.15f, "effects/spark-big",
       "ultimate/boran"},
      // Firla: shuttlecocks smashed from a glow.
      {Glow, kCream.flat, "effects/sparkle", "props/shuttlecock", 1.6f, "effects/spark-big",
       "ultimate/firla"},
      // Pirsa: her scarf whirls.
      {Whirl, kPurple.flat, "effects/sparkle", "props/scarf", 0.9f, "effects/explosion",
       "ultimate/pirsa"},
      // Haji Jambol: a sermon of notes.
      {Glow, kYellow.flat, "effects/note", "effects/sound-wave", 1.5f, "effects/spark-big",
       "ultimate/haji-jambol"},
      // Kuswet: the shadow's swords.
      {Whirl, Rgb(0xA890FF), "effects/shard", "props/sword", 1.3f, "effects/slash",
       "ultimate/kuswet"},
      // Koh Lintuk: herbs on the wind.
      {Whirl, kGreen.flat, "props/leaf", "props/herb-leaves", 1.5f, "effects/gust",
       "ultimate/koh-lintuk"},
      // Vesku: lightning out of a plasma glow.
      {Glow, kSky.flat, "effects/spark", "props/lightning", 1.4f, "effects/explosion",
       "ultimate/vesku"},
      // Sevra: a frost shield, and icicles.
      {Shield, kCream.flat, "props/snowflake", "props/icicle", 1.4f, "effects/frost",
       "ultimate/sevra"},
      // Lempur: heavy heat and dust.
      {Heat, kYellow.flat, "effects/sweat", "effects/dust", 1.8f, "effects/shock-wave",
       "ultimate/lempur"},
      // Gandri: a volley of balls through fire.
      {Heat, kRed.flat, "effects/flame", "prop", 1.5f, "effects/explosion", "ultimate/gandri"},
      // Bunda Boran: a scolding of sandals.
      {Flames, kRed.flat, "effects/anger", "props/sandal", 1.15f, "effects/sound-wave",
       "ultimate/bunda-boran"},
      // Kang Morgil: meatballs, hot.
      {Heat, kOrange.flat, "effects/smoke", "props/meatball-2", 0.9f, "effects/explosion",
       "ultimate/kang-morgil"},
      // Vakta: spirit flames in a spirit shield.
      {Shield, kPurple.flat, "props/spirit-flame", "props/spirit-swirl", 0.8f, "effects/smoke",
       "ultimate/vakta"},
      // Ulpo: hooks on ropes.
      {Flames, kYellow.flat, "effects/sparkle", "props/hook", 1.9f, "effects/spark-big",
       "ultimate/ulpo"},
      // Ayah Boran: a helmet-first charge behind a shield.
      {Shield, kYellow.flat, "effects/anger", "props/helmet", 1.4f, "effects/shock-wave",
       "ultimate/ayah-boran"},
      // Pak Tirup: a harvest of mangoes.
      {Flames, kYellow.flat, "props/leaf", "props/mango", 1.6f, "effects/explosion",
       "ultimate/pak-tirup"},
      // Tasro: rocks out of a red heat.
      {Heat, kPurple.flat, "effects/shard", "props/rock", 0.75f, "effects/explosion",
       "ultimate/tasro"},
      // Buk Kerinti: donuts from the oven's glow.
      {Glow, kYellow.flat, "props/donut-1", "props/rolling-pin", 1.3f, "effects/smoke",
       "ultimate/buk-kerinti"},
      // Gosli: stars round a skateboard.
      {Whirl, kYellow.flat, "effects/star", "props/skateboard", 1.2f, "effects/spark-big",
       "ultimate/gosli"},
      // Bang Sulor: dynamite.
      {Heat, kYellow.flat, "effects/spark", "props/tnt", 1.2f, "effects/explosion",
       "ultimate/bang-sulor"},
      // Pak Holmer: whistles and drums.
      {Flames, kCream.flat, "effects/note-2", "props/whistle", 2.1f, "effects/sound-wave",
       "ultimate/pak-holmer"},
  }};
  return kLooks.at(karakter);
}

}  // namespace content

/*
 * Describes the three arenas as plain data, which AddScenery in arena.cpp turns into layers. Each
 * function fills one ArenaLook with its sheet name, sky colours, soil and pieces, and ArenaLooks
 * gathers them. The name is also the folder of the sprites, so it and the piece names must match
 * the art. Fields have to be given in the order the struct declares them, and one that is left out
 * stays empty.
 */
#include "content/match/arena_looks.h"

namespace content {

namespace {

// A village under a volcano, at noon.
ArenaLook Desa() {
  // The sky stops must fall in height, since each band runs from one stop down to the next; the
  // last colour then carries on from 150 to the floor. Pieces are listed by what covers what, not
  // from left to right: the palm at -430 comes before the house at -530 and so stands behind it.
  // Sorting the list by place would change the picture. Ground pieces stand at 22 to 30, a little
  // above the floor line at 0.
  return {
      .name = "desa",
      .sky = {{760, Rgb(0x58BCEE)},
              {480, Rgb(0x72C9F1)},
              {290, Rgb(0xB5E4F1)},
              {150, Rgb(0xF3F4D9)}},
      .soil = Rgb(0x6B3B2B),
      .skyPieces = {{"sun", {345, 398}},
                    {"cloud-1", {-340, 382}},
                    {"cloud-2", {-570, 330}},
                    {"cloud-2", {260, 305}},
                    {"cloud-2", {-170, 282}, 0.8f},
                    {"cloud-1", {720, 350}, 0.8f},
                    {"cloud-1", {80, 530}, 1.1f},
                    {"cloud-2", {-620, 560}, 1.2f},
                    {"cloud-1", {-950, 420}, 0.9f},
                    {"birds", {-190, 380}}},
      .nearPieces = {{"palm", {-1700, 30}},
                     {"house", {-1560, 30}, 0.95f},
                     {"banana", {-1390, 30}, 0.9f},
                     {"tree", {-1220, 30}, 1.05f},
                     {"haystack", {-1060, 29}},
                     {"fence", {-960, 29}},
                     {"watch-post", {-760, 29}, 0.95f},
                     {"palm", {-430, 30}},
                     {"house", {-530, 30}},
                     {"banana", {-370, 30}, 0.85f},
                     {"fence", {-360, 28}},
                     {"bush", {-645, 28}, 0.8f},
                     {"streamer", {-645, 29}, 0.9f},
                     {"bush", {60, 29}, 0.55f},
                     {"cart", {310, 22}, 0.93f},
                     {"palm", {470, 30}, 1.03f},
                     {"warung", {520, 29}, 0.96f},
                     {"bush", {405, 28}, 0.6f},
                     {"banana", {670, 30}, 0.95f},
                     {"well", {770, 28}, 0.9f},
                     {"streamer", {1010, 29}},
                     {"tree", {1150, 30}},
                     {"house", {1370, 30}, 0.95f},
                     {"fence", {1550, 29}},
                     {"haystack", {1660, 29}},
                     {"palm", {1760, 30}, 1.05f}},
  };
}

// A fishing beach at sunset.
ArenaLook Pantai() {
  // The sun sits at 195, between the stops at 320 and 160, so the blend from pink to pale yellow
  // lies behind it. The stall at 490 comes after the palm at 520 to stand in front of it. There
  // are no middle pieces here, so that layer is added empty and the "middle" strip alone fills the
  // distance.
  return {
      .name = "pantai",
      .sky = {{760, Rgb(0x5A4C9E)},
              {500, Rgb(0xA569AE)},
              {320, Rgb(0xF5938E)},
              {160, Rgb(0xFFDC9C)}},
      .soil = Rgb(0x77454A),
      .skyPieces = {{"sun", {150, 195}},
                    {"cloud-1", {-300, 350}},
                    {"cloud-1", {330, 290}, 0.8f},
                    {"cloud-2", {560, 420}, 1.1f},
                    {"cloud-2", {-40, 440}},
                    {"cloud-2", {-650, 500}, 1.3f},
                    {"cloud-1", {900, 340}},
                    {"cloud-1", {-950, 330}, 0.9f},
                    {"birds", {-60, 310}}},
      .nearPieces = {{"palm", {-1740, 30}},
                     {"hut", {-1570, 28}},
                     {"boat", {-1290, 26}},
                     {"rocks", {-1080, 27}, 0.9f},
                     {"palm", {-1010, 29}, 1.1f},
                     {"palm", {-790, 29}, 0.9f},
                     {"hut", {-690, 28}, 0.95f},
                     {"fish-rack", {-500, 28}, 0.85f},
                     {"outrigger", {-300, 27}, 0.85f},
                     {"sandcastle", {40, 26}, 0.7f},
                     {"parasol", {270, 27}, 0.85f},
                     {"palm", {520, 30}, 1.05f},
                     {"stall", {490, 28}, 0.95f},
                     {"surfboards", {630, 27}, 0.85f},
                     {"lighthouse", {755, 28}, 1.05f},
                     {"rocks", {1020, 27}, 0.8f},
                     {"boat", {1200, 26}},
                     {"palm", {1390, 29}},
                     {"outrigger", {1590, 27}, 0.95f},
                     {"rocks", {1790, 27}, 1.1f}},
  };
}

// A night market.
ArenaLook Kota() {
  // The one arena with middle pieces: the ferris wheel moves at half speed and lies behind the
  // "middle" strip, which is added after it. The stars come first in the sky so that the moon and
  // clouds cover them. The gate stands at 0 with a lamp 235 to either side, so moving one of the
  // three breaks the symmetry.
  return {
      .name = "kota",
      .sky = {{760, Rgb(0x191740)},
              {500, Rgb(0x2C2764)},
              {330, Rgb(0x55408C)},
              {170, Rgb(0xA8629A)}},
      .soil = Rgb(0x292349),
      .skyPieces = {{"stars", {-640, 520}},
                    {"stars", {0, 560}},
                    {"stars", {640, 500}},
                    {"moon", {370, 430}},
                    {"cloud-1", {-110, 480}},
                    {"cloud-2", {470, 400}},
                    {"cloud-2", {-700, 560}, 1.2f},
                    {"cloud-1", {820, 560}, 0.9f}},
      .middlePieces = {{"ferris-wheel", {-330, 50}, 1.05f}},
      .nearPieces = {{"tree", {-1760, 28}},
                     {"stall-martabak", {-1560, 28}, 0.95f},
                     {"lamp", {-1390, 28}},
                     {"tent", {-1200, 28}, 0.95f},
                     {"becak", {-1030, 24}, 0.9f},
                     {"tree", {-800, 28}, 0.8f},
                     {"lanterns", {-570, 29}, 1.12f},
                     {"stall-sate", {-590, 28}, 0.92f},
                     {"becak", {-345, 24}, 0.85f},
                     {"lamp", {-235, 28}, 0.9f},
                     {"gate", {0, 29}, 1.05f},
                     {"lamp", {235, 28}, 0.9f},
                     {"balloons", {315, 27}, 0.85f},
                     {"stall-martabak", {480, 28}, 0.92f},
                     {"tent", {720, 28}, 0.9f},
                     {"cart", {1080, 24}, 0.93f},
                     {"lamp", {1230, 28}},
                     {"stall-sate", {1420, 28}, 0.95f},
                     {"tree", {1620, 28}},
                     {"balloons", {1760, 27}, 0.9f}},
  };
}

}  // namespace

// Builds fresh copies on each call. The order here becomes the order of `mapAcak`. A new arena
// needs its function listed here and a sheet that also holds the strips, roof and wall that
// AddScenery asks for by name.
std::vector<ArenaLook> ArenaLooks() { return {Desa(), Pantai(), Kota()}; }

}  // namespace content

/*
 * Builds the lobby's two groups of buttons, the menu cards on the left and the mode tiles on the
 * right. Each call looks up its title and picture by the enum's value, stacks plates, picture and
 * caption on one face, and finally makes that face a button. The caller gives the object's name
 * and attaches the action.
 */
#include "content/lobby/furniture.h"

namespace content {

namespace {

struct CardLook {
  const char* title;
  const char* icon;
};

// Indexed by MenuCard without a check, so the order must be the enum's.
constexpr CardLook kCards[] = {
    {"Karakter", "lobby/menu-karakter"},
    {"Upgrade", "icons/up"},
    {"Pet", "lobby/menu-pet"},
    {"Emoji", "icons/emo"},
    {"Misi", "icons/misi"},
    {"Spin", "icons/spin"},
    {"Peringkat", "icons/pod"},
    {"Iklan", "icons/tv"},
};

struct TileLook {
  const char* title;
  const char* picture;
  Tone tone;
  // From the middle of the right edge, below the top bar.
  Vec2 at;
  Vec2 size = {196, 188};
};

// Indexed by ModeTile. The four small tiles form two columns 208 apart, a gap of 12; Rank is 404
// wide, which spans both columns from -422 to -18.
constexpr TileLook kTiles[] = {
    {"Rank", "lobby/tile-rank", kOrange, {-220, -163}, {404, 174}},
    {"Classic", "lobby/tile-classic", kBlue, {-324, 34}},
    {"Bantai", "lobby/tile-bantai", kRed, {-116, 34}},
    {"Multiplayer", "lobby/tile-multiplayer", kTeal, {-324, 244}},
    {"Penjara", "lobby/tile-penjara", kPurple, {-116, 244}},
};

constexpr PlateStyle Backing(Color color, float radius) {
  return {color, radius, 4, kInk, 0, {}, 5};
}

// Over a picture, so that the picture's edge is hidden.
void AddRim(Object& face, float radius) {
  AddPlate(face, "tepi", Place::Fill(), Flat(kClear, radius));
}

// Fills the lowest `height` units of the face, with a line along their top. At a height of 38 the
// text is 32 tall and centred 21 above the bottom edge, which keeps it clear of the line.
void AddCaption(Object& face, const char* title, float height, float size) {
  AddPlate(face, "garis", {kBottom, {0, -height}, {-4, 3}, {1, 0}}, {kInk});
  AddLabel(face, "teks", {kBottom, {0, -height / 2 - 2}, {-16, height - 6}, {1, 0}}, title,
           Bold(size));
}

}  // namespace

Button& AddMenuCard(const Lobby& lobby, MenuCard card, std::string name) {
  const int index = static_cast<int>(card);
  const CardLook& look = kCards[index];
  // Two cards to a row, filled from left to right: Misi is 4, so column 0 and row 2, at x 71 and y
  // -184 + 284 = 100.
  const Vec2 at{71.f + 114.f * static_cast<float>(index % 2),
                -184.f + 142.f * static_cast<float>(index / 2)};
  Object& face =
      AddPlate(lobby.home, std::move(name), {kLeft, at, {106, 130}}, Backing(kWood.flat, 18))
          .object();
  // Two overlapping sheets make one with round top corners and a straight lower edge: the rounded
  // one ends 50 above the bottom, and the square one covers its lower corners and goes on to 38,
  // where the caption begins.
  AddPlate(face, "kertas", Place::Inset(2, 2, 2, 50), {kCream.flat, 16});
  AddPlate(face, "kertas", Place::Inset(2, 40, 2, 38), {kCream.flat});
  AddPlate(face, "cahaya", {kTop, {0, 48}, {74, 74}}, {Rgb(0xFFE3A0), 37});
  AddIcon(face, "ikon", {kTop, {0, 47}, {72, 70}}, look.icon);
  AddCaption(face, look.title, 38, 19);
  AddRim(face, 18);
  return MakeButton(face);
}

Button& AddModeTile(const Lobby& lobby, ModeTile tile, std::string name, int fee) {
  const TileLook& look = kTiles[static_cast<int>(tile)];
  Object& face = AddPlate(lobby.home, std::move(name), {kRight, look.at, look.size},
                          Backing(look.tone.shade, 20))
                     .object();
  // The wide tile has its picture over the whole face and its words on the right half; the others
  // have the picture above a caption.
  if (tile == ModeTile::Rank) {
    face.AddChild("gambar").Add<Image>(look.picture);
    AddLabel(face, "teks", {kCentre, {92, -14}, {190, 84}}, look.title, Bold(70));
    AddLabel(face, "ajakan", {kCentre, {92, 40}, {190, 26}}, "Naikkan pangkatmu!", Bold(19));
  } else {
    AddBox(face, "gambar", {kTop, {0, 67}}).Add<Image>(look.picture);
    AddCaption(face, look.title, 56, 30);
  }
  AddRim(face, 20);
  // Comes after the rim so as to lie over it. Its middle is 6 below the tile's top edge and it is
  // 38 tall, so it stands out 13 above the tile.
  if (fee > 0) {
    AddAmount(face, "harga", {kTopRight, {-50, 6}, {100, 38}}, "icons/coin", std::to_string(fee));
  }
  return MakeButton(face);
}

}  // namespace content

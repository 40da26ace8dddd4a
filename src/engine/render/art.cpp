/*
 * Cuts SVG sheets into named pieces by plain text search, without an XML parser, and keeps every
 * sheet it has read. Find splits the sprite's name, has ReadSheet load the sheet on first use and
 * looks up the piece. The sheets must therefore keep to a strict layout, with double-quoted
 * attributes.
 */
#include "engine/render/art.h"

#include <fstream>
#include <sstream>

#include "engine/core/fatal.h"

namespace engine {

namespace {

// The line break is what marks a top-level group: a nested one must be indented, or it would start
// a piece of its own.
constexpr std::string_view kPieceStart = "\n<g id=";

std::string Attribute(std::string_view tag, const std::string& name) {
  // The leading space keeps "id" from matching the end of a longer name. The 3 below counts that
  // space, the equals sign and the quote.
  const size_t found = tag.find(" " + name + "=\"");
  if (found == tag.npos) return {};
  const std::string_view rest = tag.substr(found + name.size() + 3);
  return std::string(rest.substr(0, rest.find('"')));
}

Piece ParsePiece(std::string_view tag, std::string_view body) {
  // Cutting at the last closing tag keeps nested groups whole, and drops the end of the document
  // from the last piece.
  Piece piece{.svg = std::string(body.substr(0, body.rfind("</g>")))};
  Vec2 corner;
  Vec2 size;
  std::istringstream(Attribute(tag, "data-box")) >> corner.x >> corner.y >> size.x >> size.y;
  // SVG's y points down, so the box is flipped: "10 20 30 40" spans x from 10 to 40 and y from -60
  // to -20.
  piece.box = {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};

  std::istringstream joints(Attribute(tag, "data-joints"));
  Vec2 point;
  for (std::string name; joints >> name >> point.x >> point.y;) {
    piece.joints[name] = {point.x, -point.y};
  }
  return piece;
}

}  // namespace

NameMap<Piece> Art::ReadSheet(std::string_view name) const {
  const std::filesystem::path path = folder_ / (std::string(name) + ".svg");
  std::ifstream file(path);
  if (!file) throw Fatal("missing asset: " + path.string());
  std::ostringstream contents;
  contents << file.rdbuf();
  const std::string_view text = contents.view();

  NameMap<Piece> pieces;
  for (size_t start = text.find(kPieceStart); start != text.npos;) {
    const size_t next = text.find(kPieceStart, start + 1);
    const std::string_view group = text.substr(start, next - start);
    const std::string_view tag = group.substr(0, group.find('>') + 1);
    Piece piece = ParsePiece(tag, group.substr(tag.size()));
    // Negated so that a NaN size fails as well.
    if (!(piece.box.Size().x > 0 && piece.box.Size().y > 0)) {
      throw Fatal("damaged asset: " + path.string());
    }
    pieces[Attribute(tag, "id")] = std::move(piece);
    start = next;
  }
  return pieces;
}

const Piece* Art::Find(std::string_view sprite) {
  const size_t slash = sprite.rfind('/');
  // A name without a slash serves as both sheet and piece, since npos + 1 wraps to 0.
  const std::string_view sheetName = sprite.substr(0, slash);
  auto sheet = sheets_.find(sheetName);
  if (sheet == sheets_.end()) sheet = sheets_.emplace(sheetName, ReadSheet(sheetName)).first;
  const auto piece = sheet->second.find(sprite.substr(slash + 1));
  return piece == sheet->second.end() ? nullptr : &piece->second;
}

const Piece& Art::Get(std::string_view sprite) {
  const Piece* piece = Find(sprite);
  if (!piece) throw Fatal("missing asset: the drawing " + std::string(sprite));
  return *piece;
}

}  // namespace engine

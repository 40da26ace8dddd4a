/*
 * Compares two frames' quads by value to find the areas to draw again. Quads that both frames hold
 * equally often cancel out; the others mark what they cover, and so do cancelled ones within the
 * stretch where the two orders differ. Marked areas are merged until none overlap. CostOf
 * estimates the pixels that drawing within an area fills.
 */
#include "engine/render/damage.h"

#include <bit>
#include <unordered_map>

namespace engine {

namespace {

// Past this many areas, one that holds them all is drawn instead.
constexpr size_t kMostAreas = 12;

// Compares by content through a pointer, so the quads must stay in place as long as the map lives.
struct QuadKey {
  const Quad* quad;
  bool operator==(const QuadKey& other) const { return SameQuad(*quad, *other.quad); }
};

struct HashQuad {
  size_t operator()(const QuadKey& key) const {
    const Quad& q = *key.quad;
    size_t hash = std::hash<const void*>()(q.texture) ^ q.blended ^ q.premultiplied << 1;
    const auto mix = [&hash](float value) {
      // Multiplying after each value makes the order count, so swapping x and y changes the hash.
      hash = (hash ^ std::bit_cast<uint32_t>(value)) * 0x100000001b3ull;
    };
    for (const Vec2 v : {q.toScreen.xAxis, q.toScreen.yAxis, q.toScreen.origin, q.area.min,
                         q.area.max, q.uv.min, q.uv.max, q.clip.min, q.clip.max}) {
      mix(v.x);
      mix(v.y);
    }
    for (const Color c : {q.top, q.bottom}) {
      for (const float channel : {c.r, c.g, c.b, c.a}) mix(channel);
    }
    return hash;
  }
};

// Rounded outwards, with a pixel to spare for filtering at the edges.
Rect Covered(const Quad& quad, const Rect& screen) {
  const Rect shown = quad.toScreen.Bounds(quad.area).Intersection(quad.clip);
  // Shown from x 10.3 to 20.2, a quad covers 9 to 22: floor gives 10 and ceil 21, each then moved
  // a pixel out.
  const Rect whole{{std::floor(shown.min.x) - 1, std::floor(shown.min.y) - 1},
                   {std::ceil(shown.max.x) + 1, std::ceil(shown.max.y) + 1}};
  return whole.Intersection(screen);
}

bool Overlap(const Rect& a, const Rect& b) { return AreaOf(a.Intersection(b)) > 0; }

// Merges until no two overlap.
std::vector<Rect> Disjoint(std::vector<Rect> areas) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        if (!Overlap(areas[i], areas[j])) continue;
        areas[i] = areas[i].Union(areas[j]);
        areas.erase(areas.begin() + static_cast<ptrdiff_t>(j));
        merged = true;
        // The grown area may reach ones already passed over, so the search starts again just after
        // i. Those before i wait for the next pass, which `merged` asks for.
        j = i;
      }
    }
  }
  return areas;
}

}  // namespace

bool SameQuad(const Quad& a, const Quad& b) {
  const auto same = [](const Rect& x, const Rect& y) { return x.min == y.min && x.max == y.max; };
  const auto& [ax, ay, ao] = a.toScreen;
  const auto& [bx, by, bo] = b.toScreen;
  return a.texture == b.texture && a.blended == b.blended && a.premultiplied == b.premultiplied &&
         ax == bx && ay == by && ao == bo && same(a.area, b.area) && same(a.uv, b.uv) &&
         a.top == b.top && a.bottom == b.bottom && same(a.clip, b.clip);
}

// Two negative sides would multiply to a positive area, hence the check.
float AreaOf(const Rect& r) { return IsEmpty(r) ? 0 : r.Size().x * r.Size().y; }

float CostOf(std::span<const Quad> quads, const Rect& area) {
  // Plain colour reads no picture.
  constexpr float kPlainShare = 0.5f;
  float cost = 0;
  for (const Quad& quad : quads) {
    const float filled =
        AreaOf(quad.toScreen.Bounds(quad.area).Intersection(quad.clip).Intersection(area));
    // Overlapping quads each count in full: 100 pixels cost 100 with a texture and 50 without.
    cost += quad.texture ? filled : kPlainShare * filled;
  }
  return cost;
}

std::vector<Rect> Damage(const std::vector<Quad>& before, const std::vector<Quad>& after,
                         const Rect& screen) {
  // Above zero for quads that went, below for those that came. With two equal quads before and one
  // after, it is 1 and all three are noted.
  std::unordered_map<QuadKey, int, HashQuad> balance;
  for (const Quad& quad : before) ++balance[{&quad}];
  for (const Quad& quad : after) --balance[{&quad}];

  std::vector<Rect> areas;
  const auto note = [&](const Quad& quad) {
    const Rect area = Covered(quad, screen);
    if (!IsEmpty(area)) areas.push_back(area);
  };
  // What both frames draw, in the order each draws it: where that order differs, so may the
  // pixels.
  std::vector<const Quad*> keptBefore;
  std::vector<const Quad*> keptAfter;
  for (const auto& [list, kept] : {std::pair{&before, &keptBefore}, {&after, &keptAfter}}) {
    for (const Quad& quad : *list) {
      if (balance.at({&quad}) == 0) {
        kept->push_back(&quad);
      } else {
        note(quad);
      }
    }
  }
  // Both lists are equally long, as a zero balance means as many before as after, so one index
  // serves both. When A B C D becomes A C B D, first stops at 1 and last at 3, and B and C are
  // noted.
  size_t first = 0;
  while (first < keptAfter.size() && SameQuad(*keptBefore[first], *keptAfter[first])) ++first;
  size_t last = keptAfter.size();
  while (last > first && SameQuad(*keptBefore[last - 1], *keptAfter[last - 1])) --last;
  for (size_t i = first; i < last; ++i) {
    note(*keptBefore[i]);
    note(*keptAfter[i]);
  }

  areas = Disjoint(std::move(areas));
  if (areas.size() <= kMostAreas) return areas;
  Rect all = areas.front();
  for (const Rect& area : areas) all = all.Union(area);
  return {all};
}

}  // namespace engine

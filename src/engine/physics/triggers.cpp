/*
 * Finds which triggers touch which colliders once a step, and tells both objects when a contact
 * begins or ends. Step compares the new contacts with the previous ones and calls the hooks only
 * after the search is complete, ends before begins. For swept triggers, MarkStarts has to run
 * before the bodies move: it notes where a newly appeared one starts, and TakeSweep turns that
 * into the way travelled and moves the start up for the next step.
 */
#include "engine/physics/triggers.h"

#include "engine/physics/world_shape.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// Tries `shape` at short intervals back along the way it came.
bool TouchedOnTheWay(const WorldShape& shape, Vec2 sweep, const WorldShape& target) {
  if (shape.Overlaps(target)) return true;
  if (sweep == Vec2{}) return false;
  constexpr float kShortestInterval = 0.25f;
  const Vec2 size = shape.bounds().Size();
  const float interval = std::max(std::min(size.x, size.y), kShortestInterval);
  const int samples = static_cast<int>(Length(sweep) / interval);
  for (int i = 1; i <= samples; ++i) {
    // A sweep of 3 at interval 1 gives 3 samples, at 1/4, 2/4 and 3/4 of the way back; the
    // starting point itself is not tried.
    const float back = static_cast<float>(i) / static_cast<float>(samples + 1);
    if (shape.Moved(-sweep * back).Overlaps(target)) return true;
  }
  return false;
}

// Both sides hear of it, even when the first destroys itself on hearing.
void Report(Collider* a, Collider* b, void (Component::*hook)(Object&)) {
  if (!a || !b) return;
  for (const auto& [to, other] : {std::pair(a, b), std::pair(b, a)}) {
    Object& touched = other->object();
    to->object().ForEachComponent([&](Component& each) {
      if (each.IsAlive()) (each.*hook)(touched);
    });
  }
}

template <class Item>
bool Holds(const std::vector<Item>& items, const Item& item) {
  return std::ranges::find(items, item) != items.end();
}

}  // namespace

bool Triggers::Contact::operator==(const Contact& other) const {
  // The pair has no order, as two triggers may find each other from either side.
  const bool samePair = (a.get() == other.a.get() && b.get() == other.b.get()) ||
                        (a.get() == other.b.get() && b.get() == other.a.get());
  // Switching an object off and on adds 2 to its collider's count, so the sum changes and the same
  // pair is reported as an end and a new begin.
  return samePair && appearances == other.appearances;
}

void Triggers::MarkStarts(const std::vector<Ref<Collider>>& colliders) {
  for (Collider* each : colliders) {
    if (!each || !each->swept || each->sweptAppearance_ == each->appearance_) continue;
    each->sweptFrom_ = each->object().Position();
    each->sweptAppearance_ = each->appearance_;
  }
}

Vec2 Triggers::TakeSweep(Collider& trigger) {
  if (!trigger.swept) return {};
  const Vec2 position = trigger.object().Position();
  const Vec2 from = std::exchange(trigger.sweptFrom_, position);
  const int appearance = std::exchange(trigger.sweptAppearance_, trigger.appearance_);
  // The counts differ when the collider appeared after MarkStarts ran; the noted start is then out
  // of date, and a sweep from it would touch things that were never passed.
  return appearance == trigger.appearance_ ? position - from : Vec2{};
}

std::vector<Triggers::Contact> Triggers::FindContacts(const std::vector<Ref<Collider>>& colliders) {
  std::vector<Collider*> seekers;
  Layers sought = 0;
  for (Collider* each : colliders) {
    if (!each || !each->trigger || !each->meets || !each->IsLive()) continue;
    seekers.push_back(each);
    sought |= each->meets;
  }
  std::vector<std::pair<Collider*, WorldShape>> targets;
  for (Collider* each : colliders) {
    if (each && each->layer & sought && each->IsLive()) targets.emplace_back(each, *each);
  }

  std::vector<Contact> found;
  for (Collider* seeker : seekers) {
    const WorldShape shape(*seeker);
    const Vec2 sweep = TakeSweep(*seeker);
    // The box around both ends of the way rules out distant targets before the costlier sampling.
    const Rect reach = shape.bounds().Union(shape.Moved(-sweep).bounds());
    for (const auto& [target, targetShape] : targets) {
      if (!(seeker->meets & target->layer) || !reach.Overlaps(targetShape.bounds())) continue;
      const Object& a = seeker->object();
      const Object& b = target->object();
      if (a.IsWithin(b) || b.IsWithin(a) || !TouchedOnTheWay(shape, sweep, targetShape)) continue;
      Contact contact{seeker, target, seeker->appearance_ + target->appearance_};
      if (!Holds(found, contact)) found.push_back(std::move(contact));
    }
  }
  return found;
}

void Triggers::Step(const std::vector<Ref<Collider>>& colliders) {
  const std::vector<Contact> before = std::exchange(contacts_, FindContacts(colliders));
  for (const Contact& contact : before) {
    // Report returns early when either collider is null, so such a contact ends without a call.
    if (!Holds(contacts_, contact)) Report(contact.a, contact.b, &Component::OnContactEnd);
  }
  for (const Contact& contact : contacts_) {
    if (!Holds(before, contact)) Report(contact.a, contact.b, &Component::OnContactBegin);
  }
}

}  // namespace engine

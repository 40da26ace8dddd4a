#pragma once

#include <map>
#include <set>

#include "game/fighter/fighter.h"
#include "game/online/call_checks.h"

namespace game {

class PhotonFighter;

// What a copy of another player's fighter knows of that player's presses: the skills' countdowns
// as this copy plays them, the energy it has gathered, and the bottles that the owner's game can
// have dropped, which only the owner sees. A press that none of these allow is dropped. Each
// allows for the link: a press that comes early by no more than the link allowance counts.
class PressLedger {
 public:
  explicit PressLedger(PhotonFighter& fighter) : fighter_(fighter) {}

  // Whether a press that arrives now, by the call `name`, counts. A press that several components
  // hear is judged once.
  bool Admits(std::string_view name, const RoomPlayer& sender);
  // For a bottle that the owner says it picked up. False when the dropper cannot have dropped so
  // many since the fighter came.
  bool TakeBottles(int count);

  static constexpr float kEnergyPerBottle = 30;

 private:
  struct Verdict {
    std::string_view name;
    Ticks at = -1;
    bool admitted = false;
  };

  // Empty when the press counts, else why not.
  std::optional<std::string_view> Judge(std::string_view name);
  std::optional<std::string_view> JudgeSkill(Action action);
  std::optional<std::string_view> JudgeUltimate(std::string_view name);
  int BottlesSoFar() const;
  Ticks Now() const;
  double Allowance() const;

  PhotonFighter& fighter_;
  int bottlesTaken_ = 0;
  // When the last punch's lock began, as its sender would count it: an early press is taken as
  // sent when it was due, so that presses can never come early one after another.
  std::optional<Ticks> punchFrom_;
  // When this copy played each skill's last press, and the skills whose presses need not count.
  std::map<Action, Ticks> lastPress_;
  // When each skill's last press was due, or came if later: where its countdown is counted from.
  std::map<Action, Ticks> countedFrom_;
  std::set<Action> freely_;
  // The ultimate that was paid last, and which of its calls have come.
  std::optional<Ticks> paidAt_;
  std::set<std::string_view> riders_;
  Verdict last_;
};

}  // namespace game

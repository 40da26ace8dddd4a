#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

struct AnimatorState {
  enum class Entry {
    // The clip plays once when the trigger is set.
    Trigger,
    // The clip plays for as long as the boolean is true.
    Flag,
  };

  Clip clip;
  std::string parameter;
  Entry entry = Entry::Trigger;
  // A state gives way to one of higher priority, and to a trigger of the same.
  int priority = 0;
  // For how many seconds a trigger that cannot play at once is kept.
  float patience = 0;
  // The trigger waits for a state of the same priority to finish instead of cutting it off.
  bool yields = false;
  // Whether setting the trigger again starts its clip over.
  bool restarts = true;
  // While the boolean `lender` is true, these bones follow its clip: legs walk on under a punch.
  std::string lender;
  std::vector<size_t> borrowedBones;
};

// Plays one clip at a time. Poses are worked out only when a rig is drawn.
class Animator : public Component {
 public:
  // Goes on while the time scale is 0.
  bool realTime = false;

  // `rest` plays when no other state does, and from its start whenever the object is switched on.
  explicit Animator(Clip rest, std::vector<AnimatorState> states = {});

  // Parameters that no state listens to are ignored.
  void SetTrigger(std::string_view parameter);
  void SetBool(std::string_view parameter, bool value);
  bool GetBool(std::string_view parameter) const;
  // The replacement answers to the same name.
  void ReplaceClip(std::string_view name, Clip replacement);

  const Clip& clip() const { return states_[current_].clip; }
  Pose CurrentPose() const;

  void OnFrameEnd(float dt) override;
  void OnActiveChanged(bool active) override;
  void DrawBehind(Painter& painter) const override { DrawTracks(painter, true); }
  void Draw(Painter& painter) const override { DrawTracks(painter, false); }

 private:
  struct Request {
    size_t state;
    float age = 0;
  };

  struct Fade {
    size_t state;
    float time;
    float elapsed = 0;
  };

  const AnimatorState* FindRaised(std::string_view parameter) const;
  bool IsOver() const;
  std::optional<size_t> ChooseState(float dt);
  void Enter(size_t state);
  void Advance(float dt);
  void ApplyTracks(float since);
  void FireCues(float since);
  void DrawTracks(Painter& painter, bool behind) const;

  // The first is the rest state.
  std::vector<AnimatorState> states_;
  std::vector<bool> flags_;
  std::vector<Request> requests_;
  size_t current_ = 0;
  bool entered_ = false;
  float time_ = 0;
  std::optional<Fade> fade_;
  // One for each track of the current clip.
  std::vector<Ref<Object>> targets_;
  Vec2 selfOffset_;
};

}  // namespace engine

/*
 * Plays one state's clip at a time and blends briefly between states. SetTrigger and SetBool only
 * record wishes; OnFrameEnd lets ChooseState weigh them by priority, then enters a state or
 * advances the current one. Enter and Advance move the clock, after which ApplyTracks places the
 * objects that the tracks name and FireCues plays sounds and actions. Poses and sprites are
 * sampled from the same clock on demand.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig.h"
#include "engine/render/art.h"
#include "engine/render/painter.h"
#include "engine/scene/game.h"

namespace engine {

namespace {

using Entry = AnimatorState::Entry;

constexpr float kFadeTime = 0.08f;
constexpr float kBeforeStart = -1;

}  // namespace

Animator::Animator(Clip rest, std::vector<AnimatorState> states) : states_(std::move(states)) {
  // The rest state has index 0, a flag that stays true and the lowest priority used here, so there
  // is always something to fall back on. The parameter loops start at 1 to leave it alone.
  states_.insert(states_.begin(), {.clip = std::move(rest), .entry = Entry::Flag, .priority = -1});
  flags_.resize(states_.size());
  flags_[0] = true;
}

void Animator::SetTrigger(std::string_view parameter) {
  for (size_t i = 1; i < states_.size(); ++i) {
    if (states_[i].entry != Entry::Trigger || states_[i].parameter != parameter) continue;
    // Setting a trigger again replaces the waiting request, so its age starts over at 0.
    std::erase_if(requests_, [i](const Request& each) { return each.state == i; });
    requests_.push_back({i});
  }
}

void Animator::SetBool(std::string_view parameter, bool value) {
  for (size_t i = 1; i < states_.size(); ++i) {
    if (states_[i].entry == Entry::Flag && states_[i].parameter == parameter) flags_[i] = value;
  }
}

const AnimatorState* Animator::FindRaised(std::string_view parameter) const {
  for (size_t i = 1; i < states_.size(); ++i) {
    if (flags_[i] && states_[i].parameter == parameter) return &states_[i];
  }
  return nullptr;
}

bool Animator::GetBool(std::string_view parameter) const { return FindRaised(parameter); }

void Animator::ReplaceClip(std::string_view name, Clip replacement) {
  const auto found = std::ranges::find(states_, name, [](auto& state) { return state.clip.name; });
  if (found == states_.end()) return;
  const bool playing = &*found == &states_[current_];
  replacement.name = found->clip.name;
  found->clip = std::move(replacement);
  // Makes the next OnFrameEnd enter the state from the start, without a fade from the clip that is
  // gone.
  if (playing) entered_ = false;
}

Pose Animator::CurrentPose() const {
  Pose pose = SamplePose(clip(), time_);
  if (const AnimatorState* lender = FindRaised(states_[current_].lender)) {
    // The lending clip wraps around on its own length: at 0.7 s, a walk of 0.62 s is sampled at
    // 0.08 s.
    const Pose lent = SamplePose(lender->clip, std::fmod(time_, lender->clip.length));
    pose.bones.resize(lent.bones.size());
    for (const size_t bone : states_[current_].borrowedBones) pose.bones[bone] = lent.bones[bone];
  }
  if (!fade_) return pose;
  // The old clip is held at the moment it was left; only the blend moves on.
  return CrossFade(SamplePose(states_[fade_->state].clip, fade_->time), pose,
                   fade_->elapsed / kFadeTime);
}

void Animator::OnActiveChanged(bool active) {
  if (!active) return;
  requests_.clear();
  // Cleared so that Enter starts the rest clip without a fade. Flags survive, so a state whose
  // flag is still raised can take over at the next frame's end.
  entered_ = false;
  Enter(0);
}

void Animator::OnFrameEnd(float dt) {
  if (realTime) dt = game().clock().RealFrameTime();
  if (const auto next = ChooseState(dt)) {
    Enter(*next);
  } else if (!entered_) {
    Enter(current_);
  } else {
    Advance(dt);
  }
}

bool Animator::IsOver() const {
  return states_[current_].entry == Entry::Flag ? !flags_[current_] : time_ >= clip().length;
}

// Flags come first, then triggers, each measured against the holder: the choice so far, or else
// the current state. When the current state is over, the rest state fills the vacancy with
// priority -1, so a waiting trigger of priority 0 gets in, even one that yields. Returns nothing
// when the current state goes on.
std::optional<size_t> Animator::ChooseState(float dt) {
  std::optional<size_t> choice;
  bool vacant = IsOver();
  const auto holder = [&]() -> const AnimatorState& { return states_[choice.value_or(current_)]; };

  for (size_t i = 0; i < states_.size(); ++i) {
    if (flags_[i] && (vacant || states_[i].priority > holder().priority)) {
      choice = i;
      vacant = false;
    }
  }
  std::erase_if(requests_, [&](Request& request) {
    const AnimatorState& wanted = states_[request.state];
    if (&wanted == &holder() && !wanted.restarts) return true;
    const bool cutsIn = wanted.priority == holder().priority && !wanted.yields;
    if (wanted.priority > holder().priority || cutsIn) {
      choice = request.state;
      return true;
    }
    // With a patience of 0.15 and frames of 0.1 s, a blocked request survives the first frame and
    // is dropped in the second. A patience of 0 allows a single try.
    return (request.age += dt) >= wanted.patience;
  });
  return choice;
}

void Animator::Enter(size_t state) {
  // Switches off what the old clip had on before the new clip looks up its own targets; the
  // animator's own object is spared.
  for (Object* target : targets_) {
    if (target && target != &object()) target->SetActive(false);
  }
  // Has to read current_ and time_ before they are overwritten below.
  fade_ = std::exchange(entered_, true) ? std::optional(Fade{current_, time_}) : std::nullopt;
  current_ = state;
  time_ = 0;
  targets_.clear();
  for (const Track& track : clip().tracks) {
    Object* target = track.object == Track::kSelf ? &object() : nullptr;
    if (!target && !track.object.empty()) target = object().FindChild(track.object);
    assert((target || track.object.empty()) && "a clip names an object that is not there");
    targets_.push_back(target);
  }
  // Starting from -1 lets cues at time 0 fire, as FireCues leaves out the start of its interval.
  ApplyTracks(kBeforeStart);
  FireCues(kBeforeStart);
}

void Animator::Advance(float dt) {
  if (fade_ && (fade_->elapsed += dt) >= kFadeTime) fade_.reset();
  float since = std::exchange(time_, std::min(time_ + dt, clip().loop ? INFINITY : clip().length));
  // A loop that wraps fires its cues in two parts. With a length of 1, going from 0.95 to 1.05
  // fires those after 0.95, then those from 0 to 0.05.
  if (clip().loop && time_ >= clip().length) {
    FireCues(since);
    time_ = std::fmod(time_, clip().length);
    since = kBeforeStart;
  }
  // A finished clip stays at its length, and a frame of no time changes nothing, so no cue fires
  // twice.
  if (time_ == since) return;
  ApplyTracks(since);
  FireCues(since);
}

void Animator::ApplyTracks(float since) {
  const std::vector<Track>& tracks = clip().tracks;
  // A span that a long frame has jumped over still gets that one frame.
  const auto isOn = [&](size_t i) {
    const float from = tracks[i].keys.front().time;
    // For a span from 0.53 to 0.55, a frame from 0.5 to 0.6 switches the object on once; the next
    // starts at 0.6 and switches it off.
    return time_ >= from && (time_ <= tracks[i].keys.back().time || since < from);
  };
  for (size_t i = 0; i < tracks.size(); ++i) {
    Object* target = targets_[i];
    if (!target) continue;
    const bool self = target == &object();
    if (!self && !isOn(i)) {
      // One object may have several spans, one for each blow.
      bool onByAnother = false;
      for (size_t j = 0; j < tracks.size(); ++j) onByAnother |= targets_[j] == target && isOn(j);
      if (!onByAnother) target->SetActive(false);
      continue;
    }
    const TrackKey key = SampleTrack(tracks[i], time_);
    // Its own object gets only the change in offset, so movement from elsewhere is kept: at x =
    // 10, an offset going from 2 to 3 gives 11. Other targets are placed outright.
    target->localPosition =
        self ? target->localPosition + key.at - std::exchange(selfOffset_, key.at) : key.at;
    target->angle = key.angle;
    target->scale = key.scale;
    target->tint.a = key.alpha;
    target->SetActive(true);
  }
}

void Animator::FireCues(float since) {
  for (const Cue& cue : clip().cues) {
    // The interval excludes `since` and includes time_, so consecutive frames neither repeat nor
    // skip a cue.
    if (cue.time <= since || cue.time > time_) continue;
    if (!cue.sound.empty()) game().speaker().Play(cue.sound);
    if (cue.action) cue.action(object());
  }
}

void Animator::DrawTracks(Painter& painter, bool behind) const {
  for (const Track& track : clip().tracks) {
    if (track.sprite.empty() || track.behind != behind) continue;
    if (time_ < track.keys.front().time || time_ > track.keys.back().time) continue;
    const TrackKey key = SampleTrack(track, time_);
    std::string sprite = track.sprite;
    Affine frame = Affine::From(key.at, key.angle, key.scale * track.unit);
    // A name without a slash is a piece of the rig's own sheet and is shifted to turn about its
    // centre; a name with one is used as it stands.
    if (sprite.find('/') == sprite.npos) {
      sprite = object().Get<Rig>().sheet + "/" + sprite;
      if (const Piece* piece = painter.art().Find(sprite))
        frame = frame * Affine::From(-piece->box.Centre());
    }
    painter.Sprite(sprite, frame, track.color.WithAlpha(track.color.a * key.alpha));
  }
}

}  // namespace engine

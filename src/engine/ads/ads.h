#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/label.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "engine/ui/button.h"

namespace engine {

class Ads;

// What the template of an ad must carry on its root.
class AdScreen : public Component {
 public:
  // In real time.
  double seconds = 5;
  std::string music;
  // Shows the whole seconds left.
  Ref<Label> countdown;
  Ref<Button> close;
};

// A loaded ad, good for one showing. Destroying it takes it off the screen without an event.
class RewardedAd : public Tracked {
 public:
  // It was watched to its end, or closed early.
  Signal<> closed;
  // It could not be shown, or a change of scene cut it short.
  Signal<> failed;

  RewardedAd(Ads& ads, std::string unit) : ads_(ads), unit_(std::move(unit)) {}

  // Not once it was shown, nor while another ad is on the screen.
  bool CanShow() const;
  // `earned` is called, just before `closed`, only when the ad is watched to its end.
  void Show(std::function<void()> earned);

 private:
  friend class Ads;

  Ads& ads_;
  std::string unit_;
  bool spent_ = false;
};

// Full-screen house ads that pay for being watched. An answer comes in a later frame, and only
// while its `owner` lives.
class Ads : public Service {
 public:
  // `ad` is null when there is an `error`.
  using Loaded = std::function<void(std::unique_ptr<RewardedAd> ad, std::string_view error)>;

  explicit Ads(Game& game);

  // The unit's films take turns. Any other unit fails to load.
  void AddUnit(std::string unit, std::vector<Template> films);

  void Initialise(Tracked& owner, std::function<void()> done);
  void Load(Tracked& owner, const std::string& unit, Loaded loaded);

  void Poll() override;

 private:
  friend class RewardedAd;

  struct Answer {
    Ref<Tracked> owner;
    std::function<void()> give;
  };

  struct Showing {
    Ref<RewardedAd> ad;
    std::function<void()> earned;
    Ref<AdScreen> screen;
    Ticks end;
    std::string scene;
    std::string sceneMusic;
    bool dismissed = false;
  };

  void Begin(RewardedAd& ad, std::function<void()> earned);
  void Advance();
  void TakeDown(const Showing& showing);

  Game& game_;
  std::map<std::string, std::vector<Template>> units_;
  size_t shown_ = 0;
  std::vector<Answer> answers_;
  // The parent of the ad on show. It outlives scenes, so only this class takes an ad down.
  Ref<Object> stage_;
  std::unique_ptr<Showing> showing_;
};

}  // namespace engine

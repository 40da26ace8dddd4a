/*
 * Runs rewarded ads: loads them by unit, shows one at a time and reports how it ended. Load,
 * Initialise and a refused Show only queue answers; Poll delivers them and then advances the ad on
 * show. Begin fills showing_, and Advance empties it when time runs out, the player closes the ad,
 * the scene changes or the ad object is destroyed.
 */
#include "engine/ads/ads.h"

#include "engine/scene/game.h"

namespace engine {

bool RewardedAd::CanShow() const { return !spent_ && !ads_.showing_; }

void RewardedAd::Show(std::function<void()> earned) {
  if (CanShow()) {
    spent_ = true;
    ads_.Begin(*this, std::move(earned));
  } else {
    // Queued, so that `failed` never fires inside the caller's own call.
    ads_.answers_.push_back({*this, [this] { failed.Emit(); }});
  }
}

Ads::Ads(Game& game) : game_(game), stage_(game.scene().Add("Ads")) { stage_->KeepAcrossScenes(); }

void Ads::AddUnit(std::string unit, std::vector<Template> films) {
  assert(!films.empty());
  units_[std::move(unit)] = std::move(films);
}

void Ads::Initialise(Tracked& owner, std::function<void()> done) {
  if (done) answers_.push_back({owner, std::move(done)});
}

void Ads::Load(Tracked& owner, const std::string& unit, Loaded loaded) {
  const auto give = [this, unit, loaded = std::move(loaded)] {
    if (!units_.contains(unit)) return loaded(nullptr, "No such ad unit");
    loaded(std::make_unique<RewardedAd>(*this, unit), {});
  };
  answers_.push_back({owner, give});
}

void Ads::Poll() {
  // The queue is emptied first, so answers added by a callback wait for the next Poll instead of
  // disturbing this loop.
  for (const Answer& answer : std::exchange(answers_, {})) {
    if (answer.owner) answer.give();
  }
  if (showing_) Advance();
}

void Ads::Begin(RewardedAd& ad, std::function<void()> earned) {
  const std::vector<Template>& films = units_.at(ad.unit_);
  // One counter serves all units: at 4, a unit with 3 films shows film 1.
  auto& screen = stage_->Spawn(films[shown_++ % films.size()]).Get<AdScreen>();
  const Ticks end = game_.clock().realNow() + ToTicks(screen.seconds);
  showing_ = std::make_unique<Showing>(
      Showing{ad, std::move(earned), screen, end, game_.scene().name(), game_.speaker().Music()});
  screen.countdown->text = std::to_string(std::lround(std::ceil(screen.seconds)));
  screen.close->clicked.Connect(screen, [this] { showing_->dismissed = true; });
  game_.speaker().PlayMusic(screen.music);
}

void Ads::Advance() {
  const double left = ToSeconds(showing_->end - game_.clock().realNow());
  const bool cutShort = !showing_->ad || showing_->scene != game_.scene().name();
  if (left > 0 && !cutShort && !showing_->dismissed) {
    showing_->screen->countdown->text = std::to_string(std::lround(std::ceil(left)));
    return;
  }
  // Cleared before any callback, so that `earned` or `closed` may already show another ad.
  const std::unique_ptr<Showing> over = std::move(showing_);
  TakeDown(*over);
  // Being closed in the very frame in which time runs out still pays.
  if (left <= 0 && !cutShort) over->earned();
  // Checked again because `earned` may have destroyed the ad.
  if (over->ad) (cutShort ? over->ad->failed : over->ad->closed).Emit();
}

void Ads::TakeDown(const Showing& showing) {
  // A new scene may have started music of its own.
  if (game_.speaker().Music() == showing.screen->music) {
    game_.speaker().PlayMusic(showing.sceneMusic);
  }
  showing.screen->object().Destroy();
}

}  // namespace engine

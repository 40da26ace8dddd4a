/*
 * Runs the game one frame at a time: clock, input and services first, then as many physics steps
 * as the clock yields, then frame hooks, due routines and late hooks. A requested scene is only
 * noted in `nextScene_`; `FinishFrame` builds it once the hooks are through, then flushes services
 * and frees ended routines and destroyed objects.
 */
#include "engine/scene/game.h"

namespace engine {

Game::Game(GameSetup setup)
    : log_(std::move(setup.log)),
      dataFolder_(std::move(setup.dataFolder)),
      prefs_(dataFolder_, log_),
      speaker_(std::move(setup.speaker)),
      random_(setup.seed),
      input_(*this),
      scene_(*this),
      scheduler_(clock_) {}

void Game::AddScene(std::string name, SceneBuilder build) {
  sceneBuilders_[std::move(name)] = std::move(build);
}

void Game::LoadScene(const std::string& name) {
  if (HasScene(name)) {
    nextScene_ = name;
  } else {
    log_.Error("There is no scene named " + name);
  }
}

void Game::Frame(double seconds) {
  clock_.Advance(seconds);
  input_.Deliver();
  for (Service* service : services_) service->Poll();
  scene_.StartWaiting();

  while (clock_.TakePhysicsStep()) {
    scene_.RunPhysicsStep();
    physics_.Step();
    scheduler_.ResumeAfterPhysicsStep();
    scene_.StartWaiting();
  }
  physics_.Interpolate(clock_.StepFraction());

  scene_.RunFrame(clock_.FrameTime());
  scheduler_.ResumeForFrame();
  scene_.StartWaiting();
  scene_.RunFrameEnd(clock_.FrameTime());
  FinishFrame();
}

void Game::FinishFrame() {
  // The request is cleared before the build, so a builder that calls `LoadScene` itself gets its
  // change at the end of the next frame.
  if (const auto name = std::exchange(nextScene_, std::nullopt)) {
    prefs_.Save();
    clock_.timeScale = 1;
    scene_.Replace(*name, sceneBuilders_.at(*name));
    // No time passes, but cameras and animators take their places before anything is drawn.
    scene_.RunFrameEnd(0);
  }
  for (Service* service : services_) service->Flush();
  // Routines go first, so their locals are destroyed while objects they point to still occupy
  // memory.
  scheduler_.FreeEnded();
  scene_.FreeDestroyed();
}

void Game::Pause(bool paused) {
  scene_.TellEveryComponent([paused](Component& component) { component.OnPause(paused); });
  prefs_.Save();
}

void Game::Quit() {
  scene_.TellEveryComponent([](Component& component) { component.OnQuit(); });
  prefs_.Save();
}

}  // namespace engine

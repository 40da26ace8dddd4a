#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/type_map.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace engine {

struct GameSetup {
  Log log;
  // Empty keeps the preferences in memory.
  std::filesystem::path dataFolder;
  std::unique_ptr<Speaker> speaker;
  uint64_t seed = 0;
};

// One running game. It shares nothing with any other, so several can run in one process.
class Game {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  // In pixels; whoever shows the game keeps it up to date.
  Vec2 screenSize{1280, 720};

  explicit Game(GameSetup setup);

  const Log& log() const { return log_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  Preferences& prefs() { return prefs_; }
  Speaker& speaker() { return *speaker_; }
  Random& random() { return random_; }
  Clock& clock() { return clock_; }
  Input& input() { return input_; }
  Physics& physics() { return physics_; }
  Scene& scene() { return scene_; }
  Scheduler& scheduler() { return scheduler_; }

  // Keeps something for the game's whole life, to be found again by its type. A `Service` is also
  // polled and flushed each frame.
  template <class T>
  T& Provide(std::unique_ptr<T> facility) {
    T& kept = *facility;
    if constexpr (std::is_base_of_v<Service, T>) services_.push_back(&kept);
    facilities_.For<T>() = std::shared_ptr<T>(std::move(facility));
    return kept;
  }

  template <class T>
  T& Use() {
    void* facility = facilities_.For<T>().get();
    assert(facility && "nothing of this type was provided");
    return *static_cast<T*>(facility);
  }

  void AddScene(std::string name, SceneBuilder build);
  bool HasScene(const std::string& name) const { return sceneBuilders_.contains(name); }
  // The change happens at the end of the frame.
  void LoadScene(const std::string& name);

  void Frame(double seconds);
  // The window was hidden or came back.
  void Pause(bool paused);
  void Quit();

 private:
  void FinishFrame();

  Log log_;
  std::filesystem::path dataFolder_;
  Preferences prefs_;
  std::unique_ptr<Speaker> speaker_;
  Random random_;
  Clock clock_;
  TypeMap<std::shared_ptr<void>> facilities_;
  std::vector<Service*> services_;
  std::map<std::string, SceneBuilder> sceneBuilders_;
  std::optional<std::string> nextScene_;
  Input input_;
  Physics physics_;
  // Last, so that routines and components go before anything they use.
  Scene scene_;
  Scheduler scheduler_;
};

}  // namespace engine

#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

// Plays sounds and music. A name is a path under `<assets>/sounds/` without ".ogg"; one that has
// no such file throws Fatal, with or without a device.
class Speaker {
 public:
  // One playing of a sound; 0 is none.
  using Voice = int;

  explicit Speaker(const std::filesystem::path& assetsFolder) : folder_(assetsFolder / "sounds") {}
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  virtual ~Speaker() = default;

  virtual Voice Play(std::string_view sound, float volume = 1) = 0;
  // Harmless once the voice has ended.
  virtual void Stop(Voice voice) = 0;
  // Loops. The music already playing goes on undisturbed; an empty name stops it.
  virtual void PlayMusic(std::string_view music) = 0;
  virtual const std::string& Music() const = 0;

  // In seconds.
  float Length(std::string_view sound) { return Find(sound).seconds; }

 protected:
  struct SoundFile {
    std::filesystem::path path;
    float seconds;
  };

  // The result stays valid and unchanged for as long as the speaker lives.
  const SoundFile& Find(std::string_view name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, SoundFile, std::less<>> files_;
};

// Makes no sound, but remembers what it was asked for.
class SilentSpeaker : public Speaker {
 public:
  static constexpr size_t kRemembered = 256;

  using Speaker::Speaker;

  Voice Play(std::string_view sound, float volume = 1) override;
  void Stop(Voice) override {}
  void PlayMusic(std::string_view music) override;
  const std::string& Music() const override { return music_; }

  // The latest sounds, oldest first.
  const std::deque<std::string>& Played() const { return played_; }

 private:
  std::deque<std::string> played_;
  std::string music_;
  Voice lastVoice_ = 0;
};

// The machine's sound device, or silence when it has none. A process can have one at a time.
std::unique_ptr<Speaker> OpenSpeaker(const std::filesystem::path& assetsFolder, const Log& log);

}  // namespace engine

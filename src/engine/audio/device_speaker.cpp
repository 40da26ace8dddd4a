#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

#include "engine/audio/limiter.h"
#include "engine/audio/speaker.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
constexpr int kChannels = 32;
constexpr int kMusicFadeMs = 400;
// The voices are mixed this much quieter, so that a sum of several of them is not cut off at full
// scale before the limiter has had its say. It makes the level up again.
constexpr float kHeadroom = 0.25f;
// Copies of a sound that start closer together than this would only add up to a louder one.
constexpr auto kSameInstant = 30ms;
// A sound that had to wait longer than this for the device no longer fits the picture.
constexpr auto kTooLate = 1s;

std::string NoDevice() {
  return fmt::format("No sound device ({}); playing silent.", SDL_GetError());
}

// The open device with its channels and decoded sounds.
class Mixer {
 public:
  Mixer() {
    Mix_AllocateChannels(kChannels);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // Opened in floats, so that the quiet mix loses nothing.
    if (format != AUDIO_F32SYS) return;
    limiter_.emplace(Limiter::Setup{.channels = channels, .gain = 1 / kHeadroom});
    Mix_SetPostMix(Limit, &*limiter_);
    Mix_VolumeMusic(static_cast<int>(MIX_MAX_VOLUME * kHeadroom));
  }
  Mixer(const Mixer&) = delete;
  ~Mixer() {
    Mix_SetPostMix(nullptr, nullptr);
    // Freeing music waits for a fade to end unless it is halted first.
    Mix_HaltMusic();
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  void Play(const std::string& file, Speaker::Voice voice, float volume) {
    auto& chunk = chunks_.try_emplace(file, nullptr, Mix_FreeChunk).first->second;
    if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
    if (!chunk) throw std::runtime_error(fmt::format("Cannot play {}: {}", file, Mix_GetError()));
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = std::ranges::min_element(voices_) - voices_.begin();  // the oldest
    voices_[channel] = voice;
    const float level = std::clamp(volume, 0.f, 1.f) * (limiter_ ? kHeadroom : 1);
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk.get(), 0);
  }

  void Stop(Speaker::Voice voice) {
    const auto found = std::ranges::find(voices_, voice);
    if (found != voices_.end()) Mix_HaltChannel(found - voices_.begin());
  }

  void PlayMusic(const std::string& file) {
    Mix_HaltMusic();
    music_.reset();
    if (file.empty()) return;
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_) throw std::runtime_error(fmt::format("Cannot play {}: {}", file, Mix_GetError()));
    Mix_FadeInMusic(music_.get(), -1, kMusicFadeMs);
  }

 private:
  static void Limit(void* limiter, Uint8* stream, int bytes) {
    const std::span samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
    static_cast<Limiter*>(limiter)->Process(samples);
  }

  std::optional<Limiter> limiter_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> chunks_;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
  std::array<Speaker::Voice, kChannels> voices_{};
};

// Opening a device and decoding a sound each take longer than a frame can spare, so the mixer
// lives on a thread of its own and is handed orders. It is SDL's thread, since SDL frees what it
// keeps for a thread (the text of its last error, say) only for its own.
class DeviceSpeaker : public Speaker {
 public:
  DeviceSpeaker(const std::filesystem::path& assetsFolder, const Log& log)
      : Speaker(assetsFolder), log_(log), thread_(SDL_CreateThread(RunMixer, "mixer", this)) {
    if (thread_) return;
    warnings_.push_back(NoDevice());
    silent_ = true;
  }

  ~DeviceSpeaker() override {
    stop_.request_stop();
    SDL_WaitThread(thread_, nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(std::string_view sound, float volume) override {
    const SoundFile& file = Find(sound);
    const Clock::time_point now = Clock::now();
    Clock::time_point& lastStart = lastStarts_[&file];
    if (now - lastStart < kSameInstant) return 0;
    lastStart = now;
    const Voice voice = ++lastVoice_;
    Send([&file, now, voice, volume](Mixer& mixer) {
      if (Clock::now() - now < kTooLate) mixer.Play(file.path, voice, volume);
    });
    return voice;
  }

  void Stop(Voice voice) override {
    if (voice == 0) return;
    // A sound that is stopped and started again in one instant must still be heard.
    lastStarts_.clear();
    Send([voice](Mixer& mixer) { mixer.Stop(voice); });
  }

  void PlayMusic(std::string_view music) override {
    if (music == music_) return;
    const std::string file = music.empty() ? "" : Find(music).path;
    music_ = music;
    Send([file](Mixer& mixer) { mixer.PlayMusic(file); });
  }

  const std::string& Music() const override { return music_; }

 private:
  using Order = std::function<void(Mixer&)>;

  void Send(Order order) {
    const std::scoped_lock lock(mutex_);
    if (!silent_) orders_.push_back(std::move(order));
    wake_.notify_one();
    // The log belongs to the game's thread.
    for (const std::string& line : std::exchange(warnings_, {})) log_.Warning(line);
  }

  static int RunMixer(void* speaker) {
    auto& self = *static_cast<DeviceSpeaker*>(speaker);
    self.Run(self.stop_.get_token());
    return 0;
  }

  void Run(std::stop_token stop) {
    if (Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples) != 0) {
      const std::scoped_lock lock(mutex_);
      warnings_.push_back(NoDevice());
      silent_ = true;
      return;
    }
    Mixer mixer;
    while (const Order order = NextOrder(stop)) {
      try {
        order(mixer);
      } catch (const std::runtime_error& error) {
        const std::scoped_lock lock(mutex_);
        warnings_.push_back(error.what());
      }
    }
  }

  // Empty once the speaker closes.
  Order NextOrder(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, stop, [this] { return !orders_.empty(); });
    if (stop.stop_requested()) return nullptr;
    Order order = std::move(orders_.front());
    orders_.pop_front();
    return order;
  }

  Log log_;
  std::map<const SoundFile*, Clock::time_point> lastStarts_;
  std::string music_;
  Voice lastVoice_ = 0;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Order> orders_;
  std::vector<std::string> warnings_;
  bool silent_ = false;
  std::stop_source stop_;
  SDL_Thread* thread_;
};

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker(const std::filesystem::path& assetsFolder, const Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Warning(NoDevice());
    return std::make_unique<SilentSpeaker>(assetsFolder);
  }
  return std::make_unique<DeviceSpeaker>(assetsFolder, log);
}

}  // namespace engine

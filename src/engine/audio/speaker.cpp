/*
 * Looks up sound files and implements the speaker that makes no sound. Find gets a file's length
 * from its page headers, without decoding, and keeps it after the first success; a failure throws
 * and is not remembered. SilentSpeaker passes names through Find too, so a bad file shows up even
 * in silence.
 */
#include "engine/audio/speaker.h"

#include <cstdint>
#include <fstream>
#include <numeric>
#include <optional>

#include "engine/core/fatal.h"

namespace engine {

namespace {

template <class T>
T LittleEndian(const unsigned char* bytes) {
  T value = 0;
  // Widened to T before the shift, since a byte alone would be promoted only to int, too narrow
  // for a 64-bit count.
  for (size_t i = 0; i < sizeof(T); ++i) value |= T{bytes[i]} << (8 * i);
  return value;
}

// An Ogg Vorbis file's first page gives its sample rate, and its last the number of samples.
std::optional<float> ReadSeconds(std::istream& file) {
  constexpr int kPageFlags = 5, kPageSamples = 6, kPageSegments = 26, kStreamRate = 12;
  constexpr unsigned char kLastPage = 4;
  const auto read = [&file](unsigned char* bytes, size_t size, std::string_view magic = {}) {
    char* text = reinterpret_cast<char*>(bytes);
    return file.read(text, size) && std::string_view(text, size).starts_with(magic);
  };

  uint32_t rate = 0;
  unsigned char page[27], sizes[255], stream[16];
  // The segment sizes add up to the length of the page's body, which is skipped to reach the next
  // header.
  while (read(page, sizeof page, "OggS") && read(sizes, page[kPageSegments])) {
    std::streamoff body = std::accumulate(sizes, sizes + page[kPageSegments], 0);
    if (rate == 0) {
      if (!read(stream, sizeof stream, "\1vorbis")) break;
      rate = LittleEndian<uint32_t>(stream + kStreamRate);
      body -= sizeof stream;
    } else if (page[kPageFlags] & kLastPage) {
      // For example, 88200 samples at a rate of 44100 give 2 seconds.
      return static_cast<double>(LittleEndian<uint64_t>(page + kPageSamples)) / rate;
    }
    file.seekg(body, std::ios::cur);
  }
  return std::nullopt;
}

}  // namespace

const Speaker::SoundFile& Speaker::Find(std::string_view name) {
  if (const auto known = files_.find(name); known != files_.end()) return known->second;
  const std::filesystem::path path = folder_ / (std::string(name) + ".ogg");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Fatal("Missing sound " + path.string());
  const std::optional<float> seconds = ReadSeconds(file);
  if (!seconds) throw Fatal("Damaged sound " + path.string());
  // Map nodes do not move when others are added, so references handed out earlier stay valid.
  return files_.emplace(name, SoundFile{path, *seconds}).first->second;
}

Speaker::Voice SilentSpeaker::Play(std::string_view sound, float) {
  Find(sound);
  if (played_.size() == kRemembered) played_.pop_front();
  played_.emplace_back(sound);
  return ++lastVoice_;
}

void SilentSpeaker::PlayMusic(std::string_view music) {
  // Checked first, so that a failed lookup leaves the current music's name in place.
  if (!music.empty()) Find(music);
  music_ = music;
}

}  // namespace engine

#pragma once

namespace engine {

// Something that outlives scenes and talks to the world outside the game: rooms, the web, ads.
class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  // Early in each frame, after input: the only place where a service may call the game back.
  virtual void Poll() {}
  // After the frame's last callback: sends what the frame queued.
  virtual void Flush() {}
};

}  // namespace engine

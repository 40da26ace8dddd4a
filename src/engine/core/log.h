/*
 * Hands every line with its level straight to one sink function; the sink gets a view, so one that
 * keeps the line has to copy it.
 */
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  // Writes to standard error.
  Log();
  explicit Log(Sink sink) : sink_(std::move(sink)) {}

  void Info(std::string_view line) const { sink_(LogLevel::Info, line); }
  void Warning(std::string_view line) const { sink_(LogLevel::Warning, line); }
  void Error(std::string_view line) const { sink_(LogLevel::Error, line); }

 private:
  Sink sink_;
};

}  // namespace engine

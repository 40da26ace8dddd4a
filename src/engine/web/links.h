#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {

// An http or https address, free of spaces and control characters.
bool IsWebLink(std::string_view url);

class LinkOpener : public Service {
 public:
  explicit LinkOpener(const Log& log) : log_(log) {}

  // Anything but a web link is refused with a warning.
  void Open(std::string_view url);

 protected:
  virtual void Launch(const std::string& url) = 0;

  Log log_;
};

// Shows links in the user's browser.
class BrowserLinkOpener : public LinkOpener {
 public:
  using LinkOpener::LinkOpener;

  void Poll() override;

 private:
  void Launch(const std::string& url) override;

  std::vector<int> processes_;
};

// Opens nothing, but remembers what it was asked for.
class RecordingLinkOpener : public LinkOpener {
 public:
  using LinkOpener::LinkOpener;

  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  void Launch(const std::string& url) override { opened_.push_back(url); }

  std::vector<std::string> opened_;
};

}  // namespace engine

/*
 * Connects four buttons to the addresses in the settings, each of which opens through LinkOpener
 * when its button is tapped.
 */
#pragma once

#include "engine/web/links.h"
#include "game/common/engine.h"
#include "game/common/settings.h"

namespace game {

// Opens the maker's social pages in the browser.
class LinkMedsos : public Component {
 public:
  Ref<Button> instagramButton;
  Ref<Button> ytButton;
  Ref<Button> tiktokButton;
  Ref<Button> waButton;

  // All four buttons must be set, since each is dereferenced here.
  void OnStart() override {
    const Settings& settings = game().Use<Settings>();
    Tautkan(*instagramButton, settings.instagramFallback);
    Tautkan(*ytButton, settings.ytFallback);
    Tautkan(*tiktokButton, settings.tiktokFallback);
    Tautkan(*waButton, settings.waFallback);
  }

  void OpenApp(std::string_view fallbackUrl) { game().Use<LinkOpener>().Open(fallbackUrl); }

 private:
  void Tautkan(Button& button, std::string url) {
    // The handler keeps its own copy of the address, because it runs long after Tautkan has
    // returned and its parameter is gone.
    button.clicked.Connect(*this, [this, url] { OpenApp(url); });
  }
};

}  // namespace game

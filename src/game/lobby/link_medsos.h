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

  void OnStart() override {
    const Settings& settings = game().Use<Settings>();
    Tautkan(*instagramButton, settings.instagramLink);
    Tautkan(*ytButton, settings.ytLink);
    Tautkan(*tiktokButton, settings.tiktokLink);
    Tautkan(*waButton, settings.waLink);
  }

  void OpenApp(std::string_view fallbackUrl) { game().Use<LinkOpener>().Open(fallbackUrl); }

 private:
  void Tautkan(Button& button, std::string url) {
    button.clicked.Connect(*this, [this, url] { OpenApp(url); });
  }
};

}  // namespace game

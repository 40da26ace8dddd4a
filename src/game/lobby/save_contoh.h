#pragma once

#include "game/common/engine.h"

namespace game {

// A sample of keeping fields in the preference store. No scene uses it.
class SaveContoh : public Component {
 public:
  int IntData = 0;
  float FloatData = 0;
  std::string StringData;
  bool BoolData = false;
  Ref<Label> Teks;

  void OnStart() override {
    IntData = prefs().GetInt("IntData");
    FloatData = prefs().GetFloat("FloatData");
    StringData = prefs().GetString("StringData");
    BoolData = prefs().GetInt("BoolData") != 0;
    Teks->text = prefs().GetString("Teks");
  }

  void OnFrame(float) override {
    prefs().SetInt("IntData", IntData);
    prefs().SetFloat("FloatData", FloatData);
    prefs().SetString("StringData", StringData);
    prefs().SetInt("BoolData", BoolData);
    prefs().SetString("Teks", Teks->text);
  }
};

}  // namespace game

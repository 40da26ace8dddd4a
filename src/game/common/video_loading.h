/*
 * Plays a video when the component starts and loads the next scene once the video reports its end.
 * The handler is connected before Play, so that the end is not missed.
 */
#pragma once

#include "engine/animation/video_player.h"
#include "game/common/engine.h"
#include "game/common/scene_names.h"

namespace game {

// Plays the title sequence, then moves on.
class VideoLoading : public Component {
 public:
  Ref<VideoPlayer> videoPlayer;
  std::string sceneBerikutnya = scenes::kLobby;

  void OnStart() override {
    videoPlayer->ended.Connect(*this, [this] { SelesaiVideo(); });
    videoPlayer->Play();
  }

 private:
  void SelesaiVideo() { game().LoadScene(sceneBerikutnya); }
};

}  // namespace game

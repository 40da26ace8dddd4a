#include "drive/scripted_player.h"
#include "engine/render/text_layout.h"
#include "engine/ui/stage.h"
#include "support/duel.h"

namespace {

using namespace game;
using support::Duel;

struct Shown {
  std::string text;
  Color color;
  Rect ink;
};

// Lato Black's figures and signs are a little over half an em wide and about 0.72 em tall.
Rect InkOnScreen(const Label& label) {
  constexpr float kFigureWidth = 0.55f;
  constexpr float kFigureHeight = 0.72f;
  std::vector<Letter> letters = ToLetters(label.text, label.style);
  LayOutText(letters, label.style, {}, [](char32_t, char32_t) { return kFigureWidth; });
  const float size = label.style.size;
  const float outline = label.style.outline * size;
  Rect ink = Rect::Around(letters.front().at, {});
  for (const Letter& letter : letters) {
    const Rect figure{letter.at, letter.at + Vec2{kFigureWidth * size, kFigureHeight * size}};
    ink = ink.Union(figure.Grown(outline));
  }
  return ScreenFrame(label.object()).Bounds(ink);
}

// Every floating number that is drawn now, with where its ink lies on the screen.
std::vector<Shown> NumbersOnScreen(support::Playtest& play) {
  play.LayOut();
  std::vector<Shown> shown;
  for (Object* root : play.game().scene().Roots()) {
    const auto* label = root->name == "prbTextDarah" ? root->FindBeneath<Label>() : nullptr;
    if (label && label->object().IsActive()) {
      shown.push_back({label->text, label->style.color, InkOnScreen(*label)});
    }
  }
  return shown;
}

// The first pair that overlaps, if any.
std::string Overlap(const std::vector<Shown>& shown) {
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i].ink.Overlaps(shown[j].ink)) return shown[i].text + " on " + shown[j].text;
    }
  }
  return "";
}

TEST(FloatingNumbers, BlowsAtOnceOnOneFighterStayApartAndKeepTheirLook) {
  Duel duel;
  duel.Disarm();
  duel.Stand(30);
  auto& villain = duel.The<EnemyHealth>();
  villain.KuranginDarah(45);
  villain.KuranginDarah(130);
  villain.TambahinDarah(250);
  duel.Step(0.1);
  villain.KuranginDarah(45);
  duel.Frame();

  std::vector<Shown> shown = NumbersOnScreen(duel);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(Overlap(shown), "");
  EXPECT_EQ(shown[0].text, "-45");
  EXPECT_EQ(shown[0].color, (Color{1, 0, 0}));
  EXPECT_EQ(shown[2].text, "+250");
  EXPECT_EQ(shown[2].color, (Color{0, 1, 0}));
  // The newest stands where the blow landed; those in its way have been pushed above it.
  for (size_t older = 0; older < shown.size(); ++older) {
    for (size_t newer = older + 1; newer < shown.size(); ++newer) {
      const Rect& a = shown[older].ink;
      const Rect& b = shown[newer].ink;
      if (a.min.x <= b.max.x && b.min.x <= a.max.x) {
        EXPECT_LT(a.max.y, b.min.y);
      }
    }
  }

  // A repeat at once joins the number that is already there; each lasts its second.
  villain.KuranginDarah(45);
  duel.Frame();
  EXPECT_EQ(NumbersOnScreen(duel).size(), 4u);
  const auto copies = std::ranges::count_if(
      duel.game().scene().Roots(), [](const Object* root) { return root->name == "prbTextDarah"; });
  EXPECT_EQ(copies, 5);
  duel.Step(0.86);
  shown = NumbersOnScreen(duel);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "-45");
  duel.Step(0.2);
  EXPECT_TRUE(NumbersOnScreen(duel).empty());
}

// The blows of a whole match, watched on every frame, at the screen shapes that the game knows.
TEST(FloatingNumbers, NeverOverlapThroughAHordeOrADuel) {
  struct Case {
    const char* scene;
    int horde;
    Vec2 screen;
    double seconds;
  };
  for (const Case& each : {Case{"Bantai", 30, {1280, 720}, 90}, Case{"Duel", 0, {2400, 1080}, 60},
                           Case{"Bantai", 30, {1024, 768}, 45}}) {
    SCOPED_TRACE(each.scene);
    support::Playtest play({}, each.screen);
    play.BecomeRegular();
    play.prefs().SetInt("jumlahSpawnEnemy", each.horde);
    play.Load(each.scene);
    drive::ScriptedPlayer player(play);
    size_t most = 0;
    for (int frame = 0; frame < each.seconds * 60 && !play.Shows("panelWinner"); ++frame) {
      player.Frame();
      const std::vector<Shown> shown = NumbersOnScreen(play);
      most = std::max(most, shown.size());
      const std::string overlap = Overlap(shown);
      ASSERT_EQ(overlap, "") << "at " << frame / 60.0 << " s";
    }
    EXPECT_GE(most, 4u);
  }
}

}  // namespace

/*
 * Plays duels with the enemies switched off to check voice lines, emoji, skill texts and pets.
 * What the player owns or wears is stored as preferences before StartDuel loads the scene; after
 * that the tests tap buttons, step time and read what shows.
 */
#include "game/common/scene_names.h"
#include "game/cosmetics/pet.h"
#include "support/playtest.h"

namespace game {
namespace {

class Cosmetics : public testing::Test, public support::Playtest {
 protected:
  // A duel in which nobody disturbs the player.
  void StartDuel(int karakter = 0) {
    BecomeRegular(karakter);
    Load(scenes::kDuel);
    // A failed ASSERT here leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(StepUntil([&] { return Shows("suaraKatakata"); }, 5));
    Step(0.1);
    for (Object* enemy : game().scene().AllTagged("Enemy"))
      enemy->FindAbove<Body>()->object().SetActive(false);
  }

  std::string EmojiOnShow() const {
    return First("objAnimEmoji/emoji").Get<Animator>().clip().tracks.front().sprite;
  }
};

TEST_F(Cosmetics, AVoiceLineIsHeardMarkedAndLocksItsPanelForFiveSeconds) {
  StartDuel();
  Tap("btnOnPanelKatakata");
  EXPECT_EQ(Select("btnPlayAudioKataKata").size(), 52u);
  Tap("wong aku suka kok");
  EXPECT_TRUE(Heard("voice/line/51"));
  EXPECT_TRUE(Shows("Boran/prefabNotifSound"));
  // The two steps straddle the five seconds: 4.8, then 4.8 + 0.3 = 5.1.
  Step(4.8);
  EXPECT_FALSE(Shows("prefabNotifSound"));
  EXPECT_FALSE(IsLit("btnOnPanelKatakata"));
  Step(0.3);
  EXPECT_TRUE(IsLit("btnOnPanelKatakata"));
}

TEST_F(Cosmetics, OwnedEmojiPlayAndASecondReplacesTheFirstWithoutExtendingIt) {
  prefs().SetInt("emoji_3", 1);
  prefs().SetInt("emoji_7", 1);
  StartDuel();
  Tap("btnOnPanelEmoji");
  EXPECT_FALSE(Shows("objBelumPunya"));
  ASSERT_EQ(Select("objBtnPlayEmoji").size(), 2u);
  Tap("objBtnPlayEmoji");
  EXPECT_EQ(EmojiOnShow(), "emoji/3");
  Step(2);
  Tap(*Select("objBtnPlayEmoji")[1]);
  EXPECT_EQ(EmojiOnShow(), "emoji/7");
  // About 4.1 seconds after the first tap but only 2.1 after the second, so the second emoji runs
  // on the first one's time.
  Step(2.1);
  EXPECT_FALSE(Shows("objAnimEmoji"));
  // Counted from the second tap, the panel is still dark at 2.1 + 4.7 = 6.8 seconds and lit at
  // 7.1.
  Step(4.7);
  EXPECT_FALSE(IsLit("btnOnPanelEmoji"));
  Step(0.3);
  EXPECT_TRUE(IsLit("btnOnPanelEmoji"));
}

TEST_F(Cosmetics, ThePanelsTellWhatThePlayerHas) {
  StartDuel();
  Tap("btnOnPanelEmoji");
  EXPECT_TRUE(Shows("objBelumPunya"));
  Tap("Info Skill");
  EXPECT_TRUE(Text("textInfoS1").starts_with("Skill Y : dimana skill ini"));

  BecomeRegular();
  Load(scenes::kDuel);
  // Set after loading, so the duel starts with a valid fighter and only the panel meets the bad
  // number.
  prefs().SetInt("KarakterAktif", -1);
  Tap("Info Skill");
  EXPECT_EQ(Text("textInfoS3"), "Skill tidak tersedia");
}

TEST_F(Cosmetics, ThePetWearsItsSkinFollowsItsFighterAndGoesWithIt) {
  prefs().SetInt("Pet_Dipilih", 1);
  prefs().SetInt("Skin_Pet1", 2);
  StartDuel();
  Step(1);
  // A Ref turns false once its object is destroyed, which the last check relies on; a plain
  // reference would dangle.
  const Ref<Object> pet = First("Kucing");
  const Ref<Object> fighter = pet->Get<PetMove>().target;
  EXPECT_EQ(pet->Get<PetSkin>().imageObjPet->sprite, "pets/1-2");

  const float start = pet->Position().x;
  fighter->SetPosition(fighter->Position() - Vec2{30, 0});
  Step(1);
  EXPECT_NEAR(start - pet->Position().x, 14, 0.6);
  EXPECT_TRUE(pet->mirrored);
  Step(2);
  EXPECT_NEAR(Distance(pet->Position(), fighter->Position()), 8, 0.6);
  EXPECT_FALSE(pet->Get<PetMove>().anim->GetBool("jalan"));

  // Under a fighter in the air it keeps facing one way.
  fighter->Get<Body>().frozen = true;
  fighter->SetPosition(fighter->Position() + Vec2{0, 15});
  EXPECT_FALSE(StepUntil([&] { return !pet->mirrored; }, 2));

  pet->Get<PetMove>().target = nullptr;
  Frame();
  EXPECT_FALSE(pet);
}

TEST_F(Cosmetics, AWildStoredPetStaysAwayAndAWildSkinIsThePlainOne) {
  // Pet 10 is out of range and shows nothing; pet 9 is valid, but its skin 3 is not and falls back
  // to 0.
  prefs().SetInt("Pet_Dipilih", 10);
  StartDuel();
  EXPECT_FALSE(Shows("imageObjPet"));
  prefs().SetInt("Pet_Dipilih", 9);
  prefs().SetInt("Skin_Pet9", 3);
  StartDuel();
  EXPECT_EQ(First("imageObjPet").Get<Image>().sprite, "pets/9-0");
}

}  // namespace
}  // namespace game

/*
 * Checks what blows, healing and pickups do to both fighters and to what the player sees. Some
 * tests call the health components directly; Land instead drops a hit object on a fighter, so that
 * collision, name lookup and reaction run as in play. Time moves only when a test steps the duel,
 * after which health, bars, clips, texts and sounds are compared.
 */
#include "content/fighters/attack.h"
#include "support/duel.h"

namespace {

using namespace game;
using support::Duel;

// Touches `victim` with a hit object of that name for a moment.
void Land(Duel& duel, const Object& victim, const std::string& name, float dmg) {
  // The object lives 0.08 seconds and the step takes 0.1, so it is gone on return and a second
  // Land is a new blow.
  const Template blow = content::Hit{name, dmg}.Projectile(Shape::Circle(1), [](Object&) {});
  duel.game().scene().Spawn(blow, victim.Position()).DestroyAfter(0.08);
  duel.Step(0.1);
}

TEST(Hits, AreResolvedByExactNameIntoAReactionDamageASparkAndASound) {
  struct Case {
    bool onVillain;
    const char* name;
    const char* clip;
  };
  // Names match letter for letter: Boran with a capital does nothing, nor does a hit named for the
  // victim's own side. The clip diam stands for no reaction.
  for (const auto& [onVillain, name, clip] : {
           Case{true, "boran dmg pukul", "kena pukul"},
           Case{true, "pak holmer dmg s3", "mental"},
           Case{true, "dmg skill ultimate", "kena pukul"},
           Case{true, "Boran dmg pukul", "diam"},
           Case{true, "boran dmg tim 1 s1", "diam"},
           Case{true, "borvik dmg pukul", "diam"},
           Case{false, "borvik5 dmg pukul", "mental"},
           Case{false, "borvik3 dmg s2", "kena pukul"},
           Case{false, "borvik4 dmg s2", "diam"},
           Case{false, "boran dmg s2", "diam"},
       }) {
    SCOPED_TRACE(name);
    Duel duel;
    duel.Disarm();
    const Object& victim = onVillain ? duel.villain() : duel.player();
    // Stops the walk, so that an unhurt fighter shows diam rather than a walking clip.
    victim.Get<Animator>().SetBool("jalan", false);
    Land(duel, victim, name, 12.5f);
    // Compares text, not the addresses of two char arrays.
    const bool hurts = clip != std::string("diam");
    EXPECT_EQ(Duel::ClipOf(victim), clip);
    EXPECT_EQ(victim.Get<Health>().jumlahDarah, hurts ? 987.5f : 1000);
    EXPECT_EQ(duel.Shows("-12.5"), hurts);
    EXPECT_EQ(duel.Shows("percikan"), hurts);
    EXPECT_EQ(duel.Heard("sfx/hit") || duel.Heard("sfx/hit-heavy"), hurts);
  }
}

TEST(Hits, TheInvulnerableFlinchUnharmedUntilTheirLastSpanEnds) {
  Duel duel;
  duel.Disarm();
  auto& health = duel.The<PlayerHealth>();
  health.MulaiKebal();
  health.MulaiKebal();
  // Two spans are open and this closes one, so the first blow below brings the flinch but no loss.
  health.AkhiriKebal();
  Land(duel, duel.player(), "borvik dmg pukul", 100);
  EXPECT_EQ(Duel::ClipOf(duel.player()), "kena pukul");
  EXPECT_EQ(health.jumlahDarah, 1000);
  health.AkhiriKebal();
  Land(duel, duel.player(), "borvik dmg pukul", 100);
  EXPECT_EQ(health.jumlahDarah, 900);
}

TEST(HealthBar, TrailsALossFasterForEachChangeAndSnapsToAGain) {
  for (const auto& [hits, trailing] : {std::pair(1, 0.62f), std::pair(2, 0.48f)}) {
    SCOPED_TRACE(hits);
    Duel duel;
    duel.Disarm();
    const auto fill = [&](const char* bar) { return duel.First(bar).Get<Graphic>().fill; };
    // The loss is 600 in all either way, so the main bar ends at 0.4 and only the number of
    // changes differs.
    for (int i = 0; i < hits; ++i) duel.The<PlayerHealth>().KuranginDarah(600.f / hits);
    duel.Step(0.08);
    EXPECT_FLOAT_EQ(fill("UIManager/mainBar"), 0.4f);
    EXPECT_EQ(fill("UIManager/delayedBar"), 1);
    duel.Step(0.5);
    EXPECT_NEAR(fill("UIManager/delayedBar"), trailing, 0.03);
  }
  Duel duel;
  duel.Disarm();
  const auto fill = [&](const char* bar) { return duel.First(bar).Get<Graphic>().fill; };
  duel.The<PlayerHealth>().KuranginDarah(600);
  duel.Step(0.6);

  duel.Tap("btnMedkit");
  duel.Step(0.1);
  // 400 left plus 500 from the medkit is 900 of 1000. The trailing bar was lower than that and
  // must jump up at once.
  EXPECT_FLOAT_EQ(fill("UIManager/delayedBar"), 0.9f);
  EXPECT_EQ(duel.Text("textJumlahMedkit"), "2");
  EXPECT_EQ(fill("UIManagerEnemy/mainBar"), 1);
}

TEST(Lives, ThePlayerRisesTwiceAndTheThirdDeathLosesOnce) {
  Duel duel(1);
  duel.Disarm();
  auto& health = duel.The<PlayerHealth>();
  for (const char* livesLeft : {"1", "0"}) {
    health.KuranginDarah(5000);
    // Healing the dead must not raise them, nor may the second blow cost another life.
    health.TambahinDarah(80);
    health.KuranginDarah(5000);
    // The rise comes at five seconds: the panel is still up at 4.9 and gone at 5.1.
    duel.Step(4.9);
    EXPECT_EQ(duel.Text("UIManager/textNyawa"), livesLeft);
    EXPECT_TRUE(duel.Shows("objPanelDead"));
    EXPECT_EQ(Duel::ClipOf(duel.player()), "mati");
    EXPECT_EQ(Duel::ClipOf(duel.villain()), "emote 1");
    duel.Step(0.2);
    EXPECT_FALSE(duel.Shows("objPanelDead"));
    EXPECT_EQ(health.jumlahDarah, 1000);
  }
  EXPECT_TRUE(duel.Heard("voice/dead/firla"));
  health.KuranginDarah(5000);
  // The exact coin sum below shows that a blow on the dead does not settle the loss a second time.
  health.KuranginDarah(5000);
  duel.Step(5.1);
  EXPECT_TRUE(duel.Shows("panelDefeat"));
  EXPECT_EQ(duel.Int("jumlahCoin"), 3400);
}

TEST(Lives, TheVillainTakesMedkitsAtHalfHealthButNotInAHorde) {
  for (const auto& [scene, after] : {std::pair("Duel", 1000), std::pair("Bantai", 500)}) {
    Duel duel(0, {}, scene);
    auto& health = duel.The<EnemyHealth>();
    // 501 is just above half and brings no medkit; one more point makes 500, which does, except in
    // the horde.
    health.KuranginDarah(499);
    duel.Frame();
    EXPECT_EQ(health.jumlahDarah, 501);
    health.KuranginDarah(1);
    duel.Frame();
    EXPECT_EQ(health.jumlahDarah, after);
  }
}

TEST(Bottles, GiveAMedkitOrEnergyUpToTheNeed) {
  Duel duel;
  duel.Disarm();
  const auto drop = [&](const char* tag) {
    Object& bottle = duel.game().scene().Add("botol", duel.player().Position());
    bottle.SetTag(tag);
    bottle.Add<Collider>(
        ColliderDef{.shape = Shape::Circle(1), .meets = layers::kHurt, .trigger = true});
    duel.Step(0.1);
  };
  drop("Botol Health");
  EXPECT_EQ(duel.Text("textJumlahMedkit"), "4");
  // Energy has to read exactly 100 after the fourth bottle, which also lights the ultimate's
  // button.
  for (int i = 0; i < 4; ++i) drop("Botol Energy");
  EXPECT_EQ(duel.player().Get<PlayerUltimate>().energy, 100);
  EXPECT_TRUE(duel.IsLit("btnSkillUltimate") && duel.Shows("objanimbotol"));
  duel.Step(3);
  EXPECT_FALSE(duel.Shows("botol") || duel.Shows("objanimbotol") ||
               duel.Shows("objanimbotolhealth"));
}

}  // namespace

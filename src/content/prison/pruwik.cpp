/*
 * Builds Pruwik, the figure at the centre of the prison. AddPruwik makes the root with its
 * physics, then a child that carries body, faces and wounds, and then health, animator, limbs,
 * grabbing, punching and voice. That order is needed: the wounds are added after the faces to lie
 * over them, and grabbing and punching take the animator that health.anim already holds. Places on
 * the drawing are written in pixels and turned into world units by kArtUnit.
 */
#include "content/match/scale.h"
#include "content/prison/prison.h"
#include "game/common/layers.h"
#include "game/prison/badan_kenyal.h"
#include "game/prison/ikuti_jari.h"
#include "game/prison/pruwik_rutin.h"
#include "game/prison/pukul_lempar.h"

namespace content::prison {

namespace {

// Radius of the body's collider, and the height of his middle above the floor at the start: -4.9 +
// 3.3 = -1.6.
constexpr float kRadius = 3.3f;
constexpr int kLooks = 4;

// Places are in pixels of the drawing, from the middle of the body.
struct Wound {
  const char* piece;
  Vec2 at;
  float angle = 0;
};

constexpr Wound kWounds[] = {
    {"plaster", {-94, -4}},  {"bump", {94, 84}, -42},   {"bruise", {96, -6}, 20},
    {"bump", {-92, 86}, 40}, {"stitches", {0, 102}, 6}, {"plaster", {140, 72}, 50},
};

struct Limb {
  const char* name;
  const char* tip;
  // Of the right one of the pair.
  Vec2 joint;
  // Also measured from the middle of the body, not from the joint.
  Vec2 bone;
};

// At 1/40 unit a pixel, the right arm starts at (2.6, -0.65) and its bone rests at (4.4, -0.85).
constexpr Limb kArm{"lengan", "hand", {104, -26}, {176, -34}};
constexpr Limb kLeg{"kaki", "foot", {46, -70}, {56, -113}};

std::string Piece(std::string_view name) { return fmt::format("prison/pruwik/{}", name); }

Object& AddPiece(Object& parent, std::string name, std::string_view piece, Vec2 at = {}) {
  Object& child = parent.AddChild(std::move(name), at * kArtUnit);
  child.Add<Image>(Piece(piece), kArtUnit);
  return child;
}

void AddLooks(const Prison& prison, Object& rupa) {
  auto& life = prison.AddComponent<LifePruwik>("LifePruwik");
  for (int i = 0; i < kLooks; ++i) life.sprtPruwik.push_back(Piece(fmt::format("body-{}", i)));
  // Starts with the same sprite as entry 0 of the list.
  life.imgPruwik = AddPiece(rupa, "imgPruwik", "body-0").Get<Image>();

  Button& ganti =
      AddRoundButton(prison.hud, "NextLifePruwik", kTopLeft, {146, 48}, 72, "icons/shirt", kTeal);
  AddLabel(ganti.object(), "teks", {kBottom, {0, 12}, {96, 24}}, "Ganti Gaya", Bold(17));
  ganti.sound = "sfx/pop";
  OnClick(ganti, [&life] { life.NextLifePruwik(); });
}

// The clips choose among the faces.
void AddFaces(Object& pruwik, Object& rupa) {
  Object& mata = AddPiece(rupa, "mata", "eye-whites");
  // Iris and pupil hang below the whites, so turning off "mata" hides the whole of both eyes.
  const auto addEyeball = [&](std::string name, float x) -> Object& {
    Object& eyeball = AddPiece(mata, std::move(name), "iris", {x, 51});
    AddPiece(eyeball, "pupil", "pupil").Add<Pupil>();
    return eyeball;
  };
  auto& eyes = pruwik.Add<MataIkutiTap>();
  eyes.bolaMataKiri = addEyeball("bolaMataKiri", -37);
  eyes.bolaMataKanan = addEyeball("bolaMataKanan", 37);

  // The other faces start inactive, which leaves only the open eyes to be seen.
  AddPiece(rupa, "kedip", "shut-eyes").SetActive(false);
  AddPiece(rupa, "wajahJahil", "sly-face").SetActive(false);
  AddPiece(rupa, "wajahTeriak", "yelling-face").SetActive(false);
  AddPiece(rupa, "wajahKalah", "beaten-face").SetActive(false);
}

void AddLimbs(Object& pruwik) {
  auto& tarik = pruwik.Add<TarikBoneBerdasarkanSentuhan>();
  tarik.batasTarik = 2;
  tarik.kecepatanKembali = 14;
  // Fills tarik.bones as left leg, right leg, left arm, right arm. The bones all share one name,
  // so their place in that list tells them apart.
  for (const Limb* limb : {&kLeg, &kArm}) {
    for (const float side : {-1.f, 1.f}) {
      // Turns pixels into units and flips x for the left side, so one Limb serves a pair: the left
      // arm's joint is at (-2.6, -0.65).
      const Vec2 toWorld{side * kArtUnit, kArtUnit};
      const std::string name = limb->name + std::string(side < 0 ? "Kiri" : "Kanan");
      Object& bone = pruwik.AddChild("bones", limb->bone * toWorld);
      // Roomy, or a quick finger would slip out of it.
      bone.Add<Collider>(ColliderDef{.shape = Shape::Circle(1.5f), .trigger = true});
      tarik.bones.push_back(bone);

      // A child of the root and not of "rupa", so that squashing the drawing leaves the limbs
      // alone.
      Object& joint = pruwik.AddChild(name, limb->joint * toWorld);
      joint.mirrored = side < 0;
      // Behind the body, which covers the start of the hose.
      joint.depth = -1;
      auto& hose = joint.Add<AnggotaLentur>();
      hose.bone = bone;
      hose.ujung = Piece(limb->tip);
      hose.manik = Piece("bead");
      hose.unit = kArtUnit;
      hose.ujungBerputar = limb == &kArm;
      hose.garis = kInk;
      hose.belang[0] = kWhite;
      hose.belang[1] = Rgb(0x3B3566);
    }
  }
}

// A child of its own for each sound, so each field can hold a separate source.
SoundSource& AddSound(Object& pruwik, std::string name, std::string clip) {
  return pruwik.AddChild(std::move(name)).Add<SoundSource>(std::move(clip));
}

void AddPhysics(const Prison& prison, Object& pruwik) {
  // Light enough for a throw from the middle to reach either wall.
  auto& body = pruwik.Add<Body>();
  body.mass = 0.5f;
  body.drag = 0.45f;
  body.angularDrag = 3;
  body.fixedRotation = false;
  pruwik.Add<Collider>(ColliderDef{.shape = Shape::Circle(kRadius),
                                   .layer = layers::kHurt,
                                   .meets = layers::kGround | layers::kTembok,
                                   .friction = 0.3f,
                                   .bounce = 0.45f});

  // Belongs to the room and not to Pruwik, so that it doesn't inherit his height or his turning.
  Object& shadow = prison.root.AddChild("bayangan", {0, kCell.min.y});
  shadow.depth = depth::kShadow;
  shadow.Add<Image>("effects/shadow", kArtUnit * 1.5f);
  pruwik.Add<BadanKenyal>().bayangan = shadow;
  // The target is the cell's centre, (0, 1.8).
  pruwik.Add<TeleportJikaKeluarMap>().targetTeleport =
      prison.root.AddChild("targetTeleport", kCell.Centre());
}

void AddGrabAndPunch(Object& pruwik, Animator& anim) {
  auto& lempar = pruwik.Add<PegangDanLempar>();
  // It leaves the feet free to be pulled.
  lempar.areaSentuhan =
      pruwik.AddChild("areaSentuhan")
          .Add<Collider>(ColliderDef{.shape = Shape::Circle(2.85f, {0, 0.5f}), .trigger = true});
  lempar.layerTembok = layers::kTembok;
  lempar.anim = anim;
  lempar.suaraTembok = AddSound(pruwik, "suaraTembok", "sfx/wall");
  const Burst rubble{.sprite = "effects/ring",
                     .size = 1.9f,
                     .seconds = 0.5f,
                     .color = kCream.flat.WithAlpha(0.5f),
                     .chips = 9,
                     .chip = "effects/shard"};
  lempar.prbEfekPecahanBatu = Shrunk(rubble.Named("prbEfekPecahanBatu"), 0.6f);

  auto& pukul = pruwik.Add<KarakterBisaDipukul>();
  pukul.anim = anim;
  pukul.suaraTinju = AddSound(pruwik, "suaraTinju", "sfx/hit");
  const Burst spark{.sprite = "effects/spark", .size = 1.5f, .seconds = 0.3f, .chips = 6};
  pukul.prbEfekPukulan = Shrunk(spark.Named("prbEfekPukulan"), 0.5f);
}

void AddVoice(PruwikHealth& health) {
  Object& pruwik = health.object();
  health.suaraDead = AddSound(pruwik, "suaraDead", "voice/dead/pruwik");
  auto& voice = pruwik.Add<LoopingSuaraPruwik>();
  voice.PruwikHealth = health;
  voice.suara01 = AddSound(pruwik, "suara01", "voice/taunt/pruwik-1");
  voice.suara02 = AddSound(pruwik, "suara02", "voice/taunt/pruwik-2");
  voice.jedaAwal = 1.5f;
  voice.jedaBerikutnya = 9;
}

}  // namespace

PruwikHealth& AddPruwik(const Prison& prison) {
  Object& pruwik = prison.scene.Add("PruwikHealth", {0, kCell.min.y + kRadius});
  pruwik.SetTag(tags::kEnemy);
  AddPhysics(prison, pruwik);

  // What squashes and stretches. The wounds lie over every face.
  Object& rupa = pruwik.AddChild("rupa");
  AddLooks(prison, rupa);
  AddFaces(pruwik, rupa);
  auto& health = pruwik.Add<PruwikHealth>();
  for (const Wound& wound : kWounds) {
    // The wounds share one name too; their order in objefekLuka is that of kWounds.
    Object& luka = AddPiece(rupa, "objefekLuka", wound.piece, wound.at);
    luka.angle = wound.angle;
    luka.SetActive(false);
    health.objefekLuka.push_back(luka);
  }
  // A minute of the strongest gun, or two and a half of the weakest.
  health.jumlahMaxDarah = 700;
  // The text is sized for kPixel; the ratio cancels that and leaves kArtUnit for each pixel.
  health.prbTextDarah = Shrunk(TextDarah(9, 8), kArtUnit / kPixel);
  // Must be filled before AddGrabAndPunch, which is passed the animator it refers to.
  health.anim = AddPruwikAnimator(pruwik);

  AddLimbs(pruwik);
  AddGrabAndPunch(pruwik, *health.anim);
  AddVoice(health);
  return health;
}

}  // namespace content::prison

#pragma once

#include "game/common/keys.h"
#include "game/prison/jari.h"

// Prison coins, from the floor to the save.
namespace game {

namespace tags {
inline constexpr const char* kSapuCoin = "Sapu Coin";
inline constexpr const char* kUntagged = "Untagged";
}  // namespace tags

// Shows the balance, whoever changes it.
class PenjaraCoins : public Component {
 public:
  // Spent and credited through the wallet.
  static inline const keys::Int& KEY_COINS = keys::kPenjaraCoins;

  // The balance as last read.
  int jumlahCoinsPenjara = 0;
  Ref<Label> textjumlahcoin;
  // Both answer each coin that arrives.
  Ref<Animator> anim;
  Ref<SoundSource> suaraCoin;

  void TambahCoinsPenjara(int jumlah);

  void OnCreate() override { scene().ReplaceInstance(*this); }
  void OnFrameEnd(float) override;
};

class CoinTargetManager : public Component {
 public:
  // A widget.
  Ref<Object> targetCoinUI;

  void OnCreate() override { scene().ReplaceInstance(*this); }
};

class Coin : public Component {
 public:
  float speed = 70;
  Ref<Collider> areaSentuhan;

  void MulaiMenujuTarget();

  void OnStart() override;
  void OnFrame(float dt) override;
  void OnContactBegin(Object& other) override;
  // A coin on its way when the scene ends or the game quits was gathered all the same.
  void OnDestroy() override { SimpanYangTerbang(); }
  void OnQuit() override { SimpanYangTerbang(); }

 private:
  // False when the coin was counted before.
  bool Hitung();
  void SimpanYangTerbang();

  Ref<Object> targetCoin;
  bool isMovingToTarget = false;
  bool terhitung_ = false;
};

// The broom gathers coins only while it is held.
class SapuCoin : public BisaDiseret {
 public:
  void OnStart() override;

 private:
  void Pegang() override;
  void Seret(Vec2 tujuan) override { object().SetPosition(tujuan); }
  void Lepas(Vec2) override;
  void KembaliKeAwal() { object().SetPosition(posisiAwal_); }

  Vec2 posisiAwal_;
};

}  // namespace game

/*
 * Seats the players of a room in two teams, starts the match and spawns the local player's
 * fighter. A press or the automatic pick goes through PilihTim to Claim, which only sends;
 * UpdateTimButtonsRPC writes the seat when the call arrives. claiming_ covers the wait between the
 * two, and started_ ends the choosing and lets MaySpawn accept fighters. MulaiSemuaSistem has to
 * run on entering a room: before its first run maxPlayersPerTeam is 0 and PilihTim turns every
 * press away.
 */
#include "game/online/spawn_karakter_prefabs.h"

#include "game/common/keys.h"
#include "game/online/photon_fighter.h"

namespace game {

namespace {

// The stored number is forced into the roster's range, because SpawnKarakter uses it as an index
// without a further check.
int PilihanKarakter(const Preferences& prefs) {
  return std::clamp(keys::kKarakterAktif.Read(prefs), 0, kRosterSize - 1);
}

}  // namespace

void SpawnKarakterPrefabs::OnStart() {
  NetworkView& view = ViewOf(*this);
  // The sender's counts and its previous slot may be stale; every client works out its own.
  view.On(calls::kUpdateTimButtonsRPC, *this,
          [this](const RoomPlayer& sender, const std::string& tim, int index, int, int, int) {
            UpdateTimButtonsRPC(sender, {TeamOf(tim), index});
          });
  view.On(calls::kSpawnKarakter, *this, &SpawnKarakterPrefabs::Spawn_Karakter);
  // Each handler keeps its own copy of the seat, since the list from SlotButtons is gone once the
  // loop ends.
  for (const auto& [seat, button] : SlotButtons()) {
    button->clicked.Connect(*this, [this, seat = seat] { PilihTim(seat); });
  }
  mulaiButton->clicked.Connect(*this, [&view] { view.Send(calls::kSpawnKarakter); });
  mulaiButton->SetInteractable(false);
  network->maySpawn = std::bind_front(&SpawnKarakterPrefabs::MaySpawn, this);
}

void SpawnKarakterPrefabs::MulaiSemuaSistem() {
  started_ = false;
  // Half the room, rounded up, but never more than kMostSlotsPerTeam: 2 players give 3 / 2 = 1
  // slot, 4 give 5 / 2 = 2, and 6 give 3, cut to 2.
  maxPlayersPerTeam = std::min((rooms().Room()->maxPlayers + 1) / 2, kMostSlotsPerTeam);
  rooms().SetProperty(kKarakterDipilih, PilihanKarakter(prefs()));
  UpdateButtons();
  autoPilih_ = Run(AutoPilihSetelahDelay());
}

Routine SpawnKarakterPrefabs::AutoPilihSetelahDelay() {
  co_await Seconds(2);
  if (!OwnSeat()) AutoPilihPosisi();
}

void SpawnKarakterPrefabs::OnLeftRoom() {
  // The timer must not fire into the next room, and a claiming_ left true would make PilihTim
  // ignore every press there.
  autoPilih_.Stop();
  seats_.clear();
  claiming_ = false;
  // What is still on its way will not come back.
  link = {};
}

void SpawnKarakterPrefabs::OnPlayerLeft(const RoomPlayer& player) {
  seats_.erase(player.id);
  UpdateButtons();
}

std::optional<Seat> SpawnKarakterPrefabs::SeatOf(PlayerId player) const {
  const auto found = seats_.find(player);
  return found == seats_.end() ? std::nullopt : std::optional(found->second);
}

const RoomPlayer* SpawnKarakterPrefabs::Occupant(Seat seat) const {
  for (const auto& [player, taken] : seats_) {
    if (taken == seat) return rooms().FindPlayer(player);
  }
  return nullptr;
}

int SpawnKarakterPrefabs::PlayersIn(int tim) const {
  return static_cast<int>(
      std::ranges::count(seats_, tim, [](const auto& entry) { return entry.second.tim; }));
}

bool SpawnKarakterPrefabs::TeamsAreFull() const {
  return PlayersIn(1) == maxPlayersPerTeam && PlayersIn(2) == maxPlayersPerTeam;
}

void SpawnKarakterPrefabs::AutoPilihPosisi() {
  std::vector<Seat> free;
  for (const auto& [seat, button] : SlotButtons()) {
    if (seat.index < maxPlayersPerTeam && !Occupant(seat)) free.push_back(seat);
  }
  if (!free.empty()) PilihTim(random().Pick(free));
}

void SpawnKarakterPrefabs::PilihTim(Seat seat) {
  const auto own = OwnSeat();
  // One claim at a time. A full team is refused even to its own members, and a seated player can
  // change team but not slot within the team.
  if (claiming_ || started_ || PlayersIn(seat.tim) >= maxPlayersPerTeam) return;
  if (!own || own->tim != seat.tim) Claim(seat);
}

void SpawnKarakterPrefabs::Claim(Seat seat) {
  const auto own = OwnSeat();
  // The team's size as if the claim were granted. Moving from team 2 to team 1 with one player in
  // each gives 1 + 1 - 0 = 2 and 1 + 0 - 1 = 0. seats_ itself stays untouched here.
  const auto countAfter = [&](int tim) {
    return PlayersIn(tim) + (seat.tim == tim) - (own && own->tim == tim);
  };
  const int playersInTim1 = countAfter(1);
  const int playersInTim2 = countAfter(2);
  const int pilihanSebelumnya = own ? own->index : -1;
  claiming_ = true;
  link.Sent(game().clock().now());
  ViewOf(*this).Send(calls::kUpdateTimButtonsRPC, TeamTag(seat.tim), seat.index, playersInTim1,
                     playersInTim2, pilihanSebelumnya);
}

void SpawnKarakterPrefabs::UpdateTimButtonsRPC(const RoomPlayer& sender, Seat seat) {
  // Comes before the early return, so that a claim that arrives too late to count still closes its
  // Sent.
  if (sender.id == rooms().LocalId()) link.Returned(game().clock().now());
  if (started_ || seat.index >= maxPlayersPerTeam) return;
  const RoomPlayer* occupant = Occupant(seat);
  // The first claim to arrive wins. If A and B both want slot 0 of team 1 and A's call comes
  // first, B finds A there and keeps its old seat, if it had one. A grant overwrites the sender's
  // entry, which frees the slot it held before.
  const bool granted = !occupant || occupant->id == sender.id;
  if (granted) seats_[sender.id] = seat;
  UpdateButtons();
  if (sender.id == rooms().LocalId()) OnOwnClaimAnswered(granted);
}

void SpawnKarakterPrefabs::OnOwnClaimAnswered(bool granted) {
  // Has to be cleared before AutoPilihPosisi, whose pick goes through PilihTim and would be
  // dropped while a claim is open.
  claiming_ = false;
  const auto own = OwnSeat();
  if (granted) {
    rooms().SetProperty("TimDipilih", std::string(TeamTag(own->tim)));
    rooms().SetProperty("IndexDipilih", own->index);
  } else if (!own) {
    // The server keeps only granted claims, so every later joiner replays the seats as they are.
    AutoPilihPosisi();
  }
}

void SpawnKarakterPrefabs::UpdateButtons() {
  for (const auto& [seat, button] : SlotButtons()) {
    button->object().SetActive(seat.index < maxPlayersPerTeam);
    button->SetInteractable(!Occupant(seat));
  }
  mulaiButton->SetInteractable(TeamsAreFull());
}

void SpawnKarakterPrefabs::Spawn_Karakter(const RoomPlayer& sender) {
  // started_ makes a second call harmless: without it, each further press would spawn another
  // fighter for the same player.
  if (started_ || !Admits(*this, calls::kSpawnKarakter.needs, "Spawn_Karakter", sender)) return;
  started_ = true;
  rooms().CloseAndHideRoom();
  log().Info("Room berhasil ditutup.");
  if (const auto seat = OwnSeat()) SpawnKarakter(*seat);
}

void SpawnKarakterPrefabs::SpawnKarakter(Seat seat) {
  const int karakterPemain = PilihanKarakter(prefs());
  Object* fighter = network->Spawn(KarakterPrefabs(seat.tim)[karakterPemain],
                                   (seat.tim == 1 ? spawnPointTim1 : spawnPointTim2)->Position());
  if (!fighter) return;
  fighter->Get<PhotonPlayerData>().urutanDiTim = seat.index;
  PhotonPlayerCameraFollow->objectTargetPlayer = fighter;
}

// One fighter for each seated player, of that player's team, once the match has started.
bool SpawnKarakterPrefabs::MaySpawn(const RoomPlayer& sender, const wire::Spawn& spawn) const {
  // The test against end() must stay ahead of the template check, which reads the sender's seat.
  // The template must also come from the list of that seat's team.
  const auto seat = seats_.find(sender.id);
  return started_ && spawn.number == 1 && seat != seats_.end() &&
         std::ranges::count(KarakterPrefabs(seat->second.tim), spawn.templateName) > 0;
}

// A slot's index is its button's place in the team's list, so the second button of pilihanTim2 is
// {2, 1}. The lists may hold more buttons than the room has slots; callers compare with
// maxPlayersPerTeam.
std::vector<std::pair<Seat, Button*>> SpawnKarakterPrefabs::SlotButtons() const {
  std::vector<std::pair<Seat, Button*>> buttons;
  for (const int tim : kTeams) {
    int index = 0;
    for (Button* button : tim == 1 ? pilihanTim1 : pilihanTim2) {
      buttons.emplace_back(Seat{tim, index++}, button);
    }
  }
  return buttons;
}

void MulaiPermainanMultiplayer::OnStart() {
  ViewOf(*this).On(calls::kAktifkanPanelGameplayUntukSemua, *this,
                   &MulaiPermainanMultiplayer::AktifkanPanelGameplayUntukSemua);
  mulaiButton->clicked.Connect(*this, [this] { MulaiPermainan(); });
}

// Only sends; the panels change when the call arrives and passes Admits.
void MulaiPermainanMultiplayer::MulaiPermainan() {
  ViewOf(*this).Send(calls::kAktifkanPanelGameplayUntukSemua);
}

void MulaiPermainanMultiplayer::AktifkanPanelGameplayUntukSemua(const RoomPlayer& sender) {
  const auto& needs = calls::kAktifkanPanelGameplayUntukSemua.needs;
  if (!Admits(*this, needs, "AktifkanPanelGameplayUntukSemua", sender)) return;
  panelMenu->SetActive(false);
  panelGameplay->SetActive(true);
}

}  // namespace game

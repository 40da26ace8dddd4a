/*
 * Builds three skill cards and gives their component all it needs to fill them for any fighter.
 * The texts lie in a table of fighters by skills; InfosOf turns one column of it into a list with
 * matching icon names, and AddSkillCard builds one card and returns its label and icon.
 * AddSkillInfo joins the two: each card's widgets and each column's list go into the fields of the
 * same number. The cards themselves start without text or picture, since those depend on the
 * fighter.
 */
#include "content/ui/skill_info.h"

#include "content/figure/figure.h"
#include "game/common/roster.h"

namespace content {

namespace {

// One row per fighter, with the columns in the order Y, A, B. InfosOf uses the row number for the
// icon name too, so the rows must follow the numbering that AssetWord uses, or a text would appear
// beside another fighter's icon. An extra row does not compile, but a missing one does, and leaves
// null pointers at the end. Neighbouring literals join into one text: keep the space at the end of
// each piece, and the comma between texts, as without it two skills would merge and the last
// column would be null.
constexpr const char* kSkillTexts[kRosterSize][3] = {
    // Boran
    {"Skill Y : dimana skill ini karakter akan membanting musuh ke belankang dan membuat musuh "
     "terpental menjauh dengan jarak tertentu, dan membuat efek stun. ",
     "Skill A : karakter bakalan menarik ketapelnya dan menembakkan kerikil lurus ke depan.",
     "Skill B : kalau musuh sudah dekat, karakter bakalan menyelinap melewatinya lalu menamparnya "
     "pakai sandal, sekalian nambah darah."},
    // Firla
    {"Skill Y : karakter bakalan melompat lalu men-smash kok sekeras-kerasnya ke arah musuh.",
     "Skill A : karakter bakalan berputar sambil mengayun raket, dan darahnya nambah kalau kena "
     "musuh.",
     "Skill B : karakter bakalan memukul tiga kok beruntun lurus ke depan."},
    // Pirsa
    {"Skill Y : karakter bakalan melempar selendang dan menarik musuh dalam jangkauan ke dekatnya.",
     "Skill A : karakter bakalan menendang musuh yang dekat sampai melambung tinggi ke udara.",
     "Skill B : kalau musuh ada di atasnya, karakter bakalan melompat menyusul lalu membantingnya "
     "ke tanah, sekalian nambah darah."},
    // Haji Jambol
    {"Skill Y : karakter bakalan menendang berputar dan bikin semua musuh di dekatnya terpental "
     "jauh dan kena stun.",
     "Skill A : karakter bakalan bikin musuh terdekat kena stun, teleport ke sebelahnya, lalu "
     "menendangnya.",
     "Skill B : karakter bakalan melompat tinggi lalu menukik menendang musuh di dekatnya, dan "
     "darahnya nambah kalau kena."},
    // Kuswet
    {"Skill Y : karakter bakalan menebaskan golok tiga kali, dan tiap tebasan yang kena nambah "
     "darahnya.",
     "Skill A : karakter bakalan memunculkan bayangan, lalu tekan lagi buat teleport ke bayangan "
     "itu.",
     "Skill B : karakter bakalan menjatuhkan pedang tepat dari atas kepala musuh terdekat."},
    // Koh Lintuk
    {"Skill Y : karakter akan membuat dirinya menghilang dan selama menghilang karakter akan "
     "mengaktifkan efek kebal terhadap semua damage.",
     "Skill A : karakter bakalan melancarkan pukulan tapak herbal yang nambah darahnya kalau kena "
     "musuh.",
     "Skill B : karakter bakalan mengibaskan kipas dan anginnya menghempas semua musuh di "
     "sekelilingnya."},
    // Vesku
    {"Skill Y : karakter bakalan menembakkan gelembung plasma yang melesat lurus ke depan.",
     "Skill A : karakter bakalan menembakkan petir yang menyetrum musuh di jalurnya.",
     "Skill B : karakter bakalan meluncurkan roket mainan buatannya sendiri ke depan."},
    // Sevra
    {"Skill Y : karakter bakalan meniupkan napas es yang membekukan musuh di depannya selama 3 "
     "detik.",
     "Skill A : karakter bakalan menggetok musuh pakai es loli raksasa, dan darahnya nambah kalau "
     "kena.",
     "Skill B : karakter bakalan memunculkan barisan es runcing yang menusuk musuh di depannya."},
    // Lempur
    {"Skill Y : karakter bakalan mengangkat musuh yang dekat lalu membantingnya kayak karung "
     "beras.",
     "Skill A : karakter bakalan menyeruduk pakai perut sampai musuh terdorong menjauh.",
     "Skill B : karakter bakalan melambungkan musuh lalu menendangnya salto ke belakang, sekalian "
     "nambah "
     "darah."},
    // Gandri
    {"Skill Y : karakter bakalan menendang bola sekencang-kencangnya ke arah depan.",
     "Skill A : karakter bakalan meluncur dan menekel kaki musuh di depannya.",
     "Skill B : karakter bakalan juggling bola bertubi-tubi, dan tiap kena musuh darahnya nambah "
     "sedikit."},
    // Bunda Boran
    {"Skill Y : karakter bakalan menggetok musuh pakai wajan, dan darahnya nambah kalau kena.",
     "Skill A : karakter bakalan melempar sandal yang terbang lalu balik lagi kayak bumerang.",
     "Skill B : karakter bakalan mengomel sekencang-kencangnya sampai musuh di dekatnya kena "
     "damage."},
    // Kang Morgil
    {"Skill Y : karakter bakalan melepas gerobak bakso yang melaju dan menabrak musuh di jalurnya.",
     "Skill A : karakter bakalan menyiramkan kuah bakso panas, dan darahnya nambah kalau kena "
     "musuh.",
     "Skill B : karakter bakalan meledakkan tabung gas di depannya setelah jeda 1 detik."},
    // Vakta
    {"Skill Y : karakter bakalan menyemburkan api arwah yang membakar musuh di depannya.",
     "Skill A : karakter bakalan diam dan kebal 3 detik sambil memanggil sepuluh tuyul yang "
     "mengejar musuh.",
     "Skill B : karakter bakalan membuat pusaran arwah yang menyedot darah musuh buat dirinya "
     "sendiri."},
    // Ulpo
    {"Skill Y : karakter bakalan mencambuk musuh di depannya pakai tali berkait.",
     "Skill A : arahkan stik buat menembakkan sampai empat tali lalu terbang menyusurinya, dan "
     "darah nambah kalau menabrak musuh.",
     "Skill B : karakter bakalan teleport tepat ke tempat musuh dan langsung menimpanya."},
    // Ayah Boran
    {"Skill Y : karakter bakalan melempar helm motornya ke depan buat menimpuk musuh.",
     "Skill A : karakter bakalan teleport ke helm yang tadi dilempar selama helmnya masih ada, "
     "lalu menimpa musuh di sana.",
     "Skill B : karakter bakalan menyabetkan sarung, dan darahnya nambah kalau kena musuh."},
    // Pak Tirup
    {"Skill Y : karakter bakalan melempar mangga, dan kalau kena orang-orangan sawahnya cd skill Y "
     "dan B langsung hilang.",
     "Skill A : karakter bakalan menancapkan orang-orangan sawah yang memukuli musuh di dekatnya "
     "selama 6 detik.",
     "Skill B : karakter bakalan menumbuhkan pohon mangga yang mencuat dari tanah dan menghantam "
     "musuh."},
    // Tasro
    {"Skill Y : karakter bakalan berputar jungkir balik dan menendang semua musuh di dekatnya "
     "sampai terpental dan kena stun.",
     "Skill A : karakter bakalan menjatuhkan batu raksasa di depannya, sementara iblisnya "
     "menghilang selama 5 "
     "detik.",
     "Skill B : karakter bakalan memanggil dua kembaran yang menendangi musuh di dekat mereka "
     "selama 6 detik."},
    // Buk Kerinti
    {"Skill Y : karakter bakalan mengayunkan penggilas adonan ke musuh di depannya.",
     "Skill A : karakter bakalan melempar donat satu per satu lurus ke depan.",
     "Skill B : karakter bakalan menurunkan hujan 50 donat yang menimpa musuh."},
    // Gosli
    {"Skill Y : karakter bakalan mengayunkan papan skateboard ke musuh di depannya.",
     "Skill A : karakter bakalan melakukan dash kedepan dengan jarak tertentu dan akan mengahus cd "
     "skill Y",
     "Skill B : karakter bakalan melakukan kickflip berputar yang menghantam musuh di dekatnya."},
    // Bang Sulor
    {"Skill Y : karakter bakalan melayang pakai baling-baling selama 10 detik, dua kali lebih "
     "cepat sambil menendangi musuh.",
     "Skill A : karakter bakalan memberondongkan peluru dari senapan bambunya selama 8 detik.",
     "Skill B : karakter bakalan melempar sebuah boom tnt dan akan meledak dlam waktu tertentu"},
    // Pak Holmer
    {"Skill Y : karakter bakalan meniup peluit sekencang-kencangnya sampai musuh di depannya kena "
     "damage.",
     "Skill A : karakter bakalan memukul kentongan keras-keras dan getarannya menghantam musuh.",
     "Skill B : karakter bakalan membuat dirinya menambahkan kecepatan berlari move speed sebanyak "
     "60%"},
};

// Collects one skill of the whole roster. `skill` must be 0, 1 or 2, as it indexes the table
// unchecked. InfosOf(1), for example, holds at index 2 the text kSkillTexts[2][1], Pirsa's kick,
// with an icon name that ends in "-s2".
std::vector<InfosSkillKarakter::Info> InfosOf(int skill) {
  std::vector<InfosSkillKarakter::Info> infos;
  // Going up from 0 without skipping anyone makes an entry's index the fighter's number.
  for (int karakter = 0; karakter < kRosterSize; ++karakter) {
    // Asset names count skills from 1 while the table counts from 0, hence the added 1.
    infos.push_back({kSkillTexts[karakter][skill],
                     fmt::format("skill-icons/{}-s{}", AssetWord(karakter), skill + 1)});
  }
  return infos;
}

// Builds the card of one skill, 0 to 2, which picks its colour, letter and height. Returns the
// label before the icon, the order in which AddSkillInfo unpacks them.
std::pair<Ref<Label>, Ref<Image>> AddSkillCard(Object& cards, int skill) {
  // As the skills' buttons look in a match.
  constexpr Tone kTones[] = {kBlue, kTeal, kPurple};
  // Must keep the order of the table's columns, whose texts name the same buttons.
  constexpr const char* kLetters[] = {"Y", "A", "B"};
  // Each card is centred in its third of the height, at 1/6, 1/2 or 5/6, and is 8 pixels shorter
  // than that third. In a box 360 high the thirds are 120 and the cards 112, which leaves a gap of
  // 8 between them.
  const Place place{{0.5f, (skill + 0.5f) / 3}, {}, {0, -8}, {1, 1.f / 3}};
  // All three cards have this same name. Only the icon and label inside carry the skill's number,
  // so look for those to tell the cards apart.
  Object& card = AddPlate(cards, "kartuSkill", place, Flat(kCream.flat)).object();
  // The radius is more than half of 76, which makes the plate round. Centred at 54, the disc spans
  // 16 to 92 across, so the text, which starts at 104, stays 12 pixels clear of it.
  Object& disc =
      AddPlate(card, "lencana", {kLeft, {54, 0}, {76, 76}}, Flat(kTones[skill].flat, 41)).object();
  // An inset of 11 on each side leaves the icon a square of 54 pixels within the disc.
  Image& icon = AddIcon(disc, fmt::format("imgInfoS{}", skill + 1), Place::Fill(11), "");
  // A small circle, 30 across with radius 15, centred near the disc's top left corner. It sticks
  // out 9 pixels to the left of the disc's box and 3 above it.
  Object& letter =
      AddPlate(disc, "huruf", {kTopLeft, {6, 12}, {30, 30}}, {kPanel.flat, 15, 3, kInk}).object();
  AddLabel(letter, "teks", Place::Fill(), kLetters[skill], Bold(18));
  // The texts run to several lines, so they use Prose, which wraps, and ink, which reads on the
  // cream card.
  return {AddLabel(card, fmt::format("textInfoS{}", skill + 1), Place::Inset(104, 6, 12, 6), "",
                   Prose(20, kInk, Align::Start)),
          icon};
}

}  // namespace

// Returns the component with its widgets and lists already set, so a caller has no more to bind.
InfosSkillKarakter& AddSkillInfo(Object& parent, const Place& place) {
  Object& cards = AddBox(parent, "InfosSkillKarakter", place);
  // Added before the cards, because their widgets are written straight into its fields. The
  // reference stays in use while AddSkillCard adds children to the same object, but no further
  // components.
  auto& infos = cards.Add<InfosSkillKarakter>();
  // Fields count from 1 and skills from 0, so S1 is skill 0, the Y button.
  std::tie(infos.textInfoS1, infos.imgInfoS1) = AddSkillCard(cards, 0);
  std::tie(infos.textInfoS2, infos.imgInfoS2) = AddSkillCard(cards, 1);
  std::tie(infos.textInfoS3, infos.imgInfoS3) = AddSkillCard(cards, 2);
  // The three lists run in parallel, so one fighter number picks an entry from each. Number 4
  // gives Kuswet's three slashes here, his shadow in infoS2 and his falling sword in infoS3.
  infos.infoS1 = InfosOf(0);
  infos.infoS2 = InfosOf(1);
  infos.infoS3 = InfosOf(2);
  return infos;
}

}  // namespace content

"""Who says what: last cries, the villains' taunts, the announcer and the quick lines."""

from dataclasses import replace
from functools import partial

from speech import Speaker, say

LEVEL = -14

# Melodies, for say().
CRY = (1.08, 1.2, 1.14, 0.86)
BOAST = (1.0, 1.06, 1.0, 1.08, 0.94)
ASK = (1.0, 0.98, 1.02, 1.2)
PLEAD = (1.12, 1.05, 0.98, 0.92)
CHEER = (0.98, 1.06, 1.12, 1.04)

FIGHTERS = {
    "boran": (Speaker("m3", 78, size=0.86), "Aduh, Bundaaaa!"),
    "firla": (Speaker("f2", 72, size=0.92), "Yah, kalaaaah!"),
    "pirsa": (Speaker("f4", 60, tremble=0.03), "Oh, selendangkuuuu!"),
    "haji-jambol": (Speaker("grandpa", 48, tremble=0.03), "Aduh, encoook!"),
    "kuswet": (Speaker("m1", 35, echo=0.25), "Tidaaaaak!"),
    "koh-lintuk": (Speaker("m4", 62, 140, tremble=0.06), "Aduh, jamukuuuu!"),
    "vesku": (Speaker("m2", 85, 165, size=0.78), "Salah rumuuuus!"),
    "sevra": (Speaker("f3", 70, size=0.9, tremble=0.04), "Aku meleleeeh!"),
    "lempur": (Speaker("m7", 25, size=1.18, grit=2.5), "Uh, beraaaat!"),
    "gandri": (Speaker("m6", 64, 165), "Wasit, curaaaang!"),
    "bunda-boran": (Speaker("f1", 66, 170, grit=2), "Boran, pulaaaang!"),
    "kang-morgil": (Speaker("m2", 48, size=1.05), "Baksoku tumpaaaah!"),
    "vakta": (Speaker("croak", 30, tremble=0.04, echo=0.4), "Lakonku tamaaaat!"),
    "ulpo": (Speaker("m5", 80, size=0.88), "Aku jatuuuuuh!"),
    "ayah-boran": (Speaker("m3", 32, size=1.08), "Waduh, sarungkuuuu!"),
    "pak-tirup": (Speaker("m8", 58, tremble=0.025), "Manggakuuuuu!"),
    "tasro": (Speaker("m6", 30, size=1.1, grit=3, echo=0.25), "Mantraku gagaaaal!"),
    "buk-kerinti": (Speaker("f5", 48, size=1.03), "Donatku gosoooong!"),
    "gosli": (Speaker("m1", 72, size=0.94), "Ambyar, broooo!"),
    "bang-sulor": (Speaker("m4", 22, size=1.1, grit=3.5), "Ampun, baaaang!"),
    "pak-holmer": (Speaker("m7", 55, 170, grit=2), "Lapor, tumbaaaang!"),
}

# The speaker, his last cry, then his taunts.
VILLAINS = {
    "borvik": (Speaker("m3", 20, size=1.15, grit=2.5, echo=0.18), "Awas kau, Boraaaan!",
               "Hahaha! Kampung ini milikku!", "Rasakan palu Borvik!"),
    "borvik2": (Speaker("m2", 62, tremble=0.05, echo=0.35), "Konserku bubaaaar!",
                "Ayo goyang, sayaaang!", "Akulah bintang panggung!"),
    "borvik3": (Speaker("m5", 78, 180, size=0.95, grit=2.5), "Apiku padaaaam!",
                "Hihihi! Panas, kan?", "Tangkap aku kalau bisa!"),
    "borvik4": (Speaker("m7", 15, 150, size=1.25, grit=3, echo=0.25), "Aku penyooook!",
                "Badanku sekeras besi!", "Pukulanmu cuma bikin geli!"),
    "borvik5": (Speaker("m4", 70, 170, size=0.88, grit=2), "Wortelkuuuuu!",
                "Ciluk baaaa! Kena kau!", "Makan nih, wortel!"),
    "borvik6": (Speaker("m8", 45, 170, grit=3.5, echo=0.15), "Pasukan, munduuuur!",
                "Siaaaap, gerak!", "Menyerahlah! Ini perintah!"),
    "borvik7": (Speaker("m6", 26, size=1.14, grit=2.5, echo=0.3), "Mahkotakuuuuu!",
                "Satu ronde saja cukup!", "Akulah raja tinju!"),
    "anak-buah": (Speaker("m1", 58, 180, size=0.96, grit=2), "Ampun, boooos!",
                  "Serbuuuu!", "Kepung dia, kawan!"),
    "pruwik": (Speaker("croak", 70, 140, size=0.82, grit=3, tremble=0.09, echo=0.3), "Pruwiiiiik!",
               "Hihihi! Mau lari ke mana?", "Kamu tak bisa kabuuuur!"),
}

ANNOUNCER = Speaker("m3", 38, 140, size=1.06, grit=2.2, echo=0.3)
NOTICES = {"mulai": "Mulaaai!", "musuh-kalah": "Musuh kalah!", "tower-hancur": "Tower hancur!"}

BOY = Speaker("m3", 75, 150, size=0.88)
GIRL = Speaker("f2", 68, 150, size=0.94)
LAD = Speaker("m2", 60, 165)
LADY = Speaker("f4", 55)
AUNT = Speaker("f1", 60, 165, grit=2)
UNCLE = Speaker("m7", 40, size=1.04)
TOUGH = Speaker("m4", 28, size=1.1, grit=2.5)
ELDER = Speaker("grandpa", 52, 145, tremble=0.02)

# In the order of the buttons on the quick-line panel.
LINES = [
    (LAD, "satu tarikaaan!", CHEER),
    (GIRL, "aaaa, kasihan, aaaaa", PLEAD),
    (BOY, "ada bapak bapak!", CHEER),
    (GIRL, "ada ibu ibu!", CHEER),
    (LAD, "anjy, kelaaas!", BOAST),
    (BOY, "artinya apa bg tarpo?", ASK),
    (UNCLE, "ayo hijaukan!", CHEER),
    (UNCLE, "bakso tanpa tepung!", BOAST),
    (BOY, "bapk ku korvana!", BOAST),
    (LAD, "rukmo, anjy, mabar!", CHEER),
    (ELDER, "ente kadang kadang", BOAST),
    (LADY, "gapapa, sumpah!", PLEAD),
    (BOY, "jangan panggil aku anak kecil!", BOAST),
    (LAD, "kamu nanyaaa?", ASK),
    (AUNT, "kripik kacang terlupakan", PLEAD),
    (LADY, "jangan nangis", PLEAD),
    (TOUGH, "nyawa taruhan!", BOAST),
    (UNCLE, "odading mangtirbak!", CHEER),
    (BOY, "pak gunsiiir!", CHEER),
    (AUNT, "perdamainaaan!", BOAST),
    (LAD, "prancis, maroko!", CHEER),
    (GIRL, "pulu pulu!", CHEER),
    (UNCLE, "aslinya dua orang", BOAST),
    (LADY, "sebut tiga negara!", BOAST),
    (ELDER, "skuknuh raknuh!", CHEER),
    (TOUGH, "tentara harus hitam!", BOAST),
    (ELDER, "tidak ada sahabat", PLEAD),
    (AUNT, "ya ga tau, kok tanya saya?", ASK),
    (AUNT, "yang bener aja!", ASK),
    (LAD, "youtuber, bang!", BOAST),
    (UNCLE, "aku banyak duit!", BOAST),
    (BOY, "aku butuh medkit!", PLEAD),
    (LADY, "aku cinta kamuuu", PLEAD),
    (BOY, "aku hebat!", CHEER),
    (AUNT, "aku kayaaa!", CHEER),
    (LAD, "aku kekiri!", BOAST),
    (LAD, "aku kekanan!", CHEER),
    (GIRL, "aku punya ini!", BOAST),
    (TOUGH, "aku raja!", BOAST),
    (LAD, "ampun, bang jagooo!", PLEAD),
    (TOUGH, "bersiaplah untuk kalah!", BOAST),
    (GIRL, "gampang sekali!", BOAST),
    (UNCLE, "hahahah, lucu kali!", CHEER),
    (GIRL, "hi, apa kabar?", ASK),
    (BOY, "kamu masih bot!", BOAST),
    (LADY, "kamu sangat baik", CHEER),
    (ELDER, "maafkan saya", PLEAD),
    (UNCLE, "permainan yang baik!", CHEER),
    (LADY, "sama sama", CHEER),
    (GIRL, "terimakasih!", CHEER),
    (BOY, "tolong akuuu!", CRY),
    (AUNT, "wong aku suka kok!", BOAST),
]


def script():
    """Yields the name, speaker, text and melody of everything that is said."""
    for word, (speaker, cry, *taunts) in (FIGHTERS | VILLAINS).items():
        # A cry is one breath: no pause at its comma.
        wailing = replace(speaker, tremble=speaker.tremble + 0.02)
        yield f"dead/{word}", wailing, cry.replace(",", ""), CRY
        for number, taunt in enumerate(taunts, 1):
            yield f"taunt/{word}-{number}", speaker, taunt, BOAST
    for name, text in NOTICES.items():
        yield f"notice/{name}", ANNOUNCER, text, CHEER
    for number, line in enumerate(LINES):
        yield f"line/{number}", *line


SOUNDS = {name: (partial(say, *part), LEVEL, False) for name, *part in script()}

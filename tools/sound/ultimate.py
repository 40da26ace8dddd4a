"""Each fighter's call at the start of an ultimate: a charge, then a release in the fighter's own
voice of instruments and textures."""

from instruments import (MADENDA, PELOG, SLENDRO, bonang, burst, cymbal, gambang, gong, kecapi,
                         organ, saron, suling, tarompet, thump, woodblock)
from sfx import (KEY, blast, blow, crackle, drop, metal, rise, rubble, rumble, run,
                 sparkle, whistle, whoosh)
from synth import at, drive, fade, mix, noise, reverb, saw, shaped, tone, wobble

LEVEL = -13


def call(low, high, release, gong_pitch=KEY / 4):
    """A charge that rises from `low` to `high` Hz, and the release on top of a gong."""
    charge = mix(rise(0.6, low, high), shaped(noise(0.6, [400, 5000]), [0.3, 0.9]))
    landing = mix(gong(gong_pitch, 1.5), 0.4 * cymbal(0.8), release)
    return mix(fade(charge, 0.005, 0.03), at(0.6, landing))


def motif(instrument, notes, step=0.07, scale=SLENDRO):
    return run(instrument, notes, step, scale)


def slaps(count, step):
    return mix(*[at(i * step, drive(mix(burst(0.08, 2400), 0.4 * thump(0.06, 500, 250)), 3))
                 for i in range(count)])


# name: (charge from, charge to, release)
CALLS = {
    "boran": (130, 780, lambda: mix(slaps(4, 0.09), 0.7 * motif(saron, "1 3 5 1'"))),
    "firla": (220, 1200, lambda: mix(motif(gambang, "5 1' 3' 5'", 0.06),
                                     sparkle(0.6, 12), 0.6 * burst(0.05, 3500))),
    "pirsa": (180, 900, lambda: mix(whoosh(0.9, [600, 2400, 900]) * wobble(0.9, 7, 0.5),
                                    0.7 * motif(suling, "3 4 5 7", 0.1, PELOG))),
    "haji-jambol": (110, 550, lambda: reverb(mix(motif(bonang, "1 1 5 5 6", 0.1),
                                                 0.5 * organ(KEY / 2, 1.0)), 0.9, 0.4)),
    "kuswet": (90, 520, lambda: reverb(mix(metal(1.2, 740), 0.8 * whoosh(0.4, [5000, 1500]),
                                           0.5 * motif(bonang, "6, 3 2 1", 0.09, MADENDA)),
                                       1.0, 0.45)),
    "koh-lintuk": (150, 700, lambda: mix(whoosh(1.1, [300, 1200, 500], 1.4),
                                         0.7 * motif(suling, "2 3 5 6", 0.12))),
    "vesku": (200, 1600, lambda: mix(crackle(0.9, 40), 0.7 * blast(0.5, 4500),
                                     0.4 * saw(0.6, [900, 200], 8))),
    "sevra": (260, 1400, lambda: mix(sparkle(0.9, 30), 0.8 * whoosh(0.8, [2000, 6500]),
                                     0.6 * metal(0.9, 1760))),
    "lempur": (60, 300, lambda: mix(rumble(1.2), 0.8 * blow(0.4, 55, 900))),
    "gandri": (140, 900, lambda: mix(whoosh(0.9, [250, 900, 500], 2.2) * wobble(0.9, 23, 0.3),
                                     crackle(0.9, 25), 0.7 * blow(0.12, 150, 1300))),
    "bunda-boran": (160, 1000, lambda: mix(slaps(3, 0.14),
                                           0.7 * motif(tarompet, "5 - 3 - 1", 0.08, MADENDA))),
    "kang-morgil": (120, 600, lambda: mix(motif(bonang, "1 2 1 2 5", 0.08),
                                          0.5 * whoosh(0.8, [250, 900]), crackle(0.6, 12))),
    "vakta": (80, 420, lambda: reverb(mix(whoosh(1.0, [400, 1600, 700]) * wobble(1.0, 5, 0.6),
                                          0.6 * motif(suling, "1 6, 5, 3,", 0.14, MADENDA)),
                                      1.2, 0.55)),
    "ulpo": (170, 1000, lambda: mix(whoosh(0.3, [700, 3200]) * wobble(0.3, [25, 60], 0.7),
                                    at(0.2, mix(1.5 * burst(0.05, 3200), 0.5 * kecapi(130, 0))),
                                    0.5 * motif(kecapi, "1 3 5 1'", 0.07))),
    "ayah-boran": (90, 480, lambda: mix(0.8 * metal(0.7, 330), blow(0.3, 80, 900),
                                        0.5 * motif(gambang, "5, 1 2 3", 0.1))),
    "pak-tirup": (140, 760, lambda: mix(*[at(i * 0.11, drop(300 + 70 * i, 0.12)) for i in range(5)],
                                        0.6 * motif(kecapi, "1 2 3 5 6", 0.08))),
    "tasro": (70, 380, lambda: reverb(mix(rubble(0.9, 24), 0.8 * blow(0.35, 65, 1300),
                                          0.5 * motif(bonang, "1, 5, 1", 0.15, PELOG)),
                                      0.8, 0.4)),
    "buk-kerinti": (200, 880, lambda: mix(*[at(i * 0.1, woodblock(500 + 90 * i, 0.1))
                                            for i in range(4)],
                                          0.5 * motif(saron, "3 5 1' 3'", 0.08))),
    "gosli": (180, 1300, lambda: mix(whoosh(0.6, [3200, 1300, 500], 1.4),
                                     0.6 * motif(gambang, "1 3 5 6 1' 3'", 0.05),
                                     0.5 * tone(0.4, [300, 900], (1, 0.5)))),
    "bang-sulor": (100, 700, lambda: mix(blast(1.0, 3000), at(0.1, 0.5 * rubble(0.7, 16)),
                                         0.4 * crackle(0.3, 10))),
    "pak-holmer": (150, 880, lambda: mix(whistle(), 0.8 * motif(woodblock_drum, "1 1 1 5", 0.1))),
}


def woodblock_drum(pitch, seconds):
    return woodblock(pitch / 2, min(seconds, 0.12))


def write(name):
    low, high, release = CALLS[name]
    return lambda: call(low, high, release())


SOUNDS = {name: (write(name), LEVEL, False) for name in CALLS}

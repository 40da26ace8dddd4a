"""The effects. Each recipe is listed under its loudness in dB: the more often heard, the softer."""

import numpy as np

from instruments import (MADENDA, MINOR, PELOG, SLENDRO, bass, bonang, burst, cymbal, drumming,
                         gambang, gong, kecapi, organ, phrase, saron, singer, suling, tarompet,
                         thump, woodblock)
from synth import (at, chance, count, drive, fade, glide, highpass, lowpass, mix, noise, reverb,
                   ring, saw, scatter, series, shaped, square, struck, tone, vowel, wobble)

KEY = 587.3  # D, the key of the lobby's tune.


def run(instrument, notes, step, scale=SLENDRO):
    return phrase(instrument, notes, KEY, scale, step)


def whoosh(seconds, centre, octaves=0.9):
    return shaped(noise(seconds, centre, octaves), [0.25, 1, 0.6, 0.25, 0])


def blow(seconds, pitch, crack):
    """A hit on a body; the overdrive gives the low thump overtones that any speaker can play."""
    return drive(mix(thump(seconds, pitch * 3.2, pitch), 0.9 * burst(seconds / 4, crack),
                     0.6 * burst(seconds * 0.7, [crack / 2, 200])), 2.5)


def metal(seconds, pitch):
    return ring(seconds, pitch, [(1, 0.6, 1), (1.59, 0.5, 0.8), (2.14, 0.45, 0.7), (2.16, 0.3, 0.7),
                                 (2.92, 0.35, 0.5), (4.15, 0.25, 0.35), (5.6, 0.2, 0.2)])


def blast(seconds, crack):
    return drive(mix(thump(seconds / 2, 190, 48), burst(seconds, [crack / 2, 300, 150, 90], 2.5),
                     burst(seconds / 8, crack, 3)), 3)


def drop(pitch, seconds=0.07):
    return struck(tone(seconds, [pitch, pitch * 2.4]), 0.003)


def sparkle(seconds, number):
    return scatter(seconds, number, lambda: 0.3 * struck(tone(0.16, chance(2500, 6000))))


def crackle(seconds, number):
    return scatter(seconds, number, lambda: chance(0.3, 1) * burst(0.012, chance(1500, 5000)))


def rubble(seconds, number):
    return scatter(seconds, number, lambda: 0.5 * burst(chance(0.04, 0.12), chance(250, 1600), 1.2))


def rumble(seconds):
    ground = noise(seconds, 130, 2) * wobble(seconds, [13, 8], 0.5)
    return mix(shaped(drive(ground, 3), [0.7, 1, 0.9, 0.6, 0]), 0.5 * rubble(seconds * 0.8, 16))


def jet(seconds, centre):
    roar = noise(seconds, centre, 2) + 0.7 * noise(seconds, 220) * wobble(seconds, 31, 0.6)
    return shaped(roar, [0.8, 1, 0.8, 0.5, 0])


def rise(seconds, low, high):
    pitch = glide(seconds, [low, high])
    voices = saw(seconds, pitch, 8) + saw(seconds, pitch * 1.505, 6)
    return fade(shaped(voices * wobble(seconds, [9, 28], 0.4), [0.4, 0.8]), 0.005, 0.04)


def coin():
    return series(0.065, [ring(length, pitch, [(1, 1, 1), (2.76, 0.25, 0.4)])
                          for length, pitch in ((0.12, 1760), (0.4, 2349))])


def coins(seconds, number):
    return scatter(seconds, number, lambda: 0.3 * metal(0.16, chance(1900, 2900)))


def whistle():
    def blown(seconds):
        pea = tone(seconds, 2500 * wobble(seconds, 36, 0.045)) * wobble(seconds, 36, 0.5)
        return fade(pea + 0.25 * noise(seconds, 2600), 0.012, 0.04)
    return series(0.18, [blown(0.12), blown(0.55)])


def shout():
    throat = saw(0.7, glide(0.7, [230, 340, 320, 220]) * wobble(0.7, 32, 0.04))
    cry = drive(vowel(throat + 0.4 * noise(0.7, 1500, 3), "a"), 3)
    wave = shaped(cry * wobble(0.7, 11, 0.4), [0.8, 1, 0.9, 0.7, 0])
    return reverb(mix(wave, 0.7 * thump(0.4, 200, 60)), 0.6, 0.4)


def fanfare(notes, step, landing, scale=SLENDRO):
    """A run on flute and bars over a drum roll; the gong falls on step number `landing`."""
    return reverb(mix(run(saron, notes, step, scale), 0.7 * run(suling, notes, step, scale),
                      0.8 * drumming("DtTuTtuTuT"[:landing] + "D", step),
                      at(landing * step, mix(gong(KEY / 4, 2.2), 0.3 * cymbal(1.0)))), 0.7, 0.25)


def radio():
    def play(instrument, notes):
        return phrase(instrument, notes, 440, MINOR, 0.125)
    band = mix(play(suling, "5 - 5 6 5 - 4 3 4 - 5 4 3 - 2 - 3 - 3 4 3 - 2 1 2 3 2 7, 1 - - -"),
               0.6 * play(organ, ". . 1, . " * 4 + ". . 7,, . " * 3 + ". . 1, ."),
               0.6 * play(bass, "1,, - - . . . 5,, - " * 4), drumming("D.TtT.U." * 4, 0.125))
    speaker = lowpass(highpass(drive(highpass(band, 400), 3), 600), 3000)
    return fade(mix(speaker, 0.02 * noise(4, 2500, 2))[:count(4)], 0.005, 0.15)


def song():
    syllables = [("o", "5 - 6 5"), ("a", "1' - - - 7 6"), ("i", "5 - 4"), ("a", "5 6 5 - -"),
                 ("u", "4 3"), ("a", "2 3 2 1 - - - - - -")]
    step, start, voices = 0.16, 0, []
    for letter, notes in syllables:
        voices.append(at(start, phrase(singer(letter), notes, 196, MINOR, step)))
        start += step * len(notes.split())
    chords = "1 5 1' 5 4, 1 4 6 1 5 1' 5 3 5 1' 5 7, 4 7 4 5, 2 5 1 - - -"
    band = mix(*voices, 0.3 * phrase(kecapi, chords, 196, MINOR, step))
    return fade(reverb(band, 0.9, 0.35)[:count(5)], 0.005, 0.3)


def spin():
    """Twenty seconds of a ratchet, level throughout, as the reels may stop at any moment."""
    ticks = [(1, 0.55, 0.75, 0.55)[i % 4] * woodblock(chance(1150, 1350), 0.035)
             for i in range(320)]
    return mix(series(1 / 16, ticks), 0.05 * noise(20, 350) * wobble(20, 4, 0.4),
               0.1 * run(gambang, "1 3 5 3 2 5 6 5 " * 20, 1 / 8))


def cart():
    wheels = shaped(noise(1.5, 240, 1.5) * wobble(1.5, 12, 0.6), [0.7, 1, 1, 0.8, 0])
    bowl = series(0.14, [0.5 * metal(0.25, 1650) for _ in range(4)])
    return mix(wheels, bowl, scatter(1.3, 20, lambda: 0.4 * woodblock(chance(280, 520))))


def propeller():
    blades = (0.5 + 0.5 * tone(1.4, [12, 26, 32, 32])) ** 3
    engine = saw(1.4, [70, 130, 150, 150]) + noise(1.4, [500, 1100], 2)
    return shaped(blades * engine, [0.7, 1, 1, 0.9, 0])


def heavy_hit():
    return reverb(mix(blow(0.36, 72, 2000), at(0.02, 0.6 * blow(0.14, 140, 3200))), 0.35, 0.2)


def ultimate():
    charge = mix(rise(0.6, 130, 780), shaped(noise(0.6, [400, 5000]), [0.3, 0.9]))
    release = mix(blast(1.0, 3500), gong(KEY / 4, 1.5), 0.5 * cymbal(1.0), sparkle(0.7, 10))
    return mix(fade(charge, 0.005, 0.03), at(0.6, release))


INTERFACE = {
    -25: {
        "click": lambda: mix(woodblock(1050, 0.05), 0.5 * drop(520, 0.05)),
        "spin": spin,
    },
    -21: {
        "open": lambda: mix(run(gambang, "1 5", 0.06), 0.25 * whoosh(0.16, [900, 3000])),
        "close": lambda: mix(run(gambang, "3 5,", 0.06), 0.25 * whoosh(0.16, [2500, 700])),
        "chat": lambda: series(0.08, [drop(620), bonang(KEY * 2, 0)]),
        "pop": lambda: mix(drop(380, 0.08), 0.5 * burst(0.012, 1800)),
        "coin": coin,
        "deny": lambda: series(0.13, [fade(square(length, pitch), 0.004, 0.04)
                                      for length, pitch in ((0.1, 196), (0.22, 147))]),
    },
    # The title film is heard alone, so it stands no louder than the lobby's music.
    -22: {
        "title": lambda: fanfare("5, 1 3 4 5 - 4 5 7 1' - - - - - - -", 0.11, 9, PELOG),
        "clash": lambda: heavy_hit(),
    },
    -18: {
        "buy": lambda: mix(woodblock(600), coins(0.25, 6), at(0.1, run(saron, "5 1' - -", 0.09))),
        "reward": lambda: mix(run(saron, "1 3 5 6 1' - - - - -", 0.075), at(0.3, sparkle(0.5, 9))),
        "reel-stop": lambda: mix(woodblock(420, 0.12), thump(0.12, 260, 120),
                                 0.3 * metal(0.2, 1400)),
    },
    -15: {
        "start": lambda: reverb(mix(gong(110, 3), 0.45 * metal(1.8, 330), 0.6 * thump(0.2, 200, 80),
                                    0.2 * burst(1.5, [1500, 3000])), 0.8, 0.3),
        "win": lambda: fanfare("1 2 3 5 - 3 5 6 1' - - - - - -", 0.12, 8),
        "lose": lambda: mix(run(tarompet, "5, - 3, - 2, - 1, - - - -", 0.17, MADENDA),
                            0.5 * run(bonang, "5, - 3, - 2, - 1,", 0.17, MADENDA),
                            at(1.02, 0.7 * gong(KEY / 8, 2))),
        "jackpot": lambda: mix(fanfare("1 3 5 1' 3 5 1' 3' 5 6 1' - - - - - - -", 0.085, 10),
                               at(0.8, 1.5 * coins(1.8, 40))),
    },
}

MOVEMENT = {
    -25: {
        "jump": lambda: mix(struck(tone(0.22, [240, 520, 700], (1, 0.3)), 0.005),
                            0.4 * whoosh(0.15, [700, 2000])),
        "land": lambda: mix(thump(0.12, 220, 90), 0.7 * burst(0.12, [900, 400])),
    },
    -22: {
        "swing": lambda: whoosh(0.18, [700, 2200, 800]),
        "throw": lambda: whoosh(0.32, [600, 1800, 2200]) * wobble(0.32, 19, 0.6),
        "sweep": lambda: mix(whoosh(0.4, [500, 1500, 900, 400]), 0.4 * whoosh(0.35, 4200, 1.5)),
        "fuse": lambda: mix(shaped(0.5 * noise(1.5, 5500), [0.9, 1, 0.8, 1, 0.9, 0]),
                            crackle(1.4, 40)),
    },
    -19: {
        "swing-heavy": lambda: mix(whoosh(0.36, [250, 1000, 300]),
                                   0.4 * whoosh(0.36, [120, 240, 90])),
        "dash": lambda: mix(whoosh(0.32, [3200, 1300, 500], 1.4), 0.5 * thump(0.1, 260, 110)),
        "gust": lambda: mix(whoosh(1.0, [350, 1100, 700, 1000, 400], 1.3),
                            0.5 * whoosh(1.0, [900, 1900, 1300, 1700, 800], 0.2)),
        "teleport": lambda: reverb(series(0.12, [
            shaped(tone(0.16, glide(0.16, ends) * wobble(0.16, 55, 0.15), (1, 0.3)), [0.5, 1, 0])
            for ends in ((1800, 300), (400, 2600))]), 0.35, 0.35),
        "vanish": lambda: mix(burst(0.55, [2400, 700, 300]), 0.6 * thump(0.15, 300, 120),
                              0.25 * run(bonang, "1'' 6' 5' 3'", 0.05)),
        "rope": lambda: mix(whoosh(0.3, [700, 3200]) * wobble(0.3, [25, 60], 0.7),
                            at(0.22, mix(1.5 * burst(0.05, 3200), 0.5 * kecapi(130, 0)))),
        "boing": lambda: struck(tone(
            0.7, glide(0.7, [170, 330, 380]) * wobble(0.7, 15, [0.3, 0.08]), (1, 0.5, 0.3, 0.15))),
        "propeller": propeller,
        "cart": cart,
    },
}

BLOWS = {
    -18: {
        "hit": lambda: blow(0.16, 125, 2300),
        "slap": lambda: drive(mix(burst(0.1, 2400), at(0.008, burst(0.06, 1200)),
                                  0.4 * thump(0.07, 500, 250)), 3),
        "thud": lambda: blow(0.28, 70, 650),
        "slash": lambda: mix(whoosh(0.16, [2000, 6500, 3000]), at(0.04, 0.4 * metal(0.4, 2300))),
        "smash": lambda: mix(drive(mix(woodblock(760), burst(0.04, 3500)), 2.5),
                             0.3 * metal(0.15, 980), 0.4 * whoosh(0.22, [4500, 1800])),
        "ball": lambda: mix(blow(0.1, 150, 1300), 0.7 * metal(0.22, 310)),
    },
    -16: {
        "kick": lambda: mix(blow(0.22, 95, 1600), 0.5 * burst(0.04, 3500)),
        "clang": lambda: mix(metal(0.9, 520), 0.7 * blow(0.07, 200, 3500)),
        "drum": lambda: reverb(series(0.13, [drive(woodblock(pitch, 0.2), 1.6)
                                             for pitch in (430, 430, 385)]), 0.4, 0.2),
        "rock": lambda: mix(blow(0.35, 65, 1300), 1.3 * rubble(0.55, 16)),
        "wall": lambda: mix(blow(0.3, 80, 900), 0.7 * woodblock(240, 0.25), 0.7 * rubble(0.3, 7)),
    },
    -14: {
        "hit-heavy": lambda: heavy_hit(),
        "knockout": lambda: reverb(mix(blow(0.5, 60, 2000), series(0.17, [
            0.4 * metal(0.9, 880) for _ in range(3)])), 0.8, 0.3),
    },
}

WEAPONS = {
    -20: {
        "shoot": lambda: mix(blow(0.1, 170, 3000), 0.5 * struck(square(0.11, [1200, 250]))),
        "slingshot": lambda: mix(struck(saw(0.22, glide(0.22, [330, 170]) * wobble(0.22, 42, 0.1))),
                                 burst(0.025, 2800), 0.4 * whoosh(0.22, [3500, 1600])),
        "gun-2": lambda: mix(blast(0.2, 4200), at(0.05, 0.2 * metal(0.06, 1900))),
        "gun-4": lambda: struck(square(0.28, [2600, 700, 260], 5) + saw(0.28, [2000, 500, 200], 6)),
    },
    -18: {
        "gun-1": lambda: reverb(mix(blow(0.14, 150, 3400), burst(0.07, 2500, 3)), 0.3, 0.25),
        "rocket": lambda: mix(jet(0.9, [700, 2600]), 0.8 * blow(0.12, 110, 1200)),
        "missile": lambda: mix(jet(1.3, [400, 1500, 900]), 0.7 * blow(0.2, 70, 900),
                               0.3 * shaped(tone(1.3, [700, 1900, 1500]), [0.3, 1, 0.7, 0])),
    },
    -15: {
        "gun-3": lambda: mix(blast(0.55, 3200), at(0.36, series(0.11, [
            0.4 * mix(burst(0.05, pitch * 2), metal(0.05, pitch)) for pitch in (900, 1250)]))),
    },
    -13: {
        "explosion": lambda: mix(blast(1.4, 2600), at(0.15, 0.4 * rubble(0.9, 16))),
        "tower-fall": lambda: mix(blast(1.2, 2000), 0.7 * rumble(2.6), at(0.3, rubble(2.0, 45)),
                                  at(0.9, 0.9 * blast(1.6, 1000))),
    },
}

POWERS = {
    -20: {
        "bubble": lambda: series(0.07, [drop(pitch, 0.12) for pitch in (240, 380, 300, 520)]),
        "heal": lambda: reverb(mix(run(bonang, "1 3 5 1'", 0.07), 0.4 * sparkle(0.4, 6)), 0.5, 0.4),
        "pickup": lambda: mix(drop(500), at(0.03, run(gambang, "5 1' 3'", 0.05))),
        "whistle": whistle,
    },
    -18: {
        "zap": lambda: mix(shaped(drive(saw(0.42, np.random.uniform(70, 420, 30), 40)
                                        + noise(0.42, 4000, 2), 4), [1, 0.7, 0.8, 0.5, 0]),
                           crackle(0.4, 14)),
        "fire": lambda: mix(whoosh(0.9, [250, 900, 500, 300], 2.2) * wobble(0.9, [23, 11], 0.3),
                            0.8 * crackle(0.9, 22)),
        "freeze": lambda: mix(0.6 * whoosh(0.8, [2000, 6500]), sparkle(0.7, 20),
                              at(0.25, crackle(0.5, 18))),
        "shatter": lambda: mix(1.5 * burst(0.14, 4200), 0.5 * thump(0.08, 500, 200),
                               scatter(0.5, 20, lambda: 0.35 * metal(0.15, chance(1700, 4200)))),
        "splash": lambda: mix(burst(0.55, [1200, 3200, 2200]), 0.5 * drop(150, 0.14),
                              scatter(0.55, 16, lambda: 0.35 * drop(chance(450, 1400), 0.05))),
        "rumble": lambda: rumble(1.6),
        "summon": lambda: reverb(mix(run(bonang, "1, 2, 3, 5, 6, 1", 0.07, MADENDA),
                                     0.6 * whoosh(0.7, [200, 1400]),
                                     at(0.35, 0.6 * metal(0.9, 147))), 0.7, 0.5),
        "power-up": lambda: mix(rise(0.5, 200, 880),
                                at(0.46, 0.7 * run(saron, "5 1' - - -", 0.06))),
        "shield": lambda: mix(shaped((saw(0.8, [147, 220, 220, 220], 8) + tone(0.8, 443))
                                     * wobble(0.8, 14, 0.35), [0.6, 1, 0.7, 0.4, 0]),
                              0.6 * metal(0.7, 1175)),
        "medkit": lambda: mix(whoosh(0.12, [1500, 4000]) * wobble(0.12, 70, 0.9),
                              at(0.1, run(saron, "3 5 3' - - -", 0.09))),
        "revive": lambda: reverb(mix(run(kecapi, "1, 3, 5, 1 3 5 1'", 0.07),
                                     at(0.42, mix(suling(KEY * 2, 0.6), sparkle(0.6, 10)))),
                                 0.8, 0.4),
    },
    -16: {"shout": shout, "radio": radio, "song": song},
    -13: {"ultimate": ultimate},
}

SOUNDS = {name: (recipe, level, False)
          for family in (INTERFACE, MOVEMENT, BLOWS, WEAPONS, POWERS)
          for level, recipes in family.items() for name, recipe in recipes.items()}

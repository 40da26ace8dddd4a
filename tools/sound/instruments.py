"""The band. A pitched instrument is a function of (pitch, seconds); a drum takes nothing."""

import numpy as np

from synth import (at, chance, clock, drive, fade, line, lowpass, mix, noise, ring, saw, series,
                   square, struck, tone, vowel, wobble)

# Semitones above the key note of each cipher (kepatihan) digit. The gamelan scales are tempered,
# so that they sit with the bass and the chords.
SLENDRO = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
PELOG = {"1": 0, "3": 4, "4": 5, "5": 7, "7": 11}
MADENDA = {"1": 0, "2": 2, "3": 3, "5": 7, "6": 8}
MINOR = {"1": 0, "2": 2, "3": 3, "4": 5, "5": 7, "6": 8, "7": 10}


def hertz(note, key, scale):
    """A note is a digit, an octave higher for each ' after it and lower for each comma."""
    return key * 2 ** (scale[note[0]] / 12 + note.count("'") - note.count(","))


def phrase(instrument, notes, key, scale, step):
    """Plays notes one step apart; "-" holds the last note and "." rests. Bar lines are ignored."""
    steps = notes.replace("|", " ").split()
    played = []
    for i, note in enumerate(steps):
        if note not in "-.":
            held = next(n for n, later in enumerate(steps[i + 1:] + ["."], 1) if later != "-")
            played.append(at(i * step, instrument(hertz(note, key, scale), held * step)))
    return mix(*played)


def saron(pitch, seconds):
    """Bronze bars, damped by hand soon after the next note; a detuned twin makes them shimmer."""
    bar = ring(1.8, pitch, [(1, 0.75, 1), (1 + 4.5 / pitch, 0.3, 1), (2.76, 0.3, 0.3),
                            (5.4, 0.12, 0.1), (8.9, 0.04, 0.04)])
    return fade(bar[:len(clock(seconds + 0.25))], 0.001, 0.2)


def bonang(pitch, _seconds):
    """Small kettle gongs."""
    return ring(0.7, pitch, [(1, 0.8, 1), (1.52, 0.12, 0.35), (2, 0.28, 0.6), (3.46, 0.12, 0.2)])


def gambang(pitch, _seconds):
    """Wooden bars."""
    return ring(0.35, pitch, [(1, 1, 1), (3.93, 0.3, 0.25), (9.2, 0.06, 0.1)])


def gong(pitch, seconds):
    return fade(ring(max(seconds, 2.5), pitch,
                     [(1, 0.6, 1), (1 + 2.5 / pitch, 0.3, 1), (2, 0.45, 0.9), (2.03, 0.2, 0.8),
                      (2.98, 0.25, 0.6), (4.1, 0.14, 0.4), (5.43, 0.1, 0.3), (7.2, 0.05, 0.2)]),
                0.006, 0.1)


def sung(pitch, seconds, scoop, vibrato):
    """A pitch that slides up into the note and starts to waver once it is held."""
    time = clock(seconds)
    waver = vibrato * np.clip((time - 0.14) / 0.25, 0, 1) * tone(seconds, 5.5)
    return pitch * (1 - scoop * np.exp(-time / 0.03) + waver)


def suling(pitch, seconds):
    """The bamboo flute."""
    seconds += 0.04
    pipe = tone(seconds, sung(pitch, seconds, 0.045, 0.011), (1, 0.22, 0.16, 0.04, 0.02))
    breath = 0.08 * noise(seconds, pitch * 2, 1.2) + 0.16 * struck(noise(seconds, 3000))
    return 0.6 * fade((pipe + breath) * line(seconds, [0.85, 1, 0.9, 0.7]), 0.03, 0.07)


def tarompet(pitch, seconds):
    """The reed that accompanies pencak silat."""
    reed = saw(seconds, sung(pitch, seconds, 0.06, 0.009), 12)
    return fade(lowpass(0.6 * reed + 0.3 * vowel(reed, "e"), 3000), 0.015, 0.04)


def singer(letter):
    def sing(pitch, seconds):
        seconds += 0.05
        throat = saw(seconds, sung(pitch, seconds, 0.09, 0.03), 30)
        return fade(0.3 * throat + vowel(throat + 0.05 * noise(seconds, 2000, 3), letter),
                    0.04, 0.08)
    return sing


def kecapi(pitch, seconds):
    """The plucked zither."""
    return ring(seconds + 0.5, pitch, [(n, 0.6 / n, n ** -0.6) for n in range(1, 9)])


def bass(pitch, seconds):
    body = tone(seconds, pitch, (0.8, 0.45, 0.2)) + 0.5 * struck(saw(seconds, pitch, 12))
    return fade(body * line(seconds, [1, 0.75, 0.6]), 0.005, 0.04)


def organ(pitch, seconds):
    """An open fifth, which fits every scale above."""
    pipes = sum(square(seconds, pitch * ratio, 5) for ratio in (1, 1.498, 2.004))
    return 0.3 * fade(pipes * wobble(seconds, 6, 0.15), 0.01, seconds / 2)


def thump(seconds, high, low):
    """A skin, or a body, whose pitch drops just after the blow."""
    return struck(tone(seconds, low + (high - low) * np.exp(-clock(seconds) / 0.025)))


def burst(seconds, centre, octaves=2.0):
    return struck(noise(seconds, centre, octaves))


def woodblock(pitch, seconds=0.09):
    return mix(ring(seconds, pitch, [(1, 1, 1), (1.58, 0.4, 0.6), (2.57, 0.3, 0.4)]),
               0.4 * burst(0.012, 3000))


def cymbal(seconds):
    return mix(burst(seconds, 7500, 1.2),
               ring(seconds, 3100, [(chance(1, 3), 0.07, chance(0.5, 1)) for _ in range(9)]))


# The kendang's strokes go by their spoken names: dhah, dut (bent with the heel), tung, tak.
DRUMS = {
    "D": lambda: mix(thump(0.35, 150, 82), 0.3 * thump(0.15, 300, 190), 0.2 * burst(0.03, 900)),
    "U": lambda: 0.9 * struck(tone(0.4, [85, 135, 150, 150], (1, 0.3)), 0.004),
    "u": lambda: 0.6 * mix(thump(0.22, 290, 235), 0.25 * burst(0.02, 1500)),
    "T": lambda: 0.6 * mix(woodblock(520, 0.07), burst(0.06, 2200)),
    "t": lambda: 0.25 * mix(woodblock(560, 0.05), 0.6 * burst(0.03, 2200)),
    "K": lambda: 0.9 * drive(mix(thump(0.24, 170, 54), 0.15 * burst(0.012, 2500)), 1.5),
    "S": lambda: 0.55 * mix(thump(0.12, 300, 190), burst(0.17, 2800, 2.5)),
    "C": lambda: 0.5 * series(0.011, [burst(length, 1500) for length in (0.02, 0.02, 0.13)]),
    "x": lambda: 0.15 * cymbal(0.05),
    "X": lambda: 0.2 * cymbal(0.17),
    "w": lambda: 0.3 * woodblock(820),
}


def drumming(strokes, step):
    """Plays letters of DRUMS one step apart; "." rests. Spaces are ignored."""
    return mix(*(at(i * step, chance(0.8, 1) * DRUMS[stroke]())
                 for i, stroke in enumerate(strokes.replace(" ", "")) if stroke != "."))

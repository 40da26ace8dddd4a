"""Turns a written tune into a loop: melody, a figure on the chords, bass, drums and gong."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from instruments import bass, drumming, gong, hertz, phrase
from synth import at, count, mix, reverb

BARS_PER_FILL = 4


@dataclass(frozen=True)
class Section:
    """Notes are written as for phrase(), eight to the bar; drum strokes sixteen to the bar."""

    melody: str
    leads: dict[Callable, float]  # The instruments that play the melody, and how loudly.
    roots: str  # The chord of each bar.
    figure: tuple[Callable, str]  # A bar's accompaniment, in the chord's own 1, 3 and 5.
    bassline: str  # Likewise.
    drums: tuple[str, ...]  # The kendang first; it gives way to the tune's fill.


@dataclass(frozen=True)
class Tune:
    tempo: int
    key: float
    scale: dict[str, int]
    fill: str
    sections: tuple[Section, ...]


def chord(root, scale):
    """The triad on a root, as a scale; suspended where the tune's scale lacks a third."""
    within = {(semitones - scale[root[0]]) % 12 for semitones in scale.values()}
    return {"1": 0, "3": next(third for third in (4, 3, 5, 2) if third in within), "5": 7}


def play_bar(tune, section, number, root, seconds):
    pitch, triad = hertz(root, tune.key, tune.scale), chord(root, tune.scale)
    instrument, figure = section.figure
    kendang, *others = section.drums
    if (number + 1) % BARS_PER_FILL == 0:
        kendang = tune.fill
    return mix(0.3 * phrase(instrument, figure, pitch / 2, triad, seconds / len(figure.split())),
               0.42 * phrase(bass, section.bassline, pitch / 8, triad, seconds / 8),
               *(0.7 * drumming(strokes, seconds / 16) for strokes in (kendang, *others)))


def play_section(tune, section, bar):
    roots = section.roots.split()
    if [len(notes.split()) for notes in section.melody.split("|")] != [8] * len(roots):
        raise ValueError(f"the melody does not fill its bars: {section.melody}")
    melody = mix(*(gain * phrase(lead, section.melody, tune.key, tune.scale, bar / 8)
                   for lead, gain in section.leads.items()))
    backing = mix(0.4 * gong(hertz(roots[0], tune.key, tune.scale) / 4, 2 * bar),
                  *(at(i * bar, play_bar(tune, section, i, root, bar))
                    for i, root in enumerate(roots)))
    return mix(reverb(melody, 1.3, 0.35), reverb(backing, 0.7, 0.15))


def loop(tune):
    """What still rings at the end is laid over the start, so that the seam cannot be heard."""
    bar, start, played = 240 / tune.tempo, 0, []
    for section in tune.sections:
        played.append(at(start, play_section(tune, section, bar)))
        start += bar * len(section.roots.split())
    whole, tail = np.split(mix(*played), [count(start)])
    return mix(whole, tail)

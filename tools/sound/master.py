"""Brings a sound to its loudness and writes it under assets/sounds."""

import subprocess
from pathlib import Path

import numpy as np
from scipy import ndimage

from synth import RATE, count, duration, fade, highpass

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
CEILING = 0.7  # Leaves room for the encoder's overshoot.
VORBIS_QUALITY = "2"


def loudness(sound):
    """The level in dB of the loudest 150 ms, without the bass that small speakers lose."""
    power = highpass(np.pad(sound, count(0.15)), 120) ** 2
    return 10 * np.log10(ndimage.uniform_filter1d(power, count(0.15)).max())


def trim(sound):
    level = np.abs(sound) / np.abs(sound).max()
    return sound[np.flatnonzero(level > 0.01)[0]:np.flatnonzero(level > 0.003)[-1]]


def limit(sound):
    """Ducks the gain smoothly round every peak that would pass the ceiling."""
    needed = CEILING / np.maximum(np.abs(sound), CEILING)
    reach = count(0.004) | 1
    return sound * ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, reach), reach)


def save(name, sound, level, loops):
    """Returns a line that reports on the file. A loop's ends are left as they are."""
    if not loops:
        sound = fade(trim(highpass(sound, 30)), 0.001, 0.012)
    sound = limit(sound * 10 ** ((level - loudness(sound)) / 20))
    path = SOUNDS / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    # -R fixes the stream's serial number, so that an unchanged sound is an unchanged file.
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-",
                    "-C", VORBIS_QUALITY, "--comment", "", path],
                   input=sound.astype(np.float32).tobytes(), check=True)
    return f"{name:32} {duration(sound):6.2f} s {loudness(sound):6.1f} dB"

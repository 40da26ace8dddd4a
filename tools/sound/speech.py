"""Speaks Indonesian with espeak-ng, and acts a little."""

import re
import subprocess
from dataclasses import dataclass

import numpy as np
from scipy.ndimage import uniform_filter1d

from master import trim
from synth import RATE, at, count, drive, duration, highpass, lowpass, reverb, warp, wobble

HELD_VOWEL = re.compile(r"a{3,}|i{3,}|u{3,}|e{3,}|o{3,}")
SECONDS_PER_LETTER = 0.09

# Words that espeak-ng gets wrong, mostly by not knowing which e is mute (@), and chat spellings.
PHONEMES = {
    "anjy": "andZ'aI", "bapk": "b'apak", "bg": "b'aN", "hi": "h'aI", "youtuber": "jut'ub@R",
    "tower": "t'aw@R", "bener": "b@n'@R", "kelas": "k@l'as", "tepung": "t@p'uN",
    "sebut": "s@b'ut", "ente": "'EntE", "kecil": "k@tS'il", "kena": "k@n'a", "besi": "b@s'i",
    "gerak": "g@R'ak", "serbu": "s@Rb'u", "wortelku": "wORt'@lku",
    "kepung": "k@p'uN", "ronde": "R'ondE", "meleleh": "m@l'ElEh",
    "berat": "b@R'at", "geli": "g@l'i", "sekeras": "s@k@R'as",
}


@dataclass(frozen=True)
class Speaker:
    variant: str
    pitch: int = 50  # 0 to 99.
    pace: int = 155  # Words a minute.
    size: float = 1.0  # Of the throat: under 1 a child, over 1 a giant.
    grit: float = 1.3
    tremble: float = 0.0
    echo: float = 0.06


def run(*command, given=None):
    return subprocess.run(command, input=given, capture_output=True, check=True).stdout


def pronounce(match):
    word = match[0].lower()
    plain = HELD_VOWEL.sub(lambda held: held[0][0], word)
    sounds = PHONEMES.get(plain)
    if plain != word:
        # The held vowel takes the stress.
        sounds = sounds or run("espeak-ng", "-v", "id", "-qx", plain).decode().strip()
        sounds = re.sub(r"(.*)([aiueoEO@])", r"\1'\2:", sounds.replace("'", ""))
    return f"[[{sounds}]]" if sounds else word


def hold(voice, seconds):
    """Draws out the last vowel, which espeak-ng cannot, by repeating one of its cycles."""
    longest, shortest = count(1 / 55), count(1 / 600)
    power = uniform_filter1d(lowpass(highpass(voice, 350), 2500) ** 2, count(0.05))
    end = np.flatnonzero(power > 0.03 * power.max())[-1]
    start = max(2 * longest, end - count(0.17))
    middle = start + np.argmax(power[start:end])
    before = voice[middle - longest:middle]
    period = min(range(shortest, longest),
                 key=lambda lag: np.sum((before - voice[middle - longest - lag:middle - lag]) ** 2))
    blend = np.linspace(0, 1, period)
    cycle = (1 - blend) * voice[middle:middle + period] + blend * voice[middle - period:middle]
    return np.insert(voice, middle, np.tile(cycle, count(seconds) // period))


def speak(speaker, words):
    wave = run("espeak-ng", "-v", f"id+{speaker.variant}", "-p", str(speaker.pitch),
               "-s", str(speaker.pace), "-a", "60", "-z", "--stdout",
               re.sub(r"[A-Za-z]+", pronounce, words))
    samples = run("sox", "-R", "-t", "wav", "-", "-t", "f32", "-r", str(RATE), "-", given=wave)
    voice = trim(np.frombuffer(samples, np.float32))
    held = HELD_VOWEL.search(words)
    return hold(voice, SECONDS_PER_LETTER * (len(held[0]) - 1)) if held else voice


def say(speaker, text, melody):
    """A last vowel written three times or more, as in "aduuuh", is held for as long.

    The melody is a shape that bends pitch and pace over the utterance.
    """
    breaths = re.sub(rf"((?:{HELD_VOWEL.pattern})\S*) ", r"\1\n", text).splitlines()
    voice = np.concatenate([at(0.12, speak(speaker, words)) for words in breaths])
    voice = warp(trim(voice), np.array(melody) / speaker.size)
    voice = warp(voice, wobble(duration(voice), 6.5, [0, speaker.tremble]))
    # The lift in the highs keeps consonants clear over a fight.
    voice = drive(highpass(voice, 90) + 0.6 * highpass(voice, 2000), speaker.grit)
    return reverb(voice, 0.25 + 1.5 * speaker.echo, speaker.echo)

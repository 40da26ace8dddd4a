"""The building blocks of every sound. A sound is a numpy array of samples at RATE.

Times are in seconds and frequencies in Hz. A "shape" is a number, or a list of values that the
sound passes through at even intervals: `tone(0.2, [800, 200])` falls two octaves.
"""

import zlib

import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi

VOWELS = {"a": (800, 1250, 2700), "i": (320, 2200, 2950), "u": (350, 780, 2450),
          "e": (500, 1850, 2550), "o": (500, 880, 2600)}


def seed(name):
    """Makes the noise and chance in a sound depend on its name alone."""
    np.random.seed(zlib.crc32(name.encode()))


def chance(low, high):
    return np.random.uniform(low, high)


def count(seconds):
    return round(seconds * RATE)


def duration(sound):
    return len(sound) / RATE


def clock(seconds):
    return np.arange(count(seconds)) / RATE


def line(seconds, shape):
    points = np.atleast_1d(shape)
    return np.interp(np.linspace(0, 1, count(seconds)), np.linspace(0, 1, len(points)), points)


def glide(seconds, shape):
    """Like line(), but even to the ear: for frequencies."""
    return np.exp(line(seconds, np.log(shape)))


def wobble(seconds, rate, depth):
    """A factor that swings round 1, for vibrato and tremolo."""
    return 1 + line(seconds, depth) * tone(seconds, rate)


def tone(seconds, pitch, harmonics=(1,)):
    hertz = glide(seconds, pitch)
    phase = TAU * np.cumsum(hertz) / RATE
    return sum(gain * np.sin(n * phase) for n, gain in enumerate(harmonics, 1)
               if gain and n * hertz.max() < RATE / 2)


def saw(seconds, pitch, partials=24):
    return tone(seconds, pitch, [0.6 / n for n in range(1, partials + 1)])


def square(seconds, pitch, partials=9):
    return tone(seconds, pitch, [n % 2 / n for n in range(1, partials + 1)])


def noise(seconds, centre, octaves=1.0):
    """A band of noise whose centre follows a shape; about as loud as a tone."""
    size = 512
    white = np.random.standard_normal(count(seconds) + size)
    bins, frames, spectrum = signal.stft(white, RATE, nperseg=size, noverlap=size * 3 // 4)
    centres = np.interp(frames, clock(seconds), glide(seconds, centre))
    spectrum *= np.exp(-2 * (np.log2((bins[:, None] + 1) / centres) / octaves) ** 2)
    band = signal.istft(spectrum, RATE, nperseg=size, noverlap=size * 3 // 4)[1][:count(seconds)]
    return 0.4 * band / band.std()


def struck(sound, attack=0.001):
    """Starts at once and dies away over the sound's whole length."""
    return fade(sound * np.exp(np.linspace(0, -5, len(sound))), attack, duration(sound) / 5)


def shaped(sound, shape):
    return sound * line(duration(sound), shape) ** 2


def fade(sound, attack, release):
    time = clock(duration(sound))
    return sound * np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)


def ring(seconds, pitch, modes):
    """A struck body. Each mode is (ratio to the pitch, gain, share of the time it lasts)."""
    return mix(*(gain * struck(tone(seconds * life, pitch * ratio))
                 for ratio, gain, life in modes if pitch * ratio < RATE / 2))


def lowpass(sound, hertz):
    return signal.sosfilt(signal.butter(2, hertz, "lowpass", fs=RATE, output="sos"), sound)


def highpass(sound, hertz):
    return signal.sosfilt(signal.butter(2, hertz, "highpass", fs=RATE, output="sos"), sound)


def vowel(sound, letter):
    """Puts a buzz through a mouth."""
    return sum(gain * signal.lfilter(*signal.iirpeak(formant, 6, RATE), sound)
               for formant, gain in zip(VOWELS[letter], (3, 2.4, 1.6)))


def drive(sound, amount):
    return np.tanh(amount * sound / np.abs(sound).max())


def warp(sound, speed):
    """Plays the sound like a tape whose speed follows a shape."""
    when = np.cumsum(1 / glide(duration(sound), speed))
    return np.interp(np.arange(int(when[-1])), when, sound)


def at(seconds, sound):
    return np.pad(sound, (count(seconds), 0))


def mix(*sounds):
    total = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        total[:len(sound)] += sound
    return total


def series(gap, sounds):
    return mix(*(at(gap * i, sound) for i, sound in enumerate(sounds)))


def scatter(seconds, number, grain):
    """Strews grain() over the time, ever sparser and fainter: debris, sparks, drops."""
    places = np.linspace(0, 1, number, endpoint=False) + np.random.uniform(0, 1 / number, number)
    return mix(*(at(seconds * place ** 1.5, (1 - 0.85 * place) * grain()) for place in places))


def reverb(sound, seconds, wet):
    room = at(0.015, struck(lowpass(np.random.standard_normal(count(seconds)), 4500), 0.01))
    return mix(sound, wet * signal.fftconvolve(highpass(sound, 220), room / np.linalg.norm(room)))

"""Makes the MP3 files: single notes, layered effects and music loops, each at a set loudness.

Between the steps, audio is the bytes of raw stereo floats at 44.1 kHz.
"""

import math
import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

from . import scores
from .jobs import BuildError, run_tool
from .scores import RATE

# Every sound depends on the code that makes it.
RECIPE = Path(__file__).read_bytes() + Path(scores.__file__).read_bytes()

_FRAME_BYTES = 8
_RAW = ["-t", "f32", "-r", RATE, "-c", 2]
_SOX = ["sox", "-R", "-D"]  # the same noise on every run, and no dither
_K_WEIGHTING = "treble 4 1500 0.707q highpass 38 0.5q"  # the ear's curve, after ITU-R BS.1770
_MOMENT_SECONDS = 0.2  # about as long as the ear takes to judge a short sound
_ONSET_DB = -30  # a sound has begun when it comes this close to its peak
_LEAD_IN_SECONDS = 0.001  # kept before the onset, so that the attack stays whole
_FADE = 1 / 3
_LAYER_PEAK_DB = -18  # leaves room to add layers up


@dataclass(frozen=True)
class Level:
    loudness: float  # LUFS: of a whole loop, or of the loudest moment of a short sound
    ceiling: float  # dBFS: a higher peak fails the build


@dataclass(frozen=True)
class Layer:
    source: str  # the name of an ABC score, or a chain of sox effects that begins with "synth"
    db: float = 0  # its peak, against those of the other layers
    at: float = 0  # seconds into the effect

    @property
    def is_score(self):
        return self.source.endswith(".abc")


@dataclass(frozen=True)
class Effect:
    seconds: float
    level: Level
    layers: list
    fade: float = _FADE  # the share of its length over which it dies away


def notes(score, count, seconds, level):
    """Cuts a score of `count` evenly spaced notes into one MP3 for each."""
    audio, length = score.play()
    # Narrowed: some samples are partly out of phase, and would sound weaker on a single speaker.
    audio = _sox(audio, "remix 1v0.65,2v0.35 1v0.35,2v0.65")
    slots = (_cut(audio, length * i / count, length * (i + 1) / count) for i in range(count))
    return [_one_shot(slot, seconds, level) for slot in slots]


def effect(recipe, played):
    """Mixes an effect's layers. `played` holds the score of each layer that names one."""
    def render(layer):
        audio = played[layer.source].play()[0] if layer.is_score else _synth(layer.source)
        gain = _LAYER_PEAK_DB + layer.db - _peak(audio)
        return _sox(_from_onset(audio), f"gain {gain} pad {layer.at}")

    audio = _mix([render(layer) for layer in recipe.layers])
    return _one_shot(audio, recipe.seconds, recipe.level, recipe.fade)


def loop(score, level):
    """Cuts a tune at its last bar line and folds what still rings onto its start."""
    audio, seconds = score.play()
    audio = _sox(audio, "highpass 35")
    audio = _mix([_cut(audio, 0, seconds), _cut(audio, seconds)])
    return _encode(_levelled(audio, level, seconds))


def _one_shot(audio, seconds, level, fade=_FADE):
    audio = _sox(_from_onset(audio), f"highpass 35 pad 0 {seconds} "
                                     f"fade h {_LEAD_IN_SECONDS} {seconds} {seconds * fade}")
    return _encode(_levelled(audio, level, _MOMENT_SECONDS))


def _sox(audio, effects):
    return run_tool([*_SOX, *_RAW, "-", *_RAW, "-", *effects.split()], audio)


def _synth(effects):
    return run_tool([*_SOX, "-r", RATE, "-c", 1, "-n", *_RAW, "-", *effects.split()])


def _mix(parts):
    if len(parts) == 1:
        return parts[0]
    with tempfile.TemporaryDirectory() as folder:
        inputs = []
        for index, audio in enumerate(parts):
            path = Path(folder, str(index))
            path.write_bytes(audio)
            inputs += ["-v", 1, *_RAW, path]
        return run_tool([*_SOX, "--combine", "mix", *inputs, *_RAW, "-"])


def _cut(audio, start, end=None):
    def offset(seconds):
        return round(seconds * RATE) * _FRAME_BYTES

    return audio[offset(start):None if end is None else offset(end)]


def _peak(audio):
    peak = max(map(abs, array("f", audio)), default=0)
    if peak < 1e-5:
        raise BuildError("a note or a layer is silent")
    return 20 * math.log10(peak)


def _from_onset(audio):
    threshold = 10 ** ((_peak(audio) + _ONSET_DB) / 20)
    onset = next(i for i, sample in enumerate(array("f", audio)) if abs(sample) >= threshold) // 2
    return _cut(audio, max(0, onset / RATE - _LEAD_IN_SECONDS))


def _loudness(audio, seconds):
    """The loudness of the loudest stretch of that many seconds, in LUFS."""
    samples = array("f", _sox(audio, _K_WEIGHTING))
    block = 2 * RATE // 100
    energies = [math.hypot(*samples[i:i + block]) ** 2 for i in range(0, len(samples), block)]
    span = round(seconds * 100)
    loudest = max(sum(energies[i:i + span]) for i in range(max(1, len(energies) - span + 1)))
    return 10 * math.log10(loudest / (seconds * RATE)) - 0.691


def _levelled(audio, level, seconds):
    gain = level.loudness - _loudness(audio, seconds)
    if (peak := _peak(audio) + gain) > level.ceiling:
        raise BuildError(f"peaks at {peak:.1f} dBFS, above its ceiling of {level.ceiling}")
    return _sox(audio, f"gain {gain}")


def _encode(audio):
    # LAME fills in its header only in a file it can rewind. The header tells a decoder how much
    # padding to drop at both ends: without it every note is late and every loop has a gap.
    with tempfile.TemporaryDirectory() as folder:
        wav, mp3 = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        run_tool([*_SOX, *_RAW, "-", "-b", 24, wav], audio)
        run_tool(["lame", "--quiet", "--noreplaygain", "-V", 4, wav, mp3])
        return mp3.read_bytes()

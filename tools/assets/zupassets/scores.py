"""Compiles scores in ABC notation to MIDI and plays them on the sound font."""

import re
import struct
import tempfile
from pathlib import Path

from .jobs import BuildError, run_tool

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
# Slim Debian systems strip /usr/share/doc of everything but the copyright files.
SOUND_FONT_LICENCE = Path("/usr/share/doc/musescore-general-soundfont-small/copyright")

RATE = 44100
TAIL_SECONDS = 4  # long enough for the last cymbal and its reverb to die away

_SYNTH_SETTINGS = {
    "synth.gain": 0.25,  # sox clips at full scale, so stay well below it until the level is set
    "synth.dynamic-sample-loading": 1,  # unpacks only the instruments that the score plays
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.55,
    "synth.reverb.damp": 0.35,
    "synth.reverb.width": 0.9,
    "synth.reverb.level": 0.7,
}
_END_OF_TRACK = b"\xff\x2f\x00"


class Score:
    """One tune with one metre and one tempo, whose voices all fill the same number of bars."""

    def __init__(self, path):
        self.path = path
        try:
            self.text = path.read_text(encoding="utf-8")
        except OSError as error:
            raise BuildError(str(error)) from None

    def play(self):
        """The sound, tail included, as raw stereo floats, and the seconds to the last bar line."""
        with tempfile.TemporaryDirectory() as folder:
            midi_path, raw_path = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi = self._compile(midi_path)
            ticks, ticks_per_second = self._measure(midi)
            midi_path.write_bytes(_lengthened(midi, ticks + round(TAIL_SECONDS * ticks_per_second)))
            _synthesise(midi_path, raw_path)
            return raw_path.read_bytes(), ticks / ticks_per_second

    def _compile(self, midi_path):
        # abc2midi reports a wrong bar or an unknown sign, guesses what was meant and succeeds.
        said = run_tool(["abc2midi", self.path, "-o", midi_path]).decode(errors="replace")
        if fault := re.search(r"(?:Error|Warning)(?: in line-char (\d+)-\d+)? *: *(.*)", said):
            raise BuildError(f"{self.path}:{fault[1] or 1}: {fault[2]}")
        if not midi_path.exists():
            raise BuildError(f"{self.path}:1: no tune")
        return midi_path.read_bytes()

    def _measure(self, midi):
        """The length in ticks, and the ticks in a second."""
        tempos = re.findall(rb"\xff\x51\x03(...)", midi, re.DOTALL)
        metres = re.findall(rb"\xff\x58\x04(..)", midi, re.DOTALL)
        if len(set(tempos)) != 1 or len(set(metres)) != 1:
            raise BuildError(f"{self.path}:1: the tempo or the metre changes")
        quarter = struct.unpack_from(">H", midi, 12)[0]
        beats, beat_exponent = metres[0]
        bar = 4 * quarter * beats // 2**beat_exponent
        # A voice ends a few ticks after its last bar line.
        lengths = [round(_ticks(track) / bar, 1) for track in _voices(midi)]
        if len(set(lengths)) != 1 or lengths[0] % 1:
            raise BuildError(f"{self.path}:1: the voices are {lengths} bars long")
        return int(lengths[0]) * bar, quarter * 1e6 / int.from_bytes(tempos[0], "big")


def _voices(midi):
    """The tracks of a MIDI file, without the tempo track that leads a file of several."""
    tracks, at = [], 14
    while at < len(midi):
        size = struct.unpack_from(">I", midi, at + 4)[0]
        tracks.append(midi[at + 8:at + 8 + size])
        at += 8 + size
    return tracks[1:] or tracks


def _ticks(track):
    """The length of a track as abc2midi writes it, with a status byte on every event."""
    data = iter(track)

    def number():
        value = 0
        while (byte := next(data)) & 0x80:
            value = value << 7 | byte & 0x7F
        return value << 7 | byte

    ticks = 0
    while True:
        ticks += number()
        status = next(data)
        if status == 0xFF and next(data) == _END_OF_TRACK[1]:
            return ticks
        size = number() if status >= 0xF0 else 1 if 0xC0 <= status < 0xE0 else 2
        for _ in range(size):
            next(data)


def _lengthened(midi, ticks):
    """Adds a silent track, because fluidsynth stops with the last one and would cut the tail."""
    wait = bytes(ticks >> shift & 0x7F | (0x80 if shift else 0) for shift in (21, 14, 7, 0))
    track = wait + _END_OF_TRACK
    count = struct.unpack_from(">H", midi, 10)[0]
    return (midi[:8] + struct.pack(">HH", 1, count + 1) + midi[12:]
            + b"MTrk" + struct.pack(">I", len(track)) + track)


def _synthesise(midi_path, raw_path):
    if not SOUND_FONT.exists():
        raise BuildError(f"the sound font {SOUND_FONT} is not installed")
    settings = [f"-o{name}={value}" for name, value in _SYNTH_SETTINGS.items()]
    # The empty command file keeps the user's own ~/.fluidsynth out of the result.
    run_tool(["fluidsynth", "-niq", "-f", "/dev/null", *settings, "-r", RATE, "-T", "raw",
              "-O", "float", "-F", raw_path, SOUND_FONT, midi_path])

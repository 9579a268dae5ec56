"""Every sound of the collection.

A score in music/ has one tempo and one metre, and all its voices fill the same whole number of
bars. In each voice, MIDI control 7 is the volume, 10 the place from left to right, and 91 the
reverb. The volumes only set the balance: the build brings the whole to its level.
An accidental holds to the end of its bar in every octave, and a drum voice needs `K:none`, or
the key signature would move its notes to other drums.
"""

from zupassets.levels import HIGHEST_NOTE, LOWEST_NOTE
from zupassets.scores import SOUND_FONT_LICENCE
from zupassets.sound import Level

from .effects import EFFECTS

PIANO = Level(-18, ceiling=-8)  # a fast player keeps about eight notes ringing
MUSIC = Level(-22, ceiling=-5)  # well below the lightest effect

TRACKS = ["doppel", "bird", "robot", "lobby", "diet", "soldier", "run"]


def describe(m):
    keys = [f"Sound/zuppiano/{note}.mp3" for note in range(LOWEST_NOTE, HIGHEST_NOTE + 1)]
    m.notes(keys, "piano.abc", seconds=1.5, level=PIANO)
    for name, effect in EFFECTS.items():
        m.effect(f"Sound/{name}.mp3", effect)
    for name in TRACKS:
        m.music(f"Sound/{name}.mp3", f"music/{name}.abc", MUSIC)
    m.copy("Licences/MuseScore_General.txt", SOUND_FONT_LICENCE)

"""Every sound of the collection."""

from zupassets.levels import HIGHEST_NOTE, LOWEST_NOTE
from zupassets.scores import SOUND_FONT_LICENCE
from zupassets.sound import Level

from .effects import EFFECTS

PIANO = Level(-18, ceiling=-8)  # a fast player keeps about eight notes ringing


def describe(m):
    keys = [f"Sound/zuppiano/{note}.mp3" for note in range(LOWEST_NOTE, HIGHEST_NOTE + 1)]
    m.notes(keys, "piano.abc", seconds=1.5, level=PIANO)
    for name, effect in EFFECTS.items():
        m.effect(f"Sound/{name}.mp3", effect)
    m.copy("Licences/MuseScore_General.txt", SOUND_FONT_LICENCE)

"""The chooser's eight buttons."""

from zupassets import kit

SIZE = (500, 100)
BUTTONS = {"zuptile": "PIANO", "zupdoppel": "DOPPEL", "zupbird": "BIRD", "zuprobot": "ROBOT",
           "zupbird2": "ROBOT BUILDER", "zupdiet": "DIET", "zupsoldier": "SOLDIER", "zuprun": "RUN"}


def describe(m):
    m.root = "Texture/Intro"
    for name, title in BUTTONS.items():
        m.picture(name, kit.text_button(title, SIZE, "#35b6c4"), SIZE)

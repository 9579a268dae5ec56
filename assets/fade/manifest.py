"""The plain overlays that FadeEffect stretches over the screen."""

from zupassets.drawing import Drawing

COLOURS = {"Black": "#000000", "Blue": "#2f6fe4", "White": "#ffffff", "Yellow": "#ffd83a"}
SIZE = (4, 4)


def describe(m):
    m.root = "Texture/Fade"
    for name, colour in COLOURS.items():
        m.picture(name, Drawing.of(SIZE, f'<rect width="4" height="4" fill="{colour}"/>'), SIZE)

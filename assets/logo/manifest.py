"""The maker's splash, the Korean all-ages badge and the application icon."""

from zupassets import kit
from zupassets.drawing import Drawing


def describe(m):
    m.root = "Texture/Logo"
    m.picture("ci", "splash.svg", (720, 1280))
    rating = kit.lettering("전체이용가", 50, 99, 18, kit.INK, outline=None, width=86)
    m.picture("all", Drawing.of((100, 120), m.svg("badge.svg").at(50, 60), rating), (100, 120))
    m.plain_picture("Icon/zup.png", "icon.svg", (256, 256))

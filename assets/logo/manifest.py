"""The maker's splash, the Korean rating badge and the application icon."""

from zupassets import kit
from zupassets.drawing import Drawing


def describe(m):
    m.root = "Texture/Logo"
    m.picture("ci", Drawing.of((720, 1280), '<rect width="720" height="1280" fill="#1c2a70"/>',
                               kit.lettering("vurmo", 360, 640, 130)), (720, 1280))
    m.picture("all", kit.label("전체이용가", (100, 120), text_size=20), (100, 120))
    m.plain_picture("Icon/zup.png", "icon.svg", (256, 256))

"""The chooser's eight buttons: a card from each game's world."""

from zupassets import kit

from . import worlds

SIZE = (500, 100)
NAME_X, NAME_WIDTH = 280, 250

# The two robot games share a title, so a second line tells them apart.
BUTTONS = {
    "zuptile": (worlds.piano, None),
    "zupdoppel": (worlds.maze, None),
    "zupbird": (worlds.harbour, None),
    "zuprobot": (worlds.inspection, "INSPECTION"),
    "zupbird2": (worlds.assembly, "ASSEMBLY"),
    "zupdiet": (worlds.farm, None),
    "zupsoldier": (worlds.checkpoint, None),
    "zuprun": (worlds.rooftops, None),
}


def shining(text, y, size, colour):
    """A name lit from above, as on the games' titles."""
    line = 5
    return (kit.lettering(text, NAME_X, y, size, colour, width=NAME_WIDTH, line=line)
            + f'<clipPath id="shine"><rect width="500" height="{y - 3}"/></clipPath>'
            '<g clip-path="url(#shine)">'
            + kit.lettering(text, NAME_X, y - line * 0.35, size, kit.highlight(colour),
                            width=NAME_WIDTH - 2 * line, outline=None) + "</g>")


def button(world, second_line):
    if not second_line:
        return worlds.card(world, SIZE[0], shining(world.name.en, 52, 50, world.ink))
    return worlds.card(
        world, SIZE[0], kit.slab(NAME_X - 84, 62, 168, 34, world.rim, 15, lip=3),
        kit.lettering(second_line, NAME_X, 79, 20, lip=False),
        shining(world.name.en, 41, 46, world.ink))


def describe(m):
    m.root = "Texture/Intro"
    for name, (world, second_line) in BUTTONS.items():
        m.picture(name, button(world(), second_line), SIZE)

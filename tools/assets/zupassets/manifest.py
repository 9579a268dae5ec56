"""What a folder's manifest.py talks to. It defines `describe(m)` and lists its assets on `m`."""

import importlib
import re
import sys
from dataclasses import dataclass
from pathlib import Path

from . import kit, levels, pictures, png, sound
from .drawing import Drawing
from .jobs import BuildError, Job
from .scores import Score

_PACKER = Path(pictures.__file__).read_bytes() + Path(png.__file__).read_bytes()


@dataclass
class Settings:
    out: Path
    work: Path
    key: str


class Manifest:
    def __init__(self, folder, settings):
        self.folder = folder
        self.settings = settings
        self.root = "Texture"  # picture names are relative to this, and carry no extension
        self.jobs = []

    def svg(self, name):
        """A drawing from the manifest's own folder."""
        return Drawing.load(self.folder / name)

    def picture(self, name, source, size):
        """A packed image. `source` is a drawing or the name of an SVG file of exactly `size`."""
        text = self._checked(name, source, size).text()
        self._pack(name, text, lambda: pictures.render(text))

    def localised(self, name, words, draw, size):
        """One picture in each language folder: `draw` makes it from that language's text."""
        for folder, language in kit.LANGUAGES.items():
            self.picture(f"language/{folder}/{name}", draw(getattr(words, language)), size)

    def label(self, name, words, size, fill=kit.WHITE, **style):
        """Plain lettering in each language folder."""
        self.localised(name, words, lambda text: kit.label(text, size, fill, **style), size)

    def digits(self, folder, fill=kit.WHITE, outline=kit.INK, point=False):
        """A digit set in number/, at the size that its folder's name gives, as in "w_25x39"."""
        size = tuple(map(int, re.search(r"(\d+)x(\d+)", folder).groups()))
        for index, glyph in enumerate("0123456789." if point else "0123456789"):
            self.picture(f"number/{folder}/{index}", kit.digit(glyph, size, fill, outline), size)

    def never_shown(self, *names):
        """Images that a screen loads but does not draw: one transparent pixel each."""
        for name in names:
            self._pack(name, "never shown", pictures.transparent_pixel)

    def never_shown_labels(self, *names):
        self.never_shown(*(f"language/{folder}/{name}" for folder in kit.LANGUAGES for name in names))

    def plain_picture(self, path, source, size):
        """An ordinary PNG file, for readers that take no packed image."""
        text = self._checked(path, source, size).text()
        self._write(path, [text], lambda: pictures.render(text))

    def level(self, path, rows):
        self.file(path, levels.container(rows))

    def notes(self, paths, source, seconds, level):
        """One sound for each of the evenly spaced notes of an ABC score."""
        score = Score(self.folder / source)
        self._sounds(paths, [score.text, seconds, level],
                     lambda: sound.notes(score, len(paths), seconds, level))

    def effect(self, path, recipe):
        played = {layer.source: Score(self.folder / layer.source)
                  for layer in recipe.layers if layer.is_score}
        self._sounds([path], [recipe, *(score.text for score in played.values())],
                     lambda: [sound.effect(recipe, played)])

    def music(self, path, source, level):
        """An ABC score as a seamless loop."""
        score = Score(self.folder / source)
        self._sounds([path], [score.text, level], lambda: [sound.loop(score, level)])

    def file(self, path, content):
        self._write(path, [content], lambda: content)

    def copy(self, path, source):
        try:
            self.file(path, (self.folder / source).read_bytes())
        except OSError as error:
            raise BuildError(f"{path}: {error}") from None

    def _checked(self, name, source, size):
        drawing = self.svg(source) if isinstance(source, str) else source
        if drawing.size != tuple(size):
            raise BuildError("{}: {} is {:g}x{:g}, not {}x{}".format(name, drawing.name,
                                                                    *drawing.size, *size))
        return drawing

    def _write(self, path, inputs, make):
        self.jobs.append(Job([path], inputs, lambda: (self.settings.out / path).write_bytes(make())))

    def _sounds(self, paths, inputs, make):
        def write():
            for path, content in zip(paths, make()):
                (self.settings.out / path).write_bytes(content)

        self.jobs.append(Job(paths, [*inputs, sound.RECIPE], write, slow=True))

    def _pack(self, name, source, make_image):
        preview = self.settings.work / self.root / f"{name}.png"

        def make():
            image = make_image()
            preview.parent.mkdir(parents=True, exist_ok=True)
            preview.write_bytes(image)
            return pictures.pack(image, self.settings.key)

        self._write(f"{self.root}/{name}.hig", [source, self.settings.key, _PACKER], make)


def read_manifests(source, settings):
    """The jobs of every folder. Folders are packages, so manifests can import their neighbours."""
    sys.path.insert(0, str(source))
    jobs = []
    for path in sorted(source.glob("*/manifest.py")):
        manifest = Manifest(path.parent, settings)
        importlib.import_module(f"{path.parent.name}.manifest").describe(manifest)
        jobs += manifest.jobs
    return jobs

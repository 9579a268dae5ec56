"""SVG drawings as values that a manifest can pose, recolour and combine."""

import copy
import hashlib
import re
import xml.etree.ElementTree as ET

from .jobs import BuildError

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)

# Attribute changes for `Drawing.posed`.
SHOW = {"display": "inline"}
HIDE = {"display": "none"}


class Drawing:
    """One SVG document. Every operation returns a new drawing."""

    def __init__(self, root, name="drawing"):
        self._root = root
        self.name = name
        try:
            self.size = (float(root.get("width")), float(root.get("height")))
        except (TypeError, ValueError):
            raise BuildError(f"{name}: <svg> needs a width and a height in pixels") from None

    @classmethod
    def load(cls, path):
        """Reads a file. An <image> that links another SVG file is replaced by that drawing."""
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as error:
            raise BuildError(f"{path}: {error}") from None
        for image in list(root.iter(f"{{{SVG}}}image")):
            link = image.attrib.pop("href", None) or image.attrib.pop(f"{{{XLINK}}}href", "")
            linked = cls.load(path.parent / link)
            box = {key: image.attrib.pop(key) for key in ("x", "y", "width", "height")
                   if key in image.attrib}
            image.tag = f"{{{SVG}}}g"
            image.append(linked._nested(box))
        return cls(root, str(path))

    @classmethod
    def of(cls, size, *fragments):
        """A drawing of `size` made of SVG fragments, back to front."""
        width, height = size
        text = (f'<svg xmlns="{SVG}" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">{"".join(fragments)}</svg>')
        try:
            return cls(ET.fromstring(text))
        except ET.ParseError as error:
            raise BuildError(f"{error} in {text[:200]}") from None

    def text(self):
        return ET.tostring(self._root, encoding="unicode")

    def posed(self, pose):
        """Changes attributes by element id. A plain text stands for {"transform": text}."""
        root = copy.deepcopy(self._root)
        by_id = {element.get("id"): element for element in root.iter()}
        for element_id, change in pose.items():
            if element_id not in by_id:
                raise BuildError(f"{self.name}: no element has the id '{element_id}'")
            changes = {"transform": change} if isinstance(change, str) else change
            by_id[element_id].attrib.update({key: str(value) for key, value in changes.items()})
        return Drawing(root, self.name)

    def recoloured(self, colours):
        """Replaces colours, given as {"#rrggbb": "#rrggbb"}."""
        text = re.sub(r"#[0-9a-fA-F]{6}\b", lambda m: colours.get(m[0], m[0]), self.text())
        return Drawing(ET.fromstring(text), self.name)

    def cropped(self, x, y, width, height):
        """The window of that size whose top left corner is at (x, y); it may add padding."""
        return Drawing.of((width, height),
                          self.at(self.size[0] / 2 - x, self.size[1] / 2 - y))

    def at(self, x, y, scale=1, rotate=0, flip=False):
        """A fragment for `Drawing.of`: this drawing with its centre at (x, y)."""
        width, height = self.size
        nested = self._nested({"x": str(-width / 2), "y": str(-height / 2)})
        return (f'<g transform="translate({x:g} {y:g}) rotate({rotate:g}) '
                f'scale({-scale if flip else scale:g} {scale:g})">'
                f'{ET.tostring(nested, encoding="unicode")}</g>')

    def _nested(self, box):
        """A copy that can stand in another document: its ids clash with no other drawing's."""
        text = self.text()
        prefix = "i" + hashlib.sha1(text.encode()).hexdigest()[:6]
        root = ET.fromstring(re.sub(r'( id="|url\(#|href="#)', rf"\g<1>{prefix}-", text))
        root.attrib.setdefault("viewBox", "0 0 {:g} {:g}".format(*self.size))
        root.attrib.update(box, overflow="visible")
        return root

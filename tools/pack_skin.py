#!/usr/bin/env python3
"""Makes the two packages of a skin from its sources: pack_skin.py SOURCE_FOLDER OUTPUT_FOLDER.

docs/skins.md describes the sources, docs/formats/skin-package.md the packages.
"""

import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

PACKAGES = {"Default.tpk": 1, "Default.vga.tpk": 2}
DESCRIPTION = "Default.skn"
SHARED_SECTIONS = ("defaults", "macros")
ART_FOLDERS = ("icons", "shapes")
EMPTY_CELL = "-"


class SkinError(Exception):
    pass


class Picture(NamedTuple):
    """A row of drawings of one size, in skin units."""

    cells: tuple
    width: int
    height: int

    @property
    def entry_name(self):
        stem = self.cells[0] if len(self.cells) == 1 else f"strip-{zlib.crc32(' '.join(self.cells).encode()):08x}"
        return f"{stem}.{self.width}x{self.height}.bmp"


class Artwork:
    """The drawings, and the pictures that the description makes of them."""

    def __init__(self, source):
        self.files = {path.stem: path for folder in ART_FOLDERS for path in (source / folder).glob("*.svg")}
        self.pictures = set()

    def svg(self, name):
        if name == EMPTY_CELL:
            return ""
        if name not in self.files:
            raise SkinError(f"there is no drawing {name}.svg")
        text = self.files[name].read_text()
        return text[text.index("<svg") :]

    def natural_size(self, name):
        box = re.search(r'viewBox="0 0 (\d+) (\d+)"', self.svg(name))
        if not box:
            raise SkinError(f'{name}.svg needs a viewBox="0 0 width height"')
        return int(box[1]), int(box[2])

    def use(self, cells, wanted_width):
        sizes = [self.natural_size(name) for name in cells if name != EMPTY_CELL]
        if not sizes:
            raise SkinError("art names no drawing")
        width, height = sizes[0]
        if wanted_width:
            width, height = wanted_width, round(height * wanted_width / width)
        picture = Picture(tuple(cells), width, height)
        self.pictures.add(picture)
        return picture


# The description


def read_theme(path):
    rows = (re.fullmatch(r"(\w+)\s*=\s*(.*?)\s*(?:;.*)?", line) for line in path.read_text().splitlines())
    return {row[1]: row[2] for row in rows if row}


def expand_theme(value, theme):
    def look_up(match):
        if match[1] not in theme:
            raise SkinError(f"the theme has no {match[0]}")
        return theme[match[1]]

    if re.search(r'["<>&]', value):
        raise SkinError(f"the skin reader decodes no entities: {value}")
    return re.sub(r"\$(\w+)", look_up, value)


def translate(element, theme, artwork):
    """Turns an element of the sources into one that the program understands."""
    attributes = {key: expand_theme(value, theme) for key, value in element.attrib.items()}
    if "art" in attributes:
        picture = artwork.use(attributes.pop("art").split(), int(attributes.pop("artsize", 0)))
        attributes["source_a"] = picture.entry_name
        attributes["imgList"] = f"{len(picture.cells)},1"
    # A template overwrites the attributes that stand before the name that asks for it.
    element.attrib = dict(sorted(attributes.items(), key=lambda item: item[0] != "name"))
    element.text = element.tail = None


def check_templates(application):
    """The program ignores a template that it cannot find; here the mistake can still be reported."""
    macros = []
    for section in application:
        for parent in section.iter():
            for index, element in enumerate(parent):
                wanted = re.match(r"#([^.]*)\.", element.get("name", ""))
                known = macros + list(parent)[:index]
                if wanted and wanted[1].lower() not in {own_name(other) for other in known}:
                    raise SkinError(f'no template {wanted[1]} stands before <{element.tag} name="{wanted.string}">')
                if parent.tag == "macros":
                    macros.append(element)


def own_name(element):
    return re.sub(r"^#[^.]*\.", "", element.get("name", "")).lower()


def join_fragments(source, artwork):
    theme = read_theme(source / "theme.ini")
    application = ET.Element("application", vga="0")
    sections = {tag: ET.SubElement(application, tag) for tag in SHARED_SECTIONS}
    for path in [source / "common.xml", *sorted((source / "screens").glob("*.xml"))]:
        try:
            fragment = ET.parse(path).getroot()
            for element in fragment.iter():
                translate(element, theme, artwork)
        except (ET.ParseError, SkinError, ValueError) as error:
            raise SkinError(f"{path}: {error}") from error
        for element in fragment:
            if element.tag in sections:
                sections[element.tag].extend(element)
            else:
                application.append(element)
    # The program registers no new element name for a type that has its own default already.
    sections["defaults"][:] = sorted(sections["defaults"], key=lambda element: "name" not in element.attrib)
    check_templates(application)
    ET.indent(application, space="")
    return ET.tostring(application, encoding="unicode").encode()


# The pictures


def paeth(left, above, corner):
    estimate = left + above - corner
    to_left, to_above, to_corner = abs(estimate - left), abs(estimate - above), abs(estimate - corner)
    if to_left <= to_above and to_left <= to_corner:
        return left
    return above if to_above <= to_corner else corner


PNG_PREDICTORS = (
    lambda left, above, corner: 0,
    lambda left, above, corner: left,
    lambda left, above, corner: above,
    lambda left, above, corner: (left + above) // 2,
    paeth,
)


def alpha_rows(png):
    """The alpha channel of an RGBA PNG. Its filters work channel by channel, so the others are not decoded."""
    width, height, depth, color_type = struct.unpack_from(">IIBB", png, 16)
    if (depth, color_type) != (8, 6):
        raise SkinError("rsvg-convert did not write 8-bit RGBA")
    compressed, position = b"", 8
    while position < len(png):
        length, kind = struct.unpack_from(">I4s", png, position)
        if kind == b"IDAT":
            compressed += png[position + 8 : position + 8 + length]
        position += length + 12

    data, stride = zlib.decompress(compressed), width * 4 + 1
    rows, previous = [], bytes(width)
    for start in range(0, height * stride, stride):
        predict, row, left, corner = PNG_PREDICTORS[data[start]], bytearray(), 0, 0
        for value, above in zip(data[start + 4 : start + stride : 4], previous):
            left, corner = (value + predict(left, above, corner)) & 0xFF, above
            row.append(left)
        rows.append(previous := bytes(row))
    return rows


def render_sheet(artwork, names, width, height):
    """The rows of each drawing. Drawings of one size share a sheet: starting the renderer is the dear part."""
    cells = "".join(
        f'<svg y="{index * height}" width="{width}" height="{height}">{artwork.svg(name)}</svg>'
        for index, name in enumerate(names)
    )
    # The spare row keeps the sheet from being opaque, which would drop its alpha channel.
    sheet = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height * len(names) + 1}">{cells}</svg>'
    rows = alpha_rows(subprocess.run(["rsvg-convert"], input=sheet.encode(), stdout=subprocess.PIPE, check=True).stdout)
    return {name: rows[index * height : (index + 1) * height] for index, name in enumerate(names)}


def grey_bitmap(rows):
    """Uncompressed, because the program decodes these on its way to the first screen."""
    width = len(rows[0])
    palette = b"".join(bytes((level, level, level, 0)) for level in range(256))
    pixels = b"".join(row + bytes(-width % 4) for row in reversed(rows))
    header = struct.pack("<IiiHHIIiiII", 40, width, len(rows), 1, 8, 0, len(pixels), 0, 0, 256, 0)
    offset = 14 + len(header) + len(palette)
    return struct.pack("<2sIII", b"BM", offset + len(pixels), 0, offset) + header + palette + pixels


def render_pictures(artwork, scale):
    by_size = defaultdict(list)
    for picture in artwork.pictures:
        by_size[picture.width * scale, picture.height * scale].append(picture)

    def render_size(size):
        drawings = render_sheet(artwork, sorted({name for picture in by_size[size] for name in picture.cells}), *size)
        return {
            picture.entry_name: grey_bitmap([b"".join(row) for row in zip(*(drawings[name] for name in picture.cells))])
            for picture in by_size[size]
        }

    with ThreadPoolExecutor() as pool:
        return {name: data for entries in pool.map(render_size, by_size) for name, data in entries.items()}


# The package


def name_hash(name):
    value = 0
    for unit in name.encode("ascii").upper():
        value = (value * 33 + unit) & 0xFFFFFFFF
    return value


def make_package(entries):
    package = bytearray(struct.pack("<3sBBH", b"TP#", 1, 0, len(entries)))
    for name in sorted(entries, key=lambda name: (name_hash(name), name)):
        stored_name = (name + "\0").encode("utf-16-le")
        offset = len(package) + 14 + len(stored_name)
        package += struct.pack("<IIIH", offset, len(entries[name]), name_hash(name), len(stored_name))
        package += stored_name + entries[name]
    return package


def main(source, output):
    artwork = Artwork(source)
    description = join_fragments(source, artwork)
    output.mkdir(parents=True, exist_ok=True)
    for name, scale in PACKAGES.items():
        (output / name).write_bytes(make_package({DESCRIPTION: description, **render_pictures(artwork, scale)}))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(Path(sys.argv[1]), Path(sys.argv[2]))
    except SkinError as error:
        sys.exit(f"pack_skin: {error}")

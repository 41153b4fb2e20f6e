#!/usr/bin/env python3
"""Redraws docs/palette.png from the pictures beside this script. Run it after editing one; the build does not."""

import re
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
SHEET = HERE.parents[1] / "docs" / "palette.png"

# Each picture's file and its caption, three to a row.
COMPONENTS = {
    "TrainingData": "TRAINING DATA",
    "SelfOrganizingMap": "SELF-ORGANISING MAP",
    "Neuron": "NEURON",
    "NeuralNetwork": "NEURAL NETWORK",
    "BackpropTrain": "BACKPROP TRAINER",
    "RPropTrain": "RPROP TRAINER",
    "NaiveBayes": "NAIVE BAYES",
    "KNearestNeighbor": "K NEAREST NEIGHBOURS",
    "RadialBasisFunctionNetwork": "RADIAL BASIS NETWORK",
}

# Letters of 3 by 5 pixels: an octal digit for each row, top first.
FONT = {
    " ": "00000", "-": "00700", "A": "25755", "B": "65656", "C": "34443", "D": "65556", "E": "74647", "F": "74644",
    "G": "34553", "H": "55755", "I": "72227", "K": "55655", "L": "44447", "M": "57755", "N": "65555", "O": "25552",
    "P": "65644", "R": "65655", "S": "34216", "T": "72222", "U": "55557", "V": "55552", "W": "55775", "Y": "55222",
}

PAPER, INK = "-", "k"
ZOOM = 3
MARGIN, GAP, CELL_WIDTH, CELL_HEIGHT = 8, 4, 92, 48  # before zooming


def read_palette():
    """Maps each symbol of the legend to its red, green and blue bytes."""
    entries = re.findall(r"\{'(.)', 0x(\w{6})\}", (HERE / "Bitmap.h").read_text())
    return {symbol: bytes.fromhex(rgb) for symbol, rgb in entries}


def read_pictures(name):
    """A component's pictures, largest first, each as rows of symbols."""
    grids = re.findall(r'R"\((.*?)\)"', (HERE / "pictures" / f"{name}.h").read_text(), re.DOTALL)
    return sorted((grid.replace(" ", "").split() for grid in grids), key=len, reverse=True)


def lettering(text):
    """The text as rows of symbols."""
    rows = ("0".join(f"{int(FONT[letter][y]):03b}" for letter in text) for y in range(5))
    return [row.replace("0", PAPER).replace("1", INK) for row in rows]


def paste(sheet, left, top, rows):
    for y, row in enumerate(rows, top):
        sheet[y][left : left + len(row)] = row


def draw_sheet():
    sheet = [[PAPER] * (MARGIN + 3 * CELL_WIDTH) for _ in range(MARGIN + 3 * CELL_HEIGHT)]
    for place, (name, caption) in enumerate(COMPONENTS.items()):
        left, baseline = MARGIN + place % 3 * CELL_WIDTH, MARGIN + place // 3 * CELL_HEIGHT + 32
        paste(sheet, left, baseline + 3, lettering(caption))
        for picture in read_pictures(name):
            paste(sheet, left, baseline - len(picture), picture)
            left += len(picture) + GAP
    return sheet


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def encode_png(sheet, palette):
    index = {symbol: bytes([i]) for i, symbol in enumerate(palette)}
    lines = b"".join((b"\0" + b"".join(index[symbol] * ZOOM for symbol in row)) * ZOOM for row in sheet)
    header = struct.pack(">IIBBBBB", len(sheet[0]) * ZOOM, len(sheet) * ZOOM, 8, 3, 0, 0, 0)  # 8 bits, indexed
    chunks = {b"IHDR": header, b"PLTE": b"".join(palette.values()), b"IDAT": zlib.compress(lines, 9), b"IEND": b""}
    return b"\x89PNG\r\n\x1a\n" + b"".join(chunk(kind, data) for kind, data in chunks.items())


if __name__ == "__main__":
    SHEET.write_bytes(encode_png(draw_sheet(), read_palette()))

"""Track 6: eight entry points, a board of pegs, and a row of gates at the
bottom: one wide lime finish in the middle among red gates that send a marble
back to the next entry point in turn."""

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)
from .gate_row import LEFT, RIGHT, ENTRY_Y, GateRow, entry_area, entry_points

TRACK_ID = "6"

GATES = GateRow(finish_width=232, red_gates=8)   # four red gates either side of "1"
PEG_RADIUS = 10
PEG_ROWS = (150, 260, 370, 480, 590, 700)
PEG_PITCH = 140


def entries():
    return [(483 + 125 * k, ENTRY_Y) for k in range(8)]


def pegs():
    out = []
    for row, y in enumerate(PEG_ROWS):
        shift = PEG_PITCH / 2 if row % 2 else 0
        x = LEFT + 60 + shift
        while x < RIGHT - 40:
            out.append(("circle", x, y, PEG_RADIUS))
            x += PEG_PITCH
    return out


def scene():
    children = [
        static_body("SB_Frame", GATES.frame(), WALL, bounce=0.3, friction=0.4),
        static_body("SB_Pegs", pegs(), SECTION_COLOURS[0], bounce=0.6, friction=0.4),
        entry_points(entries()),
        GATES.teleports(),
        entry_area(),
    ]
    return {"root": node("Node2D", "Track", None, children, behaviour="Track_6")}


def icon_svg():
    return icon_from_scene(scene())

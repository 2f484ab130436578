"""Track 6: eight entry points, a board of pegs, and a row of gates at the
bottom: one wide lime finish in the middle among red gates that send a marble
back to the next entry point in turn."""

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

TRACK_ID = "6"

LEFT, RIGHT = 420, 1420      # inner walls
TOP, FLOOR = 20, 905         # ceiling underside, gate floor
ENTRY_Y = 50
GATE_TOP = 830               # where the gates' teleports begin
WEDGE_APEX = 790             # tip of the dividers between gates
WEDGE_HALF_BASE = 14
FINISH_WIDTH = 232           # the middle gate, "1"
RED_GATES = 8                # four on either side of the finish
PEG_RADIUS = 10
PEG_ROWS = (150, 260, 370, 480, 590, 700)
PEG_PITCH = 140


def entries():
    return [(483 + 125 * k, ENTRY_Y) for k in range(8)]


def gate_edges():
    """x of every divider from the left wall to the right, the finish in the middle."""
    side = (RIGHT - LEFT - FINISH_WIDTH) / 2
    red = side / (RED_GATES // 2)
    left = [LEFT + red * k for k in range(RED_GATES // 2 + 1)]
    right = [RIGHT - red * k for k in range(RED_GATES // 2, -1, -1)]
    return left + right


def gates():
    """(name, x0, x1) of each gate, left to right: red "2".."5", lime "1",
    red "6".."9"."""
    xs = gate_edges()
    names = ["2", "3", "4", "5", "1", "6", "7", "8", "9"]
    return [(n, xs[k], xs[k + 1]) for k, n in enumerate(names)]


def pegs():
    out = []
    for row, y in enumerate(PEG_ROWS):
        shift = PEG_PITCH / 2 if row % 2 else 0
        x = LEFT + 60 + shift
        while x < RIGHT - 40:
            out.append(("circle", x, y, PEG_RADIUS))
            x += PEG_PITCH
    return out


def wedge_half_width(y):
    return WEDGE_HALF_BASE * (y - WEDGE_APEX) / (FLOOR - WEDGE_APEX)


def frame():
    pieces = [
        ("poly", rect_pts(400, -40, LEFT, FLOOR)),
        ("poly", rect_pts(RIGHT, 0, 1440, FLOOR)),
        ("poly", rect_pts(400, 0, 1440, TOP)),
        ("poly", rect_pts(400, FLOOR, 1440, 925)),
    ]
    for x in gate_edges()[1:-1]:
        pieces.append(("poly", [(x, WEDGE_APEX), (x + WEDGE_HALF_BASE, FLOOR),
                                (x - WEDGE_HALF_BASE, FLOOR)]))
    return pieces


def gate_outline(x0, x1, top):
    inset = 1
    lt = x0 + (wedge_half_width(top) + inset if x0 > LEFT else 0)
    lb = x0 + (WEDGE_HALF_BASE + inset if x0 > LEFT else 0)
    rt = x1 - (wedge_half_width(top) + inset if x1 < RIGHT else 0)
    rb = x1 - (WEDGE_HALF_BASE + inset if x1 < RIGHT else 0)
    return [(lt, top), (rt, top), (rb, FLOOR), (lb, FLOOR)]


def scene():
    children = [
        static_body("SB_Frame", frame(), WALL, bounce=0.3, friction=0.4),
        static_body("SB_Pegs", pegs(), SECTION_COLOURS[0], bounce=0.6, friction=0.4),
        node("Node2D", "Positions", None, [
            node("Node2D", str(k + 1), {"position": [r(x), r(y)]})
            for k, (x, y) in enumerate(entries())]),
    ]
    teleports = []
    for name, x0, x1 in gates():
        colour = "00ff00" if name == "1" else "ff0000"
        teleports.append(area(name, [polygon_shape("Shape", gate_outline(x0, x1, GATE_TOP))],
                              {"modulate": colour}, [
            drawing("Tint", gate_outline(x0, x1, WEDGE_APEX), [1, 1, 1, 0.6])]))
    children.append(node("Node2D", "Teleports", None, teleports))
    children.append(area("A_TrackTP", [rect_shape("Shape", 200, -40, 380, 60)]))
    return {"root": node("Node2D", "Track", None, children, behaviour="Track_6")}


def icon_svg():
    return icon_from_scene(scene())

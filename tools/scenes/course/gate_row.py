"""A course boxed in by the map's track walls with a row of gates along its
floor: one lime finish "1" in the middle among red gates, dividers with
pointed tops between them, and entry points under the ceiling (Tracks 6 and 7)."""

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

LEFT, RIGHT = 420, 1420      # inner walls
TOP, FLOOR = 20, 905         # ceiling underside, gate floor
ENTRY_Y = 50
GATE_TOP = 830               # where the gates' teleports begin
WEDGE_APEX = 790             # tip of the dividers between gates
WEDGE_HALF_BASE = 14


class GateRow:
    """The gates of a course: the finish `finish_width` px wide in the
    middle, `red_gates` red gates shared equally by its two sides."""

    def __init__(self, finish_width, red_gates):
        self.finish_width = finish_width
        self.red_gates = red_gates

    def edges(self):
        """x of every divider from the left wall to the right, the finish in the middle."""
        half = self.red_gates // 2
        side = (RIGHT - LEFT - self.finish_width) / 2
        red = side / half
        left = [LEFT + red * k for k in range(half + 1)]
        right = [RIGHT - red * k for k in range(half, -1, -1)]
        return left + right

    def gates(self):
        """(name, x0, x1) of each gate, left to right: the red ones "2" on,
        with "1" among them in the middle."""
        half = self.red_gates // 2
        names = [str(2 + k) for k in range(half)] + ["1"] + \
                [str(2 + half + k) for k in range(self.red_gates - half)]
        xs = self.edges()
        return [(n, xs[k], xs[k + 1]) for k, n in enumerate(names)]

    def frame(self):
        """The walls, the ceiling, the floor and the dividers."""
        pieces = [
            ("poly", rect_pts(400, -40, LEFT, FLOOR)),
            ("poly", rect_pts(RIGHT, 0, 1440, FLOOR)),
            ("poly", rect_pts(400, 0, 1440, TOP)),
            ("poly", rect_pts(400, FLOOR, 1440, 925)),
        ]
        for x in self.edges()[1:-1]:
            pieces.append(("poly", [(x, WEDGE_APEX), (x + WEDGE_HALF_BASE, FLOOR),
                                    (x - WEDGE_HALF_BASE, FLOOR)]))
        return pieces

    def teleports(self):
        """The `Teleports` node: an area per gate, tinted by its route."""
        teleports = []
        for name, x0, x1 in self.gates():
            colour = "00ff00" if name == "1" else "ff0000"
            teleports.append(area(name, [polygon_shape("Shape", gate_outline(x0, x1, GATE_TOP))],
                                  {"modulate": colour}, [
                drawing("Tint", gate_outline(x0, x1, WEDGE_APEX), [1, 1, 1, 0.6])]))
        return node("Node2D", "Teleports", None, teleports)


def entry_points(points):
    """The `Positions` node: markers "1", "2", ... at `points`."""
    return node("Node2D", "Positions", None, [
        node("Node2D", str(k + 1), {"position": [r(x), r(y)]}) for k, (x, y) in enumerate(points)])


def wedge_half_width(y):
    return WEDGE_HALF_BASE * (y - WEDGE_APEX) / (FLOOR - WEDGE_APEX)


def gate_outline(x0, x1, top):
    """A gate between its dividers (or walls), from y `top` to the floor."""
    inset = 1
    lt = x0 + (wedge_half_width(top) + inset if x0 > LEFT else 0)
    lb = x0 + (WEDGE_HALF_BASE + inset if x0 > LEFT else 0)
    rt = x1 - (wedge_half_width(top) + inset if x1 < RIGHT else 0)
    rb = x1 - (WEDGE_HALF_BASE + inset if x1 < RIGHT else 0)
    return [(lt, top), (rt, top), (rb, FLOOR), (lb, FLOOR)]


def entry_area():
    """`A_TrackTP` at the top of the left channel."""
    return area("A_TrackTP", [rect_shape("Shape", 200, -40, 380, 60)])

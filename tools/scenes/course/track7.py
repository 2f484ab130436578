"""Track 7: 31 entry points, a forest of pinned spinners in three banks of
ten that turn bank by bank in alternate directions, a slow-down zone with a
gravity of its own over the middle bank, and a row of gates: one lime finish
among red gates that send a marble round again."""

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

TRACK_ID = "7"

LEFT, RIGHT = 420, 1420      # inner walls
TOP, FLOOR = 20, 905         # ceiling underside, gate floor
ENTRY_Y = 50
GATE_TOP = 830
WEDGE_APEX = 790
WEDGE_HALF_BASE = 14
FINISH_WIDTH = 300
RED_GATES = 8
BANK_ROWS = (220, 420, 620)  # one bank of ten spinners per row
SPINNER_PITCH = 94
ARM_LENGTH, ARM_THICKNESS = 70, 12
MIDDLE_BANK_SHIFT = 20        # px to the right
SLOW_DOWN = (LEFT, 320, RIGHT, 520)   # the zone over the middle bank
SLOW_DOWN_PULL = 98                   # px/s^2 downward; the behaviour sets it per arrangement
BANK_COLOURS = ["ffd23f", "ff5fa2"]   # clockwise banks, counter-clockwise bank


def entries():
    return [(440 + 32 * k, ENTRY_Y) for k in range(31)]


def spinner_centres():
    """The spinners in their order: bank by bank, left to right; the middle
    bank is shifted so that no marble falls straight through."""
    out = []
    for row, y in enumerate(BANK_ROWS):
        x0 = 497 + (MIDDLE_BANK_SHIFT if row == 1 else 0)
        out += [(x0 + SPINNER_PITCH * k, y) for k in range(10)]
    return out


def gate_edges():
    side = (RIGHT - LEFT - FINISH_WIDTH) / 2
    red = side / (RED_GATES // 2)
    left = [LEFT + red * k for k in range(RED_GATES // 2 + 1)]
    right = [RIGHT - red * k for k in range(RED_GATES // 2, -1, -1)]
    return left + right


def gates():
    xs = gate_edges()
    names = ["2", "3", "4", "5", "1", "6", "7", "8", "9"]
    return [(n, xs[k], xs[k + 1]) for k, n in enumerate(names)]


def wedge_half_width(y):
    return WEDGE_HALF_BASE * (y - WEDGE_APEX) / (FLOOR - WEDGE_APEX)


def gate_outline(x0, x1, top):
    inset = 1
    lt = x0 + (wedge_half_width(top) + inset if x0 > LEFT else 0)
    lb = x0 + (WEDGE_HALF_BASE + inset if x0 > LEFT else 0)
    rt = x1 - (wedge_half_width(top) + inset if x1 < RIGHT else 0)
    rb = x1 - (WEDGE_HALF_BASE + inset if x1 < RIGHT else 0)
    return [(lt, top), (rt, top), (rb, FLOOR), (lb, FLOOR)]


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


def spinner(k, x, y):
    """A bar pinned to the world at its centre; its drawing turns with it."""
    arm = bar(0, 0, ARM_LENGTH, ARM_THICKNESS, 0 if k % 2 else 90)
    colour = BANK_COLOURS[(k // 10) % 2]
    stick = node("RigidBody", "Stick1", {
        "layer": MARBLE_BITS, "mask": MARBLE_BITS, "mass": 10, "gravity_scale": 0,
        "can_sleep": False, "bounce": 0.4, "friction": 0.3}, [
        polygon_shape("Shape", arm),
        drawing("Draw", arm, colour),
    ])
    hub = drawing("Hub", circle_pts(0, 0, 5, 12), WALL_EDGE)
    return node("Node2D", f"Spinner{k + 1:02d}", {"position": [r(x), r(y)]}, [
        stick, hub, node("PinJoint", "Pin", {"node_a": "../Stick1"})])


def scene():
    children = [
        area("A_SlowDown", [rect_shape("Shape", *SLOW_DOWN)],
             {"gravity": [0, SLOW_DOWN_PULL], "gravity_override": True}, [
            drawing("Haze", rect_pts(*SLOW_DOWN), [0.35, 0.55, 1, 0.14])]),
        static_body("SB_Frame", frame(), WALL, bounce=0.3, friction=0.4),
        node("Node2D", "Spinners", None, [
            spinner(k, x, y) for k, (x, y) in enumerate(spinner_centres())]),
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
    return {"root": node("Node2D", "Track", None, children, behaviour="Track_7")}


def icon_svg():
    return icon_from_scene(scene())

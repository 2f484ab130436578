"""Track 7: 31 entry points, a forest of pinned spinners in three banks of
ten that turn bank by bank in alternate directions, a slow-down zone with a
gravity of its own over the middle bank, and a row of gates: one lime finish
among red gates that send a marble round again."""

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)
from .gate_row import LEFT, RIGHT, ENTRY_Y, GateRow, entry_area, entry_points

TRACK_ID = "7"

GATES = GateRow(finish_width=300, red_gates=8)
BANK_ROWS = (220, 420, 620)  # one bank of ten spinners per row
SPINNER_PITCH = 94
ARM_LENGTH, ARM_THICKNESS = 70, 12
MIDDLE_BANK_SHIFT = 20        # px to the right
SLOW_DOWN = (LEFT, 320, RIGHT, 520)   # the zone over the middle bank
SLOW_DOWN_PULL = 98                   # px/s^2 downward; the behaviour sets it per arrangement
BANK_COLOURS = ["ffd23f", "ff5fa2"]   # clockwise banks, counter-clockwise bank
ABOVE_FINISH_Y = BANK_ROWS[-1] + ARM_LENGTH / 2 + 40   # clear of the last bank's arms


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
        static_body("SB_Frame", GATES.frame(), WALL, bounce=0.3, friction=0.4),
        node("Node2D", "Spinners", None, [
            spinner(k, x, y) for k, (x, y) in enumerate(spinner_centres())]),
        entry_points(entries()),
        # Where a marble that has gone round twice in a lap comes in again:
        # over the finish gate, below the forest. Dropped above the forest
        # it was batted aside as often as not, and the last of a final's
        # twenty went round for a minute more.
        node("Node2D", "P_AboveFinish", {"position": [r((LEFT + RIGHT) / 2), ABOVE_FINISH_Y]}),
        GATES.teleports(),
        entry_area(),
    ]
    return {"root": node("Node2D", "Track", None, children, behaviour="Track_7")}


def icon_svg():
    return icon_from_scene(scene())

"""Track 3: a left and a right bank of paddle ramps turning towards the
middle, and five teleport bins along the floor that sort the marbles by the
side they land on or the way they travel; the middle bin finishes."""

import math

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

TRACK_ID = "3"

LEFT, RIGHT = 420, 1420            # inner walls
TOP, FLOOR = 20, 905               # ceiling underside, bin floor
MIDDLE = (LEFT + RIGHT) / 2

# A ramp: a motor bar pinned to the world at its centre, a stick hung by its
# top end from each end of the bar. Its reach (half the bar plus a stick) is
# the circle nothing else may enter.
MOTOR_LENGTH, MOTOR_THICKNESS = 120, 22
STICK_LENGTH, STICK_THICKNESS = 45, 14
REACH = MOTOR_LENGTH / 2 + math.hypot(STICK_LENGTH, STICK_THICKNESS / 2)
# Free space between a ramp's reach and the walls: a channel five marbles
# wide, so that marbles thrown against a wall fall down it instead of
# packing there for a stick to squeeze them into the wall. Above the bins'
# dividers two marbles' width is enough: what the ramps push there drops
# into a teleport.
WALL_CLEARANCE = 90
DIVIDER_CLEARANCE = 45
# The moving parts touch marbles only (layer 4, mask 1): not each other, not
# the walls, not the areas.
PART_LAYER, PART_MASK = 8, 1

# Pivots of the left bank, top to bottom; the right bank is their mirror image.
LEFT_RAMPS = [(620, 220), (770, 455), (620, 688)]

# Bins along the floor, left to right: (teleport, x0, x1). Teleport "1" spans
# x 1110, where it sends marbles back up the left or the right bank.
# The teleports reach from the dividers' tips into the floor: a marble
# driven down fast by the ones above it cannot skip one in a step, nor rest
# inside the floor unseen.
BIN_TOP = 840
BIN_BOTTOM = 935
DIVIDER_APEX, DIVIDER_HALF_BASE = 840, 14
BINS = [("3", LEFT, 610), ("2", 610, 830), ("5", 830, 1010), ("1", 1010, 1230),
        ("4", 1230, RIGHT)]
# Each teleport's tint while the track is enabled and once it eliminates.
TINTS = {"1": ("ff0000", "ff0000"), "2": ("00ffff", "ff0000"), "3": ("00ffff", "ff0000"),
         "4": ("00ffff", "ff0000"), "5": ("00ff00", "ff0000")}

# Routing targets, each above a ramp and just clear of its reach, so that
# the ramp meets what drops there: "1" and "8" above the top ramps; "k" (2 to
# 4) on the right and "9 - k" on the left, lower for a higher k.
# A softer pull than the world's over the course: the ramps' throws fly
# longer and read better at real speed.
COURSE_GRAVITY = 480               # px/s^2


def mirror(x):
    return 2 * MIDDLE - x


def tp_positions():
    left = {"1": (585, 80), "7": (660, 80), "6": (805, 330), "5": (650, 565)}
    mirrored = {"1": "8", "7": "2", "6": "3", "5": "4"}
    points = dict(left)
    for name, (x, y) in left.items():
        points[mirrored[name]] = (mirror(x), y)
    # Dropped where no ramp reaches, so that arrivals never land on a stick.
    for name, (x, y) in points.items():
        for px, py in LEFT_RAMPS + right_ramps():
            assert math.hypot(x - px, y - py) > REACH + MARBLE_RADIUS, f"point {name} in a ramp"
    # A marble dropped at rest falls straight down when no ramp meets it:
    # above a divider's tip it would balance there for good.
    for name, (x, _) in points.items():
        for _, x0, _ in BINS[1:]:
            assert abs(x - x0) > 2 * MARBLE_RADIUS, f"point {name} is above a divider"
    return points


def right_ramps():
    return [(mirror(x), y) for x, y in LEFT_RAMPS]


def check_clearance():
    """Every ramp's reach keeps clear of the frame and the dividers' tips."""
    for x, y in LEFT_RAMPS + right_ramps():
        assert min(x - REACH - LEFT, RIGHT - x - REACH, y - REACH - TOP) >= WALL_CLEARANCE, (x, y)
        assert DIVIDER_APEX - y - REACH >= DIVIDER_CLEARANCE, (x, y)


def frame_pieces():
    pieces = [
        ("poly", rect_pts(400, -40, LEFT, 925)),
        ("poly", rect_pts(RIGHT, -80, 1460, 940)),
        # Thick: marbles piling onto an entry point push each other apart,
        # and none may be pushed out through the top.
        ("poly", rect_pts(400, -80, 1440, TOP)),
        ("poly", rect_pts(400, FLOOR, 1440, 940)),
    ]
    for _, x0, _ in BINS[1:]:
        pieces.append(("poly", [(x0, DIVIDER_APEX), (x0 + DIVIDER_HALF_BASE, FLOOR),
                                (x0 - DIVIDER_HALF_BASE, FLOOR)]))
    return pieces


def divider_half_width(y):
    return DIVIDER_HALF_BASE * (y - DIVIDER_APEX) / (FLOOR - DIVIDER_APEX)


def bin_outline(x0, x1, top, bottom=FLOOR):
    """A bin between its dividers (or walls), from y `top` to the floor (or
    on into it, to `bottom`)."""
    inset = 1
    lt = x0 + (divider_half_width(top) + inset if x0 > LEFT else 0)
    lb = x0 + (DIVIDER_HALF_BASE + inset if x0 > LEFT else 0)
    rt = x1 - (divider_half_width(top) + inset if x1 < RIGHT else 0)
    rb = x1 - (DIVIDER_HALF_BASE + inset if x1 < RIGHT else 0)
    return [(lt, top), (rt, top), (rb, FLOOR), (rb, bottom), (lb, bottom), (lb, FLOOR)]


def part(name, position, size, colour):
    """A ramp's rigid body: one rectangle and its drawing, about its centre."""
    w, h = size
    outline = rect_pts(-w / 2, -h / 2, w / 2, h / 2)
    return node("RigidBody", name, {
        "position": [r(position[0]), r(position[1])], "mass": 10,
        "layer": PART_LAYER, "mask": PART_MASK, "friction": 0.4, "bounce": 0.3,
        "can_sleep": False}, [
        node("CollisionShape", "Shape", {"shape": {"kind": "rectangle", "size": [r(w), r(h)]}}),
        drawing("Draw", outline, colour)])


def pin(name, position, a, b=None):
    props = {"position": [r(position[0]), r(position[1])], "node_a": a}
    if b:
        props["node_b"] = b
    return node("PinJoint", name, props)


def ramp(name, pivot, motor_colour, stick_colour):
    """A ramp about its pivot: the motor bar, and a stick hung from each end."""
    end = MOTOR_LENGTH / 2
    hang = STICK_LENGTH / 2
    return node("Node2D", name, {"position": [r(pivot[0]), r(pivot[1])]}, [
        part("Motor", (0, 0), (MOTOR_LENGTH, MOTOR_THICKNESS), motor_colour),
        part("Stick1", (-end, hang), (STICK_THICKNESS, STICK_LENGTH), stick_colour),
        part("Stick2", (end, hang), (STICK_THICKNESS, STICK_LENGTH), stick_colour),
        pin("PinMotor", (0, 0), "../Motor"),
        pin("Pin1", (-end, 0), "../Stick1", "../Motor"),
        pin("Pin2", (end, 0), "../Stick2", "../Motor"),
        drawing("Hub", circle_pts(0, 0, 6, 12), WALL_EDGE),
    ])


def teleport(name, x0, x1):
    enabled, eliminating = TINTS[name]
    outline = bin_outline(x0, x1, BIN_TOP, BIN_BOTTOM)
    return area(name, [
        node("CollisionShape", "ColShape", {
            "shape": {"kind": "polygon", "points": pts(outline)},
            "modulate": enabled, "self_modulate": eliminating})], {"modulate": enabled}, [
        drawing("Tint", bin_outline(x0, x1, DIVIDER_APEX), [1, 1, 1, 0.6])])


MARK = [1, 1, 1, 0.75]


def triangle(cx, cy, size, direction):
    """A small arrowhead pointing (dx, dy), one of the four axis directions."""
    dx, dy = direction
    tip = (cx + dx * size, cy + dy * size)
    back = (cx - dx * size * 0.6, cy - dy * size * 0.6)
    side = (-dy * size * 0.8, dx * size * 0.8)
    return [tip, (back[0] + side[0], back[1] + side[1]), (back[0] - side[0], back[1] - side[1])]


def bin_marks():
    """What each bin does, drawn over its tint: the routing bins sort by the
    way a marble travels (left or right), bin "1" by the side of x 1110
    (back up either bank), the finish has none."""
    marks = []
    y = (DIVIDER_APEX + FLOOR) / 2 + 6
    for name, x0, x1 in BINS:
        cx = (x0 + x1) / 2
        if name in ("2", "3", "4"):
            marks.append(drawing(f"Left{name}", triangle(cx - 16, y, 11, (-1, 0)), MARK))
            marks.append(drawing(f"Right{name}", triangle(cx + 16, y, 11, (1, 0)), MARK))
        elif name == "1":
            split = 1110
            marks.append(drawing("Split", rect_pts(split - 2, DIVIDER_APEX + 8, split + 2, FLOOR),
                                 MARK))
            marks.append(drawing("UpLeft", triangle(split - 30, y, 11, (0, -1)), MARK))
            marks.append(drawing("UpRight", triangle(split + 30, y, 11, (0, -1)), MARK))
    return node("Node2D", "BinMarks", None, marks)


def scene():
    check_clearance()
    children = [
        static_body("SB_Frame", frame_pieces(), WALL, bounce=0.3, friction=0.4),
        node("Node2D", "Ramps_Left", None, [
            ramp(f"Ramp{k + 1}", p, SECTION_COLOURS[1], SECTION_COLOURS[2])
            for k, p in enumerate(LEFT_RAMPS)]),
        node("Node2D", "Ramps_Right", None, [
            ramp(f"Ramp{k + 1}", p, SECTION_COLOURS[0], SECTION_COLOURS[2])
            for k, p in enumerate(right_ramps())]),
        node("Node2D", "TP_Positions", None, [
            node("Node2D", name, {"position": [r(x), r(y)]}, [
                drawing("Dot", circle_pts(0, 0, 4, 10), [1, 1, 1, 0.5])])
            for name, (x, y) in sorted(tp_positions().items())]),
        node("Node2D", "Teleports", None, [
            teleport(name, x0, x1) for name, x0, x1 in sorted(BINS)]),
        bin_marks(),
        area("A_TrackTP", [rect_shape("Shape", 200, -40, 380, 60)]),
        area("A_CourseGravity", [rect_shape("Shape", LEFT, TOP, RIGHT, FLOOR)],
             {"gravity": [0, COURSE_GRAVITY], "gravity_override": True}),
    ]
    return {"root": node("Node2D", "Track", None, children, behaviour="Track_3")}


def icon_svg():
    return icon_from_scene(scene())

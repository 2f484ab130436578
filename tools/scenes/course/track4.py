"""Track 4: three columns side by side, each with a spinning arm above a
teleport bin. Marbles drop onto the first arm (right), its bin sends them to
the top of the second column (middle), that one's to the third (left), whose
bin finishes; a label beside each bin shows the code of the last marble
through it. Above the dividers the columns share one chamber, so a marble an
arm bats high may land in a neighbour."""

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

TRACK_ID = "4"

LEFT, RIGHT = 420, 1420        # inner faces of the outer walls
OUTER_RIGHT = 1456             # the right wall's outer face, short of the board
TOP, FLOOR = 20, 905           # ceiling underside, bin floor
COLUMN_WIDTH = 290
DIVIDER = 65
DIVIDER_TOP = 260              # the dividers' apexes: above them the columns share one chamber
DIVIDER_SHOULDER = 40          # how far below its apex a divider reaches its full width
COLUMN_X = [LEFT + COLUMN_WIDTH / 2 + p * (COLUMN_WIDTH + DIVIDER) for p in range(3)]
# The stages run from right to left, against the arms' turn: an arm bats the
# marbles on its rising (left) side up and to the right, so those that clear
# a divider land a stage back and run it again.
STAGE_COLUMN = [2, 1, 0]
COLUMNS = [COLUMN_X[p] for p in STAGE_COLUMN]   # the centre of each stage's column

ARM_LENGTH, ARM_WIDTH = 236, 20
PIVOT_Y = 330
DROP_Y = 45                    # where marbles arrive, above the arm
DROP_DX = 100                  # the two arrival points either side of the pivot
PEG_RADIUS = 12
# Bumpers below the arm, rows of (y, x offsets from the pivot); none straight
# below the pivot, where stuck marbles are dropped.
PEG_ROWS = [(545, (-70, 70)), (635, (-35, 75))]
SLOPE_TOP_Y = 740              # the bin's slopes meet the column's walls here
BIN_HALF, BIN_TOP = 60, 850    # the teleport between the slopes' feet
STICK_MASS = 1000              # pinned at its centre; the joint barely has to hold it
UNSTUCK_INSET = 10             # a marble whose centre is past a wall's face reaches its area
LABEL_TIMEOUT = 2.5            # s a label keeps the last code
# px/s^2 inside the columns (the world's is 980): the batted marbles fly in
# long arcs a viewer can follow, and a lap of 197 lasts about 45 s.
COURSE_GRAVITY = 280


def column_x(k):
    """The inner faces of stage k's column."""
    c = COLUMNS[k]
    return c - COLUMN_WIDTH / 2, c + COLUMN_WIDTH / 2


def arrival_points():
    """TP_Positions "1" to "6": a pair above each arm, left then right."""
    return [(c + side * DROP_DX, DROP_Y) for c in COLUMNS for side in (-1, 1)]


def bin_outline(k):
    c = COLUMNS[k]
    return rect_pts(c - BIN_HALF, BIN_TOP, c + BIN_HALF, FLOOR)


def frame():
    """Outer walls, ceiling, floor, the two dividers and each column's slopes."""
    pieces = [
        ("poly", rect_pts(400, -40, LEFT, FLOOR)),
        # The right wall and the ceiling are thick: the big fields' piles
        # pressed marbles through 20 px, out of the course and onto the
        # tunnel's roof beside the board.
        ("poly", rect_pts(RIGHT, -80, OUTER_RIGHT, FLOOR)),
        ("poly", rect_pts(400, -80, OUTER_RIGHT, TOP)),
        ("poly", rect_pts(400, FLOOR, OUTER_RIGHT, 925)),
    ]
    for p in range(2):
        x = COLUMN_X[p] + COLUMN_WIDTH / 2
        shoulder = DIVIDER_TOP + DIVIDER_SHOULDER
        pieces.append(("poly", [(x + DIVIDER / 2, DIVIDER_TOP), (x + DIVIDER, shoulder),
                                (x + DIVIDER, FLOOR), (x, FLOOR), (x, shoulder)]))
    for k in range(3):
        x0, x1 = column_x(k)
        c = COLUMNS[k]
        pieces.append(("poly", [(x0, SLOPE_TOP_Y), (c - BIN_HALF, BIN_TOP),
                                (c - BIN_HALF, FLOOR), (x0, FLOOR)]))
        pieces.append(("poly", [(c + BIN_HALF, BIN_TOP), (x1, SLOPE_TOP_Y),
                                (x1, FLOOR), (c + BIN_HALF, FLOOR)]))
    return pieces


def bumpers():
    return [("circle", c + dx, y, PEG_RADIUS) for c in COLUMNS for y, offsets in PEG_ROWS
            for dx in offsets]


def unstuck_shapes(k):
    """FixStuck areas: strips inside column k's side walls and ceiling, short of
    their faces by more than a marble's radius, so that only a marble an arm
    has driven into a wall reaches them (half of a divider each side)."""
    x0, x1 = column_x(k)
    inset = UNSTUCK_INSET
    p = STAGE_COLUMN[k]
    left = x0 - DIVIDER / 2 if p > 0 else 400
    right = x1 + DIVIDER / 2 if p < 2 else OUTER_RIGHT
    shoulder = DIVIDER_TOP + DIVIDER_SHOULDER + inset
    c = COLUMNS[k]
    shapes = [
        rect_shape("Left", left, TOP if p == 0 else shoulder, x0 - inset, FLOOR),
        rect_shape("Right", x1 + inset, TOP if p == 2 else shoulder, right, FLOOR),
        rect_shape("Ceiling", x0, 0, x1, TOP - inset),
        # Deep in the bin's slopes and the floor, where the arm drives the
        # big fields' piles.
        rect_shape("SlopeLeft", x0, SLOPE_TOP_Y + 120, c - BIN_HALF - inset, 925),
        rect_shape("SlopeRight", c + BIN_HALF + inset, SLOPE_TOP_Y + 120, x1, 925),
    ]
    if p == 2:
        # Past the outer corner, on the tunnel's roof, where a marble pressed
        # through the corner comes to rest.
        shapes.append(rect_shape("Outside", OUTER_RIGHT, 880, 1640, 925))
    return shapes


def spinner(k):
    """Spinner k + 1: Stick1, a dynamic arm pinned to the world at its centre."""
    c = COLUMNS[k]
    half_l, half_w = ARM_LENGTH / 2, ARM_WIDTH / 2
    arm = rect_pts(-half_l, -half_w, half_l, half_w)
    stick = node("RigidBody", "Stick1", {
        "rotation": 60 * k, "mass": STICK_MASS, "gravity_scale": 0, "can_sleep": False,
        "layer": MARBLE_BITS, "mask": MARBLE_BITS, "bounce": 0.3, "friction": 0.5,
    }, [
        polygon_shape("Shape", arm),
        drawing("Arm", arm, SECTION_COLOURS[1]),
        drawing("Hub", circle_pts(0, 0, 7), WALL_EDGE),
    ])
    pin = node("PinJoint", "Pin", {"node_a": "../Stick1"})
    return node("Node2D", f"Spinner{k + 1}", {"position": [r(c), PIVOT_Y]}, [stick, pin])


def scene():
    children = [
        static_body("SB_Frame", frame(), WALL, bounce=0.4, friction=0.4),
        static_body("SB_Bumpers", bumpers(), SECTION_COLOURS[2], bounce=0.9, friction=0.4),
        node("Node2D", "Spinners", None, [spinner(k) for k in range(3)]),
        node("Node2D", "TP_Positions", None, [
            node("Node2D", str(i + 1), {"position": [r(x), r(y)]})
            for i, (x, y) in enumerate(arrival_points())]),
        node("Node2D", "Teleports", None, [
            area(str(k + 1), [polygon_shape("Shape", bin_outline(k))], {"modulate": "00ff00"}, [
                drawing("Tint", bin_outline(k), [1, 1, 1, 0.6])]) for k in range(3)]),
    ]
    for k in range(3):
        c = COLUMNS[k]
        children.append(node("Label2D", f"L_ISO{k + 1}", {
            "position": [r(c + (BIN_HALF + COLUMN_WIDTH / 2) / 2), r((BIN_TOP + FLOOR) / 2)],
            "text": "", "font_size": 28, "align": "center", "valign": "center", "z_index": 1}))
    for k in range(3):
        children.append(node("Timer", f"Timer{k + 1}",
                             {"wait_time": LABEL_TIMEOUT, "one_shot": True}))
    for k in range(3):
        children.append(area(f"FixStuck{k + 1}", unstuck_shapes(k)))
    children.append(area("A_TrackTP", [rect_shape("Shape", 200, -40, 380, 60)]))
    children.append(area("A_CourseGravity", [rect_shape("Shape", LEFT, TOP, RIGHT, FLOOR)],
                         {"gravity": [0, COURSE_GRAVITY], "gravity_override": True}))
    return {"root": node("Node2D", "Track", None, children, behaviour="Track_4")}


def icon_svg():
    return icon_from_scene(scene())

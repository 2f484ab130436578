"""Track 5, upside down. The course is a U: marbles run down the left column
(spinners, a mover, pulsing jump pads, two holes whose teleports send them
back up), cross under the divider through the flip teleport "5" and fall
upward through the right column (inverted ramps, a mover, a spinner, pads
that act only on inverted marbles) to the ceiling, where "6" finishes and "4"
sends them back down the column to rise again.

Arrivals: marbles rising up the left channel pass teleport "2", which puts
inverted marbles at the top of the left column (point "4"), where the entry
turns their gravity upright. The entry's node stands at the tunnel exit, so
that the stuck-marble areas (the bottoms of the holes and the pit at the end
of the floor) send a marble back through the start area's gravity changer and
up the channel: once the spots are gone, a marble still upright runs through
every teleport unaffected, drops into a pit, and comes back inverted to be
booked by "2" on its way up."""

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

TRACK_ID = "5"

LEFT, RIGHT = 420, 1420      # inner walls
TOP, BOTTOM = 20, 915        # ceiling underside, pit bottoms
DIVIDER = (880, 920)         # x of the wall between the columns
DIVIDER_FOOT = (629, 620)    # its underside, left and right: it rises to the right
FOOT_TIP = (780, 650)        # the underside reaches back over the left column's end
FOOT_TOP = (880, 540)        # where the foot's steep top meets the divider
FOOT_TIP_HEIGHT = 20         # the foot's blunt tip, thick enough that nothing passes it
CHIMNEY = (1160, 1180, 170)  # the wall between "4" and the finish's chimney: x, x, foot
RAMP_END = (1010, 560)       # the underside ramp into the inverted column
FLOOR = ((420, 700), (1360, 860))   # the floor's top line, falling to the end pit
HOLES = ((520, 576), (680, 736))    # x of the holes in the left column's floor
HOLE_TELEPORT_DEPTH = 60     # px below the floor taken by a hole's teleport
TUNNEL_EXIT = (290, 1010)    # in the start area's gravity changer (map px)
CHANNEL_TELEPORT = (200, 560, 380, 640)  # teleport "2", across the left channel

SPINNER_ARM = (120, 12)
SPINNERS = (((650, 260), False), ((1200, 480), True))  # (centre, reversed)
MOVERS = {  # container: [(path points, bar angle)]
    "PathsUp": [([(500, 450), (800, 450)], 10)],
    "PathsDown": [([(1000, 320), (1340, 320)], -12)],
}
MOVER_BAR = (100, 14)

# Teleport tints of the enabled track (stored in each teleport's ColShape).
TINTS = {"1": "ffa500", "3": "ffa500", "2": "b060ff", "4": "b060ff", "5": "00ffff",
         "6": "ff0000"}
PAD_COLOURS = {4: "ffd23f", 8: "ff5fa2"}


def floor_y(x):
    (x0, y0), (x1, y1) = FLOOR
    return y0 + (x - x0) * (y1 - y0) / (x1 - x0)


def positions():
    return {"1": (640, 110), "2": (800, 110), "3": (1150, 560), "4": (470, 60)}


def frame():
    dl, dr = DIVIDER
    pieces = [
        ("poly", rect_pts(400, -40, LEFT, 925)),
        ("poly", rect_pts(RIGHT, -40, 1452, 925)),
        # Thick, so that no marble shoved at the entry passes through it.
        ("poly", rect_pts(400, -40, 1452, TOP)),
        ("poly", rect_pts(400, BOTTOM, 1440, 925)),
        ("poly", [(dl, TOP), (dr, TOP), (dr, DIVIDER_FOOT[1]), (dl, DIVIDER_FOOT[0])]),
        # Under the divider the flip zone has a roof that rises to the right:
        # a marble turned upside down there falls up along it into the
        # right column, never back into the left one.
        ("poly", [FOOT_TIP, (FOOT_TIP[0], FOOT_TIP[1] - FOOT_TIP_HEIGHT), FOOT_TOP,
                  (dl, DIVIDER_FOOT[0])]),
        # The finish's chimney: once in it, a marble can only rise into "6".
        ("poly", rect_pts(CHIMNEY[0], TOP, CHIMNEY[1], CHIMNEY[2])),
        ("poly", thick_segment((dr, DIVIDER_FOOT[1]), RAMP_END, 16, side=1)),
        # Inverted ramps of the right column: their undersides lead marbles up.
        ("poly", bar(1060, 200, 150, 16, -14)),
        ("poly", bar(1300, 250, 150, 16, 16)),
        # The left column's ceiling rises to the entry, so that a stray
        # inverted marble there falls up into the entry again.
        ("poly", [(560, TOP), (DIVIDER[0], TOP), (DIVIDER[0], TOP + 40)]),
    ]
    # The floor, cut by the holes, and the pits below them.
    xs = [FLOOR[0][0]]
    for a, b in HOLES:
        xs += [a, b]
    xs.append(FLOOR[1][0])
    for a, b in zip(xs[0::2], xs[1::2]):
        pieces.append(("poly", [(a, floor_y(a)), (b, floor_y(b)), (b, BOTTOM), (a, BOTTOM)]))
    pieces.append(("poly", [(FLOOR[1][0], BOTTOM - 40), (RIGHT, BOTTOM - 40), (RIGHT, BOTTOM),
                            (FLOOR[1][0], BOTTOM)]))
    return pieces


def teleport(name, shape_pts):
    """A teleport whose shape, ColShape, carries its tint in the enabled track."""
    shape = node("CollisionShape", "ColShape", {
        "self_modulate": TINTS[name], "shape": {"kind": "polygon", "points": pts(shape_pts)}})
    return area(name, [shape], {"layer": 1, "modulate": TINTS[name]}, [
        drawing("Tint", shape_pts, [1, 1, 1, 0.6])])


def hole_pts(a, b, top_below, bottom_below):
    return [(a + 1, floor_y(a) + top_below), (b - 1, floor_y(b) + top_below),
            (b - 1, floor_y(b) + bottom_below), (a + 1, floor_y(a) + bottom_below)]


def teleports():
    (h1a, h1b), (h2a, h2b) = HOLES
    dl, dr = DIVIDER
    x0, y0, x1, y1 = CHANNEL_TELEPORT
    return [
        teleport("1", hole_pts(h1a, h1b, 4, HOLE_TELEPORT_DEPTH)),
        teleport("2", rect_pts(x0, y0, x1, y1)),
        teleport("3", hole_pts(h2a, h2b, 4, HOLE_TELEPORT_DEPTH)),
        teleport("4", rect_pts(dr, TOP, CHIMNEY[0], 70)),
        teleport("5", [(dl - 40, 650), (dr + 70, DIVIDER_FOOT[1] + 10),
                       (dr + 70, floor_y(dr + 70) - 4), (dl - 40, floor_y(dl - 40) - 4)]),
        teleport("6", rect_pts(CHIMNEY[1], TOP, RIGHT, 70)),
    ]


def fix_stuck_shapes():
    shapes = []
    for k, (a, b) in enumerate(HOLES):
        shapes.append(polygon_shape(f"Hole{k + 1}", hole_pts(a, b, HOLE_TELEPORT_DEPTH + 12,
                                                              BOTTOM - floor_y(b) - 2)))
    shapes.append(rect_shape("EndPit", FLOOR[1][0], BOTTOM - 40 - 24, RIGHT, BOTTOM - 40))
    # Inside the walls, a few px short of their faces: a light marble the pile
    # pressed into the divider's foot or the left wall never comes out alone.
    shapes.append(polygon_shape("Foot", [(FOOT_TIP[0] + 15, FOOT_TIP[1] - 10),
                                         (FOOT_TIP[0] + 15, FOOT_TIP[1] - FOOT_TIP_HEIGHT + 6),
                                         (FOOT_TOP[0] - 4, FOOT_TOP[1] + 16),
                                         (FOOT_TOP[0] - 4, DIVIDER_FOOT[0] - 6)]))
    shapes.append(rect_shape("Divider", DIVIDER[0] + 4, 300, DIVIDER[1] - 4, DIVIDER_FOOT[1] - 6))
    shapes.append(rect_shape("LeftWall", 384, 120, LEFT - 4, BOTTOM - 3))
    return shapes


FIRST_PAD_BITS = 4   # the jump pads of the first kind (left column)
SECOND_PAD_BITS = 8  # and of the second kind (under the right column's ramps)


def jump_pads():
    """(name, layer, points): on the left column's floor, pads of the first
    kind; under the right column's ramps, pads of the second kind."""
    def on_floor(a, b):
        return [(a, floor_y(a) - 6), (b, floor_y(b) - 6), (b, floor_y(b) + 6), (a, floor_y(a) + 6)]
    return [
        ("Pad1", FIRST_PAD_BITS, on_floor(440, 500)),
        ("Pad2", FIRST_PAD_BITS, on_floor(600, 660)),
        ("Pad3", FIRST_PAD_BITS, on_floor(760, 830)),
        ("Pad4", SECOND_PAD_BITS, bar(1060, 215, 110, 14, -14)),
        ("Pad5", SECOND_PAD_BITS, bar(1300, 265, 110, 14, 16)),
    ]


def spinner(k, centre, reversed_):
    arm = bar(0, 0, *SPINNER_ARM, 0)
    stick = node("RigidBody", "Stick1", {
        "layer": MARBLE_BITS, "mask": MARBLE_BITS, "mass": 10, "gravity_scale": 0,
        "can_sleep": False, "bounce": 0.4, "friction": 0.3}, [
        polygon_shape("Shape", arm),
        drawing("Draw", arm, "22c3a6" if not reversed_ else "ff9a1f"),
    ])
    props = {"position": [r(centre[0]), r(centre[1])]}
    if reversed_:
        # Turned half round rather than mirrored: the arm looks the same and
        # its drawing turns with its body.
        props["scale"] = [-1, -1]
    return node("Node2D", f"Spinner{k + 1}", props, [
        stick, drawing("Hub", circle_pts(0, 0, 6, 12), WALL_EDGE),
        node("PinJoint", "Pin", {"node_a": "../Stick1"})])


def movers(container, start):
    paths = []
    for k, (points, angle) in enumerate(MOVERS[container]):
        shape = bar(0, 0, *MOVER_BAR, angle)
        body = node("KinematicBody", "Mover", {
            "layer": MARBLE_BITS, "mask": MARBLE_BITS, "bounce": 0.3, "friction": 0.5}, [
            polygon_shape("Shape", shape), drawing("Draw", shape, "c0c8ff")])
        # The follower's position is the path's own at its start offset (the
        # path sets it; given here for the icon).
        at = points[0] if start == 0 else points[-1]
        follower = node("PathFollower", "Follower", {
            "position": [r(at[0]), r(at[1])], "unit_offset": start, "loop": False,
            "rotate": False}, [body])
        rail = node("Line2D", "Rail", {"points": pts(points), "width": 2,
                                       "color": [1, 1, 1, 0.25]})
        paths.append(node("Path", f"Path{k + 1}", {"points": pts(points)}, [rail, follower]))
    return node("Node2D", container, None, paths)


def scene():
    gx, gy = TUNNEL_EXIT
    entry_shape = rect_shape("Shape", LEFT, TOP, 560, 110, offset=TUNNEL_EXIT)
    children = [
        static_body("SB_Frame", frame(), WALL, bounce=0.3, friction=0.4),
        node("Node2D", "Spinners", None, [
            spinner(k, c, rev) for k, (c, rev) in enumerate(SPINNERS)]),
        movers("PathsUp", 0),
        movers("PathsDown", 1),
        node("Tween", "T_Movers"),
        node("Node2D", "TP_Positions", None, [
            node("Node2D", name, {"position": [r(x), r(y)]})
            for name, (x, y) in positions().items()]),
        node("Node2D", "Teleports", None, teleports()),
        node("Node2D", "JumpAreas", None, [
            area(name, [polygon_shape("Shape", p)], {"layer": layer, "mask": layer}, [
                drawing("Draw", p, PAD_COLOURS[layer])])
            for name, layer, p in jump_pads()]),
        area("A_GravityChanger", [entry_shape], {"position": [gx, gy], "layer": 1}),
        # Light marbles in the inverted column: its spinner and mover fling them.
        area("A_MassChanger", [rect_shape("Shape", DIVIDER[1], 560, 1060, 640)], {"layer": 1}),
        # Inside the finish's chimney, well below "6" (no marble touches both
        # in one step): marbles pass through each other on the way to the finish.
        area("A_NoSelfCollision", [rect_shape("Shape", CHIMNEY[1], 95, RIGHT, 140)],
             {"layer": 1}),
        area("FixStuck", fix_stuck_shapes(), {"layer": 1}),
    ]
    return {"root": node("Node2D", "Track", None, children, behaviour="Track_5")}


def icon_svg():
    return icon_from_scene(scene())

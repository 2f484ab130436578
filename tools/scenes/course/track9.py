"""Track 9: five concentric rings with gaps, turning in alternate directions,
each slower than the one inside it. Marbles are put into the hub and work
their way out through the gaps as they pass underneath; below the outer ring
the floor is one row of teleports. Rings "1" and "3" fade and open once the
spots are gone."""

import math

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

TRACK_ID = "9"

LEFT, RIGHT = 420, 1420            # inner walls
TOP, FLOOR = 20, 905               # ceiling underside, floor
HUB = (920, 450)                   # the rings' common centre
RING_THICKNESS = 16
GAP = 130                          # px of arc: over seven marble diameters
SAG = 5                            # px: how far a straight piece leaves the circle
# Ring name, radius of its middle line (px), gaps, angle of its first gap
# (degrees) and colour. Inner rings turn faster (the behaviour sets the speeds).
RINGS = [
    ("1", 115, 1, 90, "ff5a5f"),
    ("2", 185, 1, 10, "ffd23f"),
    ("3", 255, 2, 200, "22c3a6"),
    ("4", 325, 2, 130, "4ea8ff"),
    ("5", 395, 3, 300, "c77dff"),
]
TELEPORT_TOP = 868                 # below the outer ring's lowest point (853)
SOLID_MASK = 2                     # a ring's mask while marbles meet it
TELEPORT_XS = [LEFT, 753, 1087, RIGHT]
ENTRY = (200, -40, 380, 60)        # the top of the left channel (map px)


def ring_pieces(radius, gaps, first_gap_degrees):
    """Quads along the ring between its gaps, in the ring's own space."""
    inner, outer = radius - RING_THICKNESS / 2, radius + RING_THICKNESS / 2
    gap = GAP / radius                       # radians
    pitch = 2 * math.pi / gaps
    pieces = []
    for g in range(gaps):
        start = math.radians(first_gap_degrees) + g * pitch + gap / 2
        span = pitch - gap
        # Straight pieces bowing at most SAG px from the circle: few fixtures
        # to move every step, and a surface that still reads as round.
        n = max(1, math.ceil(span / (2 * math.acos(1 - SAG / radius))))
        for k in range(n):
            a0, a1 = start + span * k / n, start + span * (k + 1) / n
            pieces.append([(inner * math.cos(a0), inner * math.sin(a0)),
                           (outer * math.cos(a0), outer * math.sin(a0)),
                           (outer * math.cos(a1), outer * math.sin(a1)),
                           (inner * math.cos(a1), inner * math.sin(a1))])
    return pieces


def ring(name, radius, gaps, first_gap, colour):
    """A kinematic ring at the hub, turned by its animation through its
    velocity; only its mask decides whether marbles meet it."""
    pieces = ring_pieces(radius, gaps, first_gap)
    shapes = [polygon_shape(f"Shape{i}", p) for i, p in enumerate(pieces)]
    draws = [drawing(f"Draw{i}", p, "ffffff") for i, p in enumerate(pieces)]
    return node("KinematicBody", name, {
        "position": list(HUB), "layer": 0, "mask": SOLID_MASK, "animated": True,
        "modulate": colour, "bounce": 0.3, "friction": 0.5}, shapes + draws)


def frame():
    return [
        ("poly", rect_pts(400, -40, LEFT, 925)),
        ("poly", rect_pts(RIGHT, 0, 1440, 925)),
        ("poly", rect_pts(400, 0, 1440, TOP)),
        ("poly", rect_pts(400, FLOOR, 1440, 925)),
    ]


def scene():
    children = [
        static_body("SB_Frame", frame(), WALL, bounce=0.3, friction=0.4),
        node("Node2D", "RotAnim", None, [ring(*params) for params in RINGS]),
        node("Tween", "T_RotAnim", {"repeat": "loop"}),
    ]
    teleports = []
    for k, (x0, x1) in enumerate(zip(TELEPORT_XS, TELEPORT_XS[1:])):
        outline = rect_pts(x0, TELEPORT_TOP, x1, FLOOR)
        teleports.append(area(str(k + 1), [polygon_shape("Shape", outline)],
                              {"modulate": "00ff00"},
                              [drawing("Tint", outline, [1, 1, 1, 0.6])]))
    children.append(node("Node2D", "Teleports", None, teleports))
    # Marbles rising out of the left channel are put into the hub, where the
    # gravity changer turns them the right way up.
    children.append(area("A_TrackTP", [rect_shape("Shape", *ENTRY)]))
    children.append(area("A_GravityChanger", [rect_shape("Shape", -30, -30, 30, 30)],
                         {"position": list(HUB)}))
    # Above the outer ring, under the ceiling: a marble flung up there goes
    # back to the hub.
    children.append(area("FixStuck", [rect_shape("Shape", LEFT, TOP, RIGHT, TOP + 22)]))
    return {"root": node("Node2D", "Track", None, children, behaviour="Track_9")}


def icon_svg():
    return icon_from_scene(scene())

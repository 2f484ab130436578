"""The map: the tunnel, its barrier, counters and areas, the results board
(map coordinates: world + (0, 2160))."""

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

BARRIER_CLOSED = (391, 1042)
P_MARBLES_TP = (1883, 745)   # high in the right channel, above the counter band

# The tunnel, map px. The waiting field is a lake behind the barrier: marbles
# on a smooth floor flow like a liquid, so its surface stays nearly level and
# everything below the pocket's floor is room for it.
TUNNEL_CEILING = 940         # underside of the tunnel's ceiling below the track
RAMP_FOOT = (1740, 1055)     # where the floor starts to rise towards the pocket
CEILING_RISE_X = 1640        # where the ceiling starts to rise towards the inner wall's foot
POCKET_LEFT, POCKET_RIGHT = 1838, 1928   # the right channel's walls
POCKET_FLOOR = (925, 910)    # floor height at the pocket's left and right wall
INNER_WALL_FOOT = 815        # the right channel's inner wall ends here


def tunnel_floor():
    """The floor's top line. Nearly flat and as low as the view allows behind
    the barrier, where the waiting lake lies; then a ramp up to the pocket at
    the foot of the right channel, whose gentle floor lies above the level
    the usual fields reach. The largest fields back up the ramp into it; the
    map lets such a marble go when the lap opens and holds only the lap's
    qualifiers there."""
    return [(160, 1085), (391, 1079), (1440, 1073), RAMP_FOOT,
            (POCKET_LEFT, POCKET_FLOOR[0]), (POCKET_RIGHT, POCKET_FLOOR[1]),
            (1960, POCKET_FLOOR[1] - 5)]


def map_scene():
    line = tunnel_floor()
    pieces = []
    for a, b in zip(line, line[1:]):
        pieces.append(("poly", [a, b, (b[0], 1110), (a[0], 1110)]))
    pieces += [
        # The outer wall is thick: the outflow of a big field presses the marbles
        # in the corner at its foot into it, and a thin wall let one through.
        ("poly", rect_pts(100, -60, 200, 1110)),     # left channel, outer wall
        ("poly", rect_pts(100, -60, 400, -40)),      # left channel, cap
        ("poly", rect_pts(380, -40, 400, 940)),      # left channel, inner wall
        ("poly", rect_pts(400, TUNNEL_CEILING - 15, CEILING_RISE_X, TUNNEL_CEILING)),  # ceiling
        # Above the ramp the ceiling rises to the inner wall's foot (behind the
        # board's corner), so that the way from the pocket down the ramp is
        # more than 90 px wide everywhere.
        ("poly", [(CEILING_RISE_X, TUNNEL_CEILING - 15), (POCKET_LEFT - 16, INNER_WALL_FOOT - 15),
                  (POCKET_LEFT - 16, INNER_WALL_FOOT), (CEILING_RISE_X, TUNNEL_CEILING)]),
        ("poly", rect_pts(POCKET_LEFT - 16, -40, POCKET_LEFT, INNER_WALL_FOOT)),  # inner wall
        ("poly", rect_pts(1928, -40, 1960, 1110)),   # right channel and tunnel end
    ]
    # Smooth, like the chute, so that the waiting marbles slide to the barrier.
    frame = static_body("SB_Tunnel", pieces, WALL, bounce=0.1, friction=0)

    barrier_shape = rect_pts(-22, -130, 3, 42)
    barrier = node("StaticBody", "SB_StartBarrier", {
        "position": list(BARRIER_CLOSED), "layer": MARBLE_BITS, "mask": MARBLE_BITS,
        "bounce": 0.1, "friction": 0}, [
        polygon_shape("Shape", barrier_shape),
        drawing("Draw", barrier_shape, "ff9a1f"),
    ])

    children = [
        frame,
        barrier,
        node("Node2D", "P_MarblesTP", {"position": list(P_MARBLES_TP)}),
        area("A_FixMarblesPos", [
            rect_shape("Track", 420, 20, 1420, 905),
            rect_shape("ExitFloor", 200, 1040, 360, 1085),
            rect_shape("ChannelTop", 200, -40, 380, 20),
        ]),
        # The first shape's half-width switches between 11 and 70; the others
        # cover the rest of the tunnel and the ramp up to the pocket, so that
        # in racing mode the whole waiting field is driven to the exit.
        area("A_IncreaseVelX", [
            rect_shape("Shape", 429, TUNNEL_CEILING, 451, 1080),
            rect_shape("Tunnel", 451, TUNNEL_CEILING, CEILING_RISE_X, 1080),
            rect_shape("Ramp", CEILING_RISE_X, INNER_WALL_FOOT, POCKET_LEFT - 2, 1080)]),
        # The pocket: holds qualifiers that come back during a lap against the
        # right wall, away from the open exit; in waiting mode it only turns
        # marbles back, and they roll down the ramp into the lake.
        area("A_IncreaseVelX2", [rect_shape("Shape", POCKET_LEFT, INNER_WALL_FOOT + 20,
                                            POCKET_RIGHT, POCKET_FLOOR[0] + 3)]),
        # A band across the right channel below the teleport point and far
        # above the pocket: every marble sent to the tunnel falls through it
        # once.
        area("A_MarbleCounter", [rect_shape("Shape", POCKET_LEFT, 770, POCKET_RIGHT, 785)]),
        area("A_MarbleOutCounter", [rect_shape("Shape", 200, 700, 380, 730)]),
        area("A_GravityChanger", [rect_shape("Shape", 200, 945, 365, 1085)]),
        {"instance": "scenes/ui/Leaderboard.scene", "name": "Leaderboard",
         "props": {"position": [1460, 20]}},
    ]
    return {"root": node("Node2D", "MapTemplate", {"position": [0, -2160]}, children,
                         behaviour="MapTemplate")}

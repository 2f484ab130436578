"""Track 2, the updraft: marbles fall down a shaft into a column of weak
reversed gravity and rise through it like bubbles, while nine gravity-down
zones sweep to and fro in it and pull them back to its floor. Those that reach the
ceiling slide up it to the finish shaft, where they stop colliding with one
another, stream through a gap too narrow for two, and drop into one of the two
end teleports."""

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

TRACK_ID = "2"

LEFT, RIGHT = 420, 1420            # inner faces of the outer walls
TOP, FLOOR = 20, 905               # ceiling underside, floor top

# Entry shaft on the left, P_Start at its top; its floor slopes into the column.
SHAFT_RIGHT = 540                  # left face of the divider between shaft and column
DIVIDER = 20                       # wall thickness
COLUMN_LEFT = SHAFT_RIGHT + DIVIDER
SHAFT_FLOOR = ((LEFT, 640), (COLUMN_LEFT, 780))
# The divider's underside rises towards the column, so that a marble rising
# under it slides into the column rather than into the shaft.
DIVIDER_FOOT = (660, 625)          # y of its underside at its left and right face

# The updraft column and the gallery above it, the finish shaft on the right.
COLUMN_RIGHT = 1240
FINISH_LEFT = COLUMN_RIGHT + DIVIDER
COLUMN_FLOOR = ((COLUMN_LEFT, 780), (COLUMN_RIGHT, 860))
CEILING = ((COLUMN_LEFT, 330), (FINISH_LEFT, 40))   # rises towards the finish shaft
# The divider's top leans over the column as a ramp: the gallery ends above
# it, over a width the crowd under the ceiling can pour through, and what
# falls there rolls into the finish shaft.
RAMP_TIP = (1150, 205)
RAMP_FOOT = (FINISH_LEFT, 270)
RAMP_THICKNESS = 22
EXIT_LEFT = 1165                   # the exit zone starts right of the tip
UPDRAFT_TOP = 720                  # the gravity-up zone: from here down to the floor

# Nine gravity-down zones sweep to and fro in a 3 x 3 grid over the column.
ZONE_ROWS = (370, 505, 640)
ZONE_RADIUS = 16
MOVING_ZONE_BITS = 2               # the moving zones' layer and mask while they act

# Finish shaft: a gap that only marbles passing through each other can use,
# then the split onto the two end teleports.
FUNNEL_TOP, FUNNEL_BOTTOM = 345, 450
GHOST_BAND = (285, 330)           # A_NoSelfCollision, across the shaft
GAP = 36
SPLIT_X = (FINISH_LEFT + RIGHT) / 2
SPLIT_TOP = 720                    # the splitter's point
SPLIT_HALF_WIDTH = 20
SPLIT_SWAY = 14                    # px either side of the middle
TELEPORT_TOP = 790

UPDRAFT_COLOUR = [0.35, 0.8, 1, 0.3]
AIR_COLOUR = [0.35, 0.8, 1, 0.08]
DOWN_COLOUR = [1, 0.5, 0.15, 0.3]
MOVING_ZONE_COLOUR = [1, 0.5, 0.15, 0.6]
MOVING_ZONE_RIM = [1, 0.75, 0.35, 1]
GHOST_COLOUR = [0.75, 0.45, 1, 0.3]
CALM_COLOUR = [1, 1, 1, 0.15]
SWEEPER_COLOUR = "ffd23f"
DIVIDER_COLOUR = SECTION_COLOURS[0]


def y_on(line, x):
    (x0, y0), (x1, y1) = line
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)


def funnel():
    mid = SPLIT_X
    left = thick_segment((FINISH_LEFT, FUNNEL_TOP), (mid - GAP / 2, FUNNEL_BOTTOM), 20, side=-1)
    right = thick_segment((mid + GAP / 2, FUNNEL_BOTTOM), (RIGHT, FUNNEL_TOP), 20, side=-1)
    return [("poly", left), ("poly", right)]


def frame():
    """The outer walls, the two dividers, the floors and the gallery's ceiling."""
    return [
        ("poly", rect_pts(400, -40, LEFT, FLOOR)),
        ("poly", rect_pts(RIGHT, 0, 1440, FLOOR)),
        ("poly", rect_pts(400, 0, 1440, TOP)),
        ("poly", rect_pts(400, FLOOR, 1440, 925)),
        # entry shaft floor and the wedge beneath it; the floors reach down
        # into the frame, so that a marble pressed into one by the crowd above
        # is pushed back out on top
        ("poly", [SHAFT_FLOOR[0], SHAFT_FLOOR[1], (COLUMN_LEFT, 925), (LEFT, 925)]),
        # the divider between the entry shaft and the column
        ("poly", [(SHAFT_RIGHT, TOP), (COLUMN_LEFT, TOP), (COLUMN_LEFT, DIVIDER_FOOT[1]),
                  (SHAFT_RIGHT, DIVIDER_FOOT[0])]),
        # column floor, sloping down towards the finish shaft's divider
        ("poly", [COLUMN_FLOOR[0], COLUMN_FLOOR[1], (COLUMN_RIGHT, 925),
                  (COLUMN_LEFT, 925)]),
        # the gallery's ceiling
        ("poly", [(COLUMN_LEFT, TOP), (FINISH_LEFT, TOP), CEILING[1], CEILING[0]]),
        # the divider between the column and the finish shaft, and its ramp
        ("poly", rect_pts(COLUMN_RIGHT, RAMP_FOOT[1], FINISH_LEFT, 925)),
        ("poly", thick_segment(RAMP_TIP, RAMP_FOOT, RAMP_THICKNESS, side=-1)),
        # the wall between the two end teleports (its moving point is below Unstuck)
        ("poly", rect_pts(SPLIT_X - 10, SPLIT_TOP + 40, SPLIT_X + 10, FLOOR)),
    ] + funnel()


def disc(cx, cy, radius, n=24):
    return circle_pts(cx, cy, radius, n)


def arrow(cx, cy, size, down):
    """A chevron pointing down (or up), as a triangle."""
    s = 1 if down else -1
    return [(cx - size, cy - s * size / 2), (cx + size, cy - s * size / 2), (cx, cy + s * size / 2)]


def gravity_down_paths():
    """Nine zones in a 3 x 3 grid, each sweeping its third of a row; paths run
    left to right, numbered row by row from the top left, so that odd ones
    start at their left end and even ones at their right end and neighbours
    move against each other."""
    cell = (COLUMN_RIGHT - COLUMN_LEFT) / 3
    paths = []
    for row, y in enumerate(ZONE_ROWS):
        for c in range(3):
            x0 = COLUMN_LEFT + cell * c + ZONE_RADIUS
            x1 = COLUMN_LEFT + cell * (c + 1) - ZONE_RADIUS
            zone = area("A_GravityDown", [circle_shape("Shape", 0, 0, ZONE_RADIUS)],
                        {"layer": MOVING_ZONE_BITS, "mask": MOVING_ZONE_BITS}, [
                            drawing("Zone", disc(0, 0, ZONE_RADIUS), MOVING_ZONE_COLOUR),
                            node("Line2D", "Rim", {"points": pts(disc(0, 0, ZONE_RADIUS)),
                                                   "closed": True, "width": 2,
                                                   "color": MOVING_ZONE_RIM}),
                            drawing("Arrow", arrow(0, 3, 9, True), [1, 0.9, 0.7, 1])])
            # Drawn where its animation starts: odd paths at 0, even at 1.
            n = row * 3 + c + 1
            follower = node("PathFollower", "Follower", {
                "rotate": False, "loop": False, "unit_offset": 0 if n % 2 else 1}, [zone])
            paths.append(node("Path", str(n), {"points": pts([(x0, y), (x1, y)])},
                              [follower]))
    return node("Node2D", "GravityDownPaths", None, paths)


def splitter_wedge():
    """The moving point of the wall between the two end teleports, about its
    own centre: a wedge that sits on the wall's flat top."""
    half = SPLIT_HALF_WIDTH
    return [(-half, 20), (0, -20), (half, 20)]


def unstuck_paths():
    """The point that splits the field between the two end teleports moves
    to and fro under the drop: marbles reach it straight down (A_RandVel just
    above takes their sideways speed), and one landing dead on a fixed point
    could balance there. Offset 1 is its left end, 0 its right."""
    y = SPLIT_TOP + 20
    wedge = splitter_wedge()
    splitter = node("KinematicBody", "KB_Splitter", {
        "layer": MARBLE_BITS, "mask": MARBLE_BITS, "friction": 0.2, "bounce": 0.2}, [
            polygon_shape("Shape", wedge), drawing("Draw", wedge, SWEEPER_COLOUR)])
    follower = node("PathFollower", "Follower", {"rotate": False, "unit_offset": 1},
                    [splitter])
    path = node("Path", "1", {"points": pts([(SPLIT_X + SPLIT_SWAY, y),
                                             (SPLIT_X - SPLIT_SWAY, y)])}, [follower])
    return node("Node2D", "Unstuck", None, [path])


def end_teleport(name, x0, x1):
    outline = rect_pts(x0 + 1, TELEPORT_TOP, x1 - 1, FLOOR)
    return area(name, [polygon_shape("Shape", outline)],
                {"layer": MARBLE_BITS, "modulate": "00ff00"},
                [drawing("Tint", outline, [1, 1, 1, 0.6])])


def calm_band():
    """A_RandVel, just below the gap."""
    return rect_pts(SPLIT_X - 40, FUNNEL_BOTTOM + 25, SPLIT_X + 40, FUNNEL_BOTTOM + 55)


def exit_zone():
    """Above the ramp, from the tip's right to the outer wall."""
    return [(EXIT_LEFT, TOP), (RIGHT, TOP), (RIGHT, RAMP_FOOT[1]), RAMP_FOOT,
            (EXIT_LEFT, y_on((RAMP_TIP, RAMP_FOOT), EXIT_LEFT))]


def scene():
    column_floor_left = COLUMN_FLOOR[0][1]
    updraft = [(COLUMN_LEFT, UPDRAFT_TOP), (COLUMN_RIGHT, UPDRAFT_TOP), (COLUMN_RIGHT, FLOOR),
               (COLUMN_LEFT, FLOOR)]
    updraft_drawn = [(COLUMN_LEFT, UPDRAFT_TOP), (COLUMN_RIGHT, UPDRAFT_TOP), COLUMN_FLOOR[1],
                     (COLUMN_LEFT, column_floor_left)]
    air = [CEILING[0], (COLUMN_RIGHT, y_on(CEILING, COLUMN_RIGHT)), (COLUMN_RIGHT, UPDRAFT_TOP),
           (COLUMN_LEFT, UPDRAFT_TOP)]
    arrows = [drawing(f"Arrow{i}", arrow(COLUMN_LEFT + 85 * (i + 0.5), UPDRAFT_TOP + 30, 14,
                                         False), [0.6, 0.9, 1, 0.6]) for i in range(8)]
    children = [
        drawing("Air", air, AIR_COLOUR),
        static_body("SB_Frame", frame(), WALL, bounce=0.3, friction=0.4),
        node("Node2D", "P_Start", {"position": [r((LEFT + SHAFT_RIGHT) / 2), 60]}),
        area("A_TrackTP", [rect_shape("Shape", 200, -40, 380, 60)]),
        area("A_GravityUp", [polygon_shape("Shape", updraft)], None,
             [drawing("Zone", updraft_drawn, UPDRAFT_COLOUR)] + arrows),
        # The entry shaft is all normal gravity, so that a marble rising out of
        # the column under the divider falls back instead of rising up the shaft.
        area("A_GravityDownShaft", [rect_shape("Shape", LEFT, TOP, SHAFT_RIGHT, FLOOR)]),
        # Normal gravity again above the column's divider, where the gallery
        # ends, and all down the finish shaft (also for a marble that the
        # crowd in the column presses through the divider).
        area("A_GravityDownExit", [
            polygon_shape("Shape", exit_zone()),
            rect_shape("Shaft", FINISH_LEFT, RAMP_FOOT[1], RIGHT, FLOOR)], None,
             [drawing("Zone", exit_zone(), DOWN_COLOUR)]),
        area("A_NoSelfCollision", [rect_shape("Shape", FINISH_LEFT, GHOST_BAND[0], RIGHT,
                                              GHOST_BAND[1])], None,
             [drawing("Zone", rect_pts(FINISH_LEFT, GHOST_BAND[0], RIGHT, GHOST_BAND[1]),
                      GHOST_COLOUR),
              drawing("Ghosts", rect_pts(SPLIT_X - GAP / 2, FUNNEL_BOTTOM - 30,
                                         SPLIT_X + GAP / 2, FUNNEL_BOTTOM + 10),
                      GHOST_COLOUR)]),
        area("A_RandVel", [rect_shape("Shape", *calm_band()[0], *calm_band()[2])],
             {"layer": MARBLE_BITS}, [drawing("Zone", calm_band(), CALM_COLOUR)]),
        end_teleport("A_EndTP", FINISH_LEFT, SPLIT_X - 10),
        end_teleport("A_EndTP2", SPLIT_X + 10, RIGHT),
        gravity_down_paths(),
        unstuck_paths(),
        node("Tween", "T_GravityDown", {"repeat": "ping_pong"}),
        node("Tween", "T_Unstuck", {"repeat": "ping_pong"}),
    ]
    return {"root": node("Node2D", "Track", None, children, behaviour="Track_2")}


def icon_svg():
    """The scene's own drawings, each follower placed where its path starts it
    (in the game the path places it)."""
    picture = scene()

    def place_followers(n):
        for child in n.get("children", []):
            if n["type"] == "Path" and child["type"] == "PathFollower":
                points = n["props"]["points"]
                at = points[-1] if child["props"].get("unit_offset", 0) == 1 else points[0]
                child["props"] = dict(child["props"], position=at)
            place_followers(child)

    place_followers(picture["root"])
    return icon_from_scene(picture)

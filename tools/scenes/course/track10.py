"""Track 10: a world whose gravity turns in zones. Marbles fall sideways to
the right along the bottom band, fall upward in the right shaft, sideways to
the left along the top band and down the left shaft onto a row of fifteen
obstacles with a gap that travels along it, and drop through the gap to the
finish. Every zone that ends a sideways run is a down or up zone, so no
marble reaches a teleport with its sideways force."""

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

TRACK_ID = "10"

LEFT, RIGHT = 420, 1420            # inner walls
OUTER_RIGHT = 1456                 # the right wall's outer face, short of the board
TOP, FLOOR = 20, 905               # ceiling underside, floor
SHAFT_X = 1320                     # the right shaft: x 1320..1420, bottom to top
INNER_RIGHT = 1300                 # the middle band's right wall (x 1300..1320)
DROP = (440, 540)                  # the left shaft through the top band's floor, x
LEDGE_Y = 496                      # where the wall left of the shaft ends, above the row
TOP_BAND = (TOP, 200)              # sideways left, y
TOP_BAND_LEFT = 600                # where the down zone ends, x
ZONE_GAP = 40                      # between the down zone and the top band's left zone, px
MIDDLE = (225, 700)                # the row's band, y
BOTTOM_BAND = (720, FLOOR)         # sideways right, y (the entry)
ROW_Y = (520, 540)                 # the fifteen obstacles, top and bottom
ROW_COUNT = 15
OBSTACLE_BITS = 1                  # the row's layer and mask while an obstacle is there
FINISH_X = (840, 920)              # teleport "1"'s main shape, the middle band's low point
FINISH_Y = 668
# Teleport "1"'s second shape sits (1812, 395) from the teleport, scale 2 (a
# 20 px square in the corner where the row meets the left wall); the
# eliminating arrangement moves it to (2380, 395), scale 60: a strip over the
# row, x 700..1300.
SECOND_BASE = 10
SECOND_AT = (432, 508)
TELEPORT1 = (SECOND_AT[0] - 1812, SECOND_AT[1] - 395)

OBSTACLE_COLOUR = "ffd23f"
ZONE_COLOURS = {"right": "ff9a1f", "left": "4ea8ff", "up": "c77dff", "down": "22c3a6"}
PEG_COLOUR = "8a90a8"
PAD_COLOUR = "ff5a5f"


def pegs(y0, y1, xs):
    """One peg per column at 0.4, 0.5 and 0.6 of the band in turn: a marble
    falling sideways through them is knocked about. Nothing pulls a marble
    across a band, so a slot between a peg and the band's wall that two
    marbles can bridge holds them for good (at a quarter of the band the slot
    was 29 px): every slot here is near three marbles wide."""
    levels = [0.4, 0.5, 0.6]
    return [("circle", x, y0 + (y1 - y0) * levels[k % 3], 11) for k, x in enumerate(xs)]


def frame():
    return [
        ("poly", rect_pts(400, -40, LEFT, 925)),
        # The right wall and the ceiling are thick: the big fields' piles
        # pressed marbles through 20 px, out of the course and onto the
        # tunnel's roof beside the board.
        ("poly", rect_pts(RIGHT, -80, OUTER_RIGHT, 925)),
        ("poly", rect_pts(400, -80, OUTER_RIGHT, TOP)),
        ("poly", rect_pts(400, FLOOR, OUTER_RIGHT, 925)),
        # The top band's floor, falling all the way to the left shaft: a
        # marble that bounces back out of the down zone rolls into it.
        ("poly", [(DROP[1], 232), (800, 200), (800, 225), (DROP[1], 252)]),
        ("poly", [(800, 200), (SHAFT_X, 170), (SHAFT_X, 225), (800, 225)]),
        # The top band ends in a slope that turns marbles down into the left
        # shaft instead of stopping them head-on at the wall.
        ("poly", [(LEFT, TOP), (640, TOP), (DROP[0], 232), (LEFT, 232)]),
        # Left of the shaft a wall down to just above the row, so that the
        # corner below it is reached only along the row, from the right.
        ("poly", rect_pts(LEFT, 232, DROP[0], LEDGE_Y)),
        # The middle band's right wall, between it and the shaft.
        ("poly", rect_pts(INNER_RIGHT, 225, SHAFT_X, 700)),
        # The bottom band's ceiling, rising to the right shaft: a marble that
        # falls upward back out of the up zone rolls along it into the shaft.
        ("poly", [(LEFT, 700), (SHAFT_X, 700), (SHAFT_X, 712), (LEFT, 745)]),
        # Under the row: a floor falling from both walls to the finish, solid
        # down to the bottom band's ceiling. A 20 px floor left a closed
        # hollow under it, and the pile of every marble on the slope pressed
        # marbles through into it, where they lay for good.
        ("poly", [(LEFT, 600), (FINISH_X[0], FINISH_Y + 12), (FINISH_X[0], 700), (LEFT, 700)]),
        ("poly", [(FINISH_X[1], FINISH_Y + 12), (INNER_RIGHT, 600), (INNER_RIGHT, 700),
                  (FINISH_X[1], 700)]),
        ("poly", rect_pts(FINISH_X[0], FINISH_Y + 12, FINISH_X[1], 700)),
        # The right shaft's top corner turns rising marbles to the left.
        ("poly", [(SHAFT_X, TOP), (RIGHT, TOP), (RIGHT, TOP + 100)]),
    ]


def zone(name, kind, rects, props=None):
    """A gravity or velocity area of one or more rectangles, faintly drawn."""
    shapes = [rect_shape(f"Shape{i}", *rc) for i, rc in enumerate(rects)]
    draws = [drawing(f"Draw{i}", rect_pts(*rc), [1, 1, 1, 0.2]) for i, rc in enumerate(rects)]
    p = {"modulate": ZONE_COLOURS.get(kind, PAD_COLOUR)}
    p.update(props or {})
    return area(name, shapes, p, draws)


def obstacles():
    width = (INNER_RIGHT - LEFT) / ROW_COUNT
    blocks = []
    for k in range(ROW_COUNT):
        x0 = LEFT + width * k
        outline = rect_pts(x0 + 1, ROW_Y[0], x0 + width - 1, ROW_Y[1])
        blocks.append(node("StaticBody", str(k + 1), {
            "layer": OBSTACLE_BITS, "mask": OBSTACLE_BITS, "bounce": 0.2, "friction": 0.5}, [
            polygon_shape("Shape", outline),
            drawing("Draw", outline, OBSTACLE_COLOUR)]))
    return blocks


def teleports():
    main = rect_pts(FINISH_X[0], FINISH_Y - 8, FINISH_X[1], FINISH_Y + 12)
    half = SECOND_BASE / 2
    second = rect_pts(-half, -half, half, half)
    one = area("1", [
        polygon_shape("Shape", main, TELEPORT1),
        node("CollisionShape", "Shape2", {
            "position": [1812, 395], "scale": [2, 2],
            "shape": {"kind": "rectangle", "size": [SECOND_BASE, SECOND_BASE]}},
            [drawing("Tint", second, [1, 1, 1, 0.7])]),
    ], {"position": list(TELEPORT1), "modulate": "00ff00"},
        [drawing("Tint", main, [1, 1, 1, 0.7], TELEPORT1)])
    # Opened with the eliminating arrangement: the left shaft, just below the
    # down zone, finishes every marble falling into it.
    shortcut = rect_pts(DROP[0], 262, DROP[1], 292)
    two = area("2", [polygon_shape("Shape", shortcut)],
               {"modulate": "00ff00", "visible": False, "mask": 0},
               [drawing("Tint", shortcut, [1, 1, 1, 0.7])])
    return node("Node2D", "Teleports", None, [one, two])


def scene():
    bottom_pegs = pegs(745, FLOOR, [640 + 70 * k for k in range(9)])
    top_pegs = pegs(TOP, 180, [1240 - 70 * k for k in range(8)])
    children = [
        static_body("SB_Frame", frame(), WALL, bounce=0.3, friction=0.4),
        static_body("SB_Pegs", bottom_pegs + top_pegs, PEG_COLOUR, bounce=0.5, friction=0.3),
        node("Node2D", "Intermittent", None, obstacles()),
        teleports(),
        # Gravity zones. The entry's is where marbles start and come back to.
        zone("A_Gravity_Right", "right", [(-60, -92, 60, 92)],
             {"position": [480, 812]}),
        zone("A_Gravity_Up", "up", [(SHAFT_X, BOTTOM_BAND[0], RIGHT, FLOOR)]),
        # Left over the whole top band, not only at the shaft's top: a marble
        # that bounces back out of the down zone is sent left again, where it
        # would otherwise fall onto the band's floor and be hopped for ever by
        # the pads on it. A zone acts when a marble enters it, so the two
        # zones stay more than a marble apart: one overlapping both could
        # come back into the down zone without entering it, and float left
        # with no gravity into the shaft's wall.
        zone("A_Gravity_Left", "left", [(SHAFT_X, TOP, RIGHT, 200),
                                        (TOP_BAND_LEFT + ZONE_GAP, TOP, SHAFT_X, 224)]),
        zone("A_Gravity_Down", "down", [(LEFT, TOP, TOP_BAND_LEFT, 258)]),
        # Velocity areas: pads that hop marbles in the bands, boosts along them.
        zone("A_Vel_Up", "pad", [(790, 880, 850, FLOOR), (1010, 880, 1070, FLOOR)]),
        zone("A_Vel_Up2", "pad", [(760, 176, 820, 200), (1000, 176, 1060, 200)]),
        zone("A_Vel_Left", "pad", [(SHAFT_X, 120, RIGHT, 200)]),
        zone("A_Vel_Right", "pad", [(560, BOTTOM_BAND[0] + 30, 600, FLOOR)]),
        # A marble perched on the lip of the top band's floor drops off it.
        area("FixStuck2", [rect_shape("Shape", DROP[1] - 14, 214, DROP[1] + 10, 234)]),
        # The bottom-left corner behind the entry: sent back to the start.
        area("FixStuck", [rect_shape("Shape", LEFT, 885, 436, FLOOR)]),
        # Marbles rising out of the left channel start at the entry zone.
        area("A_TrackTP", [rect_shape("Shape", 200, -40, 380, 60)]),
    ]
    return {"root": node("Node2D", "Track", None, children, behaviour="Track_10")}


def icon_svg():
    return icon_from_scene(scene())

"""Track 8: a staircase of twelve elevators climbing from the bottom left to
the top right, each rising and falling on its own closed path half a turn
from its neighbours, so that marbles are handed up from step to step past
four spinners. At the top a jump ramp ends in a pad that fires marbles over
a lip into the upper finish; the others drop down a shaft and along ledges
with pads that push them on, or fire them up and back, to the lower finish.
Once the spots are gone the jump pads themselves finish."""

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

TRACK_ID = "8"

LEFT, RIGHT = 420, 1420            # inner walls
TOP, FLOOR = 20, 905               # ceiling underside, floor

# The staircase: step k (1..12) is a block 58 px wide whose top rises and
# falls 55 px about its middle height; each step sits 45 px above the one
# before, so a step near the top of its stroke is above its neighbour near
# the bottom of its own, and a marble rolls over.
STEPS = 12
STEP_W, STEP_PITCH = 58, 62
STEP_X0 = 424                      # the first step's left side
STEP_Y1, STEP_RISE = 695, 45       # the first step's middle height, rise per step
STROKE = 55                        # px above and below the middle
TILT = 16                          # px: a step's top falls this much to its right side
STEP_H = 175                       # block height below its top
BLOCK_COLOUR = "4ea8ff"
HOUSING_COLOUR = "2a3366"

# Spinners: name (containing "Right": clockwise), pivot, arm half-length.
SPINNERS = [("Spinner1Right", (545, 380), 85), ("Spinner2", (800, 230), 80),
            ("Spinner3Right", (620, 170), 60), ("Spinner4", (1000, 100), 50)]
STICK_W = 16
SPINNER_COLOUR = "ff9a1f"

# The top: the jump ramp, the pad at its end, the lip and the upper finish.
RAMP = [(1168, 165), (1234, 183), (1234, 203), (1168, 185)]
HOLE = (1234, 1300)                # the shaft down from the ramp's end, x
LIP_TOP, BASIN_FLOOR = 110, 130
LEDGE1_Y = 540                     # below the shaft, falling to the left
FLOOR_LEFT_Y = 848                 # the floor's left end, under the staircase
ENTRY = (200, -40, 380, 60)        # the top of the left channel (map px)
PAD_COLOUR = "ff5a5f"
GO_COLOUR = "ffd23f"


def step_x(k):
    return STEP_X0 + STEP_PITCH * (k - 1)


def step_y(k):
    return STEP_Y1 - STEP_RISE * (k - 1)


def elevator_path(k):
    """A closed loop 2 px wide and the stroke tall about the step's middle.
    The second six start at the bottom instead of the top: their animation
    runs the other way round, and starting half a loop on keeps every step
    half a turn from its neighbours along the whole staircase."""
    loop = [(0, -STROKE), (2, -STROKE), (2, STROKE), (0, STROKE)]
    if k > 6:
        loop = loop[2:] + loop[:2]
    centre = step_x(k) + STEP_W / 2 - 1
    block = [(-STEP_W / 2 + 1, 0), (STEP_W / 2 + 1, TILT), (STEP_W / 2 + 1, STEP_H),
             (-STEP_W / 2 + 1, STEP_H)]
    elevator = node("KinematicBody", "Elevator", {
        "layer": MARBLE_BITS, "mask": MARBLE_BITS, "bounce": 0, "friction": 0}, [
        polygon_shape("Shape", block), drawing("Draw", block, BLOCK_COLOUR)])
    follower = node("PathFollower", "Follower", {"rotate": False, "loop": True}, [elevator])
    return node("Path", str(k), {"position": [r(centre), r(step_y(k))],
                                 "points": pts(loop), "closed": True}, [follower])


def housing_bottom(k):
    return min(FLOOR, step_y(k) + STROKE + STEP_H + 10)


def housing():
    """Static columns below the steps that hide the blocks' lower parts and
    close the staircase from below."""
    pieces = []
    for k in range(1, STEPS + 1):
        top = step_y(k) + STROKE + TILT + 12
        bottom = housing_bottom(k)
        if bottom > top:
            pieces.append(("poly", rect_pts(step_x(k) - 2, top, step_x(k) + STEP_W + 2, bottom)))
    return pieces


def frame():
    tower = (HOLE[1], BASIN_FLOOR, RIGHT, LEDGE1_Y)
    return [
        ("poly", rect_pts(400, -40, LEFT, 925)),
        ("poly", rect_pts(RIGHT, 0, 1460, 925)),
        ("poly", rect_pts(400, 0, 1440, TOP)),
        ("poly", rect_pts(400, FLOOR, 1440, 925)),
        # Above the first step, a slope off the wall: nothing lands on the
        # step's edge by the wall, where a marble could be wedged into the
        # gap as the step falls away.
        ("poly", [(LEFT, 480), (452, step_y(1) - STROKE - 25), (LEFT, step_y(1) - STROKE - 25)]),
        # Under the ramp down to the top step's housing; the tower right of
        # the shaft, with the lip that a jump has to clear.
        ("poly", rect_pts(1168, RAMP[3][1], HOLE[0], housing_bottom(STEPS))),
        ("poly", rect_pts(*tower)),
        ("poly", [(HOLE[1], LIP_TOP), (HOLE[1] + 16, LIP_TOP + 10), (HOLE[1] + 16, BASIN_FLOOR),
                  (HOLE[1], BASIN_FLOOR)]),
        # Ledges: the first falls to the left below the shaft, the second
        # to the right, the floor to the right into the lower finish.
        ("poly", thick_segment((HOLE[1], LEDGE1_Y), (1150, LEDGE1_Y + 30), 18, side=1)),
        ("poly", thick_segment((1000, 625), (1262, 665), 18, side=-1)),
        # Steep enough that a marble the pads fire back to the left rolls on
        # to them again instead of crawling.
        ("poly", thick_segment((600, FLOOR_LEFT_Y), (1320, 892), 20, side=-1)),
        ("poly", rect_pts(1320, 892, RIGHT, FLOOR)),
    ]


def spinner(name, pivot, half):
    stick = bar(0, 0, 2 * half, STICK_W, 0)
    return node("Node2D", name, {"position": list(pivot)}, [
        node("RigidBody", "Stick1", {
            "mass": 10, "gravity_scale": 0, "can_sleep": False,
            "layer": MARBLE_BITS, "mask": MARBLE_BITS, "bounce": 0.4, "friction": 0.4}, [
            polygon_shape("Shape", stick), drawing("Draw", stick, SPINNER_COLOUR)]),
        node("PinJoint", "Pin", {"node_a": "../Stick1"}),
    ])


def jump_ramp():
    """SB_Jump, drawn white so that its tint alone shows the arrangement."""
    ramp = static_body("SB_Jump", [("poly", RAMP)], "ffffff", bounce=0.1, friction=0.6)
    ramp["props"]["modulate"] = "00ffff"
    return ramp


PULSE_BITS = 4  # the pulsing areas' layer and mask while they act


def pad(name, x0, y0, x1, y1, colour):
    """A pulsing area, drawn as a strip on the surface it sits on."""
    return area(name, [rect_shape("Shape", x0, y0, x1, y1)], {"layer": PULSE_BITS, "mask": PULSE_BITS},
                [drawing("Draw", rect_pts(x0, y1 - 6, x1, y1), colour)])


def scene():
    children = [
        node("Node2D", "PathElevators", None, [elevator_path(k) for k in range(1, STEPS + 1)]),
        node("Tween", "T_Elevators", {"repeat": "loop"}),
        static_body("SB_Housing", housing(), HOUSING_COLOUR, bounce=0.1, friction=0.6),
        static_body("SB_Frame", frame(), WALL, bounce=0.3, friction=0.5),
        node("Node2D", "Spinners", None, [spinner(*s) for s in SPINNERS]),
        jump_ramp(),
        node("Node2D", "JumpAreas", None, [
            pad("A_Jump_Right", 1205, 150, HOLE[0], 183, PAD_COLOUR),
            pad("A_Jump_High", 1140, 840, 1190, 884, PAD_COLOUR),
            pad("A_Jump_Left", 1220, 850, 1270, 888, PAD_COLOUR),
        ]),
        node("Node2D", "GoLeftAreas", None, [pad("A_GoLeft1", 1160, LEDGE1_Y - 10, 1230, LEDGE1_Y + 26, GO_COLOUR)]),
        node("Node2D", "GoRightAreas", None, [
            pad("A_GoRight1", 1150, 610, 1230, 655, GO_COLOUR),
            pad("A_GoRight2", 1060, 845, 1130, 882, GO_COLOUR),
        ]),
    ]
    basin = rect_pts(HOLE[1] + 16, BASIN_FLOOR - 110, RIGHT, BASIN_FLOOR)
    lower = rect_pts(1320, 862, RIGHT, 892)
    teleports = [
        area("1", [polygon_shape("Shape", basin)], {"layer": 1, "modulate": "00ff00"},
             [drawing("Tint", basin, [1, 1, 1, 0.6])]),
        area("2", [polygon_shape("Shape", lower)], {"layer": 1, "modulate": "00ff00"},
             [drawing("Tint", lower, [1, 1, 1, 0.6])]),
    ]
    children.append(node("Node2D", "Teleports", None, teleports))
    children += [
        # Marbles rising out of the left channel start in the top left corner.
        area("A_TrackTP", [rect_shape("Shape", *ENTRY)]),
        area("A_GravityChanger", [rect_shape("Shape", -50, -40, 50, 40)],
             {"position": [470, 65]}),
        # Light and passing through one another while they ride the steps,
        # so that the staircase never jams; solid again on the first ledge.
        area("A_MassChanger", [rect_shape("Shape", LEFT, TOP, 620, 300)]),
        area("A_SelfCollision", [rect_shape("Shape", 1150, LEDGE1_Y - 30, HOLE[1], LEDGE1_Y + 30)],
             {"layer": 1}),
        # A pocket below the sixth step's housing, out of the way.
        area("FixStuck", [rect_shape("Shape", 736, 846, 790, 866)], {"layer": 1}),
    ]
    return {"root": node("Node2D", "Track", None, children, behaviour="Track_8")}


def icon_svg():
    return icon_from_scene(scene())

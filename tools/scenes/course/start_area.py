"""The start area: the drum, the funnel and the chute (world y 0..1080)."""

import math

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

MIXER_POS = (960, 440)      # world; the drum's centre and the reseeding point
DRUM_RADIUS = 380
FIN_COUNT = 6
FIN_SIZE = (70, 16)         # along the radius x across
STRAY_ABOVE = 900           # how far above the start area strays are caught (the map ends 1020 px up)
STRAY_MARGIN = 600          # and how far past its sides and below


def chute_floor_y(x):
    return 900 + (x - 720) * (130 / 1240)


def mixer_scene():
    o = MIXER_POS
    # The drum: a one-sided ring (solid towards the centre) and a few fins.
    ring = [(DRUM_RADIUS * math.cos(-2 * math.pi * i / 72),
             DRUM_RADIUS * math.sin(-2 * math.pi * i / 72)) for i in range(72)]
    drum_children = [node("CollisionShape", "Wall", {"shape": {
        "kind": "polyline", "points": pts(ring), "closed": True, "one_sided": True}})]
    for i in range(FIN_COUNT):
        a = 2 * math.pi * i / FIN_COUNT + math.pi / FIN_COUNT
        d = DRUM_RADIUS - FIN_SIZE[0] / 2
        drum_children.append(node("CollisionShape", f"Fin{i}", {
            "position": [r(d * math.cos(a)), r(d * math.sin(a))],
            "rotation": r(math.degrees(a)),
            "shape": {"kind": "rectangle", "size": list(FIN_SIZE)}}))
    drum_children.append(node("Line2D", "Outline", {
        "points": pts(ring), "closed": True, "width": 8, "color": WALL_EDGE}))
    for i in range(FIN_COUNT):
        a = 2 * math.pi * i / FIN_COUNT + math.pi / FIN_COUNT
        d = DRUM_RADIUS - FIN_SIZE[0] / 2
        drum_children.append(drawing(f"DrawFin{i}", bar(d * math.cos(a), d * math.sin(a),
                                                        FIN_SIZE[0], FIN_SIZE[1],
                                                        math.degrees(a)), WALL_EDGE))
    drum = node("KinematicBody", "RB_MixerCircle", {
        "layer": MARBLE_BITS, "mask": MARBLE_BITS, "friction": 0.6, "bounce": 0.2},
        drum_children)

    # Funnel walls at 45 degrees from beside the drum down to a 400 px mouth at
    # y 820, then the chute: an open floor falling to the right (no ceiling, so
    # nothing can wedge between floor and roof).
    left = [("poly", rect_pts(470, 300, 500, 560)),
            ("poly", thick_segment((500, 560), (760, 820), 30, side=-1))]
    right = [("poly", rect_pts(1420, 300, 1450, 560)),
             ("poly", thick_segment((1420, 560), (1160, 820), 30, side=1))]
    floor_top = [(720, chute_floor_y(720)), (1960, chute_floor_y(1960))]
    chute = [
        ("poly", [floor_top[0], floor_top[1], (1960, floor_top[1][1] + 30),
                  (720, floor_top[0][1] + 30)]),
        ("poly", rect_pts(700, 800, 720, 960)),            # the chute's left end
        ("poly", rect_pts(1928, 800, 1960, 1050)),         # the chute's right end
    ]
    # Frictionless: a heap of marbles (friction 1 among themselves) stands on a
    # gentle rough slope, but slides off a smooth one.
    walls = static_body("SB_Chute", left + right + chute, WALL, offset=o, bounce=0.1,
                        friction=0)

    children = [
        drum,
        walls,
        area("A_IncreaseVelY", [rect_shape("Shape", -370, 0, 370, 380)]),
        area("A_IncreaseVelX", [rect_shape("Shape", 720, 825, 1160, 935, o)]),
        area("A_IncreaseVelX2", [rect_shape("Shape", 1400, 800, 1440, 1000, o)]),
        area("A_MarblesTP", [rect_shape("Shape", 1760, 800, 1928, 1030, o)]),
        # Strays go back to the drum's centre. A marble tumbling fast when the
        # drum is taken away flies up to 600 px above it and comes down beside
        # the start area, so the area reaches well past the sides and above:
        # a marble lost there never reached the tunnel, and lap 1 waited for
        # it for ever.
        area("A_FixMarblesPos", [
            rect_shape("Left", -STRAY_MARGIN, -STRAY_ABOVE, 465, 1080 + STRAY_MARGIN, o),
            rect_shape("Right", 1455, -STRAY_ABOVE, 1960 + STRAY_MARGIN, 780, o),
            rect_shape("Above", 465, -STRAY_ABOVE, 1455, -20, o),
            rect_shape("PastChute", 1960, 780, 1960 + STRAY_MARGIN, 1080 + STRAY_MARGIN, o),
            rect_shape("Below", 465, 1056, 1960, 1080 + STRAY_MARGIN, o),
        ]),
    ]
    return {"root": node("Node2D", "Mixer", {"position": list(MIXER_POS)}, children,
                         behaviour="Mixer")}

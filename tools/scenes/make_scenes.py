#!/usr/bin/env python3
"""Writes the course scenes from their geometry.

Usage: make_scenes.py OUT_DIR

OUT_DIR receives, laid out as under assets/:
  scenes/mixer.scene            the drum, the funnel and the chute (start area)
  scenes/map_template.scene     the tunnel, its barrier, counters and areas
  scenes/tracks/1/track.scene   Track 1
  scenes/tracks/1/icon.svg      Track 1 drawn from the same geometry (build.sh
                                renders it to icon.png)

Only the Python standard library is used and every number is rounded, so the
output is byte for byte the same on every machine. World units are pixels,
y down. The start area is world y 0..1080; the map is world y -2160..-1080 and
its nodes are written in map coordinates (world + (0, 2160)).
"""

import json
import math
import os
import sys

MARBLE_BITS = 7  # layers 1, 2 and 3: what the marbles are on
MARBLE_RADIUS = 9

WALL = "3a4680"
WALL_EDGE = "8a90a8"
SECTION_COLOURS = ["22c3a6", "ff9a1f", "ffd23f"]  # SB_Track, SB_Track2, SB_Track3


# ---------------------------------------------------------------- helpers

def r(v):
    """Rounds a coordinate to 0.01 px so the files are stable."""
    v = round(float(v), 2)
    return int(v) if v == int(v) else v


def pts(points, offset=(0, 0)):
    return [[r(x - offset[0]), r(y - offset[1])] for x, y in points]


def rect_pts(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def thick_segment(p0, p1, thickness, side=1):
    """A quad along p0-p1, `thickness` px to one side (side 1: to the left of
    walking p0 to p1 on screen, i.e. the normal (dy, -dx))."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    length = math.hypot(dx, dy)
    nx, ny = dy / length * side, -dx / length * side
    return [p0, p1, (p1[0] + nx * thickness, p1[1] + ny * thickness),
            (p0[0] + nx * thickness, p0[1] + ny * thickness)]


def bar(cx, cy, length, thickness, degrees):
    """A rotated bar centred on (cx, cy), as a quad."""
    a = math.radians(degrees)
    ux, uy = math.cos(a) * length / 2, math.sin(a) * length / 2
    vx, vy = -math.sin(a) * thickness / 2, math.cos(a) * thickness / 2
    return [(cx - ux - vx, cy - uy - vy), (cx + ux - vx, cy + uy - vy),
            (cx + ux + vx, cy + uy + vy), (cx - ux + vx, cy - uy + vy)]


def circle_pts(cx, cy, radius, n=20, start=0.0, direction=1):
    return [(cx + radius * math.cos(start + direction * 2 * math.pi * i / n),
             cy + radius * math.sin(start + direction * 2 * math.pi * i / n)) for i in range(n)]


def node(type_, name, props=None, children=None, behaviour=None):
    n = {"type": type_, "name": name}
    if behaviour:
        n["behaviour"] = behaviour
    if props:
        n["props"] = props
    if children:
        n["children"] = children
    return n


def polygon_shape(name, points, offset=(0, 0)):
    return node("CollisionShape", name,
                {"shape": {"kind": "polygon", "points": pts(points, offset)}})


def rect_shape(name, x0, y0, x1, y1, offset=(0, 0)):
    """A rectangle shape placed by its corners (its node sits at the centre)."""
    return node("CollisionShape", name, {
        "position": [r((x0 + x1) / 2 - offset[0]), r((y0 + y1) / 2 - offset[1])],
        "shape": {"kind": "rectangle", "size": [r(x1 - x0), r(y1 - y0)]}})


def circle_shape(name, cx, cy, radius, offset=(0, 0)):
    return node("CollisionShape", name, {
        "position": [r(cx - offset[0]), r(cy - offset[1])],
        "shape": {"kind": "circle", "radius": r(radius)}})


def drawing(name, points, colour, offset=(0, 0)):
    return node("Polygon2D", name, {"points": pts(points, offset), "color": colour})


def static_body(name, pieces, colour, offset=(0, 0), position=(0, 0), bounce=0.2,
                friction=0.6):
    """A static body made of convex pieces: ("poly", points) or
    ("circle", cx, cy, radius), each with its drawing."""
    shapes, draws = [], []
    for i, piece in enumerate(pieces):
        if piece[0] == "poly":
            shapes.append(polygon_shape(f"Shape{i}", piece[1], offset))
            draws.append(drawing(f"Draw{i}", piece[1], colour, offset))
        else:
            _, cx, cy, radius = piece
            shapes.append(circle_shape(f"Shape{i}", cx, cy, radius, offset))
            draws.append(drawing(f"Draw{i}", circle_pts(cx, cy, radius), colour, offset))
    props = {"layer": MARBLE_BITS, "mask": MARBLE_BITS, "bounce": bounce, "friction": friction}
    if position != (0, 0):
        props["position"] = [r(position[0]), r(position[1])]
    return node("StaticBody", name, props, shapes + draws)


def area(name, shapes, props=None, children=None):
    """A trigger area that sees only marbles."""
    p = {"layer": 0, "mask": MARBLE_BITS}
    p.update(props or {})
    return node("Area", name, p, shapes + (children or []))


# ---------------------------------------------------------------- start area

MIXER_POS = (960, 440)      # world; the drum's centre and the reseeding point
DRUM_RADIUS = 380
FIN_COUNT = 6
FIN_SIZE = (70, 16)         # along the radius x across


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
        area("A_FixMarblesPos", [
            rect_shape("Left", 0, 0, 465, 1080, o),
            rect_shape("Right", 1455, 0, 1960, 780, o),
            rect_shape("Below", 0, 1056, 1960, 1080, o),
        ]),
    ]
    return {"root": node("Node2D", "Mixer", {"position": list(MIXER_POS)}, children,
                         behaviour="Mixer")}


# ---------------------------------------------------------------- the map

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
        ("poly", rect_pts(160, -60, 200, 1110)),     # left channel, outer wall
        ("poly", rect_pts(160, -60, 400, -40)),      # left channel, cap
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


# ---------------------------------------------------------------- Track 1

T1_LEFT, T1_RIGHT = 420, 1420      # inner walls
T1_TOP, T1_FLOOR = 20, 905         # ceiling underside, bin floor
ENTRY_Y = 50
COURSE_GRAVITY = 700               # px/s^2 on the course (the world's is 980)
WEDGE_APEX, WEDGE_HALF_BASE = 860, 15
TELEPORT_TOP = 888


def track1_entries():
    return [(470 + 100 * k, ENTRY_Y) for k in range(10)]


def track1_sections():
    """Convex pieces of SB_Track, SB_Track2 and SB_Track3."""
    pitch = 400 / 3
    s1 = []
    for row, y in enumerate((130, 230, 330)):
        xs = [520 + pitch * k for k in range(7)] if row != 1 else \
             [520 + pitch / 2 + pitch * k for k in range(6)]
        s1 += [("circle", x, y, 10) for x in xs]
    s2 = [
        ("poly", thick_segment((420, 440), (520, 480), 20, side=-1)),
        ("poly", bar(760, 470, 100, 20, -25)),
        ("poly", bar(1080, 470, 100, 20, 25)),
        ("poly", thick_segment((1420, 440), (1320, 480), 20, side=1)),
        ("poly", bar(600, 615, 100, 20, 25)),
        ("poly", bar(920, 615, 100, 20, -25)),
        ("poly", bar(1240, 615, 100, 20, -25)),
    ]
    s3 = [("circle", 524 + 132 * k, 755, 14) for k in range(7)]
    return s1, s2, s3


def track1_frame():
    pieces = [
        ("poly", rect_pts(400, -40, T1_LEFT, T1_FLOOR)),
        ("poly", rect_pts(T1_RIGHT, 0, 1440, T1_FLOOR)),
        ("poly", rect_pts(400, 0, 1440, T1_TOP)),
        ("poly", rect_pts(400, T1_FLOOR, 1440, 925)),
    ]
    for k in range(1, 10):
        x = T1_LEFT + 100 * k
        pieces.append(("poly", [(x, WEDGE_APEX), (x + WEDGE_HALF_BASE, T1_FLOOR),
                                (x - WEDGE_HALF_BASE, T1_FLOOR)]))
    return pieces


def wedge_half_width(y):
    return WEDGE_HALF_BASE * (y - WEDGE_APEX) / (T1_FLOOR - WEDGE_APEX)


def bin_outline(k, top):
    """Bin k (0 = leftmost) between its walls or wedges, from y `top` to the floor."""
    inset = 1
    x0, x1 = T1_LEFT + 100 * k, T1_LEFT + 100 * (k + 1)
    lt = x0 + (wedge_half_width(top) + inset if k > 0 else 0)
    lb = x0 + (WEDGE_HALF_BASE + inset if k > 0 else 0)
    rt = x1 - (wedge_half_width(top) + inset if k < 9 else 0)
    rb = x1 - (WEDGE_HALF_BASE + inset if k < 9 else 0)
    return [(lt, top), (rt, top), (rb, T1_FLOOR), (lb, T1_FLOOR)]


def track1_scene():
    s1, s2, s3 = track1_sections()
    children = [
        static_body("SB_Frame", track1_frame(), WALL, bounce=0.3, friction=0.4),
        static_body("SB_Track", s1, SECTION_COLOURS[0], bounce=0.5, friction=0.4),
        static_body("SB_Track2", s2, SECTION_COLOURS[1], bounce=0.7, friction=0.4),
        static_body("SB_Track3", s3, SECTION_COLOURS[2], bounce=1.5, friction=0.4),
        node("Node2D", "TP_Tunnels_Pos", None, [
            node("Node2D", str(k + 1), {"position": [r(x), r(y)]})
            for k, (x, y) in enumerate(track1_entries())]),
    ]
    teleports = []
    for k in range(10):
        teleports.append(area(str(k + 1), [
            polygon_shape("Shape", bin_outline(k, TELEPORT_TOP))], {"modulate": "00ff00"}, [
            drawing("Tint", bin_outline(k, WEDGE_APEX), [1, 1, 1, 0.6])]))
    children.append(node("Node2D", "Teleports", None, teleports))
    children.append(area("A_TrackTP", [rect_shape("Shape", 200, -40, 380, 60)]))
    # A softer gravity over the course: the field takes longer to run it, and
    # its bounces read better at real speed.
    children.append(area("A_CourseGravity", [
        rect_shape("Shape", T1_LEFT, T1_TOP, T1_RIGHT, T1_FLOOR)],
        {"gravity": [0, COURSE_GRAVITY], "gravity_override": True}))
    return {"root": node("Node2D", "Track", None, children, behaviour="Track_1")}


def track1_icon_svg():
    """Track 1 as a 300 x 170 picture: frame, sections and bins."""
    w, h = 300, 170
    x0, y0, x1, y1 = 400, 0, 1440, 925
    s = min((w - 10) / (x1 - x0), (h - 10) / (y1 - y0))
    ox = (w - (x1 - x0) * s) / 2 - x0 * s
    oy = (h - (y1 - y0) * s) / 2 - y0 * s

    def path(points):
        return "M" + " L".join(f"{r(ox + x * s)},{r(oy + y * s)}" for x, y in points) + " Z"

    def piece_svg(piece, colour):
        if piece[0] == "poly":
            return f'<path d="{path(piece[1])}" fill="#{colour}"/>'
        _, cx, cy, radius = piece
        return (f'<circle cx="{r(ox + cx * s)}" cy="{r(oy + cy * s)}" '
                f'r="{r(max(radius * s, 1.2))}" fill="#{colour}"/>')

    body = [f'<rect width="{w}" height="{h}" rx="12" fill="#161a33"/>']
    good = {0, 3, 6, 9}
    for k in range(10):
        colour = "00ff00" if k in good else "ff0000"
        body.append(f'<path d="{path(bin_outline(k, WEDGE_APEX))}" fill="#{colour}" '
                    f'fill-opacity="0.7"/>')
    for piece in track1_frame():
        body.append(piece_svg(piece, WALL_EDGE))
    for colour, section in zip(SECTION_COLOURS, track1_sections()):
        for piece in section:
            body.append(piece_svg(piece, colour))
    for x, y in track1_entries():
        body.append(f'<circle cx="{r(ox + x * s)}" cy="{r(oy + y * s)}" r="1.6" fill="#ffffff"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n' + "\n".join(body) + "\n</svg>\n")


# ---------------------------------------------------------------- output

def write(out_dir, rel, text):
    path = os.path.join(out_dir, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def scene_text(scene):
    return json.dumps(scene, indent=1) + "\n"


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    out = sys.argv[1]
    write(out, "scenes/mixer.scene", scene_text(mixer_scene()))
    write(out, "scenes/map_template.scene", scene_text(map_scene()))
    write(out, "scenes/tracks/1/track.scene", scene_text(track1_scene()))
    write(out, "scenes/tracks/1/icon.svg", track1_icon_svg())
    return 0


if __name__ == "__main__":
    sys.exit(main())

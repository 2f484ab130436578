"""Track 1: ten entry points, three sections of pegs, ramps and bumpers whose
bounce changes at random, ten teleport bins."""

from .common import *  # noqa: F401,F403  (the shared scene vocabulary)

TRACK_ID = "1"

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


def scene():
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


def icon_svg():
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

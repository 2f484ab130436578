"""Shared pieces of the course scenes: rounding, shapes, nodes, bodies, areas
and the icon drawn from a scene's own drawings. World units are pixels, y down."""

import json
import math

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


# ---------------------------------------------------------------- icons

ICON_SIZE = (300, 170)
ICON_BACKGROUND = "161a33"
TRACK_BOUNDS = (400, 0, 1440, 925)   # map px: where every track lies


def _rgba(colour):
    """A scene colour ("ff8000", "#ff800080", [r, g, b(, a)]) as floats 0..1."""
    if isinstance(colour, list):
        c = [float(v) for v in colour]
        return c + [1.0] * (4 - len(c))
    text = colour.lstrip("#")
    c = [int(text[i:i + 2], 16) / 255 for i in range(0, len(text), 2)]
    return c + [1.0] * (4 - len(c))


def _compose(parent, props):
    """The transform (x, y, rotation in radians, sx, sy) of a child node."""
    px, py, pa, psx, psy = parent
    x, y = props.get("position", [0, 0])
    scale = props.get("scale", [1, 1])
    sx, sy = (scale, scale) if isinstance(scale, (int, float)) else scale
    ca, sa = math.cos(pa), math.sin(pa)
    gx = px + (x * psx) * ca - (y * psy) * sa
    gy = py + (x * psx) * sa + (y * psy) * ca
    return (gx, gy, pa + math.radians(props.get("rotation", 0)), psx * sx, psy * sy)


def _apply(xf, point):
    x, y, a, sx, sy = xf
    px, py = point[0] * sx, point[1] * sy
    return (x + px * math.cos(a) - py * math.sin(a), y + px * math.sin(a) + py * math.cos(a))


def icon_from_scene(scene, bounds=TRACK_BOUNDS):
    """A 300 x 170 SVG of a track drawn from its scene's own drawings
    (Polygon2D and Line2D nodes, tinted by their ancestors' modulate), the
    map area `bounds` (x0, y0, x1, y1) fitted into the picture."""
    w, h = ICON_SIZE
    x0, y0, x1, y1 = bounds
    s = min((w - 10) / (x1 - x0), (h - 10) / (y1 - y0))
    ox = (w - (x1 - x0) * s) / 2 - x0 * s
    oy = (h - (y1 - y0) * s) / 2 - y0 * s
    body = [f'<rect width="{w}" height="{h}" rx="12" fill="#{ICON_BACKGROUND}"/>']

    def colour_attrs(rgba, kind):
        hex_ = "".join(f"{round(min(max(c, 0), 1) * 255):02x}" for c in rgba[:3])
        return f'{kind}="#{hex_}" {kind}-opacity="{r(rgba[3])}"'

    def walk(n, xf, tint):
        props = n.get("props", {})
        if props.get("visible", True) is False:
            return
        xf = _compose(xf, props)
        if "modulate" in props:
            tint = [a * b for a, b in zip(tint, _rgba(props["modulate"]))]
        if n.get("type") in ("Polygon2D", "Line2D") and props.get("points"):
            rgba = [a * b for a, b in zip(tint, _rgba(props.get("color", [1, 1, 1, 1])))]
            points = [_apply(xf, p) for p in props["points"]]
            d = "M" + " L".join(f"{r(ox + x * s)},{r(oy + y * s)}" for x, y in points)
            if n["type"] == "Polygon2D":
                body.append(f'<path d="{d} Z" {colour_attrs(rgba, "fill")}/>')
            else:
                closed = " Z" if props.get("closed") else ""
                width = r(max(props.get("width", 2) * s, 0.8))
                body.append(f'<path d="{d}{closed}" fill="none" stroke-width="{width}" '
                            f'{colour_attrs(rgba, "stroke")}/>')
        for c in n.get("children", []):
            walk(c, xf, tint)

    walk(scene["root"], (0, 0, 0, 1, 1), [1, 1, 1, 1])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n' + "\n".join(body) + "\n</svg>\n")

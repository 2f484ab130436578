#!/usr/bin/env python3
"""Draws the project's own flags as SVG: the ceremonial counties of England,
which have no packaged flag set, and the current flags of two US states whose
rectangles the installed state set predates.

Usage: python3 draw_flags.py OUT_DIR   (writes OUT_DIR/<CODE>.svg)

Each drawing follows the county's flag as closely as simple shapes allow;
the charges (animals, roses, crowns) are simplified silhouettes. Counties
without any flag design get a design of our own in heraldic colours; the
list with the reasoning is in docs/marble-codes.md.
"""
import math
import os
import sys

W, H = 600, 400  # county flags are drawn at 3:2

# Heraldic tinctures, as bright flat colours.
OR = "#ffcc00"
GULES = "#cf142b"
AZURE = "#0055a4"
SKY = "#5aa0dc"
VERT = "#128a3c"
SABLE = "#111111"
ARGENT = "#ffffff"
PURPURE = "#7a1e48"


def svg(body, w=W, h=H):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{body}</svg>\n')


def rect(x, y, w, h, fill):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"/>'


def field(fill, w=W, h=H):
    return rect(0, 0, w, h, fill)


def g(body, tx=0, ty=0, s=1.0, extra=""):
    return f'<g transform="translate({tx} {ty}) scale({s})"{extra}>{body}</g>'


def path(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}"{extra}/>'


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{extra}/>'


def wave_path(y, amp, n, y_end, w=W):
    """A band from a wavy top edge at y down to y_end (n whole waves)."""
    step = w / (2 * n)
    d = f"M0 {y}"
    for i in range(2 * n):
        cx = step * i + step / 2
        cy = y - amp if i % 2 == 0 else y + amp
        d += f" Q{cx:.1f} {cy:.1f} {step * (i + 1):.1f} {y}"
    d += f" L{w} {y_end} L0 {y_end} Z"
    return d


def barry_wavy(y0, y1, count, colours, amp=12, waves=3, w=W):
    """count wavy bars between y0 and y1, colours alternating."""
    h = (y1 - y0) / count
    out = rect(0, y0, w, y1 - y0, colours[0])
    for i in range(1, count):
        out += path(wave_path(y0 + i * h, amp, waves, y1, w), colours[i % len(colours)])
    return out


def cross(cx, cy, t, fill, w=W, h=H):
    return rect(cx - t / 2, 0, t, h, fill) + rect(0, cy - t / 2, w, t, fill)


def rose(cx, cy, r, petal=GULES, inner=None, barb=VERT, seed=OR):
    out = ""
    for k in range(5):
        a = math.radians(k * 72 - 90 + 36)
        out += path(f"M0 0 L{0.25 * r:.1f} {-0.55 * r:.1f} L0 {-0.98 * r:.1f} "
                    f"L{-0.25 * r:.1f} {-0.55 * r:.1f} Z", barb,
                    f' transform="translate({cx} {cy}) rotate({k * 72 + 36})"')
    for k in range(5):
        a = math.radians(k * 72 - 90)
        out += circle(cx + 0.45 * r * math.cos(a), cy + 0.45 * r * math.sin(a), 0.42 * r, petal)
    out += circle(cx, cy, 0.5 * r, petal)
    if inner:
        for k in range(5):
            a = math.radians(k * 72 - 90 + 36)
            out += circle(cx + 0.25 * r * math.cos(a), cy + 0.25 * r * math.sin(a), 0.22 * r, inner)
        out += circle(cx, cy, 0.28 * r, inner)
    out += circle(cx, cy, 0.14 * r, seed)
    return out


def crown(cx, cy, w, fill, jewel=None):
    """A simple open crown, w wide, its band's bottom at cy."""
    h = w * 0.6
    x0 = cx - w / 2
    d = (f"M{x0} {cy} L{x0} {cy - h * 0.35} L{x0 - w * 0.05} {cy - h * 0.95} "
         f"L{x0 + w * 0.22} {cy - h * 0.55} L{cx - w * 0.12} {cy - h} L{cx} {cy - h * 0.6} "
         f"L{cx + w * 0.12} {cy - h} L{x0 + w * 0.78} {cy - h * 0.55} "
         f"L{x0 + w * 1.05} {cy - h * 0.95} L{x0 + w} {cy - h * 0.35} L{x0 + w} {cy} Z")
    out = path(d, fill)
    for px, py in ((x0 - w * 0.05, cy - h * 0.95), (cx - w * 0.12, cy - h),
                   (cx + w * 0.12, cy - h), (x0 + w * 1.05, cy - h * 0.95)):
        out += circle(px, py, w * 0.06, fill)
    if jewel:
        out += rect(x0 + w * 0.08, cy - h * 0.28, w * 0.84, h * 0.14, jewel)
    return out


def star(cx, cy, r, fill, points=5, inner=0.4, rot=0):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot - 90 + i * 180 / points)
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"/>'


# Charges drawn in a 100 x 100 box, origin at the top left; placed with g().

LION_PASSANT = ("M8 58 C8 48 14 40 24 38 L30 30 C28 22 34 14 42 16 C48 12 56 16 56 24 "
                "C58 28 56 32 54 34 L70 36 C78 36 84 40 86 46 C90 38 92 28 90 18 "
                "C96 24 98 36 94 46 C92 52 90 56 88 58 L90 74 L84 74 L82 62 L72 64 L74 74 "
                "L68 74 L64 62 L44 62 L44 74 L38 74 L36 62 L28 62 L26 74 L20 74 L22 60 "
                "C16 62 10 62 8 58 Z")
HORSE_RAMPANT = ("M30 96 L36 70 C28 62 26 50 32 40 L26 30 C20 28 14 22 18 16 C24 18 28 22 "
                 "32 24 L36 18 C40 10 50 6 58 8 L66 4 L64 12 C72 14 78 20 80 28 L84 36 "
                 "L78 40 L70 34 C66 40 62 44 60 50 L72 46 C80 44 86 50 86 58 L80 60 "
                 "C78 54 74 52 68 56 L62 62 C66 70 64 80 56 86 L62 96 L54 96 L48 86 "
                 "L44 96 Z M58 60 C72 70 80 80 78 94 L72 94 C72 84 66 76 56 70 Z")
DRAGON_RAMPANT = ("M28 96 L34 74 C24 66 22 54 28 44 L20 42 L24 34 L32 36 C34 28 40 22 48 22 "
                  "L46 12 L54 18 L58 8 L62 18 C70 20 74 28 72 36 L80 34 L76 42 L66 44 "
                  "C62 52 62 58 66 64 L76 60 L74 70 L66 70 C66 80 60 88 52 90 L58 96 L48 96 "
                  "L44 90 L40 96 Z M60 34 C72 20 88 18 96 6 C94 24 86 38 70 46 Z "
                  "M52 88 C66 92 80 86 86 74 C92 80 90 92 80 96 C70 100 58 96 52 92 Z")
STAG = ("M20 96 L24 64 C14 60 12 50 18 44 L40 44 L52 40 L54 30 C50 28 46 24 46 20 L40 18 "
        "L36 8 L42 14 L44 6 L48 16 L52 10 L52 20 C56 22 60 22 62 20 L64 10 L68 18 L72 8 "
        "L72 18 L80 8 L78 20 L70 24 L66 30 L70 36 L64 38 L62 46 C74 48 82 56 82 64 "
        "L86 96 L80 96 L76 72 L70 70 L72 96 L66 96 L62 70 L34 68 L34 96 L28 96 L28 68 Z")
SWAN = ("M14 70 C14 60 22 54 34 54 L58 54 C60 42 58 30 54 22 C50 14 54 6 62 6 C68 6 72 10 "
        "74 14 L84 16 L74 20 C66 18 62 22 64 30 C68 42 70 56 66 66 C80 58 90 54 96 56 "
        "C88 66 80 76 64 80 L30 80 C20 80 14 76 14 70 Z")
BEAR = ("M10 64 C10 52 18 44 30 42 L62 42 C66 34 72 30 80 32 L84 28 L88 32 C92 34 94 38 92 42 "
        "L96 46 L90 50 C88 54 84 56 80 56 L78 60 C78 66 76 72 74 76 L76 92 L68 92 L66 78 "
        "L52 78 L54 92 L46 92 L44 78 L30 78 L30 92 L22 92 L22 76 C14 74 10 70 10 64 Z")
BULL_HEAD = ("M50 96 C38 96 32 88 32 78 L30 52 C22 50 14 44 10 34 C4 26 2 16 6 8 C10 18 16 26 "
             "24 30 C30 28 38 26 50 26 C62 26 70 28 76 30 C84 26 90 18 94 8 C98 16 96 26 90 34 "
             "C86 44 78 50 70 52 L68 78 C68 88 62 96 50 96 Z")
OX = ("M8 58 C6 48 12 40 22 38 L62 36 C66 28 74 24 80 26 L84 18 L88 26 C94 28 96 36 92 40 "
      "L94 48 L86 50 C84 56 80 58 76 58 L74 62 L76 78 L70 78 L66 64 L52 64 L52 78 L46 78 "
      "L44 64 L28 64 L28 78 L22 78 L20 62 C14 62 8 62 8 58 Z")
FOX = ("M4 60 C16 50 30 46 44 46 L66 44 L72 32 L76 40 L80 32 L82 42 C90 44 96 48 98 52 L86 56 "
       "L80 60 L76 72 L70 72 L70 62 L54 62 L48 72 L42 72 L44 62 C30 64 16 66 4 60 Z")
MARTLET = ("M10 52 C20 40 36 34 50 36 L64 30 C70 26 78 26 84 30 L94 32 L84 36 C82 42 76 46 "
           "70 48 L58 52 C48 64 34 68 20 64 L6 70 L12 60 Z M40 40 C50 24 62 16 78 14 "
           "C70 24 62 34 52 42 Z")
BUSTARD = ("M18 58 C22 44 36 36 52 36 L62 26 C64 18 70 14 76 16 L84 20 L76 24 L70 30 L70 40 "
           "C76 48 76 58 70 64 L58 70 L56 90 L52 90 L52 72 L44 72 L40 90 L36 90 L40 70 "
           "C28 68 20 66 18 58 Z M4 52 L20 50 L18 58 Z")
LIVER_BIRD = ("M14 70 C20 56 32 48 46 48 L54 34 C56 26 62 22 68 24 L82 22 L70 30 L68 40 "
              "C76 50 76 62 68 70 L60 74 L62 92 L58 92 L54 76 L46 76 L44 92 L40 92 L42 76 "
              "C30 78 20 76 14 70 Z M82 22 L96 14 L92 20 L98 22 L90 24 Z")
PEAR = ("M50 8 C54 8 56 14 56 20 C58 30 66 38 72 50 C80 66 74 90 50 92 C26 90 20 66 28 50 "
        "C34 38 42 30 44 20 C44 14 46 8 50 8 Z")
SEAX = "M4 52 L14 40 L76 40 L76 60 L40 60 L34 54 L28 60 L16 60 Z"
FLEUR = ("M50 4 C62 16 64 30 56 46 L56 60 L70 60 C70 44 82 32 96 36 C84 40 82 52 88 64 "
         "C76 70 66 68 62 66 L60 70 L70 70 L70 76 L58 76 C60 86 64 92 70 96 L30 96 "
         "C36 92 40 86 42 76 L30 76 L30 70 L40 70 L38 66 C34 68 24 70 12 64 C18 52 16 40 4 36 "
         "C18 32 30 44 30 60 L44 60 L44 46 C36 30 38 16 50 4 Z")
CASTLE = ("M10 96 L10 40 L4 40 L4 24 L12 24 L12 32 L20 32 L20 24 L28 24 L28 40 L34 40 L34 20 "
          "L30 20 L30 6 L38 6 L38 12 L46 12 L46 6 L54 6 L54 12 L62 12 L62 6 L70 6 L70 20 "
          "L66 20 L66 40 L72 40 L72 24 L80 24 L80 32 L88 32 L88 24 L96 24 L96 40 L90 40 L90 96 "
          "L60 96 L60 72 C60 64 40 64 40 72 L40 96 Z")
SHIP = ("M4 70 L96 70 C92 84 82 92 70 92 L30 92 C18 92 8 84 4 70 Z M48 6 L52 6 L52 70 L48 70 Z "
        "M56 12 C74 22 80 40 78 62 L56 62 Z M44 16 C30 28 24 44 26 62 L44 62 Z")
HORSESHOE = ("M20 20 C20 60 30 90 50 90 C70 90 80 60 80 20 L66 20 C66 54 60 76 50 76 "
             "C40 76 34 54 34 20 Z")
ACORN = ("M50 98 C40 98 34 86 34 72 L66 72 C66 86 60 98 50 98 Z M30 74 C30 62 40 56 50 56 "
         "C60 56 70 62 70 74 Z M48 44 L52 44 L52 58 L48 58 Z")
GARB = ("M46 96 L40 60 C26 56 18 40 20 16 C30 26 36 34 42 44 L44 8 C48 18 50 30 50 44 "
        "L56 8 C58 22 58 34 56 44 C62 34 70 26 80 16 C82 40 74 56 60 60 L54 96 Z "
        "M34 56 L66 56 L66 66 L34 66 Z")
LEOPARD_FACE = ("M50 10 C58 10 64 14 68 18 L80 8 L82 26 C90 36 92 50 88 62 C84 80 68 92 50 92 "
                "C32 92 16 80 12 62 C8 50 10 36 18 26 L20 8 L32 18 C36 14 42 10 50 10 Z")
OAK = ("M44 96 L46 64 C30 66 16 58 16 44 C16 34 22 28 30 26 C30 14 40 6 52 8 C62 8 70 14 72 22 "
       "C82 24 88 32 86 42 C86 56 72 66 56 64 L58 96 Z")
KNOT = ("M50 30 C30 10 6 20 8 40 C10 58 34 62 50 50 C66 62 90 58 92 40 C94 20 70 10 50 30 Z "
        "M50 36 C40 26 20 22 18 40 C18 52 36 52 50 44 C64 52 82 52 82 40 C80 22 60 26 50 36 Z")


def charge(d, x, y, size, fill, flip=False, extra=""):
    """Places a 100-unit charge with its box's top left at (x, y), size units wide."""
    s = size / 100
    t = f"translate({x + (size if flip else 0)} {y}) scale({-s if flip else s} {s})"
    return f'<path d="{d}" fill="{fill}" fill-rule="evenodd" transform="{t}"{extra}/>'


def centred(d, cx, cy, size, fill, flip=False):
    return charge(d, cx - size / 2, cy - size / 2, size, fill, flip)


def sussex():
    out = field(AZURE)
    for (x, y) in ((150, 70), (300, 70), (450, 70), (225, 175), (375, 175), (300, 280)):
        out += centred(MARTLET, x, y + 20, 95, OR)
    return out


def yorkshire_rose(bg):
    return field(bg) + rose(300, 200, 120, petal=ARGENT, barb=VERT, seed=OR)


def ring_of_discs(cx, cy, r, n, dr, fill):
    return "".join(circle(cx + r * math.cos(math.radians(90 + k * 360 / n)),
                          cy - r * math.sin(math.radians(90 + k * 360 / n)), dr, fill)
                   for k in range(n))


def clipped(clip_id, clip_shape, body):
    return (f'<clipPath id="{clip_id}">{clip_shape}</clipPath>'
            f'<g clip-path="url(#{clip_id})">{body}</g>')


def flags():
    f = {}

    # Quarterly gold and red, a white wavy bend bearing a blue wavy bendlet.
    # The bend: a wavy band drawn level and turned onto the diagonal.
    def wavy_band(y0, y1):
        top = "".join(f" Q{x + 50} {y0 - 18 if (x // 100) % 2 == 0 else y0 + 18} {x + 100} {y0}"
                      for x in range(-400, 400, 100))
        bottom = "".join(f" Q{x - 50} {y1 - 18 if (x // 100) % 2 == 0 else y1 + 18} {x - 100} {y1}"
                         for x in range(400, -400, -100))
        return f"M-400 {y0}{top} L400 {y1}{bottom} Z"
    turn = f' transform="translate(300 200) rotate({math.degrees(math.atan2(400, 600)):.2f})"'
    bend = path(wavy_band(-50, 50), ARGENT, turn) + path(wavy_band(-16, 16), AZURE, turn)
    f["GB-BDS"] = (rect(0, 0, 300, 200, OR) + rect(300, 0, 300, 200, GULES) +
                   rect(0, 200, 300, 200, GULES) + rect(300, 200, 300, 200, OR) +
                   bend)

    # Green, a gold stag beneath a gold oak tree.
    f["GB-BRK"] = (field(VERT) + centred(OAK, 300, 120, 200, OR) +
                   centred(STAG, 300, 250, 210, OR))

    # Red, a gold castle and a ship issuing from it, over blue and white waves.
    f["GB-BST"] = (field(GULES) + barry_wavy(300, 400, 4, [ARGENT, AZURE], amp=10, waves=4) +
                   charge(CASTLE, 70, 90, 200, OR) + charge(SHIP, 290, 120, 220, OR) +
                   path("M346 132 C384 156 396 196 392 238 L346 238 Z M334 146 C300 176 292 204 "
                        "296 238 L334 238 Z", ARGENT))

    # Red and black halves, a white swan.
    f["GB-BKM"] = (rect(0, 0, 300, 400, GULES) + rect(300, 0, 300, 400, SABLE) +
                   centred(SWAN, 300, 200, 300, ARGENT) +
                   rect(256, 236, 40, 10, OR))

    # Gold, blue and white wavy bars below, three blue crowns above.
    f["GB-CAM"] = (field(OR) + barry_wavy(220, 400, 5, [AZURE, ARGENT], amp=12, waves=3) +
                   crown(150, 160, 90, AZURE) + crown(300, 160, 90, AZURE) +
                   crown(450, 160, 90, AZURE))

    # Red hoist with three gold lions, blue fly with three gold wheatsheaves.
    f["GB-CHS"] = (rect(0, 0, 300, 400, GULES) + rect(300, 0, 300, 400, AZURE) +
                   "".join(charge(LION_PASSANT, 80, y, 150, OR) for y in (10, 140, 270)) +
                   centred(GARB, 385, 120, 130, OR) + centred(GARB, 515, 120, 130, OR) +
                   centred(GARB, 450, 290, 130, OR))

    # White, a red cross, a red sword in the upper hoist.
    f["GB-LND"] = (field(ARGENT) + cross(300, 200, 90, GULES) +
                   rect(128, 30, 16, 120, GULES) + rect(104, 54, 64, 14, GULES) +
                   path("M128 150 L144 150 L136 172 Z", GULES))

    # Black, a white cross.
    f["GB-CON"] = field(SABLE) + cross(300, 200, 80, ARGENT)

    # Green above, blue and white wavy bars below, a white flower.
    flower = "".join(f'<ellipse cx="300" cy="88" rx="26" ry="52" fill="{ARGENT}" '
                     f'transform="rotate({k * 72} 300 130)"/>' for k in range(5))
    f["GB-CMA"] = (field(VERT) + barry_wavy(230, 400, 5, [SKY, ARGENT], amp=12, waves=3) +
                   flower + circle(300, 130, 22, OR))

    # Blue, a green cross edged white, a Tudor rose at the centre.
    f["GB-DBY"] = (field(SKY) + cross(300, 200, 110, ARGENT) + cross(300, 200, 70, VERT) +
                   circle(300, 200, 72, ARGENT) +
                   rose(300, 200, 64, petal=GULES, inner=ARGENT, barb=VERT, seed=OR))

    # Green, a white Nordic cross edged black.
    f["GB-DEV"] = (field(VERT) + rect(170, 0, 90, 400, SABLE) + rect(0, 155, 600, 90, SABLE) +
                   rect(185, 0, 60, 400, ARGENT) + rect(0, 170, 600, 60, ARGENT))

    # White, a red cross edged gold.
    f["GB-DOR"] = field(ARGENT) + cross(300, 200, 110, OR) + cross(300, 200, 70, GULES)

    # Blue and gold divided diagonally, a cross counterchanged.
    xs = (rect(270, 60, 60, 280, "C") + rect(160, 170, 280, 60, "C") +
          path("M240 60 L360 60 L330 110 L270 110 Z M240 340 L360 340 L330 290 L270 290 Z "
               "M160 140 L160 260 L210 230 L210 170 Z M440 140 L440 260 L390 230 L390 170 Z", "C"))
    upper = "M0 0 L600 0 L600 400 Z"
    f["GB-DUR"] = (field(OR) + path(upper, AZURE) +
                   clipped("dur-a", path("M0 0 L600 400 L0 400 Z", "#000"),
                           xs.replace('"C"', f'"{AZURE}"')) +
                   clipped("dur-b", path(upper, "#000"), xs.replace('"C"', f'"{OR}"')))

    # Blue above, green below, parted by white and gold waves, a white rose.
    f["GB-ERY"] = (field(SKY) + path(wave_path(230, 14, 3, 400), OR) +
                   path(wave_path(250, 14, 3, 400), ARGENT) +
                   path(wave_path(270, 14, 3, 400), VERT) +
                   rose(300, 150, 95, petal=ARGENT, barb=VERT, seed=OR))

    f["GB-ESX"] = sussex()
    f["GB-WSX"] = sussex()

    # Red, three white seaxes with gold hilts, points to the hoist.
    seax = ""
    for y in (40, 150, 260):
        seax += charge(SEAX, 120, y, 330, ARGENT)
        seax += rect(371, y + 150, 100, 30, OR) + circle(478, y + 165, 18, OR)
    f["GB-ESS"] = field(GULES) + g(seax, -30, -110, 1.0)

    # Green above, blue below, parted by a white wave.
    f["GB-GLS"] = (field(VERT) + path(wave_path(190, 16, 3, 400), ARGENT) +
                   path(wave_path(222, 16, 3, 400), AZURE) +
                   centred(OAK, 300, 100, 140, OR))

    # No flag: the former county council's arms as a banner, white and blue
    # wavy bars under a red chief with a gold crown.
    f["GB-GTL"] = (barry_wavy(120, 400, 7, [ARGENT, AZURE], amp=10, waves=4) +
                   rect(0, 0, 600, 120, GULES) + crown(300, 105, 110, OR))

    # No flag: our design in red and gold, ten gold discs for the ten boroughs.
    f["GB-GTM"] = (field(GULES) + ring_of_discs(300, 200, 130, 10, 22, OR) +
                   circle(300, 200, 60, OR) + circle(300, 200, 40, GULES))

    # Blue, a red rose edged gold under a gold crown.
    f["GB-HAM"] = (field(AZURE) + crown(300, 120, 140, OR, jewel=GULES) +
                   circle(300, 250, 100, OR) +
                   rose(300, 250, 92, petal=GULES, barb=VERT, seed=OR))

    # Red, a white bull's head above blue and white waves.
    f["GB-HEF"] = (field(GULES) + barry_wavy(300, 400, 4, [ARGENT, AZURE], amp=10, waves=4) +
                   centred(BULL_HEAD, 300, 160, 230, ARGENT))

    # White and blue wavy bars, a gold hart.
    f["GB-HRT"] = (barry_wavy(0, 400, 8, [ARGENT, AZURE], amp=10, waves=4) +
                   circle(300, 200, 150, AZURE) + centred(STAG, 300, 200, 250, OR))

    # Blue, a white diamond edged gold above white waves.
    f["GB-IOW"] = (field(AZURE) +
                   path("M300 40 L450 170 L300 300 L150 170 Z", OR) +
                   path("M300 62 L426 170 L300 278 L174 170 Z", ARGENT) +
                   path(wave_path(320, 10, 4, 340), ARGENT) + path(wave_path(352, 10, 4, 372),
                                                                  ARGENT))

    # Red, a white horse rampant.
    f["GB-KEN"] = field(GULES) + centred(HORSE_RAMPANT, 300, 200, 330, ARGENT)

    # Gold, a red rose.
    f["GB-LAN"] = field(OR) + rose(300, 200, 150, petal=GULES, barb=VERT, seed=OR)

    # Red, a white cinquefoil; a gold chief with a red fox.
    cinq = "".join(circle(300 + 70 * math.cos(math.radians(k * 72 - 90)),
                          240 + 70 * math.sin(math.radians(k * 72 - 90)), 50, ARGENT)
                   for k in range(5))
    f["GB-LEC"] = (field(GULES) + cinq + circle(300, 240, 30, GULES) +
                   rect(0, 0, 600, 110, OR) + charge(FOX, 180, -70, 240, GULES))

    # Green and blue quarters, a red cross edged gold, a gold fleur-de-lis.
    f["GB-LIN"] = (rect(0, 0, 300, 200, VERT) + rect(300, 0, 300, 200, AZURE) +
                   rect(0, 200, 300, 200, AZURE) + rect(300, 200, 300, 200, VERT) +
                   cross(300, 200, 110, OR) + cross(300, 200, 70, GULES) +
                   circle(300, 200, 80, OR) + centred(FLEUR, 300, 200, 130, GULES))

    # No flag: our design in blue, white and gold, a gold liver bird over waves.
    f["GB-MSY"] = (field(AZURE) + barry_wavy(280, 400, 4, [AZURE, ARGENT], amp=10, waves=4) +
                   centred(LIVER_BIRD, 300, 150, 240, OR))

    # Gold and black halves, a white bend.
    f["GB-NFK"] = (rect(0, 0, 300, 400, OR) + rect(300, 0, 300, 400, SABLE) +
                   path("M0 0 L90 0 L600 340 L600 400 L510 400 L0 60 Z", ARGENT))

    # The Yorkshire flag: blue, a white rose.
    f["GB-NYK"] = yorkshire_rose(AZURE)

    # Claret, a gold rose under a gold crown.
    f["GB-NTH"] = (field(PURPURE) + crown(300, 130, 130, OR) +
                   rose(300, 260, 100, petal=OR, barb=VERT, seed=GULES))

    # Eight vertical stripes of gold and red.
    f["GB-NBL"] = "".join(rect(75 * i, 0, 75, 400, OR if i % 2 == 0 else GULES) for i in range(8))

    # Green, a gold cross with a green border, a gold bow and arrow at the centre.
    f["GB-NTT"] = (field(VERT) + cross(300, 200, 100, OR) + cross(300, 200, 40, VERT) +
                   circle(300, 200, 70, OR) + star(300, 200, 56, VERT, points=8, inner=0.45))

    # White and blue wavy bars, a red ox crossing them.
    f["GB-OXF"] = (barry_wavy(0, 400, 7, [ARGENT, AZURE], amp=10, waves=4) +
                   rect(0, 0, 600, 170, ARGENT) + centred(OX, 300, 190, 330, GULES))

    # Green, a gold horseshoe among gold acorns.
    f["GB-RUT"] = (field(VERT) + centred(HORSESHOE, 300, 190, 250, OR) +
                   "".join(centred(ACORN, x, y, 70, OR) for x, y in
                           ((100, 90), (500, 90), (100, 310), (500, 310), (300, 355))))

    # Gold and blue halves, three leopards' faces counterchanged.
    faces = (centred(LEOPARD_FACE, 150, 110, 150, "C") + centred(LEOPARD_FACE, 450, 110, 150, "C") +
             centred(LEOPARD_FACE, 300, 290, 150, "C"))
    f["GB-SHR"] = (rect(0, 0, 300, 400, AZURE) + rect(300, 0, 300, 400, OR) +
                   clipped("shr-a", rect(0, 0, 300, 400, "#000"), faces.replace('"C"', f'"{OR}"')) +
                   clipped("shr-b", rect(300, 0, 300, 400, "#000"),
                           faces.replace('"C"', f'"{AZURE}"')))

    # Gold, a red dragon rampant.
    f["GB-SOM"] = field(OR) + centred(DRAGON_RAMPANT, 300, 200, 340, GULES)

    # No flag: our design, the white rose of Yorkshire on black over gold.
    f["GB-SYK"] = (rect(0, 0, 600, 400, SABLE) + rect(0, 300, 600, 100, OR) +
                   rose(300, 160, 115, petal=ARGENT, barb=VERT, seed=OR))

    # Gold, a red chevron, a red Stafford knot above.
    f["GB-STS"] = (field(OR) + path("M0 400 L300 150 L600 400 L600 310 L300 60 L0 310 Z", GULES) +
                   centred(KNOT, 300, 300, 170, GULES))

    # Blue, a gold crown pierced by two silver arrows in saltire.
    arrows = ""
    for a in (40, -40):
        arrows += (f'<g transform="rotate({a} 300 200)">' + rect(292, 40, 16, 300, ARGENT) +
                   path("M286 40 L300 8 L314 40 Z", ARGENT) +
                   path("M292 340 L280 372 L300 356 L320 372 L308 340 Z", ARGENT) + "</g>")
    f["GB-SFK"] = field(AZURE) + arrows + crown(300, 250, 190, OR, jewel=GULES)

    # Blue and gold chequy.
    f["GB-SRY"] = "".join(rect(100 * i, 100 * j, 100, 100, OR if (i + j) % 2 == 0 else AZURE)
                          for i in range(6) for j in range(4))

    # No flag: our design in red, white and gold, a gold castle over the rivers.
    f["GB-TWR"] = (field(GULES) + barry_wavy(270, 400, 5, [ARGENT, AZURE], amp=10, waves=4) +
                   charge(CASTLE, 210, 60, 180, OR))

    # Red, a white bear and ragged staff.
    staff = ("M70 4 L80 4 L80 22 L88 20 L86 30 L80 32 L80 60 L88 58 L86 68 L80 70 L80 96 L70 96 "
             "L70 76 L62 78 L64 68 L70 66 L70 40 L62 42 L64 32 L70 30 Z")
    f["GB-WAR"] = (field(GULES) + charge(staff, 200, 20, 360, ARGENT) +
                   centred(BEAR, 250, 250, 300, ARGENT))

    # No flag: our design in blue and gold, three gold chevrons of industry.
    f["GB-WMD"] = (field(AZURE) + "".join(
        path(f"M60 {y} L300 {y - 150} L540 {y} L540 {y + 40} L300 {y - 110} L60 {y + 40} Z", OR)
        for y in (200, 290, 380)))

    # No flag: our design, the white rose of Yorkshire on green.
    f["GB-WYK"] = yorkshire_rose(VERT)

    # Green and white stripes, a bustard on a white disc.
    f["GB-WIL"] = ("".join(rect(0, 80 * i, 600, 80, VERT if i % 2 == 0 else ARGENT)
                           for i in range(5)) +
                   circle(300, 200, 120, ARGENT) + circle(300, 200, 120, "none",
                                                         f' stroke="{VERT}" stroke-width="10"') +
                   centred(BUSTARD, 300, 200, 200, "#6b4a22"))

    # White above, blue and white wavy bars below, three black pears.
    f["GB-WOR"] = (field(VERT) + barry_wavy(280, 400, 4, [ARGENT, AZURE], amp=10, waves=4) +
                   "".join(centred(PEAR, x, 140, 120, ARGENT) for x in (150, 300, 450)) +
                   "".join(centred(PEAR, x, 145, 96, SABLE) for x in (150, 300, 450)))

    out = {code: svg(body) for code, body in f.items()}

    # Mississippi: a blue band between red bars, thin gold stripes, a white
    # magnolia in a ring of white stars with a gold star on top (5:3).
    mw, mh = 500, 300
    ring = "".join(star(250 + 95 * math.cos(math.radians(-90 + k * 360 / 20)),
                        150 + 95 * math.sin(math.radians(-90 + k * 360 / 20)), 9,
                        OR if k == 0 else ARGENT) for k in range(20))
    petals = "".join(f'<ellipse cx="250" cy="118" rx="18" ry="34" fill="{ARGENT}" '
                     f'transform="rotate({k * 45} 250 150)"/>' for k in range(8))
    out["US-MS"] = svg(rect(0, 0, mw, mh, "#cf102d") + rect(90, 0, 320, mh, OR) +
                       rect(100, 0, 300, mh, "#002a5c") + ring + petals +
                       circle(250, 150, 14, OR) +
                       path("M200 190 C220 210 280 210 300 190 L296 200 C276 216 224 216 204 200 Z",
                            "#128a3c"), mw, mh)

    # Minnesota: a dark blue hoist shape with a white eight-pointed star on
    # light blue (5:3).
    out["US-MN"] = svg(rect(0, 0, mw, mh, "#52c9e8") +
                       path("M0 0 L180 0 L230 150 L180 300 L0 300 Z", "#002d5d") +
                       star(105, 150, 58, ARGENT, points=8, inner=0.45), mw, mh)
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_flags.py OUT_DIR")
    os.makedirs(sys.argv[1], exist_ok=True)
    for code, text in flags().items():
        with open(os.path.join(sys.argv[1], f"{code}.svg"), "w", encoding="utf-8") as fh:
            fh.write(text)


if __name__ == "__main__":
    main()

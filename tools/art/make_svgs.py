#!/usr/bin/env python3
"""Writes every SVG source of the game's textures into a folder.

Usage: make_svgs.py OUT_DIR

Each texture is described once here as an SVG document together with the pixel
size it is rendered at; OUT_DIR receives one <name>.svg per texture and a file
`list.txt` with lines "relative/path.png WIDTH HEIGHT" that build.sh renders.
Only the Python standard library is used, so the output is the same on every
machine; the shapes are drawn from geometry, no font is involved.
"""

import math
import os
import sys

# One palette for the whole interface: dark ink, a night-blue panel, a warm
# orange for actions, teal for "on", and gold for highlights.
INK = "#161a33"
NIGHT = "#232a4d"
NIGHT_LIGHT = "#3a4680"
ORANGE = "#ff9a1f"
ORANGE_LIGHT = "#ffc15a"
ORANGE_DARK = "#c75a00"
TEAL = "#22c3a6"
TEAL_DARK = "#11806d"
GOLD = "#ffd23f"
GREY = "#8a90a8"
GREY_DARK = "#5b6078"

TEXTURES = []  # (relative png path, width, height, svg text)


def svg(w, h, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
        f'viewBox="0 0 {w} {h}">\n<defs>{defs}</defs>\n{body}\n</svg>\n'
    )


def add(path, w, h, body, defs=""):
    TEXTURES.append((path, w, h, svg(w, h, body, defs)))


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f"{s}</linearGradient>")


def radial(id_, stops, cx=0.35, cy=0.3, r=0.75):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">'
            f"{s}</radialGradient>")


def ring_path(cx, cy, r_out, r_in):
    """A ring as one even-odd path, so its centre stays transparent."""
    def circle(r):
        return (f"M{cx - r},{cy} a{r},{r} 0 1 0 {2 * r},0 "
                f"a{r},{r} 0 1 0 {-2 * r},0 Z ")
    return circle(r_out) + circle(r_in)


# ---------------------------------------------------------------- race marks

def target():
    # Drawn around a marble of radius 9 px at a scale of 0.085: the inner edge
    # (r 112 -> 9.5 px on screen) clears the marble, the ring is ~2 px thick.
    c = 140
    defs = linear("g", [(0, "#fff3a0"), (0.5, GOLD), (1, "#ff9a1f")])
    body = (
        f'<path d="{ring_path(c, c, 137, 109)}" fill="{INK}" fill-rule="evenodd"/>'
        f'<path d="{ring_path(c, c, 131, 115)}" fill="url(#g)" fill-rule="evenodd"/>'
    )
    add("target.png", 280, 280, body, defs)


def item_selected():
    # White so the layout can tint it: the participant and followed-marble
    # marks are the same image in two colours, drawn over a round flag.
    c = 75
    body = (
        f'<path d="{ring_path(c, c, 74, 62)}" fill="{INK}" fill-opacity="0.55" '
        f'fill-rule="evenodd"/>'
        f'<path d="{ring_path(c, c, 72, 64)}" fill="#ffffff" fill-rule="evenodd"/>'
    )
    add("item_selected.png", 150, 150, body)


def check_badge():
    # A participant's mark: a filled teal disc with a white tick, so that a
    # chosen flag reads as chosen at any size (a thin ring alone does not).
    body = (
        f'<circle cx="32" cy="32" r="30" fill="{INK}" fill-opacity="0.55"/>'
        f'<circle cx="32" cy="32" r="27" fill="{TEAL}" stroke="#ffffff" stroke-width="4"/>'
        '<path d="M18,33 L28,43 L47,22" fill="none" stroke="#ffffff" stroke-width="7" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )
    add("check_badge.png", 64, 64, body)


def track_outline():
    # A frame stretched over a 300 x 300 track icon.
    defs = linear("g", [(0, "#fff1a8"), (0.5, GOLD), (1, ORANGE)])
    outer = 'x="3" y="3" width="294" height="294" rx="30"'
    body = (
        f'<rect {outer} fill="none" stroke="{INK}" stroke-width="6"/>'
        '<rect x="12" y="12" width="276" height="276" rx="22" fill="none" '
        'stroke="url(#g)" stroke-width="14"/>'
        f'<rect x="21" y="21" width="258" height="258" rx="15" fill="none" '
        f'stroke="{INK}" stroke-opacity="0.6" stroke-width="3"/>'
    )
    add("track_outline.png", 300, 300, body, defs)


def padlock(open_):
    # 150 x 150, drawn centred on a 300 x 300 track button.
    defs = (linear("body", [(0, ORANGE_LIGHT), (1, ORANGE_DARK)])
            + linear("metal", [(0, "#f2f4fa"), (1, "#9aa2bd")], 0, 0, 1, 0))
    if open_:
        # Shackle lifted out of the body: the left leg stands clear of it.
        d = "M101,62 V40 a26,26 0 0 0 -52,0 V48"
    else:
        d = "M49,72 V50 a26,26 0 0 1 52,0 V72"
    shackle = (f'<path d="{d}" fill="none" stroke="{INK}" '
               'stroke-width="22" stroke-linecap="round"/>'
               f'<path d="{d}" fill="none" stroke="url(#metal)" '
               'stroke-width="12" stroke-linecap="round"/>')
    body = (
        shackle
        + f'<rect x="25" y="66" width="100" height="74" rx="16" fill="url(#body)" '
        f'stroke="{INK}" stroke-width="6"/>'
        '<rect x="33" y="72" width="84" height="10" rx="5" fill="#ffffff" '
        'fill-opacity="0.35"/>'
        f'<circle cx="75" cy="98" r="10" fill="{INK}"/>'
        f'<path d="M70,100 L67,124 H83 L80,100 Z" fill="{INK}"/>'
    )
    add("unlocked.png" if open_ else "locked.png", 150, 150, body, defs)


def star_points(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / n
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def medal(name, light, mid, dark, ribbon):
    defs = (radial("disc", [(0, light), (0.6, mid), (1, dark)])
            + linear("rim", [(0, light), (1, dark)]))
    body = (
        # Ribbon: two straps meeting behind the disc.
        f'<path d="M30,4 H56 L76,60 H50 Z" fill="{ribbon[0]}" stroke="{INK}" '
        'stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M98,4 H72 L52,60 H78 Z" fill="{ribbon[1]}" stroke="{INK}" '
        'stroke-width="4" stroke-linejoin="round"/>'
        f'<circle cx="64" cy="82" r="40" fill="url(#rim)" stroke="{INK}" '
        'stroke-width="5"/>'
        f'<circle cx="64" cy="82" r="30" fill="url(#disc)" stroke="{dark}" '
        'stroke-width="3"/>'
        f'<polygon points="{star_points(64, 83, 20, 8.5)}" fill="{light}" '
        f'stroke="{dark}" stroke-width="2.5" stroke-linejoin="round"/>'
        '<ellipse cx="50" cy="66" rx="12" ry="6" fill="#ffffff" fill-opacity="0.45" '
        'transform="rotate(-30 50 66)"/>'
    )
    add(name, 128, 128, body, defs)


def triangles():
    # White, to be tinted by the results board (cyan, orange, purple).
    up = "M32,8 L58,52 Q60,56 55,56 H9 Q4,56 6,52 Z"
    right = "M12,6 L56,30 Q60,32 56,34 L12,58 Q8,60 8,55 V9 Q8,4 12,6 Z"
    add("objects/up-triangle.png", 64, 64, f'<path d="{up}" fill="#ffffff"/>')
    add("objects/right-triangle.png", 64, 64, f'<path d="{right}" fill="#ffffff"/>')


def back_arrow():
    # The back button's arrow, in the ink of button texts. An image rather
    # than a "<" so that no text direction can mirror it.
    d = ("M40,10 Q44,6 48,10 Q52,14 48,18 L28,32 L48,46 Q52,50 48,54 Q44,58 40,54 "
         "L14,36 Q9,32 14,28 Z")
    add("ui/back_arrow.png", 64, 64, f'<path d="{d}" fill="{INK}"/>')


def heart_path(cx, top, w):
    """A heart of width w whose notch is at (cx, top)."""
    s = w / 100.0
    pts = [(0, 18), (-12, -4, -50, -2, -50, 26), (-50, 50, -20, 66, 0, 86),
           (20, 66, 50, 50, 50, 26), (50, -2, 12, -4, 0, 18)]
    d = f"M{cx},{top + 18 * s} "
    for p in pts[1:]:
        c = [f"{cx + p[i] * s:.2f},{top + p[i + 1] * s:.2f}" for i in range(0, 6, 2)]
        d += "C" + " ".join(c) + " "
    return d + "Z"


def heart():
    defs = radial("g", [(0, "#ff9ab0"), (0.55, "#ff3d68"), (1, "#b3123a")], 0.35, 0.3, 0.8)
    d = heart_path(64, 16, 112)
    body = (
        f'<path d="{d}" fill="url(#g)" stroke="{INK}" stroke-width="7" '
        'stroke-linejoin="round"/>'
        '<ellipse cx="38" cy="40" rx="14" ry="8" fill="#ffffff" fill-opacity="0.55" '
        'transform="rotate(-35 38 40)"/>'
    )
    add("heart.png", 128, 128, body, defs)


def chest():
    defs = (linear("wood", [(0, "#b8733a"), (1, "#6e3b17")])
            + linear("lid", [(0, "#cf8a4a"), (1, "#8a4c22")])
            + linear("gold", [(0, "#fff1a8"), (1, "#e0a000")], 0, 0, 1, 1)
            + radial("glow", [(0, "#fff6c0"), (1, "#fff6c0")], 0.5, 0.5, 0.5))
    body = (
        # Soft glow behind the chest.
        '<ellipse cx="96" cy="104" rx="88" ry="80" fill="#ffe38a" fill-opacity="0.25"/>'
        # Box.
        f'<rect x="26" y="92" width="140" height="76" rx="10" fill="url(#wood)" '
        f'stroke="{INK}" stroke-width="6"/>'
        # Lid: a rounded top.
        f'<path d="M26,96 V74 Q26,36 96,36 Q166,36 166,74 V96 Z" fill="url(#lid)" '
        f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        # Gold bands.
        f'<rect x="46" y="38" width="16" height="130" fill="url(#gold)" '
        f'stroke="{INK}" stroke-width="4"/>'
        f'<rect x="130" y="38" width="16" height="130" fill="url(#gold)" '
        f'stroke="{INK}" stroke-width="4"/>'
        f'<rect x="22" y="88" width="148" height="12" rx="4" fill="url(#gold)" '
        f'stroke="{INK}" stroke-width="4"/>'
        # Lock plate with a heart.
        f'<rect x="78" y="82" width="36" height="40" rx="8" fill="url(#gold)" '
        f'stroke="{INK}" stroke-width="5"/>'
        f'<path d="{heart_path(96, 92, 22)}" fill="#e8204c"/>'
        # Sparkles.
        f'<polygon points="{star_points(160, 26, 14, 4, 4)}" fill="#ffffff"/>'
        f'<polygon points="{star_points(30, 46, 9, 3, 4)}" fill="#ffffff"/>'
    )
    add("chest.png", 192, 192, body, defs)


# ---------------------------------------------------------------------- logo

def logo():
    """'Quandrel' in rounded strokes; the Q is a glossy marble."""
    sw = 26  # stroke width of the letters, px
    gap = 34  # space between letters, px
    xh = 100  # x-height
    letters = []  # (advance, path)
    letters.append((90, f"M0,-{xh} V-40 a40,40 0 0 0 80,0 V-{xh} M80,-{xh} V0"))
    letters.append((90, "M45,-5 a45,45 0 1 1 0,-90 a45,45 0 1 1 0,90 M90,-100 V0"))
    letters.append((80, f"M0,0 V-{xh} M0,-60 a40,40 0 0 1 80,0 V0"))
    letters.append((90, "M45,-5 a45,45 0 1 1 0,-90 a45,45 0 1 1 0,90 M90,-165 V0"))
    letters.append((60, "M0,0 V-100 M0,-52 Q6,-100 62,-96"))
    letters.append((92, "M2,-50 H92 A45,45 0 1 0 84,-24"))
    letters.append((0, "M0,-165 V0"))

    marble_r = 78
    x = 40 + marble_r * 2 + gap + 10
    base = 250
    strokes = []
    for adv, d in letters:
        strokes.append(f'<path d="{d}" transform="translate({x},{base})"/>')
        x += adv + gap
    width = int(x - gap + 40)
    height = 320
    mx, my = 40 + marble_r, base - marble_r - 4
    defs = (
        linear("ink", [(0, "#ffb02e"), (0.45, "#ff5277"), (1, "#7a5cff")], 0, 0, 1, 0)
        # The letters' colour pass as a mask over one gradient rectangle, so the
        # gradient runs across the whole word rather than letter by letter.
        + f'<mask id="letters"><g fill="none" stroke="#ffffff" stroke-width="{sw}" '
        f'stroke-linecap="round" stroke-linejoin="round">{"".join(strokes)}</g></mask>'
        + radial("marble", [(0, "#bff7ec"), (0.45, TEAL), (1, "#0b4f63")], 0.35, 0.3, 0.8)
    )
    group = "".join(strokes)
    tail = f"M{mx + 36},{my + 44} L{mx + 84},{my + 92}"
    body = (
        # Outline pass, colour pass, then a thin highlight.
        f'<g fill="none" stroke="{INK}" stroke-width="{sw + 18}" stroke-linecap="round" '
        f'stroke-linejoin="round">{group}<path d="{tail}"/></g>'
        f'<circle cx="{mx}" cy="{my}" r="{marble_r + 9}" fill="{INK}"/>'
        f'<rect x="{2 * marble_r}" y="0" width="{width - 2 * marble_r}" '
        f'height="{height}" fill="url(#ink)" mask="url(#letters)"/>'
        f'<path d="{tail}" stroke="{ORANGE}" stroke-width="{sw}" stroke-linecap="round"/>'
        f'<circle cx="{mx}" cy="{my}" r="{marble_r}" fill="url(#marble)"/>'
        # A swirl on the marble, like the band of a glass marble.
        f'<path d="M{mx - 62},{my + 20} C{mx - 30},{my - 40} {mx + 20},{my + 50} '
        f'{mx + 66},{my - 18}" fill="none" stroke="{GOLD}" stroke-width="14" '
        'stroke-linecap="round"/>'
        f'<ellipse cx="{mx - 26}" cy="{my - 40}" rx="26" ry="14" fill="#ffffff" '
        f'fill-opacity="0.6" transform="rotate(-30 {mx - 26} {my - 40})"/>'
        f'<g fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="6" '
        f'stroke-linecap="round" transform="translate(-3,-5)">{group}</g>'
    )
    add("logo.png", width, height, body, defs)


# -------------------------------------------------------------- UI controls

def button(state):
    """128 x 96 button; a raised face on a darker lip, 9-slice friendly."""
    faces = {
        "normal": (ORANGE_LIGHT, ORANGE, ORANGE_DARK, 0),
        "hover": ("#ffd27f", "#ffb040", "#d86a08", 0),
        "pressed": (ORANGE, "#f08410", "#a84a00", 6),
        "disabled": ("#a9aec3", GREY, GREY_DARK, 0),
    }
    top, mid, lip, push = faces[state]
    defs = linear("face", [(0, top), (1, mid)])
    face_h = 74 - push
    body = (
        f'<rect x="3" y="{9 + push}" width="122" height="{84 - push}" rx="22" '
        f'fill="{INK}"/>'
        f'<rect x="6" y="{12 + push}" width="116" height="{78 - push}" rx="19" '
        f'fill="{lip}"/>'
        f'<rect x="6" y="{6 + push}" width="116" height="{face_h}" rx="19" '
        'fill="url(#face)"/>'
        f'<rect x="16" y="{11 + push}" width="96" height="12" rx="6" fill="#ffffff" '
        f'fill-opacity="{0.18 if state == "disabled" else 0.32}"/>'
    )
    add(f"ui/button_{state}.png", 128, 96, body, defs)


def panel():
    defs = linear("fill", [(0, NIGHT_LIGHT), (0.12, NIGHT), (1, "#1a1f3d")])
    body = (
        '<rect x="2" y="2" width="124" height="124" rx="28" fill="{0}"/>'
        '<rect x="6" y="6" width="116" height="116" rx="24" fill="url(#fill)" '
        'fill-opacity="0.96" stroke="#5b6bd0" stroke-width="3"/>'
        '<rect x="12" y="11" width="104" height="3" rx="1.5" fill="#ffffff" '
        'fill-opacity="0.15"/>'.format(INK)
    )
    add("ui/panel.png", 128, 128, body, defs)


def slider():
    groove = (f'<rect x="2" y="4" width="92" height="24" rx="12" fill="{INK}"/>'
              '<rect x="5" y="7" width="86" height="18" rx="9" fill="#0f1226"/>'
              '<rect x="10" y="20" width="76" height="3" rx="1.5" fill="#ffffff" '
              'fill-opacity="0.12"/>')
    add("ui/slider_track.png", 96, 32, groove)
    fill = (f'<rect x="2" y="4" width="92" height="24" rx="12" fill="{INK}"/>'
            f'<rect x="5" y="7" width="86" height="18" rx="9" fill="{TEAL}"/>'
            '<rect x="10" y="9" width="76" height="5" rx="2.5" fill="#ffffff" '
            'fill-opacity="0.35"/>')
    add("ui/slider_fill.png", 96, 32, fill)
    for state, (light, mid, dark) in {
        "": (ORANGE_LIGHT, ORANGE, ORANGE_DARK),
        "_hover": ("#ffe0a0", "#ffb040", "#d86a08"),
    }.items():
        defs = radial("g", [(0, light), (0.6, mid), (1, dark)])
        body = (f'<circle cx="28" cy="28" r="25" fill="{INK}"/>'
                '<circle cx="28" cy="28" r="21" fill="url(#g)"/>'
                '<ellipse cx="21" cy="19" rx="8" ry="5" fill="#ffffff" '
                'fill-opacity="0.6" transform="rotate(-30 21 19)"/>')
        add(f"ui/slider_grabber{state}.png", 56, 56, body, defs)


def toggle(on):
    track = TEAL if on else "#4a5275"
    track_dark = TEAL_DARK if on else "#30364f"
    knob_x = 96 if on else 32
    defs = (linear("t", [(0, track_dark), (1, track)])
            + radial("k", [(0, "#ffffff"), (0.7, "#e8ebf5"), (1, "#aab1c9")]))
    body = (
        f'<rect x="2" y="4" width="124" height="56" rx="28" fill="{INK}"/>'
        '<rect x="6" y="8" width="116" height="48" rx="24" fill="url(#t)"/>'
        f'<circle cx="{knob_x}" cy="32" r="22" fill="{INK}"/>'
        f'<circle cx="{knob_x}" cy="32" r="19" fill="url(#k)"/>'
    )
    if on:  # a tick on the free side
        body += ('<path d="M28,33 L38,43 L56,22" fill="none" stroke="#ffffff" '
                 'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
    else:  # a ring on the free side
        body += ('<circle cx="94" cy="32" r="11" fill="none" stroke="#9aa2c4" '
                 'stroke-width="6"/>')
    add(f"ui/toggle_{'on' if on else 'off'}.png", 128, 64, body, defs)


def scrollbar():
    add("ui/scroll_track.png", 24, 96,
        '<rect x="4" y="2" width="16" height="92" rx="8" fill="#0f1226" '
        'fill-opacity="0.7"/>')
    defs = linear("g", [(0, "#8e9be8"), (1, "#5b6bd0")], 0, 0, 1, 0)
    add("ui/scroll_grabber.png", 24, 96,
        f'<rect x="2" y="2" width="20" height="92" rx="10" fill="{INK}"/>'
        '<rect x="5" y="5" width="14" height="86" rx="7" fill="url(#g)"/>', defs)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_svgs.py OUT_DIR")
    out = sys.argv[1]
    target()
    item_selected()
    check_badge()
    track_outline()
    padlock(False)
    padlock(True)
    medal("gold-medal.png", "#fff4b0", "#ffcc33", "#b98400", ("#e8204c", "#2a62d8"))
    medal("silver-medal.png", "#ffffff", "#c9d1de", "#7d8799", ("#2a62d8", "#e8204c"))
    medal("bronze-medal.png", "#ffd9b0", "#d68a4c", "#8a4a1c", ("#22a06b", "#e8204c"))
    triangles()
    back_arrow()
    heart()
    chest()
    logo()
    for s in ("normal", "hover", "pressed", "disabled"):
        button(s)
    panel()
    slider()
    toggle(False)
    toggle(True)
    scrollbar()
    with open(os.path.join(out, "list.txt"), "w", encoding="utf-8") as lst:
        for path, w, h, text in TEXTURES:
            src = os.path.join(out, path[:-4] + ".svg")
            os.makedirs(os.path.dirname(src), exist_ok=True)
            with open(src, "w", encoding="utf-8") as f:
                f.write(text)
            lst.write(f"{path} {w} {h}\n")


if __name__ == "__main__":
    main()

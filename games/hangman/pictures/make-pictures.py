#!/usr/bin/env python3
"""Writes the pictures of Hangman and Flower: the stick man who walks away from a solved
word and the red one who shakes at a lost word, the two result icons and the marker of a
word still to play, and the eight stages of the flower (whole, after one to six misses,
dead), which the flower's icon row shows small too. Run it from this folder after
changing a drawing."""


def svg(body, width, height, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<!-- {comment} -->\n{body}\n</svg>\n')


def write(name, text):
    with open(name, "w") as f:
        f.write(text)


# ---- Stick men (drawn on a 129 x 240 grid, the figure's box on the window) -------------

def stick_man(colour, stride):
    """A stick man seen from the side, legs apart by `stride` (walking) or together."""
    return (f'<g fill="none" stroke="{colour}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round">\n'
            f'<circle cx="64" cy="34" r="24"/>\n'
            f'<path d="M64 58 V150"/>\n'
            f'<path d="M64 80 L{64 - 18 - stride // 2} 128 M64 80 L{64 + 18 + stride // 2} 124"/>\n'
            f'<path d="M64 150 L{64 - 10 - stride} 228 M64 150 L{64 + 10 + stride} 228"/>\n'
            f'</g>\n'
            f'<circle cx="55" cy="30" r="4" fill="{colour}"/><circle cx="73" cy="30" r="4" fill="{colour}"/>\n')


write("walker.svg", svg(stick_man("#FFFFFF", 22) +
                        '<path d="M50 44 Q64 56 78 44" fill="none" stroke="#FFFFFF" stroke-width="5" '
                        'stroke-linecap="round"/>', 129, 240,
                        "The white stick man, smiling, walking away from a solved word"))
write("shaker.svg", svg(stick_man("#FF3030", 0) +
                        '<path d="M50 50 Q64 38 78 50" fill="none" stroke="#FF3030" stroke-width="5" '
                        'stroke-linecap="round"/>', 129, 240,
                        "The red stick man who shakes when a word is lost"))

# Icons of the gallows' row: a small white man (solved), a red man on a rope (lost).
write("solved.svg", svg(stick_man("#FFFFFF", 8), 129, 240, "A solved word: a small white stick man"))
write("lost.svg", svg('<path d="M64 0 V22" stroke="#C8A060" stroke-width="8" stroke-linecap="round"/>\n'
                      '<g transform="translate(0 40) scale(1 0.85)">' + stick_man("#FF3030", 0) + '</g>',
                      129, 240, "A lost word: a red man hanging on a rope"))
write("toplay.svg", svg('<circle cx="64" cy="120" r="50" fill="#303030" stroke="#8080A0" stroke-width="8"/>\n'
                        '<text x="64" y="150" font-family="Arial" font-size="86" font-weight="bold" '
                        'fill="#C0C0E0" text-anchor="middle">?</text>', 129, 240,
                        "A word still to play: a grey question mark"))

# ---- The flower (400 x 600, as the stage pictures are) --------------------------------

PETAL_ANGLES = [0, 60, 120, 180, 240, 300]
PETAL_COLOURS = ["#FF5A8C", "#FF7AA2", "#FF5A8C", "#FF7AA2", "#FF5A8C", "#FF7AA2"]


def pot():
    return ('<path d="M110 470 H290 L266 590 H134 Z" fill="#C8643C" stroke="#8A3E20" stroke-width="6" '
            'stroke-linejoin="round"/>\n<rect x="98" y="452" width="204" height="36" rx="8" fill="#D9784E" '
            'stroke="#8A3E20" stroke-width="6"/>\n'
            '<ellipse cx="200" cy="458" rx="92" ry="10" fill="#5A3A22"/>\n')


def leaf(side, colour="#3CB45A"):
    if side == "left":
        return (f'<path d="M200 360 C160 320 110 330 92 350 C130 380 170 380 200 360 Z" fill="{colour}" '
                f'stroke="#1E7A36" stroke-width="5"/>\n')
    return (f'<path d="M200 300 C240 260 290 270 308 290 C270 320 230 320 200 300 Z" fill="{colour}" '
            f'stroke="#1E7A36" stroke-width="5"/>\n')


def petals(kept):
    out = []
    for i, a in enumerate(PETAL_ANGLES):
        if i in kept:
            out.append(f'<ellipse cx="200" cy="108" rx="34" ry="62" fill="{PETAL_COLOURS[i]}" '
                       f'stroke="#C0305E" stroke-width="5" transform="rotate({a} 200 170)"/>')
    return "\n".join(out) + "\n"


def flower(stage):
    """Stage 0 is the whole flower; each miss takes a part away; 7 is the dead flower."""
    if stage == 7:
        body = ('<path d="M200 455 C200 380 210 300 250 250 C280 215 300 230 296 262" fill="none" '
                'stroke="#8A7A3A" stroke-width="14" stroke-linecap="round"/>\n'
                '<path d="M200 370 C170 360 140 380 128 410 C160 410 185 398 200 370 Z" fill="#9A8A4A" '
                'stroke="#6A5A2A" stroke-width="5"/>\n'
                '<circle cx="296" cy="282" r="30" fill="#7A5A2A" stroke="#4A3418" stroke-width="6"/>\n'
                '<ellipse cx="140" cy="446" rx="26" ry="9" fill="#A07080" transform="rotate(-12 140 446)"/>\n'
                '<ellipse cx="262" cy="448" rx="24" ry="8" fill="#A07080" transform="rotate(15 262 448)"/>\n')
        return svg(body + pot(), 400, 600, "The flower, dead: a bent brown stem and a withered head")
    # The petals go one a miss (5 of 6 after five misses); the sixth miss takes the last
    # petal and a leaf.
    order = [0, 3, 1, 4, 2, 5]
    kept = [order[i] for i in range(6) if i >= min(stage, 6)]
    body = '<path d="M200 455 V200" stroke="#2E9A48" stroke-width="14" stroke-linecap="round"/>\n'
    body += leaf("left")
    if stage < 6:
        body += leaf("right")
    body += petals(kept)
    face = "#FFD23F" if stage < 4 else "#E8B830"
    body += f'<circle cx="200" cy="170" r="40" fill="{face}" stroke="#C08A10" stroke-width="6"/>\n'
    if stage < 3:
        body += ('<circle cx="186" cy="162" r="5" fill="#5A3A10"/><circle cx="214" cy="162" r="5" fill="#5A3A10"/>\n'
                 '<path d="M184 182 Q200 196 216 182" fill="none" stroke="#5A3A10" stroke-width="5" '
                 'stroke-linecap="round"/>\n')
    else:
        body += ('<circle cx="186" cy="164" r="5" fill="#5A3A10"/><circle cx="214" cy="164" r="5" fill="#5A3A10"/>\n'
                 '<path d="M184 190 Q200 178 216 190" fill="none" stroke="#5A3A10" stroke-width="5" '
                 'stroke-linecap="round"/>\n')
    what = "whole" if stage == 0 else f"after {stage} miss{'es' if stage > 1 else ''}"
    return svg(body + pot(), 400, 600, f"The flower, {what}")


for s in range(8):
    write(f"flower{s}.svg", flower(s))

#!/usr/bin/env python3
"""Writes Spin's pictures: the gun in its 36 directions (one drawing turned 10 degrees
at a time, clockwise from pointing right), the left and right arrow icons and the seven
frames of the explosion. Run it from this folder after changing a drawing."""
import math

GUN = """<circle cx="24" cy="24" r="13" fill="#5B8DEF" stroke="#DDE8FF" stroke-width="2"/>
<rect x="26" y="19.5" width="20" height="9" rx="2" fill="#AFC6F5" stroke="#DDE8FF" stroke-width="1.5"/>
<rect x="42" y="18" width="5" height="12" rx="1.5" fill="#FFD23F"/>
<circle cx="24" cy="24" r="6" fill="#2E4FA8"/>
<circle cx="22" cy="22" r="2" fill="#FFFFFF"/>"""


def svg(body, size=48):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{body}\n</svg>\n')


for k in range(36):
    with open(f"gun{k:02d}.svg", "w") as f:
        f.write(svg(f'<!-- The gun turned {10 * k} degrees clockwise from pointing right -->\n'
                    f'<g transform="rotate({10 * k} 24 24)">\n{GUN}\n</g>'))

ARROW = '<path d="M6 12 L14 4 L14 9 L19 9 L19 15 L14 15 L14 20 Z" fill="#1B1B3A"/>'
with open("arrowleft.svg", "w") as f:
    f.write(svg("<!-- A left arrow -->\n" + ARROW, 24))
with open("arrowright.svg", "w") as f:
    f.write(svg('<!-- A right arrow -->\n<g transform="matrix(-1 0 0 1 24 0)">' + ARROW + "</g>", 24))


def star(cx, cy, outer, inner, points, turn):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points + turn
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


# The explosion grows for four frames and fades for three.
SIZES = [0.35, 0.6, 0.85, 1.0, 0.95, 0.8, 0.6]
FADE = [1, 1, 1, 1, 0.8, 0.55, 0.3]
for t, (s, o) in enumerate(zip(SIZES, FADE)):
    body = (f'<!-- Explosion, frame {t + 1} of 7 -->\n<g opacity="{o}">\n'
            f'<polygon points="{star(50, 50, 48 * s, 26 * s, 11, t * 0.2)}" fill="#FF5A1F"/>\n'
            f'<polygon points="{star(50, 50, 34 * s, 18 * s, 9, t * 0.35)}" fill="#FFB21F"/>\n'
            f'<circle cx="50" cy="50" r="{12 * s:.1f}" fill="#FFF3A0"/>\n</g>')
    with open(f"boom{t}.svg", "w") as f:
        f.write(svg(body, 100))

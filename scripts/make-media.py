#!/usr/bin/env python3
"""Writes the example exercises and the loader test fixtures, with their pictures and sounds.

    python3 scripts/make-media.py              # both
    python3 scripts/make-media.py examples     # examples/ only
    python3 scripts/make-media.py fixtures     # tests/fixtures/text/ only

Exercise text files are written as windows-1252 bytes with CR LF line ends (a few fixtures
deliberately use other line ends). Pictures are drawn here as PNG pictograms; the example
sounds are spoken by espeak-ng (apt-get install espeak-ng) and stored as 16-bit mono WAV at
11025 Hz; fixture media are a 1x1 PNG and a 0.1 s tone. Nothing is downloaded.
Existing files are overwritten; nothing else is removed.
"""
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXAMPLES = os.path.join(ROOT, "examples")
FIXTURES = os.path.join(ROOT, "tests", "fixtures", "text")

CRLF = "\r\n"


# ---------------------------------------------------------------------------------------------
# Text files

def write_lines(path, lines, eol=CRLF, final_eol=True):
    """Writes the lines in windows-1252, each ended by eol (the last one only when final_eol)."""
    text = eol.join(lines) + (eol if final_eol else "")
    data = text.encode("cp1252")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------------------------
# PNG

def png_bytes(width, height, rgb_rows):
    """rgb_rows: list of bytes objects, each width*3 long."""
    raw = bytearray()
    prev = bytes(width * 3)
    for row in rgb_rows:
        # "Up" filter: flat pictures compress well with it.
        raw.append(2)
        raw.extend((row[i] - prev[i]) & 0xFF for i in range(len(row)))
        prev = row

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


class Canvas:
    """An RGB canvas drawn at SS times the final size and averaged down when saved."""
    SS = 3

    def __init__(self, width, height, background):
        self.w, self.h = width, height
        self.W, self.H = width * self.SS, height * self.SS
        self.px = [list(background) * self.W for _ in range(self.H)]

    # All coordinates are in final-size pixels (floats allowed).
    def _span(self, y, x0, x1, colour):
        if y < 0 or y >= self.H:
            return
        a = max(0, int(math.ceil(x0 - 0.5)))
        b = min(self.W - 1, int(math.floor(x1 - 0.5)))
        row = self.px[y]
        r, g, bl = colour
        for x in range(a, b + 1):
            i = 3 * x
            row[i] = r
            row[i + 1] = g
            row[i + 2] = bl

    def rect(self, x, y, w, h, colour):
        s = self.SS
        for yy in range(int(y * s), int((y + h) * s)):
            self._span(yy, x * s, (x + w) * s, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        s = self.SS
        cx, cy, rx, ry = cx * s, cy * s, rx * s, ry * s
        for yy in range(int(cy - ry) - 1, int(cy + ry) + 2):
            dy = (yy + 0.5 - cy) / ry
            if abs(dy) > 1:
                continue
            dx = rx * math.sqrt(1 - dy * dy)
            self._span(yy, cx - dx, cx + dx, colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def polygon(self, points, colour):
        s = self.SS
        pts = [(x * s, y * s) for x, y in points]
        ys = [p[1] for p in pts]
        n = len(pts)
        for yy in range(int(min(ys)) - 1, int(max(ys)) + 2):
            yc = yy + 0.5
            xs = []
            for i in range(n):
                x0, y0 = pts[i]
                x1, y1 = pts[(i + 1) % n]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self._span(yy, xs[i], xs[i + 1], colour)

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)],
                     colour)
        self.circle(x0, y0, width / 2, colour)
        self.circle(x1, y1, width / 2, colour)

    def png(self):
        s = self.SS
        area = s * s
        rows = []
        for y in range(self.h):
            src = self.px[y * s:(y + 1) * s]
            out = bytearray(self.w * 3)
            for x in range(self.w):
                for c in range(3):
                    total = 0
                    for r in src:
                        base = 3 * x * s + c
                        for k in range(s):
                            total += r[base + 3 * k]
                    out[3 * x + c] = (total + area // 2) // area
            rows.append(bytes(out))
        return png_bytes(self.w, self.h, rows)


SKY = (170, 215, 245)
NIGHT = (25, 35, 80)
WHITE = (255, 255, 255)
YELLOW = (250, 205, 30)
GREEN = (60, 160, 60)
DARKGREEN = (35, 110, 45)
BROWN = (120, 80, 40)
GREY = (140, 140, 150)
BLUE = (40, 110, 200)
OUTLINE = (60, 60, 60)


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def cloud(c, cx, cy, scale, colour):
    c.circle(cx - 30 * scale, cy + 5 * scale, 22 * scale, colour)
    c.circle(cx, cy - 8 * scale, 30 * scale, colour)
    c.circle(cx + 30 * scale, cy + 5 * scale, 22 * scale, colour)
    c.rect(cx - 30 * scale, cy + 5 * scale, 60 * scale, 22 * scale, colour)


def draw_sun(c):
    for i in range(12):
        a = math.radians(i * 30)
        c.line(100 + 42 * math.cos(a), 75 + 42 * math.sin(a),
               100 + 64 * math.cos(a), 75 + 64 * math.sin(a), 7, (245, 160, 20))
    c.circle(100, 75, 35, YELLOW)


def draw_moon(c):
    c.circle(100, 75, 50, (245, 235, 170))
    c.circle(125, 62, 46, NIGHT)
    for x, y in ((40, 30), (165, 120), (170, 35), (55, 125)):
        c.polygon(star_points(x, y, 6, 2.5), WHITE)


def draw_star(c):
    c.polygon(star_points(100, 80, 62, 26), YELLOW)
    for x, y in ((30, 25), (175, 130), (170, 25), (25, 130)):
        c.polygon(star_points(x, y, 6, 2.5), WHITE)


def draw_cloud(c):
    cloud(c, 100, 75, 1.6, WHITE)


def draw_rain(c):
    cloud(c, 100, 55, 1.4, (150, 155, 170))
    for x, y in ((60, 105), (90, 120), (120, 105), (150, 120), (75, 138), (135, 138)):
        c.polygon([(x, y - 10), (x - 5, y + 2), (x + 5, y + 2)], BLUE)
        c.circle(x, y + 2, 5, BLUE)


def draw_tree(c):
    c.rect(0, 130, 200, 20, (120, 190, 90))
    c.rect(90, 85, 20, 50, BROWN)
    c.circle(100, 60, 38, GREEN)
    c.circle(72, 78, 26, GREEN)
    c.circle(128, 78, 26, GREEN)


def draw_flower(c):
    c.rect(0, 135, 200, 15, (120, 190, 90))
    c.line(100, 75, 100, 140, 6, DARKGREEN)
    c.ellipse(82, 115, 16, 7, DARKGREEN)
    c.ellipse(118, 105, 16, 7, DARKGREEN)
    for i in range(6):
        a = math.radians(i * 60)
        c.circle(100 + 22 * math.cos(a), 55 + 22 * math.sin(a), 15, (230, 80, 150))
    c.circle(100, 55, 13, YELLOW)


def draw_mountain(c):
    c.polygon([(-10, 150), (75, 35), (160, 150)], (120, 110, 120))
    c.polygon([(75, 35), (57, 60), (68, 55), (77, 63), (86, 55), (93, 60)], WHITE)
    c.polygon([(70, 150), (145, 55), (220, 150)], GREY)
    c.polygon([(145, 55), (130, 74), (140, 70), (148, 77), (155, 70), (160, 74)], WHITE)


def draw_sea(c):
    c.circle(160, 35, 18, YELLOW)
    c.rect(0, 80, 200, 70, BLUE)
    for base, colour in ((85, (90, 160, 230)), (110, (70, 140, 215)), (133, (55, 125, 200))):
        pts = [(x, base + 6 * math.sin(x / 12.0)) for x in range(0, 201, 5)]
        pts += [(200, base + 14), (0, base + 14)]
        c.polygon(pts, colour)


def draw_snow(c):
    for i in range(6):
        a = math.radians(i * 60 - 90)
        ex, ey = 100 + 55 * math.cos(a), 75 + 55 * math.sin(a)
        c.line(100, 75, ex, ey, 6, WHITE)
        for d in (0.55, 0.8):
            bx, by = 100 + 55 * d * math.cos(a), 75 + 55 * d * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(45)
                c.line(bx, by, bx + 14 * math.cos(b), by + 14 * math.sin(b), 4, WHITE)
    c.circle(100, 75, 8, (200, 225, 255))


def draw_rainbow(c):
    colours = [(230, 40, 40), (245, 140, 30), (245, 220, 40), (60, 170, 70), (40, 110, 210),
               (120, 60, 170)]
    for i, col in enumerate(colours):
        c.ellipse(100, 135, 90 - 9 * i, 90 - 9 * i, col)
    c.ellipse(100, 135, 36, 36, SKY)
    c.rect(0, 135, 200, 15, (120, 190, 90))
    cloud(c, 22, 125, 0.5, WHITE)
    cloud(c, 178, 125, 0.5, WHITE)


def draw_leaf(c):
    pts = []
    for i in range(0, 181, 6):
        t = math.radians(i)
        pts.append((40 + 120 * i / 180, 75 - 38 * math.sin(t)))
    for i in range(180, -1, -6):
        t = math.radians(i)
        pts.append((40 + 120 * i / 180, 75 + 38 * math.sin(t)))
    c.polygon(pts, GREEN)
    c.line(30, 85, 160, 75, 4, DARKGREEN)
    for x in (70, 100, 130):
        c.line(x, 77, x + 18, 55, 3, DARKGREEN)
        c.line(x, 77, x + 18, 98, 3, DARKGREEN)


def draw_blob(colour, background):
    """A paint splash of the colour."""
    bumps = [(10, 14), (62, 10), (115, 16), (165, 9), (212, 13), (262, 11), (312, 15)]
    drops = [(38, 66, 6), (165, 118, 5), (150, 28, 4)]

    def draw(c):
        outline = (60, 60, 60) if sum(colour) > 600 else tuple(max(0, v - 60) for v in colour)
        for width, col in ((3, outline), (0, colour)):
            c.circle(100, 75, 46 + width, col)
            for angle, r in bumps:
                a = math.radians(angle)
                c.circle(100 + 46 * math.cos(a), 75 + 46 * math.sin(a), r + width, col)
            for x, y, r in drops:
                c.circle(x, y, r + width, col)
        c.circle(84, 60, 8, tuple(min(255, v + 70) for v in colour))
    return draw, background


NATURE = [  # picture file, English, Spanish, drawing, background
    ("sun.png", "the sun", "el sol", draw_sun, SKY),
    ("moon.png", "the moon", "la luna", draw_moon, NIGHT),
    ("star.png", "the star", "la estrella", draw_star, NIGHT),
    ("cloud.png", "the cloud", "la nube", draw_cloud, SKY),
    ("rain.png", "the rain", "la lluvia", draw_rain, (200, 215, 230)),
    ("tree.png", "the tree", "el árbol", draw_tree, SKY),
    ("flower.png", "the flower", "la flor", draw_flower, SKY),
    ("mountain.png", "the mountain", "la montaña", draw_mountain, SKY),
    ("sea.png", "the sea", "el mar", draw_sea, SKY),
    ("snow.png", "the snow", "la nieve", draw_snow, (70, 120, 190)),
    ("rainbow.png", "the rainbow", "el arco iris", draw_rainbow, SKY),
    ("leaf.png", "the leaf", "la hoja", draw_leaf, (250, 245, 225)),
]

COLOURS = [  # file stem, spoken word, colour
    ("rojo", "rojo", (220, 30, 30)),
    ("azul", "azul", (30, 80, 210)),
    ("verde", "verde", (40, 160, 60)),
    ("amarillo", "amarillo", (250, 215, 30)),
    ("naranja", "naranja", (245, 140, 20)),
    ("morado", "morado", (120, 50, 160)),
    ("rosa", "rosa", (245, 130, 180)),
    ("marron", "marrón", (120, 75, 35)),
    ("negro", "negro", (20, 20, 20)),
    ("blanco", "blanco", (255, 255, 255)),
]


def picture(path, draw, background):
    c = Canvas(200, 150, background)
    draw(c)
    write_bytes(path, c.png())


def tiny_png(path, colour=(200, 60, 60)):
    write_bytes(path, png_bytes(1, 1, [bytes(colour)]))


# ---------------------------------------------------------------------------------------------
# WAV

RATE = 11025


def wav_bytes(samples, rate=RATE):
    frames = struct.pack("<%dh" % len(samples), *samples)
    return (b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVE"
            + b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
            + b"data" + struct.pack("<I", len(frames)) + frames)


def tone(path, seconds=0.1, freq=440.0):
    n = int(RATE * seconds)
    samples = [int(8000 * math.sin(2 * math.pi * freq * i / RATE)) for i in range(n)]
    write_bytes(path, wav_bytes(samples))


def spoken(path, text, voice="es"):
    """Speaks text with espeak-ng, trims the silence and stores it at 11025 Hz."""
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "speech.wav")
        subprocess.run(["espeak-ng", "-v", voice, "-s", "130", "-w", raw, text], check=True)
        with wave.open(raw, "rb") as w:
            rate, width, channels = w.getframerate(), w.getsampwidth(), w.getnchannels()
            data = w.readframes(w.getnframes())
    if width != 2 or channels != 1:
        sys.exit("espeak-ng gave an unexpected format")
    samples = list(struct.unpack("<%dh" % (len(data) // 2), data))
    loud = [i for i, v in enumerate(samples) if abs(v) > 400]
    pad = rate // 25
    start = max(0, loud[0] - pad) if loud else 0
    end = min(len(samples), loud[-1] + pad) if loud else len(samples)
    samples = samples[start:end]
    step = rate / RATE
    out = []
    i = 0.0
    while int(i + step) <= len(samples):
        a, b = int(i), max(int(i) + 1, int(i + step))
        out.append(sum(samples[a:b]) // (b - a))
        i += step
    fade = RATE // 100
    for k in range(min(fade, len(out))):
        out[k] = out[k] * k // fade
        out[-1 - k] = out[-1 - k] * k // fade
    write_bytes(path, wav_bytes(out))


# ---------------------------------------------------------------------------------------------
# Examples

def find_it_tail(pairs):
    """The 32 prompt/answer lines of the Find it! part: the pairs given, then empty pairs."""
    lines = []
    for prompt, answer in pairs:
        lines += [prompt, answer]
    lines += [""] * (32 - len(lines))
    return lines


def word_number(words, text):
    plain = [w.replace("|vbCrLf|", "") for w in words]
    return plain.index(text) + 1


def make_examples():
    if shutil.which("espeak-ng") is None:
        sys.exit("espeak-ng is needed for the example sounds: apt-get install espeak-ng")
    ex = EXAMPLES

    # Text Match: food and drink, 12 pairs, text games on, no attached sound.
    food = [("bread", "el pan"), ("water", "el agua"), ("milk", "la leche"), ("coffee", "el café"),
            ("cheese", "el queso"), ("apple", "la manzana"), ("orange", "la naranja"),
            ("rice", "el arroz"), ("chicken", "el pollo"), ("fish", "el pescado"),
            ("egg", "el huevo"), ("sugar", "el azúcar")]
    food_lines = (["12", "Food and drink – English to Spanish"]
                  + [e for e, _ in food] + [s for _, s in food] + ["", "1", "", "0"])
    write_lines(os.path.join(ex, "Food.PVL"), food_lines)
    # The same exercise as single games: Against the Clock, and Doors.
    write_lines(os.path.join(ex, "_clo_Food._VL"), food_lines)
    write_lines(os.path.join(ex, "_dor_Food._VL"), food_lines)

    # Picture Match: nature words with drawn pictures.
    pics = os.path.join(ex, "Nature_pics")
    for name, _, _, draw, bg in NATURE:
        picture(os.path.join(pics, name), draw, bg)
    write_lines(os.path.join(ex, "Nature.PVP"),
                ["12", "Nature – la naturaleza"] + [n for n, *_ in NATURE]
                + [s for _, _, s, _, _ in NATURE] + ["", "0"])

    # Sound Match: numbers 1 to 12 spoken in Spanish.
    numbers = ["uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez",
               "once", "doce"]
    sounds = os.path.join(ex, "Numbers_sounds")
    for n in numbers:
        spoken(os.path.join(sounds, n + ".wav"), n)
    write_lines(os.path.join(ex, "Numbers.PVS"),
                ["12", "Numbers 1–12: listen and match"] + [n + ".wav" for n in numbers]
                + numbers + ["", "1", "0", "0"])

    # Pic-Sound Match: ten colours, each a picture and a spoken word; pairs 10 to 15 unused.
    files = os.path.join(ex, "Colours_files")
    lines = ["Colours – los colores"]
    for stem, word, colour in COLOURS:
        bg = (235, 235, 235) if colour == (255, 255, 255) else (250, 250, 250)
        draw, bg = draw_blob(colour, bg)
        picture(os.path.join(files, stem + ".png"), draw, bg)
        spoken(os.path.join(files, stem + ".wav"), word)
        lines += [stem + ".wav", stem + ".png"]
    lines += ["", ""] * (16 - len(COLOURS))
    lines += ["0", "0"]
    write_lines(os.path.join(ex, "Colours.PSS"), lines)

    # Grid Match: present tense of three regular verbs, 6 rows by 3 columns.
    persons = ["yo", "tú", "él / ella", "nosotros", "vosotros", "ellos / ellas"]
    verbs = ["hablar", "comer", "vivir"]
    cells = [["hablo", "como", "vivo"], ["hablas", "comes", "vives"], ["habla", "come", "vive"],
             ["hablamos", "comemos", "vivimos"], ["habláis", "coméis", "vivís"],
             ["hablan", "comen", "viven"]]
    write_lines(os.path.join(ex, "Verbs.PGR"),
                ["6", "3", "Present tense: -ar, -er and -ir verbs"] + persons + verbs
                + [c for row in cells for c in row] + ["0", "True", "False"])

    # Doz & Oro: a short passage with Gap Fill gaps and Find it! pairs.
    passage = ("Todas las mañanas me levanto a las siete. Desayuno en la cocina con mi "
               "hermana.|vbCrLf| Ella bebe café con leche y yo bebo zumo de naranja. Comemos pan "
               "con tomate y un poco de queso. Después vamos al colegio en autobús. "
               "¡Me encanta el desayuno!").split()
    gaps = ["cocina", "café", "leche", "zumo", "pan", "colegio"]
    # The passage read aloud, in the exercise's sound folder.
    spoken(os.path.join(ex, "Breakfast_sounds", "desayuno.wav"),
           " ".join(w.replace("|vbCrLf|", "") for w in passage))
    lines = [str(len(passage))] + passage + [
        "Put the pieces of the text together.",
        "Put the words back in the right order.",
        "desayuno.wav",
        str(len(gaps))]
    lines += ['"%s",%d' % (g, word_number(passage, g)) for g in gaps]
    lines += ["Drag the words into the gaps.", "0"]
    lines += find_it_tail([("kitchen", "cocina"), ("coffee", "café"), ("milk", "leche"),
                           ("orange juice", "zumo de naranja"), ("bread", "pan"),
                           ("cheese", "queso"), ("school", "colegio"), ("bus", "autobús")])
    lines += ["0", "Find the Spanish words in the text.", "1"]
    write_lines(os.path.join(ex, "Breakfast.PTX"), lines)

    # Dialogue: at the market, four lines for each speaker.
    a_lines = ["Buenos días. ¿Qué desea?", "Aquí tiene. ¿Algo más?",
               "Son cuatro euros con cincuenta.", "Y cincuenta céntimos de cambio. ¡Gracias!"]
    b_lines = ["Buenos días. Quiero un kilo de tomates, por favor.",
               "Sí, medio kilo de fresas. ¿Cuánto es?", "Aquí tiene cinco euros.",
               "¡Gracias a usted! Adiós."]
    lines = ["4", "4",
             "Put the lines of the dialogue in the right order.",
             "Join the two halves of each line.",
             "Put the words of each line in the right order.",
             "Type the missing words."] + a_lines + b_lines + ["0", ""]
    lines += find_it_tail([("Good morning", "Buenos días"), ("tomatoes", "tomates"),
                           ("strawberries", "fresas"), ("How much is it?", "¿Cuánto es?"),
                           ("change", "cambio"), ("Goodbye", "Adiós")])
    lines += ["0", "Find these words in the dialogue."]
    write_lines(os.path.join(ex, "Market.PVD"), lines)

    # Multi-Choice: five questions, three with a picture and one with a sound.
    files = os.path.join(ex, "Quiz_files")
    for name in ("sun.png", "tree.png", "rainbow.png"):
        entry = next(e for e in NATURE if e[0] == name)
        picture(os.path.join(files, name), entry[3], entry[4])
    spoken(os.path.join(files, "nieve.wav"), "la nieve")
    questions = [
        ("What is this in Spanish?", [
            ("el sol", "¡Muy bien! The sun is «el sol».", "True"),
            ("la luna", "No: «la luna» is the moon.", "False"),
            ("la estrella", "No: «la estrella» is the star.", "False")]),
        ("What is this in Spanish?", [
            ("la flor", "No: «la flor» is the flower.", "False"),
            ("el árbol", "¡Muy bien! The tree is «el árbol».", "True"),
            ("la hoja", "No: «la hoja» is the leaf.", "False")]),
        ("What is this in Spanish?", [
            ("la lluvia", "No: «la lluvia» is the rain.", "False"),
            ("la nube", "No: «la nube» is the cloud.", "False"),
            ("el mar", "No: «el mar» is the sea.", "False"),
            ("el arco iris", "¡Muy bien! The rainbow is «el arco iris».", "True")]),
        ("Listen. What does the word mean?", [
            ("the rain", "No: listen again.", "False"),
            ("the snow", "¡Muy bien! «La nieve» is the snow.", "True"),
            ("the sea", "No: listen again.", "False")]),
        ("Which sentence means “It is sunny”?", [
            ("Hace sol.", "¡Muy bien!", "True"),
            ("Hace frío.", "No: «Hace frío» means “It is cold”.", "False")]),
    ]
    lines = ["Nature quiz", "Choose the right answer. Click an answer to see if you are right.",
             str(len(questions))]
    for text, answers in questions:
        lines += [text, str(len(answers))]
        for answer in answers:
            lines += list(answer)
    lines += [""]                                         # no sound for the whole quiz
    lines += ["", "", "", "nieve.wav", ""]                # question sounds 1 to 5
    lines += ["sun.png", "tree.png", "rainbow.png", "", ""]  # question pictures 1 to 5
    lines += ["0"]
    write_lines(os.path.join(ex, "Quiz.PVM"), lines)


# ---------------------------------------------------------------------------------------------
# Fixtures

FOOD12 = [("coffee", "café"), ("tea", "el té"), ("water", "el agua"), ("milk", "la leche"),
          ("bread", "el pan"), ("cheese", "el queso"), ("apple", "la manzana"),
          ("orange", "la naranja"), ("rice", "el arroz"), ("fish", "el pescado"),
          ("egg", "el huevo"), ("sugar", "el azúcar")]


def text_match(count, title, pairs, options, switch, sound, language=None):
    lines = [count, title] + [l for l, _ in pairs] + [r for _, r in pairs] + [options, switch, sound]
    if language is not None:
        lines.append(language)
    return lines


def make_fixtures():
    fx = FIXTURES
    p = lambda *parts: os.path.join(fx, *parts)

    # --- Text Match -------------------------------------------------------------------------
    write_lines(p("tm12_sound.PVL"),
                text_match("12", "Food – 12 pairs (5 €)", FOOD12, "opts-1", "1", "hello.wav",
                           "900"))
    tone(p("tm12_sound_sounds", "hello.wav"))
    plain = text_match("12", "Food – 12 pairs", FOOD12, "", "0", "")
    write_lines(p("tm12_plain.PVL"), plain)
    write_lines(p("tm12_plain_lf.PVL"), plain, eol="\n")
    write_lines(p("tm_zero.PVL"), ["0", "No pairs", "", "1", ""])
    # A lone LF stays inside its field; a lone CR ends a line.
    write_bytes(p("tm_breaks.PVL"),
                "2\r\nBreaks\r\na\r\nb\nc\r\nx\r\ny\rnone\r\n1\r\n\r\n".encode("cp1252"))
    write_lines(p("_3ir_lesson._VL"),
                text_match("4", "Lesson", FOOD12[:4], "", "1", "click.wav"))
    tone(p("lesson_sounds", "click.wav"))
    write_lines(p("_3ir_plain.PVL"), text_match("2", "Plain name", FOOD12[:2], "", "1", ""))
    write_lines(p("tm_badmedia.PVL"),
                text_match("2", "Escaping sound name", FOOD12[:2], "", "1", "..\\..\\escape.wav"))
    tone(p("tm_badmedia_sounds", "escape.wav"))
    write_lines(p("web[1].PVL"), text_match("2", "Web copy", FOOD12[:2], "", "1", "hello.wav"))
    # Bad inputs.
    write_bytes(p("bad_truncated.PVL"),
                ("12\r\nFood\r\n" + "".join(l + "\r\n" for l, _ in FOOD12[:5]) + "ban")
                .encode("cp1252"))
    write_lines(p("bad_count_abc.PVL"), text_match("abc", "Not a number", FOOD12[:2], "", "1", ""))
    write_lines(p("bad_count_huge.PVL"),
                text_match("2000000000", "Huge count", FOOD12[:2], "", "1", ""))
    write_lines(p("bad_fallback_tail.PVL"), ["0", "No pairs", "", "1", "", "900"], eol="\n",
                final_eol=False)

    # --- Picture Match ----------------------------------------------------------------------
    write_lines(p("pm4.PVP"), ["4", "Pictures – four", "cat.png", "dog.png", "sun.png", "tree.png",
                               "el gato", "el perro", "el sol", "el árbol", "opts-p", "1200"])
    for name in ("cat.png", "dog.png", "sun.png", "tree.png"):
        tiny_png(p("pm4_pics", name))
    write_lines(p("pm3_noname.PVP"), ["3", "One name missing", "a.png", "", "c.png",
                                      "uno", "dos", "tres", ""])
    for name in ("a.png", "c.png"):
        tiny_png(p("pm3_noname_pics", name))

    # --- Sound Match ------------------------------------------------------------------------
    words = ["uno", "dos", "tres", "cuatro", "cinco"]
    write_lines(p("sm5.PVS"), ["5", "Sounds – five"] + [w + ".wav" for w in words] + words
                + ["", "1", "1"])
    for i, w in enumerate(words):
        tone(p("sm5_sounds", w + ".wav"), freq=330 + 55 * i)

    # --- Pic-Sound --------------------------------------------------------------------------
    def pic_sound(name, title, pairs, option, language=None):
        lines = [title]
        for i in range(16):
            s, pic = pairs[i] if i < len(pairs) else ("", "")
            lines += [s, pic]
            if s:
                tone(p(name + "_files", s), freq=300 + 40 * i)
            if pic:
                tiny_png(p(name + "_files", pic))
        lines.append(option)
        if language is not None:
            lines.append(language)
        write_lines(p(name + ".PSS"), lines)

    pic_sound("ps6", "Six pairs – seis", [("s%d.wav" % i, "p%d.png" % i) for i in range(6)],
              "1", "600")
    pic_sound("ps_pair0", "Pair 0 has no picture",
              [("s0.wav", "")] + [("s%d.wav" % i, "p%d.png" % i) for i in range(1, 5)], "0")
    runs = [("s0.wav", "p0.png"), ("s1.wav", "p1.png"), ("s2.wav", "p2.png"), ("", "p3.png"),
            ("s4.wav", "p4.png"), ("s5.wav", "p5.png"), ("", ""), ("", ""), ("s8.wav", "p8.png")]
    pic_sound("ps_runs", "Runs of names", runs, "0")

    # --- Grid Match -------------------------------------------------------------------------
    rows = ["yo", "tú", "", "nosotros", "vosotros", "ellos"]
    cols = ["hablar", "", "vivir"]
    cells = [["hablo", "como", "vivo"], ["hablas", "comes", "vives"], ["habla", "", "vive"],
             ["hablamos", "comemos", "vivimos"], ["habláis", "coméis", "vivís"],
             ["hablan", "comen", ""]]
    grid = (["6", "3 columns", "Verbs – present tense"] + rows + cols
            + [c for r in cells for c in r] + ["1200", "True", "true"])
    write_lines(p("grid6x3.PGR"), grid)
    write_lines(p("grid6x3_lf.PGR"), grid, eol="\n")
    write_lines(p("grid13x5.PGR"),
                ["13", "5", "Thirteen rows"] + ["r%d" % i for i in range(13)]
                + ["c%d" % j for j in range(5)]
                + ["%d.%d" % (i, j) for i in range(13) for j in range(5)] + ["0", "False", "False"])
    write_lines(p("grid14.PGR"),
                ["14", "2", "Fourteen rows"] + ["r%d" % i for i in range(14)] + ["c0", "c1"]
                + ["%d.%d" % (i, j) for i in range(14) for j in range(2)] + ["0", "False", "False"])
    write_lines(p("grid_rows_abc.PGR"),
                ["abc", "2", "No rows", "col A", "col B", "0", "False", "False"])

    # --- Doz & Oro --------------------------------------------------------------------------
    words = ["Mi", "gato", "bebe", "leche.|vbCrLf|", "Mi", "hermana", "come", "pan", "con",
             "queso", "y", "café."]
    lines = ["12"] + words + ["Tile instructions", "Mix instructions", "passage.wav", "3",
                              '"gato",2', '"hermana",6', '"queso",10', "Fill the gaps.", "1200"]
    lines += find_it_tail([("cat", "gato"), ("milk", "leche"), ("bread", "pan")])
    lines += ["1", "Find the words.", "0"]
    write_lines(p("doz_full.PTX"), lines)
    tone(p("doz_full_sounds", "passage.wav"))
    write_lines(p("doz_nogaps.PTX"), ["3", "Hace", "buen", "tiempo.", "Tiles", "Mix", "", "0",
                                      "900"])
    write_lines(p("doz_short.PTX"), ["4", "Hace", "sol", "en", "Madrid.", "Tiles", "Mix", "", "1",
                                     '"sol",2', "Fill the gap."])
    openquote = ["4", "Hace", "sol", "en", "Madrid.", "Tiles", "Mix", "", "2", '"sol",2', '"en,3',
                 "Fill the gaps.", "900"]
    write_lines(p("doz_openquote.PTX"), openquote)
    write_lines(p("doz_openquote_lf.PTX"), openquote, eol="\n")
    write_lines(p("doz_62gaps.PTX"),
                ["62"] + ["w%d" % i for i in range(1, 63)] + ["Tiles", "Mix", "", "62"]
                + ['"w%d",%d' % (i, i) for i in range(1, 63)] + ["Fill the gaps."])

    # --- Dialogue ---------------------------------------------------------------------------
    instr = ["Line Jumble instructions", "Half Lines instructions", "Word Jumble instructions",
             "Gap Dialogue instructions"]
    a3 = ["Hola, ¿qué tal?", "Me llamo Ana.", "Adiós."]
    b3 = ["Muy bien, gracias.", "Yo soy Luis.", "Hasta mañana."]
    lines = ["3", "3"] + instr + a3 + b3 + ["1200", "dialogue.wav"]
    lines += find_it_tail([("Hello", "Hola"), ("See you tomorrow", "Hasta mañana")])
    lines += ["1", "Find the words."]
    write_lines(p("dial_full.PVD"), lines)
    tone(p("dial_full_dialsound", "dialogue.wav"))
    write_lines(p("dial_short.PVD"), ["3", "3"] + instr + a3 + b3)
    write_lines(p("dial_langonly.PVD"), ["2", "1"] + instr + a3[:2] + b3[:1] + ["900"])
    write_lines(p("dial_8a.PVD"), ["8", "1"] + instr + ["A line %d" % i for i in range(1, 9)]
                + ["B line 1"])

    # --- Multi-Choice -----------------------------------------------------------------------
    def quiz(title, instructions, questions):
        lines = [title, instructions, str(len(questions))]
        for text, answers in questions:
            lines += [text, str(len(answers))]
            for a in answers:
                lines += list(a)
        return lines

    q5 = [("Question 1: el sol?", [("the sun", "Right!", "True"), ("the moon", "No.", "False"),
                                   ("the star", "No.", "False")]),
          ("Question 2: la luna?", [("the moon", "Right!", "True"), ("the sea", "No.", "False")]),
          ("Question 3: el mar?", [("the rain", "No.", "False"), ("the sea", "Right!", "True"),
                                   ("the snow", "No.", "False"), ("the tree", "No.", "False")]),
          ("Question 4: la flor?", [("the leaf", "No.", "False"), ("the cloud", "No.", "False"),
                                    ("the flower", "Right!", "True")]),
          ("Question 5: ¿Qué tiempo hace?", [("Hace sol.", "¡Bien!", "True"),
                                              ("Hace luna.", "No.", "False")])]
    lines = quiz("Quiz – five", "Choose the right answer.", q5)
    lines += ["quiz.wav", "q1.wav", "", "", "", "", "q1.png", "", "", "", "", "1200"]
    write_lines(p("mc5.PVM"), lines)
    tone(p("mc5_files", "quiz.wav"))
    tone(p("mc5_files", "q1.wav"), freq=660)
    tiny_png(p("mc5_files", "q1.png"))
    write_lines(p("mc2_lang.PVM"),
                quiz("Quiz – two", "Choose.", q5[:2]) + ["900"])
    write_lines(p("mc_12answers.PVM"),
                quiz("Too many answers", "Choose.",
                     [("Pick one", [("answer %d" % j, "fb %d" % j, "True" if j == 1 else "False")
                                    for j in range(1, 13)])]))
    write_lines(p("_mcq_quiz._VM"),
                quiz("Single-game quiz", "Choose.", q5[:1]) + ["", "", "q1.png"])
    tiny_png(p("_mcq_quiz_files", "q1.png"))


def main():
    what = sys.argv[1:] or ["examples", "fixtures"]
    for w in what:
        if w == "examples":
            make_examples()
        elif w == "fixtures":
            make_fixtures()
        else:
            sys.exit(__doc__)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the text tables resources/texts/<id>.tbl from the UTF-8 sources in
resources/texts/source/.

Sources (one text a line, "id TAB text"; lines starting with "#" and empty lines
are ignored; blanks at the start and end of a text belong to it):

  activity-<lang>.tsv  activity texts, numbered as the English ones (101..365);
                       the language's offset is added: en 0, cy 300, pl 600,
                       de 900, es 1200, sk 1500
  help-en.tsv          English help texts and kind names, absolute ids 9700..9907
  ui-en.tsv            English interface texts, absolute ids 10001..10999
  help-<lang>.tsv      an edition's help texts and kind names, and
  ui-<lang>.tsv        its interface texts (de, es, pl, sk), numbered as the
                       English ones; the edition's offset is added: de 2000,
                       es 4000, pl 10000, sk 12000

Table lines are "id TAB text TAB CR LF" in the table's single-byte code page:
1250 for the Polish and Slovak texts (table 400 ids 701..965, tables 408, 409,
411, 412, 413), 1252 for all others. Run it after editing a source and commit
both the source and the tables; the build does not run it.

Usage: scripts/make-text-tables.py [--check]
  --check  only verify that the committed tables match the sources
"""
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TEXTS = os.path.join(ROOT, "resources", "texts")
SOURCE = os.path.join(TEXTS, "source")

ACTIVITY_OFFSETS = {"en": 0, "cy": 300, "pl": 600, "de": 900, "es": 1200, "sk": 1500}
ACTIVITY_RANGE = (101, 365)
# The editions other than English: the distance of their interface texts from the
# English ones (their LangBase - 10000).
EDITION_OFFSETS = {"de": 2000, "es": 4000, "pl": 10000, "sk": 12000}

# Table id -> the absolute ids it holds.
TABLE_RANGES = {
    400: (101, 965),
    401: (1001, 1565),
    402: (9700, 9907),
    403: (10001, 10999),
    404: (11801, 11907),
    405: (12001, 12499),
    406: (13801, 13907),
    407: (14001, 14999),
    408: (19801, 19907),
    409: (20001, 20999),
    410: (12500, 12999),
    411: (1601, 1865),
    412: (22001, 22999),
    413: (21801, 21907),
}

# Tables written even when no source fills them yet (the English build's tables).
REQUIRED_TABLES = (400, 401, 402, 403, 411)


def code_page(table, text_id):
    if table == 400:
        return "cp1250" if 701 <= text_id <= 965 else "cp1252"
    return "cp1250" if table in (408, 409, 411, 412, 413) else "cp1252"


def table_of(text_id):
    for table, (lo, hi) in TABLE_RANGES.items():
        if lo <= text_id <= hi:
            return table
    return None


class SourceError(Exception):
    pass


def read_source(path):
    """Yields (line number, id, text) of a source file."""
    with open(path, encoding="utf-8", newline="") as f:
        data = f.read()
    if data.startswith("\ufeff"):
        data = data[1:]
    for number, line in enumerate(data.split("\n"), 1):
        if line.endswith("\r"):
            line = line[:-1]
        if line == "" or line.startswith("#"):
            continue
        if "\t" not in line:
            raise SourceError(f"{path}:{number}: no TAB between id and text")
        id_part, text = line.split("\t", 1)
        if not id_part.strip().isdigit():
            raise SourceError(f"{path}:{number}: id {id_part!r} is not a whole number")
        if "\t" in text or "\r" in text:
            raise SourceError(f"{path}:{number}: a text cannot hold a TAB or a line break")
        if text.strip(" ") == "":
            raise SourceError(f"{path}:{number}: empty text (a table line cannot carry it)")
        yield number, int(id_part), text


def collect():
    """Returns {table: {id: text}} from every source file."""
    tables = {t: {} for t in REQUIRED_TABLES}
    seen = {}
    english_activity = set()

    def add(path, number, text_id, text):
        table = table_of(text_id)
        if table is None:
            raise SourceError(f"{path}:{number}: id {text_id} belongs to no table")
        if text_id in seen:
            raise SourceError(f"{path}:{number}: id {text_id} already given at {seen[text_id]}")
        seen[text_id] = f"{os.path.basename(path)}:{number}"
        try:
            text.encode(code_page(table, text_id))
        except UnicodeEncodeError as e:
            bad = text[e.start:e.end]
            raise SourceError(f"{path}:{number}: {bad!r} has no byte in {code_page(table, text_id)}")
        tables.setdefault(table, {})[text_id] = text

    names = sorted(os.listdir(SOURCE))
    # English first, so the other languages can be held against it.
    names.sort(key=lambda n: (n != "activity-en.tsv", n))
    for name in names:
        if not name.endswith(".tsv"):
            continue
        path = os.path.join(SOURCE, name)
        if name.startswith("activity-"):
            lang = name[len("activity-"):-len(".tsv")]
            if lang not in ACTIVITY_OFFSETS:
                raise SourceError(f"{path}: unknown activity language {lang!r}")
            offset = ACTIVITY_OFFSETS[lang]
            ids = set()
            for number, n, text in read_source(path):
                if not ACTIVITY_RANGE[0] <= n <= ACTIVITY_RANGE[1]:
                    raise SourceError(f"{path}:{number}: activity text {n} outside 101..365")
                ids.add(n)
                add(path, number, n + offset, text)
            if lang == "en":
                english_activity = ids
            else:
                missing = sorted(english_activity - ids)
                extra = sorted(ids - english_activity)
                if missing:
                    print(f"warning: {name} lacks {missing}", file=sys.stderr)
                if extra:
                    print(f"warning: {name} has texts English lacks: {extra}", file=sys.stderr)
        elif name in ("help-en.tsv", "ui-en.tsv"):
            for number, text_id, text in read_source(path):
                add(path, number, text_id, text)
        else:
            kind, _, lang = name[:-len(".tsv")].partition("-")
            if kind not in ("help", "ui") or lang not in EDITION_OFFSETS:
                raise SourceError(f"{path}: not a known source (help-<lang>.tsv or ui-<lang>.tsv, "
                                  f"lang one of {', '.join(EDITION_OFFSETS)})")
            offset = EDITION_OFFSETS[lang]
            for number, n, text in read_source(path):
                english = table_of(n)
                if (kind == "ui") != (english == 403) or english not in (402, 403):
                    raise SourceError(f"{path}:{number}: {n} is not an English {kind} id")
                add(path, number, n + offset, text)
    return tables


def table_bytes(table, texts):
    out = bytearray()
    for text_id in sorted(texts):
        out += f"{text_id}\t".encode("ascii")
        out += texts[text_id].encode(code_page(table, text_id))
        out += b"\t\r\n"
    return bytes(out)


def main(argv):
    check = "--check" in argv[1:]
    try:
        tables = collect()
    except SourceError as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    stale = []
    for table, texts in sorted(tables.items()):
        data = table_bytes(table, texts)
        path = os.path.join(TEXTS, f"{table}.tbl")
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old == data:
            continue
        if check:
            stale.append(path)
            continue
        with open(path, "wb") as f:
            f.write(data)
        print(f"wrote {os.path.relpath(path, ROOT)} ({len(texts)} texts)")
    if stale:
        for path in stale:
            print(f"out of date: {os.path.relpath(path, ROOT)}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

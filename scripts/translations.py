#!/usr/bin/env python3
"""Keeps the language modules resources/korvel_{en,fr,pt}.ts in step with the code.

  translations.py update            lupdate over src/ (new texts come in unfinished,
                                    translations are kept, texts gone from the code go)
  translations.py fill FILE.json... sets translations from JSON lists of
                                    {"src": ..., "en": ..., "fr": ..., "pt": ...}
                                    (matched by source text, in every context)
  translations.py missing [FILE.json...] [-- SOURCES...]
                                    lists marked texts without a translation (in the .ts
                                    files and the JSON files given); with SOURCES, only
                                    the texts marked in those source files
"""
import json, os, subprocess, sys, tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGS = ("en", "fr", "pt")
LUPDATE = "/usr/lib/qt6/bin/lupdate"
ALIAS = "tr+=mark"


def ts_path(lang):
    return os.path.join(ROOT, "resources", f"korvel_{lang}.ts")


def text_of(el):
    """Text of a <source>/<translation>, with <byte value="xd"/> turned back into chars."""
    out = [el.text or ""]
    for ch in el:
        if ch.tag == "byte":
            v = ch.get("value")
            out.append(chr(int(v[1:], 16) if v.startswith("x") else int(v)))
        out.append(ch.tail or "")
    return "".join(out)


def set_text(el, s):
    for ch in list(el):
        el.remove(ch)
    parts = s.split("\r")
    el.text = parts[0]
    for p in parts[1:]:
        b = ET.SubElement(el, "byte", value="xd")
        b.tail = p


def load(path):
    return ET.parse(path)


def save(tree, path):
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")


def lupdate(sources, ts_files):
    for lang, ts in zip(LANGS, ts_files):
        subprocess.run([LUPDATE, "-silent", "-no-obsolete", "-locations", "none",
                        "-tr-function-alias", ALIAS, "-target-language", {"pt": "pt_PT"}.get(lang, lang)]
                       + sources + ["-ts", ts], check=True)


def read_json(files):
    d = {}
    for f in files:
        with open(f, encoding="utf-8") as h:
            for e in json.load(h):
                d[e["src"]] = e
    return d


def fill(files):
    d = read_json(files)
    for lang in LANGS:
        tree = load(ts_path(lang))
        for m in tree.getroot().iter("message"):
            src = text_of(m.find("source"))
            e = d.get(src)
            if e and e.get(lang) is not None:
                t = m.find("translation")
                set_text(t, e[lang])
                t.attrib.pop("type", None)
        save(tree, ts_path(lang))


def missing(files, sources):
    d = read_json(files)
    if sources:
        tmp = tempfile.mkdtemp()
        ts = [os.path.join(tmp, f"x_{l}.ts") for l in LANGS]
        lupdate(sources, ts)
    else:
        ts = [ts_path(l) for l in LANGS]
    known = {}
    for lang in LANGS:
        if os.path.exists(ts_path(lang)):
            for m in load(ts_path(lang)).getroot().iter("message"):
                t = m.find("translation")
                if t.get("type") != "unfinished":
                    known.setdefault(lang, set()).add(text_of(m.find("source")))
    bad = 0
    for lang, path in zip(LANGS, ts):
        for m in load(path).getroot().iter("message"):
            src = text_of(m.find("source"))
            if src in known.get(lang, set()) or (src in d and d[src].get(lang)):
                continue
            bad += 1
            print(f"{lang}: {json.dumps(src, ensure_ascii=False)}")
    return bad


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    cmd, rest = argv[0], argv[1:]
    if cmd == "update":
        srcs = [os.path.join(ROOT, "src")]
        lupdate(srcs, [ts_path(l) for l in LANGS])
        return 0
    if cmd == "fill":
        fill(rest)
        return 0
    if cmd == "missing":
        if "--" in rest:
            i = rest.index("--")
            return 1 if missing(rest[:i], rest[i + 1:]) else 0
        return 1 if missing(rest, []) else 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

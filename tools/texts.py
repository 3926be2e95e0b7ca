#!/usr/bin/env python3
"""The texts a player reads, for the translators: every KW_TR("...") of the sources, and the
translation files in translations/ (Qt Linguist's .ts, context "KeelWar").

    texts.py list                 the English texts, one per line (escapes as in C++)
    texts.py update [LANG...]     adds each new text to every translations/keelwar_LANG.ts as
                                  unfinished, drops the texts the code no longer has; creates
                                  the files of the languages given
    texts.py check                fails on a text that a shipped language has not translated or
                                  left unfinished, and on a translation that loses a %1 or the
                                  '&' of a key
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = ("game", "ui", "net", "storage")
FOLDER = os.path.join(ROOT, "translations")
CONTEXT = "KeelWar"
LITERAL = r'"(?:[^"\\]|\\.)*"'
MARK = re.compile(r'KW_TR\(\s*((?:' + LITERAL + r'\s*)+)\)')
ESCAPES = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def unescape(literal):
    out, i = [], 0
    body = literal[1:-1]
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            out.append(ESCAPES.get(body[i + 1], body[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def source_texts():
    texts = []
    for top in SOURCES:
        for folder, _, files in os.walk(os.path.join(ROOT, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    code = f.read()
                if name == "Translate.h":
                    continue  # the macro's own definition
                for m in MARK.finditer(code):
                    text = "".join(unescape(l) for l in re.findall(LITERAL, m.group(1)))
                    if text not in texts:
                        texts.append(text)
    return sorted(texts)


def ts_files():
    if not os.path.isdir(FOLDER):
        return []
    return sorted(os.path.join(FOLDER, n) for n in os.listdir(FOLDER)
                  if n.startswith("keelwar_") and n.endswith(".ts"))


def read_ts(path):
    tree = ET.parse(path)
    found = {}
    for message in tree.getroot().iter("message"):
        source = message.findtext("source") or ""
        t = message.find("translation")
        finished = t is not None and t.get("type") not in ("unfinished", "vanished", "obsolete")
        found[source] = ((t.text or "") if t is not None else "", finished)
    return tree.getroot().get("language"), found


def write_ts(path, language, entries):
    root = ET.Element("TS", version="2.1", language=language, sourcelanguage="en")
    context = ET.SubElement(root, "context")
    ET.SubElement(context, "name").text = CONTEXT
    for source, (translation, finished) in entries:
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = source
        t = ET.SubElement(message, "translation")
        t.text = translation
        if not finished:
            t.set("type", "unfinished")
    ET.indent(root, space="    ")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(root, encoding="unicode"))
        f.write("\n")


def update(languages):
    texts = source_texts()
    paths = ts_files()
    for lang in languages:
        path = os.path.join(FOLDER, f"keelwar_{lang}.ts")
        if path not in paths:
            os.makedirs(FOLDER, exist_ok=True)
            write_ts(path, lang, [])
            paths.append(path)
    for path in sorted(paths):
        language, found = read_ts(path)
        write_ts(path, language, [(t, found.get(t, ("", False))) for t in texts])
        print(f"{os.path.basename(path)}: {sum(1 for t in texts if not found.get(t, ('', False))[1])}"
              f" of {len(texts)} to translate")


PLACES = re.compile(r"%[1-9]")


def faults(source, translation):
    if sorted(PLACES.findall(source)) != sorted(PLACES.findall(translation)) and \
            set(PLACES.findall(source)) != set(PLACES.findall(translation)):
        return "loses or adds a %n"
    if ("&" in source.replace("&&", "")) != ("&" in translation.replace("&&", "")):
        return "loses or adds the '&' of a key"
    if source.endswith(" ") != translation.endswith(" ") and source.strip():
        return "loses or adds the blank at the end"
    return None


def check():
    texts = source_texts()
    paths = ts_files()
    bad = 0
    if not paths:
        print("no translations", file=sys.stderr)
        return 1
    for path in paths:
        _, found = read_ts(path)
        for text in texts:
            translation, finished = found.get(text, ("", False))
            problem = None
            if not finished or not translation:
                problem = "not translated" if text not in found else "unfinished"
            else:
                problem = faults(text, translation)
            if problem:
                bad += 1
                print(f"{os.path.basename(path)}: {problem}: {text!r}", file=sys.stderr)
    return 1 if bad else 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "list":
        for t in source_texts():
            print(t.encode("unicode_escape").decode("ascii"))
        return 0
    if len(argv) >= 2 and argv[1] == "update":
        update(argv[2:])
        return 0
    if len(argv) == 2 and argv[1] == "check":
        return check()
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Fills the translation sources from the translators' tables.

Each language has a table scripts/translations/<Language>.tsv: one text a
line, the English source text, a tab, the translation (a backslash followed
by n, t or a backslash stands for a line break, a tab or a backslash). A
text is translated alike in every context it appears in; a line
"context<TAB>source<TAB>translation" overrides one context. Texts without a
row stay unfinished, so the interface shows them in English. The "test"
language is a pseudo-translation that marks every text, so that a text
shown without its marks is one the translator never sees.

Usage: fill_ts.py TS_FOLDER TABLE_FOLDER
"""
import os
import sys
import xml.etree.ElementTree as ET


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_table(path):
    general, by_context = {}, {}
    if not os.path.exists(path):
        return general, by_context
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) == 2:
                general[unescape(fields[0])] = unescape(fields[1])
            elif len(fields) == 3:
                by_context[(fields[0], unescape(fields[1]))] = unescape(fields[2])
            else:
                sys.exit(f"{path}:{number}: expected 2 or 3 tab-separated fields")
    return general, by_context


def fill(ts_path, table_folder):
    language = os.path.splitext(os.path.basename(ts_path))[0]
    tree = ET.parse(ts_path)
    root = tree.getroot()
    general, by_context = read_table(os.path.join(table_folder, language + ".tsv"))
    done = total = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            total += 1
            if language == "test":
                text = "\u00bb" + source + "\u00ab"
            else:
                text = by_context.get((name, source), general.get(source))
            if text is None:
                continue
            translation.text = text
            translation.attrib.pop("type", None)
            done += 1
    ET.indent(tree, space="    ")
    with open(ts_path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    print(f"{language}: {done} of {total} texts translated")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, tables = sys.argv[1], sys.argv[2]
    for name in sorted(os.listdir(folder)):
        if name.endswith(".ts"):
            fill(os.path.join(folder, name), tables)


if __name__ == "__main__":
    main()

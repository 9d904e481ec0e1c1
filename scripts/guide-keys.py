#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a translated guide against what the program shows in that language.
# Lists each Alt+ and Ctrl+ key a page names, beside the caption the English
# page gives it and the key the program has for it: the letter after "&" in
# the .ts translation, or the key fixed in the code. Then lists each caption in
# bold whose English twin is a caption of the program, when the page words it
# otherwise than the .ts does. "!!" marks what differs.
# Usage: scripts/guide-keys.py [de|es|fr|pt_BR|zh_CN ...]
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GUIDE = ROOT / "docs" / "guide"
# The picture buttons' keys, which the code sets whatever the language.
FIXED = {"Open": "O", "Save": "S", "Print": "P"}
# Qt's own texts the pages name: the message boxes' buttons and the key names.
QT = {"QPlatformTheme": {"&Yes", "&No", "OK", "Cancel"}, "QShortcut": {"Ctrl"}}
BOLD = re.compile(r"\*\*(.+?)\*\*")


def messages(ts):
    for c in ET.parse(ts).getroot().iter("context"):
        for m in c.iter("message"):
            source, t = m.find("source").text, m.find("translation")
            # An empty translation leaves the English text on screen.
            yield c.find("name").text, source, (t.text or source)


def shown(lang):
    """English text -> the texts the program shows for it in lang."""
    texts = {}
    for _, source, text in messages(ROOT / "translations" / f"varnoket_{lang}.ts"):
        texts.setdefault(source, []).append(text)
    qm = Path(f"/usr/share/qt6/translations/qtbase_{lang}.qm")
    if qm.exists():
        with tempfile.NamedTemporaryFile(suffix=".ts") as ts:
            subprocess.run(["/usr/lib/qt6/bin/lconvert", "-i", str(qm), "-o", ts.name], check=True)
            for context, source, text in messages(ts.name):
                if source in QT.get(context, ()):
                    texts.setdefault(source, []).append(text)
    return texts


def letter(text):
    m = re.search(r"&(\w)", text)
    return m.group(1).upper() if m else None


def plain(text):
    return re.sub(r"\(&\w\)", "", text).replace("&", "").strip()


def keys(line, ctrl="Ctrl"):
    return [(m.group(0), "Ctrl" if m.group(1) == ctrl else "Alt", m.group(2).upper())
            for m in re.finditer(rf"\b(Alt|{re.escape(ctrl)})\+(\w)(?!\w)", line)]


def caption(line, key, sources):
    """The English caption an Alt key names on its line of the English page."""
    found = sorted((s for s in sources if letter(s) == key), key=len, reverse=True)
    # A caption in bold or in quotes as it stands first, then its bare words.
    for form in (lambda t: f"**{t}**", lambda t: f'"{t}"'):
        for s in found:
            if form(plain(s)) in line:
                return s
    for name, k in FIXED.items():
        if k == key and re.search(rf"\b{name}\b", line, re.I):
            return name
    for s in found:
        if plain(s).rstrip(".:") in line:
            return s
    return None


def check(lang):
    texts = shown(lang)
    ctrl = texts.get("Ctrl", ["Ctrl"])[-1]
    sources = [s for s in texts if letter(s)]
    for page in sorted(GUIDE.glob("*.md")):
        english, theirs = page.read_text(), (GUIDE / lang / page.name).read_text()
        en = [(k, line) for line in english.splitlines() for k in keys(line)]
        tr = [k for line in theirs.splitlines() for k in keys(line, ctrl)]
        if len(en) != len(tr):
            print(f"!! {lang}/{page.name}: {len(tr)} keys, the English page {len(en)}")
        for ((name, kind, key), line), (tname, tkind, tkey) in zip(en, tr):
            cap = caption(line, key, sources) if kind == "Alt" else None
            if kind == "Ctrl" or cap is None:  # the Ctrl keys are the same in every language
                want, what = key, ""
            elif cap in FIXED:
                want, what = FIXED[cap], cap
            else:
                what = texts[cap][0]
                want = letter(what)
            mark = "!!" if (kind, want) != (tkind, tkey) else "  "
            print(f"{mark} {lang}/{page.name}: {tname}  [{name} {cap or ''}] -> {kind}+{want} {what}")
        if page.name == "glossary.md":  # its terms are sorted in each language
            continue
        for e, t in zip(BOLD.findall(english), BOLD.findall(theirs)):
            words = {plain(x) for s in (e, e + ":", e + "...") for x in texts.get(s, [])}
            words |= {plain(x) for s in texts if plain(s) in (e, e + ":", e + "...") for x in texts[s]}
            if words and t not in words:
                print(f"!! {lang}/{page.name}: **{t}**  [**{e}**] -> {' | '.join(sorted(words))}")


for lang in sys.argv[1:] or ["de", "es", "fr", "pt_BR", "zh_CN"]:
    check(lang)

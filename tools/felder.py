#!/usr/bin/env python3
"""Fields of the module states that are written but never read.

Every struct member declared in a zustand.h (common/ and the folders of nb4/)
is looked up in the program's sources (platform/, common/, setup/, nb4/,
web/; the tests do not count). A field that some statement assigns to
(=, +=, -=, ..., ++, --) and that no other expression names is a finding:
it holds a value nobody uses. Fails (exit 1, one line per finding).

    felder.py [QUELLORDNER]
"""
import re
import sys
from pathlib import Path

from schichten import melden, ohne_kommentare, quellordner

ORDNER = ["platform", "common", "setup", "nb4", "web"]
ENDUNGEN = {".h", ".cpp"}

# A member declaration: type, then one or more names with initialisers.
TYP = r"(?:const\s+)?(?:[\w:]+(?:<[^;{}()]*>)?)(?:\s*[*&])?"
DEKLARATION = re.compile(r"^\s*" + TYP + r"\s+(\w+)\s*(?:=|\{|;|,|\[)")
WEITERE = re.compile(r",\s*(\w+)\s*(?==|\{|;|,|\[)")
ZUWEISUNG = re.compile(r"\s*(?:[-+*/%&|^]|<<|>>)?=(?!=)|\s*(?:\+\+|--)")


def struct_koerper(text: str) -> list[str]:
    """The bodies of the structs of a header, nested braces of initialisers included."""
    koerper = []
    for m in re.finditer(r"\bstruct\s+\w+\s*(?::[^{]*)?\{", text):
        tiefe, i = 1, m.end()
        while tiefe and i < len(text):
            tiefe += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        koerper.append(text[m.end():i - 1])
    return koerper


def felder(text: str) -> set[str]:
    namen = set()
    for koerper in struct_koerper(ohne_kommentare(text)):
        # Only the struct's own level: initialiser braces and nested bodies out.
        flach, tiefe = [], 0
        for z in koerper:
            if z == "{":
                tiefe += 1
            elif z == "}":
                tiefe -= 1
            elif tiefe == 0:
                flach.append(z)
        for zeile in "".join(flach).split(";"):
            zeile = zeile.strip() + ";"
            if "(" in zeile or zeile.startswith(("using", "friend", "static", "enum", "struct")):
                continue
            m = DEKLARATION.match(zeile)
            if not m:
                continue
            namen.add(m.group(1))
            namen.update(WEITERE.findall(zeile[m.end(1):]))
    return namen


def pruefen(quelle: Path) -> list[str]:
    zustaende = sorted(p for p in [quelle / "common/zustand.h", *sorted((quelle / "nb4").glob("*/zustand.h"))]
                       if p.exists())
    deklariert: dict[str, str] = {}
    for pfad in zustaende:
        for name in felder(pfad.read_text(encoding="utf-8")):
            deklariert.setdefault(name, str(pfad.relative_to(quelle)))
    geschrieben: set[str] = set()
    gelesen: set[str] = set()
    muster = re.compile(r"(\+\+|--)?\s*(?:\.|->)\s*(\w+)\b")
    for ordner in ORDNER:
        for pfad in sorted((quelle / ordner).rglob("*")):
            if pfad.suffix not in ENDUNGEN or "node_modules" in pfad.parts:
                continue
            code = ohne_kommentare(pfad.read_text(encoding="utf-8", errors="replace"))
            for m in muster.finditer(code):
                name = m.group(2)
                if name not in deklariert:
                    continue
                rest = code[m.end():m.end() + 4]
                if m.group(1) or ZUWEISUNG.match(rest):
                    geschrieben.add(name)
                else:
                    gelesen.add(name)
    return [f"{deklariert[n]}: {n} wird geschrieben, aber nie gelesen" for n in sorted(geschrieben - gelesen)]


def main() -> int:
    return melden(pruefen(quellordner()), "Felder ohne Leser", "Jedes geschriebene Feld wird gelesen")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The include order of the sources, as the README's "Aufbau" lists it.

Fails (exit 1, one line per finding) when
- a file includes a folder above its own, or the folder of a sibling view;
- modules of platform/ (a .h with its .cpp) include each other, directly or
  round a ring: the door to the outside is built from the bottom up too;
- a header includes nb4/kontext.h but needs the state of one module at most
  (it takes nb4/kontext_vorwaerts.h and that module's zustand.h instead);
- a file of nb4/astro other than the sheets' lines (blattzeilen.h/.cpp)
  names the context: the computations take their state or values only.

    schichten.py [QUELLORDNER]
"""
import re
import sys
from pathlib import Path

# Folders from the bottom up; folders of one rank may not include each other.
SCHICHTEN = [
    ["platform"],
    ["platform/sdl", "platform/web", "platform/cups"],
    ["common"],
    ["nb4/astro", "setup"],
    ["nb4/grafik"],
    ["nb4/sky", "nb4/ecliptic", "nb4/views", "nb4/sheets"],
    ["nb4/shell"],
    ["nb4"],
    ["web"],
]
RANG = {ordner: rang for rang, ordner_liste in enumerate(SCHICHTEN) for ordner in ordner_liste}
GEPRUEFT = ["platform", "common", "setup", "nb4", "web"]

KONTEXT = "nb4/kontext.h"
VORWAERTS = "nb4/kontext_vorwaerts.h"
# The one file of the computations that writes to the screen, and its header.
ASTRO_AUSGABE = {"nb4/astro/blattzeilen.cpp": KONTEXT, "nb4/astro/blattzeilen.h": VORWAERTS}
# The members of nb4::Kontext and the module whose state each is.
KONTEXT_GLIEDER = {"text": "common", "shell": "shell", "astro": "astro", "sheets": "sheets", "grafik": "grafik",
                   "maus": "grafik", "sky": "sky", "ekliptik": "ecliptic", "views": "views"}
MODULE = sorted(set(KONTEXT_GLIEDER.values()))

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def ordner(pfad: str) -> str:
    return str(Path(pfad).parent)


def includes(quelle: Path, datei: str) -> list[tuple[int, str]]:
    text = (quelle / datei).read_text(encoding="utf-8")
    return [(text.count("\n", 0, m.start()) + 1, m.group(1)) for m in INCLUDE.finditer(text)]


def schicht_fehler(datei: str, ziel: str) -> str | None:
    von = ordner(datei)
    if ziel in (KONTEXT, VORWAERTS):
        # The context is the program's: any folder of nb4 above the computations may name it.
        if von == "nb4/astro":
            return None if ASTRO_AUSGABE.get(datei) == ziel else "Rechnungen ohne Kontext"
        return None if von == "nb4" or von.startswith("nb4/") or von == "web" else "nb4 nicht darunter"
    if datei == KONTEXT:
        # The context gathers every module's state and nothing else.
        ok = ziel.endswith("/zustand.h") or RANG.get(ordner(ziel), 99) < RANG["nb4/astro"]
        return None if ok else "der Kontext sammelt nur Zustände"
    nach = ordner(ziel)
    if nach == von:
        return None
    if nach not in RANG:
        return "unbekannter Ordner " + nach
    if RANG[nach] < RANG[von]:
        return None
    if RANG[nach] == RANG[von]:
        return "Nachbarordner " + nach
    return "darüberliegender Ordner " + nach


def ringe(kanten: dict[str, set[str]]) -> list[list[str]]:
    """Strongly connected components with more than one module (Tarjan)."""
    index, tief, stapel, auf_stapel, ergebnis = {}, {}, [], set(), []

    def besuchen(v: str) -> None:
        index[v] = tief[v] = len(index)
        stapel.append(v)
        auf_stapel.add(v)
        for w in sorted(kanten.get(v, ())):
            if w not in index:
                besuchen(w)
                tief[v] = min(tief[v], tief[w])
            elif w in auf_stapel:
                tief[v] = min(tief[v], index[w])
        if tief[v] == index[v]:
            ring = []
            while True:
                w = stapel.pop()
                auf_stapel.discard(w)
                ring.append(w)
                if w == v:
                    break
            if len(ring) > 1:
                ergebnis.append(sorted(ring))

    for v in sorted(kanten):
        if v not in index:
            besuchen(v)
    return ergebnis


def zustands_namen(quelle: Path) -> dict[str, str]:
    """Type names the modules' zustand.h define, and their module."""
    namen = {}
    for modul in MODULE:
        pfad = quelle / ("common" if modul == "common" else "nb4/" + modul) / "zustand.h"
        if not pfad.exists():
            continue
        text = pfad.read_text(encoding="utf-8")
        for name in re.findall(r"^(?:struct|enum class|enum|using)\s+(\w+)", text, re.M):
            namen[name] = modul
    return namen


def ohne_kommentare(text: str) -> str:
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return re.sub(r'"(?:\\.|[^"\\])*"', '""', text)


def eigenes_modul(datei: str) -> str | None:
    teile = Path(datei).parts
    if len(teile) >= 3 and teile[0] == "nb4":
        return teile[1]
    return "common" if teile[0] == "common" else None


def gebrauchte_module(datei: str, text: str, namen: dict[str, str]) -> set[str]:
    code = ohne_kommentare(text)
    # A context held by value, or built: every module.
    if re.search(r"\bKontext\s+\w+\s*[;({]|\bKontext\s*>|\bKontext\s*\(", code):
        return set(MODULE)
    module = set()
    for glied in re.findall(r"\.\s*(\w+)\s*\.", code):
        if glied in KONTEXT_GLIEDER:
            module.add(KONTEXT_GLIEDER[glied])
    for modul, name in re.findall(r"\b(\w+)::(\w+)", code):
        if name == "Zustand" and modul in MODULE:
            module.add(modul)
        elif namen.get(name) == modul:
            module.add(modul)
    eigenes = eigenes_modul(datei)
    for name in re.findall(r"(?<![\w:])(\w+)\b", code):
        if eigenes and (name == "Zustand" or namen.get(name) == eigenes):
            module.add(eigenes)
    return module


def pruefen(quelle: Path) -> list[str]:
    dateien = sorted(str(p.relative_to(quelle)) for o in GEPRUEFT for p in (quelle / o).rglob("*")
                     if p.suffix in (".h", ".cpp"))
    befunde, kanten = [], {}
    for datei in dateien:
        modul = str(Path(datei).with_suffix(""))
        for zeile, ziel in includes(quelle, datei):
            fehler = schicht_fehler(datei, ziel)
            if fehler:
                befunde.append(f"{datei}:{zeile}: #include \"{ziel}\": {fehler}")
            ziel_modul = str(Path(ziel).with_suffix(""))
            if ziel_modul != modul and datei.startswith("platform/") and ziel.startswith("platform/"):
                kanten.setdefault(modul, set()).add(ziel_modul)
    for ring in ringe(kanten):
        befunde.append("Module binden einander ein: " + " <-> ".join(ring))
    namen = zustands_namen(quelle)
    koepfe = [d for d in dateien if d.endswith(".h")]
    koepfe += sorted(str(p.relative_to(quelle)) for o in ("tests", "bench") for p in (quelle / o).rglob("*.h"))
    for kopf in koepfe:
        if kopf == KONTEXT:
            continue
        text = (quelle / kopf).read_text(encoding="utf-8")
        if f'#include "{KONTEXT}"' not in text:
            continue
        module = gebrauchte_module(kopf, text, namen)
        if len(module) <= 1:
            was = f"nb4/{next(iter(module))}/zustand.h und " if module else ""
            befunde.append(f"{kopf}: braucht {KONTEXT} nicht, nur {was}{VORWAERTS}")
    return befunde


def melden(befunde: list[str], verstoesse: str, in_ordnung: str) -> int:
    """One line per finding and the count (exit 1), or the all-clear (exit 0)."""
    for befund in befunde:
        print(befund)
    if befunde:
        print(f"{len(befunde)} {verstoesse}")
        return 1
    print(in_ordnung)
    return 0


def quellordner() -> Path:
    return Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)


def main() -> int:
    return melden(pruefen(quellordner()), "Verstöße gegen die Schichten (README, Aufbau)", "Schichten in Ordnung")


if __name__ == "__main__":
    sys.exit(main())

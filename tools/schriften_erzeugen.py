#!/usr/bin/env python3
"""Builds platform/schriften_vga.cpp: the 8x14 and 8x8 cp437 bitmap fonts.

Three sources, in this order:
- Box drawing, blocks and shades (176-223) are drawn here from what each
  character is: which of its four arms are single or double lines. The
  console fonts' Unicode tables put single-line glyphs for the double ones.
- A few glyphs are drawn here by hand (GEZEICHNET): those the console fonts
  lack, those their tables fill with a look-alike (arrows for the triangles),
  and the 8x8 fonts' Greek letters 224-239, whose bitmaps are other glyphs.
- All others come from the public-domain VGA console fonts of Debian's
  console-setup-linux (/usr/share/consolefonts/*-VGA14.psf.gz, *-VGA8.psf.gz),
  each cp437 code looked up by its Unicode code point in the fonts' Unicode
  tables; the first font that has it wins (Uni2, Uni1, Lat15, Lat2, then the
  others in name order).

Run by hand (bash bau.sh schriften installs the package and runs it):
  python3 tools/schriften_erzeugen.py > platform/schriften_vga.cpp
"""
import glob, gzip, os, sys

ORDNER = "/usr/share/consolefonts/"
QUELLEN = ["Uni2", "Uni1", "Lat15", "Lat2"]

# cp437 -> Unicode, the same table as platform/cp437.cpp.
CP437 = [0x0000,0x263A,0x263B,0x2665,0x2666,0x2663,0x2660,0x2022,0x25D8,0x25CB,0x25D9,0x2642,0x2640,0x266A,0x266B,0x263C,
0x25BA,0x25C4,0x2195,0x203C,0x00B6,0x00A7,0x25AC,0x21A8,0x2191,0x2193,0x2192,0x2190,0x221F,0x2194,0x25B2,0x25BC]
CP437 += list(range(0x20, 0x7F)) + [0x2302]
CP437 += [0x00C7,0x00FC,0x00E9,0x00E2,0x00E4,0x00E0,0x00E5,0x00E7,0x00EA,0x00EB,0x00E8,0x00EF,0x00EE,0x00EC,0x00C4,0x00C5,
0x00C9,0x00E6,0x00C6,0x00F4,0x00F6,0x00F2,0x00FB,0x00F9,0x00FF,0x00D6,0x00DC,0x00A2,0x00A3,0x00A5,0x20A7,0x0192,
0x00E1,0x00ED,0x00F3,0x00FA,0x00F1,0x00D1,0x00AA,0x00BA,0x00BF,0x2310,0x00AC,0x00BD,0x00BC,0x00A1,0x00AB,0x00BB,
0x2591,0x2592,0x2593,0x2502,0x2524,0x2561,0x2562,0x2556,0x2555,0x2563,0x2551,0x2557,0x255D,0x255C,0x255B,0x2510,
0x2514,0x2534,0x252C,0x251C,0x2500,0x253C,0x255E,0x255F,0x255A,0x2554,0x2569,0x2566,0x2560,0x2550,0x256C,0x2567,
0x2568,0x2564,0x2565,0x2559,0x2558,0x2552,0x2553,0x256B,0x256A,0x2518,0x250C,0x2588,0x2584,0x258C,0x2590,0x2580,
0x03B1,0x00DF,0x0393,0x03C0,0x03A3,0x03C3,0x00B5,0x03C4,0x03A6,0x0398,0x03A9,0x03B4,0x221E,0x03C6,0x03B5,0x2229,
0x2261,0x00B1,0x2265,0x2264,0x2320,0x2321,0x00F7,0x2248,0x00B0,0x2219,0x00B7,0x221A,0x207F,0x00B2,0x25A0,0x00A0]
assert len(CP437) == 256

# Box drawing 179-218: the weight of the arm to the left, right, up and down
# (0 none, 1 single line, 2 double line).
LINIEN = {
    179: (0, 0, 1, 1), 180: (1, 0, 1, 1), 181: (2, 0, 1, 1), 182: (1, 0, 2, 2), 183: (1, 0, 0, 2),
    184: (2, 0, 0, 1), 185: (2, 0, 2, 2), 186: (0, 0, 2, 2), 187: (2, 0, 0, 2), 188: (2, 0, 2, 0),
    189: (1, 0, 2, 0), 190: (2, 0, 1, 0), 191: (1, 0, 0, 1), 192: (0, 1, 1, 0), 193: (1, 1, 1, 0),
    194: (1, 1, 0, 1), 195: (0, 1, 1, 1), 196: (1, 1, 0, 0), 197: (1, 1, 1, 1), 198: (0, 2, 1, 1),
    199: (0, 1, 2, 2), 200: (0, 2, 2, 0), 201: (0, 2, 0, 2), 202: (2, 2, 2, 0), 203: (2, 2, 0, 2),
    204: (0, 2, 2, 2), 205: (2, 2, 0, 0), 206: (2, 2, 2, 2), 207: (2, 2, 1, 0), 208: (1, 1, 2, 0),
    209: (2, 2, 0, 1), 210: (1, 1, 0, 2), 211: (0, 1, 2, 0), 212: (0, 2, 1, 0), 213: (0, 2, 0, 1),
    214: (0, 1, 0, 2), 215: (1, 1, 2, 2), 216: (2, 2, 1, 1), 217: (1, 0, 1, 0), 218: (0, 1, 0, 1),
}

# Hand-drawn glyphs: code -> (first row, rows top down; '#' a set pixel).
GEZEICHNET = {
    14: {
        16: (2, "#....... ##...... ###..... ####.... #####... #######. #####... ####.... ###..... ##...... #......."),
        17: (2, "......#. .....##. ....###. ...####. ..#####. #######. ..#####. ...####. ....###. .....##. ......#."),
        20: (2, ".####### ##.##.## ##.##.## ##.##.## .####.## ...##.## ...##.## ...##.## ...##.## ...##.##"),
        30: (4, "...#.... ..###... ..###... .#####.. .#####.. #######. #######."),
        31: (4, "#######. #######. .#####.. .#####.. ..###... ..###... ...#...."),
        158: (2, "#####... ##..##.. ##..##.. #####.#. ##...##. ##.####. ##...##. ##...##. ##...##. ##....##"),
        169: (5, "........ #######. ##...... ##...... ##...... ##......"),
        236: (5, ".##.##.. #..#..#. #..#..#. #..#..#. .##.##.."),
        239: (4, "..###... .##.##.. ##...##. ##...##. ##...##. ##...##. ##...##. ##...##."),
        240: (4, "#######. ........ ........ #######. ........ ........ #######."),
    },
    8: {
        16: (0, "#....... ###..... #####... #######. #####... ###..... #......."),
        17: (0, "......#. ....###. ..#####. #######. ..#####. ....###. ......#."),
        30: (1, "...#.... ..###... .#####.. #######. #######."),
        31: (1, "#######. #######. .#####.. ..###... ...#...."),
        158: (0, "####.... ##.##... ##.##.#. ###.###. ##..##.. ##..##.# ##...##."),
        169: (2, "######.. ##...... ##...... ##......"),
        224: (2, ".###.##. ##.###.. ##..##.. ##.###.. .###.##."),
        226: (0, "#######. .##...#. .##..... .##..... .##..... .##..... ####...."),
        227: (1, "#######. .##.##.. .##.##.. .##.##.. .##.##.. .##..##."),
        228: (0, "#######. ##...##. .##..... ..##.... .##..... ##...##. #######."),
        229: (2, ".######. ##.##... ##.##... ##.##... .###...."),
        231: (1, ".###.##. ##.###.. ...##... ...##... ...##... ...##..."),
        232: (0, "######.. ..##.... .####... ##..##.. .####... ..##.... ######.."),
        233: (0, "..###... .##.##.. ##...##. #######. ##...##. .##.##.. ..###..."),
        234: (0, "..###... .##.##.. ##...##. ##...##. .##.##.. .##.##.. ###.###."),
        235: (0, "..####.. .##..... ..##.... .#####.. ##..##.. ##..##.. .####..."),
        236: (2, ".##.##.. #..#..#. #..#..#. .##.##.."),
        237: (1, ".....##. ....##.. .######. ##.##.## ##.##.## .######. .##....."),
        238: (1, "..####.. .##..... .#####.. .##..... ..####.."),
        239: (1, "..###... .##.##.. ##...##. ##...##. ##...##. ##...##."),
        240: (1, "#######. ........ #######. ........ #######."),
    },
}


def lies_psf(pfad):
    d = gzip.open(pfad).read()
    if d[:2] == b"\x36\x04":  # PSF1
        modus, hoehe = d[2], d[3]
        anzahl = 512 if modus & 1 else 256
        glyphen = [d[4 + i * hoehe:4 + (i + 1) * hoehe] for i in range(anzahl)]
        tabelle = {}
        pos = 4 + anzahl * hoehe
        if modus & 2:
            for i in range(anzahl):
                while True:
                    u = int.from_bytes(d[pos:pos + 2], "little"); pos += 2
                    if u == 0xFFFF: break
                    if u == 0xFFFE: continue
                    tabelle.setdefault(u, i)
        return hoehe, glyphen, tabelle
    raise SystemExit("nur PSF1: " + pfad)


class Raster:
    """One glyph of 8 columns while it is drawn; bit 7 is column 0."""

    def __init__(self, hoehe):
        self.zeilen = [0] * hoehe

    def rechteck(self, x0, x1, y0, y1):  # columns x0..x1 and rows y0..y1, inclusive
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.zeilen[y] |= 0x80 >> x

    def bytes(self):
        return bytes(self.zeilen)


def linien(hoehe, links, rechts, oben, unten):
    """A box-drawing glyph from the weights of its four arms.

    A single line is one row high (row M) or two columns wide (3 and 4); a
    double line is two such lines with a gap of the same size: rows M-1 and
    M+1, columns 1-2 and 5-6. Each line of an arm runs from the cell's edge to
    the line across it that it meets: through a single line to the centre,
    up to the near line of a double one that goes on past it, round the
    outside of a double corner to its far line."""
    m = hoehe // 2
    r = Raster(hoehe)

    def ende(gewicht, quer_nah, quer_fern, gegenueber, nah, fern, mitte):
        """Where a line of an arm ends; quer_nah is the crossing arm on the
        line's side of the centre, gegenueber the arm opposite."""
        if gewicht == 1:
            doppelt_quer = [w for w in (quer_nah, quer_fern) if w == 2]
            if len(doppelt_quer) == 2 and not gegenueber:
                return nah
            return fern if doppelt_quer else mitte
        if quer_nah == 2:
            return nah
        return fern if quer_nah == 0 and quer_fern == 2 else mitte

    def waagerecht(gewicht, seite, quer_nah, quer_fern, gegenueber, zeile):
        kante, nah, fern, mitte = (0, 2, 6, 4) if seite < 0 else (7, 5, 1, 3)
        r.rechteck(kante, ende(gewicht, quer_nah, quer_fern, gegenueber, nah, fern, mitte), zeile, zeile)

    def senkrecht(gewicht, seite, quer_nah, quer_fern, gegenueber, spalte):
        kante, nah, fern = (0, m - 1, m + 1) if seite < 0 else (hoehe - 1, m + 1, m - 1)
        r.rechteck(spalte, spalte + 1, kante, ende(gewicht, quer_nah, quer_fern, gegenueber, nah, fern, m))

    for gewicht, seite, gegenueber in ((links, -1, rechts), (rechts, 1, links)):
        if gewicht == 1:
            waagerecht(1, seite, oben, unten, gegenueber, m)
        elif gewicht == 2:
            waagerecht(2, seite, oben, unten, gegenueber, m - 1)
            waagerecht(2, seite, unten, oben, gegenueber, m + 1)
    for gewicht, seite, gegenueber in ((oben, -1, unten), (unten, 1, oben)):
        if gewicht == 1:
            senkrecht(1, seite, links, rechts, gegenueber, 3)
        elif gewicht == 2:
            senkrecht(2, seite, links, rechts, gegenueber, 1)
            senkrecht(2, seite, rechts, links, gegenueber, 5)
    return r.bytes()


def block(hoehe, code):
    """Shades 176-178 (a quarter, half and three quarters of the pixels, ░ and ▓
    complementary) and the blocks 219-223."""
    r = Raster(hoehe)
    if code <= 178:
        muster = {176: (0x22, 0x88), 177: (0x55, 0xAA), 178: (0xDD, 0x77)}[code]
        r.zeilen = [muster[y % 2] for y in range(hoehe)]
    else:
        x0, x1, y0, y1 = {219: (0, 7, 0, hoehe - 1), 220: (0, 7, hoehe // 2, hoehe - 1), 221: (0, 3, 0, hoehe - 1),
                          222: (4, 7, 0, hoehe - 1), 223: (0, 7, 0, hoehe // 2 - 1)}[code]
        r.rechteck(x0, x1, y0, y1)
    return r.bytes()


def gezeichnet(hoehe, erste, bild):
    zeilen = [0] * hoehe
    for y, reihe in enumerate(bild.split()):
        assert len(reihe) == 8
        zeilen[erste + y] = int(reihe.replace("#", "1").replace(".", "0"), 2)
    return bytes(zeilen)


def schrift(hoehe):
    weitere = sorted(os.path.basename(f).split("-")[0] for f in glob.glob(f"{ORDNER}*-VGA{hoehe}.psf.gz"))
    fonts = [lies_psf(f"{ORDNER}{q}-VGA{hoehe}.psf.gz") for q in QUELLEN + [w for w in weitere if w not in QUELLEN]]
    ergebnis = []
    for code, u in enumerate(CP437):
        if code == 0 or u == 0x20 or u == 0xA0:
            ergebnis.append(bytes(hoehe)); continue
        if code in LINIEN:
            ergebnis.append(linien(hoehe, *LINIEN[code])); continue
        if 176 <= code <= 223:
            ergebnis.append(block(hoehe, code)); continue
        if code in GEZEICHNET[hoehe]:
            ergebnis.append(gezeichnet(hoehe, *GEZEICHNET[hoehe][code])); continue
        for h, glyphen, tabelle in fonts:
            if u in tabelle:
                ergebnis.append(glyphen[tabelle[u]]); break
        else:
            raise SystemExit(f"fehlt: {code} U+{u:04X}")
    return ergebnis


def ausgabe(name, hoehe, glyphen):
    print(f"const std::array<std::array<uint8_t, {hoehe}>, 256> {name} = {{{{")
    for code, g in enumerate(glyphen):
        print("    {{" + ", ".join(f"0x{b:02X}" for b in g) + f"}}}},  // {code}")
    print("}};\n")


print("// Generated by tools/schriften_erzeugen.py: glyphs of Debian's console-setup-linux")
print("// VGA fonts (public domain); box drawing, blocks, shades and a few missing or")
print("// wrong glyphs drawn by the generator. Do not edit by hand.")
print("// clang-format off")
print('#include "platform/schriften.h"\n\nnamespace plattform {\n')
ausgabe("SCHRIFT_8X14", 14, schrift(14))
ausgabe("SCHRIFT_8X8", 8, schrift(8))
print("}  // namespace plattform")

#!/usr/bin/python3
"""Geometric places from JPL's DE405 for the tests of the exact theory.

Reads the Chebyshev records of DE405 as Debian's casacore-data-jpl-de405
keeps them (a casacore table, read with python3-casacore) and evaluates them
itself; checks the Earth against ERFA's epv00 (python3-erfa) on the way.
Writes tests/daten/de405.txt, by hand:

    /usr/bin/python3 tools/referenz/de405.py tests/daten/de405.txt
"""
import math
import sys

import casacore.tables
import erfa

TABELLE = "/usr/share/casacore/data/ephemerides/DE405"
# The bodies in the order of the records.
MERKUR, VENUS, ERDE_MOND, MARS, JUPITER, SATURN, URANUS, NEPTUN, PLUTO, MOND, SONNE = range(11)
MJD_ZU_JD = 2400000.5


class De405:
    """The records of the table: each 32 days of coefficients (km, ICRF axes)."""

    def __init__(self, ordner=TABELLE):
        tabelle = casacore.tables.table(ordner, ack=False)
        stichwoerter = tabelle.getkeywords()
        beschreibung = tabelle.getcolkeyword("x", "Description")
        # Per body: the first word (counted from 1, with the record's two
        # time words before the coefficients), the coefficients per
        # component and the number of sub-intervals.
        self.zeiger = [(beschreibung[k] - 3, beschreibung[13 + k], beschreibung[26 + k]) for k in range(13)]
        self.mjd = tabelle.getcol("MJD")
        self.tage = stichwoerter["dMJD"]
        self.emrat = stichwoerter["EMRAT"]
        self.km_je_ae = stichwoerter["AU"]
        self.saetze = tabelle.getcol("x")
        tabelle.close()

    def bereich(self):
        """The Julian dates (TDB) the records cover."""
        return self.mjd[0] + MJD_ZU_JD, self.mjd[-1] + self.tage + MJD_ZU_JD

    def vektor(self, koerper, jd):
        """Barycentric position (km; the Moon geocentric) at the Julian date jd of TDB."""
        mjd = jd - MJD_ZU_JD
        # Each row's MJD is the start of the 32 days it covers.
        satz = min(max(0, int(math.floor((mjd - self.mjd[0]) / self.tage))), len(self.mjd) - 1)
        beginn = self.mjd[satz]
        erstes, anzahl, teile = self.zeiger[koerper]
        laenge = self.tage / teile
        teil = min(int((mjd - beginn) / laenge), teile - 1)
        x = 2 * (mjd - beginn - teil * laenge) / laenge - 1
        t = [1.0, x]
        while len(t) < anzahl:
            t.append(2 * x * t[-1] - t[-2])
        koeffizienten = self.saetze[satz]
        anfang = erstes + teil * 3 * anzahl
        return [sum(c * tk for c, tk in zip(koeffizienten[anfang + k * anzahl:anfang + (k + 1) * anzahl], t))
                for k in range(3)]

    def erde(self, jd):
        emb, mond = self.vektor(ERDE_MOND, jd), self.vektor(MOND, jd)
        return [e - m / (1 + self.emrat) for e, m in zip(emb, mond)]

    def heliozentrisch(self, koerper, jd):
        """Heliocentric position in AU (ICRF axes); ERDE_MOND stands for the Earth."""
        ort = self.erde(jd) if koerper == ERDE_MOND else self.vektor(koerper, jd)
        return [(o - s) / self.km_je_ae for o, s in zip(ort, self.vektor(SONNE, jd))]


def pruefen(de):
    """Fails on a misread table: the heliocentric Earth against ERFA's epv00
    (a few km), the Moon against moon98 (tens of km), Mercury to Neptune
    against plan94 (arc seconds to a minute; here 5e-4 of the distance)."""
    anfang, ende = de.bereich()
    for n in range(50):
        jd = anfang + 1 + (ende - anfang - 2) * n / 49
        pv, _ = erfa.epv00(jd, 0.0)
        fehler = [("die Erde", math.dist(de.heliozentrisch(ERDE_MOND, jd), pv[0]) * de.km_je_ae, 50),
                  ("der Mond", math.dist(de.vektor(MOND, jd), erfa.moon98(jd, 0.0)[0] * de.km_je_ae), 500)]
        for nummer, koerper in enumerate([MERKUR, VENUS, None, MARS, JUPITER, SATURN, URANUS, NEPTUN], start=1):
            if koerper is not None:
                soll = erfa.plan94(jd, 0.0, nummer)[0]
                fehler.append((f"Planet {nummer}", math.dist(de.heliozentrisch(koerper, jd), soll),
                               5e-4 * math.hypot(*soll)))
        for name, abstand, grenze in fehler:
            if abstand > grenze:
                raise SystemExit(f"DE405 falsch gelesen: {name} am JD {jd} {abstand:.3g} von ERFA")


def zufallszahlen(saat):
    while True:
        saat = (saat * 1103515245 + 12345) % 2147483648
        yield saat / 2147483648


def main():
    de = De405()
    pruefen(de)
    ziel = sys.argv[1] if len(sys.argv) > 1 else "de405.txt"
    zufall = zufallszahlen(20270103)
    anfang, ende = de.bereich()
    anzahl = 300
    zeilen = [
        "# Geometrische Örter aus JPL DE405 (casacore-data-jpl-de405), Achsen des ICRF, erzeugt mit",
        "#   /usr/bin/python3 tools/referenz/de405.py tests/daten/de405.txt",
        "# 1 die Erde heliozentrisch, 2..9 Merkur..Pluto heliozentrisch (AE), 10 der Mond geozentrisch (km)",
        "# jd_tdb koerper x y z",
    ]
    planeten = [MERKUR, VENUS, MARS, JUPITER, SATURN, URANUS, NEPTUN, PLUTO]
    for n in range(anzahl):
        jd = anfang + 1 + (ende - anfang - 2) * (n + next(zufall)) / anzahl
        orte = [de.heliozentrisch(ERDE_MOND, jd)] + [de.heliozentrisch(p, jd) for p in planeten]
        for k, ort in enumerate(orte, start=1):
            zeilen.append(f"{jd:.6f} {k} " + " ".join(f"{v:.12f}" for v in ort))
        zeilen.append(f"{jd:.6f} 10 " + " ".join(f"{v:.6f}" for v in de.vektor(MOND, jd)))
    with open(ziel, "w", encoding="utf-8") as datei:
        datei.write("\n".join(zeilen) + "\n")


if __name__ == "__main__":
    main()

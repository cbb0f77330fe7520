#!/usr/bin/python3
"""Places from JPL's DE405 for the tests of the exact theory.

Reads the Chebyshev records of DE405 as Debian's casacore-data-jpl-de405
keeps them (a casacore table, read with python3-casacore) and evaluates them
itself; checks the Earth against ERFA's epv00 (python3-erfa) on the way.
Writes the geometric places (tests/daten/de405.txt) or the apparent places of
date (tests/daten/de405_scheinbar.txt), by hand:

    /usr/bin/python3 tools/referenz/de405.py tests/daten/de405.txt
    /usr/bin/python3 tools/referenz/de405.py --scheinbar tests/daten/de405_scheinbar.txt
"""
import math
import sys

import casacore.tables
import erfa

TABELLE = "/usr/share/casacore/data/ephemerides/DE405"
# The bodies in the order of the records.
MERKUR, VENUS, ERDE_MOND, MARS, JUPITER, SATURN, URANUS, NEPTUN, PLUTO, MOND, SONNE = range(11)
MJD_ZU_JD = 2400000.5
LICHT_KM_JE_TAG = 299792.458 * 86400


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

    def zustand(self, koerper, jd):
        """Barycentric position (km) and velocity (km/day) at the Julian date
        jd of TDB; the Moon geocentric."""
        mjd = jd - MJD_ZU_JD
        # Each row's MJD is the start of the 32 days it covers.
        satz = min(max(0, int(math.floor((mjd - self.mjd[0]) / self.tage))), len(self.mjd) - 1)
        beginn = self.mjd[satz]
        erstes, anzahl, teile = self.zeiger[koerper]
        laenge = self.tage / teile
        teil = min(int((mjd - beginn) / laenge), teile - 1)
        x = 2 * (mjd - beginn - teil * laenge) / laenge - 1
        # Chebyshev polynomials and their derivatives in x.
        t, dt = [1.0, x], [0.0, 1.0]
        while len(t) < anzahl:
            t.append(2 * x * t[-1] - t[-2])
            dt.append(2 * t[-2] + 2 * x * dt[-1] - dt[-2])
        koeffizienten = self.saetze[satz]
        anfang = erstes + teil * 3 * anzahl
        reihen = [koeffizienten[anfang + k * anzahl:anfang + (k + 1) * anzahl] for k in range(3)]
        ort = [sum(c * tk for c, tk in zip(r, t)) for r in reihen]
        geschwindigkeit = [2 / laenge * sum(c * tk for c, tk in zip(r, dt)) for r in reihen]
        return ort, geschwindigkeit

    def vektor(self, koerper, jd):
        """Barycentric position (km; the Moon geocentric) at the Julian date jd of TDB."""
        return self.zustand(koerper, jd)[0]

    def erde_zustand(self, jd):
        """The Earth's barycentric position (km) and velocity (km/day)."""
        emb, mond = self.zustand(ERDE_MOND, jd), self.zustand(MOND, jd)
        return tuple([e - m / (1 + self.emrat) for e, m in zip(emb[i], mond[i])] for i in range(2))

    def erde(self, jd):
        return self.erde_zustand(jd)[0]

    def mond_baryzentrisch(self, jd):
        emb, mond = self.vektor(ERDE_MOND, jd), self.vektor(MOND, jd)
        return [e + m * self.emrat / (1 + self.emrat) for e, m in zip(emb, mond)]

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
        pv, bpv = erfa.epv00(jd, 0.0)
        fehler = [("die Erde", math.dist(de.heliozentrisch(ERDE_MOND, jd), pv[0]) * de.km_je_ae, 50),
                  ("die Geschwindigkeit der Erde", math.dist(de.erde_zustand(jd)[1], bpv[1] * de.km_je_ae), 0.5),
                  ("der Mond", math.dist(de.vektor(MOND, jd), erfa.moon98(jd, 0.0)[0] * de.km_je_ae), 500)]
        for nummer, koerper in enumerate([MERKUR, VENUS, None, MARS, JUPITER, SATURN, URANUS, NEPTUN], start=1):
            if koerper is not None:
                soll = erfa.plan94(jd, 0.0, nummer)[0]
                fehler.append((f"Planet {nummer}", math.dist(de.heliozentrisch(koerper, jd), soll),
                               5e-4 * math.hypot(*soll)))
        for name, abstand, grenze in fehler:
            if abstand > grenze:
                raise SystemExit(f"DE405 falsch gelesen: {name} am JD {jd} {abstand:.3g} von ERFA")


# The bodies in the program's order: 1 the Sun, 2..9 Mercury..Pluto, 10 the Moon.
KOERPER = [None, SONNE, MERKUR, VENUS, MARS, JUPITER, SATURN, URANUS, NEPTUN, PLUTO, MOND]
NAMEN = [None, "Sonne", "Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto", "Mond"]


def einheit(v):
    betrag = math.hypot(*v)
    return [x / betrag for x in v]


def minus(a, b):
    return [x - y for x, y in zip(a, b)]


def winkel_bs(a, b):
    """The angle between two directions, arcseconds."""
    a, b = einheit(a), einheit(b)
    kreuz = [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
    return math.degrees(math.atan2(math.hypot(*kreuz), sum(x * y for x, y in zip(a, b)))) * 3600


def mit_lichtzeit(ort, beobachter, jd):
    """The body's position function at the time its light left it, less the
    observer's position (km), iterated to 1e-12 days."""
    lichtzeit = 0.0
    while True:
        p = minus(ort(jd - lichtzeit), beobachter)
        neu = math.hypot(*p) / LICHT_KM_JE_TAG
        if abs(neu - lichtzeit) < 1e-12:
            return p, lichtzeit
        lichtzeit = neu


def des_datums(richtung, jd_tt):
    """Right ascension (hours) and declination (degrees) on the true equator
    and equinox of date (IAU 2006/2000A) of a direction in the GCRS."""
    w = erfa.rxp(erfa.pnm06a(MJD_ZU_JD, jd_tt - MJD_ZU_JD), richtung)
    return math.degrees(erfa.anp(math.atan2(w[1], w[0]))) / 15, math.degrees(math.atan2(w[2], math.hypot(w[0], w[1])))


class Scheinbar:
    """Apparent geocentric place of date of body k (1..10) at a Julian date
    TT, as the almanacs give it: the body's barycentric position when its
    light left it seen from the Earth's centre at the instant (light time
    iterated), deflected by the Sun (ERFA ld), annual aberration from the
    Earth's barycentric velocity (ERFA ab), then frame bias, precession and
    nutation (ERFA pnm06a). The Moon takes the same way from its barycentric
    position. Also returns the size of the deflection (arcseconds) and, for
    the Moon, how far the geocentric shortcut (light time on the geocentric
    Moon, no aberration) lies from this."""

    def __init__(self, de):
        self.de = de

    def ort(self, k):
        if k == 10:
            return self.de.mond_baryzentrisch
        return lambda jd: self.de.vektor(KOERPER[k], jd)

    def __call__(self, k, jd_tt):
        de = self.de
        tdb = jd_tt + erfa.dtdb(jd_tt, 0.0, (jd_tt + 0.5) % 1, 0.0, 0.0, 0.0) / 86400
        erde, geschwindigkeit = de.erde_zustand(tdb)
        p, lichtzeit = mit_lichtzeit(self.ort(k), erde, tdb)
        natuerlich = einheit(p)
        sonne = de.vektor(SONNE, tdb)
        sonnenabstand = math.dist(erde, sonne) / de.km_je_ae
        if k != 1:
            q = einheit(minus(self.ort(k)(tdb - lichtzeit), de.vektor(SONNE, tdb - lichtzeit)))
            e = einheit(minus(erde, sonne))
            natuerlich = list(erfa.ld(1.0, einheit(p), q, e, sonnenabstand, 1e-6 / max(sonnenabstand**2, 1.0)))
        ablenkung = winkel_bs(natuerlich, p)
        v = [x / LICHT_KM_JE_TAG for x in geschwindigkeit]
        richtung = erfa.ab(natuerlich, v, sonnenabstand, math.sqrt(1 - sum(x * x for x in v)))
        rekt, dekl = des_datums(richtung, jd_tt)
        abkuerzung = 0.0
        if k == 10:
            mond, _ = mit_lichtzeit(lambda jd: de.vektor(MOND, jd), [0.0, 0.0, 0.0], tdb)
            abkuerzung = winkel_bs(mond, richtung)
        return rekt, dekl, math.hypot(*p) / de.km_je_ae, ablenkung, abkuerzung


def zufallszahlen(saat):
    while True:
        saat = (saat * 1103515245 + 12345) % 2147483648
        yield saat / 2147483648


def scheinbar_schreiben(de, ziel):
    zufall = zufallszahlen(20270105)
    anfang, ende = de.bereich()
    anzahl = 300
    ort = Scheinbar(de)
    zeilen, ablenkung, abkuerzung = [], [0.0] * 11, 0.0
    for n in range(anzahl):
        jd = anfang + 1 + (ende - anfang - 2) * (n + next(zufall)) / anzahl
        for k in range(1, 11):
            rekt, dekl, abstand, a, m = ort(k, jd)
            ablenkung[k] = max(ablenkung[k], a)
            abkuerzung = max(abkuerzung, m)
            zeilen.append(f"{jd:.6f} {k} {rekt:.11f} {dekl:.10f} {abstand:.12f}")
    kopf = [
        "# Scheinbare geozentrische Örter des Datums aus JPL DE405 (casacore-data-jpl-de405), erzeugt mit",
        "#   /usr/bin/python3 tools/referenz/de405.py --scheinbar tests/daten/de405_scheinbar.txt",
        "# Vom Erdmittelpunkt aus: der baryzentrische Ort des Körpers, als sein Licht ihn verließ (Lichtzeit",
        "# iteriert, der Mond ebenso aus seinem baryzentrischen Ort), Lichtablenkung an der Sonne (ERFA ld),",
        "# jährliche Aberration aus der baryzentrischen Geschwindigkeit der Erde (ERFA ab), Rahmen,",
        "# Präzession und Nutation IAU 2006/2000A (ERFA pnm06a); DE405 in TDB (ERFA dtdb).",
        "# Größte Lichtablenkung: " + ", ".join(f"{NAMEN[k]} {ablenkung[k]:.3f}\"" for k in range(2, 11)) + ".",
        f"# Der Mond geozentrisch nur mit Lichtzeit, ohne Aberration, weicht höchstens {abkuerzung * 1000:.1f} mas ab.",
        "# jd_tt koerper(1 Sonne, 2..9 Merkur..Pluto, 10 Mond) rektaszension_h deklination_grad abstand_ae(Lichtzeit)",
    ]
    with open(ziel, "w", encoding="utf-8") as datei:
        datei.write("\n".join(kopf + zeilen) + "\n")


def main():
    de = De405()
    pruefen(de)
    if sys.argv[1:2] == ["--scheinbar"]:
        scheinbar_schreiben(de, sys.argv[2] if len(sys.argv) > 2 else "de405_scheinbar.txt")
        return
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

#!/usr/bin/python3
"""Referenzwerte für Zeit und Bezugssystem der genauen Theorie, mit ERFA
(python3-erfa, Debian; BSD-Lizenz) gerechnet:
    /usr/bin/python3 tools/referenz/rahmen.py > tests/daten/genau_rahmen.txt
Jede Zeile: Art, Julianisches Datum TT (bei der Sternzeit zuerst UT1), Werte in
Bogenmaß, Matrizen zeilenweise."""
import math

import erfa
import numpy as np

J2000 = 2451545.0
AE_KM = 149597870.691
C_AE_JE_TAG = 299792.458 * 86400 / AE_KM


def jd_aus_jahr(jahr):
    return J2000 + (jahr - 2000) * 365.25


def zahlen(werte):
    return ' '.join(f'{w:.17g}' for w in np.concatenate([np.ravel(w) for w in werte]))


# Feste, aber über die Jahre gestreute Zeitpunkte: 1900-2100 in ungleichen
# Schritten (mit Tagesbruchteilen), dazu die Ränder des Bereichs.
NAH = [jd_aus_jahr(1900 + 199.9 * i / 23) + 0.137 * i for i in range(24)] + [jd_aus_jahr(2100)]
WEIT = [jd_aus_jahr(j) + 0.29 for j in (-4713, -4000, -3000, -2000, -1000, 0, 500, 1000, 1500, 1700, 1800, 1899.9,
                                        2100.1, 2200, 2500, 3000, 4000, 6000, 10000, 15000, 20000, 25000, 30000)]

print('# Referenzwerte der genauen Theorie, ERFA', erfa.__version__, '(python3-erfa):')
print('#   /usr/bin/python3 tools/referenz/rahmen.py > tests/daten/genau_rahmen.txt')
print('# nut00b jd_tt dpsi deps | nut06a jd_tt dpsi deps | obl06 jd_tt eps | pmat06/pnm06a/ltpb/pn_lang jd_tt 9 Elemente')
print('# sternzeit jd_ut1 jd_tt gmst06 gst06a | eect00 jd_tt ct | ab jd_tt p[3] v[3] s p1[3] (v aus epv00, in c)')
print('# katalog n rekt_grad dekl_grad eigenb_rekt_cosd_mas eigenb_dekl_mas parallaxe_mas radialg_km_s (Hipparcos)')
print('# stern n jd_tt v[3] s rekt dekl (starpm, ab, pnm06a) | stern_lang n jd_tt rekt dekl (starpm, ltpb, nut00b)')
print('# praez_rekt jd_tt winkel (Lauf des Äquinoktiums entlang des Äquators seit J2000 in ltp, integriert)')
for jd in NAH:
    print('nut00b', zahlen([jd, *erfa.nut00b(jd, 0)]))
    print('nut06a', zahlen([jd, *erfa.nut06a(jd, 0)]))
    print('obl06', zahlen([jd, erfa.obl06(jd, 0)]))
    print('pmat06', zahlen([jd, erfa.pmat06(jd, 0)]))
    print('pnm06a', zahlen([jd, erfa.pnm06a(jd, 0)]))
    print('eect00', zahlen([jd, erfa.eect00(jd, 0)]))
for jd in NAH + WEIT:
    epoche = 2000 + (jd - J2000) / 365.25
    ltpb = erfa.ltpb(epoche)
    print('ltpb', zahlen([jd, ltpb]))
    schiefe = math.acos(np.dot(erfa.ltpecl(epoche), erfa.ltpequ(epoche)))
    dpsi, deps = erfa.nut00b(jd, 0)
    print('pn_lang', zahlen([jd, erfa.numat(schiefe, dpsi, deps) @ ltpb]))
# Sidereal time: UT1 from TT with a plausible Delta T; the value does not
# matter, both sides get the same pair.
for i, jd_tt in enumerate(NAH):
    jd_ut1 = jd_tt - (64 + 0.7 * i) / 86400
    print('sternzeit', zahlen([jd_ut1, jd_tt, erfa.gmst06(jd_ut1, 0, jd_tt, 0), erfa.gst06a(jd_ut1, 0, jd_tt, 0)]))
# Aberration: the Earth's barycentric velocity of epv00 for directions spread
# over the sphere.
for i, jd in enumerate(NAH):
    helio, bary = erfa.epv00(jd, 0)
    v = bary[1] / C_AE_JE_TAG
    s = math.sqrt(np.dot(helio[0], helio[0]))
    for k in range(3):
        z = -0.95 + 0.9 * ((i + k * 7) % 25) / 12
        laenge = 2.3 * i + 2.1 * k
        r = math.sqrt(1 - z * z)
        p = np.array([r * math.cos(laenge), r * math.sin(laenge), z])
        print('ab', zahlen([jd, p, v, s, erfa.ab(p, v, s, math.sqrt(1 - np.dot(v, v)))]))

# Stars: the Hipparcos places and motions of Arcturus, Polaris, Sirius and
# Barnard's star, and one without motions, as the program's catalogue has them.
KATALOG = [(213.91530029, 19.18240916, -1093.39, -2000.06, 88.83, -5.19),
           (37.95456067, 89.26410897, 44.48, -11.85, 7.54, -17.4),
           (101.28715533, -16.71611586, -546.01, -1223.07, 379.21, -5.5),
           (269.45207511, 4.69339088, -798.58, 10328.12, 548.31, -110.51),
           (83.0, -5.0, 0, 0, 0, 0)]
MAS = math.radians(1 / 3600e3)
for n, (rekt, dekl, pm_rekt, pm_dekl, parallaxe, rv) in enumerate(KATALOG):
    print('katalog', n, zahlen([rekt, dekl, pm_rekt, pm_dekl, parallaxe, rv]))


def bewegt(n, jd):
    rekt, dekl, pm_rekt, pm_dekl, parallaxe, rv = KATALOG[n]
    d = math.radians(dekl)
    ergebnis = erfa.starpm(math.radians(rekt), d, pm_rekt * MAS / math.cos(d), pm_dekl * MAS, parallaxe / 1e3, rv,
                           J2000, 0, jd, 0)
    return erfa.s2c(ergebnis[0], ergebnis[1])


for n in range(len(KATALOG)):
    for jd in NAH[::3]:
        helio, bary = erfa.epv00(jd, 0)
        v = bary[1] / C_AE_JE_TAG
        s = math.sqrt(np.dot(helio[0], helio[0]))
        p = erfa.ab(bewegt(n, jd), v, s, math.sqrt(1 - np.dot(v, v)))
        rekt, dekl = erfa.c2s(erfa.pnm06a(jd, 0) @ p)
        print('stern', n, zahlen([jd, v, s, erfa.anp(rekt), dekl]))
    for jd in WEIT:
        epoche = 2000 + (jd - J2000) / 365.25
        schiefe = math.acos(np.dot(erfa.ltpecl(epoche), erfa.ltpequ(epoche)))
        dpsi, deps = erfa.nut00b(jd, 0)
        rekt, dekl = erfa.c2s(erfa.numat(schiefe, dpsi, deps) @ erfa.ltpb(epoche) @ bewegt(n, jd))
        print('stern_lang', n, zahlen([jd, erfa.anp(rekt), dekl]))


# How far the equinox of ltp runs west along the equator against a
# non-rotating origin, integrated from J2000 (Gauss-Legendre, 16 points on
# each half century; the speed by central differences).
def lauf_rate(epoche):
    h = 0.03
    x_vor, x_nach = erfa.ltp(epoche - h)[0], erfa.ltp(epoche + h)[0]
    return np.dot((x_nach - x_vor) / (2 * h), erfa.ltp(epoche)[1])


STELLEN, GEWICHTE = np.polynomial.legendre.leggauss(16)
for jd in NAH[::4] + WEIT:
    ende = 2000 + (jd - J2000) / 365.25
    grenzen = np.linspace(2000, ende, int(abs(ende - 2000) / 50) + 2)
    summe = 0
    for a, b in zip(grenzen[:-1], grenzen[1:]):
        summe += (b - a) / 2 * sum(w * lauf_rate((b - a) / 2 * x + (a + b) / 2) for x, w in zip(STELLEN, GEWICHTE))
    print('praez_rekt', zahlen([jd, -summe]))

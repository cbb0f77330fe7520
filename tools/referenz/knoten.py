#!/usr/bin/python3
"""Referenzwerte für den mittleren aufsteigenden Mondknoten der genauen Theorie,
mit ERFA (python3-erfa, Debian; BSD-Lizenz) gerechnet:
    /usr/bin/python3 tools/referenz/knoten.py > tests/daten/genau_knoten.txt
Jede Zeile: Julianisches Datum TT, Länge des mittleren Knotens im mittleren
Äquinoktium des Datums (IERS 2003, Simon et al. 1994), Bogenmaß, nicht auf eine
Umdrehung gebracht (ERFA bringt ihn darauf)."""
import erfa

J2000 = 2451545.0

print("# Mittlerer Mondknoten nach ERFA " + erfa.__version__ + " (faom03):")
print("#   /usr/bin/python3 tools/referenz/knoten.py > tests/daten/genau_knoten.txt")
print("# jd_tt knoten_rad (Jahre 1000 bis 3000, alle 50 Jahre)")
for jahr in range(1000, 3001, 50):
    jd = J2000 + (jahr - 2000) * 365.25
    print(f"{jd:.1f} {erfa.faom03((jd - J2000) / 36525):.15f}")

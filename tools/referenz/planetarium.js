// Referenzwerte für die Tests des Planetariums, von Hand zu erzeugen:
//   cd tools/referenz && npm ci && node planetarium.js ../../tests/daten
// Schreibt planetarium.txt: Azimut (von Nord über Ost) und Höhe (ohne
// Refraktion) heller Sterne und der Körper für zwei Beobachtungen.
// Quelle: das npm-Paket astronomy-engine (MIT-Lizenz), eine moderne Ephemeride.
'use strict';
const fs = require('fs');
const path = require('path');
const {A, KOERPER, version, ort} = require('./gemeinsam');

const ziel = process.argv[2] || '.';

// Sterne mit ihren Örtern J2000 aus STERNE.DAT (hhmm, ddmm).
const STERNE = [
  ['Sirius', 645, -1643], ['Wega', 1837, 3847], ['Arktur', 1416, 1911], ['Capella', 517, 4600],
  ['Altair', 1951, 852], ['Rigel', 515, -812], ['Aldebaran', 436, 1631], ['Spica', 1325, -1110],
  ['Antares', 1629, -2626], ['Regulus', 1008, 1158],
];
const sexagesimal = (wert) => Math.trunc(wert / 100) + (wert % 100) / 60;

// Beobachtungen: Datum und Weltzeit, Breite und Länge in Grad (westlich positiv),
// so wie das Programm die eingegebenen Zahlen nimmt.
const BEOBACHTUNGEN = [
  {jahr: 2024, monat: 3, tag: 14, ut: 21, breite: 52, laenge: -7},
  {jahr: 1750, monat: 9, tag: 1, ut: 2, breite: -34, laenge: -151},
];

function horizont(zeit, beobachter, ra, dec) {
  const h = A.Horizon(zeit, beobachter, ra, dec, null);
  return `${h.azimuth.toFixed(4)} ${h.altitude.toFixed(4)}`;
}

let text = `# Azimut und Höhe ohne Refraktion, erzeugt mit astronomy-engine ${version()}:\n` +
  '#   cd tools/referenz && npm ci && node planetarium.js ../../tests/daten\n' +
  '# jahr monat tag ut_h breite_grad laenge_grad_west objekt azimut_grad hoehe_grad\n';
for (const b of BEOBACHTUNGEN) {
  const zeit = A.MakeTime(new Date(Date.UTC(b.jahr, b.monat - 1, b.tag, b.ut)));
  const beobachter = new A.Observer(b.breite, -b.laenge, 0);
  const kopf = `${b.jahr} ${b.monat} ${b.tag} ${b.ut} ${b.breite} ${b.laenge}`;
  for (const [name, rekt, dekl] of STERNE) {
    A.DefineStar(A.Body.Star1, sexagesimal(rekt), Math.sign(dekl) * sexagesimal(Math.abs(dekl)), 1000);
    const o = A.Equator(A.Body.Star1, zeit, beobachter, true, true);
    text += `${kopf} ${name} ${horizont(zeit, beobachter, o.ra, o.dec)}\n`;
  }
  for (let k = 1; k <= 10; ++k) {
    const o = ort(KOERPER[k], zeit);
    text += `${kopf} ${k} ${horizont(zeit, beobachter, o.ra, o.dec)}\n`;
  }
}
fs.writeFileSync(path.join(ziel, 'planetarium.txt'), text);

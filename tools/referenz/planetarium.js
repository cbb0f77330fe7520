// Referenzwerte für die Tests des Planetariums, von Hand zu erzeugen:
//   cd tools/referenz && npm ci && node planetarium.js ../../tests/daten
// Schreibt planetarium.txt: Azimut (von Nord über Ost) und Höhe (ohne
// Refraktion) heller Sterne und der Körper für zwei Beobachtungen; und
// planetarium_genau.txt: dasselbe, wie die genaue Theorie es zeigen soll
// (vom Beobachter aus, die Höhe mit und ohne Refraktion), für Beobachtungen,
// deren Breite und Länge als Grad und Minuten (dd.mm) eingegeben sind.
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

// ---- Die genaue Theorie ----

const ddmm = (wert) => Math.sign(wert) * (Math.trunc(Math.abs(wert)) + (Math.abs(wert) % 1) * 100 / 60);
const hhmm = (stunden) => {
  const minuten = Math.round(stunden * 60);
  return (Math.trunc(minuten / 60) + (minuten % 60) / 100).toFixed(2);
};

// Uhrzeiten in hh.mm, Breite und Länge in dd.mm (westlich positiv), wie der Dialog sie nimmt.
const GENAUE_BEOBACHTUNGEN = [
  {jahr: 2024, monat: 3, tag: 14, ut: 21, breite: 52.30, laenge: -7.00},
  {jahr: 1750, monat: 9, tag: 1, ut: 2, breite: -34.00, laenge: -151.00},
  {jahr: 1995, monat: 7, tag: 20, ut: 3.5, breite: -33.52, laenge: -151.13},
];

function genauerHorizont(zeit, beobachter, ra, dec) {
  const mit = A.Horizon(zeit, beobachter, ra, dec, 'normal');
  const ohne = A.Horizon(zeit, beobachter, ra, dec, null);
  return `${mit.azimuth.toFixed(4)} ${mit.altitude.toFixed(4)} ${ohne.altitude.toFixed(4)}`;
}

function sternDefinieren(rekt, dekl) {
  A.DefineStar(A.Body.Star1, sexagesimal(rekt), Math.sign(dekl) * sexagesimal(Math.abs(dekl)), 1000);
}

// Die Beobachtung zur Minute `ut_stunden` (Dezimalstunden) mit allen Sternen und Körpern.
function genaueZeilen(b, ut_stunden, sterne) {
  const minuten = Math.round(ut_stunden * 60);
  const zeit = A.MakeTime(new Date(Date.UTC(b.jahr, b.monat - 1, b.tag, 0, minuten)));
  const beobachter = new A.Observer(ddmm(b.breite), -ddmm(b.laenge), 0);
  const kopf = `${b.jahr} ${b.monat} ${b.tag} ${hhmm(minuten / 60)} ${b.breite.toFixed(2)} ${b.laenge.toFixed(2)}`;
  let zeilen = '';
  for (const [name, rekt, dekl] of sterne) {
    sternDefinieren(rekt, dekl);
    const o = A.Equator(A.Body.Star1, zeit, beobachter, true, true);
    zeilen += `${kopf} ${name} ${genauerHorizont(zeit, beobachter, o.ra, o.dec)}\n`;
  }
  return zeilen;
}

let genau = `# Azimut, Höhe mit und ohne Refraktion vom Beobachter aus, erzeugt mit astronomy-engine ${version()}:\n` +
  '#   cd tools/referenz && npm ci && node planetarium.js ../../tests/daten\n' +
  '# jahr monat tag ut_hh.mm breite_dd.mm laenge_dd.mm_west objekt azimut_grad hoehe_grad geometrische_hoehe_grad\n';
for (const b of GENAUE_BEOBACHTUNGEN) {
  genau += genaueZeilen(b, b.ut, STERNE);
  const zeit = A.MakeTime(new Date(Date.UTC(b.jahr, b.monat - 1, b.tag, 0, Math.round(b.ut * 60))));
  const beobachter = new A.Observer(ddmm(b.breite), -ddmm(b.laenge), 0);
  const kopf = `${b.jahr} ${b.monat} ${b.tag} ${hhmm(b.ut)} ${b.breite.toFixed(2)} ${b.laenge.toFixed(2)}`;
  for (let k = 1; k <= 10; ++k) {
    const o = A.Equator(KOERPER[k], zeit, beobachter, true, true);
    genau += `${kopf} ${k} ${genauerHorizont(zeit, beobachter, o.ra, o.dec)}\n`;
  }
}
// Sirius am Horizont: die erste Minute des Abends in Berlin, in der er geometrisch unter 0.1 Grad steht.
{
  const b = {jahr: 2024, monat: 3, tag: 14, breite: 52.31, laenge: -13.24};
  const beobachter = new A.Observer(ddmm(b.breite), -ddmm(b.laenge), 0);
  sternDefinieren(645, -1643);
  const beginn = A.MakeTime(new Date(Date.UTC(b.jahr, b.monat - 1, b.tag, 12)));
  const untergang = A.SearchAltitude(A.Body.Star1, beobachter, -1, beginn, 1, 0.1);
  const stunden = (untergang.ut - A.MakeTime(new Date(Date.UTC(b.jahr, b.monat - 1, b.tag))).ut) * 24;
  genau += genaueZeilen(b, Math.ceil(stunden * 60) / 60, [STERNE[0]]);
}
fs.writeFileSync(path.join(ziel, 'planetarium_genau.txt'), genau);

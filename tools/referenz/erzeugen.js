// Referenzwerte für die Genauigkeitstests der Berechnungen, von Hand zu erzeugen:
//   cd tools/referenz && npm ci && node erzeugen.js ../../tests/daten
// Schreibt ephemeride.txt, auf_untergang.txt, mondphasen.txt, finsternisse.txt,
// aeussere_planeten.txt und mond_auf_untergang.txt.
// Quelle: das npm-Paket astronomy-engine (MIT-Lizenz), eine moderne Ephemeride.
'use strict';
const fs = require('fs');
const path = require('path');
const {A, KOERPER, J2000, ORTE, version, zufallszahlen, ort, tagesereignisse, mondereignisse} = require('./gemeinsam');

const ziel = process.argv[2] || '.';
const BEFEHL = 'cd tools/referenz && npm ci && node erzeugen.js ../../tests/daten';
const zufall = zufallszahlen(20240611);

function kopf(name, spalten) {
  return `# ${name}, erzeugt mit astronomy-engine ${version()}:\n` +
    `#   ${BEFEHL}\n# ${spalten}\n`;
}

function ephemeride() {
  let text = kopf('Scheinbare geozentrische Örter 1600-2400',
    'jd_tt koerper rektaszension_h deklination_grad abstand_ae');
  for (let n = 0; n < 48; ++n) {
    const jahr = 1600 + 800 * (n + zufall()) / 48;
    const zeit = A.MakeTime(new A.AstroTime(365.25 * (jahr - 2000)).ut);
    for (let k = 1; k <= 10; ++k) {
      const o = ort(KOERPER[k], zeit);
      text += `${(zeit.tt + J2000).toFixed(6)} ${k} ${o.ra.toFixed(6)} ${o.dec.toFixed(6)} ${o.dist.toFixed(9)}\n`;
    }
  }
  return text;
}

// Uranus und Pluto 1900-2100 alle zwei Jahre und je sechs Zeitpunkte in den
// Jahren 3000 v. Chr., 1000 und 3000 (astronomisch -2999, 1000, 3000).
function aeusserePlaneten() {
  let text = kopf('Scheinbare geozentrische Örter von Uranus und Pluto, 1900-2100 und fern von heute',
    'jd_tt koerper rektaszension_h deklination_grad');
  const jahre = [];
  for (let n = 0; n <= 100; ++n) jahre.push(1900 + 2 * n + 0.37);
  for (const jahr of [-2999, 1000, 3000]) for (let n = 0; n < 6; ++n) jahre.push(jahr + n / 6);
  for (const jahr of jahre) {
    const zeit = A.MakeTime(new A.AstroTime(365.25 * (jahr - 2000)).ut);
    for (const k of [7, 9]) {
      const o = ort(KOERPER[k], zeit);
      text += `${(zeit.tt + J2000).toFixed(6)} ${k} ${o.ra.toFixed(6)} ${o.dec.toFixed(6)}\n`;
    }
  }
  return text;
}

function aufUntergang() {
  let text = kopf('Auf- und Untergang (Mittelpunkt, Höhe 0, ohne Refraktion), Beobachtung 12 Uhr UT',
    'jahr monat tag breite_ddmm laenge_ddmm_west koerper aufgang_ut_h kulmination_ut_h untergang_ut_h');
  const TAGE = [[1990, 3, 21], [1995, 6, 15], [2003, 12, 24], [2012, 9, 5], [2021, 2, 10]];
  for (const [j, m, t] of TAGE) {
    for (const o of ORTE) {
      const beobachter = new A.Observer(o.breite, -o.laenge, 0);
      const mitternacht = A.MakeTime(new Date(Date.UTC(j, m - 1, t)));
      for (const k of [1, 3, 5, 6]) {
        const e = tagesereignisse(KOERPER[k], beobachter, mitternacht);
        if (!e) continue;
        const stunde = (z) => (24 * (z.ut - mitternacht.ut)).toFixed(4);
        text += `${j} ${m} ${t} ${o.breite} ${o.laenge} ${k} ${stunde(e.auf)} ${stunde(e.kulm)} ${stunde(e.unter)}\n`;
      }
    }
  }
  return text;
}

// Der Mond an jedem Tag des Jahres 2025 (dem der großen Mondwende, mit
// Deklinationen bis 28,7 Grad) auf 50 und 60 Grad Nord, in Zonenzeit.
function mondAufUntergang() {
  let text = kopf('Auf- und Untergang des Mondes (Mittelpunkt, geozentrisch, Höhe 0, ohne Refraktion), Zonenzeit',
    'jahr monat tag breite_ddmm laenge_ddmm_west zone aufgang_h kulmination_h untergang_h (- am Tag keines)');
  const ORTE_MOND = [{breite: 50, laenge: -10, zone: 1}, {breite: 60, laenge: -25, zone: 2}];
  for (const o of ORTE_MOND) {
    for (let tag = new Date(Date.UTC(2025, 0, 1)); tag.getUTCFullYear() === 2025; tag = new Date(+tag + 86400000)) {
      const mitternacht = A.MakeTime(new Date(+tag - o.zone * 3600000));
      const e = mondereignisse(o.breite, -o.laenge, mitternacht);
      const stunde = (z) => z ? (24 * (z.ut - mitternacht.ut)).toFixed(4) : '-';
      text += `${tag.getUTCFullYear()} ${tag.getUTCMonth() + 1} ${tag.getUTCDate()} ${o.breite} ${o.laenge} ${o.zone} ` +
        `${stunde(e.auf)} ${stunde(e.kulm)} ${stunde(e.unter)}\n`;
    }
  }
  return text;
}

function mondphasen() {
  let text = kopf('Hauptphasen des Mondes 1899-2101 für die Stichtage der Tests',
    'phase(1 Neumond .. 4 letztes Viertel) jd_ut');
  const BEREICHE = [[1900, 1], [1947, 11], [1992, 2], [2000, 1], [2024, 2], [2024, 12], [2100, 6]];
  for (const [j, m] of BEREICHE) {
    let q = A.SearchMoonQuarter(A.MakeTime(new Date(Date.UTC(j, m - 1, 1) - 25 * 86400000)));
    for (let n = 0; n < 12; ++n) {
      text += `${q.quarter + 1} ${(q.time.ut + J2000).toFixed(5)}\n`;
      q = A.NextMoonQuarter(q);
    }
  }
  return text;
}

// Umbrale Größe am Maximum aus der Geometrie der Ephemeride, mit dem
// vergrößerten Kernschatten 1.02 (Parallaxe Mond + Parallaxe Sonne - Halbmesser Sonne).
function groesse(zeit) {
  const KM = A.KM_PER_AU;
  const mond = A.GeoVector('Moon', zeit, true), sonne = A.GeoVector('Sun', zeit, true);
  const betrag = (v) => Math.hypot(v.x, v.y, v.z);
  const dm = betrag(mond), ds = betrag(sonne);
  const cosw = -(mond.x * sonne.x + mond.y * sonne.y + mond.z * sonne.z) / (dm * ds);
  const abstand = Math.acos(Math.min(1, cosw));
  const pm = Math.asin(6378.14 / (dm * KM)), ps = Math.asin(6378.14 / (ds * KM));
  const ss = Math.asin(696000 / (ds * KM)), sm = Math.asin(1737.4 / (dm * KM));
  const kern = 1.02 * (pm + ps - ss);
  return (sm + kern - abstand) / (2 * sm);
}

function finsternisse() {
  let text = kopf('Mondfinsternisse 1950-2050 (Auswahl)', 'art jd_ut_maximum umbrale_groesse');
  let f = A.SearchLunarEclipse(A.MakeTime(new Date(Date.UTC(1950, 0, 1))));
  let n = 0;
  while (f.peak.ut < A.MakeTime(new Date(Date.UTC(2050, 0, 1))).ut) {
    if (n++ % 4 === 0) text += `${f.kind} ${(f.peak.ut + J2000).toFixed(5)} ${groesse(f.peak).toFixed(4)}\n`;
    f = A.NextLunarEclipse(f.peak);
  }
  return text;
}

fs.writeFileSync(path.join(ziel, 'ephemeride.txt'), ephemeride());
fs.writeFileSync(path.join(ziel, 'auf_untergang.txt'), aufUntergang());
fs.writeFileSync(path.join(ziel, 'mondphasen.txt'), mondphasen());
fs.writeFileSync(path.join(ziel, 'finsternisse.txt'), finsternisse());
fs.writeFileSync(path.join(ziel, 'aeussere_planeten.txt'), aeusserePlaneten());
fs.writeFileSync(path.join(ziel, 'mond_auf_untergang.txt'), mondAufUntergang());

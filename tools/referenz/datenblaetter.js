// Referenzwerte für die Datenblätter am 14. März 1992, 14.05 Uhr Zonenzeit
// (13.05 UT), Berlin, von Hand zu erzeugen:
//   cd tools/referenz && npm ci && node datenblaetter.js ../../tests/daten
// Schreibt datenblaetter.txt. Quelle: das npm-Paket astronomy-engine (MIT-Lizenz).
'use strict';
const fs = require('fs');
const path = require('path');
const {A, KOERPER, version, ort: ortZurZeit, tagesereignisse} = require('./gemeinsam');

const ziel = process.argv[2] || '.';
const GRAD = Math.PI / 180;
const ZONE = 1;  // MEZ - UT, Stunden

const zeit = A.MakeTime(new Date(Date.UTC(1992, 2, 14, 13, 5)));
// Berlin aus der Ortsliste, 52.30 Nord und 13.24 Ost, so wie das Programm die
// dd.mm-Zahlen in seinen Formeln nimmt: als Grad.
function dezimal(ddmm) { return Math.trunc(ddmm) + (ddmm - Math.trunc(ddmm)) / 0.6; }
const beobachter = new A.Observer(52.30, 13.24, 0);

const ort = (koerper) => ortZurZeit(koerper, zeit);

// Azimut (von Nord über Ost) und Höhe ohne Refraktion für einen geozentrischen Ort.
function horizont(ra, dec) {
  const h = A.Horizon(zeit, beobachter, ra, dec);
  return `${h.azimuth.toFixed(3)} ${h.altitude.toFixed(3)}`;
}

// Zonenzeit eines Ereignisses am Beobachtungstag, Stunden 0..24.
const mitternacht = A.MakeTime(new Date(Date.UTC(1992, 2, 14) - ZONE * 3600000));
function zonenzeit(z) { return (24 * (z.ut - mitternacht.ut)).toFixed(4); }

// Mittlerer Ort zur Zeit `datum` aus einem Ort des Äquinoktiums 2000 (Präzession IAU 1976).
function praezession(ra, dec, datum) {
  const t = datum.tt / 36525;
  const s = GRAD / 3600;
  const zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) * s;
  const z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) * s;
  const theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) * s;
  const a0 = ra * 15 * GRAD, d0 = dec * GRAD;
  const x = Math.cos(theta) * Math.cos(d0) * Math.cos(a0 + zeta) - Math.sin(theta) * Math.sin(d0);
  const y = Math.cos(d0) * Math.sin(a0 + zeta);
  const c = Math.sin(theta) * Math.cos(d0) * Math.cos(a0 + zeta) + Math.cos(theta) * Math.sin(d0);
  let a = (Math.atan2(y, x) + z) / GRAD / 15;
  if (a < 0) a += 24;
  return {ra: a, dec: Math.asin(c) / GRAD};
}

let text = `# Datenblätter 14.3.1992 13.05 UT, Berlin, erzeugt mit astronomy-engine ` +
  `${version()}:\n` +
  `#   cd tools/referenz && npm ci && node datenblaetter.js ../../tests/daten\n` +
  `# koerper k rektaszension_h deklination_grad abstand_ae elongation_grad phasenwinkel_grad azimut_grad hoehe_grad\n` +
  `# zeiten k aufgang_h kulmination_h untergang_h (Zonenzeit MEZ, Mittelpunkt in Höhe 0)\n` +
  `# stern nr rektaszension_h deklination_grad azimut_grad hoehe_grad (Listenort als Äquinoktium 2000)\n` +
  `# sirius jahr rektaszension_h deklination_grad (am 14.3. des Jahres, 13.05 UT)\n`;
for (let k = 1; k <= 10; ++k) {
  const o = ort(KOERPER[k]);
  const elongation = k === 1 ? 0 : A.AngleFromSun(KOERPER[k], zeit);
  const phase = k === 1 ? 0 : A.Illumination(KOERPER[k], zeit).phase_angle;
  text += `koerper ${k} ${o.ra.toFixed(6)} ${o.dec.toFixed(6)} ${o.dist.toFixed(6)} ${elongation.toFixed(4)} ` +
    `${phase.toFixed(4)} ${horizont(o.ra, o.dec)}\n`;
}
for (let k = 1; k <= 9; ++k) {
  const e = tagesereignisse(KOERPER[k], beobachter, mitternacht);
  text += `zeiten ${k} ${zonenzeit(e.auf)} ${zonenzeit(e.kulm)} ${zonenzeit(e.unter)}\n`;
}
// Sirius, Menkar, Sadalmelek, Aldebaran mit den Listenwerten (hh.mm, dd.mm).
const STERNE = [[44, 6.43, -16.39], [31, 3.00, 3.54], [41, 22.03, -0.34], [5, 4.33, 16.25]];
for (const [nr, ra, dec] of STERNE) {
  const o = praezession(dezimal(ra), dezimal(dec), zeit);
  text += `stern ${nr} ${o.ra.toFixed(6)} ${o.dec.toFixed(6)} ${horizont(o.ra, o.dec)}\n`;
}
for (const jahr of [1990, 2005]) {
  const o = praezession(dezimal(6.43), dezimal(-16.39), A.MakeTime(new Date(Date.UTC(jahr, 2, 14, 13, 5))));
  text += `sirius ${jahr} ${o.ra.toFixed(6)} ${o.dec.toFixed(6)}\n`;
}
fs.writeFileSync(path.join(ziel, 'datenblaetter.txt'), text);

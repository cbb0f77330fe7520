// Referenzwerte für die Spalten von Sonne und Mond im astronomischen Kalender,
// von Hand zu erzeugen:
//   cd tools/referenz && npm ci && node kalender.js ../../tests/daten
// Schreibt kalender.txt. Quelle: das npm-Paket astronomy-engine (MIT-Lizenz).
// Eine Seite beginnt mittags (UT) am Stichtag; Zeile z steht für die
// Weltzeit Stichtag + (z - 16) * Schritt Tage.
'use strict';
const fs = require('fs');
const path = require('path');
const {A, J2000, version, ort} = require('./gemeinsam');

const ziel = process.argv[2] || '.';

// Scheinbare Rektaszension, Äquator und Äquinoktium des Datums, Stunden.
const rektaszension = (koerper, zeit) => ort(koerper, zeit).ra;

// Stichtag, Schritt in Tagen, Zeilen. Die Zeilen halten drei Zeilen Abstand
// hinter jeder Beschriftungszeile, damit unter der letzten Zeile nur Sonne
// und Mond stehen.
const FAELLE = [
  [1650, 5, 10, 0.25, [60, 130, 280]], [1650, 5, 10, 1.0, [60, 130, 280]],
  [1777, 8, 1, 0.25, [60, 130, 280]], [1777, 8, 1, 1.0, [60, 130, 280]],
  [1901, 1, 15, 0.25, [60, 130, 280]], [1901, 1, 15, 1.0, [60, 130, 280]],
  [2024, 3, 14, 0.25, [38, 39, 60, 130, 280]], [2024, 3, 14, 1.0, [60, 130, 280]],
  [2150, 10, 20, 0.25, [60, 130, 280]], [2150, 10, 20, 1.0, [60, 130, 280]],
  [2390, 2, 2, 0.25, [60, 130, 280]], [2390, 2, 2, 1.0, [60, 130, 280]],
  [2024, 10, 1, 0.25, [46, 47]],
];

let text = `# Sonne und Mond in Zeilen des astronomischen Kalenders, erzeugt mit astronomy-engine ${version()}:\n` +
  '#   cd tools/referenz && npm ci && node kalender.js ../../tests/daten\n' +
  '# jahr monat tag schritt zeile jd_ut sonne_rekt_h mond_rekt_h\n';
for (const [j, m, t, schritt, zeilen] of FAELLE) {
  const mittag = A.MakeTime(new Date(Date.UTC(j, m - 1, t, 12)));
  for (const z of zeilen) {
    const zeit = mittag.AddDays((z - 16) * schritt);
    text += `${j} ${m} ${t} ${schritt.toFixed(2)} ${z} ${(zeit.ut + J2000).toFixed(4)} ` +
      `${rektaszension('Sun', zeit).toFixed(6)} ${rektaszension('Moon', zeit).toFixed(6)}\n`;
  }
}
fs.writeFileSync(path.join(ziel, 'kalender.txt'), text);

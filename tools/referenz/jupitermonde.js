// Referenzwerte für den Test der Jupitermonde, von Hand zu erzeugen:
//   cd tools/referenz && npm ci && node jupitermonde.js ../../tests/daten
// Schreibt jupitermonde.txt: für einige Linien zweier Monate der scheinbare
// Versatz der vier Galileischen Monde von Jupiters Mitte nach Osten, in
// Jupiterradien, wie ihn ein Beobachter auf der Erde sieht. Osten heißt hier
// längs der Ekliptik, in der die Bahnen der Monde fast liegen: so zeigt das
// Bild den Versatz, quer zu seiner Zeitachse.
// Quelle: das npm-Paket astronomy-engine (MIT-Lizenz), JupiterMoons.
'use strict';
const fs = require('fs');
const path = require('path');
const {A, J2000, version, jupiterVersaetze} = require('./gemeinsam');

const ziel = process.argv[2] || '.';
const BEFEHL = 'cd tools/referenz && npm ci && node jupitermonde.js ../../tests/daten';
const MONATE = [[2024, 3], [1995, 11]];
const LINIEN = [1, 40, 97, 150, 203, 260, 311, 384];  // die Linie n liegt (n - 1) * 2 h nach 0 h des Tages 0

let text = `# Versatz der Jupitermonde nach Osten, erzeugt mit astronomy-engine ${version()}:\n` +
  `#   ${BEFEHL}\n# jahr monat linie jd_ut io europa ganymed callisto (Jupiterradien)\n`;
for (const [jahr, monat] of MONATE) {
  const tag0 = A.MakeTime(new Date(Date.UTC(jahr, monat - 1, 1))).AddDays(-1);
  for (const n of LINIEN) {
    const zeit = tag0.AddDays((n - 1) / 12);
    const x = jupiterVersaetze(zeit);
    text += `${jahr} ${monat} ${n} ${(zeit.ut + J2000).toFixed(5)} ${x.map((w) => w.toFixed(3)).join(' ')}\n`;
  }
}
fs.writeFileSync(path.join(ziel, 'jupitermonde.txt'), text);

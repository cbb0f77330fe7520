// Referenzwerte für die Helligkeiten und das Mondalter der genauen Theorie, von
// Hand zu erzeugen:
//   cd tools/referenz && npm ci && node helligkeit.js ../../tests/daten/genau_helligkeit.txt
// Quelle: astronomy-engine (MIT-Lizenz): Illumination(body, t).mag und ring_tilt,
// die Längendifferenz von Mond und Sonne und ihr letzter Neumond.
'use strict';
const fs = require('fs');
const {A, KOERPER, J2000, version} = require('./gemeinsam');

const ziel = process.argv[2];
const zeilen = [
  `# Helligkeiten und Mondalter gegen astronomy-engine ${version()}:`,
  '#   cd tools/referenz && npm ci && node helligkeit.js ../../tests/daten/genau_helligkeit.txt',
  '# helligkeit koerper jd_tt mag phasenwinkel_grad ringneigung_grad (1900-2100, alle 146,3 Tage; die Neigung nur bei Saturn)',
  '# mond jd_tt laengendifferenz_grad alter_tage (1990-2030, alle 17,3 Tage; die Sonne mit der jährlichen Aberration;',
  '#   Alter seit dem letzten Neumond dieser Längendifferenz, TT)',
];
const zahl = (x, n) => x.toFixed(n);
const tt = (jd_tt) => A.AstroTime.FromTerrestrialTime(jd_tt - J2000);

for (let jd = 2415020.5; jd < 2488070.5; jd += 146.3) {
  const t = tt(jd);
  for (let k = 1; k <= 9; ++k) {
    const i = A.Illumination(KOERPER[k], t);
    zeilen.push(`helligkeit ${k} ${zahl(t.tt + J2000, 6)} ${zahl(i.mag, 5)} ${zahl(i.phase_angle, 5)} ${zahl(i.ring_tilt ?? 0, 5)}`);
  }
}
// Die Längendifferenz, wie die Jahrbücher sie nehmen: der Mond, wie sein Licht
// ihn verließ, die Sonne mit der jährlichen Aberration (MoonPhase lässt sie
// weg, 20,5" weniger); der letzte Neumond dieser Differenz nahe dem von MoonPhase.
const rest360 = (w) => w - 360 * Math.round(w / 360);
const elongation = (t) =>
  A.Ecliptic(A.GeoVector('Moon', t, false)).elon - A.Ecliptic(A.GeoVector('Sun', t, true)).elon;
for (let jd = 2447892.5; jd < 2462502.5; jd += 17.3) {
  const t = tt(jd);
  const ungefaehr = A.SearchMoonPhase(0, t, -30);
  const neumond = A.Search((z) => rest360(elongation(z)), ungefaehr.AddDays(-0.1), ungefaehr.AddDays(0.1),
    {dt_tolerance_seconds: 0.01});
  const e = elongation(t);
  zeilen.push(`mond ${zahl(t.tt + J2000, 6)} ${zahl(e - 360 * Math.floor(e / 360), 6)} ${zahl(t.tt - neumond.tt, 6)}`);
}
fs.writeFileSync(ziel, zeilen.join('\n') + '\n');

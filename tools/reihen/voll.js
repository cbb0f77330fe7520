// The full series, untruncated, far from today: the places the tests compare
// the tables' truncation with (tests/daten/genau_voll.txt), by hand:
//   cd tools/reihen && npm ci && node voll.js ../../tests/daten/genau_voll.txt
// 60 instants from -3000 to +3000 (TT): 1 the heliocentric Earth, 2..8 Mercury
// to Neptune heliocentric (AU, VSOP87B), 10 the geocentric Moon (km,
// ELP/MPP02), turned to the mean equator of J2000 as de405.txt.
'use strict';
const fs = require('fs');
const {vsopDaten, ort, elpDaten, elpOrt, zeitpunkte, J2000} = require('./erzeugen');

const ziel = process.argv[2] || 'genau_voll.txt';

// The mean ecliptic of date to that of J2000 (Laskar's P and Q, as ELP/MPP02
// gives them), then the ecliptic of J2000 to the equator (VSOP87's rotation).
function zuJ2000(v, t) {
  const horner = (c) => c.reduceRight((w, k) => w * t + k, 0);
  const p = horner([0, 0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11, 0.463486e-14]);
  const q = horner([0, -0.113469002e-3, 0.12372674e-6, 0.12654170e-8, -0.1371808e-11, -0.320334e-14]);
  const w = 2 * Math.sqrt(1 - p * p - q * q);
  return [(1 - 2 * p * p) * v[0] + 2 * p * q * v[1] + p * w * v[2],
    2 * p * q * v[0] + (1 - 2 * q * q) * v[1] - q * w * v[2],
    -p * w * v[0] + q * w * v[1] + (1 - 2 * p * p - 2 * q * q) * v[2]];
}
const aequator = (v) => [v[0] + 0.000000440360 * v[1] - 0.000000190919 * v[2],
  -0.000000479966 * v[0] + 0.917482137087 * v[1] - 0.397776982902 * v[2],
  0.397776982902 * v[1] + 0.917482137087 * v[2]];

const KOERPER = ['earth', 'mercury', 'venus', 'mars', 'jupiter', 'saturn', 'uranus', 'neptune'];
const reihen = KOERPER.map(vsopDaten);
const mond = elpDaten();
let text = '# Geometrische Örter aus den vollen Reihen VSOP87B und ELP/MPP02 (npm-Paket astronomia), erzeugt mit\n' +
  '#   cd tools/reihen && npm ci && node voll.js ../../tests/daten/genau_voll.txt\n' +
  '# 1 die Erde heliozentrisch, 2..8 Merkur..Neptun heliozentrisch (AE), 10 der Mond geozentrisch (km);\n' +
  '# Achsen des mittleren Äquators J2000\n# jd_tt koerper x y z\n';
for (const jd of zeitpunkte(60, -5000, 1000)) {
  reihen.forEach((s, i) => {
    text += `${jd.toFixed(6)} ${i + 1} ${aequator(ort(s, jd)).map((w) => w.toFixed(12)).join(' ')}\n`;
  });
  const t = (jd - J2000) / 36525;
  text += `${jd.toFixed(6)} 10 ${aequator(zuJ2000(elpOrt(mond, jd), t)).map((w) => w.toFixed(6)).join(' ')}\n`;
}
fs.writeFileSync(ziel, text);

// Pluto of astronomy-engine from -3000 to +3000 for the tests of the exact
// theory far from today (tests/daten/genau_pluto_fern.txt), by hand:
//   cd tools/referenz && npm ci && node fern.js ../../tests/daten/genau_pluto_fern.txt
// Its Pluto is integrated numerically, as the exact theory's is, from
// other starting values: heliocentric (AU) at the same TT, axes of the mean
// equator of J2000 (EQJ).
'use strict';
const fs = require('fs');
const {A, J2000, version, zufallszahlen} = require('./gemeinsam');

const ziel = process.argv[2] || 'genau_pluto_fern.txt';
const zufall = zufallszahlen(20270104);
let text = `# Pluto heliozentrisch -3000 bis +3000, erzeugt mit astronomy-engine ${version()}:\n` +
  '#   cd tools/referenz && npm ci && node fern.js ../../tests/daten/genau_pluto_fern.txt\n' +
  '# Achsen des mittleren Äquators J2000\n# jd_tt x y z\n';
const ANZAHL = 60;
for (let n = 0; n < ANZAHL; ++n) {
  const jahr = -3000 + 6000 * (n + zufall()) / ANZAHL;
  const zeit = A.AstroTime.FromTerrestrialTime(365.25 * (jahr - 2000));
  const v = A.HelioVector('Pluto', zeit);
  text += `${(zeit.tt + J2000).toFixed(6)} ${[v.x, v.y, v.z].map((w) => w.toFixed(9)).join(' ')}\n`;
}
fs.writeFileSync(ziel, text);

// Referenzwerte für die Suchen der genauen Theorie, von Hand zu erzeugen:
//   cd tools/referenz && npm ci && node suche.js ../../tests/daten/genau_suche.txt
// Quelle: astronomy-engine (MIT-Lizenz). Die Tests nehmen die hier
// tabellierten Örter als Körper und vergleichen ihre Suchen mit denen von
// astronomy-engine auf demselben Himmel.
'use strict';
const fs = require('fs');
const {A, J2000, version} = require('./gemeinsam');

const ziel = process.argv[2];
const zeilen = [
  `# Suchen der genauen Theorie gegen astronomy-engine ${version()}:`,
  '#   cd tools/referenz && npm ci && node suche.js ../../tests/daten/genau_suche.txt',
  '# finsternis jd_tt_groesste | vektoren jd_tt mond[3] sonne[3] (geozentrisch, EQJ, au; alle 10 Minuten ±5 h)',
  '# ort koerper jd_tt rektaszension_rad deklination_rad abstand_ae (scheinbar, Äquinoktium des Datums; stündlich)',
  '# ereignis koerper breite_grad laenge_grad_ost tag_jd_ut aufgang kulmination untergang (jd_ut, 0 = keins)',
  '# elongation jd_tt laengendifferenz_rad (stündlich) | phase art jd_tt (0 Neumond .. 3 letztes Viertel)',
];
const zahl = (x, n) => x.toFixed(n);

// Lunar eclipses: the Moon and the geometric Sun around each greatest eclipse.
let zeit = A.MakeTime(new Date(Date.UTC(2018, 0, 1)));
for (let n = 0; n < 8; ++n) {
  const f = A.SearchLunarEclipse(zeit);
  zeit = f.peak.AddDays(10);
  if (f.kind === 'penumbral') continue;
  zeilen.push(`finsternis ${zahl(f.peak.tt + J2000, 8)}`);
  for (let minuten = -300; minuten <= 300; minuten += 10) {
    const t = f.peak.AddDays(minuten / 1440);
    const m = A.GeoMoon(t), s = A.GeoVector('Sun', t, false);
    zeilen.push(`vektoren ${zahl(t.tt + J2000, 8)} ${[m.x, m.y, m.z, s.x, s.y, s.z].map((x) => x.toExponential(14)).join(' ')}`);
  }
}

// Apparent places of date, hourly over three days from a date, and the
// events of the middle day at a few places. astronomy-engine's rise and set
// are of the upper limb at 34' refraction; the Sun's and the Moon's limbs
// follow their true semidiameters, the Moon's place is topocentric.
function ortAmDatum(koerper, t) {
  const v = A.GeoVector(koerper, t, true);
  const e = A.EquatorFromVector(A.RotateVector(A.Rotation_EQJ_EQD(t), v));
  return [e.ra * Math.PI / 12, e.dec * Math.PI / 180, e.dist];
}
const TAGE = [[2003, 12, 24], [2021, 2, 10], [2024, 6, 20]];
const ORTE = [[52.52, 13.40], [-33.87, 151.21], [64.15, -21.94]];
for (const [j, m, d] of TAGE) {
  const tag = A.MakeTime(new Date(Date.UTC(j, m - 1, d)));
  for (const koerper of ['Sun', 'Moon']) {
    for (let stunde = -24; stunde <= 48; ++stunde) {
      const t = tag.AddDays(stunde / 24);
      zeilen.push(`ort ${koerper} ${zahl(t.tt + J2000, 8)} ${ortAmDatum(koerper, t).map((x) => x.toFixed(12)).join(' ')}`);
    }
    for (const [breite, laenge] of ORTE) {
      const b = new A.Observer(breite, laenge, 0);
      const auf = A.SearchRiseSet(koerper, b, +1, tag, 1);
      const unter = A.SearchRiseSet(koerper, b, -1, tag, 1);
      const kulm = A.SearchHourAngle(koerper, b, 0, tag);
      const jd = (x) => (x && x.ut < tag.ut + 1 ? zahl(x.ut + J2000, 8) : '0');
      zeilen.push(`ereignis ${koerper} ${breite} ${laenge} ${zahl(tag.ut + J2000, 8)} ${jd(auf)} ${jd(kulm.time)} ${jd(unter)}`);
    }
  }
}

// The elongation in longitude hourly over two synodic months, and the phases
// astronomy-engine finds in them.
const beginn = A.MakeTime(new Date(Date.UTC(2024, 0, 1)));
for (let stunde = 0; stunde <= 24 * 62; ++stunde) {
  const t = beginn.AddDays(stunde / 24);
  zeilen.push(`elongation ${zahl(t.tt + J2000, 8)} ${(A.MoonPhase(t) * Math.PI / 180).toFixed(12)}`);
}
let phase = A.SearchMoonQuarter(beginn.AddDays(1));
for (let n = 0; n < 7; ++n) {
  zeilen.push(`phase ${phase.quarter} ${zahl(phase.time.tt + J2000, 8)}`);
  phase = A.NextMoonQuarter(phase);
}
fs.writeFileSync(ziel, zeilen.join('\n') + '\n');

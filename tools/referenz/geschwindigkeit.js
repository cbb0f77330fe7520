// Zeit von astronomy-engine für die zehn Körper eines Augenblicks, neben den
// Benchmarks des Programms auf demselben Kern (tools/bench/gegen_astronomy_engine.sh
// wechselt beide ab):
//   cd tools/referenz && npm ci && taskset -c 3 node geschwindigkeit.js [RUNDEN]
// Je Runde drei Zeilen "Name<TAB>µs je Augenblick":
//   geometrisch   GeoVector ohne Aberration (mit Lichtzeit), Äquator von J2000;
//   aberration    GeoVector mit Lichtzeit und Aberration, Äquator von J2000;
//   des_datums    dasselbe, gedreht auf den wahren Äquator des Datums
//                 (Rotation_EQJ_EQD, Präzession und Nutation, einmal je
//                 Augenblick) und in Rektaszension, Deklination und Abstand
//                 verwandelt (EquatorFromVector): die Arbeit von
//                 ScheinbareOrte, der scheinbare geozentrische Ort des Datums.
'use strict';
const {A, KOERPER} = require('./gemeinsam');

const AUGENBLICKE = 20000;

// Die zehn Körper eines Augenblicks, je nach Art.
const ARTEN = {
  geometrisch: (zeit) => {
    let summe = 0;
    for (let k = 1; k <= 10; ++k) summe += A.GeoVector(KOERPER[k], zeit, false).x;
    return summe;
  },
  aberration: (zeit) => {
    let summe = 0;
    for (let k = 1; k <= 10; ++k) summe += A.GeoVector(KOERPER[k], zeit, true).x;
    return summe;
  },
  des_datums: (zeit) => {
    const drehung = A.Rotation_EQJ_EQD(zeit);
    let summe = 0;
    for (let k = 1; k <= 10; ++k) {
      const ort = A.EquatorFromVector(A.RotateVector(drehung, A.GeoVector(KOERPER[k], zeit, true)));
      summe += ort.ra + ort.dec + ort.dist;
    }
    return summe;
  },
};

// Mikrosekunden je Augenblick, von 1992 Januar 1.0 an je 0.001 Tage später
// (wie die Benchmarks des Programms).
function messen(art) {
  let summe = 0;
  const beginn = process.hrtime.bigint();
  for (let n = 0; n < AUGENBLICKE; ++n) summe += art(A.MakeTime(-2922.5 + n * 0.001));
  if (Number.isNaN(summe)) throw new Error('keine Zahl');
  return Number(process.hrtime.bigint() - beginn) / AUGENBLICKE / 1000;
}

const runden = Number(process.argv[2] || 5);
for (const art of Object.values(ARTEN)) messen(art);  // warm: der JIT übersetzt erst
for (let runde = 0; runde < runden; ++runde) {
  for (const [name, art] of Object.entries(ARTEN)) console.log(`${name}\t${messen(art).toFixed(2)}`);
}

// Time of astronomy-engine for the ten bodies at one instant, beside the
// benchmark ZehnKoerper (bench/genau_bench.cpp) on the same core:
//   cd tools/referenz && npm ci && taskset -c 3 node geschwindigkeit.js
// Geometric geocentric vectors (GeoVector without aberration, as ZehnKoerper),
// and with the correction for light time and aberration for comparison.
'use strict';
const {A, KOERPER} = require('./gemeinsam');

function messen(aberration) {
  const runden = 20000;
  let summe = 0;
  const beginn = process.hrtime.bigint();
  for (let n = 0; n < runden; ++n) {
    const zeit = A.MakeTime(-2922.5 + n * 0.001);  // from 1992 January 1.0 on, as the benchmark
    for (let k = 1; k <= 10; ++k) summe += A.GeoVector(KOERPER[k], zeit, aberration).x;
  }
  if (Number.isNaN(summe)) throw new Error('keine Zahl');
  return Number(process.hrtime.bigint() - beginn) / runden / 1000;
}

for (let wiederholung = 0; wiederholung < 5; ++wiederholung) {
  console.log(`zehn Körper: ${messen(false).toFixed(1)} µs geometrisch, ${messen(true).toFixed(1)} µs mit Aberration`);
}

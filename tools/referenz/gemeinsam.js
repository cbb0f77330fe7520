// Was die Skripte der Referenzwerte teilen: die Körper in der Zählung des
// Programms, die Orte, der scheinbare Ort, Auf- und Untergang und der
// Versatz der Jupitermonde nach astronomy-engine (MIT-Lizenz).
'use strict';
const fs = require('fs');
const path = require('path');
const A = require('astronomy-engine');

// Index 1 Sonne .. 9 Pluto, 10 Mond, wie in den Ergebnistabellen des Programms.
const KOERPER = [null, 'Sun', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune', 'Pluto', 'Moon'];
const J2000 = 2451545.0;
const JUPITER_RADIUS_KM = 71492;

// Orte in dd.mm (Länge westlich positiv), die das Programm unmittelbar als Grad
// nimmt; der Beobachter steht daher bei diesen Zahlen in Grad.
const ORTE = [
  {breite: 52.31, laenge: -13.24},   // Berlin
  {breite: -33.52, laenge: -151.13}, // Sydney
  {breite: -0.13, laenge: 78.31},    // Quito
  {breite: 64.08, laenge: 21.56},    // Reykjavik
];

function version() {
  return JSON.parse(fs.readFileSync(path.join(__dirname, 'node_modules/astronomy-engine/package.json'))).version;
}

// Gleichverteilte, aber feste Zufallszahlen in [0, 1) ab `saat`.
function zufallszahlen(saat) {
  return () => {
    saat = (saat * 1103515245 + 12345) % 2147483648;
    return saat / 2147483648;
  };
}

// Zeit zu einem Julianischen Datum in Weltzeit.
function zeitZuJd(jd) { return A.MakeTime(jd - J2000); }

// Scheinbarer geozentrischer Ort, Äquator und Äquinoktium des Datums.
function ort(koerper, zeit) {
  const vektor = A.GeoVector(koerper, zeit, true);
  return A.EquatorFromVector(A.RotateVector(A.Rotation_EQJ_EQD(zeit), vektor));
}

// Aufgang, Kulmination und Untergang des Mittelpunkts in Höhe 0 (ohne
// Refraktion) innerhalb eines Tages ab `beginn`; null, wenn eines davon fehlt.
function tagesereignisse(koerper, beobachter, beginn) {
  const auf = A.SearchAltitude(koerper, beobachter, +1, beginn, 1, 0);
  const unter = A.SearchAltitude(koerper, beobachter, -1, beginn, 1, 0);
  const kulm = A.SearchHourAngle(koerper, beobachter, 0, beginn);
  if (!auf || !unter || kulm.time.ut - beginn.ut >= 1) return null;
  return {auf, kulm: kulm.time, unter};
}

// Versatz der vier Galileischen Monde nach Osten am Himmel, in Jupiterradien:
// die Mondvektoren zur Zeit, zu der das Licht Jupiter verließ, auf die
// ekliptikale Ostrichtung an Jupiters Ort projiziert.
function jupiterVersaetze(zeit) {
  const ekliptik = A.Rotation_EQJ_ECL();
  const jupiter = A.RotateVector(ekliptik, A.GeoVector('Jupiter', zeit, true));
  const abstand = Math.hypot(jupiter.x, jupiter.y, jupiter.z);
  const aequatorial = A.JupiterMoons(zeit.AddDays(-abstand / A.C_AUDAY));
  const monde = {};
  for (const name of ['io', 'europa', 'ganymede', 'callisto']) monde[name] = A.RotateVector(ekliptik, aequatorial[name]);
  const quer = Math.hypot(jupiter.x, jupiter.y);
  const osten = {x: -jupiter.y / quer, y: jupiter.x / quer};
  return [monde.io, monde.europa, monde.ganymede, monde.callisto].map(
    (m) => (m.x * osten.x + m.y * osten.y) * A.KM_PER_AU / JUPITER_RADIUS_KM);
}

module.exports = {A, KOERPER, J2000, ORTE, version, zufallszahlen, zeitZuJd, ort, tagesereignisse, jupiterVersaetze};

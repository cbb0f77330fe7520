// Was die Skripte der Referenzwerte teilen: die Körper in der Zählung des
// Programms, die Orte, der scheinbare Ort, Auf- und Untergang (wie die
// klassische und wie die genaue Theorie sie festlegen) und der Versatz der
// Jupitermonde nach astronomy-engine (MIT-Lizenz).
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

// Aufgang, Kulmination und Untergang des Mondes wie das Programm sie sieht:
// Mittelpunkt in Höhe 0 vom Erdmittelpunkt aus (ohne Parallaxe, ohne
// Refraktion), je das erste Ereignis innerhalb eines Tages ab `beginn`, null
// für ein Ereignis, das der Tag nicht hat. Breite und Länge in Grad (Osten
// positiv).
function mondereignisse(breite, laenge, beginn) {
  const GRAD = Math.PI / 180, SCHRITT = 10 / 1440, GENAU = 0.1 / 86400;
  // Höhe (Sinus) und Stundenwinkel (Grad, -180..180) des Mondes zur Zeit `tage` nach `beginn`.
  const lage = (tage) => {
    const zeit = beginn.AddDays(tage);
    const o = ort('Moon', zeit);
    const stundenwinkel = rest360(15 * (A.SiderealTime(zeit) - o.ra) + laenge);
    const hoehe = Math.sin(breite * GRAD) * Math.sin(o.dec * GRAD) +
      Math.cos(breite * GRAD) * Math.cos(o.dec * GRAD) * Math.cos(stundenwinkel * GRAD);
    return {hoehe, stundenwinkel};
  };
  // Die erste Nullstelle von f im Tag, wo sie von negativ nach positiv geht.
  const erste = (f) => {
    for (let t = 0; t < 1; t += SCHRITT) {
      const [a, b] = [f(t), f(Math.min(t + SCHRITT, 1))];
      if (a === null || b === null || !(a < 0 && b >= 0)) continue;
      let [von, bis] = [t, Math.min(t + SCHRITT, 1)];
      while (bis - von > GENAU) {
        const mitte = (von + bis) / 2;
        if (f(mitte) < 0) von = mitte; else bis = mitte;
      }
      return (von + bis) / 2 < 1 ? beginn.AddDays((von + bis) / 2) : null;
    }
    return null;
  };
  // Der Stundenwinkel springt bei 180 Grad von + nach -: dort keine Kulmination.
  const meridian = (t) => { const w = lage(t).stundenwinkel; return Math.abs(w) > 90 ? null : w; };
  return {auf: erste((t) => lage(t).hoehe), kulm: erste(meridian), unter: erste((t) => -lage(t).hoehe)};
}
const rest360 = (w) => w - 360 * Math.round(w / 360);

// Aufgang, Kulmination und Untergang wie in den Jahrbüchern (so rechnet sie
// die genaue Theorie): der obere Rand von Sonne und Mond, der Mittelpunkt der
// Planeten in der Höhe der Refraktion am Horizont (34′), vom Beobachter aus;
// je das erste Ereignis innerhalb eines Tages ab `beginn`, null, wo der Tag
// keines hat.
function almanachereignisse(koerper, beobachter, beginn) {
  const kulm = A.SearchHourAngle(koerper, beobachter, 0, beginn).time;
  return {
    auf: A.SearchRiseSet(koerper, beobachter, +1, beginn, 1),
    kulm: kulm.ut - beginn.ut < 1 ? kulm : null,
    unter: A.SearchRiseSet(koerper, beobachter, -1, beginn, 1),
  };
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

const minus = (u, v) => ({x: u.x - v.x, y: u.y - v.y, z: u.z - v.z});
const plus = (u, v) => ({x: u.x + v.x, y: u.y + v.y, z: u.z + v.z});
const skalar = (u, v) => u.x * v.x + u.y * v.y + u.z * v.z;
const betrag = (u) => Math.sqrt(skalar(u, u));
const kreuz = (u, v) => ({x: u.y * v.z - u.z * v.y, y: u.z * v.x - u.x * v.z, z: u.x * v.y - u.y * v.x});

// Ein Körper von der Erde zur Zeit `zeit`, wo er stand, als sein Licht ihn
// verließ: `ort` gibt ihn heliozentrisch (AE) zu einer Zeit.
function mitLichtzeit(ort, erde, zeit) {
  let vektor = minus(ort(zeit), erde);
  for (let n = 0; n < 8; ++n) vektor = minus(ort(zeit.AddDays(-betrag(vektor) / A.C_AUDAY)), erde);
  return vektor;
}

// Der Versatz der vier Monde wie in der genauen Theorie: längs Jupiters
// Äquator nach Osten (senkrecht zu seiner Achse des Datums und zur
// Blickrichtung), jeder Mond mit seiner eigenen Lichtzeit, als Winkel von
// Jupiters Mitte in Einheiten des Winkels, unter dem sein Äquatorradius erscheint.
function jupiterAequatorVersaetze(zeit) {
  const erde = A.HelioVector(A.Body.Earth, zeit);
  const jupiterOrt = (t) => A.HelioVector(A.Body.Jupiter, t);
  const jupiter = mitLichtzeit(jupiterOrt, erde, zeit);
  const osten = kreuz(A.RotationAxis(A.Body.Jupiter, zeit).north, jupiter);
  const einheit = betrag(osten);
  const radius = A.JUPITER_EQUATORIAL_RADIUS_KM / A.KM_PER_AU / betrag(jupiter);  // Radiant
  return ['io', 'europa', 'ganymede', 'callisto'].map((name) => {
    const mond = mitLichtzeit((t) => plus(jupiterOrt(t), A.JupiterMoons(t)[name]), erde, zeit);
    return skalar(mond, osten) / einheit / betrag(mond) / radius;
  });
}

module.exports = {A, KOERPER, J2000, ORTE, version, zufallszahlen, zeitZuJd, ort, tagesereignisse, mondereignisse,
  almanachereignisse, jupiterVersaetze, jupiterAequatorVersaetze};

// Referenzwerte für die Tests der Jupitermonde, von Hand zu erzeugen:
//   cd tools/referenz && npm ci && node jupitermonde.js ../../tests/daten
// Quelle: das npm-Paket astronomy-engine (MIT-Lizenz), JupiterMoons.
//
// jupitermonde.txt (für die klassische Rechnung): für einige Linien zweier
// Monate der scheinbare Versatz der vier Galileischen Monde von Jupiters Mitte
// nach Osten, in Jupiterradien, wie ihn ein Beobachter auf der Erde sieht.
// Osten heißt hier längs der Ekliptik, in der die Bahnen der Monde fast
// liegen: so zeigt das Bild den Versatz, quer zu seiner Zeitachse.
//
// jupitermonde_genau.txt (für die genaue Theorie): für dieselben Linien
// mehrerer Monate der Versatz, wie ihn die genaue Theorie zeigt, auf eine
// Zehntausendstel Jupiterradius: längs Jupiters Äquator nach Osten (senkrecht
// zu seiner Achse, der des Datums nach RotationAxis, und zur Blickrichtung),
// jeder Mond mit seiner eigenen Lichtzeit, als Winkel von Jupiters Mitte in
// Einheiten des Winkels, unter dem Jupiters Äquatorradius erscheint.
// Neben der Weltzeit der Linie steht die TT, die astronomy-engine dazu nimmt.
//
// jupitermonde_orte.txt: die jovizentrischen Örter der vier Monde selbst zu
// einigen Zeitpunkten von -3000 bis +3000 (TT), km, mittlerer Äquator J2000.
'use strict';
const fs = require('fs');
const path = require('path');
const {A, J2000, version, jupiterVersaetze, jupiterAequatorVersaetze} = require('./gemeinsam');

const ziel = process.argv[2] || '.';
const BEFEHL = 'cd tools/referenz && npm ci && node jupitermonde.js ../../tests/daten';
const MONATE = [[2024, 3], [1995, 11]];
const MONATE_GENAU = [[2024, 3], [1995, 11], [2024, 12], [1610, 1], [1900, 6], [2150, 9], [1000, 4], [3000, 7]];
const LINIEN = [1, 40, 97, 150, 203, 260, 311, 384];  // die Linie n liegt (n - 1) * 2 h nach 0 h des Tages 0
const MONDE = ['io', 'europa', 'ganymede', 'callisto'];

// Julianisches Datum von 0 h Weltzeit des Tages 0 des Monats (des letzten
// Tages im Vormonat), im Kalender des Programms: julianisch bis zum
// 4. Oktober 1582, danach gregorianisch; das Jahr astronomisch gezählt.
function tagNull(jahr, monat) {
  const [j, m] = monat <= 2 ? [jahr - 1, monat + 12] : [jahr, monat];
  const gregorianisch = jahr > 1582 || (jahr === 1582 && monat >= 11);
  const a = Math.floor(j / 100);
  const b = gregorianisch ? 2 - a + Math.floor(a / 4) : 0;
  return Math.floor(365.25 * (j + 4716)) + Math.floor(30.6001 * (m + 1)) + b - 1524.5;
}

function schreiben(datei, kopf, monate, versaetze, stellen) {
  let text = `# ${kopf}, erzeugt mit astronomy-engine ${version()}:\n#   ${BEFEHL}\n`;
  text += stellen > 3 ? '# jahr monat linie jd_ut jd_tt io europa ganymed callisto (Jupiterradien)\n'
    : '# jahr monat linie jd_ut io europa ganymed callisto (Jupiterradien)\n';
  for (const [jahr, monat] of monate) {
    for (const n of LINIEN) {
      const zeit = A.MakeTime(tagNull(jahr, monat) + (n - 1) / 12 - J2000);
      const x = versaetze(zeit);
      const tt = stellen > 3 ? ` ${(zeit.tt + J2000).toFixed(6)}` : '';
      text += `${jahr} ${monat} ${n} ${(zeit.ut + J2000).toFixed(5)}${tt} ${x.map((w) => w.toFixed(stellen)).join(' ')}\n`;
    }
  }
  fs.writeFileSync(path.join(ziel, datei), text);
}

function orteSchreiben() {
  let text = `# Jovizentrische Örter der Galileischen Monde (JupiterMoons), erzeugt mit astronomy-engine ${version()}:\n` +
    `#   ${BEFEHL}\n# jd_tt mond x y z (km, mittlerer Äquator J2000; Mond 0 Io .. 3 Kallisto)\n`;
  for (const jahr of [-3000, -500, 1000, 1995, 2024, 2500, 3000]) {
    const zeit = A.AstroTime.FromTerrestrialTime(365.25 * (jahr - 2000) + 0.3);
    const monde = A.JupiterMoons(zeit);
    MONDE.forEach((name, i) => {
      const m = monde[name];
      text += `${(zeit.tt + J2000).toFixed(6)} ${i} ${[m.x, m.y, m.z].map((w) => (w * A.KM_PER_AU).toFixed(4)).join(' ')}\n`;
    });
  }
  fs.writeFileSync(path.join(ziel, 'jupitermonde_orte.txt'), text);
}

schreiben('jupitermonde.txt', 'Versatz der Jupitermonde nach Osten', MONATE, jupiterVersaetze, 3);
schreiben('jupitermonde_genau.txt', 'Versatz der Jupitermonde längs Jupiters Äquator nach Osten', MONATE_GENAU,
  jupiterAequatorVersaetze, 4);
orteSchreiben();

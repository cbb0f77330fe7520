// Die Genauigkeit des Programms gegen astronomy-engine (MIT-Lizenz): Örter,
// Abstände, Auf- und Untergang, Mondphasen und Jupitermonde über 1900-2100
// und an Stichjahren fern von heute. Aufruf (nach dem Bau, mit dem Werkzeug
// nb_programmwerte, das die Zahlen des Programms liefert):
//   cd tools/referenz && npm ci
//   node genauigkeit.js PROGRAMMWERTE                   die Tabellen nach stdout
//   node genauigkeit.js PROGRAMMWERTE --readme DATEI    die Tabellen in DATEI ersetzen
//   node genauigkeit.js PROGRAMMWERTE --pruefen DATEI   jede Zeile der Tabellen muss
//                                                        in DATEI stehen
'use strict';
const fs = require('fs');
const {spawnSync} = require('child_process');
const {A, KOERPER, J2000, ORTE, version, zufallszahlen, zeitZuJd, ort, tagesereignisse, mondereignisse,
  jupiterVersaetze} = require('./gemeinsam');

const ANFANG = '<!-- Genauigkeit: Anfang, geschrieben von tools/referenz/genauigkeit.js -->';
const ENDE = '<!-- Genauigkeit: Ende -->';
const NAMEN = [null, 'Sonne', 'Merkur', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptun', 'Pluto', 'Mond'];
const REIHENFOLGE = [1, 10, 2, 3, 4, 5, 6, 7, 8, 9];
const MOND = 10, PLUTO = 9;
const ERDRADIUS_KM = 6378.14;
const MOND_ZU_ERDRADIUS = 0.27247;  // Halbmesser des Mondes durch seine Horizontalparallaxe

// Stichjahre fern von heute: Beschriftung und astronomisches Jahr (1 v. Chr. = 0).
const FERN = [['3000 v. Chr.', -2999], ['1000 v. Chr.', -999], ['1000', 1000], ['3000', 3000], ['10000', 10000]];

// Zeitpunkte (JD, Weltzeit) eines Zeitraums: `n` gleich verteilte, feste
// Zufallszeiten über die Jahre `von` bis `bis`.
function zeitpunkte(von, bis, n, saat) {
  const zufall = zufallszahlen(saat);
  const jd = [];
  for (let i = 0; i < n; ++i) jd.push(J2000 + 365.25 * (von + (bis - von) * (i + zufall()) / n - 2000));
  return jd;
}
const mittag = (jd) => Math.floor(jd + 0.5);

// Die Zeitpunkte je Art der Anfrage.
function zeitraum(von, bis, anzahl, saat) {
  return {
    orte: zeitpunkte(von, bis, anzahl.orte, saat),
    tage: zeitpunkte(von, bis, anzahl.tage, saat + 1).map(mittag),
    phasen: zeitpunkte(von, bis, anzahl.phasen, saat + 2).map(mittag),
    jupiter: zeitpunkte(von, bis, anzahl.jupiter, saat + 3),
  };
}

// Die Antworten des Programms auf die Anfragen, Zeile für Zeile als Zahlen.
function programm(werkzeug, anfragen) {
  const lauf = spawnSync(werkzeug, [], {input: anfragen.join('\n') + '\n', maxBuffer: 1 << 28});
  if (lauf.status !== 0) throw new Error(`${werkzeug}: ${lauf.error || lauf.stderr}`);
  return lauf.stdout.toString().trim().split('\n').map((z) => z.split(' ').slice(1).map((w) => w === '-' ? null : +w));
}

const rest = (x, voll) => x - voll * Math.round(x / voll);  // in -voll/2 .. voll/2

// Abweichungen eines Zeitraums, gesammelt je Größe (je Körper ein Feld).
function messen(werkzeug, z) {
  const m = {alpha: [], delta: [], abstand: [], zeiten: [], phasen: [], jupiter: [], deltaT: []};
  for (let k = 0; k <= 10; ++k) for (const g of ['alpha', 'delta', 'abstand', 'zeiten']) (m[g][k] = []);

  programm(werkzeug, z.orte.map((jd) => `ort ${jd.toFixed(6)}`)).forEach((w, n) => {
    const zeit = zeitZuJd(z.orte[n]);
    m.deltaT.push(w[1] - 86400 * (zeit.tt - zeit.ut));
    for (let k = 1; k <= 10; ++k) {
      const [rekt, dekl, abstand] = w.slice(2 + 3 * (k - 1), 5 + 3 * (k - 1));
      const r = ort(KOERPER[k], zeit);
      m.alpha[k].push(Math.abs(rest(rekt - r.ra, 24)) * 900 * Math.cos(r.dec * Math.PI / 180));
      m.delta[k].push(Math.abs(dekl - r.dec) * 60);
      const referenz = k === MOND ? MOND_ZU_ERDRADIUS * Math.asin(ERDRADIUS_KM / (r.dist * A.KM_PER_AU)) : r.dist;
      m.abstand[k].push(100 * Math.abs(abstand / referenz - 1));
    }
  });

  const anfragen = [];
  for (const jd of z.tage) for (const o of ORTE) anfragen.push({jd, o});
  programm(werkzeug, anfragen.map(({jd, o}) => `zeiten ${jd} ${o.breite} ${o.laenge}`)).forEach((w, n) => {
    const {jd, o} = anfragen[n];
    const beobachter = new A.Observer(o.breite, -o.laenge, 0);
    const mitternacht = zeitZuJd(jd - 0.5);
    for (let k = 1; k <= 10; ++k) {
      if (k === PLUTO) continue;
      // Der Mond vom Erdmittelpunkt aus wie im Programm; ein Ereignis, das
      // einer der beiden am Tag nicht hat, zählt nicht.
      const e = k === MOND ? mondereignisse(o.breite, -o.laenge, mitternacht) :
        tagesereignisse(KOERPER[k], beobachter, mitternacht);
      if (!e) continue;
      [e.auf, e.kulm, e.unter].forEach((t, i) => {
        const programm = w[3 * (k - 1) + i];
        if (t && programm !== null) m.zeiten[k].push(Math.abs(rest(programm - 1440 * (t.ut - mitternacht.ut), 1440)));
      });
    }
  });

  programm(werkzeug, z.phasen.map((jd) => `phasen ${jd}`)).forEach((w, n) => {
    const viertel = [];
    let q = A.SearchMoonQuarter(zeitZuJd(z.phasen[n] - 25));
    for (let i = 0; i < 12; ++i, q = A.NextMoonQuarter(q)) viertel.push(q);
    for (let i = 0; i < 7; ++i) {
      const [art, jd] = [w[2 * i], w[2 * i + 1]];
      m.phasen.push(Math.min(...viertel.filter((v) => v.quarter + 1 === art)
        .map((v) => Math.abs(jd - J2000 - v.time.ut) * 1440)));
    }
  });

  programm(werkzeug, z.jupiter.map((jd) => `jupiter ${jd.toFixed(6)}`)).forEach((w, n) => {
    jupiterVersaetze(zeitZuJd(z.jupiter[n])).forEach((x, i) => m.jupiter.push(Math.abs(w[i] - x)));
  });
  return m;
}

function median(werte) {
  const s = [...werte].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}
const groesste = (werte) => Math.max(...werte);
// Deutsch geschrieben, mit Minuszeichen und ohne -0.
function zahl(x, stellen) {
  const text = x.toFixed(stellen);
  return (/^-[0.]*$/.test(text) ? text.slice(1) : text).replace('.', ',').replace('-', '−');
}
const zeile = (zellen) => `| ${zellen.join(' | ')} |`;

// 1900-2100: je Körper Median und größte Abweichung jeder Größe.
function tabelleHeute(m, z) {
  const paar = (werte, stellen) => werte.length ? [zahl(median(werte), stellen), zahl(groesste(werte), stellen)] : ['–', '–'];
  const zeilen = [
    zeile(['Körper', 'α Median (′)', 'α größte (′)', 'δ Median (′)', 'δ größte (′)', 'Abstand Median (%)',
      'Abstand größte (%)', 'Zeiten Median (min)', 'Zeiten größte (min)']),
    zeile(Array(9).fill('---')),
  ];
  for (const k of REIHENFOLGE) {
    zeilen.push(zeile([NAMEN[k], ...paar(m.alpha[k], 1), ...paar(m.delta[k], 1), ...paar(m.abstand[k], 2),
      ...paar(m.zeiten[k], 1)]));
  }
  zeilen.push('', zeile(['1900–2100', 'Median', 'größte']), zeile(['---', '---', '---']),
    zeile(['Mondphasen (min)', ...paar(m.phasen, 1)]),
    zeile(['Jupitermonde (Jupiterradien)', ...paar(m.jupiter, 2)]),
    zeile(['ΔT des Programms − ΔT der Referenz (s)', ...paar(m.deltaT.map(Math.abs), 0)]));
  return `Zeitraum 1900–2100: ${z.orte.length} Zeitpunkte für die Örter, ${z.tage.length} Tage an ` +
    `${ORTE.length} Orten für die Zeiten, ${z.phasen.length} Listen zu je 7 Mondphasen, ` +
    `${z.jupiter.length} Zeitpunkte für die Jupitermonde.\n\n${zeilen.join('\n')}`;
}

// Die fernen Stichjahre: je Körper der größte Winkelabstand und die größte
// Abweichung der Zeiten.
function tabelleFern(messungen) {
  const zeilen = [zeile(['Körper: Ort (′) / Zeiten (min)', ...FERN.map(([name]) => name)]),
    zeile(Array(FERN.length + 1).fill('---'))];
  for (const k of REIHENFOLGE) {
    zeilen.push(zeile([NAMEN[k], ...messungen.map((m) => {
      const winkel = m.alpha[k].map((a, n) => Math.hypot(a, m.delta[k][n]));
      return `${zahl(groesste(winkel), 1)} / ${m.zeiten[k].length ? zahl(groesste(m.zeiten[k]), 1) : '–'}`;
    })]));
  }
  zeilen.push(zeile(['Mondphasen (min)', ...messungen.map((m) => zahl(groesste(m.phasen), 1))]),
    zeile(['Jupitermonde (Jupiterradien)', ...messungen.map((m) => zahl(groesste(m.jupiter), 2))]),
    zeile(['ΔT des Programms − ΔT der Referenz (min)', ...messungen.map((m) => zahl(median(m.deltaT) / 60, 0))]));
  return zeilen.join('\n');
}

const ANZAHL_HEUTE = {orte: 200, tage: 60, phasen: 30, jupiter: 100};
const ANZAHL_FERN = {orte: 6, tage: 3, phasen: 7, jupiter: 6};

function fern(werkzeug) {
  return tabelleFern(FERN.map(([, jahr], i) => messen(werkzeug, zeitraum(jahr, jahr + 1, ANZAHL_FERN, 500 + 10 * i))));
}

function alles(werkzeug) {
  const heute = zeitraum(1900, 2100, ANZAHL_HEUTE, 19002100);
  return `${ANFANG}\n${tabelleHeute(messen(werkzeug, heute), heute)}\n\n` +
    `Fern von heute, je Stichjahr ${ANZAHL_FERN.orte} Zeitpunkte, ${ANZAHL_FERN.tage} Tage an ${ORTE.length} Orten, ` +
    `${ANZAHL_FERN.phasen} Listen der Mondphasen, ${ANZAHL_FERN.jupiter} Zeitpunkte der Jupitermonde ` +
    `(jeweils die größte Abweichung):\n\n${fern(werkzeug)}\n\n` +
    `Referenz: astronomy-engine ${version()}.\n${ENDE}`;
}

function main() {
  const [werkzeug, schalter, datei] = process.argv.slice(2);
  if (!werkzeug) {
    console.error('Aufruf: node genauigkeit.js PROGRAMMWERTE [--readme DATEI | --pruefen DATEI]');
    process.exit(2);
  }
  if (schalter === '--pruefen') {
    const text = fs.readFileSync(datei, 'utf8').split('\n');
    const fehlend = alles(werkzeug).split('\n').filter((z) => !text.includes(z));
    for (const z of fehlend) console.error(`Nicht in ${datei}: ${z}`);
    if (fehlend.length) {
      console.error('Die Tabelle neu schreiben: cd tools/referenz && node genauigkeit.js PROGRAMMWERTE --readme ../../README.md');
    }
    process.exit(fehlend.length ? 1 : 0);
  }
  const tabelle = alles(werkzeug);
  if (schalter !== '--readme') {
    process.stdout.write(tabelle + '\n');
    return;
  }
  const text = fs.readFileSync(datei, 'utf8');
  const anfang = text.indexOf(ANFANG), ende = text.indexOf(ENDE);
  if (anfang < 0 || ende < anfang) throw new Error(`${datei}: die Marken der Tabelle fehlen`);
  fs.writeFileSync(datei, text.slice(0, anfang) + tabelle + text.slice(ende + ENDE.length));
}

main();

// Die Genauigkeit des Programms in beiden Theorien gegen astronomy-engine
// (MIT-Lizenz): Örter, Abstände, Auf- und Untergang, Mondphasen und
// Jupitermonde über 1900-2100 und an Stichjahren fern von heute; dazu die
// Örter gegen die scheinbaren Örter aus JPL DE405 in tests/daten (1960-2060,
// geschrieben von de405.py). Aufruf (nach dem Bau, mit dem Werkzeug
// nb_programmwerte, das die Zahlen des Programms liefert; die ganze Tabelle
// hängt nur vom Code und den Daten ab und lässt sich nach jeder Änderung mit
// dem Befehl unter --readme neu schreiben):
//   cd tools/referenz && npm ci
//   node genauigkeit.js PROGRAMMWERTE                   die Tabellen nach stdout
//   node genauigkeit.js PROGRAMMWERTE --readme DATEI    die Tabellen in DATEI ersetzen
//   node genauigkeit.js PROGRAMMWERTE --pruefen DATEI   jede Zeile der Tabellen muss
//                                                        in DATEI stehen
'use strict';
const fs = require('fs');
const {spawnSync} = require('child_process');
const path = require('path');
const {A, KOERPER, J2000, ORTE, version, zufallszahlen, zeitZuJd, ort, tagesereignisse, mondereignisse,
  almanachereignisse, jupiterVersaetze, jupiterAequatorVersaetze} = require('./gemeinsam');

const ANFANG = '<!-- Genauigkeit: Anfang, geschrieben von tools/referenz/genauigkeit.js -->';
const ENDE = '<!-- Genauigkeit: Ende -->';
const NAMEN = [null, 'Sonne', 'Merkur', 'Venus', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptun', 'Pluto', 'Mond'];
const REIHENFOLGE = [1, 10, 2, 3, 4, 5, 6, 7, 8, 9];
const MOND = 10, PLUTO = 9;
const ERDRADIUS_KM = 6378.14;
const MOND_ZU_ERDRADIUS = 0.27247;  // Halbmesser des Mondes durch seine Horizontalparallaxe

const DE405 = path.join(__dirname, '../../tests/daten/de405_scheinbar.txt');

// Die beiden Theorien: Schalter des Werkzeugs, Winkel je Bogenminute (′ oder
// ″), Abstand als Bruchteil in der Einheit der Tabelle (% oder 10⁻⁶). Die
// genaue rechnet die Örter zur selben TT wie die Referenz (ihre Zeitskalen
// misst die Zeile ΔT), Auf- und Untergang wie die Jahrbücher.
const KLASSISCH = {schalter: [], winkel: 1, zeichen: '′', abstand: 100, abstandEinheit: '%', abstandStellen: 2};
const GENAU = {schalter: ['--genau'], winkel: 60, zeichen: '″', abstand: 1e6, abstandEinheit: '10⁻⁶', abstandStellen: 1,
  genau: true};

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

// Die Antworten des Programms in der Theorie `t` auf die Anfragen, Zeile für Zeile als Zahlen.
function programm(werkzeug, t, anfragen) {
  const lauf = spawnSync(werkzeug, t.schalter, {input: anfragen.join('\n') + '\n', maxBuffer: 1 << 28});
  if (lauf.status !== 0) throw new Error(`${werkzeug}: ${lauf.error || lauf.stderr}`);
  return lauf.stdout.toString().trim().split('\n').map((z) => z.split(' ').slice(1).map((w) => w === '-' ? null : +w));
}

const rest = (x, voll) => x - voll * Math.round(x / voll);  // in -voll/2 .. voll/2

// Breite oder Länge dd.mm in Grad: so nimmt sie die genaue Theorie; die
// klassische nimmt die Zahl unmittelbar als Grad.
const dezimal = (ddmm) => Math.sign(ddmm) * (Math.trunc(Math.abs(ddmm)) + (Math.abs(ddmm) % 1) * 100 / 60);

// Auf- und Untergang der Referenz für die Theorie `t` an einem Ort; Pluto
// nur in der genauen Theorie und nahe heute (fern davon integriert
// astronomy-engine seine Bahn bei jedem Schritt der Suche neu, Sekunden je Tag).
function ereignisse(t, k, o, mitternacht, fern) {
  if (k === PLUTO && (!t.genau || fern)) return null;
  if (t.genau) return almanachereignisse(KOERPER[k], new A.Observer(dezimal(o.breite), -dezimal(o.laenge), 0), mitternacht);
  // Der Mond vom Erdmittelpunkt aus wie im Programm.
  return k === MOND ? mondereignisse(o.breite, -o.laenge, mitternacht) :
    tagesereignisse(KOERPER[k], new A.Observer(o.breite, -o.laenge, 0), mitternacht);
}

// Der Abstand, den das Licht zurücklegt (AE), wie ihn die genaue Theorie
// angibt: astronomy-engine rechnet die Aberration, indem es auch die Erde
// um die Lichtzeit zurückversetzt, und sein Abstand mit Aberration ist der
// zwischen den beiden zurückversetzten Örtern (bis 1,5·10⁻⁴ anders).
function lichtweg(koerper, zeit) {
  const v = A.GeoVector(koerper, zeit, false);
  return Math.hypot(v.x, v.y, v.z);
}

// Abweichungen eines Zeitraums in der Theorie `t`, gesammelt je Größe (je Körper ein Feld).
function messen(werkzeug, t, z) {
  const m = {alpha: [], delta: [], abstand: [], zeiten: [], phasen: [], jupiter: [], deltaT: []};
  for (let k = 0; k <= 10; ++k) for (const g of ['alpha', 'delta', 'abstand', 'zeiten']) (m[g][k] = []);

  const zeiten = z.orte.map(zeitZuJd);
  const anfragenOrte = zeiten.map((zeit, n) => t.genau ? `ort_tt ${(zeit.tt + J2000).toFixed(8)}` : `ort ${z.orte[n].toFixed(6)}`);
  programm(werkzeug, t, anfragenOrte).forEach((w, n) => {
    const zeit = zeiten[n];
    m.deltaT.push(w[1] - 86400 * (zeit.tt - zeit.ut));
    for (let k = 1; k <= 10; ++k) {
      const [rekt, dekl, abstand] = w.slice(2 + 3 * (k - 1), 5 + 3 * (k - 1));
      const r = ort(KOERPER[k], zeit);
      m.alpha[k].push(Math.abs(rest(rekt - r.ra, 24)) * 900 * t.winkel * Math.cos(r.dec * Math.PI / 180));
      m.delta[k].push(Math.abs(dekl - r.dec) * 60 * t.winkel);
      const referenz = k === MOND ? MOND_ZU_ERDRADIUS * Math.asin(ERDRADIUS_KM / (r.dist * A.KM_PER_AU)) :
        t.genau ? lichtweg(KOERPER[k], zeit) : r.dist;
      m.abstand[k].push(t.abstand * Math.abs(abstand / referenz - 1));
    }
  });

  const anfragen = [];
  for (const jd of z.tage) for (const o of ORTE) anfragen.push({jd, o});
  programm(werkzeug, t, anfragen.map(({jd, o}) => `zeiten ${jd} ${o.breite} ${o.laenge}`)).forEach((w, n) => {
    const {jd, o} = anfragen[n];
    const mitternacht = zeitZuJd(jd - 0.5);
    for (let k = 1; k <= 10; ++k) {
      // Ein Ereignis, das einer der beiden am Tag nicht hat, zählt nicht.
      const e = ereignisse(t, k, o, mitternacht, z.fern);
      if (!e) continue;
      [e.auf, e.kulm, e.unter].forEach((zeit, i) => {
        const programm = w[3 * (k - 1) + i];
        if (zeit && programm !== null) m.zeiten[k].push(Math.abs(rest(programm - 1440 * (zeit.ut - mitternacht.ut), 1440)));
      });
    }
  });

  programm(werkzeug, t, z.phasen.map((jd) => `phasen ${jd}`)).forEach((w, n) => {
    const viertel = [];
    let q = A.SearchMoonQuarter(zeitZuJd(z.phasen[n] - 25));
    for (let i = 0; i < 12; ++i, q = A.NextMoonQuarter(q)) viertel.push(q);
    for (let i = 0; i < 7; ++i) {
      const [art, jd] = [w[2 * i], w[2 * i + 1]];
      m.phasen.push(Math.min(...viertel.filter((v) => v.quarter + 1 === art)
        .map((v) => Math.abs(jd - J2000 - v.time.ut) * 1440)));
    }
  });

  programm(werkzeug, t, z.jupiter.map((jd) => `jupiter ${jd.toFixed(6)}`)).forEach((w, n) => {
    // Die genaue Theorie misst längs Jupiters Äquator mit Perspektive, die klassische längs der Ekliptik.
    const versaetze = t.genau ? jupiterAequatorVersaetze : jupiterVersaetze;
    versaetze(zeitZuJd(z.jupiter[n])).forEach((x, i) => m.jupiter.push(Math.abs(w[i] - x)));
  });
  return m;
}

// Winkel zwischen zwei Örtern (Stunden, Grad) in Bogenminuten (Haversine).
function winkel(rekt1, dekl1, rekt2, dekl2) {
  const g = Math.PI / 180;
  const sd = Math.sin((dekl1 - dekl2) * g / 2), sa = Math.sin((rekt1 - rekt2) * 15 * g / 2);
  return 2 * Math.asin(Math.sqrt(sd * sd + Math.cos(dekl1 * g) * Math.cos(dekl2 * g) * sa * sa)) / g * 60;
}

// Je Körper die Winkel zu den scheinbaren Örtern aus DE405 (tests/daten),
// das Programm zur selben TT.
function messenDe405(werkzeug, t) {
  const referenz = new Map();
  for (const zeile of fs.readFileSync(DE405, 'utf8').split('\n')) {
    if (!zeile || zeile.startsWith('#')) continue;
    const [jd, k, rekt, dekl] = zeile.split(' ').map(Number);
    if (!referenz.has(jd)) referenz.set(jd, []);
    referenz.get(jd)[k] = {rekt, dekl};
  }
  const jds = [...referenz.keys()];
  const fehler = Array.from({length: 11}, () => []);
  programm(werkzeug, t, jds.map((jd) => `ort_tt ${jd.toFixed(6)}`)).forEach((w, n) => {
    for (let k = 1; k <= 10; ++k) {
      const r = referenz.get(jds[n])[k];
      fehler[k].push(t.winkel * winkel(w[2 + 3 * (k - 1)], w[3 + 3 * (k - 1)], r.rekt, r.dekl));
    }
  });
  return {anzahl: jds.length, fehler};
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

const paar = (werte, stellen) => werte.length ? [zahl(median(werte), stellen), zahl(groesste(werte), stellen)] : ['–', '–'];

// 1900-2100: je Körper Median und größte Abweichung jeder Größe.
function tabelleOrte(t, m) {
  const w = t.zeichen, a = t.abstandEinheit;
  const zeilen = [
    zeile(['Körper', `α Median (${w})`, `α größte (${w})`, `δ Median (${w})`, `δ größte (${w})`, `Abstand Median (${a})`,
      `Abstand größte (${a})`, 'Zeiten Median (min)', 'Zeiten größte (min)']),
    zeile(Array(9).fill('---')),
  ];
  for (const k of REIHENFOLGE) {
    zeilen.push(zeile([NAMEN[k], ...paar(m.alpha[k], 1), ...paar(m.delta[k], 1), ...paar(m.abstand[k], t.abstandStellen),
      ...paar(m.zeiten[k], 1)]));
  }
  return zeilen.join('\n');
}

// Mondphasen, Jupitermonde und ΔT beider Theorien nebeneinander.
function tabelleUebrige(klassisch, genau) {
  const beide = (f, stellen) => [...paar(f(klassisch), stellen), ...paar(f(genau), stellen)];
  return [zeile(['1900–2100', 'klassisch Median', 'klassisch größte', 'genau Median', 'genau größte']),
    zeile(Array(5).fill('---')),
    zeile(['Mondphasen (min)', ...beide((m) => m.phasen, 1)]),
    zeile(['Jupitermonde (Jupiterradien)', ...beide((m) => m.jupiter, 2)]),
    zeile(['ΔT des Programms − ΔT der Referenz (s)', ...beide((m) => m.deltaT.map(Math.abs), 0)])].join('\n');
}

function tabelleDe405(klassisch, genau) {
  const zeilen = [zeile(['Körper', 'klassisch Median (′)', 'klassisch größte (′)', 'genau Median (″)', 'genau größte (″)']),
    zeile(Array(5).fill('---'))];
  for (const k of REIHENFOLGE) {
    zeilen.push(zeile([NAMEN[k], ...paar(klassisch.fehler[k], 1), ...paar(genau.fehler[k], 2)]));
  }
  return zeilen.join('\n');
}

// Die fernen Stichjahre: je Körper der größte Winkelabstand und die größte
// Abweichung der Zeiten.
function tabelleFern(t, messungen) {
  const zeilen = [zeile([`Körper: Ort (${t.zeichen}) / Zeiten (min)`, ...FERN.map(([name]) => name)]),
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

function fern(werkzeug, t) {
  return tabelleFern(t, FERN.map(([, jahr], i) =>
    messen(werkzeug, t, {...zeitraum(jahr, jahr + 1, ANZAHL_FERN, 500 + 10 * i), fern: true})));
}

function alles(werkzeug) {
  const heute = zeitraum(1900, 2100, ANZAHL_HEUTE, 19002100);
  const [klassisch, genau] = [KLASSISCH, GENAU].map((t) => messen(werkzeug, t, heute));
  const de405 = [KLASSISCH, GENAU].map((t) => messenDe405(werkzeug, t));
  return `${ANFANG}\nZeitraum 1900–2100: ${heute.orte.length} Zeitpunkte für die Örter, ${heute.tage.length} Tage an ` +
    `${ORTE.length} Orten für die Zeiten, ${heute.phasen.length} Listen zu je 7 Mondphasen, ` +
    `${heute.jupiter.length} Zeitpunkte für die Jupitermonde.\n\n` +
    `Klassische Theorie (Winkel in Bogenminuten):\n\n${tabelleOrte(KLASSISCH, klassisch)}\n\n` +
    `Genaue Theorie (Winkel in Bogensekunden, Abstand in Millionsteln; die Örter zur selben TT, ` +
    `die Zeiten wie die Jahrbücher):\n\n${tabelleOrte(GENAU, genau)}\n\n${tabelleUebrige(klassisch, genau)}\n\n` +
    `Gegen JPL DE405, 1960–2060: ${de405[0].anzahl} Zeitpunkte (TT), der Winkel zum scheinbaren Ort des Datums ` +
    `(\`tests/daten/de405_scheinbar.txt\`):\n\n${tabelleDe405(...de405)}\n\n` +
    `Fern von heute, je Stichjahr ${ANZAHL_FERN.orte} Zeitpunkte, ${ANZAHL_FERN.tage} Tage an ${ORTE.length} Orten, ` +
    `${ANZAHL_FERN.phasen} Listen der Mondphasen, ${ANZAHL_FERN.jupiter} Zeitpunkte der Jupitermonde ` +
    `(jeweils die größte Abweichung), klassische Theorie:\n\n${fern(werkzeug, KLASSISCH)}\n\n` +
    `Genaue Theorie (die Örter zur selben TT, Winkel wie oben in Bogenminuten):\n\n` +
    `${fern(werkzeug, {...GENAU, winkel: 1, zeichen: '′'})}\n\n` +
    `Referenz: astronomy-engine ${version()}; JPL DE405 aus casacore-data-jpl-de405.\n${ENDE}`;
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

// The same pictures natively (Google Benchmark, median of 10 repetitions)
// and in the page's build in Debian's headless Chromium (median of 11
// rounds by performance.now()), each the median of NB_DURCHGAENGE passes,
// with the ratio page : native. Prints figures and fails only when a
// program does not run.
//   NB_TEMPO: the built timing page (build-web-bau/bench/web), NB_NATIV: the
//   Release build with the bench programs (build-rel).
import {execFileSync} from 'node:child_process';
import path from 'node:path';
import {createRequire} from 'node:module';
import {fileURLToPath} from 'node:url';

import {anbieten} from '../../tests/web/anbieten.mjs';

const WURZEL = path.resolve(fileURLToPath(new URL('../..', import.meta.url)));
// puppeteer-core as the page's tests install it.
const puppeteer = createRequire(path.join(WURZEL, 'tests/web/package.json'))('puppeteer-core');
const TEMPO = path.resolve(process.env.NB_TEMPO || path.join(WURZEL, 'build-web-bau/bench/web'));
const NATIV = path.resolve(process.env.NB_NATIV || path.join(WURZEL, 'build-rel'));

const BILDER = [
  {name: 'GanzeKarte/Klassisch', programm: 'ekliptik_bench'},
  {name: 'GanzeKarte/Genau', programm: 'ekliptik_bench'},
  {name: 'KalenderSeite/Jahr_Klassisch', programm: 'kalender_bench'},
  {name: 'KalenderSeite/Jahr_Genau', programm: 'kalender_bench'},
  {name: 'OrteBerechnen/Genau', programm: 'einzeln_bench'},
  {name: 'Genau/ScheinbareOrte', programm: 'genau_bench'},
  {name: 'Genau/Mond', programm: 'genau_bench'},
  {name: 'Genau/Erde', programm: 'genau_bench'},
  {name: 'Genau/Jupiter', programm: 'genau_bench'},
  {name: 'Augenblick', programm: 'genau_rahmen_bench'},
  {name: 'AufKulminationUntergang', programm: 'genau_rahmen_bench'},
  {name: 'PolarRegionA2024', programm: 'planetarium_bench'},
  {name: 'KartesischMitGitter2024', programm: 'planetarium_bench'},
];

// Microseconds a picture, the median of the repetitions.
function nativ({name, programm}) {
  const json = execFileSync(path.join(NATIV, 'bench', programm),
                            [`--benchmark_filter=^${name}$`, '--benchmark_repetitions=10',
                             '--benchmark_report_aggregates_only=true', '--benchmark_format=json'],
                            {encoding: 'utf8'});
  const median = JSON.parse(json).benchmarks.find((b) => b.aggregate_name === 'median');
  return median.real_time * {ns: 1e-3, us: 1, ms: 1e3}[median.time_unit];
}

// The timing page's lines "NAME MIKROSEKUNDEN" until "fertig".
async function imBrowser() {
  const server = await anbieten(TEMPO);
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox']});
  try {
    const seite = await browser.newPage();
    const zeiten = {};
    const fertig = new Promise((gemeldet, abgebrochen) => {
      seite.on('pageerror', (e) => abgebrochen(e));
      seite.on('console', (meldung) => {
        const zeile = /^(\S+) ([\d.]+)$/.exec(meldung.text().trim());
        if (meldung.text() === 'fertig') gemeldet(zeiten);
        else if (zeile) zeiten[zeile[1]] = Number(zeile[2]);
      });
    });
    await seite.goto(`http://127.0.0.1:${server.address().port}/nachtblick_tempo.html`);
    return await fertig;
  } finally {
    await browser.close();
    server.close();
  }
}

// Both sides in turn, NB_DURCHGAENGE times (3): a busy machine slows one pass, not the median.
const DURCHGAENGE = Number(process.env.NB_DURCHGAENGE || 3);
const zeiten = Object.fromEntries(BILDER.map((b) => [b.name, {nativ: [], seite: []}]));
for (let d = 0; d < DURCHGAENGE; ++d) {
  const seite = await imBrowser();
  for (const bild of BILDER) {
    zeiten[bild.name].seite.push(seite[bild.name]);
    zeiten[bild.name].nativ.push(nativ(bild));
  }
}
const median = (werte) => werte.slice().sort((a, b) => a - b)[werte.length >> 1];
console.log('Bild                           nativ µs   Seite µs   Seite : nativ');
for (const {name} of BILDER) {
  const n = median(zeiten[name].nativ), s = median(zeiten[name].seite);
  console.log(`${name.padEnd(30)} ${n.toFixed(2).padStart(8)}   ${s.toFixed(2).padStart(8)}   ${(s / n).toFixed(2).padStart(6)}`);
}

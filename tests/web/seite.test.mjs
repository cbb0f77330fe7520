// The page in Debian's headless Chromium: the same key scripts typed into
// the page and given to the headless programs give the same pictures, pixel
// for pixel; files, prints and the idle page as on the desktop.
//   NB_WEB: the built page (build-web), NB_BAU: the native build with nb4,
//   setup and tests/nb_textbild (build-test).
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

import puppeteer from 'puppeteer-core';

import {anbieten} from './anbieten.mjs';

const WURZEL = path.resolve(fileURLToPath(new URL('../..', import.meta.url)));
const WEB = path.resolve(process.env.NB_WEB || path.join(WURZEL, 'build-web'));
const BAU = path.resolve(process.env.NB_BAU || path.join(WURZEL, 'build-test'));
const UHR = '2024-03-14 14:05';
const BREITE = 640, HOEHE = 350;
const SETUP_TASTEN = '{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3FJ';
const VORGABEN = '{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}';

// ---- the page on a local server, in one browser -------------------------

let server, adresse, browser;

before(async () => {
  server = await anbieten(WEB);
  adresse = `http://127.0.0.1:${server.address().port}/nachtblick.html`;
  browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true,
                                    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required']});
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page in a context of its own: an IndexedDB of its own.
async function neueSeite() {
  const kontext = await browser.createBrowserContext();
  const seite = await kontext.newPage();
  await seite.setViewport({width: 1024, height: 768});
  seite.fehler = [];
  seite.on('pageerror', (e) => seite.fehler.push(e.message));
  return seite;
}

async function laden(seite, anhang = '') {
  await seite.goto(`${adresse}?uhr=${encodeURIComponent(UHR)}${anhang}`);
  await seite.waitForFunction(() => document.getElementById('laden').hidden, {timeout: 10000});
  await seite.focus('#schirm');
  await ruhig(seite);
}

// The program sleeps in a wait and every key has been taken, or it has ended.
function ruhig(seite) {
  return seite.waitForFunction(() => (Module.nb.ruht && Module.nb.tasten.length === 0) || Module.nb.beendet_,
                               {timeout: 60000, polling: 20});
}

// ---- key scripts as the headless backend reads them ---------------------

const TASTEN = {
  Enter: 'Enter', Esc: 'Escape', 'Rück': 'Backspace', Tab: 'Tab', Links: 'ArrowLeft', Rechts: 'ArrowRight',
  Hoch: 'ArrowUp', Runter: 'ArrowDown', BildAuf: 'PageUp', BildAb: 'PageDown', Pos1: 'Home', Ende: 'End',
  Einfg: 'Insert', Entf: 'Delete',
};
for (let f = 1; f <= 10; ++f) TASTEN[`F${f}`] = `F${f}`;

// Steps of FOLGE: {taste}, {strg}, {bild}. The headless program's time
// ({Warte MS}) lets a view finish drawing before its snapshot.
function zerlege(folge) {
  const schritte = [];
  for (let i = 0; i < folge.length; ++i) {
    const c = folge[i];
    if ((c === '{' || c === '}') && folge[i + 1] === c) {
      schritte.push({taste: c});
      ++i;
    } else if (c !== '{') {
      schritte.push({taste: c});
    } else {
      const zu = folge.indexOf('}', i);
      const name = folge.slice(i + 1, zu);
      i = zu;
      if (name === 'Bild') schritte.push({bild: true});
      else if (/^Warte \d+$/.test(name)) continue;  // the page is typed into only when the program waits for a key
      else if (name.startsWith('Strg+')) schritte.push({taste: TASTEN[name.slice(5)], strg: true});
      else if (TASTEN[name]) schritte.push({taste: TASTEN[name]});
      else throw new Error(`unbekannte Taste {${name}}`);
    }
  }
  return schritte;
}

// One key as the keyboard gives it; characters beyond US keys (umlauts, ß)
// as the event a German keyboard sends.
async function drueckeTaste(seite, {taste, strg}) {
  if (strg) await seite.keyboard.down('Control');
  if (/^[\x20-\x7e]$/.test(taste) || taste.length > 1) {
    await seite.keyboard.press(taste);
  } else {
    await seite.$eval('#schirm', (schirm, key) =>
      schirm.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true, cancelable: true})), taste);
  }
  if (strg) await seite.keyboard.up('Control');
  await ruhig(seite);
}

// Types FOLGE; at each {Bild} calls `bei_bild` with the page and the number.
async function tippe(seite, folge, bei_bild = async () => {}) {
  let nummer = 0;
  for (const schritt of zerlege(folge)) {
    if (schritt.bild) await bei_bild(seite, ++nummer);
    else await drueckeTaste(seite, schritt);
  }
}

// ---- the headless programs ---------------------------------------------

function neuerOrdner() {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'nb-web-'));
  fs.copyFileSync(path.join(WURZEL, 'daten/STERNE.DAT'), path.join(ordner, 'STERNE.DAT'));
  return ordner;
}

function headless(programm, ordner, folge) {
  const maus = programm === 'nb4' ? ['--maus'] : [];  // setup has no mouse option
  const lauf = spawnSync(path.join(BAU, programm),
                         ['--ohne-fenster', ...maus, '--tasten', folge, '--uhr', UHR, '--ausgabe', 'aus'],
                         {cwd: ordner, encoding: 'utf8'});
  return {code: lauf.status, fehler: lauf.stderr};
}

// Picture `nummer` of the headless run, as RGB rows: graphics as written,
// a text screen through the font.
function referenz(ordner, nummer) {
  const basis = path.join(ordner, 'aus', String(nummer).padStart(3, '0'));
  if (!fs.existsSync(`${basis}.png`)) execFileSync(path.join(BAU, 'tests/nb_textbild'), [basis]);
  return rgbAusPng(fs.readFileSync(`${basis}.png`));
}

// An indexed PNG (what the program writes, 1 to 8 bits a pixel) as RGB bytes.
function rgbAusPng(png) {
  let breite = 0, hoehe = 0, bits = 0, palette = null;
  const daten = [];
  for (let p = 8; p < png.length;) {
    const laenge = png.readUInt32BE(p), art = png.toString('latin1', p + 4, p + 8);
    const inhalt = png.subarray(p + 8, p + 8 + laenge);
    if (art === 'IHDR') {
      breite = inhalt.readUInt32BE(0);
      hoehe = inhalt.readUInt32BE(4);
      bits = inhalt[8];
      assert.ok([1, 2, 4, 8].includes(bits), `bits per pixel: ${bits}`);
      assert.equal(inhalt[9], 3, 'indexed colour');
    } else if (art === 'PLTE') {
      palette = inhalt;
    } else if (art === 'IDAT') {
      daten.push(inhalt);
    }
    p += 12 + laenge;
  }
  // The filters work on the bytes of a row, one byte to the left.
  const roh = zlib.inflateSync(Buffer.concat(daten));
  const zeile = Math.ceil(breite * bits / 8);
  const bytes = Buffer.alloc(zeile * hoehe);
  for (let y = 0; y < hoehe; ++y) {
    const filter = roh[y * (zeile + 1)];
    for (let x = 0; x < zeile; ++x) {
      const a = x > 0 ? bytes[y * zeile + x - 1] : 0, b = y > 0 ? bytes[(y - 1) * zeile + x] : 0;
      const c = x > 0 && y > 0 ? bytes[(y - 1) * zeile + x - 1] : 0;
      const paeth = () => {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      };
      const vorher = [0, a, b, (a + b) >> 1, paeth()][filter];
      bytes[y * zeile + x] = (roh[y * (zeile + 1) + 1 + x] + vorher) & 0xFF;
    }
  }
  const rgb = Buffer.alloc(breite * hoehe * 3);
  for (let y = 0; y < hoehe; ++y) {
    for (let x = 0; x < breite; ++x) {
      const bit = x * bits;  // the first pixel in the high bits
      const index = (bytes[y * zeile + (bit >> 3)] >> (8 - bits - (bit & 7))) & ((1 << bits) - 1);
      palette.copy(rgb, (y * breite + x) * 3, index * 3, index * 3 + 3);
    }
  }
  return rgb;
}

// ---- comparing the canvas ------------------------------------------------

async function leinwand(seite) {
  const basis64 = await seite.$eval('#schirm', (schirm) => {
    const rgba = schirm.getContext('2d').getImageData(0, 0, schirm.width, schirm.height).data;
    const rgb = new Uint8Array(rgba.length / 4 * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) rgb.set(rgba.subarray(i, i + 3), j);
    let text = '';
    for (let i = 0; i < rgb.length; i += 0x8000) text += String.fromCharCode(...rgb.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(basis64, 'base64');
}

function abweichungen(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i += 3) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++n;
  return n;
}

// The canvas shows `erwartet` within two blink periods (text screens are
// compared in their dark phase).
async function zeigt(seite, erwartet, was) {
  let rest = 0;
  for (const ende = Date.now() + 2000; Date.now() < ende;) {
    rest = abweichungen(await leinwand(seite), erwartet);
    if (rest === 0) return;
    await new Promise((weiter) => setTimeout(weiter, 40));
  }
  // What the page showed, beside the headless picture, for a look.
  const ablage = path.join(os.tmpdir(), 'nb-web-fehler');
  fs.mkdirSync(ablage, {recursive: true});
  const datei = path.join(ablage, `${was.replace(/[^A-Za-z0-9]+/g, '-')}.png`);
  const bild = await seite.$eval('#schirm', (schirm) => schirm.toDataURL('image/png'));
  fs.writeFileSync(datei, Buffer.from(bild.split(',')[1], 'base64'));
  assert.fail(`${was}: ${rest} von ${BREITE * HOEHE} Pixeln anders als ohne Fenster (die Seite: ${datei})`);
}

// ---- the tests -----------------------------------------------------------

const FAELLE = [
  {name: 'Titel und Menü', folge: '{Bild}' + VORGABEN + '{Bild}'},
  {name: 'Ekliptik ganz und Ausschnitt', folge: VORGABEN + 'E6{Bild}1{Bild}'},
  {name: 'Planetarium polar und kartesisch', folge: VORGABEN + 'PSPA{Bild}MK{Enter}{Enter}{Enter}{Bild}'},
  {name: 'Stellung der Planeten', folge: VORGABEN + 'SI1{Bild}M{Bild}'},
  {name: 'Jupitermonde', folge: VORGABEN + 'J{Bild}P{Enter}{Bild}'},
  {name: 'Kalender', folge: VORGABEN + 'KV{Warte 20000}{Bild}'},
  {name: 'Datenblatt und Zeigen', folge: VORGABEN + '3{Bild}J{Bild}'},
];

// A page that has run setup with its defaults and waits in nb4's first dialog.
async function seiteMitIni() {
  const seite = await neueSeite();
  await laden(seite);
  await tippe(seite, SETUP_TASTEN + '{Enter}');  // setup's last screen waits for a key
  return seite;
}

function schliessen(seite, ordner) {
  fs.rmSync(ordner, {recursive: true});
  return seite.browserContext().close();
}

describe('Tastenfolgen wie ohne Fenster', () => {
  for (const fall of FAELLE) {
    test(fall.name, async () => {
      const ordner = neuerOrdner();
      assert.equal(headless('setup', ordner, SETUP_TASTEN).code, 0);
      const ergebnis = headless('nb4', ordner, fall.folge);
      assert.equal(ergebnis.code, 3, ergebnis.fehler);
      const seite = await seiteMitIni();
      await tippe(seite, fall.folge, (s, nummer) => zeigt(s, referenz(ordner, nummer), `${fall.name} Bild ${nummer}`));
      assert.deepEqual(seite.fehler, []);
      await schliessen(seite, ordner);
    });
  }
});

// NB4.INI of the page without the five random numbers setup draws from the clock.
function ohneZufall(ini) {
  return ini.split('\r\n').filter((_, n) => n < 14 || n > 18);
}

describe('Dateien', () => {
  test('Setup schreibt NB4.INI, das Neuladen liest sie', async () => {
    const ordner = neuerOrdner();
    assert.equal(headless('setup', ordner, '{Bild}' + SETUP_TASTEN).code, 0);
    const setup_bild = referenz(ordner, 1);
    fs.rmSync(path.join(ordner, 'aus'), {recursive: true});
    assert.equal(headless('nb4', ordner, '{Bild}').code, 3);
    const seite = await neueSeite();
    await laden(seite);
    await zeigt(seite, setup_bild, 'Setup');
    await tippe(seite, SETUP_TASTEN + '{Enter}{Bild}', (s) => zeigt(s, referenz(ordner, 1), 'nb4 nach Setup'));
    await laden(seite);
    await zeigt(seite, referenz(ordner, 1), 'nb4 nach dem Neuladen');
    const ini = await seite.evaluate(() => Array.from(FS.readFile('NB4.INI')));
    assert.deepEqual(ohneZufall(Buffer.from(ini).toString('latin1')),
                     ohneZufall(fs.readFileSync(path.join(ordner, 'NB4.INI'), 'latin1')));
    // #setup runs setup again, with the stored file.
    await laden(seite, '#setup');
    await zeigt(seite, setup_bild, 'Setup mit #setup');
    await schliessen(seite, ordner);
  });

  test('eine defekte NB4.INI in IndexedDB meldet sich wie auf dem Desktop', async () => {
    const ordner = neuerOrdner();
    fs.writeFileSync(path.join(ordner, 'NB4.INI'), 'kaputt\r\n');
    const ergebnis = headless('nb4', ordner, '');
    assert.match(ergebnis.fehler, /NB4\.INI ist defekt/);
    execFileSync(path.join(BAU, 'tests/nb_textbild'), [path.join(ordner, 'aus/ende')]);
    const meldung = rgbAusPng(fs.readFileSync(path.join(ordner, 'aus/ende.png')));
    const seite = await seiteMitIni();
    await seite.evaluate(() => new Promise((fertig) => {
      FS.writeFile('NB4.INI', 'kaputt\r\n');
      FS.syncfs(false, fertig);
    }));
    await laden(seite);
    await zeigt(seite, meldung, 'Meldung');
    await drueckeTaste(seite, {taste: 'Enter'});
    await seite.waitForFunction(() => Module.nb.beendet_);
    assert.equal(await seite.$eval('#ende', (e) => !e.hidden && e.innerText.includes('NACHTBLICK ist beendet.')), true);
    await Promise.all([seite.waitForNavigation(), seite.click('#neustart')]);
    await seite.waitForFunction(() => document.getElementById('laden').hidden, {timeout: 10000});
    await zeigt(seite, meldung, 'Meldung nach dem Neustart');
    await schliessen(seite, ordner);
  });
});

describe('Drucken', () => {
  test('der Download ist der Druck ohne Fenster', async () => {
    const ordner = neuerOrdner();
    const folge = VORGABEN + 'PSK{Enter}{Enter}{Enter}P';
    assert.equal(headless('setup', ordner, SETUP_TASTEN).code, 0);
    assert.equal(headless('nb4', ordner, folge).code, 3);
    const [druck] = fs.readdirSync(path.join(ordner, 'Drucke'));
    const ablage = fs.mkdtempSync(path.join(os.tmpdir(), 'nb-web-download-'));
    const seite = await seiteMitIni();
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior',
                   {behavior: 'allow', downloadPath: ablage, browserContextId: seite.browserContext().id});
    await tippe(seite, folge);
    let dateien = [];
    for (const ende = Date.now() + 10000; Date.now() < ende && !dateien.some((d) => d.endsWith('.png'));) {
      await new Promise((weiter) => setTimeout(weiter, 100));
      dateien = fs.readdirSync(ablage);
    }
    assert.equal(dateien.length, 1, dateien.join(' '));
    assert.match(dateien[0], /^NB4-20240314-1405\d\d\.png$/);
    assert.match(druck, /^NB4-20240314-1405\d\d\.png$/);
    assert.ok(fs.readFileSync(path.join(ablage, dateien[0])).equals(fs.readFileSync(path.join(ordner, 'Drucke', druck))));
    fs.rmSync(ablage, {recursive: true});
    await schliessen(seite, ordner);
  });
});

describe('Leerlauf', () => {
  test('eine wartende Seite braucht unter 2 % eines Kerns', async () => {
    const ordner = neuerOrdner();
    const seite = await seiteMitIni();
    await tippe(seite, VORGABEN);  // the menu, waiting for a key
    const cdp = await seite.createCDPSession();
    await cdp.send('Performance.enable');
    const messen = async () => {
      const {metrics} = await cdp.send('Performance.getMetrics');
      return Object.fromEntries(metrics.map((m) => [m.name, m.value]));
    };
    const vorher = await messen();
    await new Promise((weiter) => setTimeout(weiter, 5000));
    const nachher = await messen();
    const anteil = (nachher.TaskDuration - vorher.TaskDuration) / (nachher.Timestamp - vorher.Timestamp);
    console.log(`Leerlauf: ${(anteil * 100).toFixed(2)} % eines Kerns`);
    assert.ok(anteil < 0.02, `${(anteil * 100).toFixed(2)} %`);
    await schliessen(seite, ordner);
  });
});

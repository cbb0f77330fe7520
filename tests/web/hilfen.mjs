// What the page's tests share: the paths of the builds, key scripts typed
// into a page, the headless programs and their pictures, the canvas compared
// with them.
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

export const WURZEL = path.resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const WEB = path.resolve(process.env.NB_WEB || path.join(WURZEL, 'build-web'));
export const BAU = path.resolve(process.env.NB_BAU || path.join(WURZEL, 'build-test'));
export const UHR = '2024-03-14 14:05';
export const BREITE = 640, HOEHE = 350;
export const SETUP_TASTEN = '{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3FJ';
export const VORGABEN = '{Enter}{Enter}{Enter}{Enter}N{Enter}{Enter}{Enter}';

// A page of `browser` in a context of its own (an IndexedDB of its own);
// `vorher` runs in every document it loads before the page's own scripts.
export async function seiteImKontext(browser, vorher) {
  const kontext = await browser.createBrowserContext();
  const seite = await kontext.newPage();
  await seite.setViewport({width: 1024, height: 768});
  seite.fehler = [];
  seite.on('pageerror', (e) => seite.fehler.push(e.message));
  if (vorher) await seite.evaluateOnNewDocument(vorher);
  return seite;
}

// The page at `adresse` with the clock of the tests, and `anhang` after it.
export async function seiteLaden(seite, adresse, anhang = '') {
  await seite.goto(`${adresse}?uhr=${encodeURIComponent(UHR)}${anhang}`);
  await seite.waitForFunction(() => document.getElementById('laden').hidden, {timeout: 10000});
  await seite.focus('#schirm');
  await ruhig(seite);
}

// The program sleeps in a wait and every key has been taken, or it has ended.
export function ruhig(seite) {
  return seite.waitForFunction(() => (Module.nb.ruht && Module.nb.tasten.length === 0) || Module.nb.beendet_,
                               {timeout: 60000, polling: 20});
}

// ---- key scripts as the headless backend reads them ---------------------

export const TASTEN = {
  Enter: 'Enter', Esc: 'Escape', 'Rück': 'Backspace', Tab: 'Tab', Links: 'ArrowLeft', Rechts: 'ArrowRight',
  Hoch: 'ArrowUp', Runter: 'ArrowDown', BildAuf: 'PageUp', BildAb: 'PageDown', Pos1: 'Home', Ende: 'End',
  Einfg: 'Insert', Entf: 'Delete',
};
for (let f = 1; f <= 10; ++f) TASTEN[`F${f}`] = `F${f}`;

// Steps of FOLGE: {taste}, {strg}, {bild}. The headless program's time
// ({Warte MS}) lets a view finish drawing before its snapshot.
export function zerlege(folge) {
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
export async function drueckeTaste(seite, {taste, strg}) {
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
export async function tippe(seite, folge, bei_bild = async () => {}) {
  let nummer = 0;
  for (const schritt of zerlege(folge)) {
    if (schritt.bild) await bei_bild(seite, ++nummer);
    else await drueckeTaste(seite, schritt);
  }
}

// ---- the headless programs ---------------------------------------------

export function neuerOrdner() {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'nb-web-'));
  fs.copyFileSync(path.join(WURZEL, 'daten/STERNE.DAT'), path.join(ordner, 'STERNE.DAT'));
  return ordner;
}

// nb4 with a mouse, as the page has one (setup has no such option);
// `umgebung`: variables added to the environment.
export function headless(programm, ordner, folge, umgebung = {}) {
  const maus = programm === 'nb4' ? ['--maus'] : [];
  const lauf = spawnSync(path.join(BAU, programm),
                         ['--ohne-fenster', ...maus, '--tasten', folge, '--uhr', UHR, '--ausgabe', 'aus'],
                         {cwd: ordner, encoding: 'utf8', env: {...process.env, ...umgebung}});
  return {code: lauf.status, fehler: lauf.stderr};
}

// Picture `nummer` of the headless run, as RGB rows: graphics as written,
// a text screen through the font.
export function referenz(ordner, nummer) {
  const basis = path.join(ordner, 'aus', String(nummer).padStart(3, '0'));
  if (!fs.existsSync(`${basis}.png`)) execFileSync(path.join(BAU, 'tests/nb_textbild'), [basis]);
  return rgbAusPng(fs.readFileSync(`${basis}.png`));
}

// An indexed PNG (what the program writes, 1 to 8 bits a pixel) as RGB bytes.
export function rgbAusPng(png) {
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

export async function leinwand(seite) {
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

export function abweichungen(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i += 3) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++n;
  return n;
}

// The canvas shows `erwartet` within two blink periods (text screens are
// compared in their dark phase).
export async function zeigt(seite, erwartet, was) {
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

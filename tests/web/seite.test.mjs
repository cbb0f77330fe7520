// The page in Debian's headless Chromium: the same key scripts typed into
// the page and given to the headless programs give the same pictures, pixel
// for pixel; files, prints and the idle page as on the desktop; the page as
// an app: a phone's key bar, the focus, the text beside the pixels, the
// address, installing and running without the network.
//   NB_WEB: the built page (build-web), NB_BAU: the native build with nb4,
//   setup and tests/nb_textbild (build-test).
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import zlib from 'node:zlib';

import puppeteer from 'puppeteer-core';

import {anbieten} from './anbieten.mjs';
import {BAU, drueckeTaste, headless, neuerOrdner, referenz, rgbAusPng, ruhig, seiteImKontext, seiteLaden, SETUP_TASTEN,
        tippe, VORGABEN, WEB, WURZEL, zeigt, zerlege} from './hilfen.mjs';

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
function neueSeite() { return seiteImKontext(browser); }

function laden(seite, anhang = '') { return seiteLaden(seite, adresse, anhang); }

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

// A key ends nb4's message; the page's "Setup starten" then runs setup.
async function setupUeberDenKnopf(seite) {
  await drueckeTaste(seite, {taste: 'Enter'});
  await seite.waitForFunction(() => Module.nb.beendet_);
  await Promise.all([seite.waitForNavigation(), seite.click('#setup-starten')]);
  await seite.waitForFunction(() => document.getElementById('laden').hidden, {timeout: 10000});
  await ruhig(seite);
  assert.match((await spiegel(seite))[0], /^Setup-Programm für NACHTBLICK 4\.0/);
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

  test('eine defekte NB4.INI in IndexedDB meldet sich wie auf dem Desktop, mit den Worten der Seite', async () => {
    const ordner = neuerOrdner();
    fs.writeFileSync(path.join(ordner, 'NB4.INI'), 'kaputt\r\n');
    const ergebnis = headless('nb4', ordner, '');
    assert.match(ergebnis.fehler, /NB4\.INI ist defekt/);
    // The page names its own button where the desktop names the program.
    const text = path.join(ordner, 'aus/ende.txt');
    const desktop = 'Bitte starten Sie SETUP.EXE.', seitenwort = 'Bitte wählen Sie danach "Setup starten".';
    fs.writeFileSync(text, fs.readFileSync(text, 'utf8').split('\n').map((z) =>
      z.includes(desktop) ? z.replace(desktop + ' '.repeat(seitenwort.length - desktop.length), seitenwort) : z).join('\n'));
    assert.match(fs.readFileSync(text, 'utf8'), /Setup starten/);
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
    // "Setup starten" mends it.
    await setupUeberDenKnopf(seite);
    await schliessen(seite, ordner);
  });

  test('bricht Strg+C Setup ab, sagt nb4, wie die Seite Setup startet', async () => {
    const seite = await neueSeite();
    await laden(seite);
    await drueckeTaste(seite, {taste: 'c', strg: true});
    const meldung = await spiegel(seite);
    assert.match(meldung[2], /Die Datei "NB4\.INI wurde nicht gefunden\./);
    assert.equal(meldung[7], '  Um SETUP zu starten, drücken Sie jetzt eine Taste und wählen');
    assert.equal(meldung[8], '  danach "Setup starten".');
    await setupUeberDenKnopf(seite);
    await seite.browserContext().close();
  });
});

describe('Theorie', () => {
  test('?theorie=genau wie die gemerkte genaue Theorie ohne Fenster, T merkt sie in IndexedDB', async () => {
    const ordner = neuerOrdner();
    assert.equal(headless('setup', ordner, SETUP_TASTEN).code, 0);
    fs.writeFileSync(path.join(ordner, 'THEORIE.INI'), 'GENAU\r\n');
    const folge = VORGABEN + '{Bild}3{Bild}';
    assert.equal(headless('nb4', ordner, folge).code, 3);
    const seite = await seiteMitIni();
    await laden(seite, '&theorie=genau');
    await tippe(seite, folge, (s, nummer) => zeigt(s, referenz(ordner, nummer), `genau Bild ${nummer}`));
    // Without it the page is classic until T, which it remembers.
    await laden(seite);
    await tippe(seite, VORGABEN + 'T');
    const datei = await seite.evaluate(() => Array.from(FS.readFile('THEORIE.INI')));
    assert.equal(Buffer.from(datei).toString('latin1'), 'GENAU\r\n');
    await laden(seite);
    await tippe(seite, VORGABEN + '{Bild}', (s) => zeigt(s, referenz(ordner, 1), 'gemerkt genau'));
    assert.deepEqual(seite.fehler, []);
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

// ---- the page as an app: touch, focus, text, offline ----------------------

// A phone held upright, touch only: no key is typed, every key is a tap on the key bar.
const TELEFON = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

async function tippeAufLeiste(seite, folge) {
  for (const schritt of zerlege(folge)) {
    assert.ok(!schritt.bild && !schritt.strg, 'auf der Leiste nur Tasten');
    const knopf = await seite.$(`#tastenleiste button[data-taste="${schritt.taste}"]:not([hidden])`);
    assert.ok(knopf, `die Leiste zeigt ${schritt.taste}`);
    await knopf.tap();
    await ruhig(seite);
  }
}

// The text screen as the page keeps it beside the pixels, without trailing blanks.
function spiegel(seite) {
  return seite.$eval('#textschirm', (t) => t.textContent.split('\n').slice(0, 25));
}
function zeilenOhneRand(text) {
  return text.split('\n').slice(0, 25).map((z) => z.trimEnd());
}

describe('Seite als App', () => {
  test('ein Telefon ohne Tastatur: Setup, Menü, E, P und ein Datenblatt über die Tastenleiste', async () => {
    const ordner = neuerOrdner();
    const folge = VORGABEN + 'E6{Bild}MPSPA{Bild}MM3{Bild}';
    assert.equal(headless('setup', ordner, SETUP_TASTEN).code, 0);
    assert.equal(headless('nb4', ordner, folge).code, 3);
    const seite = await neueSeite();
    await seite.setViewport(TELEFON);
    await laden(seite);
    // The whole screen across, at 4:3, the key bar below it.
    const lage = await seite.evaluate(() => {
      const r = (id) => document.getElementById(id).getBoundingClientRect();
      return {schirm: r('schirm').toJSON(), leiste: r('tastenleiste').toJSON(),
              sichtbar: !document.getElementById('tastenleiste').hidden};
    });
    assert.ok(lage.sichtbar, 'die Tastenleiste ist da');
    assert.ok(lage.schirm.width > 380 && lage.schirm.width <= 390, `Breite ${lage.schirm.width}`);
    assert.ok(Math.abs(lage.schirm.width / lage.schirm.height - 4 / 3) < 0.01, 'Seitenverhältnis 4:3');
    assert.ok(lage.leiste.top >= lage.schirm.bottom, 'die Leiste unter dem Schirm');
    // The keys are named as the README names them.
    const namen = await seite.$$eval('#tastenleiste button:not([hidden])',
                                     (k) => k.map((b) => b.getAttribute('aria-label') || b.textContent));
    for (const name of ['Eingabetaste', 'Esc', 'Rücktaste', 'J', 'N', '0', '9', 'Minus', 'Punkt'])
      assert.ok(namen.includes(name), `${name} in ${namen.join(' ')}`);
    await tippeAufLeiste(seite, SETUP_TASTEN);
    const ende = await spiegel(seite);
    assert.equal(ende[2], '     Der NACHTBLICK startet jetzt mit einer beliebigen Taste.');
    await tippeAufLeiste(seite, '{Enter}');
    // Each picture as without a window; the key bar follows the screen.
    let nummer = 0;
    for (const teil of folge.split('{Bild}').slice(0, -1)) {
      await tippeAufLeiste(seite, teil);
      await zeigt(seite, referenz(ordner, ++nummer), `Telefon Bild ${nummer}`);
    }
    assert.ok(await seite.$('#tastenleiste button[data-taste="ArrowLeft"]:not([hidden])') === null,
              'auf dem Datenblatt keine Pfeile');
    // Lying: the screen as high as the phone, the key bar beside it.
    await seite.setViewport({...TELEFON, width: 844, height: 390});
    await seite.waitForFunction(() => document.getElementById('seite').classList.contains('hochkant') === false,
                                {timeout: 5000});
    const quer = await seite.evaluate(() => {
      const r = (id) => document.getElementById(id).getBoundingClientRect();
      return {schirm: r('schirm').toJSON(), leiste: r('tastenleiste').toJSON()};
    });
    assert.ok(quer.schirm.height > 380 && quer.schirm.height <= 390, `Höhe ${quer.schirm.height}`);
    assert.ok(Math.abs(quer.schirm.width / quer.schirm.height - 4 / 3) < 0.01, 'Seitenverhältnis 4:3 quer');
    assert.ok(quer.leiste.left >= quer.schirm.right, 'die Leiste neben dem Schirm');
    assert.deepEqual(seite.fehler, []);
    await schliessen(seite, ordner);
  });

  test('Setup im Telefon: der Ortsname über die Systemtastatur, der Drucker als Download', async () => {
    const seite = await neueSeite();
    await seite.setViewport(TELEFON);
    await laden(seite);
    await seite.tap('#tastenleiste button[aria-label="Bildschirmtastatur"]:not([hidden])');
    assert.equal(await seite.evaluate(() => document.activeElement.id), 'eingabe');
    await seite.keyboard.sendCharacter('Bonnx');  // as the system keyboard types: text, no key codes
    await seite.keyboard.press('Backspace');
    await seite.keyboard.press('Enter');
    await ruhig(seite);
    const schirm = await spiegel(seite);
    assert.match(schirm[7], /Orts-Name \(max\. 11 Buchstaben\) :\s+Bonn$/);
    await tippeAufLeiste(seite, '{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}');
    const drucker = (await spiegel(seite)).join('\n');
    assert.match(drucker, /Im Browser wird jeder Druck als PNG-Bild heruntergeladen\.\n\s+3 = Download \(PNG\)/);
    assert.doesNotMatch(drucker, /Nadel|HPLaser/);
    await seite.browserContext().close();
  });

  test('ein Klick auf den Rand lässt die Tasten beim Programm, Tab und Zoom dem Browser', async () => {
    const ordner = neuerOrdner();
    assert.equal(headless('setup', ordner, SETUP_TASTEN).code, 0);
    assert.equal(headless('nb4', ordner, VORGABEN + '{Bild}E6{Bild}').code, 3);
    const seite = await seiteMitIni();
    await seite.setViewport({width: 1920, height: 1080});
    // Whole device pixels: 2 across, 3 down at 1920 x 1080 (once the page has seen the new size).
    await seite.waitForFunction(() => document.getElementById('schirm').clientWidth !== 1024, {timeout: 5000});
    const groesse = await seite.$eval('#schirm', (s) => [s.clientWidth, s.clientHeight]);
    assert.deepEqual(groesse, [1280, 1050]);
    assert.equal(await seite.$eval('#schirm', (s) => getComputedStyle(s).cursor), 'auto');
    await seite.mouse.click(100, 540);  // the black margin
    assert.notEqual(await seite.evaluate(() => document.activeElement.id), 'schirm');
    await tippe(seite, VORGABEN);
    await zeigt(seite, referenz(ordner, 1), 'Menü nach dem Klick auf den Rand');
    // The zoom keys stay the browser's; the program gets nothing.
    const genommen = await seite.evaluate(() => ['=', '-', '0', '+'].map((key) =>
      !document.body.dispatchEvent(new KeyboardEvent('keydown', {key, ctrlKey: true, bubbles: true, cancelable: true}))));
    assert.deepEqual(genommen, [false, false, false, false]);
    assert.equal(await seite.evaluate(() => Module.nb.tasten.length), 0);
    await tippe(seite, 'E6');
    await zeigt(seite, referenz(ordner, 2), 'Ekliptik');
    assert.equal(await seite.$eval('#schirm', (s) => getComputedStyle(s).cursor), 'none');  // its own pointer
    // Tab takes the focus out of the screen.
    await seite.focus('#schirm');
    await seite.keyboard.press('Tab');
    assert.notEqual(await seite.evaluate(() => document.activeElement.id), 'schirm');
    assert.equal(await seite.evaluate(() => Module.nb.tasten.length), 0);
    assert.deepEqual(seite.fehler, []);
    await schliessen(seite, ordner);
  });

  test('der Textschirm steht als Text in der Seite, wie ohne Fenster', async () => {
    const ordner = neuerOrdner();
    assert.equal(headless('setup', ordner, SETUP_TASTEN).code, 0);
    assert.equal(headless('nb4', ordner, VORGABEN + '3{Bild}').code, 3);
    const seite = await seiteMitIni();
    await tippe(seite, VORGABEN + '3');
    const erwartet = zeilenOhneRand(fs.readFileSync(path.join(ordner, 'aus/001.txt'), 'utf8'));
    assert.ok(erwartet.some((z) => z.includes('Julianisches Datum')));
    assert.deepEqual(await spiegel(seite), erwartet);
    // Hidden from view, not from assistive technology; found by the browser's search.
    const art = await seite.$eval('#textschirm', (t) => {
      const stil = getComputedStyle(t);
      return {farbe: stil.color, anzeige: stil.display, versteckt: t.closest('[aria-hidden="true"]') !== null};
    });
    assert.deepEqual(art, {farbe: 'rgba(0, 0, 0, 0)', anzeige: 'block', versteckt: false});
    assert.equal(await seite.evaluate(() => window.find('Julianisches Datum')), true);
    const schirm = await seite.$eval('#schirm', (s) => [s.getAttribute('role'), s.getAttribute('aria-label')]);
    assert.deepEqual(schirm, ['application', 'Bildschirm des NACHTBLICK']);
    await schliessen(seite, ordner);
  });
});

// The width and height of a PNG, from its header.
function pngGroesse(png) {
  assert.equal(png.toString('latin1', 1, 4), 'PNG');
  return [png.readUInt32BE(16), png.readUInt32BE(20)];
}

// Evaluates `f` in the page until it gives true, across the page's own reloads.
async function bisWahr(seite, f, was) {
  for (const ende = Date.now() + 20000; Date.now() < ende;) {
    if (await seite.evaluate(f).catch(() => false)) return;
    await new Promise((weiter) => setTimeout(weiter, 100));
  }
  assert.fail(was);
}

describe('Adresse', () => {
  test('Datum, Zeit und Ort aus der Adresse schlägt der Dialog vor, die Ansicht öffnet sich, der Tab nennt sie', async () => {
    const ordner = neuerOrdner();
    assert.equal(headless('setup', ordner, SETUP_TASTEN).code, 0);
    const getippt = '{Enter}{Enter}{Enter}{Enter}N52.30{Enter}-13.24{Enter}{Enter}P{Bild}';
    const lauf = spawnSync(path.join(BAU, 'nb4'), ['--ohne-fenster', '--maus', '--tasten', getippt, '--uhr', '2000-01-01 22:05',
                                                   '--ausgabe', 'aus'], {cwd: ordner, encoding: 'utf8'});
    assert.equal(lauf.status, 3, lauf.stderr);
    const seite = await seiteMitIni();
    await seite.goto(`${adresse}?datum=2000-01-01&zeit=22:05&ort=berlin&ansicht=Planetarium`);
    await seite.waitForFunction(() => document.getElementById('laden').hidden, {timeout: 10000});
    await ruhig(seite);
    await tippe(seite, VORGABEN);  // every proposal taken
    assert.deepEqual(await spiegel(seite), zeilenOhneRand(fs.readFileSync(path.join(ordner, 'aus/001.txt'), 'utf8')));
    assert.equal(await seite.title(), 'NACHTBLICK – Planetarium');
    await tippe(seite, 'SM');  // the option screen, back to the menu
    assert.equal(await seite.title(), 'NACHTBLICK – Hauptmenü');
    await schliessen(seite, ordner);
  });
});

describe('Installieren und ohne Netz', () => {
  test('Manifest, Symbol, Service Worker und gepackte Dateien', async () => {
    const seite = await neueSeite();
    await laden(seite);
    const manifest = await seite.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      return (await fetch(link.href)).json();
    });
    assert.equal(manifest.name, 'NACHTBLICK');
    assert.equal(manifest.lang, 'de');
    assert.equal(manifest.display, 'standalone');
    for (const symbol of manifest.icons) {
      const png = fs.readFileSync(path.join(WEB, symbol.src));
      assert.equal(pngGroesse(png).join('x'), symbol.sizes);
      assert.equal(symbol.type, 'image/png');
    }
    await bisWahr(seite, () => navigator.serviceWorker.controller !== null, 'der Service Worker übernimmt die Seite');
    const dienst = await seite.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return {skript: r.active.scriptURL, caches: await caches.keys()};
    });
    assert.match(dienst.skript, /\/dienst\.js$/);
    assert.equal(dienst.caches.length, 1);
    // index.html is the page; every file but the icons also packed, with the same bytes.
    assert.ok(fs.readFileSync(path.join(WEB, 'index.html')).equals(fs.readFileSync(path.join(WEB, 'nachtblick.html'))));
    for (const datei of ['nachtblick.html', 'nachtblick.js', 'nachtblick.wasm', 'nachtblick.data', 'dienst.js'])
      assert.ok(zlib.gunzipSync(fs.readFileSync(path.join(WEB, `${datei}.gz`))).equals(fs.readFileSync(path.join(WEB, datei))), datei);
    assert.deepEqual(seite.fehler, []);
    await seite.browserContext().close();
  });

  test('nach einem Besuch läuft die Seite ohne Server; ein neuer Bau gilt beim nächsten Besuch', async () => {
    // A folder of its own, as a new build would replace it.
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'nb-web-bau-'));
    fs.cpSync(WEB, ordner, {recursive: true});
    let eigener = await anbieten(ordner);
    const port = eigener.address().port;
    const seite = await neueSeite();
    await seite.goto(`http://127.0.0.1:${port}/`);
    await seite.waitForFunction(() => document.getElementById('laden').hidden, {timeout: 10000});
    await bisWahr(seite, () => navigator.serviceWorker.controller !== null, 'der Service Worker übernimmt die Seite');
    eigener.closeAllConnections();
    await new Promise((fertig) => eigener.close(fertig));
    // Without the network: setup from the cache.
    await seite.reload();
    await seite.waitForFunction(() => document.getElementById('laden').hidden, {timeout: 10000});
    await ruhig(seite);
    assert.match((await spiegel(seite))[0], /^Setup-Programm für NACHTBLICK 4\.0/);
    // A new build: the next visit loads it, and the old files are gone.
    const html = path.join(ordner, 'nachtblick.html');
    fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace('<title>', '<meta name="bau" content="neu"><title>'));
    execFileSync('node', [path.join(WURZEL, 'web/seite_packen.mjs'), ordner]);
    eigener = await anbieten(ordner, port);
    await seite.goto(`http://127.0.0.1:${port}/`);
    await bisWahr(seite, () => document.querySelector('meta[name="bau"]') !== null && document.getElementById('laden').hidden,
                  'der neue Bau läuft');
    await bisWahr(seite, async () => (await caches.keys()).length === 1, 'nur der Cache des neuen Baus');
    await seite.browserContext().close();
    eigener.closeAllConnections();
    eigener.close();
    fs.rmSync(ordner, {recursive: true});
  });
});

// The page in Debian's headless Chromium: the same key scripts typed into
// the page and given to the headless programs give the same pictures, pixel
// for pixel; files, prints and the idle page as on the desktop.
//   NB_WEB: the built page (build-web), NB_BAU: the native build with nb4,
//   setup and tests/nb_textbild (build-test).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import puppeteer from 'puppeteer-core';

import {anbieten} from './anbieten.mjs';
import {BAU, drueckeTaste, headless, neuerOrdner, referenz, rgbAusPng, ruhig, seiteImKontext, seiteLaden, SETUP_TASTEN,
        tippe, VORGABEN, WEB, zeigt, zerlege} from './hilfen.mjs';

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

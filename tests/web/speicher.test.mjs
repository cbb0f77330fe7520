// The page's storage when the browser does not keep it: a quota used up,
// IndexedDB refusing writes, no IndexedDB at all, the page opened as a file.
// Each time the page says so, and setup reports what became of NB4.INI as on
// the desktop when its rename fails (the preloaded library of tests/stoerung
// gives the headless picture of that).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import puppeteer from 'puppeteer-core';

import {anbieten} from './anbieten.mjs';
import {BAU, headless, neuerOrdner, referenz, seiteImKontext, seiteLaden, SETUP_TASTEN, tippe, WEB, zeigt} from
    './hilfen.mjs';

let server, adresse, browser;

before(async () => {
  server = await anbieten(WEB);
  adresse = `http://127.0.0.1:${server.address().port}/nachtblick.html`;
  browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox']});
});

after(async () => {
  await browser?.close();
  server?.close();
});

const neueSeite = (vorher) => seiteImKontext(browser, vorher);
const laden = (seite, anhang = '') => seiteLaden(seite, adresse, anhang);

// What the page says about its storage, '' when it says nothing.
function meldung(seite) {
  return seite.evaluate(() => {
    const feld = document.getElementById('speicher');
    return feld && !feld.hidden ? feld.textContent : '';
  });
}

function ini(seite) {
  return seite.evaluate(() => FS.analyzePath('NB4.INI').exists ? FS.readFile('NB4.INI', {encoding: 'utf8'}) : null);
}

// The headless pictures: setup's first screen, and its end when the rename
// over NB4.INI fails.
function bilderOhneFenster() {
  const ordner = neuerOrdner();
  const rename_scheitert = {
    LD_PRELOAD: path.join(BAU, 'tests/libnb_stoerung.so'), NB_STOERUNG_ORDNER: ordner, NB_STOERUNG_AUFRUF: 'rename',
    NB_STOERUNG_NUMMER: '1', ASAN_OPTIONS: `${process.env.ASAN_OPTIONS || ''}:verify_asan_link_order=0`,
  };
  assert.equal(headless('setup', ordner, '{Bild}' + SETUP_TASTEN, rename_scheitert).code, 0);
  assert.ok(!fs.existsSync(path.join(ordner, 'NB4.INI')), 'the rename failed');
  const bilder = {setup: referenz(ordner, 1), fehler: referenz(ordner, 'ende')};
  fs.rmSync(ordner, {recursive: true});
  return bilder;
}

// A neighbour place for the second run of setup, so the files differ.
const ANDERE_TASTEN = 'Neustadt' + SETUP_TASTEN;

// The browser aborts a write transaction at its commit when the quota is
// used up. Chromium without a window keeps writing to IndexedDB under the
// quota DevTools set (Storage.overrideQuotaForOrigin changes what the quota
// manager reports, not what IndexedDB takes): the abort is made here, at the
// same moment, once every request of the transaction has succeeded.
function abbruchBeimCommit() {
  const transaktion = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function(namen, art) {
    const t = transaktion.call(this, namen, art);
    if (art !== 'readwrite') return t;
    const ablage = t.objectStore.bind(t);
    let offen = 0;
    t.objectStore = (name) => {
      const s = ablage(name);
      const put = s.put.bind(s);
      s.put = (...werte) => {
        const anfrage = put(...werte);
        ++offen;
        anfrage.addEventListener('success', () => { if (--offen === 0) t.abort(); });
        return anfrage;
      };
      return s;
    };
    return t;
  };
}

describe('Speicher der Seite', () => {
  let bilder;
  before(() => { bilder = bilderOhneFenster(); });

  test('kein Speicherplatz: Setups Fehlermeldung, die alten Einstellungen bleiben', async () => {
    const seite = await neueSeite();
    await laden(seite);
    await tippe(seite, SETUP_TASTEN + '{Enter}');
    const alt = await ini(seite);
    assert.ok(alt && alt.startsWith('M'), 'the first setup is kept');
    const cdp = await seite.createCDPSession();
    await cdp.send('Storage.overrideQuotaForOrigin', {origin: new URL(adresse).origin, quotaSize: 0});
    await seite.evaluateOnNewDocument(abbruchBeimCommit);
    await laden(seite, '#setup');
    await tippe(seite, ANDERE_TASTEN);
    await zeigt(seite, bilder.fehler, 'Setup ohne Speicherplatz');
    assert.match(await meldung(seite), /Speichern abgelehnt .*bisherigen Einstellungen/);
    assert.equal(await ini(seite), alt, 'the page holds the old settings');
    await laden(seite);
    assert.equal(await ini(seite), alt, 'and so does IndexedDB');
    assert.deepEqual(seite.fehler, []);
    await seite.browserContext().close();
  });

  test('IndexedDB nimmt nichts an: Setups Fehlermeldung, nichts gespeichert', async () => {
    const seite = await neueSeite(() => {
      IDBObjectStore.prototype.put = () => { throw new DOMException('Schreiben verweigert', 'UnknownError'); };
    });
    await laden(seite);
    await zeigt(seite, bilder.setup, 'Setup');
    await tippe(seite, SETUP_TASTEN);
    await zeigt(seite, bilder.fehler, 'Setup mit verweigertem Schreiben');
    assert.match(await meldung(seite), /Speichern abgelehnt \(UnknownError\)/);
    assert.equal(await ini(seite), null);
    await laden(seite);
    await zeigt(seite, bilder.setup, 'Setup beim nächsten Besuch');
    assert.deepEqual(seite.fehler, []);
    await seite.browserContext().close();
  });

  test('ohne IndexedDB: das Programm läuft aus dem Speicher und sagt es', async () => {
    const seite = await neueSeite(() => { Object.defineProperty(window, 'indexedDB', {value: undefined}); });
    await laden(seite);
    assert.match(await meldung(seite), /keinen Speicher \(IndexedDB\).*Einstellungen gehen mit der Seite verloren/);
    await zeigt(seite, bilder.setup, 'Setup ohne IndexedDB');
    await tippe(seite, SETUP_TASTEN + '{Enter}');
    assert.ok((await ini(seite))?.startsWith('M'), 'NB4.INI in memory');
    assert.equal(await seite.evaluate(() => Module.nb.beendet_), false, 'nb4 runs');
    assert.deepEqual(seite.fehler, []);
    await seite.browserContext().close();
  });

  test('als Datei geöffnet: die Seite sagt, dass sie einen Webserver braucht', async () => {
    const seite = await neueSeite();
    await seite.goto(`file://${path.join(WEB, 'nachtblick.html')}`);
    await seite.waitForFunction(() => document.getElementById('laden').hidden, {timeout: 10000});
    assert.match(await meldung(seite), /Aus einer Datei \(file:\/\/\).*Webserver/);
    await seite.browserContext().close();
  });
});

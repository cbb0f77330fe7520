// Completes the page's folder after the link step: the symbol as icons, the
// manifest, index.html, the service worker with the files of this build and
// its version, and every file but the icons also gzip-compressed (NAME.gz) for servers that
// send those as they are.
//   node web/seite_packen.mjs ORDNER
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

const QUELLE = path.dirname(fileURLToPath(import.meta.url));
const ordner = process.argv[2];
if (!ordner) {
  console.error('Aufruf: node seite_packen.mjs ORDNER');
  process.exit(2);
}

// ---- the symbol: the program's sign of a bright star ----------------------
// On the 16 x 16 grid of the icon: the star of magnitude class 10 as the sky
// views draw it (two diagonals and a bar) in the title's cyan frame, on the
// screen's blue.
const FARBEN = {blau: [0x00, 0x00, 0xaa], cyan: [0x55, 0xff, 0xff], weiss: [0xff, 0xff, 0xff]};
const RASTER = 16;

function symbol() {
  const punkte = new Map();
  const setze = (x, y, farbe) => punkte.set(y * RASTER + x, farbe);
  const linie = (x0, y0, x1, y1) => {
    const n = Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0));
    for (let i = 0; i <= n; ++i) setze(x0 + Math.round((x1 - x0) * i / n), y0 + Math.round((y1 - y0) * i / n), 'weiss');
  };
  for (let i = 0; i < RASTER; ++i) {
    for (const [x, y] of [[i, 0], [i, RASTER - 1], [0, i], [RASTER - 1, i]]) setze(x, y, 'cyan');
  }
  const [x, y, d] = [8, 8, 3];
  linie(x - d, y + d, x + d, y - d);
  linie(x + d, y + d, x - d, y - d);
  linie(x - d - 1, y, x + d + 1, y);
  return (px, py) => FARBEN[punkte.get(py * RASTER + px) || 'blau'];
}

// The CRC-32 of PNG's blocks (zlib's own is not in every Node.js).
const CRC_TABELLE = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABELLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// A PNG of `seite` x `seite` RGB pixels, each cell of the grid a square of
// whole pixels.
function png(seite, farbe) {
  const zelle = seite / RASTER;
  const roh = Buffer.alloc((seite * 3 + 1) * seite);
  for (let y = 0; y < seite; ++y) {
    roh[y * (seite * 3 + 1)] = 0;  // filter: none
    for (let x = 0; x < seite; ++x) {
      Buffer.from(farbe(Math.floor(x / zelle), Math.floor(y / zelle))).copy(roh, y * (seite * 3 + 1) + 1 + x * 3);
    }
  }
  const block = (art, daten) => {
    const laenge = Buffer.alloc(4);
    laenge.writeUInt32BE(daten.length);
    const inhalt = Buffer.concat([Buffer.from(art, 'latin1'), daten]);
    const pruefsumme = Buffer.alloc(4);
    pruefsumme.writeUInt32BE(crc32(inhalt));
    return Buffer.concat([laenge, inhalt, pruefsumme]);
  };
  const kopf = Buffer.alloc(13);
  kopf.writeUInt32BE(seite, 0);
  kopf.writeUInt32BE(seite, 4);
  kopf[8] = 8;  // bits per channel
  kopf[9] = 2;  // RGB
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), block('IHDR', kopf),
                        block('IDAT', zlib.deflateSync(roh, {level: 9})), block('IEND', Buffer.alloc(0))]);
}

// ---- the folder -----------------------------------------------------------
const farbe = symbol();
for (const seite of [192, 512]) fs.writeFileSync(path.join(ordner, `symbol-${seite}.png`), png(seite, farbe));
fs.copyFileSync(path.join(QUELLE, 'nachtblick.webmanifest'), path.join(ordner, 'nachtblick.webmanifest'));
fs.copyFileSync(path.join(ordner, 'nachtblick.html'), path.join(ordner, 'index.html'));

// The worker's version: the bytes of every file it keeps.
const DATEIEN = ['nachtblick.html', 'index.html', 'nachtblick.js', 'nachtblick.wasm', 'nachtblick.data',
                 'nachtblick.webmanifest', 'symbol-192.png', 'symbol-512.png'];
const summe = crypto.createHash('sha256');
for (const datei of DATEIEN) summe.update(fs.readFileSync(path.join(ordner, datei)));
const fassung = summe.digest('hex').slice(0, 16);
const dienst = fs.readFileSync(path.join(QUELLE, 'dienst.js'), 'utf8')
                   .replace('@FASSUNG@', fassung)
                   .replace('@DATEIEN@', JSON.stringify(['./', ...DATEIEN]));
fs.writeFileSync(path.join(ordner, 'dienst.js'), dienst);

for (const datei of [...DATEIEN, 'dienst.js'].filter((d) => !d.endsWith('.png'))) {  // PNG is packed already
  const inhalt = fs.readFileSync(path.join(ordner, datei));
  fs.writeFileSync(path.join(ordner, `${datei}.gz`), zlib.gzipSync(inhalt, {level: 9}));
}

// The page's folder on a local HTTP server: each file by its name ("/" is
// index.html) with the type the browser wants for it, the gzip-compressed
// twin where there is one and the browser takes it; never from the
// browser's HTTP cache without asking (the service worker keeps the files).
//   node web/anbieten.mjs ORDNER [PORT]   (8080; 0 = any free port)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const ARTEN = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

function senden(ordner, anfrage, antwort) {
  const name = path.basename(new URL(anfrage.url, 'http://x').pathname) || 'index.html';
  const datei = path.join(ordner, name);
  const gepackt = /\bgzip\b/.test(anfrage.headers['accept-encoding'] || '') && fs.existsSync(`${datei}.gz`);
  fs.readFile(gepackt ? `${datei}.gz` : datei, (fehler, inhalt) => {
    const kopf = {'Content-Type': ARTEN[path.extname(datei)] || 'application/octet-stream', 'Cache-Control': 'no-cache'};
    if (gepackt) Object.assign(kopf, {'Content-Encoding': 'gzip', Vary: 'Accept-Encoding'});
    antwort.writeHead(fehler ? 404 : 200, fehler ? {} : kopf);
    antwort.end(fehler ? '' : inhalt);
  });
}

// The listening server; its port is server.address().port.
export async function anbieten(ordner, port = 0) {
  const server = http.createServer((anfrage, antwort) => senden(ordner, anfrage, antwort));
  await new Promise((fertig) => server.listen(port, '127.0.0.1', fertig));
  return server;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [ordner, port = '8080'] = process.argv.slice(2);
  const server = await anbieten(ordner, Number(port));
  console.log(`NACHTBLICK im Browser: http://127.0.0.1:${server.address().port}/`);
}

// A folder on a local HTTP server, as the browser loads a page from it: each
// file by its name, with the type the browser wants for it.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const ARTEN = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};

// The listening server; its port is server.address().port.
export async function anbieten(ordner) {
  const server = http.createServer((anfrage, antwort) => {
    const datei = path.join(ordner, path.basename(new URL(anfrage.url, 'http://x').pathname));
    fs.readFile(datei, (fehler, inhalt) => {
      antwort.writeHead(fehler ? 404 : 200, {'Content-Type': ARTEN[path.extname(datei)] || 'application/octet-stream'});
      antwort.end(fehler ? '' : inhalt);
    });
  });
  await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
  return server;
}

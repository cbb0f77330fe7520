// The page's service worker: the files of one build in a cache of their own,
// served from there first, so that the page runs without the network. A new
// build is a new worker (its FASSUNG changes): it fills its cache, takes over
// the open pages and drops the caches of older builds.
const FASSUNG = '@FASSUNG@';
const DATEIEN = @DATEIEN@;
const CACHE = `nachtblick-${FASSUNG}`;

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE)
                  .then((cache) => cache.addAll(DATEIEN.map((d) => new Request(d, {cache: 'reload'}))))
                  .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
                  .then((namen) => Promise.all(namen.filter((n) => n.startsWith('nachtblick-') && n !== CACHE)
                                                    .map((n) => caches.delete(n))))
                  .then(() => self.clients.claim()));
});

// The address's parameters and #setup belong to the page, not to its file.
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.open(CACHE)
                    .then((cache) => cache.match(e.request, {ignoreSearch: true}))
                    .then((antwort) => antwort || fetch(e.request)));
});

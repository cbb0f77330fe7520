// The page's side of the web backend (web_backend.cpp). The state lives in
// Module.nb, made by seite.js.
mergeInto(LibraryManager.library, {
  // Sleeps until an event of the page wakes it or `ms` pass; `auf_eingabe`:
  // the program waits for a key or the mouse.
  nb_warten: function(ms, auf_eingabe) {
    return Asyncify.handleSleep(function(weiter) { Module.nb.schlafen(ms, auf_eingabe, weiter); });
  },

  // The next key as "1" or "0" (Ctrl held) and KeyboardEvent.key, UTF-8;
  // its length in bytes, 0 when none is waiting.
  nb_taste: function(puffer, laenge) {
    var taste = Module.nb.tasten.shift();
    if (taste === undefined) return 0;
    return stringToUTF8(taste, puffer, laenge);
  },

  nb_tasten_verwerfen: function() { Module.nb.tasten.length = 0; },

  // x, y, buttons, then count, x and y of the releases of the left and the
  // right button since the previous call.
  nb_maus: function(werte) {
    var m = Module.nb.maus;
    var felder = [m.x, m.y, m.knoepfe, m.links.anzahl, m.links.x, m.links.y,
                  m.rechts.anzahl, m.rechts.x, m.rechts.y];
    for (var i = 0; i < felder.length; ++i) HEAP32[(werte >> 2) + i] = felder[i];
    m.links.anzahl = 0;
    m.rechts.anzahl = 0;
  },

  nb_maus_setzen: function(x, y) {
    Module.nb.maus.x = x;
    Module.nb.maus.y = y;
  },

  // Rows [von, bis) of the picture, RGBA from row 0 at `rgba`.
  nb_zeige: function(rgba, von, bis) {
    Module.nb.zeige(HEAPU8.subarray(rgba + von * 640 * 4, rgba + bis * 640 * 4), von, bis);
  },

  nb_ton: function(hz) { Module.nb.ton(hz); },

  // Year, month, day, hour, minute and second of the local time.
  nb_uhr: function(werte) {
    var z = Module.nb.uhr();
    var felder = [z.getFullYear(), z.getMonth() + 1, z.getDate(), z.getHours(), z.getMinutes(),
                  z.getSeconds()];
    for (var i = 0; i < felder.length; ++i) HEAP32[(werte >> 2) + i] = felder[i];
  },

  nb_setup_verlangt: function() { return location.hash === '#setup' ? 1 : 0; },

  // Writes the working folder through to IndexedDB and waits for it: 0 when
  // it is kept (or the page runs from memory, as it says), 1 when the
  // browser refused it (speicher.js).
  nb_sichern: function() {
    return Asyncify.handleSleep(function(weiter) {
      Module.speicher.sichern(function(fehler) { weiter(fehler ? 1 : 0); });
    });
  },

  nb_download: function(daten, laenge, name) {
    Module.nb.herunterladen(HEAPU8.slice(daten, daten + laenge), UTF8ToString(name));
  },

  nb_beendet: function() { Module.nb.beendet(); },

  // The address's parameter `name` as UTF-8 into `puffer` (cut to fit); its
  // length in bytes, 0 when the address has none.
  nb_adresse: function(name, puffer, laenge) {
    var wert = new URLSearchParams(location.search).get(UTF8ToString(name)) || '';
    return stringToUTF8(wert, puffer, laenge);
  },

  nb_ansicht: function(name) { Module.nb.ansicht(UTF8ToString(name)); },

  // The text screen's rows as UTF-8 lines (empty on a graphics screen);
  // the picture's own pointer and a line being read, as 0 or 1.
  nb_schirm: function(grafik, zeiger, zeile, text) {
    Module.nb.schirm(!!grafik, !!zeiger, !!zeile, UTF8ToString(text));
  },
});

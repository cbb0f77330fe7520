// The page's working folder: its files are in memory while the page runs and
// in the browser's IndexedDB between visits, one record per path (the layout
// of emscripten's IDBFS, which loads them at the start). Where the browser
// offers no IndexedDB or refuses to open it, the programs run from memory and
// the page says that settings are not kept; a write the browser refuses
// fails setup's rename, and the page says why. bibliothek.js reaches it as
// Module.speicher.
Module.speicher = (function() {
  var ORDNER = '/home/web_user/nachtblick';  // the working folder, as the launcher's ~/nachtblick
  var TEXTE = {
    datei: 'Aus einer Datei (file://) kann der Browser NACHTBLICK nicht laden: Die Seite braucht einen ' +
           'Webserver, etwa \u201ebash bau.sh web-starten\u201c und dann http://127.0.0.1:8080/nachtblick.html.',
    ohne: 'Dieser Browser gibt der Seite keinen Speicher (IndexedDB): NACHTBLICK l\u00e4uft, aber die ' +
          'Einstellungen gehen mit der Seite verloren.',
    abgelehnt: 'Der Browser hat das Speichern abgelehnt ({grund}): Es gelten die bisherigen Einstellungen.',
    geladen: 'NACHTBLICK l\u00e4sst sich nicht laden ({grund}).',
  };

  var speicher = {
    dauerhaft: false,  // the folder is kept in IndexedDB
    meldung: '',  // what the page says about its storage

    // Shows `text` above the screen; `ende`: nothing runs, the note of
    // loading goes.
    melden: function(text, ende) {
      speicher.meldung = text;
      var feld = document.getElementById('speicher');
      if (!feld) {
        feld = document.createElement('div');
        feld.id = 'speicher';
        feld.setAttribute('role', 'alert');
        feld.style.cssText = 'position: absolute; left: 0; right: 0; top: 0; padding: 0.5em 1em; ' +
                             'background: #a00; color: #fff; font: 16px sans-serif; text-align: center;';
        document.body.appendChild(feld);
      }
      feld.textContent = text;
      feld.title = 'Ein Klick schlie\u00dft den Hinweis.';
      feld.onclick = function() { feld.hidden = true; };
      feld.hidden = false;
      if (ende) document.getElementById('laden').hidden = true;
    },

    // Writes what changed in the working folder to IndexedDB, all of it or,
    // when the browser refuses, nothing; then fertig(null) or fertig(error).
    // From memory there is nothing to write.
    sichern: function(fertig) {
      var einmal = function(fehler) {
        if (!fertig) return;
        var weiter = fertig;
        fertig = null;
        if (fehler) speicher.melden(TEXTE.abgelehnt.replace('{grund}', grund(fehler)));
        weiter(fehler);
      };
      if (!speicher.dauerhaft) return einmal(null);
      try {
        var mount = FS.lookupPath(ORDNER).node.mount;
        IDBFS.getLocalSet(mount, function(fehler, lokal) {
          if (fehler) return einmal(fehler);
          IDBFS.getRemoteSet(mount, function(fehler, entfernt) {
            if (fehler) return einmal(fehler);
            schreiben(entfernt.db, lokal.entries, entfernt.entries, einmal);
          });
        });
      } catch (e) {
        einmal(e);
      }
    },
  };

  function grund(fehler) { return (fehler && (fehler.name || fehler.message)) || String(fehler); }

  // One transaction for the paths that are new or changed and those gone.
  // A failed request is not handled, so it aborts the transaction; the
  // browser aborts it at the commit when the quota is used up.
  function schreiben(db, lokal, entfernt, fertig) {
    var neu = Object.keys(lokal).filter(function(pfad) {
      return !entfernt[pfad] || entfernt[pfad].timestamp.getTime() !== lokal[pfad].timestamp.getTime();
    });
    var weg = Object.keys(entfernt).filter(function(pfad) { return !lokal[pfad]; });
    if (!neu.length && !weg.length) return fertig(null);
    var transaktion = null;
    try {
      transaktion = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var ablage = transaktion.objectStore(IDBFS.DB_STORE_NAME);
      transaktion.oncomplete = function() { fertig(null); };
      transaktion.onabort = function() { fertig(transaktion.error || new DOMException('abgebrochen', 'AbortError')); };
      neu.sort().forEach(function(pfad) {
        IDBFS.loadLocalEntry(pfad, function(fehler, eintrag) {
          if (fehler) throw fehler;
          ablage.put(eintrag, pfad);
        });
      });
      weg.sort().reverse().forEach(function(pfad) { ablage.delete(pfad); });
    } catch (e) {
      try {
        if (transaktion) transaktion.abort();
      } catch (schon_beendet) {
      }
      fertig(e);
    }
  }

  function nurImSpeicher() {
    speicher.dauerhaft = false;
    speicher.melden(TEXTE.ohne);
  }

  // What keeps the module from loading, said on the page and not only in the console.
  Module.onAbort = function(was) {
    if (location.protocol !== 'file:') speicher.melden(TEXTE.geladen.replace('{grund}', was), true);
  };
  if (location.protocol === 'file:') speicher.melden(TEXTE.datei, true);

  // The working folder from IndexedDB before the program starts (after the
  // preload package, which has its own step here).
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    FS.mkdirTree(ORDNER);
    var idb = null;
    try {
      idb = typeof indexedDB !== 'undefined' ? indexedDB : null;  // reading it may throw (SecurityError)
    } catch (e) {
    }
    if (!idb) {
      FS.chdir(ORDNER);
      nurImSpeicher();
      return;
    }
    FS.mount(IDBFS, {}, ORDNER);
    FS.chdir(ORDNER);
    addRunDependency('nb-ordner');
    var geladen = function(fehler) {
      if (fehler)
        nurImSpeicher();
      else
        speicher.dauerhaft = true;
      removeRunDependency('nb-ordner');
    };
    try {
      FS.syncfs(true, geladen);
    } catch (e) {
      geladen(e);
    }
  });
  return speicher;
})();

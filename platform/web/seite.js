// The page around the program: the canvas, keys (also from the key bar and
// the system keyboard), mouse, sound, the clock, the text screen as text and
// the service worker that keeps the page offline (the working folder:
// speicher.js). bibliothek.js reaches it as Module.nb.
Module.nb = (function() {
  var BREITE = 640, HOEHE = 350;
  var schirm = document.getElementById('schirm');
  var rahmen = document.getElementById('rahmen');
  var textschirm = document.getElementById('textschirm');
  var leiste = document.getElementById('tastenleiste');
  var schalter = document.getElementById('leiste-schalter');
  var eingabe = document.getElementById('eingabe');
  var kontext = schirm.getContext('2d');
  var bild = kontext.createImageData(BREITE, HOEHE);
  var wecker = null, zeitgeber = null;
  // A sleep of 0 ms gets its turn through a message: timers nested this deep wait 4 ms.
  var kanal = new MessageChannel();
  kanal.port1.onmessage = function() { nb.wecken(); };
  var audio = null, oszillator = null;
  var taste_um = 0;  // performance.now() of the last key

  // The clock starts at the local time of the address and runs on from there:
  // ?datum=JJJJ-MM-TT and ?zeit=HH:MM (each alone keeps the other of now), or
  // both at once as ?uhr=JJJJ-MM-TT HH:MM.
  var adresse = new URLSearchParams(location.search);
  var uhr = /^(-?\d+)-(\d+)-(\d+)[ T](\d+)[:.](\d+)$/.exec(adresse.get('uhr') || '');
  var datum = uhr || /^(-?\d+)-(\d+)-(\d+)$/.exec(adresse.get('datum') || '');
  var zeit = uhr ? [null, uhr[4], uhr[5]] : /^(\d+)[:.](\d+)$/.exec(adresse.get('zeit') || '');
  var uhr_versatz = 0;
  if (datum || zeit) {
    var start = new Date();
    if (datum) start.setFullYear(+datum[1], datum[2] - 1, +datum[3]);
    if (zeit) start.setHours(+zeit[1], +zeit[2], 0, 0);
    uhr_versatz = start.getTime() - Date.now();
  }

  var nb = {
    tasten: [],  // "1" or "0" for Ctrl, then KeyboardEvent.key
    maus: {x: 0, y: 0, knoepfe: 0, links: {anzahl: 0, x: 0, y: 0}, rechts: {anzahl: 0, x: 0, y: 0}},
    ruht: false,  // asleep, waiting for a key or the mouse
    grafik: false,  // a graphics screen is shown
    liest_zeile: false,  // the program reads a line of text
    antwort_ms: 0,  // from the last key to the next wait for input: how long the program took

    beendet_: false,

    schlafen: function(ms, auf_eingabe, weiter) {
      wecker = weiter;
      nb.ruht = !!auf_eingabe;
      if (nb.ruht && taste_um) nb.antwort_ms = performance.now() - taste_um;
      if (nb.ruht) taste_um = 0;
      if (ms > 0) zeitgeber = setTimeout(nb.wecken, ms);
      else kanal.port2.postMessage(0);
    },
    wecken: function() {
      if (!wecker) return;
      var weiter = wecker;
      wecker = null;
      nb.ruht = false;
      clearTimeout(zeitgeber);
      weiter();
    },
    // Rows [von, bis) into the one ImageData, and only they onto the canvas.
    zeige: function(rgba, von, bis) {
      bild.data.set(rgba, von * BREITE * 4);
      kontext.putImageData(bild, 0, 0, 0, von, BREITE, bis - von);
      document.getElementById('laden').hidden = true;
    },
    // The text screen's rows (empty on a graphics screen), whether the picture
    // has its own pointer and whether the program reads a line.
    schirm: function(grafik, zeiger, zeile, text) {
      nb.grafik = grafik;
      nb.liest_zeile = zeile;
      if (!zeile && document.activeElement === eingabe) schirm.focus();  // the system keyboard goes
      schirm.classList.toggle('eigener-zeiger', zeiger);
      textschirm.textContent = text.split('\n').map(function(z) { return z.replace(/ +$/, ''); }).join('\n');
      leisteFuellen();
    },
    ton: function(hz) {
      if (oszillator) oszillator.stop();
      oszillator = null;
      if (!hz || !audio || audio.state !== 'running') return;
      oszillator = audio.createOscillator();
      oszillator.type = 'square';
      oszillator.frequency.value = hz;
      var lautstaerke = audio.createGain();
      lautstaerke.gain.value = 0.05;
      oszillator.connect(lautstaerke).connect(audio.destination);
      oszillator.start();
    },
    uhr: function() { return new Date(Date.now() + uhr_versatz); },
    // The tab names the view on the screen.
    ansicht: function(name) { document.title = name ? 'NACHTBLICK \u2013 ' + name : 'NACHTBLICK'; },
    herunterladen: function(bytes, name) {
      var a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function() { URL.revokeObjectURL(a.href); }, 60000);
    },
    beendet: function() {
      nb.beendet_ = true;
      document.getElementById('ende').hidden = false;
      document.getElementById('neustart').focus();
    },
  };

  // Sound only after the page has had a gesture (the browser's rule).
  function tonFreigeben() {
    if (!audio && window.AudioContext) audio = new AudioContext();
    if (audio && audio.state === 'suspended') audio.resume();
  }

  function taste(name, strg) {
    tonFreigeben();
    nb.tasten.push((strg ? '1' : '0') + name);
    taste_um = performance.now();
    nb.wecken();
  }

  // Keys reach the program wherever the page has the focus. The browser keeps
  // Tab (the focus moves on), its Ctrl shortcuts (zoom with Ctrl+=, Ctrl+-,
  // Ctrl+0, too) but Ctrl+C, the program's break (unless text is selected:
  // then it copies), and Enter and Space on a button of the page.
  var MODIFIKATOREN = ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock', 'NumLock',
                       'ScrollLock', 'Dead', 'Unidentified', 'Process', 'F12'];
  document.addEventListener('keydown', function(e) {
    if (e.defaultPrevented || e.isComposing) return;
    if (e.key === 'F11') {  // full screen, as in the window
      e.preventDefault();
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen();
      return;
    }
    if (MODIFIKATOREN.indexOf(e.key) >= 0 || e.key === 'Tab' || e.metaKey) return;
    var knopf = e.target.closest && e.target.closest('button');
    if (knopf && (e.key === 'Enter' || e.key === ' ')) return;
    // Typed characters come from the system keyboard's field as text (its input event).
    if (e.target === eingabe && e.key.length === 1 && !e.ctrlKey) return;
    var strg = e.ctrlKey && !e.altKey;  // AltGr arrives as Ctrl+Alt
    var buchstabe = /^[a-zA-Z]$/.test(e.key);
    if (strg && !buchstabe && e.key !== 'ArrowLeft' && e.key !== 'ArrowRight') return;
    var kopieren = e.key.toLowerCase() === 'c' && String(window.getSelection()) !== '';
    if (strg && kopieren) return;
    if (strg && buchstabe && e.key.toLowerCase() !== 'c') {
      taste(e.key, strg);  // the browser's shortcut happens too
      return;
    }
    e.preventDefault();
    taste(e.key, strg);
  });

  // The system keyboard: a field that keeps one blank, so that its Backspace
  // deletes something and is seen; what it gets goes to the program.
  var LEER = ' ';
  eingabe.value = LEER;
  eingabe.addEventListener('input', function() {
    var text = eingabe.value;
    if (text.length < LEER.length) taste('Backspace', false);
    else Array.from(text.slice(LEER.length)).forEach(function(z) { taste(z, false); });
    eingabe.value = LEER;
  });

  // ---- the key bar: the keys the current screen uses, as buttons ----------
  // [key as KeyboardEvent.key, text on the button, its name (aria-label) when
  // the text is a symbol, screens: t text, g graphics].
  var TASTEN = [
    ['ArrowLeft', '\u2190', 'Pfeil links', 'g'], ['ArrowUp', '\u2191', 'Pfeil hoch', 'g'],
    ['ArrowDown', '\u2193', 'Pfeil runter', 'g'], ['ArrowRight', '\u2192', 'Pfeil rechts', 'g'],
    ['PageUp', 'Bild \u2191', 'Bild auf', 'g'], ['PageDown', 'Bild \u2193', 'Bild ab', 'g'],
    ['Delete', 'Entf', '', 'g'], ['+', '+', '', 'g'], ['*', '*', '', 'g'], ['/', '/', '', 'g'],
  ];
  '0123456789'.split('').forEach(function(z) { TASTEN.push([z, z, '', 'tg']); });
  TASTEN.push(['-', '\u2212', 'Minus', 'tg'], ['.', '.', 'Punkt', 't'], ['?', '?', '', 'g'], ['F1', 'F1', '', 'g'],
              ['F3', 'F3', '', 'g'], ['Backspace', '\u232b', 'R\u00fccktaste', 't'],
              ['Enter', 'Enter \u21b5', 'Eingabetaste', 'tg'], ['Escape', 'Esc', '', 'tg']);
  // The letters of the menus and questions, and of the views.
  var TEXT_BUCHSTABEN = 'ABCEFIJKMNPQSUV', GRAFIK_BUCHSTABEN = 'AFIKLMNOPQRSUWX';
  'ABCEFIJKLMNOPQRSUVWX'.split('').forEach(function(b) {
    TASTEN.push([b, b, '', (TEXT_BUCHSTABEN.indexOf(b) >= 0 ? 't' : '') + (GRAFIK_BUCHSTABEN.indexOf(b) >= 0 ? 'g' : '')]);
  });
  TASTEN.forEach(function(t) {
    var knopf = document.createElement('button');
    knopf.type = 'button';
    knopf.textContent = t[1];
    if (t[2]) knopf.setAttribute('aria-label', t[2]);
    knopf.dataset.taste = t[0];
    knopf.dataset.schirme = t[3];
    leiste.appendChild(knopf);
  });
  var tastatur = document.createElement('button');
  tastatur.type = 'button';
  tastatur.textContent = '\u2328 Tastatur';
  tastatur.setAttribute('aria-label', 'Bildschirmtastatur');
  leiste.appendChild(tastatur);

  function leisteFuellen() {
    var art = nb.grafik ? 'g' : 't';
    Array.prototype.forEach.call(leiste.children, function(knopf) {
      knopf.hidden = knopf === tastatur ? !nb.liest_zeile : knopf.dataset.schirme.indexOf(art) < 0;
    });
  }
  leisteFuellen();
  // A tap keeps the focus where it is: on the screen, or in the system keyboard's field.
  leiste.addEventListener('mousedown', function(e) { e.preventDefault(); });
  leiste.addEventListener('click', function(e) {
    var knopf = e.target.closest('button');
    if (!knopf) return;
    if (knopf === tastatur) {
      eingabe.focus();
      return;
    }
    taste(knopf.dataset.taste, false);
  });

  function leisteZeigen(an) {
    leiste.hidden = !an;
    schalter.setAttribute('aria-pressed', String(an));
    anordnen();
  }
  schalter.addEventListener('mousedown', function(e) { e.preventDefault(); });
  schalter.addEventListener('click', function() { leisteZeigen(leiste.hidden); });
  // Shown on touch devices, on the first touch, and on request (?tasten=ja).
  var beruehrbar = navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches;
  window.addEventListener('touchstart', function() { if (leiste.hidden) leisteZeigen(true); },
                          {once: true, passive: true});

  // ---- the size of the screen ---------------------------------------------
  // The picture at 4:3, as large as the free area allows, in whole device
  // pixels. Whole device pixels per pixel of the program, too (sx across, sy
  // down: the pair nearest 4:3, within 10 %), where that keeps at least 80 %
  // of the area; else the 4:3 box as it is.
  var LEISTE_MIN = 200;  // CSS px the key bar keeps below (upright) or beside the screen

  function groesse(breite, hoehe, dpr) {
    var w = Math.floor(breite * dpr), h = Math.floor(hoehe * dpr);
    var b = Math.min(w, Math.floor(h * 4 / 3));
    var box = {breite: b / dpr, hoehe: Math.round(b * 3 / 4) / dpr};
    for (var sx = Math.floor(w / BREITE); sx >= 2; --sx) {
      var sy = Math.min(Math.floor(h / HOEHE), Math.round(sx * BREITE * 3 / 4 / HOEHE));
      var nah = sy >= 1 && Math.abs(sx * BREITE / (sy * HOEHE) * 3 / 4 - 1) <= 0.1;
      if (nah && sx * BREITE * sy * HOEHE >= 0.8 * b * b * 3 / 4)
        return {breite: sx * BREITE / dpr, hoehe: sy * HOEHE / dpr};
    }
    return box;
  }

  function anordnen() {
    var hochkant = window.innerHeight >= window.innerWidth;
    document.getElementById('seite').classList.toggle('hochkant', hochkant);
    var breite = window.innerWidth, hoehe = window.innerHeight;
    if (!leiste.hidden) {
      if (hochkant) hoehe = Math.max(hoehe - LEISTE_MIN, hoehe / 3);
      else breite = Math.max(breite - LEISTE_MIN, breite / 3);
    }
    var g = groesse(breite, hoehe, window.devicePixelRatio || 1);
    rahmen.style.width = g.breite + 'px';
    rahmen.style.height = g.hoehe + 'px';
    var flaeche = document.getElementById('flaeche');
    flaeche.style.flex = leiste.hidden ? '1 1 auto' : '0 0 auto';
    flaeche.style.width = !leiste.hidden && !hochkant ? g.breite + 'px' : '';
    flaeche.style.height = !leiste.hidden && hochkant ? g.hoehe + 'px' : '';
    // The 80 x 25 characters of the text over the 640 x 350 pixels.
    textschirm.style.transform = 'scale(' + g.breite / textschirm.offsetWidth + ',' + g.hoehe / (25 * 20) + ')';
  }
  window.addEventListener('resize', anordnen);
  leisteZeigen(beruehrbar || adresse.get('tasten') === 'ja');

  // ---- the mouse, over the picture and its text -----------------------------
  function mausNach(e) {
    var r = schirm.getBoundingClientRect();
    nb.maus.x = Math.min(BREITE - 1, Math.max(0, Math.floor((e.clientX - r.left) * BREITE / r.width)));
    nb.maus.y = Math.min(HOEHE - 1, Math.max(0, Math.floor((e.clientY - r.top) * HOEHE / r.height)));
    nb.maus.knoepfe = e.buttons & 7;  // left, right, middle as the PC's bits
  }
  rahmen.addEventListener('mousemove', function(e) { mausNach(e); nb.wecken(); });
  rahmen.addEventListener('mousedown', function(e) {
    tonFreigeben();
    if (e.target === schirm) schirm.focus();  // on the text, the mouse selects it
    mausNach(e);
    nb.wecken();
  });
  rahmen.addEventListener('mouseup', function(e) {
    mausNach(e);
    var knopf = e.button === 0 ? nb.maus.links : e.button === 2 ? nb.maus.rechts : null;
    if (knopf) {
      knopf.anzahl++;
      knopf.x = nb.maus.x;
      knopf.y = nb.maus.y;
    }
    nb.wecken();
  });
  schirm.addEventListener('contextmenu', function(e) { e.preventDefault(); });

  // #setup typed into the address of the open page starts setup.
  window.addEventListener('hashchange', function() { if (location.hash === '#setup') location.reload(); });
  function neuStarten(anhang) {
    history.replaceState(null, '', location.pathname + location.search + anhang);
    location.reload();
  }
  document.getElementById('neustart').addEventListener('click', function() { neuStarten(''); });
  document.getElementById('setup-starten').addEventListener('click', function() { neuStarten('#setup'); });

  // The service worker keeps the page's files for visits without the network.
  // A new build's worker takes over at once: the page then loads it.
  if ('serviceWorker' in navigator) {
    var frueherer = navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener('controllerchange', function() {
      if (frueherer) location.reload();
    });
    // Without it (an address that is not secure) the page runs as before, from the network.
    navigator.serviceWorker.register('dienst.js', {updateViaCache: 'none'}).catch(function() {});
  }
  schirm.focus();
  return nb;
})();

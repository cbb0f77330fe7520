// The page around the program: the canvas, keys, mouse, sound and the clock
// (the working folder: speicher.js). bibliothek.js reaches it as Module.nb.
Module.nb = (function() {
  var BREITE = 640, HOEHE = 350;
  var schirm = document.getElementById('schirm');
  var kontext = schirm.getContext('2d');
  var bild = kontext.createImageData(BREITE, HOEHE);
  var wecker = null, zeitgeber = null;
  // A sleep of 0 ms gets its turn through a message: timers nested this deep wait 4 ms.
  var kanal = new MessageChannel();
  kanal.port1.onmessage = function() { nb.wecken(); };
  var audio = null, oszillator = null;
  var taste_um = 0;  // performance.now() of the last key

  // Tests start the clock at a fixed local time: ?uhr=JJJJ-MM-TT HH:MM; it runs on from there.
  var uhr = /^(\d+)-(\d+)-(\d+)[ T](\d+):(\d+)$/.exec(new URLSearchParams(location.search).get('uhr') || '');
  var uhr_versatz = uhr ? new Date(+uhr[1], uhr[2] - 1, +uhr[3], +uhr[4], +uhr[5]).getTime() - Date.now() : 0;

  var nb = {
    tasten: [],  // "1" or "0" for Ctrl, then KeyboardEvent.key
    maus: {x: 0, y: 0, knoepfe: 0, links: {anzahl: 0, x: 0, y: 0}, rechts: {anzahl: 0, x: 0, y: 0}},
    ruht: false,  // asleep, waiting for a key or the mouse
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

  var MODIFIKATOREN = ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock', 'NumLock',
                       'ScrollLock', 'Dead', 'Unidentified', 'F12'];
  schirm.addEventListener('keydown', function(e) {
    tonFreigeben();
    if (e.key === 'F11') {  // full screen, as in the window
      e.preventDefault();
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen();
      return;
    }
    if (MODIFIKATOREN.indexOf(e.key) >= 0 || e.metaKey) return;
    var strg = e.ctrlKey && !e.altKey;  // AltGr arrives as Ctrl+Alt
    var buchstabe = /^[a-zA-Z]$/.test(e.key);
    if (strg && e.key.length > 1 && e.key !== 'ArrowLeft' && e.key !== 'ArrowRight') return;
    // The browser keeps its own Ctrl shortcuts but Ctrl+C, the program's break.
    if (!strg || !buchstabe || e.key.toLowerCase() === 'c') e.preventDefault();
    nb.tasten.push((strg ? '1' : '0') + e.key);
    taste_um = performance.now();
    nb.wecken();
  });

  function mausNach(e) {
    var r = schirm.getBoundingClientRect();
    nb.maus.x = Math.min(BREITE - 1, Math.max(0, Math.floor((e.clientX - r.left) * BREITE / r.width)));
    nb.maus.y = Math.min(HOEHE - 1, Math.max(0, Math.floor((e.clientY - r.top) * HOEHE / r.height)));
    nb.maus.knoepfe = e.buttons & 7;  // left, right, middle as the PC's bits
  }
  schirm.addEventListener('mousemove', function(e) { mausNach(e); nb.wecken(); });
  schirm.addEventListener('mousedown', function(e) {
    tonFreigeben();
    schirm.focus();
    mausNach(e);
    nb.wecken();
  });
  schirm.addEventListener('mouseup', function(e) {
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
  document.getElementById('neustart').addEventListener('click', function() {
    history.replaceState(null, '', location.pathname + location.search);  // without #setup
    location.reload();
  });

  schirm.focus();
  return nb;
})();

// Builds the star catalogue STERNE.DAT from the star data of the npm package
// d3-celestial (Hipparcos positions for J2000, magnitudes, designations and the
// constellation figures). Run by hand, see README.md beside this file:
//
//   cd tools/sternkatalog && npm ci && node sterne_erzeugen.mjs ../../daten/STERNE.DAT
//
// The file: a header line, then 3344 star lines in fixed columns (name 1-9,
// REKT 10-13, DEKL 14-18, MAGN 19-21, SIN 22-24, COS 25-27, REKT_NEU 28-30),
// numbers right-aligned, code page 437, CR LF. Line order:
//   lines 1-450 of the stars: the constellation figures as paths; a star whose
//     MAGN is odd is joined by a figure line to the star of the next line;
//   then all other stars by magnitude, brightest first.
import fs from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const DATEN = "d3-celestial/data/";
const STERNE_6 = require(DATEN + "stars.6.json").features;
const STERNE_8 = require(DATEN + "stars.8.json").features;
const NAMEN = require(DATEN + "starnames.json");
const FIGUREN = require(DATEN + "constellations.lines.json").features;

const STERNZEILEN = 3344;   // star lines of the file (line 3345 is the last one read)
const FIGURENZEILEN = 450;  // lines of the figure part
const LAENGSTE_LINIE = 30;  // degrees: no figure line may be longer
const MINDESTSTERNE = 4;    // a figure keeps at least this many stars (all if it has fewer)
const IMMER_DABEI = 3.0;    // figure stars brighter than this magnitude always stay
const KOPFZEILE = "KATALOG  J2000.0 Hipparcos, d3-celestial";  // not read but for its first 9 characters

// Proper names, keyed by designation (Bayer or Flamsteed and constellation).
// The German forms of the program's star list where it has the star, else the
// usual name. Names longer than nine characters are cut to nine.
const EIGENNAMEN = {
  // The 52 selected stars of the data sheets (M 45 through its brightest star).
  "α1 Cru": "Acrux", "α Cnc": "Acubens", "β1 Cyg": "Albireo", "α Cep": "Alderamin",
  "α Tau": "Aldebaran", "α Hya": "Alphard", "β Per": "Algol", "γ Gem": "Alhena",
  "γ Peg": "Algenib", "α Psc": "Alrisha", "α Aql": "Altair", "α Sco": "Antares",
  "α Boo": "Arktur", "α Lep": "Arneb", "η UMa": "Benetnash", "α Ori": "Betelgeuse",
  "α Car": "Canopus", "α Aur": "Capella", "α Gem": "Castor", "α2 CVn": "Cor Caroli",
  "α Cyg": "Deneb Cygni", "β Leo": "Denebola", "α UMa": "Dubhe", "α PsA": "Formalhaut",
  "α CrB": "Gemma", "α2 Cap": "Gredi", "α Ari": "Hamal", "β UMi": "Kochab",
  "η Tau": "Alcyone", "α Peg": "Markab", "α Cet": "Menkar", "β And": "Mirach",
  "σ Sgr": "Nunki", "α UMi": "Polaris", "β Gem": "Pollux", "α CMi": "Proccyon",
  "α1 Her": "Ras Algethi", "α Oph": "Ras Alhague", "α Leo": "Regulus", "β Ori": "Rigel",
  "α Aqr": "Sadalmelek", "α Cas": "Schedir", "α Sge": "Sham", "α CMa": "Sirius",
  "α And": "Sirrah", "α Vir": "Spica", "α Del": "Svalocin", "α Dra": "Thuban",
  "α1 Cen": "Toliman", "α Ser": "Unuc Elhaia", "α Lyr": "Wega", "α2 Lib": "Zuben Elgenub",
  // Further well-known names.
  "α Eri": "Achernar", "β Cen": "Hadar", "β Cru": "Mimosa", "ε CMa": "Adhara",
  "γ Cru": "Gacrux", "λ Sco": "Shaula", "γ Ori": "Bellatrix", "β Tau": "Elnath",
  "β Car": "Miaplacidus", "ε Ori": "Alnilam", "α Gru": "Alnair", "ζ Ori": "Alnitak",
  "ε UMa": "Alioth", "α Per": "Mirfak", "ε Sgr": "Kaus Australis", "δ CMa": "Wezen",
  "ε Car": "Avior", "θ Sco": "Sargas", "β Aur": "Menkalinan", "α TrA": "Atria",
  "α Pav": "Peacock", "β CMa": "Mirzam", "γ1 Leo": "Algieba", "β Cet": "Diphda",
  "θ Cen": "Menkent", "κ Ori": "Saiph", "γ1 And": "Almach", "ζ UMa": "Mizar",
  "80 UMa": "Alkor", "γ Cyg": "Sadr", "γ Dra": "Eltanin", "δ Ori": "Mintaka",
  "β Cas": "Caph", "γ Cas": "Tsih", "δ Cas": "Ruchbah", "ε Cas": "Segin",
  "δ Sco": "Dschubba", "β1 Sco": "Acrab", "υ Sco": "Lesath", "β UMa": "Merak",
  "γ UMa": "Phecda", "δ UMa": "Megrez", "ε Boo": "Izar", "η Boo": "Muphrid",
  "ε Peg": "Enif", "β Peg": "Scheat", "η Peg": "Matar", "α Phe": "Ankaa",
  "η Oph": "Sabik", "β Oph": "Cebalrai", "η CMa": "Aludra", "β CMi": "Gomeisa",
  "δ Leo": "Zosma", "θ Leo": "Chertan", "γ Crv": "Gienah", "δ Crv": "Algorab",
  "α Crv": "Alchiba", "β Crv": "Kraz", "γ Vir": "Porrima", "ε Vir": "Vindemiatrix",
  "β Vir": "Zavijava", "β Lib": "Zubeneschamali", "ζ Pup": "Naos", "λ Vel": "Suhail",
  "κ Vel": "Markeb", "ι Car": "Aspidiske", "α Col": "Phact", "β Lep": "Nihal",
  "θ Eri": "Acamar", "γ Eri": "Zaurak", "β Eri": "Cursa", "ζ Cet": "Baten Kaitos",
  "ο Cet": "Mira", "β Ari": "Sheratan", "γ Ari": "Mesarthim", "α Tri": "Mothallah",
  "β Her": "Kornephoros", "β Dra": "Rastaban", "γ UMi": "Pherkad", "γ Cep": "Errai",
  "β Cep": "Alfirk", "γ Aql": "Tarazed", "β Aql": "Alshain", "δ Cap": "Deneb Algedi",
  "β Aqr": "Sadalsuud", "δ Aqr": "Skat", "γ2 Sgr": "Alnasl", "ζ Sgr": "Ascella",
  "δ Sgr": "Kaus Media", "λ Sgr": "Kaus Borealis", "β Lyr": "Sheliak", "γ Lyr": "Sulafat",
  "ε Tau": "Ain", "μ Gem": "Tejat", "δ Gem": "Wasat", "ε Gem": "Mebsuta",
  "ι Aur": "Hassaleh", "ε Aur": "Almaaz", "β Col": "Wazn", "ζ CMa": "Furud",
  "β Gru": "Tiaki",
  "27 Tau": "Atlas", "17 Tau": "Electra", "20 Tau": "Maia", "23 Tau": "Merope",
  "19 Tau": "Taygeta", "28 Tau": "Pleione", "16 Tau": "Celaeno",
};

// Greek letters: the code page 437 character where there is one, else the
// usual three-letter abbreviation.
const GRIECHISCH = {
  α: "α", β: "ß", γ: "Γ", δ: "δ", ε: "ε", ζ: "Zet", η: "Eta", θ: "Θ", ι: "Iot", κ: "Kap",
  λ: "Lam", μ: "µ", ν: "Nu", ξ: "Xi", ο: "Omi", π: "π", ρ: "Rho", σ: "σ", τ: "τ", υ: "Ups",
  φ: "φ", χ: "Chi", ψ: "Psi", ω: "Ω",
};
// The Unicode characters above that code page 437 holds.
const CP437 = { α: 0xe0, ß: 0xe1, Γ: 0xe2, π: 0xe3, σ: 0xe5, µ: 0xe6, τ: 0xe7, Θ: 0xe9, Ω: 0xea, δ: 0xeb, φ: 0xed, ε: 0xee };

// ---- Stars ----------------------------------------------------------------

// One star of the source: Hipparcos number, magnitude, J2000 position in degrees.
function SternAus(merkmal) {
  const [laenge, breite] = merkmal.geometry.coordinates;
  return { hip: merkmal.id, mag: merkmal.properties.mag, rekt: laenge < 0 ? laenge + 360 : laenge, dekl: breite };
}

const ALLE = STERNE_6.map(SternAus);
const BIS_8 = STERNE_8.map(SternAus);

// The star at a corner of a source figure: the brightest within 0.1 degrees
// (the figures of double stars sometimes give the fainter component's place).
function FigurenStern([laenge, breite]) {
  const ort = { rekt: laenge < 0 ? laenge + 360 : laenge, dekl: breite };
  const nahe = BIS_8.filter((s) => Math.abs(s.dekl - ort.dekl) < 0.1 && Abstand(s, ort) < 0.1).sort(Heller);
  if (!nahe.length) throw new Error(`kein Stern bei ${laenge} ${breite}`);
  return nahe[0];
}

// NAME: proper name, else Bayer letter, Flamsteed number or variable-star
// designation with the constellation's abbreviation, else the HD number.
function Name(stern) {
  const e = NAMEN[stern.hip] ?? {};
  const bayer = e.bayer ? `${e.bayer} ${e.c}` : null;
  const flamsteed = e.flam ? `${e.flam} ${e.c}` : null;
  let name = EIGENNAMEN[bayer] ?? EIGENNAMEN[flamsteed];
  if (!name && bayer) name = [...e.bayer].map((z) => GRIECHISCH[z] ?? z).join("") + " " + e.c;
  if (!name && flamsteed) name = flamsteed;
  if (!name && e.var) name = `${e.var.replace(/^V0*/, "V")} ${e.c}`;
  if (!name && e.hd) name = e.hd.replace(/\s+/u, " ");  // the source has a thin space
  if (!name) name = `HIP ${stern.hip}`;
  return [...name].slice(0, 9).join("");
}

// ---- Figures --------------------------------------------------------------

function Abstand(a, b) {  // degrees on the sphere
  const r = Math.PI / 180;
  const c = Math.sin(a.dekl * r) * Math.sin(b.dekl * r) + Math.cos(a.dekl * r) * Math.cos(b.dekl * r) * Math.cos((a.rekt - b.rekt) * r);
  return Math.acos(Math.min(1, Math.max(-1, c))) / r;
}

// Brightest first, then by Hipparcos number: the order of every choice below.
const Heller = (a, b) => a.mag - b.mag || a.hip - b.hip;

// A figure as a graph: stars and the figure lines between them.
function FigurAus(merkmal) {
  const sterne = new Map(), nachbarn = new Map();
  for (const zug of merkmal.geometry.coordinates) {
    const folge = zug.map(FigurenStern);
    for (const stern of folge) {
      sterne.set(stern.hip, stern);
      if (!nachbarn.has(stern.hip)) nachbarn.set(stern.hip, new Set());
    }
    for (let i = 1; i < folge.length; i++) Verbinde(nachbarn, folge[i - 1].hip, folge[i].hip);
  }
  return { sternbild: merkmal.id, sterne, nachbarn };
}

function Verbinde(nachbarn, a, b) {
  nachbarn.get(a).add(b);
  nachbarn.get(b).add(a);
}

function Trenne(nachbarn, a, b) {
  nachbarn.get(a).delete(b);
  nachbarn.get(b).delete(a);
}

// Connected parts of a figure that have lines, each as a list of Hipparcos numbers.
function Teile(figur) {
  const gesehen = new Set(), teile = [];
  for (const start of figur.nachbarn.keys()) {
    if (gesehen.has(start) || figur.nachbarn.get(start).size === 0) continue;
    const teil = [], offen = [start];
    gesehen.add(start);
    while (offen.length) {
      const v = offen.pop();
      teil.push(v);
      for (const w of figur.nachbarn.get(v)) if (!gesehen.has(w)) gesehen.add(w), offen.push(w);
    }
    teile.push(teil);
  }
  return teile;
}

// File lines a figure takes: every line once, plus one star line per path;
// a connected part needs max(1, odd stars / 2) paths.
function Zeilen(figur) {
  let zeilen = 0;
  for (const teil of Teile(figur)) {
    const ungerade = teil.filter((v) => figur.nachbarn.get(v).size % 2 === 1).length;
    zeilen += teil.reduce((summe, v) => summe + figur.nachbarn.get(v).size, 0) / 2 + Math.max(1, ungerade / 2);
  }
  return zeilen;
}

// Takes one star out of a figure: an end star loses its line, a star inside a
// path has its two lines replaced by one between its neighbours. Stars where
// paths branch stay. Gives the shape error in degrees (how far the figure's
// lines move), or null when the star cannot go.
function Entferne(figur, hip) {
  const stern = figur.sterne.get(hip), n = [...figur.nachbarn.get(hip)];
  let fehler;
  if (n.length === 2) {
    const [a, b] = n.map((v) => figur.sterne.get(v));
    const schon_verbunden = figur.nachbarn.get(a.hip).has(b.hip);
    if (!schon_verbunden && Abstand(a, b) > LAENGSTE_LINIE) return null;
    fehler = AbstandZurStrecke(stern, a, b);
    Trenne(figur.nachbarn, hip, a.hip), Trenne(figur.nachbarn, hip, b.hip);
    if (!schon_verbunden) Verbinde(figur.nachbarn, a.hip, b.hip);
  } else if (n.length === 1) {
    fehler = Abstand(stern, figur.sterne.get(n[0]));
    Trenne(figur.nachbarn, hip, n[0]);
  } else {
    return null;
  }
  figur.nachbarn.delete(hip), figur.sterne.delete(hip);
  for (const [v, w] of figur.nachbarn) if (w.size === 0) figur.nachbarn.delete(v), figur.sterne.delete(v);
  return fehler;
}

// Degrees from star p to the great-circle arc from a to b.
function AbstandZurStrecke(p, a, b) {
  const r = Math.PI / 180;
  const Vektor = (s) => [Math.cos(s.dekl * r) * Math.cos(s.rekt * r), Math.cos(s.dekl * r) * Math.sin(s.rekt * r), Math.sin(s.dekl * r)];
  const [va, vb, vp] = [a, b, p].map(Vektor);
  const kreuz = (u, v) => [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]];
  const punkt = (u, v) => u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  const n = kreuz(va, vb), laenge = Math.hypot(...n);
  if (laenge === 0) return Math.min(Abstand(p, a), Abstand(p, b));
  // The foot of p lies on the arc when p is on the inner side of both ends.
  const innen = punkt(kreuz(n, va), vp) >= 0 && punkt(kreuz(vb, n), vp) >= 0;
  if (!innen) return Math.min(Abstand(p, a), Abstand(p, b));
  return Math.abs(Math.asin(punkt(n, vp) / laenge)) / r;
}

function Kopie(figur) {
  return { ...figur, sterne: new Map(figur.sterne), nachbarn: new Map([...figur.nachbarn].map(([v, w]) => [v, new Set(w)])) };
}

// Size of a figure: the largest distance between two of its stars, degrees.
function Ausdehnung(figur) {
  const sterne = [...figur.sterne.values()];
  return Math.max(...sterne.flatMap((a) => sterne.map((b) => Abstand(a, b))));
}

// What it costs to take a star out: the shape error relative to the figure's
// size to the power 0.75 (small figures keep their detail, large ones still
// lose less than small ones in degrees), times the star's weight (a star 1.7
// magnitudes brighter counts twice; stars fainter than 5.0 carry the figure
// mark only through a substitute code and count a quarter).
const Kosten = (fehler, ausdehnung, mag) => (fehler / Math.pow(ausdehnung, 0.75)) * Math.pow(1.5, 4.5 - mag) * (mag >= 5 ? 0.25 : 1);

// Simplifies the figures until they fit `zeilen` file lines together. Each
// step takes out, over all figures, the star that costs least per line saved.
// A figure keeps at least MINDESTSTERNE stars and all stars brighter than
// IMMER_DABEI.
function Vereinfache(figuren, zeilen) {
  figuren = [...figuren];
  const untergrenze = figuren.map((f) => Math.min(f.sterne.size, MINDESTSTERNE));
  const ausdehnung = figuren.map(Ausdehnung);
  const vorschlag = [];  // per figure: the cheapest step {kosten, figur, gespart}
  const Bewerte = (i) => {
    vorschlag[i] = null;
    const vorher = Zeilen(figuren[i]);
    for (const stern of [...figuren[i].sterne.values()].sort(Heller)) {
      if (stern.mag < IMMER_DABEI) continue;
      const probe = Kopie(figuren[i]);
      const fehler = Entferne(probe, stern.hip);
      if (fehler === null || probe.sterne.size < untergrenze[i]) continue;
      const gespart = vorher - Zeilen(probe);
      if (gespart <= 0) continue;
      const kosten = Kosten(fehler, ausdehnung[i], stern.mag) / gespart;
      if (!vorschlag[i] || kosten < vorschlag[i].kosten) vorschlag[i] = { kosten, figur: probe, gespart };
    }
  };
  figuren.forEach((_, i) => Bewerte(i));
  let summe = figuren.reduce((s, f) => s + Zeilen(f), 0);
  while (summe > zeilen) {
    let i = -1;
    vorschlag.forEach((v, j) => {
      if (v && (i < 0 || v.kosten < vorschlag[i].kosten)) i = j;
    });
    if (i < 0) throw new Error("Figuren lassen sich nicht weiter vereinfachen");
    figuren[i] = vorschlag[i].figur;
    summe -= vorschlag[i].gespart;
    Bewerte(i);
  }
  return figuren;
}

// Splits a figure into paths (Euler trails): odd stars are paired by extra
// links, an Euler circuit is walked, and the circuit is cut at the extra links.
function Pfade(figur) {
  const pfade = [];
  for (const teil of Teile(figur)) {
    const sortiert = teil.map((v) => figur.sterne.get(v)).sort(Heller).map((s) => s.hip);
    const kanten = [];  // [a, b, extra]
    const an = new Map(sortiert.map((v) => [v, []]));
    const Kante = (a, b, extra) => {
      an.get(a).push(kanten.length), an.get(b).push(kanten.length);
      kanten.push([a, b, extra]);
    };
    for (const a of sortiert) for (const b of sortiert) if (a < b && figur.nachbarn.get(a).has(b)) Kante(a, b, false);
    const ungerade = sortiert.filter((v) => figur.nachbarn.get(v).size % 2 === 1);
    for (let i = 0; i < ungerade.length; i += 2) Kante(ungerade[i], ungerade[i + 1], true);
    // Hierholzer: the circuit as a list of (star, edge by which it was reached).
    const benutzt = new Array(kanten.length).fill(false);
    const stapel = [[sortiert[0], -1]], kreis = [];
    while (stapel.length) {
      const [v] = stapel[stapel.length - 1];
      const k = an.get(v).find((k) => !benutzt[k]);
      if (k === undefined) {
        kreis.push(stapel.pop());
      } else {
        benutzt[k] = true;
        stapel.push([kanten[k][0] === v ? kanten[k][1] : kanten[k][0], k]);
      }
    }
    kreis.reverse();
    // kreis[i][1] is the edge from kreis[i-1] to kreis[i]; cut at extra edges.
    const schritte = kreis.slice(1).map(([v, k], i) => ({ von: kreis[i][0], nach: v, extra: kanten[k][2] }));
    const erster_schnitt = schritte.findIndex((s) => s.extra);
    const ring = erster_schnitt < 0 ? schritte : [...schritte.slice(erster_schnitt + 1), ...schritte.slice(0, erster_schnitt + 1)];
    let pfad = [ring[0].von];
    for (const s of ring) {
      if (s.extra) {
        pfade.push(pfad);
        pfad = [s.nach];
      } else {
        pfad.push(s.nach);
      }
    }
    if (pfad.length > 1) pfade.push(pfad);
  }
  return pfade.sort((a, b) => b.length - a.length).map((p) => p.map((v) => figur.sterne.get(v)));
}

// ---- Coding of one line ---------------------------------------------------

// Rounding to the nearest integer, halves to the even neighbour.
function Rd(x) {
  const f = Math.floor(x), rest = x - f;
  if (rest !== 0.5) return rest < 0.5 ? f : f + 1;
  return f % 2 === 0 ? f : f + 1;
}

// Brightness classes by magnitude (hundredths), the tens part of MAGN.
function Klasse(mag, figurenstern) {
  const h = Math.round(mag * 100);
  if (h < 0) return -20;
  if (h < 100) return -10;
  if (h < 200) return 10;
  if (h < 300) return 20;
  if (h < 400) return 30;
  if (h < 450) return 40;
  if (h < 500 || figurenstern) return 0;  // a figure star must carry a code below 50
  if (h < 600) return 50 + Math.floor((h - 500) / 10);
  return 60;
}

// The decoding of the program: hh.mm or dd.mm with Int and Frac keeping the sign.
const Dezimal = (kodiert) => {
  const v = kodiert / 100, ganz = Math.trunc(v);
  return ganz + (v - ganz) / 0.6;
};

function Rektaszension(grad) {  // hhmm
  let minuten = Rd((grad / 15) * 60);
  if (minuten >= 24 * 60) minuten -= 24 * 60;
  return Math.floor(minuten / 60) * 100 + (minuten % 60);
}

function Deklination(grad) {  // +-ddmm
  const minuten = Rd(Math.abs(grad) * 60);
  const wert = Math.floor(minuten / 60) * 100 + (minuten % 60);
  return grad < 0 ? -wert : wert;
}

const Rechts = (zahl, breite) => {
  const text = String(zahl);
  if (text.length > breite) throw new Error(`${zahl} passt nicht in ${breite} Spalten`);
  return text.padStart(breite);
};

// One byte of a signed field: -100 does not fit three columns and is written
// as 156, whose low 8 bits are -100.
const Byte = (wert) => Rechts(wert < -99 ? wert + 256 : wert, 3);

function Zeile(stern, figurenstern, strich) {
  const rekt = Rektaszension(stern.rekt), dekl = Deklination(stern.dekl);
  const klasse = Klasse(stern.mag, figurenstern);
  const magn = strich ? klasse + (klasse < 0 ? -1 : 1) : klasse;
  const d = (Dezimal(dekl) * Math.PI) / 180;
  const sin = Rd(100 * Math.sin(d)), cos = Rd(100 * Math.cos(d));
  const rekt_neu = Rd(100 * ((Dezimal(rekt) * Math.PI) / 12));
  return Name(stern).padEnd(9) + Rechts(rekt, 4) + Rechts(dekl, 5) + Rechts(magn, 3) + Byte(sin) + Byte(cos) + Rechts(rekt_neu, 3);
}

function Cp437(text) {
  return Buffer.from([...text].map((z) => {
    const c = z.codePointAt(0);
    if (c < 0x7f) return c;
    if (CP437[z] === undefined) throw new Error(`${z} fehlt in Codepage 437`);
    return CP437[z];
  }));
}

// ---- The file -------------------------------------------------------------

const figuren = Vereinfache(FIGUREN.map(FigurAus), FIGURENZEILEN);
const pfade = figuren.map((f) => ({ f, pfade: Pfade(f) }));
// North to south: the southernmost figures come last.
const MittlereDeklination = (f) => [...f.sterne.values()].reduce((s, x) => s + x.dekl, 0) / f.sterne.size;
pfade.sort((a, b) => MittlereDeklination(b.f) - MittlereDeklination(a.f));
// A few lines may be left over: the longest paths are cut in two at their middle
// star, which then stands on two lines.
let anzahl = pfade.reduce((s, { pfade }) => s + pfade.reduce((t, p) => t + p.length, 0), 0);
while (anzahl < FIGURENZEILEN) {
  const alle = pfade.flatMap(({ pfade }) => pfade.map((p, i) => ({ pfade, p, i })));
  const { pfade: liste, p, i } = alle.sort((a, b) => b.p.length - a.p.length)[0];
  const mitte = Math.floor(p.length / 2);
  liste.splice(i, 1, p.slice(0, mitte + 1), p.slice(mitte));
  anzahl++;
}

const zeilen = [];
const in_figuren = new Set();
for (const { pfade: liste } of pfade)
  for (const pfad of liste)
    pfad.forEach((stern, i) => {
      zeilen.push(Zeile(stern, true, i < pfad.length - 1));
      in_figuren.add(stern.hip);
    });
if (zeilen.length !== FIGURENZEILEN) throw new Error(`Figurenteil hat ${zeilen.length} Zeilen`);
for (const stern of ALLE.filter((s) => !in_figuren.has(s.hip)).sort(Heller)) {
  if (zeilen.length === STERNZEILEN) break;
  zeilen.push(Zeile(stern, false, false));
}

const ziel = process.argv[2];
if (!ziel) throw new Error("Aufruf: node sterne_erzeugen.mjs ZIELDATEI");
fs.writeFileSync(ziel, Buffer.concat([KOPFZEILE, ...zeilen].map((z) => Buffer.concat([Cp437(z), Buffer.from("\r\n")]))));

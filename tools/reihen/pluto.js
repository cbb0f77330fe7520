// Pluto's orbit over thousands of years: Pluto as a body of no mass moved by
// the Sun (with the inner planets' masses) and the four giant planets
// (VSOP87B), integrated with fourth-order Runge-Kutta steps; its state at
// J2000 fitted to Meeus's series (Astronomical Algorithms, ch. 37) over the
// years 1885-2099 they are made for. The orbit is kept as Chebyshev
// polynomials of the heliocentric ecliptic coordinates of J2000 (AU) over
// segments of 25 years. Their degree follows the Sun's motion about the
// centre of mass (seen from the Sun, all of Pluto's coordinates carry it):
// Jupiter's period and its harmonics from the eccentricity.
'use strict';

const J2000 = 2451545.0;
// Gravitational parameters of DE405 (AU^3/day^2, Standish 1998): the Sun
// with Mercury, Venus, the Earth-Moon system and Mars, and Jupiter to Neptune.
const GM_SONNE = 0.0002959122082855911 + 4.912547451450812e-11 + 7.243452486162703e-10 +
  8.997011346712499e-10 + 9.549535105779258e-11;
const GM_RIESEN = [2.8253459095242264e-07, 8.459715185680659e-08, 1.2920249167819694e-08, 1.5243589007842763e-08];

const SCHRITT = 8;  // days
const SEGMENT = 25 * 365.25;  // days
const GRAD_CHEBYSHEV = 20;

// The acceleration (AU/day^2) at heliocentric r with the giant planets at p.
function beschleunigung(r, p) {
  const a = [0, 0, 0];
  const r3 = Math.hypot(...r) ** 3;
  for (let i = 0; i < 3; ++i) a[i] = -GM_SONNE * r[i] / r3;
  p.forEach((q, j) => {
    const d = [q[0] - r[0], q[1] - r[1], q[2] - r[2]];
    const d3 = Math.hypot(...d) ** 3, q3 = Math.hypot(...q) ** 3;
    for (let i = 0; i < 3; ++i) a[i] += GM_RIESEN[j] * (d[i] / d3 - q[i] / q3);
  });
  return a;
}

// Integrates the states (each [x, y, z, vx, vy, vz]) together from jd0 by
// `schritte` steps of h days (negative: backwards); `riesen(jd)` gives the
// giant planets. Calls `melden(jd, zustaende)` after each step.
function integrieren(zustaende, jd0, h, schritte, riesen, melden) {
  let jd = jd0;
  const abl = (z, p) => [z[3], z[4], z[5], ...beschleunigung(z, p)];
  const plus = (z, k, f) => z.map((w, i) => w + f * k[i]);
  let p2 = riesen(jd);
  for (let n = 0; n < schritte; ++n) {
    const p0 = p2, p1 = riesen(jd + h / 2);
    p2 = riesen(jd + h);
    zustaende = zustaende.map((z) => {
      const k1 = abl(z, p0), k2 = abl(plus(z, k1, h / 2), p1);
      const k3 = abl(plus(z, k2, h / 2), p1), k4 = abl(plus(z, k3, h), p2);
      return z.map((w, i) => w + h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]));
    });
    jd += h;
    melden(jd, zustaende);
  }
  return zustaende;
}

// Solves the linear system m x = b (Gaussian elimination with pivoting).
function loesen(m, b) {
  const n = b.length;
  const a = m.map((zeile, i) => [...zeile, b[i]]);
  for (let s = 0; s < n; ++s) {
    let p = s;
    for (let i = s + 1; i < n; ++i) if (Math.abs(a[i][s]) > Math.abs(a[p][s])) p = i;
    [a[s], a[p]] = [a[p], a[s]];
    for (let i = s + 1; i < n; ++i) {
      const f = a[i][s] / a[s][s];
      for (let j = s; j <= n; ++j) a[i][j] -= f * a[s][j];
    }
  }
  const x = new Array(n).fill(0);
  for (let i = n - 1; i >= 0; --i) {
    let summe = a[i][n];
    for (let j = i + 1; j < n; ++j) summe -= a[i][j] * x[j];
    x[i] = summe / a[i][i];
  }
  return x;
}

// The state at J2000 whose orbit comes nearest Meeus's positions `meeus(jd)`
// (least squares, every 10 steps from 1885 to 2099), and the worst distance
// (AU) left.
function anpassen(meeus, riesen) {
  const ab = 2409177.5, bis = 2488069.5;
  const r0 = meeus(J2000), rp = meeus(J2000 + 1), rm = meeus(J2000 - 1);
  let zustand = [...r0, ...r0.map((_, i) => (rp[i] - rm[i]) / 2)];
  const STOERUNG = [1e-6, 1e-6, 1e-6, 1e-9, 1e-9, 1e-9];
  let rest = Infinity;
  for (let runde = 0; runde < 4; ++runde) {
    const zustaende = [zustand, ...STOERUNG.map((d, i) => zustand.map((w, j) => (i === j ? w + d : w)))];
    const zeilen = [];  // per observation: the residual and the partials
    for (const richtung of [1, -1]) {
      const schritte = Math.ceil((richtung > 0 ? bis - J2000 : J2000 - ab) / SCHRITT);
      let n = 0;
      integrieren(zustaende, J2000, richtung * SCHRITT, schritte, riesen, (jd, z) => {
        if (++n % 10) return;
        const soll = meeus(jd);
        for (let i = 0; i < 3; ++i) {
          zeilen.push({rest: soll[i] - z[0][i], partiell: STOERUNG.map((d, k) => (z[k + 1][i] - z[0][i]) / d)});
        }
      });
    }
    rest = Math.max(...zeilen.map((z) => Math.abs(z.rest)));
    const m = STOERUNG.map((_, i) => STOERUNG.map((_, j) => zeilen.reduce((s, z) => s + z.partiell[i] * z.partiell[j], 0)));
    const b = STOERUNG.map((_, i) => zeilen.reduce((s, z) => s + z.partiell[i] * z.rest, 0));
    const korrektur = loesen(m, b);
    zustand = zustand.map((w, i) => w + korrektur[i]);
  }
  return {zustand, rest};
}

// Chebyshev coefficients of f on [0, 1] of degree `grad`, from its values at
// the Chebyshev points.
function chebyshev(f, grad) {
  const n = grad + 1;
  const werte = Array.from({length: n}, (_, k) => f((1 + Math.cos(Math.PI * (k + 0.5) / n)) / 2));
  return Array.from({length: n}, (_, j) => {
    let s = 0;
    for (let k = 0; k < n; ++k) s += werte[k] * Math.cos(Math.PI * j * (k + 0.5) / n);
    return (j === 0 ? 1 : 2) * s / n;
  });
}

function chebyshevWert(c, x) {
  const u = 2 * x - 1;
  let b1 = 0, b2 = 0;
  for (let j = c.length - 1; j >= 1; --j) [b1, b2] = [2 * u * b1 - b2 + c[j], b1];
  return u * b1 - b2 + c[0];
}

// The segments from `anfang` to `ende` (Julian dates on the segment grid):
// for each the Chebyshev coefficients of x, y and z, and the worst distance
// (AU) of the polynomials from the integration between the points.
function tabelle(meeus, riesen, anfang, ende) {
  const {zustand, rest} = anpassen(meeus, riesen);
  // The states on the step grid from anfang to ende.
  const zustaende = new Map([[0, zustand]]);
  for (const richtung of [1, -1]) {
    const schritte = Math.ceil((richtung > 0 ? ende - J2000 : J2000 - anfang) / SCHRITT) + 1;
    let n = 0;
    integrieren([zustand], J2000, richtung * SCHRITT, schritte, riesen, (_, z) => zustaende.set(richtung * ++n, z[0]));
  }
  // Between two states: the cubic with their positions and velocities.
  const ort = (jd) => {
    const s = (jd - J2000) / SCHRITT, n = Math.floor(s), u = s - n;
    const a = zustaende.get(n), b = zustaende.get(n + 1) || a;
    const h00 = (1 + 2 * u) * (1 - u) ** 2, h10 = u * (1 - u) ** 2, h01 = u * u * (3 - 2 * u), h11 = u * u * (u - 1);
    return [0, 1, 2].map((i) => h00 * a[i] + h10 * SCHRITT * a[i + 3] + h01 * b[i] + h11 * SCHRITT * b[i + 3]);
  };
  const segmente = [];
  let fehler = 0;
  for (let beginn = anfang; beginn < ende - 1; beginn += SEGMENT) {
    const c = [0, 1, 2].map((i) => chebyshev((x) => ort(beginn + x * SEGMENT)[i], GRAD_CHEBYSHEV));
    for (let k = 0; k <= 200; ++k) {
      const soll = ort(beginn + k / 200 * SEGMENT);
      fehler = Math.max(fehler, Math.hypot(...c.map((ci, i) => chebyshevWert(ci, k / 200) - soll[i])));
    }
    segmente.push(c);
  }
  return {segmente, rest, fehler, ort};
}

module.exports = {tabelle, SEGMENT, GRAD_CHEBYSHEV};

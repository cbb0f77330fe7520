#pragma once
// The observer's sky in the exact theory: a geocentric place seen from a point
// of the Earth's surface (its parallax, on the GRS80 ellipsoid), altitude and
// azimuth, and the refraction near the horizon.
namespace nb4::astro::genau {

// An apparent geocentric (or topocentric) place of date: right ascension and
// declination (true equator and equinox of date, radians) and distance (au).
struct Aequatorial {
  double rektaszension, deklination, abstand_ae;
};

// The observer: geodetic latitude and longitude (east positive), radians,
// and height above the ellipsoid, metres.
struct Beobachter {
  double breite, laenge, hoehe_m = 0;
};

// Azimuth from north through east (0 to 2 pi) and altitude, radians.
struct Horizontal {
  double azimut, hoehe;
};

// The observer's distance from the Earth's axis and from the equator's
// plane, in Earth equatorial radii (rho cos phi', rho sin phi').
struct Ortsvektor {
  double achsabstand, aequatorabstand;
};
// Given: the observer. Returned: its place in the Earth (Meeus 1998, 11).
Ortsvektor OrtImErdkoerper(const Beobachter& b);

// Given: the geocentric place, the observer and Greenwich apparent sidereal
// time (radians). Returned: the place seen from the observer (the diurnal
// aberration, 0.3" at most, left out).
Aequatorial Topozentrisch(const Aequatorial& geozentrisch, const Beobachter& b, double sternzeit);

// Given: hour angle, declination and latitude, radians. Returned: the
// altitude, radians.
double HoeheAus(double stundenwinkel, double deklination, double breite);
// Given: the place, the observer and Greenwich apparent sidereal time
// (radians). Returned: azimuth and geometric altitude (no refraction).
Horizontal HorizontAus(const Aequatorial& ort, const Beobachter& b, double sternzeit);

// Given: a geometric altitude, radians. Returned: the refraction that lifts it,
// radians, at 10 degrees C and 1010 hPa (Saemundsson 1986, Sky & Telescope
// 72, 70); below -1 degree that of -1 degree.
double Refraktion(double hoehe);
// The same as the sheets and the planetarium lift an altitude: below -1
// degree that of -1 degree fades linearly to nothing at the nadir, as
// astronomy-engine's does.
double Lichtbrechung(double hoehe);

}  // namespace nb4::astro::genau

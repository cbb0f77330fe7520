#include "nb4/astro/genau_scheinbar.h"

#include <cmath>

#include "nb4/astro/genau_ablenkung.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_praezession.h"

namespace nb4::astro::genau {

namespace {

constexpr double LICHTZEIT_GENAU = 1e-12;  // days
constexpr int HOECHSTENS_RUNDEN = 10;

Vektor Minus(const Vektor& a, const Vektor& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vektor Plus(const Vektor& a, const Vektor& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// Each round takes the body where it was one light time of the last
// distance ago; the speeds of the bodies make that converge at once. Once the
// light time stands still the body is not evaluated again: the last place is
// already the one of that light time.
Lichtzeitort Iteriert(const Vektorfunktion& koerper, const Vektor& beobachter, double jd_tt, Lichtzeitort ort) {
  for (int runde = 0; runde < HOECHSTENS_RUNDEN; ++runde) {
    const double lichtzeit = Betrag(ort.vektor) / LICHT_AE_JE_TAG;
    if (std::abs(lichtzeit - ort.lichtzeit_tage) < LICHTZEIT_GENAU) break;
    ort = {Minus(koerper(jd_tt - lichtzeit), beobachter), lichtzeit};
  }
  return ort;
}

// The natural direction `richtung` (unit vector) of a body at `abstand` au
// seen with the observer's aberration, in the frame of date.
Aequatorial MitAberrationDesDatums(const Vektor& richtung, double abstand, const Augenblick& augenblick) {
  Aequatorial ergebnis = DesDatums(MitAberration(richtung, augenblick.erde), augenblick);
  ergebnis.abstand_ae = abstand;
  return ergebnis;
}

}  // namespace

Augenblick AugenblickBei(double jd_tt, const Erdbewegung& erde) { return {jd_tt, erde, PraezessionNutation(jd_tt)}; }

Augenblick AugenblickBei(double jd_tt) { return AugenblickBei(jd_tt, ErdbewegungKepler(jd_tt)); }

Aequatorial DesDatums(const Vektor& gcrs, const Augenblick& augenblick) {
  const Vektor v = Angewandt(augenblick.praezession_nutation, gcrs);
  const double rektaszension = std::atan2(v.y, v.x);
  return {rektaszension < 0 ? rektaszension + ZWEI_PI : rektaszension, std::atan2(v.z, std::hypot(v.x, v.y)),
          Betrag(v)};
}

Lichtzeitort MitLichtzeit(const Vektorfunktion& koerper, const Vektor& beobachter, double jd_tt) {
  return Iteriert(koerper, beobachter, jd_tt, {Minus(koerper(jd_tt), beobachter), 0});
}

// The approximation now gives the light time to a few seconds (its error in
// distance over the speed of light). The body where its light left then,
// moved on by the approximation's mean velocity over that light time (au a
// day), stands in for the body over those few seconds.
Lichtzeitort MitLichtzeit(const Vektorfunktion& koerper, const Vektorfunktion& naeherung, const Vektor& beobachter,
                          double jd_tt) {
  const Vektor jetzt = naeherung(jd_tt);
  const double lichtzeit = Betrag(Minus(jetzt, beobachter)) / LICHT_AE_JE_TAG;
  const double damals = jd_tt - lichtzeit;
  const Vektor ort = koerper(damals);
  const Vektor geschwindigkeit = Mal(1 / lichtzeit, Minus(jetzt, naeherung(damals)));
  const auto weiter = [&](double jd) { return Plus(ort, Mal(jd - damals, geschwindigkeit)); };
  return Iteriert(weiter, beobachter, jd_tt, {Minus(ort, beobachter), lichtzeit});
}

Aequatorial ScheinbarerOrt(const Lichtzeitort& ort, const Augenblick& augenblick) {
  const double abstand = Betrag(ort.vektor);
  return MitAberrationDesDatums(Mal(1 / abstand, ort.vektor), abstand, augenblick);
}

// The body's position from the Sun as its light left it is the vector from
// the Earth plus the Earth's position (the Sun is the origin of the series).
Aequatorial ScheinbarerOrt(const Lichtzeitort& ort, const Vektor& erde, const Augenblick& augenblick) {
  const double abstand = Betrag(ort.vektor);
  const Vektor richtung = MitLichtablenkung(Mal(1 / abstand, ort.vektor), Plus(ort.vektor, erde), erde);
  return MitAberrationDesDatums(richtung, abstand, augenblick);
}

Aequatorial ScheinbarerOrt(const Vektorfunktion& koerper, const Vektor& erde, const Augenblick& augenblick) {
  return ScheinbarerOrt(MitLichtzeit(koerper, erde, augenblick.jd_tt), erde, augenblick);
}

}  // namespace nb4::astro::genau

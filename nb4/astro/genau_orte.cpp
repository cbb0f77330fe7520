#include "nb4/astro/genau_orte.h"

#include <array>
#include <cmath>

#include "nb4/astro/genau_koerper.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_mond.h"
#include "nb4/astro/genau_pluto.h"
#include "nb4/astro/genau_praezession.h"
#include "nb4/astro/genau_scheinbar.h"
#include "nb4/astro/genau_vektor.h"

namespace nb4::astro::genau {
namespace {

constexpr int SONNE = 1, PLUTO = 9, MOND = 10;

// The planets of the body indices 2 to 8.
constexpr std::array<Planet, 7> PLANETEN = {Planet::Merkur, Planet::Venus,  Planet::Mars,  Planet::Jupiter,
                                            Planet::Saturn, Planet::Uranus, Planet::Neptun};

// The planet of a body index 2 to 8.
Planet PlanetVon(int koerper) { return PLANETEN[static_cast<std::size_t>(koerper - 2)]; }

// Heliocentric position (au, axes of the mean equator of J2000) of the body
// with index 1 to 9. The Sun's offset from the barycentre moves it by a few
// kilometres during the light time: the Sun stands for the origin.
Vektor Heliozentrisch(int koerper, double jd_tt) {
  if (koerper == SONNE) return {0, 0, 0};
  const Vektor ekliptikal =
      koerper == PLUTO ? PlutoHelioRechtwinklig(jd_tt) : HelioRechtwinklig(PlanetVon(koerper), jd_tt);
  return AequatorJ2000AusEkliptikJ2000(ekliptikal);
}

// The Moon from the Earth's centre, au, axes of the mean equator of J2000:
// from the whole series or from the first eight terms of each list.
Vektor Mond(double jd_tt) { return Mal(1 / AE_KM, AequatorJ2000AusEkliptikJ2000(MondGeozentrisch(jd_tt))); }
Vektor MondGenaehert(double jd_tt) {
  return Mal(1 / AE_KM, AequatorJ2000AusEkliptikJ2000(MondGeozentrischGenaehert(jd_tt)));
}

// Body `koerper` (1 to 9) from the Earth at `erde` (heliocentric, au) as its
// light left it. The planets' series are evaluated once, with the leading
// terms carrying the light time; Pluto's orbit costs little and the Sun
// nothing: they are iterated.
Lichtzeitort VomLichtVerlassen(int koerper, const Vektor& erde, double jd_tt) {
  const Vektorfunktion heliozentrisch = [koerper](double jd) { return Heliozentrisch(koerper, jd); };
  if (koerper == SONNE || koerper == PLUTO) return MitLichtzeit(heliozentrisch, erde, jd_tt);
  const Vektorfunktion genaehert = [planet = PlanetVon(koerper)](double jd) {
    return AequatorJ2000AusEkliptikJ2000(HelioRechtwinkligGenaehert(planet, jd));
  };
  return MitLichtzeit(heliozentrisch, genaehert, erde, jd_tt);
}

// Body `koerper` at the instant, from the Earth at `erde` (heliocentric, au),
// the planets' light bent by the Sun. The Moon moves with the Earth round the barycentre: the annual aberration
// and the Earth's motion during the light time cancel to first order, so its
// apparent place is the geocentric one as its light left it, without
// aberration (which would shift it by up to 20").
Aequatorial Ort(int koerper, const Vektor& erde, const Augenblick& augenblick) {
  if (koerper == MOND)
    return DesDatums(MitLichtzeit(Mond, MondGenaehert, Vektor{0, 0, 0}, augenblick.jd_tt).vektor, augenblick);
  return ScheinbarerOrt(VomLichtVerlassen(koerper, erde, augenblick.jd_tt), erde, augenblick);
}

Vektor Erde(double jd_tt) { return AequatorJ2000AusEkliptikJ2000(HelioRechtwinklig(Planet::Erde, jd_tt)); }

}  // namespace

plattform::Tabelle<Aequatorial, 11> ScheinbareOrte(double jd_tt) {
  const Augenblick augenblick = AugenblickBei(jd_tt);
  const Vektor erde = Erde(jd_tt);
  plattform::Tabelle<Aequatorial, 11> orte{};
  for (int koerper = SONNE; koerper <= MOND; ++koerper) orte[koerper] = Ort(koerper, erde, augenblick);
  return orte;
}

Vektor MondVektor(double jd_tt) { return Mond(jd_tt); }

Vektor SonnenVektor(double jd_tt) {
  const Vektor erde = Erde(jd_tt);
  return MitLichtzeit([](double jd) { return Heliozentrisch(SONNE, jd); }, erde, jd_tt).vektor;
}

Aequatorial ScheinbarerKoerperort(int koerper, double jd_tt) { return Ort(koerper, Erde(jd_tt), AugenblickBei(jd_tt)); }

SonneUndMond ScheinbareSonneUndMond(double jd_tt) {
  const Augenblick augenblick = AugenblickBei(jd_tt);
  const Vektor erde = Erde(jd_tt);
  return {Ort(SONNE, erde, augenblick), Ort(MOND, erde, augenblick)};
}

Ekliptikal AufDerEkliptik(const Aequatorial& ort, double e) {
  const double sa = std::sin(ort.rektaszension), ca = std::cos(ort.rektaszension);
  const double sd = std::sin(ort.deklination), cd = std::cos(ort.deklination);
  return {std::atan2(sa * cd * std::cos(e) + sd * std::sin(e), ca * cd),
          std::asin(sd * std::cos(e) - cd * std::sin(e) * sa)};
}

Ekliptikal EkliptikalDesDatums(const Aequatorial& ort, double jd_tt) {
  return AufDerEkliptik(ort, WahreSchiefe(jd_tt));
}

plattform::Tabelle<Ekliptikal, 11> EkliptikalDesDatums(const plattform::Tabelle<Aequatorial, 11>& orte, double jd_tt) {
  const double schiefe = WahreSchiefe(jd_tt);
  plattform::Tabelle<Ekliptikal, 11> ekliptikal{};
  for (int koerper = SONNE; koerper <= MOND; ++koerper) ekliptikal[koerper] = AufDerEkliptik(orte[koerper], schiefe);
  return ekliptikal;
}

}  // namespace nb4::astro::genau

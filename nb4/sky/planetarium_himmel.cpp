#include "nb4/sky/planetarium_himmel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "common/text.h"
#include "nb4/astro/drehung.h"
#include "nb4/astro/genau_horizont.h"
#include "nb4/astro/genau_konstanten.h"
#include "nb4/astro/genau_praezession.h"
#include "nb4/astro/genau_tageslauf.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/horizont.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/praezession.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/winkel.h"
#include "nb4/grafik/stern_symbol.h"
#include "nb4/kontext.h"
#include "platform/tabelle.h"

namespace nb4::sky {
namespace {

using astro::GRAD_ZU_BOGEN;
using astro::Round;

constexpr int FELD_UNTEN = 330, FELD_LINKS = 30;      // the cartesian field's lower and left edge
constexpr int FIGUR_BREITE = 500, FIGUR_HOEHE = 300;  // longer figure lines cross the seam
constexpr int FIGURSTERNE = 500;                      // figure lines start from stars before this
constexpr uint16_t FIGURMUSTER = 0x1111;              // every fourth pixel

int16_t Pixel16(int32_t v) { return static_cast<int16_t>(v < -32000 ? -32000 : v > 32000 ? 32000 : v); }

// The turn into the horizon, in single precision as the star pass stores it;
// `genau` multiplies by the degree factor, the fast pass divides by the radian one.
Horizontort Horizontieren(const Zustand& s, float cos_d, float sin_d, float H, bool genau) {
  const astro::Horizontal<float> h = astro::AequatorZuHorizont(cos_d, sin_d, H, s.BREITE_COS, s.BREITE_SIN);
  if (genau) return {h.azimut * astro::BOGEN_ZU_GRAD, h.hoehe * astro::BOGEN_ZU_GRAD};
  return {h.azimut / GRAD_ZU_BOGEN, h.hoehe / GRAD_ZU_BOGEN};
}

void Fortschritt(Kontext& k, int nummer) {
  if (k.grafik.GRAPHIK_AN || nummer % 167 != 0) return;
  k.p.text.GotoXY(57, 19);
  k.p.text.Write(100.0 * nummer / k.grafik.STERNE, 3, 0);
}

// Equatorial unit vectors of the date into the horizon's frame (north, east,
// zenith) at the sidereal time in radians: the hour angle's turn, then the
// latitude's, with the latitude of BREITE_COS and BREITE_SIN.
astro::Drehung InDenHorizont(double breite_cos, double breite_sin, double sternzeit_bogen) {
  return astro::Nacheinander(astro::MeridianZumHorizont(breite_cos, breite_sin),
                             astro::UmDieZAchse(astro::SinCosVon(sternzeit_bogen)));
}
astro::Drehung InDenHorizont(const Zustand& s, double sternzeit_bogen) {
  return InDenHorizont(s.BREITE_COS, s.BREITE_SIN, sternzeit_bogen);
}

// The same with BREITE_COS and BREITE_SIN scaled to a unit vector (single
// precision leaves them 1e-7 off): a true turn, which keeps every length.
astro::Drehung InDenHorizontNormiert(const Zustand& s, float sternzeit_bogen) {
  const double laenge = std::hypot(double{s.BREITE_COS}, double{s.BREITE_SIN});
  return InDenHorizont(s.BREITE_COS / laenge, s.BREITE_SIN / laenge, sternzeit_bogen);
}

// Azimuth from north through east and altitude, degrees, of a unit vector of
// the horizon's frame (RichtungVon with the root instead of its slower hypot).
Horizontort HorizontWinkel(const astro::Vektor& v) {
  const double azimut = astro::Vollwinkel(v.y, v.x);
  const double hoehe = std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y));
  return {azimut * astro::BOGEN_ZU_GRAD, hoehe * astro::BOGEN_ZU_GRAD};
}

// Azimuth and altitude as the pass stores them, tenths of a degree.
struct Zehntelort {
  int16_t azimut, hoehe;
};

int16_t Zehntel(double grad) { return static_cast<int16_t>(Round(10 * grad)); }

// Whether tenths t lie within `abstand` of a half, where a value that far off
// could round the other way.
bool NaheAmHalben(double t, double abstand) { return 0.5 - std::abs(t - plattform::Gerundet(t)) < abstand; }

// HorizontWinkel's tenths for a precessed star, the altitude as the arc sine of z
// over the length: the single precision sine and cosine of the latitude leave the
// vector 1e-7 off unit length; root, quotient and arc sine cost half the arc
// tangent. Both differ from it by rounding, below 3e-11 tenths even at 89.95
// degrees, where the arc sine is at its worst; within 1e-9 of a half the arc
// tangent decides.
Zehntelort PraezessionsZehntel(const astro::Vektor& v) {
  constexpr double ABSTAND = 1e-9;  // tenths
  const double sinus = v.z / std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  const int16_t azimut = Zehntel(astro::Vollwinkel(v.y, v.x) * astro::BOGEN_ZU_GRAD);
  const double t = 10 * (std::asin(sinus) * astro::BOGEN_ZU_GRAD);
  if (NaheAmHalben(t, ABSTAND)) return {azimut, Zehntel(HorizontWinkel(v).hoehe_grad)};
  return {azimut, static_cast<int16_t>(Round(t))};
}

// The exact theory's tenths, the altitude lifted by the refraction as the sheets lift it.
Zehntelort GenaueZehntel(const astro::Vektor& v) {
  const double hoehe = std::asin(v.z / std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));  // radians
  return {Zehntel(astro::Vollwinkel(v.y, v.x) * astro::BOGEN_ZU_GRAD),
          Zehntel((hoehe + astro::genau::Lichtbrechung(hoehe)) / astro::genau::GRAD)};
}

// The exact theory's turn into the horizon: precession, nutation and the
// hour angle of the apparent sidereal time, at the latitude in double
// precision (EINGABE_BREITE is degrees and minutes, as the sheets take it).
astro::Drehung GenaueDrehung(const astro::Zustand& a) {
  const astro::SinCos breite = astro::SinCosVon(astro::Dezimal(a.EINGABE_BREITE) * astro::genau::GRAD);
  return astro::Nacheinander(InDenHorizont(breite.cos, breite.sin, a.STERN_ZEIT * astro::genau::STUNDE),
                             astro::genau::PraezessionNutation(astro::genau::TTAusUT1(astro::WeltzeitJD(a))));
}

// cos and sin of the polar picture's angle 360 - A, in single precision.
struct Polarwinkel {
  float cos_a, sin_a;
};

Polarwinkel PolarwinkelVon(double azimut) {
  const float a = static_cast<float>((360 - azimut) * GRAD_ZU_BOGEN);
  return {std::cos(a), std::sin(a)};
}

// The same for every stored azimuth, tenths of a degree 0 to 3600: the
// values PolarwinkelVon gives for them, computed once.
constexpr int AZIMUT_ZEHNTEL = 3600;
const plattform::Tabelle<Polarwinkel, AZIMUT_ZEHNTEL + 1>& PolarwinkelTafel() {
  static const auto tafel = [] {
    plattform::Tabelle<Polarwinkel, AZIMUT_ZEHNTEL + 1> t{};
    for (int zehntel = 0; zehntel <= AZIMUT_ZEHNTEL; ++zehntel) t[zehntel] = PolarwinkelVon(zehntel / 10.0);
    return t;
  }();
  return tafel;
}

Punkt PolarerPunktMit(const Kontext& k, Polarwinkel w, double hoehe) {
  const Zustand& s = k.sky;
  const float z = static_cast<float>(90 - hoehe);  // zenith distance
  return {s.MITTE_X + Round(k.grafik.B_F * k.grafik.POLARFAKTOR_X * w.cos_a * z),
          s.MITTE_Y + Round(w.sin_a * z * s.POLARFAKTOR_Y)};
}

// A star at its stored azimuth and altitude in the polar picture.
Punkt PolarerSternPunkt(const Kontext& k, const grafik::STERN& stern) {
  const int zehntel = stern.AZI_LISTE;
  const double hoehe = stern.HOEHE_LISTE / 10.0;
  if (zehntel < 0 || zehntel > AZIMUT_ZEHNTEL) return PolarerPunkt(k, zehntel / 10.0, hoehe);
  return PolarerPunktMit(k, PolarwinkelTafel()[zehntel], hoehe);
}

// The same in the picture of K_P, shifted by `verschiebung` degrees in the cartesian strip.
Punkt Projiziert(const Kontext& k, const grafik::STERN& stern, double verschiebung) {
  if (k.grafik.K_P == 'P') return PolarerSternPunkt(k, stern);
  return KartesischerPunkt(k, stern.AZI_LISTE / 10.0 + verschiebung, stern.HOEHE_LISTE / 10.0);
}

// The figure line from this star's drawn point to the next star of the list.
void Figurlinie(Kontext& k, const grafik::Nummeriert& n, Punkt von, double verschiebung) {
  const Zustand& s = k.sky;
  const grafik::ZEIGER naechster = n.stern.NAECHSTER;
  const int8_t magn = n.stern.MAGN;
  if (n.nummer >= FIGURSTERNE || !s.FIGUREN_AN || magn >= 50 || magn % 2 == 0 || !naechster) return;
  const Punkt bis = Gespiegelt(k, Projiziert(k, *naechster, verschiebung));
  if (std::abs(bis.x - von.x) > FIGUR_BREITE) return;
  if (k.grafik.K_P != 'P' && std::abs(bis.y - von.y) > FIGUR_HOEHE) return;
  plattform::Grafik& g = k.p.grafik;
  g.SetLineStyle(plattform::USERBIT_LINE, FIGURMUSTER, 1);
  g.Line(Pixel16(von.x), Pixel16(von.y), Pixel16(bis.x), Pixel16(bis.y));
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
}

// A text centred on the point in the default font.
void Beschriftung(plattform::Grafik& g, int x, int y, std::string_view text) {
  g.SetTextStyle(plattform::DEFAULT_FONT, plattform::HORIZ_DIR, 1);
  g.SetTextJustify(plattform::CENTER_TEXT, plattform::CENTER_TEXT);
  g.OutTextXY(x, y, text);
}

// Size of each body's circles (index 1 Sun .. 10 Moon).
constexpr plattform::Tabelle<int, 11> KOERPER_GROESSE = {0, 15, 4, 4, 4, 4, 4, 3, 3, 3, 10};

struct Strich {
  int x1, y1, x2, y2;
};
constexpr std::array<Strich, 5> VENUS_KREUZ = {
    {{1, 5, 1, 9}, {-1, 5, -1, 9}, {0, 5, 0, 9}, {-3, 7, 3, 7}, {-3, 8, 3, 8}}};
constexpr std::array<Strich, 5> MARS_PFEIL = {
    {{3, -4, 8, -9}, {4, -4, 9, -9}, {10, -5, 10, -9}, {9, -6, 9, -9}, {3, -9, 9, -9}}};

void Striche(plattform::Grafik& g, int x, int y, const std::array<Strich, 5>& striche) {
  for (const Strich& s : striche) g.Line(x + s.x1, y + s.y1, x + s.x2, y + s.y2);
}

// The letter of a body and its row offset; Sun and Moon write theirs inside the circles.
struct Marke {
  const char* text;
  int dy;
};
constexpr plattform::Tabelle<Marke, 11> KOERPER_MARKE = {{{{"", 0},
                                                           {"S", 1},
                                                           {"m", 10},
                                                           {"", 0},
                                                           {"", 0},
                                                           {"J", 15},
                                                           {"S", 15},
                                                           {"U", 10},
                                                           {"N", -10},
                                                           {"P", -10},
                                                           {"M", 1}}}};

void KoerperZeichnen(plattform::Grafik& g, int n, int x, int y) {
  const int groesse = KOERPER_GROESSE[n];
  if (n == 1) {
    g.Circle(x, y, 13);
    g.Circle(x, y, 17);
  } else if (n == 10) {
    g.Circle(x, y, 12);
  } else {
    g.Line(x + 1, y, x - 1, y);
    g.Line(x, y + 1, x, y - 1);
  }
  g.Circle(x, y, groesse);
  g.Circle(x, y, groesse + 2);
  if (n == 3) Striche(g, x, y, VENUS_KREUZ);
  if (n == 4) Striche(g, x, y, MARS_PFEIL);
  if (n == 6) {  // Saturn's ring
    g.Ellipse(x, y, 120, 70, 16, 2);
    g.Ellipse(x, y, 0, 20, 16, 2);
  }
  if (*KOERPER_MARKE[n].text) Beschriftung(g, x, y + KOERPER_MARKE[n].dy, KOERPER_MARKE[n].text);
}

// The dotted circle of zenith distance z: a pixel every `schritt` degrees from 1.
void Hoehenkreis(Kontext& k, int z, int schritt) {
  const Zustand& s = k.sky;
  for (int t = 1; t < 360; t += schritt) {
    const double w = t * GRAD_ZU_BOGEN;
    const Punkt p{s.MITTE_X + Round(k.grafik.B_F * k.grafik.POLARFAKTOR_X * z * std::cos(w)),
                  s.MITTE_Y + Round(z * std::sin(w) * s.POLARFAKTOR_Y)};
    const Punkt q = Gespiegelt(k, p);
    k.p.grafik.PutPixel(q.x, q.y, common::HELLCYAN);
  }
}

// The buttons of the lower corners: the left ones reach to this column, the
// right ones start this far left of GetMaxX; the default font is 8 pixels wide.
constexpr int KNOEPFE_LINKS_BIS = 67, KNOEPFE_RECHTS_AB = 46, ZEICHENBREITE = 8;

// A label of the azimuth scale that the shown buttons would cut ("160" read as "60").
bool UnterDenKnoepfen(const Kontext& k, int x, std::string_view text) {
  if (!k.sky.EINGABE.INFOS_ZEIGEN) return false;
  const int halb = ZEICHENBREITE * static_cast<int>(text.size()) / 2;
  return x - halb <= KNOEPFE_LINKS_BIS || x + halb >= k.p.grafik.GetMaxX() - KNOEPFE_RECHTS_AB;
}

// Label of the azimuth a on the cartesian scale.
std::string AzimutText(int a) {
  switch (a) {
    case 90:
      return "E";
    case 180:
      return "S";
    case 270:
      return "W";
    case 360:
      return "N";
    default:
      return std::to_string(astro::UmEineRunde(a, 360));
  }
}

// How far single-precision STERN_AZIMUT_SCHNELL may lie from the same turn in
// double precision, tenths of a degree, twice the bound of its roundings: a
// component of the direction is off by up to 6e-7, so the azimuth by 4.9e-4
// tenths over the horizontal length plus 3.3e-4 (the arc tangent and its
// single-precision pi and 2 pi), the altitude by 7.4e-4; the latitude made a
// unit vector turns the direction by up to 6e-8 radians, 3.4e-5 tenths more.
// The formula moves a component that is exactly 0 to 1e-5, which turns the
// azimuth by 1e-5 radians over the horizontal length: below the length 0.02
// (within 1.15 degrees of the zenith) that could pass the half from a
// multiple of 90 degrees, so there the formula decides.
constexpr double AZIMUT_ABSTAND = 0.8e-3, AZIMUT_ABSTAND_MAL_LAENGE = 1e-3, HOEHE_ABSTAND = 1.6e-3;
constexpr double ZENITNAH_LAENGE2 = 0.02 * 0.02;
constexpr float STERNZEIT_GRENZE = 7;  // radians: the bounds hold for hour angles below 8

// The square of how far azimuth tenths of a direction with the horizontal
// length squared `laenge2` must lie from a half to round as single precision
// does: at least AZIMUT_ABSTAND plus AZIMUT_ABSTAND_MAL_LAENGE over the length
// (whose square is below twice the sum of the squares).
double AzimutAbstand2(double laenge2) {
  return 2 * AZIMUT_ABSTAND * AZIMUT_ABSTAND + 2 * AZIMUT_ABSTAND_MAL_LAENGE * AZIMUT_ABSTAND_MAL_LAENGE / laenge2;
}

// Whether azimuth tenths a lie nearer to a half than the root of `abstand2`,
// or next to north, where the formula gives 0 or 3600.
bool AzimutUnsicher(double a, double abstand2) {
  constexpr double SUEDEN = AZIMUT_ZEHNTEL / 2.0;
  const double abstand = 0.5 - std::abs(a - plattform::Gerundet(a));
  return (abstand * abstand < abstand2) | (std::abs(a - SUEDEN) > SUEDEN - 1);
}

// STERN_AZIMUT_SCHNELL's tenths for the stars of one pass, from the
// double-precision turn of the hour angle of its single-precision sidereal
// time and of the latitude: the altitude as the arc sine of z over the star's
// length (the two-digit sine and cosine leave its vector up to 1 % off unit
// length), which the turn keeps. Where the two could round differently, the
// formula itself decides.
class GespeicherteOrte {
 public:
  GespeicherteOrte(const Zustand& s, float sternzeit_bogen)
      : s_(s),
        sternzeit_bogen_(sternzeit_bogen),
        drehung_(InDenHorizontNormiert(s, sternzeit_bogen)),
        schnell_(std::abs(sternzeit_bogen) < STERNZEIT_GRENZE) {}

  Zehntelort operator()(const grafik::STERN& stern) const {
    if (!schnell_ || static_cast<uint16_t>(stern.REKT_NEU) > REKT_HUNDERTSTEL) return Formel(stern);
    const astro::SinCos& r = tafeln_.rekt[stern.REKT_NEU];
    const double cos_d = tafeln_.hundertstel[stern.COS + 128], sin_d = tafeln_.hundertstel[stern.SIN + 128];
    const astro::Vektor v = astro::Angewandt(drehung_, {cos_d * r.cos, cos_d * r.sin, sin_d});
    // The order keeps few doubles across the library calls, which may change
    // every register of them: the length before atan2, its check before asin.
    const double laenge2 = v.x * v.x + v.y * v.y;
    const bool zenitnah = laenge2 < ZENITNAH_LAENGE2;
    const double azimut_abstand2 = AzimutAbstand2(laenge2);
    // At the zenith the quotient may pass 1 by a rounding.
    const double sinus = std::clamp(v.z / std::sqrt(cos_d * cos_d + sin_d * sin_d), -1.0, 1.0);
    constexpr double ZEHNTEL_JE_BOGEN = 10 / GRAD_ZU_BOGEN;  // the formula's division, within a rounding
    const double a = ZEHNTEL_JE_BOGEN * astro::Vollwinkel(v.y, v.x);
    const bool azimut_unsicher = zenitnah | AzimutUnsicher(a, azimut_abstand2);
    const auto azimut = static_cast<int16_t>(Round(a));
    const double h = ZEHNTEL_JE_BOGEN * std::asin(sinus);
    if (azimut_unsicher | NaheAmHalben(h, HOEHE_ABSTAND)) [[unlikely]]
      return Formel(stern);
    return {azimut, static_cast<int16_t>(Round(h))};
  }

 private:
  // cos and sin of every stored right ascension REKT_NEU (0 to 628 hundredths
  // of a radian) and 0.01f * k for every stored sine and cosine k, each taken
  // in single precision as the formula takes it.
  static constexpr int REKT_HUNDERTSTEL = 628;
  struct Tafeln {
    plattform::Tabelle<astro::SinCos, REKT_HUNDERTSTEL + 1> rekt;
    plattform::Tabelle<double, 256> hundertstel;
  };
  static const Tafeln& TafelnAnlegen() {
    static const Tafeln tafeln = [] {
      Tafeln t{};
      for (int r = 0; r <= REKT_HUNDERTSTEL; ++r) t.rekt[r] = astro::SinCosVon(0.01f * static_cast<float>(r));
      for (int k = -128; k <= 127; ++k) t.hundertstel[k + 128] = 0.01f * static_cast<float>(k);
      return t;
    }();
    return tafeln;
  }

  [[gnu::cold, gnu::noinline]] Zehntelort Formel(const grafik::STERN& stern) const {
    const Horizontort o = STERN_AZIMUT_SCHNELL(s_, sternzeit_bogen_, stern);
    return {Zehntel(o.azimut_grad), Zehntel(o.hoehe_grad)};
  }

  const Zustand& s_;
  float sternzeit_bogen_;
  astro::Drehung drehung_;
  bool schnell_;
  const Tafeln& tafeln_ = TafelnAnlegen();
};

}  // namespace

Horizontort STERN_AZIMUT_GENAU(const Zustand& s, double sternzeit_stunden, double rekt_stunden, double dekl_bogen) {
  const double rekt_bogen = rekt_stunden * astro::STUNDE_ZU_BOGEN;
  const float H = static_cast<float>(sternzeit_stunden * astro::STUNDE_ZU_BOGEN - rekt_bogen);
  return Horizontieren(s, static_cast<float>(std::cos(dekl_bogen)), static_cast<float>(std::sin(dekl_bogen)), H, true);
}

Horizontort STERN_AZIMUT_SCHNELL(const Zustand& s, float sternzeit_bogen, const grafik::STERN& stern) {
  return Horizontieren(s, 0.01f * static_cast<float>(stern.COS), 0.01f * static_cast<float>(stern.SIN),
                       sternzeit_bogen - 0.01f * static_cast<float>(stern.REKT_NEU), false);
}

void STERNE_HORIZONT(Kontext& k, const astro::Zustand& a) {
  Zustand& s = k.sky;
  // The exact theory precesses every date, with its bias and nutation, and refracts.
  const bool genau = a.THEORIE == astro::Theorie::Genau;
  const bool praezession = genau || a.JJ < 1900 || a.JJ > 2100;
  const double sternzeit = a.STERN_ZEIT * astro::STUNDE_ZU_BOGEN;  // radians
  const auto sternzeit_bogen = static_cast<float>(sternzeit);
  // Outside those years one turn takes each star's place of 2000.0 to the date and into the horizon.
  const astro::Drehung drehung =
      genau         ? GenaueDrehung(a)
      : praezession ? astro::Nacheinander(InDenHorizont(s, sternzeit), astro::PraezessionsDrehung(a.JULIANISCHES_DATUM))
                    : astro::Drehung{};
  const GespeicherteOrte gespeichert(s, sternzeit_bogen);
  for (const auto [stern, nummer] : grafik::SternFolge(k.grafik.WURZEL, k.grafik.STERNE)) {
    const Zehntelort ort = genau         ? GenaueZehntel(astro::Angewandt(drehung, stern.RICHTUNG_2000))
                           : praezession ? PraezessionsZehntel(astro::Angewandt(drehung, stern.RICHTUNG_2000))
                                         : gespeichert(stern);
    stern.AZI_LISTE = ort.azimut;
    stern.HOEHE_LISTE = ort.hoehe;
    Fortschritt(k, nummer);
  }
  s.AZIMUT_UND_HOEHE_BERECHNET = true;
}

Punkt KartesischerPunkt(const Kontext& k, double azimut, double hoehe) {
  const Zustand& s = k.sky;
  return {Round(s.X_ACHSEN_FAKTOR * azimut * k.grafik.B_F - s.RECHTER_RAND),
          Round(s.HORIZONT_ZEILE - s.Y_ACHSEN_FAKTOR * hoehe)};
}

Punkt PolarerPunkt(const Kontext& k, double azimut, double hoehe) {
  return PolarerPunktMit(k, PolarwinkelVon(azimut), hoehe);
}

Punkt Gespiegelt(const Kontext& k, Punkt p) {
  if (!k.sky.SPIEGELN) return p;
  return {k.p.grafik.GetMaxX() - p.x, k.p.grafik.GetMaxY() - p.y};
}

void STERN_ZEICHNEN(Kontext& k, const grafik::Nummeriert& n, Punkt p, double verschiebung) {
  plattform::Grafik& g = k.p.grafik;
  grafik::STERN& stern = n.stern;
  const Punkt q = Gespiegelt(k, {Pixel16(p.x), Pixel16(p.y)});
  const int16_t x = Pixel16(q.x), y = Pixel16(q.y);
  const bool im_feld = k.grafik.K_P == 'P' ? q.y < g.GetMaxY() && q.x > 0 : q.y < FELD_UNTEN && q.x > FELD_LINKS;
  if (im_feld) {
    if (q.x < g.GetMaxX()) stern.STERN_POS_X = x;
    if (q.y > 0) stern.STERN_POS_Y = y;
    g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
    if (stern.STERN_POS_X > 0 && stern.STERN_POS_Y > 0) grafik::PUT_STAR(g, k.grafik, x, y, stern.MAGN);
  }
  Figurlinie(k, n, q, verschiebung);
}

void STERNE_KARTESISCH(Kontext& k) {
  Zustand& s = k.sky;
  // Azimuths at the field's edges: the widest field looking north reaches past
  // -80 or 440 degrees, and the copies fill it there as well (with a margin for
  // the symbols and the figure lines that enter the field).
  constexpr double RAND_GRAD = 10;
  const double grad_je_spalte = 1 / (s.X_ACHSEN_FAKTOR * k.grafik.B_F);
  const double links = (FELD_LINKS + s.RECHTER_RAND) * grad_je_spalte - RAND_GRAD;
  const double rechts = (k.p.grafik.GetMaxX() + s.RECHTER_RAND) * grad_je_spalte + RAND_GRAD;
  for (const grafik::Nummeriert n : grafik::SternFolge(k.grafik.WURZEL, k.grafik.STERNE)) {
    n.stern.STERN_POS_X = n.stern.STERN_POS_Y = 0;
    const double A = n.stern.AZI_LISTE / 10.0, h = n.stern.HOEHE_LISTE / 10.0;
    const auto zeichne = [&](double verschiebung) {
      STERN_ZEICHNEN(k, n, KartesischerPunkt(k, A + verschiebung, h), verschiebung);
    };
    zeichne(0);
    if (A > 280 || A - 360 > links) {
      zeichne(-360);
    }
    if (A < 80 || A + 360 < rechts) {
      zeichne(360);
    }
  }
}

void STERNE_POLAR(Kontext& k) {
  const double grenze = k.grafik.POLARFAKTOR_X == 2.5   ? -30
                        : k.grafik.POLARFAKTOR_X == 5.0 ? 10
                                                        : 40;  // lowest altitude drawn
  for (const grafik::Nummeriert n : grafik::SternFolge(k.grafik.WURZEL, k.grafik.STERNE)) {
    n.stern.STERN_POS_X = n.stern.STERN_POS_Y = 0;
    if (n.stern.HOEHE_LISTE / 10.0 <= grenze) continue;
    STERN_ZEICHNEN(k, n, PolarerSternPunkt(k, n.stern), 0);
  }
}

plattform::Tabelle<Horizontort, 11> KOERPER_IM_HORIZONT(const Zustand& s, const astro::Zustand& a) {
  plattform::Tabelle<Horizontort, 11> orte{};
  if (a.THEORIE == astro::Theorie::Genau) {
    const auto genau = astro::GenaueHorizontorte(a);
    for (int n = 1; n <= 10; ++n) orte[n] = {genau[n].azimut / astro::genau::GRAD, genau[n].hoehe / astro::genau::GRAD};
    return orte;
  }
  for (int n = 1; n <= 10; ++n)
    orte[n] = STERN_AZIMUT_GENAU(s, a.STERN_ZEIT, a.REKT_LISTE[n], a.DEKL_LISTE[n] * GRAD_ZU_BOGEN);
  return orte;
}

void PLANETEN_EINTRAGEN(Kontext& k, const astro::Zustand& a) {
  const Zustand& s = k.sky;
  plattform::Grafik& g = k.p.grafik;
  if (s.X_ACHSEN_FAKTOR <= 2) return;
  const plattform::Tabelle<Horizontort, 11> orte = KOERPER_IM_HORIZONT(s, a);
  for (int n = 1; n <= 10; ++n) {
    const Horizontort& o = orte[n];
    Punkt p;
    if (k.grafik.K_P == 'P') {
      p = PolarerPunkt(k, o.azimut_grad, o.hoehe_grad);
    } else {
      p = KartesischerPunkt(k, o.azimut_grad, o.hoehe_grad);
      if (p.x < 0)
        p = KartesischerPunkt(k, o.azimut_grad + 360, o.hoehe_grad);
      else if (p.x > g.GetMaxX())
        p = KartesischerPunkt(k, o.azimut_grad - 360, o.hoehe_grad);
    }
    p = Gespiegelt(k, p);
    KoerperZeichnen(g, n, Pixel16(p.x), Pixel16(p.y));
  }
}

void KARTESISCHER_RAHMEN(Kontext& k) {
  Zustand& s = k.sky;
  plattform::Grafik& g = k.p.grafik;
  const int max_x = g.GetMaxX(), max_y = g.GetMaxY();
  const auto zeile = [&](int y) { return s.SPIEGELN ? max_y - y : y; };
  g.Rectangle(FELD_LINKS, 1, max_x, FELD_UNTEN);
  g.Line(FELD_LINKS, zeile(s.HORIZONT_ZEILE), max_x, zeile(s.HORIZONT_ZEILE));
  s.RECHTER_RAND =
      static_cast<int16_t>(Round(k.grafik.B_F * (Round(s.BLICK_AZIMUT * s.X_ACHSEN_FAKTOR) - Round(max_x / 2.0))));
  g.SetLineStyle(plattform::DOTTED_LINE, 0, 1);
  const int schritt = s.X_ACHSEN_FAKTOR < 4 ? 3 : 1;
  for (int i = -9; i <= 45; i += schritt) {
    const int a = 10 * i;
    int x = Round(s.X_ACHSEN_FAKTOR * k.grafik.B_F * a) - s.RECHTER_RAND;
    if (s.SPIEGELN) x = max_x - x;
    if (x <= FELD_LINKS) continue;
    const std::string text = AzimutText(a);
    if (!UnterDenKnoepfen(k, x, text)) Beschriftung(g, x, 340, text);
    if (s.GITTER == 'J') {
      g.SetColor(common::HELLCYAN);
      g.Line(x, 1, x, max_y - 20);
    }
    g.SetColor(common::WEISS);
  }
  for (int i = -9; i <= 9; ++i) {
    const int h = 10 * i;
    const int y = s.HORIZONT_ZEILE - Round(s.Y_ACHSEN_FAKTOR * h);
    Beschriftung(g, 15, zeile(y), std::to_string(h));
    if (s.GITTER == 'J' && y < FELD_UNTEN) {
      g.SetColor(common::HELLCYAN);
      g.Line(FELD_LINKS, zeile(y), max_x - 1, zeile(y));
    }
    g.SetColor(common::WEISS);
  }
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
  STERNE_KARTESISCH(k);
}

void POLARER_RAHMEN(Kontext& k) {
  Zustand& s = k.sky;
  plattform::Grafik& g = k.p.grafik;
  const int max_x = g.GetMaxX(), max_y = g.GetMaxY();
  s.MITTE_X = static_cast<int16_t>(Round(max_x / 2.0));
  s.MITTE_Y = static_cast<int16_t>(Round(max_y / 2.0));
  s.X_ACHSEN_FAKTOR = 3;
  g.SetLineStyle(plattform::DOTTED_LINE, 0, 1);
  g.Line(10, s.MITTE_Y, max_x - 10, s.MITTE_Y);
  const bool sp = s.SPIEGELN;
  Beschriftung(g, 6, s.MITTE_Y, sp ? "N" : "S");
  Beschriftung(g, max_x - 6, s.MITTE_Y, sp ? "S" : "N");
  Beschriftung(g, s.MITTE_X, max_y - 5, sp ? "E" : "W");
  Beschriftung(g, s.MITTE_X, 7, sp ? "W" : "E");
  g.Line(s.MITTE_X, 10, s.MITTE_X, max_y - 10);
  for (const int dx : {-270, 270})
    for (const int dy : {-180, 180}) g.Line(s.MITTE_X, s.MITTE_Y, s.MITTE_X + dx, s.MITTE_Y + dy);
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
  Hoehenkreis(k, 90, 2);
  Hoehenkreis(k, 60, 3);
  Hoehenkreis(k, 30, 6);
  g.SetColor(common::WEISS);
  STERNE_POLAR(k);
}

void HIMMEL_ZEICHNEN(Kontext& k, const astro::Zustand& a) {
  plattform::Grafik& g = k.p.grafik;
  g.Rectangle(0, 0, g.GetMaxX(), g.GetMaxY());
  if (k.grafik.K_P == 'P')
    POLARER_RAHMEN(k);
  else
    KARTESISCHER_RAHMEN(k);
  PLANETEN_EINTRAGEN(k, a);
}

}  // namespace nb4::sky

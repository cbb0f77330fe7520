#include "nb4/ecliptic/sterne.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "nb4/astro/genau_praezession.h"
#include "nb4/astro/genau_zeit.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/praezession.h"
#include "nb4/astro/reell.h"
#include "nb4/ecliptic/projektion.h"
#include "nb4/grafik/stern_symbol.h"
#include "nb4/kontext.h"

namespace nb4::ecliptic {
namespace {

using plattform::Grafik;

constexpr int16_t GANZE_KARTE_STERNE = 434;  // the whole chart takes stars 1 to 433
constexpr int FIGUREN_STERNE = 500;          // figure lines start from the first 499 stars only
constexpr double FIGUR_RA_GRENZE = 10;       // hh.mm: no figure line across 0 h
constexpr uint16_t PUNKTE_1_AUS_4 = 0x1111;

// How a pass carries the catalogue's places of 2000.0 to the observation's
// date: not at all, by the classic rotation in longitude, or in the exact
// theory by its bias, precession and nutation, turned once for the pass.
struct Sternpraezession {
  bool an;
  std::optional<astro::Drehung> genau;
};

Sternpraezession PraezessionDesDurchgangs(const Kontext& k, bool praezession) {
  if (!praezession || k.astro.THEORIE != astro::Theorie::Genau) return {praezession, std::nullopt};
  return {true, astro::genau::PraezessionNutation(astro::genau::TTAusUT1(astro::WeltzeitJD(k.astro)))};
}

// The place of `stern` for the chart: hh.mm and dd.mm.
astro::Sternort SternOrt(const Kontext& k, const grafik::STERN& stern, const Sternpraezession& praezession) {
  const astro::Sternort ort{stern.REKT / 100.0, stern.DEKL / 100.0};
  if (!praezession.an) return ort;
  return praezession.genau ? astro::Gedreht(ort, *praezession.genau)
                           : astro::Praezession(ort, k.astro.JULIANISCHES_DATUM);
}

bool ImBild(const Zustand& e, int x, int y, int oben) {
  return oben < y && y < e.UNTERER_RAND && LINKER_RAND < x && x < e.MAXX;
}

// Rows a star symbol of the whole chart reaches above its centre: the plus, or its rings by MAGN.
int Reichweite(const grafik::STERN& stern) { return stern.MAGN < 0 ? 4 : stern.MAGN < 20 ? 2 : 1; }

// Whether the pass draws the star in row y. The whole chart keeps its
// symbols below the title and the meridian scale, which stars north of
// about +67 degrees would cover.
bool SternGezeigt(const Zustand& e, const grafik::STERN& stern, int y) {
  return e.X_ACHSEN_FAKTOR != 1 || y - Reichweite(stern) > KOPF_UNTEN;
}

// Where the identification finds the star drawn at screen place p. A star
// the whole chart leaves out under its title cannot be found either; of the
// copies beyond 0 h only one on the screen counts.
void Fundort(const Zustand& e, grafik::STERN& stern, Punkt p, bool kopie) {
  if (p.y >= 330 || p.x <= 20 || !SternGezeigt(e, stern, p.y)) return;
  if (kopie && p.x >= 720) return;
  if (p.x < 720) stern.STERN_POS_X = p.x;
  if (p.y > 0) stern.STERN_POS_Y = p.y;
}

// A star at screen place p, on the whole chart as a plus
// with rings by MAGN; in the sections the symbol of the planetarium.
void SternZeichnen(Kontext& k, const grafik::STERN& stern, Punkt p, const Himmelsfenster& fenster) {
  const Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  const Punkt f = fenster(p);
  if (e.X_ACHSEN_FAKTOR == 1) {
    if (!SternGezeigt(e, stern, p.y)) return;
    if (p.y < e.UNTERER_RAND)
      for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        g.PutPixel(f.x + dx, f.y + dy, k.grafik.PIXELFARBE);
    if (stern.MAGN < 20) {
      if (stern.MAGN < 0) {
        g.Circle(f.x, f.y, 4);
        g.Circle(f.x, f.y, 1);
      }
      g.Circle(f.x, f.y, 2);
    }
  } else if (ImBild(e, p.x, p.y, 25)) {
    g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
    grafik::PUT_STAR(g, k.grafik, f.x, f.y, stern.MAGN);
  }
}

// Right ascension and declination (hours, degrees) of the next
// star of the figure, unless the line to it would cross 0 h (RA0 in hh.mm).
std::optional<std::pair<double, double>> FigurZiel(const Kontext& k, const grafik::STERN& stern, float ra0,
                                                   const Sternpraezession& praezession) {
  const grafik::ZEIGER naechster = stern.NAECHSTER;
  if (!naechster) return std::nullopt;
  const astro::Sternort ziel = SternOrt(k, *naechster, praezession);
  if (std::abs(ziel.rekt_hhmm - ra0) > FIGUR_RA_GRENZE) return std::nullopt;
  return std::pair{astro::Dezimal(ziel.rekt_hhmm), astro::Dezimal(ziel.dekl_ddmm)};
}

// A dotted figure line from screen place `von` to `ziel`.
void FigurLinie(Kontext& k, Punkt von, Punkt ziel, const Himmelsfenster& fenster) {
  // On the whole chart no line runs up into the title and the meridian scale.
  if (k.ekliptik.X_ACHSEN_FAKTOR == 1 && ziel.y <= KOPF_UNTEN) return;
  Grafik& g = k.p.grafik;
  const Punkt a = fenster(von), b = fenster(ziel);
  g.SetLineStyle(plattform::USERBIT_LINE, PUNKTE_1_AUS_4, 1);  // the star symbols draw solid
  g.MoveTo(a.x, a.y);
  g.LineTo(b.x, b.y);
}

}  // namespace

void SternDurchgang(Kontext& k, bool praezedieren) {
  Zustand& e = k.ekliptik;
  Grafik& g = k.p.grafik;
  const Himmelsfenster fenster(k);
  const Sternpraezession praezession = PraezessionDesDurchgangs(k, praezedieren);
  e.EKLIPTIK_STERNE = e.X_ACHSEN_FAKTOR == 1 ? GANZE_KARTE_STERNE : k.grafik.STERNE;
  for (const auto [stern, nummer] : grafik::SternFolge(k.grafik.WURZEL, k.grafik.STERNE)) {
    stern.STERN_POS_X = 0;
    stern.STERN_POS_Y = 0;
    if (nummer >= e.EKLIPTIK_STERNE) continue;  // not in this picture: not to be found either
    const astro::Sternort ort = SternOrt(k, stern, praezession);
    const float ra0 = static_cast<float>(ort.rekt_hhmm);
    const double ra = astro::Dezimal(ort.rekt_hhmm), dekl = astro::Dezimal(ort.dekl_ddmm);
    const bool figur = nummer < FIGUREN_STERNE && stern.MAGN % 2 != 0;  // odd codes, negative ones too
    const auto ziel = figur ? FigurZiel(k, stern, ra0, praezession) : std::nullopt;
    for (const double versatz : Versaetze(e)) {
      const Punkt p = Projektion(k, ra + versatz, dekl, e.MITTE);
      Fundort(e, stern, p, versatz != 0);
      SternZeichnen(k, stern, p, fenster);
      if (ziel && ImBild(e, p.x, p.y, LINKER_RAND))
        FigurLinie(k, p, Projektion(k, ziel->first + versatz, ziel->second, e.MITTE), fenster);
    }
  }
  g.SetLineStyle(plattform::SOLID_LINE, 0, 1);
}

}  // namespace nb4::ecliptic

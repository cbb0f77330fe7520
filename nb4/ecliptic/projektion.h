#pragma once
// Where the chart puts the sky: its frame, the factors of the whole chart and
// of its five sections, right ascension and declination to screen places,
// and the viewport that keeps a section's sky inside the frame.
#include <span>

#include "nb4/ecliptic/zustand.h"
#include "nb4/grafik/zustand.h"
#include "nb4/kontext_vorwaerts.h"

namespace plattform {
class Grafik;
}

namespace nb4::ecliptic {

inline constexpr int LINKER_RAND = 30;  // column of the chart's left frame line
inline constexpr int KOPF_UNTEN = 26;   // row of the frame line under the title and the meridian scale
inline constexpr double LAYOUT_BREITE = 720;

// Screen column and row of right ascension `ra` (hours) and declination
// `dekl` (degrees) for the current section; `mitte` is the equator's row
// (MITTE, or the fixed 160 the bodies are put with).
using grafik::Punkt;
Punkt Projektion(const Kontext& k, double ra, double dekl, int mitte);

// The factors of the whole chart (section 0).
void GanzeKarte(ecliptic::Zustand& e);

// The factors of section `nummer` (0 the whole chart, 1 to 5); on a screen
// narrower than the layout (`b_f`) section 1 starts a little further east.
void AusschnittSetzen(ecliptic::Zustand& e, int nummer, double b_f);

// Right-ascension shifts (hours) at which the sky is drawn. Sections 1 and 5
// reach beyond 0 h, so a section also draws everything at RA +- 24 h (at most
// one of the three places lies inside it); the whole chart draws each thing once.
std::span<const double> Versaetze(const ecliptic::Zustand& e);

// The sky of a section stays inside the chart's frame: while this lives the
// drawing goes through a viewport clipped to the inside of the frame, whose
// coordinates the call operator makes of screen places. The whole chart draws
// on the full screen.
class Himmelsfenster {
 public:
  explicit Himmelsfenster(Kontext& k);
  ~Himmelsfenster();
  Himmelsfenster(const Himmelsfenster&) = delete;
  Himmelsfenster& operator=(const Himmelsfenster&) = delete;

  Punkt operator()(Punkt p) const { return {static_cast<int16_t>(p.x - ecke_.x), static_cast<int16_t>(p.y - ecke_.y)}; }

 private:
  plattform::Grafik& g_;
  Punkt ecke_{0, 0};
};

}  // namespace nb4::ecliptic

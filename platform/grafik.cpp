#include "platform/grafik.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/konsole.h"
#include "platform/runden.h"
#include "platform/tabelle.h"

namespace plattform {
namespace {

constexpr int SEITEN = 2;
// Line patterns of styles 0 to 3, bit 15 first.
constexpr Tabelle<uint16_t, 4> LINIENMUSTER = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

// Fill patterns 0 to 11: eight rows, bit 7 the leftmost pixel.
constexpr Tabelle<std::array<uint8_t, 8>, 12> FUELLMUSTER = {{{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty: background
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slashes
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // slashes
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // backslashes
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // light backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleave
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
}}};

constexpr double GRAD = std::numbers::pi / 180;

// First-quadrant points (dx, dy >= 0) of the ellipse with radii a and b,
// by the midpoint method.
template <typename F>
void Viertelellipse(int a, int b, F punkt) {
  if (a == 0 || b == 0) {
    for (int dx = 0; dx <= a; ++dx) punkt(dx, 0);
    for (int dy = 0; dy <= b; ++dy) punkt(0, dy);
    return;
  }
  const double a2 = double(a) * a, b2 = double(b) * b;
  int x = 0, y = b;
  double px = 0, py = 2 * a2 * y;
  double p = b2 - a2 * b + 0.25 * a2;
  while (px < py) {
    punkt(x, y);
    ++x;
    px += 2 * b2;
    if (p < 0) {
      p += b2 + px;
    } else {
      --y;
      py -= 2 * a2;
      p += b2 + px - py;
    }
  }
  p = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
  while (y >= 0) {
    punkt(x, y);
    --y;
    py -= 2 * a2;
    if (p > 0) {
      p += a2 - py;
    } else {
      ++x;
      px += 2 * b2;
      p += a2 - py + px;
    }
  }
}

}  // namespace

Grafik::Grafik(Konsole& text) : text_(text), seiten_(SEITEN * BILD_PIXEL, 0) {}

void Grafik::InitGraph(int& treiber, int& modus) {
  if (treiber == DETECT) {
    treiber = EGA;
    modus = EGAHI;
  } else if ((treiber != EGA && treiber != VGA) || modus != EGAHI) {
    ergebnis_ = treiber == EGA || treiber == VGA ? grInvalidMode : grNotDetected;
    return;
  }
  std::fill(seiten_.begin(), seiten_.end(), 0);
  Grundeinstellung();
  aktiv_ = true;
  ergebnis_ = grOk;
}

void Grafik::Grundeinstellung() {
  aktive_seite_ = sichtbare_seite_ = 0;
  hintergrund_ = 0;
  farbe_ = 15;
  linienmuster_ = LINIENMUSTER[SOLID_LINE];
  fuellmuster_ = FUELLMUSTER[SOLID_FILL];
  fuellfarbe_ = 15;
  fenster_ = clip_ = {0, 0, GetMaxX(), GetMaxY()};
  cp_x_ = cp_y_ = 0;
  bogen_ = {};
  schrift_ = DEFAULT_FONT;
  richtung_ = HORIZ_DIR;
  groesse_ = 1;
  mal_x_ = durch_x_ = mal_y_ = durch_y_ = 1;
  just_h_ = LEFT_TEXT;
  just_v_ = TOP_TEXT;
}

int Grafik::GraphResult() {
  const int ergebnis = ergebnis_;
  ergebnis_ = grOk;
  return ergebnis;
}

// The text mode comes back as the adapter sets it up: blank cells in light
// grey on black and the default cursor shape.
void Grafik::Verlassen() {
  if (!aktiv_) return;
  aktiv_ = false;
  const uint8_t attribut = text_.TextAttr();
  text_.SetTextAttr(0x07);
  text_.ClrScr();
  text_.SetTextAttr(attribut);
  text_.SetCursorForm(11, 12);
}

void Grafik::CloseGraph() { Verlassen(); }
void Grafik::RestoreCrtMode() { Verlassen(); }

void Grafik::SetBkColor(int farbe) { hintergrund_ = static_cast<uint8_t>(farbe & 0x0F); }
void Grafik::SetColor(int farbe) { farbe_ = static_cast<uint8_t>(farbe & 0x0F); }

void Grafik::SetLineStyle(int stil, uint16_t muster, int) {
  if (stil == USERBIT_LINE)
    linienmuster_ = muster;
  else if (stil >= SOLID_LINE && stil <= DASHED_LINE)
    linienmuster_ = LINIENMUSTER[stil];
  else
    ergebnis_ = grError;
}

void Grafik::SetFillStyle(int muster, int farbe) {
  if (muster < 0 || muster >= static_cast<int>(FUELLMUSTER.size())) {
    ergebnis_ = grError;
    return;
  }
  fuellmuster_ = FUELLMUSTER[muster];
  fuellfarbe_ = static_cast<uint8_t>(farbe & 0x0F);
}

void Grafik::SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  if (x1 < 0 || y1 < 0 || x2 > GetMaxX() || y2 > GetMaxY() || x1 > x2 || y1 > y2) {
    ergebnis_ = grError;
    return;
  }
  fenster_ = {x1, y1, x2, y2};
  clip_ = clip ? fenster_ : Rechteck{0, 0, GetMaxX(), GetMaxY()};
  cp_x_ = cp_y_ = 0;
}

void Grafik::ClearViewPort() {
  uint8_t* seite = Seite(aktive_seite_);
  for (int y = fenster_.y1; y <= fenster_.y2; ++y)
    std::fill(seite + PixelStelle(fenster_.x1, y), seite + PixelStelle(fenster_.x2 + 1, y), 0);
  cp_x_ = cp_y_ = 0;
}

void Grafik::ClearDevice() {
  std::fill(Seite(aktive_seite_), Seite(aktive_seite_) + BILD_PIXEL, 0);
  cp_x_ = cp_y_ = 0;
}

void Grafik::Punkt(int x, int y, uint8_t farbe) {
  if (x < clip_.x1 || x > clip_.x2 || y < clip_.y1 || y > clip_.y2) return;
  Seite(aktive_seite_)[PixelStelle(x, y)] = farbe;
}

void Grafik::PutPixel(int x, int y, int farbe) {
  Punkt(fenster_.x1 + x, fenster_.y1 + y, static_cast<uint8_t>(farbe & 0x0F));
}

int Grafik::GetPixel(int x, int y) const {
  x += fenster_.x1;
  y += fenster_.y1;
  if (x < 0 || x > GetMaxX() || y < 0 || y > GetMaxY()) return 0;
  return Seite(aktive_seite_)[PixelStelle(x, y)];
}

// Bresenham from the first point to the second, both ends included; the
// pattern starts anew with every line. Rows and columns, the frames and grids
// of the views, go as runs.
void Grafik::Strecke(int x1, int y1, int x2, int y2, uint16_t muster) {
  if (y1 == y2) return Lauf(x1, x2, y1, false, muster);
  if (x1 == x2) return Lauf(y1, y2, x1, true, muster);
  if (AusserhalbDesClips(x1, y1, x2, y2)) return;
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // Both coordinates move one way only: one step past the clip's far edge in
  // either, and no later pixel can land (lines into the sky below the horizon).
  const int hinter_x = (sx > 0 ? clip_.x2 : clip_.x1) + sx, hinter_y = (sy > 0 ? clip_.y2 : clip_.y1) + sy;
  int fehler = dx + dy;
  for (unsigned i = 0;; ++i) {
    if (muster & (0x8000u >> (i & 15))) Punkt(x1, y1, farbe_);
    if (x1 == x2 && y1 == y2) return;
    const int doppelt = 2 * fehler;
    if (doppelt >= dy) {
      fehler += dy;
      x1 += sx;
      if (x1 == hinter_x) return;
    }
    if (doppelt <= dx) {
      fehler += dx;
      y1 += sy;
      if (y1 == hinter_y) return;
    }
  }
}

// No pixel of the line between the points can land: its bounding box misses the clip.
bool Grafik::AusserhalbDesClips(int x1, int y1, int x2, int y2) const {
  return std::max(x1, x2) < clip_.x1 || std::min(x1, x2) > clip_.x2 || std::max(y1, y2) < clip_.y1 ||
         std::min(y1, y2) > clip_.y2;
}

// The pixels Bresenham's walk sets on a row (x from `von` to `bis` at y =
// `quer`) or a column (y from `von` to `bis` at x = `quer`), as one run over
// the clipped part: pixel i from the first point is lit by bit 15 - i % 16.
void Grafik::Lauf(int von, int bis, int quer, bool senkrecht, uint16_t muster) {
  const auto [laengs1, laengs2] = senkrecht ? std::pair(clip_.y1, clip_.y2) : std::pair(clip_.x1, clip_.x2);
  const auto [quer1, quer2] = senkrecht ? std::pair(clip_.x1, clip_.x2) : std::pair(clip_.y1, clip_.y2);
  const int erster = std::max(std::min(von, bis), laengs1), letzter = std::min(std::max(von, bis), laengs2);
  if (quer < quer1 || quer > quer2 || erster > letzter) return;
  const int anzahl = letzter - erster + 1, abstand = senkrecht ? BILD_BREITE : 1;
  uint8_t* pixel = Seite(aktive_seite_) + (senkrecht ? PixelStelle(quer, erster) : PixelStelle(erster, quer));
  if (muster == 0xFFFF && !senkrecht) {
    std::fill(pixel, pixel + anzahl, farbe_);
    return;
  }
  // Unsigned, so that a first point far off the screen wraps instead of
  // overflowing; only the lowest four bits count.
  const unsigned richtung = von <= bis ? 1u : ~0u;
  unsigned i = (static_cast<unsigned>(erster) - static_cast<unsigned>(von)) * richtung;
  for (int k = 0; k < anzahl; ++k, pixel += abstand, i += richtung)
    if (muster & (0x8000u >> (i & 15))) *pixel = farbe_;
}

void Grafik::Line(int x1, int y1, int x2, int y2) {
  Strecke(fenster_.x1 + x1, fenster_.y1 + y1, fenster_.x1 + x2, fenster_.y1 + y2, linienmuster_);
}

void Grafik::MoveTo(int x, int y) {
  cp_x_ = x;
  cp_y_ = y;
}

void Grafik::LineTo(int x, int y) {
  Line(cp_x_, cp_y_, x, y);
  MoveTo(x, y);
}

void Grafik::Rectangle(int x1, int y1, int x2, int y2) {
  Line(x1, y1, x2, y1);
  Line(x2, y1, x2, y2);
  Line(x2, y2, x1, y2);
  Line(x1, y2, x1, y1);
}

// The points of the ellipse whose angle lies from `start` counterclockwise to
// `ende`; the angle is the ellipse's parameter, as GetArcCoords reports it.
// The point of angle t is (x + xr cos t, y - yr sin t) with the radii as
// given, so a negative radius puts it on the far side of the centre.
void Grafik::BogenPunkte(int x, int y, int start, int ende, int xr, int yr) {
  const int ax = std::abs(xr), ay = std::abs(yr);
  const int vx = xr < 0 ? -1 : 1, vy = yr < 0 ? -1 : 1;
  int spanne = ende - start;
  spanne = spanne > 0 && spanne % 360 == 0 ? 360 : ((spanne % 360) + 360) % 360;
  const int anfang = ((start % 360) + 360) % 360;
  const int mx = fenster_.x1 + x, my = fenster_.y1 + y;
  const auto setze = [&](int dx, int dy) {
    if (spanne == 360) return Punkt(mx + dx, my + dy, farbe_);
    double winkel = std::atan2(-double(dy) * vy * ax, double(dx) * vx * ay) / GRAD - anfang;
    while (winkel < -1e-9) winkel += 360;
    if (winkel <= spanne + 1e-9 || winkel >= 360 - 1e-9) Punkt(mx + dx, my + dy, farbe_);
  };
  Viertelellipse(ax, ay, [&](int dx, int dy) {
    setze(dx, dy);
    setze(-dx, dy);
    setze(dx, -dy);
    setze(-dx, -dy);
  });
}

// The arc's points, and its centre and ends for GetArcCoords.
void Grafik::Bogen(int x, int y, int start, int ende, int xr, int yr) {
  BogenPunkte(x, y, start, ende, xr, yr);
  bogen_ = {x,
            y,
            x + Round(xr * std::cos(start * GRAD)),
            y - Round(yr * std::sin(start * GRAD)),
            x + Round(xr * std::cos(ende * GRAD)),
            y - Round(yr * std::sin(ende * GRAD))};
}

// GetArcCoords goes on reporting the last Arc or Ellipse, so that a point
// found with an arc stays readable after circles are drawn around it.
// Leaves GetArcCoords at the last arc: only the points, without their trigonometry.
void Grafik::Circle(int x, int y, int radius) { BogenPunkte(x, y, 0, 360, radius, Round(radius * ASPEKT)); }

void Grafik::Arc(int x, int y, int start, int ende, int radius) {
  Bogen(x, y, start, ende, radius, Round(radius * ASPEKT));
}

void Grafik::Ellipse(int x, int y, int start, int ende, int x_radius, int y_radius) {
  Bogen(x, y, start, ende, x_radius, y_radius);
}

// Scan-line fill of the 4-connected area of pixels that are not of colour
// `rand`, inside the clipping window; the pattern is fixed to the screen.
void Grafik::FloodFill(int x, int y, int rand) {
  x += fenster_.x1;
  y += fenster_.y1;
  const uint8_t grenze = static_cast<uint8_t>(rand & 0x0F);
  uint8_t* seite = Seite(aktive_seite_);
  const auto innen = [&](int px, int py) {
    return px >= clip_.x1 && px <= clip_.x2 && py >= clip_.y1 && py <= clip_.y2;
  };
  if (!innen(x, y) || seite[PixelStelle(x, y)] == grenze) return;
  std::vector<bool> besucht(BILD_PIXEL, false);
  const auto offen = [&](int px, int py) {
    return innen(px, py) && !besucht[PixelStelle(px, py)] && seite[PixelStelle(px, py)] != grenze;
  };
  std::vector<std::pair<int, int>> stapel = {{x, y}};
  while (!stapel.empty()) {
    auto [px, py] = stapel.back();
    stapel.pop_back();
    if (!offen(px, py)) continue;
    int links = px, rechts = px;
    while (offen(links - 1, py)) --links;
    while (offen(rechts + 1, py)) ++rechts;
    for (int i = links; i <= rechts; ++i) {
      besucht[PixelStelle(i, py)] = true;
      const bool gesetzt = fuellmuster_[py & 7] & (0x80 >> (i & 7));
      seite[PixelStelle(i, py)] = gesetzt ? fuellfarbe_ : 0;
    }
    // One seed for each open run next to this one; a run that reaches past
    // `links` gets its seed at `links`.
    for (const int ny : {py - 1, py + 1})
      for (int i = links; i <= rechts; ++i)
        if (offen(i, ny) && (i == links || !offen(i - 1, ny))) stapel.emplace_back(i, ny);
  }
}

void Grafik::SetActivePage(int seite) {
  if (seite == 0 || seite == 1)
    aktive_seite_ = seite;
  else
    ergebnis_ = grError;
}

void Grafik::SetVisualPage(int seite) {
  if (seite == 0 || seite == 1)
    sichtbare_seite_ = seite;
  else
    ergebnis_ = grError;
}

void Grafik::Male(Bild& bild) const {
  std::copy(Seite(sichtbare_seite_), Seite(sichtbare_seite_) + BILD_PIXEL, bild.pixel.begin());
  bild.palette = STANDARD_PALETTE;
  bild.palette[0] = STANDARD_PALETTE[hintergrund_];
}

}  // namespace plattform

// Graphics text: the 8 x 8 bitmap font and the stroked sans-serif font,
// horizontal or turned a quarter to the left (read from bottom to top).
#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/grafik.h"
#include "platform/runden.h"
#include "platform/schriften.h"
#include "platform/strichschrift.h"
#include "platform/tabelle.h"

namespace plattform {
namespace {

constexpr int MAX_GROESSE = 10;

// Pixels per font unit of the stroked font for sizes 1 to 10. Size 4 is the
// reference of SetUserCharSize. Chosen so that the texts of the views fit
// their places: size 6 the title box, sizes 2 to 4 the side panels.
constexpr Tabelle<double, MAX_GROESSE + 1> STRICH_BREITE = {0, 0.45, 0.6, 0.7, 0.85, 1.1, 1.6, 2.0, 2.4, 2.9, 3.5};
// Rows per font unit relative to columns: the strokes keep the font's own
// shape on the 4:3 monitor only in part, so capitals stay legible at size 2.
constexpr double STRICH_HOCH = 0.85;

constexpr int STRICH_HOEHE = STRICH_GRUNDLINIE - STRICH_OBERKANTE;

}  // namespace

void Grafik::SetTextStyle(int schrift, int richtung, int groesse) {
  if (schrift != DEFAULT_FONT && schrift != SANS_SERIF_FONT) {
    ergebnis_ = grInvalidFontNum;
    schrift = DEFAULT_FONT;
  }
  schrift_ = schrift;
  richtung_ = richtung == VERT_DIR ? VERT_DIR : HORIZ_DIR;
  groesse_ = std::clamp(groesse, 0, MAX_GROESSE);
}

void Grafik::SetUserCharSize(int mal_x, int durch_x, int mal_y, int durch_y) {
  if (mal_x <= 0 || durch_x <= 0 || mal_y <= 0 || durch_y <= 0) {
    ergebnis_ = grError;
    return;
  }
  mal_x_ = mal_x;
  durch_x_ = durch_x;
  mal_y_ = mal_y;
  durch_y_ = durch_y;
  if (schrift_ == SANS_SERIF_FONT) groesse_ = 0;
}

void Grafik::SetTextJustify(int horizontal, int vertikal) {
  just_h_ = std::clamp(horizontal, LEFT_TEXT, RIGHT_TEXT);
  just_v_ = std::clamp(vertikal, BOTTOM_TEXT, TOP_TEXT);
}

Grafik::Massstab Grafik::StrichMassstab() const {
  if (groesse_ == 0) return {STRICH_BREITE[4] * mal_x_ / durch_x_, STRICH_BREITE[4] * STRICH_HOCH * mal_y_ / durch_y_};
  return {STRICH_BREITE[groesse_], STRICH_BREITE[groesse_] * STRICH_HOCH};
}

double Grafik::StrichBreite(std::string_view text) const {
  double breite = 0;
  for (const char c : text) {
    const StrichZeichen z = StrichGlyphe(static_cast<uint8_t>(c));
    breite += z.rechts - z.links;
  }
  return breite;
}

int Grafik::TextWidth(std::string_view text) const {
  if (schrift_ == DEFAULT_FONT) return 8 * std::max(groesse_, 1) * static_cast<int>(text.size());
  return Round(StrichBreite(text) * StrichMassstab().x);
}

// The stroked font's height reaches from the top of the capitals to the baseline.
int Grafik::TextHeight(std::string_view) const {
  if (schrift_ == DEFAULT_FONT) return 8 * std::max(groesse_, 1);
  return Round(STRICH_HOEHE * StrichMassstab().y) + 1;
}

// The text's box (width along the text, height across it) is placed by the
// justification around (x, y); turned text turns the box with it.
void Grafik::OutTextXY(int x, int y, std::string_view text) {
  const int breite = TextWidth(text), hoehe = TextHeight(text);
  const bool waagrecht = richtung_ == HORIZ_DIR;
  const int aus_x = waagrecht ? breite : hoehe, aus_y = waagrecht ? hoehe : breite;
  const int links = fenster_.x1 + x - (just_h_ == CENTER_TEXT ? aus_x / 2 : just_h_ == RIGHT_TEXT ? aus_x - 1 : 0);
  const int oben = fenster_.y1 + y - (just_v_ == CENTER_TEXT ? aus_y / 2 : just_v_ == BOTTOM_TEXT ? aus_y - 1 : 0);
  if (schrift_ == DEFAULT_FONT) return BitmapText(links, oben, breite, text);
  // A point of the text's own frame (u along the text, v downwards across it).
  const auto abbilden = [&](double u, double v) -> std::pair<int, int> {
    const int iu = Round(u), iv = Round(v);
    return waagrecht ? std::pair{links + iu, oben + iv} : std::pair{links + iv, oben + breite - 1 - iu};
  };
  const Massstab m = StrichMassstab();
  double stift = 0;  // font units along the text
  for (const char c : text) {
    const StrichZeichen z = StrichGlyphe(static_cast<uint8_t>(c));
    bool unten = false;
    std::pair<int, int> vorher{};
    for (const StrichPunkt& p : z.punkte) {
      if (p.x == STIFT_HOCH) {
        unten = false;
        continue;
      }
      const auto jetzt = abbilden((stift + p.x - z.links) * m.x, (p.y - STRICH_OBERKANTE) * m.y);
      if (unten) Strecke(vorher.first, vorher.second, jetzt.first, jetzt.second, 0xFFFF);
      vorher = jetzt;
      unten = true;
    }
    stift += z.rechts - z.links;
  }
}

// The 8 x 8 font, each set bit of a glyph's rows a square of n x n pixels at
// (u, v) of the text's own frame; in whole pixels, as the stroked font's
// rounding leaves them. All pixels have one colour, so their order is free.
void Grafik::BitmapText(int links, int oben, int breite, std::string_view text) {
  const int n = std::max(groesse_, 1);
  const bool waagrecht = richtung_ == HORIZ_DIR;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto& glyphe = SCHRIFT_8X8[static_cast<uint8_t>(text[i])];
    for (int zeile = 0; zeile < 8; ++zeile)
      // The set bits, rightmost column first.
      for (unsigned bits = glyphe[static_cast<std::size_t>(zeile)]; bits != 0; bits &= bits - 1) {
        const int spalte = 7 - std::countr_zero(bits);
        for (int du = 0; du < n; ++du)
          for (int dv = 0; dv < n; ++dv) {
            const int u = (8 * static_cast<int>(i) + spalte) * n + du, v = zeile * n + dv;
            if (waagrecht)
              Punkt(links + u, oben + v, farbe_);
            else
              Punkt(links + v, oben + breite - 1 - u, farbe_);
          }
      }
  }
}

}  // namespace plattform

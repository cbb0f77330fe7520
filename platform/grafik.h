#pragma once
// The 640 x 350, 16-colour, two-page graphics screen with the operations the
// views use, under their BGI names. Pure model: it draws palette indices into
// its pages and paints the visible page into a Bild on request.
//
// Coordinates are pixels, (0, 0) at the top left, relative to the viewport.
// Colour 0 is the background: it shows the colour set with SetBkColor.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/bild.h"

namespace plattform {

class Konsole;

// GraphResult codes.
constexpr int grOk = 0;
constexpr int grNotDetected = -2;
constexpr int grError = -11;
constexpr int grInvalidMode = -10;
constexpr int grInvalidFontNum = -14;

// Drivers and the one mode: 640 x 350, 16 colours, two pages.
constexpr int DETECT = 0;
constexpr int EGA = 3;
constexpr int VGA = 9;
constexpr int EGAHI = 1;  // also VGAMED

// SetLineStyle
constexpr int SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3, USERBIT_LINE = 4;
// SetFillStyle: 0 empty (background) ... 11 close dots
constexpr int EMPTY_FILL = 0, SOLID_FILL = 1, CLOSE_DOT_FILL = 11;
// PutImage
constexpr int COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4;
// SetTextStyle
constexpr int DEFAULT_FONT = 0, SANS_SERIF_FONT = 3;
constexpr int HORIZ_DIR = 0, VERT_DIR = 1;
// SetTextJustify
constexpr int LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2;
constexpr int BOTTOM_TEXT = 0, TOP_TEXT = 2;

struct ArcCoordsType {
  int x, y;            // centre
  int xstart, ystart;  // first and last point of the last arc
  int xend, yend;
};

// Width and height of a circle as it shows on the 4:3 monitor: a radius of r
// columns is r * ASPEKT rows.
constexpr double ASPEKT = (BILD_HOEHE * 4.0) / (BILD_BREITE * 3.0);

class Grafik {
 public:
  // Leaving graphics shows the text console again, as a fresh text mode:
  // blank cells, default cursor (the contents were lost to the graphics mode).
  explicit Grafik(Konsole& text);

  bool Aktiv() const { return aktiv_; }

  // treiber DETECT finds the adapter (EGA, EGAHI) without more; EGA or VGA
  // with mode EGAHI starts the screen: both pages cleared, defaults set.
  void InitGraph(int& treiber, int& modus);
  int GetGraphMode() const { return EGAHI; }
  int GraphResult();  // result of the last operation; reading resets it to grOk
  void CloseGraph();
  void RestoreCrtMode();  // text console; pages and settings are kept

  int GetMaxX() const { return BILD_BREITE - 1; }
  int GetMaxY() const { return BILD_HOEHE - 1; }

  void SetBkColor(int farbe);
  int GetBkColor() const { return hintergrund_; }
  void SetColor(int farbe);
  int GetColor() const { return farbe_; }
  // stil 0 solid, 1 dotted, 2 centre line, 3 dashed, 4 `muster` (bit 15 first).
  // Lines are one pixel thick whatever `dicke` says.
  void SetLineStyle(int stil, uint16_t muster, int dicke);
  void SetFillStyle(int muster, int farbe);

  void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
  void ClearViewPort();  // the viewport in colour 0; current point to (0, 0)
  void ClearDevice();    // the active page in colour 0; current point to (0, 0)

  void MoveTo(int x, int y);
  int GetX() const { return cp_x_; }
  int GetY() const { return cp_y_; }
  void LineTo(int x, int y);
  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void PutPixel(int x, int y, int farbe);
  int GetPixel(int x, int y) const;

  // Angles in degrees, counterclockwise from 3 o'clock; from start to end,
  // over 360 when end < start. Circles and arcs are drawn solid. A negative
  // radius turns every point through the centre (the arc of angles + 180).
  void Circle(int x, int y, int radius);
  void Arc(int x, int y, int start, int ende, int radius);
  void Ellipse(int x, int y, int start, int ende, int x_radius, int y_radius);
  ArcCoordsType GetArcCoords() const { return bogen_; }  // of the last Arc or Ellipse

  // Fills the area around (x, y) bounded by pixels of colour `rand`.
  void FloodFill(int x, int y, int rand);

  // An image is 4 header bytes (width - 1, height - 1, 16 bits each) and one
  // byte per pixel, row by row. Buffers smaller than the image are refused.
  uint32_t ImageSize(int x1, int y1, int x2, int y2) const;
  void GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> puffer);
  void PutImage(int x, int y, std::span<const uint8_t> puffer, int art);

  void SetActivePage(int seite);
  void SetVisualPage(int seite);

  // font 0: the 8 x 8 font, each dot size x size; font 3: the stroked font,
  // size 1 to 10, or 0 for the size of SetUserCharSize (a fraction of size 4).
  // SetUserCharSize also switches an active stroked font to that size.
  void SetTextStyle(int schrift, int richtung, int groesse);
  void SetUserCharSize(int mal_x, int durch_x, int mal_y, int durch_y);
  void SetTextJustify(int horizontal, int vertikal);
  // Font, direction, size and justification as set, to be put back after a
  // text of another style.
  struct TextEinstellung {
    int schrift, richtung, groesse, horizontal, vertikal;
  };
  TextEinstellung GetTextSettings() const { return {schrift_, richtung_, groesse_, just_h_, just_v_}; }
  void SetTextSettings(const TextEinstellung& t) {
    schrift_ = t.schrift;
    richtung_ = t.richtung;
    groesse_ = t.groesse;
    just_h_ = t.horizontal;
    just_v_ = t.vertikal;
  }
  void OutTextXY(int x, int y, std::string_view text);  // cp437
  int TextWidth(std::string_view text) const;
  int TextHeight(std::string_view text) const;

  void Male(Bild& bild) const;

 private:
  struct Rechteck {
    int x1, y1, x2, y2;
  };
  struct Massstab {
    double x, y;  // pixels per font unit
  };

  void Grundeinstellung();
  void Verlassen();
  uint8_t* Seite(int seite) { return seiten_.data() + static_cast<std::size_t>(seite) * BILD_PIXEL; }
  const uint8_t* Seite(int seite) const { return seiten_.data() + static_cast<std::size_t>(seite) * BILD_PIXEL; }
  // Absolute screen pixel, clipped.
  void Punkt(int x, int y, uint8_t farbe);
  void Strecke(int x1, int y1, int x2, int y2, uint16_t muster);           // absolute
  bool AusserhalbDesClips(int x1, int y1, int x2, int y2) const;           // absolute
  void Lauf(int von, int bis, int quer, bool senkrecht, uint16_t muster);  // absolute
  void Bogen(int x, int y, int start, int ende, int xr, int yr);
  void BogenPunkte(int x, int y, int start, int ende, int xr, int yr);
  Massstab StrichMassstab() const;
  void BitmapText(int links, int oben, int breite, std::string_view text);
  double StrichBreite(std::string_view text) const;  // font units

  Konsole& text_;
  bool aktiv_ = false;
  int ergebnis_ = grOk;
  std::vector<uint8_t> seiten_;
  int aktive_seite_ = 0, sichtbare_seite_ = 0;
  uint8_t hintergrund_ = 0;
  uint8_t farbe_ = 15;
  uint16_t linienmuster_ = 0xFFFF;
  std::array<uint8_t, 8> fuellmuster_{};
  uint8_t fuellfarbe_ = 15;
  Rechteck fenster_{};  // viewport, absolute
  Rechteck clip_{};     // where drawing lands, absolute
  int cp_x_ = 0, cp_y_ = 0;
  ArcCoordsType bogen_{};
  int schrift_ = 0, richtung_ = 0, groesse_ = 1;
  int mal_x_ = 1, durch_x_ = 1, mal_y_ = 1, durch_y_ = 1;
  int just_h_ = LEFT_TEXT, just_v_ = TOP_TEXT;
};

}  // namespace plattform

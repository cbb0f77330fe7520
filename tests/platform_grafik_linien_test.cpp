// Horizontal, vertical and diagonal lines against a walk of their own: every
// style and thickness, both directions, inside, across and outside the clip window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/grafik.h"
#include "platform/konsole.h"
#include "platform/tabelle.h"
#include "tests/hilfen/testnamen.h"

namespace {

using namespace plattform;

// Selects the drawing call under test; the expected picture is walked by Strecke in each case.
enum class Art { Line, LineTo, Rectangle };

// Viewport corners in screen coordinates, both included. Without clip the origin still moves to
// (x1, y1), but drawing may go on to the edge of the screen.
struct Fenster {
  int x1, y1, x2, y2;
  bool clip;
};
constexpr Fenster GANZ = {0, 0, BILD_BREITE - 1, BILD_HOEHE - 1, true};

// The defaults are a thin solid line on the whole screen, so simple cases give only their points.
// The pattern counts only with USERBIT_LINE.
struct LinienFall {
  std::string name;
  Art art;
  int x1, y1, x2, y2;  // relative to the viewport
  int stil = SOLID_LINE;
  uint16_t muster = 0;
  int dicke = 1;
  Fenster fenster = GANZ;
};

constexpr uint8_t GRUND = 3, TINTE = 14;
// Indexed by the line style, read from the highest bit: 0xCCCC is two pixels on and two off,
// 0xFC78 six on, three off, four on, three off, and 0xF8F8 five on and three off.
constexpr plattform::Tabelle<uint16_t, 4> STIL_MUSTER = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

// The screen as it should be: from the first point to the last one pixel at
// a time, the i-th lit when bit 15 - i % 16 of the pattern is set, and only
// where the clip window is.
class Erwartung {
 public:
  explicit Erwartung(const LinienFall& f) : f_(f) { bild_.pixel.fill(GRUND); }

  // Works only for horizontal, vertical and 45-degree lines: each step moves by -1, 0 or 1 per
  // axis, and at any other slope the walk would miss the end point and not stop.
  void Strecke(int x1, int y1, int x2, int y2) {
    const uint16_t muster = f_.stil == USERBIT_LINE ? f_.muster : STIL_MUSTER[f_.stil];
    const int sx = (x2 > x1) - (x2 < x1), sy = (y2 > y1) - (y2 < y1);
    for (int i = 0;; ++i) {
      const int x = x1 + i * sx, y = y1 + i * sy;
      // The index also runs through clipped pixels, so the pattern keeps its phase: a line from x
      // = -37 reaches x = 0 at i = 37, which reads bit 10.
      if ((muster >> (15 - i % 16)) & 1) Setzen(f_.fenster.x1 + x, f_.fenster.y1 + y);
      // Tested after the pixel is set, so a line from a point to itself still has one step.
      if (x == x2 && y == y2) return;
    }
  }
  const Bild& bild() const { return bild_; }

 private:
  // Takes screen coordinates. With clipping off the limit is the whole screen, which also keeps
  // the access inside the picture.
  void Setzen(int x, int y) {
    const Fenster grenze = f_.fenster.clip ? f_.fenster : GANZ;
    if (x >= grenze.x1 && x <= grenze.x2 && y >= grenze.y1 && y <= grenze.y2) bild_.bei(x, y) = TINTE;
  }
  // Only a reference: the case must outlive this object, as the test parameter does.
  const LinienFall& f_;
  Bild bild_;
};

class Linien : public ::testing::TestWithParam<LinienFall> {
 protected:
  Linien() : g(text) {
    int treiber = DETECT, modus = 0;
    g.InitGraph(treiber, modus);
    // The screen in GRUND, so that a line that sets its gaps shows.
    std::vector<uint8_t> grund(g.ImageSize(0, 0, g.GetMaxX(), g.GetMaxY()));
    g.GetImage(0, 0, g.GetMaxX(), g.GetMaxY(), grund);
    // The first four bytes hold the image's size and must survive, or PutImage would not know its
    // dimensions; only the pixels after them are overwritten.
    std::fill(grund.begin() + 4, grund.end(), GRUND);
    g.PutImage(0, 0, grund, COPY_PUT);
  }
  // Declared before g, which is constructed with it.
  Konsole text;
  Grafik g;
};

TEST_P(Linien, WieSchrittFuerSchritt) {
  const LinienFall& f = GetParam();
  g.SetViewPort(f.fenster.x1, f.fenster.y1, f.fenster.x2, f.fenster.y2, f.fenster.clip);
  g.SetLineStyle(f.stil, f.muster, f.dicke);
  g.SetColor(TINTE);
  // Stops if the viewport or line style was refused, before a drawing difference could hide the
  // cause.
  ASSERT_EQ(g.GraphResult(), grOk);
  Erwartung e(f);
  switch (f.art) {
    case Art::Line:
      g.Line(f.x1, f.y1, f.x2, f.y2);
      e.Strecke(f.x1, f.y1, f.x2, f.y2);
      break;
    case Art::LineTo:
      g.MoveTo(f.x1, f.y1);
      g.LineTo(f.x2, f.y2);
      // The current point goes to the given end in viewport coordinates, even where that end is
      // clipped, as at x = -70 in LineTo_Geschnitten.
      EXPECT_EQ(g.GetX(), f.x2);
      EXPECT_EQ(g.GetY(), f.y2);
      e.Strecke(f.x1, f.y1, f.x2, f.y2);
      break;
    case Art::Rectangle:
      g.Rectangle(f.x1, f.y1, f.x2, f.y2);
      // Top, right, bottom, left in one round. Each side starts the pattern afresh, and a corner
      // is lit when either of its two sides lights it.
      e.Strecke(f.x1, f.y1, f.x2, f.y1);
      e.Strecke(f.x2, f.y1, f.x2, f.y2);
      e.Strecke(f.x2, f.y2, f.x1, f.y2);
      e.Strecke(f.x1, f.y2, f.x1, f.y1);
      break;
  }
  const auto bild = std::make_unique<Bild>();
  g.Male(*bild);
  if (bild->pixel == e.bild().pixel) return;
  // The pictures differ here, so the search is sure to stop. Pixels lie row by row: index 12810 is
  // column 10 in row 20 at 640 per row.
  std::size_t i = 0;
  while (bild->pixel[i] == e.bild().pixel[i]) ++i;
  ADD_FAILURE() << "erster Unterschied bei (" << i % BILD_BREITE << ", " << i / BILD_BREITE
                << "): " << int(bild->pixel[i]) << " statt " << int(e.bild().pixel[i]);
}

// 200 by 100 pixels, so 199 and 99 are the last coordinates inside, and 200, 100 and -1 the first
// outside.
constexpr Fenster MITTE = {100, 50, 299, 149, true};
constexpr Fenster MITTE_OFFEN = {100, 50, 299, 149, false};

std::vector<LinienFall> Faelle() {
  std::vector<LinienFall> faelle;
  // Each line in both directions, with every style.
  const struct {
    const char* name;
    // Slanted entries need equal distances in x and y, as Strecke demands.
    int x1, y1, x2, y2;
    Fenster fenster;
  } STRECKEN[] = {
      {"Rahmenzeile", 0, 0, 639, 0, GANZ},
      {"Rahmenspalte", 639, 0, 639, 349, GANZ},
      {"Waagrecht", 17, 200, 530, 200, GANZ},
      {"Senkrecht", 321, 3, 321, 298, GANZ},
      {"KurzWaagrecht", 40, 7, 45, 7, GANZ},
      {"KurzSenkrecht", 40, 7, 40, 9, GANZ},
      {"WaagrechtLinksGeschnitten", -37, 20, 150, 20, MITTE},
      {"WaagrechtRechtsGeschnitten", 150, 20, 413, 20, MITTE},
      {"WaagrechtBeidseitsGeschnitten", -5, 99, 203, 99, MITTE},
      {"SenkrechtObenGeschnitten", 0, -21, 0, 60, MITTE},
      {"SenkrechtUntenGeschnitten", 199, 60, 199, 171, MITTE},
      {"SenkrechtBeidseitsGeschnitten", 77, -3, 77, 100, MITTE},
      {"WaagrechtUeberDenBildschirm", -2000, 340, 3000, 340, GANZ},
      {"SenkrechtUeberDenBildschirm", 5, -1000, 5, 1500, GANZ},
      {"WaagrechtOhneClip", -60, 10, 250, 10, MITTE_OFFEN},
      {"SenkrechtOhneClip", 30, -45, 30, 230, MITTE_OFFEN},
      {"WaagrechtUeberDemFenster", 10, -1, 150, -1, MITTE},
      {"WaagrechtUnterDemFenster", 10, 100, 150, 100, MITTE},
      {"SenkrechtLinksVomFenster", -1, 10, -1, 90, MITTE},
      {"SenkrechtRechtsVomFenster", 200, 10, 200, 90, MITTE},
      {"WaagrechtNebenDemFenster", 201, 30, 260, 30, MITTE},
      {"SenkrechtUnterDemFenster", 50, 101, 50, 140, MITTE},
      {"WaagrechtNebenDemBildschirm", -300, 20, -1, 20, GANZ},
      {"SenkrechtUnterDemBildschirm", 600, 350, 600, 700, GANZ},
      {"SchraegDurchDasFenster", -30, -20, 150, 160, MITTE},
      {"SchraegAusDemFensterHinaus", 150, 50, 250, -50, MITTE},
      {"SchraegDurchDieEcke", 190, 90, 215, 115, MITTE},
      {"SchraegNebenDemFenster", 210, 10, 260, 60, MITTE},
      {"SchraegUnterDemFenster", 20, 101, 70, 151, MITTE},
      {"SchraegOhneClip", -40, -40, 240, 240, MITTE_OFFEN},
      {"SchraegUeberDenBildschirm", -1000, 1000, 1000, -1000, GANZ},
  };
  // clang-format off
  const struct {
    const char* name;
    int stil;
    // Read only for the USERBIT_LINE rows. 0x8001 lights the first and last of 16 pixels; 1 lights
    // only the sixteenth, so the six-pixel line stays dark.
    uint16_t muster;
  } STILE[] = {{"Voll", SOLID_LINE, 0},
               {"Punkte", DOTTED_LINE, 0},
               {"Strichpunkt", CENTER_LINE, 0},
               {"Striche", DASHED_LINE, 0},
               {"Eigen8001", USERBIT_LINE, 0x8001},
               {"Eigen0001", USERBIT_LINE, 1},
               {"Eigen0000", USERBIT_LINE, 0},
               {"EigenFFFF", USERBIT_LINE, 0xFFFF},
               {"Eigen5A3C", USERBIT_LINE, 0x5A3C}};
  // clang-format on
  for (const auto& s : STRECKEN)
    for (const auto& st : STILE)
      for (const bool rueckwaerts : {false, true}) {
        // Span, style and direction together make the name unique, as in Waagrecht_Voll_hin.
        LinienFall f{testnamen::Aus(s.name, st.name, rueckwaerts ? "zurueck" : "hin"),
                     Art::Line,
                     s.x1,
                     s.y1,
                     s.x2,
                     s.y2,
                     st.stil,
                     st.muster};
        // Swaps the ends, so the pattern starts from the other side: Waagrecht then runs from 530
        // down to 17.
        if (rueckwaerts) f.x1 = s.x2, f.y1 = s.y2, f.x2 = s.x1, f.y2 = s.y1;
        f.fenster = s.fenster;
        faelle.push_back(f);
      }
  // One point, with a pattern that sets its first pixel and one that does not.
  faelle.push_back({"Punkt_Voll", Art::Line, 8, 8, 8, 8});
  faelle.push_back({"Punkt_Eigen7FFF", Art::Line, 8, 8, 8, 8, USERBIT_LINE, 0x7FFF});
  // The last pixel inside the window, (299, 149) on the screen.
  faelle.push_back({"Punkt_AmRand", Art::Line, 199, 99, 199, 99, SOLID_LINE, 0, 1, MITTE});
  // The thickness changes nothing.
  faelle.push_back({"Dick_Waagrecht", Art::Line, 10, 30, 300, 30, DASHED_LINE, 0, 3});
  faelle.push_back({"Dick_Senkrecht", Art::Line, 10, 30, 10, 300, USERBIT_LINE, 0x3C3C, 3});
  // LineTo from the current point, up and to the left.
  faelle.push_back({"LineTo_Links", Art::LineTo, 400, 60, 12, 60, DOTTED_LINE});
  faelle.push_back({"LineTo_Hoch", Art::LineTo, 400, 330, 400, 2, CENTER_LINE});
  // Begins right of the window and ends left of it, so both ends are clipped.
  faelle.push_back({"LineTo_Geschnitten", Art::LineTo, 250, 10, -70, 10, USERBIT_LINE, 0xE4E4, 1, MITTE});
  // Rectangles: four lines, the last two backwards, the corners shared.
  faelle.push_back({"Rechteck_Bildschirm", Art::Rectangle, 0, 0, 639, 349});
  faelle.push_back({"Rechteck_Punkte", Art::Rectangle, 10, 10, 47, 29, DOTTED_LINE});
  // The second corner lies up and left of the first, so all four sides run the other way.
  faelle.push_back({"Rechteck_Verkehrt", Art::Rectangle, 300, 200, 20, 40, DASHED_LINE});
  // The sides are 115 and 57 steps long, not multiples of 16, so they end in the middle of the
  // pattern.
  faelle.push_back({"Rechteck_Eigen", Art::Rectangle, 5, 5, 5 + 16 * 7 + 3, 5 + 16 * 3 + 9, USERBIT_LINE, 0xA001});
  faelle.push_back({"Rechteck_Geschnitten", Art::Rectangle, -10, 20, 230, 300, CENTER_LINE, 0, 1, MITTE});
  // Runs exactly along the inner edge of the window; nothing may be cut off.
  faelle.push_back({"Rechteck_Fenster", Art::Rectangle, 0, 0, 199, 99, USERBIT_LINE, 0x9249, 1, MITTE});
  faelle.push_back({"Rechteck_OhneClip", Art::Rectangle, -20, -20, 220, 120, DASHED_LINE, 0, 1, MITTE_OFFEN});
  return faelle;
}

INSTANTIATE_TEST_SUITE_P(Grafik, Linien, ::testing::ValuesIn(Faelle()), testnamen::NachName);

}  // namespace

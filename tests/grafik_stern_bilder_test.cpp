/*
 * Plays the two help pages with scripted keys or clicks and compares the snapshots taken on the
 * way with the expected texts, colours and symbols. The fixture runs both pages to their end while
 * it is being constructed, so a test only looks at the saved pictures, the input left over and the
 * final screen. Where {Bild} stands in the script decides which page is captured.
 */
#include "nb4/grafik/stern_bilder.h"

#include <gtest/gtest.h>

#include "nb4/grafik/graphikmodus.h"
#include "nb4/grafik/maus.h"
#include "nb4/kontext.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/png_lesen.h"
#include "tests/hilfen/tinte.h"

namespace {

using plattform::Bild;
using testhilfen::TextLinks;
using testhilfen::Tinte;

// The help pages on a fresh graphics screen; {Bild} in the keys writes a snapshot.
struct Hilfe {
  // The script must end both pages, since the constructor calls STERN_BILDER and goes through them
  // before the test body starts. Process id and run counter give each instance its own folder, so
  // two fixtures in one test do not overwrite each other's pictures.
  explicit Hilfe(const std::string& tasten, bool maus = false)
      : aus(std::filesystem::temp_directory_path() /
            ("nb_hilfe_" + std::to_string(getpid()) + "_" + std::to_string(++laeufe))),
        p(std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{tasten, aus.string(), {}, maus})),
        k(p) {
    // The folder has to exist before the pages run, because the snapshots are written during that
    // call.
    std::filesystem::create_directories(aus);
    nb4::grafik::GRAPHIK_EIN(k);
    nb4::grafik::INIT_MAUS(k, k.maus.MAUSDA, k.maus.MAXBUTTONS, true);
    nb4::grafik::STERN_BILDER(k);
  }
  // Snapshots count from 1 in the order they were taken, not by help page: 1 reads 001.png.
  Bild Seite(int n) const {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.png", n);
    return testhilfen::LiesPng((aus / name).string()).value();
  }
  ~Hilfe() { std::filesystem::remove_all(aus); }
  static inline int laeufe = 0;
  // Declared before the platform, whose options take this path during initialisation.
  std::filesystem::path aus;  // the snapshots of this run
  plattform::Plattform p;
  nb4::Kontext k;
};

struct Zeile {
  int x, y;
  const char* text;
  int farbe;
};

// Texts at the corners of the lists and tables, per page.
// clang-format off
const std::vector<Zeile> SEITE_1 = {
    {9, 12, "Abk.  ` Latein` .... Deutsch  ", 11},
    {355, 12, "Abk. ` Latein`   ....Deutsch", 11},
    {9, 26, "AND  Andromeda ......Andromeda", 15},
    {9, 336, "DEL  Delphinus ......Delphin ", 15},
    {355, 26, "DOR  Dorado .........Goldfisch", 15},
    {355, 316, "PEG  Pegasus ........Pegasus", 15},
    {315, 336, ">>  Weiter mit beliebiger Taste !  <<", 2},
};
// clang-format on
const std::vector<Zeile> SEITE_2 = {
    {9, 12, "Abk.  ` Latein` .....Deutsch  ", 11},
    {9, 26, "PER  Perseus ........Perseus", 15},
    {9, 276, "VUL  Vulpecula ......Fuchs", 15},
    {200, 332, "P = Pluto", 15},
    {320, 12, "Tasten und ihre Wirkungen :", 11},
    {343, 48, "+,-  ->  +,- 10 Min ohne Loeschen", 15},
    {345, 274, "A ->  Animation", 11},
    {360, 294, "W  -> Warten      Q  -> Quit/Ende ", 15},
    {315, 341, ">>  Weiter mit beliebiger Taste !  <<", 2},
};

void ErwarteZeilen(const Bild& s, const std::vector<Zeile>& zeilen) {
  for (const Zeile& z : zeilen) EXPECT_TRUE(TextLinks(s, z.x, z.y, z.text, z.farbe)) << z.text;
}

TEST(SternBilder, ErsteSeiteZweiSpaltenMitUeberschriften) {
  Hilfe h("{Bild}ab");
  const Bild s = h.Seite(1);
  EXPECT_EQ(Tinte(s, 0, 0, 639, 0, 11), 640) << "frame";
  ErwarteZeilen(s, SEITE_1);
  // The right-hand list ends with PEG at 316; stopping at 638 leaves out the frame's last column.
  EXPECT_EQ(Tinte(s, 355, 322, 639 - 1, 330, 15), 0) << "nothing below PEG";
}

TEST(SternBilder, ZweiteSeiteRestLegendeUndTasten) {
  // The key a ends page 1 before the picture is taken, so snapshot 1 shows page 2.
  Hilfe h("a{Bild}b");
  const Bild s = h.Seite(1);
  ErwarteZeilen(s, SEITE_2);
  EXPECT_GT(Tinte(s, 35, 297, 82, 304, 15), 10) << " : Mars";
  EXPECT_GT(Tinte(s, 5, 290, 20, 310, 15), 20) << "Mars symbol";
}

TEST(SternBilder, OhneMausFadenkreuzZeilen) {
  Hilfe ohne("a{Bild}b"), mit("a{Bild}b", true);
  const Bild o = ohne.Seite(1), m = mit.Seite(1);
  EXPECT_TRUE(TextLinks(o, 345, 146, "Blickrichtung verschieben :", 15));
  EXPECT_TRUE(TextLinks(m, 345, 146, "Cursor-Tasten  oder ", 15));
  // The wording with a mouse is 20 characters of 8 pixels, so it ends before x = 505. The longer
  // line without a mouse has 27 characters and would leave ink from there on.
  EXPECT_EQ(Tinte(m, 345 + 8 * 20, 142, 345 + 8 * 27, 149, 15), 0);
  EXPECT_TRUE(TextLinks(o, 320, 318, "Die Cursor-Tasten (bzw. CTRL+Cursor) ", 11));
  EXPECT_TRUE(TextLinks(o, 320, 328, "bewegen das \"Fadenkreuz\"", 11));
  EXPECT_EQ(Tinte(m, 320, 312, 638, 332, 11), 0) << "with a mouse the crosshair lines stay away";
}

TEST(SternBilder, ErweiterteTasteGanzGelesen) {
  // A function key arrives as two bytes, a zero and a code. If a page took only the first, F1
  // alone would end both pages and F3 would be waiting before Z.
  Hilfe h("{F1}{F3}Z");
  EXPECT_EQ(h.p.ReadKey(), 'Z') << "the second bytes stay with their pages";
  EXPECT_EQ(h.p.grafik.GetColor(), 15);
  EXPECT_EQ(Tinte(
                [&] {
                  Bild b;
                  h.p.MaleBild(b, true);
                  return b;
                }(),
                0, 0, 639, 349, 11),
            0)
      << "cleared";
}

TEST(SternBilder, JederKlickEndetEineSeite) {
  // Two clicks in a row: the first ends page 1, the picture after it shows
  // page 2, the second ends page 2.
  Hilfe h("{Maus 5 5}{Bild}{Maus 6 6}{Bild}Z", true);
  EXPECT_TRUE(TextLinks(h.Seite(1), 9, 26, "PER  Perseus ........Perseus", 15));
  // Z is still unread, so the clicks alone ended both pages.
  EXPECT_EQ(h.p.ReadKey(), 'Z');
  EXPECT_EQ(Tinte(h.Seite(2), 0, 0, 639, 349, 11), 0) << "both pages done: the screen cleared";
}

}  // namespace

// The bitmap fonts: every code page 437 glyph is the character it stands for.
// Box-drawing glyphs have the lines their names say, no two characters share
// a bitmap unless they are both blank, and nothing printable is blank.
#include "platform/schriften.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <span>
#include <vector>

#include "platform/cp437.h"
#include "tests/hilfen/striche.h"

namespace {

struct Schrift {
  const char* name;
  int hoehe;
  std::span<const uint8_t> (*glyphe)(uint8_t code);
};

const Schrift SCHRIFTEN[] = {
    {"VGA8x14", 14, [](uint8_t code) { return std::span<const uint8_t>(plattform::SCHRIFT_8X14[code]); }},
    {"VGA8x8", 8, [](uint8_t code) { return std::span<const uint8_t>(plattform::SCHRIFT_8X8[code]); }},
};

// NUL, the blank and the no-break space look alike by design: empty cells.
constexpr std::array<int, 3> LEER = {0, 32, 255};

uint8_t Code(std::string_view utf8) { return static_cast<uint8_t>(plattform::Utf8ZuCp437(utf8).at(0)); }

class Glyphen : public testing::TestWithParam<Schrift> {
 protected:
  std::span<const uint8_t> Glyphe(uint8_t code) const { return GetParam().glyphe(code); }
  bool Gesetzt(uint8_t code, int x, int y) const {
    return (Glyphe(code)[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
  }
  int Pixel(uint8_t code) const {
    int n = 0;
    for (const uint8_t zeile : Glyphe(code)) n += std::popcount(zeile);
    return n;
  }
  // Areas of set pixels joined through their sides.
  int Flaechen(uint8_t code) const {
    const int hoehe = GetParam().hoehe;
    std::vector<bool> gesehen(static_cast<std::size_t>(8 * hoehe));
    int flaechen = 0;
    for (int start = 0; start < 8 * hoehe; ++start) {
      if (gesehen[static_cast<std::size_t>(start)] || !Gesetzt(code, start % 8, start / 8)) continue;
      ++flaechen;
      std::vector<int> offen = {start};
      gesehen[static_cast<std::size_t>(start)] = true;
      while (!offen.empty()) {
        const int p = offen.back();
        offen.pop_back();
        const int x = p % 8, y = p / 8;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || nx >= 8 || ny < 0 || ny >= hoehe) continue;
          const int n = ny * 8 + nx;
          if (gesehen[static_cast<std::size_t>(n)] || !Gesetzt(code, nx, ny)) continue;
          gesehen[static_cast<std::size_t>(n)] = true;
          offen.push_back(n);
        }
      }
    }
    return flaechen;
  }
};

// Each line leaves the cell where the name says, single or double. Double
// lines keep their gap through every corner and junction, so a character of
// double lines only falls into one area per arm; single lines join into one.
TEST_P(Glyphen, RahmenzeichenHabenDieLinienIhresNamens) {
  for (const striche::Rahmenzeichen& r : striche::RAHMENZEICHEN) {
    SCOPED_TRACE(std::string(r.zeichen));
    const uint8_t code = Code(r.zeichen);
    const striche::Arme arme =
        striche::ArmeAnDenKanten([&](int x, int y) { return Gesetzt(code, x, y); }, GetParam().hoehe);
    EXPECT_EQ(arme, r.arme);
    const std::array<int, 4> gewichte = {r.arme.links, r.arme.rechts, r.arme.oben, r.arme.unten};
    const auto zahl = [&](int gewicht) { return std::ranges::count(gewichte, gewicht); };
    if (zahl(1) == 0) {
      EXPECT_EQ(Flaechen(code), zahl(2));
    } else if (zahl(2) == 0) {
      EXPECT_EQ(Flaechen(code), 1);
    }
  }
}

TEST_P(Glyphen, BloeckeUndSchattierungen) {
  const int hoehe = GetParam().hoehe, haelfte = hoehe / 2;
  const auto nur = [&](uint8_t code, int x0, int x1, int y0, int y1) {
    for (int y = 0; y < hoehe; ++y)
      for (int x = 0; x < 8; ++x)
        if (Gesetzt(code, x, y) != (x >= x0 && x < x1 && y >= y0 && y < y1)) return false;
    return true;
  };
  EXPECT_TRUE(nur(Code("█"), 0, 8, 0, hoehe));
  EXPECT_TRUE(nur(Code("▄"), 0, 8, haelfte, hoehe));
  EXPECT_TRUE(nur(Code("▀"), 0, 8, 0, haelfte));
  EXPECT_TRUE(nur(Code("▌"), 0, 4, 0, hoehe));
  EXPECT_TRUE(nur(Code("▐"), 4, 8, 0, hoehe));
  // A quarter, half and three quarters of the pixels, evenly in every row.
  for (const auto& [zeichen, je_zeile] : {std::pair{"░", 2}, {"▒", 4}, {"▓", 6}}) {
    SCOPED_TRACE(zeichen);
    for (int y = 0; y < hoehe; ++y)
      EXPECT_EQ(std::popcount(Glyphe(Code(zeichen))[static_cast<std::size_t>(y)]), je_zeile);
  }
}

TEST_P(Glyphen, KeinDruckbaresZeichenLeer) {
  for (int code = 0; code < 256; ++code) {
    const bool leer = std::ranges::find(LEER, code) != LEER.end();
    EXPECT_EQ(Pixel(static_cast<uint8_t>(code)) == 0, leer) << "Zeichen " << code;
  }
}

TEST_P(Glyphen, VerschiedeneZeichenVerschiedeneBilder) {
  std::map<std::vector<uint8_t>, std::vector<int>> nach_bild;
  for (int code = 0; code < 256; ++code) {
    const std::span<const uint8_t> g = Glyphe(static_cast<uint8_t>(code));
    nach_bild[std::vector<uint8_t>(g.begin(), g.end())].push_back(code);
  }
  for (const auto& [bild, codes] : nach_bild) {
    if (codes.size() > 1) {
      EXPECT_TRUE(std::ranges::equal(codes, LEER)) << testing::PrintToString(codes);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Schriften, Glyphen, testing::ValuesIn(SCHRIFTEN),
                         [](const testing::TestParamInfo<Schrift>& s) { return std::string(s.param.name); });

}  // namespace

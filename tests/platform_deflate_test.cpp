// The program's own deflate, checked against zlib's inflate: every stream
// must unpack to exactly the bytes that went in, whatever their shape.
#include "platform/deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bild.h"
#include "platform/png.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/png_lesen.h"
#include "tests/hilfen/testnamen.h"

namespace {

using plattform::ZlibDaten;
using Bytes = std::vector<uint8_t>;

// A fixed pseudo-random sequence, the same on every run.
class Zufall {
 public:
  uint32_t operator()() { return zustand_ = zustand_ * 1664525u + 1013904223u; }

 private:
  uint32_t zustand_ = 12345;
};

Bytes Zufallsbytes(std::size_t n, uint32_t verschieden) {
  Zufall z;
  Bytes b(n);
  for (uint8_t& x : b) x = static_cast<uint8_t>((z() >> 16) % verschieden);
  return b;
}

// Byte i (from 0) Fibonacci(i + 1) times, shuffled: counts so uneven that a
// plain Huffman code would need more than 15 bits.
Bytes Fibonacci() {
  Bytes b;
  for (uint32_t i = 0, f0 = 1, f1 = 1; i < 23; ++i, f1 = f0 + f1, f0 = f1 - f0)
    b.insert(b.end(), f0, static_cast<uint8_t>(i));
  Zufall z;
  for (std::size_t i = b.size(); i > 1; --i) std::swap(b[i - 1], b[z() % i]);
  return b;
}

// A random block, then the same block again at the farthest distance deflate
// reaches, and once beyond it.
Bytes WeitWeg() {
  Bytes b = Zufallsbytes(32768, 256);
  const Bytes anfang(b.begin(), b.begin() + 1000);
  b.insert(b.end(), anfang.begin(), anfang.end());
  b.insert(b.end(), 5, 7);
  b.insert(b.end(), anfang.begin(), anfang.end());
  return b;
}

// Runs of every match length from 1 to 300, each of a new byte.
Bytes AlleLaengen() {
  Bytes b;
  for (int n = 1; n <= 300; ++n) b.insert(b.end(), static_cast<std::size_t>(n), static_cast<uint8_t>(n * 37));
  return b;
}

struct Fall {
  const char* name;
  std::function<Bytes()> daten;
};

class Deflate : public testing::TestWithParam<Fall> {};

TEST_P(Deflate, ZlibPacktGenauDieBytesAus) {
  const Bytes roh = GetParam().daten();
  const Bytes z = ZlibDaten(roh);
  const auto entpackt = testhilfen::ZlibEntpackt(z);
  ASSERT_TRUE(entpackt.has_value()) << "zlib refuses the stream";
  EXPECT_TRUE(*entpackt == roh) << entpackt->size() << " bytes instead of " << roh.size();
  EXPECT_EQ(ZlibDaten(roh), z) << "the same input gives the same bytes";
}

INSTANTIATE_TEST_SUITE_P(Formen, Deflate,
                         testing::Values(Fall{"leer", [] { return Bytes{}; }},
                                         Fall{"ein_byte", [] { return Bytes{42}; }},
                                         Fall{"drei_gleiche",
                                              [] {
                                                return Bytes{9, 9, 9};
                                              }},
                                         Fall{"nullen_300k", [] { return Bytes(300000, 0); }},
                                         Fall{"zufall_alle_bytes", [] { return Zufallsbytes(100000, 256); }},
                                         Fall{"zufall_16_farben", [] { return Zufallsbytes(112000, 16); }},
                                         Fall{"text_wiederholt",
                                              [] {
                                                const std::string satz = "Der NACHTBLICK zeigt den Himmel. ";
                                                Bytes b;
                                                for (int i = 0; i < 2000; ++i)
                                                  b.insert(b.end(), satz.begin(), satz.end());
                                                return b;
                                              }},
                                         Fall{"fibonacci_haeufigkeiten", Fibonacci}, Fall{"weit_weg", WeitWeg},
                                         Fall{"alle_laengen", AlleLaengen}),
                         testnamen::NachName);

TEST(Deflate, PacktWirklich) {
  EXPECT_LT(ZlibDaten(Bytes(300000, 0)).size(), 1000u);
  EXPECT_LT(ZlibDaten(Zufallsbytes(112000, 16)).size(), 112000u * 6 / 10) << "16 values need about 4 of 8 bits";
}

// The bytes themselves for one fixed input: every build (the browser's too)
// must write exactly these, so a picture saved there equals one printed here.
TEST(Deflate, BytesSindFestgelegt) {
  const Bytes z = ZlibDaten(Zufallsbytes(20000, 16));
  EXPECT_EQ(z.size(), 11628u);
  EXPECT_EQ(crc32(0, z.data(), static_cast<uInt>(z.size())), 1137605895u);
}

// A screen picture as PNG: every chunk's CRC holds, zlib unpacks the rows,
// and the 4-bit indices and the 16 colours are the picture's.
TEST(Png, BildKommtMitAllenIndizesUndFarbenZurueck) {
  lauf::Ordner o;
  plattform::Bild bild;
  Zufall z;
  for (uint8_t& p : bild.pixel) p = static_cast<uint8_t>((z() >> 20) % 16);
  bild.palette[3] = {1, 2, 3};
  const Bytes png = plattform::PngDaten(bild);
  lauf::DateiSchreiben(o.pfad() / "bild.png", std::string(png.begin(), png.end()));
  const auto gelesen = testhilfen::LiesIndexPng((o.pfad() / "bild.png").string());
  ASSERT_TRUE(gelesen.has_value());
  EXPECT_EQ(gelesen->bits, 4);
  EXPECT_TRUE(std::equal(bild.pixel.begin(), bild.pixel.end(), gelesen->pixel.begin(), gelesen->pixel.end()));
  ASSERT_EQ(gelesen->palette.size(), 16u);
  for (std::size_t f = 0; f < 16; ++f) {
    EXPECT_EQ(gelesen->palette[f].r, bild.palette[f].r) << f;
    EXPECT_EQ(gelesen->palette[f].b, bild.palette[f].b) << f;
  }
}

}  // namespace

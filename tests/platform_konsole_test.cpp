/*
 * Drives the text console through its cursor, colour and write calls, reads cells, attributes and
 * cursor back with columns and rows counted from 1, and checks number formatting and the code page
 * 437 conversion.
 */
#include "platform/konsole.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace {

using plattform::Konsole;

TEST(Konsole, SchreibtMitAttributUndUmbruch) {
  Konsole k;
  k.TextColor(14);
  k.TextBackground(1);
  k.ClrScr();
  k.GotoXY(79, 1);
  k.Write("ab");
  EXPECT_EQ(k.ZelleBei(79, 1).zeichen, 'a');
  EXPECT_EQ(k.ZelleBei(80, 1).zeichen, 'b');
  // Background 1 fills the high nibble, foreground 14 the low one: 1 * 16 + 14 = 0x1E.
  EXPECT_EQ(k.ZelleBei(80, 1).attribut, 0x1E);
  EXPECT_EQ(k.WhereX(), 1);
  EXPECT_EQ(k.WhereY(), 2);
}

TEST(Konsole, HintergrundUeber7ZeigtDieUnterenDreiBits) {
  Konsole k;
  k.TextBackground(15);
  k.TextColor(140);
  // 15 & 7 = 7 gives 0x70; 140 = 128 + 12 gives the blink bit and colour 12.
  EXPECT_EQ(k.TextAttr(), 0x70 | 0x80 | 12);
}

TEST(Konsole, ZahlenRechtsbuendigUndBreiterWennNoetig) {
  EXPECT_EQ(plattform::FormatReal(-7.36, 7, 2), "  -7.36");
  EXPECT_EQ(plattform::FormatReal(52.0, 6, 2), " 52.00");
  EXPECT_EQ(plattform::FormatReal(12345.678, 3, 1), "12345.7");
  EXPECT_EQ(plattform::FormatGanz(1, 3), "  1");
  EXPECT_EQ(plattform::FormatGanz(-32768, 2), "-32768");
}

TEST(Konsole, LetzteZeileRolltDenSchirm) {
  Konsole k;
  k.ClrScr();
  k.GotoXY(1, 25);
  k.Write("x");
  // Ending the line in row 25 scrolls: x moves up to row 24, the cursor stays in 25.
  k.WriteLn();
  EXPECT_EQ(k.ZelleBei(1, 24).zeichen, 'x');
  EXPECT_EQ(k.WhereY(), 25);
}

TEST(Cp437, UmlauteUndRahmenzeichen) {
  EXPECT_EQ("für"_cp, std::string("f\x81r"));
  EXPECT_EQ("╔═╗▓°ß"_cp, std::string("\xC9\xCD\xBB\xB2\xF8\xE1"));
  EXPECT_EQ(plattform::Cp437ZuUtf8("\x8E\x99\x9A\xE1"), "ÄÖÜß");
}

}  // namespace

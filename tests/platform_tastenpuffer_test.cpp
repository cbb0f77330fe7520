// Dropping typed-ahead keys never leaves half of an extended key behind.
#include <gtest/gtest.h>

#include "platform/tasten.h"
#include "tests/hilfen/lauf.h"

namespace {

TEST(Tastenpuffer, ScancodeNachGelesenerNullGehtMit) {
  auto p = lauf::Headless("{Runter}x");
  EXPECT_EQ(p->ReadKey(), 0);
  p->TastaturpufferLeeren();
  EXPECT_EQ(p->ReadKey(), 'x');
}

TEST(Tastenpuffer, GanzGeleseneTasteLaesstDieNaechsteStehen) {
  auto p = lauf::Headless("{Runter}x");
  EXPECT_EQ(p->ReadKey(), 0);
  EXPECT_EQ(p->ReadKey(), plattform::taste::RUNTER);
  p->TastaturpufferLeeren();
  EXPECT_EQ(p->ReadKey(), 'x');
}

TEST(Tastenpuffer, AuchNachKeyPressed) {
  auto p = lauf::Headless("{F1}y");
  ASSERT_TRUE(p->KeyPressed());
  EXPECT_EQ(p->ReadKey(), 0);
  p->TastaturpufferLeeren();
  EXPECT_EQ(p->ReadKey(), 'y');
}

// Ctrl+C breaks the program off while Ctrl-Break checking is on; while it is
// off it is a key, also as the second byte of an extended key.
TEST(CtrlBreak, StrgCBrichtNurBeiEingeschalteterPruefungAb) {
  auto p = lauf::Headless("a\x03");
  EXPECT_EQ(p->ReadKey(), 'a');
  EXPECT_EQ(lauf::BisZumEnde([&] { p->ReadKey(); }), 0);
  EXPECT_EQ(p->text.ZeileText(1).substr(0, 2), "^C");

  p = lauf::Headless("\x03{Runter}");
  p->CheckBreak(false);
  EXPECT_EQ(p->ReadKey(), 3);
  p->CheckBreak(true);
  EXPECT_EQ(p->ReadKey(), 0);
  EXPECT_EQ(p->ReadKey(), plattform::taste::RUNTER);
}

}  // namespace

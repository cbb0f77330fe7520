// Dropping typed-ahead keys never leaves half of an extended key behind.
#include <gtest/gtest.h>

#include "lauf.h"
#include "platform/tasten.h"

namespace {

TEST(Tastenpuffer, ScancodeNachGelesenerNullGehtMit) {
  auto p = lauf::Headless("{Runter}x");
  EXPECT_EQ(p->ReadKey(), 0);
  // The 0 is read and its scan code still due: that byte goes, x stays.
  p->TastaturpufferLeeren();
  EXPECT_EQ(p->ReadKey(), 'x');
}

TEST(Tastenpuffer, GanzGeleseneTasteLaesstDieNaechsteStehen) {
  auto p = lauf::Headless("{Runter}x");
  EXPECT_EQ(p->ReadKey(), 0);
  EXPECT_EQ(p->ReadKey(), plattform::taste::RUNTER);
  // No half key is pending here, so nothing is dropped.
  p->TastaturpufferLeeren();
  EXPECT_EQ(p->ReadKey(), 'x');
}

TEST(Tastenpuffer, AuchNachKeyPressed) {
  auto p = lauf::Headless("{F1}y");
  ASSERT_TRUE(p->KeyPressed());
  EXPECT_EQ(p->ReadKey(), 0);
  // The KeyPressed before the read must not hide that the scan code of F1 is still due.
  p->TastaturpufferLeeren();
  EXPECT_EQ(p->ReadKey(), 'y');
}

}  // namespace

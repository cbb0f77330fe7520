// The wraps of winkel.h at the edges of the turn, where the forms differ.
#include <gtest/gtest.h>

#include "nb4/astro/winkel.h"
#include "tests/hilfen/testnamen.h"

namespace {

using namespace nb4::astro;

struct Randfall {
  const char* name;
  // A plain function pointer, so a lambda in the table may capture nothing; the length of the turn
  // is fixed inside it.
  double (*wrap)(double);
  double x, soll;
};

// The same edge lands differently by form: UmEineRunde keeps 24 at 24, while InDerRunde turns 360
// into 0. Worked rows: -725 + 3 * 360 = 355, 10 - 360 = -350, 10 - 350 + 360 = 20, and a quarter
// turn back in radians gives 270 degrees.
const Randfall RANDFAELLE[] = {
    {"UmEineRundeLaesstDasEnde", [](double x) { return UmEineRunde(x, 24.0); }, 24, 24},
    {"UmEineRundeHebtNegative", [](double x) { return UmEineRunde(x, 24.0); }, -0.5, 23.5},
    {"UmEineRundeSenkt", [](double x) { return UmEineRunde(x, 24.0); }, 24.5, 0.5},
    {"AbEinsNullWirdVoll", [](double x) { return UmEineRundeAbEins(x, 360.0); }, 0, 360},
    {"AbEinsEinsBleibt", [](double x) { return UmEineRundeAbEins(x, 360.0); }, 1, 1},
    {"NichtVorausNullBleibt", [](double x) { return NichtVoraus(x, 360.0); }, 0, 0},
    {"NichtVorausZurueck", [](double x) { return NichtVoraus(x, 360.0); }, 10, -350},
    {"InDerRundeEndeWirdNull", [](double x) { return InDerRunde(x, 360); }, 360, 0},
    {"InDerRundeVonUnten", [](double x) { return InDerRunde(x, 360); }, -725, 355},
    {"TagesstundenNegativ", Tagesstunden, -1, 23},
    {"TagesstundenVolleTage", Tagesstunden, 48, 0},
    {"OhneGanzeRundenVorzeichen", [](double x) { return OhneGanzeRunden(x, 24); }, -25, -1},
    {"DifferenzUeberDieNaht", [](double x) { return Differenz(x, 350, 360); }, 10, 20},
    {"EkliptischeLaengeNegativ", [](double x) { return EkliptischeLaenge(x); }, -ZWEI_PI / 4, 270},
};

class Wrap : public testing::TestWithParam<Randfall> {};

// The tolerance absorbs rounding but is far below a turn, so a result at the wrong end, 0 for 360,
// still fails.
TEST_P(Wrap, AmRand) { EXPECT_NEAR(GetParam().wrap(GetParam().x), GetParam().soll, 1e-4); }

// A new row becomes a test of its own; gtest needs the generated names unique.
INSTANTIATE_TEST_SUITE_P(Winkel, Wrap, testing::ValuesIn(RANDFAELLE), testnamen::NachName);

}  // namespace

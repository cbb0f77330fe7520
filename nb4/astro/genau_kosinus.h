#pragma once
// The cosine the series are summed with, four or eight arguments at once
// (the compiler's vector types: one AVX-512 register, one or two AVX
// registers, two or four SSE2 registers, or scalar code where the target has
// none): without branches or calls, within 5e-16 of the true value for |x|
// below 6.5e6 radians. The arguments of the series stay below 5e6 from -3000
// to +3000; by the year 30000 they reach 2.3e7, where the reduction loses up
// to 4e-9. The sums of the series (Summe) are built in a version for each
// width of register (genau_kosinus.cpp); every version does the same
// operations on each lane in the same order, so all give the same figures.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "nb4/astro/genau_reihen.h"

namespace nb4::astro::genau {

// A series of VSOP87 summed for tau (Julian millennia): the sum over k of
// tau^k times the k-th list's sum of A cos(B + C tau).
double Summe(const Vsop87Reihe& reihe, double tau);
// A series of ELP/MPP02 summed for T (Julian centuries): the sum over k of
// T^k times the k-th list's sum of A sin(phi(T)).
double Summe(const ElpReihe& reihe, double t);

// Without AVX the lanes are SSE2 registers; compilers warn that the calling
// convention of a function taking or giving them differs. Each such
// function here is always inlined (it must be: an AVX2 version calling a
// plain one would pass the lanes wrongly), so the warning is off in the
// files that include this one.
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

// Four and eight doubles worked on as one, and their bits.
using Vier = double __attribute__((vector_size(4 * sizeof(double))));
using VierBits = uint64_t __attribute__((vector_size(4 * sizeof(double))));
using Acht = double __attribute__((vector_size(8 * sizeof(double))));
using AchtBits = uint64_t __attribute__((vector_size(8 * sizeof(double))));
template <typename V>
using BitsVon = std::conditional_t<sizeof(V) == sizeof(Vier), VierBits, AchtBits>;

template <typename V>
[[gnu::always_inline]] inline V Kosinus(const V& x) {
  // pi in three parts (32, 32 and 53 bits), so that n times the first two is
  // exact for |n| < 2^21 (|x| < 6.5e6).
  constexpr double PI_1 = 3.1415926534682512, PI_2 = 1.2154201012607932e-10, PI_3 = 4.044532497591901e-21;
  constexpr double EINS_DURCH_PI = 0.3183098861837907;
  // Adding 1.5 * 2^52 rounds to the nearest whole number, held in the low
  // bits of the mantissa; taking it away again gives that number.
  constexpr double RUNDEN = 6755399441055744.0;
  // The Taylor series of the cosine to x^22, economised to degree 16 on
  // |x| <= pi/2 with the Chebyshev polynomials of degree 22, 20 and 18: off
  // by less than 4e-18 there.
  constexpr std::array<double, 9> POLYNOM = {1.0,
                                             -0.4999999999999997,
                                             0.04166666666666388,
                                             -0.0013888888888773081,
                                             2.4801587277429356e-05,
                                             -2.7557316392271403e-07,
                                             2.087656189947351e-09,
                                             -1.1462903382528067e-11,
                                             4.6089919434032606e-14};
  // x = n pi + r with |r| <= pi/2, and cos x = (-1)^n cos r: the lowest bit
  // of n, moved to the sign bit, turns the sign.
  using Bits = BitsVon<V>;
  const V gerundet = x * EINS_DURCH_PI + RUNDEN;
  const V n = gerundet - RUNDEN;
  const V r = ((x - n * PI_1) - n * PI_2) - n * PI_3;
  const V z = r * r;
  V p = z * POLYNOM[8] + POLYNOM[7];
  for (std::size_t k = 7; k-- > 0;) p = p * z + POLYNOM[k];
  return reinterpret_cast<V>(reinterpret_cast<Bits>(p) ^ (reinterpret_cast<Bits>(gerundet) << 63));
}

[[gnu::always_inline]] inline Vier Laden(const Vierer& v) {
  Vier x;
  std::memcpy(&x, v.data(), sizeof x);
  return x;
}

[[gnu::always_inline]] inline Acht Laden(const Vierer& unten, const Vierer& oben) {
  return __builtin_shufflevector(Laden(unten), Laden(oben), 0, 1, 2, 3, 4, 5, 6, 7);
}

// The four terms A cos(c0 + c1 t + ... - verschiebung) of a block.
template <std::size_t N>
[[gnu::always_inline]] inline Vier Glieder(const Block<N>& block, double t, double verschiebung) {
  Vier argument = Laden(block.argument[N - 1]);
  for (std::size_t k = N - 1; k-- > 0;) argument = argument * t + Laden(block.argument[k]);
  return Laden(block.a) * Kosinus(argument - verschiebung);
}

// The same for two blocks, the first in the lower four lanes.
template <std::size_t N>
[[gnu::always_inline]] inline Acht Glieder(const Block<N>& erster, const Block<N>& zweiter, double t,
                                           double verschiebung) {
  Acht argument = Laden(erster.argument[N - 1], zweiter.argument[N - 1]);
  for (std::size_t k = N - 1; k-- > 0;) argument = argument * t + Laden(erster.argument[k], zweiter.argument[k]);
  return Laden(erster.a, zweiter.a) * Kosinus(argument - verschiebung);
}

// Their sum over the blocks, eight terms at once: the even blocks in one
// sum, the odd ones in another, added at the end. `V` is the width of the
// work: Vier takes a block at a time, Acht two, the even one in the lower
// lanes; both add the same numbers in the same order.
template <typename V, std::size_t N>
[[gnu::always_inline]] inline double KosinusSumme(std::span<const Block<N>> bloecke, double t, double verschiebung) {
  Vier summe1 = {0, 0, 0, 0}, summe2 = {0, 0, 0, 0};
  std::size_t i = 0;
  if constexpr (std::is_same_v<V, Acht>) {
    Acht summe = {0, 0, 0, 0, 0, 0, 0, 0};
    for (; i + 2 <= bloecke.size(); i += 2) summe += Glieder(bloecke[i], bloecke[i + 1], t, verschiebung);
    summe1 = __builtin_shufflevector(summe, summe, 0, 1, 2, 3);
    summe2 = __builtin_shufflevector(summe, summe, 4, 5, 6, 7);
  } else {
    for (; i + 2 <= bloecke.size(); i += 2) {
      summe1 += Glieder(bloecke[i], t, verschiebung);
      summe2 += Glieder(bloecke[i + 1], t, verschiebung);
    }
  }
  if (i < bloecke.size()) summe1 += Glieder(bloecke[i], t, verschiebung);
  summe1 += summe2;
  return (summe1[0] + summe1[1]) + (summe1[2] + summe1[3]);
}

// A series by powers of t: the sum over k of t^k times the k-th list's
// KosinusSumme, by Horner's scheme.
template <typename V, std::size_t N, std::size_t M>
[[gnu::always_inline]] inline double PotenzReihe(const std::array<std::span<const Block<N>>, M>& reihe, double t,
                                                 double verschiebung) {
  double wert = 0;
  for (auto potenz = reihe.rbegin(); potenz != reihe.rend(); ++potenz)
    wert = wert * t + KosinusSumme<V>(*potenz, t, verschiebung);
  return wert;
}

}  // namespace nb4::astro::genau

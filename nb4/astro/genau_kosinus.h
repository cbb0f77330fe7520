#pragma once
// The cosine the series are summed with, two arguments at once (the
// compiler's vector type: an SSE2 register, or scalar code where the target
// has none): without branches or calls, within 3e-16 of the true
// value for |x| below 6.5e6 radians (the arguments of the series stay below
// 1e6 from -3000 to +3000).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace nb4::astro::genau {

// Where the processor has AVX2, a function so marked is built twice and
// the loader picks the version for the processor at hand: the same
// operations four lanes wide, so the same figures.
#if defined(__x86_64__)
#define NB_GENAU_AVX2 [[gnu::target_clones("avx2", "default")]]
#else
#define NB_GENAU_AVX2
#endif
// Without AVX the four lanes are two SSE2 registers; GCC warns that such a
// function's calling convention differs, but it is only ever inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

// Four doubles worked on as one, and their bits.
using Vier = double __attribute__((vector_size(4 * sizeof(double))));
using VierBits = uint64_t __attribute__((vector_size(4 * sizeof(double))));

[[gnu::always_inline]] inline Vier Kosinus(Vier x) {
  // pi in three parts (32, 32 and 53 bits), so that n times the first two is
  // exact for |n| < 2^21 (|x| < 6.5e6).
  constexpr double PI_1 = 3.1415926534682512, PI_2 = 1.2154201012607932e-10, PI_3 = 4.044532497591901e-21;
  constexpr double EINS_DURCH_PI = 0.3183098861837907;
  // Adding 1.5 * 2^52 rounds to the nearest whole number, held in the low
  // bits of the mantissa; taking it away again gives that number.
  constexpr double RUNDEN = 6755399441055744.0;
  // The Taylor series of the cosine to x^20: its rest is below 2e-17 for
  // |x| <= pi/2.
  constexpr std::array<double, 11> TAYLOR = {1.0,
                                             -0.5,
                                             0.041666666666666664,
                                             -0.001388888888888889,
                                             2.48015873015873e-05,
                                             -2.755731922398589e-07,
                                             2.08767569878681e-09,
                                             -1.1470745597729725e-11,
                                             4.779477332387385e-14,
                                             -1.5619206968586225e-16,
                                             4.110317623312165e-19};
  // x = n pi + r with |r| <= pi/2, and cos x = (-1)^n cos r: the lowest bit
  // of n, moved to the sign bit, turns the sign.
  const Vier gerundet = x * EINS_DURCH_PI + RUNDEN;
  const Vier n = gerundet - RUNDEN;
  const Vier r = ((x - n * PI_1) - n * PI_2) - n * PI_3;
  const Vier z = r * r;
  Vier p = z * TAYLOR[10] + TAYLOR[9];
  for (std::size_t k = 9; k-- > 0;) p = p * z + TAYLOR[k];
  return reinterpret_cast<Vier>(reinterpret_cast<VierBits>(p) ^ (reinterpret_cast<VierBits>(gerundet) << 63));
}

// The sum of t.a cos(winkel(t)) over the terms t, eight at once.
template <typename Term, typename Winkel>
[[gnu::always_inline]] inline double KosinusSumme(std::span<const Term> terme, Winkel winkel) {
  Vier summe1 = {0, 0, 0, 0}, summe2 = {0, 0, 0, 0};
  std::size_t i = 0;
  for (; i + 8 <= terme.size(); i += 8) {
    const Term* t = &terme[i];
    summe1 +=
        Vier{t[0].a, t[1].a, t[2].a, t[3].a} * Kosinus(Vier{winkel(t[0]), winkel(t[1]), winkel(t[2]), winkel(t[3])});
    summe2 +=
        Vier{t[4].a, t[5].a, t[6].a, t[7].a} * Kosinus(Vier{winkel(t[4]), winkel(t[5]), winkel(t[6]), winkel(t[7])});
  }
  for (; i < terme.size(); ++i) summe1[0] += terme[i].a * Kosinus(Vier{winkel(terme[i]), 0, 0, 0})[0];
  summe1 += summe2;
  return (summe1[0] + summe1[1]) + (summe1[2] + summe1[3]);
}

}  // namespace nb4::astro::genau

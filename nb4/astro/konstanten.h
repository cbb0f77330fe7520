#pragma once
// The conversion factors of the computations and the views, each with the
// truncated digits they are written with. Never write these digits inline.
namespace nb4::astro {

// Degrees to radians; the horizon and star computations and the sky views.
inline constexpr double GRAD_ZU_BOGEN = 0.0174532925;
// The same rounded up in the last digit: the horizon points of the charts
// and the azimuth of a body use it, so it stays apart from GRAD_ZU_BOGEN.
inline constexpr double GRAD_ZU_BOGEN_AUFGERUNDET = 0.0174532926;
// Hours of right ascension or sidereal time to radians (15 degrees an hour).
inline constexpr double STUNDE_ZU_BOGEN = 0.261799389;
// Radians to degrees.
inline constexpr double BOGEN_ZU_GRAD = 57.2957777;
// Degrees to radians with one digit less, and twice that for double angles:
// the model of Jupiter's moons is written with them.
inline constexpr double GRAD_ZU_BOGEN_KURZ = 0.01745329;
inline constexpr double ZWEI_GRAD_ZU_BOGEN_KURZ = 0.03490658;

}  // namespace nb4::astro

#pragma once
// The conversion factors of the computations and the views, each with the
// truncated digits they are written with. Never write these digits inline:
// the results are compared to the last digit, so a factor keeps its own
// truncation even where a neighbour of the same meaning is written shorter.
namespace nb4::astro {

// Degrees to radians; the horizon and star computations and the sky views.
inline constexpr double GRAD_ZU_BOGEN = 0.0174532925;
// The same rounded up in the last digit: the horizon points of the charts
// and the azimuth of a body use it, so it stays apart from GRAD_ZU_BOGEN.
inline constexpr double GRAD_ZU_BOGEN_AUFGERUNDET = 0.0174532926;
// Tenths of a degree to radians (the table of the Sun's equation of centre):
// one digit shorter than GRAD_ZU_BOGEN / 10.
inline constexpr double ZEHNTELGRAD_ZU_BOGEN = 0.001745329;
// Hours of right ascension or sidereal time to radians (15 degrees an hour).
inline constexpr double STUNDE_ZU_BOGEN = 0.261799389;
// Radians to hours of right ascension (12 / pi).
inline constexpr double BOGEN_ZU_STUNDE = 3.81971862;
// Radians to degrees.
inline constexpr double BOGEN_ZU_GRAD = 57.2957777;
// Degrees to radians with one digit less, and twice that for double angles:
// the model of Jupiter's moons is written with them.
inline constexpr double GRAD_ZU_BOGEN_KURZ = 0.01745329;
inline constexpr double ZWEI_GRAD_ZU_BOGEN_KURZ = 0.03490658;

// Hours to days (1 / 24): the Julian date of the sidereal time.
inline constexpr double STUNDE_ZU_TAG = 0.04166667;
// The same to six digits, as the Moon phase search writes it for the hours
// before its start; kept apart so that the phase times stay as they are.
inline constexpr double STUNDE_ZU_TAG_KURZ = 0.041667;

// Hours of mean solar time in one hour of sidereal time (the sidereal ratio).
inline constexpr double SONNENZEIT_JE_STERNZEIT = 0.997269566;
// Degrees of longitude to hours with the sidereal ratio folded in, as the
// local sidereal time adds the longitude back after the first reduction; its
// own truncation, not SONNENZEIT_JE_STERNZEIT / 15.
inline constexpr double LAENGE_ZU_STERNSTUNDE = 0.06648418;

// Sidereal hours a Julian century, the linear term of the Greenwich sidereal
// time at 0h UT: the local sidereal time of the observation is written with
// five decimals, the rise and set times with six. Both stay, so that neither
// the sidereal time of the sheets nor their rise times move.
inline constexpr double STERNSTUNDEN_JE_JAHRHUNDERT = 2400.05126;
inline constexpr double STERNSTUNDEN_JE_JAHRHUNDERT_AUF_UNTERGANG = 2400.051262;

// Natural to common logarithms (the magnitudes): log10 x = ln x / LN_ZEHN.
inline constexpr double LN_ZEHN = 2.3025851;

// The epochs of the time arguments, Julian dates: 1900 January 0.5 (T, the
// centuries of the theories) and 2000 January 1.5 (the Moon phase series).
inline constexpr double EPOCHE_1900_JD = 2415020.0;
inline constexpr double EPOCHE_2000_JD = 2451545.0;
// The offset of the calendar's day count (days of the years and months from
// March of year 0, Julian calendar): the Julian date at 0h it starts from,
// and the same at noon for the day numbers of the civil date. 1 March of
// year 0 (1 BC) is day 123 of the count.
inline constexpr double JD_DER_TAGESZAEHLUNG = 1720994.5;
inline constexpr double TAGESZAHL_DER_ZAEHLUNG = 1720995;
// Days in a Julian century, minutes in a day.
inline constexpr double TAGE_JE_JAHRHUNDERT = 36525;
inline constexpr int MINUTEN_JE_TAG = 1440;
// Radians to minutes of arc (the Moon's semidiameter on its sheet); its own
// truncation, not 60 * BOGEN_ZU_GRAD.
inline constexpr double BOGEN_ZU_BOGENMINUTE = 3437.75;

// The Moon's mean daily elongation from the Sun (360 degrees in a synodic
// month of 29.53 days), written in four truncations: radians a day for the
// Moon's age and for the steps of the eclipse search, degrees a day for the
// terminator and for the phase search. Each keeps its digits so that the
// age, the terminator, the eclipse and the phase times stay as they are.
inline constexpr double MOND_ELONGATION_BOGEN_JE_TAG = 0.21277;
inline constexpr double MOND_ELONGATION_BOGEN_JE_TAG_FINSTERNIS = 0.21277309;
inline constexpr double MOND_ELONGATION_GRAD_JE_TAG_TERMINATOR = 12.191;
inline constexpr double MOND_ELONGATION_GRAD_JE_TAG_PHASEN = 12.19;
// The Moon's radius in Earth radii, the ratio of its semidiameter to its
// horizontal parallax: 0.2725 for the sheet, 0.27247 for the eclipse.
inline constexpr double MONDRADIUS_IN_ERDRADIEN = 0.2725;
inline constexpr double MONDRADIUS_IN_ERDRADIEN_FINSTERNIS = 0.27247;

// The obliquity of the ecliptic as a cubic in T (Julian centuries since JD
// 2415020.0): one series in two truncations, radians for the observation's
// EP and degrees (23.452 at 1900) for the precession of the stars. They
// differ by about 1e-9 radians.
inline constexpr double SCHIEFE_BOGEN[] = {0.409314618, -0.000227067336, -2.79252681e-08, 8.72664626e-09};
inline constexpr double SCHIEFE_GRAD[] = {23.452, -0.01301, -1.6e-06, 5e-07};

}  // namespace nb4::astro

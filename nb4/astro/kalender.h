#pragma once
// Calendar and Julian date: leap years, day numbers and back, weekday, and
// the observation instant (Julian date, T, DT, obliquity).
#include <string_view>

#include "nb4/astro/zustand.h"
#include "platform/backend.h"
#include "platform/tabelle.h"

namespace nb4::astro {

// The program's range of years, historical numbering.
inline constexpr int16_t ERSTES_JAHR = plattform::ERSTES_JAHR, LETZTES_JAHR = plattform::LETZTES_JAHR;

// Month lengths; 13 the January after a December, 14 February of a leap year.
inline constexpr plattform::Tabelle<int16_t, 15> TAGE = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 29};
// Weekday names by WTAG (1 Monday) and eras by JZ, for the date line.
inline constexpr plattform::Tabelle<std::string_view, 8> WOCHE = {"",
                                                                  "Montag, der ",
                                                                  "Dienstag, der ",
                                                                  "Mittwoch, der ",
                                                                  "Donnerstag, der ",
                                                                  "Freitag, der ",
                                                                  "Samstag, der ",
                                                                  "Sonntag, der "};
inline constexpr plattform::Tabelle<std::string_view, 3> ZEIT = {"", " vor Chr.", "nach Chr."};

// The year in historical numbering (1 BC is -1, there is no year 0) and in
// astronomical numbering (1 BC is 0, 2 BC is -1), which the computations use.
constexpr int16_t AstronomischesJahr(int16_t historisch) {
  return static_cast<int16_t>(historisch < 0 ? historisch + 1 : historisch);
}
constexpr int16_t HistorischesJahr(int16_t astronomisch) {
  return static_cast<int16_t>(astronomisch <= 0 ? astronomisch - 1 : astronomisch);
}

// ET - UT in days for T in Julian centuries since JD 2415020.0: the
// parabola of H. Spencer Jones, Monthly Notices R.A.S. 99, 541 (1939),
// 24.349 s + 72.3165 s T + 29.949 s T^2.
double DeltaT(double t);
// The mean obliquity of the ecliptic in radians for T in Julian centuries
// since JD 2415020.0: S. Newcomb's 23 deg 27' 8.26" - 46.845" T - 0.0059" T^2
// + 0.00181" T^3 (Explanatory Supplement to the Astronomical Ephemeris,
// 1961), from the coefficients in radians and, as the precession of the
// stars takes it, in degrees (konstanten.h).
double Schiefe(double t);
double SchiefeDerSterne(double t);

// T (Julian centuries of ephemeris time since JD 2415020.0), DT (days) and
// EP (radians) for the instant `weltzeit_jd` (Julian date, universal time).
void ZeitargumentBerechnen(Zustand& a, double weltzeit_jd);

// The Julian date in universal time of the instant T and DT stand for (T in
// ephemeris time less DT), whichever way they were set.
double WeltzeitJD(const Zustand& a);

// The observation at `weltzeit_jd` (Julian days, universal time), as the dialog
// sets it up: WELTZEIT_JD, T, DT and EP for that instant, JULIANISCHES_DATUM
// in ephemeris time (weltzeit_jd + DT). SUMME is left alone.
void BeobachtungszeitSetzen(Zustand& a, double weltzeit_jd);

// The observation `tage` days later (earlier when negative) in universal
// time, with ΔT of the new instant; SUMME moves by the same.
void BeobachtungszeitSchreiten(Zustand& a, double tage);

// The program's date range, 1 January 4713 BC to 31 December 30000, as day
// numbers (the Julian date at noon); a date step leaving it is refused. A
// day count `summe` lies in it when its day (rounded down) does.
inline constexpr double ERSTE_TAGESZAHL = 0;
inline constexpr double LETZTE_TAGESZAHL = 12678700;
inline bool ImDatumsbereich(double summe) { return summe >= ERSTE_TAGESZAHL && summe < LETZTE_TAGESZAHL + 1; }
// A year of the range as entered (historical numbering).
inline bool JahrImBereich(int jahr) { return jahr >= ERSTES_JAHR && jahr <= LETZTES_JAHR; }

// The Gregorian reform (Meeus, Astronomical Algorithms, 2nd ed., ch. 7):
// whether the date lies on or after 5 October 1582 (with the gap refused:
// from the 15th on), the first day of the Gregorian correction; the year as
// the caller numbers it. The correction itself for the century `jahrhundert`.
bool Gregorianisch(double jahr, double monat, double tag);
double GregorianischeKorrektur(double jahrhundert);
// The days 5 to 14 October 1582 that the reform left out.
inline bool InDerReformluecke(double jahr, double monat, double tag) {
  return Gregorianisch(jahr, monat, tag) && !Gregorianisch(jahr, monat, tag - 10);
}

// The Julian date (days) at 0h of day `tag` of a month of the astronomical
// year `jahr`, plus `bruchteil` days (any sign: a time past the day's end
// counts on from it). The calendar goes by `tag`: Julian before 15 October
// 1582, Gregorian from then on. Meeus, Astronomical Algorithms, 2nd ed.,
// ch. 7, eq. 7.1, with an own count below the year 1.
double KalenderZuJulianischemDatum(double jahr, double monat, double tag, double bruchteil = 0);

// The civil date of a day number: year (historical numbering, 1 BC is -1),
// month, day, era (JZ) and weekday (WTAG), as the date lines write them.
// Meeus, Astronomical Algorithms, 2nd ed., ch. 7 (calendar date from the
// Julian day, and the day of the week).
struct BuergerlichesDatum {
  double JR, JM, JT;
  int16_t JZ, WTAG;
};
// For the day number `summe` (its integer part; the fraction plays no part).
BuergerlichesDatum Buergerlich(double summe);
// The weekday of a day number, 1 Monday .. 7 Sunday.
int16_t Wochentag(double summe);

// Where JULIA_WIRD_BUERGERLICH takes its day number from: the entered date
// (TAGESZAHL_BERECHNEN first) or SUMME as the caller has set it.
enum class Tageszahl { AusDemDatum, WieGesetzt };

void SCHALTJAHRTEST(Zustand& a);                // JJ, EINGABE_MONAT -> LIMIT
void JULIANISCHES_DATUM_BERECHNEN(Zustand& a);  // entered instant -> Julian dates, T, DT, EP, sidereal time
void TAGESZAHL_BERECHNEN(Zustand& a);           // JJ, EINGABE_MONAT, TAG -> SUMME
void JULIA_WIRD_BUERGERLICH(Zustand& a, Tageszahl tageszahl);  // SUMME -> JR, JM, JT, JZ, WTAG
void WOCHENTAG_BERECHNEN(Zustand& a);                          // SUMME -> WTAG

}  // namespace nb4::astro

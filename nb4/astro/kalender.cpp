#include "nb4/astro/kalender.h"

#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/sternzeit.h"
#include "nb4/astro/winkel.h"

namespace nb4::astro {

namespace {

constexpr double ERSTER_GREGORIANISCHER_TAG = 2299161;      // 15 October 1582, as a day number
constexpr double LETZTER_TAG_VOR_CHRISTUS_MAERZ = 1721117;  // 29 February 1 BC

// c0 + c1 t + c2 t^2 + c3 t^3, each power written out as a product of t.
double Kubisch(const double (&c)[4], double t) { return c[0] + c[1] * t + c[2] * t * t + c[3] * t * t * t; }

}  // namespace

double KalenderZuJulianischemDatum(double jahr, double monat, double tag, double bruchteil) {
  const double tage = tag + bruchteil;
  double j = jahr, m = monat;
  if (m <= 2) {  // January and February as months 13 and 14 of the year before
    j -= 1;
    m += 12;
  }
  if (j <= 0) return JD_DER_TAGESZAEHLUNG + tage + Int(30.6001 * (m + 1)) - Int(0.75 - 365.25 * j);
  const double b = Gregorianisch(jahr, monat, tag) ? GregorianischeKorrektur(Int(j / 100)) : 0;
  return JD_DER_TAGESZAEHLUNG + b + tage + Int(30.6001 * (m + 1)) + Int(365.25 * j);
}

bool Gregorianisch(double jahr, double monat, double tag) { return jahr + monat / 100 + tag / 10000 >= 1582.1005; }

double GregorianischeKorrektur(double jahrhundert) { return 2 - jahrhundert + Int(jahrhundert / 4); }

double DeltaT(double t) { return 0.0003 + 0.0008 * t + 0.0003467 * t * t; }

double Schiefe(double t) { return Kubisch(SCHIEFE_BOGEN, t); }

double SchiefeDerSterne(double t) { return GRAD_ZU_BOGEN * Kubisch(SCHIEFE_GRAD, t); }

void ZeitargumentBerechnen(Zustand& a, double weltzeit_jd) {
  a.T = (weltzeit_jd - EPOCHE_1900_JD) / TAGE_JE_JAHRHUNDERT;
  a.DT = DeltaT(a.T);
  a.T += a.DT / TAGE_JE_JAHRHUNDERT;
  a.EP = Schiefe(a.T);
}

double WeltzeitJD(const Zustand& a) { return EPOCHE_1900_JD + a.T * TAGE_JE_JAHRHUNDERT - a.DT; }

void BeobachtungszeitSetzen(Zustand& a, double weltzeit_jd) {
  a.WELTZEIT_JD = weltzeit_jd;
  ZeitargumentBerechnen(a, weltzeit_jd);
  a.JULIANISCHES_DATUM = weltzeit_jd + a.DT;
}

void BeobachtungszeitSchreiten(Zustand& a, double tage) {
  a.SUMME += tage;
  BeobachtungszeitSetzen(a, a.WELTZEIT_JD + tage);
}

void SCHALTJAHRTEST(Zustand& a) {
  // JJ in astronomical numbering (1 BC = 0, 5 BC = -4), so before the reform
  // every year divisible by 4 is a leap year, also below zero; remainders
  // keep the sign of the dividend. (1582 is no leap year by either rule.)
  const int16_t jj = a.JJ;
  const bool schaltjahr = Gregorianisch(jj, 2, 29) ? jj % 4 == 0 && (jj % 100 != 0 || jj % 400 == 0) : jj % 4 == 0;
  a.LIMIT = schaltjahr ? TAGE[14] : TAGE[2];
}

void JULIANISCHES_DATUM_BERECHNEN(Zustand& a) {
  a.EINGABE_ZEIT_DEZIMAL = Dezimal(a.EINGABE_ZEIT);
  const double u = a.EINGABE_ZEIT_DEZIMAL - a.DIFF_ZU_UTC;  // UT hours, not wrapped
  a.UTC = UmEineRunde(u, 24.0);
  a.UTC_ST_MIN = UmEineRunde(a.EINGABE_ZEIT - a.DIFF_ZU_UTC, 24.0);
  // The day formula is linear: a fraction below 0 or past 1 moves to the neighbour day.
  const double weltzeit_jd = KalenderZuJulianischemDatum(a.JJ, a.EINGABE_MONAT, a.TAG, u / 24);
  a.SUMME = weltzeit_jd;
  BeobachtungszeitSetzen(a, weltzeit_jd);

  BERECHNE_STERNZEIT_UND_ORTSZEIT(a);
}

void TAGESZAHL_BERECHNEN(Zustand& a) {
  // SUMME is the Julian date at noon.
  a.SUMME = KalenderZuJulianischemDatum(a.JJ, a.EINGABE_MONAT, a.TAG) + 0.5;
}

namespace {

// Day numbers up to 29 February 1 BC: the year count runs below zero.
void BuergerlichVorChristus(BuergerlichesDatum& d, double s) {
  d.JR = Int((s - TAGESZAHL_DER_ZAEHLUNG) / 365.25);
  do {
    d.JT = Int(s - TAGESZAHL_DER_ZAEHLUNG + Int(0.75 - 365.25 * d.JR));
    d.JM = Int(d.JT / 30.6001) - 1;
    if (d.JM < 3) d.JR -= 1;
  } while (d.JM < 3);
  d.JT -= Int(30.6001 * (d.JM + 1));
  if (d.JM > 12) {
    d.JM -= 12;
    d.JR += 1;
  }
  if (d.JR > 0) {
    d.JZ = 2;
  } else {
    d.JR -= 1;
    d.JZ = 1;
  }
}

void BuergerlichNachChristus(BuergerlichesDatum& d, double s) {
  const bool gregorianisch = s >= ERSTER_GREGORIANISCHER_TAG;
  d.JZ = 2;
  double y = Int((s - TAGESZAHL_DER_ZAEHLUNG) / 365.25);
  double b = 0;
  if (gregorianisch) {
    for (double vorher = y + 1; y != vorher;) {
      vorher = y;
      b = GregorianischeKorrektur(Int(y / 100));
      y = Int((s - TAGESZAHL_DER_ZAEHLUNG - b) / 365.25);
    }
  }
  do {
    d.JR = y;
    d.JT = Int(s - TAGESZAHL_DER_ZAEHLUNG - b - Int(365.25 * y));
    d.JM = Int(d.JT / 30.6001) - 1;
    d.JT -= Int(30.6001 * (d.JM + 1));
    if (d.JM < 3) {
      y -= 1;
      b = gregorianisch ? GregorianischeKorrektur(Int(y / 100)) : 0;
    }
  } while (d.JM < 3);
  if (d.JM > 12) {
    d.JM -= 12;
    d.JR += 1;
  }
  if (d.JR <= 0) {
    d.JZ = 1;
    d.JR -= 1;
  }
}

}  // namespace

BuergerlichesDatum Buergerlich(double summe) {
  BuergerlichesDatum d{};
  const double s = Int(summe);
  if (s <= LETZTER_TAG_VOR_CHRISTUS_MAERZ)
    BuergerlichVorChristus(d, s);
  else
    BuergerlichNachChristus(d, s);
  d.WTAG = Wochentag(summe);
  return d;
}

int16_t Wochentag(double summe) {
  // A day number divisible by 7 is a Monday.
  return static_cast<int16_t>(Trunc(summe - 7 * Int(summe / 7)) + 1);
}

void JULIA_WIRD_BUERGERLICH(Zustand& a, Tageszahl tageszahl) {
  if (tageszahl == Tageszahl::AusDemDatum) TAGESZAHL_BERECHNEN(a);
  const BuergerlichesDatum d = Buergerlich(a.SUMME);
  a.JR = d.JR;
  a.JM = d.JM;
  a.JT = d.JT;
  a.JZ = d.JZ;
  a.WTAG = d.WTAG;
}

void WOCHENTAG_BERECHNEN(Zustand& a) { a.WTAG = Wochentag(a.SUMME); }

}  // namespace nb4::astro

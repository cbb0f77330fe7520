#include "nb4/astro/auf_untergang.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/text.h"
#include "nb4/astro/horizont.h"
#include "nb4/astro/koerper_namen.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/astro/sternzeit.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"

namespace nb4::astro {

Uhrzeit AufDieMinute(double t) {
  Uhrzeit u{Trunc(t), 0};
  u.minuten = Round(60 * (t - u.stunden));
  if (u.minuten == 60) {
    u.minuten = 0;
    u.stunden += 1;
  }
  if (u.stunden == 24) u.stunden = 0;
  return u;
}

namespace {

// From rise to set, minutes past 58 counted as the next full hour.
Uhrzeit UeberDemHorizont(Uhrzeit aufgang, Uhrzeit untergang) {
  const int von = 60 * aufgang.stunden + aufgang.minuten;
  int bis = 60 * untergang.stunden + untergang.minuten;
  if (von > bis) bis += MINUTEN_JE_TAG;
  const int dauer = bis - von;
  Uhrzeit u{dauer / 60, dauer % 60};
  if (u.minuten >= 58) {
    u.stunden += 1;
    u.minuten = 0;
  }
  return u;
}

void ZeitZeile(plattform::Konsole& text, int zeile, const char* titel, Uhrzeit u) {
  text.GotoXY(4, zeile);
  text.Write(titel);
  text.Write(static_cast<long>(u.stunden), 2);
  text.Write(".");
  text.Write(static_cast<long>(u.minuten), 2);
  text.Write(" h");
}

void OrtsZeile(Kontext& k) {
  const Zustand& a = k.astro;
  auto& text = k.p.text;
  text.GotoXY(5, 4);
  text.Write("BEOBACHTUNGS-ORT :   Breite = ");
  text.Write(std::abs(a.EINGABE_BREITE), 5, 2);
  text.Write(a.EINGABE_BREITE < 0 ? " S" : " N");
  text.Write("    Länge = "_cp);
  text.Write(std::abs(a.GEOGR_LAENGE), 5, 2);
  text.Write(a.GEOGR_LAENGE < 0 ? " E  " : " W  ");
  text.Write("  ");
  text.Write(a.STADT_NAME);
}

void ZonenzeitHinweis(Kontext& k) {
  auto& text = k.p.text;
  text.GotoXY(3, 25);
  text.TextColor(common::WEISS);
  text.Write("Angaben in ");
  k.text.TEXTFARBE = common::GELB;
  text.TextColor(common::GELB);
  text.Write("Zonen-Zeit");
  text.Write("  - etwaige Sommerzeit o.ä. "_cp);
  text.Write("ist nicht berücksichtigt!"_cp);
}

void FinsternisZeile(Kontext& k) {
  auto& text = k.p.text;
  text.GotoXY(26, 25);
  text.ClrEol();
  text.GotoXY(35, 25);
  text.TextColor(common::BLINKEND_HELLROT);
  text.Write("*   ");
  text.TextColor(common::HELLROT);
  text.Write("MONDFINSTERNIS !!  Größe = "_cp);
  text.Write(k.astro.FINSTERNIS_GROESSE, 3, 2);
  text.TextColor(k.text.TEXTFARBE);
  k.astro.FINSTERNIS_GROESSE = 0;
}

}  // namespace

double Zonenmeridian(double laenge_grad) {
  if (laenge_grad > -7.5) return 15 * Int((laenge_grad + 7.5) / 15);
  return -15 * Int((7.5 - laenge_grad) / 15);
}

void ZONENMERIDIAN_BESTIMMEN(Zustand& a) { a.ZONENMERIDIAN = Zonenmeridian(a.GEOGR_LAENGE); }

Tagesbogen HalberTagesbogen(double dekl_grad, double breite_grad) {
  const double delta = GRAD_ZU_BOGEN * dekl_grad;
  const double phi = GRAD_ZU_BOGEN * breite_grad;
  const double z = std::numbers::pi / 2;
  const double x = (std::cos(z) - std::sin(delta) * std::sin(phi)) / (std::cos(phi) * std::cos(delta));
  double w = 1 - x * x;
  Horizont horizont = Horizont::Kreuzt;
  if (!(w > 0)) {
    horizont = Horizont::KreuztNicht;
    w = 0.00001;
  }
  const double h0 = std::numbers::pi / 2 - std::atan(x / std::sqrt(w));  // radians
  return {BOGEN_ZU_STUNDE * h0, horizont};
}

AufUndUntergang AufUndUntergangBerechnen(double rekt_stunden, double dekl_grad, const Beobachtungsort& ort, double jd,
                                         double utc_stunden) {
  const double zonenmeridian = Zonenmeridian(ort.laenge_grad);
  const double zeitkorrektur = zonenmeridian / 15 + ort.zone_stunden;

  const double t0 = (jd - utc_stunden / 24 - EPOCHE_1900_JD) / TAGE_JE_JAHRHUNDERT;  // at 0h UT of the day
  const double g = SternzeitGreenwichNullUhr(t0, STERNSTUNDEN_JE_JAHRHUNDERT_AUF_UNTERGANG);

  const Tagesbogen bogen = HalberTagesbogen(dekl_grad, ort.breite_grad);
  const double h = bogen.halb_sternstunden;

  // Zone time of the local sidereal time s, 0..24 (UT plus the zone). The
  // sidereal hours since 0h UT are brought into one sidereal day before they
  // become mean time: a whole sidereal day is 23 h 56 min.
  const auto zonenzeit = [&](double s) {
    const double sternstunden = Tagesstunden(ort.laenge_grad / 15 + s - g);
    return Tagesstunden(SONNENZEIT_JE_STERNZEIT * sternstunden - zonenmeridian / 15 + zeitkorrektur);
  };
  AufUndUntergang e{};
  double s = rekt_stunden + h;
  if (s > 24) s -= 24;
  e.untergang_stunden = zonenzeit(s);
  s = rekt_stunden + 24 - h;
  if (s > 24) s -= 24;
  if (s < 0) s += 24;
  e.aufgang_stunden = zonenzeit(s);
  e.kulmination_stunden = e.untergang_stunden - h;
  if (e.kulmination_stunden > 24) e.kulmination_stunden -= 24;
  if (e.kulmination_stunden < 0) e.kulmination_stunden += 24;
  e.halber_tagesbogen_sternstunden = h;

  e.lauf = Tageslauf::AufUndUnter;
  if (bogen.horizont == Horizont::KreuztNicht) {
    e.lauf = KulminationsHoehe(dekl_grad, ort.breite_grad) < 1 ? Tageslauf::NieAuf : Tageslauf::NieUnter;
  }
  e.aufgang_azimut_grad = AufgangsAzimutGrad(dekl_grad, ort.breite_grad);
  e.untergang_azimut_grad = 360 - e.aufgang_azimut_grad;
  return e;
}

double AufgangsAzimutGrad(double dekl_grad, double breite_grad) {
  const double kobreite = GRAD_ZU_BOGEN * (90 - breite_grad);
  const double polabstand = GRAD_ZU_BOGEN * (90 - dekl_grad);
  const double z = std::numbers::pi / 2;
  const double q = (std::cos(polabstand) - std::cos(kobreite) * std::cos(z)) / (std::sin(kobreite) * std::sin(z));
  const double w = std::max(0.0, 1 - q * q);
  double azimut = std::numbers::pi / 2;
  if (std::abs(q) >= 0.001) {
    azimut = std::atan(std::sqrt(w) / q);
    if (azimut < 0) azimut += std::numbers::pi;
  }
  return azimut / GRAD_ZU_BOGEN;
}

void AUF_UND_UNTERGANG(Kontext& k, int16_t koerper) {
  Zustand& a = k.astro;
  auto& text = k.p.text;
  const AufUndUntergang e = AufUndUntergangBerechnen(a.REKT_LISTE[koerper], a.DEKL_LISTE[koerper], OrtDerBeobachtung(a),
                                                     a.JULIANISCHES_DATUM, a.UTC);
  ZONENMERIDIAN_BESTIMMEN(a);
  a.ZEITKORREKTUR = a.ZONENMERIDIAN / 15 + a.DIFF_ZU_UTC;
  a.HALBER_TAGESBOGEN = e.halber_tagesbogen_sternstunden;
  a.REKTASZ = a.REKT_LISTE[koerper];  // hours

  Uhrzeit auf = AufDieMinute(e.aufgang_stunden), unter = AufDieMinute(e.untergang_stunden);
  const Uhrzeit kulm = AufDieMinute(e.kulmination_stunden);
  Uhrzeit oben = UeberDemHorizont(auf, unter);
  if (e.lauf != Tageslauf::AufUndUnter) {
    auf = unter = {0, 0};
    oben = {e.lauf == Tageslauf::NieUnter ? 24 : 0, 0};
  }

  const int zeile = koerper == MOND_INDEX ? 18 : 16;
  ZeitZeile(text, zeile, "Aufgang  um  ", auf);
  ZeitZeile(text, zeile + 1, "Kulmination  ", kulm);
  ZeitZeile(text, zeile + 2, "Untergang    ", unter);
  text.GotoXY(4, zeile + 4);
  text.Write("Ueber Horizont  ");
  text.Write(static_cast<long>(oben.stunden), 5);
  text.Write(":");
  text.Write(static_cast<long>(oben.minuten), 2);
  text.Write("   H:M ");

  BERECHNE_AZIMUT_BEI_AUF_UND_UNTERGANG(k, koerper);
  OrtsZeile(k);
  if (a.STADT_NAME != " ") ZonenzeitHinweis(k);
  if (a.FINSTERNIS_GROESSE != 0) FinsternisZeile(k);
}

void BERECHNE_AZIMUT_BEI_AUF_UND_UNTERGANG(Kontext& k, int16_t koerper) {
  Zustand& a = k.astro;
  auto& text = k.p.text;
  a.DEKLINATION = a.DEKL_LISTE[koerper];
  const double grad = AufgangsAzimutGrad(a.DEKLINATION, a.EINGABE_BREITE);

  const int zeile = koerper == MOND_INDEX ? 18 : 16;
  text.GotoXY(28, zeile);
  text.Write("in");
  text.Write(grad, 4, 0);
  text.Write("°"_cp);
  text.GotoXY(28, zeile + 2);
  text.Write("in");
  text.Write(360 - grad, 4, 0);
  text.Write("°"_cp);
}

}  // namespace nb4::astro

/*
 * Formats and writes the parts that data sheets have in common, from the coordinate lines to the
 * closing question. The sign of a declination travels separately from its degrees, because a
 * degree part of 0 cannot carry it; both coordinate writers pass it on to GradSchreiben. They also
 * leave their colours set, so a caller has to choose its own before writing on.
 */
#include "nb4/sheets/datenblatt.h"

#include <cmath>
#include <string>

#include "common/text.h"
#include "nb4/astro/reell.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"

namespace nb4::sheets {

GradUndMinuten DeklinationZerlegen(double deklination) {
  // Truncation goes toward zero, so -0.5 gives 0 and 30 minutes, and only the flag still says
  // south; -5.25 gives -5 and 15.
  const double grad = astro::Int(deklination);
  return {grad, 60 * std::fabs(deklination - grad), deklination < 0};
}

void GradSchreiben(plattform::Konsole& text, double grad, bool suedlich) {
  if (suedlich && grad == 0)
    text.Write(" -0");
  else
    text.Write(static_cast<long>(grad), 3);  // as a whole number: never "-0" by accident
}

namespace {

// Minutes that show as 60 with `dezimalen` decimals are a whole hour or degree
// more: 88 ° 59.999 shows as 89 ° 0.00, -5 ° 59.99 as -6 ° 0.0.
bool VolleStunde(double minuten, int dezimalen) {
  // Tests the rounded text, not the raw number: with one decimal 59.96 becomes 60.0 and counts,
  // 59.94 becomes 59.9 and does not.
  return std::stod(plattform::FormatReal(minuten, 0, dezimalen)) >= 60;
}

}  // namespace

void KoordinatenSchreiben(plattform::Konsole& text, const Koordinatenzeilen& z, double stunden, double minuten,
                          GradUndMinuten dekl) {
  if (VolleStunde(minuten, z.dezimalen)) stunden += 1, minuten = 0;
  // South carries away from zero: 0 degrees 59.99 south becomes -1 and 0.0, where the minus now
  // comes from the number itself.
  if (VolleStunde(dekl.minuten, z.dezimalen)) dekl.grad += dekl.suedlich ? -1 : 1, dekl.minuten = 0;
  text.TextColor(common::SCHWARZ);
  text.TextBackground(common::WEISS);
  text.GotoXY(z.spalte, z.zeile);
  text.Write(plattform::Utf8ZuCp437(z.rektaszension));
  text.Write(stunden, 3, 0);
  text.Write(" H ");
  text.Write(minuten, 5, z.dezimalen);
  text.Write(" Min ");
  text.GotoXY(z.spalte, z.zeile + 1);
  text.Write(plattform::Utf8ZuCp437(z.deklination));
  GradSchreiben(text, dekl.grad, dekl.suedlich);
  text.Write(" ° "_cp);
  text.Write(dekl.minuten, 5, z.dezimalen);
  text.Write(plattform::Utf8ZuCp437(z.bogenminute));
}

void GenaueKoordinatenSchreiben(plattform::Konsole& text, const Koordinatenzeilen& z, double rekt_stunden,
                                double dekl_grad) {
  constexpr long ZEHNTELSEKUNDEN_JE_TAG = 864000;
  // Rounding once to whole tenths before splitting keeps 60 out of the minutes and seconds: 5.5125
  // hours is 198450 tenths, giving 5 H, 30 M, 45.0 S.
  const long zehntel = astro::Round(36000 * rekt_stunden) % ZEHNTELSEKUNDEN_JE_TAG;  // 24 h is 0 h
  // Split without the sign: -0.51 degrees is 1836 seconds, so 0 degrees, 30 minutes, 36 seconds.
  const long bogensekunden = astro::Round(3600 * std::fabs(dekl_grad));
  const long grad = bogensekunden / 3600;
  text.TextColor(common::SCHWARZ);
  text.TextBackground(common::WEISS);
  text.GotoXY(z.spalte, z.zeile);
  text.Write(plattform::Utf8ZuCp437(z.rektaszension));
  text.Write(zehntel / 36000, 3);
  text.Write(" H ");
  text.Write(zehntel / 600 % 60, 2);
  text.Write(" M ");
  text.Write(static_cast<double>(zehntel % 600) / 10, 4, 1);
  text.Write(" S");
  text.GotoXY(z.spalte, z.zeile + 1);
  text.Write(plattform::Utf8ZuCp437(z.deklination));
  // The flag needs a non-zero rounded value: -0.0001 degrees rounds to 0 seconds and shows a plain
  // 0.
  GradSchreiben(text, dekl_grad < 0 ? -static_cast<double>(grad) : static_cast<double>(grad),
                dekl_grad < 0 && bogensekunden > 0);
  text.Write(" ° "_cp);
  text.Write(bogensekunden / 60 % 60, 2);
  text.Write(" ' ");
  text.Write(bogensekunden % 60, 2);
  text.Write(" \"");
}

void DatenzeilenSchreiben(plattform::Konsole& text, int spalte, std::span<const Datenzeile> zeilen,
                          std::span<const double> werte) {
  // The loop runs over zeilen alone, so werte has to hold at least as many entries.
  for (std::size_t n = 0; n < zeilen.size(); ++n) {
    const Datenzeile& z = zeilen[n];
    text.GotoXY(spalte, z.zeile);
    text.Write(plattform::Utf8ZuCp437(z.bezeichnung));
    text.Write(werte[n], z.breite, z.dezimalen);
    text.Write(plattform::Utf8ZuCp437(z.einheit));
  }
}

void Farbe(plattform::Konsole& text, int vorn, int hinten) {
  text.TextColor(vorn);
  text.TextBackground(hinten);
}

void Normalfarbe(Kontext& k) {
  k.text.TEXTFARBE = common::GELB;
  Farbe(k.p.text, 14, k.text.HINTERGRUNDFARBE);
}

bool ZeigenFrage(Kontext& k) {
  auto& text = k.p.text;
  text.GotoXY(10, 23);
  text.Write("Zeigen ...?   ");
  text.TextColor(common::BLINKEND_HELLROT);
  text.Write("J/N  ");
  // Ends the blinking with the colour that Normalfarbe keeps in TEXTFARBE.
  text.TextColor(k.text.TEXTFARBE);
  constexpr uint8_t ESC = 27;
  for (;;) {
    const common::Taste taste = common::TasteLesen(k.p);
    const uint8_t antwort = common::Gross(taste.code);
    if (antwort == 'J') return true;
    if (antwort == 'N' || antwort == ESC) return false;
    common::FEHLER_KLICK(k.p, k.text);  // also for an extended key
  }
}

}  // namespace nb4::sheets

#include "nb4/astro/horizont.h"

#include <cmath>

#include "nb4/astro/konstanten.h"
#include "nb4/astro/reell.h"
#include "nb4/kontext.h"
#include "platform/cp437.h"

namespace nb4::astro {

AzimutUndHoehe AzimutUndHoeheBerechnen(double rekt_stunden, double dekl_grad, double breite_grad,
                                       double sternzeit_stunden) {
  const double d = GRAD_ZU_BOGEN * dekl_grad;
  const double phi = GRAD_ZU_BOGEN * breite_grad;
  const double stundenwinkel = STUNDE_ZU_BOGEN * sternzeit_stunden - STUNDE_ZU_BOGEN * rekt_stunden;
  const Richtung h = HorizontDrehung(stundenwinkel, d, phi);
  return {BOGEN_ZU_GRAD * h.winkel, BOGEN_ZU_GRAD * h.abstand, KulminationsHoehe(dekl_grad, breite_grad)};
}

void BERECHNE_AZIMUT_UND_HOEHE(Kontext& k) {
  Zustand& a = k.astro;
  auto& text = k.p.text;
  const AzimutUndHoehe h =
      AzimutUndHoeheBerechnen(a.REKT_LISTE[a.I], a.DEKL_LISTE[a.I], a.EINGABE_BREITE, a.STERN_ZEIT);
  a.DEKLINATION = Sexagesimal(a.DEKL_LISTE[a.I]);   // dd.mm
  a.REKTASZ = STUNDE_ZU_BOGEN * a.REKT_LISTE[a.I];  // radians

  const int zeile = a.MONDBERECHNUNG ? 15 : 13;
  text.GotoXY(6, zeile);
  text.Write("Azimut     ");
  text.Write(h.azimut_grad, 7, 1);
  text.Write("  Grad");
  text.GotoXY(6, zeile + 1);
  text.Write("Höhe       "_cp);
  text.Write(h.hoehe_grad, 7, 1);
  text.Write("  Grad");
  text.GotoXY(4, zeile + 8);
  text.Write("Kulminations-Höhe = "_cp);
  text.Write(h.kulminations_hoehe_grad, 5, 2);
  text.Write(" ° "_cp);
}

void HORIZONT_KOORDINATEN_BERECHNEN(Zustand& a) {
  const double phi = GRAD_ZU_BOGEN_AUFGERUNDET * a.EINGABE_BREITE;
  const double hoehe = 0.0001;  // just above the horizon, radians
  const double sternwinkel = STUNDE_ZU_BOGEN * a.STERN_ZEIT;
  for (int k = 1; k <= 38; ++k) {
    const double azimut = GRAD_ZU_BOGEN_AUFGERUNDET * 10 * (k - 1);
    const Richtung r = HorizontDrehung(azimut, hoehe, phi);  // hour angle, declination
    double rekt = sternwinkel - r.winkel;
    if (rekt < 0) rekt += 2 * std::numbers::pi;
    if (rekt > 2 * std::numbers::pi) rekt -= 2 * std::numbers::pi;
    // Southern declinations to whole degrees, toward zero.
    const double grad = r.abstand / GRAD_ZU_BOGEN_AUFGERUNDET;
    const double dekl = r.abstand >= 0 ? grad : Int(grad);
    a.HORIZONT_KOORDINATEN[k][1] = rekt / STUNDE_ZU_BOGEN;
    a.HORIZONT_KOORDINATEN[k][2] = dekl;
  }
}

}  // namespace nb4::astro

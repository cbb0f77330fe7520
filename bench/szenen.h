#pragma once
// The pictures the native measurements and the page's (bench/web) time
// alike: the ecliptic chart of 14 March 2024, the planetarium with all 3340
// stars and a page of the astronomical calendar, each on the headless
// backend, the chart and the calendar in the theory given.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "nb4/astro/berechnungen.h"
#include "nb4/astro/kalender.h"
#include "nb4/astro/konstanten.h"
#include "nb4/astro/theorie.h"
#include "nb4/ecliptic/ekliptik.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/grafik/sternkatalog.h"
#include "nb4/kontext.h"
#include "nb4/sky/planetarium_himmel.h"
#include "nb4/views/astro_kalender.h"
#include "platform/headless.h"
#include "platform/plattform.h"

namespace bench {

// The chart with the whole catalogue; `tasten` drive the waits.
struct Karte {
  explicit Karte(const std::string& tasten = "", nb4::astro::Theorie theorie = nb4::astro::Theorie::Klassisch)
      : p(std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{tasten, "", {}, false})), k(p) {
    k.text.HINTERGRUNDFARBE = 1;
    k.grafik.DATENORDNER = NB_DATEN;
    nb4::grafik::STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(k);
    k.grafik.STERNE = nb4::grafik::STERNZAHL;
    nb4::grafik::GRAPHIK_EIN(k);
    auto& a = k.astro;
    a.JULIANISCHES_DATUM = a.SUMME = 2460384.05;
    nb4::astro::ZeitargumentBerechnen(a, a.JULIANISCHES_DATUM);
    a.JJ = 2024;
    a.THEORIE = theorie;
    nb4::astro::BERECHNUNGEN(k.astro);
    nb4::astro::JULIA_WIRD_BUERGERLICH(a, nb4::astro::Tageszahl::AusDemDatum);
    k.shell.REKT_SONNE = a.REKT_LISTE[1];
    k.shell.DEKL_SONNE = a.DEKL_LISTE[1];
  }
  void Bild() {
    nb4::ecliptic::EKLIPTIK(k);
    nb4::ecliptic::EKLIPTIK_BILDER_FREIGEBEN(k.ekliptik);
  }
  plattform::Plattform p;
  nb4::Kontext k;
};

// The sky of 14 March of `jahr`, 21.05, with all stars.
struct Himmel {
  plattform::Plattform p{std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{})};
  nb4::Kontext k{p};

  explicit Himmel(int jahr, nb4::astro::Theorie theorie = nb4::astro::Theorie::Klassisch) {
    k.astro.THEORIE = theorie;
    k.grafik.DATENORDNER = NB_DATEN;
    nb4::grafik::STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(k);
    k.grafik.STERNE = nb4::grafik::STERNZAHL;
    auto& a = k.astro;
    a.JJ = a.AKTUELLES_JAHR = static_cast<int16_t>(jahr);
    a.EINGABE_MONAT = a.MONAT = 3;
    a.TAG = 14;
    a.EINGABE_ZEIT = 21.05;
    nb4::astro::JULIANISCHES_DATUM_BERECHNEN(a);
    nb4::astro::BERECHNUNGEN(k.astro);
    k.sky.BREITE_SIN = static_cast<float>(std::sin(a.EINGABE_BREITE * nb4::astro::GRAD_ZU_BOGEN));
    k.sky.BREITE_COS = static_cast<float>(std::cos(a.EINGABE_BREITE * nb4::astro::GRAD_ZU_BOGEN));
    nb4::grafik::GRAPHIK_EIN(k);
    k.p.grafik.SetColor(15);
  }
  void PolarRegionA() {
    k.grafik.K_P = 'P';
    k.grafik.POLARFAKTOR_X = 2.5;
    k.sky.POLARFAKTOR_Y = 1.8f;
    k.sky.FIGUREN_AN = true;
  }
  void Kartesisch() {
    auto& s = k.sky;
    k.grafik.K_P = 'K';
    k.grafik.POLARFAKTOR_X = 0;
    s.BLICK_AZIMUT = 180;
    s.X_ACHSEN_FAKTOR = 6;  // a field of view of 120 degrees
    s.Y_ACHSEN_FAKTOR = 5;
    s.HORIZONT_ZEILE = 260;
    s.GITTER = 'J';
    s.FIGUREN_AN = true;
  }
  void Bild() {
    k.p.grafik.ClearDevice();
    nb4::sky::STERNE_HORIZONT(k, k.astro);
    nb4::sky::HIMMEL_ZEICHNEN(k, k.astro);
  }
};

// One page of the astronomical calendar from 14 March 2024, 12.00 UT, with
// `schritt` days a row (332 rows, each with the places of the next row
// computed); no key ever arrives, so the page is drawn to its end.
struct Kalender {
  plattform::Plattform p{
      std::make_unique<plattform::HeadlessBackend>(plattform::HeadlessOptionen{"{Warte 2000000000}", "", {}, false})};
  nb4::Kontext k{p};
  nb4::astro::Zustand anfang;

  Kalender(double schritt, nb4::astro::Theorie theorie) {
    nb4::astro::Zustand& a = k.astro;
    a.JJ = 2024;
    a.EINGABE_MONAT = 3;
    a.TAG = 14;
    a.EINGABE_ZEIT = 12.00;
    a.DIFF_ZU_UTC = 0;
    a.THEORIE = theorie;
    nb4::astro::JULIANISCHES_DATUM_BERECHNEN(a);
    nb4::astro::BERECHNUNGEN(a);
    k.views.KALENDER_SCHRITT = schritt;
    nb4::grafik::GRAPHIK_EIN(k);
    anfang = a;
  }
  nb4::views::Seitenende Seite() {
    k.astro.JULIANISCHES_DATUM = anfang.JULIANISCHES_DATUM;
    k.astro.SUMME = anfang.SUMME;
    return nb4::views::KalenderSeite(k, k.astro);
  }
};

}  // namespace bench

// The supplied catalogue daten/STERNE.DAT: it loads, its figure part, its
// positions and the values derived from them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "nb4/astro/reell.h"
#include "platform/cp437.h"
#include "tests/hilfen/sternkatalog_hilfe.h"

namespace {

using nb4::grafik::STERN;
using sternkatalog_test::ImOrdner;

constexpr double PI = 3.14159265358979323846;
constexpr int FIGURENSTERNE = 450;

// REKT or DEKL as the views decode them: hhmm to hours, +-ddmm to degrees.
double Dezimal(int kodiert) { return nb4::astro::Dezimal(kodiert / 100.0); }

bool Strich(const STERN& s) { return s.MAGN < 50 && s.MAGN % 2 != 0; }

// Great-circle distance in degrees.
double Abstand(const STERN& a, const STERN& b) {
  const double r = PI / 180, da = Dezimal(a.DEKL) * r, db = Dezimal(b.DEKL) * r;
  const double c = std::sin(da) * std::sin(db) +
                   std::cos(da) * std::cos(db) * std::cos((Dezimal(a.REKT) - Dezimal(b.REKT)) * 15 * r);
  return std::acos(std::min(1.0, c)) / r;
}

class Sterndatei : public ImOrdner {
 protected:
  // The catalogue from the installed data folder (the current folder has none).
  std::vector<const STERN*> Laden() {
    nb4::Kontext& k = Starte();
    k.grafik.DATENORDNER = NB_DATEN;
    EXPECT_EQ(EndeVon([&] { nb4::grafik::STERN_NAMEN_AUF_DIE_ZEIGER_LADEN(k); }), -1);
    wurzel_name_ = k.grafik.WURZEL->NAME;
    return Sterne(k);
  }
  std::string wurzel_name_;
};

TEST_F(Sterndatei, LaedtAusDemDatenordnerOhneFehler) {
  const auto sterne = Laden();
  EXPECT_EQ(sterne.size(), 3343u);
  EXPECT_EQ(wurzel_name_, "KATALOG  ");
  for (const STERN* s : sterne) EXPECT_EQ(s->NAME.size(), 9u) << s->NAME;
}

TEST_F(Sterndatei, ZeilenInFestenSpaltenMitCrLf) {
  std::ifstream datei(std::string(NB_DATEN) + "/STERNE.DAT", std::ios::binary);
  std::stringstream inhalt;
  inhalt << datei.rdbuf();
  const std::string text = inhalt.str();
  std::vector<std::string> zeilen;
  for (std::size_t anfang = 0, ende; (ende = text.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2)
    zeilen.push_back(text.substr(anfang, ende - anfang));
  ASSERT_EQ(text.size(), [&] {
    std::size_t n = 0;
    for (const auto& z : zeilen) n += z.size() + 2;
    return n;
  }());
  ASSERT_EQ(zeilen.size(), 3345u);
  // Right-aligned numbers: blanks, a minus sign, digits to the last column.
  const std::regex zahl(" *-?[0-9]+");
  const std::pair<std::size_t, std::size_t> felder[] = {{9, 4}, {13, 5}, {18, 3}, {21, 3}, {24, 3}, {27, 3}};
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    ASSERT_EQ(zeilen[i].size(), 30u) << "Zeile " << i + 1;
    EXPECT_EQ(zeilen[i].find('\n'), std::string::npos);
    for (const auto& [anfang, breite] : felder)
      EXPECT_TRUE(std::regex_match(zeilen[i].substr(anfang, breite), zahl)) << "Zeile " << i + 1 << ": " << zeilen[i];
  }
}

TEST_F(Sterndatei, FigurlinienNurImFigurenteil) {
  const auto sterne = Laden();
  // Figure lines are marked on the first 499 stars; none may leave star 450.
  for (std::size_t i = FIGURENSTERNE; i <= 499; ++i)
    EXPECT_FALSE(Strich(*sterne[i - 1])) << "Stern " << i << " " << sterne[i - 1]->NAME;
  // The figure part holds only figure stars: each one starts or ends a line.
  for (std::size_t i = 1; i <= FIGURENSTERNE; ++i) {
    const bool am_strich = Strich(*sterne[i - 1]) || (i > 1 && Strich(*sterne[i - 2]));
    EXPECT_TRUE(am_strich) << "Stern " << i << " " << sterne[i - 1]->NAME;
  }
}

TEST_F(Sterndatei, KeineFigurlinieLaengerAls30Grad) {
  const auto sterne = Laden();
  int linien = 0;
  for (std::size_t i = 1; i < FIGURENSTERNE; ++i)
    if (Strich(*sterne[i - 1])) {
      ++linien;
      EXPECT_LE(Abstand(*sterne[i - 1], *sterne[i]), 30.0) << sterne[i - 1]->NAME << " - " << sterne[i]->NAME;
    }
  EXPECT_GT(linien, 300);
}

// One figure line of each of the 88 constellations (the Serpent in two parts),
// between two of its own stars.
TEST_F(Sterndatei, JedesSternbildHatFigurlinien) {
  struct Linie {
    const char *sternbild, *von, *nach;
  };
  const Linie linien[] = {
      {"UMi", "Kochab", "Pherkad"},      {"Cep", "Alderamin", "Alfirk"},   {"Cam", "CS Cam", "Γ Cam"},
      {"Cas", "Schedir", "Tsih"},        {"Dra", "Eltanin", "Rastaban"},   {"UMa", "Alioth", "Mizar"},
      {"Lyn", "21 Lyn", "2 Lyn"},        {"Lac", "1 Lac", "6 Lac"},        {"Per", "Mirfak", "ε Per"},
      {"CVn", "Cor Carol", "ß CVn"},     {"Cyg", "Deneb Cyg", "Sadr"},     {"Aur", "Capella", "Menkalina"},
      {"And", "Mirach", "Almach"},       {"LMi", "46 LMi", "ß LMi"},       {"Lyr", "Wega", "Zet1 Lyr"},
      {"Tri", "Mothallah", "ß Tri"},     {"CrB", "Θ CrB", "Gemma"},        {"Boo", "Arktur", "Izar"},
      {"Gem", "Pollux", "Castor"},       {"Com", "ß Com", "α Com"},        {"Vul", "α Vul", "13 Vul"},
      {"Her", "Kornephor", "Ras Alget"}, {"Ari", "Sheratan", "Hamal"},     {"Peg", "Markab", "Enif"},
      {"Tau", "Aldebaran", "Zet Tau"},   {"Sge", "Γ Sge", "δ Sge"},        {"Leo", "Regulus", "Algieba"},
      {"Cnc", "ß Cnc", "δ Cnc"},         {"Del", "ß Del", "Svalocin"},     {"Psc", "Γ Psc", "ε Psc"},
      {"Equ", "α Equ", "δ Equ"},         {"Ser", "δ Ser", "Unuc Elha"},    {"CMi", "Proccyon", "Gomeisa"},
      {"Aql", "Altair", "Tarazed"},      {"Oph", "Ras Alhag", "Cebalrai"}, {"Ori", "Bellatrix", "Betelgeus"},
      {"Vir", "Porrima", "Spica"},       {"Sex", "α Sex", "Γ Sex"},        {"Mon", "δ Mon", "Γ Mon"},
      {"Ser", "Xi Ser", "Eta Ser"},      {"Cet", "Iot Cet", "Diphda"},     {"Aqr", "Sadalsuud", "Sadalmele"},
      {"Sct", "α Sct", "ß Sct"},         {"Crt", "δ Crt", "α Crt"},        {"Lib", "Zuben Elg", "Zubenesch"},
      {"Cap", "Deneb Alg", "Θ Cap"},     {"Lep", "ε Lep", "Arneb"},        {"Crv", "Gienah", "Algorab"},
      {"Hya", "Alphard", "Nu Hya"},      {"CMa", "Sirius", "Wezen"},       {"Eri", "Achernar", "Θ1 Eri"},
      {"For", "α For", "ß For"},         {"PsA", "Formalhau", "ε PsA"},    {"Sgr", "Kaus Aust", "Ascella"},
      {"Sco", "Antares", "τ Sco"},       {"Scl", "Γ Scl", "ß Scl"},        {"Pyx", "ß Pyx", "α Pyx"},
      {"Ant", "ε Ant", "α Ant"},         {"Col", "Phact", "Wazn"},         {"Mic", "ε Mic", "Θ1 Mic"},
      {"Pup", "Naos", "Rho Pup"},        {"CrA", "Γ CrA", "Zet CrA"},      {"Cae", "α Cae", "ß Cae"},
      {"Lup", "α Lup", "ß Lup"},         {"Gru", "Alnair", "Tiaki"},       {"Phe", "Ankaa", "ß Phe"},
      {"Tel", "α Tel", "Zet Tel"},       {"Cen", "Toliman", "ε Cen"},      {"Nor", "Γ2 Nor", "ε Nor"},
      {"Vel", "Γ2 Vel", "Suhail"},       {"Ind", "α Ind", "ß Ind"},        {"Hor", "α Hor", "Eta Hor"},
      {"Ara", "ß Ara", "α Ara"},         {"Pic", "α Pic", "Γ Pic"},        {"Car", "Canopus", "Miaplacid"},
      {"Cru", "Acrux", "Gacrux"},        {"Dor", "ß Dor", "Γ Dor"},        {"Cir", "α Cir", "ß Cir"},
      {"Tuc", "α Tuc", "Γ Tuc"},         {"Ret", "ß Ret", "α Ret"},        {"Pav", "Peacock", "ß Pav"},
      {"TrA", "Atria", "ß TrA"},         {"Vol", "Γ2 Vol", "δ Vol"},       {"Mus", "α Mus", "δ Mus"},
      {"Hyi", "ß Hyi", "Γ Hyi"},         {"Men", "α Men", "Γ Men"},        {"Aps", "ß Aps", "Γ Aps"},
      {"Cha", "α Cha", "Γ Cha"},         {"Oct", "Nu Oct", "ß Oct"},
  };
  std::set<std::string> sternbilder;
  const auto sterne = Laden();
  const auto name = [](const char* utf8) {
    std::string n = plattform::Utf8ZuCp437(utf8);
    return n + std::string(9 - n.size(), ' ');
  };
  for (const Linie& l : linien) {
    sternbilder.insert(l.sternbild);
    bool gefunden = false;
    for (std::size_t i = 1; i < FIGURENSTERNE && !gefunden; ++i) {
      const STERN &a = *sterne[i - 1], &b = *sterne[i];
      gefunden = Strich(a) && ((a.NAME == name(l.von) && b.NAME == name(l.nach)) ||
                               (a.NAME == name(l.nach) && b.NAME == name(l.von)));
    }
    EXPECT_TRUE(gefunden) << l.sternbild << ": " << l.von << " - " << l.nach;
  }
  EXPECT_EQ(sternbilder.size(), 88u);
}

// The 52 selected stars of the data sheets (M 45 through its brightest star
// Alcyone) at their Hipparcos places for J2000: hours and minutes of right
// ascension, sign, degrees and arc minutes of declination.
TEST_F(Sterndatei, AusgewaehlteSterneAnIhrenOrten) {
  struct Ort {
    const char* name;
    int stunden;
    double minuten;
    int vorzeichen, grad;
    double bogenminuten;
  };
  const Ort orte[] = {
      {"Acrux", 12, 26.6, -1, 63, 5.9},       // α1 Cru
      {"Acubens", 8, 58.5, 1, 11, 51.5},      // α Cnc
      {"Albireo", 19, 30.7, 1, 27, 57.6},     // β1 Cyg
      {"Alderamin", 21, 18.6, 1, 62, 35.1},   // α Cep
      {"Aldebaran", 4, 35.9, 1, 16, 30.6},    // α Tau
      {"Alphard", 9, 27.6, -1, 8, 39.5},      // α Hya
      {"Algol", 3, 8.2, 1, 40, 57.3},         // β Per
      {"Alhena", 6, 37.7, 1, 16, 24.0},       // γ Gem
      {"Algenib", 0, 13.2, 1, 15, 11.0},      // γ Peg
      {"Alrisha", 2, 2.0, 1, 2, 45.8},        // α Psc
      {"Altair", 19, 50.8, 1, 8, 52.1},       // α Aql
      {"Antares", 16, 29.4, -1, 26, 25.9},    // α Sco
      {"Arktur", 14, 15.7, 1, 19, 10.9},      // α Boo
      {"Arneb", 5, 32.7, -1, 17, 49.3},       // α Lep
      {"Benetnash", 13, 47.5, 1, 49, 18.8},   // η UMa
      {"Betelgeus", 5, 55.2, 1, 7, 24.4},     // α Ori
      {"Canopus", 6, 24.0, -1, 52, 41.7},     // α Car
      {"Capella", 5, 16.7, 1, 45, 59.9},      // α Aur
      {"Castor", 7, 34.6, 1, 31, 53.3},       // α Gem
      {"Cor Carol", 12, 56.0, 1, 38, 19.1},   // α2 CVn
      {"Deneb Cyg", 20, 41.4, 1, 45, 16.8},   // α Cyg
      {"Denebola", 11, 49.1, 1, 14, 34.3},    // β Leo
      {"Dubhe", 11, 3.7, 1, 61, 45.1},        // α UMa
      {"Formalhau", 22, 57.7, -1, 29, 37.3},  // α PsA
      {"Gemma", 15, 34.7, 1, 26, 42.9},       // α CrB
      {"Gredi", 20, 18.1, -1, 12, 32.7},      // α2 Cap
      {"Hamal", 2, 7.2, 1, 23, 27.7},         // α Ari
      {"Kochab", 14, 50.7, 1, 74, 9.3},       // β UMi
      {"Alcyone", 3, 47.5, 1, 24, 6.3},       // η Tau
      {"Markab", 23, 4.8, 1, 15, 12.3},       // α Peg
      {"Menkar", 3, 2.3, 1, 4, 5.4},          // α Cet
      {"Mirach", 1, 9.7, 1, 35, 37.2},        // β And
      {"Nunki", 18, 55.3, -1, 26, 17.8},      // σ Sgr
      {"Polaris", 2, 31.8, 1, 89, 15.8},      // α UMi
      {"Pollux", 7, 45.3, 1, 28, 1.6},        // β Gem
      {"Proccyon", 7, 39.3, 1, 5, 13.5},      // α CMi
      {"Ras Alget", 17, 14.6, 1, 14, 23.4},   // α1 Her
      {"Ras Alhag", 17, 34.9, 1, 12, 33.6},   // α Oph
      {"Regulus", 10, 8.4, 1, 11, 58.0},      // α Leo
      {"Rigel", 5, 14.5, -1, 8, 12.1},        // β Ori
      {"Sadalmele", 22, 5.8, -1, 0, 19.2},    // α Aqr
      {"Schedir", 0, 40.5, 1, 56, 32.2},      // α Cas
      {"Sham", 19, 40.1, 1, 18, 0.8},         // α Sge
      {"Sirius", 6, 45.1, -1, 16, 43.0},      // α CMa
      {"Sirrah", 0, 8.4, 1, 29, 5.4},         // α And
      {"Spica", 13, 25.2, -1, 11, 9.7},       // α Vir
      {"Svalocin", 20, 39.6, 1, 15, 54.7},    // α Del
      {"Thuban", 14, 4.4, 1, 64, 22.6},       // α Dra
      {"Toliman", 14, 39.6, -1, 60, 50.0},    // α1 Cen
      {"Unuc Elha", 15, 44.3, 1, 6, 25.5},    // α Ser
      {"Wega", 18, 36.9, 1, 38, 47.0},        // α Lyr
      {"Zuben Elg", 14, 50.9, -1, 16, 2.5},   // α2 Lib
  };
  const auto sterne = Laden();
  for (const Ort& o : orte) {
    std::string name = plattform::Utf8ZuCp437(o.name);
    name.resize(9, ' ');
    const STERN* s = nullptr;
    for (const STERN* x : sterne)
      if (x->NAME == name && !s) s = x;
    ASSERT_NE(s, nullptr) << o.name;
    // Coded to the minute: within half a minute, plus the table's rounding.
    const double rekt = o.stunden + o.minuten / 60, dekl = o.vorzeichen * (o.grad + o.bogenminuten / 60);
    EXPECT_NEAR(std::remainder(Dezimal(s->REKT) - rekt, 24.0), 0.0, 0.55 / 60) << o.name;
    EXPECT_NEAR(Dezimal(s->DEKL), dekl, 0.55 / 60) << o.name;
  }
}

// SIN, COS and REKT_NEU as the planetarium reads them back from the coded
// position; every code belongs to a class, odd ones only in the figure part,
// and after it the stars follow by brightness class.
TEST_F(Sterndatei, AbgeleiteteWerteStimmenMitDenOrten) {
  const auto sterne = Laden();
  const std::map<int, int> rang = {{-20, 0}, {-21, 0}, {-10, 1}, {-11, 1}, {10, 2}, {11, 2}, {20, 3}, {21, 3},
                                   {30, 4},  {31, 4},  {40, 5},  {41, 5},  {0, 6},  {1, 6},  {60, 17}};
  const auto Rang = [&](int magn) { return magn >= 50 && magn <= 59 ? magn - 43 : rang.at(magn); };
  int voriger = 0;
  for (std::size_t i = 0; i < sterne.size(); ++i) {
    const STERN& s = *sterne[i];
    const double d = Dezimal(s.DEKL) * PI / 180, r = Dezimal(s.REKT) * PI / 12;
    EXPECT_EQ(s.SIN, std::nearbyint(100 * std::sin(d))) << s.NAME;
    EXPECT_EQ(s.COS, std::nearbyint(100 * std::cos(d))) << s.NAME;
    EXPECT_EQ(s.REKT_NEU, std::nearbyint(100 * r)) << s.NAME;
    EXPECT_GE(s.REKT % 100, 0);
    EXPECT_LT(s.REKT % 100, 60);
    EXPECT_LT(std::abs(s.DEKL % 100), 60);
    EXPECT_LE(std::abs(s.DEKL), 9000);
    const bool bekannt = (s.MAGN >= 50 && s.MAGN <= 59) || rang.count(s.MAGN);
    ASSERT_TRUE(bekannt) << s.NAME << " " << int(s.MAGN);
    if (i < FIGURENSTERNE) continue;
    EXPECT_FALSE(Strich(s)) << "Stern " << i + 1 << " " << s.NAME;
    EXPECT_GE(Rang(s.MAGN), voriger) << "Stern " << i + 1 << " " << s.NAME;
    voriger = Rang(s.MAGN);
  }
}

}  // namespace

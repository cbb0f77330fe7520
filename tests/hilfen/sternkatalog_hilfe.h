#pragma once
// A fresh program context on the headless backend in a folder of its own, for
// the tests of the star catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "nb4/grafik/sternkatalog.h"
#include "nb4/kontext.h"
#include "platform/headless.h"
#include "platform/plattform.h"

namespace sternkatalog_test {

class ImOrdner : public testing::Test {
 protected:
  void SetUp() override {
    vorher_ = std::filesystem::current_path();
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    ordner_ = std::filesystem::temp_directory_path() /
              ("nb_katalog_" + std::string(test->test_suite_name()) + "_" + test->name());
    std::filesystem::remove_all(ordner_);
    std::filesystem::create_directories(ordner_ / "lauf");
    std::filesystem::current_path(ordner_ / "lauf");
  }
  void TearDown() override {
    std::filesystem::current_path(vorher_);
    std::filesystem::remove_all(ordner_);
  }

  // The context; the installed data folder is an empty one unless a test sets it.
  nb4::Kontext& Starte(const std::string& tasten = "") {
    plattform::HeadlessOptionen o;
    o.tasten = tasten;
    o.ausgabe = (ordner_ / "ausgabe").string();
    plattform_ = std::make_unique<plattform::Plattform>(std::make_unique<plattform::HeadlessBackend>(o));
    k_ = std::make_unique<nb4::Kontext>(*plattform_);
    std::filesystem::create_directories(ordner_ / "daten");
    k_->grafik.DATENORDNER = (ordner_ / "daten").string();
    return *k_;
  }

  // Runs `schritt` and gives the exit code it ends the program with; -1 when it returns.
  template <typename F>
  int EndeVon(F schritt) {
    try {
      schritt();
    } catch (const plattform::ProgrammEnde& ende) {
      return ende.code;
    }
    return -1;
  }

  // The stars of the list, from the one after WURZEL.
  static std::vector<const nb4::grafik::STERN*> Sterne(const nb4::Kontext& k) {
    std::vector<const nb4::grafik::STERN*> sterne;
    for (nb4::grafik::ZEIGER p = k.grafik.WURZEL->NAECHSTER; p; p = p->NAECHSTER) sterne.push_back(p);
    return sterne;
  }

  std::string Zeile(int zeile) const { return k_->p.text.ZeileText(zeile); }

  std::filesystem::path ordner_;

 private:
  std::filesystem::path vorher_;
  std::unique_ptr<plattform::Plattform> plattform_;
  std::unique_ptr<nb4::Kontext> k_;
};

}  // namespace sternkatalog_test

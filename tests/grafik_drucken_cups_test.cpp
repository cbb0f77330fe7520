// Printing to CUPS, against a CUPS server that each test starts for itself:
// its configuration, spool and socket lie in the test's folder, it listens on
// that socket only, and its one queue "nbtest" has a backend that writes each
// job into the folder.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "nb4/grafik/drucken.h"
#include "nb4/grafik/graphikmodus.h"
#include "nb4/kontext.h"
#include "platform/drucker.h"
#include "platform/headless.h"
#include "tests/hilfen/lauf.h"
#include "tests/hilfen/png_lesen.h"
#include "tests/hilfen/testnamen.h"

namespace {

namespace fs = std::filesystem;
using namespace plattform;
using namespace std::chrono_literals;

// Each test lets a server object write a configuration tree, point CUPS_SERVER at its socket and
// fork cupsd; only then is a program context made, so its printer calls reach that server. A job
// goes from PRINTEKLIPTIK through the queue to the shell script below, which leaves it in a folder
// that the test polls and reads back as a PNG. A server that does not come up leaves its reason in
// a string, and the tests skip on it instead of failing.
constexpr const char* CUPSD = "/usr/sbin/cupsd";
constexpr const char* CUPS_DATEN = "/usr/lib/cups";

// Writes each job as JOB.auftrag (complete only once it has that name) and
// its title as JOB.titel into the folder of its device URI.
constexpr const char* BACKEND = R"(#!/bin/sh
[ $# -eq 0 ] && { echo 'direct nbtest "Unknown" "NACHTBLICK-Test"'; exit 0; }
d="${DEVICE_URI#nbtest:}"; cat "${6:--}" > "$d/.$1" && printf '%s' "$3" > "$d/$1.titel"
mv "$d/.$1" "$d/$1.auftrag"
)";

// The middle two each spoil one condition: Angehalten still accepts jobs but is stopped,
// NimmtNichtsAn is idle but refuses them.
enum class Schlange { Bereit, Angehalten, NimmtNichtsAn, Keine };

// Owns the cupsd process from constructor to destructor. The constructor does not throw for a
// missing or failing cupsd, so callers check Grund() before printing.
class EigenerCupsServer {
 public:
  EigenerCupsServer(const fs::path& ordner, Schlange schlange)
      : wurzel_(ordner / "cups"), sockel_(wurzel_ / "cups.sock"), auftraege_(ordner / "auftraege") {
    if (!fs::exists(CUPSD)) {
      grund_ = std::string(CUPSD) + " fehlt (Debian-Paket cups)";
      return;
    }
    Einrichten(schlange);
    setenv("CUPS_SERVER", sockel_.c_str(), 1);
    // libcups prefers these two variables to the server's default queue, so a value from the
    // user's shell would redirect the cases with an empty queue name.
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    Starten();
  }
  ~EigenerCupsServer() {
    // With pid_ at -1 kill would signal every process the user may reach. The waitpid also holds
    // the destructor until cupsd has ended, before its folder goes out of use.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  EigenerCupsServer(const EigenerCupsServer&) = delete;
  EigenerCupsServer& operator=(const EigenerCupsServer&) = delete;

  // Why the server did not start; empty when it runs.
  const std::string& Grund() const { return grund_; }

  // The files of the first job, once the backend has written it.
  std::optional<fs::path> ErsterAuftrag() const {
    // Polls every 50 ms for up to 30 s, since the backend runs after the print call has returned.
    // Job 1 is first ".1", which has no extension for std::filesystem, and becomes "1.auftrag"
    // only after "1.titel" is written.
    for (auto bis = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < bis;
         std::this_thread::sleep_for(50ms)) {
      std::error_code fehler;
      for (const auto& e : fs::directory_iterator(auftraege_, fehler))
        if (e.path().extension() == ".auftrag") return e.path();
    }
    return std::nullopt;
  }

 private:
  void Einrichten(Schlange schlange) {
    const fs::path bin = wurzel_ / "bin";
    fs::create_directories(bin / "backend");
    // ServerBin can name one directory only, so the installed parts are linked in beside a backend
    // directory that holds nbtest alone.
    for (const char* teil : {"cgi-bin", "daemon", "driver", "filter", "monitor", "notifier"})
      fs::create_directory_symlink(fs::path(CUPS_DATEN) / teil, bin / teil);
    lauf::DateiSchreiben(bin / "backend" / "nbtest", BACKEND);
    // Mode 0755: cupsd runs a backend as root if others may not read and execute it, and as the
    // unprivileged user if they may.
    fs::permissions(bin / "backend" / "nbtest", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                    fs::perms::others_read | fs::perms::others_exec);
    for (const char* teil : {"conf", "cache", "state", "spool", "tmp", "log"}) fs::create_directories(wurzel_ / teil);
    // The backend runs as the user lp: it must reach and write the job folder.
    fs::create_directories(auftraege_);
    fs::permissions(auftraege_, fs::perms::all);
    // Adds only the search bit and keeps the rest of the parent's mode; lp can then pass through
    // to the job folder without listing the parent.
    fs::permissions(auftraege_.parent_path(), fs::perms::others_exec, fs::perm_options::add);

    const std::string w = wurzel_.string();
    lauf::DateiSchreiben(wurzel_ / "conf" / "cupsd.conf",
                         "Listen " + sockel_.string() +
                             "\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                             "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    lauf::DateiSchreiben(wurzel_ / "conf" / "cups-files.conf",
                         "User lp\nGroup lp\nServerRoot " + w + "/conf\nServerBin " + w + "/bin\nCacheDir " + w +
                             "/cache\nStateDir " + w + "/state\nRequestRoot " + w + "/spool\nTempDir " + w +
                             "/tmp\nErrorLog " + w + "/log/error_log\nAccessLog " + w + "/log/access_log\nPageLog " +
                             w + "/log/page_log\nPrintcap " + w + "/printcap\n");
    if (schlange == Schlange::Keine) return;
    // DefaultPrinter makes nbtest the answer to an empty queue name. No PPD is written for it, so
    // the queue is raw and the backend receives the picture's bytes unconverted.
    lauf::DateiSchreiben(wurzel_ / "conf" / "printers.conf",
                         "<DefaultPrinter nbtest>\nDeviceURI nbtest:" + auftraege_.string() + "\nState " +
                             (schlange == Schlange::Angehalten ? "Stopped" : "Idle") + "\nAccepting " +
                             (schlange == Schlange::NimmtNichtsAn ? "No" : "Yes") + "\n</DefaultPrinter>\n");
  }

  void Starten() {
    const std::string conf = (wurzel_ / "conf" / "cupsd.conf").string();
    const std::string files = (wurzel_ / "conf" / "cups-files.conf").string();
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that dies takes its server along
      // With -f cupsd stays in the foreground, so pid_ remains the server's own; a daemonized one
      // would escape the kill and waitpid of the destructor.
      execl(CUPSD, CUPSD, "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
      // Reached only if execl fails; _exit skips the exit handlers and stdio buffers copied from
      // the test process.
      _exit(127);
    }
    for (auto bis = std::chrono::steady_clock::now() + 15s; std::chrono::steady_clock::now() < bis;
         std::this_thread::sleep_for(50ms)) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // The process is already reaped here, so the destructor must not signal a number the
        // system may have given to another one.
        pid_ = -1;
        grund_ = "cupsd endete gleich: " + lauf::DateiLesen(wurzel_ / "log" / "error_log");
        return;
      }
      if (fs::exists(sockel_)) return;
    }
    // pid_ stays set after the timeout, so the destructor still ends the slow server.
    grund_ = "cupsd öffnete seinen Socket nicht";
  }

  // Declaration order matters: sockel_ is initialized from wurzel_.
  fs::path wurzel_, sockel_, auftraege_;
  pid_t pid_ = -1;
  std::string grund_;
};

// nb4's context with the CUPS destination `ziel` and a picture on the screen.
struct Aufrufer {
  Aufrufer(const lauf::Ordner& o, const std::string& warteschlange)
      : p(std::make_unique<HeadlessBackend>(
              HeadlessOptionen{"", o.ausgabe().string(), Systemzeit{2024, 3, 14, 14, 5, 0}, false}),
          CupsDrucker(warteschlange)),
        k(p) {
    k.text.HINTERGRUNDFARBE = 1;
    nb4::grafik::GRAPHIK_EIN(k);
    p.grafik.SetColor(14);
    // Frame and line sit where the print test samples: the outermost pixels, and row 175 of 350,
    // the middle.
    p.grafik.Rectangle(0, 0, 639, 349);
    p.grafik.SetColor(15);
    p.grafik.Line(0, 175, 639, 175);
  }
  // k is built from p, so p has to be declared first.
  Plattform p;
  nb4::Kontext k;
};

struct Fall {
  const char* name;
  Schlange schlange;
  const char* warteschlange;  // "" the server's default queue
  bool bereit;
};

class CupsBereit : public testing::TestWithParam<Fall> {};

TEST_P(CupsBereit, SchlangeDaEingeschaltetUndAnnehmend) {
  lauf::Ordner o;
  EigenerCupsServer server(o.pfad(), GetParam().schlange);
  if (!server.Grund().empty()) GTEST_SKIP() << server.Grund();
  Aufrufer a(o, GetParam().warteschlange);
  EXPECT_EQ(nb4::grafik::DRUCKER_BEREIT(a.k), GetParam().bereit);
  EXPECT_EQ(a.p.DruckerStatus(), GetParam().bereit ? 0x90 : 0x10);
}

// "andere" is asked of a server whose default queue is ready: a wrong name must not fall back to
// the default.
INSTANTIATE_TEST_SUITE_P(Schlangen, CupsBereit,
                         testing::Values(Fall{"benannt_bereit", Schlange::Bereit, "nbtest", true},
                                         Fall{"standard_bereit", Schlange::Bereit, "", true},
                                         Fall{"angehalten", Schlange::Angehalten, "nbtest", false},
                                         Fall{"nimmt_nichts_an", Schlange::NimmtNichtsAn, "nbtest", false},
                                         Fall{"andere_fehlt", Schlange::Bereit, "andere", false},
                                         Fall{"keine_schlange", Schlange::Keine, "", false}),
                         testnamen::NachName);

// The queue nbtest ready; skipped, with the reason, where cupsd cannot start.
class CupsDruck : public testing::Test {
 protected:
  void SetUp() override {
    if (!server.Grund().empty()) GTEST_SKIP() << server.Grund();
  }
  lauf::Ordner o;
  // Declared after o, whose path it needs, and therefore destroyed before it, while the folder
  // object still exists.
  EigenerCupsServer server{o.pfad(), Schlange::Bereit};
};

TEST_F(CupsDruck, EinAuftragMitEinerSeiteFuerPapier) {
  Aufrufer a(o, "nbtest");
  nb4::grafik::PRINTEKLIPTIK(a.k);
  EXPECT_EQ(o.Toene(), "") << "no error beep";
  const auto auftrag = server.ErsterAuftrag();
  ASSERT_TRUE(auftrag);
  // The script writes the title without a newline, so the whole file can be compared.
  EXPECT_EQ(lauf::DateiLesen(fs::path(*auftrag).replace_extension(".titel")), "NACHTBLICK 4.1");
  const auto seite = testhilfen::LiesIndexPng(auftrag->string());
  ASSERT_TRUE(seite);
  // The printable width of A4 less 5 mm a side at 300 dpi, at 4:3.
  EXPECT_EQ(seite->breite, 2362);
  // 200 mm / 25.4 * 300 gives 2362.2 dots, so 2362; three quarters of that is 1771.5, rounded up
  // to 1772.
  EXPECT_EQ(seite->hoehe, 1772);
  EXPECT_EQ(seite->dpi, 300);
  EXPECT_EQ(seite->bits, 1);
  ASSERT_EQ(seite->palette.size(), 2u);
  // Looks the colour up through the palette, so the checks do not depend on which of the two
  // entries is black.
  const auto farbe = [&](int x, int y) { return seite->palette[seite->bei(x, y)]; };
  EXPECT_EQ(farbe(0, 0).r, 0) << "the yellow frame is black";
  EXPECT_EQ(farbe(seite->breite - 1, seite->hoehe - 1).r, 0);
  // Row 886 of 1772 corresponds to screen row 175, where the line was drawn.
  EXPECT_EQ(farbe(seite->breite / 2, seite->hoehe / 2).r, 0) << "the white line is black";
  EXPECT_EQ(farbe(seite->breite / 2, seite->hoehe / 4).r, 255) << "the blue background is white";
  EXPECT_EQ(farbe(20, 20).g, 255);
}

TEST_F(CupsDruck, OhneSchlangeFehlertonUndKeinAuftrag) {
  Aufrufer a(o, "andere");
  nb4::grafik::PRINTEKLIPTIK(a.k);
  EXPECT_EQ(o.Toene(), "440 25\n");
  // The folder exists even without a job, because the server's setup creates it; is_empty would
  // throw on a missing path.
  EXPECT_TRUE(fs::is_empty(o.pfad() / "auftraege"));
}

}  // namespace

// The print destination of a CUPS queue; the only place that includes cups.
#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/drucker.h"
#include "platform/pdf.h"
#include "platform/png.h"

namespace plattform {
namespace {

constexpr const char* JOB_TITEL = "NACHTBLICK 4.1";
constexpr const char* PNG = "image/png";
constexpr int STANDARD_DPI = 300;
// A finer queue still gets this much: the page stays a few megabytes.
constexpr int HOECHSTE_DPI = 600;
// Printable width when the queue names no paper: A4 less 5 mm on either side.
constexpr int STANDARD_DRUCKBREITE_HUNDERTSTEL_MM = 20000;
constexpr double HUNDERTSTEL_MM_JE_ZOLL = 2540.0;
constexpr double CM_JE_ZOLL = 2.54;
constexpr const char* DRUCKER_ANGEHALTEN = "5";  // printer-state "stopped"

struct Freigeben {
  void operator()(cups_dest_t* ziel) const { cupsFreeDests(1, ziel); }
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Ziel = std::unique_ptr<cups_dest_t, Freigeben>;
using Faehigkeiten = std::unique_ptr<cups_dinfo_t, Freigeben>;

// Paper: white (index 0), black (index 1).
constexpr Rgb PAPIER_FARBEN[] = {{255, 255, 255}, {0, 0, 0}};

// Any of IPP's successful answers (options a queue ignores count as success).
bool Erfolg(ipp_status_t status) { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }

class Warteschlange final : public Drucker {
 public:
  explicit Warteschlange(std::string name) : name_(std::move(name)) {
    // The server as the environment names it now, not as an earlier
    // destination of this process found it.
    cupsSetServer(nullptr);
  }

  // The queue exists, is enabled and accepts jobs.
  bool Bereit() override {
    const Ziel ziel = Suche();
    if (!ziel) return false;
    const char* zustand = cupsGetOption("printer-state", ziel->num_options, ziel->options);
    const char* nimmt_an = cupsGetOption("printer-is-accepting-jobs", ziel->num_options, ziel->options);
    return !(zustand && std::string(zustand) == DRUCKER_ANGEHALTEN) && nimmt_an && std::string(nimmt_an) == "true";
  }

  // One job holding one page for paper, as wide as the printable width: a
  // PNG, or a PDF where the queue takes no PNG.
  bool Drucke(const Bild& bild, const Systemzeit&) override {
    const Ziel ziel = Suche();
    if (!ziel) return false;
    const Faehigkeiten info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, ziel.get()));
    if (!info) return false;
    const auto nimmt = [&](const char* format) {
      return cupsCheckDestSupported(CUPS_HTTP_DEFAULT, ziel.get(), info.get(), "document-format", format) != 0;
    };
    const bool als_pdf = !nimmt(PNG);
    if (als_pdf && !nimmt(CUPS_FORMAT_PDF)) return false;
    const char* format = als_pdf ? CUPS_FORMAT_PDF : PNG;
    const int dpi = Aufloesung(ziel.get(), info.get());
    const Papierseite seite = FuerPapier(bild, Pixelbreite(ziel.get(), info.get(), dpi));
    const std::vector<uint8_t> daten =
        als_pdf ? PdfDaten(seite, dpi) : PngDaten(seite.breite, seite.hoehe, PAPIER_FARBEN, seite.pixel, 1, dpi);

    return Auftrag(ziel.get(), info.get(), format, daten, dpi);
  }

 private:
  // Hands `daten` to the queue as one job; false when CUPS refused any step.
  static bool Auftrag(cups_dest_t* ziel, cups_dinfo_t* info, const char* format, const std::vector<uint8_t>& daten,
                      int dpi) {
    cups_option_t* optionen = nullptr;
    const int anzahl = cupsAddOption("ppi", std::to_string(dpi).c_str(), 0, &optionen);
    int job = 0;
    bool gedruckt = Erfolg(cupsCreateDestJob(CUPS_HTTP_DEFAULT, ziel, info, &job, JOB_TITEL, anzahl, optionen));
    if (gedruckt) {
      gedruckt = cupsStartDestDocument(CUPS_HTTP_DEFAULT, ziel, info, job, JOB_TITEL, format, anzahl, optionen, 1) ==
                     HTTP_STATUS_CONTINUE &&
                 cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(daten.data()), daten.size()) ==
                     HTTP_STATUS_CONTINUE;
      // Finishing also ends a document cut short; a job without it is cancelled.
      gedruckt = Erfolg(cupsFinishDestDocument(CUPS_HTTP_DEFAULT, ziel, info)) && gedruckt;
      if (!gedruckt) cupsCancelDestJob(CUPS_HTTP_DEFAULT, ziel, job);
    }
    cupsFreeOptions(anzahl, optionen);
    return gedruckt;
  }

  Ziel Suche() const {
    return Ziel(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name_.empty() ? nullptr : name_.c_str(), nullptr));
  }

  // The queue's default resolution in dots per inch, else 300.
  static int Aufloesung(cups_dest_t* ziel, cups_dinfo_t* info) {
    ipp_attribute_t* wert = cupsFindDestDefault(CUPS_HTTP_DEFAULT, ziel, info, "printer-resolution");
    if (!wert) return STANDARD_DPI;
    int y = 0;
    ipp_res_t einheit = IPP_RES_PER_INCH;
    const int x = ippGetResolution(wert, 0, &y, &einheit);
    const int dpi = einheit == IPP_RES_PER_CM ? static_cast<int>(std::lround(x * CM_JE_ZOLL)) : x;
    return dpi > 0 ? std::min(dpi, HOECHSTE_DPI) : STANDARD_DPI;
  }

  // The printable width of the default paper, in pixels at `dpi`.
  static int Pixelbreite(cups_dest_t* ziel, cups_dinfo_t* info, int dpi) {
    cups_size_t papier{};
    int breite = STANDARD_DRUCKBREITE_HUNDERTSTEL_MM;
    if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, ziel, info, 0, &papier) && papier.width > papier.left + papier.right)
      breite = papier.width - papier.left - papier.right;
    return static_cast<int>(breite / HUNDERTSTEL_MM_JE_ZOLL * dpi);
  }

  std::string name_;
};

}  // namespace

std::unique_ptr<Drucker> CupsDrucker(std::string warteschlange) {
  return std::make_unique<Warteschlange>(std::move(warteschlange));
}

}  // namespace plattform

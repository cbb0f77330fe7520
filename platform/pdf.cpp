/*
 * Builds a PDF in memory as one string. PdfDaten packs the pixels into bits and hands five objects
 * to Pdf, which notes where each begins; Fertig appends the cross-reference table and trailer from
 * these positions. Objects refer to each other by number, so the order of the Objekt calls is
 * fixed.
 */
#include "platform/pdf.h"

#include <cstdio>
#include <string>

#include "platform/png.h"

namespace plattform {
namespace {

constexpr int PUNKTE_JE_ZOLL = 72;

// The objects of the file, numbered from 1, with their byte positions for the
// cross-reference table.
class Pdf {
 public:
  void Objekt(const std::string& inhalt) {
    // Taken before the text grows, so it points at the object's number; the first is 9, right
    // behind the header line.
    stellen_.push_back(text_.size());
    text_ += std::to_string(stellen_.size()) + " 0 obj\n" + inhalt + "\nendobj\n";
  }
  static std::string Strom(const std::string& woerterbuch, const std::string& daten) {
    return "<< " + woerterbuch + " /Length " + std::to_string(daten.size()) + " >>\nstream\n" + daten + "\nendstream";
  }
  std::vector<uint8_t> Fertig() {
    const std::size_t tabelle = text_.size();
    text_ += "xref\n0 " + std::to_string(stellen_.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t stelle : stellen_) {
      char zeile[24];
      // Every entry must be exactly 20 bytes long, including the space before the line feed,
      // because readers find entries by calculation.
      std::snprintf(zeile, sizeof zeile, "%010zu 00000 n \n", stelle);
      text_ += zeile;
    }
    text_ += "trailer\n<< /Size " + std::to_string(stellen_.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
             std::to_string(tabelle) + "\n%%EOF\n";
    return {text_.begin(), text_.end()};
  }

 private:
  std::string text_ = "%PDF-1.4\n";
  std::vector<std::size_t> stellen_;
};

}  // namespace

std::vector<uint8_t> PdfDaten(const Papierseite& seite, int dpi) {
  std::vector<uint8_t> bits;
  const auto breite = static_cast<std::size_t>(seite.breite);
  for (std::size_t y = 0; y < static_cast<std::size_t>(seite.hoehe); ++y)
    IndizesPacken(std::span(seite.pixel).subspan(y * breite, breite), 1, bits);
  // Adding dpi / 2 rounds to the nearest point: 2483 pixels at 300 dpi give 178926 / 300 = 596.
  const std::string b = std::to_string((seite.breite * PUNKTE_JE_ZOLL + dpi / 2) / dpi);
  const std::string h = std::to_string((seite.hoehe * PUNKTE_JE_ZOLL + dpi / 2) / dpi);
  Pdf pdf;
  pdf.Objekt("<< /Type /Catalog /Pages 2 0 R >>");
  pdf.Objekt("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  pdf.Objekt("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + b + " " + h +
             "] /Resources << /XObject << /Bild 4 0 R >> >> /Contents 5 0 R >>");
  // In DeviceGray a 1 is white; /Decode [1 0] reverses that, so index 1 comes out black.
  pdf.Objekt(Pdf::Strom("/Type /XObject /Subtype /Image /Width " + std::to_string(seite.breite) + " /Height " +
                            std::to_string(seite.hoehe) + " /ColorSpace /DeviceGray /BitsPerComponent 1 /Decode [1 0]",
                        std::string(bits.begin(), bits.end())));
  // An image fills a square of one unit, so the matrix stretches it to the page size.
  pdf.Objekt(Pdf::Strom("", "q " + b + " 0 0 " + h + " 0 0 cm /Bild Do Q"));
  return pdf.Fertig();
}

}  // namespace plattform

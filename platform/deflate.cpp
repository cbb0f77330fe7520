#include "platform/deflate.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace plattform {
namespace {

constexpr std::size_t FENSTER = 32768;  // bytes a match may reach back
constexpr std::size_t KUERZESTE = 3, LAENGSTE = 258;
constexpr int KETTE = 128;  // earlier places looked at for one match
// A match of three bytes from farther back costs more than three literals.
constexpr std::size_t KURZ_NUR_BIS = 4096;
// Only a match shorter than this waits for a longer one one byte later.
constexpr std::size_t AUFSCHIEBEN_UNTER = 32;
constexpr int HASH_BITS = 15;
constexpr std::size_t SYMBOLE_JE_BLOCK = 1 << 15;  // one set of codes for so many symbols
constexpr int LAENGSTER_CODE = 15, LAENGSTER_LAENGEN_CODE = 7;
constexpr uint16_t BLOCK_ENDE = 256, ERSTER_LAENGEN_CODE = 257;
constexpr std::size_t LITERALE_UND_LAENGEN = 286, ABSTAENDE = 30, LAENGEN_SYMBOLE = 19;
constexpr uint8_t WIEDERHOLEN = 16, NULLEN_KURZ = 17, NULLEN_LANG = 18;  // run codes of the code lengths

// The match lengths and distances of the codes, each a base and its extra bits.
constexpr std::array<uint16_t, 29> LAENGE_BASIS = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                   31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> LAENGE_EXTRA = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> ABSTAND_BASIS = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                    33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> ABSTAND_EXTRA = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which the block header lists the lengths of the length codes.
constexpr std::array<uint8_t, LAENGEN_SYMBOLE> LAENGEN_REIHENFOLGE = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                      11, 4,  12, 3, 13, 2, 14, 1, 15};

// A literal byte (abstand 0) or a match of `laenge` bytes `abstand` back.
struct Symbol {
  uint16_t laenge;
  uint16_t abstand;
};

// The code of `wert` in a table of bases: the last base not above it.
template <std::size_t N>
std::size_t CodeVon(const std::array<uint16_t, N>& basis, std::size_t wert) {
  return static_cast<std::size_t>(std::upper_bound(basis.begin(), basis.end(), wert) - basis.begin()) - 1;
}

// Bits into bytes, the first bit in the lowest place, as deflate packs them.
class Bitstrom {
 public:
  explicit Bitstrom(std::vector<uint8_t>& ziel) : ziel_(ziel) {}
  void Schreibe(uint32_t wert, int bits) {
    puffer_ |= wert << anzahl_;
    anzahl_ += bits;
    for (; anzahl_ >= 8; anzahl_ -= 8, puffer_ >>= 8) ziel_.push_back(static_cast<uint8_t>(puffer_));
  }
  void Fertig() {
    if (anzahl_ > 0) ziel_.push_back(static_cast<uint8_t>(puffer_));
    puffer_ = 0;
    anzahl_ = 0;
  }

 private:
  std::vector<uint8_t>& ziel_;
  uint32_t puffer_ = 0;
  int anzahl_ = 0;
};

// Huffman code lengths of the symbols by their counts (0: no code). Ties go
// by the symbol's number, so the lengths depend on the counts alone.
std::vector<uint8_t> HuffmanLaengen(const std::vector<uint32_t>& haeufigkeit) {
  struct Knoten {
    uint64_t gewicht;
    int oben = -1;    // parent
    int symbol = -1;  // leaves only
  };
  std::vector<Knoten> knoten;
  for (std::size_t s = 0; s < haeufigkeit.size(); ++s)
    if (haeufigkeit[s] > 0) knoten.push_back({haeufigkeit[s], -1, static_cast<int>(s)});
  std::stable_sort(knoten.begin(), knoten.end(),
                   [](const Knoten& a, const Knoten& b) { return a.gewicht < b.gewicht; });
  // Two queues: the sorted leaves, and the inner nodes in the order they are made (also sorted).
  const std::size_t blaetter = knoten.size();
  std::size_t naechstes_blatt = 0, naechster_innen = blaetter;
  const auto kleinster = [&]() {
    const bool blatt =
        naechstes_blatt < blaetter &&
        (naechster_innen >= knoten.size() || knoten[naechstes_blatt].gewicht <= knoten[naechster_innen].gewicht);
    return blatt ? naechstes_blatt++ : naechster_innen++;
  };
  while (knoten.size() < 2 * blaetter - 1) {
    const std::size_t a = kleinster(), b = kleinster();
    knoten.push_back({knoten[a].gewicht + knoten[b].gewicht});
    knoten[a].oben = knoten[b].oben = static_cast<int>(knoten.size() - 1);
  }
  std::vector<int> tiefe(knoten.size(), 0);
  std::vector<uint8_t> laengen(haeufigkeit.size(), 0);
  for (std::size_t i = knoten.size(); i-- > 0;) {
    if (knoten[i].oben >= 0) tiefe[i] = tiefe[static_cast<std::size_t>(knoten[i].oben)] + 1;
    if (knoten[i].symbol >= 0) laengen[static_cast<std::size_t>(knoten[i].symbol)] = static_cast<uint8_t>(tiefe[i]);
  }
  return laengen;
}

// Code lengths of at most `grenze` bits. At least two symbols get a code, so
// that every code is a complete tree; counts are halved until the lengths fit.
std::vector<uint8_t> CodeLaengen(std::vector<uint32_t> haeufigkeit, int grenze) {
  auto benutzt = std::count_if(haeufigkeit.begin(), haeufigkeit.end(), [](uint32_t h) { return h > 0; });
  for (uint32_t& h : haeufigkeit)
    if (benutzt < 2 && h == 0) {
      h = 1;
      ++benutzt;
    }
  for (;;) {
    std::vector<uint8_t> laengen = HuffmanLaengen(haeufigkeit);
    if (*std::max_element(laengen.begin(), laengen.end()) <= grenze) return laengen;
    for (uint32_t& h : haeufigkeit) h = (h + 1) / 2;
  }
}

uint16_t Umgekehrt(uint16_t code, int bits) {
  uint16_t r = 0;
  for (int i = 0; i < bits; ++i, code >>= 1) r = static_cast<uint16_t>((r << 1) | (code & 1));
  return r;
}

// The canonical codes of the lengths, bit-reversed for the bit stream.
std::vector<uint16_t> Codes(const std::vector<uint8_t>& laengen) {
  std::array<int, LAENGSTER_CODE + 1> anzahl{};
  for (uint8_t l : laengen) ++anzahl[l];
  anzahl[0] = 0;
  std::array<int, LAENGSTER_CODE + 1> naechster{};
  int code = 0;
  for (std::size_t bits = 1; bits < naechster.size(); ++bits) naechster[bits] = code = (code + anzahl[bits - 1]) << 1;
  std::vector<uint16_t> codes(laengen.size(), 0);
  for (std::size_t s = 0; s < laengen.size(); ++s)
    if (laengen[s] > 0) codes[s] = Umgekehrt(static_cast<uint16_t>(naechster[laengen[s]]++), laengen[s]);
  return codes;
}

// LZ77 over `d`: at every place the longest match among the last KETTE places
// with the same three bytes, found through chains of a hash table. A match is
// put off by one byte when the next place has a longer one.
std::vector<Symbol> Treffer(std::span<const uint8_t> d) {
  constexpr std::size_t MASKE = (std::size_t{1} << HASH_BITS) - 1;
  std::vector<int64_t> kopf(MASKE + 1, -1), vorher(FENSTER, -1);
  const auto hash = [&](std::size_t i) {
    return ((std::size_t{d[i]} << 10) ^ (std::size_t{d[i + 1]} << 5) ^ d[i + 2]) & MASKE;
  };
  const auto eintragen = [&](std::size_t i) {
    if (i + KUERZESTE > d.size()) return;
    const std::size_t h = hash(i);
    vorher[i % FENSTER] = kopf[h];
    kopf[h] = static_cast<int64_t>(i);
  };
  struct Fund {
    std::size_t laenge = 0, abstand = 0;
  };
  // The best match for place `i`, among the places before it already entered.
  const auto suche = [&](std::size_t i) {
    Fund bester;
    const std::size_t hoechstens = std::min(LAENGSTE, d.size() - i);
    if (hoechstens < KUERZESTE) return bester;
    int64_t kandidat = kopf[hash(i)];
    for (int n = 0; n < KETTE && kandidat >= 0 && i - static_cast<std::size_t>(kandidat) < FENSTER; ++n) {
      const auto k = static_cast<std::size_t>(kandidat);
      std::size_t l = 0;
      while (l < hoechstens && d[k + l] == d[i + l]) ++l;
      if (l > bester.laenge) {
        bester = {l, i - k};
        if (l == hoechstens) break;
      }
      kandidat = vorher[k % FENSTER];
    }
    if (bester.laenge < KUERZESTE || (bester.laenge == KUERZESTE && bester.abstand > KURZ_NUR_BIS)) return Fund{};
    return bester;
  };
  std::vector<Symbol> symbole;
  const auto literal = [&](std::size_t i) { symbole.push_back({d[i], 0}); };
  std::size_t i = 0;
  Fund f = d.empty() ? Fund{} : suche(0);
  while (i < d.size()) {
    if (f.laenge == 0) {
      literal(i);
      eintragen(i++);
      if (i < d.size()) f = suche(i);
      continue;
    }
    eintragen(i);
    const Fund naechster = f.laenge < AUFSCHIEBEN_UNTER && i + 1 < d.size() ? suche(i + 1) : Fund{};
    if (naechster.laenge > f.laenge) {
      literal(i++);
      f = naechster;
      continue;
    }
    symbole.push_back({static_cast<uint16_t>(f.laenge), static_cast<uint16_t>(f.abstand)});
    for (std::size_t j = i + 1; j < i + f.laenge; ++j) eintragen(j);
    i += f.laenge;
    if (i < d.size()) f = suche(i);
  }
  return symbole;
}

// The code lengths of a block header as runs: a length, or a run code with its count.
struct Lauf {
  uint8_t code, wert;
};
std::vector<Lauf> LaengenLaeufe(const std::vector<uint8_t>& l) {
  std::vector<Lauf> laeufe;
  for (std::size_t i = 0; i < l.size();) {
    std::size_t gleich = 1;
    while (i + gleich < l.size() && l[i + gleich] == l[i]) ++gleich;
    if (l[i] == 0 && gleich >= 3) {
      const std::size_t n = std::min<std::size_t>(gleich, 138);
      laeufe.push_back(n >= 11 ? Lauf{NULLEN_LANG, static_cast<uint8_t>(n - 11)}
                               : Lauf{NULLEN_KURZ, static_cast<uint8_t>(n - 3)});
      i += n;
    } else if (l[i] != 0 && gleich >= 4) {
      const std::size_t n = std::min<std::size_t>(gleich - 1, 6);
      laeufe.push_back({l[i], 0});
      laeufe.push_back({WIEDERHOLEN, static_cast<uint8_t>(n - 3)});
      i += 1 + n;
    } else {
      laeufe.push_back({l[i++], 0});
    }
  }
  return laeufe;
}

constexpr int ExtraBits(uint8_t lauf_code) {
  return lauf_code == WIEDERHOLEN ? 2 : lauf_code == NULLEN_KURZ ? 3 : lauf_code == NULLEN_LANG ? 7 : 0;
}

// The trailing entries without a code dropped, down to `mindestens` entries.
std::size_t OhneLeereEnden(const std::vector<uint8_t>& laengen, std::size_t mindestens) {
  std::size_t n = laengen.size();
  while (n > mindestens && laengen[n - 1] == 0) --n;
  return n;
}

// One block with its own Huffman codes; the last one when `letzter`.
void Block(Bitstrom& b, std::span<const Symbol> symbole, bool letzter) {
  std::vector<uint32_t> literale(LITERALE_UND_LAENGEN, 0), abstaende(ABSTAENDE, 0);
  for (const Symbol& s : symbole)
    if (s.abstand == 0) {
      ++literale[s.laenge];
    } else {
      ++literale[ERSTER_LAENGEN_CODE + CodeVon(LAENGE_BASIS, s.laenge)];
      ++abstaende[CodeVon(ABSTAND_BASIS, s.abstand)];
    }
  ++literale[BLOCK_ENDE];
  const std::vector<uint8_t> ll = CodeLaengen(literale, LAENGSTER_CODE), al = CodeLaengen(abstaende, LAENGSTER_CODE);
  const std::size_t hlit = OhneLeereEnden(ll, ERSTER_LAENGEN_CODE), hdist = OhneLeereEnden(al, 1);
  std::vector<uint8_t> alle(ll.begin(), ll.begin() + static_cast<std::ptrdiff_t>(hlit));
  alle.insert(alle.end(), al.begin(), al.begin() + static_cast<std::ptrdiff_t>(hdist));
  const std::vector<Lauf> laeufe = LaengenLaeufe(alle);
  std::vector<uint32_t> lauf_haeufigkeit(LAENGEN_SYMBOLE, 0);
  for (const Lauf& l : laeufe) ++lauf_haeufigkeit[l.code];
  const std::vector<uint8_t> cl = CodeLaengen(lauf_haeufigkeit, LAENGSTER_LAENGEN_CODE);
  std::size_t hclen = LAENGEN_SYMBOLE;
  while (hclen > 4 && cl[LAENGEN_REIHENFOLGE[hclen - 1]] == 0) --hclen;

  b.Schreibe(letzter ? 1 : 0, 1);
  b.Schreibe(2, 2);  // dynamic Huffman codes
  b.Schreibe(static_cast<uint32_t>(hlit - ERSTER_LAENGEN_CODE), 5);
  b.Schreibe(static_cast<uint32_t>(hdist - 1), 5);
  b.Schreibe(static_cast<uint32_t>(hclen - 4), 4);
  for (std::size_t i = 0; i < hclen; ++i) b.Schreibe(cl[LAENGEN_REIHENFOLGE[i]], 3);
  const std::vector<uint16_t> cc = Codes(cl);
  for (const Lauf& l : laeufe) {
    b.Schreibe(cc[l.code], cl[l.code]);
    b.Schreibe(l.wert, ExtraBits(l.code));
  }
  const std::vector<uint16_t> lc = Codes(ll), ac = Codes(al);
  for (const Symbol& s : symbole) {
    if (s.abstand == 0) {
      b.Schreibe(lc[s.laenge], ll[s.laenge]);
      continue;
    }
    const std::size_t lcode = CodeVon(LAENGE_BASIS, s.laenge), acode = CodeVon(ABSTAND_BASIS, s.abstand);
    b.Schreibe(lc[ERSTER_LAENGEN_CODE + lcode], ll[ERSTER_LAENGEN_CODE + lcode]);
    b.Schreibe(s.laenge - LAENGE_BASIS[lcode], LAENGE_EXTRA[lcode]);
    b.Schreibe(ac[acode], al[acode]);
    b.Schreibe(s.abstand - ABSTAND_BASIS[acode], ABSTAND_EXTRA[acode]);
  }
  b.Schreibe(lc[BLOCK_ENDE], ll[BLOCK_ENDE]);
}

uint32_t Adler32(std::span<const uint8_t> d) {
  constexpr uint32_t MODUL = 65521;
  uint32_t a = 1, b = 0;
  for (uint8_t byte : d) {
    a = (a + byte) % MODUL;
    b = (b + a) % MODUL;
  }
  return (b << 16) | a;
}

}  // namespace

std::vector<uint8_t> ZlibDaten(std::span<const uint8_t> roh) {
  std::vector<uint8_t> z = {0x78, 0x9C};  // deflate with a 32 KiB window, no dictionary
  const std::vector<Symbol> symbole = Treffer(roh);
  Bitstrom b(z);
  std::size_t pos = 0;
  do {
    const std::size_t n = std::min(SYMBOLE_JE_BLOCK, symbole.size() - pos);
    Block(b, std::span(symbole).subspan(pos, n), pos + n == symbole.size());
    pos += n;
  } while (pos < symbole.size());
  b.Fertig();
  const uint32_t pruefsumme = Adler32(roh);
  for (int s = 24; s >= 0; s -= 8) z.push_back(static_cast<uint8_t>(pruefsumme >> s));
  return z;
}

}  // namespace plattform

// The server host record in each size it comes in, from records built by hand at the layout's offsets.
#include "net/transport/hotes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/support/octets.h"

namespace nv::test {
namespace NV_FICHIER {

// A record of n bytes with fields written at their offsets.
struct Enregistrement {
  // Bytes that no field writes stay zero, so comparing whole records also checks padding and the
  // fields that a source size lacks.
  explicit Enregistrement(size_t n) : Octets(n, '\0') {}
  // Returns the record itself so that calls chain. A value must fit between its offset and the
  // end: running past the end would lengthen the string and change the very size that selects the
  // layout.
  Enregistrement& A(size_t AOffset, const std::string& AValeur) {
    Octets.replace(AOffset, AValeur.size(), AValeur);
    return *this;
  }
  std::string Octets;
};

// An ANSI short string of capacity N: length byte, the bytes, zeros.
std::string Ansi(const std::string& ATexte, size_t N) {
  // ATexte must not exceed N bytes, or the replacement lengthens the field and shifts whatever is
  // written after it.
  std::string s(1 + N, '\0');
  s[0] = static_cast<char>(ATexte.size());
  s.replace(1, ATexte.size(), ATexte);
  return s;
}
// Low byte first: 5000 becomes 88 13.
std::string Mot(uint16_t v) {
  std::string s;
  AjouterPetitBoutiste(s, v);
  return s;
}
std::string Version(const std::string& ANom, int32_t a, int32_t b, int32_t c, int32_t d) {
  return Ansi(ANom, 255) + Entier(a) + Entier(b) + Entier(c) + Entier(d);
}

// The raw bytes of the record, so that a test sees the zeros after each short string as well as
// the values.
std::string Octets(const TypeEnvoiHostServeur& h) { return std::string(reinterpret_cast<const char*>(&h), sizeof h); }

TEST(HotesServeur, EachKnownSizeIsReadIntoTheCurrentRecord) {
  // 51 + 32 bytes, so the names end at offset 83. The packed layouts put the 16-bit number there;
  // the padded ones align it to 84 and the next 32-bit field to 88.
  const std::string noms = Ansi("base.zyv", 50) + Ansi("SERVEUR", 31);
  struct Cas {
    const char* Nom;
    std::string Recu;
    std::string Attendu;
  };
  // The two short layouts carry a 32-bit -1 that the expected records leave out: the 256 bytes at
  // 85, where the name would be, must be zero, and the four numbers move to 85 + 256 = 341. Sizes
  // 100 and 362 match no layout and give a record of zeros.
  const Cas cas[] = {
      {"108 bytes: padded, no application name, no profile",
       Enregistrement(108)
           .A(0, noms)
           .A(84, Mot(5000))
           .A(88, Entier(-1))
           .A(92, Entier(16) + Entier(1) + Entier(2) + Entier(3))
           .Octets,
       Enregistrement(361)
           .A(0, noms)
           .A(83, Mot(5000))
           .A(85 + 256, Entier(16) + Entier(1) + Entier(2) + Entier(3))
           .Octets},
      {"109 bytes: packed, with the profile",
       Enregistrement(109)
           .A(0, noms)
           .A(83, Mot(5000))
           .A(85, Entier(-1))
           .A(89, Entier(16) + Entier(1) + Entier(2) + Entier(3))
           .A(105, Entier(77))
           .Octets,
       Enregistrement(361)
           .A(0, noms)
           .A(83, Mot(5000))
           .A(85 + 256, Entier(16) + Entier(1) + Entier(2) + Entier(3))
           .A(357, Entier(77))
           .Octets},
      {"360 bytes: padded, the whole version, no profile",
       Enregistrement(360).A(0, noms).A(84, Mot(5000)).A(88, Version("ZYV", 16, 1, 2, 3)).Octets,
       Enregistrement(361).A(0, noms).A(83, Mot(5000)).A(85, Version("ZYV", 16, 1, 2, 3)).Octets},
      {"361 bytes: the current record",
       Enregistrement(361).A(0, noms).A(83, Mot(5000)).A(85, Version("ZYV", 16, 1, 2, 3)).A(357, Entier(77)).Octets,
       Enregistrement(361).A(0, noms).A(83, Mot(5000)).A(85, Version("ZYV", 16, 1, 2, 3)).A(357, Entier(77)).Octets},
      {"100 bytes: cleared", Enregistrement(100).A(0, noms).Octets, std::string(361, '\0')},
      {"362 bytes: cleared", Enregistrement(362).A(0, noms).Octets, std::string(361, '\0')},
  };
  for (const Cas& c : cas) {
    TypeEnvoiHostServeur h;
    // Filling with 0x5A beforehand exposes any byte the conversion leaves unwritten, which an
    // already zeroed record would hide.
    std::memset(static_cast<void*>(&h), 0x5A, sizeof h);
    ConvertirBufferEnTypeEnvoiHostServeur(c.Recu.data(), c.Recu.size(), h);
    EXPECT_EQ(Hex(Octets(h)), Hex(c.Attendu)) << c.Nom;
  }
  TypeEnvoiHostServeur h;
  // A null buffer gives the cleared record even when the size given is a known one.
  ConvertirBufferEnTypeEnvoiHostServeur(nullptr, 361, h);
  EXPECT_EQ(Octets(h), std::string(361, '\0'));
}

TEST(HotesServeur, ReceivedShortStringsAreMadeReadable) {
  // Lengths beyond the capacities, and bytes after the lengths.
  std::string recu = Enregistrement(361)
                         .A(0, "\xFF" + std::string(50, 'N'))
                         .A(51,
                            "\x02"
                            "AB"
                            "zzz")
                         .Octets;
  // The first length, 255, is above the capacity of 50 and must come down to it; the second, 2, is
  // valid but has stray bytes behind it.
  TypeEnvoiHostServeur h;
  ConvertirBufferEnTypeEnvoiHostServeur(recu.data(), recu.size(), h);
  EXPECT_EQ(h.NomFichier.AnsiVersChaine(), std::string(50, 'N'));
  EXPECT_EQ(h.Host.AnsiVersChaine(), "AB");
  // Compares all 32 bytes of the field: the "zzz" after "AB" must have become zeros, which reading
  // the string alone would not show.
  EXPECT_EQ(Octets(h).substr(51, 32), Ansi("AB", 31));

  TypeEnvoiHostClient c;
  std::memset(static_cast<void*>(&c), 0, sizeof c);
  // One byte precedes Host in the client record, hence index 1. The length 200 is brought down to
  // the capacity, 31.
  reinterpret_cast<uint8_t*>(&c)[1] = 200;  // Host's length
  NormaliserChaines(c);
  EXPECT_EQ(c.Host.AnsiVersChaine().size(), 31u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

// The inline forms of the binary formatter (Ecrire/Lire per value, EcrireValeurs/LireValeurs per
// record) and the record operation of the interface (WriteValeurs/ReadValeurs) against the virtual
// operations they stand for: on twin streams, the same scenario run with each form and with one
// interface call per value must give the same results, the same exception, the same values read and
// the same bytes, on the direct path and off it (a memory stream descendant, a formatter descendant,
// one that changes some values' form, the sized formatter), with and without exceptions. Also the
// golden bytes of one record and the in-place primitives of the memory stream.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/support/octets.h"

namespace nv::test_inline {
namespace {

using test::H;
using test::Hex;

class TFluxDerive : public TMemoryStream {};
class TFormatterDerive : public TBinaryFormatter {
 public:
  using TBinaryFormatter::TBinaryFormatter;
};
// A descendant that writes its Integers and Words in another form (inverted bits, high byte first): a
// record must go through its operations.
class TFormatterSurcharge : public TBinaryFormatter {
 public:
  using TBinaryFormatter::TBinaryFormatter;
  int32_t WriteLongInt(int32_t AValeur) override { return TBinaryFormatter::WriteLongInt(~AValeur); }
  int32_t ReadLongInt(int32_t& AValeur) override {
    const int32_t r = TBinaryFormatter::ReadLongInt(AValeur);
    if (r >= 0) AValeur = ~AValeur;
    return r;
  }
  int32_t WriteWord(uint16_t AValeur) override {
    return TBinaryFormatter::WriteWord(static_cast<uint16_t>((AValeur >> 8) | (AValeur << 8)));
  }
  int32_t ReadWord(uint16_t& AValeur) override {
    const int32_t r = TBinaryFormatter::ReadWord(AValeur);
    if (r >= 0) AValeur = static_cast<uint16_t>((AValeur >> 8) | (AValeur << 8));
    return r;
  }
};

enum class Config { Directe, FluxDerive, FormatterDerive, FormatterSurcharge, AvecTaille };

struct Cas {
  Config Configuration;
  bool Exceptions;
};

// One formatter and its stream, held by the formatter's class.
struct Banc {
  std::unique_ptr<TMemoryStream> Flux;
  TBinaryFormatter* F = nullptr;
  IPtr<IBinaryFormatter> Reference;  // keeps F alive

  explicit Banc(const Cas& c, std::string_view contenu = {}) {
    Flux.reset(c.Configuration == Config::FluxDerive ? new TFluxDerive() : new TMemoryStream());
    if (!contenu.empty()) {
      Flux->WriteBuffer(contenu.data(), static_cast<int64_t>(contenu.size()));
      Flux->Seek(0, soBeginning);
    }
    switch (c.Configuration) {
      case Config::FormatterDerive: F = Creer<TFormatterDerive>(nullptr, c.Exceptions, Flux.get(), false); break;
      case Config::FormatterSurcharge: F = Creer<TFormatterSurcharge>(nullptr, c.Exceptions, Flux.get(), false); break;
      case Config::AvecTaille: F = Creer<TBinaryFormatterWithSize>(nullptr, c.Exceptions, Flux.get(), false); break;
      default: F = Creer<TBinaryFormatter>(nullptr, c.Exceptions, Flux.get(), false); break;
    }
    Reference = IPtr<IBinaryFormatter>(F);
  }
  std::string Octets() const { return std::string(Flux->Contenu()); }
};

// The values of one record, and their trace after a read.
struct Record {
  int32_t Entier = 0x11111111;
  uint16_t Mot = 0x2222;
  double Reel = 3.0;
  int64_t Grand = 0x4444;
  bool Drapeau = false;
  uint8_t Octet = 0x55;
  TGUID Guid{};
  char16_t Car = u'z';

  bool operator==(const Record&) const = default;
};

const Record Exemple{-2, 0x1234, 1.0, int64_t{1} << 40, true, 7, Guid("{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}"), u'é'};

// Runs f, answering its result or "E:" and the exception's class when it raised.
template <class F>
std::string Resultat(F&& f) {
  try {
    return std::to_string(f());
  } catch (const Exception& e) {
    return std::string("E:") + e.NomClasse();
  }
}

int32_t EcrireInterface(IBinaryFormatter& f, const Record& r) {
  int32_t total = 0;
  CumulerResultat(total, f.WriteLongInt(r.Entier));
  CumulerResultat(total, f.WriteWord(r.Mot));
  CumulerResultat(total, f.WriteDouble(r.Reel));
  CumulerResultat(total, f.WriteInt64(r.Grand));
  CumulerResultat(total, f.WriteBool(r.Drapeau));
  CumulerResultat(total, f.WriteByte(r.Octet));
  CumulerResultat(total, f.WriteGUID(r.Guid));
  CumulerResultat(total, f.WriteChar(r.Car));
  return total;
}
int32_t LireInterface(IBinaryFormatter& f, Record& r) {
  int32_t total = 0;
  CumulerResultat(total, f.ReadLongInt(r.Entier));
  CumulerResultat(total, f.ReadWord(r.Mot));
  CumulerResultat(total, f.ReadDouble(r.Reel));
  CumulerResultat(total, f.ReadInt64(r.Grand));
  CumulerResultat(total, f.ReadBool(r.Drapeau));
  CumulerResultat(total, f.ReadByte(r.Octet));
  CumulerResultat(total, f.ReadGUID(r.Guid));
  CumulerResultat(total, f.ReadChar(r.Car));
  return total;
}
int32_t EcrireUnParUn(TBinaryFormatter& f, const Record& r) {
  int32_t total = 0;
  CumulerResultat(total, f.Ecrire(r.Entier));
  CumulerResultat(total, f.Ecrire(r.Mot));
  CumulerResultat(total, f.Ecrire(r.Reel));
  CumulerResultat(total, f.Ecrire(r.Grand));
  CumulerResultat(total, f.Ecrire(r.Drapeau));
  CumulerResultat(total, f.Ecrire(r.Octet));
  CumulerResultat(total, f.Ecrire(r.Guid));
  CumulerResultat(total, f.Ecrire(r.Car));
  return total;
}
int32_t LireUnParUn(TBinaryFormatter& f, Record& r) {
  int32_t total = 0;
  CumulerResultat(total, f.Lire(r.Entier));
  CumulerResultat(total, f.Lire(r.Mot));
  CumulerResultat(total, f.Lire(r.Reel));
  CumulerResultat(total, f.Lire(r.Grand));
  CumulerResultat(total, f.Lire(r.Drapeau));
  CumulerResultat(total, f.Lire(r.Octet));
  CumulerResultat(total, f.Lire(r.Guid));
  CumulerResultat(total, f.Lire(r.Car));
  return total;
}
int32_t EcrireRecord(TBinaryFormatter& f, const Record& r) {
  return f.EcrireValeurs(r.Entier, r.Mot, r.Reel, r.Grand, r.Drapeau, r.Octet, r.Guid, r.Car);
}
int32_t LireRecord(TBinaryFormatter& f, Record& r) {
  return f.LireValeurs(r.Entier, r.Mot, r.Reel, r.Grand, r.Drapeau, r.Octet, r.Guid, r.Car);
}

// The record operation of the interface: one call for the whole record.
const TValeursSimples& ChampsRecord() {
  return ValeursSimples<&Record::Entier, &Record::Mot, &Record::Reel, &Record::Grand, &Record::Drapeau, &Record::Octet,
                        &Record::Guid, &Record::Car>();
}
int32_t EcrireParInterface(TBinaryFormatter& f, const Record& r) {
  IBinaryFormatter& parInterface = f;
  return parInterface.WriteValeurs(ChampsRecord(), &r);
}
int32_t LireParInterface(TBinaryFormatter& f, Record& r) {
  IBinaryFormatter& parInterface = f;
  return parInterface.ReadValeurs(ChampsRecord(), &r);
}

using Ecriture = int32_t (*)(TBinaryFormatter&, const Record&);
using Lecture = int32_t (*)(TBinaryFormatter&, Record&);
const std::vector<std::pair<Ecriture, Lecture>> FormesInline = {
    {&EcrireUnParUn, &LireUnParUn}, {&EcrireRecord, &LireRecord}, {&EcrireParInterface, &LireParInterface}};

class FormesInlineTest : public testing::TestWithParam<Cas> {};

TEST_P(FormesInlineTest, WritesGiveTheBytesAndResultsOfTheVirtualOperations) {
  for (const auto& forme : FormesInline) {
    // Twice the record: the second write lands in a buffer that already has room, the first grows it.
    Banc reference(GetParam()), inline_(GetParam());
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(Resultat([&] { return forme.first(*inline_.F, Exemple); }),
                Resultat([&] { return EcrireInterface(*reference.Reference, Exemple); }));
    }
    EXPECT_EQ(inline_.Octets(), reference.Octets());
    EXPECT_EQ(inline_.Flux->Position(), reference.Flux->Position());
  }
}

TEST_P(FormesInlineTest, ReadsGiveTheValuesAndResultsOfTheVirtualOperationsDownToAShortRead) {
  Banc source(GetParam());
  EcrireInterface(*source.Reference, Exemple);
  const std::string complet = source.Octets();
  // Every cut of the record's bytes: the complete record, and each shorter prefix.
  for (size_t taille = 1; taille <= complet.size(); ++taille) {
    for (const auto& forme : FormesInline) {
      Banc reference(GetParam(), complet.substr(0, taille)), inline_(GetParam(), complet.substr(0, taille));
      Record attendu, lu;
      EXPECT_EQ(Resultat([&] { return forme.second(*inline_.F, lu); }),
                Resultat([&] { return LireInterface(*reference.Reference, attendu); }))
          << "taille " << taille;
      EXPECT_TRUE(lu == attendu) << "taille " << taille;
      EXPECT_EQ(inline_.Flux->Position(), reference.Flux->Position()) << "taille " << taille;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Configurations, FormesInlineTest,
                         testing::Values(Cas{Config::Directe, true}, Cas{Config::Directe, false},
                                         Cas{Config::FluxDerive, true}, Cas{Config::FluxDerive, false},
                                         Cas{Config::FormatterDerive, true}, Cas{Config::FormatterDerive, false},
                                         Cas{Config::FormatterSurcharge, true}, Cas{Config::FormatterSurcharge, false},
                                         Cas{Config::AvecTaille, true}, Cas{Config::AvecTaille, false}));

TEST(FormesInline, ARecordIsItsFieldsRawAndLittleEndian) {
  const std::string attendu =
      H("FE FF FF FF  34 12  00 00 00 00 00 00 F0 3F  00 00 00 00 00 01 00 00  01  07"
        "EA F9 CE 19 AD 8F 17 4D AA BF FB 3A C0 89 37 77  E9 00");
  for (Ecriture ecrire : {&EcrireRecord, &EcrireParInterface}) {
    Banc banc(Cas{Config::Directe, true});
    EXPECT_EQ(ecrire(*banc.F, Exemple), 4 + 2 + 8 + 8 + 1 + 1 + 16 + 2);
    EXPECT_EQ(banc.Octets(), attendu);
    Banc lecture(Cas{Config::Directe, true}, attendu);
    Record lu;
    EXPECT_EQ(LireParInterface(*lecture.F, lu), 42);
    EXPECT_TRUE(lu == Exemple);
  }
  EXPECT_EQ(ChampsRecord().Taille, 42);
}

TEST(FormesInline, AnyNonZeroByteReadsAsTrue) {
  struct Drapeaux {
    bool A = false;
    bool B = true;
  };
  Banc banc(Cas{Config::Directe, false}, H("02 00 FF 00"));
  Drapeaux d;
  EXPECT_EQ(banc.F->LireValeurs(d.A, d.B), 2);
  EXPECT_TRUE(d.A);
  EXPECT_FALSE(d.B);
  d = Drapeaux{};
  IBinaryFormatter& parInterface = *banc.F;
  EXPECT_EQ(parInterface.ReadValeurs(ValeursSimples<&Drapeaux::A, &Drapeaux::B>(), &d), 2);
  EXPECT_TRUE(d.A);
  EXPECT_FALSE(d.B);
}

// The in-place operations of a field list, called with a formatter whose Integers and Words have
// another form: the bytes show which way the record went, in place in the stream given (raw) or
// through the formatter's operations. The list takes the fields out of their order in memory.
struct Paire {
  uint16_t Mot = 0;
  int32_t Entier = 0;
};
const TValeursSimples& ChampsPaire() { return ValeursSimples<&Paire::Entier, &Paire::Mot>(); }

struct CasEcritureEnPlace {
  const char* Nom;
  std::string Contenu;  // the stream's bytes before the write
  int64_t Position;     // where the write starts
  bool Reserver;        // room reserved past the content
  bool FluxDonne;       // the stream handed to the operation (else nil)
  std::string Attendu;  // the stream's bytes after
};

TEST(ValeursSimplesEnPlace, AWriteGoesInPlaceOnlyWhereTheStreamHasRoomAtItsPosition) {
  const std::string brut = "78 56 34 12  CD AB", parOperations = "87 A9 CB ED  AB CD";
  const CasEcritureEnPlace cas[] = {
      {"room at the end", "AA BB", 2, true, true, "AA BB " + brut},
      {"room, over the content", "AA BB", 0, true, true, brut},
      {"no stream given", "AA BB", 2, true, false, "AA BB " + parOperations},
      {"no room reserved", "", 0, false, true, parOperations},
      {"past the end: a gap", "AA BB", 4, true, true, "AA BB 00 00 " + parOperations},
  };
  for (const CasEcritureEnPlace& c : cas) {
    TMemoryStream flux;
    const std::string contenu = H(c.Contenu);
    if (c.Reserver) flux.SetCapacity(64);
    if (!contenu.empty()) flux.WriteBuffer(contenu.data(), static_cast<int64_t>(contenu.size()));
    flux.Seek(c.Position, soBeginning);
    IPtr<IBinaryFormatter> f(Creer<TFormatterSurcharge>(nullptr, false, &flux, false));
    const Paire paire{0xABCD, 0x12345678};
    EXPECT_EQ(ChampsPaire().EcrireEnPlace(*f, c.FluxDonne ? &flux : nullptr, &paire), 6) << c.Nom;
    EXPECT_EQ(Hex(flux.Contenu()), Hex(H(c.Attendu))) << c.Nom;
    EXPECT_EQ(flux.Position(), c.Position + 6) << c.Nom;
  }
}

TEST(ValeursSimplesEnPlace, AReadGoesInPlaceOnlyWhenTheStreamHoldsTheWholeRecord) {
  struct CasLecture {
    const char* Nom;
    std::string Contenu;
    bool FluxDonne;
    int32_t Resultat;
    Paire Lu;
    int64_t Position;
  };
  const CasLecture cas[] = {
      {"the whole record", "78 56 34 12 CD AB", true, 6, {0xABCD, 0x12345678}, 6},
      {"no stream given", "78 56 34 12 CD AB", false, 6, {0xCDAB, ~0x12345678}, 6},
      // Field by field: the Integer read, the Word short (the stream's rule: what is left is consumed).
      {"a short stream", "78 56 34 12 CD", true, -1, {0x0101, ~0x12345678}, 5},
      {"an empty stream", "", true, -1, {0x0101, 0x01010101}, 0},
  };
  for (const CasLecture& c : cas) {
    TMemoryStream flux;
    const std::string contenu = H(c.Contenu);
    if (!contenu.empty()) flux.WriteBuffer(contenu.data(), static_cast<int64_t>(contenu.size()));
    flux.Seek(0, soBeginning);
    IPtr<IBinaryFormatter> f(Creer<TFormatterSurcharge>(nullptr, false, &flux, false));
    Paire lu{0x0101, 0x01010101};
    EXPECT_EQ(ChampsPaire().LireEnPlace(*f, c.FluxDonne ? &flux : nullptr, &lu), c.Resultat) << c.Nom;
    EXPECT_EQ(lu.Entier, c.Lu.Entier) << c.Nom;
    EXPECT_EQ(lu.Mot, c.Lu.Mot) << c.Nom;
    EXPECT_EQ(flux.Position(), c.Position) << c.Nom;
  }
  // With exceptions, the short stream raises the stream's read error, as field by field.
  TMemoryStream flux;
  flux.WriteBuffer(H("78 56 34 12 CD").data(), 5);
  flux.Seek(0, soBeginning);
  IPtr<IBinaryFormatter> f(Creer<TFormatterSurcharge>(nullptr, true, &flux, false));
  Paire lu;
  EXPECT_THROW(ChampsPaire().LireEnPlace(*f, &flux, &lu), EReadError);
}

TEST(FluxMemoireEnPlace, TakesOnlyWhatTheCommonCasesAllow) {
  TMemoryStream flux;
  EXPECT_EQ(flux.PrendreEcriture(4), nullptr);  // no room reserved yet
  flux.SetCapacity(8);
  uint8_t* p = flux.PrendreEcriture(4);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(flux.Position(), 4);
  EXPECT_EQ(flux.Size(), 4);
  EXPECT_EQ(flux.PrendreEcriture(5), nullptr);  // past the room
  EXPECT_EQ(flux.PrendreEcriture(0), nullptr);
  flux.Seek(6, soBeginning);
  EXPECT_EQ(flux.PrendreEcriture(1), nullptr);  // would leave a gap
  EXPECT_EQ(flux.Size(), 4);

  flux.Seek(1, soBeginning);
  const uint8_t* q = flux.PrendreLecture(3);
  EXPECT_EQ(q, p + 1);
  EXPECT_EQ(flux.Position(), 4);
  EXPECT_EQ(flux.PrendreLecture(1), nullptr);  // nothing left
  EXPECT_EQ(flux.Position(), 4);
}

}  // namespace
}  // namespace nv::test_inline

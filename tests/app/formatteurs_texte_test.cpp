// Text formatters: the text of every kind of value, whatever the locale; reads with their conversion,
// overflow and range errors; the header of an empty stream; short writes; lines and block indentation.
#include "app/formatteurs_texte.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "core/support/flux_essai.h"
#include "core/support/octets.h"

namespace nv::test_texte {
// Colours are stored on one byte with the values 0 to 2. The second enumeration takes two bytes,
// so the typed writes are tried on both widths.
NV_ENUM(TypeCouleurTest, uint8_t, Rouge, Vert, Bleu)
NV_ENUM(TypeLargeTest, uint16_t, Petit, Grand)
}  // namespace nv::test_texte

namespace nv {
namespace NV_FICHIER {

using test_texte::TypeCouleurTest;
using test_texte::TypeLargeTest;

using test::AttendreErreur;

// A text formatter over a memory stream whose reads are the texts given to it, in order.
class TFormateurLecture : public TCustomFormateurTexte {
  NV_CLASSE(TFormateurLecture, TCustomFormateurTexte)
 public:
  // The formatter gets no stream at all: what it reads comes from the queue, and once that is
  // empty the base class has nothing to read from.
  explicit TFormateurLecture(std::deque<std::string> ATextes)
      : TCustomFormateurTexte(nullptr, true, nullptr, true, std::string()), FTextes(std::move(ATextes)) {}

  // Hands out one whole text per call and answers its length in bytes, which the typed reads pass
  // on as their result: "true" gives 4 and "é" gives 2 in UTF-8. With an empty queue the base
  // method answers for the missing stream, and the tests expect 0 from it.
  int32_t LireTexte(std::string& ATexte) override {
    if (FTextes.empty()) return TCustomFormateurTexte::LireTexte(ATexte);
    ATexte = FTextes.front();
    FTextes.pop_front();
    return static_cast<int32_t>(ATexte.size());
  }

 private:
  std::deque<std::string> FTextes;
};

// The bytes written by one operation on a fresh text formatter.
std::string Ecrit(const std::function<int32_t(TCustomFormateurTexte&)>& AEcriture) {
  // The stream is kept as a plain pointer because its size and content are needed after the write.
  // It must be read before the guard below releases the formatter that was given the stream.
  auto* flux = Creer<TMemoryStream>();
  auto& formateur = *Creer<TCustomFormateurTexte>(nullptr, true, flux, true, std::string());
  // The guard holds the formatter through its interface, while the callback works on the concrete
  // class, which the reference gives it.
  IPtr<IFormatter> garde(&formateur);
  const int32_t compte = AEcriture(formateur);
  // Checks the returned count for every case that goes through this helper: it must be the number
  // of bytes, not of characters, so "é" counts for 2.
  EXPECT_EQ(compte, static_cast<int32_t>(flux->Size()));
  return std::string(flux->Contenu());
}

TEST(FormateurTexteEcriture, EveryKindOfValueHasItsText) {
  const TGUID guid = Guid("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}");
  const TypeCouleurTest vert = TypeCouleurTest::Vert;
  // A boolean has two spellings: WriteBool gives "true" in lower case, while PrmWrite, going by
  // the type information, gives "True".
  const bool vrai = true;
  struct Cas {
    const char* Nom;
    std::function<int32_t(TCustomFormateurTexte&)> Ecriture;
    std::string Attendu;
  };
  // The floating-point cases mark where the notation changes. At most 15 significant digits are
  // kept, so 1/3 ends after fifteen 3s. 123456789012345 still has fixed notation but 1e15, with
  // its sixteen digits, becomes "1E15". On the small side 0.0001 stays fixed and 0.00001 becomes
  // "1E-5". The exponent has neither a plus sign nor leading zeros.
  const std::vector<Cas> cas = {
      {"bool", [](auto& f) { return f.WriteBool(true); }, "true"},
      {"bool faux", [](auto& f) { return f.WriteBool(false); }, "false"},
      {"char", [](auto& f) { return f.WriteChar(u'é'); }, "é"},
      {"shortint", [](auto& f) { return f.WriteShortInt(-128); }, "-128"},
      {"smallint", [](auto& f) { return f.WriteSmallInt(-32768); }, "-32768"},
      {"longint", [](auto& f) { return f.WriteLongInt(-5); }, "-5"},
      {"int64", [](auto& f) { return f.WriteInt64(std::numeric_limits<int64_t>::min()); }, "-9223372036854775808"},
      {"byte", [](auto& f) { return f.WriteByte(255); }, "255"},
      {"word", [](auto& f) { return f.WriteWord(65535); }, "65535"},
      {"longword", [](auto& f) { return f.WriteLongWord(4294967295u); }, "4294967295"},
      {"single", [](auto& f) { return f.WriteSingle(3.5f); }, "3.5"},
      {"double", [](auto& f) { return f.WriteDouble(0.1); }, "0.1"},
      {"tiers", [](auto& f) { return f.WriteDouble(1.0 / 3.0); }, "0.333333333333333"},
      {"negatif", [](auto& f) { return f.WriteExtended(-2.25L); }, "-2.25"},
      {"entier", [](auto& f) { return f.WriteExtended(100.0L); }, "100"},
      {"15 chiffres", [](auto& f) { return f.WriteExtended(123456789012345.0L); }, "123456789012345"},
      {"grand", [](auto& f) { return f.WriteExtended(1e15L); }, "1E15"},
      {"tres grand", [](auto& f) { return f.WriteDouble(1.5e20); }, "1.5E20"},
      {"petit fixe", [](auto& f) { return f.WriteExtended(0.0001L); }, "0.0001"},
      {"petit", [](auto& f) { return f.WriteExtended(0.00001L); }, "1E-5"},
      {"zero", [](auto& f) { return f.WriteDouble(0.0); }, "0"},
      {"nan", [](auto& f) { return f.WriteDouble(std::nan("")); }, "NAN"},
      {"infini", [](auto& f) { return f.WriteDouble(-HUGE_VAL); }, "-INF"},
      {"date", [](auto& f) { return f.WriteTDateTime(EncoderDate(2011, 9, 5) + 8.5 / 24); }, "2011-09-05T08:30:00"},
      {"string", [](auto& f) { return f.WriteString("Élève \"x\""); }, "Élève \"x\""},
      {"guid", [&](auto& f) { return f.WriteGUID(guid); }, "{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}"},
      {"enumeration", [&](auto& f) { return f.PrmWrite(&vert, InfoType<TypeCouleurTest>()); }, "Vert"},
      {"enumeration sur deux octets",
       [](auto& f) {
         // The value must be a variable of the exact type, since PrmWrite takes its address and
         // reads it as the type information says.
         TypeLargeTest v = TypeLargeTest::Grand;
         return f.PrmWrite(&v, InfoType<TypeLargeTest>());
       },
       "Grand"},
      {"booleen par type", [&](auto& f) { return f.PrmWrite(&vrai, InfoType<bool>()); }, "True"},
      {"entier par type",
       [](auto& f) {
         int32_t v = 42;
         return f.PrmWrite(&v, InfoType<int32_t>());
       },
       "42"},
  };
  // The case name is added to the failure text, as all cases share this one line.
  for (const Cas& c : cas) EXPECT_EQ(Ecrit(c.Ecriture), c.Attendu) << c.Nom;
}

// A decimal separator of ",", as a French or German user has it.
struct VirguleDecimale : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return ' '; }
  // Groups of three digits: a number written through this locale would come out as "1 234 567,25",
  // so both the separator and the grouping would betray a formatter that follows it.
  std::string do_grouping() const override { return "\3"; }
};

// Installs a global C++ locale for the length of a scope. The destructor puts the former one back
// even when a check leaves the test early, so later tests do not inherit the comma.
class LocaleGlobale {
 public:
  // std::locale::global answers the locale it replaces, so one call both installs the new one and
  // saves the old.
  explicit LocaleGlobale(const std::locale& ALocale) : FPrecedente(std::locale::global(ALocale)) {}
  ~LocaleGlobale() { std::locale::global(FPrecedente); }

 private:
  std::locale FPrecedente;
};

// Shared by the C++ and C locale tests, which differ only in what they install first. It covers a
// plain fraction, a number long enough to be grouped, and the way back from text.
void VerifierTroisEtDemi() {
  EXPECT_EQ(Ecrit([](auto& f) { return f.WriteDouble(3.5); }), "3.5");
  EXPECT_EQ(Ecrit([](auto& f) { return f.WriteExtended(1234567.25L); }), "1234567.25");
  IPtr<IFormatter> lecture(Creer<TFormateurLecture>(std::deque<std::string>{"3.5"}));
  double valeur = 0;
  // The result is the length of the text "3.5", not the value read.
  EXPECT_EQ(lecture->ReadDouble(valeur), 3);
  EXPECT_EQ(valeur, 3.5);
}

TEST(FormateurTexteLocale, ThreeAndAHalfUnderACommaDecimalCppLocale) {
  // The locale takes ownership of the facet, so the new has no matching delete. A locale built
  // this way has no name, so making it global leaves the C locale alone; that one has its own test
  // below.
  LocaleGlobale locale(std::locale(std::locale::classic(), new VirguleDecimale));
  VerifierTroisEtDemi();
}

// The first comma-decimal C locale that setlocale accepts; when none is installed, a French locale is
// compiled into AFolder (localedef) and looked up there. Null when neither works.
const char* ChoisirLocaleVirgule(const std::string& ADossier) {
  // Several spellings are tried because the names of installed locales differ between systems. A
  // name that setlocale refuses gives null and changes nothing, so the loop can simply go on.
  const char* noms[] = {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR", "de_DE"};
  for (const char* nom : noms)
    if (const char* trouvee = std::setlocale(LC_ALL, nom)) return trouvee;
  // Without a folder there is nowhere to compile a locale, and the caller skips its test.
  if (ADossier.empty()) return nullptr;
  // The folder is quoted for the shell, and the output of localedef is dropped: only its exit
  // status counts.
  const std::string commande = "localedef -i fr_FR -f UTF-8 '" + ADossier + "/fr_FR.UTF-8' >/dev/null 2>&1";
  if (std::system(commande.c_str()) != 0) return nullptr;
  ::setenv("LOCPATH", ADossier.c_str(), 1);
  // The same name may already have failed in the loop above; it can succeed now because LOCPATH
  // points to the folder just filled.
  return std::setlocale(LC_ALL, "fr_FR.UTF-8");
}

// Restores the C locale and the locale search path at the end of a test.
class LocaleCRestauree {
 public:
  // A null name only queries the current locale. The answer is copied into a string at once,
  // because a later setlocale call may overwrite the buffer it points to. The flag keeps apart a
  // LOCPATH that was unset and one that was set but empty.
  LocaleCRestauree() : FLocale(std::setlocale(LC_ALL, nullptr)), FAvecChemin(std::getenv("LOCPATH") != nullptr) {
    if (FAvecChemin) FChemin = std::getenv("LOCPATH");
  }
  // The search path is restored before the locale, so that the lookup by name no longer goes
  // through the test's folder.
  ~LocaleCRestauree() {
    if (FAvecChemin)
      ::setenv("LOCPATH", FChemin.c_str(), 1);
    else
      ::unsetenv("LOCPATH");
    std::setlocale(LC_ALL, FLocale.c_str());
  }

 private:
  std::string FLocale;
  bool FAvecChemin;
  std::string FChemin;
};

TEST(FormateurTexteLocale, ThreeAndAHalfUnderACommaDecimalCLocale) {
  // Must be built before ChoisirLocaleVirgule runs, since it records the locale and LOCPATH that
  // this call changes. It also covers the early exits by skip and by failed assertion.
  LocaleCRestauree restauration;
  test::DossierTemporaire dossier;
  const char* trouvee = ChoisirLocaleVirgule(dossier.Valide() ? dossier.Chemin() : std::string());
  if (!trouvee) GTEST_SKIP() << "no comma-decimal locale is installed or can be compiled";
  // Without this check the test could pass under a locale that writes a point, and prove nothing.
  ASSERT_EQ(*std::localeconv()->decimal_point, ',');
  VerifierTroisEtDemi();
}

TEST(FormateurTexteLecture, ValuesAreReadBackFromTheirText) {
  // The reads below take these texts strictly in this order, so a text added or moved here needs
  // the same change in the reads.
  IPtr<IFormatter> f(Creer<TFormateurLecture>(
      std::deque<std::string>{"true", "FALSE", "é", "-128", "255", " +42 ", "1E20", "-0.5",
                              "{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}", "Bleu", "texte", "9223372036854775807"}));
  bool b1 = false, b2 = true;
  char16_t c = 0;
  int8_t si = 0;
  uint8_t by = 0;
  int32_t li = 0;
  double d = 0;
  float s = 0;
  TGUID guid;
  TypeCouleurTest couleur = TypeCouleurTest::Rouge;
  std::string texte = "ancien";
  int64_t grand = 0;
  EXPECT_EQ(f->ReadBool(b1), 4);
  // "FALSE" is accepted in capitals: the case of a boolean does not matter. b2 starts as true so
  // that the change can be seen.
  EXPECT_EQ(f->ReadBool(b2), 5);
  EXPECT_EQ(f->ReadChar(c), 2);
  EXPECT_EQ(f->ReadShortInt(si), 4);
  EXPECT_EQ(f->ReadByte(by), 3);
  // " +42 " is read as 42 with its spaces and plus sign, yet the count is 5 because it covers the
  // whole text.
  EXPECT_EQ(f->ReadLongInt(li), 5);
  EXPECT_EQ(f->ReadDouble(d), 4);
  EXPECT_EQ(f->ReadSingle(s), 4);
  EXPECT_GT(f->ReadGUID(guid), 0);
  EXPECT_EQ(f->PrmRead(&couleur, InfoType<TypeCouleurTest>()), 4);
  EXPECT_EQ(f->ReadString(texte), 5);
  EXPECT_EQ(f->ReadInt64(grand), 19);
  EXPECT_TRUE(b1);
  EXPECT_FALSE(b2);
  EXPECT_EQ(c, u'é');
  EXPECT_EQ(si, -128);
  EXPECT_EQ(by, 255);
  EXPECT_EQ(li, 42);
  EXPECT_EQ(d, 1e20);
  // An exact comparison is fine here, since 0.5 has an exact binary form.
  EXPECT_EQ(s, -0.5f);
  EXPECT_EQ(guid, Guid("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}"));
  EXPECT_EQ(couleur, TypeCouleurTest::Bleu);
  EXPECT_EQ(texte, "texte");
  EXPECT_EQ(grand, std::numeric_limits<int64_t>::max());
}

TEST(FormateurTexteLecture, BadTextsRaiseTheirErrors) {
  struct Cas {
    const char* Texte;
    std::function<void(IFormatter&)> Lecture;
    std::string Message;
  };
  // Two failures are kept apart. A text that is a valid 64-bit integer but does not fit the target
  // raises the overflow message, as "256" does for a byte or "-1" for an unsigned type. A text
  // that does not parse at all is quoted in its message; 9223372036854775808, one above the
  // largest int64, falls in this second group.
  const std::vector<Cas> conversions = {
      {"256",
       [](IFormatter& f) {
         uint8_t v;
         f.ReadByte(v);
       },
       MsgDebordementEntier},
      {"128",
       [](IFormatter& f) {
         int8_t v;
         f.ReadShortInt(v);
       },
       MsgDebordementEntier},
      {"-129",
       [](IFormatter& f) {
         int8_t v;
         f.ReadShortInt(v);
       },
       MsgDebordementEntier},
      {"65536",
       [](IFormatter& f) {
         uint16_t v;
         f.ReadWord(v);
       },
       MsgDebordementEntier},
      {"-32769",
       [](IFormatter& f) {
         int16_t v;
         f.ReadSmallInt(v);
       },
       MsgDebordementEntier},
      {"2147483648",
       [](IFormatter& f) {
         int32_t v;
         f.ReadLongInt(v);
       },
       MsgDebordementEntier},
      {"-1",
       [](IFormatter& f) {
         uint32_t v;
         f.ReadLongWord(v);
       },
       MsgDebordementEntier},
      {"-1",
       [](IFormatter& f) {
         uint32_t v;
         f.ReadCardinal(v);
       },
       MsgDebordementEntier},
      {"ab",
       [](IFormatter& f) {
         char16_t v;
         f.ReadChar(v);
       },
       "L'expression \"ab\" n'a pas le nombre de caractères attendu."},
      {"vrai",
       [](IFormatter& f) {
         bool v;
         f.ReadBool(v);
       },
       "'vrai' n'est pas une valeur booléenne"},
      {"12a",
       [](IFormatter& f) {
         int64_t v;
         f.ReadInt64(v);
       },
       "'12a' n'est pas une valeur entière correcte"},
      {"9223372036854775808",
       [](IFormatter& f) {
         int64_t v;
         f.ReadInt64(v);
       },
       "'9223372036854775808' n'est pas une valeur entière correcte"},
      {"3,5",
       [](IFormatter& f) {
         double v;
         f.ReadDouble(v);
       },
       "'3,5' n'est pas une valeur en virgule flottante correcte"},
      {"{xyz}",
       [](IFormatter& f) {
         TGUID v;
         f.ReadGUID(v);
       },
       "'{xyz}' n'est pas un GUID valide"},
  };
  for (const Cas& c : conversions) {
    // Each case has its own formatter, so a failed read cannot disturb the next one.
    IPtr<IFormatter> f(Creer<TFormateurLecture>(std::deque<std::string>{c.Texte}));
    AttendreErreur<EConvertError>([&] { c.Lecture(*f); }, c.Message);
  }

  // Here one formatter serves three reads in a row: a read that raises has still used up its text,
  // and the next read gets the following one.
  IPtr<IFormatter> f(Creer<TFormateurLecture>(std::deque<std::string>{"256", "-128", "Violet"}));
  uint8_t octet = 7;
  AttendreErreur<EConvertError>([&] { f->ReadByte(octet); }, MsgDebordementEntier);
  // 256 is 0x100 and its low byte is 0, so the former 7 is lost although the read raised. Callers
  // cannot count on the old value after an overflow.
  EXPECT_EQ(octet, 0) << "the truncated value is stored";
  int8_t court = 0;
  EXPECT_EQ(f->ReadShortInt(court), 4);
  EXPECT_EQ(court, -128);
  TypeCouleurTest couleur = TypeCouleurTest::Vert;
  // An unknown name raises a range error, not a conversion error, and unlike the overflow above it
  // leaves the target as it was.
  AttendreErreur<ERangeError>([&] { f->PrmRead(&couleur, InfoType<TypeCouleurTest>()); }, MsgErreurLectureFlux);
  EXPECT_EQ(couleur, TypeCouleurTest::Vert);
}

TEST(FormateurTexteLecture, NothingReadLeavesTheTargetAsItWas) {
  // With no text queued, every read ends in the base class over a null stream and answers 0.
  IPtr<IFormatter> f(Creer<TFormateurLecture>(std::deque<std::string>{}));
  bool b = true;
  int64_t i = 7;
  char16_t c = u'x';
  TypeCouleurTest couleur = TypeCouleurTest::Bleu;
  TDateTime date = 12.5;
  std::string texte = "ancien";
  EXPECT_EQ(f->ReadBool(b), 0);
  EXPECT_EQ(f->ReadInt64(i), 0);
  EXPECT_EQ(f->ReadChar(c), 0);
  EXPECT_EQ(f->PrmRead(&couleur, InfoType<TypeCouleurTest>()), 0);
  EXPECT_EQ(f->ReadTDateTime(date), 0);
  EXPECT_EQ(f->ReadString(texte), 0);
  EXPECT_TRUE(b);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(c, u'x');
  EXPECT_EQ(couleur, TypeCouleurTest::Bleu);
  EXPECT_EQ(date, 12.5);
  EXPECT_EQ(texte, "") << "a string read clears its target first";
}

TEST(FormateurTexteEcriture, AnEnumerationOutOfItsRangeIsRefused) {
  // 3 is one above Bleu, the last value. It is passed as a raw byte of the same size as the
  // enumeration.
  const uint8_t horsLimites = 3;
  AttendreErreur<ERangeError>(
      [&] { Ecrit([&](auto& f) { return f.PrmWrite(&horsLimites, InfoType<TypeCouleurTest>()); }); },
      MsgErreurEcritureFlux);
}

TEST(FormateurTexteEcriture, TheHeaderGoesOnlyInFrontOfTheFirstTextOfAnEmptyStream) {
  auto* vide = Creer<TMemoryStream>();
  IPtr<IFormatter> f(Creer<TCustomFormateurTexte>(nullptr, true, vide, true, std::string("<entete>")));
  EXPECT_EQ(f->WriteString(""), 0) << "an empty text writes nothing, not even the header";
  EXPECT_EQ(vide->Size(), 0);
  // 8 bytes of header and 1 of text: the count returned includes the header. The next write
  // answers 1 because the stream is no longer empty.
  EXPECT_EQ(f->WriteString("a"), 9);
  EXPECT_EQ(f->WriteInt64(1), 1);
  EXPECT_EQ(std::string(vide->Contenu()), "<entete>a1");

  auto* existant = Creer<TStringStream>("deja");
  // Moves to the end so that "b" is added after the existing text. The stream already holds 4
  // bytes, so the header must be left out.
  existant->Seek(0, soEnd);
  IPtr<IFormatter> g(Creer<TCustomFormateurTexte>(nullptr, true, existant, true, std::string("<entete>")));
  g->WriteString("b");
  EXPECT_EQ(std::string(existant->Contenu()), "dejab");
}

// A stream that takes no byte.
test::TFluxEssai* FluxPlein() {
  auto* flux = Creer<test::TFluxEssai>();
  // The stream takes nothing from its very first byte, so even the one-byte text "x" ends in a
  // short write.
  flux->FinEcriture = 0;
  return flux;
}

TEST(FormateurTexteEcriture, AShortWriteRaisesOrAnswersMinusOne) {
  // The second argument decides what a failed write does: true raises EWriteError, false makes the
  // method answer -1.
  IPtr<IFormatter> avec(Creer<TCustomFormateurTexte>(nullptr, true, FluxPlein(), true, std::string()));
  AttendreErreur<EWriteError>([&] { avec->WriteString("x"); }, MsgErreurEcritureFlux);
  IPtr<IFormatter> sans(Creer<TCustomFormateurTexte>(nullptr, false, FluxPlein(), true, std::string()));
  EXPECT_EQ(sans->WriteString("x"), -1);
}

TEST(FormateurTexteEcriture, TextsAreWrittenInTheFormattersEncoding) {
  auto* flux = Creer<TMemoryStream>();
  IPtr<IFormatter> f(Creer<TCustomFormateurTexte>(EncodageDepuisPageDeCode(0), true, flux, true, std::string("é")));
  // One byte for the header "é" and one for "è"; in UTF-8 the same two letters would take 4.
  EXPECT_EQ(f->WriteString("è"), 2);
  EXPECT_EQ(std::string(flux->Contenu()), test::H("E9 E8")) << "Windows-1252, header included, no byte-order mark";
}

TEST(FormateurTexteLignes, EachValueIsOneLineAtTheBlockIndentation) {
  auto* flux = Creer<TMemoryStream>();
  IPtr<IFormatter> f(Creer<TFormateurTexte>(nullptr, true, flux, true, std::string(), std::string("  ")));
  // Counts include the line end of two bytes: "A" gives 1 + 2 = 3, and the indented "1" below
  // gives 2 + 1 + 2 = 5. Closing a block writes nothing and only takes the indentation back.
  EXPECT_EQ(f->WriteStartingBlock("A"), 3);
  EXPECT_EQ(f->WriteInteger(1), 5);
  EXPECT_EQ(f->WriteEndingBlock(), 0);
  EXPECT_EQ(f->WriteInteger(2), 3);
  EXPECT_EQ(f->WriteString(""), 2) << "an empty value is an empty line";
  f->WriteStartingBlock("B");
  f->WriteStartingBlock("C");
  f->WriteBool(true);
  f->WriteEndingBlock();
  f->WriteEndingBlock();
  // Only B and C are open, so this third closing is one too many. It must neither raise nor push
  // the indentation below zero: 3.5 starts at the left margin.
  f->WriteEndingBlock();
  f->WriteDouble(3.5);
  EXPECT_EQ(std::string(flux->Contenu()), "A\r\n  1\r\n2\r\n\r\nB\r\n  C\r\n    true\r\n3.5\r\n");
}

TEST(FormateurTexteLignes, ReadBlocksMoveTheIndentationToo) {
  auto& f = *Creer<TFormateurTexte>(nullptr, true, nullptr, true, std::string(), std::string("\t"));
  IPtr<IFormatter> garde(&f);
  // Nothing is read and the answer is 0, yet the block still adds one level of indentation, which
  // the matching end removes.
  EXPECT_EQ(f.ReadStartingBlock("x"), 0);
  EXPECT_EQ(f.IndentationCourante(), "\t");
  EXPECT_EQ(f.ReadEndingBlock(), 0);
  EXPECT_EQ(f.IndentationCourante(), "");
}

}  // namespace NV_FICHIER
}  // namespace nv

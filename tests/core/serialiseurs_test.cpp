// Serialisation routines of the simple types and of the short strings, through the binary formatter:
// exact bytes, round trips, short reads, and a record written field by field from its field information.
#include "core/serialiseurs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/binary_formatter.h"
#include "core/chaine_courte.h"
#include "core/infos_champs.h"
#include "core/support/octets.h"
#include "core/type_version.h"

namespace nv::test_serialiseurs {
struct TypeFiche {
  uint16_t code;
  TypeChaineCourte5 nom;
  double note;
  TypeChaineCourte3Ansi sigle;
};
}  // namespace nv::test_serialiseurs

NV_RECORD(nv::test_serialiseurs::TypeFiche, code, nom, note, sigle)

namespace nv::test_serialiseurs {
namespace {

using S = TBaseSerialiseur;
constexpr auto Ecrire = TypeModeSerialisation::mSerialise;
constexpr auto Lire = TypeModeSerialisation::mDeserialise;

using test::Hex;

// A binary formatter (UTF-8 strings) over its own memory stream.
struct Formatter {
  TMemoryStream flux;
  IPtr<IBinaryFormatter> f;
  explicit Formatter(bool AExceptions = true)
      : f(IPtr<IBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, AExceptions, &flux, false))) {}
  std::string Octets() const { return std::string(flux.Contenu()); }
  IFormatterTypesSimples* operator->() { return f.get(); }
  IFormatterTypesSimples* get() { return f.get(); }
};

struct Valeur {
  alignas(16) unsigned char octets[32] = {};
  size_t taille = 0;
  template <class T>
  static Valeur De(const T& x) {
    static_assert(sizeof(T) <= 32);
    Valeur v;
    std::memcpy(v.octets, &x, sizeof(T));
    v.taille = sizeof(T);
    return v;
  }
};

TEST(Serialiseurs, SimpleTypesHaveTheirBinaryFormAndRoundTrip) {
  struct Cas {
    const char* libelle;
    TSerialiseur_ routine;
    Valeur valeur;
    const char* octets;
  };
  const Cas cas[] = {
      {"Bool", &S::SerialiserBool, Valeur::De(true), "01"},
      {"Char", &S::SerialiserChar, Valeur::De(u'é'), "E9 00"},
      {"AnsiChar as its UTF-16 unit", &S::SerialiserAnsiChar, Valeur::De('\x80'), "AC 20"},
      {"ShortInt", &S::SerialiserShortInt, Valeur::De<int8_t>(-2), "FE"},
      {"SmallInt", &S::SerialiserSmallInt, Valeur::De<int16_t>(-2), "FE FF"},
      {"LongInt", &S::SerialiserLongInt, Valeur::De<int32_t>(5), "05 00 00 00"},
      {"Int64", &S::SerialiserInt64, Valeur::De<int64_t>(-1), "FF FF FF FF FF FF FF FF"},
      {"Integer", &S::SerialiserInteger, Valeur::De<int32_t>(-2), "FE FF FF FF"},
      {"Byte", &S::SerialiserByte, Valeur::De<uint8_t>(200), "C8"},
      {"Word", &S::SerialiserWord, Valeur::De<uint16_t>(0x1234), "34 12"},
      {"LongWord", &S::SerialiserLongWord, Valeur::De<uint32_t>(0x80000001u), "01 00 00 80"},
      {"Cardinal", &S::SerialiserCardinal, Valeur::De<uint32_t>(7), "07 00 00 00"},
      {"Single", &S::SerialiserSingle, Valeur::De(1.0f), "00 00 80 3F"},
      {"Double", &S::SerialiserDouble, Valeur::De(1.0), "00 00 00 00 00 00 F0 3F"},
      {"Real", &S::SerialiserReal, Valeur::De(-2.0), "00 00 00 00 00 00 00 C0"},
      {"TDateTime", &S::SerialiserTDateTime, Valeur::De(0.5), "00 00 00 00 00 00 E0 3F"},
      {"Extended", &S::SerialiserExtended, Valeur::De(1.0L), "00 00 00 00 00 00 00 80 FF 3F"},
      {"GUID", &S::SerialiserGUID, Valeur::De(Guid("{01020304-0506-0708-090A-0B0C0D0E0F10}")),
       "04 03 02 01 06 05 08 07 09 0A 0B 0C 0D 0E 0F 10"},
  };
  for (const Cas& c : cas) {
    Formatter f;
    Valeur v = c.valeur;
    EXPECT_EQ(c.routine(Ecrire, v.octets, f.get()), static_cast<int32_t>((std::strlen(c.octets) + 1) / 3)) << c.libelle;
    EXPECT_EQ(Hex(f.Octets()), c.octets) << c.libelle;

    f.flux.SetPosition(0);
    Valeur relu;
    EXPECT_GE(c.routine(Lire, relu.octets, f.get()), 0) << c.libelle;
    size_t significatifs = c.routine == &S::SerialiserExtended ? 10 : c.valeur.taille;
    EXPECT_EQ(std::memcmp(relu.octets, c.valeur.octets, significatifs), 0) << c.libelle;
  }
}

TEST(Serialiseurs, TextsAndClassReferences) {
  Formatter f;
  std::string texte = "abc";
  const TClasse* classe = nullptr;
  EXPECT_EQ(S::SerialiserString(Ecrire, &texte, f.get()), 7);
  EXPECT_EQ(S::SerialiserTClass(Ecrire, &classe, f.get()), 7);
  EXPECT_EQ(Hex(f.Octets()), "03 00 00 00 61 62 63 03 00 00 00 4E 49 4C");

  f.flux.SetPosition(0);
  std::string relu = "ancien";
  const TClasse* classeRelue = &TObject::ClasseStatique();
  EXPECT_EQ(S::SerialiserString(Lire, &relu, f.get()), 7);
  EXPECT_EQ(relu, "abc");
  EXPECT_EQ(S::SerialiserTClass(Lire, &classeRelue, f.get()), 7);
  EXPECT_EQ(classeRelue, nullptr);
}

TEST(Serialiseurs, AShortReadLeavesASimpleValueUntouched) {
  Formatter f(false);
  int32_t valeur = 42;
  EXPECT_EQ(S::SerialiserInteger(Lire, &valeur, f.get()), -1);
  EXPECT_EQ(valeur, 42);
  EXPECT_EQ(S::SerialiserInteger(static_cast<TypeModeSerialisation>(7), &valeur, f.get()), 0);
  EXPECT_EQ(f.flux.Size(), 0);
}

TEST(Serialiseurs, ShortStringsTravelAsTextsAndAreCutWhenRead) {
  Formatter f;
  TypeChaineCourte255Ansi classique("é");
  TypeChaineCourte5 court("abc");
  TypeChaineCourte3Ansi ansi("xy");
  EXPECT_EQ(S::SerialiserShortString(Ecrire, &classique, f.get()), 6);
  EXPECT_EQ(InfoType<TypeChaineCourte5>()->Serialiseur(Ecrire, &court, f.get()), 7);
  EXPECT_EQ(InfoType<TypeChaineCourte3Ansi>()->Serialiseur(Ecrire, &ansi, f.get()), 6);
  EXPECT_EQ(Hex(f.Octets()), "02 00 00 00 C3 A9 03 00 00 00 61 62 63 02 00 00 00 78 79");

  Formatter longs;
  for (const std::string& t : {std::string("abcdefgh"), std::string("Ωéèàù"), std::string(300, 'v')})
    longs->WriteString(t);
  longs.flux.SetPosition(0);
  TypeChaineCourte5 cinq;
  TypeChaineCourte3Ansi trois;
  TypeChaineCourte255Ansi grand;
  EXPECT_EQ(TSerializerChaineCourte<5>::SerialiserChaineCourte(Lire, &cinq, longs.get()), 12);
  EXPECT_EQ(cinq, TypeChaineCourte5("abcde"));
  EXPECT_EQ(TSerializerChaineCourteAnsi<3>::SerialiserChaineCourteAnsi(Lire, &trois, longs.get()), 14);
  EXPECT_EQ(trois.AnsiVersChaine(), "?éè");
  EXPECT_EQ(S::SerialiserShortString(Lire, &grand, longs.get()), 304);
  EXPECT_EQ(grand.FLongueur, 255);

  // The application name of a version record goes through the capacity-255 ANSI serialiser.
  TypeVersion v;
  StringEnNomApplication(v, "Prog");
  Formatter nom;
  EXPECT_EQ(InfoType<TypeChaineCourte255Ansi>()->Serialiseur(Ecrire, &v.NomApplication, nom.get()), 8);
  EXPECT_EQ(Hex(nom.Octets()), "04 00 00 00 50 72 6F 67");
}

TEST(Serialiseurs, ARecordWrittenFieldByFieldFromItsFieldInformation) {
  UniqueObjet<TInfosChamps> infos(CreerInfosChamps<TypeFiche>());
  TypeFiche fiche{};
  fiche.code = 0x0102;
  fiche.nom = "Noël";
  fiche.note = 1.0;
  fiche.sigle = "é";
  std::vector<const TInfoChamp*> champs;
  for (const TInfoChamp* c : infos->GetListeChamps())
    if (!c->Parent()) champs.push_back(c);
  Formatter f;
  for (const TInfoChamp* c : champs) {
    ASSERT_NE(c->Serialiseur(), nullptr) << c->NomChamp();
    c->Serialiseur()(Ecrire, reinterpret_cast<char*>(&fiche) + c->Offset(), f.get());
  }
  EXPECT_EQ(Hex(f.Octets()), "02 01 05 00 00 00 4E 6F C3 AB 6C 00 00 00 00 00 00 F0 3F 02 00 00 00 C3 A9");

  f.flux.SetPosition(0);
  TypeFiche relue{};
  for (const TInfoChamp* c : champs) c->Serialiseur()(Lire, reinterpret_cast<char*>(&relue) + c->Offset(), f.get());
  EXPECT_EQ(relue.code, fiche.code);
  EXPECT_EQ(relue.nom, fiche.nom);
  EXPECT_EQ(relue.note, fiche.note);
  EXPECT_EQ(relue.sigle, fiche.sigle);
}

}  // namespace
}  // namespace nv::test_serialiseurs

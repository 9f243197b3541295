// Parameter serialisers, each kind on its own: the bytes of a value of every kind (fixtures built from
// the layouts) and the value read back from them, interfaces read as "NIL", without the expected GUID
// or uncounted, objects by class, counts that lie (negative, beyond the bytes left, short), every cut
// of a record; and their descriptions: read back byte for byte, refused classes, nesting and sizes.
#include "net/services/serialisateurs_parametres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "model/timetable/place_et_duree.h"
#include "net/services/support/services_essai.h"

namespace nv::test_serialisateurs {
namespace {

using namespace ::nv::test;

// Builds the description of one parameter named "P", the name the refusal messages below repeat.
// With a null ASerialisateur the serialiser is derived from the type; otherwise the given one is
// used, and it must bind to the type too. The check is EXPECT_TRUE because the fatal gtest
// assertions return nothing and cannot stand in a function that returns a value.
IPtr<TInfoParametreServiceInvocable> Parametre(const TTypeValeur* AType, IPtr<ISerialisateurParametre> ASerialisateur) {
  IPtr<TInfoParametreServiceInvocable> info(Creer<TInfoParametreServiceInvocable>());
  info->FNom = info->FNomComplet = "P";
  info->SetSerialisateur(ASerialisateur ? ASerialisateur : SerialisateurDeType(AType, "P"));
  EXPECT_TRUE(info->Lier(AType));
  return info;
}

// The bytes of AValeur through its parameter serialiser (or AAutre).
template <class T>
std::string Ecrire(const T& AValeur, IPtr<ISerialisateurParametre> AAutre = nullptr, bool ASurPlace = false) {
  IPtr<TInfoParametreServiceInvocable> info = Parametre(TypeValeurDe<T>(), AAutre);
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = gestionnaire.GetOrCreate(info.get());
  // The container is given the address of the caller's own value, not a copy, so the const has to
  // be cast away. AValeur must therefore stay alive until the container is emptied below.
  conteneur->Emprunter(const_cast<T*>(&AValeur));
  TMemoryStream flux;
  // ASurPlace true asks for the content without its header: a nil interface then gives no byte at
  // all, where the ordinary form gives "NIL".
  info->ConteneurVersFormateurEx(conteneur, FormatterSur(flux).get(), ASurPlace);
  info->ViderConteneurEx(conteneur, false);
  return Octets(flux);
}

// AValeur replaced by the value read from AOctets, which must be read entirely.
template <class T>
void Lire(const std::string& AOctets, T& AValeur, IPtr<ISerialisateurParametre> AAutre = nullptr) {
  IPtr<TInfoParametreServiceInvocable> info = Parametre(TypeValeurDe<T>(), AAutre);
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = gestionnaire.GetOrCreate(info.get());
  // The container starts from the caller's value, not from a blank one. The interface tests rely
  // on it: a read that drops its object must leave the former value there to be handed back.
  info->CopierMemoireEx(&AValeur, conteneur->AdresseValeur(), false);
  TStringStream flux(AOctets);
  info->FormateurVersConteneurEx(conteneur, FormatterSur(flux).get(), false);
  // A byte left over means that reader and layout disagree on the length, even if the value came
  // out right.
  EXPECT_EQ(flux.Position(), flux.Size());
  // The value is moved out before the container is emptied. When the read throws, this line is not
  // reached and AValeur keeps what it held before the call.
  TypeValeurDe<T>()->Deplacer(conteneur->AdresseValeur(), &AValeur);
  info->ViderConteneurEx(conteneur, false);
}

// Writing and reading are both checked against the same literal bytes, so an error made in the
// same way on both sides cannot cancel out as it would in a plain round trip. T needs a default
// constructor and operator==.
template <class T>
void AllerRetour(const T& AValeur, const std::string& AOctets) {
  EXPECT_EQ(Hex(Ecrire(AValeur)), Hex(AOctets));
  T lu{};
  Lire(AOctets, lu);
  EXPECT_TRUE(lu == AValeur);
}

// Takes the bytes as they lie in memory, so the expected text follows the byte order of the
// machine running the test.
std::string OctetsDe(const void* AValeur, size_t ATaille) {
  return std::string(static_cast<const char*>(AValeur), ATaille);
}

class Serialisateurs : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, so no test depends on another one having made this call
  // first.
  void SetUp() override { DeclarerClassesServicesEssai(); }
};

}  // namespace

TEST_F(Serialisateurs, EachKindWritesTheBytesOfItsLayoutAndReadsThemBack) {
  {
    SCOPED_TRACE("an empty dynamic array is one zero count and reads back empty");
    AllerRetour(TCardinalDynArray{}, Entier(0));
    // Starts with two elements to show that a read replaces the content: a zero count must clear
    // the array, not leave 1 and 2 in place.
    TCardinalDynArray lu = {1, 2};
    Lire(Entier(0), lu);
    EXPECT_TRUE(lu.empty());
  }
  {
    SCOPED_TRACE("a dynamic array");
    AllerRetour(TCardinalDynArray{5, 7}, Entier(2) + Entier(5) + Entier(7));
  }
  {
    SCOPED_TRACE("a fixed array of 3 two-byte elements: 6 bytes, no count");
    AllerRetour(TypeTroisMots{1, 2, 3}, H("0100 0200 0300"));
  }
  {
    SCOPED_TRACE("a Boolean, an enumeration: one byte");
    AllerRetour(true, H("01"));
    // The third byte value, 02, rules out a writer that would reduce a one-byte kind to true or
    // false.
    AllerRetour(TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces, H("02"));
  }
  {
    SCOPED_TRACE("a date: its 8 bytes");
    const TDateTime date = 45123.25;
    AllerRetour(date, OctetsDe(&date, 8));
  }
  {
    SCOPED_TRACE("strings: length and UTF-8; a wide string converted");
    AllerRetour(std::string("élève"), Compte("élève"));
    // Both string types must give the same bytes: five characters, seven bytes in UTF-8 since é
    // and è take two each. A count of UTF-16 units would give 5 and fail.
    AllerRetour(std::u16string(u"élève"), Compte("élève"));
  }
  {
    SCOPED_TRACE("a record with a string: its fields in order");
    const TypeRecordTexteEssai record{7, "ab", true};
    EXPECT_EQ(Hex(Ecrire(record)), Hex(Entier(7) + Compte("ab") + H("01")));
    TypeRecordTexteEssai lu;
    Lire(Entier(7) + Compte("ab") + H("01"), lu);
    EXPECT_EQ(lu.Numero, 7u);
    EXPECT_EQ(lu.Texte, "ab");
    EXPECT_TRUE(lu.Actif);
  }
  {
    SCOPED_TRACE("a number serialiser of the table services in place of the raw one");
    // The value 5 comes out as 1005, which proves that the serialiser passed in AAutre did the
    // writing; the one derived from uint32_t would have given 5.
    EXPECT_EQ(Hex(Ecrire(uint32_t{5}, IPtr<ISerialisateurParametre>(Creer<TSerialisateurNumeroArticleEssai>()))),
              Hex(Entier(1005)));
  }
}

TEST_F(Serialisateurs, InterfacesReadAsNilWithoutTheGuidOrUncountedBehaveAsTheLayoutSays) {
  IPtr<IResultat> ancien(NouvelleErreur("ancien"));
  EXPECT_EQ(Hex(Ecrire(IPtr<IResultat>())), Hex(Compte("NIL")));
  IPtr<IResultat> valeur = ancien;
  // The variable holds an object before the read, so the null found afterwards comes from "NIL"
  // and not from an initial state.
  Lire(Compte("NIL"), valeur);
  EXPECT_FALSE(valeur);
  // A counted object that lacks the interface leaves the value it had.
  const std::string sansGuid = Compte("TSERIALISATEURPARAMETRERAW") + H("00") + Entier(4);
  // The "NIL" read above left the variable null; it is filled again so that a kept value can be
  // told from an erased one.
  valeur = ancien;
  Lire(sansGuid, valeur);
  EXPECT_EQ(valeur.get(), ancien.get());
  // An object that is not counted cannot be held through an interface: dropped, the value kept.
  Lire(Compte("TOBJETESSAI") + H("00") + Compte("t"), valeur);
  EXPECT_EQ(valeur.get(), ancien.get());
  // A result is recreated.
  Lire(EcrireResultat(ancien.get()), valeur);
  ASSERT_TRUE(valeur);
  // Lire puts the old object in the container first, so only a different address proves that a new
  // one was built from the bytes. The variable ancien still holds the first object, which keeps
  // its address from being reused.
  EXPECT_NE(valeur.get(), ancien.get());
  EXPECT_EQ(valeur->GetMessage(), "ancien");
  // In place: the content alone, nothing for nil.
  EXPECT_EQ(Ecrire(IPtr<IResultat>(), nullptr, true), "");
}

TEST_F(Serialisateurs, ObjectsAreReadByTheirClassAndOtherClassesAreRefused) {
  TObjetEssai* objet = nullptr;
  Lire(Compte("TOBJETESSAI") + H("00") + Compte("texte"), objet);
  ASSERT_TRUE(objet);
  EXPECT_EQ(objet->Texte, "texte");
  EXPECT_EQ(Hex(Ecrire(objet)), Hex(Compte("TOBJETESSAI") + H("00") + Compte("texte")));
  // The parameter is a plain pointer with no reference count, so the object created by the read is
  // freed by hand.
  Liberer(objet);
  Lire(Compte("NIL"), objet);
  EXPECT_EQ(objet, nullptr);
  // The stream names an existing class that does not suit a TObjetEssai pointer. The message gives
  // the class in its declared case, not in the capitals of the stream, followed by the parameter
  // name.
  AttendreErreur<EFormatterError>([&] { Lire(Compte("TSERIALISATEURPARAMETRERAW") + H("00") + Entier(4), objet); },
                                  "Un objet de classe TSerialisateurParametreRaw a été lu pour le paramètre P");
  // The exception left Lire before the value was moved out, so the pointer is still the null of
  // the previous read and nothing has to be freed.
  EXPECT_EQ(objet, nullptr);
}

TEST_F(Serialisateurs, CountsThatLieAndEveryCutAreReadErrorsBeforeAnyAllocation) {
  // Counts are four bytes, lowest first: FFFFFF7F is 2147483647 with no byte behind it. The third
  // case announces 3 elements and supplies 2, the last announces one four-byte element and
  // supplies two bytes of it.
  const std::vector<std::string> mauvais = {
      Entier(-1),                         // negative
      H("FFFFFF7F"),                      // beyond the bytes left
      Entier(3) + Entier(1) + Entier(2),  // one element short
      Entier(1) + H("0100"),              // an element cut
  };
  for (const std::string& octets : mauvais) {
    SCOPED_TRACE(Hex(octets));
    TCardinalDynArray lu;
    AttendreErreur<EReadError>([&] { Lire(octets, lu); }, "Erreur de lecture du flux");
  }
  const std::string record = Entier(7) + Compte("ab") + H("01");
  // Tries each proper prefix, from the empty stream to the record less its last byte. The full
  // length is left out because it is valid.
  for (size_t n = 0; n < record.size(); ++n) {
    SCOPED_TRACE(n);
    TypeRecordTexteEssai lu;
    EXPECT_THROW(Lire(record.substr(0, n), lu), EReadError);
  }
  // Strings of records inside arrays: the count is bounded by the smallest element.
  std::vector<TypeRecordTexteEssai> tableau;
  // The bytes after the count form exactly one smallest element: a number, an empty text and a
  // flag. A count of 2 is thus one more than they can hold.
  AttendreErreur<EReadError>([&] { Lire(Entier(2) + Entier(1) + Compte("") + H("00"), tableau); },
                             "Erreur de lecture du flux");
}

TEST_F(Serialisateurs, ADescriptionOfEachKindReadsBackByteForByte) {
  const std::vector<const TTypeValeur*> types = {
      TypeValeurDe<uint32_t>(),          TypeValeurDe<std::string>(),
      TypeValeurDe<std::u16string>(),    TypeValeurDe<IPtr<IResultat>>(),
      TypeValeurDe<TObjetEssai*>(),      TypeValeurDe<TypeRecordTexteEssai>(),
      TypeValeurDe<TCardinalDynArray>(), TypeValeurDe<TypeTroisMots>(),
      TypeValeurDe<TypePlaceEtDuree>(),  TypeValeurDe<std::vector<TypeRecordTexteEssai>>()};
  for (const TTypeValeur* type : types) {
    SCOPED_TRACE(type->Nom);
    IPtr<ISerialisateurParametre> serialisateur = SerialisateurDeType(type, "P");
    TMemoryStream flux;
    FormatterSur(flux)->SerialiserInterface(serialisateur.get(), TFSComplet::ClasseFormat());
    TStringStream lecture(Octets(flux));
    IPtr<ISerialisateurParametre> lu = LireSerialisateurParametre(FormatterSur(lecture).get());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lecture.Position(), lecture.Size());
    // Equal bytes alone would not show that the description is usable: the one read back must also
    // bind to the type it came from.
    EXPECT_TRUE(lu->Lier(type));
    TMemoryStream reecrit;
    FormatterSur(reecrit)->SerialiserInterface(lu.get(), TFSComplet::ClasseFormat());
    // Writing again after Lier also checks that binding to a type adds nothing to the serialised
    // form.
    EXPECT_EQ(Octets(reecrit), Octets(flux));
  }
  // The serialised forms of the plain kinds.
  TMemoryStream raw;
  FormatterSur(raw)->SerialiserInterface(TSerialisateurParametreRaw::Nouveau(10).get(), TFSComplet::ClasseFormat());
  EXPECT_EQ(Hex(Octets(raw)), Hex(Compte("TSERIALISATEURPARAMETRERAW") + H("00") + Entier(10)));
  // A fixed array of another count, a raw size larger than the value: not bound.
  IPtr<TSerialisateurParametreTableauTailleFixe> quatre(Creer<TSerialisateurParametreTableauTailleFixe>());
  // The element size of 2 is right for TypeTroisMots; only the count, 4 against 3, can cause the
  // refusal below.
  quatre->SetNombreElements(4);
  quatre->SetSerialisateurElements(TSerialisateurParametreRaw::Nouveau(2));
  EXPECT_FALSE(quatre->Lier(TypeValeurDe<TypeTroisMots>()));
  // 8 bytes against the 4 of a uint32_t: binding it would let a read run past the value. The
  // refusal is a false result, not an exception, so callers have to test it.
  EXPECT_FALSE(TSerialisateurParametreRaw::Nouveau(8)->Lier(TypeValeurDe<uint32_t>()));
  EXPECT_FALSE(TSerialisateurParametreInterface::Nouveau(IInterface::IID)->Lier(TypeValeurDe<IPtr<IResultat>>()));
}

TEST_F(Serialisateurs, ADescriptionReaderRefusesOtherClassesBadSizesAndDeepNesting) {
  struct Cas {
    const char* Nom;
    std::string Octets;
    std::string Message;
  };
  // Built from the inside out: each turn puts one more dynamic array header in front, the element
  // description being the last field of an array. The 70 layers exceed the 64 allowed by the
  // message.
  std::string profond = Compte("NIL");
  for (int i = 0; i < 70; ++i)
    profond = Compte("TSERIALISATEURPARAMETRETABLEAUDYNAMIQUE") + H("00") + Compte("Elements") + Compte("E") +
              Entier(0) + H("00") + profond;
  const std::vector<Cas> cas = {
      {"a result is no serialiser", Compte("TERREUR") + H("00"),
       "Un objet de classe TERREUR a été lu à la place d'un sérialiseur de paramètre"},
      {"the abstract base", Compte("TSERIALISATEURPARAMETRE") + H("00"),
       "Un objet de classe TSERIALISATEURPARAMETRE a été lu à la place d'un sérialiseur de paramètre"},
      {"a raw size of 0", Compte("TSERIALISATEURPARAMETRERAW") + H("00") + Entier(0), "Erreur de lecture du flux"},
      {"a negative fixed count",
       Compte("TSERIALISATEURPARAMETRETABLEAUTAILLEFIXE") + H("00") + Compte("Elements") + Compte("E") + Entier(0) +
           H("00") + Compte("TSERIALISATEURPARAMETRERAW") + H("00") + Entier(1) + Entier(-2),
       "Erreur de lecture du flux"},
      {"a record field count beyond the bytes left",
       Compte("TSERIALISATEURPARAMETRERECORD") + H("00") + Entier(8) + Entier(1000), "Erreur de lecture du flux"},
      {"nesting too deep", profond, "Paramètres imbriqués sur plus de 64 niveaux"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TStringStream flux(c.Octets);
    // The base class Exception is caught because the cases may throw different types; the exact
    // message is what tells one refusal from another.
    try {
      LireSerialisateurParametre(FormatterSur(flux).get());
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }
  TStringStream nil(Compte("NIL"));
  // "NIL" is no error here: the reader returns null, which a caller must expect.
  EXPECT_FALSE(LireSerialisateurParametre(FormatterSur(nil).get()));
}

}  // namespace nv::test_serialisateurs

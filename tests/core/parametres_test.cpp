// Typed parameters: the golden bytes of a Cardinal parameter, the round trip of every parameter class in
// the complete and the elements formats, temporary and named creation, ownership of object values,
// Assign, the links between parameter classes and value types, instantiators and traces.
#include "core/parametres.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace nv::test_parametres {
namespace {

using ::nv::test::AttendreErreur;
using ::nv::test::Compte;
using ::nv::test::H;

using ::nv::test::FormatterSur;

// DeserialiserObjet finds the class to create by the name written in the stream, so the parameter
// classes are declared before a test reads one back.
void DeclarerParametres() {
  TParametreBooleen::DeclarerMetaInfoClasse();
  TParametreCardinal::DeclarerMetaInfoClasse();
  TParametreInteger::DeclarerMetaInfoClasse();
  TParametreInt64::DeclarerMetaInfoClasse();
  TParametreReal::DeclarerMetaInfoClasse();
  TParametreSingle::DeclarerMetaInfoClasse();
  TParametreDateTime::DeclarerMetaInfoClasse();
  TParametreString::DeclarerMetaInfoClasse();
  TParametreDuree::DeclarerMetaInfoClasse();
  TParametreDomaine::DeclarerMetaInfoClasse();
  TParametreInterface::DeclarerMetaInfoClasse();
  TParametreObject::DeclarerMetaInfoClasse();
}

}  // namespace

// A small serialisable value for object and interface parameters.
class TValeurTest : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TValeurTest, TObjetSerialisable)
 public:
  // The constructor adds one and the destructor takes one away, so Vivants is the number of live
  // instances. The ownership tests see a leak or an early release only through this count.
  explicit TValeurTest(bool ADetacher) : TObjetSerialisable(ADetacher) { ++Vivants; }
  ~TValeurTest() override { --Vivants; }
  // N follows what the base class writes, and DeserialiserTout must read in that same order. The
  // format is not consulted for N, so the value's own bytes are the same in both formats.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
    AFormatter->WriteInteger(N);
  }
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
    AFormatter->ReadInteger(N);
  }
  int32_t N = 0;
  // Shared by all the tests of the process, which is why the fixture compares it with its value at
  // the start of the test and not with zero.
  static inline int Vivants = 0;
};

// A second parameter class of the Cardinal value type.
class TParametreCardinalBis : public _PARAM_Classe<uint32_t, TMethodesCardinal> {
  NV_PARAMETRE(TParametreCardinalBis)
};

class Parametres : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerParametres();
    TValeurTest::DeclarerMetaInfoClasse();
    vivantsAvant = TValeurTest::Vivants;
  }
  // Runs once the locals of the test body are destroyed, so a value left alive by any UniqueObjet
  // or parameter shows here, in each test of the fixture.
  void TearDown() override { EXPECT_EQ(TValeurTest::Vivants, vivantsAvant); }
  int vivantsAvant = 0;
};

TEST_F(Parametres, CardinalParameterGoldenBytes) {
  UniqueObjet<TParametreCardinal> parametre(TParametreCardinal::Create(5));
  EXPECT_TRUE(parametre->EstTemporaire());
  EXPECT_EQ(parametre->Nom(), "");
  parametre->SetNom("abc");

  // Layout of the complete form: the class name preceded by its length on four bytes (0x12 = 18
  // characters), 01 for a temporary parameter, the name "abc" with its length, a zero byte, the
  // walk position on four bytes, then the value 5. Integers are little-endian.
  TMemoryStream complet;
  FormatterSur(complet)->SerialiserObjet(parametre.get(), TFSComplet::ClasseFormat());
  EXPECT_EQ(complet.Contenu(),
            H("12 00 00 00") + "TPARAMETRECARDINAL" + H("01 03 00 00 00 61 62 63 00 00 00 00 00 05 00 00 00"));

  TMemoryStream elements;
  // Called on the format itself, writing gives the bare value without a class name, because the
  // reader is expected to hold the object already. Going through the formatter puts the class name
  // in front, as the round trip below shows.
  TFSElements::ClasseFormat()->SerialiserObjet(parametre.get(), FormatterSur(elements).get());
  EXPECT_EQ(elements.Contenu(), H("05 00 00 00"));
}

TEST_F(Parametres, EveryParameterClassRoundTripsInBothFormats) {
  UniqueObjet<TValeurTest> objet(Creer<TValeurTest>(false));
  objet->N = 9;
  const std::string octetsObjet = Compte("TVALEURTEST") + H("00 09 00 00 00");
  // A domain is written as eight bytes with one bit per element: 1 and 2 give 2 + 4 = 6, hence the
  // leading 06 of its case.
  TypeDomaine domaine;
  domaine.Inclure(1);
  domaine.Inclure(2);

  struct Cas {
    std::string classe;
    // A function and not an instance, because each case runs once per format and each run frees
    // its own parameter. Those that capture by reference need objet and domaine to outlive the
    // loop.
    std::function<TCustomParametre*()> creer;
    std::string valeur;  // the value's bytes
  };
  // Reals are eight-byte doubles, and a Single is widened to one: 1.5f and 1.5 give the same
  // bytes. A null object or interface is the counted text "NIL", standing where the class name of
  // a value would be.
  const std::vector<Cas> cas = {
      {"TPARAMETREBOOLEEN", [] { return TParametreBooleen::Create(true); }, H("01")},
      {"TPARAMETRECARDINAL", [] { return TParametreCardinal::Create(0xDEADBEEF); }, H("EF BE AD DE")},
      {"TPARAMETREINTEGER", [] { return TParametreInteger::Create(-2); }, H("FE FF FF FF")},
      {"TPARAMETREINT64", [] { return TParametreInt64::Create(0x0102030405060708); }, H("08 07 06 05 04 03 02 01")},
      {"TPARAMETREREAL", [] { return TParametreReal::Create(1.5); }, H("00 00 00 00 00 00 F8 3F")},
      {"TPARAMETRESINGLE", [] { return TParametreSingle::Create(1.5f); }, H("00 00 00 00 00 00 F8 3F")},
      {"TPARAMETREDATETIME", [] { return TParametreDateTime::Create(2.25); }, H("00 00 00 00 00 00 02 40")},
      {"TPARAMETRESTRING", [] { return TParametreString::Create("élève"); }, Compte("élève")},
      {"TPARAMETREDUREE", [] { return TParametreDuree::Create(TypeDuree::Create(0.5)); }, H("00 00 00 00 00 00 E0 3F")},
      {"TPARAMETREDOMAINE", [&] { return TParametreDomaine::Create(domaine); }, H("06 00 00 00 00 00 00 00")},
      {"TPARAMETREINTERFACE", [] { return TParametreInterface::Create(nullptr); }, Compte("NIL")},
      {"TPARAMETREINTERFACE",
       [&] { return TParametreInterface::Create(IPtr<IInterface>(static_cast<IInterface*>(objet.get()))); },
       octetsObjet},
      {"TPARAMETREOBJECT", [] { return TParametreObject::Create(nullptr); }, Compte("NIL")},
      {"TPARAMETREOBJECT", [&] { return TParametreObject::Create(objet.get()); }, octetsObjet},
  };
  for (const auto& c : cas) {
    for (bool complet : {true, false}) {
      // The first eight bytes of the value tell apart the two cases of a same class: after the
      // four bytes of length comes "NIL" or "TVAL".
      SCOPED_TRACE(c.classe + (complet ? " complete" : " elements") + " " + c.valeur.substr(0, 8));
      const TypeClasseFormatSerialisation format = complet ? TFSComplet::ClasseFormat() : TFSElements::ClasseFormat();
      UniqueObjet<TCustomParametre> parametre(c.creer());
      // Create gives a temporary parameter; without this line the flag would be 01, as in the
      // golden bytes, and the expected 00 would not match.
      parametre->SetEstTemporaire(false);
      parametre->SetNom("nom");
      parametre->SetIndiceParcours(3);

      TMemoryStream flux;
      FormatterSur(flux)->SerialiserObjet(parametre.get(), format);
      // The elements form keeps the class name and the value only. The name and the walk position
      // are lost, so the parameter read back has "" and 0.
      const std::string attendu = complet ? Compte(c.classe) + H("00") + Compte("nom") + H("00 03 00 00 00") + c.valeur
                                          : Compte(c.classe) + c.valeur;
      EXPECT_EQ(flux.Contenu(), attendu);

      TStringStream lecture(flux.Contenu());
      UniqueObjet<TObject> lu(FormatterSur(lecture)->DeserialiserObjet(format));
      // varies: read back from bytes, the object is of the class they name
      auto* parametreLu = dynamic_cast<TCustomParametre*>(lu.get());
      ASSERT_NE(parametreLu, nullptr);
      EXPECT_EQ(&parametreLu->ClassType(), &parametre->ClassType());
      EXPECT_EQ(parametreLu->Nom(), complet ? "nom" : "");
      EXPECT_EQ(parametreLu->IndiceParcours(), complet ? 3 : 0);
      // The reader must take exactly what was written: a byte left over would shift whatever
      // follows it in a longer stream.
      EXPECT_EQ(lecture.Position(), lecture.Size());

      // Writing the parameter read once more compares the values of all the classes by their
      // bytes, without a typed comparison for each.
      TMemoryStream relu;
      TFSElements::ClasseFormat()->SerialiserObjet(parametreLu, FormatterSur(relu).get());
      EXPECT_EQ(relu.Contenu(), c.valeur);

      // An object read is its parameter's own; the interface values are the test's to free.
      // varies: the parameters read back are of the cases' several classes
      if (auto* p = dynamic_cast<TParametreObject*>(parametreLu)) {
        // With "NIL" there is nothing to own, so the flag is expected only beside a real object.
        // When it is set, the object goes with lu.
        EXPECT_EQ(p->LibererValeur(), p->GetValeur() != nullptr);
      }
      // varies: the parameters read back are of the cases' several classes
      if (auto* p = dynamic_cast<TParametreInterface*>(parametreLu)) {
        // varies: the parameter's value is an interface of any class
        auto* valeur = dynamic_cast<TObject*>(p->GetValeur().get());
        // The order matters: the object's address is taken first, the parameter then lets go of
        // its interface, and the object is freed last. Freed earlier, it would leave the parameter
        // holding an interface to a dead object; not freed at all, it would be counted by
        // TearDown.
        p->SetValeur(nullptr);
        if (valeur) valeur->Free();
      }
    }
  }
}

TEST_F(Parametres, ReadingAnUnknownOrTruncatedValueFails) {
  UniqueObjet<TParametreObject> objet(Creer<TParametreObject>(false));
  // In the elements form an object value starts with its class name; this one belongs to no
  // declared class, and the message repeats it as read. The parameter must still hold null
  // afterwards.
  TStringStream inconnu(Compte("TINCONNUE"));
  AttendreErreur<EFormatterError>(
      [&] { TFSElements::ClasseFormat()->DeserialiserObjet(objet.get(), FormatterSur(inconnu).get()); },
      "Les méta-informations de nom \"TINCONNUE\" sont incomplètes ou manquantes.");
  EXPECT_EQ(objet->GetValeur(), nullptr);

  // A complete parameter cut inside its name: the read error, and no instance left behind.
  TStringStream tronque(Compte("TPARAMETRESTRING") + H("00 05 00 00 00 61 62"));
  EXPECT_THROW(FormatterSur(tronque)->DeserialiserObjet(TFSComplet::ClasseFormat()), EReadError);
}

TEST_F(Parametres, TemporaryAndNamedCreation) {
  UniqueObjet<TParametreString> valeur(TParametreString::Create("x"));
  EXPECT_TRUE(valeur->EstTemporaire());
  // A temporary parameter is held by TSingletonRamasseMiettes, where Chercher answers its index,
  // or a negative one for an object that is not there.
  EXPECT_GE(TSingletonRamasseMiettes::Chercher(valeur.get()), 0);
  EXPECT_EQ(valeur->GetValeur(), "x");

  IPtr<IMetaInfoClasse> meta = TParametreString::DeclarerMetaInfoClasse();
  // One class entry offers two factories: this one takes the name and the temporary flag, while
  // the plain IInstanciateur further down gives an unnamed parameter that is not temporary.
  IPtr<IInstanciateurParametre> parNom = Supports<IInstanciateurParametre>(meta);
  ASSERT_TRUE(parNom);
  for (bool temporaire : {false, true}) {
    UniqueObjet<TCustomParametre> p(parNom->InstancierParametre("nommé", temporaire));
    EXPECT_EQ(&p->ClassType(), &TParametreString::ClasseStatique());
    EXPECT_EQ(p->Nom(), "nommé");
    EXPECT_EQ(p->EstTemporaire(), temporaire);
    // False means that the parameter is still there, temporary or not. Had the call destroyed it,
    // p would free it a second time at the end of the turn.
    EXPECT_FALSE(p->DetruireSiNonReference());
  }
  UniqueObjet<TObject> simple(Supports<IInstanciateur>(meta)->Instancier());
  // varies: the factory's result
  auto* p = dynamic_cast<TParametreString*>(simple.get());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Nom(), "");
  EXPECT_FALSE(p->EstTemporaire());
}

TEST_F(Parametres, ObjectValuesAreFreedOnlyWhenOwned) {
  {
    UniqueObjet<TParametreObject> p(Creer<TParametreObject>(false));
    p->SetLibererValeur(true);
    auto* premier = Creer<TValeurTest>(false);
    p->SetValeur(premier);
    // Setting a value frees the one held before. Done blindly here, it would free premier and then
    // keep its dangling address, so an equal address must change nothing.
    p->SetValeur(premier);  // the same object again: kept
    EXPECT_EQ(TValeurTest::Vivants, vivantsAvant + 1);
    // The count stays at one: the new object is created, then the old one freed on replacement.
    p->SetValeur(Creer<TValeurTest>(false));  // frees the previous object
    EXPECT_EQ(TValeurTest::Vivants, vivantsAvant + 1);
  }  // and the parameter frees its value
  EXPECT_EQ(TValeurTest::Vivants, vivantsAvant);

  // Here the flag is left at its default, false: garde survives being set, replaced by null and
  // held by a parameter that dies. The one instance counted after the block is garde itself.
  UniqueObjet<TValeurTest> garde(Creer<TValeurTest>(false));
  {
    UniqueObjet<TParametreObject> p(Creer<TParametreObject>(false));
    p->SetValeur(garde.get());
    p->SetValeur(nullptr);
    p->SetValeur(garde.get());
  }
  EXPECT_EQ(TValeurTest::Vivants, vivantsAvant + 1);
}

// The flag read with an object value describes the writer's object, not the one just read: the
// reading parameter owns what it read, and frees what it held before under its own flag.
TEST_F(Parametres, AnObjectReadIsOwnedAndReplacesTheOldValue) {
  UniqueObjet<TValeurTest> partage(Creer<TValeurTest>(false));
  partage->N = 9;
  UniqueObjet<TParametreObject> ecrit(Creer<TParametreObject>(false));
  ecrit->SetValeur(partage.get());  // shared: the flag written is false
  for (TypeClasseFormatSerialisation format : {TFSComplet::ClasseFormat(), TFSElements::ClasseFormat()}) {
    TMemoryStream flux;
    // The bytes carry no class name when written through the format, so the parameter that reads
    // them, lu, is created beforehand.
    format->SerialiserObjet(ecrit.get(), FormatterSur(flux).get());
    for (bool ancienPossede : {false, true}) {
      // Created in both turns although used in one, so that the count taken before reading
      // includes it either way and only the reading can move it.
      UniqueObjet<TValeurTest> ancienPartage(Creer<TValeurTest>(false));
      UniqueObjet<TParametreObject> lu(Creer<TParametreObject>(false));
      if (ancienPossede) {
        lu->SetLibererValeur(true);
        lu->SetValeur(Creer<TValeurTest>(false));
      } else {
        lu->SetValeur(ancienPartage.get());
      }
      const int vivants = TValeurTest::Vivants;
      TStringStream lecture(flux.Contenu());
      format->DeserialiserObjet(lu.get(), FormatterSur(lecture).get());
      // One object more (the one read), one less when the old one was owned.
      EXPECT_EQ(TValeurTest::Vivants, vivants + 1 - (ancienPossede ? 1 : 0));
      ASSERT_NE(lu->GetValeur(), nullptr);
      // Reading builds a new object and does not find the writer's again, hence another address
      // with the same N.
      EXPECT_NE(lu->GetValeur(), partage.get());
      EXPECT_EQ(static_cast<TValeurTest*>(lu->GetValeur())->N, 9);
      EXPECT_TRUE(lu->LibererValeur());
    }
  }
}

TEST_F(Parametres, AssignCopiesWithinOneClassOnly) {
  UniqueObjet<TParametreCardinal> source(Creer<TParametreCardinal>(false)), copie(Creer<TParametreCardinal>(false));
  source->SetNom("a");
  source->SetLibererValeur(true);
  source->SetIndiceParcours(4);
  source->SetValeur(12);
  // Name, ownership flag and value are copied. Copying the flag is harmless for a Cardinal, which
  // has nothing to free; object values are treated differently below.
  copie->Assign(source.get());
  EXPECT_EQ(copie->Nom(), "a");
  EXPECT_TRUE(copie->LibererValeur());
  EXPECT_EQ(copie->GetValeur(), 12u);
  EXPECT_EQ(copie->IndiceParcours(), 0);  // the walk position is the owner's, not copied
  // Source and target may be the same parameter; the value must not be cleared before it is read.
  copie->Assign(copie.get());
  EXPECT_EQ(copie->GetValeur(), 12u);

  UniqueObjet<TParametreInteger> autre(Creer<TParametreInteger>(false));
  autre->SetNom("b");
  autre->SetValeur(-1);
  // A source of another class and a null one raise the same error, and it must come before any
  // change: "b", the flag and -1 are all found intact. The casts give the list a single element
  // type.
  for (const TCustomParametre* src :
       {static_cast<const TCustomParametre*>(source.get()), static_cast<const TCustomParametre*>(nullptr)}) {
    AttendreErreur<EInvalidCast>([&] { autre->Assign(src); }, "Transtypage de classe incorrect");
    EXPECT_EQ(autre->Nom(), "b");
    EXPECT_FALSE(autre->LibererValeur());
    EXPECT_EQ(autre->GetValeur(), -1);
  }

  // An owned object is shared by a copy, not owned twice.
  UniqueObjet<TParametreObject> proprietaire(Creer<TParametreObject>(false)), partage(Creer<TParametreObject>(false));
  proprietaire->SetLibererValeur(true);
  proprietaire->SetValeur(Creer<TValeurTest>(false));
  // Were the ownership flag copied here as it is for a Cardinal, both parameters would free the
  // same object. The copy therefore holds the address with its flag at false, and its death leaves
  // the object to proprietaire.
  partage->Assign(proprietaire.get());
  EXPECT_EQ(partage->GetValeur(), proprietaire->GetValeur());
  EXPECT_FALSE(partage->LibererValeur());
  partage.reset();
  EXPECT_EQ(TValeurTest::Vivants, vivantsAvant + 1);
}

TEST_F(Parametres, ParameterClassesAndValueTypesAreLinked) {
  struct Cas {
    IPtr<IMetaInfoClasse> (*declarer)();
    std::string typeDonnee;
  };
  // GetNom answers the name as it is stored, and the comparison minds the case: most are in
  // capitals, but TDateTime, TypeDuree and TypeDomaine are not.
  const std::vector<Cas> cas = {
      {&TParametreBooleen::DeclarerMetaInfoClasse, "BOOLEAN"},
      {&TParametreCardinal::DeclarerMetaInfoClasse, "CARDINAL"},
      {&TParametreInteger::DeclarerMetaInfoClasse, "INTEGER"},
      {&TParametreInt64::DeclarerMetaInfoClasse, "INT64"},
      {&TParametreReal::DeclarerMetaInfoClasse, "REAL"},
      {&TParametreSingle::DeclarerMetaInfoClasse, "SINGLE"},
      {&TParametreDateTime::DeclarerMetaInfoClasse, "TDateTime"},
      {&TParametreString::DeclarerMetaInfoClasse, "STRING"},
      {&TParametreDuree::DeclarerMetaInfoClasse, "TypeDuree"},
      {&TParametreDomaine::DeclarerMetaInfoClasse, "TypeDomaine"},
      {&TParametreInterface::DeclarerMetaInfoClasse, "IINTERFACE"},
      {&TParametreObject::DeclarerMetaInfoClasse, "TOBJECT"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.typeDonnee);
    IPtr<IMetaInfoClasse> classe = c.declarer();
    IPtr<IMetaInfo> type = TCustomParametre::MetaInfoTypeDonneeDe(classe.get());
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetNom(), c.typeDonnee);
    // The link is followed both ways: class to value type, then type back to class, which must end
    // at the very entry it started from.
    EXPECT_EQ(TCustomParametre::MetaInfoClasseParametreDe(type.get()), classe);
    EXPECT_TRUE(Supports<IInstanciateur>(classe));
  }

  // The second parameter class of a value type knows its type, but does not become its parameter class.
  IPtr<IMetaInfoClasse> bis = TParametreCardinalBis::DeclarerMetaInfoClasse();
  IPtr<IMetaInfo> cardinal = TCustomParametre::MetaInfoTypeDonneeDe(bis.get());
  EXPECT_EQ(cardinal->GetNom(), "CARDINAL");
  // SetUp has already declared TParametreCardinal, and a type keeps the first parameter class
  // linked to it. Replacing the link would make the class used for a Cardinal depend on which
  // other classes happen to be declared.
  EXPECT_EQ(TCustomParametre::MetaInfoClasseParametreDe(cardinal.get()), TParametreCardinal::DeclarerMetaInfoClasse());
}

TEST_F(Parametres, TheLinkIsClearedWhenTheParameterClassEntryDies) {
  // The two entries refer to each other unequally: the class extension receives the type as a
  // counted pointer, the type extension only the plain address of the class. Two counted
  // references would keep each other alive.
  IPtr<IMetaInfo> type(Creer<TMetaInfo>(Guid("{6B1C3A52-0E1F-4F5C-9C0A-3D2E1B4A5C6D}"), true, "TypeTest"));
  IPtr<IMetaInfoClasse> classe(Creer<TMetaInfoClasse>("TPARAMETRETEST", TParametreCardinal::ClasseStatique(), nullptr));
  classe->AjouterExtension(IAvecMetaInfoTypeDonnee::IID, Creer<TAvecMetaInfoTypeDonnee>(type, classe.get()));
  type->AjouterExtension(IAvecClasseParametre::IID, Creer<TAvecClasseParametre>(classe.get()));
  EXPECT_EQ(TCustomParametre::MetaInfoClasseParametreDe(type.get()), classe);
  // The class entry dies here, and the type must then answer null and not the address of an entry
  // that is gone.
  classe = nullptr;
  EXPECT_EQ(TCustomParametre::MetaInfoClasseParametreDe(type.get()), nullptr);
}

TEST_F(Parametres, TraceOfAParameter) {
  UniqueObjet<TParametreCardinal> p(Creer<TParametreCardinal>(false));
  p->SetValeur(5);
  UniqueObjet<TCustomTraceur> traceur(Creer<TCustomTraceur>());
  EXPECT_EQ(p->Tracer(true, traceur.get()), "TParametreCardinal\r\n  CARDINAL\r\n  Valeur = 5\r\n");
  // Tracing indents the tracer it is given and must undo this before returning, or the next trace
  // made with the same tracer would start shifted.
  EXPECT_EQ(traceur->Indentation(), 0);
  EXPECT_EQ(p->TraceDebug(), "TParametreCardinal\r\n  CARDINAL\r\n  Valeur = 5\r\n");

  IPtr<ITracable> tracable = Supports<ITracable>(static_cast<IInterface*>(p.get()));
  ASSERT_TRUE(tracable);
  // The interface is a view of the same object, so switching the trace off through it is seen by
  // p, and both kinds of trace become empty.
  tracable->SetTraceActive(false);
  EXPECT_FALSE(p->GetTraceActive());
  EXPECT_EQ(p->Tracer(true, traceur.get()), "");
  EXPECT_EQ(p->TraceDebug(), "");
}

}  // namespace nv::test_parametres

NV_SERIALISABLE(nv::test_parametres::TValeurTest)

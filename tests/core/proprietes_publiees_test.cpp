// Serialisable objects with published properties: the declaration macro (records, accessors, slot
// lists, inheritance), the wire form of a two-slot object in both formats, the failures of a class's
// declaration (gap, numbers out of order, unknown type), wrong-type accessors, descriptor lists and
// traces.
#include "core/proprietes_publiees.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace nv::test_proprietes {
namespace {

using ::nv::test::AttendreErreur;
using ::nv::test::Compte;
using ::nv::test::FormatterSur;
using ::nv::test::H;

}  // namespace

// A class without a parameter class of its own.
class TEleveTest : public TObject {
  NV_CLASSE(TEleveTest, TObject)
};

// A type word whose name no meta-information bears.
struct MotInconnu : publie::TypeParametre<TParametreCardinal, TTypeKind::tkInteger> {
  // Kind and parameter class are valid ones, so the name alone makes the declaration fail. It is
  // looked up in capitals, hence "WORD" in the expected message.
  static std::string NomDuType() { return "Word"; }
};

class TDeuxSlots : public TSerializable {
  // Each entry gives a slot number, a name and a type. The number is the position of the parameter
  // in the object, so GetNumero and GetValeurParametreCardinal(0) read the same slot.
  NV_SERIALIZABLE(TDeuxSlots, TSerializable, (0, Numero, Cardinal), (1, Libelle, String))
 public:
  explicit TDeuxSlots(bool ADetacher) : TSerializable(ADetacher) {}
};

// Inherited slots first, then its own; one of every kind of word.
class TToutesSortes : public TDeuxSlots {
  // The numbers go on from those of the base class, whose 0 and 1 are taken. The optional fourth
  // item tells whether the property is stored; only Actif says no.
  NV_SERIALIZABLE(TToutesSortes, TDeuxSlots, (2, Actif, Boolean, false), (3, Eleve, Objet<TEleveTest>),
                  (4, Lien, Interface<ITracable>), (5, Longueur, Duree), (6, Taille, LongWord), (7, Total, Int64),
                  (8, Rapport, Double), (9, Ecart, Single), (10, Quand, DateTime), (11, Rang, LongInt),
                  (12, Semaines, Domaine))
 public:
  explicit TToutesSortes(bool ADetacher) : TDeuxSlots(ADetacher) {}
};

class TAvecTrou : public TSerializable {
  // Number 1 is skipped, which leaves a slot without a type between two valid ones.
  NV_SERIALIZABLE(TAvecTrou, TSerializable, (0, Premier, Cardinal), (2, Troisieme, Cardinal))
 public:
  explicit TAvecTrou(bool ADetacher) : TSerializable(ADetacher) {}
};

class TSansZero : public TSerializable {
  NV_SERIALIZABLE(TSansZero, TSerializable, (2, Seul, Cardinal))
 public:
  explicit TSansZero(bool ADetacher) : TSerializable(ADetacher) {}
};

class TNumerosRepetes : public TSerializable {
  // The numbers must increase; B repeats 0 and fails with a message of its own, unlike a gap.
  NV_SERIALIZABLE(TNumerosRepetes, TSerializable, (0, A, Cardinal), (0, B, String))
 public:
  explicit TNumerosRepetes(bool ADetacher) : TSerializable(ADetacher) {}
};

class TTypeInconnu : public TSerializable {
  NV_SERIALIZABLE(TTypeInconnu, TSerializable, (0, Ok, Cardinal), (1, Mot, MotInconnu))
 public:
  explicit TTypeInconnu(bool ADetacher) : TSerializable(ADetacher) {}
};

TEST(ProprietesPubliees, TheMacroRecordsInheritedPropertiesFirst) {
  using Ligne = std::tuple<std::string, std::string, TTypeKind, int32_t, bool, const TClasse*>;
  std::vector<Ligne> lignes;
  for (const TInfoPropriete& p : TToutesSortes::ProprietesPubliees())
    lignes.emplace_back(p.Nom, p.NomDuType, p.Kind, p.Indice, p.Stockee, p.Classe);
  // The records keep each type's own spelling, such as "string" or "LongWord". A class pointer is
  // present for the object property alone; the interface has none.
  const std::vector<Ligne> attendu = {
      {"Numero", "Cardinal", TTypeKind::tkInteger, 0, true, nullptr},
      {"Libelle", "string", TTypeKind::tkUString, 1, true, nullptr},
      {"Actif", "Boolean", TTypeKind::tkEnumeration, 2, false, nullptr},
      {"Eleve", "TEleveTest", TTypeKind::tkClass, 3, true, &TEleveTest::ClasseStatique()},
      {"Lien", "ITracable", TTypeKind::tkInterface, 4, true, nullptr},
      {"Longueur", "TypeDuree", TTypeKind::tkRecord, 5, true, nullptr},
      {"Taille", "LongWord", TTypeKind::tkInteger, 6, true, nullptr},
      {"Total", "Int64", TTypeKind::tkInt64, 7, true, nullptr},
      {"Rapport", "Double", TTypeKind::tkFloat, 8, true, nullptr},
      {"Ecart", "Single", TTypeKind::tkFloat, 9, true, nullptr},
      {"Quand", "TDateTime", TTypeKind::tkFloat, 10, true, nullptr},
      {"Rang", "LongInt", TTypeKind::tkInteger, 11, true, nullptr},
      {"Semaines", "TypeDomaine", TTypeKind::tkRecord, 12, true, nullptr},
  };
  EXPECT_EQ(lignes, attendu);
  // The derived list is a separate one: building its thirteen records must not lengthen the list
  // of the base class.
  EXPECT_EQ(TDeuxSlots::ProprietesPubliees().size(), 2u);
  EXPECT_TRUE(TSerializable::ProprietesPubliees().empty());
}

TEST(ProprietesPubliees, SlotsHoldParametersOfThePropertyTypes) {
  // From an empty registry: the declaration finds every parameter class by itself, the domain's
  // (which is not one of the eleven) included.
  TClasseFinalisable::FinaliserClasses();
  // Creating the object is enough to declare its class; nothing is declared by hand in this test.
  UniqueObjet<TToutesSortes> objet(Creer<TToutesSortes>(false));
  // Several types can share one parameter class: Cardinal and LongWord both use
  // TParametreCardinal. An object property uses TParametreObject, since TEleveTest has no
  // parameter class of its own.
  const std::vector<std::pair<std::string, const TClasse*>> attendu = {
      {"Numero", &TParametreCardinal::ClasseStatique()},  {"Libelle", &TParametreString::ClasseStatique()},
      {"Actif", &TParametreBooleen::ClasseStatique()},    {"Eleve", &TParametreObject::ClasseStatique()},
      {"Lien", &TParametreInterface::ClasseStatique()},   {"Longueur", &TParametreDuree::ClasseStatique()},
      {"Taille", &TParametreCardinal::ClasseStatique()},  {"Total", &TParametreInt64::ClasseStatique()},
      {"Rapport", &TParametreReal::ClasseStatique()},     {"Ecart", &TParametreSingle::ClasseStatique()},
      {"Quand", &TParametreDateTime::ClasseStatique()},   {"Rang", &TParametreInteger::ClasseStatique()},
      {"Semaines", &TParametreDomaine::ClasseStatique()},
  };
  // Fatal, because the loop indexes both lists with the same i.
  ASSERT_EQ(objet->Parametres().size(), attendu.size());
  for (size_t i = 0; i < attendu.size(); ++i) {
    SCOPED_TRACE(attendu[i].first);
    const TCustomParametre* p = objet->Parametres()[i];
    EXPECT_EQ(p->Nom(), attendu[i].first);
    EXPECT_EQ(&p->ClassType(), attendu[i].second);
    EXPECT_FALSE(p->EstTemporaire());
  }
  // varies: the factory's result
  auto* slots = dynamic_cast<TInstanciateurParametres*>(
      Supports<IInstanciateurParametres>(TToutesSortes::DeclarerMetaInfoClasse()).get());
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(slots->Noms().size(), attendu.size());
}

TEST(ProprietesPubliees, AccessorsReadAndWriteTheSlots) {
  UniqueObjet<TToutesSortes> objet(Creer<TToutesSortes>(false));
  // Written by name and read by slot number, or the reverse, to show that both kinds of accessor
  // reach the same parameter.
  objet->SetNumero(7);
  objet->SetLibelle("abc");
  objet->SetActif(true);
  objet->SetLongueur(TypeDuree::Create(0.25));
  objet->SetQuand(2.5);
  EXPECT_EQ(objet->GetValeurParametreCardinal(0), 7u);
  EXPECT_EQ(objet->GetLibelle(), "abc");
  EXPECT_TRUE(objet->GetValeurParametreBooleen(2));
  EXPECT_EQ(objet->GetLongueur().FValeur, 0.25);
  EXPECT_EQ(objet->GetValeurParametreDateTime(10), 2.5);

  TEleveTest eleve;
  objet->SetEleve(&eleve);
  EXPECT_EQ(objet->GetEleve(), &eleve);
  TObject autre;
  // The numbered setter accepts any object, so a wrong class can enter the slot; it is the typed
  // getter that checks the class and raises the error.
  objet->SetValeurParametreObject(3, &autre);
  AttendreErreur<EInvalidCast>([&] { objet->GetEleve(); }, "Transtypage de classe incorrect");
  // eleve and autre are locals declared after objet and so die before it. Emptying the slot keeps
  // objet from ending its life with the address of a dead object.
  objet->SetValeurParametreObject(3, nullptr);

  UniqueObjet<TCustomTracable> tracable(Creer<TCustomTracable>());
  objet->SetLien(IPtr<ITracable>(tracable.get()));
  EXPECT_EQ(objet->GetLien().get(), static_cast<ITracable*>(tracable.get()));
  // Same reason: tracable is destroyed before objet, so the reference must be released while its
  // object still exists.
  objet->SetLien(nullptr);
}

TEST(ProprietesPubliees, AccessorsOfAnotherTypeOrSlotFail) {
  UniqueObjet<TDeuxSlots> objet(Creer<TDeuxSlots>(false));
  AttendreErreur<EInvalidCast>([&] { objet->GetValeurParametreCardinal(1); }, "Transtypage de classe incorrect");
  AttendreErreur<EInvalidCast>([&] { objet->SetValeurParametreString(0, "x"); }, "Transtypage de classe incorrect");
  // A Cardinal slot refuses the Integer accessor although both values take four bytes: the
  // parameter's class decides, not the size.
  AttendreErreur<EInvalidCast>([&] { objet->GetValeurParametreInteger(0); }, "Transtypage de classe incorrect");
  // The slots are 0 and 1, so these are the nearest numbers outside on either side. The error is a
  // bounds error and not a cast error.
  for (int32_t slot : {-1, 2})
    AttendreErreur<EListError>([&] { objet->GetValeurParametreCardinal(slot); }, "Argument hors limites");
}

TEST(ProprietesPubliees, TwoSlotObjectInBothFormats) {
  TDeuxSlots::DeclarerMetaInfoClasse();
  UniqueObjet<TDeuxSlots> objet(Creer<TDeuxSlots>(false));
  objet->SetNumero(7);
  objet->SetLibelle("abc");
  // After the class name and one zero byte, each slot is a full parameter: temporary flag, counted
  // name, a zero byte and four bytes of walk position, then the value.
  const std::string complet = Compte("TDEUXSLOTS") + H("00") +                                //
                              H("00") + Compte("Numero") + H("00 00 00 00 00 07 00 00 00") +  //
                              H("00") + Compte("Libelle") + H("00 00 00 00 00") + Compte("abc");
  // Only the values remain, one after the other in slot order. Nothing in the bytes says which is
  // which, so renumbering the properties of a class changes how older bytes are read.
  const std::string elements = Compte("TDEUXSLOTS") + H("00 07 00 00 00") + Compte("abc");

  for (bool enComplet : {true, false}) {
    SCOPED_TRACE(enComplet ? "complete" : "elements");
    const TypeClasseFormatSerialisation format = enComplet ? TFSComplet::ClasseFormat() : TFSElements::ClasseFormat();
    TMemoryStream flux;
    FormatterSur(flux)->SerialiserObjet(objet.get(), format);
    EXPECT_EQ(flux.Contenu(), enComplet ? complet : elements);

    TStringStream lecture(flux.Contenu());
    UniqueObjet<TObject> lu(FormatterSur(lecture)->DeserialiserObjet(format));
    // varies: read back from bytes, the object is of the class they name
    auto* relu = dynamic_cast<TDeuxSlots*>(lu.get());
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->GetNumero(), 7u);
    EXPECT_EQ(relu->GetLibelle(), "abc");
    // In the elements form no name is stored, so this one comes from the class declaration.
    EXPECT_EQ(relu->Parametres()[1]->Nom(), "Libelle");
    EXPECT_EQ(lecture.Position(), lecture.Size());
  }
}

TEST(ProprietesPubliees, AParameterReadAsTemporaryStaysWithItsObject) {
  TDeuxSlots::DeclarerMetaInfoClasse();
  // The complete bytes of the previous test with one change: the temporary flag of the first slot
  // is 01.
  const std::string octets = Compte("TDEUXSLOTS") + H("00") + H("01") + Compte("Numero") +
                             H("00 00 00 00 00 07 00 00 00") + H("00") + Compte("Libelle") + H("00 00 00 00 00") +
                             Compte("abc");
  TStringStream lecture(octets);
  UniqueObjet<TObject> lu(FormatterSur(lecture)->DeserialiserObjet(TFSComplet::ClasseFormat()));
  // varies: read back from bytes, the object is of the class they name
  auto* objet = dynamic_cast<TDeuxSlots*>(lu.get());
  ASSERT_NE(objet, nullptr);
  EXPECT_FALSE(objet->Parametres()[0]->EstTemporaire());
  // If the flag were taken from the bytes, the parameter would belong both to its object and to
  // the collector; -1 shows that the collector does not have it.
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(objet->Parametres()[0]), -1);
  EXPECT_EQ(objet->GetNumero(), 7u);
}

// A class's declaration is kept once complete: the next ones answer the same entry, slots attached,
// until the registry is made anew, whose own entry they then answer (declared again).
TEST(ProprietesPubliees, ADeclarationIsKeptWhileItsRegistryLives) {
  // Starts from an empty registry, so that the first entry is made here and not left by an earlier
  // test.
  TClasseFinalisable::FinaliserClasses();
  const IPtr<IMetaInfoClasse> premiere = TDeuxSlots::DeclarerMetaInfoClasse();
  EXPECT_EQ(TDeuxSlots::DeclarerMetaInfoClasse(), premiere);
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(TDeuxSlots::ClasseStatique()), premiere);
  EXPECT_EQ(TObjetSerialisable::DeclarerMetaInfoClasseDe<TDeuxSlots>(), premiere);
  TClasseFinalisable::FinaliserClasses();
  const IPtr<IMetaInfoClasse> seconde = TDeuxSlots::DeclarerMetaInfoClasse();
  // An entry remembered from before would be unknown to the new registry. Asking the registry
  // itself shows that the declaration was made again, and the lines below that both factories were
  // attached to the new entry.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(TDeuxSlots::ClasseStatique()), seconde);
  EXPECT_EQ(TObjetSerialisable::DeclarerMetaInfoClasseDe<TDeuxSlots>(), seconde);
  EXPECT_TRUE(Supports<IInstanciateurParametres>(seconde));
  EXPECT_TRUE(Supports<IInstanciateur>(seconde));
  UniqueObjet<TDeuxSlots> objet(Creer<TDeuxSlots>(false));
  EXPECT_EQ(objet->Parametres().size(), 2u);
  EXPECT_EQ(objet->GetMetaInfoClasse(), seconde);
}

TEST(ProprietesPubliees, FaultyDeclarationsFailAtEveryDeclaration) {
  struct Cas {
    const char* classe;
    // The error must be the same whether the class is declared explicitly or by its first
    // creation, hence two functions per case.
    std::function<void()> declarer;
    std::function<void()> creer;
    std::string message;
  };
  // Skipped numbers are filled with empty descriptors, which have no type name; the lookup then
  // fails on "", and this is the name quoted for the first two classes.
  const std::vector<Cas> cas = {
      {"gap", [] { TAvecTrou::DeclarerMetaInfoClasse(); }, [] { Creer<TAvecTrou>(false); },
       "Les méta-informations de nom \"\" sont incomplètes ou manquantes."},
      {"no slot 0 and 1", [] { TSansZero::DeclarerMetaInfoClasse(); }, [] { Creer<TSansZero>(false); },
       "Les méta-informations de nom \"\" sont incomplètes ou manquantes."},
      {"unknown type", [] { TTypeInconnu::DeclarerMetaInfoClasse(); }, [] { Creer<TTypeInconnu>(false); },
       "Les méta-informations de nom \"WORD\" sont incomplètes ou manquantes."},
      {"repeated number", [] { TNumerosRepetes::DeclarerMetaInfoClasse(); }, [] { Creer<TNumerosRepetes>(false); },
       "La propriété publiée B de la classe TNumerosRepetes a le numéro 0, qui ne suit pas le numéro de la "
       "propriété précédente"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.classe);
    AttendreErreur<EFormatterError>(c.declarer, c.message);
    AttendreErreur<EFormatterError>(c.declarer, c.message);  // not left half-declared
    AttendreErreur<EFormatterError>(c.creer, c.message);
  }
}

TEST(ProprietesPubliees, DescriptorListsFillTheGapsWithEmptyDescriptors) {
  // B asks for position 3 while only 0 is filled, so 1 and 2 receive empty descriptors; C has no
  // number and takes the next one, 4. The five descriptors explain why the empty one added later
  // answers 5.
  TInfosProprietes infos = {
      InfoProprieteDe<publie::Cardinal>("A", 0, true),
      InfoProprieteDe<publie::Objet<TEleveTest>>("B", 3, true),
      InfoProprieteDe<publie::String>("C", TInfoPropriete::IndiceAbsent, false),
  };
  TListeProprietesPubliees liste(TDeuxSlots::ClasseStatique(), infos);
  using Ligne = std::tuple<std::string, std::string, TTypeKind, std::string, bool>;
  std::vector<Ligne> lignes;
  for (int32_t i = 0; i < liste.Count(); ++i) {
    const TProprietePubliee* p = liste.Propriete(i);
    EXPECT_EQ(p->ClasseParente(), &TDeuxSlots::ClasseStatique());
    // A descriptor gives its type name in capitals, unlike the record it comes from, and answers
    // TObject as its class when the property is not of an object type.
    lignes.emplace_back(p->Libelle(), p->NomDuType(), p->LeType(), p->Classe().Nom, p->Stockee());
  }
  const std::vector<Ligne> attendu = {
      {"A", "CARDINAL", TTypeKind::tkInteger, "TObject", true},
      {"", "", TTypeKind::tkUnknown, "TObject", false},
      {"", "", TTypeKind::tkUnknown, "TObject", false},
      {"B", "TELEVETEST", TTypeKind::tkClass, "TEleveTest", true},
      {"C", "STRING", TTypeKind::tkUString, "TObject", false},  // no number: the next position
  };
  EXPECT_EQ(lignes, attendu);
  EXPECT_EQ(liste.AjouterProprieteVide(), 5);
  // The class entry exists for object properties only; a Cardinal answers null.
  EXPECT_EQ(liste.Propriete(3)->MetaInfoClasse(), TSingletonMetaInfo::GetMetaInfoClasse(TEleveTest::ClasseStatique()));
  EXPECT_EQ(liste.Propriete(0)->MetaInfoClasse(), nullptr);
}

// A descriptor class of its own, chosen by the list's creator.
class TProprieteMarquee : public TProprietePubliee {
  NV_CLASSE(TProprieteMarquee, TProprietePubliee)
 public:
  using TProprietePubliee::TProprietePubliee;
};

TEST(ProprietesPubliees, ListsCreateDescriptorsOfTheClassGiven) {
  TListeProprietesPubliees liste(TDeuxSlots::ClasseStatique(), TDeuxSlots::ProprietesPubliees(),
                                 &TProprietePubliee::Fabrique<TProprieteMarquee>);
  // Two descriptors come from the property records and this one is empty; all three must be of the
  // class made by the given factory.
  liste.AjouterProprieteVide();
  ASSERT_EQ(liste.Count(), 3);
  for (int32_t i = 0; i < liste.Count(); ++i)
    EXPECT_EQ(&liste.Propriete(i)->ClassType(), &TProprieteMarquee::ClasseStatique());
}

TEST(ProprietesPubliees, Traces) {
  UniqueObjet<TCustomTraceur> traceur(Creer<TCustomTraceur>());
  UniqueObjet<TProprietePubliee> propriete(Creer<TProprietePubliee>(
      &TDeuxSlots::ClasseStatique(), InfoProprieteDe<publie::Objet<TEleveTest>>("Eleve", 0, true)));
  EXPECT_EQ(propriete->Tracer(false, traceur.get()),
            "TProprietePubliee\r\n  Libelle = Eleve\r\n  NomDuType = TELEVETEST\r\n  Type = tkClass\r\n"
            "  Classe = TEleveTest\r\n");

  UniqueObjet<TDeuxSlots> objet(Creer<TDeuxSlots>(false));
  objet->SetNumero(7);
  objet->SetLibelle("abc");
  // The slots are traced one level below their object, two spaces deeper, each with its parameter
  // class, type name and value. The names of the properties do not appear.
  EXPECT_EQ(objet->Tracer(true, traceur.get()),
            "TDeuxSlots\r\n  TParametreCardinal\r\n    CARDINAL\r\n    Valeur = 7\r\n"
            "  TParametreString\r\n    STRING\r\n    Valeur = abc\r\n");
  EXPECT_EQ(traceur->Indentation(), 0);
  // Switched off on the object, the trace is wholly empty: the slots are not traced on their own.
  objet->SetTraceActive(false);
  EXPECT_EQ(objet->Tracer(true, traceur.get()), "");
  EXPECT_EQ(objet->TraceDebug(), "");
}

TEST(ProprietesPubliees, TypeNamesWithoutTheirNamespace) {
  // The name of a C++ type comes with its namespace, which is cut off here; a built-in type has
  // none and passes unchanged.
  EXPECT_EQ(NomDeType(typeid(ITracable)), "ITracable");
  EXPECT_EQ(NomDeType(typeid(int)), "int");
}

}  // namespace nv::test_proprietes

NV_SERIALISABLE(nv::test_proprietes::TDeuxSlots)
NV_SERIALISABLE(nv::test_proprietes::TToutesSortes)

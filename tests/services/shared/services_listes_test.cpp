// The seven small reference-list services over a product base with the shared part of its local proxy
// lists: their interfaces against their method tables, their rows and subjects; the array deletions
// counting each deleted element and listing the refused ones (a grouping or a sub-item referred to by a
// small table of this test, a predefined zone, an establishment's zone, a dead number); the predefined
// zones refused whatever the forcing flag; the whole-record changes keeping the stored ident; texts cut
// to their field; a nil result from every single method; a missing number refused; a referred sub-item
// kept; and, through a client's proxy over stored tables, a zone's record and the failures of an array
// deletion travelling as idents.
#include "services/shared/services_listes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_sequence.h"
#include "model/shared/table_drv_zone.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_geographie.h"
#include "storage/shared/net_table_drv_sequence.h"

namespace nv_test_listes {

// A record of this test that refers to a subject grouping and to a sub-item (0: none): the shared tables
// hold no reference to either, and a deletion must still be refused while one is referred to.
struct TypeRenvoiListes {
  // The test leaves this 0 when it inserts a row. The two fields after it carry the references,
  // and each may be 0 on its own, so one row can hold back a grouping without touching any
  // sub-item.
  uint32_t Ident;
  uint32_t NumeroSurMatiere;
  uint32_t NumeroSousItem;
};

}  // namespace nv_test_listes

// The macro stands at global scope and names the record in full, which is why the struct lives in
// a named namespace of its own. The fields listed here have to match those of the struct, and the
// table below refers to two of them by name.
NV_RECORD(nv_test_listes::TypeRenvoiListes, Ident, NumeroSurMatiere, NumeroSousItem)

namespace nv::test {
namespace NV_FICHIER {

using nv_test_listes::TypeRenvoiListes;
using O = TypeOptionOperationTableau;

// A table whose only purpose is to hold references. It is wired by hand: the fixture fills the two
// target pointers, then calls InitialiserReferencement. From then on a row naming a grouping or a
// sub-item makes the matching service refuse to delete it.
class TXiRenvoisListes : public TXiClientServeur<TypeRenvoiListes> {
  NV_CLASSE(TXiRenvoisListes, TXiClientServeur<TypeRenvoiListes>)
 public:
  TXiRenvoisListes() = default;
  // Must run after both pointers are set, since they are what it hands over as targets. The
  // strings are field names of TypeRenvoiListes and have to be spelled as in the record.
  void InitialiserReferencement() override {
    DeclarerReference("NumeroSurMatiere", FSurMatieres, true);
    DeclarerReference("NumeroSousItem", FSousItems, true);
  }
  // Borrowed pointers to tables of the base, null until the fixture's constructor fills them. This
  // class never frees them.
  TXiClientServeur_* FSurMatieres = nullptr;
  TXiClientServeur_* FSousItems = nullptr;
};

// Keeps the order of the declaration, so comparing the returned vector with an expected list
// checks the order of the methods as well as their names.
template <class I>
std::vector<std::string> NomsDesMethodes() {
  std::vector<std::string> noms;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<I>().Methodes) noms.push_back(m.Nom);
  return noms;
}
// A negative IndiceResultat counts as a method without a result. When the count equals the number
// of methods, each one declares a result.
template <class I>
size_t NombreAvecResultat() {
  size_t n = 0;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<I>().Methodes) n += m.IndiceResultat >= 0 ? 1 : 0;
  return n;
}

// The text of what a call raised ("" when it raised nothing).
std::string Leve(const std::function<void()>& AAppel) {
  // Only exceptions derived from std::exception are turned into text; another kind would pass
  // through to the test framework. Because silence gives an empty string, a caller expecting a
  // refusal must compare with a non-empty message.
  try {
    AAppel();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// GoogleTest builds a new fixture for each TEST_F, so the tests share no records. The creation
// helpers mostly go through the services under test and expect a nil result, then return the new
// number. Etablissement and Renvoi write to tables directly, because they only supply something
// that refers to a record.
class ServicesListes : public ::testing::Test {
 protected:
  // The order matters: the targets come from the base, so they can be read only once S is built,
  // and they must be in place before the references are declared.
  ServicesListes() {
    Renvois->FSurMatieres = Z().FSurMatiere;
    Renvois->FSousItems = Z().FSousItem;
    Renvois->InitialiserReferencement();
  }

  TBaseXiZYV& Z() { return *S.B.operator->(); }
  template <class I>
  IPtr<I> Service() {
    return S.Service<I>();
  }
  // Tests compare this with a whole vector, so an extra live record or a different order fails as
  // surely as a missing one.
  static std::vector<uint32_t> Vivants(TXi* ATable) { return ATable->NumerosArticles(); }

  // The number comes back through the last argument and the returned pointer stays nil on success,
  // hence EXPECT_FALSE. A failed expectation does not stop the helper, which then returns whatever
  // n holds, 0 if nothing was written.
  uint32_t SurMatiere(const std::string& ALibelle) {
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServiceSurMatiere>()->Creer(ALibelle, n));
    return n;
  }
  uint32_t SujetDeStage(const std::string& ALibelle) {
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServiceSujetDeStage>()->Creer(ALibelle, n));
    return n;
  }
  uint32_t SequenceGrille(const std::string& ANom) {
    uint32_t n = 0;
    // The two flags are the display choices, screen first and print second; both are on here
    // because the callers look only at the name or the number.
    EXPECT_FALSE(Service<IServiceSequenceGrille>()->Creer(ANom, true, true, n));
    return n;
  }
  uint32_t Zone(const std::string& ALibelle) {
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServiceZone>()->Creer(ALibelle, n));
    return n;
  }
  // A creation on a model keeps the origin it is given.
  uint32_t ZonePredefinie(const std::string& ALibelle, TypeOrigineCreationZone AOrigine) {
    // Value initialisation leaves the other fields at zero, so only the text and the origin are
    // chosen. The stored origin is read back afterwards because every refusal of a predefined zone
    // in these tests depends on it having been kept.
    TypeZone z{};
    z.Libelle = TypeChaineCourte20(ALibelle);
    z.OrigineCreation = AOrigine;
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServiceZone>()->CreerSurModele(z, n));
    EXPECT_EQ(Z().FZone->Get(n).OrigineCreation, AOrigine);
    return n;
  }
  uint32_t Sequence(const std::string& ACode, uint32_t APlace, uint32_t ADuree) {
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServiceSequence>()->Creer(ACode, APlace, ADuree, n));
    return n;
  }
  uint32_t SousItem() {
    // F.Article gives back a filled record and not a number; the service then does the actual
    // creation. S.B.Article, used for establishments, differs in that its return value is used as
    // the number.
    TypeSousItem s = F.Article(*Z().FSousItem);
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServiceSousItem>()->CreerSurModele(s, n));
    return n;
  }
  uint32_t Etablissement(uint32_t AZone) {
    // Setting NumeroZone is what makes the zone referred to, and so refused on deletion. The zone
    // number is also put in the name, which keeps establishments of different zones apart.
    return S.B.Article(*Z().FEtablissement, [&](TypeEtablissement& e) {
      e.Nom = "Lycée " + std::to_string(AZone);
      e.NumeroZone = AZone;
    });
  }
  // A record of the test's table referring to that grouping and that sub-item.
  void Renvoi(uint32_t ASurMatiere, uint32_t ASousItem) {
    // A fatal assertion needs a function returning void, and it leaves only this helper: the
    // calling test carries on after a failure. Passing 0 for either argument means no reference on
    // that side, as in Renvoi(ref, 0).
    ASSERT_NE(Renvois->CreerCS(TypeRenvoiListes{0, ASurMatiere, ASousItem}), 0u);
  }

  // Declared before the base, so that it outlives the tables it refers to.
  UniqueObjet<TXiRenvoisListes> Renvois{Creer<TXiRenvoisListes>()};
  TServicesPartagesEssai S;
  // Built from the base held by S, so it has to stay declared after S: members are initialised in
  // the order of their declaration.
  TFabriqueArticles F{*static_cast<TBaseXi*>(S.B.operator->()), JeuZYV()};
};

// Uses plain TEST because it reads only static declarations and needs no base or fixture. The
// expected GUIDs and names are written out by hand, so a changed identifier, a renamed method or a
// moved one shows up as a difference.
TEST(InterfacesListes, EachInterfaceHasItsMethodsInSlotOrderItsGuidAndAResultOnEveryMethod) {
  struct Cas {
    TGUID guid;
    TGUID attendu;
    std::vector<std::string> declarees;
    size_t avecResultat;
    std::vector<std::string> methodes;
  };
  const Cas cas[] = {
      {IServiceSequence::IID,
       Guid("{AC46F093-F6C4-47CD-93CE-2805C0B0FF40}"),
       NomsDesMethodes<IServiceSequence>(),
       NombreAvecResultat<IServiceSequence>(),
       {"CreerSurModele", "Creer", "Modifier", "Supprimer"}},
      {IServiceSequenceGrille::IID,
       Guid("{6402234B-E533-445B-A3CD-41217ED46C98}"),
       NomsDesMethodes<IServiceSequenceGrille>(),
       NombreAvecResultat<IServiceSequenceGrille>(),
       {"CreerSurModele", "Creer", "Supprimer", "SupprimerTableau"}},
      {IServiceSousItem::IID,
       Guid("{A2512A19-6E7F-4D5C-AFB1-71DB920CE41D}"),
       NomsDesMethodes<IServiceSousItem>(),
       NombreAvecResultat<IServiceSousItem>(),
       {"CreerSurModele", "Supprimer", "ModifierLibelle", "ModifierCode", "Modifier"}},
      {IServiceStatsPageInternet::IID,
       Guid("{0AF5C0B3-C76E-4676-8822-9BCFBF72C76E}"),
       NomsDesMethodes<IServiceStatsPageInternet>(),
       NombreAvecResultat<IServiceStatsPageInternet>(),
       {"CreerSurModele", "Creer", "ModifierNombreDAcces", "Supprimer"}},
      {IServiceSujetDeStage::IID,
       Guid("{922B39F8-5052-4271-9D27-A5620A6D7A94}"),
       NomsDesMethodes<IServiceSujetDeStage>(),
       NombreAvecResultat<IServiceSujetDeStage>(),
       {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer", "SupprimerTableau"}},
      {IServiceSurMatiere::IID,
       Guid("{8A5C243D-B280-4E1C-B72E-0AA448CEF01C}"),
       NomsDesMethodes<IServiceSurMatiere>(),
       NombreAvecResultat<IServiceSurMatiere>(),
       {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer", "SupprimerTableau"}},
      {IServiceZone::IID,
       Guid("{2C25FF07-E67B-4C56-B771-2F43F28226A3}"),
       NomsDesMethodes<IServiceZone>(),
       NombreAvecResultat<IServiceZone>(),
       {"CreerSurModele", "Creer", "Modifier", "Supprimer", "SupprimerTableau"}},
  };
  // The trace prints the expected GUID, which tells which interface failed. The last check
  // compares the number of methods with a result to the full expected count: for IServiceZone both
  // must be 5.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu.ToString());
    EXPECT_EQ(c.guid, c.attendu);
    EXPECT_EQ(c.declarees, c.methodes);
    EXPECT_EQ(c.avecResultat, c.methodes.size());
  }
}

// Looks each service up in two ways, by class name in the row table and by GUID in the service
// list, and checks that both lead to the same interface. The visibility mask and the rights
// subject are expected to be identical for all seven.
TEST_F(ServicesListes, EachServiceIsTheRealClassInItsRowWithTheSharedMaskAndTheParametersSubject) {
  struct Cas {
    const char* classe;
    TGUID guid;
  };
  for (const Cas& c :
       {Cas{"TServiceSequence", IServiceSequence::IID}, Cas{"TServiceSequenceGrille", IServiceSequenceGrille::IID},
        Cas{"TServiceSousItem", IServiceSousItem::IID},
        Cas{"TServiceStatsPageInternet", IServiceStatsPageInternet::IID},
        Cas{"TServiceSujetDeStage", IServiceSujetDeStage::IID}, Cas{"TServiceSurMatiere", IServiceSurMatiere::IID},
        Cas{"TServiceZone", IServiceZone::IID}}) {
    SCOPED_TRACE(c.classe);
    const TLigneServiceLocal* ligne = LigneServiceLocal(c.classe);
    // Fatal because the next line dereferences the row; the checks on proxy and droits are fatal
    // for the same reason.
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->Premier.Guid, c.guid);
    IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(c.guid);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), 10u);
    IPtr<IInterface> impl;
    S.Liste->ServiceDuProxy(c.guid, impl);
    // A null conversion is the wanted outcome: the list must hold a real implementation and not a
    // TServiceLocalFactice. The next line then shows that this object really answers for the
    // interface asked for.
    EXPECT_EQ(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
    EXPECT_NE(QueryInterfaceParGuid(impl.get(), c.guid), nullptr);
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(c.guid);
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_Parametre);
  }
}

// Each case makes its records and says which of them the array names, in order, and which must fail.
TEST_F(ServicesListes, AnArrayDeletionCountsEachDeletedElementAndListsTheRefusedOnes) {
  // The numbers of the array, those that fail, those left alive in the table.
  struct Elements {
    TCardinalDynArray numeros;
    TCardinalDynArray echecs;
    // Kept apart from echecs because a refused number is not always a live one: a number deleted
    // beforehand fails, yet has no record left to keep.
    TCardinalDynArray gardes;
  };
  struct Cas {
    const char* nom;
    O option;
    // Stored as a function so that the records are made when the case runs, not when the table of
    // cases is built. The cases run one after another on the same base, so later ones find what
    // earlier ones left.
    std::function<Elements()> preparer;
    std::function<IPtr<IResultat>(const TCardinalDynArray&, O)> supprimer;
    TXiClientServeur_* table;
    // False only where OOT_ContinuerSiErreur meets no failure, which gives nil.
    // OOT_ContinuerSiErreurRetourSucces gives a result object even when everything was deleted.
    bool resultatAttendu;
  };
  // Names of their own in each case: a case leaves its refused records in place.
  int compteur = 0;
  // The counter runs across the cases: the first makes G1 to G3, the second G4 to G6, the third G7
  // and G8. G5, the refused grouping of the second case, is still stored when the third starts and
  // does not clash.
  const auto nom = [&](const char* APrefixe) { return APrefixe + std::to_string(++compteur); };
  const auto surMatieres = [&](const TCardinalDynArray& n, O o) {
    return Service<IServiceSurMatiere>()->SupprimerTableau(n, o);
  };
  const Cas cas[] = {
      {"three deletable groupings, always a result", O::OOT_ContinuerSiErreurRetourSucces,
       [&] {
         return Elements{{SurMatiere(nom("G")), SurMatiere(nom("G")), SurMatiere(nom("G"))}, {}, {}};
       },
       surMatieres, Z().FSurMatiere, true},
      {"two deletable groupings around a referred one", O::OOT_ContinuerSiErreur,
       [&] {
         // The referred grouping sits in the middle on purpose: deleting b shows that the loop
         // went on after the refusal. Three numbers with one failure give a success count of 2.
         const uint32_t a = SurMatiere(nom("G")), ref = SurMatiere(nom("G")), b = SurMatiere(nom("G"));
         Renvoi(ref, 0);
         return Elements{{a, ref, b}, {ref}, {ref}};
       },
       surMatieres, Z().FSurMatiere, true},
      {"every grouping deleted, nothing to report", O::OOT_ContinuerSiErreur,
       [&] {
         return Elements{{SurMatiere(nom("G")), SurMatiere(nom("G"))}, {}, {}};
       },
       surMatieres, Z().FSurMatiere, false},
      {"internship subjects past a dead number", O::OOT_ContinuerSiErreurRetourSucces,
       [&] {
         const uint32_t a = SujetDeStage("Garage"), mort = SujetDeStage("Banque"), b = SujetDeStage("Mairie");
         // Deleting mort first turns its number into a dead one. The array call must then list it
         // as a failure while still deleting a and b, giving 2 successes and no survivor.
         EXPECT_FALSE(Service<IServiceSujetDeStage>()->Supprimer(mort));
         return Elements{{a, mort, b}, {mort}, {}};
       },
       [&](const TCardinalDynArray& n, O o) { return Service<IServiceSujetDeStage>()->SupprimerTableau(n, o); },
       Z().FSujetDeStage, true},
      {"grid sequences, all deleted", O::OOT_ContinuerSiErreurRetourSucces,
       [&] {
         return Elements{{SequenceGrille("M1"), SequenceGrille("M2")}, {}, {}};
       },
       [&](const TCardinalDynArray& n, O o) { return Service<IServiceSequenceGrille>()->SupprimerTableau(n, o); },
       Z().FSequenceGrille, true},
      {"zones: a predefined one and an establishment's refused", O::OOT_ContinuerSiErreur,
       [&] {
         // Two different reasons for refusal in one array: pre by its origin, ref because an
         // establishment uses it. Both must appear in the failures in array order, with 4 - 2 = 2
         // successes.
         const uint32_t a = Zone("Nord"), pre = ZonePredefinie("Étranger", TypeOrigineCreationZone::OCZ_Pre_Etranger);
         const uint32_t ref = Zone("Sud"), b = Zone("Est");
         Etablissement(ref);
         return Elements{{a, pre, ref, b}, {pre, ref}, {pre, ref}};
       },
       [&](const TCardinalDynArray& n, O o) { return Service<IServiceZone>()->SupprimerTableau(n, o); }, Z().FZone,
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Elements e = c.preparer();
    const IPtr<IResultat> r = c.supprimer(e.numeros, c.option);
    TCardinalDynArray restants;
    // Looks only at the numbers of this array, in its order, so records left by earlier cases do
    // not disturb the comparison with gardes.
    for (uint32_t n : e.numeros)
      if (c.table->Existe(n)) restants.push_back(n);
    EXPECT_EQ(restants, e.gardes);
    ASSERT_EQ(bool(r), c.resultatAttendu);
    // The nil answer was already checked against resultatAttendu, so there is nothing more to read
    // for this case.
    if (!r) continue;
    auto* partiel = ConversionDynamique<TResultatBaseSuppressionTableauPartielle>(r.get());
    ASSERT_NE(partiel, nullptr);
    // The expected count is derived from the lists, not written in each case. The cast brings the
    // unsigned difference to the signed type of FNombreSucces; echecs never holds more numbers
    // than numeros, so it cannot wrap.
    EXPECT_EQ(partiel->FNombreSucces, static_cast<int32_t>(e.numeros.size() - e.echecs.size()));
    EXPECT_EQ(partiel->FEchecs, e.echecs);
    EXPECT_TRUE(partiel->FAnnulations.empty());
    EXPECT_EQ(partiel->FTableXi, c.table);
    // A returned object is not in itself an error: with OOT_ContinuerSiErreurRetourSucces and no
    // failure it must report success.
    EXPECT_EQ(r->GetEstUneErreur(), !e.echecs.empty());
  }
}

// With OOT_AnnulerSiErreur the outcome arrives inside an exception and not as a return value.
// Despite the option's name nothing is rolled back: a is gone, ref is refused and b is never
// tried.
TEST_F(ServicesListes, UnderTheFirstOptionTheFirstRefusalStopsTheArrayAndTheEarlierElementsStayDeleted) {
  const uint32_t a = SurMatiere("Sciences"), ref = SurMatiere("Langues"), b = SurMatiere("Arts");
  Renvoi(ref, 0);
  try {
    Service<IServiceSurMatiere>()->SupprimerTableau({a, ref, b}, O::OOT_AnnulerSiErreur);
    // Reached only if the call returns normally; without it a missing exception would skip every
    // check in the handler unnoticed.
    ADD_FAILURE() << "not raised";
  } catch (const EResultat& e) {
    auto* partiel = ConversionDynamique<TResultatOperationTableau>(e.GetResultat().get());
    ASSERT_NE(partiel, nullptr);
    EXPECT_EQ(partiel->FEchecs, TCardinalDynArray{ref});
    EXPECT_EQ(partiel->FNombreSucces, 1);
  }
  // Finding b still alive proves that the loop stopped at ref, and the absence of a proves that
  // the first deletion was kept.
  EXPECT_EQ(Vivants(Z().FSurMatiere), (std::vector<uint32_t>{ref, b}));
}

TEST_F(ServicesListes, APredefinedZoneIsRefusedWhateverTheForcingFlagAndAUserZoneGoesWithEither) {
  const std::string refus = "Le traitement n'est pas autorisé sur un article par défaut";
  IPtr<IServiceZone> service = Service<IServiceZone>();
  // Both predefined zones stay in the table, as they cannot be deleted, so each round uses other
  // names and another predefined origin.
  for (bool forcer : {false, true}) {
    SCOPED_TRACE(forcer);
    const uint32_t pre =
        ZonePredefinie(forcer ? "PU Secteur" : "PR Académie", forcer ? TypeOrigineCreationZone::OCZ_Pre_PUSecteur
                                                                     : TypeOrigineCreationZone::OCZ_Pre_PRAcademie);
    const uint32_t utilisateur = Zone(forcer ? "Ouest" : "Centre");
    EXPECT_EQ(Leve([&] { service->Supprimer(pre, forcer); }), refus);
    // The model claims to be a user zone while the stored one is predefined. The change must still
    // be refused, which shows that the decision rests on the stored origin and not on the one the
    // caller sends.
    TypeZone modele = Z().FZone->Get(pre);
    modele.Libelle = TypeChaineCourte20("Renommée");
    modele.OrigineCreation = TypeOrigineCreationZone::OCZ_Utilisateur;
    EXPECT_EQ(Leve([&] { service->Modifier(pre, modele); }), refus);
    EXPECT_TRUE(Z().FZone->Existe(pre));
    EXPECT_NE(std::string(Z().FZone->Get(pre).Libelle), "Renommée");

    EXPECT_EQ(Z().FZone->Get(utilisateur).OrigineCreation, TypeOrigineCreationZone::OCZ_Utilisateur);
    // The same flag that did not help with the predefined zone is passed here, so the two outcomes
    // differ by origin alone.
    EXPECT_FALSE(service->Supprimer(utilisateur, forcer));
    EXPECT_FALSE(Z().FZone->Existe(utilisateur));
  }
}

// Each whole-record change is given a record carrying another ident: the stored ident stays and comes back.
TEST_F(ServicesListes, AWholeRecordChangeKeepsTheStoredIdentAndGivesItBack) {
  {
    const uint32_t n = Sequence("M1", 0, 2);
    const uint32_t ident = Z().FSequence->Get(n).Ident;
    // Starts from a blank record and not from the stored one, so the values found afterwards can
    // only come from this change.
    TypeSequence s{};
    // A deliberately wrong ident. Modifier takes the record by reference and puts the stored ident
    // back into it, so checking s afterwards covers the returned side and checking the table
    // covers the stored side.
    s.Ident = ident + 500;
    s.CodeSequence = TypeChaineCourte2("S1");
    s.PlaceDebut = 4;
    s.DureeSequence = 3;
    EXPECT_FALSE(Service<IServiceSequence>()->Modifier(n, s));
    EXPECT_EQ(s.Ident, ident);
    const TypeSequence stocke = Z().FSequence->Get(n);
    EXPECT_EQ(stocke.Ident, ident);
    EXPECT_EQ(std::string(stocke.CodeSequence), "S1");
    EXPECT_EQ(stocke.PlaceDebut, 4u);
    EXPECT_EQ(stocke.DureeSequence, 3u);
  }
  {
    const uint32_t n = Zone("Nord");
    const uint32_t ident = Z().FZone->Get(n).Ident;
    // Here the record starts as a copy of the stored one, so only the fields set below differ from
    // it.
    TypeZone z = Z().FZone->Get(n);
    z.Ident = ident + 500;
    z.Ordre = 7;
    z.Libelle = TypeChaineCourte20("Nord-Est");
    EXPECT_FALSE(Service<IServiceZone>()->Modifier(n, z));
    EXPECT_EQ(z.Ident, ident);
    EXPECT_EQ(Z().FZone->Get(n).Ident, ident);
    EXPECT_EQ(Z().FZone->Get(n).Ordre, 7u);
    EXPECT_EQ(std::string(Z().FZone->Get(n).Libelle), "Nord-Est");
  }
  {
    const uint32_t n = SousItem();
    const uint32_t ident = Z().FSousItem->Get(n).Ident;
    TypeSousItem s = Z().FSousItem->Get(n);
    s.Ident = ident + 500;
    s.Libelle = "Lire un plan";
    s.EstReferenceParBO = true;
    EXPECT_FALSE(Service<IServiceSousItem>()->Modifier(n, s));
    EXPECT_EQ(s.Ident, ident);
    EXPECT_EQ(Z().FSousItem->Get(n).Ident, ident);
    EXPECT_EQ(Z().FSousItem->Get(n).Libelle, "Lire un plan");
    EXPECT_TRUE(Z().FSousItem->Get(n).EstReferenceParBO);
  }
}

// Covers two rules of creation: long texts are shortened without an error, and the limit counts
// characters. "Éducation physique" keeps 12 characters, "Éducation ph"; in UTF-8, where É takes
// two bytes, a cut at 12 bytes would lose the final h.
TEST_F(ServicesListes, CreationsCutTheirTextsToTheirFieldAndSetTheDisplayChoices) {
  const uint32_t grille = [&] {
    uint32_t n = 0;
    // The two flags differ so that swapping screen and print would be noticed. The name field
    // holds three characters, hence "Mat".
    EXPECT_FALSE(Service<IServiceSequenceGrille>()->Creer("Matin", true, false, n));
    return n;
  }();
  const TypeSequenceGrille g = Z().FSequenceGrille->Get(grille);
  EXPECT_EQ(std::string(g.Nom), "Mat");
  EXPECT_TRUE(g.AffichageSequence[TypeDestinationLibelle::PourEcran]);
  EXPECT_FALSE(g.AffichageSequence[TypeDestinationLibelle::PourImpression]);

  struct Cas {
    const char* nom;
    // Creates a record with the given text and returns what the table stored, so the comparison is
    // made on the stored value and not on the argument.
    std::function<std::string(const std::string&)> creer;
    size_t capacite;
  };
  const Cas cas[] = {
      {"internship subject",
       [&](const std::string& t) { return std::string(Z().FSujetDeStage->Get(SujetDeStage(t)).Libelle); }, 255},
      {"grouping", [&](const std::string& t) { return std::string(Z().FSurMatiere->Get(SurMatiere(t)).Libelle); }, 12},
      {"zone", [&](const std::string& t) { return std::string(Z().FZone->Get(Zone(t)).Libelle); }, 20},
      {"sequence",
       [&](const std::string& t) { return std::string(Z().FSequence->Get(Sequence(t, 0, 1)).CodeSequence); }, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Longer than the largest capacity in the table, 255, so the text is cut in every case.
    const std::string texte(300, 'e');
    EXPECT_EQ(c.creer(texte), std::string(c.capacite, 'e'));
  }
  // Accented letters count as one character each.
  EXPECT_EQ(std::string(Z().FSurMatiere->Get(SurMatiere("Éducation physique")).Libelle), "Éducation ph");
}

// Each case pairs a call with a check that it took effect, since a nil result alone would not show
// that anything was done. The cases depend on their order: a record is changed before it is
// deleted. The grouping's ModifierLibelle also shows that a change cuts its text, 20 letters
// becoming 12.
TEST_F(ServicesListes, EverySingleMethodAnswersNilOnSuccess) {
  const uint32_t sequence = Sequence("M1", 0, 2), grille = SequenceGrille("M1"), sujet = SujetDeStage("Garage");
  const uint32_t surMatiere = SurMatiere("Sciences"), zone = Zone("Nord"), sousItem = SousItem();
  // Shared by the creation cases through capture by reference: the call writes it and the check of
  // the same case reads it.
  uint32_t n = 0;
  TypeSequence s{};
  s.CodeSequence = TypeChaineCourte2("S2");
  TypeSequenceGrille g{};
  g.Nom = TypeChaineCourte3("AM");
  TypeStatsPageInternet p{};
  p.Date = 46000;
  TypeSujetDeStage st{};
  st.Libelle = TypeChaineCourte255("Atelier");
  TypeSurMatiere sm{};
  sm.Libelle = TypeChaineCourte12("Langues");
  TypeZone z{};
  z.Libelle = TypeChaineCourte20("Sud");
  TypeSousItem si = F.Article(*Z().FSousItem);
  // Separate from n because it must survive several cases: the creation on a model fills it, then
  // the change of the access count and the deletion use it, while n is reset each time.
  uint32_t stats = 0;
  struct Cas {
    const char* nom;
    std::function<IPtr<IResultat>()> appel;
    std::function<bool()> fait;
  };
  const Cas cas[] = {
      {"Sequence.CreerSurModele", [&] { return Service<IServiceSequence>()->CreerSurModele(s, n); },
       [&] { return n != 0 && std::string(Z().FSequence->Get(n).CodeSequence) == "S2"; }},
      {"Sequence.Creer", [&] { return Service<IServiceSequence>()->Creer("S3", 5, 2, n); },
       [&] { return Z().FSequence->Get(n).PlaceDebut == 5 && Z().FSequence->Get(n).DureeSequence == 2; }},
      {"Sequence.Modifier",
       [&] {
         // Modifier needs a named record it can write the ident into, so the stored one is copied,
         // changed in one field and passed.
         TypeSequence m = Z().FSequence->Get(sequence);
         m.DureeSequence = 9;
         return Service<IServiceSequence>()->Modifier(sequence, m);
       },
       [&] { return Z().FSequence->Get(sequence).DureeSequence == 9; }},
      {"Sequence.Supprimer", [&] { return Service<IServiceSequence>()->Supprimer(sequence); },
       [&] { return !Z().FSequence->Existe(sequence); }},
      {"SequenceGrille.CreerSurModele", [&] { return Service<IServiceSequenceGrille>()->CreerSurModele(g, n); },
       [&] { return std::string(Z().FSequenceGrille->Get(n).Nom) == "AM"; }},
      {"SequenceGrille.Supprimer", [&] { return Service<IServiceSequenceGrille>()->Supprimer(grille); },
       [&] { return !Z().FSequenceGrille->Existe(grille); }},
      {"SousItem.CreerSurModele", [&] { return Service<IServiceSousItem>()->CreerSurModele(si, n); },
       [&] { return Z().FSousItem->Existe(n) && si.Ident == Z().FSousItem->Get(n).Ident; }},
      {"SousItem.ModifierLibelle", [&] { return Service<IServiceSousItem>()->ModifierLibelle(sousItem, "Écrire"); },
       [&] { return Z().FSousItem->Get(sousItem).Libelle == "Écrire"; }},
      {"SousItem.ModifierCode", [&] { return Service<IServiceSousItem>()->ModifierCode(sousItem, "E1"); },
       [&] { return Z().FSousItem->Get(sousItem).Code == "E1"; }},
      {"SousItem.Modifier",
       [&] {
         TypeSousItem m = Z().FSousItem->Get(sousItem);
         m.Code = "E2";
         return Service<IServiceSousItem>()->Modifier(sousItem, m);
       },
       [&] { return Z().FSousItem->Get(sousItem).Code == "E2"; }},
      {"SousItem.Supprimer", [&] { return Service<IServiceSousItem>()->Supprimer(sousItem); },
       [&] { return !Z().FSousItem->Existe(sousItem); }},
      {"StatsPageInternet.CreerSurModele",
       [&] { return Service<IServiceStatsPageInternet>()->CreerSurModele(p, stats); },
       [&] { return Z().FStatsPageInternet->Get(stats).Date == 46000; }},
      {"StatsPageInternet.Creer",
       [&] {
         return Service<IServiceStatsPageInternet>()->Creer(TypeGenreOngletInternet::_Onglet_General_Accueil,
                                                            TypeGenreEspace::Espace_Parent, 46001, 12, 30, 0.25, n);
       },
       [&] {
         // Compares every argument given to Creer, so two swapped numbers such as 12 and 30 would
         // fail. Exact equality on 0.25 holds because that value is represented exactly in binary.
         const TypeStatsPageInternet c = Z().FStatsPageInternet->Get(n);
         return c.Onglet == TypeGenreOngletInternet::_Onglet_General_Accueil &&
                c.Espace == TypeGenreEspace::Espace_Parent && c.Date == 46001 && c.NombreDAcces == 12 &&
                c.NombreDeVisualisation == 30 && c.TempsSurPage == 0.25;
       }},
      {"StatsPageInternet.ModifierNombreDAcces",
       [&] { return Service<IServiceStatsPageInternet>()->ModifierNombreDAcces(stats, 40); },
       [&] { return Z().FStatsPageInternet->Get(stats).NombreDAcces == 40; }},
      {"StatsPageInternet.Supprimer", [&] { return Service<IServiceStatsPageInternet>()->Supprimer(stats); },
       [&] { return !Z().FStatsPageInternet->Existe(stats); }},
      {"SujetDeStage.CreerSurModele", [&] { return Service<IServiceSujetDeStage>()->CreerSurModele(st, n); },
       [&] { return std::string(Z().FSujetDeStage->Get(n).Libelle) == "Atelier"; }},
      {"SujetDeStage.ModifierLibelle", [&] { return Service<IServiceSujetDeStage>()->ModifierLibelle(sujet, "Ferme"); },
       [&] { return std::string(Z().FSujetDeStage->Get(sujet).Libelle) == "Ferme"; }},
      {"SujetDeStage.Supprimer", [&] { return Service<IServiceSujetDeStage>()->Supprimer(sujet); },
       [&] { return !Z().FSujetDeStage->Existe(sujet); }},
      {"SurMatiere.CreerSurModele", [&] { return Service<IServiceSurMatiere>()->CreerSurModele(sm, n); },
       [&] { return std::string(Z().FSurMatiere->Get(n).Libelle) == "Langues"; }},
      {"SurMatiere.ModifierLibelle",
       [&] { return Service<IServiceSurMatiere>()->ModifierLibelle(surMatiere, std::string(20, 'x')); },
       [&] { return std::string(Z().FSurMatiere->Get(surMatiere).Libelle) == std::string(12, 'x'); }},
      {"SurMatiere.Supprimer", [&] { return Service<IServiceSurMatiere>()->Supprimer(surMatiere); },
       [&] { return !Z().FSurMatiere->Existe(surMatiere); }},
      {"Zone.CreerSurModele", [&] { return Service<IServiceZone>()->CreerSurModele(z, n); },
       [&] { return std::string(Z().FZone->Get(n).Libelle) == "Sud"; }},
      {"Zone.Modifier",
       [&] {
         TypeZone m = Z().FZone->Get(zone);
         m.Ordre = 3;
         return Service<IServiceZone>()->Modifier(zone, m);
       },
       [&] { return Z().FZone->Get(zone).Ordre == 3; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Clears the number left by the previous case, so a creation that forgot to give its number
    // could not pass by pointing at an older record.
    n = 0;
    EXPECT_FALSE(c.appel());
    EXPECT_TRUE(c.fait());
  }
}

TEST_F(ServicesListes, AMissingNumberIsRefusedAndAReferredRecordIsKept) {
  const uint32_t sequence = Sequence("M1", 0, 2), zone = Zone("Nord"), sousItem = SousItem();
  const uint32_t surMatiere = SurMatiere("Sciences");
  // Made only to be deleted just below, which gives numbers that were valid once and no longer
  // have a record.
  const uint32_t mortSequence = Sequence("M2", 2, 2), mortZone = Zone("Sud"), mortSousItem = SousItem();
  // Fatal, because the cases below mean nothing if these records are still there.
  ASSERT_FALSE(Service<IServiceSequence>()->Supprimer(mortSequence));
  ASSERT_FALSE(Service<IServiceZone>()->Supprimer(mortZone, false));
  ASSERT_FALSE(Service<IServiceSousItem>()->Supprimer(mortSousItem));
  struct Cas {
    const char* nom;
    std::function<void()> appel;
    std::string attendu;
  };
  // The records sent with dead numbers are copies of live ones, so their content is valid and only
  // the number can cause the refusal.
  TypeSequence s = Z().FSequence->Get(sequence);
  TypeZone z = Z().FZone->Get(zone);
  TypeSousItem si = Z().FSousItem->Get(sousItem);
  const std::string inexistant = MsgExceptionArticleInexistant;
  const Cas cas[] = {
      {"Sequence.Modifier", [&] { Service<IServiceSequence>()->Modifier(mortSequence, s); }, inexistant},
      {"Zone.Modifier", [&] { Service<IServiceZone>()->Modifier(mortZone, z); }, inexistant},
      {"SousItem.Modifier", [&] { Service<IServiceSousItem>()->Modifier(mortSousItem, si); }, inexistant},
      {"SousItem.ModifierLibelle", [&] { Service<IServiceSousItem>()->ModifierLibelle(mortSousItem, "X"); },
       inexistant},
      {"Sequence.Supprimer", [&] { Service<IServiceSequence>()->Supprimer(mortSequence); }, inexistant},
      {"SousItem.Supprimer referred", [&] { Service<IServiceSousItem>()->Supprimer(sousItem); },
       MsgSuppressionArticleReference},
      {"SurMatiere.Supprimer referred", [&] { Service<IServiceSurMatiere>()->Supprimer(surMatiere); },
       MsgSuppressionArticleReference},
  };
  // Comes after the checks on dead numbers are set up but before any case runs: the functions in
  // the table are called only in the loop, so the two deletions meet the reference.
  Renvoi(surMatiere, sousItem);
  const TypeSousItem avant = Z().FSousItem->Get(sousItem);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Only the beginning of the message is compared, as the raised text may continue after the
    // expected part. A call that raises nothing gives an empty string, which still fails against
    // these messages.
    EXPECT_EQ(Leve(c.appel).substr(0, c.attendu.size()), c.attendu);
  }
  // Braces make a list holding this one number; parentheses would make a vector of that many
  // zeros. Each of the four tables must be left with just its live record, so no refused call
  // removed or added anything.
  EXPECT_EQ(Vivants(Z().FSousItem), std::vector<uint32_t>{sousItem});
  EXPECT_EQ(Z().FSousItem->Get(sousItem).Libelle, avant.Libelle);
  EXPECT_EQ(Vivants(Z().FSurMatiere), std::vector<uint32_t>{surMatiere});
  EXPECT_EQ(Vivants(Z().FSequence), std::vector<uint32_t>{sequence});
  EXPECT_EQ(Vivants(Z().FZone), std::vector<uint32_t>{zone});
}

// A client's calls: the zone travels in the table's stored layout and comes back with its ident; the
// failures of an array deletion come back as the numbers of the refused zones.
TEST(ServicesListesClient, AZoneRecordAndTheFailuresOfAnArrayDeletionTravelAsIdents) {
  // Only the zone table's instantiator is passed, as this test creates and refers to nothing but
  // zones.
  TServicesPartagesStockes s({&TInstanciateurZone::Instancier});
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceZone> client = s.Client<IServiceZone>(invocateur);
  uint32_t nord = 0, sud = 0;
  // Fatal here and for the other creations, since everything below uses these numbers.
  ASSERT_FALSE(client->Creer("Nord", nord));
  ASSERT_FALSE(client->Creer("Sud", sud));
  // A creation on a model takes the origin it is given.
  TypeZone pre{};
  pre.Libelle = TypeChaineCourte20("Étranger");
  pre.OrigineCreation = TypeOrigineCreationZone::OCZ_Pre_Etranger;
  uint32_t etranger = 0;
  ASSERT_FALSE(client->CreerSurModele(pre, etranger));
  ASSERT_NE(etranger, 0u);

  // Records are read from s.B directly and not through the client, so the checks see what was
  // really stored.
  TypeZone z = s.B->FZone->Get(nord);
  const uint32_t ident = z.Ident;
  z.Ident = ident + 40;
  z.Libelle = TypeChaineCourte20("Nord-Ouest");
  EXPECT_FALSE(client->Modifier(nord, z));
  // The corrected ident has to make the way back through the proxy: the client's own record was
  // changed to ident + 40 before the call and must hold the stored value after it.
  EXPECT_EQ(z.Ident, ident);
  EXPECT_EQ(std::string(s.B->FZone->Get(nord).Libelle), "Nord-Ouest");

  // The refused zone is placed between two deletable ones, so sud disappears only if the deletion
  // went on after the refusal. Three numbers and one failure give 2 successes, with etranger the
  // only zone left.
  IPtr<IResultat> r = client->SupprimerTableau({nord, etranger, sud}, O::OOT_ContinuerSiErreur);
  auto* partiel = ConversionDynamique<TResultatOperationTableau>(r.get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->FEchecs, TCardinalDynArray{etranger});
  EXPECT_EQ(partiel->FNombreSucces, 2);
  EXPECT_EQ(s.B->FZone->NumerosArticles(), std::vector<uint32_t>{etranger});
}

}  // namespace NV_FICHIER
}  // namespace nv::test

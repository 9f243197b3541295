// The competence, level, orientation, option, first-language, exam and assignment-modality services over
// a product base with the shared part of its local proxy lists, the sub-items' service a recording
// double: their interfaces against their method tables, their rows and subjects, a pillar still named
// refused with everything kept, an element deleted with its competences and their sub-items in one
// transaction (a refused sub-item undoing all), levels deleted by `SupprimerTableauPiliersDeCompetence`
// with their links and sub-items, an orientation deleted alike whatever its flag, records replaced with
// their ident, texts cut to their field, and a modality's teachers left without one before it goes.
#include "services/shared/services_competences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/support/proxies_fixtures.h"
#include "kernel/support/services_non_attendus.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

// Reads the names out of the interface's declared method table and keeps their order, so comparing
// the vector with a hand-written list catches a method added, renamed or moved, and not just one
// that is missing.
template <class I>
std::vector<std::string> NomsDesMethodes() {
  std::vector<std::string> noms;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<I>().Methodes) noms.push_back(m.Nom);
  return noms;
}

// The sub-items' service: each deletion noted ("SousItem.Supprimer <n>") and made in the table, unless
// it is the one to refuse.
class TSousItemsEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceSousItem> {
  // Declares the double's class and its parent. The virtual base `TNonAttendu<IServiceSousItem>`
  // stands behind the methods not overridden here, so `Supprimer` is the one call given a
  // behaviour of its own.
  NV_CLASSE(TSousItemsEssai, TObjetInterfacable)
 public:
  TSousItemsEssai() : TObjetInterfacable(false) {}
  IPtr<IResultat> Supprimer(uint32_t ANumeroSousItem) override {
    // Noted ahead of the refusal check, so a refused call shows in `Appels` too: with the third
    // sub-item refused, the list still holds three entries.
    Appels.push_back("SousItem.Supprimer " + std::to_string(ANumeroSousItem));
    // Thrown before the table is touched, so the refused sub-item itself is never removed. What
    // the caller must undo is whatever earlier calls already deleted.
    if (ANumeroSousItem == Refuse) throw EResultat(IPtr<IResultat>(Creer<TResultatBaseSuppressionImpossible>()));
    // The row really goes from the table shared with the services under test, which is what lets a
    // test see whether a later failure brings it back. `Base` has to be set by then, as `SetUp`
    // does.
    Base->FSousItem->DetruireCS(ANumeroSousItem);
    // A null result stands for success with nothing to report, the same convention the tests check
    // with `EXPECT_FALSE` on the real services.
    return nullptr;
  }
  TBaseXiDrv* Base = nullptr;
  // Number of the sub-item to refuse. The default 0 means none, and a test that sets it has to put
  // it back to 0 before expecting a deletion to succeed.
  uint32_t Refuse = 0;
  std::vector<std::string> Appels;

 protected:
  // The sub-item interface is looked for first, then the request falls back on the parent. Without
  // this override a query for `IServiceSousItem` would not be matched here.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceSousItem>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Each test gets a fresh fixture, so tables, recorded calls and the counter start anew. The
// helpers below build records through the real services where there is one, and the tests then
// read the tables directly.
class ServicesCompetences : public ::testing::Test {
 protected:
  void SetUp() override {
    // Given before any service can reach the double, because its `Supprimer` goes through this
    // pointer without testing it.
    SousItems.Base = B();
    // Replaces the list's entry for the sub-items' service, so that deletions of elements and
    // levels end up in `SousItems`. The proxy refers to a fixture member, which the fixture keeps
    // alive.
    S.Liste->SetProxy(IServiceSousItem::IID,
                      NouveauProxy(IServiceSousItem::IID, static_cast<IServiceSousItem*>(&SousItems)));
  }
  // The raw pointer is only borrowed; `S.B` keeps hold of the base.
  TBaseXiZYV* B() { return S.B.operator->(); }
  template <class I>
  IPtr<I> Service() {
    return S.Service<I>();
  }
  // Returns the number the service wrote to its out parameter. The check is an `EXPECT` because a
  // fatal `ASSERT` can't be used in a function that returns a value; a failed creation therefore
  // goes on and hands back whatever is in `n`.
  uint32_t Pilier(const std::string& ACode, int32_t AOrdre) {
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServicePilierDeCompetence>()->Creer("Pilier " + ACode, ACode, AOrdre, n));
    return n;
  }
  // All elements share one label, so those under the same pillar differ by their order alone.
  uint32_t Element(uint32_t APilier, int32_t AOrdre) {
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServiceElementPilierDeCompetence>()->Creer(APilier, AOrdre, "Elément", n));
    return n;
  }
  // Goes through the record form of creation, since the pillar element, order, label and
  // identifier are all set by hand. `InitialiserArticle` comes first so that it can't overwrite
  // them.
  uint32_t Competence(uint32_t AElement, int32_t AOrdre) {
    TypeCompetence c{};
    B()->FCompetence->InitialiserArticle(c);
    c.NumeroElementPilierDeCompetence = AElement;
    c.Ordre = AOrdre;
    c.Libelle = "Compétence";
    // The counter keeps identifiers distinct within a test: the first competence gets "C1", the
    // second "C2", whatever their elements.
    c.IDCompetence = "C" + std::to_string(++FCompteur);
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServiceCompetence>()->CreerSurModele(c, n));
    // Creation here leaves the stored ident in the caller's record as well. Orientations behave
    // otherwise: their model keeps ident 0, as a later test checks.
    EXPECT_EQ(c.Ident, B()->FCompetence->Get(n).Ident);
    return n;
  }
  // The code doubles as the end of the label, so "P1" gives "Palier P1". The European framework
  // equivalence is the same for all levels made here.
  uint32_t Palier(const std::string& ACode, int32_t AOrdre) {
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServicePalier>()->Creer("Palier " + ACode, ACode, AOrdre, "A2", n));
    return n;
  }
  // Links a level to a pillar. Such a link is enough to keep the pillar from being deleted.
  uint32_t Relation(uint32_t APalier, uint32_t APilier) {
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServiceRelationPalierPilierDeCompetence>()->Creer(APalier, APilier, n));
    return n;
  }
  // Written straight into the table with `CreerCS`, because the sub-items' service is the double,
  // which takes deletions only.
  uint32_t SousItem(uint32_t ACompetence, uint32_t APalier) {
    TypeSousItem s{};
    B()->FSousItem->InitialiserArticle(s);
    s.NumeroCompetence = ACompetence;
    s.NumeroPalier = APalier;
    // Increments the counter that the next line reuses, so label and code agree. After three
    // competences, the first sub-item is "Sous-item 4" with code "S4".
    s.Libelle = "Sous-item " + std::to_string(++FCompteur);
    s.Code = "S" + std::to_string(FCompteur);
    return B()->FSousItem->CreerCS(s);
  }
  // Numbers of the records still present, in the order the table gives them. The expected lists
  // follow creation order, so a comparison checks both what remains and its order.
  template <class X>
  std::vector<uint32_t> Vivants(X* ATable) {
    return ATable->NumerosArticles();
  }

  TSousItemsEssai SousItems;  // outlives the list that holds its proxy
  TServicesPartagesEssai S;
  // Built from `S.B`, so it must stay declared after `S`: members are initialised in declaration
  // order.
  TFabriqueArticles F{*static_cast<TBaseXi*>(S.B.operator->()), JeuZYV()};

 private:
  // Shared by competences and sub-items, and incremented before use, so 1 is the first value
  // handed out.
  int FCompteur = 0;
};

// Guards the contract that callers depend on: a changed GUID breaks the lookup of a service, and a
// changed method order shifts the slots behind the names.
TEST_F(ServicesCompetences, EachInterfaceHoldsItsMethodsInSlotOrderUnderItsGuid) {
  struct Cas {
    const char* nom;
    TGUID guid, attendu;
    // `methodes` is read from the declared table, `attendues` is written out by hand; the two must
    // come from separate sources for the comparison to mean something.
    std::vector<std::string> methodes, attendues;
  };
  using V = std::vector<std::string>;
  const std::vector<Cas> cas = {
      {"PilierDeCompetence", IServicePilierDeCompetence::IID, Guid("{AF1647B0-ED33-4C27-831E-273204389F3B}"),
       NomsDesMethodes<IServicePilierDeCompetence>(),
       V{"CreerSurModele", "Creer", "ModifierCode", "ModifierLibelle", "ModifierLibelleCourt", "Supprimer",
         "SupprimerTableau"}},
      {"ElementPilierDeCompetence", IServiceElementPilierDeCompetence::IID,
       Guid("{C90AFCFE-C755-4E8E-89B3-42EAA9608E18}"), NomsDesMethodes<IServiceElementPilierDeCompetence>(),
       V{"CreerSurModele", "Creer", "ModifierCode", "ModifierLibelle", "Supprimer", "SupprimerTableau"}},
      {"Competence", IServiceCompetence::IID, Guid("{AD7F0E46-AFBE-47F9-90FE-EF34C89F946D}"),
       NomsDesMethodes<IServiceCompetence>(),
       V{"CreerSurModele", "Creer", "ModifierSurModele", "ModifierCode", "ModifierTexteLibelle", "Supprimer",
         "SupprimerTableau"}},
      {"Palier", IServicePalier::IID, Guid("{383A090F-3D78-47CB-A7BB-7E7B8E9CEE05}"), NomsDesMethodes<IServicePalier>(),
       V{"CreerSurModele", "Creer", "ModifierLibelle", "ModifierCode", "ModifierEquivalenceCadreEuropeen",
         "ModifierOrdre", "Supprimer", "SupprimerTableauPiliersDeCompetence"}},
      {"RelationPalierPilierDeCompetence", IServiceRelationPalierPilierDeCompetence::IID,
       Guid("{0C6213B5-F409-4545-80C2-59ED0A634555}"), NomsDesMethodes<IServiceRelationPalierPilierDeCompetence>(),
       V{"Creer", "Supprimer"}},
      {"Orientation", IServiceOrientation::IID, Guid("{A30E0AF4-866A-45CA-9A09-21F69F4C0D9D}"),
       NomsDesMethodes<IServiceOrientation>(), V{"CreerSurModele", "Creer", "Modifier", "Supprimer"}},
      {"AvisOrientation", IServiceAvisOrientation::IID, Guid("{AEA0098C-3C2E-4604-9CC2-9D95A75E89C5}"),
       NomsDesMethodes<IServiceAvisOrientation>(),
       V{"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer", "SupprimerTableau"}},
      {"Option", IServiceOption::IID, Guid("{594F6BB7-4E53-4A37-A738-6BE65148A60A}"), NomsDesMethodes<IServiceOption>(),
       V{"CreerSurModele", "Creer", "Modifier", "Supprimer", "SupprimerTableau"}},
      {"LV1", IServiceLV1::IID, Guid("{C95C0A5F-9F8D-4735-8B3A-07C71CC6FD39}"), NomsDesMethodes<IServiceLV1>(),
       V{"CreerSurModele", "Creer", "Modifier", "Supprimer"}},
      {"ExamenScolaire", IServiceExamenScolaire::IID, Guid("{D824167E-1FB7-4536-ADF8-97A9C9BB9196}"),
       NomsDesMethodes<IServiceExamenScolaire>(),
       V{"Creer", "ModifierOrigineCreation", "Supprimer", "SupprimerTableau"}},
      {"ModaliteAffectation", IServiceModaliteAffectation::IID, Guid("{C490E145-746A-427C-9ED0-6C5414A72562}"),
       NomsDesMethodes<IServiceModaliteAffectation>(), V{"CreerSurModele", "Creer", "Supprimer", "ModifierLibelle"}},
  };
  // The trace names the interface in a failure message, and the checks are non-fatal, so one wrong
  // interface doesn't hide the state of the next.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.guid, c.attendu);
    EXPECT_EQ(c.methodes, c.attendues);
  }
}

TEST_F(ServicesCompetences, EachServiceIsTheRealClassInItsRowWithItsSubject) {
  using Q = TypeDroitQuoi;
  // Ten of the eleven services come under the pupils' schooling subject; assignment modalities
  // alone come under the teachers' professional information.
  const std::vector<std::pair<TGUID, Q>> cas = {
      {IServicePilierDeCompetence::IID, Q::DQ_Eleve_Scolarite},
      {IServiceElementPilierDeCompetence::IID, Q::DQ_Eleve_Scolarite},
      {IServiceCompetence::IID, Q::DQ_Eleve_Scolarite},
      {IServicePalier::IID, Q::DQ_Eleve_Scolarite},
      {IServiceRelationPalierPilierDeCompetence::IID, Q::DQ_Eleve_Scolarite},
      {IServiceOrientation::IID, Q::DQ_Eleve_Scolarite},
      {IServiceAvisOrientation::IID, Q::DQ_Eleve_Scolarite},
      {IServiceOption::IID, Q::DQ_Eleve_Scolarite},
      {IServiceLV1::IID, Q::DQ_Eleve_Scolarite},
      {IServiceExamenScolaire::IID, Q::DQ_Eleve_Scolarite},
      {IServiceModaliteAffectation::IID, Q::DQ_Professeurs_InfoProfessionnel}};
  for (const auto& [guid, sujet] : cas) {
    SCOPED_TRACE(guid.ToString());
    IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(guid);
    // Fatal, because the next line dereferences the proxy.
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), 10u);
    IPtr<IInterface> impl;
    S.Liste->ServiceDuProxy(guid, impl);
    // A null conversion shows that the entry is not the placeholder local service. The query on
    // the next line adds that the object found does answer for this very interface.
    EXPECT_EQ(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
    EXPECT_NE(QueryInterfaceParGuid(impl.get(), guid), nullptr);
    // The rights are looked up by the interface's GUID, apart from the proxy list, so a service
    // could be present in one and absent from the other.
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(guid);
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, sujet);
  }
}

TEST_F(ServicesCompetences, APillarStillNamedIsRefusedAndEverythingStays) {
  // Three cases: `parElement` is named by an element, `parPalier` by a link to a level, and
  // `libre` by nothing, which makes it the only one that can go.
  const uint32_t parElement = Pilier("LECT", 1), parPalier = Pilier("ECRI", 2), libre = Pilier("ORAL", 3);
  const uint32_t element = Element(parElement, 1);
  const uint32_t palier = Palier("P1", 1);
  const uint32_t relation = Relation(palier, parPalier);
  IPtr<IServicePilierDeCompetence> service = Service<IServicePilierDeCompetence>();
  EXPECT_THROW(service->Supprimer(parElement), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(service->Supprimer(parPalier), EExceptionReferencementArticleSurSuppression);
  // Number 0 designates no record and fails with another exception than a pillar still in use, so
  // the two causes stay distinguishable.
  EXPECT_THROW(service->Supprimer(0), EExceptionArticleInexistant);
  // Compared after all three refusals: neither the pillars nor the records naming them have
  // changed, so a refusal doesn't delete dependants to make room.
  EXPECT_EQ(Vivants(B()->FPilierDeCompetence), (std::vector<uint32_t>{parElement, parPalier, libre}));
  EXPECT_EQ(Vivants(B()->FElementPilierDeCompetence), std::vector<uint32_t>{element});
  EXPECT_EQ(Vivants(B()->FRelationPalierPilierDeCompetence), std::vector<uint32_t>{relation});

  // The array goes on past the refused ones when asked to.
  IPtr<IResultat> r = service->SupprimerTableau({parElement, libre}, O::OOT_ContinuerSiErreur);
  // Unlike a complete success, which returns null elsewhere in these tests, a partly failed array
  // returns a result that carries the failures.
  ASSERT_TRUE(r);
  // The failures are given as the numbers of the refused records. Here `parElement` fails first
  // and `libre`, placed after it, is still deleted.
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{parElement});
  EXPECT_EQ(Vivants(B()->FPilierDeCompetence), (std::vector<uint32_t>{parElement, parPalier}));
}

TEST_F(ServicesCompetences, AnElementIsDeletedWithItsCompetencesAndTheirSubItemsInOneTransaction) {
  const uint32_t pilier = Pilier("LECT", 1);
  const uint32_t element = Element(pilier, 1), autre = Element(pilier, 2);
  // Two competences hang from the element to delete and one from its neighbour, so a deletion that
  // reached too far would show in `gardee`.
  const uint32_t c1 = Competence(element, 1), c2 = Competence(element, 2), gardee = Competence(autre, 1);
  const uint32_t palier = Palier("P1", 1);
  const uint32_t s1 = SousItem(c1, palier), s2 = SousItem(c1, palier), s3 = SousItem(c2, palier);
  const uint32_t s4 = SousItem(gardee, palier);

  // A refused sub-item undoes the whole deletion, the sub-items deleted before it included.
  SousItems.Refuse = s3;
  EXPECT_THROW(Service<IServiceElementPilierDeCompetence>()->Supprimer(element), EResultat);
  // The calls follow the competences in order, then the sub-items of each: `s1` and `s2` of `c1`,
  // then `s3` of `c2`. `s4`, under the other element, is never asked for.
  EXPECT_EQ(SousItems.Appels, (std::vector<std::string>{"SousItem.Supprimer " + std::to_string(s1),
                                                        "SousItem.Supprimer " + std::to_string(s2),
                                                        "SousItem.Supprimer " + std::to_string(s3)}));
  EXPECT_EQ(Vivants(B()->FElementPilierDeCompetence), (std::vector<uint32_t>{element, autre}));
  EXPECT_EQ(Vivants(B()->FCompetence), (std::vector<uint32_t>{c1, c2, gardee}));
  // `s1` and `s2` are back although another service deleted them, which shows that its writes
  // belong to the same transaction as the element's deletion.
  EXPECT_EQ(Vivants(B()->FSousItem), (std::vector<uint32_t>{s1, s2, s3, s4}));

  // The refusal is lifted and the record of calls emptied, so the count of three below belongs to
  // the second attempt alone.
  SousItems.Refuse = 0;
  SousItems.Appels.clear();
  EXPECT_FALSE(Service<IServiceElementPilierDeCompetence>()->Supprimer(element));
  EXPECT_EQ(SousItems.Appels.size(), 3u);
  EXPECT_EQ(Vivants(B()->FElementPilierDeCompetence), std::vector<uint32_t>{autre});
  EXPECT_EQ(Vivants(B()->FCompetence), std::vector<uint32_t>{gardee});
  EXPECT_EQ(Vivants(B()->FSousItem), std::vector<uint32_t>{s4});
  // Deletion runs downwards only: the pillar above the element stays.
  EXPECT_EQ(Vivants(B()->FPilierDeCompetence), std::vector<uint32_t>{pilier});
}

// Despite its name, the array method takes levels of mastery and deletes each with its links to
// pillars, then its sub-items.
TEST_F(ServicesCompetences, SupprimerTableauPiliersDeCompetenceDeletesLevelsWithTheirLinksAndSubItems) {
  const uint32_t p1 = Pilier("LECT", 1), p2 = Pilier("ECRI", 2);
  const uint32_t element = Element(p1, 1);
  const uint32_t competence = Competence(element, 1);
  // `college` and `lycee` are to be deleted; `garde` shares the pillar and competence of the
  // others and must keep its own link and sub-item.
  const uint32_t college = Palier("COL", 1), lycee = Palier("LYC", 2), garde = Palier("SUP", 3);
  // `college` has two links and `lycee` one, so the deletion has to handle several links for one
  // level. `p2` ends up without a link, `p1` keeps the one from `garde`.
  const uint32_t r1 = Relation(college, p1), r2 = Relation(college, p2), r3 = Relation(lycee, p2);
  const uint32_t r4 = Relation(garde, p1);
  const uint32_t s1 = SousItem(competence, college), s2 = SousItem(competence, lycee);
  const uint32_t s3 = SousItem(competence, garde);
  (void)r1, (void)r2, (void)r3;

  // Nothing is refused here, so the array method returns null even in the mode that would cancel
  // on error.
  EXPECT_FALSE(
      Service<IServicePalier>()->SupprimerTableauPiliersDeCompetence({college, lycee}, O::OOT_AnnulerSiErreur));
  // One sub-item per deleted level, in the order of the array. The links don't appear, since this
  // list records calls to the sub-items' service alone.
  EXPECT_EQ(SousItems.Appels, (std::vector<std::string>{"SousItem.Supprimer " + std::to_string(s1),
                                                        "SousItem.Supprimer " + std::to_string(s2)}));
  EXPECT_EQ(Vivants(B()->FPalier), std::vector<uint32_t>{garde});
  EXPECT_EQ(Vivants(B()->FRelationPalierPilierDeCompetence), std::vector<uint32_t>{r4});
  EXPECT_EQ(Vivants(B()->FSousItem), std::vector<uint32_t>{s3});
  // Losing their links doesn't delete the pillars themselves.
  EXPECT_EQ(Vivants(B()->FPilierDeCompetence), (std::vector<uint32_t>{p1, p2}));
}

TEST_F(ServicesCompetences, AnOrientationIsDeletedAlikeWhateverItsFlagAndKeepsItsModel) {
  // Both rounds use the same base. The first leaves the orientation table empty, so the second
  // starts from the same state with the flag set.
  for (bool forcer : {false, true}) {
    SCOPED_TRACE(forcer);
    TypeOrientation modele{};
    B()->FOrientation->InitialiserArticle(modele);
    modele.Libelle = "2nde GT";
    modele.Cycle = TypeCycle::CycleLong;
    uint32_t orientation = 0;
    ASSERT_FALSE(Service<IServiceOrientation>()->CreerSurModele(modele, orientation));
    EXPECT_EQ(modele.Ident, 0u);  // a copy is created
    // The ident is given to the stored record and not to the caller's, which still reads 0.
    EXPECT_NE(B()->FOrientation->Get(orientation).Ident, 0u);
    EXPECT_FALSE(Service<IServiceOrientation>()->Supprimer(orientation, forcer));
    EXPECT_TRUE(Vivants(B()->FOrientation).empty());
    // Deleting the same number again fails as a missing record, with the flag as without it: the
    // flag doesn't turn a missing record into a success.
    EXPECT_THROW(Service<IServiceOrientation>()->Supprimer(orientation, forcer), EExceptionArticleInexistant);
  }
}

TEST_F(ServicesCompetences, AWholeRecordChangeKeepsTheStoredIdentAndTextsAreCut) {
  uint32_t orientation = 0;
  ASSERT_FALSE(Service<IServiceOrientation>()->Creer("Bac professionnel", TypeCycle::CycleCourt, orientation));
  TypeOrientation o = B()->FOrientation->Get(orientation);
  // The field keeps 12 characters: "Bac professionnel" has 17, so the last five, "onnel", are
  // dropped without an error.
  EXPECT_EQ(std::string(o.Libelle), "Bac professi");
  const uint32_t ident = o.Ident;
  // A false ident is planted in the caller's copy to show that a whole-record change doesn't take
  // it over.
  o.Ident = 4242;
  o.Libelle = "CAP";
  ASSERT_FALSE(Service<IServiceOrientation>()->Modifier(orientation, o));
  // The caller's record is corrected as well: 4242 is replaced by the stored ident in `o`, not
  // just ignored in the table.
  EXPECT_EQ(o.Ident, ident);
  EXPECT_EQ(B()->FOrientation->Get(orientation).Ident, ident);
  EXPECT_EQ(std::string(B()->FOrientation->Get(orientation).Libelle), "CAP");

  uint32_t option = 0;
  // Three different letters show that each text is cut separately, from 15 characters to 12, and
  // lands in its own field.
  ASSERT_FALSE(
      Service<IServiceOption>()->Creer(std::string(15, 'a'), std::string(15, 'b'), std::string(15, 'c'), option));
  const TypeOption op = B()->FOption->Get(option);
  EXPECT_EQ(std::string(op.Option1), std::string(12, 'a'));
  EXPECT_EQ(std::string(op.Option2), std::string(12, 'b'));
  EXPECT_EQ(std::string(op.Option3), std::string(12, 'c'));

  uint32_t examen = 0;
  // Every text is longer than its field, and the limits differ: 25 becomes 20 for the
  // abbreviation, 60 becomes 50 for the short label and the option, 100 becomes 80 for the long
  // label.
  ASSERT_FALSE(Service<IServiceExamenScolaire>()->Creer(TypeOrigineCreationExamenScolaire::OCES_Utilisateur,
                                                        std::string(25, 'A'), std::string(60, 'c'),
                                                        std::string(100, 'L'), std::string(60, 'o'), examen));
  const TypeExamenScolaire e = B()->FExamenScolaire->Get(examen);
  EXPECT_EQ(std::string(e.Abreviation), std::string(20, 'A'));
  EXPECT_EQ(std::string(e.LibelleCourt), std::string(50, 'c'));
  EXPECT_EQ(std::string(e.LibelleLong), std::string(80, 'L'));
  EXPECT_EQ(std::string(e.LibelleOption), std::string(50, 'o'));

  uint32_t langue = 0;
  ASSERT_FALSE(Service<IServiceLV1>()->Creer("Allemand", langue));
  TypeLV1 l = B()->FLV1->Get(langue);
  l.Libelle = "Anglais";
  l.Ident = 1;
  ASSERT_FALSE(Service<IServiceLV1>()->Modifier(langue, l));
  EXPECT_EQ(std::string(B()->FLV1->Get(langue).Libelle), "Anglais");
  EXPECT_FALSE(Service<IServiceLV1>()->Supprimer(langue));
  EXPECT_THROW(Service<IServiceLV1>()->Supprimer(langue), EExceptionArticleInexistant);
}

TEST_F(ServicesCompetences, AModalitysTeachersAreLeftWithoutOneBeforeItIsDeleted) {
  uint32_t modalite = 0, autre = 0;
  Service<IServiceModaliteAffectation>()->Creer("Affectation à l'année scolaire", modalite);
  // The cut leaves 25 characters, with "à" and "é" counting as one each, so an accented letter is
  // not split.
  EXPECT_EQ(std::string(B()->FModaliteAffectation->Get(modalite).Libelle), "Affectation à l'année sco");
  Service<IServiceModaliteAffectation>()->Creer("Complément", autre);
  std::vector<uint32_t> professeurs;
  // Two teachers take the modality to be deleted and one takes the other, so the test covers
  // several teachers to release and one to leave alone.
  for (uint32_t m : {modalite, modalite, autre}) {
    const uint32_t p = F.Creer("TXiProfesseur", true);
    // `prof` is a local copy; the new modality reaches the table only through `ModifierCS`.
    TypeProfesseur prof = B()->FProfesseur->Get(p);
    prof.NumeroModaliteAffectation = m;
    B()->FProfesseur->ModifierCS(p, prof);
    professeurs.push_back(p);
  }
  Service<IServiceModaliteAffectation>()->Supprimer(modalite);
  EXPECT_FALSE(B()->FModaliteAffectation->Existe(modalite));
  // 0 is the value for a teacher without a modality. The teachers survive, and no longer carry the
  // number of a deleted record.
  EXPECT_EQ(B()->FProfesseur->Get(professeurs[0]).NumeroModaliteAffectation, 0u);
  EXPECT_EQ(B()->FProfesseur->Get(professeurs[1]).NumeroModaliteAffectation, 0u);
  EXPECT_EQ(B()->FProfesseur->Get(professeurs[2]).NumeroModaliteAffectation, autre);

  // A predefined modality is refused before anything.
  TypeModaliteAffectation predefinie{};
  B()->FModaliteAffectation->InitialiserArticle(predefinie);
  predefinie.Libelle = "POSTE DEF";
  // The origin is what marks the modality as predefined, and the service lets such a record be
  // created; its deletion is what it refuses. The label plays no part in setting up the case.
  predefinie.OrigineCreation = TypeOrigineCreationModaliteAffectation::OCMA_Pre_PosteDefinitif;
  uint32_t numero = 0;
  Service<IServiceModaliteAffectation>()->CreerSurModele(predefinie, numero);
  EXPECT_THROW(Service<IServiceModaliteAffectation>()->Supprimer(numero), EResultat);
  // The record is still there after the exception, so the refusal leaves the table as it was.
  EXPECT_TRUE(B()->FModaliteAffectation->Existe(numero));
}

}  // namespace NV_FICHIER
}  // namespace nv::test

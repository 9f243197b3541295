// The medical, pupil-file and post-nature services over a product base with the shared part of its local
// proxy lists: the interfaces against their method tables, the rows and their rights; a medical file
// deleted with its links, an item with its links in every file, a refused link keeping the file, the item
// and every link (one transaction); links made between live records only, the links of a dead file
// creating nothing, a dead item among three listed as failed; the predefined items refused before
// anything; a post nature cleared on its teachers through their service; whole-record changes keeping
// the ident.
#include "services/shared/services_medical.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_professeur.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

// The links' service, refusing the deletion of the links it is told.
class TLiensEspion : public TServiceRelationDossierInfoMedical {
 public:
  using TServiceRelationDossierInfoMedical::TServiceRelationDossierInfoMedical;
  // The number is recorded before the refusal is tested, so a refused link also appears in
  // Supprimes. Links that are not refused go on to the real deletion, which lets a cascade change
  // the table before a later link fails.
  IPtr<IResultat> Supprimer(uint32_t ALien) override {
    Supprimes.push_back(ALien);
    if (Refus.contains(ALien)) throw Exception("lien refusé");
    return TServiceRelationDossierInfoMedical::Supprimer(ALien);
  }
  // Numbers in the order the deletions were asked for, refused ones included. A test that runs two
  // cascades clears it between them.
  std::vector<uint32_t> Supprimes;
  // Links whose deletion throws; left empty, the spy deletes like its base class.
  std::set<uint32_t> Refus;
};

// Stands in for the teachers' service when a post nature is deleted. Only
// ModifierNatureSupportTableau gets a body here; the other methods of the interface come from the
// TNonAttendu base.
class TProfesseursEspion : public TObjetInterfacable, public virtual TNonAttendu<IServiceProfesseur> {
 public:
  TProfesseursEspion() : TObjetInterfacable(false) {}
  // Notes the teachers and the option, then writes the nature straight into the teachers' table,
  // so a test can check both the call and its effect. Each record is read whole, changed in one
  // field and written back, which leaves its other fields as they were. The null return is what
  // the tests here take for a full success.
  IPtr<IResultat> ModifierNatureSupportTableau(const TCardinalDynArray& AProfesseurs, uint32_t ANature,
                                               O AOption) override {
    Appels.emplace_back(AProfesseurs, AOption);
    for (uint32_t n : AProfesseurs) {
      TypeProfesseur p = B->FProfesseur->Get(n);
      p.NumeroNatureSupport = ANature;
      B->FProfesseur->ModifierCS(n, p);
    }
    return nullptr;
  }
  // Must point to the test's base before the first call, since the method above dereferences it
  // without a check.
  TBaseXiZYV* B = nullptr;
  std::vector<std::pair<TCardinalDynArray, O>> Appels;

 protected:
  // Tries the teachers' interface first, then whatever the base class answers for. Without the
  // first part a query for IServiceProfesseur would depend on the base class alone.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceProfesseur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Gives each test its own base and service list, with short helpers that create records through
// the services rather than by writing to the tables.
class ServicesMedical : public ::testing::Test {
 protected:
  TBaseXiZYV& Z() { return *S.B.operator->(); }
  uint32_t Dossier(const std::string& AMedecin) {
    uint32_t n = 0;
    // The services hand back a result object only when there is something to report, so a null
    // pointer, hence EXPECT_FALSE, means the creation went through. The new number comes back
    // through the last argument.
    EXPECT_FALSE(S.Service<IServiceDossierMedical>()->Creer(AMedecin, n));
    return n;
  }
  // The items are all allergies, with the same flag; only the label differs, as the link tests
  // need distinct items and nothing else.
  uint32_t Info(const std::string& ALibelle) {
    uint32_t n = 0;
    EXPECT_FALSE(S.Service<IServiceInfoMedicale>()->Creer(TypeGenreInfoMedicale::IFM_Allergie, ALibelle, true, n));
    return n;
  }
  uint32_t Lien(uint32_t ADossier, uint32_t AInfo) {
    uint32_t n = 0;
    EXPECT_FALSE(S.Service<IServiceRelationDossierInfoMedical>()->Creer(ADossier, AInfo, n));
    return n;
  }
  // Numbers of all the links left in the table, whichever file they belong to. The tests compare
  // them with lists written in order of creation.
  std::vector<uint32_t> Liens() { return Z().FRelationDossierInfoMedical->NumerosArticles(); }

  // Before the lists, which hold its proxy until they go.
  TProfesseursEspion Professeurs;
  TServicesPartagesEssai S;
};

// Flattens the declared method table of an interface into pairs of name and "has a result". A
// negative IndiceResultat gives false; zero is a valid index and gives true.
template <class I>
std::vector<std::pair<std::string, bool>> Methodes() {
  std::vector<std::pair<std::string, bool>> methodes;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<I>().Methodes) methodes.emplace_back(m.Nom, m.IndiceResultat >= 0);
  return methodes;
}
// Builds the expected list for an interface whose methods all have a result; one with methods that
// have none must spell out its pairs.
std::vector<std::pair<std::string, bool>> AvecResultats(std::initializer_list<const char*> ANoms) {
  std::vector<std::pair<std::string, bool>> methodes;
  for (const char* nom : ANoms) methodes.emplace_back(nom, true);
  return methodes;
}

// The names are compared as ordered vectors, so swapping two methods fails just as a missing one
// does. The guids are written out again as literals, so that a change to a declared IID shows up
// here.
TEST(InterfacesMedical, EachInterfaceHasItsMethodsInSlotOrderItsGuidAndItsResults) {
  struct Cas {
    TGUID guid;
    TGUID attendu;
    std::vector<std::pair<std::string, bool>> declarees, methodes;
  };
  // IServiceNatureSupport is the one interface whose methods are expected without a result, hence
  // its hand-written pairs.
  const Cas cas[] = {
      {IServiceActeMedical::IID, Guid("{11841725-73C1-47B6-9A9A-9FC2699F764A}"), Methodes<IServiceActeMedical>(),
       AvecResultats({"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer", "SupprimerTableau"})},
      {IServiceActeurDossier::IID, Guid("{A3202AF9-B3A2-46DE-B27C-C99654522E27}"), Methodes<IServiceActeurDossier>(),
       AvecResultats({"Creer", "Modifier", "Supprimer", "SupprimerTableau"})},
      {IServiceDossierMedical::IID, Guid("{8832A548-23D8-4102-905C-D700B0BD8488}"), Methodes<IServiceDossierMedical>(),
       AvecResultats({"CreerSurModele", "Creer", "ModifierNomMedecin", "ModifierTelephoneMedecin",
                      "ModifierHospitalisationAutorise", "ModifierCommentaire", "ModifierCommentaireParent",
                      "Supprimer", "SupprimerTableau"})},
      {IServiceInfoMedicale::IID, Guid("{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}"), Methodes<IServiceInfoMedicale>(),
       AvecResultats({"CreerSurModele", "Creer", "ModifierLibelle", "ModifierAlimentaire", "ModifierOrigineCreation",
                      "Supprimer", "SupprimerTableau"})},
      {IServiceLieuDossier::IID, Guid("{377F8B67-BFEA-4424-B5F5-D419F0573FCE}"), Methodes<IServiceLieuDossier>(),
       AvecResultats({"CreerSurModele", "Creer", "ModifierSurModele", "ModifierNom", "Supprimer", "SupprimerTableau"})},
      {IServiceObjetDossier::IID, Guid("{050F5373-3098-415C-9F3D-7C7CD9092C4D}"), Methodes<IServiceObjetDossier>(),
       AvecResultats({"Creer", "Modifier", "ModifierCouleur", "Supprimer", "SupprimerTableau"})},
      {IServiceNatureSupport::IID,
       Guid("{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}"),
       Methodes<IServiceNatureSupport>(),
       {{"CreerSurModele", false}, {"Creer", false}, {"Supprimer", false}, {"ModifierLibelle", false}}},
      {IServiceRelationDossierInfoMedical::IID, Guid("{48445FE7-BADB-4C05-805C-4C2A5D76C3C9}"),
       Methodes<IServiceRelationDossierInfoMedical>(),
       AvecResultats(
           {"CreerSurModele", "Creer", "CreerTableau", "ModifierDateRappel", "Supprimer", "SupprimerTableau"})},
  };
  for (const Cas& c : cas) {
    // Names the failing case by its first expected method and their number, for example
    // "CreerSurModele of 5" for the medical acts. It calls front(), so the expected list of a case
    // must not be empty.
    SCOPED_TRACE(c.methodes.front().first + " of " + std::to_string(c.methodes.size()));
    EXPECT_EQ(c.guid, c.attendu);
    EXPECT_EQ(c.declarees, c.methodes);
  }
}

// Follows each service from its class name to its row, its proxy, the object behind the proxy and
// its declared rights. The ASSERT lines guard pointers dereferenced just after them, and a failure
// there ends the test without trying the remaining services.
TEST_F(ServicesMedical, EachServiceIsTheRealClassInItsRowWithTheSharedMaskAndItsSubject) {
  struct Cas {
    const char* classe;
    TGUID guid;
    TypeDroitQuoi sujet;
  };
  constexpr TypeDroitQuoi identite = TypeDroitQuoi::DQ_Eleve_Identite;
  for (const Cas& c :
       {Cas{"TServiceActeMedical", IServiceActeMedical::IID, identite},
        Cas{"TServiceActeurDossier", IServiceActeurDossier::IID, identite},
        Cas{"TServiceDossierMedical", IServiceDossierMedical::IID, identite},
        Cas{"TServiceInfoMedicale", IServiceInfoMedicale::IID, identite},
        Cas{"TServiceLieuDossier", IServiceLieuDossier::IID, identite},
        Cas{"TServiceObjetDossier", IServiceObjetDossier::IID, identite},
        Cas{"TServiceNatureSupport", IServiceNatureSupport::IID, TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
        Cas{"TServiceRelationDossierInfoMedical", IServiceRelationDossierInfoMedical::IID, identite}}) {
    SCOPED_TRACE(c.classe);
    const TLigneServiceLocal* ligne = LigneServiceLocal(c.classe);
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->Premier.Guid, c.guid);
    IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(c.guid);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), 10u);
    IPtr<IInterface> impl;
    S.Liste->ServiceDuProxy(c.guid, impl);
    // The null cast rules out a TServiceLocalFactice behind the proxy; the next check makes sure
    // that the object found does answer for the interface.
    EXPECT_EQ(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
    EXPECT_NE(QueryInterfaceParGuid(impl.get(), c.guid), nullptr);
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(c.guid);
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, c.sujet);
  }
}

// --- cascades of a file and of an item ------------------------------------------------------------------

TEST_F(ServicesMedical, AFileGoesWithItsLinksAndAnItemWithItsLinksInEveryFile) {
  // Two files share the item "Oeuf" and each has one item of its own, so a cascade that deletes
  // too much or too little changes the list of remaining links.
  const uint32_t f1 = Dossier("Dr Durand"), f2 = Dossier("Dr Petit");
  const uint32_t oeuf = Info("Oeuf"), lait = Info("Lait"), soja = Info("Soja");
  const uint32_t f1Oeuf = Lien(f1, oeuf), f1Lait = Lien(f1, lait), f2Oeuf = Lien(f2, oeuf), f2Soja = Lien(f2, soja);
  (void)f1Oeuf;
  (void)f1Lait;

  EXPECT_FALSE(S.Service<IServiceDossierMedical>()->Supprimer(f1));
  EXPECT_FALSE(Z().FDossierMedical->Existe(f1));
  // Of the four links only the two of the second file remain, although one of them joins an item
  // that the deleted file also used.
  EXPECT_EQ(Liens(), (std::vector<uint32_t>{f2Oeuf, f2Soja}));

  // The second file now has three links: Oeuf, Soja and Lait. Deleting Oeuf must take one of them
  // and leave two, with the file itself still there.
  Lien(f2, lait);
  EXPECT_FALSE(S.Service<IServiceInfoMedicale>()->Supprimer(oeuf));
  EXPECT_FALSE(Z().FInfoMedicale->Existe(oeuf));
  EXPECT_EQ(Z().FRelationDossierInfoMedical->NumerosArticlesDInfoMedicaleNumero(oeuf).size(), 0u);
  EXPECT_EQ(Liens().size(), 2u);
  EXPECT_TRUE(Z().FDossierMedical->Existe(f2));

  // Deleting a file a second time throws instead of passing silently.
  EXPECT_THROW(S.Service<IServiceDossierMedical>()->Supprimer(f1), EExceptionArticleInexistant);
}

// A link refused half-way: the links already deleted come back, the file and the item stay.
TEST_F(ServicesMedical, ARefusedLinkKeepsTheFileOrTheItemAndEveryLink) {
  // No proxy is set by hand: creating the spy on the list is enough for the cascades below to
  // reach it, as its record of calls shows.
  IPtr<TLiensEspion> liens(Creer<TLiensEspion>(S.Liste.get(), nullptr, &Z()));
  const uint32_t f1 = Dossier("Dr Durand"), f2 = Dossier("Dr Petit");
  const uint32_t oeuf = Info("Oeuf"), lait = Info("Lait");
  const uint32_t a = Lien(f1, oeuf), b = Lien(f1, lait), c = Lien(f2, oeuf);
  const std::vector<uint32_t> tous{a, b, c};
  // Each cascade meets one accepted link before a refused one: the file deletes a, then fails on
  // b; the item deletes a, then fails on c. There is thus a real deletion to undo each time.
  liens->Refus = {b, c};

  EXPECT_ANY_THROW(S.Service<IServiceDossierMedical>()->Supprimer(f1));
  // The refused b is listed because the spy notes a number before throwing. Link c is absent since
  // it belongs to the other file.
  EXPECT_EQ(liens->Supprimes, (std::vector<uint32_t>{a, b}));
  EXPECT_TRUE(Z().FDossierMedical->Existe(f1));
  // Link a was deleted before the failure and is back under the same number, in the same place.
  EXPECT_EQ(Liens(), tous);

  // Without this the second list would begin with the calls of the first cascade.
  liens->Supprimes.clear();
  EXPECT_ANY_THROW(S.Service<IServiceInfoMedicale>()->Supprimer(oeuf));
  EXPECT_EQ(liens->Supprimes, (std::vector<uint32_t>{a, c}));
  EXPECT_TRUE(Z().FInfoMedicale->Existe(oeuf));
  EXPECT_EQ(Liens(), tous);
}

// The item is given a link beforehand, so the refusal must come before the cascade: a late one
// could leave the item without its link.
TEST_F(ServicesMedical, APredefinedItemIsNeitherChangedNorDeletedAndItsLinksStay) {
  const uint32_t f = Dossier("Dr Durand");
  uint32_t tetanos = 0;
  TypeInfoMedicale info;
  Z().FInfoMedicale->InitialiserArticle(info);
  info.Libelle = "Tétanos";
  info.OrigineCreation = TypeOrigineCreationInfoMedicale::OCIFM_Pre_Vaccin_Tetanos;
  EXPECT_FALSE(S.Service<IServiceInfoMedicale>()->CreerSurModele(info, tetanos));
  // Adds the new item's number to the pre-existing ones of the table, after its creation since the
  // number is not known earlier.
  Z().FInfoMedicale->AjouterPreExistants(tetanos);
  const uint32_t lien = Lien(f, tetanos);
  IPtr<IServiceInfoMedicale> service = S.Service<IServiceInfoMedicale>();
  // The lambdas capture the service and the item by reference; they run within this loop, while
  // both are still alive.
  for (const auto& appel : std::vector<std::function<void()>>{[&] { service->Supprimer(tetanos); },
                                                              [&] { service->ModifierLibelle(tetanos, "T"); },
                                                              [&] { service->ModifierAlimentaire(tetanos, true); }}) {
    // Written as a try block because the message is checked as well as the type. A call that
    // returns normally reaches ADD_FAILURE, and an exception of another type leaves the loop and
    // fails the test.
    try {
      appel();
      ADD_FAILURE() << "not refused";
    } catch (const EResultat& e) {
      EXPECT_EQ(std::string(e.what()), "Le traitement n'est pas autorisé sur un article par défaut");
    }
  }
  EXPECT_EQ(Liens(), std::vector<uint32_t>{lien});
  EXPECT_EQ(Z().FInfoMedicale->Get(tetanos).Libelle, "Tétanos");
  // A medical act's label changes without that test.
  uint32_t acte = 0;
  S.Service<IServiceActeMedical>()->Creer("Pansement", acte);
  EXPECT_FALSE(S.Service<IServiceActeMedical>()->ModifierLibelle(acte, "Soin"));
  EXPECT_EQ(Z().FActeMedical->Get(acte).Libelle, "Soin");
}

// --- links ----------------------------------------------------------------------------------------------

TEST_F(ServicesMedical, LinksJoinLiveRecordsOnlyAndADeadItemAmongThreeIsListed) {
  // The dead file and the dead item are created and then deleted, so their numbers did once name
  // real records.
  const uint32_t f = Dossier("Dr Durand"), mort = Dossier("Dr Mort");
  const uint32_t oeuf = Info("Oeuf"), lait = Info("Lait"), soja = Info("Soja"), parti = Info("Parti");
  EXPECT_FALSE(S.Service<IServiceDossierMedical>()->Supprimer(mort));
  EXPECT_FALSE(S.Service<IServiceInfoMedicale>()->Supprimer(parti));
  IPtr<IServiceRelationDossierInfoMedical> service = S.Service<IServiceRelationDossierInfoMedical>();
  uint32_t n = 77;
  // Each call has one dead end and one live one, so both sides of a link are seen to be checked.
  EXPECT_THROW(service->Creer(mort, oeuf, n), EExceptionArticleInexistant);
  EXPECT_THROW(service->Creer(f, parti, n), EExceptionArticleInexistant);

  // A dead file: nothing, whatever the option.
  EXPECT_THROW(service->CreerTableau(mort, {oeuf, lait}, O::OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  // ContinuerSiErreur tolerates failing items, not a dead file: neither of the two live items got
  // a link.
  EXPECT_TRUE(Liens().empty());

  // Here a result object does come back. Of the three items, oeuf and soja are linked and parti
  // fails, which gives two successes and one listed failure.
  IPtr<IResultat> r = service->CreerTableau(f, {oeuf, parti, soja}, O::OOT_ContinuerSiErreur);
  // The cast pointer does not own the object, so r must stay alive while partiel is read.
  auto* partiel = ConversionDynamique<TResultatBaseCreationTableauPartielle>(r.get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->FEchecs, TCardinalDynArray{parti});
  EXPECT_EQ(partiel->FNombreSucces, 2);
  // The failed numbers belong to the table of items, not to that of links, since no link exists
  // for them.
  EXPECT_EQ(partiel->FTableXi, Z().FInfoMedicale);
  EXPECT_EQ(Z().FRelationDossierInfoMedical->NumerosInfosMedicalesDeDossierMedicalNumero(f),
            (TCardinalDynArray{oeuf, soja}));

  const uint32_t lien = Liens().front();
  EXPECT_FALSE(service->ModifierDateRappel(lien, 46100.0));
  EXPECT_EQ(Z().FRelationDossierInfoMedical->Get(lien).DateRappel, 46100.0);
}

// --- post natures ---------------------------------------------------------------------------------------

TEST_F(ServicesMedical, APostNatureIsClearedOnItsTeachersThenDeletedAndItsLabelCutAt25) {
  TProfesseursEspion& professeurs = Professeurs;
  // The spy needs its base, and the list needs the spy's proxy, before the deletion below calls
  // the teachers' service.
  professeurs.B = &Z();
  S.Liste->SetProxy(IServiceProfesseur::IID,
                    NouveauProxy(IServiceProfesseur::IID, static_cast<IServiceProfesseur*>(&professeurs)));
  IPtr<IServiceNatureSupport> service = S.Service<IServiceNatureSupport>();
  uint32_t bmp = 0, autre = 0;
  service->Creer(std::string(30, 'B'), bmp);
  service->Creer("Autre", autre);
  // Thirty letters go in and the first 25 are kept; the creation does not fail on a long label.
  EXPECT_EQ(Z().FNatureSupport->Get(bmp).Libelle.VersChaine(), std::string(25, 'B'));
  // Adds a teacher directly to the table with the given nature. The name includes the number of
  // teachers, so that two teachers of the same nature do not share one.
  const auto professeur = [&](uint32_t ANature) {
    return S.B.Article(*Z().FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = "P" + std::to_string(ANature) + std::to_string(Z().FProfesseur->NombreArticles());
      p.NumeroNatureSupport = ANature;
    });
  };
  // The teacher of the other nature sits between the two concerned, so a selection by range rather
  // than by nature would be noticed.
  const uint32_t p1 = professeur(bmp), p2 = professeur(autre), p3 = professeur(bmp);

  service->Supprimer(bmp);
  // One call carries both teachers, not one call each, and its option is to cancel on error rather
  // than to continue.
  ASSERT_EQ(professeurs.Appels.size(), 1u);
  EXPECT_EQ(professeurs.Appels[0].first, (TCardinalDynArray{p1, p3}));
  EXPECT_EQ(professeurs.Appels[0].second, O::OOT_AnnulerSiErreur);
  EXPECT_FALSE(Z().FNatureSupport->Existe(bmp));
  // Zero is the value for a teacher without a nature; the second teacher keeps his own.
  EXPECT_EQ(Z().FProfesseur->Get(p1).NumeroNatureSupport, 0u);
  EXPECT_EQ(Z().FProfesseur->Get(p2).NumeroNatureSupport, autre);
}

// --- whole-record changes -------------------------------------------------------------------------------

TEST_F(ServicesMedical, WholeRecordChangesKeepTheIdentAndTheFileFieldsAreWritten) {
  IPtr<IServiceActeurDossier> acteurs = S.Service<IServiceActeurDossier>();
  TypeActeurDossier acteur;
  Z().FActeurDossier->InitialiserArticle(acteur);
  acteur.Nom = "L'élève";
  uint32_t a = 0;
  EXPECT_FALSE(acteurs->Creer(acteur, a));
  const uint32_t ident = Z().FActeurDossier->Get(a).Ident;
  // Creation writes the ident it assigned back into the caller's record.
  EXPECT_EQ(acteur.Ident, ident);
  // The record passed in carries a different ident on purpose. The stored one must win while the
  // new name is taken, which shows that Modifier does not simply copy the whole record.
  acteur.Ident = ident + 1000;
  acteur.Nom = "Un professeur";
  EXPECT_FALSE(acteurs->Modifier(a, acteur));
  EXPECT_EQ(Z().FActeurDossier->Get(a).Ident, ident);
  EXPECT_EQ(Z().FActeurDossier->Get(a).Nom, "Un professeur");

  IPtr<IServiceLieuDossier> lieux = S.Service<IServiceLieuDossier>();
  uint32_t l = 0;
  EXPECT_FALSE(lieux->Creer(TypeGenreLieuDossier::LD_Stage, "Entreprise", l));
  EXPECT_EQ(Z().FLieuDossier->Get(l).GenreLieu, TypeGenreLieuDossier::LD_Stage);
  EXPECT_FALSE(lieux->ModifierNom(l, "Lycée"));
  EXPECT_EQ(Z().FLieuDossier->Get(l).Nom, "Lycée");

  const uint32_t f = Dossier("Dr Durand");
  EXPECT_FALSE(S.Service<IServiceDossierMedical>()->ModifierHospitalisationAutorise(f, true));
  EXPECT_TRUE(Z().FDossierMedical->Get(f).HospitatlisationAutorise);
}

}  // namespace NV_FICHIER

}  // namespace nv::test

// The national pupils and the links of the national structures on a product base with the product's local
// proxy list and its own services: a national pupil's deletion unlinking its school pupils and removing
// its subject and group links; the deletion of every national pupil undone whole by a refusal at the
// third; the national MEF of both years reset record by record (six changes for three records); the
// address lines and the capacities of texts; the link to the responsibles' memory-only table emptied;
// the four link services' creations (the group or division kept by the genre) and the national subject's
// check.
#include "services/timetable/service_eleve_gep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/xi.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/types_cours.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/resultats_services.h"
#include "services/timetable/services_relations_gep.h"
#include "services/timetable/support/eleves_essai.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using A = TypeGenreAnnee;

// The pupils, subjects and links are written straight into the tables, while a hook counts the
// changes made to national pupils. Tests can thus check how many writes a call makes as well as
// what it leaves.
class ElevesGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    B->FRegimeSortie->SetNumeroArticleVide(B.Article(*B->FRegimeSortie, [](TypeRegimeSortie&) {}));
    // The hook adds to Ecritures on each change, including those of the preparation. A test that
    // counts must therefore set it to 0 just before the call it measures.
    B->FEleveGEP->AjouterHook(new THookModifications(Ecritures));
  }
  // The service is asked of the list at each call, so the fixture holds no reference to it between
  // two calls.
  IPtr<IServiceEleveGEP> S() { return ServiceDeListe<IServiceEleveGEP>(Liste.get()); }
  uint32_t National(const std::string& ANom) {
    return B.Article(*B->FEleveGEP, [&](TypeEleveGEP& g) { g.Nom = ANom; });
  }
  uint32_t Eleve(const std::string& ANom, uint32_t ANational) {
    return B.Article(*B->FEleve, [&](TypeEleve& e) {
      e.Nom = ANom;
      e.NumeroEleveGEP = ANational;
    });
  }
  // National subjects and groups of codes and names of their own.
  uint32_t MatiereGEP() {
    // Rang is shared with the groups and never goes back, so codes don't repeat within a test: a
    // subject "M1" may be followed by a group "G2".
    const std::string code = "M" + std::to_string(++Rang);
    return B.Article(*B->FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = code;
      m.Matricule = code;
    });
  }
  uint32_t GroupeGEP() {
    return B.Article(*B->FGroupeGEP, [&](TypeGroupeGEP& g) { g.Nom = "G" + std::to_string(++Rang); });
  }
  // The number returned is that of the link, not of the subject created for it, since the tests
  // follow the link's fate.
  uint32_t LienMatiere(uint32_t ANational) {
    const uint32_t matiere = MatiereGEP();
    return B.Article(*B->FRelationMatiereEleveGEP, [&](TypeRelationMatiereEleveGEP& r) {
      r.NumeroEleveGEP = ANational;
      r.NumeroMatiereGEP = matiere;
    });
  }
  uint32_t LienGroupe(uint32_t ANational) {
    // The group is created first because the link's record needs its number.
    const uint32_t groupe = GroupeGEP();
    return B.Article(*B->FRelationGroupeEleveGEP, [&](TypeRelationGroupeEleveGEP& r) {
      r.NumeroEleveGEP = ANational;
      r.NumeroGroupeGEP = groupe;
    });
  }

  TJournalEspions J;
  // The counter is declared before the base, so it's destroyed after it and stays valid as long as
  // the table can call the hook. The journal likewise precedes the spy built on it.
  uint32_t Ecritures = 0;
  int Rang = 0;
  // The spy takes part once a test registers it in the list. Until then, deletions of group links
  // go through the product's own service.
  TSuppressionEspion<IServiceRelationGroupeEleveGEP> Groupes{J, "Groupes", NV_TABLE_DE(FRelationGroupeEleveGEP)};
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
};

// Two pupils share the national one, so unlinking must go through all of them and not stop at the
// first.
TEST_F(ElevesGEP, ADeletionUnlinksItsPupilsAndRemovesItsLinks) {
  const uint32_t national = National("NATIONAL");
  const uint32_t premier = Eleve("PREMIER", national);
  const uint32_t second = Eleve("SECOND", national);
  const uint32_t matiere = LienMatiere(national);
  const uint32_t groupe = LienGroupe(national);
  S()->Supprimer(national);
  EXPECT_FALSE(B->FEleveGEP->Existe(national));
  // The school pupils survive with their reference at 0, whereas the subject and group links,
  // which have no meaning without the national pupil, are deleted.
  for (uint32_t eleve : {premier, second}) {
    ASSERT_TRUE(B->FEleve->Existe(eleve));
    EXPECT_EQ(B->FEleve->Get(eleve).NumeroEleveGEP, 0u);
  }
  EXPECT_FALSE(B->FRelationMatiereEleveGEP->Existe(matiere));
  EXPECT_FALSE(B->FRelationGroupeEleveGEP->Existe(groupe));
  EXPECT_THROW(S()->Supprimer(national), EExceptionArticleInexistant);
}

TEST_F(ElevesGEP, DeletingEveryOneStoppingAtTheThirdDeletesNothing) {
  // The journal is given its base and the spy is registered before any deletion, so that the
  // refusal is in place when the service reaches the group links.
  J.Base = B.operator->();
  Groupes.Enregistrer(Liste.get());
  // The name must match the one given to the spy in the fixture, or nothing would be refused.
  J.Refuse = "Groupes";
  const uint32_t premier = National("UN"), second = National("DEUX"), troisieme = National("TROIS");
  // Each record leaves different work: the first a pupil to unlink, the second a subject link to
  // delete, and the third a group link, where the refusal falls. The work on the first two must
  // then be undone.
  const uint32_t eleve = Eleve("LIE", premier);
  LienMatiere(second);
  LienGroupe(troisieme);
  EXPECT_THROW(S()->SupprimerTous(O::OOT_AnnulerSiErreur), EResultat);
  for (uint32_t n : {premier, second, troisieme}) EXPECT_TRUE(B->FEleveGEP->Existe(n));
  EXPECT_EQ(B->FEleve->Get(eleve).NumeroEleveGEP, premier);
  EXPECT_EQ(B->FRelationMatiereEleveGEP->NombreArticles(), 1u);
  // Going on after a failure, the others go.
  IPtr<IResultat> resultat = S()->SupprimerTous(O::OOT_ContinuerSiErreur);
  EXPECT_EQ(NumerosEchecsDeResultat(resultat), TCardinalDynArray{troisieme});
  EXPECT_EQ(B->FEleveGEP->NombreArticles(), 1u);
}

TEST_F(ElevesGEP, ResettingTheMEFOfEveryRecordMakesSixChangesForThree) {
  const uint32_t mef = B.Article(*B->FMEFGEP, [](TypeMEFGEP&) {});
  for (const char* nom : {"UN", "DEUX", "TROIS"}) {
    const uint32_t n = National(nom);
    // The record is read, changed and written back whole. Both years get the MEF, so each reset
    // has a value to clear.
    TypeEleveGEP g = B->FEleveGEP->Get(n);
    g.InfosAnnees[A::IA_EnCours].NumeroMEF = mef;
    g.InfosAnnees[A::IA_Precedente].NumeroMEF = mef;
    B->FEleveGEP->ModifierArticle(n, g);
  }
  // The creations and changes above have already passed through the hook, so the count starts
  // again here to measure the reset alone.
  Ecritures = 0;
  EXPECT_EQ(S()->ReinitialiserMEFGEPTous(O::OOT_ContinuerSiErreur), nullptr);
  // Each year is a separate change: 3 records x 2 years = 6. Writing both years at once would
  // leave the same data but give 3.
  EXPECT_EQ(Ecritures, 6u);
  for (uint32_t n : B->FEleveGEP->NumerosArticles())
    for (A annee : {A::IA_EnCours, A::IA_Precedente}) EXPECT_EQ(B->FEleveGEP->Get(n).InfosAnnees[annee].NumeroMEF, 0u);
}

TEST_F(ElevesGEP, TheFieldsOfANationalPupil) {
  const uint32_t n = National("CHAMPS");
  S()->ModifierAdresse(n, "Rue 1", 1);
  Ecritures = 0;
  S()->ModifierAdresse(n, "nulle part", 0);
  S()->ModifierAdresse(n, "nulle part", 5);
  EXPECT_EQ(Ecritures, 0u);
  EXPECT_EQ(B->FEleveGEP->Get(n).Adresse1.VersChaine(), "Rue 1");
  // A text too long is cut to the capacity of its field and not refused: 70 characters become 60,
  // and the six of "750011" become "75001".
  S()->ModifierEMail(n, std::string(70, 'm'));
  EXPECT_EQ(B->FEleveGEP->Get(n).EMail.VersChaine(), std::string(60, 'm'));
  S()->ModifierCodePostal(n, "750011");
  EXPECT_EQ(B->FEleveGEP->Get(n).CodePostal.VersChaine(), "75001");
  // The responsibles' link of the memory-only table: 0 empties it, a dead one is refused.
  TypeResponsablesEleveGEP responsables{};
  responsables.NumeroEREGEP = 7;
  // A real record is needed because a non-zero number is checked against this table before it's
  // stored.
  const uint32_t lien = B->FResponsablesEleveGEP->CreerCS(responsables);
  S()->ModifierResponsablesEleveGEP(n, lien);
  EXPECT_EQ(B->FEleveGEP->Get(n).NumeroResponsablesEleveGEP, lien);
  S()->ModifierResponsablesEleveGEP(n, 0);
  EXPECT_EQ(B->FEleveGEP->Get(n).NumeroResponsablesEleveGEP, 0u);
  EXPECT_THROW(S()->ModifierResponsablesEleveGEP(n, 9999), EExceptionArticleInexistant);
  // The flag is kept per year, so the current year is checked too: it must not follow the change
  // made to the previous one.
  S()->ModifierRedoublant(n, true, A::IA_Precedente);
  EXPECT_TRUE(B->FEleveGEP->Get(n).InfosAnnees[A::IA_Precedente].Redoublant);
  EXPECT_FALSE(B->FEleveGEP->Get(n).InfosAnnees[A::IA_EnCours].Redoublant);
  // A whole record keeps the stored ident.
  TypeEleveGEP modele = B->FEleveGEP->Get(n);
  const uint32_t ident = modele.Ident;
  // The ident is changed on purpose. The first name from the same model is stored while this value
  // is dropped, so a caller can't renumber a record through a model.
  modele.Ident += 100;
  modele.Prenom = "Lea";
  S()->ModifierSurModele(n, modele);
  EXPECT_EQ(B->FEleveGEP->Get(n).Ident, ident);
  EXPECT_EQ(B->FEleveGEP->Get(n).Prenom.VersChaine(), "Lea");
}

// --- the link services ----------------------------------------------------------------------------------

TEST_F(ElevesGEP, AGroupDivisionLinkKeepsTheNumberItsGenreChooses) {
  const uint32_t groupe = GroupeGEP();
  const uint32_t d1 = B.Article(*B->FDivisionGEP, [](TypeDivisionGEP& d) { d.Nom = "D1"; });
  const uint32_t d2 = B.Article(*B->FDivisionGEP, [](TypeDivisionGEP& d) { d.Nom = "D2"; });
  IPtr<IServiceRelationGroupeDivisionGEP> s = ServiceDeListe<IServiceRelationGroupeDivisionGEP>(Liste.get());
  uint32_t partie = 0, composante = 0;
  // For tgr_ClassePartie the field NumeroGroupe receives the first division, d1, and the group
  // passed is not kept. With tgr_GroupeComposante the same arguments store the group. Readers of
  // this field must therefore look at the genre first.
  s->Creer(TypeGenreRelationRessourceGEP::tgr_ClassePartie, groupe, d1, d2, partie);
  EXPECT_EQ(B->FRelationGroupeDivisionGEP->Get(partie).NumeroGroupe, d1);
  EXPECT_EQ(B->FRelationGroupeDivisionGEP->Get(partie).NumeroDivision, d2);
  s->Creer(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, groupe, d1, d2, composante);
  EXPECT_EQ(B->FRelationGroupeDivisionGEP->Get(composante).NumeroGroupe, groupe);
  s->Supprimer(partie);
  EXPECT_FALSE(B->FRelationGroupeDivisionGEP->Existe(partie));

  IPtr<IServiceRelationDivisionMEFGEP> mefs = ServiceDeListe<IServiceRelationDivisionMEFGEP>(Liste.get());
  uint32_t lien = 0;
  // The division exists, so the refusal comes from the MEF number. The same call passes once a
  // real MEF is given.
  EXPECT_THROW(mefs->Creer(d1, 9999, lien), EExceptionReferencementInvalide);
  const uint32_t mef = B.Article(*B->FMEFGEP, [](TypeMEFGEP&) {});
  mefs->Creer(d1, mef, lien);
  EXPECT_EQ(B->FRelationDivisionMEFGEP->Get(lien).NumeroMEF, mef);
}

TEST_F(ElevesGEP, ANationalPupilsSubjectChangesAfterTheCheckOfTheSubject) {
  const uint32_t national = National("MATIERES");
  const uint32_t matiere = MatiereGEP();
  IPtr<IServiceRelationMatiereEleveGEP> s = ServiceDeListe<IServiceRelationMatiereEleveGEP>(Liste.get());
  uint32_t lien = 0;
  // The first argument is the rank, passed as 2 and read back from Rang.
  s->Creer(2, national, matiere, TypeModaliteDElection::Obligatoire, lien);
  EXPECT_EQ(B->FRelationMatiereEleveGEP->Get(lien).Rang, 2u);
  EXPECT_EQ(B->FRelationMatiereEleveGEP->Get(lien).ModaliteDElection, TypeModaliteDElection::Obligatoire);
  // Here 0 is refused as a missing subject. It doesn't empty the link, unlike the 0 accepted for
  // the responsibles of a national pupil.
  EXPECT_THROW(s->ModifierMatiereGEP(lien, 0), EExceptionArticleInexistant);
  const uint32_t autre = MatiereGEP();
  s->ModifierMatiereGEPTableau({lien}, autre, O::OOT_AnnulerSiErreur);
  EXPECT_EQ(B->FRelationMatiereEleveGEP->Get(lien).NumeroMatiereGEP, autre);

  IPtr<IServiceRelationGroupeEleveGEP> groupes = ServiceDeListe<IServiceRelationGroupeEleveGEP>(Liste.get());
  uint32_t appartenance = 0;
  groupes->Creer(national, GroupeGEP(), appartenance);
  // The missing number gives a non-null result, but the valid link before it is still deleted.
  EXPECT_EQ(groupes->SupprimerTableau({appartenance, 9999}, O::OOT_ContinuerSiErreur) != nullptr, true);
  EXPECT_FALSE(B->FRelationGroupeEleveGEP->Existe(appartenance));
}

}  // namespace NV_FICHIER
}  // namespace nv::test

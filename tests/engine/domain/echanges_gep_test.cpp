// The engine's port to the GEP exchanges: nothing registered answers the neutral values of every
// operation; the recording double, once registered, is the one reached, notes each call with its
// arguments and answers what the test set, and puts the previous registration back when it goes.
#include "engine/domain/echanges_gep.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/objet.h"
#include "engine/domain/support/echanges_gep_essai.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(EchangesGEP, WithoutTheExchangesEveryCallAnswersItsNeutralValue) {
  ASSERT_FALSE(GetEchangesGEPMoteur());
  IPtr<IEchangesGEPMoteur> e = EchangesGEPMoteur();
  ASSERT_TRUE(e);
  EXPECT_FALSE(e->AccederGroupeGEPParNom(1, "Latin"));
  EXPECT_FALSE(e->GroupeCorrespondAuGroupeGEP(1, 2));
  EXPECT_FALSE(e->AccederRelationMatiereMatiereGEP(1, 2));
  EXPECT_FALSE(e->AccederRelationMatiereGEPDeMatiereDansEtablissement(1, 2));
  EXPECT_FALSE(e->ChercherModaliteGEPParCode("CG"));
  EXPECT_FALSE(e->ChercherRelationDeProfesseurGEP(3));
  EXPECT_FALSE(e->AccederRelationProfesseurProfesseurGEP(1, 3));
  EXPECT_FALSE(e->ProfesseurALienGEPDansEtablissement(1, 2));
  EXPECT_EQ(e->ProfesseurGEPDuProfesseurCourant(2), 0u);
  EXPECT_FALSE(e->IndividuGEPDejaLie(7, 2, 1));
  EXPECT_FALSE(e->EtablissementParticipeAImport(2, -1));
  EXPECT_TRUE(e->FractionnerCoursPourServices(true, false).empty());
  EXPECT_EQ(e->ModeImportGEP(), 0u);
  EXPECT_EQ(e->NombreRelationsMatiereMEFGEP(), 0u);
  EXPECT_EQ(e->StrCodeMatiereGEPCourante(), "");
  EXPECT_EQ(e->StrLibelleMatiereGEPCourante(), "");
  EXPECT_EQ(e->StrLibelleLongMatiereGEPCourante(), "");
  e->AjouterGroupesAuxCours(true, false, true);
  e->AppliquerNombreSemainesGEP();
  e->ModifierTraiteViaServiceSalleGEPCourant(true);
  e->ReleverNumeroServiceGEPAGenerer("A120");
}

TEST(EchangesGEP, TheRecordingDoubleIsReachedNotesTheCallsAndAnswersAsSet) {
  {
    UniqueObjet<TEchangesGEPEssai> double_(Creer<TEchangesGEPEssai>());
    double_->Reponses["AccederGroupeGEPParNom"] = 1;
    double_->Reponses["ModeImportGEP"] = 0x20;
    double_->Textes["StrCodeMatiereGEPCourante"] = "030201";
    double_->Decoupes = {12, 13};
    IPtr<IEchangesGEPMoteur> e = EchangesGEPMoteur();
    ASSERT_EQ(GetEchangesGEPMoteur().get(), e.get());
    EXPECT_TRUE(e->AccederGroupeGEPParNom(2, "Latin"));
    EXPECT_FALSE(e->GroupeCorrespondAuGroupeGEP(4, 5)) << "not set: false";
    EXPECT_EQ(e->ModeImportGEP(), 0x20u);
    EXPECT_EQ(e->StrCodeMatiereGEPCourante(), "030201");
    EXPECT_EQ(e->FractionnerCoursPourServices(false, true), (TCardinalDynArray{12, 13}));
    e->AjouterGroupesAuxCours(true, false, true);
    EXPECT_FALSE(e->EtablissementParticipeAImport(3, -1));
    EXPECT_EQ(double_->Appels, (std::vector<std::string>{
                                   "AccederGroupeGEPParNom 2 Latin", "GroupeCorrespondAuGroupeGEP 4 5", "ModeImportGEP",
                                   "StrCodeMatiereGEPCourante", "FractionnerCoursPourServices 0 1",
                                   "AjouterGroupesAuxCours 1 0 1", "EtablissementParticipeAImport 3 -1"}));
  }
  EXPECT_FALSE(GetEchangesGEPMoteur()) << "the previous registration is back";
}

// The groups added to the courses reach the registered exchanges with their three choices; the exports'
// form asks for every status without co-teaching over every establishment; without the exchanges nothing
// is done and nothing raises.
TEST(EchangesGEP, TheGroupsAddedToTheCoursesReachTheExchangesWithTheirChoices) {
  EXPECT_NO_THROW(AjouterGroupesAuxCoursPourExport());
  struct TCas {
    std::function<void()> Appel;
    const char* Attendu;
  };
  const TCas cas[] = {
      {[] { AjouterGroupesAuxCoursPourExport(); }, "AjouterGroupesAuxCours 0 1 0"},
      {[] { AjouterGroupesAuxCours(true, false, false); }, "AjouterGroupesAuxCours 1 0 0"},
      {[] { AjouterGroupesAuxCours(false, false, true); }, "AjouterGroupesAuxCours 0 0 1"},
      {[] { AjouterGroupesAuxCours(true, true, true); }, "AjouterGroupesAuxCours 1 1 1"},
  };
  for (const TCas& c : cas) {
    UniqueObjet<TEchangesGEPEssai> double_(Creer<TEchangesGEPEssai>());
    c.Appel();
    EXPECT_EQ(double_->Appels, std::vector<std::string>{c.Attendu});
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test

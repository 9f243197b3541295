// The load's steps that run the shared tables' single checks, with correction: the names step trims the
// subjects', national subjects', divisions' and groups' names through their services, the calendar step
// creates a calendar's missing whole-year links; a sound base is left as it was; and the corrections of a
// load run them only below their versions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "storage/timetable/corrections_apres_chargement.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "verify/catalogue_partage_a_l.h"
#include "verify/catalogue_partage_m_p.h"
#include "verify/catalogue_verifications.h"
#include "verify/support/catalogue_partage_essai.h"
#include "verify/support/chargement_version_essai.h"
#include "verify/verifications_apres_chargement.h"

namespace nv {
namespace NV_FICHIER {

using E = TypeEtapeApresChargement;

struct ApresChargementPartage : test::CataloguePartageEssai {
  test::TFabriqueArticles Fabrique{B()};
  IPtr<IEtapesApresChargementExternes> Etapes{
      Creer<TEtapesVerificationsApresChargement>(LignesVerificationsApresChargement(), nullptr)};
  uint32_t Matiere = Article(*B().FMatiere, [](TypeMatiere& m) {
    m.Libelle = "Maths ";
    m.Code = "MA";
  });
  uint32_t Groupe = Fabrique.Creer("TXiGroupeGEP");
  uint32_t Annee = AnneeComplete();
  uint32_t Vide = Alternance("", TypeOrigineCreationAlternance::OCA_Vide);
  uint32_t Calendrier = CataloguePartageEssai::Calendrier("C");
  ApresChargementPartage() {
    TypeGroupeGEP g = B().FGroupeGEP->Get(Groupe);
    g.Nom = TypeChaineCourte16(" G1");
    B().FGroupeGEP->ModifierArticle(Groupe, g);
    Relier(Vide, Annee, 0);
  }
  uint32_t LienAnnee() {
    return B()
        .FRelationAlternancePeriodeCalendrierCalendrier->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(
            Vide, Annee, Calendrier);
  }
};

TEST_F(ApresChargementPartage, LignesDesEtapesDansLeurOrdre) {
  // The shared tables' checks of each step, in the step's order whichever catalogue holds them.
  std::vector<std::pair<E, TVerificationUnitaireBase>> attendues = {
      {E::L16_VerifierNomsAvecTrim, &SurBaseChargee<&VerifierSiCodeEtLibelleMatiereAvecTrim>},
      {E::L16_VerifierNomsAvecTrim, &SurBaseChargee<&VerifierSiCodeEtLibelleMatiereGEPAvecTrim>},
      {E::L16_VerifierNomsAvecTrim, &SurBaseChargee<&VerifierSiNomDivisionGEPAvecTrim>},
      {E::L16_VerifierNomsAvecTrim, &SurBaseChargee<&VerifierSiNomOuPrenomProfesseurAvecTrim>},
      {E::L16_VerifierNomsAvecTrim, &SurBaseChargee<&VerifierSiNomOuPrenomProfesseurGEPAvecTrim>},
      {E::L16_VerifierNomsAvecTrim, &SurBaseChargee<&VerifierSiNomGroupeGEPAvecTrim>},
      {E::L16_VerifierNomsAvecTrim, &SurBaseChargee<&VerifierSiNomSalleAvecTrim>},
      {E::L16_VerifierNomsAvecTrim, &SurBaseChargee<&VerifierSiNomSalleGEPAvecTrim>},
      {E::L16_VerifierNomsAvecTrim, &SurBaseChargee<&VerifierSiClesUniquesDeResponsableAvecTrim>},
      {E::L16_VerifierNomsAvecTrim, &SurBaseChargee<&VerifierSiClesUniquesDeResponsableGEPAvecTrim>},
      {E::L24_MaxHeuresEtCalendrier, &SurBaseChargee<&VerifierRelationsOKAvecAnneeComplete>}};
  std::vector<std::pair<E, TVerificationUnitaireBase>> vues;
  for (const TLigneVerificationApresChargement& l : LignesVerificationsApresChargement())
    if (l.Etape == E::L16_VerifierNomsAvecTrim || l.Etape == E::L24_MaxHeuresEtCalendrier) {
      for (const auto& a : attendues)
        if (a.second == l.Verifier) vues.push_back({l.Etape, l.Verifier});
    }
  EXPECT_EQ(vues, attendues);
}

TEST_F(ApresChargementPartage, NomsRognesEtLiensCreesParLeursEtapes) {
  Etapes->Executer(E::L24_MaxHeuresEtCalendrier, B(), true);
  EXPECT_NE(LienAnnee(), 0u);
  EXPECT_EQ(B().FMatiere->Get(Matiere).Libelle, "Maths ");
  Etapes->Executer(E::L16_VerifierNomsAvecTrim, B(), false);
  EXPECT_EQ(B().FMatiere->Get(Matiere).Libelle, "Maths");
  EXPECT_EQ(B().FGroupeGEP->Get(Groupe).Nom, "G1");
  // Sound now: the steps change nothing more.
  const uint32_t liens = B().FRelationAlternancePeriodeCalendrierCalendrier->NombreArticles();
  Etapes->Executer(E::L16_VerifierNomsAvecTrim, B(), false);
  Etapes->Executer(E::L24_MaxHeuresEtCalendrier, B(), false);
  EXPECT_EQ(B().FRelationAlternancePeriodeCalendrierCalendrier->NombreArticles(), liens);
  EXPECT_EQ(B().FMatiere->Get(Matiere).Libelle, "Maths");
}

}  // namespace NV_FICHIER
}  // namespace nv

namespace nv {
namespace NV_FICHIER {

using test::VersionZYV;

// The server's corrections of a load, with the verifiers' steps registered in front of the others.
struct ChargementVersion : ApresChargementPartage {
  test::TEtapesVerificationsEnregistrees Enregistrees;
  bool Charger(const TypeVersion& AVersion) { return test::ChargerAVersion(B(), Base.Rang(), AVersion); }
};

TEST_F(ChargementVersion, LiensSous16011EtNomsSous15) {
  EXPECT_TRUE(Charger(VersionZYV(16, 0, 3, 11)));
  EXPECT_EQ(LienAnnee(), 0u);
  EXPECT_TRUE(Charger(VersionZYV(16, 0, 1, 1)));
  EXPECT_EQ(LienAnnee(), 0u);
  EXPECT_TRUE(Charger(VersionZYV(16, 0, 1, 0)));
  EXPECT_NE(LienAnnee(), 0u);
  // The names' step is a 14.x base's only.
  EXPECT_EQ(B().FMatiere->Get(Matiere).Libelle, "Maths ");
  EXPECT_EQ(B().FGroupeGEP->Get(Groupe).Nom, " G1");
  Charger(VersionZYV(14, 0, 5, 0));
  EXPECT_EQ(B().FMatiere->Get(Matiere).Libelle, "Maths");
  EXPECT_EQ(B().FGroupeGEP->Get(Groupe).Nom, "G1");
}

}  // namespace NV_FICHIER
}  // namespace nv

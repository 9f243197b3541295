// The timetable base with the blocks of this layer: the base's directory holds them (the year block
// keeping the base's grid block), its tables read them through their narrow interfaces, and a new base's
// grid and site blocks take the chosen places.
#include <gtest/gtest.h>

#include "model/params/initialisation_blocs.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_previsionnel.h"
#include "model/params/parametres_ressources.h"
#include "model/params/support/parametres_drv_essai.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(BaseXiZYVAvecBlocs, TheDirectoryHoldsTheBlocksAndTheTablesReadThem) {
  TBaseEssai<TBaseXiZYV> base;
  TParametresGrille* grille = base->FParametresGrille;
  TParametresAnnee* annee = base->FParametresAnnee;
  ASSERT_NE(grille, nullptr);
  ASSERT_NE(annee, nullptr);
  EXPECT_EQ(annee->ParametresGrille(), grille);
  EXPECT_EQ(base->ParametresBaseDIndice(0), grille);
  EXPECT_EQ(base->ParametresBaseDIndice(1), annee);
  EXPECT_EQ(base->FMatiere->FParametresPrevisionnel,
            static_cast<const TParametresPrevisionnelMatiere*>(base->FParametresPrevisionnel));
  EXPECT_EQ(base->FClasse->FParametresGrille, static_cast<const TParametresGrilleContraintes*>(grille));
  EXPECT_EQ(base->FProfesseur->FParametresRessources,
            static_cast<const TParametresRessourcesProfesseur*>(base->FParametresRessources));
  EXPECT_EQ(base->NombreParametresBase(), 14);
  EXPECT_EQ(base->NombreTables(), 191);
  EXPECT_EQ(base->NombreRequetes(), 51);
}

TEST(BaseXiZYVAvecBlocs, ANewBasesGridAndSiteTakeTheChosenSequencesAndPlaces) {
  TBaseEssai<TBaseXiZYV> base;
  TParametresAnnee* annee = base->FParametresAnnee;
  annee->SetHorloge(&MaintenantEssai);
  annee->SetFichierVacances("/nonexistent/vacances.xml");
  TypeParametresGrilleNouvelleBase valeurs;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
  valeurs.SequencesParJour = 4;
  valeurs.PlacesParSequence = 2;
  InitialiserParametresNouvelleBase(*base.BaseXi, valeurs);
  const TParametresGrille* grille = base->FParametresGrille;
  EXPECT_EQ(grille->PlacesParJour(), 8u);
  EXPECT_EQ(grille->PlacesParSequence(), 2u);
  // The site block is set for a day of 8 places.
  TParametresSite huit, vingt;
  huit.InitialiserSite(8);
  vingt.InitialiserSite(20);
  ASSERT_FALSE(huit.Valeurs() == vingt.Valeurs());
  EXPECT_TRUE(base->FParametresSite->Valeurs() == huit.Valeurs());
  // A new subject takes the forecast block's group size once the block has its values.
  TypeMatiere matiere;
  base->FMatiere->InitialiserArticle(matiere);
  EXPECT_EQ(matiere.EffectifParGroupe, base->FParametresPrevisionnel->NombreElevesParGroupeParDefaut());
}

}  // namespace NV_FICHIER
}  // namespace nv::test

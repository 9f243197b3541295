// The reading of a GEP folder as the program makes it, over the product's own local services (the
// product imports' test base, exchange/import_produit/support/base_import_essai.h) and the outside changes
// the server program registers: the files written by python3-dbf go into the GEP tables through the
// services' interfaces, a second reading clears them first and makes the same again, the establishments
// take the construction origin GEP, and every other table stays as it was.
#include "exchange/gep/lecture_dossier_gep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/infos_champs.h"
#include "core/support/dossier_temporaire.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "exchange/gep/support/dossiers_gep.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv::test {
namespace NV_FICHIER {

// Every table but the GEP ones and the establishments', dumped: each live article with its fields.
std::vector<std::string> AutresTables(TBaseXi& ABase) {
  std::vector<std::string> images;
  for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
    TXiClientServeur_& table = *ABase.TableDIndice(i);
    const std::string nom = table.ClassName();
    if (nom.find("GEP") != std::string::npos || nom == "TXiEtablissementBase") continue;
    std::string image = nom + "\n";
    for (uint32_t n : table.NumerosArticles()) {
      image += std::to_string(n) + ":";
      for (const std::string& champ : table.GetInfosChamps()->StrContenu(table.ContenuArticle_(n), true))
        image += champ + ";";
      image += "\n";
    }
    images.push_back(image);
  }
  return images;
}

TEST(LectureDossierGEP, LesFichiersVontDansLesTablesGEPParLesServicesDuProduit) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  if (base.FEtablissementBase->NombreArticles() == 0)
    essai.Base.Article(*base.FEtablissementBase,
                       [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
  // The empty contract a new base holds, which the GEP classes and groups refer to.
  base.FContrat->SetNumeroArticleVide(essai.Base.Article(*base.FContrat, [](TypeContrat&) {}));
  DossierTemporaire dossier;
  ASSERT_TRUE(EcrireDossierGEP(
      dossier.Chemin(), {"X_PRG.DBF@MATIMN C(6); MEFLCF C(6); MEFLCM C(5); PRGELE C(1)=",
                         "X_TMT.DBF@MATIMN C(6); MATILC C(25)=MATH|Maths", "X_TMC.DBF@MOCOCO C(2)=CG",
                         "X_IND.DBF@NUMIND C(10); AINOMU C(30); AIPREN C(16)=101|DUPONT|Anne",
                         "X_DIV.DBF@DIVCOD C(8); DIVEFCO N(4,0)=3A|20", "X_GRO.DBF@GROCOD C(8); GROEFCO N(4,0)=LATIN|8",
                         "X_GPD.DBF@GROCOD C(8); DIVCOD C(8); GPDEFCO N(4,0)=LATIN|3A|5",
                         "X_MEN.DBF@MATIMN C(6); MENNUM C(5); MOCOCO C(2); NUMIND C(10); ELSTTY C(1); ELSTCO C(8)="
                         "MATH|A0007|CG|101|D|3A;MATH|A0008|CG|101|G|LATIN"}));
  const std::vector<std::string> avant = AutresTables(base);
  ASSERT_GT(avant.size(), 20u);
  TActionsLectureGEPBase actions;
  for (int fois = 1; fois <= 2; ++fois) {
    SCOPED_TRACE(fois);
    essai.Espion->Oublier();
    TLectureDossierGEP lecture(ModeGEPConstruireBase, TypeModeImportExport::ImportGEP, actions);
    int32_t trouves = 0;
    ASSERT_TRUE(lecture.Decrire(dossier.Chemin(), true, trouves));
    ASSERT_TRUE(lecture.Lire(0));
    EXPECT_EQ(base.FMatiereGEP->NombreArticles(), 1u);
    EXPECT_EQ(base.FProfesseurGEP->NombreArticles(), 1u);
    EXPECT_EQ(base.FDivisionGEP->NombreArticles(), 2u);
    EXPECT_EQ(base.FGroupeGEP->NombreArticles(), 1u);
    EXPECT_EQ(base.FRelationGroupeDivisionGEP->NombreArticles(), 2u);
    EXPECT_EQ(base.FServiceGEP->NombreArticles(), 2u);
    EXPECT_EQ(actions.NumeroServiceGEPAGenerer(), 8u);
    for (const char* service : {"IServiceMatiereGEP", "IServiceProfesseurGEP", "IServiceDivisionGEP",
                                "IServiceGroupeGEP", "IServiceRelationGroupeDivisionGEP", "IServiceServiceGEP"})
      EXPECT_NE(std::find(essai.Espion->Appels.begin(), essai.Espion->Appels.end(), service),
                essai.Espion->Appels.end())
          << service;
  }
  for (uint32_t n : base.FEtablissementBase->NumerosArticles())
    EXPECT_EQ(base.FEtablissementBase->Get(n).OrigineConstruction, TypeOrigineConstruction::OC_GEP);
  EXPECT_EQ(AutresTables(base), avant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

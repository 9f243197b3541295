// The SCONET import on the base the server program serves (its base side over a temporary data folder)
// while a scripted client is logged into the server component (serveur/support/base_servie_client_essai.h): the
// import's GEP records and pupils reach the client as notifications naming their tables;
// the base closed without being saved holds what the import wrote from its journal alone, and saved,
// closed and reopened it holds the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exchange/national/import_sconet.h"
#include "exchange/national/support/base_sconet_essai.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "serveur/support/base_servie_client_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// What the import leaves that the base stores: the GEP pupils with their division, the GEP divisions and
// subjects, the timetable's pupils; sorted (the GEP responsibles live in memory only).
std::vector<std::string> Importes(TBaseXiZYV& ABase) {
  std::vector<std::string> lignes;
  for (uint32_t n : ABase.FEleveGEP->NumerosArticles()) {
    const TypeEleveGEP e = ABase.FEleveGEP->Get(n);
    lignes.push_back("eleve_gep " + e.Nom.VersChaine() + " " + e.Prenom.VersChaine() + " " +
                     std::to_string(e.NumeroDivision));
  }
  for (uint32_t n : ABase.FDivisionGEP->NumerosArticles())
    lignes.push_back("division_gep " + ABase.FDivisionGEP->Get(n).Nom.VersChaine());
  for (uint32_t n : ABase.FMatiereGEP->NumerosArticles())
    lignes.push_back("matiere_gep " + ABase.FMatiereGEP->Get(n).Code.VersChaine());
  for (uint32_t n : ABase.FEleve->NumerosArticles())
    lignes.push_back("eleve " + ABase.FEleve->Get(n).Nom.VersChaine() + " " + ABase.FEleve->Get(n).Prenom.VersChaine());
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

class ImportSconetServie : public BaseServieAvecClient {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt("exchange_national_tests"); }
};

TEST_F(ImportSconetServie, LImportEstNotifieAuClientJournaliseEtEnregistre) {
  TParametresImportSconet p;
  for (const auto& [racine, chemin] : FichiersBEE()) p.Chemins.push_back(chemin);
  const TResultatImportSconet r = ImporterFichiersSconet(p);
  std::string lignes;
  for (const std::string& l : r.Lignes) lignes += l + "\n";
  ASSERT_TRUE(r.Reussi) << lignes;
  const std::string octets = Notifie();
  for (const char* table : {"MATIEREGEP", "MEFGEP", "DIVISIONGEP", "ELEVEGEP", "ELEVE"})
    EXPECT_GT(Changements(octets, table), 0u) << table;
  const std::vector<std::string> importes = Importes(Servie());
  for (const char* ligne : {"eleve MARTIN LEA", "eleve PETIT ZOE", "matiere_gep MATHS"})
    EXPECT_NE(std::find(importes.begin(), importes.end(), ligne), importes.end())
        << ligne << " " << testing::PrintToString(importes);

  // Closed without being saved: the journal alone gives the import back; saved and reopened, the same.
  ASSERT_NO_FATAL_FAILURE(RouvrirSansEnregistrer());
  EXPECT_EQ(Importes(Servie()), importes);
  ASSERT_NO_FATAL_FAILURE(RouvrirApresEnregistrement());
  EXPECT_EQ(Importes(Servie()), importes);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

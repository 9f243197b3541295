// The unique names of the shared tables over the real services: a name with blanks at its ends is
// reported "existe déjà sans espaces" when its trimmed key is taken, "contient des espaces" otherwise,
// and renamed through its service to the trimmed key or its first free suffix (a national subject's code
// of six characters keeping its suffix; a national subject whose label alone holds a blank getting a
// suffixed code, its label trimmed); a rename the service refuses is followed, on the second pass, by the
// deletion through the service with the table's text and " numero n"; the single checks answer True on
// sound tables and False once they corrected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "verify/catalogue_partage_a_l.h"
#include "verify/catalogue_partage_m_p.h"
#include "verify/support/catalogue_partage_essai.h"
#include "verify/support/images_tables.h"

namespace nv {
namespace NV_FICHIER {

struct NomsPartage : test::CataloguePartageEssai {
  test::TFabriqueArticles Fabrique{B()};
  uint32_t Etablissement = Fabrique.Creer("TXiEtablissementBase");
  uint32_t Contrat = Fabrique.Creer("TXiContrat");

  uint32_t Matiere(const std::string& ALibelle, const std::string& ACode) {
    return Article(*B().FMatiere, [&](TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.Code = ACode;
    });
  }
  uint32_t MatiereGEP(const std::string& ACode, const std::string& ALibelle) {
    return Article(*B().FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = TypeChaineCourte6(ACode);
      m.Matricule = TypeChaineCourte6(std::to_string(B().FMatiereGEP->NombreArticles() + 1));
      m.Libelle = TypeChaineCourte25(ALibelle);
      m.NumeroEtablissementBase = Etablissement;
    });
  }
  uint32_t Division(const std::string& ANom, bool APartie = false) {
    return Article(*B().FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = TypeChaineCourte16(ANom);
      d.Partie = APartie;
      d.NumeroEtablissementBase = Etablissement;
      d.NumeroContrat = Contrat;
    });
  }
  uint32_t Groupe(const std::string& ANom) {
    return Article(*B().FGroupeGEP, [&](TypeGroupeGEP& g) {
      g.Nom = TypeChaineCourte16(ANom);
      g.NumeroEtablissementBase = Etablissement;
      g.NumeroContrat = Contrat;
    });
  }
  std::vector<std::string> Images() { return test::Images(B(), nullptr); }
  bool Unitaire(bool (*AVerifier)(TBaseXiDrv&, TOptionsVerification*), TypeOptionsVerification AOptions) {
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(AOptions, false));
    return AVerifier(B(), options.get());
  }
};

TEST_F(NomsPartage, MatieresRenommeesAuCoupleRogneOuALeurSuffixe) {
  Matiere("Maths", "MA");
  const uint32_t prise = Matiere("Maths ", " MA");
  const uint32_t libre = Matiere(" Physique", "PH ");
  // Without correction the single checks report and change nothing.
  const std::vector<std::string> avant = Images();
  EXPECT_FALSE(Unitaire(&VerifierSiCodeEtLibelleMatiereAvecTrim, Sans));
  EXPECT_TRUE(Unitaire(&VerifierSiCodeEtLibelleMatiereGEPAvecTrim, Sans));
  EXPECT_EQ(Images(), avant);
  const std::vector<std::string> attendu = {
      Num("La matiere courante existe déjà sans espaces", prise),
      Num("Correction Code ou/et Libelle pour la Matiere ", prise),
      Num("Le code ou libelle de la matiere courante contient des espaces ", libre),
      Num("Correction Code ou/et Libelle pour la Matiere ", libre),
  };
  EXPECT_EQ(Verifier(B().FMatiere, Avec), attendu);
  EXPECT_EQ(B().FMatiere->Get(prise).Libelle, "Maths_1");
  EXPECT_EQ(B().FMatiere->Get(prise).Code, "MA_1");
  EXPECT_EQ(B().FMatiere->Get(libre).Libelle, "Physique");
  EXPECT_EQ(B().FMatiere->Get(libre).Code, "PH");
  EXPECT_TRUE(Unitaire(&VerifierSiCodeEtLibelleMatiereAvecTrim, Avec));
}

TEST_F(NomsPartage, MatieresGEPCodeSuffixeDansSixCaracteres) {
  MatiereGEP("ABCDE", "Lettres");
  const uint32_t six = MatiereGEP("ABCDE ", "Lettres bis");
  const uint32_t libelle = MatiereGEP("XYZ", "Libelle ");
  const uint32_t libre = MatiereGEP(" LIB", "Libre");
  const std::vector<std::string> attendu = {
      Num("La matiere GEP courante existe déjà avec code sans espaces", six),
      Num("Correction d'espaces pour la Matiere GEP ", six),
      Num("La matiere GEP courante existe déjà avec code sans espaces", libelle),
      Num("Correction d'espaces pour la Matiere GEP ", libelle),
      Num("La matiere GEP courante contient des espaces sur code et/ou libelle", libre),
      Num("Correction d'espaces pour la Matiere GEP ", libre),
  };
  EXPECT_EQ(Verifier(B().FMatiereGEP, Avec), attendu);
  // Never a duplicate: the code's base is cut so that its suffix fits.
  EXPECT_EQ(B().FMatiereGEP->Get(six).Code, "ABCD_1");
  EXPECT_EQ(B().FMatiereGEP->Get(six).Libelle, "Lettres bis");
  EXPECT_EQ(B().FMatiereGEP->Get(libelle).Code, "XYZ_1");
  EXPECT_EQ(B().FMatiereGEP->Get(libelle).Libelle, "Libelle");
  EXPECT_EQ(B().FMatiereGEP->Get(libre).Code, "LIB");
  EXPECT_TRUE(Unitaire(&VerifierSiCodeEtLibelleMatiereGEPAvecTrim, Sans));
}

TEST_F(NomsPartage, DivisionsEtGroupesGEP) {
  Division("3A");
  const uint32_t prise = Division(" 3A");
  // The same name in parts is another key.
  Division("4B", true);
  const uint32_t autreCle = Division("4B ");
  Groupe("G2");
  const uint32_t groupe = Groupe("G1 ");
  EXPECT_FALSE(Unitaire(&VerifierSiNomDivisionGEPAvecTrim, Sans));
  EXPECT_EQ(VerifierSeul(B().FDivisionGEP, Creer<TVerificateurNomDivisionGEPSansTrim>(nullptr), Avec),
            (std::vector<std::string>{Num("Le nom de la divisiongep courante existe déjà sans espaces ", prise),
                                      Num("Correction Nom pour la division GEP ", prise),
                                      Num("Le nom de la classe courante contient des espaces ", autreCle),
                                      Num("Correction Nom pour la division GEP ", autreCle)}));
  EXPECT_EQ(B().FDivisionGEP->Get(prise).Nom, "3A_1");
  EXPECT_EQ(B().FDivisionGEP->Get(autreCle).Nom, "4B");
  EXPECT_TRUE(Unitaire(&VerifierSiNomDivisionGEPAvecTrim, Sans));
  EXPECT_FALSE(Unitaire(&VerifierSiNomGroupeGEPAvecTrim, Avec));
  EXPECT_EQ(B().FGroupeGEP->Get(groupe).Nom, "G1");
  EXPECT_TRUE(Unitaire(&VerifierSiNomGroupeGEPAvecTrim, Avec));
}

TEST_F(NomsPartage, RenommageRefuseSupprimeAuSecondPassage) {
  // Every candidate is taken: "_98", kept without a lookup, is refused by the service.
  Groupe("G");
  for (int i = 1; i <= 98; ++i) Groupe("G_" + std::to_string(i));
  const uint32_t groupe = Groupe("G ");
  EXPECT_EQ(VerifierSeul(B().FGroupeGEP, Creer<TVerificateurNomSansTrimDeGroupeGEP>(nullptr), Avec),
            (std::vector<std::string>{Num("Le groupe gep courant existe déjà sans espaces ", groupe),
                                      Num("Correction Nom pour groupe GEP", groupe),
                                      Num("Le groupe gep courant existe déjà sans espaces ", groupe),
                                      "Suppression du GroupeGEP numero " + std::to_string(groupe)}));
  EXPECT_FALSE(B().FGroupeGEP->Existe(groupe));
  EXPECT_EQ(B().FGroupeGEP->NombreArticles(), 99u);
  // Without the service, the deletion fails too: its text, and the group is left.
  const uint32_t seul = Groupe("H ");
  const uint32_t avant = B().FGroupeGEP->NombreArticles();
  B().ListeProxies()->SetProxy(IServiceGroupeGEP::IID, nullptr);
  EXPECT_EQ(VerifierSeul(B().FGroupeGEP, Creer<TVerificateurNomSansTrimDeGroupeGEP>(nullptr), Avec),
            (std::vector<std::string>{Num("Le nom du groupe gep contient des espaces ", seul),
                                      Num("Correction Nom pour groupe GEP", seul),
                                      Num("Le nom du groupe gep contient des espaces ", seul),
                                      "Suppression impossible pour le GroupeGEP numero " + std::to_string(seul)}));
  EXPECT_EQ(B().FGroupeGEP->NombreArticles(), avant);
  EXPECT_EQ(B().FGroupeGEP->Get(seul).Nom, "H ");
}

}  // namespace NV_FICHIER
}  // namespace nv

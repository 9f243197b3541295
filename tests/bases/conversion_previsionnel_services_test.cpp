// The forecast conversion of the two bases of the 14 format (serveur/support/conversion_previsionnel_fichiers_essai.h)
// as the server loads them, with the real forecast services: the forecast services, courses, alignments,
// teachers, level structures, class structures and their relation tables are the services of the bases;
// the services of the subject-MEF relations, of the forecast classes and of the teachers' relations, which
// the conversion reaches too, stay the doubles the conversion's own tests use. Each load is dumped and
// compared with the dump worked out by hand from the services' rules (tests/serveur/data, the files
// "_services"); loaded twice, the same file gives the same dump, and a converted base saved and opened
// again is not converted again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "core/support/textes_erreurs.h"
#include "kernel/support/identifiants_doubles.h"
#include "net/services/support/doubles_conversion_previsionnel_essai.h"
#include "serveur/conversion_previsionnel_serveur.h"
#include "serveur/support/conversion_previsionnel_fichiers_essai.h"
#include "services/shared/service_structure_classe_prev.h"
#include "services/timetable/service_service_previsionnel.h"
#include "services/timetable/services_alignements_previsionnels.h"
#include "services/timetable/services_cours_previsionnels.h"
#include "services/timetable/services_professeurs_previsionnels.h"
#include "services/timetable/services_relations_previsionnel.h"
#include "services/timetable/services_structures_prv.h"

namespace nv::test {
namespace {

using namespace fichiers14;

// The real forecast services on the read base's proxy list, the doubles of the services outside the forecast
// beside them.
struct TServicesReels {
  explicit TServicesReels(TBaseLue& ALue)
      : RelationsMEF(Journal, *ALue.BaseXi),
        Classes(Journal, *ALue.BaseXi),
        ProfNiveau(Journal, *ALue.BaseXi),
        ProfMatiere(Journal, *ALue.BaseXi) {
    TListeProxiesServicesInvocables* p = ALue.BaseXi->ListeProxies();
    auto proxy = [&]<class I>(I* AService) { p->SetProxy(I::IID, NouveauProxy(I::IID, AService)); };
    proxy(static_cast<IServiceRelationMatiereMEF*>(&RelationsMEF));
    proxy(static_cast<IServiceRelationRelationsMatiereMEF*>(&RelationsMEF));
    proxy(static_cast<IServiceClassePrev*>(&Classes));
    proxy(static_cast<IServiceRelationProfNiveau*>(&ProfNiveau));
    proxy(static_cast<IServiceRelationProfMatiere*>(&ProfMatiere));
    TNetBase* net = ALue.Base;
    TBaseXi* base = ALue.BaseXi;
    // Each registers its proxy on the list, which keeps it alive.
    Creer<TServiceServicePrevisionnel>(p, net, base);
    Creer<TServiceRelationServicesPrevisionnels>(p, net, base);
    Creer<TServiceRelationServicePrevisionnelMatiereMEF>(p, net, base);
    Creer<TServiceRelationStructureServiceClassePrev>(p, net, base);
    Creer<TServiceStructureClassePrev>(p, net, base);
    Creer<TServiceCoursPrevisionnel>(p, net, base);
    Creer<TServiceAlignementPrevisionnel>(p, net, base);
    Creer<TServiceAlignementMatierePrevisionnel>(p, net, base);
    Creer<TServiceProfesseurPrevisionnel>(p, net, base);
    Creer<TServiceRelationProfesseurPrevisionnel>(p, net, base);
    Creer<TServiceStructurePRV>(p, net, base);
    Creer<TServiceRelationDisciplineStructurePRV>(p, net, base);
  }
  TJournalAppels Journal;
  TRelationMatiereMEFEssai RelationsMEF;
  TClassePrevEssai Classes;
  TRelationProfNiveauEssai ProfNiveau;
  TRelationProfMatiereEssai ProfMatiere;
};

std::string DumpServices(const std::string& ANom) {
  return DumpDeFichier(std::string(NV_RACINE_SOURCES) + "/tests/serveur/data/" + ANom);
}

class ConversionPrevisionnelServices : public ::testing::Test {
 protected:
  ConversionPrevisionnelServices() : FApplication(VersionEcritureZYV()) {}
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    FNom = FDossier / "Base.zyv";
    TBaseLue nouvelle(0);
    IPtr<IErreur> erreur;
    nouvelle.Base->CreerBaseAvecFichiers(FNom, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    nouvelle.Base->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    FNouvelle = LireFichier(FNom);
    TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
    EnregistrerConversionPrevisionnelApresChargement();
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
  }
  void Ecrire(const TTables& ATables) { EcrireFichier(FNom, Fichier14(FNouvelle, VersionZYV(14, 0, 98, 0), ATables)); }
  // The file read by a server base with the real forecast services; what the read reports in AErreur.
  std::string LireEtDumper(std::string* AErreur = nullptr, bool AEnregistrer = false) {
    TBaseLue lue(0);
    TServicesReels services(lue);
    IPtr<IErreur> erreur;
    lue.Base->LireBaseDepuisFichiers(FNom, {}, nullptr, 0, 0, nullptr, erreur);
    if (AErreur) *AErreur = erreur ? TexteErreur(erreur) : "";
    EXPECT_TRUE(lue.Base->GetBaseChargee());
    if (AEnregistrer) {
      IPtr<IErreur> ecriture;
      lue.Base->EcrireBase(nullptr, nullptr, nullptr, ecriture);
      EXPECT_EQ(ecriture, nullptr) << TexteErreur(ecriture);
    }
    FAppels = services.Journal.Appels;
    return Dump(*lue.BaseXi);
  }
  std::vector<std::string> EvenementsConversion() const {
    std::vector<std::string> evenements;
    for (const std::string& e :
         FJournaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Description, &TEvenementEspion::Detail}))
      if (e.find(MsgConversionPrevisionnelEchec) != std::string::npos) evenements.push_back(e);
    return evenements;
  }

  ApplicationEnregistree FApplication;
  TChiffrementTestInstalle FChiffrement;
  TJournauxEspionEnregistre FJournaux;
  DossierTemporaire FDossier;
  std::string FNom;
  std::string FNouvelle;
  std::vector<std::string> FAppels;
};

TEST_F(ConversionPrevisionnelServices, AvecClassesPrevLeDumpDeReference) {
  Ecrire(BaseAvecClasses());
  const std::string attendu = DumpServices("conversion_previsionnel_avec_classes_services.txt");
  for (int chargement = 0; chargement < 2; ++chargement) {
    SCOPED_TRACE(chargement);
    std::string erreur;
    EXPECT_EQ(LireEtDumper(&erreur), attendu);
    EXPECT_EQ(erreur, "");
  }
  EXPECT_EQ(EvenementsConversion(), std::vector<std::string>{});
}

TEST_F(ConversionPrevisionnelServices, SansClassesPrevLeDumpDeReference) {
  Ecrire(BaseSansClasses());
  const std::string attendu = DumpServices("conversion_previsionnel_sans_classes_services.txt");
  for (int chargement = 0; chargement < 2; ++chargement) {
    SCOPED_TRACE(chargement);
    EXPECT_EQ(LireEtDumper(), attendu);
  }
  EXPECT_EQ(EvenementsConversion(), std::vector<std::string>{});
}

TEST_F(ConversionPrevisionnelServices, ConvertieEnregistreeEtRouverteALeMemeDump) {
  for (const auto& [tables, reference] :
       {std::pair{BaseAvecClasses(), "conversion_previsionnel_avec_classes_services.txt"},
        std::pair{BaseSansClasses(), "conversion_previsionnel_sans_classes_services.txt"}}) {
    SCOPED_TRACE(reference);
    Ecrire(tables);
    const std::string attendu = DumpServices(reference);
    EXPECT_EQ(LireEtDumper(nullptr, true), attendu);
    EXPECT_EQ(LireEtDumper(), attendu);
    EXPECT_EQ(FAppels, std::vector<std::string>{}) << "not converted again";
  }
  EXPECT_EQ(EvenementsConversion(), std::vector<std::string>{});
}

}  // namespace
}  // namespace nv::test

// The forecast conversion of old bases as the server loads them: two base files of the 14 format built
// here byte by byte from the stored layouts of their tables (one with forecast classes, one without),
// read by a server base whose after-load corrections run the conversion over doubles of the services it
// calls (tests/net/services/support), then dumped as text (the forecast tables, references by ident)
// and compared with the dumps worked out by hand in tests/serveur/data. The same file loaded twice
// gives the same dump; the converted base saved and opened again is not converted again and gives the
// same dump; a conversion that fails takes its changes back, is written to the event journal and leaves
// the file as it was, so that the next load converts it whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/octets.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "core/support/textes_erreurs.h"
#include "engine/domain/support/services_previsionnel_essai.h"
#include "kernel/liste_net_bases.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "net/services/support/doubles_conversion_previsionnel_essai.h"
#include "serveur/conversion_previsionnel_serveur.h"
#include "serveur/support/conversion_previsionnel_fichiers_essai.h"
#include "storage/timetable/net_base_serveur.h"
#include "storage/timetable/net_table_zyv_service_previsionnel.h"
#include "storage/timetable/support/base_format15_essai.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/net_base_zyv_essai.h"
#include "storage/timetable/support/parametres_zyv_stockes.h"

namespace nv::test {
namespace NV_FICHIER {

using namespace fichiers14;

// The services the conversion calls, made on the base's tables.
struct TServicesConversion {
  explicit TServicesConversion(TBaseXiZYV& B)
      : RelationsMEF(Journal, B),
        StructuresPRV(Journal, B),
        Services(Journal, B),
        LiensServices(Journal, B),
        LiensMEF(Journal, B),
        LiensStructures(Journal, B),
        StructuresClasse(Journal, B),
        Cours(Journal, B),
        Alignements(Journal, B),
        Postes(Journal, B),
        Classes(Journal, B),
        ProfNiveau(Journal, B),
        ProfMatiere(Journal, B) {
    TListeProxiesServicesInvocables* p = B.ListeProxies();
    auto proxy = [&]<class I>(I* AService) { p->SetProxy(I::IID, NouveauProxy(I::IID, AService)); };
    proxy(static_cast<IServiceRelationMatiereMEF*>(&RelationsMEF));
    proxy(static_cast<IServiceRelationRelationsMatiereMEF*>(&RelationsMEF));
    proxy(static_cast<IServiceStructurePRV*>(&StructuresPRV));
    proxy(static_cast<IServiceRelationDisciplineStructurePRV*>(&StructuresPRV));
    proxy(static_cast<IServiceServicePrevisionnel*>(&Services));
    proxy(static_cast<IServiceRelationServicesPrevisionnels*>(&LiensServices));
    proxy(static_cast<IServiceRelationServicePrevisionnelMatiereMEF*>(&LiensMEF));
    proxy(static_cast<IServiceRelationStructureServiceClassePrev*>(&LiensStructures));
    proxy(static_cast<IServiceStructureClassePrev*>(&StructuresClasse));
    proxy(static_cast<IServiceCoursPrevisionnel*>(&Cours));
    proxy(static_cast<IServiceAlignementPrevisionnel*>(&Alignements));
    proxy(static_cast<IServiceProfesseurPrevisionnel*>(&Postes));
    proxy(static_cast<IServiceClassePrev*>(&Classes));
    proxy(static_cast<IServiceRelationProfNiveau*>(&ProfNiveau));
    proxy(static_cast<IServiceRelationProfMatiere*>(&ProfMatiere));
  }
  TJournalAppels Journal;
  TRelationMatiereMEFEssai RelationsMEF;
  TStructuresPRVEssai StructuresPRV;
  TServicePrevEssai Services;
  TLienServicesEssai LiensServices;
  TLienServiceMEFEssai LiensMEF;
  TLienStructureServiceEssai LiensStructures;
  TStructureClasseEssai StructuresClasse;
  TCoursPrevEssai Cours;
  TAlignementPrevEssai Alignements;
  TProfPrevEssai Postes;
  TClassePrevEssai Classes;
  TRelationProfNiveauEssai ProfNiveau;
  TRelationProfMatiereEssai ProfMatiere;
};

// The dump worked out by hand, without its comment lines.
std::string DumpDeReference(const std::string& ANom) {
  return DumpDeFichier(std::string(NV_RACINE_SOURCES) + "/tests/serveur/data/" + ANom);
}

// The subject-MEF relations as the national exchanges know them, failing when asked whether a relation
// must carry a structure link: a step of the conversion raises.
class TRelationsMEFEnEchec : public TRelationsMEFEssai {
 public:
  bool DoitAvoirUneRelationStructureMatiereMEF(TBaseXiZYV&, uint32_t) override {
    throw Exception("relations nationales indisponibles");
  }
};

class ConversionPrevisionnelFichier : public ConversionFichiers14Essai {
 protected:
  // The file read by a server base with the conversion's services; their calls in AAppels.
  // AErreurLecture: what the read reports ("" when nothing); AEnregistrer: the base is saved after the load.
  std::string LireEtDumper(std::vector<std::string>* AAppels = nullptr, const std::string& AErreurLecture = "",
                           bool AEnregistrer = false,
                           const std::function<void(TBaseLue&, TServicesConversion&)>& APreparer = nullptr) {
    std::string erreur;
    const std::string dump = Lire(
        [&](TBaseLue& ALue) {
          auto services = std::make_unique<TServicesConversion>(*ALue.BaseXi);
          if (APreparer) APreparer(ALue, *services);
          return services;
        },
        AAppels, &erreur, AEnregistrer);
    EXPECT_EQ(erreur, AErreurLecture);
    return dump;
  }
  // What the read of the base without forecast classes reports: the lost class of both services.
  std::string LireErreur() const {
    const std::string classePerdue =
        "LireArticle SERVICEPREVISIONNEL : Erreur de convertion | Erreur conversion "
        "déserialisation TXiServicePrevisionnel | Article inexistant TXiClasse - IDENT = 0";
    return "Erreur lecture base | TNetFichier.Lire : Erreur de lecture " + FNom +
           " | Erreur de lecture donnees | Erreur de désérialisation NetDonnee SERVICEPREVISIONNEL | LireDonnee "
           "SERVICEPREVISIONNEL : Erreur chargement | " +
           classePerdue + " | " + classePerdue;
  }
};

// The base with forecast classes: its old class services rebuilt as forecast services, then repaired;
// the same file loaded twice gives the same forecast.
TEST_F(ConversionPrevisionnelFichier, AvecClassesPrevLeDumpDeReference) {
  Ecrire(BaseAvecClasses());
  const std::string attendu = DumpDeReference("conversion_previsionnel_avec_classes.txt");
  for (int chargement = 0; chargement < 2; ++chargement) {
    SCOPED_TRACE(chargement);
    std::vector<std::string> appels;
    EXPECT_EQ(LireEtDumper(&appels), attendu);
    EXPECT_TRUE(DansLOrdre(appels, {"ServicePrev.CreerSurModele 25",
                                    "ServicePrev.CreerSurModele 12",
                                    "ServicePrev.CreerSurModele 25",
                                    "ServicePrev.CreerSurModele 10",
                                    "ServicePrev.CreerSurModele 25",
                                    "LienServices.Creer 25 12",
                                    "ServicePrev.ModifierSurModele 25 fils 1",
                                    "ServicePrev.CreerFils 12 0",
                                    "ServicePrev.CreerFils 25 0",
                                    "ServicePrev.CreerFils 25 0",
                                    "LienServiceMEF.Creer 25 1",
                                    "LienServiceMEF.Creer 25 2",
                                    "LienServiceMEF.Creer 10 3",
                                    "LienServiceMEF.Creer 25 1",
                                    "ServicePrev.Supprimer 10",
                                    "LienStructureService.Creer 1 3",
                                    "LienStructureService.Creer 2 3",
                                    "LienStructureService.Creer 2 5",
                                    "StructureClasse.CreerSurModele 5",
                                    "StructureClasse.CreerSurModele 0",
                                    "StructureClasse.CreerDeServicePrev 12 7",
                                    "ServicePrev.CreerSelonRelation 4 2 1",
                                    "CreerSiNecessaireStructurePRV 1 7",
                                    "CreerSiNecessaireStructurePRV 2 7",
                                    "CreerSiNecessaireStructurePRV 4 7"}));
  }
  EXPECT_EQ(EvenementsConversion(), std::vector<std::string>{});
}

// The base without forecast classes: courses and services repaired, the classes made from the school's
// classes, the services without class deleted (the read reported their lost class), teachers for the
// subject alignments without any, the level structures of the relations that must have some asked.
TEST_F(ConversionPrevisionnelFichier, SansClassesPrevLeDumpDeReference) {
  Ecrire(BaseSansClasses());
  const std::string attendu = DumpDeReference("conversion_previsionnel_sans_classes.txt");
  const std::string classePerdue =
      "LireArticle SERVICEPREVISIONNEL : Erreur de convertion | Erreur conversion "
      "déserialisation TXiServicePrevisionnel | Article inexistant TXiClasse - IDENT = 0";
  const std::string erreurLecture = "Erreur lecture base | TNetFichier.Lire : Erreur de lecture " + FNom +
                                    " | Erreur de lecture donnees | Erreur de désérialisation NetDonnee "
                                    "SERVICEPREVISIONNEL | LireDonnee SERVICEPREVISIONNEL : Erreur chargement | " +
                                    classePerdue + " | " + classePerdue;
  for (int chargement = 0; chargement < 2; ++chargement) {
    SCOPED_TRACE(chargement);
    std::vector<std::string> appels;
    EXPECT_EQ(LireEtDumper(&appels, erreurLecture), attendu);
    EXPECT_EQ(appels,
              (std::vector<std::string>{
                  "ModifierRelationMere 2 2", "ServicePrev.ForcerDesactivation 1", "ClassePrev.CreerAPartirDesClasses",
                  "ServicePrev.ForcerDesactivation 0", "CoursPrev.Supprimer 1", "ServicePrev.Supprimer 25",
                  "ServicePrev.Supprimer 20", "AlignementPrev.SupprimerTableau 1 2 3 / 1", "ProfPrev.Creer 1 0 0",
                  "ProfPrev.Creer 2 0 0", "CreerSiNecessaireStructurePRV 1 7", "CreerSiNecessaireStructurePRV 2 7"}));
  }
  EXPECT_EQ(EvenementsConversion(), std::vector<std::string>{});
}

// The converter of the old services' classes, filled by the read, still answers while the conversion
// runs: when the forecast classes are made from the school's classes (here class 6B of the MEF, the
// class that service 1 had in the school's classes recorded for it then), service 1 takes it and stays.
TEST_F(ConversionPrevisionnelFichier, LeConvertisseurDesClassesRepondPendantLaConversion) {
  Ecrire(BaseSansClasses());
  bool present = false;
  uint32_t avant = 1;
  std::vector<std::string> appels;
  const std::string dump =
      LireEtDumper(&appels, LireErreur(), false, [&](TBaseLue& ALue, TServicesConversion& AServices) {
        AServices.Classes.Classes = [&ALue, &present, &avant] {
          // varies: the dictionary holds converters of every class, by name
          auto* convertisseur = dynamic_cast<TConvertisseurClassesDeServicePrevAvantZYV15*>(
              ALue.Base->Convertisseurs()->Get(NomConvertisseurClassesDeServicePrev));
          present = convertisseur != nullptr;
          if (!convertisseur) return;
          avant = convertisseur->GetNumeroClassePrev(1);
          TBaseXiZYV& b = *ALue.BaseXi;
          TypeClassePrev classe;
          b.FClassePrev->InitialiserArticle(classe);
          classe.Ident = 7;
          classe.Nom = "6B";
          classe.NumeroNiveau = b.FNiveau->IdentEnNumero(1);
          const uint32_t numero = b.FClassePrev->CreerArticle(classe);
          TypeRelationClassePrevMef mef;
          b.FRelationClassePrevMef->InitialiserArticle(mef);
          mef.Ident = 7;
          mef.NumeroClassePrev = numero;
          mef.NumeroMef = b.FMEF->IdentEnNumero(1);
          b.FRelationClassePrevMef->CreerArticle(mef);
          convertisseur->Ajouter(1, "6B");
        };
      });
  EXPECT_TRUE(present);
  EXPECT_EQ(avant, 0u) << "no class recorded by the read";
  EXPECT_TRUE(DansLOrdre(appels, {"ClassePrev.CreerAPartirDesClasses", "ServicePrev.ModifierSurModele 25 fils 0",
                                  "ServicePrev.Supprimer 20"}));
  EXPECT_EQ(std::count(appels.begin(), appels.end(), "ServicePrev.Supprimer 25"), 0);
  EXPECT_NE(dump.find("ServicePrevisionnel 1: pere=1 estPere=1 regroupement=0 desactive=0 fils="), std::string::npos)
      << dump;
  EXPECT_NE(dump.find(" classe=7 matiere=1 "), std::string::npos) << dump;
}

// A converted base saved is written in the current format; opened again, it is not converted again (no
// service called) and holds the same forecast.
TEST_F(ConversionPrevisionnelFichier, ConvertieEnregistreeEtRouverteALeMemeDump) {
  struct Cas {
    const char* Nom;
    TTables Tables;
    const char* Reference;
    bool ClassePerdue;
  };
  const Cas cas[] = {{"with forecast classes", BaseAvecClasses(), "conversion_previsionnel_avec_classes.txt", false},
                     {"without forecast classes", BaseSansClasses(), "conversion_previsionnel_sans_classes.txt", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Ecrire(c.Tables);
    const std::string attendu = DumpDeReference(c.Reference);
    std::vector<std::string> appels;
    const std::string erreurLecture = c.ClassePerdue ? LireErreur() : std::string();
    EXPECT_EQ(LireEtDumper(&appels, erreurLecture, true), attendu);
    EXPECT_FALSE(appels.empty());
    const std::string ecrit = LireFichier(FNom);
    ASSERT_GT(ecrit.size(), 2u);
    EXPECT_EQ(ecrit.substr(0, 2), Mot16(0x1045)) << "the current format's signature";
    EXPECT_EQ(LireEtDumper(&appels), attendu);
    EXPECT_EQ(appels, std::vector<std::string>{});
  }
}

// A step that raises ends the conversion and takes back every change made before it: the forecast is
// as read, the failure is in the event journal with the base's name and the message, the load goes on,
// the file is left as it was; the next load, without the failure, converts it whole.
TEST_F(ConversionPrevisionnelFichier, UneConversionEnEchecLaisseLaBaseCommeLueEtEstJournalisee) {
  Ecrire(BaseAvecClasses());
  const std::string avant = LireFichier(FNom);
  // The base as read, without its conversion.
  TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
  const std::string lue = LireEtDumper();
  EnregistrerConversionPrevisionnelApresChargement();
  ASSERT_NE(lue, DumpDeReference("conversion_previsionnel_avec_classes.txt"));
  {
    TRelationsMEFEnEchec relations;
    std::vector<std::string> appels;
    EXPECT_EQ(LireEtDumper(&appels), lue);
    EXPECT_TRUE(DansLOrdre(appels, {"ServicePrev.CreerSurModele 25", "ServicePrev.CreerSelonRelation 4 2 1"}))
        << "the steps before the failing one ran";
  }
  ASSERT_EQ(EvenementsConversion().size(), 1u);
  const std::string evenement = EvenementsConversion()[0];
  EXPECT_EQ(evenement.substr(0, evenement.find('|', 5)), std::string("Base|") + MsgConversionPrevisionnelEchec);
  EXPECT_NE(evenement.find("Base.zyv"), std::string::npos) << evenement;
  EXPECT_NE(evenement.find("relations nationales indisponibles"), std::string::npos) << evenement;
  EXPECT_EQ(LireFichier(FNom), avant);
  EXPECT_EQ(LireEtDumper(), DumpDeReference("conversion_previsionnel_avec_classes.txt"));
  EXPECT_EQ(EvenementsConversion().size(), 1u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

// The GEP window's builds (a base, a forecast of services) in the windowed server, offscreen, with the
// server's network side running in the process on 127.0.0.1 (the program's base in a temporary folder, a
// users base in memory), over a folder written by python3-dbf, the grid form shown and answered by a
// script. The grid form validated with another count of sequences: the built base is served on that grid
// with the folder's subject, teacher and class, its client dropped and reconnecting, the subjects' display
// shown once it is loaded, no hidden file left, and the data folder's file holds it after a restart. The
// form cancelled, the files' version declined, or the new base refused as the served one: the served base,
// its file and the current rank as they were, no hidden file left; through the window's button a base's grid
// declined closes the window with Cancel, a forecast's leaves it open.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "exchange/gep/import_gep_serveur_programme.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "exchange/gep/support/dossiers_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "net/transport/sockets_qt.h"
#include "serveur/client_serveur.h"
#include "ui/server/construction_base_copie.h"
#include "ui/server/fiche_base_gep.h"
#include "ui/server/support/construction_serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// A small school's structure files, of the version a build expects (X_TIH): a subject, a teacher, a class.
const std::vector<std::string> FichiersGEP = {"X_PRG.DBF@MATIMN C(6); MEFLCF C(6); MEFLCM C(5); PRGELE C(1)=",
                                              "X_TMT.DBF@MATIMN C(6); MATILC C(25)=MATH|Maths",
                                              "X_TMC.DBF@MOCOCO C(2)=CG",
                                              "X_IND.DBF@NUMIND C(10); AINOMU C(30); AIPREN C(16)=101|DUPONT|Anne",
                                              "X_DIV.DBF@DIVCOD C(8); DIVEFCO N(4,0)=3A|20",
                                              "X_TIH.DBF@NUMIND C(10)="};

// What a base holds of the folder: its subjects' codes and classes' names.
std::vector<std::string> DonneesGEP(TNetBase* ABase) {
  std::vector<std::string> donnees;
  auto* base = static_cast<TBaseXiZYV*>(ABase->BaseXi());
  for (uint32_t n : base->FMatiere->NumerosArticles())
    if (base->FMatiere->Get(n).Code == "MATH") donnees.push_back("MATH");
  for (uint32_t n : base->FClasse->NumerosArticles())
    if (base->FClasse->Get(n).Nom.VersChaine() == "3A") donnees.push_back("3A");
  return donnees;
}

class ConstructionGEPServeur : public ConstructionServeurEssai {
 protected:
  bool EstConstruite(TNetBase* ABase) const override { return !DonneesGEP(ABase).empty(); }
  void SetUp() override {
    EnregistrerActionsLectureGEP();
    ASSERT_TRUE(FGEP.Valide());
    ASSERT_TRUE(EcrireDossierGEP(FGEP.Chemin(), FichiersGEP));
    ConstructionServeurEssai::SetUp();
  }

  // The window of the entry (0: a base, -1: a forecast) on the folder, its grid form answered by a script
  // (that count of sequences and OK, or Cancel), the version question answered; the run's result. With
  // AResultatFenetre, the run is the window's button and that is the window's result after it.
  bool Construire(int32_t AChoix, bool AAnnulerGrille, uint32_t ASequences, bool AReponse, std::string& AMessage,
                  int* AResultatFenetre = nullptr) {
    TFicheBasesGEP1 fiche;
    TModeleFicheBasesGEP& modele = fiche.Modele();
    EXPECT_TRUE(AChoix < 0 ? modele.ChoisirEtConstruirePrevisionnel()
                           : modele.ChoisirEtChargerBase(AChoix, TypeModeImportExport::ImportGEP));
    fiche.AppliquerEntree();
    fiche.ChangerRepertoire(FGEP.Chemin());
    EXPECT_TRUE(modele.Etat().BoutonChargerActif) << modele.Etat().TexteLabel;
    modele.Question = [this, AReponse](const std::string&) { return ++Questions, AReponse; };
    const TFicheGrilleModale grille = modele.ChoisirGrille;
    modele.ChoisirGrille = [&](TModeleParametresGrille& AModele) {
      ++Grilles;
      RepondreFicheGrille(AModele, AAnnulerGrille, ASequences);
      return grille(AModele);
    };
    if (!AResultatFenetre) return modele.Charger(AMessage);
    fiche.setResult(0);
    fiche.BoutonChargerClick();
    *AResultatFenetre = fiche.result();
    return false;
  }

  // The served base's state that a build left alone keeps.
  void VerifierBaseServieIntacte(TNetBase* AServie, uint32_t ASequences) {
    EXPECT_EQ(Programme.Base->NetBase(), AServie);
    EXPECT_TRUE(AServie->GetEstChargee());
    EXPECT_TRUE(DonneesGEP(AServie).empty());
    EXPECT_EQ(ParametresGrilleDeBase(AServie).SequencesParJour, ASequences);
    EXPECT_EQ(RangBaseCourante(), 0u);
    EXPECT_FALSE(std::filesystem::exists(CopieCachee()));
    EXPECT_EQ(Programme.Reseau->Serveur()->Clients().size(), 1u) << "its client stays";
  }

  DossierTemporaire FGEP;
  int Grilles = 0;
  int Questions = 0;
};

TEST_F(ConstructionGEPServeur, LaBaseConstruiteSurLaGrilleChoisieDevientLaBaseServie) {
  for (const int32_t choix : {0, -1}) {
    SCOPED_TRACE(choix);
    Affichages.clear();
    Grilles = 0;
    // Each build on a grid of its own: the second one replaces the first one's base.
    const uint32_t sequences = ParametresGrilleDeBase(Programme.Base->NetBase()).SequencesParJour + 2;
    auto client = OuvrirSession(Programme.Port, "DUPONT", "secret");
    ASSERT_TRUE(Tourner([&] { return Programme.Reseau->Serveur()->Clients().size() == 1u; }));
    std::string message;
    EXPECT_TRUE(Construire(choix, false, sequences, true, message)) << message;
    EXPECT_EQ(Grilles, 1);
    EXPECT_EQ(RangBaseCourante(), 0u);
    ASSERT_TRUE(Tourner([&] {
      TNetBase* b = Programme.Base->NetBase();
      return b && b->GetEstChargee() && !DonneesGEP(b).empty() &&
             ParametresGrilleDeBase(b).SequencesParJour == sequences;
    })) << "the built base is served";
    TNetBase* construite = Programme.Base->NetBase();
    EXPECT_EQ(DonneesGEP(construite), (std::vector<std::string>{"MATH", "3A"}));
    EXPECT_GT(static_cast<TBaseXiZYV*>(construite->BaseXi())->FProfesseur->NombreArticles(), 0u);
    EXPECT_TRUE(Tourner([&] { return Programme.Reseau->Serveur()->Clients().empty(); })) << "its client is dropped";
    EXPECT_TRUE(Tourner([&] { return Affichages.size() >= 2; }));
    EXPECT_EQ(Affichages,
              (std::vector<std::string>{"recharger la base servie", "ZYVANNUEL.MAT force sur la base construite"}));
    EXPECT_TRUE(Tourner([&] { return !std::filesystem::exists(CopieCachee()); })) << "the hidden copy goes";
    auto deNouveau = OuvrirSession(Programme.Port, "DUPONT", "secret");
    ASSERT_TRUE(deNouveau);
    EXPECT_EQ(Programme.Reseau->Serveur()->NetBase(), Programme.Base->NetBase()) << "it reconnects to the built base";
  }
  const uint32_t sequences = ParametresGrilleDeBase(Programme.Base->NetBase()).SequencesParJour;
  Programme.Arreter();
  ASSERT_FALSE(Programme.OuvrirBase(Dossier()));
  EXPECT_EQ(DonneesGEP(Programme.Base->NetBase()), (std::vector<std::string>{"MATH", "3A"})) << "its file";
  EXPECT_EQ(ParametresGrilleDeBase(Programme.Base->NetBase()).SequencesParJour, sequences);
}

// The grid form cancelled, the files of another version declined, or the built base refused as the served
// one (no change of the served base registered): nothing of the served base changes.
TEST_F(ConstructionGEPServeur, AnnulationOuEchecLaissentLaBaseServie) {
  TNetBase* servie = Programme.Base->NetBase();
  const uint32_t sequences = ParametresGrilleDeBase(servie).SequencesParJour;
  auto client = OuvrirSession(Programme.Port, "DUPONT", "secret");
  ASSERT_TRUE(Tourner([&] { return Programme.Reseau->Serveur()->Clients().size() == 1u; }));
  struct TCas {
    const char* Nom;
    int32_t Choix;
    bool AnnulerGrille;
    bool SansVersion;  // the files of another version, the question answered No
    bool Refus;        // no change of the served base
    const char* Message;
    std::vector<std::string> Affichages;
  };
  const std::vector<TCas> cas = {
      {"grid cancelled", 0, true, false, false, MsgConstructionGEPAnnulee, {}},
      {"forecast's grid cancelled", -1, true, false, false, MsgConstructionGEPAnnulee, {}},
      {"version declined", 0, false, true, false, MsgTransfertGEPAnnule, {"recharger la base servie"}},
      {"refused", 0, false, false, true, MsgConstructionChangementRefuse, {"recharger la base servie"}},
      {"forecast refused", -1, false, false, true, MsgConstructionChangementRefuse, {"recharger la base servie"}}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Affichages.clear();
    Questions = 0;
    if (c.SansVersion) {
      std::filesystem::remove(FGEP.Chemin() + "/X_TIH.DBF");
    } else {
      ASSERT_TRUE(EcrireDossierGEP(FGEP.Chemin(), {"X_TIH.DBF@NUMIND C(10)="}));
    }
    if (c.Refus) TSingletonDictionnaireExtensions::SupprimerExtension(IChangementBaseServeur::IID);
    std::string message;
    EXPECT_FALSE(Construire(c.Choix, c.AnnulerGrille, sequences + 1, false, message));
    EXPECT_EQ(message, c.Message);
    EXPECT_EQ(Questions, c.SansVersion ? 1 : 0);
    TournerBoucleQt(50);
    VerifierBaseServieIntacte(servie, sequences);
    EXPECT_EQ(Affichages, c.Affichages) << "once the new base is dropped";
    if (c.Refus) EnregistrerChangement();
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test

// The build of a base from an STS-Web file in the windowed server, offscreen, with the server's network side
// running in the process on 127.0.0.1 (the program's base in a temporary folder, a users base in memory) and
// the run's windows answered by a script (the file of the national fixtures, every kind of data, the grid
// form shown and answered). The grid form validated with another count of sequences: while the report
// shows, the served base is still the old one, untouched, the built one written beside it; then the built base is
// served on that grid with the file's classes, its client dropped and reconnecting, the subjects' display shown once it
// is loaded, no hidden file left, the former base's file kept beside it, and the data folder's file holds it after a
// restart. The form cancelled, or the new
// base refused as the served one: the served base, its file and the current rank as they were, no hidden
// file left. A teachers' services run works on the served base itself: its teachers made, the lists of the
// current display refreshed once they are, before the summary shows.
#include "ui/server/fiches_import_stsweb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/support/affichages_listes_espion.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "net/transport/sockets_qt.h"
#include "serveur/client_serveur.h"
#include "ui/server/support/construction_serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

std::string FixtureSTS() {
  return std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/sts/sts_edt.xml";
}

// The classes of a base linked to a national division, by name.
std::vector<std::string> ClassesImportees(TNetBase* ABase) {
  std::vector<std::string> noms;
  auto* base = static_cast<TBaseXiZYV*>(ABase->BaseXi());
  for (uint32_t n : base->FClasse->NumerosArticles())
    if (base->FClasse->Get(n).NumeroDivisionGEP != 0) noms.push_back(base->FClasse->Get(n).Nom.VersChaine());
  return noms;
}

// The windows of the run: the file and the data answered at once, the grid form shown and answered by a
// script (its count of sequences chosen and OK clicked, or Cancel), the messages noted, the report noted
// with what the served base is while it shows.
class TDialoguesConstructionEssai : public TDialoguesImportSTSWEBFenetres {
 public:
  bool Annuler = false;
  uint32_t Sequences = 0;
  std::vector<std::string> Messages;
  bool RapportMontre = false;
  std::function<void()> AuRapport;

  bool ChoisirFichier(const std::string&, std::string& AFichier) override {
    AFichier = FixtureSTS();
    return true;
  }
  bool ChoixDonnees(TModeleChoixImportSTSWEB&) override { return true; }
  void Message(const std::string& ATitre, const std::string& ATexte) override {
    Messages.push_back(ATitre + ": " + ATexte);
  }
  void Rapport(const std::vector<TLigneRapportSTSWEB>&) override {
    RapportMontre = true;
    if (AuRapport) AuRapport();
  }

 protected:
  bool ChoisirGrille(TModeleParametresGrille& AModele) override {
    RepondreFicheGrille(AModele, Annuler, Sequences);
    return TDialoguesImportSTSWEBFenetres::ChoisirGrille(AModele);
  }
};

class ConstructionSTSWEBServeur : public ConstructionServeurEssai {
 protected:
  bool EstConstruite(TNetBase* ABase) const override { return !ClassesImportees(ABase).empty(); }
  // The served base's state that a build left alone keeps; the hidden file gone unless it awaits the change.
  void VerifierBaseServieIntacte(TNetBase* AServie, uint32_t ASequences, bool ACopieEnAttente = false) {
    EXPECT_EQ(Programme.Base->NetBase(), AServie);
    EXPECT_TRUE(AServie->GetEstChargee());
    EXPECT_TRUE(ClassesImportees(AServie).empty());
    EXPECT_EQ(ParametresGrilleDeBase(AServie).SequencesParJour, ASequences);
    EXPECT_EQ(RangBaseCourante(), 0u);
    EXPECT_EQ(std::filesystem::exists(CopieCachee()), ACopieEnAttente);
    EXPECT_EQ(Programme.Reseau->Serveur()->Clients().size(), 1u) << "its client stays";
  }
};

TEST_F(ConstructionSTSWEBServeur, LaBaseConstruiteSurLaGrilleChoisieDevientLaBaseServie) {
  TNetBase* servie = Programme.Base->NetBase();
  const uint32_t sequences = ParametresGrilleDeBase(nullptr).SequencesParJour;
  auto client = OuvrirSession(Programme.Port, "DUPONT", "secret");
  ASSERT_EQ(Programme.Reseau->Serveur()->Clients().size(), 1u);
  TDialoguesConstructionEssai dialogues;
  dialogues.Sequences = sequences + 2;
  dialogues.AuRapport = [&] {
    SCOPED_TRACE("while the report shows");
    VerifierBaseServieIntacte(servie, ParametresGrilleDeBase(servie).SequencesParJour, true);
  };
  EXPECT_TRUE(ImporterSTSWEBFenetre(TypeTraitementGEP::TG_ConstruireBase, dialogues));
  EXPECT_EQ(dialogues.Messages, std::vector<std::string>{});
  EXPECT_TRUE(dialogues.RapportMontre);
  EXPECT_EQ(RangBaseCourante(), 0u);
  ASSERT_TRUE(Tourner([&] {
    TNetBase* b = Programme.Base->NetBase();
    return b && b->GetEstChargee() && !ClassesImportees(b).empty();
  })) << "the built base is served";
  TNetBase* construite = Programme.Base->NetBase();
  EXPECT_EQ(ClassesImportees(construite), (std::vector<std::string>{"2A", "2B"}));
  EXPECT_EQ(ParametresGrilleDeBase(construite).SequencesParJour, sequences + 2);
  EXPECT_TRUE(Tourner([&] { return Programme.Reseau->Serveur()->Clients().empty(); })) << "its client is dropped";
  EXPECT_TRUE(Tourner([&] { return !Affichages.empty(); }));
  EXPECT_EQ(Affichages,
            (std::vector<std::string>{"recharger la base servie", "ZYVANNUEL.MAT force sur la base construite"}));
  EXPECT_TRUE(Tourner([&] { return !std::filesystem::exists(CopieCachee()); })) << "the hidden copy goes once loaded";
  auto deNouveau = OuvrirSession(Programme.Port, "DUPONT", "secret");
  ASSERT_TRUE(deNouveau);
  EXPECT_EQ(Programme.Reseau->Serveur()->NetBase(), Programme.Base->NetBase()) << "it reconnects to the built base";
  Programme.Arreter();
  ASSERT_FALSE(Programme.OuvrirBase(Dossier()));
  EXPECT_EQ(ClassesImportees(Programme.Base->NetBase()), (std::vector<std::string>{"2A", "2B"})) << "its file";
  EXPECT_EQ(ParametresGrilleDeBase(Programme.Base->NetBase()).SequencesParJour, sequences + 2);
  std::error_code erreur;
  EXPECT_GT(std::filesystem::file_size(Dossier() + NomFichierBaseServeur + ExtensionBaseRemplacee, erreur), 0u)
      << "the former base is kept beside it";
}

// The grid form cancelled, or the built base refused as the served one (no change of the served base
// registered): nothing of the served base changes; the refusal is told under the failure's title.
TEST_F(ConstructionSTSWEBServeur, AnnulationOuEchecLaissentLaBaseServie) {
  TNetBase* servie = Programme.Base->NetBase();
  const uint32_t sequences = ParametresGrilleDeBase(servie).SequencesParJour;
  auto client = OuvrirSession(Programme.Port, "DUPONT", "secret");
  ASSERT_EQ(Programme.Reseau->Serveur()->Clients().size(), 1u);
  {
    SCOPED_TRACE("cancelled");
    TDialoguesConstructionEssai dialogues;
    dialogues.Annuler = true;
    EXPECT_TRUE(ImporterSTSWEBFenetre(TypeTraitementGEP::TG_ConstruireBase, dialogues));
    EXPECT_EQ(dialogues.Messages, std::vector<std::string>{});
    EXPECT_FALSE(dialogues.RapportMontre);
    TournerBoucleQt(50);
    VerifierBaseServieIntacte(servie, sequences);
  }
  {
    SCOPED_TRACE("refused");
    TSingletonDictionnaireExtensions::SupprimerExtension(IChangementBaseServeur::IID);
    TDialoguesConstructionEssai dialogues;
    dialogues.Sequences = sequences + 1;
    EXPECT_FALSE(ImporterSTSWEBFenetre(TypeTraitementGEP::TG_ConstruireBase, dialogues));
    EXPECT_EQ(dialogues.Messages,
              std::vector<std::string>{TexteTraduitOuDefaut("ImportExportTraitementEnEchec", "Le traitement a échoué") +
                                       ": " + MsgConstructionChangementRefuse});
    EXPECT_FALSE(dialogues.RapportMontre);
    TournerBoucleQt(50);
    VerifierBaseServieIntacte(servie, sequences);
  }
  EXPECT_EQ(Affichages, std::vector<std::string>{"recharger la base servie"}) << "once the refused base is dropped";
}

// The list displays noting, at each refresh, how many teachers the served base then holds.
class TAffichagesComptantProfesseurs : public TAffichagesEspion {
 public:
  TAffichagesComptantProfesseurs(TraceAffichages& ATrace, TProgrammeServiEssai& AProgramme)
      : TAffichagesEspion(ATrace, {}, AucunGenreListeAffichage), FProgramme(AProgramme) {}
  void ActualiserListesAffichageCourant() override {
    auto* base = static_cast<TBaseXiZYV*>(FProgramme.Base->NetBase()->BaseXi());
    T.push_back("actualiser avec " + std::to_string(base->FProfesseur->NombreArticles()) + " professeurs");
  }

 private:
  TProgrammeServiEssai& FProgramme;
};

class TDialoguesServicesEssai : public TDialoguesConstructionEssai {
 public:
  TraceAffichages* Trace = nullptr;
  bool OptionsProfesseurs(std::string& AFichier, bool& ANouveaux, bool& AMiseAJour, bool) override {
    AFichier = FixtureSTS();
    ANouveaux = true;
    AMiseAJour = false;
    return true;
  }
  void Message(const std::string& ATitre, const std::string& ATexte) override {
    Trace->push_back("message " + ATitre);
    TDialoguesConstructionEssai::Message(ATitre, ATexte);
  }
};

TEST_F(ConstructionSTSWEBServeur, LesServicesDesProfesseursRafraichissentLesListesDeLaBaseServie) {
  TNetBase* servie = Programme.Base->NetBase();
  auto* base = static_cast<TBaseXiZYV*>(servie->BaseXi());
  const uint32_t avant = base->FProfesseur->NombreArticles();
  TraceAffichages trace;
  TAffichagesEnregistres enregistres(Creer<TAffichagesComptantProfesseurs>(trace, Programme));
  TDialoguesServicesEssai dialogues;
  dialogues.Trace = &trace;
  EXPECT_TRUE(ImporterSTSWEBFenetre(TypeTraitementGEP::TG_ImporterVSEnseignants, dialogues));
  EXPECT_EQ(trace, (TraceAffichages{"actualiser avec " + std::to_string(avant + 2) + " professeurs",
                                    std::string("message ") + TitreRecuperationProfesseurs}));
  EXPECT_EQ(Programme.Base->NetBase(), servie);
  EXPECT_EQ(base->FProfesseur->NombreArticles(), avant + 2);
  EXPECT_FALSE(std::filesystem::exists(CopieCachee()));
  EXPECT_EQ(Affichages, std::vector<std::string>{});
}

}  // namespace NV_FICHIER
}  // namespace nv::test

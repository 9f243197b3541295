// The GEP export assistant's page machine driven with fakes of its checks and writer: the transition
// table row by row (the panels shown, the Next action and its effect, the buttons), the extractions and
// the displays they ask for, the folder searches of step 8 on temporary folders (an establishment folder of
// seven digits and a letter, its AS<yy> folder, the fallback), an unreachable folder keeping the panel with
// its message, and a failing writer still ending on the last panel.
#include "exchange/transfert/assistant_gep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "engine/domain/etablissements.h"

namespace nv {
namespace NV_FICHIER {

using F = TFenetre;
using B = TypeGenreBoutonEtape;

class TBaseFactice : public IBaseAssistantGEP {
 public:
  bool PlusieursEtablissements() override { return Plusieurs; }
  bool VersionGEP13() override { return false; }
  uint32_t NombreSemainesAnnee() override { return 36; }
  std::string AnneeCourte() override { return "07"; }
  std::string CheminBaseGEPRetenu() override { return Retenu; }
  bool SemainesDifferentes() override { return Semaines; }
  void EtablirCorrespondances() override { Appels.push_back("correspondances"); }
  void CoursComplexes(TCardinalDynArray& ACours, const std::function<void(uint32_t)>& AJauge) override {
    ACours = Complexes;
    AJauge(100);
  }
  void CoursSansAlternance(TCardinalDynArray& ACours, const std::function<void(uint32_t)>&) override {
    ACours = SansAlternance;
  }
  bool FichiersNationauxDuJour(std::string& ADate) override {
    ADate = "01 septembre 2007";
    return DuJour;
  }
  std::array<uint32_t, 3> NombresRessources() override { return {12, 30, 8}; }
  void ControlerConformite(IVueControlesGEP& AVue) override {
    EXPECT_TRUE(AVue.ModeAssistant());
    for (uint32_t m : Matieres) AVue.AjouterNonConforme(TypeControleGEP::ControleMatieres, m);
    AVue.AfficherNombreNonConformes(TypeControleGEP::ControleMatieres);
    AVue.DeplacerJauge(TypeControleGEP::ControleMatieres, 100);
  }
  void CoursNonConformesMEF(TCardinalDynArray& ACours, const std::function<void(uint32_t)>&) override { ACours = MEF; }
  std::vector<std::pair<std::string, std::string>> GroupesRenommes() override { return Groupes; }
  std::vector<std::pair<std::string, std::string>> SallesRenommees() override { return Salles; }
  bool EcrireFichiers(const std::string& ADossier, IVueTransfertGEP& AVue) override {
    Appels.push_back("ecrire " + ADossier + (AVue.ModeAssistant() ? " controles" : "") +
                     (AVue.AssistantOuvert() ? " ouvert" : "") + (AVue.RenommerGroupes() ? " renommer" : ""));
    if (Exception) throw std::runtime_error("disque plein");
    return Ecrit;
  }
  void ExtraireCours(const TCardinalDynArray& ACours, bool ADesactiver) override {
    Appels.push_back("extraire cours " + std::to_string(ACours.size()) + (ADesactiver ? " sans recompactage" : ""));
  }
  void ExtraireDonnees(const TCardinalDynArray& AMatieres, const TCardinalDynArray&,
                       const TCardinalDynArray&) override {
    Appels.push_back("extraire donnees " + std::to_string(AMatieres.size()));
  }
  void Afficher(const std::string& AGroupe, const std::string& AOnglet, const std::string& AAffichage) override {
    Appels.push_back("afficher " + AGroupe + "." + AOnglet + "." + AAffichage);
  }
  void Terminer() override { Appels.push_back("terminer"); }

  bool Plusieurs = false, Semaines = false, DuJour = true, Ecrit = true, Exception = false;
  std::string Retenu;
  TCardinalDynArray Complexes, SansAlternance, Matieres, MEF;
  std::vector<std::pair<std::string, std::string>> Groupes, Salles;
  std::vector<std::string> Appels;
};

class TOperateurEssai : public IVueTransfertGEP {
 public:
  bool ModeAssistant() const override { return false; }
  void AjouterNonConforme(TypeControleGEP, uint32_t) override {}
  void AfficherNombreNonConformes(TypeControleGEP) override {}
  void DeplacerJauge(TypeControleGEP, uint32_t) override {}
  void Alerte(const std::string& AMessage, const std::string&) override { Messages.push_back("alerte: " + AMessage); }
  bool AssistantOuvert() const override { return false; }
  bool RenommerGroupes() const override { return false; }
  void Information(const std::string& AMessage) override { Messages.push_back("information: " + AMessage); }
  bool Question(const std::string&) override { return false; }
  void Patienter(const std::string&, const std::function<void()>& ATraitement) override { ATraitement(); }
  std::vector<std::string> Messages;
};

class AssistantGEP : public ::testing::Test {
 protected:
  AssistantGEP() {
    FixerChainesImportExport("GEP", "");
    Dossiers.Machine = Racine / "gep/";
    Dossiers.AutreDisque = Racine / "autre/";
    Dossiers.Reseau = Racine / "commun/gep/";
    Dossiers.Amovible = Racine / "media/";
    Dossiers.Repli = Racine.Chemin() + "/";
  }
  ~AssistantGEP() override { FixerChainesImportExport("", ""); }
  TEtapeGep& Assistant() {
    if (!FAssistant) {
      FAssistant = std::make_unique<TEtapeGep>(Base, Operateur, Dossiers);
      FAssistant->SetModeExport(TypeModeImportExport::ExportGEP);
      FAssistant->FormShow();
    }
    return *FAssistant;
  }
  F Affiche() { return static_cast<F>(Assistant().PanelAffiche()); }
  // Next clicked until the assistant stands on AFenetre (at most 20 clicks).
  void SuivantJusqua(F AFenetre) {
    for (int i = 0; i < 20 && Affiche() != AFenetre && !Assistant().Ferme(); ++i) Assistant().CliquerSuivant();
    ASSERT_EQ(Affiche(), AFenetre);
  }

  test::DossierTemporaire Racine;
  TypeDossiersGEP Dossiers;
  TBaseFactice Base;
  TOperateurEssai Operateur;
  std::unique_ptr<TEtapeGep> FAssistant;
};

// A base without fault goes from P0A through every step to the writing; the weeks panel's result is never
// shown, the groups and rooms phases both run, and the last panel shows the folder with one button.
TEST_F(AssistantGEP, SansDefautJusquAuPanneauFinal) {
  Racine.CreerDossier("gep/0750001A/AS07");
  EXPECT_EQ(Affiche(), F::P0A);
  EXPECT_EQ(Assistant().Texte("Caption"), "GEP plus facile avec ZYV");
  Assistant().CliquerSuivant();
  // P1A: weeks equal, straight to P2A, then P2C, then P4A (national files of today), P5A, P6A twice, P7A.
  const std::vector<int32_t> attendus{ValeurFenetre(F::P0A), ValeurFenetre(F::P1A), ValeurFenetre(F::P2A),
                                      ValeurFenetre(F::P2C), ValeurFenetre(F::P4A), ValeurFenetre(F::P5A),
                                      ValeurFenetre(F::P6A), ValeurFenetre(F::P6A), ValeurFenetre(F::P7A)};
  EXPECT_EQ(Assistant().PanelsMontres(), attendus);
  EXPECT_FALSE(Assistant().Visible("Panel3") && !Assistant().Texte("Panel3").empty());
  EXPECT_TRUE(Assistant().PhaseSalles());
  EXPECT_EQ(Assistant().Niveau(), 7);
  EXPECT_EQ(Assistant().ActionSuivant(), 4);
  EXPECT_EQ(Base.Appels.front(), "correspondances");
  Assistant().CliquerSuivant();
  EXPECT_EQ(Affiche(), F::P8A);
  EXPECT_EQ(Assistant().DossierCourant(), Racine / "gep/0750001A/AS07/");
  EXPECT_EQ(Assistant().Texte("Label146"), "/AS07");
  EXPECT_TRUE(Assistant().Bouton(B::Retour).Visible);
  EXPECT_EQ(Assistant().OrdreBoutons(), (std::vector<B>{B::Suivant, B::Retour, B::Fermer}));
  Assistant().SetModifieOui(true);
  Assistant().CliquerSuivant();
  EXPECT_EQ(Affiche(), F::P9A);
  EXPECT_EQ(Base.Appels.back(), "ecrire " + (Racine / "gep/0750001A/AS07/") + " ouvert renommer");
  EXPECT_FALSE(RenommerGroupesEnvoyes()) << "the option is put back after the writing";
  EXPECT_EQ(Assistant().Texte("ChemRep"), Racine / "gep/0750001A/AS07/");
  EXPECT_FALSE(Assistant().Bouton(B::Suivant).Visible);
  EXPECT_FALSE(Assistant().Bouton(B::Retour).Visible);
  EXPECT_EQ(Assistant().OrdreBoutons(), std::vector<B>{B::Fermer});
  EXPECT_FALSE(Assistant().AssistantOuvert());
  Assistant().CliquerFermer();
  EXPECT_TRUE(Assistant().Ferme());
  EXPECT_EQ(Base.Appels.back(), "terminer");
}

// Each row of the table whose Next extracts or closes: the check's fakes, the result panel, the Next action,
// then the calls made on Next.
TEST_F(AssistantGEP, TableDesTransitionsAvecExtraction) {
  struct TCas {
    const char* Nom;
    std::function<void(TBaseFactice&)> Regler;
    F Resultat;
    int32_t Action;
    std::vector<std::string> Appels;  // after Next
  };
  const std::vector<TCas> cas{
      {"semaines", [](TBaseFactice& b) { b.Semaines = true; }, F::P1A, 8, {"terminer", "afficher GEP.SERV.LISTE"}},
      {"complexes",
       [](TBaseFactice& b) {
         b.Complexes = {4, 9};
       },
       F::P2B,
       1,
       {"extraire cours 2", "terminer", "afficher ZYVANNUEL.COURS.LISTE"}},
      {"alternance",
       [](TBaseFactice& b) { b.SansAlternance = {5}; },
       F::P2D,
       7,
       {"extraire cours 1 sans recompactage", "terminer", "afficher ZYVANNUEL.COURS.LISTE"}},
      {"conformite",
       [](TBaseFactice& b) {
         b.Matieres = {2, 3};
       },
       F::P4B,
       2,
       {"extraire donnees 2", "terminer", "afficher GEP.MAT."}},
      {"mef",
       [](TBaseFactice& b) { b.MEF = {7}; },
       F::P5A,
       1,
       {"extraire cours 1", "terminer", "afficher ZYVANNUEL.COURS.LISTE"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FAssistant.reset();
    Base = TBaseFactice();
    c.Regler(Base);
    Assistant().CliquerSuivant();
    for (int i = 0; i < 5 && Affiche() != c.Resultat; ++i) Assistant().CliquerSuivant();
    EXPECT_EQ(Affiche(), c.Resultat);
    EXPECT_EQ(Assistant().ActionSuivant(), c.Action);
    EXPECT_EQ(Assistant().Bouton(B::Fermer).Texte, "Interrompre l'export vers GEP");
    const size_t avant = Base.Appels.size();
    Assistant().CliquerSuivant();
    EXPECT_TRUE(Assistant().Ferme());
    EXPECT_EQ(std::vector<std::string>(Base.Appels.begin() + static_cast<std::ptrdiff_t>(avant), Base.Appels.end()),
              c.Appels);
  }
}

// The counts of step 4: the resources checked and the faulty ones, copied to the result panel.
TEST_F(AssistantGEP, ComptesEtape4) {
  Base.Matieres = {2, 3, 8};
  Assistant().CliquerSuivant();
  ASSERT_EQ(Affiche(), F::P4B);
  EXPECT_EQ(Assistant().Texte("NbMatNonConf"), "12");
  EXPECT_EQ(Assistant().Texte("NbProNonConf1"), "30");
  EXPECT_EQ(Assistant().Texte("EditMatNonConf1"), "3");
  EXPECT_EQ(Assistant().Texte("EditProNonConf1"), "0");
  EXPECT_EQ(Assistant().Jauge("ControleMat"), 100u);
  EXPECT_EQ(Assistant().MatieresNonConformes(), (TCardinalDynArray{2, 3, 8}));
  EXPECT_EQ(Assistant().ComptesEnAlerte(),
            (std::vector<std::string>{"EditMatNonConf", "NbMatNonConf", "NbProNonConf", "NbClaNonConf"}));
}

// National files of another day: P3A with the date, then Next to P4A.
TEST_F(AssistantGEP, DateDesFichiersNationaux) {
  Base.DuJour = false;
  Assistant().CliquerSuivant();
  ASSERT_EQ(Affiche(), F::P3A);
  EXPECT_EQ(Assistant().Texte("DatedeGep"), "01 septembre 2007");
  EXPECT_EQ(Assistant().Niveau(), 3);
  Assistant().CliquerSuivant();
  EXPECT_NE(Assistant().PanelsMontres().end(),
            std::find(Assistant().PanelsMontres().begin(), Assistant().PanelsMontres().end(), ValeurFenetre(F::P4A)));
}

// Names modified in both phases: P6B for the groups, the grid by Button5, Next to the rooms' P6B, Next to P7A.
TEST_F(AssistantGEP, NomsModifiesDesGroupesPuisDesSalles) {
  Base.Groupes = {{"3e a/b", "3E A/B"}};
  Base.Salles = {{"Labo 1", "LABO1"}, {"Salle 12", "SALLE"}};
  Assistant().CliquerSuivant();
  ASSERT_EQ(Affiche(), F::P6B);
  EXPECT_EQ(Assistant().Texte("NomsModifies"), "Nombre de noms de groupes modifiés : 1");
  Assistant().Button5Click();
  EXPECT_EQ(Affiche(), F::P6C);
  EXPECT_EQ(Assistant().GroupesOuSallesModifies(), Base.Groupes);
  EXPECT_EQ(Assistant().EntetesGrille().second, "Noms renvoyés dans GEP");
  Assistant().CliquerSuivant();
  ASSERT_EQ(Affiche(), F::P6B);
  EXPECT_TRUE(Assistant().PhaseSalles());
  EXPECT_EQ(Assistant().Texte("NomsModifies"), "Nombre de noms de salles modifiés : 2");
  EXPECT_EQ(Assistant().Texte("L4B2"), "GEP n'accepte que des noms de salles de 5 caractères maximum");
  Assistant().Button5Click();
  EXPECT_FALSE(Assistant().Visible("BoutonModifieOui"));
  Assistant().CliquerSuivant();
  EXPECT_EQ(Affiche(), F::P7A);
}

// Back from step 8 returns to P7A with Next and no Back; another choice then opens its own panel.
TEST_F(AssistantGEP, RetourAuChoixDeGEP) {
  SuivantJusqua(F::P7A);
  Assistant().CliquerSuivant();
  ASSERT_EQ(Affiche(), F::P8A);
  Assistant().CliquerRetour();
  EXPECT_EQ(Affiche(), F::P7A);
  EXPECT_FALSE(Assistant().Bouton(B::Retour).Visible);
  EXPECT_EQ(Assistant().Bouton(B::Suivant).Texte, "&Suivant >");
  Assistant().SetChoixGep(TypeChoixGep::Reseau);
  Assistant().CliquerSuivant();
  EXPECT_EQ(Affiche(), F::P8B);
}

// The establishment folder: seven digits and a letter yes, eight digits no, a letter among the first seven no.
TEST(AssistantGEPDossiers, DossierEtablissement) {
  struct TCas {
    std::vector<std::string> Noms;
    std::string Attendu;
  };
  const std::vector<TCas> cas{
      {{"AS07", "0750001A"}, "/g/0750001A/"},
      {{"07500012"}, "/repli/"},
      {{"07A0001B"}, "/repli/"},
      {{"0750001"}, "/repli/"},
      {{"0750001AB"}, "/repli/"},
      {{"12345678", "A1234567", "0751234Z", "0750001A"}, "/g/0751234Z/"},
  };
  for (const TCas& c : cas) EXPECT_EQ(ControleExistanceEtablissement("/g/", c.Noms, "/repli/"), c.Attendu);
}

// The network search starts at its own root; a missing root, or no AS<yy> folder, shows the fallback.
TEST_F(AssistantGEP, RechercheDuDossierReseau) {
  Racine.CreerDossier("commun/gep/0750001A/AS07");
  Racine.CreerDossier("gep/0750001A");  // no AS07 on this machine
  SuivantJusqua(F::P7A);
  Assistant().SetChoixGep(TypeChoixGep::Reseau);
  Assistant().CliquerSuivant();
  EXPECT_EQ(Assistant().DossierCourant(), Racine / "commun/gep/0750001A/AS07/");
  EXPECT_EQ(Assistant().Texte("Label164"), Racine / "commun/gep/0750001A/AS07/");
  Assistant().CliquerRetour();
  Assistant().SetChoixGep(TypeChoixGep::Machine);
  Assistant().CliquerSuivant();
  EXPECT_EQ(Assistant().DossierCourant(), Dossiers.Repli);
  std::filesystem::remove_all(Racine / "commun");
  Assistant().CliquerRetour();
  Assistant().SetChoixGep(TypeChoixGep::Reseau);
  Assistant().CliquerSuivant();
  EXPECT_EQ(Assistant().DossierCourant(), Dossiers.Repli);
}

// The remembered folder of the establishment is opened first.
TEST_F(AssistantGEP, DossierRetenu) {
  Base.Retenu = Racine.CreerDossier("ailleurs/gep");
  SuivantJusqua(F::P7A);
  Assistant().CliquerSuivant();
  EXPECT_EQ(Assistant().DossierCourant(), Base.Retenu + "/");
}

// GEP not reachable: no medium, then a folder that cannot be entered, keep P8C with the message and write
// nothing; a folder that reads is written to.
TEST_F(AssistantGEP, DossierInaccessibleGardeLePanneau) {
  SuivantJusqua(F::P7A);
  Assistant().SetChoixGep(TypeChoixGep::PasAccessible);
  Assistant().CliquerSuivant();
  ASSERT_EQ(Affiche(), F::P8C);
  EXPECT_EQ(Assistant().ActionSuivant(), 6);
  EXPECT_EQ(Assistant().DossierCourant(), Dossiers.Amovible);
  Assistant().CliquerSuivant();
  EXPECT_EQ(Affiche(), F::P8C);
  ASSERT_EQ(Operateur.Messages.size(), 1u);
  EXPECT_EQ(Operateur.Messages[0], "information: Insérez un support amovible.");
  Assistant().SetDossierListe(3, Racine / "absent/");
  Assistant().CliquerSuivant();
  EXPECT_EQ(Affiche(), F::P8C);
  ASSERT_EQ(Operateur.Messages.size(), 2u);
  EXPECT_EQ(Operateur.Messages[1], "alerte: Le chemin choisi n'est pas valide.");
  for (const std::string& a : Base.Appels) EXPECT_EQ(a.rfind("ecrire", 0), std::string::npos) << a;
  const std::string cle = Racine.CreerDossier("cle");
  Assistant().SetDossierListe(3, cle);
  Assistant().CliquerSuivant();
  EXPECT_EQ(Affiche(), F::P9A);
  EXPECT_EQ(Assistant().Texte("ChemRep"), cle);
}

// A writer that fails, or throws, still ends on P9A.
TEST_F(AssistantGEP, EcrivainEnEchecFinitSurP9A) {
  for (const bool exception : {false, true}) {
    SCOPED_TRACE(exception);
    FAssistant.reset();
    Base = TBaseFactice();
    Base.Ecrit = false;
    Base.Exception = exception;
    SuivantJusqua(F::P7A);
    Assistant().CliquerSuivant();
    Assistant().CliquerSuivant();
    EXPECT_EQ(Affiche(), F::P9A);
    EXPECT_FALSE(Assistant().FichiersEcrits());
    EXPECT_EQ(Assistant().Niveau(), 9);
  }
  EXPECT_EQ(Operateur.Messages.back(), "alerte: disque plein");
}

// The step column: the current step's label, the cancel colouring of step 1.
TEST_F(AssistantGEP, ColonneDesEtapes) {
  ASSERT_EQ(Assistant().Libelles().size(), 9u);
  Assistant().CliquerSuivant();
  SuivantJusqua(F::P7A);
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(Assistant().EstEtapeCourante(i), i == 6) << i;
  Assistant().GoAnnuler();
  EXPECT_TRUE(Assistant().Libelles()[0].Rouge);
  EXPECT_FALSE(Assistant().Libelles()[1].Rouge);
}

}  // namespace NV_FICHIER
}  // namespace nv

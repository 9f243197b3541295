// The STS-Web export assistant's page machine and checks: the pages of each mode and establishment status
// (services 8 or 9, the last pages 9-10 or 10-11, the labels of unused pages hidden), a passing page under
// "shown on error" never left on screen, the modified groups' page only by its button; over fixture bases,
// the year (S = 0 hiding its line), a 7-character number without STS-Web number, the last import on
// another day, a teacher's AHE link of 0 h conforming, a group of 120 pupils listed with 99, the contract
// page only when private.
#include "exchange/stsweb/assistant_stsweb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/horloge.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/national/import_export.h"
#include "exchange/national/services_sts_liste.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv::test {
namespace NV_FICHIER {

using P = TypePageAssistantSTSWEB;
using G = TypeTraitementGEP;

// One combination of mode and status with the steps it must give. Services is checked three times:
// as the step itself, in the label and in the title, so 8 must also give "8. Voir les services
// STSWEB" and "ETAPE 8. SERVICES STSWEB".
struct TCasPages {
  bool Synchro, Prive;
  int32_t Services, Premiere, Seconde;  // the steps of the services page and of the two last pages used
};

TEST(AssistantSTSWEB, PagesSelonLeModeEtLeStatut) {
  // The two flags act apart from each other: Prive moves the numbers by one, from 8, 9, 10 to 9,
  // 10, 11, while Synchro decides which pair of pages receives the last two numbers.
  const TCasPages cas[] = {
      {false, false, 8, 9, 10}, {true, false, 8, 9, 10}, {false, true, 9, 10, 11}, {true, true, 9, 10, 11}};
  for (const TCasPages& c : cas) {
    sts::TImportExport moteur(G::TG_ExporterAvecAssistant);
    TAssistantExportSTSWEB a(moteur, 1);
    a.SetPourSynchroSTSWEB(c.Synchro);
    a.InitialiserPages(c.Prive);
    // The count is 15 in all four cases: a page without use in a mode stays in the list with a
    // marker for step, so code that walks Pages() must expect unused entries.
    ASSERT_EQ(a.Pages().size(), 15u);
    // Looks a page up by its enumeration value. A page that is absent yields the first one, so the
    // expectations fail on wrong values instead of reading out of bounds; the size check above
    // makes front() valid.
    const auto page = [&](P AP) -> const TDefinitionComportementPage& {
      for (const TDefinitionComportementPage& d : a.Pages())
        if (d.FPageAssistant == AP) return d;
      return a.Pages().front();
    };
    EXPECT_EQ(page(P::PA_ControleServices).FNiveauEtape, c.Services);
    EXPECT_EQ(page(P::PA_ControleServices).FLabelEtape, std::to_string(c.Services) + ". Voir les services STSWEB");
    EXPECT_EQ(page(P::PA_ControleServices).FTitre, "ETAPE " + std::to_string(c.Services) + ". SERVICES STSWEB");
    // Order matters here: entry 0 is compared with Premiere and entry 1 with Seconde. With
    // Synchro, the connection settings come before the sending; without it, the choice of a file
    // comes before its writing.
    const P utilisees[] = {c.Synchro ? P::PA_ParametresConnexion : P::PA_ChoixFichier,
                           c.Synchro ? P::PA_EnvoieDonnees : P::PA_EcritureFichier};
    const P autres[] = {c.Synchro ? P::PA_ChoixFichier : P::PA_ParametresConnexion,
                        c.Synchro ? P::PA_EcritureFichier : P::PA_EnvoieDonnees};
    EXPECT_EQ(page(utilisees[0]).FNiveauEtape, c.Premiere);
    EXPECT_EQ(page(utilisees[1]).FNiveauEtape, c.Seconde);
    EXPECT_TRUE(page(utilisees[1]).FLabelEtapeVisible);
    for (const P p : autres) {
      // Step -2 marks a page not used in this mode, as opposed to the -1 of the welcome page,
      // which is used but stands outside the numbered steps. Such a page must also have lost its
      // check, or the machine would have something to run for it.
      EXPECT_EQ(page(p).FNiveauEtape, -2);
      EXPECT_FALSE(page(p).FLabelEtapeVisible);
      EXPECT_FALSE(page(p).FTraitement);
    }
    // The contract page is what shifts the later steps: when private it takes step 8 and pushes
    // the services to 9; when public it is unused and the services keep 8.
    EXPECT_EQ(page(P::PA_CtrlContratGroupe).FNiveauEtape, c.Prive ? 8 : -2);
    EXPECT_EQ(page(P::PA_CtrlContratGroupe).FLabelEtapeVisible, c.Prive);
    EXPECT_EQ(page(P::PA_AnneeRNE).FLabelEtape, "1. Contrôle de l'année scolaire et du numéro établissement");
    // The first label's position is fixed at 18; for the courses' label it is enough that it lies
    // lower, so the spacing between labels can change without touching this test.
    EXPECT_EQ(page(P::PA_AnneeRNE).FLabelEtapeTop, 18);
    EXPECT_GT(page(P::PA_CtrlCours).FLabelEtapeTop, 18);
    EXPECT_EQ(page(P::PA_Accueil).FNiveauEtape, -1);
  }
}

// The pages the machine put in view, in order (a page's value there is its enumeration's).
std::vector<P> Montrees(const TAssistantExportSTSWEB& AAssistant) {
  std::vector<P> pages;
  for (const int32_t v : AAssistant.PanelsMontres()) pages.push_back(static_cast<P>(v));
  return pages;
}

// The machine over checks that answer as told.
class MachineSTSWEB : public ::testing::Test {
 protected:
  // Replaces the check of every page that has one, so these tests follow the machine's moves
  // without any base content. Pages without a check are left as they are.
  MachineSTSWEB() {
    A.InitialiserPages(false);
    for (const TDefinitionComportementPage& d : A.Pages())
      if (d.FTraitement) {
        const P p = d.FPageAssistant;
        // The page is captured by value because it belongs to one turn of the loop. Echecs is read
        // when the check runs, not now, so a test can choose its failing pages after the fixture
        // is built, provided it does so before the call that runs them.
        A.DefinirTraitement(p, [this, p] {
          Executes.push_back(p);
          return !Echecs.count(p);
        });
      }
  }
  // Declared before the assistant because members are built in declaration order and A takes the
  // engine in its initializer.
  sts::TImportExport Moteur{G::TG_ExporterAvecAssistant};
  TAssistantExportSTSWEB A{Moteur, 1};
  // Pages whose check must answer false; empty means that they all pass.
  std::set<P> Echecs;
  // Pages whose check has run, in order, whether or not the page was put in view; comparing it
  // with the pages shown tells a hidden run from a skipped one.
  std::vector<P> Executes;
};

TEST_F(MachineSTSWEB, PagesReussiesPasseesAuSuivant) {
  // Showing the form already runs the check of the year and number page. It passes here, so the
  // welcome page is still the one in view; when it fails, that page replaces the welcome page, as
  // the next test shows.
  A.FormShow();
  EXPECT_EQ(Montrees(A), std::vector<P>{P::PA_Accueil});
  A.CliquerSuivant();
  // Shown for their progress and passed over; the dates' page never shown; the groups' list skipped.
  EXPECT_EQ(Montrees(A), (std::vector<P>{P::PA_Accueil, P::PA_CtrlCours, P::PA_CtrlConformite, P::PA_CtrlARE,
                                         P::PA_CtrlMEF, P::PA_CtrlGroupe, P::PA_ControleServices}));
  EXPECT_EQ(A.PageAffichee()->FPageAssistant, P::PA_ControleServices);
  // Eight because the fixture builds its pages for a public establishment, where the services come
  // right after step 7 with no contract page between.
  EXPECT_EQ(A.Niveau(), 8);
  EXPECT_EQ(A.Bouton(TypeGenreBoutonEtape::Suivant).Texte, "Suivant >");
  // The dates' check ran once although its page is absent from the list above: a page shown on
  // error has its check run out of sight, and appears if that check fails.
  EXPECT_EQ(std::count(Executes.begin(), Executes.end(), P::PA_CtrlDate), 1);
}

TEST_F(MachineSTSWEB, PageEnEchecReste) {
  // Must be filled before FormShow, which is the call that runs this page's check.
  Echecs = {P::PA_AnneeRNE};
  A.FormShow();
  EXPECT_EQ(A.PageAffichee()->FPageAssistant, P::PA_AnneeRNE);
  EXPECT_EQ(A.Niveau(), 1);
}

TEST_F(MachineSTSWEB, GroupesModifiesParLeurBoutonSeulement) {
  // A failing groups' check stops the run on its page but does not bar the way: from the list
  // opened by the button, "Suivant" goes on to the services.
  Echecs = {P::PA_CtrlGroupe};
  A.FormShow();
  A.CliquerSuivant();
  EXPECT_EQ(A.PageAffichee()->FPageAssistant, P::PA_CtrlGroupe);
  A.BtnCtrlGroupeShowClick();
  EXPECT_EQ(A.PageAffichee()->FPageAssistant, P::PA_CorrectionGroupe);
  A.CliquerSuivant();
  EXPECT_EQ(A.PageAffichee()->FPageAssistant, P::PA_ControleServices);
  // Without its button, "Suivant" from the groups' page passes the list by.
  TAssistantExportSTSWEB b(Moteur, 1);
  b.InitialiserPages(false);
  // This second assistant does not use the fixture's recording checks. The conformity and AHE
  // checks are not replaced, so their own code runs and has to let the run through for the groups'
  // page to be reached.
  b.DefinirTraitement(P::PA_AnneeRNE, [] { return true; });
  b.DefinirTraitement(P::PA_CtrlCours, [] { return true; });
  b.DefinirTraitement(P::PA_CtrlDate, [] { return true; });
  b.DefinirTraitement(P::PA_CtrlMEF, [] { return true; });
  b.DefinirTraitement(P::PA_CtrlGroupe, [] { return false; });
  b.FormShow();
  b.CliquerSuivant();
  ASSERT_EQ(b.PageAffichee()->FPageAssistant, P::PA_CtrlGroupe);
  // Called with 1 from the groups' page, this moves forward past the list of modified groups,
  // which lies between that page and the services.
  b.AllerALaPage(1);
  EXPECT_EQ(b.PageAffichee()->FPageAssistant, P::PA_ControleServices);
  // The final page alone would not prove enough, since the list could have been shown in passing;
  // the whole history of pages shown is searched for it.
  const std::vector<P> montrees = Montrees(b);
  EXPECT_EQ(std::count(montrees.begin(), montrees.end(), P::PA_CorrectionGroupe), 0);
}

// The checks over a fixture base.
class ChecksSTSWEB : public ::testing::Test {
 protected:
  // Gives the base its week and year before anything else; the year test reads that year back and
  // builds its cases around it.
  ChecksSTSWEB() { DefinirSemaineEtAnneeEssai(Base); }
  // The one establishment of the base (made on first use), given these values.
  uint32_t Etablissement(const std::string& ARNE, const std::string& ARNESconet, int32_t AAnneeSconet,
                         TDateTime ADate = 0) {
    // Zero means that nothing was created yet. Later calls change the same two records, so a test
    // can run several cases on one establishment and the number returned stays the same.
    if (FNumero == 0) {
      TypeEtablissement e;
      Base->FEtablissement->InitialiserArticle(e);
      e.Nom = "Collège";
      TypeEtablissementBase eb;
      Base->FEtablissementBase->InitialiserArticle(eb);
      eb.Rang = TypeRangEtablissement::Et_Secondaire;
      // The establishment is created first because the base record stores its number. What the
      // helper keeps and returns is the number of the base record, the one the assistants of these
      // tests are given.
      eb.NumeroEtablissement = Base->FEtablissement->CreerCS(e);
      FNumero = Base->FEtablissementBase->CreerCS(eb);
    }
    TypeEtablissementBase eb;
    // The stored record is read in full before its three fields are changed, so that writing it
    // back keeps the rank and the link to the establishment.
    EXPECT_TRUE(Base->FEtablissementBase->TryGet(FNumero, eb));
    eb.NumeroRNESconet = ARNESconet;
    eb.AnneeScolaireSconet = AAnneeSconet;
    eb.DateFichiersSconet = ADate;
    Base->FEtablissementBase->ModifierCS(FNumero, eb);
    TypeEtablissement e;
    EXPECT_TRUE(Base->FEtablissement->TryGet(eb.NumeroEtablissement, e));
    // The values are split over two records: the school's own number goes to the establishment,
    // while the number, year and date on the Sconet side go to the base record.
    e.NumeroRNE = ARNE;
    Base->FEtablissement->ModifierCS(eb.NumeroEtablissement, e);
    return FNumero;
  }
  TBaseZyvCourante Base;
  sts::TImportExport Moteur{G::TG_ExporterAvecAssistant};
  uint32_t FNumero = 0;
};

TEST_F(ChecksSTSWEB, AnneeEtNumero) {
  // The cases are built from the base's own year, so y + 1 and y - 1 stay mismatches whatever year
  // the test base is given.
  const int32_t y = Base->FParametresAnnee->AnneePremiereDate();
  struct TCas {
    const char *RNE, *RNESconet;
    int32_t Sconet;
    bool Passe, AnneeSTSVisible, RNESTSVisible, BoutonAnnee, BoutonRNE;
  };
  // An STS year of 0 is not compared, so the first case passes. "075001A" has 7 characters where
  // "0750001A" has 8, and fails even with no STS number to compare. The fourth case fails on year
  // and number together and turns both buttons red. In the fifth, two 8-character numbers differ.
  // The STS number's line is hidden for the 7-character cases but expected in the second case,
  // although its STS number is empty.
  const TCas cas[] = {{"0750001A", "", 0, true, true, true, false, false},
                      {"0750001A", "", y + 1, false, true, true, true, false},
                      {"075001A", "", 0, false, false, false, false, true},
                      {"075001A", "", y - 1, false, true, false, true, true},
                      {"0750001A", "0750002B", 0, false, false, true, false, true}};
  for (const TCas& c : cas) {
    const uint32_t n = Etablissement(c.RNE, c.RNESconet, c.Sconet);
    TAssistantExportSTSWEB a(Moteur, n);
    a.InitialiserPages(false);
    a.FormShow();
    const P affichee = a.PageAffichee()->FPageAssistant;
    EXPECT_EQ(affichee == P::PA_Accueil, c.Passe) << c.RNE << " " << c.Sconet;
    // The labels are examined when the page is shown, so the four last columns of the passing case
    // are not tested.
    if (c.Passe) continue;
    const auto& l = a.LibellesAnneeRNE();
    EXPECT_EQ(l.at("LblAnneeSTS").Visible, c.AnneeSTSVisible) << c.RNE << " " << c.Sconet;
    EXPECT_EQ(l.at("LabelCtrlAnneeSTS").Visible, c.AnneeSTSVisible);
    EXPECT_EQ(l.at("LblNoEtablissementSTS").Visible, c.RNESTSVisible) << c.RNE;
    EXPECT_EQ(l.at("BtnChangerAnneeScolaire").Rouge, c.BoutonAnnee) << c.RNE << " " << c.Sconet;
    EXPECT_EQ(l.at("BtnChangerRNE").Rouge, c.BoutonRNE) << c.RNE;
    // This failure blocks the export: "Suivant" disappears and the closing button says that the
    // export is being interrupted. The dates' and groups' pages, by contrast, can be left by
    // "Suivant".
    EXPECT_EQ(a.Bouton(TypeGenreBoutonEtape::Fermer).Texte, "Interrompre l'export vers STSWEB");
    EXPECT_FALSE(a.Bouton(TypeGenreBoutonEtape::Suivant).Visible);
    if (c.Sconet == y - 1)
      EXPECT_EQ(l.at("BtnChangerAnneeScolaire").Texte, "Etablir les correspondances depuis STSWEB");
  }
}

TEST_F(ChecksSTSWEB, DateDeLaDerniereImportation) {
  // Date values count in days, so subtracting 3 places the last import three days back, on another
  // day for certain.
  for (const bool memeJour : {true, false}) {
    const uint32_t n = Etablissement("0750001A", "", 0, memeJour ? MaintenantLocal() : MaintenantLocal() - 3);
    TAssistantExportSTSWEB a(Moteur, n);
    a.InitialiserPages(false);
    // The courses' check comes before the one under test and is made to pass, so that the result
    // does not depend on the courses of the base.
    a.DefinirTraitement(P::PA_CtrlCours, [] { return true; });
    a.FormShow();
    a.CliquerSuivant();
    if (memeJour) {
      // When the import is of the same day, any page but the dates' one will do; where the run
      // stops next is the matter of other tests.
      EXPECT_NE(a.PageAffichee()->FPageAssistant, P::PA_CtrlDate);
      continue;
    }
    ASSERT_EQ(a.PageAffichee()->FPageAssistant, P::PA_CtrlDate);
    // Old data that match their schemas: "Suivant >" still leads on.
    EXPECT_TRUE(a.Bouton(TypeGenreBoutonEtape::Suivant).Visible);
    EXPECT_EQ(a.Bouton(TypeGenreBoutonEtape::Suivant).Texte, "Suivant >");
    // An old import is a warning and not a refusal: a second click leaves the page although its
    // check failed.
    a.CliquerSuivant();
    EXPECT_NE(a.PageAffichee()->FPageAssistant, P::PA_CtrlDate);
  }
}

TEST_F(ChecksSTSWEB, GroupeDe120ElevesListeAvec99) {
  // The import date is today's so that the dates' check passes and the run gets as far as the
  // groups.
  const uint32_t n = Etablissement("0750001A", "", 0, MaintenantLocal());
  TypeGroupe g;
  Base->FGroupe->InitialiserArticle(g);
  g.Nom = "LATIN";
  g.Effectif = 120;
  const uint32_t groupe = Base->FGroupe->CreerCS(g);
  ASSERT_NE(groupe, 0u);
  TAssistantExportSTSWEB a(Moteur, n);
  a.InitialiserPages(false);
  a.DefinirTraitement(P::PA_CtrlCours, [] { return true; });
  a.FormShow();
  a.CliquerSuivant();
  ASSERT_EQ(a.PageAffichee()->FPageAssistant, P::PA_CtrlGroupe);
  // The page itself gives a count; the names and figures are read from FGroupesModifies after the
  // button has been clicked.
  EXPECT_EQ(a.Constats(P::PA_CtrlGroupe), std::vector<std::string>{"Nombre de groupe modifiés : 1"});
  a.BtnCtrlGroupeShowClick();
  ASSERT_EQ(a.FGroupesModifies.size(), 1u);
  EXPECT_EQ(a.FGroupesModifies[0][0], "LATIN");
  // Column 1 holds the headcount of the base and column 3 the one that will be listed: 120 does
  // not fit in two digits and becomes 99.
  EXPECT_EQ(a.FGroupesModifies[0][1], "120");
  EXPECT_EQ(a.FGroupesModifies[0][3], "99");
}

TEST_F(ChecksSTSWEB, AHEDesProfesseurs) {
  const uint32_t n = Etablissement("0750001A", "", 0, MaintenantLocal());
  const uint32_t prof = Base.Article(*Base->FProfesseur, [](TypeProfesseur& p) { p.Nom = "DUPONT"; });
  TypeAHE ahe;
  Base->FAHE->InitialiserArticle(ahe);
  // The empty code is what makes this AHE non-conforming. It stays so in both rounds; the hours of
  // the link alone decide whether the teacher is reported.
  ahe.Code = "";
  ahe.Libelle = "LOCALE";
  ahe.Genre = TypeGenreAHE::Etablissement;
  ahe.DepuisGEP = true;
  TypeRelationProfAHE lien;
  Base->FRelationProfAHE->InitialiserArticle(lien);
  lien.NumeroProfesseur = prof;
  lien.NumeroAHE = Base->FAHE->CreerCS(ahe);
  lien.DureeAHE = TypeDuree{0.0};
  const uint32_t numeroLien = Base->FRelationProfAHE->CreerCS(lien);
  ASSERT_NE(numeroLien, 0u);
  // The round of 0 h comes first because the round of 2 h ends with the extraction, which flags
  // the teacher in the shared base.
  for (const double heures : {0.0, 2.0}) {
    ASSERT_TRUE(Base->FRelationProfAHE->TryGet(numeroLien, lien));
    lien.DureeAHE = TypeDuree{heures};
    Base->FRelationProfAHE->ModifierCS(numeroLien, lien);
    // A new engine for each round: the warning is looked up in the engine, so this keeps the
    // answer tied to the round being run.
    sts::TImportExport moteur(G::TG_ExporterAvecAssistant);
    TAssistantExportSTSWEB a(moteur, n);
    a.InitialiserPages(false);
    a.DefinirTraitement(P::PA_CtrlCours, [] { return true; });
    a.FormShow();
    a.CliquerSuivant();
    // A link of 0 h conforms whatever its AHE; of 2 h to an AHE without code, the teacher is listed.
    EXPECT_EQ(a.EnEchec(P::PA_CtrlARE), heures > 0) << heures;
    // The failure leaves two traces that must agree, the state of the page in the assistant and a
    // warning in the engine.
    EXPECT_EQ(moteur.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_ARENonConformes), heures > 0);
    if (heures > 0) {
      EXPECT_EQ(a.PageAffichee()->FPageAssistant, P::PA_CtrlARE);
      EXPECT_EQ(a.FTableauExtractionProf, std::vector<uint32_t>{prof});
      EXPECT_EQ(a.Constats(P::PA_CtrlARE),
                std::vector<std::string>{"Votre base comporte 1 professeurs avec des AHEs non conformes."});
      // The button keeps its place but changes its task: on this failure it no longer leads to the
      // next page, it extracts the teachers and closes the assistant.
      EXPECT_EQ(a.Bouton(TypeGenreBoutonEtape::Suivant).Texte, "Extraire les professeurs concernés");
      // The extraction flags the teacher and closes the assistant on the annual teachers' list.
      a.CliquerSuivant();
      EXPECT_TRUE(a.Ferme());
      EXPECT_EQ(a.FAdressePourPermutation, "ZYVANNUEL.PROF");
      TypeProfesseur p;
      // Read back from the table, because the flag has to be stored in the teacher's record for
      // the list opened next to find it.
      ASSERT_TRUE(Base->FProfesseur->TryGet(prof, p));
      EXPECT_TRUE(p.EstExtrait);
    }
  }
}

TEST_F(ChecksSTSWEB, ExtractionDepuisLaConformite) {
  const uint32_t n = Etablissement("0750001A", "", 0, MaintenantLocal());
  const uint32_t matiere = Base.Article(*Base->FMatiere, [](TypeMatiere& m) {
    m.Code = "MATH";
    m.Libelle = "Maths";
  });
  const uint32_t prof = Base.Article(*Base->FProfesseur, [](TypeProfesseur& p) { p.Nom = "MARTIN"; });
  const uint32_t cours = Base.Cours();
  TypeCours c;
  // The course ties the two together: it carries the subject in its own field and the teacher
  // through a relation. Both are then expected in the lists of data to extract.
  ASSERT_TRUE(Base->FCours->TryGet(cours, c));
  c.NumeroMatiere = matiere;
  Base->FCours->ModifierArticle(cours, c);
  Base.Relation(cours, TypeGenreRessource::Professeur, prof);
  sts::TImportExport moteur(G::TG_ExporterAvecAssistant);
  TAssistantExportSTSWEB a(moteur, n);
  a.InitialiserPages(false);
  a.DefinirTraitement(P::PA_CtrlCours, [] { return true; });
  a.FormShow();
  a.CliquerSuivant();
  ASSERT_EQ(a.PageAffichee()->FPageAssistant, P::PA_CtrlConformite);
  EXPECT_EQ(a.FTableauExtractionMatiere, std::vector<uint32_t>{matiere});
  EXPECT_EQ(a.FTableauExtractionProf, std::vector<uint32_t>{prof});
  EXPECT_EQ(a.Bouton(TypeGenreBoutonEtape::Suivant).Texte, "Extraire toutes les données non conformes");
  // Both tables marked, the subjects' list of the GEP workgroup opened.
  a.CliquerSuivant();
  EXPECT_TRUE(a.Ferme());
  // One address can be opened although two tables were marked; the subjects' list is the one
  // chosen.
  EXPECT_EQ(a.FAdressePourPermutation, "GEP.MAT");
  TypeMatiere m;
  ASSERT_TRUE(Base->FMatiere->TryGet(matiere, m));
  EXPECT_TRUE(m.EstExtraite);
  TypeProfesseur p;
  ASSERT_TRUE(Base->FProfesseur->TryGet(prof, p));
  EXPECT_TRUE(p.EstExtrait);
}

TEST_F(ChecksSTSWEB, ContratsSeulementPourLePrive) {
  for (const TypeStatutEtablissement statut : {TypeStatutEtablissement::SE_Public, TypeStatutEtablissement::SE_Prive}) {
    // Each status has a base of its own, so the establishment of the first round cannot influence
    // the second.
    TBaseZyvCourante base;
    DefinirSemaineEtAnneeEssai(base);
    TypeEtablissement e;
    base->FEtablissement->InitialiserArticle(e);
    e.NumeroRNE = "0750001A";
    e.Statut = statut;
    TypeEtablissementBase eb;
    base->FEtablissementBase->InitialiserArticle(eb);
    eb.Rang = TypeRangEtablissement::Et_Principal;
    eb.NumeroEtablissement = base->FEtablissement->CreerCS(e);
    const uint32_t n = base->FEtablissementBase->CreerCS(eb);
    TAssistantExportSTSWEB a(Moteur, n);
    // Called without argument, unlike in the other tests: the status has to be found from the
    // establishment numbered n, and this is the path being tested.
    a.InitialiserPages();
    // Starts at 0, which is neither 8 nor -2, so a page missing from the list fails the test
    // instead of passing by chance.
    int32_t niveau = 0;
    for (const TDefinitionComportementPage& d : a.Pages())
      if (d.FPageAssistant == P::PA_CtrlContratGroupe) niveau = d.FNiveauEtape;
    EXPECT_EQ(niveau, statut == TypeStatutEtablissement::SE_Prive ? 8 : -2);
  }
}

// Page 10 over a private establishment: a group whose contract its classes do not call for, theirs not
// given to it (no groups' service), or whose classes call for none, fails the page, and its extraction
// opens the annual groups' list; a group of no exported course passes.
TEST_F(ChecksSTSWEB, ContratsDesGroupes) {
  const uint32_t n = Etablissement("0750001A", "", 0, MaintenantLocal());
  TypeEtablissementBase eb;
  ASSERT_TRUE(Base->FEtablissementBase->TryGet(n, eb));
  TypeEtablissement e;
  ASSERT_TRUE(Base->FEtablissement->TryGet(eb.NumeroEtablissement, e));
  // The record is made private to agree with the pages, which are built below with the private
  // flag given outright.
  e.Statut = TypeStatutEtablissement::SE_Prive;
  Base->FEtablissement->ModifierCS(eb.NumeroEtablissement, e);
  // The two contracts create the conflict: the division, and through it the class, calls for the
  // first, while each group is given the second.
  const uint32_t k1 = Base.Article(*Base->FContrat, [](TypeContrat& c) { c.Code = "1"; });
  const uint32_t k2 = Base.Article(*Base->FContrat, [](TypeContrat& c) { c.Code = "2"; });
  const uint32_t division = Base.Article(*Base->FDivisionGEP, [&](TypeDivisionGEP& d) {
    d.Nom = "3A";
    d.NumeroContrat = k1;
  });
  struct TCas {
    bool AvecDivision, Utilise, Passe;
    const char* Cas;
  };
  // This base registers no groups' service: the change the classes call for cannot be made.
  const TCas cas[] = {{true, true, false, "the classes' contract, not given for want of the service"},
                      {false, true, false, "a class without national division"},
                      {false, false, true, "a group of no exported course"}};
  // Every case creates its own class, group and course, with the class as a component of the
  // group, so that the group's contract can be compared with what its class calls for.
  for (const TCas& c : cas) {
    const uint32_t classe = Base.Classe();
    TypeClasse cl;
    ASSERT_TRUE(Base->FClasse->TryGet(classe, cl));
    cl.NumeroDivisionGEP = c.AvecDivision ? division : 0;
    Base->FClasse->ModifierCS(classe, cl);
    const uint32_t groupe = Base.Groupe();
    TypeGroupe g;
    ASSERT_TRUE(Base->FGroupe->TryGet(groupe, g));
    g.NumeroContrat = k2;
    Base->FGroupe->ModifierCS(groupe, g);
    Base.Composante(groupe, TypeGenreRessource::Classe, classe);
    const uint32_t cours = Base.Cours();
    // The relation's number is kept for its removal at the end of the round; 0 means that the
    // group was put in no course.
    const uint32_t lien = c.Utilise ? Base.Relation(cours, TypeGenreRessource::Groupe, groupe) : 0;
    sts::TImportExport moteur(G::TG_ExporterAvecAssistant);
    TAssistantExportSTSWEB a(moteur, n);
    a.InitialiserPages(true);
    // All the earlier checks are made to pass, so the contract check is the first one able to stop
    // the run.
    for (const P p : {P::PA_AnneeRNE, P::PA_CtrlCours, P::PA_CtrlDate, P::PA_CtrlConformite, P::PA_CtrlARE,
                      P::PA_CtrlMEF, P::PA_CtrlGroupe})
      a.DefinirTraitement(p, [] { return true; });
    a.FormShow();
    a.CliquerSuivant();
    EXPECT_EQ(a.EnEchec(P::PA_CtrlContratGroupe), !c.Passe) << c.Cas;
    ASSERT_TRUE(Base->FGroupe->TryGet(groupe, g));
    // The group keeps its second contract in all three cases, the failing ones included: here the
    // check reports the difference and changes nothing in the record.
    EXPECT_EQ(g.NumeroContrat, k2) << c.Cas;
    if (c.Passe) {
      EXPECT_EQ(a.PageAffichee()->FPageAssistant, P::PA_ControleServices) << c.Cas;
      EXPECT_EQ(a.Niveau(), 9);
    } else {
      ASSERT_EQ(a.PageAffichee()->FPageAssistant, P::PA_CtrlContratGroupe) << c.Cas;
      // The groups of earlier rounds are still in the base but must not be listed. Their relation
      // was deleted at the end of their round, which leaves them in no course, like the group of
      // the third case.
      EXPECT_EQ(a.FTableauExtractionGroupe, std::vector<uint32_t>{groupe});
      EXPECT_EQ(a.Constats(P::PA_CtrlContratGroupe),
                std::vector<std::string>{"Votre base comporte 1 groupes non conformes."});
      EXPECT_EQ(a.Bouton(TypeGenreBoutonEtape::Fermer).Texte, "Interrompre l'export vers STSWEB");
      EXPECT_EQ(a.Bouton(TypeGenreBoutonEtape::Suivant).Texte, "Extraire les groupes non conformes");
      a.CliquerSuivant();
      EXPECT_TRUE(a.Ferme());
      EXPECT_EQ(a.FAdressePourPermutation, "ZYVANNUEL.GROUPE");
      ASSERT_TRUE(Base->FGroupe->TryGet(groupe, g));
      EXPECT_TRUE(g.EstExtrait);
    }
    // The next case's group alone is tested.
    if (lien != 0) Base->FRelationCoursRessource->DetruireArticle(lien);
  }
}

// Page 11: its list over the engine's tables, the filter combos' items, a filter applied once per
// change and the sort column chosen by name.
TEST_F(ChecksSTSWEB, PageDesServices) {
  const uint32_t n = Etablissement("0750001A", "", 0, MaintenantLocal());
  sts::TImportExport moteur(G::TG_ExporterAvecAssistant);
  // The list of services is made from the engine's tables, so the engine is told the establishment
  // before the page is reached.
  moteur.SetNumeroEtablissementBase(n);
  TAssistantExportSTSWEB a(moteur, n);
  a.InitialiserPages(false);
  // Building the pages does not create the table; it exists once the services page has been
  // reached, so callers have to expect a null pointer before that.
  EXPECT_EQ(a.TableServicesSTS(), nullptr);
  for (const P p : {P::PA_AnneeRNE, P::PA_CtrlCours, P::PA_CtrlDate, P::PA_CtrlConformite, P::PA_CtrlARE, P::PA_CtrlMEF,
                    P::PA_CtrlGroupe})
    a.DefinirTraitement(p, [] { return true; });
  a.FormShow();
  a.CliquerSuivant();
  ASSERT_EQ(a.PageAffichee()->FPageAssistant, P::PA_ControleServices);
  EXPECT_EQ(a.Bouton(TypeGenreBoutonEtape::Fermer).Texte, "Fermer");
  EXPECT_EQ(a.Bouton(TypeGenreBoutonEtape::Suivant).Texte, "Suivant >");
  ASSERT_NE(a.TableServicesSTS(), nullptr);
  // With no course in the base the list is empty, yet both filters still offer their first item,
  // the one that filters nothing.
  EXPECT_EQ(a.TableServicesSTS()->NombreLignes(), 0u);
  ASSERT_FALSE(a.ItemsProfs().empty());
  EXPECT_EQ(a.ItemsProfs()[0].first, "<Tous>");
  ASSERT_FALSE(a.ItemsClasses().empty());
  EXPECT_EQ(a.ItemsClasses()[0].first, "<Toutes>");
  EXPECT_EQ(a.ColonneTriServices(), "Prof");
  // The item applied already, none chosen, or one out of the list: nothing changes.
  EXPECT_FALSE(a.ChoisirFiltreProf(0));
  EXPECT_FALSE(a.ChoisirFiltreProf(-1));
  // The size of the list is the first index past its end, the nearest value that has to be
  // refused.
  EXPECT_FALSE(a.ChoisirFiltreClasse(static_cast<int32_t>(a.ItemsClasses().size())));
  a.TrierServices("Duree");
  EXPECT_EQ(a.ColonneTriServices(), "Duree");
  // A column name that is not known leaves the current sort in place instead of falling back to
  // "Prof".
  a.TrierServices("Inconnue");
  EXPECT_EQ(a.ColonneTriServices(), "Duree");
  a.CliquerSuivant();
  // The synchronisation mode was not asked for, so the page after the services is the choice of a
  // file and not the connection settings.
  EXPECT_EQ(a.PageAffichee()->FPageAssistant, P::PA_ChoixFichier);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

// The selection form offscreen, each case acted from inside the form's own loop: kind 0 keeps the list
// as its caller configures it and any selected row enables Valider; kind 4 lists a fixture base's
// classes in name order, its type-ahead a lower bound (between two names on the next, past the end on
// the last shown line), typed keys selecting that row; clicking another window cancels, the wait window
// does not; with two calendar titles a title row never stays selected; the first display beside its
// rectangle, later ones where the operator left the form; the height cut to two thirds of the monitor
// as a table; a refused validation keeps the form open; Annuler and Escape cancel; the sort frame's
// choice regroups the list under its headers, which a click expands; on the councils' tab the classes'
// council filter shows, ticked from the process's filter, and its click refills the list; without the
// kind's right the rules apply only for a selection in the councils mode or with the planning open, the
// list losing its options but in the latter; the assignment panel shows the kind's stored choice and
// stores the operator's; the form made by the skin manager's factory colours the sort panel's bevels
// from its skin and takes the manager's current skin again at the window-colour event, which it leaves
// when freed. Shown for a course sheet, the candidates are those the course does not hold, and the
// constraint choice shows, its rows unfolding with "Avec les contraintes ci-dessous :", a row unticked
// taking its diagnostics out of the tolerated set; for a sheet with a subject, the classes show "Conformes
// aux MEF", which keeps the classes of the subject's MEF, and for a sheet with a class without MEF the
// subjects show it disabled, its legend in red; for two courses chosen in a list, the free-period buttons
// choose between free for every course and for some.
#include "ui/server/fiche_selection.h"

#include <gtest/gtest.h>

#include <deque>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "core/evenements.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/jeux_couleurs.h"
#include "core/support/dossier_temporaire.h"
#include "engine/domain/choix_contraintes.h"
#include "engine/domain/editions_cours.h"
#include "engine/domain/matieres_fiche_cours.h"
#include "engine/domain/options_tri_categories.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/table_selection.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "ui/controls/dialogs/patience.h"
#include "ui/controls/entry/zyv_panel.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_label.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/nv_skin_panel.h"
#include "ui/controls/skins/gestion_skin.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/skin_essai.h"
#include "ui/display/etat_affichage.h"
#include "ui/server/frame_options_tri.h"
#include "ui/server/panneau_choix_contraintes.h"
#include "ui/server/panneau_mef_selection.h"

namespace nv::test {
namespace NV_FICHIER {

using GS = TypeGenreSelection;

// One base and one form serve each test, but the selection context and the options of a kind are
// reached through free functions and outlive them. The fixture puts back only the calendar titles
// flag and the classes' options. A test that changes another kind, the work mode, the planning
// flag or the sort menu puts it back itself.
class FicheSelectionEssai : public ::testing::Test {
 protected:
  // The form is built here rather than as a plain member because Qt needs its application object
  // before the first widget. The base, a member, already exists at this point, so the form can be
  // given its pointer straight away.
  FicheSelectionEssai() {
    AssurerApplicationQt();
    Fiche = std::make_unique<TFicheSelection>();
    Fiche->Base = B.operator->();
    ContexteSelection().AvecTitresCalendriers = false;
    // Every class, extracted or not.
    OptionsGenreSelection(GS::SelectionClasses).UniquementExtraits = false;
  }
  // Restoring in the destructor also covers a test whose body is left early by an ASSERT_. The
  // initial options are assigned whole, so whatever field of the classes' options a test touched
  // goes back with them.
  ~FicheSelectionEssai() override {
    ContexteSelection().AvecTitresCalendriers = false;
    OptionsGenreSelection(GS::SelectionClasses) = OptionsGenreSelectionInitiales(GS::SelectionClasses);
  }
  // Only the name is given. The returned article number is what relations, partitions and councils
  // use to refer to the class.
  uint32_t Classe(const std::string& ANom) {
    return B.Article(*B->FClasse, [&](TypeClasse& c) { c.Nom = ANom; });
  }
  // Prepares a plain list without showing the form, so Noms() can be read straight after it. Cases
  // for a course sheet call ReInitialiserSelection themselves with the fourth argument true, the
  // only difference from this call. The work mode and the planning callback have to be in place
  // before it, since the context takes them over here.
  void Ouvrir(GS AGenre) {
    Fiche->ReInitialiserSelection(AGenre, 0, false, false, false, TypeDroitDe::DE_Voir, TypeDroitQuoi{});
  }
  // Afficher for the rows the table fills, AAction run inside its loop.
  // A form still open after 5 s is cancelled, so that a fault fails the test instead of hanging it.
  TypeResultatModal Afficher(const std::function<void()>& AAction, TypeRectangleFiche ARect = {},
                             const TFonctionBooleenne& AValidation = nullptr, int64_t ANombre = -1) {
    // Fiche->Afficher returns only when the form closes, so the action is queued first and runs
    // once that call is processing events. Run directly, it would act on a form not yet shown.
    QTimer::singleShot(0, [AAction] { AAction(); });
    // A local timer: its destruction on return drops the pending timeout, so a test that closes
    // its form in time leaves nothing to fire during the next one.
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [this] {
      ADD_FAILURE() << "the form was left open";
      Fiche->BoutonAnnulerClick();
    });
    garde.start(5000);
    // A negative count means "what the context shows", read at this point and so after Ouvrir.
    // Zero or more is passed on unchanged, as the kind 0 test does with 3 because it fills the
    // list itself.
    const auto nombre = ANombre < 0 ? ContexteSelection().NombreLignesAffichees() : static_cast<uint32_t>(ANombre);
    return Fiche->Afficher(ARect, nombre, AValidation);
  }
  // Selected entries are numbered from 1 to the count inclusive, and the values are row numbers
  // that also start at 1: after a click on the third row the result is {3}. The vector is a copy,
  // so it can be compared once the form has closed.
  std::vector<uint32_t> Selection() const {
    std::vector<uint32_t> r;
    for (uint32_t i = 1; i <= Fiche->ListeSelection->NombreLignesSelectionnees(); ++i)
      r.push_back(Fiche->ListeSelection->GetLigneSelectionnee(i));
    return r;
  }
  // Reads the rows from the selection context, not from the widget, so it works whether or not the
  // form is displayed; tests that care about the widget check its RowCount as well. Title rows
  // give "-", a row that cannot be reached gives "?", a category its header name and the others
  // their label, which lets one vector comparison check content and order together.
  std::vector<std::string> Noms() {
    std::vector<std::string> noms;
    TContexteSelection& c = ContexteSelection();
    for (uint32_t r = 1; r <= c.NombreLignesAffichees(); ++r)
      if (c.EstTitreCalendrier(r))
        noms.push_back("-");
      else if (!c.AllerALigne(r))
        noms.push_back("?");
      else if (c.Table().ArticleCourant().EstCategorie)
        noms.push_back(c.Table().ArticleCourant().NomCategorie);
      else
        noms.push_back(c.LibelleDeLigne(*B.operator->(), c.Table().ArticleCourant()));
    return noms;
  }
  // Declared before the form, hence destroyed after it: the form holds a plain pointer to this
  // base in its Base member.
  TBaseZyvCourante B;
  std::unique_ptr<TFicheSelection> Fiche;
};

TEST_F(FicheSelectionEssai, LeGenre0GardeLaListeDeSonAppelant) {
  Ouvrir(GS::SelectionSimple);
  TNvSkinListe& liste = *Fiche->ListeSelection;
  // Starting from no column makes the count of 2 checked below come from this test alone. The
  // columns are defined after Ouvrir and counted while the form is shown, so the check covers both
  // the preparation and the display.
  liste.SupprimerColonnes();
  for (const char* nom : {"Nom", "Ville"}) liste.DefinirColonne(nom, 80, nullptr, nullptr, nullptr, nullptr);
  std::vector<uint32_t> lues;
  const TypeResultatModal resultat = Afficher(
      [&] {
        EXPECT_EQ(liste.Liste().Modele().ColCount(), 2);
        EXPECT_EQ(liste.Liste().Modele().RowCount(), 3);
        EXPECT_FALSE(Fiche->BoutonValider->isEnabled());
        liste.SimulerClicLigne(3);
        EXPECT_TRUE(Fiche->BoutonValider->isEnabled()) << "any row";
        lues = Selection();
        Fiche->BoutonValider->click();
      },
      {}, nullptr, 3);
  // A caller-filled list: the count is the caller's.
  EXPECT_EQ(resultat, TypeResultatModal::mrOk);
  EXPECT_EQ(lues, (std::vector<uint32_t>{3}));
  EXPECT_FALSE(Fiche->isVisible());
}

TEST_F(FicheSelectionEssai, LeGenre4ListeLesClassesEtLaRechercheEstUneBorneInferieure) {
  // Created out of order on purpose of the check: 6A, 4C, 5B must come back as 4C, 5B, 6A, so
  // creation order cannot pass for name order.
  Classe("6A");
  Classe("4C");
  Classe("5B");
  Ouvrir(GS::SelectionClasses);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"4C", "5B", "6A"}));
  struct Cas {
    const char* Nom;
    std::string Texte;
    int32_t Rangee;
  };
  // With rows 1 = 4C, 2 = 5B, 3 = 6A, the answer is the first name not below the text: "5" stops
  // at 5B, "5C" is above 5B and stops at 6A, "1" is below everything and gives 1. "ZZ" has no such
  // name and falls back on row 3 instead of a row past the end.
  const Cas cas[] = {
      {"a name", "5B", 2},
      {"a prefix", "5", 2},
      {"between two names lands on the next", "5C", 3},
      {"before the first", "1", 1},
      {"past the end, the last shown line", "ZZ", 3},
  };
  for (const Cas& c : cas) EXPECT_EQ(Fiche->ListeSelectionSurParseur(c.Texte), c.Rangee) << c.Nom;
  std::vector<uint32_t> tapee;
  bool valider = false;
  const TypeResultatModal resultat = Afficher([&] {
    // The keys go to the inner list widget, which exercises the path from keyboard to selection
    // that the direct calls above skip. "5" alone would give row 2 and "5C" gives row 3; the
    // expected {3} also shows that no earlier row stays selected.
    QTest::keyClicks(&Fiche->ListeSelection->Liste(), "5C");
    tapee = Selection();
    valider = Fiche->BoutonValider->isEnabled();
    Fiche->BoutonAnnuler->click();
  });
  EXPECT_EQ(resultat, TypeResultatModal::mrCancel);
  EXPECT_EQ(tapee, (std::vector<uint32_t>{3})) << "the typed text selects the row found";
  EXPECT_TRUE(valider) << "a free class";
}

TEST_F(FicheSelectionEssai, PourLaFicheDUnCoursLesCandidatsSontCeuxQueLeCoursNATPas) {
  Classe("6A");
  const uint32_t prise = Classe("5B");
  Classe("4C");
  const uint32_t cours = B.Cours();
  B.Relation(cours, TypeGenreRessource::Classe, prise);
  IPtr<TEditionsCours> editions(Creer<TEditionsCours>(B.operator->()));
  editions->SetModeEdition(ModeEditionCoursConsultation);
  editions->AjouterCoursALEdition(cours);
  // The edited courses are registered through a free function, not handed to the form. The
  // registration is withdrawn with nullptr before the local pointer goes out of scope, otherwise
  // it would outlast this test.
  EnregistrerEditionsCours(editions.get());
  Fiche->ReInitialiserSelection(GS::SelectionClasses, 0, false, true, false, TypeDroitDe::DE_Voir, TypeDroitQuoi{});
  EXPECT_EQ(Noms(), (std::vector<std::string>{"4C", "6A"})) << "the class the course holds is no candidate";
  // The edition is still registered here and the base is unchanged, so 5B comes back solely
  // because this call does not ask for a course sheet.
  Ouvrir(GS::SelectionClasses);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"4C", "5B", "6A"})) << "without the sheet, every class";
  EnregistrerEditionsCours(nullptr);
}

TEST_F(FicheSelectionEssai, LeChoixDesContraintesPourLaFicheDUnCours) {
  // The constraint choices are held outside the form, so a new form does not start from fresh
  // ones. Resetting them first makes "nothing tolerated" a known start, and resetting them at the
  // end keeps the ticks made here from the next test.
  ReinitialiserChoixContraintes();
  TEcoleEssai ecole(B);
  // A course to place in the first calendar, of none of the school's teachers.
  const uint32_t cours = B.Cours();
  // Get fills a local copy. The changes to status, weeks and calendar reach the base only through
  // ModifierArticle, which must come before the list is prepared.
  TypeCours semaines = B->FCours->Get(cours);
  semaines.StatutCours = TypeStatutCours::EnseignementNormal;
  semaines.DomaineCours = semaines.DomainePotentiel = ecole.SemainesAnnee;
  semaines.NumeroCalendrier = ecole.Calendrier1;
  B->FCours->ModifierArticle(cours, semaines);
  IPtr<TEditionsCours> editions(Creer<TEditionsCours>(B.operator->()));
  editions->AjouterCoursALEdition(cours);
  EnregistrerEditionsCours(editions.get());
  // The fixture lifts the "extracted only" limit for the classes alone. For the teachers it is
  // lifted here and their initial options are put back at the end of the test.
  OptionsGenreSelection(GS::SelectionProfesseurs).UniquementExtraits = false;
  Fiche->ReInitialiserSelection(GS::SelectionProfesseurs, 0, false, true, false, TypeDroitDe::DE_Voir, TypeDroitQuoi{});
  TPanneauChoixContraintes& panneau = *Fiche->PanelChoixContraintes;
  // The form is never shown in this test, so isVisible() would be false for every child.
  // isVisibleTo tells whether the panel would appear once its form does, which is the state being
  // checked.
  ASSERT_TRUE(panneau.isVisibleTo(Fiche.get())) << "shown for a course sheet";
  EXPECT_TRUE(panneau.RBSansContraintes->Checked()) << "nothing tolerated at start-up";
  EXPECT_FALSE(panneau.PanelContraintesDetaillees->isVisibleTo(&panneau));
  EXPECT_EQ(panneau.Hauteur(), 36);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Prof 1", "Prof 2", "Prof 3"})) << "candidates without diagnostic";

  // Ticking through the program has the effects of the operator's choice: the tolerated set, the
  // unfolded rows and the height are all checked right after it, without preparing the list again.
  panneau.RBAvecContraintes->SetChecked(true);
  EXPECT_EQ(ContraintesAcceptees(GS::SelectionProfesseurs), DiagnosticsSignificatifs(B.B, GS::SelectionProfesseurs));
  // The expected layout comes from the same function for the same base and kind, so the test
  // follows the number of rows and their height instead of fixing them. The folded panel measures
  // 36, and unfolding adds exactly HauteurPanel.
  const TypeDispositionContraintes disposition = DisposerLignesContraintes(B.B, GS::SelectionProfesseurs);
  EXPECT_TRUE(panneau.PanelContraintesDetaillees->isVisibleTo(&panneau));
  EXPECT_EQ(panneau.Hauteur(), 36 + disposition.HauteurPanel);
  int32_t montrees = 0;
  // CheckBoxes is indexed by constraint line and may hold boxes for lines that the kind does not
  // use. Counting those that would be visible and comparing with the layout catches both a missing
  // row and one too many.
  for (TNvSkinCheckBox* c : panneau.CheckBoxes) montrees += c->isVisibleTo(&panneau) ? 1 : 0;
  EXPECT_EQ(montrees, static_cast<int32_t>(disposition.Lignes.size()));
  TNvSkinCheckBox* mh = panneau.CheckBoxes[static_cast<size_t>(TypeLigneContrainte::MaximumHoraire)];
  EXPECT_TRUE(mh->Checked());
  mh->SetChecked(false);
  EXPECT_FALSE(ContraintesAcceptees(GS::SelectionProfesseurs).Contient(static_cast<TypeDiagnostic>(4)))
      << "the row's group left the tolerated set";

  // The edited course is still registered and its constraints still chosen; the plain list alone
  // is enough to hide the panel.
  Ouvrir(GS::SelectionProfesseurs);
  EXPECT_FALSE(panneau.isVisibleTo(Fiche.get())) << "not for a plain list";
  EnregistrerEditionsCours(nullptr);
  OptionsGenreSelection(GS::SelectionProfesseurs) = OptionsGenreSelectionInitiales(GS::SelectionProfesseurs);
  ReinitialiserChoixContraintes();
}

// A course sheet of fixed rubrics.
class FicheRubriques : public TEditionCours {
 public:
  // Goes through the override so that each rubric gets the same fields as one added by the form's
  // code. The last argument, 0, is ignored there.
  void Ajouter(TypeGenreRubrique AGenre, uint32_t ANumero) { AjouterRubrique(AGenre, ANumero, 0); }
  int32_t GetNombreRubriques() override { return static_cast<int32_t>(FRubriques.size()); }
  // Queries by kind answer zero, empty, false or null even when such a rubric is present. Only
  // GetNombreRubriques and Rubriques reflect the content, so a test using this sheet can only
  // exercise code that reads those two.
  int32_t NombreRubriquesDuGenre(TypeGenreRubrique) override { return 0; }
  void ReinitialiserFicheCours() override { FRubriques.clear(); }
  // Hands out pointers to the stored rubrics themselves, not copies: a change made through one is
  // seen by the sheet. They hold until ReinitialiserFicheCours empties the container.
  std::vector<TRubrique*> Rubriques() override {
    std::vector<TRubrique*> r;
    for (TRubrique& rubrique : FRubriques) r.push_back(&rubrique);
    return r;
  }
  std::vector<TRubrique*> RubriquesDuGenre(TypeGenreRubrique) override { return {}; }
  bool ContientRubrique(TypeGenreRubrique, uint32_t, uint32_t) override { return false; }
  bool ContientRubrique(TypeGenreRessource, uint32_t, uint32_t) override { return false; }
  TRubrique* Get_TRubriqueNumeroDansLeGenre(int32_t, TypeGenreRubrique) override { return nullptr; }
  TRubrique* Get_TRubriqueDeLaRessourceNumeroDuGenre(TypeGenreRessource, uint32_t) override { return nullptr; }
  uint32_t Get_NumeroPremiereMatiere() override { return 0; }
  TRubrique* Get_PremiereTRubriqueMatiere() override { return nullptr; }
  TRubrique* Get_TRubriquePremiereRessource() override { return nullptr; }
  TRubrique* ExtraireTRubriqueNumeroDansLeGenre(int32_t, TypeGenreRubrique) override { return nullptr; }
  void MAJDisponibilitesRessourcesDansLaFiche() override {}
  void MAJDisponibilites() override {}
  void ChangerDeRessourceSelonLaFiche() override {}
  void RemplirRessourcesAssociees() override {}
  void SupprimerRubriquesMatiere() override {}
  void LibererInfos() override {}
  void AjouterCoursDansLaFiche(uint32_t, bool, const TypeDomaine&) override {}
  void AjouterCoursCourant(bool, bool, const TypeDomaine&) override {}
  void SupprimerCoursDeLaFiche(uint32_t, bool, const TypeDomaine&) override {}
  void SupprimerRubrique(TypeGenreRubrique, uint32_t, bool) override {}
  // Each rubric counts one associated course. Nothing looks for an existing entry, so adding the
  // same resource twice gives two rubrics.
  TRubrique* AjouterRubrique(TypeGenreRubrique AGenre, uint32_t ANoRessource, uint32_t) override {
    FRubriques.emplace_back();
    FRubriques.back().GenreRubrique = AGenre;
    FRubriques.back().NumeroRessource = ANoRessource;
    FRubriques.back().NombreCoursAssocies = 1;
    return &FRubriques.back();
  }

 private:
  // A deque because adding at its end leaves references to existing elements valid. With a vector,
  // a second Ajouter could move the first rubric and break the pointers already given out by
  // Rubriques and AjouterRubrique.
  std::deque<TRubrique> FRubriques;
};

TEST_F(FicheSelectionEssai, LaBoiteConformesAuxMEFPourLaFicheDUnCours) {
  ReinitialiserChoixContraintes();
  const uint32_t conforme = Classe("6A"), sansMEF = Classe("5B");
  const uint32_t mef = B.Article(*B->FMEF, [](TypeMEF&) {});
  // Conformity goes through two relations that meet on one MEF: 6A is linked to it here and the
  // subject just below. 5B gets no link, so it is the class the tick must remove and, later, the
  // one that makes the box unavailable.
  B.Article(*B->FRelationClasseMEF, [&](TypeRelationClasseMEF& r) {
    r.NumeroClasse = conforme;
    r.NumeroMEF = mef;
  });
  const uint32_t matiere = B.Article(*B->FMatiere, [](TypeMatiere& m) {
    m.Code = "MA";
    m.Libelle = "Maths";
  });
  B.Article(*B->FRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) {
    r.NumeroMatiere = matiere;
    r.NumeroMEF = mef;
    r.ModaliteDElection = TypeModaliteDElection::Obligatoire;
  });
  FicheRubriques rubriques;
  rubriques.Ajouter(TypeGenreRubrique::RubMatiere, matiere);
  IPtr<TEditionsCours> editions(Creer<TEditionsCours>(B.operator->()));
  editions->SetModeEdition(ModeEditionCoursFiche);
  editions->AjouterCoursALEdition(B.Cours());
  // The edition receives the address of a local sheet. The sheet is declared before the edition
  // pointer and so destroyed after it. Holding the address also means that a rubric added later in
  // the test belongs to the sheet without another SetFiche.
  editions->SetFiche(0, &rubriques);
  EnregistrerEditionsCours(editions.get());
  ChoisirUniquementLibres(GS::SelectionClasses);
  Fiche->ReInitialiserSelection(GS::SelectionClasses, 0, false, true, false, TypeDroitDe::DE_Voir, TypeDroitQuoi{});
  TPanneauMEFSelection& panneau = *Fiche->PanelMEF;
  ASSERT_TRUE(panneau.isVisibleTo(Fiche.get())) << "the classes of a sheet with a subject";
  EXPECT_TRUE(panneau.CheckBoxMEF->isEnabled());
  EXPECT_EQ(panneau.Hauteur(), 56);
  EXPECT_EQ(panneau.LabelConformes->text().toStdString(), "Classes conformes à la matière du cours");
  EXPECT_EQ(Noms(), (std::vector<std::string>{"5B", "6A"}));
  // The tick alone refilters: the list is read again without a new preparation. 6A shares the
  // subject's MEF and stays, while 5B, which has none, goes.
  panneau.CheckBoxMEF->SetChecked(true);
  EXPECT_TRUE(ContexteSelection().ConformesMEFSeulement);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"6A"})) << "the class of the subject's MEF only";

  rubriques.Ajouter(TypeGenreRubrique::RubClasse, sansMEF);
  Fiche->ReInitialiserSelection(GS::SelectionMatieres, 0, false, true, false, TypeDroitDe::DE_Voir, TypeDroitQuoi{});
  ASSERT_TRUE(panneau.isVisibleTo(Fiche.get())) << "the subjects of a sheet with a class";
  EXPECT_FALSE(panneau.CheckBoxMEF->isEnabled()) << "a class of the sheet has no MEF";
  // The flag was set to true by the tick above, so this checks that preparing a list where the box
  // does not apply clears it. Left set, it would go on filtering with a box the operator cannot
  // untick.
  EXPECT_FALSE(ContexteSelection().ConformesMEFSeulement) << "unticked where it does not apply";
  EXPECT_FALSE(panneau.CouleurConformes->isVisibleTo(&panneau)) << "the legend in red, without colours";
  EXPECT_EQ(panneau.LabelConformes->text().toStdString(), "Au moins une classe du cours n'a pas de MEF");

  Ouvrir(GS::SelectionClasses);
  EXPECT_FALSE(panneau.isVisibleTo(Fiche.get())) << "not for a plain list";
  EXPECT_FALSE(OptionsGenreSelection(GS::SelectionClasses).AvecConformiteMEF);
  EnregistrerEditionsCours(nullptr);
  ReinitialiserChoixContraintes();
}

TEST_F(FicheSelectionEssai, LesBoutonsLibresPourPlusieursCoursDUneListe) {
  ReinitialiserChoixContraintes();
  TEcoleEssai ecole(B);
  // Makes one course to place on the school's weeks in the first calendar. Both courses come from
  // it and so differ only by the teacher linked to the first one below.
  auto cours = [&] {
    const uint32_t numero = B.Cours();
    TypeCours c = B->FCours->Get(numero);
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.DomaineCours = c.DomainePotentiel = ecole.SemainesAnnee;
    c.NumeroCalendrier = ecole.Calendrier1;
    B->FCours->ModifierArticle(numero, c);
    return numero;
  };
  const uint32_t premier = cours(), second = cours();
  const uint32_t pris = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Pris"; });
  B.Relation(premier, TypeGenreRessource::Professeur, pris, ecole.SemainesAnnee);
  IPtr<TEditionsCours> editions(Creer<TEditionsCours>(B.operator->()));
  editions->AjouterCoursALEdition(premier);
  EnregistrerEditionsCours(editions.get());
  // A reference to the stored options, not a copy. The button's effect can be read through it
  // after the click, and assigning the initial options to it at the end restores the stored ones.
  TypeOptionsGenreSelection& options = OptionsGenreSelection(GS::SelectionProfesseurs);
  options.UniquementExtraits = false;
  options.TotalementLibre = true;
  ChoisirUniquementLibres(GS::SelectionProfesseurs);
  Fiche->ReInitialiserSelection(GS::SelectionProfesseurs, 0, false, true, false, TypeDroitDe::DE_Voir, TypeDroitQuoi{});
  TPanneauMEFSelection& panneau = *Fiche->PanelMEF;
  EXPECT_FALSE(panneau.isVisibleTo(Fiche.get())) << "one course edited";

  editions->AjouterCoursALEdition(second);
  // The panel follows the edition only when the list is prepared: the second course is added to
  // the same edition object, then the form is initialised again.
  Fiche->ReInitialiserSelection(GS::SelectionProfesseurs, 0, false, true, false, TypeDroitDe::DE_Voir, TypeDroitQuoi{});
  ASSERT_TRUE(panneau.isVisibleTo(Fiche.get())) << "two courses chosen in a list";
  EXPECT_FALSE(panneau.CheckBoxMEF->isVisibleTo(&panneau)) << "no MEF box for the teachers";
  EXPECT_EQ(panneau.Hauteur(), 36);
  EXPECT_TRUE(panneau.BtnTotalementLibre->Down());
  EXPECT_FALSE(panneau.BtnPartiellementLibre->Down());
  // Looks for the one teacher that matters instead of comparing the whole list, since the school
  // brings teachers of its own.
  auto liste = [&] {
    const std::vector<std::string> noms = Noms();
    return std::ranges::find(noms, "Pris") != noms.end();
  };
  // "Pris" is taken on all the weeks of the first course and free for the second. Free for every
  // course asks for both, so he is out; free for some is satisfied by the second alone, so the
  // next button brings him back.
  EXPECT_FALSE(liste()) << "in the first course already: not free for every course";
  // Calls the handler directly with the button as its sender, so no mouse event or displayed form
  // is needed.
  panneau.BtnPartiellementLibre->OnClick(panneau.BtnPartiellementLibre);
  EXPECT_FALSE(options.TotalementLibre);
  EXPECT_TRUE(panneau.BtnPartiellementLibre->Down());
  EXPECT_FALSE(panneau.BtnTotalementLibre->Down());
  EXPECT_TRUE(liste()) << "free for the second course";

  // The edition still holds the same two courses; only its mode changes, which shows that the
  // number of courses is not enough to bring the buttons up.
  editions->SetModeEdition(ModeEditionCoursFiche);
  Fiche->ReInitialiserSelection(GS::SelectionProfesseurs, 0, false, true, false, TypeDroitDe::DE_Voir, TypeDroitQuoi{});
  EXPECT_FALSE(panneau.isVisibleTo(Fiche.get())) << "not for a sheet of one course";
  EnregistrerEditionsCours(nullptr);
  options = OptionsGenreSelectionInitiales(GS::SelectionProfesseurs);
  ReinitialiserChoixContraintes();
}

// These are free functions of their arguments, so the case does without the fixture, its base and
// its form.
TEST(LegendeMEF, ParGenreEtApplicabilite) {
  EXPECT_STREQ(LegendeMEF(GS::SelectionClasses, false).CleConformes, "FicSelecClassesConformesMatiereDuCours");
  EXPECT_STREQ(LegendeMEF(GS::SelectionMatieres, true).CleNonConformes, "FicSelecMatieresNonConformesClasseDuCours");
  EXPECT_TRUE(LegendeMEF(GS::SelectionMatieres, false).EnRouge);
  EXPECT_FALSE(LegendeMEF(GS::SelectionParties, true).EnRouge);
  // The name is used only when the first argument is true; with false it is passed all the same
  // and must not appear in the caption.
  EXPECT_EQ(CaptionCheckBoxMEF(true, "STSWEB"), "Conformes aux MEF de STSWEB");
  EXPECT_EQ(CaptionCheckBoxMEF(false, "STSWEB"), "Conformes aux MEF");
}

TEST_F(FicheSelectionEssai, CliquerUneAutreFenetreAnnuleLaFenetreDAttenteNon) {
  Classe("6A");
  Ouvrir(GS::SelectionClasses);
  bool ouverteApresAttente = false, parSecours = false;
  // Declared outside the action because it has to stay alive after the action returns: the form is
  // still processing events then, and the activation of this window is what should close it.
  QWidget autre;
  const TypeResultatModal resultat = Afficher([&] {
    {
      TNvSkinPatience patience(nullptr, "Patienter");
      patience.show();
      patience.activateWindow();
      TraiterEvenementsPendant(50);
      // Calling the handler by hand checks the wait window's case whether or not the platform has
      // reported the change of active window during the pause above.
      Fiche->FormDeactivate(&patience);
      TraiterEvenementsPendant(20);
      // Both conditions are needed: visible, and no modal result set that would close the form on
      // the next turn of its loop.
      ouverteApresAttente = Fiche->isVisible() && Fiche->ResultatModal() == TypeResultatModal::mrAucun;
      patience.hide();
    }
    // The form has to be the active window again before the other one is activated. Otherwise
    // there would be no deactivation of the form to react to.
    Fiche->activateWindow();
    TraiterEvenementsPendant(20);
    autre.resize(100, 100);
    autre.show();
    autre.activateWindow();
    // The fallback goes with the other window: it never fires in a later test once this one has ended.
    QTimer::singleShot(2000, &autre, [&] {
      if (!Fiche->isVisible()) return;
      parSecours = true;
      Fiche->FormDeactivate(&autre);
    });
  });
  EXPECT_TRUE(ouverteApresAttente);
  // The fallback also cancels the form, so the result alone would not tell the two apart. This
  // flag shows that the cancellation came from the window change and not from the direct call
  // after 2 seconds.
  EXPECT_FALSE(parSecours) << "the other window's activation cancelled the form";
  EXPECT_EQ(resultat, TypeResultatModal::mrCancel);
  EXPECT_FALSE(Fiche->isVisible());
}

TEST_F(FicheSelectionEssai, UneRangeeDeTitreNeResteJamaisSelectionnee) {
  TEcoleEssai ecole(B);
  // Must be set before Ouvrir, which builds the rows. With the school's two calendars of one class
  // each, rows 1 and 3 are titles and rows 2 and 4 are classes.
  ContexteSelection().AvecTitresCalendriers = true;
  Ouvrir(GS::SelectionClasses);
  ASSERT_EQ(ContexteSelection().NbTitresCalendriers(), 2u);
  ASSERT_EQ(Fiche->ListeSelection->Liste().Modele().RowCount(), 4) << "title, class of calendar 1, title, class";
  std::vector<std::vector<uint32_t>> selections;
  std::vector<bool> valider;
  Afficher([&] {
    // The clicks follow one another on the same list, so the third case says more than the first:
    // clicking title 3 also drops class 2, selected just before, and Valider goes back to
    // disabled.
    for (const uint32_t rangee : {1u, 2u, 3u, 4u}) {
      Fiche->ListeSelection->SimulerClicLigne(rangee);
      selections.push_back(Selection());
      valider.push_back(Fiche->BoutonValider->isEnabled());
    }
    Fiche->BoutonAnnuler->click();
  });
  EXPECT_EQ(selections, (std::vector<std::vector<uint32_t>>{{}, {2}, {}, {4}}));
  EXPECT_EQ(valider, (std::vector<bool>{false, true, false, true}));
}

// A double click leaves no title row selected, whatever the selection held.
TEST_F(FicheSelectionEssai, UnDoubleClicDeselectionneLesRangeesDeTitre) {
  TEcoleEssai ecole(B);
  ContexteSelection().AvecTitresCalendriers = true;
  Ouvrir(GS::SelectionClasses);
  std::vector<uint32_t> selection;
  Afficher([&] {
    TNvSkinListe& liste = *Fiche->ListeSelection;
    // The click selects class 2, then both titles are added by program, a state the clicks of the
    // previous test never leave. The double click has to remove 1 and 3 while keeping 2.
    liste.SimulerClicLigne(2);
    liste.AjouterSelection(1);
    liste.AjouterSelection(3);
    TZyVStringList& interne = liste.Liste();
    const TListRect rect = interne.CellRect(interne.Modele().LeftCol(), 1);
    const QPoint centre((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    // In a Qt scroll area the mouse events belong to the viewport, and the cell's rectangle is
    // used in its coordinates. The event also wants a global position, hence mapToGlobal from that
    // same widget.
    QWidget* cible = interne.viewport();
    QMouseEvent clic(QEvent::MouseButtonDblClick, centre, cible->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(cible, &clic);
    selection = Selection();
    Fiche->BoutonAnnuler->click();
  });
  EXPECT_EQ(selection, (std::vector<uint32_t>{2})) << "the two title rows unselected, the class kept";
}

TEST_F(FicheSelectionEssai, LePremierAffichageACoteDuRectangleLesSuivantsOuLOperateurLaLaissee) {
  Classe("6A");
  // The memory of a first display is kept outside the form, so the fixture's new form is not
  // enough to start over: an earlier test may already have used it up.
  OublierPremierAffichageSelection();
  Ouvrir(GS::SelectionClasses);
  QPoint premiere, seconde;
  Afficher(
      [&] {
        premiere = Fiche->pos();
        Fiche->BoutonAnnuler->click();
      },
      {100, 100, 220, 130});
  // The rectangle runs from (100, 100) to (220, 130): x is its right edge, 220, and y is 100 - 12
  // = 88.
  EXPECT_EQ(premiere, QPoint(220, 88)) << "at the rectangle's right, 12 pixels above its top";
  // Stands for the operator moving the form between two displays. The second call passes another
  // rectangle, with its right edge at 400, so finding (40, 50) again shows that the rectangle no
  // longer counts.
  Fiche->move(40, 50);
  Ouvrir(GS::SelectionClasses);
  Afficher(
      [&] {
        seconde = Fiche->pos();
        Fiche->BoutonAnnuler->click();
      },
      {300, 300, 400, 330});
  EXPECT_EQ(seconde, QPoint(40, 50));
}

TEST_F(FicheSelectionEssai, LaHauteurEstCoupeeAuxDeuxTiersDuMoniteur) {
  const int32_t u = QGuiApplication::primaryScreen()->geometry().height() - 40;
  // Nine rows of 17 plus 9 + 26 + 4 make 192, the least height even when the list has fewer rows.
  const int32_t minimum = 9 * 17 + 9 + 26 + 4;
  struct Cas {
    const char* Nom;
    uint32_t Lignes;
    int32_t Haut;
    int32_t Attendu;
  };
  // On a screen 800 pixels high, u is 760. From the top, 200 rows are cut to 760 * 2 / 3 = 506.
  // With the top at 380 only 760 - 380 = 380 is left, less than 506, so the room left wins. The
  // divisions are integer ones, as in the expected values.
  const Cas cas[] = {
      {"three rows: nine rows' height", 3, 0, minimum},
      {"rows beyond the monitor from its top: two thirds", 200, 0, u * 2 / 3},
      {"two thirds do not fit under the top: the room left", 200, u / 2, u - u / 2},
  };
  Ouvrir(GS::SelectionSimple);
  for (const Cas& c : cas) {
    // The position comes first because the height depends on the room under the form's top. The
    // form is not shown: Actualiser sizes it all the same.
    Fiche->move(0, c.Haut);
    Fiche->Actualiser(c.Lignes, 1);
    EXPECT_EQ(Fiche->ClientHeight(), c.Attendu) << c.Nom;
  }
}

TEST_F(FicheSelectionEssai, UneValidationRefuseeGardeLaFicheOuverte) {
  Classe("6A");
  Ouvrir(GS::SelectionClasses);
  bool accepter = false, ouverteApresRefus = false;
  int appels = 0;
  const TypeResultatModal resultat = Afficher(
      [&] {
        // The classes' kind enables Valider only with a row selected, so a row is chosen before
        // either click.
        Fiche->ListeSelection->SimulerClicLigne(1);
        Fiche->BoutonValider->click();
        ouverteApresRefus = Fiche->isVisible() && Fiche->ResultatModal() == TypeResultatModal::mrAucun;
        accepter = true;
        Fiche->BoutonValider->click();
      },
      {},
      [&] {
        ++appels;
        return accepter;
      });
  EXPECT_TRUE(ouverteApresRefus);
  // One call for each click: the refusal is not remembered, and the second click asks the
  // validation again before giving mrOk.
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(resultat, TypeResultatModal::mrOk);
}

TEST_F(FicheSelectionEssai, EchapAnnule) {
  Classe("6A");
  Ouvrir(GS::SelectionClasses);
  const TypeResultatModal resultat = Afficher([&] { QTest::keyClick(Fiche.get(), Qt::Key_Escape); });
  EXPECT_EQ(resultat, TypeResultatModal::mrCancel);
}

TEST_F(FicheSelectionEssai, LeCadreDesOptionsRegroupeLaListe) {
  Classe("6A");
  Classe("6B");
  Classe("5A");
  Ouvrir(GS::SelectionClasses);
  TFrameOptionsTri& cadre = *Fiche->FrameOptionsTri;
  EXPECT_TRUE(Fiche->PanelTri->isVisibleTo(Fiche.get()));
  EXPECT_EQ(cadre.LabelTri->text(), "Sans cumul");
  // Kind 4: no grouping, then the families of classes (none in this base).
  EXPECT_EQ(cadre.popupTri->actions().size(), 1);
  // The name option, as the frame of the subjects' kind would offer it.
  TAffichageOptionsTri menu(B.operator->());
  menu.RemplirMenuOptionsTri(OptionTri(TypeOptionsTri::toptDefaut) | OptionTri(TypeOptionsTri::toptNom),
                             TypeGenreFamille::FamClasse);
  // The context gets a plain pointer to a local menu, so it is set back to nullptr at the end,
  // before the menu is destroyed.
  ContexteSelection().MenuOptionsTri = &menu;
  cadre.RemplirPopupTri(menu.Libelles(), 0);
  // Item 0 is the default and item 1 the name, the two options just put in the menu. Choosing
  // regroups at once: 5A goes under "5", 6A and 6B under "6", with both groups folded.
  cadre.ChoisirItem(1);
  EXPECT_EQ(cadre.LabelTri->text(), "Nom (Initiale)");
  EXPECT_EQ(Noms(), (std::vector<std::string>{"5", "6"})) << "the headers only";
  EXPECT_EQ(Fiche->ListeSelection->Liste().Modele().RowCount(), 2);
  // Rows are counted with the headers, so 2 is "6". Unfolding it inserts 6A and 6B right after it,
  // as rows 3 and 4, and leaves "5" folded.
  ASSERT_TRUE(ContexteSelection().BasculerCategorie(2));
  EXPECT_EQ(Noms(), (std::vector<std::string>{"5", "6", "6A", "6B"}));
  ContexteSelection().MenuOptionsTri = nullptr;
}

TEST_F(FicheSelectionEssai, LeFiltreDesClassesSansConseilSurLOngletDesConseils) {
  Classe("6A");
  const uint32_t c5A = Classe("5A");
  const uint32_t session = B.Article(*B->FSessionConseil, [](TypeSessionConseil& s) { s.Libelle = "T1"; });
  const uint32_t cours = B.Article(*B->FCours, [](TypeCours& c) { c.StatutCours = TypeStatutCours::ConseilDeClasse; });
  // A class counts as having a council through a chain: the council links the session to a course,
  // and the course holds the class as a resource. Here that chain leads from T1 to 5A only.
  B.Article(*B->FConseilDeClasse, [&](TypeConseilDeClasse& c) {
    c.NumeroSession = session;
    c.NumeroCours = cours;
  });
  B.Article(*B->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
    r.NumeroCours = cours;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = c5A;
  });
  // Moves the session table to T1. Nothing passes a session to the form, so the current one has to
  // be set before the list is prepared.
  B->FSessionConseil->AccederParNumero(session);
  Ouvrir(GS::SelectionClasses);
  EXPECT_FALSE(Fiche->cbClassesSansConseil->isVisibleTo(Fiche.get())) << "not on the councils' tab";
  Fiche->EstOngletCourant = [](const std::string& AGroupe, const std::string& AOnglet) {
    return AGroupe == "CONS" && AOnglet == "CONS";
  };
  // The mode is needed only while Ouvrir runs: the context keeps its own copy, so the global mode
  // can be put back at once. That copy is reset separately at the end of the test.
  SetModeTravailAffichage(ModeTravailConseils);
  Ouvrir(GS::SelectionClasses);
  SetModeTravailAffichage(ModeTravailStandard);
  EXPECT_TRUE(Fiche->cbClassesSansConseil->isVisibleTo(Fiche.get()));
  EXPECT_TRUE(Fiche->cbClassesSansConseil->Checked());
  EXPECT_EQ(Noms(), (std::vector<std::string>{"6A"})) << "the class with a council in the session is left out";
  // Unticking writes the context's flag and refills the list in the same step. The flag outlives
  // the form, so the test sets it back to true when done.
  Fiche->cbClassesSansConseil->SetChecked(false);
  EXPECT_FALSE(ContexteSelection().UniquementClassesSansConseil);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"5A", "6A"}));
  EXPECT_EQ(Fiche->ListeSelection->Liste().Modele().RowCount(), 2);
  ContexteSelection().UniquementClassesSansConseil = true;
  ContexteSelection().ModeTravail = ModeTravailStandard;
}

// With the planning open a class opens onto its partition, the partition onto its parts; closing the
// class hides both.
TEST_F(FicheSelectionEssai, UneClasseSOuvreSurSesPartitionsEtSesParties) {
  const uint32_t classe = Classe("6A");
  const uint32_t partition = B.Article(*B->FPartition, [&](TypePartition& p) {
    p.Nom = "T";
    p.NumeroClasse = classe;
  });
  B.Partie(classe, 0, partition);
  B.Partie(classe, 0, partition);
  // Given before Ouvrir, which asks it and stores the answer in the context. Without the planning
  // open, the class would not be expected to unfold.
  Fiche->EstPlanningOuvert = [] { return true; };
  Ouvrir(GS::SelectionClasses);
  struct Cas {
    uint32_t Rangee;
    uint32_t Rangees;
  };
  // These are successive steps on one form, not independent cases. Selecting row 1 opens the
  // class: class and partition, 2 rows. Selecting row 2 opens the partition and adds two parts: 4.
  // Selecting row 1 again closes the class and leaves 1.
  const Cas cas[] = {{1, 2}, {2, 4}, {1, 1}};
  EXPECT_EQ(ContexteSelection().NombreLignesAffichees(), 1u);
  for (const Cas& c : cas) {
    Fiche->SelectionnerRangee(c.Rangee);
    EXPECT_EQ(ContexteSelection().NombreLignesAffichees(), c.Rangees) << c.Rangee;
    EXPECT_EQ(Fiche->ListeSelection->Liste().Modele().RowCount(), static_cast<int32_t>(c.Rangees)) << c.Rangee;
  }
  ContexteSelection().PlanningOuvert = false;
}

// The modalities' kind may validate as soon as the form shows; the classes wait for a selected row.
TEST_F(FicheSelectionEssai, LesModalitesValidentDesLAffichage) {
  Classe("6A");
  for (const GS genre : {GS::SelectionModalite, GS::SelectionClasses}) {
    Ouvrir(genre);
    bool valider = false;
    Afficher([&] {
      // Read with no row selected in either kind, so the difference comes from the kind alone.
      valider = Fiche->BoutonValider->isEnabled();
      Fiche->BoutonAnnulerClick();
    });
    EXPECT_EQ(valider, genre == GS::SelectionModalite) << static_cast<int>(genre);
  }
}

// Rights that refuse every right of a kind.
class TDroitsRefuses : public TDroitDeZYVTest {
 public:
  bool AutoriseAction(TypeDroitDe, TypeDroitQuoi) override { return false; }
};

// Kind 0 without the kind's right: a selected row enables Valider only when the form was shown for a
// selection in the councils mode or with the planning open; the list keeps its options only in the latter.
TEST_F(FicheSelectionEssai, SansLeDroitDuGenreLOperateurAgitEnConseilsOuPlanningOuvert) {
  IPtr<TDroitsRefuses> droits(Creer<TDroitsRefuses>());
  // The form gets a plain pointer, while the local holder ends with the test body, before the
  // fixture's form does. The pointer is therefore cleared at the end of the test.
  Fiche->Droits = droits.get();
  struct Cas {
    const char* Nom;
    bool EnSelection;
    int32_t Mode;
    bool Planning;
    bool Valider, GardeOptions;
  };
  // Being shown for a selection is necessary but not sufficient: it takes the councils mode or the
  // planning as well. The councils mode then allows validating with the list's options lost,
  // whereas the planning allows both.
  const Cas cas[] = {
      {"no right", false, ModeTravailStandard, false, false, false},
      {"no right, for a selection", true, ModeTravailStandard, false, false, false},
      {"councils mode, for a selection", true, ModeTravailConseils, false, true, false},
      {"councils mode, not for a selection", false, ModeTravailConseils, false, false, false},
      {"planning open, for a selection", true, ModeTravailStandard, true, true, true},
      {"planning open, not for a selection", false, ModeTravailStandard, true, false, false},
  };
  for (const Cas& c : cas) {
    SetModeTravailAffichage(c.Mode);
    Fiche->EstPlanningOuvert = [&c] { return c.Planning; };
    Ouvrir(GS::SelectionSimple);
    SetModeTravailAffichage(ModeTravailStandard);
    TModeleListe& modele = Fiche->ListeSelection->Liste().Modele();
    // Set after the preparation and just before the display, so that options found at zero
    // afterwards can only have been removed by Afficher or by what happened while the form was
    // shown.
    modele.SetZyVOptions(AvecMultiSelec);
    bool valider = false;
    QTimer::singleShot(0, [&] {
      Fiche->SelectionnerRangee(2);
      valider = Fiche->BoutonValider->isEnabled();
      Fiche->BoutonAnnulerClick();
    });
    // Calls the form directly because the fixture's helper does not pass the last argument, the
    // one that says the form is shown for a selection.
    EXPECT_EQ(Fiche->Afficher({}, 3, nullptr, nullptr, false, c.EnSelection), TypeResultatModal::mrCancel) << c.Nom;
    EXPECT_EQ(valider, c.Valider) << c.Nom;
    EXPECT_EQ(modele.ZyVOptions() != 0, c.GardeOptions) << c.Nom;
  }
  ContexteSelection().ModeTravail = ModeTravailStandard;
  ContexteSelection().PlanningOuvert = false;
  Fiche->Droits = nullptr;
}

// The assignment panel shows for a kind that asks it, its choice the kind's stored one, "Sélection"
// enabled only when permitted; a click stores the choice, which the next display shows.
TEST_F(FicheSelectionEssai, LePanneauDAffectationGardeLeChoixDuGenre) {
  Classe("6A");
  // A reference to the stored options: it serves to ask for the panel before Ouvrir and to read
  // what the operator's clicks have stored after the form closes.
  TypeOptionsGenreSelection& options = OptionsGenreSelection(GS::SelectionClasses);
  Ouvrir(GS::SelectionClasses);
  Afficher([&] {
    EXPECT_FALSE(Fiche->PanelCheckBoxAffectation->isVisible());
    Fiche->BoutonAnnulerClick();
  });
  // Reference height with the same single class and no panel; the comparison below then measures
  // the panel's contribution alone.
  const int32_t hauteurSans = Fiche->ClientHeight();
  options.AvecAffectationSimultanee = true;
  options.AffecterTout = true;
  Ouvrir(GS::SelectionClasses);
  Afficher([&] {
    EXPECT_TRUE(Fiche->PanelCheckBoxAffectation->isVisible());
    EXPECT_TRUE(Fiche->RBTout->Checked());
    EXPECT_FALSE(Fiche->RBSelection->Checked());
    EXPECT_FALSE(Fiche->RBSelection->isEnabled()) << "not permitted";
    EXPECT_GE(Fiche->ClientWidth(), 170);
    Fiche->BoutonAnnulerClick();
  });
  EXPECT_GT(Fiche->ClientHeight(), hauteurSans) << "the panel adds its height";
  options.AffecterSelectionPermis = true;
  Ouvrir(GS::SelectionClasses);
  Afficher([&] {
    EXPECT_TRUE(Fiche->RBSelection->isEnabled());
    // The click stores its choice even though the form is cancelled right after. The two flags
    // change together, so that exactly one of them is true after each click.
    Fiche->RBSelection->Click();
    Fiche->BoutonAnnulerClick();
  });
  EXPECT_FALSE(options.AffecterTout);
  EXPECT_TRUE(options.AffecterSelection);
  Ouvrir(GS::SelectionClasses);
  Afficher([&] {
    EXPECT_TRUE(Fiche->RBSelection->Checked());
    EXPECT_FALSE(Fiche->RBTout->Checked());
    Fiche->RBTout->Click();
    Fiche->BoutonAnnulerClick();
  });
  EXPECT_TRUE(options.AffecterTout);
  EXPECT_FALSE(options.AffecterSelection);
  options = OptionsGenreSelectionInitiales(GS::SelectionClasses);
}

// Returns nothing because ASSERT_NE needs a void function; on a null skin it leaves this helper
// before the skin is dereferenced. All four bevel colours are expected to be the same middle
// colour, and the sort menu takes the light one.
void AttendreBiseauxDuSkin(const TFicheSelection& AFiche, TNvbsSkinData* ASkin) {
  ASSERT_NE(ASkin, nullptr);
  const TColor moyen = ASkin->SkinJeuxCouleurs().CouleurMoyen1;
  EXPECT_EQ(AFiche.PanelTri->BevelOuterLightColor(), moyen);
  EXPECT_EQ(AFiche.PanelTri->BevelOuterShadowColor(), moyen);
  EXPECT_EQ(AFiche.PanelTri->BevelInnerLightColor(), moyen);
  EXPECT_EQ(AFiche.PanelTri->BevelInnerShadowColor(), moyen);
  EXPECT_EQ(AFiche.FrameOptionsTri->popupTri->FColor, ASkin->SkinJeuxCouleurs().CouleurLight);
}

TEST(FicheSelectionSkin, LaFicheSuitLaCouleurDesFenetres) {
  AssurerApplicationQt();
  DossierTemporaire dossier;
  // The program folder belongs to the whole process. It is kept here to be put back on the last
  // line, while the temporary folder must hold the skin before the manager is created.
  const std::string precedent = DossierProgramme();
  DefinirDossierProgramme(dossier.Chemin());
  EcrireSkinEssai(dossier.Chemin());
  IPtr<IGestionSkin> gestion(Creer<TGestionSkinServeurGraphiqueZYV>("ZYVSkin2010.skn", nullptr));
  // CreerFicheSelection takes no argument, so the manager has to be registered before it is
  // called. The registration is withdrawn at the end, before the manager is released.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, gestion.get());
  {
    // Made by the manager's factory, with the windows' skin.
    TFicheSelection* fiche = CreerFicheSelection();
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(FicheSelection(), fiche);
    EXPECT_EQ(SkinnableDe(fiche)->GetNvSkinData(), gestion->GetSkinData(1));
    AttendreBiseauxDuSkin(*fiche, gestion->GetSkinData(1));
    LibererFicheSelection();
    EXPECT_EQ(FicheSelection(), nullptr);
  }
  // A separate event manager, so the counts below concern this form only. It lives outside the
  // inner block and therefore outlasts the form, which leaves the event when destroyed.
  TMulticastEventsManager evenements;
  auto* evenement = evenements.Event<TCouleurFenetreGlobaleAMettreAJourEvent>();
  {
    TFicheSelection fiche(nullptr, &evenements);
    EXPECT_EQ(evenement->Count(), 1);
    UniqueObjet<TNvbsSkinData> autre(Creer<TNvbsSkinData>());
    autre->SetSkinJeuxCouleurs(JeuxCouleursMenthe());
    // A skin other than the manager's is given first, and the bevels are checked to follow it. The
    // return to the manager's skin after the event is then a visible change and not the initial
    // state.
    fiche.NvSkinInformations().SetNvSkinData(autre.get());
    AttendreBiseauxDuSkin(fiche, autre.get());
    gestion->GetSkinData(1)->SetSkinJeuxCouleurs(JeuxCouleursOlive());
    evenement->Invoke();
    EXPECT_EQ(SkinnableDe(&fiche)->GetNvSkinData(), gestion->GetSkinDataCourant());
    AttendreBiseauxDuSkin(fiche, gestion->GetSkinDataCourant());
    EXPECT_EQ(SkinnableDe(fiche.FrameOptionsTri->PanelTri)->GetNvSkinData(), gestion->GetSkinDataCourant());
  }
  EXPECT_EQ(evenement->Count(), 0) << "the freed form left the event";
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  gestion = nullptr;
  DefinirDossierProgramme(precedent);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

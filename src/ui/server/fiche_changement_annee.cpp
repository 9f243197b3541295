/*
 * Builds the window where the operator chooses what a change of school year keeps, resets or
 * deletes, and passes those choices on when the window is validated. The choices exist twice, in
 * the controls and in FParametres: AfficherParametres copies them to the controls and
 * LireParametres reads them back after a change. FLecture is raised while the code itself fills
 * controls, so that their handlers do not read a half-filled window.
 * EditerParametresChangementAnneeScolaire runs the whole exchange, and must set the follow-up
 * object before the window opens. That object's windowed version shows the waiting window and
 * messages and refreshes the display.
 */
#include "ui/server/fiche_changement_annee.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/horloge.h"
#include "core/textes_traduits.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/dialogs/patience.h"
#include "ui/display/etat_affichage.h"
#include "ui/display/moteur_affichage.h"
#include "ui/server/fiche_standard.h"

namespace nv {

namespace {

using D = TypeEnumereDisponibilites;

constexpr int LargeurTitresChangementAnnee = 140;
constexpr const char* CleAttenteChangementAnnee = "WinParametreEtablissementAnneeScolairePatientez";
constexpr const char* TexteAttenteChangementAnnee = "Changement d'année scolaire en cours";

// The translation key of each control's text, and of the periods' texts when the base has several
// calendars; the students' and the letters' texts are the program's own French texts, without a key.
struct TCleTexteFiche {
  // The same name is given to Radio, Coche, Libelle or Ligne. A control renamed there but not here
  // loses its key and falls back to its French text.
  const char* Nom;
  const char* Cle;
  // Null when one text serves however many calendars there are; the first key is then used in both
  // cases.
  const char* ClePlusieursCalendriers;
};
// Several controls may share a key, as the three "Conserver" buttons of the unavailabilities do,
// but a control's name must appear once, since the search stops at the first match.
constexpr TCleTexteFiche ClesTextesChangementAnnee[] = {
    {"Caption", "ficChangementAnneeScolaireTitre", nullptr},
    {"BtnValider", "ficChangementAnneeScolaireValider", nullptr},
    {"BtnAnnuler", "ficChangementAnneeScolaireAnnuler", nullptr},
    {"TitreNouvelleAnnee", "ficChangementAnneeScolaireNouvelleAnnee", nullptr},
    {"LabelDateDebut", "ficChangementAnneeScolaireDateDeDebut", nullptr},
    {"LabelDateFin", "ficChangementAnneeScolaireDateDeFin", nullptr},
    {"TitreCours", "ficChangementAnneeScolaireCours", nullptr},
    {"RBConserverCours", "ficChangementAnneeScolaireConserverCours", nullptr},
    {"CBConserverSltCoursSimples", "ficChangementAnneeScolaireConserverSltCoursSimples", nullptr},
    {"CBDepositionnerCours", "ficChangementAnneeScolaireDepositionnerCours", nullptr},
    {"CBEnleverSallesCours", "ficChangementAnneeScolaireEnleverSallesCours", nullptr},
    {"CBDepersonnaliserCoursComplexe", "ficChangementAnneeScolaireDepersonnaliserCoursComplexes", nullptr},
    {"RBSupprimerCours", "ficChangementAnneeScolaireSupprimerCours", nullptr},
    {"TitreConseils", "ficChangementAnneeScolaireConseils", nullptr},
    {"RBConserverConseils", "ficChangementAnneeScolaireConserverConseils", nullptr},
    {"CBDepositionnerConseils", "ficChangementAnneeScolaireDepositionnerConseils", nullptr},
    {"RBSupprimerConseils", "ficChangementAnneeScolaireSupprimerConseils", nullptr},
    {"TitrePeriodes", "ficChangementAnneeScolairePeriodes", "ficChangementAnneeScolairePeriodesCalendriers"},
    {"RBConserverPeriodes", "ficChangementAnneeScolaireConserverPeriodes",
     "ficChangementAnneeScolaireConserverPeriodesCalendriers"},
    {"RBSupprimerPeriodes", "FicChangementAnneeScolaireSupprimerPeriodes",
     "FicChangementAnneeScolaireSupprimerPeriodesCalendriers"},
    {"TitreContraintesRessources", "FicChangementAnneeScolaireContraintesRessources", nullptr},
    {"CBSupprimerProfs", "FicChangementAnneeScolaireSupprimerProfs", nullptr},
    {"CBSupprimerRessClasses", "FicChangementAnneeScolaireSupprimerRessClasses", nullptr},
    {"TitreContraintesMatieres", "FicChangementAnneeScolaireContraintesMatieres", nullptr},
    {"RBConserverContraintesMatieres", "FicChangementAnneeScolaireConserverContraintesMatieres", nullptr},
    {"RBReinitialiserContraintesMatieres", "FicChangementAnneeScolaireReinitialiserContraintesMatieres", nullptr},
    {"TitreIndisposProfs", "FicChangementAnneeScolaireIndispoProfs", nullptr},
    {"TitreIndisposClasses", "FicChangementAnneeScolaireIndisposClasses", nullptr},
    {"TitreIndisposSalles", "FicChangementAnneeScolaireIndisposSalles", nullptr},
    {"RBConserverIndisposProfs", "FicChangementAnneeScolaireConserverIndispos", nullptr},
    {"RBConserverIndisposClasses", "FicChangementAnneeScolaireConserverIndispos", nullptr},
    {"RBConserverIndisposSalles", "FicChangementAnneeScolaireConserverIndispos", nullptr},
    {"RBReinitialiserSelonGrilleStdProfs", "FicChangementAnneeScolaireReinitialiserSelonGrilleStd", nullptr},
    {"RBReinitialiserSelonGrilleStdClasses", "FicChangementAnneeScolaireReinitialiserSelonGrilleStd", nullptr},
    {"RBSupprimerIndisposProfs", "FicChangementAnneeScolaireSupprimerIndispos", nullptr},
    {"RBSupprimerIndisposClasses", "FicChangementAnneeScolaireSupprimerIndispos", nullptr},
    {"RBSupprimerIndisposSalles", "FicChangementAnneeScolaireSupprimerIndispos", nullptr},
};

// The text of the control ANom: its key's translation, the French text AFrancais without one (or for
// a control without a key).
std::string TexteChangementAnnee(const char* ANom, const char* AFrancais, bool APlusieursCalendriers = false) {
  // The string_view makes this a comparison of characters; comparing two plain pointers would
  // compare addresses. With several calendars, TitrePeriodes takes its second key, while
  // TitreCours, which has none, keeps its first.
  for (const TCleTexteFiche& c : ClesTextesChangementAnnee)
    if (std::string_view(c.Nom) == ANom)
      return TexteTraduitOuDefaut(
          APlusieursCalendriers && c.ClePlusieursCalendriers ? c.ClePlusieursCalendriers : c.Cle, AFrancais);
  return AFrancais;
}

}  // namespace

// The order matters: the parameters and the number of calendars are set first, because Radio and
// Libelle read that number to choose their texts, and AfficherParametres comes last, because it
// writes to every control.
TFicheChangementAnneeScolaire::TFicheChangementAnneeScolaire(TBaseXiZYV& ABase, TDateTime AAujourdhui, QWidget* AOwner)
    : TNvSkinFormArrondie(AOwner), FBase(ABase) {
  setObjectName("FicheChangementAnneeScolaire");
  SetCaption(TexteChangementAnnee("Caption", "Changement d'année scolaire"));
  // A base may have no year parameters; the two former dates then keep their initial values.
  if (ABase.FParametresAnnee) {
    FAnciennePremiereDate = ABase.FParametresAnnee->PremiereDate();
    FAncienneDerniereDate = ABase.FParametresAnnee->DerniereDate();
  }
  InitialiserParametresParDefaut(&ABase, FParametres, AAujourdhui);
  // Replaces whatever the defaults hold with the number of calendars in the base, or 0 without a
  // calendar table. It decides the wording of the periods' texts and which of the two lists can be
  // used.
  FParametres.NombreDeCalendriersActifs = ABase.FCalendrier ? ABase.FCalendrier->NombreArticles() : 0;
  auto* grille = new QGridLayout(Client());
  // Shared by reference with Ligne and ConstruireRessources, which move it down one row per group.
  // At the end it is the row that receives the buttons.
  int ligne = 0;
  const auto radio = [this](const char* ANom, const char* ATexte, int32_t AGroupe) {
    return Radio(ANom, ATexte, AGroupe);
  };
  const auto coche = [this](const char* ANom, const char* ATexte) { return Coche(ANom, ATexte); };
  const auto rang = [&](const char* ANom, const char* ATitre, std::initializer_list<QWidget*> AControles,
                        int AColonnes = 3) { Ligne(*grille, ligne, ANom, ATitre, AControles, AColonnes); };
  grille->setHorizontalSpacing(12);
  DateDebutPicker = new TNvbsSkinDateEdit(Client());
  DateFinPicker = new TNvbsSkinDateEdit(Client());
  for (TNvbsSkinDateEdit* d : {DateDebutPicker, DateFinPicker}) d->setMinimumWidth(90);
  // The dates have their own handlers instead of LireParametres, because changing one may move the
  // other and an unusable date has to be put back.
  DateDebutPicker->OnDateChange = [this](QObject*) { ControlerDateDebut(); };
  DateFinPicker->OnDateChange = [this](QObject*) { ControlerDateFin(); };
  rang("TitreNouvelleAnnee", "Nouvelle année",
       {Libelle("LabelDateDebut", "Date de début :"), DateDebutPicker, Libelle("LabelDateFin", "Date de fin :"),
        DateFinPicker},
       4);
  // Each set of radio buttons has its own number, 1 to 4 here and 5 to 9 in ConstruireRessources.
  // All the buttons have the same parent, so a number used twice would join two unrelated choices.
  RBConserverCours = radio("RBConserverCours", "Conserver les cours", 1);
  RBSupprimerCours = radio("RBSupprimerCours", "Supprimer tous les cours", 1);
  CBConserverSltCoursSimples = coche("CBConserverSltCoursSimples", "Conserver uniquement les cours simples");
  CBDepositionnerCours = coche("CBDepositionnerCours", "En les dépositionnant");
  CBEnleverSallesCours = coche("CBEnleverSallesCours", "En enlevant les salles des cours");
  CBDepersonnaliserCoursComplexe = coche("CBDepersonnaliserCoursComplexe", "En enlevant le mode de répartition");
  rang("TitreCours", "Cours",
       {RBConserverCours, CBConserverSltCoursSimples, CBDepositionnerCours, CBEnleverSallesCours,
        CBDepersonnaliserCoursComplexe, RBSupprimerCours});
  RBConserverConseils = radio("RBConserverConseils", "Conserver les conseils", 2);
  CBDepositionnerConseils = coche("CBDepositionnerConseils", "En les dépositionnant");
  RBSupprimerConseils = radio("RBSupprimerConseils", "Supprimer tous les conseils", 2);
  rang("TitreConseils", "Conseils", {RBConserverConseils, CBDepositionnerConseils, RBSupprimerConseils});
  RBConserverPeriodes = radio("RBConserverPeriodes", "Conserver les deux calendriers et leurs périodes", 3);
  RBSupprimerPeriodes = radio("RBSupprimerPeriodes", "Supprimer les calendriers et conserver les données", 3);
  ComboPeriodeCalendrier1 = new QComboBox(Client());
  ComboPeriodeCalendrier2 = new QComboBox(Client());
  // The lists are filled before their signals are connected. Adding the first item changes the
  // current index, and LireParametres would then read controls that have not been created yet.
  RemplirPeriodesCalendrier(1, *ComboPeriodeCalendrier1);
  RemplirPeriodesCalendrier(2, *ComboPeriodeCalendrier2);
  QObject::connect(ComboPeriodeCalendrier1, &QComboBox::currentIndexChanged, this, [this] { LireParametres(); });
  QObject::connect(ComboPeriodeCalendrier2, &QComboBox::currentIndexChanged, this, [this] { LireParametres(); });
  // With two columns, the two radio buttons form the first row and the two lists the second.
  rang("TitrePeriodes", "Périodes",
       {RBConserverPeriodes, RBSupprimerPeriodes, ComboPeriodeCalendrier1, ComboPeriodeCalendrier2}, 2);
  RBConserverContraintesMatieres = radio("RBConserverContraintesMatieres", "Conserver les contraites matieres", 4);
  RBReinitialiserContraintesMatieres =
      radio("RBReinitialiserContraintesMatieres", "Réinitialiser les contraintes matieres", 4);
  rang("TitreContraintesMatieres", "Contraintes matières",
       {RBConserverContraintesMatieres, RBReinitialiserContraintesMatieres});
  // Has to come before the buttons, since it adds its groups from the current row and leaves the
  // row counter after them.
  ConstruireRessources(*grille, ligne);
  auto* boutons = new QHBoxLayout();
  BtnValider = new TNvbsSkinButton(Client());
  BtnValider->SetCaption(TexteChangementAnnee("BtnValider", "Valider"));
  BtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
  BtnAnnuler = new TNvbsSkinButton(Client());
  BtnAnnuler->SetCaption(TexteChangementAnnee("BtnAnnuler", "Annuler"));
  BtnAnnuler->OnClick = [this](QObject*) { BtnAnnulerClick(); };
  for (TNvbsSkinButton* b : {BtnValider, BtnAnnuler}) b->setMinimumSize(90, 24);
  boutons->addStretch();
  boutons->addWidget(BtnValider);
  boutons->addWidget(BtnAnnuler);
  grille->addLayout(boutons, ligne, 0, 1, 2);
  // The form's frame around the client's layout, the title band above it.
  grille->setVerticalSpacing(8);
  // The layout is activated before it is measured, so that the sizes read below take in all the
  // rows just added.
  grille->activate();
  const QSize contenu = grille->sizeHint().expandedTo(grille->totalMinimumSize());
  // The window grows to fit its contents but is not reduced below its present size.
  SetClientWidth(std::max(ClientWidth(), contenu.width()));
  SetClientHeight(std::max(ClientHeight(), contenu.height()));
  AfficherParametres(FParametres);
}

// Creates a radio button whose object name is also its name in the table of keys. The minimum size
// is taken after the caption is set and fitted, so that a longer translation is not cut off by the
// layout.
TNvSkinRadioButton* TFicheChangementAnneeScolaire::Radio(const char* ANom, const char* ATexte, int32_t AGroupe) {
  auto* r = new TNvSkinRadioButton(Client());
  r->setObjectName(ANom);
  r->SetCaption(TexteChangementAnnee(ANom, ATexte, FParametres.NombreDeCalendriersActifs > 1));
  r->AjusterTaille();
  r->setMinimumSize(r->size());
  r->SetGroupeIndex(AGroupe);
  // A click reads the whole window again, not just this button, because one choice can change the
  // value or availability of others.
  r->OnClick = [this](QObject*) { LireParametres(); };
  return r;
}

// The number of calendars is not passed here, unlike in Radio and Libelle: no check box has a
// second key.
TNvSkinCheckBox* TFicheChangementAnneeScolaire::Coche(const char* ANom, const char* ATexte) {
  auto* c = new TNvSkinCheckBox(Client());
  c->setObjectName(ANom);
  c->SetCaption(TexteChangementAnnee(ANom, ATexte));
  c->AjusterTaille();
  c->setMinimumSize(c->size());
  c->OnClick = [this](QObject*) { LireParametres(); };
  return c;
}

QLabel* TFicheChangementAnneeScolaire::Libelle(const char* ANom, const char* ATexte) {
  auto* l = new QLabel(
      QString::fromStdString(TexteChangementAnnee(ANom, ATexte, FParametres.NombreDeCalendriersActifs > 1)), Client());
  l->setObjectName(ANom);
  return l;
}

// Adds one titled group: the bold title in column 0, its controls in a grid of their own in column
// 1. It then moves ALigne on for the next group.
void TFicheChangementAnneeScolaire::Ligne(QGridLayout& AGrille, int& ALigne, const char* ANom, const char* ATitre,
                                          std::initializer_list<QWidget*> AControles, int AColonnes) {
  QLabel* titre = Libelle(ANom, ATitre);
  QFont f = titre->font();
  f.setBold(true);
  titre->setFont(f);
  // Narrow titles, wrapped, so that the window fits a screen of 800 x 600.
  titre->setWordWrap(true);
  titre->setFixedWidth(LargeurTitresChangementAnnee);
  AGrille.addWidget(titre, ALigne, 0, Qt::AlignTop);
  // The group's controls in rows of AColonnes, each at least its own size.
  auto* controles = new QGridLayout();
  controles->setHorizontalSpacing(12);
  controles->setVerticalSpacing(2);
  int rang = 0;
  for (QWidget* w : AControles) {
    w->setMinimumSize(w->minimumSize().expandedTo(w->sizeHint()));
    // Division gives the row and remainder the column. The sixth control of the courses has rank
    // 5, so with three columns it goes to row 1, column 2.
    controles->addWidget(w, rang / AColonnes, rang % AColonnes, Qt::AlignLeft | Qt::AlignVCenter);
    ++rang;
  }
  // The empty column after the last control takes the spare width, which keeps the controls
  // together on the left.
  controles->setColumnStretch(AColonnes, 1);
  AGrille.addLayout(controles, ALigne, 1);
  ++ALigne;
}

// The unavailabilities, the resources' constraints, the students and the letters.
void TFicheChangementAnneeScolaire::ConstruireRessources(QGridLayout& AGrille, int& ALigne) {
  const auto radio = [this](const char* ANom, const char* ATexte, int32_t AGroupe) {
    return Radio(ANom, ATexte, AGroupe);
  };
  const auto coche = [this](const char* ANom, const char* ATexte) { return Coche(ANom, ATexte); };
  const auto rang = [&](const char* ANom, const char* ATitre, std::initializer_list<QWidget*> AControles,
                        int AColonnes = 3) { Ligne(AGrille, ALigne, ANom, ATitre, AControles, AColonnes); };
  // Three choices correspond to the three values of TypeEnumereDisponibilites: keep, reset to the
  // standard grid, delete. The button beside the second opens that grid.
  RBConserverIndisposProfs = radio("RBConserverIndisposProfs", "Conserver", 5);
  RBReinitialiserSelonGrilleStdProfs =
      radio("RBReinitialiserSelonGrilleStdProfs", "Réinitialiser selon la grille standard", 5);
  RBSupprimerIndisposProfs = radio("RBSupprimerIndisposProfs", "Supprimer", 5);
  BtnShowGrilleProfs = BoutonGrilleStandard("BtnShowGrilleProfs", TypeGenreRessource::Professeur);
  rang("TitreIndisposProfs", "Indisponibilités des professeurs",
       {RBConserverIndisposProfs, RBReinitialiserSelonGrilleStdProfs, BtnShowGrilleProfs, RBSupprimerIndisposProfs}, 4);
  RBConserverIndisposClasses = radio("RBConserverIndisposClasses", "Conserver", 6);
  RBReinitialiserSelonGrilleStdClasses =
      radio("RBReinitialiserSelonGrilleStdClasses", "Réinitialiser selon la grille standard", 6);
  RBSupprimerIndisposClasses = radio("RBSupprimerIndisposClasses", "Supprimer", 6);
  BtnShowGrilleClasses = BoutonGrilleStandard("BtnShowGrilleClasses", TypeGenreRessource::Classe);
  rang("TitreIndisposClasses", "Indisponibilités des classes",
       {RBConserverIndisposClasses, RBReinitialiserSelonGrilleStdClasses, BtnShowGrilleClasses,
        RBSupprimerIndisposClasses},
       4);
  // Rooms have no reset to a standard grid, so two buttons and a simple boolean are enough.
  RBConserverIndisposSalles = radio("RBConserverIndisposSalles", "Conserver", 7);
  RBSupprimerIndisposSalles = radio("RBSupprimerIndisposSalles", "Supprimer", 7);
  rang("TitreIndisposSalles", "Indisponibilités des salles", {RBConserverIndisposSalles, RBSupprimerIndisposSalles});
  // These boxes say "delete" while the parameters say "keep", so the value is inverted both when
  // it is shown and when it is read.
  CBSupprimerProfs = coche("CBSupprimerProfs", "Supprimer celles des profs");
  CBSupprimerRessClasses = coche("CBSupprimerRessClasses", "Supprimer celles des classes");
  rang("TitreContraintesRessources", "Contraintes des ressources", {CBSupprimerProfs, CBSupprimerRessClasses});
  RBGarderElevesDansClasse = radio("RBGarderElevesDansClasse", "Conserver les élèves dans leur classe", 8);
  RBGarderElevesHistorique = radio("RBGarderElevesHistorique", "Conserver uniquement leur historique", 8);
  RBSupprimerEleves = radio("RBSupprimerEleves", "Supprimer les élèves", 8);
  CBGarderElevesSortis = coche("CBGarderElevesSortis", "Ignorer les élèves sortis de l'établissement");
  rang("TitreEleves", "Elèves",
       {RBGarderElevesDansClasse, RBGarderElevesHistorique, RBSupprimerEleves, CBGarderElevesSortis});
  RBConserverCourriers = radio("RBConserverCourriers", "Conserver", 9);
  RBSupprimerCourriers = radio("RBSupprimerCourriers", "Supprimer ( en conservant les fichiers )", 9);
  DateEnvoyesAvantLe = new TNvbsSkinDateEdit(Client());
  DateEnvoyesAvantLe->setMinimumWidth(90);
  // This handler stores the date itself, because LireParametres does not read this control. An
  // unusable date is replaced by the last one stored.
  DateEnvoyesAvantLe->OnDateChange = [this](QObject*) {
    if (FLecture) return;
    if (DateEnvoyesAvantLe->Date() <= -1)
      DateEnvoyesAvantLe->InitDate(FParametres.DateLimiteSuppressionLettresEnvoyes);
    else
      FParametres.DateLimiteSuppressionLettresEnvoyes = DateEnvoyesAvantLe->Date();
  };
  // Two columns put the label and its date side by side, under the two radio buttons.
  rang("TitreCourriers", "Courriers envoyés",
       {RBConserverCourriers, RBSupprimerCourriers, Libelle("LabelEnvoyesAvantLe", "les courriers envoyés avant le"),
        DateEnvoyesAvantLe},
       2);
}

// Makes the small button that opens the standard grid of one kind of resource. It has an image and
// no caption, and its size is fixed once the image has been given.
TNvFlatBoutonImage* TFicheChangementAnneeScolaire::BoutonGrilleStandard(const char* ANom, TypeGenreRessource AGenre) {
  auto* b = new TNvFlatBoutonImage(Client());
  b->setObjectName(ANom);
  b->SetTransparentColor(clFuchsia);
  DonnerImageUnique(*b, ClasseGraphique<TBitmap>(), "Btn3Points");
  b->setFixedSize(b->size());
  // The kind is captured by value, because the click comes long after this method has returned.
  b->OnClick = [this, AGenre](QObject*) { AfficherGrilleStandard(AGenre); };
  return b;
}

void TFicheChangementAnneeScolaire::BtnShowGrilleProfsOnClick() {
  AfficherGrilleStandard(TypeGenreRessource::Professeur);
}

void TFicheChangementAnneeScolaire::BtnShowGrilleClassesClick() { AfficherGrilleStandard(TypeGenreRessource::Classe); }

// The grid's window opens for the display's current kind.
void TFicheChangementAnneeScolaire::AfficherGrilleStandard(TypeGenreRessource AGenre) {
  // The kind must be set before the window opens, as it is not passed as an argument. Nothing here
  // restores the previous kind afterwards, so the display keeps it.
  SetGenreRessourceCourant(AGenre);
  AfficherFicheStandard(this);
}

// Fills a list with the periods of the calendar at the given rank, 1 or 2. Each item carries its
// period number as data. If there is no calendar at that rank, the list stays empty.
void TFicheChangementAnneeScolaire::RemplirPeriodesCalendrier(uint32_t ARang, QComboBox& ACombo) {
  ACombo.clear();
  const uint32_t c = FBase.FCalendrier ? FBase.FCalendrier->NumeroDuCalendrierDeRang(ARang) : 0;
  if (c == 0) return;
  const uint32_t annee = FBase.FPeriodeCalendrier->NumeroAnneeComplete();
  for (uint32_t p :
       FBase.FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(c, false))
    if (p != annee)
      ACombo.addItem(QString::fromStdString(std::string(FBase.FPeriodeCalendrier->Get(p).Libelle)),
                     static_cast<uint>(p));
  // A calendar with no other period still offers the year, but with 0 as its data. DomaineDuCombo
  // turns that 0 into the full domain.
  if (ACombo.count() == 0 && annee != 0)
    ACombo.addItem(QString::fromStdString(std::string(FBase.FPeriodeCalendrier->Get(annee).Libelle)), 0u);
}

TypeDomaine TFicheChangementAnneeScolaire::DomaineDuCombo(uint32_t ARang, const QComboBox& ACombo) const {
  (void)ARang;
  // Nothing selected, data 0 and a period that no longer exists all lead to the full domain. A
  // list showing only the complete year therefore gives the full domain, while an existing period
  // gives its own.
  const uint32_t p = ACombo.currentIndex() >= 0 ? ACombo.currentData().toUInt() : 0;
  return p != 0 && FBase.FPeriodeCalendrier->Existe(p) ? FBase.FPeriodeCalendrier->Get(p).DomainePeriode
                                                       : TypeDomaine::DomainePlein();
}

// Shows a set of parameters. FLecture stays raised until all the controls are filled; otherwise a
// handler could read old values from the remaining controls and overwrite the parameters being
// shown.
void TFicheChangementAnneeScolaire::AfficherParametres(const TypeChangementAnneeScolaire& AParametres) {
  FLecture = true;
  // The whole set is replaced, including the number of calendars, which ActualiserDependances uses
  // below. The captions keep the wording chosen when the window was built.
  FParametres = AParametres;
  const TypeChangementAnneeScolaire& p = FParametres;
  DateDebutPicker->InitDate(p.DateDebut);
  DateFinPicker->InitDate(p.DateFin);
  RBConserverCours->InitialiserChecked(p.ConserverLesCours);
  // Both buttons of a pair are set explicitly from the same boolean, so exactly one is checked,
  // whatever was shown before.
  RBSupprimerCours->InitialiserChecked(!p.ConserverLesCours);
  CBConserverSltCoursSimples->InitialiserChecked(p.ConserverUniquementCoursSimples);
  CBDepositionnerCours->InitialiserChecked(p.DepositionnerLesCours);
  CBEnleverSallesCours->InitialiserChecked(p.EnleverLesSalles);
  CBDepersonnaliserCoursComplexe->InitialiserChecked(p.DepersonnaliserCoursComplexes);
  RBConserverConseils->InitialiserChecked(p.ConserverLesConseils);
  RBSupprimerConseils->InitialiserChecked(!p.ConserverLesConseils);
  CBDepositionnerConseils->InitialiserChecked(p.DepositionnerLesConseils);
  RBConserverPeriodes->InitialiserChecked(p.ConserverLesPeriodes);
  RBSupprimerPeriodes->InitialiserChecked(!p.ConserverLesPeriodes);
  RBConserverContraintesMatieres->InitialiserChecked(p.ConserverContraintesMatieres);
  RBReinitialiserContraintesMatieres->InitialiserChecked(!p.ConserverContraintesMatieres);
  RBConserverIndisposProfs->InitialiserChecked(p.IndisponibilitesProfesseurs == D::dis_Conserver);
  RBReinitialiserSelonGrilleStdProfs->InitialiserChecked(p.IndisponibilitesProfesseurs == D::dis_Reinitialiser);
  RBSupprimerIndisposProfs->InitialiserChecked(p.IndisponibilitesProfesseurs == D::dis_Supprimer);
  RBConserverIndisposClasses->InitialiserChecked(p.IndisponibilitesClasses == D::dis_Conserver);
  RBReinitialiserSelonGrilleStdClasses->InitialiserChecked(p.IndisponibilitesClasses == D::dis_Reinitialiser);
  RBSupprimerIndisposClasses->InitialiserChecked(p.IndisponibilitesClasses == D::dis_Supprimer);
  RBConserverIndisposSalles->InitialiserChecked(p.ConserverLesSalles);
  RBSupprimerIndisposSalles->InitialiserChecked(!p.ConserverLesSalles);
  CBSupprimerProfs->InitialiserChecked(!p.ConserverLesContraintesDesProfesseurs);
  CBSupprimerRessClasses->InitialiserChecked(!p.ConserverLesContraintesDesClasses);
  // Two booleans describe three choices: keeping without transfer checks the class button, keeping
  // with transfer checks the history button, and not keeping checks the deletion button whatever
  // the second value is.
  RBGarderElevesDansClasse->InitialiserChecked(p.ConserverLesEleves && !p.TransfererInfosScolariteEleves);
  RBGarderElevesHistorique->InitialiserChecked(p.ConserverLesEleves && p.TransfererInfosScolariteEleves);
  RBSupprimerEleves->InitialiserChecked(!p.ConserverLesEleves);
  CBGarderElevesSortis->InitialiserChecked(!p.IgnorerElevesSortisDEtablissement);
  RBConserverCourriers->InitialiserChecked(p.ConserverLettresEnvoyes);
  RBSupprimerCourriers->InitialiserChecked(!p.ConserverLettresEnvoyes);
  DateEnvoyesAvantLe->InitDate(p.DateLimiteSuppressionLettresEnvoyes);
  FLecture = false;
  // Called directly because nothing was clicked: without it, the controls would keep the
  // availability that matched the previous parameters.
  ActualiserDependances();
}

// Enables or disables controls according to the choices they depend on. It changes the window but
// not FParametres, so LireParametres calls it first and then reads the result.
void TFicheChangementAnneeScolaire::ActualiserDependances() {
  const bool cours = RBConserverCours->Checked();
  const bool simples = CBConserverSltCoursSimples->Checked();
  CBConserverSltCoursSimples->setEnabled(cours);
  CBDepositionnerCours->setEnabled(cours);
  CBEnleverSallesCours->setEnabled(cours);
  // Keeping only simple courses rules out the option on complex ones, so its box is unticked as
  // well as disabled. The other course boxes keep their tick when disabled, and the operator finds
  // it again on returning to "Conserver les cours".
  if (simples && CBDepersonnaliserCoursComplexe->Checked()) CBDepersonnaliserCoursComplexe->InitialiserChecked(false);
  CBDepersonnaliserCoursComplexe->setEnabled(cours && !simples);
  CBDepositionnerConseils->setEnabled(RBConserverConseils->Checked());
  const bool sansPeriodes = RBSupprimerPeriodes->Checked();
  // A reference period is needed only if the calendars are deleted, and only for a calendar that
  // exists. With a single calendar, the first list becomes available and the second stays
  // disabled.
  ComboPeriodeCalendrier1->setEnabled(sansPeriodes && FParametres.NombreDeCalendriersActifs >= 1);
  ComboPeriodeCalendrier2->setEnabled(sansPeriodes && FParametres.NombreDeCalendriersActifs >= 2);
  CBGarderElevesSortis->setEnabled(!RBSupprimerEleves->Checked());
  DateEnvoyesAvantLe->setEnabled(RBSupprimerCourriers->Checked());
}

// Copies the controls to FParametres, and does nothing while the code is filling them. The
// deadline for letters is not read here, as its own handler stores it.
void TFicheChangementAnneeScolaire::LireParametres() {
  if (FLecture) return;
  ActualiserDependances();
  TypeChangementAnneeScolaire& p = FParametres;
  p.DateDebut = static_cast<TDateTime>(JourEntier(DateDebutPicker->Date()));
  p.DateFin = static_cast<TDateTime>(JourEntier(DateFinPicker->Date()));
  p.ConserverLesCours = RBConserverCours->Checked();
  // A disabled box may still be ticked, so each option on courses also requires that courses are
  // kept. With "Supprimer tous les cours" chosen and "En les dépositionnant" still ticked,
  // DepositionnerLesCours is false.
  p.ConserverUniquementCoursSimples = p.ConserverLesCours && CBConserverSltCoursSimples->Checked();
  p.DepositionnerLesCours = p.ConserverLesCours && CBDepositionnerCours->Checked();
  p.EnleverLesSalles = p.ConserverLesCours && CBEnleverSallesCours->Checked();
  p.DepersonnaliserCoursComplexes =
      (p.ConserverLesCours || p.ConserverUniquementCoursSimples) && CBDepersonnaliserCoursComplexe->Checked();
  p.ConserverLesConseils = RBConserverConseils->Checked();
  p.DepositionnerLesConseils = p.ConserverLesConseils && CBDepositionnerConseils->Checked();
  p.ConserverLesPeriodes = RBConserverPeriodes->Checked();
  p.ConserverContraintesMatieres = RBConserverContraintesMatieres->Checked();
  // Keeping is the fallback: if neither of the other two buttons is checked, nothing is reset or
  // deleted.
  p.IndisponibilitesProfesseurs = RBReinitialiserSelonGrilleStdProfs->Checked() ? D::dis_Reinitialiser
                                  : RBSupprimerIndisposProfs->Checked()         ? D::dis_Supprimer
                                                                                : D::dis_Conserver;
  p.IndisponibilitesClasses = RBReinitialiserSelonGrilleStdClasses->Checked() ? D::dis_Reinitialiser
                              : RBSupprimerIndisposClasses->Checked()         ? D::dis_Supprimer
                                                                              : D::dis_Conserver;
  p.ConserverLesSalles = RBConserverIndisposSalles->Checked();
  p.ConserverLesContraintesDesProfesseurs = !CBSupprimerProfs->Checked();
  p.ConserverLesContraintesDesClasses = !CBSupprimerRessClasses->Checked();
  // This line and the next are the reverse of the display: the class button gives true and false,
  // the history button true and true, the deletion button false and false.
  p.ConserverLesEleves = !RBSupprimerEleves->Checked();
  p.TransfererInfosScolariteEleves = RBGarderElevesHistorique->Checked();
  p.IgnorerElevesSortisDEtablissement = !CBGarderElevesSortis->Checked();
  p.ConserverLettresEnvoyes = RBConserverCourriers->Checked();
  // Both domains are cleared first, so that a period chosen earlier does not remain after the
  // operator goes back to keeping the periods.
  p.DomaineReferenceCalendrier1 = p.DomaineReferenceCalendrier2 = TypeDomaine();
  if (!p.ConserverLesPeriodes) {
    p.DomaineReferenceCalendrier1 = DomaineDuCombo(1, *ComboPeriodeCalendrier1);
    // With a single calendar, the second domain keeps its default value, whatever its list
    // contains.
    if (p.NombreDeCalendriersActifs > 1) p.DomaineReferenceCalendrier2 = DomaineDuCombo(2, *ComboPeriodeCalendrier2);
  }
}

// Runs when the start date changes: the start is taken as given and the end is adjusted to it.
// FLecture is raised because writing the dates back could call the two date handlers again.
void TFicheChangementAnneeScolaire::ControlerDateDebut() {
  if (FLecture) return;
  FLecture = true;
  TDateTime debut = DateDebutPicker->Date(), fin = DateFinPicker->Date();
  if (debut <= -1) {
    // The date goes back to the last one accepted, which FParametres still holds because
    // LireParametres has not run since.
    DateDebutPicker->InitDate(FParametres.DateDebut);
    // Lowered before the message and the early return. If it stayed up, LireParametres would
    // ignore every later click.
    FLecture = false;
    AfficherMessageSkinne(true, MsgDateInvalideChangementAnnee, CleDateInvalideChangementAnnee,
                          TZyVMsgDlgType::MDTInformation, {TZyVMsgDlgBtn::MDBOK}, this);
    return;
  }
  RecalerDateFin(&FBase, debut, fin);
  DateDebutPicker->InitDate(debut);
  DateFinPicker->InitDate(fin);
  FLecture = false;
  // Called after the flag is lowered, or it would return at once and the adjusted dates would not
  // reach FParametres.
  LireParametres();
}

// The mirror of ControlerDateDebut: here the end date is taken as given and the start date is
// adjusted to it.
void TFicheChangementAnneeScolaire::ControlerDateFin() {
  if (FLecture) return;
  FLecture = true;
  TDateTime debut = DateDebutPicker->Date(), fin = DateFinPicker->Date();
  if (fin <= -1) {
    DateFinPicker->InitDate(FParametres.DateFin);
    FLecture = false;
    AfficherMessageSkinne(true, MsgDateInvalideChangementAnnee, CleDateInvalideChangementAnnee,
                          TZyVMsgDlgType::MDTInformation, {TZyVMsgDlgBtn::MDBOK}, this);
    return;
  }
  RecalerDateDebut(&FBase, debut, fin);
  DateDebutPicker->InitDate(debut);
  DateFinPicker->InitDate(fin);
  FLecture = false;
  LireParametres();
}

void TFicheChangementAnneeScolaire::BtnValiderClick() {
  // Reads the controls one last time, so that the change starts from what the window shows.
  LireParametres();
  TChangementAnneeScolaire changement(FBase, FSuivi);
  // The result of Valider closes the window and becomes the value returned by exec, and so by
  // EditerParametresChangementAnneeScolaire.
  done(changement.Valider(FParametres));
}

// Opens the window and waits for the operator's answer. With AInitialiser, the caller's parameters
// are first replaced by defaults; without it, they are shown as received, for instance to return
// to earlier choices.
int EditerParametresChangementAnneeScolaire(TBaseXiZYV& ABase, const QRect& ARect,
                                            TypeChangementAnneeScolaire& AParametres, bool AInitialiser, bool AAvecZone,
                                            ISuiviChangementAnnee* ASuivi) {
  const TDateTime aujourdhui = MaintenantLocal();
  if (AInitialiser) AParametres = InitialiserParametresChangementAnneeScolaire(&ABase, AAvecZone, aujourdhui);
  TFicheChangementAnneeScolaire fiche(ABase, aujourdhui);
  // Set before exec, because BtnValiderClick passes this object to the change while the window is
  // still open.
  fiche.SetSuivi(ASuivi);
  // The constructor has already shown its own defaults; this replaces them with the caller's
  // parameters.
  fiche.AfficherParametres(AParametres);
  if (!ARect.isEmpty()) {
    // The window is set against the right edge of the zone, at its top if it fits, otherwise
    // resting on its bottom so that the excess goes upwards. For a zone with top 100 and height
    // 500, whose bottom is 599, a window 400 high is placed at 100 and one 600 high at -1. An
    // empty zone leaves the position alone.
    const int haut = fiche.height() <= ARect.height() ? ARect.top() : ARect.bottom() - fiche.height();
    fiche.move(ARect.right() - fiche.width(), haut);
  }
  const int resultat = fiche.exec();
  // The parameters are copied back whatever the outcome, even if the window was cancelled. The
  // caller must use the returned code to know whether to act on them.
  AParametres = fiche.Parametres();
  return resultat;
}

// --- the menu command's side of the change ---

TSuiviChangementAnneeFenetres::~TSuiviChangementAnneeFenetres() { LibererPatience(FAttente); }

// Any waiting window still open is released first, so two calls in a row do not leave one behind.
// The destructor releases it too, for a change that ends without FinAttente.
void TSuiviChangementAnneeFenetres::DebutAttente() {
  LibererPatience(FAttente);
  CreerPatienceSkinnee(TexteTraduitOuDefaut(CleAttenteChangementAnnee, TexteAttenteChangementAnnee), {NvPOInfinie},
                       true, FAttente);
}

void TSuiviChangementAnneeFenetres::FinAttente() { LibererPatience(FAttente); }

// No owner window is given, unlike the date messages above, since this object holds no reference
// to the form.
void TSuiviChangementAnneeFenetres::Signaler(const std::string& AMessage) {
  AfficherMessageSkinne(true, AMessage, "", TZyVMsgDlgType::MDTInformation, {TZyVMsgDlgBtn::MDBOK});
}

void TSuiviChangementAnneeFenetres::NotifierChangementAnneeScolaire() {
  TUtilitaireMoteurAffichage::NotifierChangementAnneeScolaire();
}

// Recalculated periods require only a reload of the current display, whereas the change of year
// itself is announced through its own notification above.
void TSuiviChangementAnneeFenetres::PeriodesRecalculees() { TUtilitaireMoteurAffichage::RechargerAffichageCourant(); }

}  // namespace nv

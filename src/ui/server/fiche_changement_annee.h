// The change-of-school-year window (`TFicheChangementAnneeScolaire`, "Changement d'année scolaire"): the
// new year's first and last dates and, group by group, what the old year keeps; its validation runs the
// change (schoolyear/changement_annee_scolaire.h) under the exclusive mode and closes with 1, or 2 when
// the exclusive mode was refused; Annuler closes with 2 and runs nothing.
//
// The dates are coupled: a new start is moved back to its week's first day and the end kept between 21
// and 363 days after it (a new end, symmetrically); a date that is not one is put back with the message
// "FicChangementAnneeScolaireDateInvalide". The course boxes follow the course choice (unplacing and room
// removal only with courses kept, the un-personalising one also with simple courses only, unchecked and
// disabled by it), the council box the council choice, the two period combos the choice of deleting the
// periods (the second with two calendars), the students-who-left box the students kept, the letters' date
// the letters deleted. Every change is read back into the options at once (`LireParametres`).
//
// `EditerParametresChangementAnneeScolaire`: the options filled with the menu command's defaults when
// asked, shown in the window placed against the rectangle, read back; answers the modal result. The
// messages go through `AfficherMessageSkinne`, which tests replace.
//
// Every caption is that of its control's translation key ("ficChangementAnneeScolaireTitre" for the
// window, "ficChangementAnneeScolaireConserverCours" for keeping the courses..., the periods' keys of
// several calendars when the base has more than one), the French text when the key has no translation;
// the students' and the letters' texts are the program's own, without a key.
//
// Ownership: Qt's parent; the base is borrowed. Threads: the main thread.
#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRect>
#include <initializer_list>
#include <string>

#include "kernel/progression.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/base_xi_zyv.h"
#include "schoolyear/changement_annee_scolaire.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_calendrier.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

class TFicheChangementAnneeScolaire : public TNvSkinFormArrondie {
 public:
  TFicheChangementAnneeScolaire(TBaseXiZYV& ABase, TDateTime AAujourdhui, QWidget* AOwner = nullptr);

  TypeChangementAnneeScolaire& Parametres() { return FParametres; }
  // The options shown in the controls, the dependent ones enabled accordingly.
  void AfficherParametres(const TypeChangementAnneeScolaire& AParametres);
  void LireParametres();
  void ControlerDateDebut();
  void ControlerDateFin();
  // The change run and the window closed with its answer.
  void BtnValiderClick();
  void BtnAnnulerClick() { done(ResultatChangementAnneeAnnule); }
  // The standard grid of the teachers, of the classes: the display's current kind set to the teachers or
  // the classes, then the grid's window shown modally over the current base; what it validates is stored at
  // once, so that a reset from the standard grid applies it. Nothing of this window changes.
  void BtnShowGrilleProfsOnClick();
  void BtnShowGrilleClassesClick();
  // The operator's side of the change (the wait window, the display engine); nil: none.
  void SetSuivi(ISuiviChangementAnnee* ASuivi) { FSuivi = ASuivi; }

  TNvbsSkinDateEdit* DateDebutPicker;
  TNvbsSkinDateEdit* DateFinPicker;
  TNvSkinRadioButton *RBConserverCours, *RBSupprimerCours;
  TNvSkinCheckBox *CBConserverSltCoursSimples, *CBDepositionnerCours, *CBEnleverSallesCours,
      *CBDepersonnaliserCoursComplexe;
  TNvSkinRadioButton *RBConserverConseils, *RBSupprimerConseils;
  TNvSkinCheckBox* CBDepositionnerConseils;
  TNvSkinRadioButton *RBConserverPeriodes, *RBSupprimerPeriodes;
  QComboBox *ComboPeriodeCalendrier1, *ComboPeriodeCalendrier2;
  TNvSkinRadioButton *RBConserverContraintesMatieres, *RBReinitialiserContraintesMatieres;
  TNvSkinRadioButton *RBConserverIndisposProfs, *RBReinitialiserSelonGrilleStdProfs, *RBSupprimerIndisposProfs;
  TNvSkinRadioButton *RBConserverIndisposClasses, *RBReinitialiserSelonGrilleStdClasses, *RBSupprimerIndisposClasses;
  // Beside each reset from the standard grid: the button that opens that grid (the picture "Btn3Points").
  TNvFlatBoutonImage *BtnShowGrilleProfs, *BtnShowGrilleClasses;
  TNvSkinRadioButton *RBConserverIndisposSalles, *RBSupprimerIndisposSalles;
  TNvSkinCheckBox *CBSupprimerProfs, *CBSupprimerRessClasses;
  TNvSkinRadioButton *RBGarderElevesDansClasse, *RBGarderElevesHistorique, *RBSupprimerEleves;
  TNvSkinCheckBox* CBGarderElevesSortis;
  TNvSkinRadioButton *RBConserverCourriers, *RBSupprimerCourriers;
  TNvbsSkinDateEdit* DateEnvoyesAvantLe;
  TNvbsSkinButton *BtnValider, *BtnAnnuler;

 private:
  // The controls and labels named ANom, their texts those of the control's key (the French text without
  // a translation).
  TNvSkinRadioButton* Radio(const char* ANom, const char* ATexte, int32_t AGroupe);
  TNvSkinCheckBox* Coche(const char* ANom, const char* ATexte);
  QLabel* Libelle(const char* ANom, const char* ATexte);
  // A row of the window: its group's title, then its controls in rows of AColonnes.
  void Ligne(QGridLayout& AGrille, int& ALigne, const char* ANom, const char* ATitre,
             std::initializer_list<QWidget*> AControles, int AColonnes);
  void ConstruireRessources(QGridLayout& AGrille, int& ALigne);
  TNvFlatBoutonImage* BoutonGrilleStandard(const char* ANom, TypeGenreRessource AGenre);
  void AfficherGrilleStandard(TypeGenreRessource AGenre);
  // The periods listed in a calendar's combo (by rank), the whole year left out; empty: the whole year.
  void RemplirPeriodesCalendrier(uint32_t ARang, QComboBox& ACombo);
  TypeDomaine DomaineDuCombo(uint32_t ARang, const QComboBox& ACombo) const;
  void ActualiserDependances();
  void Exclusif(TNvSkinRadioButton* AChoisi, std::initializer_list<TNvSkinRadioButton*> AGroupe);

  TBaseXiZYV& FBase;
  TypeChangementAnneeScolaire FParametres;
  TDateTime FAnciennePremiereDate = 0, FAncienneDerniereDate = 0;
  ISuiviChangementAnnee* FSuivi = nullptr;
  bool FLecture = false;
};

// The menu command's side of the change: the skinned wait window with the endless gauge and the text of
// "WinParametreEtablissementAnneeScolairePatientez" shown from the change's start to its end, the
// messages in a skinned information box, the display engine told of the new year, and the current
// display reloaded on the recomputed periods so that it shows the new working period domains.
class TSuiviChangementAnneeFenetres : public ISuiviChangementAnnee {
 public:
  ~TSuiviChangementAnneeFenetres() override;
  void DebutAttente() override;
  void FinAttente() override;
  void Signaler(const std::string& AMessage) override;
  void NotifierChangementAnneeScolaire() override;
  void PeriodesRecalculees() override;
  // The wait window while shown; nil otherwise.
  IProgression* Attente() const { return FAttente.get(); }

 private:
  IPtr<IProgression> FAttente;
};

int EditerParametresChangementAnneeScolaire(TBaseXiZYV& ABase, const QRect& ARect,
                                            TypeChangementAnneeScolaire& AParametres, bool AInitialiser, bool AAvecZone,
                                            ISuiviChangementAnnee* ASuivi = nullptr);

}  // namespace nv

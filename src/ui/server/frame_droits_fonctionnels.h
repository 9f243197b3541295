// The rights frame (`TFrameDroitsFonctionnels`): the functional rights of one user group, the categories
// offered for the group on the left, the rights of the selected category on the right, in a box whose
// caption carries the category's switch when it has one.
//
// The frame does not know the group editor: it reads the group and hands back changed rights through
// `IPiloteAffichageEditionDroits` (the groups frame of the users administration implements it), and
// `AffichageEditionDroitsDansFrame` makes, keeps or frees the frame inside the editor's container.
//
// `TVueDroitsFonctionnels` holds the rules:
//   - a redisplay (`Reactualiser`) reloads the editor's rights restricted to the group's kind, keeps the
//     selected category when the same group is shown again, else selects the first; a group without
//     name, or of kind `GA_ModifRestreinte`, shows no category and no right;
//   - a change (a check box, a number edit, or the switch in the caption) is written into the frame's
//     copy and, with permanent validation, handed at once to the editor as the 72 bytes of the kind;
//     accepted, the copy is reloaded from the editor and the controls refreshed; a change refused (read
//     only, refused by the model or the editor) or one that moved the switch as a side effect is never
//     shown as done: the whole display is rebuilt from the editor's stored rights;
//   - without permanent validation the changes stay in the frame's copy (`FaireSurDemandeValidation`
//     does nothing).
// The view-model's state (rows, selection, boxes, captions, enabled states) is what the form shows;
// the rights controls are made in the panel given at construction (affichage_droits_fonctionnels.h).
//
// Ownership: the editor is borrowed and outlives the frame (the frame lies in the editor's container);
// the view-model owns the administration object and its display. Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/params/droits_fonctionnels.h"
#include "ui/server/affichage_droits_fonctionnels.h"
#include "users/gestion_administration_droits.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QTableWidget>
#include <QWidget>

namespace nv {

inline constexpr const char* TitreColonneCategorie = "Catégorie";

// The group editor, as the rights frame uses it.
class IPiloteAffichageEditionDroits {
 public:
  virtual ~IPiloteAffichageEditionDroits() = default;
  // The owner given to the frame (its parent when there is no container).
  virtual QWidget* Proprietaire() = 0;
  // The control the frame lies in; made visible after each redisplay.
  virtual QWidget* ConteneurDroits() = 0;
  // The group edited; empty when none.
  virtual std::string NomGroupe() = 0;
  // Its kind; `GA_Consult` when none.
  virtual TypeGenreAutorisation GenreAutorisation() = 0;
  // Its stored rights as 72 bytes.
  virtual TypeOctetsDroits Droits() = 0;
  virtual bool LectureSeule() = 0;
  // False when refused (always when read-only); when true the group holds the new rights and
  // `Droits` gives them.
  virtual bool AppliquerDroits(const TypeOctetsDroits& ADroits) = 0;
};

// The default rights of a teacher group (the same for every kind).
TypeDroitsFonctionnelsZYV DroitsParDefautProfesseur();

class TVueDroitsFonctionnels {
 public:
  // APanelDroits receives the rights controls and outlives the view-model.
  TVueDroitsFonctionnels(IPiloteAffichageEditionDroits& APiloteAED, IParentControlesDroits& APanelDroits,
                         bool AValidationPermanente, bool ADroitsProfesseur);
  ~TVueDroitsFonctionnels();
  TVueDroitsFonctionnels(const TVueDroitsFonctionnels&) = delete;
  TVueDroitsFonctionnels& operator=(const TVueDroitsFonctionnels&) = delete;

  void Reactualiser();
  // A row of the category list selected (1 for the first category).
  void SelectionnerLigne(int32_t ALigne);
  // A rights control changed by the operator; the switch in the caption through `ClicCaseCategorie`.
  void SurModificationDroit(const TModificationControleDroit& AModification);
  void ClicCaseCategorie(bool ACoche);
  void SetEnLectureSeule(bool AValeur);
  bool EnLectureSeule() const { return FEnLectureSeule; }
  void FaireSurDemandeValidation() {}

  // The defaults of the group's kind (teacher defaults for a teacher group).
  TypeDroitsFonctionnelsZYV DroitsParDefautDuGroupe();
  const TypeDroitsFonctionnelsZYV& DroitsFonctionnels() const { return FDroitsFonctionnels; }
  TGestionAdministrationDroits& Gestion() { return FGestion; }
  TAffichageDroitsFonctionnels& Affichage() { return *FAffichage; }

  // What the form shows. Rows: 0 is the title, 1..NombreLignes the categories.
  int32_t NombreLignes() const { return static_cast<int32_t>(FGestion.ListeCategories().size()); }
  std::string TexteLigne(int32_t ALigne) const;
  int32_t LigneSelectionnee() const { return FLigneSelectionnee; }
  bool GBDroitsVisible = false;
  bool GBDroitsSansCheckVisible = false;
  std::string TitreCategorie;
  bool CaseCategorieCochee = false;
  bool CaseCategorieActive = false;
  bool PanelDroitsActif = true;
  bool AvecCouleurNonEditable = false;
  // Called after every change of the state above (the form shows it and the editor's container).
  std::function<void()> SurAffichage;

 private:
  void AfficherCategorieSelectionnee();
  void Afficher();

  IPiloteAffichageEditionDroits& FPiloteAED;
  IParentControlesDroits& FPanelDroits;
  TAffichageDroitsFonctionnels* FAffichage;  // owned by FGestion
  TGestionAdministrationDroits FGestion;
  bool FValidationPermanente;
  bool FEnLectureSeule = false;
  bool FDroitsProfesseur;
  TypeDroitsFonctionnelsZYV FDroitsFonctionnels{};
  int32_t FLigneSelectionnee = 0;
};

class TFrameDroitsFonctionnels : public QWidget {
 public:
  TFrameDroitsFonctionnels(QWidget* AOwner, IPiloteAffichageEditionDroits& APiloteAED, bool AValidationPermanente,
                           bool ADroitsProfesseur);
  ~TFrameDroitsFonctionnels() override;

  TVueDroitsFonctionnels& Vue() { return *FVue; }
  IPiloteAffichageEditionDroits& Pilote() { return FPiloteAED; }
  TPanelControlesDroitsQt& Controles() { return *FControles; }
  void Reactualiser() { FVue->Reactualiser(); }
  bool EnLectureSeule() const { return FVue->EnLectureSeule(); }
  void SetEnLectureSeule(bool AValeur) { FVue->SetEnLectureSeule(AValeur); }
  // Shows the view-model's state.
  void Actualiser();

  QTableWidget* ListeCategories;
  QGroupBox* GBDroits;
  QCheckBox* CaseGBDroits;  // the check box in GBDroits's caption
  QScrollArea* ScrollBoxAutorisations;
  QWidget* PanelDroits;
  QGroupBox* GBDroitsSansCheck;

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void FrameDroitsResize();

  IPiloteAffichageEditionDroits& FPiloteAED;
  std::unique_ptr<TPanelControlesDroitsQt> FControles;
  std::unique_ptr<TVueDroitsFonctionnels> FVue;
  bool FEnActualisation = false;
};

// Shows the rights of the pilot's group in AFrame: makes a rights frame in the pilot's container when
// AFrame holds none (a frame of another kind, or the rights frame of another pilot, is freed), sizes it to the
// container, sets it read-only as the pilot says, redisplays it and shows the container. Without a pilot the frame is
// freed and AFrame emptied. AMessage is emptied (a non-empty one would say why no frame is shown).
void AffichageEditionDroitsDansFrame(QWidget*& AFrame, IPiloteAffichageEditionDroits* APiloteAED,
                                     std::string& AMessage);

}  // namespace nv

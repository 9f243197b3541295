// The window of the pupils that unlinked parts of a class share (`TFichePartieElevesEnCommun`) over the
// rules of `TElevesEnCommun` (engine/domain/gestion_eleve.h), a rounded skinned form: the explanation, the
// skinned list of pairs (`ListeDeParties`: a title row, then one row per pair: part 1, its link state,
// part 2; a click selects a pair, a double click on the link column asks or withdraws its link), the
// skinned list of the selected pair's pupils (`ListeEleves`: a title row headed by the two parts' names,
// then the pupils, the name in black when the pair is to be linked and red otherwise, a check in each
// part's column where it is checked; a click on a part's column of a common pupil toggles its check
// there), its title with the count of pupils still in both parts, Valider (enabled while no pair still
// holds a pupil in both parts) and Annuler. The images are drawn: the pupil ("BONHOMME"), the link
// ("LienEntrePartie", "LienEntrePartieSelction" on the selected row) and the check ("COCHEVERTE").
//
// The dialogs of student management the program registers (`InstallerDialoguesGestionEleve`) show it,
// ask their questions through the skinned message boxes, and, subscribed to the application, reload the
// current display when the management by pupils goes off.
//
// Threads: the GUI (main) thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QLabel>

#include "core/couleurs.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

class TBaseXiZYV;
class TElevesEnCommun;

class TFichePartieElevesEnCommun : public TNvSkinFormArrondie {
 public:
  TFichePartieElevesEnCommun(TBaseXiZYV& ABase, TElevesEnCommun& AModele, QWidget* AParent = nullptr);

  TNvSkinListe* ListeDeParties() const { return FListeDeParties; }
  TNvSkinListe* ListeEleves() const { return FListeEleves; }
  TNvbsSkinButton* BoutonValider() const { return FBoutonValider; }
  TNvbsSkinButton* BoutonAnnuler() const { return FBoutonAnnuler; }
  QLabel* TitreEleves() const { return FTitreEleves; }

  // What the lists show, by data row from 0: a pair's parts and the image of its link ("" for none);
  // a pupil's name, its colour and whether each part (1 or 2) shows its check.
  int32_t NombrePaires() const;
  int32_t PaireCourante() const { return FPaireCourante; }
  std::string TextePartie(int32_t APaire, int32_t APartie) const;
  std::string ImageLien(int32_t APaire) const;
  int32_t NombreEleves() const { return static_cast<int32_t>(FRangsEleves.size()); }
  std::string NomEleve(int32_t ARang) const;
  TColor CouleurNomEleve(int32_t ARang) const;
  bool CocheVisible(int32_t ARang, int32_t APartie) const;
  // The heading of the pupils' list's column: "Élèves", then the selected pair's two parts.
  std::string TitreColonneEleves(int32_t AColonne) const;

  // The operator's gestures, as the lists' events give them (data rows from 0).
  void SelectionnerPaire(int32_t APaire);
  void DoubleCliquerLien(int32_t APaire);
  void CliquerEleve(int32_t ARang, int32_t AColonne);
  void Valider();

 private:
  void DefinirListeParties();
  void DefinirListeEleves();
  void Actualiser();
  std::string NomPartie(uint32_t APartie) const;
  TBaseXiZYV& FBase;
  TElevesEnCommun& FModele;
  TNvSkinListe *FListeDeParties = nullptr, *FListeEleves = nullptr;
  TNvbsSkinButton *FBoutonValider = nullptr, *FBoutonAnnuler = nullptr;
  QLabel* FTitreEleves = nullptr;
  int32_t FPaireCourante = -1;
  int32_t FColonnePaires = -1;         // the column of the last cell selected in the pairs' list
  std::vector<uint32_t> FRangsEleves;  // the model's rows shown, in list order
};

// The dialogs of student management registered for the program's windows, and subscribed to the
// running client-server application for the changes of the management by pupils (again at each start-up
// of the main window: the former registration and subscription go).
void InstallerDialoguesGestionEleve();

}  // namespace nv

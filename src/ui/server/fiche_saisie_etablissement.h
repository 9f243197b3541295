// The establishment entry form (`TFicheSaisieEtablissement`): the small modal form in which the operator
// enters the name, the national number (8 characters at most) and the type of a second establishment,
// over its rules without widgets (`TVueSaisieEtablissement`). In creation mode the importer reads the
// three values after OK and creates the establishment itself (the form calls nothing); in modification
// mode (a base establishment given) Valider changes the establishment's name, type and number through
// the establishment service, each call guarded and a refusal ignored. Valider is enabled only while the
// name and the number are both given; the name and the number are typed in place over their panels
// (255 and 8 characters); the type is chosen in the combo (the reserved empty type shown as "none") or in
// the selection form, where new types may be created; choosing no line keeps the previous type.
//
// Ownership: a Qt widget; its controls are its children; the base is borrowed. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/dialogs/form_arrondie.h"

class QComboBox;

namespace nv {

class TBaseXiZYV;
class TNvbsSkinButton;
class TZyVPanel;

class TVueSaisieEtablissement {
 public:
  static constexpr size_t LongueurNumeroRNE = 8;
  static constexpr size_t LongueurNom = 255;

  // ANumeroEtablissementBase 0: creation mode.
  TVueSaisieEtablissement(TBaseXiZYV& ABase, uint32_t ANumeroEtablissementBase);

  bool EnModification() const { return FNumeroEtablissement != 0; }
  // The establishment of the base establishment modified (0: none).
  uint32_t NumeroEtablissementModifie() const;
  // Loaded from the establishment in modification mode (as the form is shown).
  void Charger();
  const std::string& Nom() const { return FNom; }
  const std::string& NumeroRNE() const { return FNumeroRNE; }
  uint32_t NumeroGenreEtablissement() const { return FNumeroGenreEtablissement; }
  // A number longer than 8 characters is refused (false), the previous kept.
  bool SetNumeroRNE(const std::string& ANumero);
  bool SetNom(const std::string& ANom);
  bool ValiderActif() const { return !FNom.empty() && !FNumeroRNE.empty(); }

  // The combo's items in the types' index order (the reserved empty type as "FicEtatAucun"), and the
  // item of the current type (0 when it has no rank).
  std::vector<std::string> ItemsTypes() const;
  int32_t ItemTypeCourant() const;
  void ChoisirItemType(int32_t AItem);
  // The chooser closed with OK: the type of the selected line (0: the line for no type, the reserved
  // empty type); nothing selected keeps the previous.
  void ChoisirDepuisSelection(std::optional<uint32_t> ATypeDeLigne);

  // Valider: the three guarded calls in modification mode, none in creation mode; the calls made.
  uint32_t Valider();
  // The types in the order of their index (the combo's and the chooser's rows).
  std::vector<uint32_t> TypesDansLOrdre() const;

 private:
  TBaseXiZYV& FBase;
  std::string FNom;
  std::string FNumeroRNE;
  uint32_t FNumeroEtablissement = 0;
  uint32_t FNumeroGenreEtablissement = 0;
};

class TFicheSaisieEtablissement : public TNvSkinFormArrondie {
 public:
  TFicheSaisieEtablissement(TBaseXiZYV& ABase, uint32_t ANumeroEtablissementBase, QWidget* AOwner = nullptr);

  TVueSaisieEtablissement Vue;
  TZyVPanel *EditNomEtab, *EditNumero;
  QComboBox* CBTypeEtablissement;
  TNvbsSkinButton *BtnTypeEtablissement, *BtnValider, *BtnAnnuler;

  // The display from the rules: Valider's state, the two panels' texts, the combo's items.
  void Actualiser();
  // The in-place entry over an edit (tag 1 the name, 2 the number).
  void EditIdentiteEtablissementMouseUp(int32_t ATag);
  void CBTypeEtablissementChange(int32_t AItem);
  void BtnTypeEtablissementClick();
  void BtnValiderClick();

 protected:
  void showEvent(QShowEvent* AEvenement) override;
};

}  // namespace nv

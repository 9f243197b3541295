// The class correspondence form (`TFicheCorrespondanceClasse`): the modal form over the correspondence
// table (correspondance_classe.h) that lists the national divisions still to decide in seven columns of
// three groups (the division, the class, the name kept), lets the operator choose a division's class in
// the selection form's correspondence mode (a class, its creation, or nothing) and toggle the kept name
// by a double click on its column; Valider applies the table (`CommitModifications`) and closes with OK,
// Annuler closes and changes nothing.
//
// Ownership: a Qt widget owning its table; the base is borrowed. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/server/correspondance_classe.h"
#include "ui/server/selection_correspondance.h"

namespace nv {

class TBaseXiZYV;
class TNvSkinListe;
class TNvbsSkinButton;

class TFicheCorrespondanceClasse : public TNvSkinFormArrondie {
 public:
  explicit TFicheCorrespondanceClasse(TBaseXiZYV& ABase, QWidget* AOwner = nullptr);
  ~TFicheCorrespondanceClasse() override;

  TTableAff_CorrespondanceClasse& Table() { return *FTable; }
  TNvSkinListe* ListeClasses;
  TNvbsSkinButton *BtnValider, *BtnAnnuler;
  // Show only the classes without correspondence in the class chooser.
  bool FClassesZYVSansCorrespondances = true;

  // The chooser's answer for row ALigne (from 1): the action and, when matching, the class chosen.
  void AppliquerChoixClasse(uint32_t ALigne, const TModeCorrespondance& AMode, std::optional<uint32_t> AClasse);
  // The chooser opened over the row's class cell (the selection form's correspondence mode).
  void ChoisirClasse(uint32_t ALigne);
  void BtnValiderClick();
  void Recompter();

 private:
  TBaseXiZYV& FBase;
  std::unique_ptr<TTableAff_CorrespondanceClasse> FTable;
};

}  // namespace nv

// The French edit menu of the entry fields and memos: "Annuler", a separator, "Couper", "Copier",
// "Coller", "Supprimer", a separator, "Sélectionner tout", each running the field's own operation and
// enabled by the field's state (`ActivationMenuEdition`, a plain function): undo when the field can
// undo; cut and delete with a selection in a field that is not read-only; copy with a selection;
// paste when the clipboard holds text and the field is not read-only; select all unless the whole
// text is selected already. The texts are resource strings.
//
// `ConstruireMenuEdition` fills any menu; `EtatEdition` and `OperationsEdition` give a line edit's
// or a memo's state and operations. Main thread only.
#pragma once

#include <functional>

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace nv {

struct TEtatEdition {
  bool PeutAnnuler = false;
  bool TexteSelectionne = false;
  bool LectureSeule = false;
  bool PressePapiersTexte = false;
  bool ToutSelectionne = false;
};

struct TActivationMenuEdition {
  bool Annuler = false;
  bool Couper = false;
  bool Copier = false;
  bool Coller = false;
  bool Supprimer = false;
  bool ToutSelectionner = false;
  bool operator==(const TActivationMenuEdition&) const = default;
};

struct TOperationsEdition {
  std::function<void()> Annuler, Couper, Copier, Coller, Supprimer, ToutSelectionner;
};

TActivationMenuEdition ActivationMenuEdition(const TEtatEdition& AEtat);
// The eight items appended to the menu.
void ConstruireMenuEdition(QMenu& AMenu, const TEtatEdition& AEtat, const TOperationsEdition& AOperations);
TEtatEdition EtatEdition(const QLineEdit& AEdit);
TOperationsEdition OperationsEdition(QLineEdit& AEdit);
// A memo's state and operations (paste through the memo's own, which keeps its limits).
TEtatEdition EtatEdition(const QPlainTextEdit& AMemo);
TOperationsEdition OperationsEdition(QPlainTextEdit& AMemo);

}  // namespace nv

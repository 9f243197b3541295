// The French edit menu (see menu_edition.h).
#include "ui/controls/skinned/menu_edition.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

#include "core/textes_traduits.h"

namespace nv {

namespace {

// Builds an edit menu in stages that share no widget type: EtatEdition takes a snapshot of a
// field, ActivationMenuEdition turns it into enabled flags, and ConstruireMenuEdition pairs those
// flags with the functions from OperationsEdition. The overloads for line edits and memos fill the
// same structures, so one builder serves both. The flags do not follow the field afterwards, so
// the state has to be read again for each menu that is to match it.
const TChaineRessource& TexteMenuEdition(const char* ANom, const char* ATexte) {
  return DeclarerChaineRessource("NvMenuEdition", ANom, ATexte);
}

const TChaineRessource& GAnnuler = TexteMenuEdition("Annuler", "Annuler");
const TChaineRessource& GCouper = TexteMenuEdition("Couper", "Couper");
const TChaineRessource& GCopier = TexteMenuEdition("Copier", "Copier");
const TChaineRessource& GColler = TexteMenuEdition("Coller", "Coller");
const TChaineRessource& GSupprimer = TexteMenuEdition("Supprimer", "Supprimer");
const TChaineRessource& GSelectionnerTout = TexteMenuEdition("SelectionnerTout", "Sélectionner tout");

// The operation is copied into the lambda, so the caller's TOperationsEdition may be gone when the
// item is clicked. With AMenu as context the connection ends with the menu. An empty function is
// left unconnected, because calling it would throw; its item still appears.
void Ajouter(QMenu& AMenu, const TChaineRessource& ATexte, bool AActif, const std::function<void()>& AOperation) {
  QAction* action = AMenu.addAction(QString::fromStdString(ChargerChaineRessource(ATexte)));
  action->setEnabled(AActif);
  if (AOperation) QObject::connect(action, &QAction::triggered, &AMenu, [AOperation] { AOperation(); });
}

}  // namespace

TActivationMenuEdition ActivationMenuEdition(const TEtatEdition& AEtat) {
  TActivationMenuEdition activation;
  activation.Annuler = AEtat.PeutAnnuler;
  // A read-only field with a selection and text on the clipboard gets Copier but not Couper,
  // Coller or Supprimer.
  activation.Couper = AEtat.TexteSelectionne && !AEtat.LectureSeule;
  activation.Copier = AEtat.TexteSelectionne;
  activation.Coller = AEtat.PressePapiersTexte && !AEtat.LectureSeule;
  activation.Supprimer = AEtat.TexteSelectionne && !AEtat.LectureSeule;
  activation.ToutSelectionner = !AEtat.ToutSelectionne;
  return activation;
}

void ConstruireMenuEdition(QMenu& AMenu, const TEtatEdition& AEtat, const TOperationsEdition& AOperations) {
  const TActivationMenuEdition activation = ActivationMenuEdition(AEtat);
  Ajouter(AMenu, GAnnuler, activation.Annuler, AOperations.Annuler);
  AMenu.addSeparator();
  Ajouter(AMenu, GCouper, activation.Couper, AOperations.Couper);
  Ajouter(AMenu, GCopier, activation.Copier, AOperations.Copier);
  Ajouter(AMenu, GColler, activation.Coller, AOperations.Coller);
  Ajouter(AMenu, GSupprimer, activation.Supprimer, AOperations.Supprimer);
  AMenu.addSeparator();
  Ajouter(AMenu, GSelectionnerTout, activation.ToutSelectionner, AOperations.ToutSelectionner);
}

TEtatEdition EtatEdition(const QLineEdit& AEdit) {
  TEtatEdition etat;
  etat.PeutAnnuler = AEdit.isUndoAvailable();
  etat.TexteSelectionne = AEdit.hasSelectedText();
  etat.LectureSeule = AEdit.isReadOnly();
  const QClipboard* pressePapiers = QGuiApplication::clipboard();
  // The text is empty as well when the clipboard holds something else, such as a picture only.
  etat.PressePapiersTexte = pressePapiers && !pressePapiers->text().isEmpty();
  // The selection from 0 to the text's length (an empty text with the caret at 0 counts).
  const int debut = AEdit.hasSelectedText() ? AEdit.selectionStart() : AEdit.cursorPosition();
  // With "abc" wholly selected the start is 0 and both sizes are 3. With no selection the sizes
  // are 0 and 3, so select all stays enabled; for an empty text they are 0 and 0, and it is
  // disabled.
  etat.ToutSelectionne = debut == 0 && AEdit.selectedText().size() == AEdit.text().size();
  return etat;
}

TOperationsEdition OperationsEdition(QLineEdit& AEdit) {
  // QPointer turns null when the field is destroyed, so an operation run after that does nothing
  // instead of reaching a dead widget.
  const QPointer<QLineEdit> edit(&AEdit);
  // The parameter is auto because the method pointers differ in type: QLineEdit::copy is const,
  // the others are not.
  const auto operation = [edit](auto AMethode) {
    return std::function<void()>([edit, AMethode] {
      if (edit) (edit.data()->*AMethode)();
    });
  };
  TOperationsEdition operations;
  operations.Annuler = operation(&QLineEdit::undo);
  operations.Couper = operation(&QLineEdit::cut);
  operations.Copier = operation(&QLineEdit::copy);
  operations.Coller = operation(&QLineEdit::paste);
  // Without a selection del() would remove the character after the caret; the item is enabled only
  // with one.
  operations.Supprimer = operation(&QLineEdit::del);
  operations.ToutSelectionner = operation(&QLineEdit::selectAll);
  return operations;
}

TEtatEdition EtatEdition(const QPlainTextEdit& AMemo) {
  TEtatEdition etat;
  const QTextCursor curseur = AMemo.textCursor();
  etat.PeutAnnuler = AMemo.document()->isUndoAvailable();
  etat.TexteSelectionne = curseur.hasSelection();
  etat.LectureSeule = AMemo.isReadOnly();
  const QClipboard* pressePapiers = QGuiApplication::clipboard();
  etat.PressePapiersTexte = pressePapiers && !pressePapiers->text().isEmpty();
  // characterCount() includes the final paragraph separator: "abc" counts 4, so a full selection
  // spans 3. An empty document counts 1 and is taken as wholly selected.
  etat.ToutSelectionne = curseur.selectionStart() == 0 &&
                         curseur.selectionEnd() - curseur.selectionStart() == AMemo.document()->characterCount() - 1;
  return etat;
}

TOperationsEdition OperationsEdition(QPlainTextEdit& AMemo) {
  const QPointer<QPlainTextEdit> memo(&AMemo);
  // Takes a function rather than a method pointer, since deleting the selection goes through the
  // cursor and not through a single method of the memo.
  const auto operation = [memo](std::function<void(QPlainTextEdit&)> AOperation) {
    return std::function<void()>([memo, AOperation] {
      if (memo) AOperation(*memo.data());
    });
  };
  TOperationsEdition operations;
  operations.Annuler = operation([](QPlainTextEdit& AMemo) { AMemo.undo(); });
  operations.Couper = operation([](QPlainTextEdit& AMemo) { AMemo.cut(); });
  operations.Copier = operation([](QPlainTextEdit& AMemo) { AMemo.copy(); });
  operations.Coller = operation([](QPlainTextEdit& AMemo) { AMemo.paste(); });
  // textCursor() returns a copy, but an edit made through it changes the memo's document and can
  // be undone.
  operations.Supprimer = operation([](QPlainTextEdit& AMemo) { AMemo.textCursor().removeSelectedText(); });
  operations.ToutSelectionner = operation([](QPlainTextEdit& AMemo) { AMemo.selectAll(); });
  return operations;
}

}  // namespace nv

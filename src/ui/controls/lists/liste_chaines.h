// The string list with named columns (`TZyVStringList`): the owner-drawn list whose grid columns are
// defined by column descriptors (info_colonne.h). Each column has a number (order of definition, from
// 1), a name, a width kept in step with its grid column both ways, a place in the order of all the
// columns and one among the columns shown (two linked lists, liste_cha.h), and a creation order.
// Cells are drawn through their column's descriptor (title, creation row, data), then OnDrawCell; a
// title dragged to another place moves the column in both orders; a grid width changed by the user
// goes to the descriptor (its millimetre width cleared) and raises SurTailleColonneChangee, never a
// width set through the list. Columns may be grouped under common title cells (`CalcRectPeintureTitre`,
// an association "%d##%s" of title row and column name to a group).
//
// Columns are defined with plain procedures or with a form's methods (the plain one drawn first), with
// or without a width in millimetres, and found by name for their width and whether they show. A
// creation-row cell is drawn by its descriptor between the row's pictures. The skinned list that
// wraps a string list gives its skinned columns their non-editable colour (`SurCouleurNonEditable`).
//
// A column defined with an empty name or a name already used is reported through the message hook
// (dialogs/messages.h) and is still defined. Queries that match no column answer -1, an empty string or
// false. Ownership: the list owns its descriptors and their elements. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCursor>

#include "core/associations.h"
#include "ui/controls/lists/info_colonne.h"
#include "ui/controls/lists/liste_cha.h"
#include "ui/controls/lists/liste_dessinee.h"

namespace nv {

inline constexpr const char* MsgColonneSansNom = "ATTENTION : impossible de gérer une colonne nommée '' ";

class TZyVStringList : public TZyVDrawAbstractList {
 public:
  explicit TZyVStringList(QWidget* AParent = nullptr);
  ~TZyVStringList() override;

  int32_t TotalColCount() const { return FNbInfoColonnes; }
  // The descriptor, not added yet; a bad name is reported.
  std::unique_ptr<TInfoColonneCallbacks> CreerColonne(const std::string& ANom, int32_t ALargeur,
                                                      const std::string& ADefaultHintCelluleTitre = "");
  std::unique_ptr<TInfoColonneCallbacks> CreerColonne(const std::string& ANom, int32_t ALargeur,
                                                      TProceduresColonne AProcedures,
                                                      const std::string& ADefaultHintCelluleTitre = "");
  // The same with a width in millimetres.
  std::unique_ptr<TInfoColonneCallbacks> CreerColonneMM(const std::string& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                                        TProceduresColonne AProcedures = {},
                                                        const std::string& ADefaultHintCelluleTitre = "");
  // CreerColonne then AjouterColonne, with the plain procedures of the title, creation-row and data
  // cells and of the editing; the column number.
  uint32_t DefinirColonne(const std::string& ANom, int32_t ALargeur, TZyVDrawCellProc AProcedureDrawCellTitre,
                          TZyVDrawCellProc AProcedureDrawCellCreation, TZyVDrawCellProc AProcedureDrawCell,
                          TZyVEditCellProc AProcedureEdition, const std::string& ADefaultHintCelluleTitre = "");
  // The same with methods of AObjet (a null member is no procedure).
  template <class T>
  uint32_t DefinirColonne(const std::string& ANom, int32_t ALargeur, T* AObjet, TMethodeDessin<T> ATitre,
                          TMethodeDessin<T> ACreation, TMethodeDessin<T> ACellule, TMethodeEdition<T> AEdition,
                          const std::string& ADefaultHintCelluleTitre = "") {
    return AjouterColonne(CreerColonne(
        ANom, ALargeur, ProceduresDeMethodes(AObjet, ATitre, ACreation, ACellule, AEdition), ADefaultHintCelluleTitre));
  }
  uint32_t DefinirColonneMM(const std::string& ANom, int32_t ALargeur, int32_t ALargeurMM,
                            TZyVDrawCellProc AProcedureDrawCellTitre, TZyVDrawCellProc AProcedureDrawCellCreation,
                            TZyVDrawCellProc AProcedureDrawCell, TZyVEditCellProc AProcedureEdition,
                            const std::string& ADefaultHintCelluleTitre = "");
  template <class T>
  uint32_t DefinirColonneMM(const std::string& ANom, int32_t ALargeur, int32_t ALargeurMM, T* AObjet,
                            TMethodeDessin<T> ATitre, TMethodeDessin<T> ACreation, TMethodeDessin<T> ACellule,
                            TMethodeEdition<T> AEdition, const std::string& ADefaultHintCelluleTitre = "") {
    return AjouterColonne(CreerColonneMM(ANom, ALargeur, ALargeurMM,
                                         ProceduresDeMethodes(AObjet, ATitre, ACreation, ACellule, AEdition),
                                         ADefaultHintCelluleTitre));
  }
  uint32_t AjouterColonne(std::unique_ptr<TInfoColonne> AColonne);
  void SupprimerColonnes();
  void ActualiserColonnes();
  void DefinirOrdreCreation(uint32_t ANoColonne, uint32_t APosition);
  uint32_t OrdreCreation(uint32_t APosition) const;

  int32_t GetNumeroColonneAffichee(uint32_t APosition) const;
  int32_t GetNumeroColonneOrdre(uint32_t APosition) const;
  int32_t GetNumeroColonneParNom(const std::string& ANom) const;
  int32_t GetPositionColonne(uint32_t ANoColonne) const;
  void SetPositionColonne(uint32_t ANoColonne, uint32_t APosition);
  std::string GetNomColonne(uint32_t ANoColonne) const;
  std::string GetNomColonneAffichee(uint32_t APosition) const;
  int32_t GetLargeurColonne(uint32_t ANoColonne) const;
  void SetLargeurColonne(uint32_t ANoColonne, int32_t ALargeur);
  // By name: a name no column has reads the width of grid column 0 and writes nothing.
  int32_t GetLargeurColonneParNom(const std::string& ANom) const;
  void SetLargeurColonneParNom(const std::string& ANom, int32_t ALargeur);
  bool EstColonneAffichee(uint32_t ANoColonne) const;
  bool EstColonneAfficheeParNom(const std::string& ANom) const;
  void DefinirHintColonne(uint32_t APosition, const std::string& AHint);
  bool LaColonneAUnHint(uint32_t APosition) const;
  // The displayed column at pixel APosition from the control's left edge, scrolling ignored.
  std::string NomColonneALaPosition(int32_t APosition) const;
  int32_t PositionColParNom(const std::string& ANom) const;
  int32_t LargeurTotale() const;
  TInfoColonne* ColonneAffichee(uint32_t APosition) const;

  void AjouterColonneDansGroupeColonnes(const std::string& AColonne, uint32_t AIDSurColonne, uint32_t ARow);
  // The title rectangle of a grouped column spread over its group's neighbours on ARow, or over every
  // title row for a column with no group; the group, 0 for none.
  uint32_t CalcRectPeintureTitre(const std::string& AColonne, uint32_t ARangAffiche, QRect& ARect, uint32_t ARow) const;

  // A column dragged from grid column AFromIndex to AToIndex: both orders follow, then OnColumnMoved.
  void ColonneDeplacee(int32_t AFromIndex, int32_t AToIndex) override;
  // A row dragged: the list painted again, then OnRowMoved.
  void LigneDeplacee(int32_t AFromIndex, int32_t AToIndex) override {
    InvaliderListe();
    TZyVDrawAbstractList::LigneDeplacee(AFromIndex, AToIndex);
  }

  // The cursor over a title with a hint (the product's right-click cursor at first) and elsewhere (the
  // control's at first).
  const QCursor& HintCursor() const { return FHintCursor; }
  void SetHintCursor(const QCursor& AValue) { FHintCursor = AValue; }
  const QCursor& NormalCursor() const { return FNormalCursor; }
  void SetNormalCursor(const QCursor& AValue) { FNormalCursor = AValue; }

  std::function<void(QObject* ASender, uint32_t ANumero)> SurTailleColonneChangee;
  // The non-editable colour of the skinned list this list is the inner list of, for its skinned
  // columns; unset for any other list.
  std::function<TColor()> SurCouleurNonEditable;

 protected:
  void PeindreCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AEtat) override;
  void LargeursColonnesModifiees() override;

 private:
  TInfoColonne* Colonne(TPT_Element AElement) const {
    return AElement ? static_cast<TInfoColonne*>(AElement->InfoElement) : nullptr;
  }
  int32_t BordureGauche() const;
  // A creation-row cell: the owner draws it between the row's pictures, drawn after it.
  void PeindreCelluleCreation(TInfoColonne& AColonne, int32_t ACol, int32_t ARow, QRect& ARect,
                              TListZyVDrawState AEtat);
  std::unique_ptr<TInfoColonneCallbacks> CreerDescripteur(const std::string& ANom, int32_t ALargeur, int32_t ALargeurMM,
                                                          TProceduresColonne AProcedures,
                                                          const std::string& ADefaultHintCelluleTitre);
  template <class T>
  static TProceduresColonne ProceduresDeMethodes(T* AObjet, TMethodeDessin<T> ATitre, TMethodeDessin<T> ACreation,
                                                 TMethodeDessin<T> ACellule, TMethodeEdition<T> AEdition) {
    const auto dessin = [AObjet](TMethodeDessin<T> AMethode) -> TZyVDrawCellProcObj {
      if (!AMethode) return {};
      return [AObjet, AMethode](TZyVStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect,
                                TListZyVDrawState AState) { (AObjet->*AMethode)(AListe, ACol, ARow, ARect, AState); };
    };
    TProceduresColonne procedures;
    procedures.DrawCellTitreObj = dessin(ATitre);
    procedures.DrawCellCreationObj = dessin(ACreation);
    procedures.DrawCellObj = dessin(ACellule);
    if (AEdition)
      procedures.EditionObj = [AObjet, AEdition](TZyVStringList* AListe, int32_t ACol, int32_t ARow,
                                                 TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) {
        (AObjet->*AEdition)(AListe, ACol, ARow, AToucheFinale, AContinuerEdition);
      };
    return procedures;
  }

  int32_t FNbInfoColonnes = 0;
  std::vector<std::unique_ptr<TInfoColonne>> FColonnes;
  std::vector<TPT_Element> FTableColonnes;
  std::vector<TPT_Element> FTableOrdreColonnes;
  std::vector<uint32_t> FTableOrdreCreationColonnes;
  TPT_Liste FListeColonnesAffichees = CreerListe();
  TPT_Liste FListeOrdreColonnes = CreerListe();
  bool FOnActualise = false;
  QCursor FHintCursor;
  QCursor FNormalCursor;
  TAssociationStringCardinal* FDefinitionGroupeColonnes = nullptr;  // owned
};

// The inner list's columns rebuilt while the control that wraps it is hidden, its visibility then
// given back.
void ActualiserColonnesMasquees(QWidget& AEnveloppe, TZyVStringList& AListe);

}  // namespace nv

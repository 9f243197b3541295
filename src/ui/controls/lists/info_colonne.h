// The column descriptors of the string list (`TInfoColonne`): a column's name, width in pixels (kept
// equal to its grid column's) and in millimetres (0 once the user resized it), number (order of
// definition, from 1), title hint, and how its title, creation-row cell and data cells are drawn and
// edited; `TInfoColonneCallbacks` does so through the form's procedures, a plain one first, else the
// method, else nothing. A column with no edit procedure is not editable.
//
// Ownership: the string list owns the descriptors it was given. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include <QObject>
#include <QRect>

#include "ui/controls/lists/parcours_liste.h"

namespace nv {

class TZyVStringList;

enum class TypeToucheDeValidation : uint8_t {
  tvAucune,
  tvRetour,
  tvTabulationAvant,
  tvTabulationArriere,
  tvFlecheHaut,
  tvFlecheBas,
  tvDebut,
  tvFin,
  tvPageHaut,
  tvPageBas,
  tvFlecheGauche,
  tvFlecheDroite
};

using TZyVDrawCellProc =
    std::function<void(QObject* ASender, int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AState)>;
using TZyVDrawCellProcObj =
    std::function<void(TZyVStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AState)>;
using TZyVEditCellProc = std::function<void(TZyVStringList* ASender, int32_t ACol, int32_t ARow,
                                            TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition)>;
using TZyVEditCellProcObj = TZyVEditCellProc;
// The methods of a form standing for the Obj procedures (never deduced: the form's class comes from
// the object given with them, and a null member stands for no procedure).
template <class T>
using TMethodeDessinDe = void (T::*)(TZyVStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect,
                                     TListZyVDrawState AState);
template <class T>
using TMethodeEditionDe = void (T::*)(TZyVStringList* AListe, int32_t ACol, int32_t ARow,
                                      TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition);
template <class T>
using TMethodeDessin = std::type_identity_t<TMethodeDessinDe<T>>;
template <class T>
using TMethodeEdition = std::type_identity_t<TMethodeEditionDe<T>>;

// The eight procedures of a column's drawing and editing, the methods and the plain ones.
struct TProceduresColonne {
  TZyVDrawCellProcObj DrawCellTitreObj, DrawCellCreationObj, DrawCellObj;
  TZyVEditCellProcObj EditionObj;
  TZyVDrawCellProc DrawCellTitre, DrawCellCreation, DrawCell;
  TZyVEditCellProc Edition;
};

class TInfoColonne {
 public:
  TInfoColonne(const std::string& ANom, int32_t ALargeur, const std::string& ADefaultHintCelluleTitre)
      : FDefaultHintCelluleTitre(ADefaultHintCelluleTitre), Nom(ANom), Largeur(ALargeur) {}
  TInfoColonne(const std::string& ANom, int32_t ALargeur, int32_t ALargeurMM,
               const std::string& ADefaultHintCelluleTitre)
      : FDefaultHintCelluleTitre(ADefaultHintCelluleTitre), Nom(ANom), Largeur(ALargeur), LargeurMM(ALargeurMM) {}
  virtual ~TInfoColonne() = default;
  TInfoColonne(const TInfoColonne&) = delete;
  TInfoColonne& operator=(const TInfoColonne&) = delete;

  virtual std::string HintCelluleTitre() const { return FDefaultHintCelluleTitre; }
  void SetHintCelluleTitre(const std::string& AValue) { FDefaultHintCelluleTitre = AValue; }
  virtual void DessinerCellule(int32_t, int32_t, QRect&, TListZyVDrawState) {}
  virtual void DessinerCelluleTitre(int32_t, int32_t, QRect&, TListZyVDrawState) {}
  virtual void DessinerCelluleCreation(int32_t, int32_t, QRect&, TListZyVDrawState) {}
  virtual void AppliquerProcedureEdition(int32_t, int32_t, TypeToucheDeValidation&, bool&) {}
  virtual bool EditableAvecProcedureEdition() const { return Editable; }

  TZyVStringList* ZyvStringList = nullptr;

 protected:
  std::string FDefaultHintCelluleTitre;

 public:
  std::string Nom;
  int32_t Largeur = 0;
  int32_t LargeurMM = 0;
  int32_t Numero = 0;
  bool Autorisee = true;
  bool Editable = true;
};

class TInfoColonneCallbacks : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;

  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AState) override {
    Dessiner(ProcedureDrawCell, ProcedureDrawCellObj, ACol, ARow, ARect, AState);
  }
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AState) override {
    Dessiner(ProcedureDrawCellTitre, ProcedureDrawCellTitreObj, ACol, ARow, ARect, AState);
  }
  void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AState) override {
    Dessiner(ProcedureDrawCellCreation, ProcedureDrawCellCreationObj, ACol, ARow, ARect, AState);
  }
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                 bool& AContinuerEdition) override {
    if (ProcedureEdition)
      ProcedureEdition(ZyvStringList, ACol, ARow, AToucheFinale, AContinuerEdition);
    else if (ProcedureEditionObj)
      ProcedureEditionObj(ZyvStringList, ACol, ARow, AToucheFinale, AContinuerEdition);
  }
  bool AvecProcedureEdition() const { return ProcedureEdition || ProcedureEditionObj; }
  bool EditableAvecProcedureEdition() const override { return Editable && AvecProcedureEdition(); }

  TZyVDrawCellProc ProcedureDrawCellTitre, ProcedureDrawCellCreation, ProcedureDrawCell;
  TZyVEditCellProc ProcedureEdition;
  TZyVDrawCellProcObj ProcedureDrawCellTitreObj, ProcedureDrawCellCreationObj, ProcedureDrawCellObj;
  TZyVEditCellProcObj ProcedureEditionObj;

 private:
  void Dessiner(const TZyVDrawCellProc& AProcedure, const TZyVDrawCellProcObj& AMethode, int32_t ACol, int32_t ARow,
                QRect& ARect, TListZyVDrawState AState);
};

}  // namespace nv

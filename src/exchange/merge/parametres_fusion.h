// What one merge run does and what went wrong: the modes of a run (`TypeModeFusion`, passes run in
// ascending value) and `TNetParametresFusion`, the run's requested mode, the mode of the pass under
// way, the two bases with their ranks and in-memory tables, the product's option record (only carried)
// and the error gathered during the pass under one "Erreur pendant la fusion" parent.
//
// Ownership: whoever creates the parameters owns them; they own neither base nor the option record.
// Threads: the main thread.
#pragma once

#include <cstdint>

#include "core/objet.h"
#include "core/resultat.h"
#include "core/type_info.h"

namespace nv {

class TNetBase;
class TBaseXi;

enum TypeModeFusion : uint8_t { MF_TestConformite = 0, MF_Fusion = 1, MF_FusionClient = 2, MF_Conversion = 3 };
// One byte: bit n for mode n.
using TypeModesFusion = TEnsemble<TypeModeFusion, 8>;

inline constexpr const char* MsgErreurPendantFusion = "Erreur pendant la fusion";

class TNetParametresFusion : public TObject {
  NV_CLASSE(TNetParametresFusion, TObject)
 public:
  TNetParametresFusion(TypeModeFusion AMode, void* AParametres) : FMode(AMode), FParametres(AParametres) {}

  TypeModeFusion Mode() const { return FMode; }
  TypeModeFusion ModeEnCours() const { return FModeEnCours; }
  void SetModeEnCours(TypeModeFusion AMode) { FModeEnCours = AMode; }
  const IPtr<IErreur>& Erreur() const { return FErreur; }
  int32_t IBaseSrc() const { return FIBaseSrc; }
  int32_t IBaseDest() const { return FIBaseDest; }
  TNetBase* BaseSrc() const { return FBaseSrc; }
  TNetBase* BaseDest() const { return FBaseDest; }
  TBaseXi* BaseXiSrc() const { return FBaseXiSrc; }
  TBaseXi* BaseXiDest() const { return FBaseXiDest; }
  void* Parametres() const { return FParametres; }

  // The base, its rank (-1 for nil) and its in-memory tables.
  void SetBaseSrc(TNetBase* ABase);
  void SetBaseDest(TNetBase* ABase);
  // Nil ignored; otherwise added as a child of the pass's error, created on first use.
  void AddErreur(const IPtr<IErreur>& AErreur);
  // The collected error moves into AResult (as AResult when nil, else as its child); nothing when none.
  void RetrieveErreurAndClear(IPtr<IErreur>& AResult);

 private:
  TypeModeFusion FMode;
  TypeModeFusion FModeEnCours = MF_TestConformite;
  IPtr<IErreur> FErreur;
  int32_t FIBaseSrc = -1;
  int32_t FIBaseDest = -1;
  TNetBase* FBaseSrc = nullptr;
  TNetBase* FBaseDest = nullptr;
  TBaseXi* FBaseXiSrc = nullptr;
  TBaseXi* FBaseXiDest = nullptr;
  void* FParametres;
};

}  // namespace nv

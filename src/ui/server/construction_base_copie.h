// The build of a new base from a window (an STS-Web or a GEP build), shared by the windows that make one
// (`TConstructionBaseSurCopie`): the grid form over a new base's defaults, then the blank base of that grid
// made on a hidden copy beside the served base (exchange/merge/fusion_sur_copie.h), the current base while
// the run builds it; once whole it is written and made the served base (its clients disconnected, they
// reconnect to it), the subjects' display shown once it is loaded. A cancelled form, a failed creation or a
// run that fails leave the served base, its file and the current rank as they were, the new base dropped
// and its hidden file deleted. Once the new base is let go, served or dropped, the current display is
// reloaded over the served base.
//
// Ownership: the window's run owns it; its end drops a base left unserved. Threads: the GUI thread.
#pragma once

#include <memory>
#include <string>

#include "exchange/gep/modele_parametres_grille.h"

namespace nv {

inline constexpr const char* MsgConstructionChangementRefuse = "La base construite n'a pu devenir la base servie";

class TNouvelleBaseSurCopie;

class TConstructionBaseSurCopie {
 public:
  TConstructionBaseSurCopie();
  ~TConstructionBaseSurCopie();
  TConstructionBaseSurCopie(const TConstructionBaseSurCopie&) = delete;
  TConstructionBaseSurCopie& operator=(const TConstructionBaseSurCopie&) = delete;

  // The grid chosen through AFiche (a former base of this holder dropped first), the new base created and
  // made current: true. False when the form is cancelled (AErreur empty) or the base cannot be created
  // (AErreur its reason).
  bool Parametrer(const TFicheGrilleModale& AFiche, std::string& AErreur);
  // A new base awaits being served.
  bool EnCours() const { return FBase != nullptr; }
  // Empty when the new base is now the served one (its subjects shown once loaded); else the error
  // (AMsgRefus when the change is refused), the new base dropped.
  std::string Servir(const char* AMsgRefus);
  // The new base dropped: the current base is the served one again.
  void Abandonner();

 private:
  std::unique_ptr<TNouvelleBaseSurCopie> FBase;
};

}  // namespace nv

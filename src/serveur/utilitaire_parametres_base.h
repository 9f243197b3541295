// The reader of a database file's parameters (`TUtilitaireParametresBase`): opens a database file other
// than the one being served just far enough to read its parameter block, on a rank of the list of open
// bases of its own, and gives the in-memory base the parameters were read into (the identity card of
// the file-information service, infos_fichiers_serveur.h, is read there).
//
// The creation pushes the current base rank (`EmpilerBaseCourante`), takes the first free rank of the
// program-wide list (when that is rank 0, which stays the served base's, the first free rank above it:
// a rank another base holds is never taken), makes it current, so that the
// global table variables designate the new base, and creates the rank's network base through the given
// instantiator (nil: the list's own). The destruction closes that base, frees the rank and pops the
// pushed rank, current again. A creation that fails (no instantiator, an instantiator that makes no
// network base or raises) frees what it took and restores the rank before the exception goes on.
//
// `LireParametres` reads only the parameter block of the file (`TNetBase::LireParametresSeulement`):
// false for a missing file or one whose block cannot be read (never raises for them).
//
// Ownership: the object owns the rank's bases for its life (freed with the rank); one object reads one
// file. Threads: the main thread; the current rank is process-wide, so nothing else may use the global
// table variables while an object exists.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/instanciateur_base.h"

namespace nv {

class TNetBase;
class TBaseXiZYV;

inline constexpr const char* MsgBaseLectureParametresImpossible = "Aucune base ne peut être créée pour lire %s";

class TUtilitaireParametresBase {
 public:
  // AInstanciateurBase may be nil (the list's own); raises MsgBaseLectureParametresImpossible when no
  // network base can be made at the rank.
  explicit TUtilitaireParametresBase(std::string ANomFichier, IInstanciateurBase* AInstanciateurBase = nullptr);
  ~TUtilitaireParametresBase();
  TUtilitaireParametresBase(const TUtilitaireParametresBase&) = delete;
  TUtilitaireParametresBase& operator=(const TUtilitaireParametresBase&) = delete;

  bool LireParametres();
  // The in-memory base of the rank as the product's base; nil when it is of another class.
  TBaseXiZYV* BaseXiZYV() const;
  uint32_t RangBase() const { return FRangBase; }
  TNetBase* NetBase() const { return FNetBase; }

 private:
  // Closes the base, frees the rank and pops the pushed rank; never raises.
  void Liberer() noexcept;

  uint32_t FRangBase = 1;
  TNetBase* FNetBase = nullptr;  // owned by the list of open bases, freed with the rank
  std::string FNomFichier;
};

}  // namespace nv

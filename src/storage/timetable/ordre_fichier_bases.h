// The order of the data in the file of a base of the school data, given by the top library (src/bases)
// from each base's manifest at static initialisation (the lower layer declares, the higher registers):
// for each level of a base (the shared base, then the product's), its tables' instantiators in the
// order of the file, the rank of the class-forecast structures among them (the product's level) and
// the routine that adds the level's blocks to the "PARAMBASE" datum in the order of their rows.
//
// The persistent bases read it when they instantiate their data: the shared base (net_base_drv.h) the
// order of the shared base's class, the product base (net_base_zyv.h) the order of its in-memory base's
// class, or of the nearest ancestor class that has one. A base whose class has none raises
// `MsgOrdreFichierAbsent` (the program does not link the bases' library).
//
// Process-wide state: the registry, created on first use and never freed (registrations happen during
// static initialisation). Threads: registrations at static initialisation, look-ups on the base's
// thread afterwards.
#pragma once

#include <cstddef>
#include <span>

#include "model/params/net_parametres_drv.h"
#include "storage/shared/net_base_tables.h"

namespace nv {

inline constexpr const char* MsgOrdreFichierAbsent =
    "Aucun ordre de fichier n'est enregistré pour la base de classe %s (la bibliothèque des bases n'est pas liée)";

struct TOrdreFichierBase {
  // The instantiators of the level's data, place 1 first.
  std::span<const TNetBaseTables::TInstanciation> Tables;
  // The rank (from 0) of the class-forecast structures among them; the level's size when it has none.
  size_t RangStructureClassePrev = 0;
  // Adds the level's blocks of the base to the datum, in the order of their rows.
  void (*AjouterParametres)(TNetDonneeParametresBaseDravon& ADonnee, TNetBaseTrans* ANetBase,
                            TBaseXiDrv& ABase) = nullptr;
};

class TOrdresFichiers : public TClasseNonInstanciable {
 public:
  // Registers (or replaces) the order of the bases of that class (borrowed: it lives as long as the
  // program).
  static void Enregistrer(const TClasse& ABaseXi, const TOrdreFichierBase* AOrdre);
  // The order registered for the class or its nearest ancestor; raises MsgOrdreFichierAbsent.
  static const TOrdreFichierBase& De(const TClasse& ABaseXi);
};

}  // namespace nv

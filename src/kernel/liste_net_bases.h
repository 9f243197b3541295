// The list of open bases (`TListeNetBases`): for each base rank, the network base and its base of
// tables. Rank 0 is the main base; others serve merges, imports and restores. The program-wide list
// (`TSingletonListeNetBases`) is created on first use and freed by the finalisation sweep; the
// routines below reach it, and `RangBaseCourante` is the rank the business code works on.
//
// Invariants: an entry holds either nothing or a network base (with its base of tables, which may be
// nil when the instantiator made none); the array only grows (to rank + 1 when a rank beyond it is
// asked for), never beyond `NbMaxRangsNetBases` entries. The global table variables of a rank point
// into its base from its installation until it is freed (also when the list is emptied).
//
// Ownership: the list owns the network bases and the bases of tables of its entries; it holds the
// instantiator and the global-variable updater by counted reference. A base is detached from its
// network base before either is freed. Threads: the application's main flow only (unguarded).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/interface.h"
#include "core/objet_interfacable.h"
#include "kernel/base_xi.h"
#include "kernel/chemins_evenements.h"
#include "kernel/globales_xi.h"
#include "kernel/instanciateur_base.h"
#include "kernel/net_base.h"

namespace nv {

// The pair of one rank. Notifications of the list pass a copy of it as their argument.
struct TypeCoupleBaseXiNetBase {
  TNetBase* NetBase = nullptr;
  TBaseXi* BaseXi = nullptr;
};

// Ranks are bounded: a rank this high or higher is refused (EListError "Argument hors limites").
inline constexpr uint32_t NbMaxRangsNetBases = 1024;

class TListeNetBases : public TObject {
  NV_CLASSE(TListeNetBases, TObject)
 public:
  TListeNetBases();
  ~TListeNetBases() override;

  // The network base of rank ARang, created with the list's instantiator (or AInstanciateur) when
  // the rank holds none; nil when it holds none and there is no instantiator.
  TNetBase* GetNetBase(uint32_t ARang);
  TNetBase* GetNetBase(uint32_t ARang, IInstanciateurBase* AInstanciateur);
  // The base of tables of the rank; nil beyond the array (which does not grow).
  TBaseXi* GetBaseXi(uint32_t ARang) const;
  // Frees the pair of the rank (nothing when it holds no network base).
  void FreeNetBase(uint32_t ARang);
  // The rank of a network base; -1 when absent or nil.
  int32_t RangNetBase(const TNetBase* ANetBase) const;
  bool NetBaseAssignee(uint32_t ARang) const;
  bool NetBaseChargee(uint32_t ARang) const;
  bool NetBaseModifiee(uint32_t ARang) const;
  // File name without folder, and folder (with its trailing delimiter), of a loaded base; else empty.
  std::string NomFichierNetBase(uint32_t ARang) const;
  std::string RepertoireNetBase(uint32_t ARang) const;
  // The first rank without a network base, else the array's length.
  uint32_t RangLibre() const;
  // Frees every pair (the global variables of each rank become nil) and empties the array.
  void Vider();
  // The instantiator's published base; nil without instantiator.
  TNetBase* GetNetBasePubliee() const;

  uint32_t NombreRangs() const { return static_cast<uint32_t>(FCouplesBases.size()); }
  IInstanciateurBase* InstanciateurBase() const { return FInstanciateurBase.get(); }
  void SetInstanciateurBase(IInstanciateurBase* AInstanciateur) { FInstanciateurBase = AInstanciateur; }
  TMajGlobalesTablesXi* MajGlobalesTablesXi() const { return FMajGlobalesTablesXi.get(); }
  void SetMajGlobalesTablesXi(TMajGlobalesTablesXi* AMaj) { FMajGlobalesTablesXi = AMaj; }
  TPublisherListeBases& Publisher() { return *FPublisher; }

 private:
  const TypeCoupleBaseXiNetBase* Couple(uint32_t ARang) const;
  // Detaches and frees the pair held in the entry (the entry is emptied first).
  static void LibererCouple(TypeCoupleBaseXiNetBase& ACouple);

  std::vector<TypeCoupleBaseXiNetBase> FCouplesBases;
  IPtr<IInstanciateurBase> FInstanciateurBase;
  UniqueObjet<TPublisherListeBases> FPublisher;
  IPtr<TMajGlobalesTablesXi> FMajGlobalesTablesXi;
};

// The program-wide list, created on first use; Finaliser frees it with every base it holds.
class TSingletonListeNetBases : public TClasseFinalisable {
 public:
  static TListeNetBases* Liste();
  static void Finaliser();
};

// --- Routines on the program-wide list ---------------------------------------------------------------

TListeNetBases* ListeNetBasesGlobale();
// GetNetBase with the list's instantiator.
TNetBase* NetBaseDeRang(uint32_t ARang);
TNetBase* NetBaseCourante();
TBaseXi* BaseXiDeRang(uint32_t ARang);
void LibererNetBaseDeRang(uint32_t ARang);
int32_t RangDeNetBase(const TNetBase* ANetBase);
bool NetBaseDeRangAssignee(uint32_t ARang);
bool NetBaseDeRangChargee(uint32_t ARang);
uint32_t RangBaseLibre();
// The full file name of the rank's base, empty when the rank holds none; then the file name without
// folder, without folder and extension, and the folder (with its trailing delimiter).
std::string NomBaseDeRang(uint32_t ARang);
std::string NomFichierBaseDeRang(uint32_t ARang);
std::string NomCourtBaseDeRang(uint32_t ARang);
std::string RepertoireBaseDeRang(uint32_t ARang);
// The rank's work session reports a modification; false for an empty rank.
bool SessionBaseDeRangModifiee(uint32_t ARang);

// The rank at which the business code reads the global table variables (0 at start).
uint32_t RangBaseCourante();
void SetRangBaseCourante(uint32_t ARang);

}  // namespace nv

// A single-file base whose stored tables come from a list of instantiators (`TNetBaseTables`): each
// time the base instantiates its data (when a file is opened, and again when the base switches to the
// writing version), it calls the instantiators in list order, which is the order of the data in the
// files it writes, after the base's own data (the parameter datum of a product base). The persistent
// shared base gives its registration order as such a list.
//
// Ownership: the base owns the storage objects its instantiators made; those of an earlier
// instantiation go once the new ones are in place (the in-memory tables keep their articles), the last
// ones with the base. The base of tables is borrowed, as for every network base.
// Threads: the base's.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/net_base_trans.h"
#include "kernel/net_donnees.h"

namespace nv {

class TNetBaseTables : public TNetBaseMonoFichier {
  NV_CLASSE(TNetBaseTables, TNetBaseMonoFichier)
 public:
  // An instantiator of one table: the storage object it registered in the base, nil when none.
  using TInstanciation = TNetXi* (*)(TNetBaseMonoFichier* ABase);

  TNetBaseTables(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase, TBinaryFormatterClass AFormatterClass,
                 std::vector<TInstanciation> AInstanciations, TNetControleBaseClass ANetControleBaseClass = nullptr);
  // The same with the base's customisation, the external events manager and the work-session class.
  TNetBaseTables(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase, TBinaryFormatterClass AFormatterClass,
                 std::vector<TInstanciation> AInstanciations, IPersonnalisationNetBase* APersonnalisationNetBase,
                 TMulticastEventsManager* AGestionnaireEvenementsExterne, TNetControleBaseClass ANetControleBaseClass,
                 TSessionDeTravailClass ASessionDeTravailClass);
  ~TNetBaseTables() override;

  // The base's own data, then InstancierParametresTables, then each instantiator in order.
  void InstancierNetDonnees() override;
  // The version this base writes: the one set here, else the application's.
  TypeVersion GetVersionEcriture() override;
  void DefinirVersionEcriture(const TypeVersion& AVersion) {
    FVersionEcriture = AVersion;
    FVersionEcritureDefinie = true;
  }
  // The storage object the instantiator of that rank made, nil when none.
  TNetXi* NetXiDeRangInstanciation(size_t ARang) const { return ARang < FNetXis.size() ? FNetXis[ARang] : nullptr; }

 protected:
  // Between the base's own data and the tables: a base whose parameter datum holds blocks made over the
  // base of tables adds them here. Nothing by default.
  virtual void InstancierParametresTables() {}

 private:
  std::vector<TInstanciation> FInstanciations;
  std::vector<TNetXi*> FNetXis;  // owned, one per instantiator (nil where it made none)
  TypeVersion FVersionEcriture{};
  bool FVersionEcritureDefinie = false;
};

}  // namespace nv

// The single-file base of a list of instantiators.
#include "storage/shared/net_base_tables.h"

#include <utility>

namespace nv {

// Drives a base's tables from a list of instantiator functions and owns the storage objects they
// return. Constructing only stores the list; the instantiators run at each InstancierNetDonnees,
// which sets the previous objects aside, makes the base's own data, the parameters and then the
// tables in list order, and frees the old set last. The version written is the one set on this
// base, or the inherited one while none was set.
TNetBaseTables::TNetBaseTables(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                               TBinaryFormatterClass AFormatterClass, std::vector<TInstanciation> AInstanciations,
                               TNetControleBaseClass ANetControleBaseClass)
    : TNetBaseMonoFichier(AIBase, ABaseXi, AEtatsBase, AFormatterClass, nullptr, nullptr, ANetControleBaseClass),
      FInstanciations(std::move(AInstanciations)) {}

TNetBaseTables::TNetBaseTables(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                               TBinaryFormatterClass AFormatterClass, std::vector<TInstanciation> AInstanciations,
                               IPersonnalisationNetBase* APersonnalisationNetBase,
                               TMulticastEventsManager* AGestionnaireEvenementsExterne,
                               TNetControleBaseClass ANetControleBaseClass,
                               TSessionDeTravailClass ASessionDeTravailClass)
    : TNetBaseMonoFichier(AIBase, ABaseXi, AEtatsBase, AFormatterClass, APersonnalisationNetBase,
                          AGestionnaireEvenementsExterne, ANetControleBaseClass, ASessionDeTravailClass),
      FInstanciations(std::move(AInstanciations)) {}

TNetBaseTables::~TNetBaseTables() {
  for (TNetXi*& netXi : FNetXis) Liberer(netXi);
}

TypeVersion TNetBaseTables::GetVersionEcriture() {
  return FVersionEcritureDefinie ? FVersionEcriture : TNetBaseMonoFichier::GetVersionEcriture();
}

void TNetBaseTables::InstancierNetDonnees() {
  // The old pointers are held here until the new set is complete. A moved-from vector has no
  // guaranteed content, hence the explicit clear before refilling.
  std::vector<TNetXi*> anciennes = std::move(FNetXis);
  FNetXis.clear();
  TNetBaseMonoFichier::InstancierNetDonnees();
  InstancierParametresTables();
  // A nil is stored too, so that ranks stay those of the list: with a second instantiator giving
  // nil, the third is still found at rank 2.
  for (TInstanciation instancier : FInstanciations) FNetXis.push_back(instancier ? instancier(this) : nullptr);
  // The earlier storage objects go once the new ones are the tables' persistence.
  for (TNetXi*& netXi : anciennes) Liberer(netXi);
}

}  // namespace nv

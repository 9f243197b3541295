// Recording doubles of the services the timetable-table services reach through the proxy list: each call
// is noted in a journal shared by the test's doubles as "<name>.<call> <arguments>", the double named by
// the journal's `Refuse` raising instead (a refused deletion's result); otherwise a deletion destroys the
// records named in its table (`NV_TABLE_DE(FMember)`), so that what the service deletes next finds no
// reference left. `TEspion<I>` answers only what a subclass declares (any other method raises as not
// expected, kernel/support/services_non_attendus.h); `TSuppressionEspion<I>` is the plain array deletion,
// `TSuppressionDrapeauEspion<I>` the array deletion with one flag. `N` and `Liste` write the numbers,
// options and arrays as the journal shows them ("[3,4]").
//
// Ownership: the test owns the doubles, which outlive the list holding their proxies; the base is
// borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "kernel/support/services_non_attendus.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "services/shared/resultats_services.h"

namespace nv::test {

inline std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
inline std::string N(TypeOptionOperationTableau AOption) { return std::to_string(static_cast<int>(AOption)); }
inline std::string Liste(const TCardinalDynArray& ANumeros) {
  std::string texte = "[";
  for (uint32_t n : ANumeros) texte += (texte.size() > 1 ? "," : "") + N(n);
  return texte + "]";
}

struct TJournalEspions {
  std::vector<std::string> Appels;
  std::string Refuse;  // the double that refuses its call
  TBaseXiZYV* Base = nullptr;
};

// The table of a member of the product base, as a double is given it.
#define NV_TABLE_DE(M) [](TBaseXiZYV& b) -> TXiClientServeur_* { return b.M; }

template <class I>
class TEspion : public TObjetInterfacable, public virtual TNonAttendu<I> {
 public:
  TEspion(TJournalEspions& AJournal, const char* ANom, TXiClientServeur_* (*ATable)(TBaseXiZYV&) = nullptr)
      : TObjetInterfacable(false), J(AJournal), FNom(ANom), FTable(ATable) {}
  void Enregistrer(TListeProxiesServicesInvocables* AListe) {
    AListe->SetProxy(I::IID, NouveauProxy(I::IID, static_cast<I*>(this)));
  }

 protected:
  void Noter(const std::string& AAppel) {
    J.Appels.push_back(FNom + "." + AAppel);
    if (J.Refuse == FNom) throw EResultat(IPtr<IResultat>(Creer<TResultatBaseSuppressionImpossible>()));
  }
  IPtr<IResultat> Supprimer(const std::string& AAppel, const TCardinalDynArray& ANumeros) {
    Noter(AAppel);
    if (FTable)
      for (uint32_t n : ANumeros) FTable(*J.Base)->DetruireCS_(n);
    return {};
  }
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
  TJournalEspions& J;

 private:
  std::string FNom;
  TXiClientServeur_* (*FTable)(TBaseXiZYV&);
};

template <class I>
class TSuppressionEspion : public TEspion<I> {
 public:
  using TEspion<I>::TEspion;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    return this->Supprimer("SupprimerTableau " + Liste(ANumeros) + " " + N(AOption), ANumeros);
  }
};

template <class I>
class TSuppressionDrapeauEspion : public TEspion<I> {
 public:
  using TEspion<I>::TEspion;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, bool ADrapeau,
                                   TypeOptionOperationTableau AOption) override {
    return this->Supprimer("SupprimerTableau " + Liste(ANumeros) + " " + N(ADrapeau) + " " + N(AOption), ANumeros);
  }
};

}  // namespace nv::test

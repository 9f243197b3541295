// Delivery behaviours of network orders: how an order is executed toward its interlocutor.
//
// A behaviour is a class used through its one class operation, `Traiter`: `TComportementLocal` runs
// the order in this process, `TComportementSynchrone` hands it to the interlocutor's synchronous
// sending interface (send, wait for the reply, return its result), `TComportementAsynchrone` to its
// asynchronous one (send and return at once). As with the serialisation formats, a behaviour class
// is represented by one stateless instance, created on first use and never freed, reached through
// `ClasseComportement()`; `TypeClasseComportementCS` is a pointer to it. Errors are answered as error
// results, never raised. Threads: main thread only.
#pragma once

#include <cstdint>

#include "core/objet_interfacable.h"
#include "core/resultat.h"
#include "kernel/ordres_reseau.h"

namespace nv {

inline constexpr const char* MsgPasUnTOrdreReseau = "L'objet de classe %s n'est pas un TOrdreReseau";
inline constexpr const char* MsgComportementNonImplemente =
    "Le comportement client serveur %s n'est pas implémenté par la classe %s";

// The synchronous and asynchronous sending interfaces of the interlocutors.
struct IEnvoiSynchrone : virtual IInterface {
  static constexpr TGUID IID = Guid("{C2B7E5D1-9A4F-4B36-8E0D-1F2A3B4C5D6E}");
  virtual IPtr<IResultat> EnvoyerOrdreSynchrone(TOrdreReseau* aOrdreReseau, int32_t aAutorisationsSpeciales) = 0;
};

struct IEnvoiAsynchrone : virtual IInterface {
  static constexpr TGUID IID = Guid("{5D9E1F3A-7B2C-4E60-9F81-A2B3C4D5E6F7}");
  virtual IPtr<IResultat> EnvoyerOrdreAsynchrone(TOrdreReseau* aOrdreReseau, int32_t aAutorisationsSpeciales) = 0;
};

class TComportementCS : public TObjetInterfacable {
  NV_CLASSE(TComportementCS, TObjetInterfacable)
 public:
  // Executes the order toward the interlocutor (either may be an object of any class).
  virtual IPtr<IResultat> Traiter(TObject* AOrdreReseau, TObject* AInterlocuteur,
                                  int32_t AAutorisationsSpeciales) const = 0;
  // This behaviour is exactly AClasse (not a descendant).
  bool EstExactement(const TClasse& AClasse) const { return &ClassType() == &AClasse; }

 protected:
  TComportementCS() : TObjetInterfacable(false) {}
};

// Declares a behaviour class: its class reference and `ClasseComportement()`, its single representative.
#define NV_COMPORTEMENT_CS(Classe, ClasseMere)                 \
  NV_CLASSE(Classe, ClasseMere)                                \
                                                               \
 public:                                                       \
  static ::nv::TypeClasseComportementCS ClasseComportement() { \
    static const Classe* const representant = new Classe();    \
    return representant;                                       \
  }                                                            \
                                                               \
 private:

// The order's TraiterLocalement; an error result when the object is not an order.
class TComportementLocal : public TComportementCS {
  NV_COMPORTEMENT_CS(TComportementLocal, TComportementCS)
 public:
  IPtr<IResultat> Traiter(TObject* AOrdreReseau, TObject* AInterlocuteur,
                          int32_t AAutorisationsSpeciales) const override;

 protected:
  TComportementLocal() = default;
};

// The interlocutor's EnvoyerOrdreSynchrone; nil without interlocutor; an error result when the
// interlocutor lacks IEnvoiSynchrone or the object is not an order.
class TComportementSynchrone : public TComportementCS {
  NV_COMPORTEMENT_CS(TComportementSynchrone, TComportementCS)
 public:
  IPtr<IResultat> Traiter(TObject* AOrdreReseau, TObject* AInterlocuteur,
                          int32_t AAutorisationsSpeciales) const override;

 protected:
  TComportementSynchrone() = default;
};

// The same with IEnvoiAsynchrone and EnvoyerOrdreAsynchrone.
class TComportementAsynchrone : public TComportementCS {
  NV_COMPORTEMENT_CS(TComportementAsynchrone, TComportementCS)
 public:
  IPtr<IResultat> Traiter(TObject* AOrdreReseau, TObject* AInterlocuteur,
                          int32_t AAutorisationsSpeciales) const override;

 protected:
  TComportementAsynchrone() = default;
};

}  // namespace nv

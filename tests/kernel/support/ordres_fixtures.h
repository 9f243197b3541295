// Order classes shared by the tests of orders and interlocutors, and the byte fixtures of their
// request and reply forms built by hand from the wire layout.
//
// `TOrdreTrois` has three parameters (0 the result, 1 a Cardinal, 2 a string); its body answers a
// `TResultatTexte` "<texte> <nombre>", or raises when the text asks for it. `TOrdreReentrant` sends
// another order synchronously through `Cible` from inside its own body. `TSentinelle` is a registered
// serialisable class that counts its constructions. All run on one thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/support/octets.h"
#include "kernel/interlocuteurs.h"
#include "kernel/ordres_reseau.h"
#include "kernel/support/bouclage_reseau.h"

namespace nv::test {

// Texts that make TOrdreTrois raise instead of answering.
inline constexpr const char* TexteAbandon = "abandon";        // EExceptionAbandonUtilisateur with a result
inline constexpr const char* TexteSimple = "simple";          // a plain EExceptionSerialisable
inline constexpr const char* TexteNonSerialisable = "liste";  // an EListError (not serialisable)

class TOrdreTrois : public TOrdreReseau {
  NV_ORDRE_RESEAU(TOrdreTrois, TOrdreReseau, (1, Nombre, Cardinal), (2, Texte, String))
 public:
  explicit TOrdreTrois(TInterlocuteur* AInterlocuteur = nullptr) : TOrdreReseau(AInterlocuteur) {}

  void TraiterOrdre(IPtr<IResultat>& AResultat) override;
  IPtr<IResultat> TraiterReponseAsynchrone() override;

  // What the body saw of ReponseAttendue, how many bodies and asynchronous replies ran.
  static inline bool ReponseAttenduePendantTraitement = false;
  static inline int Executions = 0;
  static inline int ReponsesAsynchrones = 0;
};

class TOrdreReentrant : public TOrdreReseau {
  NV_ORDRE_RESEAU(TOrdreReentrant, TOrdreReseau)
 public:
  explicit TOrdreReentrant(TInterlocuteur* AInterlocuteur = nullptr) : TOrdreReseau(AInterlocuteur) {}
  // Sends a TOrdreTrois synchronously to Cible and answers what that send answered.
  void TraiterOrdre(IPtr<IResultat>& AResultat) override;

  static inline TInterlocuteur* Cible = nullptr;
};

class TSentinelle : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TSentinelle, TObjetSerialisable)
 public:
  explicit TSentinelle(bool ADetacher) : TObjetSerialisable(ADetacher) { ++Constructions; }
  static inline int Constructions = 0;
};

// Declares every class the order tests read by name (again after a test finalised the registry).
void DeclarerClassesOrdresTest();

// A new TOrdreTrois toward AInterlocuteur (nil: the default one).
UniqueObjet<TOrdreTrois> OrdreTrois(uint32_t ANombre, const std::string& ATexte,
                                    TInterlocuteur* AInterlocuteur = nullptr);

// The complete content of a parameter: not temporary, its name, LibererValeur false, IndiceParcours 0,
// then the value's bytes.
inline std::string ParametreComplet(const std::string& ANom, const std::string& AValeur) {
  return H("00") + Compte(ANom) + H("00 00000000") + AValeur;
}

// The request of a TOrdreTrois: class name, ReponseAttendue, parameters 1 and 2.
inline std::string RequeteTrois(bool AReponseAttendue, uint32_t ANombre, const std::string& ATexte) {
  return Compte("TORDRETROIS") + H(AReponseAttendue ? "01" : "00") +
         ParametreComplet("Nombre", Entier(static_cast<int32_t>(ANombre))) + ParametreComplet("Texte", Compte(ATexte));
}

// The reply of a TOrdreTrois whose result is a TResultatTexte: class name, parameter 0.
inline std::string ReponseTrois(const std::string& ATexteResultat) {
  return Compte("TORDRETROIS") +
         ParametreComplet("ResultatTraiter", Compte("TRESULTATTEXTE") + H("00 00000000") + Compte(ATexteResultat));
}

}  // namespace nv::test

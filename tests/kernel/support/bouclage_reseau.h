// Test doubles of the client-server transport: an in-memory loopback that plays both ends of a link.
//
// `TCommuniquantBouclage` implements the transport's sending interface. A send writes the order in
// request form into a fresh binary formatter (UTF-8, the order's interlocutor's context), keeps the
// bytes, and hands them at once to its own receiving side, which reads the order back with the order
// reader, sets IdentConnexion, runs it locally and, when a reply is expected, writes it in reply form;
// an exception raised there is answered with an exception order (`TOrdreDeclencherException`). A
// synchronous send then reads the reply into the order (its parameter 0 is the result) or runs the
// exception order, which raises the remote exception here. A second synchronous send while one
// waits (an order whose body sends again through the same link) is refused with an error result.
//
// `TResultatTexte` is a result that carries a text, so that a reply visibly fills parameter 0.
//
// Ownership: the loopback is counted (hold it through IPtr; the interlocutors hold references on
// it); the received orders are freed after their treatment. Threads: one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/support/aller_retour.h"
#include "kernel/interlocuteurs.h"
#include "kernel/ordre_declencher_exception.h"
#include "kernel/ordres_reseau.h"

namespace nv::test {

inline constexpr const char* MsgReentrance = "EnvoyerOrdreReseauSynchrone : réentrance";
inline constexpr const char* MsgBufferReponseNil = "TNvClientServeur.EnvoyerOrdreReseauSynchrone : BufferReponse = NIL";

// A result with a text (its content: the result's, then the text).
class TResultatTexte : public TResultat {
  NV_OBJET_SERIALISABLE(TResultatTexte, TResultat)
 public:
  explicit TResultatTexte(bool ADetacher = true) : TResultat(ADetacher) {}
  explicit TResultatTexte(std::string ATexte) : TResultat(true), FTexte(std::move(ATexte)) {}

  const std::string& Texte() const { return FTexte; }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  std::string FTexte;
};

// One exchange of the loopback, as the link carried it.
struct TEchangeBouclage {
  TypeInfosEchange Infos;
  int32_t AutorisationsSpeciales = 0;
  bool Synchrone = false;
  std::string Requete;  // the request bytes
  std::string Reponse;  // the reply bytes (empty when none was sent)
};

class TCommuniquantBouclage : public TObjetInterfacable, public virtual ICommuniquantReseau {
  NV_CLASSE(TCommuniquantBouclage, TObjetInterfacable)
 public:
  TCommuniquantBouclage() : TObjetInterfacable(true) {}

  IPtr<IResultat> EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& aInfosEchange, TOrdreReseau* aOrdreReseau,
                                              int32_t aAutorisationsSpeciales) override;
  IPtr<IResultat> EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& aInfosEchange, TOrdreReseau* aOrdreReseau,
                                               int32_t aAutorisationsSpeciales) override;
  bool GetActifUdp() override { return Actif; }
  bool GetActifTcp() override { return Actif; }
  bool GetModeExclusif() override { return ModeExclusif; }

  // The receiving side alone: runs the request bytes and answers the reply bytes (empty when the
  // order expects none).
  std::string Recevoir(const TypeInfosEchange& AInfos, const std::string& ARequete);

  bool Actif = true;
  bool ModeExclusif = false;
  // Every exchange, in order.
  std::vector<TEchangeBouclage> Echanges;
  // Called with each received order after it ran (before it is freed).
  std::function<void(TOrdreReseau&)> SurOrdreRecu;
  // The class name and message of the last exception raised on the receiving side.
  std::string DerniereExceptionDistante;
  // When set, the receiving side sends no reply at all (a link that lost it).
  bool PerdreReponses = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  std::string EcrireRequete(TOrdreReseau& AOrdre);

  bool FEnAttenteDeReponse = false;
};

}  // namespace nv::test

// The calling side of a link to a server.
#include "serveur/lien_client.h"

#include "core/binary_formatter.h"
#include "core/erreur.h"
#include "kernel/comportements_reseau.h"
#include "serveur/composant_serveur.h"

namespace nv {

namespace {

// Turns an order into request bytes, hands them to the exchange function and reads the reply bytes
// back into the same order. A service call takes the same shape one level up: the invoker packs
// the caller's stream into an invocation order, executes it synchronously and puts the reply in
// place of the request in that stream. One flag on the link marks a synchronous send in progress,
// so that a second one is refused instead of nested.
IPtr<IBinaryFormatter> Formatter(TStream& AFlux, TInterlocuteur* AInterlocuteur) {
  IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &AFlux, false));
  if (AInterlocuteur) f->SetContexte(AInterlocuteur->ContexteSerialisation().get());
  return f;
}

// The stream is read from its start whatever its position was, and is left at its end. An empty
// stream gives an empty string without a read.
std::string Contenu(TStream& AFlux) {
  std::string octets(static_cast<size_t>(AFlux.Size()), '\0');
  AFlux.SetPosition(0);
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return octets;
}

}  // namespace

bool TLienClient::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ICommuniquantReseau>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

std::string TLienClient::Requete(TOrdreReseau& AOrdre) {
  TMemoryStream flux;
  Formatter(flux, AOrdre.Interlocuteur())->SerialiserObjet(&AOrdre, TFSModeRequete::ClasseFormat());
  return Contenu(flux);
}

IPtr<IResultat> TLienClient::EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& aInfosEchange,
                                                         TOrdreReseau* aOrdreReseau, int32_t aAutorisationsSpeciales) {
  // An order that expects no reply gives a null result here before the exchange function is
  // called, so nothing is sent.
  if (!aOrdreReseau || !aOrdreReseau->ReponseAttendue()) return nullptr;
  if (FEnAttente) return IPtr<IResultat>(NouvelleErreur(MsgReentranceSynchrone));
  FEnAttente = true;
  // The destructor clears the flag on every way out, including an exception from the exchange or
  // from the reading of the reply. Otherwise the link would refuse each later synchronous send.
  struct TFin {
    bool& EnAttente;
    ~TFin() { EnAttente = false; }
  } fin{FEnAttente};
  const std::string reponse =
      FEchanger(aInfosEchange, aOrdreReseau->ClassType().Nom, aAutorisationsSpeciales, Requete(*aOrdreReseau), true);
  if (reponse.empty()) return IPtr<IResultat>(NouvelleErreur(MsgSansReponse));
  TStringStream flux(reponse);
  return LireReponseOrdreReseau(Formatter(flux, aOrdreReseau->Interlocuteur()).get(), *aOrdreReseau);
}

IPtr<IResultat> TLienClient::EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& aInfosEchange,
                                                          TOrdreReseau* aOrdreReseau, int32_t aAutorisationsSpeciales) {
  if (!aOrdreReseau) return nullptr;
  FEchanger(aInfosEchange, aOrdreReseau->ClassType().Nom, aAutorisationsSpeciales, Requete(*aOrdreReseau), false);
  return nullptr;
}

bool TInvocateurReseau::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInvocateurService>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TInvocateurReseau::InvoquerService(const TGUID& AService, int32_t AIndiceMethode, int32_t AAutorisationsSpeciales,
                                        TStream& AFlux) {
  UniqueObjet<TOrdreInvocationService> ordre(Creer<TOrdreInvocationService>(FInterlocuteur));
  ordre->SetIdentifiantCible(FListe);
  ordre->SetService(AService);
  ordre->SetIndiceMethode(AIndiceMethode);
  ordre->SetDonnees(Contenu(AFlux));
  IPtr<IResultat> resultat = ordre->Executer(TComportementSynchrone::ClasseComportement(), AAutorisationsSpeciales);
  // The error is raised before AFlux is rewritten, so on failure the stream still holds the
  // request bytes.
  if (resultat && resultat->GetEstUneErreur()) throw EServiceInvocable(resultat->GetMessage());
  const std::string reponse = ordre->DonneesEnTexte();
  // The stream is emptied first so that a short reply keeps no tail of the request: 10 reply bytes
  // after a 100-byte request leave a size of 10.
  AFlux.SetSize(0);
  AFlux.SetPosition(0);
  if (!reponse.empty()) AFlux.WriteBuffer(reponse.data(), static_cast<int64_t>(reponse.size()));
  AFlux.SetPosition(0);
}

}  // namespace nv

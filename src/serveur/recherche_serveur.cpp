// The client side of presence discovery.
#include "serveur/recherche_serveur.h"

#include <algorithm>
#include <chrono>

#include "net/transport/codes_ordres.h"
#include "net/transport/sockets_qt.h"
#include "net/transport/table_ordres.h"

namespace nv {

std::string TypeServeurTrouve::Ip() const { return TexteAdresseSocket(Adresse); }

namespace {

// The port counts as well as the address, so two servers on one machine that use different UDP
// ports remain two distinct entries.
bool MemeAdresse(const TypeAdresseSocket& A, const TypeAdresseSocket& B) {
  return A.Famille == B.Famille && A.Port == B.Port && A.Adresse == B.Adresse;
}

}  // namespace

TRechercheServeurUdp::TRechercheServeurUdp() {
  FGenreApplication = GP_Client;
  FNomApplication = TypeNomApplication(NomApplicationPresence);
  FOnRemplirInfosHostClient = [this](TCommunicationIp*, int32_t, TypeEnvoiHostClient& AHote) {
    AHote.Genre = GP_Client;
    AHote.Host = TypeChaineCourte31Ansi(FNomPoste);
  };
}

bool TRechercheServeurUdp::TraiterDemandeHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange&,
                                              uint32_t, const void*, uint32_t) {
  // The client record goes only to a peer already in the table of present peers, because the reply
  // is addressed by that peer's connection ident. An unknown sender gets no answer, and the result
  // is true in both cases.
  if (TrouverClientPresent(aAdresseDistant)) EnvoyerHostClient({GetPointeurClientPresent().IdentConnexion, GE_Unique});
  return true;
}

bool TRechercheServeurUdp::TraiterEnvoiHost(const TypeAdresseSocket& aAdresseDistant,
                                            const TypeInfosEchange& aInfosEchange, uint32_t aOrdreId,
                                            const void* aParametre, uint32_t aTaille) {
  // The size of the record alone decides whether it came from a server. Four sizes are accepted,
  // one for each form of the server record, and any other size takes the inherited path.
  const bool recordServeur = aTaille == TailleHostServeur || aTaille == TailleHostServeurSansProfil ||
                             aTaille == TailleHostServeurOldTB || aTaille == TailleHostServeurAncien;
  if (!recordServeur)
    return TCommunicationUdpServeur::TraiterEnvoiHost(aAdresseDistant, aInfosEchange, aOrdreId, aParametre, aTaille);
  // A record from a peer that is not in the table is dropped, with the same result as one that is
  // kept.
  if (!TrouverClientPresent(aAdresseDistant)) return true;
  TypeServeurTrouve trouve;
  trouve.Adresse = aAdresseDistant;
  ConvertirBufferEnTypeEnvoiHostServeur(aParametre, aTaille, trouve.Hote);
  // One record is held per address: a repeated one overwrites the earlier copy in FRecords. An
  // entry already in FServeursTrouves keeps its first copy, since Retenir does not add an address
  // twice.
  auto deja = std::find_if(FRecords.begin(), FRecords.end(),
                           [&](const TypeServeurTrouve& R) { return MemeAdresse(R.Adresse, aAdresseDistant); });
  if (deja != FRecords.end())
    *deja = trouve;
  else
    FRecords.push_back(trouve);
  Retenir(aAdresseDistant);
  return true;
}

// Presence and record may arrive in either order. If presence comes first, the address is noted
// and CM_DEMANDER_HOST is sent, then TraiterEnvoiHost completes the pair. If the record came
// first, it is already in FRecords and Retenir completes the pair here without another request.
void TRechercheServeurUdp::NoterPresence(const TypeAdresseSocket& AAdresse, const TypeClient& APair) {
  if (std::none_of(FPresences.begin(), FPresences.end(),
                   [&](const TypeAdresseSocket& P) { return MemeAdresse(P, AAdresse); }))
    FPresences.push_back(AAdresse);
  if (std::any_of(FRecords.begin(), FRecords.end(),
                  [&](const TypeServeurTrouve& R) { return MemeAdresse(R.Adresse, AAdresse); }))
    Retenir(AAdresse);
  else
    EnvoyerOrdre({APair.IdentConnexion, GE_Unique}, CM_DEMANDER_HOST);
}

// Called from both arrival paths, it does nothing until the address is in FPresences and in
// FRecords. It also ignores an address already found, so repeated signals add no duplicate.
void TRechercheServeurUdp::Retenir(const TypeAdresseSocket& AAdresse) {
  const auto memeAdresse = [&](const TypeServeurTrouve& S) { return MemeAdresse(S.Adresse, AAdresse); };
  if (std::none_of(FPresences.begin(), FPresences.end(),
                   [&](const TypeAdresseSocket& P) { return MemeAdresse(P, AAdresse); }))
    return;
  auto record = std::find_if(FRecords.begin(), FRecords.end(), memeAdresse);
  if (record == FRecords.end() || std::any_of(FServeursTrouves.begin(), FServeursTrouves.end(), memeAdresse)) return;
  FServeursTrouves.push_back(*record);
}

bool TRechercheServeurUdp::Chercher(const std::string& AAdresse, uint16_t APortUdp, uint32_t ADelaiMs,
                                    TypeServeurTrouve& AServeur) {
  // Results of an earlier search must go first: a server left in FServeursTrouves would end the
  // waiting loop at once and be returned as the new answer.
  FServeursTrouves.clear();
  FPresences.clear();
  FRecords.clear();
  FPortDistant = std::to_string(APortUdp);
  // An instance that is already active is reused, and nothing here deactivates it when the search
  // ends, so successive searches share the same activation.
  if (!Actif() && !Activer()) return false;
  // Set once active: at activation it would make the transport look for servers on its own port.
  FSurDetectionServeurPresent = [this](const TypeAdresseSocket& AAdresse, const TypeClient& APair) {
    NoterPresence(AAdresse, APair);
  };
  if (!AAdresse.empty()) {
    // The presence request goes to that address rather than to every machine.
    const TypeAdresseSocket cible = AdresseSocket(AAdresse, APortUdp);
    const auto envoyer = FEnvoyerDatagramme;
    FEnvoyerDatagramme = [envoyer, cible](const TypeAdresseSocket& ADestination, std::string_view ADatagramme) {
      const bool diffusion = TexteAdresseSocket(ADestination) == "255.255.255.255";
      if (envoyer) envoyer(diffusion ? cible : ADestination, ADatagramme);
    };
    DemanderServeursPresents();
    // The plain sender is put back before the loop turns, so the orders sent while waiting do not
    // go through the redirection.
    FEnvoyerDatagramme = envoyer;
  } else {
    DemanderServeursPresents();
  }
  const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
  // The loop stops at the first server found or at the deadline. With ADelaiMs at 0 it makes no
  // turn, so only a server found while the request was being sent could count.
  while (FServeursTrouves.empty() && std::chrono::steady_clock::now() < fin) {
    if (FTournerBoucle)
      FTournerBoucle();
    else
      TournerBoucleQt(20);
  }
  // Detached on success and on failure alike, so a presence signalled after the search no longer
  // reaches NoterPresence.
  FSurDetectionServeurPresent = nullptr;
  // On failure AServeur is left as the caller passed it.
  if (FServeursTrouves.empty()) return false;
  AServeur = FServeursTrouves.front();
  return true;
}

}  // namespace nv

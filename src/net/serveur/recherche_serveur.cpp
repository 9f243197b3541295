// The client side of presence discovery.
#include "net/serveur/recherche_serveur.h"

#include <chrono>

#include "net/transport/sockets_qt.h"
#include "net/transport/table_ordres.h"

namespace nv {

std::string TypeServeurTrouve::Ip() const { return TexteAdresseSocket(Adresse); }

TRechercheServeurUdp::TRechercheServeurUdp() {
  FGenreApplication = GP_Client;
  FOnRemplirInfosHostClient = [this](TCommunicationIp*, int32_t, TypeEnvoiHostClient& AHote) {
    AHote.Genre = GP_Client;
    AHote.Host = TypeChaineCourte31Ansi(FNomPoste);
  };
}

bool TRechercheServeurUdp::TraiterDemandeHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange&,
                                              uint32_t, const void*, uint32_t) {
  if (TrouverClientPresent(aAdresseDistant)) EnvoyerHostClient({GetPointeurClientPresent().IdentConnexion, GE_Unique});
  return true;
}

bool TRechercheServeurUdp::TraiterEnvoiHost(const TypeAdresseSocket& aAdresseDistant,
                                            const TypeInfosEchange& aInfosEchange, uint32_t aOrdreId,
                                            const void* aParametre, uint32_t aTaille) {
  const bool recordServeur = aTaille == TailleHostServeur || aTaille == TailleHostServeurSansProfil ||
                             aTaille == TailleHostServeurOldTB || aTaille == TailleHostServeurAncien;
  if (!recordServeur)
    return TCommunicationUdpServeur::TraiterEnvoiHost(aAdresseDistant, aInfosEchange, aOrdreId, aParametre, aTaille);
  if (!TrouverClientPresent(aAdresseDistant)) return true;
  TypeServeurTrouve trouve;
  trouve.Adresse = aAdresseDistant;
  ConvertirBufferEnTypeEnvoiHostServeur(aParametre, aTaille, trouve.Hote);
  FServeursTrouves.push_back(trouve);
  return true;
}

bool TRechercheServeurUdp::Chercher(const std::string& AAdresse, uint16_t APortUdp, uint32_t ADelaiMs,
                                    TypeServeurTrouve& AServeur) {
  FServeursTrouves.clear();
  FPortDistant = std::to_string(APortUdp);
  if (!Actif() && !Activer()) return false;
  if (!AAdresse.empty()) {
    // The presence request goes to that address rather than to every machine.
    const TypeAdresseSocket cible = AdresseSocket(AAdresse, APortUdp);
    const auto envoyer = FEnvoyerDatagramme;
    FEnvoyerDatagramme = [envoyer, cible](const TypeAdresseSocket& ADestination, std::string_view ADatagramme) {
      const bool diffusion = TexteAdresseSocket(ADestination) == "255.255.255.255";
      if (envoyer) envoyer(diffusion ? cible : ADestination, ADatagramme);
    };
    DemanderServeursPresents();
    FEnvoyerDatagramme = envoyer;
  } else {
    DemanderServeursPresents();
  }
  const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
  while (FServeursTrouves.empty() && std::chrono::steady_clock::now() < fin) {
    if (FTournerBoucle)
      FTournerBoucle();
    else
      TournerBoucleQt(20);
  }
  if (FServeursTrouves.empty()) return false;
  AServeur = FServeursTrouves.front();
  return true;
}

}  // namespace nv

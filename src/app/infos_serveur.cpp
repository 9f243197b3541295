// The server information service's logic: lists, counts and journalled disconnections.
#include "app/infos_serveur.h"

#include "core/adresses.h"
#include "core/chaines.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/journaux_evenements.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

const TChaineRessource& GTexteInvite = DeclarerChaineRessource("ImplServiceInfosServeur", "Invite", "Invité");
const TChaineRessource& GTexteViaRelais = DeclarerChaineRessource("ImplServiceInfosServeur", "ViaRelais", "Via Relais");

bool EstInvite(const TypeClientConnecte& AClient) { return AClient.Information == TexteInvite(); }

std::string Poste(const TypeClientConnecte& AClient) {
  if (AClient.Host.empty()) return TIPAddress::EnChaine(AClient.Adresse) + ":" + std::to_string(AClient.Port);
  const bool direct = AClient.IdentConnexionParent == AClient.IdentConnexion;
  return AClient.Host + " : " + (direct ? std::to_string(AClient.Port) : TexteViaRelais());
}

}  // namespace

std::string TexteInvite() { return ChargerChaineRessource(GTexteInvite); }
std::string TexteViaRelais() { return ChargerChaineRessource(GTexteViaRelais); }

void TInfosServeur::VerifierDroit(uint32_t AIdentConnexionDemandeur) {
  if (FDroits.ADroit(AIdentConnexionDemandeur, DQ_UtilisateursServeur)) return;
  IPtr<IResultat>(Creer<TResultatBaseDroitsInsuffisants>())->DeclencherException();
}

TypeInfosClientsConnectes TInfosServeur::GetInfosClientsConnectes(uint32_t AIdentConnexionDemandeur) {
  VerifierDroit(AIdentConnexionDemandeur);
  TypeInfosClientsConnectes infos;
  for (const TypeClientConnecte& client : FClients.Clients()) {
    if (EstInvite(client) || client.GenreClient == TypeGenreProcess::GP_Relais) continue;
    const std::string poste = Poste(client);
    if (Rogner(client.Information).empty() && poste.empty()) continue;
    infos.Noms.push_back(client.Information);
    infos.Postes.push_back(poste);
    infos.IdentsConnexion.push_back(static_cast<int32_t>(client.IdentConnexion));
  }
  return infos;
}

void TInfosServeur::DeconnecterClientConnecte(uint32_t AIdentConnexionDemandeur, uint32_t AIdentConnexion) {
  VerifierDroit(AIdentConnexionDemandeur);
  std::string detail = "Connexion " + std::to_string(AIdentConnexion);
  for (const TypeClientConnecte& client : FClients.Clients())
    if (client.IdentConnexion == AIdentConnexion) detail += " (" + client.Information + ", " + Poste(client) + ")";
  detail += " demandée par la connexion " + std::to_string(AIdentConnexionDemandeur);
  FClients.DeconnecterClient(AIdentConnexion, MDA_DeconnexionParAdministrateur);
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement("Application", PrioriteAvertissement, "Déconnexion d'un client par l'administrateur",
                               detail, 1);
}

TypeNombreClientsConnectes TInfosServeur::NombreClientsConnectes(uint32_t AIdentConnexionDemandeur) {
  TypeNombreClientsConnectes nombre;
  for (const TypeClientConnecte& client : FClients.Clients()) {
    if (EstInvite(client)) continue;
    if (client.GenreClient == TypeGenreProcess::GP_Relais) {
      ++nombre.Relais;
    } else if (client.Host.empty() || client.IdentConnexionParent == client.IdentConnexion) {
      ++nombre.Directs;
    } else {
      ++nombre.ViaRelais;
      if (AIdentConnexionDemandeur != 0 && AIdentConnexionDemandeur == client.IdentConnexion)
        nombre.DemandeurViaRelais = true;
    }
  }
  return nombre;
}

}  // namespace nv

// `TNvServeurDonnees`: the server component with the network base it serves (its streams prepared
// and read, its requests bracketed, its name and version in the host record) and the idents sent to
// each new connection.
#include "serveur/composant_serveur.h"

#include <filesystem>
#include <utility>

#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/garde_echec.h"
#include "kernel/net_fichier.h"
#include "serveur/flux_base.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TNvServeurDonnees

TNvServeurDonnees::TNvServeurDonnees(IUtilisateursServeur& AUtilisateurs) : TNvServeur(AUtilisateurs) {
  FStreamsRecevables = 1u << StreamInfosUtilisateur;
  FSurPreparerStream = [this](TypeGenreStream AGenre, const TypeContexteRequete& AContexte, std::string& AContenu) {
    return PreparerStream(AGenre, AContexte, AContenu);
  };
  FSurLireStream = [this](TypeGenreStream AGenre, const TypeContexteRequete& AContexte, const std::string& AContenu) {
    return LireStream(AGenre, AContexte, AContenu);
  };
}

bool TNvServeurDonnees::PreparerStream(TypeGenreStream AGenre, const TypeContexteRequete& AContexte,
                                       std::string& AContenu) {
  TypeInfosStreamEmission utilisateur;
  if (!FNetBase || !Tcp().GetInfosStreamEmission(AContexte.IdentConnexion, utilisateur)) return false;
  TMemoryStream flux;
  if (AGenre == StreamBase)
    EcrireBaseDansFlux(*FNetBase, flux);
  else
    EcrireFichierUtilisateurDansFlux(flux, FNetBase->GetNomBase(), utilisateur.GenreUtilisateur,
                                     utilisateur.IdentUtilisateur);
  AContenu.assign(flux.Contenu());
  return true;
}

bool TNvServeurDonnees::LireStream(TypeGenreStream AGenre, const TypeContexteRequete& AContexte,
                                   const std::string& AContenu) {
  TypeInfosStreamReception utilisateur;
  if (AGenre != StreamInfosUtilisateur || !FNetBase ||
      !Tcp().GetInfosStreamReception(AContexte.IdentConnexion, utilisateur))
    return false;
  TStringStream flux(AContenu);
  return LireFichierUtilisateurDepuisFlux(flux, FNetBase->GetNomBase(), utilisateur.GenreUtilisateur,
                                          utilisateur.IdentUtilisateur);
}

TNvServeurDonnees::~TNvServeurDonnees() {
  if (FNetBase) FNetBase->FSynchronisationDifferee = nullptr;
}

void TNvServeurDonnees::SetNetBase(TNetBase* ANetBase) {
  if (ANetBase == FNetBase) return;
  // The treatments begun on the base let go are never ended through this component.
  std::replace(FTraitements.begin(), FTraitements.end(), FNetBase, static_cast<TNetBase*>(nullptr));
  if (FNetBase) FNetBase->FSynchronisationDifferee = nullptr;
  FNetBase = ANetBase;
  if (FNetBase) FNetBase->FSynchronisationDifferee = this;
  SetNomBase(ANetBase ? std::filesystem::path(ANetBase->GetNomBase()).filename().string() : std::string());
}

void TNvServeurDonnees::SynchroniserHorsBoucle(bool AOui, std::function<int(int)> ASynchroniser) {
  // What was handed over is forced to disk before the synchroniser goes.
  FSynchroniseur.reset();
  FSynchronisationRefusee = false;
  if (AOui)
    FSynchroniseur = std::make_unique<TSynchroniseurJournal>(
        [this](uint64_t ATicket, const std::string& AErreur) { FinSynchronisation(ATicket, AErreur); },
        std::move(ASynchroniser));
  // The answers still held were forced to disk by the synchroniser's last round: they leave now.
  LibererReponsesRetenues();
}

bool TNvServeurDonnees::PrendFinTraitement() {
  // Only an order's answer can wait: a request answered by its owner forces its journal itself.
  return FSynchroniseur && FinRequeteRetenable() && !FSynchronisationRefusee;
}

void TNvServeurDonnees::Synchroniser(std::vector<int>& ADescripteurs) {
  RetenirReponse(FSynchroniseur->Demander(ADescripteurs));
}

void TNvServeurDonnees::FinSynchronisation(uint64_t ATicket, const std::string& AErreur) {
  if (AErreur.empty()) {
    SynchronisationTerminee(ATicket);
    return;
  }
  // As a refused flush: the base the journal can no longer be trusted for is closed (the component's
  // owner withdraws it), the server stops once.
  const bool premiere = !std::exchange(FSynchronisationRefusee, true);
  if (premiere && FNetBase) FNetBase->SynchronisationDiffereeRefusee();
  SynchronisationRefusee(EExceptionArretServeurNecessaire(NouvelleErreur(MsgErreurEcritureFichierFlush)), premiere);
}

void TNvServeurDonnees::TraiterConnexion(int32_t AIdent) {
  if (!Tcp().TrouverClientConnecte(AIdent)) return;
  Tcp().GetPointeurClientConnecte().IdentProfilServeur = FIdentProfilServeur;
  Tcp().ClientsConnectes()->ModifierArticleCourant();
}

void TNvServeurDonnees::TraiterCommunicationPrete(int32_t AIdentLocal, int32_t AIdent) {
  Tcp().EnvoyerIdentConnexion(AIdent, AIdentLocal, AIdent);
  TNvServeur::TraiterCommunicationPrete(AIdentLocal, AIdent);
}

void TNvServeurDonnees::RemplirHostServeur(TypeEnvoiHostServeur& AHote) {
  TNvServeur::RemplirHostServeur(AHote);
  if (FNetBase) AHote.VersionBase = FNetBase->GetVersion();
}

void TNvServeurDonnees::NotifierDebutRequete() {
  TNvServeur::NotifierDebutRequete();
  FTraitements.push_back(FNetBase && FNetBase->CommencerTraitementServeur() ? FNetBase : nullptr);
}

void TNvServeurDonnees::NotifierFinRequete() {
  TNetBase* base = nullptr;
  if (!FTraitements.empty()) {
    base = FTraitements.back();
    FTraitements.pop_back();
  }
  if (base) {
    auto fin = EnCasDEchec([&] { TNvServeur::NotifierFinRequete(); });
    base->TerminerTraitementServeur();
  }
  TNvServeur::NotifierFinRequete();
}

}  // namespace nv

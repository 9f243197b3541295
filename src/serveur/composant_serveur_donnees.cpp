// `TNvServeurDonnees`: the server component with the network base it serves (its streams prepared
// and read, its requests bracketed).
#include "serveur/composant_serveur.h"

#include "core/flux.h"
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

void TNvServeurDonnees::SetNetBase(TNetBase* ANetBase) {
  if (ANetBase == FNetBase) return;
  // The treatments begun on the base let go are never ended through this component.
  std::replace(FTraitements.begin(), FTraitements.end(), FNetBase, static_cast<TNetBase*>(nullptr));
  FNetBase = ANetBase;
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
    try {
      base->TerminerTraitementServeur();
    } catch (...) {
      TNvServeur::NotifierFinRequete();
      throw;
    }
  }
  TNvServeur::NotifierFinRequete();
}

}  // namespace nv

// The adaptation hooks of the users base.
#include "users/interventions_base_utilisateurs.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "core/chaines.h"
#include "model/params/droits_fonctionnels.h"

namespace nv {

bool VersionAnterieure(const TypeVersion& A, const TypeVersion& B) {
  return std::tie(A.NoVersion, A.NoSousVersion, A.NoRelease, A.NoSousRelease) <
         std::tie(B.NoVersion, B.NoSousVersion, B.NoRelease, B.NoSousRelease);
}

bool TInterventionsBaseUtilisateurs::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInterventionsBaseUtilisateurs>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TInterventionsBaseUtilisateursZYV::AdapterDroitsGroupe(const TypeVersion& AVersionLue,
                                                            TypeGroupeUtilisateurs& AGroupe,
                                                            TypeDroitsGroupe& ADroits) {
  TypeDroitsFonctionnelsZYV droits;
  if (AVersionLue.NoVersion == 1) {
    DroitsParDefautDuGenreAutorisation(droits, AGroupe.Autorisations);
  } else {
    TypeOctetsDroits octets{};  // a shorter stored array leaves zeros after it
    std::copy_n(ADroits.begin(), std::min(ADroits.size(), octets.size()), octets.begin());
    OctetsVersDroits(droits, AGroupe.Autorisations, octets);
  }
  TypeOctetsDroits octets{};
  DroitsVersOctets(droits, AGroupe.Autorisations, octets);
  ADroits.assign(octets.begin(), octets.end());
}

void TInterventionsBaseUtilisateursZYV::AdapterProfilServeur(const TypeVersion& AVersionLue,
                                                             TypeProfilServeur& AProfil) {
  if (AVersionLue.NoVersion == 1 && EgauxSansCasse(AProfil.Nom, "Bidon")) AProfil.Nom = "MonoProfil";
}

}  // namespace nv

// Fuzz target of the users file and of the profiles' in-memory data. The first byte chooses:
//   0: the rest is a whole file of the older format (four table blocks), read by its reader into a
//      fresh users base with the server's hooks;
//   1: the rest is a users file of any format, read as a transmitted base by a fresh server users base
//      (its signature picks the current format or the older one);
//   2: the rest is the in-memory data of the profiles, read by a base holding two profiles.
// All under the real enciphering of credentials.
//
// A refused input raises the program's exceptions (nv::Exception and its descendants); any other
// exception escaping, a crash, an out-of-bounds access or a leak is a finding. Run with
// -malloc_limit_mb to catch allocations that the input cannot justify.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/net_base_utilisateurs.h"
#include "core/binary_formatter.h"
#include "core/flux.h"
#include "users/base_utilisateurs_ancienne.h"
#include "users/chiffrement_identifiants.h"
#include "users/instanciateur_base_utilisateurs.h"

namespace {

void LireAncienFormat(const std::string& AOctets) {
  nv::TBaseXiUtilisateurs* base = nv::Creer<nv::TBaseXiUtilisateurs>(0, nv::modeSrv);
  nv::TypeVersion version;
  version.NomApplication = "ZYV";
  version.NoVersion = 3;
  version.NoSousRelease = 1;
  {
    nv::TStringStream flux(AOctets);
    nv::IPtr<nv::IBinaryFormatter> formateur(nv::Creer<nv::TBinaryFormatter>(nullptr, false, &flux, false));
    nv::IPtr<nv::IInterventionsBaseUtilisateurs> interventions(nv::Creer<nv::TInterventionsBaseUtilisateursZYV>(base));
    nv::TLecteurAncienneBaseUtilisateurs lecteur(*base, interventions.get(), version);
    try {
      lecteur.Lire(*formateur);
    } catch (const nv::EExceptionAncienneBaseUtilisateurs&) {
    } catch (const nv::EReadError&) {
    }
  }
  delete base;
}

void LireAvecUneBase(const std::string& AOctets, bool ADonneesMemoire) {
  static nv::IPtr<nv::TInstanciateurBaseUTIZYVServeur> instanciateur(
      nv::Creer<nv::TInstanciateurBaseUTIZYVServeur>(nv::modeSrv));
  nv::TBaseXi* baseXi = nullptr;
  nv::TNetBase* netBase = nullptr;
  instanciateur->InstancierBaseEtNetBase(1, baseXi, netBase);
  auto* base = static_cast<nv::TBaseXiUtilisateurs*>(baseXi);
  auto* net = static_cast<nv::TNetBaseUtilisateurs*>(netBase);
  try {
    nv::TStringStream flux(ADonneesMemoire ? AOctets : std::string());
    nv::IPtr<nv::IBinaryFormatter> formateur(nv::Creer<nv::TBinaryFormatter>(nullptr, false, &flux, false));
    if (ADonneesMemoire) {
      for (const char* nom : {"A", "B"}) {
        nv::TypeProfilServeur profil;
        base->FXiProfilServeur->InitialiserArticle(profil);
        profil.Nom = nom;
        profil.PortTcpEcoute = std::string("100") + nom;
        base->FXiProfilServeur->CreerArticle(profil);
      }
      net->DeserialiserDonneesMemoire(formateur.get());
    } else {
      // A transmitted base: the file's bytes behind their count.
      const int32_t taille = static_cast<int32_t>(AOctets.size());
      formateur->WriteLongInt(taille);
      formateur->WriteBuffer(AOctets.data(), taille);
      flux.SetPosition(0);
      net->LireBaseDepuisStream(formateur.get());
    }
  } catch (const nv::Exception&) {
  }
  net->SetBaseXi(nullptr);
  net->Free();
  base->Free();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool installe = [] {
    nv::InstallerChiffrementReel();
    nv::InstallerTablesUtilisateurs();
    return true;
  }();
  (void)installe;
  if (size == 0) return 0;
  const std::string octets(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 3) {
    case 0: LireAncienFormat(octets); break;
    case 1: LireAvecUneBase(octets, false); break;
    default: LireAvecUneBase(octets, true); break;
  }
  return 0;
}

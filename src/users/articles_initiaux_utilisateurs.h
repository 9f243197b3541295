// The built-in records of a users base and the managers that find or create them, one per table, called
// by the kernel each time the base is created, a table is read or a received base was merged:
//
// | table | record | found by | remembered in |
// |---|---|---|---|
// | server profiles | "MonoProfil", port "49500" | name | `NumeroMonoProfil` |
// | users | the supervisor "Superviseur", login "SPR" | first user of the super-user kind | `NumeroSuperviseur`,
// pre-existing | | users | the guest "Invité", login "INV" | first user of the guest kind | `NumeroInvite`,
// pre-existing | | user groups | "Administration", administration kind, the kind's default rights | first group of that
// kind, else name | `NumeroGroupeAdministration`, pre-existing | | assignments | "Superviseur" and "Invité" in
// "Administration" on the built-in profile | (profile, user) | nothing |
//
// A record that is not found is created only when the pass is not a search-only one, through the
// table's service found in the base's proxy list, so that the creation is checked, stored and
// announced like any other; a refused creation is swallowed (the remembered number stays 0, and what
// depends on it is not created). An existing assignment of a built-in user is kept whatever its group.
// The server's group manager also adds two example groups, "Modification" and "Consultation", each
// with its example rights and automatic disconnection after 1800 seconds (and the same disconnection
// for "Administration"), but only when the group table was empty before the pass and the base is not
// a stand-alone one (`modeMono`).
//
// The kernel's order (profiles, users, groups, assignments) lets the assignments' manager find the
// built-in profile, users and group already known.
//
// Ownership: counted (held by the persistent base, which hands each to its net table); the base is
// borrowed. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/net_donnees.h"
#include "users/interfaces_services_utilisateurs.h"
#include "users/tables_utilisateurs.h"

namespace nv {

// The built-in names (the same texts serve to create and to find).
inline constexpr const char* NomMonoProfil = "MonoProfil";
inline constexpr const char* PortMonoProfil = "49500";
inline constexpr const char* NomSuperviseur = "Superviseur";
inline constexpr const char* LoginSuperviseur = "SPR";
inline constexpr const char* NomInvite = "Invité";
inline constexpr const char* LoginInvite = "INV";
inline constexpr const char* NomGroupeAdministration = "Administration";
inline constexpr const char* NomGroupeModification = "Modification";
inline constexpr const char* NomGroupeConsultation = "Consultation";
inline constexpr int32_t DelaiDeconnexionExemples = 1800;

class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux {
  NV_CLASSE(TGestionnaireArticlesInitiauxUTI, TGestionnaireArticlesInitiaux)
 public:
  // EInvalidCast when ABaseXi is not a users base (nil included).
  explicit TGestionnaireArticlesInitiauxUTI(TBaseXi* ABaseXi);

  TBaseXiUtilisateurs* BaseXiUTI() const { return FBaseXiUTI; }

  // Each answers the article found or created, 0 when neither.
  uint32_t TrouverOuCreerProfilServeur(bool AChercherSeulement, const std::string& ANom, const std::string& APort);
  // By kind (the first user of it) for any kind but the standard one, by login for that one.
  uint32_t TrouverOuCreerUtilisateur(bool AChercherSeulement, const std::string& ANom, TypeGenreUtilisateur AGenre,
                                     const TypeLoginCrypte& ALogin);
  // By kind then by name for the administration kind, by name for the others.
  uint32_t TrouverOuCreerGroupe(bool AChercherSeulement, TypeGenreAutorisation AGenre, const TByteDynArray& ADroits,
                                const std::string& ANom);
  uint32_t TrouverOuCreerAffectation(bool AChercherSeulement, uint32_t AProfil, uint32_t AGroupe,
                                     uint32_t AUtilisateur);
  // 0 unless the profile, the group and the user (by their names) are all known.
  uint32_t TrouverOuCreerAffectationParNoms(bool AChercherSeulement, uint32_t AProfil, const std::string& ANomGroupe,
                                            const std::string& ANomUtilisateur);
  // The same on the built-in profile.
  uint32_t CreerAffectationMonoProfil(bool AChercherSeulement, const std::string& ANomUtilisateur,
                                      const std::string& ANomGroupe);

 protected:
  template <class I>
  IPtr<I> Service() const {
    IPtr<I> service;
    GetService(FBaseXiUTI->ListeProxies(), service);
    return service;
  }

  TBaseXiUtilisateurs* FBaseXiUTI;  // not owned
};

class TGestionnaireProfilsServeursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  NV_CLASSE(TGestionnaireProfilsServeursInitiaux, TGestionnaireArticlesInitiauxUTI)
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
};

class TGestionnaireProfilsServeursInitiauxMonoProfil : public TGestionnaireProfilsServeursInitiaux {
  NV_CLASSE(TGestionnaireProfilsServeursInitiauxMonoProfil, TGestionnaireProfilsServeursInitiaux)
 public:
  using TGestionnaireProfilsServeursInitiaux::TGestionnaireProfilsServeursInitiaux;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  NV_CLASSE(TGestionnaireUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

class TGestionnaireUtilisateursInitiauxZYV : public TGestionnaireUtilisateursInitiaux {
  NV_CLASSE(TGestionnaireUtilisateursInitiauxZYV, TGestionnaireUtilisateursInitiaux)
 public:
  using TGestionnaireUtilisateursInitiaux::TGestionnaireUtilisateursInitiaux;
  void GererArticlesExemples(uint32_t /*ANombreArticlesInitiaux*/) override {}
};

class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  NV_CLASSE(TGestionnaireGroupesUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The rights bytes a new group of the kind gets.
  virtual TByteDynArray DroitsDuGenre(TypeGenreAutorisation AGenre) = 0;
};

class TGestionnaireGroupesUtilisateursInitiauxZYV : public TGestionnaireGroupesUtilisateursInitiaux {
  NV_CLASSE(TGestionnaireGroupesUtilisateursInitiauxZYV, TGestionnaireGroupesUtilisateursInitiaux)
 public:
  using TGestionnaireGroupesUtilisateursInitiaux::TGestionnaireGroupesUtilisateursInitiaux;
  void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;
  // The kind's default rights, kept to what the kind may hold (72 bytes).
  TByteDynArray DroitsDuGenre(TypeGenreAutorisation AGenre) override;
  // The kind's defaults; for "Modification" and "Consultation" both sets replaced by their example
  // rights and 52 weeks either side; kept to what the kind may hold.
  static TByteDynArray DroitsExemple(TypeGenreAutorisation AGenre, const std::string& ANomGroupe);
};

class TGestionnaireAffectationsUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  NV_CLASSE(TGestionnaireAffectationsUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
};

class TGestionnaireAffectationsUtilisateursInitiauxMonoProfil : public TGestionnaireAffectationsUtilisateursInitiaux {
  NV_CLASSE(TGestionnaireAffectationsUtilisateursInitiauxMonoProfil, TGestionnaireAffectationsUtilisateursInitiaux)
 public:
  using TGestionnaireAffectationsUtilisateursInitiaux::TGestionnaireAffectationsUtilisateursInitiaux;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

class TGestionnaireAffectationsUtilisateursInitiauxZYV
    : public TGestionnaireAffectationsUtilisateursInitiauxMonoProfil {
  NV_CLASSE(TGestionnaireAffectationsUtilisateursInitiauxZYV, TGestionnaireAffectationsUtilisateursInitiauxMonoProfil)
 public:
  using TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::
      TGestionnaireAffectationsUtilisateursInitiauxMonoProfil;
  void GererArticlesExemples(uint32_t /*ANombreArticlesInitiaux*/) override {}
};

}  // namespace nv

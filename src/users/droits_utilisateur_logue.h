// The rights of a logged-in user (`TInfoUtilisateurLogueZyV`): its initial rights, computed once from
// the users database at login, and its effective rights, derived from them each time the login is
// announced, switched between modification and consultation, or refreshed, and handed to its rights
// object (`IDroitDeZYV`).
//
// Initial rights (`CalculerDroitsInitiaux`): none for a failed login; a teacher gets its authorisation
// profile's bytes read as a modifying user's, or the teachers' fallback rights when its teacher record
// or profile is missing; another user gets its group's bytes for the server profile restricted to the
// group's kind, the supervisor (the user of the super-user kind) the administrators' defaults plus the
// supervisor's elements whatever its group keeps; a user without a group gets none.
//
// Effective rights (`CalculerDroitsEffectifs`), from the initial ones each time (nothing accumulates):
// - in consultation (`AutoriseConsult`): restricted to what a consultation group may hold, then to the
//   consultation features of the user's access mode (0: every feature but letters and SMS, 0 week
//   before and 1 after; 1 and 2: the base's two feature sets; any other value, -1 included: every
//   feature, 52 weeks), the meetings feature only where a database manages pupils and has pupils,
//   responsibles and courses; T146 goes when the users base runs single-user;
// - otherwise, while the application is in exclusive mode, T52..T61 and T147..T149 go;
// - a failed login has none.
//
// After each update, when the layers holding the bases gave the carrying base (`IBasePorteuseDroits`):
// a teacher's teaching team is read from it before the rights object is filled; at the first update
// of a teacher, the teachers it may see nothing of (subjects 40..46) leave the current base's
// extraction; and on a database (not the users base's slot) the extraction is widened to every course,
// room or teacher when functional right 64, 65 or 66 is missing. Without it the teaching team is the one
// given at the announcement and the extraction is left alone.
//
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kernel/utilisateurs_droits.h"
#include "model/params/droits_fonctionnels.h"
#include "model/params/parametres_proprietes.h"

namespace nv {

// What the initial rights are read from.
struct TSourceDroitsInitiaux {
  bool Reussi = false;
  bool Enseignant = false;
  // A teacher's authorisation profile (none: the teacher record or its profile is missing).
  std::optional<TypeOctetsDroits> ProfilProfesseur;
  // The user is of the super-user kind.
  bool Superviseur = false;
  struct TGroupe {
    TypeGenreAutorisation Genre = TypeGenreAutorisation::GA_Consult;
    TypeOctetsDroits Droits{};
  };
  // The user's group for the server profile (none: no group).
  std::optional<TGroupe> Groupe;
};

// What the effective rights depend on besides the initial ones.
struct TContexteDroitsEffectifs {
  TypeStatutConnection Statut = NonAutorise;
  // The login's access mode in consultation (0, 1, 2, or other).
  int32_t NumeroAccesBaseConsult = -1;
  TypeFonctionnalitesConsult FonctionnalitesMode1;
  TypeFonctionnalitesConsult FonctionnalitesMode2;
  // The carrying base is a database (not the users base's slot).
  bool BaseDeDonnees = true;
  // The database manages pupils and has pupils, responsibles and courses.
  bool RencontresPossibles = false;
  // The users base runs single-user.
  bool ModeMono = false;
  // The application is in exclusive mode.
  bool ModeExclusif = false;
};

// What the update of a logged-in user's rights reads of its carrying base and changes of the current
// base's display extraction.
struct IBasePorteuseDroits {
  virtual ~IBasePorteuseDroits() = default;
  // The teachers of the classes whose principal teacher is ANumeroProfesseur, over the application's
  // domain of weeks, that teacher excluded; empty when it is principal teacher of no class.
  virtual std::vector<uint32_t> EquipePedagogique(uint32_t ANumeroProfesseur) = 0;
  // Every teacher of the carrying base.
  virtual std::vector<uint32_t> Professeurs() = 0;
  // The extracted teachers of the current base that are not in AVisibles leave the extraction.
  virtual void RetirerProfesseursNonVisibles(const std::vector<uint32_t>& AVisibles) = 0;
  virtual void DefinirExtractionTousCours() = 0;
  virtual void DefinirExtractionToutesSalles() = 0;
  virtual void DefinirExtractionTousProfesseurs() = 0;
};

// The teachers' fallback rights (weeks 0 before, 1 after).
void InitialiserDroitsSecoursProfesseur(TypeDroitsFonctionnelsZYV& ADroits);
// Adds E107..E109, T119, T126, T128..T132, T135, T138, T141, T160 and T161.
void AjouterDroitsSuperviseur(TypeDroitsFonctionnelsZYV& ADroits);
// The consultation features of an access mode.
TypeFonctionnalitesConsult FonctionnalitesDuModeAcces(const TContexteDroitsEffectifs& AContexte);

TypeDroitsFonctionnelsZYV CalculerDroitsInitiaux(const TSourceDroitsInitiaux& ASource);
TypeDroitsFonctionnelsZYV CalculerDroitsEffectifs(bool AReussi, const TypeDroitsFonctionnelsZYV& AInitiaux,
                                                  const TContexteDroitsEffectifs& AContexte);

class TInfoUtilisateurLogueZyV {
 public:
  // Computes the initial rights; the rights object (not nil) receives the effective ones at each update.
  TInfoUtilisateurLogueZyV(const TSourceDroitsInitiaux& ASource, const TypeLoginCrypte& ALogin,
                           uint32_t ANumeroEnseignant, IDroitDeZYV* ADroitDeZYV);

  // The login is announced with the status it obtained and what its rights depend on.
  void SignalerLogin(const TContexteDroitsEffectifs& AContexte, const std::vector<uint32_t>& AEquipePedagogique = {});
  // Switches a successful login to modification (true) or consultation (false), then updates.
  void BasculeConsult(bool AModification);
  void RafraichirDroits() { MettreAJourDroits(); }
  // The application's exclusive mode changed.
  void SetModeExclusif(bool AModeExclusif);
  // The carrying base (borrowed, outlives the object; nil: none), used from the next update on.
  void SetBasePorteuse(IBasePorteuseDroits* ABase) { FBasePorteuse = ABase; }

  bool Reussi() const { return FSource.Reussi; }
  const TypeDroitsFonctionnelsZYV& DroitsInitiaux() const { return FDroitsInitiaux; }
  const TypeDroitsFonctionnelsZYV& Droits() const { return FDroits; }
  bool MisAJour() const { return FMisAJour; }
  const TContexteDroitsEffectifs& Contexte() const { return FContexte; }
  IDroitDeZYV* DroitDeZYV() const { return FDroitDeZYV.get(); }

 private:
  void MettreAJourDroits();

  TSourceDroitsInitiaux FSource;
  TypeLoginCrypte FLogin;
  uint32_t FNumeroEnseignant;
  IPtr<IDroitDeZYV> FDroitDeZYV;
  IBasePorteuseDroits* FBasePorteuse = nullptr;
  TContexteDroitsEffectifs FContexte;
  std::vector<uint32_t> FEquipePedagogique;
  TypeDroitsFonctionnelsZYV FDroitsInitiaux;
  TypeDroitsFonctionnelsZYV FDroits;
  bool FMisAJour = false;
};

}  // namespace nv

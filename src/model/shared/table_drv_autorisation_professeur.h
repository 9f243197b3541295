// Table unit of the rights profiles of the teachers (`TXiAutorisationProfesseur`): a unique name, the
// rights in the marks product's teacher client, in its teacher mode and through its web access
// (autorisations_professeur.h), the functional rights in the timetable product (`AutZyv`: the bytes of a
// `TypeDroitsFonctionnelsZYV`, kernel/utilisateurs_droits.h, or none), and the automatic disconnection.
// "Profil 1" and "Profil 2" are predefined, recognised by their stored origin (one each at most, index
// 3); only live user profiles can be modified or deleted. A new teacher receives "Profil 1"
// (`NumeroProfil1`, looked up at each read).
//
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/type_info.h"
#include "kernel/utilisateurs_droits.h"
#include "model/shared/autorisations_professeur.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationAutorisationProfesseur, uint8_t, OCAPr_Utilisateur, OCAPr_Pre_Profil1, OCAPr_Pre_Profil2)

// The bytes of the timetable product's functional rights; empty when none are recorded.
using TypeOctetsDroitsZyv = std::vector<uint8_t>;

#define NV_TABLE_AutorisationProfesseur(E)                               \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationAutorisationProfesseur, OrigineCreation)   \
  E(Champ, std::string, Libelle)                                         \
  E(Champ, TypeAutorisationVestrel, AutVestrel)                          \
  E(Champ, TypeAutorisationModeEnseignant, AutModeEnseignant)            \
  E(Champ, TypeAutorisationModeEnseignant, AutInternet)                  \
  E(Champ, TypeOctetsDroitsZyv, AutZyv)                                  \
  E(Champ, bool, DeconnexionAuto)                                        \
  E(Champ, uint32_t, DelaiDeconnexion)                                   \
  E(Index, Libelle, Unique, "Libelle")                                   \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)                       \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(AutorisationProfesseur)

class TXiAutorisationProfesseur : public TAvecIndexOrigineCreation<TXiAutorisationProfesseur_Base> {
  NV_CLASSE(TXiAutorisationProfesseur, TXiAutorisationProfesseur_Base)
 public:
  using O = TypeOrigineCreationAutorisationProfesseur;

  TXiAutorisationProfesseur() = default;

  // The delay of a new profile's automatic disconnection: seconds without activity (30 minutes).
  static constexpr uint32_t DelaiDeconnexionParDefaut = 1800;
  // The largest attached document a new profile allows.
  static constexpr int32_t TailleMaxDocJointParDefaut = 5000;

  // Emptied record (no timetable rights), a user's profile, then: in the teacher client marks,
  // sub-services, the entry assistant and the spell checker; in the teacher mode marks, sub-services,
  // pupils' photos, the entry assistant, the spell checker, marks and assignments, the service record,
  // the head teacher's change of photos, and the homework book with attachments of 5000; through the
  // web access marks and homework attachments of 5000; automatic disconnection after 1800.
  void InitialiserArticle(TypeAutorisationProfesseur& AArticle) override;

  uint32_t NumeroParLibelle(const std::string& ALibelle) { return NumeroArticleDeLibelle(ALibelle); }
  // The predefined profile "Profil 1"; 0 while it does not exist.
  uint32_t NumeroProfil1() { return NumeroArticleDOrigineCreationSaufUtilisateur(O::OCAPr_Pre_Profil1); }

  // True only for a live profile created by a user.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }

  // Competence rights with every flag False: the first eight as the storage of older bases needs them,
  // the last three left for the caller to set.
  static TypeAutorisationCompetence InitAutorisationCompetence() { return {}; }

  // The timetable product's rights a profile records: False when it records none, or when its bytes
  // are not exactly those of the record (they are then not read).
  static bool LireDroitsZyv(const TypeAutorisationProfesseur& AArticle, TypeDroitsFonctionnelsZYV& ADroits);
  static void EcrireDroitsZyv(TypeAutorisationProfesseur& AArticle, const TypeDroitsFonctionnelsZYV& ADroits);
};

}  // namespace nv

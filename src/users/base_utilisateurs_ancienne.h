// The reading of users files of the older format (`TLecteurAncienneBaseUtilisateurs`): no database
// header, four fixed-layout blocks one after the other (server profiles, users, user groups,
// assignments), each announcing the version of its record layout. Every record is converted to the
// current records and created in the tables with its ident; the base is always written back in the
// current format. The reading formatter of such files drives it block by block.
//
// A block: layout version (Cardinal), count (Integer), the table's ident counter (Cardinal), `count`
// fixed-size records, an end marker (555 after the profiles and the assignments, 666 after the users
// and the groups). Layouts (offsets in bytes; "A n" an ANSI short string of capacity n: length byte
// then n characters of Windows-1252; "W n" a wide short string: 16-bit length then n UTF-16 units):
//
//   profiles  1 (372)  2 (420)  3 (448)  4 (456)  5 (808)
//     Ident 0; Nom 4 A32 (5: W32); port 38 Word (1, 2) / 37 A30 (3, 4) / 70 W30 (5); BaseAssociee 40
//     (1, 2) / 68 (3, 4) A255, 132 W255 (5); PosteHote 296 / 324 A30, 644 W30; AdresseHote (16 bytes)
//     328 / 356 / 708; Iconifier and DemarrerEnService the last two bytes but padding
//     (368-369, 418-419, 446-447, 454-455, 806-807).
//   users  1 (80)  2 and 7 (112)  9 (91)  10 (168; 9 when the profiles announced 5)
//     Ident 0; NomUtilisateur 4 A32 (10: W32); login 37 A3 in clear (1, 2, 7), 37 36 bytes of the old
//     scheme (9), 70 a 68-byte enciphered login (10); password 41 / 72 / 73 16 bytes of the old scheme,
//     138 a 28-byte enciphered password (10); MDPModifiable 57 / 88 / 89 / 166; AdminPotentiel 79 /
//     110 / 90 / 167.
//   groups  1 to 6 (72)  7 (76)  8 and 9 (75)  10 (108; 9 when the profiles announced 5)
//     Ident 0; Nom 4 A32 (10: W32); kind 37 (10: 70); rights set 38 (32 bytes; 10: 71);
//     DeconnexionAuto 70 / 70 / 103 (absent before 7: False); DelaiDeconnexion 72 / 71 / 104
//     (absent: 900).
//   assignments (any layout, 16 bytes): Ident, profile ident, GROUP ident, USER ident.
//
// Records skipped: profiles of layouts 1 to 4 and groups with a zero ident or an empty name;
// assignments whose profile, group or user is unknown. The kind of a user comes from its deciphered
// login ("SPR", "INV", "ENT", "SSO", else standard). The hooks see the version 1.0.0.L (L the layout).
//
// Failures (the read ends): an unknown layout version, a wrong end marker (each its message below), a
// short file (EReadError "Erreur de lecture du flux"). Nothing read is kept in clear. Threads: main.
#pragma once

#include <cstdint>

#include "core/formatter.h"
#include "core/type_version.h"
#include "users/interventions_base_utilisateurs.h"
#include "users/tables_utilisateurs.h"

namespace nv {

NV_EXCEPTION(EExceptionAncienneBaseUtilisateurs, Exception)

inline constexpr const char* MsgVersionProfilServeurInconnue = "Version ProfilServeur inconnue";
inline constexpr const char* MsgLectureProfilsServeur =
    "Un problème est survenu lors de la lecture des profils serveur !";
inline constexpr const char* MsgVersionUtilisateursInconnue = "Version Utilisateurs inconnue";
inline constexpr const char* MsgLectureUtilisateurs = "Un problème est survenu lors de la lecture des utilisateurs !";
inline constexpr const char* MsgVersionGroupeUtilisateursInconnue = "Version groupe utilisateurs inconnue";
inline constexpr const char* MsgLectureGroupesUtilisateurs = "Problème de lecture des groupes utilisateurs";
inline constexpr const char* MsgLectureAffectationUtilisateur = "Problème de lecture de l'affectation utilisateur";

inline constexpr uint32_t MarqueFinProfilsEtAffectations = 555;
inline constexpr uint32_t MarqueFinUtilisateursEtGroupes = 666;

class TLecteurAncienneBaseUtilisateurs {
 public:
  // AInterventions may be nil; AVersionEcriture is the base's write version.
  TLecteurAncienneBaseUtilisateurs(TBaseXiUtilisateurs& ABase, IInterventionsBaseUtilisateurs* AInterventions,
                                   const TypeVersion& AVersionEcriture);

  bool DonneeSuivante() const { return FCompteurTableALire < 4; }
  // Reads the block numbered FCompteurTableALire (0 profiles, 1 users, 2 groups, 3 assignments).
  void LireDonneeSuivante(IBinaryFormatter& AFormatter);
  // The four blocks.
  void Lire(IBinaryFormatter& AFormatter);

  int32_t CompteurTableALire() const { return FCompteurTableALire; }
  uint32_t VersionProfilServeur() const { return FVersionProfilServeur; }

 private:
  void LireProfils(IBinaryFormatter& AFormatter);
  void LireUtilisateurs(IBinaryFormatter& AFormatter);
  void LireGroupes(IBinaryFormatter& AFormatter);
  void LireAffectations(IBinaryFormatter& AFormatter);

  TBaseXiUtilisateurs& FBase;
  IPtr<IInterventionsBaseUtilisateurs> FInterventions;
  TypeVersion FVersionEcriture;
  int32_t FCompteurTableALire = 0;
  uint32_t FVersionProfilServeur = 0;
};

}  // namespace nv

// Table unit of the logins by which persons connect to the maker's services (`TXiAuthentifiant`): a
// login and a password held only in their enciphered forms (68 and 28 bytes, kernel/identifiants_cryptes.h),
// for one kind of authentication and one kind of connection. A login text exists once per kind of
// connection and kind of authentication: its login index compares the deciphered texts, case ignored
// (kernel/identifiants_cryptes.h), two encipherings of one login being the same login.
//
// A new login holds the enciphered empty login and the enciphered empty password, set "initially",
// dated by the table's clock (`TAvecHorloge`, the local time unless one is injected). The empty password
// is kept as the shared base has it: whoever checks a connection against these logins must refuse it.
// Building a new login needs the process's enciphering (ExceptionChiffrementAbsent otherwise).
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/type_info.h"
#include "kernel/utilisateurs_droits.h"
#include "model/shared/horloge_tables.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeGenreAuthentifiant, uint8_t, GAut_Dravon, GAut_ENT, GAut_CAS, GAut_Vestrel)
NV_ENUM(TypeGenreConnexion, uint8_t, GConnex_PersonnelProfs, GConnex_Resp, GConnex_Eleves, GConnex_MaitresStages,
        GConnex_Academie)
NV_ENUM(TypeModificationMotDePasse, uint8_t, TMMDP_Initialisation, TMMDP_RecuperationZYV, TMMDP_Utilisateur)
// How a login is computed: from the name, from three letters of the name and two of the first name, or
// at random.
enum class TypeModeCalculLogin : uint8_t { MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire };

#define NV_TABLE_Authentifiant(E)                                                                              \
  E(Champ, uint32_t, Ident)                                                                                    \
  E(Champ, TypeGenreAuthentifiant, GenreAuthentifiant)                                                         \
  E(Champ, TypeGenreConnexion, GenreConnexion)                                                                 \
  E(Champ, TypeLoginCrypte, Login)                                                                             \
  E(Champ, TypeMotDePasseCrypte, MotDePasse)                                                                   \
  E(Champ, bool, MasquerMDP)                                                                                   \
  E(Champ, TypeModificationMotDePasse, GenreModifMDP)                                                          \
  E(Champ, TDateTime, DateModifMDP)                                                                            \
  E(Index, LoginGenreConnexionEtGenreAuth, Unique, "Login", "GenreConnexion", "GenreAuthentifiant")            \
  E(Index, GenreAuthEtGenreConnexion, NonUnique, "GenreAuthentifiant", "GenreConnexion")                       \
  E(Cle, NumeroArticleDeLoginGenreConnexionEtGenreAuth, LoginGenreConnexionEtGenreAuth, Login, GenreConnexion, \
    GenreAuthentifiant)

NV_TABLE(Authentifiant)

class TXiAuthentifiant : public TAvecHorloge<TXiAuthentifiant_Base> {
  NV_CLASSE(TXiAuthentifiant, TXiAuthentifiant_Base)
 public:
  TXiAuthentifiant() = default;

  // Emptied record; enciphered empty login and password, shown, set initially, dated now.
  void InitialiserArticle(TypeAuthentifiant& AArticle) override;
  // The same record holding the enciphered login and password given instead of the empty ones (which
  // are then not enciphered at all).
  void InitialiserArticleAvec(TypeAuthentifiant& AArticle, const TypeLoginCrypte& ALogin,
                              const TypeMotDePasseCrypte& AMotDePasse);
  // Always 0: the table has no reserved empty login.
  uint32_t NumeroArticleVide() const { return 0; }
};

}  // namespace nv

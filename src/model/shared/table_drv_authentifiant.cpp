// Generated part and rules of the logins table.
#include "model/shared/table_drv_authentifiant.h"

#include <string>

#include "kernel/identifiants_cryptes.h"

namespace nv {

// Prepares the starting record of a new login: the default path enciphers two empty texts, then
// hands them to the variant taking ready enciphered values, so both share one sequence of
// assignments.
NV_TABLE_DEFINITIONS(Authentifiant)

void TXiAuthentifiant::InitialiserArticle(TypeAuthentifiant& AArticle) {
  // Both encipherings run before the record is touched, so an ExceptionChiffrementAbsent leaves
  // AArticle as it was.
  const TypeLoginCrypte login = LoginCrypteDe(std::string());
  const TypeMotDePasseCrypte motDePasse = MotDePasseCrypteDe(std::string());
  InitialiserArticleAvec(AArticle, login, motDePasse);
}

void TXiAuthentifiant::InitialiserArticleAvec(TypeAuthentifiant& AArticle, const TypeLoginCrypte& ALogin,
                                              const TypeMotDePasseCrypte& AMotDePasse) {
  ViderArticle(AArticle);
  AArticle.MasquerMDP = false;
  AArticle.Login = ALogin;
  AArticle.MotDePasse = AMotDePasse;
  AArticle.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
  AArticle.DateModifMDP = Maintenant();
}

}  // namespace nv

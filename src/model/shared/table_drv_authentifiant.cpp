// Generated part and rules of the logins table.
#include "model/shared/table_drv_authentifiant.h"

#include <string>

#include "kernel/identifiants_cryptes.h"

namespace nv {

NV_TABLE_DEFINITIONS(Authentifiant)

void TXiAuthentifiant::InitialiserArticle(TypeAuthentifiant& AArticle) {
  ViderArticle(AArticle);
  AArticle.MasquerMDP = false;
  ChaineVersLoginCrypte(AArticle.Login, std::string());
  ChaineVersMotDePasseCrypte(AArticle.MotDePasse, std::string());
  AArticle.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
  AArticle.DateModifMDP = Maintenant();
}

}  // namespace nv

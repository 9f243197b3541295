// The address built out of an older record's address data.
#include "storage/shared/coordonnees_extraites.h"

#include "core/chaines.h"
#include "kernel/proxies_services.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "storage/shared/net_table_drv_geographie.h"

namespace nv {

namespace {

// Texts are tested untrimmed, so a lone blank counts as a datum. With SMSSeulFaitUneAdresse at its
// default, a record holding nothing but SMSAutorise still gets an address; with it false, that
// record gets none.
bool SansDonnee(const TAdresseExtraite& A) {
  for (const std::string* texte : {&A.Adresse1, &A.Adresse2, &A.Adresse3, &A.Adresse4, &A.CodePostal, &A.LibelleVille,
                                   &A.EMail, &A.TelephoneFixe, &A.NumeroPortable, &A.AutreTelephone})
    if (!texte->empty()) return false;
  return A.NumeroVille == 0 && A.NumeroPays == 0 && !(A.SMSSeulFaitUneAdresse && A.SMSAutorise);
}

}  // namespace

uint32_t CreerCoordonneesExtraites(TBaseXiDrv* ABaseXiDrv, const TAdresseExtraite& AAdresse,
                                   TConvertisseurVilleDepartement* AConvertisseurVilles) {
  if (!ABaseXiDrv || !ABaseXiDrv->FCoordonnees || SansDonnee(AAdresse)) return 0;
  // The given town number stands unless a label and a converter are both present, in which case
  // the converter receives it and may replace it. The department is otherwise left at 0.
  uint32_t ville = AAdresse.NumeroVille;
  uint32_t departement = 0;
  if (AConvertisseurVilles && !AAdresse.LibelleVille.empty())
    AConvertisseurVilles->ConvertirDepuisLibelles("", AAdresse.LibelleVille, departement, ville);
  TypeCoordonnees c;
  // The table's defaults go in first, then the extracted data over them; this is why an absent
  // dialling code can simply be skipped below.
  ABaseXiDrv->FCoordonnees->InitialiserArticle(c);
  c.Adresse1 = AAdresse.Adresse1;
  c.Adresse2 = AAdresse.Adresse2;
  c.Adresse3 = AAdresse.Adresse3;
  c.Adresse4 = AAdresse.Adresse4;
  c.CodePostal = AAdresse.CodePostal;
  c.NumeroVille = ville;
  c.NumeroDepartement = departement;
  c.NumeroPays = AAdresse.NumeroPays;
  c.EMail = AAdresse.EMail;
  c.TelephoneFixe = AAdresse.TelephoneFixe;
  if (AAdresse.IndicatifPortable) c.TelephonePortable.Indicatif = *AAdresse.IndicatifPortable;
  c.TelephonePortable.Numero = AAdresse.NumeroPortable;
  c.AutreTelephone = AAdresse.AutreTelephone;
  c.SMSAutorise = AAdresse.SMSAutorise;
  // An explicit permission wins even over an empty e-mail; without one, an e-mail of blanks only
  // gives false.
  c.EMailAutorise = AAdresse.EMailAutorise ? *AAdresse.EMailAutorise : !Rogner(AAdresse.EMail).empty();
  c.AdressePrivee = AAdresse.AdressePrivee;
  uint32_t numero = 0;
  try {
    IPtr<IServiceCoordonnees> service;
    GetService(ABaseXiDrv->ListeProxies(), service);
    service->CreerSurModele(c, numero);
  } catch (...) {
    // Clears whatever the service may have written before it threw, so a failure always answers 0.
    numero = 0;
  }
  return numero;
}

}  // namespace nv

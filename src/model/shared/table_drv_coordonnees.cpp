// Generated part and rules of the addresses table.
#include "model/shared/table_drv_coordonnees.h"

#include "model/shared/parametres_selon_pays.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_ville.h"

namespace nv {

NV_TABLE_DEFINITIONS(Coordonnees)

TXiCoordonnees::TXiCoordonnees(TXiDepartement* ATableDepartement, TXiPays* ATablePays, TXiVille* ATableVille)
    : TXiCoordonnees_Base(ATableDepartement, ATablePays, ATableVille) {
  TypeParametresSelonPays parametres;
  InitialiserParametresSelonPays(parametres);
  FIndicatifTelephoniqueDef = parametres.IndicatifTelephoniqueDef;
}

void TXiCoordonnees::InitialiserArticle(TypeCoordonnees& AArticle) {
  ViderArticle(AArticle);
  AArticle.CourrierPapierAutorise = true;
  AArticle.SMSAutorise = false;
  AArticle.EMailAutorise = false;
  AArticle.AdressePrivee = false;
  AArticle.TelephonePortable.Indicatif = FIndicatifTelephoniqueDef;
  AArticle.NumeroVille = 0;
  AArticle.NumeroDepartement = 0;
  AArticle.NumeroPays = 0;
}

uint32_t TXiCoordonnees::NumeroDepartement(uint32_t ANumeroCoordonnees) const {
  const TypeCoordonnees adresse = Get(ANumeroCoordonnees);
  if (adresse.NumeroDepartement != 0) return adresse.NumeroDepartement;
  const TArticleXi<TypeVille>* ville = FTableVille->GetArticle(adresse.NumeroVille);
  return ville ? ville->FContenu.NumeroDepartement : 0;
}

}  // namespace nv

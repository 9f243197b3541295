// Table unit of the addresses and contacts (`TXiCoordonnees`) that establishments and persons point
// to: four address lines, postcode, town, department and country (all optional references), phones,
// e-mail and what may be sent. An address without a department of its own takes its town's
// (`NumeroDepartement`).
//
// A new address allows paper mail only, and its mobile number starts with the dialling code of the
// country edition, read once when the table is built (parametres_selon_pays.h).
#pragma once

#include <cstdint>
#include <string>

#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

struct TypeTelephonePortable {
  std::string Indicatif;  // international dialling code, "+33"
  std::string Numero;
};

}  // namespace nv

NV_RECORD(nv::TypeTelephonePortable, Indicatif, Numero)

namespace nv {

#define NV_TABLE_Coordonnees(E)                                   \
  E(Champ, uint32_t, Ident)                                       \
  E(Champ, std::string, Adresse1)                                 \
  E(Champ, std::string, Adresse2)                                 \
  E(Champ, std::string, Adresse3)                                 \
  E(Champ, std::string, Adresse4)                                 \
  E(Champ, std::string, CodePostal)                               \
  E(Champ, uint32_t, NumeroVille)                                 \
  E(Champ, uint32_t, NumeroDepartement)                           \
  E(Champ, uint32_t, NumeroPays)                                  \
  E(Champ, bool, AdressePrivee)                                   \
  E(Champ, std::string, TelephoneFixe)                            \
  E(Champ, TypeTelephonePortable, TelephonePortable)              \
  E(Champ, bool, SMSAutorise)                                     \
  E(Champ, std::string, AutreTelephone)                           \
  E(Champ, std::string, EMail)                                    \
  E(Champ, bool, EMailAutorise)                                   \
  E(Champ, bool, CourrierPapierAutorise)                          \
  E(Champ, std::string, SiteInternet)                             \
  E(Table, Departement)                                           \
  E(Table, Pays)                                                  \
  E(Table, Ville)                                                 \
  E(Reference, "NumeroDepartement", Departement, NullAutorise)    \
  E(Reference, "NumeroPays", Pays, NullAutorise)                  \
  E(Reference, "NumeroVille", Ville, NullAutorise)                \
  E(Liste, NumerosArticlesDeDepartementNumero, NumeroDepartement) \
  E(Liste, NumerosArticlesDePaysNumero, NumeroPays)               \
  E(Liste, NumerosArticlesDeVilleNumero, NumeroVille)

NV_TABLE(Coordonnees)

class TXiCoordonnees : public TXiCoordonnees_Base {
  NV_CLASSE(TXiCoordonnees, TXiCoordonnees_Base)
 public:
  TXiCoordonnees(TXiDepartement* ATableDepartement, TXiPays* ATablePays, TXiVille* ATableVille);

  // Emptied record; paper mail allowed, SMS and e-mail not; the edition's mobile dialling code.
  void InitialiserArticle(TypeCoordonnees& AArticle) override;
  // The address's own department, else its town's, else 0; EExceptionArticleInexistant for a missing
  // address.
  uint32_t NumeroDepartement(uint32_t ANumeroCoordonnees) const;

  // The dialling code of the country edition, read at construction.
  std::string FIndicatifTelephoniqueDef;
};

}  // namespace nv

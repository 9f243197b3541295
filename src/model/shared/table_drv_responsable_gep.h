// Table unit of the guardians as the national GEP data delivers them (`TXiResponsableGEP`), with their
// address and telephone numbers inline. The record has no identifier: the table keeps no idents and no
// ident index (its own indexes still number from 2). Names, first address line and civility are unique
// together. A new entry has no reference and the identifier `IdPrv` `IdPrvAucun`, which the table does
// not interpret. Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "model/shared/table_declaration.h"

namespace nv {

// The `IdPrv` of a new entry.
inline constexpr uint32_t IdPrvAucun = 0xFFFFFFFFu;

#define NV_TABLE_ResponsableGEP(E)                                                          \
  E(Champ, TypeChaineCourte20, Nom)                                                         \
  E(Champ, TypeChaineCourte25, Prenoms)                                                     \
  E(Champ, TypeChaineCourte32, Adresse1)                                                    \
  E(Champ, TypeChaineCourte32, Adresse2)                                                    \
  E(Champ, TypeChaineCourte32, Adresse3)                                                    \
  E(Champ, TypeChaineCourte32, Adresse4)                                                    \
  E(Champ, TypeChaineCourte5, CodePostal)                                                   \
  E(Champ, TypeChaineCourte50, Ville)                                                       \
  E(Champ, TypeChaineCourte3, Departement)                                                  \
  E(Champ, uint32_t, NumeroPays)                                                            \
  E(Champ, TypeChaineCourte50, EMail)                                                       \
  E(Champ, TypeChaineCourte20, Telephone)                                                   \
  E(Champ, TypeChaineCourte20, TelephonePortable)                                           \
  E(Champ, TypeChaineCourte20, AutreTelephone)                                              \
  E(Champ, uint32_t, NumeroCivilite)                                                        \
  E(Champ, bool, AvecSMS)                                                                   \
  E(Champ, uint32_t, NumeroSituation)                                                       \
  E(Champ, uint32_t, NumeroProfession)                                                      \
  E(Champ, bool, AdressePrivee)                                                             \
  E(Champ, uint32_t, IdPrv)                                                                 \
  E(Table, Civilite)                                                                        \
  E(Table, Pays)                                                                            \
  E(Table, Profession)                                                                      \
  E(Table, Situation)                                                                       \
  E(ModeGestionIdent, NonIndexe)                                                            \
  E(Index, NomEtPrenoms, Unique, "Nom", "Prenoms", "Adresse1", "NumeroCivilite")            \
  E(Index, Civilite, NonUnique, "NumeroCivilite")                                           \
  E(Reference, "NumeroCivilite", Civilite, NullAutorise)                                    \
  E(Reference, "NumeroPays", Pays, NullAutorise)                                            \
  E(Reference, "NumeroProfession", Profession, NullAutorise)                                \
  E(Reference, "NumeroSituation", Situation, NullAutorise)                                  \
  E(Cle, NumeroArticleDeNomEtPrenoms, NomEtPrenoms, Nom, Prenoms, Adresse1, NumeroCivilite) \
  E(Liste, NumerosArticlesDeCiviliteNumero, NumeroCivilite)                                 \
  E(Liste, NumerosArticlesDePaysNumero, NumeroPays)                                         \
  E(Liste, NumerosArticlesDeProfessionNumero, NumeroProfession)                             \
  E(Liste, NumerosArticlesDeSituationNumero, NumeroSituation)

NV_TABLE(ResponsableGEP)

class TXiResponsableGEP : public TXiResponsableGEP_Base {
  NV_CLASSE(TXiResponsableGEP, TXiResponsableGEP_Base)
 public:
  using TXiResponsableGEP_Base::TXiResponsableGEP_Base;

  // Emptied record, no reference, `IdPrv` IdPrvAucun.
  void InitialiserArticle(TypeResponsableGEP& AArticle) override {
    ViderArticle(AArticle);
    AArticle.IdPrv = IdPrvAucun;
  }
  // Exactly when AAuxAccentsPre is False (the texts cut to their fields' capacities); otherwise accents
  // aside, blanks around the texts ignored, the given texts compared whole (recherche_sans_accents.h),
  // and the civility compared exactly. 0 when none.
  uint32_t TrouverNumeroDeNomEtPrenom(const std::string& ANom, const std::string& APrenom, const std::string& AAdresse1,
                                      uint32_t ANumeroCivilite, bool AAuxAccentsPre);
};

}  // namespace nv

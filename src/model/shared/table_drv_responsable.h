// Table unit of the pupils' legal guardians (`TXiResponsable`): names, civility, address record,
// profession and employment situation, three logins (the login and the digital-workspace login, both
// required; the CAS login), the parents'-delegate flag, the mailing flag, counts of children, and the
// guardian's identifier in the national pupil administration (`IdentSconet`, `IdentSconetAucun` when
// none). Two guardians share names only with another civility or address record. Index 3 holds every
// guardian, a national identifier at most once and any number of guardians without one.
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_coordonnees.h"

namespace nv {

// The national identifier of a guardian that has none.
inline constexpr uint32_t IdentSconetAucun = 0xFFFFFFFFu;

#define NV_TABLE_Responsable(E)                                                                                       \
  E(Champ, uint32_t, Ident)                                                                                           \
  E(Champ, std::string, Nom)                                                                                          \
  E(Champ, std::string, Prenoms)                                                                                      \
  E(Champ, uint32_t, NumeroSituation)                                                                                 \
  E(Champ, uint32_t, NumeroCivilite)                                                                                  \
  E(Champ, bool, EstExtrait)                                                                                          \
  E(Champ, uint32_t, NumeroProfession)                                                                                \
  E(Champ, uint32_t, IdentSconet)                                                                                     \
  E(Champ, bool, EstDelegue)                                                                                          \
  E(Champ, bool, DestinataireInfosGenerales)                                                                          \
  E(Champ, uint32_t, NbEnfantsACharge)                                                                                \
  E(Champ, uint32_t, NbEnfantsSecondDegre)                                                                            \
  E(Champ, uint32_t, NbEnfantsEtablissement)                                                                          \
  E(Champ, uint32_t, NumeroCoordonnees)                                                                               \
  E(Champ, uint32_t, NumeroAuthentifiant)                                                                             \
  E(Champ, uint32_t, NumeroAuthentifiantENT)                                                                          \
  E(Champ, uint32_t, NumeroAuthentifiantCAS)                                                                          \
  E(Table, Authentifiant)                                                                                             \
  E(Table, Civilite)                                                                                                  \
  E(Table, Coordonnees)                                                                                               \
  E(Table, Profession)                                                                                                \
  E(Table, Situation)                                                                                                 \
  E(Index, NomPrenomCiviliteEtCoordonnees, Unique, "Nom", "Prenoms", "NumeroCivilite", "NumeroCoordonnees")           \
  E(IndexNonUniforme, IdentSconet, "IdentSconet")                                                                     \
  E(Index, AuthentifiantENT, NonUnique, "NumeroAuthentifiantENT")                                                     \
  E(Reference, "NumeroAuthentifiant", Authentifiant, NullInterdit)                                                    \
  E(Reference, "NumeroAuthentifiantCAS", Authentifiant, NullAutorise)                                                 \
  E(Reference, "NumeroAuthentifiantENT", Authentifiant, NullInterdit)                                                 \
  E(Reference, "NumeroCivilite", Civilite, NullAutorise)                                                              \
  E(Reference, "NumeroCoordonnees", Coordonnees, NullAutorise)                                                        \
  E(Reference, "NumeroProfession", Profession, NullAutorise)                                                          \
  E(Reference, "NumeroSituation", Situation, NullAutorise)                                                            \
  E(Cle, NumeroArticleDeNomPrenomCiviliteEtCoordonnees, NomPrenomCiviliteEtCoordonnees, Nom, Prenoms, NumeroCivilite, \
    NumeroCoordonnees)                                                                                                \
  E(CleNonUniforme, NumeroArticleDIdentSconet, IdentSconet, IdentSconet)                                              \
  E(Liste, NumerosArticlesDAuthentifiantENTNumero, NumeroAuthentifiantENT)                                            \
  E(Liste, NumerosArticlesDAuthentifiantNumero, NumeroAuthentifiant)                                                  \
  E(Liste, NumerosArticlesDAuthentifiantCASNumero, NumeroAuthentifiantCAS)                                            \
  E(Liste, NumerosArticlesDeCiviliteNumero, NumeroCivilite)                                                           \
  E(Liste, NumerosArticlesDeCoordonneesNumero, NumeroCoordonnees)                                                     \
  E(Liste, NumerosArticlesDeProfessionNumero, NumeroProfession)                                                       \
  E(Liste, NumerosArticlesDeSituationNumero, NumeroSituation)

NV_TABLE(Responsable)

class TXiResponsable : public TXiResponsable_Base {
  NV_CLASSE(TXiResponsable, TXiResponsable_Base)
 public:
  using TXiResponsable_Base::TXiResponsable_Base;

  // Emptied record, then: extracted, receives the general mailings, no national identifier; no
  // civility, situation, profession, address or login.
  void InitialiserArticle(TypeResponsable& AArticle) override;
  // Index 3: unique for a national identifier, non-unique without one.
  TypeModeIndexation ModeIndexationNonUniforme(const TypeResponsable& AArticle) override {
    return AArticle.IdentSconet == IdentSconetAucun ? TypeModeIndexation::modeNonUnique
                                                    : TypeModeIndexation::modeUnique;
  }

  // The number of parents' delegates.
  uint32_t NombreTotalResponsablesDelegues() const;
  // True when the guardian exists and is a parents' delegate.
  bool EstDelegue(uint32_t ANumero) const;
  // The guardian's address record; a new address record (TXiCoordonnees::InitialiserArticle) when the
  // guardian or its address does not exist.
  TypeCoordonnees GetCoordonnees(uint32_t ANumero) const;
  // AListe cleared, then every guardian in the order of index 2 (names, civility, address).
  void GetListeArticlesNomsASC(ListeCardinal& AListe);
};

}  // namespace nv

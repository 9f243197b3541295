// Table unit of the staff members other than teachers (`TXiPersonnel`): civility, names, function,
// address record, two logins (the login, required; the CAS login), rights profile and two capacities
// (may give sanctions, may chair class councils), and the extraction flag of the user's working subset.
// Two staff members never share both names, nor both names within one function. A new staff member is
// the emptied record; every staff member is created by a user.
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationPersonnel, uint8_t, OCPE_Utilisateur)

#define NV_TABLE_Personnel(E)                                                                              \
  E(Champ, uint32_t, Ident)                                                                                \
  E(Champ, TypeOrigineCreationPersonnel, OrigineCreation)                                                  \
  E(Champ, uint32_t, NumeroCivilite)                                                                       \
  E(Champ, std::string, Nom)                                                                               \
  E(Champ, std::string, Prenom)                                                                            \
  E(Champ, uint32_t, NumeroFonction)                                                                       \
  E(Champ, uint32_t, NumeroAuthentifiant)                                                                  \
  E(Champ, uint32_t, NumeroAuthentifiantCAS)                                                               \
  E(Champ, uint32_t, NumeroCoordonnees)                                                                    \
  E(Champ, uint32_t, NumeroAutorisation)                                                                   \
  E(Champ, bool, AutoriseSanction)                                                                         \
  E(Champ, bool, PresidentConseil)                                                                         \
  E(Champ, bool, EstExtrait)                                                                               \
  E(Table, Authentifiant)                                                                                  \
  E(Table, AutorisationPersonnel)                                                                          \
  E(Table, Civilite)                                                                                       \
  E(Table, Coordonnees)                                                                                    \
  E(Table, FonctionPersonnel)                                                                              \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                                                           \
  E(Index, FonctionNomEtPrenom, Unique, "NumeroFonction", "Nom", "Prenom")                                 \
  E(Index, ExtraitNomEtPrenom, NonUnique, "!EstExtrait", "Nom", "Prenom")                                  \
  E(Index, SanctionFonctionNomEtPrenom, NonUnique, "!AutoriseSanction", "NumeroFonction", "Nom", "Prenom") \
  E(Reference, "NumeroAuthentifiant", Authentifiant, NullInterdit)                                         \
  E(Reference, "NumeroAuthentifiantCAS", Authentifiant, NullAutorise)                                      \
  E(Reference, "NumeroAutorisation", AutorisationPersonnel, NullAutorise)                                  \
  E(Reference, "NumeroCivilite", Civilite, NullAutorise)                                                   \
  E(Reference, "NumeroCoordonnees", Coordonnees, NullAutorise)                                             \
  E(Reference, "NumeroFonction", FonctionPersonnel, NullAutorise)                                          \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)                                             \
  E(Cle, NumeroArticleDeFonctionNomEtPrenom, FonctionNomEtPrenom, NumeroFonction, Nom, Prenom)             \
  E(Liste, NumerosArticlesDeFonctionNumero, NumeroFonction)                                                \
  E(Liste, NumerosArticlesDAuthentifiantNumero, NumeroAuthentifiant)                                       \
  E(Liste, NumerosArticlesDAuthentifiantCASNumero, NumeroAuthentifiantCAS)                                 \
  E(Liste, NumerosArticlesDAutorisationNumero, NumeroAutorisation)                                         \
  E(Liste, NumerosArticlesDeCiviliteNumero, NumeroCivilite)                                                \
  E(Liste, NumerosArticlesDeCoordonneesNumero, NumeroCoordonnees)

NV_TABLE(Personnel)

// The family's defaults: a new staff member is the emptied record.
class TXiPersonnel : public TXiPersonnel_Base {
  NV_CLASSE(TXiPersonnel, TXiPersonnel_Base)
 public:
  using TXiPersonnel_Base::TXiPersonnel_Base;
};

}  // namespace nv

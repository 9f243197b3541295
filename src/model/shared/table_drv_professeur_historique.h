// Table unit of the former teachers (`TXiProfesseurHistorique`): names, unique together, and civility.
// The teacher service looks a former teacher up by names, accents aside, when it creates a teacher.
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_ProfesseurHistorique(E)                       \
  E(Champ, uint32_t, Ident)                                    \
  E(Champ, std::string, Nom)                                   \
  E(Champ, std::string, Prenom)                                \
  E(Champ, uint32_t, NumeroCivilite)                           \
  E(Table, Civilite)                                           \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")               \
  E(Reference, "NumeroCivilite", Civilite, NullAutorise)       \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom) \
  E(Liste, NumerosArticlesDeCiviliteNumero, NumeroCivilite)

NV_TABLE(ProfesseurHistorique)

class TXiProfesseurHistorique : public TXiProfesseurHistorique_Base {
  NV_CLASSE(TXiProfesseurHistorique, TXiProfesseurHistorique_Base)
 public:
  using TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base;

  // Exactly when AAuxAccentsPre is False; otherwise accents aside, the names compared as they are,
  // blanks included (recherche_sans_accents.h). 0 when none.
  uint32_t TrouverNumeroDeNomEtPrenom(const std::string& ANom, const std::string& APrenom, bool AAuxAccentsPre);
};

}  // namespace nv

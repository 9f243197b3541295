// Table units of the pupils' history and statuses: the class names recorded as history
// (`TXiClasseHistorique`, unique by name), the pupils recorded as history (`TXiEleveHistorique`,
// unique by surname, first name and the exact birth date-time: two dates differing by any fraction of
// a day are two keys) and the statuses a pupil can have with their national code (`TXiStatutEleve`,
// unique long labels; several statuses may share a code). None declares a reference or keeps state
// of its own; names compare ignoring case.
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_provenance.h"

namespace nv {

#define NV_TABLE_ClasseHistorique(E) \
  E(Champ, uint32_t, Ident)          \
  E(Champ, std::string, Nom)         \
  E(Index, Nom, Unique, "Nom")       \
  E(Cle, NumeroArticleDeNom, Nom, Nom)

NV_TABLE(ClasseHistorique)

class TXiClasseHistorique : public TXiClasseHistorique_Base {
  NV_CLASSE(TXiClasseHistorique, TXiClasseHistorique_Base)
 public:
  using TXiClasseHistorique_Base::TXiClasseHistorique_Base;

  // Exactly (ignoring case) when AAuxAccentsPre is False; otherwise accents aside, the given name
  // compared whole and untrimmed with the first class at its place (recherche_sans_accents.h). 0 when
  // none.
  uint32_t TrouverNumeroDeNom(const std::string& ANom, bool AAuxAccentsPre);
};

#define NV_TABLE_EleveHistorique(E)                                                \
  E(Champ, uint32_t, Ident)                                                        \
  E(Champ, std::string, Nom)                                                       \
  E(Champ, std::string, Prenom)                                                    \
  E(Champ, TDateTime, DateDeNaissance)                                             \
  E(Index, NomPrenomEtDateDeNaissance, Unique, "Nom", "Prenom", "DateDeNaissance") \
  E(Cle, NumeroArticleDeNomPrenomEtdateDeNaissance, NomPrenomEtDateDeNaissance, Nom, Prenom, DateDeNaissance)

NV_TABLE(EleveHistorique)

class TXiEleveHistorique : public TXiEleveHistorique_Base {
  NV_CLASSE(TXiEleveHistorique, TXiEleveHistorique_Base)
 public:
  using TXiEleveHistorique_Base::TXiEleveHistorique_Base;
};

#define NV_TABLE_StatutEleve(E) NV_TABLE_LISTE_CODEE(E, TypeChaineCourte2)

NV_TABLE(StatutEleve)

class TXiStatutEleve : public TXiStatutEleve_Base {
  NV_CLASSE(TXiStatutEleve, TXiStatutEleve_Base)
 public:
  using TXiStatutEleve_Base::TXiStatutEleve_Base;
};

}  // namespace nv

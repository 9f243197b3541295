// Table unit of the pedagogical inspectors (`TXiInspecteurPedagogique`): civility, names (unique
// together), address record, the login (required) and the CAS login, and the extraction flag of the
// user's working subset (index 3: the extracted inspectors first, each group in name order). A new
// inspector is extracted. The extraction operations change the flag by local modifications, without the
// client-server checks. Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_InspecteurPedagogique(E)                                  \
  E(Champ, uint32_t, Ident)                                                \
  E(Champ, uint32_t, NumeroCivilite)                                       \
  E(Champ, std::string, Nom)                                               \
  E(Champ, std::string, Prenom)                                            \
  E(Champ, uint32_t, NumeroAuthentifiant)                                  \
  E(Champ, uint32_t, NumeroAuthentifiantCAS)                               \
  E(Champ, uint32_t, NumeroCoordonnees)                                    \
  E(Champ, bool, EstExtrait)                                               \
  E(Table, Authentifiant)                                                  \
  E(Table, Civilite)                                                       \
  E(Table, Coordonnees)                                                    \
  E(Index, NomEtPrenom, Unique, "Nom", "Prenom")                           \
  E(Index, ExtraitNomEtPrenom, NonUnique, "!EstExtrait", "Nom", "Prenom")  \
  E(Reference, "NumeroAuthentifiant", Authentifiant, NullInterdit)         \
  E(Reference, "NumeroAuthentifiantCAS", Authentifiant, NullAutorise)      \
  E(Reference, "NumeroCivilite", Civilite, NullAutorise)                   \
  E(Reference, "NumeroCoordonnees", Coordonnees, NullAutorise)             \
  E(Cle, NumeroArticleDeNomEtPrenom, NomEtPrenom, Nom, Prenom)             \
  E(Liste, NumerosArticlesDAuthentifiantNumero, NumeroAuthentifiant)       \
  E(Liste, NumerosArticlesDAuthentifiantCASNumero, NumeroAuthentifiantCAS) \
  E(Liste, NumerosArticlesDeCiviliteNumero, NumeroCivilite)                \
  E(Liste, NumerosArticlesDeCoordonneesNumero, NumeroCoordonnees)

NV_TABLE(InspecteurPedagogique)

class TXiInspecteurPedagogique : public TXiInspecteurPedagogique_Base {
  NV_CLASSE(TXiInspecteurPedagogique, TXiInspecteurPedagogique_Base)
 public:
  using TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base;

  // Emptied record, extracted, no reference.
  void InitialiserArticle(TypeInspecteurPedagogique& AArticle) override {
    ViderArticle(AArticle);
    AArticle.EstExtrait = true;
  }
  // Exactly when AAuxAccentsPre is False; otherwise accents aside, blanks around the names ignored
  // (recherche_sans_accents.h). 0 when none.
  uint32_t TrouverNumeroDeNomEtPrenom(const std::string& ANom, const std::string& APrenom, bool AAuxAccentsPre);

  // The extracted inspectors: how many, and their numbers in name order.
  uint32_t NombreArticlesExtraits();
  TCardinalDynArray NumerosArticlesExtraits();
  // Every inspector extracted.
  void ToutExtraire();
  // Afterwards exactly the inspectors of ASelection are extracted (none for an empty selection).
  void ExtraireSelection(const TCardinalDynArray& ASelection);
  // True as soon as one of the given inspectors exists and has an address record with an e-mail
  // address; False otherwise, and for an empty array.
  bool AdressesEmailDefinies(const TCardinalDynArray& AArticles) const;
};

}  // namespace nv

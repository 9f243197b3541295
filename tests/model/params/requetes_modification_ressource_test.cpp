// The resource-modification queries of a timetable base: the last modification date of a resource over
// weeks, through its linked resources (a class and its part, a part and its mother class, a group and
// its components), a pupil through its classes and parts (never its own row), a guardian (none), the
// two kinds of modification kept apart.
#include "model/params/requetes_modification_ressource.h"

#include <gtest/gtest.h>

#include <map>

#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using X = TypeGenreRessourceEx;
using M = TypeGenreModificationRessource;

TEST(RequetesModificationRessource, LastModificationDateThroughLinkedResources) {
  TBaseZyvEssai B;
  auto* q = B->FRequetesModificationRessource;
  ASSERT_NE(q, nullptr);
  const uint32_t classe = B.Classe(), partie = B.Partie(classe), autreClasse = B.Classe();
  const uint32_t groupe = B.Groupe();
  B.Composante(groupe, G::Classe, autreClasse);
  const uint32_t eleve = 1;
  B.Article(B->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
    r.GenreRessource = G::Classe;
    r.NumeroRessource = autreClasse;
    r.NumeroEleve = eleve;
  });
  // A row of dates: week -> day of January 2025.
  const auto modification = [&](X AGenre, uint32_t ANumero, M AGenreModif, std::map<int, int> AJours) {
    B.Article(B->FModificationRessource, [&](TypeModificationRessource& m) {
      m.GenreRessource = AGenre;
      m.NumeroRessource = ANumero;
      m.GenreModification = AGenreModif;
      for (const auto& [semaine, jour] : AJours) m.DatesModification[semaine - 1] = JourEssai(2025, 1, jour);
    });
  };
  modification(X::greClasse, classe, M::gmrEdt, {{2, 3}, {10, 5}});
  modification(X::grePartieDivision, partie, M::gmrEdt, {{4, 8}, {20, 30}});
  modification(X::greClasse, autreClasse, M::gmrEdt, {{1, 2}});
  modification(X::greClasse, autreClasse, M::gmrEdtActualise, {{1, 9}});
  modification(X::greEleve, eleve, M::gmrEdt, {{1, 28}});
  modification(X::greResponsable, 4, M::gmrEdt, {{1, 28}});

  struct TCas {
    const char* Nom;
    X Genre;
    uint32_t Numero;
    TypeDomaine Semaines;
    M Modification;
    int Jour;  // 0: no date
  };
  const TCas cas[] = {
      {"a class includes its part", X::greClasse, classe, SemainesEssai(1, 52), M::gmrEdt, 30},
      {"only the weeks asked", X::greClasse, classe, SemainesEssai(1, 9), M::gmrEdt, 8},
      {"a part includes its class", X::grePartieDivision, partie, SemainesEssai(1, 12), M::gmrEdt, 8},
      {"a part includes its class (class date later)", X::grePartieDivision, partie, SemainesEssai(9, 12), M::gmrEdt,
       5},
      {"a group includes its class", X::greGroupe, groupe, SemainesEssai(1, 52), M::gmrEdt, 2},
      {"the other kind of modification", X::greGroupe, groupe, SemainesEssai(1, 52), M::gmrEdtActualise, 9},
      {"a pupil through its class, not its own row", X::greEleve, eleve, SemainesEssai(1, 52), M::gmrEdt, 2},
      {"a guardian has none", X::greResponsable, 4, SemainesEssai(1, 52), M::gmrEdt, 0},
      {"no row", X::greProfesseur, 3, SemainesEssai(1, 52), M::gmrEdt, 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(q->DerniereDateDeModificationRessourceNumeroDuGenre(c.Genre, c.Numero, c.Semaines, c.Modification),
              c.Jour == 0 ? TDateTime(0) : JourEssai(2025, 1, c.Jour));
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test

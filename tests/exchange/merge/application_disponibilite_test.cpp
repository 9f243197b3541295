/*
 * Checks how applying or withdrawing an availability rewrites the stored intervals of a resource.
 * One table of cases gives the articles before, the interval applied and the articles expected
 * after; it is run on an in-memory stock and, for the cases about teachers alone, on a real base
 * that writes through its local service. Both runs turn the remaining articles into the same
 * sorted text, so one expectation serves both. Separate tests have writes refused, where the
 * answer must be false and earlier writes stay, and withdraw weeks from a range.
 */
#include "exchange/merge/application_disponibilite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/objet.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/proxies_services_locaux.h"

namespace nv {
namespace {

using G = TypeGenreDisponibilite;
using GA = TypeGenreArticleDispo;

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d = TypeDomaine::DomaineVide();
  for (int32_t s : ASemaines) d.Inclure(s);
  return d;
}

// The cases and Prof1 fill this by position, so the order of the fields matters. Debut and Fin are
// both included: cutting 3-5 out of 0-9 leaves 0-2 and 6-9.
struct TypeLigne {
  GA GenreArticle = GA::GA_Professeur;
  uint32_t NumeroArticle = 0;
  G Genre = G::GD_Voeu;
  uint32_t Debut = 0, Fin = 0;
  TypeDomaine Domaine;
};

// Declared ahead because TStockEssai::Texte uses it before its definition.
std::string TexteLigne(G AGenre, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine);

// The availability table of a few resources: articles in the order of their numbers within one key,
// as the table's index keeps them; a write can be refused after a given number of accepted ones.
class TStockEssai : public IStockDisponibilites {
 public:
  // Returns a separate list, so the caller can create or delete articles while going through it
  // without disturbing the map's iteration.
  std::vector<TypeArticleDisponibilite> Articles(GA AGenreArticle, uint32_t ANumeroArticle, G AGenre) override {
    std::vector<TypeArticleDisponibilite> r;
    for (const auto& [numero, l] : FLignes)
      if (l.GenreArticle == AGenreArticle && l.NumeroArticle == ANumeroArticle && l.Genre == AGenre)
        r.push_back({numero, l.Debut, l.Fin, l.Domaine});
    return r;
  }
  bool Creer(GA AGenreArticle, uint32_t ANumeroArticle, G AGenre, uint32_t ADebut, uint32_t AFin,
             const TypeDomaine& ADomaine) override {
    // Tested before a number is taken, so a refused creation changes nothing.
    if (!Accepter()) return false;
    // Numbers start at 1 and are not reused after a deletion.
    FLignes[++FDernier] = {AGenreArticle, ANumeroArticle, AGenre, ADebut, AFin, ADomaine};
    return true;
  }
  // An unknown number answers false, yet the attempt still counts as a write, because Accepter
  // runs first.
  bool Supprimer(uint32_t ANumero) override { return Accepter() && FLignes.erase(ANumero) == 1; }
  bool Modifier(uint32_t ANumero, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine) override {
    // The number is checked before the map is indexed, since operator[] would create an empty
    // article for an unknown one.
    if (!Accepter() || FLignes.count(ANumero) == 0) return false;
    TypeLigne& l = FLignes[ANumero];
    l.Debut = ADebut;
    l.Fin = AFin;
    l.Domaine = ADomaine;
    return true;
  }
  // Sets up the starting articles without going through Accepter, so they are neither counted nor
  // refused.
  void Ajouter(const TypeLigne& ALigne) { FLignes[++FDernier] = ALigne; }
  // Every article as "genre:debut-fin/semaines" (teacher 1 only, unless told), sorted.
  std::vector<std::string> Texte(uint32_t ANumeroArticle = 1) const {
    std::vector<std::string> r;
    for (const auto& [numero, l] : FLignes) {
      // Only the number is compared, not the kind of resource: in the case of the other resource,
      // the wish of room 1 shows up as "0:0-9/1," beside the teacher's "2:0-9/1,".
      if (l.NumeroArticle != ANumeroArticle) continue;
      r.push_back(TexteLigne(l.Genre, l.Debut, l.Fin, l.Domaine));
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  int32_t Ecritures = 0;
  int32_t RefuserApres = -1;

 private:
  // A negative limit accepts everything and counts nothing. With a limit of 1 the first call
  // compares 0 < 1 and passes, the second compares 1 < 1 and is refused, as are the later ones.
  bool Accepter() { return RefuserApres < 0 || Ecritures++ < RefuserApres; }
  std::map<uint32_t, TypeLigne> FLignes;
  uint32_t FDernier = 0;
};

TypeLigne Prof1(G AGenre, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine) {
  return {GA::GA_Professeur, 1, AGenre, ADebut, AFin, ADomaine};
}

struct TypeCasApplication {
  const char* Nom;
  std::vector<TypeLigne> Avant;
  TypeLigne Ajout;
  std::vector<std::string> Apres;
};

// The digit that opens each expected text is the value of the kind: 0 wish, 1 soft, 2 hard, 3 and
// 4 the two priorities.
const G Voeu = G::GD_Voeu, Souple = G::GD_IndisponibiliteSouple, Dure = G::GD_IndisponibiliteDure, P1 = G::GD_Priorite1,
        P2 = G::GD_Priorite2;

// A hard unavailability removes wishes and soft ones beneath it, a soft one gives way to a hard
// one, and a wish gives way to both; the two priorities replace each other and ignore the rest.
// This holds week by week: soft 0-7 on weeks 1 and 2 over hard 2-5 on week 1 keeps both weeks at
// 0-1 and 6-7, but only week 2 at 2-5. Within one kind, weeks are united where intervals overlap,
// and neighbours with equal weeks are joined.
const TypeCasApplication CasApplication[] = {
    {"une indisponibilite dure retire les voeux dessous, leurs bouts restent",
     {Prof1(Voeu, 0, 9, Semaines({1, 2}))},
     Prof1(Dure, 3, 5, Semaines({1, 2})),
     {"0:0-2/1,2,", "0:6-9/1,2,", "2:3-5/1,2,"}},
    {"une dure retire aussi les souples, sur ses seules semaines",
     {Prof1(Souple, 0, 4, Semaines({1, 2}))},
     Prof1(Dure, 0, 4, Semaines({1})),
     {"1:0-4/2,", "2:0-4/1,"}},
    {"deux intervalles voisins de meme genre et semaines n'en font qu'un",
     {Prof1(Dure, 0, 2, Semaines({1}))},
     Prof1(Dure, 3, 4, Semaines({1})),
     {"2:0-4/1,"}},
    {"un intervalle deja couvert ne change rien",
     {Prof1(Dure, 0, 9, Semaines({1}))},
     Prof1(Dure, 2, 3, Semaines({1})),
     {"2:0-9/1,"}},
    {"une souple sur une dure aux memes semaines n'ajoute rien",
     {Prof1(Dure, 2, 5, Semaines({1}))},
     Prof1(Souple, 3, 4, Semaines({1})),
     {"2:2-5/1,"}},
    {"une souple plus large garde ses bouts et ses autres semaines, sans chevauchement",
     {Prof1(Dure, 2, 5, Semaines({1}))},
     Prof1(Souple, 0, 7, Semaines({1, 2})),
     {"1:0-1/1,2,", "1:2-5/2,", "1:6-7/1,2,", "2:2-5/1,"}},
    {"un voeu cede a une dure: seules ses autres semaines restent",
     {Prof1(Dure, 0, 9, Semaines({1}))},
     Prof1(Voeu, 2, 3, Semaines({1, 2})),
     {"0:2-3/2,", "2:0-9/1,"}},
    {"un voeu cede aussi a une souple",
     {Prof1(Souple, 4, 6, Semaines({3}))},
     Prof1(Voeu, 4, 6, Semaines({3})),
     {"1:4-6/3,"}},
    {"meme genre, autres semaines: tete, recouvrement aux deux semaines, queue",
     {Prof1(Voeu, 0, 5, Semaines({1}))},
     Prof1(Voeu, 3, 8, Semaines({2})),
     {"0:0-2/1,", "0:3-5/1,2,", "0:6-8/2,"}},
    {"une priorite 1 retire la priorite 2 sur ses semaines",
     {Prof1(P2, 0, 5, Semaines({1, 2}))},
     Prof1(P1, 2, 3, Semaines({1})),
     {"3:2-3/1,", "4:0-1/1,2,", "4:2-3/2,", "4:4-5/1,2,"}},
    {"une priorite 2 retire la priorite 1; une priorite ne cede pas aux indisponibilites",
     {Prof1(P1, 0, 1, Semaines({1})), Prof1(Dure, 0, 9, Semaines({1}))},
     Prof1(P2, 0, 1, Semaines({1})),
     {"2:0-9/1,", "4:0-1/1,"}},
    {"une autre ressource n'est pas touchee",
     {{GA::GA_Professeur, 2, Voeu, 0, 9, Semaines({1})}, {GA::GA_Salle, 1, Voeu, 0, 9, Semaines({1})}},
     Prof1(Dure, 0, 9, Semaines({1})),
     {"0:0-9/1,", "2:0-9/1,"}},
    {"sans semaines rien n'est ecrit", {}, Prof1(Dure, 0, 9, TypeDomaine::DomaineVide()), {}},
};

std::string TexteLigne(G AGenre, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine) {
  std::string s =
      std::to_string(static_cast<int>(AGenre)) + ":" + std::to_string(ADebut) + "-" + std::to_string(AFin) + "/";
  // Weeks come out in ascending order, each followed by a comma, so equal domains give equal
  // texts: weeks 1 and 2 on 3-5 in kind 2 read "2:3-5/1,2,".
  for (int32_t w = 1; w <= 52; ++w)
    if (ADomaine.Contient(w)) s += std::to_string(w) + ",";
  return s;
}

class AppliquerDisponibilite : public ::testing::TestWithParam<TypeCasApplication> {};

TEST_P(AppliquerDisponibilite, LesArticlesDeLaRessource) {
  const TypeCasApplication& c = GetParam();
  TStockEssai stock;
  for (const TypeLigne& l : c.Avant) stock.Ajouter(l);
  const TypeLigne& a = c.Ajout;
  EXPECT_TRUE(
      AppliquerDisponibiliteRessource(stock, a.Genre, a.GenreArticle, a.NumeroArticle, a.Debut, a.Fin, a.Domaine));
  EXPECT_EQ(stock.Texte(), c.Apres);
}

INSTANTIATE_TEST_SUITE_P(Cas, AppliquerDisponibilite, ::testing::ValuesIn(CasApplication),
                         [](const ::testing::TestParamInfo<TypeCasApplication>& i) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the index is used instead of the sentence in Nom.
                           return "cas" + std::to_string(i.index);
                         });

// The same cases on a base whose availability service writes: the first teacher stands for resource 1,
// a second teacher for resource 2 (the cases of another kind of resource are left to the table above).
TEST(AppliquerDisponibiliteBase, LesCasSurUneBaseParSonService) {
  for (const TypeCasApplication& c : CasApplication) {
    // Only teachers are created in the base, so a case that involves a room is skipped.
    bool seulementDesProfesseurs = c.Ajout.GenreArticle == GA::GA_Professeur;
    for (const TypeLigne& l : c.Avant) seulementDesProfesseurs &= l.GenreArticle == GA::GA_Professeur;
    if (!seulementDesProfesseurs) continue;
    // One test runs all the cases, so a failure needs the case's name to be found.
    SCOPED_TRACE(c.Nom);
    test::TBaseZyvCourante b;
    // Maps the resource numbers 1 and 2 of the cases to real article numbers, through profs[n -
    // 1].
    const uint32_t profs[2] = {b.Article(*b->FProfesseur, [](TypeProfesseur& p) { p.Nom = "P1"; }),
                               b.Article(*b->FProfesseur, [](TypeProfesseur& p) { p.Nom = "P2"; })};
    UniqueObjet<TProxiesServicesLocauxZYV> liste(
        Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(b.operator->()), nullptr));
    b->SetListeProxies(liste.get());
    // The starting articles go straight into the base's table; only the call under test writes
    // through the stock.
    for (const TypeLigne& l : c.Avant)
      b.Article(*b->FDisponibilite, [&](TypeDisponibilite& d) {
        d.GenreArticle = l.GenreArticle;
        d.NumeroArticle = profs[l.NumeroArticle - 1];
        d.PlaceDebut = l.Debut;
        d.PlaceFin = l.Fin;
        d.GenreDisponibilite = l.Genre;
        d.DomaineDisponibilite = l.Domaine;
      });
    TStockDisponibilitesBase stock(*b.operator->());
    const TypeLigne& a = c.Ajout;
    EXPECT_TRUE(AppliquerDisponibiliteRessource(stock, a.Genre, a.GenreArticle, profs[a.NumeroArticle - 1], a.Debut,
                                                a.Fin, a.Domaine));
    std::vector<std::string> apres;
    for (uint32_t n : b->FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(profs[0], GA::GA_Professeur)) {
      const TypeDisponibilite d = b->FDisponibilite->Get(n);
      apres.push_back(TexteLigne(d.GenreDisponibilite, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite));
    }
    // The expected texts are in sorted order, while the table lists articles in its own.
    std::sort(apres.begin(), apres.end());
    EXPECT_EQ(apres, c.Apres);
    // The list is declared after the base and so destroyed before it; detaching it keeps the base
    // from holding a pointer to a dead object.
    b->SetListeProxies(nullptr);
  }
}

TEST(AppliquerDisponibiliteBase, SansServiceToutEcritEstRefuse) {
  test::TBaseZyvCourante b;
  const uint32_t prof = b.Article(*b->FProfesseur, [](TypeProfesseur& p) { p.Nom = "P1"; });
  // No list of proxies is set on this base, so the stock has no service to write through and the
  // creation fails.
  TStockDisponibilitesBase stock(*b.operator->());
  EXPECT_FALSE(AppliquerDisponibiliteRessource(stock, Dure, GA::GA_Professeur, prof, 0, 3, Semaines({1})));
}

TEST(AppliquerDisponibiliteRefus, UnRefusArreteEtRepondFauxSansDefaireLesAppelsPrecedents) {
  TStockEssai stock;
  stock.Ajouter(Prof1(Voeu, 0, 9, Semaines({1})));
  stock.RefuserApres = 1;  // the wish's shrinking passes, the re-creation of its head is refused
  EXPECT_FALSE(AppliquerDisponibiliteRessource(stock, Dure, GA::GA_Professeur, 1, 3, 5, Semaines({1})));
  // The single accepted write took the wish out. Its ends were not written back, nor was the hard
  // interval, and nothing restores the wish.
  EXPECT_EQ(stock.Texte(), std::vector<std::string>{});
  stock.RefuserApres = 0;
  // Teacher 2 has no article to cut, so the first write, already refused, is the creation itself.
  EXPECT_FALSE(AppliquerDisponibiliteRessource(stock, Dure, GA::GA_Professeur, 2, 3, 5, Semaines({1})));
}

TEST(RetirerDisponibilite, LesSemainesRetireesSeulesEtLesBoutsHorsDeLaPlage) {
  TStockEssai stock;
  stock.Ajouter(Prof1(Voeu, 2, 4, Semaines({1})));
  stock.Ajouter(Prof1(Voeu, 6, 9, Semaines({1, 2})));
  // 2-4 held only week 1 and disappears. 6-9 is split at the end of the range: 6-7 keeps week 2,
  // while 8-9 lies outside and keeps both weeks.
  EXPECT_TRUE(RetirerDisponibiliteRessource(stock, Voeu, GA::GA_Professeur, 1, 0, 7, Semaines({1})));
  EXPECT_EQ(stock.Texte(), (std::vector<std::string>{"0:6-7/2,", "0:8-9/1,2,"}));
}

}  // namespace
}  // namespace nv

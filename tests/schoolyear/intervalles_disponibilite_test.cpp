// The availability intervals over the real availability service: a table of (articles, operation) ->
// articles (a hard unavailability over a wish, adjacent intervals merged, a soft unavailability over a
// hard one adding nothing, a wish split round unavailabilities, overlapping week sets merged, a removal,
// the cell bits of a grid, a shorter and a longer year); and a refusal injected at each call of the
// service in turn, which leaves the resource's articles as they were.
#include "schoolyear/intervalles_disponibilite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "net/services/proxies_services_locaux.h"

namespace nv::test {
namespace NV_FICHIER {

using GA = TypeGenreArticleDispo;
using GD = TypeGenreDisponibilite;

// Shorthand for the week set running from week a to week b, so that rows and articles read as
// plain bounds; S(1, 6) holds weeks 1 to 6.
TypeDomaine S(int a, int b) { return SemainesEssai(a, b); }
template <class I>
IPtr<I> ServiceDe(TListeProxiesServicesInvocables& AListe) {
  IPtr<I> service;
  GetService(&AListe, service);
  return service;
}

// The real availability service behind a double that refuses its n-th write (0: none).
class TDisponibilitesRefusables : public TObjetInterfacable, public virtual TNonAttendu<IServiceDisponibilite> {
  NV_CLASSE(TDisponibilitesRefusables, TObjetInterfacable)
 public:
  // Keeps the real service for the forwarding calls, so it has to be fetched before the double
  // takes its place in the list.
  explicit TDisponibilitesRefusables(IPtr<IServiceDisponibilite> AVrai)
      : TObjetInterfacable(false), FVrai(std::move(AVrai)) {}
  // Like every write here, it counts first and forwards second. A refused call therefore throws
  // before the real service is reached and leaves no trace of its own in the base.
  void Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumero, TypeGenreDisponibilite AGenre, uint32_t ADebut,
             uint32_t AFin, TypeDomaineHebdomadaire ADomaine, uint32_t& ANumeroCree) override {
    Compter();
    FVrai->Creer(AGenreArticle, ANumero, AGenre, ADebut, AFin, ADomaine, ANumeroCree);
  }
  void Supprimer(uint32_t ANumero) override {
    Compter();
    FVrai->Supprimer(ANumero);
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    Compter();
    return FVrai->SupprimerTableau(ANumeros, AOption);
  }
  void ModifierPlaces(uint32_t ANumero, uint32_t ADebut, uint32_t AFin) override {
    Compter();
    FVrai->ModifierPlaces(ANumero, ADebut, AFin);
  }
  void ModifierDomaine(uint32_t ANumero, TypeDomaineHebdomadaire ADomaine) override {
    Compter();
    FVrai->ModifierDomaine(ANumero, ADomaine);
  }
  // Rank of the write to refuse, counted from 1. At 0 nothing is refused, because the counter is
  // raised before it is compared and so is at least 1.
  int Refuser = 0;
  // Writes seen since the last reset, the refused one included.
  int Appels = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceDisponibilite>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // The test is an equality, so a single call is refused and the later ones pass again. With
  // Refuser at 3, calls 1 and 2 are forwarded, call 3 throws and call 4 is forwarded.
  void Compter() {
    if (++Appels == Refuser) throw Exception("écriture refusée par le double");
  }
  IPtr<IServiceDisponibilite> FVrai;
};

// A product base with its local services, a teacher and a year of odd (first fortnight) and even weeks;
// the availability service seen through the refusing double.
class IntervallesDisponibilite : public ::testing::Test {
 protected:
  // The initializers run before the body, so Double picks up the real service while the list still
  // holds it. The body then swaps the double in.
  IntervallesDisponibilite()
      : Liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr)),
        Double(ServiceDe<IServiceDisponibilite>(*Liste)) {
    TSetupBaseXi::SetListeProxies(B.operator->(), Liste.get());
    DefinirSemaineEtAnneeEssai(B);
    TypeDomaine a, b;
    // Odd weeks go to a and even weeks to b: 1, 3, 5 and so on against 2, 4, 6 and so on.
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) (w % 2 == 1 ? a : b).Inclure(w);
    B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::H, TypeDomaine::DomainePlein());
    B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ1, a);
    B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ2, b);
    Impairs = a;
    Pairs = b;
    Prof = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "P"; });
    Autre = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Q"; });
    // The former proxy is kept so that the destructor can put it back.
    Ancien = Liste->GetProxy(IServiceDisponibilite::IID);
    // From here on, a caller asking the base's list for this service reaches the double. Had
    // Double looked the service up after this line, it would have found itself and forwarded
    // without end.
    Liste->SetProxy(IServiceDisponibilite::IID,
                    NouveauProxy(IServiceDisponibilite::IID, static_cast<IServiceDisponibilite*>(&Double)));
  }
  // The body runs while Double and Liste still exist. The former proxy goes back first, so the
  // list no longer points at a double about to be destroyed, then the base lets go of the list,
  // which is destroyed before it.
  ~IntervallesDisponibilite() override {
    Liste->SetProxy(IServiceDisponibilite::IID, Ancien);
    TSetupBaseXi::SetListeProxies(B.operator->(), nullptr);
  }

  struct TArticle {
    GD Genre;
    uint32_t Debut, Fin;
    TypeDomaine Semaines;
    uint32_t Ressource = 0;  // 0: the teacher under test
  };
  // Writes the starting articles into the availability table, each on the teacher under test
  // unless the row names another resource.
  void Poser(const std::vector<TArticle>& AArticles) {
    for (const TArticle& a : AArticles)
      B.Article(*B->FDisponibilite, [&](TypeDisponibilite& d) {
        d.GenreArticle = GA::GA_Professeur;
        d.NumeroArticle = a.Ressource != 0 ? a.Ressource : Prof;
        d.GenreDisponibilite = a.Genre;
        d.PlaceDebut = a.Debut;
        d.PlaceFin = a.Fin;
        d.DomaineDisponibilite = a.Semaines;
      });
  }
  // Every article of the teachers, sorted: "teacher kind[start..end]weeks".
  std::vector<std::string> Articles() {
    std::vector<std::string> textes;
    for (uint32_t n : B->FDisponibilite->NumerosArticlesDuGenre(GA::GA_Professeur)) {
      const TypeDisponibilite d = B->FDisponibilite->Get(n);
      // Whatever is not Prof is written "Q", which is enough while the fixture has just two
      // teachers.
      textes.push_back(std::string(d.NumeroArticle == Prof ? "P" : "Q") +
                       std::to_string(static_cast<int>(d.GenreDisponibilite)) + "[" + std::to_string(d.PlaceDebut) +
                       ".." + std::to_string(d.PlaceFin) + "]" + d.DomaineDisponibilite.ToString());
    }
    // A plain text sort, so place 10 comes before place 2. That does no harm, since the expected
    // texts are sorted the same way.
    std::sort(textes.begin(), textes.end());
    return textes;
  }
  // Must build exactly the same text as Articles, or equal articles would compare as different. A
  // wish on places 2 to 3, weeks 1 to 20, gives "P0[2..3][1..20]" on both sides.
  std::vector<std::string> Textes(std::vector<TArticle> AArticles) {
    std::vector<std::string> textes;
    for (const TArticle& a : AArticles)
      textes.push_back(std::string(a.Ressource == 0 ? "P" : "Q") + std::to_string(static_cast<int>(a.Genre)) + "[" +
                       std::to_string(a.Debut) + ".." + std::to_string(a.Fin) + "]" + a.Semaines.ToString());
    std::sort(textes.begin(), textes.end());
    return textes;
  }

  // The declaration order matters: Liste is built from B and Double from Liste, and they are
  // destroyed in the reverse order.
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TDisponibilitesRefusables Double;
  IPtr<IProxyServiceInvocable> Ancien;
  uint32_t Prof = 0, Autre = 0;
  TypeDomaine Impairs, Pairs;
};

// One row of the table: the articles before, the operation, and the full set of articles expected
// after it, in any order. A row of numbers may carry a sixth value, whose presence alone puts the
// article on the other teacher.
struct TCas {
  const char* Quoi;
  std::vector<std::vector<int>> Avant;  // kind, start, end, first week, last week
  std::function<bool(TIntervallesDisponibilite&, uint32_t AProf)> Operation;
  std::vector<std::vector<int>> Apres;
};

TEST_F(IntervallesDisponibilite, OperationsOnAResourcesArticles) {
  constexpr int V = 0, So = 1, D = 2, P1 = 3, P2 = 4;
  // Returns a closure to be run later, once the row's articles are in place. It captures by value
  // because k, s, e, a and b are gone by the time it runs.
  const auto ajouter = [](int k, int s, int e, int a, int b) {
    return [=](TIntervallesDisponibilite& AI, uint32_t AProf) {
      return AI.AjouterIntervalle(GA::GA_Professeur, AProf, static_cast<GD>(k), S(a, b), s, e);
    };
  };
  const auto enlever = [](int k, int s, int e, int a, int b) {
    return [=](TIntervallesDisponibilite& AI, uint32_t AProf) {
      return AI.EnleverGenreDeIntervalle(GA::GA_Professeur, AProf, static_cast<GD>(k), S(a, b), s, e);
    };
  };
  // Takes the old last week, then the new one. The teacher is ignored, since the shift applies to
  // the year and not to one resource.
  const auto fin = [](int a, int c) {
    return [=](TIntervallesDisponibilite& AI, uint32_t) { return AI.DecalerFinAnnee(a, c); };
  };
  // In the first row the wish covers places 2 to 6 on weeks 1 to 20 and the hard article takes
  // places 4 to 5 on weeks 1 to 10. Places 2 to 3 and 6 keep all their weeks, while 4 to 5 keep
  // only 11 to 20. In "overlap on other weeks merged", places 4 to 5 get the union of 1 to 5 and 3
  // to 8, hence 1 to 8. In the last row, the article holding weeks 35 and 36 gains 37 to 40, and
  // the one ending at 34 gains nothing.
  const TCas cas[] = {
      {"hard over a wish",
       {{V, 2, 6, 1, 20}},
       ajouter(D, 4, 5, 1, 10),
       {{V, 2, 3, 1, 20}, {V, 4, 5, 11, 20}, {V, 6, 6, 1, 20}, {D, 4, 5, 1, 10}}},
      {"soft over a wish", {{V, 2, 6, 1, 10}}, ajouter(So, 2, 6, 1, 10), {{So, 2, 6, 1, 10}}},
      {"hard over a soft one",
       {{So, 0, 9, 1, 10}},
       ajouter(D, 3, 4, 1, 10),
       {{So, 0, 2, 1, 10}, {So, 5, 9, 1, 10}, {D, 3, 4, 1, 10}}},
      {"adjacent merged", {{D, 2, 3, 1, 10}}, ajouter(D, 4, 5, 1, 10), {{D, 2, 5, 1, 10}}},
      {"adjacent on other weeks kept apart",
       {{D, 2, 3, 1, 10}},
       ajouter(D, 4, 5, 1, 9),
       {{D, 2, 3, 1, 10}, {D, 4, 5, 1, 9}}},
      {"contained adds nothing", {{D, 2, 8, 1, 10}}, ajouter(D, 4, 5, 1, 10), {{D, 2, 8, 1, 10}}},
      {"overlap on other weeks merged",
       {{D, 2, 5, 1, 5}},
       ajouter(D, 4, 7, 3, 8),
       {{D, 2, 3, 1, 5}, {D, 4, 5, 1, 8}, {D, 6, 7, 3, 8}}},
      {"soft over hard adds nothing", {{D, 2, 5, 1, 10}}, ajouter(So, 3, 4, 1, 10), {{D, 2, 5, 1, 10}}},
      {"soft over hard keeps its sides",
       {{D, 2, 3, 1, 10}},
       ajouter(So, 1, 5, 1, 10),
       {{So, 1, 1, 1, 10}, {So, 4, 5, 1, 10}, {D, 2, 3, 1, 10}}},
      {"soft over hard keeps the weeks the hard lacks",
       {{D, 2, 3, 1, 5}},
       ajouter(So, 2, 3, 1, 10),
       {{So, 2, 3, 6, 10}, {D, 2, 3, 1, 5}}},
      {"a wish split round unavailabilities",
       {{D, 3, 3, 1, 10}, {So, 6, 6, 1, 10}},
       ajouter(V, 1, 8, 1, 10),
       {{V, 1, 2, 1, 10}, {V, 4, 5, 1, 10}, {V, 7, 8, 1, 10}, {So, 6, 6, 1, 10}, {D, 3, 3, 1, 10}}},
      {"a priority clears the other",
       {{P2, 0, 9, 1, 10}},
       ajouter(P1, 4, 5, 1, 10),
       {{P2, 0, 3, 1, 10}, {P2, 6, 9, 1, 10}, {P1, 4, 5, 1, 10}}},
      {"another teacher untouched",
       {{D, 2, 3, 1, 10, 1}},
       ajouter(D, 2, 3, 1, 10),
       {{D, 2, 3, 1, 10, 1}, {D, 2, 3, 1, 10}}},
      {"removal", {{V, 2, 8, 1, 10}}, enlever(V, 4, 5, 1, 5), {{V, 2, 3, 1, 10}, {V, 4, 5, 6, 10}, {V, 6, 8, 1, 10}}},
      {"removal of every week deletes", {{V, 2, 8, 1, 10}}, enlever(V, 0, 9, 1, 10), {}},
      {"removal of another kind does nothing", {{V, 2, 8, 1, 10}}, enlever(D, 0, 9, 1, 10), {{V, 2, 8, 1, 10}}},
      {"removal across two articles",
       {{D, 0, 2, 1, 10}, {D, 5, 7, 1, 10}},
       enlever(D, 2, 5, 1, 10),
       {{D, 0, 1, 1, 10}, {D, 6, 7, 1, 10}}},
      {"a shorter year deletes emptied articles",
       {{V, 1, 2, 35, 36}, {D, 3, 4, 30, 36}},
       fin(36, 34),
       {{D, 3, 4, 30, 34}}},
      {"a longer year carries the last fortnight",
       {{D, 3, 4, 1, 36}, {V, 5, 5, 1, 34}},
       fin(36, 40),
       {{D, 3, 4, 1, 40}, {V, 5, 5, 1, 34}}},
  };
  for (const TCas& c : cas) {
    // The rows share one base, so the table is emptied first; an article left by the previous row
    // would show up in the comparison.
    for (uint32_t n : B->FDisponibilite->NumerosArticles()) B->FDisponibilite->DetruireArticle(n);
    std::vector<TArticle> avant, apres;
    // Turns rows of numbers into articles. Without a sixth value the resource stays 0, which Poser
    // and Textes both take as the teacher under test.
    const auto lire = [&](const std::vector<std::vector<int>>& ALignes, std::vector<TArticle>& AArticles) {
      for (const std::vector<int>& l : ALignes)
        AArticles.push_back({static_cast<GD>(l[0]), static_cast<uint32_t>(l[1]), static_cast<uint32_t>(l[2]),
                             S(l[3], l[4]), l.size() > 5 ? Autre : 0u});
    };
    lire(c.Avant, avant);
    lire(c.Apres, apres);
    Poser(avant);
    // A new object for each row, so no state kept in it passes from one row to the next.
    TIntervallesDisponibilite intervalles(*B.operator->());
    // True is expected even from rows that change nothing, such as "contained adds nothing": false
    // stands for a failure, not for an absence of change.
    EXPECT_TRUE(c.Operation(intervalles, Prof)) << c.Quoi;
    // Whole lists are compared, so an article too many, a duplicate or a missed merge fails just
    // as a wrong bound does.
    EXPECT_EQ(Articles(), Textes(apres)) << c.Quoi;
  }
}

TEST_F(IntervallesDisponibilite, TheCellBitsOfAGrid) {
  constexpr uint32_t Dure = 1u << 30, Souple = 1u << 29, Voeu = 1u << 28;
  // One grid per fortnight, ten places each, the first for the odd weeks. Places 1 and 2 hold
  // different values but the same hard state, so they form one article, 1 to 2. The value 7 has
  // none of the three bits yet is not zero, so places 7 and 8 come out hard. Zero cells give no
  // article.
  TypeZYVRessource grilles{TypeSimpleZYVRessource{0, Dure, Dure | Voeu, Souple, Souple | Voeu, Voeu, 0, 7, 7, 0},
                           TypeSimpleZYVRessource(10, 0)};
  // The last place of the second grid, which checks that a run still open at the end of the grid
  // is written.
  grilles[1][9] = Voeu;
  TIntervallesDisponibilite intervalles(*B.operator->());
  ASSERT_TRUE(intervalles.ReconstruireDepuisGrilles(Prof, GA::GA_Professeur, grilles, S(1, 6)));
  // Each grid applies only to its own fortnight within the weeks asked for: 1, 3, 5 for the first
  // and 2, 4, 6 for the second.
  const std::string impairs = (S(1, 6) * Impairs).ToString(), pairs = (S(1, 6) * Pairs).ToString();
  std::vector<std::string> attendus = {"P0[5..5]" + impairs, "P0[9..9]" + pairs, "P1[3..4]" + impairs,
                                       "P2[1..2]" + impairs, "P2[7..8]" + impairs};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(Articles(), attendus) << "bit 30 hard, else 29 soft, else 28 a wish, else hard; a run of one state";
}

// Each write of an operation refused in turn: the operation answers false and the resource's articles
// stand as they were; then the operation done whole.
TEST_F(IntervallesDisponibilite, ARefusalAtAnyCallLeavesTheArticlesAsBefore) {
  // Places 3 to 7 cut into both wishes and cover the soft article at place 5, so several articles
  // have to change.
  const auto hardOverWishes = [&](TIntervallesDisponibilite& AI) {
    return AI.AjouterIntervalle(GA::GA_Professeur, Prof, GD::GD_IndisponibiliteDure, S(1, 10), 3, 7);
  };
  const auto wishRoundUnavailabilities = [&](TIntervallesDisponibilite& AI) {
    return AI.AjouterIntervalle(GA::GA_Professeur, Prof, GD::GD_Voeu, S(1, 12), 0, 9);
  };
  const auto removal = [&](TIntervallesDisponibilite& AI) {
    return AI.EnleverGenreDeIntervalle(GA::GA_Professeur, Prof, GD::GD_Voeu, S(1, 5), 1, 8);
  };
  // Each of the four starting articles has weeks beyond week 4, so the cut touches them all.
  const auto shorterYear = [&](TIntervallesDisponibilite& AI) { return AI.DecalerFinAnnee(36, 4); };
  const std::function<bool(TIntervallesDisponibilite&)> operations[] = {hardOverWishes, wishRoundUnavailabilities,
                                                                        removal, shorterYear};
  for (size_t o = 0; o < std::size(operations); ++o) {
    for (uint32_t n : B->FDisponibilite->NumerosArticles()) B->FDisponibilite->DetruireArticle(n);
    // The same mix for every operation: two wishes, a soft and a hard article, with the hard one
    // at place 2 inside the first wish.
    Poser({{GD::GD_Voeu, 0, 4, S(1, 20)},
           {GD::GD_Voeu, 6, 9, S(3, 8)},
           {GD::GD_IndisponibiliteSouple, 5, 5, S(1, 10)},
           {GD::GD_IndisponibiliteDure, 2, 2, S(2, 6)}});
    // The snapshot holds contents and not article numbers, so an article deleted and created again
    // under another number still counts as unchanged.
    const std::vector<std::string> avant = Articles();
    TIntervallesDisponibilite intervalles(*B.operator->());
    int appels = 0;
    {
      // The whole operation first, on a transaction of its own rolled back, to count its writes.
      IPtr<ITransactionBase> essai = B->CreerTransaction(false);
      Double.Appels = 0;
      ASSERT_TRUE(operations[o](intervalles)) << o;
      appels = Double.Appels;
      // If the operation changed nothing, finding the articles unchanged after a refusal would
      // prove nothing.
      ASSERT_NE(Articles(), avant) << o;
      essai->Rollback();
    }
    // The refusals below start from this state, so the trial run must have been fully undone.
    ASSERT_EQ(Articles(), avant) << o;
    // At least two writes are needed for one refusal to fall after a write that succeeded, which
    // is the case where there is something to undo.
    ASSERT_GT(appels, 1) << o;
    // The articles are not laid down again between turns: each turn relies on the previous one
    // having restored them.
    for (int refus = 1; refus <= appels; ++refus) {
      // The rank is compared with the count, so the count has to restart at each turn for refus to
      // mean the n-th write of this run.
      Double.Appels = 0;
      Double.Refuser = refus;
      // The double's exception must be caught inside the operation and turned into false; if it
      // escaped, the test would fail here.
      EXPECT_FALSE(operations[o](intervalles)) << o << " refused at call " << refus;
      EXPECT_EQ(Articles(), avant) << o << " refused at call " << refus;
    }
    // Lifts the refusal, since the next operation begins with a run that must go through whole to
    // be counted.
    Double.Refuser = 0;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test

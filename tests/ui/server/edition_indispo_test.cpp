// Tests of the standard grid's edit buffer on a fixture base: the precedence of the three categories
// (a table of cases), the load of the model article's availabilities (a later row of a category
// winning, places beyond the week's cells left out), the runs written back (the last place of Monday
// and the first of Tuesday one record, the weeks outside the edited ones as loaded), the growing list's
// capacity, and the write through the base's availability service: the standard rows replaced, the
// other teachers' kept; a refusal answering false with the service's message; and, as a client calls
// it over stored tables, the records travelling in the call, the rights asked, a refusal coming back.
#include "ui/server/edition_indispo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "net/services/proxies_services_locaux.h"
#include "net/services/support/droits_appel_essai.h"
#include "services/shared/service_table.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_professeur.h"
#include "storage/shared/net_table_drv_salles.h"
#include "storage/timetable/net_table_zyv_absences.h"
#include "storage/timetable/net_table_zyv_classe.h"
#include "storage/timetable/net_table_zyv_cours.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "ui/server/support/disponibilites_essai.h"

using namespace nv;

namespace nv::test {
namespace NV_FICHIER {

using A = TypeAffDispo;
using D = TypeGenreDisponibilite;
using G = TypeGenreArticleDispo;

// Builds a week set from plain week numbers; an empty list gives the empty set, which the cases
// below also write as {}.
TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.Inclure(s);
  return d;
}

// Each case paints the same single cell twice and then reads all three categories back, so it
// shows both what the second paint gained and what the first one lost. Hard beats optional and
// optional beats wish: a stronger category takes weeks away from a weaker one, while a weaker one
// gets only the weeks no stronger one holds.
TEST(EditionIndispo, PrecedenceDesCategories) {
  const TypeDomaine edition = Semaines({1, 2, 3, 4});
  struct TCas {
    const char* Nom;
    A Avant;
    TypeDomaine DomaineAvant;
    A Peinte;
    TypeDomaine DomainePeint;
    // The expected weeks after the second paint, always in the order wish, optional, hard, since
    // the cases fill them by position.
    TypeDomaine Voeu, Souple, Dure;
  };
  // First case traced: hard holds weeks 1 and 2, optional is painted on 1 to 3, so only week 3
  // goes through and the hard weeks stay as they were. The last case paints a category with no
  // week over itself, which empties it: a paint replaces the category's weeks and does not add to
  // them.
  const TCas cas[] = {
      {"optionnelle sur une dure: les semaines dures restent",
       A::indDure,
       Semaines({1, 2}),
       A::indSouple,
       Semaines({1, 2, 3}),
       {},
       Semaines({3}),
       Semaines({1, 2})},
      {"dure sur un voeu: le voeu perd ses semaines",
       A::indVoeu,
       Semaines({1, 2, 3}),
       A::indDure,
       Semaines({2, 3}),
       Semaines({1}),
       {},
       Semaines({2, 3})},
      {"voeu sur une optionnelle: rien ne passe", A::indSouple, edition, A::indVoeu, edition, {}, edition, {}},
      {"hors des semaines éditées: rien",
       A::indVoeu,
       Semaines({1}),
       A::indDure,
       Semaines({7, 8}),
       Semaines({1}),
       {},
       {}},
      {"vider une catégorie", A::indDure, edition, A::indDure, {}, {}, {}, {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // One day of one place, so place 0 is the whole grid, and weeks 1 to 4 are the only ones that
    // can be painted.
    TAffZYV_EditionIndispo e(1, 1, edition);
    e.SetDomaine(0, c.Avant, c.DomaineAvant);
    e.SetDomaine(0, c.Peinte, c.DomainePeint);
    EXPECT_EQ(e.GetDomaine(0, A::indVoeu), c.Voeu);
    EXPECT_EQ(e.GetDomaine(0, A::indSouple), c.Souple);
    EXPECT_EQ(e.GetDomaine(0, A::indDure), c.Dure);
  }
}

// The capacity grows by half, rounded down, when an entry no longer fits: the 11th takes it from
// 10 to 15 and the 16th from 15 to 22 (15 + 7). The second loop repeats places 0 to 4 with the
// same weeks, and the 16 records at the end show that duplicates are kept.
TEST(EditionIndispo, ListeCroissante) {
  TypeBldrDisponibilite liste(G::GA_Classe, 7);
  EXPECT_EQ(liste.Capacite(), 10);
  for (uint32_t i = 0; i < 11; ++i) liste.Ajouter(i, i, D::GD_Voeu, Semaines({1}));
  EXPECT_EQ(liste.Capacite(), 15);
  for (uint32_t i = 0; i < 5; ++i) liste.Ajouter(i, i, D::GD_Voeu, Semaines({1}));
  EXPECT_EQ(liste.Capacite(), 22);
  const TTypeDisponibiliteDynArray fini = liste.Terminer();
  ASSERT_EQ(fini.size(), 16u);
  // The article and its kind are given once to the constructor and stamped on each record, as
  // Ajouter takes neither.
  EXPECT_EQ(fini[3].NumeroArticle, 7u);
  EXPECT_EQ(fini[3].GenreArticle, G::GA_Classe);
}

class EditionIndispoBase : public ::testing::Test {
 protected:
  // The standard grid is stored as the rows of a table's empty article, so a teacher and a class
  // are named as such here. Prof is an ordinary teacher whose rows must be neither loaded nor
  // replaced. No empty room is set, which the tests on rooms rely on.
  void SetUp() override {
    ProfVide = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = ""; });
    B->FProfesseur->SetNumeroArticleVide(ProfVide);
    Prof = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "P1"; });
    ClasseVide = B.Classe();
    B->FClasse->SetNumeroArticleVide(ClasseVide);
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    B->SetListeProxies(Liste.get());
  }
  // The base is given a plain pointer to the list, so it is cleared before the members are
  // destroyed; Liste, declared after B, goes first.
  void TearDown() override { B->SetListeProxies(nullptr); }
  // Puts a row straight into the table without going through the service. Both places are
  // inclusive, so 2 to 3 covers two cells.
  uint32_t Ligne(G AGenre, uint32_t AArticle, uint32_t ADebut, uint32_t AFin, D AGenreDispo,
                 const TypeDomaine& ADomaine) {
    return B.Article(*B->FDisponibilite, [&](TypeDisponibilite& d) {
      d.GenreArticle = AGenre;
      d.NumeroArticle = AArticle;
      d.PlaceDebut = ADebut;
      d.PlaceFin = AFin;
      d.GenreDisponibilite = AGenreDispo;
      d.DomaineDisponibilite = ADomaine;
    });
  }
  // An article's rows as "debut-fin/genre:semaines", sorted.
  std::vector<std::string> Lignes(G AGenre, uint32_t AArticle) const {
    return LignesDisponibilites(*B.B, AArticle, AGenre);
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t ProfVide = 0, Prof = 0, ClasseVide = 0;
};

TEST_F(EditionIndispoBase, ChargementDuModele) {
  Ligne(G::GA_Professeur, ProfVide, 2, 3, D::GD_IndisponibiliteDure, Semaines({1, 2}));
  Ligne(G::GA_Professeur, ProfVide, 3, 3, D::GD_IndisponibiliteDure, Semaines({5}));  // later, same cell: wins
  Ligne(G::GA_Professeur, ProfVide, 4, 4, D::GD_Priorite1, Semaines({6}));            // counts as optional
  // The row is cut and not dropped: of places 48 to 60, cells 48 and 49 exist in a grid of 5 days
  // by 10 places.
  Ligne(G::GA_Professeur, ProfVide, 48, 60, D::GD_Voeu, Semaines({1}));               // beyond the 50 cells
  Ligne(G::GA_Professeur, Prof, 0, 0, D::GD_Voeu, Semaines({1}));                     // another teacher
  Ligne(G::GA_Classe, ClasseVide, 1, 1, D::GD_Voeu, Semaines({1}));
  TAffZYV_EditionIndispo e(5, 10, TypeDomaine::DomainePlein());
  e.LoadFromBase(*B.operator->(), G::GA_Professeur);
  EXPECT_EQ(e.GetDomaine(2, A::indDure), Semaines({1, 2}));
  EXPECT_EQ(e.GetDomaine(3, A::indDure), Semaines({5}));
  EXPECT_EQ(e.GetDomaine(4, A::indSouple), Semaines({6}));
  EXPECT_EQ(e.GetDomaine(49, A::indVoeu), Semaines({1}));
  // Places 0 and 1 would hold a wish if the rows of the other teacher or of the class had been
  // loaded too.
  EXPECT_TRUE(e.GetDomaine(0, A::indVoeu).EstVide());
  EXPECT_TRUE(e.GetDomaine(1, A::indVoeu).EstVide());
  TAffZYV_EditionIndispo salles(5, 10, TypeDomaine::DomainePlein());
  salles.LoadFromBase(*B.operator->(), G::GA_Salle);
  EXPECT_TRUE(salles.GetListeArticles(G::GA_Salle, 0).empty());
}

TEST_F(EditionIndispoBase, LesSuitesDevenuesEnregistrements) {
  // Two days of three places, numbered on from one day to the next: 0 to 2, then 3 to 5.
  TAffZYV_EditionIndispo e(2, 3, Semaines({1, 2, 3}));
  // Monday's last place (2) and Tuesday's first (3) with equal weeks: one record.
  e.SetDomaine(2, A::indDure, Semaines({1, 2}));
  e.SetDomaine(3, A::indDure, Semaines({1, 2}));
  // Place 4 follows on in the same category, but its weeks differ from those of place 3, so it
  // starts a record of its own.
  e.SetDomaine(4, A::indDure, Semaines({1}));
  e.SetDomaine(0, A::indVoeu, Semaines({3}));
  const TTypeDisponibiliteDynArray liste = e.GetListeArticles(G::GA_Professeur, ProfVide);
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[0].GenreDisponibilite, D::GD_Voeu);
  EXPECT_EQ(liste[1].PlaceDebut, 2u);
  EXPECT_EQ(liste[1].PlaceFin, 3u);
  EXPECT_EQ(liste[1].GenreDisponibilite, D::GD_IndisponibiliteDure);
  EXPECT_EQ(liste[2].PlaceDebut, 4u);
  for (const TypeDisponibilite& d : liste) {
    EXPECT_EQ(d.Ident, 0u);
    EXPECT_EQ(d.NumeroArticle, ProfVide);
  }
}

TEST_F(EditionIndispoBase, EcritureParLeServiceGardeLesSemainesHorsPeriode) {
  Ligne(G::GA_Professeur, ProfVide, 0, 1, D::GD_IndisponibiliteDure, Semaines({1, 30}));
  Ligne(G::GA_Professeur, Prof, 5, 5, D::GD_Voeu, Semaines({2}));
  // Weeks 1 to 10 edited: week 30 is neither shown nor changed.
  TAffZYV_EditionIndispo e(5, 10, Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  e.LoadFromBase(*B.operator->(), G::GA_Professeur);
  // The row holds weeks 1 and 30; only the edited week 1 is shown.
  EXPECT_EQ(e.GetDomaine(0, A::indDure), Semaines({1}));
  // Clearing the cell removes week 1 only. Places 0 and 1 came from one row, but now differ
  // ([1,30] against [30]), so they are written back as two.
  e.SetDomaine(1, A::indDure, {});
  e.SetDomaine(7, A::indSouple, Semaines({2, 3}));
  ASSERT_TRUE(e.WriteToBase(*B.operator->(), G::GA_Professeur)) << e.DerniereErreur();
  // Each text reads places, category, weeks: "7-7/1:[2..3]" is place 7, optional, weeks 2 to 3.
  EXPECT_EQ(Lignes(G::GA_Professeur, ProfVide),
            (std::vector<std::string>{"0-0/2:[1,30]", "1-1/2:[30]", "7-7/1:[2..3]"}));
  EXPECT_EQ(Lignes(G::GA_Professeur, Prof), (std::vector<std::string>{"5-5/0:[2]"}));
  EXPECT_FALSE(e.WriteToBase(*B.operator->(), G::GA_Salle));
}

// A service whose standard rows are refused.
class TServiceRefusant : public TObjetInterfacable, public IServiceDisponibilite {
  NV_CLASSE(TServiceRefusant, TObjetInterfacable)
 public:
  TServiceRefusant() : TObjetInterfacable(true) {}
  // The test below reaches AffecterValeursStandards alone; the other members are there to complete
  // the interface and do nothing or return null.
  void CreerSurModele(TypeDisponibilite&, uint32_t&) override {}
  void Creer(TypeGenreArticleDispo, uint32_t, TypeGenreDisponibilite, uint32_t, uint32_t, TypeDomaineHebdomadaire,
             uint32_t&) override {}
  void Supprimer(uint32_t) override {}
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override { return nullptr; }
  void ModifierPlaces(uint32_t, uint32_t, uint32_t) override {}
  IPtr<IResultat> ModifierPlacesTableau(const TCardinalDynArray&, uint32_t, uint32_t,
                                        TypeOptionOperationTableau) override {
    return nullptr;
  }
  void ModifierDomaine(uint32_t, TypeDomaineHebdomadaire) override {}
  IPtr<IResultat> CopierArticle(TypeGenreArticleDispo, uint32_t, uint32_t, TypeOptionOperationTableau) override {
    return nullptr;
  }
  void AffecterStandardsATousLesArticles(TypeGenreArticleDispo) override {}
  void AffecterValeursStandards(TypeGenreArticleDispo, TTypeDisponibiliteDynArray ATab) override {
    // Counted before the throw, so the test can tell that the records did reach the service.
    Recus = ATab.size();
    throw std::runtime_error("Droits insuffisants");
  }
  size_t Recus = 0;

 protected:
  // Answers for the availability interface first, then leaves any other identifier to the base
  // class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceDisponibilite>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST_F(EditionIndispoBase, UnRefusRepondFauxAvecLeMessage) {
  IPtr<TServiceRefusant> service(Creer<TServiceRefusant>());
  TAffZYV_EditionIndispo e(5, 10, TypeDomaine::DomainePlein());
  e.SetDomaine(3, A::indDure, TypeDomaine::DomainePlein());
  // This overload takes the service and the article number directly, so the base's own list of
  // services plays no part. The exception must not escape: it becomes false, and its text is kept
  // for DerniereErreur.
  EXPECT_FALSE(e.WriteToBase(*service, ProfVide, G::GA_Professeur));
  EXPECT_EQ(service->Recus, 1u);
  EXPECT_EQ(e.DerniereErreur(), "Droits insuffisants");
  EXPECT_TRUE(Lignes(G::GA_Professeur, ProfVide).empty());
}

// As a client calls it, over stored tables: the calling-side proxy read from the serving one's
// description, the grid's records travelling in the call's stream, the rights of the request asked;
// without the modification right the refusal comes back to the client and nothing is written.
TEST(EditionIndispoClient, LesEnregistrementsVoyagentEtLesDroitsSontDemandes) {
  TStockageZYV s({&TInstanciateurProfesseur::Instancier, &TInstanciateurSalle::Instancier,
                  &TInstanciateurClasse::Instancier, &TInstanciateurCours::Instancier,
                  &TInstanciateurDisponibilite::Instancier});
  TBaseXiZYV& b = *s.BaseXi;
  UniqueObjet<TProxiesServicesLocauxZYV> liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(&b), s.NetBase));
  const uint32_t vide = ChargerArticle(*b.FProfesseur, 70, [](TypeProfesseur& p) { p.Nom = ""; });
  b.FProfesseur->SetNumeroArticleVide(vide);
  // Passed to no call, yet it decides the rights and records the questions asked, so it has to
  // stay alive until the last check.
  TDroitsAppelEnregistres droits;
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceDisponibilite> client =
      Client<IServiceDisponibilite>(*liste, invocateur, s.NetBase->ContexteSerialisation());
  ASSERT_TRUE(client);
  TAffZYV_EditionIndispo e(5, 10, TypeDomaine::DomainePlein());
  // With ten places a day, 9 ends Monday and 10 starts Tuesday; their equal weeks make them the
  // single record "9-10" expected below.
  e.SetDomaine(9, A::indDure, Semaines({3, 4}));
  e.SetDomaine(10, A::indDure, Semaines({3, 4}));
  e.SetDomaine(12, A::indVoeu, Semaines({5}));
  // No right is granted yet. The refused write leaves the buffer intact, so the same grid is sent
  // again once the right is there.
  EXPECT_FALSE(e.WriteToBase(*client, vide, G::GA_Professeur));
  EXPECT_FALSE(e.DerniereErreur().empty());
  EXPECT_EQ(b.FDisponibilite->NombreArticles(), 0u);
  droits.Droits.Accordes = {{TypeDroitDe::DE_Modifier, TypeDroitQuoi::DQ_Professeurs_Indispo}};
  ASSERT_TRUE(e.WriteToBase(*client, vide, G::GA_Professeur)) << e.DerniereErreur();
  std::vector<std::string> lignes;
  for (uint32_t n : b.FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(vide, G::GA_Professeur)) {
    const TypeDisponibilite d = b.FDisponibilite->Get(n);
    lignes.push_back(std::to_string(d.PlaceDebut) + "-" + std::to_string(d.PlaceFin) + "/" +
                     std::to_string(static_cast<int>(d.GenreDisponibilite)) + ":" + d.DomaineDisponibilite.ToString());
  }
  // Sorted as text, which is why "12-12" comes before "9-10" in the expected list.
  std::sort(lignes.begin(), lignes.end());
  EXPECT_EQ(lignes, (std::vector<std::string>{"12-12/0:[5]", "9-10/2:[3..4]"}));
  // Has to stop the test when it fails, because back() on an empty vector is undefined.
  ASSERT_FALSE(droits.Droits.Questions.empty());
  EXPECT_EQ(droits.Droits.Questions.back(), "DE_Modifier DQ_Professeurs_Indispo");
}

}  // namespace NV_FICHIER
}  // namespace nv::test

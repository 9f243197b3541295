// The site rule in a course set holding it alone, through the real evaluation of a course on a small base:
// Monday to Friday, 10 places a day, weeks 1 and 2 evaluated; a teacher, a class, a part of it and a
// group holding the class; one room on each of sites 1, 2 and 3; travel records between sites made per
// case. The course evaluated holds the teacher and the class (or the part), its sites through its rooms
// (or its own site); its cousins hold the teacher, the class, the part or the group, at a place of
// Monday, their sites through rooms on chosen weeks. What is read: per place the weeks of each site
// reason (h: pause window, t: travel, n: changes in the day), which are exactly the place's impossible
// weeks. Beside the table: a heterogeneous father evaluated, the reasons of each resource in the
// diagnostics store, the occupation storage kept from one evaluation to the next.
#include "engine/placement/contrainte_site.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/parametres_configuration.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;
using D = TypeDiagnostic;
using A = TypeGenreActivation;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
const TypeDomaine Semaines12 = W(1, 2);

constexpr TypeDiagnostics DiagnosticsSites =
    TypeDiagnostics({D::DiagSitesIncompatiblesHeureTransition, D::DiagSitesIncompatiblesDureeTrajet,
                     D::DiagSitesIncompatiblesNbTransitions});

// A site on some weeks (weeks 1 and 2 by default).
struct SiteSur {
  uint32_t Site;
  TypeDomaine Semaines = Semaines12;
};
struct CousinCas {
  uint32_t Place;
  uint32_t Duree;
  std::vector<SiteSur> Sites;
  // What it holds: the teacher, the class, its part, or the group of the class (with the class, as the
  // model completes a group's relations).
  G Par = G::Professeur;
  bool Fils = false;  // a child of a father placed at place 0
};
struct Trajet {
  uint32_t A, B;
  double Places;
};
// A travel of that many places between every two of sites 1 to 3.
std::vector<Trajet> Partout(double APlaces) {
  std::vector<Trajet> t;
  for (uint32_t a = 1; a <= 3; ++a)
    for (uint32_t b = 1; b <= 3; ++b)
      if (a != b) t.push_back({a, b, APlaces});
  return t;
}
struct Pause {
  uint32_t Numero, Position;
};

// The base, the set holding the rule alone and the values it fills.
class Monde : public TJeuContraintesEssai {
 public:
  Monde()
      : TJeuContraintesEssai(false, [](TBaseZyvEssai& ABase) {
          ABase.AnneeComplete();
          ABase.AlternerSemaines();
        }) {
    Pr = B.Professeur();
    C = B.Classe();
    C1 = B.Partie(C);
    Gr = B.Groupe();
    B.Composante(Gr, G::Classe, C);
    for (uint32_t site = 1; site <= 3; ++site) Salles[site] = SalleSurSite(site);
    Site = Creer<TContrainteSite>(&*B, DiagnosticsSites, D::DiagSitesIncompatiblesHeureTransition, nullptr);
    NouveauJeu({{3, Site}});
    Parametres().SetGenreActivation(A::ToutMoment);
    Parametres().SetMaxChangementsProfs(9);
    Parametres().SetMaxChangementsEleves(9);
  }
  TParametresSite& Parametres() { return *B->FParametresSite; }

  uint32_t Cours(E AEtat, uint32_t APlace, uint32_t ADuree, P AParente = P::CoursSimple, uint32_t APere = 0) {
    return CreerCours(
        {.Etat = AEtat, .Place = APlace, .Duree = ADuree, .Semaines = Semaines12, .Parente = AParente, .Pere = APere});
  }
  void Sites(uint32_t ACours, const std::vector<SiteSur>& ASites) {
    for (const SiteSur& s : ASites) B.Relation(ACours, G::Salle, Salles[s.Site], s.Semaines);
  }
  // The course evaluated: the teacher and the class (or its part) on weeks 1 and 2, its sites through
  // rooms.
  uint32_t Evalue(uint32_t ADuree, const std::vector<SiteSur>& ASites, G AClasse = G::Classe) {
    const uint32_t cours = Cours(E::APoser, 0, ADuree);
    B.Relation(cours, G::Professeur, Pr, Semaines12);
    B.Relation(cours, AClasse, AClasse == G::Classe ? C : C1, Semaines12);
    Sites(cours, ASites);
    return cours;
  }
  uint32_t Cousin(const CousinCas& ACousin) {
    uint32_t cours;
    if (ACousin.Fils) {
      const uint32_t pere = Cours(E::Pose, 0, 10, P::CoursPere);
      cours = Cours(E::Pose, ACousin.Place, ACousin.Duree, P::CoursFils, pere);
    } else {
      cours = Cours(E::Pose, ACousin.Place, ACousin.Duree);
    }
    switch (ACousin.Par) {
      case G::Classe: B.Relation(cours, G::Classe, C, Semaines12); break;
      case G::PartieDivision: B.Relation(cours, G::PartieDivision, C1, Semaines12); break;
      case G::Groupe:
        B.Relation(cours, G::Groupe, Gr, Semaines12);
        B.Relation(cours, G::Classe, C, Semaines12);
        break;
      default: B.Relation(cours, G::Professeur, Pr, Semaines12);
    }
    Sites(cours, ACousin.Sites);
    return cours;
  }
  void Trajets(const std::vector<Trajet>& ATrajets) {
    for (const Trajet& t : ATrajets) TrajetEntreSites(t.A, t.B, t.Places);
  }
  void Pauses(const std::vector<Pause>& APauses) {
    for (const Pause& p : APauses) {
      Parametres().SetPauseActivation(p.Numero, true);
      Parametres().SetPausePosition(p.Numero, p.Position);
    }
  }
  void Evaluer(uint32_t ACours, bool AAvecDiagnostic = false) {
    TJeuContraintesEssai::Evaluer(ACours, Semaines12, AAvecDiagnostic);
  }
  // Per place the site reasons ("4t": travel on both weeks, "4t1": on week 1 only); each place's impossible
  // weeks, out of the grid's end of day, are those of its site reasons.
  std::string Lecture() {
    std::string lecture;
    const std::pair<D, char> raisons[] = {{D::DiagSitesIncompatiblesHeureTransition, 'h'},
                                          {D::DiagSitesIncompatiblesDureeTrajet, 't'},
                                          {D::DiagSitesIncompatiblesNbTransitions, 'n'}};
    for (uint32_t p = 0; p < Grille().PlacesParSemaine; ++p) {
      TypeDomaine sites;
      for (const auto& [raison, lettre] : raisons) {
        const TypeDomaine semaines = V.DomaineDuDiagnostic(p, raison) * Semaines12;
        if (semaines.EstVide()) continue;
        sites = sites + semaines;
        if (!lecture.empty()) lecture += ' ';
        lecture += std::to_string(p) + lettre;
        if (semaines != Semaines12) lecture += std::to_string(semaines.PremiereSemaine());
      }
      const TypeDomaine horsGrille = V.DomaineDuDiagnostic(p, D::DiagHorsGrille);
      EXPECT_EQ((V.DomaineImpossible(p) - horsGrille) * Semaines12, sites - horsGrille) << "place " << p;
    }
    return lecture;
  }

  uint32_t Pr = 0, C = 0, C1 = 0, Gr = 0;  // C1 a part of C, C in the group
  uint32_t Salles[4] = {};
  TContrainteSite* Site = nullptr;  // held by the set
};

struct Cas {
  const char* Nom;
  A Mode = A::ToutMoment;
  std::vector<SiteSur> SitesEvalue;
  std::vector<CousinCas> Cousins;
  std::vector<Trajet> Trajets;
  std::string Attendu;
  uint32_t DureeEvalue = 1;
  std::vector<Pause> Pauses = {};
  uint32_t MaxProfs = 9;
  uint32_t SiteCoursEvalue = 0;  // the course's own site
  uint32_t SiteImpose = 0;
  G ClasseEvaluee = G::Classe;  // what the course evaluated holds beside the teacher
};

TEST(ContrainteSite, CasDUneJournee) {
  const std::string reste = "4t 5t 6t 7t 8t 9t";
  const Cas cas[] = {
      // Applicability.
      {"changes never allowed", A::Aucune, {{1}}, {{3, 1, {{2}}}}, {}, ""},
      {"a course without site", A::ToutMoment, {}, {{3, 1, {{2}}}}, {}, ""},
      {"a cousin without site", A::ToutMoment, {{1}}, {{3, 1, {}}}, {}, ""},
      {"the course's own site", A::ToutMoment, {}, {{3, 1, {{2}}}}, Partout(1.5), "2t 4t", 1, {}, 9, 1},
      // Same and different sites.
      {"same single site, no record", A::ToutMoment, {{1}}, {{3, 1, {{1}}}}, {}, ""},
      {"a course on two sites", A::ToutMoment, {{1}, {2}}, {{3, 1, {{1}}}}, Partout(1.5), "2t 4t"},
      {"a cousin on two sites", A::ToutMoment, {{1}}, {{3, 1, {{1}, {2}}}}, Partout(1.5), "2t 4t"},
      {"both on the same two sites", A::ToutMoment, {{1}, {2}}, {{3, 1, {{1}, {2}}}}, Partout(1.5), "2t 4t"},
      // Travel times.
      {"two places of travel", A::ToutMoment, {{1}}, {{4, 2, {{2}}}}, Partout(2.5), "2t 3t 6t 7t"},
      {"a course of two places", A::ToutMoment, {{1}}, {{4, 2, {{2}}}}, Partout(2.5), "1t 2t 3t 5t 6t 7t", 2},
      {"no time to travel", A::ToutMoment, {{1}}, {{3, 1, {{2}}}}, Partout(0.5), ""},
      {"no record at all", A::ToutMoment, {{1}}, {{3, 1, {{2}}}}, {}, "0t 1t 2t " + reste},
      {"no record back", A::ToutMoment, {{1}}, {{3, 1, {{2}}}}, {{1, 2, 1.5}}, "2t " + reste},
      {"no record there", A::ToutMoment, {{1}}, {{3, 1, {{2}}}}, {{2, 1, 1.5}}, "0t 1t 2t 4t"},
      {"a cousin opening the day", A::ToutMoment, {{1}}, {{0, 1, {{2}}}}, {}, "1t 2t 3t 4t 5t 6t 7t 8t 9t"},
      {"a cousin closing the day", A::ToutMoment, {{1}}, {{9, 1, {{2}}}}, {}, "0t 1t 2t 3t 4t 5t 6t 7t 8t"},
      {"a cousin of the class", A::ToutMoment, {{1}}, {{3, 1, {{2}}, G::Classe}}, Partout(1.5), "2t 4t"},
      {"a cousin through a group", A::ToutMoment, {{1}}, {{3, 1, {{2}}, G::Groupe}}, Partout(1.5), "2t 4t"},
      {"a part and its class's cousin",
       A::ToutMoment,
       {{1}},
       {{3, 1, {{2}}, G::Classe}},
       Partout(1.5),
       "2t 4t",
       1,
       {},
       9,
       0,
       0,
       G::PartieDivision},
      // Pauses.
      {"pauses unused at any moment", A::ToutMoment, {{1}}, {{4, 1, {{2}}}}, Partout(0.5), "", 1, {{1, 2}, {2, 6}}},
      {"the window between two pauses",
       A::SurPauses,
       {{1}},
       {{4, 1, {{2}}}},
       Partout(0.5),
       "2h 3h 5h",
       1,
       {{1, 2}, {2, 6}}},
      {"travel within the window",
       A::SurPauses,
       {{1}},
       {{4, 1, {{2}}}},
       Partout(1.5),
       "2h 3h 3t 5h 5t",
       1,
       {{1, 2}, {2, 6}}},
      {"no pause: the whole day", A::SurPauses, {{1}}, {{4, 1, {{2}}}}, Partout(0.5), "0h 1h 2h 3h 5h 6h 7h 8h 9h"},
      {"same site at the pauses", A::SurPauses, {{1}}, {{4, 1, {{1}}}}, {}, "", 1, {{1, 2}, {2, 6}}},
      {"a pause past the day's end",
       A::SurPauses,
       {{1}},
       {{4, 1, {{2}}}},
       Partout(0.5),
       "0h 1h 2h 3h 5h 6h 7h 8h 9h",
       1,
       {{1, 15}}},
      // Changes in the day.
      {"no change allowed",
       A::ToutMoment,
       {{1}},
       {{3, 1, {{2}}}},
       Partout(0.5),
       "0n 1n 2n " + std::string("4n 5n 6n 7n 8n 9n"),
       1,
       {},
       0},
      {"one change allowed", A::ToutMoment, {{1}}, {{3, 1, {{2}}}}, Partout(0.5), "", 1, {}, 1},
      {"between two cousins on one site",
       A::ToutMoment,
       {{1}},
       {{2, 1, {{2}}}, {6, 1, {{2}}}},
       Partout(0.5),
       "3n 4n 5n",
       1,
       {},
       1},
      {"between two cousins on two sites",
       A::ToutMoment,
       {{1}},
       {{2, 1, {{2}}}, {6, 1, {{3}}}},
       Partout(0.5),
       "0n 1n 3n 4n 5n 7n 8n 9n",
       1,
       {},
       1},
      {"a class is not held to the teachers' maximum",
       A::ToutMoment,
       {{1}},
       {{3, 1, {{2}}, G::Classe}},
       Partout(0.5),
       "",
       1,
       {},
       0},
      // A cousin keeping its first week's sites.
      {"a simple cousin week by week",
       A::ToutMoment,
       {{1}},
       {{3, 1, {{2, W(1, 1)}, {1, W(2, 2)}}}},
       {},
       "0t1 1t1 2t1 4t1 5t1 6t1 7t1 8t1 9t1"},
      {"a child keeps its first week",
       A::ToutMoment,
       {{1}},
       {{3, 1, {{2, W(1, 1)}, {1, W(2, 2)}}, G::Professeur, true}},
       {},
       "0t 1t 2t " + reste},
      {"a child keeps its first week, same site",
       A::ToutMoment,
       {{1}},
       {{3, 1, {{1, W(1, 1)}, {2, W(2, 2)}}, G::Professeur, true}},
       {},
       ""},
      // The course seen on a site of the caller's.
      {"a site imposed, the cousin's", A::ToutMoment, {}, {{3, 1, {{2}}}}, {}, "", 1, {}, 9, 0, 2},
      {"a site imposed, another", A::ToutMoment, {{2}}, {{3, 1, {{2}}}}, Partout(1.5), "2t 4t", 1, {}, 9, 0, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Monde m;
    m.Parametres().SetGenreActivation(c.Mode);
    m.Parametres().SetMaxChangementsProfs(c.MaxProfs);
    m.Pauses(c.Pauses);
    m.Trajets(c.Trajets);
    m.Site->SetSiteImpose(c.SiteImpose);
    const uint32_t evalue = m.Evalue(c.DureeEvalue, c.SitesEvalue, c.ClasseEvaluee);
    if (c.SiteCoursEvalue != 0) m.Modifier(evalue, [&](TypeCours& k) { k.NumeroSite = c.SiteCoursEvalue; });
    for (const CousinCas& cousin : c.Cousins) m.Cousin(cousin);
    m.Evaluer(evalue);
    EXPECT_EQ(m.Lecture(), c.Attendu);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test

namespace nv::test {
namespace NV_FICHIER {

// A heterogeneous father evaluated: it starts on its first child's site and ends on its second's, one
// change inside it. After a cousin on the end site it may not come without a travel record; before it,
// it may. With a maximum of one change a day the father's own change leaves no room after the cousin.
// Its class is evaluated through the part its first child holds; the second child, holding the whole
// class, counts for that part too.
TEST(ContrainteSite, PereEvalue) {
  struct CasPere {
    G Ressource;
    uint32_t Maximum;
    std::string Attendu;
  };
  const CasPere cas[] = {
      {G::Professeur, 9, "5t 6t 7t 8t"}, {G::Professeur, 1, "5t 5n 6t 6n 7t 7n 8t 8n"}, {G::Classe, 9, "5t 6t 7t 8t"}};
  for (const CasPere& c : cas) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.Ressource)) + " " + std::to_string(c.Maximum));
    Monde m;
    m.Parametres().SetMaxChangementsProfs(c.Maximum);
    const bool classe = c.Ressource == G::Classe;
    const uint32_t pere = m.Cours(E::APoser, 0, 2, P::CoursPere);
    m.B.Relation(pere, c.Ressource, classe ? m.C : m.Pr, Semaines12);
    for (uint32_t rang : {0u, 1u}) {
      const uint32_t fils = m.Cours(E::APoser, rang, 1, P::CoursFils, pere);
      if (!classe)
        m.B.Relation(fils, G::Professeur, m.Pr, Semaines12);
      else if (rang == 0)
        m.B.Relation(fils, G::PartieDivision, m.C1, Semaines12);
      else
        m.B.Relation(fils, G::Classe, m.C, Semaines12);
      m.Sites(fils, {{rang + 1}});
    }
    m.Cousin({5, 1, {{2}}, classe ? G::PartieDivision : G::Professeur});
    m.Evaluer(pere);
    EXPECT_EQ(m.Lecture(), c.Attendu);
  }
}

// The reasons are the resource's: the teacher's for a cousin of the teacher, the class's for a cousin of
// the class.
TEST(ContrainteSite, RaisonsDeLaRessource) {
  for (const G par : {G::Professeur, G::Classe}) {
    SCOPED_TRACE(static_cast<int>(par));
    const bool parClasse = par == G::Classe;
    Monde m;
    m.Trajets(Partout(1.5));
    const uint32_t evalue = m.Evalue(1, {{1}});
    m.Cousin({3, 1, {{2}}, par});
    m.Evaluer(evalue, true);
    EXPECT_EQ(m.Lecture(), "2t 4t");
    const TDiagnostics* diagnostics = m.Diagnostics();
    ASSERT_NE(diagnostics, nullptr);
    for (uint32_t place : {2u, 4u}) {
      const bool prof = diagnostics->DiagnosticsRessourceNumeroDuGenre(G::Professeur, m.Pr, Semaines12, place)
                            .Contient(D::DiagSitesIncompatiblesDureeTrajet);
      const bool classe = diagnostics->DiagnosticsRessourceNumeroDuGenre(G::Classe, m.C, Semaines12, place)
                              .Contient(D::DiagSitesIncompatiblesDureeTrajet);
      EXPECT_EQ(prof, !parClasse) << place;
      EXPECT_EQ(classe, parClasse) << place;
    }
  }
}

// The occupation by place and week lives in the constraint: each evaluation finds it zeroed, in the same
// storage.
TEST(ContrainteSite, OccupationReutilisee) {
  Monde m;
  const uint32_t evalue = m.Cours(E::APoser, 0, 1);
  m.B.Relation(evalue, G::Professeur, m.Pr, Semaines12);
  m.Sites(evalue, {{1}});
  const uint32_t premier = m.Cousin({3, 2, {{2}}});
  m.Evaluer(evalue);
  const TypeOccupationSite* stockage = m.Site->StockageOccupation();
  const TypeOccupationSite lue = m.Site->OccupationSite(2, 3);
  EXPECT_EQ(lue.CodeSite, 2);
  EXPECT_EQ(lue.Duree, 2);
  EXPECT_TRUE(lue.DifferentDuDebut && lue.DifferentDeLaFin);
  EXPECT_EQ(m.Site->OccupationSite(2, 4).Duree, 0);

  // The cousin moved to Tuesday.
  m.Modifier(premier, [](TypeCours& k) { k.Place = 16; });
  m.Evaluer(evalue);
  EXPECT_EQ(m.Site->StockageOccupation(), stockage);
  EXPECT_EQ(m.Site->OccupationSite(2, 3).Duree, 0);
  EXPECT_EQ(m.Site->OccupationSite(2, 16).CodeSite, 2);
  EXPECT_EQ(m.Lecture(), "10t 11t 12t 13t 14t 15t 18t 19t");
}

}  // namespace NV_FICHIER
}  // namespace nv::test

// The pupil queries of a timetable base: the pupils of a class, a part and a group, the groups of a
// pupil, the teachers a pupil meets on weeks, and each search of a compatible pupil (national number,
// number in the establishment with two agreeing fields, the name searches with their accent-blind
// second step, the first-word search ambiguous with and without accepting the first pupil, the
// date-free searches with one and three first names).
#include "model/params/requetes_eleves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using R = TypeRechercheEleveCompatible;
using V = std::vector<uint32_t>;

struct TEleveEssai {
  std::string Nom, Prenom, Prenom2, Prenom3;
  TDateTime Naissance;
  std::string NumeroNational, NumeroEtab;
};

TypeEleve EnEleve(const TEleveEssai& AEleve) {
  TypeEleve e{};
  e.Nom = AEleve.Nom;
  e.Prenom = AEleve.Prenom;
  e.Prenom2 = AEleve.Prenom2;
  e.Prenom3 = AEleve.Prenom3;
  e.InfoNaissance.Date = AEleve.Naissance;
  e.NumeroNational = AEleve.NumeroNational;
  e.NumeroDansEtablissement = AEleve.NumeroEtab;
  return e;
}

V Valeurs(const EnsembleCardinal& AEnsemble) {
  V v;
  for (uint32_t n : AEnsemble) v.push_back(n);
  return v;
}

const TDateTime J2009 = JourEssai(2009, 9, 9), J2010 = JourEssai(2010, 1, 1), J2011 = JourEssai(2011, 5, 5),
                J2012 = JourEssai(2012, 2, 2), J1999 = JourEssai(1999, 9, 9);

// Stored pupils: Dupont "Marie Anne" and "Marie Claire" born the same day, Dupont "Marie" born another
// day, Durand "Élodie" (national number 123, number E1), Martin Paul Jean Luc and Martin Paul Marc
// (no birth date), Leroy without first name.
class RequetesEleves : public ::testing::Test {
 public:
  RequetesEleves() : Q(B->FRequetesEleves) {
    MarieAnne = Eleve({"Dupont", "Marie Anne", "", "", J2010, "", ""});
    MarieClaire = Eleve({"Dupont", "Marie Claire", "", "", J2010, "", ""});
    Marie = Eleve({"Dupont", "Marie", "", "", J2009, "", ""});
    Elodie = Eleve({"Durand", "Élodie", "", "", J2011, "123", "E1"});
    PaulJeanLuc = Eleve({"Martin", "Paul", "Jean", "Luc", J2012, "", ""});
    PaulMarc = Eleve({"Martin", "Paul", "Marc", "", 0, "", ""});
    Leroy = Eleve({"Leroy", "", "", "", J2011, "", ""});
  }

  uint32_t Eleve(const TEleveEssai& AEleve) {
    return B.Article(B->FEleve, [&](TypeEleve& e) {
      const TypeEleve donne = EnEleve(AEleve);
      e.Nom = donne.Nom;
      e.Prenom = donne.Prenom;
      e.Prenom2 = donne.Prenom2;
      e.Prenom3 = donne.Prenom3;
      e.InfoNaissance.Date = donne.InfoNaissance.Date;
      e.NumeroNational = donne.NumeroNational;
      e.NumeroDansEtablissement = donne.NumeroDansEtablissement;
    });
  }
  uint32_t Membre(G AGenre, uint32_t ARessource, uint32_t AEleve) {
    return B.Article(B->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.NumeroEleve = AEleve;
    });
  }

  TBaseZyvEssai B;
  TRequetesEleves* Q;
  uint32_t MarieAnne = 0, MarieClaire = 0, Marie = 0, Elodie = 0, PaulJeanLuc = 0, PaulMarc = 0, Leroy = 0;
};

TEST_F(RequetesEleves, TheBaseCreatesThePupilQueries) { ASSERT_NE(Q, nullptr); }

// Each search alone, on the pupil it should find and on one it must not take.
TEST_F(RequetesEleves, EachSearchFindsItsPupil) {
  struct TCas {
    const char* Nom;
    TEleveEssai Cherche;
    R Recherche;
    uint32_t RequetesEleves::*Attendu;  // nil: no pupil
  };
  const TCas cas[] = {
      {"national number",
       {"Autre", "X", "", "", J1999, "123", ""},
       R::RechercheEleveCompatibleParNumeroNational,
       &RequetesEleves::Elodie},
      {"an empty national number designates nobody",
       {"Zed", "X", "", "", J1999, "", ""},
       R::RechercheEleveCompatibleParNumeroNational,
       nullptr},
      {"number, surname and accent-blind first name agree",
       {"Durand", "Elodie", "", "", J1999, "", "E1"},
       R::RechercheEleveCompatibleParNumeroDansEtabEt2Champs,
       &RequetesEleves::Elodie},
      {"number, surname and birth date agree",
       {"DURAND", "Zoé", "", "", J2011, "", "E1"},
       R::RechercheEleveCompatibleParNumeroDansEtabEt2Champs,
       &RequetesEleves::Elodie},
      {"number and surname only",
       {"Durand", "Autre", "", "", J1999, "", "E1"},
       R::RechercheEleveCompatibleParNumeroDansEtabEt2Champs,
       nullptr},
      {"number and birth date only",
       {"Autre", "Autre", "", "", J2011, "", "E1"},
       R::RechercheEleveCompatibleParNumeroDansEtabEt2Champs,
       nullptr},
      {"complete key",
       {"Dupont", "Marie Anne", "", "", J2010, "", ""},
       R::RechercheEleveCompatibleComplet,
       &RequetesEleves::MarieAnne},
      {"complete: first name differing by an accent",
       {"Durand", "Elodie", "", "", J2011, "", ""},
       R::RechercheEleveCompatibleComplet,
       &RequetesEleves::Elodie},
      {"complete: another birth date",
       {"Durand", "Elodie", "", "", J1999, "", ""},
       R::RechercheEleveCompatibleComplet,
       nullptr},
      {"first word, one candidate",
       {"Dupont", "marie", "", "", J2009, "", ""},
       R::RechercheEleveCompatiblePremierPrenom,
       &RequetesEleves::Marie},
      {"empty date",
       {"Martin", "Paul", "", "", J1999, "", ""},
       R::RechercheEleveCompatibleAvecDateVide,
       &RequetesEleves::PaulMarc},
      {"empty date, three first names: the exact key is enough",
       {"Martin", "Paul", "Autre", "Autre", J1999, "", ""},
       R::RechercheEleveCompatible3PrenomsAvecDateVide,
       &RequetesEleves::PaulMarc},
      {"empty first name",
       {"Leroy", "Jules", "", "", J2011, "", ""},
       R::RechercheEleveCompatibleAvecPrenomVide,
       &RequetesEleves::Leroy},
      {"empty first name: another birth date",
       {"Leroy", "Jules", "", "", J1999, "", ""},
       R::RechercheEleveCompatibleAvecPrenomVide,
       nullptr},
      {"without the date",
       {"Durand", "ELODIE", "", "", J1999, "", ""},
       R::RechercheEleveCompatibleSansLaDate,
       &RequetesEleves::Elodie},
      {"without the date, three first names",
       {"Martin", "Paul", "Jean", "Luc", J1999, "", ""},
       R::RechercheEleveCompatible3PrenomsSansLaDate,
       &RequetesEleves::PaulJeanLuc},
      {"without the date, a third first name differs",
       {"Martin", "Paul", "Jean", "Marc", J1999, "", ""},
       R::RechercheEleveCompatible3PrenomsSansLaDate,
       nullptr},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Q->TrouverEleveCompatible(EnEleve(c.Cherche), {c.Recherche}, false), c.Attendu ? this->*c.Attendu : 0u);
  }
}

// Searches run in order: the national number wins over the name; a search not asked for never runs.
TEST_F(RequetesEleves, SearchesRunInOrderAndOnlyWhenAsked) {
  const TypeEleve cherche = EnEleve({"Dupont", "Marie Anne", "", "", J2010, "123", ""});
  EXPECT_EQ(Q->TrouverEleveCompatible(
                cherche, {R::RechercheEleveCompatibleComplet, R::RechercheEleveCompatibleParNumeroNational}, false),
            Elodie);
  EXPECT_EQ(Q->TrouverEleveCompatible(cherche, {R::RechercheEleveCompatibleComplet}, false), MarieAnne);
  EXPECT_EQ(Q->TrouverEleveCompatible(cherche, {}, true), 0u);
}

// Dupont "Marie" born in 2010: "Marie Anne" and "Marie Claire" share the first word; the date-free search
// would find the other "Marie".
TEST_F(RequetesEleves, AFirstWordSharedByTwoPupilsIsAmbiguous) {
  const TypeEleve cherche = EnEleve({"Dupont", "Marie", "", "", J2010, "", ""});
  const TypeRecherchesEleveCompatible recherches{R::RechercheEleveCompatiblePremierPrenom,
                                                 R::RechercheEleveCompatibleSansLaDate};
  EXPECT_EQ(Q->TrouverEleveCompatible(cherche, {R::RechercheEleveCompatibleSansLaDate}, false), Marie);
  EXPECT_EQ(Q->TrouverEleveCompatible(cherche, recherches, false), 0u) << "the later searches do not run";
  EXPECT_EQ(Q->TrouverEleveCompatible(cherche, recherches, true), MarieAnne);
}

// Martin Paul, no date asked: two pupils have that first name; three first names tell them apart, but
// an ambiguous one-name search not accepted stops the three-name one, and accepted gives the first.
TEST_F(RequetesEleves, DateFreeSearchesCountTheirCandidates) {
  const TypeEleve cherche = EnEleve({"Martin", "Paul", "Jean", "Luc", J1999, "", ""});
  EXPECT_EQ(Q->TrouverEleveCompatible(cherche, {R::RechercheEleveCompatibleSansLaDate}, false), 0u);
  EXPECT_EQ(Q->TrouverEleveCompatible(cherche, {R::RechercheEleveCompatibleSansLaDate}, true), PaulMarc)
      << "the first in the name ordering: no birth date sorts first";
  EXPECT_EQ(Q->TrouverEleveCompatible(
                cherche, {R::RechercheEleveCompatibleSansLaDate, R::RechercheEleveCompatible3PrenomsSansLaDate}, false),
            0u);
  EXPECT_EQ(Q->TrouverEleveCompatible(cherche, {R::RechercheEleveCompatible3PrenomsSansLaDate}, false), PaulJeanLuc);
}

// Class X (pupils a, b), class Y (pupil c), part X1 of X (pupil a); group XY of X and Y, group PX of X1,
// group Z of Y, group E without component.
TEST_F(RequetesEleves, PupilsOfResourcesAndGroupsOfPupils) {
  const uint32_t x = B.Classe(), y = B.Classe(), x1 = B.Partie(x);
  const uint32_t xy = B.Groupe(), px = B.Groupe(), z = B.Groupe(), e = B.Groupe();
  B.Composante(xy, G::Classe, x);
  B.Composante(xy, G::Classe, y);
  B.Composante(px, G::PartieDivision, x1);
  B.Composante(z, G::Classe, y);
  Membre(G::Classe, x, Marie);
  Membre(G::Classe, x, MarieAnne);
  Membre(G::Classe, y, Leroy);
  Membre(G::PartieDivision, x1, Marie);

  EXPECT_EQ(Q->NumerosElevesDeRessourceNumeroDuGenre(x, G::Classe), (V{MarieAnne, Marie}));
  EXPECT_EQ(Q->NumerosElevesDeRessourceNumeroDuGenre(x1, G::PartieDivision), (V{Marie}));
  EXPECT_EQ(Q->NumerosElevesDeRessourceNumeroDuGenre(xy, G::Groupe), (V{MarieAnne, Marie, Leroy}));
  EXPECT_EQ(Q->NumerosElevesDeRessourceNumeroDuGenre(px, G::Groupe), (V{Marie}));
  EXPECT_EQ(Q->NumerosElevesDeRessourceNumeroDuGenre(e, G::Groupe), V{});
  EXPECT_EQ(Q->NumerosElevesDeRessourceNumeroDuGenre(x, G::Professeur), V{});

  EXPECT_EQ(Q->NumerosGroupesDeLEleveNumero(Marie), (V{xy, px}));
  EXPECT_EQ(Q->NumerosGroupesDeLEleveNumero(MarieAnne), (V{xy}));
  EXPECT_EQ(Q->NumerosGroupesDeLEleveNumero(Leroy), (V{xy, z}));
  EXPECT_EQ(Q->NumerosGroupesDeLEleveNumero(Elodie), V{});
}

// Class X: a normal course with teacher P1 on weeks 1-10, a normal course with P2 on weeks 20-30, a
// parent course with P3 and a council course with P4 on every week.
TEST_F(RequetesEleves, TeachersOfAPupilOnWeeks) {
  const uint32_t x = B.Classe();
  Membre(G::Classe, x, Marie);
  const uint32_t p1 = B.Professeur(), p2 = B.Professeur(), p3 = B.Professeur(), p4 = B.Professeur();
  const auto cours = [&](TypeStatutCours AStatut, TypeParenteCours AParente, uint32_t AProf, const TypeDomaine& AS) {
    const uint32_t k = B.Cours(AStatut, AParente);
    B.Relation(k, G::Classe, x, AS);
    B.Relation(k, G::Professeur, AProf, AS);
  };
  using S = TypeStatutCours;
  using P = TypeParenteCours;
  cours(S::EnseignementNormal, P::CoursSimple, p1, SemainesEssai(1, 10));
  cours(S::EnseignementNormal, P::CoursSimple, p2, SemainesEssai(20, 30));
  cours(S::EnseignementNormal, P::CoursPere, p3, SemainesEssai(1, 52));
  cours(S::ConseilDeClasse, P::CoursSimple, p4, SemainesEssai(1, 52));

  EnsembleCardinal profs;
  profs.Add(999);
  Q->EnsembleProfesseursDeEleveNumero(Marie, SemainesEssai(1, 52), profs);
  EXPECT_EQ(Valeurs(profs), (V{p1, p2}));
  Q->EnsembleProfesseursDeEleveNumero(Marie, SemainesEssai(5, 15), profs);
  EXPECT_EQ(Valeurs(profs), (V{p1}));
  Q->EnsembleProfesseursDeEleveNumero(Leroy, SemainesEssai(1, 52), profs);
  EXPECT_EQ(profs.Count(), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

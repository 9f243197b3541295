// The successions of two subjects of a class and their weekly order, run through the course evaluation
// in a set holding the subject rules alone (the couples and their children built from the class's
// records), on a class of five days of ten places (the afternoon from slot 5 unless a case gives a meal
// window): the forbidden succession (one-way, within the sequence, a record each way, the places the
// cousin blocks anyway, the end of the day, other subjects, a heterogeneous father's child at its
// offset, the course in the way); the imposed succession by half-days and by whole days (anchors in the
// morning and in the afternoon, a free afternoon passed over, the week's end crossed only by weekly
// cousins, the gap between two anchors, weeks without an anchor, the meal window, a course wholly in a
// refused afternoon, a father's places of the couple); the weekly order (a cousin of the first subject at
// place 10 against a course of the second of two places, two cousins, a course of the first subject
// after or before a cousin of the second, its bonus); under relaxed values, the whole-week violations
// of the imposed succession and the weekly order, and the relaxable forbidden succession.
#include "engine/placement/contraintes_successions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/gestion_violations_double.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using E = TypeEtatCours;
using I = TypeIncompatibiliteMatiereClasse;
using M = TypeModeEvaluationCours;
using P = TypeParenteCours;
using Q = TypeGenrePeriode;
using S = TypeGenreSuccessionImposee;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
const TypeDomaine Semaines14 = W(1, 4);
const TypeDomaine Impaires14 = W(1, 1) + W(3, 3);

// The diagnostics the builder gives the subject rules.
const TypeDiagnostics DiagnosticsMatieres = [] {
  TypeDiagnostics d{D::DiagSuccessionMatiere, D::DiagOrdreHebdo, D::DiagEnchainementImposeJournee,
                    D::DiagEnchainementImposeDemiJournee};
  for (auto i = static_cast<size_t>(D::DiagMatieresIncompatiblesJournee);
       i <= static_cast<size_t>(D::DiagMatieresIncompatiblesDeuxJours); ++i)
    d.Inclure(static_cast<D>(i));
  for (auto i = static_cast<size_t>(D::DiagMaximumHoraireMatiereJourneeAB);
       i <= static_cast<size_t>(D::DiagMaximumHoraireMatiereMatinOuSoirQ); ++i)
    d.Inclure(static_cast<D>(i));
  return d;
}();

// How the grid is cut: places a sequence, the half-board bounds, the free half-days.
struct Decoupage {
  uint32_t PlacesParSequence = 1;
  uint32_t DebutDemiPension = 5;
  uint32_t FinDemiPension = 5;
  TypeDemiJoursLibres Libres{};
};

// A class of five days of ten places, its subjects A, B and C, and a course set holding the subject
// rules alone.
struct Banc {
  explicit Banc(const Decoupage& ADecoupage = {}) {
    TypeParametresGrilleNouvelleBase valeurs;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(valeurs);
    valeurs.JoursOuvres = GrilleLundiVendredi.Ouvres;
    valeurs.PremierJourSemaine = GrilleLundiVendredi.PremierJour;
    valeurs.SequencesParJour = 10 / ADecoupage.PlacesParSequence;
    valeurs.PlacesParSequence = ADecoupage.PlacesParSequence;
    B.Grille->InitialiserParametresGrille(valeurs);
    TypeDemiPension dp = B.Grille->DemiPension();
    dp.FDebutDemiPension = ADecoupage.DebutDemiPension;
    dp.FFinDemiPension = ADecoupage.FinDemiPension;
    B.Grille->InitialiserDemiPension(dp);
    B.Grille->InitialiserJoursLibres(ADecoupage.Libres);
    B.Annee->CalculerSemainesAnneeScolaire();
    B.AlternerSemaines();  // every week, and the fortnights odd and even
    B->FParametresGrille->ExtractInfosBase(Grille);
    TFabriquesObjetsMoteur fabriques{};
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsCourants)] = FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsAssouplis)] = FabriquerDiagnosticsMoteur;
    EtatMoteur(*B).Construire(*B, fabriques);
    Jeu.reset(
        Creer<TJeuDeContraintesCours>(*B, Creer<TContexteContraintesCours>(*B, Grille), TypeDiagnostics(), false));
    Jeu->SetFabriqueEvaluationMeilleurePlace({});
    Jeu->AjouterContraintes(3, {Creer<TContraintesMatieres>(&*B, DiagnosticsMatieres, D::DiagAucun, nullptr)});
    V = std::make_unique<TValeursPlaces>(Grille, EtatMoteur(*B).Reserves());
    Classe = B.Classe();
    for (uint32_t* m : {&A, &Bm, &C})
      *m = B.Article(B->FMatiere, [&](TypeMatiere& AMatiere) { AMatiere.Code = "M" + std::to_string(B.FIdent); });
  }

  uint32_t Regle(I AGenre, uint32_t AMatiere1, uint32_t AMatiere2, S ASuccession = S::gsiAucune) {
    return B.Article(B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
      r.NumeroClasse = Classe;
      r.NumeroMatiere1 = AMatiere1;
      r.NumeroMatiere2 = AMatiere2;
      r.Incompatibilite = AGenre;
      r.GenreSuccessionImposee = ASuccession;
    });
  }
  // A course of the subject (its own father unless a child); a placed one by default.
  uint32_t Cours(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines = Semaines14,
                 Q APeriode = Q::SemaineAB, E AEtat = E::Pose, P AParente = P::CoursSimple, uint32_t APere = 0) {
    TypeCours k = B.NouveauCours();
    k.Etat = AEtat;
    k.Place = APlace;
    k.Duree = ADuree;
    k.DomaineCours = ASemaines;
    k.DomainePotentiel = ASemaines;
    k.Periode = APeriode;
    k.Parente = AParente;
    k.NumeroMatiere = AMatiere;
    const uint32_t n = B.CreerCours(k);
    k = B->FCours->Get(n);
    k.NumeroCoursPere = APere != 0 ? APere : n;
    B->FCours->ModifierArticle(n, k);
    if (APere != 0)
      B.Article(B->FRelationCours, [&](TypeRelationCours& ALien) {
        ALien.NumeroCoursPere = APere;
        ALien.NumeroCoursFils = n;
      });
    return n;
  }
  // A placed course of the class.
  uint32_t Cousin(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree = 1, const TypeDomaine& ASemaines = Semaines14,
                  Q APeriode = Q::SemaineAB) {
    const uint32_t k = Cours(AMatiere, APlace, ADuree, ASemaines, APeriode);
    B.Relation(k, G::Classe, Classe, ASemaines);
    return k;
  }
  // The course of the class to place.
  uint32_t Evalue(uint32_t AMatiere, uint32_t ADuree) {
    const uint32_t k = Cours(AMatiere, Grille.PlacesParSemaine, ADuree, Semaines14, Q::SemaineAB, E::APoser);
    B.Relation(k, G::Classe, Classe, Semaines14);
    return k;
  }
  // A father to place of two places over two parts of the class: a child of subject AMatiere0 at offset
  // 0, one of AMatiere1 at offset 1.
  uint32_t Pere(uint32_t AMatiere0, uint32_t AMatiere1) {
    const uint32_t pere = Cours(0, Grille.PlacesParSemaine, 2, Semaines14, Q::SemaineAB, E::APoser, P::CoursPere);
    B.Relation(pere, G::Classe, Classe, Semaines14);
    const uint32_t matieres[] = {AMatiere0, AMatiere1};
    for (uint32_t offset = 0; offset < 2; ++offset) {
      const uint32_t fils = Cours(matieres[offset], offset, 1, Semaines14, Q::SemaineAB, E::APoser, P::CoursFils, pere);
      B.Relation(fils, G::PartieDivision, B.Partie(Classe), Semaines14);
    }
    return pere;
  }
  void Evaluer(uint32_t ACours, TValeursPlaces& AValeurs, bool AAvecDiagnostic = true) {
    Jeu->AppliquerContraintesCoursNumero(ACours, Semaines14, M::meEvaluerCoursPlacesPossibles, AAvecDiagnostic, {},
                                         AValeurs);
  }
  void Evaluer(uint32_t ACours, bool AAvecDiagnostic = true) { Evaluer(ACours, *V, AAvecDiagnostic); }

  TBaseZyvEssai B;
  TypeInfoGrilleCalcul Grille{};
  UniqueObjet<TJeuDeContraintesCours> Jeu;
  std::unique_ptr<TValeursPlaces> V;
  uint32_t Classe = 0, A = 0, Bm = 0, C = 0;
};

// The start slots impossible on the week with the cause, day by day: "0:34 2:0123456789".
std::string Vue(const TValeursPlaces& AValeurs, D ACause, int ASemaine = 1) {
  std::string vue;
  const TypeInfoGrilleCalcul& g = AValeurs.InfoBase();
  for (uint32_t d = 0; d < g.JoursParSemaine; ++d) {
    std::string creneaux;
    for (uint32_t l = 0; l < g.PlacesParJour; ++l) {
      const uint32_t p = d * g.PlacesParJour + l;
      if (!AValeurs.Possible(ASemaine, p) && AValeurs.DomaineDuDiagnostic(p, ACause).Contient(ASemaine))
        creneaux += std::to_string(l);
    }
    if (creneaux.empty()) continue;
    if (!vue.empty()) vue += ' ';
    vue += std::to_string(d) + ":" + creneaux;
  }
  return vue;
}

const std::string JourEntier = "0123456789";
std::string Jours(std::initializer_list<int> AJours, const std::string& ACreneaux = JourEntier) {
  std::string vue;
  for (int d : AJours) vue += (vue.empty() ? "" : " ") + std::to_string(d) + ":" + ACreneaux;
  return vue;
}

// --- the forbidden succession ---------------------------------------------------------------------------

TEST(ContrainteSuccessionMatieres, TheFirstSubjectIsNotFollowedByTheSecondWithinASequence) {
  // The rules and courses by subject letter: 'A' first, 'B' second, 'C' another.
  struct CousinCas {
    char Matiere;
    uint32_t Place;
    uint32_t Duree = 1;
  };
  struct Cas {
    const char* Nom;
    std::vector<std::pair<char, char>> Regles;  // forbidden successions
    std::vector<CousinCas> Cousins;
    char Evalue;
    uint32_t Duree;
    std::string Attendu;  // week 1
    uint32_t PlacesParSequence = 2;
    bool AvecDiagnostic = true;
  };
  const std::vector<Cas> cas = {
      {"after a cousin of the first, the second is refused over the next sequence (not before)",
       {{'A', 'B'}},
       {{'A', 2}},
       'B',
       1,
       "0:34"},
      {"before a cousin of the second, the first is refused over the sequence before (not after)",
       {{'A', 'B'}},
       {{'B', 5}},
       'A',
       1,
       "0:34"},
      {"the second followed by the first is allowed: only the first before it is refused",
       {{'A', 'B'}},
       {{'B', 2}},
       'A',
       1,
       "0:01"},
      {"a record the other way refuses both sides", {{'A', 'B'}, {'B', 'A'}}, {{'A', 2}}, 'B', 1, "0:0134"},
      {"a sequence of one place refuses one place", {{'A', 'B'}}, {{'A', 2}}, 'B', 1, "0:3", 1},
      {"a sequence of five places stops at the day's end", {{'A', 'B'}}, {{'A', 6}}, 'B', 1, "0:789", 5},
      {"the start at which the cousin blocks the course is left to that reason",
       {{'A', 'B'}},
       {{'A', 2}},
       'B',
       2,
       "0:34"},
      {"without diagnostics no blocking place is known: that start is refused too",
       {{'A', 'B'}},
       {{'A', 2}},
       'B',
       2,
       "0:234",
       2,
       false},
      {"a cousin ending the day is followed by nothing", {{'A', 'B'}}, {{'A', 8, 2}}, 'B', 1, ""},
      {"a cousin at the first slot is preceded by nothing", {{'A', 'B'}}, {{'B', 0}}, 'A', 1, ""},
      {"another day: that day's sequence", {{'A', 'B'}}, {{'A', 32, 2}}, 'B', 1, "3:45"},
      {"a cousin of another subject", {{'A', 'B'}}, {{'C', 2}}, 'B', 1, ""},
      {"a cousin of the course's own subject", {{'A', 'B'}}, {{'B', 2}}, 'B', 1, ""},
      {"a course of neither subject has no couple", {{'A', 'B'}}, {{'A', 2}}, 'C', 1, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc banc({c.PlacesParSequence});
    const auto matiere = [&](char ALettre) { return ALettre == 'A' ? banc.A : ALettre == 'B' ? banc.Bm : banc.C; };
    for (const auto& [m1, m2] : c.Regles) banc.Regle(I::SuccessionInterdite, matiere(m1), matiere(m2));
    for (const CousinCas& k : c.Cousins) banc.Cousin(matiere(k.Matiere), k.Place, k.Duree);
    banc.Evaluer(banc.Evalue(matiere(c.Evalue), c.Duree), c.AvecDiagnostic);
    EXPECT_EQ(Vue(*banc.V, D::DiagSuccessionMatiere), c.Attendu);
  }
}

TEST(ContrainteSuccessionMatieres, TheCousinsFatherIsTheCourseInTheWayAndWeeksFollowTheCousin) {
  Banc banc({2});
  banc.Regle(I::SuccessionInterdite, banc.A, banc.Bm);
  const uint32_t cousin = banc.Cousin(banc.A, 2, 1, W(1, 2));
  banc.Evaluer(banc.Evalue(banc.Bm, 1));
  EXPECT_EQ(Vue(*banc.V, D::DiagSuccessionMatiere, 1), "0:34");
  EXPECT_EQ(Vue(*banc.V, D::DiagSuccessionMatiere, 3), "") << "the cousin is not there in week 3";
  EXPECT_EQ(banc.V->GenantsParPlace().GetTGenants(3, 1), TCardinalDynArray({cousin}));
  EXPECT_EQ(banc.V->DomaineImpossible(3), W(1, 2));
}

TEST(ContrainteSuccessionMatieres, AHeterogeneousFatherIsRefusedTheStartsPuttingItsChildOfTheSecondAfter) {
  // The child of B at offset 1: the start putting it on slot 4 is refused; the one putting it on slot 3
  // would put the other child on the cousin, a reason of its own; past the sequence nothing (a simple
  // course of B of two places is refused 3 and 4).
  Banc banc({2});
  banc.Regle(I::SuccessionInterdite, banc.A, banc.Bm);
  const uint32_t cousin = banc.Cousin(banc.A, 2);
  banc.Evaluer(banc.Pere(banc.C, banc.Bm));
  EXPECT_EQ(Vue(*banc.V, D::DiagSuccessionMatiere), "0:3");
  EXPECT_EQ(banc.V->GenantsParPlace().GetTGenants(3, 1), TCardinalDynArray({cousin}));
  // The child of B at offset 0: the starts putting it on slots 3 and 4.
  Banc autre({2});
  autre.Regle(I::SuccessionInterdite, autre.A, autre.Bm);
  autre.Cousin(autre.A, 2);
  autre.Evaluer(autre.Pere(autre.Bm, autre.C));
  EXPECT_EQ(Vue(*autre.V, D::DiagSuccessionMatiere), "0:34");
}

// --- the imposed succession ------------------------------------------------------------------------------

TEST(ContrainteSuccessionImposee, TheCourseStandsInAZoneChainedToOneHoldingTheCouple) {
  struct CousinCas {
    uint32_t Place;
    uint32_t Duree = 1;
    TypeDomaine Semaines = Semaines14;
    Q Periode = Q::SemaineAB;
    char Matiere = 'A';
  };
  struct Cas {
    const char* Nom;
    std::vector<CousinCas> Cousins;
    std::string Attendu;  // week 1
    S Genre = S::gsiDemiJournee;
    Decoupage Grille = {};
    uint32_t Duree = 1;
    int Semaine = 1;
  };
  TypeDemiJoursLibres apresMidi2Libre{};
  apresMidi2Libre[static_cast<size_t>(TypeDemiJournee::ApresMidi)][2] = true;
  const Decoupage fenetre{1, 4, 6};
  const std::string T = JourEntier, T9 = "012345678";
  const std::vector<Cas> cas = {
      {"no cousin of the couple: nothing", {}, ""},
      {"a cousin of another subject is no anchor", {{22, 1, Semaines14, Q::SemaineAB, 'C'}}, ""},
      {"a morning held: the afternoon before and that day allowed", {{22}}, "0:" + T + " 1:01234 3:" + T + " 4:" + T},
      {"an afternoon held: that day and the next morning allowed", {{27}}, "0:" + T + " 1:" + T + " 3:56789 4:" + T},
      {"a free afternoon is passed over: the next morning joins the chain",
       {{22}},
       "0:" + T + " 1:01234 3:56789 4:" + T,
       S::gsiDemiJournee,
       {1, 5, 5, apresMidi2Libre}},
      {"the last afternoon of a fortnightly cousin does not chain to the first morning",
       {{47, 1, Impaires14, Q::SemaineA}},
       Jours({0, 1, 2, 3})},
      {"a weekly cousin's does", {{47}}, "0:56789 " + Jours({1, 2, 3})},
      {"a gap between two anchors is the only zone allowed", {{12}, {22}}, "0:" + T + " 1:01234 " + Jours({2, 3, 4})},
      {"weeks without an anchor forbid nothing", {{22, 1, W(1, 2)}}, "", S::gsiDemiJournee, {}, 1, 3},
      {"by whole days (J+1): the day before, that day and the day after allowed", {{22}}, Jours({0, 4}), S::gsiJplus1},
      {"a record without kind chains whole days too", {{22}}, Jours({0, 4}), S::gsiAucune},
      {"no meal window: a course wholly in a refused afternoon is refused",
       {{27}},
       "0:012345 1:012345 3:5 4:012345",
       S::gsiDemiJournee,
       {},
       5},
      {"a meal window: a course whose first place falls in a refused morning is refused",
       {{22}},
       "0:" + T9 + " 1:0123 3:" + T9 + " 4:" + T9,
       S::gsiDemiJournee,
       fenetre,
       2},
      {"a meal window: a course whose last place falls in a refused afternoon is refused",
       {{27}},
       "0:" + T9 + " 1:" + T9 + " 3:5678 4:" + T9,
       S::gsiDemiJournee,
       fenetre,
       2},
      {"a cousin within the meal window holds both half-days",
       {{24, 2}},
       "0:" + T + " 1:0123 3:6789 4:" + T,
       S::gsiDemiJournee,
       fenetre},
  };

  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc banc(c.Grille);
    banc.Regle(I::SuccessionImposee, banc.A, banc.Bm, c.Genre);
    for (const CousinCas& k : c.Cousins)
      banc.Cousin(k.Matiere == 'A' ? banc.A : banc.C, k.Place, k.Duree, k.Semaines, k.Periode);
    banc.Evaluer(banc.Evalue(banc.Bm, c.Duree));
    const D cause =
        c.Genre == S::gsiDemiJournee ? D::DiagEnchainementImposeDemiJournee : D::DiagEnchainementImposeJournee;
    EXPECT_EQ(Vue(*banc.V, cause, c.Semaine), c.Attendu);
  }
}

TEST(ContrainteSuccessionImposee, AFathersPlacesOfTheCoupleAreTheOnesJudged) {
  // The child of B at offset 0, another subject at offset 1: a start of the father is in a refused
  // morning when its child of B is (a simple course of two places refuses 0-3).
  Banc banc;
  banc.Regle(I::SuccessionImposee, banc.A, banc.Bm, S::gsiDemiJournee);
  banc.Cousin(banc.A, 22);
  banc.Evaluer(banc.Pere(banc.Bm, banc.C));
  EXPECT_EQ(Vue(*banc.V, D::DiagEnchainementImposeDemiJournee), "0:012345678 1:01234 3:012345678 4:012345678");
}

TEST(ContrainteSuccessionImposee, ChainsStopAtTheFirstZoneNotFreeOrBackAtTheirStart) {
  using Z = TypePlageJour;
  constexpr auto matin = static_cast<size_t>(TypeDemiJournee::Matin);
  constexpr auto soir = static_cast<size_t>(TypeDemiJournee::ApresMidi);
  // A child made directly under a couple of the record, outside any set.
  const auto chaines = [](const TypeDemiJoursLibres& ALibres, auto AVerifier) {
    Banc banc({1, 5, 5, ALibres});
    banc.B->FContrainteMatiereClasse->AccederParNumero(
        banc.Regle(I::SuccessionImposee, banc.A, banc.Bm, S::gsiDemiJournee));
    UniqueObjet<TContrainteCoupleMatieres> couple(
        Creer<TContrainteCoupleMatieres>(&*banc.B, DiagnosticsMatieres, nullptr));
    UniqueObjet<TContrainteSuccessionImposee> imposee(
        Creer<TContrainteSuccessionImposee>(&*banc.B, TypeDiagnostics{D::DiagEnchainementImposeDemiJournee},
                                            D::DiagEnchainementImposeJournee, couple.get()));
    imposee->Initialiser(*banc.V, Semaines14);
    EXPECT_FALSE(imposee->ParJoursEntiers());
    AVerifier(*imposee);
    imposee->Finaliser(*banc.V, Semaines14);
  };
  TypeDemiJoursLibres apresMidi2{};
  apresMidi2[soir][2] = true;
  chaines(apresMidi2, [](const TContrainteSuccessionImposee& AImposee) {
    TypePlagesConnexes chaine;
    AImposee.ChainerPlage(2, Z::cMatin, true, chaine);
    EXPECT_EQ(chaine, (TypePlagesConnexes{{2, Z::cSoir, false}, {3, Z::cMatin, false}}));
    AImposee.ChainerPlage(3, Z::cMatin, false, chaine);
    EXPECT_EQ(chaine, (TypePlagesConnexes{{2, Z::cSoir, false}, {2, Z::cMatin, false}}));
    AImposee.ChainerPlage(4, Z::cSoir, true, chaine);
    EXPECT_EQ(chaine, (TypePlagesConnexes{{0, Z::cMatin, true}}));
    AImposee.ChainerPlage(0, Z::cMatin, false, chaine);
    EXPECT_EQ(chaine, (TypePlagesConnexes{{4, Z::cSoir, true}}));
  });
  // Every half-day free but one: its chain goes round the week back to it.
  TypeDemiJoursLibres presqueTous{};
  for (size_t d = 0; d < 7; ++d) presqueTous[matin][d] = presqueTous[soir][d] = true;
  presqueTous[matin][1] = false;
  chaines(presqueTous, [](const TContrainteSuccessionImposee& AImposee) {
    TypePlagesConnexes chaine;
    AImposee.ChainerPlage(1, Z::cMatin, true, chaine);
    ASSERT_EQ(chaine.size(), 10u);
    EXPECT_EQ(chaine.front(), (TypePlageConnexe{1, Z::cSoir, false}));
    EXPECT_EQ(chaine[7], (TypePlageConnexe{0, Z::cMatin, true})) << "past the last day";
    EXPECT_EQ(chaine.back(), (TypePlageConnexe{1, Z::cMatin, true}));
  });
}

// --- the weekly order ------------------------------------------------------------------------------------

TEST(ContrainteOrdreHebdo, TheFirstCourseOfTheFirstSubjectComesBeforeThoseOfTheSecond) {
  struct CousinCas {
    char Matiere;
    uint32_t Place;
    uint32_t Duree = 1;
    TypeDomaine Semaines = Semaines14;
  };
  struct Cas {
    const char* Nom;
    std::vector<CousinCas> Cousins;
    char Evalue;
    uint32_t Duree;
    std::string Attendu;
    int Semaine = 1;
  };
  const std::string apres14 = "1:456789 " + Jours({2, 3, 4});
  const std::vector<Cas> cas = {
      {"a cousin of the first at 10: the second, of two places, is refused 0 to 8", {{'A', 10}}, 'B', 2, "0:012345678"},
      {"two cousins of the first: up to the end of the earliest",
       {{'A', 10, 2}, {'A', 30}},
       'B',
       1,
       "0:0123456789 1:01"},
      {"the earliest whatever the order met", {{'A', 30}, {'A', 10, 2}}, 'B', 1, "0:0123456789 1:01"},
      {"a cousin of the second does not bind the second", {{'B', 10}}, 'B', 1, ""},
      {"the first after a cousin of the second and none of the first before: refused from its end",
       {{'B', 12, 2}},
       'A',
       1,
       apres14},
      {"a cousin of the first coming later does not help", {{'B', 12, 2}, {'A', 20}}, 'A', 1, apres14},
      {"a cousin of the first before the one of the second: nothing refused", {{'A', 5}, {'B', 12, 2}}, 'A', 1, ""},
      {"a cousin of the second at the first place", {{'B', 0}}, 'A', 1, "0:123456789 " + Jours({1, 2, 3, 4})},
      {"no cousin: nothing", {}, 'B', 1, ""},
      {"a cousin of another subject: nothing", {{'C', 10}}, 'B', 1, ""},
      {"a week without the cousin forbids nothing", {{'A', 10, 1, W(1, 2)}}, 'B', 2, "", 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc banc;
    const auto matiere = [&](char ALettre) { return ALettre == 'A' ? banc.A : ALettre == 'B' ? banc.Bm : banc.C; };
    banc.Regle(I::OrdreHebdo, banc.A, banc.Bm);
    for (const CousinCas& k : c.Cousins) banc.Cousin(matiere(k.Matiere), k.Place, k.Duree, k.Semaines);
    banc.Evaluer(banc.Evalue(matiere(c.Evalue), c.Duree));
    EXPECT_EQ(Vue(*banc.V, D::DiagOrdreHebdo, c.Semaine), c.Attendu);
  }
}

TEST(ContrainteOrdreHebdo, AFirstSubjectCourseGetsABonusBeforeTheSecondWhenTheFirstAlreadyLeads) {
  Banc banc;
  banc.Regle(I::OrdreHebdo, banc.A, banc.Bm);
  banc.Cousin(banc.A, 5);
  banc.Cousin(banc.Bm, 12, 2);
  banc.Evaluer(banc.Evalue(banc.A, 1));
  for (uint32_t p = 0; p < 20; ++p) EXPECT_EQ(banc.V->GetValeur(1, p), p < 12 ? 20 : 0) << p;
  // The cousin of the second starting before the course could end: no bonus.
  Banc court;
  court.Regle(I::OrdreHebdo, court.A, court.Bm);
  court.Cousin(court.A, 0);
  court.Cousin(court.Bm, 1);
  court.Evaluer(court.Evalue(court.A, 2));
  EXPECT_EQ(court.V->GetValeur(1, 0), 0);
}

// --- under relaxed values --------------------------------------------------------------------------------

class SuccessionsAssouplies : public ::testing::Test {
 protected:
  SuccessionsAssouplies() { Gestion.Installer(*Banc_.B); }
  void Regler(TypeGenreAssouplissement AGenre, int8_t ASeuil1) {
    TypeTableauAssouplissements tableau = Banc_.B->FParametresCalculateur->Assouplissements();
    tableau[AGenre] = {true, 1, ASeuil1, 0};
    Banc_.B->FParametresCalculateur->SetAssouplissements(tableau);
  }
  void Assouplir(uint32_t AMatiere) {
    Banc_.B.Article(Banc_.B->FRelationAssouplissementMatiereRessource,
                    [&](TypeRelationAssouplissementMatiereRessource& r) {
                      r.Diagnostic = D::DiagSuccessionMatiere;
                      r.GenreRessource = G::Classe;
                      r.NumeroRessource = Banc_.Classe;
                      r.NumeroMatiere = AMatiere;
                    });
  }
  // The identity a whole-week violation of the class carries.
  TypeIdentiteViolation Transitoire(D ADiagnostic, uint32_t ARegle) const {
    TypeIdentiteViolation id;
    id.FGenreRessource = G::Classe;
    id.FNumeroRessource = Banc_.Classe;
    id.FPremierJour = 0;
    id.FDernierJour = 4;
    id.FPlage = TypePlageViolation::pvTransitoire;
    id.FDiagnostic = ADiagnostic;
    id.FNumeroContrainteMatiere = ARegle;
    return id;
  }
  static void AttendreIdentite(const TViolationPotentielle* AViolation, const TypeIdentiteViolation& AAttendue) {
    ASSERT_NE(AViolation, nullptr);
    const TypeIdentiteViolation& id = AViolation->Identite();
    EXPECT_EQ(id.FGenreRessource, AAttendue.FGenreRessource);
    EXPECT_EQ(id.FNumeroRessource, AAttendue.FNumeroRessource);
    EXPECT_EQ(id.FPremierJour, AAttendue.FPremierJour);
    EXPECT_EQ(id.FDernierJour, AAttendue.FDernierJour);
    EXPECT_EQ(id.FPlage, AAttendue.FPlage);
    EXPECT_EQ(id.FDiagnostic, AAttendue.FDiagnostic);
    EXPECT_EQ(id.FNumeroContrainteMatiere, AAttendue.FNumeroContrainteMatiere);
  }

  Banc Banc_{Decoupage{2}};
  UniqueObjet<TJeuDAssouplissements> Assouplissements{ConstruireJeuDAssouplissements(*Banc_.B)};
  TValeursPlacesAssouplies R{Banc_.Grille, EtatMoteur(*Banc_.B).Reserves(), Assouplissements.get(), &*Banc_.B};
  TGestionViolationsDouble Gestion;
};

TEST_F(SuccessionsAssouplies, TheWeeklyOrderRecordsAWholeWeekViolationAndStillRefuses) {
  const uint32_t regle = Banc_.Regle(I::OrdreHebdo, Banc_.A, Banc_.Bm);
  Banc_.Cousin(Banc_.A, 10);
  Banc_.Evaluer(Banc_.Evalue(Banc_.Bm, 2), R, false);
  for (uint32_t p : {0u, 4u, 8u}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(R.DomaineImpossible(p), Semaines14) << "no relaxation for the weekly order";
    const TViolationPotentielle* v = R.PremiereViolationALaPlace(p);
    AttendreIdentite(v, Transitoire(D::DiagOrdreHebdo, regle));
    EXPECT_EQ(v->Domaine(), Semaines14);
    EXPECT_EQ(v->DebutComplicite(), 0u);
    EXPECT_EQ(v->DureeComplicite(), 50u);
    EXPECT_EQ(R.ViolationSuivanteMemePlace(), nullptr) << "one violation per place";
  }
  EXPECT_EQ(R.PremiereViolationALaPlace(10), nullptr);
}

TEST_F(SuccessionsAssouplies, TheImposedSuccessionRecordsAWholeWeekViolationUnderItsOwnDiagnostic) {
  const uint32_t regle = Banc_.Regle(I::SuccessionImposee, Banc_.A, Banc_.Bm, S::gsiDemiJournee);
  Banc_.Cousin(Banc_.A, 22);
  Banc_.Evaluer(Banc_.Evalue(Banc_.Bm, 1), R, false);
  for (uint32_t p : {0u, 9u, 12u, 45u}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(R.DomaineImpossible(p), Semaines14);
    AttendreIdentite(R.PremiereViolationALaPlace(p), Transitoire(D::DiagEnchainementImposeJournee, regle));
  }
  EXPECT_EQ(R.PremiereViolationALaPlace(15), nullptr) << "the afternoon before the anchor";
}

TEST_F(SuccessionsAssouplies, AForbiddenSuccessionIsSuspectWhenBothSubjectsAreRelaxed) {
  Regler(TypeGenreAssouplissement::aspSuccessionMatiere, 1);
  const uint32_t regle = Banc_.Regle(I::SuccessionInterdite, Banc_.A, Banc_.Bm);
  Banc_.Cousin(Banc_.A, 22);
  const uint32_t k = Banc_.Evalue(Banc_.Bm, 1);
  Banc_.Evaluer(k, R, false);
  EXPECT_EQ(R.DomaineImpossible(23), Semaines14) << "subjects not relaxed";
  TypeIdentiteViolation jour = Transitoire(D::DiagSuccessionMatiere, regle);
  jour.FPremierJour = jour.FDernierJour = 2;
  jour.FPlage = TypePlageViolation::pvJournee;
  AttendreIdentite(R.PremiereViolationALaPlace(23), jour);
  Assouplir(Banc_.A);
  Assouplir(Banc_.Bm);
  Banc_.Evaluer(k, R, false);
  for (uint32_t p : {23u, 24u}) {
    EXPECT_EQ(R.DomaineImpossible(p), TypeDomaine()) << p;
    EXPECT_EQ(R.DomaineAssoupli(p), Semaines14) << p;
  }
  AttendreIdentite(R.PremiereViolationALaPlace(23), jour);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

// The engine's normal course-constraint set (`ConstruireJeuDeContraintesCours`) on every example school
// of Debian's fet-data, imported with resources that have no limits of their own: each placed course of
// the solved timetable is possible at its own place, and refused at the start of another course of one
// of its classes. Then subject rules derived from each solution, for every class of each school: a
// same-day incompatibility (`MemeJournee`, in both directions as the services keep it) of two subjects
// the solution never puts on one day changes nothing, one of two subjects it does put on one day
// forbids exactly the class's courses of those subjects on those days at their place, under the
// same-day reason; a day maximum (`MaxHJournee`) of a subject at the most hours it reaches in a day
// changes nothing, one hour less forbids exactly the subject's courses of the days at that peak, under
// the day maximum's reasons. The counts and the time of each school are printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/domain/support/evaluation_occupe.h"
#include "engine/domain/support/import_fet.h"
#include "engine/placement/construction_contraintes_cours.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/valeurs_places.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using I = TypeIncompatibiliteMatiereClasse;

// The normal set of the base, built as the engine builds it, with the per-place values it fills (every
// place of the grid on the weeks asked).
class TEvaluationNormale {
 public:
  explicit TEvaluationNormale(TBaseXiZYV& ABase)
      : Grille(GrilleDeBase(ABase)), Valeurs(Grille, EtatMoteur(ABase).Reserves()) {
    TJeuDeContraintesCours* jeu = nullptr;
    ConstruireJeuDeContraintesCours(jeu, ABase, Grille, false);
    Jeu.reset(jeu);
  }
  void Evaluer(uint32_t ACours, const TypeDomaine& ASemaines, bool AAvecDiagnostic = false) {
    Jeu->AppliquerContraintesCoursNumero(ACours, ASemaines, TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles,
                                         AAvecDiagnostic, {}, Valeurs);
  }

  TypeInfoGrilleCalcul Grille;
  UniqueObjet<TJeuDeContraintesCours> Jeu;
  TValeursPlaces Valeurs;
};

// A placed course of the school: its number, place, day, subject and weeks.
struct CoursPlace {
  uint32_t Numero, Place, Jour, Duree, Matiere;
  TypeDomaine Semaines;
};

// The reasons at the place on the weeks, and the courses in the way, as a text.
std::string Raisons(const TValeursPlaces& V, uint32_t APlace, const TypeDomaine& ASemaines) {
  std::string texte;
  const TypeDiagnostics raisons = V.DiagnosticsALaPlace(APlace, ASemaines);
  for (size_t d = 0; d < NombreDiagnostics; ++d)
    if (raisons.Contient(static_cast<D>(d)))
      texte += " " + InfoType<TypeDiagnostic>()->NomsValeurs[d] + ":" +
               (V.DomaineDuDiagnostic(APlace, static_cast<D>(d)) * ASemaines).ToString();
  for (const TGenant* g = V.GenantsParPlace().Premier(APlace); g; g = g->GenantSuivant())
    if (g->Concerne(ASemaines)) texte += " course " + std::to_string(g->NumeroGenant);
  return texte;
}

// The school's placed courses, and those of each class.
struct Ecole {
  std::map<uint32_t, CoursPlace> Cours;                     // by number
  std::map<uint32_t, std::vector<uint32_t>> CoursDeClasse;  // by class, ascending
};

Ecole LireEcole(TBaseXiZYV& B, const TypeInfoGrilleCalcul& AGrille, const TypeDomaine& ASemaines) {
  Ecole ecole;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    const auto* article = B.FCours->GetArticle(k);
    if (!article || article->FContenu.Etat != TypeEtatCours::Pose) continue;
    const TypeCours& c = article->FContenu;
    const uint32_t place = B.FCours->PlaceVraie(c);
    ecole.Cours[k] = {k, place, place / AGrille.PlacesParJour, c.Duree, c.NumeroMatiere, c.DomaineCours * ASemaines};
  }
  for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
    const auto* r = B.FRelationCoursRessource->GetArticle(n);
    if (!r || r->FContenu.GenreRessource != G::Classe || !ecole.Cours.count(r->FContenu.NumeroCours)) continue;
    std::vector<uint32_t>& liste = ecole.CoursDeClasse[r->FContenu.NumeroRessource];
    if (std::find(liste.begin(), liste.end(), r->FContenu.NumeroCours) == liste.end())
      liste.push_back(r->FContenu.NumeroCours);
  }
  for (auto& [classe, liste] : ecole.CoursDeClasse) std::sort(liste.begin(), liste.end());
  return ecole;
}

// A subject rule of a class, in the base while the object lives.
class RegleTemporaire {
 public:
  RegleTemporaire(TBaseXiZYV& B, uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2, I AGenre,
                  uint32_t AMaxHeures = 0)
      : FB(B) {
    TypeContrainteMatiereClasse r;
    B.FContrainteMatiereClasse->InitialiserArticle(r);
    static constexpr uint32_t IdentsPris = 1'000'000;  // beyond the import's
    r.Ident = IdentsPris + B.FContrainteMatiereClasse->NumeroMax() + 1;
    r.NumeroClasse = AClasse;
    r.NumeroMatiere1 = AMatiere1;
    r.NumeroMatiere2 = AMatiere2;
    r.Incompatibilite = AGenre;
    r.MaxHeures = AMaxHeures;
    FNumero = B.FContrainteMatiereClasse->CreerArticle(r);
  }
  ~RegleTemporaire() {
    if (FNumero != 0) FB.FContrainteMatiereClasse->DetruireArticle(FNumero);
  }
  RegleTemporaire(const RegleTemporaire&) = delete;
  RegleTemporaire& operator=(const RegleTemporaire&) = delete;
  uint32_t Numero() const { return FNumero; }

 private:
  TBaseXiZYV& FB;
  uint32_t FNumero = 0;
};

// The class's courses evaluated at their place under the set: those refused there, ascending; the
// impossible weeks at its place of each refused course not among ADejaRefuses must all carry one of the
// reasons given (diagnostics on).
std::vector<uint32_t> RefusesALeurPlace(TEvaluationNormale& E, const Ecole& AEcole, const std::vector<uint32_t>& ACours,
                                        const TypeDomaine& ASemaines, const TypeDiagnostics& ARaisons,
                                        const std::vector<uint32_t>& ADejaRefuses = {}) {
  std::vector<uint32_t> refuses;
  for (uint32_t k : ACours) {
    const CoursPlace& c = AEcole.Cours.at(k);
    E.Evaluer(k, ASemaines, true);
    if (E.Valeurs.Possible(c.Semaines, c.Place)) continue;
    refuses.push_back(k);
    if (std::binary_search(ADejaRefuses.begin(), ADejaRefuses.end(), k)) continue;
    TypeDomaine expliquees;
    for (size_t d = 0; d < NombreDiagnostics; ++d)
      if (ARaisons.Contient(static_cast<D>(d)))
        expliquees = expliquees + E.Valeurs.DomaineDuDiagnostic(c.Place, static_cast<D>(d));
    EXPECT_TRUE((c.Semaines * E.Valeurs.DomaineImpossible(c.Place) - expliquees).EstVide())
        << "course " << k << " at " << c.Place << ":" << Raisons(E.Valeurs, c.Place, c.Semaines);
  }
  return refuses;
}

struct Bilan {
  uint64_t PlacesPossibles = 0;
  uint32_t Cours = 0, ALeurPlace = 0, SurUneAutre = 0, Classes = 0, IncompatiblesSansEffet = 0,
           IncompatiblesRefuses = 0, MaximaSansEffet = 0, MaximaRefuses = 0;
};

// The expected refused courses: those refused without the rule and those the rule refuses, ascending.
std::vector<uint32_t> Union(const std::vector<uint32_t>& A, const std::vector<uint32_t>& B) {
  std::vector<uint32_t> u;
  std::set_union(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(u));
  return u;
}

// The subject rules derived from the solution for one class (its courses refused at their place without
// them, if any, stay refused: that fault is the normal set's check's).
void VerifierReglesDeClasse(TBaseXiZYV& B, TEvaluationNormale& E, const Ecole& AEcole, uint32_t AClasse,
                            const TypeDomaine& ASemaines, Bilan& ABilan) {
  SCOPED_TRACE("class " + std::to_string(AClasse));
  const std::vector<uint32_t>& cours = AEcole.CoursDeClasse.at(AClasse);
  std::map<uint32_t, std::set<uint32_t>> jours;             // by subject: the days it is on
  std::map<uint32_t, std::map<uint32_t, uint32_t>> heures;  // by subject, by day: its hours
  for (uint32_t k : cours) {
    const CoursPlace& c = AEcole.Cours.at(k);
    if (c.Matiere == 0) continue;
    jours[c.Matiere].insert(c.Jour);
    heures[c.Matiere][c.Jour] += c.Duree;
  }
  ++ABilan.Classes;
  const std::vector<uint32_t> sansRegle = RefusesALeurPlace(E, AEcole, cours, ASemaines, {}, cours);
  const TypeDiagnostics journee{D::DiagMatieresIncompatiblesJournee};
  const TypeDiagnostics maximumJournee{D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereJourneeQ};

  // The first pair of subjects (ascending) never on one day, and the first pair on a common day.
  bool disjointe = false, commune = false;
  for (auto m1 = jours.begin(); m1 != jours.end(); ++m1)
    for (auto m2 = std::next(m1); m2 != jours.end(); ++m2) {
      std::vector<uint32_t> communs;
      std::set_intersection(m1->second.begin(), m1->second.end(), m2->second.begin(), m2->second.end(),
                            std::back_inserter(communs));
      if (communs.empty() ? disjointe : commune) continue;
      (communs.empty() ? disjointe : commune) = true;
      SCOPED_TRACE("subjects " + std::to_string(m1->first) + " and " + std::to_string(m2->first) +
                   (communs.empty() ? " never on one day" : " on a common day"));
      // A symmetric rule stands in both directions, as the services keep it.
      const RegleTemporaire regle(B, AClasse, m1->first, m2->first, I::MemeJournee);
      const RegleTemporaire miroir(B, AClasse, m2->first, m1->first, I::MemeJournee);
      ASSERT_NE(regle.Numero() * miroir.Numero(), 0u);
      std::vector<uint32_t> attendus;
      for (uint32_t k : cours) {
        const CoursPlace& c = AEcole.Cours.at(k);
        if ((c.Matiere == m1->first && m2->second.count(c.Jour)) ||
            (c.Matiere == m2->first && m1->second.count(c.Jour)))
          attendus.push_back(k);
      }
      EXPECT_EQ(RefusesALeurPlace(E, AEcole, cours, ASemaines, journee, sansRegle), Union(sansRegle, attendus));
      ++(communs.empty() ? ABilan.IncompatiblesSansEffet : ABilan.IncompatiblesRefuses);
    }

  // The subject of the highest peak of hours in a day (the first of that peak), at its peak and one less.
  uint32_t matiere = 0, pic = 0;
  for (const auto& [m, parJour] : heures)
    for (const auto& [jour, h] : parJour)
      if (h > pic) {
        pic = h;
        matiere = m;
      }
  if (pic == 0) return;
  for (uint32_t maximum : {pic, pic - 1}) {
    if (maximum == 0) break;  // no maximum of 0 hours: it means none
    SCOPED_TRACE("subject " + std::to_string(matiere) + " at most " + std::to_string(maximum) + " hours a day");
    const RegleTemporaire regle(B, AClasse, matiere, matiere, I::MaxHJournee, maximum);
    ASSERT_NE(regle.Numero(), 0u);
    std::vector<uint32_t> attendus;
    for (uint32_t k : cours) {
      const CoursPlace& c = AEcole.Cours.at(k);
      if (c.Matiere == matiere && heures[matiere][c.Jour] > maximum) attendus.push_back(k);
    }
    EXPECT_EQ(RefusesALeurPlace(E, AEcole, cours, ASemaines, maximumJournee, sansRegle), Union(sansRegle, attendus));
    ++(maximum == pic ? ABilan.MaximaSansEffet : ABilan.MaximaRefuses);
  }
}

TEST(JeuContraintesFet, TheNormalSetForbidsNoCourseAtItsPlaceAndSubjectRulesOfTheSolutionForbidExactlyTheirCourses) {
  Bilan total;
  const uint32_t retenues = fet::PourChaqueEcoleExemple(
      [&](const std::string& AEcole, TBaseXiZYV& B, const TypeDomaine& ASemaines) {
        SCOPED_TRACE(AEcole);
        const auto debut = std::chrono::steady_clock::now();
        TEvaluationNormale E(B);
        EXPECT_NE(E.Jeu, nullptr);
        if (!E.Jeu) return false;
        const Ecole ecole = LireEcole(B, E.Grille, ASemaines);
        Bilan bilan;
        std::string premierRefuse;
        std::map<uint32_t, std::vector<uint32_t>> classesDuCours;
        for (const auto& [classe, liste] : ecole.CoursDeClasse)
          for (uint32_t k : liste) classesDuCours[k].push_back(classe);
        for (const auto& [k, c] : ecole.Cours) {
          E.Evaluer(k, ASemaines);
          ++bilan.Cours;
          bilan.PlacesPossibles += E.Valeurs.NombrePlacesPossibles(c.Semaines);
          if (E.Valeurs.Possible(c.Semaines, c.Place)) {
            ++bilan.ALeurPlace;
          } else if (premierRefuse.empty()) {
            E.Evaluer(k, ASemaines, true);
            premierRefuse = "course " + std::to_string(k) + " at " + std::to_string(c.Place) + ":" +
                            Raisons(E.Valeurs, c.Place, c.Semaines);
          }
          // Onto the start of another course of one of its classes, where it fits in the day: refused.
          for (uint32_t classe : classesDuCours[k])
            for (uint32_t autre : ecole.CoursDeClasse.at(classe)) {
              const uint32_t ailleurs = ecole.Cours.at(autre).Place;
              if (ailleurs == c.Place || ailleurs % E.Grille.PlacesParJour + c.Duree > E.Grille.PlacesParJour) continue;
              EXPECT_FALSE(E.Valeurs.Possible(c.Semaines, ailleurs)) << "course " << k << " onto course " << autre;
              ++bilan.SurUneAutre;
            }
        }
        EXPECT_EQ(bilan.ALeurPlace, bilan.Cours) << "the first refused: " << premierRefuse;
        EXPECT_GT(bilan.Cours, 0u);
        // The set does refuse: the placed courses of the other resources stand in the way.
        EXPECT_LT(bilan.PlacesPossibles, uint64_t{bilan.Cours} * E.Grille.PlacesParSemaine);
        EXPECT_GT(bilan.SurUneAutre, 0u);

        // Every class with placed courses.
        for (const auto& [classe, liste] : ecole.CoursDeClasse)
          VerifierReglesDeClasse(B, E, ecole, classe, ASemaines, bilan);

        const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        std::cout << AEcole << ": " << bilan.Cours << " placed courses, " << bilan.ALeurPlace
                  << " possible at their place, " << bilan.PlacesPossibles << " possible places of "
                  << uint64_t{bilan.Cours} * E.Grille.PlacesParSemaine << ", " << bilan.SurUneAutre
                  << " moves onto a course of the same class refused; " << bilan.Classes
                  << " classes: " << bilan.IncompatiblesSansEffet << "+" << bilan.IncompatiblesRefuses
                  << " same-day rules (no effect + forbidding), " << bilan.MaximaSansEffet << "+" << bilan.MaximaRefuses
                  << " day maxima; " << secondes << " s\n";
        total.Cours += bilan.Cours;
        total.IncompatiblesSansEffet += bilan.IncompatiblesSansEffet;
        total.IncompatiblesRefuses += bilan.IncompatiblesRefuses;
        total.MaximaSansEffet += bilan.MaximaSansEffet;
        total.MaximaRefuses += bilan.MaximaRefuses;
        return true;
      },
      true);
  EXPECT_GT(retenues, 0u);
  EXPECT_GT(total.IncompatiblesSansEffet, 0u);
  EXPECT_GT(total.IncompatiblesRefuses, 0u);
  EXPECT_GT(total.MaximaSansEffet, 0u);
  EXPECT_GT(total.MaximaRefuses, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

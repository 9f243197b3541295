// The violation manager on whole timetables made by FET: fet-cl (Debian's package `fet`; missing, the
// test fails) solves official-mode examples of fet-data with fixed seeds and the solution is imported
// into a base. Each teacher's day maximum is then set one below the most hours the solution gives them in
// a day, and the manager rebuilds every violation (each placed course diagnosed at its own place under
// the engine's normal course-constraint set with relaxed values, the teachers' day-maximum relaxation
// on): the teachers' day-maximum violations stored are exactly one per teacher and day over the limit,
// counted from the solution, a day held by one course longer than the limit included; recording each
// course from an evaluation of every place stores the same ones. Removing a course of such a day drops
// that day's violation, and the stored violations are again exactly those of the solution without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/application_commune.h"
#include "core/extensions.h"
#include "core/support/dossier_temporaire.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/evaluation_occupe.h"
#include "engine/domain/support/import_fet.h"
#include "engine/domain/support/solution_fet.h"
#include "engine/placement/assouplissements.h"
#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/classes_violation.h"
#include "engine/placement/construction_contraintes_cours.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations.h"
#include "engine/placement/support/service_violation_essai.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using G = TypeGenreRessource;

const char* const Exemples[] = {
    "FET-5-official/United-Kingdom/Hopwood/Hopwood.fet",
    "FET-5-official/Spain/3-school/primaria.fet",
    "FET-5-official/Romania/Oradea/School-10-Oradea-2007-2008.fet",
    "FET-5-official/Spain/4-secondary-and-vocational-school/SPAIN_20-21-locked.fet",
};

// (teacher, day)
using JourProfesseur = std::pair<uint32_t, uint32_t>;

// A teacher's day: the places held, and the longest course.
struct THeuresDuJour {
  uint32_t Heures = 0;
  uint32_t PlusLong = 0;
};

// The places each teacher holds on each day of the placed courses, the course AHorsCours (0: none)
// left out.
std::map<JourProfesseur, THeuresDuJour> HeuresParJour(TBaseXiZYV& B, uint32_t AHorsCours = 0) {
  const uint32_t ppj = B.FParametresGrille->PlacesParJour();
  std::map<JourProfesseur, THeuresDuJour> heures;
  for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
    const auto* r = B.FRelationCoursRessource->GetArticle(n);
    if (!r || r->FContenu.GenreRessource != G::Professeur || r->FContenu.NumeroCours == AHorsCours) continue;
    const auto* a = B.FCours->GetArticle(r->FContenu.NumeroCours);
    if (!a || (a->FContenu.Etat != TypeEtatCours::Pose && a->FContenu.Etat != TypeEtatCours::Impose)) continue;
    THeuresDuJour& jour = heures[{r->FContenu.NumeroRessource, B.FCours->PlaceVraie(a->FContenu) / ppj}];
    jour.Heures += a->FContenu.Duree;
    jour.PlusLong = std::max(jour.PlusLong, a->FContenu.Duree);
  }
  return heures;
}

// The teacher-days over the limits (ACoursTropLongSeulement: only those holding a course longer than
// the limit).
std::set<JourProfesseur> AuDela(const std::map<JourProfesseur, THeuresDuJour>& AHeures,
                                const std::map<uint32_t, uint32_t>& ALimites, bool ACoursTropLongSeulement = false) {
  std::set<JourProfesseur> jours;
  for (const auto& [jour, heures] : AHeures)
    if (const auto l = ALimites.find(jour.first);
        l != ALimites.end() && heures.Heures > l->second && (!ACoursTropLongSeulement || heures.PlusLong > l->second))
      jours.insert(jour);
  return jours;
}

// The teachers' whole-day maximum violations stored, by teacher and day (a day counted once per violation).
std::map<JourProfesseur, uint32_t> ViolationsStockees(TBaseXiZYV& B) {
  std::map<JourProfesseur, uint32_t> nombre;
  for (uint32_t n : B.FViolation->NumerosArticles()) {
    const TypeIdentiteViolation& v = B.FViolation->Contenu(n)->FIdentite;
    if (v.FGenreRessource != G::Professeur || v.FDiagnostic != D::DiagMaximumHoraireRessourceJourneeAB ||
        v.FPlage != TypePlageViolation::pvJournee)
      continue;
    for (uint32_t j = v.FPremierJour; j <= v.FDernierJour; ++j) ++nombre[{v.FNumeroRessource, j}];
  }
  return nombre;
}

// How the violations stored differ from one per teacher-day expected: "teacher t day d: n" for each
// day stored a number of times other than expected; empty when they agree.
std::string Ecarts(const std::map<JourProfesseur, uint32_t>& AStockees, const std::set<JourProfesseur>& AAttendus) {
  std::map<JourProfesseur, std::pair<uint32_t, uint32_t>> compte;  // (stored, expected)
  for (const auto& [jour, n] : AStockees) compte[jour].first = n;
  for (const JourProfesseur& jour : AAttendus) compte[jour].second = 1;
  std::string texte;
  for (const auto& [jour, n] : compte)
    if (n.first != n.second)
      texte += "teacher " + std::to_string(jour.first) + " day " + std::to_string(jour.second) + ": " +
               std::to_string(n.first) + " stored, " + std::to_string(n.second) + " expected\n";
  return texte;
}

// An example solved by fet-cl and imported into a current base, with the violation manager of the base
// installed over the normal course-constraint set, relaxed values and a recording violation service.
class TExempleGere {
 public:
  explicit TExempleGere(const std::string& ARelatif) {
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID,
                                                       static_cast<IModeCommitApplication*>(Mode.get()));
    DeclarerClassesViolation();
    const std::string exemple = std::string(fet::DossierExemples) + "/" + ARelatif;
    if (!std::filesystem::exists(exemple))
      throw fet::EExceptionFichierFet(exemple + " absent : installer fet-data (scripts/install-deps)");
    Solution = fet::ResoudreAvecFetCl(exemple, FDossier / "fet");
    TBaseXiZYV& B = *Base.B;
    Bilan = fet::ImporterFet(Solution.Donnees, B, fet::SemainesDeLAnnee(B));
    CalculerSemainesJumelles(B);
    Grille = GrilleDeBase(B);
    TFabriquesObjetsMoteur fabriques{};
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsCourants)] = FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsAssouplis)] = FabriquerDiagnosticsMoteur;
    EtatMoteur(B).Construire(B, fabriques);
    TJeuDeContraintesCours* jeu = nullptr;
    ConstruireJeuDeContraintesCours(jeu, B, Grille, false);
    Jeu.reset(jeu);
    Assouplissements.reset(ConstruireJeuDAssouplissements(B));
    R = std::make_unique<TValeursPlacesAssouplies>(Grille, EtatMoteur(B).Reserves(), Assouplissements.get(), &B);
    Gestion.reset(Creer<TGestionViolations>(B, Jeu.get()));
    FPrecedent = EtatMoteur(B).EchangerObjet(TypeObjetMoteur::GestionViolationsCourante, Gestion.get());
    Service->Enregistrer(&B);
    B.FParametresCalculateur->SetViolationsActives(true);
    B.FParametresCalculateur->SetAssouplissement(TypeGenreAssouplissement::aspMaxHoraireProf, {true, 50, 8, 0});
  }
  ~TExempleGere() {
    EtatMoteur(*Base.B).EchangerObjet(TypeObjetMoteur::GestionViolationsCourante, FPrecedent);
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  }

  // Each teacher's day maximum set (0: none), through a constraints record of their own.
  void FixerMaximum(uint32_t AProfesseur, uint32_t AMaximum) {
    TBaseXiZYV& B = *Base.B;
    TypeContraintesProfesseur c;
    B.FContraintesProfesseur->InitialiserArticle(c);
    c.Ident = 2'000'000 + AProfesseur;
    c.MaxHeuresParJour = AMaximum;
    const uint32_t numero = B.FContraintesProfesseur->CreerArticle(c);
    TypeProfesseur p = B.FProfesseur->Get(AProfesseur);
    p.NumeroContraintes = numero;
    B.FProfesseur->ModifierArticle(AProfesseur, p);
  }

  // Every normal placed course evaluated on every place of its weeks, then its violations at its place
  // recorded from that evaluation, course by course in number order (as placements would record them).
  void EnregistrerTout() {
    TBaseXiZYV& B = *Base.B;
    Gestion->ViderViolations();
    for (uint32_t k : B.FCours->NumerosArticles()) {
      const TypeCours c = B.FCours->Get(k);
      if (c.StatutCours != TypeStatutCours::EnseignementNormal ||
          (c.Etat != TypeEtatCours::Pose && c.Etat != TypeEtatCours::Impose))
        continue;
      Jeu->AppliquerContraintesCoursNumero(k, c.DomaineCours, TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles,
                                           false, {}, *R);
      Gestion->MajViolationsCoursNumero(k, c.DomaineCours, *R, Grille.PlacesParSemaine);
    }
  }

  // The course removed from all its weeks (its record written first, as the placement does), then the
  // manager told.
  void Deposer(uint32_t ACours) {
    TBaseXiZYV& B = *Base.B;
    const uint32_t anciennePlace = B.FCours->PlaceVraie(ACours);
    TypeCours k = B.FCours->Get(ACours);
    const TypeDomaine semaines = k.DomaineCours;
    k.Etat = TypeEtatCours::APoser;
    k.Place = Grille.PlacesParSemaine;
    B.FCours->ModifierArticle(ACours, k);
    Gestion->MajSurDeposeCours(ACours, semaines, Assouplissements.get(), anciennePlace);
  }

  IPtr<TModeCommitApplication> Mode{Creer<TModeCommitApplication>()};
  DossierTemporaire FDossier;
  fet::TSolutionFet Solution;
  TBaseZyvCourante Base;
  fet::TBilanImportFet Bilan;
  TypeInfoGrilleCalcul Grille{};
  UniqueObjet<TJeuDeContraintesCours> Jeu;
  UniqueObjet<TJeuDAssouplissements> Assouplissements;
  std::unique_ptr<TValeursPlacesAssouplies> R;
  UniqueObjet<TGestionViolations> Gestion;
  UniqueObjet<TServiceViolationEssai> Service{Creer<TServiceViolationEssai>()};
  TObject* FPrecedent = nullptr;
};

TEST(SolutionsFetViolations, ADayMaximumOneBelowThePeakGivesOneViolationPerTeacherDayOverIt) {
  for (const char* relatif : Exemples) {
    SCOPED_TRACE(relatif);
    TExempleGere e(relatif);
    TBaseXiZYV& B = *e.Base.B;
    ASSERT_TRUE(e.Bilan.Retenu) << e.Bilan.RaisonExclusion;
    ASSERT_EQ(e.Bilan.CoursNonPlaces, 0u);

    // Each teacher's peak in the solution; a peak of one hour leaves no limit to set.
    const std::map<JourProfesseur, THeuresDuJour> heures = HeuresParJour(B);
    std::map<uint32_t, uint32_t> pics, limites;
    for (const auto& [jour, h] : heures) pics[jour.first] = std::max(pics[jour.first], h.Heures);
    for (const auto& [professeur, pic] : pics)
      if (pic > 1) {
        limites[professeur] = pic - 1;
        e.FixerMaximum(professeur, pic - 1);
      }
    const std::set<JourProfesseur> attendus = AuDela(heures, limites);
    ASSERT_FALSE(attendus.empty());

    // Recorded from an evaluation of every place, then rebuilt from each course's own place: the same.
    e.EnregistrerTout();
    EXPECT_EQ(e.Gestion->VerifierInvariants(), "");
    EXPECT_EQ(Ecarts(ViolationsStockees(B), attendus), "") << "each course evaluated on every place";
    e.Gestion->ReconstruireXis(*e.R);
    EXPECT_EQ(e.Gestion->VerifierInvariants(), "");
    EXPECT_EQ(Ecarts(ViolationsStockees(B), attendus), "") << "rebuilt";
    // A course of the first teacher-day over its limit removed: that day's violation goes, the others stay.
    const JourProfesseur jour = *attendus.begin();
    uint32_t retire = 0;
    for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax() && retire == 0; ++n) {
      const auto* r = B.FRelationCoursRessource->GetArticle(n);
      if (r && r->FContenu.GenreRessource == G::Professeur && r->FContenu.NumeroRessource == jour.first &&
          B.FCours->PlaceVraie(r->FContenu.NumeroCours) / e.Grille.PlacesParJour == jour.second)
        retire = r->FContenu.NumeroCours;
    }
    ASSERT_NE(retire, 0u);
    const std::set<JourProfesseur> sansLeCours = AuDela(HeuresParJour(B, retire), limites);
    ASSERT_FALSE(sansLeCours.count(jour));
    e.Deposer(retire);
    EXPECT_EQ(e.Gestion->VerifierInvariants(), "");
    EXPECT_EQ(Ecarts(ViolationsStockees(B), sansLeCours), "") << "course " << retire << " removed";
    std::cout << relatif << ": " << limites.size() << " teachers limited, " << attendus.size()
              << " teacher-days over the limit, " << AuDela(heures, limites, true).size()
              << " of them by a course longer than the limit; course " << retire << " removed: " << sansLeCours.size()
              << "\n";
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test

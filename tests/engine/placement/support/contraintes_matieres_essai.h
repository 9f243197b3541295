// A fixture for the subject rules of a class (`MatieresEssai`): the test base (Monday to Friday, ten
// places a day) with its engine state, a class C with two parts, a teacher, subjects numbered freely (no
// subject record is needed), makers of subject-rule records, of courses of a subject placed or not, of
// fathers and children; and a set holding only the subject rules' mother (stage 3), built on a spy
// (`MatieresEspion`) whose couples (`CoupleEspion`) write into a journal what they knew at the end of
// their Initialiser (subjects, records, thresholds, presence, children), call the test's hooks and count
// themselves and the extra children the test hands them while they live.
// Threads: one.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

// What a couple knew once initialised.
struct TypeCoupleVu {
  uint32_t Matiere1 = 0;
  uint32_t Matiere2 = 0;
  TypeParIncompatibiliteMatiere NumerosContraintes{};
  TypeParIncompatibiliteMatiere Seuils{};
  TypeDomaine Presence;
  bool PereHeterogene = false;
  // The class names of its children, in their order, and whether each counts over twin weeks (cumuls
  // only, false otherwise), its diagnostics and violation diagnostic.
  std::vector<std::string> Filles;
  std::vector<TypeDiagnostics> DiagnosticsFilles;
  std::vector<TypeDiagnostic> ViolationsFilles;
  std::vector<TContrainte*> MeresFilles;
  const TContrainte* Adresse = nullptr;
};

struct JournalCouples {
  std::vector<TypeCoupleVu> Vus;
  // Couples (and extra children) alive; the extra children's Finaliser calls.
  int Vivants = 0;
  int Finalisees = 0;
  // Called at the end of each couple's Initialiser, and for each cousin its Appliquer sees.
  std::function<void(TContrainteCoupleMatieres&)> ApresInitialisation;
  std::function<void(TContrainteCoupleMatieres&)> AuCousin;
  // Children added after the built ones (owned by the couple).
  std::function<void(TContrainteCoupleMatieres&, std::vector<TContrainteIndirecteCours*>&)> FillesEnPlus;
};

class CoupleEspion : public TContrainteCoupleMatieres {
  NV_CLASSE(CoupleEspion, TContrainteCoupleMatieres)
 public:
  CoupleEspion(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TContrainte* AMere, JournalCouples& AJournal)
      : TContrainteCoupleMatieres(ABase, ADiagnostics, AMere), FJournal(AJournal) {
    ++FJournal.Vivants;
  }
  ~CoupleEspion() override { --FJournal.Vivants; }

  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainteCoupleMatieres::Initialiser(AValeursPlaces, ADomaine);
    TypeCoupleVu vu;
    vu.Matiere1 = Matiere1();
    vu.Matiere2 = Matiere2();
    vu.NumerosContraintes = NumerosContraintes();
    vu.Seuils = Seuils();
    vu.Presence = DomainePresenceMatiereDansCoursAEvaluer();
    vu.PereHeterogene = PourCoursPereHeterogene();
    vu.Adresse = this;
    for (TContrainteIndirecteCours* fille : ContraintesFilles()) {
      vu.Filles.push_back(fille->ClassType().Nom);
      vu.DiagnosticsFilles.push_back(fille->Diagnostics());
      vu.ViolationsFilles.push_back(fille->Violable().DiagnosticPourViolation());
      vu.MeresFilles.push_back(fille->ContrainteMere());
    }
    FJournal.Vus.push_back(vu);
    if (FJournal.ApresInitialisation) FJournal.ApresInitialisation(*this);
  }
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    if (FJournal.AuCousin) FJournal.AuCousin(*this);
    TContrainteCoupleMatieres::Appliquer(AValeursPlaces, ADomaine);
  }

 protected:
  void ConstruireFilles() override {
    TContrainteCoupleMatieres::ConstruireFilles();
    if (FJournal.FillesEnPlus) FJournal.FillesEnPlus(*this, FContraintesFilles);
  }

 private:
  JournalCouples& FJournal;
};

class MatieresEspion : public TContraintesMatieres {
  NV_CLASSE(MatieresEspion, TContraintesMatieres)
 public:
  MatieresEspion(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, JournalCouples& AJournal)
      : TContraintesMatieres(ABase, ADiagnostics, TypeDiagnostic::DiagAucun, nullptr), FJournal(AJournal) {}

 protected:
  TContrainteCoupleMatieres* CreerCouple() override {
    return Creer<CoupleEspion>(BaseXiZYV(), Diagnostics(), this, FJournal);
  }

 private:
  JournalCouples& FJournal;
};

// The diagnostics of the subject rules' mother.
inline TypeDiagnostics DiagnosticsMatieres() {
  using D = TypeDiagnostic;
  TypeDiagnostics d{D::DiagSuccessionMatiere, D::DiagOrdreHebdo, D::DiagEnchainementImposeJournee,
                    D::DiagEnchainementImposeDemiJournee};
  for (size_t i = static_cast<size_t>(D::DiagMatieresIncompatiblesJournee);
       i <= static_cast<size_t>(D::DiagMatieresIncompatiblesDeuxJours); ++i)
    d.Inclure(static_cast<D>(i));
  for (size_t i = static_cast<size_t>(D::DiagMaximumHoraireMatiereJourneeAB);
       i <= static_cast<size_t>(D::DiagMaximumHoraireMatiereMatinOuSoirQ); ++i)
    d.Inclure(static_cast<D>(i));
  return d;
}

class MatieresEssai : public ::testing::Test {
 protected:
  using D = TypeDiagnostic;
  using G = TypeGenreRessource;
  using I = TypeIncompatibiliteMatiereClasse;
  using M = TypeModeEvaluationCours;
  using S = TypeStatutCours;
  using E = TypeEtatCours;

  static TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

  bool ConstruireEtat() {
    TFabriquesObjetsMoteur fabriques{};
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsCourants)] = FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsAssouplis)] = FabriquerDiagnosticsMoteur;
    EtatMoteur(*B).Construire(*B, fabriques);
    return true;
  }
  const TypeInfoGrilleCalcul& Grille() { return EtatMoteur(*B).InfoGrilleCalcul(); }

  // A new set holding the spy mother alone, in stage 3.
  MatieresEspion* NouveauJeu() {
    Jeu.reset(
        Creer<TJeuDeContraintesCours>(*B, Creer<TContexteContraintesCours>(*B, Grille()), TypeDiagnostics(), false));
    auto* mere = Creer<MatieresEspion>(&*B, DiagnosticsMatieres(), Journal);
    Jeu->AjouterContraintes(3, {mere});
    return mere;
  }

  // A subject rule of a class.
  uint32_t Regle(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2, I AGenre, uint32_t AMaxHeures = 0) {
    return B.Article(B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
      r.NumeroClasse = AClasse;
      r.NumeroMatiere1 = AMatiere1;
      r.NumeroMatiere2 = AMatiere2;
      r.Incompatibilite = AGenre;
      r.MaxHeures = AMaxHeures;
    });
  }
  // A course of a subject, at a place for a duration on the weeks (placed or not), parentage and father.
  uint32_t Cours(uint32_t AMatiere, E AEtat, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    TypeCours k = B.NouveauCours();
    k.StatutCours = S::EnseignementNormal;
    k.Etat = AEtat;
    k.Place = APlace;
    k.Duree = ADuree;
    k.DomaineCours = ASemaines;
    k.DomainePotentiel = ASemaines;
    k.Periode = TypeGenrePeriode::SemaineAB;
    k.Parente = AParente;
    k.NumeroMatiere = AMatiere;
    const uint32_t numero = B.CreerCours(k);
    k = B->FCours->Get(numero);
    k.NumeroCoursPere = APere != 0 ? APere : numero;
    B->FCours->ModifierArticle(numero, k);
    if (APere != 0)
      B.Article(B->FRelationCours, [&](TypeRelationCours& ALien) {
        ALien.NumeroCoursPere = APere;
        ALien.NumeroCoursFils = numero;
      });
    return numero;
  }
  // A course of the class to place on weeks 1 to 4 at place 0.
  uint32_t CoursDeClasse(uint32_t AMatiere, uint32_t ADuree = 1, G AGenre = G::Classe, uint32_t ANumero = 0) {
    const uint32_t k = Cours(AMatiere, E::APoser, 0, ADuree, Semaines14);
    B.Relation(k, AGenre, ANumero != 0 ? ANumero : C, Semaines14);
    return k;
  }
  // A placed course of the class (its subject, a teacher of another subject when given).
  uint32_t CousinDeClasse(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree = 1,
                          const TypeDomaine& ASemaines = Semaines14, uint32_t AMatiereProf = 0) {
    const uint32_t k = Cours(AMatiere, E::Pose, APlace, ADuree, ASemaines);
    B.Relation(k, G::Classe, C, ASemaines);
    if (AMatiereProf != 0) B.RelationDeMatiere(k, G::Professeur, Prof, ASemaines, AMatiereProf);
    return k;
  }
  void Evaluer(uint32_t ACours, const TypeDiagnostics& AInactifs = {}, bool AAvecDiagnostic = true,
               const TypeDomaine& ADomaine = Semaines14) {
    Journal.Vus.clear();
    Jeu->AppliquerContraintesCoursNumero(ACours, ADomaine, M::meEvaluerCoursPlacesPossibles, AAvecDiagnostic, AInactifs,
                                         V);
  }

  static inline const TypeDomaine Semaines14 = W(1, 4);
  TBaseZyvEssai B;
  bool EtatConstruit = ConstruireEtat();
  uint32_t C = B.Classe();
  uint32_t C1 = B.Partie(C);
  uint32_t C2 = B.Partie(C);
  uint32_t Autre = B.Classe();
  uint32_t Prof = B.Professeur();
  JournalCouples Journal;
  UniqueObjet<TJeuDeContraintesCours> Jeu;
  MatieresEspion* Mere = NouveauJeu();
  TValeursPlaces V{Grille(), EtatMoteur(*B).Reserves()};
};

}  // namespace nv::test

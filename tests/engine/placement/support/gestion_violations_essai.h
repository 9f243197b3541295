// The fixture of the violation manager's scenarios: a class of five days of ten places whose subjects A
// and B may not meet on one day (a same-day rule), the course set holding the subject rules, relaxed
// values over the base's relaxation set, the manager (of class TGestion) in the engine-state slot, the
// engine's recording doubles of the calculator block, the course service and the violation service
// registered on the base (a test may register the real violation service in their place); makers of
// placed courses of the class, their removal from weeks and their split as the placement does them, each
// followed by the manager's update; the two tables read back, and as a sorted comparable text.
//
// Header only; one fixture a test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application_commune.h"
#include "core/extensions.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/placement/assouplissements.h"
#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/classes_violation.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations.h"
#include "engine/placement/support/contraintes_matieres_essai.h"
#include "engine/placement/support/service_violation_essai.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

inline TypeDomaine SemainesViolationsEssai(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// Odd weeks A, even weeks B: a course of weeks 1 and 2 is processed on both.
inline const TypeDomaine Semaines12 = SemainesViolationsEssai(1, 2);

template <class TGestion>
class TGestionViolationsEssai : public ::testing::Test {
 protected:
  TGestionViolationsEssai() {
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID,
                                                       static_cast<IModeCommitApplication*>(Mode.get()));
    DeclarerClassesViolation();
    B.AnneeComplete();
    B.AlternerSemaines();
    CalculerSemainesJumelles(*B);
    B->FParametresGrille->ExtractInfosBase(Grille);
    TFabriquesObjetsMoteur fabriques{};
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsCourants)] = FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsAssouplis)] = FabriquerDiagnosticsMoteur;
    EtatMoteur(*B).Construire(*B, fabriques);
    Jeu.reset(
        Creer<TJeuDeContraintesCours>(*B, Creer<TContexteContraintesCours>(*B, Grille), TypeDiagnostics(), false));
    Jeu->SetFabriqueEvaluationMeilleurePlace({});
    Jeu->AjouterContraintes(
        3, {Creer<TContraintesMatieres>(&*B, DiagnosticsMatieres(), TypeDiagnostic::DiagAucun, nullptr)});
    Assouplissements.reset(ConstruireJeuDAssouplissements(*B));
    R = std::make_unique<TValeursPlacesAssouplies>(Grille, EtatMoteur(*B).Reserves(), Assouplissements.get(), &*B);
    Gestion.reset(Creer<TGestion>(*B, Jeu.get()));
    FPrecedent = EtatMoteur(*B).EchangerObjet(TypeObjetMoteur::GestionViolationsCourante, Gestion.get());
    Service->Enregistrer(&*B);
    B->FParametresCalculateur->SetViolationsActives(true);
    Classe = B.Classe();
    for (uint32_t* m : {&A, &Bm, &C})
      *m = B.Article(B->FMatiere, [&](TypeMatiere& AMatiere) { AMatiere.Code = "M" + std::to_string(B.FIdent); });
    Regle = B.Article(B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
      r.NumeroClasse = Classe;
      r.NumeroMatiere1 = A;
      r.NumeroMatiere2 = Bm;
      r.Incompatibilite = TypeIncompatibiliteMatiereClasse::MemeJournee;
    });
  }
  ~TGestionViolationsEssai() override {
    EtatMoteur(*B).EchangerObjet(TypeObjetMoteur::GestionViolationsCourante, FPrecedent);
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  }

  uint32_t NonPlace() const { return Grille.PlacesParSemaine; }

  // A course of the class, of the subject, placed at the place on the weeks (not recorded yet).
  uint32_t Cours(uint32_t AMatiere, uint32_t APlace, const TypeDomaine& ASemaines = Semaines12) {
    TypeCours k = B.NouveauCours();
    k.StatutCours = TypeStatutCours::EnseignementNormal;
    k.Etat = TypeEtatCours::Pose;
    k.Place = APlace;
    k.Duree = 1;
    k.DomaineCours = ASemaines;
    k.DomainePotentiel = Semaines12;
    k.Periode = TypeGenrePeriode::SemaineAB;
    k.NumeroMatiere = AMatiere;
    const uint32_t n = B.CreerCours(k);
    k = B->FCours->Get(n);
    k.NumeroCoursPere = n;
    B->FCours->ModifierArticle(n, k);
    B.Relation(n, TypeGenreRessource::Classe, Classe, Semaines12);
    return n;
  }
  void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AModifier) {
    TypeCours k = B->FCours->Get(ACours);
    AModifier(k);
    B->FCours->ModifierArticle(ACours, k);
  }
  // The course's violations recorded where it stands.
  void Enregistrer(uint32_t ACours) {
    Gestion->MajViolationsCoursNumero(ACours, B->FCours->Get(ACours).DomaineCours, *R, NonPlace());
  }
  // The course removed from the weeks (its record written first, as the placement does), then the
  // manager told.
  void Deposer(uint32_t ACours, const TypeDomaine& ASemaines) {
    const uint32_t anciennePlace = B->FCours->PlaceVraie(ACours);
    Modifier(ACours, [&](TypeCours& k) {
      k.DomaineCours = k.DomaineCours - ASemaines;
      if (k.DomaineCours.EstVide()) {
        k.Etat = TypeEtatCours::APoser;
        k.Place = NonPlace();
      }
    });
    Gestion->MajSurDeposeCours(ACours, ASemaines, Assouplissements.get(), anciennePlace);
  }
  // The course split: a copy of it takes the weeks; answers the copy.
  uint32_t Fractionner(uint32_t ACours, const TypeDomaine& ASemaines) {
    const TypeCours origine = B->FCours->Get(ACours);
    const uint32_t copie = Cours(origine.NumeroMatiere, origine.Place, ASemaines);
    Modifier(ACours, [&](TypeCours& k) { k.DomaineCours = k.DomaineCours - ASemaines; });
    Gestion->MajSurFractionnementCours(copie, ACours, origine.DomaineCours, Assouplissements.get());
    return copie;
  }

  std::vector<uint32_t> Violations() const { return B->FViolation->NumerosArticles(); }
  std::vector<uint32_t> Liens() const { return B->FRelationViolationCours->NumerosArticles(); }
  const TypeViolation& Violation(uint32_t ANumero) const { return *B->FViolation->Contenu(ANumero); }
  const TypeRelationViolationCours& Lien(uint32_t ANumero) const {
    return *B->FRelationViolationCours->Contenu(ANumero);
  }
  // The link of the course in the only violation.
  const TypeRelationViolationCours* LienDe(uint32_t ACours) const {
    for (uint32_t l : Liens())
      if (Lien(l).FNumeroCours == ACours) return &Lien(l);
    return nullptr;
  }
  // The accomplice counts of a violation on weeks 1 to 4, "2 2 0 0".
  std::string Complices(uint32_t ANumero) const {
    std::string texte;
    for (int w = 1; w <= 4; ++w)
      texte += (w > 1 ? " " : "") + std::to_string(Violation(ANumero).FNbComplicesHebdo[w - 1]);
    return texte;
  }

  // The two tables as comparable text: each violation (identity bytes, weeks, meal range, per violated
  // week its quantity bytes and count) with its links (course, root, slave and root, contributed weeks
  // within the violated ones, quantity, weeks if absent), all sorted.
  std::string Image() const {
    std::vector<std::string> lignes;
    for (uint32_t n : Violations()) {
      const TypeViolation& v = Violation(n);
      std::string ligne;
      const auto* octets = reinterpret_cast<const unsigned char*>(&v.FIdentite);
      for (size_t i = 0; i < sizeof v.FIdentite; ++i) ligne += std::to_string(octets[i]) + ".";
      ligne += " " + v.FDomaineViole.ToString() + " dp" + std::to_string(v.FDebutDP) + "/" + std::to_string(v.FDureeDP);
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
        if (!v.FDomaineViole.Contient(w)) continue;
        ligne += " w" + std::to_string(w) + ":" + std::to_string(v.FQuantiteHebdo[w - 1].Places()) + "/" +
                 std::to_string(v.FNbComplicesHebdo[w - 1]);
      }
      std::vector<std::string> siens;
      for (uint32_t l : B->FRelationViolationCours->NumerosArticlesDeViolationNumero(n)) {
        const TypeRelationViolationCours& k = Lien(l);
        siens.push_back("  c" + std::to_string(k.FNumeroCours) + " p" + std::to_string(k.FNumeroCoursPere) + " e" +
                        std::to_string(k.FContribution.FNumeroCompliceEsclave) + " " +
                        (k.FContribution.FDomaineContribue * v.FDomaineViole).ToString() + " q" +
                        std::to_string(k.FContribution.FQuantiteContribuee.Places()) + " a" +
                        k.FDomaineVioleSiCoursAbsent.ToString());
      }
      std::sort(siens.begin(), siens.end());
      for (const std::string& s : siens) ligne += "\n" + s;
      lignes.push_back(ligne);
    }
    std::sort(lignes.begin(), lignes.end());
    std::string image;
    for (const std::string& l : lignes) image += l + "\n";
    return image;
  }

  IPtr<TModeCommitApplication> Mode{Creer<TModeCommitApplication>()};
  TBaseZyvEssai B;
  TBaseZyvCouranteEssai Courante{B};
  TypeInfoGrilleCalcul Grille{};
  UniqueObjet<TJeuDeContraintesCours> Jeu;
  UniqueObjet<TJeuDAssouplissements> Assouplissements;
  std::unique_ptr<TValeursPlacesAssouplies> R;
  UniqueObjet<TGestion> Gestion;
  UniqueObjet<TServiceViolationEssai> Service{Creer<TServiceViolationEssai>()};
  TObject* FPrecedent = nullptr;
  uint32_t Classe = 0, A = 0, Bm = 0, C = 0, Regle = 0;
};

}  // namespace nv::test

// The violation manager over the real violation service (the calculator block and the course service
// left to the engine's recording double): on a class of five days of ten places whose subjects A and B
// may not meet on one day, two courses breaking the rule make one violation with two links, each record
// given its ident and each link its father, through the service's checked writes; a partial removal, a
// split and a full removal keep the tables true; after random poses, removals and splits the tables
// equal the rebuild's.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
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
#include "engine/placement/support/service_violation_essai.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/support/base_zyv_essai.h"
#include "services/timetable/services_violations_precisions.h"

namespace nv::test {
namespace {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using E = TypeEtatCours;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
const TypeDomaine Semaines12 = W(1, 2);

TypeDiagnostics DiagnosticsMatieres() {
  TypeDiagnostics d{D::DiagSuccessionMatiere, D::DiagOrdreHebdo, D::DiagEnchainementImposeJournee,
                    D::DiagEnchainementImposeDemiJournee};
  for (auto i = static_cast<size_t>(D::DiagMatieresIncompatiblesJournee);
       i <= static_cast<size_t>(D::DiagMatieresIncompatiblesDeuxJours); ++i)
    d.Inclure(static_cast<D>(i));
  for (auto i = static_cast<size_t>(D::DiagMaximumHoraireMatiereJourneeAB);
       i <= static_cast<size_t>(D::DiagMaximumHoraireMatiereMatinOuSoirQ); ++i)
    d.Inclure(static_cast<D>(i));
  return d;
}

class GestionViolationsService : public ::testing::Test {
 protected:
  GestionViolationsService() {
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
    Jeu->AjouterContraintes(3, {Creer<TContraintesMatieres>(&*B, DiagnosticsMatieres(), D::DiagAucun, nullptr)});
    Assouplissements.reset(ConstruireJeuDAssouplissements(*B));
    R = std::make_unique<TValeursPlacesAssouplies>(Grille, EtatMoteur(*B).Reserves(), Assouplissements.get(), &*B);
    Gestion.reset(Creer<TGestionViolations>(*B, Jeu.get()));
    FPrecedent = EtatMoteur(*B).EchangerObjet(TypeObjetMoteur::GestionViolationsCourante, Gestion.get());
    // The double stands for the calculator block and the course service; the real violation service
    // takes its place for the violations.
    Doubles->Enregistrer(&*B);
    Reel =
        IPtr<TServiceViolation>(Creer<TServiceViolation>(B->ListeProxies(), B.B.NetBase, static_cast<TBaseXi*>(&*B)));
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
  ~GestionViolationsService() override {
    EtatMoteur(*B).EchangerObjet(TypeObjetMoteur::GestionViolationsCourante, FPrecedent);
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  }

  uint32_t NonPlace() const { return Grille.PlacesParSemaine; }

  // A course of the class, of the subject, placed at the place on the weeks (its own father).
  uint32_t Cours(uint32_t AMatiere, uint32_t APlace, const TypeDomaine& ASemaines = Semaines12) {
    TypeCours k = B.NouveauCours();
    k.StatutCours = TypeStatutCours::EnseignementNormal;
    k.Etat = E::Pose;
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
    B.Relation(n, G::Classe, Classe, Semaines12);
    return n;
  }
  void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AModifier) {
    TypeCours k = B->FCours->Get(ACours);
    AModifier(k);
    B->FCours->ModifierArticle(ACours, k);
  }
  void Enregistrer(uint32_t ACours) {
    Gestion->MajViolationsCoursNumero(ACours, B->FCours->Get(ACours).DomaineCours, *R, NonPlace());
  }
  void Deposer(uint32_t ACours, const TypeDomaine& ASemaines) {
    const uint32_t anciennePlace = B->FCours->PlaceVraie(ACours);
    Modifier(ACours, [&](TypeCours& k) {
      k.DomaineCours = k.DomaineCours - ASemaines;
      if (k.DomaineCours.EstVide()) {
        k.Etat = E::APoser;
        k.Place = NonPlace();
      }
    });
    Gestion->MajSurDeposeCours(ACours, ASemaines, Assouplissements.get(), anciennePlace);
  }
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
  const TypeRelationViolationCours* LienDe(uint32_t ACours) const {
    for (uint32_t l : Liens())
      if (Lien(l).FNumeroCours == ACours) return &Lien(l);
    return nullptr;
  }
  // The two tables as comparable text, sorted (idents left out: a rebuild gives new ones).
  std::string Image() const {
    std::vector<std::string> lignes;
    for (uint32_t n : Violations()) {
      const TypeViolation& v = Violation(n);
      std::string ligne;
      const auto* octets = reinterpret_cast<const unsigned char*>(&v.FIdentite);
      for (size_t i = 0; i < sizeof v.FIdentite; ++i) ligne += std::to_string(octets[i]) + ".";
      ligne += " " + v.FDomaineViole.ToString();
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
        if (v.FDomaineViole.Contient(w))
          ligne += " w" + std::to_string(w) + ":" + std::to_string(v.FQuantiteHebdo[w - 1].Places()) + "/" +
                   std::to_string(v.FNbComplicesHebdo[w - 1]);
      std::vector<std::string> siens;
      for (uint32_t l : B->FRelationViolationCours->NumerosArticlesDeViolationNumero(n)) {
        const TypeRelationViolationCours& k = Lien(l);
        siens.push_back("  c" + std::to_string(k.FNumeroCours) + " p" + std::to_string(k.FNumeroCoursPere) + " e" +
                        std::to_string(k.FContribution.FNumeroCompliceEsclave) + " " +
                        (k.FContribution.FDomaineContribue * v.FDomaineViole).ToString() + " a" +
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
  // Every record of both tables carries an ident, and no two of a table the same.
  bool IdentsDistincts() const {
    const auto distincts = [](std::vector<uint32_t> AIdents) {
      std::sort(AIdents.begin(), AIdents.end());
      return std::find(AIdents.begin(), AIdents.end(), 0u) == AIdents.end() &&
             std::adjacent_find(AIdents.begin(), AIdents.end()) == AIdents.end();
    };
    std::vector<uint32_t> violations, liens;
    for (uint32_t n : Violations()) violations.push_back(Violation(n).Ident);
    for (uint32_t n : Liens()) liens.push_back(Lien(n).Ident);
    return distincts(violations) && distincts(liens);
  }

  IPtr<TModeCommitApplication> Mode{Creer<TModeCommitApplication>()};
  TBaseZyvEssai B;
  TBaseZyvCouranteEssai Courante{B};
  TypeInfoGrilleCalcul Grille{};
  UniqueObjet<TJeuDeContraintesCours> Jeu;
  UniqueObjet<TJeuDAssouplissements> Assouplissements;
  std::unique_ptr<TValeursPlacesAssouplies> R;
  UniqueObjet<TGestionViolations> Gestion;
  UniqueObjet<TServiceViolationEssai> Doubles{Creer<TServiceViolationEssai>()};
  IPtr<TServiceViolation> Reel;
  TObject* FPrecedent = nullptr;
  uint32_t Classe = 0, A = 0, Bm = 0, C = 0, Regle = 0;
};

TEST_F(GestionViolationsService, TheManagerKeepsItsRecordsThroughTheRealService) {
  ASSERT_EQ(B->GetService<IServiceViolation>().get(), static_cast<IServiceViolation*>(Reel.get()));
  const uint32_t a = Cours(A, 2), b = Cours(Bm, 5);
  Enregistrer(b);
  Enregistrer(a);
  ASSERT_EQ(Violations().size(), 1u);
  const uint32_t v = Violations()[0];
  EXPECT_EQ(Violation(v).FIdentite.FDiagnostic, D::DiagMatieresIncompatiblesJournee);
  EXPECT_EQ(Violation(v).FIdentite.FNumeroContrainteMatiere, Regle);
  EXPECT_EQ(Violation(v).FDomaineViole, Semaines12);
  ASSERT_EQ(Liens().size(), 2u);
  ASSERT_NE(LienDe(a), nullptr);
  ASSERT_NE(LienDe(b), nullptr);
  EXPECT_EQ(LienDe(a)->FNumeroCoursPere, a);
  EXPECT_EQ(LienDe(b)->FNumeroCoursPere, b);
  EXPECT_TRUE(IdentsDistincts());
  EXPECT_EQ(Doubles->Nombre("Violation."), 0) << "nothing reached the double";
  EXPECT_EQ(Doubles->Nombre("Lien."), 0);
  EXPECT_EQ(Gestion->VerifierInvariants(), "");

  const std::string avant = Image();
  Enregistrer(a);
  EXPECT_EQ(Image(), avant) << "recording again changes nothing";

  Deposer(a, W(2, 2));
  ASSERT_EQ(Violations().size(), 1u) << "a partial removal keeps the other weeks";
  EXPECT_EQ(Violation(v).FDomaineViole, W(1, 1));
  EXPECT_EQ(Gestion->VerifierInvariants(), "");

  // A split of B: its links go to the copy, whose father is itself.
  const uint32_t copie = Fractionner(b, W(2, 2));
  Enregistrer(b);
  EXPECT_EQ(Gestion->VerifierInvariants(), "");
  EXPECT_TRUE(IdentsDistincts());
  for (uint32_t l : Liens()) EXPECT_EQ(Lien(l).FNumeroCoursPere, Lien(l).FNumeroCours);
  (void)copie;

  Deposer(a, W(1, 1));
  EXPECT_TRUE(Violations().empty()) << "no week left: the violation goes";
  EXPECT_TRUE(Liens().empty()) << "with its links";
}

TEST_F(GestionViolationsService, AfterRandomPosesRemovalsAndSplitsTheTablesEqualTheRebuild) {
  B.Article(B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
    r.NumeroClasse = Classe;
    r.NumeroMatiere1 = C;
    r.NumeroMatiere2 = C;
    r.Incompatibilite = TypeIncompatibiliteMatiereClasse::MaxHJournee;
    r.MaxHeures = 1;
  });
  for (uint32_t graine = 1; graine <= 4; ++graine) {
    SCOPED_TRACE(graine);
    std::mt19937 alea(graine);
    auto tirer = [&](uint32_t n) { return static_cast<uint32_t>(alea() % n); };
    std::vector<uint32_t> cours;
    for (uint32_t i = 0; i < 6; ++i) {
      const uint32_t k = Cours(C, NonPlace(), {});
      Modifier(k, [&](TypeCours& c) { c.Etat = E::APoser; });
      cours.push_back(k);
    }
    const TypeDomaine choix[] = {Semaines12, W(1, 1), W(2, 2), Semaines12, W(1, 1)};
    for (int pas = 0; pas < 60; ++pas) {
      const uint32_t k = cours[tirer(static_cast<uint32_t>(cours.size()))];
      const TypeCours c = B->FCours->Get(k);
      const uint32_t operation = tirer(3);
      if (c.Etat == E::APoser) {
        Modifier(k, [&](TypeCours& m) {
          m.Etat = E::Pose;
          m.Place = tirer(2) * 10 + tirer(10);
          m.DomaineCours = choix[tirer(5)];
        });
        Enregistrer(k);
      } else if (operation == 0 || operation == 1) {
        Deposer(k, operation == 0 ? c.DomaineCours : choix[tirer(5)] * c.DomaineCours);
      } else if (c.DomaineCours == Semaines12) {
        cours.push_back(Fractionner(k, W(2, 2)));
        Enregistrer(k);
      }
      ASSERT_EQ(Gestion->VerifierInvariants(), "") << "step " << pas;
    }
    const std::string incremental = Image();
    EXPECT_FALSE(Violations().empty()) << "the walk made violations";
    EXPECT_TRUE(IdentsDistincts());
    Gestion->ReconstruireXis(*R);
    EXPECT_EQ(Image(), incremental);
    EXPECT_EQ(Gestion->VerifierInvariants(), "");
    Gestion->ViderViolations();
    EXPECT_TRUE(Violations().empty());
    EXPECT_TRUE(Liens().empty());
    for (uint32_t k : cours) B->FCours->DetruireArticle(k);
  }
  EXPECT_EQ(Doubles->Nombre("Violation."), 0);
  EXPECT_EQ(Doubles->Nombre("Lien."), 0);
}

}  // namespace
}  // namespace nv::test

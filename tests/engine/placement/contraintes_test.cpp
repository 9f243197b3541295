// The constraint frame: admission to a set by the diagnostics it never reports; applicability by the
// diagnostics switched off; stages applied in order, the indirect ones over the cousins with their
// counters borrowed and given back; the search by class; and every constraint freed once, also those
// that leave their set from their destructors.
#include "engine/placement/contraintes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "model/timetable/diagnostic.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
// The tests here vary stages, classes and reasons but not the weeks, so the full domain serves
// wherever a call needs one.
const TypeDomaine Tout = TypeDomaine::DomainePlein();

// The sizes are filled in by hand and have to agree with one another: 8 sequences of 1 place make
// 8 places a day, and 5 such days make the 40 places of the week.
TypeInfoGrilleCalcul Grille() {
  TypeInfoGrilleCalcul info;
  info.JoursParSemaine = 5;
  info.SequencesParJour = 8;
  info.PlacesParSequence = 1;
  info.PlacesParJour = 8;
  info.PlacesParSemaine = 40;
  return info;
}

TypeDiagnostics Diags(std::initializer_list<TypeDiagnostic> ADiagnostics) { return TypeDiagnostics(ADiagnostics); }

// Records what it was asked and when it goes.
struct Journal {
  std::vector<std::string> Appels;
  // Filled from destructors, so its order is the order of destruction. A constraint keeps a
  // reference to its journal, which therefore has to outlive it.
  std::vector<std::string> Liberees;
};

class ContrainteEssai : public TContrainte {
  NV_CLASSE(ContrainteEssai, TContrainte)
 public:
  ContrainteEssai(Journal& AJournal, std::string ANom, const TypeDiagnostics& ADiagnostics,
                  TContrainte* AMere = nullptr)
      : TContrainte(nullptr, ADiagnostics, AMere), FJournal(AJournal), FNom(std::move(ANom)) {}
  ~ContrainteEssai() override { FJournal.Liberees.push_back(FNom); }
  void Appliquer(TValeursPlaces&, const TypeDomaine&) override { FJournal.Appels.push_back(FNom); }

 private:
  Journal& FJournal;
  std::string FNom;
};

class ContrainteDerivee : public ContrainteEssai {
  NV_CLASSE(ContrainteDerivee, ContrainteEssai)
 public:
  using ContrainteEssai::ContrainteEssai;
};

// Counts the cousins with two borrowed counters, and owns a child constraint of its own.
class IndirecteEssai : public TContrainteIndirecte {
  NV_CLASSE(IndirecteEssai, TContrainteIndirecte)
 public:
  IndirecteEssai(Journal& AJournal, std::string ANom, const TypeDiagnostics& ADiagnostics)
      : TContrainteIndirecte(nullptr, ADiagnostics, nullptr), FJournal(AJournal), FNom(std::move(ANom)) {
    DimensionnerValeursIntermediaires(2);
  }
  // The child goes before the mother's name is noted, which is why the journal reads "mere.fille"
  // and then "mere".
  ~IndirecteEssai() override {
    if (FFille) FFille->Free();
    FJournal.Liberees.push_back(FNom);
  }
  // Passing this as the mother ties the child to the mother's set. FFille holds a single child,
  // the one the destructor frees, so a test calls this at most once per object.
  void CreerFille() { FFille = Creer<ContrainteEssai>(FJournal, FNom + ".fille", TypeDiagnostics(), this); }
  TContrainte* Fille() const { return FFille; }
  void AppliquerSurCousins(const TypeTableauIndices& ACousins, TValeursPlaces& AValeursPlaces,
                           const TypeDomaine& ADomaine) override {
    // The two counters are attached between Initialiser and Finaliser, so their number has to be
    // read here; after Finaliser it is 0 again.
    Initialiser(AValeursPlaces, ADomaine);
    Attachees = AValeursPlaces.Reserves().ReserveValeursIntermediaires.NombreAttachees();
    FJournal.Appels.push_back(FNom + " x" + std::to_string(ACousins.NombreElements));
    Finaliser(AValeursPlaces, ADomaine);
  }
  uint32_t Attachees = 0;

 private:
  Journal& FJournal;
  std::string FNom;
  TContrainte* FFille = nullptr;
};

// AppliquerSurCousins is left as the base class has it. The class can still be instantiated, and
// calling that method throws EAbstractError.
class IndirecteAbstraite : public TContrainteIndirecte {
  NV_CLASSE(IndirecteAbstraite, TContrainteIndirecte)
 public:
  IndirecteAbstraite() : TContrainteIndirecte(nullptr, TypeDiagnostics(), nullptr) {}
};

class JeuDeContraintes : public ::testing::Test {
 protected:
  // The set never reports the wishes.
  TJeuDeContraintes* Jeu = Creer<TJeuDeContraintes>(nullptr, Creer<TContexteContraintes>(Grille()),
                                                    Diags({D::DiagVoeuCours, D::DiagVoeuRessource}));
  Journal J;
  TReservesValeurs Reserves;
  TValeursPlaces V{Grille(), Reserves};
  // Runs before the members are destroyed, so the constraints freed with the set still find J to
  // write in. Jeu is null when the test has already freed the set.
  ~JeuDeContraintes() override {
    if (Jeu) Jeu->Free();
  }
  // Returns a raw pointer that nobody owns yet: the test hands it to Jeu, or frees it itself.
  ContrainteEssai* Essai(const std::string& ANom, const TypeDiagnostics& ADiagnostics = {}) {
    return Creer<ContrainteEssai>(J, ANom, ADiagnostics);
  }
};

TEST_F(JeuDeContraintes, AConstraintIsAdmittedUnlessTheSetNeverReportsAnyOfItsReasons) {
  struct Cas {
    const char* Nom;
    TypeDiagnostics Diagnostics;
    bool Admise;
  };
  // A constraint is refused when it has reasons and the set leaves out all of them. One other
  // reason, as DiagOccupe beside a wish, is enough for admission, and so is having no reason at
  // all.
  const Cas cas[] = {
      {"sans diagnostic", {}, true},
      {"voeux", Diags({D::DiagVoeuCours, D::DiagVoeuRessource}), false},
      {"un voeu", Diags({D::DiagVoeuCours}), false},
      {"voeu et occupation", Diags({D::DiagVoeuCours, D::DiagOccupe}), true},
      {"occupation", Diags({D::DiagOccupe}), true},
  };
  for (const Cas& c : cas) {
    ContrainteEssai* contrainte = Essai(c.Nom, c.Diagnostics);
    // The null after the constraint checks that null entries are passed over: the stage ends with
    // 3 constraints.
    Jeu->AjouterContraintes(1, {contrainte, nullptr});
    const auto& niveau = Jeu->ContraintesDeNiveau(1);
    // A refused constraint has been freed by now, so just its address is compared; members are
    // read for admitted ones alone.
    EXPECT_EQ(!niveau.empty() && niveau.back() == contrainte, c.Admise) << c.Nom;
    if (c.Admise) {
      EXPECT_EQ(contrainte->Jeu(), Jeu) << c.Nom;
      EXPECT_EQ(contrainte->Contexte(), Jeu->Contexte()) << c.Nom;
    }
  }
  EXPECT_EQ(J.Liberees, (std::vector<std::string>{"voeux", "un voeu"})) << "refused ones are freed at once";
  EXPECT_EQ(Jeu->ContraintesDeNiveau(1).size(), 3u);
}

TEST_F(JeuDeContraintes, AConstraintAllOfWhoseReasonsAreSwitchedOffIsSkipped) {
  ContrainteEssai* libre = Essai("hors jeu", Diags({D::DiagOccupe}));
  EXPECT_FALSE(libre->Applicable(Tout)) << "in no set";
  EXPECT_EQ(libre->Contexte(), nullptr);
  libre->Free();

  Jeu->AjouterContraintes(
      2, {Essai("a", {}), Essai("b", Diags({D::DiagOccupe})), Essai("c", Diags({D::DiagOccupe, D::DiagRecreation})),
          Essai("d", Diags({D::DiagRecreation}))});
  // "d" has its sole reason switched off and is skipped. "c" shares that reason but also has
  // DiagOccupe, which still counts although it is in the inactive set, and "a" has no reason to
  // switch off.
  Jeu->Contexte()->SetDiagnosticsInactifs(Diags({D::DiagOccupe, D::DiagRecreation}));
  Jeu->AppliquerNiveau(2, V, Tout);
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"a", "b", "c"})) << "an occupation is never switched off";
  J.Appels.clear();
  Jeu->Contexte()->SetDiagnosticsInactifs({});
  Jeu->AppliquerNiveau(2, V, Tout);
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(JeuDeContraintes, StagesApplyInOrderAndIndirectOnesBorrowTheirCountersForTheCousins) {
  // The stages are filled in the order 3, 2, 0, yet stage 2 runs before stage 3.
  // AppliquerNiveauxRessource leaves stage 0 out, so "niveau 0" is missing from the journal.
  IndirecteEssai* indirecte = Creer<IndirecteEssai>(J, "cousins", TypeDiagnostics());
  Jeu->AjouterContraintes(3, {indirecte});
  Jeu->AjouterContraintes(2, {Essai("directe")});
  Jeu->AjouterContraintes(0, {Essai("niveau 0")});
  TTableauIndices cousins;
  TypeTableauIndices liste{};
  liste.NombreElements = 3;
  Jeu->AppliquerNiveauxRessource(V, Tout, liste);
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"directe", "cousins x3"}));
  EXPECT_EQ(indirecte->Attachees, 2u);
  EXPECT_EQ(indirecte->ValeursIntermediairesNumero(0), nullptr) << "given back";
  EXPECT_EQ(indirecte->ValeursIntermediairesNumero(7), nullptr);
  EXPECT_EQ(indirecte->ValeursIntermediairesNumero(-1), nullptr);
  // The two counters stay in the reserve after use, attached to nobody.
  EXPECT_EQ(Reserves.ReserveValeursIntermediaires.Nombre(), 2u);
  EXPECT_EQ(Reserves.ReserveValeursIntermediaires.NombreAttachees(), 0u);

  Jeu->AjouterContraintes(4, {Essai("directe en 4")});
  // Stage 4 holds a plain constraint, which has no way to be applied over cousins, so the cast to
  // the indirect class throws.
  EXPECT_THROW(Jeu->AppliquerNiveauSurCousins(4, V, Tout, liste), EInvalidCast);
  IndirecteAbstraite abstraite;
  EXPECT_THROW(abstraite.AppliquerSurCousins(liste, V, Tout), EAbstractError);
}

TEST_F(JeuDeContraintes, TheSearchByClassFindsTheFirstInStageOrder) {
  ContrainteDerivee* derivee = Creer<ContrainteDerivee>(J, "derivee", TypeDiagnostics());
  ContrainteEssai* essai = Essai("essai");
  Jeu->AjouterContraintes(3, {essai});
  Jeu->AjouterContraintes(1, {derivee});
  // The derived constraint matches its parent class too, and the stage decides, not the order of
  // adding: stage 3 was filled first.
  EXPECT_EQ(Jeu->GetContrainte<ContrainteEssai>(), derivee) << "stage 1 before stage 3";
  EXPECT_EQ(Jeu->GetContrainte<ContrainteDerivee>(), derivee);
  EXPECT_EQ(Jeu->GetContrainte(TContrainte::ClasseStatique()), derivee);
  EXPECT_EQ(Jeu->GetContrainte<IndirecteEssai>(), nullptr);
}

TEST_F(JeuDeContraintes, EveryConstraintIsFreedOnceWhateverLeavesFirst) {
  IndirecteEssai* mere = Creer<IndirecteEssai>(J, "mere", TypeDiagnostics());
  ContrainteEssai* seule = Essai("seule");
  Jeu->AjouterContraintes(0, {Essai("a"), seule, Essai("b")});
  Jeu->AjouterContraintes(3, {mere});
  mere->CreerFille();
  EXPECT_EQ(mere->Fille()->Jeu(), Jeu) << "a child joins its mother's set";
  EXPECT_EQ(mere->Fille()->ContrainteMere(), mere);
  EXPECT_EQ(Jeu->ContraintesDeNiveau(3).size(), 1u) << "without being listed";

  seule->Free();
  EXPECT_EQ(Jeu->ContraintesDeNiveau(0).size(), 2u) << "freeing a constraint takes it out of its set";
  // Jeu is made null before the set is freed, so the fixture's destructor does not free it a
  // second time.
  std::exchange(Jeu, nullptr)->Free();
  EXPECT_EQ(J.Liberees, (std::vector<std::string>{"seule", "a", "b", "mere.fille", "mere"}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test

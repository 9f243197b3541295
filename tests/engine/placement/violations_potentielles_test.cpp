// Persistable objects and potential violations: the commit mode of a persistable object by persistence and
// registered mode; the violation class of each diagnostic (the table's column against the declarations
// the violation classes make, declarations replacing one another, refused for the plain kind, the whole
// registry emptied); what a course contributes to a violation in the small school of the engine's tests
// (the complicity range touched or met, the morning-or-afternoon count over the meal time, the resources
// linked to the violation's, the weeks of a tested place and of a placed course, a child's real place);
// which identities concern a violation's resource; which violations merge; the violation service.
#include "engine/placement/violations_potentielles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/extensions.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using V = TypeClasseViolation;
using test::TBaseZyvCourante;
using test::TEcoleEssai;

// --- commit modes ---------------------------------------------------------------------------------------

class TModeCommitEssai : public TModeCommitApplication {
  NV_CLASSE(TModeCommitEssai, TModeCommitApplication)
 public:
  explicit TModeCommitEssai(TypeModeCommit AMode) : FMode(AMode) {}
  TypeModeCommit GetModeCommit() override { return FMode; }

 private:
  TypeModeCommit FMode;
};

// The commit mode registered for the test's life, the previous one put back afterwards.
class TModeCommitInstalle {
 public:
  // The pointer keeps the previous mode alive once the registry lets go of it. Emptying the slot
  // here lets a test that installs nothing run with no mode registered, whatever the process had
  // registered before.
  TModeCommitInstalle() : FPrecedent(TSingletonDictionnaireExtensions::GetExtension(IModeCommitApplication::IID)) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  }
  // The test's own mode is removed before the previous one goes back in. If nothing was registered
  // at construction, FPrecedent is null and the slot is simply left empty.
  ~TModeCommitInstalle() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
    if (FPrecedent) TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID, FPrecedent.get());
  }
  // Each test calls this at most once per instance, on the slot the constructor emptied. The local
  // pointer goes away on return, so the mode then has to live through the registry.
  void Installer(TypeModeCommit AMode) {
    IPtr<IModeCommitApplication> mode(Creer<TModeCommitEssai>(AMode));
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID, mode.get());
  }

 private:
  IPtr<IInterface> FPrecedent;
};

// A non-persistent object answers local whatever mode is registered. A persistent one answers the
// registered mode, or forbidden when none is registered, so nothing is committed by default.
TEST(Persistable, CommitModeByPersistenceAndRegisteredMode) {
  enum class Mode { Aucun, Local, Distant, Interdit };
  struct Cas {
    bool persistant;
    Mode mode;
    TypeModeCommit attendu;
  };
  // The pair false with Interdit is the telling one: it expects local, so persistence has to be
  // decided before the registered mode is looked at.
  for (const Cas& c : {Cas{false, Mode::Aucun, cCommitLocal}, Cas{false, Mode::Interdit, cCommitLocal},
                       Cas{false, Mode::Distant, cCommitLocal}, Cas{true, Mode::Aucun, cCommitInterdit},
                       Cas{true, Mode::Local, cCommitLocal}, Cas{true, Mode::Distant, cCommitDistant},
                       Cas{true, Mode::Interdit, cCommitInterdit}}) {
    SCOPED_TRACE(testing::Message() << "persistent " << c.persistant << ", mode " << static_cast<int>(c.mode));
    // Built anew in each pass, so a mode installed for one case cannot leak into the next. It is
    // declared before the object, which is therefore destroyed while the mode is still registered.
    TModeCommitInstalle installe;
    if (c.mode == Mode::Local) installe.Installer(cCommitLocal);
    if (c.mode == Mode::Distant) installe.Installer(cCommitDistant);
    if (c.mode == Mode::Interdit) installe.Installer(cCommitInterdit);
    UniqueObjet<TPersistable> objet(Creer<TPersistable>(c.persistant));
    EXPECT_EQ(objet->GetModeCommit(), c.attendu);
  }
}

// The subclass asks for the commit mode from its own destructor, the last moment at which its code
// can still run, and reports the answer through a variable that outlives the object.
TEST(Persistable, NothingIsCommittedWhileTheObjectIsFreed) {
  class TPersistableTemoin : public TPersistable {
   public:
    // The object is persistent from the start, so a local answer seen later can only come from the
    // flag having been cleared in between.
    explicit TPersistableTemoin(TypeModeCommit& AVu) : TPersistable(true), FVu(AVu) {}
    // The base part is still whole when this body runs, so the call is valid. What it returns
    // depends on what was done before the destructor was entered.
    ~TPersistableTemoin() override { FVu = GetModeCommit(); }

   private:
    TypeModeCommit& FVu;
  };
  TModeCommitInstalle installe;
  // The three values differ on purpose: the live object answers distant, the witness variable
  // starts at forbidden and the teardown must give local. Neither a stale variable nor an
  // uncleared flag can pass the test.
  installe.Installer(cCommitDistant);
  TypeModeCommit vu = cCommitInterdit;
  TPersistableTemoin* objet = Creer<TPersistableTemoin>(vu);
  EXPECT_EQ(objet->GetModeCommit(), cCommitDistant);
  // A base destructor runs after that of the subclass, too late for the witness. The flag
  // therefore has to be cleared on the way from Free to the destructor, and objects of this kind
  // are to be released through Free.
  objet->Free();
  EXPECT_EQ(vu, cCommitLocal) << "persistence cleared before the subclass is torn down";
}

// --- the class of each diagnostic -----------------------------------------------------------------------

class TViolationEssaiCumul : public TViolationPotentielle {
  NV_CLASSE(TViolationEssaiCumul, TViolationPotentielle)
 public:
  using TViolationPotentielle::TViolationPotentielle;
};
// Like the two violation classes beside it, it adds no behaviour. The tests only compare the
// address of its class descriptor, to see which factory the registry called.
class TViolationEssaiOrdre : public TViolationPotentielle {
  NV_CLASSE(TViolationEssaiOrdre, TViolationPotentielle)
 public:
  using TViolationPotentielle::TViolationPotentielle;
};
class TViolationEssaiAutre : public TViolationPotentielle {
  NV_CLASSE(TViolationEssaiAutre, TViolationPotentielle)
 public:
  using TViolationPotentielle::TViolationPotentielle;
};

// The diagnostics from the first to the last, in the enumeration's order.
TypeDiagnostics DeA(D APremier, D ADernier) {
  TypeDiagnostics ensemble;
  // Both ends are included, and a first diagnostic placed after the last gives an empty set. The
  // range follows the enumeration, so a diagnostic inserted between two bounds joins the group
  // without any change here.
  for (auto d = static_cast<size_t>(APremier); d <= static_cast<size_t>(ADernier); ++d)
    ensemble.Inclure(static_cast<D>(d));
  return ensemble;
}

TEST(TableDesClassesViolation, TheTableNamesTheClassOfEachDiagnosticTheViolationClassesDeclare) {
  // Each class and the diagnostics its unit declares it for; every other diagnostic has the plain class.
  struct Declaration {
    V classe;
    TypeDiagnostics diagnostics;
  };
  // The rows are meant to be disjoint: in the loop below, a diagnostic present in two of them
  // would silently take the class of the later row.
  const Declaration declarations[] = {
      {V::CumulMatiereSymetrique, DeA(D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereMatinOuSoirQ)},
      {V::PoidsPedagogiques, DeA(D::DiagPoidsPedagogiquesJournee, D::DiagPoidsPedagogiquesMatinOuSoir)},
      {V::SuccessionMatiere, {D::DiagSuccessionMatiere}},
      {V::IncompatibiliteMatieres, DeA(D::DiagMatieresIncompatiblesJournee, D::DiagMatieresIncompatiblesDeuxJours)},
      {V::Site, {D::DiagSitesIncompatiblesHeureTransition, D::DiagSitesIncompatiblesDureeTrajet}},
      {V::RepartitionDemiJournees, {D::DiagPlageHoraireGarantie, D::DiagDemiJourneeTravaillee}},
      {V::JoursEcourtesGarantis, {D::DiagJoursEcourtesGarantis}},
      {V::DemiPension, {D::DiagDemiPensionPasDeService}},
      {V::PicOccupation, {D::DiagPicOccupation}},
      {V::SuccessionImposee, {D::DiagEnchainementImposeJournee, D::DiagEnchainementImposeDemiJournee}},
      {V::OrdreHebdo, {D::DiagOrdreHebdo}},
  };
  // Counts diagnostics rather than rows, to be checked against a fixed total once the loop is
  // over.
  size_t avecClasse = 0;
  for (size_t i = 0; i < NombreDiagnostics; ++i) {
    const auto d = static_cast<D>(i);
    V attendue = V::Potentielle;
    for (const Declaration& declaration : declarations)
      if (declaration.diagnostics.Contient(d)) attendue = declaration.classe;
    // The comparison adds 1 for a diagnostic some row claims and 0 for a plain one.
    avecClasse += attendue != V::Potentielle;
    EXPECT_EQ(ClasseViolationDuDiagnostic(d), attendue) << "diagnostic " << i;
  }
  // Eleven diagnostics are named one by one above, so the three ranges must bring the other 17.
  // The fixed total catches a range that grows or shrinks with the enumeration even when the table
  // has followed it.
  EXPECT_EQ(avecClasse, 28u);
  // These two are easily taken for members of a declared kind: one is an hourly maximum, but of a
  // resource and not of a subject, the other concerns sites, but counts transitions.
  EXPECT_EQ(ClasseViolationDuDiagnostic(D::DiagMaximumHoraireRessourceMatinAB), V::Potentielle);
  EXPECT_EQ(ClasseViolationDuDiagnostic(D::DiagSitesIncompatiblesNbTransitions), V::Potentielle);
  // The loop stops at NombreDiagnostics, so this is the only check that the lookup bounds its
  // index before reading the table.
  EXPECT_EQ(ClasseViolationDuDiagnostic(static_cast<D>(200)), V::Potentielle) << "a byte outside the enumeration";
}

// The registry is static state shared by the whole process. Each test of this fixture starts from
// an empty one, and its declarations must not reach the tests that run after it.
class ClassesViolation : public testing::Test {
 protected:
  // The registry as the process left it, put back afterwards.
  ClassesViolation() {
    // The copy has to be taken before the registry is emptied. A diagnostic without a declaration
    // is saved as null.
    for (size_t i = 0; i < NombreDiagnostics; ++i)
      FSauvegarde[i] = TViolationPotentielle::ClasseViolationDeclaree(static_cast<D>(i));
    TViolationPotentielle::InitialiserClassesViolation();
  }
  ~ClassesViolation() override {
    // Emptying comes first because the loop below skips null entries: a class declared by the test
    // for a diagnostic that had none would otherwise stay registered.
    TViolationPotentielle::InitialiserClassesViolation();
    // A declaration covers the whole kind of the diagnostic, so a kind of several diagnostics is
    // declared again for each of them, each time with the class they shared when saved.
    for (size_t i = 0; i < NombreDiagnostics; ++i)
      if (FSauvegarde[i]) TViolationPotentielle::DeclarerClasseViolation({static_cast<D>(i)}, FSauvegarde[i]);
  }

  // Goes through the instantiation itself instead of reading the registry back, so the factory is
  // really called. The reference returned is to the class descriptor, which callers compare by
  // address after the violation is gone.
  static const TClasse& ClasseInstanciee(D ADiagnostic) {
    TypePreViolation pre;
    pre.FIdentite.FDiagnostic = ADiagnostic;
    UniqueObjet<TViolationPotentielle> violation(TViolationPotentielle::InstancierViolation(pre));
    return violation->ClassType();
  }

  std::array<TViolationPotentielleClass, NombreDiagnostics> FSauvegarde{};
};

// Follows the registry through its states in one run: empty, two kinds declared, one replaced, one
// withdrawn, then emptied again. Each step relies on what the step before left registered.
TEST_F(ClassesViolation, EachDiagnosticInstantiatesTheClassDeclaredForItsKind) {
  for (size_t i = 0; i < NombreDiagnostics; ++i)
    ASSERT_EQ(&ClasseInstanciee(static_cast<D>(i)), &TViolationPotentielle::ClasseStatique()) << "empty registry";

  // As the violation classes declare themselves; only some rows of the cumul kind are named.
  EXPECT_TRUE(TViolationPotentielle::DeclarerClasseViolation(
      {D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereSoirQ},
      FabriqueViolation<TViolationEssaiCumul>));
  EXPECT_TRUE(
      TViolationPotentielle::DeclarerClasseViolation({D::DiagOrdreHebdo}, FabriqueViolation<TViolationEssaiOrdre>));
  // The expected class comes from the diagnostic's kind and not from the two rows named in the
  // declaration, so a declaration that reached only the named rows would fail here.
  for (size_t i = 0; i < NombreDiagnostics; ++i) {
    const auto d = static_cast<D>(i);
    const TClasse* attendue = &TViolationPotentielle::ClasseStatique();
    if (ClasseViolationDuDiagnostic(d) == V::CumulMatiereSymetrique) attendue = &TViolationEssaiCumul::ClasseStatique();
    if (d == D::DiagOrdreHebdo) attendue = &TViolationEssaiOrdre::ClasseStatique();
    EXPECT_EQ(&ClasseInstanciee(d), attendue) << "diagnostic " << i;
  }
  EXPECT_EQ(&ClasseInstanciee(D::DiagMaximumHoraireRessourceMatinAB), &TViolationPotentielle::ClasseStatique());
  // This diagnostic was not named in the declaration. It gets the class only because it belongs to
  // the same kind as the two that were.
  EXPECT_EQ(&ClasseInstanciee(D::DiagMaximumHoraireMatiereMatinOuSoirAB), &TViolationEssaiCumul::ClasseStatique())
      << "the whole kind";

  // A later declaration replaces an earlier one; nil gives the plain class back.
  TViolationPotentielle::DeclarerClasseViolation({D::DiagOrdreHebdo}, FabriqueViolation<TViolationEssaiAutre>);
  EXPECT_EQ(&ClasseInstanciee(D::DiagOrdreHebdo), &TViolationEssaiAutre::ClasseStatique());
  // The registry accepts a null factory as a withdrawal, and instantiation must then fall back on
  // the plain class instead of calling it.
  TViolationPotentielle::DeclarerClasseViolation({D::DiagOrdreHebdo}, nullptr);
  EXPECT_EQ(&ClasseInstanciee(D::DiagOrdreHebdo), &TViolationPotentielle::ClasseStatique());

  // The cumul kind is still declared at this point, whereas the weekly order was withdrawn just
  // above. The next check therefore reads a cumul diagnostic, the one that shows the emptying took
  // effect.
  TViolationPotentielle::InitialiserClassesViolation();
  EXPECT_EQ(&ClasseInstanciee(D::DiagMaximumHoraireMatiereSoirQ), &TViolationPotentielle::ClasseStatique());
  EXPECT_EQ(&ClasseInstanciee(static_cast<D>(200)), &TViolationPotentielle::ClasseStatique());
}

// The declaration is not all or nothing: a set mixing a plain diagnostic with a declarable one
// returns false, yet the declarable one is registered. A false result does not mean that nothing
// changed.
TEST_F(ClassesViolation, ADiagnosticOfThePlainClassTakesNoDeclaration) {
  EXPECT_FALSE(TViolationPotentielle::DeclarerClasseViolation(
      {D::DiagMaximumHoraireRessourceMatinAB, D::DiagOrdreHebdo}, FabriqueViolation<TViolationEssaiAutre>));
  EXPECT_EQ(&ClasseInstanciee(D::DiagMaximumHoraireRessourceMatinAB), &TViolationPotentielle::ClasseStatique());
  // Since a declaration spreads over a kind, accepting the plain diagnostic would have changed
  // every other plain one too. An unrelated plain diagnostic is read to rule that out.
  EXPECT_EQ(&ClasseInstanciee(D::DiagOccupe), &TViolationPotentielle::ClasseStatique()) << "nor the other plain ones";
  EXPECT_EQ(&ClasseInstanciee(D::DiagOrdreHebdo), &TViolationEssaiAutre::ClasseStatique()) << "the rest is declared";
}

// A factory class is declared first, so the copy is checked through the registered path and on a
// subclass. The numbers all differ from one another, so two swapped fields would show.
TEST_F(ClassesViolation, TheObjectMadeCopiesThePreViolation) {
  TViolationPotentielle::DeclarerClasseViolation({D::DiagPicOccupation}, FabriqueViolation<TViolationEssaiAutre>);
  TypePreViolation pre;
  pre.FIdentite.FGenreRessource = G::Salle;
  pre.FIdentite.FNumeroRessource = 7;
  pre.FIdentite.FPremierJour = 2;
  pre.FIdentite.FDernierJour = 3;
  pre.FIdentite.FPlage = TypePlageViolation::pvSoir;
  pre.FIdentite.FDiagnostic = D::DiagPicOccupation;
  pre.FIdentite.FNumeroContrainteMatiere = 4;
  pre.FDomaine.InclureIntervalle(3, 9);
  pre.FDebutDP = 11;
  pre.FDureeDP = 2;
  pre.FDebutComplicite = 16;
  pre.FDureeComplicite = 5;
  UniqueObjet<TViolationPotentielle> violation(TViolationPotentielle::InstancierViolation(pre));
  ASSERT_EQ(&violation->ClassType(), &TViolationEssaiAutre::ClasseStatique());
  // Zero means equal identities. The comparer takes the identity as a whole, so the fields set
  // above need no separate checks.
  EXPECT_EQ(TComparerIdentiteViolation::ComparerIdentitesViolations(&violation->Identite(), &pre.FIdentite), 0);
  EXPECT_EQ(violation->Domaine(), pre.FDomaine);
  EXPECT_EQ(violation->DebutDP(), 11u);
  EXPECT_EQ(violation->DureeDP(), 2u);
  EXPECT_EQ(violation->DebutComplicite(), 16u);
  EXPECT_EQ(violation->DureeComplicite(), 5u);
}

// --- identities -----------------------------------------------------------------------------------------

TypeIdentiteViolation Identite(G AGenre, uint32_t ANumero, D ADiagnostic = D::DiagMaximumHoraireRessourceJourneeAB) {
  // The subject constraint number is left at its default, and the two days and the range are
  // fixed. Two identities made here thus differ only by the arguments, which the resource tests
  // rely on.
  TypeIdentiteViolation identite;
  identite.FGenreRessource = AGenre;
  identite.FNumeroRessource = ANumero;
  identite.FPremierJour = 1;
  identite.FDernierJour = 1;
  identite.FPlage = TypePlageViolation::pvJournee;
  identite.FDiagnostic = ADiagnostic;
  return identite;
}

// Merging depends on the identity alone. One pair differs only outside the identity and must
// merge, then each identity field is changed by itself and must prevent it.
TEST(ViolationPotentielle, ViolationsOfTheSameIdentityMerge) {
  TypePreViolation pre;
  pre.FIdentite = Identite(G::Classe, 3);
  pre.FIdentite.FNumeroContrainteMatiere = 5;
  pre.FDomaine.Inclure(4);
  UniqueObjet<TViolationPotentielle> v(Creer<TViolationPotentielle>(pre));
  // The first violation already exists, with week 4 only. Changing the pre-violation now gives the
  // second one weeks 4 and 9 and another complicity start, while both keep the same identity.
  pre.FDomaine.Inclure(9);
  pre.FDebutComplicite = 8;
  UniqueObjet<TViolationPotentielle> memeIdentite(Creer<TViolationPotentielle>(pre));
  EXPECT_TRUE(v->EstFusionnableAvec(memeIdentite.get())) << "weeks and ranges do not count";
  EXPECT_FALSE(v->EstFusionnableAvec(nullptr));
  using Changement = void (*)(TypeIdentiteViolation&);
  // Each function gives one field a value other than the one set above, for example constraint 6
  // instead of 5. A field added to the identity needs its own entry here, or nothing tests it.
  for (Changement changer : std::initializer_list<Changement>{
           [](TypeIdentiteViolation& i) { i.FGenreRessource = G::PartieDivision; },
           [](TypeIdentiteViolation& i) { i.FNumeroRessource = 4; },
           [](TypeIdentiteViolation& i) { i.FPremierJour = 0; }, [](TypeIdentiteViolation& i) { i.FDernierJour = 2; },
           [](TypeIdentiteViolation& i) { i.FPlage = TypePlageViolation::pvMatin; },
           [](TypeIdentiteViolation& i) { i.FDiagnostic = D::DiagMaximumHoraireRessourceJourneeQ; },
           [](TypeIdentiteViolation& i) { i.FNumeroContrainteMatiere = 6; }}) {
    // A fresh copy for each change, so changes do not add up and a refusal can only come from the
    // one field altered.
    TypePreViolation autre = pre;
    changer(autre.FIdentite);
    UniqueObjet<TViolationPotentielle> differente(Creer<TViolationPotentielle>(autre));
    EXPECT_FALSE(v->EstFusionnableAvec(differente.get()));
  }
}

// --- contributions in the small school ------------------------------------------------------------------

// The school of the engine's tests: 5 days of 8 places, the meal break at places 3 and 4 of each day,
// weeks 1 to 44 with odd weeks A and even weeks B.
class ContributionViolation : public testing::Test {
 protected:
  // 5 days of 8 places are numbered 0 to 39, so 40 is the first number that is no place. It stands
  // for an absent meal break in the pre-violations.
  static constexpr uint32_t NonPlace = TEcoleEssai::Jours * TEcoleEssai::PlacesParJour;
  // Day 1: places 8 to 15, its meal break 11 and 12.
  static constexpr uint32_t Lundi = 0, Mardi = 8;

  struct RelationEssai {
    G genre;
    uint32_t numero;
    TypeDomaine semaines;
  };
  // A course placed at the place for the duration on the weeks, with its relations.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                 std::initializer_list<RelationEssai> ARelations,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    const uint32_t cours = B.Article(*B->FCours, [&](TypeCours& c) {
      c.StatutCours = TypeStatutCours::EnseignementNormal;
      c.Etat = TypeEtatCours::Pose;
      c.Place = APlace;
      c.Duree = ADuree;
      c.Periode = TypeGenrePeriode::SemaineAB;
      // The course's own weeks are those asked for, while its potential weeks cover the whole
      // year. The tested-place test needs the two to differ, to tell which of them was used.
      c.DomaineCours = ASemaines;
      c.DomainePotentiel = E.SemainesAnnee;
      c.Parente = AParente;
      c.NumeroCoursPere = APere;
    });
    // Relations refer to the course by its number, so they can only be added once the article
    // exists.
    for (const RelationEssai& r : ARelations) B.Relation(cours, r.genre, r.numero, r.semaines);
    return cours;
  }

  static TypePreViolation Pre(G AGenre, uint32_t ANumero, uint32_t ADebutComplicite, uint32_t ADureeComplicite) {
    TypePreViolation pre;
    pre.FIdentite = Identite(AGenre, ANumero);
    // Full weeks and no meal break make the pre-violation neutral: the result is then limited only
    // by the course, its relations and the complicity range. A test that needs a tighter limit
    // overwrites the field afterwards.
    pre.FDomaine = TypeDomaine::DomainePlein();
    pre.FDebutDP = NonPlace;
    pre.FDebutComplicite = ADebutComplicite;
    pre.FDureeComplicite = ADureeComplicite;
    return pre;
  }

  struct Resultat {
    TypeDomaine semaines;
    int places;
    uint32_t maitre;
  };
  // The contribution of the course, made current, to the violation of the pre-violation.
  Resultat Contribution(uint32_t ACours, const TypePreViolation& APre, TypeInfosPoseViolation& AInfos) {
    // The contribution is computed for the current course of the table, so the course has to be
    // selected before the call. It must still be the current one afterwards, which is checked
    // below.
    B->FCours->AccederParNumero(ACours);
    UniqueObjet<TViolationPotentielle> violation(Creer<TViolationPotentielle>(APre));
    // A value no test expects, so that a callee leaving the output untouched is noticed where the
    // result is compared with 0.
    uint32_t maitre = 99;
    const TypeContributionViolation c = violation->ContributionCoursCourant(AInfos, true, maitre);
    EXPECT_EQ(c.FNumeroCompliceEsclave, 0u);
    EXPECT_EQ(c.FNumeroPereDeCompliceEsclave, 0u);
    EXPECT_EQ(B->FCours->NumArticleCourant(), ACours) << "the current course stays";
    return {c.FDomaineContribue, c.FQuantiteContribuee.Places(), maitre};
  }
  // For tests that set no tested place: default placement information goes in, and what the call
  // writes back to it is dropped.
  Resultat Contribution(uint32_t ACours, const TypePreViolation& APre) {
    TypeInfosPoseViolation infos;
    return Contribution(ACours, APre, infos);
  }

  // The order of these members matters: the school is built in the base and the teacher is read
  // from the school, and members are initialised in the order of their declaration.
  TBaseZyvCourante B;
  TEcoleEssai E{B};
  uint32_t Prof = E.Profs[2];
};

// The count is the overlap of two half-open ranges. A course on places 12 and 13 against the range
// 10 to 12 shares place 12 only, hence 1, while one on 9 to 14 covers the range and gives 3.
TEST_F(ContributionViolation, OnlyTheSharedPlacesOfTheComplicityRangeCount) {
  // The complicity range is places 10 to 12 of Tuesday.
  struct Cas {
    uint32_t place, duree, debutComplicite, dureeComplicite;
    int places;
  };
  for (const Cas& c : {Cas{Mardi + 5, 2, Mardi + 2, 3, 0},  // starts right after the range's last place
                       Cas{Mardi + 0, 2, Mardi + 2, 3, 0},  // ends right before its first place
                       Cas{Mardi + 4, 2, Mardi + 2, 3, 1}, Cas{Mardi + 1, 2, Mardi + 2, 3, 1},
                       Cas{Mardi + 2, 2, Mardi + 2, 3, 2}, Cas{Mardi + 1, 6, Mardi + 2, 3, 3},
                       Cas{Mardi + 3, 1, Mardi + 2, 3, 1}, Cas{Mardi + 2, 2, Mardi + 2, 0, 0},  // a range of no place
                       Cas{Lundi + 2, 2, Mardi + 2, 3, 0}}) {
    SCOPED_TRACE(testing::Message() << "course " << c.place << "+" << c.duree << ", range " << c.debutComplicite << "+"
                                    << c.dureeComplicite);
    // The courses of earlier cases stay in the base, on overlapping places and with the same
    // teacher. They do not disturb the result, since the contribution looks at the course made
    // current.
    const uint32_t cours = Cours(c.place, c.duree, E.SemainesAnnee, {{G::Professeur, Prof, E.SemainesAnnee}});
    const Resultat r = Contribution(cours, Pre(G::Professeur, Prof, c.debutComplicite, c.dureeComplicite));
    EXPECT_EQ(r.places, c.places);
    // With no shared place the weeks must be empty too, not just the quantity zero.
    EXPECT_EQ(r.semaines, c.places == 0 ? TypeDomaine() : E.SemainesAnnee);
    EXPECT_EQ(r.maitre, 0u);
  }
}

TEST_F(ContributionViolation, AMorningOrAfternoonViolationCountsACourseOverTheMealTimeTwice) {
  // Complicity: Tuesday's places 8 to 11; meal break: 11 and 12.
  struct Cas {
    uint32_t place, duree;
    TypePlageViolation plage;
    uint32_t debutDP, dureeDP;
    int places;
  };
  using P = TypePlageViolation;
  // In these rows a course touching the break counts its n shared places as 2n - 1. Places 10 to
  // 12 share 10 and 11 with the range and give 3, places 9 to 11 give 5, place 11 alone gives 1.
  // Without the morning-or-afternoon range, or with a break that has no place or no length, the
  // plain n remains.
  for (const Cas& c :
       {Cas{Mardi + 2, 3, P::pvMatinOuSoir, Mardi + 3, 2, 3},  // 2 places in the range, over the meal
        Cas{Mardi + 2, 3, P::pvJournee, Mardi + 3, 2, 2}, Cas{Mardi + 2, 3, P::pvMatinOuSoir, NonPlace, 2, 2},
        Cas{Mardi + 2, 3, P::pvMatinOuSoir, Mardi + 3, 0, 2},
        Cas{Mardi + 0, 3, P::pvMatinOuSoir, Mardi + 3, 2, 3},  // ends right before the meal break
        Cas{Mardi + 1, 3, P::pvMatinOuSoir, Mardi + 3, 2, 5},  // 3 places, the last one at the meal
        Cas{Mardi + 3, 1, P::pvMatinOuSoir, Mardi + 3, 2, 1}}) {
    SCOPED_TRACE(testing::Message() << "course " << c.place << "+" << c.duree << ", range " << static_cast<int>(c.plage)
                                    << ", meal " << c.debutDP << "+" << c.dureeDP);
    const uint32_t cours = Cours(c.place, c.duree, E.SemainesAnnee, {{G::Professeur, Prof, E.SemainesAnnee}});
    TypePreViolation pre = Pre(G::Professeur, Prof, Mardi, 4);
    pre.FIdentite.FPlage = c.plage;
    pre.FDebutDP = c.debutDP;
    pre.FDureeDP = c.dureeDP;
    EXPECT_EQ(Contribution(cours, pre).places, c.places);
  }
}

// The weeks found are the intersection of the course's weeks, those of its relation to the
// resource and those of the violation. The link between a class and its part counts in both
// directions, but it does not extend from one part to another.
TEST_F(ContributionViolation, TheWeeksAreThoseOfTheViolationsResourceAndItsLinkedOnes) {
  const TypeDomaine semaines1a10 = test::SemainesEssai(1, 10);
  const uint32_t classe = E.Classes[0], partie = E.Parties[0], soeur = E.Parties[1], liee = E.Parties[2];
  // The two courses put the limit on opposite sides: this one runs all year but has its part in
  // weeks A only, the next has its class all year but runs in weeks 1 to 10 only.
  const uint32_t coursPartie = Cours(Mardi, 2, E.SemainesAnnee, {{G::PartieDivision, partie, E.SemainesA}});
  const uint32_t coursClasse = Cours(Mardi, 2, semaines1a10, {{G::Classe, classe, E.SemainesAnnee}});
  struct Cas {
    const char* nom;
    uint32_t cours;
    G genre;
    uint32_t numero;
    TypeDomaine semaines;
  };
  for (const Cas& c : {Cas{"a class, through its part", coursPartie, G::Classe, classe, E.SemainesA},
                       Cas{"a part, through its class", coursClasse, G::PartieDivision, partie, semaines1a10},
                       Cas{"a part itself", coursPartie, G::PartieDivision, partie, E.SemainesA},
                       Cas{"a part's sister", coursPartie, G::PartieDivision, soeur, {}},
                       Cas{"a part linked to the course's", coursPartie, G::PartieDivision, liee, {}},
                       Cas{"the other class", coursPartie, G::Classe, E.Classes[1], {}},
                       Cas{"a teacher not in the course", coursPartie, G::Professeur, Prof, {}}}) {
    SCOPED_TRACE(c.nom);
    const Resultat r = Contribution(c.cours, Pre(c.genre, c.numero, Mardi, 2));
    EXPECT_EQ(r.semaines, c.semaines);
    // The course shares both places of the range in each of these cases, so a count of 0 comes
    // from the resource alone: without common weeks no place is counted.
    EXPECT_EQ(r.places, c.semaines.EstVide() ? 0 : 2);
  }
  TypePreViolation pre = Pre(G::Classe, classe, Mardi, 2);
  // Narrows the violation instead of the course: weeks 1 to 10 crossed with the odd weeks A leave
  // 1, 3, 5, 7 and 9.
  pre.FDomaine = semaines1a10;
  EXPECT_EQ(Contribution(coursPartie, pre).semaines, semaines1a10 * E.SemainesA) << "within the violation's weeks";
}

// The placement information is both input and output. With the flag PereEstDepose set, its place
// and frequency replace those of the course. Without it they are ignored, and the place is
// overwritten with the real one.
TEST_F(ContributionViolation, ATestedPlaceTakesThePotentialWeeksOfTheTestedFrequency) {
  const uint32_t cours = Cours(Lundi, 2, test::SemainesEssai(1, 4), {{G::Professeur, Prof, E.SemainesAnnee}});
  TypeInfosPoseViolation infos;
  infos.PereEstDepose = true;
  // Tested at place 9 for 2 places, the course shares only place 9 with the range 8 and 9, hence
  // 1. At its real places 0 and 1 it would share none.
  infos.PlaceTestee = Mardi + 1;
  infos.FrequenceTestee = TypeGenrePeriode::SemaineB;
  Resultat r = Contribution(cours, Pre(G::Professeur, Prof, Mardi, 2), infos);
  EXPECT_EQ(r.semaines, E.SemainesB) << "the potential weeks, not the course's";
  EXPECT_EQ(r.places, 1);
  EXPECT_EQ(infos.PlaceTestee, Mardi + 1u);

  // The same information is used again with its old place 9 and frequency B still in it, to show
  // that neither counts once the flag is off.
  infos.PereEstDepose = false;
  r = Contribution(cours, Pre(G::Professeur, Prof, Lundi, 2), infos);
  EXPECT_EQ(r.semaines, test::SemainesEssai(1, 4)) << "the course's weeks where it stands";
  EXPECT_EQ(r.places, 2);
  EXPECT_EQ(infos.PlaceTestee, Lundi) << "its real place";
}

// A child's place is an offset within its father: 8 + 1 = 9, so the child covers 9 and 10 and
// shares place 10 with the range 10 and 11. Read as an absolute place, 1 would fall on Monday and
// share nothing.
TEST_F(ContributionViolation, AChildCourseStandsAtItsFathersPlacePlusItsOwn) {
  const uint32_t pere = Cours(Mardi, 3, E.SemainesAnnee, {}, TypeParenteCours::CoursPere);
  const uint32_t fils =
      Cours(1, 2, E.SemainesAnnee, {{G::Professeur, Prof, E.SemainesAnnee}}, TypeParenteCours::CoursFils, pere);
  TypeInfosPoseViolation infos;
  EXPECT_EQ(Contribution(fils, Pre(G::Professeur, Prof, Mardi + 2, 2), infos).places, 1);
  // The place written back is the child's real place in the week, not the offset stored in its
  // record.
  EXPECT_EQ(infos.PlaceTestee, Mardi + 1u);
}

TEST_F(ContributionViolation, AnIdentityConcernsTheViolationThroughItsLinkedResources) {
  const uint32_t classe = E.Classes[0], partie = E.Parties[0];
  struct Cas {
    const char* nom;
    G genreViolation;
    uint32_t violation;
    G genreIdentite;
    uint32_t identite;
    bool attendu;
  };
  // The answers are symmetric between a class and its part, and negative between two parts. The
  // last case gives a teacher and a class the same number, so comparing numbers without the genre
  // would wrongly match.
  for (const Cas& c : {Cas{"the same class", G::Classe, classe, G::Classe, classe, true},
                       Cas{"a part of the class", G::Classe, classe, G::PartieDivision, partie, true},
                       Cas{"the class of the part", G::PartieDivision, partie, G::Classe, classe, true},
                       Cas{"the part's sister", G::PartieDivision, partie, G::PartieDivision, E.Parties[1], false},
                       Cas{"a part linked to it", G::PartieDivision, E.Parties[2], G::PartieDivision, partie, false},
                       Cas{"another class", G::Classe, classe, G::Classe, E.Classes[1], false},
                       Cas{"the same teacher", G::Professeur, Prof, G::Professeur, Prof, true},
                       Cas{"the same number of another genre", G::Professeur, classe, G::Classe, classe, false}}) {
    SCOPED_TRACE(c.nom);
    UniqueObjet<TViolationPotentielle> violation(
        Creer<TViolationPotentielle>(Pre(c.genreViolation, c.violation, 0, 0)));
    EXPECT_EQ(violation->ConcerneLaMemeRessourceQue(Identite(c.genreIdentite, c.identite)), c.attendu);
  }
  UniqueObjet<TViolationPotentielle> violation(Creer<TViolationPotentielle>(Pre(G::Classe, classe, 0, 0)));
  // The resource is the same here and only the diagnostic differs, so the method compares more
  // than its name says.
  EXPECT_FALSE(
      violation->ConcerneLaMemeRessourceQue(Identite(G::Classe, classe, D::DiagMaximumHoraireRessourceMatinAB)))
      << "another diagnostic";
}

// The same base is asked twice: it has no violation service until the test services are registered
// on it, and has one afterwards.
TEST_F(ContributionViolation, TheViolationServiceIsTheBasesProxy) {
  EXPECT_FALSE(GetServiceViolation(*B.B));
  test::TServicesMoteurEssai services;
  services.Enregistrer(B.B);
  EXPECT_TRUE(GetServiceViolation(*B.B));
}

}  // namespace NV_FICHIER
}  // namespace nv

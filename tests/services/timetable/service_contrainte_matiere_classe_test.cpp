// The subject constraints of the classes on a product base with the product's local proxy list: the
// table of contradicting kinds written out as data, checked against the model's rule and against what a
// creation deletes; the records a creation makes by kind (the mirror of a symmetric kind, the
// school-level pair of a class); the three refusals of the values before anything is written; a
// failing deletion of a contradicting record rolling the whole creation back; the unique index; the
// deletion with its mirror and its violations; a change written to the mirror; the initialisations of a
// pair, of a class and of the whole table (each subject with itself); the call wrapper reaching the
// service.
#include "services/timetable/service_contrainte_matiere_classe.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_violation.h"
#include "net/services/appels_services_declares.h"
#include "net/services/exceptions_services.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/resultats_services.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using I = TypeIncompatibiliteMatiereClasse;
using G = TypeGenreSuccessionImposee;

constexpr I Genres[] = {I::MemeDemiJournee,     I::MemeJournee,       I::DeuxJours,
                        I::SuccessionInterdite, I::MaxHDemiJournee,   I::MaxHJournee,
                        I::OrdreHebdo,          I::SuccessionImposee, I::Rien};

// The kinds a new constraint of each kind deletes, row by row as the product states them.
const std::set<I> Contradictions[9] = {
    /* MemeDemiJournee */ {I::MemeJournee, I::DeuxJours, I::SuccessionInterdite, I::MaxHDemiJournee, I::Rien},
    /* MemeJournee */
    {I::MemeDemiJournee, I::DeuxJours, I::SuccessionInterdite, I::MaxHDemiJournee, I::MaxHJournee, I::Rien},
    /* DeuxJours */
    {I::MemeDemiJournee, I::MemeJournee, I::SuccessionInterdite, I::MaxHDemiJournee, I::MaxHJournee,
     I::SuccessionImposee, I::Rien},
    /* SuccessionInterdite */ {I::MemeDemiJournee, I::MemeJournee, I::DeuxJours, I::Rien},
    /* MaxHDemiJournee */ {I::MemeDemiJournee, I::MemeJournee, I::DeuxJours, I::Rien},
    /* MaxHJournee */ {I::MemeJournee, I::DeuxJours, I::Rien},
    /* OrdreHebdo */ {I::SuccessionImposee},
    /* SuccessionImposee */ {I::DeuxJours, I::OrdreHebdo},
    /* Rien */ {}};

// (class, subject 1, subject 2, kind)
using Cle = std::tuple<uint32_t, uint32_t, uint32_t, I>;

class ContraintesMatieresClasses : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    for (const char* code : {"MA", "FR", "HG"})
      M.push_back(B.Article(*B->FMatiere, [&](TypeMatiere& m) { m.Code = code; }));
    Classe = B.Classe();
  }
  IPtr<IServiceContrainteMatiereClasse> Service() {
    return ServiceDeListe<IServiceContrainteMatiereClasse>(Liste.get());
  }
  uint32_t Creation(uint32_t AClasse, uint32_t A, uint32_t AB, I AGenre, uint32_t AMax = 0,
                    G ASuccession = G::gsiAucune, bool AIncoherence = false, bool APossible = false) {
    uint32_t numero = 0;
    Service()->Creer(AClasse, A, AB, AGenre, AMax, ASuccession, AIncoherence, APossible, numero);
    return numero;
  }
  // A record written straight into the table, as a load leaves it (no check of its values), with the
  // table's next ident (the service's creations move the table's counter).
  uint32_t Brut(uint32_t AClasse, uint32_t A, uint32_t AB, I AGenre) {
    TXiContrainteMatiereClasse& table = *B->FContrainteMatiereClasse;
    TypeContrainteMatiereClasse c{};
    table.InitialiserArticle(c);
    c.Ident = table.CompteurIdent() + 1;
    c.NumeroClasse = AClasse;
    c.NumeroMatiere1 = A;
    c.NumeroMatiere2 = AB;
    c.Incompatibilite = AGenre;
    const uint32_t numero = table.CreerArticle(c);
    EXPECT_NE(numero, 0u);
    table.SetCompteurIdent(c.Ident);
    return numero;
  }
  std::set<Cle> Toutes() const {
    std::set<Cle> cles;
    for (uint32_t n : B->FContrainteMatiereClasse->NumerosArticles()) {
      const TypeContrainteMatiereClasse c = B->FContrainteMatiereClasse->Get(n);
      cles.insert({c.NumeroClasse, c.NumeroMatiere1, c.NumeroMatiere2, c.Incompatibilite});
    }
    return cles;
  }
  std::set<I> GenresDe(uint32_t AClasse, uint32_t A, uint32_t AB) const {
    std::set<I> genres;
    for (const Cle& c : Toutes())
      if (std::get<0>(c) == AClasse && std::get<1>(c) == A && std::get<2>(c) == AB) genres.insert(std::get<3>(c));
    return genres;
  }
  uint32_t Numero(uint32_t AClasse, uint32_t A, uint32_t AB, I AGenre) const {
    uint32_t numero = 0;
    B->FContrainteMatiereClasse->Existe(AClasse, A, AB, AGenre, numero);
    return numero;
  }
  bool Vivante(uint32_t ANumero) const {
    TypeContrainteMatiereClasse c;
    return B->FContrainteMatiereClasse->TryGet(ANumero, c);
  }
  uint32_t ViolationDe(uint32_t AContrainte) {
    return B.Article(*B->FViolation, [&](TypeViolation& v) {
      v.FIdentite.FGenreRessource = TypeGenreRessource::Classe;
      v.FIdentite.FNumeroRessource = Classe;
      v.FIdentite.FPlage = TypePlageViolation::pvJournee;
      v.FIdentite.FNumeroContrainteMatiere = AContrainte;
      v.FDomaineViole = TypeDomaine::DomainePlein();
    });
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  std::vector<uint32_t> M;
  uint32_t Classe = 0;
};

// The table written out above and the model's rule (a kind never contradicts itself; the weekly order
// and the imposed succession apart; the other kinds by their exceptions) agree on all 81 pairs.
TEST_F(ContraintesMatieresClasses, TheTableOfContradictingKindsFollowsTheRule) {
  for (I nouvelle : Genres)
    for (I existante : Genres)
      EXPECT_EQ(IncompatibilitesExclusives(nouvelle, existante),
                Contradictions[static_cast<int>(nouvelle)].count(existante) == 1)
          << static_cast<int>(nouvelle) << " / " << static_cast<int>(existante);
}

// A class holding one constraint of every kind on the pair: a creation asked to remove what contradicts
// it deletes exactly the kinds of its row (and, for a weekly order, the weekly order the other way).
TEST_F(ContraintesMatieresClasses, ACreationDeletesFirstExactlyTheContradictingKinds) {
  for (I nouvelle : Genres) {
    SCOPED_TRACE(static_cast<int>(nouvelle));
    const uint32_t classe = B.Classe();
    // An imposed succession stands between a subject and itself, a weekly order between two.
    const uint32_t a = M[0], b = nouvelle == I::SuccessionImposee ? M[0] : M[1];
    for (I genre : Genres) Brut(classe, a, b, genre);
    const uint32_t inverse = nouvelle == I::OrdreHebdo ? Brut(classe, b, a, I::OrdreHebdo) : 0;
    const G succession = nouvelle == I::SuccessionImposee ? G::gsiJplus1 : G::gsiAucune;
    EXPECT_EQ(Creation(classe, a, b, nouvelle, 0, succession, true), 0u);  // it was there: kept, not made again

    std::set<I> attendus(std::begin(Genres), std::end(Genres));
    for (I supprime : Contradictions[static_cast<int>(nouvelle)]) attendus.erase(supprime);
    EXPECT_EQ(GenresDe(classe, a, b), attendus);
    if (inverse) {
      EXPECT_FALSE(Vivante(inverse));
    }
  }
}

// What one creation writes, by kind: the record, the mirror of a symmetric kind between two subjects
// (with the same values), and for a class the school-level MemeJournee of the pair (and its mirror).
TEST_F(ContraintesMatieresClasses, TheRecordsACreationMakesByKind) {
  const uint32_t a = M[0], b = M[1];
  struct Cas {
    uint32_t classe;
    uint32_t m2;
    I genre;
    uint32_t max;
    G succession;
    std::vector<Cle> attendus;
  };
  const uint32_t c = Classe;
  const Cas cas[] = {
      {c,
       b,
       I::MemeJournee,
       0,
       G::gsiAucune,
       {{c, a, b, I::MemeJournee}, {c, b, a, I::MemeJournee}, {0, a, b, I::MemeJournee}, {0, b, a, I::MemeJournee}}},
      {c,
       b,
       I::MaxHJournee,
       2,
       G::gsiAucune,
       {{c, a, b, I::MaxHJournee}, {c, b, a, I::MaxHJournee}, {0, a, b, I::MemeJournee}, {0, b, a, I::MemeJournee}}},
      {c,
       b,
       I::OrdreHebdo,
       0,
       G::gsiAucune,
       {{c, a, b, I::OrdreHebdo}, {0, a, b, I::MemeJournee}, {0, b, a, I::MemeJournee}}},
      {c,
       b,
       I::SuccessionInterdite,
       0,
       G::gsiAucune,
       {{c, a, b, I::SuccessionInterdite}, {0, a, b, I::MemeJournee}, {0, b, a, I::MemeJournee}}},
      {c, a, I::SuccessionImposee, 0, G::gsiDemiJournee, {{c, a, a, I::SuccessionImposee}, {0, a, a, I::MemeJournee}}},
      {c, a, I::MemeDemiJournee, 0, G::gsiAucune, {{c, a, a, I::MemeDemiJournee}, {0, a, a, I::MemeJournee}}},
      {0, b, I::DeuxJours, 0, G::gsiAucune, {{0, a, b, I::DeuxJours}, {0, b, a, I::DeuxJours}}},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(static_cast<int>(x.genre));
    Service()->SupprimerToutes(O::OOT_AnnulerSiErreur);
    const uint32_t numero = Creation(x.classe, a, x.m2, x.genre, x.max, x.succession);
    EXPECT_EQ(Toutes(), std::set<Cle>(x.attendus.begin(), x.attendus.end()));
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(numero, Numero(x.classe, a, x.m2, x.genre));
    for (const Cle& k : x.attendus)
      if (std::get<0>(k) == x.classe && std::get<3>(k) == x.genre) {
        const TypeContrainteMatiereClasse r =
            B->FContrainteMatiereClasse->Get(Numero(x.classe, std::get<1>(k), std::get<2>(k), x.genre));
        EXPECT_EQ(r.MaxHeures, x.max);
        EXPECT_EQ(r.GenreSuccessionImposee, x.succession);
      }
  }
}

// The three refusals of the values, by both creations where they apply: nothing is written.
TEST_F(ContraintesMatieresClasses, ValuesThatDoNotFitTheKindAreRefusedBeforeAnyWrite) {
  const uint32_t a = M[0], b = M[1];
  Brut(Classe, a, b, I::Rien);  // would be deleted by a creation that went on
  struct Cas {
    I genre;
    uint32_t max;
    G succession;
    uint32_t m2;
    const char* message;
    bool surModele;  // CreerSurModele checks it too
  };
  const Cas cas[] = {
      {I::MemeJournee, 2, G::gsiAucune, b, MsgValeurContrainteIncompatible, true},
      {I::SuccessionImposee, 1, G::gsiDemiJournee, a, MsgValeurContrainteIncompatible, true},
      {I::DeuxJours, 0, G::gsiJplus1, b, MsgValeurContrainteIncompatible, true},
      {I::OrdreHebdo, 0, G::gsiAucune, a, MsgOrdreHebdoMatieresDistinctes, false},
      {I::SuccessionImposee, 0, G::gsiJplus1, b, MsgSuccessionImposeeMatieresIdentiques, false},
  };
  const std::set<Cle> avant = Toutes();
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.message);
    try {
      Creation(Classe, a, x.m2, x.genre, x.max, x.succession, true);
      ADD_FAILURE() << "accepted";
    } catch (const EArgumentInvalide& e) {
      EXPECT_STREQ(e.what(), x.message);
    }
    EXPECT_EQ(Toutes(), avant);
    TypeContrainteMatiereClasse modele{};
    B->FContrainteMatiereClasse->InitialiserArticle(modele);
    modele.NumeroClasse = Classe;
    modele.NumeroMatiere1 = a;
    modele.NumeroMatiere2 = x.m2;
    modele.Incompatibilite = x.genre;
    modele.MaxHeures = x.max;
    modele.GenreSuccessionImposee = x.succession;
    uint32_t numero = 0;
    if (x.surModele) {
      EXPECT_THROW(Service()->CreerSurModele(modele, numero), EArgumentInvalide);
      EXPECT_EQ(Toutes(), avant);
    } else {  // the record alone, as given
      Service()->CreerSurModele(modele, numero);
      EXPECT_EQ(Toutes().size(), avant.size() + 1);
      B->FContrainteMatiereClasse->DetruireCS(numero);
    }
  }
  // The maximum kinds take their maximum.
  EXPECT_NE(Creation(Classe, a, b, I::MaxHDemiJournee, 3), 0u);
}

// A refused deletion of a contradicting record (its violation's service is not one) leaves everything
// as it was: the contradicting records, and nothing of the new record, its mirror or the school level.
TEST_F(ContraintesMatieresClasses, AFailingStepRollsTheWholeCreationBack) {
  const uint32_t a = M[0], b = M[1];
  const uint32_t deuxJours = Brut(Classe, a, b, I::DeuxJours);
  Brut(Classe, b, a, I::DeuxJours);
  ViolationDe(deuxJours);
  const std::set<Cle> avant = Toutes();
  Liste->SetProxy(IServiceViolation::IID, NouveauProxy(IServiceViolation::IID, Service().get()));
  EXPECT_ANY_THROW(Creation(Classe, a, b, I::MemeJournee, 0, G::gsiAucune, true));
  EXPECT_EQ(Toutes(), avant);
  EXPECT_EQ(B->FViolation->NombreArticles(), 1u);
}

// One record per class, ordered pair and kind: a second one from a model is refused, a second creation
// from values makes nothing (number 0) but still completes the mirror and the school-level pair.
TEST_F(ContraintesMatieresClasses, TheUniqueIndexKeepsOneRecordPerClassPairAndKind) {
  const uint32_t a = M[0], b = M[1];
  TypeContrainteMatiereClasse modele{};
  B->FContrainteMatiereClasse->InitialiserArticle(modele);
  modele.NumeroClasse = Classe;
  modele.NumeroMatiere1 = a;
  modele.NumeroMatiere2 = b;
  modele.Incompatibilite = I::DeuxJours;
  uint32_t numero = 0;
  Service()->CreerSurModele(modele, numero);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(Toutes(), (std::set<Cle>{{Classe, a, b, I::DeuxJours}}));  // no mirror, no school level

  // The model given back is the stored record: a new creation from it takes a new ident.
  modele.Ident = 0;
  uint32_t second = 0;
  try {
    Service()->CreerSurModele(modele, second);
    ADD_FAILURE() << "a second record of the same key was made";
  } catch (const EResultat& e) {
    EXPECT_STREQ(e.what(), "Cet article existe déjà");
    EXPECT_TRUE(e.GetResultat()->GetEstAnnulation());  // a duplicate of the unique index
  }
  EXPECT_EQ(Toutes().size(), 1u);
  modele.Incompatibilite = I::SuccessionInterdite;  // another kind of the same pair
  Service()->CreerSurModele(modele, second);
  EXPECT_NE(second, 0u);

  EXPECT_EQ(Creation(Classe, a, b, I::DeuxJours), 0u);
  EXPECT_EQ(Toutes(), (std::set<Cle>{{Classe, a, b, I::DeuxJours},
                                     {Classe, a, b, I::SuccessionInterdite},
                                     {Classe, b, a, I::DeuxJours},
                                     {0, a, b, I::MemeJournee},
                                     {0, b, a, I::MemeJournee}}));
}

// "Only if possible": a class where the pair may not follow each other is left alone.
TEST_F(ContraintesMatieresClasses, OnlyIfPossibleLeavesAClassWithAForbiddenSuccession) {
  const uint32_t a = M[0], b = M[1];
  Brut(Classe, a, b, I::SuccessionInterdite);
  const std::set<Cle> avant = Toutes();
  EXPECT_EQ(Creation(Classe, a, b, I::MemeJournee, 0, G::gsiAucune, true, true), 0u);
  EXPECT_EQ(Toutes(), avant);
  EXPECT_NE(Creation(Classe, a, b, I::MaxHJournee, 4, G::gsiAucune, false, false), 0u);  // without: made
}

// A deletion takes the mirror when asked, and the violations naming the constraint.
TEST_F(ContraintesMatieresClasses, ADeletionTakesItsMirrorWhenAskedAndItsViolations) {
  const uint32_t a = M[0], b = M[1];
  for (bool symetrique : {true, false}) {
    SCOPED_TRACE(symetrique);
    Service()->SupprimerToutes(O::OOT_AnnulerSiErreur);
    const uint32_t n = Creation(Classe, a, b, I::DeuxJours);
    const uint32_t miroir = Numero(Classe, b, a, I::DeuxJours);
    const uint32_t violation = ViolationDe(n);
    const uint32_t autre = ViolationDe(miroir);
    Service()->Supprimer(n, symetrique);
    EXPECT_FALSE(Vivante(n));
    EXPECT_FALSE(B->FViolation->Existe(violation));
    EXPECT_EQ(Vivante(miroir), !symetrique);
    EXPECT_EQ(B->FViolation->Existe(autre), !symetrique);
    if (!symetrique) B->FViolation->DetruireCS(autre);
  }
}

// The operations on a number of no constraint raise "Article inexistant"; a creation naming a subject
// that no longer exists raises "Erreur de référencement"; neither writes anything.
TEST_F(ContraintesMatieresClasses, MissingRecordsAndBrokenReferencesAreRefused) {
  const uint32_t n = Creation(Classe, M[0], M[1], I::MemeJournee);
  const std::set<Cle> avant = Toutes();
  const uint32_t absent = n + 100;
  const std::function<void()> appels[] = {[&] { Service()->Supprimer(absent, true); },
                                          [&] { Service()->ModifierMaxHeures(absent, 2); },
                                          [&] { Service()->ModifierGenreSuccessionImposee(absent, G::gsiJplus1); },
                                          [&] { Service()->InitialiserContraintesMatieresDeLaClasse(Classe + 100); }};
  for (const auto& appel : appels) {
    try {
      appel();
      ADD_FAILURE() << "a missing record was accepted";
    } catch (const EExceptionArticleInexistant& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Article inexistant", 0), 0u) << e.what();
    }
  }
  IPtr<IResultat> r = Service()->SupprimerTableau({n, absent}, true, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{absent});
  EXPECT_EQ(r->GetMessage(), std::string("Erreur(s) lors de la suppression d'un tableau d'articles"));
  Creation(Classe, M[0], M[1], I::MemeJournee);
  EXPECT_EQ(Toutes(), avant);

  B->FMatiere->DetruireCS(M[2]);
  try {
    Creation(Classe, M[0], M[2], I::DeuxJours);
    ADD_FAILURE() << "a missing subject was accepted";
  } catch (const EExceptionReferencementInvalide& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Erreur de référencement", 0), 0u) << e.what();
  }
  EXPECT_EQ(Toutes(), avant);
}

// A change of the maximum or of the succession is written to the mirror of a symmetric kind, not to
// the reverse of an oriented one, and is not checked against the kind.
TEST_F(ContraintesMatieresClasses, AChangeIsWrittenToTheMirrorWithoutCheckingTheKind) {
  const uint32_t a = M[0], b = M[1];
  const uint32_t n = Creation(Classe, a, b, I::MaxHJournee, 2);
  Service()->ModifierMaxHeures(n, 5);
  EXPECT_EQ(B->FContrainteMatiereClasse->Get(n).MaxHeures, 5u);
  EXPECT_EQ(B->FContrainteMatiereClasse->Get(Numero(Classe, b, a, I::MaxHJournee)).MaxHeures, 5u);

  const uint32_t j = Creation(Classe, a, b, I::MemeJournee);
  Service()->ModifierGenreSuccessionImposee(j, G::gsiJplus1);
  EXPECT_EQ(B->FContrainteMatiereClasse->Get(j).GenreSuccessionImposee, G::gsiJplus1);
  EXPECT_EQ(B->FContrainteMatiereClasse->Get(Numero(Classe, b, a, I::MemeJournee)).GenreSuccessionImposee,
            G::gsiJplus1);

  const uint32_t interdite = Creation(Classe, a, b, I::SuccessionInterdite);
  const uint32_t inverse = Creation(Classe, b, a, I::SuccessionInterdite);
  Service()->ModifierMaxHeures(interdite, 7);
  EXPECT_EQ(B->FContrainteMatiereClasse->Get(interdite).MaxHeures, 7u);
  EXPECT_EQ(B->FContrainteMatiereClasse->Get(inverse).MaxHeures, 0u);
}

// The reset on a base of two subjects and one class (besides the reserved empty ones): four records,
// each subject with itself at the school level and in the class; the violations of the old ones gone.
TEST_F(ContraintesMatieresClasses, TheResetLeavesEachSubjectWithItselfAtTheSchoolLevelAndInTheClass) {
  const uint32_t matiereVide = B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Code = ""; });
  B->FMatiere->SetNumeroArticleVide(matiereVide);
  B->FMatiere->DetruireCS(M[2]);
  const uint32_t classeVide = B.Article(*B->FClasse, [](TypeClasse& c) { c.Nom = ""; });
  B->FClasse->SetNumeroArticleVide(classeVide);
  ASSERT_EQ(B->FMatiere->NombreArticles(), 3u);
  ASSERT_EQ(B->FClasse->NombreArticles(), 2u);
  const uint32_t a = M[0], b = M[1];
  ViolationDe(Creation(Classe, a, b, I::DeuxJours));
  Creation(Classe, a, a, I::SuccessionImposee, 0, G::gsiJplus1);
  Brut(classeVide, b, b, I::Rien);

  Service()->Reinitialiser();
  EXPECT_EQ(Toutes(), (std::set<Cle>{{0, a, a, I::MemeJournee},
                                     {0, b, b, I::MemeJournee},
                                     {Classe, a, a, I::MemeJournee},
                                     {Classe, b, b, I::MemeJournee}}));
  EXPECT_EQ(B->FViolation->NombreArticles(), 0u);
}

// A pair's kind set at the school level and in every class but the reserved empty one, a class with a
// forbidden succession of the pair left alone and the contradicting kinds of the others deleted; the
// reserved empty pair of subjects does nothing.
TEST_F(ContraintesMatieresClasses, APairsKindGoesToTheSchoolLevelAndToEveryClassThatAllowsIt) {
  const uint32_t a = M[0], b = M[1];
  const uint32_t interdite = B.Classe(), vide = B.Classe();
  B->FClasse->SetNumeroArticleVide(vide);
  Brut(interdite, a, b, I::SuccessionInterdite);
  Brut(Classe, a, b, I::MemeJournee);
  Service()->InitialiserContrainteMatiere(a, b, I::DeuxJours);
  EXPECT_EQ(GenresDe(0, a, b), (std::set<I>{I::DeuxJours, I::MemeJournee}));
  EXPECT_EQ(GenresDe(Classe, a, b), std::set<I>{I::DeuxJours});
  EXPECT_EQ(GenresDe(Classe, b, a), std::set<I>{I::DeuxJours});
  EXPECT_EQ(GenresDe(interdite, a, b), std::set<I>{I::SuccessionInterdite});
  EXPECT_TRUE(GenresDe(vide, a, b).empty());

  const uint32_t matiereVide = B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Code = ""; });
  B->FMatiere->SetNumeroArticleVide(matiereVide);
  const std::set<Cle> avant = Toutes();
  Service()->InitialiserContrainteMatiere(matiereVide, matiereVide, I::MemeJournee);
  EXPECT_EQ(Toutes(), avant);
}

// A class given the school-level records: its contradicting records deleted first, the pairs it holds
// a forbidden succession of skipped; the reserved empty class refused.
TEST_F(ContraintesMatieresClasses, AClassTakesTheSchoolLevelRecords) {
  const uint32_t a = M[0], b = M[1], c = M[2];
  Brut(0, a, b, I::MemeJournee);
  Brut(0, b, a, I::MemeJournee);
  Brut(0, a, c, I::MaxHDemiJournee);
  Brut(0, c, c, I::SuccessionImposee);
  Brut(Classe, a, b, I::DeuxJours);
  Brut(Classe, a, c, I::SuccessionInterdite);
  Service()->InitialiserContraintesMatieresDeLaClasse(Classe);
  EXPECT_EQ(GenresDe(Classe, a, b), std::set<I>{I::MemeJournee});
  EXPECT_EQ(GenresDe(Classe, b, a), std::set<I>{I::MemeJournee});
  EXPECT_EQ(GenresDe(Classe, a, c), std::set<I>{I::SuccessionInterdite});
  EXPECT_EQ(GenresDe(Classe, c, c), std::set<I>{I::SuccessionImposee});

  const uint32_t vide = B.Classe();
  B->FClasse->SetNumeroArticleVide(vide);
  try {
    Service()->InitialiserContraintesMatieresDeLaClasse(vide);
    ADD_FAILURE() << "the reserved empty class took the records";
  } catch (const EResultat& e) {
    EXPECT_STREQ(e.what(), "Le traitement n'est pas autorisé sur un article par défaut");
  }
  EXPECT_TRUE(GenresDe(vide, a, b).empty());
}

// The array deletion and the deletion of all, by option.
TEST_F(ContraintesMatieresClasses, EveryConstraintIsDeletedAtOnce) {
  Creation(Classe, M[0], M[1], I::MemeJournee);
  IPtr<IResultat> r = Service()->SupprimerToutes(O::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_TRUE(Toutes().empty());
  EXPECT_FALSE(Service()->SupprimerToutes(O::OOT_ContinuerSiErreur));
}

// The product's wrapper now reaches the service of the current base: its rules apply (the mirror and the
// school level made; a value refused answers 0).
TEST_F(ContraintesMatieresClasses, TheCallWrapperReachesTheService) {
  TSetupBaseXi::SetListeProxies(B.operator->(), Liste.get());
  const uint32_t a = M[0], b = M[1];
  const uint32_t n = CreerViaServiceContrainteMatiereClasse(Classe, a, b, I::MemeJournee, 0, false, false);
  EXPECT_EQ(n, Numero(Classe, a, b, I::MemeJournee));
  EXPECT_NE(n, 0u);
  EXPECT_EQ(Toutes().size(), 4u);
  EXPECT_EQ(CreerViaServiceContrainteMatiereClasse(Classe, a, b, I::DeuxJours, 2, true, false), 0u);
  EXPECT_EQ(Toutes().size(), 4u);
  TSetupBaseXi::SetListeProxies(B.operator->(), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

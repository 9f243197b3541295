// The result of an operation on an array of articles: what it counts and keeps for each option and each
// outcome of an element (as the services drive it: one element after another, then Renseigner), and
// its wire form: golden bytes built by hand from the layout, numbers carried as idents between two
// bases, and outside input refused cleanly (cut short, oversized counts, unknown idents or tables).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

// A result that is a cancellation and not an error.
class TAnnulationSeule : public TResultat {
  NV_OBJET_SERIALISABLE(TAnnulationSeule, TResultat)
 public:
  using TResultat::TResultat;
  bool GetEstAnnulation() override { return true; }
};
NV_SERIALISABLE(TAnnulationSeule)

namespace test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using nv_test_reseau::Matiere;
using nv_test_reseau::TBaseReseauFixture;

// What one element of an array operation does.
enum class Issue { Succes, SuccesAvecResultat, Erreur, Annulation, ErreurEtAnnulation, ExceptionResultat, Exception };
using I = Issue;

IPtr<IResultat> Element(Issue AIssue) {
  switch (AIssue) {
    case Issue::Succes: return nullptr;
    case Issue::SuccesAvecResultat: return IPtr<IResultat>(Creer<TResultat>());
    case Issue::Erreur: return IPtr<IResultat>(NouvelleErreur("refusé"));
    case Issue::Annulation: return IPtr<IResultat>(Creer<TAnnulationSeule>());
    case Issue::ErreurEtAnnulation: return IPtr<IResultat>(Creer<TErreurAnnulation>("doublon"));
    case Issue::ExceptionResultat: throw EResultat(IPtr<IResultat>(NouvelleErreur("levée")));
    case Issue::Exception: throw std::runtime_error("panne");
  }
  return nullptr;
}

struct TExecution {
  IPtr<IResultat> Resultat;        // what the caller gets
  IPtr<IResultat> Leve;            // the result carried by the exception raised, if any
  std::vector<uint32_t> Executes;  // the elements run
};

// The common shape of the services' array operations: element n is article number n + 1.
TExecution Executer(const std::vector<Issue>& AIssues, O AOption) {
  TExecution e;
  auto* resultat = Creer<TResultatBaseSuppressionTableauPartielle>(false);
  IPtr<IResultat> garde(resultat);  // the result frees itself at its last release
  try {
    for (size_t i = 0; i < AIssues.size(); ++i) {
      const auto numero = static_cast<uint32_t>(i + 1);
      e.Executes.push_back(numero);
      try {
        resultat->GererResultat(Element(AIssues[i]), numero, AOption);
      } catch (const EResultat& ex) {
        if (ex.GetResultat().get() == static_cast<IResultat*>(resultat)) throw;
        resultat->GererException(ex, numero, AOption);
      } catch (const std::exception& ex) {
        resultat->GererException(ex, numero, AOption);
      }
    }
    resultat->Renseigner(e.Resultat, AOption);
  } catch (const EResultat& ex) {
    e.Leve = ex.GetResultat();
  }
  return e;
}

IPtr<IResultatOperationTableau> Tableau(const IPtr<IResultat>& AResultat) {
  return Supports<IResultatOperationTableau>(AResultat);
}

TEST(ResultatOperationTableau, OptionsAndOutcomes) {
  struct Cas {
    const char* cas;
    std::vector<Issue> issues;
    O option;
    bool rendu;  // the caller gets a result
    int32_t succes;
    std::vector<uint32_t> echecs, annulations;
    int32_t fils;
    bool erreur, annulation;
  };
  const Cas cas[] = {
      // case, elements, option, the caller gets a result, successes, failures, cancellations, children,
      // error, cancellation
      {"three successes, continue",
       {I::Succes, I::Succes, I::Succes},
       O::OOT_ContinuerSiErreur,
       false,
       0,
       {},
       {},
       0,
       false,
       false},
      {"three successes, always",
       {I::Succes, I::Succes, I::Succes},
       O::OOT_ContinuerSiErreurRetourSucces,
       true,
       3,
       {},
       {},
       0,
       false,
       false},
      {"a success with a result",
       {I::SuccesAvecResultat, I::Succes},
       O::OOT_ContinuerSiErreur,
       true,
       2,
       {},
       {},
       1,
       false,
       false},
      {"one failure of three",
       {I::Succes, I::Erreur, I::Succes},
       O::OOT_ContinuerSiErreur,
       true,
       2,
       {2},
       {},
       1,
       true,
       false},
      {"a cancelled failure alone",
       {I::ErreurEtAnnulation},
       O::OOT_ContinuerSiErreur,
       true,
       0,
       {1},
       {1},
       1,
       true,
       true},
      {"a cancelled failure and a success",
       {I::Succes, I::ErreurEtAnnulation},
       O::OOT_ContinuerSiErreur,
       true,
       1,
       {2},
       {2},
       1,
       true,
       false},
      {"a cancelled and a plain failure",
       {I::ErreurEtAnnulation, I::Erreur},
       O::OOT_ContinuerSiErreur,
       true,
       0,
       {1, 2},
       {1},
       2,
       true,
       false},
      {"cancellations without failure", {I::Annulation}, O::OOT_ContinuerSiErreur, true, 0, {}, {1}, 1, false, false},
      {"exceptions",
       {I::ExceptionResultat, I::Exception},
       O::OOT_ContinuerSiErreur,
       true,
       0,
       {1, 2},
       {},
       2,
       true,
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cas);
    const TExecution e = Executer(c.issues, c.option);
    EXPECT_FALSE(e.Leve);
    EXPECT_EQ(e.Executes.size(), c.issues.size());
    ASSERT_EQ(static_cast<bool>(e.Resultat), c.rendu);
    if (!c.rendu) continue;
    IPtr<IResultatOperationTableau> t = Tableau(e.Resultat);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetNombreSucces(), c.succes);
    EXPECT_EQ(t->GetEchecs(), c.echecs);
    EXPECT_EQ(t->GetAnnulations(), c.annulations);
    EXPECT_EQ(e.Resultat->NombreFils(), c.fils);
    EXPECT_EQ(e.Resultat->GetEstUneErreur(), c.erreur);
    EXPECT_EQ(e.Resultat->GetEstAnnulation(), c.annulation);
    EXPECT_EQ(NumerosEchecsDeResultat(e.Resultat), c.echecs);
    EXPECT_EQ(e.Resultat->GetMessage(), "Erreur(s) lors de la suppression d'un tableau d'articles");
  }
}

TEST(ResultatOperationTableau, TheChildrenCarryEachReasonInElementOrder) {
  const TExecution e = Executer({I::ExceptionResultat, I::Succes, I::Exception}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(e.Resultat);
  ASSERT_EQ(e.Resultat->NombreFils(), 2);
  EXPECT_EQ(e.Resultat->Fils()[0]->GetMessage(), "levée");
  EXPECT_EQ(e.Resultat->Fils()[1]->GetMessage(), "panne");
  EXPECT_TRUE(e.Resultat->Fils()[1]->GetEstUneErreur());
}

// Stop at the first failure: the exception carries the result of the elements handled so far.
TEST(ResultatOperationTableau, StoppingAtTheFirstFailure) {
  for (Issue echec : {Issue::Erreur, Issue::ExceptionResultat, Issue::Exception}) {
    const TExecution e = Executer({Issue::Succes, echec, Issue::Succes}, O::OOT_AnnulerSiErreur);
    EXPECT_FALSE(e.Resultat);
    ASSERT_TRUE(e.Leve);
    EXPECT_EQ(e.Executes, (std::vector<uint32_t>{1, 2}));
    IPtr<IResultatOperationTableau> t = Tableau(e.Leve);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetNombreSucces(), 1);
    EXPECT_EQ(t->GetEchecs(), (TCardinalDynArray{2}));
  }
  // A cancelled failure alone raises the cancellation.
  auto* resultat = Creer<TResultatOperationTableau>(false);
  IPtr<IResultat> garde(resultat);
  EXPECT_THROW(resultat->GererResultat(Element(Issue::ErreurEtAnnulation), 4, O::OOT_AnnulerSiErreur),
               EResultatAnnulation);
  // A cancellation that is no failure does not stop.
  EXPECT_FALSE(resultat->GererResultat(Element(Issue::Annulation), 5, O::OOT_AnnulerSiErreur));
  EXPECT_EQ(NumerosEchecsDeResultat(nullptr), TCardinalDynArray{});
  EXPECT_EQ(NumerosEchecsDeResultat(NouvelleErreur("x")), TCardinalDynArray{});
}

// --- Wire form ---------------------------------------------------------------------------------------

class FormeResultat : public ::testing::Test {
 protected:
  FormeResultat() {
    // Base A: idents 10, 20, 30 at numbers 1, 2, 3; base B: the same idents at 3, 1, 2.
    for (uint32_t ident : {10u, 20u, 30u}) A.Matieres()->CreerArticle(Matiere(ident, "A"));
    for (uint32_t ident : {20u, 30u, 10u}) B.Matieres()->CreerArticle(Matiere(ident, "B"));
  }
  // A result of table A: 4 successes, failures 1 and 3, cancellation 3, one child.
  IPtr<IResultat> Resultat() {
    auto* r = Creer<TResultatOperationTableau>(false);
    IPtr<IResultat> resultat(r);
    r->FTableXi = A.Matieres();
    for (int i = 0; i < 4; ++i) r->DeclarerSucces(0);
    r->DeclarerEchec(1);
    r->DeclarerEchec(3);
    r->DeclarerAnnulation(3);
    r->Add(NouvelleErreur("refusé"));
    return resultat;
  }
  static std::string Attendu(const std::string& ATable = "MATIERES", int32_t ANombreEchecs = 2) {
    return Compte("TRESULTATOPERATIONTABLEAU") + H("00") + Entier(1) +                // the result: one child
           Compte("TERREUR") + H("00") + Entier(0) + Compte("refusé") +               //   the child
           Compte(ATable) + Entier(4) +                                               // table, successes
           Entier(ANombreEchecs) + Entier(10) + Entier(30) + Entier(1) + Entier(30);  // failures, cancellations
  }
  // Reads a result with the context of a base (none: the formatter's own).
  static IPtr<IResultat> Lire(const std::string& AOctets, TNetBase* ABase, bool AExceptions = true) {
    TStringStream flux(AOctets);
    IPtr<IBinaryFormatter> f = FormatterSur(flux, false, AExceptions);
    if (ABase) f->SetContexte(ABase->ContexteSerialisation());
    return LireResultat(f.get(), TFSComplet::ClasseFormat());
  }

  TBaseReseauFixture A, B;
};

TEST_F(FormeResultat, GoldenBytesCarryIdents) { EXPECT_EQ(Hex(EcrireResultat(Resultat().get())), Hex(Attendu())); }

TEST_F(FormeResultat, ReadWithAnotherBaseItListsTheArticlesOfTheSameIdents) {
  IPtr<IResultat> lu = Lire(Attendu(), B.NetBase);
  ASSERT_TRUE(lu);
  IPtr<IResultatOperationTableau> t = Tableau(lu);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNombreSucces(), 4);
  EXPECT_EQ(t->GetEchecs(), (TCardinalDynArray{3, 2}));  // idents 10 and 30 in base B
  EXPECT_EQ(t->GetAnnulations(), (TCardinalDynArray{2}));
  ASSERT_EQ(lu->NombreFils(), 1);
  EXPECT_EQ(lu->Fils()[0]->GetMessage(), "refusé");
  EXPECT_EQ(ConversionDynamique<TResultatOperationTableau>(lu.get())->FTableXi, B.Matieres());

  // With the writing base itself, the same numbers; written again, the same bytes.
  IPtr<IResultat> relu = Lire(Attendu(), A.NetBase);
  EXPECT_EQ(Tableau(relu)->GetEchecs(), (TCardinalDynArray{1, 3}));
  EXPECT_EQ(EcrireResultat(relu.get()), Attendu());
  // A subclass travels under its own name and keeps its message.
  auto* creation = Creer<TResultatBaseCreationTableauPartielle>(false);
  IPtr<IResultat> partiel(creation);
  creation->FTableXi = A.Matieres();
  IPtr<IResultat> partielLu = Lire(EcrireResultat(partiel.get()), B.NetBase);
  EXPECT_EQ(partielLu->GetMessage(), "Erreur(s) lors de la création d'un tableau d'articles");
}

TEST_F(FormeResultat, NumbersAndNamesThatDoNotResolveAreClearErrors) {
  // Writing: no table, a table that is not stored, an article deleted meanwhile.
  auto* r = Creer<TResultatOperationTableau>(false);
  IPtr<IResultat> resultat(r);
  EXPECT_THROW(EcrireResultat(resultat.get()), EFormatterError);
  UniqueObjet<nv_test_reseau::TXiMatieresReseau> seule(Creer<nv_test_reseau::TXiMatieresReseau>());
  r->FTableXi = seule.get();
  EXPECT_THROW(EcrireResultat(resultat.get()), EFormatterError);
  r->FTableXi = A.Matieres();
  r->DeclarerEchec(2);
  A.Matieres()->DetruireArticle(2);
  EXPECT_THROW(EcrireResultat(resultat.get()), EExceptionArticleInexistant);

  // Reading: an ident the base lacks, a table it lacks, a datum that is no table, no context.
  std::string inconnu = Attendu();
  inconnu.replace(inconnu.size() - 4, 4, Entier(40));
  EXPECT_THROW(Lire(inconnu, B.NetBase), EExceptionArticleInexistant);
  EXPECT_THROW(Lire(Attendu("ABSENTE"), B.NetBase), EListError);
  EXPECT_THROW(Lire(Attendu(), nullptr), EFormatterError);
  {
    TStringStream flux(Attendu());
    IPtr<IBinaryFormatter> f = FormatterSur(flux);
    IPtr<IContexteSerialisation> contexte(Creer<TContexteSerialisation>());
    UniqueObjet<TObjetInterfacable> autre(Creer<TObjetInterfacable>(false));
    contexte->SetObjetConnu("MATIERES", autre.get());
    f->SetContexte(contexte.get());
    AttendreErreur<EFormatterError>([&] { LireResultat(f.get(), TFSComplet::ClasseFormat()); },
                                    "La donnée MATIERES n'est pas une table");
  }
}

// Every cut of the bytes fails cleanly, with or without the formatter's exceptions, and a count larger
// than the bytes left is refused before any room is reserved.
TEST_F(FormeResultat, TruncatedDataAndOversizedCountsFailCleanly) {
  const std::string octets = Attendu();
  for (size_t longueur = 0; longueur < octets.size(); ++longueur) {
    SCOPED_TRACE(longueur);
    EXPECT_THROW(Lire(octets.substr(0, longueur), B.NetBase), Exception);
    try {
      Lire(octets.substr(0, longueur), B.NetBase, false);
    } catch (const Exception&) {
      // A name cut short may still name nothing: a clear error is fine too.
    }
  }
  for (int32_t nombre : {5, 0x3FFFFFFF, 0x7FFFFFFF, -1}) {
    SCOPED_TRACE(nombre);
    EXPECT_THROW(Lire(Attendu("MATIERES", nombre), B.NetBase), EReadError);
    EXPECT_NO_THROW(Lire(Attendu("MATIERES", nombre), B.NetBase, false));
  }
}

// The seeds of fuzz/model_resultat_operation_tableau_fuzz.cpp (its table "LIBELLES" holds idents 1 to 5):
// NV_CORPUS_RESULTAT_OPERATION_TABLEAU=fuzz/corpus/model_resultat_operation_tableau.
TEST(ResultatOperationTableau, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_RESULTAT_OPERATION_TABLEAU");
  ASSERT_NE(dossier, nullptr);
  const std::string resultat = Compte("TRESULTATOPERATIONTABLEAU") + H("00") + Entier(1) + Compte("TERREUR") + H("00") +
                               Entier(0) + Compte("refusé") + Compte("LIBELLES") + Entier(2) + Entier(2) + Entier(1) +
                               Entier(5) + Entier(1) + Entier(5);
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"complet.bin", H("00") + resultat},
      {"sans_exceptions.bin", H("02") + resultat},
      {"autre_donnee.bin", H("00") + Compte("TRESULTATOPERATIONTABLEAU") + H("00") + Entier(0) + Compte("AUTRE") +
                               Entier(0) + Entier(0) + Entier(0)},
      {"vide.bin", H("00") + Compte("TRESULTATOPERATIONTABLEAU") + H("00") + Entier(0) + Compte("LIBELLES") +
                       Entier(0) + Entier(0) + Entier(0)},
  };
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace test
}  // namespace nv

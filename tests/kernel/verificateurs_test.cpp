// Table and base verifiers over the subjects and lessons of the test base: two checks that report,
// rewrite and delete faulty articles with their report texts, the stop rules, filters, failing
// checks and refused corrections; the base walk in table order, its stop on the first error, its
// giving way to pending input, and the restoring of every table's current article.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/support/base_xi_fixtures.h"
#include "kernel/verificateurs.h"

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_base;
using nv_test_xi::Matiere;

// A subject's group must not be negative; the correction sets it to 0 (or leaves it, when told to).
class TVerifGroupe : public TVerificationArticleCorrectionModification {
  NV_CLASSE(TVerifGroupe, TVerificationArticleCorrectionModification)
 public:
  using TVerificationArticleCorrectionModification::TVerificationArticleCorrectionModification;
  // A null result means the article passes. Group 0 passes and -1 fails, so the value the
  // correction writes satisfies the retest.
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    return Article<TypeMatiereTest>().Groupe < 0 ? GenerationErreurStandard("Groupe négatif") : nullptr;
  }
  // Changes only the content it is handed; the table takes it afterwards and may refuse it through
  // a hook, in which case the article goes on failing.
  void CorrigerArticle(void* AArticle) override {
    if (!FCorrectionSansEffet) static_cast<TypeMatiereTest*>(AArticle)->Groupe = 0;
  }
  bool FCorrectionSansEffet = false;
};

// A subject must have a code; the correction deletes it.
class TVerifCode : public TVerificationArticleCorrectionSuppression {
  NV_CLASSE(TVerifCode, TVerificationArticleCorrectionSuppression)
 public:
  using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    // The pointer is used without a null test: the check needs a current article, which the
    // verifier's walk provides.
    return std::string(ArticleEnPlace<TypeMatiereTest>()->Code).empty() ? GenerationErreurStandard("Code vide")
                                                                        : nullptr;
  }
};

// An order above 100 cannot be mended: the article is deleted.
class TVerifOrdre : public TVerificationArticleCorrectionModificationAvecNumero {
  NV_CLASSE(TVerifOrdre, TVerificationArticleCorrectionModificationAvecNumero)
 public:
  using TVerificationArticleCorrectionModificationAvecNumero::TVerificationArticleCorrectionModificationAvecNumero;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    // The bound itself is accepted: 100 passes, 500 fails.
    return Article<TypeMatiereTest>().Ordre > 100 ? GenerationErreurStandard("Ordre hors limites") : nullptr;
  }

 protected:
  // False says that the content cannot be mended, which makes the verifier delete the article
  // instead of rewriting it.
  bool CorrigerArticleAvecNumero(void*, uint32_t) override { return false; }
};

// A check that raises on every article.
class TVerifQuiLeve : public TVerificationArticle {
  NV_CLASSE(TVerifQuiLeve, TVerificationArticle)
 public:
  // The verifier absorbs the exception: it adds no line to the report and the checks after this
  // one still run.
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override { throw Exception("panne"); }
};

// A lesson must have a duration; the correction deletes it. The class function runs it alone on a
// table, as the conversion of old bases does: true when every lesson passes.
class TVerifDuree : public TVerificationArticleCorrectionSuppression {
  NV_CLASSE(TVerifDuree, TVerificationArticleCorrectionSuppression)
 public:
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    return Article<TypeCoursTest>().Duree == 0 ? GenerationErreurStandard("Durée nulle") : nullptr;
  }
  // Asks for messages only, so a faulty lesson makes the answer false but stays in the table.
  static bool DureesValides(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
    UniqueObjet<TOptionsVerification> options(
        Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecMessage}, false));
    // VerifierUnitaire gives a null error when each lesson passes, hence the negation.
    return !TVerificateurTable::VerifierUnitaire(ABaseXi, AXi, options.get(), Creer<TVerifDuree>());
  }
};

// A check across two tables: a lesson's subject must exist among the subjects of its base.
class TVerifMatiereDuCours : public TVerificationArticleCorrectionModification {
  NV_CLASSE(TVerifMatiereDuCours, TVerificationArticleCorrectionModification)
 public:
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    const uint32_t matiere = Article<TypeCoursTest>().NumeroMatiere;
    // The check runs on the lessons, so the subjects have to be reached through the base.
    auto* matieres = BaseXi()->TableDeClasse<TXiMatieresCS>();
    // Number 0 stands for no subject and passes. It is also what the correction writes, so a
    // corrected lesson passes its retest.
    return matiere != 0 && !matieres->Existe(matiere) ? GenerationErreurStandard("Matière inexistante") : nullptr;
  }
  void CorrigerArticle(void* AArticle) override { static_cast<TypeCoursTest*>(AArticle)->NumeroMatiere = 0; }
};

// Skips one article number.
class TIgnorerNumero : public TIgnorerVerificationArticle {
  NV_CLASSE(TIgnorerNumero, TIgnorerVerificationArticle)
 public:
  explicit TIgnorerNumero(uint32_t ANumero) : FNumero(ANumero) {}
  // Without a content nothing is skipped, even for the number held.
  bool EstAIgnorer(uint32_t ANumeroArticle, const void* AContenu) override {
    return AContenu && ANumeroArticle == FNumero;
  }
  uint32_t FNumero;
};

// The product's table verifier of subjects: the group check, then the code check.
class TVerificateurMatieres : public TVerificateurTable {
  NV_CLASSE(TVerificateurMatieres, TVerificateurTable)
 public:
  using TVerificateurTable::TVerificateurTable;
  // The inherited call empties the list of checks, so it comes before the additions. Tests call
  // the inherited version by its qualified name to get a verifier without checks.
  void Initialiser() override {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs(nullptr);
  }
  // Kept apart from Initialiser so that a test can add the same two checks with a filter, which
  // both receive; null means no filter. The order shows in the reports: for an article with both
  // faults the group line comes before the code line.
  void AjouterVerificateurs(IIgnorerVerificationArticle* AIgnorer) {
    AjouterVerificationArticle(Creer<TVerifGroupe>(AIgnorer));
    AjouterVerificationArticle(Creer<TVerifCode>(AIgnorer));
  }
};

// Holds only the check that needs nothing but the lesson itself; the one that looks into the
// subjects is added by the base verifier.
class TVerificateurCours : public TVerificateurTable {
  NV_CLASSE(TVerificateurCours, TVerificateurTable)
 public:
  using TVerificateurTable::TVerificateurTable;
  void Initialiser() override {
    TVerificateurTable::Initialiser();
    AjouterVerificationArticle(Creer<TVerifDuree>());
  }
};

// The product's base verifier: subjects and lessons (notes and observations have none). It keeps
// what the last verification found in its options.
class TVerificateurBaseTest : public TVerificateurBase {
  NV_CLASSE(TVerificateurBaseTest, TVerificateurBase)
 public:
  using TVerificateurBase::TVerificateurBase;
  std::vector<int32_t> FTablesEnErreur;
  bool FErreurAvant = false;

 protected:
  // Each verifier is tied to the table it walks, found by its class in the base.
  void AjouterVerificateursTables() override {
    AjouterVerificateurTable(Creer<TVerificateurMatieres>(BaseXi(), BaseXi()->TableDeClasse<TXiMatieresCS>(), true));
    AjouterVerificateurTable(Creer<TVerificateurCours>(BaseXi(), BaseXi()->TableDeClasse<TXiCoursCS>(), true));
  }
  // The lessons' verifier is looked up and used without a null test, so this step has to run after
  // AjouterVerificateursTables.
  void CompleterVerificateursTables() override {
    GetVerificateurTable(BaseXi()->TableDeClasse<TXiCoursCS>())
        ->AjouterVerificationArticle(Creer<TVerifMatiereDuCours>());
  }
  // An error returned here becomes a child of the base's error and does not prevent the tables
  // from being verified.
  IPtr<IErreur> TraiterAvantVerifier(TOptionsVerificationBase*) override {
    return FErreurAvant ? NouvelleErreurVerification("avant") : nullptr;
  }
  // The options live only as long as the call of the fixture's Verifier, so the table indices are
  // copied out for the test to read. The list is cleared first and thus describes the last run
  // alone. The null result adds no error.
  IPtr<IErreur> TraiterApresVerifier(TOptionsVerificationBase* AOptions) override {
    FTablesEnErreur.clear();
    for (int32_t i = 0; i < AOptions->NombreTablesEnErreur(); ++i)
      FTablesEnErreur.push_back(AOptions->TableEnErreur(i));
    return nullptr;
  }
};

// What GenerationErreurStandard appends to a message: the class of the table and the number of the
// article, with the leading space.
const std::string Suffixe2 = " (Table TXiMatieresCS ArticleNumero 2)";
const std::string Suffixe3 = " (Table TXiMatieresCS ArticleNumero 3)";
const std::string Suffixe4 = " (Table TXiMatieresCS ArticleNumero 4)";

// Splits a report at its CR LF pairs. A null error gives no line at all, whereas an error with an
// empty message gives one empty line.
template <class R>
std::vector<std::string> Lignes(const IPtr<R>& AErreur) {
  std::vector<std::string> lignes;
  if (!AErreur) return lignes;
  const std::string texte = AErreur->GetMessage();
  size_t debut = 0;
  // For "a", CR LF, "b", the separator is found at 1, "a" is taken and debut moves to 3; no other
  // is found, and the text from 3, "b", is added after the loop.
  for (size_t p; (p = texte.find("\r\n", debut)) != std::string::npos; debut = p + 2)
    lignes.push_back(texte.substr(debut, p - debut));
  lignes.push_back(texte.substr(debut));
  return lignes;
}

class Verificateurs : public ::testing::Test {
 protected:
  // Subjects: 1 sound, 2 negative group, 3 no code, 4 both faults. Lessons: 1 sound, 2 no duration.
  void SetUp() override {
    FBase.reset(Creer<TBaseXiTest>(0, nullptr));
    FMatieres = FBase->Matieres();
    // Articles are numbered from 1 in the order of creation, and the tests name them by these
    // numbers: keep the order, and add new ones at the end.
    FMatieres->CreerCS(Matiere("MATH", 0));
    FMatieres->CreerCS(Matiere("FRAN", -1));
    FMatieres->CreerCS(Matiere("", 0));
    FMatieres->CreerCS(Matiere("", -2));
    FBase->Cours()->CreerCS(TypeCoursTest{1, 10, 2});
    FBase->Cours()->CreerCS(TypeCoursTest{1, 11, 0});
    FVerificateur.reset(Creer<TVerificateurMatieres>(FBase.get(), FMatieres, true));
  }
  // The probe is global: without this reset, one installed by a test would interrupt the
  // verifications of the next ones.
  void TearDown() override { DefinirSondeMessagesEnAttente(nullptr); }

  // The options end with the call, while the error returned stays with the caller.
  IPtr<IErreur> Verifier(TCustomVerifiable& AVerifiable, TypeOptionsVerification AOptions) {
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(AOptions, false));
    return AVerifiable.Verifier(options.get());
  }
  std::vector<uint32_t> Numeros() const { return FMatieres->NumerosArticles(); }

  // Declared before the verifier, which works on this base and its tables: members are destroyed
  // in reverse order, so the verifier goes first.
  UniqueObjet<TBaseXiTest> FBase;
  TXiMatieresCS* FMatieres = nullptr;
  UniqueObjet<TVerificateurMatieres> FVerificateur;
};

TEST_F(Verificateurs, ReportsWithoutCorrectingOncePerCheck) {
  IPtr<IErreur> r = Verifier(*FVerificateur, {OV_AvecMessage});
  // The lines follow the articles, then the checks within an article. Without correction, article
  // 4 fails the first check and still goes through the second.
  EXPECT_EQ(Lignes(r), (std::vector<std::string>{"Groupe négatif" + Suffixe2, "Code vide" + Suffixe3,
                                                 "Groupe négatif" + Suffixe4, "Code vide" + Suffixe4}));
  // A table's report is one flat text; only the base verifier nests errors.
  EXPECT_EQ(r->NombreFils(), 0);
  EXPECT_EQ(Numeros(), (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(FMatieres->Get(2).Groupe, -1);
  EXPECT_TRUE(FVerificateur->GetVerificationActive());  // a table verifier stays on
  // The same four lines again: the first run changed nothing.
  EXPECT_EQ(Lignes(Verifier(*FVerificateur, {OV_AvecMessage})).size(), 4u);
}

TEST_F(Verificateurs, CorrectsAndDeletesWithTheReportTexts) {
  IPtr<IErreur> r = Verifier(*FVerificateur, OptionsVerificationParDefaut);
  // Article 4 shows the chain: its group is rewritten, the group check then passes, and the code
  // check deletes the article that was just corrected.
  EXPECT_EQ(Lignes(r),
            (std::vector<std::string>{"Groupe négatif" + Suffixe2, "Modification article effectuée" + Suffixe2,
                                      "Code vide" + Suffixe3, "Suppression article effectuée" + Suffixe3,
                                      "Groupe négatif" + Suffixe4, "Modification article effectuée" + Suffixe4,
                                      "Code vide" + Suffixe4, "Suppression article effectuée" + Suffixe4}));
  EXPECT_EQ(Numeros(), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(FMatieres->Get(2).Groupe, 0);
  EXPECT_EQ(std::string(FMatieres->Get(2).Code), "FRAN");
  EXPECT_FALSE(Verifier(*FVerificateur, OptionsVerificationParDefaut));  // now sound
}

TEST_F(Verificateurs, AnUnmendableArticleIsDeletedAndSkipsTheRemainingChecks) {
  // Article 4 now fails all three checks: order 500, negative group, empty code.
  FMatieres->ModifierCS(4, TypeMatiereTest{4, "", -2, 500});
  FVerificateur->TVerificateurTable::Initialiser();  // no checks left
  // Added first, so that the deletion it causes comes before the two other checks.
  FVerificateur->AjouterVerificationArticle(Creer<TVerifOrdre>());
  FVerificateur->AjouterVerificateurs(nullptr);
  IPtr<IErreur> r = Verifier(*FVerificateur, OptionsVerificationParDefaut);
  const std::vector<std::string> lignes = Lignes(r);
  // Two lines each for articles 2, 3 and 4. The group and code faults of article 4 are missing
  // because it was already deleted.
  ASSERT_EQ(lignes.size(), 6u);
  EXPECT_EQ(lignes[4], "Ordre hors limites" + Suffixe4);
  EXPECT_EQ(lignes[5], "Suppression article effectuée" + Suffixe4);
  EXPECT_EQ(Numeros(), (std::vector<uint32_t>{1, 2}));
}

TEST_F(Verificateurs, StopsTheWalkAtTheFirstErrorWithArretSurErreur) {
  // An option counts only when it is both on in the verifier and asked for in the call, so the
  // stop has to be switched on here as well.
  FVerificateur->ActiverOptionsVerification({OV_ArretSurErreur});
  IPtr<IErreur> r = Verifier(*FVerificateur, {OV_ArretSurErreur, OV_AvecCorrection});
  // Articles 3 and 4 are faulty too, but the walk never reaches them.
  EXPECT_EQ(Lignes(r), (std::vector<std::string>{"Groupe négatif" + Suffixe2}));
  EXPECT_EQ(FMatieres->Get(2).Groupe, -1);  // stopped before any correction
}

TEST_F(Verificateurs, RefusedCorrectionsAreReportedAndBounded) {
  std::vector<std::string> journal;
  // The hook keeps a reference to the journal, which is declared first to outlive it.
  auto* hook = new nv_test_xi::THookEnregistreur(journal);
  hook->FRefuserDestruction = true;
  hook->FRefuserModification = true;
  FMatieres->AjouterHook(hook);

  IPtr<IErreur> r = Verifier(*FVerificateur, OptionsVerificationParDefaut);
  const std::vector<std::string> lignes = Lignes(r);
  // Article 2: the refused rewrite leaves it failing; the retests stop at the bound.
  int32_t tests2 = 0, refus2 = 0;
  for (const std::string& l : lignes) {
    // The comparison counts as 1 when the line matches and 0 otherwise.
    tests2 += l == "Groupe négatif" + Suffixe2;
    refus2 += l == "Modification article impossible" + Suffixe2;
  }
  // Each refused rewrite is followed by a new test, so N refusals stand between N + 1 failures.
  EXPECT_EQ(tests2, NbMaxCorrectionsParArticle + 1);
  EXPECT_EQ(refus2, NbMaxCorrectionsParArticle);
  // Article 3: the refused deletion is reported once and ends the checks of the article.
  int32_t refus3 = 0;
  for (const std::string& l : lignes) refus3 += l == "Suppression article impossible" + Suffixe3;
  EXPECT_EQ(refus3, 1);
  EXPECT_EQ(Numeros(), (std::vector<uint32_t>{1, 2, 3, 4}));
  // The test owns the hook: it is taken off the table before being freed, so that the table keeps
  // no pointer to it.
  FMatieres->EnleverHook(hook);
  hook->Free();
}

TEST_F(Verificateurs, ACorrectionWithoutEffectIsNotRetriedForEver) {
  // The cast relies on the group check being the first one added by AjouterVerificateurs.
  static_cast<TVerifGroupe*>(FVerificateur->VerificationsArticles()[0])->FCorrectionSansEffet = true;
  // With the code check gone, articles 2 and 4 are the only ones to report.
  FVerificateur->EnleverVerificationArticle(TVerifCode::ClasseStatique());
  const std::vector<std::string> lignes = Lignes(Verifier(*FVerificateur, OptionsVerificationParDefaut));
  // Each article gives N pairs of a failure and a rewrite, then a last failure: 2N + 1 lines. A
  // bound of 3 would make 7 lines per article and 14 in all.
  EXPECT_EQ(lignes.size(), 2u * (2u * NbMaxCorrectionsParArticle + 1u));  // articles 2 and 4
  EXPECT_EQ(lignes.back(), "Groupe négatif" + Suffixe4);
}

TEST_F(Verificateurs, FiltersFailingChecksAndRemovedChecks) {
  // A filter skips article 2 for its checks.
  FVerificateur->TVerificateurTable::Initialiser();  // no checks left
  // Article 2 has only the group fault, so skipping it removes exactly one line from the usual
  // four.
  FVerificateur->AjouterVerificateurs(Creer<TIgnorerNumero>(2));
  EXPECT_EQ(Lignes(Verifier(*FVerificateur, {OV_AvecMessage})),
            (std::vector<std::string>{"Code vide" + Suffixe3, "Groupe négatif" + Suffixe4, "Code vide" + Suffixe4}));

  // A check that raises does not keep the next ones from running.
  FVerificateur->TVerificateurTable::Initialiser();  // no checks left
  FVerificateur->AjouterVerificationArticle(Creer<TVerifQuiLeve>());
  FVerificateur->AjouterVerificationArticle(Creer<TVerifCode>());
  // The exception leaves no line: only the code check reports.
  EXPECT_EQ(Lignes(Verifier(*FVerificateur, {OV_AvecMessage})),
            (std::vector<std::string>{"Code vide" + Suffixe3, "Code vide" + Suffixe4}));

  // Removing by class takes the first check of that class or of a subclass.
  FVerificateur->EnleverVerificationArticle(TVerificationArticleCorrectionSuppression::ClasseStatique());
  ASSERT_EQ(FVerificateur->VerificationsArticles().size(), 1u);
  EXPECT_EQ(FVerificateur->VerificationsArticles()[0]->ClassName(), "TVerifQuiLeve");
  // A raising check alone gives a null error, the same result as a table without faults.
  EXPECT_FALSE(Verifier(*FVerificateur, {OV_AvecMessage}));

  // No checks, no options, switched off: nothing.
  FVerificateur->TVerificateurTable::Initialiser();  // no checks left
  EXPECT_FALSE(Verifier(*FVerificateur, OptionsVerificationParDefaut));
  FVerificateur->AjouterVerificateurs(nullptr);
  EXPECT_FALSE(FVerificateur->Verifier(nullptr));
  // This option is not on in the verifier, so nothing is left in common with the request.
  EXPECT_FALSE(Verifier(*FVerificateur, {OV_InvocationManuelle}));
  FVerificateur->SetVerificationActive(false);
  EXPECT_FALSE(Verifier(*FVerificateur, OptionsVerificationParDefaut));
  // The checks were in place for the last calls; had one of them run with the default options,
  // articles 3 and 4 would be gone.
  EXPECT_EQ(Numeros().size(), 4u);
}

TEST_F(Verificateurs, OneCheckAlone) {
  UniqueObjet<TOptionsVerification> options(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecMessage}, false));
  // Only the check handed over runs, not those of FVerificateur: no "Code vide" line appears.
  IPtr<IErreur> r = TVerificateurTable::VerifierUnitaire(FBase.get(), FMatieres, options.get(), Creer<TVerifGroupe>());
  EXPECT_EQ(Lignes(r), (std::vector<std::string>{"Groupe négatif" + Suffixe2, "Groupe négatif" + Suffixe4}));
  EXPECT_FALSE(TVerificateurTable::VerifierUnitaire(FBase.get(), FBase->Cours(), options.get(), Creer<TVerifDuree>()) ==
               nullptr);
  EXPECT_FALSE(TVerifDuree::DureesValides(FBase.get(), FBase->Cours()));
  // Lesson 2 was the only one without a duration; the lesson left lasts 2.
  FBase->Cours()->DetruireCS(2);
  EXPECT_FALSE(TVerificateurTable::VerifierUnitaire(FBase.get(), FBase->Cours(), options.get(), Creer<TVerifDuree>()));
  EXPECT_TRUE(TVerifDuree::DureesValides(FBase.get(), FBase->Cours()));
}

// A check reads the current article where the table keeps it, follows the current article and sees
// the table's changes; without a current article it has none.
TEST_F(Verificateurs, ACheckReadsTheCurrentArticleWhereItLies) {
  TVerificationArticle* check = FVerificateur->VerificationsArticles()[0];
  // Creating articles made none of them current, so there is nothing to point to yet.
  EXPECT_EQ(check->ArticleEnPlace<TypeMatiereTest>(), nullptr);
  ASSERT_TRUE(FMatieres->AccederParNumero(2));
  const TypeMatiereTest* deux = check->ArticleEnPlace<TypeMatiereTest>();
  ASSERT_NE(deux, nullptr);
  // The same address as the table's own content: the check reads no copy.
  EXPECT_EQ(deux, FMatieres->ContenuArticle_(2));
  EXPECT_EQ(std::string(deux->Code), "FRAN");
  // A copy, changed apart from the table; the check sees group 7 only once ModifierArticle has
  // stored it, without article 2 being accessed again.
  TypeMatiereTest m = FMatieres->Get(2);
  m.Groupe = 7;
  ASSERT_TRUE(FMatieres->ModifierArticle(2, m));
  EXPECT_EQ(check->ArticleEnPlace<TypeMatiereTest>()->Groupe, 7);
  ASSERT_TRUE(FMatieres->AccederParNumero(1));
  EXPECT_EQ(std::string(check->ArticleEnPlace<TypeMatiereTest>()->Code), "MATH");
}

TEST_F(Verificateurs, StandardTextsOfACheck) {
  TVerifGroupe* check = static_cast<TVerifGroupe*>(FVerificateur->VerificationsArticles()[0]);
  EXPECT_EQ(check->XiObj(), FMatieres);
  EXPECT_EQ(check->BaseXi(), FBase.get());
  EXPECT_TRUE(check->GetOptionsVerification().Contient(OV_AvecCorrection));
  FMatieres->AccederParNumero(3);
  EXPECT_EQ(check->StrNumeroArticleCourant(), " Numero = 3");
  // Without a number the message names the current article, here 3; a number given explicitly, as
  // on the next line, takes its place.
  EXPECT_EQ(check->GenerationErreurStandard("x")->GetMessage(), "x" + Suffixe3);
  EXPECT_EQ(check->GenerationErreurStandard("y", 2)->GetMessage(), "y" + Suffixe2);
  std::string texte = "a";
  IPtr<IErreur> fille = NouvelleErreurVerification("b");
  // Appends the child's message after a CR LF and clears the caller's pointer, which is passed by
  // reference.
  TVerificationArticle::ChainerErreurEtDetruireErreurFille(texte, fille);
  EXPECT_EQ(texte, "a\r\nb");
  EXPECT_FALSE(fille);
  EXPECT_EQ(FVerificateur->ClassXi(), "TXiMatieresCS");
}

class VerificateurBase : public Verificateurs {
 protected:
  void SetUp() override {
    // Creates the base first, since the base verifier is built on it. That verifier has table
    // verifiers of its own, distinct from FVerificateur.
    Verificateurs::SetUp();
    FVerifBase.reset(Creer<TVerificateurBaseTest>(FBase.get()));
  }
  UniqueObjet<TVerificateurBaseTest> FVerifBase;
};

// A probe that reports input waiting each time it is asked.
bool EntreeEnAttente() { return true; }

TEST_F(VerificateurBase, FirstErrorStopsTheWholeBaseWithArretSurErreur) {
  FVerifBase->ActiverOptionsVerification({OV_ArretSurErreur});
  IPtr<IErreur> r = Verifier(*FVerifBase, {OV_ArretSurErreur, OV_AvecMessage});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), "TVerificateurBase.Verifier : Erreur de vérification");
  // One child, for the subjects: lesson 2 is faulty too, but its table is not reached.
  ASSERT_EQ(r->NombreFils(), 1);
  EXPECT_EQ(r->Fils()[0]->GetMessage(), "Groupe négatif" + Suffixe2);
  EXPECT_EQ(FVerifBase->FTablesEnErreur, (std::vector<int32_t>{0}));
  // Unlike a table verifier, the base verifier switches itself off after a run, and the next call
  // gives null although the faults are still there.
  EXPECT_FALSE(FVerifBase->GetVerificationActive());
  EXPECT_FALSE(Verifier(*FVerifBase, OptionsVerificationParDefaut));  // off until switched on
}

TEST_F(VerificateurBase, VerifiesEveryTableInOrderAndRestoresTheCurrentArticles) {
  // Both tables get a current article, neither of them deleted by the corrections, so that its
  // return after the walk can be observed.
  FMatieres->AccederParNumero(2);
  FBase->Cours()->AccederParNumero(1);
  IPtr<IErreur> r = Verifier(*FVerifBase, OptionsVerificationParDefaut);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->NombreFils(), 2);
  // Searching backwards from position 0 can only match at the start, so this tests the beginning
  // of a longer report.
  EXPECT_EQ(r->Fils()[0]->GetMessage().rfind("Groupe négatif" + Suffixe2, 0), 0u);
  EXPECT_EQ(r->Fils()[1]->GetMessage(),
            "Durée nulle (Table TXiCoursCS ArticleNumero 2)\r\n"
            "Suppression article effectuée (Table TXiCoursCS ArticleNumero 2)");
  // The indices are positions among the base's tables, not among its verifiers: the lessons have
  // the second verifier but are table 2.
  EXPECT_EQ(FVerifBase->FTablesEnErreur, (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(FMatieres->NumArticleCourant(), 2u);
  EXPECT_EQ(FMatieres->ArticleCourant().Groupe, 0);  // read again after its correction
  EXPECT_EQ(FBase->Cours()->NumArticleCourant(), 1u);
  // The walk has to take back whatever it saved on a table's stack, so each stack ends empty.
  for (int32_t i = 0; i < FBase->NombreTables(); ++i) EXPECT_TRUE(FBase->TableDIndice(i)->PileSauvegarde().EstVide());
  EXPECT_FALSE(FVerifBase->GetVerificationActive());
}

TEST_F(VerificateurBase, ChecksAcrossTablesAreAddedOnceEveryTableVerifierExists) {
  TVerificateurTable* cours = FVerifBase->GetVerificateurTable(FBase->Cours());
  ASSERT_NE(cours, nullptr);
  // The duration check comes from the table verifier's own Initialiser, the second from
  // CompleterVerificateursTables.
  ASSERT_EQ(cours->VerificationsArticles().size(), 2u);
  EXPECT_EQ(cours->VerificationsArticles()[1]->ClassName(), "TVerifMatiereDuCours");
  // Lesson 3 has a duration, so the missing subject is its only fault.
  FBase->Cours()->CreerCS(TypeCoursTest{4, 12, 1});
  FMatieres->DetruireArticle(4);  // leaves lesson 3 pointing nowhere
  IPtr<IErreur> r = Verifier(*FVerifBase, OptionsVerificationParDefaut);
  ASSERT_TRUE(r);
  // Child 1 belongs to the lessons, child 0 to the subjects. Lesson 2 is deleted by the duration
  // check and never reaches the subject check; lesson 3 passes the first and is rewritten by the
  // second.
  EXPECT_EQ(Lignes(r->Fils()[1]),
            (std::vector<std::string>{"Durée nulle (Table TXiCoursCS ArticleNumero 2)",
                                      "Suppression article effectuée (Table TXiCoursCS ArticleNumero 2)",
                                      "Matière inexistante (Table TXiCoursCS ArticleNumero 3)",
                                      "Modification article effectuée (Table TXiCoursCS ArticleNumero 3)"}));
  EXPECT_EQ(FBase->Cours()->Get(3).NumeroMatiere, 0u);
}

TEST_F(VerificateurBase, NoCommonOptionsTouchesNothing) {
  FMatieres->AccederParNumero(3);
  // Neither option has been switched on in the verifier, so the request has nothing in common with
  // it.
  EXPECT_FALSE(Verifier(*FVerifBase, {OV_ArretSurErreur, OV_InvocationManuelle}));
  EXPECT_FALSE(FVerifBase->Verifier(nullptr));
  EXPECT_EQ(FMatieres->NumArticleCourant(), 3u);
  EXPECT_EQ(Numeros().size(), 4u);
  // A call that does no work leaves the verifier on, whereas a real run would switch it off.
  EXPECT_TRUE(FVerifBase->GetVerificationActive());
}

TEST_F(VerificateurBase, ABackgroundVerificationGivesWayToPendingInput) {
  DefinirSondeMessagesEnAttente(&EntreeEnAttente);
  // Without correction, so that both runs below meet the same faults, and without
  // OV_InvocationManuelle, so that pending input may interrupt the walk.
  const TypeOptionsVerification arrierePlan = OptionsVerificationParDefaut - TypeOptionsVerification{OV_AvecCorrection};
  IPtr<IErreur> r = Verifier(*FVerifBase, arrierePlan);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NombreFils(), 1);  // the subjects only
  // The subjects are verified and reported before the walk gives way; the lessons are left out.
  EXPECT_EQ(FVerifBase->FTablesEnErreur, (std::vector<int32_t>{0}));

  // Asked for by the operator, it runs to the end.
  FVerifBase->SetVerificationActive(true);
  FVerifBase->ActiverOptionsVerification({OV_InvocationManuelle});
  // The probe still reports waiting input, but the manual request passes over it and the lessons
  // are reached.
  r = Verifier(*FVerifBase, arrierePlan + TypeOptionsVerification{OV_InvocationManuelle});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NombreFils(), 2);
  EXPECT_EQ(Numeros().size(), 4u);  // reported, not corrected
}

TEST_F(VerificateurBase, StepsBeforeAndReplacedTableVerifiers) {
  FVerifBase->FErreurAvant = true;
  // Makes the lessons sound: the two children expected below are the error of the step before and
  // the subjects' report.
  FBase->Cours()->DetruireCS(2);
  FVerifBase->ActiverOptionsVerification({OV_AvecMessage});
  IPtr<IErreur> r = Verifier(*FVerifBase, {OV_AvecMessage});
  ASSERT_TRUE(r);
  // The heading names the step that failed first, even though the subjects' faults follow as a
  // second child.
  EXPECT_EQ(r->GetMessage(), "TVerificateurBase.Verifier : TraiterAvantVerifier");
  ASSERT_EQ(r->NombreFils(), 2);
  EXPECT_EQ(r->Fils()[0]->GetMessage(), "avant");

  // The notes are a table of the base without a verifier and give null, as does a null table.
  EXPECT_EQ(FVerifBase->GetVerificateurTable(FBase->TableDeClasse<TXiNotesCS>()), nullptr);
  EXPECT_EQ(FVerifBase->GetVerificateurTable(nullptr), nullptr);
  EXPECT_EQ(FVerifBase->Count(), 2);
  // Of the plain class, so it carries none of the product's checks.
  auto* remplacant = Creer<TVerificateurTable>(FBase.get(), FMatieres, false);
  FVerifBase->AjouterVerificateurTable(remplacant);
  EXPECT_EQ(FVerifBase->GetVerificateurTable(FMatieres), remplacant);
  EXPECT_EQ(FVerifBase->Count(), 2);  // the replaced verifier went
  // The run above switched the verifier off; without this line the null result below would prove
  // nothing.
  FVerifBase->SetVerificationActive(true);
  FVerifBase->FErreurAvant = false;
  EXPECT_FALSE(Verifier(*FVerifBase, {OV_AvecMessage}));  // no checks left for subjects
}

}  // namespace NV_FICHIER
}  // namespace nv

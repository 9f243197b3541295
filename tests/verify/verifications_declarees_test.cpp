// The kinds of check under each set of options with the three message forms, the own-correction frame,
// the unique names and their renaming loop, and the reference checks the rooms' declared references give.
#include "verify/verifications_declarees.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"
#include "verify/declaration_verifications.h"
#include "verify/noms_uniques.h"

namespace nv {
namespace NV_FICHIER {

using test::TBaseZyvCourante;

// Runs checks on the rooms of a test base and compares the lines of their report, as Lignes gives
// them, with the state of the rooms afterwards. The first tests use small checks that fail on one
// chosen capacity and cover the options, the message forms, the correction frame and the renaming.
// The later ones declare rows of checks with macros, each list on a class derived from the rooms'
// table, and look at which checks the verifier made from them holds, in what order. A room that
// has to fail is broken after its creation or given a bad value, and the other rooms must not
// appear in the report.
std::vector<std::string> Lignes(const IPtr<IErreur>& AErreur) { return LignesDuRapport(AErreur); }

// The rooms of the fixture get 10 by default and a mended one gets 1, so 99 marks a failing room
// without doubt.
constexpr uint32_t CapaciteFausse = 99;

// A room fails when its capacity is 99; the modification mends it to 1 (or leaves it when it is told
// not to mend).
IPtr<IErreur> TesterSalle(const TVerificationArticle& ACheck, TypeMessageVerification AForme) {
  const TypeSalle* salle = ACheck.ArticleEnPlace<TypeSalle>();
  // No article in place counts as no error.
  if (!salle || salle->Capacite != CapaciteFausse) return nullptr;
  return MessageVerification(ACheck, AForme, "Capacite incorrecte ");
}

// Has a test and no correction, so a run with correction reports the room and leaves it as it is.
struct TRapportEssai : TVerificationArticle {
  explicit TRapportEssai(TypeMessageVerification AForme) : FForme(AForme) {}
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override { return TesterSalle(*this, FForme); }
  TypeMessageVerification FForme;
};
// With ARepare false the correction is called and changes nothing, which gives an article that
// fails again at each retest.
struct TModificationEssai : TVerificationModificationDeclaree {
  TModificationEssai(TypeMessageVerification AForme, bool ARepare) : FForme(AForme), FRepare(ARepare) {}
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override { return TesterSalle(*this, FForme); }
  void CorrigerArticle(void* AArticle) override {
    if (FRepare) static_cast<TypeSalle*>(AArticle)->Capacite = 1;
  }
  TypeMessageVerification FForme;
  bool FRepare;
};
// Gives the test alone; the deletion of the failing article comes from the base class.
struct TSuppressionEssai : TVerificationArticleCorrectionSuppression {
  explicit TSuppressionEssai(TypeMessageVerification AForme) : FForme(AForme) {}
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override { return TesterSalle(*this, FForme); }
  TypeMessageVerification FForme;
};

// The members depend on each other in the order they are declared: Salles refers to a table of
// Base, and Site is an article created in it. Moving one of them up would use a member that is not
// built yet.
struct VerificationsDeclarees : ::testing::Test {
  TBaseZyvCourante Base;
  TXiSalle& Salles = *Base->FSalle;

  uint32_t Site = Base.Article(*Base->FSite, [](TypeSite& s) { s.Nom.DeChaine("Site"); });
  // The room gets an existing site and a capacity that passes, so a test breaks exactly the field
  // it is about.
  uint32_t Salle(const std::string& ANom, uint32_t ACapacite = 10) {
    return Base.Article(Salles, [&](TypeSalle& s) {
      s.Nom = ANom;
      s.Capacite = ACapacite;
      s.NumeroSite = Site;
    });
  }
  // Runs this one check over the rooms, with no table verifier kept by the test. Tests that need
  // options in the verifier itself, or several checks, create one instead.
  IPtr<IErreur> Verifier(TVerificationArticle* ACheck, TypeOptionsVerification AOptions) {
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(AOptions, false));
    return TVerificateurTable::VerifierUnitaire(Base.operator->(), &Salles, options.get(), ACheck);
  }
  // Standard form, also used for the outcome of a correction: room 3 gives "... (Table TXiSalle
  // ArticleNumero 3)".
  std::string Std(const std::string& ATexte, uint32_t ANumero) {
    return ATexte + " (Table TXiSalle ArticleNumero " + std::to_string(ANumero) + ")";
  }
  // The blank belongs to the suffix. A text that already ends with one, such as "Capacite
  // incorrecte ", therefore shows two blanks before "Numero".
  std::string Num(const std::string& ATexte, uint32_t ANumero) {
    return ATexte + " Numero = " + std::to_string(ANumero);
  }
};

// Each kind under no correction, correction, and correction with a stop at the first error, in each form
// of message: the lines of the table's report and what is left of the failing room.
TEST_F(VerificationsDeclarees, GenresParOptionsEtFormesDeMessages) {
  using M = TypeMessageVerification;
  using G = TypeGenreVerification;
  enum Reste { Intact, Repare, Supprime };
  const TypeOptionsVerification sans{OV_AvecMessage};
  const TypeOptionsVerification avec{OV_AvecCorrection, OV_AvecMessage};
  // This flag in the call has an effect only when the verifier has it too, which the field Arret
  // of a case decides.
  TypeOptionsVerification arret{OV_AvecCorrection, OV_ArretSurErreur};
  struct Cas {
    G Genre;
    M Forme;
    TypeOptionsVerification Options;
    bool Arret;                        // the verifier takes OV_ArretSurErreur into its own options
    std::vector<std::string> Attendu;  // {m}: the message, {s}: a standard outcome text of room n
    Reste Etat;
  };
  // The stop needs the flag on both sides. With it in the verifier alone (Rapport, avec, true)
  // both rooms are reported; with it in the call alone (Modification, arret, false) both are
  // mended. With both, the report ends at the first message and the room is left intact: the stop
  // comes before the correction, even though the call asks for one.
  const std::vector<Cas> cas = {
      {G::Rapport, M::Standard, sans, false, {"{m}", "{m2}"}, Intact},
      {G::Rapport, M::Standard, avec, false, {"{m}", "{m2}"}, Intact},
      {G::Rapport, M::Numerote, avec, false, {"{m}", "{m2}"}, Intact},
      {G::Rapport, M::Simple, arret, true, {"{m}"}, Intact},
      {G::Rapport, M::Simple, avec, true, {"{m}", "{m2}"}, Intact},
      {G::Modification, M::Standard, sans, false, {"{m}", "{m2}"}, Intact},
      {G::Modification,
       M::Numerote,
       avec,
       false,
       {"{m}", "{s:Modification article effectuée}", "{m2}", "{s2:Modification article effectuée}"},
       Repare},
      {G::Modification, M::Simple, arret, true, {"{m}"}, Intact},
      {G::Modification,
       M::Standard,
       arret,
       false,
       {"{m}", "{s:Modification article effectuée}", "{m2}", "{s2:Modification article effectuée}"},
       Repare},
      {G::Suppression, M::Standard, sans, false, {"{m}", "{m2}"}, Intact},
      {G::Suppression,
       M::Standard,
       avec,
       false,
       {"{m}", "{s:Suppression article effectuée}", "{m2}", "{s2:Suppression article effectuée}"},
       Supprime},
      {G::Suppression, M::Simple, arret, true, {"{m}"}, Intact},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.Genre)) + "/" + std::to_string(static_cast<int>(c.Forme)) + "/" +
                 std::to_string(c.Options.Bits()));
    // The rooms left by the previous case, mended or still failing, would add lines to this one.
    Salles.Vider();
    const uint32_t bonne = Salle("Bonne");
    const uint32_t fausse = Salle("Fausse", CapaciteFausse);
    const uint32_t fausse2 = Salle("Fausse2", CapaciteFausse);
    // The branches create three unrelated classes, so the casts give the conditional expression
    // one common pointer type.
    TVerificationArticle* check =
        c.Genre == G::Rapport        ? static_cast<TVerificationArticle*>(Creer<TRapportEssai>(c.Forme))
        : c.Genre == G::Modification ? static_cast<TVerificationArticle*>(Creer<TModificationEssai>(c.Forme, true))
                                     : Creer<TSuppressionEssai>(c.Forme);
    UniqueObjet<TVerificateurTable> verificateur(Creer<TVerificateurTable>(Base.operator->(), &Salles, false));
    // Must be done before the run: these are the verifier's own options, apart from those passed
    // to Verifier.
    if (c.Arret) verificateur->ActiverOptionsVerification(TypeOptionsVerification{OV_ArretSurErreur});
    verificateur->AjouterVerificationArticle(check);
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(c.Options, false));
    const std::vector<std::string> lignes = Lignes(verificateur->Verifier(options.get()));
    auto message = [&](uint32_t n) {
      const std::string texte = "Capacite incorrecte ";
      return c.Forme == M::Standard ? Std(texte, n) : c.Forme == M::Numerote ? Num(texte, n) : texte;
    };
    std::vector<std::string> attendu;
    // The marks are replaced by the real texts once the room numbers are known. "{s:ab}" has 6
    // characters and substr(3, 2) leaves "ab"; "{s2:ab}" has 7 and substr(4, 2) leaves the same.
    // An outcome is in the standard form whatever the form of the message, so a case with
    // M::Numerote mixes the two.
    for (const std::string& a : c.Attendu) {
      if (a == "{m}")
        attendu.push_back(message(fausse));
      else if (a == "{m2}")
        attendu.push_back(message(fausse2));
      else if (a.rfind("{s:", 0) == 0)
        attendu.push_back(Std(a.substr(3, a.size() - 4), fausse));
      else
        attendu.push_back(Std(a.substr(4, a.size() - 5), fausse2));
    }
    EXPECT_EQ(lignes, attendu);
    EXPECT_TRUE(Salles.Existe(bonne));
    EXPECT_EQ(Salles.Existe(fausse), c.Etat != Supprime);
    // A deleted room has no article to read, so the capacity is looked at only for the others.
    if (c.Etat != Supprime) {
      EXPECT_EQ(Salles.Get(fausse).Capacite, c.Etat == Repare ? 1u : CapaciteFausse);
    }
  }
}

// A fix by modification whose correction never mends its article reports it once with its outcome,
// rather than once per retest up to the kernel's bound.
TEST_F(VerificationsDeclarees, CorrectionQuiNeRepareJamaisDonneDeuxLignes) {
  const uint32_t fausse = Salle("Fausse", CapaciteFausse);
  EXPECT_EQ(
      Lignes(Verifier(Creer<TModificationEssai>(TypeMessageVerification::Standard, false),
                      TypeOptionsVerification{OV_AvecCorrection})),
      (std::vector<std::string>{Std("Capacite incorrecte ", fausse), Std("Modification article effectuée", fausse)}));
}

// The own-correction frame: a correction that mends reports its text numbered; one that does not is
// followed by the deletion through the service and the table's text " numero <n>", or its failure text.
struct TCorrectionPropreEssai : TVerificationCorrectionPropre {
  // Set by the test before the run: whether the correction mends the room, and whether the
  // deletion through the service succeeds.
  bool Repare = true, Supprime = true;
  int Suppressions = 0;
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    return TesterSalle(*this, TypeMessageVerification::Numerote);
  }
  std::string TexteSuppression() const override { return "Suppression de la salle"; }
  std::string TexteSuppressionImpossible() const override { return "Suppression impossible pour la Salle"; }
  // With Supprime false the room is not touched and false is returned, on which the frame reports
  // its failure text.
  bool SupprimerViaService() override {
    ++Suppressions;
    return Supprime && XiObj()->DetruireArticle(XiObj()->NumArticleCourant());
  }
  std::string CorrigerArticleCourant(TOptionsVerificationArticle*) override {
    // The text is returned even though nothing was mended. It is the retest by the frame, not this
    // text, that shows the failure and leads to the deletion.
    if (!Repare) return "Capacite remise";
    // Works on a copy: the table changes only when the copy is written back under the current
    // number.
    TypeSalle salle = Article<TypeSalle>();
    salle.Capacite = 1;
    XiObj()->ModifierArticle_Untyped(XiObj()->NumArticleCourant(), &salle);
    return "Capacite remise";
  }
};

// Eleven good rooms are created first so that the failing one gets number 12, the number written
// out in the expected lines.
TEST_F(VerificationsDeclarees, CadreDeCorrectionPropre) {
  while (Salles.NombreArticles() < 11) Salle("S" + std::to_string(Salles.NombreArticles()));
  struct Cas {
    bool Repare, Supprime;
    std::vector<std::string> Attendu;
    bool Reste;
  };
  // When the correction mends, the report is the message and the correction's text. When it does
  // not, the retest finds the error again, so the same message comes a second time, followed by
  // the deletion's text or by the text for a deletion that failed.
  const std::vector<Cas> cas = {
      {true, true, {"Capacite incorrecte  Numero = 12", "Capacite remise Numero = 12"}, true},
      {false,
       true,
       {"Capacite incorrecte  Numero = 12", "Capacite remise Numero = 12", "Capacite incorrecte  Numero = 12",
        "Suppression de la salle numero 12"},
       false},
      {false,
       false,
       {"Capacite incorrecte  Numero = 12", "Capacite remise Numero = 12", "Capacite incorrecte  Numero = 12",
        "Suppression impossible pour la Salle numero 12"},
       true},
  };
  for (const Cas& c : cas) {
    const uint32_t fausse = Salle("Fausse", CapaciteFausse);
    // Holds in every round because the failing room of the round before is gone and its number is
    // free again.
    ASSERT_EQ(fausse, 12u);
    auto* check = Creer<TCorrectionPropreEssai>();
    // The switches have to be set before the check is handed to Verifier; the pointer is not used
    // after that.
    check->Repare = c.Repare;
    check->Supprime = c.Supprime;
    EXPECT_EQ(Lignes(Verifier(check, TypeOptionsVerification{OV_AvecCorrection})), c.Attendu);
    EXPECT_EQ(Salles.Existe(fausse), c.Reste);
    // The deletion case has already removed the room; in the other two it is still there and would
    // keep number 12 from the next round.
    if (Salles.Existe(fausse)) Salles.DetruireArticle(fausse);
  }
}

// The renaming loop: the free trimmed key, the first free suffix, the last one kept without a lookup,
// and a key of limited capacity keeping its suffix.
TEST(BoucleRenommage, CandidatsEtCapacite) {
  // Builds the lookup given to the loop: a name is taken when the first field of the key is in the
  // set. The set is captured by value, so the lookup outlives the argument.
  auto pris = [](std::set<std::string> APris) {
    return [APris](const std::vector<std::string>& ACle) { return APris.count(ACle[0]) != 0; };
  };
  std::set<std::string> tous = {"Salle"};
  // "Salle" and "Salle_1" to "Salle_97" are taken, 98 names in all, which drives the loop to its
  // last candidate.
  for (int i = 1; i <= 97; ++i) tous.insert("Salle_" + std::to_string(i));
  int recherches = 0;
  auto compte = [&](const std::vector<std::string>& ACle) {
    ++recherches;
    return tous.count(ACle[0]) != 0;
  };
  struct Cas {
    std::string Nom;
    size_t Capacite;
    std::set<std::string> Pris;
    std::string Attendu;
  };
  // A capacity of 0 sets no limit. With 6, "ABCDE " is trimmed to "ABCDE", which is taken; the
  // suffix "_1" needs 2 characters, so the base is cut to 4 and gives "ABCD_1". In the last row
  // that one is taken as well, and the next suffix gives "ABCD_2".
  const std::vector<Cas> cas = {
      {"  Salle\t", 0, {}, "Salle"},
      {"Salle ", 0, {"Salle"}, "Salle_1"},
      {"Salle ", 0, {"Salle", "Salle_1", "Salle_2"}, "Salle_3"},
      {"ABCDE ", 6, {"ABCDE"}, "ABCD_1"},
      {"ABCDEF", 6, {"ABCDEF", "ABCD_1"}, "ABCD_2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(BoucleRenommage({{c.Nom, c.Capacite, true}}, pris(c.Pris)), std::vector<std::string>{c.Attendu});
  }
  EXPECT_EQ(BoucleRenommage({{"Salle ", 0, true}}, compte), std::vector<std::string>{"Salle_98"});
  // One lookup for "Salle" and 97 for the suffixes 1 to 97 make 98. "Salle_98" is returned without
  // being looked up, so the loop ends even when every name is taken.
  EXPECT_EQ(recherches, 98);
  // A field the loop does not change keeps its trimmed value.
  EXPECT_EQ(BoucleRenommage({{" C1", 0, false}, {"Lib ", 0, true}},
                            [](const std::vector<std::string>& ACle) { return ACle[1] == "Lib"; }),
            (std::vector<std::string>{"C1", "Lib_1"}));
}

// A unique room name with blanks: the two texts by whether the trimmed name is taken, then the renaming.
struct TNomSansTrimDeSalleEssai : TVerificationNomSansTrim {
  using TVerificationNomSansTrim::TVerificationNomSansTrim;
  // The key is the name alone, without a limit of length, and the loop may change it.
  std::vector<TChampCle> Cle() const override { return {{ArticleEnPlace<TypeSalle>()->Nom, 0, true}}; }
  // Number 0 stands for no such room. The key is already trimmed when it is looked up, so a room
  // with blanks in its name does not find itself.
  bool CleExiste(const std::vector<std::string>& ACle) const override {
    return static_cast<TXiSalle*>(XiObj())->NumeroArticleDeNom(ACle[0]) != 0;
  }
  // The renamed copy is written back under the current number, and the result of that write tells
  // whether the renaming took place.
  bool RenommerViaService(const std::vector<std::string>& ACle) override {
    TypeSalle salle = Article<TypeSalle>();
    salle.Nom = ACle[0];
    return XiObj()->ModifierArticle_Untyped(XiObj()->NumArticleCourant(), &salle);
  }
  std::string TexteExisteDejaSansEspaces() const override { return "Le nom de la salle existe déjà sans espaces"; }
  std::string TexteContientDesEspaces() const override { return "Le nom de la salle contient des espaces"; }
  std::string TexteCorrection() const override { return "Nom de la salle renommé"; }
  std::string TexteSuppression() const override { return "Suppression de la salle"; }
  std::string TexteSuppressionImpossible() const override { return "Suppression impossible pour la Salle"; }
  // Never succeeds; both rooms of the test can be renamed, so no deletion text is expected in the
  // report.
  bool SupprimerViaService() override { return false; }
};

TEST_F(VerificationsDeclarees, NomUniqueSansEspaces) {
  // "Libre" is free once trimmed. " B" becomes "B", which a room has, and "B_1" is taken too, so
  // its new name must be "B_2".
  const uint32_t libre = Salle("Libre ");
  const uint32_t prise = Salle(" B");
  Salle("B");
  Salle("B_1");
  // Without correction the names stay as they are, so the second run finds the same two rooms.
  EXPECT_EQ(Lignes(Verifier(Creer<TNomSansTrimDeSalleEssai>(), TypeOptionsVerification{OV_AvecMessage})),
            (std::vector<std::string>{Num("Le nom de la salle contient des espaces", libre),
                                      Num("Le nom de la salle existe déjà sans espaces", prise)}));
  EXPECT_EQ(Lignes(Verifier(Creer<TNomSansTrimDeSalleEssai>(), TypeOptionsVerification{OV_AvecCorrection})),
            (std::vector<std::string>{
                Num("Le nom de la salle contient des espaces", libre), Num("Nom de la salle renommé", libre),
                Num("Le nom de la salle existe déjà sans espaces", prise), Num("Nom de la salle renommé", prise)}));
  EXPECT_EQ(Salles.Get(libre).Nom, "Libre");
  EXPECT_EQ(Salles.Get(prise).Nom, "B_2");
}

// The rooms' two declared references: the national room may be 0 and is mended to 0, the site may not
// and its room is deleted. A verifier of rows (on a class standing for the rooms' table) gives the site
// another test and kind, and adds a check of its own.
struct TXiSalleEssai : TXiSalle {};
}  // namespace NV_FICHIER
// The list is a macro that applies its argument E to one row after the other. The first word of a
// row tells its kind, and a Reference row gives the field, the test, the target table and what is
// done on error.
#define NV_VERIFICATIONS_SalleEssai(E)               \
  E(Reference, NumeroSite, Existe, TXiSite, Rapport) \
  E(Verification, TNomSansTrimDeSalleEssai)
// Binds the list to the derived class. This stands in nv itself, which is why the inner namespace
// is closed before it and opened again after it.
NV_VERIFICATIONS(TXiSalleEssai, NV_VERIFICATIONS_SalleEssai)
namespace NV_FICHIER {
// Defines the verifier used below as TVerificateurSalleEssai.
NV_VERIFICATEUR_TABLE(SalleEssai, TXiSalleEssai)

TEST_F(VerificationsDeclarees, ReferencesDeclarees) {
  Salle("Bonne");
  const uint32_t gep = Salle("GEP");
  const uint32_t sansSite = Salle("SansSite");
  {
    // The national room is given a number without an article and the site is set to 0. The two
    // errors are in two rooms, so the mending of one can be told from the deletion of the other.
    TypeSalle s = Salles.Get(gep);
    s.NumeroSalleGEP = 4000;
    Salles.ModifierArticle_Untyped(gep, &s);
    s = Salles.Get(sansSite);
    s.NumeroSite = 0;
    Salles.ModifierArticle_Untyped(sansSite, &s);
  }
  UniqueObjet<TVerificateurTable_Declare> verificateur(
      Creer<TVerificateurTable_Declare>(Base.operator->(), &Salles, false));
  // Created with false, this verifier gets its checks from the explicit call; the verifiers
  // created with true further down are read without it.
  verificateur->AjouterVerificateurs(nullptr);
  // No rows here, so the checks are those of the declared references, one for each.
  ASSERT_EQ(verificateur->VerificationsArticles().size(), Salles.Referencements().size());
  UniqueObjet<TOptionsVerification> sans(Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecMessage}, false));
  EXPECT_EQ(Lignes(verificateur->Verifier(sans.get())),
            (std::vector<std::string>{Std("NumeroSalleGEP incorrect", gep), Std("NumeroSite incorrect", sansSite)}));
  UniqueObjet<TOptionsVerification> avec(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecCorrection}, false));
  // The run before had no correction and changed nothing, so the same two errors come back, now
  // with the outcome after each message.
  EXPECT_EQ(Lignes(verificateur->Verifier(avec.get())),
            (std::vector<std::string>{Std("NumeroSalleGEP incorrect", gep), Std("Modification article effectuée", gep),
                                      Std("NumeroSite incorrect", sansSite),
                                      Std("Suppression article effectuée", sansSite)}));
  EXPECT_EQ(Salles.Get(gep).NumeroSalleGEP, 0u);
  EXPECT_FALSE(Salles.Existe(sansSite));
}

}  // namespace NV_FICHIER
}  // namespace nv

namespace nv {
namespace NV_FICHIER {

TEST_F(VerificationsDeclarees, LignesDeDeclaration) {
  Salle("Bonne");
  const uint32_t surVide = Salle("SansSite");
  {
    // The site's row uses the test Existe, for which 0 is an error too.
    TypeSalle s = Salles.Get(surVide);
    s.NumeroSite = 0;
    Salles.ModifierArticle_Untyped(surVide, &s);
  }
  const uint32_t espace = Salle("Espace ");
  UniqueObjet<TVerificateurSalleEssai> verificateur(Creer<TVerificateurSalleEssai>(Base.operator->(), &Salles, true));
  std::vector<std::string> classes;
  for (TVerificationArticle* check : verificateur->VerificationsArticles()) classes.push_back(check->ClassName());
  // The national room has no row and keeps the check of its declaration, while the site takes the
  // kind given by its row. The third name is that of the base class, because the check of this
  // test does not declare a class name of its own as TSiteRemplace does further down.
  EXPECT_EQ(classes, (std::vector<std::string>{"TVerificationReferenceModification", "TVerificationReferenceRapport",
                                               "TVerificationNomSansTrim"}));
  const TDescriptionReference* site = DescriptionDeVerification(verificateur->VerificationsArticles()[1]);
  ASSERT_TRUE(site);
  EXPECT_EQ(site->Champ, "NumeroSite");
  // The target is compared by address with the static class descriptor named in the row.
  EXPECT_EQ(site->Cible, &TXiSite::ClasseStatique());
  UniqueObjet<TOptionsVerification> avec(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecCorrection}, false));
  const std::vector<std::string> lignes = Lignes(verificateur->Verifier(avec.get()));
  // The site gives a single line despite the correction, since a report has nothing to mend; the
  // name gives its message and the renaming.
  EXPECT_EQ(lignes, (std::vector<std::string>{Std("NumeroSite incorrect", surVide),
                                              Num("Le nom de la salle contient des espaces", espace),
                                              Num("Nom de la salle renommé", espace)}));
  // Under the declared check this room would be deleted; the row turned that into a mere report.
  EXPECT_TRUE(Salles.Existe(surVide));
}

}  // namespace NV_FICHIER
}  // namespace nv

// Rows replacing every declared reference run in the rows' order, whatever the declarations' order.
namespace nv {
namespace NV_FICHIER {
// A list of rows is bound to a class, so each list under test needs a class of its own even though
// it adds nothing to the rooms.
struct TXiSalleOrdreEssai : TXiSalle {};
}  // namespace NV_FICHIER
// Both kinds differ from the declared ones, where the national room is mended and the site's room
// deleted, so the names of the checks show that the rows were used.
#define NV_VERIFICATIONS_SalleOrdreEssai(E)          \
  E(Reference, NumeroSite, Existe, TXiSite, Rapport) \
  E(Reference, NumeroSalleGEP, ZeroOuExiste, TXiSalleGEP, Suppression)
NV_VERIFICATIONS(TXiSalleOrdreEssai, NV_VERIFICATIONS_SalleOrdreEssai)
namespace NV_FICHIER {
NV_VERIFICATEUR_TABLE(SalleOrdreEssai, TXiSalleOrdreEssai)

TEST_F(VerificationsDeclarees, LignesDansLeurOrdre) {
  // The verifier works on the real table of the rooms; the derived class serves to select the
  // rows.
  UniqueObjet<TVerificateurSalleOrdreEssai> verificateur(
      Creer<TVerificateurSalleOrdreEssai>(Base.operator->(), &Salles, true));
  std::vector<std::string> champs;
  for (TVerificationArticle* check : verificateur->VerificationsArticles()) {
    const TDescriptionReference* d = DescriptionDeVerification(check);
    ASSERT_TRUE(d);
    champs.push_back(d->Champ + " " + check->ClassName());
    // Each row keeps the declared reference of its own field.
    ASSERT_TRUE(d->Reference);
    // Rows are in the other order than the declarations. Pairing them by rank instead of by field
    // would give a check the reference of its neighbour.
    EXPECT_EQ(d->Reference->FChamp->Offset(), d->Offset);
  }
  EXPECT_EQ(champs, (std::vector<std::string>{"NumeroSite TVerificationReferenceRapport",
                                              "NumeroSalleGEP TVerificationReferenceSuppression"}));
}

}  // namespace NV_FICHIER
}  // namespace nv

namespace nv {
namespace NV_FICHIER {

// Rows naming both declared references of the rooms, in the other order than their declaration: the
// site first, mended to the main site, then replaced by a check of a class of its own made of its
// description; and rows that only take the national room's check away.
struct TXiSalleOrdonnee : TXiSalle {};
struct TXiSalleSansGEP : TXiSalle {};
// NV_CLASSE gives the name the test looks for, and the inherited constructors let the check be
// made from the description of the one it replaces.
class TSiteRemplace : public TVerificationReferenceModification {
  NV_CLASSE(TSiteRemplace, TVerificationReferenceModification)
 public:
  using TVerificationReferenceModification::TVerificationReferenceModification;
};
}  // namespace NV_FICHIER
// The last argument of ReferenceVers is the value an incorrect site is mended to, here the number
// of the main site, worked out when the correction needs it.
#define NV_VERIFICATIONS_SalleOrdonnee(E)                                \
  E(ReferenceVers, NumeroSite, Existe, TXiSite, y.NumeroSitePrincipal()) \
  E(Reference, NumeroSalleGEP, ZeroOuExiste, TXiSalleGEP, Modification)
NV_VERIFICATIONS(TXiSalleOrdonnee, NV_VERIFICATIONS_SalleOrdonnee)
#define NV_VERIFICATIONS_SalleSiteRemplace(E) \
  NV_VERIFICATIONS_SalleOrdonnee(E) E(RemplacementReference, NumeroSite, TSiteRemplace)
struct TXiSalleSiteRemplace : TXiSalle {};
NV_VERIFICATIONS(TXiSalleSiteRemplace, NV_VERIFICATIONS_SalleSiteRemplace)
#define NV_VERIFICATIONS_SalleSansGEP(E) E(RetraitReference, NumeroSalleGEP)
NV_VERIFICATIONS(TXiSalleSansGEP, NV_VERIFICATIONS_SalleSansGEP)
namespace NV_FICHIER {
NV_VERIFICATEUR_TABLE(SalleOrdonnee, TXiSalleOrdonnee)
NV_VERIFICATEUR_TABLE(SalleSiteRemplace, TXiSalleSiteRemplace)
NV_VERIFICATEUR_TABLE(SalleSansGEP, TXiSalleSansGEP)

// Each check's field (a reference) or class, and whether it stands on the reference the table declares.
template <class V>
std::vector<std::string> ChecksDe(TBaseZyvCourante& ABase, TXiSalle& ASalles) {
  UniqueObjet<V> verificateur(Creer<V>(ABase.operator->(), &ASalles, true));
  std::vector<std::string> checks;
  for (TVerificationArticle* check : verificateur->VerificationsArticles()) {
    const TDescriptionReference* d = DescriptionDeVerification(check);
    // Gives, for instance, "TSiteRemplace NumeroSite declaree". The last word appears when the
    // check has a declared reference and both name the same field; a check without a description
    // gives its class name alone.
    checks.push_back(std::string(check->ClassName()) + (d ? " " + d->Champ : "") +
                     (d && d->Reference && d->Reference->FChamp->Offset() == d->Offset ? " declaree" : ""));
  }
  return checks;
}

TEST_F(VerificationsDeclarees, OrdreRemplacementEtRetraitDesReferences) {
  EXPECT_EQ(ChecksDe<TVerificateurSalleOrdonnee>(Base, Salles),
            (std::vector<std::string>{"TVerificationReferenceModification NumeroSite declaree",
                                      "TVerificationReferenceModification NumeroSalleGEP declaree"}));
  // The replaced check leaves its first place and the new one stands at the end, after the
  // national room's, with the declared reference still attached.
  EXPECT_EQ(ChecksDe<TVerificateurSalleSiteRemplace>(Base, Salles),
            (std::vector<std::string>{"TVerificationReferenceModification NumeroSalleGEP declaree",
                                      "TSiteRemplace NumeroSite declaree"}));
  // The site has no row in this list, so it keeps its declared check, the one that deletes the
  // room.
  EXPECT_EQ(ChecksDe<TVerificateurSalleSansGEP>(Base, Salles),
            (std::vector<std::string>{"TVerificationReferenceSuppression NumeroSite declaree"}));

  // The site is mended to the main site; without one it is 0 and the room is reported once.
  const uint32_t sansSite = Salle("SansSite");
  // Points the room to a site without an article. It is called before each correcting run, as the
  // run before has mended the field.
  auto casser = [&] {
    TypeSalle s = Salles.Get(sansSite);
    s.NumeroSite = 4000;
    Salles.ModifierArticle_Untyped(sansSite, &s);
  };
  casser();
  UniqueObjet<TVerificateurSalleOrdonnee> verificateur(
      Creer<TVerificateurSalleOrdonnee>(Base.operator->(), &Salles, true));
  UniqueObjet<TOptionsVerification> avec(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecCorrection}, false));
  // Required for the expected 0 below: without a main site, the value to mend to is 0.
  ASSERT_EQ(Base->FSite->NumeroSitePrincipal(), 0u);
  // The new value 0 would fail the test Existe again, yet the error and its outcome come once and
  // the run does not go on retesting.
  EXPECT_EQ(Lignes(verificateur->Verifier(avec.get())),
            (std::vector<std::string>{Std("NumeroSite incorrect", sansSite),
                                      Std("Modification article effectuée", sansSite)}));
  EXPECT_EQ(Salles.Get(sansSite).NumeroSite, 0u);
  // The same verifier now mends to another value, which shows that the main site is read during
  // the run and not when the check is made.
  Base->FSite->SetNumeroSitePrincipal(Site);
  casser();
  EXPECT_EQ(Lignes(verificateur->Verifier(avec.get())),
            (std::vector<std::string>{Std("NumeroSite incorrect", sansSite),
                                      Std("Modification article effectuée", sansSite)}));
  // This site exists, so the article passes from now on, unlike after the first run.
  EXPECT_EQ(Salles.Get(sansSite).NumeroSite, Site);
  // Nothing is left to report: the site is valid and a national room of 0 is accepted.
  EXPECT_FALSE(verificateur->Verifier(avec.get()));
}

}  // namespace NV_FICHIER
}  // namespace nv

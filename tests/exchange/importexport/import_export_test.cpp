// The engine's runs and correspondences, watched through spies: the calls of a run over an empty
// source, the problem codes of each case (with and without handler), the association rule, which
// fields still need a column in a small tree, paths found in any case, the limit of an export, a plain
// exception that ends a run once the end operations ran, and a correspondence saved and loaded back.
#include "exchange/importexport/import_export.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/proprietes.h"
#include "exchange/importexport/champs_types_import.h"

namespace nv::test {
namespace NV_FICHIER {

using TJournal = std::vector<std::string>;

// Signals compare by all four members. The sender is compared by address, so an expected signal
// must name the very object of the run, not an equal one.
struct TypeSignal {
  int32_t Code;
  TObject* Emetteur;
  bool AvecException;
  int32_t Numero;
  bool operator==(const TypeSignal&) const = default;
};

struct TSignaux {
  std::vector<TypeSignal> Recus;
  // The function captures this object's address, so the TSignaux must outlive the run that calls
  // it.
  TypeHandlerImportExport Handler() {
    return [this](TypeCodeValidationImportExport ACode, TObject* ASender, const EExceptionImportExport* AExcept,
                  int32_t ANumero) {
      // Of the exception, only its presence is noted; a test that needs its message or class
      // supplies its own handler.
      Recus.push_back({ACode, ASender, AExcept != nullptr, ANumero});
    };
  }
};

// Tuples given as the values of the columns "1", "2", ...; a tuple may raise instead.
class TSourceEspion : public TSourceImport {
  NV_CLASSE(TSourceEspion, TSourceImport)
 public:
  // Tells the two failures apart: DuMoteur raises an EExceptionImportExport, which costs the run
  // one tuple, and Autre a plain Exception, which ends it. A tuple with no entry in FLevees raises
  // nothing.
  enum TypeLevee : uint8_t { Aucune, DuMoteur, Autre };
  TSourceEspion(TJournal& AJournal, std::vector<std::vector<std::string>> ATuples)
      : FJournal(AJournal), FTuples(std::move(ATuples)) {}
  void InitialiserSource() override {
    // Noted before the possible failure, so the journal shows the call even when the
    // initialisation raises.
    FJournal.push_back("InitialiserSource");
    if (FLeverALInitialisation) throw Exception("initialisation");
    FCurseur = 0;
  }
  bool ProchainTupleImport() override { return FCurseur < FTuples.size(); }
  void ImporterTuple(TCorrespondanceImport* ACorresp) override {
    // The cursor moves on before the tuple can raise, so after a failure the run goes on with the
    // next tuple instead of meeting the same one again. It also makes the keys of FLevees count
    // from 1: the first tuple is looked up under 1.
    const std::vector<std::string>& tuple = FTuples[FCurseur++];
    const auto levee = FLevees.find(FCurseur);
    if (levee != FLevees.end()) {
      if (levee->second == DuMoteur) throw EExceptionImportExport("tuple illisible");
      throw Exception("panne");
    }
    // Index 0 becomes column "1". A tuple shorter than the correspondence notifies nothing for its
    // last columns: {"Jean"} feeds "1" and leaves "2" without a value, which differs from giving
    // it an empty one.
    for (size_t i = 0; i < tuple.size(); ++i) ACorresp->NotifierDonneeImport(std::to_string(i + 1), nullptr, tuple[i]);
  }
  void TerminerSource() override { FJournal.push_back("TerminerSource"); }
  void InitialiserCorrespondance(TCorrespondanceImport*& ACorrespondance) override {
    // The pointer is passed by reference so that a caller without a correspondence receives a new
    // one; an existing one is kept and emptied.
    if (!ACorrespondance) ACorrespondance = Creer<TCorrespondanceImport>(false);
    ACorrespondance->Vider();
  }

  // The source and the table write to the same journal, which is how a test sees the order of
  // calls between the two. Both hold a reference, so the journal must outlive them.
  TJournal& FJournal;
  std::vector<std::vector<std::string>> FTuples;
  std::map<size_t, TypeLevee> FLevees;  // by tuple number
  bool FLeverALInitialisation = false;
  size_t FCurseur = 0;
};

// A table whose fields a function declares; it notes its calls and refuses the tuples listed.
class TImportEspion : public TImport {
  NV_CLASSE(TImportEspion, TImport)
 public:
  TImportEspion(TJournal& AJournal, std::function<void(TImportEspion&)> ADeclaration)
      : FJournal(AJournal), FDeclaration(std::move(ADeclaration)) {}
  void DeclarerChamps() override {
    // A test may give no declaration, and calling an empty std::function would throw; the table
    // then simply has no field.
    if (FDeclaration) FDeclaration(*this);
  }
  void DebuterImport(TCorrespondanceImport*) override { FJournal.push_back("DebuterImport"); }
  void TerminerImport() override { FJournal.push_back("TerminerImport"); }
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport*, const TypeHandlerImportExport&) override {
    // The call is noted before the verdict, so a refused tuple appears in the journal like an
    // accepted one.
    FJournal.push_back("ValiderTuple " + std::to_string(ANumeroLigne));
    return !FRefuses.contains(ANumeroLigne);
  }
  void ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) override {
    FJournal.push_back("ValiderEtTransfererImport");
  }

  TJournal& FJournal;
  std::function<void(TImportEspion&)> FDeclaration;
  std::set<int32_t> FRefuses;
};

TEST(LancerImport, SourceVideAppelleLesOperationsDansLOrdre) {
  TJournal journal;
  UniqueObjet<TImportEspion> table(Creer<TImportEspion>(journal, nullptr));
  TSourceEspion source(journal, {});
  TCorrespondanceImport corresp(false);
  EXPECT_EQ(table->LancerImport(&source, &corresp, nullptr), 0);
  // The table opens before the source and closes after it. The transfer comes while the source is
  // still open, and it takes place even when no tuple was read.
  EXPECT_EQ(journal, (TJournal{"DebuterImport", "InitialiserSource", "ValiderEtTransfererImport", "TerminerSource",
                               "TerminerImport"}));
}

// A mandatory "Nom" and an optional "Prenom".
void DeclarerNomPrenom(TImportEspion& ATable) {
  // "Nom" must stay first: the expected signals name it as GetChamp(0).
  ATable.AjouterChamp(Creer<TChampImportString>("Nom", true));
  ATable.AjouterChamp(Creer<TChampImportString>("Prenom", false));
}

struct TypeCasCodes {
  const char* Nom;
  std::vector<std::vector<std::string>> Tuples;
  std::map<size_t, TSourceEspion::TypeLevee> Levees;
  std::set<int32_t> Refuses;
  // Each expected signal: code, sender ('c' the field "Nom", 's' the source, 'i' the import), with an
  // exception, number.
  std::vector<std::tuple<int32_t, char, bool, int32_t>> Attendus;
  int32_t Acceptes;
  TJournal Validations;  // the ValiderTuple calls
};

TEST(LancerImport, CodesDesProblemes) {
  // Column "1" feeds "Prenom" and "2" the mandatory "Nom". {"Jean"} gives "Nom" nothing: the field
  // signals 1, then the source 31 for tuple 1. {"Jean", ""} gives it an empty value, which the
  // field refuses with an exception, hence a single 21. In both cases the tuple never reaches
  // ValiderTuple. An empty optional "Prenom", as in {"", "A"}, is accepted.
  const std::vector<TypeCasCodes> cas = {
      {"valeur obligatoire absente: 1 puis 31", {{"Jean"}}, {}, {}, {{1, 'c', false, 0}, {31, 's', false, 1}}, 0, {}},
      {"valeur obligatoire vide refusée par le champ: 21", {{"Jean", ""}}, {}, {}, {{21, 'i', true, 1}}, 0, {}},
      {"tuple illisible: 21, le suivant numéroté ensuite",
       {{"a", "A"}, {"b", "B"}},
       {{1, TSourceEspion::DuMoteur}},
       {},
       {{21, 'i', true, 1}},
       1,
       {"ValiderTuple 2"}},
      {"tuple refusé: 32",
       {{"a", "A"}, {"b", "B"}},
       {},
       {1},
       {{32, 's', false, 1}},
       1,
       {"ValiderTuple 1", "ValiderTuple 2"}},
      {"tuples acceptés: rien", {{"", "A"}, {"b", "B"}}, {}, {}, {}, 2, {"ValiderTuple 1", "ValiderTuple 2"}},
  };
  for (const TypeCasCodes& c : cas) {
    // Each case runs again without a handler: the number accepted and the tuples validated must
    // not depend on anyone listening to the problems.
    for (const bool avecHandler : {true, false}) {
      SCOPED_TRACE(std::string(c.Nom) + (avecHandler ? ", avec handler" : ", sans handler"));
      TJournal journal;
      UniqueObjet<TImportEspion> table(Creer<TImportEspion>(journal, &DeclarerNomPrenom));
      table->FRefuses = c.Refuses;
      TSourceEspion source(journal, c.Tuples);
      source.FLevees = c.Levees;
      TCorrespondanceImport corresp(false);
      // The columns are crossed with the order of declaration, so that a tuple cut after its first
      // value lacks the mandatory field.
      corresp.Associer("1", table->GetChampParPath("Prenom"));
      corresp.Associer("2", table->GetChampParPath("Nom"));
      TSignaux signaux;
      EXPECT_EQ(table->LancerImport(&source, &corresp, avecHandler ? signaux.Handler() : nullptr), c.Acceptes);
      std::vector<TypeSignal> attendus;
      if (avecHandler)
        for (const auto& [code, emetteur, exception, numero] : c.Attendus) {
          // The letters of the table of cases become objects only here, because the field, the
          // source and the table are created anew for each run.
          TObject* objet = emetteur == 'c'   ? static_cast<TObject*>(table->GetChamp(0))
                           : emetteur == 's' ? static_cast<TObject*>(&source)
                                             : static_cast<TObject*>(table.get());
          attendus.push_back({code, objet, exception, numero});
        }
      EXPECT_EQ(signaux.Recus, attendus);
      TJournal validations;
      for (const std::string& appel : journal)
        if (appel.starts_with("ValiderTuple")) validations.push_back(appel);
      // Numbers follow the tuples read, not those accepted: when the first is unreadable, the
      // second is still validated as number 2.
      EXPECT_EQ(validations, c.Validations);
    }
  }
}

TEST(LancerImport, UneExceptionAutreQueDuMoteurFinitLaCourseApresLesOperationsDeFin) {
  TJournal journal;
  UniqueObjet<TImportEspion> table(Creer<TImportEspion>(journal, &DeclarerNomPrenom));
  TSourceEspion source(journal, {{"A"}, {"B"}, {"C"}});
  source.FLevees = {{2, TSourceEspion::Autre}};
  TCorrespondanceImport corresp(false);
  corresp.Associer("1", table->GetChampParPath("Nom"));
  TSignaux signaux;
  EXPECT_THROW(table->LancerImport(&source, &corresp, signaux.Handler()), Exception);
  // Tuple 1 was validated, tuple 2 raised and tuple 3 is never read. The transfer is missing
  // although a tuple had been accepted, while both end operations ran before the exception reached
  // the caller.
  EXPECT_EQ(journal,
            (TJournal{"DebuterImport", "InitialiserSource", "ValiderTuple 1", "TerminerSource", "TerminerImport"}));
  // The failure reaches the caller as an exception and is not also signalled to the handler.
  EXPECT_TRUE(signaux.Recus.empty());

  journal.clear();
  source.FLeverALInitialisation = true;
  EXPECT_THROW(table->LancerImport(&source, &corresp, nullptr), Exception);
  // The source failed to initialise, so it is not ended, whereas the table, which had begun, is.
  EXPECT_EQ(journal, (TJournal{"DebuterImport", "InitialiserSource", "TerminerImport"}));
}

// A field that fails with an exception outside the engine's family.
class TChampEnPanne : public TChampImport {
  NV_CLASSE(TChampEnPanne, TChampImport)
 public:
  using TChampImport::TChampImport;
  void SetFrom(const std::string&, const TOptionsFormatImportExport*, bool) override {
    // std::runtime_error stands in for a failure raised by a library; the field lets it go through
    // without catching it.
    throw std::runtime_error("division par zéro");
  }
};

TEST(LancerImport, UneAutreExceptionDansUnChampEstEnveloppeeAvecSaColonne) {
  TJournal journal;
  UniqueObjet<TImportEspion> table(Creer<TImportEspion>(
      journal, [](TImportEspion& ATable) { ATable.AjouterChamp(Creer<TChampEnPanne>("Panne", false)); }));
  TSourceEspion source(journal, {{"x"}});
  TCorrespondanceImport corresp(false);
  corresp.Associer("1", table->GetChampParPath("Panne"));
  std::string message, colonne;
  const int32_t acceptes = table->LancerImport(
      &source, &corresp,
      [&](TypeCodeValidationImportExport ACode, TObject*, const EExceptionImportExport* AExcept, int32_t) {
        EXPECT_EQ(ACode, CodeTupleIllisible);
        message = AExcept->Message();
        // The class is checked before the cast that relies on it. On a mismatch the macro leaves
        // only the lambda, and the column name stays empty, which fails the last check.
        ASSERT_STREQ(AExcept->NomClasse(), "EWrappeurExceptionChampImportExport");
        colonne = static_cast<const EWrappeurExceptionChampImportExport*>(AExcept)->FChampSource;
      });
  // The run ends normally with nothing accepted. Raised inside a field, even a foreign exception
  // costs just its tuple, unlike a plain one raised by the source.
  EXPECT_EQ(acceptes, 0);
  EXPECT_EQ(message, "division par zéro");
  // The wrapper carries the name of the source's column, "1", and not that of the field, "Panne".
  EXPECT_EQ(colonne, "1");
}

TEST(ValiderCorrespondance, DeuxChampsObligatoiresSansColonne) {
  TJournal journal;
  UniqueObjet<TImportEspion> table(Creer<TImportEspion>(journal, [](TImportEspion& ATable) {
    ATable.AjouterChamp(Creer<TChampImportString>("A", true));
    ATable.AjouterChamp(Creer<TChampImportString>("B", true));
    ATable.AjouterChamp(Creer<TChampImportString>("C", false));
  }));
  TCorrespondanceImport corresp(false);
  // A column is given to the optional field alone, so the correspondence is not empty and still
  // fails.
  corresp.Associer("1", table->GetChampParPath("C"));
  TSignaux signaux;
  EXPECT_FALSE(table->ValiderCorrespondance(&corresp, signaux.Handler()));
  // One signal 1 comes for each mandatory field without a column, in the order of declaration, and
  // then a single 11 from the correspondence itself. "C", being optional, is not named.
  EXPECT_EQ(signaux.Recus,
            (std::vector<TypeSignal>{
                {1, table->GetChamp(0), false, 0}, {1, table->GetChamp(1), false, 0}, {11, &corresp, false, 0}}));
  // The verdict is the same with no handler, so a caller may ask for it silently.
  EXPECT_FALSE(table->ValiderCorrespondance(&corresp, nullptr));
  corresp.Associer("2", table->GetChampParPath("A"));
  corresp.Associer("3", table->GetChampParPath("B"));
  EXPECT_TRUE(table->ValiderCorrespondance(&corresp, nullptr));
}

// A top-level optional group G with two mandatory members; a mandatory group H of which one member is
// enough.
void DeclarerGroupes(TImportEspion& ATable) {
  // The flag after the name says whether the group is mandatory, and each member has its own. G
  // becomes field 0 and H field 1, the indexes used by the test.
  ATable.AjouterChamp(CreerComposite<TChampImport>(
      "G", false, {Creer<TChampImportString>("G1", true), Creer<TChampImportString>("G2", true)}));
  ATable.AjouterChamp(CreerComposite<TChampImport>(
      "H", true, {Creer<TChampImportString>("H1", false), Creer<TChampImportString>("H2", false)}));
}

TEST(VerificationDependances, UnGroupeOptionnelCommenceDemandeSesAutresMembres) {
  TJournal journal;
  UniqueObjet<TImportEspion> table(Creer<TImportEspion>(journal, &DeclarerGroupes));
  auto* g1 = static_cast<TChampImportString*>(table->GetChampParPath("G~G1"));
  auto* h2 = static_cast<TChampImportString*>(table->GetChampParPath("H~H2"));
  // No run is launched in this test, so the fields are initialised by hand before their
  // obligations are checked.
  table->InitialiserChamps();
  TSignaux signaux;
  // Nothing given to G: it blocks nothing; H needs one member.
  EXPECT_TRUE(table->GetChamp(0)->ObligationsValeursValidees(signaux.Handler()));
  EXPECT_FALSE(table->GetChamp(1)->ObligationsValeursValidees(signaux.Handler()));
  // The group H signals, not its members: neither H1 nor H2 is mandatory, and either would do.
  EXPECT_EQ(signaux.Recus, (std::vector<TypeSignal>{{1, table->GetChamp(1), false, 0}}));
  signaux.Recus.clear();
  g1->SetFrom("x", nullptr, false);
  h2->SetFrom("y", nullptr, false);
  EXPECT_TRUE(table->GetChamp(1)->ObligationsValeursValidees(signaux.Handler()));
  EXPECT_TRUE(h2->VerificationDependances(signaux.Handler(), 7));
  // The value given to G1 has started G, whose other mandatory member G2 has none. The member that
  // was filled signals the problem, with code 2 and the number 7 passed by the caller. H2 passes
  // just before because H1 is optional.
  EXPECT_FALSE(g1->VerificationDependances(signaux.Handler(), 7));
  EXPECT_EQ(signaux.Recus, (std::vector<TypeSignal>{{2, g1, false, 7}}));
}

TEST(CorrespondanceImport, RegleDAssociation) {
  TJournal journal;
  UniqueObjet<TImportEspion> table(Creer<TImportEspion>(journal, [](TImportEspion& ATable) {
    ATable.AjouterChamp(Creer<TChampImportString>("Nom", false));
    ATable.AjouterChamp(Creer<TChampImportFamille>("Famille", false));
  }));
  TChampImport* nom = table->GetChampParPath("Nom");
  TChampImport* famille = table->GetChampParPath("Famille");
  TCorrespondanceImport corresp(false);
  corresp.Associer("b", nom);
  // "Nom" accepts one column at a time, so this association takes it away from "b". "b" stays in
  // the list without a field: two columns, of which one is associated.
  corresp.Associer("A", nom);
  EXPECT_EQ(corresp.NbChampsSources(), 2);
  EXPECT_EQ(corresp.GetAssocie("B"), nullptr);
  EXPECT_EQ(corresp.GetAssocie("a"), nom);
  EXPECT_EQ(corresp.GetChampSource(0), "A");  // sorted without regard to case
  EXPECT_EQ(corresp.NbChampsAssocies(), 1);
  // A field that allows several columns keeps them all.
  corresp.Associer("c", famille);
  corresp.Associer("d", famille);
  EXPECT_EQ(corresp.GetAssocie("c"), famille);
  EXPECT_EQ(corresp.GetAssocie("d"), famille);
  // A null field undoes the association but keeps the column, so the count includes A, b, c and d.
  corresp.Associer("A", nullptr);
  EXPECT_EQ(corresp.NbChampsSources(), 4);
  EXPECT_EQ(corresp.ChampSourceOf(nom), "");
  // Ajouter refuses a name already present in whatever case, whereas Associer called on an
  // existing column changes its field.
  EXPECT_THROW(corresp.Ajouter("a", nullptr), EListError);
  // Renaming follows the same rule: "D" would collide with "d". The refusal leaves "c" in place,
  // as the renaming that succeeds next shows.
  EXPECT_THROW(corresp.ChangerChampSource("c", "D"), EListError);
  corresp.ChangerChampSource("c", "e");
  EXPECT_EQ(corresp.GetAssocie("E"), famille);
  // An index outside the list gives a null field or an empty name, not an exception.
  EXPECT_EQ(corresp.GetAssocie(99), nullptr);
  EXPECT_EQ(corresp.GetChampSource(-1), "");
}

// M mandatory; O optional; G mandatory group of which one member is enough (G1, G2); H optional group
// with a mandatory member H1 and an optional H2.
void DeclarerArbre(TImportEspion& ATable) {
  ATable.AjouterChamp(Creer<TChampImportString>("M", true));
  ATable.AjouterChamp(Creer<TChampImportString>("O", false));
  ATable.AjouterChamp(CreerComposite<TChampImport>(
      "G", true, {Creer<TChampImportString>("G1", false), Creer<TChampImportString>("G2", false)}));
  ATable.AjouterChamp(CreerComposite<TChampImport>(
      "H", false, {Creer<TChampImportString>("H1", true), Creer<TChampImportString>("H2", false)}));
}

TEST(CorrespondanceImport, ChampsRequisEtManquants) {
  struct Cas {
    std::vector<const char*> Associes;
    const char* Champ;
    bool Requis, Manquant;
  };
  // A member's needs depend on its group. With no column at all, G1 is required and missing
  // because G is mandatory; a column on G2 satisfies both. H asks for nothing until one of its
  // members has a column: with H2 alone, H and H1 become required and only H1 is missing.
  const std::vector<Cas> cas = {
      {{}, "M", true, true},
      {{"M"}, "M", true, false},
      {{}, "O", false, false},
      {{}, "G", true, true},
      {{}, "G~G1", true, true},
      {{"G~G2"}, "G~G1", true, false},
      {{"G~G2"}, "G", true, false},
      {{}, "H", false, false},
      {{}, "H~H1", false, false},
      {{}, "H~H2", false, false},
      {{"H~H2"}, "H~H1", true, true},
      {{"H~H1"}, "H~H1", true, false},
      {{"H~H1"}, "H~H2", false, false},
      {{"H~H2"}, "H", true, false},
  };
  TJournal journal;
  UniqueObjet<TImportEspion> table(Creer<TImportEspion>(journal, &DeclarerArbre));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Champ);
    // A new correspondence for each case, so no column remains from the one before; the table is
    // not changed by the associations and serves them all.
    TCorrespondanceImport corresp(false);
    int colonne = 0;
    for (const char* chemin : c.Associes) corresp.Associer(std::to_string(++colonne), table->GetChampParPath(chemin));
    const TChampImportExport* champ = table->ChercherChampParPath(c.Champ);
    // A path mistyped in the table of cases would give null; stopping here keeps it from being
    // taken for a result.
    ASSERT_NE(champ, nullptr);
    EXPECT_EQ(corresp.RequiertChamp(champ), c.Requis);
    EXPECT_EQ(corresp.ChampEstManquant(champ), c.Manquant);
  }
}

TEST(ImportExport, CheminsTrouvesSansEgardALaCasse) {
  TJournal journal;
  UniqueObjet<TImportEspion> table(Creer<TImportEspion>(journal, [](TImportEspion& ATable) {
    ATable.AjouterChamp(CreerComposite<TChampImport>("A", false, {Creer<TChampImportString>("B", false)}));
  }));
  TChampImportExport* b = table->GetChamp(0)->FSousChamps[0];
  EXPECT_EQ(b->GetPath(), "A~B");
  for (const char* chemin : {"A~B", "a~b", "a~B", "A~b"}) EXPECT_EQ(table->ChercherChampParPath(chemin), b) << chemin;
  EXPECT_EQ(table->ChercherChampParPath("A"), table->GetChamp(0));
  EXPECT_EQ(table->ChercherChampParPath("A~C"), nullptr);
  // Unlike the search by path, the search by name finds the member without its group being given.
  EXPECT_EQ(table->ChercherChampParNom("b"), b);
  EXPECT_EQ(table->ChercherChampParNom("A"), nullptr);  // a composite's own name is never compared
  EXPECT_EQ(table->GetPathChampParNomRef("B"), "A~B");
  // Only the leaf B is counted; the composite A that holds it is not.
  EXPECT_EQ(table->GetNbChampsEtSousChamps(), 1);
}

TEST(CorrespondanceImport, SauveeEtRelue) {
  TJournal journal;
  UniqueObjet<TImportEspion> table(Creer<TImportEspion>(journal, &DeclarerNomPrenom));
  TCorrespondanceImport corresp(false);
  corresp.Associer("1", table->GetChampParPath("Nom"));
  corresp.Associer("2", nullptr);
  corresp.Associer("3", table->GetChampParPath("Prenom"));
  TProprietes proprietes;
  corresp.Sauvegarder(&proprietes);
  EXPECT_EQ(proprietes.Get("1", ""), "Nom");
  // The empty text, and not "absent", shows that a column without a field is written all the same;
  // were it left out, it would be lost on reading back.
  EXPECT_EQ(proprietes.Get("2", "absent"), "");
  // The saved values are altered to cover three readings: "PRENOM" still finds its field in
  // another case, "Ancien" names no field and leaves column "4" without one, and the integer "5"
  // is not taken as a column. The result is four columns, "1" to "4".
  proprietes.Affecter("3", TProprietes::TypeValeurProp::DepuisString("PRENOM"));
  proprietes.Affecter("4", TProprietes::TypeValeurProp::DepuisString("Ancien"));
  proprietes.Affecter("5", TProprietes::TypeValeurProp::DepuisInteger(5));
  TCorrespondanceImport relue(false);
  // This column must be gone afterwards: loading replaces the correspondence instead of adding to
  // it.
  relue.Associer("x", nullptr);
  table->ChargerCorrespondance(&relue, &proprietes);
  EXPECT_EQ(relue.NbChampsSources(), 4);
  EXPECT_EQ(relue.GetAssocie("1"), table->GetChampParPath("Nom"));
  EXPECT_EQ(relue.GetAssocie("3"), table->GetChampParPath("Prenom"));
  EXPECT_EQ(relue.GetAssocie("4"), nullptr);
  // GetAssocie gives null both for a missing column and for one without a field, so the presence
  // of "2" is checked by its position; a negative one means not found.
  EXPECT_GE(relue.Chercher("2"), 0);
  EXPECT_LT(relue.Chercher("x"), 0);
}

// ---- Export ------------------------------------------------------------------------------------------

class TChampExportCompteur : public TChampExport {
  NV_CLASSE(TChampExportCompteur, TChampExport)
 public:
  using TChampExport::TChampExport;
  void GetAs(std::string& AVal, const TOptionsFormatImportExport*) override { AVal = std::to_string(FVal); }
  int32_t FVal = 0;
};

class TExportEspion : public TExport {
  NV_CLASSE(TExportEspion, TExport)
 public:
  TExportEspion(TJournal& AJournal, int32_t ANombre) : FJournal(AJournal), FNombre(ANombre) {}
  void DeclarerChamps() override { AjouterChamp(Creer<TChampExportCompteur>("Numero", "N°", false)); }
  void DebuterExport(TCibleExport*) override {
    FJournal.push_back("DebuterExport");
    // The counter starts again with each export, so the values always run from 1.
    FCptData = 0;
  }
  void TerminerExport() override { FJournal.push_back("TerminerExport"); }
  bool ChargerProchainTuple(TCibleExport*, TCorrespondanceExport*) override {
    // Tested before the increment: with FNombre at 25, the field takes the values 1 to 25 and the
    // following call ends the export.
    if (FCptData >= FNombre) return false;
    static_cast<TChampExportCompteur*>(GetChamp(0))->FVal = ++FCptData;
    return true;
  }
  TJournal& FJournal;
  int32_t FNombre;
};

class TCibleEspion : public TCibleExport {
  NV_CLASSE(TCibleEspion, TCibleExport)
 public:
  explicit TCibleEspion(TJournal& AJournal) : FJournal(AJournal) {}
  void InitialiserCible(TCorrespondanceExport* ACorresp) override {
    FJournal.push_back("InitialiserCible");
    // The tree is built once, at the opening of the target; ExporterTuple walks it for each tuple
    // and needs it ready.
    ACorresp->InitialiserArbre(nullptr);
  }
  void ExporterTuple(TCorrespondanceExport* ACorresp) override {
    std::string valeur;
    TChampExport* champ = nullptr;
    // The walk restarts for each tuple, since the loop below leaves it at its end.
    ACorresp->InitialiserParcoursArbre();
    while (ACorresp->GetNextDonneeExport(nullptr, champ, valeur)) {
      // Both failures are raised before the value is kept, so FLignes holds just the lines that
      // were really exported.
      if (valeur == FEnPanne) throw Exception("disque plein");
      if (valeur == FRefusee) throw EExceptionImportExport("ligne refusée");
      FLignes.push_back(valeur);
    }
  }
  void TerminerCible() override { FJournal.push_back("TerminerCible"); }
  const TOptionsFormatImportExport* GetOptionsFormat() override { return nullptr; }
  TJournal& FJournal;
  std::vector<std::string> FLignes;
  // "-" matches no value of the counter, whose texts are whole numbers from 1, so by default
  // nothing fails.
  std::string FEnPanne = "-", FRefusee = "-";
};

TEST(LancerExport, LaLimiteDonneExactementSesLignes) {
  // The table offers 25 tuples: a limit of 10 gives 10 of them, -1 sets no limit and gives all 25,
  // and 0 gives none. Even with 0, the table and the target are opened and closed, as the journal
  // shows.
  for (const auto& [limite, lignes] : std::vector<std::pair<int32_t, size_t>>{{10, 10}, {-1, 25}, {0, 0}}) {
    SCOPED_TRACE(limite);
    TJournal journal;
    UniqueObjet<TExportEspion> table(Creer<TExportEspion>(journal, 25));
    table->FNombreTuple = limite;
    TCibleEspion cible(journal);
    TCorrespondanceExport corresp("Racine");
    corresp.AjouterChampAExporter(table->GetChamp(0));
    EXPECT_EQ(table->LancerExport(&cible, &corresp, nullptr, nullptr), static_cast<int32_t>(lignes));
    EXPECT_EQ(cible.FLignes.size(), lignes);
    EXPECT_EQ(journal, (TJournal{"DebuterExport", "InitialiserCible", "TerminerCible", "TerminerExport"}));
  }
}

TEST(LancerExport, LigneRefuseeSignaleeEtPanneApresLesOperationsDeFin) {
  TJournal journal;
  UniqueObjet<TExportEspion> table(Creer<TExportEspion>(journal, 5));
  table->FNombreTuple = -1;
  TCibleEspion cible(journal);
  cible.FRefusee = "2";
  cible.FEnPanne = "4";
  TCorrespondanceExport corresp("Racine");
  corresp.AjouterChampAExporter(table->GetChamp(0));
  TSignaux signaux;
  EXPECT_THROW(table->LancerExport(&cible, &corresp, signaux.Handler(), nullptr), Exception);
  // Of five tuples, 1 is written, 2 is refused and signalled, 3 is written and 4 ends the run, so
  // 5 is never reached. A refusal from the engine's family costs one line, a plain exception the
  // rest of the export.
  EXPECT_EQ(cible.FLignes, (std::vector<std::string>{"1", "3"}));
  // The sender is the table, not the target that refused the line, and the number is that of the
  // tuple.
  EXPECT_EQ(signaux.Recus, (std::vector<TypeSignal>{{22, table.get(), true, 2}}));
  EXPECT_EQ(journal, (TJournal{"DebuterExport", "InitialiserCible", "TerminerCible", "TerminerExport"}));
}

TEST(CorrespondanceExport, OrdreDAjoutEtDetachementALaFin) {
  // The fields live outside the block so that they outlast the correspondence and can be examined
  // after its end.
  TChampExport a("A", "a", false), b("B", "b", false);
  {
    TCorrespondanceExport corresp("Racine");
    corresp.AjouterChampAExporter(&a);
    corresp.AjouterChampAExporter(&b);
    corresp.AjouterChampAExporter(&a);  // moves to the end
    EXPECT_EQ(corresp.GetChampSource(0), "B");
    EXPECT_EQ(corresp.GetChampSource(1), "A");
    EXPECT_EQ(corresp.NbChampsExport(), 2);
    corresp.InitialiserArbre(nullptr);
    EXPECT_EQ(a.FPereComposite, corresp.ChampRacine());
    TChampExport* champ = nullptr;
    std::string nom, noms;
    corresp.InitialiserParcoursArbre();
    while (corresp.GetNextNomColonne(champ, nom)) noms += nom;
    // The names of the columns are the second argument of each field, "a" and "b", read in the
    // order of export: B first, since A was moved behind it.
    EXPECT_EQ(noms, "ba");
  }
  // Building the tree hung the fields under the root owned by the correspondence. They must be
  // released when it is destroyed, or they would keep a pointer to a root that no longer exists.
  EXPECT_EQ(a.FPereComposite, nullptr);
  EXPECT_EQ(b.FPereComposite, nullptr);
}

TEST(CorrespondanceExport, UnChampQuiNestPasDExportEstUneFauteSignalee) {
  TChampImportString importe("I", false);
  TCorrespondanceExport corresp("Racine");
  // Adding the import field and building the tree both pass; the error appears only when its value
  // is asked for.
  corresp.AjouterChampAExporter(&importe);
  corresp.InitialiserArbre(nullptr);
  TChampExport* champ = nullptr;
  std::string valeur;
  try {
    corresp.GetNextDonneeExport(nullptr, champ, valeur);
    // Reached only if nothing was thrown, so a silent success fails the test.
    FAIL();
  } catch (const EChampExportVide& e) {
    EXPECT_EQ(e.Message(), "*DEBUG* Champ d'export vide : \"\"");
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test

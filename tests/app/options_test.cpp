// Option sets: option files written and read (only the bound variables change), files that do not fit
// (deleted), the operator's answer, and the operations of the parameter editor.
#include "app/options.h"

#include <gtest/gtest.h>

#include "app/flux_tlv.h"
#include "app/options_librairies.h"
#include "core/assertions.h"
#include "core/flux.h"
#include "core/objet_interfacable.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/xi.h"

namespace nv {

// Rouge, Vert and Bleu are 0, 1 and 2, which are also their bit numbers in the set below: {Rouge,
// Bleu} is the byte 0x05. The names themselves reach the editor texts.
NV_ENUM(TypeCouleurOption, uint8_t, Rouge, Vert, Bleu)
using TypeCouleursOption = TEnsemble<TypeCouleurOption, 3>;

namespace NV_FICHIER {

using V = TProprietes::TypeValeurProp;

// One variable for each kind of value an option can be bound to. The initial values double as the
// defaults, since VariablesParDefaut is simply an untouched instance.
struct VariablesTest {
  int32_t Entier = 1;
  uint32_t Cardinal = 2;
  int64_t Grand = 3;
  long double Reel = 2.5L;
  TDateTime Date = 45292;  // 1 January 2024
  std::string Texte = "défaut";
  bool Actif = false;
  TypeCouleurOption Couleur = TypeCouleurOption::Vert;
  TypeCouleursOption Couleurs{TypeCouleurOption::Rouge, TypeCouleurOption::Bleu};
  // Element n is bit n, counted from the lowest bit of the first byte: 0x3A is 2 + 8 + 16 + 32,
  // hence bits 1, 3, 4 and 5.
  uint8_t Octets[4] = {0x3A, 0, 0, 0};  // {1, 3, 4, 5}
};
const VariablesTest VariablesParDefaut;
VariablesTest Variables;
// Never passed to a Bind call, so loading a file must leave it untouched.
int32_t NonLiee = 0;

// The name given to the constructor also names the file: "Options test" is stored as "Options
// test.xml" in the options folder.
class TOptionsTest : public TOptionsWrapper {
  NV_CLASSE(TOptionsTest, TOptionsWrapper)
 public:
  TOptionsTest() : TOptionsWrapper("Options test") {}
  // One list of bindings serves whatever the mode: each call passes AMode on unchanged along with
  // the variable, its default and its description. Leaving a key out here removes it from the
  // file, the editor and the loading alike.
  void BindOptions(TypeModeLiaison AMode) override {
    VariablesTest& v = Variables;
    const VariablesTest& d = VariablesParDefaut;
    Bind("entier", v.Entier, d.Entier, "un entier", AMode);
    // Declares the branch before the three dotted keys that live in it. In the file it is a
    // Proprietes node, and the keys inside carry only their last part, such as "grand".
    AddSubTree("nombres");
    Bind("nombres.cardinal", v.Cardinal, d.Cardinal, "un cardinal", AMode);
    Bind("nombres.grand", v.Grand, d.Grand, "un entier 64 bits", AMode);
    Bind("nombres.reel", v.Reel, d.Reel, "un réel", AMode);
    Bind("date", v.Date, d.Date, "une date", AMode);
    Bind("texte", v.Texte, d.Texte, "un texte", AMode);
    Bind("actif", v.Actif, d.Actif, "un booléen", AMode);
    BindEnum("couleur", v.Couleur, d.Couleur, "une couleur", InfoType<TypeCouleurOption>(), AMode);
    // This set has type information, so its elements show as names, and its three values fit in 1
    // byte. The next one has 4 raw bytes and no names, so its elements show as numbers.
    BindSet("couleurs", &v.Couleurs, &d.Couleurs, "des couleurs", 1, InfoType<TypeCouleursOption>(), AMode);
    BindSet("octets", v.Octets, d.Octets, "des octets", 4, AMode);
  }
};

// Compares field by field, so a field added to VariablesTest must be added here too or a
// difference in it goes unnoticed. Exact comparison of the reals works because the values used,
// such as 2.5 and 0.125, are exact in binary.
bool MemesVariables(const VariablesTest& a, const VariablesTest& b) {
  return a.Entier == b.Entier && a.Cardinal == b.Cardinal && a.Grand == b.Grand && a.Reel == b.Reel &&
         a.Date == b.Date && a.Texte == b.Texte && a.Actif == b.Actif && a.Couleur == b.Couleur &&
         a.Couleurs == b.Couleurs && std::equal(a.Octets, a.Octets + 4, b.Octets);
}

// Must be extended together with TypeOptionsLibrairies; an option missing from this list could
// change without a test failing.
bool MemesOptions(const TypeOptionsLibrairies& a, const TypeOptionsLibrairies& b) {
  return a.Debug == b.Debug && a.AssertAsmInt3 == b.AssertAsmInt3 && a.TraceActif == b.TraceActif &&
         a.DebugXi == b.DebugXi && a.DecalageXi == b.DecalageXi && a.VerifReferencement == b.VerifReferencement &&
         a.VerifXiModifie == b.VerifXiModifie && a.CheckIndexes == b.CheckIndexes &&
         a.IgnoreCheckCurrent == b.IgnoreCheckCurrent && a.NetbaseAffichageTrace == b.NetbaseAffichageTrace &&
         a.ResultatBaseTracer == b.ResultatBaseTracer &&
         a.ResultatBaseTracerPileAppel == b.ResultatBaseTracerPileAppel &&
         a.ResultatBaseProfondeurPileAppels == b.ResultatBaseProfondeurPileAppels &&
         a.ServeurHttpDesactiverFiltreFichiers == b.ServeurHttpDesactiverFiltreFichiers &&
         a.ReseauTaillePaquetsFlux == b.ReseauTaillePaquetsFlux &&
         a.ReseauTraceChargementBase == b.ReseauTraceChargementBase;
}

// Answers the question box with a set answer and counts the questions.
class TDialogueFaux : public IDialogueAssertion {
 public:
  // Records the text and style and returns Reponse at once, so a test never waits for an operator.
  // The answer is yes unless a test sets another.
  int32_t AfficherBoite(const std::string& ATitre, const std::string& ATexte, uint32_t AStyle,
                        const TypeNomsBoutons&) override {
    ++Questions;
    Titre = ATitre;
    Texte = ATexte;
    Style = AStyle;
    return Reponse;
  }
  int32_t Reponse = IDYES;
  int Questions = 0;
  std::string Titre, Texte;
  uint32_t Style = 0;
};

class OptionsFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    TOptionsWrapper::SetRepertoireOptions(FDossier.Chemin());
    // The previous dialogue is kept because the false one is a member of the fixture: TearDown
    // must put the old one back before FDialogue is destroyed.
    FAncienDialogue = SetDialogueAssertion(&FDialogue);
    // The bound variables are globals shared by the tests, so both sets return to their defaults
    // before each one.
    Variables = VariablesParDefaut;
    OptionsLibrairiesCourantes = OptionsLibrairiesParDefaut;
  }
  void TearDown() override {
    SetDialogueAssertion(FAncienDialogue);
    TOptionsWrapper::SetRepertoireOptions("");
    OptionsLibrairiesCourantes = OptionsLibrairiesParDefaut;
    // Resetting the structure is not enough: this call carries the defaults on to the kernel's own
    // switches, which a test may have turned on.
    AppliquerOptionsLibrairies();
  }
  // Supplies the declaration and the Options root around the content. The tests of unreadable
  // files write the whole text themselves instead.
  std::string EcrireFichierLibrairies(const std::string& contenu) {
    return FDossier.Ecrire("Options librairies.xml", "<?xml version=\"1.0\"?>\n<Options>" + contenu + "</Options>\n");
  }
  bool Existe(const std::string& nom) const { return std::filesystem::exists(FDossier / nom); }

  test::DossierTemporaire FDossier;
  TDialogueFaux FDialogue;
  IDialogueAssertion* FAncienDialogue = nullptr;
};

TEST_F(OptionsFichier, WithoutAFileNothingIsAsked) {
  InitialiserOptionsLibrairies();
  // The question is put only when there is a file to read, so a missing file leaves the defaults
  // in place silently.
  EXPECT_EQ(FDialogue.Questions, 0);
  EXPECT_TRUE(MemesOptions(OptionsLibrairiesCourantes, OptionsLibrairiesParDefaut));
  EXPECT_EQ(TOptionsWrapperLibrairies().FichierSauvegarde(), FDossier / "Options librairies.xml");
}

TEST_F(OptionsFichier, AFileChangesOnlyTheOptionsItHolds) {
  // A Boolean is stored as a number, with -1 for true.
  EcrireFichierLibrairies("<Proprietes nom=\"xi\"><Boolean nom=\"checkIndexes\" val=\"-1\"/></Proprietes>");
  InitialiserOptionsLibrairies();
  EXPECT_EQ(FDialogue.Questions, 1);
  EXPECT_EQ(FDialogue.Titre, "");
  EXPECT_EQ(FDialogue.Style, MB_YESNO | MB_ICONHAND);
  EXPECT_EQ(FDialogue.Texte,
            "Voulez-vous lire le fichier xml (TOptionsWrapperLibrairies) d'options alors que le logiciel a été "
            "compilé en mode release\r\net que le fichier xml ne contient pas forcément les options de production ?");
  // Starts from all the defaults and changes one option, so the comparison also fails if any other
  // option moved.
  TypeOptionsLibrairies attendu = OptionsLibrairiesParDefaut;
  attendu.CheckIndexes = true;
  EXPECT_TRUE(MemesOptions(OptionsLibrairiesCourantes, attendu));
  EXPECT_TRUE(TOptionsXi::CheckIndexes()) << "the kernel's switch follows";
  EXPECT_TRUE(Existe("Options librairies.xml"));
}

TEST_F(OptionsFichier, AValueOfTheWrongKindDeletesTheFile) {
  EcrireFichierLibrairies(
      "<Boolean nom=\"debug\" val=\"-1\"/>"
      "<Proprietes nom=\"reseau\"><Integer nom=\"TaillePaquetsFlux\" val=\"128\"/>"
      "<Cardinal nom=\"TraceChargementBase\" val=\"5\"/></Proprietes>");
  // The packet size is a Cardinal but the file holds an Integer, so binding stops there. Nothing
  // is rolled back: debug, bound earlier, keeps the value read, the packet size stays 64 and the 5
  // further on is never applied.
  InitialiserOptionsLibrairies();
  EXPECT_FALSE(Existe("Options librairies.xml"));
  EXPECT_TRUE(OptionsLibrairiesCourantes.Debug) << "bound before the failing key";
  EXPECT_TRUE(TOptionsXi::Debug());
  EXPECT_EQ(OptionsLibrairiesCourantes.ReseauTaillePaquetsFlux, 64u);
  EXPECT_EQ(OptionsLibrairiesCourantes.ReseauTraceChargementBase, 0u) << "bound after the failing key";
}

TEST_F(OptionsFichier, UnreadableFilesAreDeletedWithoutHarm) {
  // A tag cut short, text that is not XML, an unknown element kind, a value that is no boolean and
  // an empty file. None may change an option.
  for (const std::string& contenu :
       {std::string("<Options><Boolean nom=\"debug\""), std::string("pas du xml"),
        std::string("<Options><Inconnu nom=\"debug\"/></Options>"),
        std::string("<Options><Boolean nom=\"debug\" val=\"peut-être\"/></Options>"), std::string()}) {
    // Written again on each turn, since the previous reading deleted the file.
    FDossier.Ecrire("Options librairies.xml", contenu);
    InitialiserOptionsLibrairies();
    EXPECT_FALSE(Existe("Options librairies.xml")) << contenu;
    EXPECT_TRUE(MemesOptions(OptionsLibrairiesCourantes, OptionsLibrairiesParDefaut)) << contenu;
  }
}

TEST_F(OptionsFichier, AnsweringNoLeavesTheFileAndAsksAgain) {
  EcrireFichierLibrairies("<Boolean nom=\"debug\" val=\"-1\"/>");
  FDialogue.Reponse = IDNO;
  InitialiserOptionsLibrairies();
  // Refusing leaves the file where it was, so the second call finds it and puts the question
  // again.
  InitialiserOptionsLibrairies();
  EXPECT_EQ(FDialogue.Questions, 2);
  EXPECT_TRUE(Existe("Options librairies.xml"));
  EXPECT_FALSE(OptionsLibrairiesCourantes.Debug);
}

TEST_F(OptionsFichier, WrittenFileReadBackRestoresExactlyTheBoundVariables) {
  VariablesTest ecrites;
  ecrites.Entier = -40;
  // Above 2147483647, so it would not survive being handled as a signed 32-bit number; the next
  // value likewise needs more than 32 bits.
  ecrites.Cardinal = 4000000000u;
  ecrites.Grand = -(int64_t{1} << 50);
  ecrites.Reel = 0.125L;
  ecrites.Date = 45500.5;
  // Holds characters that XML reserves, so they must be escaped on writing and restored on
  // reading.
  ecrites.Texte = "<&> \"écrit\"";
  ecrites.Actif = true;
  ecrites.Couleur = TypeCouleurOption::Bleu;
  ecrites.Couleurs = {TypeCouleurOption::Vert};
  // Bit 7 of the last byte is element 3 * 8 + 7 = 31, the highest a 4-byte set can hold.
  ecrites.Octets[3] = 0x80;
  Variables = ecrites;
  TOptionsTest options;
  // Takes the current values of the variables into the option tree, so Variables must be filled
  // before this call; ToFile then writes the tree.
  options.Initialiser();
  options.ToFile();
  ASSERT_TRUE(Existe("Options test.xml"));
  // Finding the declaration at position 0 also shows that no byte-order mark comes before it.
  EXPECT_EQ(test::LireFichier(FDossier / "Options test.xml").rfind("<?xml", 0), 0u);

  // Back to the defaults, so that the written values can only return through the file.
  Variables = VariablesParDefaut;
  NonLiee = 17;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsTest>();
  EXPECT_TRUE(MemesVariables(Variables, ecrites));
  EXPECT_EQ(NonLiee, 17);

  // A file that holds a key the set does not bind and only some of its keys.
  FDossier.Ecrire("Options test.xml",
                  "<Options><Integer nom=\"entier\" val=\"9\"/><Integer nom=\"inconnu\" val=\"1\"/>"
                  "<Proprietes nom=\"nombres\"><Int64 nom=\"grand\" val=\"12\"/></Proprietes></Options>");
  Variables = VariablesParDefaut;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsTest>();
  // Only the two known keys change. Unlike a value of the wrong kind, an unknown key is passed
  // over and the file is kept.
  VariablesTest attendu = VariablesParDefaut;
  attendu.Entier = 9;
  attendu.Grand = 12;
  EXPECT_TRUE(MemesVariables(Variables, attendu));
  EXPECT_TRUE(Existe("Options test.xml"));

  options.DeleteFile();
  EXPECT_FALSE(Existe("Options test.xml"));
  options.DeleteFile();  // a missing file is no error
}

// Turns a tree into bytes so that two trees can be compared by content with a plain string
// comparison.
std::string OctetsTLV(TProprietes& p) {
  TStringStream flux;
  TSauvegardeurTLV::EcrireTLV(&p, flux);
  return flux.DataString();
}

TEST_F(OptionsFichier, InitialisingTwiceGivesTheSameTrees) {
  TOptionsWrapperLibrairies options;
  options.Initialiser();
  const std::string valeurs = OctetsTLV(options.ValeurOptions());
  const std::string defauts = OctetsTLV(options.ValeursParDefaut());
  // A second call must rebuild the trees, not add to them: both keep the same bytes and the number
  // of options stays 19.
  options.Initialiser();
  EXPECT_EQ(OctetsTLV(options.ValeurOptions()), valeurs);
  EXPECT_EQ(OctetsTLV(options.ValeursParDefaut()), defauts);
  EXPECT_EQ(options.GetNbOptions(), 19);
}

// Tests look options up by key so that they do not depend on the binding order. An unknown key
// records a failure and answers 0, so the caller carries on with the first option.
int NumeroDe(const TOptionsWrapper& AOptions, const std::string& AClef) {
  for (int i = 0; i < AOptions.GetNbOptions(); ++i)
    if (AOptions.NomOptionNumero(i) == AClef) return i;
  ADD_FAILURE() << "no option " << AClef;
  return 0;
}

TEST_F(OptionsFichier, EditorTypesAndTexts) {
  Variables.Couleurs = {TypeCouleurOption::Rouge, TypeCouleurOption::Bleu};
  TOptionsTest options;
  options.Initialiser();
  // The texts follow French usage: 2.5 shows as "2,5" and day 45292 as "01/01/2024". In the
  // unnamed set, neighbouring elements merge into a range, so 1, 3, 4, 5 becomes "[1,3..5]".
  const struct {
    const char* clef;
    const char* type;
    const char* texte;
  } cas[] = {
      {"entier", "Integer", "1"},
      {"nombres.cardinal", "Cardinal", "2"},
      {"nombres.grand", "Int64", "3"},
      {"nombres.reel", "Extended", "2,5"},
      {"date", "TDateTime", "01/01/2024"},
      {"texte", "STRING", "défaut"},
      {"actif", "Boolean", "FALSE"},
      {"couleur", "TypeCouleurOption", "Vert"},
      {"couleurs", "set of TypeCouleurOption", "[Rouge, Bleu]"},
      {"octets", "Set", "[1,3..5]"},
  };
  // Ten bindings, ten options: the "nombres" branch has no number of its own.
  EXPECT_EQ(options.GetNbOptions(), static_cast<int>(std::size(cas)));
  for (const auto& c : cas) {
    const int n = NumeroDe(options, c.clef);
    EXPECT_EQ(options.TypeOptionNumero(n), c.type) << c.clef;
    EXPECT_EQ(options.ValeurTexteOptionNumero(n), c.texte) << c.clef;
    EXPECT_TRUE(options.EstValeurParDefautOptionNumero(n)) << c.clef;
  }
  EXPECT_EQ(options.DescriptionOptionNumero(NumeroDe(options, "nombres.reel")), "un réel");

  // Values beyond the enumeration's names show as numbers.
  options.ValeurOptions().Affecter("couleur", V::DepuisInteger(7));
  EXPECT_EQ(options.ValeurTexteOptionNumero(NumeroDe(options, "couleur")), "7");
  // Bits 0 and 3: the first has the name Rouge, while 3 lies past Bleu, the last name at 2, and
  // shows as a number.
  uint8_t hors = 0x09;  // {0, 3}
  options.ValeurOptions().AffecterSet("couleurs", &hors, 1);
  EXPECT_EQ(options.ValeurTexteOptionNumero(NumeroDe(options, "couleurs")), "[Rouge, 3]");

  TOptionsWrapperLibrairies librairies;
  librairies.Initialiser();
  const int assertion = NumeroDe(librairies, "assertions.asm_int_3");
  EXPECT_EQ(librairies.TypeOptionNumero(assertion), "TypeOptionAssert");
  EXPECT_EQ(librairies.ValeurTexteOptionNumero(assertion), "cAssertStd");
  EXPECT_EQ(librairies.ValeurTexteOptionNumero(NumeroDe(librairies, "reseau.TaillePaquetsFlux")), "64");
  EXPECT_EQ(librairies.DescriptionOptionNumero(NumeroDe(librairies, "xi.IgnoreCheckCurrent")),
            "ignore interdiction usage article \"courant\"");
}

// A value editor that answers with a set value or refuses.
class TEditeurFaux : public TObjetInterfacable, public virtual IOptionSaisiesDiverses {
  NV_CLASSE(TEditeurFaux, TObjetInterfacable)
 public:
  TEditeurFaux() : TObjetInterfacable(true) {}
  // The value comes by reference and is changed only on confirmation. The caption and the choices
  // are recorded in both cases, so a refused edit can be examined as well.
  bool SaisirUneValeurPropriete(V& AValeurSaisie, const std::string& ACaption, TObject*,
                                const std::vector<std::string>& AListeValeurs) override {
    Caption = ACaption;
    Liste = AListeValeurs;
    if (Confirmer) AValeurSaisie.VCardinal = 128;
    return Confirmer;
  }
  bool Confirmer = true;
  std::string Caption;
  std::vector<std::string> Liste;

 protected:
  // Answers for the editor interface first and leaves the others to the base class; without this
  // the object could not be found as an IOptionSaisiesDiverses.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IOptionSaisiesDiverses>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST_F(OptionsFichier, EditingOptions) {
  TOptionsWrapperLibrairies options;
  options.Initialiser();
  const int debug = NumeroDe(options, "debug");
  // A boolean needs no editor: editing simply flips it, here from false to true, in the option
  // tree alone. Valider is what copies the tree into the variables.
  EXPECT_TRUE(options.EditerOptionNumero(debug, nullptr));
  EXPECT_TRUE(options.ValeurOptions().Get("debug", false));
  EXPECT_FALSE(OptionsLibrairiesCourantes.Debug) << "the variable changes only when validated";
  EXPECT_FALSE(options.EstValeurParDefautOptionNumero(debug));
  options.Valider();
  EXPECT_TRUE(OptionsLibrairiesCourantes.Debug);
  EXPECT_TRUE(options.AffecterValeurParDefautAOptionNumero(debug));
  EXPECT_TRUE(options.EstValeurParDefautOptionNumero(debug));

  // Other kinds go to the value editor; nothing happens without one.
  const int paquets = NumeroDe(options, "reseau.TaillePaquetsFlux");
  // The answer is true although no editor is set and the value stays 64, so the result does not
  // tell whether anything changed.
  EXPECT_TRUE(options.EditerOptionNumero(paquets, nullptr));
  EXPECT_EQ(options.ValeurOptions().Get("reseau.TaillePaquetsFlux", 0u), 64u);
  // This plain pointer does not own the editor; it is kept to change the answer and read what was
  // recorded after the object is handed to options.
  TEditeurFaux* editeur = Creer<TEditeurFaux>();
  options.SetOptionSaisiesDiverses(IPtr<IOptionSaisiesDiverses>(editeur));
  editeur->Confirmer = false;
  EXPECT_TRUE(options.EditerOptionNumero(paquets, nullptr));
  EXPECT_EQ(options.ValeurOptions().Get("reseau.TaillePaquetsFlux", 0u), 64u);
  EXPECT_EQ(editeur->Caption, "Modification de reseau.TaillePaquetsFlux (Cardinal)");
  editeur->Confirmer = true;
  options.EditerOptionNumero(paquets, nullptr);
  EXPECT_EQ(options.ValeurOptions().Get("reseau.TaillePaquetsFlux", 0u), 128u);
  options.EditerOptionNumero(NumeroDe(options, "assertions.asm_int_3"), nullptr);
  // For an enumeration the editor receives the names of the values as the list to choose from.
  EXPECT_EQ(editeur->Liste, (std::vector<std::string>{"cAssertStd", "cAssertAsmInt3", "cAssertDialogue"}));

  // Defaults of an unknown key are an error.
  options.ValeursParDefaut().Supprimer("debug", true);
  // The option keeps its number and its value; only its default is gone. Both calls must raise an
  // error, since there is nothing to compare with or copy.
  EXPECT_THROW(options.EstValeurParDefautOptionNumero(debug), EExceptionProprieteInexistante);
  EXPECT_THROW(options.AffecterValeurParDefautAOptionNumero(debug), EExceptionProprieteInexistante);
}

}  // namespace NV_FICHIER
}  // namespace nv

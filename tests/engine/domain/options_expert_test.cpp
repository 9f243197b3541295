// The product's expert options in an option set: without a file every key holds its default (the table
// below, in the editor's order, each under its sub-tree), with its help text; a value validated into one
// key reaches that variable only; the keys the engine already read keep their own variables.
#include "engine/domain/options_expert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/options_moteur.h"
#include "engine/domain/repartiteur_cours_complexe.h"

namespace nv {
namespace NV_FICHIER {

// Exercises the binding made by LierOptionsExpert through a small wrapper whose BindOptions only
// forwards to it. Initialiser fills the set from the global option variables and Valider writes
// the set back to them, so both tests start by resetting globals they depend on. The first test
// compares a freshly initialised set with a table of expected texts; the second changes values in
// the set, validates it, and checks which variables moved.
class TOptionsExpertEssai : public TOptionsWrapper {
 public:
  TOptionsExpertEssai() : TOptionsWrapper("Options ZYV") {}
  void BindOptions(TypeModeLiaison AMode) override { LierOptionsExpert(*this, AMode); }
};

struct TCleDefaut {
  const char* Cle;
  const char* Defaut;  // the editor's text of the default
};

// The editor shows Booleans in capitals.
const std::vector<TCleDefaut>& DefautsAttendus() {
  // Built on the first call and shared by reference afterwards, so the loop below can index it
  // repeatedly without copying.
  static const std::vector<TCleDefaut> cles = {
      {"debug", "FALSE"},
      {"DebloquerTambrixPourSortie", "FALSE"},
      {"trace.actif", "FALSE"},
      {"affichage.numero_cours", "FALSE"},
      {"affichage.place_cours", "FALSE"},
      {"affichage.plusieurs_conseils", "FALSE"},
      {"evaluateur.activer_surdiagnostics", "FALSE"},
      {"evaluateur.tracer_lundi_neweval", "FALSE"},
      {"placementauto.timeout_placement", "30000"},
      {"placementauto.timeout_resoluteur", "300000"},
      {"placementauto.passes_resoluteur", "2"},
      {"placementauto.delai_max_reevaluation", "50"},
      {"optimisation.parametres_amelioration", "[TjsUtiliserGenantsIndirect]"},
      {"optimisation.duree_max", "0"},
      {"optimisation.periode_actualisation", "60"},
      {"multicalcul.limite_calculs", "500"},
      {"dev.traces_moteur", "FALSE"},
      {"dev.traces_affichage", "FALSE"},
      {"dev.breakpoint", "FALSE"},
      {"dev.desactiver_sauvegarde_forcee", "FALSE"},
      {"dev.FicheCoursSurListeAbsence", "TRUE"},
      {"dev.SansTestTop", "FALSE"},
      {"impression.tracecadre", "FALSE"},
      {"impression.infos_fiche", "FALSE"},
      {"dev.AvecChoixLogin", "TRUE"},
      {"repartitionsalles.avec_messagebox_confirmation", "FALSE"},
      {"repartitionsalles.avec_arrangement_final_salles", "TRUE"},
      {"repartitionsalles.ventiler_salles", "FALSE"},
      {"repartitionsalles.attirer_salles_domaine_voisin", "TRUE"},
      {"repartitionsalles.priorite_lot_duree_globale", "FALSE"},
      {"GestionUtilisateurs.sans_en_monoposte", "TRUE"},
      {"CoursComplexes.SimulerGenererGroupesDesOuvertureFiche", "TRUE"},
      {"CoursComplexes.LimiteNbPartiesCompletantPartition", "2"},
  };
  return cles;
}

TEST(OptionsExpert, EveryKeyHoldsItsDefaultWithItsHelpText) {
  // The set takes its values from the current variables, so a value left by an earlier test would
  // otherwise show up here as a wrong default.
  OptionsExpertCourantes = OptionsExpertParDefaut;
  TOptionsExpertEssai options;
  options.Initialiser();
  // Must stop the test on failure: the loop below indexes the table from 0 to 32.
  ASSERT_EQ(DefautsAttendus().size(), 33u);
  std::vector<std::string> noms;
  for (int i = 0; i < options.GetNbOptions(); ++i) noms.push_back(options.NomOptionNumero(i));
  // The table's keys are distinct and each is looked up below, so equal counts also prove that the
  // set has no key the table lacks.
  ASSERT_EQ(noms.size(), 33u);
  for (int i = 0; i < 33; ++i) {
    const TCleDefaut& c = DefautsAttendus()[static_cast<size_t>(i)];
    SCOPED_TRACE(c.Cle);
    const TAutreInfo* info = options.AutreInfo(c.Cle);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->Description.empty());
    // The position is searched by name, so the check does not rest on the order of the set. An
    // absent key leaves -1, which the assertion below stops before it is used as a position.
    int numero = -1;
    for (int j = 0; j < options.GetNbOptions(); ++j)
      if (noms[static_cast<size_t>(j)] == c.Cle) numero = j;
    ASSERT_GE(numero, 0);
    EXPECT_EQ(options.ValeurTexteOptionNumero(numero), c.Defaut);
    EXPECT_TRUE(options.EstValeurParDefautOptionNumero(numero));
  }
  // The list holds a single name, the one the table's default shows between brackets.
  EXPECT_EQ(options.AutreInfo("optimisation.parametres_amelioration")->ListeEnum,
            std::vector<std::string>{"TjsUtiliserGenantsIndirect"});
  EXPECT_EQ(options.AutreInfo("placementauto.timeout_placement")->Description, "timeout placement d'un cours (en ms)");
}

TEST(OptionsExpert, AValueValidatedReachesItsVariableOnly) {
  // One set binds keys to all three groups of variables, so all three are reset.
  OptionsExpertCourantes = OptionsExpertParDefaut;
  OptionsExpertMoteurCourantes = OptionsExpertMoteurParDefaut;
  OptionsCoursComplexesCourantes = OptionsCoursComplexesParDefaut;
  TOptionsExpertEssai options;
  options.Initialiser();
  // 1234 differs from the default of 30000, so the check after Valider cannot pass on an untouched
  // variable.
  options.ValeurOptions().Affecter(CleTimeoutPlacement, TProprietes::TypeValeurProp::DepuisCardinal(1234));
  options.Valider();
  EXPECT_EQ(OptionsExpertCourantes.TimeoutPlacement, 1234u);
  {
    // A second set, initialised after the validation, reads the variables back. The timeout must
    // be its one key away from the default.
    TOptionsExpertEssai relues;
    relues.Initialiser();
    for (int i = 0; i < relues.GetNbOptions(); ++i)
      EXPECT_EQ(relues.EstValeurParDefautOptionNumero(i), relues.NomOptionNumero(i) != CleTimeoutPlacement)
          << relues.NomOptionNumero(i) << ": the other keys keep their defaults";
  }

  // The engine's keys come back into the engine's variables.
  options.ValeurOptions().Affecter("dev.SansTestTop", TProprietes::TypeValeurProp::DepuisBoolean(true));
  options.ValeurOptions().Affecter("CoursComplexes.LimiteNbPartiesCompletantPartition",
                                   TProprietes::TypeValeurProp::DepuisInteger(7));
  options.Valider();
  EXPECT_TRUE(OptionsExpertMoteurCourantes.SansTestTop);
  // This flag sits beside SansTestTop in the same structure: still false, it shows that the two
  // keys are not crossed.
  EXPECT_FALSE(OptionsExpertMoteurCourantes.ActiverSurdiagnostics);
  EXPECT_EQ(OptionsCoursComplexesCourantes.LimiteNbPartiesCompletantPartition, 7);
  // Leaves the defaults to later tests in the process. Failed checks above do not skip this, as
  // they are all EXPECT.
  OptionsExpertCourantes = OptionsExpertParDefaut;
  OptionsExpertMoteurCourantes = OptionsExpertMoteurParDefaut;
  OptionsCoursComplexesCourantes = OptionsCoursComplexesParDefaut;
}

}  // namespace NV_FICHIER
}  // namespace nv

// Trace files: levels, indentation, control lines, dated lines byte for byte, the folder made on
// demand, swallowed errors, the process-wide list, and the transport's two traces.
#include "net/transport/trace_simple.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/options_librairies.h"
#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"

namespace nv::test {
namespace NV_FICHIER {

class TraceSimple : public ::testing::Test {
 protected:
  void TearDown() override { TTraceSimple::Finaliser(); }

  TTraceSimple* Nouvelle(const std::string& ANom, const std::string& AFichier, bool ADatee = false,
                         bool AControle = false) {
    return Creer<TTraceSimple>(ANom, AFichier, ADatee, 9, AControle, 0u);
  }

  DossierTemporaire FDossier;
};

TEST_F(TraceSimple, ALineIsWrittenWhenTheLevelIsHighEnough) {
  const std::string fichier = FDossier / "a.traces";
  TTraceSimple* t = Nouvelle("A", fichier);
  t->Tracer("inactive", 0);  // level 0: the trace is inactive, a line of level 0 still passes
  t->Activer(2);
  for (int niveau : {1, 2, 3}) t->Tracer("niveau " + std::to_string(niveau), niveau);
  t->TracerSi("faux", false, 1);
  t->TracerSi("vrai", true, 1);
  t->FormatterEtTracer("%s=%d", 2, "x", 42);
  t->FormatterEtTracer("%s=%d", 3, "y", 43);
  t->FormatterEtTracer("%d", 1, "pas un nombre");  // a format that does not fit: nothing, no error
  EXPECT_EQ(LireFichier(fichier), "inactive\r\nniveau 1\r\nniveau 2\r\nvrai\r\nx=42\r\n");
}

TEST_F(TraceSimple, IndentationGoesByTwoAndNeverBelowZero) {
  const std::string fichier = FDossier / "i.traces";
  TTraceSimple* t = Nouvelle("I", fichier);
  t->Activer(1);
  for (int i = 0; i < 4; ++i) t->Indenter();
  t->Tracer("huit", 1);
  for (int i = 0; i < 6; ++i) t->Desindenter();
  t->Tracer("zero", 1);
  t->Indenter();
  t->Desindenter();
  t->Desindenter();
  EXPECT_EQ(t->NiveauIndentation(), 0);
  EXPECT_EQ(LireFichier(fichier), "        huit\r\nzero\r\n");
}

TEST_F(TraceSimple, ControlLinesFollowActivationChanges) {
  const std::string fichier = FDossier / "c.traces";
  TTraceSimple* t = Nouvelle("C", fichier, false, true);
  t->Activer(3);
  t->Activer(3);  // the same level: nothing
  t->Activer(0);
  t->SetActif(true);
  t->SetActif(false);
  t->Desactiver();  // already inactive: nothing
  EXPECT_EQ(LireFichier(fichier),
            "Trace activée (3).\r\nTrace désactivée.\r\nTrace activée (1).\r\nTrace désactivée.\r\n");
  EXPECT_FALSE(t->GetActif());
  // Without control lines nothing is written for the changes.
  TTraceSimple* sans = Nouvelle("S", FDossier / "s.traces");
  sans->Activer(2);
  sans->Desactiver();
  EXPECT_FALSE(TFile::Exists(FDossier / "s.traces"));
}

TEST_F(TraceSimple, DatedLinesCarryTheTimeToTheMillisecond) {
  const std::string fichier = FDossier / "d.traces";
  TTraceSimple* t = Nouvelle("D", fichier, true);
  // 5 March 2011, 14:07:09.123.
  t->SetHorloge([] { return EncoderDate(2011, 3, 5) + (14 * 3600 + 7 * 60 + 9.123) / 86400.0; });
  t->Activer(1);
  t->Indenter();
  t->Tracer("texte", 1);
  EXPECT_EQ(LireFichier(fichier), "05/03/2011 14:07:09:123 :   texte\r\n");
}

TEST_F(TraceSimple, AMissingFolderIsMadeAndFileErrorsAreSwallowed) {
  const std::string fichier = FDossier / "sous/dossier/t.traces";
  TTraceSimple* t = Nouvelle("F", fichier);
  t->Activer(1);
  t->Tracer("ligne", 1);
  EXPECT_EQ(LireFichier(fichier), "ligne\r\n");
  t->Effacer();
  EXPECT_FALSE(TFile::Exists(fichier));
  t->Effacer();  // missing: ignored

  // A folder that cannot be made (a file stands in its way): nothing written, nothing raised.
  EcrireFichier(FDossier / "bloque", "x");
  TTraceSimple* b = Nouvelle("B", FDossier / "bloque/t.traces");
  b->Activer(1);
  EXPECT_NO_THROW(b->Tracer("perdue", 1));
  EXPECT_EQ(LireFichier(FDossier / "bloque"), "x");
}

TEST_F(TraceSimple, NamesReachTheFirstTraceOfThatNameAndUnknownNamesDoNothing) {
  TTraceSimple* premiere = Nouvelle("Double", FDossier / "1.traces");
  TTraceSimple* seconde = Nouvelle("Double", FDossier / "2.traces");
  TTraceSimple::Activer("Double", 1);
  TTraceSimple::Tracer("Double", "par nom", 1);
  TTraceSimple::FormatterEtTracer("Double", "n=%d", 1, 7);
  EXPECT_EQ(premiere->NiveauActivation(), 1);
  EXPECT_EQ(seconde->NiveauActivation(), 0);
  EXPECT_EQ(LireFichier(FDossier / "1.traces"), "par nom\r\nn=7\r\n");
  EXPECT_NO_THROW(TTraceSimple::Tracer("Inconnue", "x", 0));
  EXPECT_EQ(TTraceSimple::Trouver("double"), nullptr) << "names are compared exactly";
  premiere->Free();
  EXPECT_EQ(TTraceSimple::Trouver("Double"), seconde);
  EXPECT_EQ(TTraceSimple::Traces().size(), 1u);
}

TEST_F(TraceSimple, TheArchiveFolderListsFilesOfTheTraceExtension) {
  TTraceSimple* t = Nouvelle("R", FDossier / "App.Reseau.traces");
  EXPECT_EQ(t->RepertoireArchives(), FDossier / "App.Reseau");
  ASSERT_TRUE(TDirectory::CreateDirectory(FDossier / "App.Reseau"));
  for (const char* nom : {"b.traces", "a.traces", "c.txt"}) EcrireFichier(FDossier / "App.Reseau/" + nom, "x");
  EXPECT_EQ(t->GetFichiers(), (std::vector<std::string>{"a.traces", "b.traces"}));
  EXPECT_EQ(t->GetNomFichier("a"), FDossier / "App.Reseau/a.traces");
  t->EffacerFichier("a");
  t->EffacerFichier("absent");
  EXPECT_EQ(t->GetFichiers(), (std::vector<std::string>{"b.traces"}));
  EXPECT_EQ(t->GetTypeMime(), "text/plain");
}

TEST_F(TraceSimple, TheTransportTracesTakeTheirLevelsFromTheRegistryAndTheOptions) {
  TEmplacementsRegistre emplacements{FDossier / "machine", FDossier / "utilisateur"};
  TRegistre registre(emplacements);
  registre.EcrireClef(CleRegistreTraces, NomTraceReseau, "5");
  const uint32_t avant = OptionsLibrairiesCourantes.ReseauTraceChargementBase;
  OptionsLibrairiesCourantes.ReseauTraceChargementBase = 2;
  CreerTracesTransport(FDossier.Chemin(), registre);
  OptionsLibrairiesCourantes.ReseauTraceChargementBase = avant;

  TTraceSimple* reseau = TTraceSimple::Trouver(NomTraceReseau);
  TTraceSimple* flux = TTraceSimple::Trouver(NomTraceTempsTransfertFlux);
  ASSERT_TRUE(reseau && flux);
  EXPECT_EQ(reseau->NiveauActivation(), 5);
  EXPECT_EQ(reseau->NbNiveaux(), 9);
  EXPECT_TRUE(reseau->TraceDatee());
  EXPECT_EQ(flux->NiveauActivation(), 2);
  EXPECT_EQ(flux->NbNiveaux(), 2);
  const std::string programme = program_invocation_short_name;
  EXPECT_EQ(reseau->GetNomFichierCourant(), FDossier / (programme + ".Reseau.traces"));
  EXPECT_EQ(flux->GetNomFichierCourant(), FDossier / (programme + ".TempsTransfertFlux.traces"));
  // The control line of the activation is there, dated.
  EXPECT_NE(LireFichier(reseau->GetNomFichierCourant()).find(" : Trace activée (5).\r\n"), std::string::npos);

  // Values that are not numbers count as 0.
  for (const char* valeur : {"", "x", "3x", " 4 "}) {
    registre.EcrireClef(CleRegistreTraces, NomTraceReseau, valeur);
    EXPECT_EQ(NiveauTraceReseauDuRegistre(registre), std::string(valeur) == " 4 " ? 4 : 0) << valeur;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test

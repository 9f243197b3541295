// The network base over the shared fixture base: registry and lookups, versions (rebuild or not),
// names of the files, proxy lists, copies, the server treatment bracket with its flush failure, and
// the user settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/base_xi.h"
#include "kernel/controle_base.h"
#include "kernel/net_base.h"
#include "kernel/net_fichier.h"
#include "kernel/proxies_services.h"
#include "kernel/support/base_reseau_fixtures.h"

using namespace nv;
using namespace nv_test_reseau;

namespace NV_FICHIER {

// A file whose flush fails as a full disk would.
class TNetFichierFlushEnEchec : public TNetFichier {
  NV_CLASSE(TNetFichierFlushEnEchec, TNetFichier)
 public:
  // Marks the file as needing a flush from its creation, since the test that adds it writes
  // nothing to it before ending the treatment.
  TNetFichierFlushEnEchec(TNetBase* ANetBase) : TNetFichier(ANetBase, ".err", nullptr) { FNecessiteFlush = true; }
  // Throws the physical write exception, the error that TerminerTraitementServeur must turn into
  // EExceptionArretServeurNecessaire after closing the base.
  void Flush() override { throw EExceptionEcritureFichierPhysique(NouvelleErreur("disque plein")); }
};

// The fixture base with access to its files and a settings file of one integer.
class TNetBaseReglage : public TNetBaseFixture {
  NV_CLASSE(TNetBaseReglage, TNetBaseFixture)
 public:
  using TNetBaseFixture::TNetBaseFixture;
  // Hands the file over to the base's own list; the caller creates it and doesn't free it
  // afterwards.
  void AjouterFichier(TNetFichier* AFichier) { FNetFichiers->AjouterElement(AFichier); }
  // Reads back exactly what EcrireInfosUtilisateur wrote, one integer. A field added to one of the
  // two must be added to the other at the same place, or the values read will be shifted. AErreur
  // is set to null to report success.
  void LireInfosUtilisateur(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    AFormatter->ReadInteger(Reglage);
  }
  void EcrireInfosUtilisateur(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    AFormatter->WriteInteger(Reglage);
  }

  // The whole content of the settings file; the round trip below saves 1234 and expects it back.
  int32_t Reglage = 0;
};

// That base, made copiable.
using TNetBaseEssai = TNetBaseCopiable<TNetBaseReglage>;

class NetBase : public ::testing::Test {
 protected:
  void SetUp() override {
    // Subscribes once the base is built, so events raised during its construction are not in
    // FEvenements and the counts in the tests start from zero.
    FNetBase->GestionnaireEvenements()->Event<TEvenementNetBase>()->Add(
        TMethode<void(TNetBase*, TypeEvenementNetBase)>::De(this, &NetBase::Noter));
  }
  void Noter(TNetBase*, TypeEvenementNetBase AEvenement) { FEvenements.push_back(AEvenement); }
  // Counts over everything noted since SetUp or since the last clear of FEvenements, not since the
  // previous call.
  int32_t Compter(TypeEvenementNetBase AEvenement) const {
    return static_cast<int32_t>(std::count(FEvenements.begin(), FEvenements.end(), AEvenement));
  }

  // Declared first: the base notes its events there until it goes.
  std::vector<TypeEvenementNetBase> FEvenements;
  TBaseReseau<TNetBaseEssai> FBase;
  // Borrowed pointers into FBase, which must stay declared above them because members are
  // initialised in declaration order.
  TBaseXiReseau* FBaseXi = FBase.BaseXi;
  TNetBaseEssai* FNetBase = FBase.NetBase;
};

// Ranks follow the order of registration, subjects at 0 and rooms at 1. The kinds of lookup fail
// differently: an unknown name gives a null pointer, a null table gives index -1, and a rank past
// the end throws EListError.
TEST_F(NetBase, RegistreEtRecherches) {
  ASSERT_EQ(FNetBase->GetNbNetTables(), 2);
  EXPECT_EQ(FNetBase->NetXiDeRang(0)->NomDonnee(), NomNetMatieres);
  EXPECT_EQ(FNetBase->NetXiDeRang(1)->NomDonnee(), NomNetSalles);
  EXPECT_EQ(FNetBase->NetDonneeParNom(NomNetSalles), FNetBase->NetSalles());
  EXPECT_EQ(FNetBase->NetXiParNomDonnee(NomNetMatieres), FNetBase->NetMatieres());
  EXPECT_EQ(FNetBase->NetDonneeParNom("ABSENTE"), nullptr);
  EXPECT_EQ(FNetBase->IndiceNetTable(FNetBase->NetSalles()), 1);
  EXPECT_EQ(FNetBase->IndiceNetTable(nullptr), -1);
  // A single-file base keeps every datum in its control file, file 0.
  ASSERT_EQ(FNetBase->GetNbNetFichiers(), 1);
  EXPECT_EQ(FNetBase->NetFichierDeRang(0), FNetBase->FichierControle());
  EXPECT_EQ(FNetBase->NetFichierParSuffixe(".NVB"), FNetBase->FichierControle());
  EXPECT_EQ(FNetBase->IndiceNetFichier(FNetBase->FichierControle()), 0);
  // With one file and two tables, ranks 1 and 2 are the first ones out of range.
  EXPECT_THROW(FNetBase->NetFichierDeRang(1), EListError);
  EXPECT_THROW(FNetBase->NetXiDeRang(2), EListError);
}

// Switching on a state that is already on, or off one that is already off, is accepted without
// error, so callers needn't test the state first.
TEST_F(NetBase, EtatsActivesUneSeuleFois) {
  FNetBase->ActiverEtatBase(ebEnFusion);
  FNetBase->ActiverEtatBase(ebEnFusion);
  EXPECT_TRUE(FNetBase->EstDansEtat(ebEnFusion));
  FNetBase->DesactiverEtatBase(ebEnFusion);
  FNetBase->DesactiverEtatBase(ebEnFusion);
  EXPECT_FALSE(FNetBase->EstDansEtat(ebEnFusion));
  FNetBase->ActiverEtatBase(ebIdentifiantBaseNul);
  EXPECT_EQ(FNetBase->GetIdentifiantBase(), "");
}

TEST_F(NetBase, SetVersionReconstruitSeulementSurLesTroisPremiersNumeros) {
  // Kept to compare addresses only: once the data are rebuilt, this pointer must not be
  // dereferenced.
  TNetXiMatieres* avant = FNetBase->NetMatieres();
  TDictionnaireConvertisseurs* convertisseurs = FNetBase->Convertisseurs();
  TypeVersion version = VersionFixture();
  // NoSousRelease lies outside the numbers that decide a rebuild: the table and the converters
  // stay the same objects, yet the version read takes the new value.
  version.NoSousRelease += 1;
  FNetBase->SetVersion(version, true);
  EXPECT_EQ(FNetBase->NetMatieres(), avant);
  EXPECT_EQ(FNetBase->Convertisseurs(), convertisseurs);
  EXPECT_EQ(FNetBase->GetVersionLue().NoSousRelease, version.NoSousRelease);

  // NoRelease is one of the three deciding numbers, so this change replaces the table by a new
  // object.
  version.NoRelease += 1;
  FNetBase->SetVersion(version, false);
  EXPECT_NE(FNetBase->NetMatieres(), avant);
  // The rebuilt data replace the former ones: neither the registry nor the file keeps them twice.
  EXPECT_EQ(FNetBase->GetNbNetTables(), 2);
  EXPECT_EQ(FNetBase->GetNbNetDonnees(), FNetBase->FichierControle()->GetNombreDonnees());
  EXPECT_EQ(FNetBase->NetDonneeParNom(NomNetMatieres), FNetBase->NetMatieres());

  // A version of zeros leaves the base without tables or data, but the control file itself
  // remains, empty.
  TypeVersion zero;
  ViderVersion(zero);
  FNetBase->SetVersion(zero, false);
  EXPECT_EQ(FNetBase->GetNbNetTables(), 0);
  EXPECT_EQ(FNetBase->GetNbNetFichiers(), 1);
  EXPECT_EQ(FNetBase->FichierControle()->GetNombreDonnees(), 0);
}

TEST_F(NetBase, SetNomBaseNommeChaqueFichierParSonSuffixe) {
  // A null datum is enough to make the base create a second file for this suffix, which the naming
  // below needs.
  FNetBase->AjouterNetDonneeAuFichier(".prm", nullptr);
  ASSERT_EQ(FNetBase->GetNbNetFichiers(), 2);
  EXPECT_TRUE(FNetBase->SetNomBase("/x/Base.zyv"));
  EXPECT_EQ(FNetBase->FichierControle()->GetNomFichier(), "/x/Base.zyv");
  // The control file takes the suffix of the given name, .zyv in place of .NVB, while the other
  // file keeps its own: /x/Base.zyv gives /x/Base.prm.
  EXPECT_EQ(FNetBase->FichierControle()->GetSuffixe(), ".zyv");
  EXPECT_EQ(FNetBase->NetFichierDeRang(1)->GetNomFichier(), "/x/Base.prm");
  EXPECT_EQ(FNetBase->GetNomBase(), "/x/Base.zyv");
  EXPECT_EQ(Compter(evt_NomBaseChange), 1);
  // Setting the same name again succeeds but raises no event, so the count stays at 1.
  EXPECT_TRUE(FNetBase->SetNomBase("/x/Base.zyv"));
  EXPECT_EQ(Compter(evt_NomBaseChange), 1);
}

TEST_F(NetBase, ListesDeProxiesEtVerrouDesServicesLocaux) {
  auto* locaux = Creer<TListeProxiesServicesInvocables>();
  auto* distants = Creer<TListeProxiesServicesInvocables>();
  FNetBase->SetProxiesServicesLocaux(locaux);
  // The table base uses the local list until a distant one is set; the distant list then takes
  // over, except while the local services are locked.
  EXPECT_EQ(FBaseXi->ListeProxies(), locaux);
  FNetBase->SetProxiesServicesDistants(distants);
  EXPECT_EQ(FNetBase->ProxiesServicesPersistance(), distants);
  EXPECT_EQ(FBaseXi->ListeProxies(), distants);
  FNetBase->VerrouillerServicesLocaux();
  EXPECT_EQ(FBaseXi->ListeProxies(), locaux);
  FNetBase->DeverrouillerServicesLocaux();
  // One unlock more than there were locks: the unsigned counter stops at 0 instead of wrapping
  // round, and the distant list stays in use.
  FNetBase->DeverrouillerServicesLocaux();
  EXPECT_EQ(FNetBase->VerrousServicesLocaux(), 0u);
  EXPECT_EQ(FBaseXi->ListeProxies(), distants);
}

TEST_F(NetBase, UneCopieNeRemplacePasLaListeDeLaBaseDeTables) {
  auto* locaux = Creer<TListeProxiesServicesInvocables>();
  FNetBase->SetProxiesServicesLocaux(locaux);
  // The copy has its own registry of two tables but works on the same table base as the original.
  // It may therefore neither replace that base's proxy list nor remove it when it is destroyed.
  UniqueObjet<TNetBase> copie(FNetBase->CreateCopie());
  EXPECT_EQ(&copie->ClassType(), &TNetBaseEssai::ClasseStatique());
  EXPECT_TRUE(copie->EstDansEtat(ebCopieNonProprietaire));
  EXPECT_EQ(copie->GetVersion(), FNetBase->GetVersion());
  EXPECT_EQ(copie->GetNbNetTables(), 2);
  EXPECT_EQ(copie->BaseXi(), FBaseXi);
  EXPECT_EQ(FBaseXi->ListeProxies(), locaux);
  copie->SetProxiesServicesLocaux(Creer<TListeProxiesServicesInvocables>());
  EXPECT_EQ(FBaseXi->ListeProxies(), locaux);
  // Destroys the copy while the original is still in use, to check that its destructor leaves the
  // shared list alone.
  copie.reset();
  EXPECT_EQ(FBaseXi->ListeProxies(), locaux);
}

TEST(NetBaseCopie, UneClasseSansConstructeurDeCopieEstRefusee) {
  // This fixture's base is not wrapped in TNetBaseCopiable, so CreateCopie has no way to build its
  // class and throws.
  TBaseReseauFixture fixture;
  EXPECT_THROW(fixture.NetBase->CreateCopie(), Exception);
}

TEST_F(NetBase, UnSeulTraitementALaFois) {
  EXPECT_TRUE(FNetBase->CommencerTraitementServeur());
  // Treatments don't nest: the refused call opens nothing, so a single TerminerTraitementServeur
  // is enough to end the first one.
  EXPECT_FALSE(FNetBase->CommencerTraitementServeur());
  EXPECT_TRUE(FNetBase->TraitementEnCours());
  FNetBase->TerminerTraitementServeur();
  EXPECT_FALSE(FNetBase->TraitementEnCours());
  EXPECT_TRUE(FNetBase->CommencerTraitementServeur());
  FNetBase->TerminerTraitementServeur();
}

TEST_F(NetBase, UnFlushEnEchecFermeLaBaseEtArreteLeServeur) {
  // The base must count as loaded beforehand, so that the failed flush has a loaded state to clear
  // and a change to signal.
  FNetBase->ActiverEtatBase(ebBaseChargee);
  FNetBase->AjouterFichier(Creer<TNetFichierFlushEnEchec>(FNetBase));
  ASSERT_TRUE(FNetBase->CommencerTraitementServeur());
  try {
    FNetBase->TerminerTraitementServeur();
    FAIL() << "EExceptionArretServeurNecessaire attendue";
  } catch (const EExceptionArretServeurNecessaire& e) {
    EXPECT_EQ(e.Message(), "Erreur écriture fichier : Flush");
  }
  // The exception leaves a consistent state behind: the base is no longer loaded, the change was
  // signalled once and the treatment is over.
  EXPECT_FALSE(FNetBase->GetEstChargee());
  EXPECT_EQ(Compter(evt_ChargementBaseChange), 1);
  EXPECT_FALSE(FNetBase->TraitementEnCours());
}

TEST_F(NetBase, FichierDeReglagesUtilisateur) {
  nv::test::DossierTemporaire dossier;
  // The settings file's name derives from the base's, so the base is named inside the temporary
  // folder before any name is asked for.
  ASSERT_TRUE(FNetBase->SetNomBase(dossier.Chemin() + "/Base.nvb"));
  const std::string nom = FNetBase->GetNomFichierInfosUtilisateur(1, 42);
  EXPECT_NE(nom, FNetBase->GetNomFichierImpressionUtilisateur(1, 42));

  // No file yet: initialised, one end-of-read event.
  FNetBase->ChargerInfosUtilisateurDepuisFichier(1, 42, nullptr);
  EXPECT_EQ(Compter(evt_FinLectureParametresUtilisateurs), 1);

  FNetBase->Reglage = 1234;
  FNetBase->SauvegarderInfosUtilisateurDansFichier(1, 42, nullptr);
  ASSERT_TRUE(TFile::Exists(nom)) << nom;
  // Reset so that the 1234 expected below can come from the file alone, not from memory.
  FNetBase->Reglage = 0;
  FEvenements.clear();
  FNetBase->ChargerInfosUtilisateurDepuisFichier(1, 42, nullptr);
  EXPECT_EQ(FNetBase->Reglage, 1234);
  // Reading an existing file raises the end-of-read event twice, against once when there is no
  // file; the events were cleared just before to count this read alone.
  EXPECT_EQ(Compter(evt_FinLectureParametresUtilisateurs), 2);
}

TEST_F(NetBase, ContexteDeSerialisationTrouveLesDonnees) {
  IContexteSerialisation* contexte = FNetBase->ContexteSerialisation();
  // The serialisation context finds a datum by its name and returns the registered table itself,
  // not a copy.
  EXPECT_EQ(contexte->GetObjetConnu(NomNetMatieres), FNetBase->NetMatieres());
}

}  // namespace NV_FICHIER

// The verification options and their text, and the composite verifiable: options in force, children
// verified in order with their errors gathered, the stop rules, switching off after errors, option
// changes down the tree, and the trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/verification.h"

namespace nv {
namespace NV_FICHIER {

TEST(OptionsVerification, Text) {
  struct Cas {
    TypeOptionsVerification Options;
    const char* Texte;
  };
  const Cas cas[] = {
      {{}, "[]"},
      {{OV_AvecCorrection}, "[OV_AvecCorrection]"},
      {{OV_AvecCorrection, OV_AvecTrace}, "[OV_AvecCorrection,OV_AvecTrace]"},
      {{OV_AvecCorrection, OV_ArretSurErreur, OV_AvecTrace, OV_AvecMessage}, "[OV_AvecCorrection..OV_AvecMessage]"},
      {OptionsVerificationParDefaut, "[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]"},
      {{OV_ArretSurErreur, OV_AvecTrace}, "[OV_ArretSurErreur..OV_AvecTrace]"},
      {{OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}, "[OV_AvecCorrection,OV_AvecMessage..Inconnu]"},
      {{OV_InvocationManuelle}, "[Inconnu]"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TChaineVerification::StrOptionsVerification(c.Options), c.Texte);
  EXPECT_EQ(TChaineVerification::StrOptionVerification(OV_AvecTrace), "OV_AvecTrace");
  EXPECT_EQ(TChaineVerification::StrOptionVerification(OV_InvocationManuelle), "Inconnu");
  EXPECT_EQ(TChaineVerification::StrOptionVerification(static_cast<TypeOptionVerification>(9)), "Inconnu");
  EXPECT_EQ(OptionsVerificationParDefaut.Bits(), 13);
  EXPECT_EQ(TypeOptionsVerification::DeBits(0xFF).Bits(), 0x1F);
}

TEST(OptionsVerification, ObjectsStartClearAndBaseOptionsCollectTables) {
  UniqueObjet<TOptionsVerificationArticle> article(
      Creer<TOptionsVerificationArticle>(OptionsVerificationParDefaut, false));
  EXPECT_FALSE(article->StopperVerifications());
  EXPECT_EQ(article->NumeroCorrection(), 0);
  EXPECT_TRUE(article->VerifierCorrection());
  EXPECT_TRUE(article->VerifierArticleSuivant());
  EXPECT_FALSE(article->EstTemporaire());

  // A temporary object goes to the garbage collector; taken back, its creator frees it.
  UniqueObjet<TOptionsVerification> temporaire(Creer<TOptionsVerification>(OptionsVerificationParDefaut, true));
  EXPECT_TRUE(temporaire->EstTemporaire());
  temporaire->SetEstTemporaire(false);
  EXPECT_FALSE(temporaire->EstTemporaire());

  UniqueObjet<TOptionsVerificationBase> base(
      Creer<TOptionsVerificationBase>(TypeOptionsVerification{}, false, nullptr));
  EXPECT_EQ(base->NombreTablesEnErreur(), 0);
  base->SetTableEnErreur(3);
  base->SetTableEnErreur(1);
  ASSERT_EQ(base->NombreTablesEnErreur(), 2);
  EXPECT_EQ(base->TableEnErreur(0), 3);
  EXPECT_EQ(base->TableEnErreur(1), 1);
}

// A leaf that answers an error of its own, records the options it received and may ask to stop.
class TVerifiableTest : public TCustomVerifiable {
  NV_CLASSE(TVerifiableTest, TCustomVerifiable)
 public:
  TVerifiableTest(std::string AErreur, std::vector<std::string>* AJournal, bool AStopper = false)
      : TCustomVerifiable(false, nullptr), FErreur(std::move(AErreur)), FJournal(AJournal), FStopper(AStopper) {}

  IPtr<IErreur> Verifier(TOptionsVerification* AOptions) override {
    if (!GetVerificationActive() || !AOptions) return nullptr;
    FJournal->push_back(FErreur + TChaineVerification::StrOptionsVerification(AOptions->OptionsVerification()));
    if (FStopper) AOptions->SetStopperVerifications(true);
    return FErreur.empty() ? nullptr : NouvelleErreurVerification(FErreur);
  }

  std::string FErreur;
  std::vector<std::string>* FJournal;
  bool FStopper;
};

class Composite : public ::testing::Test {
 protected:
  // Three children: sound, faulty "a", faulty "b".
  void SetUp() override {
    FComposite.reset(Creer<TCustomVerifiable>(true, nullptr));
    for (const char* e : {"", "a", "b"}) FComposite->Add(Creer<TVerifiableTest>(e, &FJournal));
  }
  IPtr<IErreur> Verifier(TypeOptionsVerification AOptions, bool AStopper = false) {
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(AOptions, false));
    options->SetStopperVerifications(AStopper);
    IPtr<IErreur> r = FComposite->Verifier(options.get());
    FArretRemonte = options->StopperVerifications();
    return r;
  }
  TVerifiableTest* Enfant(int32_t i) { return static_cast<TVerifiableTest*>(FComposite->Items(i)); }

  std::vector<std::string> FJournal;
  UniqueObjet<TCustomVerifiable> FComposite;
  bool FArretRemonte = false;
};

TEST_F(Composite, GathersTheChildrensErrorsAndSwitchesOff) {
  IPtr<IErreur> r = Verifier({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), "TCustomVerifiable.Verifier");
  ASSERT_EQ(r->NombreFils(), 2);
  EXPECT_EQ(r->Fils()[0]->GetMessage(), "a");
  EXPECT_EQ(r->Fils()[1]->GetMessage(), "b");
  // The children receive the options in force: own options (13) and the caller's.
  EXPECT_EQ(FJournal,
            (std::vector<std::string>{"[OV_AvecCorrection,OV_AvecMessage]", "a[OV_AvecCorrection,OV_AvecMessage]",
                                      "b[OV_AvecCorrection,OV_AvecMessage]"}));
  EXPECT_FALSE(FComposite->GetVerificationActive());
  FJournal.clear();
  EXPECT_FALSE(Verifier(OptionsVerificationParDefaut));  // off: not verified again
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(Composite, NothingHappensWithoutCommonOptionsOrWhenStopped) {
  EXPECT_FALSE(Verifier({OV_ArretSurErreur, OV_InvocationManuelle}));
  EXPECT_FALSE(Verifier(OptionsVerificationParDefaut, true));
  EXPECT_FALSE(FComposite->Verifier(nullptr));
  EXPECT_TRUE(FJournal.empty());
  EXPECT_TRUE(FComposite->GetVerificationActive());
}

TEST_F(Composite, StopsAtTheFirstErrorOrAtAStopRequest) {
  FComposite->ActiverOptionsVerification({OV_ArretSurErreur});
  IPtr<IErreur> r = Verifier({OV_ArretSurErreur, OV_AvecTrace});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NombreFils(), 1);
  EXPECT_EQ(FJournal.size(), 2u);

  // A child that sets the stop flag ends the loop; the flag goes back to the caller.
  FComposite->SetVerificationActive(true);
  FComposite->DesactiverOptionsVerification({OV_ArretSurErreur});
  FJournal.clear();
  Enfant(0)->FStopper = true;
  EXPECT_FALSE(Verifier(OptionsVerificationParDefaut));
  EXPECT_EQ(FJournal.size(), 1u);
  EXPECT_TRUE(FArretRemonte);
}

TEST_F(Composite, OptionChangesGoDownTheTree) {
  FComposite->ActiverOptionsVerification({OV_ArretSurErreur, OV_InvocationManuelle});
  const TypeOptionsVerification attendu{OV_AvecCorrection, OV_ArretSurErreur, OV_AvecTrace, OV_AvecMessage,
                                        OV_InvocationManuelle};
  EXPECT_EQ(FComposite->GetOptionsVerification(), attendu);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Enfant(i)->GetOptionsVerification(), attendu);
  FComposite->DesactiverOptionsVerification({OV_AvecCorrection, OV_AvecTrace});
  for (int32_t i = 0; i < 3; ++i)
    EXPECT_EQ(Enfant(i)->GetOptionsVerification(),
              (TypeOptionsVerification{OV_ArretSurErreur, OV_AvecMessage, OV_InvocationManuelle}));
  FComposite->SetOptionsVerification({OV_AvecTrace});  // its own options only
  EXPECT_EQ(FComposite->GetOptionsVerification(), TypeOptionsVerification{OV_AvecTrace});
  EXPECT_EQ(Enfant(0)->GetOptionsVerification().Contient(OV_AvecTrace), false);
}

TEST_F(Composite, ActivityChangesAreAnnouncedOnce) {
  struct Observateur {
    std::vector<IVerifiable*> appels;
    void Changement(IVerifiable* ASender) { appels.push_back(ASender); }
  } observateur;
  FComposite->SetOnVerificationActiveChange(TOnVerificationActiveChange::De(&observateur, &Observateur::Changement));
  FComposite->SetVerificationActive(true);  // no change
  FComposite->SetVerificationActive(false);
  FComposite->SetVerificationActive(false);
  FComposite->SetVerificationActive(true);
  ASSERT_EQ(observateur.appels.size(), 2u);
  EXPECT_EQ(observateur.appels[0], static_cast<IVerifiable*>(FComposite.get()));
}

TEST_F(Composite, ChildrenAndInstances) {
  EXPECT_EQ(FComposite->Add(nullptr), -1);
  EXPECT_EQ(FComposite->Count(), 3);
  EXPECT_TRUE(TCustomVerifiable::InstanceVerifiable(FComposite.get()));
  UniqueObjet<TCustomTracable> autre(Creer<TCustomTracable>());
  EXPECT_FALSE(TCustomVerifiable::InstanceVerifiable(autre.get()));
  EXPECT_FALSE(TCustomVerifiable::InstanceVerifiable(nullptr));
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(OptionsVerificationParDefaut, false));
  EXPECT_FALSE(TCustomVerifiable::VerifierInstance(autre.get(), options.get()));
  EXPECT_TRUE(TCustomVerifiable::VerifierInstance(Enfant(1), options.get()));
}

TEST_F(Composite, Trace) {
  TTraceurTexte traceur;
  const std::string trace = FComposite->Tracer(true, &traceur);
  EXPECT_NE(trace.find("TCustomVerifiable"), std::string::npos);
  EXPECT_NE(trace.find("VerificationActive = True"), std::string::npos);
  EXPECT_NE(trace.find("Options  = [OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]"), std::string::npos);
  EXPECT_NE(trace.find("TVerifiableTest"), std::string::npos);  // the children
  FComposite->SetTraceActive(false);
  EXPECT_EQ(FComposite->Tracer(true, &traceur), "");
  EXPECT_EQ(FComposite->TraceDebug(), "");
}

}  // namespace NV_FICHIER
}  // namespace nv

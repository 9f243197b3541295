#include "core/conversion_dynamique.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace nv {
namespace NV_FICHIER {

// Interfaces that derive virtually from one root, as ours do, and classes that implement several.
struct IRacine {
  virtual ~IRacine() = default;
};
struct IA : virtual IRacine {
  virtual int A() const = 0;
};
struct IB : virtual IRacine {
  virtual int B() const = 0;
};
struct IC : virtual IRacine {
  virtual int C() const = 0;
};

// Answers what the constructor and the destructor see of IB from the root, at that stage.
struct TEtapes {
  bool ConstructeurVoitB = true;
  bool DestructeurVoitB = true;
};

class TBase : public virtual IA {
 public:
  explicit TBase(TEtapes* AEtapes = nullptr) : FEtapes(AEtapes) {
    if (FEtapes) FEtapes->ConstructeurVoitB = ConversionDynamique<IB>(static_cast<IRacine*>(this)) != nullptr;
  }
  ~TBase() override {
    if (FEtapes) FEtapes->DestructeurVoitB = ConversionDynamique<IB>(static_cast<IRacine*>(this)) != nullptr;
  }
  int A() const override { return 1; }

 private:
  TEtapes* FEtapes;
};

class TDeux : public TBase, public virtual IB {
 public:
  using TBase::TBase;
  int B() const override { return 2; }
};

// The same interfaces in another order and with a member before them: other distances.
class TTrois : public virtual IC, public virtual IB, public TBase {
 public:
  long Bourrage[3] = {};
  int B() const override { return 20; }
  int C() const override { return 30; }
};

// The oracle the remembered conversions are compared with.
template <class T, class S>
T* Attendu(S* ASource) {
  // varies: the test hands sources of every class of the hierarchy
  return dynamic_cast<T*>(ASource);
}

TEST(ConversionDynamique, AnswersWhatDynamicCastAnswersOnEveryPathAndEveryRepeat) {
  TBase base;
  TDeux deux;
  TTrois trois;
  const std::vector<IRacine*> racines = {static_cast<IRacine*>(&base), static_cast<IRacine*>(&deux),
                                         static_cast<IRacine*>(&trois)};
  for (int tour = 0; tour < 3; ++tour) {
    for (IRacine* racine : racines) {
      SCOPED_TRACE(testing::Message() << "tour " << tour << ", objet " << typeid(*racine).name());
      EXPECT_EQ(ConversionDynamique<IA>(racine), Attendu<IA>(racine));
      EXPECT_EQ(ConversionDynamique<IB>(racine), Attendu<IB>(racine));
      EXPECT_EQ(ConversionDynamique<IC>(racine), Attendu<IC>(racine));
      EXPECT_EQ(ConversionDynamique<TBase>(racine), Attendu<TBase>(racine));
      EXPECT_EQ(ConversionDynamique<TTrois>(racine), Attendu<TTrois>(racine));
      const IRacine* constante = racine;
      EXPECT_EQ(ConversionDynamique<const IB>(constante), Attendu<const IB>(constante));
      IA* a = Attendu<IA>(racine);
      EXPECT_EQ(ConversionDynamique<IC>(a), Attendu<IC>(a));
      EXPECT_EQ(ConversionDynamique<IRacine>(a), racine);
    }
  }
  EXPECT_EQ(ConversionDynamique<IB>(static_cast<IRacine*>(&trois))->B(), 20);
  EXPECT_EQ(ConversionDynamique<IA>(static_cast<IRacine*>(nullptr)), nullptr);
}

// An object under construction or destruction has the layout of the stage it is at: a conversion
// remembered for the finished object must not answer for it, nor the reverse.
TEST(ConversionDynamique, ConstructorsAndDestructorsSeeTheirOwnStage) {
  for (int tour = 0; tour < 2; ++tour) {
    TDeux fini;
    EXPECT_NE(ConversionDynamique<IB>(static_cast<IRacine*>(&fini)), nullptr);
    TEtapes etapes;
    { TDeux deux(&etapes); }
    EXPECT_FALSE(etapes.ConstructeurVoitB);
    EXPECT_FALSE(etapes.DestructeurVoitB);
  }
}

TEST(ConversionDynamique, ForgettingAndOtherThreadsGiveTheSameAnswers) {
  TTrois trois;
  IRacine* racine = &trois;
  IB* attendu = Attendu<IB>(racine);
  EXPECT_EQ(ConversionDynamique<IB>(racine), attendu);
  OublierConversionsDynamiques();
  EXPECT_EQ(ConversionDynamique<IB>(racine), attendu);
  std::vector<std::thread> fils;
  std::vector<int> justes(4, 0);
  for (size_t i = 0; i < justes.size(); ++i)
    fils.emplace_back([&, i] {
      for (int k = 0; k < 1000; ++k) justes[i] += ConversionDynamique<IB>(racine) == attendu ? 1 : 0;
    });
  for (std::thread& f : fils) f.join();
  for (int n : justes) EXPECT_EQ(n, 1000);
}

// One place's memory of its last answer: sources of several classes in turn, a failure, nil, an object
// under construction, and a forgetting in between, each answered as dynamic_cast answers.
TEST(ConversionRetenue, AnswersWhatDynamicCastAnswersWhateverTheOrderOfTheSources) {
  TBase base;
  TDeux deux, autreDeux;
  TTrois trois;
  const std::vector<IRacine*> suite = {&deux, &deux, &trois, &base, &base, &autreDeux, &trois, nullptr, &deux};
  TConversionRetenue<IB, IRacine> versB;
  TConversionRetenue<IC, IRacine> versC;
  for (int tour = 0; tour < 2; ++tour) {
    for (size_t i = 0; i < suite.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "tour " << tour << ", source " << i);
      IRacine* source = suite[i];
      EXPECT_EQ(versB(source), source ? Attendu<IB>(source) : nullptr);
      EXPECT_EQ(versC(source), source ? Attendu<IC>(source) : nullptr);
      if (i == 4) OublierConversionsDynamiques();
    }
  }
  // A class seen first under construction, then finished: each stage its own answer.
  struct TGuetteur : TBase {
    explicit TGuetteur(TConversionRetenue<IB, IRacine>& AConversion)
        : TBase(), Vu(AConversion(static_cast<IRacine*>(this))) {}
    IB* Vu;
  };
  struct TFini : TGuetteur, virtual IB {
    using TGuetteur::TGuetteur;
    int B() const override { return 5; }
  };
  TConversionRetenue<IB, IRacine> memoire;
  TFini fini(memoire);
  EXPECT_EQ(fini.Vu, nullptr);
  EXPECT_EQ(memoire(static_cast<IRacine*>(&fini))->B(), 5);
}

// Objects with static storage are destroyed after the main thread's own objects: their destructors
// may still convert.
struct TConvertitEnPartant {
  TTrois Objet;
  ~TConvertitEnPartant() {
    if (ConversionDynamique<IC>(static_cast<IRacine*>(&Objet))->C() != 30) std::abort();
  }
};

TEST(ConversionDynamiqueDeathTest, ConvertsInTheDestructorsOfStaticObjectsAtExit) {
  EXPECT_EXIT(
      {
        static TConvertitEnPartant statique;
        thread_local TConvertitEnPartant duFil;
        (void)ConversionDynamique<IC>(static_cast<IRacine*>(&duFil.Objet));
        (void)ConversionDynamique<IC>(static_cast<IRacine*>(&statique.Objet));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace NV_FICHIER
}  // namespace nv

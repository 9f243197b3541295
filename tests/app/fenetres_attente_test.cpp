// The wait window and the progress window: without registered windows the processing simply runs (its
// exception passes) and the progress window shows nothing but keeps its values; a registered wait
// window gets the text and runs the processing between showing and closing; a registered maker of
// progress windows gets the caption and style and its window the calls in order, and one that makes
// nothing leaves the default in its place.
#include "app/fenetres_attente.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/extensions.h"

namespace nv::test {
namespace NV_FICHIER {

using Trace = std::vector<std::string>;

// Keeps an extension registered for the life of a scope. The destructor removes it even when an
// assertion or an exception leaves the test early, so later tests find the default behaviour
// again. Declare it after the pointer that holds the object: destruction runs in reverse order,
// and the entry is then gone before the object is released.
template <class I>
struct Enregistrement {
  explicit Enregistrement(IInterface* AObjet) { TSingletonDictionnaireExtensions::AjouterExtension(I::IID, AObjet); }
  ~Enregistrement() { TSingletonDictionnaireExtensions::SupprimerExtension(I::IID); }
};

// Records in a trace when the window opens and closes around the processing, so a test can compare
// the whole sequence at once.
class TFenetrePatienceEspion : public TObjetInterfacable, public virtual IFenetrePatience {
  NV_CLASSE(TFenetrePatienceEspion, TObjetInterfacable)
 public:
  explicit TFenetrePatienceEspion(Trace& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) override {
    T.push_back("ouverte " + ATexte);
    // The closing is recorded on both paths, and the bare throw passes the same exception on, so
    // the caller sees what the processing raised.
    try {
      ATraitement();
    } catch (...) {
      T.push_back("fermee");
      throw;
    }
    T.push_back("fermee");
  }
  // A reference to the test's own trace, which must therefore outlive this object.
  Trace& T;

 protected:
  // The interface this class adds is tried first, then those of the base; without this override a
  // lookup by its IID would not find it here.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetrePatience>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Turns each call into one line of text, such as "max 20" for SetValeurMax(20), so both the order
// of the calls and their values can be compared.
class TFenetreProgressionEspion : public TObjetInterfacable, public virtual IFenetreProgression {
  NV_CLASSE(TFenetreProgressionEspion, TObjetInterfacable)
 public:
  explicit TFenetreProgressionEspion(Trace& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  void SetValeurMax(uint32_t AValeur) override { T.push_back("max " + std::to_string(AValeur)); }
  void SetValeur(uint32_t AValeur) override { T.push_back("valeur " + std::to_string(AValeur)); }
  void Afficher() override { T.push_back("afficher"); }
  void Masquer() override { T.push_back("masquer"); }
  Trace& T;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetreProgression>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TFabriqueEspion : public TObjetInterfacable, public virtual IFabriqueFenetresProgression {
  NV_CLASSE(TFabriqueEspion, TObjetInterfacable)
 public:
  explicit TFabriqueEspion(Trace& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  IPtr<IFenetreProgression> CreerFenetreProgression(const std::string& ACaption,
                                                    TypeStyleFenetreProgression AStyle) override {
    // Recorded before Fabriquer is looked at, so a request that yields no window is traced as
    // well. The style is written as its number.
    T.push_back("creee " + ACaption + " " + std::to_string(static_cast<int>(AStyle)));
    // An empty pointer tells the caller that no window was made, and the caller then uses the
    // default one.
    if (!Fabriquer) return {};
    return IPtr<IFenetreProgression>(Creer<TFenetreProgressionEspion>(T));
  }
  Trace& T;
  // Changed by a test between two calls, without a new registration.
  bool Fabriquer = true;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFabriqueFenetresProgression>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST(Patienter, WithoutAWindowTheProcessingRunsOnceAndItsExceptionPasses) {
  // The rest only makes sense if no other test has left a window registered, so stop here if one
  // is found.
  ASSERT_FALSE(GetFenetrePatience());
  int appels = 0;
  Patienter("Correspondance en cours ...", [&] { ++appels; });
  EXPECT_EQ(appels, 1);
  EXPECT_THROW(Patienter("x", [] { throw std::runtime_error("échec"); }), std::runtime_error);
  // An empty function is accepted and simply not run; calling it would throw
  // std::bad_function_call.
  Patienter("rien", nullptr);
}

TEST(Patienter, ARegisteredWindowShowsTheTextAroundTheProcessing) {
  Trace trace;
  IPtr<TFenetrePatienceEspion> fenetre(Creer<TFenetrePatienceEspion>(trace));
  {
    // Lives until the end of this block, which is what lets the last lines of the test run without
    // a window.
    Enregistrement<IFenetrePatience> enregistrement(static_cast<IFenetrePatience*>(fenetre.get()));
    Patienter("Tri en cours", [&] { trace.push_back("traitement"); });
    EXPECT_EQ(trace, (Trace{"ouverte Tri en cours", "traitement", "fermee"}));
    trace.clear();
    EXPECT_THROW(Patienter("Tri", [] { throw std::runtime_error("échec"); }), std::runtime_error);
    // The exception leaves no "traitement" line, but the window is still closed.
    EXPECT_EQ(trace, (Trace{"ouverte Tri", "fermee"}));
  }
  trace.clear();
  Patienter("après", [&] { trace.push_back("traitement"); });
  EXPECT_EQ(trace, Trace{"traitement"}) << "unregistered: the default again";
}

TEST(FenetreProgression, TheDefaultShowsNothingAndKeepsItsValues) {
  IPtr<IFenetreProgression> fenetre =
      CreerFenetreProgression("Reconstruction", TypeStyleFenetreProgression::DecompteAvecNombre);
  ASSERT_TRUE(fenetre);
  fenetre->SetValeurMax(120);
  fenetre->Afficher();
  // Maximum and value differ, 120 and 110, so a mix-up of the two would show. They are read back
  // after Masquer, which must not reset them.
  fenetre->SetValeur(110);
  fenetre->Masquer();
  // varies: the window is the registered maker's or the default
  auto* defaut = dynamic_cast<TFenetreProgressionSansAffichage*>(fenetre.get());
  ASSERT_NE(defaut, nullptr);
  EXPECT_EQ(defaut->Caption(), "Reconstruction");
  EXPECT_EQ(defaut->Style(), TypeStyleFenetreProgression::DecompteAvecNombre);
  EXPECT_EQ(defaut->ValeurMax(), 120u);
  EXPECT_EQ(defaut->Valeur(), 110u);
}

TEST(FenetreProgression, ARegisteredMakerGetsTheCallsInOrderOrLeavesTheDefault) {
  Trace trace;
  IPtr<TFabriqueEspion> fabrique(Creer<TFabriqueEspion>(trace));
  Enregistrement<IFabriqueFenetresProgression> enregistrement(
      static_cast<IFabriqueFenetresProgression*>(fabrique.get()));
  IPtr<IFenetreProgression> fenetre = CreerFenetreProgression("Mise à jour", TypeStyleFenetreProgression::SansFin);
  fenetre->SetValeurMax(20);
  fenetre->Afficher();
  fenetre->SetValeur(10);
  fenetre->Masquer();
  // The leading 0 after the caption is the number of SansFin. The maximum set before Afficher
  // reaches the window before it is shown.
  EXPECT_EQ(trace, (Trace{"creee Mise à jour 0", "max 20", "afficher", "valeur 10", "masquer"}));

  fabrique->Fabriquer = false;
  IPtr<IFenetreProgression> aucune = CreerFenetreProgression("Autre", TypeStyleFenetreProgression::SansFin);
  // The maker is still registered but returns nothing; the caller must get a usable window all the
  // same, never an empty pointer.
  ASSERT_TRUE(aucune);
  // varies: the window is the registered maker's or the default
  EXPECT_NE(dynamic_cast<TFenetreProgressionSansAffichage*>(aucune.get()), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

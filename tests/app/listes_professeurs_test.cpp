// The teacher lists' sort: without a display framework nothing is sorted and nothing fails; with one,
// the sort runs inside the wait window (or without it), clears the pending flag, and the current
// display's lists are refreshed only when asked and no refresh is under way (a table of cases).
#include "app/listes_professeurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/affichages_listes.h"
#include "app/fenetres_attente.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "core/textes_traduits.h"

namespace nv::test {
namespace NV_FICHIER {

using Trace = std::vector<std::string>;

template <class I>
struct Enregistrement {
  explicit Enregistrement(IInterface* AObjet) { TSingletonDictionnaireExtensions::AjouterExtension(I::IID, AObjet); }
  ~Enregistrement() { TSingletonDictionnaireExtensions::SupprimerExtension(I::IID); }
};

// Writes each sort and each change of the pending flag into the shared trace, which makes their
// order visible. The flag starts as true, so finding it false later proves that it was cleared.
class TListesEspion : public TObjetInterfacable, public virtual IListesProfesseurs {
  NV_CLASSE(TListesEspion, TObjetInterfacable)
 public:
  explicit TListesEspion(Trace& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  void Trier(int32_t AModeTri) override { T.push_back("trier " + std::to_string(AModeTri)); }
  bool TriEnAttente() override { return EnAttente; }
  void SetTriEnAttente(bool AEnAttente) override {
    EnAttente = AEnAttente;
    T.push_back(AEnAttente ? "en attente" : "plus en attente");
  }
  bool ActualisationEnCours() override { return EnCours; }
  // A reference, so the trace must be declared before the spies and outlive them.
  Trace& T;
  bool EnAttente = true, EnCours = false;

 protected:
  // Answers for the interface this spy adds, then leaves the other identifiers to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IListesProfesseurs>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TPatienceEspion : public TObjetInterfacable, public virtual IFenetrePatience {
  NV_CLASSE(TPatienceEspion, TObjetInterfacable)
 public:
  explicit TPatienceEspion(Trace& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  // Runs the work between the two entries, so "trier 0" between "ouverte" and "fermee" proves that
  // the sort took place while the window was open.
  void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) override {
    T.push_back("ouverte " + ATexte);
    ATraitement();
    T.push_back("fermee");
  }
  Trace& T;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetrePatience>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Only the refresh of the current display is recorded; the other methods are there because the
// interface requires them.
class TAffichagesEspion : public TObjetInterfacable, public virtual IAffichagesListes {
  NV_CLASSE(TAffichagesEspion, TObjetInterfacable)
 public:
  explicit TAffichagesEspion(Trace& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  IPtr<IListeAffichee> TableAffichagesListes(uint32_t) override { return {}; }
  int32_t GenreListeAffichageCourant() override { return 2; }
  void ViderSelectionAffichageListe(uint32_t) override {}
  void ViderSelectionsAffichagesListes() override {}
  void ActualiserListesAffichageCourant() override { T.push_back("actualiser courant"); }
  Trace& T;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAffichagesListes>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST(ListesProfesseurs, WithoutADisplayFrameworkNothingIsSorted) {
  // Checks the precondition: with a list registered, the calls below would sort and the test would
  // prove nothing.
  ASSERT_FALSE(GetListesProfesseurs());
  // There is no result to compare; the test passes if both calls return, with the window and
  // refresh flags on and then off.
  TrierLesProfs(0, true, true);
  TrierLesProfs(1, false, false);
}

TEST(ListesProfesseurs, TheSortRunsInTheWaitWindowClearsThePendingFlagAndRefreshesWhenAsked) {
  struct Cas {
    bool patienter, actualiser, actualisationEnCours;
    Trace attendu;
  };
  const std::string texte = "ouverte " + TexteTraduit(CleTexteTriEnCours);
  // In the first case no refresh is asked for. The second has no window and ends with the refresh.
  // The third asks for one while another is under way, so none follows. In all three the flag is
  // cleared after the sort, and after the window has closed if there is one.
  const Cas cas[] = {
      {true, false, false, {texte, "trier 0", "fermee", "plus en attente"}},
      {false, true, false, {"trier 0", "plus en attente", "actualiser courant"}},
      {true, true, true, {texte, "trier 0", "fermee", "plus en attente"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.patienter << c.actualiser << c.actualisationEnCours);
    Trace trace;
    auto* listes = Creer<TListesEspion>(trace);
    // Keeps the list object alive until the last check, which reads it through the plain pointer.
    IPtr<IListesProfesseurs> tenue(listes);
    listes->EnCours = c.actualisationEnCours;
    // These registrations are undone in reverse order at the end of each pass, before "tenue" and
    // the trace are destroyed.
    Enregistrement<IListesProfesseurs> l(listes);
    Enregistrement<IFenetrePatience> p(Creer<TPatienceEspion>(trace));
    Enregistrement<IAffichagesListes> a(Creer<TAffichagesEspion>(trace));
    TrierLesProfs(0, c.patienter, c.actualiser);
    // Comparing the whole trace also excludes extra calls, such as a second sort or an unwanted
    // refresh.
    EXPECT_EQ(trace, c.attendu);
    EXPECT_FALSE(listes->TriEnAttente());
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test

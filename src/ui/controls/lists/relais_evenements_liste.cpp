/*
 * Connects the inner list's events to those of its wrapper, so that handlers set on the wrapper
 * answer for the inner list. `InstallerRelaisEvenements` runs through one table, whose entries
 * each store a closure in one inner event, mostly through `Relayer`. When the event fires, the
 * closure runs the wrapper's preparation if there is one, then the wrapper's handler, or else
 * gives a default answer. The closures refer to the two event structures and the emitter without
 * owning them, so these must outlive any firing of the inner events.
 */
#include "ui/controls/lists/relais_evenements_liste.h"

#include "kernel/xi_courant.h"
#include "ui/controls/lists/gestes_liste.h"
#include "ui/controls/lists/liste_chaines.h"

namespace nv {

namespace {

// An inner event re-raised with AEmetteur as its Sender, after APre; ADefaut when unassigned.
template <typename R, typename... A>
void Relayer(std::function<R(QObject*, A...)>& AInterne, std::function<R(QObject*, A...)>& AExterne, QObject* AEmetteur,
             std::function<void()> APre, R ADefaut) {
  // `AExterne` is held by reference and tested at each firing, so a handler assigned, replaced or
  // removed after installation takes effect without installing again. The preparation and the
  // default are held by value, fixed at installation.
  AInterne = [&AExterne, AEmetteur, APre = std::move(APre), ADefaut](QObject*, A... AArgs) -> R {
    if (APre) APre();
    return AExterne ? AExterne(AEmetteur, AArgs...) : ADefaut;
  };
}
// The overload for events without an answer: no default is needed, and an unset handler leaves
// just the preparation to run. Arguments declared as references stay references, so a handler can
// still write its results into them.
template <typename... A>
void Relayer(std::function<void(QObject*, A...)>& AInterne, std::function<void(QObject*, A...)>& AExterne,
             QObject* AEmetteur, std::function<void()> APre = nullptr) {
  AInterne = [&AExterne, AEmetteur, APre = std::move(APre)](QObject*, A... AArgs) {
    if (APre) APre();
    if (AExterne) AExterne(AEmetteur, AArgs...);
  };
}

// What one row of the table works on.
struct TRelais {
  // The references reach objects of the caller, but the `TRelais` itself lives only during
  // installation. A closure must therefore capture what these members refer to, as `&E = A.E`
  // does, and never the `TRelais`.
  TZyVStringList& I;
  QObject* Emetteur;
  TEvenementsListe& E;
  TEvenementsRelayesListe& R;
  const TPreparationsRelais& P;
};

struct TRelaisEvenement {
  const char* Nom;
  // A plain function pointer, so the table's lambdas can capture nothing and take all they need
  // from `AR`.
  void (*Installer)(const TRelais& AR);
};

// The inner list's events, each with what runs first and the answer when the wrapper's is unset.
const TRelaisEvenement TableRelaisEvenements[] = {
    {"OnClick", [](const TRelais& A) { Relayer(A.I.OnClick, A.E.OnClick, A.Emetteur); }},
    {"OnColumnMoved",
     [](const TRelais& A) { Relayer(A.I.OnColumnMoved, A.R.OnColumnMoved, A.Emetteur, A.P.ColonneDeplacee); }},
    {"OnColWidthsChanged",
     [](const TRelais& A) {
       // The same preparation as for `SurTailleColonneChangee` below: both ways of changing widths
       // bring the wrapper up to date before its handler runs.
       Relayer(A.I.OnColWidthsChanged, A.R.OnColWidthsChanged, A.Emetteur, A.P.LargeursChangees);
     }},
    {"SurTailleColonneChangee",
     [](const TRelais& A) {
       Relayer(A.I.SurTailleColonneChangee, A.R.SurTailleColonneChangee, A.Emetteur, A.P.LargeursChangees);
     }},
    {"OnDblClick", [](const TRelais& A) { Relayer(A.I.OnDblClick, A.E.OnDblClick, A.Emetteur); }},
    {"OnDrawCell", [](const TRelais& A) { Relayer(A.I.OnDrawCell, A.R.OnDrawCell, A.Emetteur); }},
    {"OnZyVHint", [](const TRelais& A) { Relayer(A.I.OnZyVHint, A.E.OnZyVHint, A.Emetteur, nullptr, std::string()); }},
    {"OnPreTopLeftChanged",
     [](const TRelais& A) { Relayer(A.I.OnPreTopLeftChanged, A.R.OnPreTopLeftChanged, A.Emetteur); }},
    {"OnRowCountChanged",
     [](const TRelais& A) {
       // The preparation runs whether or not a handler is set, so the wrapper follows the row
       // count even when nobody listens.
       Relayer(A.I.OnRowCountChanged, A.R.OnRowCountChanged, A.Emetteur, A.P.NombreLignesChange);
     }},
    {"OnRowHeightsChanged",
     [](const TRelais& A) {
       Relayer(A.I.OnRowHeightsChanged, A.R.OnRowHeightsChanged, A.Emetteur, A.P.HauteursChangees);
     }},
    {"OnRowMoved", [](const TRelais& A) { Relayer(A.I.OnRowMoved, A.R.OnRowMoved, A.Emetteur); }},
    {"OnSelectCell", [](const TRelais& A) { Relayer(A.I.OnSelectCell, A.R.OnSelectCell, A.Emetteur); }},
    {"OnTopLeftChanged",
     [](const TRelais& A) { Relayer(A.I.OnTopLeftChanged, A.R.OnTopLeftChanged, A.Emetteur, A.P.HautGaucheChange); }},
    {"SurAccederAuPremier",
     [](const TRelais& A) { Relayer(A.I.SurAccederAuPremier, A.R.SurAccederAuPremier, A.Emetteur, nullptr, false); }},
    {"SurAccederCouleursFantome",
     [](const TRelais& A) {
       // A reference to the list itself, so capturing it by reference stays valid once this lambda
       // has returned.
       TZyVStringList& interne = A.I;
       A.I.SurAccederCouleursFantome = [&interne, &E = A.E, AEmetteur = A.Emetteur,
                                        ADefaut = A.P.CouleursFantomeParDefaut](QObject*, TColor& AFond,
                                                                                TColor& AForme) {
         // Three levels rather than the two of `Relayer`: the wrapper's handler, then the default
         // supplied at installation, then the inner list's own gestures. Exactly one of them runs,
         // and it fills both colours.
         if (E.SurAccederCouleursFantome)
           E.SurAccederCouleursFantome(AEmetteur, AFond, AForme);
         else if (ADefaut)
           ADefaut(AFond, AForme);
         else
           interne.Gestes().AccederCouleursFantomeParDefaut(AFond, AForme);
       };
     }},
    {"SurAccederInfoFantome",
     [](const TRelais& A) {
       // Without a handler the text is empty.
       Relayer(A.I.SurAccederInfoFantome, A.E.SurAccederInfoFantome, A.Emetteur, nullptr, std::string());
     }},
    {"SurAfficherInfos",
     [](const TRelais& A) { Relayer(A.I.SurAfficherInfos, A.R.SurAfficherInfos, A.Emetteur, A.P.AfficherInfos); }},
    {"SurAvancer", [](const TRelais& A) { Relayer(A.I.SurAvancer, A.R.SurAvancer, A.Emetteur, nullptr, false); }},
    {"SurDeplacement", [](const TRelais& A) { Relayer(A.I.SurDeplacement, A.E.SurDeplacement, A.Emetteur); }},
    {"SurModification", [](const TRelais& A) { Relayer(A.I.SurModification, A.E.SurModification, A.Emetteur); }},
    {"SurParseur", [](const TRelais& A) { Relayer(A.I.SurParseur, A.E.SurParseur, A.Emetteur, nullptr, -1); }},
    {"SurContinuerEdition",
     [](const TRelais& A) {
       TZyVStringList& interne = A.I;
       // This event and the two after it are typed with a `TZyVStringList*` sender, which
       // `Relayer` does not accept. They pass on the sender they receive, so the handler is not
       // given the wrapper's emitter here.
       A.I.SurContinuerEdition = [&interne, &E = A.E](TZyVStringList* ASender, TListCoord ACellule,
                                                      TypeToucheDeValidation ATouche, TListCoord& AOffset) {
         // A handler replaces the default entirely; `AOffset` is then the handler's to set, as the
         // default no longer runs.
         if (E.SurContinuerEdition)
           E.SurContinuerEdition(ASender, ACellule, ATouche, AOffset);
         else
           interne.Gestes().ContinuerEditionParDefaut(ACellule, ATouche, AOffset);
       };
     }},
    {"SurTerminerEdition",
     [](const TRelais& A) {
       A.I.SurTerminerEdition = [&E = A.E](TZyVStringList* ASender) {
         if (E.SurTerminerEdition) E.SurTerminerEdition(ASender);
       };
     }},
    {"SurTerminerCreation",
     [](const TRelais& A) {
       A.I.SurTerminerCreation = [&E = A.E](TZyVStringList* ASender) {
         // True without a handler; otherwise the handler's answer is returned as it is.
         return !E.SurTerminerCreation || E.SurTerminerCreation(ASender);
       };
     }},
    {"SurRequeteSelection",
     [](const TRelais& A) { Relayer(A.I.SurRequeteSelection, A.E.SurRequeteSelection, A.Emetteur, nullptr, true); }},
    {"SurRequeteSuppression",
     [](const TRelais& A) {
       // As for the other `SurRequete` events, an unset handler answers true, so a wrapper with no
       // handlers refuses nothing.
       Relayer(A.I.SurRequeteSuppression, A.E.SurRequeteSuppression, A.Emetteur, nullptr, true);
     }},
    {"SurRequeteDeplacement",
     [](const TRelais& A) {
       Relayer(A.I.SurRequeteDeplacement, A.E.SurRequeteDeplacement, A.Emetteur, nullptr, true);
     }},
    {"SurRequeteModification",
     [](const TRelais& A) {
       Relayer(A.I.SurRequeteModification, A.E.SurRequeteModification, A.Emetteur, nullptr, true);
     }},
    {"SurRequeteCreation",
     [](const TRelais& A) { Relayer(A.I.SurRequeteCreation, A.E.SurRequeteCreation, A.Emetteur, nullptr, true); }},
    {"SurRestaurerPointeurs",
     [](const TRelais& A) {
       // Surrounded by the table kernel's debug depth, as every walk of the owner's cursor.
       A.I.SurRestaurerPointeurs = [&R = A.R, AEmetteur = A.Emetteur](QObject*) {
         // Written out because `Relayer` can run something before the handler but nothing after
         // it. The depth goes up by 2 and back down by 2 even when no handler is set, which keeps
         // the two calls balanced.
         XiDbgProfondeur(2);
         if (R.SurRestaurerPointeurs) R.SurRestaurerPointeurs(AEmetteur);
         XiDbgProfondeur(-2);
       };
     }},
    {"SurSauverPointeurs",
     [](const TRelais& A) { Relayer(A.I.SurSauverPointeurs, A.R.SurSauverPointeurs, A.Emetteur); }},
    {"SurSelection", [](const TRelais& A) { Relayer(A.I.SurSelection, A.R.SurSelection, A.Emetteur); }},
    {"SurSuppression", [](const TRelais& A) { Relayer(A.I.SurSuppression, A.E.SurSuppression, A.Emetteur); }},
};

}  // namespace

// Whatever handlers the inner list already had on these events are replaced, so a handler meant to
// be kept belongs on the wrapper's structures. Changing `APreparations` afterwards has no effect,
// since its functions were copied into the closures.
void InstallerRelaisEvenements(TZyVStringList& AInterne, QObject& AEmetteur, TEvenementsListe& AEvenements,
                               TEvenementsRelayesListe& ARelayes, const TPreparationsRelais& APreparations) {
  const TRelais relais{AInterne, &AEmetteur, AEvenements, ARelayes, APreparations};
  // The order is free here, since no two entries write the same inner event.
  for (const TRelaisEvenement& ligne : TableRelaisEvenements) ligne.Installer(relais);
}

std::vector<std::string> NomsRelaisEvenements() {
  std::vector<std::string> noms;
  // Read from the table that installs the relays, so a new entry appears here by itself; the names
  // play no part in the installation.
  for (const TRelaisEvenement& ligne : TableRelaisEvenements) noms.emplace_back(ligne.Nom);
  return noms;
}

}  // namespace nv

// Tests of the table of events both wrappers of a string list re-raise (the skinned list, the sorted
// string list), one row per event: unassigned, the inner list's event gives the table's answer; assigned,
// the wrapper's event is raised once, with the wrapper as sender (the inner list for the edition events),
// the arguments passed through and its answer returned; the layout runs first for the events that ask
// it, and only those. The rows must name every event of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ui/controls/lists/gestes_liste.h"
#include "ui/controls/lists/liste_triee.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/lists/relais_evenements_liste.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// As a base class it is constructed before the fixture's own members, so the Qt application exists
// by the time the wrapper, a widget, is built. Creating it in SetUp would come too late, since
// gtest calls SetUp after the fixture's members are constructed.
struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

// What a row's handler writes: who sent it ("L" the wrapper, "I" the inner list), then its arguments.
struct TContexte {
  // Both are compared by address with the sender a handler receives; the fixture's constructor
  // fills them in before a handler is assigned.
  QObject* Liste = nullptr;
  QObject* Interne = nullptr;
  // Appended to, never overwritten, so an event raised twice shows as a doubled entry,
  // "L(1,2)L(1,2)" for instance, and fails the comparison. The test that reads it empties it for
  // each row.
  std::string Journal;
  // Run by every handler first.
  std::function<void()> AuGestionnaire;

  // The hook runs before anything is written, so it sees the widgets as they are when the handler
  // is entered. A sender that is neither of the two known objects is logged as "?", which no row
  // expects.
  void Noter(QObject* AEmetteur, const std::string& AArguments = "") {
    if (AuGestionnaire) AuGestionnaire();
    Journal += (AEmetteur == Liste ? "L" : AEmetteur == Interne ? "I" : "?") + AArguments;
  }
};

// Both numbers stay visible and in order, so swapped arguments change the text: (1, 2) gives
// "(1,2)" and (2, 1) gives "(2,1)".
std::string Texte(int32_t A, int32_t B) { return "(" + std::to_string(A) + "," + std::to_string(B) + ")"; }
std::string Texte(TListCoord A) { return Texte(A.X, A.Y); }
// One digit, so that an answer can be appended straight to the journal: a refusal after "L(2,3)"
// reads "L(2,3)0".
std::string Texte(bool A) { return A ? "1" : "0"; }

// One event as data, so that the tests can run the same steps over the whole table. The members
// are plain function pointers, which means the lambdas of a row capture nothing and reach the list
// and the context through their parameters; the handlers they install do capture the context, by
// reference.
struct TLigne {
  const char* Nom;
  // The wrapper comes in twice, once as each of the two sets of events it offers. A row assigns
  // its handler on the one that declares the event: E or R.
  void (*Brancher)(TEvenementsListe& E, TEvenementsRelayesListe& R, TContexte& C);
  // The inner list's event raised; its answer.
  std::string (*Declencher)(TZyVStringList& I);
  // The answer with nothing assigned; null when it is each wrapper's own.
  const char* SansGestionnaire;
  // The journal and the answer with the wrapper's event assigned.
  const char* AvecGestionnaire;
};

// A request: the cell, refused.
#define NV_REQUETE(NOM)                                                                         \
  {                                                                                             \
#NOM,                                                                                         \
   [](TEvenementsListe& E, TEvenementsRelayesListe&, TContexte& C) {                             \
     E.NOM = [&C](QObject* S, TListCoord A) {                                                    \
       C.Noter(S, Texte(A));                                                                     \
       return false;                                                                             \
     };                                                                                          \
   },                                                                                            \
   [](TZyVStringList& I) { return Texte(I.NOM(&I, {2, 3})); }, "1", "L(2,3)0" \
  }
// A notification with its sender only, from E (the gestures') or R (the others).
#define NV_NOTIFICATION(NOM, DE)                                                                     \
  {                                                                                                  \
#NOM, [](TEvenementsListe& E, TEvenementsRelayesListe& R, TContexte& C) {                          \
     (void)E;                                                                                          \
     (void)R;                                                                                          \
     DE.NOM = [&C](QObject* S) { C.Noter(S); };                                                        \
   },                                                                                                  \
   [](TZyVStringList& I) {                                                                             \
     I.NOM(&I);                                                                                        \
     return std::string();                                                                             \
   },                                                                                                  \
   "", "L" \
  }

// The order of the rows counts: their names are compared, as a sequence, with the table's. Where
// an event has an answer, the handler gives one that differs from the default, so a relay that
// calls the handler but drops its answer fails. The expected text is the journal followed by that
// answer: for a request, "L(2,3)" then "0".
const TLigne Lignes[] = {
    NV_NOTIFICATION(OnClick, E),
    {"OnColumnMoved",
     [](TEvenementsListe&, TEvenementsRelayesListe& R, TContexte& C) {
       // The two indexes raised are different, 1 and 2, so a relay that crossed them would give
       // "L(2,1)".
       R.OnColumnMoved = [&C](QObject* S, int32_t A, int32_t B) { C.Noter(S, Texte(A, B)); };
     },
     [](TZyVStringList& I) {
       I.OnColumnMoved(&I, 1, 2);
       return std::string();
     },
     "", "L(1,2)"},
    NV_NOTIFICATION(OnColWidthsChanged, R),
    {"SurTailleColonneChangee",
     [](TEvenementsListe&, TEvenementsRelayesListe& R, TContexte& C) {
       // The single unsigned argument is written without brackets, hence "L4".
       R.SurTailleColonneChangee = [&C](QObject* S, uint32_t A) { C.Noter(S, std::to_string(A)); };
     },
     [](TZyVStringList& I) {
       I.SurTailleColonneChangee(&I, 4);
       return std::string();
     },
     "", "L4"},
    NV_NOTIFICATION(OnDblClick, E),
    {"OnDrawCell",
     [](TEvenementsListe&, TEvenementsRelayesListe& R, TContexte& C) {
       // The rectangle is passed by reference and the handler widens it to 9. Reading 9 back at
       // the place of the call proves that the relay hands on the caller's own rectangle and not a
       // copy.
       R.OnDrawCell = [&C](QObject* S, int32_t A, int32_t B, QRect& ARect, TListZyVDrawState) {
         C.Noter(S, Texte(A, B));
         ARect.setWidth(9);
       };
     },
     [](TZyVStringList& I) {
       // The width starts at 5, which is also the answer expected with no handler: the unassigned
       // event must leave the rectangle as it came.
       QRect rect(0, 0, 5, 5);
       I.OnDrawCell(&I, 1, 2, rect, {});
       return std::to_string(rect.width());
     },
     "5", "L(1,2)9"},
    {"OnZyVHint",
     [](TEvenementsListe& E, TEvenementsRelayesListe&, TContexte& C) {
       // The text returned must travel back through the relay: "h" here, against an empty string
       // when nothing is assigned.
       E.OnZyVHint = [&C](QObject* S, int32_t A, int32_t B) {
         C.Noter(S, Texte(A, B));
         return std::string("h");
       };
     },
     [](TZyVStringList& I) { return I.OnZyVHint(&I, 1, 0); }, "", "L(1,0)h"},
    {"OnPreTopLeftChanged",
     [](TEvenementsListe&, TEvenementsRelayesListe& R, TContexte& C) {
       // The coordinates share their X and differ in Y, 1 then 3, so exchanging them would show in
       // the journal.
       R.OnPreTopLeftChanged = [&C](QObject* S, TListCoord A, TListCoord B) { C.Noter(S, Texte(A) + Texte(B)); };
     },
     [](TZyVStringList& I) {
       I.OnPreTopLeftChanged(&I, {0, 1}, {0, 3});
       return std::string();
     },
     "", "L(0,1)(0,3)"},
    NV_NOTIFICATION(OnRowCountChanged, R),
    NV_NOTIFICATION(OnRowHeightsChanged, R),
    {"OnRowMoved",
     [](TEvenementsListe&, TEvenementsRelayesListe& R, TContexte& C) {
       R.OnRowMoved = [&C](QObject* S, int32_t A, int32_t B) { C.Noter(S, Texte(A, B)); };
     },
     [](TZyVStringList& I) {
       I.OnRowMoved(&I, 3, 1);
       return std::string();
     },
     "", "L(3,1)"},
    {"OnSelectCell",
     [](TEvenementsListe&, TEvenementsRelayesListe& R, TContexte& C) {
       // The answer goes out through the reference, not a return value; the handler turns it to
       // false to contradict the value the caller put in.
       R.OnSelectCell = [&C](QObject* S, int32_t A, int32_t B, bool& APeut) {
         C.Noter(S, Texte(A, B));
         APeut = false;
       };
     },
     [](TZyVStringList& I) {
       // Starting from true, the unassigned event must leave the cell selectable ("1"), while the
       // handler's refusal must come back as "0".
       bool peut = true;
       I.OnSelectCell(&I, 2, 5, peut);
       return Texte(peut);
     },
     "1", "L(2,5)0"},
    NV_NOTIFICATION(OnTopLeftChanged, R),
    {"SurAccederAuPremier",
     [](TEvenementsListe&, TEvenementsRelayesListe& R, TContexte& C) {
       // Answers true because the default is false; an answer lost on the way would read "0".
       R.SurAccederAuPremier = [&C](QObject* S, TListCoord A) {
         C.Noter(S, Texte(A));
         return true;
       };
     },
     [](TZyVStringList& I) {
       return Texte(I.SurAccederAuPremier(&I, {0, 1}));
     },
     "0", "L(0,1)1"},
    {"SurAccederCouleursFantome",
     [](TEvenementsListe& E, TEvenementsRelayesListe&, TContexte& C) {
       // Two different values, written in a fixed order, give "12"; were the two references
       // crossed, the text would be "21".
       E.SurAccederCouleursFantome = [&C](QObject* S, TColor& AFond, TColor& AForme) {
         C.Noter(S);
         AFond = 1;
         AForme = 2;
       };
     },
     [](TZyVStringList& I) {
       // Raised with nothing assigned, the colours depend on the wrapper, so the row has a null
       // default and the first comparison is skipped for it. The sorted list's default has its own
       // test at the end.
       TColor fond = 0, forme = 0;
       I.SurAccederCouleursFantome(&I, fond, forme);
       return std::to_string(fond) + std::to_string(forme);
     },
     nullptr, "L12"},
    {"SurAccederInfoFantome",
     [](TEvenementsListe& E, TEvenementsRelayesListe&, TContexte& C) {
       E.SurAccederInfoFantome = [&C](QObject* S, int32_t A, int32_t B) {
         C.Noter(S, Texte(A, B));
         return std::string("g");
       };
     },
     [](TZyVStringList& I) { return I.SurAccederInfoFantome(&I, 1, 2); }, "", "L(1,2)g"},
    NV_NOTIFICATION(SurAfficherInfos, R),
    {"SurAvancer",
     [](TEvenementsListe&, TEvenementsRelayesListe& R, TContexte& C) {
       // As with the other yes/no events whose default is false, the handler says true so that the
       // two passes differ.
       R.SurAvancer = [&C](QObject* S, TListCoord A) {
         C.Noter(S, Texte(A));
         return true;
       };
     },
     [](TZyVStringList& I) {
       return Texte(I.SurAvancer(&I, {0, 2}));
     },
     "0", "L(0,2)1"},
    {"SurDeplacement",
     [](TEvenementsListe& E, TEvenementsRelayesListe&, TContexte& C) {
       // The button and the modifier are reduced to a digit each, 1 when the value raised arrives
       // unchanged. The "11" after "(7,8)" therefore means that both came through.
       E.SurDeplacement = [&C](QObject* S, Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int32_t X,
                               int32_t Y) {
         C.Noter(S, Texte(X, Y) + Texte(AButton == Qt::RightButton) + Texte(AShift == Qt::ShiftModifier));
       };
     },
     [](TZyVStringList& I) {
       I.SurDeplacement(&I, Qt::RightButton, Qt::ShiftModifier, 7, 8);
       return std::string();
     },
     "", "L(7,8)11"},
    NV_NOTIFICATION(SurModification, E),
    {"SurParseur",
     [](TEvenementsListe& E, TEvenementsRelayesListe&, TContexte& C) {
       // The text argument goes into the journal and the number is the answer: "L", then "ab",
       // then 7. Without a handler the answer is -1.
       E.SurParseur = [&C](QObject* S, const std::string& A) {
         C.Noter(S, A);
         return 7;
       };
     },
     [](TZyVStringList& I) { return std::to_string(I.SurParseur(&I, "ab")); }, "-1", "Lab7"},
    {"SurContinuerEdition",
     [](TEvenementsListe& E, TEvenementsRelayesListe&, TContexte& C) {
       // The sender is typed as a string list here, not as a QObject: the handler receives the
       // inner list itself, logged "I". The offset is an output, overwritten with (5,6).
       E.SurContinuerEdition = [&C](TZyVStringList* S, TListCoord A, TypeToucheDeValidation, TListCoord& AOffset) {
         C.Noter(S, Texte(A));
         AOffset = {5, 6};
       };
     },
     [](TZyVStringList& I) {
       // Nothing is put into the offset before the event is raised; with no handler the relay
       // itself must produce (1,0), one column on and the same row.
       TListCoord offset;
       I.SurContinuerEdition(&I, {0, 1}, TypeToucheDeValidation::tvTabulationAvant, offset);
       return Texte(offset);
     },
     "(1,0)", "I(0,1)(5,6)"},
    {"SurTerminerEdition",
     [](TEvenementsListe& E, TEvenementsRelayesListe&, TContexte& C) {
       E.SurTerminerEdition = [&C](TZyVStringList* S) { C.Noter(S); };
     },
     [](TZyVStringList& I) {
       I.SurTerminerEdition(&I);
       return std::string();
     },
     "", "I"},
    {"SurTerminerCreation",
     [](TEvenementsListe& E, TEvenementsRelayesListe&, TContexte& C) {
       // Returns false against a default of true, so the expected text ends in 0.
       E.SurTerminerCreation = [&C](TZyVStringList* S) {
         C.Noter(S);
         return false;
       };
     },
     [](TZyVStringList& I) { return Texte(I.SurTerminerCreation(&I)); }, "1", "I0"},
    NV_REQUETE(SurRequeteSelection),
    NV_REQUETE(SurRequeteSuppression),
    NV_REQUETE(SurRequeteDeplacement),
    NV_REQUETE(SurRequeteModification),
    NV_REQUETE(SurRequeteCreation),
    NV_NOTIFICATION(SurRestaurerPointeurs, R),
    NV_NOTIFICATION(SurSauverPointeurs, R),
    NV_NOTIFICATION(SurSelection, R),
    NV_NOTIFICATION(SurSuppression, E),
};

#undef NV_REQUETE
#undef NV_NOTIFICATION

// Declared without a body on purpose of the specializations below: a wrapper added to the list of
// types without its own set of events does not compile.
template <class TListe>
struct TDisposition;
// The events after which each wrapper lays its parts out before raising its own.
template <>
struct TDisposition<TNvSkinListe> {
  // The names are matched as text against the rows' names, so they must be spelt exactly as in the
  // table.
  static std::set<std::string> Evenements() {
    return {"OnColumnMoved", "OnColWidthsChanged", "SurTailleColonneChangee", "OnRowHeightsChanged",
            "OnTopLeftChanged"};
  }
};
template <>
struct TDisposition<TZyVSortedStringList> {
  static std::set<std::string> Evenements() {
    // The row heights event is absent here, unlike in the skinned list's set: for this wrapper the
    // test requires that it be raised with no layout before it.
    return {"OnColumnMoved", "OnColWidthsChanged", "SurTailleColonneChangee", "OnTopLeftChanged"};
  }
};

// Run once for each wrapper type. gtest builds a new fixture for each test, so handlers assigned
// in one test are gone in the next.
template <class TListe>
class RelaisEvenementsListe : public ::testing::Test, private TApplicationAvant {
 protected:
  // The wrapper is given a real size and shown, so that its layout has room to place the inner
  // list somewhere other than the 10 x 10 rectangle the layout test forces on it.
  RelaisEvenementsListe() {
    FListe.resize(300, 200);
    FListe.show();
    FContexte.Liste = &FListe;
    FContexte.Interne = &FListe.Liste();
  }
  TListe FListe;
  TContexte FContexte;
};

using Listes = ::testing::Types<TNvSkinListe, TZyVSortedStringList>;
// Each test below is instantiated for both wrappers; inside it, TypeParam is the wrapper's type
// and inherited members need this->.
TYPED_TEST_SUITE(RelaisEvenementsListe, Listes);

// Compares whole vectors: a missing row, an extra one, a duplicate or a different order fails.
// This is what keeps the two loops below from silently passing over a new event.
TYPED_TEST(RelaisEvenementsListe, LesLignesNommentChaqueEvenement) {
  std::vector<std::string> lignes;
  for (const TLigne& ligne : Lignes) lignes.emplace_back(ligne.Nom);
  EXPECT_EQ(lignes, NomsRelaisEvenements());
}

// Each row is raised twice, and the order matters: first with its event unassigned, to read the
// default answer, then after Brancher. Once assigned, a handler stays in place for the rest of the
// loop.
TYPED_TEST(RelaisEvenementsListe, ChaqueEvenementRelaye) {
  TZyVStringList& interne = this->FListe.Liste();
  for (const TLigne& ligne : Lignes) {
    SCOPED_TRACE(ligne.Nom);
    ASSERT_NO_FATAL_FAILURE({
      const std::string sans = ligne.Declencher(interne);
      if (ligne.SansGestionnaire) {
        EXPECT_EQ(sans, ligne.SansGestionnaire);
      }
    });
    // Drops what earlier rows wrote, so that the comparison covers the raise below alone.
    this->FContexte.Journal.clear();
    ligne.Brancher(this->FListe, this->FListe, this->FContexte);
    const std::string avec = ligne.Declencher(interne);
    // One comparison checks the sender, the arguments, the number of calls and the answer. For
    // SurParseur, "Lab" + "7" must equal "Lab7".
    EXPECT_EQ(this->FContexte.Journal + avec, ligne.AvecGestionnaire);
  }
}

// The inner list is moved out of place before each event; if the handler finds it elsewhere, the
// wrapper has laid its parts out before raising its own event.
TYPED_TEST(RelaisEvenementsListe, LaDispositionPrecedeSeulementSesEvenements) {
  TZyVStringList& interne = this->FListe.Liste();
  const QRect deplacee(0, 0, 10, 10);
  bool disposee = false;
  // Evaluated inside the handler, not after the raise: a layout done once the handler has returned
  // would not count.
  this->FContexte.AuGestionnaire = [&] { disposee = interne.geometry() != deplacee; };
  const std::set<std::string> attendus = TDisposition<TypeParam>::Evenements();
  for (const TLigne& ligne : Lignes) {
    SCOPED_TRACE(ligne.Nom);
    ligne.Brancher(this->FListe, this->FListe, this->FContexte);
    // Moving comes before the reset below: should the move set off a handler left by an earlier
    // row, the flag it writes is cleared before the event under test.
    interne.setGeometry(deplacee);
    disposee = false;
    ligne.Declencher(interne);
    // Checks both directions: a listed event without a layout fails, and so does a layout for an
    // event not listed. A handler that is never called leaves the flag false, which the previous
    // test catches for the events not listed.
    EXPECT_EQ(disposee, attendus.count(ligne.Nom) == 1);
  }
}

// Unassigned, the sorted list's ghost takes the inner list's own colours; the skinned list's own
// default is that of its tests (nv_skin_liste_test.cpp).
TEST(RelaisEvenementsListeTriee, CouleursFantomeDeLaListeInterne) {
  test::AssurerApplicationQt();
  TZyVSortedStringList liste;
  // The two pairs start from different values, 0 and 1, so the comparison cannot succeed if
  // neither call writes anything.
  TColor fond = 0, forme = 0, fondInterne = 1, formeInterne = 1;
  liste.Liste().SurAccederCouleursFantome(&liste.Liste(), fond, forme);
  liste.Liste().Gestes().AccederCouleursFantomeParDefaut(fondInterne, formeInterne);
  EXPECT_EQ(fond, fondInterne);
  EXPECT_EQ(forme, formeInterne);
}

}  // namespace NV_FICHIER

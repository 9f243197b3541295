// The events of a string list re-raised by the control that wraps it (the skinned list, the sorted
// string list), through one table for both (`InstallerRelaisEvenements`): each of the inner list's
// events is taken, the wrapper's work for it done first (`TPreparationsRelais`), then the wrapper's
// event of the same name raised with the wrapper as the sender, or the answer given when it is
// unassigned: a request granted, no type-ahead row (-1), no ghost text or title hint, no first row and
// no next row for the owner's cursor, a creation that goes on, the inner list's own continuation and
// ghost colours (unless the wrapper gives its own). The edition events keep the inner list as sender.
// The owner's cursor is restored inside the table kernel's debug depth (+2, then -2).
//
// The wrapper's own events: those of the list's gestures (`TEvenementsListe`) and the others
// (`TEvenementsRelayesListe`), both mixed into the wrapper.
//
// Ownership: the inner list keeps the relays; the wrapper outlives its inner list. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QRect>

#include "core/couleurs.h"
#include "ui/controls/lists/evenements_liste.h"
#include "ui/controls/lists/liste_dessinee.h"

namespace nv {

class TZyVStringList;

struct TEvenementsRelayesListe {
  std::function<void(QObject* ASender)> SurSelection;
  std::function<void(QObject* ASender)> SurAfficherInfos;
  std::function<void(QObject* ASender)> SurSauverPointeurs;
  std::function<bool(QObject* ASender, TListCoord ACellule)> SurAccederAuPremier;
  std::function<bool(QObject* ASender, TListCoord ACellule)> SurAvancer;
  std::function<void(QObject* ASender)> SurRestaurerPointeurs;
  std::function<void(QObject* ASender, int32_t ACol, int32_t ARow, QRect& ARect, TListZyVDrawState AEtat)> OnDrawCell;
  std::function<void(QObject* ASender, int32_t AFromIndex, int32_t AToIndex)> OnColumnMoved;
  std::function<void(QObject* ASender, int32_t AFromIndex, int32_t AToIndex)> OnRowMoved;
  std::function<void(QObject* ASender, int32_t ACol, int32_t ARow, bool& ACanSelect)> OnSelectCell;
  std::function<void(QObject* ASender)> OnColWidthsChanged;
  std::function<void(QObject* ASender, uint32_t ANumero)> SurTailleColonneChangee;
  std::function<void(QObject* ASender)> OnRowHeightsChanged;
  std::function<void(QObject* ASender)> OnRowCountChanged;
  std::function<void(QObject* ASender, TListCoord AOld, TListCoord ANew)> OnPreTopLeftChanged;
  std::function<void(QObject* ASender)> OnTopLeftChanged;
};

// What the wrapper does before it re-raises an event; unset does nothing first.
struct TPreparationsRelais {
  std::function<void()> ColonneDeplacee;     // OnColumnMoved
  std::function<void()> LargeursChangees;    // OnColWidthsChanged, SurTailleColonneChangee
  std::function<void()> NombreLignesChange;  // OnRowCountChanged
  std::function<void()> HauteursChangees;    // OnRowHeightsChanged
  std::function<void()> HautGaucheChange;    // OnTopLeftChanged
  std::function<void()> AfficherInfos;       // SurAfficherInfos
  // The ghost's colours when SurAccederCouleursFantome is unassigned; unset: the inner list's own.
  std::function<void(TColor& ACouleurFond, TColor& ACouleurForme)> CouleursFantomeParDefaut;
};

// Every event of AInterne re-raised from AEvenements and ARelayes with AEmetteur as the sender; the
// three outlive AInterne.
void InstallerRelaisEvenements(TZyVStringList& AInterne, QObject& AEmetteur, TEvenementsListe& AEvenements,
                               TEvenementsRelayesListe& ARelayes, const TPreparationsRelais& APreparations);
// The names of the events re-raised, in table order.
std::vector<std::string> NomsRelaisEvenements();

}  // namespace nv

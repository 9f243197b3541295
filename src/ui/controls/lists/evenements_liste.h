// The events and settings of the owner-drawn list's gestures (gestes_liste.h): the owner's answers to
// the list's requests (may this row be selected, deleted, moved, modified, created?), the work the
// owner does on a deletion, a move, a modification and at the end of an edition, the type-ahead look-up,
// the drag ghost's text and colours, the title hints, and the clicks. An unset request grants it; an
// unset event is not raised.
//
// Plain data mixed into the list widget; the gestures read and raise them. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <Qt>

#include "core/couleurs.h"
#include "ui/controls/lists/info_colonne.h"
#include "ui/controls/lists/modele_liste.h"

class QMenu;
class QObject;

namespace nv {

class TZyVStringList;

// Sender, cell; the answer (granted when unset).
using TRequeteListeEvent = std::function<bool(QObject* ASender, TListCoord ACellule)>;

struct TEvenementsListe {
  TRequeteListeEvent SurRequeteSelection;
  TRequeteListeEvent SurRequeteSuppression;
  TRequeteListeEvent SurRequeteDeplacement;
  TRequeteListeEvent SurRequeteModification;
  TRequeteListeEvent SurRequeteCreation;
  std::function<void(QObject* ASender)> SurSuppression;
  std::function<void(QObject* ASender)> SurModification;
  std::function<void(QObject* ASender, Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int32_t X, int32_t Y)>
      SurDeplacement;
  // The type-ahead text: the data row number it designates, negative for none.
  std::function<int32_t(QObject* ASender, const std::string& AChaine)> SurParseur;
  std::function<void(TZyVStringList* ASender, TListCoord ACellule, TypeToucheDeValidation AToucheFinale,
                     TListCoord& AOffsetSuivant)>
      SurContinuerEdition;
  std::function<void(TZyVStringList* ASender)> SurTerminerEdition;
  // Whether the creation goes on with a new row (true when unset).
  std::function<bool(TZyVStringList* ASender)> SurTerminerCreation;
  std::function<std::string(QObject* ASender, int32_t ACol, int32_t ARow)> SurAccederInfoFantome;
  std::function<void(QObject* ASender, TColor& ACouleurFond, TColor& ACouleurForme)> SurAccederCouleursFantome;
  std::function<std::string(QObject* ASender, int32_t ACol, int32_t ARow)> OnZyVHint;
  std::function<void(QObject* ASender)> OnClick;
  std::function<void(QObject* ASender)> OnDblClick;

  // The rows may be edited, deleted by a drag, created.
  bool Editable = true;
  // Title hints follow the right button.
  bool ShowZyVHint = false;
  // The ghost names the row under the pointer while it moves.
  bool ShowZyvLigne = false;
  // Opened by a right click on a selected row; not owned.
  QMenu* PopupMenu = nullptr;
};

}  // namespace nv

// The context menu built from a form's own menu items (`TMenuContextuel`): entries (`TMenuContextuelItem`)
// point to existing items, each with a group and a rank; just before the popup menu opens, the
// entries are sorted by group, rank and caption (the French order ignoring case), a separator stands
// between two groups, each entry becomes a copy of its item (caption, click, enabled state, picture,
// tag, sub-items; hidden when the item or an item above it is hidden or disabled), and the menu takes
// the gradient colours of the skin of the control it pops up for (none without skin data).
//
// A copy's click triggers the form's item, so it runs the same command with the item's own tag. A
// form may still change the entries in OnBeforePopup; SurInitPopup follows the building.
//
// Ownership: the context menu owns its entry list (and so the entries); the popup menu, the form's
// items and the image list are the form's; the copies belong to the popup menu, which rebuilds them at
// each opening. It is freed by its owner, never by reference counting. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QPointer>

#include "core/objet_interfacable.h"
#include "ui/controls/skinned/nv_popup_menu.h"

namespace nv {

class TMenuContextuelItem {
 public:
  TMenuContextuelItem(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang, int32_t AImageInd, int32_t AImageEna,
                      std::string ACaption)
      : FMenuItem(AMenuItem),
        FGroupe(AGroupe),
        FCaption(std::move(ACaption)),
        FImageInd(AImageInd),
        FImageEna(AImageEna),
        FRang(ARang) {}
  QAction* MenuItem() const { return FMenuItem; }
  uint32_t Groupe() const { return FGroupe; }
  uint32_t Rang() const { return FRang; }
  // Its own caption, else its item's.
  std::string CaptionAffichee() const;
  const std::string& Caption() const { return FCaption; }
  int32_t ImageInd() const { return FImageInd; }
  int32_t ImageEna() const { return FImageEna; }

 private:
  QPointer<QAction> FMenuItem;  // not owned
  uint32_t FGroupe;
  std::string FCaption;
  int32_t FImageInd;  // -1: the item's own picture number
  int32_t FImageEna;  // shown instead when the item is disabled
  uint32_t FRang;
};

class TListeMenuContextuelItem {
 public:
  TMenuContextuelItem* Ajouter(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang, const std::string& ACaption,
                               int32_t AImageInd, int32_t AImageEna);
  size_t Count() const { return FItems.size(); }
  TMenuContextuelItem& Items(size_t AIndex) const { return *FItems.at(AIndex); }
  void Clear() { FItems.clear(); }
  // Sorted by group, rank, then caption.
  void Trier();
  const TListeImagesMenu* ImageList() const { return FImageList; }
  void SetImageList(const TListeImagesMenu* AImageList) { FImageList = AImageList; }

 private:
  std::vector<std::unique_ptr<TMenuContextuelItem>> FItems;
  const TListeImagesMenu* FImageList = nullptr;  // not owned
};

class TMenuContextuel : public TObjetInterfacable {
  NV_CLASSE(TMenuContextuel, TObjetInterfacable)
 public:
  // Takes the popup menu's OnInitBeforePopup, items 20 high and separators 10.
  explicit TMenuContextuel(TNvPopupMenu* APopupMenu);
  ~TMenuContextuel() override;

  TListeMenuContextuelItem& ItemListe() { return FItemListe; }
  TNvPopupMenu* PopupMenu() const { return FPopupMenu; }
  // The popup menu's items and every entry removed.
  void Vider();
  // An entry for the item; a rank of 0 stands for the number of entries.
  void AjouterMenuItem(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang);
  // A new item of the popup menu with its entry, for the form to give its caption and click; nil when
  // the entry cannot be added (the item stays the popup menu's).
  QAction* AjouterMenuItem(uint32_t AGroupe, uint32_t ARang);
  // The entries of AListe whose group is among AGroupes, in AListe's order; its image list when this
  // menu has none.
  void AjouterMenuGeneral(std::initializer_list<uint32_t> AGroupes, const TListeMenuContextuelItem& AListe);
  // What the popup menu runs just before opening (see above).
  void InitialiserPopup(QObject* ASender);

  std::function<void(TMenuContextuel* ASender)> OnBeforePopup;
  TNotifyEventControle SurInitPopup;  // the popup menu as sender

 protected:
  // Copies an item tree: caption, click, visibility, enabled state, pictures, tag, sub-items.
  virtual void CopierMenuItem(QAction* ASource, QAction*& ACible);
  virtual QAction* CreerMenuItem(QObject* AOwner);

 private:
  void AjouterEntree(const TMenuContextuelItem& AEntree);

  QPointer<TNvPopupMenu> FPopupMenu;  // not owned
  TListeMenuContextuelItem FItemListe;
};

}  // namespace nv

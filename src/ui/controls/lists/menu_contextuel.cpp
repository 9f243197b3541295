// The context menu built from a form's menu items (see menu_contextuel.h).
#include "ui/controls/lists/menu_contextuel.h"

#include <algorithm>

#include "core/chaines.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/nvbs_skin_data.h"

namespace nv {

// The stored caption wins whenever it isn't empty. Otherwise the text is read from the item at
// each call, so a caption the form changes later shows at the next opening. An entry whose item
// has been destroyed reads as a null QPointer and gives its own caption, empty or not.
std::string TMenuContextuelItem::CaptionAffichee() const {
  if (!FCaption.empty() || !FMenuItem) return FCaption;
  return FMenuItem->text().toStdString();
}

// The returned pointer survives later additions and Trier, because the vector moves the
// unique_ptrs and not the entries. It dangles after Clear.
TMenuContextuelItem* TListeMenuContextuelItem::Ajouter(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang,
                                                       const std::string& ACaption, int32_t AImageInd,
                                                       int32_t AImageEna) {
  FItems.push_back(std::make_unique<TMenuContextuelItem>(AMenuItem, AGroupe, ARang, AImageInd, AImageEna, ACaption));
  return FItems.back().get();
}

void TListeMenuContextuelItem::Trier() {
  // The stable sort leaves entries equal in all three keys in the order they were added. As
  // (group, rank), (2,1) (1,5) (1,3) becomes (1,3) (1,5) (2,1).
  std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) {
    if (a->Groupe() != b->Groupe()) return a->Groupe() < b->Groupe();
    if (a->Rang() != b->Rang()) return a->Rang() < b->Rang();
    return ComparerChainesSelonLocale(a->CaptionAffichee(), b->CaptionAffichee(), TypeComparaisonLocale::IgnorerCasse) <
           0;
  });
}

TMenuContextuel::TMenuContextuel(TNvPopupMenu* APopupMenu) : TObjetInterfacable(false), FPopupMenu(APopupMenu) {
  // The hook captures this, so the destructor has to take it back from a popup menu that outlives
  // this object.
  FPopupMenu->OnInitBeforePopup = [this](QObject* ASender) { InitialiserPopup(ASender); };
  FPopupMenu->SetMenuItemHeight(20);
  FPopupMenu->SetSeparatorHeight(10);
}

TMenuContextuel::~TMenuContextuel() {
  if (FPopupMenu) FPopupMenu->OnInitBeforePopup = nullptr;
}

void TMenuContextuel::Vider() {
  if (FPopupMenu) FPopupMenu->clear();
  FItemListe.Clear();
}

void TMenuContextuel::AjouterMenuItem(QAction* AMenuItem, uint32_t AGroupe, uint32_t ARang) {
  // Entries added to an empty list with rank 0 get ranks 0, 1, 2 and so keep their order of
  // addition within a group.
  const auto rang = ARang == 0 ? static_cast<uint32_t>(FItemListe.Count()) : ARang;
  FItemListe.Ajouter(AMenuItem, AGroupe, rang, std::string(), -1, -1);
}

QAction* TMenuContextuel::AjouterMenuItem(uint32_t AGroupe, uint32_t ARang) {
  // The new item has the popup menu as parent but is not among its actions, so the clear() at each
  // opening leaves it alive as the source to copy from.
  QAction* action = CreerMenuItem(FPopupMenu);
  try {
    AjouterMenuItem(action, AGroupe, ARang);
  } catch (...) {
    // The item stays the popup menu's; the form gets none.
    return nullptr;
  }
  return action;
}

void TMenuContextuel::AjouterMenuGeneral(std::initializer_list<uint32_t> AGroupes,
                                         const TListeMenuContextuelItem& AListe) {
  for (size_t i = 0; i < AListe.Count(); ++i) {
    const TMenuContextuelItem& entree = AListe.Items(i);
    if (std::find(AGroupes.begin(), AGroupes.end(), entree.Groupe()) == AGroupes.end()) continue;
    // The raw caption is passed on, not CaptionAffichee, so an entry without its own caption goes
    // on following its item's text. Ranks are taken as they are, a 0 included, without the
    // renumbering of AjouterMenuItem.
    FItemListe.Ajouter(entree.MenuItem(), entree.Groupe(), entree.Rang(), entree.Caption(), entree.ImageInd(),
                       entree.ImageEna());
  }
  if (!FItemListe.ImageList()) FItemListe.SetImageList(AListe.ImageList());
}

QAction* TMenuContextuel::CreerMenuItem(QObject* AOwner) { return new QAction(AOwner); }

void TMenuContextuel::CopierMenuItem(QAction* ASource, QAction*& ACible) {
  ACible->setText(ASource->text());
  // The source is also the context of the connection, so Qt drops the link when the form's item is
  // destroyed.
  QObject::connect(ACible, &QAction::triggered, ASource, [source = QPointer<QAction>(ASource)] {
    if (source) source->trigger();
  });
  ACible->setVisible(TMenuUtilitaires::ParentsVisiblesEtActifs(ASource));
  ACible->setEnabled(ASource->isEnabled());
  TMenuUtilitaires::SetImageIndex(ACible, TMenuUtilitaires::ImageIndex(ASource), nullptr);
  ACible->setIcon(ASource->icon());
  ACible->setData(ASource->data());
  ACible->setSeparator(ASource->isSeparator());
  TMenuUtilitaires::MarquerTitre(ACible, TMenuUtilitaires::Genre(ASource) == EnumGenreElementMenu::Titre);
  const QMenu* sousMenu = ASource->menu();
  // An empty submenu ends the copy here, and the item stays a plain one without an arrow to
  // nothing.
  if (!sousMenu || sousMenu->actions().isEmpty()) return;
  auto* copie = new TMenuDessine(FPopupMenu);
  ACible->setMenu(copie);
  for (QAction* sousElement : sousMenu->actions()) {
    QAction* cible = CreerMenuItem(FPopupMenu);
    copie->addAction(cible);
    // The recursion copies submenus to the depth of the source tree.
    CopierMenuItem(sousElement, cible);
  }
}

void TMenuContextuel::AjouterEntree(const TMenuContextuelItem& AEntree) {
  QAction* source = AEntree.MenuItem();
  // An entry whose item has since been destroyed adds no line to the menu.
  if (!source) return;
  QAction* item = CreerMenuItem(FPopupMenu);
  FPopupMenu->addAction(item);
  CopierMenuItem(source, item);
  // This replaces the text CopierMenuItem has just set, because an entry's own caption goes before
  // its item's.
  item->setText(QString::fromStdString(AEntree.CaptionAffichee()));
  int32_t image = AEntree.ImageInd() == -1 ? TMenuUtilitaires::ImageIndex(source) : AEntree.ImageInd();
  // Without a number the item keeps the picture it copied.
  if (image == -1) return;
  if (!source->isEnabled()) image = AEntree.ImageEna();
  TMenuUtilitaires::SetImageIndex(item, image, FPopupMenu->Images());
}

void TMenuContextuel::InitialiserPopup(QObject*) {
  if (!FPopupMenu) return;
  FPopupMenu->clear();
  // The sort runs before the form's hook, so entries added in OnBeforePopup stay at the end for
  // this opening and are sorted at the next one.
  FItemListe.Trier();
  if (OnBeforePopup) OnBeforePopup(this);
  // An image list already set on the popup menu is kept. This must come before the loop, since
  // AjouterEntree reads the popup menu's list.
  if (!FPopupMenu->Images()) FPopupMenu->SetImages(FItemListe.ImageList());
  for (size_t i = 0; i < FItemListe.Count(); ++i) {
    const TMenuContextuelItem& entree = FItemListe.Items(i);
    // Comparing with the previous entry is enough because the list is sorted: groups 1, 1, 2 give
    // one separator, before the third entry.
    if (i > 0 && entree.Groupe() != FItemListe.Items(i - 1).Groupe()) {
      QAction* separateur = CreerMenuItem(FPopupMenu);
      separateur->setSeparator(true);
      FPopupMenu->addAction(separateur);
    }
    AjouterEntree(entree);
  }
  if (SurInitPopup) SurInitPopup(FPopupMenu);
  TNvbsSkinData* skin = nullptr;
  QWidget* controle = FPopupMenu->PopupComponent();
  // Without a control or skin data the menu is already complete and keeps the colours it has.
  if (!controle || !TOutilSkinnable::ChercherSkinData(controle, skin) || !skin) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  FPopupMenu->FDegrade = true;
  TMenuUtilitaires::CouleursDegrade(jeu, FPopupMenu->FColor, FPopupMenu->FEndGradientColor);
  FPopupMenu->FBarWidth = 10;
  FPopupMenu->FBarColor = FPopupMenu->FSelectedBorderColor = jeu.CouleurMoyen1;
  FPopupMenu->FSelectedColor = FPopupMenu->FSeparatorColor = jeu.CouleurFoncee;
}

}  // namespace nv

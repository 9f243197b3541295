// The skin engine's controls: the controls that keep their skin data in a property of their own and
// draw themselves from one entry of it. `TControleSkin` is what they share (the skin data, not owned,
// and the skin object number: the position of their entry in the skin's entries, -1 without one); the
// four kinds are a windowed skin control (`TSkinControleFenetre`), a graphic skin control
// (`TSkinControleGraphique`, a control that only paints), a skinned edit (`TSkinEdit`) and a skinned
// list view (`TSkinListView`).
//
// Setting the skin data repaints the control; the edit and the list view also take the skin's style
// (style_skin.h). Setting nil on a windowed or graphic control also sets its object number to -1.
//
// The skin data must outlive the controls that point at them. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QLineEdit>
#include <QTreeWidget>
#include <QWidget>

namespace nv {

class TNvbsSkinData;
class TStyleSkin;
struct TEntreeSkin;

class TControleSkin {
 public:
  enum class EnumGenre : uint8_t { Fenetre, Graphique, Edition, ListeVue };

  TControleSkin(QWidget* AControle, EnumGenre AGenre, std::string AEntree);
  virtual ~TControleSkin();

  EnumGenre Genre() const { return FGenre; }
  TNvbsSkinData* SkinData() const { return FSkinData; }
  // Repaints the control with the new skin data.
  void SetSkinData(TNvbsSkinData* ASkinData);
  int32_t NumeroObjetSkin() const { return FNumeroObjetSkin; }
  void SetNumeroObjetSkin(int32_t ANumero) { FNumeroObjetSkin = ANumero; }
  const std::string& Entree() const { return FEntree; }
  // The control's entry in its skin data, nil without skin data or without such an entry.
  const TEntreeSkin* EntreeSkin() const;

 protected:
  // After a new skin data was set (the control repainted next).
  virtual void SurSkinData() {}
  // Paints the control's entry (normal look) into its whole rectangle; false when the skin data have
  // none.
  bool PeindreEntree(QWidget* AControle) const;

 private:
  QWidget* FControle;
  EnumGenre FGenre;
  std::string FEntree;
  TNvbsSkinData* FSkinData = nullptr;
  int32_t FNumeroObjetSkin = -1;
  std::unique_ptr<TStyleSkin> FStyle;
};

class TSkinControleFenetre : public QWidget, public TControleSkin {
 public:
  explicit TSkinControleFenetre(QWidget* AParent = nullptr, std::string AEntree = "panneau")
      : QWidget(AParent), TControleSkin(this, EnumGenre::Fenetre, std::move(AEntree)) {}

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
};

class TSkinControleGraphique : public QWidget, public TControleSkin {
 public:
  explicit TSkinControleGraphique(QWidget* AParent = nullptr, std::string AEntree = "panneau")
      : QWidget(AParent), TControleSkin(this, EnumGenre::Graphique, std::move(AEntree)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
};

// Any Qt control drawn by the platform's style as a windowed skin control of an entry (the wrappers of
// skinned/nv_bs_controles.h are made of it).
template <class TQt>
class TSkinControle : public TQt, public TControleSkin {
 public:
  TSkinControle(QWidget* AParent, EnumGenre AGenre, std::string AEntree)
      : TQt(AParent), TControleSkin(this, AGenre, std::move(AEntree)) {}
};

class TSkinEdit : public QLineEdit, public TControleSkin {
 public:
  explicit TSkinEdit(QWidget* AParent = nullptr)
      : QLineEdit(AParent), TControleSkin(this, EnumGenre::Edition, "edit") {}
};

class TSkinListView : public QTreeWidget, public TControleSkin {
 public:
  explicit TSkinListView(QWidget* AParent = nullptr)
      : QTreeWidget(AParent), TControleSkin(this, EnumGenre::ListeVue, "liste") {}
};

}  // namespace nv

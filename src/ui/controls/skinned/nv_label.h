// The label with inner margins (`TNvCustomLabel`, `TNvLabel`): the platform's label whose text is drawn
// inside its rectangle narrowed by four margins (`TNvMarges`: Top, Left, Bottom, Right, kept at
// positions 0 to 3 in that order): top = max(rectangle top, Top), bottom = min(rectangle bottom,
// height - Bottom), left and right likewise. Margins of 0 draw exactly as the platform's label; margins
// that leave no room draw no text. A new label does not size itself to its text; changing a margin
// repaints it. The sort-option frame of the selection lists and the rights display use it.
//
// Ownership: the margins belong to their label. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include <QLabel>

namespace nv {

class TNvCustomLabel;

class TNvMarges {
 public:
  explicit TNvMarges(TNvCustomLabel& AOwner) : FOwner(AOwner) {}
  int32_t Top() const { return FValeurs[0]; }
  int32_t Left() const { return FValeurs[1]; }
  int32_t Bottom() const { return FValeurs[2]; }
  int32_t Right() const { return FValeurs[3]; }
  void SetTop(int32_t AValeur) { Changer(0, AValeur); }
  void SetLeft(int32_t AValeur) { Changer(1, AValeur); }
  void SetBottom(int32_t AValeur) { Changer(2, AValeur); }
  void SetRight(int32_t AValeur) { Changer(3, AValeur); }

 private:
  void Changer(size_t APosition, int32_t AValeur);

  TNvCustomLabel& FOwner;
  std::array<int32_t, 4> FValeurs{};
};

class TNvCustomLabel : public QLabel {
 public:
  explicit TNvCustomLabel(QWidget* AOwner = nullptr);
  TNvMarges& Marges() { return FMarges; }
  const TNvMarges& Marges() const { return FMarges; }
  // The label's size taken from its text (and margins) whenever the text changes.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValeur);
  void SetCaption(const QString& ACaption);
  // The rectangle the text is drawn in (empty when the margins leave no room).
  QRect RectangleTexte() const;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  friend class TNvMarges;
  void MargesChangees();

  TNvMarges FMarges;
  bool FAutoSize = false;
};

class TNvLabel : public TNvCustomLabel {
 public:
  using TNvCustomLabel::TNvCustomLabel;
};

}  // namespace nv

// The cell hint of the week-domain editors: one ghost in the whole program, started on the strip whose
// hovered or dragged week changed (its text from the editor's SurAccederInfoFantome), shown after
// 400 ms unless an in-place entry runs or the application is not active, ended when the mouse leaves
// the cells, at a release, on a period double-click, when its editor is disabled and when its strip
// goes. Starting a hint on one strip ends the hint of any other.
//
// Process-wide state: `EtatBulleDomaine()`. Main thread only.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace nv {

struct TEtatBulleDomaine {
  QPointer<QTimer> TimerBulle;
  bool BulleActive = false;
  QPointer<QWidget> PanelBulle;
  QPointer<QWidget> DomaineBulle;
};
TEtatBulleDomaine& EtatBulleDomaine();

// The hint of AStrip started anew for AEditeur (AHauteurInfos: the height of its month band), the
// ghost AHauteurEditeur - AHauteurInfos high then as high as the strip.
void DebuterBulle(QWidget& AStrip, QWidget& AEditeur, int32_t AHauteurInfos, const QFont& APolice);
// The timer's tick: the ghost shown, unless an entry runs or the application is not active.
void AfficherBulle();
void TerminerBulle();
// The running hint's text and place (a screen point), when there is one.
void PlacerBulle(const std::string& ATexte, QPoint APoint);

}  // namespace nv

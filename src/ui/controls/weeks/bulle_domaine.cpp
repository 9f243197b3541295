/*
 * Runs one hint at a time: DebuterBulle ends any earlier hint, creates the ghost and starts a
 * timer, AfficherBulle stops that timer and shows the ghost, and TerminerBulle releases both.
 */
#include "ui/controls/weeks/bulle_domaine.h"

#include <QGuiApplication>

#include "ui/controls/entry/saisies.h"
#include "ui/controls/lists/fantome.h"

namespace nv {

TEtatBulleDomaine& EtatBulleDomaine() {
  static TEtatBulleDomaine etat;
  return etat;
}

void DebuterBulle(QWidget& AStrip, QWidget& AEditeur, int32_t AHauteurInfos, const QFont& APolice) {
  TerminerBulle();
  TEtatBulleDomaine& etat = EtatBulleDomaine();
  TFantome* fantome = CreerFantomeSelection(AEditeur.height(), AHauteurInfos, APolice, false);
  if (fantome) fantome->resize(fantome->width(), AStrip.height());
  etat.BulleActive = true;
  // The strip is the timer's parent, so the timer dies with the strip and the QPointer in the
  // state turns null by itself.
  auto* timer = new QTimer(&AStrip);
  timer->setInterval(400);
  QObject::connect(timer, &QTimer::timeout, timer, [] { AfficherBulle(); });
  timer->start();
  etat.TimerBulle = timer;
  etat.PanelBulle = &AStrip;
  etat.DomaineBulle = &AEditeur;
}

void AfficherBulle() {
  const std::function<bool()>& enCours = SaisieEnCours();
  // This test stands before the timer is stopped, so a blocked hint is tried again at the next
  // tick, 400 ms later. An installed predicate replaces the default one.
  if ((enCours ? enCours() : EstSaisieEnCours()) || QGuiApplication::applicationState() != Qt::ApplicationActive)
    return;
  TEtatBulleDomaine& etat = EtatBulleDomaine();
  if (!etat.TimerBulle) return;
  etat.TimerBulle->stop();
  if (TFantome* fantome = Fantome()) {
    fantome->show();
    fantome->repaint();
  }
}

void TerminerBulle() {
  TEtatBulleDomaine& etat = EtatBulleDomaine();
  if (etat.BulleActive && Fantome()) {
    Fantome()->hide();
    etat.PanelBulle = nullptr;
    etat.DomaineBulle = nullptr;
    LibererFantome();
    if (etat.TimerBulle) {
      etat.TimerBulle->stop();
      delete etat.TimerBulle.data();
    }
    etat.TimerBulle = nullptr;
  }
  etat.BulleActive = false;
}

void PlacerBulle(const std::string& ATexte, QPoint APoint) {
  TFantome* fantome = Fantome();
  if (!fantome) return;
  fantome->SetCaption(ATexte);
  fantome->PlacerFantome(APoint, false);
  fantome->update();
}

}  // namespace nv

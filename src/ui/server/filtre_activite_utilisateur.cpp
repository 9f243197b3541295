// The event filter of the user-activity controller (see filtre_activite_utilisateur.h).
#include "ui/server/filtre_activite_utilisateur.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <cstdint>

#include "app/controleur_activite_utilisateur.h"

namespace nv {

namespace {
// Written by setObjectName and searched by findChild in InstallerFiltreActivite; both must use the
// same name, or a second call would add a second filter.
constexpr const char* NomFiltreActivite = "FiltreActiviteUtilisateur";
}  // namespace

// Every path ends in QObject::eventFilter, which returns false, so the event still reaches its
// target whether or not it was reported.
bool TFiltreActiviteUtilisateur::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  TControleurActiviteUtilisateur* controleur = TControleurActiviteUtilisateur::Courant();
  // Looked up on each event, so the filter can be installed before the controller exists or
  // becomes active.
  if (!controleur || !controleur->EstActif()) return QObject::eventFilter(AObjet, AEvenement);
  switch (AEvenement->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: controleur->SignalerEntree(TypeEntreeActivite::Clavier); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: controleur->SignalerEntree(TypeEntreeActivite::BoutonSouris); break;
    case QEvent::MouseMove: {
      // The event type guarantees the cast to QMouseEvent. The conversion to int16_t drops the
      // fraction: x = 812.7 is reported as 812.
      const QPointF position = static_cast<QMouseEvent*>(AEvenement)->globalPosition();
      controleur->SignalerEntree(TypeEntreeActivite::DeplacementSouris, static_cast<int16_t>(position.x()),
                                 static_cast<int16_t>(position.y()),
                                 QGuiApplication::applicationState() == Qt::ApplicationActive);
      break;
    }
    default: break;
  }
  return QObject::eventFilter(AObjet, AEvenement);
}

bool InstallerFiltreActivite() {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!application) return false;
  // One filter per application (found by its name: the class has no meta-object of its own).
  if (application->findChild<QObject*>(QString::fromLatin1(NomFiltreActivite), Qt::FindDirectChildrenOnly)) return true;
  // Parenting to the application gives the filter its owner and also makes it the direct child
  // that the search above finds.
  auto* filtre = new TFiltreActiviteUtilisateur(application);
  filtre->setObjectName(QString::fromLatin1(NomFiltreActivite));
  application->installEventFilter(filtre);
  return true;
}

}  // namespace nv

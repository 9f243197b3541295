// What the event journals share: the clock of the stamps and the program that shows documents (a
// process-wide setting of the main thread).
#include "app/journal_evenements.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <ctime>
#include <utility>

namespace nv {

THorodatage HorodatageLocalPrecis() {
  timespec maintenant{};
  clock_gettime(CLOCK_REALTIME, &maintenant);
  std::tm t{};
  localtime_r(&maintenant.tv_sec, &t);
  return {t.tm_year + 1900,
          t.tm_mon + 1,
          t.tm_mday,
          t.tm_hour,
          t.tm_min,
          t.tm_sec,
          static_cast<int>(maintenant.tv_nsec / 1000000)};
}

namespace {

// The desktop's opener: the file is handed to xdg-open, which picks the associated program.
bool OuvrirAvecLeBureau(const std::string& AChemin) {
  return QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{QString::fromStdString(AChemin)});
}

TOuvreurDocument& OuvreurCourant() {
  static TOuvreurDocument ouvreur;
  return ouvreur;
}

}  // namespace

TOuvreurDocument DefinirOuvreurDocument(TOuvreurDocument AOuvreur) {
  TOuvreurDocument precedent = std::move(OuvreurCourant());
  OuvreurCourant() = std::move(AOuvreur);
  return precedent;
}

bool OuvrirDocument(const std::string& AChemin) {
  const TOuvreurDocument& ouvreur = OuvreurCourant();
  return ouvreur ? ouvreur(AChemin) : OuvrirAvecLeBureau(AChemin);
}

}  // namespace nv

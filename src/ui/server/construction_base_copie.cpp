// The build of a new base from a window (see construction_base_copie.h).
#include "ui/server/construction_base_copie.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "app/navigation_affichage.h"
#include "core/erreur.h"
#include "exchange/merge/fusion_sur_copie.h"
#include "exchange/national/import_stsweb.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"

namespace nv {

TConstructionBaseSurCopie::TConstructionBaseSurCopie() = default;

TConstructionBaseSurCopie::~TConstructionBaseSurCopie() { Abandonner(); }

bool TConstructionBaseSurCopie::Parametrer(const TFicheGrilleModale& AFiche, std::string& AErreur) {
  AErreur.clear();
  Abandonner();
  TNetBase* servie = ListeNetBasesGlobale()->GetNetBase(RangBaseCourante(), nullptr);
  if (!servie) return false;
  TypeParametresGrilleNouvelleBase grille;
  int32_t debut = 0;
  if (!ParametrerGrilleHoraire(false, debut, nullptr, AFiche, grille)) return false;
  auto nouvelle = std::make_unique<TNouvelleBaseSurCopie>(servie->GetNomBase());
  if (const IPtr<IErreur> erreur = nouvelle->Creer(grille)) {
    AErreur = erreur->GetMessage();
    return false;
  }
  nouvelle->RendreCourante();
  FBase = std::move(nouvelle);
  return true;
}

std::string TConstructionBaseSurCopie::Servir(const char* AMsgRefus) {
  if (!FBase) return AMsgRefus;
  const IPtr<IErreur> erreur = FBase->Servir({}, AMsgRefus);
  Abandonner();
  if (erreur) return erreur->GetMessage();
  // The change loads the new base when the loop next turns: its subjects are shown after.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { AfficherMatieresApresConstruction(); }, Qt::QueuedConnection);
  return {};
}

void TConstructionBaseSurCopie::Abandonner() {
  if (!FBase) return;
  FBase.reset();
  // What was shown of the base built is shown of the served base again.
  RechargerAffichageCourant();
}

}  // namespace nv

// The reader of a database file's parameters, on a rank of its own.
#include "serveur/utilitaire_parametres_base.h"

#include <utility>

#include "core/conversion_dynamique.h"
#include "core/formatter.h"
#include "core/garde_echec.h"
#include "core/objet.h"
#include "engine/domain/multi_bases.h"
#include "kernel/liste_net_bases.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

TUtilitaireParametresBase::TUtilitaireParametresBase(std::string ANomFichier, IInstanciateurBase* AInstanciateurBase)
    : FNomFichier(std::move(ANomFichier)) {
  EmpilerBaseCourante();
  TListeNetBases* liste = ListeNetBasesGlobale();
  // Rank 0 is the served base's even while free; a rank above it already taken is never borrowed.
  FRangBase = liste->RangLibre();
  if (FRangBase < 1) {
    FRangBase = 1;
    while (liste->NetBaseAssignee(FRangBase)) ++FRangBase;
  }
  SetRangBaseCourante(FRangBase);
  auto liberation = EnCasDEchec([&] { Liberer(); });
  FNetBase = AInstanciateurBase ? liste->GetNetBase(FRangBase, AInstanciateurBase) : liste->GetNetBase(FRangBase);
  if (!FNetBase) throw Exception(FormaterMessage(MsgBaseLectureParametresImpossible, {FNomFichier}));
}

TUtilitaireParametresBase::~TUtilitaireParametresBase() { Liberer(); }

void TUtilitaireParametresBase::Liberer() noexcept {
  if (FNetBase) {
    try {
      FNetBase->FermerBase();
    } catch (...) {
      // The rank is freed below whatever the closing met: its files go with the base.
    }
  }
  try {
    // Also when the instantiator raised after leaving something at the rank.
    LibererNetBaseDeRang(FRangBase);
  } catch (...) {
    // Nothing else holds the rank: it stays taken until the list is emptied.
  }
  FNetBase = nullptr;
  DepilerBaseCourante();
}

bool TUtilitaireParametresBase::LireParametres() { return FNetBase->LireParametresSeulement(FNomFichier); }

TBaseXiZYV* TUtilitaireParametresBase::BaseXiZYV() const {
  return FNetBase ? ConversionDynamique<TBaseXiZYV>(FNetBase->BaseXi()) : nullptr;
}

}  // namespace nv

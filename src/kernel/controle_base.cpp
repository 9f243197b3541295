// The parameter and control files of a base.
#include "kernel/controle_base.h"

namespace nv {

TNetFichierParametres::TNetFichierParametres(TNetBase* ANetBase, const std::string& ASuffixe,
                                             TBinaryFormatterClass AFormatterClass)
    : TNetFichier(ANetBase, ASuffixe, AFormatterClass) {}

void TNetFichierParametres::LireParametres(IFormatter*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetFichierParametres::EcrireParametres(IFormatter*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

bool TNetFichierParametres::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<INetFichierParametres>(this, iid, obj) || TNetFichier::ObtenirInterface(iid, obj);
}

TNetControleBase::TNetControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass,
                                   const std::string& ASuffixe)
    : TNetFichierParametres(ANetBase, ASuffixe, AFormatterClass) {}

TNetControleBase* TNetControleBase::CreateControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass) {
  return Creer<TNetControleBase>(ANetBase, AFormatterClass, SuffixeControleBaseParDefaut);
}

bool TNetControleBase::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IControleBase>(this, iid, obj) || TNetFichierParametres::ObtenirInterface(iid, obj);
}

}  // namespace nv

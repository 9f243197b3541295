// The datum "PARAMBASE" of a network base: the dictionary of the base's parameter blocks, the road
// of a parameter change to a journalled and notified command, and the replay of such a command.
//
// The datum itself reads and writes nothing: the product's datum derives from it and writes each
// block (`TNetParametresBase::Ecrire`, the block's values, the marker) in `EcrireDonnees`, reading them
// back the same way in `LireDonnees`.
//
// Ownership: the datum belongs to its network base and owns its blocks (the dictionary). Threads:
// the base's thread.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/net_donnees.h"
#include "kernel/parametres_base.h"

namespace nv {

class TNetDonneeParametresBase : public TCustomNetDonnee {
  NV_CLASSE(TNetDonneeParametresBase, TCustomNetDonnee)
 public:
  explicit TNetDonneeParametresBase(TNetBase* ANetBase);
  ~TNetDonneeParametresBase() override;

  TDictionnaireNetParametresBase* DictionnaireNetParametresBase() const { return FDictionnaireNetParametresBase; }
  // Adds the block to the dictionary (taken over); nothing for nil.
  void AjouterNetParametresBase(TNetParametresBase* ANetParametresBase);

  // Nothing read or written, no error.
  void LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void LireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void EcrireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  // Replays a parameter command on the parameter object of the block it names; never an error (an
  // unknown block, or a command of another kind, is ignored).
  IPtr<IErreur> TraiterCommandeModification(TObject* ACommande) override;

  // Makes the command of a change of block ANomParametres and hands it to the transactional base,
  // when the base allows network modifications and modifications are saved or the write is forced.
  // The parameters are taken over (by the command, or freed).
  void NetModifier(const std::string& ANomParametres, int32_t AIdentifiantMethode, const TCustomParametres& AParametres,
                   bool AForcerEcriture);

 private:
  TDictionnaireNetParametresBase* FDictionnaireNetParametresBase;  // owned
};

}  // namespace nv

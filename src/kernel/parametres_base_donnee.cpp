// The "PARAMBASE" datum: blocks by name, parameter commands made and replayed.
#include "kernel/parametres_base_donnee.h"

#include "core/conversion_dynamique.h"
#include "kernel/commandes_modification.h"
#include "kernel/controle_base.h"
#include "kernel/net_base_trans.h"

namespace nv {

// Turns the parameter changes of a base into commands and replays such commands on the parameter
// objects. A change enters `NetModifier` with a method identifier and named values and leaves as a
// command handed to the transactional base. Replay enters `TraiterCommandeModification`, which
// finds the block by the name the command carries and gives the same identifier and values to its
// parameter object. A block must therefore be in the dictionary under that name, or the replay
// does nothing.
TNetDonneeParametresBase::TNetDonneeParametresBase(TNetBase* ANetBase)
    : TCustomNetDonnee(ANetBase, NomNetDonneeParametresBase),
      FDictionnaireNetParametresBase(Creer<TDictionnaireNetParametresBase>()) {}

TNetDonneeParametresBase::~TNetDonneeParametresBase() { FDictionnaireNetParametresBase->Free(); }

void TNetDonneeParametresBase::AjouterNetParametresBase(TNetParametresBase* ANetParametresBase) {
  if (ANetParametresBase) FDictionnaireNetParametresBase->AjouterNetParametresBase(ANetParametresBase);
}

void TNetDonneeParametresBase::LireEntete(IFormatter*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }
void TNetDonneeParametresBase::LireDonnees(IFormatter*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }
void TNetDonneeParametresBase::EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }
void TNetDonneeParametresBase::EcrireDonnees(IFormatter*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

IPtr<IErreur> TNetDonneeParametresBase::TraiterCommandeModification(TObject* ACommande) {
  auto* commande = ConversionDynamique<TCommandeModificationParametreBase>(ACommande);
  if (!commande) return nullptr;
  TNetParametresBase* bloc = FDictionnaireNetParametresBase->GetParametre(commande->NomParametres());
  // The block can outlive its parameter object, which unhooks itself when destroyed first, so
  // finding the block is not enough.
  if (bloc && bloc->ParametresBase())
    bloc->ParametresBase()->TraiterCommandeModification(commande->IdentifiantMethode(), commande->Parametres());
  return nullptr;
}

void TNetDonneeParametresBase::NetModifier(const std::string& ANomParametres, int32_t AIdentifiantMethode,
                                           const TCustomParametres& AParametres, bool AForcerEcriture) {
  auto* base = ConversionDynamique<TNetBaseTrans>(NetBase());
  bool envoyer = base && base->NetModifierAutorise();
  // A forced write skips only the saving test; the base must still allow network modifications.
  // Without a control object, modifications count as saved.
  if (envoyer && !AForcerEcriture) {
    IControleBase* controle = base->GetControleBase();
    envoyer = !controle || controle->GetSauverModifications();
  }
  if (!envoyer) {
    for (TCustomParametre* parametre : AParametres)
      if (parametre) parametre->Free();
    return;
  }
  // Nil entries are dropped and the order kept: {A, nil, B} reaches the command as {A, B}.
  TCustomParametres parametres;
  for (TCustomParametre* parametre : AParametres)
    if (parametre) parametres.push_back(parametre);
  auto* commande =
      Creer<TCommandeModificationParametreBase>(this, ANomParametres, AIdentifiantMethode, parametres, nullptr);
  base->GestionCommande(commande, AForcerEcriture);
}

}  // namespace nv

// Delivery behaviours of network orders.
#include "kernel/comportements_reseau.h"
#include "core/conversion_dynamique.h"

namespace nv {

namespace {

std::string NomClasseOuNil(const TObject* AObjet) { return AObjet ? AObjet->ClassName() : std::string(NomMetaInfoNil); }

IPtr<IResultat> ErreurPasUnOrdre(const TObject* AObjet) {
  return IPtr<IResultat>(NouvelleErreur(FormaterMessage(MsgPasUnTOrdreReseau, {NomClasseOuNil(AObjet)})));
}

// The sending interface I of the interlocutor, used to send the order; the behaviour's errors
// otherwise.
template <class I, class Envoi>
IPtr<IResultat> Envoyer(const TComportementCS& AComportement, TObject* AOrdreReseau, TObject* AInterlocuteur,
                        Envoi AEnvoi) {
  if (!AInterlocuteur) return nullptr;
  IPtr<I> envoi = Supports<I>(ConversionDynamique<IInterface>(AInterlocuteur));
  if (!envoi)
    return IPtr<IResultat>(NouvelleErreur(
        FormaterMessage(MsgComportementNonImplemente, {AComportement.ClassName(), AInterlocuteur->ClassName()})));
  auto* ordre = ConversionDynamique<TOrdreReseau>(AOrdreReseau);
  if (!ordre) return ErreurPasUnOrdre(AOrdreReseau);
  return AEnvoi(*envoi, ordre);
}

}  // namespace

IPtr<IResultat> TComportementLocal::Traiter(TObject* AOrdreReseau, TObject*, int32_t) const {
  auto* ordre = ConversionDynamique<TOrdreReseau>(AOrdreReseau);
  if (!ordre) return ErreurPasUnOrdre(AOrdreReseau);
  return ordre->TraiterLocalement(ordre);
}

IPtr<IResultat> TComportementSynchrone::Traiter(TObject* AOrdreReseau, TObject* AInterlocuteur,
                                                int32_t AAutorisationsSpeciales) const {
  return Envoyer<IEnvoiSynchrone>(*this, AOrdreReseau, AInterlocuteur, [&](IEnvoiSynchrone& e, TOrdreReseau* o) {
    return e.EnvoyerOrdreSynchrone(o, AAutorisationsSpeciales);
  });
}

IPtr<IResultat> TComportementAsynchrone::Traiter(TObject* AOrdreReseau, TObject* AInterlocuteur,
                                                 int32_t AAutorisationsSpeciales) const {
  return Envoyer<IEnvoiAsynchrone>(*this, AOrdreReseau, AInterlocuteur, [&](IEnvoiAsynchrone& e, TOrdreReseau* o) {
    return e.EnvoyerOrdreAsynchrone(o, AAutorisationsSpeciales);
  });
}

}  // namespace nv

// Order classes shared by the tests of orders and interlocutors.
#include "kernel/support/ordres_fixtures.h"

#include "kernel/comportements_reseau.h"

namespace nv::test {

void TOrdreTrois::TraiterOrdre(IPtr<IResultat>& AResultat) {
  // Counted before any throw, so the bodies that raise are included.
  ++Executions;
  // Copied to a static so that a test can still read it once the order is gone.
  ReponseAttenduePendantTraitement = ReponseAttendue();
  const std::string texte = GetTexte();
  if (texte == TexteAbandon)
    throw EExceptionAbandonUtilisateur(IPtr<IResultat>(NouvelleErreur("refusé par le serveur")));
  if (texte == TexteSimple) throw EExceptionSerialisable("échec simple");
  if (texte == TexteNonSerialisable) throw EListError(MsgArgumentHorsLimites);
  // With texte "bonjour" and Nombre 3 the answer is "bonjour 3".
  AResultat = IPtr<IResultat>(Creer<TResultatTexte>(texte + " " + std::to_string(GetNombre())));
}

IPtr<IResultat> TOrdreTrois::TraiterReponseAsynchrone() {
  ++ReponsesAsynchrones;
  return nullptr;
}

void TOrdreReentrant::TraiterOrdre(IPtr<IResultat>& AResultat) {
  // Cible is read at each execution, so a test sets it beforehand; left null, the inner order goes
  // to the default interlocutor. The inner order is freed when this body ends, while its result
  // lives on through the reference held by AResultat. If it runs normally, that result reads
  // "interne 1".
  UniqueObjet<TOrdreTrois> interne = OrdreTrois(1, "interne", Cible);
  AResultat = interne->Executer(TComportementSynchrone::ClasseComportement());
}

void DeclarerClassesOrdresTest() {
  DeclarerOrdresReseau();
  DeclarerResultats();
  DeclarerExceptionsSerialisables();
  TSerializable::DeclarerMetaInfoClassesParametres();
  TResultatTexte::DeclarerMetaInfoClasse();
  TOrdreDeclencherException::DeclarerMetaInfoClasse();
  TOrdreTrois::DeclarerMetaInfoClasse();
  TOrdreReentrant::DeclarerMetaInfoClasse();
  TSentinelle::DeclarerMetaInfoClasse();
}

// The returned holder owns the order, so a caller keeps it for as long as the order is in use.
UniqueObjet<TOrdreTrois> OrdreTrois(uint32_t ANombre, const std::string& ATexte, TInterlocuteur* AInterlocuteur) {
  UniqueObjet<TOrdreTrois> ordre(Creer<TOrdreTrois>(AInterlocuteur));
  ordre->SetNombre(ANombre);
  ordre->SetTexte(ATexte);
  return ordre;
}

}  // namespace nv::test

NV_SERIALISABLE(nv::test::TOrdreTrois)
NV_SERIALISABLE(nv::test::TOrdreReentrant)
NV_SERIALISABLE(nv::test::TSentinelle)

// The application of a substitution of rooms as an operation; see application_substitution_ressources.h.
#include "services/courses/application_substitution_ressources.h"

#include <utility>

#include "engine/domain/applicateur_substitution_ressource.h"
#include "kernel/transaction_gardee.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/exceptions_services.h"

namespace nv {

void AppliquerSubstitutionRessourcesEnTransaction(
    TBaseXiZYV& ABase, TSubstitutionRessources& ASubst,
    TApplicateurSubstitutionRessource::TMiseAJourOccurrencesSalle AMiseAJourOccurrences) {
  for (const auto& [relation, vecteur] : ASubst.Vecteurs()) {
    TXi::VerifierReference(ABase.FRelationCoursRessource, relation, false);
    for (int w = 1; w <= TVecteurSemaineCardinal::NombreSemaines; ++w)
      TXi::VerifierReference(ABase.FSalle, vecteur.GetValeur(w), true);
  }
  // The substitution is applied to the base whose service received it: a rank read with it from a client
  // names no base of the caller's, and the checks above ran on this one.
  ASubst.FIBase = ABase.RangBase();
  TApplicateurSubstitutionRessource applicateur(ASubst, std::move(AMiseAJourOccurrences));
  TTransactionGardee transaction(ABase, false);
  if (!applicateur.AppliquerSubstitution(0)) {
    transaction.Annuler();
    throw EEtapeRefusee(MsgProblemeSubstitutionRessources);
  }
  transaction.Valider();
}

}  // namespace nv

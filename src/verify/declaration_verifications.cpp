// The reference checks of a table verifier: the references its table declares, and its rows.
#include "verify/declaration_verifications.h"

namespace nv {

void TVerificateurTable_Declare::AjouterVerificateurs(IIgnorerVerificationArticle* AIgnorer) {
  AjouterReferences({}, AIgnorer);
}

void TVerificateurTable_Declare::AjouterReferences(const std::vector<TDescriptionReference>& ALignes,
                                                   IIgnorerVerificationArticle* AIgnorer) {
  std::vector<bool> prises(ALignes.size(), false);
  if (TXiClientServeur_* xi = XiObj()) {
    for (TReferencement* reference : xi->Referencements()) {
      size_t i = 0;
      while (i < ALignes.size() && ALignes[i].Offset != reference->FChamp->Offset()) ++i;
      if (i < ALignes.size()) {
        prises[i] = true;
        TDescriptionReference ligne = ALignes[i];
        ligne.Reference = reference;
        AjouterVerificationArticle(NouvelleVerificationReference(std::move(ligne), AIgnorer));
      } else {
        AjouterVerificationArticle(NouvelleVerificationReference(DescriptionReferenceDeclaree(reference), AIgnorer));
      }
    }
  }
  for (size_t i = 0; i < ALignes.size(); ++i)
    if (!prises[i]) AjouterVerificationArticle(NouvelleVerificationReference(ALignes[i], AIgnorer));
}

}  // namespace nv

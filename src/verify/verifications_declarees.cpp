// The kinds of check, their messages, the own-correction frame and the reference checks.
#include "verify/verifications_declarees.h"

#include <cstring>
#include <utility>

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "kernel/base_xi.h"
#include "model/shared/base_xi_drv.h"

namespace nv {

// Holds the parts that declared checks share: message forms, correction frames and the checks of
// references. A reference check is built from a description, whose kind picks the class; its test
// reads the field at the described offset and asks the target table, or leaves the whole record to
// the kernel's reference. Corrections steer what follows through the options they are given, by
// asking for a retest, ending it or stopping the checks of the article.
std::vector<std::string> LignesDuRapport(const IPtr<IErreur>& AErreur) {
  std::vector<std::string> lignes;
  if (!AErreur) return lignes;
  const std::string texte = AErreur->GetMessage();
  // "A\r\nB" finds the separator at 1, keeps "A", restarts at 3 and keeps "B" as the rest. An
  // empty message gives one empty line, and a final separator adds an empty last line.
  for (size_t debut = 0;;) {
    const size_t fin = texte.find("\r\n", debut);
    lignes.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 2;
  }
  return lignes;
}

TBaseXiDrv& BaseDrvDe(const TVerificationArticle& ACheck) {
  auto* base = ConversionDynamique<TBaseXiDrv>(ACheck.BaseXi());
  if (!base) throw EIntfCastError("Transtypage de classe incorrect");
  return *base;
}

IPtr<IErreur> MessageVerification(const TVerificationArticle& ACheck, TypeMessageVerification AForme,
                                  const std::string& ATexte) {
  switch (AForme) {
    case TypeMessageVerification::Standard: return ACheck.GenerationErreurStandard(ATexte);
    case TypeMessageVerification::Numerote: return NouvelleErreur(ATexte + ACheck.StrNumeroArticleCourant());
    case TypeMessageVerification::Simple: break;
  }
  return NouvelleErreur(ATexte);
}

IPtr<IErreur> Numerote(const TVerificationArticle& ACheck, const std::string& ATexte) {
  return MessageVerification(ACheck, TypeMessageVerification::Numerote, ATexte);
}

void ArreterRetestSiEchec(TVerificationArticle& ACheck, TOptionsVerificationArticle* AOptions) {
  // Without a requested retest, or once the checks are stopped, there is nothing to end.
  if (!AOptions || !AOptions->VerifierCorrection() || AOptions->StopperVerifications()) return;
  TXiClientServeur_* xi = ACheck.XiObj();
  // The correction may have removed the article, so its existence is confirmed before it is tested
  // again.
  if (!xi || !xi->Existe(xi->NumArticleCourant())) return;
  // The error returned by the test serves only as a yes or no: non-null means the article still
  // fails.
  if (ACheck.Tester(AOptions)) AOptions->SetVerifierCorrection(false);
}

IPtr<IErreur> TVerificationModificationDeclaree::Corriger(TOptionsVerificationArticle* AOptions) {
  // The correction comes first, since the extra test must see the mended record; its report is
  // returned whatever that test says.
  IPtr<IErreur> resultat = TVerificationArticleCorrectionModification::Corriger(AOptions);
  ArreterRetestSiEchec(*this, AOptions);
  return resultat;
}

// --- the own-correction frame ------------------------------------------------------------------------

IPtr<IErreur> TVerificationCorrectionPropre::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  // Any correction number other than 1 takes the deletion path.
  if (AOptions->NumeroCorrection() != 1) {
    // Read before the deletion, after which the current article may no longer be the one to
    // report.
    const uint32_t numero = NumeroCourant();
    // Set before the outcome is known, so the checks stop even when the deletion is refused.
    AOptions->SetStopperVerifications(true);
    const bool supprime = SupprimerViaService();
    return NouvelleErreur((supprime ? TexteSuppression() : TexteSuppressionImpossible()) + " numero " +
                          std::to_string(numero));
  }
  const std::string texte = CorrigerArticleCourant(AOptions);
  // This retest is what can lead to a second correction, and so to the deletion, when mending was
  // not enough.
  AOptions->SetVerifierCorrection(true);
  return NouvelleErreur(texte + StrNumeroArticleCourant());
}

// --- references --------------------------------------------------------------------------------------

TDescriptionReference DescriptionReferenceDeclaree(TReferencement* AReference) {
  TDescriptionReference d;
  d.Champ = AReference->FChamp->NomChamp();
  d.Offset = AReference->FChamp->Offset();
  d.Test = TypeTestReference::Declare;
  d.Reference = AReference;
  // Where 0 is allowed, writing 0 makes the reference valid; elsewhere 0 would fail again, so the
  // article goes.
  d.Genre = AReference->FNullAutorise ? TypeGenreVerification::Modification : TypeGenreVerification::Suppression;
  return d;
}

template <class TBaseCheck>
TXiClientServeur_* TVerificationReferenceDe<TBaseCheck>::Cible() const {
  if (!FDescription.Cible || !this->BaseXi()) return nullptr;
  return this->BaseXi()->TableDeClasse(*FDescription.Cible);
}

namespace {

bool ReferenceValide(const TDescriptionReference& AD, TXiClientServeur_* ACible, const void* AContenu) {
  // Handled before the field is read, because the kernel's reference takes the whole record; a
  // description without a reference passes.
  if (AD.Test == TypeTestReference::Declare) return !AD.Reference || AD.Reference->ReferenceValide(AContenu);
  uint32_t valeur = 0;
  // Copied bytewise, so the offset needs no particular alignment.
  std::memcpy(&valeur, static_cast<const char*>(AContenu) + AD.Offset, sizeof valeur);
  switch (AD.Test) {
    case TypeTestReference::Existe: return ACible && ACible->Existe(valeur);
    // 0 passes even without a target table, while any other value then fails.
    case TypeTestReference::ZeroOuExiste: return valeur == 0 || (ACible && ACible->Existe(valeur));
    case TypeTestReference::ExisteNonVide:
      // With 1 as the target's empty article, 1 fails although it exists. Without the function no
      // article is excluded, and the test equals Existe.
      return ACible && ACible->Existe(valeur) && (!AD.ArticleVide || valeur != AD.ArticleVide(ACible));
    case TypeTestReference::ZeroOuExisteNonVide:
      return valeur == 0 || (ACible && ACible->Existe(valeur) && (!AD.ArticleVide || valeur != AD.ArticleVide(ACible)));
    case TypeTestReference::IdentZeroOuConnu: return valeur == 0 || (ACible && ACible->IdentEnNumero(valeur) != 0);
    case TypeTestReference::Declare: break;
  }
  return true;
}

}  // namespace

template <class TBaseCheck>
IPtr<IErreur> TVerificationReferenceDe<TBaseCheck>::Tester(TOptionsVerificationArticle*) {
  const void* contenu = this->ContenuArticleCourant();
  // No current record means nothing to test, which counts as a pass.
  if (!contenu || ReferenceValide(FDescription, Cible(), contenu)) return nullptr;
  return this->GenerationErreurStandard(FDescription.Champ + " incorrect");
}

// The template's bodies are visible only here, so each base it is used with needs its
// instantiation in this list; a new one left out would fail at link time.
template class TVerificationReferenceDe<TVerificationArticle>;
template class TVerificationReferenceDe<TVerificationModificationDeclaree>;
template class TVerificationReferenceDe<TVerificationArticleCorrectionSuppression>;

void TVerificationReferenceModification::CorrigerArticle(void* AArticle) {
  TXiClientServeur_* cible = Cible();
  // Falls back to 0 when the description has no value function or the target table is not found.
  const uint32_t valeur = FDescription.Valeur && cible ? FDescription.Valeur(*this, cible) : 0;
  std::memcpy(static_cast<char*>(AArticle) + FDescription.Offset, &valeur, sizeof valeur);
}

TVerificationArticle* NouvelleVerificationReference(TDescriptionReference ADescription,
                                                    IIgnorerVerificationArticle* AIgnorer) {
  // A check written by hand takes precedence over the kind and receives only the filter; the rest
  // of the description is not used.
  if (ADescription.Creer) return ADescription.Creer(AIgnorer);
  switch (ADescription.Genre) {
    case TypeGenreVerification::Modification:
      return Creer<TVerificationReferenceModification>(std::move(ADescription), AIgnorer);
    case TypeGenreVerification::Suppression:
      return Creer<TVerificationReferenceSuppression>(std::move(ADescription), AIgnorer);
    case TypeGenreVerification::Rapport: break;
  }
  return Creer<TVerificationReferenceRapport>(std::move(ADescription), AIgnorer);
}

const TDescriptionReference* DescriptionDeVerification(const TVerificationArticle* ACheck) {
  if (!ACheck) return nullptr;
  // The three classes derive from different instantiations with no common type giving the
  // description, so each is tested before its cast. The pointer returned points into the check and
  // lives no longer than it.
  if (ACheck->InheritsFrom(TVerificationReferenceRapport::ClasseStatique()))
    return &static_cast<const TVerificationReferenceRapport*>(ACheck)->Description();
  if (ACheck->InheritsFrom(TVerificationReferenceModification::ClasseStatique()))
    return &static_cast<const TVerificationReferenceModification*>(ACheck)->Description();
  if (ACheck->InheritsFrom(TVerificationReferenceSuppression::ClasseStatique()))
    return &static_cast<const TVerificationReferenceSuppression*>(ACheck)->Description();
  return nullptr;
}

}  // namespace nv

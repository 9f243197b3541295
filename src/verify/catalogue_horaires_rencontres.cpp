// The checks of the meetings, guardians, national services and violations written by hand.
#include "verify/catalogue_horaires_rencontres.h"

#include "core/erreur.h"
#include "engine/placement/gestion_violations.h"
#include "model/params/requetes_ressource.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"
#include "net/services/appels_services_declares.h"

namespace nv {

// --- meetings ---

IPtr<IErreur> TVerificateurPlaceDeRencontreSiPlace::Tester(TOptionsVerificationArticle*) {
  const TypeRencontre* rencontre = ArticleEnPlace<TypeRencontre>();
  // Meetings in another state pass here and are left to TVerificateurPlaceDeRencontreSiNonPlace,
  // so a given meeting is judged by at most one of the two place checks.
  if (!rencontre || (rencontre->Etat != TypeEtatCours::Impose && rencontre->Etat != TypeEtatCours::Pose))
    return nullptr;
  // The sum is made in 64 bits so that a very large stored place or duration cannot wrap round to
  // a small end and pass as valid.
  const uint64_t fin = static_cast<uint64_t>(rencontre->Place) + rencontre->Duree;
  // Place 1380 with Duree 60 ends at 1440 and is accepted; Duree 65 ends at 1445 and fails. The
  // place needs its own bound: 1440 with a zero duration would satisfy the end test alone. The
  // table is asked about full hours only once the meeting is known to fit in the day.
  if (rencontre->Place < MinutesParJour && fin <= MinutesParJour &&
      !BaseZYVDe(*this).FRencontre->LaRencontreNumeroEstAChevalSur2HeuresPleines(NumeroCourant()))
    return nullptr;
  return Numerote(*this, "Place incorrecte pour la rencontre placée ");
}

std::string TVerificateurPlaceDeRencontreSiPlace::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  // Both changes are needed: with the state alone changed, the old place would make the meeting
  // fail the check of meetings not placed. After the two calls it satisfies both checks.
  ModifierEtatViaServiceRencontreCourant(TypeEtatCours::APoser);
  ModifierPlaceViaServiceRencontreCourant(PlaceRencontreAucune);
  return "Depositionnement Rencontre ";
}

bool TVerificateurPlaceDeRencontreSiPlace::SupprimerViaService() { return SupprimerViaServiceRencontreCourant(); }

IPtr<IErreur> TVerificateurPlaceDeRencontreSiNonPlace::Tester(TOptionsVerificationArticle*) {
  const TypeRencontre* rencontre = ArticleEnPlace<TypeRencontre>();
  // The comparison is with PlaceRencontreAucune, not 0, because 0 is a real position at the start
  // of the day. A meeting in APoser with place 480, or with place 0, therefore fails.
  if (!rencontre || (rencontre->Etat != TypeEtatCours::EnEchec && rencontre->Etat != TypeEtatCours::APoser) ||
      rencontre->Place == PlaceRencontreAucune)
    return nullptr;
  return Numerote(*this, "Place incorrecte pour la rencontre non placée ");
}

std::string TVerificateurPlaceDeRencontreSiNonPlace::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  // The state is kept, so a meeting in EnEchec stays so; clearing the place is enough for the test
  // to pass.
  ModifierPlaceViaServiceRencontreCourant(PlaceRencontreAucune);
  return "Modification place pour la Rencontre ";
}

bool TVerificateurPlaceDeRencontreSiNonPlace::SupprimerViaService() { return SupprimerViaServiceRencontreCourant(); }

// --- guardians ---

IPtr<IErreur> TVerificateurResponsablesDeResponsablesEleve::Tester(TOptionsVerificationArticle*) {
  const TypeResponsablesEleve* responsables = ArticleEnPlace<TypeResponsablesEleve>();
  // One guardian is enough, in either position, and the kinships don't count. The reference rows
  // run earlier and can reset unknown guardians to 0, so a record that named two missing guardians
  // can arrive here with 0 and 0.
  if (!responsables || responsables->NumeroResponsable1 != 0 || responsables->NumeroResponsable2 != 0) return nullptr;
  return GenerationErreurStandard("NumeroResponsable1 et NumeroResponsable2 incorrects");
}

// --- national services ---

const char* TVerificateurGroupeDeServiceGEP::Champ() const { return "NumeroGroupe"; }

bool TVerificateurGroupeDeServiceGEP::Reference(const void* AContenu, TReferenceDuGenre& AReference) const {
  const auto* service = static_cast<const TypeServiceGEP*>(AContenu);
  // For another genre the method returns before filling AReference, so the caller must not read it
  // after false.
  if (service->GenreGroupe != TypeGenreGroupeServiceGEP::EstUnGroupeGEP) return false;
  AReference.Table = TableDuGenre(BaseXi(), service->GenreGroupe);
  AReference.Numero = service->NumeroGroupe;
  return true;
}

// --- violations ---

IPtr<IErreur> TVerificationArticleViolation::Corriger(TOptionsVerificationArticle* AOptions) {
  if (AOptions) {
    // The options may be null, in which case violation management is still switched off below.
    // When present, they must end the walk, since the records it would go on to are emptied with
    // the manager.
    AOptions->SetStopperVerifications(true);
    AOptions->SetVerifierArticleSuivant(false);
  }
  // A base may have no violation manager; there is then nothing to switch off.
  if (TGestionViolations* gestion = GestionViolationsDeBase(BaseZYVDe(*this))) gestion->Activer(false);
  return nullptr;
}

const char* TVerificateurRessourceIdentiteDeViolation::Champ() const { return "FIdentite.FNumeroRessource"; }

bool TVerificateurRessourceIdentiteDeViolation::Reference(const void* AContenu, TReferenceDuGenre& AReference) const {
  const auto* violation = static_cast<const TypeViolation*>(AContenu);
  const TypeGenreRessource genre = violation->FIdentite.FGenreRessource;
  if (genre == TypeGenreRessource::Groupe) return false;
  AReference.Table = TableDuGenre(BaseXi(), genre);
  AReference.Numero = violation->FIdentite.FNumeroRessource;
  // Giving the genre's empty article lets the check refuse a violation held by the empty resource,
  // which does exist in its table.
  AReference.ArticleVide = BaseZYVDe(*this).FRequetesRessource->NumeroArticleVideDuGenre(genre);
  return true;
}

const char* TVerificateurContrainteMatiereDeViolation::Champ() const { return "FIdentite.FNumeroContrainteMatiere"; }

// The subject constraint is looked up among the subject constraints, whatever the genre of the resource.
bool TVerificateurContrainteMatiereDeViolation::Reference(const void* AContenu, TReferenceDuGenre& AReference) const {
  const auto* violation = static_cast<const TypeViolation*>(AContenu);
  const TypeGenreRessource genre = violation->FIdentite.FGenreRessource;
  // Other genres have no constraint to look up here; TVerificateurIdentiteDeViolation requires
  // their number to be 0.
  if (genre != TypeGenreRessource::Classe && genre != TypeGenreRessource::PartieDivision) return false;
  AReference.Table = BaseZYVDe(*this).FContrainteMatiereClasse;
  AReference.Numero = violation->FIdentite.FNumeroContrainteMatiere;
  // Zero is let through because a class's violation may come from a diagnostic that names no
  // constraint. Whether 0 fits the diagnostic is decided by TVerificateurIdentiteDeViolation,
  // which runs next.
  AReference.ZeroAdmis = true;
  return true;
}

bool EstDiagnosticDeContrainteMatiere(TypeDiagnostic ADiagnostic) {
  using D = TypeDiagnostic;
  // A diagnostic absent from this list counts as naming no constraint. If a new subject rule is
  // not added here, its violations that carry a constraint number fail the identity check, and the
  // correction switches violation management off.
  switch (ADiagnostic) {
    case D::DiagSuccessionMatiere:
    case D::DiagMatieresIncompatiblesJournee:
    case D::DiagMatieresIncompatiblesMatin:
    case D::DiagMatieresIncompatiblesSoir:
    case D::DiagMatieresIncompatiblesMatinOuSoir:
    case D::DiagMatieresIncompatiblesDeuxJours:
    case D::DiagMaximumHoraireMatiereJourneeAB:
    case D::DiagMaximumHoraireMatiereMatinAB:
    case D::DiagMaximumHoraireMatiereSoirAB:
    case D::DiagMaximumHoraireMatiereMatinOuSoirAB:
    case D::DiagMaximumHoraireMatiereJourneeQ:
    case D::DiagMaximumHoraireMatiereMatinQ:
    case D::DiagMaximumHoraireMatiereSoirQ:
    case D::DiagMaximumHoraireMatiereMatinOuSoirQ:
    case D::DiagOrdreHebdo:
    case D::DiagEnchainementImposeJournee:
    case D::DiagEnchainementImposeDemiJournee: return true;
    default: return false;
  }
}

IPtr<IErreur> TVerificateurIdentiteDeViolation::Tester(TOptionsVerificationArticle*) {
  const TypeViolation* violation = ArticleEnPlace<TypeViolation>();
  if (!violation) return nullptr;
  const TypeIdentiteViolation& identite = violation->FIdentite;
  const bool deClasse = identite.FGenreRessource == TypeGenreRessource::Classe ||
                        identite.FGenreRessource == TypeGenreRessource::PartieDivision;
  // Genre and diagnostic must both match. DiagOrdreHebdo on a class with constraint 7 needs
  // article 7 to exist, while the same diagnostic on a resource of another genre needs the number
  // to be 0.
  if (deClasse && EstDiagnosticDeContrainteMatiere(identite.FDiagnostic)) {
    if (ExisteDansTable(BaseZYVDe(*this).FContrainteMatiereClasse, identite.FNumeroContrainteMatiere)) return nullptr;
    return GenerationErreurStandard("Contrainte matière référencée");
  }
  if (identite.FNumeroContrainteMatiere == 0) return nullptr;
  return GenerationErreurStandard("Contrainte matière référencée (devrait être 0)");
}

IPtr<IErreur> TVerificateurExisteRelationsDeViolation::Tester(TOptionsVerificationArticle*) {
  // The links are searched by violation number, and a single one is enough; the courses they name
  // are checked by the link table's own rows.
  if (!BaseZYVDe(*this).FRelationViolationCours->NumerosArticlesDeViolationNumero(NumeroCourant()).empty())
    return nullptr;
  return GenerationErreurStandard("Violation sans relations");
}

IPtr<IErreur> TVerificateurDomaineVioleDeViolation::Tester(TOptionsVerificationArticle*) {
  const TypeViolation* violation = ArticleEnPlace<TypeViolation>();
  if (!violation) return nullptr;
  // The weeks are judged after this product with the full domain, and an empty result fails the
  // check.
  const TypeDomaine semaines = violation->FDomaineViole * TypeDomaine::DomainePlein();
  if (!semaines.EstVide() && (semaines.ValeurMasquee() & ~TypeDomaine::DomainePlein().ValeurMasquee()) == 0)
    return nullptr;
  return GenerationErreurStandard("DomaineViole");
}

}  // namespace nv

// The checks of the timetable tables from the resource absences to the council convocations written by hand, and their
// single checks.
#include "verify/catalogue_horaires_a_c.h"

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "engine/domain/classes.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/previsionnel.h"
#include "model/params/requetes_ressource.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/types_cours.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

// Shorthand for a message of the Simple type, for texts that are a bare field name or a complete
// sentence. Where a check wants the article's number, it either uses Numerote or builds the number
// into the text itself, as the calendar check does.
IPtr<IErreur> Simple(const TVerificationArticle& ACheck, const std::string& ATexte) {
  return MessageVerification(ACheck, TypeMessageVerification::Simple, ATexte);
}

}  // namespace

// --- absences ---

const char* TVerificateurRessourceDAbsenceRessource::Champ() const { return "NumeroRessource"; }

// Tells the shared reference test which table and number to look up, since the target table
// depends on the genre stored in the article. Returning false means that this absence has no
// reference to test here, which is the answer for a genre other than teacher or class.
bool TVerificateurRessourceDAbsenceRessource::Reference(const void* AContenu, TReferenceDuGenre& AReference) const {
  const auto* absence = static_cast<const TypeAbsenceRessource*>(AContenu);
  if (absence->GenreRessource != TypeGenreRessource::Professeur &&
      absence->GenreRessource != TypeGenreRessource::Classe)
    return false;
  // The cast yields null when the verifier's base is not a timetable base, or when the resource
  // queries are not set up. The empty article number then falls back to 0 instead of dereferencing
  // null.
  auto* base = ConversionDynamique<TBaseXiZYV>(BaseXi());
  AReference.Table = TableDuGenre(BaseXi(), absence->GenreRessource);
  AReference.Numero = absence->NumeroRessource;
  AReference.ArticleVide = base && base->FRequetesRessource
                               ? base->FRequetesRessource->NumeroArticleVideDuGenre(absence->GenreRessource)
                               : 0;
  return true;
}

// Compares the two places only, so an absence that starts and ends on the same place passes: start
// 12 and end 12 is accepted, start 12 and end 11 is reported. With no article in place there is
// nothing to judge and the test passes.
IPtr<IErreur> TVerificateurDatesDAbsenceRessource::Tester(TOptionsVerificationArticle*) {
  const TypeAbsenceRessource* absence = ArticleEnPlace<TypeAbsenceRessource>();
  if (!absence || absence->PlaceFin >= absence->PlaceDebut) return nullptr;
  return GenerationErreurStandard("Place début > place fin pour absence");
}

// --- forecast subject alignments ---

IPtr<IErreur> TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel::Tester(TOptionsVerificationArticle*) {
  // NumeroCourant is the number of the subject alignment itself, so this counts the forecast
  // services that point back to it. One is enough to keep the article.
  if (BaseZYVDe(*this).FServicePrevisionnel->NombreServicesPrevisionnelDAlignementMatiereNumero(NumeroCourant()) > 0)
    return nullptr;
  return GenerationErreurStandard("AlignementMatierePrevisionnel fantôme");
}

// Counts the forecast teachers that refer to this subject alignment and reports a count of 0. The
// matching correction creates a teacher instead of removing the article.
IPtr<IErreur> TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel::Tester(TOptionsVerificationArticle*) {
  if (TProfesseurPrevisionnel::NombreProfesseurPrevisionnelDAlignementMatiereNumero(BaseZYVDe(*this), NumeroCourant()) >
      0)
    return nullptr;
  return Numerote(*this, "Pas de ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel ");
}

// Repairs the missing teacher by creating one. The new teacher is tied to the subject alignment by
// its own number, while the course has to be found through the parent alignment, which is a
// different number held in the article.
std::string TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel::CorrigerArticleCourant(
    TOptionsVerificationArticle*) {
  const TypeAlignementMatierePrevisionnel* alignement = ArticleEnPlace<TypeAlignementMatierePrevisionnel>();
  // A missing article gives course 0 rather than a null dereference. The lookup takes
  // NumeroAlignementPrev, not NumeroCourant: the course is linked to the forecast alignment and
  // not to its subject alignment.
  const uint32_t cours =
      alignement ? BaseZYVDe(*this).FCoursPrevisionnel->NumeroCoursPrevParAlignement(alignement->NumeroAlignementPrev)
                 : 0;
  CreerViaServiceProfesseurPrevisionnel(NumeroCourant(), cours, 0);
  return "Correction Ajout ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel ";
}

// Supplies the deletion behind the two deletion texts declared with this check, again through the
// service so that the table is not edited directly.
bool TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel::SupprimerViaService() {
  return SupprimerViaServiceAlignementMatierePrevisionnelCourant();
}

// --- forecast alignments ---

IPtr<IErreur> TVerificateurCoherenceMatiereDAlignementPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeAlignementPrevisionnel* alignement = ArticleEnPlace<TypeAlignementPrevisionnel>();
  TBaseXiZYV& base = BaseZYVDe(*this);
  const TCardinalDynArray services = base.FServicePrevisionnel->NumerosArticlesDeAlignementPrevNumero(NumeroCourant());
  TypeServicePrevisionnel service;
  if (!services.empty() && base.FServicePrevisionnel->TryGet(services[0], service))
    FNumeroMatiere = service.NumeroMatiere;
  // The comparison counts only with exactly one service. With two services of different subjects,
  // say 5 and 8, no single subject can be demanded of the alignment, so it passes whatever it
  // holds.
  if (!alignement || services.size() != 1 || alignement->NumeroMatiere == FNumeroMatiere) return nullptr;
  return Numerote(*this, "NumeroMatiere <> du service previsionnel pour le AlignementPrevisionnel ");
}

// Writes into the article handed in by the caller and does not look up the service again, so the
// value is the one that Tester left for this same article.
void TVerificateurCoherenceMatiereDAlignementPrevisionnel::CorrigerArticle(void* AArticle) {
  static_cast<TypeAlignementPrevisionnel*>(AArticle)->NumeroMatiere = FNumeroMatiere;
}

// An alignment with a single service must carry the default colour. With no service or with
// several, its colour is left alone, so the size test must stay an equality with 1 and not become
// a minimum.
IPtr<IErreur> TVerificateurCoherenceCouleurDAlignementPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeAlignementPrevisionnel* alignement = ArticleEnPlace<TypeAlignementPrevisionnel>();
  if (!alignement ||
      BaseZYVDe(*this).FServicePrevisionnel->NumerosArticlesDeAlignementPrevNumero(NumeroCourant()).size() != 1 ||
      alignement->Couleur == TXiAlignementPrevisionnel::CouleurParDefaut())
    return nullptr;
  return Numerote(*this, "Couleur incorrect pour le AlignementPrevisionnel ");
}

void TVerificateurCoherenceCouleurDAlignementPrevisionnel::CorrigerArticle(void* AArticle) {
  static_cast<TypeAlignementPrevisionnel*>(AArticle)->Couleur = TXiAlignementPrevisionnel::CouleurParDefaut();
}

// Works in two steps: the course table gives the number of a course for this alignment, then that
// number is checked against the table. An answer that matches no course therefore counts as
// unused.
IPtr<IErreur> TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel::Tester(
    TOptionsVerificationArticle*) {
  TXiCoursPrevisionnel* cours = BaseZYVDe(*this).FCoursPrevisionnel;
  if (ExisteDansTable(cours, cours->NumeroCoursPrevParAlignement(NumeroCourant()))) return nullptr;
  return Numerote(*this, "AlignementPrevisionnel fantome (utilisé par aucun cours prévisionnel) ");
}

// The counterpart of the course check on the service side. Both must pass, so an alignment held by
// a course but by no service is still reported.
IPtr<IErreur> TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel::Tester(
    TOptionsVerificationArticle*) {
  if (BaseZYVDe(*this).FServicePrevisionnel->NombreServicesPrevisionnelDeAlignementPrevNumero(NumeroCourant()) > 0)
    return nullptr;
  return Numerote(*this, "AlignementPrevisionnel fantome (utilisé par aucun service prévisionnel) ");
}

// --- cancellations ---

const char* TVerificateurCauseAnnulationDAnnulationCours::Champ() const { return "NumeroCauseAnnulation"; }

// Offers a reference only for a cancellation caused by an absence, since the cause number is not
// an absence number for the other genres. Returning false leaves those untested by this check.
bool TVerificateurCauseAnnulationDAnnulationCours::Reference(const void* AContenu,
                                                             TReferenceDuGenre& AReference) const {
  const auto* annulation = static_cast<const TypeAnnulationCours*>(AContenu);
  if (annulation->GenreCauseAnnulation != TypeGenreCauseAnnulation::gcaAbsence) return false;
  AReference.Table = TableDuGenre(BaseXi(), annulation->GenreCauseAnnulation);
  AReference.Numero = annulation->NumeroCauseAnnulation;
  // Cause number 0 is let through by this check. TVerificateurReferencementCritiqueDAnnulation
  // then asks the absence table about the same number on its own account.
  AReference.ZeroAdmis = true;
  return true;
}

// Tests in order and reports the first fault found: the course, then a leftover temporary
// cancellation, then the absence. The absence table is asked only when the genre says that the
// cause is an absence.
IPtr<IErreur> TVerificateurReferencementCritiqueDAnnulation::Tester(TOptionsVerificationArticle*) {
  const TypeAnnulationCours* annulation = ArticleEnPlace<TypeAnnulationCours>();
  if (!annulation) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  if (!base.FCours->Existe(annulation->NumeroCours)) return Simple(*this, "NumeroCours");
  if (annulation->GenreCauseAnnulation == TypeGenreCauseAnnulation::gcaTemporaire)
    return Simple(*this, "Annulation temporaire restée dans la base");
  if (annulation->GenreCauseAnnulation == TypeGenreCauseAnnulation::gcaAbsence &&
      !base.FAbsenceRessource->Existe(annulation->NumeroCauseAnnulation))
    return Simple(*this, "Numero absence (dans NumeroCauseAnnulation)");
  return nullptr;
}

// The last condition subtracts the course's weeks from the cancelled weeks and requires nothing to
// be left. For a course on weeks 1 to 20, cancelling 10 and 11 leaves nothing and is accepted;
// cancelling 10 and 40 leaves 40 and is refused.
bool CoursEstAnnulableSurDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine) {
  return ACours.StatutCours == TypeStatutCours::EnseignementNormal && EstPlace(ACours.Etat) &&
         ACours.Parente != TypeParenteCours::CoursPere && (ADomaine - ACours.DomaineCours).EstVide();
}

IPtr<IErreur> TVerificateurCoursAnnulableDAnnulation::Tester(TOptionsVerificationArticle*) {
  const TypeAnnulationCours* annulation = ArticleEnPlace<TypeAnnulationCours>();
  if (!annulation) return nullptr;
  // Read without moving the courses table.
  TypeCours cours;
  // A cancellation whose course cannot be read passes here, because
  // TVerificateurReferencementCritiqueDAnnulation already reports the missing course. Without
  // this, one fault would give two messages.
  if (!BaseZYVDe(*this).FCours->TryGet(annulation->NumeroCours, cours) ||
      CoursEstAnnulableSurDomaine(cours, annulation->DomaineAnnulation))
    return nullptr;
  return Simple(*this, "Cours non annulable (père?)");
}

// Two conditions must hold together: the stored weeks are not all zero, and they equal the weeks
// that the cancellation queries work out for this number. The zero test comes first, so an empty
// domain is reported even if the expected one is empty too.
IPtr<IErreur> TVerificateurDomaineDAnnulation::Tester(TOptionsVerificationArticle*) {
  const TypeAnnulationCours* annulation = ArticleEnPlace<TypeAnnulationCours>();
  if (!annulation) return nullptr;
  // All the bits, those outside weeks 1 to 52 included.
  if (annulation->DomaineAnnulation.Valeur() != 0 &&
      BaseZYVDe(*this).FRequetesAnnulationsCours->DomaineAttenduPourAnnulation(NumeroCourant()) ==
          annulation->DomaineAnnulation)
    return nullptr;
  return Simple(*this, "DomaineAnnulation");
}

// Looks for the absent resource in the cancelled course over the cancelled weeks. If it is not
// there directly, the search widens between a class and its parts, because a course may hold
// either one while the absence names the other.
IPtr<IErreur> TVerificateurCauseAnnulationTjsValable::Tester(TOptionsVerificationArticle*) {
  const TypeAnnulationCours* annulation = ArticleEnPlace<TypeAnnulationCours>();
  TBaseXiZYV& base = BaseZYVDe(*this);
  if (!annulation || !base.FAnnulationCours->LAnnulationCoursNumeroEstDueAUneAbsence(NumeroCourant())) return nullptr;
  TypeAbsenceRessource absence;
  // An absence that cannot be read ends the test without an error; its absence from the table is
  // the business of the reference checks that run earlier in the rows.
  if (!base.FAbsenceRessource->TryGet(annulation->NumeroCauseAnnulation, absence)) return nullptr;
  const TRequetesRessource& requetes = *base.FRequetesRessource;
  // Fixes the course and the weeks of this cancellation, so that the three searches below differ
  // only by genre and number.
  auto dansLeCours = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
    return requetes.LaRessourceNumeroDuGenreEstDansLeCoursNumero(AGenre, ANumero, annulation->NumeroCours,
                                                                 annulation->DomaineAnnulation, false);
  };
  bool trouvee = dansLeCours(absence.GenreRessource, absence.NumeroRessource);
  // An absent class also justifies the cancellation when one of its parts is in the course. If
  // class 7 has parts 21 and 22 and the course holds only 22, the loop misses on 21, finds 22 and
  // stops.
  if (!trouvee && absence.GenreRessource == TypeGenreRessource::Classe)
    for (uint32_t partie : base.FPartieDeClasse->NumerosArticlesDeClasseNumero(absence.NumeroRessource))
      if ((trouvee = dansLeCours(TypeGenreRessource::PartieDivision, partie))) break;
  // The opposite direction: an absent part is covered when the course holds its whole class. Only
  // the parent class is tried, not its other parts, since those are other pupils.
  if (!trouvee && absence.GenreRessource == TypeGenreRessource::PartieDivision)
    trouvee = dansLeCours(TypeGenreRessource::Classe,
                          base.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(absence.NumeroRessource));
  if (trouvee) return nullptr;
  return Numerote(*this, "NumeroAnnulation a probleme de validite ");
}

IPtr<IErreur> TVerificateurCauseAnnulationTjsValable::Corriger(TOptionsVerificationArticle* AOptions) {
  // The number is read before the deletion because the message below still needs it once the
  // current article may be gone.
  const uint32_t numero = NumeroCourant();
  const bool supprimee = SupprimerViaServiceAnnulationCoursDirectCourant();
  // Turns off the retest that would otherwise follow a correction; after a deletion the article to
  // test no longer exists. This is done whether or not the service accepted.
  if (AOptions) AOptions->SetVerifierCorrection(false);
  return NouvelleErreur(
      std::string(supprimee ? "Suppression de l'annulation" : "Suppression impossible pour l'annulation") + " numero " +
      std::to_string(numero));
}

// Runs this one check over the cancellations, outside the full set of rows. The result is the
// negation of VerifierUnitaire's, so callers must read it as the header states it and not from the
// function's name.
bool VerifierSiAnnulationsInvalides(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  return !TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FAnnulationCours, AOptions,
                                               Creer<TVerificateurCauseAnnulationTjsValable>(nullptr));
}

// --- classes ---

IPtr<IErreur> TVerificateurCalendrierDeClasse_Specifique::Tester(TOptionsVerificationArticle*) {
  const TypeClasse* classe = ArticleEnPlace<TypeClasse>();
  TBaseXiZYV& base = BaseZYVDe(*this);
  // The reserved empty class has no calendar of its own to defend, so it is skipped before its
  // field is read.
  if (!classe || NumeroCourant() == base.FClasse->FNumeroArticleVide) return nullptr;
  // A non-zero number must exist in the calendar table, and 0 is right only if that table is
  // empty. With three calendars, a class holding 0 is reported; with none, 0 passes and 4 is
  // reported.
  const bool valide = classe->NumeroCalendrier != 0 ? base.FCalendrier->Existe(classe->NumeroCalendrier)
                                                    : base.FCalendrier->NombreArticles() == 0;
  if (valide) return nullptr;
  return Simple(*this, "NumeroCalendrier incorrect pour la Classe " + std::to_string(NumeroCourant()) +
                           " (calendrier " + std::to_string(classe->NumeroCalendrier) + ")");
}

// The key has a single field, the class name. Its length of 16 agrees with the TypeChaineCourte16
// that CleExiste builds, so both sides must change together.
std::vector<TChampCle> TVerificateurNomClasseSansTrim::Cle() const {
  return {{ArticleEnPlace<TypeClasse>()->Nom.VersChaine(), 16, true}};
}

// Only the answer matters here: the number of the class found is required by the call and then
// dropped.
bool TVerificateurNomClasseSansTrim::CleExiste(const std::vector<std::string>& ACle) const {
  uint32_t numero = 0;
  return modele::TClasse::ClasseDeNomExiste(TypeChaineCourte16(ACle[0]), numero);
}

// The name goes through the classes' service rather than into the article, and ACle[0] is the only
// field because Cle supplies only one.
bool TVerificateurNomClasseSansTrim::RenommerViaService(const std::vector<std::string>& ACle) {
  return ModifierNomViaServiceClasseCourant(ACle[0]);
}

bool TVerificateurNomClasseSansTrim::SupprimerViaService() { return SupprimerViaServiceClasseCourant(true); }

bool VerifierSiNomClasseAvecTrim(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  return !TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FClasse, AOptions,
                                               Creer<TVerificateurNomClasseSansTrim>(nullptr));
}

// --- subject constraints ---

IPtr<IErreur> TVerificateurSymetriqueDeContrainteMatiereClasse::Tester(TOptionsVerificationArticle*) {
  const TypeContrainteMatiereClasse* contrainte = ArticleEnPlace<TypeContrainteMatiereClasse>();
  using I = TypeIncompatibiliteMatiereClasse;
  if (!contrainte || contrainte->NumeroMatiere1 == contrainte->NumeroMatiere2 ||
      contrainte->Incompatibilite == I::SuccessionInterdite || contrainte->Incompatibilite == I::OrdreHebdo)
    return nullptr;
  TXiContrainteMatiereClasse* table = BaseZYVDe(*this).FContrainteMatiereClasse;
  // Copied by value because the search below works on the same table, and the in-place article may
  // change when the current position moves.
  const TypeContrainteMatiereClasse testee = *contrainte;
  bool valide = false;
  {
    // Saves the table's current position and puts it back when the block ends. The message is
    // built after the block for that reason: Numerote must describe the constraint under test, not
    // its mirror.
    TSauvegardeCourants courant{table};
    uint32_t symetrique = 0;
    TypeContrainteMatiereClasse miroir;
    if (table->ContrainteSymetriqueExiste(testee, symetrique) && table->TryGet(symetrique, miroir))
      valide = miroir.Incompatibilite < I::SuccessionInterdite || miroir.MaxHeures == testee.MaxHeures;
  }
  if (valide) return nullptr;
  return Numerote(*this, "Contrainte symétrique incorrect pour le ContrainteMatiereClasse ");
}

// A constraint of any kind on a real class requires a MemeJournee constraint on class 0 for the
// same two subjects in the same order. Constraints already on class 0 pass, otherwise each would
// demand another.
IPtr<IErreur> TVerificateurContrainteMatiereClasseDeClasseNulleMemeJourneeExiste::Tester(TOptionsVerificationArticle*) {
  const TypeContrainteMatiereClasse* contrainte = ArticleEnPlace<TypeContrainteMatiereClasse>();
  if (!contrainte || contrainte->NumeroClasse == 0 ||
      BaseZYVDe(*this).FContrainteMatiereClasse->Existe(0, contrainte->NumeroMatiere1, contrainte->NumeroMatiere2,
                                                        TypeIncompatibiliteMatiereClasse::MemeJournee))
    return nullptr;
  return Numerote(*this, "Contrainte avec classe 0 n'existe pas pour ContrainteMatiereClasse ");
}

IPtr<IErreur> TVerificateurContrainteMatiereClasseDeClasseNulleMemeJourneeExiste::Corriger(
    TOptionsVerificationArticle* AOptions) {
  // Set before anything else, so the remaining checks stop on this article whether the creation
  // succeeds, fails or finds no article.
  if (AOptions) AOptions->SetStopperVerifications(true);
  const TypeContrainteMatiereClasse* contrainte = ArticleEnPlace<TypeContrainteMatiereClasse>();
  if (!contrainte) return nullptr;
  // The values are copied before the creation, because adding a record to this same table may move
  // or replace the article that the pointer refers to.
  const TypeContrainteMatiereClasse copie = *contrainte;
  // A non-zero number means that the constraint was created, and the correction then ends without
  // a message. The new record takes its hours from the class's constraint, and a later one on the
  // same subjects finds it already there.
  if (CreerViaServiceContrainteMatiereClasse(0, copie.NumeroMatiere1, copie.NumeroMatiere2,
                                             TypeIncompatibiliteMatiereClasse::MemeJournee, copie.MaxHeures, true,
                                             true) != 0)
    return nullptr;
  return Simple(*this, MsgCreationContrainteClasseNulleImpossible);
}

// Escalates by attempt. The first correction mends the field through the derived class and asks
// for a retest; if the fault is still there, the second finds a number other than 1 and deletes
// the constraint. Without options the attempt is unknown, so nothing is changed.
IPtr<IErreur> TVerificationChampContrainteMatiereClasse::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  if (AOptions->NumeroCorrection() != 1) {
    AOptions->SetStopperVerifications(true);
    // Taken before the deletion, since the current article may no longer be available afterwards
    // to give its number.
    const std::string numero = StrNumeroArticleCourant();
    const bool supprimee = SupprimerViaServiceContrainteMatiereClasseCourant(true);
    return NouvelleErreur(std::string(supprimee ? "Suppression ContrainteMatiereClasse "
                                                : "Suppression Impossible ContrainteMatiereClasse ") +
                          numero);
  }
  const bool corrigee = CorrigerViaService();
  // The retest is asked for even when the service refused, since it is what leads to the second
  // attempt and its deletion.
  AOptions->SetVerifierCorrection(true);
  return Numerote(*this, corrigee ? TexteCorrection() : TexteCorrectionImpossible());
}

// Hours have a meaning only for the half-day and day limits. A MemeJournee constraint with 3 hours
// is reported and brought back to 0, while a MaxHJournee one with 3 passes.
IPtr<IErreur> TVerificateurContrainteMatiereClasseMaxHeuresNull::Tester(TOptionsVerificationArticle*) {
  const TypeContrainteMatiereClasse* contrainte = ArticleEnPlace<TypeContrainteMatiereClasse>();
  using I = TypeIncompatibiliteMatiereClasse;
  if (!contrainte || contrainte->MaxHeures == 0 || contrainte->Incompatibilite == I::MaxHDemiJournee ||
      contrainte->Incompatibilite == I::MaxHJournee)
    return nullptr;
  return Numerote(*this, "ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire ");
}

bool TVerificateurContrainteMatiereClasseMaxHeuresNull::CorrigerViaService() {
  return ModifierMaxHeuresViaServiceContrainteMatiereClasseCourant(0u);
}

// Same pattern as the hours check for another field: a kind of imposed succession is accepted only
// on a SuccessionImposee constraint, and gsiAucune is accepted on all of them.
IPtr<IErreur> TVerificateurContrainteMatiereClasseAucuneSuccessionImposee::Tester(TOptionsVerificationArticle*) {
  const TypeContrainteMatiereClasse* contrainte = ArticleEnPlace<TypeContrainteMatiereClasse>();
  if (!contrainte || contrainte->GenreSuccessionImposee == TypeGenreSuccessionImposee::gsiAucune ||
      contrainte->Incompatibilite == TypeIncompatibiliteMatiereClasse::SuccessionImposee)
    return nullptr;
  return Numerote(*this,
                  "ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non SuccessionImposee ");
}

// Resets the field to the value that Tester accepts on every constraint, so a correction that goes
// through also passes the retest.
bool TVerificateurContrainteMatiereClasseAucuneSuccessionImposee::CorrigerViaService() {
  return ModifierGenreSuccessionImposeeViaServiceContrainteMatiereClasse(NumeroCourant(),
                                                                         TypeGenreSuccessionImposee::gsiAucune);
}

bool VerifierSiContraintesAvecClasseNulleExistent(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  return !TVerificateurTable::VerifierUnitaire(
      &static_cast<TBaseXi&>(ABase), ABase.FContrainteMatiereClasse, AOptions,
      Creer<TVerificateurContrainteMatiereClasseDeClasseNulleMemeJourneeExiste>(nullptr));
}

// Two runs over the same table, with an early exit: when the hours run reports something, the
// result is already false and the succession run does not start, so its faults are neither
// reported nor corrected in that call.
bool VerifierMaxHeuresNullEtGenreSuccessionAucune(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  if (TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FContrainteMatiereClasse, AOptions,
                                           Creer<TVerificateurContrainteMatiereClasseMaxHeuresNull>(nullptr)))
    return false;
  return !TVerificateurTable::VerifierUnitaire(
      &static_cast<TBaseXi&>(ABase), ABase.FContrainteMatiereClasse, AOptions,
      Creer<TVerificateurContrainteMatiereClasseAucuneSuccessionImposee>(nullptr));
}

// --- convocations ---

const char* TVerificateurConvoqueDeConvocationConseil::Champ() const { return "NumeroConvoque"; }

// Only pupils, parents and other participants are looked up here. The remaining genres return
// false and stay untested, so an unknown genre is left to
// TVerificateurGenreParticipantDeConvocationConseil.
bool TVerificateurConvoqueDeConvocationConseil::Reference(const void* AContenu, TReferenceDuGenre& AReference) const {
  const auto* convocation = static_cast<const TypeConvocationConseil*>(AContenu);
  using G = TypeGenreParticipantConseil;
  if (convocation->GenreConvoque != G::pcEleve && convocation->GenreConvoque != G::pcParentDEleve &&
      convocation->GenreConvoque != G::pcAutre)
    return false;
  AReference.Table = TableDuGenre(BaseXi(), convocation->GenreConvoque);
  AReference.Numero = convocation->NumeroConvoque;
  return true;
}

IPtr<IErreur> TVerificateurGenreParticipantDeConvocationConseil::Tester(TOptionsVerificationArticle*) {
  const TypeConvocationConseil* convocation = ArticleEnPlace<TypeConvocationConseil>();
  // Depends on pcAutre being the last known genre in the enumeration. A genre added after it would
  // be reported as incorrect until this bound is moved.
  if (!convocation || convocation->GenreConvoque <= TypeGenreParticipantConseil::pcAutre) return nullptr;
  return Numerote(*this, "GenreConvoque incorrect pour le ConvocationConseil ");
}

}  // namespace nv

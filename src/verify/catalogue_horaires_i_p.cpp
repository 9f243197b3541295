// The checks of the timetable tables from the council participants' unavailabilities to the priorities of
// resources in room groups written by hand, and their single checks.
#include "verify/catalogue_horaires_i_p.h"

#include <algorithm>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/journaux_evenements.h"
#include "engine/domain/acces_articles.h"
#include "engine/domain/outil_substitut.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parties_de_classe.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/salles.h"
#include "kernel/net_fichier.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_eleves.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "net/services/appels_services_declares.h"
#include "serveur/depositionnement_apres_chargement.h"

namespace nv {

namespace {

// The second pass of an own correction: the checks of the article stop and it is deleted through its
// service, the table's text telling whether the call went through.
struct TTextesSuppression {
  // The beginning of the message when the deletion call returned true; " numero " and the
  // article's number are added to it, as in "Suppression de la PartieDeClasse numero 12".
  const char* Supprime;
  // The beginning of the message when the call returned false; the number is added in the same
  // way.
  const char* Impossible;
};
// ASupprimer takes no argument and returns whether the deletion went through. The callers pass the
// number by value before the call, so the message does not depend on which article is current once
// the deletion is done.
template <class F>
IPtr<IErreur> SupprimerEnSecondePasse(uint32_t ANumero, TOptionsVerificationArticle* AOptions,
                                      const TTextesSuppression& ATextes, F ASupprimer) {
  // Set before the deletion is tried, so the article's remaining checks stop even when the service
  // refuses and the article stays.
  AOptions->SetStopperVerifications(true);
  const bool supprime = ASupprimer();
  return NouvelleErreur(std::string(supprime ? ATextes.Supprime : ATextes.Impossible) + " numero " +
                        std::to_string(ANumero));
}

// Shared by the place check and the duplicate check, whose second passes delete the same kind of
// article.
constexpr TTextesSuppression IndisponibiliteParticipant{
    "Suppression du IndisponibiliteParticipantConseil",
    "Suppression impossible pour le IndisponibiliteParticipantConseil"};
// Used by the check of the links between parts; the other part checks with a correction give their
// deletion through SupprimerViaService instead.
constexpr TTextesSuppression PartieDeClasse{"Suppression de la PartieDeClasse",
                                            "Suppression impossible pour la PartieDeClasse"};

}  // namespace

// --- references by genre ---

const char* TVerificateurParticipantDIndisponibiliteParticipantConseil::Champ() const { return "NumeroParticipant"; }

// The table depends on the participant's genre, which is read from the article itself, so this
// reference cannot be a plain catalogue row with a fixed table. It returns true whatever the
// genre: no genre is exempted here, and the answer rests on the table TableDuGenre gives.
bool TVerificateurParticipantDIndisponibiliteParticipantConseil::Reference(const void* AContenu,
                                                                           TReferenceDuGenre& AReference) const {
  const auto* indispo = static_cast<const TypeIndisponibiliteParticipantConseil*>(AContenu);
  AReference.Table = TableDuGenre(BaseXi(), indispo->GenreParticipant);
  AReference.Numero = indispo->NumeroParticipant;
  return true;
}

const char* TVerificateurRessourceDeModificationRessource::Champ() const { return "NumeroRessource"; }

// Works as for the participant above: the genre stored beside the number chooses the table, and
// the reference is handed over for every genre.
bool TVerificateurRessourceDeModificationRessource::Reference(const void* AContenu,
                                                              TReferenceDuGenre& AReference) const {
  const auto* modification = static_cast<const TypeModificationRessource*>(AContenu);
  AReference.Table = TableDuGenre(BaseXi(), modification->GenreRessource);
  AReference.Numero = modification->NumeroRessource;
  return true;
}

const char* TVerificateurRessourceDePrioriteRessourceGroupeDeSalles::Champ() const { return "NumeroRessource"; }

// The room group of the same article is not covered here;
// TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles checks it on its own.
bool TVerificateurRessourceDePrioriteRessourceGroupeDeSalles::Reference(const void* AContenu,
                                                                        TReferenceDuGenre& AReference) const {
  const auto* priorite = static_cast<const TypePrioriteRessourceGroupeDeSalles*>(AContenu);
  AReference.Table = TableDuGenre(BaseXi(), priorite->GenreRessource);
  AReference.Numero = priorite->NumeroRessource;
  return true;
}

// --- participants' unavailabilities ---

IPtr<IErreur> TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil::Tester(TOptionsVerificationArticle*) {
  // The comparison rests on pcAutre being the greatest accepted genre: a genre added after it in
  // the enumeration would be reported here until this bound is moved. With no article in place
  // there is nothing to test, and null means no error.
  const auto* indispo = ArticleEnPlace<TypeIndisponibiliteParticipantConseil>();
  if (!indispo || indispo->GenreParticipant <= TypeGenreParticipantConseil::pcAutre) return nullptr;
  return Numerote(*this, "GenreParticipant incorrect pour le IndisponibiliteParticipantConseil ");
}

// Places count from 0 and both ends are included: in a session of 10 places, 3 to 9 passes, while
// 3 to 10 and 5 to 3 are reported.
IPtr<IErreur> TVerificateurPlacesDeIndisponibiliteParticipantConseil::Tester(TOptionsVerificationArticle*) {
  const auto* indispo = ArticleEnPlace<TypeIndisponibiliteParticipantConseil>();
  if (!indispo) return nullptr;
  const auto* session = BaseZYVDe(*this).FSessionConseil->GetArticle(indispo->NumeroSession);
  // Kept in a field because Corriger clips against it without reading the session again, so Tester
  // must have run on the same article just before. A session that is not found counts as 0 places,
  // which leaves no valid end.
  FNbPlacesSession = session ? session->FContenu.PlacesDansSession : 0;
  if (indispo->PlaceFin >= indispo->PlaceDebut && indispo->PlaceFin < FNbPlacesSession) return nullptr;
  return Numerote(*this, "Débordement de session dans IndisponibiliteParticipantConseil ");
}

// The first pass repairs the places and asks for a retest; any later pass deletes the article.
// With 10 places, 8 to 12 becomes 8 to 9, and 12 to 14 is deleted at once since no part of it lies
// in the session.
IPtr<IErreur> TVerificateurPlacesDeIndisponibiliteParticipantConseil::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  if (AOptions->NumeroCorrection() != 1)
    return SupprimerEnSecondePasse(NumeroCourant(), AOptions, IndisponibiliteParticipant,
                                   [] { return SupprimerViaServiceIndisponibiliteParticipantConseilCourant(); });
  const std::string numero = StrNumeroArticleCourant();
  // Copied by value, and the number's text taken before it, because the services below change or
  // delete the very article the pointer leads to, while the message is still to be built.
  const TypeIndisponibiliteParticipantConseil indispo = *ArticleEnPlace<TypeIndisponibiliteParticipantConseil>();
  // A start after the end is left as it is: the retest fails and the second pass deletes the article.
  if (indispo.PlaceDebut <= indispo.PlaceFin) {
    // The start must be tested first. Reaching the second branch then proves that the session has
    // at least one place, so FNbPlacesSession - 1 cannot go below 0 and the clipped end is not
    // before the start. A missing session, with its 0 places, ends in this deletion.
    if (indispo.PlaceDebut >= FNbPlacesSession)
      SupprimerViaServiceIndisponibiliteParticipantConseilCourant();
    else if (indispo.PlaceFin >= FNbPlacesSession)
      ModifierPlacesViaServiceIndisponibiliteParticipantConseilCourant(indispo.PlaceDebut, FNbPlacesSession - 1);
  }
  // Set even when the article was left as it was, since the retest is what leads on to the second
  // pass.
  AOptions->SetVerifierCorrection(true);
  return NouvelleErreur("Correction PlaceFin pour IndisponibiliteParticipantConseil " + numero);
}

// Looks for other unavailabilities of the same participant in the same session that overlap this
// one. The test does more than answer: it leaves in the fields the number to keep, the merged
// range and the numbers to delete, and Corriger works from these alone.
IPtr<IErreur> TVerificateurDoublonIndisponibiliteParticipantConseil::Tester(TOptionsVerificationArticle*) {
  // Emptied before the early return, so that numbers found for an earlier article cannot be
  // deleted on behalf of this one.
  FTableauDisponibilites.clear();
  const auto* enPlace = ArticleEnPlace<TypeIndisponibiliteParticipantConseil>();
  if (!enPlace) return nullptr;
  // A copy, so the comparisons in the lambda do not hang on the pointer in place while other
  // articles of the same table are read.
  const TypeIndisponibiliteParticipantConseil indispo = *enPlace;
  TXiIndisponibiliteParticipantConseil& table = *BaseZYVDe(*this).FIndisponibiliteParticipantConseil;
  FNumeroDisponibilite = NumeroCourant();
  // The range starts as the article's own places and is passed by reference to the merge, which
  // can widen it as overlapping intervals are found.
  FPlaceDebutMin = indispo.PlaceDebut;
  FPlaceFinMax = indispo.PlaceFin;
  // The participant's unavailabilities in the session.
  FusionnerIntervallesChevauchants(table.NumerosArticlesDeSessionNumero(indispo.NumeroSession), FNumeroDisponibilite,
                                   FPlaceDebutMin, FPlaceFinMax, FTableauDisponibilites,
                                   [&](uint32_t ANumero, uint32_t& ADebut, uint32_t& AFin) {
                                     const auto* article = table.GetArticle(ANumero);
                                     // The genre is compared as well as the number, because
                                     // numbers belong to one table per genre: teacher 5 and
                                     // another kind of participant numbered 5 are different
                                     // participants. Returning false leaves the article out of the
                                     // merge.
                                     if (!article || article->FContenu.GenreParticipant != indispo.GenreParticipant ||
                                         article->FContenu.NumeroParticipant != indispo.NumeroParticipant)
                                       return false;
                                     ADebut = article->FContenu.PlaceDebut;
                                     AFin = article->FContenu.PlaceFin;
                                     return true;
                                   });
  if (FTableauDisponibilites.empty()) return nullptr;
  return Numerote(*this, "Il existe des doublons pour la disponibilite de participant de session conseil ");
}

// If the test left article 7, the range 2 to 8 and the list {9}, the first pass sets article 7 to
// places 2 to 8 and then deletes article 9. The second pass deletes only the current article.
IPtr<IErreur> TVerificateurDoublonIndisponibiliteParticipantConseil::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  if (AOptions->NumeroCorrection() != 1) {
    // The second pass does not use the merge, so the list is dropped rather than kept for a later
    // article.
    FTableauDisponibilites.clear();
    return SupprimerEnSecondePasse(NumeroCourant(), AOptions, IndisponibiliteParticipant,
                                   [] { return SupprimerViaServiceIndisponibiliteParticipantConseilCourant(); });
  }
  const std::string numero = StrNumeroArticleCourant();
  // The kept article is widened before the others go, so the merged range is already covered when
  // they are deleted.
  ModifierPlacesViaServiceIndisponibiliteParticipantConseil(FNumeroDisponibilite, FPlaceDebutMin, FPlaceFinMax);
  SupprimerTableauViaServiceIndisponibiliteParticipantConseil(
      TCardinalDynArray(FTableauDisponibilites.begin(), FTableauDisponibilites.end()));
  AOptions->SetVerifierCorrection(true);
  return NouvelleErreur("Correction pour doublons dans IndisponibiliteParticipantConseil " + numero);
}

// --- holidays ---

namespace {

// Within the 365 days from the school year's first date.
bool DansAnneeScolaire(const TVerificationArticle& ACheck, TDateTime ADate) {
  // Both bounds are included, which is why 364 is added and not 365: day 0 is the first date and
  // day 364 the last of the 365.
  const TDateTime premiere = BaseZYVDe(ACheck).FParametresAnnee->PremiereDate();
  return premiere <= ADate && ADate <= premiere + 364;
}

}  // namespace

// Looks at the start alone. The end and the order of the two dates have their own checks, so one
// wrong holiday can give several errors, each naming the date concerned.
IPtr<IErreur> TVerificateurDateDebutDeJourFerie::Tester(TOptionsVerificationArticle*) {
  const TypeJourFerie* ferie = ArticleEnPlace<TypeJourFerie>();
  if (!ferie || DansAnneeScolaire(*this, ferie->DateDebut)) return nullptr;
  return Numerote(*this, "DateDebut incorrect pour le JourFerie ");
}

// The same range applied to the end: a holiday that starts within the year but runs past its last
// day is reported here and not by the start check.
IPtr<IErreur> TVerificateurDateFinDeJourFerie::Tester(TOptionsVerificationArticle*) {
  const TypeJourFerie* ferie = ArticleEnPlace<TypeJourFerie>();
  if (!ferie || DansAnneeScolaire(*this, ferie->DateFin)) return nullptr;
  return Numerote(*this, "DateFin incorrect pour le JourFerie ");
}

// Equal dates pass, so a one-day holiday is written with the same start and end.
IPtr<IErreur> TVerificateurDateDebutEtFinDeJourFerie::Tester(TOptionsVerificationArticle*) {
  const TypeJourFerie* ferie = ArticleEnPlace<TypeJourFerie>();
  if (!ferie || ferie->DateDebut <= ferie->DateFin) return nullptr;
  return Numerote(*this, "DateDebut > DateFin incorrect pour le JourFerie ");
}

// Gathers what is planned between the holiday's two dates into FAnnulationsSousFerie, the one list
// given to the tool, and reports the holiday if the list holds at least one couple. Corriger then
// removes exactly what was gathered, so the two must run on the same holiday, test first.
IPtr<IErreur> TVerificateurPasDAmenagementsALaSemaineSousJourFerie::Tester(TOptionsVerificationArticle*) {
  // Emptied before the early return and before the tool adds to it, otherwise the couples of the
  // previous holiday would be counted again.
  FAnnulationsSousFerie.Vider();
  const TypeJourFerie* ferie = ArticleEnPlace<TypeJourFerie>();
  if (!ferie) return nullptr;
  TOutilSubstitut::AjouterCoursDeSubstitutionEtAnnulationsEntreLesDates(
      BaseZYVDe(*this), nullptr, &FAnnulationsSousFerie, ferie->DateDebut, ferie->DateFin);
  if (FAnnulationsSousFerie.NombreCouples() == 0) return nullptr;
  return Numerote(*this, "Amenagements à la semaine sous le jour férié ");
}

// The inherited correction runs first because CorrigerArticleCourant needs the list; emptying
// comes after it on every normal return, and the result is held meanwhile.
IPtr<IErreur> TVerificateurPasDAmenagementsALaSemaineSousJourFerie::Corriger(TOptionsVerificationArticle* AOptions) {
  IPtr<IErreur> resultat = TVerificationCorrectionPropre::Corriger(AOptions);
  FAnnulationsSousFerie.Vider();
  return resultat;
}

// Takes the list as the test filled it, with the same null in the other list's place. The holiday
// itself is not changed.
std::string TVerificateurPasDAmenagementsALaSemaineSousJourFerie::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  TOutilSubstitut::SupprimerCoursDeSubstitutionEtAnnulations(BaseZYVDe(*this), nullptr, &FAnnulationsSousFerie);
  return "Supression cours de subsitution et annulations sous le jour férié  ";
}

bool TVerificateurPasDAmenagementsALaSemaineSousJourFerie::SupprimerViaService() {
  return SupprimerViaServiceJourFerieCourant();
}

// Returns true when neither check reports anything: VerifierUnitaire answers true when it has
// found an error, hence the negation. The end dates are not examined when a start date has already
// been reported.
bool VerifierJoursFeriesDansAnneeScolaire(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  if (TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FJourFerie, AOptions,
                                           Creer<TVerificateurDateDebutDeJourFerie>(nullptr)))
    return false;
  return !TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FJourFerie, AOptions,
                                               Creer<TVerificateurDateFinDeJourFerie>(nullptr));
}

// --- absence reasons ---

IPtr<IErreur> TVerificateurStatutMotifDeMotifAbsence::Tester(TOptionsVerificationArticle*) {
  // A reason whose class status is SMAucun passes whatever the others hold. Otherwise both the
  // groups and the class parts need a status: with Classe and Groupe set but PartieDivision at
  // SMAucun, the reason is reported. Their statuses need not equal that of the class.
  const TypeMotifAbsenceRessource* motif = ArticleEnPlace<TypeMotifAbsenceRessource>();
  if (!motif) return nullptr;
  using G = TypeGenreRessource;
  const TypeTableauStatutsMotifs& statuts = motif->StatutMotif;
  if (statuts[G::Classe] == TypeStatutMotif::SMAucun ||
      (statuts[G::Groupe] != TypeStatutMotif::SMAucun && statuts[G::PartieDivision] != TypeStatutMotif::SMAucun))
    return nullptr;
  return MessageVerification(
      *this, TypeMessageVerification::Simple,
      "StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource " + std::to_string(NumeroCourant()));
}

// The second pass differs from that of the other checks: the absence reason is kept, the checks of
// the article stop and no error is returned.
IPtr<IErreur> TVerificateurStatutMotifDeMotifAbsence::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  if (AOptions->NumeroCorrection() != 1) {
    AOptions->SetStopperVerifications(true);
    return nullptr;
  }
  const uint32_t numero = NumeroCourant();
  // Read before the service is called. Since the service spreads the class status, a group or part
  // that already had a different status loses it when only the other one was missing.
  const TypeStatutMotif statut = ArticleEnPlace<TypeMotifAbsenceRessource>()->StatutMotif[TypeGenreRessource::Classe];
  // For a class, the service gives the status to the groups and the class parts too.
  ModifierStatutMotifDeGenreViaServiceMotifAbsenceRessource(numero, TypeGenreRessource::Classe, statut);
  AOptions->SetVerifierCorrection(true);
  return NouvelleErreur("Affectation aux parties et groupes du StatutMotif de Classe " + std::to_string(numero));
}

// True means that no absence reason was reported, as for the holidays.
bool VerifierStatutMotifClasseDeMotifAbsence(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  return !TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FMotifAbsenceRessource, AOptions,
                                               Creer<TVerificateurStatutMotifDeMotifAbsence>(nullptr));
}

// --- class parts ---

IPtr<IErreur> TVerificateurClasseParDefautDePartieDeClasse::Tester(TOptionsVerificationArticle*) {
  // Only a part with a name is reported for standing on the class table's empty article; an
  // unnamed part may stay there.
  const TypePartieDeClasse* partie = ArticleEnPlace<TypePartieDeClasse>();
  if (!partie || partie->NumeroClasse != BaseZYVDe(*this).FClasse->FNumeroArticleVide || partie->Nom.FLongueur == 0)
    return nullptr;
  return Numerote(*this, "NumeroClasse incorrect pour la PartieDeClasse ");
}

IPtr<IErreur> TVerificateurClasseDePartitionDePartieDeClasse::Tester(TOptionsVerificationArticle*) {
  const TypePartieDeClasse* partie = ArticleEnPlace<TypePartieDeClasse>();
  // 0 means that the part belongs to no partition, so there is no class to compare. A partition
  // that is not found and one of another class give the same error.
  if (!partie || partie->NumeroPartition == 0) return nullptr;
  const auto* partition = BaseZYVDe(*this).FPartition->GetArticle(partie->NumeroPartition);
  if (partition && partition->FContenu.NumeroClasse == partie->NumeroClasse) return nullptr;
  return Numerote(*this, "NumeroPartition incorrect pour la PartieDeClasse ");
}

// The class is taken from the partition, not the reverse. If part 8 has class 3 and its partition
// has class 5, the part moves to class 5.
std::string TVerificateurClasseDePartitionDePartieDeClasse::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  TBaseXiZYV& base = BaseZYVDe(*this);
  TXiPartieDeClasse& table = *base.FPartieDeClasse;
  // A full copy is changed and written back, so the part's other fields keep their values.
  TypePartieDeClasse partie = table.Get(NumeroCourant());
  const auto* partition = base.FPartition->GetArticle(partie.NumeroPartition);
  // Without a partition the class becomes 0 while NumeroPartition stays as it is, so the part
  // would still fail a new test.
  partie.NumeroClasse = partition ? partition->FContenu.NumeroClasse : 0;
  table.ModifierArticle(NumeroCourant(), partie);
  return "Affectation classe de la partition pour la PartieDeClasse ";
}

bool TVerificateurClasseDePartitionDePartieDeClasse::SupprimerViaService() {
  return SupprimerViaServicePartieDeClasseCourant(true);
}

namespace {

// The meaning of ValeurGeneration depends on the genre: it must be 0 for GAPAucun and GAPAutre,
// the number of an existing subject for GAPMatiere, and 1 or 2 for the three genres that split in
// two.
bool GenerationConforme(TBaseXiZYV& ABase, const TypePartieDeClasse& APartie) {
  using G = TypeGenreGenerationAutomatiquePartie;
  switch (APartie.GenerationAutomatique) {
    case G::GAPAucun:
    case G::GAPAutre: return APartie.ValeurGeneration == 0;
    // 0 is refused before the table is asked, so the result does not depend on what the table
    // answers for number 0.
    case G::GAPMatiere: return APartie.ValeurGeneration != 0 && ABase.FMatiere->Existe(APartie.ValeurGeneration);
    case G::GAPDedoublement:
    case G::GAPUnTiersDeuxTiers:
    case G::GAPFillesGarcons: return APartie.ValeurGeneration == 1 || APartie.ValeurGeneration == 2;
    // A stored genre outside the known values is reported; a genre added to the enumeration must
    // get its case here or its parts will be corrected to GAPAucun.
    default: return false;
  }
}

}  // namespace

IPtr<IErreur> TVerificateurGenerationAutomatiqueDePartieDeClasse::Tester(TOptionsVerificationArticle*) {
  const TypePartieDeClasse* partie = ArticleEnPlace<TypePartieDeClasse>();
  if (!partie || GenerationConforme(BaseZYVDe(*this), *partie)) return nullptr;
  return Numerote(*this, "GenerationAutomatique incorrect pour la PartieDeClasse ");
}

std::string TVerificateurGenerationAutomatiqueDePartieDeClasse::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  // Genre and value are set together, because GAPAucun is valid only with 0. The part itself
  // stays, but what it was generated from is lost.
  ModifierGenerationAutomatiqueViaServicePartieDeClasse(NumeroCourant(), TypeGenreGenerationAutomatiquePartie::GAPAucun,
                                                        0u);
  return "Affectation generationAutomatique par defaut pour la PartieDeClasse ";
}

bool TVerificateurGenerationAutomatiqueDePartieDeClasse::SupprimerViaService() {
  return SupprimerViaServicePartieDeClasseCourant(true);
}

// Two sister parts that share a pupil must have an obligatory link. The sisters for which this is
// not so are kept in FPartiesMalLiees, which Corriger goes through afterwards.
IPtr<IErreur> TVerificateurLiensSiEleveCommunDePartieDeClasse::Tester(TOptionsVerificationArticle*) {
  FPartiesMalLiees.clear();
  TBaseXiZYV& base = BaseZYVDe(*this);
  // When the configuration is absent or pupils are not managed individually, every part passes;
  // the list has been emptied already, so a correction would have nothing to link.
  if (!base.FParametresConfiguration || !base.FParametresConfiguration->GestionParEleves()) return nullptr;
  const uint32_t partie = NumeroCourant();
  const TCardinalDynArray eleves =
      base.FRequetesEleves->NumerosElevesDeRessourceNumeroDuGenre(partie, TypeGenreRessource::PartieDivision);
  if (eleves.empty()) return nullptr;
  {
    // Looking up a link moves the relation table's current article, which is put back when this
    // block ends, whichever way the loops finish.
    TSauvegardeCourants sauvegarde{base.FRelationPartiesDeClasse};
    for (uint32_t soeur : TPartieDeClasse::ListePartiesSoeurs(partie))
      for (uint32_t eleve :
           base.FRequetesEleves->NumerosElevesDeRessourceNumeroDuGenre(soeur, TypeGenreRessource::PartieDivision)) {
        // The binary search needs the first part's pupils in ascending order. With pupils {11, 15,
        // 20} here and {15, 20} in the sister, 15 is found, the link is looked up once and 20 is
        // not examined.
        if (!std::binary_search(eleves.begin(), eleves.end(), eleve)) continue;
        // The current relation may be read only after the access has succeeded, so the order of
        // the two conditions matters. An optional link counts the same as no link.
        const bool lieeObligatoirement = AccederRelationPartiesDeClasse(partie, soeur) &&
                                         Courant(base.FRelationPartiesDeClasse)->FContenu.Obligatoire;
        if (!lieeObligatoirement) FPartiesMalLiees.insert(soeur);
        // One shared pupil decides for the sister.
        break;
      }
  }
  if (FPartiesMalLiees.empty()) return nullptr;
  const std::string nom =
      base.FRequetesVisuRessource->StrNomPartieDeClasse(partie, TypeChainePartieDeClasse::Partie_Nom);
  std::string texte;
  for (uint32_t soeur : FPartiesMalLiees)
    TMethodesChaine::AjouterNouvelleLigne(
        texte, "Les parties " + nom + " et " +
                   base.FRequetesVisuRessource->StrNomPartieDeClasse(soeur, TypeChainePartieDeClasse::Partie_Nom) +
                   " n'ont pas de lien obligatoire et des élèves en communs");
  // The array is optional and receives the tested part, not its sisters. A part is added each time
  // its test fails, so a failed retest can list it again.
  if (TableauPartiesConcernees) TableauPartiesConcernees->push_back(partie);
  return NouvelleErreur(texte);
}

// Makes an obligatory link with each sister found by the test, then asks for a retest. The second
// pass deletes the part itself, so it is reached only if linking was not enough.
IPtr<IErreur> TVerificateurLiensSiEleveCommunDePartieDeClasse::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  if (AOptions->NumeroCorrection() != 1)
    return SupprimerEnSecondePasse(NumeroCourant(), AOptions, PartieDeClasse,
                                   [] { return SupprimerViaServicePartieDeClasseCourant(true); });
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t partie = NumeroCourant();
  for (uint32_t soeur : FPartiesMalLiees) {
    // False is for a link that does not exist yet; an existing link keeps its own value, so making
    // it obligatory does not lose the mark of a manual creation.
    bool creationManuelle = false;
    {
      // The inner block ends before the service is called, so the current relation is restored
      // first and the service starts from the caller's position.
      TSauvegardeCourants sauvegarde{base.FRelationPartiesDeClasse};
      if (AccederRelationPartiesDeClasse(partie, soeur))
        creationManuelle = Courant(base.FRelationPartiesDeClasse)->FContenu.CreationManuelle;
    }
    LierLesPartiesViaServiceRelationPartiesDeClasse(partie, soeur, true, creationManuelle);
  }
  AOptions->SetVerifierCorrection(true);
  return NouvelleErreur(
      "Correction des liens de parties pour la partie " +
      base.FRequetesVisuRessource->StrNomPartieDeClasse(partie, TypeChainePartieDeClasse::Partie_Nom));
}

// APartiesConcernees may be null when only the answer is wanted. Returns true when no part was
// reported, and the array, if given, then gains nothing.
bool VerifierLiensSiEleveCommunEntreParties(TBaseXiZYV& ABase, TOptionsVerification* AOptions,
                                            TCardinalDynArray* APartiesConcernees) {
  auto* check = Creer<TVerificateurLiensSiEleveCommunDePartieDeClasse>(nullptr);
  // Must be set before the check is handed to VerifierUnitaire, which runs it over the whole
  // table.
  check->TableauPartiesConcernees = APartiesConcernees;
  return !TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ABase.FPartieDeClasse, AOptions, check);
}

// Checks and corrects the links first, then tests the courses of the parts concerned, since new
// obligatory links can make placements clash. The result is that of the check alone: courses taken
// off or a journal that fails do not change it.
bool CorrigerPartiesAvecElevesCommuns(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  TCardinalDynArray parties;
  const bool rien = VerifierLiensSiEleveCommunEntreParties(ABase, AOptions, &parties);
  // A course of two parts concerned is tested twice; taken off by the first test, the second leaves it.
  TCardinalDynArray deposes;
  // With no part concerned nothing is tested, and the function ends at the return below.
  for (uint32_t partie : parties)
    for (uint32_t cours : TRelationCoursRessource::ListeCoursDeRessource(TypeGenreRessource::PartieDivision, partie))
      if (DepositionnerSiGenants(ABase, cours)) deposes.push_back(cours);
  // The courses taken off would be offered to the operator for extraction (QuestionExtraireCoursDepositionnes);
  // the server has no window to ask in, and the question's answer is no: the extraction is left as it is, and
  // the event journal keeps which courses were taken off.
  if (deposes.empty()) return rien;
  std::string detail;
  // One line per course, with the separator put before each one but the first, so the detail has
  // no empty line at its end.
  for (uint32_t cours : deposes) {
    if (!detail.empty()) detail += "\r\n";
    detail += TexteCoursDepositionne(cours);
  }
  // The courses are already off their places here, so a failure to journal loses only the record.
  // If there is no journal, the event is skipped.
  try {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(CategorieJournalBase, PrioriteAvertissement, MsgCoursDepositionnesParties, detail, 1);
  } catch (...) {
    // Journalling never fails towards the load.
  }
  return rien;
}

// Deals with GAPMatiere alone: parts of the other genres pass whatever their value, unlike in
// GenerationConforme.
IPtr<IErreur> TVerificateurValeurGenerationDePartieDeClasse_Specifique::Tester(TOptionsVerificationArticle*) {
  const TypePartieDeClasse* partie = ArticleEnPlace<TypePartieDeClasse>();
  if (!partie || partie->GenerationAutomatique != TypeGenreGenerationAutomatiquePartie::GAPMatiere ||
      ExisteDansTable(TableDuGenre(BaseXi(), partie->GenerationAutomatique), partie->ValeurGeneration))
    return nullptr;
  return GenerationErreurStandard("ValeurGeneration incorrect");
}

// Changes the content it is given directly, without a service. Both fields must be reset:
// GAPMatiere left with the value 0 would be refused by GenerationConforme.
void TVerificateurValeurGenerationDePartieDeClasse_Specifique::CorrigerArticle(void* AArticle) {
  auto* partie = static_cast<TypePartieDeClasse*>(AArticle);
  partie->ValeurGeneration = 0;
  partie->GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPAucun;
}

// --- placement preferences, room group priorities ---

const char* TVerificateurRessourceDePrefsOptim::Champ() const { return "NumeroRessource"; }

// Only teachers and classes have their number checked. For another genre it returns false before
// AReference is filled, so the caller must not read it in that case.
bool TVerificateurRessourceDePrefsOptim::Reference(const void* AContenu, TReferenceDuGenre& AReference) const {
  const auto* preference = static_cast<const TypePrefsOptim*>(AContenu);
  if (preference->GenreRessource != TypeGenreRessource::Professeur &&
      preference->GenreRessource != TypeGenreRessource::Classe)
    return false;
  AReference.Table = TableDuGenre(BaseXi(), preference->GenreRessource);
  AReference.Numero = preference->NumeroRessource;
  return true;
}

IPtr<IErreur> TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles::Tester(
    TOptionsVerificationArticle*) {
  const auto* priorite = ArticleEnPlace<TypePrioriteRessourceGroupeDeSalles>();
  // Needed by the call but not read: only the yes or no answer counts. A number whose room does
  // not have several occurrences is not accepted as a room group.
  uint32_t occurrences = 0;
  if (!priorite || SalleNumeroAPlusieursOccurrences(priorite->NumeroGroupeDeSalles, occurrences)) return nullptr;
  return Numerote(*this, "NumeroGroupeDeSalles incorrect pour le PrioriteRessourceGroupeDeSalles ");
}

}  // namespace nv

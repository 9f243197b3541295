// The server's own course interface; see api_cours_normal.h.
#include "services/timetable/api_cours_normal.h"

#include <utility>

#include "core/aleatoire.h"
#include "core/garde_echec.h"
#include "engine/domain/codes_refus.h"
#include "model/timetable/compactage_verrouille.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "services/shared/service_table.h"

namespace nv {

namespace {

// The server's local side runs its own orders under connection 0: the compaction locks this interface
// takes are the server's own.
constexpr uint32_t IdentConnexionLocale = 0;

// The returned text becomes the last part of the event path in NotifierModificationRessources, so
// changing a string here changes the event that subscribers have to listen to.
const char* NomGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur: return "Professeur";
    case TypeGenreRessource::Groupe: return "Groupe";
    case TypeGenreRessource::Classe: return "Classe";
    case TypeGenreRessource::PartieDivision: return "PartieDivision";
    case TypeGenreRessource::Salle: return "Salle";
  }
  // Reached for a value that matches none of the cases, for instance a number cast to the
  // enumeration. A new kind of resource needs its own case above, or its notifications end here.
  throw ERangeError(MsgErreurVerificationEtendue);
}

// Lets the one-course methods reuse the list methods. It keeps 0 as an element: Un(0) is a list
// holding 0, which Creation and ToutCompacter rely on, and not an empty list.
TCardinalDynArray Un(uint32_t ANumero) { return TCardinalDynArray{ANumero}; }

// A one-element list of the number, an empty one for 0.
TCardinalDynArray UnSaufZero(uint32_t ANumero) { return ANumero == 0 ? TCardinalDynArray{} : Un(ANumero); }

// The interface speaks in TypeDomaine and the direct services in TypeDomaineHebdomadaire; the
// methods below convert here, at the moment of the call.
TypeDomaineHebdomadaire Semaines(const TypeDomaine& ADomaine) { return ADomaine.EnDomaineHebdomadaire(); }

}  // namespace

// --- ETropCoursCrees ---

ETropCoursCrees::ETropCoursCrees(const std::string& AContexte, TCardinalDynArray AListeCours)
    : EExceptionSerialisable(AContexte + MsgTropCoursCrees), FListeCours(std::move(AListeCours)) {}

// The base part goes first, then the count, then the numbers: a list of courses 12 and 15 adds 2,
// 12, 15 to the stream. DeserialiserTout reads in this same order, so the two must be changed
// together.
void ETropCoursCrees::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteCardinal(static_cast<uint32_t>(FListeCours.size()));
  for (uint32_t cours : FListeCours) AFormatter->WriteCardinal(cours);
}

void ETropCoursCrees::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::DeserialiserTout(AFormatter, AFormat);
  uint32_t nombre = 0;
  AFormatter->ReadCardinal(nombre);
  // The object may already hold numbers, and without this the ones read would be added after them.
  FListeCours.clear();
  // Read one by one: a count that the stream does not hold ends at its first missing element.
  for (uint32_t i = 0; i < nombre; ++i) {
    uint32_t cours = 0;
    AFormatter->ReadCardinal(cours);
    FListeCours.push_back(cours);
  }
}

// --- TAPICoursNormal: construction and registration ---

TAPICoursNormal::TAPICoursNormal(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi)
    : TServiceZYV(AListeProxies, ANetBase, ABaseXi), FIdentConnexion(IdentConnexionLocale) {}

// IServiceCours is answered here, and any other identifier is left to the base class.
bool TAPICoursNormal::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceCours>(this, iid, obj) || TServiceZYV::ObtenirInterface(iid, obj);
}

// Registers this object under IServiceCours alone, behind a local proxy. The direct services it
// calls are registered elsewhere and only looked up here.
void TAPICoursNormal::DefinirProxies() {
  AjouterProxy(IServiceCours::IID, IPtr<IProxyServiceInvocable>(Creer<TProxyServiceLocal>()), Visibilite);
}

// This getter and the two below look the service up at each call and keep nothing in the object.
// The counted pointer they return holds the service for the duration of the expression that uses
// it.
IPtr<IServiceCoursDirect> TAPICoursNormal::ServiceCoursDirect() const {
  return ServiceDeListe<IServiceCoursDirect>(ListeProxies());
}
IPtr<IServicePlacementCoursDirect> TAPICoursNormal::ServicePlacementCoursDirect() const {
  return ServiceDeListe<IServicePlacementCoursDirect>(ListeProxies());
}
IPtr<IServiceRessourceCoursDirect> TAPICoursNormal::ServiceRessourceCoursDirect() const {
  return ServiceDeListe<IServiceRessourceCoursDirect>(ListeProxies());
}

// --- the announcements ---

TCardinalDynArray TAPICoursNormal::NotifierAvantOperation(const TCardinalDynArray& ACours, TypeOperation ANotification,
                                                          TypeOperation AEvenement) {
  // Serves both halves of the bracket around an operation. With a real AEvenement it opens: the
  // API is blocked, ANotification is announced for each course, then AEvenement is muted for it.
  // With cNotifGenerique it closes: the API is unblocked and ANotification is announced, with
  // nothing muted. The returned list holds the courses muted by this very call and has to be
  // handed to NotifierApresOperation.
  TCardinalDynArray muets;
  TBaseXiZYV& base = *FBaseXiZYV;
  // In simulation nothing is announced, blocked or muted. NotifierApresOperation makes the same
  // test, so the two halves stay matched.
  if (base.EnSimulation()) return muets;
  TPublisherBaseXi& publisher = base.Publisher();
  // Done before the loop and whatever the length of the list: Creation opens with no course at all
  // and still needs the API blocked, then unblocked by the closing call.
  if (AEvenement != cNotifGenerique)
    publisher.BloquerApi();
  else
    publisher.DebloquerApi();
  for (uint32_t cours : ACours) {
    // The record is copied so that subscribers receive a TypeCours that does not depend on the
    // table's current article, which may move while they run.
    TypeCours article{};
    TypeOperation annonce = ANotification;
    if (const auto* lu = base.FCours->GetArticle(cours)) {
      article = lu->FContenu;
    } else if (ANotification == cNotifApresModification || ANotification == cNotifApresSuppression) {
      // A course that has no record left after the operation is announced as deleted, with a blank
      // TypeCours. For example, if a modification of course 31 made it disappear, its
      // cNotifApresModification goes out as cNotifApresSuppression.
      annonce = cNotifApresSuppression;
    } else {
      // For the other announcements a number without a record is passed over, and not muted
      // either. This is also the way out for the 0 that Creation gives when it fails, if no course
      // has that number.
      continue;
    }
    // Subscribers may read other courses and relations and so move the current article of both
    // tables. The positions are saved for each course and restored in the reverse order, so that
    // the code which called the operation finds its own again.
    base.FCours->SauverCourant();
    base.FRelationCoursRessource->SauverCourant();
    {
      // Covers a subscriber that throws. The normal path restores after the inner block instead,
      // where the guard no longer applies, so the restoration is not run twice.
      auto restauration = EnCasDEchec([&] {
        base.FRelationCoursRessource->RestaurerCourant();
        base.FCours->RestaurerCourant();
      });
      publisher.NotifierApi(NomClasseApiCours, annonce, &article, cours);
    }
    base.FRelationCoursRessource->RestaurerCourant();
    base.FCours->RestaurerCourant();
    if (AEvenement != cNotifGenerique) {
      // Muted only after the opening announcement. Until the closing half, the same event raised
      // for this course by the operation itself is not delivered, so subscribers get one
      // announcement for the bracket instead of one per inner step.
      publisher.ActivationEvenement(TPublisherStd::EvenementApi(NomClasseApiCours, AEvenement, cours), false);
      muets.push_back(cours);
    }
  }
  return muets;
}

void TAPICoursNormal::NotifierApresOperation(const TCardinalDynArray& ACours, TypeOperation AEvenement,
                                             const TCardinalDynArray& AMuets) {
  if (FBaseXiZYV->EnSimulation()) return;
  // Only what the opening half muted is given back: giving back a node it did not mute would take the
  // mute of an enclosing bracket on the same course.
  TPublisherBaseXi& publisher = FBaseXiZYV->Publisher();
  // The events are given back before the announcement below: it uses the very same event, and
  // would be silenced by the mute if the order were reversed.
  for (uint32_t cours : AMuets)
    publisher.ActivationEvenement(TPublisherStd::EvenementApi(NomClasseApiCours, AEvenement, cours), true);
  // Reuses the opening method in its closing role: cNotifGenerique makes it unblock the API and
  // mute nothing, so the list it returns is empty and can be ignored.
  NotifierAvantOperation(ACours, AEvenement, cNotifGenerique);
}

void TAPICoursNormal::NotifierModificationRessources(TypeGenreRessource AGenre, const TCardinalDynArray& ARessources) {
  if (FBaseXiZYV->EnSimulation()) return;
  // A copy is needed because the address of the list is handed to the publisher and the parameter
  // is const. The event is identified by two parts, "RESSOURCE" and the kind, such as "Salle".
  TCardinalDynArray ressources = ARessources;
  FBaseXiZYV->Publisher().Notifier(TPublisherStd::EvenementApi({"RESSOURCE", NomGenreRessource(AGenre)}), &ressources);
}

// Turns a list of created courses into the single number promised by the caller: no course gives
// 0, [12] gives 12, and [12, 15] throws. By then the courses have already been created, which is
// why the exception carries their numbers.
uint32_t TAPICoursNormal::CoursUniqueCree(const TCardinalDynArray& ACrees, const char* AContexte) {
  if (ACrees.empty()) return 0;
  if (ACrees.size() == 1) return ACrees.front();
  throw ETropCoursCrees(AContexte, ACrees);
}

// Runs AFaire between an opening and a closing announcement for the courses in AListe, and passes
// its result on. The closing half runs on success and on failure alike; without it the API would
// stay blocked and the courses muted. AListe is held by reference, so it must stay unchanged until
// the return; a temporary from Un() lives long enough, since it lasts until the end of the calling
// expression.
template <class F>
auto TAPICoursNormal::Crochet(TypeOperation AAvant, TypeOperation AApres, const TCardinalDynArray& AListe, F AFaire) {
  const TCardinalDynArray muets = NotifierAvantOperation(AListe, AAvant, AApres);
  using R = decltype(AFaire());
  // A void result cannot be stored in a variable, hence two branches with the same bracket.
  if constexpr (std::is_void_v<R>) {
    {
      // The guard stands for the closing half when AFaire throws. Its block ends before the normal
      // closing call, so that a subscriber throwing there does not cause a second closing.
      auto notification = EnCasDEchec([&] { NotifierApresOperation(AListe, AApres, muets); });
      AFaire();
    }
    NotifierApresOperation(AListe, AApres, muets);
  } else {
    // The result is declared outside the guarded block to outlive it, which requires a type that
    // can be default-constructed and assigned.
    R resultat{};
    {
      auto notification = EnCasDEchec([&] { NotifierApresOperation(AListe, AApres, muets); });
      resultat = AFaire();
    }
    NotifierApresOperation(AListe, AApres, muets);
    return resultat;
  }
}

// The variant for courses that do not exist yet. With no number to announce, the opening half gets
// an empty list and only blocks the API; the numbers returned by AFaire are announced at the end.
// As nothing was muted, the closing half gets an empty list of muted courses.
template <class F>
auto TAPICoursNormal::Creation(F AFaire) {
  NotifierAvantOperation({}, cNotifAvantCreation, cNotifApresCreation);
  using R = decltype(AFaire());
  R resultat{};
  {
    // On failure no number is known, so the bracket is closed with 0. What matters here is that
    // the closing call unblocks the API.
    auto notification = EnCasDEchec([&] { NotifierApresOperation(Un(0), cNotifApresCreation, {}); });
    resultat = AFaire();
  }
  // AFaire returns either one number or a list, and a single number is wrapped to fit. Another
  // integer type would not match this test and would be taken for a list.
  if constexpr (std::is_same_v<R, uint32_t>)
    NotifierApresOperation(Un(resultat), cNotifApresCreation, {});
  else
    NotifierApresOperation(resultat, cNotifApresCreation, {});
  return resultat;
}

// --- creations and deletions ---

TCardinalDynArray TAPICoursNormal::CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                                     TypeDomaine ADomainePotentiel, uint32_t ADuree, uint32_t AMatiere,
                                                     TypeGenreRessource AGenreRessource,
                                                     const TCardinalDynArray& ANumerosRessources,
                                                     uint32_t ACalendrier) {
  // The direct service takes the resource numbers before their kind, the reverse of this
  // interface.
  return Creation([&] {
    return ServiceCoursDirect()->CreerCoursSimples(ANombreCours, AQuinzainesPotentielles, Semaines(ADomainePotentiel),
                                                   ADuree, AMatiere, ANumerosRessources, AGenreRessource, ACalendrier,
                                                   false);
  });
}

uint32_t TAPICoursNormal::CreerCoursSimple(TypeGenrePeriode AQuinzainesPotentielles, TypeDomaine ADomainePotentiel,
                                           uint32_t ADuree, uint32_t AMatiere, TypeGenreRessource AGenreRessource,
                                           const TCardinalDynArray& ANumerosRessources, uint32_t ACalendrier) {
  // The bracket comes from CreerCoursSimples, so none is opened here; a second one would announce
  // the creation twice. The caller gets 0 when nothing was created.
  const TCardinalDynArray crees = CreerCoursSimples(1, AQuinzainesPotentielles, ADomainePotentiel, ADuree, AMatiere,
                                                    AGenreRessource, ANumerosRessources, ACalendrier);
  return crees.empty() ? 0 : crees.front();
}

TypeRefusMultiple TAPICoursNormal::Supprimer(const TCardinalDynArray& AListeCours,
                                             TypeOptionsSuppressionCours AOptions) {
  // Uses the deletion pair of events instead of the modification pair. A course that has really
  // gone can no longer be read at the closing half, and is announced with a blank record.
  return Crochet(cNotifAvantSuppression, cNotifApresSuppression, AListeCours,
                 [&] { return ServiceCoursDirect()->Supprimer(AListeCours, AOptions); });
}

TypeRefus TAPICoursNormal::Supprimer(uint32_t ACours, TypeOptionsSuppressionCours AOptions) {
  // The first of the one-course forms: the number is wrapped in a list, the list form does the
  // work and the announcements, and RefusDeRefusMultiple brings its answer back to a single
  // refusal.
  return RefusDeRefusMultiple(Supprimer(Un(ACours), AOptions));
}

namespace {
TypeModeDuplicationCours ModeDuplication(bool ASansLesSalles) {
  return ASansLesSalles ? TypeModeDuplicationCours::dupCreerSurModeleSansLesSalles
                        : TypeModeDuplicationCours::dupCreerSurModele;
}
}  // namespace

uint32_t TAPICoursNormal::Dupliquer(uint32_t ACoursModele, TypeDomaine ADomainePotentielDuplicata, uint32_t ADuree,
                                    bool ASansLesSalles) {
  // CoursUniqueCree is called inside the bracket, so if the direct service returns several courses
  // the exception passes through Creation's guard and the API is unblocked before the caller
  // receives it.
  return Creation([&] {
    return CoursUniqueCree(ServiceCoursDirect()->Dupliquer(Un(ACoursModele), 0, Semaines(ADomainePotentielDuplicata),
                                                           ADuree, ModeDuplication(ASansLesSalles)),
                           ContexteDupliquerUnique);
  });
}

TCardinalDynArray TAPICoursNormal::Dupliquer(const TCardinalDynArray& AListeCoursModeles,
                                             TypeDomaine ADomainePotentielDuplicata, bool ASansLesSalles) {
  // The list form has no duration parameter and passes 0 in that position, where the one-course
  // form passes ADuree. It accepts any number of results, so CoursUniqueCree is not involved.
  return Creation([&] {
    return ServiceCoursDirect()->Dupliquer(AListeCoursModeles, 0, Semaines(ADomainePotentielDuplicata), 0,
                                           ModeDuplication(ASansLesSalles));
  });
}

// Differs from Dupliquer by its mode and by the context text placed at the head of the message if
// more than one course comes back.
uint32_t TAPICoursNormal::DupliquerCoursEnSimple(uint32_t ACoursModele, TypeDomaine ADomainePotentielDuplicata) {
  return Creation([&] {
    return CoursUniqueCree(ServiceCoursDirect()->Dupliquer(Un(ACoursModele), 0, Semaines(ADomainePotentielDuplicata), 0,
                                                           TypeModeDuplicationCours::dupDupliquerEnSimple),
                           ContexteDupliquerCoursEnSimple);
  });
}

uint32_t TAPICoursNormal::CreerFils(uint32_t ACoursPere, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative,
                                    uint32_t ADuree, uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) {
  return Creation([&] {
    return ServiceCoursDirect()->CreerFils(ACoursPere, AQuinzaine, APlaceRelative, ADuree, AMatiere, AAlternance,
                                           APonderation);
  });
}

// Despite the word Seance in the name, the number expected is that of a child course, which is
// handed to DupliquerFils.
uint32_t TAPICoursNormal::DupliquerSeance(uint32_t ACoursFils) {
  return Creation([&] { return ServiceCoursDirect()->DupliquerFils(ACoursFils); });
}

TCardinalDynArray TAPICoursNormal::CreerCoursImportCoenseignement(uint32_t ADureeAGenerer, uint32_t AMatiereGenerique,
                                                                  const TCardinalDynArray& AClasses,
                                                                  const TCardinalDynArray& AProfs,
                                                                  const TCardinalDynArray& AMatieresPrecisees,
                                                                  uint32_t AModalite,
                                                                  const std::string& ANomGroupeGEP) {
  // The direct service returns a list here, so the closing announcement names every course created
  // by the import.
  return Creation([&] {
    return ServiceCoursDirect()->CreerCoursImportCoenseignement(ADureeAGenerer, AMatiereGenerique, AClasses, AProfs,
                                                                AMatieresPrecisees, AModalite, ANomGroupeGEP);
  });
}

TCardinalDynArray TAPICoursNormal::CreerCoursImportNonCoenseignement(
    uint32_t AMatiere, const TCardinalDynArray& AClasses, const TCardinalDynArray& AProfs,
    const TCardinalDynArray& ADurees, uint32_t AModalite, const std::string& ANomGroupeGEP) {
  // The counterpart of the previous method, with a list of durations and one subject instead of
  // one duration and a list of precise subjects.
  return Creation([&] {
    return ServiceCoursDirect()->CreerCoursImportNonCoenseignement(AMatiere, AClasses, AProfs, ADurees, AModalite,
                                                                   ANomGroupeGEP);
  });
}

// --- modifications of a list, and their one-course forms ---

TypeRefusMultiple TAPICoursNormal::ModifierLibelle(const TCardinalDynArray& AListeCours, uint32_t ANumero,
                                                   TypeDomaine ADomaine) {
  // The model for the modifications that follow: the list is given once to the bracket, which
  // announces it, and once to the direct service, which does the work. Both must be the same list,
  // or the announcements would name other courses than the ones touched. The domain comes before
  // the value in the direct call, the reverse of this interface.
  return Modification(AListeCours,
                      [&] { return ServiceCoursDirect()->ModifierLibelle(AListeCours, Semaines(ADomaine), ANumero); });
}

TypeRefusMultiple TAPICoursNormal::ModifierSite(const TCardinalDynArray& AListeCours, uint32_t ANumero,
                                                TypeDomaine ADomaine) {
  return Modification(AListeCours,
                      [&] { return ServiceCoursDirect()->ModifierSite(AListeCours, Semaines(ADomaine), ANumero); });
}

TypeRefusMultiple TAPICoursNormal::ModifierPonderation(const TCardinalDynArray& AListeCours, uint32_t ANumero,
                                                       TypeDomaine ADomaine) {
  return Modification(
      AListeCours, [&] { return ServiceCoursDirect()->ModifierPonderation(AListeCours, Semaines(ADomaine), ANumero); });
}

TypeRefusMultiple TAPICoursNormal::ModifierAlternance(const TCardinalDynArray& AListeCours, uint32_t ANumero,
                                                      TypeDomaine ADomaine) {
  return Modification(
      AListeCours, [&] { return ServiceCoursDirect()->ModifierAlternance(AListeCours, Semaines(ADomaine), ANumero); });
}

TypeRefusMultiple TAPICoursNormal::ModifierModalite(const TCardinalDynArray& AListeCours, uint32_t ANumero,
                                                    TypeDomaine ADomaine) {
  return Modification(AListeCours,
                      [&] { return ServiceCoursDirect()->ModifierModalite(AListeCours, Semaines(ADomaine), ANumero); });
}

TypeRefusMultiple TAPICoursNormal::ModifierCoEnseignement(const TCardinalDynArray& AListeCours, bool AVal,
                                                          TypeDomaine ADomaine) {
  return Modification(
      AListeCours, [&] { return ServiceCoursDirect()->ModifierCoEnseignement(AListeCours, Semaines(ADomaine), AVal); });
}

TypeRefusMultiple TAPICoursNormal::ModifierInterClasse(const TCardinalDynArray& AListeCours, bool AVal,
                                                       TypeDomaine ADomaine) {
  return Modification(AListeCours, [&] {
    return ServiceCoursDirect()->ModifierAvecInterClasse(AListeCours, Semaines(ADomaine), AVal);
  });
}

TypeRefusMultiple TAPICoursNormal::ModifierModeRepartitionReel(const TCardinalDynArray& AListeCours,
                                                               TypeModeRepartition AMode) {
  // No domain is taken, so the mode is set for the course and not for some of its weeks.
  return Modification(AListeCours,
                      [&] { return ServiceCoursDirect()->ModifierModeRepartitionReel(AListeCours, AMode); });
}

TypeRefusMultiple TAPICoursNormal::ModifierCalendrier(const TCardinalDynArray& AListeCours, uint32_t ACalendrier) {
  return Modification(AListeCours, [&] { return ServiceCoursDirect()->ModifierCalendrier(AListeCours, ACalendrier); });
}

TypeRefusMultiple TAPICoursNormal::ModifierStatutExportationTamBrix(const TCardinalDynArray& AListeCours,
                                                                    TypeStatusExportationTamBrix AStatutExport) {
  return Modification(
      AListeCours, [&] { return ServiceCoursDirect()->ModifierStatutExportationTamBrix(AListeCours, AStatutExport); });
}

TypeRefusMultiple TAPICoursNormal::ModifierStatutExportationSTS(const TCardinalDynArray& AListeCours,
                                                                TypeStatutExportationSTSWEB AStatutExportSTS,
                                                                TypeDomaine ADomaine) {
  return Modification(AListeCours, [&] {
    // The value comes before the domain here, unlike in ModifierLibelle and the calls built like
    // it.
    return ServiceCoursDirect()->ModifierStatutExportationSTS(AListeCours, AStatutExportSTS, Semaines(ADomaine));
  });
}

TypeRefusMultiple TAPICoursNormal::ModifierImpressionMonoBloc(const TCardinalDynArray& AListeCours,
                                                              TypeImpsMonoBloc AMode) {
  return Modification(AListeCours,
                      [&] { return ServiceCoursDirect()->ModifierImpressionMonoBloc(AListeCours, AMode); });
}

TypeRefusMultiple TAPICoursNormal::ModifierImpressionSeancesProfs(const TCardinalDynArray& AListeCours,
                                                                  TypeImpSeancesProfs AMode) {
  return Modification(AListeCours,
                      [&] { return ServiceCoursDirect()->ModifierImpressionSeancesProfs(AListeCours, AMode); });
}

TypeRefusMultiple TAPICoursNormal::ModifierEchec(const TCardinalDynArray& AListeCours, TypeRaisonEchec ARaison) {
  // The direct service's name for this is ModifierRaisonEchec: what is written is the reason for
  // the failure.
  return Modification(AListeCours, [&] { return ServiceCoursDirect()->ModifierRaisonEchec(AListeCours, ARaison); });
}

TypeRefusMultiple TAPICoursNormal::ModifierFractionnabilite(const TCardinalDynArray& AListeCours, bool AFractionnable) {
  return Modification(AListeCours,
                      [&] { return ServiceCoursDirect()->ModifierFractionnabilite(AListeCours, AFractionnable); });
}

TypeRefusMultiple TAPICoursNormal::ModifierMatiereEtModalite(const TCardinalDynArray& AListeCours, uint32_t AMatiere,
                                                             TypeModaliteDElection AModaliteDElection) {
  return Modification(AListeCours,
                      [&] { return ServiceCoursDirect()->ModifierMatiere(AListeCours, AMatiere, AModaliteDElection); });
}

TypeRefusMultiple TAPICoursNormal::ModifierVerrou(const TCardinalDynArray& AListeCours, TypeVerrou AVerrou) {
  return Modification(AListeCours, [&] { return ServiceCoursDirect()->ModifierVerrou(AListeCours, AVerrou); });
}

TypeRefusMultiple TAPICoursNormal::ModifierVerrouSurDomaine(const TCardinalDynArray& AListeCours, TypeVerrou AVerrou,
                                                            TypeDomaine ADomaine) {
  return Modification(AListeCours, [&] {
    return ServiceCoursDirect()->ModifierVerrouSurDomaine(AListeCours, Semaines(ADomaine), AVerrou);
  });
}

TypeRefusMultiple TAPICoursNormal::SetVerrouJaune(const TCardinalDynArray& AListeCours, bool AVal) {
  return Modification(AListeCours, [&] { return ServiceCoursDirect()->SetVerrouJaune(AListeCours, AVal); });
}

TypeRefus TAPICoursNormal::ModifierChoixSemaine(uint32_t ACours, TypeChoixSemaine AChoix, TypeDomaine ADomaine) {
  // There is no list form to lean on, so this method opens the bracket itself. The lambda builds
  // its own one-course list, separate from the one the bracket uses.
  return RefusDeRefusMultiple(Modification(
      Un(ACours), [&] { return ServiceCoursDirect()->ModifierChoixSemaine(Un(ACours), AChoix, Semaines(ADomaine)); }));
}

TypeRefusMultiple TAPICoursNormal::AncrerSeancesPere(uint32_t ACours, bool AAncrer) {
  // The bracket covers the parent course only; its children are not announced by this method. The
  // refusals come back as a multiple result although a single course is given.
  return Modification(Un(ACours), [&] { return ServiceCoursDirect()->AncrerSeancesPere(ACours, AAncrer); });
}

TypeRefus TAPICoursNormal::ModifierPonderation(uint32_t ACours, uint32_t ANumero, TypeDomaine ADomaine) {
  // This method and the one-course forms after it open no bracket: the list form they call has
  // one, and another here would repeat the announcements.
  return RefusDeRefusMultiple(ModifierPonderation(Un(ACours), ANumero, ADomaine));
}

TypeRefus TAPICoursNormal::ModifierAlternance(uint32_t ACours, uint32_t ANumero, TypeDomaine ADomaine) {
  return RefusDeRefusMultiple(ModifierAlternance(Un(ACours), ANumero, ADomaine));
}

TypeRefus TAPICoursNormal::ModifierCoEnseignement(uint32_t ACours, bool AVal, TypeDomaine ADomaine) {
  return RefusDeRefusMultiple(ModifierCoEnseignement(Un(ACours), AVal, ADomaine));
}

TypeRefus TAPICoursNormal::ModifierModeRepartitionReel(uint32_t ACours, TypeModeRepartition AMode) {
  return RefusDeRefusMultiple(ModifierModeRepartitionReel(Un(ACours), AMode));
}

TypeRefus TAPICoursNormal::ModifierMatiereEtModalite(uint32_t ACours, uint32_t AMatiere,
                                                     TypeModaliteDElection AModaliteDElection) {
  return RefusDeRefusMultiple(ModifierMatiereEtModalite(Un(ACours), AMatiere, AModaliteDElection));
}

TypeRefus TAPICoursNormal::ModifierVerrou(uint32_t ACours, TypeVerrou AVerrou) {
  return RefusDeRefusMultiple(ModifierVerrou(Un(ACours), AVerrou));
}

TypeRefus TAPICoursNormal::ModifierVerrouSurDomaine(uint32_t ACours, TypeVerrou AVerrou, TypeDomaine ADomaine) {
  return RefusDeRefusMultiple(ModifierVerrouSurDomaine(Un(ACours), AVerrou, ADomaine));
}

TypeRefus TAPICoursNormal::SetVerrouJaune(uint32_t ANoCours, bool AVal) {
  return RefusDeRefusMultiple(SetVerrouJaune(Un(ANoCours), AVal));
}

TypeRefus TAPICoursNormal::ModifierEchec(uint32_t ACours, TypeRaisonEchec ARaison) {
  return RefusDeRefusMultiple(ModifierEchec(Un(ACours), ARaison));
}

TypeRefus TAPICoursNormal::ModifierFractionnabilite(uint32_t ACours, bool AFractionnable) {
  return RefusDeRefusMultiple(ModifierFractionnabilite(Un(ACours), AFractionnable));
}

// --- calendars, parents and children, splits ---

void TAPICoursNormal::MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                                 TypeDomaine AAncienDomaine1,
                                                                 TypeDomaine ANouveauDomaine1,
                                                                 TypeDomaine AAncienDomaine2,
                                                                 TypeDomaine ANouveauDomaine2) {
  // Goes straight to the direct service, without a bracket: the arguments name a calendar and not
  // the courses concerned. The domains travel as old 1, new 1, old 2, new 2; all four have the
  // same type, so a swapped pair would compile without a word.
  ServiceCoursDirect()->MajDomainesTousCoursSurModificationPeriode(
      ANumeroCalendrier, Semaines(AAncienDomaine1), Semaines(ANouveauDomaine1), Semaines(AAncienDomaine2),
      Semaines(ANouveauDomaine2));
}

TypeRefusMultiple TAPICoursNormal::RemplacerCalendrier(uint32_t ACalendrierInitial, uint32_t ACalendrierRemplacant) {
  // The calendar to replace comes first and its replacement second. Both are plain numbers, so the
  // compiler cannot catch an inversion.
  return ServiceCoursDirect()->RemplacerCalendrier(ACalendrierInitial, ACalendrierRemplacant);
}

TypeRefusMultiple TAPICoursNormal::CoursFilsEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                                      TCardinalDynArray& ACoursSimplesFinaux) {
  // No bracket is opened here, in contrast to CoursPeresEnSimples below. The simple courses
  // obtained come back through ACoursSimplesFinaux, and the returned value holds the refusals.
  return ServiceCoursDirect()->CoursFilsEnSimples(AListeCoursPeres, ACoursSimplesFinaux);
}

TypeRefusMultiple TAPICoursNormal::CoursPeresEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                                       bool AAutoriserDepose) {
  return Modification(AListeCoursPeres,
                      [&] { return ServiceCoursDirect()->CoursPeresEnSimples(AListeCoursPeres, AAutoriserDepose); });
}

TypeRefus TAPICoursNormal::CoursPereEnSimple(uint32_t ACoursPere, bool AAutoriserDepose) {
  return RefusDeRefusMultiple(CoursPeresEnSimples(Un(ACoursPere), AAutoriserDepose));
}

TCardinalDynArray TAPICoursNormal::DupliquerPermuter(uint32_t ACours, TypeDomaine ADomaine) {
  // Bracketed as a modification of the starting course and not as a creation. The numbers returned
  // to the caller are not announced by this method, and the same goes for ANumeroCree in
  // Fractionner.
  return Modification(Un(ACours), [&] { return ServiceCoursDirect()->DupliquerPermuter(ACours, Semaines(ADomaine)); });
}

TypeRefus TAPICoursNormal::Fractionner(uint32_t ACours, TypeDomaine ADomaine, uint32_t& ANumeroCree) {
  return Modification(Un(ACours),
                      [&] { return ServiceCoursDirect()->Fractionner(ACours, Semaines(ADomaine), ANumeroCree); });
}

void TAPICoursNormal::FractionnerCoursDuTableau(const TCardinalDynArray& ATableauCours,
                                                uint32_t ANumeroPeriodeFraction) {
  Modification(ATableauCours,
               [&] { ServiceCoursDirect()->FractionnerCoursDuTableau(ATableauCours, ANumeroPeriodeFraction); });
}

// --- compaction ---

void TAPICoursNormal::VerrouillerTousCompactages() {
  // The first argument of VerrouillerCompactage selects the step: 1 takes a lock, -1 gives it
  // back, 0 compacts without touching the lock. The lock is taken under FIdentConnexion and must
  // be given back under the same identity, by one of the two methods that follow.
  ServiceCoursDirect()->VerrouillerCompactage(1, {}, FIdentConnexion);
}

void TAPICoursNormal::DeverrouillerCompactage(const TCardinalDynArray& ACoursARecompacter) {
  // Gives the lock back and names the courses to compact again. DeverrouillerTousCompactages does
  // the same with an empty list, naming none.
  ServiceCoursDirect()->VerrouillerCompactage(-1, ACoursARecompacter, FIdentConnexion);
}

void TAPICoursNormal::DeverrouillerTousCompactages() {
  ServiceCoursDirect()->VerrouillerCompactage(-1, {}, FIdentConnexion);
}

void TAPICoursNormal::Compacter(const TCardinalDynArray& ACoursARecompacter) {
  ServiceCoursDirect()->VerrouillerCompactage(0, ACoursARecompacter, 0);
}

// "All" is expressed by a list holding the single number 0. An empty list would be a different
// request, so Un is used here and not UnSaufZero.
void TAPICoursNormal::ToutCompacter() { Compacter(Un(0)); }

void TAPICoursNormal::DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) {
  ServiceCoursDirect()->DesactiverRecompactageCoursNumero(ANumeroCours);
}

// --- placement ---

TypeResultatPlacement TAPICoursNormal::Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine,
                                              uint32_t ADuree, TypeDomaine ADomaine,
                                              TypeOptionsPlacementCours AOptionsPlacement) {
  // The direct service answers in two ways, the blocking conditions as its return value and the
  // obstructing cousins through its last argument. Both are gathered in one result, built inside
  // the bracket and returned through it.
  return Modification(Un(ACours), [&] {
    TypeResultatPlacement resultat;
    resultat.ConditionsBloquantes = ServicePlacementCoursDirect()->Placer(
        ACours, APlace, AQuinzaine, ADuree, Semaines(ADomaine), AOptionsPlacement, resultat.CousinsGenants);
    return resultat;
  });
}

TypeResultatPlacement TAPICoursNormal::Placer(uint32_t ACours, const TypePlaceEtDuree& AEmplacement,
                                              TypeOptionsPlacementCours AOptionsPlacement) {
  // Only unpacks the position: its Periode goes in as the AQuinzaine argument. The bracket is the
  // one opened by the other Placer.
  return Placer(ACours, AEmplacement.Place, AEmplacement.Periode, AEmplacement.Duree, AEmplacement.Domaine,
                AOptionsPlacement);
}

TypeResultatPlacement TAPICoursNormal::PoserFils(uint32_t ACoursFils, uint32_t APlaceRelative,
                                                 TypeGenrePeriode AQuinzaine, uint32_t ADuree, TypeDomaine ADomaine,
                                                 TypeOptionsPlacementCours AOptions) {
  return Modification(Un(ACoursFils), [&] {
    // The parent is read inside the bracket, so if the read throws, the closing half still runs.
    const TypeCours pere = FBaseXiZYV->FCours->GetPere(ACoursFils);
    // Keeps only the weeks that the parent allows as well: asked for weeks 1 to 10 under a parent
    // with potential weeks 5 to 20, the child is placed on weeks 5 to 10.
    const TypeDomaine domaine = ADomaine * pere.DomainePotentiel;
    TypeResultatPlacement resultat;
    resultat.ConditionsBloquantes = ServicePlacementCoursDirect()->PoserFils(
        ACoursFils, APlaceRelative, AQuinzaine, ADuree, Semaines(domaine), AOptions, resultat.CousinsGenants);
    return resultat;
  });
}

TypeRefusMultiple TAPICoursNormal::Deposer(const TCardinalDynArray& AListeCours, TypeDomaine ADomaine,
                                           TypeOptionsDeposeCours AOptionsDepose) {
  // The locks are taken inside the bracket, each given back (in the reverse order) whatever follows it
  // does, so that a failure to lock leaves neither the API blocked nor a lock behind.
  return Modification(AListeCours, [&] {
    // Tied to the scope of the lambda: the compaction lock is given back when the lambda ends,
    // after the substitution lock and before the bracket's closing announcement.
    TCompactageVerrouille verrou(*this);
    TypeRefusMultiple refus;
    IPtr<IServiceSubstitut> substitut = ServiceDeListe<IServiceSubstitut>(ListeProxies());
    substitut->VerrouillerMajAnnulationsPourFairePlace();
    {
      // Armed only once the lock has been taken, so a failure of the lock call itself does not
      // release something that was never held. The normal release stands outside this block, to
      // run once only.
      auto deverrouillage = EnCasDEchec([&] { substitut->DeverrouillerMajAnnulationsPourFairePlace(); });
      refus = ServicePlacementCoursDirect()->Deposer(AListeCours, Semaines(ADomaine), AOptionsDepose);
    }
    substitut->DeverrouillerMajAnnulationsPourFairePlace();
    return refus;
  });
}

TypeRefus TAPICoursNormal::Deposer(uint32_t ACours, TypeDomaine ADomaine, TypeOptionsDeposeCours AOptionsDepose) {
  return RefusDeRefusMultiple(Deposer(Un(ACours), ADomaine, AOptionsDepose));
}

TypeRefusMultiple TAPICoursNormal::ModifierDomaine(const TCardinalDynArray& AListeCours,
                                                   TypeDomaine ADomainePotentielAjoute,
                                                   TypeDomaine ADomainePotentielEnleve, uint32_t ACalendrier) {
  return Modification(AListeCours, [&] {
    // This list form takes the changes, the weeks to add and the weeks to remove, and not the
    // domain wanted in the end.
    return ServicePlacementCoursDirect()->ModifierDomaine(AListeCours, Semaines(ADomainePotentielAjoute),
                                                          Semaines(ADomainePotentielEnleve), ACalendrier, false);
  });
}

TypeRefus TAPICoursNormal::ModifierDomaine(uint32_t ACours, TypeDomaine ADomainePotentiel, uint32_t ACalendrier) {
  // Here the argument is the whole domain wanted, unlike in the list form, and the two differences
  // are worked out from the stored one. With weeks 1, 2, 3 stored and 2, 3, 4 wanted, week 4 is
  // added and week 1 removed. The record is read before the list form runs, since the stored
  // domain is the point of comparison.
  const TypeCours cours = FBaseXiZYV->FCours->Get(ACours);
  const TypeDomaine ajoutees = ADomainePotentiel - cours.DomainePotentiel;
  const TypeDomaine enlevees = cours.DomainePotentiel - ADomainePotentiel;
  return RefusDeRefusMultiple(ModifierDomaine(Un(ACours), ajoutees, enlevees, ACalendrier));
}

void TAPICoursNormal::ActiverViolations(TypeOptionViolation AAction) {
  ServicePlacementCoursDirect()->ActiverViolations(AAction);
}

void TAPICoursNormal::MettreAJourViolations(const TCardinalDynArray& ACours, TypeDomaine ADomaineModifie,
                                            uint32_t AAnciennePlaceVraie) {
  // Like ActiverViolations, this passes straight through: violations are brought up to date
  // without any course being announced.
  ServicePlacementCoursDirect()->MettreAJourViolations(ACours, Semaines(ADomaineModifie), AAnciennePlaceVraie);
}

// --- resources ---

TypeRefusMultiple TAPICoursNormal::ModifierRessources(const TCardinalDynArray& AListeCours,
                                                      TypeGenreRessource AGenreRessource,
                                                      const TCardinalDynArray& ARessourcesRemplacees,
                                                      const TCardinalDynArray& ARessourcesRemplacantes,
                                                      TypeDomaine ADomaine, TypeOptionsModifRessource AOptions) {
  return Modification(AListeCours, [&] {
    TypeRefusMultiple refus = ServiceRessourceCoursDirect()->ModifierRessources(
        AListeCours, AGenreRessource, ARessourcesRemplacees, ARessourcesRemplacantes, Semaines(ADomaine), AOptions);
    // The resource event goes out only when no course refused; a single refusal in the list is
    // enough to hold it back. The courses' own closing announcement does not depend on this test.
    if (refus.empty()) {
      TCardinalDynArray ressources = ARessourcesRemplacees;
      // The event covers both sides of the exchange: replacing [4] with [7, 8] announces [4, 7,
      // 8]. A resource present on both sides appears twice.
      ressources.insert(ressources.end(), ARessourcesRemplacantes.begin(), ARessourcesRemplacantes.end());
      NotifierModificationRessources(AGenreRessource, ressources);
    }
    return refus;
  });
}

TypeRefus TAPICoursNormal::ModifierRessource(uint32_t ACours, TypeGenreRessource AGenreRessource,
                                             uint32_t ARessourceRemplacee, uint32_t ARessourceRemplacante,
                                             TypeDomaine ADomaine, TypeOptionsModifRessource AOptions) {
  // A 0 means that there is nothing on that side. With 0 replaced and 7 replacing, the lists are
  // [] and [7], an addition; the other way round it is a removal. Un would instead send resource
  // number 0.
  return RefusDeRefusMultiple(ModifierRessources(Un(ACours), AGenreRessource, UnSaufZero(ARessourceRemplacee),
                                                 UnSaufZero(ARessourceRemplacante), ADomaine, AOptions));
}

void TAPICoursNormal::AppliquerSubstitutionRessources(TSubstitutionRessources* ASubst) {
  ServiceRessourceCoursDirect()->AppliquerSubstitutionRessources(ASubst);
}

TypeRefus TAPICoursNormal::SetDomaineRelationCoursRessource(uint32_t ARelation, TypeDomaine ADomaine,
                                                            TypeOptionsModifRessource AOptions,
                                                            const TCardinalDynArray& ARessourcesMemeGenreRemplacantes) {
  // Copied before the operation because its course number names the course to announce and its
  // kind is needed by the direct call. Afterwards the relation may no longer exist.
  const TypeRelationCoursRessource relation = FBaseXiZYV->FRelationCoursRessource->Get(ARelation);
  return Modification(Un(relation.NumeroCours), [&] {
    return ServiceRessourceCoursDirect()->SetDomaineRelationCoursRessource(
        ARelation, Semaines(ADomaine), relation.GenreRessource, ARessourcesMemeGenreRemplacantes, AOptions);
  });
}

void TAPICoursNormal::SupprimerToutesRelationsDeRessourceAvecException(TypeGenreRessource AGenre, uint32_t ANumero) {
  // The full domain is used so that a relation is found whichever weeks it covers. The numbers are
  // collected before the loop, which alters the table they come from.
  const TCardinalDynArray relations =
      FBaseXiZYV->FRelationCoursRessource->NumerosArticlesDeRessource(AGenre, ANumero, TypeDomaine::DomainePlein());
  TypeOptionsModifRessource options;
  options.Inclure(TypeOptionModifRessource::cSansGererComposantes);
  for (uint32_t relation : relations) {
    // Handling one relation may remove another that is still in the list; its number is then
    // skipped, since SetDomaineRelationCoursRessource begins by reading the record.
    if (!FBaseXiZYV->FRelationCoursRessource->Existe(relation)) continue;
    // An empty domain takes the resource out of the course for all its weeks. Any refusal is
    // turned into an exception that stops the loop, by which time the preceding relations have
    // been handled.
    if (!SetDomaineRelationCoursRessource(relation, TypeDomaine::DomaineVide(), options, {}).EstVide())
      DeclencherModificationImpossible(FBaseXiZYV->FRelationCoursRessource);
  }
}

void TAPICoursNormal::ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) {
  // Three plain numbers follow one another in the direct call: course, teacher, subject. An
  // inversion would compile, so the order has to be checked by eye.
  Modification(Un(ACours),
               [&] { ServiceRessourceCoursDirect()->ModifierMatiereProfDansCours(ACours, AProf, AMatiere); });
}

}  // namespace nv

// Stands outside the namespace, hence the qualified name. The class it names is the one whose
// SerialiserTout and DeserialiserTout carry the list of courses.
NV_SERIALISABLE(nv::ETropCoursCrees)

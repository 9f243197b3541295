/*
 * Writes courses and their resource relations into the timetable tables and keeps in step what
 * hangs on them: father and child links, violations, labels, cancellations, substitutions and
 * availabilities. Creation and modification check the references before their first write.
 * Deletion removes the dependencies first, because they are found through the article about to go.
 * The Retirer methods do that work without opening a transaction, and the Supprimer and
 * DoSupprimer methods wrap them in one. A change to a relation also dates its course and that
 * course's father, whose resource flag is computed again from the stored relations.
 */
#include "services/courses/acces_cours_direct.h"

#include <string>
#include <utility>

#include "app/application_client_serveur.h"
#include "core/horloge.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_domaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/service_table.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceCours_DirectBasNiveau)

TypeDomaine SemainesValides(const TypeDomaineHebdomadaire& ADomaine) {
  // The product is an intersection, so weeks outside the full domain are dropped.
  return TypeDomaine::DepuisDomaineHebdomadaire(ADomaine) * TypeDomaine::DomainePlein();
}

namespace {

using P = TypeParenteCours;
using G = TypeGenreRessource;
using OOT = TypeOptionOperationTableau;
constexpr const char* AccesCours = "accès cours";
constexpr const char* PassageEnArgument = "passage en argument";

// The array deletion of the service of interface I over the numbers, its first failure raising.
template <class I>
void SupprimerParTableau(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros) {
  // An empty list returns at once, without asking the list of proxies for a service.
  if (!ANumeros.empty()) SupprimerParService<I>(AListe, ANumeros);
}

}  // namespace

// The service is obtained at the first request and kept, so a cascade that meets no label never
// asks for it and one that meets several asks once.
IServiceRelationCoursEtiquette& TServicesCascadeCours::Etiquettes() {
  if (!FEtiquettes) FEtiquettes = ServiceDeListe<IServiceRelationCoursEtiquette>(FListe);
  return *FEtiquettes;
}

// Obtained on first use and kept, as for the labels.
IServiceAnnulationCoursDirect& TServicesCascadeCours::Annulations() {
  if (!FAnnulations) FAnnulations = ServiceDeListe<IServiceAnnulationCoursDirect>(FListe);
  return *FAnnulations;
}

bool TServiceAccesCoursDirect::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceCours_DirectBasNiveau>(this, iid, obj) || TServiceZYV::ObtenirInterface(iid, obj);
}

// --- reading and checking -----------------------------------------------------------------------------------

void TServiceAccesCoursDirect::VerifierArticleExiste(const TXi* ATable, uint32_t ANumero, bool AZeroAutorise) {
  // 0 stands for no reference and passes only when the caller allows it; otherwise it raises like
  // a number the table does not hold.
  if (AZeroAutorise && ANumero == 0) return;
  if (ANumero == 0 || !ATable->Existe(ANumero)) throw EReferenceInvalide(ATable, ANumero, PassageEnArgument);
}

// For callers that cannot go on without the course: a number that is 0 or unknown raises, where
// EssayerLireCours returns false.
TypeCours TServiceAccesCoursDirect::LireCours(uint32_t ANumero) const {
  TypeCours cours{};
  if (!EssayerLireCours(ANumero, cours)) throw EReferenceInvalide(FBaseXiZYV->FCours, ANumero, AccesCours);
  return cours;
}

bool TServiceAccesCoursDirect::EssayerLireCours(uint32_t ANumero, TypeCours& ACours) const {
  // 0 is refused before the table is asked, and ACours is not written on failure.
  if (ANumero == 0 || !FBaseXiZYV->FCours->Existe(ANumero)) return false;
  ACours = FBaseXiZYV->FCours->Get(ANumero);
  return true;
}

TypeDomaine TServiceAccesCoursDirect::DomaineClotureDuCours(uint32_t ANumero) const {
  TypeCours cours{};
  // An unknown course and a base without domain requests both give the empty domain, so the caller
  // cannot tell them from a calendar with no closed week.
  if (!EssayerLireCours(ANumero, cours) || !FBaseXiZYV->FRequetesDomaines) return TypeDomaine::DomaineVide();
  return FBaseXiZYV->FRequetesDomaines->DomaineClotureDuCalendrier(cours.NumeroCalendrier);
}

// DoCreerCours and DoModifierCours run this before they write, so that a course is not stored with
// a number its tables do not know.
void TServiceAccesCoursDirect::VerifierReferencesCours(const TypeCours& ACours) const {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXi::VerifierReference(b.FLibelleCours, ACours.NumeroLibelle, true);
  TXi::VerifierReference(b.FMatiere, ACours.NumeroMatiere, false);
  TXi::VerifierReference(b.FSite, ACours.NumeroSite, true);
  TXi::VerifierReference(b.FPonderation, ACours.NumeroPonderation, false);
  TXi::VerifierReference(b.FAlternance, ACours.NumeroAlternance, false);
  TXi::VerifierReference(b.FModalite, ACours.NumeroModalite, false);
  TXi::VerifierReference(b.FCalendrier, ACours.NumeroCalendrier, true);
  TXi::VerifierReference(b.FPresidentConseil, ACours.NumeroPresident, true);
  TXi::VerifierReference(b.FCours, ACours.NumeroCoursPere, true);
}

void TServiceAccesCoursDirect::VerifierReferencesRelationCoursRessource(
    const TypeRelationCoursRessource& ARelation) const {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXi::VerifierReference(b.FCours, ARelation.NumeroCours, false);
  // A resource number has a meaning only with its kind, which chooses the table it is looked up
  // in.
  TXi::VerifierReference(b.TableDuGenreRessource(ARelation.GenreRessource), ARelation.NumeroRessource, false);
  TXi::VerifierReference(b.FMatiere, ARelation.NumeroMatiere, false);
  TXi::VerifierReference(b.FPonderation, ARelation.NumeroPonderation, true);
  TXi::VerifierReference(b.FAlternance, ARelation.NumeroAlternance, false);
}

// The flag tells whether the course's alternation is the one the computation would choose: with 4
// stored and 4 computed it is true, with 5 stored it is false. Without the requests object the
// flag keeps its value.
void TServiceAccesCoursDirect::RecalculerAlternanceAutomatique(TypeCours& ACours) const {
  if (!FBaseXiZYV->FRequetesAlternance) return;
  ACours.AlternanceAutomatique =
      ACours.NumeroAlternance == FBaseXiZYV->FRequetesAlternance->DeterminerNumeroAlternanceDuCours(ACours);
}

// --- events and dates ---------------------------------------------------------------------------------------

void TServiceAccesCoursDirect::NotifierConseil(uint32_t ANumero, TypeOperation AOperation, const TypeCours& ACours) {
  // Listeners get a pointer to this copy, so whatever they write through it does not reach the
  // caller's course.
  TypeCours argument = ACours;
  FBaseXiZYV->Publisher().NotifierApi(ObjetEvenementsConseil, AOperation, &argument, ANumero);
}

// Looks at the father's own relations, then at those of its children, and stops at the first
// resource that is not a group. A family holding nothing but groups therefore counts as having no
// resources.
bool TServiceAccesCoursDirect::PereOuFilsAvecRessources(uint32_t APere) const {
  TBaseXiZYV& b = *FBaseXiZYV;
  auto avecRessources = [&](uint32_t ACours) {
    for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours))
      if (b.FRelationCoursRessource->Get(r).GenreRessource != G::Groupe) return true;
    return false;
  };
  if (avecRessources(APere)) return true;
  for (uint32_t fils : b.FRelationCours->NumerosCoursFilsDeCoursPereNumero(APere))
    if (avecRessources(fils)) return true;
  return false;
}

void TServiceAccesCoursDirect::MarquerCoursModifie(uint32_t ANumero) {
  TXiCours* table = FBaseXiZYV->FCours;
  TypeCours cours = LireCours(ANumero);
  // A father is left to MarquerPereModifie, which dates it and sets its flag in a single write. A
  // child is dated here and then has its father dated too; a simple course stops after its own
  // write.
  if (cours.Parente != P::CoursPere) {
    cours.DerniereModif = MaintenantLocal();
    table->ModifierCS(ANumero, cours);
  }
  if (cours.Parente == P::CoursSimple) return;
  MarquerPereModifie(cours.Parente == P::CoursPere ? ANumero : cours.NumeroCoursPere);
}

// Element 0 of InfosCours records whether the father or one of its children has resources. It is
// computed from the relations table, so this must run after a relation has been stored or
// destroyed, not before.
void TServiceAccesCoursDirect::MarquerPereModifie(uint32_t ANumeroPere) {
  TypeCours pere = LireCours(ANumeroPere);
  pere.DerniereModif = MaintenantLocal();
  if (PereOuFilsAvecRessources(ANumeroPere))
    pere.InfosCours.Inclure(0);
  else
    pere.InfosCours.Exclure(0);
  FBaseXiZYV->FCours->ModifierCS(ANumeroPere, pere);
}

// --- courses ------------------------------------------------------------------------------------------------

uint32_t TServiceAccesCoursDirect::DoCreerCours(TypeCours& AContenuCours) {
  TXiCours* table = FBaseXiZYV->FCours;
  VerifierReferencesCours(AContenuCours);
  // An identifier supplied by the caller is kept; only 0 takes a new one from the counter. This
  // comes after the reference check, so a refused course uses up no identifier.
  if (AContenuCours.IdentifiantCours == 0) AContenuCours.IdentifiantCours = table->GetNewCompteurIdentifiant();
  RecalculerAlternanceAutomatique(AContenuCours);
  const bool conseil = AContenuCours.StatutCours == TypeStatutCours::ConseilDeClasse;
  // The article number is 0 here because the table has not given one yet; the event after creation
  // carries the real one.
  if (conseil) NotifierConseil(0, cNotifAvantCreation, AContenuCours);
  const uint32_t numero = table->CreerCS(AContenuCours);
  if (numero == 0) DeclencherCreationImpossible(table);
  if (AContenuCours.Parente == P::CoursFils) {
    // The child is tied to its father by a link article as well as by its own field. No link is
    // made when the father's number is the new article's own.
    if (AContenuCours.NumeroCoursPere != numero) {
      TypeRelationCours lien{};
      FBaseXiZYV->FRelationCours->InitialiserArticle(lien);
      lien.NumeroCoursPere = AContenuCours.NumeroCoursPere;
      lien.NumeroCoursFils = numero;
      if (FBaseXiZYV->FRelationCours->CreerCS(lien) == 0) DeclencherCreationImpossible(FBaseXiZYV->FRelationCours);
    }
    AContenuCours = table->Get(numero);
  } else {
    AContenuCours = table->Get(numero);
    // A course that is not a child is its own father. Its number is known only once it has been
    // created, hence the second write: a course created as 57 gets NumeroCoursPere 57.
    AContenuCours.NumeroCoursPere = numero;
    table->ModifierCS(numero, AContenuCours);
  }
  if (conseil) NotifierConseil(numero, cNotifApresCreation, AContenuCours);
  return numero;
}

void TServiceAccesCoursDirect::DoModifierCours(uint32_t ANumeroCours, TypeCours& AContenuCours) {
  TBaseXiZYV& b = *FBaseXiZYV;
  VerifierReferencesCours(AContenuCours);
  // The stored course is read before anything changes: the test for leaving the father, the
  // changed fields and the weeks left behind are all judged against it.
  const TypeCours ancien = LireCours(ANumeroCours);
  EnTransaction(*this, [&] {
    if (ancien.Parente == P::CoursFils && AContenuCours.Parente != P::CoursFils) {
      // The course leaves its father: it becomes its own father, in its violation relations too.
      for (uint32_t lien : b.FRelationCours->NumerosArticlesDeCoursFilsNumero(ANumeroCours))
        b.FRelationCours->DetruireCS(lien);
      TXiRelationViolationCours* violations = b.FRelationViolationCours;
      // These relations hold a copy of the father's number, which would still designate the former
      // father if it were not rewritten.
      for (uint32_t v : violations->NumerosArticlesDeCoursNumero(ANumeroCours)) {
        TypeRelationViolationCours r = violations->Get(v);
        r.FNumeroCoursPere = ANumeroCours;
        violations->ModifierCS(v, r);
      }
      // The course can also appear in a violation as the slave accomplice, where its father's
      // number sits in another field.
      for (uint32_t v : violations->NumerosArticlesDeCompliceEsclaveNumero(ANumeroCours)) {
        TypeRelationViolationCours r = violations->Get(v);
        r.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCours;
        violations->ModifierCS(v, r);
      }
      AContenuCours.NumeroCoursPere = ANumeroCours;
    }
    if (AContenuCours.IdentifiantCours == 0) AContenuCours.IdentifiantCours = b.FCours->GetNewCompteurIdentifiant();
    if (AContenuCours.StatutCours == TypeStatutCours::EnseignementNormal) {
      using C = TypeChampCours;
      const TypeChampsCours differents = TXiCours::ChampsDifferentsEntreCours(AContenuCours, ancien);
      // A father whose potential domain, duration, period, weighting or alternation is changed
      // directly no longer matches a computed distribution, so its mode becomes Personnalise. A
      // change to other fields leaves the mode alone.
      if (AContenuCours.Parente == P::CoursPere &&
          AContenuCours.ModeRepartitionReel != TypeModeRepartition::Personnalise &&
          (differents.Contient(C::chDomainePotentiel) || differents.Contient(C::chDuree) ||
           differents.Contient(C::chPeriode) || differents.Contient(C::chNumeroPonderation) ||
           differents.Contient(C::chNumeroAlternance)))
        AContenuCours.ModeRepartitionReel = TypeModeRepartition::Personnalise;
      // Computed on the new contents, so the flag follows an alternation changed by this same
      // call.
      RecalculerAlternanceAutomatique(AContenuCours);
    }
    const bool conseil = AContenuCours.StatutCours == TypeStatutCours::ConseilDeClasse;
    if (conseil) NotifierConseil(ANumeroCours, cNotifAvantModification, AContenuCours);
    // Set after the event that precedes the change and before the write, so the stored course and
    // the event that follows carry the new date.
    AContenuCours.DerniereModif = MaintenantLocal();
    IPtr<IServiceRelationCoursEtiquette> etiquettes = ServiceDeListe<IServiceRelationCoursEtiquette>(ListeProxies());
    // The service gets both domains while the table still holds the old course; the course is
    // written only after the labels are dealt with.
    etiquettes->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(ANumeroCours, ancien.DomaineCours,
                                                                      AContenuCours.DomaineCours);
    TCardinalDynArray quittees;
    // Collects the labels of the weeks the course leaves. Going from weeks 3 to 6 to weeks 5 to 8,
    // the labels of 3 and 4 are collected, those of 5 and 6 stay, and 7 and 8 are not looked at. A
    // week without a label gives article 0 and is skipped.
    for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
      if (ancien.DomaineCours.Contient(w) && !AContenuCours.DomaineCours.Contient(w))
        if (const uint32_t e = b.FRelationCoursEtiquette->NumeroArticleDeCoursEtSemaine(ANumeroCours, w))
          quittees.push_back(e);
    if (!quittees.empty()) etiquettes->SupprimerTableau(quittees, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    b.FCours->ModifierCS(ANumeroCours, AContenuCours);
    if (conseil) NotifierConseil(ANumeroCours, cNotifApresModification, AContenuCours);
  });
}

void TServiceAccesCoursDirect::DoSupprimerCours(uint32_t ANumeroCours) {
  // A single set of services serves the whole cascade, which runs in one transaction.
  TServicesCascadeCours services(ListeProxies());
  EnTransaction(*this, [&] { SupprimerCoursEnCascade(ANumeroCours, services); });
}

void TServiceAccesCoursDirect::SupprimerCoursEnCascade(uint32_t ANumeroCours, TServicesCascadeCours& AServices) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // Must come first: it reads the course and finds the dependent articles by its number, so the
  // course has to be in the table still.
  RetirerDependancesCours(ANumeroCours, AServices);
  // This copy outlives the article: the event sent after the deletion still needs the contents.
  const TypeCours cours = LireCours(ANumeroCours);
  const bool conseil = cours.StatutCours == TypeStatutCours::ConseilDeClasse;
  if (conseil) NotifierConseil(ANumeroCours, cNotifAvantSuppression, cours);
  // A father loses the links to its children and a child the link to its father; a simple course
  // has none to remove.
  if (cours.Parente == P::CoursPere)
    for (uint32_t lien : b.FRelationCours->NumerosArticlesDeCoursPereNumero(ANumeroCours))
      b.FRelationCours->DetruireCS(lien);
  else if (cours.Parente == P::CoursFils)
    for (uint32_t lien : b.FRelationCours->NumerosArticlesDeCoursFilsNumero(ANumeroCours))
      b.FRelationCours->DetruireCS(lien);
  b.FCours->DetruireCS(ANumeroCours);
  if (conseil) NotifierConseil(ANumeroCours, cNotifApresSuppression, cours);
}

// Clears what depends on the course but leaves the course itself in place, in a transaction of its
// own.
void TServiceAccesCoursDirect::SupprimerDependancesCours(uint32_t ANumero) {
  TServicesCascadeCours services(ListeProxies());
  EnTransaction(*this, [&] { RetirerDependancesCours(ANumero, services); });
}

// Opens no transaction: both callers run it inside theirs, so that a failure halfway does not
// stand alone.
void TServiceAccesCoursDirect::RetirerDependancesCours(uint32_t ANumero, TServicesCascadeCours& AServices) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TListeProxiesServicesInvocables* liste = ListeProxies();
  // The relations go first. The course itself, about to go, is not dated; a child's father is, once
  // they all went, its flag of resources computed on what stays.
  const TCardinalDynArray relations = b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ANumero);
  for (uint32_t r : relations) RetirerRelationCoursRessource(r);
  // Without any relation removed, the father's flag cannot have changed, so neither a date nor a
  // change notice is due. With five removed, the father is written once and not five times.
  if (!relations.empty()) {
    const TypeCours cours = LireCours(ANumero);
    if (cours.Parente == P::CoursFils) MarquerPereModifie(cours.NumeroCoursPere);
    TApplicationClientServeur::NotifierChangement(TC_ZYV);
  }
  const TCardinalDynArray etiquettes = b.FRelationCoursEtiquette->NumerosArticlesDeCoursNumero(ANumero);
  if (!etiquettes.empty()) AServices.Etiquettes().SupprimerTableau(etiquettes, OOT::OOT_AnnulerSiErreur);
  SupprimerParTableau<IServiceRelationCoursServiceGEP>(
      liste, b.FRelationCoursServiceGEP->NumerosArticlesDeCoursEdtNumero(ANumero));
  SupprimerParTableau<IServiceCoursGenantSession>(liste, b.FCoursGenantSession->NumerosArticlesDeCoursNumero(ANumero));
  // An availability designates its owner by number and kind. Without GA_Cours, the availabilities
  // of another kind of article bearing the same number would go too.
  SupprimerParTableau<IServiceDisponibilite>(
      liste, b.FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(ANumero, TypeGenreArticleDispo::GA_Cours));
  // The call names no course, so it is made only when some violation refers to this one.
  if (b.FRelationViolationCours->ReferenceLeCours(ANumero))
    ServiceDeListe<IServiceCours>(liste)->ActiverViolations(TypeOptionViolation::cDesactiverViolations);
  const TCardinalDynArray annulations = b.FAnnulationCours->NumerosArticlesDeCoursNumero(ANumero);
  if (!annulations.empty()) AServices.Annulations().SupprimerTableau(annulations, OOT::OOT_AnnulerSiErreur);
  const TypeCours cours = LireCours(ANumero);
  TCardinalDynArray substituts;
  // The side to search depends on the status: a normal course is looked up as the one replaced,
  // another course as the substitute, and a class council on neither side.
  if (cours.StatutCours == TypeStatutCours::EnseignementNormal)
    substituts = b.FRelationCoursSubstitut->NumerosArticlesDeCoursNormalNumero(ANumero);
  else if (cours.StatutCours != TypeStatutCours::ConseilDeClasse)
    substituts = b.FRelationCoursSubstitut->NumerosArticlesDeCoursSubstitutNumero(ANumero);
  if (!substituts.empty()) {
    IPtr<IServiceRelationCoursSubstitut> service = ServiceDeListe<IServiceRelationCoursSubstitut>(liste);
    // Substitutions are deleted one at a time, unlike the dependencies above, which go as arrays.
    for (uint32_t s : substituts) service->Supprimer(s);
  }
}

// --- resource relations -------------------------------------------------------------------------------------

uint32_t TServiceAccesCoursDirect::DoCreerRelationCoursRessource(TypeRelationCoursRessource& AContenuRelation) {
  TXiRelationCoursRessource* table = FBaseXiZYV->FRelationCoursRessource;
  VerifierReferencesRelationCoursRessource(AContenuRelation);
  const uint32_t numero = table->CreerCS(AContenuRelation);
  if (numero == 0) DeclencherCreationImpossible(table);
  // Read again so that the caller gets the relation as the table stored it.
  AContenuRelation = table->Get(numero);
  // Comes after the creation because the father's flag is computed from the stored relations: a
  // first teacher added to a child must already be in the table to turn it on.
  MarquerCoursModifie(AContenuRelation.NumeroCours);
  TApplicationClientServeur::NotifierChangement(TC_ZYV);
  return numero;
}

void TServiceAccesCoursDirect::DoModifierRelationCoursRessource(uint32_t ANumeroRelation,
                                                                TypeRelationCoursRessource& AContenuRelation) {
  TXiRelationCoursRessource* table = FBaseXiZYV->FRelationCoursRessource;
  VerifierReferencesRelationCoursRessource(AContenuRelation);
  TXi::VerifierReference(table, ANumeroRelation, false);
  table->ModifierCS(ANumeroRelation, AContenuRelation);
  // Follows the write for the same reason as in a creation: a relation that passes from a group to
  // another kind of resource can turn the father's flag on.
  MarquerCoursModifie(AContenuRelation.NumeroCours);
  TApplicationClientServeur::NotifierChangement(TC_ZYV);
}

void TServiceAccesCoursDirect::DoSupprimerRelationCoursRessource(uint32_t ANumeroRelation) {
  // The relation is gone when the course is dated, which is why its removal returns the course
  // number. The change notice waits until the transaction has ended, and an exception skips it.
  EnTransaction(*this, [&] { MarquerCoursModifie(RetirerRelationCoursRessource(ANumeroRelation)); });
  TApplicationClientServeur::NotifierChangement(TC_ZYV);
}

uint32_t TServiceAccesCoursDirect::RetirerRelationCoursRessource(uint32_t ANumeroRelation) {
  TXiRelationCoursRessource* table = FBaseXiZYV->FRelationCoursRessource;
  // The dependencies are found from the relation's resource and weeks, so they go while it can
  // still be read.
  RetirerDependancesRelationCoursRessource(ANumeroRelation);
  // Taken before the destruction, after which the article can no longer give its course.
  const uint32_t cours = table->Get(ANumeroRelation).NumeroCours;
  table->DetruireCS(ANumeroRelation);
  return cours;
}

// The same work as in a deletion, in its own transaction and without destroying the relation.
void TServiceAccesCoursDirect::SupprimerDependancesRelationCoursRessource(uint32_t ANumeroRelation) {
  EnTransaction(*this, [&] { RetirerDependancesRelationCoursRessource(ANumeroRelation); });
}

void TServiceAccesCoursDirect::RetirerDependancesRelationCoursRessource(uint32_t ANumeroRelation) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXi::VerifierReference(b.FRelationCoursRessource, ANumeroRelation, false);
  SupprimerParTableau<IServiceSaisiePrecision>(
      ListeProxies(), b.FSaisiePrecision->NumerosArticlesDeRelationCoursRessourceNumero(ANumeroRelation));
  const TypeRelationCoursRessource r = b.FRelationCoursRessource->Get(ANumeroRelation);
  // Finds the cancellations of this course caused by the absence of this very resource during the
  // relation's weeks.
  TCardinalDynArray annulations = b.FAnnulationCours->NumerosArticlesPourAbsenceDuGenreNumero(
      r.DomaineRelation, r.GenreRessource, r.NumeroRessource, r.NumeroCours);
  // A part of a class also brings in the cancellations due to the absence of its whole class. If
  // parts A and B of class 4 share a week on the course, removing A leaves those cancellations
  // alone because B still justifies them; if B is on other weeks only, they join the list.
  if (r.GenreRessource == G::PartieDivision) {
    // The class's absence cancels the course only while another part of that class stays on it.
    const uint32_t classe = b.FPartieDeClasse->Get(r.NumeroRessource).NumeroClasse;
    bool autrePartie = false;
    for (uint32_t autre : b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(r.NumeroCours)) {
      // The relation being removed is still in the table and would otherwise count as the other
      // part.
      if (autre == ANumeroRelation) continue;
      const TypeRelationCoursRessource a = b.FRelationCoursRessource->Get(autre);
      // Three conditions must hold together: a part of a division, at least one week in common,
      // and the same class.
      if (a.GenreRessource == G::PartieDivision && !(a.DomaineRelation * r.DomaineRelation).EstVide() &&
          b.FPartieDeClasse->Get(a.NumeroRessource).NumeroClasse == classe)
        autrePartie = true;
    }
    if (!autrePartie)
      for (uint32_t a : b.FAnnulationCours->NumerosArticlesPourAbsenceDuGenreNumero(r.DomaineRelation, G::Classe,
                                                                                    classe, r.NumeroCours))
        annulations.push_back(a);
  }
  // The cancellations are not deleted directly: their service gets the relation's weeks and an
  // empty domain, in one call covering those of the resource and those of its class.
  if (!annulations.empty())
    ServiceDeListe<IServiceAnnulationCoursDirect>(ListeProxies())
        ->ModifierDomaineTableau(annulations, r.DomaineRelation.EnDomaineHebdomadaire(), TypeDomaineHebdomadaire{},
                                 TypeOptionOperationTableau::OOT_AnnulerSiErreur);
}

}  // namespace nv

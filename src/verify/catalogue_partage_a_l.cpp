// The checks of the shared tables from the alternations to the languages written by hand, and their
// single checks.
#include "verify/catalogue_partage_a_l.h"

#include <ctime>

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/horloge.h"
#include "core/type_info.h"
#include "kernel/proxies_services.h"
#include "model/params/parametres_annee.h"
#include "model/params/service_drv_etablissement.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

// Tests the current article of a shared table and, where a correction exists, mends it through a
// service of the base, through the table or in the article itself. A Tester returns null when it
// has nothing to report. Some checks keep a result in a member for the correction that follows
// (FAttendu, FNbreReferencants), so Tester must have run on the same article first; others compute
// it again. Corrections steer what happens next through the options: whether the mend is tested
// again and whether the remaining checks stop. A few functions at namespace level run one check
// alone on its table.
template <class I>
IPtr<I> ServiceDeBase(const TVerificationArticle& ACheck) {
  IPtr<I> service;
  GetService(ACheck.BaseXi()->ListeProxies(), service);
  return service;
}

template <class E>
std::string NomValeur(E AValeur) {
  const std::vector<std::string>& noms = InfoType<E>()->NomsValeurs;
  const size_t rang = static_cast<size_t>(AValeur);
  // A rank beyond the known names is written as a number: with three names, rank 1 gives the
  // second name and rank 7 gives "7".
  return rang < noms.size() ? noms[rang] : std::to_string(rang);
}

template <class V>
bool VerifierSeul(TBaseXiDrv& ABase, TXiClientServeur_* ATable, TOptionsVerification* AOptions,
                  TVerificationArticle* ACheck) {
  // The result is the negation of VerifierUnitaire's, so a caller receives true exactly when that
  // call returned false.
  return !TVerificateurTable::VerifierUnitaire(&static_cast<TBaseXi&>(ABase), ATable, AOptions, ACheck);
}

}  // namespace

// --- the values of the reference corrections ---

namespace valeurs_partage {

// Gives 0 when the base holds no establishment table, the same value that the principal
// establishment check further down reads as "no principal".
uint32_t EtablissementPrincipal(TVerificationArticle& ACheck) {
  TBaseXiDrv* base = &BaseDrvDe(ACheck);
  return base && base->FEtablissementBase ? base->FEtablissementBase->NumeroPrincipal() : 0;
}

uint32_t ContratVide(TVerificationArticle& ACheck) {
  TBaseXiDrv* base = &BaseDrvDe(ACheck);
  return base && base->FContrat ? base->FContrat->NumeroArticleVide() : 0;
}

uint32_t AutorisationPersonnelProfil1(TVerificationArticle& ACheck) {
  TBaseXiDrv* base = &BaseDrvDe(ACheck);
  return base && base->FAutorisationPersonnel ? base->FAutorisationPersonnel->NumeroProfil1() : 0;
}

// Unlike the values above, which read an existing number, each call asks the service to create an
// establishment. The number comes back through the last argument and stays 0 if Creer does not set
// it.
uint32_t EtablissementVide(TVerificationArticle& ACheck) {
  uint32_t numero = 0;
  ServiceDeBase<IServiceEtablissement>(ACheck)->Creer("", "", TypeUtilisationsEtablissement{}, numero);
  return numero;
}

}  // namespace valeurs_partage

// --- alternations ---

bool TVerificationAlternance::SupprimerViaService() { return SupprimerViaServiceAlternanceCourant(); }

IPtr<IErreur> TVerificateurNumerateurAlternance::Tester(TOptionsVerificationArticle*) {
  const TypeAlternance* alternance = ArticleEnPlace<TypeAlternance>();
  TBaseXiDrv* base = &BaseDrvDe(*this);
  if (!alternance || !base || !base->FParametresAnnee) return nullptr;
  // The bound is inclusive: in a year of 52 weeks a numerator of 52 passes and 53 is reported.
  // Without year parameters there is no bound, hence no test.
  if (alternance->Numerateur <= base->FParametresAnnee->NombreSemaines()) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote, "Numérateur incorrect pour l'alternance ");
}

std::string TVerificateurNumerateurAlternance::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  // Writes the highest numerator that Tester accepts, so the mended article passes a new test.
  // FParametresAnnee needs no null test here, as Tester reports an error only when it is present.
  ModifierNumerateurViaServiceAlternanceCourant(BaseDrvDe(*this).FParametresAnnee->NombreSemaines());
  return "Mise nombreSemaines pour l'alternance ";
}

// An alternation with an empty code is expected to have the empty domain; for the others the
// domain is derived from their calendar relations. Tester and the correction both call this, so a
// change here alters what is reported and what is written together.
TypeDomaine TVerificateurDomaineAlternance::Attendu() const {
  const TypeAlternance* alternance = ArticleEnPlace<TypeAlternance>();
  TBaseXiDrv* base = &BaseDrvDe(*this);
  if (!alternance || !base || alternance->Code.VersChaine().empty()) return TypeDomaine::DomaineVide();
  return base->FRelationAlternancePeriodeCalendrierCalendrier->DomaineDeLAlternance(NumeroCourant()) *
         TypeDomaine::DomainePlein();
}

IPtr<IErreur> TVerificateurDomaineAlternance::Tester(TOptionsVerificationArticle*) {
  const TypeAlternance* alternance = ArticleEnPlace<TypeAlternance>();
  if (!alternance) return nullptr;
  const TypeDomaine attendu = Attendu();
  if (alternance->DomaineAlternance == attendu) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Simple,
                             "Domaine incorrect pour l'Alternance " + std::to_string(NumeroCourant()) +
                                 "\r\ncode : " + alternance->Code.VersChaine() +
                                 ", dom : " + ToStringReprDomaine(alternance->DomaineAlternance) +
                                 ", domaine attendu : " + ToStringReprDomaine(attendu));
}

std::string TVerificateurDomaineAlternance::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  // The expected domain is computed again from the relations, not kept from Tester, and is
  // converted to the weekly form before it goes to the service.
  ModifierDomaineAlternanceViaServiceAlternanceCourant(Attendu().EnDomaineHebdomadaire());
  return "Correction DomaineAlternance pour l'alternance ";
}

// Names come out in the fixed order of the table below, whatever the order of the choice: QZ2 and
// H give "[H,Qz2]", and an empty choice gives "[]".
std::string TexteChoixFrequence(const TypeChoixFrequencePlace& AChoix) {
  std::string texte = "[";
  const std::pair<TypeFrequencePlace, const char*> noms[] = {
      {TypeFrequencePlace::H, "H"}, {TypeFrequencePlace::QZ1, "Qz1"}, {TypeFrequencePlace::QZ2, "Qz2"}};
  for (const auto& [frequence, nom] : noms) {
    if (!AChoix.Contient(frequence)) continue;
    if (texte.size() > 1) texte += ",";
    texte += nom;
  }
  return texte + "]";
}

IPtr<IErreur> TVerificateurChoixFrequenceAlternance::Tester(TOptionsVerificationArticle*) {
  const TypeAlternance* alternance = ArticleEnPlace<TypeAlternance>();
  TBaseXiDrv* base = &BaseDrvDe(*this);
  if (!alternance || !base) return nullptr;
  using O = TypeOrigineCreationAlternance;
  using F = TypeFrequencePlace;
  const uint32_t numero = NumeroCourant();
  TXiAlternance& alternances = *base->FAlternance;
  // The two arrays are parallel: OCA_Pre_Q goes with QZ1 and QZ2 together, OCA_Pre_Q1 with QZ1
  // alone, OCA_Pre_Q2 with QZ2 alone. An entry added to one needs its counterpart at the same
  // index in the other, and the loop bound of 3 must follow.
  const O quinzaines[] = {O::OCA_Pre_Q, O::OCA_Pre_Q1, O::OCA_Pre_Q2};
  const TypeChoixFrequencePlace choix[] = {{F::QZ1, F::QZ2}, {F::QZ1}, {F::QZ2}};
  // These are the expectations for an alternation that is none of the three: frequency H, called
  // "annuelle" in the message. Both members outlive the call, so they are set again on each test;
  // otherwise the values of the previous article would remain.
  FAlternanceLieeAAnnee = true;
  FAttendu = TypeChoixFrequencePlace{F::H};
  for (size_t i = 0; i < 3; ++i) {
    if (alternances.NumeroAlternanceStd(quinzaines[i]) != numero) continue;
    // Being one of the three is not enough: the alternation must also have a relation with the
    // complete year, looked up with calendar 0. For example OCA_Pre_Q1 expects QZ1 when that
    // relation exists; without it the expectation stays H and the message says "spéciale".
    FAlternanceLieeAAnnee =
        base->FRelationAlternancePeriodeCalendrierCalendrier->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(
            numero, base->FPeriodeCalendrier->NumeroAnneeComplete(), 0) != 0;
    if (FAlternanceLieeAAnnee) FAttendu = choix[i];
    break;
  }
  if (alternance->ChoixFrequence == FAttendu) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Simple,
                             "Frequence incorrecte pour l'alternance " + std::to_string(numero) +
                                 "\r\n  code : " + alternance->Code.VersChaine() +
                                 ", choixfrequence : " + TexteChoixFrequence(alternance->ChoixFrequence) +
                                 " - alternance " + (FAlternanceLieeAAnnee ? "annuelle" : "spéciale"));
}

std::string TVerificateurChoixFrequenceAlternance::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  // Writes the choice that Tester left in FAttendu, so this must follow a Tester run on the same
  // article.
  ModifierChoixFrequenceViaServiceAlternanceCourant(FAttendu);
  return "Correction YYY pour le Alternance ";
}

// --- single references ---

IPtr<IErreur> TVerificationUnSeulReferencement::Tester(TOptionsVerificationArticle*) {
  // The count is kept for Corriger, which decides on it. Exactly one referrer is right: 0 and 2
  // are both errors, with different texts and different outcomes.
  FNbreReferencants = XiObj()->NombreReferencantsPourArticle(NumeroCourant());
  if (FNbreReferencants == 1) return nullptr;
  return GenerationErreurStandard(FNbreReferencants > 1 ? TexteTropReference() : "Article n'est pas reference!!!");
}

IPtr<IErreur> TVerificationUnSeulReferencement::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  if (FNbreReferencants == 0) {
    // Only an article with no referrer can be mended, by deleting it in the way the derived class
    // defines. The remaining checks are then stopped, since their current article has just been
    // removed.
    SupprimerNonReference(NumeroCourant());
    AOptions->SetStopperVerifications(true);
  } else {
    // Nothing mends an article referred to by several: it is reported once, the other checks still run.
    AOptions->SetVerifierCorrection(false);
    AOptions->SetStopperVerifications(false);
  }
  return nullptr;
}

std::string TVerificateurUnSeulReferencementDeAuthentifiant::TexteTropReference() const {
  return "Article est trop reference!!!Il faut penser à mettre dans le modiferAuthentifiant des tables referencantes "
         "pour empecher le multireferencement";
}

void TVerificateurUnSeulReferencementDeAuthentifiant::SupprimerNonReference(uint32_t ANumero) {
  ServiceDeBase<IServiceAuthentifiant>(*this)->Supprimer(ANumero);
}

void TVerificateurUnSeulReferencementDeContraintesProfesseur::SupprimerNonReference(uint32_t ANumero) {
  // Destroys the article directly through its table, where the login and coordinates checks go
  // through a service.
  XiObj()->DetruireCS_(ANumero);
}

std::string TVerificateurUnSeulReferencementDeCoordonnees::TexteTropReference() const {
  return "Article est trop reference!!!Il faut penser à mettre dans le modifercordonnees des tables referencantes "
         "pour empecher le multireferencement";
}

void TVerificateurUnSeulReferencementDeCoordonnees::SupprimerNonReference(uint32_t ANumero) {
  ServiceDeBase<IServiceCoordonnees>(*this)->Supprimer(ANumero);
}

// --- logins ---

namespace {

// A TDateTime counts in days, so this lets a change date lie about a thousand years ahead (365000
// / 365 = 1000) before it is held to be incoherent.
constexpr double JoursMaxModificationMotDePasse = 365000.0;

TDateTime Maintenant() { return MaintenantLocal(); }

}  // namespace

IPtr<IErreur> TVerificateurCoherenceAuthentifiant::Tester(TOptionsVerificationArticle*) {
  const TypeAuthentifiant* login = ArticleEnPlace<TypeAuthentifiant>();
  if (!login) return nullptr;
  // The casts to unsigned let one comparison cover both ends of a range: a stored value of -1
  // becomes very large and fails just as 4 does, while 0 to 3 pass.
  const bool coherent = static_cast<unsigned>(login->GenreAuthentifiant) < 4 &&
                        static_cast<unsigned>(login->GenreConnexion) < 5 &&
                        static_cast<unsigned>(login->GenreModifMDP) < 3 &&
                        login->DateModifMDP <= Maintenant() + JoursMaxModificationMotDePasse;
  if (coherent) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote, "Auhtentifiant avec valeurs incohérentes ");
}

void TVerificateurCoherenceAuthentifiant::CorrigerArticle(void* AArticle) {
  auto& login = *static_cast<TypeAuthentifiant*>(AArticle);
  if (static_cast<unsigned>(login.GenreModifMDP) >= 3)
    login.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
  // The clock is read once, so the limit tested and the date written come from the same instant. A
  // date that is too far ahead becomes the present one, well within what Tester accepts.
  const TDateTime maintenant = Maintenant();
  if (login.DateModifMDP > maintenant + JoursMaxModificationMotDePasse) login.DateModifMDP = maintenant;
}

// --- calendars ---

bool TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::RelationsAnneeCompletePresentes() const {
  TBaseXiDrv* base = &BaseDrvDe(*this);
  if (!base) return true;
  using O = TypeOrigineCreationAlternance;
  TXiAlternance& alternances = *base->FAlternance;
  TXiRelationAlternancePeriodeCalendrierCalendrier& relations = *base->FRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t annee = base->FPeriodeCalendrier->NumeroAnneeComplete();
  const uint32_t calendrier = NumeroCourant();
  auto lien = [&](uint32_t AAlternance) {
    return relations.NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(AAlternance, annee, calendrier) != 0;
  };
  // The relation of the OCA_Vide alternation is required of every calendar, without the conditions
  // that apply to the predefined ones below.
  if (!lien(alternances.NumeroAlternanceStd(O::OCA_Vide))) return false;
  for (O origine : {O::OCA_Pre_H, O::OCA_Pre_Q, O::OCA_Pre_Q1, O::OCA_Pre_Q2}) {
    const uint32_t alternance = alternances.NumeroAlternanceStd(origine);
    // A predefined alternation that the base does not hold cannot be linked, so its absence is not
    // counted as a missing relation.
    if (alternance == 0 || !alternances.Existe(alternance)) continue;
    const TypeDomaine domaine = relations.DomaineDeLAlternance(alternance);
    // The link is demanded only when the alternation's domain is empty or full. One with a partial
    // domain passes without it, while a full domain and no link to this calendar makes the whole
    // test fail.
    if ((domaine.EstVide() || domaine == TypeDomaine::DomainePlein()) && !lien(alternance)) return false;
  }
  return true;
}

IPtr<IErreur> TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::Tester(TOptionsVerificationArticle*) {
  if (RelationsAnneeCompletePresentes()) return nullptr;
  return MessageVerification(
      *this, TypeMessageVerification::Simple,
      "Il manque des relation necessaires entre l'annee complete et le calendrier" + std::to_string(NumeroCourant()));
}

IPtr<IErreur> TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier::Corriger(
    TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  // The first attempt creates the relations and asks for the article to be tested again. A later
  // attempt means that this did not suffice, and it creates nothing more.
  if (AOptions->NumeroCorrection() == 1) {
    const std::string texte = "Correction ajout periode annee complete dans calendrier " + StrNumeroArticleCourant();
    AOptions->SetVerifierCorrection(true);
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service =
        ServiceCourant<IServiceRelationAlternancePeriodeCalendrierCalendrier, TBaseXiDrv>();
    service->CreerRelationsAlternancesAnnuellesCalendrier(NumeroCourant());
    // The returned object carries the text of the outcome; here it announces a mend that was made,
    // not a failure.
    return NouvelleErreur(texte);
  }
  AOptions->SetStopperVerifications(true);
  // The relations are looked up once more, so the failure is reported only if some are still
  // missing.
  if (RelationsAnneeCompletePresentes()) return nullptr;
  return NouvelleErreur("Creation impossible");
}

bool VerifierRelationsOKAvecAnneeComplete(TBaseXiDrv& ABase, TOptionsVerification* AOptions) {
  return VerifierSeul<TVerificateurTable>(
      ABase, ABase.FCalendrier, AOptions,
      Creer<TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier>(nullptr));
}

// --- predefined origins ---

namespace {

// Whether another article of the table holds the current article's predefined origin (never the user's).
template <class TypeArticle, auto Utilisateur>
bool OrigineCreationPartagee(const TVerificationArticle& ACheck) {
  const TypeArticle* article = ACheck.ArticleEnPlace<TypeArticle>();
  if (!article || article->OrigineCreation == Utilisateur) return false;
  // The article's own number is left out of the search, as it would otherwise match itself and
  // every predefined origin would seem shared.
  const uint32_t numero = ACheck.XiObj()->NumArticleCourant();
  TXiClientServeur_* table = ACheck.XiObj();
  // The whole table is scanned for each article tested, so checking all of a table's articles
  // costs about the square of their number.
  for (uint32_t n : table->NumerosArticles())
    if (n != numero &&
        static_cast<const TypeArticle*>(table->ContenuArticle_(n))->OrigineCreation == article->OrigineCreation)
      return true;
  return false;
}

// Reads the current article without a null test: call it only after OrigineCreationPartagee has
// returned true, which implies that there is one.
template <class TypeArticle>
IPtr<IErreur> TropDArticlesPreexistants(const TVerificationArticle& ACheck) {
  return ACheck.GenerationErreurStandard("Trop d'articles preexistants de type " +
                                         NomValeur(ACheck.ArticleEnPlace<TypeArticle>()->OrigineCreation) + " !!!");
}

}  // namespace

IPtr<IErreur> TVerificateurDesOriginesCreationsUniques::Tester(TOptionsVerificationArticle*) {
  if (!OrigineCreationPartagee<TypeCivilite, TypeOrigineCreationCivilite::OCC_Utilisateur>(*this)) return nullptr;
  return TropDArticlesPreexistants<TypeCivilite>(*this);
}

IPtr<IErreur> TVerificateurDesOriginesCreationsUniques::Corriger(TOptionsVerificationArticle* AOptions) {
  // The article gives up its predefined origin and becomes a user's one, which is never counted as
  // shared. If articles 3 and 8 hold the same origin and 3 is mended first, 8 is then alone with
  // it and keeps it.
  ServiceDeBase<IServiceCivilite>(*this)->ModifierOrigineCreation(NumeroCourant(),
                                                                  TypeOrigineCreationCivilite::OCC_Utilisateur);
  if (AOptions) AOptions->SetVerifierCorrection(true);
  return nullptr;
}

IPtr<IErreur> TVerificateurDesOriginesCreationsUniquesExamenScolaire::Tester(TOptionsVerificationArticle*) {
  if (!OrigineCreationPartagee<TypeExamenScolaire, TypeOrigineCreationExamenScolaire::OCES_Utilisateur>(*this))
    return nullptr;
  return TropDArticlesPreexistants<TypeExamenScolaire>(*this);
}

void TVerificateurDesOriginesCreationsUniquesExamenScolaire::CorrigerArticle(void* AArticle) {
  ServiceDeBase<IServiceExamenScolaire>(*this)->ModifierOrigineCreation(
      NumeroCourant(), TypeOrigineCreationExamenScolaire::OCES_Utilisateur);
  // The same origin is also written into the article handed in, so that it agrees with what the
  // service was asked to store.
  static_cast<TypeExamenScolaire*>(AArticle)->OrigineCreation = TypeOrigineCreationExamenScolaire::OCES_Utilisateur;
}

// --- national divisions and groups ---

IPtr<IErreur> TVerificateurDivisionGEPSiPartie::Tester(TOptionsVerificationArticle*) {
  const TypeDivisionGEP* division = ArticleEnPlace<TypeDivisionGEP>();
  if (!division || !division->Partie) return nullptr;
  // The relations between groups and divisions belong to TBaseXiZYV; with another kind of base
  // there is nothing to compare and the part is not reported.
  auto* base = ConversionDynamique<TBaseXiZYV>(BaseXi());
  if (!base) return nullptr;
  TXiRelationGroupeDivisionGEP& relations = *base->FRelationGroupeDivisionGEP;
  // One relation of the kind tgr_ClassePartie is enough. Relations of other kinds do not count, so
  // a part that has only those is reported like a part with none.
  for (uint32_t n : relations.NumerosArticlesDeDivisionNumero(NumeroCourant()))
    if (relations.Get(n).GenreRelationRessourceGEP == TypeGenreRelationRessourceGEP::tgr_ClassePartie) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Numerote, "Partie de DivisionGEP sans divisionGEP ");
}

std::vector<TChampCle> TVerificateurNomDivisionGEPSansTrim::Cle() const {
  // The key has a single field, the name, which CleExiste and RenommerViaService receive as
  // ACle[0]. Adding a field means changing both of them.
  return {{ArticleEnPlace<TypeDivisionGEP>()->Nom.VersChaine(), 16, true}};
}

bool TVerificateurNomDivisionGEPSansTrim::CleExiste(const std::vector<std::string>& ACle) const {
  const TypeDivisionGEP* division = ArticleEnPlace<TypeDivisionGEP>();
  // A name is taken only within the same establishment and the same value of Partie: a division
  // and a part of a division may bear the same name.
  return BaseDrvDe(*this).FDivisionGEP->NumeroArticleDEtablissementBasePartieEtNom(
             division->NumeroEtablissementBase, division->Partie, TypeChaineCourte16(ACle[0])) != 0;
}

bool TVerificateurNomDivisionGEPSansTrim::RenommerViaService(const std::vector<std::string>& ACle) {
  return ModifierNomViaServiceDivisionGEP(NumeroCourant(), ACle[0]);
}

bool TVerificateurNomDivisionGEPSansTrim::SupprimerViaService() { return SupprimerViaServiceDivisionGEPCourant(); }

std::vector<TChampCle> TVerificateurNomSansTrimDeGroupeGEP::Cle() const {
  return {{ArticleEnPlace<TypeGroupeGEP>()->Nom.VersChaine(), 16, true}};
}

bool TVerificateurNomSansTrimDeGroupeGEP::CleExiste(const std::vector<std::string>& ACle) const {
  // For groups the establishment alone bounds the search. The cast relies on this check being
  // attached to the group table and to no other.
  return static_cast<TXiGroupeGEP*>(XiObj())->NumeroArticleDEtablissementBaseEtNom(
             ArticleEnPlace<TypeGroupeGEP>()->NumeroEtablissementBase, TypeChaineCourte16(ACle[0])) != 0;
}

bool TVerificateurNomSansTrimDeGroupeGEP::RenommerViaService(const std::vector<std::string>& ACle) {
  return ModifierNomViaServiceGroupeGEP(NumeroCourant(), ACle[0]);
}

bool TVerificateurNomSansTrimDeGroupeGEP::SupprimerViaService() { return SupprimerViaServiceGroupeGEPCourant(); }

bool VerifierSiNomDivisionGEPAvecTrim(TBaseXiDrv& ABase, TOptionsVerification* AOptions) {
  return VerifierSeul<TVerificateurTable>(ABase, ABase.FDivisionGEP, AOptions,
                                          Creer<TVerificateurNomDivisionGEPSansTrim>(nullptr));
}

bool VerifierSiNomGroupeGEPAvecTrim(TBaseXiDrv& ABase, TOptionsVerification* AOptions) {
  return VerifierSeul<TVerificateurTable>(ABase, ABase.FGroupeGEP, AOptions,
                                          Creer<TVerificateurNomSansTrimDeGroupeGEP>(nullptr));
}

// --- base establishments ---

IPtr<IErreur> TVerificateurPresenceEtablissementPrincipal::Tester(TOptionsVerificationArticle*) {
  TBaseXiDrv* base = &BaseDrvDe(*this);
  if (!base || base->FEtablissementBase->NumeroPrincipal() != 0) return nullptr;
  return MessageVerification(*this, TypeMessageVerification::Simple, "Aucun établissement principal");
}

IPtr<IErreur> TVerificateurPresenceEtablissementPrincipal::Corriger(TOptionsVerificationArticle* AOptions) {
  if (!AOptions) return nullptr;
  TXiEtablissementBase& etablissements = *BaseDrvDe(*this).FEtablissementBase;
  // Promotes only a sole establishment, and only on the first attempt: with three establishments,
  // or on attempt 2, the error stands as reported.
  if (etablissements.NombreArticles() != 1 || AOptions->NumeroCorrection() != 1) {
    // Nothing promotes one of several: the base is reported once.
    AOptions->SetVerifierCorrection(false);
    return nullptr;
  }
  try {
    // Taking the first number is valid because the count has just been found to be 1.
    ServiceDeBase<IServiceEtablissementBase>(*this)->ModifierRang(etablissements.NumerosArticles().front(),
                                                                  TypeRangEtablissement::Et_Principal);
  } catch (...) {
    // Whatever the promotion throws is turned into a reported outcome and goes no further; the
    // remaining checks are stopped.
    AOptions->SetStopperVerifications(true);
    return NouvelleErreur("Promotion impossible de l'établissement secondaire en établissement principal");
  }
  // Reached only when the promotion threw nothing; the new test then confirms that a principal
  // establishment exists.
  AOptions->SetVerifierCorrection(true);
  return NouvelleErreur("Promotion de l'établissement secondaire en établissement principal");
}

}  // namespace nv

// The pupils' service: its declarations, creation, deletion, whole-record changes, responsibles,
// delegates, the change of school year and the departure (see service_eleve.h).
#include "services/timetable/service_eleve.h"

#include <iterator>
#include <vector>

#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/messages_cp.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_relation_matiere_eleve.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/resultats_services.h"

namespace nv {

// Carries out the changes to a pupil that reach beyond its own record, and declares which right
// and subject each remote method falls under. The public methods work on the pupil table directly
// and go through the other services on the proxy list for rows held elsewhere. Compound changes
// run inside EnTransaction, and they call each other there: a replaced record can trigger a
// departure, and a change of school year can end in a deletion. The private helpers that delete
// memberships, meetings and traces open no transaction, so they count on the caller's. In every
// cascade the order matters, because later steps read rows or numbers that earlier ones must leave
// in place.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceEleve)

namespace {

using O = TypeOptionOperationTableau;
using DEleve = TypeDroitQuoi;
using P = TypeGenreParticipantConseil;

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// The subject of a field of one school year, by the year: the current one, then the previous one.
constexpr TypeDroitQuoi SujetsAnnee[2] = {DEleve::DQ_Eleve_ScolariteAnneeEnCours, DEleve::DQ_Eleve_Scolarite};
// The year kind is used as the index into the table, so its two entries require IA_Precedente to
// be 1.
static_assert(std::size(SujetsAnnee) == static_cast<size_t>(TypeGenreAnnee::IA_Precedente) + 1);

// The records given deleted through the array deletion of their service (none: no call).
template <class I>
void SupprimerPar(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros) {
  if (!ANumeros.empty()) SupprimerParService<I>(AListe, ANumeros);
}

}  // namespace

// --- declarations -----------------------------------------------------------------------------------------

#define NV_CE_CHAINE(X) NV_CE_CHAINE_AIDE(X)
// The second macro lets the argument expand before # quotes it. With # applied directly, a twin's
// name would come out as the text of the NV_CE_NOM_ call instead of the method's name.
#define NV_CE_CHAINE_AIDE(X) #X

// A row's own subject: the identity's, for its single method and its twin.
#define NV_CE_IDENTITE(M, T) \
  {#M, DEleve::DQ_Eleve_Identite}, NV_CE_SI(NV_CE_T_##T)({NV_CE_CHAINE(NV_CE_NOM_##T), DEleve::DQ_Eleve_Identite}, )
// The subject column decides whether the row appears at all. ModifierNom (identity, Seul) gives
// one entry, ModifierSexe (identity, with a twin) gives two, and ModifierGEPEleve (DQ_Eleve) gives
// none. The commas sit inside the arguments of NV_CE_SI, so a dropped entry leaves no stray comma.
#define NV_CE_SUJET_P(M, Ty, Par, Ch, V, T, S) NV_CE_SI(NV_CE_I_##S)(NV_CE_IDENTITE(M, T))
// Year rows produce nothing here because their subject depends on an argument of the call; they
// fill SujetsParGenre instead.
#define NV_CE_SUJET_A(M, Ty, Par, Ch, V, T)
// A contact field has no subject column: it always belongs to the identity.
#define NV_CE_SUJET_C(M, Ty, Par, Ch, MC, V, T) NV_CE_IDENTITE(M, T)
// A year row's subject, chosen by its year.
#define NV_CE_ANNEE_P(M, Ty, Par, Ch, V, T, S)
// The entry names the parameter that holds the year, so the text must match the AGenreAnnee of the
// generated declarations.
#define NV_CE_ANNEE_A(M, Ty, Par, Ch, V, T) \
  {#M, "AGenreAnnee", SujetsAnnee}, NV_CE_SI(NV_CE_T_##T)({NV_CE_CHAINE(NV_CE_NOM_##T), "AGenreAnnee", SujetsAnnee}, )
#define NV_CE_ANNEE_C(M, Ty, Par, Ch, MC, V, T)

// Methods are found by their name as text, so renaming one in the interface means changing it here
// too. The size 8 is also written in the class declaration and must follow any entry added.
const TActionDeclaree TServiceEleve::Actions[8] = {
    {MethodeDe<IServiceEleve>("DetacherDeSonResponsable"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceEleve>("DetacherDeSonResponsableTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceEleve>("EnleverContraintesDelegue"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceEleve>("ChangerStatutDelegue"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceEleve>("ChangerStatutDelegueTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceEleve>("TtSurChangementAnneeScolaire"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceEleve>("TtTableauSurChangementAnneeScolaire"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceEleve>("TtSurSortieEtablissement"), TypeDroitDe::DE_Modifier}};

// The four handwritten entries match NombreSujetsPropres, and the rest come from the same rows
// that compute NombreSujets: 4 own, 16 from the pupil's record and 11 from the contact details
// make 31. A new handwritten entry needs NombreSujetsPropres raised with it.
const TSujetDeclare TServiceEleve::Sujets[NombreSujets] = {
    {"ModifierEmail", DEleve::DQ_Eleve_Identite},
    {"ModifierTelephone", DEleve::DQ_Eleve_Identite},
    {"ModifierAdresse", DEleve::DQ_Eleve_Identite},
    {"ModifierCoordonnees", DEleve::DQ_Eleve_Identite},
    NV_CHAMPS_ELEVE(NV_CE_SUJET_P, NV_CE_SUJET_A, NV_CE_SUJET_C)};

// Eight year rows, each with an array twin, give 16 entries.
const TSujetParGenreDeclare TServiceEleve::SujetsParGenre[NombreSujetsParGenre] = {
    NV_CHAMPS_ELEVE(NV_CE_ANNEE_P, NV_CE_ANNEE_A, NV_CE_ANNEE_C)};

// --- creations ------------------------------------------------------------------------------------------

void TServiceEleve::CreerSurModele(TypeEleve& AEleve, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AEleve);
}

void TServiceEleve::CreerSurModeleAvecCoordonnees(TypeEleve& AEleve, TypeCoordonnees& ACoordonnees,
                                                  uint32_t& ANumeroCree) {
  // The contact service writes the new number straight into AEleve, so it must run before the
  // pupil is created from that record. The shared transaction keeps a refused pupil from leaving
  // contact details that belong to nobody.
  EnTransaction(*this, [&] {
    ServiceDeListe<IServiceCoordonnees>(ListeProxies())->CreerSurModele(ACoordonnees, AEleve.NumeroCoordonnees);
    ANumeroCree = CreerSurModeleStandard(AEleve);
  });
}

void TServiceEleve::CreerDelegueSurModele(TypeEleve& AEleve, uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
  // Both checks come before the transaction, so an invalid reference in the model or an invalid
  // class is refused before anything is written.
  Table()->ExceptionSurReferencesInvalides_(&AEleve);
  TXi::VerifierReference(FBaseXiZYV->FClasse, ANumeroClasse, false);
  EnTransaction(*this, [&] {
    const uint32_t numero = CreerSurModeleStandard(AEleve);
    // The pupil created is always a delegate.
    if (!AEleve.EstDelegue) {
      // A model that did not ask for a delegate is created as it stands, then flagged. The record
      // is read back so that the caller's AEleve matches what is stored, flag included.
      ModifierEstDelegue(numero, true);
      AEleve = Table()->Get(numero);
    }
    // Creer needs somewhere to put the membership's number; the caller does not receive it.
    uint32_t appartenance = 0;
    ServiceDeListe<IServiceRelationRessourceEleve>(ListeProxies())
        ->Creer(ANumeroClasse, TypeGenreRessource::Classe, numero, appartenance);
    // Set last, so the caller gets a number only once both the pupil and its membership have been
    // created.
    ANumeroCree = numero;
  });
}

// --- deletion -------------------------------------------------------------------------------------------

void TServiceEleve::SupprimerAppartenances(uint32_t ANumeroEleve, bool AGestionParEleve) {
  const TCardinalDynArray appartenances =
      FBaseXiZYV->FRelationRessourceEleve->NumerosArticlesDEleveNumero(ANumeroEleve);
  // Called directly and not through SupprimerPar, because this array deletion takes extra flags,
  // among them the management mode.
  if (!appartenances.empty())
    ServiceDeListe<IServiceRelationRessourceEleve>(ListeProxies())
        ->SupprimerTableau(appartenances, AGestionParEleve, false, false, OOT_AnnulerSiErreur);
}

void TServiceEleve::SupprimerRencontres(uint32_t ANumeroEleve) {
  SupprimerPar<IServiceRencontre>(ListeProxies(), FBaseXiZYV->FRencontre->NumerosArticlesDEleveNumero(ANumeroEleve));
}

void TServiceEleve::SupprimerTracesAnnee(uint32_t ANumeroEleve) {
  // Marks and publications are shared by several kinds of resource, so the search gives the kind
  // as well as the number. Letters are not covered here: Supprimer and
  // TtSurChangementAnneeScolaire delete them themselves.
  TBaseXiZYV& b = *FBaseXiZYV;
  TListeProxiesServicesInvocables* liste = ListeProxies();
  SupprimerPar<IServiceModificationRessource>(liste, b.FModificationRessource->NumerosArticlesDeRessourceNumeroEtGenre(
                                                         ANumeroEleve, TypeGenreRessourceEx::greEleve));
  SupprimerPar<IServicePublication>(
      liste, b.FPublication->NumerosArticlesDeRessourceNumeroEtGenre(ANumeroEleve, TypeGenreRessourceEx::greEleve));
}

void TServiceEleve::Supprimer(uint32_t ANumeroEleve, bool AGestionParEleve) {
  const uint32_t n = ANumeroEleve;
  EnTransaction(*this, [&] {
    TBaseXiZYV& b = *FBaseXiZYV;
    TListeProxiesServicesInvocables* liste = ListeProxies();
    // A copy taken before anything is deleted: the national pupil's number and the contact
    // details' number are still needed at the end, the latter after the pupil's row has gone.
    const TypeEleve eleve = Table()->Get(n);
    SupprimerPar<IServiceRelationMatiereEleve>(liste, b.FRelationMatiereEleve->NumerosArticlesDEleveNumero(n));
    // False means that convocations to past councils go as well, since no trace of the pupil may
    // remain.
    EnleverContraintesDelegue(n, false);
    SupprimerAppartenances(n, AGestionParEleve);
    SupprimerRencontres(n);
    // Both responsibles are detached while the record linking them to the pupil still exists,
    // because DetacherDeSonResponsable finds them through it. The meetings are already gone by
    // then, so its loop over invitations finds none of this pupil's left to treat.
    DetacherDeSonResponsable(n, 1);
    DetacherDeSonResponsable(n, 2);
    SupprimerPar<IServiceResponsablesEleve>(
        liste, b.FResponsablesEleve->NumerosArticlesDEleveNumero(n, TypeIndiceRechercheResponsable::tRechercheTous));
    SupprimerPar<IServiceRelationFamille>(
        liste, b.FRelationFamille->NumerosArticlesDElementNumeroEtGenre(n, TypeGenreFamille::FamEleve));
    // This table returns a std::vector, which is copied into the array type that the services'
    // deletion takes.
    const std::vector<uint32_t> sms =
        b.FSMSEnvoye->NumerosArticlesDestinataireNumeroEtGenre(n, TypeGenreIndividuMessage::GIM_Eleve);
    SupprimerPar<IServiceSMSEnvoyeDRV>(liste, TCardinalDynArray(sms.begin(), sms.end()));
    SupprimerTracesAnnee(n);
    const std::vector<uint32_t> lettres =
        b.FLettreEnvoyee->NumerosArticlesDestinataireNumeroEtGenre(n, TypeGenreIndividuMessage::GIM_Eleve);
    SupprimerPar<IServiceLettreEnvoyeeDRV>(liste, TCardinalDynArray(lettres.begin(), lettres.end()));
    // The national pupil unlinks its other pupils (this one included) before it goes.
    if (eleve.NumeroEleveGEP != 0) ServiceDeListe<IServiceEleveGEP>(liste)->Supprimer(eleve.NumeroEleveGEP);
    Table()->DetruireCS(n);
    // Contact details go after the pupil that points to them, and are skipped when the saved
    // number designates no live record.
    if (b.FCoordonnees->Existe(eleve.NumeroCoordonnees))
      ServiceDeListe<IServiceCoordonnees>(liste)->Supprimer(eleve.NumeroCoordonnees);
  });
}

IPtr<IResultat> TServiceEleve::SupprimerTous(bool AGestionParEleve, bool ALaisserDelegues, O AOption) {
  TCardinalDynArray eleves;
  // The numbers are gathered first and deleted afterwards, so the table is not changed while it is
  // being walked. With three pupils of whom one is a delegate, ALaisserDelegues passes on two
  // numbers; without it, all three.
  for (uint32_t n : Table()->NumerosArticles())
    if (!ALaisserDelegues || !Table()->Get(n).EstDelegue) eleves.push_back(n);
  return SupprimerTableau(eleves, AGestionParEleve, AOption);
}

// --- whole-record changes -------------------------------------------------------------------------------

void TServiceEleve::ModifierSurModele(uint32_t ANumeroEleve, TypeEleve& AEleve) {
  Table()->ExceptionSurReferencesInvalides_(&AEleve);
  EnTransaction(*this, [&] { RemplacerEleve(ANumeroEleve, AEleve); });
}

void TServiceEleve::RemplacerEleve(uint32_t ANumeroEleve, TypeEleve& AEleve) {
  TXiClientServeur<TypeEleve>* table = Table();
  // The old number has to be read before the write, as the contact service compares or replaces
  // the old record with the new one.
  const uint32_t coordonnees = table->Get(ANumeroEleve).NumeroCoordonnees;
  ServiceDeListe<IServiceCoordonnees>(ListeProxies())
      ->FaireSurChangementCoordonnees(coordonnees, AEleve.NumeroCoordonnees, true);
  // The change of contact details may have written the pupil: its ident is read again.
  AEleve.Ident = table->Get(ANumeroEleve).Ident;
  table->ModifierCS(ANumeroEleve, AEleve);
  // The test uses the end date of the new record, after it has been written. The departure then
  // works on the stored pupil and, among other things, clears its delegate flag.
  if (FBaseXiZYV->FEleve->LEleveNumeroEstSortiDeLEtablissement(
          ANumeroEleve, AEleve.InfosAnnees[TypeGenreAnnee::IA_EnCours].DateFinScolarite))
    TtSurSortieEtablissement(ANumeroEleve);
}

void TServiceEleve::ModifierSurModeleAvecCoordonnees(uint32_t ANumeroEleve, TypeEleve& AEleve,
                                                     TypeCoordonnees& ACoordonnees) {
  // Whatever contact number the caller left in AEleve is overwritten in both branches: by the
  // pupil's live record, changed in place, or by the one just created. ModifierSurModele then runs
  // within this transaction, so a refusal there also undoes the contact change.
  EnTransaction(*this, [&] {
    const uint32_t coordonnees = Table()->Get(ANumeroEleve).NumeroCoordonnees;
    IPtr<IServiceCoordonnees> service = ServiceDeListe<IServiceCoordonnees>(ListeProxies());
    if (FBaseXiZYV->FCoordonnees->Existe(coordonnees)) {
      service->ModifierSurModele(coordonnees, ACoordonnees);
      AEleve.NumeroCoordonnees = coordonnees;
    } else {
      service->CreerSurModele(ACoordonnees, AEleve.NumeroCoordonnees);
    }
    ModifierSurModele(ANumeroEleve, AEleve);
  });
}

void TServiceEleve::ModifierCoordonnees(uint32_t ANumeroEleve, uint32_t ANumeroCoordonnees, bool AAvecSuppression) {
  TXiClientServeur<TypeEleve>* table = Table();
  // Checked before the transaction, so that a pupil that may not be changed is refused before its
  // contact details are touched.
  VerifierModifiable(table, ANumeroEleve);
  const uint32_t ancien = table->Get(ANumeroEleve).NumeroCoordonnees;
  EnTransaction(*this, [&] {
    ServiceDeListe<IServiceCoordonnees>(ListeProxies())
        ->FaireSurChangementCoordonnees(ancien, ANumeroCoordonnees, AAvecSuppression);
    // The old record's deletion detached it from the pupil: the pupil is read again.
    TypeEleve eleve = table->Get(ANumeroEleve);
    eleve.NumeroCoordonnees = ANumeroCoordonnees;
    table->ModifierCS(ANumeroEleve, eleve);
  });
}

void TServiceEleve::ModifierNumeroDefautEtablissement(uint32_t ANumeroEleve, uint32_t ANumeroEtablissement) {
  TypeEleve eleve = Table()->Get(ANumeroEleve);
  TXi::VerifierReference(FBaseXiZYV->FEtablissementBase, ANumeroEtablissement, true);
  eleve.NumeroDefautEtablissement = ANumeroEtablissement;
  Table()->ModifierCS(ANumeroEleve, eleve);
}

// --- responsibles ---------------------------------------------------------------------------------------

void TServiceEleve::DetacherDeSonResponsable(uint32_t ANumeroEleve, uint32_t AIndiceResponsable) {
  TBaseXiZYV& b = *FBaseXiZYV;
  Table()->Get(ANumeroEleve);
  const uint32_t lien = b.FResponsablesEleve->NumeroArticleDEleveNumero(ANumeroEleve);
  // A pupil without a responsibles record, or an index other than 1 or 2, is ignored without an
  // error. Supprimer relies on this to call both indexes blindly.
  if (lien == 0 || (AIndiceResponsable != 1 && AIndiceResponsable != 2)) return;
  const TypeResponsablesEleve responsables = b.FResponsablesEleve->Get(lien);
  const uint32_t r = AIndiceResponsable == 1 ? responsables.NumeroResponsable1 : responsables.NumeroResponsable2;
  if (r == 0) return;
  TXi::VerifierReference(b.FResponsable, r, false);
  TListeProxiesServicesInvocables* liste = ListeProxies();
  // A responsible of this pupil alone goes, with its own cascade.
  if (b.FResponsablesEleve->NumerosElevesDeResponsableNumero(r).size() == 1) {
    ServiceDeListe<IServiceResponsable>(liste)->Supprimer(r);
    return;
  }
  // A shared one leaves this pupil's meetings: those where it was the only one invited go.
  TXiRelationRencontreResponsable* invitations = b.FRelationRencontreResponsable;
  // Suppose r is invited to three meetings: one of this pupil where r is alone, one of this pupil
  // with another responsible, and one of a sibling. The first meeting is deleted, the second loses
  // only r's invitation, and the third is untouched.
  for (uint32_t invitation : invitations->NumerosArticlesDeResponsableNumero(r)) {
    const uint32_t rencontre = invitations->Get(invitation).NumeroRencontre;
    if (b.FRencontre->Get(rencontre).NumeroEleve != ANumeroEleve) continue;
    if (invitations->NumerosResponsablesDeRencontreNumero(rencontre).size() == 1)
      ServiceDeListe<IServiceRencontre>(liste)->Supprimer(rencontre);
    else
      ServiceDeListe<IServiceRelationRencontreResponsable>(liste)->Supprimer(invitation);
  }
  // The link record is kept, since it may still hold the other responsible; its service is given
  // the record and the responsible to take out.
  ServiceDeListe<IServiceResponsablesEleve>(liste)->AffecterResponsableParDefautA(lien, r);
}

// --- delegates ------------------------------------------------------------------------------------------

void TServiceEleve::ModifierEstDelegue(uint32_t ANumeroEleve, bool AEstDelegue) {
  // Changes the flag alone. Council duties are left as they are, so ending a delegate's role goes
  // through ChangerStatutDelegue or TtSurSortieEtablissement, which remove them too.
  ModifierStandard(
      ANumeroEleve, [&](TypeEleve& e) { e.EstDelegue = AEstDelegue; }, TypeVerificationModification::Aucune);
}

void TServiceEleve::EnleverContraintesDelegue(uint32_t ANumeroEleve, bool ALaisserDelegueDansAnciensConseils) {
  TBaseXiZYV& b = *FBaseXiZYV;
  Table()->Get(ANumeroEleve);
  const TCardinalDynArray convocations =
      ALaisserDelegueDansAnciensConseils
          ? b.FRequetesConseils->NumerosConvocationConseilGenreParticipantNumeroDansConseilsAVenir(P::pcEleve,
                                                                                                   ANumeroEleve)
          : b.FConvocationConseil->NumerosArticlesDeConvoqueNumeroEtGenre(ANumeroEleve, P::pcEleve);
  // Unavailabilities are all collected, whatever ALaisserDelegueDansAnciensConseils says; that
  // flag only spares convocations to councils already held.
  const TCardinalDynArray indisponibilites =
      b.FIndisponibiliteParticipantConseil->NumerosArticlesDeParticipantNumeroEtGenre(ANumeroEleve, P::pcEleve);
  if (convocations.empty() && indisponibilites.empty()) return;
  EnTransaction(*this, [&] {
    SupprimerPar<IServiceConvocationConseil>(ListeProxies(), convocations);
    SupprimerPar<IServiceIndisponibiliteParticipantConseil>(ListeProxies(), indisponibilites);
  });
}

void TServiceEleve::ChangerStatutDelegue(uint32_t ANumeroEleve, bool AEstDelegue, bool AGestionParEleve,
                                         bool ALaisserDelegueDansAnciensConseils) {
  if (Table()->Get(ANumeroEleve).EstDelegue == AEstDelegue) return;
  EnTransaction(*this, [&] {
    TXiEleve* eleves = FBaseXiZYV->FEleve;
    // With AGestionParEleve false and 5 delegates among 5 pupils, clearing the status deletes the
    // pupil. With 4 delegates among 5, the pupil stays and loses only its flag and duties. The
    // count must be taken before the flag is cleared, or the two totals could never be equal.
    if (AEstDelegue) {
      ModifierEstDelegue(ANumeroEleve, true);
    } else if (!AGestionParEleve && eleves->NombreTotalElevesDelegues() == eleves->NombreArticles()) {
      // Pupils not managed one by one, every one a delegate: the pupil that stops being one goes.
      Supprimer(ANumeroEleve, false);
    } else {
      ModifierEstDelegue(ANumeroEleve, false);
      EnleverContraintesDelegue(ANumeroEleve, ALaisserDelegueDansAnciensConseils);
    }
  });
}

// --- the school year ------------------------------------------------------------------------------------

void TServiceEleve::TtSurChangementAnneeScolaire(uint32_t ANumeroEleve, bool AConserverLesEleves,
                                                 bool ATransfererInfosScolariteEleves,
                                                 bool AIgnorerElevesSortisDEtablissement) {
  using A = TypeGenreAnnee;
  TBaseXiZYV& b = *FBaseXiZYV;
  // A working copy: the year's changes are made in it and stored in one go by RemplacerEleve.
  TypeEleve eleve = Table()->Get(ANumeroEleve);
  // Pupils not managed one by one have no school year of their own to carry.
  if (!b.FParametresConfiguration->GestionParEleves()) {
    IPtr<IResultat> refus(Creer<TResultatBaseModificationElementImpossible>());
    refus->DeclencherException();
  }
  EnTransaction(*this, [&] {
    if (!AConserverLesEleves ||
        (AIgnorerElevesSortisDEtablissement && b.FEleve->LEleveNumeroEstSortiDeLEtablissement(
                                                   ANumeroEleve, eleve.InfosAnnees[A::IA_EnCours].DateFinScolarite))) {
      // True is certain here, because pupils not managed one by one were refused above.
      Supprimer(ANumeroEleve, true);
      // Leaves only the lambda, so the transaction still ends normally and the deletion is kept.
      return;
    }
    TListeProxiesServicesInvocables* liste = ListeProxies();
    if (ATransfererInfosScolariteEleves) {
      TypeInfoAnnee& precedente = eleve.InfosAnnees[A::IA_Precedente];
      precedente = eleve.InfosAnnees[A::IA_EnCours];
      // The class name is kept as text in the previous year. It is read now because the
      // memberships are deleted further down.
      precedente.NomClasse = b.FRequetesVisuRessource->StrNomDerniereClasseDeLEleve(ANumeroEleve);
      // The new year starts from the national pupil table's initial values, and only the two
      // regimes are carried over. The MEF, the status and the other fields are not taken from the
      // old year.
      TypeInfoAnnee courante{};
      b.FEleveGEP->InitialiserInfoAnnee(courante);
      courante.NumeroRegimeEleve = precedente.NumeroRegimeEleve;
      courante.NumeroRegimeSortie = precedente.NumeroRegimeSortie;
      courante.DateDebutScolarite = b.FParametresAnnee->PremiereDate();
      // This is the end date that RemplacerEleve tests for a departure, so it must be set before
      // the record is replaced.
      courante.DateFinScolarite = b.FParametresAnnee->DerniereDate();
      eleve.InfosAnnees[A::IA_EnCours] = courante;
      TXiRelationMatiereEleve* options = b.FRelationMatiereEleve;
      // The old previous-year options must go before the current ones take their place, or both
      // sets would be deleted together. With options 11 and 12 on the previous year and 13 on the
      // current one, 11 and 12 are deleted and 13 becomes a previous-year option.
      SupprimerPar<IServiceRelationMatiereEleve>(
          liste, options->NumerosArticlesDEleveNumeroSurGenreAnnee(ANumeroEleve, A::IA_Precedente, 0));
      const TCardinalDynArray courantes =
          options->NumerosArticlesDEleveNumeroSurGenreAnnee(ANumeroEleve, A::IA_EnCours, 0);
      if (!courantes.empty())
        ServiceDeListe<IServiceRelationMatiereEleve>(liste)->ModifierGenreAnneeTableau(courantes, A::IA_Precedente,
                                                                                       OOT_AnnulerSiErreur);
      // Within this transaction: the whole record replaced as ModifierSurModele does.
      Table()->ExceptionSurReferencesInvalides_(&eleve);
      RemplacerEleve(ANumeroEleve, eleve);
      SupprimerAppartenances(ANumeroEleve, true);
      // Passing true for the management mode rules out the branch that deletes the pupil. If
      // RemplacerEleve has already processed a departure, the flag is clear and this call returns
      // at once.
      ChangerStatutDelegue(ANumeroEleve, false, true, false);
    }
    // From here on the steps apply to every pupil kept, whether or not its schooling was
    // transferred.
    SupprimerRencontres(ANumeroEleve);
    SupprimerTracesAnnee(ANumeroEleve);
    // Letters are removed but SMS are kept, unlike in Supprimer.
    const std::vector<uint32_t> lettres =
        b.FLettreEnvoyee->NumerosArticlesDestinataireNumeroEtGenre(ANumeroEleve, TypeGenreIndividuMessage::GIM_Eleve);
    SupprimerPar<IServiceLettreEnvoyeeDRV>(liste, TCardinalDynArray(lettres.begin(), lettres.end()));
  });
}

void TServiceEleve::TtSurSortieEtablissement(uint32_t ANumeroEleve) {
  Table()->Get(ANumeroEleve);
  EnTransaction(*this, [&] {
    // False also removes convocations to past councils.
    EnleverContraintesDelegue(ANumeroEleve, false);
    ModifierEstDelegue(ANumeroEleve, false);
    // The management mode comes from the configuration, as this method has no parameter for it.
    // Responsibles, options and contact details are not touched.
    SupprimerAppartenances(ANumeroEleve, FBaseXiZYV->FParametresConfiguration->GestionParEleves());
    SupprimerRencontres(ANumeroEleve);
  });
}

}  // namespace nv

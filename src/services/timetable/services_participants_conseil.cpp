/*
 * Implements the services for council chairs and other council participants, whose shared
 * behaviour sits in one template that each of the two classes specialises with its record type,
 * its genre and its SupprimerDependances. Single-person methods do the work, and the Tableau
 * variants run them over a list of numbers through TableauStandard. Contact data lives in a
 * separate coordinates record, so changes to it go through IServiceCoordonnees, with the person's
 * own record rewritten when its link changes. Steps that touch several tables run inside
 * EnTransaction, so a failure part way undoes them together.
 */
#include "services/timetable/services_participants_conseil.h"

#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePresidentConseil)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAutreParticipantConseil)

namespace {

using O = TypeOptionOperationTableau;
using V = TypeVerificationModification;

}  // namespace

// --- what differs ---------------------------------------------------------------------------------------------

void TServicePresidentConseil::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  // Only the name is given at creation; the civility, function and contact link are set later by
  // their own methods.
  ANumeroCree = CreerStandard([&](TypePresidentConseil& p) { p.Nom = ANom; });
}

void TServicePresidentConseil::SupprimerDependances(uint32_t ANumero) {
  // The courses outlive their chair: they are found by the chair's number and given chair 0, not
  // deleted.
  const TCardinalDynArray cours = FBaseXiZYV->FCours->NumerosArticlesDePresidentNumero(ANumero);
  if (!cours.empty())
    ServiceDeListe<IServiceCoursConseilDeClasse>(ListeProxies())
        ->ModifierPresidentConseilTableauCoursConseils(cours, 0, O::OOT_AnnulerSiErreur);
}

void TServiceAutreParticipantConseil::Creer(const std::string& ANom, const std::string& APrenom,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeAutreParticipantConseil& p) {
    p.Nom = ANom;
    p.Prenom = APrenom;
  });
}

void TServiceAutreParticipantConseil::SupprimerDependances(uint32_t ANumero) {
  // A convocation is looked up by number and genre together, because a chair and an other
  // participant come from separate tables and may bear the same number.
  const TCardinalDynArray convocations =
      FBaseXiZYV->FConvocationConseil->NumerosArticlesDeConvoqueNumeroEtGenre(ANumero, Genre);
  if (!convocations.empty())
    ServiceDeListe<IServiceConvocationConseil>(ListeProxies())->SupprimerTableau(convocations, O::OOT_AnnulerSiErreur);
}

// --- the family -----------------------------------------------------------------------------------------------

template <class S, class I, class T>
void TServiceParticipantConseil<S, I, T>::CreerSurModele(T& AArticle, uint32_t& ANumeroCree) {
  ANumeroCree = this->CreerSurModeleStandard(AArticle);
}

// Runs from the outside in: what refers to the person, then the person, then the contact record
// the person referred to. Any other order would leave a record pointing at a deleted one for part
// of the transaction.
template <class S, class I, class T>
void TServiceParticipantConseil<S, I, T>::Supprimer(uint32_t ANumero) {
  TBaseXiZYV& b = *this->FBaseXiZYV;
  // An unknown number is refused here, before a transaction is opened.
  TXi::VerifierReference(this->Table(), ANumero, false);
  EnTransaction(*this, [&] {
    // Copied now because the contact number is still needed after the person's record has been
    // destroyed.
    const T personne = this->Table()->Get(ANumero);
    // Reaches the derived class's method through the template parameter. SupprimerDependances is
    // not virtual, so a new participant class must declare one with this signature or the template
    // will not compile for it.
    static_cast<S*>(this)->SupprimerDependances(ANumero);
    // The genre again tells apart persons of the two tables with the same number; the closing 0
    // asks for the unavailabilities of every session.
    const TCardinalDynArray indisponibilites =
        b.FIndisponibiliteParticipantConseil->NumerosArticlesDeParticipantNumeroEtGenrePourSession(ANumero, S::Genre,
                                                                                                   0);
    if (!indisponibilites.empty())
      ServiceDeListe<IServiceIndisponibiliteParticipantConseil>(this->ListeProxies())
          ->SupprimerTableau(indisponibilites, O::OOT_AnnulerSiErreur);
    this->Table()->DetruireCS(ANumero);
    // A person may have no contact record, or the number of one that is gone; the deletion is then
    // skipped instead of failing the whole transaction.
    if (b.FCoordonnees->Existe(personne.NumeroCoordonnees))
      ServiceDeListe<IServiceCoordonnees>(this->ListeProxies())->Supprimer(personne.NumeroCoordonnees);
  });
}

template <class S, class I, class T>
IPtr<IResultat> TServiceParticipantConseil<S, I, T>::SupprimerTableau(const TCardinalDynArray& ATableau, O AOption) {
  // Goes through Supprimer for each number, so a deletion from a list clears the same dependent
  // records as a single one.
  return this->TableauStandard(TypeOperationTableau::Suppression, ATableau, AOption,
                               SansResultat([this](uint32_t n) { Supprimer(n); }));
}

// Replaces the whole record by the caller's, apart from Ident, and lets the coordinates service
// handle a change of contact record first.
template <class S, class I, class T>
void TServiceParticipantConseil<S, I, T>::ModifierSurModele(uint32_t ANumero, T& AArticle) {
  this->Table()->ExceptionSurReferencesInvalides_(&AArticle);
  const T personne = this->Table()->Get(ANumero);
  // The stored Ident wins over the one in the model, and the caller's record is changed
  // accordingly.
  AArticle.Ident = personne.Ident;
  EnTransaction(*this, [&] {
    ServiceDeListe<IServiceCoordonnees>(this->ListeProxies())
        ->FaireSurChangementCoordonnees(personne.NumeroCoordonnees, AArticle.NumeroCoordonnees, true);
    this->Table()->ModifierCS(ANumero, AArticle);
  });
}

template <class S, class I, class T>
void TServiceParticipantConseil<S, I, T>::ModifierCivilite(uint32_t ANumero, uint32_t ANumeroCivilite) {
  // The civility is checked here because the update below passes V::Aucune and writes the number
  // as it is.
  TXi::VerifierReference(this->FBaseXiZYV->FCivilite, ANumeroCivilite, true);
  this->ModifierStandard(
      ANumero, [&](T& p) { p.NumeroCivilite = ANumeroCivilite; }, V::Aucune);
}

template <class S, class I, class T>
IPtr<IResultat> TServiceParticipantConseil<S, I, T>::ModifierCiviliteTableau(const TCardinalDynArray& ATableau,
                                                                             uint32_t ANumeroCivilite, O AOption) {
  return this->TableauStandard(TypeOperationTableau::Modification, ATableau, AOption,
                               SansResultat([&](uint32_t n) { ModifierCivilite(n, ANumeroCivilite); }));
}

template <class S, class I, class T>
void TServiceParticipantConseil<S, I, T>::ModifierNom(uint32_t ANumero, const std::string& ANom) {
  this->ModifierStandard(
      ANumero, [&](T& p) { p.Nom = ANom; }, V::Aucune);
}

template <class S, class I, class T>
void TServiceParticipantConseil<S, I, T>::ModifierPrenom(uint32_t ANumero, const std::string& APrenom) {
  this->ModifierStandard(
      ANumero, [&](T& p) { p.Prenom = APrenom; }, V::Aucune);
}

template <class S, class I, class T>
void TServiceParticipantConseil<S, I, T>::ModifierFonction(uint32_t ANumero, const std::string& AFonction) {
  this->ModifierStandard(
      ANumero, [&](T& p) { p.Fonction = AFonction; }, V::Aucune);
}

template <class S, class I, class T>
IPtr<IResultat> TServiceParticipantConseil<S, I, T>::ModifierFonctionTableau(const TCardinalDynArray& ATableau,
                                                                             const std::string& AFonction, O AOption) {
  return this->TableauStandard(TypeOperationTableau::Modification, ATableau, AOption,
                               SansResultat([&](uint32_t n) { ModifierFonction(n, AFonction); }));
}

// Shared by the three contact flags. AChamp names the field to fill on a new contact record and
// AModifier the service method that sets it on an existing one; the two must designate the same
// flag, or the result would depend on whether the person already had a record.
template <class S, class I, class T>
void TServiceParticipantConseil<S, I, T>::ModifierIndicateur(uint32_t ANumero, bool TypeCoordonnees::*AChamp,
                                                             bool AValeur,
                                                             IPtr<IResultat> (IServiceCoordonnees::*AModifier)(uint32_t,
                                                                                                               bool)) {
  TBaseXiZYV& b = *this->FBaseXiZYV;
  T personne = this->Table()->Get(ANumero);
  IPtr<IServiceCoordonnees> coordonnees = ServiceDeListe<IServiceCoordonnees>(this->ListeProxies());
  if (b.FCoordonnees->Existe(personne.NumeroCoordonnees)) {
    ((*coordonnees).*AModifier)(personne.NumeroCoordonnees, AValeur);
    // With a live record the person's own row is unchanged, so there is nothing more to write
    // here.
    return;
  }
  EnTransaction(*this, [&] {
    TypeCoordonnees nouvelles{};
    // Defaults come first and the flag second, so that the initialisation cannot overwrite the
    // requested value.
    b.FCoordonnees->InitialiserArticle(nouvelles);
    nouvelles.*AChamp = AValeur;
    // The new number is written straight into the local copy of the person, which the next line
    // saves. Without that save the contact record would exist with nobody linked to it.
    coordonnees->CreerSurModele(nouvelles, personne.NumeroCoordonnees);
    this->Table()->ModifierCS(ANumero, personne);
  });
}

template <class S, class I, class T>
void TServiceParticipantConseil<S, I, T>::ModifierAvecSMS(uint32_t ANumero, bool AAvecSMS) {
  // The field and the setter are passed as member pointers, so a new flag needs just one more call
  // of this form.
  ModifierIndicateur(ANumero, &TypeCoordonnees::SMSAutorise, AAvecSMS, &IServiceCoordonnees::ModifierSMSAutorise);
}

template <class S, class I, class T>
IPtr<IResultat> TServiceParticipantConseil<S, I, T>::ModifierAvecSMSTableau(const TCardinalDynArray& ATableau,
                                                                            bool AAvecSMS, O AOption) {
  return this->TableauStandard(TypeOperationTableau::Modification, ATableau, AOption,
                               SansResultat([&](uint32_t n) { ModifierAvecSMS(n, AAvecSMS); }));
}

template <class S, class I, class T>
void TServiceParticipantConseil<S, I, T>::ModifierAccepteEMail(uint32_t ANumero, bool AAccepteEMail) {
  ModifierIndicateur(ANumero, &TypeCoordonnees::EMailAutorise, AAccepteEMail,
                     &IServiceCoordonnees::ModifierEMailAutorise);
}

template <class S, class I, class T>
IPtr<IResultat> TServiceParticipantConseil<S, I, T>::ModifierAccepteEMailTableau(const TCardinalDynArray& ATableau,
                                                                                 bool AAccepteEMail, O AOption) {
  return this->TableauStandard(TypeOperationTableau::Modification, ATableau, AOption,
                               SansResultat([&](uint32_t n) { ModifierAccepteEMail(n, AAccepteEMail); }));
}

template <class S, class I, class T>
void TServiceParticipantConseil<S, I, T>::ModifierAccepteCourrier(uint32_t ANumero, bool AAccepteCourrier) {
  ModifierIndicateur(ANumero, &TypeCoordonnees::CourrierPapierAutorise, AAccepteCourrier,
                     &IServiceCoordonnees::ModifierCourrierPapierAutorise);
}

template <class S, class I, class T>
IPtr<IResultat> TServiceParticipantConseil<S, I, T>::ModifierAccepteCourrierTableau(const TCardinalDynArray& ATableau,
                                                                                    bool AAccepteCourrier, O AOption) {
  return this->TableauStandard(TypeOperationTableau::Modification, ATableau, AOption,
                               SansResultat([&](uint32_t n) { ModifierAccepteCourrier(n, AAccepteCourrier); }));
}

// Links the person to another contact record; AAvecSuppression is passed on to the coordinates
// service, which receives both the old and the new number.
template <class S, class I, class T>
void TServiceParticipantConseil<S, I, T>::ModifierCoordonnees(uint32_t ANumero, uint32_t ANumeroCoordonnees,
                                                              bool AAvecSuppression) {
  this->VerifierModifiable(this->Table(), ANumero);
  T personne = this->Table()->Get(ANumero);
  EnTransaction(*this, [&] {
    ServiceDeListe<IServiceCoordonnees>(this->ListeProxies())
        ->FaireSurChangementCoordonnees(personne.NumeroCoordonnees, ANumeroCoordonnees, AAvecSuppression);
    // Assigned after the service call, which needs the old number still held in this copy.
    personne.NumeroCoordonnees = ANumeroCoordonnees;
    this->Table()->ModifierCS(ANumero, personne);
  });
}

// The template's bodies are in this source file, so other files can link to them only through
// these two instantiations. They stay at the end because an explicit instantiation covers only the
// members defined before it.
template class TServiceParticipantConseil<TServicePresidentConseil, IServicePresidentConseil, TypePresidentConseil>;
template class TServiceParticipantConseil<TServiceAutreParticipantConseil, IServiceAutreParticipantConseil,
                                          TypeAutreParticipantConseil>;

}  // namespace nv

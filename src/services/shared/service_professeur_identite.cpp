// The teacher service's identity, contact and administrative fields (service_professeur.h).
//
// A plain field is set on the stored record through `ModifierStandard` (default teachers refused, record
// read, field set, written back; texts cut to the field's capacity), without a transaction of its own; a
// checked reference is checked before anything is read. The methods that do more open their own
// transaction, nested in the caller's, and undo everything when any step raises:
// - a change of name or first name first deletes the historic teacher of the new names (accents aside);
// - a change of discipline releases the forecast positions this teacher is proposed for whose discipline
//   is mandatory, even when the discipline did not change;
// - a change of preferred subject gives the teacher its relation to that subject (main subject) when it
//   has none, unless the subject is the reserved empty one;
// - the two service quotas keep the rendered service within the service quota;
// - the contact fields go through the contact-details service; the first of them creates the teacher's
//   contact-details record (the table's defaults and that one field) and points the teacher to it.
// The forecast and subject-relation steps need the product's tables: over a shared base alone there is
// nothing to release or relate, and they are skipped.
//
// Threads: the main thread, one call at a time (the service's).
#include "services/shared/service_professeur.h"

#include <string>

#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {

namespace {

using O = TypeOptionOperationTableau;
using TypeOperationTableau::Modification;

// Gives the service registered in this service's proxy list for the interface `I`. Nothing in the
// arguments lets the compiler deduce `I`, so it is named at each call, as in
// `ServiceDe<IServiceCoordonnees>(AService)`. The steps that need another service fetch it when
// they run and keep no pointer to it.
template <class I>
IPtr<I> ServiceDe(TServiceProfesseur& AService) {
  IPtr<I> service;
  // `GetService` answers through its second argument, whose type tells which interface is wanted.
  GetService(AService.ListeProxies(), service);
  return service;
}

// A result answered by a service called for its side effect is a refusal: raised, so that the caller's
// transaction is undone.
void Refuser(const IPtr<IResultat>& AResultat) {
  // A null result means that the called service had nothing to refuse, and execution goes on. Any
  // other result travels whole inside `EResultat`, so the caller at the top still receives the
  // refusal's details.
  if (AResultat) throw EResultat(AResultat);
}

// The product's tables, when the shared base is a product's.
TBaseXiZYV* BaseProduit(TServiceProfesseur& AService) {
  // The pointer is first widened to the root class `TBaseXi`, then converted dynamically to the
  // product's class. The answer is null over a shared base alone, so test it before reaching a
  // product table, as `ModifierDiscipline` and `ModifierMatierePref` do.
  return ConversionDynamique<TBaseXiZYV>(static_cast<TBaseXi*>(AService.BaseXiDRV()));
}

// A contact field: the teacher checked and read, then in a transaction of its own either AModifier
// (service, number of the live record, stored record) or, without a live record, a record of the table's
// defaults given its field by AFixer, created through the service, and the teacher pointed to it.
template <class FModifier, class FFixer>
void ModifierContact(TServiceProfesseur& AService, uint32_t ANumeroProfesseur, FModifier AModifier, FFixer AFixer) {
  // The teacher is read once, before the transaction opens. The lambda captures that copy by
  // reference and writes it back only when a new contact record has been created.
  TXiClientServeur<TypeProfesseur>* professeurs = AService.Table();
  TServiceProfesseur::VerifierModifiable(professeurs, ANumeroProfesseur);
  TypeProfesseur professeur = professeurs->Get(ANumeroProfesseur);
  EnTransaction(AService, [&] {
    TXiCoordonnees* coordonnees = AService.BaseXiDRV()->FCoordonnees;
    IPtr<IServiceCoordonnees> service = ServiceDe<IServiceCoordonnees>(AService);
    // The test is on the record itself, not on the number being non-zero. A teacher holding the
    // number of a record that is gone is therefore treated like one that never had contact
    // details, and gets a new record.
    if (coordonnees->Existe(professeur.NumeroCoordonnees)) {
      // The stored record is passed along because some fields are half of a pair: the mobile
      // setters must send back the half they do not change. The teacher needs no writing here,
      // since the number it holds stays the same.
      Refuser(AModifier(*service, professeur.NumeroCoordonnees, coordonnees->Get(professeur.NumeroCoordonnees)));
      // Leaves the lambda only: the transaction then ends normally, with the contact change kept.
      return;
    }
    // The table's defaults must be in place before `AFixer` runs, otherwise `InitialiserArticle`
    // could overwrite the field just given. The field is set straight on the record, so whatever
    // the service does in its own setter for that field is not run on this path; `ModifierEmail`
    // needs that work and so does not use this template.
    TypeCoordonnees nouvelles{};
    coordonnees->InitialiserArticle(nouvelles);
    AFixer(nouvelles);
    uint32_t numero = 0;
    // `numero` is filled by the creation. The teacher is pointed to the new record only after the
    // refusal test, so it never takes the number of a creation that was refused.
    Refuser(service->CreerSurModele(nouvelles, numero));
    professeur.NumeroCoordonnees = numero;
    // Creation and link share one transaction: if this write raises, the new contact record is
    // undone with it and none is left without a teacher.
    professeurs->ModifierCS(ANumeroProfesseur, professeur);
  });
}

}  // namespace

// --- names ------------------------------------------------------------------------------------------

void TServiceProfesseur::ModifierNom(uint32_t ANumeroProfesseur, const std::string& ANom) {
  // The default-teacher check comes before the transaction, so a refused teacher costs no
  // transaction and no historic teacher is deleted on its behalf.
  VerifierModifiable(Table(), ANumeroProfesseur);
  EnTransaction(*this, [&] {
    TypeProfesseur professeur = Table()->Get(ANumeroProfesseur);
    // The homonym is looked for under the new name joined to the stored first name. A teacher
    // stored as name A, first name B, and renamed C frees the pair C, B; the old pair A, B is not
    // searched. Deleting comes before writing, so the historic teacher is gone by the time this
    // one takes the name.
    SupprimerProfesseurHistoriqueHomonyme(ANom, professeur.Prenom);
    professeur.Nom = ANom;
    Table()->ModifierCS(ANumeroProfesseur, professeur);
  });
}

// The mirror of `ModifierNom`: the stored name is joined to the new first name. Changing both
// through the two setters runs two searches, the first of them on the intermediate pair: from A, B
// to C, D, name first, the pairs searched are C, B and then C, D.
void TServiceProfesseur::ModifierPrenom(uint32_t ANumeroProfesseur, const std::string& APrenom) {
  VerifierModifiable(Table(), ANumeroProfesseur);
  EnTransaction(*this, [&] {
    TypeProfesseur professeur = Table()->Get(ANumeroProfesseur);
    SupprimerProfesseurHistoriqueHomonyme(professeur.Nom, APrenom);
    professeur.Prenom = APrenom;
    Table()->ModifierCS(ANumeroProfesseur, professeur);
  });
}

// Only the abbreviation changes. `ModifierNom` does not recompute it, so a caller who renames a
// teacher has to set it separately.
void TServiceProfesseur::ModifierAbreviationNom(uint32_t ANumeroProfesseur, const std::string& AAbreviationNom) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.AbreviationNom = AAbreviationNom; });
}

void TServiceProfesseur::ModifierInfos(uint32_t ANumeroProfesseur, const std::string& AInfos) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.Infos = AInfos; });
}

// --- contact details --------------------------------------------------------------------------------

void TServiceProfesseur::ModifierNumeroCoordonnees(uint32_t ANumeroProfesseur, uint32_t ANumeroCoordonnees,
                                                   bool AAvecSuppression) {
  // Repoints the teacher to another contact record, where `ModifierCoordonnees` changes the
  // content of the one it has.
  VerifierModifiable(Table(), ANumeroProfesseur);
  TypeProfesseur professeur = Table()->Get(ANumeroProfesseur);
  EnTransaction(*this, [&] {
    // The service receives both the old and the new number, so it must be called before the next
    // line overwrites the old one in `professeur`. `AAvecSuppression` is handed on to it
    // unchanged. If it refuses, the teacher keeps its former number.
    Refuser(ServiceDe<IServiceCoordonnees>(*this)->FaireSurChangementCoordonnees(professeur.NumeroCoordonnees,
                                                                                 ANumeroCoordonnees, AAvecSuppression));
    professeur.NumeroCoordonnees = ANumeroCoordonnees;
    Table()->ModifierCS(ANumeroProfesseur, professeur);
  });
}

// Replaces the contact details as a whole. The two paths are those of `ModifierContact`, except
// that a new record is created from the caller's model alone, without the table's defaults: on
// creation the caller must supply every field it cares about.
void TServiceProfesseur::ModifierCoordonnees(uint32_t ANumeroProfesseur, TypeCoordonnees& ACoordonnees) {
  VerifierModifiable(Table(), ANumeroProfesseur);
  TypeProfesseur professeur = Table()->Get(ANumeroProfesseur);
  EnTransaction(*this, [&] {
    IPtr<IServiceCoordonnees> service = ServiceDe<IServiceCoordonnees>(*this);
    if (BaseXiDRV()->FCoordonnees->Existe(professeur.NumeroCoordonnees)) {
      // The live record is changed in place and keeps its number, so the teacher record is left
      // unwritten.
      Refuser(service->ModifierSurModele(professeur.NumeroCoordonnees, ACoordonnees));
      return;
    }
    uint32_t numero = 0;
    Refuser(service->CreerSurModele(ACoordonnees, numero));
    professeur.NumeroCoordonnees = numero;
    // Reached only when a record has just been created; the teacher must then store its number, or
    // the new details could not be found from it.
    Table()->ModifierCS(ANumeroProfesseur, professeur);
  });
}

// The pattern of the contact setters below: the first lambda asks the service to change the live
// record `c`, the second fills the same field of a new one. Both must set the same field, or the
// outcome would depend on whether the teacher already had contact details. The stored record is
// left unnamed where the change does not need it.
void TServiceProfesseur::ModifierAdresse1(uint32_t ANumeroProfesseur, const std::string& AAdresse) {
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees&) { return s.ModifierAdresse1(c, AAdresse); },
      [&](TypeCoordonnees& c) { c.Adresse1 = AAdresse; });
}

void TServiceProfesseur::ModifierAdresse2(uint32_t ANumeroProfesseur, const std::string& AAdresse) {
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees&) { return s.ModifierAdresse2(c, AAdresse); },
      [&](TypeCoordonnees& c) { c.Adresse2 = AAdresse; });
}

void TServiceProfesseur::ModifierAdresse3(uint32_t ANumeroProfesseur, const std::string& AAdresse) {
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees&) { return s.ModifierAdresse3(c, AAdresse); },
      [&](TypeCoordonnees& c) { c.Adresse3 = AAdresse; });
}

void TServiceProfesseur::ModifierAdresse4(uint32_t ANumeroProfesseur, const std::string& AAdresse) {
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees&) { return s.ModifierAdresse4(c, AAdresse); },
      [&](TypeCoordonnees& c) { c.Adresse4 = AAdresse; });
}

// The postal code and the city are separate fields: neither this setter nor `ModifierVille`
// adjusts the other.
void TServiceProfesseur::ModifierCodePostal(uint32_t ANumeroProfesseur, const std::string& ACodePostal) {
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees&) { return s.ModifierCodePostal(c, ACodePostal); },
      [&](TypeCoordonnees& c) { c.CodePostal = ACodePostal; });
}

// The city is a reference held by the contact record, not by the teacher. If the contact-details
// service answers a refusal, `ModifierContact` raises it and the teacher stays as it was.
void TServiceProfesseur::ModifierVille(uint32_t ANumeroProfesseur, uint32_t ANumeroVille) {
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees&) {
        return s.ModifierNumeroVille(c, ANumeroVille);
      },
      [&](TypeCoordonnees& c) { c.NumeroVille = ANumeroVille; });
}

void TServiceProfesseur::ModifierPays(uint32_t ANumeroProfesseur, uint32_t ANumeroPays) {
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees&) { return s.ModifierNumeroPays(c, ANumeroPays); },
      [&](TypeCoordonnees& c) { c.NumeroPays = ANumeroPays; });
}

// The landline is a single text, so it needs nothing of the stored record, unlike the mobile,
// whose prefix and number form one value.
void TServiceProfesseur::ModifierTelephoneFixe(uint32_t ANumeroProfesseur, const std::string& ATelephoneFixe) {
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees&) {
        return s.ModifierTelephoneFixe(c, ATelephoneFixe);
      },
      [&](TypeCoordonnees& c) { c.TelephoneFixe = ATelephoneFixe; });
}

// The stored prefix is kept.
void TServiceProfesseur::ModifierTelephonePortable(uint32_t ANumeroProfesseur, const std::string& ATelephonePortable) {
  // The service changes prefix and number together, so the stored pair is copied and one half
  // replaced. With prefix 33 and number 0601 stored, setting 0702 sends 33 and 0702; sending a
  // pair holding the number alone would wipe the prefix. A new record keeps the table's default
  // prefix.
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees& AStockees) {
        TypeTelephonePortable portable = AStockees.TelephonePortable;
        portable.Numero = ATelephonePortable;
        return s.ModifierTelephonePortable(c, portable);
      },
      [&](TypeCoordonnees& c) { c.TelephonePortable.Numero = ATelephonePortable; });
}

// The stored number is kept.
void TServiceProfesseur::ModifierIndicatif(uint32_t ANumeroProfesseur, const std::string& AAIndicatif) {
  // The counterpart of `ModifierTelephonePortable`: with 33 and 0601 stored, setting the prefix 32
  // sends 32 and 0601. On a new record the number stays at the table's default.
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees& AStockees) {
        TypeTelephonePortable portable = AStockees.TelephonePortable;
        portable.Indicatif = AAIndicatif;
        return s.ModifierTelephonePortable(c, portable);
      },
      [&](TypeCoordonnees& c) { c.TelephonePortable.Indicatif = AAIndicatif; });
}

// Both branches go through the contact-details service's e-mail change, so that its correction of the
// e-mail authorisation applies to a new record too.
void TServiceProfesseur::ModifierEmail(uint32_t ANumeroProfesseur, const std::string& AEmail,
                                       bool ACorrDefautEmailAutorise) {
  // The same steps as `ModifierContact`, written out because the creation path has to call the
  // service twice: once to create the record, once to give it its e-mail.
  TXiClientServeur<TypeProfesseur>* professeurs = Table();
  VerifierModifiable(professeurs, ANumeroProfesseur);
  TypeProfesseur professeur = professeurs->Get(ANumeroProfesseur);
  EnTransaction(*this, [&] {
    TXiCoordonnees* coordonnees = BaseXiDRV()->FCoordonnees;
    IPtr<IServiceCoordonnees> service = ServiceDe<IServiceCoordonnees>(*this);
    // On this path the service receives the e-mail and the correction flag at once, and the
    // teacher record is not touched.
    if (coordonnees->Existe(professeur.NumeroCoordonnees)) {
      Refuser(service->ModifierEMail(professeur.NumeroCoordonnees, AEmail, ACorrDefautEmailAutorise));
      return;
    }
    TypeCoordonnees nouvelles{};
    coordonnees->InitialiserArticle(nouvelles);
    uint32_t numero = 0;
    // The record is created with the defaults only, since `ModifierEMail` needs the number of an
    // existing record. A refusal at either step raises, and the record just created is undone as
    // well.
    Refuser(service->CreerSurModele(nouvelles, numero));
    Refuser(service->ModifierEMail(numero, AEmail, ACorrDefautEmailAutorise));
    // The teacher is linked last, once both service calls have gone through.
    professeur.NumeroCoordonnees = numero;
    professeurs->ModifierCS(ANumeroProfesseur, professeur);
  });
}

IPtr<IResultat> TServiceProfesseur::ModifierEmailTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                         const std::string& AEmail, O AOption,
                                                         bool ACorrDefautEmailAutorise) {
  // Each teacher goes through the single setter, with its own nested transaction. The empty result
  // tells `TableauStandard` that there is nothing to report; a refusal reaches it as an exception
  // instead, and `AOption` goes with the call to settle how errors are treated.
  return TableauStandard(Modification, ATableauProfesseurs, AOption, [&](uint32_t n) {
    ModifierEmail(n, AEmail, ACorrDefautEmailAutorise);
    return IPtr<IResultat>();
  });
}

// The three consents (SMS, e-mail, paper mail) are fields of the contact record. Setting one for a
// teacher without contact details therefore creates a record, even when the value given is false.
void TServiceProfesseur::ModifierAccepteSMS(uint32_t ANumeroProfesseur, bool AAccepteSMS) {
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees&) { return s.ModifierSMSAutorise(c, AAccepteSMS); },
      [&](TypeCoordonnees& c) { c.SMSAutorise = AAccepteSMS; });
}

// Sets the e-mail authorisation directly. `ModifierEmail` may also correct this flag through the
// service, so when both are called the order matters: an explicit choice should come after the
// change of address.
void TServiceProfesseur::ModifierAccepteEMail(uint32_t ANumeroProfesseur, bool AAccepteEMail) {
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees&) {
        return s.ModifierEMailAutorise(c, AAccepteEMail);
      },
      [&](TypeCoordonnees& c) { c.EMailAutorise = AAccepteEMail; });
}

void TServiceProfesseur::ModifierAccepteCourrier(uint32_t ANumeroProfesseur, bool AAccepteCourrier) {
  ModifierContact(
      *this, ANumeroProfesseur,
      [&](IServiceCoordonnees& s, uint32_t c, const TypeCoordonnees&) {
        return s.ModifierCourrierPapierAutorise(c, AAccepteCourrier);
      },
      [&](TypeCoordonnees& c) { c.CourrierPapierAutorise = AAccepteCourrier; });
}

// This flag and the next one are held by the teacher record itself, unlike the consents above, so
// no contact record is created for them.
void TServiceProfesseur::ModifierDestinataireInfosGenerales(uint32_t ANumeroProfesseur,
                                                            bool ADestinataireInfosGenerales) {
  ModifierStandard(ANumeroProfesseur,
                   [&](TypeProfesseur& p) { p.DestinataireInfosGenerales = ADestinataireInfosGenerales; });
}

void TServiceProfesseur::ModifierDestinataireInfosParent(uint32_t ANumeroProfesseur, bool ADestinataireInfosParent) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.DestinataireInfosParent = ADestinataireInfosParent; });
}

// --- civility, discipline, quotas -------------------------------------------------------------------

void TServiceProfesseur::ModifierCivilite(uint32_t ANumeroProfesseur, uint32_t ANumeroCivilite) {
  // The reference is checked before the teacher: when both the civility and the teacher are
  // refusable, the caller sees the refusal of the civility. The same order holds for the other
  // setters that call `VerifierReference` first.
  TXi::VerifierReference(BaseXiDRV()->FCivilite, ANumeroCivilite, true);
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NumeroCivilite = ANumeroCivilite; });
}

IPtr<IResultat> TServiceProfesseur::ModifierCiviliteTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                            uint32_t ANumeroCivilite, O AOption) {
  // Progress belongs to the array form only; `ModifierCivilite` called alone shows none.
  IPtr<IProgression> progression = ObtenirProgression();
  const auto nombre = static_cast<int32_t>(ATableauProfesseurs.size());
  int32_t position = 0;
  IPtr<IResultat> resultat = TableauStandard(Modification, ATableauProfesseurs, AOption, [&](uint32_t n) {
    // The position is raised before the change, so a teacher that is then refused still counts as
    // handled. For three teachers the steps shown are 1, 2 and 3 out of 3.
    AvancerProgression(progression, ++position, nombre);
    ModifierCivilite(n, ANumeroCivilite);
    return IPtr<IResultat>();
  });
  TerminerProgression(progression);
  return resultat;
}

// The release runs even when the discipline does not change.
void TServiceProfesseur::ModifierDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline) {
  // Unlike a plain field, the discipline has consequences outside the teacher record, hence a
  // transaction covering both the write and the release of the positions.
  VerifierModifiable(Table(), ANumeroProfesseur);
  TypeProfesseur professeur = Table()->Get(ANumeroProfesseur);
  EnTransaction(*this, [&] {
    professeur.NumeroDiscipline = ANumeroDiscipline;
    // Written before the positions are looked up, so the search runs on tables that already hold
    // the new discipline.
    Table()->ModifierCS(ANumeroProfesseur, professeur);
    TBaseXiZYV* produit = BaseProduit(*this);
    // Over a shared base alone the work ends here, with the new discipline kept.
    if (!produit) return;
    const TCardinalDynArray postes =
        produit->FRelationProfesseurPrevisionnel
            ->NumerosProfesseurPrevisionnelDeProfProposeNumeroSiProfDeLaDisciplineObligatoire(ANumeroProfesseur, true);
    // The positions found are set to `NonAttribue`. The option cancels the array on an error, and
    // a result answered by the service is raised by `Refuser`. A single position that cannot be
    // released thus undoes the change of discipline too: the two hold together or not at all.
    Refuser(ServiceDe<IServiceProfesseurPrevisionnel>(*this)->ModifierEtatServiceEtProfsTableau(
        postes, TypeEtatServiceRepart::NonAttribue, TypeCauseEchecRepart::ceInconnu, 0, 0, O::OOT_AnnulerSiErreur));
  });
}

// The annual quota is independent of the two service quotas below, and no bound links them.
void TServiceProfesseur::ModifierQuotiteAnnuelle(uint32_t ANumeroProfesseur, double AQuotiteAnnuelle) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.QuotiteAnnuelle = TypeDuree{AQuotiteAnnuelle}; });
}

namespace {
// The rendered service never exceeds the service quota (compared with the durations' tolerance).
void BornerServiceRendu(TypeProfesseur& AProfesseur) {
  // With a quota of 18 and 20 hours rendered, the rendered service becomes 18; with 15 rendered
  // nothing changes. Both quota setters call this after setting their field, so the rule holds
  // whichever side moved.
  if (AProfesseur.QuotiteServiceRendu > AProfesseur.QuotiteService)
    AProfesseur.QuotiteServiceRendu = AProfesseur.QuotiteService;
}
}  // namespace

// Lowering the quota may lower the rendered service, but raising it again does not bring the old
// value back. From 18 and 18, a quota of 15 gives 15 and 15, and a return to 18 gives 18 and 15.
void TServiceProfesseur::ModifierQuotiteService(uint32_t ANumeroProfesseur, double AQuotiteService) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) {
    p.QuotiteService = TypeDuree{AQuotiteService};
    BornerServiceRendu(p);
  });
}

// A value above the quota is not refused but silently cut: asking for 20 under a quota of 18
// stores 18. When both quotas are to rise, set the service quota first, or the rendered one is cut
// to the old quota.
void TServiceProfesseur::ModifierQuotiteServiceRendu(uint32_t ANumeroProfesseur, double AQuotiteServiceRendu) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) {
    p.QuotiteServiceRendu = TypeDuree{AQuotiteServiceRendu};
    BornerServiceRendu(p);
  });
}

// This maximum takes no part in `BornerServiceRendu`: it may be stored above or below the service
// quota.
void TServiceProfesseur::ModifierMaxHeuresServices(uint32_t ANumeroProfesseur, double AMaxHeuresServices) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.MaxHeuresServices = TypeDuree{AMaxHeuresServices}; });
}

// --- administrative data ----------------------------------------------------------------------------

void TServiceProfesseur::ModifierStatut(uint32_t ANumeroProfesseur, uint32_t ANumeroStatut) {
  // The last argument is false here, while the other reference checks of these setters pass true.
  // Keep the difference when copying one from another.
  TXi::VerifierReference(BaseXiDRV()->FStatut, ANumeroStatut, false);
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NumeroStatut = ANumeroStatut; });
}

void TServiceProfesseur::ModifierRemplacantPotentiel(uint32_t ANumeroProfesseur, bool ARemplacantPotentiel) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.RemplacantPotentiel = ARemplacantPotentiel; });
}

void TServiceProfesseur::ModifierNombreHeuresP1(uint32_t ANumeroProfesseur, uint32_t ANombreHeuresP1) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NombreHeuresP1 = ANombreHeuresP1; });
}

void TServiceProfesseur::ModifierDateNaissance(uint32_t ANumeroProfesseur, TDateTime ADateNaissance) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.DateNaissance = ADateNaissance; });
}

void TServiceProfesseur::ModifierLieuNaissance(uint32_t ANumeroProfesseur, const std::string& ALieuNaissance) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.LieuNaissance = ALieuNaissance; });
}

void TServiceProfesseur::ModifierDiplome(uint32_t ANumeroProfesseur, const std::string& ADiplome) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.Diplome = ADiplome; });
}

// An establishment reference kept on the teacher, checked against the establishment table before
// the teacher is read.
void TServiceProfesseur::ModifierEtablissementVS(uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissementVS) {
  TXi::VerifierReference(BaseXiDRV()->FEtablissement, ANumeroEtablissementVS, true);
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NumeroEtablissementVS = ANumeroEtablissementVS; });
}

void TServiceProfesseur::ModifierCommentaire(uint32_t ANumeroProfesseur, const std::string& ACommentaire) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.Commentaire = ACommentaire; });
}

void TServiceProfesseur::ModifierDateEntreeEchelon(uint32_t ANumeroProfesseur, TDateTime ADateEntreeEchelon) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.DateEntreeEchelon = ADateEntreeEchelon; });
}

// Kept as a plain double, unlike the quotas, which are wrapped in `TypeDuree` and compared with
// its tolerance. The date of inspection is a separate field with its own setter.
void TServiceProfesseur::ModifierNoteInspection(uint32_t ANumeroProfesseur, double ANoteInspection) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NoteInspection = ANoteInspection; });
}

void TServiceProfesseur::ModifierInspecteur(uint32_t ANumeroProfesseur, uint32_t ANumeroInspecteur) {
  TXi::VerifierReference(BaseXiDRV()->FInspecteurPedagogique, ANumeroInspecteur, true);
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NumeroInspecteur = ANumeroInspecteur; });
}

void TServiceProfesseur::ModifierNumeroInsee(uint32_t ANumeroProfesseur, const std::string& AInsee) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NumeroInsee = AInsee; });
}

void TServiceProfesseur::ModifierNUMEN(uint32_t ANumeroProfesseur, const std::string& ANUMEN) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NUMEN = ANUMEN; });
}

// 0 passes the reference check but the teacher table refuses it on writing, before any relation is made.
void TServiceProfesseur::ModifierMatierePref(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere) {
  // Three refusals can come before any transaction: a dead subject, then a default teacher, then a
  // teacher that cannot be read.
  TXi::VerifierReference(BaseXiDRV()->FMatiere, ANumeroMatiere, true);
  VerifierModifiable(Table(), ANumeroProfesseur);
  TypeProfesseur professeur = Table()->Get(ANumeroProfesseur);
  EnTransaction(*this, [&] {
    professeur.NumeroMatierePref = ANumeroMatiere;
    Table()->ModifierCS(ANumeroProfesseur, professeur);
    // The reserved empty subject stands for no preference. It is stored like any other, but a
    // relation to it would be meaningless, so the method stops after the write.
    if (ANumeroMatiere == BaseXiDRV()->FMatiere->NumeroArticleVide()) return;
    TBaseXiZYV* produit = BaseProduit(*this);
    if (!produit) return;
    TXiRelationProfMatiere* relations = produit->FRelationProfMatiere;
    // A relation that already exists is left exactly as it is, and is not made the main one here.
    // Choosing the same subject twice therefore creates one relation only: the second call finds
    // it and stops.
    if (relations->Existe(relations->NumeroParProfEtMatiere(ANumeroProfesseur, ANumeroMatiere))) return;
    IPtr<IServiceRelationProfMatiere> service = ServiceDe<IServiceRelationProfMatiere>(*this);
    uint32_t relation = 0;
    // `relation` receives the number of the new relation, which the next call needs to mark it as
    // the main subject. The order cannot be swapped.
    service->Creer(ANumeroProfesseur, ANumeroMatiere, true, relation);
    service->ModifierMatierePrincipale(relation, true);
  });
}

// No default-record check: the default teachers' profile may be set too.
void TServiceProfesseur::ModifierAutorisation(uint32_t ANumeroProfesseur, uint32_t ANumeroAutorisation) {
  TXi::VerifierReference(BaseXiDRV()->FAutorisationProfesseur, ANumeroAutorisation, true);
  // Read and written directly rather than through `ModifierStandard`, which would refuse the
  // default teachers.
  TypeProfesseur professeur = Table()->Get(ANumeroProfesseur);
  professeur.NumeroAutorisation = ANumeroAutorisation;
  Table()->ModifierCS(ANumeroProfesseur, professeur);
}

// The array form of `ModifierAutorisation`, with the progress steps of `ModifierCiviliteTableau`.
// Since the single setter accepts default teachers, their numbers may be in the array too.
IPtr<IResultat> TServiceProfesseur::ModifierAutorisationTableau(const TCardinalDynArray& ATableauProfesseurs,
                                                                uint32_t ANumeroAutorisationProfesseur, O AOption) {
  IPtr<IProgression> progression = ObtenirProgression();
  const auto nombre = static_cast<int32_t>(ATableauProfesseurs.size());
  int32_t position = 0;
  IPtr<IResultat> resultat = TableauStandard(Modification, ATableauProfesseurs, AOption, [&](uint32_t n) {
    AvancerProgression(progression, ++position, nombre);
    ModifierAutorisation(n, ANumeroAutorisationProfesseur);
    return IPtr<IResultat>();
  });
  TerminerProgression(progression);
  return resultat;
}

// Goes straight to the table, as `ModifierAutorisation` does, so the default-teacher check of
// `ModifierStandard` is not made.
void TServiceProfesseur::ModifierNumeroGeneration(uint32_t ANumeroProfesseur, uint32_t ANumeroGeneration) {
  TypeProfesseur professeur = Table()->Get(ANumeroProfesseur);
  professeur.NumeroGeneration = ANumeroGeneration;
  Table()->ModifierCS(ANumeroProfesseur, professeur);
}

void TServiceProfesseur::ModifierNomJeuneFille(uint32_t ANumeroProfesseur, const std::string& ANomJeuneFille) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NomJeuneFille = ANomJeuneFille; });
}

// No reference check of its own: the teacher table refuses a dead grade on writing.
void TServiceProfesseur::ModifierGrade(uint32_t ANumeroProfesseur, uint32_t ANumeroGrade) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NumeroGrade = ANumeroGrade; });
}

// The step is stored apart from the grade: `ModifierGrade` does not reset it, nor the dates of the
// grade and of entry into the step. A caller recording a promotion sets each of them.
void TServiceProfesseur::ModifierEchelonGrade(uint32_t ANumeroProfesseur, uint32_t AEchelonGrade) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.EchelonGrade = AEchelonGrade; });
}

void TServiceProfesseur::ModifierModaliteAffectation(uint32_t ANumeroProfesseur, uint32_t ANumeroModaliteAffectation) {
  TXi::VerifierReference(BaseXiDRV()->FModaliteAffectation, ANumeroModaliteAffectation, true);
  ModifierStandard(ANumeroProfesseur,
                   [&](TypeProfesseur& p) { p.NumeroModaliteAffectation = ANumeroModaliteAffectation; });
}

void TServiceProfesseur::ModifierModaliteService(uint32_t ANumeroProfesseur, uint32_t ANumeroModaliteService) {
  TXi::VerifierReference(BaseXiDRV()->FModaliteService, ANumeroModaliteService, true);
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NumeroModaliteService = ANumeroModaliteService; });
}

void TServiceProfesseur::ModifierFonctionProf(uint32_t ANumeroProfesseur, uint32_t ANumeroFonctionProf) {
  TXi::VerifierReference(BaseXiDRV()->FFonctionProf, ANumeroFonctionProf, true);
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NumeroFonctionProf = ANumeroFonctionProf; });
}

void TServiceProfesseur::ModifierNatureSupport(uint32_t ANumeroProfesseur, uint32_t ANumeroNatureSupport) {
  TXi::VerifierReference(BaseXiDRV()->FNatureSupport, ANumeroNatureSupport, true);
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NumeroNatureSupport = ANumeroNatureSupport; });
}

// The recruitment discipline points to the same table as the teacher's own discipline but is
// another field. Changing it releases no forecast position.
void TServiceProfesseur::ModifierDisciplineRecrut(uint32_t ANumeroProfesseur, uint32_t ANumeroDisciplineRecrut) {
  TXi::VerifierReference(BaseXiDRV()->FDiscipline, ANumeroDisciplineRecrut, true);
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.NumeroDisciplineRecrut = ANumeroDisciplineRecrut; });
}

void TServiceProfesseur::ModifierSupport(uint32_t ANumeroProfesseur, TypeSupport ASupport) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.Support = ASupport; });
}

void TServiceProfesseur::ModifierDateGrade(uint32_t ANumeroProfesseur, TDateTime ADateGrade) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.DateGrade = ADateGrade; });
}

void TServiceProfesseur::ModifierDateAffectation(uint32_t ANumeroProfesseur, TDateTime ADateAffectation) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.DateAffectation = ADateAffectation; });
}

void TServiceProfesseur::ModifierDateInspection(uint32_t ANumeroProfesseur, TDateTime ADateInspection) {
  ModifierStandard(ANumeroProfesseur, [&](TypeProfesseur& p) { p.DateInspection = ADateInspection; });
}

// Always an empty array and no result.
IPtr<IResultat> TServiceProfesseur::RemplirTableauSansPhoto(TCardinalDynArray& ATableauProfesseurs) {
  // Clearing matters because the array belongs to the caller and may arrive filled; numbers left
  // in it would be read as an answer.
  ATableauProfesseurs.clear();
  return nullptr;
}

// Another direct write without the default-teacher check, so this permission can be set on the
// default teachers as their authorisation profile can.
void TServiceProfesseur::ModifierAutorisationConsultationCDT(uint32_t ANumeroProfesseur, bool AAutoriser) {
  TypeProfesseur professeur = Table()->Get(ANumeroProfesseur);
  professeur.ConsultationCDTAutorisee = AAutoriser;
  Table()->ModifierCS(ANumeroProfesseur, professeur);
}

}  // namespace nv

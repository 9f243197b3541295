/*
 * Creates, changes and deletes establishments, the base-establishment records that name them, and
 * the kinds they belong to. An establishment's address, telephones and e-mail live in a separate
 * contact-details record whose number it stores, zero meaning none; their setters go through the
 * contact-details service, and the record is created and linked when first needed. Work that
 * touches several records runs in one transaction, with dependents deleted or moved before the
 * record they hang on. Other services are reached through the proxy list, and failures are raised,
 * not returned.
 */
#include "services/shared/services_etablissements.h"

#include "core/formatter.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_professeur.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceEtablissement)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceEtablissementBase)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceEtablissementInterne)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceGenreEtablissement)

namespace {

// Turns the yes-or-no test into an exception that carries the refused path. Both export-path
// setters call it before ModifierStandard, so a refusal leaves the record untouched.
void VerifierCheminExportation(const std::string& AChemin) {
  if (!CheminExportationAccepte(AChemin))
    throw EArgumentInvalide(FormaterMessage(MsgCheminExportationRefuse, {AChemin}));
}

}  // namespace

// An empty path is accepted without reaching the second test, which lets a setter clear a stored
// path. Any other path has to pass EstCheminRelatifSur.
bool CheminExportationAccepte(const std::string& AChemin) {
  return AChemin.empty() || TXiFichierExterne::EstCheminRelatifSur(AChemin);
}

// --- establishments -----------------------------------------------------------------------------------

void TServiceEtablissement::DefinirProxies() {
  // The test governs the inherited registration alone: it is skipped when the public interface
  // already has a proxy. The internal interface's proxy is added outside the test.
  if (!ListeProxies()->ProxyRecense(IServiceEtablissement::IID)) TServiceTable::DefinirProxies();
  // The qualification in ::nv::Creer is needed: inside this class a bare Creer finds the service's
  // own creation method first and hides the namespace's template.
  AjouterProxy(IServiceEtablissementInterne::IID, IPtr<IProxyServiceInvocable>(::nv::Creer<TProxyServiceLocal>()),
               VisibiliteLocale);
}

IPtr<IResultat> TServiceEtablissement::CreerSurModele(TypeEtablissement& AEtablissement, uint32_t& ANumeroCree) {
  // A model copied from another establishment still carries that one's contact-details number, say
  // 12. Keeping it would make two establishments share record 12, and deleting either would delete
  // the details of both. The caller's own model is changed by this line.
  AEtablissement.NumeroCoordonnees = 0;
  ANumeroCree = CreerSurModeleStandard(AEtablissement);
  return nullptr;
}

IPtr<IResultat> TServiceEtablissement::Creer(const std::string& ANom, const std::string& ANumeroRNE,
                                             TypeUtilisationsEtablissement AUtilisation, uint32_t& ANumeroCree) {
  // The number is assigned only once CreerStandard has returned, so a refused creation leaves the
  // caller's variable as it was. The new establishment has no contact details set here; the first
  // setter that needs them creates them.
  ANumeroCree = CreerStandard([&](TypeEtablissement& e) {
    e.Nom = ANom;
    e.NumeroRNE = ANumeroRNE;
    e.Utilisation = AUtilisation;
  });
  return nullptr;
}

IPtr<IResultat> TServiceEtablissement::Supprimer(uint32_t ANumeroEtablissement) {
  TXiClientServeur<TypeEtablissement>* table = Table();
  // Comes before the read and the transaction, so a number that may not be deleted raises before
  // anything has started.
  VerifierSupprimable(table, ANumeroEtablissement);
  // Read now because the establishment loses this number inside the transaction, when its contact
  // details are detached.
  const uint32_t coordonnees = table->Get(ANumeroEtablissement).NumeroCoordonnees;
  // Both deletions share the transaction: if the table refuses the establishment, its contact
  // details come back with it.
  EnTransaction(*this, [&] {
    // The contact-details service detaches the establishment from its record before deleting it.
    if (coordonnees != 0) ServiceDeListe<IServiceCoordonnees>(ListeProxies())->Supprimer(coordonnees);
    table->DetruireCS(ANumeroEtablissement);
  });
  return nullptr;
}

IPtr<IResultat> TServiceEtablissement::ModifierSurModele(uint32_t ANumeroEtablissement,
                                                         const TypeEtablissement& AEtablissement) {
  TXiClientServeur<TypeEtablissement>* table = Table();
  // A copy of the record as it stands before the write, from which two fields are carried over.
  const TypeEtablissement stocke = table->Get(ANumeroEtablissement);
  TypeEtablissement copie = AEtablissement;
  copie.Ident = stocke.Ident;
  // The link to the contact details is never taken from the caller. If the stored number is 12 and
  // the model holds 0, 12 is written back; otherwise record 12 would be left with no establishment
  // naming it.
  copie.NumeroCoordonnees = stocke.NumeroCoordonnees;
  table->ModifierCS(ANumeroEtablissement, copie);
  return nullptr;
}

// Each use writes one setter that changes a single field of the stored record. For the first line
// below, the body becomes e.Nom = AValeur. Methode and Type have to match a declaration in the
// class, and Champ a field of TypeEtablissement, or the expansion does not compile.
#define NV_MODIFIER_ETABLISSEMENT(Methode, Champ, Type)                                         \
  IPtr<IResultat> TServiceEtablissement::Methode(uint32_t ANumeroEtablissement, Type AValeur) { \
    ModifierStandard(ANumeroEtablissement, [&](TypeEtablissement& e) { e.Champ = AValeur; });   \
    return nullptr;                                                                             \
  }
NV_MODIFIER_ETABLISSEMENT(ModifierNom, Nom, const std::string&)
NV_MODIFIER_ETABLISSEMENT(ModifierAbreviation, Abreviation, const std::string&)
NV_MODIFIER_ETABLISSEMENT(ModifierSigle, Sigle, const std::string&)
NV_MODIFIER_ETABLISSEMENT(ModifierGenreEtablissement, NumeroGenreEtablissement, uint32_t)
NV_MODIFIER_ETABLISSEMENT(ModifierAcademie, Academie, const std::string&)
NV_MODIFIER_ETABLISSEMENT(ModifierZone, NumeroZone, uint32_t)
NV_MODIFIER_ETABLISSEMENT(ModifierStatut, Statut, TypeStatutEtablissement)
NV_MODIFIER_ETABLISSEMENT(ModifierUtilisation, Utilisation, TypeUtilisationsEtablissement)
NV_MODIFIER_ETABLISSEMENT(ModifierNumeroRNE, NumeroRNE, const std::string&)
#undef NV_MODIFIER_ETABLISSEMENT

void TServiceEtablissement::CreerEtLierCoordonnees(uint32_t ANumeroEtablissement, TypeCoordonnees ACoordonnees) {
  // Has to be called inside a transaction, as its three callers do. The contact-details record and
  // the establishment are written one after the other, and a failure of the second write would
  // otherwise leave a record that no establishment names.
  uint32_t numero = 0;
  ServiceDeListe<IServiceCoordonnees>(ListeProxies())->CreerSurModele(ACoordonnees, numero);
  TXiClientServeur<TypeEtablissement>* table = Table();
  // Works on a copy of the current record and changes only the link, so the other fields are
  // written back with their stored values.
  TypeEtablissement e = table->Get(ANumeroEtablissement);
  e.NumeroCoordonnees = numero;
  table->ModifierCS(ANumeroEtablissement, e);
}

// Exactly one of the two functions runs, chosen by the stored number. With 12, AExistant receives
// the service and 12; with 0, AChamp sets its field on a fresh model, which is then created and
// linked. Both have to set the same field, or the outcome would depend on whether the record
// already existed.
template <class FExistant, class FChamp>
void TServiceEtablissement::ModifierChampCoordonnees(uint32_t ANumeroEtablissement, FExistant AExistant,
                                                     FChamp AChamp) {
  TXiClientServeur<TypeEtablissement>* table = Table();
  // An existing contact-details record is changed without writing to the establishment, so the
  // right to modify the establishment has to be checked here explicitly.
  VerifierModifiable(table, ANumeroEtablissement);
  const uint32_t coordonnees = table->Get(ANumeroEtablissement).NumeroCoordonnees;
  EnTransaction(*this, [&] {
    // The return in this branch leaves only the lambda, so the transaction still ends in the
    // normal way.
    if (coordonnees != 0) {
      AExistant(*ServiceDeListe<IServiceCoordonnees>(ListeProxies()), coordonnees);
      return;
    }
    TypeCoordonnees nouvelles{};
    // Has to come before AChamp, since initialising afterwards could overwrite the field just set.
    FBaseXiDRV->FCoordonnees->InitialiserArticle(nouvelles);
    AChamp(nouvelles);
    CreerEtLierCoordonnees(ANumeroEtablissement, nouvelles);
  });
}

IPtr<IResultat> TServiceEtablissement::ModifierCoordonnees(uint32_t ANumeroEtablissement,
                                                           const TypeCoordonneesEtablissement& ACoordonnees) {
  TXiClientServeur<TypeEtablissement>* table = Table();
  VerifierModifiable(table, ANumeroEtablissement);
  const uint32_t existantes = table->Get(ANumeroEtablissement).NumeroCoordonnees;
  // Every field the establishment's form does not carry takes the table's initial value.
  TypeCoordonnees c{};
  FBaseXiDRV->FCoordonnees->InitialiserArticle(c);
  c.Adresse1 = ACoordonnees.Adresse1;
  c.Adresse2 = ACoordonnees.Adresse2;
  c.Adresse3 = ACoordonnees.Adresse3;
  c.Adresse4 = ACoordonnees.Adresse4;
  c.CodePostal = ACoordonnees.CodePostal;
  c.NumeroVille = ACoordonnees.NumeroVille;
  c.NumeroDepartement = ACoordonnees.NumeroDepartement;
  c.NumeroPays = ACoordonnees.NumeroPays;
  // Secretariat, school office and fax go to the fixed, mobile and other telephone.
  // ModifierTelSecretariat, ModifierTelScolarite and ModifierFax use the same mapping, so a change
  // here has to be made there too.
  c.TelephoneFixe = ACoordonnees.TelSecretariat;
  c.TelephonePortable = {std::string(), ACoordonnees.TelScolarite};
  c.AutreTelephone = ACoordonnees.Fax;
  c.SiteInternet = ACoordonnees.SiteInternet;
  c.EMail = ACoordonnees.EMail;
  EnTransaction(*this, [&] {
    // The same full model serves both cases. An existing record keeps its number, so the
    // establishment is not rewritten; only the other branch changes it, to store the new link.
    if (existantes != 0)
      ServiceDeListe<IServiceCoordonnees>(ListeProxies())->ModifierSurModele(existantes, c);
    else
      CreerEtLierCoordonnees(ANumeroEtablissement, c);
  });
  return nullptr;
}

// One field of the contact details: Methode of the contact-details service on an existing record, the
// field Champ of a fresh one otherwise.
#define NV_MODIFIER_COORDONNEES_ETABLISSEMENT(Methode, Type, MethodeCoordonnees, Champ)                      \
  IPtr<IResultat> TServiceEtablissement::Methode(uint32_t ANumeroEtablissement, Type AValeur) {              \
    ModifierChampCoordonnees(                                                                                \
        ANumeroEtablissement, [&](IServiceCoordonnees& s, uint32_t n) { s.MethodeCoordonnees(n, AValeur); }, \
        [&](TypeCoordonnees& c) { c.Champ = AValeur; });                                                     \
    return nullptr;                                                                                          \
  }
// The last two arguments have to designate the same field. For ModifierVille, an existing record
// gets s.ModifierNumeroVille(n, AValeur), and a fresh one gets c.NumeroVille = AValeur.
NV_MODIFIER_COORDONNEES_ETABLISSEMENT(ModifierAdresse1, const std::string&, ModifierAdresse1, Adresse1)
NV_MODIFIER_COORDONNEES_ETABLISSEMENT(ModifierAdresse2, const std::string&, ModifierAdresse2, Adresse2)
NV_MODIFIER_COORDONNEES_ETABLISSEMENT(ModifierAdresse3, const std::string&, ModifierAdresse3, Adresse3)
NV_MODIFIER_COORDONNEES_ETABLISSEMENT(ModifierAdresse4, const std::string&, ModifierAdresse4, Adresse4)
NV_MODIFIER_COORDONNEES_ETABLISSEMENT(ModifierCodePostal, const std::string&, ModifierCodePostal, CodePostal)
NV_MODIFIER_COORDONNEES_ETABLISSEMENT(ModifierVille, uint32_t, ModifierNumeroVille, NumeroVille)
NV_MODIFIER_COORDONNEES_ETABLISSEMENT(ModifierDepartement, uint32_t, ModifierNumeroDepartement, NumeroDepartement)
NV_MODIFIER_COORDONNEES_ETABLISSEMENT(ModifierPays, uint32_t, ModifierNumeroPays, NumeroPays)
NV_MODIFIER_COORDONNEES_ETABLISSEMENT(ModifierTelSecretariat, const std::string&, ModifierTelephoneFixe, TelephoneFixe)
NV_MODIFIER_COORDONNEES_ETABLISSEMENT(ModifierFax, const std::string&, ModifierAutreTelephone, AutreTelephone)
NV_MODIFIER_COORDONNEES_ETABLISSEMENT(ModifierSiteInternet, const std::string&, ModifierSiteInternet, SiteInternet)
#undef NV_MODIFIER_COORDONNEES_ETABLISSEMENT

IPtr<IResultat> TServiceEtablissement::ModifierTelScolarite(uint32_t ANumeroEtablissement,
                                                            const std::string& ATelephoneScolarite) {
  // The school office's number is the mobile telephone's, without country code.
  const TypeTelephonePortable portable{std::string(), ATelephoneScolarite};
  // The macro above passes one value unchanged to both branches. Here the string first has to be
  // wrapped in a two-part telephone, which both branches then share.
  ModifierChampCoordonnees(
      ANumeroEtablissement, [&](IServiceCoordonnees& s, uint32_t n) { s.ModifierTelephonePortable(n, portable); },
      [&](TypeCoordonnees& c) { c.TelephonePortable = portable; });
  return nullptr;
}

IPtr<IResultat> TServiceEtablissement::ModifierEmail(uint32_t ANumeroEtablissement, const std::string& AEmail,
                                                     bool ACorrDefautEmailAutorise) {
  TXiClientServeur<TypeEtablissement>* table = Table();
  // The same check and branch as in ModifierChampCoordonnees, written out because a fresh record
  // also needs a call of the service here, and not just a field set on the model.
  VerifierModifiable(table, ANumeroEtablissement);
  const uint32_t coordonnees = table->Get(ANumeroEtablissement).NumeroCoordonnees;
  EnTransaction(*this, [&] {
    IPtr<IServiceCoordonnees> service = ServiceDeListe<IServiceCoordonnees>(ListeProxies());
    if (coordonnees != 0) {
      // An existing record always has its authorisation corrected, whatever the caller asked.
      service->ModifierEMail(coordonnees, AEmail, true);
      return;
    }
    // A record made by this call is made without e-mail, then given it as the caller asks.
    TypeCoordonnees nouvelles{};
    FBaseXiDRV->FCoordonnees->InitialiserArticle(nouvelles);
    // The record has to exist and be linked first, because the service addresses it by number.
    CreerEtLierCoordonnees(ANumeroEtablissement, nouvelles);
    // CreerEtLierCoordonnees answers nothing, so the new number is read back from the
    // establishment; the variable captured earlier still holds zero. If the e-mail is refused, the
    // record just made is undone too.
    service->ModifierEMail(table->Get(ANumeroEtablissement).NumeroCoordonnees, AEmail, ACorrDefautEmailAutorise);
  });
  return nullptr;
}

// Only answers a question and changes nothing. AAConfirmer leaves as false whatever the result, so
// no confirmation is requested from the caller.
bool TServiceEtablissement::PeutEtreSupprime(uint32_t ANumeroEtablissement, bool& AAConfirmer) {
  AAConfirmer = false;
  TXiClientServeur<TypeEtablissement>* table = Table();
  // The reference look-ups run only if the table already finds the record deletable. A base
  // establishment or a teacher naming it makes the answer false. Contact details are not tested,
  // since Supprimer deletes them itself.
  return table->EstSupprimable(ANumeroEtablissement) &&
         !table->ArticleEstReferencePar(ANumeroEtablissement, FBaseXiDRV->FEtablissementBase) &&
         !table->ArticleEstReferencePar(ANumeroEtablissement, FBaseXiDRV->FProfesseur);
}

// --- base establishments ------------------------------------------------------------------------------

IPtr<IResultat> TServiceEtablissementBase::Creer(TypeRangEtablissement ARang, const std::string& ANom,
                                                 const std::string& ANumeroRNE, uint32_t& ANumeroCree) {
  // Filled inside the transaction and copied out after it, so a failure never leaves the caller
  // with the number of a record that was undone.
  uint32_t cree = 0;
  // A missing establishment is created while the base record is being filled, so the transaction
  // has to enclose both: if the base record is refused, the new establishment goes as well.
  EnTransaction(*this, [&] {
    cree = CreerStandard([&](TypeEtablissementBase& b) {
      b.Rang = ARang;
      // An empty RNE number skips the look-up, and the creation below then relies on the link
      // starting at zero. If the RNE number belongs to establishment 7, the link becomes 7 and
      // nothing is created; if the look-up answers zero, an establishment is made with that
      // number.
      if (!ANumeroRNE.empty()) b.NumeroEtablissement = FBaseXiDRV->FEtablissement->NumeroArticleDeRNENumero(ANumeroRNE);
      // The name serves only an establishment made here.
      if (b.NumeroEtablissement == 0)
        ServiceDeListe<IServiceEtablissement>(ListeProxies())
            ->Creer(ANom, ANumeroRNE, TypeUtilisationsEtablissement{}, b.NumeroEtablissement);
    });
  });
  ANumeroCree = cree;
  return nullptr;
}

IPtr<IResultat> TServiceEtablissementBase::Supprimer(uint32_t ANumeroEtablissementBase) {
  // Only the base record goes; the establishment it names stays. With a single deletion there is
  // nothing to group in a transaction.
  VerifierSupprimable(Table(), ANumeroEtablissementBase);
  Table()->DetruireCS(ANumeroEtablissementBase);
  return nullptr;
}

// The counterpart of the establishment macro, for the fields that are stored as given. The two
// export paths are left out of the list below because they have to be checked first.
#define NV_MODIFIER_ETABLISSEMENT_BASE(Methode, Champ, Type)                                            \
  IPtr<IResultat> TServiceEtablissementBase::Methode(uint32_t ANumeroEtablissementBase, Type AValeur) { \
    ModifierStandard(ANumeroEtablissementBase, [&](TypeEtablissementBase& b) { b.Champ = AValeur; });   \
    return nullptr;                                                                                     \
  }
NV_MODIFIER_ETABLISSEMENT_BASE(ModifierRang, Rang, TypeRangEtablissement)
NV_MODIFIER_ETABLISSEMENT_BASE(ModifierSensible, Sensible, bool)
NV_MODIFIER_ETABLISSEMENT_BASE(ModifierNumeroRNESconet, NumeroRNESconet, const std::string&)
NV_MODIFIER_ETABLISSEMENT_BASE(ModifierDateFichiersSconet, DateFichiersSconet, TDateTime)
NV_MODIFIER_ETABLISSEMENT_BASE(ModifierAnneeScolaireSconetEtablissement, AnneeScolaireSconet, int32_t)
NV_MODIFIER_ETABLISSEMENT_BASE(ModifierOrigineConstructionEtablissement, OrigineConstruction, TypeOrigineConstruction)
NV_MODIFIER_ETABLISSEMENT_BASE(ModifierNumeroHebergementEtablissement, NumeroHebergement, const std::string&)
NV_MODIFIER_ETABLISSEMENT_BASE(ModifierEtablissement, NumeroEtablissement, uint32_t)
#undef NV_MODIFIER_ETABLISSEMENT_BASE

IPtr<IResultat> TServiceEtablissementBase::ModifierCheminExportTamBrixEtablissement(
    uint32_t ANumeroEtablissementBase, const std::string& ACheminExportTamBrix) {
  // Has to precede ModifierStandard: raising here means the stored path stays as it was.
  VerifierCheminExportation(ACheminExportTamBrix);
  ModifierStandard(ANumeroEtablissementBase,
                   [&](TypeEtablissementBase& b) { b.CheminExportationTambrix = ACheminExportTamBrix; });
  return nullptr;
}

IPtr<IResultat> TServiceEtablissementBase::ModifierCheminExportSocleEntEtablissement(
    uint32_t ANumeroEtablissementBase, const std::string& ACheminExportSocleEnt) {
  VerifierCheminExportation(ACheminExportSocleEnt);
  ModifierStandard(ANumeroEtablissementBase,
                   [&](TypeEtablissementBase& b) { b.CheminExportationSocleEnt = ACheminExportSocleEnt; });
  return nullptr;
}

// --- kinds of establishment ---------------------------------------------------------------------------

void TServiceGenreEtablissement::CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) {
  // The methods of this service return void, so a refused creation shows only as an exception,
  // with ANumeroCree not yet assigned.
  ANumeroCree = CreerSurModeleStandard(AGenreEtablissement);
}

void TServiceGenreEtablissement::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeGenreEtablissement& g) { g.Libelle = ALibelle; });
}

// In one transaction: a refused move or a refused kind leaves every establishment on its kind.
void TServiceGenreEtablissement::Supprimer(uint32_t ANumeroGenreEtablissement) {
  TXiClientServeur<TypeGenreEtablissement>* table = Table();
  VerifierSupprimable(table, ANumeroGenreEtablissement);
  EnTransaction(*this, [&] {
    // Held in an array of its own before the loop, because each move takes an establishment out of
    // the set this look-up describes.
    const TCardinalDynArray etablissements =
        FBaseXiDRV->FEtablissement->NumerosArticlesDeGenreEtablissementNumero(ANumeroGenreEtablissement);
    // When no establishment uses the kind, neither the establishment service nor the empty record
    // is looked up.
    if (!etablissements.empty()) {
      IPtr<IServiceEtablissement> service = ServiceDeListe<IServiceEtablissement>(ListeProxies());
      // The establishments receive the number of the kinds' empty record, as the table answers it,
      // and not a literal zero.
      const uint32_t vide = FBaseXiDRV->FGenreEtablissement->NumeroArticleVide();
      // Passes through the establishment service, so each move is handled like any other change of
      // kind. If establishments 3 and 8 use the kind and 8 is refused, the exception leaves the
      // loop and 3 gets its old kind back.
      for (uint32_t etablissement : etablissements) service->ModifierGenreEtablissement(etablissement, vide);
    }
    // Comes last, when the establishments found above no longer name the kind.
    table->DetruireCS(ANumeroGenreEtablissement);
  });
}

void TServiceGenreEtablissement::ModifierLibelle(uint32_t ANumeroGenreEtablissement, const std::string& ALibelle) {
  // The kind keeps its number, so the establishments that name it need no update.
  ModifierStandard(ANumeroGenreEtablissement, [&](TypeGenreEtablissement& g) { g.Libelle = ALibelle; });
}

}  // namespace nv

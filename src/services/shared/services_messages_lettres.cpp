// The letter services: sent letters and letter templates, each with its document in the external files.
#include <filesystem>

#include "core/formatter.h"
#include "core/garde_echec.h"
#include "model/shared/messages_cp.h"
#include "model/shared/service_cp_fichier_externe.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/services_messages.h"
#include "services/shared/services_messages_communs.h"
#include "storage/shared/net_table_drv_lettres.h"

namespace nv {

// Stores sent letters and letter templates together with their documents, so that a record and its
// external file are created and deleted as a pair. The common classes work on the tables they are
// given, while the school-base classes take those tables from the shared base, publish the proxies
// and add the creation. A creation fills the whole record first, then CreerAvecDocument writes the
// document and calls back with the file's number to check and create the record. Deletions call
// the virtual AvantSuppression before destroying the record, which is where deleting a template
// clears the references held by other templates and by sent letters. Array operations run the
// single-record method on each number.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceLettreEnvoyee)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceLettreEnvoyeeDRV)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceLettreEnvoyeeServeur)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceLettreTypeDrv)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceLettreTypeServeur)

using namespace messages;

namespace {

constexpr int32_t AutorisationsRecuperation = AutorisationConsultTemporaire | AutorisationModeExclusif;

// The service is looked up at each use from the list of proxies and not kept in a member, so these
// classes hold no reference to it.
IPtr<IServiceFichierExterne> ServiceFichiers(TListeProxiesServicesInvocables* AListe) {
  IPtr<IServiceFichierExterne> service;
  GetService(AListe, service);
  return service;
}

// In one transaction: the document added as an external file of that kind, then the record AArticle
// creates from the file's number. When anything fails after the document was written, the document is
// deleted from the disk before the rollback undoes the file's record.
template <class F>
uint32_t CreerAvecDocument(TServicesBaseTransactionnel& AService, const std::string& ACheminRelatif, uint32_t AGenre,
                           TFluxSerialisable* AStream, F AArticle) {
  // The service is obtained before the transaction opens, so a failed lookup leaves nothing to
  // undo.
  IPtr<IServiceFichierExterne> fichiers = ServiceFichiers(AService.ListeProxies());
  IPtr<ITransactionBase> transaction = AService.CreerTransaction(false);
  // 0 means that no document is known yet. It tells the failure handler whether there is a file to
  // delete.
  uint32_t fichier = 0;
  // Runs only when the function is left by an exception. The document must go before the rollback,
  // because SupprimerFichierPhysique finds it through the file number, whose record the rollback
  // removes.
  auto annulation = EnCasDEchec([&] {
    if (fichier != 0) {
      try {
        fichiers->SupprimerFichierPhysique(fichier);
      } catch (...) {
        // The rollback below still undoes the record; a file left is swept as obsolete later.
      }
    }
    transaction->Rollback();
  });
  // The call sets `fichier`. If it raises before doing so, the number stays 0 and the handler only
  // rolls back.
  fichiers->AjouterFichier(ACheminRelatif, AGenre, fichier, AStream);
  // The callback runs inside the transaction with the document already written, so a reference it
  // refuses or a record the table refuses undoes both.
  const uint32_t numero = AArticle(fichier);
  // The commit is still covered by the failure handler: a commit that raises also deletes the
  // document.
  transaction->Commit();
  return numero;
}

// The stream of the external file, at its beginning; the caller owns it.
TFluxSerialisable* FluxDuFichier(TXiFichierExterne* ATable, uint32_t ANumeroFichier) {
  // The stream stays owned here until the rewind has succeeded, so a Seek that raises frees it.
  // Only then does release() hand it to the caller.
  UniqueObjet<TFluxSerialisable> flux = ATable->GetStream(ANumeroFichier);
  flux->Seek(0, soBeginning);
  return flux.release();
}

// The method is designated by its name as a string: renaming it in the interfaces requires the
// same change here and in the Actions tables.
void DefinirAutorisationsRecuperation(TProxyGeneriqueServiceInvocable* AProxy) {
  TServiceInvocable::DefinirAutorisations(AProxy, "RecupererStreamFichier", AutorisationsRecuperation);
}

}  // namespace

// --- sent letters -------------------------------------------------------------------------------------

const TActionDeclaree TServiceLettreEnvoyee::Actions[2] = {
    {MethodeDe<IServiceLettreEnvoyee, IServiceLettreEnvoyeeServeur>("ChangeModeSuppressionFichierExterne"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceLettreEnvoyee, IServiceLettreEnvoyeeServeur>("RecupererStreamFichier"), TypeDroitDe::DE_Voir}};

TServiceLettreEnvoyee::TServiceLettreEnvoyee(TListeProxiesServicesInvocables* AListeProxies,
                                             bool AModeSuppressionFichierExterne, TXiLettreType* ATableLettreType,
                                             TXiFichierExterne* ATableFichierExterne,
                                             TXiLettreEnvoyee* ATableLettreEnvoyee, TBaseXi* ABaseXi)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXi),
      FTableLettreEnvoyee(ATableLettreEnvoyee),
      FTableFichierExterne(ATableFichierExterne),
      FTableLettreType(ATableLettreType),
      FModeSuppressionFichierExterne(AModeSuppressionFichierExterne) {}

// The interfaces are tried in turn and the first match ends the search. The base class comes last,
// for the interfaces not handled here.
bool TServiceLettreEnvoyee::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceLettreEnvoyee>(this, iid, obj) ||
         TrouverInterface<IServiceLettreEnvoyeeServeur>(this, iid, obj) ||
         TServicesBaseTransactionnel::ObtenirInterface(iid, obj);
}

// The common class publishes nothing; the school-base class registers the proxies.
void TServiceLettreEnvoyee::DefinirProxies() {}

void TServiceLettreEnvoyee::AvantSuppression(uint32_t) {}

// The final `false` refuses the number 0, so a new letter needs both a file and a template. The
// file's number must already be in the record when this is called.
void TServiceLettreEnvoyee::VerifierClesEtrangeres(const TypeLettreEnvoyee& AArticle) {
  TXi::VerifierReference(FTableFichierExterne, AArticle.NumeroFichierExterne, false);
  TXi::VerifierReference(FTableLettreType, AArticle.NumeroLettreType, false);
}

// The new number does not go through VerifierClesEtrangeres, which would refuse 0. The deletion of
// a template relies on this to detach its letters by storing 0.
IPtr<IResultat> TServiceLettreEnvoyee::ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) {
  ModifierArticle(FTableLettreEnvoyee, ANumeroLettreEnvoyee,
                  [&](TypeLettreEnvoyee& a) { a.NumeroLettreType = ANumeroLettreType; });
  return nullptr;
}

IPtr<IResultat> TServiceLettreEnvoyee::ModifierLettreTypeTableau(const TCardinalDynArray& ATableauLettresEnvoyees,
                                                                 uint32_t ANumeroLettreType,
                                                                 TypeOptionOperationTableau AOption) {
  return OperationTableau(
      TypeOperationTableau::Modification, FTableLettreEnvoyee, ATableauLettresEnvoyees, AOption,
      [&](uint32_t n) { return ModifierLettreType(n, ANumeroLettreType); }, TypeExceptionsElement::ResultatsSeulement);
}

IPtr<IResultat> TServiceLettreEnvoyee::ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) {
  ModifierArticle(FTableLettreEnvoyee, ANumeroLettreEnvoyee, [&](TypeLettreEnvoyee& a) { a.DateEnvoi = ADateEnvoi; });
  return nullptr;
}

// The checks, the letter and its file share one transaction, so an exception at any step keeps the
// letter's record.
IPtr<IResultat> TServiceLettreEnvoyee::Supprimer(uint32_t ANumeroLettreEnvoyee) {
  EnTransaction(*this, [&] {
    VerifierSupprimable(FTableLettreEnvoyee, ANumeroLettreEnvoyee);
    AvantSuppression(ANumeroLettreEnvoyee);
    // The file's number is read before the letter is destroyed, since the record can no longer be
    // read afterwards.
    const uint32_t fichier = FTableLettreEnvoyee->Get(ANumeroLettreEnvoyee).NumeroFichierExterne;
    FTableLettreEnvoyee->DetruireCS(ANumeroLettreEnvoyee);
    // This return leaves only the lambda: a letter whose file record is already gone is still
    // deleted, and the transaction ends normally.
    if (!FTableFichierExterne->Existe(fichier)) return;
    // With the mode on, the external-file service removes the file. With it off, only the file's
    // record is destroyed here and the service is not asked to touch the document.
    if (FModeSuppressionFichierExterne)
      ServiceFichiers(ListeProxies())->SupprimerFichier(fichier, true);
    else
      FTableFichierExterne->DetruireCS(fichier);
  });
  return nullptr;
}

IPtr<IResultat> TServiceLettreEnvoyee::SupprimerTableau(const TCardinalDynArray& ATableauLettresEnvoyees,
                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau(
      TypeOperationTableau::Suppression, FTableLettreEnvoyee, ATableauLettresEnvoyees, AOption,
      [&](uint32_t n) { return Supprimer(n); }, TypeExceptionsElement::ResultatsSeulement);
}

// The numbers are not filtered: Supprimer decides for each letter whether it may go. The
// templates' method of the same name keeps only the deletable ones beforehand.
IPtr<IResultat> TServiceLettreEnvoyee::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTableLettreEnvoyee->NumerosArticles(), AOption);
}

// The comparison is strict: with a limit at midnight, a letter sent at 23:59 the evening before is
// deleted and one dated exactly midnight stays. The numbers are gathered before the first
// deletion, so the loop does not walk a table that is shrinking.
IPtr<IResultat> TServiceLettreEnvoyee::SupprimerToutesAvant(TDateTime ADateLimite, TypeOptionOperationTableau AOption) {
  TCardinalDynArray avant;
  for (uint32_t n : FTableLettreEnvoyee->NumerosArticles())
    if (FTableLettreEnvoyee->Get(n).DateEnvoi < ADateLimite) avant.push_back(n);
  return SupprimerTableau(avant, AOption);
}

// The mode belongs to the service object and holds for later deletions, including those by array,
// until it is changed again. The former value is handed back so that a caller can restore it.
IPtr<IResultat> TServiceLettreEnvoyee::ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) {
  AOnPrecedent = FModeSuppressionFichierExterne;
  FModeSuppressionFichierExterne = AOn;
  return nullptr;
}

// The output parameter is assigned only once the stream has been obtained and rewound; when the
// letter or the file is refused, it keeps the caller's value.
IPtr<IResultat> TServiceLettreEnvoyee::RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee,
                                                              TFluxSerialisable*& AStreamFichier) {
  const TypeLettreEnvoyee lettre = FTableLettreEnvoyee->Get(ANumeroLettreEnvoyee);
  AStreamFichier = FluxDuFichier(FTableFichierExterne, lettre.NumeroFichierExterne);
  return nullptr;
}

// The school base's sent letters.

TServiceLettreEnvoyeeDRV::TServiceLettreEnvoyeeDRV(TListeProxiesServicesInvocables* AListeProxies, TNetBase*,
                                                   TBaseXi* ABaseXi)
    : TServiceLettreEnvoyee(AListeProxies, true, BaseDrv(ABaseXi).FLettreType, BaseDrv(ABaseXi).FFichierExterne,
                            BaseDrv(ABaseXi).FLettreEnvoyee, ABaseXi),
      FBaseXiDRV(&BaseDrv(ABaseXi)) {}

bool TServiceLettreEnvoyeeDRV::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceLettreEnvoyeeDRV>(this, iid, obj) ||
         TServiceLettreEnvoyee::ObtenirInterface(iid, obj);
}

// Two interfaces are published, each with its own proxy. The special authorisations go on the
// server one only, which carries RecupererStreamFichier.
void TServiceLettreEnvoyeeDRV::DefinirProxies() {
  IPtr<TProxyAutoServiceInvocable> proxy = ProxyAuto<IServiceLettreEnvoyeeDRV>();
  // This interface carries numbers of persons, whose tables may be missing from the base, hence
  // the tolerant lookup through TablesDeBase. The server interface below takes its tables directly
  // from the base.
  DeclarerNumerosDesRangees(proxy.get(), InterfaceDeclaree<IServiceLettreEnvoyeeDRV>(), TablesDeBase(*FBaseXiDRV),
                            TypeTablesAbsentes::NonTraduites);
  AjouterProxy(IServiceLettreEnvoyeeDRV::IID, proxy, Visibilite);
  IPtr<TProxyAutoServiceInvocable> serveur = ProxyAuto<IServiceLettreEnvoyeeServeur>();
  DeclarerNumerosDesRangees(serveur.get(), InterfaceDeclaree<IServiceLettreEnvoyeeServeur>(), *FBaseXiDRV);
  DefinirAutorisationsRecuperation(serveur.get());
  AjouterProxy(IServiceLettreEnvoyeeServeur::IID, serveur, Visibilite);
}

// Runs inside the creation's transaction, after the document is written. A pupil addressee with
// number 0, for example, raises here, and CreerAvecDocument then deletes the document and rolls
// back.
void TServiceLettreEnvoyeeDRV::VerifierClesEtrangeres(const TypeLettreEnvoyee& AArticle) {
  TServiceLettreEnvoyee::VerifierClesEtrangeres(AArticle);
  VerifierPersonne(*FBaseXiDRV, AArticle._GenreDestinataire, AArticle.NumeroDestinataire);
  VerifierPersonne(*FBaseXiDRV, AArticle._GenreCible, AArticle.NumeroCible);
}

IPtr<IResultat> TServiceLettreEnvoyeeDRV::Creer(std::string ANomFichier, TFluxSerialisable* AStreamFichier,
                                                TypeGenreIndividuMessage AGenreDestinataire,
                                                std::string ANomDestinataire, uint32_t ANumeroDestinataire,
                                                TypeGenreIndividuMessage AGenreCible, std::string ANomCible,
                                                std::string ANomClasseCible, uint32_t ANumeroCible,
                                                TypeCategorieMessage ACategorie, TDateTime ADateEnvoi,
                                                std::string ALibelleLettreType, uint32_t ANumeroLettreType,
                                                TypeProduitMessage AProduitEnvoyeur, uint32_t& ANumeroCree) {
  // Refused before any transaction or file exists, so there is nothing to clean up. ANumeroCree is
  // written only when the whole creation has succeeded.
  if (!NomFichierCourrierAdmis(ANomFichier) || !AStreamFichier) RefuserContexte();
  TypeLettreEnvoyee article{};
  // The table's own initialisation must come before the assignments below, which it could
  // otherwise overwrite.
  FTableLettreEnvoyee->InitialiserArticle_(&article);
  // These three conversions raise on a value outside its enumeration, and they come before
  // CreerAvecDocument so that no document is written for such a call.
  article._GenreDestinataire = GenreIndividuMessageEnEntier(AGenreDestinataire);
  article._GenreCible = GenreIndividuMessageEnEntier(AGenreCible);
  article._Categorie = CategorieMessageEnEntier(ACategorie);
  article.NomDestinataire = std::move(ANomDestinataire);
  article.NumeroDestinataire = ANumeroDestinataire;
  article.NomCible = std::move(ANomCible);
  article.NomClasseCible = std::move(ANomClasseCible);
  article.NumeroCible = ANumeroCible;
  article.DateEnvoi = ADateEnvoi;
  article.LibelleLettreType = std::move(ALibelleLettreType);
  article.NumeroLettreType = ANumeroLettreType;
  article.ProduitEnvoyeur = AProduitEnvoyeur;
  // The record is complete except for its file number, which exists only once the document has
  // been added; the callback fills it in.
  ANumeroCree = CreerAvecDocument(*this, TXiLettreEnvoyee::MakePathRelatifFichier(ANomFichier), GFEX_LettreEnvoyee,
                                  AStreamFichier, [&](uint32_t AFichier) {
                                    // Must precede the check, which reads this field and would
                                    // refuse the 0 of a missing file.
                                    article.NumeroFichierExterne = AFichier;
                                    VerifierClesEtrangeres(article);
                                    return CreerArticle(FTableLettreEnvoyee, article);
                                  });
  return nullptr;
}

// --- letter templates ---------------------------------------------------------------------------------

const TActionDeclaree TServiceLettreType::Actions[1] = {
    {MethodeDe<IServiceLettreTypeDrv, IServiceLettreTypeServeur>("RecupererStreamFichier"), TypeDroitDe::DE_Voir}};

TServiceLettreType::TServiceLettreType(TListeProxiesServicesInvocables* AListeProxies,
                                       TXiFichierExterne* ATableFichierExterne, TXiLettreType* ATableLettreType,
                                       TBaseXi* ABaseXi)
    : TServicesBaseTransactionnel(AListeProxies, ABaseXi),
      FTableLettreType(ATableLettreType),
      FTableFichierExterne(ATableFichierExterne) {}

bool TServiceLettreType::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceLettreTypeDrv>(this, iid, obj) ||
         TrouverInterface<IServiceLettreTypeServeur>(this, iid, obj) ||
         TServicesBaseTransactionnel::ObtenirInterface(iid, obj);
}

void TServiceLettreType::DefinirProxies() {}

// Followers are found by ident, not by record number. If template number 7 has ident 42, the
// templates whose IdentLettreTypeSuivante is 42 are set to 0; searching for 7 would reach the
// wrong ones.
void TServiceLettreType::AvantSuppression(uint32_t ANumero) {
  const uint32_t ident = FTableLettreType->Get(ANumero).Ident;
  // Each change goes through the modifiable check, so a follower that refuses it raises and stops
  // the deletion in progress.
  for (uint32_t suivante : FTableLettreType->NumerosArticlesDIdentLettreTypeSuivanteNumero(ident))
    ModifierIdentSuivanteLettreType(suivante, 0);
}

// A next ident of 0 means no next template and is accepted. For any other value, IdentEnNumero
// answering 0 means that no live template has that ident.
void TServiceLettreType::VerifierClesEtrangeres(const TypeLettreType& AArticle) {
  if (AArticle.IdentLettreTypeSuivante != 0 && FTableLettreType->IdentEnNumero(AArticle.IdentLettreTypeSuivante) == 0)
    throw EExceptionArticleInexistant(FTableLettreType, AArticle.IdentLettreTypeSuivante);
  TXi::VerifierReference(FTableFichierExterne, AArticle.NumeroFichierExterne, false);
}

IPtr<IResultat> TServiceLettreType::ModifierNomFichier(uint32_t ANumeroLettreType, const std::string& ANomFichier) {
  if (!NomFichierCourrierAdmis(ANomFichier)) RefuserContexte();
  EnTransaction(*this, [&] {
    // Checked before the file is renamed. ModifierLibelle makes the same check, but only after the
    // rename.
    VerifierModifiable(FTableLettreType, ANumeroLettreType);
    const TypeLettreType modele = FTableLettreType->Get(ANumeroLettreType);
    ServiceFichiers(ListeProxies())
        ->RenommerFichier(modele.NumeroFichierExterne, TXiLettreType::MakePathRelatifFichier(ANomFichier));
    // The label follows the file name without its last extension: "Convocation.odt" gives
    // "Convocation", and "Rappel.v2.odt" gives "Rappel.v2". The former label is replaced.
    ModifierLibelle(ANumeroLettreType, std::filesystem::path(ANomFichier).stem().string());
    ModifierFichierPresent(ANumeroLettreType, true);
  });
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::ModifierStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier,
                                                          bool AFichierPhysiqueSeulement) {
  if (!AStreamFichier) RefuserContexte();
  EnTransaction(*this, [&] {
    const TypeLettreType modele = FTableLettreType->Get(ANumeroLettreType);
    // The caller may have left the stream at any position; without the rewind, only what follows
    // that position would be written.
    AStreamFichier->Seek(0, soBeginning);
    ServiceFichiers(ListeProxies())
        ->EcrireFichier(modele.NumeroFichierExterne, AStreamFichier, AFichierPhysiqueSeulement);
    // This step skips the modifiable check, and none is made earlier in this method, so the
    // document of a default template can be replaced too.
    ModifierFichierPresent(ANumeroLettreType, true);
  });
  return nullptr;
}

// Works in two steps: ModifierStreamFichier writes the physical file only (`true`), then
// MettreAJourInfosFichier updates the file's record from the same stream. The inner call opens its
// own transaction within this one.
IPtr<IResultat> TServiceLettreType::ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                                        TFluxSerialisable* AStreamFichier) {
  if (!AStreamFichier) RefuserContexte();
  EnTransaction(*this, [&] {
    const TypeLettreType modele = FTableLettreType->Get(ANumeroLettreType);
    ModifierStreamFichier(ANumeroLettreType, AStreamFichier, true);
    ServiceFichiers(ListeProxies())->MettreAJourInfosFichier(modele.NumeroFichierExterne, AStreamFichier);
  });
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::ModifierLibelle(uint32_t ANumeroLettreType, const std::string& ALibelle) {
  ModifierArticle(FTableLettreType, ANumeroLettreType, [&](TypeLettreType& a) { a.Libelle = ALibelle; });
  return nullptr;
}

// Takes the next template's ident, not its record number. 0 ends the chain, which is how
// AvantSuppression uses it.
IPtr<IResultat> TServiceLettreType::ModifierIdentSuivanteLettreType(uint32_t ANumeroLettreType,
                                                                    uint32_t AIdentLettreTypeSuivante) {
  ModifierArticle(FTableLettreType, ANumeroLettreType,
                  [&](TypeLettreType& a) { a.IdentLettreTypeSuivante = AIdentLettreTypeSuivante; });
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::ModifierDelaiSuivanteLettreType(uint32_t ANumeroLettreType,
                                                                    uint32_t ADelaiLettreTypeSuivante) {
  ModifierArticle(FTableLettreType, ANumeroLettreType,
                  [&](TypeLettreType& a) { a.DelaiLettreTypeSuivante = ADelaiLettreTypeSuivante; });
  return nullptr;
}

// Written without the modifiable check, so a default template, whose label cannot be changed, can
// still be proposed or not.
IPtr<IResultat> TServiceLettreType::ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) {
  ModifierArticle(
      FTableLettreType, ANumeroLettreType, [&](TypeLettreType& a) { a.ProposeeParDefaut = AProposeeParDefaut; },
      SansVerification);
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::ModifierProposeeParDefautTableau(const TCardinalDynArray& ATableauLettresTypes,
                                                                     bool AProposeeParDefaut,
                                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau(
      TypeOperationTableau::Modification, FTableLettreType, ATableauLettresTypes, AOption,
      [&](uint32_t n) { return ModifierProposeeParDefaut(n, AProposeeParDefaut); },
      TypeExceptionsElement::ResultatsSeulement);
}

// The Boolean goes into FichierPresent, whatever its parameter name suggests. The modifiable check
// is skipped because the stream methods call this for default templates too, which would otherwise
// be refused.
IPtr<IResultat> TServiceLettreType::ModifierFichierPresent(uint32_t ANumeroLettreType, bool AProposeeParDefaut) {
  ModifierArticle(
      FTableLettreType, ANumeroLettreType, [&](TypeLettreType& a) { a.FichierPresent = AProposeeParDefaut; },
      SansVerification);
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::Supprimer(uint32_t ANumeroLettreType) {
  // A template that may not be deleted is refused before the transaction opens.
  VerifierSupprimable(FTableLettreType, ANumeroLettreType);
  EnTransaction(*this, [&] {
    // Must come before DetruireCS: the cascade reads the template's ident and looks for records
    // that still refer to it.
    AvantSuppression(ANumeroLettreType);
    const uint32_t fichier = FTableLettreType->Get(ANumeroLettreType).NumeroFichierExterne;
    FTableLettreType->DetruireCS(ANumeroLettreType);
    // Unlike sent letters, templates have no mode: a live file is always removed through the
    // service.
    if (FTableFichierExterne->Existe(fichier)) ServiceFichiers(ListeProxies())->SupprimerFichier(fichier, true);
  });
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::SupprimerTableau(const TCardinalDynArray& ATableauLettresTypes,
                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau(
      TypeOperationTableau::Suppression, FTableLettreType, ATableauLettresTypes, AOption,
      [&](uint32_t n) { return Supprimer(n); }, TypeExceptionsElement::ResultatsSeulement);
}

// Templates that may not be deleted are left out beforehand, so they are skipped and do not appear
// as failures of the array operation.
IPtr<IResultat> TServiceLettreType::SupprimerToutes(TypeOptionOperationTableau AOption) {
  TCardinalDynArray supprimables;
  for (uint32_t n : FTableLettreType->NumerosArticles())
    if (FTableLettreType->EstSupprimable(n)) supprimables.push_back(n);
  return SupprimerTableau(supprimables, AOption);
}

IPtr<IResultat> TServiceLettreType::RecupererStreamFichier(uint32_t ANumeroLettreType,
                                                           TFluxSerialisable*& AStreamFichier) {
  const TypeLettreType modele = FTableLettreType->Get(ANumeroLettreType);
  AStreamFichier = FluxDuFichier(FTableFichierExterne, modele.NumeroFichierExterne);
  return nullptr;
}

// The school base's letter templates.

TServiceLettreTypeDrv::TServiceLettreTypeDrv(TListeProxiesServicesInvocables* AListeProxies, TNetBase*,
                                             TBaseXi* ABaseXi)
    : TServiceLettreType(AListeProxies, BaseDrv(ABaseXi).FFichierExterne, BaseDrv(ABaseXi).FLettreType, ABaseXi),
      FBaseXiDRV(&BaseDrv(ABaseXi)) {}

void TServiceLettreTypeDrv::DefinirProxies() {
  IPtr<TProxyAutoServiceInvocable> proxy = ProxyAuto<IServiceLettreTypeDrv>();
  // This interface passes kinds of persons but no numbers of persons, so its tables come directly
  // from the base, without the tolerance for absent ones used for sent letters.
  DeclarerNumerosDesRangees(proxy.get(), InterfaceDeclaree<IServiceLettreTypeDrv>(), *FBaseXiDRV);
  AjouterProxy(IServiceLettreTypeDrv::IID, proxy, Visibilite);
  IPtr<TProxyAutoServiceInvocable> serveur = ProxyAuto<IServiceLettreTypeServeur>();
  DeclarerNumerosDesRangees(serveur.get(), InterfaceDeclaree<IServiceLettreTypeServeur>(), *FBaseXiDRV);
  DefinirAutorisationsRecuperation(serveur.get());
  AjouterProxy(IServiceLettreTypeServeur::IID, serveur, Visibilite);
}

// Runs inside Supprimer's transaction, while the template still exists. The common cascade on the
// following templates comes first, then the letters.
void TServiceLettreTypeDrv::AvantSuppression(uint32_t ANumero) {
  TServiceLettreType::AvantSuppression(ANumero);
  const TCardinalDynArray lettres = FBaseXiDRV->FLettreEnvoyee->NumerosArticlesDeLettreTypeNumero(ANumero);
  // Without letters to detach, the sent-letter service is not looked up at all.
  if (lettres.empty()) return;
  IPtr<IServiceLettreEnvoyeeDRV> service;
  GetService(ListeProxies(), service);
  // With this option, a letter refused by an EResultat does not stop the others. Any other
  // exception leaves the call and makes the template's deletion fail as a whole.
  service->ModifierLettreTypeTableau(lettres, 0, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}

IPtr<IResultat> TServiceLettreTypeDrv::Creer(const std::string& ANomFichier, TFluxSerialisable* AStreamFichier,
                                             int32_t AOrigineCreation, const std::string& ALibelle,
                                             TypeCategorieMessage ACategorie, uint32_t AIdentLettreTypeSuivante,
                                             uint32_t ADelaiLettreTypeSuivante, TDateTime ADateCreation,
                                             TypeGenreIndividuMessage AGenreDestinataire,
                                             TypeGenreIndividuMessage AGenreCible, bool AProposeeParDefaut,
                                             TypeProduitsMessage AProduitsUtilisateurs,
                                             TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) {
  if (!NomFichierCourrierAdmis(ANomFichier) || !AStreamFichier) RefuserContexte();
  // The origin arrives as a plain integer, so no enumeration conversion checks it; this test does,
  // with both bounds accepted.
  if (AOrigineCreation < OCLT_Utilisateur || AOrigineCreation > OCLT_Pre_PersonnelConvocationConseils)
    throw ERangeError("Valeur hors limites");
  TypeLettreType article{};
  FTableLettreType->InitialiserArticle_(&article);
  article._OrigineCreation = AOrigineCreation;
  article._Categorie = CategorieMessageEnEntier(ACategorie);
  article._GenreDestinataire = GenreIndividuMessageEnEntier(AGenreDestinataire);
  article._GenreCible = GenreIndividuMessageEnEntier(AGenreCible);
  article.Libelle = ALibelle;
  article.IdentLettreTypeSuivante = AIdentLettreTypeSuivante;
  article.DelaiLettreTypeSuivante = ADelaiLettreTypeSuivante;
  article.DateCreation = ADateCreation;
  article.ProposeeParDefaut = AProposeeParDefaut;
  article.ProduitsUtilisateurs = AProduitsUtilisateurs;
  // Stored as a sum of squares: the options of ordinals 0 and 2 give 1² + 3² = 10.
  article._OptionsVisibilite = EntierDeOptionsVisibilite(AOptionsVisibilite);
  // True from the start, because the document is written in the same transaction as this record.
  article.FichierPresent = true;
  ANumeroCree = CreerAvecDocument(*this, TXiLettreType::MakePathRelatifFichier(ANomFichier), GFEX_LettreType,
                                  AStreamFichier, [&](uint32_t AFichier) {
                                    // The file number is set first, since the check that follows
                                    // refuses a template without a live file.
                                    article.NumeroFichierExterne = AFichier;
                                    VerifierClesEtrangeres(article);
                                    return CreerArticle(FTableLettreType, article);
                                  });
  return nullptr;
}

IPtr<IResultat> TServiceLettreTypeDrv::ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) {
  // Converted before the record is touched, so a value outside the enumeration raises without any
  // read or write.
  const int32_t categorie = CategorieMessageEnEntier(ACategorie);
  ModifierArticle(FTableLettreType, ANumeroLettreType, [&](TypeLettreType& a) { a._Categorie = categorie; });
  return nullptr;
}

}  // namespace nv

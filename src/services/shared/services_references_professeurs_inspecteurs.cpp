// The pedagogical inspectors' service of services_references_professeurs.h, with its local-only
// interface.
#include "model/params/requetes_authentifiant.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_professeur.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/services_references_professeurs.h"

namespace nv {

// The GUID tested by DefinirProxies and the MethodeDe rows below both rest on this interface.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceInspecteurPedagogique)

const TActionDeclaree TServiceInspecteurPedagogique::Actions[1] = {
    {MethodeDe<IServiceInspecteurPedagogique, IServiceInspecteurPedagogiqueInterne>(
         "AffecterMotDePasseAleatoireTableau"),
     TypeDroitDe::DE_Modifier}};
// Methods are found by their name as text, so renaming one in the interface means renaming it here
// too. The random password method has a row in both arrays: the kind of action in Actions, the
// subject of the right here.
const TSujetDeclare TServiceInspecteurPedagogique::Sujets[4] = {
    {MethodeDe<IServiceInspecteurPedagogique, IServiceInspecteurPedagogiqueInterne>("ModifierLoginSelonModeTableau"),
     TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceInspecteurPedagogique, IServiceInspecteurPedagogiqueInterne>("ModifierAuthentifiant"),
     TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceInspecteurPedagogique, IServiceInspecteurPedagogiqueInterne>("ModifierAuthentifiantCAS"),
     TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceInspecteurPedagogique, IServiceInspecteurPedagogiqueInterne>(
         "AffecterMotDePasseAleatoireTableau"),
     TypeDroitQuoi::DQ_MDP}};
// The local-only interface is looked up first; any other GUID falls through to the table service's
// own lookup.
bool TServiceInspecteurPedagogique::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceInspecteurPedagogiqueInterne>(this, iid, obj) ||
         TServiceTable::ObtenirInterface(iid, obj);
}

// The test covers the inherited registration alone, so an IServiceInspecteurPedagogique proxy
// already in the list stays in place. The local-only interface is added outside the test, since
// callers of InfosSuppression need it in both cases.
void TServiceInspecteurPedagogique::DefinirProxies() {
  if (!ListeProxies()->ProxyRecense(IServiceInspecteurPedagogique::IID)) TServiceTable::DefinirProxies();
  AjouterProxy(IServiceInspecteurPedagogiqueInterne::IID, IPtr<IProxyServiceInvocable>(nv::Creer<TProxyServiceLocal>()),
               VisibiliteLocale);
}

// The login is made in the same transaction as the inspector: a refused inspector leaves none.
IPtr<IResultat> TServiceInspecteurPedagogique::CreerSurModele(TypeInspecteurPedagogique& AInspecteurPedagogique,
                                                              uint32_t& ANumeroCree) {
  // The result is nullptr whatever happened inside; the new number comes back through ANumeroCree,
  // which is set last, once the row has been read back.
  EnTransaction(CreerTransaction(false), [&] {
    TXiAuthentifiant* authentifiants = FBaseXiDRV->FAuthentifiant;
    // The test is on existence, not on zero: a number that points to no stored login also gets a
    // new one, while a live login is kept as it is.
    if (!authentifiants->Existe(AInspecteurPedagogique.NumeroAuthentifiant)) {
      TypeAuthentifiant login{};
      // The defaults go in first, so that the fields assigned below are not overwritten.
      authentifiants->InitialiserArticle(login);
      login.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Dravon;
      login.GenreConnexion = TypeGenreConnexion::GConnex_Academie;
      // The login is built from the name and first name in the record, so the caller must have
      // filled both before the creation.
      login.Login = FBaseXiDRV->FRequetesAuthentifiant->LoginInitialDeGenreInspecteur(
          AInspecteurPedagogique.Nom, AInspecteurPedagogique.Prenom, TypeGenreAuthentifiant::GAut_Dravon);
      login.MotDePasse = TRequetesAuthentifiant::MotdePasseInitialDeGenre(TypeGenreAuthentifiant::GAut_Dravon);
      uint32_t numero = 0;
      ServiceDeListe<IServiceAuthentifiant>(ListeProxies())->Creer(login, numero);
      // The number has to be in the record before CreerCS, otherwise the inspector would be stored
      // without its login.
      AInspecteurPedagogique.NumeroAuthentifiant = numero;
    }
    TXiInspecteurPedagogique* table = FBaseXiDRV->FInspecteurPedagogique;
    const uint32_t numero = table->CreerCS(AInspecteurPedagogique);
    // CreerCS answers 0 when the table refuses the row.
    if (numero == 0) DeclencherCreationImpossible(table);
    // The caller's record is replaced by the stored row, so it also shows the login number and
    // whatever the table itself settled.
    AInspecteurPedagogique = table->Get(numero);
    ANumeroCree = numero;
  });
  return nullptr;
}

IPtr<IResultat> TServiceInspecteurPedagogique::CreerSurModeleAvecCoordonnees(
    TypeInspecteurPedagogique& AInspecteurPedagogique, TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) {
  // The contact details are created first because the inspector's row carries their number.
  // CreerSurModele then runs inside this block, with its own EnTransaction nested in it.
  EnTransaction(CreerTransaction(false), [&] {
    TXiCoordonnees* coordonnees = FBaseXiDRV->FCoordonnees;
    const uint32_t numero = coordonnees->CreerCS(ACoordonnees);
    if (numero == 0) DeclencherCreationImpossible(coordonnees);
    ACoordonnees = coordonnees->Get(numero);
    // Any contact number the caller had put in the record is replaced here.
    AInspecteurPedagogique.NumeroCoordonnees = numero;
    CreerSurModele(AInspecteurPedagogique, ANumeroCree);
  });
  return nullptr;
}

// Only the two names come from the caller; the other fields keep the table's defaults, and
// CreerSurModele sees to the login.
IPtr<IResultat> TServiceInspecteurPedagogique::Creer(const std::string& ANom, const std::string& APrenom,
                                                     uint32_t& ANumeroCree) {
  TypeInspecteurPedagogique inspecteur{};
  FBaseXiDRV->FInspecteurPedagogique->InitialiserArticle(inspecteur);
  inspecteur.Nom = ANom;
  inspecteur.Prenom = APrenom;
  return CreerSurModele(inspecteur, ANumeroCree);
}

// Each use defines one method that changes a single field. Type must repeat the parameter type of
// the header's declaration exactly, or the definition matches no member. Changing a name does not
// recompute the login, which ModifierLoginSelonModeTableau does on request.
#define NV_MODIFIER_INSPECTEUR(Methode, Champ, Type)                                                 \
  IPtr<IResultat> TServiceInspecteurPedagogique::Methode(uint32_t ANumeroInspecteur, Type AValeur) { \
    ModifierStandard(ANumeroInspecteur, [&](TypeInspecteurPedagogique& i) { i.Champ = AValeur; });   \
    return nullptr;                                                                                  \
  }
NV_MODIFIER_INSPECTEUR(ModifierCivilite, NumeroCivilite, uint32_t)
NV_MODIFIER_INSPECTEUR(ModifierNom, Nom, const std::string&)
NV_MODIFIER_INSPECTEUR(ModifierPrenom, Prenom, const std::string&)
#undef NV_MODIFIER_INSPECTEUR

template <class F>
IPtr<IResultat> TServiceInspecteurPedagogique::LoginsEnNombre(const TCardinalDynArray& AInspecteurs,
                                                              TypeOptionOperationTableau AOption, bool AActualiserDate,
                                                              F AChanger) {
  return TableauStandard(TypeOperationTableau::Modification, AInspecteurs, AOption, [&](uint32_t n) {
    // An inspector without a live login is not filtered out here: the refusal comes from
    // ModifierAuthentifiant, when the changed copy is written.
    TypeAuthentifiant login = FBaseXiDRV->FRequetesAuthentifiant->GetAuthentifiantDInspecteur(n);
    AChanger(n, login);
    return ModifierAuthentifiant(n, login, AActualiserDate);
  });
}

IPtr<IResultat> TServiceInspecteurPedagogique::ModifierLoginSelonModeTableau(
    const TCardinalDynArray& ATableauInspecteurPedagogique, TypeModeCalculLogin AMode,
    TypeOptionOperationTableau AOption) {
  // Only the login text is replaced and the password stays, hence false for AActualiserDate; the
  // random password method passes true.
  return LoginsEnNombre(ATableauInspecteurPedagogique, AOption, false, [&](uint32_t n, TypeAuthentifiant& login) {
    login.Login = FBaseXiDRV->FRequetesAuthentifiant->LoginSelonModeDeGenreInspecteurNumero(
        n, AMode, TypeGenreAuthentifiant::GAut_Dravon);
  });
}

IPtr<IResultat> TServiceInspecteurPedagogique::AffecterMotDePasseAleatoireTableau(
    const TCardinalDynArray& ATableauInspecteurPedagogique, TypeOptionOperationTableau AOption) {
  return LoginsEnNombre(ATableauInspecteurPedagogique, AOption, true, [](uint32_t, TypeAuthentifiant& login) {
    // The draw is made inside the function run for each inspector, so each one gets its own
    // password rather than one shared by the whole array.
    login.MotDePasse = TRequetesAuthentifiant::MotdePasseAleatoire(6);
  });
}

IPtr<IResultat> TServiceInspecteurPedagogique::ModifierCoordonnees(uint32_t ANumeroInspecteurPedagogique,
                                                                   TypeCoordonnees& ACoordonnees) {
  EnTransaction(CreerTransaction(false), [&] {
    TXiInspecteurPedagogique* table = FBaseXiDRV->FInspecteurPedagogique;
    TypeInspecteurPedagogique inspecteur = table->Get(ANumeroInspecteurPedagogique);
    IPtr<IServiceCoordonnees> service = ServiceDeListe<IServiceCoordonnees>(ListeProxies());
    // Existing contact details are changed in place under the same number, so the inspector's row
    // needs no writing. Otherwise they are created and the row is rewritten with their number;
    // without that write they would belong to no inspector.
    if (FBaseXiDRV->FCoordonnees->Existe(inspecteur.NumeroCoordonnees)) {
      service->ModifierSurModele(inspecteur.NumeroCoordonnees, ACoordonnees);
    } else {
      uint32_t numero = 0;
      service->CreerSurModele(ACoordonnees, numero);
      inspecteur.NumeroCoordonnees = numero;
      table->ModifierCS(ANumeroInspecteurPedagogique, inspecteur);
    }
  });
  return nullptr;
}

// No default-record check, no transaction of its own: the login service writes the login.
IPtr<IResultat> TServiceInspecteurPedagogique::ModifierAuthentifiant(uint32_t ANumeroInspecteurPedagogique,
                                                                     TypeAuthentifiant& AAuthentifiant,
                                                                     bool AActualiserDate) {
  const TypeInspecteurPedagogique inspecteur = FBaseXiDRV->FInspecteurPedagogique->Get(ANumeroInspecteurPedagogique);
  // A missing login is refused in the name of the logins' table, and none is created, unlike in
  // ModifierAuthentifiantCAS.
  if (!FBaseXiDRV->FAuthentifiant->Existe(inspecteur.NumeroAuthentifiant))
    DeclencherModificationImpossible(FBaseXiDRV->FAuthentifiant);
  return ServiceDeListe<IServiceAuthentifiant>(ListeProxies())
      ->Modifier(inspecteur.NumeroAuthentifiant, AAuthentifiant, AActualiserDate);
}

IPtr<IResultat> TServiceInspecteurPedagogique::ModifierAuthentifiantCAS(uint32_t ANumeroInspecteurPedagogique,
                                                                        TypeAuthentifiant& AAuthentifiantCAS,
                                                                        bool AActualiserDate) {
  EnTransaction(CreerTransaction(false), [&] {
    TXiInspecteurPedagogique* table = FBaseXiDRV->FInspecteurPedagogique;
    TypeInspecteurPedagogique inspecteur = table->Get(ANumeroInspecteurPedagogique);
    IPtr<IServiceAuthentifiant> service = ServiceDeListe<IServiceAuthentifiant>(ListeProxies());
    // Creating an inspector makes no CAS login, so the first call for an inspector usually takes
    // the creation branch, and later ones change that same login.
    if (FBaseXiDRV->FAuthentifiant->Existe(inspecteur.NumeroAuthentifiantCAS)) {
      service->Modifier(inspecteur.NumeroAuthentifiantCAS, AAuthentifiantCAS, AActualiserDate);
    } else {
      uint32_t numero = 0;
      service->Creer(AAuthentifiantCAS, numero);
      inspecteur.NumeroAuthentifiantCAS = numero;
      table->ModifierCS(ANumeroInspecteurPedagogique, inspecteur);
    }
  });
  return nullptr;
}

// The inspector's teachers lose it, one by one through their service; then it goes with what it owns.
IPtr<IResultat> TServiceInspecteurPedagogique::Supprimer(uint32_t ANumeroInspecteurPedagogique) {
  TXiInspecteurPedagogique* table = FBaseXiDRV->FInspecteurPedagogique;
  const uint32_t n = ANumeroInspecteurPedagogique;
  // The check comes before the transaction and before any teacher is touched, so a refusal here
  // leaves nothing to undo.
  VerifierSupprimable(table, n);
  EnTransaction(CreerTransaction(false), [&] {
    // This copy is needed after the row is gone: it holds the numbers of the contact details and
    // logins deleted further down.
    const TypeInspecteurPedagogique inspecteur = table->Get(n);
    // The list is taken whole before the loop, since each ModifierInspecteur takes a teacher out
    // of the set it describes.
    const TCardinalDynArray professeurs = FBaseXiDRV->FProfesseur->NumerosArticlesDInspecteurNumero(n);
    // The teachers' service is fetched only when a teacher refers to the inspector, so the
    // deletion does not depend on it otherwise.
    if (!professeurs.empty()) {
      IPtr<IServiceProfesseur> service = ServiceDeListe<IServiceProfesseur>(ListeProxies());
      for (uint32_t professeur : professeurs) service->ModifierInspecteur(professeur, 0);
    }
    // The inspector goes before its contact details and logins, so that its row no longer refers
    // to them when they are deleted.
    table->DetruireCS(n);
    if (FBaseXiDRV->FCoordonnees->Existe(inspecteur.NumeroCoordonnees))
      FBaseXiDRV->FCoordonnees->DetruireCS(inspecteur.NumeroCoordonnees);
    TXiAuthentifiant* authentifiants = FBaseXiDRV->FAuthentifiant;
    // Existence is tested just before each deletion. With logins 12 and 0, only 12 is deleted; if
    // both fields held 12, the second pass would find it already gone.
    for (uint32_t login : {inspecteur.NumeroAuthentifiant, inspecteur.NumeroAuthentifiantCAS})
      if (authentifiants->Existe(login)) authentifiants->DetruireCS(login);
  });
  return nullptr;
}

// Nothing is changed here. The two answers are independent: an inspector that a teacher refers to
// but that the table lets go gives AReferenceParProfesseur true, ANonSupprimable false and a
// result of true.
bool TServiceInspecteurPedagogique::InfosSuppression(uint32_t ANumero, bool& AReferenceParProfesseur,
                                                     bool& ANonSupprimable) {
  TXiInspecteurPedagogique* table = FBaseXiDRV->FInspecteurPedagogique;
  AReferenceParProfesseur = table->ArticleEstReferencePar(ANumero, FBaseXiDRV->FProfesseur);
  const bool supprimable = table->EstSupprimable(ANumero);
  ANonSupprimable = !supprimable;
  return supprimable;
}

}  // namespace nv

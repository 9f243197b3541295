// The pattern of the shared-table services, declared once per service and run by templates.
//
// A service class `S` derives from `TServiceTable<S, I, T>` (I its interface, declared in the form of
// invokable interfaces; T the table's record) and declares, as data:
// - `static constexpr uint32_t Visibilite`: its client-type mask (10 for the shared tables; its row in
//   its base's manifest gives the same, which the manifest checks);
// - `static TXiClientServeur<T>* TableDe(TBaseXiDrv&)`: its table in the base;
// - `static constexpr bool ArticlesParDefaut`: whether the table keeps default records that may be
//   neither modified nor deleted (their checks run before any transaction, before any read);
// - `static constexpr TActionDeclaree Actions[]`: the action of each method whose name does not give it;
// - `static constexpr TNumeroDeclare Numeros[]`: the parameters that carry record numbers, with the
//   table of each (a name "A<Tableau>.Elements" stands for every element of an array); a teacher's
//   number is asked of the rights for that teacher; a number whose table another parameter (a genre)
//   chooses names that parameter and the table of each genre;
// - `static constexpr TSujetDeclare Sujets[]` (optional): the methods whose rights subject is not the
//   row's;
// - `static constexpr TCascadeDeclaree Cascades[]`: what the deletion of a record does to the records
//   that depend on it, in order; one routine (`ExecuterCascades`) runs them all.
//
// The standard bodies: `CreerSurModeleStandard` (references checked, record created, stored record
// and number given back; a creation the table refuses raises, never answers number 0), `CreerStandard` (a fresh record
// filled by the caller, then the same), `ModifierStandard` (default records refused, record read, changed by the
// caller, written back), `SupprimerStandard` (default records refused before the transaction; in one transaction nested
// in the current one: reference checked, cascades, record destroyed, commit; any failure rolls back and raises again)
// and `OperationTableau` (the array algorithm over a single operation, with the three options; it opens no transaction,
// each element runs its own). An element whose single operation has no result counts a success when it ends without an
// exception.
//
// Registration: `DefinirProxies` registers one automatic proxy of I with the declared mask and the
// serialisers of its record-number and record parameters. The service's row in its base's manifest
// (src/bases) creates it on the lists of local proxies and declares its rights: the subject of the row,
// the actions of `Actions` and the teachers' numbers of `Numeros` (the action of every method must
// follow from its name or from `Actions`, which a test checks).
//
// Ownership: services are counted (kept alive by their proxies); the bases are borrowed.
// Threads: the main thread, one call at a time.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "kernel/proxies_services.h"
#include "kernel/xi_client_serveur.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "net/services/droits_services.h"
#include "net/services/proxies_services_locaux.h"
#include "net/services/service_dravon.h"

namespace nv {

// A parameter that carries a record number of a table, named as its member of the shared base; or, when
// ParametreGenre names another parameter of the method, a number whose table that parameter's value
// chooses: entry g of TablesParGenre is the member holding the table of genre g (nil: the number
// travels untranslated), and Table is nil.
struct TNumeroDeclare {
  const char* Methode;
  const char* Parametre;
  const char* Table;
  const char* ParametreGenre = nullptr;
  std::span<const char* const> TablesParGenre = {};
};
// The service of interface I on a list of local proxies (nil when the list has none): how a service
// reaches the services of the tables its changes run into.
template <class I>
IPtr<I> ServiceDeListe(TListeProxiesServicesInvocables* AListe) {
  IPtr<I> service;
  GetService(AListe, service);
  return service;
}

// Runs AFaire in ATransaction, a transaction nested in the current one: committed when AFaire ends,
// rolled back when it raises (the exception goes on).
template <class F>
void EnTransaction(const IPtr<ITransactionBase>& ATransaction, F AFaire) {
  try {
    AFaire();
    ATransaction->Commit();
  } catch (...) {
    ATransaction->Rollback();
    throw;
  }
}
// The same in a new transaction of AService's base.
template <class F>
void EnTransaction(TServicesBaseTransactionnel& AService, F AFaire) {
  EnTransaction(AService.CreerTransaction(false), AFaire);
}

// The member of the shared base that holds the teachers.
inline constexpr const char* TableProfesseurs = "FProfesseur";
inline constexpr const char* MsgTableMembreInconnue = "La base partagée n'a pas de table %s";

// One step of a deletion's cascade: the numbers of the dependent records of ANumero, and what is done
// to them (through the dependent table's service, reached by the proxy list).
struct TCascadeDeclaree {
  const char* Description;
  TCardinalDynArray (*Dependants)(TBaseXiDrv& ABase, uint32_t ANumero);
  void (*Appliquer)(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros);
};

// The result classes of the array operations, by operation.
enum class TypeOperationTableau : uint8_t { Creation, Modification, Suppression };

// A new partial result of an array operation of that kind.
IPtr<TResultatOperationTableau> NouveauResultatTableau(TypeOperationTableau AOperation);

// The table refused a creation without saying why (a table without persistence answers number 0):
// raises TResultatBaseCreationImpossible, naming the unique index that refused it (a duplicate, then
// an annulation) when the table tells.
[[noreturn]] void DeclencherCreationImpossible(TXiClientServeur_* ATable);

// A cascade's step that deletes the dependents through the array deletion of their own service (the
// service of interface I on the list), whose first refusal raises.
template <class I>
void SupprimerParService(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros) {
  ServiceDeListe<I>(AListe)->SupprimerTableau(ANumeros, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
}

// A change of a record of ATable refused by the service's own rule: raises TResultatBaseModificationImpossible.
[[noreturn]] void DeclencherModificationImpossible(TXiClientServeur_* ATable);

// Runs every cascade of a record, in order.
void ExecuterCascades(std::span<const TCascadeDeclaree> ACascades, TBaseXiDrv& ABase,
                      TListeProxiesServicesInvocables* AListe, uint32_t ANumero);

// The declaration of rights that a service's data gives.
TDroitsServiceDeclares DroitsDeclares(const char* AClasse, const TInterfaceDeclaree& AInterface, TypeDroitQuoi ASujet,
                                      std::span<const TActionDeclaree> AActions,
                                      std::span<const TNumeroDeclare> ANumeros,
                                      std::span<const TSujetDeclare> ASujets = {});

// The table of the base held by the member of that name ("FInternetAliment"), as the assembly of the
// base's class knows its members (model/shared/assemblage_base.h); EServiceInvocable for a name that is
// no table member.
TXiClientServeur_* TableDeMembre(TBaseXiDrv& ABase, std::string_view AMembre);

// The table a declaration names by the member of its base that holds it (EServiceInvocable for a name
// that is no table member).
using TTablesDeMembres = std::function<TXiClientServeur_*(std::string_view AMembre)>;

// Declares the record-number parameters on the proxy (checked against the interface: a name that no
// method or parameter has raises, so a declaration cannot drift from its interface): a record
// parameter gets the serialiser of its table's whole records, a number by genre the serialiser of
// numbers and genre over the table of each genre, any other (a number, the elements of an array of
// numbers) the serialiser of its table's numbers, the tables found by ATables (or in ABase).
void DeclarerNumeros(TProxyGeneriqueServiceInvocable* AProxy, std::span<const TNumeroDeclare> ANumeros,
                     const TTablesDeMembres& ATables);
void DeclarerNumeros(TProxyGeneriqueServiceInvocable* AProxy, std::span<const TNumeroDeclare> ANumeros,
                     TBaseXiDrv& ABase);

// Which exceptions of an element the array algorithm turns into the element's failure: every one (the
// table services), or only those that carry a result (`EResultat`, the letter and SMS services: any
// other exception ends the whole call, the elements already treated staying done).
enum class TypeExceptionsElement : uint8_t { Toutes, ResultatsSeulement };

// The array algorithm: AUnique(number) runs the single operation of an element and answers its result
// (nil when it has none or succeeded). Under OOT_AnnulerSiErreur the first failing element raises the
// partial result; otherwise the partial result is answered when an element produced a result or when
// OOT_ContinuerSiErreurRetourSucces asks for it, nil otherwise.
template <class F>
IPtr<IResultat> OperationTableau(TypeOperationTableau AOperation, TXiClientServeur_* ATable,
                                 const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption, F AUnique,
                                 TypeExceptionsElement AExceptions = TypeExceptionsElement::Toutes) {
  IPtr<TResultatOperationTableau> resultat = NouveauResultatTableau(AOperation);
  resultat->FTableXi = ATable;
  for (uint32_t numero : ANumeros) {
    IPtr<IResultat> unique;
    try {
      unique = AUnique(numero);
    } catch (const EResultat& e) {
      resultat->GererException(e, numero, AOption);
      continue;
    } catch (const std::exception& e) {
      if (AExceptions == TypeExceptionsElement::ResultatsSeulement) throw;
      resultat->GererException(e, numero, AOption);
      continue;
    }
    resultat->GererResultat(unique, numero, AOption);
  }
  IPtr<IResultat> reponse;
  resultat->Renseigner(reponse, AOption);
  return reponse;
}

template <class S, class I, class T>
class TServiceTable : public TServiceDravon, public virtual I {
 public:
  using TArticle = T;
  using TServiceDravon::TServiceDravon;

  TXiClientServeur<T>* Table() const { return S::TableDe(*FBaseXiDRV); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TServiceDravon::ObtenirInterface(iid, obj);
  }

  void DefinirProxies() override {
    IPtr<TProxyAutoServiceInvocable> proxy = ProxyAuto<I>();
    DeclarerNumeros(proxy.get(), S::Numeros, *FBaseXiDRV);
    AjouterProxy(I::IID, proxy, S::Visibilite);
  }

  uint32_t CreerSurModeleStandard(T& AArticle) {
    TXiClientServeur<T>* table = Table();
    table->ExceptionSurReferencesInvalides_(&AArticle);
    const uint32_t numero = table->CreerCS(AArticle);
    if (numero == 0) DeclencherCreationImpossible(table);
    AArticle = table->Get(numero);
    return numero;
  }

  // AModifier fills the fresh record.
  template <class F>
  uint32_t CreerStandard(F AModifier) {
    T article{};
    Table()->InitialiserArticle_(&article);
    AModifier(article);
    return CreerSurModeleStandard(article);
  }

  // AModifier changes the copy of the record.
  template <class F>
  void ModifierStandard(uint32_t ANumero, F AModifier) {
    TXiClientServeur<T>* table = Table();
    if constexpr (S::ArticlesParDefaut) VerifierModifiable(table, ANumero);
    T article = table->Get(ANumero);
    AModifier(article);
    table->ModifierCS(ANumero, article);
  }

  void SupprimerStandard(uint32_t ANumero) {
    TXiClientServeur<T>* table = Table();
    if constexpr (S::ArticlesParDefaut) VerifierSupprimable(table, ANumero);
    IPtr<ITransactionBase> transaction = CreerTransaction(false);
    try {
      TXi::VerifierReference(table, ANumero, false);
      ExecuterCascades(S::Cascades, *FBaseXiDRV, ListeProxies(), ANumero);
      table->DetruireCS(ANumero);
      transaction->Commit();
    } catch (...) {
      transaction->Rollback();
      throw;
    }
  }

  // AUnique(number): the single operation, answering its result (nil for none).
  template <class F>
  IPtr<IResultat> TableauStandard(TypeOperationTableau AOperation, const TCardinalDynArray& ANumeros,
                                  TypeOptionOperationTableau AOption, F AUnique) {
    return OperationTableau(AOperation, Table(), ANumeros, AOption, AUnique);
  }

  IPtr<IResultat> SupprimerTableauStandard(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) {
    return TableauStandard(TypeOperationTableau::Suppression, ANumeros, AOption, [this](uint32_t n) {
      SupprimerStandard(n);
      return IPtr<IResultat>();
    });
  }
};

}  // namespace nv

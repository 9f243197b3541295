// The pattern of the table services, declared once per service and run by templates.
//
// A service class `S` derives from `TServiceTable<S, I, T>` (I its interface, declared in the form of
// invokable interfaces; T the table's record) for a table of the shared base, or from
// `TServiceTable<S, I, T, TServiceZYV>` for a table of the product's base, and declares, as data:
// - `static constexpr uint32_t Visibilite`: its client-type mask (10 for the shared tables, 2 for the
//   product's, `VisibiliteLocale` for a service the server's own code alone may call, which registers a
//   local-only proxy that refuses every remote call; its row in its base's manifest gives the same mask,
//   and the kind `Local` exactly for a local-only one, which the manifest checks);
// - `static TXiClientServeur<T>* TableDe(TBaseXiDrv&)` (`TBaseXiZYV&` for the product's tables): its
//   table in the base;
// - `static constexpr bool ArticlesParDefaut`: whether the table keeps default records that may be
//   neither modified nor deleted (their checks run before any transaction, before any read);
// - `static constexpr TActionDeclaree Actions[]`: the action of each method whose name does not give it
//   (each method of this table and of the rights' tables below written `MethodeDe<I>("Name")`, which the
//   compiler refuses for a name its interfaces do not declare);
// - nothing of its record numbers: the kinds of its interface's rows say them, each table named by the
//   type of its records (Numero(X), Numeros(X), Article(X), Articles(X), NumeroSelonGenre(G, X...),
//   NumerosSelonGenre(G, X...), a record's or an array's elements' fields by Champs(R, ...) and
//   TableauChamps(R, ...), a result in the result's place, and NumeroSansTable / NumerosSansTable for a
//   number that travels as it is on purpose: kernel/interfaces_invocables.h); a teacher's number is asked
//   of the rights for that teacher. The compiler refuses a row named like a record number ("ANumero...",
//   "ATableau...") that gives no kind;
// - `static const TArticleDeProfesseurDeclare ArticlesDeProfesseur[]` (optional): the parameters that carry
//   the number of a record of a teacher (a relation of a teacher's), with the routine that finds its
//   teacher, for whom the rights are then asked;
// - `static constexpr TSujetDeclare Sujets[]` (optional): the methods whose rights subject is not the
//   row's; `static constexpr TSujetParGenreDeclare SujetsParGenre[]` (optional): the methods whose subject
//   the value of one of their parameters (a genre, a year) chooses;
// - `static constexpr TCascadeDeclaree Cascades[]` (`TCascadeZYV` for the product's tables): what the
//   deletion of a record does to the records that depend on it, in order; one routine
//   (`ExecuterCascades`) runs them all.
//
// The standard bodies: `CreerSurModeleStandard` (references checked, record created, stored record
// and number given back; a creation the table refuses raises, never answers number 0), `CreerStandard` (a fresh record
// filled by the caller, then the same), `ModifierStandard` (default records refused, or the check the caller names,
// record read, changed by the caller, written back), `ModifierSurModeleStandard` (the record's number checked, the
// model's references checked, the model written over it), `ModifierSurModeleGardantIdent` (the model's references
// checked, then written over the stored record, which keeps its ident), `SupprimerStandard` (default records refused
// before the transaction; in one transaction nested in the current one: reference checked, cascades, record destroyed,
// commit; any failure rolls back and raises again; without cascades, the reference checked and the record destroyed)
// and `OperationTableau` (the array algorithm over a single operation, with the three options; it opens no transaction,
// each element runs its own). An element whose single operation has no result counts a success when it ends without an
// exception. A service whose course changes answer refusals raises them as the refusal of its operation
// (`DeclencherSiRefus`), so that the transaction around is rolled back.
//
// Registration: `DefinirProxies` registers one automatic proxy of I with the declared mask and the
// serialisers of its record-number and record parameters, from its rows, their tables found in the base
// by the type of their records (a local-only service: a local proxy, with no serialiser). The service's
// row in its base's manifest (src/bases) creates it on the lists of local proxies and declares its
// rights: the subject of the row, the actions of `Actions` and the teachers' numbers of the rows (the
// action of every method must follow from its name or from `Actions`, which a test checks).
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

#include <type_traits>

#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/garde_echec.h"
#include "engine/domain/codes_refus.h"
#include "kernel/proxies_services.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "net/services/droits_services.h"
#include "net/services/proxies_services_locaux.h"
#include "net/services/service_dravon.h"
#include "net/services/services_invocables.h"
#include "net/services/services_parametres_zyv.h"

namespace nv {

// A parameter that carries the number of a record belonging to a teacher: the rights of a call are asked for
// the teacher ProfesseurDe finds in the service's base (0: none, the rights then asked without teacher).
struct TArticleDeProfesseurDeclare {
  const char* Methode;
  const char* Parametre;
  uint32_t (*ProfesseurDe)(TBaseXi& ABase, uint32_t ANumero);
};
// The service of interface I on a list of local proxies (nil when the list has none): how a service
// reaches the services of the tables its changes run into.
template <class I>
IPtr<I> ServiceDeListe(TListeProxiesServicesInvocables* AListe) {
  IPtr<I> service;
  GetService(AListe, service);
  return service;
}

// Copies the records ANumeros of ATable (a table whose records carry an ident) through the creation from a
// model of the service of interface I on the list: each copy a record of its own (its ident cleared),
// AModifier(copy) changing what it names.
template <class I, class X, class F>
void CopierParService(TListeProxiesServicesInvocables* AListe, X& ATable, const TCardinalDynArray& ANumeros,
                      F AModifier) {
  if (ANumeros.empty()) return;
  IPtr<I> service = ServiceDeListe<I>(AListe);
  for (uint32_t numero : ANumeros) {
    typename X::TypeArticle copie = ATable.Get(numero);
    copie.Ident = 0;
    AModifier(copie);
    uint32_t cree = 0;
    service->CreerSurModele(copie, cree);
  }
}

// Runs AFaire in ATransaction, a transaction nested in the current one: committed when AFaire ends,
// rolled back when it raises (the exception goes on).
template <class F>
void EnTransaction(const IPtr<ITransactionBase>& ATransaction, F AFaire) {
  auto annulation = EnCasDEchec([&] { ATransaction->Rollback(); });
  AFaire();
  ATransaction->Commit();
}
// The same in a new transaction of AService's base.
template <class F>
void EnTransaction(TServicesBaseTransactionnel& AService, F AFaire) {
  EnTransaction(AService.CreerTransaction(false), AFaire);
}

// Runs AFaire in a new transaction of AService's base, committed when AAccepte holds for its result and
// rolled back otherwise (an operation that answers its refusals leaves the base as it was); rolled back
// when it raises (the exception goes on). Answers AFaire's result.
template <class F, class A>
auto EnTransactionSiAccepte(TServicesBaseTransactionnel& AService, F AFaire, A AAccepte) {
  IPtr<ITransactionBase> transaction = AService.CreerTransaction(false);
  decltype(AFaire()) resultat{};
  {
    auto annulation = EnCasDEchec([&] { transaction->Rollback(); });
    resultat = AFaire();
  }
  if (AAccepte(resultat))
    transaction->Commit();
  else
    transaction->Rollback();
  return resultat;
}

// One step of a deletion's cascade: the numbers of the dependent records of ANumero in a base of class
// B, and what is done to them (through the dependent table's service, reached by the proxy list).
template <class B>
struct TCascadeDe {
  const char* Description;
  TCardinalDynArray (*Dependants)(B& ABase, uint32_t ANumero);
  void (*Appliquer)(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros);
};
// A cascade's step that deletes the dependents through the array deletion of their own service (the
// service of interface I on the list), whose first refusal raises.
template <class I>
void SupprimerParService(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros) {
  ServiceDeListe<I>(AListe)->SupprimerTableau(ANumeros, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
}
// The cascades of the shared tables' services and of the product's.
using TCascadeDeclaree = TCascadeDe<TBaseXiDrv>;
using TCascadeZYV = TCascadeDe<TBaseXiZYV>;

// A new partial result of an array operation of that kind.
IPtr<TResultatOperationTableau> NouveauResultatTableau(TypeOperationTableau AOperation);

// The table refused a creation without saying why (a table without persistence answers number 0):
// raises TResultatBaseCreationImpossible, naming the unique index that refused it (a duplicate, then
// an annulation) when the table tells.
[[noreturn]] void DeclencherCreationImpossible(TXiClientServeur_* ATable);

// Runs every cascade of a record, in order (ACascades: any range of `TCascadeDe<B>`).
template <class C, class B>
void ExecuterCascades(const C& ACascades, B& ABase, TListeProxiesServicesInvocables* AListe, uint32_t ANumero) {
  for (const TCascadeDe<B>& cascade : ACascades) {
    const TCardinalDynArray dependants = cascade.Dependants(ABase, ANumero);
    if (!dependants.empty()) cascade.Appliquer(AListe, dependants);
  }
}

// The course changes a service asked answered refusals: raises, when there is any, the refusal of the
// operation the service was making, as its result (a deletion: TResultatBaseSuppressionElementImpossible,
// "Erreur(s) lors de la suppression d'un article"; any other: TResultatBaseModificationElementImpossible,
// "Modification impossible").
void DeclencherSiRefus(const TypeRefusMultiple& ARefus, TypeOperationTableau AOperation);
void DeclencherSiRefus(const TypeRefus& ARefus, TypeOperationTableau AOperation);
// A change of a record of ATable refused by the service's own rule: raises TResultatBaseModificationImpossible.
[[noreturn]] void DeclencherModificationImpossible(TXiClientServeur_* ATable);

// The declaration of rights that a service's data gives.
TDroitsServiceDeclares DroitsDeclares(const char* AClasse, const TInterfaceDeclaree& AInterface, TypeDroitQuoi ASujet,
                                      std::span<const TActionDeclaree> AActions,
                                      std::span<const TSujetDeclare> ASujets = {},
                                      std::span<const TSujetParGenreDeclare> ASujetsParGenre = {});

// The shared base seen with the product's type, as the shared services' cascades reach the product's
// tables (EInvalidCast for a shared base alone).
TBaseXiZYV& Produit(TBaseXiDrv& ABase);

// The table of the base whose records are of a row's record type, by its mark (nil: the base has none).
using TTablesDeTypes = std::function<TXiClientServeur_*(TTableDeType AMarque)>;
// What a row does with a table the base lacks: refused (EServiceInvocable), or its numbers travelling
// untranslated (a service of the shared base whose rows name product tables, published over a shared
// base alone too).
enum class TypeTablesAbsentes : uint8_t { Refusees, NonTraduites };
inline constexpr const char* MsgTableParametreInconnue = "La base n'a pas la table du paramètre %s de %s.%s";
// Declares on the proxy the record numbers that the rows of its interface give (AInterface: the
// proxy's declaration, its result included): a number or the elements of an array get the serialiser of
// their table's numbers, a record that of its table's whole records, a record's named fields each the
// serialiser of its table's numbers ("ACoordonnees.NumeroVille"), a number by genre (or the elements of
// an array of them) the serialiser of numbers and genre over the table of each genre; the tables found by
// ATables (or in ABase); a record type the base holds no table of raises EServiceInvocable
// (MsgTableParametreInconnue), or travels untranslated, as AAbsentes says.
void DeclarerNumerosDesRangees(TProxyGeneriqueServiceInvocable* AProxy, const TInterfaceDeclaree& AInterface,
                               const TTablesDeTypes& ATables,
                               TypeTablesAbsentes AAbsentes = TypeTablesAbsentes::Refusees);
void DeclarerNumerosDesRangees(TProxyGeneriqueServiceInvocable* AProxy, const TInterfaceDeclaree& AInterface,
                               TBaseXiDrv& ABase, TypeTablesAbsentes AAbsentes = TypeTablesAbsentes::Refusees);
// The parameters of AInterface's rows that carry a teacher's number (a number, the elements of an array, a
// whole record of the teachers' table, a record's field, a result), as the rights ask for that teacher, in
// the rows' order.
void AjouterProfesseursDesRangees(TDroitsServiceDeclares& ADroits, const TInterfaceDeclaree& AInterface);

// The single operation of an array's element that has no result of its own (AOperation(number)), as the
// array algorithm calls it.
template <class F>
auto SansResultat(F AOperation) {
  return [AOperation](uint32_t ANumero) {
    AOperation(ANumero);
    return IPtr<IResultat>();
  };
}

// Which exceptions of an element the array algorithm turns into the element's failure: every one (the
// table services), or only those that carry a result (`EResultat`, the letter and SMS services: any
// other exception ends the whole call, the elements already treated staying done).
enum class TypeExceptionsElement : uint8_t { Toutes, ResultatsSeulement };

inline constexpr const char* MsgTableauSansTable = "Le service n'a pas de table pour une opération de tableau";

// The array algorithm, into AResultat (a partial result of the operation's class, its table set):
// AUnique(number) runs the single operation of an element and answers its result (nil when it has none or
// succeeded). Under OOT_AnnulerSiErreur the first failing element raises the partial result; otherwise the
// partial result is answered when an element produced a result or when OOT_ContinuerSiErreurRetourSucces
// asks for it, nil otherwise.
template <class F>
IPtr<IResultat> OperationTableau(const IPtr<TResultatOperationTableau>& AResultat, const TCardinalDynArray& ANumeros,
                                 TypeOptionOperationTableau AOption, F AUnique,
                                 TypeExceptionsElement AExceptions = TypeExceptionsElement::Toutes) {
  TResultatOperationTableau* resultat = AResultat.get();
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
// The same into a new partial result of the operation's kind over ATable.
template <class F>
IPtr<IResultat> OperationTableau(TypeOperationTableau AOperation, TXiClientServeur_* ATable,
                                 const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption, F AUnique,
                                 TypeExceptionsElement AExceptions = TypeExceptionsElement::Toutes) {
  IPtr<TResultatOperationTableau> resultat = NouveauResultatTableau(AOperation);
  resultat->FTableXi = ATable;
  return OperationTableau(resultat, ANumeros, AOption, AUnique, AExceptions);
}

// The check a modification makes of its record before reading it: the table's (default records refused
// where the table keeps some, the record read otherwise), always the default records' (`Modifiable`), or
// none but the reading itself (`Aucune`: a missing record is refused by the reading).
enum class TypeVerificationModification : uint8_t { Table, Modifiable, Aucune };

// The table whose partial results a service's array methods of `Tableau` rows answer (TableauSurUnique).
class TTableDesOperationsTableau {
 public:
  virtual TXiClientServeur_* TableDesOperationsTableau() const = 0;

 protected:
  ~TTableDesOperationsTableau() = default;
};

template <class S, class I, class T, class B = TServiceDravon>
class TServiceTable : public B, public virtual I, public TTableDesOperationsTableau {
 public:
  using TArticle = T;
  using B::B;

  // The base whose tables the service writes: the shared base, or the product's.
  auto& BaseDesTables() const {
    if constexpr (std::is_base_of_v<TServiceZYV, B>)
      return *this->FBaseXiZYV;
    else
      return *this->FBaseXiDRV;
  }
  TXiClientServeur<T>* Table() const { return S::TableDe(BaseDesTables()); }
  TXiClientServeur_* TableDesOperationsTableau() const override { return Table(); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || B::ObtenirInterface(iid, obj);
  }

  void DefinirProxies() override {
    if constexpr (S::Visibilite == VisibiliteLocale) {
      this->AjouterProxy(I::IID, IPtr<IProxyServiceInvocable>(::nv::Creer<TProxyServiceLocal>()), S::Visibilite);
    } else {
      IPtr<TProxyAutoServiceInvocable> proxy = this->template ProxyAuto<I>();
      static_assert(NumerosDeclares<I>(), "a record-number parameter of the interface's rows gives no kind");
      DeclarerNumerosDesRangees(proxy.get(), InterfaceDeclaree<I>(), *this->FBaseXiDRV);
      this->AjouterProxy(I::IID, proxy, S::Visibilite);
    }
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
  void ModifierStandard(uint32_t ANumero, F AModifier,
                        TypeVerificationModification AVerification = TypeVerificationModification::Table) {
    TXiClientServeur<T>* table = Table();
    if (AVerification == TypeVerificationModification::Modifiable ||
        (AVerification == TypeVerificationModification::Table && S::ArticlesParDefaut))
      this->VerifierModifiable(table, ANumero);
    T article = table->Get(ANumero);
    AModifier(article);
    table->ModifierCS(ANumero, article);
  }

  // The model's fields written over record ANumero.
  void ModifierSurModeleStandard(uint32_t ANumero, T& AModele) {
    TXiClientServeur<T>* table = Table();
    TXi::VerifierReference(table, ANumero, false);
    table->ExceptionSurReferencesInvalides_(&AModele);
    table->ModifierCS(ANumero, AModele);
  }

  // The model's references checked, the stored record read (a missing one raises), then the model written
  // over it with the stored record's ident, whatever ident the model carries.
  void ModifierSurModeleGardantIdent(uint32_t ANumero, T& AModele) {
    TXiClientServeur<T>* table = Table();
    table->ExceptionSurReferencesInvalides_(&AModele);
    AModele.Ident = table->Get(ANumero).Ident;
    table->ModifierCS(ANumero, AModele);
  }

  void SupprimerStandard(uint32_t ANumero) {
    TXiClientServeur<T>* table = Table();
    if constexpr (S::ArticlesParDefaut) this->VerifierSupprimable(table, ANumero);
    if constexpr (std::size(S::Cascades) == 0) {
      // A single write: it changes all or nothing without a transaction of its own.
      TXi::VerifierReference(table, ANumero, false);
      table->DetruireCS(ANumero);
      return;
    }
    IPtr<ITransactionBase> transaction = this->CreerTransaction(false);
    auto annulation = EnCasDEchec([&] { transaction->Rollback(); });
    TXi::VerifierReference(table, ANumero, false);
    ExecuterCascades(S::Cascades, BaseDesTables(), this->ListeProxies(), ANumero);
    table->DetruireCS(ANumero);
    transaction->Commit();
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

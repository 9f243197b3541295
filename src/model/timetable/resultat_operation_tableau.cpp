// The result of an operation on an array of articles.
#include "model/timetable/resultat_operation_tableau.h"

#include <algorithm>

#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "kernel/net_donnees.h"
#include "kernel/xi_client_serveur.h"

namespace nv {

// Keeps the account of a batch operation on one table and moves it between the two ends of a
// stream. Each element enters through `GererResultat`, directly or by way of `GererException`,
// which feeds the success count, the two number lists and the child results; `Renseigner` and
// `GetEstAnnulation` then draw their answers from that state. For the wire, the table pointer must
// be set first, because article numbers travel as idents that only the table can translate. The
// free functions below hold that translation and the lookup of the table by name, and the reader
// takes the fields in exactly the order the writer lays them down.
NV_SERIALISABLE(TResultatOperationTableau)
NV_SERIALISABLE(TResultatBaseSuppressionTableauPartielle)
NV_SERIALISABLE(TResultatBaseModificationTableauPartielle)
NV_SERIALISABLE(TResultatBaseCreationTableauPartielle)

bool TResultatOperationTableau::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // The batch interface is tried first; any other identifier falls through to the base class, so
  // what a plain result answers stays reachable.
  return TrouverInterface<IResultatOperationTableau>(this, iid, obj) || TResultat::ObtenirInterface(iid, obj);
}

bool TResultatOperationTableau::GererResultat(const IPtr<IResultat>& AResultat, uint32_t ANumero,
                                              TypeOptionOperationTableau AOption) {
  // A nil result is counted and leaves no child, so a batch made only of these gives `Renseigner`
  // nothing to report under `OOT_ContinuerSiErreur`.
  if (!AResultat) {
    DeclarerSucces(ANumero);
    return true;
  }
  // Added before its kind is known, so a non-nil result that counts as a success is handed to
  // `Add` too, and the children are not a list of failures alone.
  Add(AResultat);
  const bool erreur = AResultat->GetEstUneErreur();
  const bool annulation = AResultat->GetEstAnnulation();
  if (!erreur && !annulation) {
    DeclarerSucces(ANumero);
    return true;
  }
  // Two separate tests, not an either/or: a result can be both. Number 7 with both flags goes into
  // `FAnnulations` and `FEchecs`, and that overlap is what `GetEstAnnulation` looks for.
  if (annulation) DeclarerAnnulation(ANumero);
  if (erreur) {
    // Recorded before the raise below, so the result that is raised already holds the number that
    // stopped the batch. A cancellation that is not an error never stops it, whatever the option.
    DeclarerEchec(ANumero);
    if (AOption == TypeOptionOperationTableau::OOT_AnnulerSiErreur) DeclencherException();
  }
  return false;
}

bool TResultatOperationTableau::GererException(const std::exception& AException, uint32_t ANumero,
                                               TypeOptionOperationTableau AOption) {
  IPtr<IResultat> resultat;
  // An `EResultat` already carries a result, which is kept as it is with its own error and
  // cancellation flags; for other exceptions only the message text survives, in a new error.
  if (const auto* exception = ConversionDynamique<const EResultat>(&AException))
    resultat = exception->ResultatOuErreur();
  else
    resultat = IPtr<IResultat>(NouvelleErreur(AException.what()));
  // The answer is dropped on purpose of the contract: true below means that the exception was
  // accounted for, not that the element succeeded. Under `OOT_AnnulerSiErreur` an error leaves
  // from here as an exception and the return is not reached.
  GererResultat(resultat, ANumero, AOption);
  return true;
}

// The decision rests on the option and on the number of children, not on the success count: ten
// nil results under `OOT_ContinuerSiErreur` give false, and the same ten under
// `OOT_ContinuerSiErreurRetourSucces` give true.
bool TResultatOperationTableau::Renseigner(IPtr<IResultat>& AResultat, TypeOptionOperationTableau AOption) {
  if (AOption == TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces || NombreFils() > 0) {
    // Wrapping `this` in a counted pointer gives the caller a share in the object's life; on the
    // other path no such reference is made.
    AResultat = IPtr<IResultat>(this);
    return true;
  }
  AResultat = nullptr;
  return false;
}

bool TResultatOperationTableau::GetEstAnnulation() {
  // The test on `FEchecs` is needed because `all_of` is true over an empty range: without it,
  // cancellations with no failure at all would pass.
  if (FNombreSucces != 0 || FAnnulations.empty() || FEchecs.empty()) return false;
  // Order and duplicates do not matter. With no success, failures {3, 5} and cancellations {5, 3,
  // 9} give true; cancellations {3} give false, since 5 failed without being cancelled. Each
  // failure scans the whole cancellation list, so the cost grows with the product of the two
  // sizes.
  return std::all_of(FEchecs.begin(), FEchecs.end(), [this](uint32_t AEchec) {
    return std::find(FAnnulations.begin(), FAnnulations.end(), AEchec) != FAnnulations.end();
  });
}

// --- Wire form -----------------------------------------------------------------------------------------

std::string NomDonneeDeTableStockee(TXiClientServeur_* ATable, const char* AMsgSansTable) {
  // A null table and a table whose persistence does not offer `IPersistanceXi` both end as a null
  // pointer here, and so in the same error with the caller's message.
  IPtr<IPersistanceXi> persistance = ATable ? Supports<IPersistanceXi>(ATable->GetPersistance()) : nullptr;
  if (!persistance) throw EFormatterError(AMsgSansTable);
  return persistance->GetNomDonnee();
}

// Turns the name read from a stream back into a live table. It returns a borrowed pointer and
// never null: each failure leaves by an exception.
TXiClientServeur_* TableStockeeDuContexte(IFormatter* AFormatter, const std::string& ANom,
                                          const char* AMsgSansContexte) {
  IPtr<IContexteSerialisation> contexte = AFormatter->GetContexte();
  if (!contexte) throw EFormatterError(FormaterMessage(AMsgSansContexte, {ANom}));
  // Raises for a name the context does not know.
  auto* donnee = ConversionDynamique<TNetXi>(contexte->GetObjetConnu(ANom));
  // Two cases share this message: a known object that is not a `TNetXi`, and a `TNetXi` that holds
  // no table.
  if (!donnee || !donnee->XiObj()) throw EFormatterError(FormaterMessage(MsgDonneeNonTable, {ANom}));
  return donnee->XiObj();
}

// Writes the count first, since `LireIdentsEnNumeros` needs it to bound its loop and to check the
// bytes left. An empty list is still written, as a count of 0.
void EcrireNumerosEnIdents(IFormatter* AFormatter, TXiClientServeur_& ATable, const TCardinalDynArray& ANumeros) {
  AFormatter->WriteInteger(static_cast<int32_t>(ANumeros.size()));
  for (uint32_t numero : ANumeros) AFormatter->WriteCardinal(ATable.NumeroEnIdentEx(numero));
}

bool LireIdentsEnNumeros(IFormatter* AFormatter, TXiClientServeur_& ATable, TCardinalDynArray& ANumeros) {
  int32_t nombre = 0;
  // A negative return from the formatter means that the read failed; the functions here pass it on
  // by stopping.
  if (AFormatter->ReadInteger(nombre) < 0) return false;
  // The product is computed on 64 bits because each ident takes 4 bytes: a count of 1073741824
  // would make 2^32, too large for 32 bits. With 100 bytes left, 25 idents are accepted and 26
  // (104 bytes) refused. A negative count is refused first, as it would become a huge size in
  // `reserve`.
  if (nombre < 0 || static_cast<int64_t>(nombre) * 4 > OctetsRestants(AFormatter)) {
    // The formatter's own setting chooses how a bad count is reported: by an exception, or quietly
    // by false.
    if (AFormatter->GetWithExceptions()) throw EReadError(MsgErreurLectureFlux);
    return false;
  }
  // Emptied only once the count is accepted, so a refused count leaves the caller's list as it
  // was. A stream that fails later, inside the loop, leaves the idents already translated in it.
  ANumeros.clear();
  ANumeros.reserve(static_cast<size_t>(nombre));
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    if (AFormatter->ReadCardinal(ident) < 0) return false;
    ANumeros.push_back(ATable.IdentEnNumeroEx(ident));
  }
  return true;
}

void TResultatOperationTableau::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // Checked before anything is written: a result of no stored table cannot travel.
  const std::string nom = NomDonneeDeTableStockee(FTableXi, MsgResultatSansTable);
  // The order is the format: base part, table name, success count, failures, cancellations.
  // `DeserialiserTout` must change together with any change here.
  TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(nom);
  AFormatter->WriteInteger(FNombreSucces);
  // The dereference relies on `NomDonneeDeTableStockee` above, which has already thrown when the
  // table is null.
  EcrireNumerosEnIdents(AFormatter, *FTableXi, FEchecs);
  EcrireNumerosEnIdents(AFormatter, *FTableXi, FAnnulations);
}

void TResultatOperationTableau::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TResultat::DeserialiserTout(AFormatter, AFormat);
  std::string nom;
  if (AFormatter->ReadString(nom) < 0) return;
  // Set before the lists are read, because they are translated through this table. The idents are
  // looked up in the reader's own table, so the numbers obtained are the ones valid on this side.
  FTableXi = TableStockeeDuContexte(AFormatter, nom, MsgResultatSansContexte);
  if (AFormatter->ReadInteger(FNombreSucces) < 0) return;
  // The cancellations are read only after a complete list of failures: after a partial one the
  // stream would not stand at their count.
  if (LireIdentsEnNumeros(AFormatter, *FTableXi, FEchecs)) LireIdentsEnNumeros(AFormatter, *FTableXi, FAnnulations);
}

// Gives failures only: a number that was cancelled without failing is not in the answer.
TCardinalDynArray NumerosEchecsDeResultat(const IPtr<IResultat>& AResultat) {
  IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(AResultat);
  return tableau ? tableau->GetEchecs() : TCardinalDynArray();
}

}  // namespace nv

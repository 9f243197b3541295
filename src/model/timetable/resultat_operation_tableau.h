// The result of an operation a service applies to an array of articles of one table
// (`TResultatOperationTableau`): how many elements went through, the article numbers that failed and
// those that were cancelled (in the order declared, duplicates kept), and the result of every element
// that had one, as a child result. It travels back to the client in the reply like any result.
//
// How a service uses it: create it (a subclass giving the operation's message), set `FTableXi`, then
// for each element hand its returned result to `GererResultat` (nil for a plain success) or its
// exception to `GererException`, and finally ask `Renseigner` whether the caller gets it. The option
// `TypeOptionOperationTableau` says what a failing element does: stop and raise at once
// (`OOT_AnnulerSiErreur`), go on and report only when there is something to report
// (`OOT_ContinuerSiErreur`), or go on and always report (`OOT_ContinuerSiErreurRetourSucces`).
//
// Wire form (after the result's own part: the temporary flag, the child count and each child as a
// serialised interface): the name of the table's stored datum, the success count, then the failure
// count and each failed article's ident, then the cancellation count and each cancelled article's ident
// (Integer counts, Cardinal idents). Numbers become idents on writing and back on reading (0 stays 0);
// on reading the table is the stored datum of that name in the network base that the formatter's
// context names. Reading outside input: a count that the bytes left cannot hold is refused before any
// room is reserved, an unknown ident raises EExceptionArticleInexistant, an unknown table name or a
// datum that is no stored table a clear error, as does writing a result without a stored table.
//
// Results are reference-counted and destroy themselves at their last release; the table is borrowed.
// Threads: one at a time.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "core/erreur.h"
#include "core/listes.h"
#include "core/type_info.h"

namespace nv {

class TXiClientServeur_;

NV_ENUM(TypeOptionOperationTableau, uint8_t, OOT_AnnulerSiErreur, OOT_ContinuerSiErreur,
        OOT_ContinuerSiErreurRetourSucces)

inline constexpr const char* MsgResultatSansTable = "Résultat d'opération sur tableau sans table stockée";
inline constexpr const char* MsgDonneeNonTable = "La donnée %s n'est pas une table";
inline constexpr const char* MsgResultatSansContexte = "Lecture d'un résultat de la table %s sans base";
inline constexpr const char* MsgSuppressionTableauPartielle =
    "Erreur(s) lors de la suppression d'un tableau d'articles";
inline constexpr const char* MsgModificationTableauPartielle =
    "Erreur(s) lors de la modification d'un tableau d'articles";
inline constexpr const char* MsgCreationTableauPartielle = "Erreur(s) lors de la création d'un tableau d'articles";

struct IResultatOperationTableau : virtual IInterface {
  static constexpr TGUID IID = Guid("{936599E3-72BD-4AD9-BECD-C4E00036497F}");
  virtual int32_t GetNombreSucces() = 0;
  virtual TCardinalDynArray GetEchecs() = 0;
  virtual TCardinalDynArray GetAnnulations() = 0;
};

class TResultatOperationTableau : public TResultat, public virtual IResultatOperationTableau {
  NV_OBJET_SERIALISABLE(TResultatOperationTableau, TResultat)
 public:
  explicit TResultatOperationTableau(bool ADetacher = true) : TResultat(ADetacher) {}

  void DeclarerSucces(uint32_t /*ANumero*/) { ++FNombreSucces; }
  void DeclarerEchec(uint32_t ANumero) { FEchecs.push_back(ANumero); }
  void DeclarerAnnulation(uint32_t ANumero) { FAnnulations.push_back(ANumero); }

  // Accounts the result of one element: nil, or a result that is neither an error nor a cancellation,
  // is a success (true). Otherwise the result becomes a child, the number a cancellation and/or a
  // failure (false); under OOT_AnnulerSiErreur a failure raises this result at once.
  bool GererResultat(const IPtr<IResultat>& AResultat, uint32_t ANumero, TypeOptionOperationTableau AOption);
  // Accounts an exception raised by one element: the result an EResultat carries, or an error with
  // the exception's message; then as GererResultat. True when it returns.
  bool GererException(const std::exception& AException, uint32_t ANumero, TypeOptionOperationTableau AOption);
  // The caller gets this result (true) under OOT_ContinuerSiErreurRetourSucces or when it holds a
  // child result; otherwise AResultat is nil and the caller drops the object (false).
  bool Renseigner(IPtr<IResultat>& AResultat, TypeOptionOperationTableau AOption);

  // An error when some element failed.
  bool GetEstUneErreur() override { return !FEchecs.empty(); }
  // A cancellation when nothing went through and every failure was also cancelled.
  bool GetEstAnnulation() override;

  int32_t GetNombreSucces() override { return FNombreSucces; }
  TCardinalDynArray GetEchecs() override { return FEchecs; }
  TCardinalDynArray GetAnnulations() override { return FAnnulations; }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  int32_t FNombreSucces = 0;
  TCardinalDynArray FEchecs;
  TCardinalDynArray FAnnulations;
  TXiClientServeur_* FTableXi = nullptr;  // not owned

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// The partial results of the services' array operations, one class per kind of operation: each gives
// its message and travels under its own name, with the content above.
class TResultatBaseSuppressionTableauPartielle : public TResultatOperationTableau {
  NV_OBJET_SERIALISABLE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  std::string GetMessage() override { return MsgSuppressionTableauPartielle; }
};
class TResultatBaseModificationTableauPartielle : public TResultatOperationTableau {
  NV_OBJET_SERIALISABLE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  std::string GetMessage() override { return MsgModificationTableauPartielle; }
};
class TResultatBaseCreationTableauPartielle : public TResultatOperationTableau {
  NV_OBJET_SERIALISABLE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  std::string GetMessage() override { return MsgCreationTableauPartielle; }
};

// The failures of a result that is a batch result; empty for nil or any other result.
TCardinalDynArray NumerosEchecsDeResultat(const IPtr<IResultat>& AResultat);

// What the wire forms that carry article numbers of one stored table as idents share: the name of the
// table's stored datum (EFormatterError AMsgSansTable for a table that is not stored); the table of
// the stored datum of that name in the base the formatter's context names (EFormatterError
// AMsgSansContexte, "%s" being the name, without a context; EListError for a name the context does not
// know; EFormatterError MsgDonneeNonTable for a datum that is no table); a count then as many idents
// turned into numbers (false, nothing read further, when the stream ends or the count cannot be held
// by the bytes left; EExceptionArticleInexistant for an unknown ident).
std::string NomDonneeDeTableStockee(TXiClientServeur_* ATable, const char* AMsgSansTable);
TXiClientServeur_* TableStockeeDuContexte(IFormatter* AFormatter, const std::string& ANom,
                                          const char* AMsgSansContexte);
void EcrireNumerosEnIdents(IFormatter* AFormatter, TXiClientServeur_& ATable, const TCardinalDynArray& ANumeros);
bool LireIdentsEnNumeros(IFormatter* AFormatter, TXiClientServeur_& ATable, TCardinalDynArray& ANumeros);

}  // namespace nv

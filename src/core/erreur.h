// Results and errors: the classes behind `IResultat` and `IErreur` (resultat.h), the helpers that
// gather sub-errors under the error of the step that ran them, and the results of the database
// operations.
//
// A result is a serialisable object that always destroys itself at its last release, whatever its
// creator asked: hold it through `IPtr<IResultat>` / `IPtr<IErreur>`. Children are held by reference,
// in the order added. A result read back from a stream is never handed to the garbage collector (its
// temporary flag is read and ignored): the collector would free it under the references that hold it.
//
// Content in the complete format: the temporary flag (one Boolean), the number of children, each child
// with its class name and content; `TErreur` adds its message, `TResultatBaseInfosIndex` and its
// descendants the identifier of the index. The other database results carry no more: their messages
// are fixed by their class.
//
// Threads: results are built and read by one thread (their counts are not atomic).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/objet_serialisable.h"
#include "core/resultat.h"
#include "core/traceur.h"

namespace nv {

// The texts of the database results.
inline constexpr const char* MsgArticleInexistant = "Article Inexistant";
inline constexpr const char* MsgArticleExisteDeja = "Cet article existe déjà";
inline constexpr const char* MsgModificationImpossible = "Modification impossible";
inline constexpr const char* MsgSuppressionImpossible = "Suppression impossible";
inline constexpr const char* MsgTraitementArticleParDefaut =
    "Le traitement n'est pas autorisé sur un article par défaut";
inline constexpr const char* MsgAnnulationTraitementAvecErreur = "Erreur sur traitement comptabilisée dans les Echecs";
inline constexpr const char* MsgDroitsInsuffisants = "Droits insuffisants";

class TResultat : public TObjetSerialisable, public virtual IResultat {
  NV_OBJET_SERIALISABLE(TResultat, TObjetSerialisable)
 public:
  // Always self-destroying, whatever ADetacher says.
  explicit TResultat(bool ADetacher = true);

  std::string StrMessage() { return GetMessage(); }
  bool EstUneErreur() { return GetEstUneErreur(); }
  bool EstAnnulation() { return GetEstAnnulation(); }

  std::string GetMessage() override { return std::string(); }
  bool GetEstUneErreur() override { return false; }
  bool GetEstAnnulation() override { return false; }
  int32_t NombreFils() override { return static_cast<int32_t>(FFils.size()); }
  IResultats Fils() override { return FFils; }
  IResultats Descendants() override;
  // Raises EResultatAnnulation carrying this result when it is a cancellation, otherwise EResultat.
  void DeclencherException() override;
  void Add(const IPtr<IResultat>& AResultat) override;
  void AddTo(const IPtr<IResultat>& AResultat) override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  IResultats FFils;
};

// The base of the errors: a result that is an error.
class TErreur_ : public TResultat, public virtual IErreur {
  NV_OBJET_SERIALISABLE(TErreur_, TResultat)
 public:
  using TResultat::TResultat;

  bool GetEstUneErreur() override { return true; }
  // Adds this error as a child of AErreur, first creating AErreur as a TErreur with AMessage when
  // it is nil.
  void AjouterAErreur(IPtr<IErreur>& AErreur, const std::string& AMessage) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// An error with a message.
class TErreur : public TErreur_ {
  NV_OBJET_SERIALISABLE(TErreur, TErreur_)
 public:
  explicit TErreur(bool ADetacher) : TErreur_(ADetacher) {}
  explicit TErreur(std::string AMessage) : TErreur_(true), FMessage(std::move(AMessage)) {}
  // A literal is a message, not a Boolean.
  explicit TErreur(const char* AMessage) : TErreur(std::string(AMessage ? AMessage : "")) {}

  const std::string& LeMessage() const { return FMessage; }
  void SetLeMessage(std::string AMessage) { FMessage = std::move(AMessage); }
  std::string GetMessage() override { return FMessage; }

  // The result's content, then the message.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  std::string FMessage;
};

// An operation that was cancelled rather than failed.
class TErreurAnnulation : public TErreur {
  NV_OBJET_SERIALISABLE(TErreurAnnulation, TErreur)
 public:
  using TErreur::TErreur;
  bool GetEstAnnulation() override { return true; }
};

// A new TErreur with that message.
inline IPtr<IErreur> NouvelleErreur(const std::string& AMessage) { return IPtr<IErreur>(Creer<TErreur>(AMessage)); }

// ---------------------------------------------------------------------------------------------------
// Gathering sub-errors: when ASousErreur is nil, nothing (the parent is not created); otherwise, when
// the parent is nil it is first created as a TErreur with the message, then ASousErreur is added as a
// child. The sub-error may be given as any interface: one that is not a result raises EIntfCastError
// before anything changes.

void AjouterSousErreur(IInterface* ASousErreur, IPtr<IErreur>& AErreur, const std::string& AMessage);
void AjouterSousErreur(IInterface* ASousErreur, IPtr<IResultat>& AErreur, const std::string& AMessage);
template <class S, class P>
void AjouterSousErreur(const IPtr<S>& ASousErreur, IPtr<P>& AErreur, const std::string& AMessage) {
  AjouterSousErreur(static_cast<IInterface*>(ASousErreur.get()), AErreur, AMessage);
}

// The same, the parent's message made from a trace format and its arguments (see FormaterTrace), only
// when the parent is created.
template <class P, class... Args>
void AjouterSousErreurFmt(IInterface* ASousErreur, IPtr<P>& AErreur, std::string_view AFormat,
                          const Args&... AArguments) {
  if (!ASousErreur) return;
  std::string message;
  if (!AErreur) {
    const TArgumentTrace arguments[] = {TArgumentTrace(AArguments)..., TArgumentTrace(0)};
    message = FormaterTrace(AFormat, std::span<const TArgumentTrace>(arguments, sizeof...(Args)));
  }
  AjouterSousErreur(ASousErreur, AErreur, message);
}
template <class S, class P, class... Args>
void AjouterSousErreurFmt(const IPtr<S>& ASousErreur, IPtr<P>& AErreur, std::string_view AFormat,
                          const Args&... AArguments) {
  AjouterSousErreurFmt(static_cast<IInterface*>(ASousErreur.get()), AErreur, AFormat, AArguments...);
}

// ---------------------------------------------------------------------------------------------------
// Reading results back.

// One object read with DeserialiserObjet, answered as a result; nil for "NIL". An object read that is
// not a counted result is freed and nil answered.
IPtr<IResultat> LireResultat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
// Disposes of an object answered by DeserialiserObjet that the caller does not keep: a self-destroying
// object gets its reference back, any other one is freed. Nothing for nil.
void LibererObjetLu(TObject* AObjet);

// ---------------------------------------------------------------------------------------------------
// Results of the database operations. All are errors.

class TResultatBase : public TErreur_ {
  NV_OBJET_SERIALISABLE(TResultatBase, TErreur_)
 public:
  using TErreur_::TErreur_;
};

// The stored table and the in-memory table concerned; neither is owned nor serialised.
class TResultatBaseOperationTable : public TResultatBase {
  NV_OBJET_SERIALISABLE(TResultatBaseOperationTable, TResultatBase)
 public:
  using TResultatBase::TResultatBase;

  TObject* NetTable() const { return FNetTable; }
  TObject* TableXi() const { return FTableXi; }
  void SetTables(TObject* ANetTable, TObject* ATableXi) {
    FNetTable = ANetTable;
    FTableXi = ATableXi;
  }

 private:
  TObject* FNetTable = nullptr;
  TObject* FTableXi = nullptr;
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable {
  NV_OBJET_SERIALISABLE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string GetMessage() override { return MsgArticleInexistant; }
};

// The identifier of the index whose uniqueness was violated; empty when none was.
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
  NV_OBJET_SERIALISABLE(TResultatBaseInfosIndex, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;

  const std::string& IdentifiantIndexErreur() const { return FIdentifiantIndexErreur; }
  void SetIdentifiantIndexErreur(std::string AIdentifiant) { FIdentifiantIndexErreur = std::move(AIdentifiant); }
  bool ErreurDoublon() const { return !FIdentifiantIndexErreur.empty(); }

  // The result's content, then the identifier.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  std::string FIdentifiantIndexErreur;
};

// A refused duplicate is a cancellation, any other refusal a failure.
class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
  NV_OBJET_SERIALISABLE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  std::string GetMessage() override { return MsgArticleExisteDeja; }
  bool GetEstAnnulation() override { return ErreurDoublon(); }
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
  NV_OBJET_SERIALISABLE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  std::string GetMessage() override { return MsgModificationImpossible; }
  bool GetEstAnnulation() override { return ErreurDoublon(); }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
  NV_OBJET_SERIALISABLE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string GetMessage() override { return MsgSuppressionImpossible; }
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
  NV_OBJET_SERIALISABLE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string GetMessage() override { return MsgTraitementArticleParDefaut; }
};

// A treatment cancelled by an error: counted among the failures and the cancellations of an array
// operation.
class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase {
  NV_OBJET_SERIALISABLE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)
 public:
  using TResultatBase::TResultatBase;
  std::string GetMessage() override { return MsgAnnulationTraitementAvecErreur; }
  bool GetEstAnnulation() override { return true; }
};

// The connected user's group lacks the right the operation needs.
class TResultatBaseDroitsInsuffisants : public TResultatBaseAnnulationTraitementAvecErreur {
  NV_OBJET_SERIALISABLE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)
 public:
  using TResultatBaseAnnulationTraitementAvecErreur::TResultatBaseAnnulationTraitementAvecErreur;
  std::string GetMessage() override { return MsgDroitsInsuffisants; }
};

// Declares every result class of this module (done at start-up; callable again after the registry
// was finalised).
void DeclarerResultats();

}  // namespace nv

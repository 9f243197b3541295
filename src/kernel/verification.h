// The verification framework: a tree of verifiable objects answering `IVerifiable`, and the article
// checks that test the current article of a table and, when allowed, rewrite or delete it. The table
// and base verifiers are in verificateurs.h, the options in options_verification.h.
//
// The options in force at any level are the intersection of the level's own options and those handed
// down by the caller; an empty intersection means the level does nothing. A new verifiable starts
// with options 13 and active. Findings are returned as one `IErreur` per level, never raised; the stop
// flag of the options moves down to the checks and back up to the callers.
//
// Corrections change the in-memory table only (through its untyped modification and deletion, with
// its hooks), not through the client-server checks nor the journal.
//
// Ownership: a verifiable owns its children when created with ATenirListe; verifiables are owned by
// their creator (no reference counting on them); filters are self-destroying and held by reference.
// Options objects are owned by their creator, or by the garbage collector when made temporary.
// Threads: a verification runs on the calling thread, on tables of that thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/objet_interfacable.h"
#include "core/resultat.h"
#include "core/traceur.h"
#include "kernel/base_xi.h"
#include "kernel/options_verification.h"
#include "kernel/xi_client_serveur.h"

namespace nv {

// --- Verifiable objects --------------------------------------------------------------------------------

struct IVerifiable : virtual IInterface {
  static constexpr TGUID IID = Guid("{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}");
  // Called after a verification that found errors.
  virtual void TraiterErreurVerification(TOptionsVerification* AOptions, const IPtr<IErreur>& AErreur) = 0;
  virtual TypeOptionsVerification GetOptionsVerification() = 0;
  virtual void SetOptionsVerification(TypeOptionsVerification AOptions) = 0;
  virtual bool GetVerificationActive() = 0;
  virtual void SetVerificationActive(bool AValeur) = 0;
  virtual void ActiverOptionsVerification(TypeOptionsVerification AOptions) = 0;
  virtual void DesactiverOptionsVerification(TypeOptionsVerification AOptions) = 0;
  // The findings; nil when nothing was found.
  virtual IPtr<IErreur> Verifier(TOptionsVerification* AOptions) = 0;
};

using TIdVerificable = int32_t;
using TOnVerificationActiveChange = TMethode<void(IVerifiable* Sender)>;

// Base of every verifiable: a list of child verifiables, verified one after the other.
class TCustomVerifiable : public TListeObjetsInterfacable, public virtual IVerifiable, public virtual ITracable {
  NV_CLASSE(TCustomVerifiable, TListeObjetsInterfacable)
 public:
  TCustomVerifiable(bool ATenirListe, IInterface* AConteneur);
  ~TCustomVerifiable() override;

  // IVerifiable, ITracable and IInterface of this object (those of the container when it has one).
  HRESULT QueryInterface(const TGUID& iid, IInterface** obj) override;

  // Appends a child verifiable; its position, -1 for nil.
  TIdVerificable Add(TObject* AVerifiable);

  // Switches the verification of this object off.
  void TraiterErreurVerification(TOptionsVerification* AOptions, const IPtr<IErreur>& AErreur) override;
  TypeOptionsVerification GetOptionsVerification() override { return FOptionsVerification; }
  // Replaces this object's own options only.
  void SetOptionsVerification(TypeOptionsVerification AOptions) override { FOptionsVerification = AOptions; }
  bool GetVerificationActive() override { return FVerificationActive; }
  // Stores a change and tells OnVerificationActiveChange.
  void SetVerificationActive(bool AValeur) override;
  // Adds (takes away) the options on this object, then on every child, recursively.
  void ActiverOptionsVerification(TypeOptionsVerification AOptions) override;
  void DesactiverOptionsVerification(TypeOptionsVerification AOptions) override;
  // Verifies the children in list order (see the implementation for the stop rules).
  IPtr<IErreur> Verifier(TOptionsVerification* AOptions) override;

  TypeOptionsVerification OptionsVerification() const { return FOptionsVerification; }
  bool VerificationActive() const { return FVerificationActive; }
  const TOnVerificationActiveChange& OnVerificationActiveChange() const { return FOnVerificationActiveChange; }
  void SetOnVerificationActiveChange(const TOnVerificationActiveChange& AValeur) {
    FOnVerificationActiveChange = AValeur;
  }

  // Tracing, only while this object's trace is on: the paragraph "classe" with the attributes
  // "VerificationActive" and "Options ", then the children's traces.
  bool GetTraceActive() override { return !FDelegueTracable || FDelegueTracable->TraceActive(); }
  void SetTraceActive(bool AValeur) override;
  std::string TracerAttributs(TCustomTraceur* ATraceur) override;
  std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string TraceDebug() override;

  static bool InstanceVerifiable(TObject* AInstance);
  // Verifier through IVerifiable when the object answers it; nil otherwise.
  static IPtr<IErreur> VerifierInstance(TObject* AInstance, TOptionsVerification* AOptions);
  // The IVerifiable of an object, nil when it has none.
  static IVerifiable* VerifiableDe(TObject* AInstance);

 protected:
  // This object's own IVerifiable (the container's when it has one).
  IPtr<IVerifiable> MonVerifiable();

 private:
  UniqueObjet<TCustomTracable> FDelegueTracable;
  bool FVerificationActive = true;
  TOnVerificationActiveChange FOnVerificationActiveChange;
  TypeOptionsVerification FOptionsVerification = OptionsVerificationParDefaut;
  bool FAvecConteneur;
};

// --- Article checks ------------------------------------------------------------------------------------

// A filter that makes a check skip some articles.
struct IIgnorerVerificationArticle : virtual IInterface {
  static constexpr TGUID IID = Guid("{4CD7DDB9-6E99-4A28-A9FA-7992ECB3C195}");
  // True skips the article (AContenu: the table's current record).
  virtual bool EstAIgnorer(uint32_t ANumeroArticle, const void* AContenu) = 0;
};

class TIgnorerVerificationArticle : public TObjetInterfacable, public virtual IIgnorerVerificationArticle {
  NV_CLASSE(TIgnorerVerificationArticle, TObjetInterfacable)
 public:
  TIgnorerVerificationArticle() : TObjetInterfacable(true) {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

inline constexpr const char* MsgModificationArticleEffectuee = "Modification article effectuée";
inline constexpr const char* MsgModificationArticleImpossible = "Modification article impossible";
inline constexpr const char* MsgSuppressionArticleEffectuee = "Suppression article effectuée";
inline constexpr const char* MsgSuppressionArticleImpossible = "Suppression article impossible";

// One check applied to the current article of one table.
class TVerificationArticle : public TCustomVerifiable {
  NV_CLASSE(TVerificationArticle, TCustomVerifiable)
 public:
  // Keeps the filter (may be nil); OV_AvecCorrection is forced into the check's own options.
  explicit TVerificationArticle(IIgnorerVerificationArticle* AIgnorerVerificationArticle = nullptr);

  // Binds the check to its base and table (the table verifier that receives it does so).
  void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi);

  // Tests the current article: nil when sound (default), else an error of GenerationErreurStandard.
  virtual IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions);
  // Corrects the current article. By default nothing: no error, and no test again.
  virtual IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions);
  // Writes the record over the article: "Modification article effectuée" or "... impossible".
  virtual IPtr<IErreur> ModificationArticle(uint32_t ANumeroArticle, const void* AContenu);
  // Deletes the article: "Suppression article effectuée" or "... impossible" (an exception of the
  // table goes no further).
  virtual IPtr<IErreur> SuppressionArticle(uint32_t ANumeroArticle);
  // Nothing for a check.
  void TraiterErreurVerification(TOptionsVerification* AOptions, const IPtr<IErreur>& AErreur) override;

  // Copies the record of the table's current article into AContenu (a record of the table's type).
  void GetArticle(void* AContenu) const;
  template <class T>
  T Article() const {
    T contenu{};
    GetArticle(&contenu);
    return contenu;
  }
  // The record of the table's current article where it lies, null when the table has no current
  // article: a check that only reads its article takes no copy. Valid until the table changes.
  const void* ContenuArticleCourant() const;
  template <class T>
  const T* ArticleEnPlace() const {
    return static_cast<const T*>(ContenuArticleCourant());
  }
  // "AInfos (Table <class of the table> ArticleNumero <n>)", n the current article when 0.
  IPtr<IErreur> GenerationErreurStandard(const std::string& AInfos, uint32_t ANumeroArticle = 0) const;
  // " Numero = <current article number>".
  std::string StrNumeroArticleCourant() const;
  // Appends the error's message to the text (after CR LF when the text is not empty) and releases it.
  static void ChainerErreurEtDetruireErreurFille(std::string& AStrErreur, IPtr<IErreur>& AErreurFille);

  TXiClientServeur_* XiObj() const { return FXiObj; }
  TBaseXi* BaseXi() const { return FBaseXi; }
  IIgnorerVerificationArticle* IgnorerVerificationArticle() const { return FIgnorerVerificationArticle.get(); }
  void SetIgnorerVerificationArticle(IIgnorerVerificationArticle* AFiltre) { FIgnorerVerificationArticle = AFiltre; }

 protected:
  uint32_t NumeroCourant() const { return FXiObj ? FXiObj->NumArticleCourant() : 0; }

 private:
  TOptionsVerificationArticle* FOptionsArticle = nullptr;  // kept for the product's checks
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
  IPtr<IIgnorerVerificationArticle> FIgnorerVerificationArticle;
};

// A check whose correction deletes the article (no other check then runs on it).
class TVerificationArticleCorrectionSuppression : public TVerificationArticle {
  NV_CLASSE(TVerificationArticleCorrectionSuppression, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;
};

// A check whose correction rewrites the article, or deletes it when the record cannot be mended.
class TVerificationArticleCorrectionModificationAvecNumero : public TVerificationArticle {
  NV_CLASSE(TVerificationArticleCorrectionModificationAvecNumero, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 protected:
  // Mends the copy AArticle of article ANumeroArticle; false: the article is to be deleted.
  virtual bool CorrigerArticleAvecNumero(void* AArticle, uint32_t ANumeroArticle) = 0;
};

class TVerificationArticleCorrectionModification : public TVerificationArticleCorrectionModificationAvecNumero {
  NV_CLASSE(TVerificationArticleCorrectionModification, TVerificationArticleCorrectionModificationAvecNumero)
 public:
  using TVerificationArticleCorrectionModificationAvecNumero::TVerificationArticleCorrectionModificationAvecNumero;

 protected:
  bool CorrigerArticleAvecNumero(void* AArticle, uint32_t ANumeroArticle) override;
  // Mends the copy of the article.
  virtual void CorrigerArticle(void* AArticle) = 0;
};

// A test of whether the calling thread has user input or window events waiting; the application
// installs its own (the default answers false). A background base verification gives way between
// tables when it answers true.
using TSondeMessagesEnAttente = bool (*)();
// Installs a probe (nil: the default); answers the previous one.
TSondeMessagesEnAttente DefinirSondeMessagesEnAttente(TSondeMessagesEnAttente ASonde);
bool MessagesEnAttente();

// A correction that leaves its article failing its test is tried again at most this many times.
inline constexpr int32_t NbMaxCorrectionsParArticle = 32;

// The walk of the articles of one table by its checks.
class TVerificationArticles : public TClasseNonInstanciable {
 public:
  // Runs the checks on each article of ANumeros in that order; the gathered text goes after the
  // message of AErreur (if any) into a new error. AVerifiable gives the table verifier's own options.
  static void VerifierLesArticles(TOptionsVerification* AOptions, const std::vector<TVerificationArticle*>& AChecks,
                                  IPtr<IErreur>& AErreur, const std::vector<uint32_t>& ANumeros, TXiClientServeur_* AXi,
                                  IVerifiable* AVerifiable);
  // Runs one check on the current article; the messages are appended to AStrErreur.
  static void VerifierArticle(TVerificationArticle* ACheck, TOptionsVerificationArticle* AOptions,
                              std::string& AStrErreur);
};

}  // namespace nv

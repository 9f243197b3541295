// Options, verifiable objects, article checks and the walk of a table's articles.
#include "kernel/verification.h"
#include "core/conversion_dynamique.h"

#include <exception>
#include <utility>

namespace nv {

namespace {

constexpr const char* MsgCustomVerifiable = "TCustomVerifiable.Verifier";

bool SondeParDefaut() { return false; }
// Holds a callable function at all times, because DefinirSondeMessagesEnAttente maps nil to this
// default; MessagesEnAttente therefore calls it without a test.
TSondeMessagesEnAttente GSondeMessagesEnAttente = &SondeParDefaut;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TCustomVerifiable

TCustomVerifiable::TCustomVerifiable(bool ATenirListe, IInterface* AConteneur)
    : TListeObjetsInterfacable(ATenirListe, AConteneur), FAvecConteneur(AConteneur != nullptr) {}

TCustomVerifiable::~TCustomVerifiable() = default;

// The list base answers first. An object created with a container stops there and refuses its own
// interfaces, so that callers deal with the container; only a standalone object goes on to offer
// IVerifiable and ITracable itself.
HRESULT TCustomVerifiable::QueryInterface(const TGUID& iid, IInterface** obj) {
  *obj = nullptr;
  if (TListeObjetsInterfacable::QueryInterface(iid, obj) == S_OK) return S_OK;
  if (FAvecConteneur) return E_NOINTERFACE;
  return TrouverInterface<IVerifiable, ITracable>(this, iid, obj) ? S_OK : E_NOINTERFACE;
}

TIdVerificable TCustomVerifiable::Add(TObject* AVerifiable) {
  if (!AVerifiable) return -1;
  return TListeObjetsInterfacable::Add(AVerifiable);
}

IPtr<IVerifiable> TCustomVerifiable::MonVerifiable() { return Supports<IVerifiable>(static_cast<IVerifiable*>(this)); }

IVerifiable* TCustomVerifiable::VerifiableDe(TObject* AInstance) {
  auto* interface = ConversionDynamique<IInterface>(AInstance);
  if (!interface) return nullptr;
  // The verifiables of this framework do not count references: the pointer stays valid after the
  // lookup's reference is given back.
  IPtr<IVerifiable> v = Supports<IVerifiable>(interface);
  return v.get();
}

bool TCustomVerifiable::InstanceVerifiable(TObject* AInstance) {
  auto* interface = ConversionDynamique<IInterface>(AInstance);
  return interface && Supports<IVerifiable>(interface);
}

// Nil has two meanings here: the object found nothing, or it does not answer IVerifiable at all.
// Verifier relies on this to pass over children that are not verifiable.
IPtr<IErreur> TCustomVerifiable::VerifierInstance(TObject* AInstance, TOptionsVerification* AOptions) {
  auto* interface = ConversionDynamique<IInterface>(AInstance);
  if (!interface) return nullptr;
  IPtr<IVerifiable> v = Supports<IVerifiable>(interface);
  return v ? v->Verifier(AOptions) : nullptr;
}

// Goes through the interface rather than the field, so that with a container it is the container's
// verification that is switched off.
void TCustomVerifiable::TraiterErreurVerification(TOptionsVerification*, const IPtr<IErreur>&) {
  if (IPtr<IVerifiable> v = MonVerifiable()) v->SetVerificationActive(false);
}

void TCustomVerifiable::SetVerificationActive(bool AValeur) {
  // An unchanged value returns early, so the handler hears of real changes only. The field is
  // written before the call, and a handler that reads the state back sees the new value.
  if (AValeur == FVerificationActive) return;
  FVerificationActive = AValeur;
  if (FOnVerificationActiveChange.EstAssignee()) FOnVerificationActiveChange(MonVerifiable().get());
}

void TCustomVerifiable::ActiverOptionsVerification(TypeOptionsVerification AOptions) {
  // A union, not a replacement: each level keeps whatever other options it had. Children that do
  // not answer IVerifiable are passed over.
  FOptionsVerification = FOptionsVerification + AOptions;
  for (TObject* enfant : Elements())
    if (IVerifiable* v = VerifiableDe(enfant)) v->ActiverOptionsVerification(AOptions);
}

void TCustomVerifiable::DesactiverOptionsVerification(TypeOptionsVerification AOptions) {
  FOptionsVerification = FOptionsVerification - AOptions;
  for (TObject* enfant : Elements())
    if (IVerifiable* v = VerifiableDe(enfant)) v->DesactiverOptionsVerification(AOptions);
}

IPtr<IErreur> TCustomVerifiable::Verifier(TOptionsVerification* AOptions) {
  IPtr<IErreur> resultat;
  if (!FVerificationActive || !AOptions || AOptions->StopperVerifications()) return resultat;
  // An option counts only when both sides hold it. If this object has OV_AvecCorrection but the
  // caller does not, the children are handed a set without it.
  const TypeOptionsVerification enVigueur = FOptionsVerification * AOptions->OptionsVerification();
  if (enVigueur.EstVide()) return resultat;

  // The children get a separate options object carrying the narrowed set, so the caller's own set
  // is never altered; only the stop flag travels back.
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(enVigueur, false));
  // Hands the stop flag back to the caller on every way out, exceptions included. It must stay
  // declared after options: it is then destroyed first, while the object it reads still exists.
  struct RecopieArret {
    TOptionsVerification* source;
    TOptionsVerification* cible;
    ~RecopieArret() { cible->SetStopperVerifications(source->StopperVerifications()); }
  } recopie{options.get(), AOptions};

  // A copy: a child may change this list while it is verified.
  const std::vector<TObject*> enfants = Elements();
  for (TObject* enfant : enfants) {
    IPtr<IErreur> erreur = VerifierInstance(enfant, options.get());
    if (erreur) {
      AjouterSousErreurVerification(erreur, resultat, MsgCustomVerifiable);
      // Ends this level only and leaves the stop flag as it is. The level above receives the
      // returned error and decides from its own options in force whether to go on.
      if (enVigueur.Contient(OV_ArretSurErreur)) break;
    }
    // A child can raise the flag without reporting an error, so it is tested apart from the error.
    if (options->StopperVerifications()) break;
  }
  // Called once for the whole level, after the children. With the default handler the object is
  // now inactive, and a second Verifier returns nil until SetVerificationActive(true).
  if (resultat) TraiterErreurVerification(AOptions, resultat);
  return resultat;
}

void TCustomVerifiable::SetTraceActive(bool AValeur) {
  // The delegate is created on the first call only. Until then GetTraceActive answers true, so an
  // object whose trace was never set is traced.
  if (!FDelegueTracable) FDelegueTracable.reset(Creer<TCustomTracable>());
  FDelegueTracable->SetTraceActive(AValeur);
}

std::string TCustomVerifiable::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return std::string();
  TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  std::string r = traceur->TracerAttribut("VerificationActive", FVerificationActive ? "True" : "False");
  return r + traceur->TracerAttribut("Options ", TChaineVerification::StrOptionsVerification(FOptionsVerification));
}

std::string TCustomVerifiable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return std::string();
  std::string r;
  for (TObject* enfant : Elements()) r += TCustomTracable::TraceInstance(enfant, AComplet, ATraceur);
  return r;
}

std::string TCustomVerifiable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return std::string();
  return TracerParagrapheVerifiable(ClassName(), ATraceur, [&](TCustomTraceur* traceur) {
    std::string r = TracerAttributs(traceur);
    return r + TracerElements(AComplet, traceur);
  });
}

std::string TCustomVerifiable::TraceDebug() { return GetTraceActive() ? Tracer(false, nullptr) : std::string(); }

// ---------------------------------------------------------------------------------------------------
// Article checks

bool TIgnorerVerificationArticle::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IIgnorerVerificationArticle>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

TVerificationArticle::TVerificationArticle(IIgnorerVerificationArticle* AIgnorerVerificationArticle)
    : TCustomVerifiable(true, nullptr), FIgnorerVerificationArticle(AIgnorerVerificationArticle) {
  // Added to the defaults rather than replacing them. VerifierArticle reads the options handed to
  // the walk and not this set, so a correction still needs OV_AvecCorrection in both the table
  // verifier's and the caller's options.
  SetOptionsVerification(GetOptionsVerification() + TypeOptionsVerification{OV_AvecCorrection});
}

void TVerificationArticle::Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) {
  FBaseXi = ABaseXi;
  FXiObj = AXi;
}

IPtr<IErreur> TVerificationArticle::Tester(TOptionsVerificationArticle*) { return nullptr; }

IPtr<IErreur> TVerificationArticle::Corriger(TOptionsVerificationArticle* AOptions) {
  // Clearing this flag ends the loop in VerifierArticle: a check without a correction of its own
  // reports its finding once and is not tested again.
  if (AOptions) AOptions->SetVerifierCorrection(false);
  return nullptr;
}

// The returned error is a report of the outcome, given on success as well as on failure. A
// refusal, an exception from the table and a missing table all give the "impossible" message.
IPtr<IErreur> TVerificationArticle::ModificationArticle(uint32_t ANumeroArticle, const void* AContenu) {
  bool fait = false;
  try {
    fait = FXiObj && FXiObj->ModifierArticle_Untyped(ANumeroArticle, AContenu);
  } catch (...) {
    fait = false;
  }
  return GenerationErreurStandard(fait ? MsgModificationArticleEffectuee : MsgModificationArticleImpossible,
                                  ANumeroArticle);
}

IPtr<IErreur> TVerificationArticle::SuppressionArticle(uint32_t ANumeroArticle) {
  bool fait = false;
  try {
    fait = FXiObj && FXiObj->DetruireArticle(ANumeroArticle);
  } catch (...) {
    fait = false;
  }
  // The number is passed explicitly because after a deletion the table's current article need not
  // be the one deleted.
  return GenerationErreurStandard(fait ? MsgSuppressionArticleEffectuee : MsgSuppressionArticleImpossible,
                                  ANumeroArticle);
}

// Overrides the inherited switch-off. VerifierArticle skips inactive checks, so a check that
// turned itself off would miss the articles that follow.
void TVerificationArticle::TraiterErreurVerification(TOptionsVerification*, const IPtr<IErreur>&) {}

void TVerificationArticle::GetArticle(void* AContenu) const {
  // Without a table AContenu is left untouched, which is why Article<T> starts from a
  // value-initialised record.
  if (FXiObj) FXiObj->GetContenuArticle_(FXiObj->NumArticleCourant(), AContenu);
}

const void* TVerificationArticle::ContenuArticleCourant() const {
  return FXiObj ? FXiObj->ContenuArticle_(FXiObj->NumArticleCourant()) : nullptr;
}

IPtr<IErreur> TVerificationArticle::GenerationErreurStandard(const std::string& AInfos, uint32_t ANumeroArticle) const {
  // Zero stands for "the current article", so it cannot name an article itself. With no table
  // bound, "X" gives "X (Table  ArticleNumero 0)".
  const uint32_t numero = ANumeroArticle != 0 ? ANumeroArticle : NumeroCourant();
  const std::string table = FXiObj ? FXiObj->ClassName() : std::string();
  return NouvelleErreurVerification(AInfos + " (Table " + table + " ArticleNumero " + std::to_string(numero) + ")");
}

std::string TVerificationArticle::StrNumeroArticleCourant() const {
  return " Numero = " + std::to_string(NumeroCourant());
}

void TVerificationArticle::ChainerErreurEtDetruireErreurFille(std::string& AStrErreur, IPtr<IErreur>& AErreurFille) {
  if (!AErreurFille) return;
  if (!AStrErreur.empty()) AStrErreur += "\r\n";
  AStrErreur += AErreurFille->GetMessage();
  AErreurFille = nullptr;
}

IPtr<IErreur> TVerificationArticleCorrectionSuppression::Corriger(TOptionsVerificationArticle* AOptions) {
  IPtr<IErreur> r = SuppressionArticle(NumeroCourant());
  // Raised whatever the outcome of the deletion. It ends the correction loop and makes the walk
  // skip the remaining checks for this article; the walk lowers it again before the next one.
  if (AOptions) AOptions->SetStopperVerifications(true);
  return r;
}

IPtr<IErreur> TVerificationArticleCorrectionModificationAvecNumero::Corriger(TOptionsVerificationArticle* AOptions) {
  TXiClientServeur_* xi = XiObj();
  if (!xi) return nullptr;
  // Read once, so that the copy, the rewrite and the deletion all aim at the same article even if
  // the table's current article moves in between.
  const uint32_t numero = NumeroCourant();
  // Gives the temporary buffer back on every way out, also when the mending throws. The mending
  // works on this copy, and the table changes only through ModificationArticle or
  // SuppressionArticle.
  struct Tampon {
    TXiClientServeur_* xi;
    void* contenu;
    ~Tampon() { xi->LibererBufferTmp(contenu, true); }
  } tampon{xi, xi->AllouerBufferTmp(true)};
  xi->GetContenuArticle_(numero, tampon.contenu);
  IPtr<IErreur> r;
  if (CorrigerArticleAvecNumero(tampon.contenu, numero)) {
    r = ModificationArticle(numero, tampon.contenu);
    // With the flag down, VerifierArticle tests the rewritten article again, and the other checks
    // still get their turn.
    if (AOptions) AOptions->SetStopperVerifications(false);
  } else {
    r = SuppressionArticle(numero);
    if (AOptions) AOptions->SetStopperVerifications(true);
  }
  return r;
}

bool TVerificationArticleCorrectionModification::CorrigerArticleAvecNumero(void* AArticle, uint32_t) {
  CorrigerArticle(AArticle);
  // Always true, so this variant rewrites the article and never takes the deletion branch of
  // Corriger.
  return true;
}

// ---------------------------------------------------------------------------------------------------
// The walk of a table

TSondeMessagesEnAttente DefinirSondeMessagesEnAttente(TSondeMessagesEnAttente ASonde) {
  return std::exchange(GSondeMessagesEnAttente, ASonde ? ASonde : &SondeParDefaut);
}

bool MessagesEnAttente() { return GSondeMessagesEnAttente(); }

void TVerificationArticles::VerifierLesArticles(TOptionsVerification* AOptions,
                                                const std::vector<TVerificationArticle*>& AChecks,
                                                IPtr<IErreur>& AErreur, const std::vector<uint32_t>& ANumeros,
                                                TXiClientServeur_* AXi, IVerifiable* AVerifiable) {
  if (!AOptions || !AXi || !AVerifiable) return;
  const TypeOptionsVerification enVigueur = AVerifiable->GetOptionsVerification() * AOptions->OptionsVerification();
  if (enVigueur.EstVide()) return;

  UniqueObjet<TOptionsVerificationArticle> options(Creer<TOptionsVerificationArticle>(enVigueur, false));
  std::string texte;
  // The gathered text becomes the result also when the walk ends on an exception.
  struct Resultat {
    IPtr<IErreur>& erreur;
    std::string& texte;
    // An empty text leaves the incoming error as it was, nil included. With "A" already in the
    // error and "B" gathered, the new message is "A", CR LF, "B".
    ~Resultat() {
      if (texte.empty()) return;
      std::string message = erreur ? erreur->GetMessage() + "\r\n" + texte : texte;
      erreur = NouvelleErreurVerification(message);
    }
  } resultat{AErreur, texte};

  const bool arretSurErreur = enVigueur.Contient(OV_ArretSurErreur);
  for (uint32_t numero : ANumeros) {
    // Makes the article current, which is what the checks read. The numbers were listed
    // beforehand, so one that can no longer be reached, for instance after a deletion by an
    // earlier correction, is skipped.
    if (!AXi->AccederParNumero(numero)) continue;
    // One options object serves the whole walk; without this reset, a deletion on one article
    // would cut short the checks of the next.
    options->SetStopperVerifications(false);
    bool finDuParcours = false;
    for (TVerificationArticle* check : AChecks) {
      try {
        // Findings go straight into the shared text, so what a check reported before throwing is
        // kept.
        VerifierArticle(check, options.get(), texte);
      } catch (...) {
        // A failing check must not stop the others.
      }
      if (options->StopperVerifications()) {
        // The raised flag has two readings. Under OV_ArretSurErreur it ends the whole walk;
        // otherwise, as after a deletion, only the remaining checks of this article are dropped.
        finDuParcours = arretSurErreur;
        break;
      }
    }
    // VerifierArticleSuivant is consulted only once the checks of the article are done, so a check
    // that clears it does not deprive the others of this article.
    if (finDuParcours || !options->VerifierArticleSuivant()) break;
  }
}

void TVerificationArticles::VerifierArticle(TVerificationArticle* ACheck, TOptionsVerificationArticle* AOptions,
                                            std::string& AStrErreur) {
  if (!ACheck || !AOptions || !ACheck->GetVerificationActive()) return;
  TXiClientServeur_* xi = ACheck->XiObj();
  if (!xi) return;
  // Both values are reset for each check on each article, so one check's attempts do not count
  // against the next.
  AOptions->SetNumeroCorrection(0);
  AOptions->SetVerifierCorrection(true);
  const uint32_t numero = xi->NumArticleCourant();
  // The filter is asked once, before the first test; an article rewritten by a correction is not
  // submitted to it again.
  if (IIgnorerVerificationArticle* filtre = ACheck->IgnorerVerificationArticle())
    if (filtre->EstAIgnorer(numero, xi->ContenuArticle_(numero))) return;

  const TypeOptionsVerification enVigueur = AOptions->OptionsVerification();
  // Existe ends the loop once a correction has deleted the article. For a finding mended at the
  // first attempt, the path is test, correction, test: the text gains the finding and the
  // correction's message, then the second test returns nil.
  while (AOptions->VerifierCorrection() && !AOptions->StopperVerifications() && xi->Existe(numero)) {
    IPtr<IErreur> erreur = ACheck->Tester(AOptions);
    if (!erreur) return;
    TVerificationArticle::ChainerErreurEtDetruireErreurFille(AStrErreur, erreur);
    if (enVigueur.Contient(OV_ArretSurErreur)) {
      AOptions->SetStopperVerifications(true);
      return;
    }
    if (!enVigueur.Contient(OV_AvecCorrection)) {
      // The loop condition then fails, so without correction the finding is written once.
      AOptions->SetVerifierCorrection(false);
      continue;
    }
    // A correction that does not mend its article would otherwise be retried for ever.
    if (AOptions->NumeroCorrection() >= NbMaxCorrectionsParArticle) return;
    // Counted before the call, so Corriger sees 1 on its first attempt. An article that never
    // passes gets 32 corrections and 33 tests, the last finding being recorded before the limit
    // returns.
    AOptions->SetNumeroCorrection(AOptions->NumeroCorrection() + 1);
    IPtr<IErreur> correction = ACheck->Corriger(AOptions);
    TVerificationArticle::ChainerErreurEtDetruireErreurFille(AStrErreur, correction);
  }
}

}  // namespace nv

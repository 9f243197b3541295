// Net data and net tables: writing a datum, the stored articles behind their markers, changes through
// the net layer and the initial articles (reading a datum is in net_donnees_lecture.cpp, the tables of
// transactional and single-file bases in net_donnees_trans.cpp).
#include "kernel/net_donnees.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/binary_formatter.h"
#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/garde_echec.h"
#include "core/journaux_evenements.h"
#include "kernel/base_xi.h"
#include "kernel/inspection_fichier_base.h"
#include "kernel/internal/net_donnees_outils.h"
#include "kernel/net_fichier.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/xi_client_serveur.h"

namespace nv {

using namespace internal;

// ---------------------------------------------------------------------------------------------------
// TCustomNetDonnee

TCustomNetDonnee::TCustomNetDonnee(TNetBase* ANetBase, const std::string& ANomDonnee)
    : TObjetSerialisable(false),
      FOnDelete(new TMulticastEvent<TOnDeleteCustomNetDonnee>()),
      FNomDonnee(ANomDonnee),
      FNetBase(ANetBase),
      FInfosNetBase(ANetBase) {
  // The program version this datum is created with is the base's.
  if (ANetBase) FVersionCreation = ANetBase->GetVersion();
}

TCustomNetDonnee::~TCustomNetDonnee() {
  // By now the derived parts are destroyed: a subscriber may use the pointer to recognise the
  // datum, but virtual calls on it stop at TCustomNetDonnee.
  FOnDelete->Invoke(this);
  delete FOnDelete;
}

void TCustomNetDonnee::SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                                          uint32_t ASousRelease) {
  FVersionCreation.NoVersion = AVersion;
  FVersionCreation.NoSousVersion = ASousVersion;
  FVersionCreation.NoRelease = ARelease;
  FVersionCreation.NoSousRelease = ASousRelease;
}

void TCustomNetDonnee::SetEnvoiPartiel(bool AValeur) {
  // Setting the same value again must not reach the hooks: TNetXi clears its list of idents in
  // both, so a second activation would lose the idents already added.
  if (AValeur == FEnvoiPartiel) return;
  FEnvoiPartiel = AValeur;
  if (AValeur)
    ActiverEnvoiPartiel();
  else
    DesactiverEnvoiPartiel();
}

bool TCustomNetDonnee::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IEnvoiPartiel>(this, iid, obj) || TObjetSerialisable::ObtenirInterface(iid, obj);
}

void TCustomNetDonnee::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  IPtr<IErreur> erreur;
  const std::string entete = Texte(MsgErreurSerialisationNetDonnee, {FNomDonnee});
  // The four steps share one error, and whatever is in it after the last step is raised as a
  // single exception under the heading that names the datum.
  Etape([&](IPtr<IErreur>& e) { FaireAvantEcritureDonnee(e); }, erreur, entete);
  Etape([&](IPtr<IErreur>& e) { EcrireEntete(AFormatter, e); }, erreur, entete);
  Etape([&](IPtr<IErreur>& e) { EcrireDonnees(AFormatter, e); }, erreur, entete);
  Etape([&](IPtr<IErreur>& e) { FaireApresEcritureDonnee(e); }, erreur, entete);
  if (erreur) LeverAvecResultat<EExceptionSerializationNetDonnee>(erreur);
}

void TCustomNetDonnee::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  IPtr<IErreur> erreur;
  const std::string entete = Texte(MsgErreurDeserialisationNetDonnee, {FNomDonnee});
  // Mirrors SerialiserTout: the header is read before the data because it was written first.
  Etape([&](IPtr<IErreur>& e) { FaireAvantLectureDonnee(e); }, erreur, entete);
  Etape([&](IPtr<IErreur>& e) { LireEntete(AFormatter, e); }, erreur, entete);
  Etape([&](IPtr<IErreur>& e) { LireDonnees(AFormatter, e); }, erreur, entete);
  Etape([&](IPtr<IErreur>& e) { FaireApresLectureDonnee(e); }, erreur, entete);
  if (erreur) LeverAvecResultat<EExceptionDeserializationNetDonnee>(erreur);
}

// ---------------------------------------------------------------------------------------------------
// TGestionnaireArticlesInitiaux

bool TGestionnaireArticlesInitiaux::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IGestionnaireArticlesInitiaux>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

// ---------------------------------------------------------------------------------------------------
// TCustomNetTable

TCustomNetTable::TCustomNetTable(TNetBase* ANetBase, const std::string& ANomTable)
    : TCustomNetDonnee(ANetBase, ANomTable) {}

void TCustomNetTable::AfterConstruction() {
  TCustomNetDonnee::AfterConstruction();
  FInfosArticle = TypeInfosArticle{};
  // Called here and not in the constructor, where a virtual call would not yet reach the derived
  // table's version.
  InitialiserInfosArticle(FInfosArticle);
  // A negative size would become a huge one in the size_t conversion below; it is brought to 0,
  // which gives an empty buffer.
  if (FInfosArticle.TailleNetArticle < 0) FInfosArticle.TailleNetArticle = 0;
  FBufferNetArticle.assign(static_cast<size_t>(FInfosArticle.TailleNetArticle), 0);
  // The checker of base files judges the journal's article blocks of this class by it.
  NoterDispositionNetArticle(ClassType().Nom, FInfosArticle.TailleNetArticlePersistanteFixe);
}

void TCustomNetTable::FaireApresLectureDonnee(IPtr<IErreur>& AErreur) {
  TCustomNetDonnee::FaireApresLectureDonnee(AErreur);
  // After a failed read the table may be incomplete, so no initial article is looked for or
  // created.
  if (AErreur) return;
  bool chercherSeulement = false;
  // A base being loaded from a stream, or one whose rank is not 0, only looks for its initial
  // articles. Without the interface the flag stays false and they may be created.
  if (IInfosNetBase* infos = InfosNetBase())
    chercherSeulement = infos->GetEtatsBase().Contient(ebEnChargementDepuisStream) || infos->GetRangBase() != 0;
  GererArticlesInitiaux(chercherSeulement);
}

void TCustomNetTable::GererArticlesInitiaux(bool AChercherSeulement) {
  if (!FGestionnaireArticlesInitiaux) return;
  std::string echec;
  try {
    // Counted before the manager runs, since the next two calls may add articles:
    // GererArticlesExemples receives the number found at the start.
    const uint32_t nombre = GetNombreArticles();
    FGestionnaireArticlesInitiaux->GererArticleVide(AChercherSeulement);
    FGestionnaireArticlesInitiaux->GererArticlesPreExistants(AChercherSeulement);
    if (!AChercherSeulement) FGestionnaireArticlesInitiaux->GererArticlesExemples(nombre);
    return;
  } catch (const std::exception& e) {
    echec = e.what();
  } catch (...) {
    echec = MsgExceptionInconnue;
  }
  // The initial articles never stop a base from opening, but a manager that failed leaves reserved
  // numbers unset: the operator is told.
  try {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(CategorieJournalBase, PrioriteAnomalie,
                                 Texte(MsgArticlesInitiauxEnEchec, {NomDonnee()}), echec, 1);
  } catch (...) {
  }
}

void TCustomNetTable::SauverInfos(TAssociationStringObject* AInfos) {
  if (!AInfos) return;
  TInfoCustomNetTable* infos = CreerInfos();
  // A table that gives no infos object leaves no entry, and RestaurerInfos then has nothing to
  // restore.
  if (!infos) return;
  SauverInfosDans(infos);
  AInfos->SetValeur(NomDonnee(), infos);
}

void TCustomNetTable::RestaurerInfos(TAssociationStringObject* AInfos) {
  if (!AInfos) return;
  // The conversion gives null for an entry of another class as well, and the table then keeps its
  // present state.
  auto* infos = ConversionDynamique<TInfoCustomNetTable>(AInfos->GetValeur(NomDonnee()));
  if (infos) RestaurerInfosDepuis(infos);
}

// ---------------------------------------------------------------------------------------------------
// TNetXi

TNetXi::TNetXi(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const std::string& ANomTable)
    : TCustomNetTable(ANetBase, ANomTable), FXi(AXi), FBaseXi(ABaseXi) {
  // The in-memory table has one persistence link. A non-owning copy leaves it to the owner, and
  // the flag reminds the destructor whether this object ever took it.
  if (FXi && !BaseDansEtat(ebCopieNonProprietaire)) {
    FXi->SetPersistance(static_cast<IPersistanceXi*>(this));
    FPersistanceEnregistree = true;
  }
  if (ANetBase) FSessionDeTravail = ANetBase->SessionDeTravail();
}

TNetXi::~TNetXi() {
  // The link is cleared only if it still leads here, so destroying an older net table does not
  // detach the one that replaced it. The double cast gives the same IInterface address as the one
  // registered.
  if (FPersistanceEnregistree && FXi &&
      FXi->GetPersistance() == static_cast<IInterface*>(static_cast<IPersistanceXi*>(this)))
    FXi->SetPersistance(nullptr);
}

bool TNetXi::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IPersistanceXi>(this, iid, obj) || TCustomNetTable::ObtenirInterface(iid, obj);
}

bool TNetXi::BaseDansEtat(TypeEtatBase AEtat) const {
  // The base answers for itself without the interface's call: it is the object behind the interface
  // (both are given once by the constructor), and its states are its own (asked once per replayed
  // command).
  if (TNetBase* base = NetBase()) return base->EstDansEtat(AEtat);
  IInfosNetBase* infos = InfosNetBase();
  return infos && infos->GetEtatsBase().Contient(AEtat);
}

// The Net methods do the same work as CreerArticle, ModifierArticle and DetruireArticle, but raise
// the returned error instead of handing it over.
uint32_t TNetXi::NetCreerArticle(void* AContenu) {
  uint32_t numero = 0;
  IPtr<IErreur> erreur = CreerArticle(AContenu, numero);
  if (erreur) erreur->DeclencherException();
  return numero;
}

void TNetXi::NetModifierArticle(uint32_t ANumero, void* AContenu) {
  IPtr<IErreur> erreur = ModifierArticle(ANumero, AContenu);
  if (erreur) erreur->DeclencherException();
}

void TNetXi::NetDetruireArticle(uint32_t ANumero) {
  IPtr<IErreur> erreur = DetruireArticle(ANumero);
  if (erreur) erreur->DeclencherException();
}

bool TNetXi::EstNetArticleVide(TOctetsNetArticle ANetArticle) {
  // A stored article almost never starts with 0xFF: most answers come from the first byte.
  if (!ANetArticle.empty() && ANetArticle.front() != 0xFF) return false;
  // An empty span passes both tests and counts as empty. FF FF 00 gets past the first octet and is
  // refused here, at the third.
  return std::all_of(ANetArticle.begin(), ANetArticle.end(), [](uint8_t o) { return o == 0xFF; });
}

TBinaryFormatter* TNetXi::FormatterConcret(IFormatter* AFormatter) const {
  // While the formatter is the one noted for the loop, its conversion is taken from FConcretBoucle
  // instead of being done again for each article.
  return AFormatter == FFormatterBoucle ? FConcretBoucle : FConversionFormatter(AFormatter);
}

TOctetsNetArticle TNetXi::LireNetArticle_(IFormatter* AFormatter, TByteDynArray& ATampon) {
  // A table without a fixed stored size reads nothing here, and the buffer comes back as the
  // caller gave it.
  if (!FInfosArticle.TailleNetArticlePersistanteFixe) return ATampon;
  const int32_t taille = TailleNetArticle();
  // When the formatter can show the octets in place, the span returned points to them and ATampon
  // is left as it was. Callers must use the returned span, not the buffer.
  if (TBinaryFormatter* concret = FormatterConcret(AFormatter))
    if (const uint8_t* octets = concret->LireEnPlace(taille)) return {octets, static_cast<size_t>(taille)};
  ATampon.resize(static_cast<size_t>(taille));
  IPtr<IBinaryFormatter> binaire = AFormatter == FFormatterBoucle ? FBinaireBoucle : Binaire(AFormatter);
  // Without a binary interface the count is -1, which fails the next test like a short read: 20
  // octets out of 24 raise.
  const int32_t lu = binaire ? Transfert([&] { return binaire->ReadBuffer(ATampon.data(), taille); }) : -1;
  if (lu != taille) LeverAvecErreur<EExceptionLectureFichier>(Texte(MsgErreurLectureNetArticle, {NomDonnee()}));
  return ATampon;
}

void TNetXi::EcrireNetArticle_(IFormatter* AFormatter, const TByteDynArray& ANetArticle) {
  if (!FInfosArticle.TailleNetArticlePersistanteFixe) return;
  const int32_t taille = TailleNetArticle();
  IPtr<IBinaryFormatter> binaire = AFormatter == FFormatterBoucle ? FBinaireBoucle : Binaire(AFormatter);
  int32_t ecrit = -1;
  // A buffer of the wrong size is not written at all: the count stays -1 and the exception comes
  // before any octet reaches the stream.
  if (binaire && ANetArticle.size() == static_cast<size_t>(taille))
    ecrit = Transfert([&] { return binaire->WriteBuffer(ANetArticle.data(), taille); });
  if (ecrit != taille) LeverAvecErreur<EExceptionEcritureFichier>(Texte(MsgErreurEcritureNetArticle, {NomDonnee()}));
}

std::string TNetXi::StrTexteErreurArticleInexistant() {
  return Texte(MsgArticleInexistantTable, {NomDonnee(), ClassName()});
}

TCardinalDynArray TNetXi::GetTableauDArticles() { return FXi ? FXi->NumerosArticles() : TCardinalDynArray(); }

uint32_t TNetXi::GetNombreArticles() { return FXi ? FXi->NombreArticles() : 0; }

void TNetXi::SauverArticleCourant() {
  if (FXi) FXi->SauverCourant();
}

void TNetXi::RestaurerArticleCourant() {
  if (FXi) FXi->RestaurerCourant();
}

// The list starts empty on each change of mode, so idents gathered for one partial sending do not
// leak into the next.
void TNetXi::ActiverEnvoiPartiel() { FTableauArticles.Clear(); }
void TNetXi::DesactiverEnvoiPartiel() { FTableauArticles.Clear(); }

bool TNetXi::AjouterIdentAEnvoyer(uint32_t AIdent) { return FTableauArticles.Add(AIdent); }

bool TNetXi::IdentAEnvoyerExiste(uint32_t AIdent) const {
  // Find needs somewhere to put the position; only its answer matters here.
  int32_t p;
  return FTableauArticles.Find(AIdent, p);
}

uint32_t TNetXi::GetIdentAEnvoyer(int32_t AIndice) const { return FTableauArticles.GetItem(AIndice); }

int32_t TNetXi::NombreElementsAEnvoyer() const { return FTableauArticles.Count(); }

void TNetXi::AjouterErreurDeserialisation(IPtr<IErreur>& AErreur, const std::string& ATexte) {
  AjouterSousErreur(NouvelleErreur(ATexte), AErreur,
                    Texte(MsgErreurConversionDeserialisation, {NomDonnee(), ClassName()}));
}

void TNetXi::AjouterErreurSerialisation(IPtr<IErreur>& AErreur, const std::string& ATexte) {
  AjouterSousErreur(NouvelleErreur(ATexte), AErreur, Texte(MsgErreurConversionSerialisation, {NomDonnee()}));
}

bool TNetXi::NetArticleCopiable() const {
  // Says whether the stored article and the in-memory record can be copied octet for octet. This
  // needs the record itself as stored form, a fixed size, and content without managed fields.
  if (!FInfosArticle.NetArticleEstLeRecord || !FInfosArticle.TailleNetArticlePersistanteFixe || !FXi) return false;
  const TypeGestionContenuArticle& gestion = FXi->GestionContenu();
  const int32_t taille = FInfosArticle.TailleNetArticle;
  const int32_t offsetIdent = FXi->OffsetIdent();
  // The ident, if there is one, must be indexed and lie wholly inside the record. For 16 octets
  // its four octets can start at offset 12 at the latest; a negative offset means no ident and
  // passes.
  return taille > 0 && !gestion.FIsManaged && gestion.FTailleContenu == taille &&
         (offsetIdent < 0 || (FXi->IndexParIdent() && offsetIdent <= taille - static_cast<int32_t>(sizeof(uint32_t))));
}

uint32_t TNetXi::IdentArticle_(const void* AXiArticle) const {
  return (FXi && AXiArticle && FXi->OffsetIdent() >= 0) ? FXi->GetIdent_(AXiArticle) : 0;
}

bool TNetXi::ArticleExiste(uint32_t ANumero, const void*& AArticle) const {
  // Cleared first, so a caller that ignores a false answer finds null and not an old pointer.
  // Number 0 is never an article.
  AArticle = nullptr;
  if (!FXi || ANumero == 0 || !FXi->Existe(ANumero)) return false;
  AArticle = FXi->ContenuArticle_(ANumero);
  return true;
}

bool TNetXi::VerifierReferencementNumero(uint32_t ANumero) const { return FXi && FXi->ExisteOuNul(ANumero); }

void TNetXi::ClearNetArticle(TByteDynArray& ANetArticle, bool AFill, uint8_t AByte) {
  // Finalised before the octets are overwritten: whatever the old content holds would otherwise be
  // lost without being released.
  if (FInfosArticle.NetArticleAvecFinalisation) FinaliserNetArticle(ANetArticle);
  // Without AFill only the finalisation takes place, and the buffer keeps its size and octets.
  if (!AFill) return;
  ANetArticle.resize(static_cast<size_t>(TailleNetArticle()));
  std::fill(ANetArticle.begin(), ANetArticle.end(), AByte);
}

void TNetXi::SerialisationXiArticle(uint32_t ANumeroArticle, uint32_t& AIdent, TByteDynArray& ANetArticle) {
  AIdent = 0;
  const void* article = nullptr;
  // For an absent article the ident is 0 and ANetArticle is not touched, so the caller has to test
  // the ident or know that the article exists.
  if (!ArticleExiste(ANumeroArticle, article)) return;
  ANetArticle.assign(static_cast<size_t>(TailleNetArticle()), 0);
  IPtr<IErreur> erreur = SerialiserArticle_(article, ANetArticle, TypeNetCommande::M, ANumeroArticle);
  if (erreur) LeverAvecResultat<EExceptionSerialisationArticle>(erreur);
  AIdent = IdentArticle_(article);
}

// --- Writing --------------------------------------------------------------------------------------------

void TNetXi::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // Counted before the parent writes, because the header announces this number ahead of the
  // articles. EcrireDonnees checks it again.
  FNbArticles = EnvoiPartiel() ? NombreArticlesPartielsEcrits() : static_cast<int32_t>(GetNombreArticles());
  TCustomNetTable::SerialiserTout(AFormatter, AFormat);
}

int32_t TNetXi::NombreArticlesPartielsEcrits() const {
  if (!FXi) return 0;
  int32_t n = 0;
  for (uint32_t ident : FTableauArticles)
    if (FXi->IdentEnNumero(ident) != 0) ++n;
  return n;
}

void TNetXi::EcrireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!AFormatter || !FXi) return;
  std::vector<uint32_t> numeros;
  if (EnvoiPartiel()) {
    for (uint32_t ident : FTableauArticles)
      if (const uint32_t numero = FXi->IdentEnNumero(ident)) numeros.push_back(numero);
  } else {
    // A full writing follows the order of the idents and not that of the article numbers.
    ListeCardinal liste;
    FXi->ListeArticlesParIdent(liste);
    numeros = liste.ToArray();
  }
  // The header announced FNbArticles articles: a reader expects exactly that many.
  if (static_cast<int32_t>(numeros.size()) != FNbArticles)
    LeverAvecErreur<EExceptionEcritureFichier>(Texte(MsgNombreArticlesDifferent, {NomDonnee()}));
  const std::string entete = Texte(MsgErreurEcritureDonneesTable, {NomDonnee()});
  // Lives as long as the loop, so that the formatter's conversions need not be repeated for each
  // article.
  TBoucleArticles boucle(this, AFormatter);
  for (uint32_t numero : numeros) {
    IPtr<IErreur> erreur = EcrireArticle(AFormatter, numero);
    // An article that cannot be converted does not stop the others: its error joins the list under
    // the table's heading, and its marker still fills its place.
    if (erreur) AjouterSousErreur(erreur, AErreur, entete);
  }
}

IPtr<IErreur> TNetXi::EcrireArticle(IFormatter* AFormatter, uint32_t ANumero) {
  IPtr<IErreur> erreur;
  // Zeroed for each article, so that octets the conversion does not set never carry values of the
  // previous article into the file.
  ClearNetArticle(FBufferNetArticle, true, 0);
  const void* article = nullptr;
  if (!ArticleExiste(ANumero, article)) return NouvelleErreur(MsgDemandeEcritureArticleInexistant);
  bool converti = false;
  // A failed conversion may come back as an error or as an exception. Both end up in erreur, so
  // that the marker below is still written.
  try {
    erreur = SerialiserArticle_(article, FBufferNetArticle, TypeNetCommande::M, ANumero);
    converti = !erreur;
  } catch (const EExceptionSerialisationArticle& e) {
    IPtr<IResultat> r = e.GetResultat();
    erreur = NouvelleErreur(r ? r->GetMessage() : e.Message());
  } catch (const std::exception& e) {
    erreur = NouvelleErreur(std::string(MsgExceptionEgal) + e.what());
  }
  // A conversion that stopped half-way may have left content in the buffer, which is finalised
  // here since the writing branch will not do it.
  if (!converti) ClearNetArticle(FBufferNetArticle, false, 0);
  // The marker goes before the article and tells whether its octets follow. An unconverted article
  // leaves just the marker, so the number of markers still matches the number announced.
  const uint32_t canary = converti ? CanaryArticleEcrit : CanaryArticleNonEcrit;
  // A stream that refuses the marker raises at once: unlike a conversion error, it concerns
  // everything still to be written.
  if (Transfert([&] { return AFormatter->WriteCardinal(canary); }) < 0)
    LeverAvecErreur<EExceptionEcritureFichier>(Texte(MsgErreurEcritureNetArticle, {NomDonnee()}));
  if (converti) {
    {
      // Covers an exception during the write; the normal path finalises after the block. Either
      // way the buffer is emptied of what it holds before the next article.
      auto vidage = EnCasDEchec([&] { ClearNetArticle(FBufferNetArticle, false, 0); });
      EcrireNetArticle_(AFormatter, FBufferNetArticle);
    }
    ClearNetArticle(FBufferNetArticle, false, 0);
  }
  return erreur;
}

// --- Changes through the net layer ----------------------------------------------------------------------

IPtr<IErreur> TNetXi::CreerArticle(void* AContenu, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  if (!FXi) return NouvelleErreur(StrTexteErreurArticleInexistant());
  const bool avecIdent = FXi->OffsetIdent() >= 0;
  // The next ident is only proposed here: with the counter at 41 the article gets 42, and the
  // counter is not moved until the creation succeeds.
  const uint32_t ident = FXi->CompteurIdent() + 1;
  // Set before the hook, which therefore sees the article with its future ident.
  if (avecIdent) FXi->SetIdent_(AContenu, ident);
  FaireAvantNetModificationArticle(TypeNetCommande::C, 0, AContenu);
  const uint32_t numero = FXi->CreerArticle_Untyped(AContenu);
  // Number 0 means that the table refused the article. The function leaves before any command is
  // made, and ANumeroCree stays 0.
  if (numero == 0) {
    auto* resultat = nv::Creer<TResultatBaseCreationImpossible>();
    IPtr<IErreur> erreur(resultat);
    resultat->SetTables(this, FXi);
    // The index is named in the result only for this code and when the table knows which index
    // refused the article.
    if (FXi->Resultat() == -2 && FXi->IndexErreur())
      resultat->SetIdentifiantIndexErreur(std::to_string(FXi->IndexErreur()->Identifiant()));
    return erreur;
  }
  ANumeroCree = numero;
  // The counter only moves forward here. If the table has already reached 42 or more during the
  // creation, it is left as it is.
  if (avecIdent && ident > FXi->CompteurIdent()) FXi->SetCompteurIdent(ident);
  // The command needs the number of the article, so it comes after the creation. The hook that
  // follows runs when the change is already recorded.
  NetModifier(TypeNetCommande::C, numero);
  if (FSessionDeTravail) FSessionDeTravail->DeclencherSessionModifiee();
  FaireApresNetModificationArticle(TypeNetCommande::C, numero);
  // The caller's record is filled again from the table, so it shows the article as stored, with
  // what the table or the hooks may have changed.
  FXi->GetContenuArticle_(numero, AContenu);
  return nullptr;
}

IPtr<IErreur> TNetXi::ModifierArticle(uint32_t ANumero, void* AContenu) {
  if (!FXi) return NouvelleErreur(StrTexteErreurArticleInexistant());
  FaireAvantNetModificationArticle(TypeNetCommande::M, ANumero, AContenu);
  // A refusal leaves before the command and the session event, so neither reports a change that
  // did not happen.
  if (!FXi->ModifierArticle_Untyped(ANumero, AContenu)) {
    auto* resultat = nv::Creer<TResultatBaseModificationImpossible>();
    IPtr<IErreur> erreur(resultat);
    resultat->SetTables(this, FXi);
    if (FXi->Resultat() == -5 && FXi->IndexErreur())
      resultat->SetIdentifiantIndexErreur(std::to_string(FXi->IndexErreur()->Identifiant()));
    return erreur;
  }
  NetModifier(TypeNetCommande::M, ANumero);
  if (FSessionDeTravail) FSessionDeTravail->DeclencherSessionModifiee();
  FaireApresNetModificationArticle(TypeNetCommande::M, ANumero);
  // As in CreerArticle, the caller gets back the content the table really holds.
  FXi->GetContenuArticle_(ANumero, AContenu);
  return nullptr;
}

IPtr<IErreur> TNetXi::DetruireArticle(uint32_t ANumero) {
  if (!FXi) return NouvelleErreur(StrTexteErreurArticleInexistant());
  // An exception from the hook before the deletion is kept and raised at the end: it does not
  // prevent the deletion, whose command and events must stay consistent with the table.
  std::exception_ptr exceptionHook;
  {
    // The hook is given a temporary record instead of the article's content. The block ends its
    // life before the deletion starts.
    TRecordTmp vide(FXi);
    try {
      FaireAvantNetModificationArticle(TypeNetCommande::S, ANumero, vide.Contenu());
    } catch (...) {
      exceptionHook = std::current_exception();
    }
  }
  // The command snapshots the article before it disappears.
  NetModifier(TypeNetCommande::S, ANumero);
  IPtr<IErreur> erreur;
  const bool detruit = FXi->DetruireArticle(ANumero);
  // The command was made before the outcome was known, so the result is passed on here, for a
  // refusal as well as for a success.
  TerminerNetSuppression(detruit);
  if (detruit) {
    if (FSessionDeTravail) FSessionDeTravail->DeclencherSessionModifiee();
    FaireApresNetModificationArticle(TypeNetCommande::S, ANumero);
  } else {
    auto* resultat = nv::Creer<TResultatBaseSuppressionImpossible>();
    erreur = IPtr<IErreur>(resultat);
    resultat->SetTables(this, FXi);
  }
  // Raised once the deletion is finished. It takes precedence over erreur, which is then not
  // returned.
  if (exceptionHook) std::rethrow_exception(exceptionHook);
  return erreur;
}

IPtr<IErreur> TNetXi::Creer() {
  if (!FXi || !FXi->Fenetre()) return NouvelleErreur(StrTexteErreurArticleInexistant());
  TRecordTmp copie(FXi);
  // The window is copied before RollbackCourant, which drops the edit in progress; in the other
  // order the entered values would be lost. The copy goes through the table's own procedure, as
  // the content may be managed.
  FXi->GestionContenu().FProcCopie(FXi->Fenetre(), copie.Contenu());
  FXi->RollbackCourant();
  uint32_t numero = 0;
  IPtr<IErreur> erreur = CreerArticle(copie.Contenu(), numero);
  // The table is placed on the new article only after a success; after a refusal the error goes
  // back without a move.
  if (!erreur) FXi->AccederParNumero(numero);
  return erreur;
}

IPtr<IErreur> TNetXi::Modifier() {
  if (!FXi || !FXi->Fenetre()) return NouvelleErreur(StrTexteErreurArticleInexistant());
  TRecordTmp copie(FXi);
  // Same order as in Creer: copy the edit, drop it, then pass the copy to ModifierArticle, so the
  // hooks and the command see one ordinary change by number.
  FXi->GestionContenu().FProcCopie(FXi->Fenetre(), copie.Contenu());
  FXi->RollbackCourant();
  return ModifierArticle(FXi->NumArticleCourant(), copie.Contenu());
}

IPtr<IErreur> TNetXi::Detruire() {
  if (!FXi) return NouvelleErreur(StrTexteErreurArticleInexistant());
  // No window is needed to delete, so unlike Creer and Modifier only the table is tested; the
  // current number designates the article.
  return DetruireArticle(FXi->NumArticleCourant());
}

}  // namespace nv

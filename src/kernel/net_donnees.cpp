// Net data and net tables: writing and reading a datum, the stored articles behind their markers,
// changes through the net layer and the initial articles (the tables of transactional and single-file
// bases are in net_donnees_trans.cpp).
#include "kernel/net_donnees.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <utility>

#include "core/binary_formatter.h"
#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "core/journaux_evenements.h"
#include "core/octets.h"
#include "kernel/base_xi.h"
#include "kernel/internal/net_donnees_outils.h"
#include "kernel/net_fichier.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/remplissage_lots.h"
#include "kernel/xi_client_serveur.h"

namespace nv {

using namespace internal;

// For the time of a loop over the articles of a table: the loop's formatter and its binary interface,
// so that each article reuses the lookup. The previous pair is put back at the end (a loop started
// inside another one leaves it as it was).
class TBoucleArticles {
 public:
  TBoucleArticles(TNetXi* ATable, IFormatter* AFormatter)
      : FTable(ATable),
        FFormatterAvant(ATable->FFormatterBoucle),
        FBinaireAvant(ATable->FBinaireBoucle),
        FConcretAvant(ATable->FConcretBoucle) {
    FTable->FBinaireBoucle = Binaire(AFormatter);
    FTable->FConcretBoucle = ATable->FormatterConcret(AFormatter);
    FTable->FFormatterBoucle = AFormatter;
  }
  ~TBoucleArticles() {
    FTable->FFormatterBoucle = FFormatterAvant;
    FTable->FBinaireBoucle = std::move(FBinaireAvant);
    FTable->FConcretBoucle = FConcretAvant;
  }
  TBoucleArticles(const TBoucleArticles&) = delete;
  TBoucleArticles& operator=(const TBoucleArticles&) = delete;

 private:
  TNetXi* FTable;
  IFormatter* FFormatterAvant;
  IPtr<IBinaryFormatter> FBinaireAvant;
  TBinaryFormatter* FConcretAvant;
};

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
  Etape([&](IPtr<IErreur>& e) { FaireAvantEcritureDonnee(e); }, erreur, entete);
  Etape([&](IPtr<IErreur>& e) { EcrireEntete(AFormatter, e); }, erreur, entete);
  Etape([&](IPtr<IErreur>& e) { EcrireDonnees(AFormatter, e); }, erreur, entete);
  Etape([&](IPtr<IErreur>& e) { FaireApresEcritureDonnee(e); }, erreur, entete);
  if (erreur) LeverAvecResultat<EExceptionSerializationNetDonnee>(erreur);
}

void TCustomNetDonnee::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  IPtr<IErreur> erreur;
  const std::string entete = Texte(MsgErreurDeserialisationNetDonnee, {FNomDonnee});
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
  InitialiserInfosArticle(FInfosArticle);
  if (FInfosArticle.TailleNetArticle < 0) FInfosArticle.TailleNetArticle = 0;
  FBufferNetArticle.assign(static_cast<size_t>(FInfosArticle.TailleNetArticle), 0);
}

void TCustomNetTable::FaireApresLectureDonnee(IPtr<IErreur>& AErreur) {
  TCustomNetDonnee::FaireApresLectureDonnee(AErreur);
  if (AErreur) return;
  bool chercherSeulement = false;
  if (IInfosNetBase* infos = InfosNetBase())
    chercherSeulement = infos->GetEtatsBase().Contient(ebEnChargementDepuisStream) || infos->GetRangBase() != 0;
  GererArticlesInitiaux(chercherSeulement);
}

void TCustomNetTable::GererArticlesInitiaux(bool AChercherSeulement) {
  if (!FGestionnaireArticlesInitiaux) return;
  std::string echec;
  try {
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
  if (!infos) return;
  SauverInfosDans(infos);
  AInfos->SetValeur(NomDonnee(), infos);
}

void TCustomNetTable::RestaurerInfos(TAssociationStringObject* AInfos) {
  if (!AInfos) return;
  auto* infos = ConversionDynamique<TInfoCustomNetTable>(AInfos->GetValeur(NomDonnee()));
  if (infos) RestaurerInfosDepuis(infos);
}

// ---------------------------------------------------------------------------------------------------
// TNetXi

TNetXi::TNetXi(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const std::string& ANomTable)
    : TCustomNetTable(ANetBase, ANomTable), FXi(AXi), FBaseXi(ABaseXi) {
  if (FXi && !BaseDansEtat(ebCopieNonProprietaire)) {
    FXi->SetPersistance(static_cast<IPersistanceXi*>(this));
    FPersistanceEnregistree = true;
  }
  if (ANetBase) FSessionDeTravail = ANetBase->SessionDeTravail();
}

TNetXi::~TNetXi() {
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
  return std::all_of(ANetArticle.begin(), ANetArticle.end(), [](uint8_t o) { return o == 0xFF; });
}

TBinaryFormatter* TNetXi::FormatterConcret(IFormatter* AFormatter) const {
  return AFormatter == FFormatterBoucle ? FConcretBoucle : FConversionFormatter(AFormatter);
}

TOctetsNetArticle TNetXi::LireNetArticle_(IFormatter* AFormatter, TByteDynArray& ATampon) {
  if (!FInfosArticle.TailleNetArticlePersistanteFixe) return ATampon;
  const int32_t taille = TailleNetArticle();
  if (TBinaryFormatter* concret = FormatterConcret(AFormatter))
    if (const uint8_t* octets = concret->LireEnPlace(taille)) return {octets, static_cast<size_t>(taille)};
  ATampon.resize(static_cast<size_t>(taille));
  IPtr<IBinaryFormatter> binaire = AFormatter == FFormatterBoucle ? FBinaireBoucle : Binaire(AFormatter);
  const int32_t lu = binaire ? Transfert([&] { return binaire->ReadBuffer(ATampon.data(), taille); }) : -1;
  if (lu != taille) LeverAvecErreur<EExceptionLectureFichier>(Texte(MsgErreurLectureNetArticle, {NomDonnee()}));
  return ATampon;
}

void TNetXi::EcrireNetArticle_(IFormatter* AFormatter, const TByteDynArray& ANetArticle) {
  if (!FInfosArticle.TailleNetArticlePersistanteFixe) return;
  const int32_t taille = TailleNetArticle();
  IPtr<IBinaryFormatter> binaire = AFormatter == FFormatterBoucle ? FBinaireBoucle : Binaire(AFormatter);
  int32_t ecrit = -1;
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

void TNetXi::ActiverEnvoiPartiel() { FTableauArticles.Clear(); }
void TNetXi::DesactiverEnvoiPartiel() { FTableauArticles.Clear(); }

bool TNetXi::AjouterIdentAEnvoyer(uint32_t AIdent) { return FTableauArticles.Add(AIdent); }

bool TNetXi::IdentAEnvoyerExiste(uint32_t AIdent) const {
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

uint32_t TNetXi::IdentArticle_(const void* AXiArticle) const {
  return (FXi && AXiArticle && FXi->OffsetIdent() >= 0) ? FXi->GetIdent_(AXiArticle) : 0;
}

bool TNetXi::ArticleExiste(uint32_t ANumero, const void*& AArticle) const {
  AArticle = nullptr;
  if (!FXi || ANumero == 0 || !FXi->Existe(ANumero)) return false;
  AArticle = FXi->ContenuArticle_(ANumero);
  return true;
}

bool TNetXi::VerifierReferencementNumero(uint32_t ANumero) const { return FXi && FXi->ExisteOuNul(ANumero); }

void TNetXi::ClearNetArticle(TByteDynArray& ANetArticle, bool AFill, uint8_t AByte) {
  if (FInfosArticle.NetArticleAvecFinalisation) FinaliserNetArticle(ANetArticle);
  if (!AFill) return;
  ANetArticle.resize(static_cast<size_t>(TailleNetArticle()));
  std::fill(ANetArticle.begin(), ANetArticle.end(), AByte);
}

void TNetXi::SerialisationXiArticle(uint32_t ANumeroArticle, uint32_t& AIdent, TByteDynArray& ANetArticle) {
  AIdent = 0;
  const void* article = nullptr;
  if (!ArticleExiste(ANumeroArticle, article)) return;
  ANetArticle.assign(static_cast<size_t>(TailleNetArticle()), 0);
  IPtr<IErreur> erreur = SerialiserArticle_(article, ANetArticle, TypeNetCommande::M, ANumeroArticle);
  if (erreur) LeverAvecResultat<EExceptionSerialisationArticle>(erreur);
  AIdent = IdentArticle_(article);
}

// --- Writing --------------------------------------------------------------------------------------------

void TNetXi::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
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
    ListeCardinal liste;
    FXi->ListeArticlesParIdent(liste);
    numeros = liste.ToArray();
  }
  // The header announced FNbArticles articles: a reader expects exactly that many.
  if (static_cast<int32_t>(numeros.size()) != FNbArticles)
    LeverAvecErreur<EExceptionEcritureFichier>(Texte(MsgNombreArticlesDifferent, {NomDonnee()}));
  const std::string entete = Texte(MsgErreurEcritureDonneesTable, {NomDonnee()});
  TBoucleArticles boucle(this, AFormatter);
  for (uint32_t numero : numeros) {
    IPtr<IErreur> erreur = EcrireArticle(AFormatter, numero);
    if (erreur) AjouterSousErreur(erreur, AErreur, entete);
  }
}

IPtr<IErreur> TNetXi::EcrireArticle(IFormatter* AFormatter, uint32_t ANumero) {
  IPtr<IErreur> erreur;
  ClearNetArticle(FBufferNetArticle, true, 0);
  const void* article = nullptr;
  if (!ArticleExiste(ANumero, article)) return NouvelleErreur(MsgDemandeEcritureArticleInexistant);
  bool converti = false;
  try {
    erreur = SerialiserArticle_(article, FBufferNetArticle, TypeNetCommande::M, ANumero);
    converti = !erreur;
  } catch (const EExceptionSerialisationArticle& e) {
    IPtr<IResultat> r = e.GetResultat();
    erreur = NouvelleErreur(r ? r->GetMessage() : e.Message());
  } catch (const std::exception& e) {
    erreur = NouvelleErreur(std::string(MsgExceptionEgal) + e.what());
  }
  if (!converti) ClearNetArticle(FBufferNetArticle, false, 0);
  const uint32_t canary = converti ? CanaryArticleEcrit : CanaryArticleNonEcrit;
  if (Transfert([&] { return AFormatter->WriteCardinal(canary); }) < 0)
    LeverAvecErreur<EExceptionEcritureFichier>(Texte(MsgErreurEcritureNetArticle, {NomDonnee()}));
  if (converti) {
    try {
      EcrireNetArticle_(AFormatter, FBufferNetArticle);
    } catch (...) {
      ClearNetArticle(FBufferNetArticle, false, 0);
      throw;
    }
    ClearNetArticle(FBufferNetArticle, false, 0);
  }
  return erreur;
}

// --- Reading --------------------------------------------------------------------------------------------

namespace {

// The article marker read (ALu false when it could not be read): true for a written article, false
// with the error for one never written; anything else raises.
bool VerifierCanary(uint32_t ACanary, bool ALu, const std::string& ANomDonnee, IPtr<IErreur>& AErreur) {
  if (ACanary == CanaryArticleEcrit && ALu) return true;
  if (!ALu || ACanary != CanaryArticleNonEcrit)
    LeverAvecErreur<EExceptionLectureFichier>(Texte(MsgCanaryNonVerifie, {ANomDonnee}));
  AErreur = NouvelleErreur(Texte(MsgArticleNonEcrit, {ANomDonnee}));
  return false;
}

}  // namespace

void TNetXi::LireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!AFormatter) return;
  const std::string entete = Texte(MsgLireDonneeErreurChargement, {NomDonnee()});
  TBoucleArticles boucle(this, AFormatter);
  // Room for the articles at once, for no more than the bytes left can hold (the count is the file's).
  if (FXi && FNbArticles > 0 && FInfosArticle.TailleNetArticlePersistanteFixe) {
    const int64_t parArticle = std::max(1, TailleNetArticle() + (FInfosArticle.GestionCanaryArticle ? 4 : 0));
    FXi->PrevoirCreations(
        static_cast<uint32_t>(std::min<int64_t>(FNbArticles, OctetsRestants(AFormatter) / parArticle)));
  }
  if (FXi && LectureEnSerie()) {
    for (int32_t i = 0; i < FNbArticles;)
      i += LireArticlesEnSerie(AFormatter, FGestionCleEtrangereALaPosition.get(), FNbArticles - i, AErreur, entete);
    return;
  }
  for (int32_t i = 0; i < FNbArticles; ++i) {
    IPtr<IErreur> erreur = LireArticle(AFormatter, FGestionCleEtrangereALaPosition.get());
    if (erreur) AjouterSousErreur(erreur, AErreur, entete);
  }
}

int32_t TNetXi::LireArticlesEnSerie(IFormatter* AFormatter, IGestionCleEtrangereALaPosition* AGestionCle,
                                    int32_t ANombre, IPtr<IErreur>& AErreur, const std::string& AEntete) {
  // What each article of the series leaves until the series is in the table. Position and Contenu
  // are set when the article is read (Remplir), its number when it is created: the arrays are not
  // cleared beforehand.
  struct TArticleLu {
    TOctetsNetArticle Net;
    int64_t Position;
    const void* Contenu;
    IPtr<IErreur> Erreur;
  };
  constexpr int32_t TailleSerie = 512;
  const int32_t nombre = std::min(ANombre, TailleSerie);
  std::array<TArticleLu, TailleSerie> lus;
  std::array<uint32_t, TailleSerie> numeros;
  const auto enteteConversion = [this] { return Texte(MsgLireArticleErreurConvertion, {NomDonnee()}); };
  TBinaryFormatter* concret = FormatterConcret(AFormatter);
  TStream* flux = AGestionCle ? AFormatter->GetStream() : nullptr;

  class TSerie final : public TRemplissageParLots {
   public:
    TSerie(TNetXi& ATable, IFormatter* AFormatter, TBinaryFormatter* AConcret, TStream* AFlux,
           std::array<TArticleLu, TailleSerie>& ALus, decltype(enteteConversion)& AEnteteConversion)
        : T(ATable), F(AFormatter), Concret(AConcret), Flux(AFlux), Lus(ALus), EnteteConversion(AEnteteConversion) {}

    bool Remplir(int32_t ARang, void* AContenu) override {
      TArticleLu& lu = Lus[static_cast<size_t>(ARang)];
      lu.Position = -1;
      lu.Contenu = nullptr;
      Dernier = ARang;
      FinSerie = false;
      if (!LireEnBloc(lu)) {
        lu.Position = Flux ? Flux->Position() : -1;
        if (!T.LireCanaryArticle(F, Concret, lu.Erreur)) return false;
        lu.Net = T.LireNetArticle_(F, T.FBufferNetArticle);
        // Bytes that are not in place are gone with the next article: the series ends with this one.
        FinSerie = lu.Net.data() == T.FBufferNetArticle.data();
      } else if (!lu.Net.data()) {
        return false;  // an article never written
      }
      return Convertir(lu, AContenu);
    }
    // The written articles whose record is whole in the block, one after the other, as Remplir reads
    // them there (Continuer stays true for them).
    [[gnu::flatten]] int32_t RemplirLot(int32_t ARang, void* const* AContenus, int32_t ANombre, bool* ARemplis,
                                        int32_t& AFaits) override {
      AFaits = 0;
      if (!Bloc) return 0;
      // The block's bounds in registers; the position read (Lus_), the rank (Dernier) and AFaits
      // follow each article, for an exception to leave them right.
      const uint8_t* const bloc = Bloc;
      const int64_t fin = FinBloc, debut = Debut;
      const int64_t marqueur = Canary ? 4 : 0;
      const int64_t pas = marqueur + Taille;
      const auto taille = static_cast<size_t>(Taille);
      TArticleLu* const lus = Lus.data() + ARang;
      FinSerie = false;
      int64_t position = Lus_;
      for (int32_t i = 0; i < ANombre; ++i) {
        if (fin - position < pas || (marqueur && LirePetitBoutiste<uint32_t>(bloc + position) != CanaryArticleEcrit))
          break;
        TArticleLu& lu = lus[i];
        lu.Position = debut >= 0 ? debut + position : -1;
        lu.Contenu = nullptr;
        lu.Net = {bloc + position + marqueur, taille};
        position += pas;
        Lus_ = position;
        Dernier = ARang + i;
        ARemplis[i] = Convertir(lu, AContenus[i]);
        AFaits = i + 1;
      }
      return AFaits;
    }
    // The article's record from its stored bytes (false: an empty slot, or the article is dropped).
    [[gnu::always_inline]] bool Convertir(TArticleLu& lu, void* AContenu) {
      if (T.EstNetArticleVide(lu.Net)) return false;
      lu.Contenu = AContenu;
      try {
        return T.ConvertirArticleLu(lu.Net, AContenu, lu.Erreur);
      } catch (const EExceptionLectureFichier&) {
        throw;
      } catch (const EExceptionDeserialisationArticle& e) {
        IPtr<IResultat> r = e.GetResultat();
        AjouterSousErreur(r ? static_cast<IInterface*>(r.get()) : NouvelleErreur(e.Message()).get(), lu.Erreur,
                          EnteteConversion());
      } catch (const std::exception& e) {
        AjouterSousErreur(NouvelleErreur(e.what()), lu.Erreur, EnteteConversion());
      }
      return false;
    }
    void Refuser(int32_t ARang, void* AContenu) override {
      TArticleLu& lu = Lus[static_cast<size_t>(ARang)];
      AjouterSousErreur(NouvelleErreur(Texte(MsgLireArticleErreurCreation, {T.NomDonnee()})), lu.Erreur,
                        EnteteConversion());
      T.AbandonnerArticle(AContenu);
    }
    bool Continuer(int32_t) override { return !FinSerie; }

    // The series' bytes seen in place in the memory stream (when the records have a fixed size and
    // the formatter reads its stream directly): the articles are read from them, and the stream is
    // moved past what was read once, at the end of the series (or before an error leaves it).
    void OuvrirBloc() {
      if (!Concret || !T.FInfosArticle.TailleNetArticlePersistanteFixe) return;
      const int64_t reste = Concret->ResteEnPlace();
      if (reste <= 0) return;
      Bloc = Concret->VoirEnPlace(static_cast<int32_t>(std::min<int64_t>(reste, INT32_MAX)));
      FinBloc = Bloc ? std::min<int64_t>(reste, INT32_MAX) : 0;
      Debut = Bloc && Flux ? Flux->Position() : -1;
      Taille = T.TailleNetArticle();
      Canary = T.FInfosArticle.GestionCanaryArticle;
    }
    // Moves the stream past the bytes read from the block; the block is closed.
    void FermerBloc() {
      if (Bloc && Lus_ > 0) Concret->LireEnPlace(static_cast<int32_t>(Lus_));
      Bloc = nullptr;
      Lus_ = 0;
    }

    int32_t Dernier = -1;

   private:
    // The article's marker and record from the block: false when the block is closed or the article
    // does not fit in it (the block is then closed and the article read from the stream). An article
    // never written has no record (its Net is empty, its error set).
    bool LireEnBloc(TArticleLu& ALu) {
      if (!Bloc) return false;
      const int64_t reste = FinBloc - Lus_;
      // A marker other than a written article's is read alone (its check decides what follows).
      const bool complet =
          Canary ? reste >= 4 && (LirePetitBoutiste<uint32_t>(Bloc + Lus_) != CanaryArticleEcrit || reste - 4 >= Taille)
                 : reste >= Taille;
      if (!complet) {
        FermerBloc();
        return false;
      }
      ALu.Position = Debut >= 0 ? Debut + Lus_ : -1;
      ALu.Net = {};
      if (Canary) {
        const uint32_t canary = LirePetitBoutiste<uint32_t>(Bloc + Lus_);
        Lus_ += 4;
        if (canary != CanaryArticleEcrit) {
          bool ecrit = false;
          try {
            ecrit = VerifierCanary(canary, true, T.NomDonnee(), ALu.Erreur);
          } catch (...) {
            FermerBloc();
            throw;
          }
          if (!ecrit) return true;
        }
      }
      ALu.Net = {Bloc + Lus_, static_cast<size_t>(Taille)};
      Lus_ += Taille;
      return true;
    }

    TNetXi& T;
    IFormatter* F;
    TBinaryFormatter* Concret;
    TStream* Flux;
    std::array<TArticleLu, TailleSerie>& Lus;
    decltype(enteteConversion)& EnteteConversion;
    bool FinSerie = false;
    const uint8_t* Bloc = nullptr;
    int64_t FinBloc = 0, Lus_ = 0, Debut = -1;
    int32_t Taille = 0;
    bool Canary = false;
  } serie(*this, AFormatter, concret, flux, lus, enteteConversion);

  // The articles in the table get their after-load work, then every error goes out in article order.
  const auto terminer = [&](int32_t ARangs) {
    TArticleLu* const articles = lus.data();
    const uint32_t* const numerosLus = numeros.data();
    IGestionCleEtrangereALaPosition* const gestionCle = AGestionCle;
    const bool apresChargement = AvecApresChargement();
    for (int32_t r = 0; r < ARangs; ++r) {
      TArticleLu& lu = articles[r];
      if (const uint32_t numero = numerosLus[r]) {
        if (gestionCle) gestionCle->AjouterArticleALaPosition(this, numero, lu.Position);
        if (apresChargement) {
          try {
            IPtr<IErreur> apres = FaireApresChargementArticle(lu.Net.data(), numero, lu.Contenu);
            if (apres) AjouterSousErreur(apres, lu.Erreur, enteteConversion());
          } catch (const EExceptionLectureFichier&) {
            throw;
          } catch (const std::exception& e) {
            AjouterSousErreur(NouvelleErreur(e.what()), lu.Erreur, enteteConversion());
          }
        }
      }
      if (lu.Erreur) AjouterSousErreur(lu.Erreur, AErreur, AEntete);
    }
  };
  int32_t lus_ = 0;
  serie.OuvrirBloc();
  try {
    lus_ = FXi->CreerArticlesEnSerie_(serie, nombre, numeros.data());
  } catch (...) {
    serie.FermerBloc();
    // The articles before the one that failed are in the table: they are finished as usual.
    terminer(serie.Dernier);
    throw;
  }
  serie.FermerBloc();
  terminer(lus_);
  return lus_;
}

bool TNetXi::LireCanaryArticle(IFormatter* AFormatter, TBinaryFormatter* AConcret, IPtr<IErreur>& AErreur) {
  if (!FInfosArticle.GestionCanaryArticle) return true;
  uint32_t canary = 0;
  int32_t lu = 4;
  if (const uint8_t* octets = AConcret ? AConcret->LireEnPlace(4) : nullptr)
    canary = LirePetitBoutiste<uint32_t>(octets);
  else
    lu = Transfert([&] { return AFormatter->ReadCardinal(canary); });
  return VerifierCanary(canary, lu >= 0, NomDonnee(), AErreur);
}

bool TNetXi::ConvertirArticleLu(TOctetsNetArticle ANet, void* AContenu, IPtr<IErreur>& AErreur) {
  const auto enteteConversion = [this] { return Texte(MsgLireArticleErreurConvertion, {NomDonnee()}); };
  FXi->InitialiserArticle_(AContenu);
  IPtr<IErreur> conversion = DeserialiserArticle_(ANet, AContenu, TypeNetCommande::C);
  if (conversion && Supports<IErreurAbandonLectureArticle>(conversion)) {
    if (ANet.data() == FBufferNetArticle.data()) ClearNetArticle(FBufferNetArticle, false, 0);
    return false;
  }
  if (conversion) AjouterSousErreur(conversion, AErreur, enteteConversion());
  const uint32_t ident = IdentArticle_(AContenu);
  if (ident == 0 && FXi->OffsetIdent() >= 0) {
    AjouterSousErreur(NouvelleErreur(Texte(MsgLireArticleIdentNul, {NomDonnee()})), AErreur, enteteConversion());
    AbandonnerArticle(AContenu);
    return false;
  }
  if (ident > FXi->CompteurIdent()) {
    FXi->SetCompteurIdent(ident);
    if (SignalerDesynchronisationIdent())
      AjouterSousErreur(NouvelleErreur(Texte(MsgLireArticleDesynchronisation, {NomDonnee()})), AErreur,
                        Texte(MsgLireArticleWarning, {NomDonnee()}));
  }
  return true;
}

IPtr<IErreur> TNetXi::LireArticle(IFormatter* AFormatter, IGestionCleEtrangereALaPosition* AGestionCle) {
  IPtr<IErreur> erreur;
  // Formatted only when an error needs it: this runs once per stored article.
  const auto enteteConversion = [this] { return Texte(MsgLireArticleErreurConvertion, {NomDonnee()}); };
  int64_t position = -1;
  if (AGestionCle) {
    TStream* flux = AFormatter->GetStream();
    position = flux ? flux->Position() : -1;
  }
  if (!LireCanaryArticle(AFormatter, FormatterConcret(AFormatter), erreur)) return erreur;
  const TOctetsNetArticle net = LireNetArticle_(AFormatter, FBufferNetArticle);
  if (EstNetArticleVide(net)) return nullptr;
  // Without a table the storage class converts the stored article with no record; nothing is created.
  if (!FXi) {
    try {
      IPtr<IErreur> conversion = DeserialiserArticle_(net, nullptr, TypeNetCommande::C);
      if (conversion && !Supports<IErreurAbandonLectureArticle>(conversion))
        AjouterSousErreur(conversion, erreur, enteteConversion());
    } catch (const EExceptionLectureFichier&) {
      throw;
    } catch (const std::exception& e) {
      AjouterSousErreur(NouvelleErreur(e.what()), erreur, enteteConversion());
    }
    return erreur;
  }
  try {
    // The record is made in the new article itself; the table's hooks are asked once it is filled.
    const void* place = nullptr;
    auto remplir = [&](void* AContenu) {
      place = AContenu;
      return ConvertirArticleLu(net, AContenu, erreur);
    };
    auto refuser = [&](void* AContenu) {
      AjouterSousErreur(NouvelleErreur(Texte(MsgLireArticleErreurCreation, {NomDonnee()})), erreur, enteteConversion());
      AbandonnerArticle(AContenu);
    };
    TRemplissagePar remplissage(remplir, refuser);
    const uint32_t numero = FXi->CreerArticleEnPlace_(remplissage);
    if (numero != 0) {
      if (AGestionCle) AGestionCle->AjouterArticleALaPosition(this, numero, position);
      // The placed article's record is the one filled.
      IPtr<IErreur> apres = FaireApresChargementArticle(net.data(), numero, place);
      if (apres) AjouterSousErreur(apres, erreur, enteteConversion());
    }
  } catch (const EExceptionLectureFichier&) {
    throw;
  } catch (const EExceptionDeserialisationArticle& e) {
    IPtr<IResultat> r = e.GetResultat();
    AjouterSousErreur(r ? static_cast<IInterface*>(r.get()) : NouvelleErreur(e.Message()).get(), erreur,
                      enteteConversion());
  } catch (const std::exception& e) {
    AjouterSousErreur(NouvelleErreur(e.what()), erreur, enteteConversion());
  }
  return erreur;
}

// --- Changes through the net layer ----------------------------------------------------------------------

IPtr<IErreur> TNetXi::CreerArticle(void* AContenu, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  if (!FXi) return NouvelleErreur(StrTexteErreurArticleInexistant());
  const bool avecIdent = FXi->OffsetIdent() >= 0;
  const uint32_t ident = FXi->CompteurIdent() + 1;
  if (avecIdent) FXi->SetIdent_(AContenu, ident);
  FaireAvantNetModificationArticle(TypeNetCommande::C, 0, AContenu);
  const uint32_t numero = FXi->CreerArticle_Untyped(AContenu);
  if (numero == 0) {
    auto* resultat = nv::Creer<TResultatBaseCreationImpossible>();
    IPtr<IErreur> erreur(resultat);
    resultat->SetTables(this, FXi);
    if (FXi->Resultat() == -2 && FXi->IndexErreur())
      resultat->SetIdentifiantIndexErreur(std::to_string(FXi->IndexErreur()->Identifiant()));
    return erreur;
  }
  ANumeroCree = numero;
  if (avecIdent && ident > FXi->CompteurIdent()) FXi->SetCompteurIdent(ident);
  NetModifier(TypeNetCommande::C, numero);
  if (FSessionDeTravail) FSessionDeTravail->DeclencherSessionModifiee();
  FaireApresNetModificationArticle(TypeNetCommande::C, numero);
  FXi->GetContenuArticle_(numero, AContenu);
  return nullptr;
}

IPtr<IErreur> TNetXi::ModifierArticle(uint32_t ANumero, void* AContenu) {
  if (!FXi) return NouvelleErreur(StrTexteErreurArticleInexistant());
  FaireAvantNetModificationArticle(TypeNetCommande::M, ANumero, AContenu);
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
  FXi->GetContenuArticle_(ANumero, AContenu);
  return nullptr;
}

IPtr<IErreur> TNetXi::DetruireArticle(uint32_t ANumero) {
  if (!FXi) return NouvelleErreur(StrTexteErreurArticleInexistant());
  std::exception_ptr exceptionHook;
  {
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
  TerminerNetSuppression(detruit);
  if (detruit) {
    if (FSessionDeTravail) FSessionDeTravail->DeclencherSessionModifiee();
    FaireApresNetModificationArticle(TypeNetCommande::S, ANumero);
  } else {
    auto* resultat = nv::Creer<TResultatBaseSuppressionImpossible>();
    erreur = IPtr<IErreur>(resultat);
    resultat->SetTables(this, FXi);
  }
  if (exceptionHook) std::rethrow_exception(exceptionHook);
  return erreur;
}

IPtr<IErreur> TNetXi::Creer() {
  if (!FXi || !FXi->Fenetre()) return NouvelleErreur(StrTexteErreurArticleInexistant());
  TRecordTmp copie(FXi);
  FXi->GestionContenu().FProcCopie(FXi->Fenetre(), copie.Contenu());
  FXi->RollbackCourant();
  uint32_t numero = 0;
  IPtr<IErreur> erreur = CreerArticle(copie.Contenu(), numero);
  if (!erreur) FXi->AccederParNumero(numero);
  return erreur;
}

IPtr<IErreur> TNetXi::Modifier() {
  if (!FXi || !FXi->Fenetre()) return NouvelleErreur(StrTexteErreurArticleInexistant());
  TRecordTmp copie(FXi);
  FXi->GestionContenu().FProcCopie(FXi->Fenetre(), copie.Contenu());
  FXi->RollbackCourant();
  return ModifierArticle(FXi->NumArticleCourant(), copie.Contenu());
}

IPtr<IErreur> TNetXi::Detruire() {
  if (!FXi) return NouvelleErreur(StrTexteErreurArticleInexistant());
  return DetruireArticle(FXi->NumArticleCourant());
}

}  // namespace nv

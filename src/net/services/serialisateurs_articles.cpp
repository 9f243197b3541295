// The parameter serialisers of article numbers.
#include "net/services/serialisateurs_articles.h"

#include <cstring>
#include <utility>

#include "core/chaines.h"
#include "core/exceptions_serialisables.h"
#include "core/flux.h"
#include "kernel/net_donnees.h"
#include "kernel/xi_client_serveur.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "storage/shared/net_xi_drv_type.h"

namespace nv {

namespace {

[[noreturn]] void ErreurLecture() { throw EReadError(MsgErreurLectureFlux); }

void EcrireBlocSerialisateursArticles(IFormatter* AFormatter, const char* ANom, const std::string& AValeur) {
  AFormatter->WriteStartingBlock(ANom);
  AFormatter->WriteString(AValeur);
  AFormatter->WriteEndingBlock();
}

// The container as that class; EInvalidCast otherwise.
template <class C>
C* ConteneurDeClasse(TConteneurParametre* AConteneur) {
  C* conteneur = ConversionDynamique<C>(AConteneur);
  if (!conteneur)
    throw EInvalidCast(
        FormaterMessage(MsgConteneurIncompatible, {AConteneur ? AConteneur->Nom() : "?", C::ClasseStatique().Nom}));
  return conteneur;
}

std::string NomStocke(TXiClientServeur_* ATable) { return NomDonneeDeTableStockee(ATable, MsgSerialisateurSansTable); }

// The table of a stored name read from a description; nil for "", and nil when the description is read
// with no base at all (a client listing the services before it holds a base): such a serialiser refuses
// every value it is given. With a base, a name it does not know is refused.
TXiClientServeur_* TableDuNom(IFormatter* AFormatter, const std::string& ANom) {
  if (ANom.empty() || !AFormatter->GetContexte()) return nullptr;
  return TableStockeeDuContexte(AFormatter, ANom, MsgSerialisateurSansContexte);
}

// The stored name that a description reads, which must name a table: values of no table cannot be
// bound.
std::string LireNomTableRequise(IFormatter* AFormatter) {
  std::string nom;
  AFormatter->ReadString(nom);
  if (nom.empty()) throw EFormatterError(MsgSerialisateurSansTable);
  return nom;
}

// The last part of a dotted name.
std::string NomCourt(const std::string& ANomComplet) {
  const size_t point = ANomComplet.rfind('.');
  return point == std::string::npos ? ANomComplet : ANomComplet.substr(point + 1);
}

TInfoParametreServiceInvocable* ParametreDeMethode(TProxyGeneriqueServiceInvocable& AProxy, const std::string& AMethode,
                                                   const std::string& AParametre) {
  TInfoMethodeServiceInvocable* methode = AProxy.ChercherMethode(AMethode);
  TInfoParametreServiceInvocable* info = methode ? methode->Parametres()->ChercherParNom(AParametre) : nullptr;
  if (!info) throw EServiceInvocable(FormaterMessage(MsgParametreArticleInconnu, {AMethode, AParametre}));
  return info;
}

}  // namespace

NV_SERIALISABLE(TSerialisateurParametreCardinal)
NV_SERIALISABLE(TSerialisateurNumeroArticle)
NV_SERIALISABLE(TSerialisateurNumeroEtGenreArticle)
NV_SERIALISABLE(TSerialisateurArticle)

void DeclarerSerialisateursArticles() {
  TSerialisateurParametreCardinal::DeclarerMetaInfoClasse();
  TSerialisateurNumeroArticle::DeclarerMetaInfoClasse();
  TSerialisateurNumeroEtGenreArticle::DeclarerMetaInfoClasse();
  TSerialisateurArticle::DeclarerMetaInfoClasse();
}

uint8_t TConteneurNumeroEtGenreArticle::ValeurGenre() const {
  const void* genre = FConteneurGenreArticle ? FConteneurGenreArticle->AdresseValeur() : nullptr;
  return genre ? *static_cast<const uint8_t*>(genre) : 0;
}

// ---------------------------------------------------------------------------------------------------
// 4-byte values

bool TSerialisateurParametreCardinal::Accepte(const TTypeValeur* AType) {
  return AType->Genre == TypeGenreValeur::gvBrut && AType->Taille == 4;
}

UniqueObjet<TConteneurParametre> TSerialisateurParametreCardinal::CreerConteneur(TGestionnaireConteneurs&,
                                                                                 const std::string& ANom, bool AVue) {
  return UniqueObjet<TConteneurParametre>(Creer<TConteneurParametreCardinal>(ANom, AVue ? nullptr : &Type()));
}

void TSerialisateurParametreCardinal::CopierMemoire(const void* ASource, void* ACible, bool) {
  if (ASource != ACible) std::memcpy(ACible, ASource, 4);
}

void TSerialisateurParametreCardinal::ReinitialiserMemoire(void* AValeur, bool) { std::memset(AValeur, 0, 4); }

uint32_t TSerialisateurParametreCardinal::GetValeurConteneur(TConteneurParametre* AConteneur) {
  uint32_t valeur = 0;
  std::memcpy(&valeur, Valeur(ConteneurDeClasse<TConteneurParametreCardinal>(AConteneur)), 4);
  return valeur;
}

void TSerialisateurParametreCardinal::SetValeurConteneur(TConteneurParametre* AConteneur, uint32_t AValeur) {
  std::memcpy(Valeur(ConteneurDeClasse<TConteneurParametreCardinal>(AConteneur)), &AValeur, 4);
}

// ---------------------------------------------------------------------------------------------------
// The number of an article of one table

IPtr<TSerialisateurNumeroArticle> TSerialisateurNumeroArticle::Nouveau(TXiClientServeur_* AXiClientServeur) {
  IPtr<TSerialisateurNumeroArticle> s(Creer<TSerialisateurNumeroArticle>());
  s->FXiClientServeur = AXiClientServeur;
  return s;
}

void TSerialisateurNumeroArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                         bool) {
  if (!FXiClientServeur) throw EServiceInvocable(MsgSerialisateurSansTable);
  AFormatter->WriteCardinal(FXiClientServeur->NumeroEnIdentEx(GetValeurConteneur(AConteneur)));
}

void TSerialisateurNumeroArticle::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                         bool) {
  if (!FXiClientServeur) throw EServiceInvocable(MsgSerialisateurSansTable);
  uint32_t ident = 0;
  if (AFormatter->ReadCardinal(ident) < 0) ErreurLecture();
  SetValeurConteneur(AConteneur, FXiClientServeur->IdentEnNumeroEx(ident));
}

void TSerialisateurNumeroArticle::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  const std::string nom = NomStocke(FXiClientServeur);  // checked before anything is written
  TSerialisateurParametreCardinal::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(nom);
}

void TSerialisateurNumeroArticle::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  TSerialisateurParametreCardinal::DeserialiserTout(AFormatter, AFormat);
  FXiClientServeur = TableDuNom(AFormatter, LireNomTableRequise(AFormatter));
}

void TSerialisateurNumeroArticle::TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreCardinal::TracerInvocation(AFormatter, AFormat);
  EcrireBlocSerialisateursArticles(AFormatter, "NomTable",
                                   FXiClientServeur ? NomStocke(FXiClientServeur) : std::string());
}

// ---------------------------------------------------------------------------------------------------
// The number of an article whose table follows a genre

IPtr<TSerialisateurNumeroEtGenreArticle> TSerialisateurNumeroEtGenreArticle::Nouveau(
    TInfoParametreServiceInvocable* AInfoParametreGenre, std::vector<TXiClientServeur_*> ATables) {
  IPtr<TSerialisateurNumeroEtGenreArticle> s(Creer<TSerialisateurNumeroEtGenreArticle>());
  s->FInfoParametreGenre = AInfoParametreGenre;
  if (AInfoParametreGenre) s->FNomCompletParametreGenre = AInfoParametreGenre->FNomComplet;
  s->FTables = std::move(ATables);
  return s;
}

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(uint8_t AGenre) const {
  if (AGenre >= FTables.size())
    throw EServiceInvocable(FormaterMessage(
        MsgGenreHorsTables, {std::to_string(AGenre), FNomCompletParametreGenre, std::to_string(FTables.size())}));
  return FTables[AGenre];
}

UniqueObjet<TConteneurParametre> TSerialisateurNumeroEtGenreArticle::CreerConteneur(
    TGestionnaireConteneurs& AGestionnaire, const std::string& ANom, bool AVue) {
  if (!FInfoParametreGenre)
    throw EServiceInvocable(FormaterMessage(MsgGenreArticleIntrouvable, {FNomCompletParametreGenre}));
  TConteneurParametre* genre = AGestionnaire.GetOrCreate(FInfoParametreGenre);
  return UniqueObjet<TConteneurParametre>(Creer<TConteneurNumeroEtGenreArticle>(ANom, AVue ? nullptr : &Type(), genre));
}

void TSerialisateurNumeroEtGenreArticle::LireAutresParametresSurPile(TImagePile AImage, int32_t ATailleImage,
                                                                     TConteneurParametre* AConteneur) {
  if (!FInfoParametreGenre || !(FInfoParametreGenre->FModes & ModeEntree)) return;
  TConteneurParametre* genre = ConteneurDeClasse<TConteneurNumeroEtGenreArticle>(AConteneur)->FConteneurGenreArticle;
  if (!genre || !genre->AdresseValeur()) return;
  FInfoParametreGenre->CopierMemoireEx(FInfoParametreGenre->GetAdresseValeurSurPile(AImage, ATailleImage),
                                       genre->AdresseValeur(), false);
}

void TSerialisateurNumeroEtGenreArticle::ResoudreParNomComplet(TInfosParametresParNomComplet& ARegistre) {
  FInfoParametreGenre = ARegistre.Chercher(FNomCompletParametreGenre);
  if (!FInfoParametreGenre)
    throw EFormatterError(FormaterMessage(MsgGenreArticleIntrouvable, {FNomCompletParametreGenre}));
}

void TSerialisateurNumeroEtGenreArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                                bool) {
  const uint8_t genre = ConteneurDeClasse<TConteneurNumeroEtGenreArticle>(AConteneur)->ValeurGenre();
  TXiClientServeur_* table = TableDuGenre(genre);
  const uint32_t numero = GetValeurConteneur(AConteneur);
  AFormatter->WriteByte(genre);
  AFormatter->WriteCardinal(table ? table->NumeroEnIdentEx(numero) : numero);
}

void TSerialisateurNumeroEtGenreArticle::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                                bool) {
  uint8_t genre = 0;
  uint32_t valeur = 0;
  if (AFormatter->ReadByte(genre) < 0) ErreurLecture();
  TXiClientServeur_* table = TableDuGenre(genre);
  if (AFormatter->ReadCardinal(valeur) < 0) ErreurLecture();
  SetValeurConteneur(AConteneur, table ? table->IdentEnNumeroEx(valeur) : valeur);
}

void TSerialisateurNumeroEtGenreArticle::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  std::vector<std::string> noms;
  noms.reserve(FTables.size());
  for (TXiClientServeur_* table : FTables) noms.push_back(table ? NomStocke(table) : std::string());
  TSerialisateurParametreCardinal::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FNomCompletParametreGenre);
  AFormatter->WriteInteger(static_cast<int32_t>(noms.size()));
  for (const std::string& nom : noms) AFormatter->WriteString(nom);
}

void TSerialisateurNumeroEtGenreArticle::DeserialiserTout(IFormatter* AFormatter,
                                                          TypeClasseFormatSerialisation AFormat) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  TSerialisateurParametreCardinal::DeserialiserTout(AFormatter, AFormat);
  FInfoParametreGenre = nullptr;
  FTables.clear();
  AFormatter->ReadString(FNomCompletParametreGenre);
  // Each name takes at least its 4-byte length; a genre is one byte, so at most 256 tables mean
  // something.
  const int32_t nombre = LireNombre(AFormatter, 4);
  if (nombre > 256) ErreurLecture();
  std::vector<TXiClientServeur_*> tables;
  tables.reserve(static_cast<size_t>(nombre));
  for (int32_t i = 0; i < nombre; ++i) {
    std::string nom;
    AFormatter->ReadString(nom);
    tables.push_back(TableDuNom(AFormatter, nom));
  }
  FTables = std::move(tables);
}

void TSerialisateurNumeroEtGenreArticle::TracerInvocation(IFormatter* AFormatter,
                                                          TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreCardinal::TracerInvocation(AFormatter, AFormat);
  EcrireBlocSerialisateursArticles(
      AFormatter, "InfoParametreGenre",
      FInfoParametreGenre ? FInfoParametreGenre->FNom : NomCourt(FNomCompletParametreGenre));
  AFormatter->WriteStartingBlock("Tables");
  for (TXiClientServeur_* table : FTables)
    EcrireBlocSerialisateursArticles(AFormatter, "Table", table ? NomStocke(table) : "NIL");
  AFormatter->WriteEndingBlock();
}

// ---------------------------------------------------------------------------------------------------
// A whole record of one table

namespace {

int32_t TailleArticle(TXiClientServeur_* ATable) { return ATable->GestionContenu().FTailleContenu; }

// Empties the stored record's buffer when it goes, whatever happened. The buffer is the serialiser's kept
// one when it is free (a value written while another is, within a call, takes a new one), given back emptied.
class TTamponNetArticle {
 public:
  TTamponNetArticle(TNetXi* ANetXi, TByteDynArray& AConserve) : FNetXi(ANetXi), FConserve(AConserve) {
    Octets = std::move(AConserve);
    AConserve.clear();
    Octets.assign(static_cast<size_t>(ANetXi->TailleNetArticle()), 0);
  }
  ~TTamponNetArticle() {
    FNetXi->ClearNetArticle(Octets, false, 0);
    if (FConserve.capacity() == 0) FConserve = std::move(Octets);
  }
  TTamponNetArticle(const TTamponNetArticle&) = delete;
  TTamponNetArticle& operator=(const TTamponNetArticle&) = delete;
  TByteDynArray Octets;

 private:
  TNetXi* FNetXi;
  TByteDynArray& FConserve;
};

}  // namespace

IPtr<TSerialisateurArticle> TSerialisateurArticle::Nouveau(TXiClientServeur_* AXiClientServeur) {
  IPtr<TSerialisateurArticle> s(Creer<TSerialisateurArticle>());
  s->FXiClientServeur = AXiClientServeur;
  if (AXiClientServeur) s->SetTaille(TailleArticle(AXiClientServeur));
  return s;
}

TNetXi* TSerialisateurArticle::Stockage() {
  if (!FNetXi && FXiClientServeur) FNetXi = ConversionDynamique<TNetXi>(FXiClientServeur->GetPersistance());
  if (!FNetXi) throw EServiceInvocable(MsgSerialisateurSansTable);
  return FNetXi;
}

stockage::IArticleParChamps* TSerialisateurArticle::ParChamps() {
  if (!FParChampsCherche) {
    stockage::IArticleParChamps* parChamps = ConversionDynamique<stockage::IArticleParChamps>(Stockage());
    FParChamps = parChamps && parChamps->ArticleParChampsDirect() ? parChamps : nullptr;
    FParChampsCherche = true;
  }
  return FParChamps;
}

bool TSerialisateurArticle::Accepte(const TTypeValeur* AType) {
  return FXiClientServeur && AType->Genre == TypeGenreValeur::gvRecord && Taille() >= 1 &&
         AType->Taille == static_cast<size_t>(Taille()) && Taille() == TailleArticle(FXiClientServeur);
}

void TSerialisateurArticle::CopierMemoire(const void* ASource, void* ACible, bool) {
  Type();
  if (!FXiClientServeur) throw EServiceInvocable(MsgSerialisateurSansTable);
  if (ASource != ACible) FXiClientServeur->GestionContenu().FProcCopie(ASource, ACible);
}

void TSerialisateurArticle::ReinitialiserMemoire(void* AValeur, bool) {
  Type();
  if (!FXiClientServeur) throw EServiceInvocable(MsgSerialisateurSansTable);
  FXiClientServeur->GestionContenu().FProcFinalise(AValeur, true);
}

int64_t TSerialisateurArticle::TailleMinimaleSurFlux() {
  const TNetXi* stockage = FNetXi;
  if (!stockage && FXiClientServeur) stockage = ConversionDynamique<TNetXi>(FXiClientServeur->GetPersistance());
  return stockage && stockage->TailleNetArticle() > 0 ? stockage->TailleNetArticle() : 1;
}

void TSerialisateurArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  Type();
  TNetXi* stockage = Stockage();
  const void* article = Valeur(ConteneurDeClasse<TConteneurParametreRaw>(AConteneur));
  if (stockage::IArticleParChamps* parChamps = ParChamps();
      parChamps && parChamps->EcrireArticleParChamps(AFormatter, article, TypeNetCommande::M))
    return;
  TTamponNetArticle tampon(stockage, FTamponConserve);
  IPtr<IErreur> erreur = stockage->SerialiserArticle_(article, tampon.Octets, TypeNetCommande::M, 0);
  if (erreur) throw EExceptionSerialisationArticle(IPtr<IResultat>(erreur.get()));
  stockage->EcrireNetArticle_(AFormatter, tampon.Octets);
}

void TSerialisateurArticle::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                   bool ASurPlace) {
  Type();
  TNetXi* stockage = Stockage();
  void* article = Valeur(ConteneurDeClasse<TConteneurParametreRaw>(AConteneur));
  if (stockage::IArticleParChamps* parChamps = ParChamps()) {
    // A value read in place is the caller's: it stays as it was when the formatter falls short.
    IPtr<IErreur> erreur = parChamps->LireArticleParChamps(AFormatter, article, TypeNetCommande::M, ASurPlace);
    if (erreur) throw EExceptionDeserialisationArticle(IPtr<IResultat>(erreur.get()));
    return;
  }
  TTamponNetArticle tampon(stockage, FTamponConserve);
  const TOctetsNetArticle octets = stockage->LireNetArticle_(AFormatter, tampon.Octets);
  IPtr<IErreur> erreur = stockage->DeserialiserArticle_(octets, article, TypeNetCommande::M);
  if (erreur) throw EExceptionDeserialisationArticle(IPtr<IResultat>(erreur.get()));
}

void TSerialisateurArticle::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  const std::string nom = NomStocke(FXiClientServeur);  // checked before anything is written
  TSerialisateurParametreRaw::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(nom);
}

void TSerialisateurArticle::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  TSerialisateurParametreRaw::DeserialiserTout(AFormatter, AFormat);
  FXiClientServeur = nullptr;
  FNetXi = nullptr;
  FParChamps = nullptr;
  FParChampsCherche = false;
  const std::string nom = LireNomTableRequise(AFormatter);
  TXiClientServeur_* table = TableDuNom(AFormatter, nom);
  // Records of another size cannot be this table's.
  if (table && TailleArticle(table) != Taille())
    throw EFormatterError(FormaterMessage(MsgTailleArticleDifferente,
                                          {nom, std::to_string(TailleArticle(table)), std::to_string(Taille())}));
  FXiClientServeur = table;
}

void TSerialisateurArticle::TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::TracerInvocation(AFormatter, AFormat);
  EcrireBlocSerialisateursArticles(AFormatter, "NomNetTable",
                                   FXiClientServeur ? NomStocke(FXiClientServeur) : std::string());
}

// ---------------------------------------------------------------------------------------------------
// Declarations

void DeclarerParametreNumeroArticle(TProxyGeneriqueServiceInvocable& AProxy, const std::string& AMethode,
                                    const std::string& AParametre, TXiClientServeur_* ATable) {
  ParametreDeMethode(AProxy, AMethode, AParametre)->SetSerialisateur(TSerialisateurNumeroArticle::Nouveau(ATable));
}

void DeclarerParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable& AProxy, const std::string& AMethode,
                                           const std::string& AParametre, int32_t AIndiceMax,
                                           const std::vector<TXiClientServeur_*>& ATables,
                                           const std::string& AParametreGenre) {
  TInfoParametreServiceInvocable* info = ParametreDeMethode(AProxy, AMethode, AParametre);
  TInfoParametreServiceInvocable* genre = ParametreDeMethode(AProxy, AMethode, AParametreGenre);
  if (AIndiceMax < 0 || static_cast<size_t>(AIndiceMax) >= ATables.size() || AIndiceMax > 255)
    throw EServiceInvocable(FormaterMessage(
        MsgGenreHorsTables, {std::to_string(AIndiceMax), genre->FNomComplet, std::to_string(ATables.size())}));
  info->SetSerialisateur(TSerialisateurNumeroEtGenreArticle::Nouveau(
      genre, std::vector<TXiClientServeur_*>(ATables.begin(), ATables.begin() + AIndiceMax + 1)));
}

void DeclarerParametreArticle(TProxyGeneriqueServiceInvocable& AProxy, const std::string& AMethode,
                              const std::string& AParametre, TXiClientServeur_* ATable) {
  ParametreDeMethode(AProxy, AMethode, AParametre)->SetSerialisateur(TSerialisateurArticle::Nouveau(ATable));
}

}  // namespace nv

// The formatter base class, the database formatter and the formatter list (see formatters_net.h).
#include "kernel/formatters_net.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "core/octets.h"
#include "kernel/commandes_modification.h"
#include "kernel/controle_base.h"
#include "kernel/fichiers_partages.h"
#include "kernel/formats_commandes.h"
#include "kernel/net_donnees.h"
#include "kernel/net_fichier.h"

NV_SERIALISABLE(nv::EExceptionJournalTronque)

namespace nv {

namespace {

// The stream of the file's open disk file (or of the memory file standing for it).
TStream* FluxDuFichier(INetFichier* ANetFichier) {
  TFichierReseau* fichier = ANetFichier ? ANetFichier->GetFichier() : nullptr;
  if (!fichier) throw EFormatterError("Aucun fichier ouvert pour le formatter de base");
  return fichier->Stream();
}

TEncodage* EncodageFichierDe(const TNetFormatterClass* AClasse, INetFichier* ANetFichier) {
  TEncodage* encodage = AClasse->EncodageFichier();
  FluxDuFichier(ANetFichier);
  ANetFichier->GetFichier()->Formatter()->SetEncodage(encodage);
  return encodage;
}

// Whether the bytes from ADebut to the end are what an append cut short leaves behind where a "CMD"
// block should start: the first bytes of its tag (the tag is 7 bytes: its length, then "CMD"), or zeros
// only (a file system may extend a file before its data reaches the disk). The stream's position is
// left where it was.
bool EstDebutDAjoutCoupe(TStream* AFlux, int64_t ADebut) {
  const int64_t position = AFlux->Position();
  AFlux->Seek(ADebut, soBeginning);
  const uint32_t longueur = static_cast<uint32_t>(std::char_traits<char>::length(TagCommande));
  const char tete[4] = {static_cast<char>(longueur), 0, 0, 0};  // a tag is shorter than 256 bytes
  const std::string tag = std::string(tete, 4) + TagCommande;
  char octets[4096];
  int64_t lus = 0;
  bool prefixeDuTag = true;
  bool zeros = true;
  for (int32_t n; (zeros || prefixeDuTag) && (n = AFlux->Read(octets, sizeof octets)) > 0; lus += n) {
    for (int32_t i = 0; i < n; ++i) {
      const int64_t k = lus + i;
      if (octets[i] != 0) zeros = false;
      if (k >= static_cast<int64_t>(tag.size()) || octets[i] != tag[static_cast<size_t>(k)]) prefixeDuTag = false;
    }
  }
  AFlux->Seek(position, soBeginning);
  return zeros || prefixeDuTag;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TNetFormatter

TNetFormatter::TNetFormatter(const TNetFormatterClass* AClasse, INetFichier* ANetFichier)
    : TBinaryFormatter(EncodageFichierDe(AClasse, ANetFichier), false, FluxDuFichier(ANetFichier), false),
      FClasse(AClasse),
      FNetFichier(ANetFichier) {}

TNetFormatter::TNetFormatter(const TNetFormatterClass* AClasse, IFormatter* AFormatter)
    : TBinaryFormatter(AFormatter->GetEncodage(), false, AFormatter->GetStream(), false),
      FClasse(AClasse),
      FNetFichier(nullptr) {}

TNetFormatter::~TNetFormatter() = default;

bool TNetFormatter::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<INetFormatter, INetTranslateurNomNetDonnee>(this, iid, obj) ||
         TBinaryFormatter::ObtenirInterface(iid, obj);
}

std::string TNetFormatter::NomFichier() {
  if (FNetFichier) return NomFichierDansMessages(FNetFichier->GetNomFichier(), FNetFichier->GetSuffixe());
  return NomFichierDansMessages(FNomFichierFlux, std::string());
}

void TNetFormatter::LireEntete(IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetFormatter::LireDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) {
  ADonnee = nullptr;
  AErreur = nullptr;
}

void TNetFormatter::LireBlocCommande(TCommandeModification*& ACommande, IPtr<IErreur>& AErreur) {
  ACommande = nullptr;
  AErreur = nullptr;
}

void TNetFormatter::LireCommandeARejouer(TCommandeModification*& ACommande, IPtr<IErreur>& AErreur) {
  ACommande = nullptr;
  AErreur = nullptr;
}

void TNetFormatter::EcrireEntete(IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetFormatter::EcrireDonnee(TCustomNetDonnee*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetFormatter::EcrireCommande(TCommandeModification*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetFormatter::TraduireNomNetDonnee(const std::string& ANom, const TypeVersion&, std::string& ANomTraduit) {
  ANomTraduit = ANom;
}

void TNetFormatter::VerifierDonnee(TCustomNetDonnee*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetFormatter::EcrireParametresBases(IPtr<IErreur>& AErreur) { AErreur = nullptr; }

TEncodage* TNetFormatter::EncodageFichier() { return EncodageDepuisPageDeCode(65001); }

TypeClasseFormatSerialisation TNetFormatter::FormatCommandes() { return TFSFichierCommandes::ClasseFormat(); }

bool TNetFormatter::EstConcerneEnLecture(const TNetFormatterClass*, uint16_t, const std::string&, IFormatter*) {
  return false;
}

// ---------------------------------------------------------------------------------------------------
// TNetDatabaseFormatter

namespace {

[[noreturn]] void LeverLectureStream(const std::string& AMessage, IInterface* ACause = nullptr) {
  IPtr<IErreur> erreur = NouvelleErreur(AMessage);
  if (ACause) AjouterSousErreur(ACause, erreur, AMessage);
  throw EExceptionLectureStream(IPtr<IResultat>(erreur.get()));
}

[[noreturn]] void LeverEcriture() { throw EExceptionEcritureFichier(IPtr<IResultat>()); }

// The bytes of a block tag: its 4-byte count and its ASCII characters (the same in every encoding the
// formatter classes use).
constexpr int32_t TailleTag(const char* ATag) { return 4 + static_cast<int32_t>(std::char_traits<char>::length(ATag)); }

}  // namespace

TypeClasseFormatSerialisation TNetDatabaseFormatter::FormatCommandes() { return TFSFichierCommandes::ClasseFormat(); }

bool TNetDatabaseFormatter::EstConcerneEnLecture(const TNetFormatterClass* AClasse, uint16_t ASignature,
                                                 const std::string&, IFormatter*) {
  return AClasse && ASignature == AClasse->SignatureFichier();
}

bool TNetDatabaseFormatter::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<INetDatabaseFormatter>(this, iid, obj) || TNetFormatter::ObtenirInterface(iid, obj);
}

int32_t TNetDatabaseFormatter::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
  return TNetFormatter::EcrireMetaInfo(MetaInfoPourJournal(AMetaInfo).get());
}

int32_t TNetDatabaseFormatter::LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo) {
  const int32_t lu = TNetFormatter::LireMetaInfo(AMetaInfo);
  if (AMetaInfo) AMetaInfo = MetaInfoDepuisJournal(AMetaInfo.get());
  return lu;
}

// --- small transfers that answer false instead of raising ---

namespace {

bool LireBrut(TBinaryFormatter* AFormatter, void* ADestination, int32_t ATaille) {
  try {
    return AFormatter->ReadBuffer(ADestination, ATaille) == ATaille;
  } catch (const EStreamError&) {
    return false;
  }
}

bool LireEntier(TBinaryFormatter* AFormatter, int32_t& AValeur) {
  try {
    return AFormatter->ReadInteger(AValeur) == 4;
  } catch (const EStreamError&) {
    return false;
  }
}

bool LireChaine(TBinaryFormatter* AFormatter, std::string& AValeur) {
  try {
    return AFormatter->ReadString(AValeur) >= 4;
  } catch (const EStreamError&) {
    return false;
  }
}

// The size read may be skipped: not negative and no more than what remains.
bool TailleLisible(IFormatter* AFormatter, int32_t ATaille) {
  return ATaille >= 0 && ATaille <= OctetsRestants(AFormatter);
}

}  // namespace

int64_t TNetDatabaseFormatter::ReserverTaille() {
  const int64_t position = GetStream()->Position();
  int32_t ecrit = -1;
  try {
    ecrit = WriteInteger(0);
  } catch (const EStreamError&) {
  }
  if (ecrit < 0) LeverEcriture();
  return position;
}

int64_t TNetDatabaseFormatter::EcrireTaille(int64_t APosition) {
  TStream* flux = GetStream();
  const int64_t fin = flux->Position();
  const int64_t taille = fin - APosition - 4;
  if (taille < 0 || taille > INT32_MAX) LeverEcriture();
  if (flux->Seek(APosition, soBeginning) != APosition || flux->Position() != APosition) LeverEcriture();
  int32_t ecrit = -1;
  try {
    ecrit = WriteInteger(static_cast<int32_t>(taille));
  } catch (const EStreamError&) {
  }
  if (ecrit < 0) LeverEcriture();
  flux->Seek(fin, soBeginning);
  return fin;
}

bool TNetDatabaseFormatter::TailleConforme(int64_t APositionApresTaille, int32_t ATaille) {
  return GetStream()->Position() - APositionApresTaille == ATaille;
}

bool TNetDatabaseFormatter::EstBloc(const char* ATag) {
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  const int32_t longueur = static_cast<int32_t>(std::char_traits<char>::length(ATag));
  int32_t compte = -1;
  char octets[8] = {};
  const bool oui = LireEntier(this, compte) && compte == longueur && longueur <= 8 &&
                   LireBrut(this, octets, longueur) && std::memcmp(octets, ATag, longueur) == 0;
  if (!oui) flux->Seek(position, soBeginning);
  return oui;
}

bool TNetDatabaseFormatter::AvecParametres() {
  if (FNetFichier) return Supports<INetFichierParametres>(FNetFichier) != nullptr;
  const int64_t position = GetStream()->Position();
  const bool oui = EstBloc(TagParametres);
  GetStream()->Seek(position, soBeginning);
  return oui;
}

void TNetDatabaseFormatter::LireEnteteFichier(TConstructeurSquelette* AConstructeur, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FNbNetDonneesLues = 0;
  const std::string message = FormaterMessage(MsgLireEnteteFichier, {NomFichier()});
  std::memset(static_cast<void*>(&FEnteteNetFichier), 0, sizeof FEnteteNetFichier);
  FEnteteNetBase = {};
  if (!LireBrut(this, &FEnteteNetFichier, TailleEnteteNetFichier)) LeverLectureStream(message);
  const bool gestionEnteteNetBase = FClasse->GestionEnteteNetBase();
  if (gestionEnteteNetBase && !LireBrut(this, &FEnteteNetBase, TailleEnteteNetBase)) LeverLectureStream(message);

  TNetBase* base = FNetFichier ? FNetFichier->GetNetBase() : nullptr;
  if (AConstructeur) {
    AConstructeur->GererEnteteFichier(FEnteteNetFichier, gestionEnteteNetBase, FEnteteNetBase);
  } else if (base) {
    base->SetVersion(FEnteteNetFichier.VersionBase, true);
    if (base->EstDansEtat(ebEnChargementDepuisStream)) base->OuvrirBase();
  }

  if (!AvecParametres()) return;
  TStream* flux = GetStream();
  const int64_t debut = flux->Position();
  if (!EstBloc(TagParametres)) LeverLectureStream(message);
  int32_t taille = 0;
  if (!LireEntier(this, taille) || !TailleLisible(this, taille)) LeverLectureStream(message);
  const int64_t apresTaille = flux->Position();
  if (AConstructeur) {
    AConstructeur->GererParametresBase(this, debut, apresTaille - debut, taille);
  } else if (IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(FNetFichier)) {
    parametres->LireParametres(this, AErreur);
  } else {
    flux->Seek(taille, soCurrent);
  }
  if (!TailleConforme(apresTaille, taille)) LeverLectureStream(message);
}

void TNetDatabaseFormatter::LireEntete(IPtr<IErreur>& AErreur) { LireEnteteFichier(nullptr, AErreur); }

// Past the last "DATA" block, the blocks read must be as many as the base header announced: every
// reader of the layout (the file object, the skeleton, the inspection) gets the check here.
bool TNetDatabaseFormatter::EstBlocDonnee() {
  if (EstBloc(TagDonnee)) return true;
  if (FClasse->GestionEnteteNetBase() && FEnteteNetBase.NombreNetDonnees != FNbNetDonneesLues)
    LeverLectureStream(MsgNombreTablesLues);
  return false;
}

void TNetDatabaseFormatter::LireNetDonnee(TCustomNetDonnee*& ADonnee, TConstructeurSquelette* AConstructeur,
                                          IPtr<IErreur>& AErreur) {
  ADonnee = nullptr;
  AErreur = nullptr;
  TStream* flux = GetStream();
  const int64_t positionEntete = flux->Position();
  std::string nomDonnee;
  std::string nomClasse;
  int32_t taille = 0;
  if (!LireChaine(this, nomDonnee) || !LireChaine(this, nomClasse) || !LireEntier(this, taille) ||
      !TailleLisible(this, taille))
    LeverLectureStream(FormaterMessage(MsgTailleNetDonnee, {nomDonnee}));
  const int64_t apresTaille = flux->Position();

  if (AConstructeur) {
    AConstructeur->GererNetDonnee(this, nomDonnee, positionEntete, apresTaille - positionEntete, taille);
  } else {
    TNetBase* base = FNetFichier ? FNetFichier->GetNetBase() : nullptr;
    std::string nomTraduit = nomDonnee;
    if (base) TraduireNomNetDonnee(nomDonnee, base->GetVersionLue(), nomTraduit);
    TCustomNetDonnee* donnee = base ? base->NetDonneeParNom(nomTraduit) : nullptr;
    if (donnee) {
      try {
        donnee->DeserialiserTout(this, TFSComplet::ClasseFormat());
        ADonnee = donnee;
      } catch (const EExceptionDeserializationNetDonnee& e) {
        AErreur = IPtr<IErreur>(Supports<IErreur>(e.GetResultat()));
        if (!AErreur) AErreur = NouvelleErreur(e.what());
        // The rest of the block is skipped so that the next blocks are still read.
        flux->Seek(apresTaille + taille, soBeginning);
      }
    } else {
      flux->Seek(taille, soCurrent);
      AErreur = NouvelleErreur(FormaterMessage(MsgNetDonneeInconnue, {nomDonnee}));
    }
  }
  ++FNbNetDonneesLues;
  if (!TailleConforme(apresTaille, taille)) LeverLectureStream(FormaterMessage(MsgTailleNetDonnee, {nomDonnee}));
}

void TNetDatabaseFormatter::LireDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) {
  LireNetDonnee(ADonnee, nullptr, AErreur);
}

bool TNetDatabaseFormatter::EstBlocCommande() {
  // A whole block where it lies (its tag, a size that fits): the position passes the tag. Anything
  // else takes the general test below, which tells a torn tail from damage.
  if (const uint8_t* octets = VoirEnPlace(TailleTag(TagCommande) + 4)) {
    constexpr int32_t longueur = TailleTag(TagCommande) - 4;
    const auto compte = LirePetitBoutiste<int32_t>(octets);
    const auto taille = LirePetitBoutiste<int32_t>(octets + 4 + longueur);
    if (compte == longueur && std::memcmp(octets + 4, TagCommande, longueur) == 0 && taille >= 0 &&
        taille <= ResteEnPlace() - (TailleTag(TagCommande) + 4)) {
      LireEnPlace(TailleTag(TagCommande));
      return true;
    }
  }
  TStream* flux = GetStream();
  const int64_t debut = flux->Position();
  if (flux->Size() - debut <= 0) return false;
  auto tronque = [&]() {
    flux->Seek(debut, soBeginning);
    const std::string message = FormaterMessage(MsgJournalTronqueLecture, {NomFichier(), std::to_string(debut)});
    throw EExceptionJournalTronque(IPtr<IResultat>(NouvelleErreur(message).get()), debut);
  };
  if (!EstBloc(TagCommande)) {
    if (EstDebutDAjoutCoupe(flux, debut)) tronque();
    // Anything else is damage, not a cut append: the file is refused whole, and the commands that may
    // follow the damaged block are not cut off with it.
    LeverLectureStream(FormaterMessage(MsgBlocJournalIllisible, {NomFichier(), std::to_string(debut)}));
  }
  const int64_t apresTag = flux->Position();
  int32_t taille = 0;
  if (!LireEntier(this, taille)) tronque();
  if (taille >= 0 && taille > OctetsRestants(this)) tronque();
  flux->Seek(apresTag, soBeginning);
  return true;
}

TNetDatabaseFormatter::~TNetDatabaseFormatter() {
  for (TCommandeReemployee& c : FCommandesReemployees) {
    c.Lecture = TLecturePreparee();
    Liberer(c.Commande);
  }
  Liberer(FCommandeNonReemployee);
}

int32_t TNetDatabaseFormatter::LireTailleCommande() {
  if (const uint8_t* octets = VoirEnPlace(4)) {
    const auto taille = LirePetitBoutiste<int32_t>(octets);
    if (taille >= 0 && taille <= ResteEnPlace() - 4) {
      LireEnPlace(4);
      return taille;
    }
  }
  TStream* flux = GetStream();
  const int64_t positionEntete = flux->Position();
  int32_t taille = 0;
  if (!LireEntier(this, taille) || taille < 0) LeverLectureStream(FormaterMessage(MsgLireCommande, {NomFichier()}));
  if (taille > OctetsRestants(this)) {
    const int64_t debut = positionEntete - TailleTag(TagCommande);
    const std::string texte = FormaterMessage(MsgJournalTronqueLecture, {NomFichier(), std::to_string(debut)});
    throw EExceptionJournalTronque(IPtr<IResultat>(NouvelleErreur(texte).get()), debut);
  }
  return taille;
}

TCommandeModification* TNetDatabaseFormatter::LireObjetCommande(int64_t AApresTaille, int32_t ATaille) {
  // Formatted only when a command fails: this runs once per journalled command.
  const auto message = [this] { return FormaterMessage(MsgLireCommande, {NomFichier()}); };
  TObject* objet = nullptr;
  try {
    TLectureAvecExceptions avecExceptions(this);
    objet = DeserialiserObjet(FClasse->FormatCommandes());
  } catch (const EExceptionNet&) {
    throw;
  } catch (const std::exception& e) {
    IPtr<IErreur> cause = NouvelleErreur(e.what());
    LeverLectureStream(message(), cause.get());
  }
  auto* commande = ConversionDynamique<TCommandeModification>(objet);
  if (!commande || !TailleConforme(AApresTaille, ATaille)) {
    LibererObjetLu(objet);
    LeverLectureStream(message());
  }
  return commande;
}

void TNetDatabaseFormatter::LireCommande(TCommandeModification*& ACommande, TConstructeurSquelette* AConstructeur,
                                         IPtr<IErreur>& AErreur) {
  ACommande = nullptr;
  AErreur = nullptr;
  TStream* flux = GetStream();
  const int64_t positionEntete = flux->Position();
  const int32_t taille = LireTailleCommande();
  const int64_t apresTaille = flux->Position();
  if (AConstructeur) {
    AConstructeur->GererCommande(this, positionEntete, apresTaille - positionEntete, taille);
    if (!TailleConforme(apresTaille, taille)) LeverLectureStream(FormaterMessage(MsgLireCommande, {NomFichier()}));
    return;
  }
  ACommande = LireObjetCommande(apresTaille, taille);
}

void TNetDatabaseFormatter::LireBlocCommande(TCommandeModification*& ACommande, IPtr<IErreur>& AErreur) {
  LireCommande(ACommande, nullptr, AErreur);
}

void TNetDatabaseFormatter::LireCommandeARejouer(TCommandeModification*& ACommande, IPtr<IErreur>& AErreur) {
  ACommande = nullptr;
  AErreur = nullptr;
  Liberer(FCommandeNonReemployee);
  const int32_t taille = LireTailleCommande();
  const std::optional<std::string_view> nom = ChaineEnPlace();
  if (nom) {
    for (TCommandeReemployee& c : FCommandesReemployees) {
      if (c.Nom != *nom) continue;
      // The class name met before: its command reads the block again, as the object reader would.
      LireEnPlace(static_cast<int32_t>(4 + nom->size()));
      // The datum's name of an article block, for the replay in place of the next ones.
      const std::optional<std::string_view> donnee = c.Article ? ChaineEnPlace() : std::nullopt;
      // The common article block in one step: the bytes are then read exactly to the block's end.
      if (c.Article && c.Article->LireJournalEnPlace(this, int64_t{taille} - 4 - static_cast<int64_t>(nom->size()))) {
        if (donnee) RetenirTableRejouee(*nom, *donnee, c.Article);
        ACommande = c.Commande;
        return;
      }
      // The size counts from before the name.
      const int64_t apresTaille = GetStream()->Position() - 4 - static_cast<int64_t>(nom->size());
      try {
        TLectureAvecExceptions avecExceptions(this);
        TNiveauObjet niveau(*this);
        c.Lecture.Lire(this);
      } catch (const EExceptionNet&) {
        throw;
      } catch (const std::exception& e) {
        IPtr<IErreur> cause = NouvelleErreur(e.what());
        LeverLectureStream(FormaterMessage(MsgLireCommande, {NomFichier()}), cause.get());
      }
      if (!TailleConforme(apresTaille, taille)) LeverLectureStream(FormaterMessage(MsgLireCommande, {NomFichier()}));
      if (donnee) RetenirTableRejouee(*nom, *donnee, c.Article);
      ACommande = c.Commande;
      return;
    }
  }
  // A name met for the first time: the block is read as an object; its command is kept for the next
  // blocks of that name.
  const std::string octets = nom ? std::string(*nom) : std::string();
  // The datum's name that follows the class name, where it lies.
  std::optional<std::string_view> donnee;
  if (nom)
    if (const uint8_t* avant = VoirEnPlace(static_cast<int32_t>(8 + nom->size()))) {
      const auto longueur = LirePetitBoutiste<int32_t>(avant + 4 + nom->size());
      if (longueur >= 0 && longueur <= ResteEnPlace() - 8 - static_cast<int64_t>(nom->size()))
        donnee =
            std::string_view(reinterpret_cast<const char*>(avant) + 8 + nom->size(), static_cast<size_t>(longueur));
    }
  TCommandeModification* commande = LireObjetCommande(GetStream()->Position(), taille);
  if (!nom) {
    FCommandeNonReemployee = commande;
    ACommande = commande;
    return;
  }
  // Read through as the object reader reads it: its canonical interface, the journal's format.
  IPtr<IInterface> interface = Supports<IInterface>(ConversionDynamique<IInterface>(commande));
  const TypeClasseFormatSerialisation format = FClasse->FormatCommandes();
  TCommandeModificationArticle* article = nullptr;
  if (format == TFSFichierCommandes::ClasseFormat() &&
      &commande->ClassType() == &TCommandeModificationArticle::ClasseStatique())
    article = static_cast<TCommandeModificationArticle*>(commande);
  FCommandesReemployees.push_back(
      TCommandeReemployee{octets, commande, format->PreparerLecture(interface.get()), article});
  if (article && donnee) RetenirTableRejouee(octets, *donnee, article);
  commande->SetLectureEnPlace(true);
  ACommande = commande;
}

namespace {

// The first 8 bytes at AOctets as one word, the bytes past the first ALongueur masked off (8 bytes
// may be read there).
uint64_t MotDebut(const uint8_t* AOctets, size_t ALongueur) {
  const auto mot = LirePetitBoutiste<uint64_t>(AOctets);
  return ALongueur >= 8 ? mot : mot & ((uint64_t{1} << (8 * ALongueur)) - 1);
}

// The same for bytes that may be fewer than 8 (zeros past their end).
uint64_t MotDebut(std::string_view AOctets) {
  uint8_t huit[8] = {};
  std::memcpy(huit, AOctets.data(), std::min<size_t>(AOctets.size(), 8));
  return LirePetitBoutiste<uint64_t>(huit);
}

// The slot of a name's first word among 2^ABits.
size_t HacherMot(uint64_t AMot, int ABits) { return static_cast<size_t>((AMot * 0x9E3779B97F4A7C15u) >> (64 - ABits)); }

}  // namespace

void TNetDatabaseFormatter::RetenirTableRejouee(std::string_view AClasse, std::string_view ANom,
                                                TCommandeModificationArticle* ACommande) {
  if (FNomClasseArticle != AClasse) {
    // One article command per formatter: its class name is the one of the reused article command.
    if (!FNomClasseArticle.empty()) return;
    FNomClasseArticle = std::string(AClasse);
  }
  for (const TTableRejouee& t : FTablesRejouees)
    if (t.Nom == ANom) return;
  // The command's datum was checked to be a net table when the block was read.
  auto* table = ConversionDynamique<TNetXiTrans>(ACommande->NetDonnee());
  if (!table) return;
  TTableRejouee t{std::string(ANom), table, MotDebut(ANom), -1, 0, 0, {}, {}, {}};
  // The bytes of a block: the tag (count, "CMD"), the size, the class name (count, bytes), the datum's
  // name (count, bytes), the kind, the snapshot's length, then the snapshot: ident, size, record.
  constexpr int32_t tailleTag = TailleTag(TagCommande);
  const auto longueurClasse = static_cast<int64_t>(FNomClasseArticle.size());
  const TypeInfosArticle& infos = table->InfosArticle();
  const int32_t tailleTable = infos.TailleNetArticle;
  const auto longueurNom = static_cast<int64_t>(ANom.size());
  const int64_t taille = 4 + longueurClasse + 4 + longueurNom + 4 + 4 + 8 + tailleTable;
  if (infos.TailleNetArticlePersistanteFixe && !infos.NetArticleAvecFinalisation && tailleTable >= 0 &&
      taille <= INT32_MAX - tailleTag - 4) {
    t.LongueurNom = static_cast<int32_t>(longueurNom);
    t.TailleTable = tailleTable;
    t.TailleTotale = static_cast<int32_t>(tailleTag + 4 + taille);
    std::string entete(static_cast<size_t>(tailleTag), '\0');
    EcrirePetitBoutiste(entete.data(), tailleTag - 4);
    std::memcpy(entete.data() + 4, TagCommande, static_cast<size_t>(tailleTag - 4));
    uint8_t quatre[4];
    const auto ajouter = [&](int64_t AValeur) {
      EcrirePetitBoutiste(quatre, static_cast<int32_t>(AValeur));
      entete.append(reinterpret_cast<const char*>(quatre), 4);
    };
    ajouter(taille);
    ajouter(longueurClasse);
    entete += FNomClasseArticle;
    ajouter(longueurNom);
    entete += ANom;
    // The mask of the last 16 bytes as bytes too: both sides are compared as they lie in memory.
    const size_t reste = entete.size() % 16;
    std::string masque(reste == 0 ? 16 : reste, '\xFF');
    masque.resize(16, '\0');
    std::memcpy(&t.MasqueDernier.Mots, masque.data(), 16);
    entete.resize((entete.size() + 15) / 16 * 16, '\0');
    t.Seizes.resize(entete.size() / 16);
    for (size_t k = 0; k < t.Seizes.size(); ++k) std::memcpy(&t.Seizes[k].Mots, entete.data() + 16 * k, 16);
  }
  int32_t& place = FTablesParMot[HacherMot(t.Debut, BitsTablesParMot)];
  place = place == 0 ? static_cast<int32_t>(FTablesRejouees.size()) + 1 : -1;
  FTablesRejouees.push_back(std::move(t));
}

// How far ahead of the block being replayed its bytes are fetched.
constexpr int64_t DistanceLectureAvance = 2048;

int32_t TNetDatabaseFormatter::RejouerArticlesEnPlace(IPtr<IErreur>& AErreur, const std::string& AMessage) {
  if (FTablesRejouees.empty()) return 0;
  // The blocks' layout is the one RetenirTableRejouee laid out for each table.
  constexpr int32_t tailleTag = TailleTag(TagCommande);
  const int32_t avantNom = tailleTag + 4 + 4 + static_cast<int32_t>(FNomClasseArticle.size()) + 4;
  // At most 2 GiB in one run (the rest in the next).
  int64_t reste = std::min<int64_t>(ResteEnPlace(), INT32_MAX);
  const uint8_t* octets = reste > 0 ? VoirEnPlace(static_cast<int32_t>(reste)) : nullptr;
  if (!octets) return 0;
  // The blocks applied are taken from the stream together when the loop ends, an error escaping
  // included: the position then lies at the tag of the first block left.
  struct TPrise {
    TNetDatabaseFormatter& Formatter;
    const uint8_t* const& Fin;
    const uint8_t* const Debut;
    ~TPrise() {
      if (Fin != Debut) Formatter.LireEnPlace(static_cast<int32_t>(Fin - Debut));
    }
  } prise{*this, octets, octets};
  int32_t rejoues = 0;
  const size_t n = FTablesRejouees.size();
  // What each table answers for the whole run (the previous run may have left the base in another
  // state).
  for (TTableRejouee& t : FTablesRejouees) t.Rejeu = t.Table->PreparerRejeu();
  while (reste >= avantNom + 8) {
    // The bytes some twenty blocks ahead are fetched while this one is applied: the file was read in
    // long before, and a block is read only once.
    if (reste > DistanceLectureAvance + 64) {
      __builtin_prefetch(octets + DistanceLectureAvance);
      __builtin_prefetch(octets + DistanceLectureAvance + 64);
    }
    // The table of the name's bytes (8 bytes may be read past the name: the kind and the length
    // follow it).
    const auto longueurNom = LirePetitBoutiste<int32_t>(octets + avantNom - 4);
    if (longueurNom < 0) break;
    const uint64_t motNom = MotDebut(octets + avantNom, static_cast<size_t>(longueurNom));
    const TTableRejouee* motif = nullptr;
    const int32_t place = FTablesParMot[HacherMot(motNom, BitsTablesParMot)];
    if (place > 0) {
      const TTableRejouee& m = FTablesRejouees[static_cast<size_t>(place - 1)];
      if (m.Debut == motNom && m.LongueurNom == longueurNom) motif = &m;
    } else if (place == -1) {
      for (size_t k = 0; k < n; ++k) {
        size_t i = FDerniereRejouee + k;
        if (i >= n) i -= n;
        const TTableRejouee& m = FTablesRejouees[i];
        if (m.Debut != motNom || m.LongueurNom != longueurNom) continue;
        motif = &m;
        FDerniereRejouee = i;
        break;
      }
    }
    if (!motif || motif->TailleTotale > reste) break;
    // Every byte up to the end of the name (tag, size, class name, datum's name) as the table's, 16 at
    // a time (up to 15 bytes past the name are read: the kind, the lengths and the ident follow it).
    const TypeSeize* seizes = motif->Seizes.data();
    const size_t dernier = motif->Seizes.size() - 1;
    TypeMots16 ecart{};
    TypeMots16 lus;
    for (size_t k = 0; k < dernier; ++k) {
      std::memcpy(&lus, octets + 16 * k, 16);
      ecart |= lus ^ seizes[k].Mots;
    }
    std::memcpy(&lus, octets + 16 * dernier, 16);
    ecart |= (lus & motif->MasqueDernier.Mots) ^ seizes[dernier].Mots;
    if ((ecart[0] | ecart[1]) != 0) break;
    const uint8_t* apresNom = octets + avantNom + longueurNom;
    const auto commande = LirePetitBoutiste<int32_t>(apresNom);
    const int32_t tailleTable = motif->TailleTable;
    const uint8_t* bloc = apresNom + 8;
    if (commande < 0 || commande > static_cast<int32_t>(TypeNetCommande::S) ||
        LirePetitBoutiste<int32_t>(apresNom + 4) != 8 + tailleTable ||
        LirePetitBoutiste<int32_t>(bloc + 4) != tailleTable)
      break;
    TNetXiTrans* table = motif->Table;
    octets += motif->TailleTotale;
    reste -= motif->TailleTotale;
    ++rejoues;
    IPtr<IErreur> erreur = table->RejouerCommandeArticle(motif->Rejeu, static_cast<TypeNetCommande>(commande),
                                                         LirePetitBoutiste<uint32_t>(bloc),
                                                         TOctetsNetArticle(bloc + 8, static_cast<size_t>(tailleTable)));
    if (erreur && erreur->GetEstUneErreur()) AjouterSousErreur(erreur, AErreur, AMessage);
  }
  return rejoues;
}

void TNetDatabaseFormatter::EcrireEnteteEtParametres(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  TNetBase* base = FNetFichier ? FNetFichier->GetNetBase() : nullptr;
  TypeEnteteNetFichier entete;
  std::memset(static_cast<void*>(&entete), 0, sizeof entete);
  entete.Signature = FClasse->SignatureFichier();
  entete.VersionFichier = VersionFichierEcrite;
  entete.SousVersionFichier = SousVersionFichierEcrite;
  if (base) entete.VersionBase = base->GetVersionEcriture();
  int32_t ecrit = -1;
  try {
    ecrit = WriteBuffer(&entete, TailleEnteteNetFichier);
  } catch (const EStreamError&) {
  }
  if (ecrit != TailleEnteteNetFichier) LeverEcriture();
  FEnteteNetFichier = entete;
  if (FClasse->GestionEnteteNetBase()) {
    TypeEnteteNetBase enteteBase{base ? base->GetNbNetDonnees() : 0};
    ecrit = -1;
    try {
      ecrit = WriteBuffer(&enteteBase, TailleEnteteNetBase);
    } catch (const EStreamError&) {
    }
    if (ecrit != TailleEnteteNetBase) LeverEcriture();
    FEnteteNetBase = enteteBase;
  }
  IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(FNetFichier);
  if (!parametres) return;
  if (WriteString(TagParametres) < 0) LeverEcriture();
  const int64_t position = ReserverTaille();
  try {
    parametres->EcrireParametres(this, AErreur);
  } catch (...) {
    EcrireTaille(position);
    throw;
  }
  EcrireTaille(position);
}

void TNetDatabaseFormatter::EcrireEntete(IPtr<IErreur>& AErreur) { EcrireEnteteEtParametres(AErreur); }

void TNetDatabaseFormatter::EcrireDonnee(TCustomNetDonnee* ADonnee, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!ADonnee) return;
  if (WriteString(TagDonnee) < 0 || WriteString(ADonnee->NomDonnee()) < 0 || WriteString(ADonnee->ClassType().Nom) < 0)
    LeverEcriture();
  const int64_t position = ReserverTaille();
  try {
    ADonnee->SerialiserTout(this, TFSComplet::ClasseFormat());
  } catch (const EExceptionSerializationNetDonnee& e) {
    AErreur = IPtr<IErreur>(Supports<IErreur>(e.GetResultat()));
    if (!AErreur) AErreur = NouvelleErreur(e.what());
  } catch (...) {
    EcrireTaille(position);
    throw;
  }
  EcrireTaille(position);
}

void TNetDatabaseFormatter::EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  try {
    TStream* flux = GetStream();
    flux->Seek(0, soEnd);
    if (WriteString(TagCommande) < 0) LeverEcriture();
    const int64_t position = ReserverTaille();
    try {
      SerialiserObjet(ACommande, FClasse->FormatCommandes());
    } catch (...) {
      EcrireTaille(position);
      throw;
    }
    EcrireTaille(position);
  } catch (const EExceptionEcritureCommande&) {
    throw;
  } catch (const std::exception& e) {
    throw EExceptionEcritureCommande(IPtr<IResultat>(NouvelleErreur(e.what()).get()));
  }
}

int32_t TNetDatabaseFormatter::TailleParametresEcrite() {
  TStream* flux = GetStream();
  const int32_t debut =
      FClasse->GestionEnteteNetBase() ? OffsetEnteteNetBase + TailleEnteteNetBase : TailleEnteteNetFichier;
  int32_t taille = 0;
  if (flux->Seek(debut, soBeginning) != debut || !EstBloc(TagParametres) || !LireEntier(this, taille)) return 0;
  return taille;
}

void TNetDatabaseFormatter::EcrireParametresBases(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  try {
    const int32_t ancienneTaille = TailleParametresEcrite();
    flux->Seek(0, soBeginning);
    IPtr<IErreur> erreur;
    try {
      EcrireEnteteEtParametres(erreur);
    } catch (const EResultat& e) {
      if (!erreur) erreur = IPtr<IErreur>(Supports<IErreur>(e.GetResultat()));
      if (!erreur) erreur = NouvelleErreur(e.what());
    } catch (const std::exception& e) {
      erreur = NouvelleErreur(e.what());
    }
    AjouterSousErreur(erreur, AErreur, MsgReecritureParametres);
    const int32_t nouvelleTaille = TailleParametresEcrite();
    if (nouvelleTaille != ancienneTaille && FNetFichier) {
      flux->Seek(0, soBeginning);
      IPtr<IErreur> erreurEcriture;
      FNetFichier->Ecrire(nullptr, nullptr, true, erreurEcriture);
      AjouterSousErreur(erreurEcriture, AErreur, MsgReecritureParametres);
    }
    if (FNetFichier) FNetFichier->Flush();
  } catch (...) {
    flux->Seek(position, soBeginning);
    throw;
  }
  flux->Seek(position, soBeginning);
}

int32_t TNetDatabaseFormatter::InfosVersionFichier(TypeVersion& AVersion, TypeProduitNorvane& AProduit) {
  AProduit = FClasse->GetProduitNorvane();
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  TypeEnteteNetFichier entete;
  std::memset(static_cast<void*>(&entete), 0, sizeof entete);
  int32_t resultat = -1;
  if (flux->Seek(0, soBeginning) == 0 && LireBrut(this, &entete, TailleEnteteNetFichier)) {
    AVersion = entete.VersionBase;
    resultat = 1;
  }
  flux->Seek(position, soBeginning);
  return resultat;
}

TSqueletteNetFichier* TNetDatabaseFormatter::ConstruireSquelette() {
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  UniqueObjet<TSqueletteNetFichier> squelette(Creer<TSqueletteNetFichier>());
  UniqueObjet<TConstructeurSquelette> constructeur(Creer<TConstructeurSquelette>(squelette.get()));
  try {
    flux->Seek(0, soBeginning);
    IPtr<IErreur> erreur;
    LireEnteteFichier(constructeur.get(), erreur);
    constructeur->SetPositionSignature(flux->Position());
    while (EstBlocDonnee()) {
      TCustomNetDonnee* donnee = nullptr;
      LireNetDonnee(donnee, constructeur.get(), erreur);
      constructeur->SetPositionSignature(flux->Position());
    }
    try {
      while (EstBlocCommande()) {
        TCommandeModification* commande = nullptr;
        LireCommande(commande, constructeur.get(), erreur);
        constructeur->SetPositionSignature(flux->Position());
      }
    } catch (const EExceptionJournalTronque& e) {
      squelette->SetDebutPartieTronquee(e.Position());
    }
  } catch (...) {
    flux->Seek(position, soBeginning);
    throw;
  }
  flux->Seek(position, soBeginning);
  return squelette.release();
}

void TNetDatabaseFormatter::EcrireDepuisSquelette(TSqueletteNetFichier* ASquelette, IFormatter* ACible,
                                                  const std::vector<std::string>& AExclus) {
  TStream* source = GetStream();
  TStream* cible = ACible ? ACible->GetStream() : nullptr;
  if (!ASquelette || !cible) LeverEcriture();
  const int64_t position = source->Position();
  EnsembleString exclus;
  for (const std::string& nom : AExclus) exclus.Add(nom);
  auto estExclu = [&](const TElementSquelette* AElement) {
    int32_t p = 0;
    return AElement->Genre() == GES_NetDonnee && exclus.Find(AElement->Nom(), p);
  };
  try {
    if (cible->Write(&ASquelette->EnteteNetFichier(), TailleEnteteNetFichier) != TailleEnteteNetFichier)
      LeverEcriture();
    if (ASquelette->GestionEnteteNetBase()) {
      TypeEnteteNetBase enteteBase{0};
      for (int32_t i = 0; i < ASquelette->GetNombreElements(); ++i) {
        const TElementSquelette* element = ASquelette->GetElement(i);
        if (element->Genre() == GES_NetDonnee && !estExclu(element)) ++enteteBase.NombreNetDonnees;
      }
      if (cible->Write(&enteteBase, TailleEnteteNetBase) != TailleEnteteNetBase) LeverEcriture();
    }
    for (int32_t i = 0; i < ASquelette->GetNombreElements(); ++i) {
      const TElementSquelette* element = ASquelette->GetElement(i);
      if (estExclu(element)) continue;
      if (element->Debut() < 0 || element->Taille() < 0 || element->Debut() + element->Taille() > source->Size() ||
          source->Seek(element->Debut(), soBeginning) != element->Debut())
        LeverEcriture();
      try {
        if (element->Taille() > 0 && cible->CopyFrom(*source, element->Taille()) != element->Taille()) LeverEcriture();
      } catch (const EStreamError&) {
        LeverEcriture();
      }
    }
  } catch (...) {
    source->Seek(position, soBeginning);
    throw;
  }
  source->Seek(position, soBeginning);
}

// ---------------------------------------------------------------------------------------------------
// The formatter list

uint16_t SignatureFlux(TStream* AFlux) {
  if (!AFlux || AFlux->Size() <= 1) return 0;
  const int64_t position = AFlux->Position();
  uint8_t octets[2] = {0, 0};
  AFlux->Seek(0, soBeginning);
  const int64_t lus = AFlux->Read(octets, 2);
  AFlux->Seek(position, soBeginning);
  if (lus != 2) return 0;
  return LirePetitBoutiste<uint16_t>(octets);
}

void TListeNetFormatterClass::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  Initialiser();
}

bool TListeNetFormatterClass::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IListeNetFormatterClass>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

const TNetFormatterClass* TListeNetFormatterClass::ClasseLectureFormatter(IFormatter* AFormatter,
                                                                          const std::string& ASuffixe) {
  const uint16_t signature = SignatureFlux(AFormatter ? AFormatter->GetStream() : nullptr);
  for (const TNetFormatterClass* classe : FNetFormattersClassLecture)
    if (classe && classe->EstConcerneEnLecture(signature, ASuffixe, AFormatter)) return classe;
  return nullptr;
}

const TNetFormatterClass* TListeNetFormatterClass::ClasseLecture(INetFichier* ANetFichier) {
  TFichierReseau* fichier = ANetFichier ? ANetFichier->GetFichier() : nullptr;
  if (!fichier) return nullptr;
  return ClasseLectureFormatter(fichier->Formatter(), ANetFichier->GetSuffixe());
}

int32_t TListeNetFormatterClass::InfosVersionFichierParNom(const std::string& ANomFichier,
                                                           const TNetFormatterClass*& AClasse, TypeVersion& AVersion,
                                                           TypeProduitNorvane& AProduit) {
  AClasse = nullptr;
  AProduit = PNV_NONASSIGNE;
  ViderVersion(AVersion);
  struct stat etat {};
  if (::stat(ANomFichier.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) return -3;
  try {
    UniqueObjet<TFichierReseau> fichier(
        Creer<TFichierReseau>(ANomFichier, GOF_LectureSeule, &TBinaryFormatter::ClasseStatique(), false, false, false));
    return InfosVersionFichierParFormatter(
        fichier->Formatter(), std::filesystem::path(ANomFichier).extension().string(), AClasse, AVersion, AProduit);
  } catch (const std::exception&) {
    return -2;
  }
}

int32_t TListeNetFormatterClass::InfosVersionFichierParFormatter(IFormatter* AFormatter, const std::string& ASuffixe,
                                                                 const TNetFormatterClass*& AClasse,
                                                                 TypeVersion& AVersion, TypeProduitNorvane& AProduit) {
  ViderVersion(AVersion);
  AClasse = ClasseLectureFormatter(AFormatter, ASuffixe);
  if (!AClasse) return -1;
  TStream* flux = AFormatter->GetStream();
  const int64_t position = flux->Position();
  try {
    IPtr<INetFormatter> garde(AClasse->CreateFromStream(AFormatter));
    auto* formatter = ConversionDynamique<TNetFormatter>(garde.get());
    const int32_t resultat = formatter->InfosVersionFichier(AVersion, AProduit);
    flux->Seek(position, soBeginning);
    return resultat;
  } catch (...) {
    flux->Seek(position, soBeginning);
    throw;
  }
}

}  // namespace nv

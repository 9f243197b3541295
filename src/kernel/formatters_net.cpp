// The formatter base class, the database formatter's reading (header, blocks, journal, skeleton) and the
// formatter list (see formatters_net.h). The database formatter writes in formatters_net_ecriture.cpp and
// replays the journal in formatters_net_rejeu.cpp.
#include "kernel/formatters_net.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "core/garde_echec.h"
#include "core/octets.h"
#include "kernel/commandes_modification.h"
#include "kernel/controle_base.h"
#include "kernel/fichiers_partages.h"
#include "kernel/formats_commandes.h"
#include "kernel/internal/formatters_net_outils.h"
#include "kernel/net_donnees.h"
#include "kernel/net_fichier.h"

NV_SERIALISABLE(nv::EExceptionJournalTronque)

namespace nv {

using namespace internal;

namespace {

// The stream of the file's open disk file (or of the memory file standing for it).
TStream* FluxDuFichier(INetFichier* ANetFichier) {
  TFichierReseau* fichier = ANetFichier ? ANetFichier->GetFichier() : nullptr;
  // A null file object and a file object with nothing open end in the same exception, so the
  // callers never receive a null TFichierReseau.
  if (!fichier) throw EFormatterError("Aucun fichier ouvert pour le formatter de base");
  return fichier->Stream();
}

// Runs inside the initialiser list of TNetFormatter, before its binary base exists. Besides
// answering the encoding, it gives the same encoding to the open file's own formatter, so that
// both agree on how text is stored.
TEncodage* EncodageFichierDe(const TNetFormatterClass* AClasse, INetFichier* ANetFichier) {
  TEncodage* encodage = AClasse->EncodageFichier();
  // Called for its check alone: it throws when no file is open, which lets the next line
  // dereference GetFichier() without a test.
  FluxDuFichier(ANetFichier);
  ANetFichier->GetFichier()->Formatter()->SetEncodage(encodage);
  return encodage;
}

// Whether the bytes from ADebut to the end are what an append cut short leaves behind where a "CMD"
// block should start (zeros only are the room kept ahead of the journal, not this): the first bytes of
// its tag (the tag is 7 bytes: its length, then "CMD"), or an append over the room whose first byte has
// not landed yet, written last of all: a zero, then each of the tag's next bytes there or still zero (a
// sector that did not land), then anything. No block starts with a zero byte: the length of a tag is
// never 0 modulo 256. The stream's position is left where it was.
bool EstDebutDAjoutCoupe(TStream* AFlux, int64_t ADebut) {
  // Two independent hypotheses are tested over the same bytes. With 03 00 00 then the end of the
  // stream, the tag's prefix matches and the answer is yes. With 00 00 00 00 43 4D 44 and more
  // behind, only the first byte is missing and the answer is yes too. With 05 00 00 00 and more
  // behind, both fail.
  const int64_t position = AFlux->Position();
  AFlux->Seek(ADebut, soBeginning);
  const uint32_t longueur = static_cast<uint32_t>(std::char_traits<char>::length(TagCommande));
  static_assert(std::char_traits<char>::length(TagCommande) % 256 != 0);
  const char tete[4] = {static_cast<char>(longueur), 0, 0, 0};  // a tag is shorter than 256 bytes
  const std::string tag = std::string(tete, 4) + TagCommande;
  char octets[8] = {};
  // One byte more than the tag is asked for, 8 in all, which is exactly the size of the buffer.
  // Getting 8 back proves that the stream goes on past the tag, so the bytes cannot be a prefix
  // cut short by the end of the file.
  const int64_t lus = AFlux->Read(octets, static_cast<int64_t>(tag.size()) + 1);
  AFlux->Seek(position, soBeginning);
  if (lus <= 0) return false;
  bool prefixeDuTag = lus <= static_cast<int64_t>(tag.size());
  // A run of zeros only also passes this test. The caller must therefore have ruled out the room
  // ahead of the journal with QueDesZerosJusquALaFin first.
  bool premierOctetAbsent = octets[0] == 0;
  for (int64_t k = 0; k < lus && k < static_cast<int64_t>(tag.size()); ++k) {
    const char attendu = tag[static_cast<size_t>(k)];
    if (octets[k] != attendu) prefixeDuTag = false;
    if (k > 0 && octets[k] != attendu && octets[k] != 0) premierOctetAbsent = false;
  }
  return prefixeDuTag || premierOctetAbsent;
}

}  // namespace

// An empty range counts as zeros only, since the loop then meets no byte that contradicts it.
bool QueDesZerosJusquALaFin(TStream* AFlux, int64_t ADebut) {
  const int64_t position = AFlux->Position();
  AFlux->Seek(ADebut, soBeginning);
  char octets[4096];
  bool zeros = true;
  // Reads by chunks of 4096 bytes and stops at the first byte that is not zero, so only a range
  // that really is all zeros is read to its end.
  for (int64_t n; zeros && (n = AFlux->Read(octets, sizeof octets)) > 0;)
    for (int64_t i = 0; i < n && zeros; ++i) zeros = octets[i] == 0;
  AFlux->Seek(position, soBeginning);
  return zeros;
}

// ---------------------------------------------------------------------------------------------------
// TNetFormatter

TNetFormatter::TNetFormatter(const TNetFormatterClass* AClasse, INetFichier* ANetFichier)
    : TBinaryFormatter(EncodageFichierDe(AClasse, ANetFichier), false, FluxDuFichier(ANetFichier), false),
      FClasse(AClasse),
      FNetFichier(ANetFichier) {}

// FNetFichier stays null here. The methods that work for the base test it and then do without a
// base, and messages take their name from FNomFichierFlux.
TNetFormatter::TNetFormatter(const TNetFormatterClass* AClasse, IFormatter* AFormatter)
    : TBinaryFormatter(AFormatter->GetEncodage(), false, AFormatter->GetStream(), false),
      FClasse(AClasse),
      FNetFichier(nullptr) {}

TNetFormatter::~TNetFormatter() = default;

bool TNetFormatter::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // The class's own interfaces are tried first, and the base class is asked only when none of them
  // matches.
  return TrouverInterface<INetFormatter, INetTranslateurNomNetDonnee>(this, iid, obj) ||
         TBinaryFormatter::ObtenirInterface(iid, obj);
}

std::string TNetFormatter::NomFichier() {
  if (FNetFichier) return NomFichierDansMessages(FNetFichier->GetNomFichier(), FNetFichier->GetSuffixe());
  return NomFichierDansMessages(FNomFichierFlux, std::string());
}

void TNetFormatter::LireEntete(IPtr<IErreur>& AErreur) { AErreur = nullptr; }

// Both outputs are cleared even though nothing is read, so that a caller never goes on with a
// pointer or an error left from an earlier call.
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

// The default translation is the identity: a format whose data were never renamed needs no
// override.
void TNetFormatter::TraduireNomNetDonnee(const std::string& ANom, const TypeVersion&, std::string& ANomTraduit) {
  ANomTraduit = ANom;
}

void TNetFormatter::VerifierDonnee(TCustomNetDonnee*, IPtr<IErreur>& AErreur) { AErreur = nullptr; }

void TNetFormatter::EcrireParametresBases(IPtr<IErreur>& AErreur) { AErreur = nullptr; }

// Code page 65001 is UTF-8. A class whose files hold another encoding hides this static member,
// and its descriptor then carries the other function.
TEncodage* TNetFormatter::EncodageFichier() { return EncodageDepuisPageDeCode(65001); }

TypeClasseFormatSerialisation TNetFormatter::FormatCommandes() { return TFSFichierCommandes::ClasseFormat(); }

bool TNetFormatter::EstConcerneEnLecture(const TNetFormatterClass*, uint16_t, const std::string&, IFormatter*) {
  return false;
}

// ---------------------------------------------------------------------------------------------------
// TNetDatabaseFormatter

TypeClasseFormatSerialisation TNetDatabaseFormatter::FormatCommandes() { return TFSFichierCommandes::ClasseFormat(); }

bool TNetDatabaseFormatter::EstConcerneEnLecture(const TNetFormatterClass* AClasse, uint16_t ASignature,
                                                 const std::string&, IFormatter*) {
  // The signature alone decides, by strict equality; the suffix and the formatter are ignored.
  return AClasse && ASignature == AClasse->SignatureFichier();
}

bool TNetDatabaseFormatter::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<INetDatabaseFormatter>(this, iid, obj) || TNetFormatter::ObtenirInterface(iid, obj);
}

int32_t TNetDatabaseFormatter::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
  // The translated meta information is held by a temporary that lives until the end of this
  // statement, hence long enough for the base class to write it.
  return TNetFormatter::EcrireMetaInfo(MetaInfoPourJournal(AMetaInfo).get());
}

int32_t TNetDatabaseFormatter::LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo) {
  const int32_t lu = TNetFormatter::LireMetaInfo(AMetaInfo);
  // The translation comes after the read, so the value returned is still the base class's own
  // result for the bytes stored in the file. A null result is left null.
  if (AMetaInfo) AMetaInfo = MetaInfoDepuisJournal(AMetaInfo.get());
  return lu;
}

bool TNetDatabaseFormatter::TailleConforme(int64_t APositionApresTaille, int32_t ATaille) {
  // Equality is required, so reading too little is refused as well as reading too much. With a
  // size of 40 read up to position 100, the content must end at 140 exactly.
  return GetStream()->Position() - APositionApresTaille == ATaille;
}

bool TNetDatabaseFormatter::EstBloc(const char* ATag) {
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  const int32_t longueur = static_cast<int32_t>(std::char_traits<char>::length(ATag));
  int32_t compte = -1;
  char octets[8] = {};
  // The order of the tests matters: the stored length must match before any tag byte is read, and
  // the limit of 8 protects the buffer. A failed read at the end of the stream simply answers no.
  const bool oui = LireEntier(this, compte) && compte == longueur && longueur <= 8 &&
                   LireBrut(this, octets, longueur) && std::memcmp(octets, ATag, longueur) == 0;
  // Restoring the position lets the caller try another tag at the same place, as the header, the
  // data and the journal tests do one after the other.
  if (!oui) flux->Seek(position, soBeginning);
  return oui;
}

bool TNetDatabaseFormatter::AvecParametres() {
  // With a file, the answer comes from the file object and not from the bytes. LireEnteteFichier
  // then treats a missing tag as a load error.
  if (FNetFichier) return Supports<INetFichierParametres>(FNetFichier) != nullptr;
  const int64_t position = GetStream()->Position();
  const bool oui = EstBloc(TagParametres);
  GetStream()->Seek(position, soBeginning);
  return oui;
}

void TNetDatabaseFormatter::LireEnteteFichier(TConstructeurSquelette* AConstructeur, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // EstBlocDonnee compares this counter with the announced number, so each new reading of a header
  // has to start it again from 0.
  FNbNetDonneesLues = 0;
  const std::string message = FormaterMessage(MsgLireEnteteFichier, {NomFichier()});
  std::memset(static_cast<void*>(&FEnteteNetFichier), 0, sizeof FEnteteNetFichier);
  FEnteteNetBase = {};
  if (!LireBrut(this, &FEnteteNetFichier, TailleEnteteNetFichier)) LeverLectureStream(message);
  const bool gestionEnteteNetBase = FClasse->GestionEnteteNetBase();
  if (gestionEnteteNetBase && !LireBrut(this, &FEnteteNetBase, TailleEnteteNetBase)) LeverLectureStream(message);

  TNetBase* base = FNetFichier ? FNetFichier->GetNetBase() : nullptr;
  // The skeleton path comes first and leaves the base alone, even when the formatter has a file:
  // mapping a file must not change the version of the base or open it.
  if (AConstructeur) {
    AConstructeur->GererEnteteFichier(FEnteteNetFichier, gestionEnteteNetBase, FEnteteNetBase);
  } else if (base) {
    // The version read is given to the base before the base is opened. The opening takes place
    // only while the base is being loaded from a stream.
    base->SetVersion(FEnteteNetFichier.VersionBase, true);
    if (base->EstDansEtat(ebEnChargementDepuisStream)) base->OuvrirBase();
  }

  if (!AvecParametres()) return;
  TStream* flux = GetStream();
  // Taken before the tag, so that the header length given to the skeleton covers tag and size: for
  // "PARAM", 4 + 5 + 4 = 13 bytes.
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
    // Without a skeleton or an object to take the parameters, the content is skipped by its size,
    // so that the first "DATA" block is still found.
    flux->Seek(taille, soCurrent);
  }
  // Applies to the three branches alike: whoever handles the parameters must leave the stream
  // exactly at the end of the block, otherwise the next tag would be looked for in the wrong
  // place.
  if (!TailleConforme(apresTaille, taille)) LeverLectureStream(message);
}

void TNetDatabaseFormatter::LireEntete(IPtr<IErreur>& AErreur) { LireEnteteFichier(nullptr, AErreur); }

// Past the last "DATA" block, the blocks read must be as many as the base header announced: every
// reader of the layout (the file object, the skeleton, the inspection) gets the check here.
bool TNetDatabaseFormatter::EstBlocDonnee() {
  if (EstBloc(TagDonnee)) return true;
  // The comparison is made at the first position that holds no "DATA" tag. With 5 data announced
  // and 4 read, it raises an error instead of letting the caller go on to the journal.
  if (FClasse->GestionEnteteNetBase() && FEnteteNetBase.NombreNetDonnees != FNbNetDonneesLues)
    LeverLectureStream(MsgNombreTablesLues);
  return false;
}

// Expects the position just behind the "DATA" tag, where EstBlocDonnee leaves it. Two kinds of
// failure are kept apart: a datum that is unknown or fails to deserialise is reported in AErreur
// and the reading can go on, while a broken frame (name, size or final position) raises an
// exception.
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
    // Starts as the stored name, so that the lookup has a usable name whatever the translation
    // does.
    std::string nomTraduit = nomDonnee;
    if (base) TraduireNomNetDonnee(nomDonnee, base->GetVersionLue(), nomTraduit);
    TCustomNetDonnee* donnee = base ? base->NetDonneeParNom(nomTraduit) : nullptr;
    if (donnee) {
      try {
        donnee->DeserialiserTout(this, TFSComplet::ClasseFormat());
        // Assigned only after the deserialisation succeeds: a datum that failed is not handed to
        // the caller as read.
        ADonnee = donnee;
      } catch (const EExceptionDeserializationNetDonnee& e) {
        // The error carried by the exception is preferred, and its text is wrapped in a new error
        // only when it carries none.
        AErreur = IPtr<IErreur>(Supports<IErreur>(e.GetResultat()));
        if (!AErreur) AErreur = NouvelleErreur(e.what());
        // The rest of the block is skipped so that the next blocks are still read.
        flux->Seek(apresTaille + taille, soBeginning);
      }
    } else {
      // Nothing has been consumed since the size was read, so a relative move lands on the end of
      // the block.
      flux->Seek(taille, soCurrent);
      AErreur = NouvelleErreur(FormaterMessage(MsgNetDonneeInconnue, {nomDonnee}));
    }
  }
  // Data that failed or are unknown count as well: the announced number is a number of blocks, not
  // of data successfully loaded.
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
      // Only the tag is consumed. The size stays ahead for LireTailleCommande, as on the general
      // path.
      LireEnPlace(TailleTag(TagCommande));
      return true;
    }
  }
  TStream* flux = GetStream();
  const int64_t debut = flux->Position();
  FDebutZerosFinaux = -1;
  // The stream ends exactly after a complete block: this is the normal end of a journal, not a
  // torn one.
  if (flux->Size() - debut <= 0) return false;
  auto tronque = [&]() {
    // The position goes back to the start of the torn block before the exception leaves, and the
    // same offset travels in it.
    flux->Seek(debut, soBeginning);
    const std::string message = FormaterMessage(MsgJournalTronqueLecture, {NomFichier(), std::to_string(debut)});
    throw EExceptionJournalTronque(IPtr<IResultat>(NouvelleErreur(message).get()), debut);
  };
  if (!EstBloc(TagCommande)) {
    // Zeros only: the room kept ahead of the journal, where no block starts.
    if (QueDesZerosJusquALaFin(flux, debut)) {
      FDebutZerosFinaux = debut;
      return false;
    }
    if (EstDebutDAjoutCoupe(flux, debut)) tronque();
    // Anything else is damage, not a cut append: the file is refused whole, and the commands that may
    // follow the damaged block are not cut off with it.
    LeverLectureStream(FormaterMessage(MsgBlocJournalIllisible, {NomFichier(), std::to_string(debut)}));
  }
  const int64_t apresTag = flux->Position();
  int32_t taille = 0;
  // The tag is whole but fewer than the 4 bytes of the size are left: the append stopped there.
  if (!LireEntier(this, taille)) tronque();
  // A size of 100 with 60 bytes left means that the content was cut. A negative size is not taken
  // for a cut: the answer is yes, and LireTailleCommande then raises the load error.
  if (taille >= 0 && taille > OctetsRestants(this)) tronque();
  flux->Seek(apresTag, soBeginning);
  return true;
}

TNetDatabaseFormatter::~TNetDatabaseFormatter() {
  for (TCommandeReemployee& c : FCommandesReemployees) {
    // The prepared reading is dropped before the command it belongs to is freed; keep this order.
    c.Lecture = TLecturePreparee();
    Liberer(c.Commande);
  }
  Liberer(FCommandeNonReemployee);
}

int32_t TNetDatabaseFormatter::LireTailleCommande() {
  // The quick path accepts only a size that fits what lies in place. In every other case nothing
  // has been consumed, and the stream path below reads the size again to choose the right error.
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
    // The offset reported is that of the whole block, so the tag already passed is subtracted: a
    // size read at 507 belongs to a block that starts at 500.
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
    // Errors of this family keep their own type and content. Other standard exceptions become the
    // cause of a load error that names the file.
    throw;
  } catch (const std::exception& e) {
    IPtr<IErreur> cause = NouvelleErreur(e.what());
    LeverLectureStream(message(), cause.get());
  }
  auto* commande = ConversionDynamique<TCommandeModification>(objet);
  if (!commande || !TailleConforme(AApresTaille, ATaille)) {
    // No one else holds the object yet, so it is released before the exception leaves. This covers
    // both an object that is not a command and a command that did not consume exactly its block.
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
  // Expects the position behind the "CMD" tag, hence after EstBlocCommande has answered yes.
  const int32_t taille = LireTailleCommande();
  const int64_t apresTaille = flux->Position();
  if (AConstructeur) {
    // The skeleton gets the place of the block and no command is built: ACommande stays null. The
    // header length passed is 4, the size alone, since the tag lies before positionEntete.
    AConstructeur->GererCommande(this, positionEntete, apresTaille - positionEntete, taille);
    if (!TailleConforme(apresTaille, taille)) LeverLectureStream(FormaterMessage(MsgLireCommande, {NomFichier()}));
    return;
  }
  ACommande = LireObjetCommande(apresTaille, taille);
}

void TNetDatabaseFormatter::LireBlocCommande(TCommandeModification*& ACommande, IPtr<IErreur>& AErreur) {
  LireCommande(ACommande, nullptr, AErreur);
}

int32_t TNetDatabaseFormatter::InfosVersionFichier(TypeVersion& AVersion, TypeProduitNorvane& AProduit) {
  // The product comes from the class descriptor and not from the file, so it is set even when the
  // header cannot be read. AVersion changes only on success.
  AProduit = FClasse->GetProduitNorvane();
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  // A local header is used so that asking for the version leaves FEnteteNetFichier, filled by the
  // normal reading, as it is.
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

// Replays the whole layout with a constructor in place of the base, so that blocks are recorded
// and not loaded. The stream's position is put back on success and on failure.
TSqueletteNetFichier* TNetDatabaseFormatter::ConstruireSquelette() {
  TStream* flux = GetStream();
  const int64_t position = flux->Position();
  // Held by a guard until the final release, so that the skeleton is freed if the header or a
  // block raises an error.
  UniqueObjet<TSqueletteNetFichier> squelette(Creer<TSqueletteNetFichier>());
  UniqueObjet<TConstructeurSquelette> constructeur(Creer<TConstructeurSquelette>(squelette.get()));
  {
    auto remiseEnPlace = EnCasDEchec([&] { flux->Seek(position, soBeginning); });
    flux->Seek(0, soBeginning);
    IPtr<IErreur> erreur;
    LireEnteteFichier(constructeur.get(), erreur);
    // Moved forward after each complete block as well, so that it ends up just behind the last
    // one, even when the journal is torn.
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
  }
  flux->Seek(position, soBeginning);
  return squelette.release();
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
  // The low byte comes first: the bytes 34 12 give 0x1234, whatever the machine's byte order.
  return LirePetitBoutiste<uint16_t>(octets);
}

void TListeNetFormatterClass::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  // Initialiser is pure virtual, and a constructor cannot reach the override of a derived class.
  // The list is therefore filled here, once the object is complete.
  Initialiser();
}

bool TListeNetFormatterClass::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IListeNetFormatterClass>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

const TNetFormatterClass* TListeNetFormatterClass::ClasseLectureFormatter(IFormatter* AFormatter,
                                                                          const std::string& ASuffixe) {
  const uint16_t signature = SignatureFlux(AFormatter ? AFormatter->GetStream() : nullptr);
  // The first class that accepts the stream wins, so the order given in Initialiser matters when
  // two classes would accept the same file. Null entries are passed over.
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
  // The outputs get neutral values before anything can fail, so that a caller who receives -3 or
  // -2 does not read values from an earlier call.
  AClasse = nullptr;
  AProduit = PNV_NONASSIGNE;
  ViderVersion(AVersion);
  struct stat etat {};
  // A directory or a device answers -3 like a missing file: only a regular file is opened.
  if (::stat(ANomFichier.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) return -3;
  try {
    UniqueObjet<TFichierReseau> fichier(
        Creer<TFichierReseau>(ANomFichier, GOF_LectureSeule, &TBinaryFormatter::ClasseStatique(), false, false, false));
    // The suffix keeps its dot: "essai.dat" gives ".dat". The result is computed before the file
    // object is freed on return.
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
  // AProduit is not touched on this path; a caller who needs a defined value sets it beforehand,
  // as InfosVersionFichierParNom does.
  if (!AClasse) return -1;
  TStream* flux = AFormatter->GetStream();
  const int64_t position = flux->Position();
  auto remiseEnPlace = EnCasDEchec([&] { flux->Seek(position, soBeginning); });
  // This reference keeps the temporary formatter alive until the end of the method; the raw
  // pointer below is valid only as long as it exists.
  IPtr<INetFormatter> garde(AClasse->CreateFromStream(AFormatter));
  // The conversion back to the class is needed because InfosVersionFichier belongs to
  // TNetFormatter and not to the INetFormatter interface.
  auto* formatter = ConversionDynamique<TNetFormatter>(garde.get());
  const int32_t resultat = formatter->InfosVersionFichier(AVersion, AProduit);
  flux->Seek(position, soBeginning);
  return resultat;
}

}  // namespace nv

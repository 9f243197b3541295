// Modification commands: their network and journal forms, the article snapshot and its lazy
// decoding, and the replay through the datum.
#include "kernel/commandes_modification.h"

#include <bit>
#include <cstring>
#include <utility>

#include "core/binary_formatter.h"
#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/garde_echec.h"
#include "core/octets.h"

namespace nv {

namespace {

// Formatter reads report a failure as a negative result. Each read whose value is then used goes
// through here, so a cut or damaged stream raises EReadError instead of leaving a default value in
// the command. Zero and positive results pass.
void VerifierLu(int32_t AResultat) {
  if (AResultat < 0) throw EReadError(MsgErreurLectureFlux);
}

// A null format stands for TFSComplet. Writing and decoding a snapshot both go through this, so a
// command written with no format is decoded with the same one.
TypeClasseFormatSerialisation FormatEffectif(TypeClasseFormatSerialisation AFormat) {
  return AFormat ? AFormat : TFSComplet::ClasseFormat();
}

// The result is dereferenced at once by the callers, so a formatter without the binary interface
// raises here and null is never answered.
IPtr<IBinaryFormatter> FormatterBinaire(IFormatter* AFormatter) {
  IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter);
  if (!binaire) throw EFormatterError(MsgFormatterNonBinaire);
  return binaire;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TCommandeModification

TCommandeModification::TCommandeModification(TCustomNetDonnee* ANetDonnee, TInterlocuteur*)
    : TNotificationReseau(), FNetDonnee(ANetDonnee) {}

bool TCommandeModification::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ISerialisationFichierCommandes, ISerialisationFichierCommandesPlusFormat,
                          ISerialisationFichierCommandesAvantArticleNetXiSerialise>(this, iid, obj) ||
         TNotificationReseau::ObtenirInterface(iid, obj);
}

// A command without datum answers an error as its result and does not throw. Otherwise the datum
// replays the command, and the error it gives, if there is one, becomes the result.
void TCommandeModification::TraiterOrdre(IPtr<IResultat>& AResultat) {
  if (!FNetDonnee) {
    AResultat = IPtr<IResultat>(NouvelleErreur(MsgCommandeSansDonnee).get());
    return;
  }
  IPtr<IErreur> erreur = FNetDonnee->TraiterCommandeModification(this);
  AResultat = IPtr<IResultat>(erreur.get());
}

// The network form is the base notification followed by the journal form. DeserialiserRequete
// reads the two parts in the same order; a change to one side must be made to the other.
void TCommandeModification::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TNotificationReseau::SerialiserRequete(AFormatter, AFormat);
  SerialiserFichierCommandes(AFormatter, AFormat);
}

void TCommandeModification::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TNotificationReseau::DeserialiserRequete(AFormatter, AFormat);
  DeserialiserFichierCommandes(AFormatter, AFormat);
}

// The datum's name goes before the fields because the reader needs the datum first: an article
// command decodes its snapshot with the record size of that table.
void TCommandeModification::SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  if (!FNetDonnee) throw EFormatterError(MsgCommandeSansDonnee);
  AFormatter->WriteString(FNetDonnee->NomDonnee());
  SerialiserChamps(AFormatter, AFormat);
}

void TCommandeModification::DeserialiserFichierCommandes(IFormatter* AFormatter,
                                                         TypeClasseFormatSerialisation AFormat) {
  LireDonnee(AFormatter);
  DeserialiserChamps(AFormatter, AFormat);
}

// This form carries a string and a boolean before the usual one. Both are read only to move past
// them, in that order, and a failed read still raises.
void TCommandeModification::DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter,
                                                                   TypeClasseFormatSerialisation AFormat) {
  std::string ignoree;
  bool ignore = false;
  VerifierLu(AFormatter->ReadString(ignoree));
  VerifierLu(AFormatter->ReadBool(ignore));
  DeserialiserFichierCommandes(AFormatter, AFormat);
}

void TCommandeModification::DeserialiserFichierCommandesAvantArticleNetXiSerialise(
    IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  bool ignore = false;
  VerifierLu(AFormatter->ReadBool(ignore));
  DeserialiserFichierCommandes(AFormatter, AFormat);
}

// Answers null unless the command reads in place, which sends every caller to its ordinary path.
// The conversion is made once per formatter, recognised by its address. A new formatter empties
// the names already resolved, since they were resolved through the context of the former one, and
// the index into them restarts at 0.
TBinaryFormatter* TCommandeModification::FormatterEnPlace(IFormatter* AFormatter) {
  if (!FLectureEnPlace) return nullptr;
  if (AFormatter != FFormatterLu) {
    FFormatterLu = AFormatter;
    FBinaireLu = ConversionDynamique<TBinaryFormatter>(AFormatter);
    FDonneesLues.clear();
    FDerniereLue = 0;
  }
  return FBinaireLu;
}

TCustomNetDonnee* TCommandeModification::DonneeDejaLue(std::string_view AOctets, bool AHuitOctets) {
  if (FDonneesLues.empty()) return nullptr;
  // The datum of the previous block first, then the one met after it, then all of them in turn: a
  // journal mostly names one table again or the tables in a round. The first bytes of the names are
  // compared as one word, the rest (if any) as bytes.
  uint64_t debut = 0;
  if (std::endian::native == std::endian::little && AHuitOctets) {
    // Eight bytes stand from the name's first: one load, the bytes past the name masked off.
    std::memcpy(&debut, AOctets.data(), sizeof debut);
    // Keeps only the bytes of the name: for 3 bytes the shift is 24 and the mask 0xFFFFFF. A name
    // of 8 bytes or more skips this, as a shift by 64 would be undefined.
    if (AOctets.size() < sizeof debut) debut &= (uint64_t{1} << (8 * AOctets.size())) - 1;
  } else {
    debut = DebutNom(AOctets);
  }
  const size_t n = FDonneesLues.size();
  for (size_t k = 0; k < n + 2; ++k) {
    // With n = 3 and FDerniereLue = 2, the places tried are 2, then 3 wrapped to 0, then 0, 1, 2.
    // FDerniereLue stays below n, so the index is at most n before the wrap and one subtraction is
    // enough.
    size_t i = k < 2 ? FDerniereLue + k : k - 2;
    if (i >= n) i -= n;
    const TDonneeLue& lue = FDonneesLues[i];
    // The lengths are compared as well as the first word, because a short name is padded with zero
    // bytes there and could equal a longer one that ends in zeros.
    if (lue.Debut != debut || lue.Octets.size() != AOctets.size() ||
        (AOctets.size() > sizeof debut && std::memcmp(lue.Octets.data() + sizeof debut, AOctets.data() + sizeof debut,
                                                      AOctets.size() - sizeof debut) != 0))
      continue;
    FDerniereLue = i;
    return lue.Donnee;
  }
  return nullptr;
}

// The name is first looked at without being consumed. If it is already known, the formatter is
// moved past it and nothing is resolved again. Otherwise ReadString reads it from the same
// position and the context resolves it. The datum is set only once it is found and its class
// accepted.
void TCommandeModification::LireDonnee(IFormatter* AFormatter) {
  // Reading in place: the same name's bytes through the same formatter name the same datum.
  TBinaryFormatter* enPlace = FormatterEnPlace(AFormatter);
  std::string_view octets;
  bool vus = false;
  if (enPlace)
    if (const std::optional<std::string_view> lus = enPlace->ChaineEnPlace()) {
      octets = *lus;
      vus = true;
    }
  // The 12 bytes asked for are the name's 4-byte count and the 8 bytes after it. When they are all
  // there, DonneeDejaLue may load a whole word even from a shorter name.
  if (vus)
    if (TCustomNetDonnee* donnee = DonneeDejaLue(octets, enPlace->VoirEnPlace(4 + sizeof(uint64_t)) != nullptr)) {
      FNetDonnee = donnee;
      // Consumes what was only looked at: the 4-byte count and the name, so 9 bytes for a name of
      // 5.
      enPlace->LireEnPlace(static_cast<int32_t>(4 + octets.size()));
      return;
    }
  std::string nom;
  VerifierLu(AFormatter->ReadString(nom));
  IPtr<IContexteSerialisation> contexte = AFormatter->GetContexte();
  if (!contexte) throw EFormatterError(FormaterMessage(MsgSansContexteCommande, {nom}));
  // Raises for a name the context does not know.
  TObject* objet = contexte->GetObjetConnu(nom);
  auto* donnee = ConversionDynamique<TCustomNetDonnee>(objet);
  // This class check is what later lets an article command cast its datum to a net table without
  // converting it again, here and for names found in FDonneesLues.
  if (!donnee || !donnee->ClassType().HeriteDe(ClasseDonneeAttendue()))
    throw EFormatterError(FormaterMessage(MsgDonneeCommandeInvalide, {nom}));
  FNetDonnee = donnee;
  if (vus) {
    // Remembered only after the checks above, so a name found there needs none. The bytes are
    // copied because octets is merely a view of what the formatter reads.
    FDonneesLues.push_back(TDonneeLue{std::string(octets), DebutNom(octets), donnee});
    FDerniereLue = FDonneesLues.size() - 1;
  }
}

// ---------------------------------------------------------------------------------------------------
// TArticleNetXiSerialise

namespace {

// What precedes the net record in a snapshot: the ident (Cardinal), then the record's size (Integer).
struct TEnteteContenu {
  uint32_t Ident = 0;
  int32_t Taille = 0;
};

// The one description of the header, used to write it and to read it field by field or in one
// piece. DecoderEnPlace reads the same 8 bytes by hand and must change with it.
const TValeursSimples& ChampsEntete() { return ValeursSimples<&TEnteteContenu::Ident, &TEnteteContenu::Taille>(); }

}  // namespace

// This form keeps the table's name, not its address, and TableVivante looks the table up when it
// is needed. With a null table every field keeps its default.
TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumeroArticle) : TObjetSerialisable(false) {
  if (!ANetXi) return;
  FNomDonnee = ANetXi->NomDonnee();
  PrendreArticle(ANetXi, ANumeroArticle);
}

// This form keeps the table's address and copies no name. The table must outlive the snapshot,
// whose destructor still calls it to finalise the record.
TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumeroArticle, TTableConnue)
    : TObjetSerialisable(false) {
  if (!ANetXi) return;
  FTableConnue = ANetXi;
  PrendreArticle(ANetXi, ANumeroArticle);
}

// Number 0 makes an empty snapshot: the record's size is known but no byte is allocated, and the
// ident stays as it was. CreerVide relies on this.
void TArticleNetXiSerialise::PrendreArticle(TNetXi* ANetXi, uint32_t ANumeroArticle) {
  FNetBase = ANetXi->NetBase();
  FTaille = ANetXi->TailleNetArticle();
  if (ANumeroArticle == 0) return;
  // The table fills the record of an article that exists (from zeros of its size); one that does not
  // leaves zeros of that size.
  ANetXi->SerialisationXiArticle(ANumeroArticle, FIdent, FNetArticle);
  if (FNetArticle.empty()) FNetArticle.assign(static_cast<size_t>(FTaille), 0);
}

TArticleNetXiSerialise* TArticleNetXiSerialise::CreerVide(TNetXi* ANetXi) {
  return Creer<TArticleNetXiSerialise>(ANetXi, 0u);
}

// Takes the record from an article's content in memory instead of from its number. Without table
// or content the empty snapshot is answered. The owner held during the work frees the snapshot
// when the serialisation raises.
TArticleNetXiSerialise* TArticleNetXiSerialise::CreerEtSerialiserContenu(TNetXi* ANetXi, const void* AContenu) {
  UniqueObjet<TArticleNetXiSerialise> article(CreerVide(ANetXi));
  if (!ANetXi || !AContenu) return article.release();
  article->FIdent = ANetXi->IdentArticle_(AContenu);
  article->FNetArticle.assign(static_cast<size_t>(article->FTaille), 0);
  IPtr<IErreur> erreur = ANetXi->SerialiserArticle_(AContenu, article->FNetArticle, TypeNetCommande::M, 0);
  // A snapshot that could not be made must not travel as if it had been.
  if (erreur) throw EExceptionSerialisationArticle(IPtr<IResultat>(erreur.get()));
  return article.release();
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
  if (TNetXi* table = TableVivante()) table->ClearNetArticle(FNetArticle, false, 0);
}

void TArticleNetXiSerialise::Reinitialiser(TNetXi* ANetXi) {
  LacherRecord(ANetXi);
  FNetArticle.clear();
}

// Finalises the record through its former table, so this must come before FTableConnue changes.
// The bytes are left in FNetArticle, already finalised: the caller must clear them, as
// Reinitialiser does, or overwrite them, as DecoderEnPlace does, before they are used again.
void TArticleNetXiSerialise::LacherRecord(TNetXi* ANetXi) {
  // A record never filled needs no finalising.
  if (!FNetArticle.empty())
    if (TNetXi* table = TableVivante()) table->ClearNetArticle(FNetArticle, false, 0);
  FIdent = 0;
  if (ANetXi == FTableConnue) return;
  // While a table is known, the name is its own (NomDonnee): nothing is copied when the table changes.
  FNetBase = ANetXi ? ANetXi->NetBase() : nullptr;
  if (!ANetXi) FNomDonnee.clear();
  FTaille = ANetXi ? ANetXi->TailleNetArticle() : 0;
  FTableConnue = ANetXi;
}

// Each refusal comes before anything is changed, so on false the caller can still decode the same
// bytes the ordinary way. For a table whose record takes 100 bytes, the block must hold at least
// 108 and its size field must say 100.
bool TArticleNetXiSerialise::DecoderEnPlace(TNetXi* ANetXi, const uint8_t* AOctets, int64_t ATaille) {
  if (!ANetXi || !AOctets || !ANetXi->InfosArticle().TailleNetArticlePersistanteFixe) return false;
  const int32_t tailleTable = ANetXi->TailleNetArticle();
  // The header as ChampsEntete lays it out in a binary form: the ident (Cardinal), then the size
  // (Integer), 4 little-endian bytes each.
  constexpr int32_t tailleEntete = 8;
  if (tailleTable < 0 || ATaille < int64_t{tailleEntete} + tailleTable) return false;
  if (LirePetitBoutiste<int32_t>(AOctets + 4) != tailleTable) return false;
  // Reinitialiser, the record's bytes then overwritten in place (their room kept from one block to
  // the next).
  LacherRecord(ANetXi);
  FIdent = LirePetitBoutiste<uint32_t>(AOctets);
  FTaille = tailleTable;
  if (FNetArticle.size() != static_cast<size_t>(tailleTable)) FNetArticle.resize(static_cast<size_t>(tailleTable));
  if (tailleTable > 0) std::memcpy(FNetArticle.data(), AOctets + tailleEntete, static_cast<size_t>(tailleTable));
  return true;
}

bool TArticleNetXiSerialise::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ISerialisationFichierCommandes>(this, iid, obj) ||
         TObjetSerialisable::ObtenirInterface(iid, obj);
}

// The known table wins; otherwise the name is looked up in the base at each call, so no address is
// kept that could go stale. Callers must handle null.
TNetXi* TArticleNetXiSerialise::TableVivante() const {
  if (FTableConnue) return FTableConnue;
  if (!FNetBase) return nullptr;
  return ConversionDynamique<TNetXi>(FNetBase->NetDonneeParNom(FNomDonnee));
}

void TArticleNetXiSerialise::EcrireContenu(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  const TEnteteContenu entete{FIdent, FTaille};
  AFormatter->WriteValeurs(ChampsEntete(), &entete);
  // A snapshot made for number 0 has a size but no bytes. Growing the record with zeros here makes
  // what is written agree with the size just put in the header.
  FNetArticle.resize(static_cast<size_t>(FTaille));
  if (TNetXi* table = TableVivante()) {
    table->EcrireNetArticle_(AFormatter, FNetArticle);
  } else if (FTaille > 0) {
    FormatterBinaire(AFormatter)->WriteBuffer(FNetArticle.data(), FTaille);
  }
}

void TArticleNetXiSerialise::LireContenu(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  // The common case in one piece: the header and a record of the table's size where they lie in the
  // formatter's memory stream (the same values and position as the field-by-field reading below).
  if (TNetXi* table = TableVivante(); table && table->InfosArticle().TailleNetArticlePersistanteFixe)
    if (TBinaryFormatter* concret = table->FormatterConcret(AFormatter)) {
      const int32_t tailleTable = table->TailleNetArticle();
      const int32_t tailleEntete = ChampsEntete().Taille;
      // The bytes are looked at before anything is consumed. When the size in the header differs
      // from the table's, the position has not moved and the reading below starts again from the
      // header, then raises its own error.
      if (const uint8_t* octets = tailleTable >= 0 ? concret->VoirEnPlace(tailleEntete + tailleTable) : nullptr) {
        TEnteteContenu entete;
        ChampsEntete().Prendre(octets, &entete);
        if (entete.Taille == tailleTable) {
          concret->LireEnPlace(tailleEntete + tailleTable);
          FIdent = entete.Ident;
          FTaille = tailleTable;
          FNetArticle.assign(octets + tailleEntete, octets + tailleEntete + tailleTable);
          return;
        }
      }
    }
  TEnteteContenu entete;
  VerifierLu(AFormatter->ReadValeurs(ChampsEntete(), &entete));
  const uint32_t ident = entete.Ident;
  const int32_t taille = entete.Taille;
  const int64_t reste = OctetsRestants(AFormatter);
  TNetXi* table = TableVivante();
  // Checked before the allocation below: a negative size, one larger than what is left to read or
  // one that differs from the table's record raises, and the fields keep their former values.
  const bool tailleValide = taille >= 0 && taille <= reste && (!table || taille == table->TailleNetArticle());
  if (!tailleValide)
    throw EExceptionLectureFichier(IPtr<IResultat>(
        NouvelleErreur(FormaterMessage(MsgTailleArticleInvalide, {NomDonnee(), std::to_string(taille)})).get()));
  FIdent = ident;
  FTaille = taille;
  FNetArticle.assign(static_cast<size_t>(taille), 0);
  if (!table) return;
  const TOctetsNetArticle octets = table->LireNetArticle_(AFormatter, FNetArticle);
  // The table may answer the record in the buffer it was given or elsewhere. It is copied only in
  // the second case, since a vector may not be assigned from its own elements.
  if (octets.data() != FNetArticle.data()) FNetArticle.assign(octets.begin(), octets.end());
}

void TArticleNetXiSerialise::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  EcrireContenu(AFormatter, AFormat);
}

void TArticleNetXiSerialise::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  // The snapshot belongs to its command whatever flag travelled: the collector must not free it.
  if (EstTemporaire()) SetEstTemporaire(false);
  LireContenu(AFormatter, AFormat);
}

// ---------------------------------------------------------------------------------------------------
// TCommandeModificationArticle

TCommandeModificationArticle::TCommandeModificationArticle(TCustomNetDonnee* ANetDonnee, TypeNetCommande ACommande,
                                                           uint32_t ANumeroArticle, TInterlocuteur* AInterlocuteur)
    : TCommandeModification(ANetDonnee, AInterlocuteur), FCommande(static_cast<int32_t>(ACommande)) {
  auto* netXi = ConversionDynamique<TNetXi>(ANetDonnee);
  if (!netXi) throw EInvalidCast(MsgTranstypageIncorrect);
  RemplacerArticle(Creer<TArticleNetXiSerialise>(netXi, ANumeroArticle, TArticleNetXiSerialise::TTableConnue{}));
}

TCommandeModificationArticle::TCommandeModificationArticle(TCustomNetDonnee* ANetDonnee, TypeNetCommande ACommande,
                                                           uint32_t ANumeroArticle, TPossedee)
    : TCommandeModificationArticle(ANetDonnee, ACommande, ANumeroArticle, nullptr) {
  NaitrePossede();
}

TNetXi* TCommandeModificationArticle::NetXi() const {
  // The datum of an article command is a net table: the constructor converts it, the reader checks
  // its class against ClasseDonneeAttendue.
  return static_cast<TNetXi*>(NetDonnee());
}

// Reading in place decodes into the snapshot already held, and the reading prepared for it is kept
// while the format stays the same. If that reading raises, the snapshot is reset, so no half-read
// record remains. Otherwise a new snapshot is decoded and replaces the held one only when
// complete.
void TCommandeModificationArticle::DecoderArticle(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TNetXi* table = NetXi();
  const TypeClasseFormatSerialisation format = FormatEffectif(AFormat);
  if (LectureEnPlace() && FArticleNetXiSerialise) {
    TArticleNetXiSerialise& article = *FArticleNetXiSerialise;
    article.Reinitialiser(table);
    if (format != FFormatLectureArticle) {
      FLectureArticle = format->PreparerLectureObjet(&article);
      FFormatLectureArticle = format;
    }
    auto reinitialisation = EnCasDEchec([&] { article.Reinitialiser(table); });
    FLectureArticle.Lire(AFormatter);
    return;
  }
  UniqueObjet<TArticleNetXiSerialise> article(TArticleNetXiSerialise::CreerVide(table));
  if (LectureEnPlace()) article->Reinitialiser(table);
  format->DeserialiserObjet(article.get(), AFormatter);
  RemplacerArticle(article.release());
}

// The prepared reading was built on the address of the former snapshot, hence its removal before
// that snapshot is freed. FArticleDeBase is true only for exactly the base class: a derived one
// may read itself differently, so the direct decoding is not used for it. It also implies a
// non-null snapshot.
void TCommandeModificationArticle::RemplacerArticle(TArticleNetXiSerialise* AArticle) {
  // The reading prepared for the former snapshot goes first.
  FLectureArticle = TLecturePreparee();
  FFormatLectureArticle = nullptr;
  FArticleNetXiSerialise.reset(AArticle);
  FArticleDeBase = AArticle && &AArticle->ClassType() == &TArticleNetXiSerialise::ClasseStatique();
}

// Decodes on first use the block that DeserialiserChamps only stored, so a command whose article
// is not consulted costs no decoding. With neither block nor snapshot an empty one is made, and
// the reference answered is always valid.
TArticleNetXiSerialise& TCommandeModificationArticle::Article() {
  if (FBlocLu) {
    // Lowered before decoding: the block is emptied even when decoding raises, and a later call
    // must not read it again.
    FBlocLu = false;
    // A journal replay's block in the journal's form, for a snapshot that reads it as its class does:
    // decoded from the bytes where they lie, without a formatter.
    if (LectureEnPlace() && FArticleDeBase && FFormatNetXiSerialise == TFSFichierCommandes::ClasseFormat() &&
        FArticleNetXiSerialise->DecoderEnPlace(NetXi(), std::as_const(FBlocNetXiSerialise).Memory(),
                                               FBlocNetXiSerialise.Size())) {
      FBlocNetXiSerialise.Clear();
      return *FArticleNetXiSerialise;
    }
    // The block is emptied whatever the decoding gives.
    struct TVidage {
      TMemoryStream& Bloc;
      ~TVidage() { Bloc.Clear(); }
    } vidage{FBlocNetXiSerialise};
    FBlocNetXiSerialise.Seek(0, soBeginning);
    // One reader is made on the block's stream and kept for the next blocks. Its encoding is set
    // again only when a block comes with another, and the value compared is the one the reader
    // itself gives back.
    if (!FLecteurBloc) {
      FLecteurBloc = IPtr<IBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, true, &FBlocNetXiSerialise, false));
      FEncodageLecteurBloc = FLecteurBloc->GetEncodage();
    }
    if (FEncodageNetXiSerialise != FEncodageLecteurBloc) {
      FLecteurBloc->SetEncodage(FEncodageNetXiSerialise);
      FEncodageLecteurBloc = FLecteurBloc->GetEncodage();
    }
    DecoderArticle(FLecteurBloc.get(), FFormatNetXiSerialise);
  }
  if (!FArticleNetXiSerialise) RemplacerArticle(TArticleNetXiSerialise::CreerVide(NetXi()));
  return *FArticleNetXiSerialise;
}

const TByteDynArray& TCommandeModificationArticle::Buffer() { return Article().NetArticle(); }

uint32_t TCommandeModificationArticle::Ident() { return Article().Ident(); }

void TCommandeModificationArticle::SetIdent(uint32_t AValeur) { Article().SetIdent(AValeur); }

// Article() first decodes a block still pending, so a command just read can be written again. The
// snapshot goes to its own stream with the encoding and context of the outer formatter, then is
// written as one block, which lets a reader store it without decoding it.
void TCommandeModificationArticle::SerialiserChamps(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  AFormatter->WriteInteger(FCommande);
  TArticleNetXiSerialise& article = Article();
  TMemoryStream bloc;
  {
    IPtr<IBinaryFormatter> formatter(Creer<TBinaryFormatter>(AFormatter->GetEncodage(), true, &bloc, false));
    formatter->SetContexte(AFormatter->GetContexte().get());
    FormatEffectif(AFormat)->SerialiserObjet(&article, formatter.get());
  }
  FormatterBinaire(AFormatter)->WriteStream(bloc);
}

void TCommandeModificationArticle::DeserialiserChamps(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TBinaryFormatter* enPlace = FormatterEnPlace(AFormatter);
  int32_t commande = 0;
  VerifierLu(enPlace ? enPlace->Lire(commande) : AFormatter->ReadInteger(commande));
  if (commande < 0 || commande > static_cast<int32_t>(TypeNetCommande::S))
    throw EReadError(FormaterMessage(MsgNatureCommandeInvalide, {std::to_string(commande)}));
  FCommande = commande;
  // A command reading in place keeps its snapshot to decode the next block into.
  if (!LectureEnPlace()) RemplacerArticle(nullptr);
  // Lowered before the reads that may fail, and raised again only once the new block is complete,
  // so Article() does not decode a partial block.
  FBlocLu = false;
  if (!enPlace) FBlocNetXiSerialise.Clear();  // reading in place empties it itself
  if (AFormat != FFormatLu) {
    FFormatLu = AFormat;
    FFormatLuAncien = EstAncienFormatCommandes(AFormat);
  }
  if (FFormatLuAncien) {
    // The older journals carry the snapshot in place: it is decoded at once.
    FBlocNetXiSerialise.Clear();
    DecoderArticle(AFormatter, AFormat);
    return;
  }
  if (enPlace)
    VerifierLu(enPlace->LireFluxEnPlace(FBlocNetXiSerialise));
  else
    VerifierLu(FormatterBinaire(AFormatter)->ReadStream(FBlocNetXiSerialise));
  FBlocLu = true;
  // The block is decoded later, perhaps when this formatter is gone, so the format and the
  // encoding it was written with are kept beside it.
  FFormatNetXiSerialise = AFormat;
  FEncodageNetXiSerialise = AFormatter->GetEncodage();
}

// Reads a whole command in one piece, or answers false with nothing consumed and the command
// unchanged, so that the ordinary reading can follow. A name met for the first time is refused
// here, since only LireDonnee records names. With a name of 6 bytes and a block of 108, ATaille is
// 126 and the block's length must be 126 - 12 - 6 = 108.
bool TCommandeModificationArticle::LireJournalEnPlace(IFormatter* AFormatter, int64_t ATaille) {
  // The datum's name (count, bytes), the kind, the block's length, then the block: at least 12 bytes.
  TBinaryFormatter* enPlace = FormatterEnPlace(AFormatter);
  if (!enPlace || ATaille < 12 || ATaille > INT32_MAX || !FArticleDeBase) return false;
  const uint8_t* octets = enPlace->VoirEnPlace(static_cast<int32_t>(ATaille));
  if (!octets) return false;
  const auto longueurNom = LirePetitBoutiste<int32_t>(octets);
  if (longueurNom < 0 || longueurNom > ATaille - 12) return false;
  const uint8_t* apresNom = octets + 4 + longueurNom;
  const auto commande = LirePetitBoutiste<int32_t>(apresNom);
  const auto tailleBloc = LirePetitBoutiste<int32_t>(apresNom + 4);
  if (commande < 0 || commande > static_cast<int32_t>(TypeNetCommande::S) || tailleBloc != ATaille - 12 - longueurNom)
    return false;
  // The name is followed by at least the kind and the block's length: eight bytes may be read from it.
  TCustomNetDonnee* donnee = DonneeDejaLue(
      std::string_view(reinterpret_cast<const char*>(octets + 4), static_cast<size_t>(longueurNom)), true);
  // A datum found before was checked against ClasseDonneeAttendue: a net table.
  if (!donnee || !FArticleNetXiSerialise->DecoderEnPlace(static_cast<TNetXi*>(donnee), apresNom + 8, tailleBloc))
    return false;
  SetNetDonneeLue(donnee);
  FCommande = commande;
  // The snapshot is already decoded. A flag left from an earlier command would make Article()
  // decode that older block over it.
  FBlocLu = false;
  if (FBlocNetXiSerialise.Size() != 0) FBlocNetXiSerialise.Clear();
  enPlace->LireEnPlace(static_cast<int32_t>(ATaille));
  return true;
}

IPtr<IMetaInfo> TCommandeModificationArticle::MetaInfoAlias() {
  return TSingletonMetaInfo::GetMetaInfo(GuidAliasCommandeModificationArticle, NomAliasCommandeModificationArticle);
}

// The alias is attached to the meta information of the class, so the class is declared first. The
// lock is held over both steps.
IPtr<IMetaInfoClasse> TCommandeModificationArticle::DeclarerAvecAlias() {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo = DeclarerMetaInfoClasse();
  DeclarerAliasCommande(metaInfo.get(), MetaInfoAlias().get());
  return metaInfo;
}

// ---------------------------------------------------------------------------------------------------
// TCommandeModificationParametreBase

TCommandeModificationParametreBase::TCommandeModificationParametreBase(
    TCustomNetDonnee* ANetDonnee, const std::string& ANomParametres, int32_t AIdentifiantMethode,
    const std::vector<TCustomParametre*>& AParametres, TInterlocuteur* AInterlocuteur)
    : TCommandeModification(ANetDonnee, AInterlocuteur),
      FNomParametresBase(ANomParametres),
      FIdentifiantMethode(AIdentifiantMethode) {
  for (TCustomParametre* parametre : AParametres) ParametresCrees().AjouterParametre(parametre);
}

// The dictionary is made on first need. A command built without parameters keeps it null and
// writes a count of 0.
TDictionnaireParametres& TCommandeModificationParametreBase::ParametresCrees() {
  if (!FParametres) FParametres.reset(Creer<TDictionnaireParametres>(true, false));
  return *FParametres;
}

// The count is written before the pairs, and the reader takes exactly that many, so the loop must
// write each key once, name before object.
void TCommandeModificationParametreBase::SerialiserChamps(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->WriteString(FNomParametresBase);
  AFormatter->WriteInteger(FIdentifiantMethode);
  AFormatter->WriteInteger(FParametres ? FParametres->NombreCles() : 0);
  if (!FParametres) return;
  std::string nom;
  TObject* valeur = nullptr;
  for (bool encore = FParametres->PremierCoupleParCle(nom, valeur); encore;
       encore = FParametres->CoupleSuivantParCle(nom, valeur)) {
    AFormatter->WriteString(nom);
    AFormatter->SerialiserObjet(valeur, TFSElements::ClasseFormat());
  }
}

void TCommandeModificationParametreBase::DeserialiserChamps(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  int32_t nombre = 0;
  VerifierLu(AFormatter->ReadString(FNomParametresBase));
  VerifierLu(AFormatter->ReadInteger(FIdentifiantMethode));
  VerifierLu(AFormatter->ReadInteger(nombre));
  // Each parameter takes at least its name's and its class name's counts.
  if (nombre < 0 || static_cast<int64_t>(nombre) * 8 > OctetsRestants(AFormatter))
    throw EReadError(FormaterMessage(MsgNombreParametresInvalide, {std::to_string(nombre)}));
  FParametres.reset(Creer<TDictionnaireParametres>(true, false));
  for (int32_t i = 0; i < nombre; ++i) {
    std::string nom;
    VerifierLu(AFormatter->ReadString(nom));
    TObject* objet = AFormatter->DeserialiserObjet(TFSElements::ClasseFormat());
    auto* parametre = ConversionDynamique<TCustomParametre>(objet);
    if (!parametre) {
      // The object read is not in the dictionary yet, so nothing else would free it when the
      // exception leaves.
      LibererObjetLu(objet);
      throw EInvalidCast(MsgTranstypageIncorrect);
    }
    // The name read from the stream is given to the parameter before the dictionary receives it.
    parametre->SetNom(nom);
    FParametres->AjouterParametre(parametre);
  }
}

IPtr<IMetaInfo> TCommandeModificationParametreBase::MetaInfoAlias() {
  return TSingletonMetaInfo::GetMetaInfo(GuidAliasCommandeModificationParametreBase,
                                         NomAliasCommandeModificationParametreBase);
}

IPtr<IMetaInfoClasse> TCommandeModificationParametreBase::DeclarerAvecAlias() {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo = DeclarerMetaInfoClasse();
  DeclarerAliasCommande(metaInfo.get(), MetaInfoAlias().get());
  return metaInfo;
}

// ---------------------------------------------------------------------------------------------------

void DeclarerCommandesModification() {
  DeclarerCommandesReseau();
  DeclarerFormatsCommandes();
  TCommandeModification::DeclarerMetaInfoClasse();
  TCommandeModificationArticle::DeclarerAvecAlias();
  TCommandeModificationParametreBase::DeclarerAvecAlias();
  TArticleNetXiSerialise::DeclarerMetaInfoClasse();
}

namespace {
// Initialising this constant runs the declarations when the program loads its static objects; the
// comma drops the call's void result and leaves true. C++ fixes no order between the static
// objects of different source files, so another file's initialiser must not count on these
// declarations being made.
[[maybe_unused]] const bool GCommandesModificationDeclarees = (DeclarerCommandesModification(), true);
}  // namespace

}  // namespace nv

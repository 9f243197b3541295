// The walk of a database file for its examination (see inspection_fichier_base.h).
#include "kernel/inspection_fichier_base.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "core/binary_formatter.h"
#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "core/meta_info.h"
#include "core/octets.h"
#include "kernel/commandes_modification.h"
#include "kernel/fichiers_partages.h"
#include "kernel/format_fichier_base.h"
#include "kernel/formats_commandes.h"
#include "kernel/formatters_net.h"
#include "kernel/net_fichier.h"
#include "kernel/squelette_net_fichier.h"

namespace nv {

namespace {

inline constexpr const char* MsgPasUneCommande = "La classe %s n'est pas une commande de modification";
inline constexpr const char* MsgBlocArticleInvalide = "Bloc d'article invalide (%s octets)";
// The file name, what stands at offset 276, then the reading class.
inline constexpr const char* MsgEnteteNetBaseAbsent =
    "En-tête de base absent dans %s : %s à l'offset 276, où la classe %s attend les 4 octets de l'en-tête de base";
// The file name, then the reading class.
inline constexpr const char* MsgEnteteNetBaseInattendu =
    "En-tête de base inattendu dans %s : la classe %s n'en gère pas, mais le premier bloc commence à l'offset 280";

// The database formatter with its block test within reach.
class TFormatterInspection : public TNetDatabaseFormatter {
  NV_CLASSE(TFormatterInspection, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::EstBloc;
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
};

[[noreturn]] TNetFormatter* SansFichier(INetFichier*) { throw EFormatterError("Formatter d'examen sans fichier"); }

TypeClasseFormatSerialisation FormatJournal(TypeFormeJournal AForme) {
  return AForme == TypeFormeJournal::PlusFormat ? TFSFichierCommandesPlusFormat::ClasseFormat()
                                                : TFSFichierCommandes::ClasseFormat();
}

// The reading class of the known class I (kernel/format_fichier_base.h): it claims its signature and
// has its base header switch, encoding and journal form; created only on a stream.
template <size_t I>
const TNetFormatterClass* ClasseConnue() {
  static constexpr const TClasseFormatFichierBase& connue = ClassesFormatFichierBase[I];
  static const TNetFormatterClass classe{
      &TFormatterInspection::ClasseStatique(),
      [] { return connue.Signature; },
      [] { return connue.Disposition == TypeDispositionFichierBase::AvecEnteteNetBase; },
      [] { return EncodageDepuisPageDeCode(connue.PageDeCode); },
      [] { return FormatJournal(connue.FormeJournal); },
      &TNetFormatter::GetProduitNorvane,
      &TNetDatabaseFormatter::GetTailleEnteteFichier,
      [](uint16_t ASignature, const std::string&, IFormatter*) { return ASignature == connue.Signature; },
      &SansFichier,
      [](IFormatter* AFormatter) -> TNetFormatter* {
        return Creer<TFormatterInspection>(ClasseConnue<I>(), AFormatter);
      }};
  return &classe;
}

// The class that maps a file of a layout of its own with the database layout, with or without the
// base header as guessed; created only on a stream.
template <bool AvecEnteteNetBase>
const TNetFormatterClass* ClasseCarteDevinee() {
  static const TNetFormatterClass classe{&TFormatterInspection::ClasseStatique(),
                                         &TNetDatabaseFormatter::SignatureFichier,
                                         [] { return AvecEnteteNetBase; },
                                         &TNetFormatter::EncodageFichier,
                                         &TNetDatabaseFormatter::FormatCommandes,
                                         &TNetFormatter::GetProduitNorvane,
                                         &TNetDatabaseFormatter::GetTailleEnteteFichier,
                                         [](uint16_t, const std::string&, IFormatter*) { return false; },
                                         &SansFichier,
                                         [](IFormatter* AFormatter) -> TNetFormatter* {
                                           return Creer<TFormatterInspection>(ClasseCarteDevinee<AvecEnteteNetBase>(),
                                                                              AFormatter);
                                         }};
  return &classe;
}

template <size_t... I>
std::vector<const TNetFormatterClass*> ClassesConnues(std::index_sequence<I...>) {
  return {ClasseConnue<I>()...};
}

// The formatter list as the checker knows it: the classes of the known signatures, asked in the
// product list's order, so that a file gets the reading class the server would give it.
class TListeClassesConnues : public TListeNetFormatterClass {
  NV_CLASSE(TListeClassesConnues, TListeNetFormatterClass)
 protected:
  void Initialiser() override {
    FNetFormattersClassLecture = ClassesConnues(std::make_index_sequence<NombreClassesFormatFichierBase>());
  }
};

void NoterDefaut(TResultatInspection& AResultat, TypeVerdictInspection AVerdict, const std::string& AClasse,
                 const std::string& AMessage, int64_t APosition) {
  if (!AResultat.EstSain()) return;
  AResultat.Verdict = AVerdict;
  AResultat.ClasseException = AClasse;
  AResultat.Message = AMessage;
  AResultat.Position = APosition;
}

void LireEnteteFichier(const std::string& AOctets, TResultatInspection& AResultat) {
  if (AOctets.size() < static_cast<size_t>(TailleEnteteNetFichier)) return;
  TypeEnteteNetFichier entete;
  std::memcpy(static_cast<void*>(&entete), AOctets.data(), sizeof entete);
  AResultat.EnteteLu = true;
  AResultat.Signature = entete.Signature;
  AResultat.VersionFichier = entete.VersionFichier;
  AResultat.SousVersionFichier = entete.SousVersionFichier;
  AResultat.NomApplication = NomApplicationEnString(entete.VersionBase);
  AResultat.NoVersion = entete.VersionBase.NoVersion;
  AResultat.NoSousVersion = entete.VersionBase.NoSousVersion;
  AResultat.NoRelease = entete.VersionBase.NoRelease;
  AResultat.NoSousRelease = entete.VersionBase.NoSousRelease;
}

// The block tag that starts at an offset ("PARAM", "DATA" or "CMD"); nil when none does.
const char* TagA(TFormatterInspection& AFormatter, int64_t AOffset) {
  TStream* flux = AFormatter.GetStream();
  if (AOffset >= flux->Size()) return nullptr;
  const int64_t position = flux->Position();
  flux->Seek(AOffset, soBeginning);
  const char* trouve = nullptr;
  for (const char* tag : {TagParametres, TagDonnee, TagCommande}) {
    if (AFormatter.EstBloc(tag)) {
      trouve = tag;
      break;
    }
  }
  flux->Seek(position, soBeginning);
  return trouve;
}

// A block starts at the offset, or the file ends there.
bool BlocOuFinA(TFormatterInspection& AFormatter, int64_t AOffset) {
  return AOffset == AFormatter.GetStream()->Size() || TagA(AFormatter, AOffset);
}

// The guess for a file of a layout of its own: whether the base header is present, decided by which of
// the offsets 276 and 280 starts a block or the end of the file, and why.
bool DevinerEnteteNetBase(TFormatterInspection& AFormatter, std::string& ADecision) {
  const bool a276 = BlocOuFinA(AFormatter, OffsetEnteteNetBase);
  const bool a280 = BlocOuFinA(AFormatter, OffsetEnteteNetBase + TailleEnteteNetBase);
  if (a280 && !a276) {
    ADecision = "deviné : un bloc ou la fin du fichier à l'offset 280";
    return true;
  }
  if (a276 && !a280) {
    ADecision = "deviné : un bloc ou la fin du fichier à l'offset 276";
    return false;
  }
  ADecision = "deviné : aucun bloc reconnu à 276 ni à 280, en-tête de base supposé";
  return true;
}

// What the reading class says of the base header against what stands at offsets 276 and 280: a class
// that manages one in a file whose first block starts at 276 (or that ends there) reads the block's
// first bytes as the base header; a class that manages none in a file whose first block starts at
// 280 reads the base header as a block. Empty when they agree.
std::string DesaccordEnteteNetBase(TFormatterInspection& AFormatter, const TClasseFormatFichierBase& AClasse) {
  const std::string nom = AFormatter.NomFichier();
  const int64_t taille = AFormatter.GetStream()->Size();
  if (AClasse.Disposition == TypeDispositionFichierBase::AvecEnteteNetBase) {
    if (taille == OffsetEnteteNetBase)
      return FormaterMessage(MsgEnteteNetBaseAbsent, {nom, "le fichier se termine", AClasse.Classe});
    if (const char* tag = TagA(AFormatter, OffsetEnteteNetBase))
      return FormaterMessage(MsgEnteteNetBaseAbsent,
                             {nom, std::string("un bloc \"") + tag + "\" commence", AClasse.Classe});
  } else if (AClasse.Disposition == TypeDispositionFichierBase::SansEnteteNetBase) {
    if (!BlocOuFinA(AFormatter, OffsetEnteteNetBase) && TagA(AFormatter, OffsetEnteteNetBase + TailleEnteteNetBase))
      return FormaterMessage(MsgEnteteNetBaseInattendu, {nom, AClasse.Classe});
  }
  return {};
}

// The fields a journal command puts first, read from its content alone (bounded by the block).
void DecoderCommande(const std::string& AContenu, TEncodage* AEncodage, bool AAncienneForme,
                     TCommandeInspectee& ACommande) {
  TStringStream flux(AContenu);
  IPtr<IBinaryFormatter> formatter(Creer<TBinaryFormatter>(AEncodage, true, &flux, false));
  try {
    formatter->ReadString(ACommande.NomStocke);
    IPtr<IMetaInfo> metaInfo;
    {
      TVerrouMetaInfo verrou;
      metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(ACommande.NomStocke);
      if (metaInfo) metaInfo = MetaInfoDepuisJournal(metaInfo.get());
      if (metaInfo) ACommande.NomClasse = metaInfo->GetNom();
    }
    if (!metaInfo) throw EFormatterError(FormaterMessage(MsgMetaInfoManquantes, {ACommande.NomStocke}));
    IPtr<IMetaInfoClasse> metaInfoClasse = Supports<IMetaInfoClasse>(metaInfo);
    const TClasse* classe = metaInfoClasse ? &metaInfoClasse->GetClasse() : nullptr;
    if (!classe || !classe->HeriteDe(TCommandeModification::ClasseStatique()))
      throw EFormatterError(FormaterMessage(MsgPasUneCommande, {ACommande.NomClasse}));
    if (AAncienneForme) {
      std::string ignore;
      bool ignoree = false;
      formatter->ReadString(ignore);
      formatter->ReadBool(ignoree);
    }
    formatter->ReadString(ACommande.NomDonnee);
    if (classe->HeriteDe(TCommandeModificationArticle::ClasseStatique())) {
      int32_t nature = -1;
      formatter->ReadInteger(nature);
      if (nature < 0 || nature > 2)
        throw EFormatterError(FormaterMessage(MsgNatureCommandeInvalide, {std::to_string(nature)}));
      ACommande.Nature = "CMS"[nature];
      if (!AAncienneForme) {
        int32_t longueur = -1;
        formatter->ReadInteger(longueur);
        if (longueur < 4 || longueur > OctetsRestants(formatter.get()))
          throw EFormatterError(FormaterMessage(MsgBlocArticleInvalide, {std::to_string(longueur)}));
        ACommande.LongueurBloc = longueur;
      }
      formatter->ReadCardinal(ACommande.Ident);
      ACommande.AvecIdent = true;
      // The record's size, for the invariants; the block may be too short to hold it.
      if (OctetsRestants(formatter.get()) >= 4) formatter->ReadInteger(ACommande.TailleEnregistrement);
    } else if (classe->HeriteDe(TCommandeModificationParametreBase::ClasseStatique())) {
      formatter->ReadString(ACommande.NomParametres);
      formatter->ReadInteger(ACommande.IdentifiantMethode);
      ACommande.AvecIdentifiantMethode = true;
    }
  } catch (const Exception& e) {
    ACommande.Erreur = std::string(e.NomClasse()) + " : " + e.Message();
  }
}

const char* TexteGenre(TypeGenreElementSquelette AGenre) {
  switch (AGenre) {
    case GES_ParametresBase: return NomElementParametres;
    case GES_NetDonnee: return TagDonnee;
    case GES_Commandes: return NomElementCommandes;
  }
  return "?";
}

void CopierElements(const TSqueletteNetFichier& ASquelette, TResultatInspection& AResultat) {
  for (int32_t i = 0; i < ASquelette.GetNombreElements(); ++i) {
    const TElementSquelette* element = ASquelette.GetElement(i);
    AResultat.Elements.push_back({TexteGenre(element->Genre()), element->Nom(), element->Debut(), element->Taille()});
  }
}

// The commands of the journal, one block at a time, from the stream's position.
void ParcourirCommandes(TFormatterInspection& AFormatter, TConstructeurSquelette& AConstructeur,
                        const std::string& AOctets, bool AAncienneForme, TResultatInspection& AResultat) {
  TStream* flux = AFormatter.GetStream();
  for (;;) {
    const int64_t debut = flux->Position();
    AConstructeur.SetPositionSignature(debut);
    int64_t apresTag = 0;
    try {
      if (!AFormatter.EstBlocCommande()) {
        // Short of the end, the formatter stops at zeros only: the room.
        AResultat.DebutZerosFinaux = AFormatter.DebutZerosFinaux();
        return;
      }
      apresTag = flux->Position();
      IPtr<IErreur> erreur;
      TCommandeModification* commande = nullptr;
      AFormatter.LireCommande(commande, &AConstructeur, erreur);
    } catch (const EExceptionJournalTronque& e) {
      AResultat.PositionPartieTronquee = e.Position();
      NoterDefaut(AResultat, TypeVerdictInspection::JournalTronque, e.NomClasse(), e.Message(), e.Position());
      return;
    } catch (const Exception& e) {
      NoterDefaut(AResultat, TypeVerdictInspection::Endommage, e.NomClasse(), e.Message(), debut);
      return;
    }
    const int64_t fin = flux->Position();
    TCommandeInspectee commande;
    commande.Debut = debut;
    commande.Taille = fin - debut;
    const int64_t debutContenu = apresTag + 4;
    DecoderCommande(AOctets.substr(static_cast<size_t>(debutContenu), static_cast<size_t>(fin - debutContenu)),
                    AFormatter.GetEncodage(), AAncienneForme, commande);
    if (!commande.Erreur.empty())
      NoterDefaut(AResultat, TypeVerdictInspection::Endommage, "EExceptionLectureStream",
                  FormaterMessage(MsgLireCommande, {AFormatter.NomFichier()}) + " : " + commande.Erreur, debut);
    AResultat.Commandes.push_back(std::move(commande));
  }
}

// The walk of the blocks with the formatter, from the header to the end of the journal.
void Parcourir(TFormatterInspection& AFormatter, const std::string& AOctets, bool AAncienneForme,
               TResultatInspection& AResultat) {
  TStream* flux = AFormatter.GetStream();
  UniqueObjet<TSqueletteNetFichier> squelette(Creer<TSqueletteNetFichier>());
  UniqueObjet<TConstructeurSquelette> constructeur(Creer<TConstructeurSquelette>(squelette.get()));
  int64_t positionBloc = 0;
  try {
    flux->Seek(0, soBeginning);
    IPtr<IErreur> erreur;
    AFormatter.LireEnteteFichier(constructeur.get(), erreur);
    AResultat.NombreNetDonnees = AFormatter.EnteteNetBase().NombreNetDonnees;
    positionBloc = flux->Position();
    constructeur->SetPositionSignature(positionBloc);
    while (AFormatter.EstBlocDonnee()) {
      TCustomNetDonnee* donnee = nullptr;
      AFormatter.LireNetDonnee(donnee, constructeur.get(), erreur);
      positionBloc = flux->Position();
      constructeur->SetPositionSignature(positionBloc);
    }
    ParcourirCommandes(AFormatter, *constructeur, AOctets, AAncienneForme, AResultat);
  } catch (const Exception& e) {
    // The skeleton keeps the blocks mapped before the fault.
    NoterDefaut(AResultat, TypeVerdictInspection::Endommage, e.NomClasse(), e.Message(), positionBloc);
  }
  CopierElements(*squelette, AResultat);
}

// A formatter of the class on the file's bytes, named after the file; AGarde holds it.
TFormatterInspection* CreerFormatter(const TNetFormatterClass* AClasse, IFormatter* ASource,
                                     const std::string& ANomFichier, IPtr<INetFormatter>& AGarde) {
  AGarde = IPtr<INetFormatter>(AClasse->CreateFromStream(ASource));
  auto* formatter = ConversionDynamique<TFormatterInspection>(AGarde.get());
  if (!formatter) throw EFormatterError("Formatter d'examen indisponible");
  formatter->SetNomFichierFlux(ANomFichier);
  return formatter;
}

void Examiner(const std::string& AOctets, TResultatInspection& AResultat) {
  // The alias names of the journal resolve even after a finalisation of the registry.
  {
    TVerrouMetaInfo verrou;
    DeclarerCommandesModification();
  }
  LireEnteteFichier(AOctets, AResultat);

  // The reading class, chosen by the signature as the server chooses it.
  TStringStream flux(AOctets);
  IPtr<IBinaryFormatter> source(Creer<TBinaryFormatter>(nullptr, false, &flux, false));
  UniqueObjet<TListeClassesConnues> liste(Creer<TListeClassesConnues>());
  const TNetFormatterClass* lecture =
      liste->ClasseLectureFormatter(source.get(), std::filesystem::path(AResultat.NomFichier).extension().string());
  const TClasseFormatFichierBase* classe = lecture ? ClasseFormatDeSignature(lecture->SignatureFichier()) : nullptr;
  if (!classe) {
    const EExceptionFormatFichierInconnu inconnu(NouvelleErreur(MsgFormatFichierInconnu));
    NoterDefaut(AResultat, TypeVerdictInspection::Endommage, inconnu.NomClasse(), inconnu.Message(), OffsetSignature);
    return;
  }
  AResultat.ClasseConnue = classe->Classe;
  TEncodage* encodage = EncodageDepuisPageDeCode(classe->PageDeCode);
  source->SetEncodage(encodage);
  AResultat.Encodage = classe->PageDeCode == PageDeCodeUtf8 ? "UTF-8" : "Windows-1252";
  const bool ancienneForme = classe->FormeJournal == TypeFormeJournal::PlusFormat;

  IPtr<INetFormatter> garde;
  if (classe->Disposition == TypeDispositionFichierBase::Propre) {
    // A layout the checker does not read: the blocks are mapped with the database layout as a guess,
    // and the file is not verified.
    AResultat.DispositionPropre = true;
    TFormatterInspection* formatter =
        CreerFormatter(ClasseCarteDevinee<true>(), source.get(), AResultat.NomFichier, garde);
    AResultat.EnteteNetBase = DevinerEnteteNetBase(*formatter, AResultat.DecisionEnteteNetBase);
    if (!AResultat.EnteteNetBase)
      formatter = CreerFormatter(ClasseCarteDevinee<false>(), source.get(), AResultat.NomFichier, garde);
    Parcourir(*formatter, AOctets, ancienneForme, AResultat);
    AResultat.Verdict = TypeVerdictInspection::NonVerifie;
    AResultat.PositionPartieTronquee = -1;
    AResultat.DebutZerosFinaux = -1;
    return;
  }

  TFormatterInspection& formatter = *CreerFormatter(lecture, source.get(), AResultat.NomFichier, garde);
  AResultat.EnteteNetBase = lecture->GestionEnteteNetBase();
  AResultat.DecisionEnteteNetBase = std::string("réglage de la classe ") + classe->Classe;
  const std::string desaccord = DesaccordEnteteNetBase(formatter, *classe);
  if (!desaccord.empty()) {
    // The result says what the file holds at offset 276, beside what the class expects.
    const bool attendu = AResultat.EnteteNetBase;
    AResultat.EnteteNetBase = !attendu;
    AResultat.DecisionEnteteNetBase =
        std::string("la classe ") + classe->Classe +
        (attendu ? " en attend un, le fichier n'en a pas" : " n'en gère pas, le fichier en a un");
    if (!attendu) AResultat.NombreNetDonnees = LirePetitBoutiste<int32_t>(AOctets.data() + OffsetEnteteNetBase);
    NoterDefaut(AResultat, TypeVerdictInspection::Endommage, EExceptionLectureStream::ClasseStatique().Nom, desaccord,
                OffsetEnteteNetBase);
    return;
  }
  Parcourir(formatter, AOctets, ancienneForme, AResultat);
}

}  // namespace

TResultatInspection InspecterFichierBase(const std::string& AOctets, const std::string& ANomFichier) {
  TResultatInspection resultat;
  resultat.NomFichier = ANomFichier;
  resultat.TailleFichier = static_cast<int64_t>(AOctets.size());
  try {
    Examiner(AOctets, resultat);
  } catch (const Exception& e) {
    NoterDefaut(resultat, TypeVerdictInspection::Endommage, e.NomClasse(), e.Message(), -1);
  } catch (const std::exception& e) {
    NoterDefaut(resultat, TypeVerdictInspection::Endommage, "std::exception", e.what(), -1);
  }
  // The invariants of the layout the checker reads; a file that breaks one is damaged.
  if (!resultat.ClasseConnue.empty() && !resultat.DispositionPropre) {
    resultat.Invariants = InvariantsFichierBase(resultat, AOctets);
    if (!resultat.Invariants.empty() && resultat.EstSain()) resultat.Verdict = TypeVerdictInspection::Endommage;
  }
  return resultat;
}

bool LireFichierBase(const std::string& ANomFichier, std::string& AOctets, std::string& AErreur) {
  AOctets.clear();
  AErreur.clear();
  struct stat etat {};
  if (::stat(ANomFichier.c_str(), &etat) != 0) {
    AErreur = "Fichier introuvable : " + ANomFichier;
    return false;
  }
  if (!S_ISREG(etat.st_mode)) {
    AErreur = "Ce n'est pas un fichier ordinaire : " + ANomFichier;
    return false;
  }
  try {
    UniqueObjet<TFichierReseau> fichier(
        Creer<TFichierReseau>(ANomFichier, GOF_LectureSeule, nullptr, false, false, false));
    TStream* flux = fichier->Stream();
    const int64_t taille = flux->Size();
    AOctets.resize(static_cast<size_t>(taille));
    flux->Seek(0, soBeginning);
    if (taille > 0 && flux->Read(AOctets.data(), taille) != taille) {
      AErreur = "Lecture incomplète du fichier " + ANomFichier;
      AOctets.clear();
      return false;
    }
    return true;
  } catch (const EViolationPartage&) {
    AErreur = "Le fichier " + ANomFichier + " est tenu en exclusivité par un autre processus (le serveur ?)";
  } catch (const Exception& e) {
    AErreur = "Impossible de lire " + ANomFichier + " : " + e.Message();
  } catch (const std::exception& e) {
    AErreur = "Impossible de lire " + ANomFichier + " : " + e.what();
  }
  AOctets.clear();
  return false;
}

const char* TexteVerdict(TypeVerdictInspection AVerdict) {
  switch (AVerdict) {
    case TypeVerdictInspection::Sain: return "sain";
    case TypeVerdictInspection::Endommage: return "endommagé";
    case TypeVerdictInspection::JournalTronque: return "journal tronqué";
    case TypeVerdictInspection::NonVerifie: return "non vérifié";
  }
  return "?";
}

}  // namespace nv

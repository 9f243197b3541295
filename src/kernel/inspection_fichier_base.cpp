// The walk of a database file for its examination (see inspection_fichier_base.h).
#include "kernel/inspection_fichier_base.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "core/binary_formatter.h"
#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "core/meta_info.h"
#include "kernel/commandes_modification.h"
#include "kernel/fichiers_partages.h"
#include "kernel/formats_commandes.h"
#include "kernel/formatters_net.h"
#include "kernel/squelette_net_fichier.h"

namespace nv {

namespace {

inline constexpr const char* MsgPasUneCommande = "La classe %s n'est pas une commande de modification";
inline constexpr const char* MsgBlocArticleInvalide = "Bloc d'article invalide (%s octets)";

// What the product's formatter classes say of their files, by signature.
struct TClasseSignature {
  uint16_t Signature;
  const char* Classe;
  int PageDeCode;             // 65001 UTF-8, 0 the ANSI code page
  int EnteteNetBase;          // 1 yes, 0 no, -1 own layout
  bool AncienneFormeJournal;  // commands begin with a discarded string and Boolean
};

constexpr TClasseSignature ClassesSignature[] = {
    {0x1045, "TWinFormatterZYV16", 65001, 1, false},
    {0x0D0C, "TWinFormatterZYV15", 0, 1, false},
    {0x0D0B, "TWinFormatterZYV14", 0, 0, true},
    {0xBDED, "TWinFormatterZYV10", 65001, -1, false},
    {0xFFFF, "TWinFormatterZYVAvant10", 65001, -1, false},
};

const TClasseSignature* ClasseDeSignature(uint16_t ASignature) {
  for (const TClasseSignature& classe : ClassesSignature)
    if (classe.Signature == ASignature) return &classe;
  return nullptr;
}

// The database formatter with its block test within reach.
class TFormatterInspection : public TNetDatabaseFormatter {
  NV_CLASSE(TFormatterInspection, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::EstBloc;
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
};

// The class of the examination: the database layout with or without the base header, created only on
// a stream.
template <bool AvecEnteteNetBase>
const TNetFormatterClass* ClasseInspection() {
  static const TNetFormatterClass classe{
      &TFormatterInspection::ClasseStatique(),
      &TNetDatabaseFormatter::SignatureFichier,
      [] { return AvecEnteteNetBase; },
      &TNetFormatter::EncodageFichier,
      &TNetDatabaseFormatter::FormatCommandes,
      &TNetFormatter::GetProduitNorvane,
      &TNetDatabaseFormatter::GetTailleEnteteFichier,
      [](uint16_t, const std::string&, IFormatter*) { return false; },
      [](INetFichier*) -> TNetFormatter* { throw EFormatterError("Formatter d'examen sans fichier"); },
      [](IFormatter* AFormatter) -> TNetFormatter* {
        return Creer<TFormatterInspection>(ClasseInspection<AvecEnteteNetBase>(), AFormatter);
      }};
  return &classe;
}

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

// The formatter's block test at an offset: "PARAM", "DATA" or "CMD" starts there, or the file ends
// there.
bool BlocOuFinA(TFormatterInspection& AFormatter, int64_t AOffset) {
  TStream* flux = AFormatter.GetStream();
  if (AOffset > flux->Size()) return false;
  if (AOffset == flux->Size()) return true;
  const int64_t position = flux->Position();
  flux->Seek(AOffset, soBeginning);
  bool oui = false;
  for (const char* tag : {TagParametres, TagDonnee, TagCommande}) {
    if (AFormatter.EstBloc(tag)) {
      oui = true;
      break;
    }
  }
  flux->Seek(position, soBeginning);
  return oui;
}

// Whether the base header is present, and why.
bool DeciderEnteteNetBase(TFormatterInspection& AFormatter, const TClasseSignature* AClasseConnue,
                          std::string& ADecision) {
  const int64_t apresEntete = TailleEnteteNetFichier;
  const int64_t apresEnteteBase = TailleEnteteNetFichier + TailleEnteteNetBase;
  const bool a276 = BlocOuFinA(AFormatter, apresEntete);
  const bool a280 = BlocOuFinA(AFormatter, apresEnteteBase);
  if (a280 && !a276) {
    ADecision = "un bloc ou la fin du fichier à l'offset 280";
    return true;
  }
  if (a276 && !a280) {
    ADecision = "un bloc ou la fin du fichier à l'offset 276";
    return false;
  }
  if (AClasseConnue && AClasseConnue->EnteteNetBase >= 0) {
    ADecision = std::string("aucun bloc reconnu à 276 ni à 280 : réglage de la classe ") + AClasseConnue->Classe;
    return AClasseConnue->EnteteNetBase == 1;
  }
  ADecision = "aucun bloc reconnu à 276 ni à 280 : en-tête de base supposé (réglage par défaut)";
  return true;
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
      }
      formatter->ReadCardinal(ACommande.Ident);
      ACommande.AvecIdent = true;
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
    case GES_ParametresBase: return "PARAMETRES";
    case GES_NetDonnee: return "DATA";
    case GES_Commandes: return "COMMANDES";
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
      if (!AFormatter.EstBlocCommande()) return;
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

void Examiner(const std::string& AOctets, TResultatInspection& AResultat) {
  // The alias names of the journal resolve even after a finalisation of the registry.
  {
    TVerrouMetaInfo verrou;
    DeclarerCommandesModification();
  }
  LireEnteteFichier(AOctets, AResultat);
  const TClasseSignature* classeConnue = AResultat.EnteteLu ? ClasseDeSignature(AResultat.Signature) : nullptr;
  if (classeConnue) AResultat.ClasseConnue = classeConnue->Classe;
  TEncodage* encodage = EncodageDepuisPageDeCode(classeConnue ? classeConnue->PageDeCode : 65001);
  AResultat.Encodage = encodage->PageDeCode() == 65001 ? "UTF-8" : "Windows-1252";
  const bool ancienneForme = classeConnue && classeConnue->AncienneFormeJournal;

  TStringStream flux(AOctets);
  IPtr<IBinaryFormatter> source(Creer<TBinaryFormatter>(encodage, false, &flux, false));
  IPtr<INetFormatter> garde(ClasseInspection<true>()->CreateFromStream(source.get()));
  auto* sonde = ConversionDynamique<TFormatterInspection>(garde.get());
  if (!sonde) throw EFormatterError("Formatter d'examen indisponible");
  sonde->SetNomFichierFlux(AResultat.NomFichier);
  AResultat.EnteteNetBase = DeciderEnteteNetBase(*sonde, classeConnue, AResultat.DecisionEnteteNetBase);
  if (!AResultat.EnteteNetBase) {
    garde = IPtr<INetFormatter>(ClasseInspection<false>()->CreateFromStream(source.get()));
    sonde = ConversionDynamique<TFormatterInspection>(garde.get());
    if (!sonde) throw EFormatterError("Formatter d'examen indisponible");
    sonde->SetNomFichierFlux(AResultat.NomFichier);
  }
  TFormatterInspection& formatter = *sonde;

  UniqueObjet<TSqueletteNetFichier> squelette(Creer<TSqueletteNetFichier>());
  UniqueObjet<TConstructeurSquelette> constructeur(Creer<TConstructeurSquelette>(squelette.get()));
  int64_t positionBloc = 0;
  try {
    flux.Seek(0, soBeginning);
    IPtr<IErreur> erreur;
    formatter.LireEnteteFichier(constructeur.get(), erreur);
    AResultat.NombreNetDonnees = formatter.EnteteNetBase().NombreNetDonnees;
    positionBloc = flux.Position();
    constructeur->SetPositionSignature(positionBloc);
    while (formatter.EstBlocDonnee()) {
      TCustomNetDonnee* donnee = nullptr;
      formatter.LireNetDonnee(donnee, constructeur.get(), erreur);
      positionBloc = flux.Position();
      constructeur->SetPositionSignature(positionBloc);
    }
    if (AResultat.EnteteNetBase && formatter.EnteteNetBase().NombreNetDonnees != formatter.NbNetDonneesLues())
      throw EExceptionLectureStream(IPtr<IResultat>(NouvelleErreur(MsgNombreTablesLues).get()));
    ParcourirCommandes(formatter, *constructeur, AOctets, ancienneForme, AResultat);
  } catch (const Exception& e) {
    // The skeleton keeps the blocks mapped before the fault.
    NoterDefaut(AResultat, TypeVerdictInspection::Endommage, e.NomClasse(), e.Message(), positionBloc);
  }
  CopierElements(*squelette, AResultat);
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
  }
  return "?";
}

}  // namespace nv

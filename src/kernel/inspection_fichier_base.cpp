// The walk of a database file for its examination, and its text and JSON renderings (see
// inspection_fichier_base.h).
#include "kernel/inspection_fichier_base.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "core/binary_formatter.h"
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
  int PageDeCode;            // 65001 UTF-8, 0 the ANSI code page
  int EnteteNetBase;         // 1 yes, 0 no, -1 own layout
  bool AncienneFormeJournal; // commands begin with a discarded string and Boolean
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
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  using TNetDatabaseFormatter::EstBloc;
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
                  FormaterMessage(MsgLireCommande, {AResultat.NomFichier}) + " : " + commande.Erreur, debut);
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
  auto* sonde = dynamic_cast<TFormatterInspection*>(garde.get());
  if (!sonde) throw EFormatterError("Formatter d'examen indisponible");
  AResultat.EnteteNetBase = DeciderEnteteNetBase(*sonde, classeConnue, AResultat.DecisionEnteteNetBase);
  if (!AResultat.EnteteNetBase) {
    garde = IPtr<INetFormatter>(ClasseInspection<false>()->CreateFromStream(source.get()));
    sonde = dynamic_cast<TFormatterInspection*>(garde.get());
    if (!sonde) throw EFormatterError("Formatter d'examen indisponible");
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
    UniqueObjet<TFichierReseau> fichier(Creer<TFichierReseau>(ANomFichier, GOF_LectureSeule, nullptr, false, false, false));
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

// ---------------------------------------------------------------------------------------------------
// Renderings

namespace {

// The length of the valid UTF-8 sequence at APosition; 0 when the bytes there are not one.
size_t LongueurUtf8(const std::string& ATexte, size_t APosition) {
  const auto octet = [&](size_t i) { return static_cast<uint8_t>(ATexte[i]); };
  const uint8_t premier = octet(APosition);
  size_t longueur = 0;
  uint32_t point = 0;
  if (premier < 0x80) return 1;
  if ((premier & 0xE0) == 0xC0) {
    longueur = 2;
    point = premier & 0x1F;
  } else if ((premier & 0xF0) == 0xE0) {
    longueur = 3;
    point = premier & 0x0F;
  } else if ((premier & 0xF8) == 0xF0) {
    longueur = 4;
    point = premier & 0x07;
  } else {
    return 0;
  }
  if (APosition + longueur > ATexte.size()) return 0;
  for (size_t i = 1; i < longueur; ++i) {
    if ((octet(APosition + i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (octet(APosition + i) & 0x3F);
  }
  static constexpr uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < minimum[longueur] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return longueur;
}

// A JSON string: quotes, backslashes and control characters escaped, invalid UTF-8 as U+FFFD.
std::string Json(const std::string& ATexte) {
  std::string sortie = "\"";
  for (size_t i = 0; i < ATexte.size();) {
    const size_t longueur = LongueurUtf8(ATexte, i);
    if (longueur == 0) {
      sortie += "\\ufffd";
      ++i;
      continue;
    }
    const char c = ATexte[i];
    if (longueur == 1) {
      switch (c) {
        case '"': sortie += "\\\""; break;
        case '\\': sortie += "\\\\"; break;
        case '\n': sortie += "\\n"; break;
        case '\r': sortie += "\\r"; break;
        case '\t': sortie += "\\t"; break;
        case '\b': sortie += "\\b"; break;
        case '\f': sortie += "\\f"; break;
        default:
          if (static_cast<uint8_t>(c) < 0x20 || c == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(static_cast<uint8_t>(c)));
            sortie += code;
          } else {
            sortie += c;
          }
      }
    } else {
      sortie.append(ATexte, i, longueur);
    }
    i += longueur;
  }
  return sortie + "\"";
}

// A text for a terminal: control characters as \xNN, invalid UTF-8 as U+FFFD.
std::string Lisible(const std::string& ATexte) {
  std::string sortie;
  for (size_t i = 0; i < ATexte.size();) {
    const size_t longueur = LongueurUtf8(ATexte, i);
    if (longueur == 0) {
      sortie += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    const auto c = static_cast<uint8_t>(ATexte[i]);
    if (longueur == 1 && (c < 0x20 || c == 0x7F)) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(c));
      sortie += code;
    } else {
      sortie.append(ATexte, i, longueur);
    }
    i += longueur;
  }
  return sortie;
}

std::string SignatureHex(uint16_t ASignature) {
  char texte[8];
  std::snprintf(texte, sizeof texte, "0x%04X", static_cast<unsigned>(ASignature));
  return texte;
}

std::string Version(const TResultatInspection& AResultat) {
  return std::to_string(AResultat.NoVersion) + "." + std::to_string(AResultat.NoSousVersion) + "." +
         std::to_string(AResultat.NoRelease) + "." + std::to_string(AResultat.NoSousRelease);
}

std::string DetailCommande(const TCommandeInspectee& ACommande) {
  std::string texte;
  if (!ACommande.NomDonnee.empty()) texte += ", donnée " + Lisible(ACommande.NomDonnee);
  if (ACommande.Nature) texte += std::string(", nature ") + ACommande.Nature;
  if (ACommande.AvecIdent) texte += ", ident " + std::to_string(ACommande.Ident);
  if (ACommande.AvecIdentifiantMethode)
    texte += ", paramètres " + Lisible(ACommande.NomParametres) + ", méthode " +
             std::to_string(ACommande.IdentifiantMethode);
  if (!ACommande.Erreur.empty()) texte += ", illisible : " + Lisible(ACommande.Erreur);
  return texte;
}

}  // namespace

std::string RaisonInspection(const TResultatInspection& AResultat) {
  if (AResultat.EstSain()) return {};
  std::string raison = std::string(TexteVerdict(AResultat.Verdict)) + " : " + AResultat.ClasseException + " : " +
                       Lisible(AResultat.Message);
  if (AResultat.Position >= 0) raison += " (offset " + std::to_string(AResultat.Position) + ")";
  if (AResultat.Verdict == TypeVerdictInspection::JournalTronque)
    raison += " ; les commandes complètes sont rejouées à l'ouverture et la fin tronquée est coupée";
  return raison;
}

std::string InspectionEnTexte(const TResultatInspection& AResultat) {
  std::string t = "Fichier : " + Lisible(AResultat.NomFichier) + " (" + std::to_string(AResultat.TailleFichier) +
                  " octets)\n";
  if (AResultat.EnteteLu) {
    t += "En-tête : signature " + SignatureHex(AResultat.Signature);
    t += AResultat.ClasseConnue.empty() ? " (classe inconnue)" : " (" + AResultat.ClasseConnue + ")";
    t += ", version du fichier " + std::to_string(AResultat.VersionFichier) + "." +
         std::to_string(AResultat.SousVersionFichier) + "\n";
    t += "Application : " + Lisible(AResultat.NomApplication) + " " + Version(AResultat) + "\n";
    t += "Encodage : " + AResultat.Encodage + "\n";
    t += "En-tête de base : ";
    t += AResultat.EnteteNetBase ? "présent, NombreNetDonnees " + std::to_string(AResultat.NombreNetDonnees)
                                 : std::string("absent");
    t += " (" + AResultat.DecisionEnteteNetBase + ")\n";
  } else {
    t += "En-tête : illisible (moins de 276 octets)\n";
  }
  t += "Éléments : " + std::to_string(AResultat.Elements.size()) + "\n";
  for (const TElementInspecte& element : AResultat.Elements)
    t += "  " + element.Genre + " " + Lisible(element.Nom) + " : offset " + std::to_string(element.Debut) +
         ", taille " + std::to_string(element.Taille) + "\n";
  t += "Commandes : " + std::to_string(AResultat.Commandes.size()) + "\n";
  for (size_t i = 0; i < AResultat.Commandes.size(); ++i) {
    const TCommandeInspectee& commande = AResultat.Commandes[i];
    t += "  " + std::to_string(i + 1) + ". offset " + std::to_string(commande.Debut) + ", taille " +
         std::to_string(commande.Taille) + " : " + Lisible(commande.NomStocke);
    if (!commande.NomClasse.empty() && commande.NomClasse != commande.NomStocke) t += " = " + commande.NomClasse;
    t += DetailCommande(commande) + "\n";
  }
  t += "Verdict : " + std::string(TexteVerdict(AResultat.Verdict)) + "\n";
  return t;
}

std::string InspectionEnJson(const TResultatInspection& AResultat) {
  const auto nombre = [](int64_t AValeur) { return std::to_string(AValeur); };
  std::string j = "{\n  \"fichier\": " + Json(AResultat.NomFichier) + ",\n  \"tailleFichier\": " +
                  nombre(AResultat.TailleFichier) + ",\n  \"entete\": ";
  if (AResultat.EnteteLu) {
    j += "{\"signature\": " + Json(SignatureHex(AResultat.Signature)) +
         ", \"classeConnue\": " + (AResultat.ClasseConnue.empty() ? "null" : Json(AResultat.ClasseConnue)) +
         ", \"versionFichier\": " + nombre(AResultat.VersionFichier) +
         ", \"sousVersionFichier\": " + nombre(AResultat.SousVersionFichier) +
         ", \"nomApplication\": " + Json(AResultat.NomApplication) + ", \"noVersion\": " + nombre(AResultat.NoVersion) +
         ", \"noSousVersion\": " + nombre(AResultat.NoSousVersion) + ", \"noRelease\": " + nombre(AResultat.NoRelease) +
         ", \"noSousRelease\": " + nombre(AResultat.NoSousRelease) + ", \"encodage\": " + Json(AResultat.Encodage) +
         "},\n  \"enteteNetBase\": {\"present\": " + (AResultat.EnteteNetBase ? "true" : "false") +
         ", \"nombreNetDonnees\": " + (AResultat.EnteteNetBase ? nombre(AResultat.NombreNetDonnees) : "null") +
         ", \"decision\": " + Json(AResultat.DecisionEnteteNetBase) + "}";
  } else {
    j += "null,\n  \"enteteNetBase\": null";
  }
  j += ",\n  \"elements\": [";
  for (size_t i = 0; i < AResultat.Elements.size(); ++i) {
    const TElementInspecte& element = AResultat.Elements[i];
    j += std::string(i ? "," : "") + "\n    {\"genre\": " + Json(element.Genre) + ", \"nom\": " + Json(element.Nom) +
         ", \"debut\": " + nombre(element.Debut) + ", \"taille\": " + nombre(element.Taille) + "}";
  }
  j += AResultat.Elements.empty() ? "]" : "\n  ]";
  j += ",\n  \"commandes\": [";
  for (size_t i = 0; i < AResultat.Commandes.size(); ++i) {
    const TCommandeInspectee& c = AResultat.Commandes[i];
    j += std::string(i ? "," : "") + "\n    {\"debut\": " + nombre(c.Debut) + ", \"taille\": " + nombre(c.Taille) +
         ", \"nomStocke\": " + Json(c.NomStocke) + ", \"classe\": " + (c.NomClasse.empty() ? "null" : Json(c.NomClasse)) +
         ", \"donnee\": " + (c.NomDonnee.empty() ? "null" : Json(c.NomDonnee));
    if (c.Nature) j += ", \"nature\": " + Json(std::string(1, c.Nature));
    if (c.AvecIdent) j += ", \"ident\": " + nombre(c.Ident);
    if (c.AvecIdentifiantMethode)
      j += ", \"nomParametres\": " + Json(c.NomParametres) + ", \"identifiantMethode\": " + nombre(c.IdentifiantMethode);
    if (!c.Erreur.empty()) j += ", \"erreur\": " + Json(c.Erreur);
    j += "}";
  }
  j += AResultat.Commandes.empty() ? "]" : "\n  ]";
  j += ",\n  \"verdict\": " + Json(TexteVerdict(AResultat.Verdict)) +
       ",\n  \"sain\": " + (AResultat.EstSain() ? "true" : "false") + ",\n  \"erreur\": ";
  if (AResultat.EstSain()) {
    j += "null";
  } else {
    j += "{\"exception\": " + Json(AResultat.ClasseException) + ", \"message\": " + Json(AResultat.Message) +
         ", \"position\": " + (AResultat.Position >= 0 ? nombre(AResultat.Position) : "null") + "}";
  }
  j += ",\n  \"partieTronquee\": " +
       (AResultat.PositionPartieTronquee >= 0 ? nombre(AResultat.PositionPartieTronquee) : std::string("null"));
  return j + "\n}\n";
}

}  // namespace nv

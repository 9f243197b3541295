// The invariants of a sound database file that reading does not refuse (see inspection_fichier_base.h
// and docs/formats/fichier_base.md, "Invariants").
#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/octets.h"
#include "kernel/format_fichier_base.h"
#include "kernel/inspection_fichier_base.h"

namespace nv {

namespace {

std::string Nombre(int64_t AValeur) { return std::to_string(AValeur); }

// The record layouts noted by the net tables built in this process, by class name; created on first use
// and never freed (a table may be built during the static destruction of another unit's objects).
struct TDispositionsNetArticles {
  std::mutex Verrou;
  std::map<std::string, TypeDispositionNetArticle, std::less<>> Classes;
};
TDispositionsNetArticles& Dispositions() {
  static TDispositionsNetArticles* const dispositions = new TDispositionsNetArticles;
  return *dispositions;
}

// The class name a "DATA" block gives its datum, behind its tag and the datum's name; empty when the
// block does not hold one.
std::string ClasseDuBlocDonnee(const std::string& AOctets, const TElementInspecte& ABloc) {
  const int64_t fin = std::min<int64_t>(ABloc.Debut + ABloc.Taille, static_cast<int64_t>(AOctets.size()));
  int64_t position = ABloc.Debut;
  std::string texte;
  for (int chaine = 0; chaine < 3; ++chaine) {  // the tag, the datum's name, its class
    if (position < 0 || fin - position < 4) return {};
    const int32_t longueur = LirePetitBoutiste<int32_t>(AOctets.data() + position);
    position += 4;
    if (longueur < 0 || longueur > fin - position) return {};
    texte.assign(AOctets, static_cast<size_t>(position), static_cast<size_t>(longueur));
    position += longueur;
  }
  return texte;
}

class TVerificationFichier {
 public:
  TVerificationFichier(const TResultatInspection& AResultat, const std::string& AOctets)
      : FResultat(AResultat), FOctets(AOctets) {}

  std::vector<std::string> Verifier() {
    Entete();
    Blocs();
    Journal();
    return std::move(FFautes);
  }

 private:
  void Faute(const std::string& ATexte) { FFautes.push_back(ATexte); }
  // The walk reached the end of the file, or the start of a torn tail: no fault stopped it.
  bool ParcoursComplet() const {
    return FResultat.EstSain() || FResultat.Verdict == TypeVerdictInspection::JournalTronque;
  }

  // The version bytes every writer puts, and the zeros the writer fills the header with, in a file of
  // the class that writes new files (those of the older classes come from older writers).
  void Entete() {
    if (!FResultat.EnteteLu || FOctets.size() < static_cast<size_t>(TailleEnteteNetFichier)) return;
    if (FResultat.Signature != ClasseFormatEcriture.Signature) return;
    if (FResultat.VersionFichier != VersionFichierEcrite || FResultat.SousVersionFichier != SousVersionFichierEcrite)
      Faute("En-tête : version du fichier " + Nombre(FResultat.VersionFichier) + "." +
            Nombre(FResultat.SousVersionFichier) + ", un fichier écrit porte " + Nombre(VersionFichierEcrite) + "." +
            Nombre(SousVersionFichierEcrite));
    const auto longueur = static_cast<uint8_t>(FOctets[OffsetLongueurNomApplication]);
    for (int32_t i = OffsetNomApplication + longueur; i < OffsetNoVersion; ++i)
      if (const auto octet = static_cast<uint8_t>(FOctets[static_cast<size_t>(i)]); octet != 0) {
        Faute("En-tête : l'octet 0x" + EntierEnHexadecimal(octet, 2) + " à l'offset " + Nombre(i) +
              ", après le nom de l'application (" + Nombre(longueur) +
              " octets), n'est pas nul : l'écrivain remplit l'en-tête de zéros");
        break;
      }
  }

  // The blocks one after the other, the parameters first, the journal last, each datum once.
  void Blocs() {
    const std::vector<TElementInspecte>& elements = FResultat.Elements;
    int64_t fin = TailleEnteteNetFichier + (FResultat.EnteteNetBase ? TailleEnteteNetBase : 0);
    std::map<std::string, int64_t> donnees;
    for (size_t i = 0; i < elements.size(); ++i) {
      const TElementInspecte& e = elements[i];
      const std::string bloc = "Blocs : " + e.Genre + (e.Nom.empty() || e.Nom == e.Genre ? "" : " " + e.Nom) +
                               " à l'offset " + Nombre(e.Debut);
      if (e.Debut != fin) Faute(bloc + " ne suit pas le bloc précédent, qui finit à l'offset " + Nombre(fin));
      if (e.Taille <= 0) Faute(bloc + " a la taille " + Nombre(e.Taille));
      fin = e.Debut + e.Taille;
      if (e.Genre == NomElementParametres && i != 0) Faute(bloc + " n'est pas le premier bloc");
      if (e.Genre == NomElementCommandes && i + 1 != elements.size()) Faute(bloc + " n'est pas le dernier bloc");
      if (e.Genre != TagDonnee) continue;
      if (e.Nom.empty()) Faute(bloc + " n'a pas de nom de donnée");
      const auto [premier, nouveau] = donnees.emplace(e.Nom, e.Debut);
      if (!nouveau) Faute(bloc + " : la donnée est déjà écrite à l'offset " + Nombre(premier->second));
    }
    if (!ParcoursComplet()) return;
    const bool tronque = FResultat.Verdict == TypeVerdictInspection::JournalTronque;
    const int64_t attendu = tronque                           ? FResultat.PositionPartieTronquee
                            : FResultat.DebutZerosFinaux >= 0 ? FResultat.DebutZerosFinaux
                                                              : FResultat.TailleFichier;
    if (fin != attendu)
      Faute("Blocs : le dernier bloc finit à l'offset " + Nombre(fin) + ", le fichier " +
            (tronque ? "se tronque à l'offset " : "finit à l'offset ") + Nombre(attendu));
  }

  // How the datum of that name writes its records: as the class its "DATA" block names does.
  TypeDispositionNetArticle DispositionDe(const std::string& ANomDonnee) {
    if (!FClassesLues) {
      FClassesLues = true;
      for (const TElementInspecte& e : FResultat.Elements)
        if (e.Genre == TagDonnee) FClasses.emplace(e.Nom, ClasseDuBlocDonnee(FOctets, e));
    }
    const auto classe = FClasses.find(ANomDonnee);
    return classe == FClasses.end() ? TypeDispositionNetArticle::Inconnue : DispositionNetArticle(classe->second);
  }

  // The journal's blocks one after the other, each article block as long as what it holds (exactly for a
  // record of a fixed size, at least for one written field by field or of an unknown layout), and the
  // sequence of the changes of each article.
  void Journal() {
    const std::vector<TCommandeInspectee>& commandes = FResultat.Commandes;
    if (commandes.empty()) return;
    const TElementInspecte* journal = nullptr;
    for (const TElementInspecte& e : FResultat.Elements)
      if (e.Genre == NomElementCommandes) journal = &e;
    int64_t fin = journal ? journal->Debut : commandes.front().Debut;
    // The last command of each article (datum name, ident), by its rank.
    std::map<std::pair<std::string, uint32_t>, size_t> dernieres;
    for (size_t i = 0; i < commandes.size(); ++i) {
      const TCommandeInspectee& c = commandes[i];
      const std::string commande =
          "Journal : commande " + Nombre(static_cast<int64_t>(i) + 1) + " (offset " + Nombre(c.Debut) + ")";
      if (c.Debut != fin) Faute(commande + " ne suit pas la précédente, qui finit à l'offset " + Nombre(fin));
      fin = c.Debut + c.Taille;
      if (!c.Erreur.empty() || !c.AvecIdent) continue;
      if (c.LongueurBloc >= 0 && c.TailleEnregistrement < 0)
        Faute(commande + " : bloc d'article de " + Nombre(c.LongueurBloc) +
              " octets, trop court pour l'ident et la taille de l'enregistrement");
      else if (c.LongueurBloc >= 0) {
        const int64_t attendu = 8 + int64_t{c.TailleEnregistrement};
        const bool fixe = DispositionDe(c.NomDonnee) == TypeDispositionNetArticle::Fixe;
        if (fixe ? c.LongueurBloc != attendu : c.LongueurBloc < attendu)
          Faute(commande + " : bloc d'article de " + Nombre(c.LongueurBloc) + " octets pour un enregistrement de " +
                Nombre(c.TailleEnregistrement) + " octets (" + (fixe ? "" : "au moins ") + "8 + " +
                Nombre(c.TailleEnregistrement) + " attendus)");
      }
      if (c.Ident == 0) continue;
      const auto [derniere, premiere] = dernieres.emplace(std::pair(c.NomDonnee, c.Ident), i);
      if (premiere) continue;
      const TCommandeInspectee& avant = commandes[derniere->second];
      const std::string article = "l'ident " + Nombre(c.Ident) + " de " + c.NomDonnee;
      const std::string autre =
          "la commande " + Nombre(static_cast<int64_t>(derniere->second) + 1) + " (offset " + Nombre(avant.Debut) + ")";
      if (c.Nature == 'C' && avant.Nature != 'S')
        Faute(commande + " crée " + article + ", vivant depuis " + autre);
      else if (c.Nature != 'C' && avant.Nature == 'S')
        Faute(commande + (c.Nature == 'S' ? " détruit " : " modifie ") + article + ", détruit par " + autre);
      derniere->second = i;
    }
    if (journal && ParcoursComplet() && fin != journal->Debut + journal->Taille)
      Faute("Journal : la dernière commande finit à l'offset " + Nombre(fin) + ", le journal à l'offset " +
            Nombre(journal->Debut + journal->Taille));
  }

  const TResultatInspection& FResultat;
  const std::string& FOctets;
  std::vector<std::string> FFautes;
  // The class of each datum stored in the file, by name, read on the first article block.
  std::map<std::string, std::string> FClasses;
  bool FClassesLues = false;
};

}  // namespace

void NoterDispositionNetArticle(std::string_view ANomClasse, bool ATailleFixe) {
  const TypeDispositionNetArticle disposition =
      ATailleFixe ? TypeDispositionNetArticle::Fixe : TypeDispositionNetArticle::ParChamps;
  TDispositionsNetArticles& dispositions = Dispositions();
  const std::lock_guard verrou(dispositions.Verrou);
  const auto classe = dispositions.Classes.find(ANomClasse);
  if (classe == dispositions.Classes.end())
    dispositions.Classes.emplace(std::string(ANomClasse), disposition);
  else if (classe->second != disposition)
    classe->second = TypeDispositionNetArticle::Inconnue;  // its tables said both: no rule of its own
}

TypeDispositionNetArticle DispositionNetArticle(std::string_view ANomClasse) {
  TDispositionsNetArticles& dispositions = Dispositions();
  const std::lock_guard verrou(dispositions.Verrou);
  const auto classe = dispositions.Classes.find(ANomClasse);
  return classe == dispositions.Classes.end() ? TypeDispositionNetArticle::Inconnue : classe->second;
}

std::vector<std::string> InvariantsFichierBase(const TResultatInspection& AResultat, const std::string& AOctets) {
  try {
    return TVerificationFichier(AResultat, AOctets).Verifier();
  } catch (const std::exception& e) {
    return {std::string("La vérification des invariants a levé ") + e.what()};
  }
}

}  // namespace nv

// Reading the two sources of the dictionary: translation tables and resource-string descriptions.
// See traduction.h.
#include <cstdio>

#include "app/entites_sgml.h"
#include "app/modules_langue.h"
#include "app/traduction.h"
#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/encodage.h"
#include "core/flux.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

// Fills a translation table from two kinds of text. AnalyserChaines reads keyed entries and
// creates them with identifier 0 and module 0. AnalyserDRC then reads resource-string
// descriptions, attaching an identifier and a module to names the table already has and creating
// the others from their source text. DescriptionDRC writes a module's strings in the very format
// AnalyserDRC reads, so ChargerDRC can send a file and the loaded modules through one parser. The
// tracer is optional throughout, and messages are dropped when it is null.
void Tracer(TCustomTraceur* ATraceur, const std::string& ATexte) {
  if (ATraceur) ATraceur->TracerChaine(ATexte);
}

// The source text of one entry of a string table, from the previous search's end; empty when the
// entry is missing or has no closing quote.
std::string ValeurDansDRC(const std::string& ATexte, const std::string& ANom, size_t& APositionRecherche) {
  // The leading tab and the trailing comma make the whole name match, so looking for "A_B" does
  // not stop at "A_B2" or "X_A_B".
  const std::string motif = "\t" + ANom + ",\t\"";
  const size_t debut = ATexte.find(motif, APositionRecherche);
  if (debut == std::string::npos) return std::string();
  std::string valeur;
  for (size_t i = debut + motif.size(); i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    if (c == '"') {
      // The next search starts after this closing quote, so names have to be asked for in the
      // order of the string table. A name that is not found leaves the position where it was.
      APositionRecherche = i + 1;
      return NormaliserFinsDeLigne(valeur, 0);
    }
    // Undoes the escapes written by DescriptionDRC: r and n become control characters, and any
    // other escaped character, such as a quote or a backslash, stands for itself. The length test
    // keeps a backslash at the very end of the text from reading past it.
    if (c == '\\' && i + 1 < ATexte.size()) {
      const char suivant = ATexte[++i];
      valeur += suivant == 'r' ? '\r' : suivant == 'n' ? '\n' : suivant;
    } else {
      valeur += c;
    }
  }
  return std::string();
}

}  // namespace

// Scans for fixed markers rather than parsing XML: cle="Oui">Yes</chaine> creates key Oui with
// text Yes. A missing marker ends the scan, and the entries created before it stay in the table.
void AnalyserChaines(const std::string& ATexte, TTableTraductions& ATable, TCustomTraceur* ATraceur) {
  const std::string debutCle = "cle=\"";
  const std::string finCle = "\">";
  const std::string finTexte = "</chaine>";
  size_t position = 0;
  for (;;) {
    const size_t debut = ATexte.find(debutCle, position);
    if (debut == std::string::npos) return;
    const size_t fin = ATexte.find(finCle, debut + debutCle.size());
    if (fin == std::string::npos) return;
    std::string cle = ATexte.substr(debut + debutCle.size(), fin - debut - debutCle.size());
    // Outer blanks are only reported; the key keeps them, so a lookup has to use the same blanks.
    if (ATraceur && !cle.empty() && (cle.front() == ' ' || cle.back() == ' '))
      Tracer(ATraceur, "    Il y a des espaces en début ou en fin de la clé '" + cle + "'");
    // Decoding waits until the key has been cut out, so a quote or angle bracket written as an
    // entity cannot be taken for the end of the key.
    cle = DecoderEntites(cle, TEntitesXml::Instance(), false);
    const size_t debutTexte = fin + finCle.size();
    const size_t finEntree = ATexte.find(finTexte, debutTexte);
    if (finEntree == std::string::npos) return;
    const std::string texte = DecoderEntites(
        NormaliserFinsDeLigne(ATexte.substr(debutTexte, finEntree - debutTexte), 0), TEntitesXml::Instance(), false);
    ATable.CreerTraduction(cle, 0, 0, texte);
    position = finEntree + finTexte.size();
  }
}

void ChargerChaines(uint32_t AModule, TTableTraductions& ATable, TCustomTraceur* ATraceur) {
  std::string contenu;
  if (!RessourceDuModuleLangue(AModule, NomRessourceChaines, contenu)) return;
  AnalyserChaines(DecoderTexte(contenu, TypeEncodage::Utf8), ATable, ATraceur);
}

// Writes one define line per string, then a string table in the same order. That shared order is
// what lets ValeurDansDRC search forward only.
std::string DescriptionDRC(uint32_t AModule) {
  const std::vector<TChaineRessource> chaines = ChainesRessourceDuModule(AModule);
  std::string texte;
  for (const TChaineRessource& chaine : chaines) {
    char identifiant[16];
    // Padding to five digits matches the fixed five characters that AnalyserDRC reads: 42 is
    // written as "00042".
    std::snprintf(identifiant, sizeof identifiant, "%05d", chaine.FIdentifiant);
    texte += "#define " + chaine.NomQualifie() + " " + identifiant + "\r\n";
  }
  texte += "STRINGTABLE\r\n{\r\n";
  for (const TChaineRessource& chaine : chaines) {
    std::string echappe;
    for (char c : chaine.FTexteSource) {
      // Escaping line ends keeps each entry on one line, and escaping quotes leaves the closing
      // quote as the only bare one.
      switch (c) {
        case '\\': echappe += "\\\\"; break;
        case '"': echappe += "\\\""; break;
        case '\r': echappe += "\\r"; break;
        case '\n': echappe += "\\n"; break;
        default: echappe += c;
      }
    }
    texte += "\t" + chaine.NomQualifie() + ",\t\"" + echappe + "\"\r\n";
  }
  texte += "}\r\n";
  return EncoderTexte(texte, TypeEncodage::Ansi);
}

void AnalyserDRC(const std::string& ADescription, uint32_t AModule, bool AModulePrincipal, TTableTraductions& ATable,
                 TCustomTraceur* ATraceur) {
  const std::string texte = DecoderTexte(ADescription, TypeEncodage::Ansi);
  const std::string define = "#define ";
  size_t position = 0;
  // A second cursor is needed because the define lines and the string table are two separate
  // regions of the text, each read forward at its own pace.
  size_t recherche = 0;
  for (;;) {
    const size_t debut = texte.find(define, position);
    if (debut == std::string::npos) return;
    const size_t blanc = texte.find(' ', debut + define.size());
    if (blanc == std::string::npos) return;
    const std::string nom = texte.substr(debut + define.size(), blanc - debut - define.size());
    const std::string chiffres(RognerFin(std::string_view(texte).substr(blanc + 1, 5)));
    // Rejecting anything but digits, signs included, means std::stoi below cannot fail, and five
    // digits keep the value at 99999 or less.
    if (chiffres.empty() || chiffres.find_first_not_of("0123456789") != std::string::npos)
      throw EConvertError("'" + chiffres + "' n'est pas un identifiant de ressource correct (" + nom + ")");
    const int32_t identifiant = std::stoi(chiffres);
    position = blanc + 1;
    // A name already in the table is only given its identifier and module here; the description's
    // source text is not even looked up.
    if (const uint32_t article = ATable.ChercherTraduction(nom)) {
      // A nonzero identifier means an earlier description already claimed this name. The duplicate
      // is traced, then the new identifier and module are passed on all the same.
      if (ATable.Article(article).IdRessource != 0) Tracer(ATraceur, "    Chaîne de ressource dupliquée " + nom);
      ATable.ModifierTraduction(article, identifiant, AModule);
      continue;
    }
    const std::string valeur = ValeurDansDRC(texte, nom, recherche);
    // A string with no entry, or with an empty source text, gets no article in the table.
    if (valeur.empty()) continue;
    if (AModulePrincipal) Tracer(ATraceur, "    Chaîne de ressource inconnue " + nom + ", valeur '" + valeur + "'");
    ATable.CreerTraduction(nom, identifiant, AModule, valeur);
  }
}

void ChargerDRC(TTableTraductions& ATable, const std::string& ANomFichierDRC, TCustomTraceur* ATraceur) {
  if (!ANomFichierDRC.empty()) {
    std::string octets;
    // Only the reading is guarded. A file that cannot be opened or is read short leaves octets
    // empty and is skipped, whereas the EConvertError raised by AnalyserDRC for a bad identifier
    // reaches the caller.
    try {
      TFileStream flux(ANomFichierDRC, fmOpenRead | fmShareDenyWrite);
      octets.assign(static_cast<size_t>(flux.Size()), '\0');
      if (flux.Read(octets.data(), flux.Size()) != flux.Size()) octets.clear();
    } catch (const Exception&) {
      octets.clear();
    }
    if (!octets.empty()) {
      Tracer(ATraceur, "Analyse du fichier DRC " + ANomFichierDRC);
      AnalyserDRC(octets, HInstancePrincipal, true, ATable, ATraceur);
    }
  }
  for (const TInfosModule& module : ModulesDuProcessus()) {
    if (ATraceur) {
      char instance[16];
      std::snprintf(instance, sizeof instance, "%X", module.FInstance);
      Tracer(ATraceur,
             std::string("Analyse du DRC en ressource dans le module $") + instance + " (" + module.FNomFichier + ")");
    }
    // Modules without resource strings are left out after their trace line, so the trace still
    // names every module visited.
    if (ChainesRessourceDuModule(module.FInstance).empty()) continue;
    AnalyserDRC(DescriptionDRC(module.FInstance), module.FInstance, module.FInstance == HInstancePrincipal, ATable,
                ATraceur);
  }
}

}  // namespace nv

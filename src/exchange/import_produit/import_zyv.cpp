/*
 * Turns the counts an import gathers into the text its operator reads, and ties product imports
 * and exports to the open base. The report strings are declared as resources at static
 * initialisation, then loaded once into a message table that each run copies when it starts. While
 * lines are processed, creations, modifications and refused writes only move counters held by the
 * import object. The text is composed from those counters at the end, without changing them. A run
 * must therefore start through `DebuterImport`, which clears the previous counts before any line
 * is counted.
 */
#include "exchange/import_produit/import_zyv.h"

#include <algorithm>
#include <cctype>

#include "core/textes_traduits.h"
#include "kernel/liste_net_bases.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"
#include "storage/timetable/net_base_zyv.h"

namespace nv {

namespace {

const TChaineRessource& GMsgAucuneDonnee =
    DeclarerChaineRessource("ImportProduit", "AucuneDonnee", "Aucune nouvelle donnée n'a été importée");
const TChaineRessource& GMsgAutreDonnee =
    DeclarerChaineRessource("ImportProduit", "AutreDonnee", "Autre donnée créée ou modifiée");
const TChaineRessource& GMsgAutresDonnees =
    DeclarerChaineRessource("ImportProduit", "AutresDonnees", "Autres données créées ou modifiées");
const TChaineRessource& GMsgLigneIgnoree =
    DeclarerChaineRessource("ImportProduit", "LigneIgnoree", "Une ligne a été ignorée");
// The "%d" is filled by `AvecNombre`; a count of one takes the separate singular string above, so
// no format is ever asked to agree with 1.
const TChaineRessource& GMsgLignesIgnorees =
    DeclarerChaineRessource("ImportProduit", "LignesIgnorees", "%d lignes ont été ignorées");
const TChaineRessource& GMsgLigneErreur =
    DeclarerChaineRessource("ImportProduit", "LigneErreur", "Une ligne n'a pas été traitée correctement");
const TChaineRessource& GMsgLignesErreurs =
    DeclarerChaineRessource("ImportProduit", "LignesErreurs", "%d lignes n'ont pas étés traitées correctement");

// The product's report texts as written; nullptr: none.
struct TypeTextesEntite {
  // Also the stem of the resource names: "Salle" gives "SalleCree", "SalleCrees", "SalleModif" and
  // "SalleModifs". Renaming a key therefore renames its strings as well.
  const char* Entite;
  const char* Cree;
  const char* Crees;
  const char* Modif;
  const char* Modifs;
};

// A key counted by an import but absent here still gets its entry in the report, which then prints
// no line for it. Entities with null modification texts can be counted as modified in the same
// silent way.
constexpr TypeTextesEntite TextesEntites[] = {
    {"Matiere", "Une matière a été ajoutée", "%d matières ont été ajoutées",
     "Une modification a été apportée sur une matière", "%d modifications ont été réalisées sur les matières"},
    {"Salle", "Une salle a été ajoutée", "%d salles ont été ajoutées", "Une salle a été modifiée",
     "%d salles ont été modifiées"},
    {"GroupeSalle", "Un groupe de salles a été ajouté", "%d groupes de salles ont été ajoutés", nullptr, nullptr},
    {"Classe", "Une classe a été ajoutée", "%d classes ont été ajoutées", "Une classe a été modifiée",
     "%d classes ont été modifiées"},
    {"Partie", "Une partie de classe a été ajoutée", "%d parties de classe ont été ajoutées",
     "Une partie de classe a été modifiée", "%d parties de classe ont été modifiées"},
    {"Eleve", "Un élève a été ajouté", "%d élèves ont été ajoutés", "Une modification a été réalisée sur un élève",
     "%d modifications ont été réalisées sur les élèves"},
    {"Professeur", "Un professeur a été ajouté", "%d professeurs ont été ajoutés",
     "Une modification a été réalisée sur un professeur", "%d modifications ont été réalisées sur les professeurs"},
    {"Cours", "Un cours a été ajouté", "%d cours ont été ajoutés", "Un cours a été modifié",
     "%d cours ont été modifiés"},
    {"Partition", "Une partition a été ajoutée", "%d partitions ont été ajoutées", nullptr, nullptr},
    {"Civilite", "Une civilité a été ajoutée", "%d civilités ont été ajoutées", nullptr, nullptr},
    {"Ville", "Une ville a été ajoutée", "%d villes ont été ajoutées", nullptr, nullptr},
    {"ModAffect", "Une modalité d'affectation a été ajoutée", "%d modalités d'affectattion ont été ajoutées", nullptr,
     nullptr},
    {"ModServ", "Une modalité de service a été ajoutée", "%d modalités de service ont été ajoutées", nullptr, nullptr},
    {"Pays", "Un pays a été ajouté", "%d pays ont été ajoutés", nullptr, nullptr},
    {"Statut", "Un statut a été ajouté", "%d statuts ont été ajoutés", nullptr, nullptr},
    {"Fonction", "Une fonction a été ajoutée", "%d fonctions ont été ajoutées", nullptr, nullptr},
    {"Nature", "Une nature de support a été ajoutée", "%d natures de support ont été ajoutées", nullptr, nullptr},
    {"Discipline", "Une Discipline a été ajoutée", "%d Disciplines ont été ajoutées", nullptr, nullptr},
    {"Grade", "Un grade a été ajouté", "%d grades ont été ajoutés", nullptr, nullptr},
    {"Responsable", "Un responsable a été ajouté", "%d responsables ont été ajoutés", nullptr, nullptr},
    {"RespIgnore", "Un responsable a été ignoré", "%d responsables ont été ignorés", nullptr, nullptr},
    {"MotifSortie", "Un motif de sortie a été ajouté", "%d motifs de sortie ont été ajoutés", nullptr, nullptr},
    {"Profession", "Une profession a été ajoutée", "%d professions ont été ajoutées", nullptr, nullptr},
    {"Situation", "Une situation a été ajoutée", "%d situations ont été ajoutées", nullptr, nullptr},
    {"Parente", "Un lien de parenté a été ajouté", "%d lien de parenté ont été ajoutés", nullptr, nullptr},
    {"StatutEleve", "Un statut d'élève a été ajouté", "%d statuts d'élève ont été ajoutés", nullptr, nullptr},
    {"RegimeEleve", "Un régime élève a été ajouté", "%d régimes élève ont été ajoutés", nullptr, nullptr},
    {"RegimeSortie", "Un régime de sortie a été ajouté", "%d régimes de sortie ont été ajoutés", nullptr, nullptr},
    {"Nationalite", "Une nationalité a été ajoutée", "%d nationalités ont été ajoutées", nullptr, nullptr},
    {"Provenance", "Une provenance a été ajoutée", "%d provenances ont été ajoutées", nullptr, nullptr},
    {"Alt", "Une alternance a été ajoutée", "%d alternances ont été ajoutées", nullptr, nullptr},
    {"Mod", "Une modalité a été ajoutée", "%d modalité ont été ajoutées", nullptr, nullptr},
    {"Pond", "Une pondération a été ajoutée", "%d pondérations ont été ajoutées", nullptr, nullptr},
    {"Groupe", "Un groupe a été ajouté", "%d groupes ont été ajoutés", nullptr, nullptr},
    {"Site", "Un site a été ajouté", "%d sites ont été ajoutés", nullptr, nullptr},
    {"MEF", "Un MEF a été ajouté", "%d MEFs ont été ajoutés", "Un MEF a été modifié", "%d MEFs ont été modifiés"},
    {"AffMat", "Une affectation matière a été ajoutée", "%d affectations matière ont été ajoutées", nullptr, nullptr},
    {"Famille", "Une famille a été ajoutée", "%d familles ont été ajoutées", nullptr, nullptr},
    {"SousFamille", "Une sous famille a été ajoutée", "%d sous familles ont été ajoutées", nullptr, nullptr},
};

// The resource strings of one entity's texts (null where it has none).
struct TypeRessourcesEntite {
  const char* Entite;
  // Index 0 to 3 stands for Cree, Crees, Modif, Modifs. `DeclarerTextesEntites` fills the array in
  // that order and `MessagesRapportImportZYV` reads it by the same positions, so both change
  // together.
  const TChaineRessource* Textes[4];
};

std::vector<TypeRessourcesEntite> DeclarerTextesEntites() {
  std::vector<TypeRessourcesEntite> ressources;
  static constexpr const char* Suffixes[4] = {"Cree", "Crees", "Modif", "Modifs"};
  for (const TypeTextesEntite& t : TextesEntites) {
    const char* textes[4] = {t.Cree, t.Crees, t.Modif, t.Modifs};
    // The empty braces null the four pointers; a text that is not declared below stays null and is
    // later loaded as an empty string.
    TypeRessourcesEntite r{t.Entite, {}};
    for (int i = 0; i < 4; ++i)
      if (textes[i])
        r.Textes[i] = &DeclarerChaineRessource("ImportProduit", std::string(t.Entite) + Suffixes[i], textes[i]);
    ressources.push_back(r);
  }
  return ressources;
}

// The local static is built on the first call, and the reference below makes that call during
// static initialisation, so the strings are declared before any report needs them. The vector is
// never changed afterwards, which keeps the reference valid.
const std::vector<TypeRessourcesEntite>& RessourcesEntites() {
  static const std::vector<TypeRessourcesEntite> ressources = DeclarerTextesEntites();
  return ressources;
}
// Declared at static initialisation, as every resource string is.
const std::vector<TypeRessourcesEntite>& GTextesEntites = RessourcesEntites();

// The empty string is what the report takes as "no text for this count", so a missing resource
// ends as a missing line.
std::string TexteOuVide(const TChaineRessource* AChaine) {
  return AChaine ? ChargerChaineRessource(*AChaine) : std::string();
}

// The format with its "%d" replaced by the count.
std::string AvecNombre(std::string AFormat, int32_t ANombre) {
  // "%d salles ont été ajoutées" with 3 gives "3 salles ont été ajoutées". Only the first "%d" is
  // replaced and the rest is copied as plain text, so a translation without it comes back
  // unchanged, with no count.
  const size_t p = AFormat.find("%d");
  if (p != std::string::npos) AFormat.replace(p, 2, std::to_string(ANombre));
  return AFormat;
}

// The sizes are compared first because `std::equal` is given no end for b and would otherwise read
// past a shorter key. The casts to unsigned char are required: `std::tolower` is undefined for a
// negative char.
bool MemesCles(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

constexpr const char* CRLF = "\r\n";

}  // namespace

const std::vector<TypeMessageRapportImport>& MessagesRapportImportZYV() {
  // Loaded once: the language of the process is chosen before any import runs.
  static const std::vector<TypeMessageRapportImport> messages = [] {
    std::vector<TypeMessageRapportImport> m;
    for (const TypeRessourcesEntite& r : GTextesEntites)
      m.push_back({r.Entite, TexteOuVide(r.Textes[0]), TexteOuVide(r.Textes[1]), TexteOuVide(r.Textes[2]),
                   TexteOuVide(r.Textes[3])});
    return m;
  }();
  return messages;
}

// Takes a copy, so the import does not depend on the lifetime of the caller's table.
void TImportAvecRapport::InitialiserTexteRapport(const std::vector<TypeMessageRapportImport>& AMessages) {
  FListeMessageRapportImport = AMessages;
}

// The flag counts only when the entry is made; a later call with the other value leaves the entity
// in its group. The reference returned points into the vector and is valid only until the next
// entry is added, so callers use it at once.
TEntitePourRapport& TImportAvecRapport::Entite(std::string_view AEntite, bool AEstPrincipale) {
  for (auto& [cle, entite] : FRapportFinal)
    if (MemesCles(cle, AEntite)) return entite;
  FRapportFinal.emplace_back(std::string(AEntite), TEntitePourRapport{AEstPrincipale, 0, 0});
  return FRapportFinal.back().second;
}

// An increment of 0 still makes the entry, and a report with an entry no longer says that nothing
// was imported. Callers holding a total therefore test it for being above zero first.
void TImportAvecRapport::AjouterCreationEntite(std::string_view AEntite, bool AEstPrincipale, int32_t AIncrement) {
  Entite(AEntite, AEstPrincipale).FNbCreation += AIncrement;
}

void TImportAvecRapport::AjouterModificationEntite(std::string_view AEntite, bool AEstPrincipale, int32_t AIncrement) {
  Entite(AEntite, AEstPrincipale).FNbModification += AIncrement;
}

// The match is exact, on the key as it was first counted; null makes the report skip the entity's
// lines.
const TypeMessageRapportImport* TImportAvecRapport::Messages(std::string_view AEntite) const {
  for (const TypeMessageRapportImport& m : FListeMessageRapportImport)
    if (m.Entite == AEntite) return &m;
  return nullptr;
}

// Example: one "Matiere" created as main and two "Famille" as secondary give "- Une matière a été
// ajoutée", the singular heading for other data, then "- 2 familles ont été ajoutées". Each item
// brings its own line break in front, so a report with main items begins with one.
std::string TImportAvecRapport::RecupererRapportFinal() const {
  std::string rapport;
  if (FRapportFinal.empty()) {
    rapport = ChargerChaineRessource(GMsgAucuneDonnee);
  } else {
    // Secondary lines are gathered apart because entries follow the order of first counting, where
    // the two groups can be mixed.
    std::string secondaires;
    int32_t principales = 0;
    int32_t autres = 0;
    for (const auto& [cle, entite] : FRapportFinal) {
      const TypeMessageRapportImport* m = Messages(cle);
      std::string& texte = entite.FEstEntitePrincipale ? rapport : secondaires;
      // These count entities, not records: two families created and nothing else secondary make
      // `autres` 1, hence the singular heading.
      ++(entite.FEstEntitePrincipale ? principales : autres);
      // A count whose entity has no text for it shows no line.
      auto ajouter = [&texte](const std::string& AMessage) {
        if (!AMessage.empty()) texte += std::string(CRLF) + "- " + AMessage;
      };
      if (m && entite.FNbCreation > 0)
        ajouter(entite.FNbCreation == 1 ? m->Cree : AvecNombre(m->Crees, entite.FNbCreation));
      if (m && entite.FNbModification > 0)
        ajouter(entite.FNbModification == 1 ? m->Modif
                : m->Modifs.empty()         ? std::string()
                                            : AvecNombre(m->Modifs, entite.FNbModification));
    }
    if (!secondaires.empty() && autres > 0) {
      if (principales > 0)
        rapport += std::string(CRLF) + CRLF + ChargerChaineRessource(autres == 1 ? GMsgAutreDonnee : GMsgAutresDonnees);
      // `secondaires` already begins with a line break, so this one makes the blank line under the
      // heading.
      rapport += CRLF + secondaires;
    }
  }
  // Added whichever branch ran above, so the text saying nothing was imported can be followed by
  // ignored or failed lines.
  if (FNbLigneIgnoree == 1)
    rapport += std::string(CRLF) + CRLF + ChargerChaineRessource(GMsgLigneIgnoree);
  else if (FNbLigneIgnoree > 1)
    rapport += std::string(CRLF) + CRLF + AvecNombre(ChargerChaineRessource(GMsgLignesIgnorees), FNbLigneIgnoree);
  if (FNbLignesErreurs == 1)
    rapport += std::string(CRLF) + CRLF + ChargerChaineRessource(GMsgLigneErreur);
  else if (FNbLignesErreurs > 1)
    rapport += std::string(CRLF) + CRLF + AvecNombre(ChargerChaineRessource(GMsgLignesErreurs), FNbLignesErreurs);
  return rapport;
}

// Overrides call this first. The message table is left alone. The last failed line has to be reset
// too: otherwise a new run whose first refusal falls on the same line number as the previous run's
// last one would not count it.
void TImportAvecRapport::DebuterImport(TCorrespondanceImport*) {
  FRapportFinal.clear();
  FNbLigneIgnoree = 0;
  FCodeErreur = -1;
  FNbLignesErreurs = 0;
  FDerniereLigneEnErreur = 0;
}

void TImportAvecRapport::NoterEcritureRefusee(int32_t ANumeroLigne) {
  if (ANumeroLigne > 0 && ANumeroLigne == FDerniereLigneEnErreur) return;
  FDerniereLigneEnErreur = ANumeroLigne;
  ++FNbLignesErreurs;
}

namespace {

// The open bases at the current rank; null where the rank holds none of the product.
void BasesOuvertes(TNetBaseZYV*& ANetBase, TBaseXiZYV*& AXiBase) {
  ANetBase = nullptr;
  AXiBase = nullptr;
  // Both results are already null here, so leaving early reports no base at all. The rank is
  // tested before it is used to fetch the net base.
  if (!NetBaseDeRangAssignee(RangBaseCourante())) return;
  // varies: the rank may hold a base of another class than the product's.
  ANetBase = dynamic_cast<TNetBaseZYV*>(NetBaseDeRang(RangBaseCourante()));
  // Only the conversion error means "no product base here" and leaves the pointer null; any other
  // exception goes on to the caller.
  try {
    AXiBase = &BaseXiZYVCourante();
  } catch (const EConversionBase&) {
  }
}

}  // namespace

// The bases are those of the rank at this moment; a later change of rank is not followed. Derived
// tables call this before adding their fields.
void TImportZYV::DeclarerChamps() { BasesOuvertes(FNetBase, FXiBase); }

void TImportZYV::DebuterImport(TCorrespondanceImport* ACorresp) {
  TImportAvecRapport::DebuterImport(ACorresp);
  InitialiserTexteRapport(MessagesRapportImportZYV());
}

// The null tests come first, so a missing field or correspondence answers false without being
// dereferenced.
bool TImportZYV::ChampUtilise(const TCorrespondanceImport* ACorresp, TChampImportExport* AChamp) {
  return AChamp && ACorresp && ACorresp->ConcerneChamp(AChamp) && AChamp->ValeurEstRenseignee();
}

void TExportZYV::DeclarerChamps() {
  BasesOuvertes(FNetBase, FXiBase);
  FSurExportAutomatique = false;
}

// The flag is read as well as written: with both e-mails given it keeps the caller's value, so it
// must come in holding the stored permission. An empty imported e-mail withdraws the permission,
// even when one is stored.
void AjusterEMailAutorise(const std::string& AEMailActuel, const std::string& AEMailImporte, bool& AEMailAutorise) {
  if (AEMailActuel.empty() || AEMailImporte.empty()) AEMailAutorise = !AEMailImporte.empty();
}

}  // namespace nv

// The product's fields that read the product's notations: classes, structures, sites, families, levels,
// disciplines, sexes (champs_import_zyv.h).
#include "exchange/import_produit/champs_import_zyv.h"

#include <string>
#include <string_view>

#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "exchange/import_produit/recherches_import.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

// Counted in characters, not bytes, when a rest is cut. The structure and site fields also hand it
// to their list base class.
constexpr size_t LongueurMaxReste = 255;

// The words of the sex field, declared here as translatable texts and loaded when a
// TChampImportSexeZYV is built. The accented and unaccented spellings of the feminine are two
// separate entries.
const TChaineRessource& GMotSexeF = DeclarerChaineRessource("ImportExportZYV", "SexeF", "F");
const TChaineRessource& GMotSexeM = DeclarerChaineRessource("ImportExportZYV", "SexeM", "M");
const TChaineRessource& GMotSexeG = DeclarerChaineRessource("ImportExportZYV", "SexeG", "G");
const TChaineRessource& GMotSexeH = DeclarerChaineRessource("ImportExportZYV", "SexeH", "H");
const TChaineRessource& GMotFeminin = DeclarerChaineRessource("ImportExportZYV", "Feminin", "Feminin");
const TChaineRessource& GMotMasculin = DeclarerChaineRessource("ImportExportZYV", "Masculin", "Masculin");
const TChaineRessource& GMotFemininAccent = DeclarerChaineRessource("ImportExportZYV", "FemininAccent", "Féminin");
const TChaineRessource& GMotFille = DeclarerChaineRessource("ImportExportZYV", "Fille", "Fille");
const TChaineRessource& GMotGarcon = DeclarerChaineRessource("ImportExportZYV", "Garcon", "Garçon");
const TChaineRessource& GMsgCodeDiscipline = DeclarerChaineRessource("ImportExportZYV", "CodeDiscipline", "Code");
const TChaineRessource& GMsgLibelleDiscipline =
    DeclarerChaineRessource("ImportExportZYV", "LibelleDiscipline", "Libellé");

constexpr const char* NomFamilleParDefaut = "A renommer";

// The first ANombre characters of a UTF-8 text.
std::string PremiersCaracteres(std::string_view ATexte, size_t ANombre) {
  size_t vus = 0;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted.
    if ((static_cast<unsigned char>(ATexte[i]) & 0xC0) == 0x80) continue;
    // Stops on the first byte of the character after the last one wanted, so a character is never
    // split: two characters of "Été" end at byte 3 and give "Ét".
    if (vus++ == ANombre) return std::string(ATexte.substr(0, i));
  }
  return std::string(ATexte);
}

// The trimmed text between a leading "<" and the first ">", and the trimmed rest after it (at most 255
// characters); false when the text is not so.
bool EntreChevrons(std::string_view ATexte, std::string& ADedans, std::string& AReste) {
  // The first ">" closes the pair, so "<6A> <LV2> ESP" gives "6A" and the rest "<LV2> ESP", which
  // a second call can cut in turn. ADedans and AReste must not be the string that ATexte views:
  // writing the first would spoil the view before the rest is read.
  const size_t fin = ATexte.find('>');
  // On failure the outputs are left untouched; DecouperClasse relies on it to keep the whole text
  // as the class. Past this test ">" is at position 1 or later, so the length fin - 1 below cannot
  // wrap around.
  if (ATexte.empty() || ATexte[0] != '<' || fin == std::string_view::npos) return false;
  ADedans = std::string(Rogner(ATexte.substr(1, fin - 1)));
  AReste = PremiersCaracteres(Rogner(ATexte.substr(fin + 1)), LongueurMaxReste);
  return true;
}

// The field AChamp picks from the value at AIndex, returned as a copy, or a default-built one when
// the index is negative or past the end. The call on front() sits in a decltype and is never run,
// so an empty vector is fine.
template <class T, class F>
auto ALaPosition(const std::vector<T>& AValeurs, int32_t AIndex, F&& AChamp) {
  using R = std::decay_t<decltype(AChamp(AValeurs.front()))>;
  if (AIndex < 0 || static_cast<size_t>(AIndex) >= AValeurs.size()) return R{};
  return AChamp(AValeurs[static_cast<size_t>(AIndex)]);
}

}  // namespace

// --- cutting ------------------------------------------------------------------------------------------

void DecouperClasse(const std::string& AValeur, std::string& AClasse, std::string& APartition, std::string& APartie,
                    TypeGenreRessource& AGenre) {
  // Works on a trimmed copy and starts from the plain case, where "6A" is a class and nothing
  // else. The early return below leaves these values in place.
  const std::string texte(Rogner(AValeur));
  AClasse = texte;
  APartition.clear();
  APartie.clear();
  AGenre = TypeGenreRessource::Classe;
  std::string reste;
  // When this succeeds AClasse already holds the inner text, so "<6A>" gives the class 6A, without
  // its chevrons, and no part.
  if (!EntreChevrons(texte, AClasse, reste) || reste.empty()) return;
  // A rest without chevrons is a part with no partition, and the kind stays Classe: "<6A> ESP"
  // gives 6A and ESP. With a second pair, "<6A> <LV2> ESP" gives class 6A, partition LV2, part ESP
  // and the kind PartieDivision.
  APartie = reste;
  std::string partition, partie;
  if (EntreChevrons(reste, partition, partie)) {
    APartition = partition;
    APartie = partie;
    AGenre = TypeGenreRessource::PartieDivision;
  }
}

// Reads an optional group in brackets, then a class or a part in the notation of DecouperClasse:
// "[G1]<6A><LV2>ESP" fills group G1, class 6A, partition LV2 and part ESP, while "[G1]6A" fills G1
// and 6A with the kind Classe.
typeStructure DecouperStructure(const std::string& AValeur) {
  typeStructure structure;
  std::string texte(Rogner(AValeur));
  structure.FClasse = texte;
  if (!texte.empty() && texte[0] == '[') {
    const size_t fin = texte.find(']');
    const std::string_view vue(texte);
    // Without a closing bracket, everything after "[" is the group name and nothing is left for a
    // class, so "[G1" reads as "[G1]". The view looks into texte and must not be used once texte
    // is reassigned just below.
    structure.FGroupe = std::string(Rogner(vue.substr(1, fin == std::string::npos ? std::string::npos : fin - 1)));
    texte =
        fin == std::string::npos ? std::string() : PremiersCaracteres(Rogner(vue.substr(fin + 1)), LongueurMaxReste);
    // The class was preset to the whole text, brackets included. It is emptied so that a group
    // alone does not also pass for a class.
    structure.FClasse.clear();
    if (texte.empty()) {
      structure.FGenre = TypeGenreRessource::Groupe;
      return structure;
    }
  }
  // Reached with an empty text only when the value itself was blank; the kind is then the one
  // typeStructure starts with.
  if (texte.empty()) return structure;
  std::string classe, reste;
  if (EntreChevrons(texte, classe, reste)) {
    structure.FClasse = classe;
    std::string partition, partie;
    if (EntreChevrons(reste, partition, partie)) {
      structure.FPartition = partition;
      structure.FPartie = partie;
      structure.FGenre = TypeGenreRessource::PartieDivision;
    }
  } else {
    structure.FClasse = texte;
    structure.FGenre = TypeGenreRessource::Classe;
  }
  return structure;
}

// Splits "Nord (B12)" into site "Nord" and room "B12". A text without parentheses is a site alone.
typeSiteDeSalle DecouperSite(const std::string& AValeur) {
  typeSiteDeSalle site;
  const std::string texte(Rogner(AValeur));
  site.FSite = texte;
  const size_t ouvrante = texte.find('(');
  // A parenthesis at the very start leaves no site name before it, so "(B12)" is kept whole as the
  // site and the room stays empty.
  if (ouvrante != std::string::npos && ouvrante > 0) {
    const std::string_view vue(texte);
    site.FSite = std::string(Rogner(vue.substr(0, ouvrante)));
    // The first ")" after the opening one ends the room, and what follows it is ignored. If there
    // is none the room is empty, but the site is still cut: "Nord (B12" gives "Nord".
    const size_t fermante = texte.find(')', ouvrante + 1);
    site.FSalle = fermante == std::string::npos
                      ? std::string()
                      : std::string(Rogner(vue.substr(ouvrante + 1, fermante - ouvrante - 1)));
  }
  return site;
}

// --- classes ------------------------------------------------------------------------------------------

void TChampImportClasseZYV::InitialiserValeur() {
  // The cut pieces are derived from the value, so they are reset with it; otherwise the class of a
  // previous value would survive in an emptied field.
  TChampImportString::InitialiserValeur();
  FClasse.clear();
  FPartition.clear();
  FPartie.clear();
  FGenre = TypeGenreRessource::Classe;
}

void TChampImportClasseZYV::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                    bool AAutoCorrection) {
  // The inherited method must run first: the cut reads FVal, the value as the field stored it, and
  // not the raw AVal.
  TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
  DecouperClasse(FVal, FClasse, FPartition, FPartie, FGenre);
}

// Chevrons alone do not count as a value: "< >" becomes empty once they are removed and trimmed,
// which equals an empty default. Dropping single bytes is sound in UTF-8, because neither sign can
// occur inside a multi-byte character.
bool TChampImportClasseZYV::ValeurEstRenseignee() {
  std::string sansChevrons;
  for (char c : FVal)
    if (c != '<' && c != '>') sansChevrons += c;
  return std::string(Rogner(sansChevrons)) != FValDefaut;
}

// --- structures and sites -----------------------------------------------------------------------------

TChampImportStructuresZYV::TChampImportStructuresZYV(std::string ANom, bool AObligatoire)
    : TChampImportListe(std::move(ANom), AObligatoire, static_cast<int32_t>(LongueurMaxReste)) {}

void TChampImportStructuresZYV::InitialiserValeur() {
  TChampImportListe::InitialiserValeur();
  FTableStructure.clear();
}

void TChampImportStructuresZYV::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                        bool AAutoCorrection) {
  TChampImportListe::SetFrom(AVal, AFormat, AAutoCorrection);
  // Rebuilt from nothing with one entry per value of FVal, in the same order, so that an index
  // into the list is also valid for the getters below.
  FTableStructure.clear();
  for (const std::string& valeur : FVal) FTableStructure.push_back(DecouperStructure(valeur));
}

TypeGenreRessource TChampImportStructuresZYV::GetGenre(int32_t AIndex) const {
  if (AIndex < 0 || static_cast<size_t>(AIndex) >= FTableStructure.size()) return TypeGenreRessource::Classe;
  return FTableStructure[static_cast<size_t>(AIndex)].FGenre;
}
std::string TChampImportStructuresZYV::GetGroupe(int32_t AIndex) const {
  // An index out of range gives an empty text, the same answer as a structure without a group. The
  // getters of the class, partition and part behave alike.
  return ALaPosition(FTableStructure, AIndex, [](const typeStructure& s) { return s.FGroupe; });
}
std::string TChampImportStructuresZYV::GetClasse(int32_t AIndex) const {
  return ALaPosition(FTableStructure, AIndex, [](const typeStructure& s) { return s.FClasse; });
}
std::string TChampImportStructuresZYV::GetPartition(int32_t AIndex) const {
  return ALaPosition(FTableStructure, AIndex, [](const typeStructure& s) { return s.FPartition; });
}
std::string TChampImportStructuresZYV::GetPartie(int32_t AIndex) const {
  return ALaPosition(FTableStructure, AIndex, [](const typeStructure& s) { return s.FPartie; });
}

TChampImportSitesZYV::TChampImportSitesZYV(std::string ANom, bool AObligatoire)
    : TChampImportListe(std::move(ANom), AObligatoire, static_cast<int32_t>(LongueurMaxReste)) {}

void TChampImportSitesZYV::InitialiserValeur() {
  TChampImportListe::InitialiserValeur();
  FTableSites.clear();
}

void TChampImportSitesZYV::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                   bool AAutoCorrection) {
  TChampImportListe::SetFrom(AVal, AFormat, AAutoCorrection);
  // Kept parallel to FVal, as in the structures field: GetSite(i) and GetSalle(i) describe the
  // value at position i.
  FTableSites.clear();
  for (const std::string& valeur : FVal) FTableSites.push_back(DecouperSite(valeur));
}

std::string TChampImportSitesZYV::GetSite(int32_t AIndex) const {
  return ALaPosition(FTableSites, AIndex, [](const typeSiteDeSalle& s) { return s.FSite; });
}
std::string TChampImportSitesZYV::GetSalle(int32_t AIndex) const {
  return ALaPosition(FTableSites, AIndex, [](const typeSiteDeSalle& s) { return s.FSalle; });
}

// --- families -----------------------------------------------------------------------------------------

TChampImportFamillesZYV::TChampImportFamillesZYV(std::string ANom, bool AObligatoire, TypeGenreFamille AGenre)
    : TChampImportFamille(std::move(ANom), AObligatoire), FGenre(AGenre) {}

// Links the resource to a family and sub-family read from one text, creating what does not exist
// yet. The order matters: the sub-family is looked up under its family's number, and the relation
// needs both numbers.
void TChampImportFamillesZYV::AssocierFamille(const std::string& AValeur, uint32_t ARessource) {
  std::string famille, sousFamille;
  DecouperFamille(AValeur, famille, sousFamille);
  // The link is made at the level of the sub-family, so a family alone creates nothing.
  if (sousFamille.empty()) return;
  // A sub-family given without a family still needs a parent, and goes under this placeholder
  // name.
  if (famille.empty()) famille = NomFamilleParDefaut;
  // One flag serves the three calls, so it has to be read right after the call it concerns. The
  // creation of a relation is not counted.
  bool cree = false;
  const uint32_t numeroFamille = TrouverOuCreerFamille(famille, FGenre, cree);
  if (cree) ++FNbCreationFamille;
  const uint32_t numeroSousFamille = TrouverOuCreerSousFamille(sousFamille, numeroFamille, cree);
  if (cree) ++FNbCreationSousFamille;
  // Number 0 means that no sub-family was obtained, so no relation is made.
  if (numeroSousFamille != 0) TrouverOuCreerRelationFamille(numeroFamille, numeroSousFamille, ARessource, cree);
}

// --- levels, disciplines, sexes -----------------------------------------------------------------------

TChampImportNiveauZYV::TChampImportNiveauZYV(std::string ANom, bool AObligatoire)
    : TChampImportEnumere(std::move(ANom), AObligatoire) {
  // Takes the accepted values from the level table at construction: a level added to the base
  // later is unknown to a field already built.
  FAccepterChaineVide = !AObligatoire;
  try {
    TXiNiveau& niveaux = *BaseXiZYVCourante().FNiveau;
    // Ranks start at 1 and the loop ends at the first rank that gives number 0. The values follow
    // the order of the label index.
    for (uint32_t rang = 1; const uint32_t niveau = niveaux.FIndexParLibelle->NumeroDuRang(rang); ++rang)
      AjouterValeur(niveaux.Get(niveau).Libelle);
  } catch (...) {
    // No product base: no level.
  }
  // Placed after the try block, so that an optional field accepts the empty text even when the
  // levels could not be read.
  if (!AObligatoire) AjouterValeur(std::string());
}

TChampImportDisciplineZYV::TChampImportDisciplineZYV(std::string ANom, bool AObligatoire)
    : TChampImportMulti(std::move(ANom), AObligatoire) {
  // The order of the two sub-fields, code then label, sets the positions 0 and 1 that SetFrom
  // reads. They are separated by a space.
  InitSousChamps(' ', {ChargerChaineRessource(GMsgCodeDiscipline), ChargerChaineRessource(GMsgLibelleDiscipline)},
                 {8, 15});
}

void TChampImportDisciplineZYV::InitialiserValeur() {
  TChampImportMulti::InitialiserValeur();
  FNom.clear();
  FLib.clear();
}

void TChampImportDisciplineZYV::SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat,
                                        bool AAutoCorrection) {
  TChampImportMulti::SetFrom(AVal, AFormat, AAutoCorrection);
  // FNom receives the code and FLib the label, copied once the inherited method has cut the value
  // into its sub-fields.
  FNom = GetSousValeur(0);
  FLib = GetSousValeur(1);
}

TChampImportSexeZYV::TChampImportSexeZYV(std::string ANom, bool AObligatoire)
    : TChampImportBoolean(std::move(ANom), AObligatoire) {
  // True stands for female. Several words lead to the same answer, so F, Feminin, Féminin and
  // Fille are true, while M, G, H, Masculin and Garçon are false; a new word has to be added with
  // the matching side.
  FListeValeurs = {{ChargerChaineRessource(GMotSexeF), true},         {ChargerChaineRessource(GMotSexeM), false},
                   {ChargerChaineRessource(GMotSexeG), false},        {ChargerChaineRessource(GMotSexeH), false},
                   {ChargerChaineRessource(GMotFeminin), true},       {ChargerChaineRessource(GMotMasculin), false},
                   {ChargerChaineRessource(GMotFemininAccent), true}, {ChargerChaineRessource(GMotFille), true},
                   {ChargerChaineRessource(GMotGarcon), false}};
}

}  // namespace nv

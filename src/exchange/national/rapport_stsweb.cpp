// The lines of the construction report of an STS-Web build.
#include "exchange/national/rapport_stsweb.h"

#include "core/textes_traduits.h"
#include "exchange/national/import_export.h"
#include "exchange/national/tables_import_export.h"

namespace nv {

namespace {

// Flags combined in the Style of a row. SR_Compteur prints the count before the title,
// SR_NombreArticleZYV takes that count from NbArticlesCrees instead of NombreArticles,
// SR_Principal sets the line's Principal, and SR_Secondaire indents the text.
enum StyleRubrique : uint8_t { SR_Principal = 1, SR_Secondaire = 2, SR_Compteur = 4, SR_NombreArticleZYV = 8 };

// One row of the report. A null ClasseTable stands for a heading without a table, whose title is
// printed without a count test; AvecServices adds the search for a service given to a class.
struct TDefinitionRubrique {
  uint8_t Style;
  const char* Cle;
  const char* Defaut;
  const TClasse* ClasseTable;
  bool EspaceApres;
  bool AvecServices = false;
};

// The count line of a heading's table; empty without table or for a count of 0.
std::string LigneCompteur(const sts::TImportExport& AMoteur, const TDefinitionRubrique& ARubrique,
                          const std::string& ATitre) {
  // ClasseTable is dereferenced here, so the caller keeps the rows with a null one away and takes
  // their title directly.
  const TTableImportExport* table = AMoteur.GetTableOfClassType(*ARubrique.ClasseTable);
  if (!table) return std::string();
  const int32_t n = (ARubrique.Style & SR_NombreArticleZYV) ? table->NbArticlesCrees() : table->NombreArticles();
  if (n <= 0) return std::string();
  // The count decides whether the heading appears even when it is not printed: 12 created MEFs
  // give "12 MEF", while the establishment's row, without SR_Compteur, gives its title alone.
  return (ARubrique.Style & SR_Compteur) ? std::to_string(n) + " " + ATitre : ATitre;
}

// Whether a service of the file is given to a class.
bool ServiceDonneAUneClasse(const sts::TImportExport& AMoteur) {
  TTableImportExport* services = AMoteur.TrouverTableDeTypeArticle(TypeArticle::AR_SERVICE);
  if (!services) return false;
  // Ranks run from 1 to NombreArticles inclusive, and the walk ends at the first service given to
  // a class.
  for (TypeRangArticle rang = 1; rang <= services->NombreArticles(); ++rang) {
    // exact: the services' table holds services.
    auto* service =
        static_cast<TArticleService*>(services->AccederParNumero(services->NumeroDuRang(rang, 0), maTransitoire));
    if (!service) continue;
    // Read into a local before the release, since the transient record must not be used after it;
    // the early return then leaves nothing held.
    const bool classe = !service->GetEstGroupe();
    service->LibererTransitoire();
    if (classe) return true;
  }
  return false;
}

}  // namespace

std::vector<TLigneRapportSTSWEB> LignesRapportSTSWEB(const sts::TImportExport& AMoteur) {
  constexpr uint8_t Compte = SR_Principal | SR_Compteur | SR_NombreArticleZYV;
  // The order of the rows is the order of the lines in the report.
  const TDefinitionRubrique rubriques[] = {
      {SR_Principal | SR_NombreArticleZYV, "FicRapportSTSWEBUAJ", "Les données de l'établissement",
       &TTableImportExportUAJ::ClasseStatique(), true},
      {Compte, "FicRapportSTSWEBMEF", "MEF", &TTableImportExportMEF::ClasseStatique(), true},
      {Compte, "FicRapportSTSWEBMatiere", "matières", &TTableImportExportMatiere::ClasseStatique(), true},
      {Compte, "FicRapportSTSWEBProfesseur", "professeurs", &TTableImportExportIndividu::ClasseStatique(), true},
      {Compte, "FicRapportSTSWEBClasse", "classes", &TTableImportExportDivision::ClasseStatique(), true, true},
      {SR_Principal, "FicRapportSTSWEBDonneesComplementaire", "Les données complémentaires :", nullptr, false},
      {SR_Secondaire, "FicRapportSTSWEBAHE", "les types d'heures", &TTableImportExportTypeAHE::ClasseStatique(), false},
      {SR_Secondaire, "FicRapportSTSWEBCivilite", "les civilités", &TTableImportExportCivilite::ClasseStatique(),
       false},
      {SR_Secondaire, "FicRapportSTSWEBIndemnite", "les indemnités", &TTableImportExportMEFStat4::ClasseStatique(),
       false},
      {SR_Secondaire, "FicRapportSTSWEBTauxPonderation", "les taux de pondération",
       &TTableImportExportTauxPonderation::ClasseStatique(), false},
      {SR_Secondaire, "FicRapportSTSWEBModaliteCours", "les modalités de cours",
       &TTableImportExportModCours::ClasseStatique(), false},
      {SR_Secondaire, "FicRapportSTSWEBContrat", "les contrats", &TTableImportExportContrat::ClasseStatique(), true},
  };
  std::vector<TLigneRapportSTSWEB> lignes;
  for (const TDefinitionRubrique& r : rubriques) {
    const std::string titre = TexteTraduitOuDefaut(r.Cle, r.Defaut);
    std::string texte = r.ClasseTable ? LigneCompteur(AMoteur, r, titre) : titre;
    if (r.AvecServices && ServiceDonneAUneClasse(AMoteur))
      texte += " " + TexteTraduitOuDefaut("FicRapportSTSWEBServices", "et leurs services");
    // Tested before the indent is added, because the dash would make the empty text of an omitted
    // sub-heading count as filled.
    if (texte.empty()) continue;
    if (r.Style & SR_Secondaire) texte = "  - " + texte;
    lignes.push_back({texte, (r.Style & SR_Principal) != 0, r.EspaceApres});
  }
  return lignes;
}

}  // namespace nv

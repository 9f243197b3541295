// The STS-Web export assistant's contracts page and services page (assistant_stsweb.h): the groups whose
// contract their classes do not call for (a contract they do call for given through the groups' service),
// and the services as STS-Web will receive them, with their filters and sort column.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/domain/parcours_articles.h"
#include "exchange/national/import_export.h"
#include "exchange/national/services_sts_liste.h"
#include "exchange/stsweb/assistant_stsweb.h"
#include "kernel/liste_net_bases.h"
#include "kernel/xi_courant.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_groupe.h"

namespace nv {

using enum TypePageAssistantSTSWEB;
using B = TypeGenreBoutonEtape;

// Carries out the contract check and the services page of the export assistant. The check gathers
// the numbers of non-compliant groups in FTableauExtractionGroupe, then either marks its step as
// passed or offers to extract them. The services page rebuilds FTableServicesSTS and the two
// filter lists drawn from it. The filter and sort methods act on that table and change nothing
// while it is null, so AfficherServices has to run before them.
TAssistantExportSTSWEB::~TAssistantExportSTSWEB() = default;

// --- page 10 ---------------------------------------------------------------------------------------------

bool TAssistantExportSTSWEB::TraitementContrat() {
  FTableauExtractionGroupe.clear();
  TBaseXiZYV* base = BaseZyvCourante();
  // Without a base or a group table the list stays empty, and the step passes as it does when no
  // group is at fault.
  if (base && base->FGroupe) {
    TXiGroupe& groupes = *base->FGroupe;
    // The contract check takes no group number: it works on the current group, which the loop
    // therefore has to move.
    TCourantSauve sauve(groupes);
    for (const uint32_t numero : groupes.NumerosArticles()) {
      // A number that cannot be reached is skipped, otherwise the check would judge a group other
      // than the one recorded.
      if (numero == groupes.NumeroArticleVide() || !groupes.AccederParNumero(numero)) continue;
      if (FImportExport.LeContratDuGroupeCourantEstNonConforme(true)) FTableauExtractionGroupe.push_back(numero);
    }
  }
  if (FTableauExtractionGroupe.empty()) {
    Reussite(PA_CtrlContratGroupe);
    return true;
  }
  Montrer(B::Fermer, TexteInterrompreExport, ActionAllerPlusLoinSTSWEB);
  Montrer(B::Suivant, "Extraire les groupes non conformes", ActionExtraireDonneesSTSWEB);
  Echec(PA_CtrlContratGroupe,
        {"Votre base comporte " + std::to_string(FTableauExtractionGroupe.size()) + " groupes non conformes."});
  return false;
}

// --- page 11 ---------------------------------------------------------------------------------------------

void TAssistantExportSTSWEB::AfficherServices() {
  Montrer(B::Fermer, "Fermer");
  Montrer(B::Suivant, "Suivant >");
  // The former table, lists and choices go first, so a build that stops early cannot show the
  // services of an earlier visit.
  FTableServicesSTS.reset();
  FItemsProfs.clear();
  FItemsClasses.clear();
  FIndexFiltreProf = 0;
  FIndexFiltreClasse = 0;
  FColonneTriServices.clear();
  // Tables that cannot be built leave the page with an empty list; the operator may still go on.
  try {
    // True means the tables were not built: the page stays without a table or filter entries.
    if (FImportExport.ConstruireTablesSTSWEB()) return;
    FTableServicesSTS = std::make_unique<TAffZYVServicesSTS>(&FImportExport);
    FTableServicesSTS->RemplirTable();
    TrierServices("Prof");
    FItemsProfs = FTableServicesSTS->RemplirListeProfs();
    FItemsClasses = FTableServicesSTS->RemplirListeClasses();
  } catch (const EConversionBase&) {
    FTableServicesSTS.reset();
  } catch (const std::exception&) {
    FTableServicesSTS.reset();
  }
}

// Returns true only when the filter changes. With 4 entries, indexes 0 to 3 are accepted, 4 and -1
// are refused, and so is the index already chosen.
bool TAssistantExportSTSWEB::ChoisirFiltreProf(int32_t AIndex) {
  if (!FTableServicesSTS || AIndex < 0 || static_cast<size_t>(AIndex) >= FItemsProfs.size() ||
      AIndex == FIndexFiltreProf)
    return false;
  FIndexFiltreProf = AIndex;
  FTableServicesSTS->SetFiltreProf(FItemsProfs[static_cast<size_t>(AIndex)].second);
  return true;
}

bool TAssistantExportSTSWEB::ChoisirFiltreClasse(int32_t AIndex) {
  if (!FTableServicesSTS || AIndex < 0 || static_cast<size_t>(AIndex) >= FItemsClasses.size() ||
      AIndex == FIndexFiltreClasse)
    return false;
  FIndexFiltreClasse = AIndex;
  FTableServicesSTS->SetFiltreClasse(FItemsClasses[static_cast<size_t>(AIndex)].second);
  return true;
}

void TAssistantExportSTSWEB::TrierServices(const std::string& ANomColonne) {
  if (!FTableServicesSTS) return;
  const std::vector<TDefinitionColonneServicesSTS>& colonnes = ColonnesServicesSTS();
  const auto colonne = std::find_if(colonnes.begin(), colonnes.end(),
                                    [&](const TDefinitionColonneServicesSTS& AC) { return ANomColonne == AC.Nom; });
  if (colonne == colonnes.end()) return;
  // The table takes the column's position in ColonnesServicesSTS: the third entry gives 2. An
  // unknown name has already returned, leaving the former sort in place.
  FTableServicesSTS->SetColonneTri(static_cast<int>(colonne - colonnes.begin()));
  FColonneTriServices = ANomColonne;
}

}  // namespace nv

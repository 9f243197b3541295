// The command line's transfer of one establishment into the other, of TApplicationServeurZYV
// (app/programme_serveur.h): --transferer-etablissement --conserver <RNE>, run on the opened base by the
// merge's library before the base would be served.
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/fiche_envoi_courrier_assistance_vue.h"
#include "app/programme_serveur.h"
#include "core/extensions.h"

namespace nv {

// Switches other than the two of the transfer go on to LireOptionAssistance, whose answer is
// returned as it is.
bool TApplicationServeurZYV::LireOptionTransfert(const std::string& AOption,
                                                 const std::function<bool(std::string&)>& AValeur,
                                                 std::string& AErreur) {
  if (AOption == "--transferer-etablissement") return FTransfererEtablissement = true;
  if (AOption != "--conserver") return LireOptionAssistance(AOption, AValeur, FReponsesAssistance, AErreur);
  // An empty code is refused like a missing one, because TransfererEtablissementSiDemande reads an
  // empty FRNEConserve as --conserver not given.
  if (!AValeur(FRNEConserve) || FRNEConserve.empty())
    AErreur = "L'option --conserver attend le code national de l'établissement conservé";
  return true;
}

bool TApplicationServeurZYV::TransfererEtablissementSiDemande() {
  // One option without the other still counts as a request, and is refused below rather than
  // ignored.
  if (!FTransfererEtablissement && FRNEConserve.empty()) return false;
  const auto echec = [this](const std::string& ARaison) {
    std::cerr << ARaison << std::endl;
    Tracer(1, ARaison);
    TerminerEnEchec(CodeSortieTransfertIncomplet);
    return true;
  };
  if (!FTransfererEtablissement || FRNEConserve.empty())
    return echec("--transferer-etablissement et --conserver <RNE> vont ensemble");
  IPtr<IInterface> extension =
      TSingletonDictionnaireExtensions::GetExtension(ITransfertEtablissementServeurProgramme::IID);
  if (!extension) return echec("Aucun transfert d'établissement dans ce programme");
  std::vector<std::string> lignes;
  std::string message;
  const bool fait =
      As<ITransfertEtablissementServeurProgramme>(extension.get())->Transferer(FRNEConserve, lignes, message);
  // The lines are printed before the result is tested, so they appear after a success as well as a
  // failure. They go to the error output, which leaves only the final line on the standard output.
  for (const std::string& ligne : lignes) {
    std::cerr << ligne << "\n";
    Tracer(1, ligne);
  }
  // The library's message is shown alone, without the prefix that the other failures of the
  // command line put before theirs.
  if (!fait) return echec(message);
  const std::string bilan = "Établissement conservé : " + FRNEConserve;
  std::cout << bilan << std::endl;
  Tracer(1, bilan);
  return true;
}

}  // namespace nv

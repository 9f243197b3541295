// The command line's exports of TApplicationServeurZYV (app/programme_serveur.h): the product's text
// exports, the transfer files for the outside programs and the STS-Web export.
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/fichiers.h"

namespace nv {

// --exporter-cloee <kind> <file> or --semaines <weeks> and their values; false for another switch.
bool TApplicationServeurZYV::LireOptionExportCLOEE(const std::string& AOption,
                                                   const std::function<bool(std::string&)>& AValeur,
                                                   std::string& AErreur) {
  if (AOption == "--exporter-cloee") {
    if (!AValeur(FGenreExportCLOEE) || !AValeur(FFichierExportCLOEE))
      AErreur = "L'option --exporter-cloee attend l'export (cours, semaines ou eleves) puis le fichier";
    else
      FFichierExportCLOEE = TPath::GetFullPath(FFichierExportCLOEE);
    return true;
  }
  if (AOption == "--exporter-stsweb") {
    if (!AValeur(FFichierExportSTSWeb))
      AErreur = "L'option --exporter-stsweb attend le fichier";
    else
      FFichierExportSTSWeb = TPath::GetFullPath(FFichierExportSTSWeb);
    return true;
  }
  if (AOption == "--semaines") {
    if (!AValeur(FSemainesExportCLOEE)) AErreur = "L'option --semaines attend des semaines (1..5,8)";
    return true;
  }
  if (AOption == "--exporter" || AOption == "--vers") {
    std::string& valeur = AOption == "--exporter" ? FGenreExport : FCibleExport;
    if (!AValeur(valeur))
      AErreur = "L'option " + AOption + " attend le genre d'export (voir --help), --vers sa cible";
    else if (AOption == "--vers" && FCibleExport.find("://") == std::string::npos)  // a web address as it stands
      FCibleExport = TPath::GetFullPath(FCibleExport);
    return true;
  }
  return LireOptionAssistantSTSWeb(AOption, AValeur, AErreur);
}

// The export of the command line on the opened base; its failure goes to the error output and the
// journal, and ends the program with its own status.
void TApplicationServeurZYV::ExporterCLOEE() {
  const auto echec = [this](const std::string& ARaison) {
    std::cerr << ARaison << std::endl;
    Tracer(1, ARaison);
    TerminerEnEchec(CodeSortieExportImpossible);
  };
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IExportCLOEEServeurProgramme::IID);
  if (!extension) return echec("Aucun export CLOEE dans ce programme");
  int32_t lignes = 0;
  std::string message;
  if (!As<IExportCLOEEServeurProgramme>(extension.get())
           ->Exporter(FGenreExportCLOEE, FFichierExportCLOEE, FSemainesExportCLOEE, lignes, message))
    return echec("L'export " + FGenreExportCLOEE + " dans " + FFichierExportCLOEE + " a échoué : " + message);
  const std::string bilan =
      "Export " + FGenreExportCLOEE + " écrit : " + FFichierExportCLOEE + " (" + std::to_string(lignes) + " lignes)";
  std::cout << bilan << std::endl;
  Tracer(1, bilan);
}

// The export of --exporter on the opened base, as ExporterCLOEE.
void TApplicationServeurZYV::ExporterVersCible() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IExportServeurProgramme::IID);
  std::string bilan, raison;
  if (!extension)
    raison = "Aucun export vers " + FGenreExport + " dans ce programme";
  else if (!As<IExportServeurProgramme>(extension.get())->Exporter(FGenreExport, FCibleExport, bilan, raison))
    raison = "L'export " + FGenreExport + " vers " + FCibleExport + " a échoué : " + raison;
  (raison.empty() ? std::cout : std::cerr) << (raison.empty() ? bilan : raison) << std::endl;
  Tracer(1, raison.empty() ? bilan : raison);
  if (!raison.empty()) TerminerEnEchec(CodeSortieExportImpossible);
}

// The STS-Web export of the command line on the opened base: its messages, then its report or its
// failure, printed and journalled; a failure ends the program with the export's status.
void TApplicationServeurZYV::ExporterSTSWeb() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IExportSTSWebServeurProgramme::IID);
  std::vector<std::string> messages;
  const bool ecrit =
      extension && As<IExportSTSWebServeurProgramme>(extension.get())->Exporter(FFichierExportSTSWeb, messages);
  messages.push_back(ecrit ? "Export STS-Web écrit : " + FFichierExportSTSWeb
                           : "L'export STS-Web dans " + FFichierExportSTSWeb + " a échoué");
  for (const std::string& m : messages) {
    (ecrit || &m != &messages.back() ? std::cout : std::cerr) << m << std::endl;
    Tracer(1, m);
  }
  if (!ecrit) TerminerEnEchec(CodeSortieExportImpossible);
}

}  // namespace nv

// The command line's STS-Web viewer and export assistant of TApplicationServeurZYV (app/programme_serveur.h):
// --visionner-stsweb alone on the line, --assistant-stsweb on the opened base, through the STS-Web side
// the program registers (`ISTSWebServeurProgramme`).
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/fichiers.h"

namespace nv {

namespace {

// Null when the program registers no STS-Web side; the viewer and the assistant each turn that
// into their own error message.
IPtr<ISTSWebServeurProgramme> STSWebProgramme() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(ISTSWebServeurProgramme::IID);
  return extension ? As<ISTSWebServeurProgramme>(extension.get()) : nullptr;
}

// Seconds, used when --attente is not given; the help text below quotes the same figure and has to
// follow any change.
constexpr int32_t AttenteSTSWebParDefaut = 600;

}  // namespace

std::string TApplicationServeurZYV::AideAssistantSTSWeb() {
  return "  --visionner-stsweb <fichier> [--associer <fichier>]   (seule sur la ligne)\n"
         "                             écrit les pages du visionneur STS-Web et affiche leurs chemins (code 84\n"
         "                             quand il échoue)\n"
         "  --assistant-stsweb --fichier <fichier> | --envoyer [--attente <secondes>]\n"
         "                             passe les contrôles de l'assistant d'export STS-Web, puis écrit le\n"
         "                             fichier ou l'envoie au service de synchronisation (600 s d'attente au\n"
         "                             plus par défaut), et s'arrête (code 85 quand un contrôle, l'écriture\n"
         "                             ou l'envoi échoue)\n";
}

// The file is at index 2, so three entries are the plain form. Five entries are the form with
// --associer at index 3 and its file at index 4. Any other count, or another word at index 3, is
// refused. It returns the exit status itself and writes no journal, being a free function without
// the application object.
int VisionnerSTSWebEnLigneDeCommande(const std::vector<std::string>& AArguments) {
  std::string associe, raison;
  if (AArguments.size() == 5 && AArguments[3] == "--associer")
    associe = TPath::GetFullPath(AArguments[4]);
  else if (AArguments.size() != 3)
    raison = "L'option --visionner-stsweb attend le fichier, puis --associer <fichier> au besoin";
  std::vector<std::string> pages;
  IPtr<ISTSWebServeurProgramme> stsweb = STSWebProgramme();
  if (raison.empty() && !stsweb) raison = "Aucun visionneur STS-Web dans ce programme";
  // The checks on raison come first: they guarantee that index 2 exists and that stsweb is not
  // null. The general message is used only when the viewer fails without giving a reason.
  if (raison.empty() && !stsweb->Visionner(TPath::GetFullPath(AArguments[2]), associe, pages, raison) && raison.empty())
    raison = "Le visionneur STS-Web a échoué";
  if (!raison.empty()) {
    std::cerr << raison << std::endl;
    return CodeSortieVisionneurSTSWebImpossible;
  }
  for (const std::string& page : pages) std::cout << page << "\n";
  return CodeSortieNormal;
}

// --assistant-stsweb, and after it --fichier <file>, --envoyer, --attente <seconds>; false for another switch.
bool TApplicationServeurZYV::LireOptionAssistantSTSWeb(const std::string& AOption,
                                                       const std::function<bool(std::string&)>& AValeur,
                                                       std::string& AErreur) {
  // The assignment is also the result: the flag is set and the switch reported as recognised.
  if (AOption == "--assistant-stsweb") return FAssistantSTSWeb = true;
  // The switches below are claimed only once --assistant-stsweb has been read, so it must come
  // before them on the command line. Before that, --fichier is answered with false, like an
  // unknown switch.
  if (!FAssistantSTSWeb) return false;
  if (AOption == "--envoyer") return FEnvoyerSTSWeb = true;
  if (AOption == "--fichier") {
    if (!AValeur(FFichierAssistantSTSWeb))
      AErreur = "L'option --fichier attend le fichier";
    else
      FFichierAssistantSTSWeb = TPath::GetFullPath(FFichierAssistantSTSWeb);
    return true;
  }
  if (AOption == "--attente") {
    // Six digits at most keep the later std::atoi in range, the largest value being 999999.
    if (!AValeur(FAttenteSTSWeb) || FAttenteSTSWeb.find_first_not_of("0123456789") != std::string::npos ||
        FAttenteSTSWeb.size() > 6)
      AErreur = "L'option --attente attend un nombre de secondes";
    return true;
  }
  return false;
}

// The assistant on the opened base; its lines printed and journalled, a failure ending the program with
// its own status.
void TApplicationServeurZYV::ExecuterAssistantSTSWeb() {
  const auto ecrire = [this](const std::string& ALigne) {
    std::cout << ALigne << "\n";
    Tracer(1, ALigne);
  };
  const auto echec = [this](const std::string& ARaison) {
    std::cerr << ARaison << std::endl;
    Tracer(1, ARaison);
    TerminerEnEchec(CodeSortieAssistantSTSWebImpossible);
  };
  // Exactly one destination is required. With both, the test compares true with true; with
  // neither, false with false; both cases are refused.
  if (FEnvoyerSTSWeb == !FFichierAssistantSTSWeb.empty())
    return echec("L'option --assistant-stsweb attend --fichier <fichier> ou --envoyer");
  IPtr<ISTSWebServeurProgramme> stsweb = STSWebProgramme();
  if (!stsweb) return echec("Aucun assistant STS-Web dans ce programme");
  // Only a missing --attente gives the default: "0" is passed on as zero seconds.
  const int32_t attente = FAttenteSTSWeb.empty() ? AttenteSTSWebParDefaut : std::atoi(FAttenteSTSWeb.c_str());
  // No separate mode is passed: after the check above, the path is empty exactly when --envoyer
  // was given, so the path itself tells writing from sending.
  if (!stsweb->Assistant(FFichierAssistantSTSWeb, attente, ecrire))
    return echec(FEnvoyerSTSWeb ? "L'envoi vers STS-Web a échoué" : "L'export STS-Web avec l'assistant a échoué");
  ecrire(FEnvoyerSTSWeb ? "Envoi vers STS-Web terminé" : "Export STS-Web écrit : " + FFichierAssistantSTSWeb);
}

}  // namespace nv

// The command line's merge, conversion and blank base, and its assistance mail, of TApplicationServeurZYV
// (app/programme_serveur.h).
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "app/fiche_envoi_courrier_assistance_vue.h"
#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"

namespace nv {

namespace {

IPtr<IFusionServeurProgramme> FusionProgramme() {
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IFusionServeurProgramme::IID);
  return extension ? As<IFusionServeurProgramme>(extension.get()) : nullptr;
}

}  // namespace

// One of the merge's answers with its value, kept for the merge; false for another switch.
bool TApplicationServeurZYV::LireReponseFusion(const std::vector<std::string>& AArgs, size_t& AI, std::string& ARefus) {
  const std::string& a = AArgs[AI];
  bool avecValeur = false;
  IPtr<IFusionServeurProgramme> fusion = FusionProgramme();
  if (!fusion || !fusion->OptionConnue(a, avecValeur)) return false;
  FReponsesFusion.push_back(a);
  if (!avecValeur) return true;
  if (AI + 1 >= AArgs.size() || AArgs[AI + 1].empty()) return ARefus = "L'option " + a + " attend une valeur", true;
  FReponsesFusion.push_back(AArgs[++AI]);
  return true;
}

// The merge, the conversion or the blank base of the command line, through the merge's side; its failure
// goes to the error output and the journal, and ends the program with the command's own status.
void TApplicationServeurZYV::FusionnerOuConvertir() {
  const bool fusion = !FFichierFusion.empty(), conversion = !FFichierConversion.empty();
  const int code = fusion       ? CodeSortieFusionImpossible
                   : conversion ? CodeSortieConversionImpossible
                                : CodeSortieCreationBaseImpossible;
  const std::string& fichier = fusion ? FFichierFusion : conversion ? FFichierConversion : FFichierBaseVierge;
  const auto echec = [this, code](const std::string& ARaison) {
    std::cerr << ARaison << std::endl;
    Tracer(1, ARaison);
    TerminerEnEchec(code);
  };
  IPtr<IFusionServeurProgramme> cote = FusionProgramme();
  TNetBase* base = ListeNetBasesGlobale()->GetNetBase(0, nullptr);
  if (!cote || (!base && (fusion || conversion))) return echec("Aucune fusion de base dans ce programme");
  std::string message;
  const bool fait = fusion       ? cote->FusionnerBase(*base, fichier, FReponsesFusion, message)
                    : conversion ? cote->ConvertirBase(*base, fichier, FGrille, message)
                                 : cote->CreerBaseVierge(fichier, FGrille, message);
  const std::string quoi = fusion ? "La fusion de " : conversion ? "La conversion de " : "La création de ";
  if (!fait) return echec(quoi + fichier + " a échoué : " + message);
  const std::string bilan = std::string(fusion       ? "Base fusionnée : "
                                        : conversion ? "Base convertie : "
                                                     : "Base créée : ") +
                            fichier;
  std::cout << bilan << std::endl;
  Tracer(1, bilan);
}

// The assistance mail: the form answered by the command line's switches, the exchange run by the
// merge's library; nothing sent is a failure of its own.
void TApplicationServeurZYV::EnvoyerAssistance() {
  const auto echec = [this](const std::string& ARaison) {
    std::cerr << ARaison << std::endl;
    Tracer(1, ARaison);
    TerminerEnEchec(CodeSortieAssistanceNonEnvoyee);
  };
  IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IAssistanceServeurProgramme::IID);
  if (!extension) return echec("Aucun courrier d'assistance dans ce programme");
  TSingletonDictionnaireExtensions::AjouterExtension(
      IFicheEnvoiCourrierAssistance::IID,
      static_cast<IFicheEnvoiCourrierAssistance*>(Creer<TFicheAssistanceRepondue>(*FReponsesAssistance)));
  const bool envoye = As<IAssistanceServeurProgramme>(extension.get())->EnvoyerAssistance();
  TSingletonDictionnaireExtensions::SupprimerExtension(IFicheEnvoiCourrierAssistance::IID);
  if (!envoye) return echec("Le courrier d'assistance n'a pas été envoyé");
  const std::string bilan = "Courrier d'assistance envoyé";
  std::cout << bilan << std::endl;
  Tracer(1, bilan);
}

}  // namespace nv

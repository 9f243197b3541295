// What an opening accepts of a journal torn by a crash.
#include "kernel/journaux_tronques.h"

#include "core/formatter.h"
#include "core/resultat.h"
#include "kernel/net_base.h"
#include "kernel/net_fichier.h"

namespace nv {

bool JournauxTronquesAcceptes(TNetBase& ABase, IResultat* AErreur, std::vector<std::string>& ALignes) {
  if (!AErreur || !ABase.GetEstChargee()) return false;
  // Lines are gathered here first, so ALignes stays untouched when a later file causes a refusal.
  std::vector<std::string> lignes;
  for (int32_t i = 0; i < ABase.GetNbNetFichiers(); ++i) {
    const TNetFichier* fichier = ABase.NetFichierDeRang(i);
    // A file with a negative position has no torn tail and does not count; position 0 does count.
    if (fichier->PositionJournalTronque() < 0) continue;
    if (!fichier->TroncatureSeuleFaute() || fichier->OctetsRetiresJournal() <= 0 ||
        fichier->CopieAvantTroncature().empty())
      return false;
    lignes.push_back(FormaterMessage(
        MsgJournalBaseTronque, {fichier->NomDansMessages(), std::to_string(fichier->PositionJournalTronque()),
                                std::to_string(fichier->OctetsRetiresJournal()), fichier->CopieAvantTroncature()}));
  }
  // Equal counts show that nothing else was reported: two cut files and an error with three
  // children is refused, since the third child has another cause.
  if (lignes.empty() || AErreur->NombreFils() != static_cast<int32_t>(lignes.size())) return false;
  ALignes.insert(ALignes.end(), lignes.begin(), lignes.end());
  return true;
}

}  // namespace nv

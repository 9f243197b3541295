// The choice of the data an STS-Web build or additional import takes from the file, as the choice frame
// shows it (`TModeleChoixImportSTSWEB`, the state of its check boxes kept consistent), and the exchange
// tables each kind left out keeps from being read.
//
// The rules: classes imply the hidden groups box (its checked state follows its enabled state, which
// follows classes); the services are offered only with classes or groups; keeping the services' teachers
// only with teachers and services both checked and offered, a box that becomes unavailable while checked
// being unchecked.
//
// Threads: the main thread, like its frame.
#pragma once

#include <cstdint>
#include <vector>

#include "core/objet.h"
#include "core/type_info.h"

namespace nv {

NV_ENUM(EnumChoixImportSTSWEB, uint8_t, CISTS_MEF, CISTS_ENS, CISTS_CLASSE, CISTS_GROUPE, CISTS_SERVICE,
        CISTS_SERVICEAVECENS)
using EnsChoixImportSTSWEB = TEnsemble<EnumChoixImportSTSWEB, 6>;

inline constexpr const char* TexteExplicationChoixSTSWEB =
    "Cochez les données issues de STSWEB que vous souhaitez importer dans ZYV.";
inline constexpr const char* TexteConserverEnseignantsSTSWEB = "Conserver les enseignants présents dans STSWEB";

class TModeleChoixImportSTSWEB {
 public:
  struct TCase {
    bool Coche = false;
    bool Actif = true;
  };
  // As the frame is made: MEF, teachers, classes (and groups) and services checked, keeping the teachers
  // unchecked and available.
  TModeleChoixImportSTSWEB();

  const TCase& MEF() const { return FMEF; }
  const TCase& Enseignant() const { return FEnseignant; }
  const TCase& Classe() const { return FClasse; }
  const TCase& Groupes() const { return FGroupes; }
  // The services' group box: its caption box (Coche) and whether the box is offered (Actif).
  const TCase& Services() const { return FServices; }
  const TCase& AvecEnseignants() const { return FAvecEnseignants; }

  // Each a click on its box (a box set by program counts as clicked).
  void CocherMEF(bool ACoche) { FMEF.Coche = ACoche; }
  void CocherEnseignant(bool ACoche);
  void CocherClasse(bool ACoche);
  void CocherGroupes(bool ACoche);
  void CocherServices(bool ACoche);
  void CocherAvecEnseignants(bool ACoche);

  EnsChoixImportSTSWEB GetChoix() const;

 private:
  void ActiverAvecEnseignants(bool AActif);
  void ActiverServices(bool AActif);
  TCase FMEF, FEnseignant, FClasse, FGroupes, FServices, FAvecEnseignants;
};

// The classes of the exchange tables that the kinds absent from AChoix leave unread.
std::vector<const TClasse*> TablesNonLuesSTSWEB(const EnsChoixImportSTSWEB& AChoix);

}  // namespace nv

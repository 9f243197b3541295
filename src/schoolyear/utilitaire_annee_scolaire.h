// The school-year utility (`TUtilitaireAnneeScolaire`): a week domain carried from one school year to
// another whose weeks are numbered differently, as the calendar periods' service needs when the dates of
// the current year move (services/shared/service_periode_calendrier.h: the service calls it through
// `IDecalageAnneeScolaire`, whose maker the server program installs, `FabriqueDecalageAnneeScolaire`).
//
// Every week number given to the utility is counted in the OLD year's numbering: A, the old year's last
// week (`AAncienNbSemaines`); D, the shift (`ADecalage`: new week = old week - D, negative when the new
// year starts before the old one); P = D + 1, the old week that becomes week 1; N, the old week of the new
// year's last week (`ANouvelleDerniereSemaine`). The new year covers old weeks P to N, N - D weeks, never
// more than 52 in a domain. Domains are compared under the mask of weeks 1 to 52, as `TypeDomaine`
// equality does; the full domain (weeks 1 to 52) stands for the whole year and is never shifted.
//
// `DecalerDomaineSiPossible` rewrites the domain in the new numbering:
// - the whole old year [1..A] becomes the whole new one [1..min(N - D, 52)] (the full domain when
//   `AAnneeCompleteSiAnneeScolaire`), even when the new year is short;
// - a domain wholly outside old weeks P to N is emptied and the answer is false (an empty domain counts as
//   outside a year that starts at or after old week 1);
// - otherwise each week moves to week - D, those that leave the new year dropped; with
//   `ACompleterDomaine`, a domain that starts the old year also takes the new weeks before old week 1,
//   and one that ends it runs on to the end of a longer new year; a result equal to the whole new year
//   becomes the full domain when `AAnneeCompleteSiAnneeScolaire`. The answer is true, even when no week
//   survives.
// Parameters that leave a year without weeks (A below 1, N - D below 1) never make a domain whole: no week
// of such a year can stand for it.
// The arithmetic is done on 64 bits: any 32-bit values (a client's) give an answer, never an overflow.
//
// Ownership: made for one job and freed by its maker's caller; it keeps no state between calls. Threads:
// any (it holds plain values only).
#pragma once

#include <cstdint>
#include <memory>

#include "core/domaine.h"
#include "services/shared/service_periode_calendrier.h"

namespace nv {

class TUtilitaireAnneeScolaire : public IDecalageAnneeScolaire {
 public:
  // Shifting is active when APourDecalage; otherwise every domain is answered unchanged (true).
  TUtilitaireAnneeScolaire(bool APourDecalage, int32_t AAncienNbSemaines, int32_t ADecalage,
                           int32_t ANouvelleDerniereSemaine);

  bool DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleterDomaine,
                                bool AAnneeCompleteSiAnneeScolaire) override;

 private:
  // [1..min(N - D, 52)], the new year's weeks.
  TypeDomaine AnneeNouvelle() const;

  bool FDecaler;
  int64_t FAncienNbSemaines;
  int64_t FNouvellePremiereSemaine;
  int64_t FNouvelleDerniereSemaine;
  int64_t FDecalage;
};

// The maker the server program installs into the calendar periods' service
// (`InstallerFabriqueDecalageAnneeScolaire`): a `TUtilitaireAnneeScolaire` with those parameters.
std::unique_ptr<IDecalageAnneeScolaire> FabriqueDecalageAnneeScolaire(bool APourDecalage, int32_t AAncienNbSemaines,
                                                                      int32_t ADecalage,
                                                                      int32_t ANouvelleDerniereSemaine);

}  // namespace nv

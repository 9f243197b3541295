/*
 * Stores the priority a resource has on a group of rooms, each call handing its record or its
 * change to one shared table-service helper, with no work on other tables.
 */
#include "services/timetable/services_priorites_salles.h"

#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePrioriteRessourceGroupeDeSalles)

namespace {}  // namespace

void TServicePrioriteRessourceGroupeDeSalles::CreerSurModele(
    TypePrioriteRessourceGroupeDeSalles& APrioriteRessourceGroupeDeSalles, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(APrioriteRessourceGroupeDeSalles);
}

void TServicePrioriteRessourceGroupeDeSalles::Creer(uint32_t ANumeroGroupeDeSalles, uint32_t ANumeroRessource,
                                                    TypeGenreRessource AGenreRessource, uint32_t APrioriteRessource,
                                                    uint32_t& ANumeroCree) {
  // The callback fills the new record before CreerStandard stores it. The resource is named by
  // number and kind together, and the priority is taken as given, with no range test here.
  ANumeroCree = CreerStandard([&](TypePrioriteRessourceGroupeDeSalles& p) {
    p.NumeroGroupeDeSalles = ANumeroGroupeDeSalles;
    p.NumeroRessource = ANumeroRessource;
    p.GenreRessource = AGenreRessource;
    p.PrioriteRessource = APrioriteRessource;
  });
}

void TServicePrioriteRessourceGroupeDeSalles::Supprimer(uint32_t ANumeroPrioriteRessourceGroupeDeSalles) {
  SupprimerStandard(ANumeroPrioriteRessourceGroupeDeSalles);
}

void TServicePrioriteRessourceGroupeDeSalles::ModifierPrioriteRessource(uint32_t ANumeroPrioriteRessourceGroupeDeSalles,
                                                                        uint32_t APriorite) {
  // The verification asked for is Aucune, and other priorities of the same group are not
  // renumbered: moving one from 3 to 1 leaves another that is already at 1 unchanged.
  ModifierStandard(
      ANumeroPrioriteRessourceGroupeDeSalles,
      [&](TypePrioriteRessourceGroupeDeSalles& p) { p.PrioriteRessource = APriorite; },
      TypeVerificationModification::Aucune);
}

}  // namespace nv

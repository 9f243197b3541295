// The courses an STS-Web build or additional import generates from the services read, once the GEP import
// has made the subjects, modalities, teachers and classes of their GEP records: a service without
// co-teaching gives its courses at once (one run per teacher of his own hours, or the service's hours
// without teacher), co-taught services of one structure, modality and hours with different subjects
// are gathered and give one co-teaching generation (the subject of co-teaching when their subjects
// differ). The courses are made by the courses' service and linked to the service's GEP service.
//
// The lookups: a service's subject (the one linked to its GEP subject), its modality (the one linked to
// its GEP modality, when exactly one is), its classes (a division's class; for a group, the classes of the
// divisions composing its GEP group, a part standing for its division, until one has no class) and the
// name of its GEP group when that group has components.
//
// Threads: the main thread, on the current base.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/erreur_statut.h"
#include "core/duree.h"
#include "core/listes.h"
#include "exchange/national/articles_import_export.h"

namespace nv {

namespace sts {
class TImportExport;
}

inline constexpr const char* MsgErreurCreationCoursSTSWEB =
    "Erreur lors de la création de cours pour le services STSWEB %u";
inline constexpr const char* MsgErreurCreationCoursCoEnsSTSWEB =
    "Erreur lors de la création de cours de co-enseignement pour les services STSWEB %s";

// The lookups of a service (its engine set); false or empty when they fail.
bool GetMatiereServiceSTS(TArticleService& AService, uint32_t& AMatiere);
bool GetModaliteServiceSTS(TArticleService& AService, uint32_t& AModalite);
TCardinalDynArray GetClassesDuServiceSTS(TArticleService& AService);
std::string GetNomGroupeGEPServiceSTS(TArticleService& AService);

// The courses of one service without co-teaching; the error when none was made.
IPtr<IErreurStatut> GenererCoursNonCoenseignement(TArticleService& AService);
// The courses of co-taught services (their numbers in the engine's services table), the first giving the
// hours, classes and modality; the error when none was made.
IPtr<IErreurStatut> GenererCoursCoEnseignement(const std::vector<uint32_t>& AServices, sts::TImportExport& AMoteur);
// What gathers co-taught services: a service joins the group under way when the group is empty or when,
// against the group's first service, it has the same structure kind, structure, modality and hours and
// another subject (a subject equal to the first's starts a new group, one equal to another's does not).
struct TCleCoEnseignementSTS {
  bool EstGroupe = false;
  uint32_t Structure = 0, ModCours = 0, Matiere = 0;
  TypeDuree Heure{};
};
bool RejointGroupeCoEnseignementSTS(bool AGroupeVide, const TCleCoEnseignementSTS& APremier,
                                    const TCleCoEnseignementSTS& ACle);

// Every service of the engine in the order of its generation index; single services' statuses traced and
// dropped, the last group's warning traced, any other status answered.
IPtr<IErreurStatut> GenererCoursZYV(sts::TImportExport& AMoteur);

}  // namespace nv

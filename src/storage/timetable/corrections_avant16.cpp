// The conversions of bases older than 16 run first after the read.
#include "storage/timetable/corrections_avant16.h"

#include <functional>

#include "engine/domain/absences_ressource.h"
#include "engine/domain/eleves_responsables.h"
#include "kernel/proxies_services.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_discipline.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "storage/shared/net_table_drv_etiquette_cours.h"
#include "storage/timetable/net_table_zyv_eleves_conseil_lieux.h"

namespace nv {

namespace {

// A refused call leaves its article as it was: the next one is tried.
void Essayer(const std::function<void()>& AAppel) {
  // Only the call handed in is covered. Table reads and `GetService` stay outside the lambda in
  // the callers, so what they throw still ends the conversion.
  try {
    AAppel();
  } catch (const std::exception&) {
  }
}

}  // namespace

// The places need only their own table, so they are converted before the test on the class, pupil
// and relation tables: a base that lacks one of those still gets its pupils' towns.
void ConvertirLieuxEtElevesConseilAvant14(TBaseXiZYV& ABase) {
  if (auto* lieux = ABase.TableDeClasse<TXiLieu>()) lieux->ConvertirAncienLieuDesEleveAvant1400EnVille(&ABase);
  if (!ABase.FClasse || !ABase.FEleve || !ABase.FRelationRessourceEleve) return;
  IPtr<IServiceRelationRessourceEleve> service;
  for (const auto& [eleve, classe] : ClassesDElevesConseilAvant1400(&ABase)) {
    // The pairs come from old data, so both ends are checked before the service is asked. A class
    // number of 0 means the old council pupil had no class.
    if (classe == 0 || !ABase.FClasse->Existe(classe) || !ABase.FEleve->Existe(eleve)) continue;
    if (AccederRelationRessourceEleve(ABase, TypeGenreRessource::Classe, classe, eleve)) continue;
    // Fetched at the first pair that needs it and kept for the next ones, so a base with nothing
    // to convert does not ask for the service.
    if (!service) GetService(ABase.ListeProxies(), service);
    Essayer([&] {
      uint32_t cree = 0;
      service->Creer(classe, TypeGenreRessource::Classe, eleve, cree);
    });
  }
}

void CreerRelationsAbsenceProfAvant15(TBaseXiZYV& ABase) {
  if (!ABase.FAbsenceRessource || !ABase.FRelationAbsenceProf) return;
  IPtr<IServiceRelationAbsenceProf> service;
  for (uint32_t absence : ABase.FAbsenceRessource->NumerosArticles()) {
    const TypeGenreRessource genre = TAbsenceRessource::GenreRessource(ABase, absence);
    // Only these three genres stand for a set of pupils that teachers can go with; an absence of
    // another genre gets no link.
    if (genre != TypeGenreRessource::Groupe && genre != TypeGenreRessource::Classe &&
        genre != TypeGenreRessource::PartieDivision)
      continue;
    // Declared inside the loop so that each absence starts from an empty set. Moved out, the
    // teachers of one absence could be linked to the next.
    EnsembleCardinal professeurs;
    ProfesseursAccompagnateursDeLAbsence(ABase, absence, false, professeurs);
    for (uint32_t professeur : professeurs) {
      // A number of 0 means that no link joins this absence and this teacher yet; another value
      // leaves the link as it stands.
      if (ABase.FRelationAbsenceProf->NumeroArticleDAbsenceEtProf(absence, professeur) != 0) continue;
      if (!service) GetService(ABase.ListeProxies(), service);
      Essayer([&] {
        uint32_t cree = 0;
        service->Creer(absence, professeur, cree);
      });
    }
  }
}

void SupprimerAnciensArticlesVidesAvant16(TBaseXiZYV& ABase) {
  // This runs outside `Essayer`: an exception raised while the labels are deleted reaches the
  // caller, and the three deletions below are then not tried.
  stockage::SupprimerEtiquettesCollectees(&ABase);
  TListeProxiesServicesInvocables* liste = ABase.ListeProxies();
  // The key searched is a default-built value of the name field's own type. A result of 0 means no
  // such article, and the service is then not even fetched.
  if (ABase.FCivilite)
    if (const uint32_t vide = ABase.FCivilite->NumeroArticleDeNom(decltype(TypeCivilite::Nom)())) {
      IPtr<IServiceCivilite> service;
      GetService(liste, service);
      Essayer([&] { service->Supprimer(vide); });
    }
  // The three tables are handled independently: a missing table, an article not found or a refused
  // deletion in one leaves the other two to be treated.
  if (ABase.FRegimeEleve)
    if (const uint32_t vide = ABase.FRegimeEleve->NumeroAncienArticleVideZYV()) {
      IPtr<IServiceRegimeEleve> service;
      GetService(liste, service);
      Essayer([&] { service->Supprimer(vide); });
    }
  if (ABase.FDiscipline)
    if (const uint32_t vide = ABase.FDiscipline->NumeroAncienArticleVideZYV()) {
      IPtr<IServiceDiscipline> service;
      GetService(liste, service);
      Essayer([&] { service->Supprimer(vide); });
    }
}

}  // namespace nv

// The teacher-service steps of the correspondences with the national data (correspondances_gep.h).
#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/domain/appels_gardes.h"
#include "engine/domain/correspondances_gep.h"
#include "engine/domain/echanges_gep.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/internal/correspondances_gep_outils.h"
#include "engine/domain/predicats_cours_ressource.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/services_evs.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_service_gep.h"

namespace nv {

using namespace correspondances;

// Ties the timetable's service rows to the GEP services of the current establishment, through
// entry points that share two pieces of state: the processed mark on a GEP service, and the pair
// NumeroServiceGEP and NumeroServiceGenere on a row. The exact match and the course passes add
// links to what is there, the course passes skipping rows and services already taken.
// FusionnerServicesEVS has rows to merge once such links are written. ApparierServicesEVS starts
// over: it clears the marks, matches the rows again and numbers those left.
// CorrespondanceGroupeParNom stands apart and links groups by their names.
void ReinitialiserServicesGEP(TBaseXiZYV& ABase) {
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  if (ABase.FServiceGEP) {
    TCardinalDynArray services;
    for (uint32_t service : ABase.FServiceGEP->NumerosArticles()) {
      TypeServiceGEP article;
      if (Lire(ABase.FServiceGEP, service, article) && article.NumeroEtablissement == etablissement && article.Traite)
        services.push_back(service);
    }
    // The marks are changed after the walk over the table, from the list just built.
    for (uint32_t service : services) ModifierTraiteServiceGEP(ABase, service, false);
  }
  // The rows are reset whatever their establishment, unlike the services above.
  if (TXiServiceEVS* table = ServicesEVS(ABase).Table())
    for (uint32_t ligne : table->NumerosArticles())
      if (table->AccederParNumero(ligne)) {
        table->ArticleCourant().NumeroServiceGenere = 0;
        table->ArticleCourant().NumeroServiceGEP = 0;
        table->ModifierArticleCourant();
      }
}

namespace {

using G = TypeGenreRessource;

// The kind and number a service row holds for the group of a GEP service; false when no timetable group
// or class stands for it.
bool GroupeDeLigne(TBaseXiZYV& ABase, const TypeServiceGEP& AService, TypeGenreGroupe& AGenre, uint32_t& AGroupe) {
  // The kind and number are filled in even when the answer is false, so the caller has to deal
  // with the number itself; ApparierServicesEVSExacts puts it back to 0 and keeps the kind.
  if (EstDonneAUnGroupe(AService)) {
    AGenre = TypeGenreGroupe::GroupeGEP;
    AGroupe = AService.NumeroGroupe;
    return ABase.FGroupe && !ABase.FGroupe->NumerosArticlesDeGroupeGEPNumero(AService.NumeroGroupe).empty();
  }
  AGenre = TypeGenreGroupe::DivisionGEP;
  AGroupe = AService.NumeroGroupe;
  return ABase.FClasse && !ABase.FClasse->NumerosArticlesDeDivisionGEPNumero(AService.NumeroGroupe).empty();
}

// The GEP kind of a row's group; false for a row on a timetable group or class.
bool GenreGEPDeLigne(const TypeServiceEVS& ALigne, TypeGenreGroupeServiceGEP& AGenre) {
  if (ALigne.GenreGroupe == TypeGenreGroupe::GroupeGEP) {
    AGenre = TypeGenreGroupeServiceGEP::EstUnGroupeGEP;
    return true;
  }
  if (ALigne.GenreGroupe == TypeGenreGroupe::DivisionGEP) {
    AGenre = TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
    return true;
  }
  // AGenre is left as it was, so callers may use it after a true answer alone.
  return false;
}

// Both numbers are written together: a caller that wants to keep the generated number has to pass
// the row's present one, as the exact and course passes do, while ApparierServicesEVS passes 0 to
// drop it. The table's current record moves to the row, and an unknown row is passed over.
void EcrireLigne(TXiServiceEVS& ATable, uint32_t ALigne, uint32_t AServiceGEP, uint32_t AGenere) {
  if (!ATable.AccederParNumero(ALigne)) return;
  ATable.ArticleCourant().NumeroServiceGEP = AServiceGEP;
  ATable.ArticleCourant().NumeroServiceGenere = AGenere;
  ATable.ModifierArticleCourant();
}

// The GEP services of the establishment, in creation order.
std::vector<uint32_t> ServicesGEPDEtablissement(TBaseXiZYV& ABase, uint32_t AEtablissement) {
  std::vector<uint32_t> services;
  if (!ABase.FServiceGEP) return services;
  for (uint32_t service : ABase.FServiceGEP->NumerosArticles()) {
    TypeServiceGEP article;
    if (Lire(ABase.FServiceGEP, service, article) && article.NumeroEtablissement == AEtablissement)
      services.push_back(service);
  }
  return services;
}

}  // namespace

// Goes from the GEP services to the rows: a row key is built from each service and looked up in
// the table. ApparierServicesEVS works the other way, from the rows to the services.
void ApparierServicesEVSExacts(TBaseXiZYV& ABase) {
  TXiServiceEVS* table = ServicesEVS(ABase).Table();
  if (!table) return;
  for (uint32_t service : ServicesGEPDEtablissement(ABase, NumeroEtablissementCourant(ABase))) {
    TypeServiceGEP article;
    if (!Lire(ABase.FServiceGEP, service, article)) continue;
    TypeServiceEVS cle;
    // The key mixes two numberings: the teacher is translated to the timetable one, while subject
    // and modality are the GEP service's own numbers.
    cle.NumeroProfesseur = ProfesseurDuProfesseurGEP(ABase, article.NumeroProfesseur);
    cle.NumeroMatiere = article.NumeroMatiere;
    cle.NumeroModalite = article.NumeroModalite;
    cle.ModaliteDElection = article.ModaliteDElection;
    // When no timetable group or class stands for the GEP one, the row is looked up under number
    // 0, still with the GEP kind.
    if (!GroupeDeLigne(ABase, article, cle.GenreGroupe, cle.NumeroGroupe)) cle.NumeroGroupe = 0;
    const uint32_t ligne = table->NumeroDeService(cle);
    if (ligne == 0) continue;
    EcrireLigne(*table, ligne, service, table->Get(ligne).NumeroServiceGenere);
    ModifierTraiteServiceGEP(ABase, service, true);
  }
}

namespace {

// What the course passes look at in a course, read once.
struct TCoursAApparier {
  uint32_t Numero = 0;
  TypeCours Cours;
  uint32_t Professeur = 0;
  // Stays 0 when the teacher has no GEP teacher in the establishment; ApparierCoursDeRessource
  // then leaves the course out.
  uint32_t ProfesseurGEP = 0;
  uint32_t MatiereGEP = 0;
  uint32_t ModaliteGEP = 0;
};

// The course can be linked to a GEP service: normal, not a father, a class of the establishment, exactly
// one teacher on the full domain, no teacher or room of several occurrences.
bool CoursAApparier(TBaseXiZYV& ABase, uint32_t ACours, uint32_t AEtablissement, TCoursAApparier& AInfos) {
  TypeCours cours;
  if (!Lire(ABase.FCours, ACours, cours) || cours.StatutCours != TypeStatutCours::EnseignementNormal ||
      cours.Parente == TypeParenteCours::CoursPere)
    return false;
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  // One class of the establishment is enough; the course may have classes of other establishments
  // besides.
  bool avecClasse = false;
  for (uint32_t classe : TRelationCoursRessource::ListeClassesDuCours(ACours, plein)) {
    TypeClasse article;
    if (Lire(ABase.FClasse, classe, article) && article.NumeroEtablissement == AEtablissement) avecClasse = true;
  }
  if (!avecClasse) return false;
  const TCardinalDynArray profs =
      TRelationCoursRessource::ListeRessourcesDuCoursDuGenre(ACours, G::Professeur, true, true, plein);
  // The two occurrence tests look at the current course, so the record has to be moved to ACours
  // before them. This is why the entry points save and restore the current course around the
  // passes.
  if (profs.size() != 1 || !ABase.FCours->AccederParNumero(ACours) ||
      CoursCourantAUneRessourceMultiOccurrences(ABase, G::Professeur, plein) ||
      CoursCourantAUneRessourceMultiOccurrences(ABase, G::Salle, plein))
    return false;
  // AInfos is filled once the tests have passed, so a refused course leaves it unchanged.
  AInfos.Numero = ACours;
  AInfos.Cours = cours;
  AInfos.Professeur = profs.front();
  AInfos.ProfesseurGEP = ProfesseurGEPDuProfesseur(ABase, AInfos.Professeur, AEtablissement);
  if (ABase.FRelationMatiereMatiereGEP)
    AInfos.MatiereGEP = ABase.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(cours.NumeroMatiere,
                                                                                                    AEtablissement);
  // Modality numbers 0 and 1 stand for the general GEP modality, found by its code. From 2 on, the
  // modality's own GEP link is used: modality 5 gives the NumeroModaliteGEP of record 5, or 0 if
  // that record cannot be read.
  if (cours.NumeroModalite < 2) {
    if (ABase.FModaliteGEP) AInfos.ModaliteGEP = ABase.FModaliteGEP->NumeroArticleDeCode(CodeModaliteGEPGenerale);
  } else {
    TypeModalite modalite;
    if (Lire(ABase.FModalite, cours.NumeroModalite, modalite)) AInfos.ModaliteGEP = modalite.NumeroModaliteGEP;
  }
  return true;
}

// A timetable subject of the GEP subject's code and label is linked to it in the establishment.
bool MatiereGEPAMatiereDeMemeCodeEtLibelle(TBaseXiZYV& ABase, uint32_t AMatiereGEP, uint32_t AEtablissement) {
  TypeMatiereGEP gep;
  if (!Lire(ABase.FMatiereGEP, AMatiereGEP, gep) || !ABase.FRelationMatiereMatiereGEP) return false;
  // The list of linked subjects is not tied to an establishment, so the link is asked for again
  // with AEtablissement: a subject tied to this GEP subject in another establishment alone does
  // not count.
  for (uint32_t matiere : ABase.FRelationMatiereMatiereGEP->NumerosMatieresDeMatiereGEPNumero(AMatiereGEP)) {
    TypeMatiere article;
    if (Lire(ABase.FMatiere, matiere, article) && article.Code == gep.Code.VersChaine() &&
        article.Libelle == gep.Libelle.VersChaine() &&
        ABase.FRelationMatiereMatiereGEP->NumeroMatiereGEPDeMatiereEtDEtablissement(matiere, AEtablissement) ==
            AMatiereGEP)
      return true;
  }
  return false;
}

// Every course of the row gets a relation to the GEP service, the row gets it, the service is processed.
void LierCoursAuServiceGEP(TBaseXiZYV& ABase, TXiServiceEVS& ATable, uint32_t ALigne, uint32_t AServiceGEP) {
  // The relation is made for the courses sharing the row, not just for the one that led here.
  // Their turn in ApparierCoursDeRessource then ends early, because the row already has its GEP
  // service.
  for (uint32_t cours : ABase.FCours->NumerosArticles()) {
    TypeCours article;
    if (!Lire(ABase.FCours, cours, article) || article.NumeroServiceEVS != ALigne) continue;
    uint32_t cree = 0;
    AppelGarde<IServiceRelationCoursServiceGEP>(
        ABase, [&](IServiceRelationCoursServiceGEP& AService) { AService.Creer(cours, AServiceGEP, cree); });
  }
  EcrireLigne(ATable, ALigne, AServiceGEP, ATable.Get(ALigne).NumeroServiceGenere);
  ModifierTraiteServiceGEP(ABase, AServiceGEP, true);
}

// The course passes over the courses of one class (AGroupe false) or one group.
void ApparierCoursDeRessource(TBaseXiZYV& ABase, TXiServiceEVS& ATable, bool AGroupe, uint32_t ARessource) {
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  const TypeGenreGroupeServiceGEP genre =
      AGroupe ? TypeGenreGroupeServiceGEP::EstUnGroupeGEP : TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
  // The GEP division or group the resource is linked to, 0 for none. For a group it can change
  // during the passes below, when a service leads to a new link.
  uint32_t divisionOuGroupeGEP = 0;
  if (AGroupe) {
    TypeGroupe groupe;
    if (!Lire(ABase.FGroupe, ARessource, groupe)) return;
    divisionOuGroupeGEP = groupe.NumeroGroupeGEP;
  } else {
    TypeClasse classe;
    if (!Lire(ABase.FClasse, ARessource, classe)) return;
    divisionOuGroupeGEP = classe.NumeroDivisionGEP;
  }
  const EnsembleCardinal coursDeRessource =
      TRelationCoursRessource::ListeCoursDeRessource(AGroupe ? G::Groupe : G::Classe, ARessource);
  for (uint32_t numeroCours : coursDeRessource) {
    TCoursAApparier cours;
    if (!CoursAApparier(ABase, numeroCours, etablissement, cours) || cours.ProfesseurGEP == 0) continue;
    const uint32_t ligne = cours.Cours.NumeroServiceEVS;
    // A row that has a GEP service keeps it. The test is made for each course because an earlier
    // course of the same resource may have just linked the row.
    if (ligne == 0 || !ATable.GetArticle(ligne) || ATable.Get(ligne).NumeroServiceGEP != 0) continue;

    // The teacher's GEP services from the kind of the resource on, in the exact index's order.
    std::vector<std::pair<TypeServiceGEP, uint32_t>> services;
    for (uint32_t service : ABase.FServiceGEP->NumerosArticlesDeProfesseurNumero(cours.ProfesseurGEP)) {
      TypeServiceGEP article;
      // Kinds ranking after the resource's are let in although the matching below refuses them:
      // their discipline can still go to a teacher who has none.
      if (Lire(ABase.FServiceGEP, service, article) && article.NumeroEtablissement == etablissement &&
          article.GenreGroupe >= genre)
        services.push_back({article, service});
    }
    // The order matters twice: the first service that fits is taken, and the first one with a
    // linked discipline is the first offered to the teacher. The service number decides between
    // equal keys, so the result does not depend on the order of the list.
    std::sort(services.begin(), services.end(), [](const auto& A, const auto& B) {
      const TypeServiceGEP &a = A.first, &b = B.first;
      return std::tie(a.GenreGroupe, a.NumeroGroupe, a.NumeroMatiere, a.NumeroModalite, a.ModaliteDElection, A.second) <
             std::tie(b.GenreGroupe, b.NumeroGroupe, b.NumeroMatiere, b.NumeroModalite, b.ModaliteDElection, B.second);
    });
    for (const auto& [article, service] : services) {
      // This step comes before the matching tests, so a service that is processed or does not fit
      // can still supply the discipline. The teacher is read again for each service, so a
      // discipline set by an earlier one is not replaced.
      TypeProfesseur prof;
      if (Lire(ABase.FProfesseur, cours.Professeur, prof) && prof.NumeroDiscipline == 0) {
        const uint32_t discipline = DisciplineDeDisciplineGEP(ABase, article.NumeroDiscipline);
        if (discipline != 0)
          AppelGarde<IServiceProfesseur>(
              ABase, [&](IServiceProfesseur& AService) { AService.ModifierDiscipline(cours.Professeur, discipline); });
      }
      // The processed mark is tested here and not when the list is built, which leaves processed
      // services available to the discipline step above.
      TypeServiceGEP actuel;
      if (!Lire(ABase.FServiceGEP, service, actuel) || actuel.Traite || actuel.NumeroMatiere != cours.MatiereGEP ||
          actuel.NumeroModalite != cours.ModaliteGEP || actuel.ModaliteDElection != cours.Cours.ModaliteDElection ||
          actuel.GenreGroupe != genre)
        continue;
      if (!AGroupe) {
        // A class without a GEP division matches nothing, not even a service whose group number is
        // 0.
        if (actuel.NumeroGroupe != divisionOuGroupeGEP || divisionOuGroupeGEP == 0) continue;
      } else if (actuel.NumeroGroupe != divisionOuGroupeGEP) {
        // The service is on a GEP group other than the linked one, so the groups themselves are
        // compared. A mismatch clears component divisions before moving on to the next service.
        if (!EchangesGEPMoteur()->GroupeCorrespondAuGroupeGEP(ARessource, actuel.NumeroGroupe)) {
          EffacerDivisionsComposantesSansNom(ABase, ARessource);
          continue;
        }
        if (divisionOuGroupeGEP != 0) continue;  // linked to another GEP group already
        LierGroupeAuGroupeGEP(ABase, ARessource, actuel.NumeroGroupe);
        // Kept in step with the new link for the courses that follow. A group that starts at 0 and
        // is linked to GEP group 12 here takes services on 12 directly afterwards, and one on
        // group 15 is turned away above even if it corresponds.
        divisionOuGroupeGEP = actuel.NumeroGroupe;
      }
      // Tested after the group has been linked: the link stands even if the service is then passed
      // over for its subject.
      if (!MatiereGEPAMatiereDeMemeCodeEtLibelle(ABase, actuel.NumeroMatiere, etablissement)) continue;
      LierCoursAuServiceGEP(ABase, ATable, ligne, service);
      // A course takes one service; the rest of the list is not looked at, not even for a
      // discipline.
      break;
    }
  }
}

}  // namespace

void ApparierCoursDesClasses(TBaseXiZYV& ABase) {
  TXiServiceEVS* table = ServicesEVS(ABase).Table();
  if (!table || !ABase.FServiceGEP || !ABase.FCours) return;
  // CoursAApparier moves the current course, so the caller's record is set aside during the pass.
  ABase.FCours->SauverCourant();
  for (uint32_t classe : Articles(ABase.FClasse)) ApparierCoursDeRessource(ABase, *table, false, classe);
  ABase.FCours->RestaurerCourant();
}

// Same course pass as for the classes, but here the resource itself may gain a GEP link on the
// way, since a group can be matched through the services of its teachers.
void ApparierCoursDesGroupes(TBaseXiZYV& ABase) {
  TXiServiceEVS* table = ServicesEVS(ABase).Table();
  if (!table || !ABase.FServiceGEP || !ABase.FCours) return;
  ABase.FCours->SauverCourant();
  for (uint32_t groupe : Articles(ABase.FGroupe)) ApparierCoursDeRessource(ABase, *table, true, groupe);
  ABase.FCours->RestaurerCourant();
}

void FusionnerServicesEVS(TBaseXiZYV& ABase) {
  TXiServiceEVS* table = ServicesEVS(ABase).Table();
  if (!table) return;
  // The rows in the order of the index by GEP service: those of one GEP service side by side.
  std::vector<std::pair<uint32_t, uint32_t>> parService;
  for (uint32_t ligne : table->NumerosArticles()) {
    const uint32_t service = table->Get(ligne).NumeroServiceGEP;
    // Rows without a GEP service stay out; otherwise they would form one run under 0 and be merged
    // together.
    if (service != 0) parService.push_back({service, ligne});
  }
  std::sort(parService.begin(), parService.end());
  // Takes one run of equal services per turn. With the pairs (7,3), (7,9) and (8,4), the first run
  // covers rows 3 and 9: row 3 takes in the durations of row 9, which is deleted; row 4 is alone
  // and left as it is.
  for (size_t i = 0; i < parService.size();) {
    size_t fin = i + 1;
    while (fin < parService.size() && parService[fin].first == parService[i].first) ++fin;
    if (fin - i > 1 && table->AccederParNumero(parService[i].second)) {
      // The row with the lowest number survives. It lends its other fields to the result, and the
      // four durations alone are added up.
      TypeServiceEVS somme = table->ArticleCourant();
      for (size_t j = i + 1; j < fin; ++j) {
        // Copied before the row is deleted, since its durations are needed for the sum.
        const TypeServiceEVS autre = table->Get(parService[j].second);
        somme.DureeEnseignementGroupe = somme.DureeEnseignementGroupe + autre.DureeEnseignementGroupe;
        somme.DureeEnseigneProfesseur = somme.DureeEnseigneProfesseur + autre.DureeEnseigneProfesseur;
        somme.DureeProfesseurPonderee = somme.DureeProfesseurPonderee + autre.DureeProfesseurPonderee;
        somme.DureeCoursPlaces = somme.DureeCoursPlaces + autre.DureeCoursPlaces;
        table->DetruireArticle(parService[j].second);
      }
      // The deletions come between the first access and the write, so the surviving row is made
      // current again before it receives the total.
      if (table->AccederParNumero(parService[i].second)) {
        table->ArticleCourant() = somme;
        table->ModifierArticleCourant();
      }
    }
    i = fin;
  }
}

void ApparierServicesEVS(TBaseXiZYV& ABase, bool AMultiEtablissement) {
  TXiServiceEVS* table = ServicesEVS(ABase).Table();
  if (!table) return;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  const std::vector<uint32_t> services = ServicesGEPDEtablissement(ABase, etablissement);
  // The number to generate from goes back to 0, then the engine is given the matricules beginning
  // with a letter. This has to come before the counter is read for the rows left without a
  // service.
  if (AMultiEtablissement) {
    AppelGarde<IServiceParametresGEP>(
        ABase, [](IServiceParametresGEP& AService) { AService.ModifierNumeroServiceGEPAGenerer(0); });
    IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
    for (uint32_t service : services) {
      const std::string matricule = ABase.FServiceGEP->Get(service).Matricule.VersChaine();
      // The cast is needed because std::isalpha is undefined for negative values, which a plain
      // char can hold for an accented letter.
      if (!matricule.empty() && std::isalpha(static_cast<unsigned char>(matricule.front())))
        echanges->ReleverNumeroServiceGEPAGenerer(matricule);
    }
  }
  // The loose pass takes unmarked services, so marks from earlier matching have to go first.
  for (uint32_t service : services)
    if (ABase.FServiceGEP->Get(service).Traite) ModifierTraiteServiceGEP(ABase, service, false);

  // Exact: the whole key, the establishment's.
  for (uint32_t ligne : table->NumerosArticles()) {
    const TypeServiceEVS article = table->Get(ligne);
    // A row without a subject is skipped before the write, so it keeps its present numbers; the
    // loose pass looks at it if it has no GEP service.
    if (article.NumeroMatiere == 0) continue;
    TypeGenreGroupeServiceGEP genre{};
    uint32_t trouve = 0;
    if (GenreGEPDeLigne(article, genre))
      trouve = ABase.FServiceGEP->NumeroArticleDEtablissementProfGroupeMatiereModaliteEtModaliteDElection(
          etablissement, ProfesseurGEPDuProfesseur(ABase, article.NumeroProfesseur, etablissement), genre,
          article.NumeroGroupe, article.NumeroMatiere, article.NumeroModalite, article.ModaliteDElection);
    // Written even when nothing was found: 0 removes an earlier link, which is what sends the row
    // to the loose pass.
    EcrireLigne(*table, ligne, trouve, 0);
    if (trouve != 0) ModifierTraiteServiceGEP(ABase, trouve, true);
  }

  // Loose: subject, modality, group and election modality, a service not processed yet; else a number
  // of its own.
  uint32_t compteur = ABase.FParametresGEP ? ABase.FParametresGEP->NumeroServiceGEPAGenerer() : 0;
  for (uint32_t ligne : table->NumerosArticles()) {
    const TypeServiceEVS article = table->Get(ligne);
    if (article.NumeroServiceGEP != 0) continue;
    TypeGenreGroupeServiceGEP genre{};
    uint32_t trouve = 0;
    if (GenreGEPDeLigne(article, genre))
      for (uint32_t service : services) {
        // Read afresh for each row, so a service marked for an earlier row is no longer free. The
        // teacher is not compared, which is what makes this pass looser than the exact one.
        const TypeServiceGEP gep = ABase.FServiceGEP->Get(service);
        if (!gep.Traite && gep.NumeroMatiere == article.NumeroMatiere && gep.NumeroModalite == article.NumeroModalite &&
            gep.GenreGroupe == genre && gep.NumeroGroupe == article.NumeroGroupe &&
            gep.ModaliteDElection == article.ModaliteDElection) {
          trouve = service;
          break;
        }
      }
    if (trouve != 0) {
      EcrireLigne(*table, ligne, trouve, 0);
      ModifierTraiteServiceGEP(ABase, trouve, true);
    } else {
      // A row on a timetable group or class has no GEP kind, so unless it already holds a GEP
      // service it ends here with a generated number.
      EcrireLigne(*table, ligne, 0, ++compteur);
    }
  }
}

// Works from the group's own name, in the current establishment, where CorrespondanceGroupeCourant
// uses the declared GEP name across the establishments taking part.
void CorrespondanceGroupeParNom(TBaseXiZYV& ABase) {
  TXiGroupe* groupes = ABase.FGroupe;
  TXiGroupeGEP* groupesGEP = ABase.FGroupeGEP;
  if (!groupes || !groupesGEP) return;
  IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  for (uint32_t groupe : Articles(groupes)) {
    TypeGroupe article;
    // A group that has a GEP group is left alone: this pass fills gaps and replaces no link.
    if (!Lire(groupes, groupe, article) || article.NumeroGroupeGEP != 0) continue;
    const uint32_t groupeGEP =
        groupesGEP->NumeroArticleDEtablissementBaseEtNom(etablissement, TypeChaineCourte16(article.Nom.VersChaine()));
    // A GEP group goes to one group at most here. The table is asked at each turn, so links made
    // earlier in the loop count: of two groups with the same name, the second is skipped once the
    // first is linked.
    if (groupeGEP == 0 || !groupes->NumerosArticlesDeGroupeGEPNumero(groupeGEP).empty()) continue;
    if (echanges->GroupeCorrespondAuGroupeGEP(groupe, groupeGEP))
      LierGroupeAuGroupeGEP(ABase, groupe, groupeGEP);
    else
      EffacerDivisionsComposantesSansNom(ABase, groupe);
  }
}

}  // namespace nv

// The courses generated from the STS-Web services; see generation_cours_sts.h.
#include "exchange/national/generation_cours_sts.h"

#include <exception>
#include <string>
#include <vector>

#include "core/formatter.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/outil_duree.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/national/import_export.h"
#include "exchange/national/tables_import_export.h"
#include "exchange/national/transfert_services_sts.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

using enum TypeArticle;

// The duration is held in days, so 0.0625 day is turned into 1.5 hours before the tool converts it
// to doubled places. A negative or zero count gives 0, which keeps the cast to unsigned from
// wrapping to a huge number. Callers halve the result to get places.
uint32_t DoublePlaces(TBaseXiZYV& ABase, const TypeDuree& ADuree) {
  const int32_t places = TOutilDuree::HeuresEnDoubleNombrePlaces(ABase.RangBase(), ADuree.EnJours() * 24);
  return places > 0 ? static_cast<uint32_t>(places) : 0;
}

// Answers the first class linked to the division when there are several, and 0 when there is none
// or no class table.
uint32_t ClasseDeDivisionGEP(TBaseXiZYV& ABase, uint32_t ADivisionGEP) {
  if (ADivisionGEP == 0 || !ABase.FClasse) return 0;
  const TCardinalDynArray classes = ABase.FClasse->NumerosArticlesDeDivisionGEPNumero(ADivisionGEP);
  return classes.empty() ? 0 : classes.front();
}

// The teacher records of a service, each handed as its transient copy.
template <class F>
void PourChaqueEnseignant(TArticleService& AService, F AFaire) {
  // The record handed to AFaire is released as soon as it returns, so AFaire must copy what it
  // needs and keep no reference. A failed reading of the teachers calls it for none, which looks
  // the same as a service without teachers.
  std::vector<TypeNumeroArticle> enseignants;
  if (!AService.GetEnseignants(enseignants)) return;
  TTableImportExport* table = AService.GetTableDeTypeArticle(AR_ENSEIGNANT);
  for (TypeNumeroArticle n : enseignants) {
    // exact: the engine's teachers table holds teacher records.
    auto* enseignant = static_cast<TArticleEnseignant*>(table->AccederParNumero(n, maTransitoire));
    if (!enseignant) continue;
    AFaire(*enseignant);
    enseignant->LibererTransitoire();
  }
}

// Goes from the individual to the GEP teacher through the engine, then to the base's own teacher.
// A failure at either step gives 0, which callers treat as no teacher.
uint32_t ProfesseurDeEnseignant(TArticleService& AService, TArticleEnseignant& AEnseignant) {
  uint32_t professeurGEP = 0;
  if (!AService.Translater(AR_INDIVIDU, AEnseignant.GetNumeroIndividu(), professeurGEP)) return 0;
  return ProfesseurDeProfesseurGEP(professeurGEP);
}

// A service without a translated GEP service leaves its courses in place but unlinked, and no
// error is raised.
void LierAuServiceGEP(TArticleService& AService, const TCardinalDynArray& ACours) {
  uint32_t serviceGEP = 0;
  if (!AService.Translater(AR_SERVICE, static_cast<uint32_t>(AService.NumeroArticle()), serviceGEP)) return;
  for (uint32_t cours : ACours) CreerViaServiceRelationCoursServiceGEP(cours, serviceGEP);
}

IPtr<IErreurStatut> Erreur(const std::string& ATexte) {
  return IPtr<IErreurStatut>(Creer<TErreurStatut>(ATexte, TypeErreurStatuts{TS_ERREUR}));
}

}  // namespace

// The subject is found in two steps, STS to GEP then GEP to the base. A GEP subject with no linked
// subject gives 0 and counts as a failure.
bool GetMatiereServiceSTS(TArticleService& AService, uint32_t& AMatiere) {
  uint32_t matiereGEP = 0;
  if (!AService.Translater(AR_MATIERE, AService.GetNumeroMatiere(), matiereGEP)) return false;
  AMatiere = NumeroMatiereDeMatiereGEP(matiereGEP);
  return AMatiere != 0;
}

bool GetModaliteServiceSTS(TArticleService& AService, uint32_t& AModalite) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  uint32_t modaliteGEP = 0;
  if (!base.FModalite || !AService.Translater(AR_MOD_COURS, AService.GetNumeroModCours(), modaliteGEP)) return false;
  // The base's "no modality" (its empty record, of no code) is no modality of a GEP one.
  TCardinalDynArray modalites;
  for (uint32_t n : base.FModalite->NumerosArticlesDeModaliteGEPNumero(modaliteGEP))
    if (n != base.FModalite->NumeroArticleVide() && !base.FModalite->Get(n).Code.VersChaine().empty())
      modalites.push_back(n);
  // Several modalities for one GEP modality leave no way to choose between them, so two candidates
  // fail just as none does, and AModalite keeps the caller's value.
  if (modalites.size() != 1) return false;
  AModalite = modalites.front();
  return true;
}

// An empty list means failure to the callers, which make no course without a class. A division
// gives at most one class, a group one for each component resolved.
TCardinalDynArray GetClassesDuServiceSTS(TArticleService& AService) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  TCardinalDynArray classes;
  if (AService.GetNumeroStructure() == 0) return classes;
  if (!AService.GetEstGroupe()) {
    uint32_t division = 0;
    if (AService.Translater(AR_DIVISION, AService.GetNumeroStructure(), division))
      if (const uint32_t classe = ClasseDeDivisionGEP(base, division)) classes.push_back(classe);
    return classes;
  }
  uint32_t groupe = 0;
  if (!base.FRelationGroupeDivisionGEP || !base.FDivisionGEP ||
      !AService.Translater(AR_GROUPE, AService.GetNumeroStructure(), groupe))
    return classes;
  for (uint32_t relation : base.FRelationGroupeDivisionGEP->NumerosArticlesDeGroupeNumeroEtGenre(
           groupe, TypeGenreRelationRessourceGEP::tgr_GroupeComposante)) {
    uint32_t division = base.FRelationGroupeDivisionGEP->Get(relation).NumeroDivision;
    // Classes are looked up by whole division, so a part is first replaced by the division it
    // belongs to.
    if (base.FDivisionGEP->Existe(division) && base.FDivisionGEP->Get(division).Partie)
      division = base.FRelationGroupeDivisionGEP->NumeroDivisionGEPDePartieGEPNumero(division);
    const uint32_t classe = ClasseDeDivisionGEP(base, division);
    // The walk stops here but keeps what it has: components A, B and C, where B has no class, give
    // the class of A alone.
    if (classe == 0) break;
    classes.push_back(classe);
  }
  return classes;
}

// The empty name is the answer for a plain division, a failed look-up or a group without
// components; it goes to the courses' service as it is.
std::string GetNomGroupeGEPServiceSTS(TArticleService& AService) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  uint32_t groupe = 0;
  if (!AService.GetEstGroupe() || !base.FGroupeGEP || !base.FRelationGroupeDivisionGEP ||
      !AService.Translater(AR_GROUPE, AService.GetNumeroStructure(), groupe) || !base.FGroupeGEP->Existe(groupe))
    return std::string();
  if (base.FRelationGroupeDivisionGEP
          ->NumerosArticlesDeGroupeNumeroEtGenre(groupe, TypeGenreRelationRessourceGEP::tgr_GroupeComposante)
          .empty())
    return std::string();
  return base.FGroupeGEP->Get(groupe).Nom.VersChaine();
}

// Resolves the subject, modality and classes first, and makes no course if one of them is missing.
// The teachers' hours then give the durations passed to the courses' service, and the courses made
// are linked to the GEP service. Exceptions derived from std::exception come back as the same
// error status, so one bad service does not stop GenererCoursZYV.
IPtr<IErreurStatut> GenererCoursNonCoenseignement(TArticleService& AService) {
  // Built ahead of the try block so that the handler can use it too.
  const std::string message = FormaterMessage(MsgErreurCreationCoursSTSWEB, {std::to_string(AService.NumeroArticle())});
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    std::vector<TypeNumeroArticle> enseignants;
    uint32_t matiere = 0, modalite = 0;
    if (!AService.GetEnseignants(enseignants) || !GetMatiereServiceSTS(AService, matiere) ||
        !GetModaliteServiceSTS(AService, modalite))
      return Erreur(message);
    const TCardinalDynArray classes = GetClassesDuServiceSTS(AService);
    if (classes.empty()) return Erreur(message);
    TCardinalDynArray professeurs, durees;
    PourChaqueEnseignant(AService, [&](TArticleEnseignant& AEnseignant) {
      const uint32_t professeur = ProfesseurDeEnseignant(AService, AEnseignant);
      // A teacher unknown to the base is skipped before either list grows, so that professeurs and
      // durees stay the same length and match by position.
      if (professeur == 0) return;
      professeurs.push_back(professeur);
      // Halving turns doubled places into places and drops an odd half: 5 becomes 2.
      durees.push_back(DoublePlaces(base, AEnseignant.GetHeuresAgent()) / 2);
    });
    // The test is on the teachers the service lists, not on those found in the base. Without any
    // listed, one duration made from the service's own hours stands alone, beside an empty list of
    // teachers.
    if (enseignants.empty()) durees.push_back(DoublePlaces(base, AService.GetHeure()) / 2);
    const std::string nomGroupe = GetNomGroupeGEPServiceSTS(AService);
    TCardinalDynArray cours;
    AppelGarde<IServiceCours>(base, [&](IServiceCours& S) {
      cours = S.CreerCoursImportNonCoenseignement(matiere, classes, professeurs, durees, modalite, nomGroupe);
    });
    LierAuServiceGEP(AService, cours);
    // An empty list is the sign that nothing was made, whether the service made no course or was
    // not called.
    return cours.empty() ? Erreur(message) : nullptr;
  } catch (const std::exception&) {
    return Erreur(message);
  }
}

// Gathers teachers and subjects over the whole group of services, but takes the duration, classes,
// modality and group name from the first one. That first service must therefore be readable and
// have classes and a single modality, or the whole group fails. A later service that cannot be
// read is passed over.
IPtr<IErreurStatut> GenererCoursCoEnseignement(const std::vector<uint32_t>& AServices, sts::TImportExport& AMoteur) {
  std::string liste;
  for (uint32_t n : AServices) liste += std::to_string(n) + ", ";
  const std::string message = FormaterMessage(MsgErreurCreationCoursCoEnsSTSWEB, {liste});
  TTableImportExport* table = AMoteur.TrouverTableDeTypeArticle(AR_SERVICE);
  if (!table || AServices.empty()) return Erreur(message);
  try {
    TBaseXiZYV& base = BaseXiZYVCourante();
    TCardinalDynArray professeurs, matieres, classes;
    uint32_t duree = 0, modalite = 0;
    bool premierTrouve = false;
    std::string nomGroupe;
    for (size_t k = 0; k < AServices.size(); ++k) {
      // exact: the engine's services table holds service records.
      auto* service = static_cast<TArticleService*>(table->AccederParNumero(AServices[k], maTransitoire));
      if (!service) continue;
      // The look-ups below translate numbers through the engine, so the record needs it before
      // they are called.
      service->SetImportExport(&AMoteur);
      uint32_t matiere = 0;
      if (GetMatiereServiceSTS(*service, matiere)) {
        bool avecEnseignants = false;
        PourChaqueEnseignant(*service, [&](TArticleEnseignant& AEnseignant) {
          avecEnseignants = true;
          if (const uint32_t professeur = ProfesseurDeEnseignant(*service, AEnseignant))
            professeurs.push_back(professeur);
          matieres.push_back(matiere);
        });
        // A service without teachers still gives its subject once, so that it counts in the
        // comparison of subjects below.
        if (!avecEnseignants) matieres.push_back(matiere);
      }
      if (k == 0) {
        duree = DoublePlaces(base, service->GetHeure());
        classes = GetClassesDuServiceSTS(*service);
        premierTrouve = !classes.empty() && GetModaliteServiceSTS(*service, modalite);
        nomGroupe = GetNomGroupeGEPServiceSTS(*service);
      }
      service->LibererTransitoire();
    }
    if (!premierTrouve) return Erreur(message);
    uint32_t principale = 0;
    // Starts false on an empty list, which keeps front() from being read when no subject was
    // found; the co-teaching subject is then used.
    bool toutesEgales = !matieres.empty();
    for (uint32_t m : matieres) toutesEgales = toutesEgales && m == matieres.front();
    // Subjects 4 and 4 make 4 the main subject and the list is emptied, as it would add nothing.
    // Subjects 4 and 7 take the co-teaching subject as the main one and pass both in the list.
    if (toutesEgales) {
      principale = matieres.front();
      matieres.clear();
    } else {
      principale = GetNumeroMatiereCoEnseignement(true);
    }
    if (AServices.size() == 1) matieres.clear();
    TCardinalDynArray cours;
    AppelGarde<IServiceCours>(base, [&](IServiceCours& S) {
      cours =
          S.CreerCoursImportCoenseignement(duree / 2, principale, classes, professeurs, matieres, modalite, nomGroupe);
    });
    // exact: as above.
    if (auto* premier = static_cast<TArticleService*>(table->AccederParNumero(AServices.front(), maTransitoire))) {
      premier->SetImportExport(&AMoteur);
      // The record was released in the loop, so it is opened again. The courses are linked through
      // this first service, which stands for the group.
      LierAuServiceGEP(*premier, cours);
      premier->LibererTransitoire();
    }
    return cours.empty() ? Erreur(message) : nullptr;
  } catch (const std::exception&) {
    return Erreur(message);
  }
}

// The comparison is with the first service, not with the last one added. If the first has subject
// 4, a service of subject 7 joins, a second 7 joins too, and another 4 opens a new group, provided
// the other parts of the key are equal.
bool RejointGroupeCoEnseignementSTS(bool AGroupeVide, const TCleCoEnseignementSTS& APremier,
                                    const TCleCoEnseignementSTS& ACle) {
  return AGroupeVide ||
         (ACle.EstGroupe == APremier.EstGroupe && ACle.Structure == APremier.Structure &&
          ACle.ModCours == APremier.ModCours && ACle.Heure == APremier.Heure && ACle.Matiere != APremier.Matiere);
}

IPtr<IErreurStatut> GenererCoursZYV(sts::TImportExport& AMoteur) {
  TTableImportExport* table = AMoteur.TrouverTableDeTypeArticle(AR_SERVICE);
  // Without a services table there is nothing to generate, which counts as success.
  if (!table) return nullptr;
  // The courses are made on the neutral weighting and the weekly alternation, the current ones.
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (base.FPonderation) base.FPonderation->AccederParNumero(base.FPonderation->NumeroPonderationNeutre());
  if (base.FAlternance)
    base.FAlternance->AccederParNumero(
        base.FAlternance->NumeroParOrigineCreation(TypeOrigineCreationAlternance::OCA_Pre_H));
  // Grouping compares services as they follow one another, so the index order decides which ones
  // can meet in a group. If the class has no such index, 0 is used in its place.
  const int32_t index = TArticleImportExport::NumeroIndex(table->ClasseArticle(), 1);
  std::vector<TypeNumeroArticle> numeros;
  // Ranks run from 1 up to the count included. The numbers are copied first, so the loop that
  // generates courses works from a fixed list.
  for (TypeRangArticle rang = 1; rang <= table->NombreArticles(); ++rang)
    numeros.push_back(table->NumeroDuRang(rang, index == AucunArticle ? 0 : index));
  std::vector<uint32_t> groupe;
  TCleCoEnseignementSTS premier{};
  for (TypeNumeroArticle n : numeros) {
    // exact: the engine's services table holds service records.
    auto* service = static_cast<TArticleService*>(table->AccederParNumero(n, maTransitoire));
    if (!service) continue;
    service->SetImportExport(&AMoteur);
    if (!service->GetCoEnseignement()) {
      // The status is traced and the run goes on, so a service that fails costs its own courses
      // alone. A group under way stays open across such a service.
      AMoteur.AddTrace(GenererCoursNonCoenseignement(*service));
      service->LibererTransitoire();
      continue;
    }
    // The key is copied because the record is released just below, before
    // GenererCoursCoEnseignement opens the group's services again by number.
    const TCleCoEnseignementSTS cle{service->GetEstGroupe(), service->GetNumeroStructure(),
                                    service->GetNumeroModCours(), service->GetNumeroMatiere(), service->GetHeure()};
    service->LibererTransitoire();
    // A service that does not fit closes the group under way, then opens the next one itself. With
    // keys of subjects 4, 7, 4 and the rest equal, the first two services are generated together
    // and the third starts again.
    if (!RejointGroupeCoEnseignementSTS(groupe.empty(), premier, cle)) {
      AMoteur.AddTrace(GenererCoursCoEnseignement(groupe, AMoteur));
      groupe.clear();
    }
    if (groupe.empty()) premier = cle;
    groupe.push_back(static_cast<uint32_t>(n));
  }
  if (groupe.empty()) return nullptr;
  // The loop generates a group when its successor arrives, so the last group is still waiting
  // here. Its error goes back to the caller untraced, while errors of earlier groups were traced
  // and passed over.
  IPtr<IErreurStatut> statut = GenererCoursCoEnseignement(groupe, AMoteur);
  if (statut && !statut->GetEstErreur()) {
    AMoteur.AddTrace(statut);
    return nullptr;
  }
  return statut;
}

}  // namespace nv

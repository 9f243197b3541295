/*
 * Turns grid lines into planning courses held in memory by place, then writes them to the
 * timetable once the whole source is read. DeclarerChamps builds one column per sequence of the
 * open days from the grid parameters, and ValiderTuple reads those columns to fill
 * FNumPlaceToPlanningCours. ValiderEtTransfererImport then merges, lengthens and creates, in that
 * order, and empties the map. Subjects, teachers and classes are found or created while lines are
 * read, so they remain even if a course is later refused. DebuterImport must run before the lines,
 * since it sets the domain used for the creations and clears the map.
 */
#include "exchange/import_produit/import_planning.h"

#include <algorithm>
#include <string>

#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/extraction.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "engine/placement/poids_cours.h"
#include "exchange/import_produit/champs_import_zyv.h"
#include "exchange/import_produit/internal/appels_cours.h"
#include "exchange/import_produit/recherches_import.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/appels_services_declares.h"

namespace nv {

using import_cours::AppelCours;
using import_cours::SansRefus;

namespace {

const TChaineRessource& GMatiereNonDesignee =
    DeclarerChaineRessource("ImportProduit", "Planning_MatiereNonDesignee", "Matière non désignée");

// The code of a subject made from a label: its first 6 characters in upper case.
std::string CodeDeLibelle(const std::string& ALibelle) {
  // Counts characters, not bytes: each turn takes one byte plus the UTF-8 continuation bytes
  // (10xxxxxx) behind it, so the cut cannot split an accented letter. "Éducation" gives the 7
  // bytes of "Éducat". A label shorter than 6 characters is taken whole.
  size_t fin = 0;
  for (int32_t n = 0; fin < ALibelle.size() && n < 6; ++n) do
      ++fin;
    while (fin < ALibelle.size() && (static_cast<unsigned char>(ALibelle[fin]) & 0xC0) == 0x80);
  return MajusculesAscii(ALibelle.substr(0, fin));
}

}  // namespace

// ---- planning courses --------------------------------------------------------------------------------

void TPlanningProfesseur::Assign(const TPlanningProfesseur& ASrc) {
  FNumeroProfesseur = ASrc.FNumeroProfesseur;
  FNumeroMatiere = ASrc.FNumeroMatiere;
  // The insertion adds to the classes already held, so the result is an exact copy only when the
  // target starts empty, as it does in FusionnerAvec.
  FClasses.insert(ASrc.FClasses.begin(), ASrc.FClasses.end());
}

bool TPlanningProfesseur::EstIdentiqueA(const TPlanningProfesseur& A) const {
  return FNumeroProfesseur == A.FNumeroProfesseur && FNumeroMatiere == A.FNumeroMatiere && FClasses == A.FClasses;
}

void TPlanningCours::AjouterProfesseur(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere,
                                       const TCardinalDynArray& AClasses) {
  auto [entree, nouvelle] = FProfesseurs.try_emplace(ANumeroProfesseur);
  if (nouvelle) {
    entree->second.FNumeroProfesseur = ANumeroProfesseur;
    entree->second.FNumeroMatiere = ANumeroMatiere;
  }
  // Zero means no class and must stay out of the set, otherwise two unrelated courses would seem
  // to share a class and be merged. A class given twice is held once.
  for (uint32_t c : AClasses)
    if (c) entree->second.FClasses.insert(c);
}

void TPlanningCours::ListeClasses(std::set<uint32_t>& ATableauClasses) const {
  for (const auto& [professeur, entree] : FProfesseurs)
    ATableauClasses.insert(entree.FClasses.begin(), entree.FClasses.end());
}

bool TPlanningCours::AAuMoinsUneClasseEnCommunAvec(const TPlanningCours& A) const {
  std::set<uint32_t> miennes, siennes;
  ListeClasses(miennes);
  A.ListeClasses(siennes);
  return std::any_of(siennes.begin(), siennes.end(), [&](uint32_t c) { return miennes.count(c) > 0; });
}

// Works teacher by teacher. With teachers 5 and 7 here and 7 and 9 in A, 9 is copied, 7 is left
// and the result is 1; the classes A held for 7 are not added to the entry here. Place, duration
// and line stay those of this course.
int32_t TPlanningCours::FusionnerAvec(const TPlanningCours& A) {
  int32_t laissees = 0;
  for (const auto& [professeur, entree] : A.FProfesseurs) {
    auto [ici, nouvelle] = FProfesseurs.try_emplace(professeur);
    if (nouvelle)
      ici->second.Assign(entree);
    else
      ++laissees;
  }
  return laissees;
}

// Place, duration and line are left out on purpose of the comparison: Allonger compares courses
// that lie at different places, one of them perhaps already lengthened. With equal sizes, finding
// each teacher of one side in the other is enough.
bool TPlanningCours::EstIdentiqueA(const TPlanningCours& A) const {
  if (FProfesseurs.size() != A.FProfesseurs.size()) return false;
  for (const auto& [professeur, entree] : FProfesseurs) {
    const auto autre = A.FProfesseurs.find(professeur);
    if (autre == A.FProfesseurs.end() || !autre->second.EstIdentiqueA(entree)) return false;
  }
  return true;
}

uint32_t TPlanningCours::GetNumeroMatiere(bool& APlusieurs, bool& AMatiereCree) const {
  APlusieurs = AMatiereCree = false;
  uint32_t matiere = 0;
  bool premiere = true;
  for (const auto& [professeur, entree] : FProfesseurs) {
    // The flag keeps the first entry from being compared with the initial 0. Subjects 12 and 12
    // give 12; 12 and 15 stop at the second entry and give the undesignated subject. A course
    // without teachers gives 0.
    if (!premiere && entree.FNumeroMatiere != matiere) {
      const std::string libelle = ChargerChaineRessource(GMatiereNonDesignee);
      APlusieurs = true;
      return TrouverOuCreerMatiere(libelle, CodeDeLibelle(libelle), AMatiereCree);
    }
    matiere = entree.FNumeroMatiere;
    premiere = false;
  }
  return matiere;
}

// True means that the course exists, not that each later step succeeded: refusals met after the
// creation still return true. AMatiereCree can be set even when the result is false, because the
// subject is resolved before the service is called, so the caller must read both.
bool TPlanningCours::CreerCours(const TypeDomaine& ADomaineImport, bool& AMatiereCree) const {
  AMatiereCree = false;
  TBaseXiZYV& b = BaseXiZYVCourante();
  TXiCours& table = *b.FCours;
  TXiRelationCoursRessource& relations = *b.FRelationCoursRessource;
  const uint32_t coursSauve = table.NumArticleCourant(), relationSauvee = relations.NumArticleCourant();
  // Puts both tables back on the record that was current on entry, whichever return is taken. A
  // saved number of 0 means that there was no current record, and nothing is restored.
  struct TRestaurer {
    TXiCours& Table;
    TXiRelationCoursRessource& Relations;
    uint32_t Cours, Relation;
    ~TRestaurer() {
      if (Cours) Table.AccederParNumero(Cours);
      if (Relation) Relations.AccederParNumero(Relation);
    }
  } restaurer{table, relations, coursSauve, relationSauvee};

  std::set<uint32_t> ensemble;
  ListeClasses(ensemble);
  const TCardinalDynArray classes(ensemble.begin(), ensemble.end());
  bool plusieurs = false;
  const uint32_t matiere = GetNumeroMatiere(plusieurs, AMatiereCree);
  // The calendar of rank 1 is used, or 0 when the base has none.
  const uint32_t calendrier =
      b.FCalendrier && b.FCalendrier->NombreArticles() > 0 ? b.FCalendrier->NumeroDuCalendrierDeRang(1) : 0;
  uint32_t cours = 0;
  AppelCours([&](IServiceCours& S) {
    cours = S.CreerCoursSimple(TypeGenrePeriode::SemaineAB, ADomaineImport, FDureeEnPlace, matiere,
                               TypeGenreRessource::Classe, classes, calendrier);
    return cours != 0;
  });
  // Besides checking the creation, this makes the new course the current record, which the lines
  // below read and modify.
  if (!cours || !table.AccederParNumero(cours)) return false;
  if (!table.ArticleCourant().DansDomaine) {
    table.ArticleCourant().DansDomaine = true;
    table.ModifierArticleCourant();
  }
  ModifierEstExtraitCours(&b, cours, true, true);

  // The teachers; a refusal leaves the course without precisions and unplaced.
  TCardinalDynArray professeurs;
  for (const auto& [professeur, entree] : FProfesseurs) professeurs.push_back(professeur);
  const TCardinalDynArray liste{cours};
  if (!AppelCours([&](IServiceCours& S) {
        return SansRefus(S.ModifierRessources(liste, TypeGenreRessource::Professeur, TCardinalDynArray(), professeurs,
                                              ADomaineImport, {}));
      }))
    return true;
  // Each teacher's subject, and the classes of the course he does not meet.
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  for (const auto& [professeur, entree] : FProfesseurs) {
    const uint32_t rProf = relations.NumeroArticleDuCoursDeRessource(cours, TypeGenreRessource::Professeur, professeur);
    // Without the relation the subject and precisions cannot be attached, so the work stops here:
    // the course is kept, unplaced, with the subjects already set for the preceding teachers.
    if (!rProf) return true;
    if (relations.Get(rProf).NumeroMatiere != entree.FNumeroMatiere)
      AppelCours([&](IServiceCours& S) {
        S.ModifierMatiereProfDansCours(cours, professeur, entree.FNumeroMatiere);
        return true;
      });
    // Collects the pairs to withdraw. If teacher A meets classes 1 and 2 and teacher B only class
    // 2, the course has classes 1 and 2 and the single pair is B with class 1. When each teacher
    // meets all the classes, no precisions are written.
    for (uint32_t classe : classes)
      if (!entree.FClasses.count(classe))
        if (const uint32_t rClasse =
                relations.NumeroArticleDuCoursDeRessource(cours, TypeGenreRessource::Classe, classe))
          paires.emplace_back(rProf, rClasse);
  }
  if (!paires.empty()) {
    try {
      TPrecisionsCoursComplexe precisions(cours, ADomaineImport);
      // The defaults are laid first and the withdrawals applied over them. Saving comes last, so
      // an exception raised earlier skips it, and control still goes on to the placement below.
      precisions.AffecterPrecisionsParDefaut();
      for (const auto& [rProf, rClasse] : paires) {
        const int32_t groupe = precisions.IndiceGroupeDeRProf(rProf);
        // A negative index means that no group was found for this teacher; the pair is skipped and
        // the others are still handled.
        if (groupe < 0) continue;
        precisions.PreciserRClasseAPartager(rClasse, groupe, false);
        precisions.PreciserRClasseADedoubler(rClasse, groupe, false);
      }
      precisions.RendreExclusivesLesClassesMonoPartagees();
      precisions.Sauvegarder(false);
    } catch (const Exception&) {
      // Precisions the course cannot take leave it with its defaults.
    }
  }
  const TParametresGrille* grille = BlocParametresDeClasse<TParametresGrille>(&b);
  if (grille && FPlace != grille->PlacesParSemaine())
    AppelCours([&](IServiceCours& S) {
      return S.Placer(cours, FPlace, TypeGenrePeriode::SemaineAB, 0, ADomaineImport, {}).Refus.EstVide();
    });
  return true;
}

// ---- fields ------------------------------------------------------------------------------------------

void TImportPlanning::DeclarerChamps() {
  TImportZYV::DeclarerChamps();
  AjouterChamp(FMat = Creer<TChampImportString>("MAT", true, 30));
  AjouterChamp(FProf = Creer<TChampImportString>("Prof", true, 49));
  // FGrille is a second view of fields that are also handed to AjouterChamp. It is emptied first
  // so that a new declaration does not keep the columns of the previous one.
  FGrille.clear();
  const TParametresGrille* grille = FXiBase ? BlocParametresDeClasse<TParametresGrille>(FXiBase) : nullptr;
  // Without a usable grid only the two text fields exist. The test also protects the divisions by
  // the places per sequence below.
  if (!grille || grille->PlacesParSequence() == 0) return;
  const uint32_t pps = grille->PlacesParSequence(), s = grille->SequencesParJour();
  const uint32_t dpDebut = grille->DemiPension().FDebutDemiPension, dpFin = grille->DemiPension().FFinDemiPension;
  // Sequences count from 1 and places from 0. The first is the one holding the start of the break,
  // the last is the end rounded up. With 4 places per sequence, a start at 18 and an end at 26
  // give sequences 5 to 7.
  const uint32_t premiere = (dpDebut - dpDebut % pps) / pps + 1, derniere = (dpFin + pps - 1) / pps;
  static const char* const NomsCourts[] = {"DI", "LU", "MA", "ME", "JE", "VE", "SA"};
  const TypeDemiJoursLibres& libres = grille->JoursLibres();
  for (int32_t d = 0; d < 7; ++d) {
    if (!grille->JoursOuvres()[static_cast<size_t>(d)]) continue;
    // The free half-days are indexed by working day, whereas the open days are indexed by d, hence
    // the conversion.
    const size_t z = static_cast<size_t>(grille->JourHebdoEnJourZyV(d));
    const bool matinLibre = libres[0][z], apresMidiLibre = libres[1][z];
    if (matinLibre && apresMidiLibre) continue;
    // A day with a free half keeps the break: a free afternoon stops the columns at its last
    // sequence, a free morning starts them at its first. A day with both halves free was skipped
    // above.
    uint32_t debut = 1, fin = s;
    if (apresMidiLibre)
      fin = derniere;
    else if (matinLibre)
      debut = premiere;
    const int32_t systeme = grille->JourHebdoEnJourSemaineSysteme(d);  // 1 for Sunday
    for (uint32_t i = debut; i <= fin; ++i) {
      auto* champ =
          Creer<TChampImportGrilleZYV>(std::string("J_") + NomsCourts[(systeme + 6) % 7] + std::to_string(i), false);
      champ->FNumeroJour = static_cast<uint32_t>(d);
      champ->FNumeroSequence = i;
      // The place is relative to the day: sequence 3 with 4 places per sequence starts at place 8.
      // ValiderTuple adds the offset of the day.
      champ->FNumeroPlace = (i - 1) * pps;
      if (premiere <= i && i <= derniere) champ->FDemiPension.Inclure(TChampImportGrilleZYV::GDP_DemiPension);
      if (i == premiere) champ->FDemiPension.Inclure(TChampImportGrilleZYV::GDP_DebutDemiPension);
      if (i == derniere) champ->FDemiPension.Inclure(TChampImportGrilleZYV::GDP_FinDemiPension);
      AjouterChamp(champ);
      FGrille.push_back(champ);
    }
  }
}

TChampImportGrilleZYV* TImportPlanning::GetChampGrille(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < GetNbChampsGrille() ? FGrille[static_cast<size_t>(AIndex)] : nullptr;
}

// Matches by name, so a field object from elsewhere will do. A null or unknown field gives 0, the
// same answer as the first column.
int32_t TImportPlanning::GetIndexChamp(const TChampImportExport* AChamp) const {
  for (size_t i = 0; AChamp && i < FGrille.size(); ++i)
    if (FGrille[i]->FNom == AChamp->FNom) return static_cast<int32_t>(i);
  return 0;
}

void TImportPlanning::GetIndiceDebutFinJour(const TChampImportExport* AChamp, int32_t& AIndiceDebut,
                                            int32_t& AIndiceFin) const {
  AIndiceDebut = AIndiceFin = -1;
  if (FGrille.empty()) return;
  // A null or unknown field falls back on the last column, hence on the last day shown.
  size_t k = FGrille.size() - 1;
  for (size_t i = 0; AChamp && i < FGrille.size(); ++i)
    if (FGrille[i]->FNom == AChamp->FNom) {
      k = i;
      break;
    }
  const uint32_t jour = FGrille[k]->FNumeroJour;
  // Widening from k relies on the columns of one day being contiguous, as DeclarerChamps adds
  // them. With LU1 to LU4 at 0 to 3 and MA1 to MA4 at 4 to 7, MA2 gives 4 and 7.
  size_t debut = k, fin = k;
  while (debut > 0 && FGrille[debut - 1]->FNumeroJour == jour) --debut;
  while (fin + 1 < FGrille.size() && FGrille[fin + 1]->FNumeroJour == jour) ++fin;
  AIndiceDebut = static_cast<int32_t>(debut);
  AIndiceFin = static_cast<int32_t>(fin);
}

// ---- lines -------------------------------------------------------------------------------------------

void TImportPlanning::DebuterImport(TCorrespondanceImport* ACorresp) {
  TImportZYV::DebuterImport(ACorresp);
  FDomaineImport = FXiBase ? DomainesEvaluation(*FXiBase).DomainePeriodeCourante : TypeDomaine::DomainePlein();
  FNumPlaceToPlanningCours.clear();
}

bool TImportPlanning::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport*, const TypeHandlerImportExport&) {
  // Leaves before the searches below, because they create what they do not find.
  if (FEnSimulation) return true;
  if (!FXiBase) return true;
  bool cree = false;
  const uint32_t matiere = TrouverOuCreerMatiere(FMat->FVal, CodeDeLibelle(FMat->FVal), cree);
  if (cree) AjouterCreationEntite("Matiere", false, 1);
  // A line whose subject or teacher cannot be obtained is still accepted; it simply gives no
  // planning course.
  if (!matiere) return true;
  const uint32_t professeur = TrouverOuCreerProfesseurParTexte(FProf->FVal, cree);
  if (cree) AjouterCreationEntite("Professeur", false, 1);
  if (!professeur) return true;
  const TParametresGrille* grille = BlocParametresDeClasse<TParametresGrille>(FXiBase);
  const uint32_t placesParJour = grille ? grille->PlacesParJour() : 0;
  const uint32_t videClasse = FXiBase->FClasse->NumeroArticleVide();
  for (TChampImportGrilleZYV* champ : FGrille) {
    TCardinalDynArray classes;
    for (int32_t v = 0; v < champ->GetNbValeurs(); ++v) {
      const std::string nom = champ->GetValeur(v);
      if (nom.empty()) continue;
      const uint32_t classe = TrouverOuCreerClasse(nom, cree);
      if (!classe || classe == videClasse) continue;
      if (cree) AjouterCreationEntite("Classe", false, 1);
      classes.push_back(classe);
    }
    if (classes.empty()) continue;
    auto cours = std::make_unique<TPlanningCours>();
    cours->FDureeEnPlace = grille ? grille->PlacesParSequence() : 1;
    // The day counted among the working days, so that a week with a day off keeps its places.
    const uint32_t jour =
        grille ? static_cast<uint32_t>(grille->JourHebdoEnJourZyV(static_cast<int32_t>(champ->FNumeroJour))) : 0;
    // With 40 places per day and 4 per sequence, the third sequence of working day 1 gives 1 * 40
    // + 8 = 48. This number is the key by which courses are later merged and lengthened.
    cours->FPlace = jour * placesParJour + champ->FNumeroPlace;
    cours->FLigne = ANumeroLigne;
    cours->AjouterProfesseur(professeur, matiere, classes);
    TEntreePlanning entree;
    entree.FCours = std::move(cours);
    // The place is read through the entry before push_back moves its contents away, so the key is
    // still valid here.
    FNumPlaceToPlanningCours[entree.FCours->FPlace].push_back(std::move(entree));
  }
  return true;
}

void TImportPlanning::Fusionner() {
  for (auto& [place, liste] : FNumPlaceToPlanningCours) {
    std::vector<bool> absorbe(liste.size(), false);
    for (size_t i = 0; i < liste.size(); ++i) {
      if (absorbe[i] || !liste[i].FCours) continue;
      for (size_t j = i + 1; j < liste.size(); ++j) {
        if (absorbe[j] || !liste[j].FCours) continue;
        // The classes of course i grow with each absorption, so a later course can match through
        // an absorbed one: {1}, {1, 2}, {2} in that order end as one course.
        if (!liste[i].FCours->AAuMoinsUneClasseEnCommunAvec(*liste[j].FCours)) continue;
        // A teacher already in the absorbing course keeps his entry there; the one dropped is said.
        if (liste[i].FCours->FusionnerAvec(*liste[j].FCours) > 0) NoterEcritureRefusee(liste[j].FCours->FLigne);
        absorbe[j] = true;
      }
    }
    std::vector<TEntreePlanning> restes;
    for (size_t i = 0; i < liste.size(); ++i)
      if (!absorbe[i]) restes.push_back(std::move(liste[i]));
    liste = std::move(restes);
  }
}

void TImportPlanning::Allonger() {
  const TParametresGrille* grille = BlocParametresDeClasse<TParametresGrille>(FXiBase);
  if (!grille || grille->PlacesParSequence() == 0 || grille->PlacesParJour() == 0) return;
  const uint32_t pps = grille->PlacesParSequence(), ppj = grille->PlacesParJour();
  const uint32_t pps_semaine = grille->PlacesParSemaine();
  // Places are taken in ascending order so that chains build up. With 4 places per sequence, the
  // course at 0 absorbs its twin at 4 and lasts 8; at 4 the link leads back to it, and it absorbs
  // the one at 8 to last 12.
  for (uint32_t p = 0; p + 1 < pps_semaine; ++p) {
    // Only sequence starts count, and the next sequence must be in the same day: with 40 places
    // per day, 36 is not joined to 40.
    if (p % pps != 0 || p / ppj != (p + pps) / ppj) continue;
    const auto ici = FNumPlaceToPlanningCours.find(p), suivante = FNumPlaceToPlanningCours.find(p + pps);
    if (ici == FNumPlaceToPlanningCours.end() || suivante == FNumPlaceToPlanningCours.end()) continue;
    std::vector<TEntreePlanning>& apres = suivante->second;
    std::vector<TPlanningCours*> absorbants(apres.size(), nullptr);
    for (const TEntreePlanning& entree : ici->second) {
      TPlanningCours* cours = entree.Cours();
      for (size_t j = 0; j < apres.size(); ++j)
        if (!absorbants[j] && apres[j].FCours && apres[j].FCours->EstIdentiqueA(*cours)) {
          cours->FDureeEnPlace += apres[j].FCours->FDureeEnPlace;
          absorbants[j] = cours;
        }
    }
    std::vector<TEntreePlanning> restes, liens;
    for (size_t j = 0; j < apres.size(); ++j) {
      if (!absorbants[j]) {
        restes.push_back(std::move(apres[j]));
        continue;
      }
      TEntreePlanning lien;
      lien.FLien = absorbants[j];
      liens.push_back(std::move(lien));
    }
    for (TEntreePlanning& lien : liens) restes.push_back(std::move(lien));
    // The absorbed courses are destroyed here. Links stay valid because they point to the course
    // objects, which do not move when the entries of a list do.
    apres = std::move(restes);
  }
}

void TImportPlanning::ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) {
  if (FEnSimulation || !FXiBase) {
    FNumPlaceToPlanningCours.clear();
    return;
  }
  // Merging must come first: lengthening compares whole courses, and before the merge the teachers
  // sharing a class are still spread over separate ones.
  Fusionner();
  Allonger();
  for (const auto& [place, liste] : FNumPlaceToPlanningCours)
    for (const TEntreePlanning& entree : liste) {
      // A link is skipped, so a lengthened course is created once, from its first place.
      if (!entree.FCours) continue;
      bool matiereCree = false;
      if (entree.FCours->CreerCours(FDomaineImport, matiereCree)) AjouterCreationEntite("Cours", true, 1);
      if (matiereCree) AjouterCreationEntite("Matiere", false, 1);
    }
  FNumPlaceToPlanningCours.clear();
  MaJPointeurRelationClasseMatiere(*FXiBase, false);
}

namespace {

const TChaineRessource& GEnteteMatierePlanning =
    DeclarerChaineRessource("ImportProduit", "Planning_MAT", "Libellé Matière");
const TChaineRessource& GEnteteProfesseurPlanning =
    DeclarerChaineRessource("ImportProduit", "Planning_Prof", "Professeur");

}  // namespace

std::vector<TypeViewImportExportChamp> CataloguePlanning() {
  // The names and the numbers 30 and 49 repeat those of DeclarerChamps and must change with them.
  return {{"MAT", ChargerChaineRessource(GEnteteMatierePlanning), 30},
          {"Prof", ChargerChaineRessource(GEnteteProfesseurPlanning), 49}};
}

}  // namespace nv

/*
 * Builds a year table of a resource's occupation, with one row per week, one cell per place, and
 * row 0 as a summary across the weeks. The value bits of a cell hold a course number or a count of
 * courses, and its flag bits hold availabilities. The resource additions all lead to Ajouter,
 * which walks the resource and those tied to it and writes availabilities, courses or both, as the
 * context's stages ask. The Convertir methods then fold the chosen weeks into one or two
 * week-sized grids through FusionnerSemaine, which interprets values by the mode the last addition
 * left in FPourGroupeDeSalles.
 */
#include "engine/domain/zyv_annuel.h"

#include <algorithm>
#include <cstring>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_disponibilites.h"
#include "engine/domain/parcours_ressources.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

// Gives the row width of the year table. A missing base or grid gives 0, so the table has no cell
// and both writing routines return before touching it.
uint32_t PlacesParSemaine(const TBaseXiZYV* ABase) {
  const auto* grille = ABase ? ABase->FParametresGrille : nullptr;
  return grille ? grille->PlacesParSemaine() : 0;
}

// The flag of an availability kind in a resource's annual timetable; 0 for the priorities.
uint32_t BitDisponibiliteAnnuelle(TypeGenreDisponibilite AGenre) {
  switch (AGenre) {
    case TypeGenreDisponibilite::GD_Voeu: return CaseZyvVoeu;
    case TypeGenreDisponibilite::GD_IndisponibiliteSouple: return CaseZyvIndispoSouple;
    case TypeGenreDisponibilite::GD_IndisponibiliteDure: return CaseZyvIndispoDure;
    default: return 0;
  }
}

}  // namespace

// A child course needs its father's article before its true place can be asked for. When that
// article is missing the answer is false and APlace keeps its former value, so callers must test
// the result before reading it.
bool PlaceVraieConnue(TBaseXiZYV& ABase, const TypeCours& ACours, uint64_t& APlace) {
  if (ACours.Parente == TypeParenteCours::CoursFils && !ABase.FCours->GetArticle(ACours.NumeroCoursPere)) return false;
  APlace = ABase.FCours->PlaceVraie(ACours);
  return true;
}

TypeDomaine DomaineAnnulationCoursToutesCauses(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  using C = TypeCauseAnnulationCours;
  // The substitute queries answer for all eight causes at once. Their result is intersected with
  // ADomaine again, so the caller never receives a week it did not ask about.
  if (auto* substituts = ABase.FRequetesSubstituts)
    return substituts->DomaineAnnulationCoursNumeroPourDomaine(
               ANumeroCours,
               {C::cacAbsence, C::cacManuelle, C::cacPourFairePlace, C::cacTemporaire, C::cacSubstitut,
                C::cacSessionConseil, C::cacConseilDeClasse, C::cacJourFerie},
               ADomaine) *
           ADomaine;
  // A base whose substitute queries are not built: the direct causes and the substitutes.
  const TypeDomaine directes = ABase.FAnnulationCours->DomaineAnnulationDirecteDeCoursNumero(
      ANumeroCours, {C::cacAbsence, C::cacManuelle, C::cacPourFairePlace, C::cacTemporaire});
  // Weeks in which a substitute course stands in for the normal one count as cancelled, just like
  // the direct cancellations they are united with.
  const TypeDomaine substitues = ABase.FRelationCoursSubstitut->DomaineSubstitutionDeCoursNormalNumero(ANumeroCours);
  return (directes + substitues) * ADomaine;
}

// ---------------------------------------------------------------------------------------------------------
// TZyVAnnuel

TZyVAnnuel::TZyVAnnuel() : TZyVAnnuel(BaseZyvCourante()) {}

TZyVAnnuel::TZyVAnnuel(TBaseXiZYV& ABase) : TZyVAnnuel(&ABase) {}

// The buffer's size is computed from FTaille, so FTaille must stay declared before FZyV in the
// class. Rows are contiguous: with 50 places per week, place 7 of week 3 lies at index 3 * 50 + 7
// = 157.
TZyVAnnuel::TZyVAnnuel(TBaseXiZYV* ABase)
    : FTaille(PlacesParSemaine(ABase)), FZyV(static_cast<size_t>(NombreLignes) * FTaille, 0) {}

TZyVAnnuel::TZyVAnnuel(const TZyVAnnuel& ASource) : TObject(), FTaille(ASource.FTaille), FZyV(ASource.FZyV) {}

// With -1 the whole table is zeroed, summary row included. Another valid number zeroes that row
// alone, so clearing a single week leaves in row 0 what that week had contributed. Numbers outside
// the table are ignored.
void TZyVAnnuel::Vider(int32_t ASemaine) {
  if (ASemaine == -1)
    std::fill(FZyV.begin(), FZyV.end(), 0u);
  else if (ASemaine >= 0 && ASemaine < NombreLignes)
    std::fill_n(FZyV.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(ASemaine) * FTaille), FTaille, 0u);
}

void TZyVAnnuel::CopierSemaineJourDeLZYV(uint32_t ANumeroSemaine, uint32_t AJour, uint32_t APlacesParJour,
                                         TypePtrSimpleZyVJourRessource& AZYVSimple) const {
  if (!AZYVSimple) return;
  // AJour counts from 0: with 50 places per week and 10 per day, day 2 of week 3 is read from
  // index 170 to 179. Neither the indexes nor the room in the target is checked here, so the
  // caller must pass a row and a day inside the table and a buffer of at least APlacesParJour
  // values.
  std::memcpy(AZYVSimple, FZyV.data() + static_cast<size_t>(ANumeroSemaine) * FTaille + AJour * APlacesParJour,
              APlacesParJour * sizeof(uint32_t));
}

// ---------------------------------------------------------------------------------------------------------
// TZyVAnnuelRessource

TZyVAnnuelRessource::TZyVAnnuelRessource(bool APourSubstituts)
    : TZyVAnnuel(BaseZyvCourante()), FBase(BaseZyvCourante()), FPourSubstituts(APourSubstituts) {}

TZyVAnnuelRessource::TZyVAnnuelRessource(TBaseXiZYV& ABase, bool APourSubstituts)
    : TZyVAnnuel(&ABase), FBase(&ABase), FPourSubstituts(APourSubstituts) {}

// The resource counters and the counting mode are reset even when a single week is cleared. A
// caller that wants FCompterCours must therefore set it again after this call and before the next
// addition.
void TZyVAnnuelRessource::Vider(int32_t ASemaine) {
  TZyVAnnuel::Vider(ASemaine);
  FNombreRessource = 0;
  FPourGroupeDeSalles = false;
  FCompterCours = false;
  FNumeroRessource = 0;
}

// Runs both stages, availabilities and courses. A 0 for the excluded course or relation excludes
// nothing.
void TZyVAnnuelRessource::AjouterRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                        bool AAvecPartiesLiees, const TypeDomaine& ADomaine,
                                                        uint32_t ASaufCoursNumero, bool ATraiterCoursExtraits,
                                                        uint32_t ASaufRelationNumero) {
  Ajouter(AGenreRessource, ANumeroRessource, AAvecPartiesLiees,
          {ADomaine, ASaufCoursNumero, ATraiterCoursExtraits, ASaufRelationNumero, TypeEtapes::Tout});
}

void TZyVAnnuelRessource::AjouterCoursDeRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                               uint32_t ANumeroRessource, bool AAvecPartiesLiees,
                                                               const TypeDomaine& ADomaine, uint32_t ASaufCoursNumero,
                                                               bool ATraiterCoursExtraits) {
  // With the course stage alone, only normal courses are read, even in a table built for
  // substitutes, because the other statuses are added only when both stages run.
  Ajouter(AGenreRessource, ANumeroRessource, AAvecPartiesLiees,
          {ADomaine, ASaufCoursNumero, ATraiterCoursExtraits, 0, TypeEtapes::Cours});
}

void TZyVAnnuelRessource::AjouterCoursDeRessourceCouranteDuGenre(TypeGenreRessource AGenreRessource,
                                                                 bool AAvecPartiesLiees, const TypeDomaine& ADomaine,
                                                                 uint32_t ASaufCoursNumero) {
  // Without a base or a table for this kind, the resource number passed on is 0.
  TXiClientServeur_* table = FBase ? FBase->TableDuGenreRessource(AGenreRessource) : nullptr;
  AjouterCoursDeRessourceNumeroDuGenre(AGenreRessource, table ? table->NumArticleCourant() : 0, AAvecPartiesLiees,
                                       ADomaine, ASaufCoursNumero, false);
}

void TZyVAnnuelRessource::AjouterDisponibilitesDeRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                                        uint32_t ANumeroRessource,
                                                                        bool AAvecPartiesLiees,
                                                                        const TypeDomaine& ADomaine,
                                                                        uint32_t ASaufCoursNumero) {
  Ajouter(AGenreRessource, ANumeroRessource, AAvecPartiesLiees,
          {ADomaine, ASaufCoursNumero, false, 0, TypeEtapes::Disponibilites});
}

void TZyVAnnuelRessource::AjouterDisponibilitesDeRessourceCouranteDuGenre(TypeGenreRessource AGenreRessource,
                                                                          bool AAvecPartiesLiees,
                                                                          const TypeDomaine& ADomaine,
                                                                          uint32_t ASaufCoursNumero) {
  TXiClientServeur_* table = FBase ? FBase->TableDuGenreRessource(AGenreRessource) : nullptr;
  AjouterDisponibilitesDeRessourceNumeroDuGenre(AGenreRessource, table ? table->NumArticleCourant() : 0,
                                                AAvecPartiesLiees, ADomaine, ASaufCoursNumero);
}

// The count, number and kind of the resource are recorded before the base is tested, so they
// change even when nothing can be read. Successive calls accumulate in the same cells until Vider.
void TZyVAnnuelRessource::Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecPartiesLiees,
                                  const TContexte& AContexte) {
  ++FNombreRessource;
  FNumeroRessource = ANumero;
  FGenreRessource = AGenre;
  if (!FBase) return;
  // Chooses what the value bits mean: a count of courses when counting was asked for or the room
  // has several occurrences, a course number otherwise. It is decided anew at each call, and
  // FusionnerSemaine relies on it later.
  FPourGroupeDeSalles =
      FCompterCours || (AGenre == TypeGenreRessource::Salle && NombreOccurrencesRessource(*FBase, AGenre, ANumero) > 1);
  TypeOptionsParcoursRessource options;
  // Rooms are walked without their parents; the availabilities of a room's group are reached
  // through its root group instead.
  options.AvecParents = AGenre != TypeGenreRessource::Salle;
  options.AvecLies = AAvecPartiesLiees;
  ParcoursRessourceNumero(
      *FBase, AGenre, ANumero,
      [this, &AContexte](TypeRessourceParcourue& ARessource) {
        return AjouterRessourceParcourue(ARessource, AContexte);
      },
      nullptr, options);
}

// The two stages do not depend on each other's order: availabilities touch only the flag bits, and
// courses keep those bits while replacing the value.
bool TZyVAnnuelRessource::AjouterRessourceParcourue(TypeRessourceParcourue& ARessource, const TContexte& AContexte) {
  if (AContexte.Etapes != TypeEtapes::Cours) AjouterDisponibilitesDeRessourceParcourue(ARessource, AContexte);
  if (AContexte.Etapes != TypeEtapes::Disponibilites) AjouterCoursDeRessourceParcourue(ARessource, AContexte);
  return false;
}

// Finds whose availabilities apply to the resource met. A class part uses those of its class, a
// room those of its root group, and a group has none. If the walk meets both a class and one of
// its parts, the same flags are simply set twice, with no further effect.
void TZyVAnnuelRessource::AjouterDisponibilitesDeRessourceParcourue(const TypeRessourceParcourue& ARessource,
                                                                    const TContexte& AContexte) {
  if (ARessource.Genre == TypeGenreRessource::Groupe) return;
  // Puts the current class and room back on every way out, so the walk in progress finds them
  // where it left them.
  TSauvegardeCourants sauvegarde{FBase->FClasse, FBase->FSalle};
  TypeGenreArticleDispo genre = GenreArticleDispoDeGenreRessource(ARessource.Genre);
  uint32_t numero = ARessource.Numero;
  if (ARessource.Genre == TypeGenreRessource::PartieDivision) {
    genre = TypeGenreArticleDispo::GA_Classe;
    numero = FBase->FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ARessource.Numero);
  } else if (ARessource.Genre == TypeGenreRessource::Salle) {
    // A root of 0 means the room belongs to no group, and its own number is kept.
    const uint32_t racine = FBase->FRelationSalles->NumeroGroupeDeSallesRacine(ARessource.Numero);
    if (racine != 0) numero = racine;
  }
  if (numero == 0) return;
  ParcoursDisponibilitesDeArticle(*FBase, genre, numero, AContexte.Domaine, false, [this, &AContexte] {
    AjouterDisponibiliteCourante(AContexte);
    return false;
  });
}

void TZyVAnnuelRessource::AjouterCoursDeRessourceParcourue(const TypeRessourceParcourue& ARessource,
                                                           const TContexte& AContexte) {
  // Normal courses are always read. Replacement, cancelled and supervision courses join them only
  // in a table built for substitutes and when both stages run.
  TypeMasqueStatuts statuts = MasqueStatut(TypeStatutCours::EnseignementNormal);
  if (FPourSubstituts && AContexte.Etapes == TypeEtapes::Tout)
    statuts |= MasqueStatut(TypeStatutCours::EnseignementRemplacement) |
               MasqueStatut(TypeStatutCours::EnseignementAnnule) |
               MasqueStatut(TypeStatutCours::EnseignementPermanence);
  TypeOptionsParcoursCours options;
  options.SansFusion = true;
  ParcoursCoursDesStatutsDeRessourceSurDomaine(*FBase, ARessource.Genre, ARessource.Numero, statuts, AContexte.Domaine,
                                               options, [this, &AContexte] {
                                                 AjouterCoursCourant(AContexte);
                                                 return false;
                                               });
}

// Works on the current articles of both the course and the relation tables, which the walk must
// have positioned together: the weeks written depend on the relation as much as on the course.
void TZyVAnnuelRessource::AjouterCoursCourant(const TContexte& AContexte) {
  TXiCours& tableCours = *FBase->FCours;
  TXiRelationCoursRessource& relations = *FBase->FRelationCoursRessource;
  const uint32_t numeroCours = tableCours.NumArticleCourant();
  const uint32_t numeroRelation = relations.NumArticleCourant();
  const auto* article = tableCours.GetArticle(numeroCours);
  const auto* relation = relations.GetArticle(numeroRelation);
  if (!article || !relation) return;
  const TypeCours& cours = article->FContenu;
  if (AContexte.TraiterCoursExtraits && !cours.EstExtrait) return;
  // A zero duration must stop here, since the last place is computed as start + duration - 1 and
  // would fall before the start.
  if (cours.Parente == TypeParenteCours::CoursPere || cours.Duree == 0) return;
  uint64_t debut = 0;
  // A course is written whole or not at all. With 50 places, a start at 48 fits for a duration of
  // 2 (last place 49) but is dropped for 3 (last place 50). Testing the start first also keeps the
  // 64-bit sum from wrapping.
  if (!PlaceVraieConnue(*FBase, cours, debut) || debut >= FTaille || debut + cours.Duree - 1 >= FTaille) return;
  if (AContexte.SaufCours != 0 && AContexte.SaufCours == numeroCours) return;
  if (AContexte.SaufRelation != 0 && AContexte.SaufRelation == numeroRelation) return;
  // A week counts only if it is asked for, belongs to the course and is covered by this relation,
  // so a resource held for part of the year occupies only those weeks.
  TypeDomaine semaines = AContexte.Domaine * cours.DomaineCours * relation->FContenu.DomaineRelation;
  // In a table for substitutes, a normal course frees the weeks in which it is cancelled. Courses
  // of other statuses keep all their weeks.
  if (FPourSubstituts && cours.StatutCours == TypeStatutCours::EnseignementNormal && !semaines.EstVide())
    semaines = semaines - DomaineAnnulationCoursToutesCauses(*FBase, numeroCours, semaines);
  const uint64_t bits = semaines.ValeurMasquee();
  if (bits == 0) return;
  const uint32_t premiere = static_cast<uint32_t>(debut), derniere = static_cast<uint32_t>(debut + cours.Duree - 1);
  // Bit n stands for week n. The loop starts at 1 because row 0 is the summary and not a week.
  for (uint32_t semaine = 1; semaine <= static_cast<uint32_t>(TypeDomaine::SemaineMax); ++semaine) {
    if ((bits >> semaine & 1u) == 0) continue;
    uint32_t* ligne = FZyV.data() + static_cast<size_t>(semaine) * FTaille;
    for (uint32_t place = premiere; place <= derniere; ++place) {
      // In counting mode the value grows by one and stops at the mask, so it cannot spill into the
      // flags. Otherwise the first course leaves its number and any later write turns the cell
      // into CaseZyvPlusieursCours, even if the same course comes back through another relation.
      const uint32_t valeur = ligne[place] & CaseZyvMasqueValeur;
      uint32_t nouvelle;
      if (FPourGroupeDeSalles)
        nouvelle = valeur < CaseZyvMasqueValeur ? valeur + 1 : valeur;
      else
        nouvelle = valeur == 0 ? numeroCours & CaseZyvMasqueValeur : CaseZyvPlusieursCours;
      ligne[place] = nouvelle | (ligne[place] & CaseZyvMasqueIndicateurs);
      // The summary keeps the largest value written for the place and its own flags. When
      // counting, a place holding 2 courses in week 3 and 1 in week 4 shows 2.
      uint32_t& resume = FZyV[place];
      if (nouvelle > (resume & CaseZyvMasqueValeur)) resume = nouvelle | (resume & CaseZyvMasqueIndicateurs);
    }
  }
}

// Sets the flag of the current availability on each of its places and weeks, and on the summary
// row, where it means that at least one week carries it. Kinds without a flag, such as priorities,
// and reversed ranges are ignored.
void TZyVAnnuelRessource::AjouterDisponibiliteCourante(const TContexte& AContexte) {
  const auto* article = FBase->FDisponibilite->GetArticle(FBase->FDisponibilite->NumArticleCourant());
  if (!article || FTaille == 0) return;
  const TypeDisponibilite& dispo = article->FContenu;
  const uint32_t bit = BitDisponibiliteAnnuelle(dispo.GenreDisponibilite);
  const uint64_t bits = (dispo.DomaineDisponibilite * AContexte.Domaine).ValeurMasquee();
  if (bit == 0 || bits == 0 || dispo.PlaceFin < dispo.PlaceDebut || dispo.PlaceDebut >= FTaille) return;
  // Unlike a course, an availability running past the grid is cut: with 50 places, 45 to 60 marks
  // 45 to 49.
  const uint32_t derniere = std::min(dispo.PlaceFin, FTaille - 1);
  for (uint32_t semaine = 1; semaine <= static_cast<uint32_t>(TypeDomaine::SemaineMax); ++semaine) {
    if ((bits >> semaine & 1u) == 0) continue;
    uint32_t* ligne = FZyV.data() + static_cast<size_t>(semaine) * FTaille;
    for (uint32_t place = dispo.PlaceDebut; place <= derniere; ++place) {
      ligne[place] |= bit;
      FZyV[place] |= bit;
    }
  }
}

// Folds one week's row into a target grid, values and flags by separate rules. APremiereFaite
// belongs to the target: it must be false before its first week and passed back unchanged for the
// following ones.
void TZyVAnnuelRessource::FusionnerSemaine(uint32_t ASemaine, TypeSimpleZYVRessource& ACible,
                                           bool& APremiereFaite) const {
  if (ACible.size() < FTaille) ACible.resize(FTaille, 0);
  const uint32_t* ligne = FZyV.data() + static_cast<size_t>(ASemaine) * FTaille;
  for (uint32_t place = 0; place < FTaille; ++place) {
    const uint32_t v = ligne[place] & CaseZyvMasqueValeur;
    uint32_t f = ligne[place] & CaseZyvMasqueIndicateurs;
    uint32_t tv = ACible[place] & CaseZyvMasqueValeur;
    uint32_t tf = ACible[place] & CaseZyvMasqueIndicateurs;
    // Counts keep their maximum over the weeks. For course numbers, the same course in several
    // weeks keeps its number, while two different ones give CaseZyvPlusieursCours.
    if (FPourGroupeDeSalles)
      tv = std::max(tv, v);
    else if (v != 0)
      tv = tv == 0 ? v : (tv == v ? tv : CaseZyvPlusieursCours);
    // CaseZyvCompletDispo says that every merged week carries the same flags. Two weeks with the
    // hard unavailability keep it; a third without any flag differs, so the unavailability stays
    // but the mark goes. It cannot come back, because a later flagged week carries the mark and
    // again differs from the target.
    if (f != 0) f |= CaseZyvCompletDispo;
    if (!APremiereFaite)
      tf = f;
    else if (f != tf)
      tf = (f | tf) & ~CaseZyvCompletDispo;
    ACible[place] = tv | tf;
  }
  APremiereFaite = true;
}

// Splits the weeks over two grids, the first for QZ1 and the second for QZ2. Both are zeroed
// beforehand, so without year parameters the caller receives empty grids and not old contents.
void TZyVAnnuelRessource::ConvertirEnZyVRessource(TypeZYVRessource& AZYVRessource, const TypeDomaine& ADomaine) const {
  for (TypeSimpleZYVRessource& tableau : AZYVRessource) {
    if (tableau.size() < FTaille) tableau.resize(FTaille, 0);
    std::fill_n(tableau.begin(), FTaille, 0u);
  }
  const auto* annee = FBase ? FBase->FParametresAnnee : nullptr;
  if (!annee) return;
  const TypeDomainesFrequences& frequences = annee->DomainesFrequences();
  const TypeDomaine& qz1 = frequences[static_cast<size_t>(TypeFrequencePlace::QZ1)];
  const TypeDomaine& qz2 = frequences[static_cast<size_t>(TypeFrequencePlace::QZ2)];
  bool premiereFaite[2] = {false, false};
  for (int32_t semaine = 1; semaine <= TypeDomaine::SemaineMax; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    // A week in both fortnights goes to the first grid only, and a week in neither is left out.
    // Each grid has its own first-week marker, since its flags start from its own first week.
    const int cible = qz1.Contient(semaine) ? 0 : qz2.Contient(semaine) ? 1 : -1;
    if (cible < 0) continue;
    FusionnerSemaine(static_cast<uint32_t>(semaine), AZYVRessource[static_cast<size_t>(cible)], premiereFaite[cible]);
  }
}

// Folds all the weeks kept into a single grid without clearing it: values already there combine
// with those of the weeks, whereas flags are replaced by those of the first week merged. If no
// week is kept, the grid is left untouched, size included.
void TZyVAnnuelRessource::ConvertirEnSimpleZyVRessource(TypeSimpleZYVRessource& AZYVRessource,
                                                        const TypeDomaine& ADomaine) const {
  const auto* annee = FBase ? FBase->FParametresAnnee : nullptr;
  // Weeks wholly on holiday are skipped, otherwise their lack of flags would remove
  // CaseZyvCompletDispo from places unavailable in all the working weeks. Without year parameters
  // no week is considered closed.
  const TypeDomaine fermees = annee ? annee->SemainesCompletesFeriees() : TypeDomaine::DomaineVide();
  bool premiereFaite = false;
  for (int32_t semaine = 1; semaine <= TypeDomaine::SemaineMax; ++semaine)
    if (ADomaine.Contient(semaine) && !fermees.Contient(semaine))
      FusionnerSemaine(static_cast<uint32_t>(semaine), AZYVRessource, premiereFaite);
}

}  // namespace nv

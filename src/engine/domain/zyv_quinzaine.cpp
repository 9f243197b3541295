/*
 * Builds the two-week timetable of a resource as two arrays of cells, one per fortnight week,
 * indexed by place. `ConstruireZYVRessourceNumero` walks the resource and its linked ones, has
 * `ConstruireZYVRessourceParcourue` fill a temporary pair for the article each table currently
 * stands on, and merges that pair into the result with `FusionnerZYVRessource`. A second path,
 * `MarquerDisponibilitesDuCoursCourant`, compares the availabilities of a series of courses in the
 * same kind of array but with the course meaning of the flags, so the two kinds of array must not
 * be mixed. Both paths depend on the current positions of the base's tables. The rest allocates
 * raw blocks for callers that don't use vectors and picks display colours.
 */
#include "engine/domain/zyv_quinzaine.h"

#include <algorithm>

#include "app/application_serveur_graphique.h"
#include "core/extensions.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_disponibilites.h"
#include "engine/domain/parcours_ressources.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

// Answers 0 without a base or a grid, so the arrays sized from it are empty and the loops over
// them do nothing.
uint32_t PlacesParSemaineZyvQuinzaine(const TBaseXiZYV* ABase) {
  const auto* grille = ABase ? ABase->FParametresGrille : nullptr;
  return grille ? grille->PlacesParSemaine() : 0;
}

// The flag of an availability kind in a resource's two-week timetable, and its marker of completeness.
uint32_t BitDisponibiliteQuinzaine(TypeGenreDisponibilite AGenre, uint32_t& AMarqueur) {
  // Set before the switch because three kinds share this marker; the two priority cases replace it
  // with their own.
  AMarqueur = CaseZyvCompletDispo;
  switch (AGenre) {
    case TypeGenreDisponibilite::GD_Voeu: return CaseZyvVoeu;
    case TypeGenreDisponibilite::GD_IndisponibiliteSouple: return CaseZyvIndispoSouple;
    case TypeGenreDisponibilite::GD_IndisponibiliteDure: return CaseZyvIndispoDure;
    case TypeGenreDisponibilite::GD_Priorite1: AMarqueur = CaseZyvCompletPriorite; return CaseZyvPriorite1;
    case TypeGenreDisponibilite::GD_Priorite2: AMarqueur = CaseZyvCompletPriorite; return CaseZyvPriorite2;
  }
  return 0;
}

// The flag of an availability kind in a course's two-week timetable; 0 for the priorities.
uint32_t BitDisponibiliteCours(TypeGenreDisponibilite AGenre) {
  // The bits are not those of a resource timetable: here a wish takes 0x20000000, which there
  // means soft unavailability, and soft unavailability takes the bit of the second priority.
  switch (AGenre) {
    case TypeGenreDisponibilite::GD_Voeu: return CaseZyvCoursVoeu;
    case TypeGenreDisponibilite::GD_IndisponibiliteSouple: return CaseZyvCoursIndispoSouple;
    case TypeGenreDisponibilite::GD_IndisponibiliteDure: return CaseZyvCoursIndispoDure;
    default: return 0;
  }
}

// ORs the flag into places APlaceDebut .. APlaceFin of the array (those inside it).
void MarquerPlaces(TypeSimpleZYVRessource& ATableau, uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t ABit) {
  // The empty test must come before the next line, where size() - 1 would wrap round to a huge
  // number.
  if (APlaceFin < APlaceDebut || ATableau.empty()) return;
  // Clips the end only: in an array of 60 cells, places 58 to 65 mark 58 and 59. A start past the
  // last cell gives an end below it, and the loop doesn't run.
  const uint32_t fin = std::min<uint64_t>(APlaceFin, ATableau.size() - 1);
  for (uint32_t place = APlaceDebut; place <= fin; ++place) ATableau[place] |= ABit;
}

// The article whose availabilities apply to a resource: a class part's class, a room group member's
// outermost group, else the resource itself.
void ArticleDesDisponibilites(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                              TypeGenreArticleDispo& AGenreDispo, uint32_t& ANumeroArticle) {
  // The number handed back can be 0, for a class part whose class number is 0, and the caller has
  // to test for it. A room without an outermost group keeps its own number.
  AGenreDispo = GenreArticleDispoDeGenreRessource(AGenre);
  ANumeroArticle = ANumero;
  if (AGenre == TypeGenreRessource::PartieDivision) {
    AGenreDispo = TypeGenreArticleDispo::GA_Classe;
    ANumeroArticle = ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumero);
  } else if (AGenre == TypeGenreRessource::Salle) {
    const uint32_t racine = ABase.FRelationSalles->NumeroGroupeDeSallesRacine(ANumero);
    if (racine != 0) ANumeroArticle = racine;
  }
}

// The callback answers true at the first member, which ends the walk with true; a room with no
// member, simple room or group, therefore gives false.
bool EstGroupeDeSalles(TBaseXiZYV& ABase, uint32_t ANumeroSalle) {
  return ParcoursSallesDeGroupeDeSalles(
      ABase, ANumeroSalle, [] { return true; }, SallesSimples | GroupesDeSalles);
}

}  // namespace

// Changes the size only: cells already there keep their values and new ones are 0. A caller that
// wants an empty timetable must also call `ViderZYVRessource`, in that order.
void DimensionnerJourneesSimples(TBaseXiZYV& ABase, TypeZYVRessource& AZYV) {
  const uint32_t taille = PlacesParSemaineZyvQuinzaine(&ABase);
  for (TypeSimpleZYVRessource& tableau : AZYV) tableau.resize(taille, 0);
}

// Never writes past an array shorter than the grid, and doesn't resize it; cells beyond the grid's
// places keep their content.
void ViderZYVRessource(TBaseXiZYV& ABase, TypeZYVRessource& AZYV) {
  const uint32_t taille = PlacesParSemaineZyvQuinzaine(&ABase);
  for (TypeSimpleZYVRessource& tableau : AZYV)
    std::fill_n(tableau.begin(), std::min<size_t>(taille, tableau.size()), 0u);
}

// Flags are united and values combined by mode. Outside count mode, 12 onto 0 gives 12, 12 onto 12
// stays 12 (one course reached through two resources), and 12 onto 15 gives
// `CaseZyvPlusieursCours`. In count mode 2 and 3 give 5, capped at the value mask so that a carry
// can't reach the flag bits. Only places present in both arrays are touched.
void FusionnerZYVRessource(bool AModeComptage, const TypeZYVRessource& ASource, TypeZYVRessource& ACible) {
  for (size_t i = 0; i < 2; ++i) {
    const size_t n = std::min(ASource[i].size(), ACible[i].size());
    for (size_t place = 0; place < n; ++place) {
      uint32_t v, f, tv, tf;
      DecomposerValeurCaseAnnuelle(ASource[i][place], v, f);
      DecomposerValeurCaseAnnuelle(ACible[i][place], tv, tf);
      if (v != 0) {
        if (AModeComptage)
          tv = std::min(tv + v, CaseZyvMasqueValeur);
        else
          tv = tv == 0 ? v : (tv == v ? tv : CaseZyvPlusieursCours);
      }
      ACible[i][place] = ComposerCaseZYV(f | tf, tv);
    }
  }
}

// Works on the current article of the genre's table, so the caller must have positioned it. The
// target is emptied first, which is why results for several resources go through a temporary and a
// merge. Courses are written before availabilities, each step keeping the other's bits.
void ConstruireZYVRessourceParcourue(TBaseXiZYV& ABase, TypeGenreRessource AGenre, bool AModeComptage,
                                     const TypeDomaine& ADomaine, TypeZYVRessource& AZYV, bool APourSubstituts) {
  DimensionnerJourneesSimples(ABase, AZYV);
  ViderZYVRessource(ABase, AZYV);
  TXiClientServeur_* tableRessource = ABase.TableDuGenreRessource(AGenre);
  if (!tableRessource) return;
  const uint32_t numero = tableRessource->NumArticleCourant();
  const uint32_t taille = PlacesParSemaineZyvQuinzaine(&ABase);

  TypeMasqueStatuts statuts = MasqueStatut(TypeStatutCours::EnseignementNormal);
  if (APourSubstituts)
    statuts |= MasqueStatut(TypeStatutCours::EnseignementRemplacement) |
               MasqueStatut(TypeStatutCours::EnseignementAnnule) |
               MasqueStatut(TypeStatutCours::EnseignementPermanence);
  TypeOptionsParcoursCours options;
  options.SansFusion = true;
  TXiCours& tableCours = *ABase.FCours;
  ParcoursCoursDesStatutsDeRessourceSurDomaine(ABase, AGenre, numero, statuts, ADomaine, options, [&] {
    const uint32_t numeroCours = tableCours.NumArticleCourant();
    const auto* article = tableCours.GetArticle(numeroCours);
    if (!article) return false;
    const TypeCours& cours = article->FContenu;
    // Drops a course only when no week of the domain is left to it: on weeks 3 to 6, cancelled 3
    // to 6 leaves it out, cancelled 3 to 5 keeps it whole, since a cell can't tell weeks apart.
    // The test for an empty domain is needed because the difference would then be empty for every
    // course.
    if (APourSubstituts && !ADomaine.EstVide() &&
        (ADomaine - DomaineAnnulationCoursToutesCauses(ABase, numeroCours, ADomaine)).EstVide())
      return false;
    if (cours.Parente == TypeParenteCours::CoursPere || cours.Duree == 0) return false;
    uint64_t debut = 0;
    // Tests the last place occupied, so the loop below needs no bound check. With 60 places, a
    // course at 58 of duration 2 ends at 59 and is kept; duration 3 would end at 60 and the whole
    // course is left out.
    if (!PlaceVraieConnue(ABase, cours, debut) || debut >= taille || debut + cours.Duree - 1 >= taille) return false;
    // A course of week A goes to the first array only, one of week B to the second only, and any
    // other to both.
    const bool tableaux[2] = {cours.Periode != TypeGenrePeriode::SemaineB, cours.Periode != TypeGenrePeriode::SemaineA};
    for (size_t i = 0; i < 2; ++i) {
      if (!tableaux[i]) continue;
      for (uint64_t place = debut; place < debut + cours.Duree; ++place) {
        uint32_t& caseZyv = AZYV[i][place];
        const uint32_t valeur = caseZyv & CaseZyvMasqueValeur;
        // Outside count mode the course walked last replaces the number already in the cell;
        // `CaseZyvPlusieursCours` comes from the merge between resources, not from here. The count
        // stops at the mask instead of spilling into bit 24.
        const uint32_t nouvelle =
            AModeComptage ? std::min(valeur + 1, CaseZyvMasqueValeur) : numeroCours & CaseZyvMasqueValeur;
        caseZyv = nouvelle | (caseZyv & CaseZyvMasqueIndicateurs);
      }
    }
    return false;
  });

  // A group has no availabilities of its own, so its timetable is finished once the courses are
  // in.
  if (AGenre == TypeGenreRessource::Groupe) return;
  // Puts the class and room tables back on their articles on every way out from here, which the
  // walk in progress in the caller relies on.
  TSauvegardeCourants sauvegarde{ABase.FClasse, ABase.FSalle};
  TypeGenreArticleDispo genreDispo;
  uint32_t numeroArticle;
  ArticleDesDisponibilites(ABase, AGenre, numero, genreDispo, numeroArticle);
  if (numeroArticle == 0) return;
  const auto* annee = ABase.FParametresAnnee;
  if (!annee) return;
  // The weeks of the domain split between the two fortnight weeks; completeness is judged against
  // each part separately.
  const TypeDomaine semainesQuinzaine[2] = {
      annee->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::QZ1)] * ADomaine,
      annee->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::QZ2)] * ADomaine};
  TXiDisponibilite& dispos = *ABase.FDisponibilite;
  ParcoursDisponibilitesDeArticle(ABase, genreDispo, numeroArticle, ADomaine, false, [&] {
    const auto* article = dispos.GetArticle(dispos.NumArticleCourant());
    if (!article) return false;
    const TypeDisponibilite& dispo = article->FContenu;
    uint32_t marqueur = 0;
    const uint32_t bit = BitDisponibiliteQuinzaine(dispo.GenreDisponibilite, marqueur);
    for (size_t i = 0; i < 2; ++i) {
      const TypeDomaine& w = semainesQuinzaine[i];
      // With a domain part of weeks 1 and 3, an availability on weeks 1 to 3 covers it and gets
      // the marker; for a part of weeks 2 and 4 week 4 is missing, so only the flag is set. An
      // empty part is skipped here, otherwise it would count as complete.
      if ((w * dispo.DomaineDisponibilite).EstVide()) continue;
      const bool complet = (w - dispo.DomaineDisponibilite).EstVide();
      MarquerPlaces(AZYV[i], dispo.PlaceDebut, dispo.PlaceFin, bit | (complet ? marqueur : 0u));
    }
    return false;
  });
}

void ConstruireZYVRessourceNumero(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                  bool AAvecGroupesEtLies, TypeZYVRessource& AZYV, bool APourSubstituts,
                                  const TypeDomaine& ADomaine) {
  DimensionnerJourneesSimples(ABase, AZYV);
  ViderZYVRessource(ABase, AZYV);
  TypeOptionsParcoursRessource options;
  options.AvecGroupesContenants = AAvecGroupesEtLies;
  options.AvecParents = AGenre != TypeGenreRessource::Salle;
  // Classes and rooms always bring their linked resources, whatever the caller asks; for other
  // kinds the parameter decides.
  options.AvecLies = AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::Salle || AAvecGroupesEtLies;
  // Every room met while a room group is walked counts its courses.
  const bool dansGroupeDeSalles = AGenre == TypeGenreRessource::Salle && EstGroupeDeSalles(ABase, ANumero);
  ParcoursRessourceNumero(
      ABase, AGenre, ANumero,
      [&](TypeRessourceParcourue& ARessource) {
        // A resource met more than once is counted rather than numbered, and the same mode must
        // serve for building and merging, or counts would be compared as course numbers.
        const bool comptage = ARessource.NombreOccurrences > 1 || dansGroupeDeSalles;
        TypeZYVRessource temporaire;
        DimensionnerJourneesSimples(ABase, temporaire);
        // Only the genre is passed: the builder reads the resource from the table the walk has
        // just positioned.
        ConstruireZYVRessourceParcourue(ABase, ARessource.Genre, comptage, ADomaine, temporaire, APourSubstituts);
        FusionnerZYVRessource(comptage, temporaire, AZYV);
        return false;
      },
      nullptr, options);
}

void ConstruireZYVRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, bool AAvecGroupesEtLies,
                                    const TypeDomaine& ADomaine, TypeZYVRessource& AZYV, bool APourSubstituts) {
  TXiClientServeur_* table = ABase.TableDuGenreRessource(AGenre);
  // Without a table for this genre, number 0 is passed on.
  ConstruireZYVRessourceNumero(ABase, AGenre, table ? table->NumArticleCourant() : 0, AAvecGroupesEtLies, AZYV,
                               APourSubstituts, ADomaine);
}

// Removes course values, wishes and the availability completeness marker: a hard, complete cell
// holding course 12 becomes 0x40000000. A cell carrying all five kept flags at once is reset to 0,
// while one with four of them keeps them.
void NettoyerIndicateursZYVRessource(TypeZYVRessource& AZYV) {
  constexpr uint32_t gardes =
      CaseZyvIndispoDure | CaseZyvIndispoSouple | CaseZyvPriorite1 | CaseZyvPriorite2 | CaseZyvCompletPriorite;
  for (TypeSimpleZYVRessource& tableau : AZYV)
    for (uint32_t& caseZyv : tableau) {
      caseZyv &= gardes;
      if (caseZyv == gardes) caseZyv = 0;
    }
}

// Called once per course of a series, first with APremierCours true, which overwrites the array,
// then with false. `CaseZyvCoursSerie` stays on a cell as long as all the courses agree there;
// once removed, no later call sets it again.
void MarquerDisponibilitesDuCoursCourant(TBaseXiZYV& ABase, TypeZYVRessource& AZYV, const TypeDomaine& ADomaine,
                                         bool APremierCours) {
  TXiCours& tableCours = *ABase.FCours;
  const auto* article = tableCours.GetArticle(tableCours.NumArticleCourant());
  if (!article) return;
  TypeZYVRessource temporaire;
  DimensionnerJourneesSimples(ABase, temporaire);
  const TypeCours& cours = article->FContenu;
  if (APremierCours) {
    const bool s1 = cours.ChoixSemaine.Contient(TypeSemaineFrequence::S1);
    const bool s2 = cours.ChoixSemaine.Contient(TypeSemaineFrequence::S2);
    // The mark goes on the week not chosen: a choice of S1 alone marks the whole second array.
    // With both weeks chosen, or neither, nothing is marked.
    if (s1 && !s2)
      for (uint32_t& c : temporaire[1]) c |= CaseZyvCoursSemaineExclue;
    if (s2 && !s1)
      for (uint32_t& c : temporaire[0]) c |= CaseZyvCoursSemaineExclue;
  } else {
    // Later courses never carry this mark in their temporary array; left in place it would make
    // every cell of the excluded week differ and lose its series flag.
    for (TypeSimpleZYVRessource& tableau : AZYV)
      for (uint32_t& c : tableau) c &= ~CaseZyvCoursSemaineExclue;
  }
  {
    TSauvegardeCourants sauvegarde{&tableCours};
    // A child course is judged by its father's availabilities. The table returns to the child when
    // this block ends.
    if (cours.Parente == TypeParenteCours::CoursFils) tableCours.AccederParNumero(cours.NumeroCoursPere);
    TXiDisponibilite& dispos = *ABase.FDisponibilite;
    ParcoursDisponibilitesDuCoursCourant(ABase, ADomaine, false, [&] {
      const auto* dispo = dispos.GetArticle(dispos.NumArticleCourant());
      if (!dispo) return false;
      const uint32_t bit = BitDisponibiliteCours(dispo->FContenu.GenreDisponibilite);
      // Priorities give 0 and are skipped. The same places are marked in both arrays, whichever
      // weeks of the domain the availability covers.
      if (bit != 0)
        for (TypeSimpleZYVRessource& tableau : temporaire)
          MarquerPlaces(tableau, dispo->FContenu.PlaceDebut, dispo->FContenu.PlaceFin, bit);
      return false;
    });
  }
  for (size_t i = 0; i < 2; ++i) {
    if (AZYV[i].size() < temporaire[i].size()) AZYV[i].resize(temporaire[i].size(), 0);
    for (size_t place = 0; place < temporaire[i].size(); ++place) {
      uint32_t& cible = AZYV[i][place];
      const uint32_t t = temporaire[i][place];
      if (APremierCours)
        cible = t | CaseZyvCoursSerie;
      else if ((cible & ~CaseZyvCoursSerie) != (t & ~CaseZyvCoursSerie))
        cible = (t | cible) & ~CaseZyvCoursSerie;
    }
  }
}

bool PlaceIndisponiblePourRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                    const TypeDomaine& ADomaine, bool AAvecSouples, uint32_t APlace) {
  TXiDisponibilite& dispos = *ABase.FDisponibilite;
  const auto premier = static_cast<unsigned>(AAvecSouples ? TypeGenreDisponibilite::GD_IndisponibiliteSouple
                                                          : TypeGenreDisponibilite::GD_IndisponibiliteDure);
  // Relies on the declaration order of the enumeration: every kind from the first one chosen up to
  // `GD_Priorite2` is tried, so an entry of that last kind also makes the answer true. The walk
  // stops at the first entry containing the place, both ends included: 10 to 14 covers 14 but not
  // 15.
  for (unsigned genre = premier; genre <= static_cast<unsigned>(TypeGenreDisponibilite::GD_Priorite2); ++genre)
    if (ParcoursDisponibilitesDuGenreDeRessource(
            ABase, AGenre, ANumero, static_cast<TypeGenreDisponibilite>(genre), false, ADomaine, false, [&] {
              const auto* d = dispos.GetArticle(dispos.NumArticleCourant());
              return d && d->FContenu.PlaceDebut <= APlace && APlace <= d->FContenu.PlaceFin;
            }))
      return true;
  return false;
}

// ---------------------------------------------------------------------------------------------------------
// Raw blocks

uint32_t* AllouerBlocZYV(size_t ANombreCases) { return new uint32_t[ANombreCases](); }

// Accepts null, and leaves null behind so that a second call does nothing. The block must come
// from new[], as `AllouerBlocZYV` makes it.
void LibererBlocZYV(uint32_t*& ABloc) {
  delete[] ABloc;
  ABloc = nullptr;
}

// Tests for null only; offset and length must lie within the block, whose size isn't stored
// anywhere.
void ViderPartieBlocZYV(uint32_t* ABloc, size_t ADecalage, size_t ANombreCases) {
  if (ABloc) std::fill_n(ABloc + ADecalage, ANombreCases, 0u);
}

// Overwrites both pointers without freeing them, so blocks already held must be released first.
// The caller owns the new, zeroed ones.
void AllouerPaireBlocsZYV(TypeZYVRessourceBrut& AZYV, size_t ANombreCases) {
  for (uint32_t*& bloc : AZYV) bloc = AllouerBlocZYV(ANombreCases);
}

void LibererPaireBlocsZYV(TypeZYVRessourceBrut& AZYV) {
  for (uint32_t*& bloc : AZYV) LibererBlocZYV(bloc);
}

// Sized on the current base, not on one passed in. Without a base or grid both pointers become
// null, which the emptying and freeing functions accept.
void AllouerZYVRessource(TypeZYVRessourceBrut& AZYV) {
  const TBaseXiZYV* base = BaseZyvCourante();
  const auto* grille = base ? base->FParametresGrille : nullptr;
  if (grille)
    AllouerPaireBlocsZYV(AZYV, grille->PlacesParSemaine());
  else
    AZYV = {nullptr, nullptr};
}

// Same contract as `AllouerZYVRessource`, but the blocks hold the grid's number of bitsets per
// week instead of one word per place, so the two kinds can't be indexed alike.
void AllouerZYVRessourceBitsets(TypeZYVRessourceBrut& AZYV) {
  const TBaseXiZYV* base = BaseZyvCourante();
  const auto* grille = base ? base->FParametresGrille : nullptr;
  if (grille)
    AllouerPaireBlocsZYV(AZYV, grille->BitsetsParSemaine());
  else
    AZYV = {nullptr, nullptr};
}

// Serves both kinds of pair, since delete[] needs no size.
void LibererZYVRessource(TypeZYVRessourceBrut& AZYV) { LibererPaireBlocsZYV(AZYV); }

// ---------------------------------------------------------------------------------------------------------
// Colours

bool ModeAccessibiliteCouleurs() {
  // Looked up at each call, so a changed setting applies to the next colour asked for. Without the
  // extension the standard colours are used.
  const IPtr<IOptionsCouleurs> options =
      Supports<IOptionsCouleurs>(TSingletonDictionnaireExtensions::GetExtension(IOptionsCouleurs::IID));
  return options && options->GetAccessibilite();
}

uint32_t CouleurIndisponibilite() { return ModeAccessibiliteCouleurs() ? 0x000099 : 0x0000FF; }
uint32_t CouleurVoeu() { return ModeAccessibiliteCouleurs() ? 0x00CC00 : 0x008000; }
uint32_t CouleurIndisponibiliteSouple() { return ModeAccessibiliteCouleurs() ? 0x00CCFF : 0x00BFFF; }
// The grid colours differ from the three above only for wishes and soft unavailabilities, and only
// with accessibility off.
uint32_t CouleurIndisponibiliteGrille() { return ModeAccessibiliteCouleurs() ? 0x000099 : 0x0000FF; }
uint32_t CouleurVoeuGrille() { return ModeAccessibiliteCouleurs() ? 0x00CC00 : 0x00FF00; }
uint32_t CouleurIndisponibiliteSoupleGrille() { return ModeAccessibiliteCouleurs() ? 0x00CCFF : 0x00FFFF; }

}  // namespace nv

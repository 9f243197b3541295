/*
 * Turns the precisions entered on a complex course into one flat request, checks it against the
 * split mode, sends it to the complex-course service and marks the groups that come back as
 * extracted. Both constructors fill the same record FVal, whose group entries point by index into
 * its tables of pupil resources and of parts to create. CreerSeancesDepuisInfo runs no check of
 * its own, so ValiderInfoGeneration has to be called before it when the mode rules matter. A
 * separate path, on the current base, decides whether a session needs a final group and asks the
 * same service for it.
 */
#include "engine/domain/info_generation_seances.h"

#include <set>
#include <utility>

#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "engine/domain/extraction.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/saisies_precision.h"
#include "model/params/parametres_ressources.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using GAP = TypeGenreGenerationAutomatiquePartie;

// The translated text of a key; the key itself when the dictionary has no text for it, so that the
// error never goes out empty.
[[noreturn]] void LeverCle(const char* ACle) {
  std::string texte = TexteTraduit(ACle);
  throw ERepartitionCoursComplexe(texte.empty() ? std::string(ACle) : std::move(texte));
}

// MatiereLiee holds either a subject or a special code, told apart by its value as a signed
// number: 0 and -1 to -4 are codes, the rest goes through the default case.
TypeInfoPartie InfoDePartieGeneree(const TypePartieGeneree& APartie) {
  TypeInfoPartie info;
  info.PrefixePartie = APartie.PrefixePartie;
  info.NoClasseMere = APartie.ClasseMere;
  info.NoPartition = APartie.Partition;
  switch (static_cast<int32_t>(APartie.MatiereLiee)) {
    case 0: info.GenreAuto = GAP::GAPAutre, info.ValeurAuto = 0; break;
    case -1: info.GenreAuto = GAP::GAPDedoublement, info.ValeurAuto = 1; break;
    case -2: info.GenreAuto = GAP::GAPDedoublement, info.ValeurAuto = 2; break;
    // The values run in the opposite direction to the pair above: -3 gives 2 and -4 gives 1,
    // whereas -1 gives 1 and -2 gives 2.
    case -3: info.GenreAuto = GAP::GAPFillesGarcons, info.ValeurAuto = 2; break;
    case -4: info.GenreAuto = GAP::GAPFillesGarcons, info.ValeurAuto = 1; break;
    // The value itself is kept as the subject: 57 gives GAPMatiere with 57.
    default: info.GenreAuto = GAP::GAPMatiere, info.ValeurAuto = APartie.MatiereLiee; break;
  }
  return info;
}

}  // namespace

// Takes tables already built and checks nothing: the indexes held by the group precisions must
// already match the positions in ATabRessEleves and ATabPartiesACreer.
TInfoGenerationSeances::TInfoGenerationSeances(uint32_t ANoCoursRacine, const TypeDomaine& ADomaine,
                                               TypeModeRepartitionCours AMode, TTabInfoPartition ATabPartitionsACreer,
                                               TTabInfoPartie ATabPartiesACreer,
                                               TTabGenreRessourceEtNumero ATabRessEleves,
                                               TTabPrecisionProf APrecisionsProf,
                                               TTabPrecisionGroupe APrecisionsGroupe) {
  FVal.FNoCoursRacine = ANoCoursRacine;
  FVal.FDomaine = ADomaine;
  FVal.FMode = AMode;
  FVal.FTabPartitionsACreer = std::move(ATabPartitionsACreer);
  FVal.FTabPartiesACreer = std::move(ATabPartiesACreer);
  FVal.FTabRessEleves = std::move(ATabRessEleves);
  FVal.FPrecisionsProf = std::move(APrecisionsProf);
  FVal.FPrecisionsGroupe = std::move(APrecisionsGroupe);
}

// The order of the steps counts: teachers are entered before rooms, which look for their teacher's
// entry, and groups keep their order in APrec because CreerSeancesDepuisInfo pairs results with
// them by position.
TInfoGenerationFromPrecisions::TInfoGenerationFromPrecisions(TBaseXiZYV& ABase, const TPrecisionsCoursComplexe& APrec,
                                                             TypeModeRepartitionCours AMode) {
  FVal.FNoCoursRacine = APrec.CoursARepartir();
  FVal.FDomaine = APrec.Domaine();
  FVal.FMode = AMode;
  const TAssociationCardinalString& partitions = APrec.PartitionsAGenerer();
  for (int32_t i = 0; i < partitions.NombreCouples(); ++i) {
    // The key is the number of a course-resource relation, not of a class: the class is read
    // through the relation, the partition name with the key itself.
    const uint32_t rclasse = partitions.NiemeCle(i);
    TypeInfoPartition info;
    info.NoClasse = NumeroRessourceDeRelation(rclasse);
    info.NomTmp = partitions.GetValeur(rclasse);
    info.Genre = GenreDeNomPartition(ABase, info.NomTmp);
    FVal.FTabPartitionsACreer.push_back(std::move(info));
  }
  const uint32_t alternanceVide = ABase.FAlternance->NumeroArticleVide();
  const TAssociationCardinalCardinal& matieres = APrec.MatiereParRProf();
  for (int32_t i = 0; i < matieres.NombreCouples(); ++i) {
    const uint32_t rprof = matieres.NiemeCle(i);
    TypeRelationCoursRessource relation{};
    ABase.FRelationCoursRessource->TryGet(rprof, relation);
    TypePrecisionProf prof;
    prof.NoProf = relation.NumeroRessource;
    prof.NoMatiere = matieres.GetValeur(rprof);
    prof.NoPonderation = relation.NumeroPonderation;
    // The table's empty alternation is written as 0 in the request.
    prof.NoAlternance = relation.NumeroAlternance == alternanceVide ? 0 : relation.NumeroAlternance;
    FVal.FPrecisionsProf.push_back(std::move(prof));
  }
  // A room goes to the entry of its teacher; a room attached to a teacher that leads no group has no
  // entry and is left out of the request.
  const TAssociationCardinalCardinal& salles = APrec.RProfParRSalle();
  for (int32_t i = 0; i < salles.NombreCouples(); ++i) {
    const uint32_t rsalle = salles.NiemeCle(i);
    const uint32_t prof = NumeroRessourceDeRelation(salles.GetValeur(rsalle));
    // The search stops at the first entry of the teacher, so a teacher present twice gets the room
    // once, on the earlier entry.
    for (TypePrecisionProf& entree : FVal.FPrecisionsProf)
      if (entree.NoProf == prof) {
        entree.Salles.push_back(NumeroRessourceDeRelation(rsalle));
        break;
      }
  }
  for (int32_t i = 0; i < APrec.NbGroupesDePrecisions(); ++i) {
    const TGroupeDePrecision& groupe = APrec.GroupeDePrecision(i);
    TypePrecisionGroupe precision;
    precision.NomGroupePrecise = groupe.FNomGroupePrecise;
    precision.GroupeReutilise = groupe.FGroupeReutilise;
    // Appends the resource, then records its index, hence the size minus 1 after the push: the
    // third resource gets index 2. The flag true points into FTabRessEleves, false into
    // FTabPartiesACreer. Nothing is merged: a class used by two groups has two entries.
    const auto existante = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
      FVal.FTabRessEleves.push_back({AGenre, ANumero});
      precision.LstEleves.push_back({true, static_cast<int32_t>(FVal.FTabRessEleves.size()) - 1});
    };
    for (uint32_t r : groupe.FRRessourcesExclusives) {
      TypeGenreRessource genre;
      uint32_t numero;
      if (RessourceDeRelation(r, genre, numero)) existante(genre, numero);
    }
    // A class gives the group one part at most, and the sign of the solution says which: positive
    // is the number of an existing part, negative designates a part still to be created. A class
    // without a solution adds nothing to the group.
    const auto classe = [&](uint32_t ARClasse, bool APartager) {
      int32_t solution = 0;
      if (!(APartager ? groupe.SolutionPartage(ARClasse, solution) : groupe.SolutionDedoublement(ARClasse, solution)))
        return;
      if (solution > 0) {
        existante(G::PartieDivision, static_cast<uint32_t>(solution));
        return;
      }
      // Negative solutions count from -1: -1 is FPartiesGenerees[0], -3 is [2]. Zero designates no
      // part and is dropped below, as is a rank past the end.
      const size_t k = static_cast<size_t>(-solution - 1);
      if (solution == 0 || k >= groupe.FPartiesGenerees.size()) return;
      FVal.FTabPartiesACreer.push_back(InfoDePartieGeneree(groupe.FPartiesGenerees[k]));
      precision.LstEleves.push_back({false, static_cast<int32_t>(FVal.FTabPartiesACreer.size()) - 1});
    };
    for (uint32_t r : groupe.FRClassesAPartager) classe(r, true);
    for (uint32_t r : groupe.FRClassesADedoubler) classe(r, false);
    FVal.FPrecisionsGroupe.push_back(std::move(precision));
  }
}

// Compares the name, ignoring case, with the configured partition names; if two of them are equal,
// the earlier test wins. Without resource parameters the answer is GAPAutre.
TypeGenreGenerationAutomatiquePartie GenreDeNomPartition(TBaseXiZYV& ABase, const std::string& ANom) {
  TParametresRessources* ressources = ABase.FParametresRessources;
  if (!ressources) return GAP::GAPAutre;
  const TypeNommagePartie& nommage = ressources->NommagePartiesGenerees();
  if (EgauxSansCasse(ANom, nommage.FPartitionDedoublement)) return GAP::GAPDedoublement;
  if (EgauxSansCasse(ANom, nommage.FPartitionUnTiersDeuxTiers)) return GAP::GAPUnTiersDeuxTiers;
  if (EgauxSansCasse(ANom, nommage.FPartitionGarconsFilles)) return GAP::GAPFillesGarcons;
  return GAP::GAPAutre;
}

IPtr<IServiceCoursComplexe> GetServiceCoursComplexe(TBaseXiZYV& ABase) {
  return ABase.GetService<IServiceCoursComplexe>();
}

// Answers true when the mode's conditions hold and false only for rModeRepartitionQuelconque; a
// broken condition raises ERepartitionCoursComplexe instead. Nothing is modified.
bool ValiderInfoGeneration(TBaseXiZYV& ABase, const TInfoGenerationSeances& AInfo) {
  using M = TypeModeRepartitionCours;
  const TypeRawInfoGenerationSeances& info = AInfo.FVal;
  if (info.FPrecisionsProf.empty() || info.FPrecisionsGroupe.empty())
    throw ERepartitionCoursComplexe(MsgPrecisionsIncoherentes);
  TypeCours cours;
  if (!ABase.FCours->TryGet(info.FNoCoursRacine, cours)) throw ERepartitionCoursComplexe(MsgCoursARepartirInexistant);
  const size_t groupes = info.FPrecisionsGroupe.size();
  const bool quinzaines = cours.Periode == TypeGenrePeriode::SemaineAB;
  switch (info.FMode) {
    case M::rModeRepartitionQuelconque: return false;
    case M::rModeRepartitionStd: return true;
    case M::rModeRepartitionQuinzaines:
      if (!quinzaines) LeverCle(CleModeQPourCoursQ);
      if (groupes != 2) LeverCle(CleModeQRequiert2Groupes);
      return true;
    case M::rModeRepartitionAlternance: {
      // A single teacher needs a Duree of 2 whatever the number of groups; otherwise Duree must
      // reach the number of groups. With 3 groups, two teachers need 3 and one teacher needs 2.
      const size_t minimum = info.FPrecisionsProf.size() == 1 ? 2 : groupes;
      if (cours.Duree < minimum) LeverCle(CleDureeInsuffisantePourAlternance);
      return true;
    }
    case M::rModeRepartitionAlternanceQuinzaines:
      if (!quinzaines) LeverCle(CleModeQPourCoursQ);
      if (groupes != 2) LeverCle(CleModeQRequiert2Groupes);
      if (cours.Duree <= 1) LeverCle(CleDureeInsuffisantePourAlternance);
      return true;
  }
  // Reached only with a value outside the five modes, since each case returns or raises.
  throw ERepartitionCoursComplexe(MsgModeRepartitionIncoherent);
}

// Answers false, leaving APrec as it was, when the service is missing or refuses the request.
bool CreerSeancesDepuisInfo(TBaseXiZYV& ABase, const TInfoGenerationSeances& AInfo, TPrecisionsCoursComplexe& APrec) {
  IPtr<IServiceCoursComplexe> service = GetServiceCoursComplexe(ABase);
  if (!service) return false;
  const TypeRawInfoGenerationSeances& info = AInfo.FVal;
  TCardinalDynArray groupes, fils;
  if (!service->CreerSeancesCours(info.FNoCoursRacine, info.FDomaine, info.FMode, info.FTabPartitionsACreer,
                                  info.FTabPartiesACreer, info.FTabRessEleves, info.FPrecisionsProf,
                                  info.FPrecisionsGroupe, groupes, fils))
    return false;
  for (uint32_t groupe : groupes) ModifierEstExtraitGroupe(&ABase, groupe, true);
  // The i-th group returned is taken as the one made for the i-th precision, so this relies on the
  // service keeping the order of FPrecisionsGroupe. The loop stops at the shorter list, and a
  // group that cannot be read leaves its name unchanged.
  for (size_t i = 0; i < groupes.size() && i < static_cast<size_t>(APrec.NbGroupesDePrecisions()); ++i) {
    TypeGroupe groupe;
    if (ABase.FGroupe->TryGet(groupes[i], groupe))
      APrec.GroupeDePrecision(static_cast<int32_t>(i)).FNomGroupeGenere = groupe.Nom;
  }
  return true;
}

// Works on the current base and answers 0 when there is no base, no service or no group found;
// only a group found is marked.
uint32_t ChercherGroupeFinalCoursEtMarquer(uint32_t ANoSeance, const std::string& APrefixeRequis,
                                           uint32_t AMatiereCaracteristique) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  IPtr<IServiceCoursComplexe> service = GetServiceCoursComplexe(*base);
  if (!service) return 0;
  const uint32_t groupe = service->ChercherGroupeFinalCours(ANoSeance, APrefixeRequis, AMatiereCaracteristique);
  if (groupe != 0) ModifierEstExtraitGroupe(base, groupe, true);
  return groupe;
}

// Gathers the session's classes and class parts, both direct and through its groups' components,
// then decides from the counts. A missing base or session, or a parent course, answers false.
bool SeanceDemandeGroupeFinal(uint32_t ANoSeance, const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvCourante();
  TypeCours seance;
  if (!base || !base->FCours->TryGet(ANoSeance, seance) || seance.Parente == TypeParenteCours::CoursPere) return false;
  TypeNumerosParGenre ressources;
  RessourcesDeCoursParGenre(ANoSeance, false, false, ressources, ADomaine, false);
  EnsembleCardinal classes, parties;
  classes.AddValues(ressources[static_cast<size_t>(G::Classe)]);
  parties.AddValues(ressources[static_cast<size_t>(G::PartieDivision)]);
  const TCardinalDynArray& groupes = ressources[static_cast<size_t>(G::Groupe)];
  size_t sansComposante = 0;
  for (uint32_t groupe : groupes) {
    bool vide = true;
    ParcoursComposantesDeGroupe(*base, groupe, [&](TypeRessourceParcourue& AComposante) {
      vide = false;
      (AComposante.Genre == G::Classe ? classes : parties).Add(AComposante.Numero);
      return false;
    });
    // Groups without components are counted apart so that they weigh nothing in the result.
    if (vide) ++sansComposante;
  }
  // True when groups with components plus classes exceed one, or when there is a class part. One
  // class alone gives 1 < 1, false; two classes give 1 < 2, true; a group holding one class gives
  // 1 < 2, true; an empty group alone gives 2 < 1, false.
  return sansComposante + 1 < groupes.size() + static_cast<size_t>(classes.Count()) || parties.Count() != 0;
}

// Starts from an empty prefix and the session's own subject; only a child session refines them,
// from its parent's precisions and its sibling sessions.
uint32_t ChercherGroupeFinalSeance(uint32_t ANoSeance, const TypeDomaine& ADomaine) {
  if (!SeanceDemandeGroupeFinal(ANoSeance, ADomaine)) return 0;
  TBaseXiZYV* base = BaseZyvCourante();
  // The session is known to exist here, as the test above answers true only after reading it.
  const TypeCours seance = base->FCours->Get(ANoSeance);
  std::string prefixe;
  uint32_t matiere = seance.NumeroMatiere;
  if (seance.Parente == TypeParenteCours::CoursFils) {
    auto* requetes = base->FRequetesRessource;
    EnsembleCardinal saisies;
    TSauvegardeCourants sauvegarde({base->FSaisiePrecision});
    // The relations are those of the parent course, which carry the precisions. Numbers are
    // collected first and the records read afterwards, once the walks are over.
    for (uint32_t relation :
         base->FRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(seance.NumeroCoursPere, ADomaine))
      ParcoursSaisiesPrecisionDeRelation(relation, [&](void*) {
        saisies.Add(base->FSaisiePrecision->NumArticleCourant());
        return false;
      });
    for (uint32_t numero : saisies) {
      const TypeSaisiePrecision saisie = base->FSaisiePrecision->Get(numero);
      TypeGenreRessource genre;
      uint32_t prof;
      // RessourceDeRelation must come before the test on genre, because it fills genre and prof.
      if (saisie.FormePrecision != TypeFormePrecision::fpRessourcePrimaire ||
          !RessourceDeRelation(saisie.NumeroRelationCoursRessource, genre, prof) || genre != G::Professeur)
        continue;
      // The first precision whose teacher also takes part in this session gives the prefix; if
      // none does, the prefix stays empty.
      if (requetes &&
          requetes->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::Professeur, prof, ANoSeance, ADomaine, false)) {
        prefixe = saisie.NomGroupePrecise;
        break;
      }
    }
    ParcoursFilsDeCours(*base, seance.NumeroCoursPere, [&]() {
      // A subject shared with a sibling does not distinguish this session, so it is cleared: with
      // subject 12, a sibling also on 12 gives 0, while siblings on 15 leave 12.
      if (base->FCours->NumArticleCourant() != ANoSeance && base->FCours->ArticleCourant().NumeroMatiere == matiere)
        matiere = 0;
      return false;
    });
  }
  return ChercherGroupeFinalCoursEtMarquer(ANoSeance, prefixe, matiere);
}

// Covers the same two exception classes as the NV_SERIALISABLE lines at the end, so the two lists
// go together.
void DeclarerErreursCoursComplexe() {
  ENommageRessource::DeclarerMetaInfoClasse();
  ERepartitionCoursComplexe::DeclarerMetaInfoClasse();
}

}  // namespace nv

NV_SERIALISABLE(nv::ENommageRessource)
NV_SERIALISABLE(nv::ERepartitionCoursComplexe)

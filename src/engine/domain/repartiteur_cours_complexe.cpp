// The splitter of complex courses: its option, the pieces of a sharing search (solutions, ordering,
// exploration), the measures that order the two parts of a split partition, the modes possible for a
// course, and the analysis of a parent course's children.
#include "engine/domain/repartiteur_cours_complexe.h"

#include <algorithm>
#include <bit>
#include <set>
#include <tuple>
#include <utility>

#include "engine/domain/info_generation_seances.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parties_de_classe.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "engine/domain/salles.h"
#include "model/params/parametres_ressources.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"

namespace nv {

TypeOptionsCoursComplexes OptionsCoursComplexesCourantes = OptionsCoursComplexesParDefaut;

void LierOptionsCoursComplexes(TOptionsWrapper& AOptions, TypeModeLiaison AMode) {
  TypeOptionsCoursComplexes& o = OptionsCoursComplexesCourantes;
  const TypeOptionsCoursComplexes& d = OptionsCoursComplexesParDefaut;
  AOptions.AddSubTree("CoursComplexes");
  AOptions.Bind("CoursComplexes.LimiteNbPartiesCompletantPartition", o.LimiteNbPartiesCompletantPartition,
                d.LimiteNbPartiesCompletantPartition,
                "Ne pas réutiliser une partition s'il faut y créer plus de N nouvelles parties", AMode);
}

// --- Subjects of a part ---

void UTDiagnosticPartie::InclureMatiere(const TypeMatiereEtendue& AMatiere) {
  if (MatiereExclusive.EstVide())
    MatiereExclusive = AMatiere;
  else if (!(MatiereExclusive == AMatiere))
    MatiereExclusive = TypeMatiereEtendue::Plusieurs();
}

void UTDiagnosticPartie::GetVisibiliteProf(uint32_t AProf, bool& AMemeMatiere, bool& AAutreMatiere) const {
  const auto it = FVisibiliteParProf.find(AProf);
  const uint32_t bits = it == FVisibiliteParProf.end() ? 0 : it->second;
  AMemeMatiere = (bits & VoitMemeMatiere) != 0;
  AAutreMatiere = (bits & VoitAutreMatiere) != 0;
}

// --- Solutions of a sharing ---

using R = TRepartiteurCoursComplexe;

int32_t R::PoidsCompatibilite(TypeCompatibilitePartieProf ANiveau) {
  switch (ANiveau) {
    case rCompatibleMatiereExclusiveVoyantProf: return 1000;
    case rCompatibleMatiereExclusive: return 100;
    case rCompatibleVoyantProfMemeMatiere: return 10;
    case rCompatibleNomDeMatiere: return 1;
    case rIncompatibleVoyantAutreMatiere: return -1;
  }
  return 0;
}

void R::TSolutionPartitionPartage::Assign(const TSolutionPartitionPartage& ASource) {
  NbGroupesResolus = ASource.NbGroupesResolus;
  ChoixParties = ASource.ChoixParties;
  CompatibilitesParties = ASource.CompatibilitesParties;
}

int32_t R::TSolutionPartitionPartage::NbProfsAffectes() const {
  int32_t nombre = 0;
  const int32_t resolus = std::min<int32_t>(NbGroupesResolus, static_cast<int32_t>(ChoixParties.size()));
  for (int32_t i = 0; i < resolus; ++i)
    if (ChoixParties[i] != 0) ++nombre;
  return nombre;
}

bool R::TSolutionPartitionPartage::ToutesPartiesReutiliseesOntCompatibiliteMax() const {
  for (size_t i = 0; i < ChoixParties.size(); ++i)
    if (ChoixParties[i] != 0 && ChoixParties[i] != ChoixSansPartie &&
        CompatibilitesParties[i] != rCompatibleMatiereExclusiveVoyantProf)
      return false;
  return true;
}

int32_t R::TSolutionPartitionPartage::GetSignature(int32_t ANbGroupes) const {
  const int32_t nouvelles = ANbGroupes - NbProfsAffectes();
  if (nouvelles > OptionsCoursComplexesCourantes.LimiteNbPartiesCompletantPartition) return -1;
  if (nouvelles > 0 && !ToutesPartiesReutiliseesOntCompatibiliteMax()) return -1;
  int32_t signature = 0;
  for (size_t i = 0; i < ChoixParties.size(); ++i)
    if (ChoixParties[i] != 0 && ChoixParties[i] != ChoixSansPartie)
      signature += PoidsCompatibilite(CompatibilitesParties[i]);
  return signature;
}

// --- Modes ---

TypeModesRepartitionCours R::ModesRepartitionPossibles(TypeGenrePeriode APeriode, uint32_t ADuree, int32_t ANbGroupes,
                                                       int32_t ANbProfsPrimaires) {
  using M = TypeModeRepartitionCours;
  TypeModesRepartitionCours modes{M::rModeRepartitionStd, M::rModeRepartitionAlternance};
  if (APeriode == TypeGenrePeriode::SemaineAB && ANbGroupes == 2)
    modes = {M::rModeRepartitionStd, M::rModeRepartitionQuinzaines, M::rModeRepartitionAlternance,
             M::rModeRepartitionAlternanceQuinzaines};
  if (!(ADuree > 1 && static_cast<int64_t>(ADuree) >= ANbGroupes)) {
    modes.Exclure(M::rModeRepartitionAlternance);
    modes.Exclure(M::rModeRepartitionAlternanceQuinzaines);
  }
  if (ANbProfsPrimaires == 1) modes.Exclure(M::rModeRepartitionAlternanceQuinzaines);
  return modes;
}

TypeModesRepartitionCours R::ModesRepartitionPossibles(const TPrecisionsCoursComplexe& APrecisions) {
  TBaseXiZYV* base = BaseZyvCourante();
  const auto* article = base ? base->FCours->GetArticle(APrecisions.CoursARepartir()) : nullptr;
  // A missing course reads as an empty record (no duration): the standard mode only.
  const TypeCours cours = article ? article->FContenu : TypeCours{};
  return ModesRepartitionPossibles(cours.Periode, cours.Duree, APrecisions.NbGroupesDePrecisions(),
                                   APrecisions.NbProfsPrimaires());
}

// --- The two parts of a split partition ---

bool R::EchangerPartiesDedoublement(const TypeMesurePartieDedoublement& AP1, const TypeMesurePartieDedoublement& AP2) {
  if (AP1.S1 > AP2.S1 && AP1.S2 <= AP2.S2) return true;
  if (AP2.S2 > AP1.S2 && AP2.S1 <= AP1.S1) return true;
  if (AP1.S2 > AP2.S2 && AP1.S1 <= AP2.S1) return false;
  if (AP2.S1 > AP1.S1 && AP2.S2 <= AP1.S2) return false;
  if (AP1.T1 == 0 && AP1.T2 > 0) return true;
  if (AP2.T2 == 0 && AP2.T1 > 0) return true;
  if (AP1.T2 == 0 && AP1.T1 > 0) return false;
  if (AP2.T1 == 0 && AP2.T2 > 0) return false;
  return AP1.T1 > AP2.T1 && AP1.T2 <= AP2.T2;
}

TypeMesurePartieDedoublement R::MesurerPartieDedoublement(uint32_t APartie, const TypeDomaine& ASemaines,
                                                          uint32_t ACoursARepartir, uint32_t AProf1, uint32_t AMatiere1,
                                                          uint32_t AProf2, uint32_t AMatiere2) {
  TypeMesurePartieDedoublement mesure;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return mesure;
  TXiCours& tableCours = *base->FCours;
  TXiRelationCoursRessource& relations = *base->FRelationCoursRessource;
  std::set<uint32_t> lecons;
  ParcoursCoursDeRessourceSurDomaine(*base, TypeGenreRessource::PartieDivision, APartie,
                                     TypeStatutCours::EnseignementNormal, ASemaines, {}, [&] {
                                       lecons.insert(tableCours.NumArticleCourant());
                                       return false;
                                     });
  for (uint32_t numero : lecons) {
    const TypeCours& lecon = tableCours.Get(numero);
    if (lecon.Parente == TypeParenteCours::CoursPere) continue;
    if (lecon.Parente == TypeParenteCours::CoursFils && lecon.NumeroCoursPere == ACoursARepartir) continue;
    const bool quinzaine = lecon.Periode != TypeGenrePeriode::SemaineAB;
    const auto nombre = [quinzaine](const TypeDomaine& AW) {
      const int n = std::popcount(AW.ValeurMasquee());
      return static_cast<uint32_t>(quinzaine ? n / 2 : n);
    };
    const TypeDomaine semainesLecon = ASemaines * lecon.DomainePotentiel;
    TypeDomaine comptees;
    for (uint32_t relation : relations.NumerosArticlesDeCoursNumero(numero)) {
      const TypeRelationCoursRessource& r = relations.Get(relation);
      if (r.GenreRessource != TypeGenreRessource::Professeur) continue;
      const TypeDomaine w = semainesLecon * r.DomaineRelation;
      if (AProf1 != 0 && r.NumeroRessource == AProf1) mesure.T1 += nombre(w);
      if (AProf2 != 0 && r.NumeroRessource == AProf2) mesure.T2 += nombre(w);
      const bool matiere1 = AMatiere1 != 0 && r.NumeroMatiere == AMatiere1;
      const bool matiere2 = AMatiere2 != 0 && r.NumeroMatiere == AMatiere2;
      if (matiere1) mesure.S1 += nombre(w);
      if (matiere2) mesure.S2 += nombre(w);
      if (matiere1 || matiere2) comptees = comptees + w;
    }
    const TypeDomaine reste = semainesLecon - comptees;
    if (AMatiere1 != 0 && lecon.NumeroMatiere == AMatiere1) mesure.S1 += nombre(reste);
    if (AMatiere2 != 0 && lecon.NumeroMatiere == AMatiere2) mesure.S2 += nombre(reste);
  }
  return mesure;
}

// --- Compatibilities ---

void R::ViderCompatibilites() {
  for (auto& niveau : FCompatibilites) niveau.clear();
}

void R::AjouterCompatibilite(uint32_t AProf, uint32_t APartie, TypeCompatibilitePartieProf ANiveau) {
  std::vector<uint32_t>& parties = FCompatibilites[ANiveau][AProf];
  const auto it = std::lower_bound(parties.begin(), parties.end(), APartie);
  if (it == parties.end() || *it != APartie) parties.insert(it, APartie);
}

R::TypeCompatibilitePartieProf R::MeilleurNiveau(uint32_t AProf) const {
  if (AProf != 0)
    for (int32_t niveau = 0; niveau < NombreNiveauxCompatibilite; ++niveau)
      if (FCompatibilites[niveau].count(AProf) != 0) return static_cast<TypeCompatibilitePartieProf>(niveau);
  return rIncompatibleVoyantAutreMatiere;
}

// --- The sharing search ---

namespace {

void TriRapide(std::vector<int32_t>& APositions, std::span<const int32_t> ACles, int32_t ABas, int32_t AHaut) {
  int32_t i = ABas, j = AHaut;
  const int32_t pivot = ACles[APositions[(ABas + AHaut) / 2]];
  do {
    while (ACles[APositions[i]] < pivot) ++i;
    while (ACles[APositions[j]] > pivot) --j;
    if (i <= j) {
      std::swap(APositions[i], APositions[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (ABas < j) TriRapide(APositions, ACles, ABas, j);
  if (i < AHaut) TriRapide(APositions, ACles, i, AHaut);
}

bool PartiesLiees(TBaseXiZYV& ABase, uint32_t AA, uint32_t AB) {
  TXiRelationPartiesDeClasse& liens = *ABase.FRelationPartiesDeClasse;
  return liens.GetArticle(liens.NumeroArticleDeParties1Et2(AA, AB)) != nullptr ||
         liens.GetArticle(liens.NumeroArticleDeParties1Et2(AB, AA)) != nullptr;
}

// The parts of the partition in creation order.
std::vector<uint32_t> PartiesDePartitionParCreation(TBaseXiZYV& ABase, uint32_t APartition) {
  std::vector<uint32_t> parties;
  TypeIter<TypePartieDeClasse> partie = ABase.FPartieDeClasse->FIndexCreation->FromStart();
  while (partie.Suivant())
    if (partie.FArticle->FContenu.NumeroPartition == APartition) parties.push_back(partie.Numero());
  return parties;
}

int32_t NombreChoixNonNuls(const R::TSolutionPartitionPartage& ASolution) {
  return static_cast<int32_t>(std::count_if(ASolution.ChoixParties.begin(), ASolution.ChoixParties.end(),
                                            [](uint32_t AChoix) { return AChoix != 0; }));
}

}  // namespace

std::vector<int32_t> R::OrdonnerPositions(std::span<const int32_t> ACles) {
  std::vector<int32_t> positions(ACles.size());
  for (size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int32_t>(i);
  if (positions.size() > 1) TriRapide(positions, ACles, 0, static_cast<int32_t>(positions.size()) - 1);
  return positions;
}

struct R::TExploration {
  std::vector<int32_t> Ordre;
  std::span<const uint32_t> Profs;
  std::set<uint32_t> Candidates;
  std::set<uint32_t> Prises;
  TSolutionPartitionPartage Courante;
  int32_t Compteur = 0;
  bool Arret = false;
};

bool R::Explorer(TExploration& AExploration, int32_t AProfondeur, TSolutionPartitionPartage& ARetenue) {
  TSolutionPartitionPartage& courante = AExploration.Courante;
  const int32_t n = static_cast<int32_t>(AExploration.Ordre.size());
  if (AProfondeur == n) {
    ARetenue.Assign(courante);
    return true;
  }
  const int32_t groupe = AExploration.Ordre[AProfondeur];
  const uint32_t prof = AExploration.Profs[groupe];
  courante.NbGroupesResolus = AProfondeur + 1;
  if (prof == 0) {
    courante.ChoixParties[groupe] = ChoixSansPartie;
    courante.CompatibilitesParties[groupe] = rIncompatibleVoyantAutreMatiere;
    return Explorer(AExploration, AProfondeur + 1, ARetenue);
  }
  // The free candidate parts listed under the teacher, level by level, each once; then a new part.
  std::vector<std::pair<uint32_t, TypeCompatibilitePartieProf>> choix;
  std::set<uint32_t> offertes;
  for (int32_t niveau = 0; niveau < rIncompatibleVoyantAutreMatiere; ++niveau) {
    const auto it = FCompatibilites[niveau].find(prof);
    if (it == FCompatibilites[niveau].end()) continue;
    for (uint32_t partie : it->second)
      if (AExploration.Candidates.count(partie) != 0 && AExploration.Prises.count(partie) == 0 &&
          offertes.insert(partie).second)
        choix.emplace_back(partie, static_cast<TypeCompatibilitePartieProf>(niveau));
  }
  choix.emplace_back(0, rIncompatibleVoyantAutreMatiere);

  TSolutionPartitionPartage meilleure(n);
  bool aRetenu = false;
  for (const auto& [partie, niveau] : choix) {
    courante.ChoixParties[groupe] = partie;
    courante.CompatibilitesParties[groupe] = niveau;
    courante.NbGroupesResolus = AProfondeur + 1;
    if (partie != 0) AExploration.Prises.insert(partie);
    TSolutionPartitionPartage recue(n);
    const bool complete = Explorer(AExploration, AProfondeur + 1, recue);
    if (partie != 0) AExploration.Prises.erase(partie);
    if (AExploration.Arret) return false;
    if (complete) {
      ++AExploration.Compteur;
      if (NombreChoixNonNuls(recue) == n) {
        ARetenue.Assign(recue);
        return true;
      }
      if (!aRetenu || NombreChoixNonNuls(recue) > NombreChoixNonNuls(meilleure)) {
        meilleure.Assign(recue);
        aRetenu = true;
      }
    }
    if (AExploration.Compteur > LimiteEssaisPartage) {
      AExploration.Arret = true;
      return false;
    }
  }
  if (aRetenu) ARetenue.Assign(meilleure);
  return aRetenu;
}

bool R::ChercherSolutionPartition(uint32_t APartition, std::span<const uint32_t> AProfsParGroupe,
                                  const EnsembleCardinal& APartiesExclues, TSolutionPartitionPartage& ASolution) {
  const int32_t n = static_cast<int32_t>(AProfsParGroupe.size());
  ASolution = TSolutionPartitionPartage(n);
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || n == 0) return false;
  TExploration exploration;
  exploration.Profs = AProfsParGroupe;
  exploration.Courante = TSolutionPartitionPartage(n);
  // The parts of the partition in creation order, a part linked to one already taken left out.
  std::vector<uint32_t> prises;
  for (uint32_t numero : PartiesDePartitionParCreation(*base, APartition)) {
    if (std::any_of(prises.begin(), prises.end(), [&](uint32_t APrise) { return PartiesLiees(*base, APrise, numero); }))
      continue;
    prises.push_back(numero);
  }
  for (uint32_t numero : prises)
    if (!APartiesExclues.Contains(numero)) exploration.Candidates.insert(numero);

  std::vector<int32_t> niveaux(n);
  for (int32_t g = 0; g < n; ++g) niveaux[g] = MeilleurNiveau(AProfsParGroupe[g]);
  if (FOptions.Contient(TypeOptionRepartition::rIgnorerCousins)) {
    exploration.Ordre.resize(n);
    for (int32_t g = 0; g < n; ++g) exploration.Ordre[g] = g;
  } else {
    exploration.Ordre = OrdonnerPositions(niveaux);
  }

  TSolutionPartitionPartage trouvee(n);
  const bool complete = Explorer(exploration, 0, trouvee);
  ASolution.CompteurEssais = exploration.Compteur;
  if (exploration.Arret || !complete) return false;
  ASolution.Assign(trouvee);
  ASolution.NbGroupesResolus = n;
  return ASolution.NbProfsAffectes() > 0;
}

// --- Parent courses ---

TypeHomogeneiteCours R::AnalyserCoursPere(uint32_t ACoursPere) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return {};
  const auto* articlePere = base->FCours->GetArticle(ACoursPere);
  if (!articlePere) return {};
  const TypeCours pere = articlePere->FContenu;
  const auto periodes = [](TypeGenrePeriode APeriode) {
    return APeriode == TypeGenrePeriode::SemaineAB
               ? std::vector<TypeGenrePeriode>{TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB}
               : std::vector<TypeGenrePeriode>{APeriode};
  };
  const auto ressources = [&](uint32_t ACours) {
    std::vector<std::pair<TypeGenreRessource, uint32_t>> liste;
    ParcoursRessourcesDeCoursSurDomaine(*base, ACours, TypeDomaine::DomainePlein(), {},
                                        [&](TypeRessourceParcourue& ARessource) {
                                          liste.emplace_back(ARessource.Genre, ARessource.Numero);
                                          return false;
                                        });
    return liste;
  };
  using Cle = std::tuple<TypeGenreRessource, TypeGenrePeriode, uint32_t>;
  std::map<Cle, std::set<uint32_t>> couverts;
  std::vector<uint32_t> fils;
  ParcoursFilsDeCours(
      *base, ACoursPere,
      [&] {
        fils.push_back(base->FCours->NumArticleCourant());
        return false;
      },
      nullptr);
  for (uint32_t numeroFils : fils) {
    const TypeCours& f = base->FCours->Get(numeroFils);
    const auto periodesFils = periodes(f.Periode);
    for (const auto& [genre, numero] : ressources(numeroFils)) {
      if (genre == TypeGenreRessource::Groupe) continue;
      for (uint64_t creneau = f.Place; creneau < uint64_t{f.Place} + f.Duree && creneau < pere.Duree; ++creneau)
        for (TypeGenrePeriode periode : periodesFils)
          couverts[Cle{genre, periode, static_cast<uint32_t>(creneau)}].insert(numero);
    }
  }
  const auto contient = [&](TypeGenreRessource AGenre, TypeGenrePeriode APeriode, uint32_t ACreneau, uint32_t ANumero) {
    const auto it = couverts.find(Cle{AGenre, APeriode, ACreneau});
    return it != couverts.end() && it->second.count(ANumero) != 0;
  };
  for (const auto& [genre, numero] : ressources(ACoursPere)) {
    if (genre == TypeGenreRessource::Groupe) continue;
    for (TypeGenrePeriode periode : periodes(pere.Periode))
      for (uint32_t creneau = 0; creneau < pere.Duree; ++creneau) {
        if (contient(genre, periode, creneau, numero)) continue;
        bool parPartition = false;
        if (genre == TypeGenreRessource::Classe)
          for (uint32_t partition : base->FPartition->NumerosArticlesDeClasseNumero(numero)) {
            const TCardinalDynArray parties = base->FPartieDeClasse->NumerosArticlesDePartitionNumero(partition);
            if (!parties.empty() && std::all_of(parties.begin(), parties.end(), [&](uint32_t APartie) {
                  return contient(TypeGenreRessource::PartieDivision, periode, creneau, APartie);
                })) {
              parPartition = true;
              break;
            }
          }
        if (!parPartition) return {};
      }
  }
  TypeHomogeneiteCours homogeneite{TypeHomogeneite::hHomogeneOccupation};
  const uint32_t sitePere = NumeroSiteDeCours(ACoursPere, TypeDomaine::DomainePlein());
  if (std::all_of(fils.begin(), fils.end(),
                  [&](uint32_t AFils) { return NumeroSiteDeCours(AFils, TypeDomaine::DomainePlein()) == sitePere; }))
    homogeneite.Inclure(TypeHomogeneite::hHomogeneSite);
  if (std::all_of(fils.begin(), fils.end(),
                  [&](uint32_t AFils) { return base->FCours->Get(AFils).NumeroMatiere == pere.NumeroMatiere; }))
    homogeneite.Inclure(TypeHomogeneite::hHomogeneMatiere);
  return homogeneite;
}

// --- The solver ---

namespace {

using M = TypeModeRepartitionCours;

const TypeRelationCoursRessource* RelationDe(TBaseXiZYV& ABase, uint32_t ARelation) {
  const auto* article = ABase.FRelationCoursRessource->GetArticle(ARelation);
  return article ? &article->FContenu : nullptr;
}

uint32_t RessourceDeRelation(TBaseXiZYV& ABase, uint32_t ARelation) {
  const TypeRelationCoursRessource* relation = RelationDe(ABase, ARelation);
  return relation ? relation->NumeroRessource : 0;
}

bool MatiereRenseignee(TBaseXiZYV& ABase, uint32_t AMatiere) {
  return AMatiere != 0 && AMatiere != ABase.FMatiere->NumeroArticleVide();
}

bool ModeParAlternanceOuQuinzaines(M AMode) {
  return AMode == M::rModeRepartitionQuinzaines || AMode == M::rModeRepartitionAlternance ||
         AMode == M::rModeRepartitionAlternanceQuinzaines;
}

bool PartitionGeneree(TypeGenreGenerationAutomatiquePartie AGeneration) {
  using GAP = TypeGenreGenerationAutomatiquePartie;
  return AGeneration == GAP::GAPDedoublement || AGeneration == GAP::GAPUnTiersDeuxTiers ||
         AGeneration == GAP::GAPFillesGarcons;
}

// The parts the groups chose so far for a class relation (sharing or splitting solutions), ascending;
// the generated parts (negative solutions) left out.
std::vector<uint32_t> PartiesChoisies(const TPrecisionsCoursComplexe& APrecisions, uint32_t ARClasse, bool APartage) {
  std::set<uint32_t> parties;
  for (int32_t i = 0; i < APrecisions.NbGroupesDePrecisions(); ++i) {
    const TGroupeDePrecision& groupe = APrecisions.GroupeDePrecision(i);
    int32_t partie = 0;
    const bool resolue =
        APartage ? groupe.SolutionPartage(ARClasse, partie) : groupe.SolutionDedoublement(ARClasse, partie);
    if (resolue && partie > 0) parties.insert(static_cast<uint32_t>(partie));
  }
  return {parties.begin(), parties.end()};
}

// Two chosen parts of the class are linked, or (for a partially resolved class) not all in one partition.
bool ChoixIncoherents(TBaseXiZYV& ABase, const std::vector<uint32_t>& AParties, bool APartiellementResolue) {
  for (size_t i = 0; i < AParties.size(); ++i)
    for (size_t j = i + 1; j < AParties.size(); ++j)
      if (PartiesLiees(ABase, AParties[i], AParties[j])) return true;
  if (APartiellementResolue)
    for (uint32_t partie : AParties)
      if (PartitionDePartieNumero(partie) != PartitionDePartieNumero(AParties.front())) return true;
  return false;
}

}  // namespace

std::vector<int32_t> R::GroupesPartageant(uint32_t ARClasse) const {
  std::vector<int32_t> groupes;
  for (int32_t i = 0; i < FPrecisions->NbGroupesDePrecisions(); ++i)
    if (FPrecisions->GroupeDePrecision(i).FRClassesAPartager.Contains(ARClasse)) groupes.push_back(i);
  return groupes;
}

std::vector<int32_t> R::GroupesDedoublant(uint32_t ARClasse) const {
  std::vector<int32_t> groupes;
  for (int32_t i = 0; i < FPrecisions->NbGroupesDePrecisions(); ++i)
    if (FPrecisions->GroupeDePrecision(i).FRClassesADedoubler.Contains(ARClasse)) groupes.push_back(i);
  return groupes;
}

TypeResultatRepartition R::Repartir(TPrecisionsCoursComplexe& APrecisions, TypeModeRepartitionCours AMode,
                                    TypeOptionsRepartition AOptions, TObject* AProgression) {
  using Res = TypeResultatRepartition;
  Res resultat = Res::rRepartitionOK;
  try {
    const TypeRepartissabilites diagnostic = APrecisions.AnalyserRepartissabilite();
    if (!diagnostic.EstVide())
      resultat = diagnostic == TypeRepartissabilites{TypeRepartissabilite::rRessourceSansProf}
                     ? Res::rRepartitionIncomplete
                     : Res::rRepartitionImpossibleMauvaisesPrecisions;
    if (!ModesRepartitionPossibles(APrecisions).Contient(AMode)) resultat = Res::rRepartitionImpossibleModeInterdit;
    if (resultat == Res::rRepartitionImpossibleMauvaisesPrecisions ||
        resultat == Res::rRepartitionImpossibleModeInterdit)
      return resultat;
    FOptions = AOptions;
    FPrecisions = &APrecisions;
    FMode = AMode;
    FProgression = AProgression;
    if (!FOptions.Contient(TypeOptionRepartition::rIgnorerCousins)) CalculerCompatibilites();
    if (!Resoudre()) resultat = Res::rRepartitionIncomplete;
  } catch (...) {
    resultat = Res::rRepartitionImpossibleException;
  }
  FPrecisions = nullptr;
  return resultat;
}

void R::CalculerCompatibilites() {
  ViderCompatibilites();
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  const bool generiques = FOptions.Contient(TypeOptionRepartition::rUtiliserMatieresGeneriques);
  const uint32_t coursARepartir = FPrecisions->CoursARepartir();
  const TypeCours& cours = base->FCours->Get(coursARepartir);
  const TypeDomaine& semaines = FPrecisions->Domaine();

  // Teacher -> extended subject, and the candidate parts: every part of every shared class.
  std::map<uint32_t, TypeMatiereEtendue> profs;
  std::set<uint32_t> candidates;
  for (int32_t i = 0; i < FPrecisions->NbGroupesDePrecisions(); ++i) {
    const TGroupeDePrecision& groupe = FPrecisions->GroupeDePrecision(i);
    const uint32_t prof = RessourceDeRelation(*base, groupe.FRProfPrimaire);
    if (prof != 0)
      profs[prof] = {generiques ? static_cast<int32_t>(cours.NumeroMatiere) : 0,
                     static_cast<int32_t>(FPrecisions->MatiereDuGroupe(i))};
    for (uint32_t rclasse : groupe.FRClassesAPartager)
      for (uint32_t partie : base->FPartieDeClasse->NumerosArticlesDeClasseNumero(RessourceDeRelation(*base, rclasse)))
        candidates.insert(partie);
  }
  const auto nombreProfsDeMatiere = [&](const TypeMatiereEtendue& AMatiere) {
    return std::count_if(profs.begin(), profs.end(), [&](const auto& AProf) { return AProf.second == AMatiere; });
  };

  TXiCours& tableCours = *base->FCours;
  TXiRelationCoursRessource& relations = *base->FRelationCoursRessource;
  for (uint32_t partie : candidates) {
    UTDiagnosticPartie diagnostic;
    std::set<uint32_t> lecons;
    ParcoursCoursDeRessourceSurDomaine(*base, TypeGenreRessource::PartieDivision, partie,
                                       TypeStatutCours::EnseignementNormal, semaines, {}, [&] {
                                         lecons.insert(tableCours.NumArticleCourant());
                                         return false;
                                       });
    for (uint32_t numero : lecons) {
      const TypeCours& lecon = tableCours.Get(numero);
      if (lecon.Parente == TypeParenteCours::CoursPere) continue;
      const uint32_t pereOuLecon = lecon.Parente == TypeParenteCours::CoursFils ? lecon.NumeroCoursPere : numero;
      if (pereOuLecon == coursARepartir) continue;
      const auto* pere = tableCours.GetArticle(pereOuLecon);
      const int32_t generique = generiques && pere ? static_cast<int32_t>(pere->FContenu.NumeroMatiere) : 0;
      for (uint32_t numeroRelation : relations.NumerosArticlesDeCoursNumero(numero)) {
        const TypeRelationCoursRessource& relation = relations.Get(numeroRelation);
        if (relation.GenreRessource != TypeGenreRessource::Professeur ||
            (relation.DomaineRelation * semaines).EstVide())
          continue;
        const auto prof = profs.find(relation.NumeroRessource);
        if (prof == profs.end()) continue;
        const uint32_t matiere =
            MatiereRenseignee(*base, relation.NumeroMatiere) ? relation.NumeroMatiere : lecon.NumeroMatiere;
        const TypeMatiereEtendue vue{generique, static_cast<int32_t>(matiere)};
        diagnostic.InclureMatiere(vue);
        diagnostic.Inclure(prof->first, vue == prof->second ? UTDiagnosticPartie::VoitMemeMatiere
                                                            : UTDiagnosticPartie::VoitAutreMatiere);
      }
    }
    if (ModeParAlternanceOuQuinzaines(FMode) && profs.size() >= 2)
      for (const auto& [prof, matiere] : profs) {
        diagnostic.InclureMatiere(matiere);
        for (const auto& [autre, matiereAutre] : profs)
          if (autre != prof && !(matiereAutre == matiere))
            diagnostic.Inclure(autre, UTDiagnosticPartie::VoitAutreMatiere);
      }
    const bool generee =
        GenerationAutomatiqueDePartieNumero(partie) == TypeGenreGenerationAutomatiquePartie::GAPMatiere;
    const uint32_t valeurGeneration = ValeurGenerationDePartieNumero(partie);
    for (const auto& [prof, matiere] : profs) {
      bool meme = false, autre = false;
      diagnostic.GetVisibiliteProf(prof, meme, autre);
      const bool exclusive = diagnostic.MatiereExclusive == matiere;
      if (exclusive && meme)
        AjouterCompatibilite(prof, partie, rCompatibleMatiereExclusiveVoyantProf);
      else if (exclusive && nombreProfsDeMatiere(matiere) <= 1)
        AjouterCompatibilite(prof, partie, rCompatibleMatiereExclusive);
      else if (meme)
        AjouterCompatibilite(prof, partie, rCompatibleVoyantProfMemeMatiere);
      else if (autre)
        AjouterCompatibilite(prof, partie, rIncompatibleVoyantAutreMatiere);
      else if (generee && valeurGeneration == static_cast<uint32_t>(matiere.MatiereProf))
        AjouterCompatibilite(prof, partie, rCompatibleNomDeMatiere);
    }
  }
}

bool R::Resoudre() {
  const auto toutResolu = [this] {
    for (int32_t i = 0; i < FPrecisions->NbGroupesDePrecisions(); ++i)
      if (!FPrecisions->GroupeDePrecision(i).EstResolu()) return false;
    return true;
  };
  FPrecisions->ResetSolution();
  ReutiliserGroupesEtParties();
  if (toutResolu()) return true;
  ReutiliserPartitionsDedoublement();
  CompleterPartitionsExistantesPartage();
  if (toutResolu()) return true;
  CreerNouvellesPartitions();
  return toutResolu();
}

void R::ReutiliserGroupesEtParties() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  const int32_t n = FPrecisions->NbGroupesDePrecisions();
  for (int32_t i = 0; i < n; ++i) FPrecisions->GroupeDePrecision(i).AnalyserCompatibiliteGroupePrecise();

  for (const bool partage : {true, false}) {
    // Every class of this kind with a solution, and those partially resolved.
    EnsembleCardinal partielles, resolues;
    if (partage)
      FPrecisions->ChercherRClassesAPartagerPartiellementResolues(partielles);
    else
      FPrecisions->ChercherRClassesADedoublerPartiellementResolues(partielles);
    for (int32_t i = 0; i < n; ++i) {
      const TGroupeDePrecision& groupe = FPrecisions->GroupeDePrecision(i);
      const TAssociationCardinalCardinal& solutions =
          partage ? groupe.SolutionsPartage() : groupe.SolutionsDedoublement();
      for (int32_t k = 0; k < solutions.NombreCouples(); ++k) resolues.Add(solutions.NiemeCle(k));
    }
    for (uint32_t rclasse : resolues)
      if (ChoixIncoherents(*base, PartiesChoisies(*FPrecisions, rclasse, partage), partielles.Contains(rclasse))) {
        FPrecisions->ResetSolution();
        return;
      }
    for (uint32_t rclasse : partielles) {
      const std::vector<uint32_t> choisies = PartiesChoisies(*FPrecisions, rclasse, partage);
      if (choisies.empty()) continue;
      const uint32_t partition = PartitionDePartieNumero(choisies.front());
      if (partage) {
        std::vector<uint32_t> profs(n, 0);
        for (int32_t i : GroupesPartageant(rclasse)) {
          int32_t partie = 0;
          const TGroupeDePrecision& groupe = FPrecisions->GroupeDePrecision(i);
          if (!groupe.SolutionPartage(rclasse, partie)) profs[i] = RessourceDeRelation(*base, groupe.FRProfPrimaire);
        }
        EnsembleCardinal exclues;
        for (uint32_t partie : choisies) exclues.Add(partie);
        TSolutionPartitionPartage solution(n);
        if (!ChercherSolutionPartition(partition, profs, exclues, solution)) continue;
        for (int32_t i = 0; i < n; ++i)
          if (profs[i] != 0 && solution.ChoixParties[i] != 0 && solution.ChoixParties[i] != ChoixSansPartie)
            FPrecisions->GroupeDePrecision(i).DejaResolueEnPartitionPartage(
                rclasse, static_cast<int32_t>(solution.ChoixParties[i]));
      } else {
        const std::vector<uint32_t> parties = PartiesDePartitionParCreation(*base, partition);
        if (parties.size() < 2) continue;
        const uint32_t dejaChoisie = choisies.front();
        uint32_t autre = 0;
        if (dejaChoisie == parties[0]) autre = parties[1];
        if (dejaChoisie == parties[1]) autre = parties[0];
        if (autre == 0) continue;
        for (int32_t i : GroupesDedoublant(rclasse)) {
          int32_t partie = 0;
          TGroupeDePrecision& groupe = FPrecisions->GroupeDePrecision(i);
          if (!groupe.SolutionDedoublement(rclasse, partie))
            groupe.DejaResolueEnPartitionDedoublement(rclasse, static_cast<int32_t>(autre));
        }
      }
    }
  }
}

void R::ReutiliserPartitionsDedoublement() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  TParametresRessources* ressources = base->FParametresRessources;
  const TypeNommagePartie nommage =
      ressources ? ressources->NommagePartiesGenerees() : TParametresRessources::NommagePartiesParDefaut();
  EnsembleCardinal nonResolues;
  FPrecisions->ChercherRClassesADedoublerNonResolues(nonResolues);
  for (uint32_t rclasse : nonResolues) {
    const uint32_t classe = RessourceDeRelation(*base, rclasse);
    const bool fillesGarcons =
        FPrecisions->GetPartitionImposeeDedoublement(rclasse, false) == PartitionImposeeFillesGarcons;
    // The name as a partition holds it (12 characters).
    const std::string nom =
        TypeChaineCourte12(fillesGarcons ? nommage.FPartitionGarconsFilles : nommage.FPartitionDedoublement);
    uint32_t partition = 0;
    for (uint32_t candidate : base->FPartition->NumerosArticlesDeClasseNumero(classe))
      if (std::string(base->FPartition->Get(candidate).Nom) == nom) {
        partition = candidate;
        break;
      }
    if (partition == 0) continue;
    const std::vector<uint32_t> parties = PartiesDePartitionParCreation(*base, partition);
    if (parties.size() < 2) continue;
    uint32_t p1 = parties[0], p2 = parties[1];
    const std::vector<int32_t> groupes = GroupesDedoublant(rclasse);
    if (groupes.empty()) continue;
    if (FMode == M::rModeRepartitionStd || groupes.size() == 1) {
      const auto profEtMatiere = [&](size_t ARang, uint32_t& AProf, uint32_t& AMatiere) {
        AProf = AMatiere = 0;
        if (ARang >= groupes.size()) return;
        AProf = RessourceDeRelation(*base, FPrecisions->GroupeDePrecision(groupes[ARang]).FRProfPrimaire);
        AMatiere = FPrecisions->MatiereDuGroupe(groupes[ARang]);
      };
      uint32_t prof1, matiere1, prof2, matiere2;
      profEtMatiere(0, prof1, matiere1);
      profEtMatiere(1, prof2, matiere2);
      const uint32_t cours = FPrecisions->CoursARepartir();
      const TypeDomaine& semaines = FPrecisions->Domaine();
      if (EchangerPartiesDedoublement(MesurerPartieDedoublement(p1, semaines, cours, prof1, matiere1, prof2, matiere2),
                                      MesurerPartieDedoublement(p2, semaines, cours, prof1, matiere1, prof2, matiere2)))
        std::swap(p1, p2);
    }
    for (size_t k = 0; k < groupes.size(); ++k)
      FPrecisions->GroupeDePrecision(groupes[k])
          .DejaResolueEnPartitionDedoublement(rclasse, static_cast<int32_t>(k == 0 ? p1 : p2));
  }
}

void R::CompleterPartitionsExistantesPartage() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  const int32_t n = FPrecisions->NbGroupesDePrecisions();
  EnsembleCardinal nonResolues;
  FPrecisions->ChercherRClassesAPartagerNonResolues(nonResolues);
  for (uint32_t rclasse : nonResolues) {
    std::vector<uint32_t> profs(n, 0);
    for (int32_t i : GroupesPartageant(rclasse))
      profs[i] = RessourceDeRelation(*base, FPrecisions->GroupeDePrecision(i).FRProfPrimaire);
    const uint32_t imposee = FPrecisions->GetPartitionImposeePartage(rclasse);
    const TCardinalDynArray candidates =
        imposee != 0 ? TCardinalDynArray{imposee}
                     : base->FPartition->NumerosArticlesDeClasseNumero(RessourceDeRelation(*base, rclasse));
    TSolutionPartitionPartage meilleure(n);
    int32_t meilleureSignature = -1;
    for (uint32_t partition : candidates) {
      const auto* article = base->FPartition->GetArticle(partition);
      if (!article || PartitionGeneree(article->FContenu.GenerationAutomatique)) continue;
      TSolutionPartitionPartage solution(n);
      if (!ChercherSolutionPartition(partition, profs, {}, solution)) continue;
      const int32_t signature = solution.GetSignature(n);
      if (signature > meilleureSignature) {
        meilleureSignature = signature;
        meilleure.Assign(solution);
      }
    }
    if (meilleureSignature < 0) continue;
    for (int32_t i = 0; i < n; ++i)
      if (profs[i] != 0 && meilleure.ChoixParties[i] != 0 && meilleure.ChoixParties[i] != ChoixSansPartie)
        FPrecisions->GroupeDePrecision(i).DejaResolueEnPartitionPartage(
            rclasse, static_cast<int32_t>(meilleure.ChoixParties[i]));
  }
}

void R::CreerNouvellesPartitions() {
  EnsembleCardinal aPartager, aDedoubler;
  FPrecisions->ChercherRClassesAPartagerNonResolues(aPartager);
  for (uint32_t rclasse : aPartager)
    if (FPrecisions->GetPartitionImposeePartage(rclasse) == 0) FPrecisions->CreerPartitionPartage(rclasse, FMode);
  FPrecisions->ChercherRClassesADedoublerNonResolues(aDedoubler);
  for (uint32_t rclasse : aDedoubler) FPrecisions->CreerPartitionDedoublement(rclasse);

  // A class partly shared through existing parts: the other groups complete the partition of the first.
  EnsembleCardinal partielles;
  FPrecisions->ChercherRClassesAPartagerPartiellementResolues(partielles);
  for (uint32_t rclasse : partielles) {
    uint32_t partition = 0;
    for (int32_t i = 0; i < FPrecisions->NbGroupesDePrecisions() && partition == 0; ++i) {
      int32_t partie = 0;
      if (FPrecisions->GroupeDePrecision(i).SolutionPartage(rclasse, partie) && partie > 0)
        partition = PartitionDePartieNumero(static_cast<uint32_t>(partie));
    }
    if (partition == 0) continue;
    for (int32_t i : GroupesPartageant(rclasse)) {
      int32_t partie = 0;
      TGroupeDePrecision& groupe = FPrecisions->GroupeDePrecision(i);
      if (!groupe.SolutionPartage(rclasse, partie))
        groupe.ResoudreEnCompletantPartitionExistante(rclasse, partition, FPrecisions->MatiereDuGroupe(i));
    }
  }
}

// --- Splitting and creating the lessons ---

namespace {

// Puts the course table back and, when the lessons were to be created, resets the real mode of division
// of a course left simple; whatever the way out.
class TFinRepartition {
 public:
  TFinRepartition(TBaseXiZYV* ABase, uint32_t ACours, bool ACreerSeances)
      : FBase(ABase), FCours(ACours), FCreerSeances(ACreerSeances), FSauvegarde{ABase ? ABase->FCours : nullptr} {}
  ~TFinRepartition() {
    if (!FBase || !FCreerSeances) return;
    try {
      const auto* cours = FBase->FCours->GetArticle(FCours);
      if (!cours || cours->FContenu.Parente != TypeParenteCours::CoursSimple) return;
      if (IPtr<IServiceCours> service = FBase->GetService<IServiceCours>())
        service->ModifierModeRepartitionReel(FCours, TypeModeRepartition::Aucun);
    } catch (...) {
      // The reset is a tidying: an exception already passing, or the split's result, comes first.
    }
  }
  TFinRepartition(const TFinRepartition&) = delete;
  TFinRepartition& operator=(const TFinRepartition&) = delete;

 private:
  TBaseXiZYV* FBase;
  uint32_t FCours;
  bool FCreerSeances;
  TSauvegardeCourants FSauvegarde;
};

}  // namespace

TypeResultatRepartition RepartirCoursComplexe(TPrecisionsCoursComplexe& APrecisions, TypeModeRepartitionCours AMode,
                                              bool ACreerSeances, bool AOptionCreation) {
  using Res = TypeResultatRepartition;
  TBaseXiZYV* base = BaseZyvCourante();
  TFinRepartition fin(base, APrecisions.CoursARepartir(), ACreerSeances);
  TypeOptionsRepartition options;
  if (AOptionCreation) options.Inclure(TypeOptionRepartition::rTracerToutesSolutions);
  Res resultat;
  {
    TRepartiteurCoursComplexe repartiteur;
    resultat = repartiteur.Repartir(APrecisions, AMode, options);
  }
  if (!base || (resultat != Res::rRepartitionOK && resultat != Res::rRepartitionIncomplete)) return resultat;
  const TInfoGenerationFromPrecisions info(*base, APrecisions, AMode);
  if (!ValiderInfoGeneration(*base, info)) return Res::rRepartitionImpossibleException;
  if (ACreerSeances) {
    bool creees = false;
    try {
      creees = CreerSeancesDepuisInfo(*base, info, APrecisions);
    } catch (...) {
      creees = false;
    }
    if (!creees) return Res::rRepartitionImpossibleException;
  }
  return resultat;
}

}  // namespace nv

// The subject, weighting and modality lines of the selection form, the class trees and the MEF handler.
#include "engine/domain/arbres_selection.h"

#include <algorithm>
#include <array>

#include "engine/domain/affichage_planning.h"
#include "engine/domain/classes.h"
#include "engine/domain/etablissements.h"
#include "kernel/index_xi.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv {
namespace {
namespace arbres_selection_detail {

using M = TypeModaliteDElection;
using C = TypeConformiteMEF;
// Number of modality values scanned, 0 to 5; it sizes the flag arrays indexed by the value of the
// enumeration, and callers drop a value at or above it rather than write outside the array.
inline constexpr uint8_t NombreModalites = 6;

// Keeps the order of insertion. It is needed because several modalities can each lead to the same
// undefined line without modality, which must appear once.
void AjouterUnique(std::vector<TypeLigneMatiere>& ALignes, const TypeLigneMatiere& ALigne) {
  if (std::ranges::find(ALignes, ALigne) == ALignes.end()) ALignes.push_back(ALigne);
}

// A class matches when at least one of its MEFs has the relation for this modality. A class
// without MEF therefore matches nothing, and neither does a subject that the data source answers
// with 0.
bool ClasseCorrespond(IDonneesConformiteMEF& ADonnees, uint32_t AMatiere, uint32_t AClasse,
                      const std::vector<uint32_t>& AMEFs, M AModalite) {
  const uint32_t matiere = ADonnees.MatiereDeClasse(AMatiere, AClasse);
  if (matiere == 0) return false;
  return std::ranges::any_of(AMEFs, [&](uint32_t AMEF) { return ADonnees.RelationExiste(matiere, AMEF, AModalite); });
}

// Two weightings of the same rate (3/2 and 6/4).
bool MemeTaux(const TypePonderation& A, const TypePonderation& B) {
  // Cross products compare the rates without division: 3/2 and 6/4 give 3 * 4 = 12 and 6 * 2 = 12.
  // The tests on the denominators are needed because 0/0 would otherwise equal every rate, both
  // products being 0.
  return A.Numerateur * B.Denominateur == B.Numerateur * A.Denominateur && A.Denominateur != 0 && B.Denominateur != 0;
}

bool AvecConformiteNationale(TBaseXiZYV& ABase) {
  return OrigineConstructionEtablissementPrincipal(&ABase) == TypeOrigineConstruction::OC_STSWEB;
}

void AjouterLigneAucun(TContexteSelection& AContexte) {
  TypeSelection aucun;
  aucun.EstExtrait = true;
  AContexte.CreerLigneSelection(aucun);
}

}  // namespace arbres_selection_detail
}  // namespace

using namespace arbres_selection_detail;

// Here the subject stands for itself whatever the class, so the 0 that callers read as "no subject
// for this class" comes back only for subject 0.
uint32_t TDonneesConformiteMEFProduit::MatiereDeClasse(uint32_t AMatiere, uint32_t) { return AMatiere; }

// An empty list carries meaning for the callers: they hold the conformity of a class without MEF
// to be undefined rather than refused. A missing relation table gives the same empty list.
std::vector<uint32_t> TDonneesConformiteMEFProduit::MEFsDeClasse(uint32_t AClasse) {
  std::vector<uint32_t> mefs;
  if (!FBase.FRelationClasseMEF) return mefs;
  for (uint32_t numero : FBase.FRelationClasseMEF->NumerosArticles()) {
    TypeRelationClasseMEF relation;
    if (FBase.FRelationClasseMEF->TryGet(numero, relation) && relation.NumeroClasse == AClasse)
      mefs.push_back(relation.NumeroMEF);
  }
  return mefs;
}

// Scans the whole relation table at each call, and the callers call it per class, MEF and
// modality. A deactivated relation counts as absent.
bool TDonneesConformiteMEFProduit::RelationExiste(uint32_t AMatiereDonnees, uint32_t AMEF,
                                                  TypeModaliteDElection AModalite) {
  if (!FBase.FRelationMatiereMEF) return false;
  for (uint32_t numero : FBase.FRelationMatiereMEF->NumerosArticles()) {
    TypeRelationMatiereMEF relation;
    if (FBase.FRelationMatiereMEF->TryGet(numero, relation) && !relation.Desactivee &&
        relation.NumeroMatiere == AMatiereDonnees && relation.NumeroMEF == AMEF &&
        relation.ModaliteDElection == AModalite)
      return true;
  }
  return false;
}

// Gives one entry per active relation, so a modality shared by several MEFs comes back several
// times; LignesMatiereConformite folds the repeats with its flags.
std::vector<TypeModaliteDElection> TDonneesConformiteMEFProduit::ModalitesDeMatiere(uint32_t AMatiere) {
  std::vector<TypeModaliteDElection> modalites;
  if (!FBase.FRelationMatiereMEF) return modalites;
  for (uint32_t numero : FBase.FRelationMatiereMEF->NumerosArticles()) {
    TypeRelationMatiereMEF relation;
    if (FBase.FRelationMatiereMEF->TryGet(numero, relation) && !relation.Desactivee &&
        relation.NumeroMatiere == AMatiere)
      modalites.push_back(relation.ModaliteDElection);
  }
  return modalites;
}

std::vector<TypeLigneMatiere> LignesMatiereConformite(IDonneesConformiteMEF& ADonnees, uint32_t AMatiere,
                                                      std::span<const uint32_t> AClasses, bool AAvecNonConformes) {
  std::vector<TypeLigneMatiere> lignes;
  // Without a class there is no MEF to compare with: each modality the subject has in any active
  // relation gives a conforming line.
  if (AClasses.empty()) {
    // Flags rather than a list, so that repeats vanish and the lines come out in ascending order
    // of modality: 3, 1, 3 gives 1 then 3.
    std::array<bool, NombreModalites> marquees{};
    for (M modalite : ADonnees.ModalitesDeMatiere(AMatiere))
      if (static_cast<size_t>(modalite) < NombreModalites) marquees[static_cast<size_t>(modalite)] = true;
    for (uint8_t m = 0; m < NombreModalites; ++m)
      if (marquees[m]) lignes.push_back({C::cfConforme, static_cast<M>(m)});
    if (lignes.empty() && AAvecNonConformes) lignes.push_back({C::cfNonConforme, M::SansModalite});
    return lignes;
  }

  // Parallel to AClasses: mefs[i] belongs to AClasses[i]. Read once here, since the loop below
  // uses each list for every modality.
  std::vector<std::vector<uint32_t>> mefs;
  bool classeSansMEF = false;
  for (uint32_t classe : AClasses) {
    mefs.push_back(ADonnees.MEFsDeClasse(classe));
    // One class without MEF is enough to make a partial or absent match undefined instead of
    // non-conforming.
    classeSansMEF = classeSansMEF || mefs.back().empty();
  }
  bool uneCorrespondance = false;
  for (uint8_t m = 0; m < NombreModalites; ++m) {
    size_t correspondantes = 0;
    for (size_t i = 0; i < AClasses.size(); ++i)
      if (ClasseCorrespond(ADonnees, AMatiere, AClasses[i], mefs[i], static_cast<M>(m))) ++correspondantes;
    // Remembers a match in any modality, even one that yields no line. With two classes having
    // MEFs, one of them matching, and the non-conforming lines not asked for, the result is empty.
    uneCorrespondance = uneCorrespondance || correspondantes > 0;
    // With three classes, a modality matched by all three gives its own conforming line; one
    // matched by one class and another matched by two give a single undefined line between them,
    // when such lines are wanted or a class has no MEF.
    if (correspondantes == AClasses.size())
      AjouterUnique(lignes, {C::cfConforme, static_cast<M>(m)});
    else if (correspondantes > 0 && (AAvecNonConformes || classeSansMEF))
      AjouterUnique(lignes, {C::cfIndefinie, M::SansModalite});
  }
  // Reached with no match at all: the subject still gets one line when the non-conforming ones are
  // asked for, undefined if a class has no MEF to judge by.
  if (!uneCorrespondance && AAvecNonConformes)
    AjouterUnique(lignes, {classeSansMEF ? C::cfIndefinie : C::cfNonConforme, M::SansModalite});
  return lignes;
}

// Lines for known modalities without any judgement of conformity, in ascending order and without
// repeats. An empty input gives one default line, so the result holds at least one line.
std::vector<TypeLigneMatiere> LignesMatiereParModalites(std::span<const TypeModaliteDElection> AModalites) {
  std::array<bool, NombreModalites> trouvees{};
  for (M modalite : AModalites)
    if (static_cast<size_t>(modalite) < NombreModalites) trouvees[static_cast<size_t>(modalite)] = true;
  std::vector<TypeLigneMatiere> lignes;
  for (uint8_t m = 0; m < NombreModalites; ++m)
    if (trouvees[m]) lignes.push_back({C::cfIndefinie, static_cast<M>(m)});
  if (lignes.empty()) lignes.push_back({});
  return lignes;
}

// Conforms in one of two ways: directly, as a national or the neutral weighting when the flag is
// set, or by having the same rate as a national one.
bool PonderationConforme(TBaseXiZYV& ABase, uint32_t APonderation, bool AAvecConformiteSTSWEB) {
  TXiPonderation* table = ABase.FPonderation;
  TypePonderation ponderation;
  if (!table || !table->TryGet(APonderation, ponderation)) return false;
  if (AAvecConformiteSTSWEB && (ponderation.DepuisSTSWEB || APonderation == table->NumeroPonderationNeutre()))
    return true;
  // The walk meets the weighting itself too, so a national one with a non-zero denominator
  // conforms even with the flag off.
  for (uint32_t autre : table->NumerosArticles()) {
    TypePonderation nationale;
    if (table->TryGet(autre, nationale) && nationale.DepuisSTSWEB && MemeTaux(ponderation, nationale)) return true;
  }
  return false;
}

// With the flag off no modality conforms, so none is ticked. Otherwise the modality must lead,
// through its NumeroModaliteGEP, to an existing national article marked CoEns.
bool ModaliteConforme(TBaseXiZYV& ABase, uint32_t AModalite, bool AAvecConformiteCoEnseignement) {
  if (!AAvecConformiteCoEnseignement || !ABase.FModalite || !ABase.FModaliteGEP) return false;
  TypeModalite modalite;
  TypeModaliteGEP nationale;
  return ABase.FModalite->TryGet(AModalite, modalite) &&
         ABase.FModaliteGEP->TryGet(modalite.NumeroModaliteGEP, nationale) && nationale.CoEns;
}

namespace {

// One line per article of the table in the index's order, ticked when it conforms, extracted when it
// conforms or the kind shows the others too.
template <class TXi, class C>
void RemplirLignesConformes(TContexteSelection& AContexte, TXi& ATable, TIndexXi& AIndex, C AConforme,
                            bool AAvecNonConformes) {
  for (uint32_t numero : ATable.NumerosArticles()) {
    TypeSelection ligne;
    ligne.NumeroPointeur = numero;
    ligne.EstCoche = AConforme(numero);
    // A line that does not conform is created all the same, merely not extracted;
    // BasculerNonConformes can then show it without filling the table again.
    ligne.EstExtrait = ligne.EstCoche || AAvecNonConformes;
    // The lines are created in article order; this rank is what carries the order of the index.
    ligne.ValeurTriRessource = static_cast<int32_t>(AIndex.RangDuNumero(numero));
    AContexte.CreerLigneSelection(ligne);
  }
}

}  // namespace

void RemplirPonderations(TContexteSelection& AContexte, TBaseXiZYV& ABase) {
  TypeOptionsGenreSelection& options = OptionsGenreSelection(TypeGenreSelection::SelectionPonderation);
  // Created before the tests on the tables, so the "none" line is there even when no weighting can
  // be listed.
  if (AContexte.SelectionAvecAucun) AjouterLigneAucun(AContexte);
  // Must be set before the fill: the lambda below reads it through the reference to the shared
  // options. It is refreshed at each fill, since it depends on the base.
  options.AvecConformiteSTSWEB = AvecConformiteNationale(ABase);
  if (!ABase.FPonderation || !ABase.FPonderation->FIndexParValeur) return;
  RemplirLignesConformes(
      AContexte, *ABase.FPonderation, *ABase.FPonderation->FIndexParValeur,
      [&](uint32_t ANumero) { return PonderationConforme(ABase, ANumero, options.AvecConformiteSTSWEB); },
      options.AvecPonderationsNonConformes);
}

void RemplirModalites(TContexteSelection& AContexte, TBaseXiZYV& ABase) {
  TypeOptionsGenreSelection& options = OptionsGenreSelection(TypeGenreSelection::SelectionModalite);
  options.AvecConformiteCoEnseignement = AvecConformiteNationale(ABase);
  if (!ABase.FModalite || !ABase.FModalite->FIndexParCode) return;
  RemplirLignesConformes(
      AContexte, *ABase.FModalite, *ABase.FModalite->FIndexParCode,
      [&](uint32_t ANumero) { return ModaliteConforme(ABase, ANumero, options.AvecConformiteCoEnseignement); },
      options.AvecModalitesNonConformes);
}

// Flips the display option of the weightings or of the modalities, then applies it to the lines
// already created. Any other genre leaves both options and lines untouched.
void BasculerNonConformes(TContexteSelection& AContexte, TypeGenreSelection AGenre) {
  TypeOptionsGenreSelection& options = OptionsGenreSelection(AGenre);
  bool* avecNonConformes = AGenre == TypeGenreSelection::SelectionPonderation ? &options.AvecPonderationsNonConformes
                           : AGenre == TypeGenreSelection::SelectionModalite  ? &options.AvecModalitesNonConformes
                                                                              : nullptr;
  if (!avecNonConformes) return;
  *avecNonConformes = !*avecNonConformes;
  TXiSelection& table = AContexte.Table();
  for (uint32_t numero : table.NumerosArticles()) {
    TypeSelection ligne = table.Get(numero);
    // A line pointing to no article has no conformity to judge and keeps its state.
    if (ligne.NumeroPointeur == 0) continue;
    // Same rule as at the fill, with the tick standing for conformity: a ticked line stays
    // extracted whichever way the option goes.
    ligne.EstExtrait = ligne.EstCoche || *avecNonConformes;
    table.ModifierArticle(numero, ligne);
  }
}

// Builds the class, partition and part tree of the classes, leaving out what the planning already
// shows. Class and partition lines depend on which parts are still free, so the parts are examined
// first and the class line is created last.
void RemplirClassesPlanning(TContexteSelection& AContexte, TBaseXiZYV& ABase) {
  if (!ABase.FClasse || !ABase.FPartition || !ABase.FPartieDeClasse) return;
  EnsembleCardinal classesPrises, partiesPrises;
  TXiRessourcePlanning& planning = TableRessourcePlanning();
  for (uint32_t numero : planning.NumerosArticles()) {
    const TypeRessourcePlanning ligne = planning.Get(numero);
    // A class is recorded by the mother number of its planning line, a part by the daughter
    // number, as the two sets are looked up by class and by part below.
    if (ligne.GenreRessourceFille == TypeGenreRessource::Classe) classesPrises.Add(ligne.NumeroRessourceMere);
    if (ligne.GenreRessourceFille == TypeGenreRessource::PartieDivision) partiesPrises.Add(ligne.NumeroRessourceFille);
  }
  const bool extraitsSeuls = OptionsGenreSelection(TypeGenreSelection::SelectionClasses).UniquementExtraits;
  const uint32_t vide =
      ABase.FRequetesRessource ? ABase.FRequetesRessource->NumeroArticleVideDuGenre(TypeGenreRessource::Classe) : 0;
  // Read once, as the list is walked again for each partition of each class.
  std::vector<std::pair<uint32_t, uint32_t>> parties;  // part, partition
  for (uint32_t numero : ABase.FPartieDeClasse->NumerosArticles())
    parties.emplace_back(numero, ABase.FPartieDeClasse->Get(numero).NumeroPartition);

  for (uint32_t classe : ABase.FClasse->NumerosArticles()) {
    const TypeClasse article = ABase.FClasse->Get(classe);
    if (classe == vide || (extraitsSeuls && !article.EstExtraite)) continue;
    // Shared by the class line and by its partition and part lines: OuvrirFermerSousLignes
    // recognises the lines of one tree by this equal value. Rank 3 gives 300.
    const int32_t valeurClasse = 100 * static_cast<int32_t>(ABase.FClasse->FIndexParNom->RangDuNumero(classe));
    bool avecPartition = false;
    for (uint32_t partition : modele::TClasse::ListePartitions(classe)) {
      std::vector<uint32_t> libres;
      for (auto [partie, sa] : parties)
        if (sa == partition && !partiesPrises.Contains(partie)) libres.push_back(partie);
      // A partition whose parts are all in the planning, or that has none, gets no line and does
      // not count for avecPartition.
      if (libres.empty()) continue;
      avecPartition = true;
      TypeSelection ligne;
      ligne.EstPartition = true;
      ligne.NumeroPointeur = partition;
      ligne.ValeurTriRessource = valeurClasse;
      ligne.ValeurTriPartition = static_cast<int32_t>(ABase.FPartition->FIndexParClasseEtNom->RangDuNumero(partition));
      ligne.Niveau = 1;
      AContexte.CreerLigneSelection(ligne);
      for (uint32_t partie : libres) {
        // Copied from the partition line to inherit both sort values, which tie the part to its
        // class and partition; the fields that differ are then overwritten.
        TypeSelection lignePartie = ligne;
        lignePartie.EstPartition = false;
        lignePartie.GenrePointeur = TypeGenreRessource::PartieDivision;
        lignePartie.NumeroPointeur = partie;
        lignePartie.EstLibre = lignePartie.EstDispo = true;
        lignePartie.ValeurTriPartie =
            static_cast<int32_t>(ABase.FPartieDeClasse->FIndexParPartitionEtNom->RangDuNumero(partie));
        lignePartie.Niveau = 2;
        AContexte.CreerLigneSelection(lignePartie);
      }
    }
    const bool prise = classesPrises.Contains(classe);
    // A class already in the planning is dropped when no part of it is free. With a free part left
    // its line stays, marked neither free nor available, as the root of the tree.
    if (prise && !avecPartition) continue;
    TypeSelection ligne;
    ligne.GenrePointeur = TypeGenreRessource::Classe;
    ligne.NumeroPointeur = classe;
    ligne.EstClasse = ligne.EstExtrait = true;
    ligne.EstLibre = ligne.EstDispo = !prise;
    ligne.AvecPartition = avecPartition;
    ligne.ValeurTriRessource = valeurClasse;
    AContexte.CreerLigneSelection(ligne);
  }
}

// One subject with a relation in any modality to one of the MEFs is enough to conform. Without MEF
// the answer is undefined; with MEFs but an empty list of subjects it is non-conforming.
TypeConformiteMEF ConformiteClasseMatieres(IDonneesConformiteMEF& ADonnees, uint32_t AClasse,
                                           std::span<const uint32_t> AMatieres) {
  const std::vector<uint32_t> mefs = ADonnees.MEFsDeClasse(AClasse);
  if (mefs.empty()) return TypeConformiteMEF::cfIndefinie;
  for (uint32_t matiere : AMatieres) {
    const uint32_t donnees = ADonnees.MatiereDeClasse(matiere, AClasse);
    // A subject with no counterpart for this class is passed over, so it neither proves nor
    // prevents conformity.
    if (donnees == 0) continue;
    for (uint32_t mef : mefs)
      for (uint8_t m = 0; m <= static_cast<uint8_t>(TypeModaliteDElection::Extra); ++m)
        if (ADonnees.RelationExiste(donnees, mef, static_cast<TypeModaliteDElection>(m)))
          return TypeConformiteMEF::cfConforme;
  }
  return TypeConformiteMEF::cfNonConforme;
}

// Works on the current class and current pupil of the base, so both cursors must be placed before
// the call. Does nothing for another list genre or without a current class.
void RemplirPartiesDeClasseCourante(TContexteSelection& AContexte, TBaseXiZYV& ABase) {
  if (AContexte.GenreListeCourante != GenreListeEleves) return;
  if (!ABase.FClasse || !ABase.FPartition || !ABase.FPartieDeClasse) return;
  const uint32_t classe = ABase.FClasse->NumArticleCourant();
  if (classe == 0) return;
  auto rangPartition = [&](uint32_t APartition) {
    return static_cast<int32_t>(ABase.FPartition->FIndexParClasseEtNom->RangDuNumero(APartition));
  };
  const TCardinalDynArray partitions = modele::TClasse::ListePartitions(classe);
  for (uint32_t partition : partitions) {
    TypeSelection ligne;
    ligne.EstPartition = ligne.EstExtrait = ligne.EstDispo = true;
    ligne.NumeroPointeur = partition;
    ligne.ValeurTriPartition = rangPartition(partition);
    AContexte.CreerLigneSelection(ligne);
  }
  for (uint32_t partie : ABase.FPartieDeClasse->NumerosArticles()) {
    const TypePartieDeClasse article = ABase.FPartieDeClasse->Get(partie);
    // Keeps the parts of the partitions listed above, so each part line has its partition line,
    // with the same ValeurTriPartition.
    if (std::ranges::find(partitions, article.NumeroPartition) == partitions.end()) continue;
    TypeSelection ligne;
    ligne.GenrePointeur = TypeGenreRessource::PartieDivision;
    ligne.NumeroPointeur = partie;
    ligne.EstExtrait = ligne.EstDispo = true;
    ligne.ValeurTriPartition = rangPartition(article.NumeroPartition);
    ligne.ValeurTriPartie = static_cast<int32_t>(ABase.FPartieDeClasse->FIndexParPartitionEtNom->RangDuNumero(partie));
    AContexte.CreerLigneSelection(ligne);
  }
  // The lines of the resources the current pupil belongs to are ticked.
  const uint32_t eleve = ABase.FEleve ? ABase.FEleve->NumArticleCourant() : 0;
  // Without a current pupil the lines remain, simply with none ticked here.
  if (eleve == 0 || !ABase.FRelationRessourceEleve) return;
  TXiSelection& table = AContexte.Table();
  for (uint32_t relation : ABase.FRelationRessourceEleve->NumerosArticlesDEleveNumero(eleve)) {
    const TypeRelationRessourceEleve membre = ABase.FRelationRessourceEleve->Get(relation);
    TypeSelection cle;
    cle.GenrePointeur = membre.GenreRessource;
    cle.NumeroPointeur = membre.NumeroRessource;
    const uint32_t numero = table.Index2()->TrouverNumero_(&cle, 3);
    // The pupil may belong to a resource that has no line in this list; it is passed over.
    if (numero == 0) continue;
    TypeSelection ligne = table.Get(numero);
    ligne.EstCoche = true;
    table.ModifierArticle(numero, ligne);
  }
}

// On a class line, flips its partition lines; on a partition line, flips its part lines. The
// clicked line itself is not changed, and any other line, or an unknown number, does nothing.
void OuvrirFermerSousLignes(TXiSelection& ATable, uint32_t ALigne) {
  TypeSelection courante;
  if (!ATable.TryGet(ALigne, courante)) return;
  const bool classe = courante.EstClasse && !courante.EstPartition;
  if (!classe && !courante.EstPartition) return;
  auto memeArbre = [&](const TypeSelection& ALigneArbre) {
    return ALigneArbre.ValeurTriRessource == courante.ValeurTriRessource;
  };
  auto estPartie = [](const TypeSelection& L) {
    return !L.EstPartition && !L.EstClasse && L.GenrePointeur == TypeGenreRessource::PartieDivision;
  };
  // The numbers are taken once, before any change, and serve both the outer walk and the nested
  // one that hides parts.
  const std::vector<uint32_t> numeros = ATable.NumerosArticles();
  // Flips each line of the tree that ALigneVisee accepts, one by one, then hands the modified line
  // to AApres for what must follow.
  auto basculer = [&](auto&& ALigneVisee, auto&& AApres) {
    for (uint32_t numero : numeros) {
      TypeSelection ligne = ATable.Get(numero);
      if (!memeArbre(ligne) || !ALigneVisee(ligne)) continue;
      ligne.EstExtrait = !ligne.EstExtrait;
      ATable.ModifierArticle(numero, ligne);
      AApres(ligne);
    }
  };
  if (classe) {
    basculer([](const TypeSelection& L) { return L.EstPartition; },
             [&](const TypeSelection& APartition) {
               // Opening a class shows its partitions with their parts still closed. Closing it
               // must also hide the parts, which would otherwise stay displayed without their
               // partition line.
               if (APartition.EstExtrait) return;
               for (uint32_t numero : numeros) {
                 TypeSelection partie = ATable.Get(numero);
                 if (memeArbre(partie) && estPartie(partie) &&
                     partie.ValeurTriPartition == APartition.ValeurTriPartition && partie.EstExtrait) {
                   partie.EstExtrait = false;
                   ATable.ModifierArticle(numero, partie);
                 }
               }
             });
  } else {
    basculer(
        [&](const TypeSelection& L) { return estPartie(L) && L.ValeurTriPartition == courante.ValeurTriPartition; },
        [](const TypeSelection&) {});
  }
}

// Rank 1 sets every object to state 1; the ranks from 2 on address one object each.
void GererSelectionMEF(std::span<TypeObjetMEFSelection> AObjets, uint32_t ARang) {
  if (ARang == 1) {
    for (TypeObjetMEFSelection& objet : AObjets) objet.Etat = 1;
    return;
  }
  // Rank 2 is object 0. With three objects, ranks 2 to 4 are accepted and 5 is ignored; testing
  // for less than 2 first keeps the unsigned subtraction from wrapping.
  if (ARang < 2 || ARang - 2 >= AObjets.size()) return;
  TypeObjetMEFSelection& objet = AObjets[ARang - 2];
  switch (objet.Etat) {
    case 0: objet.Etat = 1; break;
    // An object of genre 2 has a third state and cycles 0, 1, 2, 0; the others alternate between 0
    // and 1.
    case 1: objet.Etat = objet.Genre == 2 ? 2 : 0; break;
    // State 2, like any unexpected value, returns to 0.
    default: objet.Etat = 0; break;
  }
}

}  // namespace nv

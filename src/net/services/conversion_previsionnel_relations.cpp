// The steps of the forecast conversion (conversion_previsionnel.h) around step 2: the subject-MEF
// relations rounded and their mothers made coherent (step 1), the level structures (step 3), the
// structure links of the subject-MEF relations (step 4), the teacher-level (step 5) and teacher-subject
// (step 6) links.
#include <set>

#include "engine/domain/previsionnel.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services_declares.h"
#include "net/services/conversion_previsionnel.h"
#include "net/services/internal/conversion_previsionnel_outils.h"
#include "net/services/internal/courants_sauves.h"

namespace nv {

using namespace conversion;

namespace {

// Repairs what surrounds the services: subject-MEF relations, level structures, the links between
// the two, and the links of teachers to levels and subjects. Each step walks a table, compares
// what is stored with what the rules ask for, and creates or removes the difference through the
// declared services or directly in the table. The structures are rebuilt from their relations, and
// the relations are then checked against their structure links. The teacher steps fill an empty
// table with defaults first, then add what the teachers' preferences and the forecast posts imply.
bool DoitAvoirUneRelationStructure(TBaseXiZYV& ABase, uint32_t ARelation) {
  // Without a registered layer, the rule of the base's own tables: a relation is never taken as needing
  // no structure link merely because nobody registered one.
  return RelationsMEFEnregistreesOuDesTables()->DoitAvoirUneRelationStructureMatiereMEF(ABase, ARelation);
}

}  // namespace

bool TConversionPrevisionnelAvantV15::ReparerRelationsMatiereMEF() {
  TXiRelationMatiereMEF& relations = *FBaseXiZYV.FRelationMatiereMEF;
  TXiRelationRelationsMatiereMEF& liens = *FBaseXiZYV.FRelationRelationsMatiereMEF;
  // Stands before the walk because AccederParNumero moves the current record of relations at each
  // step.
  TCourantsSauves sauves({&relations, &liens});
  Parcourir(relations, [&](uint32_t n) {
    if (!relations.AccederParNumero(n)) return;
    // A reference to the current record, so the six durations are rounded in place and
    // ModifierArticleCourant then stores them together.
    TypeRelationMatiereMEF& relation = relations.ArticleCourant();
    for (TypeDuree* duree :
         {&relation.DureeMinimum, &relation.DureeMaximum, &relation.DureeDedoublee, &relation.DureeClasseEtablissement,
          &relation.DureeDedoubleeEtablissement, &relation.DureeReduiteEtablissement})
      *duree = ArrondiAuPas(*duree);
    relations.ModifierArticleCourant();
    const bool sonPropreMere = relations.ArticleCourant().NumeroRelationMere == n;
    const uint32_t lienFille = liens.NumeroArticleDeRelationFilleNumero(n);
    const bool estFille = lienFille != 0 && liens.Existe(lienFille);
    // Without daughters, a relation must either be its own mother or hang from another one by a
    // link. One that is neither is made its own mother.
    if (liens.NombreFillesDeRelationMatiereMEFNumero(n) == 0) {
      if (!sonPropreMere && !estFille) ModifierRelationMereViaServiceRelationMatiereMEF(n, n);
      return;
    }
    if (sonPropreMere) return;
    // A relation with daughters must be its own mother. If it was also a daughter, its upward link
    // goes, which keeps the tree at one level: in the chain 1, 2, 3, with 2 naming 1 as mother,
    // relation 2 becomes its own mother, loses its link to 1 and keeps 3.
    ModifierRelationMereViaServiceRelationMatiereMEF(n, n);
    if (estFille)
      AppelGarde([&] { ServiceCourant<IServiceRelationRelationsMatiereMEF, TBaseXiZYV>()->Supprimer(lienFille); });
  });
  return true;
}

// The first pass settles which structures remain, and the second adjusts the discipline links of
// the remaining ones, kind by kind, to the number of structures wanted.
bool TConversionPrevisionnelAvantV15::ReparerStructuresPRV() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiStructurePRV& structures = *base.FStructurePRV;
  auto supprimer = [](uint32_t n) {
    AppelGarde([&] { ServiceCourant<IServiceStructurePRV, TBaseXiZYV>()->Supprimer(n); });
  };
  Parcourir(structures, [&](uint32_t n) {
    if (!structures.AccederParNumero(n)) return;
    if (!TStructurePRV::NiveauStructurePRVConforme(base, n)) {
      supprimer(n);
      return;
    }
    if (!base.FRelationStructureMatiereMEF->NumerosArticlesDeStructureNumero(n).empty()) return;
    // A structure without relations gets one chance to receive some. The table is asked again
    // afterwards, and the structure goes if it is still empty.
    RattacherRelationsMatiereMEFAStructure(base, n);
    if (base.FRelationStructureMatiereMEF->NumerosArticlesDeStructureNumero(n).empty()) supprimer(n);
  });
  Parcourir(structures, [&](uint32_t n) {
    for (TypeGenreStructure genre : {TypeGenreStructure::GS_Classe, TypeGenreStructure::GS_Groupe}) {
      TCardinalDynArray liens;
      const uint32_t nombre =
          TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
              base, n, genre, liens);
      const uint32_t voulu = TStructurePRV::NombreStructureDuGenre(base, n, genre);
      if (voulu < nombre) {
        // The first links of the list are kept and the surplus at its end is removed: with 5
        // present and 2 wanted, indices 2, 3 and 4 go.
        for (uint32_t i = voulu; i < nombre; ++i) base.FRelationDisciplineStructurePRV->DetruireArticle(liens[i]);
        continue;
      }
      if (nombre == voulu) continue;
      // The discipline of the structure's first subject-MEF relation (by relation number).
      const TCardinalDynArray relations =
          base.FRelationStructureMatiereMEF->NumerosRelationsMatiereMEFDeStructureNumero(n);
      TypeRelationMatiereMEF relation;
      // Without a readable first relation there is no discipline to give, so this kind is left
      // short and the loop goes on to the next one.
      if (relations.empty() || !base.FRelationMatiereMEF->TryGet(relations.front(), relation)) continue;
      // Numbering continues after the links present: with 1 present and 3 wanted, j takes 2 and 3.
      for (uint32_t j = nombre + 1; j <= voulu; ++j)
        AppelGarde([&] {
          uint32_t cree = 0;
          ServiceCourant<IServiceRelationDisciplineStructurePRV, TBaseXiZYV>()->Creer(n, j, relation.NumeroDiscipline,
                                                                                      genre, cree);
        });
    }
  });
  return true;
}

bool TConversionPrevisionnelAvantV15::ReparerRelationsStructureMatiereMEF() {
  TXiRelationMatiereMEF& relations = *FBaseXiZYV.FRelationMatiereMEF;
  TCourantsSauves sauves({&relations});
  Parcourir(relations, [&](uint32_t n) {
    if (!relations.AccederParNumero(n)) return;
    const bool doit = DoitAvoirUneRelationStructure(FBaseXiZYV, n);
    const EnsembleCardinal liens =
        TRelationStructureMatiereMEF::EnsembleRelationsDeRelationMatiereMEFNumero(FBaseXiZYV, n);
    // Two of the four cases need work: links that should not exist are detached, and a relation
    // that needs a link but has none gets its structures. A relation that already has a link it
    // needs is left as it is, however many it has.
    if (!doit && liens.Count() > 0) {
      TCardinalDynArray tableau;
      for (uint32_t lien : liens) tableau.push_back(lien);
      DetacherStructuresDeRelationsStructureMatiereMEF(FBaseXiZYV, tableau);
    } else if (doit && liens.Count() == 0) {
      CreerSiNecessaireStructurePRVPourDureesDuGenreViaServiceRelationMatiereMEF(n, TousGenresDureePrev);
    }
  });
  return true;
}

bool TConversionPrevisionnelAvantV15::CompleterRelationsProfNiveau() {
  TBaseXiZYV& base = FBaseXiZYV;
  // Defaults are made just for an empty table, so links already entered are not mixed with them.
  // This has to precede the pass over the posts, which can add links.
  if (base.FRelationProfNiveau->NombreArticles() == 0)
    Parcourir(*base.FProfesseur, [&](uint32_t p) {
      if (base.FProfesseur->EstUnProfReel(p)) CreerDefautDuProfesseurViaServiceRelationProfNiveau(p);
    });
  Parcourir(*base.FProfesseurPrevisionnel, [&](uint32_t n) {
    TypeProfesseurPrevisionnel poste;
    if (!base.FProfesseurPrevisionnel->TryGet(n, poste)) return;
    const uint32_t souhaite = poste.NumeroProfSouhaite;
    // A grouping has no subject alignment, hence no services of its own.
    if (souhaite == 0 || !base.FProfesseur->Existe(souhaite) || poste.NumeroAlignementMatiere == 0) return;
    // The set asks for each level once per post: services of levels 3, 3 and 4 lead to two calls,
    // for 3 and 4.
    std::set<uint32_t> niveaux;
    for (uint32_t service :
         base.FServicePrevisionnel->NumerosArticlesDAlignementMatiereNumero(poste.NumeroAlignementMatiere))
      niveaux.insert(TServicePrevisionnel::Niveau(base, service));
    for (uint32_t niveau : niveaux) AssurerRelationProfNiveau(souhaite, niveau, 1);
  });
  return true;
}

bool TConversionPrevisionnelAvantV15::CompleterRelationsProfMatiere() {
  TBaseXiZYV& base = FBaseXiZYV;
  // Tested before the passes below, because they can add links themselves and the table would then
  // no longer count as empty.
  if (base.FRelationProfMatiere->NombreArticles() == 0)
    Parcourir(*base.FProfesseur, [&](uint32_t p) { CreerRelationsProfMatiereDepuisServicesGEP(p); });
  Parcourir(*base.FProfesseur, [&](uint32_t p) {
    TypeProfesseur professeur;
    if (!base.FProfesseur->TryGet(p, professeur)) return;
    const uint32_t matiere = professeur.NumeroMatierePref;
    if (matiere == 0 || matiere == base.FMatiere->NumeroArticleVide() || !base.FMatiere->Existe(matiere)) return;
    // A pair already present is left alone, which avoids a duplicate and keeps the flags of the
    // existing record.
    if (base.FRelationProfMatiere->NumeroParProfEtMatiere(p, matiere) != 0) return;
    TypeRelationProfMatiere relation;
    base.FRelationProfMatiere->InitialiserArticle(relation);
    relation.NumeroProf = p;
    relation.NumeroMatiere = matiere;
    relation.MatierePrincipale = true;
    relation.CreationManuelle = true;
    CreerSurModeleViaServiceRelationProfMatiere(relation);
  });
  Parcourir(*base.FProfesseurPrevisionnel, [&](uint32_t n) {
    TypeProfesseurPrevisionnel poste;
    if (!base.FProfesseurPrevisionnel->TryGet(n, poste)) return;
    const uint32_t souhaite = poste.NumeroProfSouhaite;
    if (souhaite == 0 || !base.FProfesseur->Existe(souhaite)) return;
    // The subject comes from the post, so a teacher wished for on it is linked to that subject
    // even when it is not the preferred one.
    const uint32_t matiere = base.FProfesseurPrevisionnel->NumeroMatiere(n);
    if (matiere == 0 || !base.FMatiere->Existe(matiere)) return;
    if (base.FRelationProfMatiere->NumeroParProfEtMatiere(souhaite, matiere) != 0) return;
    CreerViaServiceRelationProfMatiere(souhaite, matiere, false);
  });
  return true;
}

}  // namespace nv

// Corrections of the courses and resources of version 13 and 14 bases.
#include "storage/timetable/corrections_version13.h"

#include <string>
#include <vector>

#include "engine/domain/parcours_articles.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_alternance.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_relation_prof_ahe.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/service_requis.h"

namespace nv {

// clang-format off
const std::array<TypeConversionCodeAHE, NombreAnciensCodesAHE> ConversionsCodesAHE{{
    {"010", "6212", "EFF.FAIBLE", "CLASSE A EFFECTIF FAIBLE"},
    {"020", "1112", "DIFF SCO", "SOUTIEN SCO ET ACCOMP ELEVE EN DIFF SCO"},
    {"030", "2512", "PART.ENT", "PARTENARIATS ENTREPRISES"},
    {"040", "2212", "COOR.DISC", "COORDINATION DISCIPLINE OU CHAMP DISCIPL"},
    {"050", "2412", "RES.R", "RES. REUSSITE"},
    {"051", "2412", "RES.R", "RES. REUSSITE"},
    {"052", "2412", "RES.R", "RES. REUSSITE"},
    {"053", "2412", "RES.R", "RES. REUSSITE"},
    {"054", "2412", "RES.R", "RES. REUSSITE"},
    {"055", "2412", "RES.R", "RES. REUSSITE"},
    {"056", "2422", "RES.R.1D", "RES.REUSSITE (ECOLE)"},
    {"060", "2232", "DECH PCEG", "DECHARGE PCEG"},
    {"110", "6312", "1ERE CHAIR", "HORAIRES DE PREMIERE CHAIRE"},
    {"120", "6412", "3ETB.1C", "3 ETB D'UNE MEME COMMUNE"},
    {"130", "6512", "2ETB.2CNL", "2 ETB DE 2 COMMUNES NON LIMITROPHES"},
    {"140", "6112", "EFF.PLETHO", "CLASSE A EFFECTIF PLETHORIQUE"},
    {"150", "2112", "FCT.LABO", "COORDINATION DU FONCTIONNEMENT LABO. SC."},
    {"151", "2112", "FCT.LABO", "COORDINATION DU FONCTIONNEMENT LABO. SC."},
    {"152", "2112", "FCT.LABO", "COORDINATION DU FONCTIONNEMENT LABO. SC."},
    {"153", "2112", "FCT.LABO", "COORDINATION DU FONCTIONNEMENT LABO. SC."},
    {"154", "2122", "SUP.PED", "SUIVI SUPPORTS PEDAGOGIQUES"},
    {"155", "2122", "SUP.PED", "SUIVI SUPPORTS PEDAGOGIQUES"},
    {"160", "4112", "ASSO.EPS", "HEURES ASSOCIATIONS SPORTIVES"},
    {"161", "4112", "ASSO.EPS", "HEURES ASSOCIATIONS SPORTIVES"},
    {"170", "3412", "FORM.TICE", "ASSISTANCE, FORMATION AUX TICE"},
    {"180", "2222", "COOR.TDISC", "COORDINATION TRANSDISCIPLINAIRE"},
    {"190", "1222", "ART/CULT", "ACTIVITES CULTURELLES OU ARTISTIQUES"},
    {"191", "1212", "CHORALE", "CHORALE"},
    {"200", "2212", "COOR.DISC", "COORDINATION DISCIPLINE OU CHAMP DISCIPL"},
    {"220", "2132", "INST.EPS", "COORDINATION INST. EPS/COLL.LOC."},
    {"230", "2612", "U.P.TICE", "USAGE PEDAGOGIQUE DES TICE"},
    {"240", "3412", "FORM.TICE", "ASSISTANCE, FORMATION AUX TICE"},
    {"250", "3412", "FORM.TICE", "ASSISTANCE, FORMATION AUX TICE"},
}};
// clang-format on

const TypeConversionCodeAHE* ConversionDeCodeAHE(std::string_view ACode) {
  // The comparison is exact, on the whole code: "010" finds the row giving "6212", while "10"
  // finds nothing. The pointer returned aims into the constant table and stays valid. Old codes
  // have three digits and new ones four, so a converted code does not match again.
  for (const TypeConversionCodeAHE& conversion : ConversionsCodesAHE)
    if (conversion.AncienCode == ACode) return &conversion;
  return nullptr;
}

namespace {

// The service calls these corrections make, one each.
void ModifierCodeViaServiceAHE(TBaseXiZYV& ABase, uint32_t AAHE, const std::string& ACode) {
  // `ServiceRequis` raises an exception when the service is missing, so these small functions need
  // no test of their own. A refusal raised by the service reaches the caller as well and stops the
  // correction under way.
  ServiceRequis<IServiceAHE>(ABase, "AHE")->ModifierCode(AAHE, ACode);
}
void ModifierLibelleViaServiceAHE(TBaseXiZYV& ABase, uint32_t AAHE, const std::string& ALibelle) {
  ServiceRequis<IServiceAHE>(ABase, "AHE")->ModifierLibelle(AAHE, ALibelle);
}
void ModifierLibelleLongViaServiceAHE(TBaseXiZYV& ABase, uint32_t AAHE, const std::string& ALibelle) {
  ServiceRequis<IServiceAHE>(ABase, "AHE")->ModifierLibelleLong(AAHE, ALibelle);
}
void CreerViaServiceRelationProfAHE(TBaseXiZYV& ABase, uint32_t AProf, uint32_t AAHE, TypeDuree ADuree) {
  // The service gives back the number of the new link, which the callers do not need.
  uint32_t cree = 0;
  ServiceRequis<IServiceRelationProfAHE>(ABase, "RelationProfAHE")->Creer(AProf, AAHE, ADuree, cree);
}
void ModifierDureeViaServiceRelationProfAHE(TBaseXiZYV& ABase, uint32_t ARelation, TypeDuree ADuree) {
  ServiceRequis<IServiceRelationProfAHE>(ABase, "RelationProfAHE")->ModifierDuree(ARelation, ADuree);
}
void SupprimerTableauViaServiceRelationProfAHE(TBaseXiZYV& ABase, const TCardinalDynArray& ARelations) {
  // The deletion goes as one call with the option to cancel on an error, since the entries removed
  // together belong to one move.
  IPtr<IResultat> resultat = ServiceRequis<IServiceRelationProfAHE>(ABase, "RelationProfAHE")
                                 ->SupprimerTableau(ARelations, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
  (void)resultat;
}
void ModifierFormePrecisionViaServiceSaisiePrecision(TBaseXiZYV& ABase, uint32_t ASaisie, TypeFormePrecision AForme) {
  ServiceRequis<IServiceSaisiePrecision>(ABase, "SaisiePrecision")->ModifierFormePrecision(ASaisie, AForme);
}
void ModifierGenreAffichageEtRangRessourceEleveViaServiceParametresConfiguration(
    TBaseXiZYV& ABase, TypeGenreAffichageRessourceEleve AGenre, int32_t ARang) {
  ServiceRequis<IServiceParametresConfiguration>(ABase, "ParametresConfiguration")
      ->ModifierGenreAffichageEtRangRessourceEleve(AGenre, ARang);
}

// The son courses: status EnseignementNormal, parentage CoursFils, in the order of the courses' index.
std::vector<uint32_t> CoursFils(TBaseXiZYV& ABase) {
  // The status and parentage are set and the search is given 2 as its key depth. The father is
  // left out of the comparison, so the sons of all fathers come out.
  TypeCours masque{};
  masque.StatutCours = TypeStatutCours::EnseignementNormal;
  masque.Parente = TypeParenteCours::CoursFils;
  ListeCardinal numeros;
  ABase.FCours->FIndexParStatutParenteEtPere->TrouverNumeros_(&masque, 2, numeros);
  // Copied into a list of its own: the caller rewrites courses while walking it.
  std::vector<uint32_t> fils;
  for (uint32_t n : numeros) fils.push_back(n);
  return fils;
}

// The course's first teacher relation meeting the year; 0 when none.
uint32_t RelationProfSurAnnee(TBaseXiZYV& ABase, uint32_t ACours) {
  // The key depth of 2 compares the course and the genre; the 0 given as teacher is not part of
  // the search. Relations whose weeks are empty are passed over, and the first one left is taken.
  for (uint32_t n : RelationsDeCle(ABase, ACours, TypeGenreRessource::Professeur, 0, 2))
    if (const auto* r = ABase.FRelationCoursRessource->GetArticle(n);
        r && !(r->FContenu.DomaineRelation * TypeDomaine::DomainePlein()).EstVide())
      return n;
  return 0;
}

// The teacher entries of the old AHE moved to the target.
void DeplacerRelationsAHE(TBaseXiZYV& ABase, uint32_t AAncienne, uint32_t ACible) {
  // Entries are first added to the target and the old ones deleted last, so an exception on the
  // way leaves the old entries in place. A teacher with 2 hours on the old AHE and 3 on the target
  // ends with 5 on the target.
  TXiRelationProfAHE& relations = *ABase.FRelationProfAHE;
  TCardinalDynArray anciennes;
  for (uint32_t numero : relations.NumerosArticlesDAHENumero(AAncienne)) {
    const auto* relation = relations.GetArticle(numero);
    if (!relation) continue;
    // Copied because the service calls below change the table that the pointer refers to.
    const TypeRelationProfAHE r = relation->FContenu;
    anciennes.push_back(numero);
    // Searched again at each turn, not once beforehand. If a teacher has two entries on the old
    // AHE, the first creates the target entry and the second finds it and adds its duration.
    const uint32_t existante = relations.NumeroArticleDeProfEtAHE(r.NumeroProfesseur, ACible);
    if (const auto* e = existante ? relations.GetArticle(existante) : nullptr)
      ModifierDureeViaServiceRelationProfAHE(ABase, existante, e->FContenu.DureeAHE + r.DureeAHE);
    else
      CreerViaServiceRelationProfAHE(ABase, r.NumeroProfesseur, ACible, r.DureeAHE);
  }
  // The test avoids a service call with an empty table when no teacher used the old AHE.
  if (!anciennes.empty()) SupprimerTableauViaServiceRelationProfAHE(ABase, anciennes);
}

}  // namespace

void ConvertirCodesAHE(TBaseXiZYV& ABase) {
  if (!ABase.FAHE || !ABase.FRelationProfAHE) return;
  TXiAHE& ahes = *ABase.FAHE;
  TSauvegardeCourants sauvegarde{&ahes, ABase.FRelationProfAHE};
  for (uint32_t numero : ahes.NumerosArticles()) {
    // Read at its turn: an earlier conversion may have changed it.
    const auto* article = ahes.GetArticle(numero);
    // Only the AHE of the establishment genre are converted; one of another genre keeps its code
    // even if it equals an old code of the table.
    if (!article || article->FContenu.Genre != TypeGenreAHE::Etablissement) continue;
    const TypeConversionCodeAHE* conversion = ConversionDeCodeAHE(article->FContenu.Code.VersChaine());
    if (!conversion) continue;
    const std::string code(conversion->NouveauCode), libelle(conversion->Libelle), libelleLong(conversion->LibelleLong);
    // Several old codes lead to one new code: 050 to 055 all become 2412 "RES.R". The first one
    // met is renamed; the next ones then find it here as their target.
    const uint32_t cible = ahes.NumeroArticleDeCodeEtLibelle(TypeChaineCourte4(code), TypeChaineCourte10(libelle));
    // A target that is another article receives the teacher entries, and the old AHE itself stays
    // with its old code. Renaming it instead would give two articles with the same code and label.
    if (cible != 0 && cible != numero) {
      DeplacerRelationsAHE(ABase, numero, cible);
    } else {
      ModifierCodeViaServiceAHE(ABase, numero, code);
      ModifierLibelleViaServiceAHE(ABase, numero, libelle);
      ModifierLibelleLongViaServiceAHE(ABase, numero, libelleLong);
    }
  }
}

void CorrigerPrecisionsSallesExclusives(TBaseXiZYV& ABase) {
  if (!ABase.FSaisiePrecision) return;
  TSauvegardeCourants sauvegarde{ABase.FSaisiePrecision, ABase.FRelationCoursRessource};
  for (uint32_t numero : ABase.FSaisiePrecision->NumerosArticles()) {
    const auto* saisie = ABase.FSaisiePrecision->GetArticle(numero);
    // An entry of another form is left alone, so a second run finds nothing more to change.
    if (!saisie || saisie->FContenu.FormePrecision != TypeFormePrecision::fpRessourceExclusive) continue;
    const auto* relation = ABase.FRelationCoursRessource->GetArticle(saisie->FContenu.NumeroRelationCoursRessource);
    // The entry does not say which kind of resource it is about; that is read from its course
    // relation. Exclusive entries on teachers or other resources keep their form.
    if (!relation || relation->FContenu.GenreRessource != TypeGenreRessource::Salle) continue;
    ModifierFormePrecisionViaServiceSaisiePrecision(ABase, numero, TypeFormePrecision::fpRessourcePrimaire);
  }
}

void CorrigerPonderationsEtAlternancesDesFils(TBaseXiZYV& ABase) {
  if (!ABase.FCours || !ABase.FRelationCoursRessource || !ABase.FAlternance) return;
  TXiCours& cours = *ABase.FCours;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TSauvegardeCourants sauvegarde{&cours, &relations};
  // The empty alternation plays the part of "nothing particular": below, a relation is cleared by
  // giving it this number, and a son that has it may take another.
  const uint32_t a1 = ABase.FAlternance->NumeroArticleVide();
  auto* requetes = ABase.FRequetesAlternance;
  for (uint32_t numero : CoursFils(ABase)) {
    const uint32_t numeroRelation = RelationProfSurAnnee(ABase, numero);
    // A son without a teacher relation on the year, or whose father cannot be read, is left as it
    // is: the decisions below compare all three.
    const auto* pere = numeroRelation ? cours.GetArticle(cours.Get(numero).NumeroCoursPere) : nullptr;
    if (!pere) continue;
    // Father, son and relation are worked on as copies. The tests thus see the values before any
    // writing, and the tables are written once at the end.
    const TypeCours f = pere->FContenu;
    TypeCours fils = cours.Get(numero);
    TypeRelationCoursRessource relation = relations.Get(numeroRelation);
    if (relation.NumeroPonderation != 0) {
      // The weighting moves from the relation to the course only if the son still has its
      // father's. With father 3, son 3 and relation 5, the son takes 5; a son at 4 keeps 4. The
      // relation is set to 0 in both cases.
      if (fils.NumeroPonderation == f.NumeroPonderation) fils.NumeroPonderation = relation.NumeroPonderation;
      relation.NumeroPonderation = 0;
    }
    // Becomes true only for a son still on the empty alternation whose period differs from its
    // father's. `SemaineA` under a father in `SemaineQ` counts as no difference.
    bool periodeDifferente = false;
    if (fils.NumeroAlternance == a1)
      periodeDifferente = fils.Periode != f.Periode &&
                          !(fils.Periode == TypeGenrePeriode::SemaineA && f.Periode == TypeGenrePeriode::SemaineQ);
    // The relation's own alternation comes first. The son takes it if its period sets it apart or
    // if it merely repeats its father's alternation; a son that already has a different one keeps
    // it. The relation is cleared in each case.
    if (relation.NumeroAlternance != a1) {
      if (periodeDifferente || fils.NumeroAlternance == f.NumeroAlternance)
        fils.NumeroAlternance = relation.NumeroAlternance;
      relation.NumeroAlternance = a1;
    } else if (periodeDifferente && requetes) {
      // The relation has nothing to give, so the alternation is worked out from the son as it now
      // stands. Without the alternation queries the son stays on the empty one.
      fils.NumeroAlternance = requetes->DeterminerNumeroAlternanceDuCours(fils);
    }
    // Both articles are written straight to their tables, not through a service, and also when no
    // value changed.
    relations.ModifierArticle(numeroRelation, relation);
    cours.ModifierArticle(numero, fils);
  }
}

void CorrigerAffichageElevesParNiveau(TBaseXiZYV& ABase, bool AInterdit) {
  // The caller's ban comes before anything is read, so a base without configuration is no special
  // case then.
  if (AInterdit) return;
  const auto* configuration = ABase.FParametresConfiguration;
  if (!configuration ||
      configuration->GenreAffichageRessourceEleve() != TypeGenreAffichageRessourceEleve::greElevesDeNiveau)
    return;
  ModifierGenreAffichageEtRangRessourceEleveViaServiceParametresConfiguration(
      ABase, TypeGenreAffichageRessourceEleve::greElevesDeClasse, 0);
}

TModesRepartitionCharges ReinitialiserModesRepartition(TBaseXiZYV& ABase) {
  TModesRepartitionCharges charges;
  // The course table must be present: the caller has to make sure of it before the call.
  TXiCours& cours = *ABase.FCours;
  for (uint32_t numero : cours.NumerosArticles()) {
    const auto* article = cours.GetArticle(numero);
    // Only simple courses are reset; fathers and sons keep their modes and do not appear in the
    // result.
    if (!article || article->FContenu.Parente != TypeParenteCours::CoursSimple) continue;
    TypeCours c = article->FContenu;
    // Both modes must be `Aucun` for a course to be skipped. One with only a real mode set is
    // reset too, and its entry in the result is then `Aucun`.
    if (c.ModeRepartition == TypeModeRepartition::Aucun && c.ModeRepartitionReel == TypeModeRepartition::Aucun)
      continue;
    // Recorded before the reset below, which would otherwise lose it. The map keeps the mode as
    // loaded by course number; the real mode is not kept.
    charges.emplace(numero, c.ModeRepartition);
    c.ModeRepartition = TypeModeRepartition::Aucun;
    c.ModeRepartitionReel = TypeModeRepartition::Aucun;
    cours.ModifierArticle(numero, c);
  }
  return charges;
}

}  // namespace nv

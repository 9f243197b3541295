// The checks of the timetable relation tables from the subject-MEF relations of the national files to the
// links between violations and courses written by hand.
#include "verify/catalogue_horaires_r_v.h"

#include <algorithm>
#include <string>

#include "core/chaines.h"
#include "core/erreur.h"
#include "engine/domain/acces_articles.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parties_de_classe.h"
#include "engine/domain/relations_mef_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

// The two genres a pupil's resource link may carry. The reference check declines any other genre
// and the genre check reports it, so both must keep using this one test, or a link could be
// reported twice or not at all.
bool ClasseOuPartie(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision;
}

}  // namespace

// --- class-part links ---

IPtr<IErreur> TVerificateurClasseDesPartiesDeRelationPartiesDeClasse::Tester(TOptionsVerificationArticle*) {
  const auto* lien = ArticleEnPlace<TypeRelationPartiesDeClasse>();
  if (!lien) return nullptr;
  TXiPartieDeClasse* parties = BaseZYVDe(*this).FPartieDeClasse;
  // Only the two classes found are compared: parts 12 and 15 both of class 3 pass, a part of class
  // 3 with one of class 4 is reported.
  if (parties->NumeroClasseDePartieDeClasseNumero(lien->NumeroPartie1) ==
      parties->NumeroClasseDePartieDeClasseNumero(lien->NumeroPartie2))
    return nullptr;
  return Numerote(*this,
                  "NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la "
                  "RelationPartiesDeClasse  ");
}

// Looks for the link with the two parts exchanged: for (12, 15), the link (15, 12). What it finds
// stays in two members that steer the correction: the reverse's number, 0 when there is none, and
// one bit for each field that differs.
IPtr<IErreur> TVerificateurReciproqueDeRelationPartiesDeClasse::Tester(TOptionsVerificationArticle*) {
  // Cleared before any return, so that a correction never works from what an earlier link left
  // here.
  FNumeroReciproque = 0;
  FErreursReciproque = 0;
  const auto* enPlace = ArticleEnPlace<TypeRelationPartiesDeClasse>();
  if (!enPlace) return nullptr;
  // Copied because the search below moves the table to another link, while these values are still
  // compared after it.
  const TypeRelationPartiesDeClasse lien = *enPlace;
  TXiRelationPartiesDeClasse* liens = BaseZYVDe(*this).FRelationPartiesDeClasse;
  {
    // The block ends before the report is built, so the table is back on the tested link by then.
    TSauvegardeCourants sauvegarde{liens};
    if (AccederRelationPartiesDeClasse(lien.NumeroPartie2, lien.NumeroPartie1)) {
      const TypeRelationPartiesDeClasse& reciproque = Courant(liens)->FContenu;
      FNumeroReciproque = liens->NumArticleCourant();
      if (reciproque.Obligatoire != lien.Obligatoire) FErreursReciproque |= ObligatoireDiffere;
      if (reciproque.CreationManuelle != lien.CreationManuelle) FErreursReciproque |= CreationManuelleDiffere;
    }
  }
  // Both conditions are needed: a missing reverse leaves the bits at 0, so the bits alone would
  // let it pass.
  if (FNumeroReciproque != 0 && FErreursReciproque == 0) return nullptr;
  return Numerote(*this, "Erreur de réciprocité pour la RelationPartiesDeClasse ");
}

// Deletes the table's current link, so the tested link has to be current when this is called; the
// correction below restores it for that reason too.
bool TVerificateurReciproqueDeRelationPartiesDeClasse::SupprimerViaService() {
  return SupprimerViaServiceRelationPartiesDeClasseCourant();
}

// Relies on the two members set by the test of this same link. The tested link is the model: its
// values are written to the reverse, and it is not changed itself.
std::string TVerificateurReciproqueDeRelationPartiesDeClasse::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  const TypeRelationPartiesDeClasse lien = Article<TypeRelationPartiesDeClasse>();
  TXiRelationPartiesDeClasse* liens = BaseZYVDe(*this).FRelationPartiesDeClasse;
  // The tested link stays current for its retest, whatever the calls position.
  TSauvegardeCourants sauvegarde{liens};
  if (FNumeroReciproque != 0) {
    // The services below act on the table's current link, so this search is also what makes the
    // reverse current; without it they would write to the tested link.
    if (AccederRelationPartiesDeClasse(lien.NumeroPartie2, lien.NumeroPartie1)) {
      // Only the fields whose bit is set are written: a reverse differing by Obligatoire alone
      // keeps its CreationManuelle.
      if (FErreursReciproque & ObligatoireDiffere)
        ModifierObligatoireViaServiceRelationPartiesDeClasseCourant(lien.Obligatoire);
      if (FErreursReciproque & CreationManuelleDiffere)
        ModifierCreationManuelleViaServiceRelationPartiesDeClasseCourant(lien.CreationManuelle);
    }
  } else {
    // The reverse is a link of its own: it takes a new ident, the tested link's one being taken.
    TypeRelationPartiesDeClasse reciproque = lien;
    // (12, 15) becomes (15, 12); the other fields stay those of the tested link, so Obligatoire
    // and CreationManuelle agree when the pair is compared again.
    std::swap(reciproque.NumeroPartie1, reciproque.NumeroPartie2);
    reciproque.Ident = 0;
    CreerSurModeleViaServiceRelationPartiesDeClasse(reciproque);
  }
  return "Correction réciprocité pour le RelationPartiesDeClasse ";
}

// --- teacher / national-teacher links ---

IPtr<IErreur> TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP::Tester(TOptionsVerificationArticle*) {
  // Gathers the numbers of the links that name the same national teacher as the tested one, and
  // keeps the list for the correction when there are at least two. It is emptied first, so a link
  // that returns early leaves nothing to correct.
  FTableauRelation.clear();
  const auto* enPlace = ArticleEnPlace<TypeRelationProfesseurProfesseurGEP>();
  // A link naming no national teacher has none to share.
  if (!enPlace || enPlace->NumeroProfesseurGEP == 0) return nullptr;
  // Read out before the walk, which moves the link table; the report still needs both numbers
  // afterwards.
  const uint32_t professeurGEP = enPlace->NumeroProfesseurGEP, professeur = enPlace->NumeroProfesseur;
  TBaseXiZYV& base = BaseZYVDe(*this);
  FTableauRelation.reserve(100);
  // Answering false keeps the walk going to the last link. Only numbers are gathered here;
  // deletions wait for the correction, so the table does not change under the walk.
  ParcoursRelationsProfesseurProfesseurGEPDeProfesseurGEP(base, professeurGEP, [&](void*) {
    FTableauRelation.push_back(base.FRelationProfesseurProfesseurGEP->NumArticleCourant());
    return false;
  });
  // A single entry is the tested link itself, so the national teacher is not shared.
  if (FTableauRelation.size() < 2) {
    FTableauRelation = {};
    return nullptr;
  }
  return NouvelleErreur("NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP " +
                        std::to_string(NumeroCourant()) + " (professeurGEP=" + std::to_string(professeurGEP) +
                        " professeur=" + std::to_string(professeur) + ")");
}

// Sorts the gathered links by the individual number each one carries: a link agreeing with its
// national teacher's own number stays, any other is deleted. Several links may agree and then all
// stay. The result describes the last deletion tried, and is null when there was none.
IPtr<IErreur> TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP::Corriger(
    TOptionsVerificationArticle* AOptions) {
  IPtr<IErreur> resultat;
  TBaseXiZYV& base = BaseZYVDe(*this);
  TXiRelationProfesseurProfesseurGEP* liens = base.FRelationProfesseurProfesseurGEP;
  {
    TSauvegardeCourants sauvegarde{liens, base.FProfesseurGEP};
    for (uint32_t numero : FTableauRelation) {
      // Makes the link current for the deletion further down, which takes no number. A link or a
      // national teacher that cannot be reached is passed over and nothing is deleted for it.
      if (!Positionner(liens, numero)) continue;
      const TypeRelationProfesseurProfesseurGEP lien = Courant(liens)->FContenu;
      if (!Positionner(base.FProfesseurGEP, lien.NumeroProfesseurGEP)) continue;
      // Case does not count: a link carrying "ab1" stays for a teacher numbered "AB1", one
      // carrying "ab2" goes.
      if (ComparerChainesSelonLocale(lien.NumeroIndividuGEP.VersChaine(),
                                     Courant(base.FProfesseurGEP)->FContenu.NumeroIndividu.VersChaine(),
                                     TypeComparaisonLocale::IgnorerCasse) == 0)
        continue;
      const bool supprime = SupprimerViaServiceRelationProfesseurProfesseurGEPCourant();
      resultat =
          NouvelleErreur(std::string(supprime ? "Suppression du RelationProfesseurProfesseurGEP"
                                              : "Suppression impossible pour le RelationProfesseurProfesseurGEP") +
                         " numero " + std::to_string(numero));
    }
  }
  // The list serves one correction only; the next one needs a new test.
  FTableauRelation = {};
  // No new test of this article: it may be among the links just deleted, or still share its
  // teacher with another link that agrees.
  if (AOptions) AOptions->SetVerifierCorrection(false);
  return resultat;
}

// --- mother-daughter links of subject-MEF relations ---

IPtr<IErreur> TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique::Tester(TOptionsVerificationArticle*) {
  // A link (mother 5, daughter 8) passes when relation 5 exists and relation 8 names 5 as its
  // mother. The mother is looked up first, so with a missing mother the daughter is not read and
  // the link is reported.
  const auto* lien = ArticleEnPlace<TypeRelationRelationsMatiereMEF>();
  if (!lien) return nullptr;
  const uint32_t mere = lien->NumeroRelationMere;
  TXiRelationMatiereMEF* relations = BaseZYVDe(*this).FRelationMatiereMEF;
  // A missing daughter raises: the walk ends the check there, the daughter's reference reports it.
  if (mere != 0 && relations->Existe(mere) && relations->Get(lien->NumeroRelationFille).NumeroRelationMere == mere)
    return nullptr;
  return Numerote(*this, "NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF ");
}

IPtr<IErreur> TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique::Corriger(
    TOptionsVerificationArticle* AOptions) {
  // The pass number decides between remaking the link and deleting it, so nothing is done without
  // options.
  if (!AOptions) return nullptr;
  // Copied, with the link's number below, because the link is deleted before these values are last
  // used.
  const TypeRelationRelationsMatiereMEF lien = Article<TypeRelationRelationsMatiereMEF>();
  TXiRelationMatiereMEF* relations = BaseZYVDe(*this).FRelationMatiereMEF;
  const uint32_t numero = NumeroCourant();
  // A second pass, or a daughter that names another live mother: the link goes.
  if (AOptions->NumeroCorrection() != 1 ||
      (lien.NumeroRelationMere != 0 && relations->Existe(lien.NumeroRelationMere))) {
    // The remaining checks are stopped because the article they would read is being deleted.
    AOptions->SetStopperVerifications(true);
    const bool supprime = SupprimerViaServiceRelationRelationsMatiereMEFCourant();
    return NouvelleErreur(std::string(supprime ? "Suppression de la RelationRelationsMatiereMEF"
                                               : "Suppression impossible pour la RelationRelationsMatiereMEF") +
                          " numero " + std::to_string(numero));
  }
  // The mother is missing: the link is made again from the daughter's own mother.
  const uint32_t mereDeLaFille = relations->Get(lien.NumeroRelationFille).NumeroRelationMere;
  // With a link (5, 8) whose mother 5 is missing and a relation 8 naming 3, (5, 8) is deleted and
  // (3, 8) created. The daughter was read before this deletion, so a missing daughter raises while
  // the old link is still in place.
  SupprimerViaServiceRelationRelationsMatiereMEFCourant();
  CreerViaServiceRelationRelationsMatiereMEF(mereDeLaFille, lien.NumeroRelationFille);
  // Asks for a new test, since the daughter's own mother may be missing as well; a second pass
  // then deletes the link.
  AOptions->SetVerifierCorrection(true);
  return NouvelleErreur("Correction NumeroMatiereMere pour la RelationMatiereMEF " +
                        std::to_string(relations->NumArticleCourant()));
}

IPtr<IErreur> TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF::Tester(TOptionsVerificationArticle*) {
  // Catches what the mother check lets through: a link (8, 8) passes there when relation 8 is its
  // own mother.
  const auto* lien = ArticleEnPlace<TypeRelationRelationsMatiereMEF>();
  if (!lien || lien->NumeroRelationMere != lien->NumeroRelationFille) return nullptr;
  return Numerote(*this, "NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF ");
}

// --- pupils' resources ---

const char* TVerificateurRessourceDeRelationRessourceEleve::Champ() const { return "NumeroRessource"; }

// The number means nothing without its genre, which chooses the table to search. False says there
// is no reference to test; the genre check reports those links.
bool TVerificateurRessourceDeRelationRessourceEleve::Reference(const void* AContenu,
                                                               TReferenceDuGenre& AReference) const {
  const auto* relation = static_cast<const TypeRelationRessourceEleve*>(AContenu);
  if (!ClasseOuPartie(relation->GenreRessource)) return false;
  AReference.Table = TableDuGenre(BaseXi(), relation->GenreRessource);
  AReference.Numero = relation->NumeroRessource;
  return true;
}

IPtr<IErreur> TVerificateurGenreRessourceDeRelationRessourceEleve::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationRessourceEleve>();
  if (!relation || ClasseOuPartie(relation->GenreRessource)) return nullptr;
  return Numerote(*this, "GenreRessource incorrect pour la RelationRessourceEleve ");
}

// Only class parts are compared: the part's class must be the pupil's last class. For a pupil last
// in class 3, a part of class 4 is reported; a link to a whole class is not examined here.
IPtr<IErreur> TVerificateurParenteRessourceDeRelationRessourceEleve::Tester(TOptionsVerificationArticle*) {
  const auto* enPlace = ArticleEnPlace<TypeRelationRessourceEleve>();
  if (!enPlace || enPlace->GenreRessource != TypeGenreRessource::PartieDivision) return nullptr;
  // Copied because the search for the pupil's last class goes through the very table this link is
  // in.
  const TypeRelationRessourceEleve relation = *enPlace;
  TBaseXiZYV& base = BaseZYVDe(*this);
  if (base.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(relation.NumeroRessource) ==
      base.FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(relation.NumeroEleve))
    return nullptr;
  return Numerote(*this, "Partie de classe incorrect pour le RelationRessourceEleve ");
}

// --- forecast services' and structures' relations ---

IPtr<IErreur> TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF::Tester(
    TOptionsVerificationArticle*) {
  // The link is judged by its service alone: it is reported when the table says that service must
  // have no such links.
  const auto* relation = ArticleEnPlace<TypeRelationServicePrevisionnelMatiereMEF>();
  if (!relation ||
      BaseZYVDe(*this).FRelationServicePrevisionnelMatiereMEF->LaRelationDoitExisterPourLeServicePrevNumero(
          relation->NumeroServicePrev))
    return nullptr;
  return Numerote(*this,
                  "ServicePrev incorrect (ne doit pas avoir de relations) pour la "
                  "RelationServicePrevisionnelMatiereMef ");
}

IPtr<IErreur> TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationServicePrevisionnelMatiereMEF>();
  // A missing subject-MEF relation raises: its reference reports it.
  if (!relation || !BaseZYVDe(*this).FRelationMatiereMEF->Get(relation->NumeroRelationMatiereMEF).Desactivee)
    return nullptr;
  return Numerote(*this, "RelationMatiereMEF incorrects pour la RelationServicePrevisionnelMatiereMef ");
}

// Goes from the service to its forecast class, then to that class's MEFs, among which the subject
// relation's MEF must be. With MEFs 2 and 6, a relation of MEF 4 is reported; a class without MEFs
// has every such link reported.
IPtr<IErreur> TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme::Tester(TOptionsVerificationArticle*) {
  const auto* enPlace = ArticleEnPlace<TypeRelationServicePrevisionnelMatiereMEF>();
  if (!enPlace) return nullptr;
  const TypeRelationServicePrevisionnelMatiereMEF relation = *enPlace;
  TBaseXiZYV& base = BaseZYVDe(*this);
  TypeRelationMatiereMEF matiereMEF{};
  TypeServicePrevisionnel service{};
  // With either end missing there is nothing to compare, so the link passes.
  if (!base.FRelationMatiereMEF->TryGet(relation.NumeroRelationMatiereMEF, matiereMEF) ||
      !base.FServicePrevisionnel->TryGet(relation.NumeroServicePrev, service))
    return nullptr;
  const TCardinalDynArray mefs = base.FRelationClassePrevMef->NumerosMEFDeClassePrevNumero(service.NumeroClassePrev);
  if (std::find(mefs.begin(), mefs.end(), matiereMEF.NumeroMEF) != mefs.end()) return nullptr;
  return Numerote(*this, "RelationServicePrevisionnelMatiereMef non conforme au MEFs de la classePrev du ServicePrev ");
}

IPtr<IErreur> TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF::Tester(
    TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationStructureMatiereMEF>();
  if (!relation) return nullptr;
  const uint32_t numero = relation->NumeroRelationMatiereMEF;
  TXiRelationMatiereMEF* relations = BaseZYVDe(*this).FRelationMatiereMEF;
  // Stays false when the subject relation cannot be found: unlike the forecast-service check
  // above, which raises, a missing relation passes here.
  bool desactivee = false;
  {
    TSauvegardeCourants sauvegarde{relations};
    if (Positionner(relations, numero)) desactivee = Courant(relations)->FContenu.Desactivee;
  }
  if (!desactivee) return nullptr;
  return Numerote(*this, "La RelationMatiereMEF n'est pas active pour la RelationStructureMatiereMEF ");
}

IPtr<IErreur> TVerificateurServicePrevDeRelationStructureServiceClassePrev::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationStructureServiceClassePrev>();
  if (!relation) return nullptr;
  TXiServicePrevisionnel* services = BaseZYVDe(*this).FServicePrevisionnel;
  // Existence is tested first, so the structure rule is asked only of a service that exists; a
  // link to a missing service passes.
  if (!ExisteDansTable(services, relation->NumeroService) ||
      services->DoitAvoirUneStructureClassPrev(relation->NumeroService))
    return nullptr;
  return Numerote(*this, "NumeroService incorrect pour le RelationStructureServiceClassePrev ");
}

// --- violations' courses ---

IPtr<IErreur> TVerificateurParenteCoursDeRelationViolationCours::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationViolationCours>();
  if (!relation) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  // The link stores its course's father beside the course, and the two must agree: for course 20
  // whose father is 10, any value but 10 is reported. A missing course has no father to compare
  // and passes.
  if (!ExisteDansTable(base.FCours, relation->FNumeroCours) ||
      relation->FNumeroCoursPere == base.FRelationCours->NumeroCoursPereDeCoursNumero(relation->FNumeroCours))
    return nullptr;
  return GenerationErreurStandard("FNumeroCoursPere incorrect");
}

IPtr<IErreur> TVerificateurParenteCompliceEsclaveDeRelationViolationCours::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationViolationCours>();
  if (!relation) return nullptr;
  const uint32_t complice = relation->FContribution.FNumeroCompliceEsclave;
  const uint32_t pere = relation->FContribution.FNumeroPereDeCompliceEsclave;
  TBaseXiZYV& base = BaseZYVDe(*this);
  bool valide;
  // Without an accomplice the father must be 0 too, so accomplice 0 with father 10 is reported. An
  // existing accomplice 20 must come with the father the course relations give for 20.
  if (complice == 0)
    valide = pere == 0;
  else if (!ExisteDansTable(base.FCours, complice))
    valide = true;  // the accomplice's own reference reports it
  else
    valide = base.FRelationCours->NumeroCoursPereDeCoursNumero(complice) == pere;
  if (valide) return nullptr;
  return GenerationErreurStandard("FContribution.FNumeroPereDeCompliceEsclave incorrect");
}

}  // namespace nv

// The checks written by hand of the timetable tables from the forecast teachers to the labels of courses: a
// publication's resource by genre, the forecast teachers' fathers, durations and wished teachers, the
// relaxations' empty resources and subjects, the forecast services a forecast class's MEF asks for, the
// weeks of a course's label.
#include "verify/catalogue_horaires_p_r.h"

#include "core/erreur.h"
#include "engine/domain/previsionnel.h"
#include "model/params/requetes_previsionnels.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"
#include "net/services/appels_services_declares.h"

namespace nv {

// --- publications ---

const char* TVerificateurRessourceDePublication::Champ() const { return "NumeroRessource"; }

// Returning true whatever the genre is what gets a publication's resource tested each time; the
// relaxations' version further down returns false to leave a row untested. The table comes from
// the genre and the number from the row, so the two must be read from the same content.
bool TVerificateurRessourceDePublication::Reference(const void* AContenu, TReferenceDuGenre& AReference) const {
  const auto* publication = static_cast<const TypePublication*>(AContenu);
  AReference.Table = TableDuGenre(BaseXi(), publication->GenreRessource);
  AReference.Numero = publication->NumeroRessource;
  return true;
}

// --- forecast teachers ---

namespace {

// A grouping father without son.
bool PereSansFils(const TVerificationArticle& ACheck, const TypeProfesseurPrevisionnel* AProfesseur, uint32_t ANumero) {
  // The grouping test reads the content and the count of sons goes by number, so ANumero must be
  // the number of AProfesseur. The order of the conditions matters: a null article gives false
  // before it is read, and the relations are not searched for an attached teacher.
  return AProfesseur && TXiProfesseurPrevisionnel::EstRegroupement(*AProfesseur) &&
         TRelationProfesseurPrevisionnel::NombreFilsDeProfesseurPrevisionnel(BaseZYVDe(ACheck), ANumero) == 0;
}

}  // namespace

IPtr<IErreur> TVerificateurRegroupementDeProfesseurPrevisionnel::Tester(TOptionsVerificationArticle*) {
  if (!PereSansFils(*this, ArticleEnPlace<TypeProfesseurPrevisionnel>(), NumeroCourant())) return nullptr;
  return Numerote(*this, "ProfesseurPrevisionnel pere fantome (utilisé dans aucune relation) ");
}

IPtr<IErreur> TVerificateurRelationDeProfesseurPrevisionnelPere::Tester(TOptionsVerificationArticle*) {
  if (!PereSansFils(*this, ArticleEnPlace<TypeProfesseurPrevisionnel>(), NumeroCourant())) return nullptr;
  return Numerote(*this, "Pas de Fils pour le ProfesseurPrevisionnel père ");
}

bool TVerificationDureeProfesseurPrevisionnel::SupprimerViaService() {
  return SupprimerViaServiceProfesseurPrevisionnelCourant();
}

// Relies on the duration kept by the last Tester of this same check, since DureeAttendue reads a
// field that the test fills. Called without that test, it would give the service a default or
// stale duration. The derived class supplies the value and the text, so both duration checks share
// this correction.
std::string TVerificationDureeProfesseurPrevisionnel::CorrigerArticleCourant(TOptionsVerificationArticle*) {
  InitialiserDureeViaServiceProfesseurPrevisionnelCourant(DureeAttendue().FValeur);
  return TexteCorrection();
}

// Leaves grouping fathers to TVerificateurDureePereDeProfesseurPrevisionnel, so a teacher is
// compared by one of the two duration checks and not by both. The expected duration is stored
// before the comparison because the correction reads it back.
IPtr<IErreur> TVerificateurDureeDeProfesseurPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeProfesseurPrevisionnel* professeur = ArticleEnPlace<TypeProfesseurPrevisionnel>();
  if (!professeur || TXiProfesseurPrevisionnel::EstRegroupement(*professeur)) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  const uint32_t cours = TProfesseurPrevisionnel::NumeroCoursPrevisionnel(base, NumeroCourant());
  // With no forecast requests on the base the expected duration is zero, so an attached teacher
  // with any other duration is reported and the correction then sets it to zero.
  FDureeCoursPrev =
      base.FRequetesPrevisionnels ? base.FRequetesPrevisionnels->DureeAnnualise(cours, true) : TypeDuree{};
  if (!(professeur->Duree != FDureeCoursPrev)) return nullptr;
  return Numerote(*this, "La durée ProfesseurPrevisionnel ne correspond pas à la durée de son CoursPrevisionnel ");
}

IPtr<IErreur> TVerificateurDureePereDeProfesseurPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeProfesseurPrevisionnel* professeur = ArticleEnPlace<TypeProfesseurPrevisionnel>();
  if (!professeur || !TXiProfesseurPrevisionnel::EstRegroupement(*professeur)) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  // The total is a field, so it restarts at zero on each test; otherwise a second test would add
  // to the first. With sons lasting 2 and 3 the total is 5, and a repeat without this reset would
  // give 10 and report a correct father.
  FDureeTotalFils = TypeDuree{};
  // A son number without an article adds nothing to the total. A father with no son at all has a
  // total of zero, so it passes here when its own duration is zero.
  for (uint32_t fils : base.FRelationProfesseurPrevisionnel->NumerosFilsDeProfesseurPrevisionnel(NumeroCourant()))
    if (const auto* article = base.FProfesseurPrevisionnel->GetArticle(fils))
      FDureeTotalFils = FDureeTotalFils + article->FContenu.Duree;
  if (!(professeur->Duree != FDureeTotalFils)) return nullptr;
  return Numerote(*this, "La durée ProfesseurPrevisionnel père ne correspond pas à la durée totale de ses fils ");
}

IPtr<IErreur> TVerificateurDoublonDeProfesseurPrevisionnel::Tester(TOptionsVerificationArticle*) {
  const TypeProfesseurPrevisionnel* professeur = ArticleEnPlace<TypeProfesseurPrevisionnel>();
  // Zero stands for no alignment or no wish. Without this exit, two teachers of an alignment who
  // both wish nobody would count as duplicates of each other.
  if (!professeur || professeur->NumeroAlignementMatiere == 0 || professeur->NumeroProfSouhaite == 0) return nullptr;
  TXiProfesseurPrevisionnel& table = *BaseZYVDe(*this).FProfesseurPrevisionnel;
  const uint32_t numero = NumeroCourant();
  // The search stops at the first match, which is enough to report the current teacher. Example:
  // teachers 4 and 9 of one alignment both wish 7. Testing 4 skips itself, meets 9 and reports 4;
  // once 4 is deleted, the test of 9 finds no other and passes.
  for (uint32_t autre : table.NumerosArticlesDAlignementMatiereNumero(professeur->NumeroAlignementMatiere)) {
    if (autre == numero) continue;
    const auto* article = table.GetArticle(autre);
    if (article && article->FContenu.NumeroProfSouhaite == professeur->NumeroProfSouhaite)
      return Numerote(
          *this,
          "Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà présent pour l'alignement matière ");
  }
  return nullptr;
}

// --- relaxations ---

const char* TVerificateurRessourceDeRelationAssouplissementMatiereRessource::Champ() const { return "NumeroRessource"; }

bool TVerificateurRessourceDeRelationAssouplissementMatiereRessource::Reference(const void* AContenu,
                                                                                TReferenceDuGenre& AReference) const {
  const auto* relation = static_cast<const TypeRelationAssouplissementMatiereRessource*>(AContenu);
  // Returns before AReference is filled, so for other genres the caller must not read it.
  if (relation->GenreRessource != TypeGenreRessource::Classe) return false;
  AReference.Table = TableDuGenre(BaseXi(), relation->GenreRessource);
  AReference.Numero = relation->NumeroRessource;
  return true;
}

IPtr<IErreur> TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource::Tester(
    TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationAssouplissementMatiereRessource>();
  TBaseXiZYV& base = BaseZYVDe(*this);
  // The table's empty article is let through because it is the one row meant to carry empty
  // numbers. The requests are tested before they are used to get the empty number of the genre;
  // without them the row passes, as there is nothing to compare with.
  if (!relation || NumeroCourant() == base.FRelationAssouplissementMatiereRessource->NumeroArticleVide() ||
      !base.FRequetesRessource ||
      relation->NumeroRessource != base.FRequetesRessource->NumeroArticleVideDuGenre(relation->GenreRessource))
    return nullptr;
  return Numerote(*this, "NumeroRessource incorrect pour la RelationAssouplissementMatiereRessource ");
}

IPtr<IErreur> TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationAssouplissementMatiereRessource>();
  TBaseXiZYV& base = BaseZYVDe(*this);
  // Same exception for the table's empty article as in the resource check above, but the empty
  // subject's number comes straight from the subject table, so no requests are needed.
  if (!relation || NumeroCourant() == base.FRelationAssouplissementMatiereRessource->NumeroArticleVide() ||
      relation->NumeroMatiere != base.FMatiere->NumeroArticleVide())
    return nullptr;
  return Numerote(*this, "NumeroMatiere incorrect pour la RelationAssouplissementMatiereRessource ");
}

// --- forecast classes' MEFs ---

IPtr<IErreur> TVerificateurMEFDeRelationClassePrevMef::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationClassePrevMef>();
  if (!relation || ExisteDansTable(BaseZYVDe(*this).FMEF, relation->NumeroMef)) return nullptr;
  return GenerationErreurStandard("NumeroMEF incorrect");
}

// Works by set difference: it takes the relations of the MEF, then removes those that a service of
// the class carries. Example: with relations 3, 5 and 8, and services carrying 3 and 8, relation 5
// is left and gives one line. A MEF without relations passes. What is left is the correction's
// list of work.
IPtr<IErreur> TVerificateurServicesPrevSelonMef::Tester(TOptionsVerificationArticle*) {
  // Emptied before any exit, so that a test ending early does not leave the correction the
  // relations of an earlier article.
  FRelationsMatiereMef.clear();
  const auto* relation = ArticleEnPlace<TypeRelationClassePrevMef>();
  if (!relation) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  for (uint32_t r :
       base.FRelationRelationsMatiereMEF->EnsembleRelationMatiereMEFDeMEFNumero(relation->NumeroMef, false, false))
    FRelationsMatiereMef.insert(r);
  for (uint32_t service : TServicePrevisionnel::EnsembleServicesDeClassePrevNumero(base, relation->NumeroClassePrev))
    for (uint32_t r :
         base.FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(service))
      FRelationsMatiereMef.erase(r);
  if (FRelationsMatiereMef.empty()) return nullptr;
  std::string texte;
  for (uint32_t r : FRelationsMatiereMef)
    texte += "\r\nAucun service de la classe prev " + std::to_string(relation->NumeroClassePrev) +
             " n'est rattaché à la RelationMatiereMef " + std::to_string(r) + " ";
  return MessageVerification(*this, TypeMessageVerification::Simple, texte);
}

IPtr<IErreur> TVerificateurServicesPrevSelonMef::Corriger(TOptionsVerificationArticle* AOptions) {
  // Without options there is no correction number to read and nowhere to put the outcome, so
  // nothing is done.
  if (!AOptions) return nullptr;
  // A creation that did not make the test pass is not tried again; the relation is never deleted.
  if (AOptions->NumeroCorrection() != 1) {
    AOptions->SetStopperVerifications(true);
    return Numerote(*this, "Correction impossible pour la RelationClassePrevMef ");
  }
  // The class and the text are read before the services are called, so what follows does not
  // depend on which article is current afterwards. The relations come from the last Tester, which
  // must have run on this same article.
  const uint32_t classe = ArticleEnPlace<TypeRelationClassePrevMef>()->NumeroClassePrev;
  const std::string texte = StrNumeroArticleCourant();
  for (uint32_t r : FRelationsMatiereMef)
    CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrevViaServiceServicePrevisionnel(r, classe, false);
  // Asks for the test to be run again, which tells whether the created services cover the
  // relations. If they do not, the next call arrives with another correction number and takes the
  // branch above.
  AOptions->SetVerifierCorrection(true);
  return NouvelleErreur("Création service manquants pour la RelationClassePrevMef " + texte);
}

// --- labels of courses ---

IPtr<IErreur> TVerificateurSemaineDeRelationCoursEtiquette::Tester(TOptionsVerificationArticle*) {
  const auto* relation = ArticleEnPlace<TypeRelationCoursEtiquette>();
  if (!relation) return nullptr;
  TBaseXiZYV& base = BaseZYVDe(*this);
  const auto* cours = base.FCours->GetArticle(relation->NumeroCours);
  // A label whose course does not exist passes here; the reference row on NumeroCours, which runs
  // earlier, deals with it.
  if (!cours) return nullptr;
  // A week above 55 is brought to 0, which no week set contains, so it fails wherever a set is
  // consulted. Example: 60 becomes 0 and is refused, while 12 stays 12.
  const int semaine = relation->Semaine > 55 ? 0 : static_cast<int>(relation->Semaine);
  bool valide = true;
  switch (cours->FContenu.StatutCours) {
    case TypeStatutCours::EnseignementRemplacement:
    case TypeStatutCours::EnseignementAnnule:
    case TypeStatutCours::EnseignementPermanence:
      // The exceptional test comes first and settles the matter alone, so for such a course the
      // week is not looked at, even when it is 0.
      valide = base.FRelationCoursSubstitut->LeCoursEstUnCoursExceptionnel(relation->NumeroCours) ||
               base.FCours->DomaineCoursDeCoursNumero(relation->NumeroCours).Contient(semaine);
      break;
    case TypeStatutCours::EnseignementNormal: {
      // Cancelled directly for any cause.
      const TypeCausesAnnulationCours causes{
          TypeCauseAnnulationCours::cacTemporaire, TypeCauseAnnulationCours::cacPourFairePlace,
          TypeCauseAnnulationCours::cacManuelle, TypeCauseAnnulationCours::cacAbsence};
      // The sum joins the two sets of weeks, so being in either one is enough. Example: a course
      // replaced on weeks 10 to 12 and cancelled on week 20 accepts a label on 11 or 20, and one
      // on 15 is reported.
      const TypeDomaine semaines =
          base.FRelationCoursSubstitut->DomaineSubstitutionDeCoursNormalNumero(relation->NumeroCours) +
          base.FAnnulationCours->DomaineAnnulationDirecteDeCoursNumero(relation->NumeroCours, causes);
      valide = semaines.Contient(semaine);
      break;
    }
    // Any other status keeps the initial true, so its label passes whatever the week.
    default: break;
  }
  if (valide) return nullptr;
  return Numerote(*this, "La semaine n'est pas correcte pour la RelationCoursEtiquette ");
}

}  // namespace nv

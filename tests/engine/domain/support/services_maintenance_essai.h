// The engine's recording doubles (`TServicesMoteurEssai`) completed with what the splitting and the bulk
// maintenance of courses call: the course service's deletion (the course and its relations removed),
// lock change, father made simple (only noted; refused alone with `PereEnSimpleRefuse`), alternation and
// printing modes, compaction locks; the substitution lock and the weeks taken off a substitute; the direct
// rewrite of a course record; a relation's group name; the direct duplication of
// courses (a copy on the potential weeks given, its placed weeks within them, made whatever the answer
// asked unless `DupliquerCree` is false, so that a later step can refuse) and the direct change of a
// course's potential weeks (its placed weeks kept within them). Each call is noted as a line, then
// applied, only noted, refused or raised as `Reponse` says; the locks are noted whatever the answer,
// so that a test sees them released when an operation raises.
//
// Ownership: the test owns the double; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/domain/support/services_moteur_essai.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

class TServicesMaintenanceEssai : public TServicesMoteurEssai,
                                  public virtual TNonAttendu<IServiceCoursDirect>,
                                  public virtual TNonAttendu<IServicePlacementCoursDirect>,
                                  public virtual TNonAttendu<IServiceRessourceCoursDirect> {
 public:
  void Enregistrer(TBaseXiZYV* ABase) {
    TServicesMoteurEssai::Enregistrer(ABase);
    FBaseZyv = ABase;
    Inscrire(ABase, {{IServiceCoursDirect::IID, static_cast<IServiceCoursDirect*>(this)},
                     {IServicePlacementCoursDirect::IID, static_cast<IServicePlacementCoursDirect*>(this)},
                     {IServiceRessourceCoursDirect::IID, static_cast<IServiceRessourceCoursDirect*>(this)}});
  }

  // IServiceCours
  TypeRefus Supprimer(uint32_t ACours, TypeOptionsSuppressionCours AOptions) override {
    if (Entrer("Cours.Supprimer " + N(ACours) + " " + N(AOptions.Octets[0]))) {
      for (uint32_t relation :
           FBaseZyv->FRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(ACours, TypeDomaine::DomainePlein()))
        FBaseZyv->FRelationCoursRessource->DetruireArticle(relation);
      FBaseZyv->FCours->DetruireArticle(ACours);
    }
    return RefusRepondu();
  }
  TypeRefus ModifierVerrou(uint32_t ACours, TypeVerrou AVerrou) override {
    Entrer("Cours.ModifierVerrou " + N(ACours) + " " + N(static_cast<uint32_t>(AVerrou)));
    return RefusRepondu();
  }
  TypeRefus CoursPereEnSimple(uint32_t ACours, bool AAutoriserSuppression) override {
    Entrer("Cours.CoursPereEnSimple " + N(ACours) + " " + (AAutoriserSuppression ? "1" : "0"));
    return PereEnSimpleRefuse ? Refus : RefusRepondu();
  }
  TypeRefus ModifierAlternance(uint32_t ACours, uint32_t AAlternance, TypeDomaine ADomaine) override {
    if (Entrer("Cours.ModifierAlternance " + N(ACours) + " " + N(AAlternance) + " " + ADomaine.ToString()))
      Modifier(ACours, [&](TypeCours& c) { c.NumeroAlternance = AAlternance; });
    return RefusRepondu();
  }
  TypeRefusMultiple ModifierImpressionMonoBloc(const TCardinalDynArray& ACours, TypeImpsMonoBloc AMonoBloc) override {
    for (uint32_t cours : ACours)
      if (Entrer("Cours.ModifierImpressionMonoBloc " + N(cours) + " " + N(AMonoBloc.Octets[0])))
        Modifier(cours, [&](TypeCours& c) { c.ImpressionMonoBloc = AMonoBloc; });
    return RefusMultipleRepondu();
  }
  TypeRefusMultiple ModifierImpressionSeancesProfs(const TCardinalDynArray& ACours,
                                                   TypeImpSeancesProfs AImpression) override {
    for (uint32_t cours : ACours)
      if (Entrer("Cours.ModifierImpressionSeancesProfs " + N(cours) + " " + N(static_cast<uint32_t>(AImpression))))
        Modifier(cours, [&](TypeCours& c) { c.ImpressionSeancesProfs = AImpression; });
    return RefusMultipleRepondu();
  }
  void VerrouillerTousCompactages() override { Appels.push_back("Cours.VerrouillerTousCompactages"); }
  void DeverrouillerTousCompactages() override { Appels.push_back("Cours.DeverrouillerTousCompactages"); }

  // IServiceSubstitut
  void VerrouillerMajAnnulationsPourFairePlace() override {
    Appels.push_back("Substitut.VerrouillerMajAnnulationsPourFairePlace");
  }
  void DeverrouillerMajAnnulationsPourFairePlace() override {
    Appels.push_back("Substitut.DeverrouillerMajAnnulationsPourFairePlace");
  }
  void EnleverDomaineDeSubstitutNumero(uint32_t ACoursSubstitut, TypeDomaine ADomaine, uint32_t ACours) override {
    if (Entrer("Substitut.EnleverDomaineDeSubstitutNumero " + N(ACoursSubstitut) + " " + ADomaine.ToString() + " " +
               N(ACours)))
      Modifier(ACoursSubstitut, [&](TypeCours& c) {
        c.DomainePotentiel = c.DomainePotentiel - ADomaine;
        c.DomaineCours = c.DomaineCours - ADomaine;
      });
  }

  // IServiceCoursDirect
  TCardinalDynArray Dupliquer(const TCardinalDynArray& ACours, uint32_t APere,
                              const TypeDomaineHebdomadaire& ASemainesPotentielles, uint32_t ADuree,
                              TypeModeDuplicationCours AMode) override {
    const TypeDomaine ADomainePotentiel = TypeDomaine::DepuisDomaineHebdomadaire(ASemainesPotentielles);
    TCardinalDynArray ANumerosCrees;
    std::string liste;
    for (uint32_t c : ACours) liste += (liste.empty() ? "" : ",") + N(c);
    Entrer("CoursDirect.Dupliquer [" + liste + "] " + N(APere) + " " + ADomainePotentiel.ToString() + " " + N(ADuree) +
           " " + N(static_cast<uint32_t>(AMode)));
    if (!DupliquerCree) return ANumerosCrees;
    for (uint32_t c : ACours) {
      TypeCours copie;
      if (!FBaseZyv->FCours->TryGet(c, copie)) continue;
      copie.Ident = copie.Ident | 0x40000000u;
      copie.DomainePotentiel = ADomainePotentiel;
      copie.DomaineCours = copie.DomaineCours * ADomainePotentiel;
      const uint32_t numero = FBaseZyv->FCours->CreerArticle(copie);
      copie = FBaseZyv->FCours->Get(numero);
      copie.NumeroCoursPere = numero;
      FBaseZyv->FCours->ModifierArticle(numero, copie);
      ANumerosCrees.push_back(numero);
    }
    return ANumerosCrees;
  }

  void ModifierCoursSurModele(uint32_t ACours, const TypeCours& AContenuCours) override {
    if (Entrer("CoursDirect.ModifierCoursSurModele " + N(ACours)))
      FBaseZyv->FCours->ModifierArticle(ACours, AContenuCours);
  }

  // IServicePlacementCoursDirect
  TypeRefusMultiple ModifierDomaine(const TCardinalDynArray& ACours, const TypeDomaineHebdomadaire& ASemainesAjoutees,
                                    const TypeDomaineHebdomadaire& ASemainesRetirees, uint32_t ACalendrier,
                                    bool APourFractionnementSansDepose) override {
    const TypeDomaine AAjoutees = TypeDomaine::DepuisDomaineHebdomadaire(ASemainesAjoutees);
    const TypeDomaine ARetirees = TypeDomaine::DepuisDomaineHebdomadaire(ASemainesRetirees);
    std::string liste;
    for (uint32_t c : ACours) liste += (liste.empty() ? "" : ",") + N(c);
    if (Entrer("PlacementDirect.ModifierDomaine [" + liste + "] " + AAjoutees.ToString() + " " + ARetirees.ToString() +
               " " + N(ACalendrier) + " " + (APourFractionnementSansDepose ? "1" : "0")))
      for (uint32_t c : ACours) {
        TypeCours cours;
        if (!FBaseZyv->FCours->TryGet(c, cours)) continue;
        cours.DomainePotentiel = (cours.DomainePotentiel + AAjoutees) - ARetirees;
        cours.DomaineCours = cours.DomaineCours * cours.DomainePotentiel;
        FBaseZyv->FCours->ModifierArticle(c, cours);
      }
    return RefusMultipleRepondu();
  }

  // IServiceRessourceCoursDirect: the group name only is written (the other precisions are noted); the
  // other methods are not expected.
  void CreerSurModele(TypeRelationCoursRessource&, uint32_t&) override { MethodeNonAttendue("CreerSurModele"); }
  void ModifierSurModele(uint32_t, TypeRelationCoursRessource&) override { MethodeNonAttendue("ModifierSurModele"); }
  TypeRefus SetDomaineRelationCoursRessource(uint32_t, const TypeDomaineHebdomadaire&, TypeGenreRessource,
                                             const TCardinalDynArray&, TypeOptionsModifRessource) override {
    MethodeNonAttendue("SetDomaineRelationCoursRessource");
    return {};
  }
  void ModifierMatiereProfDansCours(uint32_t, uint32_t, uint32_t) override {
    MethodeNonAttendue("ModifierMatiereProfDansCours");
  }
  IPtr<IResultat> ModifierProfesseurProprietaireTableauRelationCoursRessource(const TCardinalDynArray&, uint32_t,
                                                                              TypeOptionOperationTableau) override {
    MethodeNonAttendue("ModifierProfesseurProprietaireTableauRelationCoursRessource");
  }
  void ModifierPrecisionDeRelation(uint32_t ANumeroRelation, TypePrecisionsRelation APrecisions,
                                   uint32_t ANumeroMatiere, uint32_t ANumeroAlternance, uint32_t ANumeroPonderation,
                                   const std::string& ANomGroupe) override {
    if (Entrer("RessourceCoursDirect.ModifierPrecisionDeRelation " + N(ANumeroRelation) + " " +
               N(APrecisions.Octets[0]) + " " + N(ANumeroMatiere) + " " + N(ANumeroAlternance) + " " +
               N(ANumeroPonderation) + " " + ANomGroupe) &&
        APrecisions.Contient(TypePrecisionRelation::cccNomGroupeRelation)) {
      TypeRelationCoursRessource relation;
      if (!FBaseZyv->FRelationCoursRessource->TryGet(ANumeroRelation, relation)) return;
      relation.NomGroupe = ANomGroupe;
      FBaseZyv->FRelationCoursRessource->ModifierArticle(ANumeroRelation, relation);
    }
  }

  // Whether Dupliquer makes its copies (false: it answers none).
  bool DupliquerCree = true;
  // Whether CoursPereEnSimple refuses (answering `Refus`) whatever `Reponse` says.
  bool PereEnSimpleRefuse = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCoursDirect>(this, iid, obj) ||
           TrouverInterface<IServicePlacementCoursDirect>(this, iid, obj) ||
           TrouverInterface<IServiceRessourceCoursDirect>(this, iid, obj) ||
           TServicesMoteurEssai::ObtenirInterface(iid, obj);
  }

 private:
  template <class F>
  void Modifier(uint32_t ACours, F AModifier) {
    TypeCours cours;
    if (!FBaseZyv->FCours->TryGet(ACours, cours)) return;
    AModifier(cours);
    FBaseZyv->FCours->ModifierArticle(ACours, cours);
  }

  TBaseXiZYV* FBaseZyv = nullptr;
};

}  // namespace nv::test

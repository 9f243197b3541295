// Doubles of the services that the forecast conversion of old bases calls, each made on the in-memory
// tables of the base given (or only noted where the conversion reads nothing back) and noted in the
// journal as one line ("ServicePrev.CreerSurModele 25"); a call raises after being noted when the
// journal says so (`TJournalAppels`). The services created take idents of their own ranges (200001 and
// on for the forecast services, 300000 + son for the father-son links, 400000 + relation * 100 + service
// for the subject-MEF links, 500001 and on for the class-structure links, 600001 and on for the class
// structures, 800000 + subject alignment * 100 + teacher for the forecast teachers, 100001 and on for
// the level structures' discipline links).
//
// Ownership: the test owns the doubles; the base is borrowed. Header only; one thread.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/domain/previsionnel.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/support/doubles_relations_essai.h"

namespace nv::test {

// Replays simplified effects of the forecast services directly on shared tables, so a conversion
// can run and then be checked by its calls and its records. The service methods note the call
// before they write, so a call that raises while being noted leaves the tables as they were. The
// doubles don't call one another: they meet only through Base, where a record created by one is
// found by its number in another. A service must therefore exist before it is linked or changed.
// Many journal lines name a service by its Effectif, so a test needs distinct values to tell
// services apart.
class TRelationMatiereMEFEssai : public TDoubleAide,
                                 public virtual TNonAttendu<IServiceRelationMatiereMEF>,
                                 public virtual TNonAttendu<IServiceRelationRelationsMatiereMEF> {
  NV_CLASSE(TRelationMatiereMEFEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  // Reads the whole relation, changes its mother and writes it back, so the other fields keep
  // their values. No mother-daughter link is created or removed here.
  void ModifierRelationMere(uint32_t ARelation, uint32_t AMere) override {
    Journal.Noter("ModifierRelationMere " + N(ARelation) + " " + N(AMere));
    TypeRelationMatiereMEF r = Base.FRelationMatiereMEF->Get(ARelation);
    r.NumeroRelationMere = AMere;
    Base.FRelationMatiereMEF->ModifierArticle(ARelation, r);
  }
  // Creates no structure. Only the first byte of the duration kinds reaches the journal, so kinds
  // held in any further byte would not show there.
  void CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t ARelation, TypeGenresDureePrev AGenres) override {
    Journal.Noter("CreerSiNecessaireStructurePRV " + N(ARelation) + " " + N(AGenres.Octets[0]));
  }
  // ALien is the number of a link, not of a relation. For link 7 whose daughter is relation 12,
  // relation 12 gets 12 as its mother, then article 7 is destroyed.
  void Supprimer(uint32_t ALien) override {
    Journal.Noter("SupprimerLienRelations " + N(ALien));
    // The daughter becomes its own mother, then the link goes.
    const TypeRelationRelationsMatiereMEF lien = Base.FRelationRelationsMatiereMEF->Get(ALien);
    // The daughter is known only through the link, so the link has to be read before it is
    // destroyed.
    TypeRelationMatiereMEF fille = Base.FRelationMatiereMEF->Get(lien.NumeroRelationFille);
    fille.NumeroRelationMere = lien.NumeroRelationFille;
    Base.FRelationMatiereMEF->ModifierArticle(lien.NumeroRelationFille, fille);
    Base.FRelationRelationsMatiereMEF->DetruireArticle(ALien);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // One object answers for both interfaces: each is tried in turn, and the base class is asked
    // only when neither matches.
    return TrouverInterface<IServiceRelationMatiereMEF>(this, iid, obj) ||
           TrouverInterface<IServiceRelationRelationsMatiereMEF>(this, iid, obj) ||
           TDoubleAide::ObtenirInterface(iid, obj);
  }
};

class TStructuresPRVEssai : public TDoubleAide,
                            public virtual TNonAttendu<IServiceStructurePRV>,
                            public virtual TNonAttendu<IServiceRelationDisciplineStructurePRV> {
  NV_CLASSE(TStructuresPRVEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  // Destroys the structure's own article and nothing else: the discipline links that name it are
  // not touched by this call.
  void Supprimer(uint32_t AStructure) override {
    Journal.Noter("StructurePRV.Supprimer " + N(AStructure));
    Base.FStructurePRV->DetruireArticle(AStructure);
  }
  void Creer(uint32_t AStructure, uint32_t AIndice, uint32_t ADiscipline, TypeGenreStructure AGenre,
             uint32_t& ANumeroCree) override {
    Journal.Noter("DisciplineStructurePRV.Creer " + N(AStructure) + " " + N(AIndice) + " " + N(ADiscipline) + " " +
                  N(static_cast<uint32_t>(AGenre)));
    TypeRelationDisciplineStructurePRV r;
    // Initialising comes before the assignments, since doing it afterwards could overwrite the
    // fields just set.
    Base.FRelationDisciplineStructurePRV->InitialiserArticle(r);
    r.NumeroStructure = AStructure;
    r.IndiceStructure = AIndice;
    r.NumeroDiscipline = ADiscipline;
    r.GenreStructure = AGenre;
    r.Ident = ++FIdent;  // idents are unique
    // The caller receives the number given by the table, which is what Get and ModifierArticle
    // take, and not the ident.
    ANumeroCree = Base.FRelationDisciplineStructurePRV->CreerArticle(r);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceStructurePRV>(this, iid, obj) ||
           TrouverInterface<IServiceRelationDisciplineStructurePRV>(this, iid, obj) ||
           TDoubleAide::ObtenirInterface(iid, obj);
  }

 private:
  // Incremented before use, so the first link gets 100001. The counter belongs to the double: a
  // second double on the same base would start again from the same value.
  uint32_t FIdent = 100000;
};

// The forecast services of the path with forecast classes, each made on the in-memory tables: a service
// created on its model (refused when its size is in EffectifsRefuses), changed, deleted with its direct
// sons and links; a father given one son (a plain service under it, the father counting it); the services
// of a subject-MEF relation for a class only noted.
class TServicePrevEssai : public TDoubleAide, public virtual TNonAttendu<IServiceServicePrevisionnel> {
  NV_CLASSE(TServicePrevEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  // Changes the caller's record as well as the table, because AService is passed by reference and
  // receives its new ident before being stored.
  void CreerSurModele(TypeServicePrevisionnel& AService, uint32_t& ANumeroCree) override {
    Journal.Noter("ServicePrev.CreerSurModele " + N(AService.Effectif));
    // The refusal comes after the note and before the ident is taken. With 25 in EffectifsRefuses,
    // a service of 25 leaves its journal line but no article, and the next accepted service gets
    // the ident this one would have had.
    if (EffectifsRefuses.count(AService.Effectif)) throw Exception("refusé");
    AService.Ident = ++FIdent;
    ANumeroCree = Base.FServicePrevisionnel->CreerArticle(AService);
  }
  // Stores the caller's record as it stands, with no merging, so AService must be complete. The
  // journal shows the new Effectif and son count, not those being replaced.
  void ModifierSurModele(uint32_t ANumero, TypeServicePrevisionnel& AService) override {
    Journal.Noter("ServicePrev.ModifierSurModele " + N(AService.Effectif) + " fils " + N(AService.NombreDeFils));
    Base.FServicePrevisionnel->ModifierArticle(ANumero, AService);
  }
  void Supprimer(uint32_t ANumero) override {
    // The Effectif is read while the article still exists; after the loop below there would be
    // nothing left to name the service by.
    Journal.Noter("ServicePrev.Supprimer " + N(Base.FServicePrevisionnel->Get(ANumero).Effectif));
    TXiRelationServicesPrevisionnels& arbre = *Base.FRelationServicesPrevisionnels;
    // The father and its sons are listed before anything is destroyed, because the sons are found
    // through the father-son table that the loop then empties of their links.
    std::vector<uint32_t> services{ANumero};
    for (uint32_t fils : arbre.EnsembleServicesFilsDeServicePrevNumero(ANumero, false)) services.push_back(fils);
    for (uint32_t service : services) {
      // Links are removed on both sides, where the service is the father and where it is the son.
      // For father 5 with sons 6 and 7, the pass on 5 removes both links, and the passes on 6 and
      // 7 then remove what else refers to them.
      for (uint32_t l : arbre.NumerosArticlesDeServicePereNumero(service)) arbre.DetruireArticle(l);
      for (uint32_t l : arbre.NumerosArticlesDeServiceFilsNumero(service)) arbre.DetruireArticle(l);
      for (uint32_t l : Base.FRelationServicePrevisionnelMatiereMEF->NumerosArticlesDeServicePrevNumero(service))
        Base.FRelationServicePrevisionnelMatiereMEF->DetruireArticle(l);
      // The article goes last, once the tree and subject-MEF links that name it have been removed.
      Base.FServicePrevisionnel->DetruireArticle(service);
    }
  }
  // Makes one son per call, so a second call adds a second son and brings the count to 2. AManuel
  // is noted but has no effect on the son created.
  void CreerServicesPrevFilsDePere(uint32_t APere, bool AManuel) override {
    Journal.Noter("ServicePrev.CreerFils " + N(Base.FServicePrevisionnel->Get(APere).Effectif) + " " + N(AManuel));
    TypeServicePrevisionnel pere = Base.FServicePrevisionnel->Get(APere);
    // The son starts as a copy of its father and so inherits its Effectif, its Desactive state and
    // the rest; only the ident and the fields describing its place in the tree are replaced.
    TypeServicePrevisionnel fils = pere;
    fils.Ident = ++FIdent;
    fils.EstPere = false;
    fils.NombreDeFils = 0;
    fils.NumeroServicePere = APere;
    const uint32_t f = Base.FServicePrevisionnel->CreerArticle(fils);
    TypeRelationServicesPrevisionnels lien;
    Base.FRelationServicesPrevisionnels->InitialiserArticle(lien);
    // The link draws from the same counter as the services: on a fresh double the son takes 200001
    // and the link 200002. A service created next would take 200003.
    lien.Ident = ++FIdent;
    lien.NumeroServicePere = APere;
    lien.NumeroServiceFils = f;
    Base.FRelationServicesPrevisionnels->CreerArticle(lien);
    // The copy read at the start is incremented and written back, so any change made to the stored
    // father between the two would be lost.
    ++pere.NombreDeFils;
    Base.FServicePrevisionnel->ModifierArticle(APere, pere);
  }
  // The flag is not kept: services created afterwards keep the Desactive value of the record
  // given, or of their father.
  void ForcerDesactivationServicesCrees(bool AForcee) override {
    Journal.Noter("ServicePrev.ForcerDesactivation " + N(AForcee));
  }
  // The alignment is not made, but the service must exist, since its Effectif is read for the
  // journal.
  void CreerAlignement(uint32_t ANumero) override {
    Journal.Noter("ServicePrev.CreerAlignement " + N(Base.FServicePrevisionnel->Get(ANumero).Effectif));
  }
  void ModifierDesactive(uint32_t ANumero, bool ADesactive) override {
    TypeServicePrevisionnel service = Base.FServicePrevisionnel->Get(ANumero);
    Journal.Noter("ServicePrev.ModifierDesactive " + N(service.Effectif) + " " + N(ADesactive));
    service.Desactive = ADesactive;
    Base.FServicePrevisionnel->ModifierArticle(ANumero, service);
  }
  // The service is read before the note so that the line gives the old value and then the new one:
  // going from 25 to 30 notes "ServicePrev.ModifierEffectif 25 30". Later lines name this service
  // by 30.
  void ModifierEffectif(uint32_t ANumero, uint32_t AEffectif) override {
    TypeServicePrevisionnel service = Base.FServicePrevisionnel->Get(ANumero);
    Journal.Noter("ServicePrev.ModifierEffectif " + N(service.Effectif) + " " + N(AEffectif));
    service.Effectif = AEffectif;
    Base.FServicePrevisionnel->ModifierArticle(ANumero, service);
  }
  void CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev(uint32_t ARelation, uint32_t AClasse,
                                                                      bool ADesactive, uint32_t& ANumeroCree) override {
    Journal.Noter("ServicePrev.CreerSelonRelation " + N(ARelation) + " " + N(AClasse) + " " + N(ADesactive));
    // No service is created, so the output is set to 0 rather than left with whatever the caller
    // had in it.
    ANumeroCree = 0;
  }
  // Filled by the test with the sizes that CreerSurModele must refuse; while it is empty, no size
  // is refused.
  std::set<uint32_t> EffectifsRefuses;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceServicePrevisionnel>(this, iid, obj) || TDoubleAide::ObtenirInterface(iid, obj);
  }

 private:
  // Shared by the services and by the father-son links made in CreerServicesPrevFilsDePere, so
  // service idents are not always consecutive.
  uint32_t FIdent = 200000;
};

// The links of the forecast services: father-son (the son then names its father), subject-MEF, class
// structure; each created in its table.
class TLienServicesEssai : public TDoubleAide, public virtual TNonAttendu<IServiceRelationServicesPrevisionnels> {
  NV_CLASSE(TLienServicesEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  // Both services must already be in the table. Only the son is updated: unlike
  // CreerServicesPrevFilsDePere, this leaves the father's NombreDeFils as it was, so the caller
  // has to set it.
  void Creer(uint32_t APere, uint32_t AFils, uint32_t& ANumeroCree) override {
    Journal.Noter("LienServices.Creer " + N(Base.FServicePrevisionnel->Get(APere).Effectif) + " " +
                  N(Base.FServicePrevisionnel->Get(AFils).Effectif));
    TypeRelationServicesPrevisionnels lien;
    Base.FRelationServicesPrevisionnels->InitialiserArticle(lien);
    // Derived from the son alone, so a test can predict it: son 12 gives 300012, whatever the
    // father. A second link for the same son would carry the same ident.
    lien.Ident = 300000 + AFils;
    lien.NumeroServicePere = APere;
    lien.NumeroServiceFils = AFils;
    ANumeroCree = Base.FRelationServicesPrevisionnels->CreerArticle(lien);
    TypeServicePrevisionnel fils = Base.FServicePrevisionnel->Get(AFils);
    fils.NumeroServicePere = APere;
    Base.FServicePrevisionnel->ModifierArticle(AFils, fils);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationServicesPrevisionnels>(this, iid, obj) ||
           TDoubleAide::ObtenirInterface(iid, obj);
  }
};

class TLienServiceMEFEssai : public TDoubleAide,
                             public virtual TNonAttendu<IServiceRelationServicePrevisionnelMatiereMEF> {
  NV_CLASSE(TLienServiceMEFEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  void Creer(uint32_t AService, uint32_t ARelation, uint32_t& ANumeroCree) override {
    Journal.Noter("LienServiceMEF.Creer " + N(Base.FServicePrevisionnel->Get(AService).Effectif) + " " + N(ARelation));
    TypeRelationServicePrevisionnelMatiereMEF lien;
    Base.FRelationServicePrevisionnelMatiereMEF->InitialiserArticle(lien);
    // Relation 3 with service 12 gives 400312. Idents stay distinct only while service numbers are
    // below 100: relation 3 with service 112 gives 400412, the same as relation 4 with service 12.
    lien.Ident = 400000 + ARelation * 100 + AService;
    lien.NumeroServicePrev = AService;
    lien.NumeroRelationMatiereMEF = ARelation;
    ANumeroCree = Base.FRelationServicePrevisionnelMatiereMEF->CreerArticle(lien);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationServicePrevisionnelMatiereMEF>(this, iid, obj) ||
           TDoubleAide::ObtenirInterface(iid, obj);
  }
};

class TLienStructureServiceEssai : public TDoubleAide,
                                   public virtual TNonAttendu<IServiceRelationStructureServiceClassePrev> {
  NV_CLASSE(TLienStructureServiceEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  // The journal names the service by its number here, not by its Effectif, and the service is not
  // read, so this call does not depend on its being in the table.
  void Creer(uint32_t AStructure, uint32_t AService, uint32_t& ANumeroCree) override {
    Journal.Noter("LienStructureService.Creer " + N(AStructure) + " " + N(AService));
    TypeRelationStructureServiceClassePrev lien;
    Base.FRelationStructureServiceClassePrev->InitialiserArticle(lien);
    lien.Ident = ++FIdent;
    lien.NumeroStructure = AStructure;
    lien.NumeroService = AService;
    ANumeroCree = Base.FRelationStructureServiceClassePrev->CreerArticle(lien);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationStructureServiceClassePrev>(this, iid, obj) ||
           TDoubleAide::ObtenirInterface(iid, obj);
  }

 private:
  uint32_t FIdent = 500000;
};

// The class structures: created on their model, their discipline changed; those of a service for
// every duration kind only noted.
class TStructureClasseEssai : public TDoubleAide, public virtual TNonAttendu<IServiceStructureClassePrev> {
  NV_CLASSE(TStructureClasseEssai, TDoubleAide)
 public:
  using TDoubleAide::TDoubleAide;
  // As for the services, the new ident is written into the caller's record before it is stored.
  // The journal identifies the structure by its NombreStructures.
  void CreerSurModele(TypeStructureClassePrev& AStructure, uint32_t& ANumeroCree) override {
    Journal.Noter("StructureClasse.CreerSurModele " + N(AStructure.NombreStructures));
    AStructure.Ident = ++FIdent;
    ANumeroCree = Base.FStructureClassePrev->CreerArticle(AStructure);
  }
  // AStructure is the number returned by CreerSurModele, not the ident. The other fields are
  // written back as read.
  void ModifierDiscipline(uint32_t AStructure, uint32_t ADiscipline) override {
    Journal.Noter("StructureClasse.ModifierDiscipline " + N(AStructure) + " " + N(ADiscipline));
    TypeStructureClassePrev structure = Base.FStructureClassePrev->Get(AStructure);
    structure.NumeroDiscipline = ADiscipline;
    Base.FStructureClassePrev->ModifierArticle(AStructure, structure);
  }
  // Adds nothing to the class-structure table, so a test that needs such structures has to put
  // them there itself. The service must exist for its Effectif to be read.
  void CreerDeServicePrevPourGenresDuree(uint32_t AService, TypeGenresDureePrev AGenres) override {
    Journal.Noter("StructureClasse.CreerDeServicePrev " + N(Base.FServicePrevisionnel->Get(AService).Effectif) + " " +
                  N(AGenres.Octets[0]));
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceStructureClassePrev>(this, iid, obj) || TDoubleAide::ObtenirInterface(iid, obj);
  }

 private:
  uint32_t FIdent = 600000;
};

// The forecast courses, alignments, teachers and classes: a course deleted or created for a service, an
// alignment deleted (alone or in a list), a teacher created (its state then changed) or its duration set,
// the classes made from the school's classes by the test's action.
#define NV_DOUBLE_PREV(CLASSE, I)                                                          \
 protected:                                                                                \
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {                     \
    return TrouverInterface<I>(this, iid, obj) || TDoubleAide::ObtenirInterface(iid, obj); \
  }                                                                                        \
                                                                                           \
 public:                                                                                   \
  using TDoubleAide::TDoubleAide;

// NV_DOUBLE_PREV supplies the interface lookup and the inherited constructors, and ends on a
// public section, so the service methods written after it are public.
class TCoursPrevEssai : public TDoubleAide, public virtual TNonAttendu<IServiceCoursPrevisionnel> {
  NV_CLASSE(TCoursPrevEssai, TDoubleAide)
  NV_DOUBLE_PREV(TCoursPrevEssai, IServiceCoursPrevisionnel)
  void Supprimer(uint32_t ACours) override {
    Journal.Noter("CoursPrev.Supprimer " + N(ACours));
    Base.FCoursPrevisionnel->DetruireArticle(ACours);
  }
  // No course is added to the table and the number returned is 0, so the caller has no article to
  // read back.
  void CreerPourService(uint32_t AService, uint32_t AAlignement, uint32_t& ANumeroCree) override {
    Journal.Noter("CoursPrev.CreerPourService " + N(Base.FServicePrevisionnel->Get(AService).Effectif) + " " +
                  N(AAlignement));
    ANumeroCree = 0;
  }
};

// Both deletions are only noted: the alignments stay in the base, and a test checks them through
// the journal.
class TAlignementPrevEssai : public TDoubleAide, public virtual TNonAttendu<IServiceAlignementPrevisionnel> {
  NV_CLASSE(TAlignementPrevEssai, TDoubleAide)
  NV_DOUBLE_PREV(TAlignementPrevEssai, IServiceAlignementPrevisionnel)
  void Supprimer(uint32_t AAlignement) override { Journal.Noter("AlignementPrev.Supprimer " + N(AAlignement)); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    std::string ligne = "AlignementPrev.SupprimerTableau";
    for (uint32_t a : ATableau) ligne += " " + N(a);
    // Alignments 4 and 9 with an option of value 1 give "AlignementPrev.SupprimerTableau 4 9 / 1".
    // The whole list makes a single line, and an empty list still makes one.
    Journal.Noter(ligne + " / " + N(static_cast<uint32_t>(AOption)));
    // The caller gets a null result, so it must not read anything from it.
    return nullptr;
  }
};

class TProfPrevEssai : public TDoubleAide, public virtual TNonAttendu<IServiceProfesseurPrevisionnel> {
  NV_CLASSE(TProfPrevEssai, TDoubleAide)
  NV_DOUBLE_PREV(TProfPrevEssai, IServiceProfesseurPrevisionnel)
  void Creer(uint32_t AAlignementMatiere, uint32_t ACours, uint32_t AProf, uint32_t& ANumeroCree) override {
    Journal.Noter("ProfPrev.Creer " + N(AAlignementMatiere) + " " + N(ACours) + " " + N(AProf));
    TypeProfesseurPrevisionnel poste;
    Base.FProfesseurPrevisionnel->InitialiserArticle(poste);
    // Subject alignment 7 with teacher 15 gives 800715. As with the subject-MEF links, teacher
    // numbers must stay below 100 for the idents to remain distinct.
    poste.Ident = 800000 + AAlignementMatiere * 100 + AProf;
    poste.NumeroAlignementMatiere = AAlignementMatiere;
    // The teacher is stored as the one wished for. ACours appears in the journal but is not copied
    // into the record.
    poste.NumeroProfSouhaite = AProf;
    ANumeroCree = Base.FProfesseurPrevisionnel->CreerArticle(poste);
  }
  // The record made by Creer is left unchanged: the new state, the cause and the proposed teacher
  // exist only in the journal line.
  void ModifierChangementEtat(uint32_t APoste, bool ARattache, TypeEtatServiceRepart AEtat, TypeCauseEchecRepart ACause,
                              uint32_t APropose) override {
    Journal.Noter("ProfPrev.ModifierChangementEtat " + N(APoste) + " " + N(ARattache) + " " +
                  N(static_cast<uint32_t>(AEtat)) + " " + N(static_cast<uint32_t>(ACause)) + " " + N(APropose));
  }
  IPtr<IResultat> InitialiserDureeTableau(const TCardinalDynArray& APostes, double ADuree,
                                          TypeOptionOperationTableau AOption) override {
    std::string ligne = "ProfPrev.InitialiserDureeTableau";
    for (uint32_t p : APostes) ligne += " " + N(p);
    // ADuree is a fraction of a day, turned into minutes: 0.0625 * 1440 gives "90min". Rounding
    // matters because a plain cast would turn a product just under 90 into 89. The duration is not
    // written to the teachers' records.
    Journal.Noter(ligne + " / " + N(static_cast<uint32_t>(std::lround(ADuree * 1440))) + "min / " +
                  N(static_cast<uint32_t>(AOption)));
    return nullptr;
  }
};

class TClassePrevEssai : public TDoubleAide, public virtual TNonAttendu<IServiceClassePrev> {
  NV_CLASSE(TClassePrevEssai, TDoubleAide)
  NV_DOUBLE_PREV(TClassePrevEssai, IServiceClassePrev)
  void CreerAPartirDesClasses() override {
    Journal.Noter("ClassePrev.CreerAPartirDesClasses");
    // An empty std::function would throw when called, so without an action the call is only noted.
    // The action runs after the note, and not at all if noting raises.
    if (Classes) Classes();
  }
  // Set by the test before the conversion runs; it has to add to the base whatever forecast
  // classes the later steps expect.
  std::function<void()> Classes;
};

#undef NV_DOUBLE_PREV

}  // namespace nv::test

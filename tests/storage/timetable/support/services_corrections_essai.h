// Recording doubles of the services that the after-load corrections call, writing into the in-memory
// tables as the services would: the AHE (code and labels), the teachers' AHE entries (creation, duration,
// deletion of several), and the direct service of the course relations (the named precisions of a
// relation, a relation created from its record; the other methods note their call only), the course service's change of
// a resource on some weeks and of a relation's weeks (a relation left without weeks deleted; the other course methods
// note their call only), the course writer's rewrite of a course (an identifier 0 given the next one); and a double of
// the configuration block's service setting the pupils' display in the base's block. Each call is noted as a line
// ("AHE.ModifierCode 3 2412", "RelationProfAHE.ModifierDuree 4 5", "RessourceCours.ModifierPrecisionDeRelation 7 1 2 0
// 0 "); `Echec` makes every call raise before anything is written. `Enregistrer` puts them on the proxy list of a base
// (a list of its own when the base has none), over any double registered before; they take themselves off the list when
// destroyed.
//
// Ownership: the test owns the doubles; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "kernel/support/proxies_poses_essai.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_configuration.h"
#include "model/params/services_parametres_zyv.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_relation_prof_ahe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

// Stands in for five services at once, so that a test can read in one list the calls the
// corrections made and then look at the tables for their effect. Enregistrer comes first: it
// stores the base that the writing methods use and puts one proxy per interface on its list. A
// writing method first passes its line to Noter, which may raise, then reads an article, changes
// the copy and writes it back, or creates or deletes one. ModifierRessource and
// SetDomaineRelationCoursRessource may delete a relation, so a number held by the caller can stop
// existing. The configuration double further down works alone, with its own list and base pointer.
class TServicesCorrectionsEssai : public TObjetInterfacable,
                                  public virtual TNonAttendu<IServiceAHE>,
                                  public virtual TNonAttendu<IServiceRelationProfAHE>,
                                  public virtual TNonAttendu<IServiceRessourceCoursDirect>,
                                  public virtual TNonAttendu<IServiceCours>,
                                  public virtual TNonAttendu<IServiceCours_DirectBasNiveau> {
  NV_CLASSE(TServicesCorrectionsEssai, TObjetInterfacable)
 public:
  TServicesCorrectionsEssai() : TObjetInterfacable(false) {}
  // Must run before any method that touches a table, since FBase is null until then. The casts
  // choose which of the five interface bases is registered; an interface added to the class needs
  // a line here and one in ObtenirInterface.
  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    FPoses.Poser(ABase, static_cast<IServiceAHE*>(this));
    FPoses.Poser(ABase, static_cast<IServiceRelationProfAHE*>(this));
    FPoses.Poser(ABase, static_cast<IServiceRessourceCoursDirect*>(this));
    FPoses.Poser(ABase, static_cast<IServiceCours*>(this));
    FPoses.Poser(ABase, static_cast<IServiceCours_DirectBasNiveau*>(this));
  }

  // IServiceAHE
  void ModifierCode(uint32_t AAHE, const std::string& ACode) override {
    // The line keeps ACode as received, before its conversion to TypeChaineCourte4, so a test sees
    // the argument and not the stored form.
    Noter("AHE.ModifierCode " + N(AAHE) + " " + ACode);
    AHE(AAHE, [&](TypeAHE& a) { a.Code = TypeChaineCourte4(ACode); });
  }
  void ModifierLibelle(uint32_t AAHE, const std::string& ALibelle) override {
    Noter("AHE.ModifierLibelle " + N(AAHE) + " " + ALibelle);
    AHE(AAHE, [&](TypeAHE& a) { a.Libelle = TypeChaineCourte10(ALibelle); });
  }
  void ModifierLibelleLong(uint32_t AAHE, const std::string& ALibelle) override {
    Noter("AHE.ModifierLibelleLong " + N(AAHE) + " " + ALibelle);
    AHE(AAHE, [&](TypeAHE& a) { a.LibelleLong = TypeChaineCourte40(ALibelle); });
  }

  // The rest of IServiceAHE: the corrections never call it; noted, nothing changed.
  void CreerSurModele(TypeAHE&, uint32_t& ANumeroCree) override {
    // The number is set to 0 so that the caller does not read an uninitialised variable; no AHE is
    // created.
    Noter("AHE.CreerSurModele");
    ANumeroCree = 0;
  }
  void Supprimer(uint32_t AAHE) override { Noter("AHE.Supprimer " + N(AAHE)); }
  void ModifierGenre(uint32_t AAHE, TypeGenreAHE) override { Noter("AHE.ModifierGenre " + N(AAHE)); }
  IPtr<IResultat> ModifierGenreTableau(const TCardinalDynArray&, TypeGenreAHE, TypeOptionOperationTableau) override {
    Noter("AHE.ModifierGenreTableau");
    // The caller gets a null result, here and in the other table operations of this double that
    // return one.
    return nullptr;
  }
  void ModifierDepuisGEP(uint32_t AAHE, bool) override { Noter("AHE.ModifierDepuisGEP " + N(AAHE)); }
  IPtr<IResultat> ModifierDepuisGEPTableau(const TCardinalDynArray&, bool, TypeOptionOperationTableau) override {
    Noter("AHE.ModifierDepuisGEPTableau");
    return nullptr;
  }

  // IServiceRelationProfAHE
  void Creer(uint32_t AProf, uint32_t AAHE, TypeDuree ADuree, uint32_t& ANumeroCree) override {
    Noter("RelationProfAHE.Creer " + N(AProf) + " " + N(AAHE) + " " + D(ADuree));
    TypeRelationProfAHE r;
    // Gives the fields that are not set below the table's initial values; the three assignments
    // must come after it or they would be overwritten.
    FBase->FRelationProfAHE->InitialiserArticle(r);
    r.NumeroProfesseur = AProf;
    r.NumeroAHE = AAHE;
    r.DureeAHE = ADuree;
    ANumeroCree = FBase->FRelationProfAHE->CreerCS(r);
  }
  void ModifierDuree(uint32_t ARelation, TypeDuree ADuree) override {
    // The line shows the duration in rounded hours, while the article receives ADuree unchanged: a
    // change to 1.5 hours is noted as 2.
    Noter("RelationProfAHE.ModifierDuree " + N(ARelation) + " " + D(ADuree));
    TypeRelationProfAHE r = FBase->FRelationProfAHE->Get(ARelation);
    r.DureeAHE = ADuree;
    FBase->FRelationProfAHE->ModifierCS(ARelation, r);
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ARelations, TypeOptionOperationTableau) override {
    std::string liste;
    // Joins the numbers with commas, without spaces: relations 3 and 4 give "[3,4]", an empty
    // array gives "[]". The text is complete before Noter runs, and the deletions come after it,
    // so a raised failure leaves the relations in place.
    for (uint32_t r : ARelations) liste += (liste.empty() ? "" : ",") + N(r);
    Noter("RelationProfAHE.SupprimerTableau [" + liste + "]");
    for (uint32_t r : ARelations) FBase->FRelationProfAHE->DetruireCS(r);
    return nullptr;
  }

  // IServiceRessourceCoursDirect
  void CreerSurModele(TypeRelationCoursRessource& ARelation, uint32_t& ANumeroCree) override {
    Noter("RessourceCours.CreerSurModele " + N(ARelation.NumeroCours) + " " +
          N(static_cast<uint32_t>(ARelation.GenreRessource)) + " " + N(ARelation.NumeroRessource) + " " +
          ARelation.DomaineRelation.ToString());
    // Noter has already added this call, so the first call of a fresh double gives 91001. The
    // identifier stays distinct as long as Appels is not emptied between creations. It is written
    // into the caller's record, which therefore shows it on return.
    ARelation.Ident = 91000 + static_cast<uint32_t>(Appels.size());
    ANumeroCree = FBase->FRelationCoursRessource->CreerArticle(ARelation);
  }
  void ModifierSurModele(uint32_t ARelation, TypeRelationCoursRessource&) override {
    Noter("RessourceCours.ModifierSurModele " + N(ARelation));
  }
  void ModifierPrecisionDeRelation(uint32_t ARelation, TypePrecisionsRelation APrecisions, uint32_t AMatiere,
                                   uint32_t AAlternance, uint32_t APonderation,
                                   const std::string& ANomGroupe) override {
    // The four values are in the line even when APrecisions does not select them, and the set
    // itself is shown by its first byte. An empty group name leaves a space at the end of the
    // line, which an expected string must include.
    Noter("RessourceCours.ModifierPrecisionDeRelation " + N(ARelation) + " " + N(APrecisions.Octets[0]) + " " +
          N(AMatiere) + " " + N(AAlternance) + " " + N(APonderation) + " " + ANomGroupe);
    using P = TypePrecisionRelation;
    TypeRelationCoursRessource r = FBase->FRelationCoursRessource->Get(ARelation);
    // A value is copied only if its precision is in the set; otherwise the relation keeps what it
    // had, so a 0 passed for an unselected field erases nothing.
    if (APrecisions.Contient(P::cccMatiereRelation)) r.NumeroMatiere = AMatiere;
    if (APrecisions.Contient(P::cccAlternanceRelation)) r.NumeroAlternance = AAlternance;
    if (APrecisions.Contient(P::cccPonderationRelation)) r.NumeroPonderation = APonderation;
    if (APrecisions.Contient(P::cccNomGroupeRelation)) r.NomGroupe = ANomGroupe;
    FBase->FRelationCoursRessource->ModifierArticle(ARelation, r);
  }
  TypeRefus SetDomaineRelationCoursRessource(uint32_t ARelation, const TypeDomaineHebdomadaire&, TypeGenreRessource,
                                             const TCardinalDynArray&, TypeOptionsModifRessource) override {
    // This overload, with a weekly domain, leaves the relation untouched; the one of IServiceCours
    // below, with a TypeDomaine, does write the weeks.
    Noter("RessourceCours.SetDomaineRelationCoursRessource " + N(ARelation));
    return {};
  }
  void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override {
    Noter("RessourceCours.ModifierMatiereProfDansCours " + N(ACours) + " " + N(AProf) + " " + N(AMatiere));
  }
  IPtr<IResultat> ModifierProfesseurProprietaireTableauRelationCoursRessource(const TCardinalDynArray&, uint32_t,
                                                                              TypeOptionOperationTableau) override {
    // Unlike its neighbours, this method raises without adding a line to Appels.
    MethodeNonAttendue("ModifierProfesseurProprietaireTableauRelationCoursRessource");
  }

  // IServiceCours
  TypeRefus ModifierModeRepartitionReel(uint32_t ACours, TypeModeRepartition AMode) override {
    Noter("Cours.ModifierModeRepartitionReel " + N(ACours) + " " + N(static_cast<uint32_t>(AMode)));
    return {};
  }
  TypeRefus ModifierMatiereEtModalite(uint32_t ACours, uint32_t AMatiere, TypeModaliteDElection AModalite) override {
    Noter("Cours.ModifierMatiereEtModalite " + N(ACours) + " " + N(AMatiere) + " " +
          N(static_cast<uint32_t>(AModalite)));
    return {};
  }
  TypeRefus SetDomaineRelationCoursRessource(uint32_t ARelation, TypeDomaine ADomaine, TypeOptionsModifRessource,
                                             const TCardinalDynArray&) override {
    Noter("Cours.SetDomaineRelationCoursRessource " + N(ARelation));
    TXiRelationCoursRessource& relations = *FBase->FRelationCoursRessource;
    // A relation may have been deleted by an earlier call that left it without weeks; a later call
    // on its number is noted and then does nothing, with no refusal.
    if (!relations.Existe(ARelation)) return {};
    // Weeks outside the full domain do not count: a domain made up of such weeks alone deletes the
    // relation. When at least one week lies inside, ADomaine is stored as given, without being cut
    // down.
    if ((ADomaine * TypeDomaine::DomainePlein()).EstVide()) {
      relations.DetruireArticle(ARelation);
      return {};
    }
    TypeRelationCoursRessource r = relations.Get(ARelation);
    r.DomaineRelation = ADomaine;
    relations.ModifierArticle(ARelation, r);
    return {};
  }

  // IServiceCours_DirectBasNiveau
  void DoModifierCours(uint32_t ACours, TypeCours& AContenu) override {
    // The identifier is noted before it is replaced, so a line ending in 0 tells a test that the
    // caller asked for a new one.
    Noter("Direct.DoModifierCours " + N(ACours) + " " + N(AContenu.IdentifiantCours));
    // AContenu is the caller's own record, so the new identifier is visible to the caller after
    // the call. A nonzero identifier is kept.
    if (AContenu.IdentifiantCours == 0) AContenu.IdentifiantCours = FBase->FCours->GetNewCompteurIdentifiant();
    FBase->FCours->ModifierArticle(ACours, AContenu);
  }
  // The weeks move between the course's relations of the resources named: taken from the one replaced
  // or removed (a relation left without weeks is deleted), given to the new one (its relation widened,
  // or created). A (course, resource named) of `Refuses` is refused with CODE_REFUS_SUPERPOSITION.
  TypeRefus ModifierRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARemplacee, uint32_t ANouvelle,
                              TypeDomaine ADomaine, TypeOptionsModifRessource AOptions) override {
    // The options are noted as one number, low byte first: bytes 1 and 2 give 1 + 512 = 513. The
    // new resource comes before the replaced one, the reverse of the parameter order, and the
    // resource kind is not in the line.
    Noter("Cours.ModifierRessource " + N(ACours) + " " + N(AOptions.Octets[0] | AOptions.Octets[1] << 8) + " " +
          ADomaine.ToString() + " " + N(ANouvelle) + " " + N(ARemplacee));
    TypeRefus refus;
    // The resource looked up is the new one, or the replaced one for a plain removal. With {5, 12}
    // in Refuses, replacing 11 by 12 in course 5 is refused, and so is removing 12, but replacing
    // 12 by 13 goes through. The test comes before any write, so a refused call leaves the
    // relations as they were.
    if (Refuses.count({ACours, ANouvelle ? ANouvelle : ARemplacee})) {
      refus.Inclure(TypeCodeRefus::CODE_REFUS_SUPERPOSITION);
      return refus;
    }
    TXiRelationCoursRessource& relations = *FBase->FRelationCoursRessource;
    // With 0 as the replaced resource the call is a plain addition and nothing is taken away.
    // Otherwise each matching relation loses the weeks of ADomaine: weeks 1 to 10 less 6 to 10
    // leave 1 to 5, and less 1 to 10 leave none, which deletes it.
    if (ARemplacee != 0)
      for (uint32_t r : RelationsDe(ACours, AGenre, ARemplacee)) {
        TypeRelationCoursRessource rel = relations.Get(r);
        rel.DomaineRelation = rel.DomaineRelation - ADomaine;
        if (rel.DomaineRelation.EstVide())
          relations.DetruireArticle(r);
        else
          relations.ModifierArticle(r, rel);
      }
    // No new resource means a plain removal, which is finished at this point.
    if (ANouvelle == 0) return refus;
    // Looked up after the removal above, so a relation just deleted is not found here, even when
    // both resources are the same.
    const std::vector<uint32_t> existantes = RelationsDe(ACours, AGenre, ANouvelle);
    if (!existantes.empty()) {
      TypeRelationCoursRessource rel = relations.Get(existantes[0]);
      // If several relations match, the first one found receives the weeks. It gets the whole of
      // ADomaine, whether or not the replaced resource had all those weeks.
      rel.DomaineRelation = rel.DomaineRelation + ADomaine;
      relations.ModifierArticle(existantes[0], rel);
      return refus;
    }
    TypeRelationCoursRessource rel;
    relations.InitialiserArticle(rel);
    // Same numbering as in CreerSurModele but from 90000: if this is the third noted call, the
    // identifier is 90003. The two series stay apart below a thousand calls.
    rel.Ident = 90000 + static_cast<uint32_t>(Appels.size());
    rel.NumeroCours = ACours;
    rel.GenreRessource = AGenre;
    rel.NumeroRessource = ANouvelle;
    rel.DomaineRelation = ADomaine;
    relations.CreerArticle(rel);
    return refus;
  }

  // One list for the five services, in call order, so a test can check the order between them. Its
  // size also feeds the identifiers of created relations: emptying it during a test makes them
  // start again.
  std::vector<std::string> Appels;
  // Read at each noted call, so a test can switch it on between two calls.
  bool Echec = false;
  // Pairs of course and resource, filled by the test and read by ModifierRessource alone.
  std::set<std::pair<uint32_t, uint32_t>> Refuses;

 protected:
  // Tries the interfaces in turn and stops at the first that answers to iid; the base class is
  // asked last.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceAHE>(this, iid, obj) || TrouverInterface<IServiceRelationProfAHE>(this, iid, obj) ||
           TrouverInterface<IServiceRessourceCoursDirect>(this, iid, obj) ||
           TrouverInterface<IServiceCours>(this, iid, obj) ||
           TrouverInterface<IServiceCours_DirectBasNiveau>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  static std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
  // In hours.
  static std::string D(TypeDuree ADuree) {
    // Adding 0.5 before the cast, which drops the fraction, rounds to the nearest hour: 1.4 gives
    // 1, 1.5 gives 2.
    return N(static_cast<uint32_t>(ADuree.EnReel(TypeDuree::UnitesHeures) + 0.5));
  }
  // The line is added before the failure is raised, so a failed call still appears in Appels.
  // Methods that write must call this first, or a failure would leave a change behind.
  void Noter(std::string AAppel) {
    Appels.push_back(std::move(AAppel));
    if (Echec) throw Exception("service en échec");
  }
  // Reads the AHE, lets AModifier change the copy, and writes it back; the three AHE setters share
  // it and differ by the field they assign.
  template <class F>
  void AHE(uint32_t ANumero, F AModifier) {
    TypeAHE a = FBase->FAHE->Get(ANumero);
    AModifier(a);
    FBase->FAHE->ModifierCS(ANumero, a);
  }

  // Searches the index with a mask in which course, kind and resource are filled and the rest is
  // zero. The numbers come back in a separate vector, so ModifierRessource can delete or rewrite
  // relations while walking through it. No match gives an empty vector.
  std::vector<uint32_t> RelationsDe(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource masque{};
    masque.NumeroCours = ACours;
    masque.GenreRessource = AGenre;
    masque.NumeroRessource = ARessource;
    ListeCardinal numeros;
    FBase->FRelationCoursRessource->FIndexParCoursEtRessource->TrouverNumeros_(&masque, 3, numeros);
    std::vector<uint32_t> liste;
    for (uint32_t n : numeros) liste.push_back(n);
    return liste;
  }

  TBaseXiZYV* FBase = nullptr;
  TProxiesPosesEssai FPoses;
};

// The configuration block's service: the pupils' display kind and rank set in the base's block; the other
// methods note their call only.
class TServiceConfigurationEssai : public TObjetInterfacable,
                                   public virtual TNonAttendu<IServiceParametresConfiguration> {
  NV_CLASSE(TServiceConfigurationEssai, TObjetInterfacable)
 public:
  TServiceConfigurationEssai() : TObjetInterfacable(false) {}
  // The base is dereferenced here, so it must outlive a registered double. A double that was never
  // registered has a null FBase and does nothing. The entry is set to null; a proxy that was there
  // before Enregistrer is not put back.
  ~TServiceConfigurationEssai() override {
    if (FBase && FBase->ListeProxies()) FBase->ListeProxies()->SetProxy(IServiceParametresConfiguration::IID, nullptr);
  }
  // The base must have a proxy list (the other doubles give it one).
  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    ABase->ListeProxies()->SetProxy(
        IServiceParametresConfiguration::IID,
        NouveauProxy(IServiceParametresConfiguration::IID, static_cast<IServiceParametresConfiguration*>(this)));
  }

  // Noted as the kind's number then the rank, before the block is written. This double has no
  // failure switch: once noted, the call goes on to the block, so Enregistrer must have set FBase.
  void ModifierGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre, int32_t ARang) override {
    Appels.push_back("Configuration.ModifierGenreAffichageEtRangRessourceEleve " +
                     std::to_string(static_cast<int>(AGenre)) + " " + std::to_string(ARang));
    BlocParametresDeClasse<TParametresConfiguration>(FBase)->SetGenreAffichageEtRangRessourceEleve(AGenre, ARang);
  }
  // The argument is not part of the line, here and in the methods below: a test can check that the
  // call took place, but not with which value.
  void ModifierGestionParEleves(bool) override { Appels.push_back("Configuration.ModifierGestionParEleves"); }
  void ModifierAffichageRessourceEleve(TypeGenreAffichageRessourceEleve) override {
    Appels.push_back("Configuration.ModifierAffichageRessourceEleve");
  }
  void ModifierRangRessourceEleve(int32_t) override { Appels.push_back("Configuration.ModifierRangRessourceEleve"); }
  void ModifierAfficherSequences(bool) override { Appels.push_back("Configuration.ModifierAfficherSequences"); }
  void ModifierDisciplineProfesseurAffichee(bool) override {
    Appels.push_back("Configuration.ModifierDisciplineProfesseurAffichee");
  }
  void ModifierCommentaireBase(const std::string&) override {
    Appels.push_back("Configuration.ModifierCommentaireBase");
  }
  void ModifierDeclencherAlerteImpression(bool) override {
    Appels.push_back("Configuration.ModifierDeclencherAlerteImpression");
  }
  void ModifierLimiteAlerteImpression(int32_t) override {
    Appels.push_back("Configuration.ModifierLimiteAlerteImpression");
  }

  // Separate from the list of the other double, so the order between calls to the two cannot be
  // read from them.
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceParametresConfiguration>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // Borrowed, and null until Enregistrer; used to reach the configuration block and, on
  // destruction, the proxy list.
  TBaseXiZYV* FBase = nullptr;
};

}  // namespace nv::test

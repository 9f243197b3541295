// Recording doubles of the services that the initial-articles managers of the course vocabulary and of
// the relaxations call: each call is noted ("LibelleCours.Creer TD", "Ponderation.Creer 1.25/1 0",
// "Motif.Creer Maladie 65535 2.0.0.0.0 1", "Assouplissement.Creer 0 2 2 1" ...), then the article is
// created in the in-memory table, unless Echec is set, when the call raises. The pole service has a
// double of its own (its creation has the labels' signature).
//
// Ownership: the test owns the doubles; the base is borrowed. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/methodes_types.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "storage/shared/support/services_geographie_essai.h"

namespace nv::test {

// Turns service calls into text notes and, for creations, into articles of an in-memory base, so
// that a test can check both the call made and the record kept. Enregistrer has to run first: it
// sets the base pointers and then offers the object as the proxy of its interfaces. A creation is
// noted, its record is taken from the caller or built from the arguments, and the table's CreerCS
// gives the number handed back through ANumeroCree. The two classes follow the same scheme and
// each keeps its own typed pointer to the base.
class TServicesVocabulaireZYVEssai : public TDoubleServicesEssai,
                                     public virtual TNonAttendu<IServiceLibelleCours>,
                                     public virtual TNonAttendu<IServiceModalite>,
                                     public virtual TNonAttendu<IServicePonderation>,
                                     public virtual TNonAttendu<IServiceMotifAbsenceRessource>,
                                     public virtual TNonAttendu<IServiceRelationAssouplissementMatiereRessource> {
  NV_CLASSE(TServicesVocabulaireZYVEssai, TDoubleServicesEssai)
 public:
  // Precondition of the creating methods, which go through Base. The same pointer is kept twice:
  // BaseXi is inherited, while Base has the product type that gives access to the tables used
  // here. Both are set before the first Proxy call.
  void Enregistrer(TBaseXiZYV* ABaseXi) {
    BaseXi = ABaseXi;
    Base = ABaseXi;
    Proxy<IServiceLibelleCours>(this);
    Proxy<IServiceModalite>(this);
    Proxy<IServicePonderation>(this);
    Proxy<IServiceMotifAbsenceRessource>(this);
    Proxy<IServiceRelationAssouplissementMatiereRessource>(this);
  }

  // The CreerSurModele overloads differ only by the record's type, which selects the table. The
  // record comes from the caller, so InitialiserArticle is not called, and the note holds none of
  // its fields: a test reads the table to check them.
  void CreerSurModele(TypeLibelleCours& ALibelleCours, uint32_t& ANumeroCree) override {
    Noter("LibelleCours.CreerSurModele");
    ANumeroCree = Base->FLibelleCours->CreerCS(ALibelleCours);
  }
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override {
    // Noting comes before any use of the table, so an exception raised here creates no article and
    // leaves ANumeroCree as the caller had it.
    Noter("LibelleCours.Creer " + ALibelle);
    TypeLibelleCours l;
    // Initialised before the assignments, so that fields without an argument keep what the table
    // gives a new article, and the label set next is not overwritten.
    Base->FLibelleCours->InitialiserArticle(l);
    // The note above took ALibelle itself; only the record gets the text converted to the short
    // string type.
    l.Libelle = TypeChaineCourte20(ALibelle);
    ANumeroCree = Base->FLibelleCours->CreerCS(l);
  }
  void CreerSurModele(TypeModalite& AModalite, uint32_t& ANumeroCree) override {
    Noter("Modalite.CreerSurModele");
    ANumeroCree = Base->FModalite->CreerCS(AModalite);
  }
  void Creer(uint32_t ANumeroModaliteGEP, const std::string& ACode, const std::string& ALibelle,
             uint32_t& ANumeroCree) override {
    // The brackets delimit the two texts, so an empty one still shows: 3, "" and "Cours" give
    // "Modalite.Creer 3 [] [Cours]".
    Noter("Modalite.Creer " + std::to_string(ANumeroModaliteGEP) + " [" + ACode + "] [" + ALibelle + "]");
    TypeModalite m;
    Base->FModalite->InitialiserArticle(m);
    m.NumeroModaliteGEP = ANumeroModaliteGEP;
    m.Code = TypeChaineCourte2(ACode);
    m.Libelle = TypeChaineCourte15(ALibelle);
    ANumeroCree = Base->FModalite->CreerCS(m);
  }
  // Not called by the storage: noted only.
  void ModifierGEPModalite(uint32_t ANumeroModalite, uint32_t ANumeroModaliteGEP) override {
    Noter("Modalite.ModifierGEPModalite " + std::to_string(ANumeroModalite) + " " + std::to_string(ANumeroModaliteGEP));
  }
  // The note leaves out the list of numbers and the option, so it cannot tell two calls apart that
  // differ only by these. The caller gets a null result.
  IPtr<IResultat> ModifierGEPTableauModalite(const TCardinalDynArray&, uint32_t ANumeroModaliteGEP,
                                             TypeOptionOperationTableau) override {
    Noter("Modalite.ModifierGEPTableauModalite " + std::to_string(ANumeroModaliteGEP));
    return nullptr;
  }
  // Leaves the article in FModalite: a test can expect the note, not a change in the table.
  void Supprimer(uint32_t ANumeroModalite) override { Noter("Modalite.Supprimer " + std::to_string(ANumeroModalite)); }
  void ModifierCode(uint32_t ANumeroModalite, const std::string& ACode) override {
    Noter("Modalite.ModifierCode " + std::to_string(ANumeroModalite) + " [" + ACode + "]");
  }
  void ModifierLibelle(uint32_t ANumeroModalite, const std::string& ALibelle) override {
    Noter("Modalite.ModifierLibelle " + std::to_string(ANumeroModalite) + " [" + ALibelle + "]");
  }
  void TraiterCorrespondances() override { Noter("Modalite.TraiterCorrespondances"); }
  void CreerSurModele(TypePonderation& APonderation, uint32_t& ANumeroCree) override {
    Noter("Ponderation.CreerSurModele");
    ANumeroCree = Base->FPonderation->CreerCS(APonderation);
  }
  void Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB, uint32_t& ANumeroCree) override {
    // The flag is written as 0 or 1: 1.25, 1 and false give "Ponderation.Creer 1.25/1 0". The two
    // numbers go into the record as received, without being divided.
    Noter("Ponderation.Creer " + TexteReel(ANumerateur) + "/" + TexteReel(ADenominateur) + " " +
          std::to_string(ADepuisSTSWEB));
    TypePonderation p;
    Base->FPonderation->InitialiserArticle(p);
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
    p.DepuisSTSWEB = ADepuisSTSWEB;
    ANumeroCree = Base->FPonderation->CreerCS(p);
  }
  void CreerSurModele(TypeMotifAbsenceRessource& AMotif, uint32_t& ANumeroCree) override {
    Noter("Motif.CreerSurModele");
    ANumeroCree = Base->FMotifAbsenceRessource->CreerCS(AMotif);
  }
  void Creer(TColor ACouleurMotif, const TypeTableauStatutsMotifs& AStatutMotif, const std::string& ALibelle,
             TypeMotifAbsenceParDefaut AGenreDefaut, uint32_t& ANumeroCree) override {
    std::string statuts;
    // The dot is put before an element unless the text is still empty, so none leads or trails:
    // statuses 2, 0, 0 give "2", "2.0", then "2.0.0". The order is that of Elements.
    for (TypeStatutMotif s : AStatutMotif.Elements)
      statuts += (statuts.empty() ? "" : ".") + std::to_string(static_cast<int>(s));
    // The colour is written in decimal, so $0000FFFF reads 65535; the status list and the default
    // kind appear as the numeric values of their enumerators. Renumbering these enumerations
    // changes the expected texts.
    Noter("Motif.Creer " + ALibelle + " " + std::to_string(ACouleurMotif) + " " + statuts + " " +
          std::to_string(static_cast<int>(AGenreDefaut)));
    TypeMotifAbsenceRessource m;
    Base->FMotifAbsenceRessource->InitialiserArticle(m);
    m.CouleurMotif = ACouleurMotif;
    m.StatutMotif = AStatutMotif;
    m.Libelle = TypeChaineCourte25(ALibelle);
    m.GenreDefaut = AGenreDefaut;
    ANumeroCree = Base->FMotifAbsenceRessource->CreerCS(m);
  }
  void CreerSurModele(TypeRelationAssouplissementMatiereRessource& ARelation, uint32_t& ANumeroCree) override {
    Noter("Assouplissement.CreerSurModele");
    ANumeroCree = Base->FRelationAssouplissementMatiereRessource->CreerCS(ARelation);
  }
  void Creer(TypeDiagnostic ADiagnostic, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
             uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override {
    // Written in the order of the parameters: diagnostic, resource number, resource kind, subject
    // number. In "0 2 2 1" the first 2 is the resource's number and the second its kind.
    Noter("Assouplissement.Creer " + std::to_string(static_cast<int>(ADiagnostic)) + " " +
          std::to_string(ANumeroRessource) + " " + std::to_string(static_cast<int>(AGenreRessource)) + " " +
          std::to_string(ANumeroMatiere));
    TypeRelationAssouplissementMatiereRessource r;
    Base->FRelationAssouplissementMatiereRessource->InitialiserArticle(r);
    r.Diagnostic = ADiagnostic;
    r.NumeroRessource = ANumeroRessource;
    r.GenreRessource = AGenreRessource;
    r.NumeroMatiere = ANumeroMatiere;
    ANumeroCree = Base->FRelationAssouplissementMatiereRessource->CreerCS(r);
  }

  // Null until Enregistrer; the creating methods dereference it without a test, after their note.
  TBaseXiZYV* Base = nullptr;

 protected:
  // Tries the five interfaces in turn and stops at the first that answers; any other identifier
  // goes to the base class. The list matches the one in Enregistrer, and the two are to be kept in
  // step when a service is added.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceLibelleCours>(this, iid, obj) ||
           TrouverInterface<IServiceModalite>(this, iid, obj) ||
           TrouverInterface<IServicePonderation>(this, iid, obj) ||
           TrouverInterface<IServiceMotifAbsenceRessource>(this, iid, obj) ||
           TrouverInterface<IServiceRelationAssouplissementMatiereRessource>(this, iid, obj) ||
           TDoubleServicesEssai::ObtenirInterface(iid, obj);
  }
};

// Kept apart because a class inheriting both interfaces would have a single Creer(const
// std::string&, uint32_t&) overriding both: one body could not tell a label from a pole, nor
// choose the table.
class TServicePoleEssai : public TDoubleServicesEssai, public virtual TNonAttendu<IServicePoleDisciplinaire> {
  NV_CLASSE(TServicePoleEssai, TDoubleServicesEssai)
 public:
  void Enregistrer(TBaseXiZYV* ABaseXi) {
    BaseXi = ABaseXi;
    Base = ABaseXi;
    Proxy<IServicePoleDisciplinaire>(this);
  }
  void CreerSurModele(TypePoleDisciplinaire& APole, uint32_t& ANumeroCree) override {
    Noter("Pole.CreerSurModele");
    ANumeroCree = Base->FPoleDisciplinaire->CreerCS(APole);
  }
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override {
    // The "Pole." prefix is what distinguishes this note from a label's creation with the same
    // text.
    Noter("Pole.Creer " + ALibelle);
    TypePoleDisciplinaire p;
    Base->FPoleDisciplinaire->InitialiserArticle(p);
    p.Libelle = TypeChaineCourte30(ALibelle);
    ANumeroCree = Base->FPoleDisciplinaire->CreerCS(p);
  }

  TBaseXiZYV* Base = nullptr;

 protected:
  // The pole interface is tried first, then those the base class knows.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServicePoleDisciplinaire>(this, iid, obj) ||
           TDoubleServicesEssai::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv::test

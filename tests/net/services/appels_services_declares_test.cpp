/*
 * Checks the wrappers that turn a service call into a plain Boolean or number, with fakes in place
 * of the services. A fixture puts the fakes on the proxy list of the current base, and a wrapper
 * reaches its fake through that list. The fakes share one journal, which works both ways: a test
 * first sets in it the number, result or raise to answer with, then reads back the arguments
 * received as lines of text. Tests compare the wrapper's answer, the lines in order and often the
 * table's current article. A separate test counts the wrappers by parsing their names.
 */
#include "net/services/appels_services_declares.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "core/objet_interfacable.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/base_xi.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/types_cours.h"

namespace nv {
namespace NV_FICHIER {

using test::TBaseZyvCourante;

// The calls the fakes below receive, one line each.
struct TJournalAppels {
  // Lines stand in the order of the calls, and tests compare the whole list, so an unexpected
  // extra call fails as well.
  std::vector<std::string> Lignes;
  // The number the fakes hand back as that of the created row. No row is made, so a test that
  // wants the wrapper to find it must create the row first. For constraints and teachers, 0 makes
  // the fake raise instead.
  uint32_t NumeroCree = 0;
  IPtr<IResultat> Resultat;  // what the services that give one answer
  bool Lever = false;        // the services that read it raise after noting the call
  void Noter(const std::string& ALigne) { Lignes.push_back(ALigne); }
  // Notes before raising, so a refused call still shows in Lignes. Resultat may be null, which the
  // wrappers take as success.
  IPtr<IResultat> Repondre(const std::string& ALigne) {
    Noter(ALigne);
    if (Lever) throw std::runtime_error("refus");
    return Resultat;
  }
};

// Also used for Booleans and for enumerations cast to a number, so true reads "1" in the expected
// lines.
std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
// Puts a comma after each number, the last included: 4 and 9 give "4,9,", and an empty array gives
// an empty text.
std::string Liste(const TCardinalDynArray& ANumeros) {
  std::string liste;
  for (uint32_t n : ANumeros) liste += N(n) + ",";
  return liste;
}

// Writes the text of an expected line in one place per method. The two creation methods hand back
// the journal's number, whatever the arguments were.
class TServicePaysEssai : public TObjetInterfacable, public virtual IServicePays {
  NV_CLASSE(TServicePaysEssai, TObjetInterfacable)
 public:
  explicit TServicePaysEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void CreerSurModele(TypePays& APays, uint32_t& ANumeroCree) override {
    J.Noter("CreerSurModele " + APays.Nom.VersChaine());
    ANumeroCree = J.NumeroCree;
  }
  void Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode,
             uint32_t& ANumeroCree) override {
    J.Noter("Pays.Creer " + ANom + " " + ANationalite + " " + ACode);
    ANumeroCree = J.NumeroCree;
  }
  void Supprimer(uint32_t ANumero) override { J.Noter("Supprimer " + N(ANumero)); }
  void ModifierNom(uint32_t ANumero, const std::string& ANom) override { J.Noter("ModifierNom " + N(ANumero) + ANom); }
  void ModifierNationalite(uint32_t, const std::string& A) override { J.Noter("ModifierNationalite " + A); }
  void ModifierCode(uint32_t ANumero, const std::string& ACode) override {
    J.Noter("Pays.ModifierCode " + N(ANumero) + " " + ACode);
  }

 protected:
  // Answers for the service's own interface first and leaves other identifiers to the base class.
  // A fake asked for an interface it lacks therefore fails the request, which the getter test at
  // the end relies on. The other fakes follow the same pattern.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServicePays>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // A reference to the fixture's journal, shared by its fakes; the journal must outlive them.
  TJournalAppels& J;
};

// Puts the labels between quotes, so that a cut or a blank at the end of a short string shows in
// the line.
class TServiceStatutEleveEssai : public TObjetInterfacable, public virtual IServiceStatutEleve {
  NV_CLASSE(TServiceStatutEleveEssai, TObjetInterfacable)
 public:
  explicit TServiceStatutEleveEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  IPtr<IResultat> CreerSurModele(TypeStatutEleve&, uint32_t& ANumeroCree) override {
    J.Noter("CreerSurModele");
    ANumeroCree = J.NumeroCree;
    return nullptr;
  }
  IPtr<IResultat> Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) override {
    J.Noter("StatutEleve.Creer '" + ALibelleLong + "'");
    ANumeroCree = J.NumeroCree;
    // A null result stands for success: the tests expect true from the wrappers that receive it.
    return nullptr;
  }
  IPtr<IResultat> ModifierLibelleLong(uint32_t ANumero, const std::string& A) override {
    J.Noter("StatutEleve.ModifierLibelleLong " + N(ANumero) + " '" + A + "'");
    return nullptr;
  }
  IPtr<IResultat> ModifierLibelleCourt(uint32_t ANumero, const std::string& A) override {
    J.Noter("StatutEleve.ModifierLibelleCourt " + N(ANumero) + " '" + A + "'");
    return nullptr;
  }
  IPtr<IResultat> ModifierCodeSconet(uint32_t ANumero, const std::string& A) override {
    J.Noter("StatutEleve.ModifierCodeSconet " + N(ANumero) + " '" + A + "'");
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t ANumero) override {
    J.Noter("Supprimer " + N(ANumero));
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceStatutEleve>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Notes the two deletions that return or raise nothing; the remaining methods exist because the
// interface is implemented directly, without the TNonAttendu base.
class TServiceConstanteGEPEssai : public TObjetInterfacable, public virtual IServiceConstanteGEP {
  NV_CLASSE(TServiceConstanteGEPEssai, TObjetInterfacable)
 public:
  explicit TServiceConstanteGEPEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void CreerSurModele(TypeConstanteGEP&, uint32_t& ANumeroCree) override { ANumeroCree = J.NumeroCree; }
  void Supprimer(uint32_t ANumero) override { J.Noter("Supprimer " + N(ANumero)); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override { return nullptr; }
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override {
    // The option is noted as a number, so the test can tell which behaviour on error the wrapper
    // chose by itself.
    J.Noter("ConstanteGEP.SupprimerToutes " + N(static_cast<uint32_t>(AOption)));
    return nullptr;
  }
  void ModifierNombreSemainesAnnuelles(uint32_t, uint32_t) override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceConstanteGEP>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Implements the two creations and leaves the rest of the interface to TNonAttendu. The mark
// "extracted" that the tests look for is not set here; it has to come from the wrapper.
class TServiceMatiereEssai : public TObjetInterfacable, public virtual test::TNonAttendu<IServiceMatiere> {
  NV_CLASSE(TServiceMatiereEssai, TObjetInterfacable)
 public:
  explicit TServiceMatiereEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  // The number, colour and flag are left unnamed and stay out of the line, so the tests say
  // nothing about how they are passed on.
  void Creer(const std::string& ALibelle, const std::string& ACode, uint32_t, TColor, bool,
             uint32_t& ANumeroCree) override {
    J.Noter("Matiere.Creer " + ALibelle + " " + ACode);
    ANumeroCree = J.NumeroCree;
  }
  void CreerSurModele(TypeMatiere& AMatiere, uint32_t& ANumeroCree) override {
    // Goes through Repondre for the raise; the result is dropped because the method returns
    // nothing. When it raises, ANumeroCree keeps the value the wrapper gave it.
    J.Repondre("Matiere.CreerSurModele " + AMatiere.Code);
    ANumeroCree = J.NumeroCree;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceMatiere>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Notes the calls the constraint wrappers make and answers the others without effect.
class TServiceContrainteMatiereClasseEssai : public TObjetInterfacable, public virtual IServiceContrainteMatiereClasse {
  NV_CLASSE(TServiceContrainteMatiereClasseEssai, TObjetInterfacable)
 public:
  explicit TServiceContrainteMatiereClasseEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void CreerSurModele(TypeContrainteMatiereClasse&, uint32_t& ANumeroCree) override { ANumeroCree = J.NumeroCree; }
  void Creer(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
             TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
             TypeGenreSuccessionImposee ASuccession, bool ASupprimerIncoherence, bool AUniquementSiPossible,
             uint32_t& ANumeroCree) override {
    // The order is class, first subject, second subject, incompatibility, maximum hours,
    // succession, then the two flags. "3 4 5 5 2 0 1 0" reads as class 3, subjects 4 and 5,
    // incompatibility 5, two hours, succession 0, first flag set, second not.
    J.Noter("Contrainte.Creer " + N(AClasse) + " " + N(AMatiere1) + " " + N(AMatiere2) + " " +
            N(static_cast<uint32_t>(AIncompatibilite)) + " " + N(AMaxHeures) + " " +
            N(static_cast<uint32_t>(ASuccession)) + " " + N(ASupprimerIncoherence) + " " + N(AUniquementSiPossible));
    // A number of 0 plays the refusal. It comes after the note, so the journal still holds the
    // refused call.
    if (J.NumeroCree == 0) throw std::runtime_error("refus");
    ANumeroCree = J.NumeroCree;
  }
  void Supprimer(uint32_t ANumero, bool ASymetrique) override {
    J.Noter("Contrainte.Supprimer " + N(ANumero) + " " + N(ASymetrique));
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, bool, TypeOptionOperationTableau) override {
    return nullptr;
  }
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau) override { return nullptr; }
  void ModifierMaxHeures(uint32_t ANumero, uint32_t AMaxHeures) override {
    J.Noter("Contrainte.ModifierMaxHeures " + N(ANumero) + " " + N(AMaxHeures));
  }
  void ModifierGenreSuccessionImposee(uint32_t, TypeGenreSuccessionImposee) override {}
  void InitialiserContrainteMatiere(uint32_t, uint32_t, TypeIncompatibiliteMatiereClasse) override {}
  void Reinitialiser() override { J.Noter("Contrainte.Reinitialiser"); }
  void InitialiserContraintesMatieresDeLaClasse(uint32_t) override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceContrainteMatiereClasse>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Notes the creation, the change of subject and the deletion by array; the methods without a test
// give an empty answer.
class TServiceRelationMatiereEleveEssai : public TObjetInterfacable, public virtual IServiceRelationMatiereEleve {
  NV_CLASSE(TServiceRelationMatiereEleveEssai, TObjetInterfacable)
 public:
  explicit TServiceRelationMatiereEleveEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void CreerSurModele(TypeRelationMatiereEleve&, uint32_t& ANumeroCree) override { ANumeroCree = J.NumeroCree; }
  void Creer(uint32_t AMatiere, uint32_t AEleve, uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
             TypeModaliteDElection AModalite, uint32_t& ANumeroCree) override {
    // The order is subject, pupil, rank, year genre, election mode, with the last two as numbers.
    J.Noter("Option.Creer " + N(AMatiere) + " " + N(AEleve) + " " + N(AOrdre) + " " +
            N(static_cast<uint32_t>(AGenreAnnee)) + " " + N(static_cast<uint32_t>(AModalite)));
    ANumeroCree = J.NumeroCree;
  }
  IPtr<IResultat> CreerRelationsMatiereTableauEleves(uint32_t, const TCardinalDynArray&, uint32_t, TypeGenreAnnee,
                                                     TypeModaliteDElection, TypeOptionOperationTableau,
                                                     TCardinalDynArray&) override {
    return nullptr;
  }
  void Supprimer(uint32_t) override {}
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    // Notes how many relations came, not which ones: one option with option number 1 gives
    // "Option.SupprimerTableau 1 1".
    J.Noter("Option.SupprimerTableau " + N(static_cast<uint32_t>(ATableau.size())) + " " +
            N(static_cast<uint32_t>(AOption)));
    return nullptr;
  }
  void ModifierMatiere(uint32_t ANumero, uint32_t AMatiere, TypeModaliteDElection AModalite) override {
    // The third figure is the election mode. The wrapper's caller does not give it, so the line
    // shows what the wrapper filled in.
    J.Noter("Option.ModifierMatiere " + N(ANumero) + " " + N(AMatiere) + " " + N(static_cast<uint32_t>(AModalite)));
  }
  IPtr<IResultat> ModifierMatiereTableau(const TCardinalDynArray&, uint32_t, TypeOptionOperationTableau,
                                         TypeModaliteDElection) override {
    return nullptr;
  }
  void ModifierOrdre(uint32_t, uint32_t) override {}
  IPtr<IResultat> ModifierOrdreTableau(const TCardinalDynArray&, uint32_t, TypeOptionOperationTableau) override {
    return nullptr;
  }
  void ModifierGenreAnnee(uint32_t, TypeGenreAnnee) override {}
  IPtr<IResultat> ModifierGenreAnneeTableau(const TCardinalDynArray&, TypeGenreAnnee,
                                            TypeOptionOperationTableau) override {
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationMatiereEleve>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Its two creation methods take pupil and resource in opposite orders, so the lines keep each
// method's own order and a swap in a wrapper becomes visible.
class TServiceRelationRessourceEleveEssai : public TObjetInterfacable, public virtual IServiceRelationRessourceEleve {
  NV_CLASSE(TServiceRelationRessourceEleveEssai, TObjetInterfacable)
 public:
  explicit TServiceRelationRessourceEleveEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void CreerSurModele(TypeRelationRessourceEleve&, uint32_t& ANumeroCree) override { ANumeroCree = J.NumeroCree; }
  void Creer(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t AEleve, uint32_t& ANumeroCree) override {
    J.Noter("Membre.Creer " + N(ARessource) + " " + N(static_cast<uint32_t>(AGenre)) + " " + N(AEleve));
    ANumeroCree = J.NumeroCree;
  }
  void Supprimer(uint32_t ANumero, bool AParEleve, bool ALiensAuto, bool ADelegue) override {
    // The three flags are written without separators: true, false, true gives "101".
    J.Noter("Membre.Supprimer " + N(ANumero) + " " + N(AParEleve) + N(ALiensAuto) + N(ADelegue));
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, bool, bool, bool, TypeOptionOperationTableau) override {
    return nullptr;
  }
  // Pupil first, then resource, unlike Creer, which takes the resource, the genre and then the
  // pupil.
  IPtr<IResultat> CreationRelationRessourceEleve(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                                 bool ADelegue) override {
    J.Noter("Membre.CreationRelationRessourceEleve " + N(AEleve) + " " + N(ARessource) + " " +
            N(static_cast<uint32_t>(AGenre)) + " " + N(ADelegue));
    // Returned without raising, so a test can see what the wrapper does with a reported error.
    return J.Resultat;
  }
  IPtr<IResultat> ChangerEleveDeRessource(uint32_t, uint32_t, uint32_t, TypeGenreRessource, bool) override {
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationRessourceEleve>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// --- teachers, guardians, board regimes, rooms, relaxations ----------------------------------------------

std::string D(double AValeur) {
  std::ostringstream texte;
  texte << AValeur;
  return texte.str();
}

// Each fake answers the methods its wrappers call; any other raises (`TNonAttendu`).
class TServiceProfesseurAppels : public TObjetInterfacable, public virtual test::TProfesseurParArticleEssai {
  NV_CLASSE(TServiceProfesseurAppels, TObjetInterfacable)
 public:
  explicit TServiceProfesseurAppels(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  // Notes a few fields of each kind of the record.
  void CreerAvecArticle(const TypeProfesseur& P, uint32_t& ANumeroCree) override {
    // Samples text, numbers, a duration, a date, an enumeration, an array cell and flags, to show
    // that the whole record arrived. The last two flags are joined, so true and false end the line
    // with "10".
    J.Noter("Professeur.Creer " + P.Nom.VersChaine() + " " + P.Prenom.VersChaine() + " " +
            P.NumeroIndividu.VersChaine() + " " + N(P.NumeroStatut) + " " + D(P.QuotiteService.FValeur) + " " +
            D(P.DateNaissance) + " " + D(P.NoteInspection) + " " + N(P.EchelonGrade) + " " +
            N(static_cast<uint32_t>(P.Support)) + " " + P.NUMEN.VersChaine() + " " +
            N(P.TentativeConnexionCompteAvecEchec[1]) + " " + N(P.DestinataireInfosGenerales) +
            N(P.DestinataireInfosParent));
    // Raises after the note when the test asks for 0, so the refused teacher row expects the same
    // line as the accepted one.
    if (J.NumeroCree == 0) throw std::runtime_error("refus");
    ANumeroCree = J.NumeroCree;
  }
  // The password arrives as text; turning the enciphered value into that text is the wrapper's
  // work.
  void ModifierMotDePasseInternet(uint32_t ANumero, const std::string& AMotDePasse, bool AMasquer) override {
    J.Noter("Professeur.ModifierMotDePasseInternet " + N(ANumero) + " " + AMotDePasse + " " + N(AMasquer));
  }
  void ModifierLoginInternet(uint32_t ANumero, const std::string& ALogin) override {
    J.Noter("Professeur.ModifierLoginInternet " + N(ANumero) + " " + ALogin);
  }
  IPtr<IResultat> ReInitialiserContraintesTableau(const TCardinalDynArray& ATableau,
                                                  TypeOptionOperationTableau AOption) override {
    std::string numeros;
    // Each number has its space in front and the option comes after a slash: teachers 1 and 2 with
    // option 1 give " 1 2 / 1" after the method's name.
    for (uint32_t n : ATableau) numeros += " " + N(n);
    J.Noter("Professeur.ReInitialiserContraintesTableau" + numeros + " / " + N(static_cast<uint32_t>(AOption)));
    return J.Resultat;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceProfesseur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Answers a single method and returns the journal's result, so the same call can be played as
// accepted or as reported refused.
class TServiceRegimeEleveAppels : public TObjetInterfacable, public virtual test::TNonAttendu<IServiceRegimeEleve> {
  NV_CLASSE(TServiceRegimeEleveAppels, TObjetInterfacable)
 public:
  explicit TServiceRegimeEleveAppels(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  IPtr<IResultat> ModifierCodeSconet(uint32_t ANumero, const std::string& ACode) override {
    J.Noter("RegimeEleve.ModifierCodeSconet " + N(ANumero) + " '" + ACode + "'");
    return J.Resultat;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRegimeEleve>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Plays a creation with many separate arguments, in which the wrapper has to spread a record over
// the right positions.
class TServiceResponsableAppels : public TObjetInterfacable, public virtual test::TNonAttendu<IServiceResponsable> {
  NV_CLASSE(TServiceResponsableAppels, TObjetInterfacable)
 public:
  explicit TServiceResponsableAppels(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  IPtr<IResultat> CreerAvecInfosCompletAuthDefaut(const std::string& ANom, const std::string& APrenoms,
                                                  uint32_t ASituation, uint32_t ACivilite, bool AEstExtrait,
                                                  uint32_t AProfession, uint32_t AIdentSconet, bool AEstDelegue,
                                                  bool ADestinataire, uint32_t AACharge, uint32_t ASecondDegre,
                                                  uint32_t AEtablissement, TypeCoordonnees& ACoordonnees,
                                                  uint32_t& ANumeroCree) override {
    // Follows the order of the parameters, ending with the first address line. Distinct values in
    // the test's record make most swaps visible.
    J.Noter("Responsable.Creer " + ANom + " " + APrenoms + " " + N(ASituation) + " " + N(ACivilite) + " " +
            N(AEstExtrait) + " " + N(AProfession) + " " + N(AIdentSconet) + " " + N(AEstDelegue) + " " +
            N(ADestinataire) + " " + N(AACharge) + " " + N(ASecondDegre) + " " + N(AEtablissement) + " " +
            ACoordonnees.Adresse1);
    // Writes into the caller's coordinates. The test looks for "rendue" afterwards, which shows
    // that the wrapper passed its caller's object through and not a copy.
    ACoordonnees.Adresse2 = "rendue";
    // The number is handed back even when Resultat is an error, so the wrapper has to judge by the
    // result and not by the number.
    ANumeroCree = J.NumeroCree;
    return J.Resultat;
  }
  IPtr<IResultat> ModifierEmail(uint32_t ANumero, const std::string& AEmail, bool ACorrection) override {
    J.Noter("Responsable.ModifierEmail " + N(ANumero) + " " + AEmail + " " + N(ACorrection));
    // Does not follow Resultat: a change of e-mail succeeds whatever the journal holds.
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceResponsable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Notes the name of the model and hands back the number, 0 included, without raising. The test can
// thus tell a null number from a number that the local table does not hold.
class TServiceSalleAppels : public TObjetInterfacable, public virtual test::TNonAttendu<IServiceSalle> {
  NV_CLASSE(TServiceSalleAppels, TObjetInterfacable)
 public:
  explicit TServiceSalleAppels(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void CreerSurModele(TypeSalle& ASalle, uint32_t& ANumeroCree) override {
    J.Noter("Salle.CreerSurModele " + ASalle.Nom);
    ANumeroCree = J.NumeroCree;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceSalle>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Notes the creation in the service's order, diagnostic, resource, genre, subject; the wrapper's
// own order puts the genre before the resource.
class TServiceAssouplissementAppels
    : public TObjetInterfacable,
      public virtual test::TNonAttendu<IServiceRelationAssouplissementMatiereRessource> {
  NV_CLASSE(TServiceAssouplissementAppels, TObjetInterfacable)
 public:
  explicit TServiceAssouplissementAppels(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void Creer(TypeDiagnostic ADiagnostic, uint32_t ARessource, TypeGenreRessource AGenre, uint32_t AMatiere,
             uint32_t& ANumeroCree) override {
    J.Noter("Assouplissement.Creer " + N(static_cast<uint32_t>(ADiagnostic)) + " " + N(ARessource) + " " +
            N(static_cast<uint32_t>(AGenre)) + " " + N(AMatiere));
    ANumeroCree = J.NumeroCree;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationAssouplissementMatiereRessource>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Goes through Repondre in its three methods, so each can be made to raise and the array call can
// also return an error.
class TServiceClasseEssai : public TObjetInterfacable, public virtual test::TNonAttendu<IServiceClasse> {
  NV_CLASSE(TServiceClasseEssai, TObjetInterfacable)
 public:
  explicit TServiceClasseEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void CreerInfosCompletAvecContraintes(const std::string& ANom, const std::string& AInfos, uint32_t AEffectif,
                                        uint32_t ACalendrier, uint32_t ANiveau, uint32_t AProf1, uint32_t AProf2,
                                        uint32_t ADivisionGEP, const std::string& ANomDivisionGEP, bool AEstExtraite,
                                        uint32_t AEtablissement, TColor ACouleur, TypeContraintesClasse& AContraintes,
                                        uint32_t& ANumeroCree) override {
    // Bars separate the fields because names and information texts may hold spaces. The last
    // figure comes from the constraints record and shows that it travelled with the class.
    J.Repondre("Classe.CreerInfosCompletAvecContraintes " + ANom + "|" + AInfos + "|" + N(AEffectif) + "|" +
               N(ACalendrier) + "|" + N(ANiveau) + "|" + N(AProf1) + "|" + N(AProf2) + "|" + N(ADivisionGEP) + "|" +
               ANomDivisionGEP + "|" + N(AEstExtraite) + "|" + N(AEtablissement) + "|" + std::to_string(ACouleur) +
               "|" + N(AContraintes.MaxHeuresParJour));
    // Set after Repondre, so a raise leaves the caller's number untouched.
    ANumeroCree = J.NumeroCree;
  }
  void Creer(const std::string& ANom, uint32_t& ANumeroCree, bool ACreationClasseParDefaut) override {
    J.Repondre("Classe.Creer " + ANom + " " + N(ACreationClasseParDefaut));
    ANumeroCree = J.NumeroCree;
  }
  IPtr<IResultat> ReInitialiserContraintesTableau(const TCardinalDynArray& AClasses,
                                                  TypeOptionOperationTableau AOption) override {
    // The list ends with its own comma before the space: classes 1 and 2 with option 1 give "1,2,
    // 1".
    return J.Repondre("Classe.ReInitialiserContraintesTableau " + Liste(AClasses) + " " +
                      N(static_cast<uint32_t>(AOption)));
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceClasse>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Returns the journal's result from each of its methods, so the test can see which wrappers look
// at the error and which do not.
class TServiceDisciplineEssai : public TObjetInterfacable, public virtual test::TNonAttendu<IServiceDiscipline> {
  NV_CLASSE(TServiceDisciplineEssai, TObjetInterfacable)
 public:
  explicit TServiceDisciplineEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  IPtr<IResultat> CreerSurModele(TypeDiscipline& ADiscipline, uint32_t& ANumeroCree) override {
    // Set before Repondre, so the number is there even when the call raises or returns an error. A
    // wrapper that answers 0 or false after a raise does so because of the raise.
    ANumeroCree = J.NumeroCree;
    return J.Repondre("Discipline.CreerSurModele " + ADiscipline.Nom.VersChaine());
  }
  IPtr<IResultat> Creer(const std::string& ANom, const std::string& ALibelle, uint32_t& ANumeroCree) override {
    ANumeroCree = J.NumeroCree;
    return J.Repondre("Discipline.Creer " + ANom + " " + ALibelle);
  }
  IPtr<IResultat> Supprimer(uint32_t ANumero) override { return J.Repondre("Discipline.Supprimer " + N(ANumero)); }
  IPtr<IResultat> ModifierDisciplineGEP(uint32_t ANumero, uint32_t ADisciplineGEP) override {
    return J.Repondre("Discipline.ModifierDisciplineGEP " + N(ANumero) + " " + N(ADisciplineGEP));
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceDiscipline>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Stands behind the single wrapper tested for alternations, and raises on Lever like the class
// fake.
class TServiceAlternanceEssai : public TObjetInterfacable, public virtual test::TNonAttendu<IServiceAlternance> {
  NV_CLASSE(TServiceAlternanceEssai, TObjetInterfacable)
 public:
  explicit TServiceAlternanceEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void Creer(TypeOrigineCreationAlternance AOrigine, const std::string& ACode, uint32_t ANumerateur,
             TypeChoixFrequencePlace, const TypeDomaineHebdomadaire& ADomaine, uint32_t& ANumeroCree) override {
    // The frequency choice is left out of the line, and of the weeks only the first byte is noted:
    // a first byte of 6 ends the line with "6".
    J.Repondre("Alternance.Creer " + N(static_cast<uint32_t>(AOrigine)) + " " + ACode + " " + N(ANumerateur) + " " +
               N(ADomaine.Octets[0]));
    ANumeroCree = J.NumeroCree;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceAlternance>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// The service of the GEP subject–MEF relations, noting each call; the calls it answers raise with the
// journal's Lever.
class TServiceRelationMatiereMEFGEPEssai : public TObjetInterfacable, public virtual IServiceRelationMatiereMEFGEP {
  NV_CLASSE(TServiceRelationMatiereMEFGEPEssai, TObjetInterfacable)
 public:
  explicit TServiceRelationMatiereMEFGEPEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void CreerSurModele(TypeRelationMatiereMEFGEP&, uint32_t& ANumeroCree) override {
    J.Repondre("MEFGEP.CreerSurModele");
    ANumeroCree = J.NumeroCree;
  }
  void Creer(uint32_t AMatiere, uint32_t AMEF, TypeModaliteDElection AModalite, uint32_t& ANumeroCree) override {
    J.Repondre("MEFGEP.Creer " + N(AMatiere) + " " + N(AMEF) + " " + N(static_cast<uint32_t>(AModalite)));
    ANumeroCree = J.NumeroCree;
  }
  void Supprimer(uint32_t ANumero) override { J.Repondre("MEFGEP.Supprimer " + N(ANumero)); }
  // Notes the size of the array in place of its contents, then the option the wrapper chose.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    return J.Repondre("MEFGEP.SupprimerTableau " + N(static_cast<uint32_t>(ATableau.size())) + " " +
                      N(static_cast<uint32_t>(AOption)));
  }
  void ModifierMatiere(uint32_t ANumero, uint32_t AMatiere) override {
    J.Repondre("MEFGEP.ModifierMatiere " + N(ANumero) + " " + N(AMatiere));
  }
  // The option is not noted here, so the expected line holds two figures: the number of relations
  // and the new subject.
  IPtr<IResultat> ModifierMatiereTableau(const TCardinalDynArray& ATableau, uint32_t AMatiere,
                                         TypeOptionOperationTableau) override {
    return J.Repondre("MEFGEP.ModifierMatiereTableau " + N(static_cast<uint32_t>(ATableau.size())) + " " + N(AMatiere));
  }
  // The four duration methods differ by their name in the line, which is how a wrapper calling the
  // wrong one would show.
  void ModifierDureeService(uint32_t ANumero, uint32_t ADuree) override {
    J.Repondre("MEFGEP.ModifierDureeService " + N(ANumero) + " " + N(ADuree));
  }
  void ModifierDureeMinimum(uint32_t ANumero, uint32_t ADuree) override {
    J.Repondre("MEFGEP.ModifierDureeMinimum " + N(ANumero) + " " + N(ADuree));
  }
  void ModifierDureeMaximum(uint32_t ANumero, uint32_t ADuree) override {
    J.Repondre("MEFGEP.ModifierDureeMaximum " + N(ANumero) + " " + N(ADuree));
  }
  void ModifierDureeDedoublee(uint32_t ANumero, uint32_t ADuree) override {
    J.Repondre("MEFGEP.ModifierDureeDedoublee " + N(ANumero) + " " + N(ADuree));
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationMatiereMEFGEP>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

// Gives each test its own base, journal and set of fakes. A service needs three things here: a
// member, a line in SetUp and an identifier in TearDown.
class AppelsServicesDeclares : public ::testing::Test {
 protected:
  void SetUp() override {
    // A base that already has a proxy list keeps it. Otherwise one is created and held by FListe,
    // and it must be in place before the first Inscrire, which goes straight to ListeProxies().
    if (!Base->ListeProxies()) {
      FListe.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(Base.operator->(), FListe.get());
    }
    // The cast selects the service's interface within the fake, which also inherits from
    // TObjetInterfacable, before the pointer is passed on as an IInterface.
    Inscrire(IServicePays::IID, static_cast<IServicePays*>(&Pays));
    Inscrire(IServiceStatutEleve::IID, static_cast<IServiceStatutEleve*>(&Statut));
    Inscrire(IServiceConstanteGEP::IID, static_cast<IServiceConstanteGEP*>(&Constante));
    Inscrire(IServiceMatiere::IID, static_cast<IServiceMatiere*>(&Matieres));
    Inscrire(IServiceContrainteMatiereClasse::IID, static_cast<IServiceContrainteMatiereClasse*>(&Contraintes));
    Inscrire(IServiceRelationMatiereEleve::IID, static_cast<IServiceRelationMatiereEleve*>(&Options));
    Inscrire(IServiceRelationRessourceEleve::IID, static_cast<IServiceRelationRessourceEleve*>(&Membres));
    Inscrire(IServiceProfesseur::IID, static_cast<IServiceProfesseur*>(&Professeurs));
    Inscrire(IServiceRegimeEleve::IID, static_cast<IServiceRegimeEleve*>(&Regimes));
    Inscrire(IServiceResponsable::IID, static_cast<IServiceResponsable*>(&Responsables));
    Inscrire(IServiceSalle::IID, static_cast<IServiceSalle*>(&Salles));
    Inscrire(IServiceRelationAssouplissementMatiereRessource::IID,
             static_cast<IServiceRelationAssouplissementMatiereRessource*>(&Assouplissements));
    Inscrire(IServiceClasse::IID, static_cast<IServiceClasse*>(&Classes));
    Inscrire(IServiceDiscipline::IID, static_cast<IServiceDiscipline*>(&Disciplines));
    Inscrire(IServiceAlternance::IID, static_cast<IServiceAlternance*>(&Alternances));
    Inscrire(IServiceRelationMatiereMEFGEP::IID, static_cast<IServiceRelationMatiereMEFGEP*>(&RelationsMEFGEP));
  }
  // Takes the proxies off before the members are destroyed, since the fakes are members and the
  // list must not go on pointing at them. The identifiers match the registrations of SetUp one for
  // one; setting null also suits a service whose proxy a test has already removed.
  void TearDown() override {
    for (const TGUID& service :
         {IServicePays::IID, IServiceStatutEleve::IID, IServiceConstanteGEP::IID, IServiceMatiere::IID,
          IServiceContrainteMatiereClasse::IID, IServiceRelationMatiereEleve::IID, IServiceRelationRessourceEleve::IID,
          IServiceProfesseur::IID, IServiceRegimeEleve::IID, IServiceResponsable::IID, IServiceSalle::IID,
          IServiceRelationAssouplissementMatiereRessource::IID, IServiceClasse::IID, IServiceDiscipline::IID,
          IServiceAlternance::IID, IServiceRelationMatiereMEFGEP::IID})
      Base->ListeProxies()->SetProxy(service, nullptr);
  }
  // Puts a new proxy in the service's place. Calling it again for the same service replaces the
  // former one, as the getter test does with a fake of another service.
  void Inscrire(const TGUID& AService, IInterface* AImpl) {
    Base->ListeProxies()->SetProxy(AService, test::NouveauProxy(AService, AImpl));
  }

  TBaseZyvCourante Base;
  // Stays empty when the base brought its own proxy list.
  UniqueObjet<TListeProxiesServicesInvocables> FListe;
  // Declared before the fakes, which bind a reference to it when built: members are built in this
  // order and destroyed in the reverse one.
  TJournalAppels Journal;
  TServicePaysEssai Pays{Journal};
  TServiceStatutEleveEssai Statut{Journal};
  TServiceConstanteGEPEssai Constante{Journal};
  TServiceMatiereEssai Matieres{Journal};
  TServiceContrainteMatiereClasseEssai Contraintes{Journal};
  TServiceRelationMatiereEleveEssai Options{Journal};
  TServiceRelationRessourceEleveEssai Membres{Journal};
  TServiceProfesseurAppels Professeurs{Journal};
  TServiceRegimeEleveAppels Regimes{Journal};
  TServiceResponsableAppels Responsables{Journal};
  TServiceSalleAppels Salles{Journal};
  TServiceAssouplissementAppels Assouplissements{Journal};
  TServiceClasseEssai Classes{Journal};
  TServiceDisciplineEssai Disciplines{Journal};
  TServiceAlternanceEssai Alternances{Journal};
  TServiceRelationMatiereMEFGEPEssai RelationsMEFGEP{Journal};
};

// The number of wrappers of each service and of their current-article forms, as the product has them.
TEST(AppelsServicesListe, NombreDeWrappersParService) {
  // A row holds the service name as it appears after "ViaService", the total of its wrappers, and
  // how many of them end in "Courant". {"Pays", 3, 1} means three wrappers, one of which acts on
  // the current country.
  struct Attendu {
    const char* Service;
    int Wrappers;  // current-article forms included
    int Courants;
  };
  const Attendu attendus[] = {
      {"AHE", 12, 5},
      {"ConstanteGEP", 2, 0},
      {"DivisionGEP", 17, 6},
      {"GroupeGEP", 14, 5},
      {"LienParente", 7, 2},
      {"MEFGEP", 12, 5},
      {"MotifDeSortie", 6, 1},
      {"Pays", 3, 1},
      {"Profession", 7, 2},
      {"Provenance", 7, 2},
      {"Situation", 7, 2},
      {"StatutEleve", 6, 1},
      {"ServiceGEP", 9, 2},
      {"RelationCoursServiceGEP", 2, 0},
      {"RelationProfesseurProfesseurGEP", 4, 1},
      {"RelationProfMatiere", 2, 0},
      {"RelationProfNiveau", 3, 0},
      {"RelationRencontreResponsable", 2, 1},
      {"ResponsablesEleve", 15, 7},
      {"ResponsablesEleveGEP", 13, 5},
      {"ContrainteMatiereClasse", 9, 2},
      {"RelationMatiereEleve", 3, 0},
      {"RelationMatiereMEF", 33, 16},
      {"RelationRessourceEleve", 5, 1},
      {"Rencontre", 13, 5},
      {"NatureSupport", 3, 0},
      {"Professeur", 47, 14},
      {"RegimeEleve", 9, 3},
      {"RegimeSortie", 7, 3},
      {"RelationAssouplissementMatiereRessource", 3, 1},
      {"RelationMatiereMatiereGEP", 3, 1},
      {"Responsable", 27, 1},
      {"Salle", 13, 3},
      {"Statut", 7, 3},
      {"Ville", 3, 1},
      {"RelationProfAHE", 4, 1},
      {"Alternance", 9, 4},
      {"Classe", 21, 7},
      {"Discipline", 7, 1},
      {"FonctionProf", 4, 1},
      {"GenreEtablissement", 4, 1},
      {"Grade", 3, 0},
      {"Matiere", 9, 3},
      {"MatiereGEP", 18, 8},
      {"ModaliteAffectation", 3, 0},
      {"ModaliteService", 3, 0},
      {"AlignementMatierePrevisionnel", 2, 1},
      {"ProfesseurPrevisionnel", 8, 3},
      {"AlignementPrevisionnel", 2, 0},
      {"IndisponibiliteConseil", 4, 1},
      {"IndisponibiliteParticipantConseil", 5, 2},
      {"RelationAlternancePeriodeCalendrierCalendrier", 3, 1},
      {"StructureClassePrev", 6, 1},
      {"SalleGEP", 6, 2},
      {"CoursPrevisionnel", 8, 3},
      {"Disponibilite", 4, 2},
      {"AnnulationCoursDirect", 2, 1},
      {"JourFerie", 2, 1},
      {"MotifAbsenceRessource", 1, 0},
      {"PartieDeClasse", 4, 1},
      {"RelationPartiesDeClasse", 8, 3},
      {"ServicePrevisionnel", 22, 9},
      {"RelationServicesPrevisionnels", 1, 0},
      {"StructurePRV", 2, 1},
      {"RelationDisciplineStructurePRV", 2, 0},
      {"RelationRelationsMatiereMEF", 3, 1},
      {"RelationStructureMatiereMEF", 1, 0},
      {"Civilite", 2, 0},
      {"RelationSalles", 1, 0},
      {"Site", 2, 0},
      {"Contrat", 1, 0},
      {"Famille", 1, 0},
      {"SousFamille", 1, 0},
      {"RelationFamille", 1, 0},
      {"Groupe", 1, 0},
      {"RelationGroupeComposante", 1, 0},
      {"Partition", 1, 0},
      {"Modalite", 1, 0},
      {"Ponderation", 5, 1},
      {"AlternanceGEP", 1, 0},
      {"DisciplineGEP", 4, 1},
      {"MEFStat4GEP", 4, 1},
      {"ModaliteGEP", 4, 1},
      {"RelationDivisionMEFGEP", 2, 0},
      {"RelationGroupeDivisionGEP", 1, 0},
      {"RelationGroupeEleveGEP", 2, 0},
      {"RelationMatiereEleveGEP", 3, 0},
      {"RelationMatiereMEFGEP", 12, 4},
  };
  // The whole-table forms name no service: the service whose array wrapper they apply.
  const std::map<std::string, std::string> tablesEntieres = {
      {"ReInitialiserContraintesDeTousLesProfesseurs", "Professeur"},
      {"ReInitialiserContraintesDeToutesLesClasses", "Classe"},
  };
  // The names come from the code under test, so adding or removing a wrapper there means changing
  // the counts here.
  const std::vector<std::string> noms = NomsAppelsServices();
  // The set drops duplicates; equal sizes therefore mean that no name appears twice. Without this,
  // a name given twice could hide one left out.
  EXPECT_EQ(std::set<std::string>(noms.begin(), noms.end()).size(), noms.size()) << "a name is given twice";
  std::map<std::string, int> wrappers, courants;
  size_t nombreCourants = 0;
  for (const std::string& nom : noms) {
    // These names lack the "ViaService" mark the parsing below needs, so they are counted for
    // their service here and skipped. They count as wrappers but not as current-article forms.
    if (const auto entiere = tablesEntieres.find(nom); entiere != tablesEntieres.end()) {
      ++wrappers[entiere->second];
      continue;
    }
    const size_t via = nom.find("ViaService");
    // Stops the test on a name without the mark, because npos + 10 would cut the name at a
    // meaningless place.
    ASSERT_NE(via, std::string::npos) << nom;
    // 10 is the length of "ViaService". "ModifierCodeViaServicePaysCourant" leaves "PaysCourant",
    // and removing the 7 letters of "Courant" gives the service "Pays", counted once as a wrapper
    // and once as a current form.
    std::string service = nom.substr(via + 10);
    // The size test comes first: it keeps size() - 7 from wrapping below zero on short names, and
    // it keeps a service name from becoming empty.
    const bool courant = service.size() > 7 && service.compare(service.size() - 7, 7, "Courant") == 0;
    if (courant) service.resize(service.size() - 7);
    ++wrappers[service];
    if (courant) ++courants[service];
    if (courant) ++nombreCourants;
  }
  // The whole family: every wrapper of the product, its current-article forms among them.
  EXPECT_EQ(noms.size(), 695u);
  // The two totals also cover services that have no row in the table above, which the loop below
  // does not look at.
  EXPECT_EQ(nombreCourants, 226u);
  for (const Attendu& a : attendus) {
    SCOPED_TRACE(a.Service);
    // Looking up an unknown service in the map inserts 0, so a service whose wrappers have all
    // gone fails this comparison and does not stop the loop.
    EXPECT_EQ(wrappers[a.Service], a.Wrappers);
    EXPECT_EQ(courants[a.Service], a.Courants);
  }
}

// A creation wrapper succeeds when the local table holds the number the service gave, and then
// makes that row current.
TEST_F(AppelsServicesDeclares, CreationPositionneLaTableDuService) {
  // The row is made by the test because the fake creates nothing. Its fields differ from the
  // arguments sent below, which shows that the wrapper goes by the number.
  const uint32_t pays = Base.Article(*Base->FPays, [](TypePays& p) {
    p.Nom = "Autre";
    p.Nationalite = "Autre";
  });
  Journal.NumeroCree = pays;
  EXPECT_TRUE(CreerViaServicePays("N", "Nat", "C"));
  EXPECT_EQ(Base->FPays->NumArticleCourant(), pays);
  // Takes no number: the line "Pays.ModifierCode" must carry the row the creation has just made
  // current.
  EXPECT_TRUE(ModifierCodeViaServicePaysCourant("X"));
  // A number the table does not hold. The service is called, as the third line shows, but the
  // wrapper answers false because it cannot position the table.
  Journal.NumeroCree = pays + 50;
  EXPECT_FALSE(CreerViaServicePays("N", "Nat", "C"));
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{"Pays.Creer N Nat C", "Pays.ModifierCode " + N(pays) + " X",
                                                      "Pays.Creer N Nat C"}));
}

// A GEP table reached through its service: the created relation made current, the current-article form,
// an empty array without call, and a raising service giving false.
TEST_F(AppelsServicesDeclares, TablesGEPParLeursServices) {
  // A real row of the relation table, so the creation below has something to make current.
  const uint32_t relation = Base.Article(*Base->FRelationMatiereMEFGEP, [](TypeRelationMatiereMEFGEP& r) {
    r.NumeroMatiere = 1;
    r.NumeroMEF = 2;
  });
  Journal.NumeroCree = relation;
  EXPECT_TRUE(CreerViaServiceRelationMatiereMEFGEP(1, 2, TypeModaliteDElection::Obligatoire));
  EXPECT_EQ(Base->FRelationMatiereMEFGEP->NumArticleCourant(), relation);
  EXPECT_TRUE(ModifierDureeServiceViaServiceRelationMatiereMEFGEPCourant(30));
  // An empty array counts as success and must not reach the service: there is no line for it in
  // the list below.
  EXPECT_TRUE(SupprimerTableauViaServiceRelationMatiereMEFGEP(TCardinalDynArray{}));
  EXPECT_TRUE(ModifierMatiereTableauViaServiceRelationMatiereMEFGEP(TCardinalDynArray{relation}, 4));
  // From here on the fake raises after noting, so the three calls that follow are expected in the
  // journal although each wrapper answers false.
  Journal.Lever = true;
  EXPECT_FALSE(ModifierDureeDedoubleeViaServiceRelationMatiereMEFGEP(relation, 5));
  EXPECT_FALSE(SupprimerTableauViaServiceRelationMatiereMEFGEP(TCardinalDynArray{relation}));
  EXPECT_FALSE(CreerViaServiceRelationMatiereMEFGEP(1, 3, TypeModaliteDElection::Obligatoire));
  const std::string r = N(relation);
  // The caller of the deletion wrapper gives no option; this is the one the wrapper must add.
  const uint32_t continuer = static_cast<uint32_t>(TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  // Seven wrapper calls leave six lines, the empty deletion being the one that leaves none. The
  // lines end with the three refused calls.
  EXPECT_EQ(Journal.Lignes,
            (std::vector<std::string>{
                "MEFGEP.Creer 1 2 " + N(static_cast<uint32_t>(TypeModaliteDElection::Obligatoire)),
                "MEFGEP.ModifierDureeService " + r + " 30", "MEFGEP.ModifierMatiereTableau 1 4",
                "MEFGEP.ModifierDureeDedoublee " + r + " 5", "MEFGEP.SupprimerTableau 1 " + N(continuer),
                "MEFGEP.Creer 1 3 " + N(static_cast<uint32_t>(TypeModaliteDElection::Obligatoire))}));
}

// The wrapper takes no argument and supplies the option itself, which arrives as 0. The wrappers
// that reset the teachers' and classes' constraints send 1.
TEST_F(AppelsServicesDeclares, SupprimerToutesLesConstantesAnnuleSiErreur) {
  EXPECT_TRUE(SupprimerToutesViaServiceConstanteGEP());
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{"ConstanteGEP.SupprimerToutes 0"}));
}

// The labels of the pupils' statuses come as short strings, cut to their capacity.
TEST_F(AppelsServicesDeclares, LibellesDesStatutsDElevesEnChainesCourtes) {
  const uint32_t statut = Base.Article(*Base->FStatutEleve, [](TypeStatutEleve&) {});
  // Needed by the current-article form below, whose line must carry this number and not the 7
  // given to the other calls.
  Base->FStatutEleve->AccederParNumero(statut);
  Journal.NumeroCree = statut;
  // 50 letters for a type that holds 40: the service must receive the first 40. In the same way
  // "Demi-pensionnaire" becomes "Demi-pensi" in 10 characters, and "123" becomes "12" in 2.
  const std::string long50(50, 'L');
  EXPECT_TRUE(CreerViaServiceStatutEleve(TypeChaineCourte40(long50)));
  EXPECT_TRUE(ModifierLibelleLongViaServiceStatutEleve(7, TypeChaineCourte40("Externe")));
  EXPECT_TRUE(ModifierLibelleLongViaServiceStatutEleveCourant(TypeChaineCourte40("Interne")));
  EXPECT_TRUE(ModifierLibelleCourtViaServiceStatutEleve(7, TypeChaineCourte10("Demi-pensionnaire")));
  EXPECT_TRUE(ModifierCodeSconetViaServiceStatutEleve(7, TypeChaineCourte2("123")));
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{
                                "StatutEleve.Creer '" + std::string(40, 'L') + "'",
                                "StatutEleve.ModifierLibelleLong 7 'Externe'",
                                "StatutEleve.ModifierLibelleLong " + N(statut) + " 'Interne'",
                                "StatutEleve.ModifierLibelleCourt 7 'Demi-pensi'",
                                "StatutEleve.ModifierCodeSconet 7 '12'",
                            }));
}

// The subject the service created is marked extracted in the local table before it is made current.
TEST_F(AppelsServicesDeclares, MatiereCreeeMarqueeExtraite) {
  // Two subjects, so that each of the two creation wrappers is checked on a row that the other has
  // not marked.
  const uint32_t a = Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "A"; });
  const uint32_t b = Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "B"; });
  // If the row were marked from the start, the checks below would prove nothing.
  ASSERT_FALSE(Base->FMatiere->Get(a).EstExtraite);
  Journal.NumeroCree = a;
  // This form gives back the number, while CreerViaServiceMatiere answers with a Boolean. The last
  // argument is false here and true below, and the row ends up marked in both cases.
  EXPECT_EQ(CreerNumeroViaServiceMatiere("Maths", "MA", 0, 0, false), a);
  EXPECT_TRUE(Base->FMatiere->Get(a).EstExtraite);
  Journal.NumeroCree = b;
  EXPECT_TRUE(CreerViaServiceMatiere("Lettres", "LE", 0, 0, true));
  EXPECT_TRUE(Base->FMatiere->Get(b).EstExtraite);
  EXPECT_EQ(Base->FMatiere->NumArticleCourant(), b);
  // With a number outside the table there is no row to mark or to make current, and the wrapper
  // answers false.
  Journal.NumeroCree = b + 100;
  EXPECT_FALSE(CreerViaServiceMatiere("X", "X", 0, 0, false));
  // Without a proxy the wrapper gives 0 and lets no exception out, whereas the getters tested at
  // the end raise.
  Base->ListeProxies()->SetProxy(IServiceMatiere::IID, nullptr);
  EXPECT_EQ(CreerNumeroViaServiceMatiere("Y", "Y", 0, 0, false), 0u);
  // Four wrapper calls, three lines: the last one found no service to call.
  EXPECT_EQ(Journal.Lignes.size(), 3u);
}

// A subject constraint is created without imposed succession and gives its number, 0 when the service
// refused; the current-article forms take the current constraint.
TEST_F(AppelsServicesDeclares, ContrainteMatiereClasseSansSuccessionImposee) {
  // The row the current-article forms below act on; the creations in between must leave it
  // current.
  const uint32_t contrainte = Base.Article(*Base->FContrainteMatiereClasse, [](TypeContrainteMatiereClasse&) {});
  Base->FContrainteMatiereClasse->AccederParNumero(contrainte);
  // Need not be a row of the table: this wrapper returns the service's number as it is and does
  // not position the table.
  Journal.NumeroCree = 12;
  EXPECT_EQ(
      CreerViaServiceContrainteMatiereClasse(3, 4, 5, TypeIncompatibiliteMatiereClasse::MaxHJournee, 2, true, false),
      12u);
  // Makes the fake raise, and the wrapper must turn that into 0.
  Journal.NumeroCree = 0;
  EXPECT_EQ(CreerViaServiceContrainteMatiereClasse(0, 4, 4, TypeIncompatibiliteMatiereClasse::SuccessionImposee, 0,
                                                   false, true),
            0u);
  EXPECT_TRUE(SupprimerViaServiceContrainteMatiereClasseCourant(true));
  EXPECT_TRUE(ModifierMaxHeuresViaServiceContrainteMatiereClasseCourant(6));
  EXPECT_TRUE(ReinitialiserViaServiceContrainteMatiereClasse());
  // In both creation lines the sixth figure, the succession, is 0. The caller cannot pass one, and
  // that holds even when the incompatibility is itself SuccessionImposee, noted as 7. The deletion
  // and the change of hours carry the number of the row made at the start.
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{
                                "Contrainte.Creer 3 4 5 5 2 0 1 0",
                                "Contrainte.Creer 0 4 4 7 0 0 0 1",
                                "Contrainte.Supprimer " + N(contrainte) + " 1",
                                "Contrainte.ModifierMaxHeures " + N(contrainte) + " 6",
                                "Contrainte.Reinitialiser",
                            }));
}

// A pupil's option moved to another subject loses its election mode; an empty array of options makes no
// call; a created option is made current.
TEST_F(AppelsServicesDeclares, OptionsDesElevesSansModalite) {
  const uint32_t option = Base.Article(*Base->FRelationMatiereEleve, [](TypeRelationMatiereEleve&) {});
  // The number of a real row, so that the creation can make it current.
  Journal.NumeroCree = option;
  EXPECT_TRUE(
      CreerViaServiceRelationMatiereEleve(4, 5, 2, TypeGenreAnnee::IA_Precedente, TypeModaliteDElection::Facultative));
  EXPECT_EQ(Base->FRelationMatiereEleve->NumArticleCourant(), option);
  // The caller gives no election mode, and the service receives 0 for it; the line ends with "9
  // 0", the new subject and that mode.
  EXPECT_TRUE(ModifierMatiereViaServiceRelationMatiereEleve(option, 9));
  EXPECT_TRUE(SupprimerTableauViaServiceRelationMatiereEleve(TCardinalDynArray{}));
  EXPECT_TRUE(SupprimerTableauViaServiceRelationMatiereEleve(TCardinalDynArray{option}));
  // Four wrapper calls give three lines. In the first, the previous year is 1 and the optional
  // mode 3. In the last, the figures are the size of the array and the option added by the
  // wrapper.
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{
                                "Option.Creer 4 5 2 1 3",
                                "Option.ModifierMatiere " + N(option) + " 9 0",
                                "Option.SupprimerTableau 1 1",
                            }));
}

// The memberships take (resource, pupil, genre) and hand them to the service in its own orders; the
// creation with the structure rules succeeds even when the service's result reports an error.
TEST_F(AppelsServicesDeclares, AppartenancesDesElevesDansLOrdreDuService) {
  const uint32_t membre = Base.Article(*Base->FRelationRessourceEleve, [](TypeRelationRessourceEleve&) {});
  Journal.NumeroCree = membre;
  // The wrapper takes resource 7, pupil 8 and then the genre; the service gets resource, genre,
  // pupil, hence "7 3 8".
  EXPECT_TRUE(CreerViaServiceRelationRessourceEleve(7, 8, TypeGenreRessource::PartieDivision));
  EXPECT_EQ(Base->FRelationRessourceEleve->NumArticleCourant(), membre);
  // Acts on the membership that the creation has just made current; the flags true, false, true
  // arrive as "101".
  EXPECT_TRUE(SupprimerViaServiceRelationRessourceEleveCourant(true, false, true));
  // An error that is returned, not raised. The wrapper called next must still answer true, so its
  // callers learn nothing of this error.
  Journal.Resultat = IPtr<IResultat>(NouvelleErreur("refus"));
  EXPECT_TRUE(CreationRelationRessourceEleveViaServiceRelationRessourceEleve(7, 8, TypeGenreRessource::Classe, true));
  // The last line reads pupil 8, resource 7, genre 2, delegate 1: the first two are swapped
  // compared with the wrapper's arguments.
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{
                                "Membre.Creer 7 3 8",
                                "Membre.Supprimer " + N(membre) + " 101",
                                "Membre.CreationRelationRessourceEleve 8 7 2 1",
                            }));
}

// The wrappers of the teachers, guardians, board regimes, rooms and relaxations written by hand, one row
// each: what the wrapper gives (0 or 1 for a Boolean) and the calls the services received.
TEST_F(AppelsServicesDeclares, MembresParticuliersDesPersonnesRegimesSallesEtAssouplissements) {
  const uint32_t regime = Base.Article(*Base->FRegimeEleve, [](TypeRegimeEleve& r) { r.LibelleLong = "Interne"; });
  const uint32_t responsable = Base.Article(*Base->FResponsable, [](TypeResponsable& r) { r.Nom = "Martin"; });
  const uint32_t salle = Base.Article(*Base->FSalle, [](TypeSalle& s) { s.Nom = "S1"; });
  const uint32_t assouplissement = Base.Article(*Base->FRelationAssouplissementMatiereRessource,
                                                [](TypeRelationAssouplissementMatiereRessource&) {});
  // The row of the current regime's code relies on this position; the other regime rows give the
  // number 3 themselves.
  Base->FRegimeEleve->AccederParNumero(regime);
  // The base may or may not hold teachers. The row that resets their constraints expects one call
  // with these numbers, or no call when there are none.
  const TCardinalDynArray professeurs = Base->FProfesseur->NumerosArticles();
  std::string numerosProfesseurs;
  // Same layout as the fake's, with a space before each number, so the two texts can be compared
  // directly.
  for (uint32_t n : professeurs) numerosProfesseurs += " " + N(n);

  TypeProfesseur professeur;
  // Sets the record's starting values first; doing it after the assignments below would overwrite
  // them.
  Base->FProfesseur->InitialiserArticle(professeur);
  professeur.Nom = "Durand";
  professeur.Prenom = "Ana";
  professeur.NumeroIndividu = "X12";
  professeur.NumeroStatut = 4;
  professeur.QuotiteService = TypeDuree::Create(0.75);
  professeur.DateNaissance = 30000.5;
  professeur.NoteInspection = 12.5;
  professeur.EchelonGrade = 7;
  // Appears as 2 in the expected line, after the grade step 7.
  professeur.Support = TypeSupport::Gele;
  professeur.NUMEN = "N1";
  professeur.TentativeConnexionCompteAvecEchec[1] = 3;
  professeur.DestinataireInfosGenerales = true;
  professeur.DestinataireInfosParent = false;
  TypeMotDePasseCrypte motDePasse;
  ChaineVersMotDePasseCrypte(motDePasse, "secret");
  TypeLoginCrypte login;
  ChaineVersLoginCrypte(login, "durand");
  // The expected texts are made with the same conversion functions the stored types offer, so the
  // rows do not depend on what the text form looks like. An enciphering must be installed for
  // this.
  const std::string texteMotDePasse = MotDePasseCrypteVersChaine(motDePasse);
  const std::string texteLogin = LoginCrypteVersChaine(login);

  TypeResponsable modele;
  Base->FResponsable->InitialiserArticle(modele);
  modele.Nom = "Petit";
  modele.Prenoms = "Lea";
  // The numbers differ as far as possible from one another, so that a field sent in another's
  // place changes the line.
  modele.NumeroSituation = 2;
  modele.NumeroCivilite = 3;
  modele.EstExtrait = true;
  modele.NumeroProfession = 5;
  modele.IdentSconet = 66;
  modele.EstDelegue = false;
  modele.DestinataireInfosGenerales = true;
  modele.NbEnfantsACharge = 1;
  modele.NbEnfantsSecondDegre = 2;
  modele.NbEnfantsEtablissement = 3;
  // After the names: situation 2, civility 3, extracted 1, profession 5, identifier 66, delegate
  // 0, recipient 1, then the three counts of children 1, 2 and 3. The final "rue" is the address
  // each guardian row sets before its call.
  const std::string creationResponsable = "Responsable.Creer Petit Lea 2 3 1 5 66 0 1 1 2 3 rue";
  TypeSalle modeleSalle;
  modeleSalle.Nom = "Labo";
  // One error object shared by the rows in which the service reports a refusal without raising.
  const IPtr<IResultat> erreur(NouvelleErreur("refus"));

  // Each row sets the journal's number and result, makes one call and expects one value and the
  // exact lines.
  struct Cas {
    const char* Nom;
    uint32_t NumeroCree;
    IPtr<IResultat> Resultat;
    // Booleans are turned into 0 or 1, so that one column can hold both kinds of answer.
    std::function<uint32_t()> Appel;
    uint32_t Attendu;
    std::vector<std::string> Lignes;
  };
  // Both variables live outside the rows because the lambdas capture them by reference and run
  // later, in the loop.
  uint32_t numeroRendu = 0;
  TypeCoordonnees coordonnees;
  const Cas cas[] = {
      {"a teacher created from a record",
       41,
       nullptr,
       [&] { return CreerAvecInfosCompletAvecAuthEtContraintesDefViaServiceProfesseur(professeur); },
       41,
       {"Professeur.Creer Durand Ana X12 4 0.75 30000.5 12.5 7 2 N1 3 10"}},
      {"a refused teacher creation gives 0",
       0,
       nullptr,
       [&] { return CreerAvecInfosCompletAvecAuthEtContraintesDefViaServiceProfesseur(professeur); },
       0,
       {"Professeur.Creer Durand Ana X12 4 0.75 30000.5 12.5 7 2 N1 3 10"}},
      {"the enciphered password handed as its text",
       0,
       nullptr,
       [&] { return uint32_t{ModifierMotDePasseInternetViaServiceProfesseur(5, motDePasse, true)}; },
       1,
       {"Professeur.ModifierMotDePasseInternet 5 " + texteMotDePasse + " 1"}},
      {"the enciphered login handed as its text",
       0,
       nullptr,
       [&] { return uint32_t{ModifierLoginInternetViaServiceProfesseur(6, login)}; },
       1,
       {"Professeur.ModifierLoginInternet 6 " + texteLogin}},
      {"the constraints of every teacher reset in one array call", 0, nullptr,
       [&] { return uint32_t{ReInitialiserContraintesDeTousLesProfesseurs()}; }, 1,
       professeurs.empty()
           ? std::vector<std::string>{}
           : std::vector<std::string>{"Professeur.ReInitialiserContraintesTableau" + numerosProfesseurs + " / 1"}},
      {"a regime's national code cut to two characters",
       0,
       nullptr,
       [&] { return uint32_t{ModifierCodeSconetViaServiceRegimeEleve(3, TypeChaineCourte2("123"))}; },
       1,
       {"RegimeEleve.ModifierCodeSconet 3 '12'"}},
      {"the current regime's national code",
       0,
       nullptr,
       [&] { return uint32_t{ModifierCodeSconetViaServiceRegimeEleveCourant(TypeChaineCourte2("R"))}; },
       1,
       {"RegimeEleve.ModifierCodeSconet " + N(regime) + " 'R'"}},
      {"a regime's national code the service reports refused",
       0,
       erreur,
       [&] { return uint32_t{ModifierCodeSconetViaServiceRegimeEleve(3, TypeChaineCourte2("9"))}; },
       0,
       {"RegimeEleve.ModifierCodeSconet 3 '9'"}},
      {"a guardian created from a record's fields hands its number back",
       77,
       nullptr,
       [&] {
         coordonnees.Adresse1 = "rue";
         const bool fait = CreerAvecInfosCompletAuthDefautViaServiceResponsable(modele, coordonnees, numeroRendu);
         // Three conditions folded into one answer: success, the number handed back through the
         // reference, and the address line the fake wrote into the caller's coordinates.
         return fait && numeroRendu == 77 && coordonnees.Adresse2 == "rendue" ? 1u : 0u;
       },
       1,
       {creationResponsable}},
      {"a guardian creation the service reports refused",
       77,
       erreur,
       [&] {
         // Set again in each guardian row, so that a row does not depend on what an earlier one
         // left in the shared coordinates.
         coordonnees.Adresse1 = "rue";
         return uint32_t{CreerAvecInfosCompletAuthDefautViaServiceResponsable(modele, coordonnees, numeroRendu)};
       },
       0,
       {creationResponsable}},
      {"a created guardian made current",
       responsable,
       nullptr,
       [&] {
         coordonnees.Adresse1 = "rue";
         const bool fait = CreerAvecInfosCompletAuthDefautEtAccederViaServiceResponsable(modele, coordonnees);
         // This form keeps the number to itself and makes the guardian current, which takes a row
         // with that number in the table.
         return fait && Base->FResponsable->NumArticleCourant() == responsable ? 1u : 0u;
       },
       1,
       {creationResponsable}},
      {"a created guardian missing from the local table is not made current",
       responsable + 50,
       nullptr,
       [&] {
         coordonnees.Adresse1 = "rue";
         // The service has accepted the creation, yet the answer is false because the table does
         // not hold the number. The room wrapper below decides differently in the same situation.
         return uint32_t{CreerAvecInfosCompletAuthDefautEtAccederViaServiceResponsable(modele, coordonnees)};
       },
       0,
       {creationResponsable}},
      {"a guardian's e-mail with the default correction allowed",
       0,
       nullptr,
       [&] { return uint32_t{ModifierEmailViaServiceResponsable(4, "a@b.fr")}; },
       1,
       {"Responsable.ModifierEmail 4 a@b.fr 1"}},
      {"a room created and made current",
       salle,
       nullptr,
       [&] {
         // For a room, success depends on the number alone: any number other than 0 gives true,
         // even when the table has no such row, and 0 gives false.
         const bool fait = CreerSurModeleEtAccederViaServiceSalle(modeleSalle);
         return fait && Base->FSalle->NumArticleCourant() == salle ? 1u : 0u;
       },
       1,
       {"Salle.CreerSurModele Labo"}},
      {"a room created but missing from the local table still succeeds",
       salle + 50,
       nullptr,
       [&] { return uint32_t{CreerSurModeleEtAccederViaServiceSalle(modeleSalle)}; },
       1,
       {"Salle.CreerSurModele Labo"}},
      {"no room number, no success",
       0,
       nullptr,
       [&] { return uint32_t{CreerSurModeleEtAccederViaServiceSalle(modeleSalle)}; },
       0,
       {"Salle.CreerSurModele Labo"}},
      {"a relaxation handed as (diagnostic, resource, genre, subject) and made current",
       assouplissement,
       nullptr,
       [&] {
         // The wrapper takes the genre before the resource and the service wants them the other
         // way round. Room 8 and subject 9 are noted as "2 8 4 9": diagnostic 2, resource 8, genre
         // 4, subject 9.
         const bool fait = CreerViaServiceRelationAssouplissementMatiereRessource(TypeDiagnostic::DiagVoeuRessource,
                                                                                  TypeGenreRessource::Salle, 8, 9);
         return fait && Base->FRelationAssouplissementMatiereRessource->NumArticleCourant() == assouplissement ? 1u
                                                                                                               : 0u;
       },
       1,
       {"Assouplissement.Creer 2 8 4 9"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The journal serves the whole loop. Its lines are cleared and its number and result set anew,
    // so that a refusal from one row does not reach the next.
    Journal.Lignes.clear();
    Journal.NumeroCree = c.NumeroCree;
    Journal.Resultat = c.Resultat;
    EXPECT_EQ(c.Appel(), c.Attendu);
    EXPECT_EQ(Journal.Lignes, c.Lignes);
  }
}

// Without an enciphering installed the stored credentials cannot be turned back: false, no call.
TEST_F(AppelsServicesDeclares, IdentifiantsSansChiffrementNeSontPasEnvoyes) {
  TypeMotDePasseCrypte motDePasse;
  TypeLoginCrypte login;
  // Takes the enciphering away for the two calls and keeps the former one, held by this pointer
  // until it is put back.
  IPtr<IChiffrementIdentifiants> precedent = InstallerChiffrementIdentifiants(nullptr);
  const bool motDePasseEnvoye = ModifierMotDePasseInternetViaServiceProfesseur(5, motDePasse, false);
  const bool loginEnvoye = ModifierLoginInternetViaServiceProfesseur(5, login);
  // Put back before the expectations. The installation is shared beyond this test, so nothing
  // should come between the two calls and its return.
  InstallerChiffrementIdentifiants(precedent.get());
  EXPECT_FALSE(motDePasseEnvoye);
  EXPECT_FALSE(loginEnvoye);
  // The failure must come before the service is reached: sending an empty or unreadable credential
  // would overwrite the real one.
  EXPECT_TRUE(Journal.Lignes.empty());
}

// The members that depart from their shape, one row per answer of the service: what the wrapper returns
// (Cree: the created number), the call the service received ("{c}": the table's current article before
// the call) and whether the created article is now the current one of its table.
TEST_F(AppelsServicesDeclares, MembresParticuliersSelonLaReponseDuService) {
  // The three ways the service can answer: a null result, a returned error, and an exception
  // raised after the note.
  enum Reponse { Nil, Erreur, Leve };
  // A marker for "the number of the created row", which is not known when the rows are written.
  // The loop replaces it with a.Nouveau.
  constexpr uint32_t Cree = 0xFFFFFFFF;
  using F = AppelsServicesDeclares;
  // A row links one answer of the service to the three things that can be seen afterwards: the
  // value returned, the line noted and the current article.
  struct Cas {
    const char* Nom;
    Reponse R;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    uint32_t (*Appel)(F&);
    uint32_t Attendu;
    std::string Ligne;
    // Picks the table whose position is checked, from the base given when the loop runs.
    TXiCourant* (*Table)(TBaseXiZYV&);
    bool Positionne;
  };
  auto classes = [](TBaseXiZYV& b) -> TXiCourant* { return b.FClasse; };
  auto matieres = [](TBaseXiZYV& b) -> TXiCourant* { return b.FMatiere; };
  auto disciplines = [](TBaseXiZYV& b) -> TXiCourant* { return b.FDiscipline; };
  auto alternances = [](TBaseXiZYV& b) -> TXiCourant* { return b.FAlternance; };
  auto creerClasse = [](F&) { return CreerViaServiceClasse("3A"); };
  auto creerInfos = [](F&) -> uint32_t {
    TypeClasse classe;
    classe.Nom = "3B";
    classe.Infos = "Infos";
    classe.Effectif = 25;
    classe.NumeroCalendrier = 2;
    classe.NumeroNiveau = 3;
    classe.NumeroProfPrincipal = 4;
    classe.NumeroProfPrincipal2 = 5;
    classe.NumeroDivisionGEP = 6;
    classe.NomDivisionGEP = "3EME B";
    classe.EstExtraite = true;
    classe.NumeroEtablissement = 7;
    classe.Couleur = 0x99FFFF;
    // This identifier and the constraints number below do not appear in the expected line: the
    // creation takes neither, and the constraints travel as a record of their own.
    classe.Ident = 88;
    classe.NumeroContraintes = 99;
    TypeContraintesClasse contraintes;
    // Comes last in the line, as "|6", and shows that the constraints record reached the service.
    contraintes.MaxHeuresParJour = 6;
    return CreerInfosCompletAvecContraintesViaServiceClasse(classe, contraintes);
  };
  auto reinitialiser = [](F&) -> uint32_t { return ReInitialiserContraintesDeToutesLesClasses(); };
  auto matiereSurModele = [](F&) -> uint32_t {
    TypeMatiere modele;
    modele.Code = "MO";
    return CreerSurModeleViaServiceMatiere(modele);
  };
  auto creerDiscipline = [](F&) -> uint32_t { return CreerViaServiceDiscipline("N", "L"); };
  auto numeroDiscipline = [](F&) { return CreerNumeroViaServiceDiscipline("N", "L"); };
  auto disciplineSurModele = [](F&) -> uint32_t {
    TypeDiscipline modele;
    modele.Nom = "MOD";
    return CreerSurModeleViaServiceDiscipline(modele);
  };
  // Takes the number from the current discipline, which the loop sets to the old row; "{c}" stands
  // for it in the expected line.
  auto disciplineGEP = [](F&) -> uint32_t { return ModifierDisciplineGEPViaServiceDisciplineCourant(5); };
  auto supprimerDiscipline = [](F&) -> uint32_t { return SupprimerViaServiceDiscipline(4); };
  auto creerAlternance = [](F&) {
    TypeDomaineHebdomadaire semaines;
    // Only the first byte of the weeks is noted by the fake, so 6 is the last figure of
    // "Alternance.Creer 1 Q1 2 6".
    semaines.Octets[0] = 6;
    return CreerViaServiceAlternance(TypeOrigineCreationAlternance::OCA_Vide, "Q1", 2, TypeChoixFrequencePlace{},
                                     semaines);
  };
  const std::string infos =
      "Classe.CreerInfosCompletAvecContraintes 3B|Infos|25|2|3|4|5|6|3EME B|1|7|" + std::to_string(0x99FFFF) + "|6";
  // "{toutes}" stands for the list of class numbers, which is built further down once the classes
  // exist. The 1 after it is the option the wrapper adds.
  const std::string toutes = "Classe.ReInitialiserContraintesTableau {toutes} 1";
  // Three habits to keep apart. Wrappers that return a number leave the current article alone,
  // while those that answer true to a creation move to the new row. The discipline creations and
  // the change of national discipline ignore a returned error, but the deletion reports it. A
  // raise gives 0 throughout and does not move the table.
  const Cas cas[] = {
      {"classe par son nom", Nil, creerClasse, Cree, "Classe.Creer 3A 0", classes, false},
      {"classe par son nom, levée", Leve, creerClasse, 0, "Classe.Creer 3A 0", classes, false},
      {"classe complète", Nil, creerInfos, 1, infos, classes, true},
      {"classe complète, levée", Leve, creerInfos, 0, infos, classes, false},
      {"contraintes de toutes les classes", Nil, reinitialiser, 1, toutes, classes, false},
      {"contraintes de toutes les classes, erreur", Erreur, reinitialiser, 0, toutes, classes, false},
      {"matière sur modèle", Nil, matiereSurModele, 1, "Matiere.CreerSurModele MO", matieres, true},
      {"matière sur modèle, levée", Leve, matiereSurModele, 0, "Matiere.CreerSurModele MO", matieres, false},
      {"discipline, erreur ignorée", Erreur, creerDiscipline, 1, "Discipline.Creer N L", disciplines, true},
      {"discipline, levée", Leve, creerDiscipline, 0, "Discipline.Creer N L", disciplines, false},
      {"numéro de discipline, erreur ignorée", Erreur, numeroDiscipline, Cree, "Discipline.Creer N L", disciplines,
       false},
      {"discipline sur modèle, erreur ignorée", Erreur, disciplineSurModele, 1, "Discipline.CreerSurModele MOD",
       disciplines, true},
      {"discipline nationale courante, erreur ignorée", Erreur, disciplineGEP, 1,
       "Discipline.ModifierDisciplineGEP {c} 5", disciplines, false},
      {"discipline supprimée, erreur examinée", Erreur, supprimerDiscipline, 0, "Discipline.Supprimer 4", disciplines,
       false},
      {"alternance", Nil, creerAlternance, Cree, "Alternance.Creer 1 Q1 2 6", alternances, false},
      {"alternance, levée", Leve, creerAlternance, 0, "Alternance.Creer 1 Q1 2 6", alternances, false},
  };
  // Ancien is current before the call; Nouveau is the number the fake hands back. Both are real
  // rows, so a change of position can be seen.
  struct Articles {
    uint32_t Ancien;
    uint32_t Nouveau;
  };
  auto deux = [](TXiCourant* ATable, uint32_t AAncien, uint32_t ANouveau) {
    return std::pair{ATable, Articles{AAncien, ANouveau}};
  };
  const uint32_t classeAncienne = Base.Classe(), classeNouvelle = Base.Classe();
  const std::map<TXiCourant*, Articles> articles = {
      deux(Base->FClasse, classeAncienne, classeNouvelle),
      deux(Base->FMatiere, Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "A"; }),
           Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "B"; })),
      deux(Base->FDiscipline, Base.Article(*Base->FDiscipline, [](TypeDiscipline& d) { d.Nom = "A"; }),
           Base.Article(*Base->FDiscipline, [](TypeDiscipline& d) { d.Nom = "B"; })),
      deux(Base->FAlternance, Base.Article(*Base->FAlternance, [](TypeAlternance& a) { a.Code = "X1"; }),
           Base.Article(*Base->FAlternance, [](TypeAlternance& a) { a.Code = "X2"; })),
  };
  // Read after the two classes are created, so the list holds them and any others the base has.
  const std::string lesClasses = Liste(Base->FClasse->NumerosArticles());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TXiCourant* table = c.Table(*Base.operator->());
    const Articles a = articles.at(table);
    // Puts the table back on the old row for each case, since an earlier case may have moved it.
    // Were this to fail, the position check at the end would mean nothing.
    ASSERT_TRUE(table->AccederParNumero(a.Ancien));
    Journal.Lignes.clear();
    Journal.NumeroCree = a.Nouveau;
    // Result and raise are both set for each row, so that one row's answer does not carry over to
    // the next.
    Journal.Resultat = c.R == Erreur ? IPtr<IResultat>(NouvelleErreur("refus")) : nullptr;
    Journal.Lever = c.R == Leve;
    EXPECT_EQ(c.Appel(*this), c.Attendu == Cree ? a.Nouveau : c.Attendu);
    std::string ligne = c.Ligne;
    // 3 and 8 are the lengths of "{c}" and "{toutes}". With 12 as the old row,
    // "Discipline.ModifierDisciplineGEP {c} 5" becomes "Discipline.ModifierDisciplineGEP 12 5".
    if (size_t p = ligne.find("{c}"); p != std::string::npos) ligne.replace(p, 3, N(a.Ancien));
    if (size_t p = ligne.find("{toutes}"); p != std::string::npos) ligne.replace(p, 8, lesClasses);
    EXPECT_EQ(Journal.Lignes, std::vector<std::string>{ligne});
    // Checks both directions: the table has moved to the created row, or it is still exactly where
    // it was.
    EXPECT_EQ(table->NumArticleCourant(), c.Positionne ? a.Nouveau : a.Ancien);
  }
  // The subject made on a model is marked extracted; the other stays as it was.
  EXPECT_TRUE(Base->FMatiere->Get(articles.at(Base->FMatiere).Nouveau).EstExtraite);
  EXPECT_FALSE(Base->FMatiere->Get(articles.at(Base->FMatiere).Ancien).EstExtraite);
}

// Unlike the wrappers, the getters raise, and the type of the exception tells an absent service
// from an object that does not offer the interface.
TEST_F(AppelsServicesDeclares, GetterLeveSansServiceOuSansInterface) {
  EXPECT_TRUE(GetServicePays(Base->ListeProxies()));
  Base->ListeProxies()->SetProxy(IServicePays::IID, nullptr);
  EXPECT_THROW(GetServicePays(Base->ListeProxies()), EServiceInvocable);
  // A null list is treated like a list without the service.
  EXPECT_THROW(GetServicePays(nullptr), EServiceInvocable);
  // Puts the status fake under the country service's identifier. A proxy is found this time, but
  // its object does not answer for IServicePays, hence a cast error.
  Inscrire(IServicePays::IID, static_cast<IServiceStatutEleve*>(&Statut));
  EXPECT_THROW(GetServicePays(Base->ListeProxies()), EIntfCastError);
  // The fixture registers no fake for this service nor for the next one, so both getters raise as
  // for a removed proxy.
  EXPECT_THROW(GetServiceParametresGEP(Base->ListeProxies()), EServiceInvocable);
  EXPECT_THROW(GetServiceDisponibilite(Base->ListeProxies()), EServiceInvocable);
  EXPECT_EQ(GetServiceClasse(Base->ListeProxies()).get(), static_cast<IServiceClasse*>(&Classes));
}

}  // namespace NV_FICHIER
}  // namespace nv

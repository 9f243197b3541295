// The readers of the GEP structure files on folders written by python3-dbf
// (tests/exchange/gep/ecrire_dossier_gep.py), on a small product base made current whose GEP services are
// recording doubles writing into the tables: head counts, the re-reading of groups and divisions with
// their links, the class parts of the group-class links (a link of no division left out), the MEF head
// counts, the service-number counter and a service code that is not one, the disciplines' labels.
#include "exchange/gep/lecteurs_structure_gep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/horloge.h"
#include "core/infos_champs.h"
#include "core/objet_interfacable.h"
#include "core/support/dossier_temporaire.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/gep/lecture_dossier_gep.h"
#include "exchange/gep/support/dossiers_gep.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "kernel/xi_client_serveur.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/service_drv_geographie.h"
#include "model/shared/service_drv_nomenclatures_contact.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using G = TypeGenreRelationRessourceGEP;

// Joins the numbers with commas, without spaces: 3 and 7 give "3,7", and an empty array gives an
// empty text. The doubles use it to note a whole deletion as one journal entry.
std::string Liste(const TCardinalDynArray& ANumeros) {
  std::string texte;
  for (uint32_t n : ANumeros) texte += (texte.empty() ? "" : ",") + std::to_string(n);
  return texte;
}

// One journal is shared by reference among all the doubles, so the entries keep the order of calls
// across services, and a test can require that a link be deleted before it is made again.
struct TJournal {
  std::vector<std::string> Appels;
  void Noter(const std::string& A) { Appels.push_back(A); }
};

// Common ground of the doubles: it notes calls in the journal and writes into the tables of the
// test base. The methods a double does not override remain those of TNonAttendu<I>. It holds
// references only, so the journal and the base must outlive it.
template <class I>
class TDouble : public TObjetInterfacable, public virtual test::TNonAttendu<I> {
 public:
  TDouble(TJournal& AJournal, test::TBaseZyvCourante& ABase) : TObjetInterfacable(false), J(AJournal), B(ABase) {}
  TJournal& J;
  test::TBaseZyvCourante& B;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
  // The record created in the table (0 when its unique index refuses it, which raises as a service would).
  template <class T, class R>
  uint32_t Creation(T& ATable, R ARecord, const std::string& AAppel) {
    // The call is noted before the table is tried, so a refused creation still leaves its entry.
    // The second reading shows it: "DivisionGEP.CreerSurModele 3A 22" is followed by the updates
    // of the division already there.
    J.Noter(AAppel);
    ARecord.Ident = 0;
    const uint32_t n = B.Article(ATable, [&](R& r) {
      // Assigning the whole record would overwrite the Ident that the new article carries when the
      // callback receives it, so it is saved and put back; the Ident of the caller's model is
      // never stored.
      const uint32_t ident = r.Ident;
      r = ARecord;
      r.Ident = ident;
    });
    // Thrown so that the caller learns of the refusal as an exception; otherwise it would carry on
    // with article number 0, which stands for no record.
    if (!n) throw Exception("refusé : " + AAppel);
    return n;
  }
  template <class T, class F>
  void Modifier(T& ATable, uint32_t ANumero, F AChanger) {
    // The change is made on a copy of the article, and the table sees it only at ModifierArticle.
    // Changing r without that last call would leave the stored record as it was.
    auto r = ATable.Get(ANumero);
    AChanger(r);
    ATable.ModifierArticle(ANumero, r);
  }
};

// The head count is really written, since the tests read it back from the table, whereas the ANFF
// change is only noted, with the group's number but not the text received.
class TGroupes : public TDouble<IServiceGroupeGEP> {
 public:
  using TDouble::TDouble;
  void CreerSurModele(TypeGroupeGEP& A, uint32_t& ACree) override {
    ACree = Creation(*B->FGroupeGEP, A, "GroupeGEP.CreerSurModele " + std::string(A.Nom));
  }
  void Creer(uint32_t AEtablissement, const std::string& ANom, uint32_t& ACree) override {
    TypeGroupeGEP g;
    // The record gets the table's initial values first, then its name and establishment; the other
    // fields are left at those initial values rather than undefined.
    B->FGroupeGEP->InitialiserArticle(g);
    g.Nom = TypeChaineCourte16(ANom);
    g.NumeroEtablissementBase = AEtablissement;
    ACree = Creation(*B->FGroupeGEP, g, "GroupeGEP.Creer " + ANom);
  }
  void ModifierEffectif(uint32_t AGroupe, uint32_t AEffectif) override {
    J.Noter("GroupeGEP.ModifierEffectif " + std::to_string(AGroupe) + " " + std::to_string(AEffectif));
    Modifier(*B->FGroupeGEP, AGroupe, [&](TypeGroupeGEP& g) { g.Effectif = AEffectif; });
  }
  void ModifierANFF(uint32_t AGroupe, const std::string&) override {
    J.Noter("GroupeGEP.ModifierANFF " + std::to_string(AGroupe));
  }
};
// The same table holds whole divisions and class parts, told apart by Partie. The journal adds the
// word "partie" for the latter, as in "DivisionGEP.CreerSurModele partie 3A LATIN 6", where 6 is
// the head count.
class TDivisions : public TDouble<IServiceDivisionGEP> {
 public:
  using TDouble::TDouble;
  void CreerSurModele(TypeDivisionGEP& A, uint32_t& ACree) override {
    ACree = Creation(*B->FDivisionGEP, A,
                     std::string(A.Partie ? "DivisionGEP.CreerSurModele partie " : "DivisionGEP.CreerSurModele ") +
                         std::string(A.Nom) + " " + std::to_string(A.Effectif));
  }
  void ModifierEffectif(uint32_t ADivision, uint32_t AEffectif) override {
    J.Noter("DivisionGEP.ModifierEffectif " + std::to_string(ADivision) + " " + std::to_string(AEffectif));
    // Stored as well as noted: the tests compare the head count kept in the table, for instance 22
    // after the second reading of 3A.
    Modifier(*B->FDivisionGEP, ADivision, [&](TypeDivisionGEP& d) { d.Effectif = AEffectif; });
  }
  void ModifierANFF(uint32_t ADivision, const std::string&) override {
    J.Noter("DivisionGEP.ModifierANFF " + std::to_string(ADivision));
  }
  void ModifierProfesseurGEP(uint32_t ADivision, uint32_t AProfesseur) override {
    J.Noter("DivisionGEP.ModifierProfesseurGEP " + std::to_string(ADivision) + " " + std::to_string(AProfesseur));
  }
  void Supprimer(uint32_t ADivision) override {
    // One entry covers the part and its links, whose deletion is not noted separately. This is
    // why, in the second reading, the group's own SupprimerTableau lists just the link to the
    // other part.
    J.Noter("DivisionGEP.Supprimer " + std::to_string(ADivision));
    // As the service does, the links naming the part go with it.
    for (uint32_t n : B->FRelationGroupeDivisionGEP->NumerosArticles())
      if (B->FRelationGroupeDivisionGEP->Get(n).NumeroDivision == ADivision)
        B->FRelationGroupeDivisionGEP->DetruireArticle(n);
    B->FDivisionGEP->DetruireArticle(ADivision);
  }
};
// Two kinds of link share one table: a class to its part, and a group to the part that composes
// it. A record of X_GPD with a known division makes one of each.
class TGroupesDivisions : public TDouble<IServiceRelationGroupeDivisionGEP> {
 public:
  using TDouble::TDouble;
  void Creer(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivisionSiPasGroupe, uint32_t ADivision,
             uint32_t& ACree) override {
    TypeRelationGroupeDivisionGEP r{};
    r.GenreRelationRessourceGEP = AGenre;
    // The meaning of NumeroGroupe depends on the kind: for tgr_ClassePartie it holds the number of
    // the class, otherwise that of the group. NumeroDivision is the part in both cases, which is
    // what TDivisions::Supprimer relies on.
    r.NumeroGroupe = AGenre == G::tgr_ClassePartie ? ADivisionSiPasGroupe : AGroupe;
    r.NumeroDivision = ADivision;
    ACree = Creation(*B->FRelationGroupeDivisionGEP, r,
                     std::string(AGenre == G::tgr_ClassePartie ? "Partie " : "Composante ") +
                         std::to_string(r.NumeroGroupe) + " " + std::to_string(ADivision));
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, O) override {
    J.Noter("RelationGroupeDivisionGEP.SupprimerTableau " + Liste(A));
    // The links are truly removed, so that the same links can be created again afterwards and the
    // tests can count those that remain. No result object is returned.
    for (uint32_t n : A) B->FRelationGroupeDivisionGEP->DetruireArticle(n);
    return nullptr;
  }
};
// Links a division to a MEF. Both operations act on the table, because the second reading must
// delete the link of the first before creating it anew, and the test expects to find exactly one
// at the end.
class TDivisionsMEF : public TDouble<IServiceRelationDivisionMEFGEP> {
 public:
  using TDouble::TDouble;
  void Creer(uint32_t ADivision, uint32_t AMEF, uint32_t& ACree) override {
    TypeRelationDivisionMEFGEP r{};
    r.NumeroDivision = ADivision;
    r.NumeroMEF = AMEF;
    ACree = Creation(*B->FRelationDivisionMEFGEP, r,
                     "RelationDivisionMEFGEP.Creer " + std::to_string(ADivision) + " " + std::to_string(AMEF));
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, O) override {
    J.Noter("RelationDivisionMEFGEP.SupprimerTableau " + Liste(A));
    for (uint32_t n : A) B->FRelationDivisionMEFGEP->DetruireArticle(n);
    return nullptr;
  }
};
// Deletion is the one operation provided: the tests never have a reader create a pupil link, and
// the one that needs such a link puts it in the table itself.
class TGroupesEleves : public TDouble<IServiceRelationGroupeEleveGEP> {
 public:
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, O) override {
    J.Noter("RelationGroupeEleveGEP.SupprimerTableau " + Liste(A));
    for (uint32_t n : A) B->FRelationGroupeEleveGEP->DetruireArticle(n);
    return nullptr;
  }
};
// Of the changes to a MEF, only the head count is stored; labels, matricule and statistical code
// are noted and the table keeps its values. The texts of the matricule and of the short label are
// not noted either.
class TMEFs : public TDouble<IServiceMEFGEP> {
 public:
  using TDouble::TDouble;
  void CreerSurModele(TypeMEFGEP& A, uint32_t& ACree) override {
    ACree = Creation(*B->FMEFGEP, A, "MEFGEP.CreerSurModele " + std::string(A.Code) + "/" + std::string(A.Code2));
  }
  void ModifierMatricule(uint32_t AMEF, const std::string&) override {
    J.Noter("MEFGEP.ModifierMatricule " + std::to_string(AMEF));
  }
  void ModifierLibelle(uint32_t AMEF, const std::string&) override {
    J.Noter("MEFGEP.ModifierLibelle " + std::to_string(AMEF));
  }
  void ModifierLibelleLong(uint32_t AMEF, const std::string& ALibelle) override {
    J.Noter("MEFGEP.ModifierLibelleLong " + std::to_string(AMEF) + " " + ALibelle);
  }
  void ModifierNumeroMEFStat4(uint32_t AMEF, uint32_t AStat) override {
    J.Noter("MEFGEP.ModifierNumeroMEFStat4 " + std::to_string(AMEF) + " " + std::to_string(AStat));
  }
  void ModifierEffectif(uint32_t AMEF, uint32_t AEffectif) override {
    J.Noter("MEFGEP.ModifierEffectif " + std::to_string(AMEF) + " " + std::to_string(AEffectif));
    // The value must reach the table because the reader adds to what is stored there: 4 after the
    // first reading, then 4 + 4 = 8 after the second.
    Modifier(*B->FMEFGEP, AMEF, [&](TypeMEFGEP& m) { m.Effectif = AEffectif; });
  }
};
class TServices : public TDouble<IServiceServiceGEP> {
 public:
  using TDouble::TDouble;
  void CreerSurModele(TypeServiceGEP& A, uint32_t& ACree) override {
    // The number after "groupe" is the model's NumeroGroupe; for a service given to a division,
    // marked D in X_MEN, it is the division's number.
    ACree =
        Creation(*B->FServiceGEP, A,
                 "ServiceGEP.CreerSurModele " + std::string(A.Matricule) + " groupe " + std::to_string(A.NumeroGroupe));
  }
};
class TDisciplines : public TDouble<IServiceDisciplineGEP> {
 public:
  using TDouble::TDouble;
  void CreerSurModele(TypeDisciplineGEP& A, uint32_t& ACree) override {
    ACree = Creation(*B->FDisciplineGEP, A,
                     "DisciplineGEP.CreerSurModele " + std::string(A.Nom) + " " + std::string(A.Libelle));
  }
  void ModifierLibelle(uint32_t ADiscipline, const std::string& ALibelle) override {
    // Only noted, so the discipline's record is the same at each pass of the test that reads F_TDI
    // twice.
    J.Noter("DisciplineGEP.ModifierLibelle " + std::to_string(ADiscipline) + " " + ALibelle);
  }
};

// Keeps the code alone; the label received is neither stored nor noted. Codes are texts, so "069"
// keeps its leading zero in the table and in the journal.
class TDepartements : public TDouble<IServiceDepartement> {
 public:
  using TDouble::TDouble;
  IPtr<IResultat> Creer(const std::string& ACode, const std::string&, uint32_t& ACree) override {
    TypeDepartement d{};
    d.Code = TypeChaineCourte3(ACode);
    ACree = Creation(*B->FDepartement, d, "Departement.Creer " + ACode);
    return nullptr;
  }
};
class TVilles : public TDouble<IServiceVille> {
 public:
  using TDouble::TDouble;
  void Creer(const std::string& ALibelle, uint32_t ADepartement, uint32_t& ACree) override {
    TypeVille v{};
    v.Libelle = TypeChaineCourte30(ALibelle);
    v.NumeroDepartement = ADepartement;
    // The journal shows the department by its code, read back from the table, rather than by its
    // article number: "Ville.Creer LYON 069". The department must therefore exist before the town
    // is created.
    ACree =
        Creation(*B->FVille, v, "Ville.Creer " + ALibelle + " " + std::string(B->FDepartement->Get(ADepartement).Code));
  }
};
class TPays : public TDouble<IServicePays> {
 public:
  using TDouble::TDouble;
  void Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode,
             uint32_t& ACree) override {
    TypePays p{};
    p.Nom = TypeChaineCourte30(ANom);
    p.Nationalite = TypeChaineCourte30(ANationalite);
    p.Code = TypeChaineCourte3(ACode);
    // The nationality is stored in the record but does not appear in the journal entry, which
    // gives the name and the code.
    ACree = Creation(*B->FPays, p, "Pays.Creer " + ANom + " " + ACode);
  }
};
// The dates are noted as whole day numbers and not applied to the year's parameters; the calendar
// test sets those itself before each case.
class TAnnee : public TDouble<IServiceParametresAnnee> {
 public:
  using TDouble::TDouble;
  void ModifierPremiereEtDerniereDate(TDateTime APremiere, TDateTime ADerniere, bool) override {
    J.Noter("ParametresAnnee.ModifierPremiereEtDerniereDate " + std::to_string(static_cast<int>(APremiere)) + " " +
            std::to_string(static_cast<int>(ADerniere)));
  }
};
class TConstantes : public TDouble<IServiceConstanteGEP> {
 public:
  using TDouble::TDouble;
  void CreerSurModele(TypeConstanteGEP& A, uint32_t& ACree) override {
    std::string texte = "ConstanteGEP.CreerSurModele " + std::to_string(A.NombreSemainesAnnuelles) + " " +
                        std::to_string(A.DebutSequenceRepas) + " " + std::to_string(A.DureeSequenceRepas);
    // A sequence is written as start/duration as soon as one of the two is not zero, and the empty
    // ones are skipped. A start of 1700 without duration thus gives "1700/0". The text does not
    // tell the rank of a sequence, only their order.
    for (const TypeSequenceEtDuree& sd : A.SequenceEtDuree)
      if (sd.HeureDebut || sd.Duree) texte += " " + std::to_string(sd.HeureDebut) + "/" + std::to_string(sd.Duree);
    ACree = Creation(*B->FConstanteGEP, A, texte);
  }
};

class TModalites : public TDouble<IServiceModaliteGEP> {
 public:
  using TDouble::TDouble;
  void Creer(const std::string& ACode, uint32_t& ACree) override {
    TypeModaliteGEP m{};
    m.Code = TypeChaineCourte2(ACode);
    ACree = Creation(*B->FModaliteGEP, m, "ModaliteGEP.Creer " + ACode);
  }
};
class TSalles : public TDouble<IServiceSalleGEP> {
 public:
  using TDouble::TDouble;
  void Creer(const std::string& ANom, uint32_t& ACree) override {
    TypeSalleGEP m{};
    m.Nom = TypeChaineCourte15(ANom);
    // The brackets make stray spaces visible: they prove that " B12 " was trimmed before the room
    // was created, as they do for the names of teachers and subjects.
    ACree = Creation(*B->FSalleGEP, m, "SalleGEP.Creer [" + ANom + "]");
  }
};
class TProfesseurs : public TDouble<IServiceProfesseurGEP> {
 public:
  using TDouble::TDouble;
  void CreerSurModele(TypeProfesseurGEP& A, uint32_t& ACree) override {
    ACree =
        Creation(*B->FProfesseurGEP, A,
                 "ProfesseurGEP.CreerSurModele " + std::string(A.NumeroIndividu) + " [" + std::string(A.Nom) + "] [" +
                     std::string(A.Prenom) + "] " + std::to_string(A.Sexe) + " [" + std::string(A.Abreviation) + "]");
  }
};
// The code and the long label are stored, since the readers look regimes up by them; the short
// label is noted only. The meal type and the flag received at creation are ignored.
class TRegimes : public TDouble<IServiceRegimeEleve> {
 public:
  using TDouble::TDouble;
  IPtr<IResultat> Creer(const std::string& ALibelle, TypeRepasEleve, bool, uint32_t& ACree) override {
    TypeRegimeEleve r{};
    r.LibelleLong = ALibelle;
    ACree = Creation(*B->FRegimeEleve, r, "RegimeEleve.Creer " + ALibelle);
    return nullptr;
  }
  IPtr<IResultat> ModifierCodeSconet(uint32_t ARegime, const std::string& ACode) override {
    J.Noter("RegimeEleve.ModifierCodeSconet " + std::to_string(ARegime) + " [" + ACode + "]");
    // Stored so that a code withdrawn from one regime is really free in the table when it is then
    // given to another.
    Modifier(*B->FRegimeEleve, ARegime, [&](TypeRegimeEleve& r) { r.CodeSconet = ACode; });
    return nullptr;
  }
  IPtr<IResultat> ModifierLibelleCourt(uint32_t ARegime, const std::string& ALibelle) override {
    J.Noter("RegimeEleve.ModifierLibelleCourt " + std::to_string(ARegime) + " " + ALibelle);
    return nullptr;
  }
};

// A creation goes into the table; the changes of labels and of the ETP mark leave only their
// journal entry, so a subject prepared by a test keeps its values through several readings.
class TMatieres : public TDouble<IServiceMatiereGEP> {
 public:
  using TDouble::TDouble;
  void CreerSurModele(TypeMatiereGEP& A, uint32_t& ACree) override {
    ACree = Creation(*B->FMatiereGEP, A,
                     "MatiereGEP.CreerSurModele " + std::string(A.Matricule) + " " + std::string(A.Code) + " [" +
                         std::string(A.Libelle) + "]");
  }
  void ModifierLibelle(uint32_t AMatiere, const std::string& ALibelle) override {
    J.Noter("MatiereGEP.ModifierLibelle " + std::to_string(AMatiere) + " [" + ALibelle + "]");
  }
  void ModifierLibelleLong(uint32_t AMatiere, const std::string& ALibelle) override {
    J.Noter("MatiereGEP.ModifierLibelleLong " + std::to_string(AMatiere) + " [" + ALibelle + "]");
  }
  void ModifierETP(uint32_t AMatiere, bool AETP) override {
    J.Noter("MatiereGEP.ModifierETP " + std::to_string(AMatiere) + (AETP ? " oui" : " non"));
  }
};

// The entry holds all the fields the test compares, the three texts in brackets so that an empty
// official code can be told from a missing one.
class TAlternances : public TDouble<IServiceAlternanceGEP> {
 public:
  using TDouble::TDouble;
  void CreerSurModele(TypeAlternanceGEP& A, uint32_t& ACree) override {
    ACree = Creation(*B->FAlternanceGEP, A,
                     "AlternanceGEP.CreerSurModele " + std::string(A.Code) + " " + std::to_string(A.Numerateur) + " [" +
                         std::string(A.CodeOfficiel) + "] [" + std::string(A.LibelleCourt) + "] [" +
                         std::string(A.LibelleLong) + "]");
  }
};

class TMEFStat4 : public TDouble<IServiceMEFStat4GEP> {
 public:
  using TDouble::TDouble;
  void Creer(const std::string& ACode, uint32_t& ACree) override {
    TypeMEFStat4GEP m{};
    m.Code = TypeChaineCourte4(ACode);
    ACree = Creation(*B->FMEFStat4GEP, m, "MEFStat4GEP.Creer " + ACode);
  }
};

// Creates and deletes the links of subject and MEF in the table, with their election modality,
// while the four durations are only noted, through one helper shared by the four methods.
class TMatieresMEF : public TDouble<IServiceRelationMatiereMEFGEP> {
 public:
  using TDouble::TDouble;
  void Creer(uint32_t AMatiere, uint32_t AMEF, TypeModaliteDElection AModalite, uint32_t& ACree) override {
    TypeRelationMatiereMEFGEP r{};
    r.NumeroMatiere = AMatiere;
    r.NumeroMEF = AMEF;
    r.ModaliteDElection = AModalite;
    ACree = Creation(*B->FRelationMatiereMEFGEP, r,
                     "RelationMatiereMEFGEP.Creer " + std::to_string(AMatiere) + " " + std::to_string(AMEF) + " " +
                         std::to_string(static_cast<int>(AModalite)));
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, O) override {
    J.Noter("RelationMatiereMEFGEP.SupprimerTableau " + Liste(A));
    for (uint32_t n : A) B->FRelationMatiereMEFGEP->DetruireArticle(n);
    return nullptr;
  }
  // The first argument completes the method's name in the journal: "Service" gives
  // "RelationMatiereMEFGEP.ModifierDureeService", followed by the link's number and the duration.
  void ModifierDureeService(uint32_t ARelation, uint32_t ADuree) override { Noter("Service", ARelation, ADuree); }
  void ModifierDureeMinimum(uint32_t ARelation, uint32_t ADuree) override { Noter("Minimum", ARelation, ADuree); }
  void ModifierDureeMaximum(uint32_t ARelation, uint32_t ADuree) override { Noter("Maximum", ARelation, ADuree); }
  void ModifierDureeDedoublee(uint32_t ARelation, uint32_t ADuree) override { Noter("Dedoublee", ARelation, ADuree); }
  void Noter(const char* ADuree, uint32_t ARelation, uint32_t AValeur) {
    // The inner call goes to the journal, not back to this method, which has the same name but
    // other parameters.
    J.Noter(std::string("RelationMatiereMEFGEP.ModifierDuree") + ADuree + " " + std::to_string(ARelation) + " " +
            std::to_string(AValeur));
  }
};

// The counter of the GEP parameters, kept here.
class TActions : public IActionsLectureGEP {
 public:
  // Always answers yes, so no reading of these tests stops at a request for confirmation.
  bool ConfirmerPoursuite(const std::string&, const std::string&) override { return true; }
  TDateTime DateFichiersSconet(uint32_t) override { return 0; }
  void ModifierDateFichiersSconet(uint32_t, TDateTime) override {}
  // Records the mode asked for and clears nothing. The tests can therefore check both the sequence
  // of clearings and the records that had been read before a fault.
  void ViderTablesGEP(uint16_t AModes) override { Vidages.push_back(AModes); }
  // The pair of methods reads and writes Compteur, so a test sets the starting value and finds
  // afterwards how far the service codes raised it.
  uint32_t NumeroServiceGEPAGenerer() override { return Compteur; }
  void ModifierNumeroServiceGEPAGenerer(uint32_t AValeur) override { Compteur = AValeur; }
  void DeterminerVersionImportGEP(const std::string&) override {}
  std::string NomProduit() override { return "GEP"; }
  uint32_t Compteur = 0;
  std::vector<uint16_t> Vidages;
};

// Each description is a file name, '@', the fields with their types, then '='; the tests append
// the records, separated by ';' with columns by '|'. The order of the columns here fixes how those
// records are to be written, and a column left empty is a blank field.
const char* const ChampsDIV = "X_DIV.DBF@DIVCOD C(8); DIVEFCO N(4,0); DIVEFDC N(4,0); DIVEFPR N(4,0)=";
const char* const ChampsGRO = "X_GRO.DBF@GROCOD C(8); GROEFCO N(4,0); GROEFDC N(4,0); GROEFPR N(4,0)=";
const char* const ChampsGPD = "X_GPD.DBF@GROCOD C(8); DIVCOD C(8); GPDEFCO N(4,0); GPDEFDC N(4,0); GPDEFPR N(4,0)=";
// The head counts stand here in another order than in the three descriptions above, DAFEFPR coming
// first: "3A|3EME|GEN|4|20|" means 4 in DAFEFPR, 20 in DAFEFCO and nothing in DAFEFDC.
const char* const ChampsDAF =
    "X_DAF.DBF@DIVCOD C(8); MEFLCF C(6); MEFLCM C(5); DAFEFPR N(4,0); DAFEFCO N(4,0); DAFEFDC N(4,0)=";
// A record reads subject, service code, teacher, type of the target and its name:
// "MATH|A0123||D|3A" is service A0123 in MATH for division 3A, without a teacher.
const char* const ChampsMEN = "X_MEN.DBF@MATIMN C(6); MENNUM C(5); NUMIND C(10); ELSTTY C(1); ELSTCO C(8)=";

// The fixture replaces the services of the base by the doubles declared below, then offers two
// ways of reading: Lire calls chosen readers one by one, while Lecture and LectureDossier run a
// whole reading. The results are found in the tables, in Journal and in Actions.
class LecteursStructureGEP : public ::testing::Test {
 protected:
  LecteursStructureGEP() {
    // A list of proxies is made only when the base has none. FListe then owns it and the base
    // receives the bare pointer; when the base already has its list, FListe stays empty.
    if (!Base->ListeProxies()) {
      FListe.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(Base.operator->(), FListe.get());
    }
    Publier<IServiceGroupeGEP>(Groupes);
    Publier<IServiceDivisionGEP>(Divisions);
    Publier<IServiceRelationGroupeDivisionGEP>(GroupesDivisions);
    Publier<IServiceRelationDivisionMEFGEP>(DivisionsMEF);
    Publier<IServiceRelationGroupeEleveGEP>(GroupesEleves);
    Publier<IServiceMEFGEP>(MEFs);
    Publier<IServiceServiceGEP>(Services);
    Publier<IServiceDisciplineGEP>(Disciplines);
    Publier<IServiceDepartement>(Departements);
    Publier<IServiceVille>(Villes);
    Publier<IServicePays>(LesPays);
    Publier<IServiceParametresAnnee>(Annee);
    Publier<IServiceConstanteGEP>(Constantes);
    Publier<IServiceModaliteGEP>(Modalites);
    Publier<IServiceSalleGEP>(Salles);
    Publier<IServiceProfesseurGEP>(Professeurs);
    Publier<IServiceRegimeEleve>(Regimes);
    Publier<IServiceMatiereGEP>(Matieres);
    Publier<IServiceRelationMatiereMEFGEP>(MatieresMEF);
    Publier<IServiceAlternanceGEP>(Alternances);
    Publier<IServiceMEFStat4GEP>(MEFStat4);
    // The establishment is created only if the table is empty, and as the principal one, because
    // the line after looks for the principal and the constants of X_CST are read for it alone.
    if (Base->FEtablissementBase->NombreArticles() == 0)
      Base.Article(*Base->FEtablissementBase,
                   [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
    Etablissement = Base->FEtablissementBase->NumeroPrincipal();
    // The divisions, groups and subjects prepared by the tests carry this same number, so that the
    // readers find them under the current establishment.
    ChoisirEtablissementCourant(*Base.operator->(), Etablissement);
  }
  ~LecteursStructureGEP() override {
    // The doubles are members and disappear after this body has run, so their proxies are
    // withdrawn from the base first; it must not keep any that lead to destroyed objects.
    for (const TGUID& iid : FPublies) Base->ListeProxies()->SetProxy(iid, nullptr);
  }
  template <class I, class D>
  void Publier(D& ADouble) {
    // The cast yields the double's address as an I, which is what the proxy must be given; the
    // double itself stays owned by the fixture.
    Base->ListeProxies()->SetProxy(I::IID, test::NouveauProxy(I::IID, static_cast<I*>(&ADouble)));
    // Remembered for the destructor, which withdraws exactly what was published here.
    FPublies.push_back(I::IID);
  }
  // The files written, the catalogue of a build made over them, then each file named read by its reader.
  void Lire(const std::vector<std::string>& AFichiers, const std::vector<std::string>& ALus) {
    // All of AFichiers is written and described, but only the files named in ALus are read. A file
    // can thus be present in the catalogue without being read, as F_EAG.DBF is in the test of the
    // second reading.
    ASSERT_TRUE(test::EcrireDossierGEP(Dossier.Chemin(), AFichiers));
    int32_t trouves = 0;
    // Set before the files are described, and kept for the rest of the test, since Lecture is a
    // single object shared by the successive calls.
    Lecture.AvecLiensFacultatifs = true;
    ASSERT_TRUE(Lecture.DecrireFichiersGEP(Dossier.Chemin(), true, trouves));
    for (const std::string& nom : ALus) {
      const std::string chemin = TrouverFichierGEP(Dossier.Chemin(), nom);
      // The name is added to the message because a test often reads several files. As in any void
      // helper, the failure ends Lire but not the calling test.
      ASSERT_FALSE(chemin.empty()) << nom;
      // The reader is called directly, outside LireFichiersGEP, so an exception it throws comes
      // out to the test instead of ending in AbandonLectureGEP.
      TraiterFichierDBase(chemin, Lecteurs[nom]);
    }
  }
  uint32_t Division(const std::string& ANom, bool APartie = false) {
    // The establishment, the name and the part flag together identify a division: "3A" is the
    // class, and "3A LATIN" with the flag is its part for the group LATIN. 0 means that none was
    // found.
    return Base->FDivisionGEP->NumeroArticleDeEtablissementBaseNomEtPartie(Etablissement, ANom, APartie);
  }

  // The order of these members is a rule: Base and Journal must come before the doubles, which
  // receive references to them, and members are built in the order of declaration and destroyed in
  // the reverse one.
  test::TBaseZyvCourante Base;
  test::DossierTemporaire Dossier;
  TJournal Journal;
  TGroupes Groupes{Journal, Base};
  TDivisions Divisions{Journal, Base};
  TGroupesDivisions GroupesDivisions{Journal, Base};
  TDivisionsMEF DivisionsMEF{Journal, Base};
  TGroupesEleves GroupesEleves{Journal, Base};
  TMEFs MEFs{Journal, Base};
  TServices Services{Journal, Base};
  TDisciplines Disciplines{Journal, Base};
  TDepartements Departements{Journal, Base};
  TVilles Villes{Journal, Base};
  TPays LesPays{Journal, Base};
  TAnnee Annee{Journal, Base};
  TConstantes Constantes{Journal, Base};
  TModalites Modalites{Journal, Base};
  TSalles Salles{Journal, Base};
  TProfesseurs Professeurs{Journal, Base};
  TRegimes Regimes{Journal, Base};
  TMatieres Matieres{Journal, Base};
  TMatieresMEF MatieresMEF{Journal, Base};
  TAlternances Alternances{Journal, Base};
  TMEFStat4 MEFStat4{Journal, Base};
  // Declared ahead of LectureDossier and Contexte, which both take it at their construction.
  TActions Actions;
  // The reading as the program makes it, its readers installed; the tests call them one by one as well.
  TLectureDossierGEP LectureDossier{ModeGEPConstruireBase, TypeModeImportExport::ImportGEP, Actions};
  // Not a second reading but the one inside LectureDossier: the version, flags and catalogue that
  // a test sets here are those the program's reading uses. Contexte refers to it in turn, hence
  // the order of the three.
  TLectureGEP& Lecture = LectureDossier.Lecture();
  TContexteLecteurGEP Contexte{Lecture, Actions};
  uint32_t Etablissement = 0;
  // The functions capture the fixture and use its Contexte when called, so a change a test makes
  // to Lecture, such as VersionImportGEP, counts from the next file read. Only the files listed
  // here can be named in the second argument of Lire.
  std::map<std::string, TypeActionDBase> Lecteurs{
      {"X_DIV.DBF", [this](TFichierDBase& F) { return ConvertirX_DIV(Contexte, F); }},
      {"X_GRO.DBF", [this](TFichierDBase& F) { return ConvertirX_GRO(Contexte, F); }},
      {"X_GPD.DBF", [this](TFichierDBase& F) { return ConvertirX_GPD(Contexte, F); }},
      {"X_DAF.DBF", [this](TFichierDBase& F) { return ConvertirX_DAF(Contexte, F); }},
      {"X_MEN.DBF", [this](TFichierDBase& F) { return ConvertirX_MEN(Contexte, F); }},
      {"F_TDI.DBF", [this](TFichierDBase& F) { return ConvertirF_TDI(Contexte, F); }},
      {"F_TCDP.DBF", [this](TFichierDBase& F) { return ConvertirF_TCDP(Contexte, F); }},
      {"F_CAL.DBF", [this](TFichierDBase& F) { return ConvertirF_CAL(Contexte, F); }},
      {"X_CST.DBF", [this](TFichierDBase& F) { return ConvertirX_CST(Contexte, F); }},
      {"X_TMC.DBF", [this](TFichierDBase& F) { return ConvertirX_TMC(Contexte, F); }},
      {"X_SAL.DBF", [this](TFichierDBase& F) { return ConvertirX_SAL(Contexte, F); }},
      {"X_IND.DBF", [this](TFichierDBase& F) { return ConvertirX_IND(Contexte, F); }},
      {"F_TABN.DBF", [this](TFichierDBase& F) { return ConvertirF_TABN(Contexte, F); }},
      {"X_TMT.DBF", [this](TFichierDBase& F) { return ConvertirX_TMT(Contexte, F); }},
      {"X_MEF.DBF", [this](TFichierDBase& F) { return ConvertirX_MEF(Contexte, F); }},
      {"X_PRG.DBF", [this](TFichierDBase& F) { return ConvertirX_PRG(Contexte, F); }},
      {"F_PRG.DBF", [this](TFichierDBase& F) { return ConvertirF_PRG(Contexte, F); }},
      {"X_ALT.DBF", [this](TFichierDBase& F) { return ConvertirX_ALT(Contexte, F); }},
      {"X_TIH.DBF", [this](TFichierDBase& F) { return ConvertirX_TIH(Contexte, F); }},
      {"F_TMT.DBF", [this](TFichierDBase& F) { return ConvertirF_TMT(Contexte, F); }},
  };
  UniqueObjet<TListeProxiesServicesInvocables> FListe;
  // Identifiers of the services published, filled by Publier and emptied of their proxies in the
  // destructor.
  std::vector<TGUID> FPublies;
};

TEST_F(LecteursStructureGEP, LEffectifDUneClasseEstSonPremierEffectifNonNul) {
  // The columns are tried in the order DIVEFCO, DIVEFDC, DIVEFPR. For 3A, 0 is passed over and 12
  // taken before 30; 3B stops at 7; 3D has a blank, then 0, and gets 9; 3C has nothing but zeros
  // and keeps 0, yet the division is created.
  Lire({std::string(ChampsDIV) + "3A|0|12|30;3B|7|12|30;3C|0|0|0;3D||0|9"}, {"X_DIV.DBF"});
  const struct {
    const char* Nom;
    uint32_t Effectif;
  } cas[] = {{"3A", 12}, {"3B", 7}, {"3C", 0}, {"3D", 9}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_NE(Division(c.Nom), 0u);
    EXPECT_EQ(Base->FDivisionGEP->Get(Division(c.Nom)).Effectif, c.Effectif);
  }
}

// Read twice, the groups and divisions are updated, not doubled, and the links the files present make
// again are deleted first: the group-division links of the group, the division's MEF links and class
// parts, the group's pupil links.
TEST_F(LecteursStructureGEP, RelireLesGroupesEtLesDivisionsLesMetAJourEtEffaceLeursLiens) {
  // The MEF is put in the table beforehand because X_MEF is not among the files read; without it
  // the link of X_DAF would have no MEF to name.
  const uint32_t mef = Base.Article(*Base->FMEFGEP, [](TypeMEFGEP& m) {
    m.Code = TypeChaineCourte6("3EME");
    m.Code2 = TypeChaineCourte5("GEN");
  });
  // LATIN has 0, 0 and 8, so its head count is the third column's. F_EAG is there only to be
  // present in the catalogue: it announces the pupil links, which is why the group's reading may
  // delete those already stored.
  const std::vector<std::string> fichiers = {std::string(ChampsDIV) + "3A|20||", std::string(ChampsGRO) + "LATIN|0|0|8",
                                             std::string(ChampsGPD) + "LATIN|3A|5||",
                                             std::string(ChampsDAF) + "3A|3EME|GEN|4|20|", "F_EAG.DBF=x"};
  // Divisions and groups are read first, so that X_GPD and X_DAF find the division whose parts and
  // links they create.
  const std::vector<std::string> ordre = {"X_DIV.DBF", "X_GRO.DBF", "X_GPD.DBF", "X_DAF.DBF"};
  Lire(fichiers, ordre);
  const uint32_t division = Division("3A");
  const uint32_t partie = Division("3A LATIN", true);
  const uint32_t groupe =
      Base->FGroupeGEP->NumeroArticleDEtablissementBaseEtNom(Etablissement, TypeChaineCourte16("LATIN"));
  ASSERT_NE(division, 0u);
  ASSERT_NE(partie, 0u);
  ASSERT_NE(groupe, 0u);
  EXPECT_EQ(Base->FGroupeGEP->Get(groupe).Effectif, 8u);
  EXPECT_EQ(Base->FDivisionGEP->Get(partie).Effectif, 5u);
  // The single record of X_GPD gives two links: from class 3A to its part "3A LATIN", and from
  // group LATIN to that same part.
  EXPECT_EQ(Base->FRelationGroupeDivisionGEP->NombreArticles(), 2u);
  EXPECT_EQ(Base->FRelationDivisionMEFGEP->NombreArticles(), 1u);
  // "X_DAF.DBF" takes DAFEFPR first.
  EXPECT_EQ(Base->FMEFGEP->Get(mef).Effectif, 4u);
  // Placed directly in the table, as no reader run here makes pupil links; only the number of the
  // group matters, for the second reading must find this link by it.
  const uint32_t lienEleve = Base.Article(*Base->FRelationGroupeEleveGEP, [&](TypeRelationGroupeEleveGEP& r) {
    r.NumeroGroupeGEP = groupe;
    r.NumeroEleveGEP = 1;
  });
  // A link of the group to a part of another division, which only the group's reading deletes.
  const uint32_t autrePartie = Base.Article(*Base->FDivisionGEP, [&](TypeDivisionGEP& d) {
    d.Nom = TypeChaineCourte16("4B LATIN");
    d.Partie = true;
    d.NumeroEtablissementBase = Etablissement;
  });
  const uint32_t lienAutre = Base.Article(*Base->FRelationGroupeDivisionGEP, [&](TypeRelationGroupeDivisionGEP& r) {
    r.GenreRelationRessourceGEP = G::tgr_GroupeComposante;
    r.NumeroGroupe = groupe;
    r.NumeroDivision = autrePartie;
  });

  // The same files again, the head counts changed.
  Journal.Appels.clear();
  // The head counts now differ, and LATIN's first column is filled: 9 is taken and the 8 of the
  // third column no longer serves. The record of X_DAF is unchanged, which lets the MEF's count be
  // seen to add up.
  const std::vector<std::string> encore = {std::string(ChampsDIV) + "3A|22||", std::string(ChampsGRO) + "LATIN|9|0|8",
                                           std::string(ChampsGPD) + "LATIN|3A|6||",
                                           std::string(ChampsDAF) + "3A|3EME|GEN|4|20|", "F_EAG.DBF=x"};
  Lire(encore, ordre);
  // Three divisions: 3A, the other part "4B LATIN", which loses its link but is not deleted, and
  // "3A LATIN", removed and made again.
  EXPECT_EQ(Base->FDivisionGEP->NombreArticles(), 3u);
  EXPECT_EQ(Base->FGroupeGEP->NombreArticles(), 1u);
  EXPECT_EQ(Base->FDivisionGEP->Get(division).Effectif, 22u);
  EXPECT_EQ(Base->FGroupeGEP->Get(groupe).Effectif, 9u);
  EXPECT_FALSE(Base->FRelationGroupeEleveGEP->Existe(lienEleve));
  // The two links of the first reading went with the old part and the link to the other part was
  // deleted by the group's reading; the two counted here are the new ones.
  EXPECT_EQ(Base->FRelationGroupeDivisionGEP->NombreArticles(), 2u);
  EXPECT_EQ(Base->FRelationDivisionMEFGEP->NombreArticles(), 1u);
  // Looked up again because the part was deleted and recreated; the number found after the first
  // reading is not to be used for it any more.
  const uint32_t nouvellePartie = Division("3A LATIN", true);
  ASSERT_NE(nouvellePartie, 0u);
  EXPECT_EQ(Base->FDivisionGEP->Get(nouvellePartie).Effectif, 6u);
  // Each link deleted before it is made again; the MEF head count grows by the record's.
  const std::vector<std::string> attendus = {
      "DivisionGEP.CreerSurModele 3A 22",
      "DivisionGEP.ModifierEffectif " + std::to_string(division) + " 22",
      "DivisionGEP.ModifierANFF " + std::to_string(division),
      "DivisionGEP.ModifierProfesseurGEP " + std::to_string(division) + " 0",
      "RelationDivisionMEFGEP.SupprimerTableau 1",
      "DivisionGEP.Supprimer " + std::to_string(partie),
      "GroupeGEP.CreerSurModele LATIN",
      "GroupeGEP.ModifierEffectif " + std::to_string(groupe) + " 9",
      "GroupeGEP.ModifierANFF " + std::to_string(groupe),
      "RelationGroupeEleveGEP.SupprimerTableau " + std::to_string(lienEleve),
      "RelationGroupeDivisionGEP.SupprimerTableau " + std::to_string(lienAutre),
      "DivisionGEP.CreerSurModele partie 3A LATIN 6",
      "Partie " + std::to_string(division) + " " + std::to_string(nouvellePartie),
      "Composante " + std::to_string(groupe) + " " + std::to_string(nouvellePartie),
      "RelationDivisionMEFGEP.Creer " + std::to_string(division) + " " + std::to_string(mef),
      "MEFGEP.ModifierEffectif " + std::to_string(mef) + " 8",
  };
  // The whole list is compared, so an extra call, a missing one or a changed order fails the test.
  // The two creations at the head of 3A and LATIN are the attempts refused because the records
  // exist; the updates follow from them.
  EXPECT_EQ(Journal.Appels, attendus);
}

TEST_F(LecteursStructureGEP, UnLienGroupeClasseSansDivisionGEPEstIgnore) {
  // 9Z is no division, so its record must not even create the group LATIN. The second record does
  // create GREC, although X_GRO is not read, with the part "3A GREC": one group, two divisions and
  // two links in all.
  Lire({std::string(ChampsDIV) + "3A|20||", std::string(ChampsGPD) + "LATIN|9Z|5||;GREC|3A|4||"},
       {"X_DIV.DBF", "X_GPD.DBF"});
  // No group made for the link of no division, no class part, no link.
  EXPECT_EQ(Base->FGroupeGEP->NombreArticles(), 1u);
  EXPECT_NE(Division("3A GREC", true), 0u);
  EXPECT_EQ(Base->FDivisionGEP->NombreArticles(), 2u);
  EXPECT_EQ(Base->FRelationGroupeDivisionGEP->NombreArticles(), 2u);
}

TEST_F(LecteursStructureGEP, UnCodeDeServiceEleveLeCompteurEtUnCodeNonConformeArreteLaLecture) {
  const uint32_t matiere = Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& m) {
    m.Code = TypeChaineCourte6("MATH");
    m.NumeroEtablissementBase = Etablissement;
  });
  uint32_t divisions[2] = {};
  // Two divisions, because the same subject given twice to 3A counts as one service; 3B allows the
  // fourth record to create another.
  for (int i = 0; i < 2; ++i)
    divisions[i] = Base.Article(*Base->FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = TypeChaineCourte16(i == 0 ? "3A" : "3B");
      d.NumeroEtablissementBase = Etablissement;
    });
  // The starting value is lower than the numbers of the lettered codes, so that each of them can
  // raise the counter.
  Actions.Compteur = 5;
  // A service of a division, one of a group that does not exist (left out, the counter raised first),
  // the first again under another code (the same service: left out), one of digits alone.
  Lire({std::string(ChampsMEN) + "MATH|A0123||D|3A;MATH|B0200||G|NONE;MATH|A0300||D|3A;MATH|0777||D|3B"},
       {"X_MEN.DBF"});
  // The number after the letter raises the counter from 5 to 123, 200 and then 300, even for the
  // two records that create no service. "0777" has no letter and leaves the counter at 300, though
  // its service is made.
  EXPECT_EQ(Actions.Compteur, 300u);
  EXPECT_EQ(Base->FServiceGEP->NombreArticles(), 2u);
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"ServiceGEP.CreerSurModele A0123 groupe " + std::to_string(divisions[0]),
                                      "ServiceGEP.CreerSurModele 0777 groupe " + std::to_string(divisions[1])}));
  (void)matiere;
  // "A12x" is no number after its letter: the reading's conversion error.
  test::DossierTemporaire autre;
  // Written in a folder of its own and handed straight to the reader, so that the conversion error
  // reaches the check below.
  ASSERT_TRUE(test::EcrireDossierGEP(autre.Chemin(), {std::string(ChampsMEN) + "MATH|A12x||D|3A"}));
  EXPECT_THROW(TraiterFichierDBase(TrouverFichierGEP(autre.Chemin(), "X_MEN.DBF"), Lecteurs["X_MEN.DBF"]),
               EConvertError);
}

TEST_F(LecteursStructureGEP, LesDisciplinesSansServiceNeSontCreeesQueSiFMENNEnAPasCree) {
  // The discipline L0100 already exists, so its label is updated in both passes; M1000 is the one
  // whose creation depends on the flag.
  const uint32_t existante =
      Base.Article(*Base->FDisciplineGEP, [](TypeDisciplineGEP& d) { d.Nom = TypeChaineCourte5("L0100"); });
  const std::string fichier = "F_TDI.DBF@DISCCO C(5); DISCLC C(10)=L0100|LETTRES;M1000|MATHS";
  // The pass with true must come first. M1000 is then not created; had the other pass gone before,
  // it would already be in the table and the two passes would no longer start from the same state.
  for (bool creeeDepuisFMEN : {true, false}) {
    SCOPED_TRACE(creeeDepuisFMEN);
    Journal.Appels.clear();
    Lecture.DisciplineCreeeDepuisF_MEN = creeeDepuisFMEN;
    test::DossierTemporaire dossier;
    ASSERT_TRUE(test::EcrireDossierGEP(dossier.Chemin(), {fichier}));
    TraiterFichierDBase(TrouverFichierGEP(dossier.Chemin(), "F_TDI.DBF"), Lecteurs["F_TDI.DBF"]);
    std::vector<std::string> attendus = {"DisciplineGEP.ModifierLibelle " + std::to_string(existante) + " LETTRES"};
    if (!creeeDepuisFMEN) attendus.push_back("DisciplineGEP.CreerSurModele M1000 MATHS");
    EXPECT_EQ(Journal.Appels, attendus);
  }
}

// Towns, overseas departments (971 to 989 only) and countries with their town in the department "999".
TEST_F(LecteursStructureGEP, LesLieuxDesVillesDesDepartementsDOutreMerEtDesPays) {
  // The columns are nature, country code, department and label. The two limits are tested from
  // both sides: 970 and 990 give nothing, 971 and 989 give a department and its town, and 075 is
  // refused under nature D. Nature X is ignored.
  Lire({"F_TCDP.DBF@CDPNAT C(1); CDPCOP C(3); CDPDPT C(3); CDPLIB C(30)="
        "C||069|LYON;D||970|BAS;D||971|GUADELOUPE;D||989|CLIPPERTON;D||990|HAUT;D||075|PARIS;P|212|999|MAROC;X||001|"
        "RIEN"},
       {"F_TCDP.DBF"});
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{
                                "Departement.Creer 069", "Ville.Creer LYON 069", "Departement.Creer 971",
                                "Ville.Creer GUADELOUPE 971", "Departement.Creer 989", "Ville.Creer CLIPPERTON 989",
                                "Pays.Creer MAROC 212", "Departement.Creer 999", "Ville.Creer MAROC 999"}));
}

// The calendar moves the year's first date only on the untouched default year, and once a reading.
TEST_F(LecteursStructureGEP, LeCalendrierNeChangeQueLAnneeParDefautEtUneFois) {
  // The default year is rebuilt from the clock: today without its time, brought back by at most
  // six days to the first day of the week set in the grid's parameters.
  TDateTime jour = std::floor(MaintenantLocal());
  const int premier = static_cast<int>(Base->FParametresGrille->PremierJourSemaine());
  while (JourDeLaSemaine(jour) != premier) jour -= 1;
  // Two weeks are given so that the first alone must decide the date: a second call for 8
  // September would add an entry to the journal.
  const std::string fichier = "F_CAL.DBF@SEMDEB D=20250901;20250908";
  // Only the first date moves, to 1 September 2025; the last stays at the default, 363 days after
  // the first day, that is 52 full weeks with both ends counted.
  const std::string attendu = "ParametresAnnee.ModifierPremiereEtDerniereDate " +
                              std::to_string(static_cast<int>(EncoderDate(2025, 9, 1))) + " " +
                              std::to_string(static_cast<int>(jour + 363));
  // The second case keeps the length of 364 days but begins a week earlier, and the third keeps
  // the beginning but ends sooner: either difference is enough for the year to be left alone.
  const struct {
    const char* Cas;
    TDateTime Premiere, Derniere;
    bool Change;
  } cas[] = {{"l'annee par defaut", jour, jour + 363, true},
             {"une autre premiere date", jour - 7, jour + 356, false},
             {"une autre derniere date", jour, jour + 300, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Base->FParametresAnnee->SetPremiereEtDerniereDate(c.Premiere, c.Derniere, true);
    Journal.Appels.clear();
    // Lecture serves the three cases, and this flag marks the calendar as already handled; it is
    // lowered so that each case is judged on its dates alone.
    Lecture.CalendrierGEPLu = false;
    Lire({fichier}, {"F_CAL.DBF"});
    EXPECT_EQ(Journal.Appels, c.Change ? std::vector<std::string>{attendu} : std::vector<std::string>{});
    // The flag rises only when the date was changed; a calendar set aside because the year is not
    // the default one leaves it down.
    EXPECT_EQ(Lecture.CalendrierGEPLu, c.Change);
  }
}

TEST_F(LecteursStructureGEP, LesConstantesDeLEtablissementPrincipalEtUnEntierNonConforme) {
  const std::string champs =
      "X_CST.DBF@CSTSEM N(3,0); CSTDEB C(4); CSTDUR C(4); CSTS01 C(4); CSTD01 N(3,0); CSTS25 C(4)=";
  Lire({champs + "36|1200|60|800|55|1700"}, {"X_CST.DBF"});
  // The first three numbers are the weeks, the start and the duration of the meal sequence; then
  // come sequence 1 with 800 and 55, and sequence 25, which has a start but no duration.
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{"ConstanteGEP.CreerSurModele 36 1200 60 800/55 1700/0"});
  test::DossierTemporaire autre;
  // "12h" in CSTDEB, a text field, cannot be read as a whole number, so the reading ends there
  // instead of taking the 12.
  ASSERT_TRUE(test::EcrireDossierGEP(autre.Chemin(), {champs + "36|12h|60|800|55|"}));
  EXPECT_THROW(TraiterFichierDBase(TrouverFichierGEP(autre.Chemin(), "X_CST.DBF"), Lecteurs["X_CST.DBF"]),
               EConvertError);
  // Another establishment than the main one has no constants.
  const uint32_t second = Base.Article(*Base->FEtablissementBase,
                                       [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Secondaire; });
  // With the secondary establishment current, the same file read without fault just above must now
  // produce no call at all.
  ASSERT_TRUE(ChoisirEtablissementCourant(*Base.operator->(), second));
  Journal.Appels.clear();
  Lire({champs + "36|1200|60|800|55|1700"}, {"X_CST.DBF"});
  EXPECT_TRUE(Journal.Appels.empty());
}

// Modalities and rooms made once a code or a trimmed name; the teachers' civility as their sex.
TEST_F(LecteursStructureGEP, LesModalitesLesSallesEtLesProfesseurs) {
  Lire({"X_TMC.DBF@MOCOCO C(2)=CG;AP;CG", "X_SAL.DBF@SALCOD C(15)= B12 ;B12;C3",
        "X_IND.DBF@NUMIND C(10); AINOMU C(30); AINOMU2 C(1); AIPREN C(16); AICIVI C(4); AIABRE C(5)="
        "101| DUPONT ||  Anne |MLLE|ADU;102|MARTIN||Paul|M.|PMA;103|DURAND||Eve|MME|EDU;104|X||Y|M|XY"},
       {"X_TMC.DBF", "X_SAL.DBF", "X_IND.DBF"});
  // The second CG and the second B12 create nothing. MLLE gives 3, "M." 1 and MME 2, while "M"
  // without its full stop gives 0. The abbreviations of the file, such as ADU, are not passed on:
  // the last brackets are empty.
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"ModaliteGEP.Creer CG", "ModaliteGEP.Creer AP", "SalleGEP.Creer [B12]",
                                      "SalleGEP.Creer [C3]", "ProfesseurGEP.CreerSurModele 101 [DUPONT] [Anne] 3 []",
                                      "ProfesseurGEP.CreerSurModele 102 [MARTIN] [Paul] 1 []",
                                      "ProfesseurGEP.CreerSurModele 103 [DURAND] [Eve] 2 []",
                                      "ProfesseurGEP.CreerSurModele 104 [X] [Y] 0 []"}));
}

// The pupils' regimes: a code taken from another regime, a regime found by its long label given the
// code, a new one made with its code and short label; the other natures left.
TEST_F(LecteursStructureGEP, LesRegimesDesEleves) {
  // This regime holds the code "2" that the file gives to DEMI-PENSIONNAIRE, which forces the
  // reader to withdraw it first.
  const uint32_t ancien = Base.Article(*Base->FRegimeEleve, [](TypeRegimeEleve& r) {
    r.LibelleLong = "ANCIEN";
    r.CodeSconet = "2";
  });
  const uint32_t externe = Base.Article(*Base->FRegimeEleve, [](TypeRegimeEleve& r) { r.LibelleLong = "EXTERNE"; });
  Lire({"F_TABN.DBF@TABNAT C(2); TABCOD C(2); TABLIC C(10); TABLIL C(30)="
        "RG|2|DP|DEMI-PENSIONNAIRE;RG|0|EXT|EXTERNE;XX|9|Z|AUTRE"},
       {"F_TABN.DBF"});
  // The number is known only after the reading, since the reading creates this regime; the
  // expected entries are built from it.
  const uint32_t nouveau = Base->FRegimeEleve->NumeroArticleDeLibelleLong("DEMI-PENSIONNAIRE");
  ASSERT_NE(nouveau, 0u);
  // The order counts: the code is cleared on the old regime before the new one receives it, so
  // that two regimes never share it. EXTERNE, found by its long label, gets its code "0" but no
  // change of short label.
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"RegimeEleve.ModifierCodeSconet " + std::to_string(ancien) + " []",
                                      "RegimeEleve.Creer DEMI-PENSIONNAIRE",
                                      "RegimeEleve.ModifierCodeSconet " + std::to_string(nouveau) + " [2]",
                                      "RegimeEleve.ModifierLibelleCourt " + std::to_string(nouveau) + " DP",
                                      "RegimeEleve.ModifierCodeSconet " + std::to_string(externe) + " [0]"}));
}

// A new subject takes the number after the subjects' count as its matricule; one of that code is
// updated; one of another code but that matricule is left.
TEST_F(LecteursStructureGEP, LesMatieresCreeesOuMisesAJour) {
  // Its matricule is 9 while the table holds one subject, which shows that a new number comes from
  // the count and not from the highest matricule.
  const uint32_t existante = Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& m) {
    m.Code = TypeChaineCourte6("FRANC");
    m.Matricule = TypeChaineCourte6("9");
    m.NumeroEtablissementBase = Etablissement;
  });
  Lire({"X_TMT.DBF@MATIMN C(6); MATILC C(25); MATILL C(40)= MATHS |Maths|Mathématiques;FRANC|Français|Lettres"},
       {"X_TMT.DBF"});
  // One subject is stored, so MATHS gets matricule 1 + 1 = 2, and its code is trimmed. FRANC is
  // found by its code: MATILC becomes its label and MATILL its long label.
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"MatiereGEP.CreerSurModele 2 MATHS [Maths]",
                                      "MatiereGEP.ModifierLibelle " + std::to_string(existante) + " [Français]",
                                      "MatiereGEP.ModifierLibelleLong " + std::to_string(existante) + " [Lettres]"}));
}

// The whole reading with the readers: a service code "A12x" stops it, the GEP tables cleared before it
// and, after the fault, as for a build; what was read before the fault stays for the clearing to take.
TEST_F(LecteursStructureGEP, UnCodeDeServiceNonConformeArreteLaLectureEtVideLesTablesGEP) {
  // The faulty code stands between two good ones: the first shows that what precedes the fault is
  // read, and the third that nothing after it is.
  ASSERT_TRUE(test::EcrireDossierGEP(
      Dossier.Chemin(), {"X_TMT.DBF@MATIMN C(6); MATILC C(25)=MATH|Maths", std::string(ChampsDIV) + "3A|20||",
                         std::string(ChampsMEN) + "MATH|A0007||D|3A;MATH|A12x||D|3A;MATH|A0009||D|3A"}));
  // LireFichiersGEP calls the readers installed in the reading, so they must be in place before it
  // starts; here they are bound to the fixture's Contexte.
  DefinirLecteursStructureGEP(Contexte);
  int32_t trouves = 0;
  ASSERT_TRUE(Lecture.DecrireFichiersGEP(Dossier.Chemin(), true, trouves));
  // Unlike the direct calls of the other tests, this one lets no conversion error out: the fault
  // ends the reading and is reported by AbandonLectureGEP.
  Lecture.LireFichiersGEP(Etablissement, Actions);
  EXPECT_TRUE(Lecture.AbandonLectureGEP);
  // The first clearing precedes the reading, with the mode of a build; the second follows the
  // fault, with another mode. Both the number and the order are required.
  EXPECT_EQ(Actions.Vidages, (std::vector<uint16_t>{ModeGEPConstruireBase, ModeGEPConstruireBasePROECO}));
  // The first service made, the counter raised by it, nothing after the fault.
  EXPECT_EQ(Actions.Compteur, 7u);
  // The service A0007 is still there because TActions only records the clearings.
  EXPECT_EQ(Base->FServiceGEP->NombreArticles(), 1u);
}

// A MEF made, then updated when read again with its subject links deleted for the links' file to make them
// again, with their election modality; the programme durations of a link: the service duration, else the
// minimum and maximum, and the split duration, each when positive.
TEST_F(LecteursStructureGEP, LesMEFLeursLiensAuxMatieresEtLeursDurees) {
  const uint32_t matiere = Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& m) {
    m.Code = TypeChaineCourte6("MATH");
    m.NumeroEtablissementBase = Etablissement;
  });
  // The version must be set before X_PRG is read: the letter of PRGELE is interpreted for GEP9 and
  // GEP13 alone, and "O" would otherwise not give Obligatoire.
  Lecture.VersionImportGEP = TypeVersionImportGEP::GEP13;
  const std::string mef = "X_MEF.DBF@MEFLCF C(6); MEFLCM C(5); MEFLLF C(40)=3EME|GEN|Troisième";
  // The second record names a subject, NONE, that does not exist, so one link is expected from the
  // two.
  const std::string prg =
      "X_PRG.DBF@MATIMN C(6); MEFLCF C(6); MEFLCM C(5); PRGELE C(1)=MATH|3EME|GEN|O;NONE|3EME|GEN|O";
  // In the first record the service duration is 0, so the minimum 2 and the maximum 4 are used,
  // with the split duration 1.5. The second has modality F, and the only link made is O: none of
  // its durations may appear in the journal.
  const std::string fprg =
      "F_PRG.DBF@MATIMN C(6); MEFLCF C(6); MEFLCM C(5); PRGELE C(1); PRGHU N(5,2); PRGHMN N(5,2); "
      "PRGHMX N(5,2); PRGDB N(5,2)=MATH|3EME|GEN|O|0|2|4|1.5;MATH|3EME|GEN|F|3|2|4|";
  Lire({mef, prg}, {"X_MEF.DBF", "X_PRG.DBF"});
  const uint32_t numeroMEF =
      Base->FMEFGEP->NumeroArticleDeMEFsGEPParCodeEtCode2(TypeChaineCourte6("3EME"), TypeChaineCourte5("GEN"));
  ASSERT_NE(numeroMEF, 0u);
  const std::string m = std::to_string(numeroMEF);
  const std::string obligatoire = std::to_string(static_cast<int>(TypeModaliteDElection::Obligatoire));
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"MEFGEP.CreerSurModele 3EME/GEN",
                                                      "RelationMatiereMEFGEP.Creer " + std::to_string(matiere) + " " +
                                                          m + " " + obligatoire}));
  Journal.Appels.clear();
  // X_MEF is read again before X_PRG, so its deletion of the links comes first and X_PRG can
  // create them anew; F_PRG comes last because it needs the link that the durations are set on.
  Lire({mef, prg, fprg}, {"X_MEF.DBF", "X_PRG.DBF", "F_PRG.DBF"});
  // The expected durations go through the product's own conversion with the base's setting, so the
  // test does not depend on how many places an hour has.
  const auto places = [&](double AHeures) {
    return std::to_string(TOutilDuree::HeuresEnDoubleNombrePlaces(Base->RangBase(), AHeures));
  };
  // Read after the second reading, when the link of the first has been replaced; one link exists,
  // so front() is the one whose durations were set.
  const std::string r = std::to_string(Base->FRelationMatiereMEFGEP->NumerosArticles().front());
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{
                                "MEFGEP.ModifierMatricule " + m, "MEFGEP.ModifierLibelle " + m,
                                "MEFGEP.ModifierLibelleLong " + m + " Troisième",
                                "MEFGEP.ModifierNumeroMEFStat4 " + m + " 0", "RelationMatiereMEFGEP.SupprimerTableau 1",
                                "RelationMatiereMEFGEP.Creer " + std::to_string(matiere) + " " + m + " " + obligatoire,
                                "RelationMatiereMEFGEP.ModifierDureeMinimum " + r + " " + places(2),
                                "RelationMatiereMEFGEP.ModifierDureeMaximum " + r + " " + places(4),
                                "RelationMatiereMEFGEP.ModifierDureeDedoublee " + r + " " + places(1.5)}));
}

// An alternation made once a code, its numerator truncated; its official code only for the versions
// that still carry it.
TEST_F(LecteursStructureGEP, LesAlternancesEtLeurCodeOfficielSelonLaVersion) {
  // H comes twice: the first record wins, its numerator 1.5 cut down to 1, and the third creates
  // nothing in spite of its other values.
  const std::string fichier =
      "X_ALT.DBF@ALTCOD C(3); ALTNUM N(4,1); ALTCOF C(1); ALTLIC C(10); ALTLIL C(40)="
      "H|1.5|A|Hebdo|Hebdomadaire;Q1|2|B|Quinz.|Semaine A;H|3|C|Autre|Autre";
  const struct {
    TypeVersionImportGEP Version;
    const char* Officiel;
  } cas[] = {{TypeVersionImportGEP::GEP8, "A"},
             {TypeVersionImportGEP::GEP8NGM, ""},
             {TypeVersionImportGEP::GEP9, ""},
             {TypeVersionImportGEP::GEP13, ""}};
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Version));
    // The alternations of the previous version are removed, otherwise H and Q1 would be found in
    // the table and no creation would be noted.
    for (uint32_t n : Base->FAlternanceGEP->NumerosArticles()) Base->FAlternanceGEP->DetruireArticle(n);
    Journal.Appels.clear();
    Lecture.VersionImportGEP = c.Version;
    Lire({fichier}, {"X_ALT.DBF"});
    // The version decides for both records alike: when A is expected for H, B is expected for Q1,
    // and otherwise both official codes are empty.
    const std::string officielQ = *c.Officiel ? "B" : "";
    EXPECT_EQ(Journal.Appels,
              (std::vector<std::string>{
                  "AlternanceGEP.CreerSurModele H 1 [" + std::string(c.Officiel) + "] [Hebdo] [Hebdomadaire]",
                  "AlternanceGEP.CreerSurModele Q1 2 [" + officielQ + "] [Quinz.] [Semaine A]"}));
  }
}

// The allowance codes of the MEF, made once a code.
TEST_F(LecteursStructureGEP, LesCodesMEFStat4FaitsUneFois) {
  // 1001 exists before the reading and 2111 comes twice in the file, so two codes are created and
  // the table ends with three.
  Base.Article(*Base->FMEFStat4GEP, [](TypeMEFStat4GEP& m) { m.Code = TypeChaineCourte4("1001"); });
  Lire({"X_TIH.DBF@MEFST4 C(4)=2111;1001;2112;2111"}, {"X_TIH.DBF"});
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"MEFStat4GEP.Creer 2111", "MEFStat4GEP.Creer 2112"}));
  EXPECT_EQ(Base->FMEFStat4GEP->NombreArticles(), 3u);
}

// The ETP mark of a subject: for the old versions the matricule first, then the code; for the others the
// code alone; "O" in either case; a subject found by neither left.
TEST_F(LecteursStructureGEP, LaMarqueETPDesMatieresParMatriculeOuParCode) {
  const uint32_t francais = Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& m) {
    m.Code = TypeChaineCourte6("FRANC");
    m.Matricule = TypeChaineCourte6("9");
    m.NumeroEtablissementBase = Etablissement;
  });
  const uint32_t maths = Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& m) {
    m.Code = TypeChaineCourte6("MATHS");
    m.Matricule = TypeChaineCourte6("4");
    m.NumeroEtablissementBase = Etablissement;
  });
  // The columns are matricule, code and mark. The first record is built to disagree: matricule 9
  // belongs to FRANC while the code is that of MATHS. The third finds no subject either way, and
  // the last has no matricule.
  const std::string fichier = "F_TMT.DBF@MATICO C(6); MATIMN C(6); MATETP C(1)=9|MATHS|o;4|MATHS|N;7|NONE|O;|FRANC|O";
  const std::string f = std::to_string(francais);
  const std::string m = std::to_string(maths);
  // For GEP8 the first record marks FRANC by matricule, and the last falls back on the code. For
  // GEP13 the matricule is disregarded, so the first record marks MATHS, which the second then
  // unmarks. The small "o" counts as yes.
  const struct {
    TypeVersionImportGEP Version;
    std::vector<std::string> Appels;
  } cas[] = {{TypeVersionImportGEP::GEP8,
              {"MatiereGEP.ModifierETP " + f + " oui", "MatiereGEP.ModifierETP " + m + " non",
               "MatiereGEP.ModifierETP " + f + " oui"}},
             {TypeVersionImportGEP::GEP13,
              {"MatiereGEP.ModifierETP " + m + " oui", "MatiereGEP.ModifierETP " + m + " non",
               "MatiereGEP.ModifierETP " + f + " oui"}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Version));
    Journal.Appels.clear();
    Lecture.VersionImportGEP = c.Version;
    Lire({fichier}, {"F_TMT.DBF"});
    EXPECT_EQ(Journal.Appels, c.Appels);
  }
}

// Every table but the GEP ones, dumped: each live article with its fields as text.
std::vector<std::string> TablesHorsGEP(TBaseXi& ABase) {
  std::vector<std::string> images;
  for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
    TXiClientServeur_& table = *ABase.TableDIndice(i);
    // The choice rests on the class name alone: a table whose name contains "GEP" is left out,
    // whatever it holds.
    if (table.ClassName().find("GEP") != std::string::npos) continue;
    // The class name opens each image, so a table without articles is still represented and the
    // images of two tables cannot be taken for one another.
    std::string image = table.ClassName() + "\n";
    for (uint32_t n : table.NumerosArticles()) {
      // The article's number is part of the image: a record deleted and made again under another
      // number shows as a difference even if its fields are the same.
      image += std::to_string(n) + ":";
      for (const std::string& champ : table.GetInfosChamps()->StrContenu(table.ContenuArticle_(n), true))
        image += champ + ";";
      image += "\n";
    }
    images.push_back(image);
  }
  return images;
}

// The reading the program makes reads with its own readers for the establishment of a base of one, the
// temporary tables held until its end, and changes the GEP tables alone; so does the same reading stopped
// by a service code that is no number.
TEST_F(LecteursStructureGEP, LaLectureDuProgrammeNeChangeQueLesTablesGEP) {
  const std::vector<std::string> avant = TablesHorsGEP(*Base.operator->());
  // These two checks keep the comparison meaningful: some tables must have been left out, but more
  // than half must remain, or equal images would prove little.
  ASSERT_LT(avant.size(), static_cast<size_t>(Base->NombreTables()));
  ASSERT_GT(avant.size(), static_cast<size_t>(Base->NombreTables()) / 2);
  ASSERT_TRUE(test::EcrireDossierGEP(
      Dossier.Chemin(), {"X_TMT.DBF@MATIMN C(6); MATILC C(25)=MATH|Maths", std::string(ChampsDIV) + "3A|20||",
                         std::string(ChampsGRO) + "LATIN|0|0|8", std::string(ChampsGPD) + "LATIN|3A|5||",
                         std::string(ChampsMEN) + "MATH|A0007||D|3A"}));
  int32_t trouves = 0;
  ASSERT_TRUE(LectureDossier.Decrire(Dossier.Chemin(), true, trouves));
  // No establishment is named: 0 is passed, and the reading settles on the only one of the base,
  // which the next check confirms.
  EXPECT_TRUE(LectureDossier.Lire(0));
  EXPECT_EQ(LectureDossier.Etablissement(), Etablissement);
  // The temporary tables outlive Lire on purpose; they are released by Terminer, as the end of
  // this first part verifies.
  EXPECT_TRUE(LectureDossier.TablesTemporaires().Creees());
  EXPECT_EQ(Lecture.FichiersLus(),
            (std::vector<std::string>{"X_TMT.DBF", "X_DIV.DBF", "X_GRO.DBF", "X_GPD.DBF", "X_MEN.DBF"}));
  EXPECT_EQ(Base->FMatiereGEP->NombreArticles(), 1u);
  EXPECT_EQ(Base->FDivisionGEP->NombreArticles(), 2u);
  EXPECT_EQ(Base->FGroupeGEP->NombreArticles(), 1u);
  EXPECT_EQ(Base->FServiceGEP->NombreArticles(), 1u);
  EXPECT_EQ(Actions.Compteur, 7u);
  // Compared after a complete reading, when subjects, divisions, groups, links and a service have
  // been created: all of that must have stayed in the GEP tables.
  EXPECT_EQ(TablesHorsGEP(*Base.operator->()), avant);
  LectureDossier.Terminer();
  EXPECT_FALSE(LectureDossier.TablesTemporaires().Creees());

  test::DossierTemporaire faux;
  // X_MEN is alone in this folder, and its names MATH and 3A are still in the base from the
  // reading before. The second record stops the reading.
  ASSERT_TRUE(test::EcrireDossierGEP(faux.Chemin(), {std::string(ChampsMEN) + "MATH|A0008||D|3A;MATH|A12x||D|3A"}));
  ASSERT_TRUE(LectureDossier.Decrire(faux.Chemin(), true, trouves));
  // A fault is told by the false returned, not by an exception; the tables outside GEP must be
  // unchanged in this case too.
  EXPECT_FALSE(LectureDossier.Lire(0));
  EXPECT_TRUE(Lecture.AbandonLectureGEP);
  EXPECT_EQ(TablesHorsGEP(*Base.operator->()), avant);
}

// A file whose header claims more records than it holds is refused with its reason and passed over; the
// reading goes on with the next files and is not abandoned.
TEST_F(LecteursStructureGEP, UnFichierQuiMentSurSaTailleEstPasseEtLaLectureContinue) {
  ASSERT_TRUE(test::EcrireDossierGEP(
      Dossier.Chemin(), {"X_TMT.DBF@MATIMN C(6); MATILC C(25)=MATH|Maths", std::string(ChampsDIV) + "3A|20||;3B|21||",
                         "X_SAL.DBF@SALCOD C(15)=B12"}));
  // The path is taken from the product's own search, so that the file altered is the one the
  // reading will open.
  const std::string division = TrouverFichierGEP(Dossier.Chemin(), "X_DIV.DBF");
  {
    // Opened for reading and writing together, which keeps the content in place; the block around
    // it closes the stream, so the change is on disk before the folder is described.
    std::fstream f(division, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(f.good());
    // In a dBase header the number of records occupies the four bytes from offset 4, lowest byte
    // first: the bytes written make 2147483647, against the two records really present.
    f.seekp(4);
    const char nombre[4] = {'\xFF', '\xFF', '\xFF', '\x7F'};
    f.write(nombre, 4);
  }
  int32_t trouves = 0;
  ASSERT_TRUE(Lecture.DecrireFichiersGEP(Dossier.Chemin(), true, trouves));
  Lecture.LireFichiersGEP(Etablissement, Actions);
  EXPECT_FALSE(Lecture.AbandonLectureGEP);
  // The refused file is still listed among the files read, in its place; what shows the refusal is
  // that no division was created, while the subject before it and the room after it were.
  EXPECT_EQ(Lecture.FichiersLus(), (std::vector<std::string>{"X_TMT.DBF", "X_DIV.DBF", "X_SAL.DBF"}));
  EXPECT_EQ(Base->FMatiereGEP->NombreArticles(), 1u);
  EXPECT_EQ(Base->FDivisionGEP->NombreArticles(), 0u);
  EXPECT_EQ(Base->FSalleGEP->NombreArticles(), 1u);
  // A single clearing, that of the start: the one that follows an abandoned reading did not take
  // place.
  EXPECT_EQ(Actions.Vidages, std::vector<uint16_t>{ModeGEPConstruireBase});
}

// Needs no fixture, since the function works on its two arguments alone: a text and a version.
TEST(ModaliteElectionGEP, LaPremiereLettreDePRGELESeulementEnGEP9EtGEP13) {
  using M = TypeModaliteDElection;
  using V = TypeVersionImportGEP;
  // "Fac" shows that the first letter decides. An empty text and an unknown letter give
  // SansModalite, which is distinct from Sans, the value of "S"; and "O", Obligatoire for GEP13,
  // gives SansModalite for the two GEP8 versions.
  const struct {
    const char* Texte;
    V Version;
    M Modalite;
  } cas[] = {{"S", V::GEP9, M::Sans},         {"O", V::GEP13, M::Obligatoire}, {"Fac", V::GEP9, M::Facultative},
             {"N", V::GEP9, M::Normale},      {"X", V::GEP13, M::Extra},       {"", V::GEP9, M::SansModalite},
             {"Z", V::GEP9, M::SansModalite}, {"O", V::GEP8, M::SansModalite}, {"O", V::GEP8NGM, M::SansModalite}};
  for (const auto& c : cas) EXPECT_EQ(ModaliteDElectionGEP(c.Texte, c.Version), c.Modalite) << c.Texte;
}

}  // namespace NV_FICHIER
}  // namespace nv

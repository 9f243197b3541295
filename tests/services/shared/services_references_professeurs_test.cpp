// The eight services around the teachers over a product base with the shared part of its local proxy
// lists: their interfaces against their method tables, their rows and rights, the inspectors' local
// interface reached here and refused to a peer; a deleted profile's teachers moved to profile 1 (a
// refusal undoing all), a deleted grade, function or modality cleared on its teachers, the inspector's
// academy login made with it in one transaction and its deletion with what it owns; a room's
// availabilities dropped when it joins a group and copied back when it leaves (a recording double of the
// availabilities' service writing the product's table), the priorities renumbered, rooms moved to another
// group, and a refused move that keeps everything; a national teacher's deletion through its dependents.
#include "services/shared/services_references_professeurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/requetes_authentifiant.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_fonctions.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using Q = TypeDroitQuoi;

// "Nom(A, B) -> IResultat" for each method of the interface, in slot order.
template <class I>
std::vector<std::string> Signatures() {
  // Built from the declared method table, so the text shows what the table holds: a method whose
  // result sits at IndiceResultat ends in " -> IResultat", one without a result has no suffix.
  std::vector<std::string> signatures;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<I>().Methodes) {
    std::string texte = m.Nom + "(";
    // The walk starts at PremierDeclare, so parameters placed before it in the table stay out of
    // the text. The result slot is skipped wherever it stands, since it is written after the
    // closing bracket instead.
    for (size_t i = static_cast<size_t>(m.PremierDeclare); i < m.Parametres.size(); ++i) {
      if (static_cast<int32_t>(i) == m.IndiceResultat) continue;
      // The last character decides on the comma, not the index: the first parameter printed may
      // not be the first of the table. After "Creer(" no comma is added; after "Creer(ANom" one
      // is.
      if (texte.back() != '(') texte += ", ";
      texte += m.Parametres[i].Nom;
    }
    texte += ")";
    if (m.IndiceResultat >= 0) texte += " -> IResultat";
    signatures.push_back(texte);
  }
  return signatures;
}

// Puts a proxy to the double in the list under the interface's IID, so that a service looking that
// interface up in the list reaches the double. The list is handed a plain pointer to an object
// owned by the caller.
template <class I>
void Enregistrer(TListeProxiesServicesInvocables* AListe, I* ADouble) {
  AListe->SetProxy(I::IID, NouveauProxy(I::IID, ADouble));
}

// The availabilities' service: each call noted, then made in the product's table (the copy as new rows
// of the destination).
class TDisponibilitesEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceDisponibilite> {
  NV_CLASSE(TDisponibilitesEssai, TObjetInterfacable)
 public:
  TDisponibilitesEssai() : TObjetInterfacable(false) {}
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, O AOption) override {
    // The note is written before the table is touched, so a call whose deletion throws is still
    // recorded. Rows 4 and 5 with option 0 give "SupprimerTableau 4 5 option 0".
    std::string texte = "SupprimerTableau";
    for (uint32_t n : ANumeros) texte += " " + std::to_string(n);
    Appels.push_back(texte + " option " + std::to_string(static_cast<int>(AOption)));
    for (uint32_t n : ANumeros) Table->DetruireCS(n);
    // A null result stands for success here, as it does for the callers that check a result with
    // EXPECT_FALSE.
    return nullptr;
  }
  IPtr<IResultat> CopierArticle(TypeGenreArticleDispo AGenre, uint32_t ASource, uint32_t ADestination,
                                O AOption) override {
    Appels.push_back("CopierArticle " + std::to_string(ASource) + " -> " + std::to_string(ADestination) + " option " +
                     std::to_string(static_cast<int>(AOption)));
    for (uint32_t n : Table->NumerosArticlesDArticleNumeroEtGenre(ASource, AGenre)) {
      TypeDisponibilite copie = Table->Get(n);
      // The record read from the source is reused whole, places and kind included. Its Ident is
      // cleared so that the new row does not carry the identifier of the row it was copied from,
      // and its owner becomes the destination.
      copie.Ident = 0;
      copie.NumeroArticle = ADestination;
      Table->CreerCS(copie);
    }
    return nullptr;
  }
  // Not owned. It must be set before the first call, which the fixture's constructor does; both
  // methods use it without a null check.
  TXiDisponibilite* Table = nullptr;
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // The service's interface is tried first, then those of the base class, so the object still
    // answers for its ordinary interfaces.
    return TrouverInterface<IServiceDisponibilite>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The teachers' service as a profile's deletion calls it: each move made, the Nth refused when asked.
class TProfesseursRefusant : public TObjetInterfacable, public virtual TNonAttendu<IServiceProfesseur> {
  NV_CLASSE(TProfesseursRefusant, TObjetInterfacable)
 public:
  TProfesseursRefusant() : TObjetInterfacable(false) {}
  void ModifierAutorisation(uint32_t AProfesseur, uint32_t AProfil) override {
    // Counted before the comparison: with RefuserAuAppel at 2, the first call writes its teacher
    // and the second throws before reading or writing anything. At 0 no call is refused, because
    // the counter is already 1 at the first comparison.
    if (++Appels == RefuserAuAppel) throw EResultat(IPtr<IResultat>(nv::Creer<TResultatBaseModificationImpossible>()));
    // The whole record is read, changed in one field and written back, so the teacher's other
    // fields keep their values.
    TypeProfesseur p = Base->FProfesseur->Get(AProfesseur);
    p.NumeroAutorisation = AProfil;
    Base->FProfesseur->ModifierCS(AProfesseur, p);
  }
  // Set by the test before the double is registered; a call that is not refused reads it without a
  // check.
  TBaseXiDrv* Base = nullptr;
  int Appels = 0;
  // Rank of the call to refuse, counted from 1; 0 refuses none.
  int RefuserAuAppel = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceProfesseur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The national teacher's dependents in the product's tables: each call noted, then made.
class TServicesGEPEssai : public TObjetInterfacable,
                          public virtual TNonAttendu<IServiceServiceGEP>,
                          public virtual TNonAttendu<IServiceRelationProfesseurProfesseurGEP> {
  NV_CLASSE(TServicesGEPEssai, TObjetInterfacable)
 public:
  TServicesGEPEssai() : TObjetInterfacable(false) {}
  // The relations' and the services' array deletions alike: each deletes from the next table of
  // Tables, in the order the test expects the calls.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, O) override {
    Appels.push_back("SupprimerTableau " + Liste(ANumeros));
    // With no table queued, the call is noted and reported as a success, and nothing is deleted.
    if (Tables.empty()) return nullptr;
    TXiClientServeur_* table = Tables.front();
    // Taken off the queue before the rows are deleted, so the next call finds its own table at the
    // front.
    Tables.erase(Tables.begin());
    for (uint32_t n : ANumeros) table->DetruireCS_(n);
    return nullptr;
  }
  // Unlinks without deleting: each relation stays in its table with its national teacher set to 0.
  // Tables is not consulted, because this method belongs to one interface and its table is known.
  IPtr<IResultat> DeferencerGEPTableau(const TCardinalDynArray& ANumeros, O) override {
    Appels.push_back("DeferencerGEPTableau " + Liste(ANumeros));
    for (uint32_t n : ANumeros) {
      TypeRelationProfesseurProfesseurGEP r = Base->FRelationProfesseurProfesseurGEP->Get(n);
      r.NumeroProfesseurGEP = 0;
      Base->FRelationProfesseurProfesseurGEP->ModifierCS(n, r);
    }
    return nullptr;
  }
  static std::string Liste(const TCardinalDynArray& ANumeros) {
    std::string texte;
    // The separator goes before each number but the first: 4 and 5 give "4 5". An empty array
    // gives an empty text. The brackets around the condition are needed, as + binds more tightly
    // than ?:.
    for (uint32_t n : ANumeros) texte += (texte.empty() ? "" : " ") + std::to_string(n);
    return texte;
  }
  // Used by DeferencerGEPTableau; to be set before that method can be called.
  TBaseXiZYV* Base = nullptr;
  // Tables for the coming SupprimerTableau calls, front first, each used once. The test refills
  // the list before every deletion it makes.
  std::vector<TXiClientServeur_*> Tables;
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // Both service interfaces lead to this same object, so calls made through either land in one
    // Appels list and their relative order can be checked.
    return TrouverInterface<IServiceServiceGEP>(this, iid, obj) ||
           TrouverInterface<IServiceRelationProfesseurProfesseurGEP>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace NV_FICHIER

// Each test gets its own product base and proxy list in S, and makes its records with the helpers
// below. Records are prepared and read back mostly in the tables themselves, while the action
// under test goes through a service, so a check does not depend on the service it checks.
class ServicesReferencesProfesseurs : public ::testing::Test {
 protected:
  // The body runs once every member is built, so B() may be used although S is declared after the
  // double. Only the availabilities' double is registered for every test; the other two are put in
  // the list by the tests that need them.
  ServicesReferencesProfesseurs() {
    Disponibilites.Table = B()->FDisponibilite;
    Enregistrer<IServiceDisponibilite>(S.Liste.get(), &Disponibilites);
  }

  TBaseXiZYV* B() { return S.B.operator->(); }
  template <class I>
  IPtr<I> Service() {
    return S.Service<I>();
  }
  uint32_t Professeur() { return F.Creer("TXiProfesseur", true); }
  TypeProfesseur Lire(uint32_t AProfesseur) { return B()->FProfesseur->Get(AProfesseur); }
  // Reads a copy, lets the caller alter it, then writes the whole record back through the table.
  // No service is involved, so a test can put a teacher in any state it needs without meeting a
  // service's rules.
  void Changer(uint32_t AProfesseur, const std::function<void(TypeProfesseur&)>& AChanger) {
    TypeProfesseur p = Lire(AProfesseur);
    AChanger(p);
    B()->FProfesseur->ModifierCS(AProfesseur, p);
  }
  // A profile of that label and origin, made through the service as a new base makes its own.
  uint32_t Profil(const std::string& ALibelle, TypeOrigineCreationAutorisationProfesseur AOrigine =
                                                   TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur) {
    // Zeroed, then filled by the table's own initialisation; the label and origin must be set
    // after that call.
    TypeAutorisationProfesseur p{};
    B()->FAutorisationProfesseur->InitialiserArticle(p);
    p.Libelle = ALibelle;
    p.OrigineCreation = AOrigine;
    uint32_t n = 0;
    // A null result means success, so EXPECT_FALSE on the returned pointer is the check that the
    // service reported no error. The same reading holds for the other IResultat checks in these
    // tests.
    EXPECT_FALSE(Service<IServiceAutorisationProfesseur>()->CreerSurModele(p, n));
    return n;
  }
  // The profile 1 of the base, made when it has none.
  uint32_t Profil1() {
    // The lookup answers 0 when the base has no such profile, which falls through to the creation.
    // Calling this twice in a test therefore does not make a second one.
    if (const uint32_t n = B()->FAutorisationProfesseur->NumeroProfil1()) return n;
    return Profil("Profil 1 essai", TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1);
  }
  uint32_t Salle() { return F.Creer("TXiSalle", true); }
  // Writes a row straight into the table for a single place, beginning and end being the same. The
  // availabilities' double is not called, so these rows add nothing to its Appels.
  uint32_t Disponibilite(uint32_t ASalle, uint32_t APlace) {
    TypeDisponibilite d{};
    B()->FDisponibilite->InitialiserArticle(d);
    d.GenreArticle = TypeGenreArticleDispo::GA_Salle;
    d.NumeroArticle = ASalle;
    d.PlaceDebut = d.PlaceFin = APlace;
    d.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteDure;
    return B()->FDisponibilite->CreerCS(d);
  }
  // The places of the room's own availabilities, in order.
  std::vector<uint32_t> Places(uint32_t ASalle) {
    // Sorted because the order in which the table lists the rows, copies among them, is not what
    // the tests are about: rows at 7 then 3 come back as 3, 7. An empty list means the room has no
    // row of its own.
    std::vector<uint32_t> places;
    for (uint32_t n :
         B()->FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(ASalle, TypeGenreArticleDispo::GA_Salle))
      places.push_back(B()->FDisponibilite->Get(n).PlaceDebut);
    std::sort(places.begin(), places.end());
    return places;
  }
  // Goes through the real service, so the room's own availabilities are dropped as a side effect
  // of joining. A test that wants a room in a group with rows of its own has to add them
  // afterwards.
  uint32_t Relation(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite) {
    uint32_t n = 0;
    Service<IServiceRelationSalles>()->Creer(AGroupe, ASalle, APriorite, n);
    return n;
  }
  uint32_t Priorite(uint32_t ARelation) { return B()->FRelationSalles->Get(ARelation).PrioriteSalle; }

  // The doubles outlive the list that holds their proxies.
  TDisponibilitesEssai Disponibilites;
  // Stays idle until a test gives it a base, a rank to refuse and a place in the list.
  TProfesseursRefusant ProfesseursRefusant;
  TServicesGEPEssai ServicesGEP;
  // Holds the base and the proxy list, built with the real services. It stands after the doubles
  // so that it is destroyed before them.
  TServicesPartagesEssai S;
  // Its initialiser takes the base out of S, so it must stay declared after S: members are built
  // in the order of their declaration.
  TFabriqueArticles F{*static_cast<TBaseXi*>(S.B.operator->()), JeuZYV()};
};

// Whole lists are compared, so a method added, removed, moved or renamed, a parameter out of place
// or a result gained or lost makes the test fail. The GUIDs are written out literally rather than
// taken from the interfaces, as both sides of a call must agree on them.
TEST_F(ServicesReferencesProfesseurs, EachInterfaceHoldsItsMethodsInSlotOrderUnderItsGuid) {
  EXPECT_EQ(IServiceProfesseurGEP::IID, Guid("{136B2BC1-DB5A-4A70-A113-3CA320F47A46}"));
  EXPECT_EQ(Signatures<IServiceProfesseurGEP>(),
            (std::vector<std::string>{
                "CreerSurModele(AProfesseurGEP, ANumeroCree)", "Supprimer(ANumeroProfesseurGEP, ADeleteRelationsGEP)",
                "SupprimerTableau(ATableauProfesseursGEP, ADeleteRelationsGEP, AOption) -> IResultat",
                "ModifierDisciplineSconet(ANumeroProfesseurGEP, ANumeroDiscipline)",
                "ModifierNom(ANumeroProfesseurGEP, ANom)", "ModifierPrenom(ANumeroProfesseurGEP, APrenom)",
                "ModifierTraite(ANumeroProfesseurGEP, ATraite)",
                "ModifierTraiteTableau(ATableauProfesseursGEP, ATraite, AOption) -> IResultat",
                "ModifierEtablissementBase(ANumeroProfesseurGEP, ANumeroEtablissementBase)"}));
  EXPECT_EQ(IServiceProfesseurHistorique::IID, Guid("{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}"));
  EXPECT_EQ(Signatures<IServiceProfesseurHistorique>(),
            (std::vector<std::string>{"Creer(ANom, APrenom, ANumeroCivilite, ANumeroCree) -> IResultat",
                                      "Supprimer(ANumeroProfesseurHistorique) -> IResultat",
                                      "SupprimerTableau(ATableauProfesseursHistoriques, AOption) -> IResultat"}));
  EXPECT_EQ(IServiceAutorisationProfesseur::IID, Guid("{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}"));
  EXPECT_EQ(Signatures<IServiceAutorisationProfesseur>(),
            (std::vector<std::string>{
                "CreerSurModele(AAutorisationProfesseur, ANumeroCree) -> IResultat",
                "ModifierSurModele(ANumeroAutorisationProfesseur, AAutorisationProfesseur) -> IResultat",
                "ModifierLibelle(ANumeroAutorisationProfesseur, ALibelle) -> IResultat",
                "Supprimer(ANumeroAutorisationProfesseur) -> IResultat",
                "SupprimerTableau(ATableauAutorisationsProfesseur, AOption) -> IResultat",
                "ModifierOptionsDeconnexionAutomatique(ANumeroAutorisationProfesseur, AActive, ADelai) -> IResultat"}));
  // The methods of this interface, like those for grades, statuses and modalities, carry no
  // IResultat: a refusal reaches the caller as an exception, and the number made comes back
  // through the last parameter.
  EXPECT_EQ(IServiceFonctionProf::IID, Guid("{03824899-2966-4E65-B15C-9917DF15E18D}"));
  EXPECT_EQ(Signatures<IServiceFonctionProf>(),
            (std::vector<std::string>{
                "CreerSurModele(AFonctionProf, ANumeroCree)", "Creer(AOrigineCreation, ALibelle, ANumeroCree)",
                "Supprimer(ANumeroFonctionProf)", "ModifierLibelle(ANumeroFonctionProf, ALibelle)"}));
  EXPECT_EQ(IServiceGrade::IID, Guid("{971DCD28-F38C-49A1-A3D3-57EF0189B288}"));
  EXPECT_EQ(Signatures<IServiceGrade>(),
            (std::vector<std::string>{"CreerSurModele(AGrade, ANumeroCree)", "Creer(ALibelle, ANumeroCree)",
                                      "Supprimer(ANumeroGrade)", "ModifierLibelle(ANumeroGrade, ALibelle)"}));
  EXPECT_EQ(IServiceStatut::IID, Guid("{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}"));
  EXPECT_EQ(
      Signatures<IServiceStatut>(),
      (std::vector<std::string>{"CreerSurModele(AStatut, ANumeroCree)",
                                "Creer(ALibelle, AStatut, AOrigineCreation, ANumeroCree)", "Supprimer(ANumeroStatut)",
                                "ModifierLibelle(ANumeroStatut, ALibelle)", "ModifierStatut(ANumeroStatut, AStatut)"}));
  EXPECT_EQ(IServiceModaliteService::IID, Guid("{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}"));
  EXPECT_EQ(Signatures<IServiceModaliteService>(),
            (std::vector<std::string>{"CreerSurModele(AModaliteService, ANumeroCree)", "Creer(ALibelle, ANumeroCree)",
                                      "Supprimer(ANumeroModaliteService)",
                                      "ModifierLibelle(ANumeroModaliteService, ALibelle)"}));
  EXPECT_EQ(IServiceInspecteurPedagogique::IID, Guid("{73D19CB4-A67B-4991-850F-D4416ACB46E9}"));
  EXPECT_EQ(Signatures<IServiceInspecteurPedagogique>(),
            (std::vector<std::string>{
                "CreerSurModele(AInspecteurPedagogique, ANumeroCree) -> IResultat",
                "CreerSurModeleAvecCoordonnees(AInspecteurPedagogique, ACoordonnees, ANumeroCree) -> IResultat",
                "Creer(ANom, APrenom, ANumeroCree) -> IResultat",
                "ModifierCivilite(ANumeroInspecteurPedagogique, ANumeroCivilite) -> IResultat",
                "ModifierCiviliteTableau(ATableauInspecteurPedagogique, ANumeroCivilite, AOption) -> IResultat",
                "ModifierNom(ANumeroInspecteurPedagogique, ANom) -> IResultat",
                "ModifierPrenom(ANumeroInspecteurPedagogique, APrenom) -> IResultat",
                "ModifierLoginSelonModeTableau(ATableauInspecteurPedagogique, AMode, AOption) -> IResultat",
                "AffecterMotDePasseAleatoireTableau(ATableauInspecteurPedagogique, AOption) -> IResultat",
                "ModifierCoordonnees(ANumeroInspecteurPedagogique, ACoordonnees) -> IResultat",
                "ModifierAuthentifiant(ANumeroInspecteurPedagogique, AAuthentifiant, AActualiserDate) -> IResultat",
                "ModifierAuthentifiantCAS(ANumeroInspecteurPedagogique, AAuthentifiantCAS, AActualiserDate) -> "
                "IResultat",
                "Supprimer(ANumeroInspecteurPedagogique) -> IResultat",
                "SupprimerTableau(ATableauInspecteurPedagogique, AOption) -> IResultat"}));
  // Only the GUID is compared here; the behaviour of this interface has a test of its own.
  EXPECT_EQ(IServiceInspecteurPedagogiqueInterne::IID, Guid("{B41E6E95-B7EE-4EF3-A085-762DAB67BD04}"));
  EXPECT_EQ(IServiceRelationSalles::IID, Guid("{60117620-A6D4-4D8E-A37C-32E2F894FBD8}"));
  EXPECT_EQ(
      Signatures<IServiceRelationSalles>(),
      (std::vector<std::string>{
          "CreerSurModele(ARelationSalles, ANumeroCree)", "Creer(ANumeroGroupe, ANumeroSalle, APriorite, ANumeroCree)",
          "Supprimer(ANumeroRelationSalles)", "SupprimerTableau(ATableauRelationsSalles, AOption) -> IResultat",
          "ModifierPrioriteSalleRelationSalle(ANumeroRelationSalles, APriorite)",
          "MiseAJourPrioriteTableau(ATableauRelationSalles, AOption) -> IResultat",
          "RaccrochementGroupeTableau(ATableauRelationSalles, ANumeroGroupe, APrioriteMax, AOption) -> "
          "IResultat"}));
}

TEST_F(ServicesReferencesProfesseurs, EachServiceIsTheRealClassInItsRowWithItsSubjects) {
  // The subject is the one the interface's methods fall under by default; the list holds the
  // methods whose subject is checked by name.
  struct Cas {
    const char* classe;
    TGUID guid;
    TypeDroitQuoi sujet;
    std::vector<std::pair<const char*, TypeDroitQuoi>> methodes;
  };
  // The inspectors' row shows why subjects are looked up by method: renaming an inspector falls
  // under DQ_Professeurs_InfoProfessionnel, while changing the login needs DQ_Login and drawing
  // passwords needs DQ_MDP. An empty list means that just the interface's own subject is compared.
  const std::vector<Cas> cas = {
      {"TServiceProfesseurGEP", IServiceProfesseurGEP::IID, Q::DQ_ProfesseurGEP, {{"Supprimer", Q::DQ_ProfesseurGEP}}},
      {"TServiceProfesseurHistorique", IServiceProfesseurHistorique::IID, Q::DQ_Professeurs_InfoProfessionnel, {}},
      {"TServiceAutorisationProfesseur", IServiceAutorisationProfesseur::IID, Q::DQ_AffectionProfilProfesseur, {}},
      {"TServiceFonctionProf", IServiceFonctionProf::IID, Q::DQ_Professeurs_InfoProfessionnel, {}},
      {"TServiceGrade", IServiceGrade::IID, Q::DQ_Professeurs_InfoProfessionnel, {}},
      {"TServiceModaliteService", IServiceModaliteService::IID, Q::DQ_Professeurs_InfoProfessionnel, {}},
      {"TServiceStatut", IServiceStatut::IID, Q::DQ_Parametre, {}},
      {"TServiceInspecteurPedagogique",
       IServiceInspecteurPedagogique::IID,
       Q::DQ_Professeurs_InfoProfessionnel,
       {{"ModifierNom", Q::DQ_Professeurs_InfoProfessionnel},
        {"ModifierAuthentifiant", Q::DQ_Login},
        {"AffecterMotDePasseAleatoireTableau", Q::DQ_MDP}}},
      {"TServiceRelationSalles", IServiceRelationSalles::IID, Q::DQ_GroupeSalle, {}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    // Looked up by GUID, as a caller would do it; the rest of the case reads through this proxy,
    // hence the ASSERT on the next line.
    IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(c.guid);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), 10u);
    IPtr<IInterface> impl;
    S.Liste->ServiceDuProxy(c.guid, impl);
    EXPECT_EQ(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(c.guid);
    // Stops the test for want of a row, because the checks that follow dereference the pointer.
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Classe, c.classe);
    EXPECT_EQ(droits->Sujet, c.sujet);
    for (const auto& [methode, sujet] : c.methodes)
      EXPECT_EQ(TDroitsServices::SujetDe(*droits, methode), sujet) << methode;
    // Every method's action is known, so that no call is refused for want of one.
    for (const TMethodeDeclaree& m : droits->Interface->Methodes)
      EXPECT_TRUE(TDroitsServices::ActionDe(*droits, m.Nom)) << m.Nom;
  }
}

TEST_F(ServicesReferencesProfesseurs, TheInspectorsLocalInterfaceAnswersHereAndIsRefusedToAPeer) {
  IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(IServiceInspecteurPedagogiqueInterne::IID);
  ASSERT_TRUE(proxy);
  // The services open to a client have visibility 10 in the test above; this one must show the
  // local value instead.
  EXPECT_EQ(proxy->GetVisibilite(), VisibiliteLocale);
  TMemoryStream flux;
  try {
    // The stream is empty and the second argument null, so nothing here could be carried out. The
    // check on the message below makes sure that the call was turned away as a remote one and did
    // not fail for some other reason.
    proxy->InvoquerLocalement(3, nullptr, flux);
    ADD_FAILURE() << "a remote call was taken";
  } catch (const EServiceInvocable& e) {
    EXPECT_STREQ(e.what(), MsgInvocationDistanteInterdite);
  }
  // No rights row exists for this interface, in keeping with its being closed to remote calls.
  EXPECT_EQ(TDroitsServices::Chercher(IServiceInspecteurPedagogiqueInterne::IID), nullptr);

  // Here: an inspector that a teacher refers to may still be deleted (its teachers lose it).
  uint32_t inspecteur = 0;
  EXPECT_FALSE(Service<IServiceInspecteurPedagogique>()->Creer("Durand", "Marie", inspecteur));
  const uint32_t professeur = Professeur();
  IPtr<IServiceInspecteurPedagogiqueInterne> interne = Service<IServiceInspecteurPedagogiqueInterne>();
  // Both flags start at true so that the two EXPECT_FALSE below prove the method wrote them;
  // starting at false, they would pass even if it had left them alone.
  bool reference = true;
  bool nonSupprimable = true;
  EXPECT_TRUE(interne->InfosSuppression(inspecteur, reference, nonSupprimable));
  EXPECT_FALSE(reference);
  EXPECT_FALSE(nonSupprimable);
  // The link is written in the teacher's record, so the second query must find the reference by
  // looking at the teachers. Being referred to turns the first flag on and leaves the second off.
  Changer(professeur, [&](TypeProfesseur& p) { p.NumeroInspecteur = inspecteur; });
  EXPECT_TRUE(interne->InfosSuppression(inspecteur, reference, nonSupprimable));
  EXPECT_TRUE(reference);
  EXPECT_FALSE(nonSupprimable);
}

TEST_F(ServicesReferencesProfesseurs, ADeletedProfilesTeachersMoveToProfile1) {
  // Made sure of before the deletion, since its number is the one the teachers are expected to
  // receive.
  const uint32_t profil1 = Profil1();
  ASSERT_NE(profil1, 0u);
  const uint32_t profil = Profil("Vacataires");
  const uint32_t a = Professeur();
  const uint32_t b = Professeur();
  // The control: a teacher who never had the deleted profile must come out unchanged.
  const uint32_t autre = Professeur();
  Changer(a, [&](TypeProfesseur& p) { p.NumeroAutorisation = profil; });
  Changer(b, [&](TypeProfesseur& p) { p.NumeroAutorisation = profil; });
  // Read from the record instead of assumed, because the factory chose the value.
  const uint32_t profilAutre = Lire(autre).NumeroAutorisation;

  // Two teachers hold the profile, so the move is checked for more than the first one found.
  EXPECT_FALSE(Service<IServiceAutorisationProfesseur>()->Supprimer(profil));
  EXPECT_FALSE(B()->FAutorisationProfesseur->Existe(profil));
  EXPECT_EQ(Lire(a).NumeroAutorisation, profil1);
  EXPECT_EQ(Lire(b).NumeroAutorisation, profil1);
  EXPECT_EQ(Lire(autre).NumeroAutorisation, profilAutre);

  // Profile 1 itself is a default record, refused before anything.
  try {
    // The refusal comes as an exception carrying a result, not as a returned result, so the line
    // after the call is reached only if the deletion went through.
    Service<IServiceAutorisationProfesseur>()->Supprimer(profil1);
    ADD_FAILURE() << "profile 1 deleted";
  } catch (const EResultat& e) {
    EXPECT_STREQ(e.what(), "Le traitement n'est pas autorisé sur un article par défaut");
  }
  EXPECT_TRUE(B()->FAutorisationProfesseur->Existe(profil1));
}

TEST_F(ServicesReferencesProfesseurs, ATeacherRefusingItsNewProfileUndoesTheWholeDeletion) {
  Profil1();
  const uint32_t profil = Profil("Remplacants");
  const uint32_t a = Professeur();
  const uint32_t b = Professeur();
  Changer(a, [&](TypeProfesseur& p) { p.NumeroAutorisation = profil; });
  Changer(b, [&](TypeProfesseur& p) { p.NumeroAutorisation = profil; });
  ProfesseursRefusant.Base = B();
  // The second move is the one refused, so that the first teacher has already been written when
  // the failure comes. A refusal at the first call would leave nothing to undo and the checks
  // below would prove little.
  ProfesseursRefusant.RefuserAuAppel = 2;
  // Done after the profiles and teachers are ready; from here the list answers for
  // IServiceProfesseur with the double.
  Enregistrer<IServiceProfesseur>(S.Liste.get(), &ProfesseursRefusant);

  EXPECT_THROW(Service<IServiceAutorisationProfesseur>()->Supprimer(profil), EResultat);
  // Exactly two: both teachers were tried, and nothing was called again after the refusal.
  EXPECT_EQ(ProfesseursRefusant.Appels, 2);
  EXPECT_TRUE(B()->FAutorisationProfesseur->Existe(profil));
  // Whichever of the two was moved first, both must be back on the old profile, so the test does
  // not depend on the order in which the service takes them.
  EXPECT_EQ(Lire(a).NumeroAutorisation, profil);
  EXPECT_EQ(Lire(b).NumeroAutorisation, profil);
}

TEST_F(ServicesReferencesProfesseurs, AProfileIsReplacedOnlyUnderItsOwnIdentAndItsDisconnectionAlwaysSet) {
  const uint32_t profil1 = Profil1();
  const uint32_t profil = Profil("Stagiaires");
  IPtr<IServiceAutorisationProfesseur> service = Service<IServiceAutorisationProfesseur>();
  // The copy carries the profile's own Ident, which is why the first replacement is accepted.
  TypeAutorisationProfesseur modele = B()->FAutorisationProfesseur->Get(profil);
  modele.Libelle = "Stagiaires 2";
  EXPECT_FALSE(service->ModifierSurModele(profil, modele));
  EXPECT_EQ(B()->FAutorisationProfesseur->Get(profil).Libelle, "Stagiaires 2");
  // Now the record claims to be profile 1 while it is addressed to another number. The label
  // changes too, so that a refusal which still wrote the record would show below.
  modele.Ident = B()->FAutorisationProfesseur->Get(profil1).Ident;
  modele.Libelle = "Autre";
  EXPECT_THROW(service->ModifierSurModele(profil, modele), EExceptionModificationIdent);
  EXPECT_EQ(B()->FAutorisationProfesseur->Get(profil).Libelle, "Stagiaires 2");

  // The disconnection of the predefined profile may be set; its label may not.
  EXPECT_FALSE(service->ModifierOptionsDeconnexionAutomatique(profil1, false, 600));
  EXPECT_FALSE(B()->FAutorisationProfesseur->Get(profil1).DeconnexionAuto);
  EXPECT_EQ(B()->FAutorisationProfesseur->Get(profil1).DelaiDeconnexion, 600u);
  // Shows that the protection of a predefined profile depends on the method called, not on the
  // record alone.
  EXPECT_THROW(service->ModifierLibelle(profil1, "Autre"), EResultat);
}

TEST_F(ServicesReferencesProfesseurs, ADeletedLabelLeavesItsTeachersWithNone) {
  // One row per kind of label, so that a single loop can check all three. The pointer to member
  // names the teacher's field that refers to the label, and is used both to set it and to read it
  // back.
  struct Cas {
    const char* nom;
    std::function<uint32_t()> creer;
    std::function<void(uint32_t)> supprimer;
    uint32_t TypeProfesseur::*champ;
    std::function<bool(uint32_t)> existe;
  };
  const std::vector<Cas> cas = {
      {"grade",
       [&] {
         uint32_t n = 0;
         Service<IServiceGrade>()->Creer("Certifie essai", n);
         return n;
       },
       [&](uint32_t n) { Service<IServiceGrade>()->Supprimer(n); }, &TypeProfesseur::NumeroGrade,
       [&](uint32_t n) { return B()->FGrade->Existe(n); }},
      {"fonction",
       [&] {
         uint32_t n = 0;
         Service<IServiceFonctionProf>()->Creer(TypeOrigineCreationFonctionProf::OCFP_Utilisateur, "Tuteur essai", n);
         return n;
       },
       [&](uint32_t n) { Service<IServiceFonctionProf>()->Supprimer(n); }, &TypeProfesseur::NumeroFonctionProf,
       [&](uint32_t n) { return B()->FFonctionProf->Existe(n); }},
      {"modalite",
       [&] {
         uint32_t n = 0;
         Service<IServiceModaliteService>()->Creer("Mi-temps essai", n);
         return n;
       },
       [&](uint32_t n) { Service<IServiceModaliteService>()->Supprimer(n); }, &TypeProfesseur::NumeroModaliteService,
       [&](uint32_t n) { return B()->FModaliteService->Existe(n); }}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t libelle = c.creer();
    // A number of 0 means no label. Going on with it would make the final checks on the teachers
    // pass without proving anything.
    ASSERT_NE(libelle, 0u);
    const uint32_t a = Professeur();
    const uint32_t b = Professeur();
    // Reads as p.*(c.champ), since the member access binds more tightly than the pointer to
    // member: for the first case this sets p.NumeroGrade.
    Changer(a, [&](TypeProfesseur& p) { p.*c.champ = libelle; });
    Changer(b, [&](TypeProfesseur& p) { p.*c.champ = libelle; });
    c.supprimer(libelle);
    EXPECT_FALSE(c.existe(libelle));
    // The teachers remain and their field falls to 0, the value for none. With a field left as it
    // was they would refer to a record that no longer exists.
    EXPECT_EQ(Lire(a).*c.champ, 0u);
    EXPECT_EQ(Lire(b).*c.champ, 0u);
  }
}

TEST_F(ServicesReferencesProfesseurs, ALabelKeepsItsFirst25CharactersAndAPredefinedOneStays) {
  uint32_t grade = 0;
  Service<IServiceGrade>()->Creer("Professeur certifie hors classe", grade);
  // The cut counts characters and does not trim: "Professeur" (10), a space, "certifie" (8), a
  // space, "hors" (4) and a last space make 25, so the trailing space is kept.
  EXPECT_EQ(static_cast<std::string>(B()->FGrade->Get(grade).Libelle), "Professeur certifie hors ");
  Service<IServiceGrade>()->ModifierLibelle(grade, "Agrege");
  EXPECT_EQ(static_cast<std::string>(B()->FGrade->Get(grade).Libelle), "Agrege");

  TypeGrade predefini{};
  B()->FGrade->InitialiserArticle(predefini);
  predefini.Libelle = "PEGC essai";
  // This origin is what sets the record apart from one made by a user; creating it through the
  // service is accepted, deleting it is not.
  predefini.OrigineCreation = TypeOrigineCreationGrade::OCG_Pre_PEGC;
  uint32_t pegc = 0;
  Service<IServiceGrade>()->CreerSurModele(predefini, pegc);
  EXPECT_THROW(Service<IServiceGrade>()->Supprimer(pegc), EResultat);
  EXPECT_TRUE(B()->FGrade->Existe(pegc));
  // Number 0 refers to no record and is refused with an exception of its own, different from the
  // one for a predefined label.
  EXPECT_THROW(Service<IServiceFonctionProf>()->Supprimer(0), EExceptionArticleInexistant);
}

// A user's status is made, renamed (50 characters kept), changed and deleted, its teachers given the
// predefined definitive status; the two predefined statuses may be neither changed nor deleted.
TEST_F(ServicesReferencesProfesseurs, ADeletedStatusGivesItsTeachersTheDefinitiveOne) {
  using OS = TypeOrigineCreationStatutProfesseur;
  using ST = TypeStatutProfesseur;
  IPtr<IServiceStatut> service = Service<IServiceStatut>();
  // The lookup gives 0 when the base holds no definitive status, in which case the next line makes
  // one; otherwise the existing one is used and no second one is added.
  uint32_t definitif = B()->FStatut->NumeroArticleStatutDefinitif(), provisoire = 0;
  if (definitif == 0) service->Creer("Titulaire essai", ST::STP_Definitif, OS::OCST_Pre_Definitif, definitif);
  service->Creer("Stagiaire essai", ST::STP_Provisoire, OS::OCST_Pre_Provisoire, provisoire);
  // Making the provisional status must not change which one the lookup finds, because the checks
  // on the teachers rely on that number.
  ASSERT_EQ(B()->FStatut->NumeroArticleStatutDefinitif(), definitif);
  uint32_t statut = 0;
  // Sixty characters in, fifty kept: this label has a longer limit than the 25 of a grade.
  service->Creer(std::string(60, 'C'), ST::STP_Provisoire, OS::OCST_Utilisateur, statut);
  EXPECT_EQ(static_cast<std::string>(B()->FStatut->Get(statut).Libelle), std::string(50, 'C'));
  service->ModifierLibelle(statut, "Contractuel");
  // Moves the status away from STP_Provisoire, its value at creation, so that the change can be
  // seen when read back.
  service->ModifierStatut(statut, ST::STP_Aucun);
  EXPECT_EQ(static_cast<std::string>(B()->FStatut->Get(statut).Libelle), "Contractuel");
  EXPECT_EQ(B()->FStatut->Get(statut).Statut, ST::STP_Aucun);

  const uint32_t a = Professeur(), b = Professeur();
  for (uint32_t p : {a, b}) Changer(p, [&](TypeProfesseur& x) { x.NumeroStatut = statut; });
  service->Supprimer(statut);
  EXPECT_FALSE(B()->FStatut->Existe(statut));
  // Unlike a grade, a function or a modality, a deleted status does not leave 0 behind: the
  // teachers are given the predefined definitive one.
  EXPECT_EQ(Lire(a).NumeroStatut, definitif);
  EXPECT_EQ(Lire(b).NumeroStatut, definitif);

  // Both are still in the base after two refused calls each; the refusals are thrown, as this
  // interface returns no result.
  for (uint32_t predefini : {definitif, provisoire}) {
    EXPECT_THROW(service->Supprimer(predefini), EResultat);
    EXPECT_THROW(service->ModifierLibelle(predefini, "Autre"), EResultat);
    EXPECT_TRUE(B()->FStatut->Existe(predefini));
  }
}

TEST_F(ServicesReferencesProfesseurs, AnInspectorIsMadeWithAnAcademyLoginInOneTransaction) {
  // Worked out before the inspector is made, on the same state of the base that the service will
  // find, then compared with the login that was stored.
  const TypeLoginCrypte attendu = B()->FRequetesAuthentifiant->LoginInitialDeGenreInspecteur(
      "Durand", "Marie", TypeGenreAuthentifiant::GAut_Dravon);
  uint32_t inspecteur = 0;
  EXPECT_FALSE(Service<IServiceInspecteurPedagogique>()->Creer("Durand", "Marie", inspecteur));
  const TypeInspecteurPedagogique lu = B()->FInspecteurPedagogique->Get(inspecteur);
  // Needed before the Get below, which reads the login by this number.
  ASSERT_TRUE(B()->FAuthentifiant->Existe(lu.NumeroAuthentifiant));
  // Creation makes a single login; the CAS one stays at 0 until it is set by its own method.
  EXPECT_EQ(lu.NumeroAuthentifiantCAS, 0u);
  const TypeAuthentifiant login = B()->FAuthentifiant->Get(lu.NumeroAuthentifiant);
  EXPECT_EQ(login.GenreAuthentifiant, TypeGenreAuthentifiant::GAut_Dravon);
  EXPECT_EQ(login.GenreConnexion, TypeGenreConnexion::GConnex_Academie);
  EXPECT_TRUE(LoginsCryptesEgaux(login.Login, attendu));
  // A password is given along with the login; it is decrypted here merely to see that it is not
  // empty.
  EXPECT_FALSE(MotDePasseCrypteVersChaine(login.MotDePasse).empty());

  // A second inspector of the same names is refused by the table and leaves no login behind.
  const uint32_t logins = B()->FAuthentifiant->NombreArticles();
  uint32_t second = 0;
  EXPECT_ANY_THROW(Service<IServiceInspecteurPedagogique>()->Creer("Durand", "Marie", second));
  // The same count as before shows that a refused inspector leaves no orphan login, whichever
  // record the service wrote first.
  EXPECT_EQ(B()->FAuthentifiant->NombreArticles(), logins);

  // A record that holds a live login keeps it: no second login is made.
  TypeInspecteurPedagogique modele{};
  B()->FInspecteurPedagogique->InitialiserArticle(modele);
  modele.Nom = "Petit";
  modele.Prenom = "Jean";
  TypeAuthentifiant propre{};
  B()->FAuthentifiant->InitialiserArticle(propre);
  propre.Login = LoginCrypteDe("PROPRE");
  // Made directly in the table, so the number is live when the model reaches the service.
  modele.NumeroAuthentifiant = B()->FAuthentifiant->CreerCS(propre);
  uint32_t troisieme = 0;
  EXPECT_FALSE(Service<IServiceInspecteurPedagogique>()->CreerSurModele(modele, troisieme));
  EXPECT_EQ(B()->FInspecteurPedagogique->Get(troisieme).NumeroAuthentifiant, modele.NumeroAuthentifiant);
  // The one extra login is the one made by hand just above. Had the service made another, the
  // count would be logins + 2.
  EXPECT_EQ(B()->FAuthentifiant->NombreArticles(), logins + 1);
}

TEST_F(ServicesReferencesProfesseurs, ADeletedInspectorLeavesItsTeachersAndTakesWhatItOwns) {
  // The teacher first, so that the records it shares are not the inspector's.
  const uint32_t professeur = Professeur();
  IPtr<IServiceInspecteurPedagogique> service = Service<IServiceInspecteurPedagogique>();
  TypeInspecteurPedagogique modele{};
  B()->FInspecteurPedagogique->InitialiserArticle(modele);
  modele.Nom = "Leroy";
  modele.Prenom = "Anne";
  TypeCoordonnees coordonnees{};
  B()->FCoordonnees->InitialiserArticle(coordonnees);
  coordonnees.EMail = "anne.leroy@exemple.fr";
  uint32_t inspecteur = 0;
  // The contact details are passed as a record of their own; the service stores them and puts
  // their number in the inspector, as read back below.
  EXPECT_FALSE(service->CreerSurModeleAvecCoordonnees(modele, coordonnees, inspecteur));
  TypeAuthentifiant cas{};
  B()->FAuthentifiant->InitialiserArticle(cas);
  cas.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_CAS;
  cas.Login = LoginCrypteDe("ALEROYCAS");
  // Gives the inspector its second login, so that the deletion has both kinds to take with it.
  EXPECT_FALSE(service->ModifierAuthentifiantCAS(inspecteur, cas, false));
  // Kept as a copy because the record will be gone after the deletion, while the numbers it held
  // are still needed to look for what it owned.
  const TypeInspecteurPedagogique lu = B()->FInspecteurPedagogique->Get(inspecteur);
  // Confirms that the records exist beforehand; without this, finding them absent later would say
  // nothing.
  ASSERT_TRUE(B()->FCoordonnees->Existe(lu.NumeroCoordonnees));
  ASSERT_TRUE(B()->FAuthentifiant->Existe(lu.NumeroAuthentifiantCAS));
  Changer(professeur, [&](TypeProfesseur& p) { p.NumeroInspecteur = inspecteur; });

  EXPECT_FALSE(service->Supprimer(inspecteur));
  EXPECT_FALSE(B()->FInspecteurPedagogique->Existe(inspecteur));
  // The teacher survives the deletion and merely loses the reference.
  EXPECT_EQ(Lire(professeur).NumeroInspecteur, 0u);
  EXPECT_FALSE(B()->FCoordonnees->Existe(lu.NumeroCoordonnees));
  EXPECT_FALSE(B()->FAuthentifiant->Existe(lu.NumeroAuthentifiant));
  EXPECT_FALSE(B()->FAuthentifiant->Existe(lu.NumeroAuthentifiantCAS));
}

TEST_F(ServicesReferencesProfesseurs, AnInspectorsLoginsAndPasswordsChangeThroughTheLoginService) {
  IPtr<IServiceInspecteurPedagogique> service = Service<IServiceInspecteurPedagogique>();
  uint32_t a = 0;
  uint32_t b = 0;
  service->Creer("Moreau", "Luc", a);
  service->Creer("Girard", "Eve", b);
  // Reads both records afresh at each call, so login(a) after a change gives the new state; the
  // earlier state has to be saved in a variable.
  const auto login = [&](uint32_t n) {
    return B()->FAuthentifiant->Get(B()->FInspecteurPedagogique->Get(n).NumeroAuthentifiant);
  };
  // Sets the date of the last password change to a fixed value on both logins. The date written by
  // the service can then be told apart from it, which two dates taken within the same short test
  // might not allow.
  for (uint32_t n : {a, b}) {
    const uint32_t numero = B()->FInspecteurPedagogique->Get(n).NumeroAuthentifiant;
    TypeAuthentifiant ancien = B()->FAuthentifiant->Get(numero);
    ancien.DateModifMDP = 45000.0;
    B()->FAuthentifiant->ModifierCS(numero, ancien);
  }
  // Taken after the dates were rewritten, so these copies differ from the later state by what the
  // service did and nothing else.
  const TypeAuthentifiant avantA = login(a);
  const TypeAuthentifiant avantB = login(b);
  EXPECT_FALSE(service->AffecterMotDePasseAleatoireTableau({a, b}, O::OOT_AnnulerSiErreur));
  EXPECT_FALSE(MotsDePasseCryptesEgaux(login(a).MotDePasse, avantA.MotDePasse));
  // The two inspectors must not share a password: one is drawn for each, not one for the whole
  // array.
  EXPECT_FALSE(MotsDePasseCryptesEgaux(login(b).MotDePasse, login(a).MotDePasse));
  EXPECT_EQ(MotDePasseCrypteVersChaine(login(a).MotDePasse).size(), 6u);
  EXPECT_NE(login(a).DateModifMDP, 45000.0);
  // Drawing a new password must leave the login name as it was.
  EXPECT_TRUE(LoginsCryptesEgaux(login(b).Login, avantB.Login));

  // An inspector without a live school-base login cannot have it changed.
  IPtr<IResultat> resultat = service->ModifierLoginSelonModeTableau({a, 999}, TypeModeCalculLogin::MCL_Nom,
                                                                    O::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->GetEstUneErreur());
}

TEST_F(ServicesReferencesProfesseurs, ARoomJoiningAGroupDropsItsAvailabilitiesAndLeavingCopiesTheGroups) {
  // A group is a room like any other; what makes it a group is the relation that names it as such.
  const uint32_t groupe = Salle();
  const uint32_t salle = Salle();
  // The group's places 3 and 7 and the room's 1 and 2 have none in common, so the lists below tell
  // whose rows they are.
  Disponibilite(groupe, 3);
  Disponibilite(groupe, 7);
  Disponibilite(salle, 1);
  Disponibilite(salle, 2);

  const uint32_t relation = Relation(groupe, salle, 1);
  EXPECT_TRUE(Places(salle).empty());
  EXPECT_EQ(Places(groupe), (std::vector<uint32_t>{3, 7}));
  // One call for the room's two rows, as they are passed together in an array. The ASSERT also
  // protects the access to the first note.
  ASSERT_EQ(Disponibilites.Appels.size(), 1u);
  // A result of 0 from rfind started at 0 means that the text begins with this name. The row
  // numbers that follow it are not compared, as the table chose them.
  EXPECT_EQ(Disponibilites.Appels[0].rfind("SupprimerTableau", 0), 0u);
  EXPECT_NE(Disponibilites.Appels[0].find("option 0"), std::string::npos);

  Service<IServiceRelationSalles>()->Supprimer(relation);
  EXPECT_FALSE(B()->FRelationSalles->Existe(relation));
  // The room comes out with copies of the group's places; its own 1 and 2, dropped when it joined,
  // do not come back. The group keeps its rows, so this is a copy and not a move.
  EXPECT_EQ(Places(salle), (std::vector<uint32_t>{3, 7}));
  EXPECT_EQ(Places(groupe), (std::vector<uint32_t>{3, 7}));
  EXPECT_EQ(Disponibilites.Appels.back(),
            "CopierArticle " + std::to_string(groupe) + " -> " + std::to_string(salle) + " option 1");

  // Nothing to drop or copy: the availabilities' service is not called.
  const size_t appels = Disponibilites.Appels.size();
  const uint32_t vide = Salle();
  const uint32_t sansDispo = Salle();
  // Joins and leaves in one statement, so the unchanged count covers both halves.
  Service<IServiceRelationSalles>()->Supprimer(Relation(vide, sansDispo, 1));
  EXPECT_EQ(Disponibilites.Appels.size(), appels);
}

TEST_F(ServicesReferencesProfesseurs, PrioritiesAreRenumberedInArrayOrderAFailureTakingNone) {
  const uint32_t groupe = Salle();
  // The starting priorities 5, 1 and 2 do not follow the order of the array, so the result 1, 2, 3
  // can come only from the positions in the array.
  const uint32_t r1 = Relation(groupe, Salle(), 5);
  const uint32_t r2 = Relation(groupe, Salle(), 1);
  const uint32_t r3 = Relation(groupe, Salle(), 2);
  EXPECT_FALSE(Service<IServiceRelationSalles>()->MiseAJourPrioriteTableau({r1, r2, r3}, O::OOT_ContinuerSiErreur));
  EXPECT_EQ(Priorite(r1), 1u);
  EXPECT_EQ(Priorite(r2), 2u);
  EXPECT_EQ(Priorite(r3), 3u);

  // The dead number stands in the middle on purpose. The failure does not use up a priority: r3
  // gets 1, 999 is reported, and r1 gets 2, not 3.
  IPtr<IResultat> resultat =
      Service<IServiceRelationSalles>()->MiseAJourPrioriteTableau({r3, 999, r1}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->GetEstUneErreur());
  EXPECT_EQ(Priorite(r3), 1u);
  EXPECT_EQ(Priorite(r1), 2u);
}

TEST_F(ServicesReferencesProfesseurs, RoomsMoveToAnotherGroupAfterItsHighestPriority) {
  const uint32_t ancien = Salle();
  const uint32_t nouveau = Salle();
  const uint32_t a = Salle();
  const uint32_t b = Salle();
  const uint32_t ra = Relation(ancien, a, 1);
  const uint32_t rb = Relation(ancien, b, 2);
  // With 4 given as the highest priority in use, numbering goes on from 5 in the order of the
  // array: rb first with 5, then ra with 6. The order is reversed from the old priorities 1 and 2
  // so that the two rules cannot be confused.
  EXPECT_FALSE(
      Service<IServiceRelationSalles>()->RaccrochementGroupeTableau({rb, ra}, nouveau, 4, O::OOT_AnnulerSiErreur));
  // The lookup answers 0 when no relation joins that group and that room.
  EXPECT_EQ(B()->FRelationSalles->NumeroArticleDeGroupeEtSalle(ancien, a), 0u);
  EXPECT_EQ(B()->FRelationSalles->NumeroArticleDeGroupeEtSalle(ancien, b), 0u);
  // Found again by group and room, not by the old relation numbers, because the test does not
  // require a move to keep them.
  const uint32_t na = B()->FRelationSalles->NumeroArticleDeGroupeEtSalle(nouveau, a);
  const uint32_t nb = B()->FRelationSalles->NumeroArticleDeGroupeEtSalle(nouveau, b);
  ASSERT_NE(na, 0u);
  ASSERT_NE(nb, 0u);
  EXPECT_EQ(Priorite(nb), 5u);
  EXPECT_EQ(Priorite(na), 6u);
  EXPECT_TRUE(B()->FRelationSalles->NumerosSallesDeGroupeNumero(ancien).empty());
}

TEST_F(ServicesReferencesProfesseurs, ARefusedMoveKeepsTheRoomInItsGroupWithItsAvailabilities) {
  // The room is itself a group holding the target: joining it would close a cycle.
  const uint32_t ancien = Salle();
  const uint32_t salle = Salle();
  const uint32_t cible = Salle();
  Disponibilite(ancien, 4);
  // Priority 3 is neither 0 nor 1, so a relation that was deleted and made anew with a fresh
  // number would show below.
  const uint32_t relation = Relation(ancien, salle, 3);
  // Makes the middle room a group in its turn, with the target as its member. Putting it under the
  // target would then make each of the two hold the other.
  Relation(salle, cible, 1);
  // Must come after the relation is made, because joining a group drops the rows the room has at
  // that moment.
  Disponibilite(salle, 9);  // a room of its own rules kept, whatever its origin

  // The failure of one element is returned as a result under this option, so the state left behind
  // can be examined without catching anything.
  IPtr<IResultat> resultat =
      Service<IServiceRelationSalles>()->RaccrochementGroupeTableau({relation}, cible, 0, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->GetEstUneErreur());
  ASSERT_TRUE(B()->FRelationSalles->Existe(relation));
  EXPECT_EQ(B()->FRelationSalles->Get(relation).NumeroGroupe, ancien);
  EXPECT_EQ(Priorite(relation), 3u);
  EXPECT_EQ(B()->FRelationSalles->NumeroArticleDeGroupeEtSalle(cible, salle), 0u);
  // Place 9 alone, without a 4: leaving a group copies the group's rows into the room, so a move
  // abandoned halfway would show here as an added 4 or a lost 9.
  EXPECT_EQ(Places(salle), (std::vector<uint32_t>{9}));
  EXPECT_EQ(Places(ancien), (std::vector<uint32_t>{4}));
}

TEST_F(ServicesReferencesProfesseurs, ANationalTeachersDeletionDetachesOrDeletesItsDependentsFirst) {
  ServicesGEP.Base = B();
  // The same object is registered under both interfaces, so the calls for links and for services
  // fall into one list, in the order they were made.
  Enregistrer<IServiceRelationProfesseurProfesseurGEP>(S.Liste.get(), &ServicesGEP);
  Enregistrer<IServiceServiceGEP>(S.Liste.get(), &ServicesGEP);
  // Each pass makes new records, since the deletion of the pass before has removed the teacher and
  // its service. The flag is the second argument given to Supprimer.
  for (const bool supprimerLiens : {false, true}) {
    SCOPED_TRACE(supprimerLiens ? "links deleted" : "links unlinked");
    ServicesGEP.Appels.clear();
    const uint32_t professeurGEP = F.Creer("TXiProfesseurGEP");
    const uint32_t division = F.Creer("TXiDivisionGEP");
    TypeDivisionGEP d = B()->FDivisionGEP->Get(division);
    // First dependent: a division that has the teacher as its principal one. The link and the
    // service made next are the other two.
    d.NumeroProfPrincipal = professeurGEP;
    B()->FDivisionGEP->ModifierCS(division, d);
    const uint32_t lien = F.Creer("TXiRelationProfesseurProfesseurGEP");
    TypeRelationProfesseurProfesseurGEP r = B()->FRelationProfesseurProfesseurGEP->Get(lien);
    r.NumeroProfesseurGEP = professeurGEP;
    B()->FRelationProfesseurProfesseurGEP->ModifierCS(lien, r);
    const uint32_t serviceGEP = F.Creer("TXiServiceGEP");
    TypeServiceGEP s = B()->FServiceGEP->Get(serviceGEP);
    s.NumeroProfesseur = professeurGEP;
    B()->FServiceGEP->ModifierCS(serviceGEP, s);
    // The queue must match the calls expected: links then services when the links are deleted,
    // services alone when they are unlinked, because DeferencerGEPTableau takes nothing from it.
    ServicesGEP.Tables.clear();
    if (supprimerLiens) ServicesGEP.Tables.push_back(B()->FRelationProfesseurProfesseurGEP);
    ServicesGEP.Tables.push_back(B()->FServiceGEP);

    Service<IServiceProfesseurGEP>()->Supprimer(professeurGEP, supprimerLiens);
    EXPECT_FALSE(B()->FProfesseurGEP->Existe(professeurGEP));
    // The division stays, with its principal teacher cleared. This leaves no trace in the double,
    // which is why two calls and not three are expected below.
    EXPECT_EQ(B()->FDivisionGEP->Get(division).NumeroProfPrincipal, 0u);
    ASSERT_EQ(ServicesGEP.Appels.size(), 2u);
    // The link is dealt with before the service; the exact text also checks that no other row was
    // included.
    EXPECT_EQ(ServicesGEP.Appels[0],
              (supprimerLiens ? "SupprimerTableau " : "DeferencerGEPTableau ") + std::to_string(lien));
    EXPECT_EQ(ServicesGEP.Appels[1], "SupprimerTableau " + std::to_string(serviceGEP));
    // The link's row survives when it was merely unlinked and is gone when its deletion was asked
    // for.
    EXPECT_EQ(B()->FRelationProfesseurProfesseurGEP->Existe(lien), !supprimerLiens);
  }
}

TEST_F(ServicesReferencesProfesseurs, AFormerTeacherIsCreatedAndDeletedAndADeadOneReported) {
  IPtr<IServiceProfesseurHistorique> service = Service<IServiceProfesseurHistorique>();
  uint32_t historique = 0;
  // The third argument is the civility number, 0 here, and creation accepts it.
  EXPECT_FALSE(service->Creer("Martin", "Paul", 0, historique));
  EXPECT_EQ(B()->FProfesseurHistorique->Get(historique).Nom, "Martin");
  // The live number comes with a dead one: the result reports the error, yet the live record is
  // deleted all the same because the option lets the work go on.
  IPtr<IResultat> resultat = service->SupprimerTableau({historique, 999}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->GetEstUneErreur());
  EXPECT_FALSE(B()->FProfesseurHistorique->Existe(historique));
}

// A client reaches a grade through the calling-side proxy: the number comes back and is read back as the
// same record, a label is cut, a refusal comes back as an exception and changes nothing.
TEST(ClientReferencesProfesseurs, AGradeIsMadeChangedAndDeletedByAClient) {
  // A base and services of its own, apart from the fixture above, with the grade's instantiator as
  // the only one supplied.
  TServicesPartagesStockes s({&TInstanciateurGrade::Instancier});
  // Filled in by the call that makes the client. Declared before the client, so it is released
  // after it.
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceGrade> client = s.Client<IServiceGrade>(invocateur);
  uint32_t numero = 0;
  client->Creer("Professeur certifie hors classe", numero);
  // The number has travelled back through the call; at 0 the reads that follow would have no
  // record to look at.
  ASSERT_NE(numero, 0u);
  // Read in the serving base, not through the client, so this shows what was really stored: the
  // first 25 characters, as for a local call.
  EXPECT_EQ(static_cast<std::string>(s.B->FGrade->Get(numero).Libelle), "Professeur certifie hors ");
  client->ModifierLibelle(numero, "Agrege");
  EXPECT_EQ(static_cast<std::string>(s.B->FGrade->Get(numero).Libelle), "Agrege");
  uint32_t autre = 0;
  EXPECT_ANY_THROW(client->Creer("Agrege", autre)) << "the unique label";
  // Still one grade, the first: the refused creation added nothing.
  EXPECT_EQ(s.B->FGrade->NombreArticles(), 1u);
  client->Supprimer(numero);
  EXPECT_FALSE(s.B->FGrade->Existe(numero));
}

}  // namespace nv::test

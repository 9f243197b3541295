// The preparation of a GEP reading on a small product base made current, the services answered by
// recording doubles that delete what they are asked to: the GEP tables cleared by processing in a base of
// one establishment and of two, the tolerant look-ups, the choice of the establishment, and the reading's
// outside changes through the services.
#include "exchange/gep/preparation_lecture_gep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "core/support/dossier_temporaire.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/gep/support/dossiers_gep.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"

namespace nv {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

// The numbers are joined by commas with none at the end, so {1, 2} gives "1,2". An empty array
// gives an empty text, which leaves a journal entry ending in its blank.
std::string Liste(const TCardinalDynArray& ANumeros) {
  std::string texte;
  for (uint32_t n : ANumeros) texte += (texte.empty() ? "" : ",") + std::to_string(n);
  return texte;
}

// One journal is shared by every double of a test, so the expected lists check the order of calls
// across services as well as within one. They are compared whole: an additional, missing or moved
// call fails the test.
struct TJournal {
  std::vector<std::string> Appels;
};

// A double of one interface, its GUID answered; the calls go to the journal.
template <class I>
class TDouble : public TObjetInterfacable, public virtual test::TNonAttendu<I> {
 public:
  // The double keeps references, not copies, so the journal and the base have to outlive it.
  TDouble(TJournal& AJournal, test::TBaseZyvCourante& ABase) : TObjetInterfacable(false), J(AJournal), B(ABase) {}
  TJournal& J;
  test::TBaseZyvCourante& B;

 protected:
  // The interface being doubled is looked for first; any other GUID falls back to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Really removing the articles matters: the tests read the tables after the call, and a double
// that only noted it would leave them full.
template <class T>
void Detruire(T* ATable, const TCardinalDynArray& ANumeros) {
  for (uint32_t n : ANumeros) ATable->DetruireArticle(n);
}

class TMatieres : public TDouble<IServiceMatiereGEP> {
 public:
  using TDouble::TDouble;
  // The suffix is written only when relations are asked for. The expected calls of these tests
  // carry no suffix, so they also check that the argument was false.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, bool ARelations, O) override {
    J.Appels.push_back("MatiereGEP.SupprimerTableau " + Liste(A) + (ARelations ? " avec relations" : ""));
    Detruire(B->FMatiereGEP, A);
    return nullptr;
  }
};
class TProfesseurs : public TDouble<IServiceProfesseurGEP> {
 public:
  using TDouble::TDouble;
  // Works as the double for matières does, on the GEP teachers' table. The numbers in the text are
  // what tells one establishment's teachers from another's.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, bool ARelations, O) override {
    J.Appels.push_back("ProfesseurGEP.SupprimerTableau " + Liste(A) + (ARelations ? " avec relations" : ""));
    Detruire(B->FProfesseurGEP, A);
    return nullptr;
  }
};
class TEleves : public TDouble<IServiceEleveGEP> {
 public:
  using TDouble::TDouble;
  // Only noted: no table is changed, so the journal is the sole trace of this step.
  IPtr<IResultat> ReinitialiserMEFGEPTous(O) override {
    J.Appels.push_back("EleveGEP.ReinitialiserMEFGEPTous");
    return nullptr;
  }
  // Empties the whole pupils' table whatever the establishment, unlike Supprimer, which takes a
  // single article.
  IPtr<IResultat> SupprimerTous(O) override {
    J.Appels.push_back("EleveGEP.SupprimerTous");
    B->FEleveGEP->Vider();
    return nullptr;
  }
  // Each pupil deleted this way leaves its own entry, so the journal shows a deletion one by one
  // as distinct from SupprimerTous.
  void Supprimer(uint32_t AEleve) override {
    J.Appels.push_back("EleveGEP.Supprimer " + std::to_string(AEleve));
    B->FEleveGEP->DetruireArticle(AEleve);
  }
};
// The guardians have no letter in Etat and no table filled by the tests; their deletion is checked
// through the journal alone, as is that of the families below.
class TResponsables : public TDouble<IServiceResponsableGEP> {
 public:
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTous(O) override {
    J.Appels.push_back("ResponsableGEP.SupprimerTous");
    return nullptr;
  }
};
class TFamilles : public TDouble<IServiceResponsablesEleveGEP> {
 public:
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTous(O) override {
    J.Appels.push_back("ResponsablesEleveGEP.SupprimerTous");
    return nullptr;
  }
};
class TEtablissements : public TDouble<IServiceEtablissementBase> {
 public:
  using TDouble::TDouble;
  // The date is cut to its whole days in the text, 45000 giving "45000", but is stored uncut in
  // the article. Storing it is needed because a test reads it back through DateFichiersSconet.
  IPtr<IResultat> ModifierDateFichiersSconet(uint32_t AEtablissement, TDateTime ADate) override {
    J.Appels.push_back("EtablissementBase.ModifierDateFichiersSconet " + std::to_string(AEtablissement) + " " +
                       std::to_string(static_cast<int>(ADate)));
    TypeEtablissementBase e = B->FEtablissementBase->Get(AEtablissement);
    e.DateFichiersSconet = ADate;
    B->FEtablissementBase->ModifierArticle(AEtablissement, e);
    return nullptr;
  }
  // The origin is noted as "GEP" or "autre" and the establishments are left as they were, so a
  // test can check it only in the journal.
  IPtr<IResultat> ModifierOrigineConstructionTableauEtablissements(const TCardinalDynArray& A,
                                                                   TypeOrigineConstruction AOrigine, O) override {
    J.Appels.push_back("EtablissementBase.ModifierOrigineConstruction " + Liste(A) + " " +
                       std::string(AOrigine == TypeOrigineConstruction::OC_GEP ? "GEP" : "autre"));
    return nullptr;
  }
};
// The three setters store nothing. A boolean is noted as 1 or 0 and the version as the number of
// its enumerator, which the expected text has to build with the same cast.
class TParametres : public TDouble<IServiceParametresGEP> {
 public:
  using TDouble::TDouble;
  void ModifierNumeroServiceGEPAGenerer(uint32_t AValeur) override {
    J.Appels.push_back("ParametresGEP.ModifierNumeroServiceGEPAGenerer " + std::to_string(AValeur));
  }
  void ModifierBaseCreeeAPartirDePROECO(bool AValeur) override {
    J.Appels.push_back("ParametresGEP.ModifierBaseCreeeAPartirDePROECO " + std::to_string(AValeur));
  }
  void ModifierVersionImportGEP(TypeVersionImportGEP AValeur) override {
    J.Appels.push_back("ParametresGEP.ModifierVersionImportGEP " + std::to_string(static_cast<int>(AValeur)));
  }
};

// Each test starts with the doubles published in the base's proxy list and the main establishment
// current. The destructor withdraws the doubles again, so the order of construction and
// destruction matters here.
class PreparationLectureGEP : public ::testing::Test {
 protected:
  PreparationLectureGEP() {
    // A list is created only when the base has none. The base receives a plain pointer while
    // FListe keeps the ownership; the list has to be in place before the first call of Publier.
    if (!Base->ListeProxies()) {
      FListe.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(Base.operator->(), FListe.get());
    }
    Publier<IServiceMatiereGEP>(Matieres);
    Publier<IServiceProfesseurGEP>(Professeurs);
    Publier<IServiceEleveGEP>(Eleves);
    Publier<IServiceResponsableGEP>(Responsables);
    Publier<IServiceResponsablesEleveGEP>(Familles);
    Publier<IServiceEtablissementBase>(Etablissements);
    Publier<IServiceParametresGEP>(Parametres);
    // The main establishment's number is read just after, so a base without any establishment is
    // first given one of principal rank.
    if (Base->FEtablissementBase->NombreArticles() == 0)
      Base.Article(*Base->FEtablissementBase,
                   [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
    Principal = Base->FEtablissementBase->NumeroPrincipal();
    // Makes the starting point the same for each test, including after the one that chooses a
    // second establishment.
    ChoisirEtablissementCourant(*Base.operator->(), Principal);
  }
  // The body of a destructor runs before the members are destroyed, so the list drops its proxies
  // while the doubles they point to still exist.
  ~PreparationLectureGEP() override {
    for (const TGUID& iid : FPublies) Base->ListeProxies()->SetProxy(iid, nullptr);
  }
  // The double is converted to the interface before the proxy takes its address, since with
  // several bases that address can differ from the object's own. The GUID is remembered for the
  // destructor: a double published by another way would not be withdrawn.
  template <class I, class D>
  void Publier(D& ADouble) {
    Base->ListeProxies()->SetProxy(I::IID, test::NouveauProxy(I::IID, static_cast<I*>(&ADouble)));
    FPublies.push_back(I::IID);
  }

  // APartie makes the article a part of a division, which the tolerant look-up of divisions has to
  // pass over.
  uint32_t Division(const std::string& ANom, uint32_t AEtablissement, bool APartie = false) {
    return Base.Article(*Base->FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = TypeChaineCourte16(ANom);
      d.NumeroEtablissementBase = AEtablissement;
      d.Partie = APartie;
    });
  }
  uint32_t Groupe(const std::string& ANom, uint32_t AEtablissement) {
    return Base.Article(*Base->FGroupeGEP, [&](TypeGroupeGEP& g) {
      g.Nom = TypeChaineCourte16(ANom);
      g.NumeroEtablissementBase = AEtablissement;
    });
  }
  // One article in a table of each step, the pupil marked to process.
  void Remplir(uint32_t AEtablissement) {
    // Disciplines and group relations are created without an establishment; the other articles are
    // tied to AEstablissement directly, or through the division for the pupil.
    Base.Article(*Base->FDisciplineGEP, [](TypeDisciplineGEP&) {});
    Base.Article(*Base->FMatiereGEP, [&](TypeMatiereGEP& m) { m.NumeroEtablissementBase = AEtablissement; });
    Base.Article(*Base->FRelationGroupeEleveGEP, [](TypeRelationGroupeEleveGEP&) {});
    // The division comes before the pupil, who needs its number: that link is how a pupil is
    // attached to an establishment. The number also ends the names, "3A1" and "3A2", so two calls
    // do not create twins.
    const uint32_t division = Division("3A" + std::to_string(AEtablissement), AEtablissement);
    Base.Article(*Base->FEleveGEP, [&](TypeEleveGEP& e) {
      e.Nom = TypeChaineCourte25("E" + std::to_string(AEtablissement));
      e.ATraiter = true;
      e.NumeroDivision = division;
    });
    Groupe("G" + std::to_string(AEtablissement), AEtablissement);
    Base.Article(*Base->FProfesseurGEP, [&](TypeProfesseurGEP& p) {
      p.NumeroEtablissementBase = AEtablissement;
      p.NumeroIndividu = TypeChaineCourte10(std::to_string(AEtablissement));
    });
  }
  // The tables still holding articles: Disciplines, Matières, relations groupe-Élève, Élèves, Groupes,
  // diVisions, Professeurs; a lower-case 'e' for pupils whose mark is cleared.
  std::string Etat() {
    std::string etat;
    if (Base->FDisciplineGEP->NombreArticles()) etat += 'D';
    if (Base->FMatiereGEP->NombreArticles()) etat += 'M';
    if (Base->FRelationGroupeEleveGEP->NombreArticles()) etat += 'R';
    if (Base->FEleveGEP->NombreArticles()) {
      // One marked pupil is enough for 'E'; 'e' means that none is marked. With two
      // establishments, a single pupil left marked would therefore still show.
      bool marque = false;
      for (uint32_t n : Base->FEleveGEP->NumerosArticles()) marque = marque || Base->FEleveGEP->Get(n).ATraiter;
      etat += marque ? 'E' : 'e';
    }
    if (Base->FGroupeGEP->NombreArticles()) etat += 'G';
    if (Base->FDivisionGEP->NombreArticles()) etat += 'V';
    if (Base->FProfesseurGEP->NombreArticles()) etat += 'P';
    return etat;
  }

  // Members are built in the order declared and destroyed in reverse, so Base and Journal have to
  // stay above the doubles that hold references to them.
  test::TBaseZyvCourante Base;
  TJournal Journal;
  TMatieres Matieres{Journal, Base};
  TProfesseurs Professeurs{Journal, Base};
  TEleves Eleves{Journal, Base};
  TResponsables Responsables{Journal, Base};
  TFamilles Familles{Journal, Base};
  TEtablissements Etablissements{Journal, Base};
  TParametres Parametres{Journal, Base};
  uint32_t Principal = 0;
  UniqueObjet<TListeProxiesServicesInvocables> FListe;
  std::vector<TGUID> FPublies;
};

// The links between pupils and guardians go before the guardians themselves, and the cases below
// require this order.
const std::vector<std::string> SupprimeResponsables = {"ResponsablesEleveGEP.SupprimerTous",
                                                       "ResponsableGEP.SupprimerTous"};

// Every case starts from full tables, "DMREGVP", and compares both what is left and which services
// were called. The two differ: with mode 1 the pupils' table ends empty although no deletion of
// pupils is noted, so it was emptied without the service.
TEST_F(PreparationLectureGEP, LesTablesGEPViderParTraitementDansUneBaseDUnEtablissement) {
  // The number 1 holds for every case because the tables are emptied at the end of each round and
  // the next article is again number 1.
  const std::string matieres = "MatiereGEP.SupprimerTableau 1";
  const std::string professeurs = "ProfesseurGEP.SupprimerTableau 1";
  const std::string mef = "EleveGEP.ReinitialiserMEFGEPTous";
  // A letter absent from Etat is a table emptied. Mode 8 gives "DMREGV": only P is gone, which
  // matches its single call for the teachers. Mode 2 gives "RE": the relations and the pupils
  // stay, still marked.
  const struct {
    uint16_t Modes;
    bool ElevesPresents;
    const char* Etat;
    std::vector<std::string> Appels;
  } cas[] = {
      {1, false, "", {matieres, mef, professeurs}},
      {4, false, "", {matieres, mef, professeurs}},
      {64, false, "", {matieres, mef, professeurs}},
      {2, false, "RE", {matieres, mef, professeurs}},
      {8, false, "DMREGV", {professeurs}},
      // A pupils' import into a base without pupils rebuilds the structures: no GEP group is left, so the
      // GEP pupils go too.
      {16, false, "DMRP", {mef, SupprimeResponsables[0], SupprimeResponsables[1], "EleveGEP.SupprimerTous"}},
      // With the base's pupils present the structures stay, and the group keeps the GEP pupils.
      {16, true, "DMReGVP", {SupprimeResponsables[0], SupprimeResponsables[1]}},
      {32, false, "DMReGVP", {SupprimeResponsables[0], SupprimeResponsables[1]}},
      {128, false, "DMReGVP", {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Modes);
    Remplir(Principal);
    // The base's own pupil is the only difference between the two cases of mode 16, and it turns
    // "DMRP" into "DMReGVP".
    if (c.ElevesPresents) Base.Article(*Base->FEleve, [](TypeEleve&) {});
    Journal.Appels.clear();
    ViderTablesGEP(c.Modes);
    EXPECT_EQ(Etat(), c.Etat);
    EXPECT_EQ(Journal.Appels, c.Appels);
    // Everything emptied for the next case.
    for (TXi* t : std::initializer_list<TXi*>{Base->FDisciplineGEP, Base->FMatiereGEP, Base->FRelationGroupeEleveGEP,
                                              Base->FEleveGEP, Base->FGroupeGEP, Base->FDivisionGEP,
                                              Base->FProfesseurGEP, Base->FEleve})
      t->Vider();
  }
}

// The main establishment is filled first, so its articles are number 1 and the second's number 2
// in each table filled here. The 2 in the expected calls thus designates the second establishment.
TEST_F(PreparationLectureGEP, DansUneBaseDeDeuxEtablissementsSeulLEtablissementCourantPerdSesArticles) {
  const uint32_t second = Base.Article(*Base->FEtablissementBase,
                                       [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Secondaire; });
  Remplir(Principal);
  Remplir(second);
  // Everything below depends on this choice, so a refusal stops the test.
  ASSERT_TRUE(ChoisirEtablissementCourant(*Base.operator->(), second));
  // The teachers' update takes the current establishment's GEP teachers alone.
  ViderTablesGEP(8);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{"ProfesseurGEP.SupprimerTableau 2"});
  // P remains because of the main establishment's teacher. The state cannot show that one of two
  // is gone, hence the count that follows.
  EXPECT_EQ(Etat(), "DMREGVP");
  EXPECT_EQ(Base->FProfesseurGEP->NombreArticles(), 1u);
  // A pupils' import with the base's pupils present, the establishment having its GEP group: the
  // guardians go and the marks are cleared, the pupils stay.
  Base.Article(*Base->FEleve, [](TypeEleve&) {});
  Journal.Appels = {};
  ViderTablesGEP(16);
  EXPECT_EQ(Journal.Appels, SupprimeResponsables);
  // The 'e' stands for both pupils: the marks are cleared in the other establishment too, although
  // the current one is the second.
  EXPECT_EQ(Etat(), "DMReGVP");
  EXPECT_EQ(Base->FEleveGEP->NombreArticles(), 2u);
  // Without its own group, its divisions' pupils are deleted one by one; the other's stay.
  Base->FGroupeGEP->DetruireArticle(2);
  Journal.Appels = {};
  ViderTablesGEP(16);
  // SupprimerTous would also have taken pupil 1, who belongs to the main establishment's division.
  // Nor is ReinitialiserMEFGEPTous called, unlike mode 16 in a base of one establishment without
  // pupils.
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{SupprimeResponsables[0], SupprimeResponsables[1], "EleveGEP.Supprimer 2"}));
  EXPECT_EQ(Base->FEleveGEP->NombreArticles(), 1u);
  // A build clears nothing there.
  Journal.Appels = {};
  // The same mode empties every table followed by Etat when there is one establishment. Here the
  // check is on the services alone: none is called.
  ViderTablesGEP(1);
  EXPECT_TRUE(Journal.Appels.empty());
}

// Blanks around a name are ignored on both sides, stored or asked for: " 4B  " is found by "4B",
// and "3A" by "3A  ". A part, a division of another establishment and an empty name are not found.
TEST_F(PreparationLectureGEP, LesRecherchesSouplesDesDivisionsEtDesGroupes) {
  const uint32_t exacte = Division("3A", Principal);
  const uint32_t blancs = Division(" 4B  ", Principal);
  const uint32_t partie = Division("5C", Principal, true);
  const uint32_t autre = Division("6D", Principal + 1);
  const uint32_t groupe = Groupe("  LATIN", Principal);
  const struct {
    const char* Nom;
    uint32_t Division;
  } cas[] = {{"3A", exacte}, {"3A  ", exacte}, {"4B", blancs}, {" 4B  ", blancs}, {"5C", 0}, {"6D", 0}, {"", 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(AccederDivisionGEPParNomSouple(c.Nom), c.Division != 0);
    // A successful look-up leaves the article found as the current one, which is how the caller
    // gets it. After a failure the current article is not checked.
    if (c.Division) EXPECT_EQ(Base->FDivisionGEP->NumArticleCourant(), c.Division);
  }
  EXPECT_TRUE(AccederGroupeGEPParNomSouple("LATIN"));
  EXPECT_EQ(Base->FGroupeGEP->NumArticleCourant(), groupe);
  EXPECT_FALSE(AccederGroupeGEPParNomSouple("GREC"));
  // The same "5C" that the look-up of divisions refused is found here, since this one searches the
  // parts.
  EXPECT_TRUE(AccederPartieDivisionGEPParNom("5C"));
  EXPECT_EQ(Base->FDivisionGEP->NumArticleCourant(), partie);
  (void)autre;
}

// The blocks share one base and one journal, and their order counts: the first three need a base
// of one establishment, and the second establishment is added only in the last.
TEST_F(PreparationLectureGEP, LEtablissementDesFichiersEtLOrigineDeConstruction) {
  test::DossierTemporaire dossier;
  TActionsLectureGEPBase actions;
  {
    // A build in a base of one establishment without establishment file: the main one, every
    // establishment marked built from GEP.
    TLectureGEP lecture(TGConstruireBase, TypeModeImportExport::ImportGEP);
    // Zero on entry, the variable receives the establishment retained; the argument after it is
    // the one expected, 0 when there is none.
    uint32_t etablissement = 0;
    EXPECT_TRUE(ControlerEtablissementFichiersGEP(lecture, dossier.Chemin(), etablissement, 0, actions));
    EXPECT_EQ(etablissement, Principal);
    EXPECT_EQ(Journal.Appels, std::vector<std::string>{"EtablissementBase.ModifierOrigineConstruction " +
                                                       std::to_string(Principal) + " GEP"});
  }
  {
    // The RNE of the establishment file, for a build: the main establishment.
    test::DossierTemporaire avecUAA;
    ASSERT_TRUE(test::EcrireDossierGEP(avecUAA.Chemin(), {"F_UAA.DBF=0123456A", "X_TMT.DBF=MATH"}));
    TLectureGEP lecture(TGConstruireBase, TypeModeImportExport::ImportGEP);
    int32_t trouves = 0;
    // The reading describes the folder before the check, so that the establishment file has been
    // met when its RNE is wanted. The count returned is not used.
    ASSERT_TRUE(lecture.DecrireFichiersGEP(avecUAA.Chemin(), true, trouves));
    uint32_t etablissement = 0;
    Journal.Appels.clear();
    EXPECT_TRUE(ControlerEtablissementFichiersGEP(lecture, avecUAA.Chemin(), etablissement, 0, actions));
    EXPECT_EQ(etablissement, Principal);
    // Only the number of calls is checked: one, as in the build without an establishment file.
    EXPECT_EQ(Journal.Appels.size(), 1u);
  }
  {
    // A supplementary base whose establishment is not entered (no window): refused, nothing marked.
    Journal.Appels.clear();
    TLectureGEP lecture(TGImporterBaseGEPSupplementaire, TypeModeImportExport::ImportGEP);
    uint32_t etablissement = 0;
    EXPECT_FALSE(ControlerEtablissementFichiersGEP(lecture, dossier.Chemin(), etablissement, 0, actions));
    EXPECT_TRUE(Journal.Appels.empty());
  }
  {
    // Two establishments: the one expected; the teachers' update marks nothing.
    const uint32_t second = Base.Article(
        *Base->FEtablissementBase, [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Secondaire; });
    // Cleared so that the empty journal expected below concerns the teachers' update alone.
    Journal.Appels.clear();
    TLectureGEP lecture(TGImporterVSEnseignants, TypeModeImportExport::ImportGEP);
    uint32_t etablissement = 0;
    EXPECT_TRUE(ControlerEtablissementFichiersGEP(lecture, dossier.Chemin(), etablissement, second, actions));
    EXPECT_EQ(etablissement, second);
    EXPECT_TRUE(Journal.Appels.empty());
  }
}

TEST_F(PreparationLectureGEP, LesChangementsDeLaLecturePassentParLesServices) {
  TActionsLectureGEPBase actions;
  actions.ModifierDateFichiersSconet(Principal, 45000);
  // The value comes back because the double wrote it to the article; an establishment number that
  // does not exist gives 0 in the next check.
  EXPECT_EQ(actions.DateFichiersSconet(Principal), 45000);
  EXPECT_EQ(actions.DateFichiersSconet(Principal + 7), 0);
  actions.ModifierNumeroServiceGEPAGenerer(12);
  MarquerBaseCreeeAPartirDePROECO(true);
  test::DossierTemporaire dossier;
  // The folder is empty, so PROSEC can only come from this mode. The mode is set outside the
  // fixture and has to be put back to Aucun afterwards, or it would remain for what runs next.
  SetModeImportExport(TypeModeImportExport::ImportPROSEC);
  actions.DeterminerVersionImportGEP(dossier.Chemin());
  SetModeImportExport(TypeModeImportExport::Aucun);
  // The calls are expected in the order made above, those of the establishment and of the
  // parameters together; reading a date adds no entry.
  EXPECT_EQ(
      Journal.Appels,
      (std::vector<std::string>{
          "EtablissementBase.ModifierDateFichiersSconet " + std::to_string(Principal) + " 45000",
          "ParametresGEP.ModifierNumeroServiceGEPAGenerer 12", "ParametresGEP.ModifierBaseCreeeAPartirDePROECO 1",
          "ParametresGEP.ModifierVersionImportGEP " + std::to_string(static_cast<int>(TypeVersionImportGEP::PROSEC))}));
  EXPECT_EQ(TraitementEtablissementDeTraitementGEP(TypeTraitementGEP::TG_ConstruireBase), 1u);
  EXPECT_EQ(TraitementEtablissementDeTraitementGEP(TypeTraitementGEP::TG_ImporterBaseGEPSupplementaire), 2u);
  EXPECT_EQ(TraitementEtablissementDeTraitementGEP(TypeTraitementGEP::TG_SynchroEleves), 11u);
  // The server program's registration.
  EnregistrerActionsLectureGEP();
  EXPECT_NE(ActionsLectureGEPEnregistrees(), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv

// The transfer of one establishment into the other on a base of two establishments, through the real
// services of the product's local proxy list: keeping the main one deletes the secondary and changes no
// rank; keeping the secondary swaps the ranks (the unique rank lets the main one go only once it is
// transitory) and gives the kept one the national files' date it lacked; subjects and teachers the
// services refuse to move are merged into their twins (by code, by individual number) and deleted, the
// moved subjects renumbered from 1001 in a base built from national files; a class whose move is refused
// keeps its establishment, which stays, and the transfer answers false; the choice and the confirmation.
#include "exchange/merge/transfert_etablissement.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/transfert_etablissement_programme.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_configuration.h"
#include "model/params/service_drv_etablissement.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "net/services/appels_services.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/service_table.h"

namespace nv::test {
namespace NV_FICHIER {

using R = TypeRangEtablissement;

// The real class service, but the classes named in Refusees are refused their establishment.
class TClassesRefusees : public TObjetInterfacable, public virtual TNonAttendu<IServiceClasse> {
 public:
  // The real service is held by an interface pointer, while the base is a plain pointer that this
  // object does not own: the base must outlive it.
  TClassesRefusees(IPtr<IServiceClasse> AReel, TBaseXiZYV* ABase) : TObjetInterfacable(false), Reel(AReel), B(ABase) {}
  void ModifierEtablissement(uint32_t AClasse, uint32_t AEtablissement) override {
    // The class is recognised by the name stored in its record. With Refusees = {"REFUS"}, a class
    // named REFUS throws before the real service is reached, so its record is untouched, while
    // 2NDE2 goes through to the real service.
    if (Refusees.contains(std::string(B->FClasse->Get(AClasse).Nom))) throw Exception("refusé");
    Reel->ModifierEtablissement(AClasse, AEtablissement);
  }
  IPtr<IServiceClasse> Reel;
  TBaseXiZYV* B;
  std::set<std::string> Refusees;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // The double answers for the class service itself and leaves other interface requests to the
    // base class, so a caller asking for IServiceClasse gets this object and not the real service.
    return TrouverInterface<IServiceClasse>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Each test starts from a base with one main and one secondary establishment and a local proxy
// list installed on it. Records to be moved are written straight into the tables by the small
// helpers, whereas the establishments go through the services. Transferer then runs the transfer,
// leaving its failures in Rapport for the test to read.
class TransfertEtablissement : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    // The list is attached to the base before any service is asked of it.
    B->SetListeProxies(Liste.get());
    IPtr<IServiceEtablissementBase> etablissements = ServiceDeListe<IServiceEtablissementBase>(Liste.get());
    // A zero answer means that no establishment has the main rank; only then is one created, and
    // Creer writes its number into Principal.
    Principal = B->FEtablissementBase->NumeroArticleDeRangEtablissement(R::Et_Principal);
    if (Principal == 0)
      ASSERT_TRUE(SansErreur(etablissements->Creer(R::Et_Principal, "Lycée Nord", "0350001A", Principal)));
    ASSERT_TRUE(SansErreur(etablissements->Creer(R::Et_Secondaire, "Lycée Sud", "0350002B", Secondaire)));
    ASSERT_NE(Principal, 0u);
    ASSERT_NE(Secondaire, 0u);
  }
  // The base is destroyed after the list, so it must let go of its pointer before the list is
  // freed.
  void TearDown() override { B->SetListeProxies(nullptr); }

  uint32_t Classe(const std::string& ANom, uint32_t AEtablissement) {
    return B.Article(*B->FClasse, [&](TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroEtablissement = AEtablissement;
    });
  }
  // The number is derived from the code: "0" followed by its first two characters, so MATHS gives
  // 0MA and FRANC gives 0FR. The tests rely on this to tell a renumbered subject from an untouched
  // one.
  uint32_t Matiere(const std::string& ACode, uint32_t AEtablissement) {
    return B.Article(*B->FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = ACode;
      m.Matricule = "0" + ACode.substr(0, 2);
      m.NumeroEtablissementBase = AEtablissement;
    });
  }
  // Only the individual number identifies the teacher, so two calls with the same number and
  // different establishments make a pair of twins.
  uint32_t Professeur(const std::string& AIndividu, uint32_t AEtablissement) {
    return B.Article(*B->FProfesseurGEP, [&](TypeProfesseurGEP& p) {
      p.NumeroIndividu = AIndividu;
      p.NumeroEtablissementBase = AEtablissement;
    });
  }
  void DefinirDate(uint32_t AEtablissement, TDateTime ADate) {
    ASSERT_TRUE(SansErreur(
        ServiceDeListe<IServiceEtablissementBase>(Liste.get())->ModifierDateFichiersSconet(AEtablissement, ADate)));
  }
  // The first argument is the establishment kept, the second the one emptied into it; swapping
  // them changes which one is deleted.
  bool Transferer(uint32_t ACible, uint32_t ASource) {
    return ExecuterTransfertEtablissement(*B.operator->(), Liste.get(), ACible, {ASource}, Rapport);
  }
  TypeEtablissementBase Etablissement(uint32_t ANumero) { return B->FEtablissementBase->Get(ANumero); }

  // Declared first and therefore destroyed last: the double and the proxy list below both point to
  // this base.
  TBaseZyvCourante B;
  // A double put in the list: it outlives the list.
  std::unique_ptr<TClassesRefusees> Refus;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t Principal = 0, Secondaire = 0;
  TRapportTransfert Rapport;
};

// One record of each of four kinds is placed in the secondary establishment, because each kind
// holds its establishment in a field of its own table and has to be followed separately.
TEST_F(TransfertEtablissement, KeepingTheMainOneDeletesTheSecondaryAndMovesItsRecordsWithoutRankChange) {
  const uint32_t classe = Classe("2NDE1", Secondaire);
  const uint32_t eleve = B.Article(*B->FEleve, [&](TypeEleve& e) {
    e.Nom = "DUPONT";
    e.NumeroDefautEtablissement = Secondaire;
  });
  const uint32_t division = B.Article(*B->FDivisionGEP, [&](TypeDivisionGEP& d) {
    d.Nom = "2NDE1";
    d.NumeroEtablissementBase = Secondaire;
  });
  const uint32_t groupe = B.Article(*B->FGroupeGEP, [&](TypeGroupeGEP& g) { g.NumeroEtablissementBase = Secondaire; });
  // Both establishments get a date, and the two differ, so a kept date that was overwritten would
  // show as 46000 instead of 45000.
  DefinirDate(Principal, 45000);
  DefinirDate(Secondaire, 46000);

  EXPECT_TRUE(Transferer(Principal, Secondaire));
  EXPECT_TRUE(Rapport.Echecs.empty());
  EXPECT_FALSE(B->FEtablissementBase->Existe(Secondaire));
  EXPECT_EQ(Etablissement(Principal).Rang, R::Et_Principal);
  EXPECT_EQ(Etablissement(Principal).DateFichiersSconet, 45000);
  EXPECT_EQ(B->FClasse->Get(classe).NumeroEtablissement, Principal);
  EXPECT_EQ(B->FEleve->Get(eleve).NumeroDefautEtablissement, Principal);
  EXPECT_EQ(B->FDivisionGEP->Get(division).NumeroEtablissementBase, Principal);
  EXPECT_EQ(B->FGroupeGEP->Get(groupe).NumeroEtablissementBase, Principal);
}

// Keeping the secondary: the ranks swap, and the national files' date goes to a kept one without any.
class TransfertVersSecondaire : public TransfertEtablissement, public ::testing::WithParamInterface<TDateTime> {};

// The parameter is the kept establishment's own date, 0 standing for none. With 0 the setter is
// not called and the expected result is 45000, taken from the deleted main one; with 46000 the
// kept one already has a date and 46000 must remain.
TEST_P(TransfertVersSecondaire, SwapsTheRanksAndTakesTheDateOnlyWhenItHasNone) {
  DefinirDate(Principal, 45000);
  if (GetParam() != 0) DefinirDate(Secondaire, GetParam());
  const uint32_t classe = Classe("1ERE", Principal);

  EXPECT_TRUE(Transferer(Secondaire, Principal));
  EXPECT_FALSE(B->FEtablissementBase->Existe(Principal));
  EXPECT_EQ(Etablissement(Secondaire).Rang, R::Et_Principal);
  // The lookup by rank must agree with the record read above, and the transitory rank must be free
  // again: it serves only during the swap, and 0 means that no record holds it.
  EXPECT_EQ(B->FEtablissementBase->NumeroArticleDeRangEtablissement(R::Et_Principal), Secondaire);
  EXPECT_EQ(B->FEtablissementBase->NumeroArticleDeRangEtablissement(R::Et_Transitoire), 0u);
  EXPECT_EQ(Etablissement(Secondaire).DateFichiersSconet, GetParam() != 0 ? GetParam() : 45000);
  EXPECT_EQ(B->FClasse->Get(classe).NumeroEtablissement, Secondaire);
}
INSTANTIATE_TEST_SUITE_P(Dates, TransfertVersSecondaire, ::testing::Values(TDateTime(0), TDateTime(46000)));

TEST_F(TransfertEtablissement, SubjectTwinsTakeTheRelationsAndGoTheOthersMoveRenumberedFrom1001) {
  // The origin and the import version together set up the base built from national files. The next
  // test leaves both alone and expects the numbers unchanged.
  ASSERT_TRUE(SansErreur(ServiceDeListe<IServiceEtablissementBase>(Liste.get())
                             ->ModifierOrigineConstructionEtablissement(Principal, TypeOrigineConstruction::OC_GEP)));
  BlocParametresDeClasse<TParametresGEP>(B.operator->())->SetVersionImportGEP(TypeVersionImportGEP::GEP9);
  const uint32_t mathsPrincipal = Matiere("MATHS", Principal);
  // Same code as the main establishment's subject: this is the twin that gets merged and deleted,
  // while FRANC and ANGL have no counterpart and move.
  const uint32_t maths = Matiere("MATHS", Secondaire);
  const uint32_t francais = Matiere("FRANC", Secondaire);
  const uint32_t anglais = Matiere("ANGL", Secondaire);
  const uint32_t mef = B.Article(*B->FMEFGEP, [](TypeMEFGEP&) {});
  // The relation points to the subject about to disappear. If it were not redirected before the
  // deletion, it would be left naming a record that no longer exists.
  const uint32_t relation = B.Article(*B->FRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) {
    r.NumeroMatiere = maths;
    r.NumeroMEF = mef;
  });

  EXPECT_TRUE(Transferer(Principal, Secondaire));
  EXPECT_FALSE(B->FMatiereGEP->Existe(maths));
  EXPECT_EQ(B->FRelationMatiereMEFGEP->Get(relation).NumeroMatiere, mathsPrincipal);
  EXPECT_EQ(B->FMatiereGEP->Get(francais).NumeroEtablissementBase, Principal);
  // The moved subjects are expected to be numbered in the order they were created, not by code:
  // FRANC gets 1002 and ANGL 1003. The kept MATHS retains the 0MA built by the helper, so none of
  // the three surviving subjects carries 1001.
  EXPECT_EQ(std::string(B->FMatiereGEP->Get(francais).Matricule), "1002");
  EXPECT_EQ(std::string(B->FMatiereGEP->Get(anglais).Matricule), "1003");
  EXPECT_EQ(std::string(B->FMatiereGEP->Get(mathsPrincipal).Matricule), "0MA");
}

// Counterpart of the test above: without the national-files settings the subject still changes
// establishment, but keeps the 0FR derived from its code.
TEST_F(TransfertEtablissement, SubjectsKeepTheirNumberOutsideABaseBuiltFromNationalFiles) {
  const uint32_t francais = Matiere("FRANC", Secondaire);
  EXPECT_TRUE(Transferer(Principal, Secondaire));
  EXPECT_EQ(std::string(B->FMatiereGEP->Get(francais).Matricule), "0FR");
}

TEST_F(TransfertEtablissement, TeacherTwinsByIndividualNumberTakeTheDivisions) {
  const uint32_t jumeau = Professeur("1234", Principal);
  const uint32_t professeur = Professeur("1234", Secondaire);
  const uint32_t autre = Professeur("5678", Secondaire);
  // The division belongs to the secondary establishment and names the teacher who will be merged,
  // so it has to follow both changes: a new establishment and a new main teacher.
  const uint32_t division = B.Article(*B->FDivisionGEP, [&](TypeDivisionGEP& d) {
    d.Nom = "TS1";
    d.NumeroEtablissementBase = Secondaire;
    d.NumeroProfPrincipal = professeur;
  });

  EXPECT_TRUE(Transferer(Principal, Secondaire));
  EXPECT_FALSE(B->FProfesseurGEP->Existe(professeur));
  EXPECT_EQ(B->FDivisionGEP->Get(division).NumeroProfPrincipal, jumeau);
  // The teacher numbered 5678 has no twin, so the record itself survives and only its
  // establishment changes.
  EXPECT_EQ(B->FProfesseurGEP->Get(autre).NumeroEtablissementBase, Principal);
}

TEST_F(TransfertEtablissement, ARefusedClassMoveKeepsItsEstablishmentAndAnswersFalse) {
  // The real service is fetched before the double takes its place in the list. Asked for
  // afterwards, the list would hand back the double, which would then call itself.
  IPtr<IServiceClasse> reel = ServiceDeListe<IServiceClasse>(Liste.get());
  Refus = std::make_unique<TClassesRefusees>(reel, B.operator->());
  Refus->Refusees = {"REFUS"};
  // Only the proxy for the class service is replaced; the other services of the list stay real, so
  // the refusal is the one thing that differs from a normal transfer.
  Liste->SetProxy(IServiceClasse::IID, NouveauProxy(IServiceClasse::IID, static_cast<IServiceClasse*>(Refus.get())));
  const uint32_t refusee = Classe("REFUS", Secondaire);
  const uint32_t deplacee = Classe("2NDE2", Secondaire);

  EXPECT_FALSE(Transferer(Principal, Secondaire));
  // Exactly one failure is reported, and its text must carry the class's name so that the user can
  // tell which record stayed behind.
  ASSERT_EQ(Rapport.Echecs.size(), 1u);
  EXPECT_NE(Rapport.Echecs[0].find("REFUS"), std::string::npos);
  EXPECT_EQ(B->FClasse->Get(refusee).NumeroEtablissement, Secondaire);
  // One refusal does not stop the rest: the other class has moved. The source establishment is
  // kept because a class still refers to it.
  EXPECT_EQ(B->FClasse->Get(deplacee).NumeroEtablissement, Principal);
  EXPECT_TRUE(B->FEtablissementBase->Existe(Secondaire));
}

TEST_F(TransfertEtablissement, TheChoiceAndTheConfirmation) {
  TQuestionsTransfert questions;
  std::string libelle1, libelle2;
  bool ok = false, premier = true;
  // The last argument works both ways: it arrives as true, proposing the first establishment, and
  // leaves with the answer. The returned value says whether the choice was accepted. The variables
  // ok and premier are captured by reference, so the test changes the answers between calls
  // without replacing the function.
  questions.Choisir = [&](const std::string&, const std::string& A1, const std::string& A2, bool& APremier) {
    libelle1 = A1;
    libelle2 = A2;
    EXPECT_TRUE(APremier);
    APremier = premier;
    return ok;
  };
  uint32_t cible = 0;
  std::vector<uint32_t> sources;
  // A declined choice gives false, yet the question has been asked by then, so the two labels can
  // be checked. Each must contain the name and the national code joined by a dash.
  EXPECT_FALSE(ChoisirEtablissementConserve(*B.operator->(), questions, cible, sources));
  EXPECT_NE(libelle1.find("Lycée Nord - 0350001A"), std::string::npos) << libelle1;
  EXPECT_NE(libelle2.find("Lycée Sud - 0350002B"), std::string::npos) << libelle2;
  ok = true;
  // Answering false for the first picks the second label, the secondary establishment: it becomes
  // the target, and the main one the only source.
  premier = false;
  ASSERT_TRUE(ChoisirEtablissementConserve(*B.operator->(), questions, cible, sources));
  EXPECT_EQ(cible, Secondaire);
  EXPECT_EQ(sources, std::vector<uint32_t>{Principal});

  std::string confirmation;
  bool oui = false;
  questions.Confirmer = [&](const std::string& AMessage) {
    confirmation = AMessage;
    return oui;
  };
  // With the confirmation declined, nothing may have been touched: the source must still exist.
  // The same target and sources are then used again with the answer turned to yes.
  EXPECT_FALSE(TransfererEtablissement(*B.operator->(), Liste.get(), questions, cible, sources, Rapport));
  EXPECT_TRUE(B->FEtablissementBase->Existe(Principal));
  oui = true;
  EXPECT_TRUE(TransfererEtablissement(*B.operator->(), Liste.get(), questions, cible, sources, Rapport));
  EXPECT_FALSE(B->FEtablissementBase->Existe(Principal));
}

TEST_F(TransfertEtablissement, NoChoiceWithoutASecondaryEstablishment) {
  // The fixture creates a secondary establishment for every test, so this one has to delete it
  // first to be left with the main one alone.
  ASSERT_TRUE(SansErreur(ServiceDeListe<IServiceEtablissementBase>(Liste.get())->Supprimer(Secondaire)));
  bool demande = false;
  TQuestionsTransfert questions;
  // The function would accept if it were called, so a false result can only come from the question
  // not being reached; the flag checks this directly.
  questions.Choisir = [&](const std::string&, const std::string&, const std::string&, bool&) {
    demande = true;
    return true;
  };
  uint32_t cible = 0;
  std::vector<uint32_t> sources;
  EXPECT_FALSE(ChoisirEtablissementConserve(*B.operator->(), questions, cible, sources));
  EXPECT_FALSE(demande);
}

// The program's headless transfer: the establishment of that national code kept, the other moved into it.
TEST_F(TransfertEtablissement, TheProgramKeepsTheEstablishmentOfTheNationalCodeGiven) {
  // The registration goes into a dictionary shared by the whole process, and is removed at the end
  // of the test so that later tests do not find it.
  EnregistrerTransfertEtablissementServeurProgramme();
  IPtr<IInterface> extension =
      TSingletonDictionnaireExtensions::GetExtension(ITransfertEtablissementServeurProgramme::IID);
  ASSERT_TRUE(extension);
  IPtr<ITransfertEtablissementServeurProgramme> programme =
      As<ITransfertEtablissementServeurProgramme>(extension.get());
  const uint32_t classe = Classe("3EME", Principal);
  std::vector<std::string> lignes;
  std::string message;
  // A national code held by neither establishment is refused: the message repeats the code, and
  // the base keeps both establishments.
  EXPECT_FALSE(programme->Transferer("0359999Z", lignes, message));
  EXPECT_NE(message.find("0359999Z"), std::string::npos);
  EXPECT_TRUE(B->FEtablissementBase->Existe(Principal));

  // The code given is the secondary's, so this is the case where the ranks change: 0350002B stays
  // and becomes the main one, and the class of the old main one follows it.
  EXPECT_TRUE(programme->Transferer("0350002B", lignes, message)) << message;
  EXPECT_TRUE(lignes.empty());
  EXPECT_FALSE(B->FEtablissementBase->Existe(Principal));
  EXPECT_EQ(Etablissement(Secondaire).Rang, R::Et_Principal);
  EXPECT_EQ(B->FClasse->Get(classe).NumeroEtablissement, Secondaire);
  // The same call made again fails, because the establishment kept is now the only one and there
  // is no other left to move into it.
  EXPECT_FALSE(programme->Transferer("0350002B", lignes, message));
  TSingletonDictionnaireExtensions::SupprimerExtension(ITransfertEtablissementServeurProgramme::IID);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

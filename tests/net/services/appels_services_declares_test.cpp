#include "net/services/appels_services_declares.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "core/objet_interfacable.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/base_xi.h"
#include "kernel/support/proxies_fixtures.h"

namespace nv {
namespace {

using test::TBaseZyvCourante;

// The calls the fakes below receive, one line each.
struct TJournalAppels {
  std::vector<std::string> Lignes;
  uint32_t NumeroCree = 0;
  IPtr<IResultat> Resultat;  // what the services that give one answer
  void Noter(const std::string& ALigne) { Lignes.push_back(ALigne); }
};

std::string N(uint32_t AValeur) { return std::to_string(AValeur); }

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
  void ModifierNationalite(uint32_t ANumero, const std::string& A) override { J.Noter("ModifierNationalite " + A); }
  void ModifierCode(uint32_t ANumero, const std::string& ACode) override {
    J.Noter("Pays.ModifierCode " + N(ANumero) + " " + ACode);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServicePays>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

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

class TServiceConstanteGEPEssai : public TObjetInterfacable, public virtual IServiceConstanteGEP {
  NV_CLASSE(TServiceConstanteGEPEssai, TObjetInterfacable)
 public:
  explicit TServiceConstanteGEPEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void CreerSurModele(TypeConstanteGEP&, uint32_t& ANumeroCree) override { ANumeroCree = J.NumeroCree; }
  void Supprimer(uint32_t ANumero) override { J.Noter("Supprimer " + N(ANumero)); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override { return nullptr; }
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override {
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

class TServiceMatiereEssai : public TObjetInterfacable, public virtual IServiceMatiere {
  NV_CLASSE(TServiceMatiereEssai, TObjetInterfacable)
 public:
  explicit TServiceMatiereEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void Creer(const std::string& ALibelle, const std::string& ACode, uint32_t, TColor, bool,
             uint32_t& ANumeroCree) override {
    J.Noter("Matiere.Creer " + ALibelle + " " + ACode);
    ANumeroCree = J.NumeroCree;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceMatiere>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalAppels& J;
};

class TServiceContrainteMatiereClasseEssai : public TObjetInterfacable, public virtual IServiceContrainteMatiereClasse {
  NV_CLASSE(TServiceContrainteMatiereClasseEssai, TObjetInterfacable)
 public:
  explicit TServiceContrainteMatiereClasseEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void CreerSurModele(TypeContrainteMatiereClasse&, uint32_t& ANumeroCree) override { ANumeroCree = J.NumeroCree; }
  void Creer(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
             TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
             TypeGenreSuccessionImposee ASuccession, bool ASupprimerIncoherence, bool AUniquementSiPossible,
             uint32_t& ANumeroCree) override {
    J.Noter("Contrainte.Creer " + N(AClasse) + " " + N(AMatiere1) + " " + N(AMatiere2) + " " +
            N(static_cast<uint32_t>(AIncompatibilite)) + " " + N(AMaxHeures) + " " +
            N(static_cast<uint32_t>(ASuccession)) + " " + N(ASupprimerIncoherence) + " " + N(AUniquementSiPossible));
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

class TServiceRelationMatiereEleveEssai : public TObjetInterfacable, public virtual IServiceRelationMatiereEleve {
  NV_CLASSE(TServiceRelationMatiereEleveEssai, TObjetInterfacable)
 public:
  explicit TServiceRelationMatiereEleveEssai(TJournalAppels& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void CreerSurModele(TypeRelationMatiereEleve&, uint32_t& ANumeroCree) override { ANumeroCree = J.NumeroCree; }
  void Creer(uint32_t AMatiere, uint32_t AEleve, uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
             TypeModaliteDElection AModalite, uint32_t& ANumeroCree) override {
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
    J.Noter("Option.SupprimerTableau " + N(static_cast<uint32_t>(ATableau.size())) + " " +
            N(static_cast<uint32_t>(AOption)));
    return nullptr;
  }
  void ModifierMatiere(uint32_t ANumero, uint32_t AMatiere, TypeModaliteDElection AModalite) override {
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
    J.Noter("Membre.Supprimer " + N(ANumero) + " " + N(AParEleve) + N(ALiensAuto) + N(ADelegue));
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, bool, bool, bool, TypeOptionOperationTableau) override {
    return nullptr;
  }
  IPtr<IResultat> CreationRelationRessourceEleve(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                                                 bool ADelegue) override {
    J.Noter("Membre.CreationRelationRessourceEleve " + N(AEleve) + " " + N(ARessource) + " " +
            N(static_cast<uint32_t>(AGenre)) + " " + N(ADelegue));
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

class AppelsServicesDeclares : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Base->ListeProxies()) {
      FListe.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(Base.operator->(), FListe.get());
    }
    Inscrire(IServicePays::IID, static_cast<IServicePays*>(&Pays));
    Inscrire(IServiceStatutEleve::IID, static_cast<IServiceStatutEleve*>(&Statut));
    Inscrire(IServiceConstanteGEP::IID, static_cast<IServiceConstanteGEP*>(&Constante));
    Inscrire(IServiceMatiere::IID, static_cast<IServiceMatiere*>(&Matieres));
    Inscrire(IServiceContrainteMatiereClasse::IID, static_cast<IServiceContrainteMatiereClasse*>(&Contraintes));
    Inscrire(IServiceRelationMatiereEleve::IID, static_cast<IServiceRelationMatiereEleve*>(&Options));
    Inscrire(IServiceRelationRessourceEleve::IID, static_cast<IServiceRelationRessourceEleve*>(&Membres));
  }
  void TearDown() override {
    for (const TGUID& service :
         {IServicePays::IID, IServiceStatutEleve::IID, IServiceConstanteGEP::IID, IServiceMatiere::IID,
          IServiceContrainteMatiereClasse::IID, IServiceRelationMatiereEleve::IID, IServiceRelationRessourceEleve::IID})
      Base->ListeProxies()->SetProxy(service, nullptr);
  }
  void Inscrire(const TGUID& AService, IInterface* AImpl) {
    Base->ListeProxies()->SetProxy(AService, test::NouveauProxy(AService, AImpl));
  }

  TBaseZyvCourante Base;
  UniqueObjet<TListeProxiesServicesInvocables> FListe;
  TJournalAppels Journal;
  TServicePaysEssai Pays{Journal};
  TServiceStatutEleveEssai Statut{Journal};
  TServiceConstanteGEPEssai Constante{Journal};
  TServiceMatiereEssai Matieres{Journal};
  TServiceContrainteMatiereClasseEssai Contraintes{Journal};
  TServiceRelationMatiereEleveEssai Options{Journal};
  TServiceRelationRessourceEleveEssai Membres{Journal};
};

// The number of wrappers of each service and of their current-article forms, as the product has them.
TEST(AppelsServicesListe, NombreDeWrappersParService) {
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
      {"MotifDeSortie", 5, 1},
      {"Pays", 3, 1},
      {"Profession", 7, 2},
      {"Provenance", 7, 2},
      {"Situation", 7, 2},
      {"StatutEleve", 6, 1},
      {"ServiceGEP", 9, 2},
      {"RelationCoursServiceGEP", 1, 0},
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
  };
  const std::vector<std::string> noms = NomsAppelsServices();
  EXPECT_EQ(std::set<std::string>(noms.begin(), noms.end()).size(), noms.size()) << "a name is given twice";
  std::map<std::string, int> wrappers, courants;
  for (const std::string& nom : noms) {
    const size_t via = nom.find("ViaService");
    ASSERT_NE(via, std::string::npos) << nom;
    std::string service = nom.substr(via + 10);
    const bool courant = service.size() > 7 && service.compare(service.size() - 7, 7, "Courant") == 0;
    if (courant) service.resize(service.size() - 7);
    ++wrappers[service];
    if (courant) ++courants[service];
  }
  for (const Attendu& a : attendus) {
    SCOPED_TRACE(a.Service);
    EXPECT_EQ(wrappers[a.Service], a.Wrappers);
    EXPECT_EQ(courants[a.Service], a.Courants);
  }
}

TEST_F(AppelsServicesDeclares, CreationPositionneLaTableDuService) {
  const uint32_t pays = Base.Article(*Base->FPays, [](TypePays& p) {
    p.Nom = "Autre";
    p.Nationalite = "Autre";
  });
  Journal.NumeroCree = pays;
  EXPECT_TRUE(CreerViaServicePays("N", "Nat", "C"));
  EXPECT_EQ(Base->FPays->NumArticleCourant(), pays);
  EXPECT_TRUE(ModifierCodeViaServicePaysCourant("X"));
  Journal.NumeroCree = pays + 50;
  EXPECT_FALSE(CreerViaServicePays("N", "Nat", "C"));
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{"Pays.Creer N Nat C", "Pays.ModifierCode " + N(pays) + " X",
                                                      "Pays.Creer N Nat C"}));
}

TEST_F(AppelsServicesDeclares, SupprimerToutesLesConstantesAnnuleSiErreur) {
  EXPECT_TRUE(SupprimerToutesViaServiceConstanteGEP());
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{"ConstanteGEP.SupprimerToutes 0"}));
}

// The labels of the pupils' statuses come as short strings, cut to their capacity.
TEST_F(AppelsServicesDeclares, LibellesDesStatutsDElevesEnChainesCourtes) {
  const uint32_t statut = Base.Article(*Base->FStatutEleve, [](TypeStatutEleve&) {});
  Base->FStatutEleve->AccederParNumero(statut);
  Journal.NumeroCree = statut;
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
  const uint32_t a = Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "A"; });
  const uint32_t b = Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "B"; });
  ASSERT_FALSE(Base->FMatiere->Get(a).EstExtraite);
  Journal.NumeroCree = a;
  EXPECT_EQ(CreerNumeroViaServiceMatiere("Maths", "MA", 0, 0, false), a);
  EXPECT_TRUE(Base->FMatiere->Get(a).EstExtraite);
  Journal.NumeroCree = b;
  EXPECT_TRUE(CreerViaServiceMatiere("Lettres", "LE", 0, 0, true));
  EXPECT_TRUE(Base->FMatiere->Get(b).EstExtraite);
  EXPECT_EQ(Base->FMatiere->NumArticleCourant(), b);
  Journal.NumeroCree = b + 100;
  EXPECT_FALSE(CreerViaServiceMatiere("X", "X", 0, 0, false));
  Base->ListeProxies()->SetProxy(IServiceMatiere::IID, nullptr);
  EXPECT_EQ(CreerNumeroViaServiceMatiere("Y", "Y", 0, 0, false), 0u);
  EXPECT_EQ(Journal.Lignes.size(), 3u);
}

// A subject constraint is created without imposed succession and gives its number, 0 when the service
// refused; the current-article forms take the current constraint.
TEST_F(AppelsServicesDeclares, ContrainteMatiereClasseSansSuccessionImposee) {
  const uint32_t contrainte = Base.Article(*Base->FContrainteMatiereClasse, [](TypeContrainteMatiereClasse&) {});
  Base->FContrainteMatiereClasse->AccederParNumero(contrainte);
  Journal.NumeroCree = 12;
  EXPECT_EQ(
      CreerViaServiceContrainteMatiereClasse(3, 4, 5, TypeIncompatibiliteMatiereClasse::MaxHJournee, 2, true, false),
      12u);
  Journal.NumeroCree = 0;
  EXPECT_EQ(CreerViaServiceContrainteMatiereClasse(0, 4, 4, TypeIncompatibiliteMatiereClasse::SuccessionImposee, 0,
                                                   false, true),
            0u);
  EXPECT_TRUE(SupprimerViaServiceContrainteMatiereClasseCourant(true));
  EXPECT_TRUE(ModifierMaxHeuresViaServiceContrainteMatiereClasseCourant(6));
  EXPECT_TRUE(ReinitialiserViaServiceContrainteMatiereClasse());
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
  Journal.NumeroCree = option;
  EXPECT_TRUE(
      CreerViaServiceRelationMatiereEleve(4, 5, 2, TypeGenreAnnee::IA_Precedente, TypeModaliteDElection::Facultative));
  EXPECT_EQ(Base->FRelationMatiereEleve->NumArticleCourant(), option);
  EXPECT_TRUE(ModifierMatiereViaServiceRelationMatiereEleve(option, 9));
  EXPECT_TRUE(SupprimerTableauViaServiceRelationMatiereEleve(TCardinalDynArray{}));
  EXPECT_TRUE(SupprimerTableauViaServiceRelationMatiereEleve(TCardinalDynArray{option}));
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
  EXPECT_TRUE(CreerViaServiceRelationRessourceEleve(7, 8, TypeGenreRessource::PartieDivision));
  EXPECT_EQ(Base->FRelationRessourceEleve->NumArticleCourant(), membre);
  EXPECT_TRUE(SupprimerViaServiceRelationRessourceEleveCourant(true, false, true));
  Journal.Resultat = IPtr<IResultat>(NouvelleErreur("refus"));
  EXPECT_TRUE(CreationRelationRessourceEleveViaServiceRelationRessourceEleve(7, 8, TypeGenreRessource::Classe, true));
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{
                                "Membre.Creer 7 3 8",
                                "Membre.Supprimer " + N(membre) + " 101",
                                "Membre.CreationRelationRessourceEleve 8 7 2 1",
                            }));
}

TEST_F(AppelsServicesDeclares, GetterLeveSansServiceOuSansInterface) {
  EXPECT_TRUE(GetServicePays(Base->ListeProxies()));
  Base->ListeProxies()->SetProxy(IServicePays::IID, nullptr);
  EXPECT_THROW(GetServicePays(Base->ListeProxies()), EServiceInvocable);
  EXPECT_THROW(GetServicePays(nullptr), EServiceInvocable);
  Inscrire(IServicePays::IID, static_cast<IServiceStatutEleve*>(&Statut));
  EXPECT_THROW(GetServicePays(Base->ListeProxies()), EIntfCastError);
  EXPECT_THROW(GetServiceParametresGEP(Base->ListeProxies()), EServiceInvocable);
}

}  // namespace
}  // namespace nv

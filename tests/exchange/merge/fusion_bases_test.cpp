// The merge framework on two small bases of the kernel's network fixture (subjects "MATIERES" and rooms
// "SALLES") and three fake members written as declarations: subjects found or created by code (a
// negative group marks a predefined subject, found first by its group), rooms created with their floor
// read as a reference to a subject, and rooms found by capacity and modified, else created (its own
// writing). Each member writes its hooks into one journal.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "exchange/merge/fusion_declaree.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/controle_base.h"
#include "kernel/liste_net_bases.h"
#include "kernel/support/base_reseau_fixtures.h"

using namespace nv;
using namespace nv_test_reseau;
using nv_test_xi::TIndexParChamps;

namespace {

// A table of rooms of its own class: the rooms of a base that holds no table of the fixture's rooms
// class, so that a member of that class finds no table there.
class TXiSallesAutres : public TXiClientServeur<TypeSalleTest> {
  NV_CLASSE(TXiSallesAutres, TXiClientServeur<TypeSalleTest>)
};

// The fixture's base of tables with its rooms of class TXiSalles.
template <class TXiSalles>
class TBaseXiSalles : public TBaseXiReseau {
  NV_CLASSE(TBaseXiSalles, TBaseXiReseau)
 public:
  using TBaseXiReseau::TBaseXiReseau;

 protected:
  void InstancierTables() override {
    AjouterTable(Creer<TXiMatieresReseau>());
    AjouterTable(Creer<TXiSalles>());
  }
};

// The rooms of a base of tables, of whichever class it holds them.
TXiClientServeur<TypeSalleTest>* SallesDe(const TBaseXiReseau& ABase) {
  if (TXiSallesReseau* salles = ABase.Salles()) return salles;
  return ABase.TableDeClasse<TXiSallesAutres>();
}

// A base of the fixture's tables whose net data are the subjects and rooms (over the rooms of class
// TXiSalles) in the order asked, or the subjects alone.
enum class TypeOrdreNet { MatieresPuisSalles, SallesPuisMatieres, MatieresSeules };

template <TypeOrdreNet Ordre, class TXiSalles = TXiSallesReseau>
class TNetBaseOrdre : public TNetBaseMonoFichier {
  NV_CLASSE(TNetBaseOrdre, TNetBaseMonoFichier)
 public:
  TNetBaseOrdre(TBaseXiReseau* ABaseXi, uint32_t ARang, TypeEtatsBase AEtats)
      : TNetBaseMonoFichier(ARang, ABaseXi, AEtats, &TBinaryFormatter::ClasseStatique(), nullptr, nullptr,
                            &TNetControleBase::CreateControleBase) {}
  ~TNetBaseOrdre() override { Liberer(); }

  void InstancierNetDonnees() override {
    Liberer();
    TNetBaseMonoFichier::InstancierNetDonnees();
    auto matieres = [&] {
      FDonnees.push_back(AjouterNetXiMF(&TNetXiMatieres::Creer, TXiMatieresReseau::ClasseStatique(), NomNetMatieres));
    };
    auto salles = [&] {
      FDonnees.push_back(AjouterNetXiMF(&TNetXiSalles::Creer, TXiSalles::ClasseStatique(), NomNetSalles));
    };
    if (Ordre == TypeOrdreNet::SallesPuisMatieres) salles();
    matieres();
    if (Ordre == TypeOrdreNet::MatieresPuisSalles) salles();
  }

 private:
  void Liberer() {
    for (TCustomNetDonnee*& d : FDonnees) nv::Liberer(d);
    FDonnees.clear();
  }
  std::vector<TCustomNetDonnee*> FDonnees;
};

template <TypeOrdreNet Ordre, class TXiSalles = TXiSallesReseau>
using TBaseOrdre = TBaseReseau<TNetBaseOrdre<Ordre, TXiSalles>, TBaseXiSalles<TXiSalles>>;

// What the members do beyond their declaration, set by each test.
struct TypeComportement {
  Journal* Appels = nullptr;
  // The conformity test of the subjects fails with this message (empty: it passes).
  std::string EchecConformiteMatieres;
  // A member reports an error "<table><n>" for each record (it is then left out).
  bool ErreursMatieres = false;
  bool ErreursSalles = false;
  // The subjects' member throws at this article of its walk (0: never).
  int32_t ExceptionAuRang = 0;
  // The conformity test of the subjects records the translation 100 -> ConformiteVers.
  uint32_t ConformiteVers = 0;
};

TypeComportement ComportementDe(Journal* AAppels) {
  TypeComportement c;
  c.Appels = AAppels;
  return c;
}

std::string Texte(uint32_t AValeur) { return std::to_string(AValeur); }

template <class T, class TXi>
class TMembreEssai : public TFusionTableDeclaree<T, TXi> {
 public:
  TMembreEssai(const char* ANom, TypeModesFusion AModes, TypeDeclarationFusion<T, TXi> ADeclaration,
               TypeComportement* AComportement)
      : TFusionTableDeclaree<T, TXi>(AModes, std::move(ADeclaration)), FNom(ANom), FComportement(AComportement) {}

 protected:
  void Noter(const std::string& AQuoi) {
    FComportement->Appels->push_back(FNom + ":" + AQuoi + ":" + Texte(this->Parametres()->ModeEnCours()) + ":" +
                                     Texte(RangBaseCourante()));
  }
  void FaireAvantFusionTable(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    Noter("avant");
  }
  void FaireApresFusionTable(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    Noter("apres");
  }
  bool ErreurPourArticle(bool AAvecErreur, uint32_t ANumeroSrc, IPtr<IErreur>& AErreur) {
    if (!AAvecErreur) return true;
    AErreur = NouvelleErreur(FNom + Texte(ANumeroSrc));
    return false;
  }

  std::string FNom;
  TypeComportement* FComportement;
};

class TMembreMatieres : public TMembreEssai<TypeMatiereTest, TXiMatieresReseau> {
 public:
  using TMembreEssai::TMembreEssai;

 protected:
  void TesterConformite(IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    Noter("conformite");
    if (FComportement->ConformiteVers) CreerTranslationIdent(100, FComportement->ConformiteVers);
    if (!FComportement->EchecConformiteMatieres.empty())
      AErreur = NouvelleErreur(FComportement->EchecConformiteMatieres);
  }
  bool AjusterArticle(uint32_t ANumeroSrc, TypeMatiereTest&, IPtr<IErreur>& AErreur) override {
    if (++FRang == FComportement->ExceptionAuRang) throw std::runtime_error("troisieme article");
    return ErreurPourArticle(FComportement->ErreursMatieres, ANumeroSrc, AErreur);
  }
  int32_t FRang = 0;
};

class TMembreSalles : public TMembreEssai<TypeSalleTest, TXiSallesReseau> {
 public:
  using TMembreEssai::TMembreEssai;

 protected:
  bool AjusterArticle(uint32_t ANumeroSrc, TypeSalleTest&, IPtr<IErreur>& AErreur) override {
    return ErreurPourArticle(FComportement->ErreursSalles, ANumeroSrc, AErreur);
  }
};

// Its own writing: a room of the same capacity in the destination takes the source's floor.
class TMembreSallesModifiees : public TMembreSalles {
 public:
  using TMembreSalles::TMembreSalles;

 protected:
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeSalleTest& AArticle, IPtr<IErreur>& AErreur) override {
    TypeSalleTest trouvee{};
    const uint32_t dest = TrouverArticleDest(IndexCapacite(*TableDest()), ANumeroSrc, &AArticle, &trouvee);
    if (dest == 0) {
      uint32_t cree = 0;
      CreerArticleDest(ANumeroSrc, &AArticle, cree, AErreur);
      return cree;
    }
    ModifierArticleDest(dest, &AArticle, AErreur);
    return dest;
  }

 public:
  static TIndexXi* IndexCapacite(TXiSallesReseau& ATable);
};

// The indexes the members search, made once per destination table (the table owns them).
struct TypeIndexEssai {
  TXi* Table;
  int32_t Numero;
  TIndexXi* Index;
};
std::vector<TypeIndexEssai>& IndexEssai() {
  static std::vector<TypeIndexEssai> index;
  return index;
}
TIndexXi* IndexDe(TXi& ATable, int32_t ANumero) {
  for (const TypeIndexEssai& i : IndexEssai())
    if (i.Table == &ATable && i.Numero == ANumero) return i.Index;
  return nullptr;
}
TIndexXi* IndexCode(TXiMatieresReseau& ATable) { return IndexDe(ATable, 11); }
TIndexXi* IndexGroupe(TXiMatieresReseau& ATable) { return IndexDe(ATable, 12); }
TIndexXi* TMembreSallesModifiees::IndexCapacite(TXiSallesReseau& ATable) { return IndexDe(ATable, 13); }

void IndexerTables(TBaseXiReseau& ABase) {
  IndexEssai().push_back({ABase.Matieres(), 11, new TIndexParChamps(*ABase.Matieres(), 11, {"Code"}, false)});
  IndexEssai().push_back({ABase.Matieres(), 12, new TIndexParChamps(*ABase.Matieres(), 12, {"Groupe"}, false)});
  TXi* salles = SallesDe(ABase);
  IndexEssai().push_back({salles, 13, new TIndexParChamps(*salles, 13, {"Capacite"}, false)});
}

const TypeModesFusion ModesEcriture{MF_Fusion, MF_Conversion};

TypeDeclarationFusion<TypeMatiereTest, TXiMatieresReseau> DeclarationMatieres() {
  TypeDeclarationFusion<TypeMatiereTest, TXiMatieresReseau> d;
  d.Index = &IndexCode;
  d.EstPredefini = [](const TypeMatiereTest& AArticle) { return AArticle.Groupe < 0; };
  d.IndexPredefinis = &IndexGroupe;
  return d;
}

TypeDeclarationFusion<TypeSalleTest, TXiSallesReseau> DeclarationSalles(TypeGenreReferenceFusion AGenre,
                                                                        TypeEcritureFusion AEcriture) {
  TypeDeclarationFusion<TypeSalleTest, TXiSallesReseau> d;
  d.References.push_back({[](const TypeSalleTest& s) { return static_cast<uint32_t>(s.Etage); },
                          [](TypeSalleTest& s, uint32_t n) { s.Etage = static_cast<int32_t>(n); },
                          &TXiMatieresReseau::ClasseStatique(), nullptr, AGenre});
  d.Ecriture = AEcriture;
  return d;
}

// The run of the tests: its members as each test sets them, and the run's hooks in the journal.
class TFusionEssai : public TFusionBases {
  NV_CLASSE(TFusionEssai, TFusionBases)
 public:
  using TDeclarer = std::function<void(TFusionEssai&)>;
  TFusionEssai(TNetBase* ASrc, TNetBase* ADest, TDeclarer ADeclarer, Journal* AAppels)
      : TFusionBases(ASrc, ADest), FDeclarer(std::move(ADeclarer)), FAppels(AAppels) {}

 protected:
  void DeclarerFusionTables() override { FDeclarer(*this); }
  void FaireAvantFusionner(IPtr<IErreur>& AErreur) override {
    TFusionBases::FaireAvantFusionner(AErreur);
    FAppels->push_back("bases:avant:" + Texte(ParametresFusion()->ModeEnCours()));
  }
  void FaireApresFusionner(IPtr<IErreur>& AErreur) override {
    TFusionBases::FaireApresFusionner(AErreur);
    FAppels->push_back("bases:apres:" + Texte(ParametresFusion()->ModeEnCours()));
  }

 private:
  TDeclarer FDeclarer;
  Journal* FAppels;
};

// The source at rank 1, the destination at rank 0 (current at start), each with its rooms of the class
// given.
template <TypeOrdreNet OrdreDest = TypeOrdreNet::MatieresPuisSalles, class TXiSallesSrc = TXiSallesReseau,
          class TXiSallesDest = TXiSallesReseau>
struct DeuxBases {
  DeuxBases() {
    IndexerTables(*Dest.BaseXi);
    SetRangBaseCourante(0);
  }
  ~DeuxBases() { IndexEssai().clear(); }

  void Src(std::initializer_list<TypeMatiereTest> AMatieres, std::initializer_list<TypeSalleTest> ASalles = {}) {
    // Each source article its own ident, as the unique ident index wants.
    for (TypeMatiereTest m : AMatieres) {
      m.Ident = ++FIdentsSrc;
      ASSERT_TRUE(Source.Matieres()->CreerArticle(m));
    }
    for (TypeSalleTest s : ASalles) {
      s.Ident = ++FIdentsSrc;
      ASSERT_TRUE(SallesDe(*Source.BaseXi)->CreerArticle(s));
    }
  }
  void Dst(std::initializer_list<TypeMatiereTest> AMatieres, std::initializer_list<TypeSalleTest> ASalles = {}) {
    for (const TypeMatiereTest& m : AMatieres) CreerNet(m);
    for (const TypeSalleTest& s : ASalles) CreerNetSalle(s);
  }
  void CreerNet(TypeMatiereTest AMatiere) {
    uint32_t n = 0;
    ASSERT_FALSE(NetDe(Dest, NomNetMatieres)->CreerArticle(&AMatiere, n));
  }
  void CreerNetSalle(TypeSalleTest ASalle) {
    uint32_t n = 0;
    ASSERT_FALSE(NetDe(Dest, NomNetSalles)->CreerArticle(&ASalle, n));
  }
  template <class B>
  static TNetXi* NetDe(B& ABase, const char* ANom) {
    return ABase.NetBase->NetXiParNomDonnee(ANom);
  }

  // A run with the given members; its result.
  IPtr<IErreur> Fusionner(TypeModeFusion AMode, const TFusionEssai::TDeclarer& ADeclarer) {
    UniqueObjet<TFusionEssai> fusion(Creer<TFusionEssai>(Source.NetBase, Dest.NetBase, ADeclarer, &Appels));
    InitialiserParametreZYVFusion(Options);
    TNetParametresFusion parametres(AMode, &Options);
    IPtr<IErreur> resultat = fusion->Fusionner(&parametres);
    Translations = fusion->Translateur().NombreTranslations("TXiMatieresReseau");
    EXPECT_EQ(fusion->ParametresFusion(), nullptr);
    return resultat;
  }

  std::vector<std::string> CodesDest() {
    std::vector<std::string> codes;
    ListeCardinal numeros;
    Dest.Matieres()->IndexCreation()->ListeArticles(numeros);
    for (uint32_t n : numeros) {
      TypeMatiereTest m{};
      Dest.Matieres()->TryGet(n, m);
      codes.push_back(std::string(m.Code) + "/" + Texte(m.Ident));
    }
    return codes;
  }
  std::vector<std::string> SallesDest() {
    std::vector<std::string> salles;
    ListeCardinal numeros;
    TXiClientServeur<TypeSalleTest>* table = SallesDe(*Dest.BaseXi);
    table->IndexCreation()->ListeArticles(numeros);
    for (uint32_t n : numeros) {
      TypeSalleTest s{};
      table->TryGet(n, s);
      salles.push_back(Texte(static_cast<uint32_t>(s.Capacite)) + "@" + Texte(static_cast<uint32_t>(s.Etage)));
    }
    return salles;
  }

  TBaseOrdre<TypeOrdreNet::MatieresPuisSalles, TXiSallesSrc> Source{std::string(), 1};
  TBaseOrdre<OrdreDest, TXiSallesDest> Dest{std::string(), 0};
  Journal Appels;
  TypeComportement Comportement = ComportementDe(&Appels);
  TypeParametreZYVFusion Options{};
  int32_t Translations = 0;
  uint32_t FIdentsSrc = 0;
};

TFusionEssai::TDeclarer Membres(TypeComportement& AComportement, TypeModesFusion AModesMatieres = ModesEcriture,
                                TypeGenreReferenceFusion AGenreEtage = TypeGenreReferenceFusion::Obligatoire,
                                bool AAvecSalles = true) {
  return [&AComportement, AModesMatieres, AGenreEtage, AAvecSalles](TFusionEssai& AFusion) {
    AFusion.AjouterFusionTable(new TMembreMatieres("MATIERES", AModesMatieres, DeclarationMatieres(), &AComportement));
    if (AAvecSalles)
      AFusion.AjouterFusionTable(new TMembreSalles(
          "SALLES", ModesEcriture, DeclarationSalles(AGenreEtage, TypeEcritureFusion::Creer), &AComportement));
  };
}

std::vector<std::string> Messages(const IPtr<IErreur>& AErreur) {
  std::vector<std::string> m;
  for (const IPtr<IResultat>& f : AErreur->Fils()) {
    std::string texte = f->GetMessage();
    if (f->NombreFils() > 0) {
      texte += "{";
      for (const IPtr<IResultat>& g : f->Fils()) texte += g->GetMessage() + ";";
      texte += "}";
    }
    m.push_back(texte);
  }
  return m;
}

const TypeModesFusion ModesAvecConformite{MF_TestConformite, MF_Fusion, MF_Conversion};

TEST(FusionBases, LaConformitepuisLeModeDemandeDansLOrdreDesTablesSource) {
  // The destination holds its net tables in the other order: the walk follows the source's.
  DeuxBases<TypeOrdreNet::SallesPuisMatieres> b;
  b.Src({Matiere(0, "MATH"), Matiere(0, "FR")}, {Salle(0, 30, 1)});
  SetRangBaseCourante(5);
  EXPECT_FALSE(b.Fusionner(MF_Fusion, Membres(b.Comportement, ModesAvecConformite)));
  EXPECT_EQ(b.Appels, (Journal{"bases:avant:0", "MATIERES:avant:0:0", "MATIERES:conformite:0:0", "MATIERES:apres:0:0",
                               "bases:apres:0", "bases:avant:1", "MATIERES:avant:1:0", "MATIERES:apres:1:0",
                               "SALLES:avant:1:0", "SALLES:apres:1:0", "bases:apres:1"}));
  EXPECT_EQ(RangBaseCourante(), 5u);
  EXPECT_EQ(b.CodesDest(), (std::vector<std::string>{"MATH/1", "FR/2"}));
  // The room's floor, subject 1 of the source, is the destination's subject 1.
  EXPECT_EQ(b.SallesDest(), (std::vector<std::string>{"30@1"}));
  SetRangBaseCourante(0);
}

TEST(FusionBases, TestDeConformiteDemandeRendNilSansAucunHook) {
  DeuxBases b;
  b.Src({Matiere(0, "MATH")});
  EXPECT_FALSE(b.Fusionner(MF_TestConformite, Membres(b.Comportement, ModesAvecConformite)));
  EXPECT_TRUE(b.Appels.empty());
  EXPECT_TRUE(b.CodesDest().empty());
}

TEST(FusionBases, FusionClientNeLanceQueLesHooksDeLaBase) {
  DeuxBases b;
  b.Src({Matiere(0, "MATH")});
  EXPECT_FALSE(b.Fusionner(MF_FusionClient, Membres(b.Comportement)));
  EXPECT_EQ(b.Appels, (Journal{"bases:avant:0", "bases:apres:0", "bases:avant:2", "bases:apres:2"}));
  EXPECT_TRUE(b.CodesDest().empty());
}

// A run of a source of one subject and one room in which the rooms are skipped: no error, no hook of
// the rooms' member, no room in the destination, the subject merged.
template <class TDeuxBases>
void SallesSautees(TDeuxBases& ABases) {
  ABases.Src({Matiere(0, "MATH")}, {Salle(0, 30, 1)});
  EXPECT_FALSE(ABases.Fusionner(MF_Fusion, Membres(ABases.Comportement)));
  EXPECT_EQ(ABases.Appels, (Journal{"bases:avant:0", "bases:apres:0", "bases:avant:1", "MATIERES:avant:1:0",
                                    "MATIERES:apres:1:0", "bases:apres:1"}));
  EXPECT_EQ(ABases.CodesDest(), (std::vector<std::string>{"MATH/1"}));
}

TEST(FusionBases, TablesSauteesSansDonneeSansMembreOuHorsMode) {
  {
    SCOPED_TRACE("la destination n'a pas de donnee SALLES");
    DeuxBases<TypeOrdreNet::MatieresSeules> b;
    SallesSautees(b);
  }
  {
    SCOPED_TRACE("la base de tables de la destination n'a pas la classe des salles de la source");
    DeuxBases<TypeOrdreNet::MatieresPuisSalles, TXiSallesReseau, TXiSallesAutres> b;
    ASSERT_TRUE(b.NetDe(b.Dest, NomNetSalles));
    SallesSautees(b);
    EXPECT_TRUE(b.SallesDest().empty());
  }
  {
    SCOPED_TRACE("la base de tables de la source n'a pas la classe du membre des salles");
    DeuxBases<TypeOrdreNet::MatieresPuisSalles, TXiSallesAutres, TXiSallesReseau> b;
    SallesSautees(b);
    EXPECT_TRUE(b.SallesDest().empty());
  }
  {
    SCOPED_TRACE("aucun membre pour les salles");
    DeuxBases b;
    b.Src({Matiere(0, "MATH")}, {Salle(0, 30, 1)});
    EXPECT_FALSE(
        b.Fusionner(MF_Fusion, Membres(b.Comportement, ModesEcriture, TypeGenreReferenceFusion::Obligatoire, false)));
    EXPECT_TRUE(b.SallesDest().empty());
    EXPECT_EQ(b.CodesDest(), (std::vector<std::string>{"MATH/1"}));
  }
  {
    SCOPED_TRACE("les matieres hors du mode de la passe");
    DeuxBases b;
    b.Src({Matiere(0, "MATH")}, {Salle(0, 30, 1)});
    EXPECT_FALSE(b.Fusionner(MF_Fusion, Membres(b.Comportement, TypeModesFusion{MF_Conversion})));
    EXPECT_TRUE(b.CodesDest().empty());
    // Its floor has no translation: the room is left out, without error.
    EXPECT_TRUE(b.SallesDest().empty());
    EXPECT_EQ(b.Appels, (Journal{"bases:avant:0", "bases:apres:0", "bases:avant:1", "SALLES:avant:1:0",
                                 "SALLES:apres:1:0", "bases:apres:1"}));
  }
}

TEST(FusionBases, UneTableVideNApporteNiArticleNiErreur) {
  DeuxBases b;
  b.Comportement.ErreursMatieres = true;
  EXPECT_FALSE(b.Fusionner(MF_Fusion, Membres(b.Comportement)));
  EXPECT_TRUE(b.CodesDest().empty());
}

TEST(FusionBases, ErreursDeDeuxTablesEnUnSeulArbre) {
  DeuxBases b;
  b.Src({Matiere(0, "MATH"), Matiere(0, "FR")}, {Salle(0, 30, 0)});
  b.Comportement.ErreursMatieres = true;
  b.Comportement.ErreursSalles = true;
  IPtr<IErreur> r =
      b.Fusionner(MF_Fusion, Membres(b.Comportement, ModesEcriture, TypeGenreReferenceFusion::Optionnelle));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), MsgErreurPendantFusion);
  EXPECT_EQ(Messages(r), (std::vector<std::string>{"MATIERES1", "MATIERES2", "Erreur pendant la fusion{SALLES1;}"}));
  // The pass went to its end: its after-hook ran.
  EXPECT_EQ(b.Appels.back(), "bases:apres:1");
}

TEST(FusionBases, UnTestDeConformiteQuiEchoueArreteLaFusionAvecSonErreur) {
  DeuxBases b;
  b.Src({Matiere(0, "MATH")}, {Salle(0, 30, 1)});
  b.Comportement.EchecConformiteMatieres = "calendrier incompatible";
  IPtr<IErreur> r = b.Fusionner(MF_Fusion, Membres(b.Comportement, ModesAvecConformite));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), "calendrier incompatible");
  EXPECT_EQ(b.Appels, (Journal{"bases:avant:0", "MATIERES:avant:0:0", "MATIERES:conformite:0:0", "MATIERES:apres:0:0",
                               "bases:apres:0"}));
  EXPECT_TRUE(b.CodesDest().empty());
}

TEST(FusionBases, LesTranslationsRestentDUneTableEtDUnePasseALAutre) {
  DeuxBases b;
  b.Src({Matiere(0, "MATH")}, {Salle(0, 30, 1), Salle(0, 40, 100)});
  b.Dst({Matiere(0, "XX"), Matiere(0, "YY")});
  // The conformity pass records 100 -> 2: the room of floor 100 goes onto the destination's YY.
  b.Comportement.ConformiteVers = 2;
  EXPECT_FALSE(b.Fusionner(MF_Fusion, Membres(b.Comportement, ModesAvecConformite)));
  EXPECT_EQ(b.CodesDest(), (std::vector<std::string>{"XX/1", "YY/2", "MATH/3"}));
  EXPECT_EQ(b.SallesDest(), (std::vector<std::string>{"30@3", "40@2"}));
  EXPECT_EQ(b.Translations, 2);
}

TEST(FusionBases, TrouverOuCreerReprendLesArticlesEgauxEtLesPredefinisDAbord) {
  DeuxBases b;
  // Source: a user subject, a predefined one of kind -1 whose code differs in the destination.
  b.Src({Matiere(0, "MATH"), Matiere(0, "PRE", -1)});
  b.Dst({Matiere(0, "MATH"), Matiere(0, "AUTRE", -1)});
  EXPECT_FALSE(b.Fusionner(MF_Fusion, Membres(b.Comportement)));
  EXPECT_EQ(b.CodesDest(), (std::vector<std::string>{"MATH/1", "AUTRE/2"}));
  EXPECT_EQ(b.Translations, 2);
}

struct CasReference {
  const char* Titre;
  TypeGenreReferenceFusion Genre;
  TypeModeFusion Mode;
  int32_t Etage;  // the source room's floor: a source subject number, 0 or unknown (9)
  std::vector<std::string> Salles;
};

class FusionReferences : public testing::TestWithParam<CasReference> {};

TEST_P(FusionReferences, LaReferenceDecideDeLArticle) {
  const CasReference& c = GetParam();
  DeuxBases b;
  b.Src({Matiere(0, "MATH")}, {Salle(0, 30, c.Etage)});
  b.Dst({Matiere(0, "XX")});
  EXPECT_FALSE(b.Fusionner(c.Mode, Membres(b.Comportement, ModesEcriture, c.Genre)));
  EXPECT_EQ(b.SallesDest(), c.Salles);
}

using G = TypeGenreReferenceFusion;
INSTANTIATE_TEST_SUITE_P(
    Cas, FusionReferences,
    testing::Values(CasReference{"obligatoire_traduite", G::Obligatoire, MF_Fusion, 1, {"30@2"}},
                    CasReference{"obligatoire_0_laisse_l_article", G::Obligatoire, MF_Fusion, 0, {}},
                    CasReference{"optionnelle_0_reste_0", G::Optionnelle, MF_Fusion, 0, {"30@0"}},
                    CasReference{"optionnelle_inconnue_laisse_l_article", G::Optionnelle, MF_Fusion, 9, {}},
                    CasReference{"effacee_inconnue_devient_0", G::Effacee, MF_Fusion, 9, {"30@0"}},
                    CasReference{"effacee_inconnue_en_conversion_laisse", G::Effacee, MF_Conversion, 9, {}}),
    [](const testing::TestParamInfo<CasReference>& AInfo) { return std::string(AInfo.param.Titre); });

TEST(FusionBases, TranslaterCleDeZero) {
  DeuxBases b;
  UniqueObjet<TFusionEssai> fusion(Creer<TFusionEssai>(
      b.Source.NetBase, b.Dest.NetBase, [](TFusionEssai&) {}, &b.Appels));
  for (bool obligatoire : {false, true}) {
    uint32_t cle = 0;
    EXPECT_EQ(fusion->TranslaterCle(TXiMatieresReseau::ClasseStatique(), cle, obligatoire), !obligatoire);
    EXPECT_EQ(cle, 0u);
  }
}

TEST(FusionBases, UnSecondMembrePourUneClasseRemplaceLePremier) {
  DeuxBases b;
  b.Src({Matiere(0, "MATH")}, {Salle(0, 30, 1), Salle(0, 50, 1)});
  b.Dst({Matiere(0, "MATH")}, {Salle(0, 30, 0)});
  EXPECT_FALSE(b.Fusionner(MF_Fusion, [&](TFusionEssai& AFusion) {
    Membres(b.Comportement)(AFusion);
    AFusion.AjouterFusionTable(new TMembreSallesModifiees(
        "SALLES2", ModesEcriture, DeclarationSalles(G::Obligatoire, TypeEcritureFusion::Propre), &b.Comportement));
  }));
  // The room of capacity 30 takes the source's floor; the one of 50 is created.
  EXPECT_EQ(b.SallesDest(), (std::vector<std::string>{"30@1", "50@1"}));
  EXPECT_NE(std::find(b.Appels.begin(), b.Appels.end(), "SALLES2:avant:1:0"), b.Appels.end());
}

TEST(FusionBases, EchecsDeCreationEtDeModification) {
  DeuxBases b;
  b.Src({Matiere(0, "MATH")}, {Salle(0, 30, 1)});
  UniqueObjet<TFusionEssai> fusion(
      Creer<TFusionEssai>(b.Source.NetBase, b.Dest.NetBase, Membres(b.Comportement), &b.Appels));
  TFusionTable_* salles = fusion->FusionTableDeClasse(TXiSallesReseau::ClasseStatique());
  ASSERT_TRUE(salles);
  salles->SetNetTableDest(b.Dest.NetBase->NetXiParNomDonnee(NomNetSalles));
  // The tables are bound by the pass; here by hand, through a merge of nothing.
  InitialiserParametreZYVFusion(b.Options);
  TNetParametresFusion parametres(MF_Fusion, &b.Options);
  fusion->Fusionner(&parametres);
  TypeSalleTest s = Salle(0, 60, 0);
  uint32_t dest = 0;
  IPtr<IErreur> erreur;
  salles->CreerArticleDest(7, &s, dest, erreur);
  ASSERT_FALSE(erreur);
  // The ident counter put back: the next ident collides in the unique ident index.
  b.Dest.Salles()->SetCompteurIdent(0);
  TypeSalleTest doublon = Salle(0, 70, 0);
  salles->CreerArticleDest(8, &doublon, dest, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), MsgEchecCreation);
  EXPECT_EQ(dest, 0u);
  EXPECT_EQ(salles->CreerNetArticle(&doublon), 0u);
  salles->ModifierArticleDest(999, &doublon, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), MsgEchecModification);
}

TEST(FusionBases, UneExceptionAuTroisiemeArticleAtteintLAppelantApresLesHooks) {
  DeuxBases b;
  b.Src({Matiere(0, "A"), Matiere(0, "B"), Matiere(0, "C"), Matiere(0, "D")});
  b.Comportement.ExceptionAuRang = 3;
  SetRangBaseCourante(4);
  UniqueObjet<TFusionEssai> fusion(
      Creer<TFusionEssai>(b.Source.NetBase, b.Dest.NetBase, Membres(b.Comportement), &b.Appels));
  InitialiserParametreZYVFusion(b.Options);
  TNetParametresFusion parametres(MF_Fusion, &b.Options);
  EXPECT_THROW(fusion->Fusionner(&parametres), std::runtime_error);
  EXPECT_EQ(RangBaseCourante(), 4u);
  EXPECT_EQ(fusion->ParametresFusion(), nullptr);
  EXPECT_EQ(b.Appels, (Journal{"bases:avant:0", "bases:apres:0", "bases:avant:1", "MATIERES:avant:1:0",
                               "MATIERES:apres:1:0", "bases:apres:1"}));
  // No rollback: what was written stays.
  EXPECT_EQ(b.CodesDest(), (std::vector<std::string>{"A/1", "B/2"}));
  SetRangBaseCourante(0);
}

TEST(FusionBases, SansBaseLaFusionEchoueSansRienFaire) {
  DeuxBases b;
  UniqueObjet<TFusionEssai> fusion(Creer<TFusionEssai>(
      nullptr, b.Dest.NetBase, [](TFusionEssai&) {}, &b.Appels));
  TNetParametresFusion parametres(MF_Fusion, nullptr);
  IPtr<IErreur> r = fusion->Fusionner(&parametres);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), MsgBasesFusionInexistantes);
  EXPECT_TRUE(b.Appels.empty());
}

TEST(ParametreZYVFusion, ValeursParDefaut) {
  TypeParametreZYVFusion p{};
  p.NbSequencesDebut = 3;
  p.MappingInfosCours.Ecrire(4, {5, TypeEtatCours::Impose, TypeGenrePeriode::SemaineB});
  InitialiserParametreZYVFusion(p);
  EXPECT_EQ(p.ContextesFusion, TypeContextesFusion{cfNormal});
  EXPECT_EQ(p.NumeroCalendrierFusion, 0u);
  EXPECT_EQ(p.DomaineFusion, TypeDomaine::DomainePlein());
  EXPECT_TRUE(p.AvecAbsences);
  EXPECT_EQ(p.TableauSessionsConseils.NombreElements, 0u);
  EXPECT_EQ(p.NbSequencesDebut, 0);
  EXPECT_EQ(p.ParametreLocal, nullptr);
  EXPECT_FALSE(p.ResultatsFusion.FusionRelationSallesEnErreur);
  EXPECT_EQ(p.MappingInfosCours.Nombre(), 0u);
  // A course without entry reads as all zero; a second write replaces the first.
  EXPECT_EQ(p.MappingInfosCours.Lire(4).Place, 0u);
  p.MappingInfosCours.Ecrire(4, {5, TypeEtatCours::Impose, TypeGenrePeriode::SemaineB});
  p.MappingInfosCours.Ecrire(4, {6, TypeEtatCours::APoser, TypeGenrePeriode::SemaineA});
  EXPECT_EQ(p.MappingInfosCours.Lire(4).Place, 6u);
  EXPECT_EQ(p.MappingInfosCours.Lire(4).Etat, TypeEtatCours::APoser);
  LibererListesParametreZYVFusion(p);
}

}  // namespace

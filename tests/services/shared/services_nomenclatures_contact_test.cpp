// The contact nomenclature services over a product base with the shared part of its local proxy lists,
// the services that own the dependent records replaced by spies that note each call and write the
// tables: the interfaces against their method tables, the rows and their rights, each deletion's cascade
// in order (civilities on their six tables and nobody else, kinship links, professions, countries,
// departments with and without a twin town), a refused step or a holder outside the cascade keeping every
// table, the predefined civilities refused before anything, the department codes normalised by the
// creations only, and a client's creation through the calling-side proxy cutting a label at 40.
#include "services/shared/services_nomenclatures_contact.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/service_drv_responsable_gep.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_geographie.h"
#include "storage/shared/net_table_drv_lieux_historiques.h"
#include "storage/shared/net_table_drv_pays.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

std::string Numeros(const TCardinalDynArray& ANumeros) {
  std::string texte;
  for (uint32_t n : ANumeros) texte += (texte.empty() ? "" : ",") + std::to_string(n);
  return texte;
}
std::string Option(O AOption) {
  return AOption == O::OOT_AnnulerSiErreur ? "annuler" : AOption == O::OOT_ContinuerSiErreur ? "continuer" : "autre";
}

// The calls in order, and those to refuse (by their text).
struct TJournal {
  std::vector<std::string> Appels;
  std::set<std::string> Refus;
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Refus.contains(AAppel)) throw Exception("refusé : " + AAppel);
  }
  // An array call noted as "<appel> <numbers> <value> <option>".
  void NoterTableau(const std::string& AAppel, const TCardinalDynArray& ANumeros, uint32_t AValeur, O AOption) {
    Noter(AAppel + " " + Numeros(ANumeros) + " " + std::to_string(AValeur) + " " + Option(AOption));
  }
};

// Each record of the array read, changed and written back.
template <class T, class F>
void Ecrire(TXiClientServeur<T>& ATable, const TCardinalDynArray& ANumeros, F AChanger) {
  for (uint32_t n : ANumeros) {
    T article = ATable.Get(n);
    AChanger(article);
    ATable.ModifierCS(n, article);
  }
}

template <class I>
void Enregistrer(TListeProxiesServicesInvocables* AListe, I* ADouble) {
  AListe->SetProxy(I::IID, NouveauProxy(I::IID, ADouble));
}

#define NV_ESPION(Classe, I)                                                                            \
  class Classe : public TObjetInterfacable, public virtual TNonAttendu<I> {                             \
   public:                                                                                              \
    Classe(TJournal& AJournal, TBaseXiZYV& ABase) : TObjetInterfacable(false), J(AJournal), B(ABase) {} \
    TJournal& J;                                                                                        \
    TBaseXiZYV& B;                                                                                      \
                                                                                                        \
   protected:                                                                                           \
    bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {                                \
      return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);     \
    }                                                                                                   \
                                                                                                        \
   public:

NV_ESPION(TInspecteursEspion, IServiceInspecteurPedagogique)
IPtr<IResultat> ModifierCivilite(uint32_t AInspecteur, uint32_t ACivilite) override {
  J.Noter("Inspecteur.ModifierCivilite " + std::to_string(AInspecteur) + " " + std::to_string(ACivilite));
  Ecrire(*B.FInspecteurPedagogique, {AInspecteur}, [&](TypeInspecteurPedagogique& a) { a.NumeroCivilite = ACivilite; });
  return nullptr;
}
};

NV_ESPION(TResponsablesEspion, IServiceResponsable)
IPtr<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& A, uint32_t ACivilite, O AOption) override {
  J.NoterTableau("Responsable.ModifierCiviliteTableau", A, ACivilite, AOption);
  Ecrire(*B.FResponsable, A, [&](TypeResponsable& r) { r.NumeroCivilite = ACivilite; });
  return nullptr;
}
IPtr<IResultat> ModifierProfessionTableau(const TCardinalDynArray& A, uint32_t AProfession, O AOption) override {
  J.NoterTableau("Responsable.ModifierProfessionTableau", A, AProfession, AOption);
  Ecrire(*B.FResponsable, A, [&](TypeResponsable& r) { r.NumeroProfession = AProfession; });
  return nullptr;
}
};

NV_ESPION(TProfesseursEspion, IServiceProfesseur)
IPtr<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& A, uint32_t ACivilite, O AOption) override {
  J.NoterTableau("Professeur.ModifierCiviliteTableau", A, ACivilite, AOption);
  Ecrire(*B.FProfesseur, A, [&](TypeProfesseur& p) { p.NumeroCivilite = ACivilite; });
  return nullptr;
}
IPtr<IResultat> ModifierPaysTableau(const TCardinalDynArray& A, uint32_t APays, O AOption) override {
  J.NoterTableau("Professeur.ModifierPaysTableau", A, APays, AOption);
  return nullptr;
}
}
;

NV_ESPION(TPresidentsEspion, IServicePresidentConseil)
IPtr<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& A, uint32_t ACivilite, O AOption) override {
  J.NoterTableau("PresidentConseil.ModifierCiviliteTableau", A, ACivilite, AOption);
  Ecrire(*B.FPresidentConseil, A, [&](TypePresidentConseil& p) { p.NumeroCivilite = ACivilite; });
  return nullptr;
}
}
;

NV_ESPION(TAutresParticipantsEspion, IServiceAutreParticipantConseil)
IPtr<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& A, uint32_t ACivilite, O AOption) override {
  J.NoterTableau("AutreParticipantConseil.ModifierCiviliteTableau", A, ACivilite, AOption);
  Ecrire(*B.FAutreParticipantConseil, A, [&](TypeAutreParticipantConseil& p) { p.NumeroCivilite = ACivilite; });
  return nullptr;
}
}
;

NV_ESPION(TResponsablesGEPEspion, IServiceResponsableGEP)
IPtr<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& A, uint32_t ACivilite, O AOption) override {
  J.NoterTableau("ResponsableGEP.ModifierCiviliteTableau", A, ACivilite, AOption);
  Ecrire(*B.FResponsableGEP, A, [&](TypeResponsableGEP& r) { r.NumeroCivilite = ACivilite; });
  return nullptr;
}
IPtr<IResultat> ModifierProfessionTableau(const TCardinalDynArray& A, uint32_t AProfession, O AOption) override {
  J.NoterTableau("ResponsableGEP.ModifierProfessionTableau", A, AProfession, AOption);
  Ecrire(*B.FResponsableGEP, A, [&](TypeResponsableGEP& r) { r.NumeroProfession = AProfession; });
  return nullptr;
}
void ModifierPays(uint32_t AResponsable, uint32_t APays) override {
  J.Noter("ResponsableGEP.ModifierPays " + std::to_string(AResponsable) + " " + std::to_string(APays));
  Ecrire(*B.FResponsableGEP, {AResponsable}, [&](TypeResponsableGEP& r) { r.NumeroPays = APays; });
}
}
;

// The pupils' and the national pupils' responsible links: the same two methods.
#define NV_LIENS_PARENTE(Classe, I, Nom, Table, T)                                                              \
  NV_ESPION(Classe, I)                                                                                          \
  IPtr<IResultat> ModifierLienParente1Tableau(const TCardinalDynArray& A, uint32_t ALien, O AOption) override { \
    J.NoterTableau(Nom ".ModifierLienParente1Tableau", A, ALien, AOption);                                      \
    Ecrire(*B.Table, A, [&](T& r) { r.NumeroLienParente1 = ALien; });                                           \
    return nullptr;                                                                                             \
  }                                                                                                             \
  IPtr<IResultat> ModifierLienParente2Tableau(const TCardinalDynArray& A, uint32_t ALien, O AOption) override { \
    J.NoterTableau(Nom ".ModifierLienParente2Tableau", A, ALien, AOption);                                      \
    Ecrire(*B.Table, A, [&](T& r) { r.NumeroLienParente2 = ALien; });                                           \
    return nullptr;                                                                                             \
  }                                                                                                             \
  }                                                                                                             \
  ;
NV_LIENS_PARENTE(TLiensEleveEspion, IServiceResponsablesEleve, "ResponsablesEleve", FResponsablesEleve,
                 TypeResponsablesEleve)
NV_LIENS_PARENTE(TLiensEleveGEPEspion, IServiceResponsablesEleveGEP, "ResponsablesEleveGEP", FResponsablesEleveGEP,
                 TypeResponsablesEleveGEP)
#undef NV_LIENS_PARENTE

NV_ESPION(TCoordonneesEspion, IServiceCoordonnees)
IPtr<IResultat> ModifierNumeroVilleTableau(const TCardinalDynArray& A, uint32_t AVille, O AOption) override {
  J.NoterTableau("Coordonnees.ModifierNumeroVilleTableau", A, AVille, AOption);
  Ecrire(*B.FCoordonnees, A, [&](TypeCoordonnees& c) { c.NumeroVille = AVille; });
  return nullptr;
}
IPtr<IResultat> ModifierNumeroDepartementTableau(const TCardinalDynArray& A, uint32_t ADepartement,
                                                 O AOption) override {
  J.NoterTableau("Coordonnees.ModifierNumeroDepartementTableau", A, ADepartement, AOption);
  Ecrire(*B.FCoordonnees, A, [&](TypeCoordonnees& c) { c.NumeroDepartement = ADepartement; });
  return nullptr;
}
IPtr<IResultat> ModifierNumeroPaysTableau(const TCardinalDynArray& A, uint32_t APays, O AOption) override {
  J.NoterTableau("Coordonnees.ModifierNumeroPaysTableau", A, APays, AOption);
  Ecrire(*B.FCoordonnees, A, [&](TypeCoordonnees& c) { c.NumeroPays = APays; });
  return nullptr;
}
}
;

NV_ESPION(TElevesEspion, IServiceEleve)
IPtr<IResultat> ModifierVilleNaissanceTableau(const TCardinalDynArray& A, uint32_t AVille, O AOption) override {
  J.NoterTableau("Eleve.ModifierVilleNaissanceTableau", A, AVille, AOption);
  Ecrire(*B.FEleve, A, [&](TypeEleve& e) { e.InfoNaissance.NumeroVilleNaissance = AVille; });
  return nullptr;
}
IPtr<IResultat> ModifierPaysNationaliteTableau(const TCardinalDynArray& A, uint32_t APays, O AOption) override {
  J.NoterTableau("Eleve.ModifierPaysNationaliteTableau", A, APays, AOption);
  Ecrire(*B.FEleve, A, [&](TypeEleve& e) { e.InfoNaissance.NumeroPaysNat = APays; });
  return nullptr;
}
IPtr<IResultat> ModifierPaysNaissanceTableau(const TCardinalDynArray& A, uint32_t APays, O AOption) override {
  J.NoterTableau("Eleve.ModifierPaysNaissanceTableau", A, APays, AOption);
  Ecrire(*B.FEleve, A, [&](TypeEleve& e) { e.InfoNaissance.NumeroPaysNaissance = APays; });
  return nullptr;
}
}
;

NV_ESPION(TElevesGEPEspion, IServiceEleveGEP)
IPtr<IResultat> ModifierVilleTableau(const TCardinalDynArray& A, uint32_t AVille, O AOption) override {
  J.NoterTableau("EleveGEP.ModifierVilleTableau", A, AVille, AOption);
  Ecrire(*B.FEleveGEP, A, [&](TypeEleveGEP& e) { e.NumeroVille = AVille; });
  return nullptr;
}
IPtr<IResultat> ModifierVilleNaissanceTableau(const TCardinalDynArray& A, uint32_t AVille, O AOption) override {
  J.NoterTableau("EleveGEP.ModifierVilleNaissanceTableau", A, AVille, AOption);
  Ecrire(*B.FEleveGEP, A, [&](TypeEleveGEP& e) { e.InfoNaissance.NumeroVilleNaissance = AVille; });
  return nullptr;
}
IPtr<IResultat> ModifierPaysNationaliteTableau(const TCardinalDynArray& A, uint32_t APays, O AOption) override {
  J.NoterTableau("EleveGEP.ModifierPaysNationaliteTableau", A, APays, AOption);
  Ecrire(*B.FEleveGEP, A, [&](TypeEleveGEP& e) { e.InfoNaissance.NumeroPaysNat = APays; });
  return nullptr;
}
IPtr<IResultat> ModifierPaysNaissanceTableau(const TCardinalDynArray& A, uint32_t APays, O AOption) override {
  J.NoterTableau("EleveGEP.ModifierPaysNaissanceTableau", A, APays, AOption);
  Ecrire(*B.FEleveGEP, A, [&](TypeEleveGEP& e) { e.InfoNaissance.NumeroPaysNaissance = APays; });
  return nullptr;
}
IPtr<IResultat> ModifierPaysTableau(const TCardinalDynArray& A, uint32_t APays, O AOption) override {
  J.NoterTableau("EleveGEP.ModifierPaysTableau", A, APays, AOption);
  Ecrire(*B.FEleveGEP, A, [&](TypeEleveGEP& e) { e.NumeroPays = APays; });
  return nullptr;
}
}
;

NV_ESPION(TVillesEspion, IServiceVille)
void Supprimer(uint32_t AVille) override {
  J.Noter("Ville.Supprimer " + std::to_string(AVille));
  B.FVille->DetruireCS(AVille);
}
void ModifierDepartement(uint32_t AVille, uint32_t ADepartement) override {
  J.Noter("Ville.ModifierDepartement " + std::to_string(AVille) + " " + std::to_string(ADepartement));
  Ecrire(*B.FVille, {AVille}, [&](TypeVille& v) { v.NumeroDepartement = ADepartement; });
}
}
;

#undef NV_ESPION

// The links' service of the professions' test: each array deletion noted, then done.
class TLiensProfessionEspion : public TServiceRelationProfessionSituation {
 public:
  using TServiceRelationProfessionSituation::TServiceRelationProfessionSituation;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ALiens, O AOption) override {
    J->NoterTableau("RelationProfessionSituation.SupprimerTableau", ALiens, 0, AOption);
    return TServiceRelationProfessionSituation::SupprimerTableau(ALiens, AOption);
  }
  TJournal* J = nullptr;
};

class ServicesNomenclaturesContact : public ::testing::Test {
 protected:
  ServicesNomenclaturesContact() {
    TListeProxiesServicesInvocables* l = S.Liste.get();
    Enregistrer<IServiceInspecteurPedagogique>(l, &Inspecteurs);
    Enregistrer<IServiceResponsable>(l, &Responsables);
    Enregistrer<IServiceProfesseur>(l, &Professeurs);
    Enregistrer<IServicePresidentConseil>(l, &Presidents);
    Enregistrer<IServiceAutreParticipantConseil>(l, &Autres);
    Enregistrer<IServiceResponsableGEP>(l, &ResponsablesGEP);
    Enregistrer<IServiceResponsablesEleve>(l, &LiensEleve);
    Enregistrer<IServiceResponsablesEleveGEP>(l, &LiensEleveGEP);
    Enregistrer<IServiceCoordonnees>(l, &Coordonnees);
    Enregistrer<IServiceEleve>(l, &Eleves);
    Enregistrer<IServiceEleveGEP>(l, &ElevesGEP);
    Enregistrer<IServiceVille>(l, &Villes);
  }

  TBaseXiZYV& Z() { return *S.B.operator->(); }
  // A record with the table's defaults (and an ident of its own where it has one), created in place.
  template <class T, class F>
  uint32_t Article(T& ATable, F AModifier) {
    typename T::TypeArticle article;
    ATable.InitialiserArticle(article);
    // Far above the idents the services' creations give.
    if constexpr (requires { article.Ident; }) article.Ident = 100000 + ++FIdent;
    AModifier(article);
    const uint32_t numero = ATable.CreerArticle(article);
    EXPECT_NE(numero, 0u) << "refused by " << ATable.ClassName();
    return numero;
  }
  uint32_t Civilite(const std::string& ANom) {
    return Article(*Z().FCivilite, [&](TypeCivilite& c) { c.Nom = ANom; });
  }
  uint32_t Ville(const std::string& ALibelle, uint32_t ADepartement) {
    return Article(*Z().FVille, [&](TypeVille& v) {
      v.Libelle = ALibelle;
      v.NumeroDepartement = ADepartement;
    });
  }
  uint32_t Adresse(uint32_t AVille, uint32_t ADepartement, uint32_t APays) {
    return Article(*Z().FCoordonnees, [&](TypeCoordonnees& c) {
      c.Adresse1 = "A" + std::to_string(++FNoms);
      c.NumeroVille = AVille;
      c.NumeroDepartement = ADepartement;
      c.NumeroPays = APays;
    });
  }
  std::string Nom() { return "N" + std::to_string(++FNoms); }
  static std::string Appel(const std::string& AMethode, std::initializer_list<uint32_t> ANumeros, uint32_t AValeur) {
    return AMethode + " " + Numeros(ANumeros) + " " + std::to_string(AValeur) + " annuler";
  }
  static std::vector<uint32_t> Vivants(TXi* ATable) { return ATable->NumerosArticles(); }

  TServicesPartagesEssai S;
  TJournal J;
  TInspecteursEspion Inspecteurs{J, Z()};
  TResponsablesEspion Responsables{J, Z()};
  TProfesseursEspion Professeurs{J, Z()};
  TPresidentsEspion Presidents{J, Z()};
  TAutresParticipantsEspion Autres{J, Z()};
  TResponsablesGEPEspion ResponsablesGEP{J, Z()};
  TLiensEleveEspion LiensEleve{J, Z()};
  TLiensEleveGEPEspion LiensEleveGEP{J, Z()};
  TCoordonneesEspion Coordonnees{J, Z()};
  TElevesEspion Eleves{J, Z()};
  TElevesGEPEspion ElevesGEP{J, Z()};
  TVillesEspion Villes{J, Z()};
  int FNoms = 0;
  uint32_t FIdent = 0;
};

template <class I>
std::vector<std::string> NomsDesMethodes() {
  std::vector<std::string> noms;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<I>().Methodes) noms.push_back(m.Nom);
  return noms;
}
// Whether every method answers a result (true), none does (false); anything else fails.
template <class I>
bool AvecResultats() {
  size_t avec = 0;
  const auto& methodes = InterfaceDeclaree<I>().Methodes;
  for (const TMethodeDeclaree& m : methodes) avec += m.IndiceResultat >= 0 ? 1 : 0;
  EXPECT_TRUE(avec == 0 || avec == methodes.size()) << InterfaceDeclaree<I>().Nom;
  return avec != 0;
}

TEST(InterfacesNomenclaturesContact, EachInterfaceHasItsMethodsInSlotOrderItsGuidAndItsResults) {
  struct Cas {
    TGUID guid;
    TGUID attendu;
    std::vector<std::string> declarees;
    bool resultats;
    std::vector<std::string> methodes;
    bool avecResultats;
  };
  const Cas cas[] = {
      {IServiceCivilite::IID,
       Guid("{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}"),
       NomsDesMethodes<IServiceCivilite>(),
       AvecResultats<IServiceCivilite>(),
       {"CreerSurModele", "Creer", "ModifierNom", "ModifierOrigineCreation", "Supprimer"},
       true},
      {IServiceLienParente::IID,
       Guid("{DA0AB2AD-A7F9-479C-ACAA-5C64D64FDB38}"),
       NomsDesMethodes<IServiceLienParente>(),
       AvecResultats<IServiceLienParente>(),
       {"CreerSurModele", "Creer", "Supprimer", "ModifierLibelleLong", "ModifierLibelleCourt", "ModifierCodeSconet"},
       false},
      {IServiceProfession::IID,
       Guid("{ECBA8CB8-65D7-4AE7-8FA6-DB45B9BC98E7}"),
       NomsDesMethodes<IServiceProfession>(),
       AvecResultats<IServiceProfession>(),
       {"CreerSurModele", "Creer", "ModifierLibelleLong", "ModifierLibelleCourt", "ModifierCodeSconet", "Supprimer"},
       true},
      {IServiceRelationProfessionSituation::IID,
       Guid("{9097993C-1D4B-4877-A2B8-B70A0404BB63}"),
       NomsDesMethodes<IServiceRelationProfessionSituation>(),
       AvecResultats<IServiceRelationProfessionSituation>(),
       {"Creer", "Supprimer", "SupprimerTableau"},
       true},
      {IServiceFonctionEntreprise::IID,
       Guid("{E59B2996-35B5-4788-846C-D563985E6AEA}"),
       NomsDesMethodes<IServiceFonctionEntreprise>(),
       AvecResultats<IServiceFonctionEntreprise>(),
       {"Creer", "ModifierNom", "Supprimer", "SupprimerTableau"},
       true},
      {IServiceDomaineProfessionnel::IID,
       Guid("{608266F8-98EC-4894-BE7B-BEE2C102B749}"),
       NomsDesMethodes<IServiceDomaineProfessionnel>(),
       AvecResultats<IServiceDomaineProfessionnel>(),
       {"CreerSurModele", "Creer", "ModifierLibelle", "Supprimer", "SupprimerTableau"},
       true},
      {IServicePays::IID,
       Guid("{BFF072CB-2955-48A7-AFD6-1235532C2133}"),
       NomsDesMethodes<IServicePays>(),
       AvecResultats<IServicePays>(),
       {"CreerSurModele", "Creer", "Supprimer", "ModifierNom", "ModifierNationalite", "ModifierCode"},
       false},
      {IServiceDepartement::IID,
       Guid("{16BA345A-69ED-4D14-A3E9-47898F34C081}"),
       NomsDesMethodes<IServiceDepartement>(),
       AvecResultats<IServiceDepartement>(),
       {"CreerSurModele", "Creer", "Modifier", "ModifierCode", "ModifierLibelle", "Supprimer", "SupprimerTableau"},
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.methodes.front());
    EXPECT_EQ(c.guid, c.attendu);
    EXPECT_EQ(c.declarees, c.methodes);
    EXPECT_EQ(c.resultats, c.avecResultats);
  }
}

TEST_F(ServicesNomenclaturesContact, EachServiceIsTheRealClassInItsRowWithTheSharedMaskAndTheParametersSubject) {
  struct Cas {
    const char* classe;
    TGUID guid;
  };
  for (const Cas& c :
       {Cas{"TServiceCivilite", IServiceCivilite::IID}, Cas{"TServiceLienParente", IServiceLienParente::IID},
        Cas{"TServiceProfession", IServiceProfession::IID},
        Cas{"TServiceRelationProfessionSituation", IServiceRelationProfessionSituation::IID},
        Cas{"TServiceFonctionEntreprise", IServiceFonctionEntreprise::IID},
        Cas{"TServiceDomaineProfessionnel", IServiceDomaineProfessionnel::IID}, Cas{"TServicePays", IServicePays::IID},
        Cas{"TServiceDepartement", IServiceDepartement::IID}}) {
    SCOPED_TRACE(c.classe);
    const TLigneServiceLocal* ligne = LigneServiceLocal(c.classe);
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->Premier.Guid, c.guid);
    IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(c.guid);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), 10u);
    IPtr<IInterface> impl;
    S.Liste->ServiceDuProxy(c.guid, impl);
    EXPECT_EQ(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
    EXPECT_NE(QueryInterfaceParGuid(impl.get(), c.guid), nullptr);
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(c.guid);
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_Parametre);
  }
}

// --- civilities -----------------------------------------------------------------------------------------

TEST_F(ServicesNomenclaturesContact, ACivilityIsClearedOnItsSixTablesInOrderAndOnNobodyElse) {
  const uint32_t dr = Civilite("Dr"), pr = Civilite("Pr");
  const auto inspecteur = [&](uint32_t c) {
    return Article(*Z().FInspecteurPedagogique, [&](TypeInspecteurPedagogique& i) {
      i.Nom = Nom();
      i.NumeroCivilite = c;
    });
  };
  const uint32_t i1 = inspecteur(dr), i2 = inspecteur(dr), iPr = inspecteur(pr);
  const uint32_t r = Article(*Z().FResponsable, [&](TypeResponsable& a) {
    a.Nom = Nom();
    a.NumeroCivilite = dr;
  });
  const uint32_t p = Article(*Z().FProfesseur, [&](TypeProfesseur& a) {
    a.Nom = Nom();
    a.NumeroCivilite = dr;
  });
  const uint32_t pc = Article(*Z().FPresidentConseil, [&](TypePresidentConseil& a) {
    a.Nom = Nom();
    a.NumeroCivilite = dr;
  });
  const uint32_t ap = Article(*Z().FAutreParticipantConseil, [&](TypeAutreParticipantConseil& a) {
    a.Nom = Nom();
    a.NumeroCivilite = dr;
  });
  const uint32_t rg = Article(*Z().FResponsableGEP, [&](TypeResponsableGEP& a) {
    a.Nom = Nom();
    a.NumeroCivilite = dr;
  });

  EXPECT_FALSE(S.Service<IServiceCivilite>()->Supprimer(dr));
  EXPECT_EQ(J.Appels, (std::vector<std::string>{
                          "Inspecteur.ModifierCivilite " + std::to_string(i1) + " 0",
                          "Inspecteur.ModifierCivilite " + std::to_string(i2) + " 0",
                          Appel("Responsable.ModifierCiviliteTableau", {r}, 0),
                          Appel("Professeur.ModifierCiviliteTableau", {p}, 0),
                          Appel("PresidentConseil.ModifierCiviliteTableau", {pc}, 0),
                          Appel("AutreParticipantConseil.ModifierCiviliteTableau", {ap}, 0),
                          Appel("ResponsableGEP.ModifierCiviliteTableau", {rg}, 0),
                      }));
  EXPECT_EQ(Vivants(Z().FCivilite), std::vector<uint32_t>{pr});
  EXPECT_EQ(Z().FInspecteurPedagogique->Get(iPr).NumeroCivilite, pr);
}

// A staff member is no holder the cascade clears: its civility cannot be deleted; nor can one whose step
// is refused. Either way every table stays as it was.
TEST_F(ServicesNomenclaturesContact, AHolderOutsideTheCascadeOrARefusedStepKeepsEveryTable) {
  const uint32_t dr = Civilite("Dr");
  const uint32_t r = Article(*Z().FResponsable, [&](TypeResponsable& a) {
    a.Nom = Nom();
    a.NumeroCivilite = dr;
  });
  const uint32_t p = Article(*Z().FProfesseur, [&](TypeProfesseur& a) {
    a.Nom = Nom();
    a.NumeroCivilite = dr;
  });
  for (bool personnel : {true, false}) {
    SCOPED_TRACE(personnel ? "staff member" : "refused teachers");
    J.Appels.clear();
    J.Refus.clear();
    uint32_t membre = 0;
    if (personnel)
      membre = Article(*Z().FPersonnel, [&](TypePersonnel& a) {
        a.Nom = Nom();
        a.NumeroCivilite = dr;
      });
    else
      J.Refus.insert(Appel("Professeur.ModifierCiviliteTableau", {p}, 0));

    EXPECT_ANY_THROW(S.Service<IServiceCivilite>()->Supprimer(dr));
    EXPECT_EQ(J.Appels.size(), 2u);
    EXPECT_EQ(Vivants(Z().FCivilite), std::vector<uint32_t>{dr});
    EXPECT_EQ(Z().FResponsable->Get(r).NumeroCivilite, dr);
    EXPECT_EQ(Z().FProfesseur->Get(p).NumeroCivilite, dr);
    if (membre) Z().FPersonnel->DetruireCS(membre);
  }
}

TEST_F(ServicesNomenclaturesContact, APredefinedCivilityIsRefusedBeforeAnyStep) {
  const uint32_t m = Article(*Z().FCivilite, [](TypeCivilite& c) {
    c.Nom = "M.";
    c.OrigineCreation = TypeOrigineCreationCivilite::OCC_Pre_Monsieur;
  });
  Z().FCivilite->AjouterPreExistants(m);
  Article(*Z().FResponsable, [&](TypeResponsable& a) {
    a.Nom = Nom();
    a.NumeroCivilite = m;
  });
  IPtr<IServiceCivilite> service = S.Service<IServiceCivilite>();
  for (const auto& appel : std::vector<std::function<void()>>{
           [&] { service->Supprimer(m); }, [&] { service->ModifierNom(m, "Monsieur"); },
           [&] { service->ModifierOrigineCreation(m, TypeOrigineCreationCivilite::OCC_Utilisateur); }}) {
    try {
      appel();
      ADD_FAILURE() << "not refused";
    } catch (const EResultat& e) {
      EXPECT_EQ(std::string(e.what()), "Le traitement n'est pas autorisé sur un article par défaut");
    }
  }
  EXPECT_TRUE(J.Appels.empty());
  EXPECT_EQ(Z().FCivilite->Get(m).Nom, "M.");

  // A user civility is renamed and made by name.
  uint32_t mme = 0;
  EXPECT_FALSE(service->Creer("Mme", mme));
  EXPECT_FALSE(service->ModifierNom(mme, "Madame"));
  EXPECT_EQ(Z().FCivilite->Get(mme).Nom, "Madame");
  EXPECT_EQ(Z().FCivilite->Get(mme).OrigineCreation, TypeOrigineCreationCivilite::OCC_Utilisateur);
}

// --- kinship links, professions ---------------------------------------------------------------------------

TEST_F(ServicesNomenclaturesContact, AKinshipLinkIsClearedAsFirstThenSecondLinkOfBothKindsOfResponsibleLinks) {
  uint32_t pere = 0, mere = 0;
  IPtr<IServiceLienParente> service = S.Service<IServiceLienParente>();
  service->Creer("Père", pere);
  service->Creer("Mère", mere);
  const auto lien = [&](uint32_t AL1, uint32_t AL2) {
    const uint32_t eleve = Article(*Z().FEleve, [&](TypeEleve& e) { e.Nom = Nom(); });
    return Article(*Z().FResponsablesEleve, [&](TypeResponsablesEleve& r) {
      r.NumeroEleve = eleve;
      r.NumeroLienParente1 = AL1;
      r.NumeroLienParente2 = AL2;
    });
  };
  const auto lienGEP = [&](uint32_t AL1, uint32_t AL2) {
    return Article(*Z().FResponsablesEleveGEP, [&](TypeResponsablesEleveGEP& r) {
      r.NumeroEREGEP = ++FIdent;
      r.NumeroLienParente1 = AL1;
      r.NumeroLienParente2 = AL2;
    });
  };
  const uint32_t e1 = lien(pere, mere), e2 = lien(mere, pere), e3 = lien(pere, pere);
  const uint32_t g1 = lienGEP(mere, pere), g2 = lienGEP(pere, 0);

  service->Supprimer(pere);
  EXPECT_EQ(J.Appels, (std::vector<std::string>{
                          Appel("ResponsablesEleve.ModifierLienParente1Tableau", {e1, e3}, 0),
                          Appel("ResponsablesEleve.ModifierLienParente2Tableau", {e2, e3}, 0),
                          Appel("ResponsablesEleveGEP.ModifierLienParente1Tableau", {g2}, 0),
                          Appel("ResponsablesEleveGEP.ModifierLienParente2Tableau", {g1}, 0),
                      }));
  EXPECT_EQ(Vivants(Z().FLienParente), std::vector<uint32_t>{mere});
  EXPECT_EQ(Z().FResponsablesEleve->Get(e1).NumeroLienParente2, mere);
}

TEST_F(ServicesNomenclaturesContact, AProfessionLosesItsSituationLinksThenItsResponsiblesInOrder) {
  IPtr<TLiensProfessionEspion> liens(Creer<TLiensProfessionEspion>(S.Liste.get(), nullptr, &Z()));
  liens->J = &J;
  const uint32_t s1 = Article(*Z().FSituation, [&](TypeSituation& s) { s.LibelleLong = Nom(); });
  const uint32_t s2 = Article(*Z().FSituation, [&](TypeSituation& s) { s.LibelleLong = Nom(); });
  IPtr<IServiceProfession> service = S.Service<IServiceProfession>();
  uint32_t medecin = 0, autre = 0;
  EXPECT_FALSE(service->Creer("Médecin", "31", medecin));
  EXPECT_FALSE(service->Creer("Autre", "99", autre));
  IPtr<IServiceRelationProfessionSituation> situations = S.Service<IServiceRelationProfessionSituation>();
  uint32_t l1 = 0, l2 = 0, l3 = 0, mort = 77;
  EXPECT_FALSE(situations->Creer(s1, medecin, l1));
  EXPECT_FALSE(situations->Creer(s2, medecin, l2));
  EXPECT_FALSE(situations->Creer(s1, autre, l3));
  // A dead situation or profession creates nothing.
  EXPECT_THROW(situations->Creer(s2 + 10, medecin, mort), EExceptionArticleInexistant);
  EXPECT_THROW(situations->Creer(s2, autre + 10, mort), EExceptionArticleInexistant);
  EXPECT_EQ(Vivants(Z().FRelationProfessionSituation), (std::vector<uint32_t>{l1, l2, l3}));
  const uint32_t r = Article(*Z().FResponsable, [&](TypeResponsable& a) {
    a.Nom = Nom();
    a.NumeroProfession = medecin;
  });
  const uint32_t rg = Article(*Z().FResponsableGEP, [&](TypeResponsableGEP& a) {
    a.Nom = Nom();
    a.NumeroProfession = medecin;
  });

  EXPECT_FALSE(service->Supprimer(medecin));
  EXPECT_EQ(J.Appels, (std::vector<std::string>{
                          Appel("RelationProfessionSituation.SupprimerTableau", {l1, l2}, 0),
                          Appel("Responsable.ModifierProfessionTableau", {r}, 0),
                          Appel("ResponsableGEP.ModifierProfessionTableau", {rg}, 0),
                      }));
  EXPECT_EQ(Vivants(Z().FRelationProfessionSituation), std::vector<uint32_t>{l3});
  EXPECT_EQ(Vivants(Z().FProfession), std::vector<uint32_t>{autre});
}

// --- countries --------------------------------------------------------------------------------------------

TEST_F(ServicesNomenclaturesContact, ACountryIsClearedOnEveryHolderInOrderAndARefusedStepKeepsAll) {
  const uint32_t france = Article(*Z().FPays, [](TypePays& p) {
    p.Nom = "France";
    p.Nationalite = "Française";
  });
  const uint32_t c1 = Adresse(0, 0, france), c2 = Adresse(0, 0, france);
  Article(*Z().FProfesseur, [&](TypeProfesseur& p) {
    p.Nom = Nom();
    p.NumeroCoordonnees = c2;
  });
  const uint32_t e1 = Article(*Z().FEleve, [&](TypeEleve& e) {
    e.Nom = Nom();
    e.InfoNaissance.NumeroPaysNat = france;
  });
  const uint32_t e2 = Article(*Z().FEleve, [&](TypeEleve& e) {
    e.Nom = Nom();
    e.InfoNaissance.NumeroPaysNaissance = france;
  });
  const auto eleveGEP = [&](auto AChanger) {
    return Article(*Z().FEleveGEP, [&](TypeEleveGEP& e) {
      e.Nom = Nom();
      AChanger(e);
    });
  };
  const uint32_t g1 = eleveGEP([&](TypeEleveGEP& e) { e.InfoNaissance.NumeroPaysNat = france; });
  const uint32_t g2 = eleveGEP([&](TypeEleveGEP& e) { e.InfoNaissance.NumeroPaysNaissance = france; });
  const uint32_t g3 = eleveGEP([&](TypeEleveGEP& e) { e.NumeroPays = france; });
  const auto responsableGEP = [&] {
    return Article(*Z().FResponsableGEP, [&](TypeResponsableGEP& a) {
      a.Nom = Nom();
      a.NumeroPays = france;
    });
  };
  const uint32_t rg1 = responsableGEP(), rg2 = responsableGEP();
  const std::vector<std::string> attendus{
      Appel("Coordonnees.ModifierNumeroPaysTableau", {c1, c2}, 0),
      Appel("Eleve.ModifierPaysNationaliteTableau", {e1}, 0),
      Appel("Eleve.ModifierPaysNaissanceTableau", {e2}, 0),
      Appel("EleveGEP.ModifierPaysNationaliteTableau", {g1}, 0),
      Appel("EleveGEP.ModifierPaysNaissanceTableau", {g2}, 0),
      Appel("EleveGEP.ModifierPaysTableau", {g3}, 0),
      // The teachers hold their country in their contact details, cleared by the first step.
      "ResponsableGEP.ModifierPays " + std::to_string(rg1) + " 0",
      "ResponsableGEP.ModifierPays " + std::to_string(rg2) + " 0",
  };
  IPtr<IServicePays> service = S.Service<IServicePays>();

  J.Refus.insert(attendus[5]);
  EXPECT_ANY_THROW(service->Supprimer(france));
  EXPECT_EQ(J.Appels, std::vector<std::string>(attendus.begin(), attendus.begin() + 6));
  EXPECT_EQ(Vivants(Z().FPays), std::vector<uint32_t>{france});
  EXPECT_EQ(Z().FCoordonnees->Get(c1).NumeroPays, france);
  EXPECT_EQ(Z().FEleve->Get(e1).InfoNaissance.NumeroPaysNat, france);

  J.Refus.clear();
  J.Appels.clear();
  service->Supprimer(france);
  EXPECT_EQ(J.Appels, attendus);
  EXPECT_TRUE(Vivants(Z().FPays).empty());
  EXPECT_EQ(Z().FResponsableGEP->Get(rg2).NumeroPays, 0u);
}

// --- departments ------------------------------------------------------------------------------------------

TEST_F(ServicesNomenclaturesContact, ADepartmentsTownsMoveToTheirTwinOrLoseItThenItsContactDetailsLoseIt) {
  uint32_t rhone = 0;
  IPtr<IServiceDepartement> service = S.Service<IServiceDepartement>();
  EXPECT_FALSE(service->Creer("69", "Rhône", rhone));
  const uint32_t lyon = Ville("Lyon", rhone), lyonSeul = Ville("Lyon", 0);
  const uint32_t bron = Ville("Bron", rhone);
  const uint32_t caluire = Ville("Caluire", rhone), caluireSeul = Ville("Caluire", 0);
  const uint32_t adresseLyon = Adresse(lyon, rhone, 0), adresseBron = Adresse(bron, 0, 0);
  const uint32_t ne = Article(*Z().FEleve, [&](TypeEleve& e) {
    e.Nom = Nom();
    e.InfoNaissance.NumeroVilleNaissance = lyon;
  });
  const uint32_t habitant = Article(*Z().FEleveGEP, [&](TypeEleveGEP& e) {
    e.Nom = Nom();
    e.NumeroVille = lyon;
  });
  const uint32_t neGEP = Article(*Z().FEleveGEP, [&](TypeEleveGEP& e) {
    e.Nom = Nom();
    e.InfoNaissance.NumeroVilleNaissance = lyon;
  });

  EXPECT_FALSE(service->Supprimer(rhone));
  EXPECT_EQ(J.Appels, (std::vector<std::string>{
                          // Lyon has a twin without department and users: they move, then it goes.
                          Appel("Coordonnees.ModifierNumeroVilleTableau", {adresseLyon}, lyonSeul),
                          Appel("Eleve.ModifierVilleNaissanceTableau", {ne}, lyonSeul),
                          Appel("EleveGEP.ModifierVilleTableau", {habitant}, lyonSeul),
                          Appel("EleveGEP.ModifierVilleNaissanceTableau", {neGEP}, lyonSeul),
                          "Ville.Supprimer " + std::to_string(lyon),
                          // Bron has none: it stays without department.
                          "Ville.ModifierDepartement " + std::to_string(bron) + " 0",
                          // Caluire has one and no users: it just goes.
                          "Ville.Supprimer " + std::to_string(caluire),
                          Appel("Coordonnees.ModifierNumeroDepartementTableau", {adresseLyon}, 0),
                      }));
  EXPECT_TRUE(Vivants(Z().FDepartement).empty());
  EXPECT_EQ(Vivants(Z().FVille), (std::vector<uint32_t>{lyonSeul, bron, caluireSeul}));
  EXPECT_EQ(Z().FCoordonnees->Get(adresseLyon).NumeroVille, lyonSeul);
  EXPECT_EQ(Z().FCoordonnees->Get(adresseBron).NumeroVille, bron);
}

TEST_F(ServicesNomenclaturesContact, ARefusedTownKeepsTheDepartmentAndEveryTown) {
  uint32_t rhone = 0;
  IPtr<IServiceDepartement> service = S.Service<IServiceDepartement>();
  service->Creer("69", "Rhône", rhone);
  const uint32_t bron = Ville("Bron", rhone), caluire = Ville("Caluire", rhone);
  Ville("Caluire", 0);
  J.Refus.insert("Ville.Supprimer " + std::to_string(caluire));
  EXPECT_ANY_THROW(service->Supprimer(rhone));
  EXPECT_EQ(Vivants(Z().FDepartement), std::vector<uint32_t>{rhone});
  EXPECT_EQ(Z().FVille->Get(bron).NumeroDepartement, rhone);
  EXPECT_EQ(Z().FVille->Get(caluire).NumeroDepartement, rhone);
  // The array form reports it under OOT_ContinuerSiErreur.
  IPtr<IResultat> resultat = service->SupprimerTableau({rhone}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->GetEstUneErreur());
}

TEST_F(ServicesNomenclaturesContact, BothCreationsNormaliseTheCodeAndTheModificationsKeepItAsGiven) {
  IPtr<IServiceDepartement> service = S.Service<IServiceDepartement>();
  struct Cas {
    const char* donne;
    const char* stocke;
  };
  for (const Cas& c : {Cas{"1", "001"}, Cas{" 2a", "2A"}, Cas{"  74  ", "074"}, Cas{"971", "971"}, Cas{"", ""}}) {
    SCOPED_TRACE(c.donne);
    uint32_t n = 0;
    EXPECT_FALSE(service->Creer(c.donne, "D", n));
    EXPECT_EQ(Z().FDepartement->Get(n).Code.VersChaine(), c.stocke);
    Z().FDepartement->DetruireCS(n);
  }
  TypeDepartement modele;
  Z().FDepartement->InitialiserArticle(modele);
  modele.Code = TypeChaineCourte3(std::string(" 5"));
  modele.Libelle = TypeChaineCourte30(std::string("Cinq"));
  uint32_t cinq = 0;
  EXPECT_FALSE(service->CreerSurModele(modele, cinq));
  EXPECT_EQ(modele.Code.VersChaine(), "005");
  EXPECT_NE(modele.Ident, 0u);

  EXPECT_FALSE(service->ModifierCode(cinq, "7"));
  EXPECT_EQ(Z().FDepartement->Get(cinq).Code.VersChaine(), "7");
  EXPECT_FALSE(service->ModifierCode(cinq, "12345"));
  EXPECT_EQ(Z().FDepartement->Get(cinq).Code.VersChaine(), "123");
  TypeDepartement autre = Z().FDepartement->Get(cinq);
  const uint32_t ident = autre.Ident;
  autre.Ident = ident + 100;
  autre.Code = TypeChaineCourte3(std::string("8"));
  EXPECT_FALSE(service->Modifier(cinq, autre));
  EXPECT_EQ(Z().FDepartement->Get(cinq).Ident, ident);
  EXPECT_EQ(Z().FDepartement->Get(cinq).Code.VersChaine(), "8");
}

// --- functions in a company, professional domains -----------------------------------------------------------

TEST_F(ServicesNomenclaturesContact, FunctionsAndDomainsAreDeletedWithoutCascadeAndADeadOneFailsAlone) {
  IPtr<IServiceFonctionEntreprise> fonctions = S.Service<IServiceFonctionEntreprise>();
  IPtr<IServiceDomaineProfessionnel> domaines = S.Service<IServiceDomaineProfessionnel>();
  uint32_t f1 = 0, f2 = 0, d1 = 0;
  fonctions->Creer(std::string(35, 'f'), f1);
  fonctions->Creer("Gérant", f2);
  domaines->Creer(std::string(50, 'd'), d1);
  EXPECT_EQ(Z().FFonctionEntreprise->Get(f1).Nom.VersChaine(), std::string(30, 'f'));
  EXPECT_EQ(Z().FDomaineProfessionnel->Get(d1).Libelle.VersChaine(), std::string(45, 'd'));

  IPtr<IResultat> resultat = fonctions->SupprimerTableau({f1, f2 + 10, f2}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->GetEstUneErreur());
  EXPECT_TRUE(Vivants(Z().FFonctionEntreprise).empty());
  EXPECT_FALSE(domaines->SupprimerTableau({d1}, O::OOT_ContinuerSiErreur));
  EXPECT_THROW(domaines->Supprimer(d1), EExceptionArticleInexistant);
  EXPECT_TRUE(J.Appels.empty());
}

// --- a client -----------------------------------------------------------------------------------------------

TEST(ClientNomenclaturesContact, ACreationTravelsByIdentAndItsLabelIsCutAt40) {
  TServicesPartagesStockes s({&TInstanciateurLienParente::Instancier, &TInstanciateurDepartement::Instancier,
                              &TInstanciateurPays::Instancier});
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceLienParente> liens = s.Client<IServiceLienParente>(invocateur);
  uint32_t tuteur = 0;
  liens->Creer(std::string(40, 'x') + "0123456789", tuteur);
  ASSERT_NE(tuteur, 0u);
  EXPECT_EQ(s.B->FLienParente->Get(tuteur).LibelleLong.VersChaine(), std::string(40, 'x'));
  liens->ModifierLibelleCourt(tuteur, "Tuteur légal");
  EXPECT_EQ(s.B->FLienParente->Get(tuteur).LibelleCourt.VersChaine(), "Tuteur lég");

  IPtr<IServiceDepartement> departements = s.Client<IServiceDepartement>(invocateur);
  uint32_t ain = 0;
  EXPECT_FALSE(departements->Creer("1", "Ain", ain));
  EXPECT_EQ(s.B->FDepartement->Get(ain).Code.VersChaine(), "001");
  EXPECT_THROW(departements->ModifierLibelle(ain + 5, "Aisne"), EExceptionArticleInexistant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

// The national-nomenclature services over a product base with the shared part of its local proxy lists,
// the product's services replaced by recording doubles that write into the tables: the interfaces against
// their method tables, the rows and their rights, the division cascade in order (a refused part staying
// while the division goes; a refused step rolling everything back), the parts deleted before the whole
// divisions, the group, subject, MEF, statistics-code, modality and AHE cascades, the transfer of the
// national modalities (a second run creating nothing, a refused one journalled and left unmarked), plain
// modifications (texts cut, missing records, references checked), a client's call through the calling-side
// proxy, and the corrections of old AHE codes reaching the real service through the base's own list.
#include "services/shared/services_gep.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/journaux_evenements.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_relation_prof_ahe.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_disciplines.h"
#include "storage/timetable/corrections_version13.h"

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

// What every double shares: the base, the calls in order, the calls to refuse (by their text).
struct TJournalGEP {
  TBaseXiZYV* Base = nullptr;
  std::vector<std::string> Appels;
  std::set<std::string> Refus;
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Refus.contains(AAppel)) throw Exception("refusé : " + AAppel);
  }
};

template <class I>
void Enregistrer(TListeProxiesServicesInvocables* AListe, I* ADouble) {
  AListe->SetProxy(I::IID, NouveauProxy(I::IID, ADouble));
}

// A product service of which only the array deletion is called: noted, then the records destroyed.
template <class I>
class TSuppressionsEssai : public TObjetInterfacable, public virtual TNonAttendu<I> {
 public:
  TSuppressionsEssai(TJournalGEP& AJournal, std::string ANom, TXiClientServeur_* ATable)
      : TObjetInterfacable(false), J(AJournal), Nom(std::move(ANom)), Table(ATable) {}
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption) override {
    J.Noter(Nom + ".SupprimerTableau " + Numeros(ANumeros) + " " + Option(AOption));
    for (uint32_t n : ANumeros) Table->DetruireCS_(n);
    return nullptr;
  }
  TJournalGEP& J;
  std::string Nom;
  TXiClientServeur_* Table;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The doubles that change records: each call noted, then the fields set with ModifierCS.
#define NV_DOUBLE_GEP(Classe, I)                                                                    \
  class Classe : public TObjetInterfacable, public virtual TNonAttendu<I> {                         \
   public:                                                                                          \
    explicit Classe(TJournalGEP& AJournal) : TObjetInterfacable(false), J(AJournal) {}              \
    TJournalGEP& J;                                                                                 \
                                                                                                    \
   protected:                                                                                       \
    bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {                            \
      return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj); \
    }                                                                                               \
                                                                                                    \
   public:

NV_DOUBLE_GEP(TElevesEssai, IServiceEleve)
IPtr<IResultat> ModifierNomDivisionGEPTableau(const TCardinalDynArray& A, const std::string& ANom, O AOption) override {
  J.Noter("Eleve.ModifierNomDivisionGEPTableau " + Numeros(A) + " [" + ANom + "] " + Option(AOption));
  for (uint32_t n : A) {
    TypeEleve e = J.Base->FEleve->Get(n);
    e.NomDivisionGEP = ANom;
    J.Base->FEleve->ModifierCS(n, e);
  }
  return nullptr;
}
};

NV_DOUBLE_GEP(TElevesGEPEssai, IServiceEleveGEP)
IPtr<IResultat> ModifierDivisionGEPTableau(const TCardinalDynArray& A, uint32_t ADivision, O AOption) override {
  J.Noter("EleveGEP.ModifierDivisionGEPTableau " + Numeros(A) + " " + std::to_string(ADivision) + " " +
          Option(AOption));
  for (uint32_t n : A) {
    TypeEleveGEP e = J.Base->FEleveGEP->Get(n);
    e.NumeroDivision = ADivision;
    J.Base->FEleveGEP->ModifierCS(n, e);
  }
  return nullptr;
}
IPtr<IResultat> ModifierMEFGEPTableau(const TCardinalDynArray& A, uint32_t AMEF, TypeGenreAnnee AAnnee,
                                      O AOption) override {
  J.Noter("EleveGEP.ModifierMEFGEPTableau " + Numeros(A) + " " + std::to_string(AMEF) + " " +
          InfoType<TypeGenreAnnee>()->NomsValeurs[static_cast<size_t>(AAnnee)] + " " + Option(AOption));
  for (uint32_t n : A) {
    TypeEleveGEP e = J.Base->FEleveGEP->Get(n);
    e.InfosAnnees[AAnnee].NumeroMEF = AMEF;
    J.Base->FEleveGEP->ModifierCS(n, e);
  }
  return nullptr;
}
};

NV_DOUBLE_GEP(TClassesEssai, IServiceClasse)
void ModifierDivisionGEP(uint32_t AClasse, uint32_t ADivision) override {
  J.Noter("Classe.ModifierDivisionGEP " + std::to_string(AClasse) + " " + std::to_string(ADivision));
  TypeClasse c = J.Base->FClasse->Get(AClasse);
  c.NumeroDivisionGEP = ADivision;
  J.Base->FClasse->ModifierCS(AClasse, c);
}
}
;

NV_DOUBLE_GEP(TPartiesEssai, IServicePartieDeClasse)
void ModifierDivisionGEP(uint32_t APartie, uint32_t ADivision) override {
  J.Noter("PartieDeClasse.ModifierDivisionGEP " + std::to_string(APartie) + " " + std::to_string(ADivision));
  TypePartieDeClasse p = J.Base->FPartieDeClasse->Get(APartie);
  p.NumeroDivisionGEP = ADivision;
  J.Base->FPartieDeClasse->ModifierCS(APartie, p);
}
}
;

NV_DOUBLE_GEP(TGroupesEssai, IServiceGroupe)
void ModifierGEPGroupe(uint32_t AGroupe, uint32_t AGroupeGEP) override {
  J.Noter("Groupe.ModifierGEPGroupe " + std::to_string(AGroupe) + " " + std::to_string(AGroupeGEP));
  TypeGroupe g = J.Base->FGroupe->Get(AGroupe);
  g.NumeroGroupeGEP = AGroupeGEP;
  J.Base->FGroupe->ModifierCS(AGroupe, g);
}
}
;

NV_DOUBLE_GEP(TMEFEssai, IServiceMEF)
IPtr<IResultat> ModifierMEFGEPTableau(const TCardinalDynArray& A, uint32_t AMEFGEP, O AOption) override {
  J.Noter("MEF.ModifierMEFGEPTableau " + Numeros(A) + " " + std::to_string(AMEFGEP) + " " + Option(AOption));
  for (uint32_t n : A) {
    TypeMEF m = J.Base->FMEF->Get(n);
    m.NumeroMEFGEP = AMEFGEP;
    J.Base->FMEF->ModifierCS(n, m);
  }
  return nullptr;
}
}
;

NV_DOUBLE_GEP(TModalitesEssai, IServiceModalite)
void Creer(uint32_t AModaliteGEP, const std::string& ACode, const std::string& ALibelle,
           uint32_t& ANumeroCree) override {
  J.Noter("Modalite.Creer " + std::to_string(AModaliteGEP) + " [" + ACode + "] [" + ALibelle + "]");
  TypeModalite m;
  J.Base->FModalite->InitialiserArticle(m);
  m.NumeroModaliteGEP = AModaliteGEP;
  m.Code = TypeChaineCourte2(ACode);
  ANumeroCree = J.Base->FModalite->CreerCS(m);
}
void ModifierGEPModalite(uint32_t AModalite, uint32_t AModaliteGEP) override {
  J.Noter("Modalite.ModifierGEPModalite " + std::to_string(AModalite) + " " + std::to_string(AModaliteGEP));
  TypeModalite m = J.Base->FModalite->Get(AModalite);
  m.NumeroModaliteGEP = AModaliteGEP;
  J.Base->FModalite->ModifierCS(AModalite, m);
}
IPtr<IResultat> ModifierGEPTableauModalite(const TCardinalDynArray& A, uint32_t AModaliteGEP, O AOption) override {
  J.Noter("Modalite.ModifierGEPTableauModalite " + Numeros(A) + " " + std::to_string(AModaliteGEP) + " " +
          Option(AOption));
  for (uint32_t n : A) ModifierGEPModaliteSansNote(n, AModaliteGEP);
  return nullptr;
}
void TraiterCorrespondances() override { J.Noter("Modalite.TraiterCorrespondances"); }
void ModifierGEPModaliteSansNote(uint32_t AModalite, uint32_t AModaliteGEP) {
  TypeModalite m = J.Base->FModalite->Get(AModalite);
  m.NumeroModaliteGEP = AModaliteGEP;
  J.Base->FModalite->ModifierCS(AModalite, m);
}
}
;

#undef NV_DOUBLE_GEP

// The journal of the process while it lives: the events added, "<catégorie>|<priorité>|<description>".
class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TJournauxEssai() : TObjetInterfacable(false) {
    FPrecedent = TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(this));
  }
  ~TJournauxEssai() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    if (FPrecedent) TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, FPrecedent.get());
  }
  void CreerJournauxParDefaut() override {}
  void AjouterEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& ADescription,
                        const std::string&, uint32_t) override {
    Evenements.push_back(ACategorie + "|" + APriorite + "|" + ADescription);
  }
  void DeclarerCategorie(const std::string&, const std::string&, const std::string&, bool, uint32_t,
                         uint32_t) override {}
  void SetNiveauActivation(const std::string&, uint32_t) override {}
  void SetActivation(TypeGenreJournalEvenement, bool) override {}
  void GetJournal(TypeGenreJournalEvenement, IPtr<IJournalEvenements>& AJournal) override { AJournal = nullptr; }
  void GetNomFichier(TypeGenreJournalEvenement, std::string& ANom) override { ANom.clear(); }
  void Afficher(TypeGenreJournalEvenement) override {}
  std::vector<std::string> Evenements;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IJournauxEvenements>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  IPtr<IInterface> FPrecedent;
};

class ServicesGEP : public ::testing::Test {
 protected:
  ServicesGEP()
      : RelDivMEF(J, "RelationDivisionMEFGEP", S.B->FRelationDivisionMEFGEP),
        RelGrDiv(J, "RelationGroupeDivisionGEP", S.B->FRelationGroupeDivisionGEP),
        ServicesGEP_(J, "ServiceGEP", S.B->FServiceGEP),
        RelGrEl(J, "RelationGroupeEleveGEP", S.B->FRelationGroupeEleveGEP),
        RelMatEl(J, "RelationMatiereEleveGEP", S.B->FRelationMatiereEleveGEP),
        RelMatMEF(J, "RelationMatiereMEFGEP", S.B->FRelationMatiereMEFGEP),
        RelProfAHE(J, "RelationProfAHE", S.B->FRelationProfAHE) {
    J.Base = S.B.operator->();
    TListeProxiesServicesInvocables* l = S.Liste.get();
    Enregistrer<IServiceEleve>(l, &Eleves);
    Enregistrer<IServiceEleveGEP>(l, &ElevesGEP);
    Enregistrer<IServiceClasse>(l, &Classes);
    Enregistrer<IServicePartieDeClasse>(l, &Parties);
    Enregistrer<IServiceGroupe>(l, &Groupes);
    Enregistrer<IServiceMEF>(l, &MEFs);
    Enregistrer<IServiceModalite>(l, &Modalites);
    Enregistrer<IServiceRelationDivisionMEFGEP>(l, &RelDivMEF);
    Enregistrer<IServiceRelationGroupeDivisionGEP>(l, &RelGrDiv);
    Enregistrer<IServiceServiceGEP>(l, &ServicesGEP_);
    Enregistrer<IServiceRelationGroupeEleveGEP>(l, &RelGrEl);
    Enregistrer<IServiceRelationMatiereEleveGEP>(l, &RelMatEl);
    Enregistrer<IServiceRelationMatiereMEFGEP>(l, &RelMatMEF);
    Enregistrer<IServiceRelationProfAHE>(l, &RelProfAHE);
  }

  TBaseZyvCourante& B() { return S.B; }
  TBaseXiZYV* Base() { return S.B.operator->(); }

  uint32_t Division(const std::string& ANom, bool APartie = false) {
    return B().Article(*Base()->FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = ANom;
      d.Partie = APartie;
    });
  }
  uint32_t Lien(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) {
    return B().Article(*Base()->FRelationGroupeDivisionGEP, [&](TypeRelationGroupeDivisionGEP& r) {
      r.GenreRelationRessourceGEP = AGenre;
      r.NumeroGroupe = AGroupe;
      r.NumeroDivision = ADivision;
    });
  }
  uint32_t EleveGEP(uint32_t ADivision, uint32_t AMEFEnCours = 0, uint32_t AMEFPrecedent = 0) {
    return B().Article(*Base()->FEleveGEP, [&](TypeEleveGEP& e) {
      e.Nom = "E" + std::to_string(++FNoms);
      e.NumeroDivision = ADivision;
      e.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroMEF = AMEFEnCours;
      e.InfosAnnees[TypeGenreAnnee::IA_Precedente].NumeroMEF = AMEFPrecedent;
    });
  }
  uint32_t ServiceGEP(TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe, uint32_t AMatiere = 0,
                      uint32_t AModalite = 0) {
    return B().Article(*Base()->FServiceGEP, [&](TypeServiceGEP& s) {
      s.GenreGroupe = AGenre;
      s.NumeroGroupe = AGroupe;
      s.NumeroMatiere = AMatiere;
      s.NumeroModalite = AModalite;
      s.Matricule = "M" + std::to_string(++FNoms);
    });
  }
  uint32_t ModaliteGEP(const std::string& ACode) {
    return B().Article(*Base()->FModaliteGEP, [&](TypeModaliteGEP& m) { m.Code = TypeChaineCourte2(ACode); });
  }
  std::vector<uint32_t> Vivants(TXi* ATable) { return ATable->NumerosArticles(); }

  TServicesPartagesEssai S;
  TJournalGEP J;
  TElevesEssai Eleves{J};
  TElevesGEPEssai ElevesGEP{J};
  TClassesEssai Classes{J};
  TPartiesEssai Parties{J};
  TGroupesEssai Groupes{J};
  TMEFEssai MEFs{J};
  TModalitesEssai Modalites{J};
  TSuppressionsEssai<IServiceRelationDivisionMEFGEP> RelDivMEF;
  TSuppressionsEssai<IServiceRelationGroupeDivisionGEP> RelGrDiv;
  TSuppressionsEssai<IServiceServiceGEP> ServicesGEP_;
  TSuppressionsEssai<IServiceRelationGroupeEleveGEP> RelGrEl;
  TSuppressionsEssai<IServiceRelationMatiereEleveGEP> RelMatEl;
  TSuppressionsEssai<IServiceRelationMatiereMEFGEP> RelMatMEF;
  TSuppressionsEssai<IServiceRelationProfAHE> RelProfAHE;
  int FNoms = 0;
};

template <class I>
std::vector<std::string> NomsDesMethodes() {
  std::vector<std::string> noms;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<I>().Methodes) noms.push_back(m.Nom);
  return noms;
}

TEST(InterfacesGEP, EachInterfaceHasItsMethodsInSlotOrderAndItsGuid) {
  struct Cas {
    const char* nom;
    TGUID guid;
    TGUID attendu;
    std::vector<std::string> methodes;
  };
  const Cas cas[] = {
      {"IServiceConstanteGEP",
       IServiceConstanteGEP::IID,
       Guid("{9C1326D1-AAAC-46EA-A401-18ED3AA2F8EA}"),
       {"CreerSurModele", "Supprimer", "SupprimerTableau", "SupprimerToutes", "ModifierNombreSemainesAnnuelles"}},
      {"IServiceDisciplineGEP",
       IServiceDisciplineGEP::IID,
       Guid("{6960DC87-1658-4E86-B200-B79FB3F08947}"),
       {"CreerSurModele", "Creer", "ModifierLibelle"}},
      {"IServiceDivisionGEP",
       IServiceDivisionGEP::IID,
       Guid("{F1EDFFAF-3E72-428F-AFDC-5D57C63BEC5C}"),
       {"CreerSurModele", "Supprimer", "SupprimerTableau", "ModifierNom", "ModifierEffectif", "ModifierProfesseurGEP",
        "ModifierProfesseurGEPTableau", "ModifierTraite", "ModifierTraiteTableau", "ModifierANFF",
        "ModifierEtablissementBase", "ModifierContrat", "ModifierContratTableau"}},
      {"IServiceGroupeGEP",
       IServiceGroupeGEP::IID,
       Guid("{F1366307-9674-4B7D-BBCC-BFC2B83F7459}"),
       {"CreerSurModele", "Creer", "Supprimer", "SupprimerTableau", "ModifierNom", "ModifierEffectif", "ModifierTraite",
        "ModifierANFF", "ModifierEtablissementBase", "ModifierContrat", "ModifierContratTableau"}},
      {"IServiceMatiereGEP",
       IServiceMatiereGEP::IID,
       Guid("{EF787B64-8454-40C5-B86F-DC3650CFFCBA}"),
       {"CreerSurModele", "Supprimer", "SupprimerTableau", "ModifierMatricule", "ModifierCode", "ModifierLibelle",
        "ModifierLibelleLong", "ModifierETP", "ModifierTraite", "ModifierEtablissementBase"}},
      {"IServiceMEFGEP",
       IServiceMEFGEP::IID,
       Guid("{C58ABEE0-38DE-4B22-8F11-8D005C36FA42}"),
       {"CreerSurModele", "Supprimer", "SupprimerTableauDeMEFsGEP", "ModifierMatricule", "ModifierLibelle",
        "ModifierLibelleLong", "ModifierEffectif", "ModifierNumeroMEFStat4", "ModifierNumeroMEFStat4TableauMEFsGEP"}},
      {"IServiceMEFStat4GEP",
       IServiceMEFStat4GEP::IID,
       Guid("{5585DEE7-B80F-4E06-9A3B-404486E60635}"),
       {"CreerSurModele", "Creer", "Supprimer", "ModifierIndemnitePP"}},
      {"IServiceModaliteGEP",
       IServiceModaliteGEP::IID,
       Guid("{24F87EC7-08F3-43C2-9CB9-91E170135ABA}"),
       {"CreerSurModele", "Creer", "Supprimer", "ModifierTraite", "ModifierTraiteTableau", "ModifierCoEns",
        "TransfererVersZyV"}},
      {"IServiceRelationMatiereMatiereGEP",
       IServiceRelationMatiereMatiereGEP::IID,
       Guid("{EFF20587-CA7D-4FDF-B798-12C364C6F972}"),
       {"CreerSurModele", "Creer", "Supprimer", "SupprimerTableau", "DeferencerGEP", "DeferencerGEPTableau"}},
      {"IServiceAHE",
       IServiceAHE::IID,
       Guid("{57CC010E-90E4-4706-BA38-3A7E5B628F5A}"),
       {"CreerSurModele", "Supprimer", "ModifierCode", "ModifierLibelle", "ModifierLibelleLong", "ModifierGenre",
        "ModifierGenreTableau", "ModifierDepuisGEP", "ModifierDepuisGEPTableau"}},
  };
  const std::vector<std::vector<std::string>> declarees = {NomsDesMethodes<IServiceConstanteGEP>(),
                                                           NomsDesMethodes<IServiceDisciplineGEP>(),
                                                           NomsDesMethodes<IServiceDivisionGEP>(),
                                                           NomsDesMethodes<IServiceGroupeGEP>(),
                                                           NomsDesMethodes<IServiceMatiereGEP>(),
                                                           NomsDesMethodes<IServiceMEFGEP>(),
                                                           NomsDesMethodes<IServiceMEFStat4GEP>(),
                                                           NomsDesMethodes<IServiceModaliteGEP>(),
                                                           NomsDesMethodes<IServiceRelationMatiereMatiereGEP>(),
                                                           NomsDesMethodes<IServiceAHE>()};
  for (size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(cas[i].nom);
    EXPECT_EQ(cas[i].guid, cas[i].attendu);
    EXPECT_EQ(declarees[i], cas[i].methodes);
  }
}

TEST_F(ServicesGEP, EachServiceIsTheRealClassInItsRowWithItsMaskAndSubject) {
  struct Cas {
    const char* classe;
    TGUID guid;
    uint32_t masque;
    TypeDroitQuoi sujet;
  };
  const TypeDroitQuoi P = TypeDroitQuoi::DQ_PreRentree, M = TypeDroitQuoi::DQ_MatiereGEP;
  for (const Cas& c :
       {Cas{"TServiceConstanteGEP", IServiceConstanteGEP::IID, 10, P},
        Cas{"TServiceDisciplineGEP", IServiceDisciplineGEP::IID, 10, P},
        Cas{"TServiceDivisionGEP", IServiceDivisionGEP::IID, 10, P},
        Cas{"TServiceGroupeGEP", IServiceGroupeGEP::IID, 10, P},
        Cas{"TServiceMatiereGEP", IServiceMatiereGEP::IID, 10, M}, Cas{"TServiceMEFGEP", IServiceMEFGEP::IID, 10, P},
        Cas{"TServiceMEFStat4GEP", IServiceMEFStat4GEP::IID, 10, P},
        Cas{"TServiceModaliteGEP", IServiceModaliteGEP::IID, 10, P},
        Cas{"TServiceRelationMatiereMatiereGEP", IServiceRelationMatiereMatiereGEP::IID, 10, M},
        Cas{"TServiceAHE", IServiceAHE::IID, 2, P}}) {
    SCOPED_TRACE(c.classe);
    const TLigneServiceLocal* ligne = LigneServiceLocal(c.classe);
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->Premier.Guid, c.guid);
    IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(c.guid);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), c.masque);
    IPtr<IInterface> impl;
    S.Liste->ServiceDuProxy(c.guid, impl);
    EXPECT_EQ(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(c.guid);
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, c.sujet);
  }
  const TDroitsServiceDeclares* liens = TDroitsServices::Chercher(IServiceRelationMatiereMatiereGEP::IID);
  EXPECT_EQ(TDroitsServices::ActionDe(*liens, "DeferencerGEPTableau"), TypeDroitDe::DE_Modifier);
  EXPECT_EQ(TDroitsServices::ActionDe(*TDroitsServices::Chercher(IServiceModaliteGEP::IID), "TransfererVersZyV"),
            TypeDroitDe::DE_Modifier);
}

// A whole division D with every kind of dependent, and its part P whose national service is refused.
TEST_F(ServicesGEP, DivisionCascadeRunsInOrderAndARefusedPartDoesNotStopIt) {
  const uint32_t d = Division("3A"), p = Division("3A-1", true), autre = Division("3B");
  const uint32_t eleve = B().Article(*Base()->FEleve, [](TypeEleve& e) { e.NomDivisionGEP = "3A"; });
  B().Article(*Base()->FEleve, [](TypeEleve& e) { e.NomDivisionGEP = "3B"; });
  const uint32_t eleveGEP = EleveGEP(d);
  const uint32_t classe = B().Article(*Base()->FClasse, [&](TypeClasse& c) { c.NumeroDivisionGEP = d; });
  const uint32_t partie =
      B().Article(*Base()->FPartieDeClasse, [&](TypePartieDeClasse& c) { c.NumeroDivisionGEP = d; });
  const uint32_t divMEF =
      B().Article(*Base()->FRelationDivisionMEFGEP, [&](TypeRelationDivisionMEFGEP& r) { r.NumeroDivision = d; });
  const uint32_t lienPartie = Lien(TypeGenreRelationRessourceGEP::tgr_ClassePartie, d, p);
  const uint32_t lienAutre = Lien(TypeGenreRelationRessourceGEP::tgr_ClassePartie, autre, d);
  const uint32_t serviceD = ServiceGEP(TypeGenreGroupeServiceGEP::EstUneDivisionGEP, d);
  const uint32_t serviceP = ServiceGEP(TypeGenreGroupeServiceGEP::EstUneDivisionGEP, p);
  J.Refus.insert("ServiceGEP.SupprimerTableau " + std::to_string(serviceP) + " annuler");

  S.Service<IServiceDivisionGEP>()->Supprimer(d);

  const std::string n = std::to_string(lienPartie);
  EXPECT_EQ(J.Appels,
            (std::vector<std::string>{
                "Eleve.ModifierNomDivisionGEPTableau " + std::to_string(eleve) + " [] annuler",
                "EleveGEP.ModifierDivisionGEPTableau " + std::to_string(eleveGEP) + " 0 annuler",
                "Classe.ModifierDivisionGEP " + std::to_string(classe) + " 0",
                "PartieDeClasse.ModifierDivisionGEP " + std::to_string(partie) + " 0",
                "RelationDivisionMEFGEP.SupprimerTableau " + std::to_string(divMEF) + " annuler",
                // the part's own cascade, refused at its national service
                "RelationGroupeDivisionGEP.SupprimerTableau " + n + " annuler",
                "ServiceGEP.SupprimerTableau " + std::to_string(serviceP) + " annuler",
                // the division's links, then its link to the part that stayed
                "RelationGroupeDivisionGEP.SupprimerTableau " + std::to_string(lienAutre) + "," + n + " annuler",
                "ServiceGEP.SupprimerTableau " + std::to_string(serviceD) + " annuler"}));
  EXPECT_EQ(Vivants(Base()->FDivisionGEP), (std::vector<uint32_t>{p, autre}));
  EXPECT_EQ(Vivants(Base()->FServiceGEP), std::vector<uint32_t>{serviceP});
  EXPECT_EQ(Base()->FEleve->Get(eleve).NomDivisionGEP, "");
  EXPECT_EQ(Base()->FClasse->Get(classe).NumeroDivisionGEP, 0u);
}

TEST_F(ServicesGEP, ARefusedStepOfTheDivisionCascadeRollsEverythingBack) {
  const uint32_t d = Division("4A");
  const uint32_t eleveGEP = EleveGEP(d);
  const uint32_t classe = B().Article(*Base()->FClasse, [&](TypeClasse& c) { c.NumeroDivisionGEP = d; });
  J.Refus.insert("Classe.ModifierDivisionGEP " + std::to_string(classe) + " 0");

  EXPECT_ANY_THROW(S.Service<IServiceDivisionGEP>()->Supprimer(d));
  EXPECT_EQ(Vivants(Base()->FDivisionGEP), std::vector<uint32_t>{d});
  EXPECT_EQ(Base()->FEleveGEP->Get(eleveGEP).NumeroDivision, d) << "the pupil's change rolled back";
  EXPECT_THROW(S.Service<IServiceDivisionGEP>()->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ServicesGEP, TheArrayDeletionOfDivisionsDeletesThePartsFirstEachKindByDecreasingName) {
  const uint32_t a = Division("A"), b = Division("B"), a1 = Division("A1", true), a2 = Division("A2", true);
  Lien(TypeGenreRelationRessourceGEP::tgr_ClassePartie, a, a1);
  Lien(TypeGenreRelationRessourceGEP::tgr_ClassePartie, a, a2);
  std::vector<std::pair<uint32_t, uint32_t>> eleves;
  for (uint32_t d : {a, b, a1, a2}) eleves.emplace_back(d, EleveGEP(d));
  auto appel = [&](uint32_t d) {
    for (auto [division, eleve] : eleves)
      if (division == d) return "EleveGEP.ModifierDivisionGEPTableau " + std::to_string(eleve) + " 0 annuler";
    return std::string();
  };

  EXPECT_EQ(S.Service<IServiceDivisionGEP>()->SupprimerTableau({a, 999, b, a1, a2}, O::OOT_ContinuerSiErreur).get() !=
                nullptr,
            true)
      << "the missing number is reported";
  std::vector<std::string> ordre;
  for (const std::string& s : J.Appels)
    if (s.starts_with("EleveGEP.")) ordre.push_back(s);
  EXPECT_EQ(ordre, (std::vector<std::string>{appel(a2), appel(a1), appel(b), appel(a)}));
  EXPECT_TRUE(Vivants(Base()->FDivisionGEP).empty());
}

TEST_F(ServicesGEP, GroupCascadeDetachesTheProductGroupsAndDeletesItsLinksAndServices) {
  const uint32_t g = B().Article(*Base()->FGroupeGEP, [](TypeGroupeGEP& x) { x.Nom = "G1"; });
  const uint32_t produit = B().Article(*Base()->FGroupe, [&](TypeGroupe& x) { x.NumeroGroupeGEP = g; });
  const uint32_t composante = Lien(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, g, Division("5A"));
  const uint32_t partie = Lien(TypeGenreRelationRessourceGEP::tgr_ClassePartie, g, Division("5A-1", true));
  const uint32_t membre =
      B().Article(*Base()->FRelationGroupeEleveGEP, [&](TypeRelationGroupeEleveGEP& r) { r.NumeroGroupeGEP = g; });
  const uint32_t service = ServiceGEP(TypeGenreGroupeServiceGEP::EstUnGroupeGEP, g);
  ServiceGEP(TypeGenreGroupeServiceGEP::EstUneDivisionGEP, g);  // a division's service of the same number

  S.Service<IServiceGroupeGEP>()->Supprimer(g);
  EXPECT_EQ(J.Appels, (std::vector<std::string>{
                          "Groupe.ModifierGEPGroupe " + std::to_string(produit) + " 0",
                          "RelationGroupeDivisionGEP.SupprimerTableau " + std::to_string(composante) + " annuler",
                          "RelationGroupeEleveGEP.SupprimerTableau " + std::to_string(membre) + " annuler",
                          "ServiceGEP.SupprimerTableau " + std::to_string(service) + " annuler"}));
  EXPECT_TRUE(Vivants(Base()->FGroupeGEP).empty());
  EXPECT_EQ(Vivants(Base()->FRelationGroupeDivisionGEP), std::vector<uint32_t>{partie});
}

TEST_F(ServicesGEP, SubjectDeletionDeletesOrUnlinksItsSubjectLinksAsAsked) {
  for (bool supprimerLiens : {true, false}) {
    SCOPED_TRACE(supprimerLiens);
    J.Appels.clear();
    const uint32_t m =
        B().Article(*Base()->FMatiereGEP, [&](TypeMatiereGEP& x) { x.Code = "C" + std::to_string(++FNoms); });
    const uint32_t matiere =
        B().Article(*Base()->FMatiere, [&](TypeMatiere& x) { x.Code = "M" + std::to_string(++FNoms); });
    const uint32_t lien = B().Article(*Base()->FRelationMatiereMatiereGEP, [&](TypeRelationMatiereMatiereGEP& r) {
      r.NumeroMatiere = matiere;
      r.NumeroMatiereGEP = m;
      r.CodeMatiereGEP = "CODE";
    });
    const uint32_t eleve =
        B().Article(*Base()->FRelationMatiereEleveGEP, [&](TypeRelationMatiereEleveGEP& r) { r.NumeroMatiereGEP = m; });
    const uint32_t mef =
        B().Article(*Base()->FRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) { r.NumeroMatiere = m; });
    const uint32_t service = ServiceGEP(TypeGenreGroupeServiceGEP::EstUnGroupeGEP, 0, m);

    S.Service<IServiceMatiereGEP>()->Supprimer(m, supprimerLiens);
    EXPECT_EQ(J.Appels, (std::vector<std::string>{
                            "RelationMatiereEleveGEP.SupprimerTableau " + std::to_string(eleve) + " annuler",
                            "RelationMatiereMEFGEP.SupprimerTableau " + std::to_string(mef) + " annuler",
                            "ServiceGEP.SupprimerTableau " + std::to_string(service) + " annuler"}));
    EXPECT_FALSE(Base()->FMatiereGEP->Existe(m));
    if (supprimerLiens) {
      EXPECT_FALSE(Base()->FRelationMatiereMatiereGEP->Existe(lien));
    } else {
      const TypeRelationMatiereMatiereGEP reste = Base()->FRelationMatiereMatiereGEP->Get(lien);
      EXPECT_EQ(reste.NumeroMatiereGEP, 0u);
      EXPECT_EQ(reste.CodeMatiereGEP, "CODE");
    }
  }
}

TEST_F(ServicesGEP, MEFDeletionClearsItFromThePupilsOfBothYears) {
  const uint32_t m = B().Article(*Base()->FMEFGEP, [](TypeMEFGEP& x) { x.Code = "MEF1"; });
  const uint32_t produit = B().Article(*Base()->FMEF, [&](TypeMEF& x) { x.NumeroMEFGEP = m; });
  const uint32_t cetteAnnee = EleveGEP(0, m, 0), lAnDernier = EleveGEP(0, 0, m), lesDeux = EleveGEP(0, m, m);
  EleveGEP(0);
  const uint32_t div =
      B().Article(*Base()->FRelationDivisionMEFGEP, [&](TypeRelationDivisionMEFGEP& r) { r.NumeroMEF = m; });
  const uint32_t mat =
      B().Article(*Base()->FRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) { r.NumeroMEF = m; });

  S.Service<IServiceMEFGEP>()->Supprimer(m);
  const auto t = [](uint32_t a, uint32_t b) { return std::to_string(a) + "," + std::to_string(b); };
  EXPECT_EQ(J.Appels, (std::vector<std::string>{
                          "MEF.ModifierMEFGEPTableau " + std::to_string(produit) + " 0 annuler",
                          "EleveGEP.ModifierMEFGEPTableau " + t(cetteAnnee, lesDeux) + " 0 IA_EnCours annuler",
                          "EleveGEP.ModifierMEFGEPTableau " + t(lAnDernier, lesDeux) + " 0 IA_Precedente annuler",
                          "RelationDivisionMEFGEP.SupprimerTableau " + std::to_string(div) + " annuler",
                          "RelationMatiereMEFGEP.SupprimerTableau " + std::to_string(mat) + " annuler"}));
  for (uint32_t e : {cetteAnnee, lAnDernier, lesDeux})
    for (TypeGenreAnnee a : {TypeGenreAnnee::IA_EnCours, TypeGenreAnnee::IA_Precedente})
      EXPECT_EQ(Base()->FEleveGEP->Get(e).InfosAnnees[a].NumeroMEF, 0u);
  EXPECT_FALSE(Base()->FMEFGEP->Existe(m));
}

TEST_F(ServicesGEP, StatisticsCodeDeletionClearsItFromTheMEFThroughTheRealService) {
  uint32_t code = 0, autre = 0;
  S.Service<IServiceMEFStat4GEP>()->Creer("12345", code);
  S.Service<IServiceMEFStat4GEP>()->Creer("9999", autre);
  EXPECT_EQ(Base()->FMEFStat4GEP->Get(code).Code, "1234");
  const uint32_t m1 = B().Article(*Base()->FMEFGEP, [](TypeMEFGEP& x) { x.Code = "A"; });
  const uint32_t m2 = B().Article(*Base()->FMEFGEP, [](TypeMEFGEP& x) { x.Code = "B"; });
  S.Service<IServiceMEFGEP>()->ModifierNumeroMEFStat4(m1, code);
  S.Service<IServiceMEFGEP>()->ModifierNumeroMEFStat4(m2, autre);
  EXPECT_ANY_THROW(S.Service<IServiceMEFGEP>()->ModifierNumeroMEFStat4(m2, 777)) << "no such code";

  S.Service<IServiceMEFStat4GEP>()->Supprimer(code);
  EXPECT_EQ(Base()->FMEFGEP->Get(m1).NumeroMEFStat4, 0u);
  EXPECT_EQ(Base()->FMEFGEP->Get(m2).NumeroMEFStat4, autre);
  EXPECT_EQ(Vivants(Base()->FMEFStat4GEP), std::vector<uint32_t>{autre});
}

TEST_F(ServicesGEP, ModalityDeletionUnlinksTheProductModalitiesAndDeletesItsServices) {
  const uint32_t m = ModaliteGEP("S");
  const uint32_t produit = B().Article(*Base()->FModalite, [&](TypeModalite& x) {
    x.Code = TypeChaineCourte2("S");
    x.NumeroModaliteGEP = m;
  });
  const uint32_t service = ServiceGEP(TypeGenreGroupeServiceGEP::EstUnGroupeGEP, 0, 0, m);
  S.Service<IServiceModaliteGEP>()->Supprimer(m);
  EXPECT_EQ(J.Appels,
            (std::vector<std::string>{"Modalite.ModifierGEPTableauModalite " + std::to_string(produit) + " 0 annuler",
                                      "ServiceGEP.SupprimerTableau " + std::to_string(service) + " annuler"}));
  EXPECT_EQ(Base()->FModalite->Get(produit).NumeroModaliteGEP, 0u);
  EXPECT_FALSE(Base()->FModaliteGEP->Existe(m));
}

TEST_F(ServicesGEP, TransferCopiesTheModalitiesOnceAndJournalsARefusedOne) {
  TJournauxEssai journaux;
  const uint32_t s = ModaliteGEP("S"), o = ModaliteGEP("O"), z = ModaliteGEP("Z");
  const uint32_t existante = B().Article(*Base()->FModalite, [](TypeModalite& x) { x.Code = TypeChaineCourte2("O"); });
  J.Refus.insert("Modalite.Creer " + std::to_string(z) + " [Z] []");

  S.Service<IServiceModaliteGEP>()->TransfererVersZyV();
  EXPECT_EQ(J.Appels, (std::vector<std::string>{
                          "Modalite.Creer 0 [] []", "Modalite.Creer " + std::to_string(s) + " [S] []",
                          "Modalite.ModifierGEPModalite " + std::to_string(existante) + " " + std::to_string(o),
                          "Modalite.Creer " + std::to_string(z) + " [Z] []", "Modalite.TraiterCorrespondances"}));
  EXPECT_TRUE(Base()->FModaliteGEP->Get(s).Traite);
  EXPECT_TRUE(Base()->FModaliteGEP->Get(o).Traite);
  EXPECT_FALSE(Base()->FModaliteGEP->Get(z).Traite) << "the refused one is not marked";
  EXPECT_EQ(Base()->FModalite->GetNumeroParCode(TypeChaineCourte2("Z")), 0u);
  EXPECT_EQ(journaux.Evenements, std::vector<std::string>{"Services|Anomalie|Modalité nationale Z non transférée"});

  const size_t modalites = Base()->FModalite->NombreArticles();
  J.Appels.clear();
  J.Refus.clear();
  S.Service<IServiceModaliteGEP>()->TransfererVersZyV();
  EXPECT_EQ(Base()->FModalite->NombreArticles(), modalites + 1) << "only the one refused before";
  S.Service<IServiceModaliteGEP>()->TransfererVersZyV();
  EXPECT_EQ(Base()->FModalite->NombreArticles(), modalites + 1) << "a second transfer creates nothing";
  for (const std::string& appel : J.Appels) EXPECT_FALSE(appel.starts_with("Modalite.Creer 0")) << appel;
}

TEST_F(ServicesGEP, AHEDeletionDeletesItsTeacherEntries) {
  uint32_t a = 0;
  TypeAHE modele{};
  Base()->FAHE->InitialiserArticle(modele);
  modele.Code = TypeChaineCourte4("2412");
  modele.Libelle = TypeChaineCourte10("RES.R");
  S.Service<IServiceAHE>()->CreerSurModele(modele, a);
  const uint32_t entree = B().Article(*Base()->FRelationProfAHE, [&](TypeRelationProfAHE& r) { r.NumeroAHE = a; });
  S.Service<IServiceAHE>()->Supprimer(a);
  EXPECT_EQ(J.Appels,
            std::vector<std::string>{"RelationProfAHE.SupprimerTableau " + std::to_string(entree) + " annuler"});
  EXPECT_FALSE(Base()->FAHE->Existe(a));
}

TEST_F(ServicesGEP, PlainModificationsCutTextsRefuseMissingRecordsAndCheckReferences) {
  uint32_t discipline = 0;
  S.Service<IServiceDisciplineGEP>()->Creer("ABCDEFGH", discipline);
  EXPECT_EQ(Base()->FDisciplineGEP->Get(discipline).Nom, "ABCDE");
  S.Service<IServiceDisciplineGEP>()->ModifierLibelle(discipline, "0123456789ABC");
  EXPECT_EQ(Base()->FDisciplineGEP->Get(discipline).Libelle, "0123456789");

  const uint32_t etab = B().Article(*Base()->FEtablissementBase, [](TypeEtablissementBase&) {});
  const uint32_t contrat = B().Article(*Base()->FContrat, [](TypeContrat&) {});
  const uint32_t d = B().Article(*Base()->FDivisionGEP, [&](TypeDivisionGEP& x) {
    x.Nom = "6A";
    x.NumeroContrat = contrat;
    x.NumeroEtablissementBase = etab;
  });
  IPtr<IServiceDivisionGEP> divisions = S.Service<IServiceDivisionGEP>();
  divisions->ModifierNom(d, "12345678901234567890");
  divisions->ModifierANFF(d, "ABCDEF");
  EXPECT_EQ(Base()->FDivisionGEP->Get(d).Nom, "1234567890123456");
  EXPECT_EQ(Base()->FDivisionGEP->Get(d).ANFF, "ABCD");

  // 0 passes the service's check, but the table keeps a division's contract: the write is refused.
  EXPECT_THROW(divisions->ModifierContrat(d, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(Base()->FDivisionGEP->Get(d).NumeroContrat, contrat);
  struct Refuse {
    const char* quoi;
    std::function<void()> appel;
  };
  for (const Refuse& r : {Refuse{"base establishment 0", [&] { divisions->ModifierEtablissementBase(d, 0); }},
                          Refuse{"missing contract", [&] { divisions->ModifierContrat(d, 999); }},
                          Refuse{"missing GEP teacher", [&] { divisions->ModifierProfesseurGEP(d, 999); }},
                          Refuse{"missing division", [&] { divisions->ModifierEffectif(999, 3); }},
                          Refuse{"missing AHE", [&] { S.Service<IServiceAHE>()->ModifierCode(999, "X"); }}}) {
    SCOPED_TRACE(r.quoi);
    EXPECT_THROW(r.appel(), EExceptionArticleInexistant);
  }
  EXPECT_EQ(Base()->FDivisionGEP->Get(d).NumeroEtablissementBase, etab);
  divisions->ModifierProfesseurGEP(d, 0);
  EXPECT_EQ(Base()->FDivisionGEP->Get(d).NumeroProfPrincipal, 0u);

  IPtr<IServiceConstanteGEP> constantes = S.Service<IServiceConstanteGEP>();
  for (uint32_t semaines : {36u, 38u}) {
    TypeConstanteGEP c{};
    Base()->FConstanteGEP->InitialiserArticle(c);
    c.NombreSemainesAnnuelles = semaines;
    uint32_t n = 0;
    constantes->CreerSurModele(c, n);
    EXPECT_EQ(c.Ident, Base()->FConstanteGEP->Get(n).Ident) << "the stored record given back";
  }
  EXPECT_FALSE(constantes->SupprimerToutes(O::OOT_AnnulerSiErreur));
  EXPECT_EQ(Base()->FConstanteGEP->NombreArticles(), 0u);

  IPtr<IResultat> resultat = divisions->ModifierTraiteTableau({d, 999}, true, O::OOT_ContinuerSiErreur);
  EXPECT_TRUE(resultat) << "the missing element reported";
  EXPECT_TRUE(Base()->FDivisionGEP->Get(d).Traite);
}

// A client calls a procedure through the calling-side proxy: the number comes back, a refusal comes back
// as an exception, and nothing is changed by it.
TEST(ClientGEP, AProcedureAnswersItsNumberAndARefusalRaisesAtTheClient) {
  TServicesPartagesStockes s({&TInstanciateurDisciplineGEP::Instancier});
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceDisciplineGEP> client = s.Client<IServiceDisciplineGEP>(invocateur);
  uint32_t numero = 0;
  client->Creer("HIST-GEO", numero);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(s.B->FDisciplineGEP->Get(numero).Nom, "HIST-");
  EXPECT_ANY_THROW(client->Creer("HIST-", numero)) << "the unique name";
  EXPECT_ANY_THROW(client->ModifierLibelle(numero + 50, "X"));
  EXPECT_EQ(s.B->FDisciplineGEP->NombreArticles(), 1u);
}

// The corrections of an older base reach the AHE service of the base's own local list, the real one.
TEST(CorrectionsAHE, OldCodesAreConvertedThroughTheRealAHEService) {
  TBaseZyvCourante b;
  TNetBase* net = ListeNetBasesGlobale()->GetNetBase(b.Rang(), nullptr);
  ASSERT_NE(net, nullptr);
  // The list a product base of a rank other than 0 gets on the server: the shared part, then the product's.
  net->SetProxiesServicesLocaux(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(b.operator->()), net));
  IPtr<IInterface> impl;
  b->ListeProxies()->ServiceDuProxy(IServiceAHE::IID, impl);
  // varies: the implementation behind the proxy is the built service, not a stand-in
  ASSERT_NE(dynamic_cast<TServiceAHE*>(impl.get()), nullptr);
  const uint32_t ahe = b.Article(*b->FAHE, [](TypeAHE& a) {
    a.Code = TypeChaineCourte4("010");
    a.Libelle = TypeChaineCourte10("ancien");
  });
  ConvertirCodesAHE(*b.operator->());
  EXPECT_EQ(b->FAHE->Get(ahe).Code, "6212");
  EXPECT_EQ(b->FAHE->Get(ahe).Libelle, "EFF.FAIBLE");
  net->SetProxiesServicesLocaux(nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

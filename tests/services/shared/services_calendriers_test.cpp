// The calendar, link, alternation and national alternation services over a product base with the shared
// part of its local proxy lists; the period service and the product's services replaced by recording doubles
// that write into the tables: the interfaces against their method tables, the rows and their rights, a
// calendar's deletion (classes and courses to the first other calendar by rank, its own periods, links and
// publications deleted, its model's predefined alternations forgotten; a refused step undoing all), the
// rebuild of a calendar from its model and its refusals, the weekly update, a link's deletion with its
// alternation's weeks and the clean-up of the alternation's last link, the yearly links (calendar 0
// included), detaching and replacing a period, an alternation's deletion onto the empty alternation, the
// unused weekly alternations, and the national alternation codes.
#include "services/shared/services_calendriers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/resultats_services.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOrigineCreationAlternance;
using R = TypeOrigineCreationRAPCC;
using Opt = TypeOptionOperationTableau;
using Lien = TypeRelationAlternancePeriodeCalendrierCalendrier;

std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
std::string Numeros(const TCardinalDynArray& ANumeros) {
  std::string texte;
  for (uint32_t n : ANumeros) texte += (texte.empty() ? "" : ",") + N(n);
  return texte;
}
std::string Option(Opt AOption) {
  return AOption == Opt::OOT_AnnulerSiErreur     ? "annuler"
         : AOption == Opt::OOT_ContinuerSiErreur ? "continuer"
                                                 : "autre";
}
TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

// What every double shares: the base, the calls in order, the calls to refuse (by their text).
struct TJournalCalendriers {
  TBaseXiZYV* Base = nullptr;
  std::vector<std::string> Appels;
  std::set<std::string> Refus;
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Refus.contains(AAppel)) throw EResultat(IPtr<IResultat>(Creer<TResultatBaseSuppressionImpossible>()));
  }
};

template <class I>
void Enregistrer(TListeProxiesServicesInvocables* AListe, I* ADouble) {
  AListe->SetProxy(I::IID, NouveauProxy(I::IID, ADouble));
}

#define NV_DOUBLE_CALENDRIERS(Classe, I)                                                            \
  class Classe : public TObjetInterfacable, public virtual TNonAttendu<I> {                         \
   public:                                                                                          \
    explicit Classe(TJournalCalendriers& AJournal) : TObjetInterfacable(false), J(AJournal) {}      \
    TJournalCalendriers& J;                                                                         \
                                                                                                    \
   protected:                                                                                       \
    bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {                            \
      return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj); \
    }                                                                                               \
                                                                                                    \
   public:

NV_DOUBLE_CALENDRIERS(TClassesEssai, IServiceClasse)
IPtr<IResultat> ModifierCalendrierTableau(const TCardinalDynArray& A, uint32_t ACalendrier, Opt AOption) override {
  J.Noter("Classe.ModifierCalendrierTableau " + Numeros(A) + " " + N(ACalendrier) + " " + Option(AOption));
  for (uint32_t n : A) {
    TypeClasse c = J.Base->FClasse->Get(n);
    c.NumeroCalendrier = ACalendrier;
    J.Base->FClasse->ModifierArticle(n, c);
  }
  return nullptr;
}
};

// The course interface: a course whose alternation change is to be refused keeps its alternation and answers
// a refusal.
NV_DOUBLE_CALENDRIERS(TCoursEssai, IServiceCours)
TypeRefusMultiple ModifierCalendrier(const TCardinalDynArray& A, uint32_t ACalendrier) override {
  J.Noter("Cours.ModifierCalendrier " + Numeros(A) + " " + N(ACalendrier));
  for (uint32_t n : A) {
    TypeCours c = J.Base->FCours->Get(n);
    c.NumeroCalendrier = ACalendrier;
    J.Base->FCours->ModifierArticle(n, c);
  }
  return {};
}
TypeRefus ModifierAlternance(uint32_t ACours, uint32_t AAlternance, TypeDomaine ADomaine) override {
  J.Noter("Cours.ModifierAlternance " + N(ACours) + " " + N(AAlternance) + " " + ADomaine.ToString());
  if (RefuserAlternance) return TypeRefus{TypeCodeRefus::CODE_REFUS_COURS_VERROUILLE};
  TypeCours c = J.Base->FCours->Get(ACours);
  c.NumeroAlternance = AAlternance;
  J.Base->FCours->ModifierArticle(ACours, c);
  return {};
}
bool RefuserAlternance = false;
};

NV_DOUBLE_CALENDRIERS(TPublicationsEssai, IServicePublication)
IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, Opt AOption) override {
  J.Noter("Publication.SupprimerTableau " + Numeros(A) + " " + Option(AOption));
  for (uint32_t n : A) J.Base->FPublication->DetruireCS_(n);
  return nullptr;
}
}
;

NV_DOUBLE_CALENDRIERS(TRelationsEssai, IServiceRessourceCoursDirect)
void ModifierPrecisionDeRelation(uint32_t ARelation, TypePrecisionsRelation APrecisions, uint32_t AMatiere,
                                 uint32_t AAlternance, uint32_t APonderation, const std::string& ANomGroupe) override {
  J.Noter("RessourceCours.ModifierPrecisionDeRelation " + N(ARelation) + " " + N(APrecisions.Octets[0]) + " " +
          N(AMatiere) + " " + N(AAlternance) + " " + N(APonderation) + " [" + ANomGroupe + "]");
  if (!APrecisions.Contient(TypePrecisionRelation::cccAlternanceRelation)) return;
  TypeRelationCoursRessource r = J.Base->FRelationCoursRessource->Get(ARelation);
  r.NumeroAlternance = AAlternance;
  J.Base->FRelationCoursRessource->ModifierArticle(ARelation, r);
}
}
;

NV_DOUBLE_CALENDRIERS(TPrecisionsEssai, IServiceSaisiePrecision)
IPtr<IResultat> ModifierAlternanceTableau(const TCardinalDynArray& A, uint32_t AAlternance, Opt AOption) override {
  J.Noter("SaisiePrecision.ModifierAlternanceTableau " + Numeros(A) + " " + N(AAlternance) + " " + Option(AOption));
  for (uint32_t n : A) {
    TypeSaisiePrecision s = J.Base->FSaisiePrecision->Get(n);
    s.NumeroAlternancePrecisee = AAlternance;
    J.Base->FSaisiePrecision->ModifierArticle(n, s);
  }
  return nullptr;
}
}
;

// The period service: a deleted period goes with its links; the builders and the weekly update only noted.
NV_DOUBLE_CALENDRIERS(TPeriodesEssai, IServicePeriodeCalendrier)
void Supprimer(uint32_t APeriode) override {
  J.Noter("Periode.Supprimer " + N(APeriode));
  Detruire(APeriode);
}
IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, Opt AOption) override {
  J.Noter("Periode.SupprimerTableau " + Numeros(A) + " " + Option(AOption));
  for (uint32_t n : A) Detruire(n);
  return nullptr;
}
void DetacherDesAutresCalendriers(uint32_t APeriode, uint32_t ACalendrier) override {
  J.Noter("Periode.DetacherDesAutresCalendriers " + N(APeriode) + " " + N(ACalendrier));
}
void CreerPourCalendrier(TypeModeleCalendrier AModele, uint32_t ACalendrier, TDateTime, TDateTime,
                         const TDomaineDynArray& ADomaines) override {
  J.Noter("Periode.CreerPourCalendrier " + InfoType<TypeModeleCalendrier>()->NomsValeurs[static_cast<size_t>(AModele)] +
          " " + N(ACalendrier) + " " + N(static_cast<uint32_t>(ADomaines.size())));
}
void MettreAJourHebdoSelonFrequence(uint32_t APeriode) override {
  J.Noter("Periode.MettreAJourHebdoSelonFrequence " + N(APeriode));
}
void Detruire(uint32_t APeriode) {
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = J.Base->FRelationAlternancePeriodeCalendrierCalendrier;
  for (uint32_t l : liens->NumerosArticlesDePeriodeCalendrierNumero(APeriode)) liens->DetruireCS_(l);
  J.Base->FPeriodeCalendrier->DetruireCS_(APeriode);
}
}
;

#undef NV_DOUBLE_CALENDRIERS

// A product base with the empty alternation, the weekly alternation H over every week, the whole year and
// the reserved link (empty alternation, whole year, no calendar), the doubles on its list.
class ServicesCalendriers : public ::testing::Test {
 protected:
  ServicesCalendriers() {
    J.Base = Base();
    TListeProxiesServicesInvocables* l = S.Liste.get();
    Enregistrer<IServiceClasse>(l, &Classes);
    Enregistrer<IServiceCours>(l, &Cours);
    Enregistrer<IServicePublication>(l, &Publications);
    Enregistrer<IServiceRessourceCoursDirect>(l, &Relations);
    Enregistrer<IServiceSaisiePrecision>(l, &Precisions);
    Enregistrer<IServicePeriodeCalendrier>(l, &Periodes);
    V = Alternance("", O::OCA_Vide, TypeDomaine::DomaineVide());
    H = Alternance("H", O::OCA_Pre_H, TypeDomaine::DomainePlein());
    Y = Periode("Année complète", 1, 52, TypeOrigineCreationPeriodeCalendrier::OCPC_Pre_AnneeComplete);
    Base()->FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(Y);
    Reserve = Relier(V, Y, 0, R::OCRAPCC_Vide);
    Liens()->SetNumeroArticleVide(Reserve);
    Relier(H, Y, 0, R::OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
  }

  // The doubles' proxies go before the doubles do (the list outlives them).
  ~ServicesCalendriers() override {
    for (const TGUID& service :
         {IServiceClasse::IID, IServiceCours::IID, IServicePublication::IID, IServiceRessourceCoursDirect::IID,
          IServiceSaisiePrecision::IID, IServicePeriodeCalendrier::IID})
      S.Liste->SetProxy(service, nullptr);
  }

  TBaseXiZYV* Base() { return S.B.operator->(); }
  // A record of a shared table made as the services make theirs (its ident given by the table), so that
  // the services' own creations never meet an ident taken.
  template <class T, class F>
  uint32_t Article(T& ATable, F AModifier) {
    typename T::TypeArticle article;
    ATable.InitialiserArticle(article);
    AModifier(article);
    return ATable.CreerCS(article);
  }
  TXiRelationAlternancePeriodeCalendrierCalendrier* Liens() {
    return Base()->FRelationAlternancePeriodeCalendrierCalendrier;
  }
  template <class I>
  IPtr<I> Service() {
    return S.Service<I>();
  }

  // An alternation; one of a predefined origin other than the weekly ones is recorded in its slot.
  uint32_t Alternance(const std::string& ACode, O AOrigine = O::OCA_Utilisateur,
                      const TypeDomaine& ASemaines = TypeDomaine::DomaineVide()) {
    const uint32_t a = Article(*Base()->FAlternance, [&](TypeAlternance& x) {
      x.Code = TypeChaineCourte3(ACode);
      x.OrigineCreation = AOrigine;
      x.DomaineAlternance = ASemaines;
    });
    if (AOrigine != O::OCA_Utilisateur && AOrigine != O::OCA_Expl_Hebdo)
      Base()->FAlternance->_AffecterAlternanceStd(AOrigine, a);
    return a;
  }
  uint32_t Calendrier(uint32_t ARang, TypeModeleCalendrier AModele) {
    return Article(*Base()->FCalendrier, [&](TypeCalendrier& c) {
      c.Libelle = TypeChaineCourte25("Cal" + N(ARang));
      c.ModeleCalendrier = AModele;
      c.Rang = ARang;
    });
  }
  uint32_t Periode(
      const std::string& ALibelle, int ADebut, int AFin,
      TypeOrigineCreationPeriodeCalendrier AOrigine = TypeOrigineCreationPeriodeCalendrier::OCPC_Utilisateur) {
    return Article(*Base()->FPeriodeCalendrier, [&](TypePeriodeCalendrier& p) {
      p.Libelle = TypeChaineCourte25(ALibelle);
      p.DomainePeriode = Semaines(ADebut, AFin);
      p.OrigineCreation = AOrigine;
    });
  }
  uint32_t Relier(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier, R AOrigine = R::OCRAPCC_Utilisateur) {
    return Article(*Liens(), [&](Lien& l) {
      l.OrigineCreation = AOrigine;
      l.NumeroAlternance = AAlternance;
      l.NumeroPeriodeCalendrier = APeriode;
      l.NumeroCalendrier = ACalendrier;
    });
  }
  uint32_t LienDe(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    return Liens()->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(AAlternance, APeriode, ACalendrier);
  }
  uint32_t Classe(uint32_t ACalendrier) {
    const uint32_t k = S.B.Classe();
    TypeClasse c = Base()->FClasse->Get(k);
    c.NumeroCalendrier = ACalendrier;
    Base()->FClasse->ModifierArticle(k, c);
    return k;
  }
  uint32_t UnCours(uint32_t ACalendrier, uint32_t AAlternance = 0) {
    const uint32_t c = S.B.Cours();
    TypeCours cours = Base()->FCours->Get(c);
    cours.NumeroCalendrier = ACalendrier;
    if (AAlternance != 0) cours.NumeroAlternance = AAlternance;
    Base()->FCours->ModifierArticle(c, cours);
    return c;
  }
  uint32_t Publication(uint32_t ACalendrier, uint32_t AClasse) {
    return S.B.Article(*Base()->FPublication, [&](TypePublication& p) {
      p.GenreRessource = TypeGenreRessourceEx::greClasse;
      p.NumeroRessource = AClasse;
      p.NumeroCalendrier = ACalendrier;
    });
  }
  uint32_t RelationCours(uint32_t ACours, uint32_t AAlternance) {
    return S.B.Article(*Base()->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
      r.NumeroCours = ACours;
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = S.B.Classe();
      r.NumeroAlternance = AAlternance;
    });
  }
  uint32_t Precision(uint32_t ARelation, uint32_t AAlternance) {
    return S.B.Article(*Base()->FSaisiePrecision, [&](TypeSaisiePrecision& p) {
      p.NumeroRelationCoursRessource = ARelation;
      p.NumeroAlternancePrecisee = AAlternance;
    });
  }
  std::string DomaineDe(uint32_t AAlternance) {
    return Base()->FAlternance->Get(AAlternance).DomaineAlternance.ToString();
  }
  // The links of a calendar as "alternation/period/origin", by link number.
  std::vector<std::string> LiensDe(uint32_t ACalendrier) {
    std::vector<std::string> liens;
    for (uint32_t l : Liens()->NumerosArticlesDeCalendrierNumero(ACalendrier)) {
      const Lien& x = Liens()->Get(l);
      liens.push_back(N(x.NumeroAlternance) + "/" + N(x.NumeroPeriodeCalendrier) + "/" +
                      N(static_cast<uint32_t>(x.OrigineCreation)));
    }
    std::sort(liens.begin(), liens.end());
    return liens;
  }
  template <class Resultat, class F>
  void AttendreResultat(F AAppel) {
    try {
      AAppel();
      ADD_FAILURE() << "no refusal";
    } catch (const EResultat& e) {
      EXPECT_NE(ConversionDynamique<Resultat>(e.GetResultat().get()), nullptr) << e.what();
    }
  }

  TServicesPartagesEssai S;
  TJournalCalendriers J;
  TClassesEssai Classes{J};
  TCoursEssai Cours{J};
  TPublicationsEssai Publications{J};
  TRelationsEssai Relations{J};
  TPrecisionsEssai Precisions{J};
  TPeriodesEssai Periodes{J};
  uint32_t V = 0, H = 0, Y = 0, Reserve = 0;
};

template <class I>
std::vector<std::string> MethodesEtParametres() {
  std::vector<std::string> methodes;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<I>().Methodes) {
    std::string texte = m.Nom + "(";
    for (size_t i = static_cast<size_t>(m.PremierDeclare); i < m.Parametres.size(); ++i)
      if (static_cast<int32_t>(i) != m.IndiceResultat) texte += (texte.back() == '(' ? "" : " ") + m.Parametres[i].Nom;
    methodes.push_back(texte + ")");
  }
  return methodes;
}

TEST(InterfacesCalendriers, EachInterfaceHasItsMethodsAndParametersInSlotOrderAndItsGuid) {
  struct Cas {
    const char* nom;
    TGUID guid;
    TGUID attendu;
    std::vector<std::string> declarees;
    std::vector<std::string> methodes;
  };
  const Cas cas[] = {
      {"IServiceCalendrier",
       IServiceCalendrier::IID,
       Guid("{5AF30104-D380-4818-AC2F-8A783B3AC410}"),
       MethodesEtParametres<IServiceCalendrier>(),
       {"Creer(ALibelle AModele ARang ANumeroCree)", "Supprimer(ANumeroCalendrier)",
        "ModifierLibelle(ANumeroCalendrier ALibelle)", "ModifierRang(ANumeroCalendrier ARang)",
        "ReinitialiserDeModele(AModeleCalendrier APremiereDate ADerniereDate ADomainesFrequences)",
        "MettreAJourhebdomadaireSurChangementFrequences()"}},
      {"IServiceRelationAlternancePeriodeCalendrierCalendrier",
       IServiceRelationAlternancePeriodeCalendrierCalendrier::IID,
       Guid("{EDC1E850-3839-4614-AC12-4756319F6289}"),
       MethodesEtParametres<IServiceRelationAlternancePeriodeCalendrierCalendrier>(),
       {"CreerSurModele(ARelationAlternancePeriodeCalendrierCalendrier ANumeroCree)",
        "Creer(AOrigineCreation ANumeroAlternance ANumeroPeriodeCalendrier ANumeroCalendrier ANumeroCree)",
        "Supprimer(ANumeroRelationAlternancePeriodeCalendrierCalendrier)",
        "SupprimerTableau(ATableauRelations AOption)",
        "ModifierPeriodeCalendrier(ANumeroRelationAlternancePeriodeCalendrierCalendrier ANumeroPeriodeCalendrier)",
        "ModifierPeriodeCalendrierTableau(ATableauRelations ANumeroPeriodeCalendrier AOption)",
        "CreerRelationsAlternancesAnnuellesCalendrier(ANumeroCalendrier)",
        "DetacherPeriodeCalendrierDuCalendrier(ANumeroPeriodeCalendrier ANumeroCalendrier)",
        "RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(ANumeroPeriodeARemplacer ANumeroCalendrier "
        "ANumeroPeriodeRemplacante)"}},
      {"IServiceAlternance",
       IServiceAlternance::IID,
       Guid("{92D53126-5302-44C8-81D9-A0B8C8449B85}"),
       MethodesEtParametres<IServiceAlternance>(),
       {"CreerSurModele(AAlternance ANumeroCree)",
        "Creer(AOrigineCreation ACode ANumerateur AChoixFrequence ADomaineAlternance ANumeroCree)",
        "Supprimer(ANumeroAlternance)", "SupprimerTableau(ATableauAlternances AOption)",
        "ModifierCode(ANumeroAlternance ACode)", "ModifierNumerateur(ANumeroAlternance ANumerateur)",
        "ModifierChoixFrequence(ANumeroAlternance AChoixFrequence)",
        "ModifierDomaineAlternance(ANumeroAlternance ADomaineAlternance)",
        "SupprimerpourCalendrierhebdoInutilisees()"}},
      {"IServiceAlternanceGEP",
       IServiceAlternanceGEP::IID,
       Guid("{F2BD3487-986A-4126-AC60-7711B886C06A}"),
       MethodesEtParametres<IServiceAlternanceGEP>(),
       {"CreerSurModele(AAlternanceGEP ANumeroCree)", "ModifierNumerateur(ANumeroAlternanceGEP ANumerateur)"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.guid, c.attendu);
    EXPECT_EQ(c.declarees, c.methodes);
  }
}

TEST_F(ServicesCalendriers, EachServiceIsTheRealClassInItsRowWithItsMaskSubjectAndActions) {
  struct Cas {
    const char* classe;
    TGUID guid;
  };
  for (const Cas& c :
       {Cas{"TServiceCalendrier", IServiceCalendrier::IID},
        Cas{"TServiceRelationAlternancePeriodeCalendrierCalendrier",
            IServiceRelationAlternancePeriodeCalendrierCalendrier::IID},
        Cas{"TServiceAlternance", IServiceAlternance::IID}, Cas{"TServiceAlternanceGEP", IServiceAlternanceGEP::IID}}) {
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
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(c.guid);
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_Parametre_Periode);
    // Every method has an action: its name gives it or the class declares it.
    for (const TMethodeDeclaree& m : droits->Interface->Methodes)
      EXPECT_TRUE(TDroitsServices::ActionDe(*droits, m.Nom).has_value()) << m.Nom;
  }
  const TDroitsServiceDeclares* calendriers = TDroitsServices::Chercher(IServiceCalendrier::IID);
  const TDroitsServiceDeclares* liens =
      TDroitsServices::Chercher(IServiceRelationAlternancePeriodeCalendrierCalendrier::IID);
  const TDroitsServiceDeclares* alternances = TDroitsServices::Chercher(IServiceAlternance::IID);
  EXPECT_EQ(TDroitsServices::ActionDe(*calendriers, "ReinitialiserDeModele"), TypeDroitDe::DE_Modifier);
  EXPECT_EQ(TDroitsServices::ActionDe(*calendriers, "MettreAJourhebdomadaireSurChangementFrequences"),
            TypeDroitDe::DE_Modifier);
  EXPECT_EQ(TDroitsServices::ActionDe(*liens, "DetacherPeriodeCalendrierDuCalendrier"), TypeDroitDe::DE_Modifier);
  EXPECT_EQ(TDroitsServices::ActionDe(*liens, "RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier"),
            TypeDroitDe::DE_Modifier);
  EXPECT_EQ(TDroitsServices::ActionDe(*liens, "CreerRelationsAlternancesAnnuellesCalendrier"), TypeDroitDe::DE_Creer);
  EXPECT_EQ(TDroitsServices::ActionDe(*alternances, "SupprimerpourCalendrierhebdoInutilisees"),
            TypeDroitDe::DE_Supprimer);
  // The detaching's numbers travel as they are: no parameter of that method's row names a table.
  for (const TMethodeDeclaree& m : InterfaceDeclaree<IServiceRelationAlternancePeriodeCalendrierCalendrier>().Methodes)
    if (m.Nom == "DetacherPeriodeCalendrierDuCalendrier") {
      for (const TParametreDeclareDescription& p : m.Parametres)
        EXPECT_TRUE(!p.Genre || p.Genre->Genre == TypeGenreNumero::SansTable) << p.Nom;
    }
}

// Three calendars by rank; the first, of terms, with a period of its own and one it shares with the second,
// classes, courses and publications, and the first term's alternation recorded.
TEST_F(ServicesCalendriers, DeletingACalendarMovesClassesAndCoursesToTheNextByRankAndDeletesWhatIsItsOwn) {
  const uint32_t c1 = Calendrier(1, TypeModeleCalendrier::Trimestriel);
  const uint32_t c2 = Calendrier(2, TypeModeleCalendrier::Semestriel);
  Calendrier(3, TypeModeleCalendrier::Personnalise);
  const uint32_t t1 = Alternance("T1", O::OCA_PreSiTrim_T1, Semaines(1, 14));
  const uint32_t s1 = Alternance("S1", O::OCA_PreSiSem_S1, Semaines(1, 22));
  const uint32_t propre = Periode("Trimestre 1", 1, 14), partagee = Periode("Semestre 1", 1, 22);
  Relier(V, Y, c1, R::OCRAPCC_Pre_AltVidePeAnnuelle);
  Relier(V, propre, c1, R::OCRAPCC_Pre_AltVidePeriode);
  Relier(t1, propre, c1, R::OCRAPCC_Expl_Trimestrielles);
  Relier(V, partagee, c1);
  Relier(V, partagee, c2);
  const uint32_t k1 = Classe(c1), k2 = Classe(c1), k3 = Classe(c2);
  const uint32_t cours1 = UnCours(c1), cours2 = UnCours(c2);
  const uint32_t pub1 = Publication(c1, k1), pub2 = Publication(c2, k3);

  Service<IServiceCalendrier>()->Supprimer(c1);

  EXPECT_EQ(J.Appels, (std::vector<std::string>{
                          "Classe.ModifierCalendrierTableau " + Numeros({k1, k2}) + " " + N(c2) + " annuler",
                          "Periode.SupprimerTableau " + N(propre) + " annuler",
                          "Cours.ModifierCalendrier " + N(cours1) + " " + N(c2),
                          "Publication.SupprimerTableau " + N(pub1) + " annuler"}));
  EXPECT_FALSE(Base()->FCalendrier->Existe(c1));
  EXPECT_TRUE(Liens()->NumerosArticlesDeCalendrierNumero(c1).empty());
  EXPECT_TRUE(Base()->FPeriodeCalendrier->Existe(partagee));
  EXPECT_NE(LienDe(V, partagee, c2), 0u);
  for (uint32_t k : {k1, k2, k3}) EXPECT_EQ(Base()->FClasse->Get(k).NumeroCalendrier, c2);
  EXPECT_EQ(Base()->FCours->Get(cours1).NumeroCalendrier, c2);
  EXPECT_EQ(Base()->FCours->Get(cours2).NumeroCalendrier, c2);
  EXPECT_FALSE(Base()->FPublication->Existe(pub1));
  EXPECT_TRUE(Base()->FPublication->Existe(pub2));
  // The term model's predefined alternations are forgotten, not those of the semesters; the alternation stays.
  EXPECT_EQ(Base()->FAlternance->NumeroAlternanceT1(), 0u);
  EXPECT_EQ(Base()->FAlternance->NumeroAlternanceS1(), s1);
  EXPECT_TRUE(Base()->FAlternance->Existe(t1));
}

TEST_F(ServicesCalendriers, TheReplacingCalendarIsTheFirstOtherByRankAndNoneAfterTheLast) {
  struct Cas {
    const char* nom;
    std::vector<uint32_t> rangs;  // the calendars, by rank
    size_t supprime;              // the index of the deleted one
    int remplacant;               // the index of the replacing one, -1 for none
  };
  for (const Cas& c : {Cas{"the first of three", {1, 2, 3}, 0, 1}, Cas{"the second of three", {1, 2, 3}, 1, 0},
                       Cas{"the last of three", {1, 2, 3}, 2, 0}, Cas{"ranks that do not start at 1", {5, 9}, 0, 1},
                       Cas{"the only one", {1}, 0, -1}}) {
    SCOPED_TRACE(c.nom);
    std::vector<uint32_t> calendriers;
    for (uint32_t r : c.rangs) calendriers.push_back(Calendrier(r, TypeModeleCalendrier::Personnalise));
    const uint32_t supprime = calendriers[c.supprime];
    const uint32_t attendu = c.remplacant < 0 ? 0 : calendriers[static_cast<size_t>(c.remplacant)];
    const uint32_t k = Classe(supprime), cours = UnCours(supprime);
    Service<IServiceCalendrier>()->Supprimer(supprime);
    EXPECT_EQ(Base()->FClasse->Get(k).NumeroCalendrier, attendu);
    EXPECT_EQ(Base()->FCours->Get(cours).NumeroCalendrier, attendu);
    for (uint32_t autre : calendriers)
      if (autre != supprime) Service<IServiceCalendrier>()->Supprimer(autre);
    EXPECT_EQ(Base()->FCalendrier->NombreArticles(), 0u);
  }
}

TEST_F(ServicesCalendriers, ARefusedStepOfACalendarDeletionUndoesEveryStep) {
  const uint32_t c1 = Calendrier(1, TypeModeleCalendrier::Trimestriel);
  Calendrier(2, TypeModeleCalendrier::Personnalise);
  const uint32_t t1 = Alternance("T1", O::OCA_PreSiTrim_T1, Semaines(1, 14));
  const uint32_t propre = Periode("Trimestre 1", 1, 14);
  Relier(t1, propre, c1, R::OCRAPCC_Expl_Trimestrielles);
  Relier(V, Y, c1, R::OCRAPCC_Pre_AltVidePeAnnuelle);
  const uint32_t k = Classe(c1), cours = UnCours(c1), pub = Publication(c1, k);
  const std::vector<std::string> liens = LiensDe(c1);
  J.Refus.insert("Publication.SupprimerTableau " + N(pub) + " annuler");

  EXPECT_THROW(Service<IServiceCalendrier>()->Supprimer(c1), EResultat);

  EXPECT_TRUE(Base()->FCalendrier->Existe(c1));
  EXPECT_EQ(Base()->FClasse->Get(k).NumeroCalendrier, c1);
  EXPECT_EQ(Base()->FCours->Get(cours).NumeroCalendrier, c1);
  EXPECT_TRUE(Base()->FPeriodeCalendrier->Existe(propre));
  EXPECT_EQ(LiensDe(c1), liens);
  EXPECT_EQ(Base()->FAlternance->NumeroAlternanceT1(), t1);
  EXPECT_EQ(Base()->FAlternance->Get(V).DomaineAlternance, TypeDomaine::DomaineVide());
}

// A weekly calendar whose second week it shares with a term calendar; a weekly alternation used by its first
// week only, one used by a course, one used by nothing.
TEST_F(ServicesCalendriers, RebuildingACalendarDetachesDeletesRebuildsAndLinksTheYearlyAlternations) {
  const uint32_t k = Calendrier(1, TypeModeleCalendrier::Hebdomadaire);
  const uint32_t autre = Calendrier(2, TypeModeleCalendrier::Trimestriel);
  const uint32_t w1 = Periode("Semaine 1", 1, 1), w2 = Periode("Semaine 2", 2, 2);
  const uint32_t h1 = Alternance("1", O::OCA_Expl_Hebdo, Semaines(1, 1));
  const uint32_t utilisee = Alternance("3", O::OCA_Expl_Hebdo, Semaines(3, 3));
  const uint32_t inutilisee = Alternance("F9", O::OCA_Expl_Hebdo, Semaines(9, 9));
  const uint32_t utilisateur = Alternance("U");
  UnCours(0, utilisee);
  Relier(V, Y, k, R::OCRAPCC_Pre_AltVidePeAnnuelle);
  Relier(V, w1, k, R::OCRAPCC_Pre_AltVidePeriode);
  Relier(h1, w1, k, R::OCRAPCC_Expl_Hebdo);
  Relier(V, w2, k, R::OCRAPCC_Pre_AltVidePeriode);
  Relier(V, w2, autre);
  const TDomaineDynArray domaines{Semaines(1, 40), Semaines(1, 39), Semaines(2, 40)};

  Service<IServiceCalendrier>()->ReinitialiserDeModele(TypeModeleCalendrier::Hebdomadaire, 45537, 45842, domaines);

  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Periode.DetacherDesAutresCalendriers " + N(w1) + " " + N(k),
                                                "Periode.DetacherDesAutresCalendriers " + N(w2) + " " + N(k),
                                                "Periode.SupprimerTableau " + N(w1) + " annuler",
                                                "Periode.CreerPourCalendrier Hebdomadaire " + N(k) + " 3"}));
  // The calendar's old links are gone; its yearly links are back.
  std::vector<std::string> annuels{
      N(H) + "/" + N(Y) + "/" + N(static_cast<uint32_t>(R::OCRAPCC_Expl_AltAnnuellesPeAnnuelle)),
      N(V) + "/" + N(Y) + "/" + N(static_cast<uint32_t>(R::OCRAPCC_Pre_AltVidePeAnnuelle))};
  std::sort(annuels.begin(), annuels.end());
  EXPECT_EQ(LiensDe(k), annuels);
  EXPECT_NE(LienDe(V, w2, autre), 0u);
  // The weekly alternations nothing uses any more are deleted; the others stay.
  EXPECT_FALSE(Base()->FAlternance->Existe(h1));
  EXPECT_FALSE(Base()->FAlternance->Existe(inutilisee));
  EXPECT_TRUE(Base()->FAlternance->Existe(utilisee));
  EXPECT_TRUE(Base()->FAlternance->Existe(utilisateur));
}

TEST_F(ServicesCalendriers, RebuildingIsRefusedBeforeAnyChangeForAModelAboveWeeklyNoSingleCalendarOrTooFewDomains) {
  Calendrier(1, TypeModeleCalendrier::Hebdomadaire);
  Calendrier(2, TypeModeleCalendrier::Personnalise);
  Calendrier(3, TypeModeleCalendrier::Trimestriel);
  Calendrier(4, TypeModeleCalendrier::Trimestriel);
  const TDomaineDynArray trois(3, TypeDomaine::DomainePlein());
  IPtr<IServiceCalendrier> service = Service<IServiceCalendrier>();
  const size_t liens = Liens()->NombreArticles();
  AttendreResultat<TResultatBaseModificationElementImpossible>(
      [&] { service->ReinitialiserDeModele(TypeModeleCalendrier::Personnalise, 0, 0, trois); });
  AttendreResultat<TResultatBaseArticleInexistant>(
      [&] { service->ReinitialiserDeModele(TypeModeleCalendrier::Semestriel, 0, 0, trois); });
  // Two calendars of terms: none is the one of its model.
  AttendreResultat<TResultatBaseArticleInexistant>(
      [&] { service->ReinitialiserDeModele(TypeModeleCalendrier::Trimestriel, 0, 0, trois); });
  EXPECT_THROW(service->ReinitialiserDeModele(TypeModeleCalendrier::Hebdomadaire, 0, 0, TDomaineDynArray(2)),
               EArgumentInvalide);
  EXPECT_TRUE(J.Appels.empty());
  EXPECT_EQ(Liens()->NombreArticles(), liens);
}

TEST_F(ServicesCalendriers, TheWeeklyUpdateReachesEveryWeekOfTheWeeklyCalendarOnly) {
  IPtr<IServiceCalendrier> service = Service<IServiceCalendrier>();
  service->MettreAJourhebdomadaireSurChangementFrequences();
  EXPECT_TRUE(J.Appels.empty());

  const uint32_t k = Calendrier(1, TypeModeleCalendrier::Hebdomadaire);
  const uint32_t t = Calendrier(2, TypeModeleCalendrier::Trimestriel);
  const uint32_t w1 = Periode("Semaine 1", 1, 1), w2 = Periode("Semaine 2", 2, 2), t1 = Periode("T1", 1, 12);
  Relier(V, Y, k, R::OCRAPCC_Pre_AltVidePeAnnuelle);
  Relier(V, w2, k);
  Relier(V, w1, k);
  Relier(V, t1, t);
  service->MettreAJourhebdomadaireSurChangementFrequences();
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Periode.MettreAJourHebdoSelonFrequence " + N(w1),
                                                "Periode.MettreAJourHebdoSelonFrequence " + N(w2)}));
}

TEST_F(ServicesCalendriers, DeletingALinkGivesItsAlternationTheWeeksOfTheLinksLeft) {
  const uint32_t c = Calendrier(1, TypeModeleCalendrier::Personnalise);
  const uint32_t pa = Periode("A", 1, 5), pb = Periode("B", 6, 10);
  const uint32_t a = Alternance("A", O::OCA_Utilisateur, Semaines(1, 10));
  const uint32_t la = Relier(a, pa, c);
  Relier(a, pb, c);
  const uint32_t lv = Relier(V, pa, c);
  TypeAlternance vide = Base()->FAlternance->Get(V);
  vide.DomaineAlternance = Semaines(1, 3);
  Base()->FAlternance->ModifierArticle(V, vide);
  IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service =
      Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>();

  service->Supprimer(la);
  EXPECT_EQ(DomaineDe(a), "[6..10]");
  service->Supprimer(lv);
  EXPECT_EQ(DomaineDe(V), "[]");
  // The reserved link is a default record: refused before anything changes.
  AttendreResultat<TResultatBaseArticleParDefaut>([&] { service->Supprimer(Reserve); });
  EXPECT_TRUE(Liens()->Existe(Reserve));
  EXPECT_THROW(service->Supprimer(la), EExceptionArticleInexistant);
}

// In a calendar: A on periods 1 and 2, and on period 2 the empty alternation, D (also on period 3) and B,
// linked in that order, so that B's link is not the first of the period's.
TEST_F(ServicesCalendriers, AnAlternationsLastLinkGoesWhenAnotherAlternationStandsAloneForItsPeriod) {
  for (bool bSeule : {true, false}) {
    SCOPED_TRACE(bSeule ? "B stands alone for period 2" : "B also on period 3");
    const uint32_t c = Calendrier(bSeule ? 1 : 2, TypeModeleCalendrier::Personnalise);
    const std::string s = bSeule ? "x" : "y";
    const uint32_t p1 = Periode("P1" + s, 1, 4), p2 = Periode("P2" + s, 5, 8), p3 = Periode("P3" + s, 9, 12);
    const uint32_t a = Alternance("A" + s), b = Alternance("B" + s), d = Alternance("D" + s);
    const uint32_t l1 = Relier(a, p1, c);
    Relier(V, p2, c);
    Relier(d, p2, c);
    Relier(d, p3, c);
    const uint32_t l2 = Relier(a, p2, c);
    Relier(b, p2, c);
    if (!bSeule) Relier(b, p3, c);

    Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->Supprimer(l1);

    EXPECT_EQ(Liens()->Existe(l2), !bSeule);
    EXPECT_EQ(DomaineDe(a), bSeule ? "[]" : "[5..8]");
    EXPECT_NE(LienDe(b, p2, c), 0u);
    EXPECT_NE(LienDe(d, p2, c), 0u);
    EXPECT_NE(LienDe(V, p2, c), 0u);
  }
}

TEST_F(ServicesCalendriers, TheYearlyLinksOutsideAnyCalendarAndInOneAreCreatedOnceForEmptyOrWholeYearAlternations) {
  // Without the reserved link, as an old base may be.
  Liens()->SetNumeroArticleVide(0);
  Liens()->DetruireCS_(Reserve);
  const uint32_t q = Alternance("Q", O::OCA_Pre_Q);
  const uint32_t q1 = Alternance("Q1", O::OCA_Pre_Q1, Semaines(1, 10));
  const uint32_t c = Calendrier(1, TypeModeleCalendrier::Personnalise);
  const uint32_t p = Periode("Dix", 1, 10);
  Relier(q1, p, c);
  IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service =
      Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
  const auto lien = [&](uint32_t AAlternance, R AOrigine) {
    return N(AAlternance) + "/" + N(Y) + "/" + N(static_cast<uint32_t>(AOrigine));
  };

  service->CreerRelationsAlternancesAnnuellesCalendrier(0);
  const std::vector<std::string> horsCalendrier = LiensDe(0);
  std::vector<std::string> attendus{lien(H, R::OCRAPCC_Expl_AltAnnuellesPeAnnuelle), lien(V, R::OCRAPCC_Vide),
                                    lien(q, R::OCRAPCC_Expl_AltAnnuellesPeAnnuelle)};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(horsCalendrier, attendus);
  service->CreerRelationsAlternancesAnnuellesCalendrier(0);
  EXPECT_EQ(LiensDe(0), horsCalendrier);

  service->CreerRelationsAlternancesAnnuellesCalendrier(c);
  attendus = {lien(H, R::OCRAPCC_Expl_AltAnnuellesPeAnnuelle), lien(V, R::OCRAPCC_Pre_AltVidePeAnnuelle),
              lien(q, R::OCRAPCC_Expl_AltAnnuellesPeAnnuelle), N(q1) + "/" + N(p) + "/0"};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(LiensDe(c), attendus);
  EXPECT_THROW(service->CreerRelationsAlternancesAnnuellesCalendrier(c + 100), EExceptionArticleInexistant);
}

TEST_F(ServicesCalendriers, DetachingAPeriodDeletesItWhenItWasItsOnlyCalendarElseItsLinksThere) {
  const uint32_t c1 = Calendrier(1, TypeModeleCalendrier::Personnalise);
  const uint32_t c2 = Calendrier(2, TypeModeleCalendrier::Personnalise);
  const uint32_t a = Alternance("A");
  const uint32_t seule = Periode("Seule", 1, 4), partagee = Periode("Partagee", 5, 8);
  Relier(V, seule, c1);
  Relier(V, partagee, c1);
  Relier(a, partagee, c1);
  Relier(V, partagee, c2);
  IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service =
      Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>();

  service->DetacherPeriodeCalendrierDuCalendrier(seule, c2);  // not in that calendar: nothing
  EXPECT_TRUE(J.Appels.empty());
  service->DetacherPeriodeCalendrierDuCalendrier(partagee, c1);
  EXPECT_TRUE(J.Appels.empty());
  EXPECT_TRUE(Liens()->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(partagee, c1).empty());
  EXPECT_NE(LienDe(V, partagee, c2), 0u);
  service->DetacherPeriodeCalendrierDuCalendrier(seule, c1);
  EXPECT_EQ(J.Appels, std::vector<std::string>{"Periode.Supprimer " + N(seule)});
  EXPECT_THROW(service->DetacherPeriodeCalendrierDuCalendrier(partagee, 0), EExceptionArticleInexistant);
}

// The replaced period's link to the empty alternation either stays behind (the replacing period has one) or
// moves (it has none): both are replaced without a duplicate, and the replaced period leaves the calendar.
TEST_F(ServicesCalendriers, ReplacingAPeriodMovesItsLinksAndKeepsOneEmptyAlternationLinkEach) {
  for (bool remplacanteAvecVide : {true, false}) {
    SCOPED_TRACE(remplacanteAvecVide ? "the replacing period has its empty link" : "it has none");
    J.Appels.clear();
    const uint32_t c = Calendrier(remplacanteAvecVide ? 1 : 2, TypeModeleCalendrier::Personnalise);
    const uint32_t autre = Calendrier(remplacanteAvecVide ? 3 : 4, TypeModeleCalendrier::Personnalise);
    const std::string s = remplacanteAvecVide ? "x" : "y";
    const uint32_t a = Alternance("A" + s), b = Alternance("B" + s);
    const uint32_t p = Periode("P" + s, 1, 4), p2 = Periode("Q" + s, 1, 4), p3 = Periode("R" + s, 5, 8);
    Relier(V, p, c, R::OCRAPCC_Pre_AltVidePeriode);
    Relier(a, p, c);
    if (remplacanteAvecVide) Relier(V, p2, c, R::OCRAPCC_Pre_AltVidePeriode);
    Relier(b, p2, c);
    // A period of another calendar too: it stays, only its links in the calendar go.
    Relier(V, p3, c, R::OCRAPCC_Pre_AltVidePeriode);
    Relier(V, p3, autre, R::OCRAPCC_Pre_AltVidePeriode);
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service =
        Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>();

    service->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(p, c, p2);

    EXPECT_EQ(J.Appels, std::vector<std::string>{"Periode.Supprimer " + N(p)});
    EXPECT_FALSE(Base()->FPeriodeCalendrier->Existe(p));
    EXPECT_NE(LienDe(V, p2, c), 0u);
    EXPECT_NE(LienDe(a, p2, c), 0u);
    EXPECT_NE(LienDe(b, p2, c), 0u);
    EXPECT_EQ(Liens()->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(p2, c).size(), 3u);

    // A period replaced by itself keeps every link.
    service->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(p2, c, p2);
    EXPECT_EQ(Liens()->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(p2, c).size(), 3u);
    EXPECT_EQ(J.Appels.size(), 1u);

    service->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(p3, c, p2);
    EXPECT_TRUE(Base()->FPeriodeCalendrier->Existe(p3));
    EXPECT_TRUE(Liens()->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(p3, c).empty());
    EXPECT_NE(LienDe(V, p3, autre), 0u);
    EXPECT_EQ(Liens()->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(p2, c).size(), 3u);
  }
}

TEST_F(ServicesCalendriers, DeletingAnAlternationPutsEverythingThatUsedItOnTheEmptyAlternationOverAllWeeks) {
  const uint32_t c = Calendrier(1, TypeModeleCalendrier::Personnalise);
  const uint32_t p1 = Periode("P1", 1, 4), p2 = Periode("P2", 5, 8);
  const uint32_t a = Alternance("A", O::OCA_Utilisateur, Semaines(1, 8));
  Relier(a, p1, c);
  Relier(a, p2, c);
  const uint32_t cours1 = UnCours(c, a), cours2 = UnCours(c, a);
  const uint32_t relation = RelationCours(cours1, a);
  const uint32_t precision = Precision(relation, a);

  Service<IServiceAlternance>()->Supprimer(a);

  EXPECT_EQ(J.Appels, (std::vector<std::string>{
                          "Cours.ModifierAlternance " + N(cours1) + " " + N(V) + " [1..52]",
                          "Cours.ModifierAlternance " + N(cours2) + " " + N(V) + " [1..52]",
                          "RessourceCours.ModifierPrecisionDeRelation " + N(relation) + " 2 0 " + N(V) + " 0 []",
                          "SaisiePrecision.ModifierAlternanceTableau " + N(precision) + " " + N(V) + " annuler"}));
  EXPECT_FALSE(Base()->FAlternance->Existe(a));
  EXPECT_TRUE(Liens()->NumerosArticlesDAlternanceNumero(a).empty());
  EXPECT_EQ(Base()->FCours->Get(cours2).NumeroAlternance, V);
  EXPECT_EQ(Base()->FRelationCoursRessource->Get(relation).NumeroAlternance, V);
  EXPECT_EQ(Base()->FSaisiePrecision->Get(precision).NumeroAlternancePrecisee, V);

  // A predefined alternation is refused before anything is asked.
  J.Appels.clear();
  AttendreResultat<TResultatBaseArticleParDefaut>([&] { Service<IServiceAlternance>()->Supprimer(H); });
  EXPECT_TRUE(J.Appels.empty());
}

TEST_F(ServicesCalendriers, AnAlternationACourseKeepsIsNotDeletedAndNothingElseChanges) {
  const uint32_t c = Calendrier(1, TypeModeleCalendrier::Personnalise);
  const uint32_t p = Periode("P", 1, 4);
  const uint32_t a = Alternance("A", O::OCA_Utilisateur, Semaines(1, 4));
  const uint32_t lien = Relier(a, p, c);
  const uint32_t cours = UnCours(c, a);
  const uint32_t relation = RelationCours(cours, a);
  Cours.RefuserAlternance = true;

  EXPECT_ANY_THROW(Service<IServiceAlternance>()->Supprimer(a));

  EXPECT_TRUE(Base()->FAlternance->Existe(a));
  EXPECT_TRUE(Liens()->Existe(lien));
  EXPECT_EQ(Base()->FRelationCoursRessource->Get(relation).NumeroAlternance, a);
  EXPECT_EQ(DomaineDe(a), "[1..4]");
}

TEST_F(ServicesCalendriers, OnlyTheUnusedWeeklyAlternationsAreDeleted) {
  const uint32_t c = Calendrier(1, TypeModeleCalendrier::Hebdomadaire);
  const uint32_t p = Periode("Semaine 5", 5, 5);
  const uint32_t libre = Alternance("1", O::OCA_Expl_Hebdo), libre2 = Alternance("F2", O::OCA_Expl_Hebdo);
  const uint32_t parCours = Alternance("3", O::OCA_Expl_Hebdo), parLien = Alternance("5", O::OCA_Expl_Hebdo);
  const uint32_t parRelation = Alternance("6", O::OCA_Expl_Hebdo), parPrecision = Alternance("7", O::OCA_Expl_Hebdo);
  const uint32_t utilisateur = Alternance("U");
  UnCours(c, parCours);
  Relier(parLien, p, c);
  const uint32_t cours = UnCours(c);
  RelationCours(cours, parRelation);
  Precision(RelationCours(cours, V), parPrecision);

  Service<IServiceAlternance>()->SupprimerpourCalendrierhebdoInutilisees();

  EXPECT_FALSE(Base()->FAlternance->Existe(libre));
  EXPECT_FALSE(Base()->FAlternance->Existe(libre2));
  for (uint32_t reste : {parCours, parLien, parRelation, parPrecision, utilisateur, V, H})
    EXPECT_TRUE(Base()->FAlternance->Existe(reste)) << reste;
}

TEST_F(ServicesCalendriers, AlternationFieldsAndNationalCodes) {
  IPtr<IServiceAlternance> service = Service<IServiceAlternance>();
  uint32_t a = 0;
  service->Creer(O::OCA_Utilisateur, "ABCD", 7, TypeChoixFrequencePlace{TypeFrequencePlace::QZ1},
                 Semaines(2, 3).EnDomaineHebdomadaire(), a);
  const TypeAlternance cree = Base()->FAlternance->Get(a);
  EXPECT_EQ(std::string(cree.Code), "ABC");
  EXPECT_EQ(cree.Numerateur, 7u);
  EXPECT_EQ(cree.DomaineAlternance.ToString(), "[2..3]");
  // A predefined alternation keeps its code but its numerator, frequencies and weeks change.
  AttendreResultat<TResultatBaseArticleParDefaut>([&] { service->ModifierCode(H, "HH"); });
  service->ModifierNumerateur(H, 17);
  service->ModifierChoixFrequence(H, TypeChoixFrequencePlace{TypeFrequencePlace::QZ2});
  service->ModifierDomaineAlternance(H, Semaines(1, 30).EnDomaineHebdomadaire());
  const TypeAlternance h = Base()->FAlternance->Get(H);
  EXPECT_EQ(std::string(h.Code), "H");
  EXPECT_EQ(h.Numerateur, 17u);
  EXPECT_TRUE(h.ChoixFrequence.Contient(TypeFrequencePlace::QZ2));
  EXPECT_EQ(h.DomaineAlternance.ToString(), "[1..30]");
  EXPECT_ANY_THROW(service->ModifierCode(a, "H"));  // the code is unique

  IPtr<IServiceAlternanceGEP> gep = Service<IServiceAlternanceGEP>();
  TypeAlternanceGEP nationale{};
  nationale.Code = TypeChaineCourte3("Q1");
  nationale.Numerateur = 18;
  uint32_t n = 0;
  gep->CreerSurModele(nationale, n);
  EXPECT_NE(n, 0u);
  EXPECT_EQ(nationale.Ident, Base()->FAlternanceGEP->Get(n).Ident);
  gep->ModifierNumerateur(n, 16);
  EXPECT_EQ(Base()->FAlternanceGEP->Get(n).Numerateur, 16u);
  EXPECT_THROW(gep->ModifierNumerateur(n + 1, 1), EExceptionArticleInexistant);
}

TEST_F(ServicesCalendriers, CalendarCreationAndPlainChanges) {
  IPtr<IServiceCalendrier> service = Service<IServiceCalendrier>();
  uint32_t c = 0, d = 0;
  service->Creer("Un calendrier dont le nom dépasse vingt-cinq", TypeModeleCalendrier::Semestriel, 1, c);
  EXPECT_EQ(std::string(Base()->FCalendrier->Get(c).Libelle), "Un calendrier dont le nom");
  EXPECT_EQ(Base()->FCalendrier->Get(c).ModeleCalendrier, TypeModeleCalendrier::Semestriel);
  service->Creer("Autre", TypeModeleCalendrier::Personnalise, 2, d);
  EXPECT_ANY_THROW(service->ModifierRang(d, 1));  // the rank is unique
  service->ModifierRang(d, 3);
  service->ModifierLibelle(d, "Renommé");
  EXPECT_EQ(Base()->FCalendrier->Get(d).Rang, 3u);
  EXPECT_EQ(std::string(Base()->FCalendrier->Get(d).Libelle), "Renommé");
}

}  // namespace NV_FICHIER
}  // namespace nv::test

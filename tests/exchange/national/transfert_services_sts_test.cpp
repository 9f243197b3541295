// The transfers of the STS-Web services over the product's real services: a service of 2 hours taught by
// two teachers of 1 hour each gives two GEP services, each with a new matricule and its teacher's own
// hours; a teacher of an unknown individual is traced and passed over; a service whose modality has no GEP
// modality is refused; the subject of co-teaching is created once.
#include "exchange/national/transfert_services_sts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/domain/outil_duree.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/national/support/moteur_sts_essai.h"
#include "exchange/national/transfert_individus_sts.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/table_zyv_service_gep.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;

// A record of the engine as its transient copy, given back by the holder.
template <class C>
struct TCopie {
  C* Article;
  TCopie(TMoteurSTSEssai& AMoteur, A AType, uint32_t ANumero)
      // exact: each table of the engine holds records of its kind's class.
      : Article(static_cast<C*>(AMoteur.T(AType)->AccederParNumero(ANumero, maTransitoire))) {
    Article->SetImportExport(&AMoteur.E);
  }
  ~TCopie() { Article->LibererTransitoire(); }
  TCopie(const TCopie&) = delete;
  TCopie& operator=(const TCopie&) = delete;
};

// A base with its establishment, the GEP subject, division and modality of the service, the engine's
// records of them translated, and two teachers whose GEP teachers the individuals' transfer made.
struct TServicesEssai {
  TBaseImportEssai Essai;
  TMoteurSTSEssai M{TypeTraitementGEP::TG_ConstruireBase};
  uint32_t MatiereGEP = 0, DivisionGEP = 0, ModaliteGEP = 0, Division = 0;
  std::vector<uint32_t> ProfesseursGEP;

  TServicesEssai() {
    TBaseXiZYV& b = B();
    M.E.SetAvecTrace(true);
    if (b.FEtablissementBase->NombreArticles() == 0)
      Essai.Base.Article(*b.FEtablissementBase,
                         [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
    MatiereGEP = Essai.Base.Article(*b.FMatiereGEP, [](TypeMatiereGEP& m) {
      m.Code = "030201";
      m.Libelle = "ANGLAIS";
    });
    DivisionGEP = Essai.Base.Article(*b.FDivisionGEP, [](TypeDivisionGEP& d) { d.Nom = "2A"; });
    ModaliteGEP = Essai.Base.Article(*b.FModaliteGEP, [](TypeModaliteGEP& m) { m.Code = "CG"; });
    M.T(A::AR_MATIERE)->AddTranslation(M.Lire(A::AR_MATIERE, {{"CODE", "030201"}}), MatiereGEP);
    Division = M.Lire(A::AR_DIVISION, {{"CODE", "2A"}});
    M.T(A::AR_DIVISION)->AddTranslation(Division, DivisionGEP);
    M.Lire(A::AR_MOD_COURS, {{"CODE", "CG"}});
    for (const char* id : {"1001", "1002"}) {
      TCopie<TArticleIndividu> i(
          M, A::AR_INDIVIDU,
          M.Lire(A::AR_INDIVIDU, {{"TYPE", "epp"}, {"ID", id}, {"NOM_USAGE", std::string("NOM") + id}}));
      EXPECT_EQ(TransfererIndividuVersPointeurGEP(*i.Article), nullptr);
      uint32_t gep = 0;
      EXPECT_TRUE(i.Article->Translater(A::AR_INDIVIDU, static_cast<uint32_t>(i.Article->NumeroArticle()), gep));
      ProfesseursGEP.push_back(gep);
    }
  }
  TBaseXiZYV& B() { return Essai.B(); }
  void TraduireModalite() { M.T(A::AR_MOD_COURS)->AddTranslation(1, ModaliteGEP); }
  // A service of the division with its teachers (ID, hours).
  uint32_t Service(const char* AHeures, const std::vector<std::pair<const char*, const char*>>& AEnseignants) {
    const uint32_t s = M.Lire(
        A::AR_SERVICE,
        {{"CODE_MATIERE", "030201"}, {"CODE_MOD_COURS", "CG"}, {"HEURES_STRUCTURE", AHeures}, {"CO_ENS", "false"}},
        Division, A::AR_DIVISION);
    for (const auto& [id, heures] : AEnseignants)
      M.Lire(A::AR_ENSEIGNANT, {{"TYPE", "epp"}, {"ID", id}, {"HEURES_AGENT", heures}}, s, A::AR_SERVICE);
    return s;
  }
  IPtr<IErreurStatut> Transferer(uint32_t AService) {
    TCopie<TArticleService> s(M, A::AR_SERVICE, AService);
    return TransfererServiceVersPointeurGEP(*s.Article);
  }
  std::vector<uint32_t> ServicesGEP() { return B().FServiceGEP->NumerosArticles(); }
};

TEST(TransfertServicesSTS, DeuxEnseignantsDonnentDeuxServicesGEP) {
  TServicesEssai e;
  e.TraduireModalite();
  const size_t avant = e.ServicesGEP().size();
  const uint32_t service = e.Service("2", {{"1001", "1"}, {"1002", "1"}});
  ASSERT_EQ(e.Transferer(service), nullptr);
  const std::vector<uint32_t> services = e.ServicesGEP();
  ASSERT_EQ(services.size(), avant + 2);
  const int32_t uneHeure = TOutilDuree::HeuresEnDoubleNombrePlaces(e.B().RangBase(), 1.0);
  const int32_t deuxHeures = TOutilDuree::HeuresEnDoubleNombrePlaces(e.B().RangBase(), 2.0);
  ASSERT_NE(uneHeure, deuxHeures);
  const char* matricules[] = {"00001", "00002"};
  for (size_t k = 0; k < 2; ++k) {
    const TypeServiceGEP s = e.B().FServiceGEP->Get(services[avant + k]);
    EXPECT_EQ(s.Matricule.VersChaine(), matricules[k]);
    EXPECT_EQ(s.NumeroProfesseur, e.ProfesseursGEP[k]);
    EXPECT_EQ(s.DureeEnseignee, static_cast<uint32_t>(uneHeure));
    EXPECT_EQ(s.DureeEnseignementGroupe, static_cast<uint32_t>(deuxHeures));
    EXPECT_EQ(s.NumeroMatiere, e.MatiereGEP);
    EXPECT_EQ(s.NumeroGroupe, e.DivisionGEP);
    EXPECT_EQ(s.NumeroModalite, e.ModaliteGEP);
    EXPECT_EQ(s.GenreGroupe, TypeGenreGroupeServiceGEP::EstUneDivisionGEP);
  }
  // The service translates to the last one.
  uint32_t traduit = 0;
  EXPECT_TRUE(e.M.T(A::AR_SERVICE)->Translater(service, traduit));
  EXPECT_EQ(traduit, services.back());
}

TEST(TransfertServicesSTS, IndividuInconnuTraceEtPasse) {
  TServicesEssai e;
  e.TraduireModalite();
  const size_t avant = e.ServicesGEP().size();
  const uint32_t service = e.Service("2", {{"9999", "1"}, {"1002", "1"}});
  ASSERT_EQ(e.Transferer(service), nullptr);
  ASSERT_EQ(e.ServicesGEP().size(), avant + 1);
  EXPECT_EQ(e.B().FServiceGEP->Get(e.ServicesGEP().back()).NumeroProfesseur, e.ProfesseursGEP[1]);
  const auto& trace = e.M.E.LignesTrace();
  EXPECT_NE(
      std::find(trace.begin(), trace.end(),
                "WARNING : L'individu réalisant le service n'est pas dans la liste des individus (DUREE=1.000000)"),
      trace.end());
}

TEST(TransfertServicesSTS, SansServiceGEPDeSaModaliteRefuse) {
  TServicesEssai e;
  const size_t avant = e.ServicesGEP().size();
  const IPtr<IErreurStatut> statut = e.Transferer(e.Service("2", {{"1001", "2"}}));
  ASSERT_NE(statut, nullptr);
  EXPECT_TRUE(statut->GetEstWarning());
  EXPECT_EQ(e.ServicesGEP().size(), avant);
}

TEST(TransfertServicesSTS, MatiereCoEnseignementCreeeUneFois) {
  TServicesEssai e;
  EXPECT_EQ(GetNumeroMatiereCoEnseignement(false), e.B().FMatiere->NumeroArticleVide());
  const uint32_t coens = GetNumeroMatiereCoEnseignement(true);
  ASSERT_NE(coens, e.B().FMatiere->NumeroArticleVide());
  EXPECT_EQ(GetNumeroMatiereCoEnseignement(true), coens);
  int32_t nombre = 0;
  for (uint32_t n : e.B().FMatiere->NumerosArticles()) nombre += e.B().FMatiere->Get(n).Code == "COENS";
  EXPECT_EQ(nombre, 1);
  const TypeMatiere m = e.B().FMatiere->Get(coens);
  EXPECT_EQ(m.Libelle, "CoEnseignement");
  EXPECT_EQ(m.CouleurMatiere, 0xC0C0C0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

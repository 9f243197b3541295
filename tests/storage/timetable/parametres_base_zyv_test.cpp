// The "PARAM" section of the product base: the fourteen blocks written in the current order against a
// fixture and read back into a fresh base; the choice by version (16.0.3.x read, 16.0.4 refused before
// any byte is read, a major below 16 read as the older record); the older record of 15, 14 and 13 in
// its variants built by hand field by field; the failures wrapped with their cause, the values already
// set kept, and every cut of the section ending in a reading error.
#include "storage/timetable/parametres_base_zyv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_calculateur.h"
#include "model/timetable/diagnostic.h"
#include "storage/timetable/net_parametres_zyv.h"
#include "storage/timetable/ordre_fichier_bases.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/parametres_zyv_stockes.h"

namespace nv::test_parametres_base_zyv {
namespace {

using namespace ::nv::test;

// A product base opened as a file of the version given, its blocks at the values of a new base and
// its "PARAMBASE" datum holding the fourteen storage objects.
struct TSectionZYV {
  explicit TSectionZYV(const TypeVersion& AVersion) : Base({}, AVersion) {
    Bloc<TParametresAnnee>().SetHorloge(&MaintenantEssai);
    Bloc<TParametresAnnee>().SetFichierVacances("/nonexistent/vacances.xml");
    Bloc<TParametresProprietes>().SetHorloge(&MaintenantEssai);
    EXPECT_TRUE(InitialiserParametresNouvelleBaseZYV(Base.BaseXi));
    Donnee = Creer<TNetDonneeParametresBaseZYV>(Base.NetBase);
    // The blocks in the order of the file: the shared level's, then the product's.
    for (const TClasse* niveau : {&TBaseXiDrv::ClasseStatique(), &TBaseXiZYV::ClasseStatique()})
      TOrdresFichiers::De(*niveau).AjouterParametres(*Donnee, Base.NetBase, *Base.BaseXi);
    Base.NetBase->DeclarerNetDonneeParametresBase(Donnee);
  }
  ~TSectionZYV() {
    Liberer(Donnee);
    TNetParametresProprietes::InstallerFabriqueCarteIdentite(std::move(FFabriquePrecedente));
  }
  TSectionZYV(const TSectionZYV&) = delete;
  TSectionZYV& operator=(const TSectionZYV&) = delete;

  template <class P>
  P& Bloc() const {
    P* bloc = BlocParametresDeClasse<P>(Base.BaseXi);
    if (!bloc) throw Exception("no block");
    return *bloc;
  }
  std::string Image(const char* ANom) const {
    return Ecrit([&](IBinaryFormatter& f) { Donnee->DictionnaireNetParametresBase()->GetParametre(ANom)->Ecrire(&f); });
  }
  std::string Ecrire() const {
    return Ecrit([&](IBinaryFormatter& f) { EXPECT_TRUE(EcrireParametresBase(&f, Base.NetBase)); });
  }
  // Reads the section; answers how many bytes were left.
  int64_t Lire(const std::string& AOctets, bool* AResultat = nullptr) const {
    TStringStream flux(AOctets);
    IPtr<IBinaryFormatter> f = FormatterSur(flux, false, false);
    const bool resultat = LireParametresBaseSelonVersion(f.get(), Base.NetBase);
    if (AResultat) *AResultat = resultat;
    EXPECT_FALSE(f->GetWithExceptions()) << "the formatter's setting is given back";
    return flux.Size() - flux.Position();
  }

  // The card made when "PROP" is written: a fixed text here.
  TNetParametresProprietes::TFabriqueCarteIdentite FFabriquePrecedente =
      TNetParametresProprietes::InstallerFabriqueCarteIdentite([](TBaseXiZYV*) { return std::string("<CARTE/>"); });
  TStockageZYV Base;
  TNetDonneeParametresBaseZYV* Donnee = nullptr;
};

TEST(ParametresBaseZYV, TheDatumIsCreatedAt16AndHoldsTheBlocksInTheBaseOrder) {
  TSectionZYV s(VersionEcritureZYV());
  EXPECT_EQ(VersionEnChaine(s.Donnee->VersionCreation(), false, 4), "16.0.0.0");
  EXPECT_EQ(s.Donnee->DictionnaireNetParametresBase()->Count(), 14);
  for (const char* nom :
       {"GRL", "ANNEE", "PRV", "CTCT", "RESS", "SIT", "PTA", "PROP", "STAT", "PGEP", "PCF", "CALC", "PID", "LIBL"})
    EXPECT_NE(s.Donnee->DictionnaireNetParametresBase()->GetParametre(nom), nullptr) << nom;
}

TEST(ParametresBaseZYV, TheWholeSectionIsWrittenInTheCurrentOrderAndReadBackIntoAFreshBase) {
  TSectionZYV source(VersionEcritureZYV());
  ValeursProprietes(source.Bloc<TParametresProprietes>());
  // Writing makes the card again from the base.
  source.Bloc<TParametresProprietes>().SetCarteIdentite("vieux");
  ValeursSite(source.Bloc<TParametresSite>());
  ValeursTaches(source.Bloc<TParametresTachesAuto>());
  source.Bloc<TParametresConfiguration>().SetCommentaireBase("Section");
  const std::string fixture = FixtureProprietes(true) + source.Image("GRL") + source.Image("ANNEE") + Compte("SIT") +
                              CorpsSite + source.Image("PRV") + source.Image("CTCT") + FixtureTaches(true) +
                              source.Image("PGEP") + source.Image("PCF") + source.Image("STAT") + source.Image("CALC") +
                              source.Image("PID") + source.Image("LIBL") + source.Image("RESS");
  const std::string ecrit = source.Ecrire();
  ASSERT_EQ(Hex(ecrit), Hex(fixture));
  EXPECT_NE(ecrit.find(Compte("Section")), std::string::npos);

  TSectionZYV lu(VersionZYV(16, 0, 3, 99));
  bool resultat = false;
  EXPECT_EQ(lu.Lire(fixture, &resultat), 0);
  EXPECT_TRUE(resultat);
  EXPECT_EQ(lu.Ecrire(), fixture);
  EXPECT_EQ(VersionEnChaine(lu.Bloc<TParametresProprietes>().Version(), false, 4), "16.0.3.99");
}

TEST(ParametresBaseZYV, ALaterVersionIsRefusedBeforeAnyByteIsRead) {
  for (const TypeVersion& version : {VersionZYV(16, 0, 4, 0), VersionZYV(16, 1, 0, 0), VersionZYV(17, 0, 0, 0)}) {
    TSectionZYV s(version);
    try {
      s.Lire(std::string(64, 'x'));
      ADD_FAILURE() << "read";
    } catch (const EExceptionAbandonLecture& e) {
      EXPECT_EQ(e.Cause(), VersionUlterieure);
    }
  }
}

TEST(ParametresBaseZYV, AFailureCarriesItsCauseAndTheValuesAlreadySetStay) {
  TSectionZYV source(VersionEcritureZYV());
  ValeursProprietes(source.Bloc<TParametresProprietes>());
  std::string octets = source.Ecrire();
  const std::string prop = FixtureProprietes(true);
  octets.replace(prop.size(), 7, Compte("GRX"));
  TSectionZYV lu(VersionEcritureZYV());
  AttendreErreur<EExceptionLectureFichier>(
      [&] { lu.Lire(octets); }, std::string(MsgErreurLectureParametresBase) + ": " + MsgNomParametresBaseIncorrect);
  EXPECT_EQ(lu.Bloc<TParametresProprietes>().FichierRacineHTML(), "index.html");
  // A zeroed mark inside "PROP".
  std::string marque = source.Ecrire();
  marque.replace(marque.find(Canary), 4, Zeros(4));
  AttendreErreur<EExceptionLectureFichier>(
      [&] { lu.Lire(marque); }, std::string(MsgErreurLectureParametresBase) + ": " + MsgCanaryParametresNonVerifie);
}

TEST(ParametresBaseZYV, EveryCutOfTheSectionFailsCleanly) {
  TSectionZYV source(VersionEcritureZYV());
  const std::string octets = source.Ecrire();
  TSectionZYV lu(VersionEcritureZYV());
  for (size_t n = 0; n < octets.size(); ++n) {
    try {
      lu.Lire(octets.substr(0, n));
      ADD_FAILURE() << "a cut at " << n << " was read";
    } catch (const EExceptionLectureFichier&) {
    }
  }
}

TEST(ParametresBaseZYV, TheOlderRecordInItsVariantsByVersion) {
  const struct {
    TypeVersion V;
    bool AvecDEP;
    bool AvecVerrou;
  } cas[] = {
      {VersionZYV(15, 0, 99, 7), true, true},  {VersionZYV(15, 0, 2, 0), true, true},
      {VersionZYV(14, 0, 99, 1), true, true},  {VersionZYV(14, 0, 99, 0), true, false},
      {VersionZYV(14, 0, 98, 0), true, false}, {VersionZYV(13, 0, 2, 0), true, false},
      {VersionZYV(13, 0, 1, 0), false, false},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(VersionEnChaine(k.V, false, 4));
    TSectionZYV s(k.V);
    const std::string record = RecordAncien({k.V});
    bool resultat = false;
    EXPECT_EQ(s.Lire(record, &resultat), 0) << "every byte read";
    EXPECT_TRUE(resultat);
    EXPECT_EQ(s.Bloc<TParametresGrille>().PlacesParJour(), 8u);
    // 4 sequences of 2 places: 9 hour labels per position, and 4 sequence labels (seen in the
    // label block's stored form: the count after the week labels, the last sequence's code).
    const std::string libelles = s.Image("LIBL");
    EXPECT_EQ(libelles.substr(8 + 6 + 6 + 4, 4), Entier(9));
    EXPECT_EQ(libelles.substr(0, 20), Compte("LIBL") + Compte("SA") + Compte("SB"));
    EXPECT_NE(libelles.find(Compte("S3") + Octets({1, 1}) + Canary), std::string::npos);
    // The flag word 6144 gives the soft unavailabilities of classes and teachers.
    TypeDiagnostics attendus{TypeDiagnostic::DiagIndisponibiliteSoupleClasse,
                             TypeDiagnostic::DiagIndisponibiliteSoupleProf};
    EXPECT_EQ(s.Bloc<TParametresCalculateur>().IndispANePasAppliquer(), attendus);
    EXPECT_EQ(s.Bloc<TParametresCalculateur>().MaxContraintesParRessource(), 9u);
    EXPECT_EQ(s.Bloc<TParametresConfiguration>().CommentaireBase(), "Commentaire");
    EXPECT_EQ(s.Bloc<TParametresProprietes>().FichierRacineHTML(), "racine.html");
    EXPECT_EQ(s.Bloc<TParametresProprietes>().ValeurSeuilDEP() == 0.25, k.AvecDEP);
    EXPECT_EQ(s.Bloc<TParametresProprietes>().ParamsVerrouSemaines().FClotureAutomatique, k.AvecVerrou);
    EXPECT_EQ(s.Bloc<TParametresAnnee>().NbDemiJourneesOuvrees(), 180);
    // Features of mode 1: the services flag, and the last flag of a 24-byte image taken from it.
    const TypeFonctionnalitesConsult& f1 = s.Bloc<TParametresProprietes>().FonctionnalitesConsultationMode1();
    EXPECT_TRUE(f1.FServices);
    EXPECT_EQ(f1.FNbSemainesApres, 3u);
    EXPECT_EQ(f1.FAvecBilanZYV, k.V.NoVersion < 14);
    EXPECT_EQ(s.Bloc<TParametresProprietes>().FonctionnalitesConsultationMode2().FAvecBilanZYV, false);
    // Every cut fails cleanly.
    // Every cut fails cleanly: a reading error, or a false result where the logo or the property
    // list could not be read.
    for (size_t n = 0; n < record.size(); n += 13) {
      try {
        bool lu = true;
        s.Lire(record.substr(0, n), &lu);
        EXPECT_FALSE(lu) << "a cut at " << n << " was read";
      } catch (const EExceptionLectureFichier&) {
      }
    }
  }
}

}  // namespace
}  // namespace nv::test_parametres_base_zyv

// The create-empty-base and base-stream requests: their request and reply bytes against forms built by
// hand, cut requests refused; over the server's shared base at a rank of its own: the first cached
// creation builds the base and fills the cache, the second rebuilds it from the cache without making
// a file; a loaded base is closed and gives its save flag to the new one; a request run for a
// connection is refused, nothing closed, unless it holds the exclusive mode and its user administers;
// the stream of both forms, `ebIdentifiantBaseNul` cleared and the trace option put back; a stream
// that cannot be written raises.
#include "serveur/ordres_base.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/options_librairies.h"
#include "core/conversion_dynamique.h"
#include "core/date_heure.h"
#include "core/extensions.h"
#include "core/support/aller_retour.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "engine/domain/parametrage_creation_base.h"
#include "kernel/controle_base.h"
#include "kernel/liste_net_bases.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "serveur/base_programme.h"
#include "serveur/utilisateur_connecte_requete.h"

namespace nv::test {
namespace NV_FICHIER {

namespace fs = std::filesystem;

constexpr uint32_t RangEssai = 5;

TEST(OrdresBase, RequestAndReplyBytes) {
  UniqueObjet<TOrdreCreerBaseVide> creer(Creer<TOrdreCreerBaseVide>(3, true));
  const std::string requete = EcrireObjet(creer.get(), TFSModeRequete::ClasseFormat());
  EXPECT_EQ(requete, Compte("TORDRECREERBASEVIDE") + H("00") + H("03 00 00 00") + H("01") + Compte("NIL"));
  UniqueObjet<TObject> lu = LireObjet(requete, TFSModeRequete::ClasseFormat());
  // varies: read back from bytes, the object is of the class they name
  auto* creerLu = dynamic_cast<TOrdreCreerBaseVide*>(lu.get());
  ASSERT_NE(creerLu, nullptr);
  EXPECT_EQ(creerLu->IBase(), 3);
  EXPECT_TRUE(creerLu->GererCache());
  EXPECT_EQ(creerLu->ParametrageCreationBase(), nullptr);
  UniqueObjet<TOrdreGetStreamBase> flux(Creer<TOrdreGetStreamBase>());
  EXPECT_EQ(flux->IBase(), 0);
  EXPECT_EQ(flux->TypeBase(), FormeBaseSerialisee);
  flux->SetIBase(2);
  flux->SetTypeBase(FormeBaseFichier);
  const std::string requeteFlux = EcrireObjet(flux.get(), TFSModeRequete::ClasseFormat());
  EXPECT_EQ(requeteFlux, Compte("TORDREGETSTREAMBASE") + H("00") + H("02 00 00 00") + H("01 00 00 00"));
  UniqueObjet<TObject> fluxLu = LireObjet(requeteFlux, TFSModeRequete::ClasseFormat());
  // varies: read back from bytes, the order is of the class they name
  auto* ordreFlux = dynamic_cast<TOrdreGetStreamBase*>(fluxLu.get());
  ASSERT_NE(ordreFlux, nullptr);
  EXPECT_EQ(ordreFlux->TypeBase(), FormeBaseFichier);

  // The reply ends with the stream: its length, then its bytes; read back at its start.
  const std::string reponseVide = EcrireObjet(flux.get(), TFSModeReponse::ClasseFormat());
  EXPECT_EQ(reponseVide.substr(reponseVide.size() - 4), H("00 00 00 00"));
  const std::string commun = reponseVide.substr(0, reponseVide.size() - 4);
  // The common part of a reply (the kernel's), ending with the result: none here.
  EXPECT_EQ(commun.substr(commun.size() - 7), Compte("NIL"));
  // The create-empty-base reply is the common part alone.
  EXPECT_EQ(EcrireObjet(creer.get(), TFSModeReponse::ClasseFormat()),
            Compte("TORDRECREERBASEVIDE") + commun.substr(Compte("TORDREGETSTREAMBASE").size()));
  const std::string contenu = Compte("Base.zyv") + "octets";
  UniqueObjet<TObject> reponseLue = LireObjet(commun + Compte(contenu), TFSModeReponse::ClasseFormat());
  // varies: read back from bytes, the object is of the class they name
  auto* recu = dynamic_cast<TOrdreGetStreamBase*>(reponseLue.get());
  ASSERT_NE(recu, nullptr);
  ASSERT_NE(recu->Stream(), nullptr);
  EXPECT_EQ(recu->Stream()->Position(), 0);
  EXPECT_EQ(std::string(recu->Stream()->Contenu()), contenu);
}

TEST(OrdresBase, CutRequestsAndRepliesAreRefused) {
  UniqueObjet<TOrdreCreerBaseVide> creer(Creer<TOrdreCreerBaseVide>(3, true));
  UniqueObjet<TOrdreGetStreamBase> flux(Creer<TOrdreGetStreamBase>());
  for (const std::string& entier : {EcrireObjet(creer.get(), TFSModeRequete::ClasseFormat()),
                                    EcrireObjet(flux.get(), TFSModeRequete::ClasseFormat())}) {
    for (size_t n = 0; n < entier.size(); ++n) {
      SCOPED_TRACE(n);
      EXPECT_ANY_THROW(LireObjet(entier.substr(0, n), TFSModeRequete::ClasseFormat()));
    }
  }
  // A stream longer than what the reply holds.
  const std::string reponse = EcrireObjet(flux.get(), TFSModeReponse::ClasseFormat());
  EXPECT_ANY_THROW(
      LireObjet(reponse.substr(0, reponse.size() - 4) + H("10 00 00 00") + "abc", TFSModeReponse::ClasseFormat()));
}

TEST(OrdresBase, AnyChangedByteOfARequestIsReadOrRefusedAndRunsWithoutABase) {
  UniqueObjet<TOrdreCreerBaseVide> creer(Creer<TOrdreCreerBaseVide>(3, true));
  UniqueObjet<TOrdreGetStreamBase> flux(Creer<TOrdreGetStreamBase>());
  flux->SetTypeBase(FormeBaseFichier);
  ListeNetBasesGlobale()->SetInstanciateurBase(nullptr);
  size_t lus = 0;
  for (const std::string& entier : {EcrireObjet(creer.get(), TFSModeRequete::ClasseFormat()),
                                    EcrireObjet(flux.get(), TFSModeRequete::ClasseFormat())}) {
    for (size_t i = 0; i < entier.size(); ++i)
      for (char octet : {'\x00', '\x01', '\x7F', '\x80', '\xFF'}) {
        std::string change = entier;
        change[i] = octet;
        try {
          UniqueObjet<TObject> lu = LireObjet(change, TFSModeRequete::ClasseFormat());
          // varies: read back from bytes, the object is of the class they name
          auto* ordre = dynamic_cast<TOrdreReseau*>(lu.get());
          ASSERT_NE(ordre, nullptr);
          ++lus;
          // No base can be made here: the order stops there (or at its rank), never elsewhere.
          IPtr<IResultat> resultat;
          EXPECT_THROW(ordre->TraiterOrdre(resultat), Exception);
        } catch (const Exception&) {
        }
      }
  }
  EXPECT_GT(lus, 0u);
  EXPECT_EQ(TOrdreCreerBaseVide::CacheStreamBaseVide(), nullptr);
}

// Who the order runs for, as the program's network side answers it.
class TDemandeurEssai : public TObjetInterfacable, public virtual IDemandeurRequete {
  NV_CLASSE(TDemandeurEssai, TObjetInterfacable)
 public:
  TDemandeurEssai(bool AExclusif, bool AAdministrateur)
      : TObjetInterfacable(true), FExclusif(AExclusif), FAdministrateur(AAdministrateur) {}
  bool DansRequete() override { return true; }
  bool DetientModeExclusif() override { return FExclusif; }
  bool EstAdministrateur() override { return FAdministrateur; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDemandeurRequete>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  bool FExclusif, FAdministrateur;
};

class OrdresBaseServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    const char* tmp = ::getenv("TMPDIR");
    if (tmp) FTmpPrecedent = tmp;
    ::setenv("TMPDIR", FDossier.Chemin().c_str(), 1);
    FInstanciateur = Creer<TInstanciateurBaseServeur>();
    ListeNetBasesGlobale()->SetInstanciateurBase(FInstanciateur.get());
    TOrdreCreerBaseVide::FinaliserCacheStreamBaseVide();
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeurRequete::IID);
    TOrdreCreerBaseVide::FinaliserCacheStreamBaseVide();
    if (TNetBase* base = ListeNetBasesGlobale()->GetNetBase(RangEssai, nullptr)) base->FermerFichiers();
    ListeNetBasesGlobale()->FreeNetBase(RangEssai);
    ListeNetBasesGlobale()->SetInstanciateurBase(nullptr);
    if (FTmpPrecedent.empty())
      ::unsetenv("TMPDIR");
    else
      ::setenv("TMPDIR", FTmpPrecedent.c_str(), 1);
  }
  static void Executer(TOrdreReseau& AOrdre) {
    IPtr<IResultat> resultat;
    AOrdre.TraiterOrdre(resultat);
  }
  static TNetBase* Base() { return ListeNetBasesGlobale()->GetNetBase(RangEssai, nullptr); }
  void Demandeur(bool AExclusif, bool AAdministrateur) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeurRequete::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IDemandeurRequete::IID, static_cast<IDemandeurRequete*>(Creer<TDemandeurEssai>(AExclusif, AAdministrateur)));
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  // A new base's parameters hold enciphered passwords.
  TChiffrementTestInstalle FChiffrement;
  DossierTemporaire FDossier;
  std::string FTmpPrecedent;
  IPtr<TInstanciateurBaseServeur> FInstanciateur;
};

TEST_F(OrdresBaseServeur, CachedCreationThenRebuildFromTheCacheWithoutFiles) {
  const std::string nom = TOrdreCreerBaseVide::NomFichierBaseVide();
  EXPECT_EQ(fs::path(nom).filename(), "BaseVideTests.zyv");
  EXPECT_EQ(fs::path(nom).parent_path().parent_path(), fs::path(FDossier.Chemin()));
  EXPECT_EQ(fs::status(fs::path(nom).parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

  UniqueObjet<TOrdreCreerBaseVide> premier(Creer<TOrdreCreerBaseVide>(RangEssai, true));
  Executer(*premier);
  ASSERT_NE(Base(), nullptr);
  EXPECT_TRUE(Base()->GetEstChargee());
  EXPECT_TRUE(fs::exists(nom));
  ASSERT_NE(TOrdreCreerBaseVide::CacheStreamBaseVide(), nullptr);
  const std::string cache(TOrdreCreerBaseVide::CacheStreamBaseVide()->Contenu());
  // The cache: the base's name, then the base serialised (its one file as a stream).
  const std::string fichier = LireFichier(nom);
  EXPECT_EQ(cache, Compte(Base()->GetNomBase()) + Compte(fichier));

  fs::remove(nom);
  UniqueObjet<TOrdreCreerBaseVide> second(Creer<TOrdreCreerBaseVide>(RangEssai, true));
  Executer(*second);
  EXPECT_FALSE(fs::exists(nom));
  EXPECT_TRUE(Base()->GetEstChargee());
  EXPECT_EQ(std::string(TOrdreCreerBaseVide::CacheStreamBaseVide()->Contenu()), cache);
}

TEST_F(OrdresBaseServeur, ALoadedBaseIsClosedAndGivesItsSaveFlag) {
  UniqueObjet<TOrdreCreerBaseVide> ordre(Creer<TOrdreCreerBaseVide>(RangEssai, false));
  Executer(*ordre);
  ASSERT_NE(Base(), nullptr);
  EXPECT_EQ(TOrdreCreerBaseVide::CacheStreamBaseVide(), nullptr);
  for (bool sauver : {true, false}) {
    SCOPED_TRACE(sauver);
    Base()->GetControleBase()->SetSauverModifications(sauver);
    Executer(*ordre);
    ASSERT_NE(Base(), nullptr);
    EXPECT_TRUE(Base()->GetEstChargee());
    EXPECT_EQ(Base()->GetControleBase()->GetSauverModifications(), sauver);
  }
}

// The grid of the order's settings, read from the request's bytes, is the new base's; an order without
// settings makes the grid of a new base; either way the other blocks take their new-base defaults.
TEST_F(OrdresBaseServeur, TheNewBaseTakesTheGridOfTheSettingsOrOfANewBase) {
  struct TCas {
    const char* Nom;
    bool AvecReglages;
    uint32_t JoursParSemaine, PlacesParJour, PlacesParSemaine, DureePlaceEnMinutes, DebutDemiPension;
  };
  const TCas cas[] = {
      {"Monday to Friday, 8 sequences of one 55-minute place", true, 5, 8, 40, 55, 5},
      {"no settings: the grid of a new base", false, 6, 20, 120, 30, 8},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    UniqueObjet<TOrdreCreerBaseVide> ordre(Creer<TOrdreCreerBaseVide>(RangEssai, false));
    if (c.AvecReglages) {
      IPtr<TParametrageCreationBaseZYV> reglages(Creer<TParametrageCreationBaseZYV>(true));
      TypeParametresGrilleNouvelleBase grille = reglages->ParametresGrilleNouvelleBase();
      grille.JoursOuvres = {true, true, true, true, true, false, false};
      grille.PlacesParSequence = 1;
      grille.SequencesParJour = 8;
      grille.DureeSequence = TypeDuree::Create(55.0 / 1440);
      reglages->SetParametresGrilleNouvelleBase(grille);
      ordre->SetParametrageCreationBase(IPtr<IParametrageCreationBase>(reglages.get()));
    }
    UniqueObjet<TObject> lu =
        LireObjet(EcrireObjet(ordre.get(), TFSModeRequete::ClasseFormat()), TFSModeRequete::ClasseFormat());
    // varies: read back from bytes, the object is of the class they name
    auto* recu = dynamic_cast<TOrdreCreerBaseVide*>(lu.get());
    ASSERT_NE(recu, nullptr);
    EXPECT_EQ(recu->ParametrageCreationBase() != nullptr, c.AvecReglages);
    Executer(*recu);
    ASSERT_NE(Base(), nullptr);
    auto* baseXi = ConversionDynamique<TBaseXiZYV>(Base()->BaseXi());
    ASSERT_NE(baseXi, nullptr);
    const TParametresGrille& g = *baseXi->FParametresGrille;
    EXPECT_EQ(g.JoursParSemaine(), c.JoursParSemaine);
    EXPECT_EQ(g.PlacesParJour(), c.PlacesParJour);
    EXPECT_EQ(g.PlacesParSemaine(), c.PlacesParSemaine);
    EXPECT_EQ(g.DureePlaceEnMinutes(), c.DureePlaceEnMinutes);
    EXPECT_EQ(g.DemiPension().FDebutDemiPension, c.DebutDemiPension);
    const TParametresAnnee* annee = BlocParametresDeClasse<TParametresAnnee>(baseXi);
    ASSERT_NE(annee, nullptr);
    EXPECT_EQ(annee->NombreSemaines(), 36u);
    EXPECT_EQ(JourDeLaSemaine(annee->PremiereDate()), Lundi);
  }
}

TEST_F(OrdresBaseServeur, OnlyAnAdministratorHoldingTheExclusiveModeMayCreate) {
  UniqueObjet<TOrdreCreerBaseVide> ordre(Creer<TOrdreCreerBaseVide>(RangEssai, false));
  Executer(*ordre);
  TNetBase* avant = Base();
  struct Cas {
    bool exclusif, administrateur, admis;
  };
  for (const Cas& c :
       {Cas{false, false, false}, Cas{true, false, false}, Cas{false, true, false}, Cas{true, true, true}}) {
    SCOPED_TRACE(std::to_string(c.exclusif) + std::to_string(c.administrateur));
    Demandeur(c.exclusif, c.administrateur);
    if (!c.admis) {
      AttendreErreur<Exception>([&] { Executer(*ordre); }, MsgCreationBaseVideRefusee);
      EXPECT_EQ(Base(), avant);
      EXPECT_TRUE(Base()->GetEstChargee());
    } else {
      Executer(*ordre);
      EXPECT_TRUE(Base()->GetEstChargee());
    }
  }
}

TEST_F(OrdresBaseServeur, StreamOfBothForms) {
  UniqueObjet<TOrdreCreerBaseVide> creer(Creer<TOrdreCreerBaseVide>(RangEssai, false));
  Executer(*creer);
  const std::string nom = Base()->GetNomBase();
  OptionsLibrairiesCourantes.NetbaseAffichageTrace = true;

  UniqueObjet<TOrdreGetStreamBase> flux(Creer<TOrdreGetStreamBase>());
  flux->SetIBase(RangEssai);
  Executer(*flux);
  EXPECT_EQ(std::string(flux->Stream()->Contenu()), Compte(nom) + Compte(LireFichier(nom)));
  EXPECT_TRUE(OptionsLibrairiesCourantes.NetbaseAffichageTrace);

  flux->SetTypeBase(FormeBaseFichier);
  Executer(*flux);
  const std::string forme1(flux->Stream()->Contenu());
  EXPECT_EQ(forme1.substr(0, Compte(nom).size()), Compte(nom));
  EXPECT_GT(forme1.size(), Compte(nom).size());
  EXPECT_FALSE(Base()->EstDansEtat(ebIdentifiantBaseNul));

  flux->SetTypeBase(7);
  Executer(*flux);
  EXPECT_EQ(std::string(flux->Stream()->Contenu()), Compte(nom));
  OptionsLibrairiesCourantes.NetbaseAffichageTrace = false;
}

TEST_F(OrdresBaseServeur, AStreamThatCannotBeMadeRaises) {
  UniqueObjet<TOrdreGetStreamBase> flux(Creer<TOrdreGetStreamBase>());
  // No base can be made at a rank past the bound, nor with no instantiator.
  flux->SetIBase(-1);
  EXPECT_ANY_THROW(Executer(*flux));
  ListeNetBasesGlobale()->SetInstanciateurBase(nullptr);
  flux->SetIBase(RangEssai);
  EXPECT_ANY_THROW(Executer(*flux));
  ListeNetBasesGlobale()->SetInstanciateurBase(FInstanciateur.get());
  // A base whose file is gone cannot be serialised: no partial stream as a success.
  UniqueObjet<TOrdreCreerBaseVide> creer(Creer<TOrdreCreerBaseVide>(RangEssai, false));
  Executer(*creer);
  const std::string nom = Base()->GetNomBase();
  Base()->FermerFichiers();
  fs::remove(nom);
  EXPECT_ANY_THROW(Executer(*flux));
}

}  // namespace NV_FICHIER
}  // namespace nv::test

// The council presidents, session hours, council and participant unavailabilities and marking periods:
// records built by hand from their layouts read and written back byte for byte, the layout each version
// reads, the older presidents' names, civilities and addresses, the participants by kind, and the six
// standard periods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/textes_erreurs.h"
#include "kernel/convertisseurs.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/services_personnes_essai.h"
#include "storage/timetable/net_table_zyv_conseils.h"
#include "storage/timetable/net_table_zyv_eleves_conseil_lieux.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/services_classes_essai.h"
#include "storage/timetable/support/tables_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// In the order of the product base.
const std::vector<TNetBaseTables::TInstanciation>& Instanciations() {
  static const std::vector<TNetBaseTables::TInstanciation> instanciations = {
      &TInstanciateurPeriodeNotation::Instancier,        &TInstanciateurPresidentConseil::Instancier,
      &TInstanciateurHoraireSession::Instancier,         &TInstanciateurIndisponibiliteParticipantConseil::Instancier,
      &TInstanciateurIndisponibiliteConseil::Instancier,
  };
  return instanciations;
}

struct TConseilsEssai : TTablesZYVClientEssai {
  explicit TConseilsEssai(const TypeVersion& AVersion = VersionEcritureZYV())
      : TTablesZYVClientEssai(Instanciations(), AVersion) {
    Personnes.Enregistrer(F.BaseXi);
    Periodes.Enregistrer(F.BaseXi);
  }
  TServicesPersonnesEssai Personnes;
  TServicePeriodeNotationEssai Periodes;
};

TEST(StockageConseils, ChaqueVersionLitSaDisposition) {
  struct Cas {
    const char* nom;
    TypeVersion version;
    const char* classe;
    int32_t taille;
  };
  const Cas cas[] = {
      {"PRESIDENTCONSEIL", VersionZYV(13, 9, 9, 9), "TNetPresidentConseilZYVAvant14000", 40},
      {"PRESIDENTCONSEIL", VersionZYV(14, 0, 0, 0), "TNetPresidentConseilZYVAvant1500", 312},
      {"PRESIDENTCONSEIL", VersionZYV(14, 0, 99, 0), "TNetPresidentConseilZYVAvant1600", 603},
      {"PRESIDENTCONSEIL", VersionZYV(15, 0, 98, 0), "TNetPresidentConseilZYVAvant1600", 603},
      {"PRESIDENTCONSEIL", VersionZYV(15, 0, 99, 0), "TNetPresidentConseil", 24},
      {"HORAIRESESSION", VersionZYV(14, 0, 98, 0), "TNetHoraireSessionZYVAvant1500", 24},
      {"HORAIRESESSION", VersionZYV(14, 0, 99, 0), "TNetHoraireSession", 23},
      {"INDISPONIBILITECONSEIL", VersionZYV(14, 0, 98, 0), "TNetIndisponibiliteConseilZYVAvant1500", 16},
      {"INDISPONIBILITECONSEIL", VersionZYV(14, 0, 99, 0), "TNetIndisponibiliteConseil", 16},
      {"INDISPONIBILITEPARTICIPANTCONSEIL", VersionZYV(13, 0, 0, 0),
       "TNetIndisponibiliteParticipantConseilZYVAvant140001", 24},
      {"INDISPONIBILITEPARTICIPANTCONSEIL", VersionZYV(14, 0, 0, 0),
       "TNetIndisponibiliteParticipantConseilZYVAvant1500", 24},
      {"INDISPONIBILITEPARTICIPANTCONSEIL", VersionZYV(14, 0, 99, 0), "TNetIndisponibiliteParticipantConseil", 21},
      {"PERIODENOTATION", VersionZYV(14, 0, 98, 0), "TNetPeriodeSessionConseilZYVAvant1500", 28},
      {"PERIODENOTATION", VersionZYV(14, 0, 99, 0), "TNetPeriodeNotation", 46},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " " + c.classe);
    TStockageZYV f(Instanciations(), c.version);
    ASSERT_NE(f.NetXi(c.nom), nullptr);
    EXPECT_EQ(f.NetXi(c.nom)->ClassName(), c.classe);
    EXPECT_EQ(f.NetXi(c.nom)->InfosArticle().TailleNetArticle, c.taille);
  }
}

TEST(StockageConseils, LesRecordsCourantsSontRecritsOctetPourOctetEtRelusEgaux) {
  TConseilsEssai e;
  const uint32_t civilite = e.Civilite("M.");
  const uint32_t coordonnees = e.Ident("TXiCoordonnees");
  const std::string president = Entier(6) + Entier(static_cast<int32_t>(civilite)) + Texte("Martin") +
                                Texte("Anne-Marie") + Texte("Principale adjointe") +
                                Entier(static_cast<int32_t>(coordonnees));
  ASSERT_EQ(e.Lire("PRESIDENTCONSEIL", 6, {president}), "");
  const TypePresidentConseil p = e.Article(e.F.BaseXi->FPresidentConseil, 6);
  EXPECT_EQ(p.Nom, "Martin");
  EXPECT_EQ(p.Prenom, "Anne-Marie");
  EXPECT_EQ(p.Fonction, "Principale adjointe");
  EXPECT_NE(p.NumeroCivilite, 0u);
  EXPECT_NE(p.NumeroCoordonnees, 0u);
  EXPECT_EQ(Hex(EcrireDonnee(*e.F.NetXi("PRESIDENTCONSEIL"), FormatterZYV())), Hex(Donnee(6, {president})));
  VerifierStockage(*e.F.BaseXi->FPresidentConseil, *e.F.NetXi("PRESIDENTCONSEIL"), FormatterZYV());

  const uint32_t session = e.Ident("TXiSessionConseil");
  const std::string horaire = TRecord(23)
                                  .A(0, Entier(2))
                                  .A(4, Entier(session))
                                  .A(8, Entier(3))
                                  .A(12, Octet(1))
                                  .A(13, Double(0.375))
                                  .A(21, Octet(0))
                                  .A(22, Octet(1))
                                  .Octets;
  ASSERT_EQ(e.Lire("HORAIRESESSION", 2, {horaire}), "");
  const TypeHoraireSession h = e.Article(e.F.BaseXi->FHoraireSession, 2);
  EXPECT_FALSE(h.AffichageHeure[TypeSortie::Ecran]);
  EXPECT_TRUE(h.AffichageHeure[TypeSortie::Imprimante]);
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("HORAIRESESSION"), FormatterZYV()), Donnee(2, {horaire}));

  const uint32_t conseil = e.Ident("TXiConseilDeClasse");
  const std::string indispo =
      TRecord(16).A(0, Entier(4)).A(4, Entier(conseil)).A(8, Entier(10)).A(12, Entier(12)).Octets;
  ASSERT_EQ(e.Lire("INDISPONIBILITECONSEIL", 4, {indispo}), "");
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("INDISPONIBILITECONSEIL"), FormatterZYV()), Donnee(4, {indispo}));

  // One participant of each kind, in the kind's table.
  const char* tables[] = {"TXiProfesseur", "TXiPresidentConseil", "TXiEleve", "TXiResponsable",
                          "TXiAutreParticipantConseil"};
  std::vector<std::string> participants;
  for (uint8_t genre = 0; genre < 5; ++genre)
    participants.push_back(TRecord(21)
                               .A(0, Entier(genre + 1))
                               .A(4, Entier(session))
                               .A(8, Entier(genre))
                               .A(12, Entier(genre + 5))
                               .A(16, Octet(genre))
                               .A(17, Entier(e.Ident(tables[genre])))
                               .Octets);
  ASSERT_EQ(e.Lire("INDISPONIBILITEPARTICIPANTCONSEIL", 5, participants), "");
  EXPECT_EQ(EcrireDonnee(*e.F.NetXi("INDISPONIBILITEPARTICIPANTCONSEIL"), FormatterZYV()), Donnee(5, participants));

  // Periods in a base of their own (a session above refers to one).
  TConseilsEssai p2;
  const std::string periode = TRecord(46).A(0, Entier(3)).A(4, Large(u"Trimestre d'été")).Octets;
  ASSERT_EQ(p2.Lire("PERIODENOTATION", 3, {periode}), "");
  EXPECT_EQ(EcrireDonnee(*p2.F.NetXi("PERIODENOTATION"), FormatterZYV()), Donnee(3, {periode}));
  VerifierStockage(*p2.F.BaseXi->FPeriodeNotation, *p2.F.NetXi("PERIODENOTATION"), FormatterZYV());

  VerifierStockage(*e.F.BaseXi->FHoraireSession, *e.F.NetXi("HORAIRESESSION"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FIndisponibiliteConseil, *e.F.NetXi("INDISPONIBILITECONSEIL"), FormatterZYV());
  VerifierStockage(*e.F.BaseXi->FIndisponibiliteParticipantConseil, *e.F.NetXi("INDISPONIBILITEPARTICIPANTCONSEIL"),
                   FormatterZYV());
}

TEST(StockageConseils, LesPresidentsAnciens) {
  // The 15 format (wide texts) and the 14 format (ANSI texts): the address becomes an article.
  struct Cas {
    TypeVersion version;
    int32_t taille;
  };
  for (const Cas& c : {Cas{VersionZYV(15, 0, 98, 0), 603}, Cas{VersionZYV(14, 0, 0, 0), 312}}) {
    SCOPED_TRACE(c.taille);
    const bool large = c.taille == 603;
    TConseilsEssai e(c.version);
    const uint32_t madame = e.Civilite("Mme");
    const uint32_t vide = e.Civilite("  ");
    const uint32_t ville = e.Ident("TXiVille");
    const auto texte = [&](const std::string& ATexte) {
      return large ? Large(std::u16string(ATexte.begin(), ATexte.end())) : Ansi(ATexte);
    };
    const auto record = [&](uint32_t AIdent, uint32_t ACivilite, bool AAdresse, const std::string& AEMail) {
      TRecord r(c.taille);
      r.A(0, Entier(AIdent))
          .A(4, Entier(ACivilite))
          .A(8, texte("Durand"))
          .A(large ? 70 : 39, texte("Paul" + std::to_string(AIdent)));
      if (AAdresse)
        r.A(large ? 132 : 70, texte("1 rue Haute"))
            .A(large ? 396 : 202, texte("75001"))
            .A(large ? 408 : 208, Entier(ville))
            .A(large ? 518 : 267, texte("0102030405"))
            .A(large ? 560 : 288, texte("0607080910"))
            .A(large ? 602 : 309, Octet(1));
      if (!AEMail.empty()) r.A(large ? 416 : 216, texte(AEMail));
      return r.Octets;
    };
    ASSERT_EQ(e.Lire("PRESIDENTCONSEIL", 4,
                     {record(1, madame, true, ""), record(2, vide, false, ""), record(3, 0, false, "p@x.fr"),
                      record(4, 0, false, "   ")}),
              "");
    const TypePresidentConseil avecAdresse = e.Article(e.F.BaseXi->FPresidentConseil, 1);
    EXPECT_EQ(avecAdresse.Nom, "Durand");
    EXPECT_EQ(avecAdresse.Prenom, "Paul1");
    EXPECT_EQ(avecAdresse.NumeroCivilite, e.F.BaseXi->FCivilite->IdentEnNumeroEx(madame));
    ASSERT_NE(avecAdresse.NumeroCoordonnees, 0u);
    const TypeCoordonnees a = e.F.BaseXi->FCoordonnees->Get(avecAdresse.NumeroCoordonnees);
    EXPECT_EQ(static_cast<std::string>(a.Adresse1), "1 rue Haute");
    EXPECT_EQ(static_cast<std::string>(a.CodePostal), "75001");
    EXPECT_EQ(a.NumeroVille, e.F.BaseXi->FVille->IdentEnNumeroEx(ville));
    EXPECT_EQ(static_cast<std::string>(a.TelephoneFixe), "0102030405");
    EXPECT_EQ(static_cast<std::string>(a.TelephonePortable.Numero), "0607080910");
    EXPECT_TRUE(a.SMSAutorise);
    EXPECT_FALSE(a.EMailAutorise);
    // A blank civility reads as the initial one; no address datum, no address article.
    TypePresidentConseil initial;
    e.F.BaseXi->FPresidentConseil->InitialiserArticle(initial);
    const TypePresidentConseil sansAdresse = e.Article(e.F.BaseXi->FPresidentConseil, 2);
    EXPECT_EQ(sansAdresse.NumeroCivilite, initial.NumeroCivilite);
    EXPECT_EQ(sansAdresse.NumeroCoordonnees, 0u);
    EXPECT_EQ(sansAdresse.Fonction, initial.Fonction);
    // An e-mail alone makes an address that allows it; blanks make one that does not.
    const uint32_t courriel = e.Article(e.F.BaseXi->FPresidentConseil, 3).NumeroCoordonnees;
    ASSERT_NE(courriel, 0u);
    EXPECT_TRUE(e.F.BaseXi->FCoordonnees->Get(courriel).EMailAutorise);
    const uint32_t blancs = e.Article(e.F.BaseXi->FPresidentConseil, 4).NumeroCoordonnees;
    ASSERT_NE(blancs, 0u);
    EXPECT_FALSE(e.F.BaseXi->FCoordonnees->Get(blancs).EMailAutorise);
    EXPECT_EQ(e.Personnes.Appels.size(), 3u);
  }
}

TEST(StockageConseils, LeNomEntierDesPresidentsAvant14) {
  struct Cas {
    std::string stocke, nom, prenom;
  };
  const Cas cas[] = {
      {"  Dupont Jean Pierre \t", "Dupont", "Jean Pierre"},
      {"Dupont", "Dupont", ""},
      {" Dupont ", "Dupont", ""},
      {"", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.stocke);
    TConseilsEssai e(VersionZYV(13, 9, 9, 9));
    ASSERT_EQ(e.Lire("PRESIDENTCONSEIL", 1,
                     {TRecord(40).A(0, Entier(1)).A(4, Entier(e.Civilite("M."))).A(8, Ansi(c.stocke)).Octets}),
              "");
    const TypePresidentConseil p = e.Article(e.F.BaseXi->FPresidentConseil, 1);
    EXPECT_EQ(p.Nom, c.nom);
    EXPECT_EQ(p.Prenom, c.prenom);
    EXPECT_NE(p.NumeroCivilite, 0u);
    EXPECT_EQ(p.NumeroCoordonnees, 0u);
  }
}

TEST(StockageConseils, LesHorairesAnciensSontAffichesPartout) {
  TConseilsEssai e(VersionZYV(14, 0, 0, 0));
  const uint32_t session = e.Ident("TXiSessionConseil");
  ASSERT_EQ(e.Lire("HORAIRESESSION", 1,
                   {TRecord(24).A(0, Entier(1)).A(4, Entier(session)).A(8, Entier(2)).A(16, Double(0.5)).Octets}),
            "");
  const TypeHoraireSession h = e.Article(e.F.BaseXi->FHoraireSession, 1);
  EXPECT_EQ(h.Horaire, 0.5);
  EXPECT_EQ(h.PlaceDansJour, 2u);
  EXPECT_TRUE(h.AffichageHeure[TypeSortie::Ecran]);
  EXPECT_TRUE(h.AffichageHeure[TypeSortie::Imprimante]);
}

TEST(StockageConseils, LesParticipantsParGenre) {
  // A kind beyond the known ones: reported, no participant; the rest is read.
  {
    TConseilsEssai e;
    const uint32_t session = e.Ident("TXiSessionConseil");
    const std::string erreur = e.Lire(
        "INDISPONIBILITEPARTICIPANTCONSEIL", 1,
        {TRecord(21).A(0, Entier(1)).A(4, Entier(session)).A(12, Entier(9)).A(16, Octet(5)).A(17, Entier(1)).Octets});
    EXPECT_NE(erreur.find(MsgParticipantConseilInexistant), std::string::npos) << erreur;
    const auto i = e.Article(e.F.BaseXi->FIndisponibiliteParticipantConseil, 1);
    EXPECT_EQ(i.NumeroParticipant, 0u);
    EXPECT_EQ(i.PlaceFin, 9u);
    // Written: a kind beyond the known ones is reported and its participant stored 0.
    TypeIndisponibiliteParticipantConseil r = i;
    r.GenreParticipant = static_cast<TypeGenreParticipantConseil>(7);
    r.NumeroParticipant = 1;
    TByteDynArray net;
    IPtr<IErreur> e2 =
        e.F.NetXi("INDISPONIBILITEPARTICIPANTCONSEIL")->SerialiserArticle_(&r, net, TypeNetCommande::M, 1);
    ASSERT_TRUE(e2);
    EXPECT_NE(TexteErreur(e2).find(MsgParticipantConseilInexistant), std::string::npos);
    EXPECT_EQ(LirePetitBoutiste<uint32_t>(net.data() + 17), 0u);
  }
  // The 14 format: the Ident 4 bytes after the kind.
  {
    TConseilsEssai e(VersionZYV(14, 0, 0, 0));
    const uint32_t session = e.Ident("TXiSessionConseil");
    const uint32_t autre = e.Ident("TXiAutreParticipantConseil");
    ASSERT_EQ(e.Lire("INDISPONIBILITEPARTICIPANTCONSEIL", 1,
                     {TRecord(24).A(0, Entier(1)).A(4, Entier(session)).A(16, Octet(4)).A(20, Entier(autre)).Octets}),
              "");
    EXPECT_EQ(e.Article(e.F.BaseXi->FIndisponibiliteParticipantConseil, 1).NumeroParticipant,
              e.F.BaseXi->FAutreParticipantConseil->IdentEnNumeroEx(autre));
  }
  // Before the 14 format: old council pupils through the pupils the base recorded, old parents through
  // its translator.
  {
    TConseilsEssai e(VersionZYV(13, 0, 0, 0));
    const uint32_t session = e.Ident("TXiSessionConseil");
    const uint32_t eleve = e.Fabrique.Creer("TXiEleve", true);
    const uint32_t responsable = e.Fabrique.Creer("TXiResponsable", true);
    TDictionnaireConvertisseurs* convertisseurs = e.F.NetBase->Convertisseurs();
    ASSERT_NE(convertisseurs, nullptr);
    e.F.BaseXi->ObjetsTransactionnels().Singleton<TElevesConseilAvant1400>()->MemoriserEleve(31, eleve);
    convertisseurs->AjouterTranslateurCardinal(NomTranslateurParentDEleveConseilAvant1400);
    convertisseurs->AjouterTranslation(NomTranslateurParentDEleveConseilAvant1400, 41, responsable);
    const auto record = [&](uint32_t AIdent, uint8_t AGenre, uint32_t AAncien) {
      return TRecord(24).A(0, Entier(AIdent)).A(4, Entier(session)).A(16, Octet(AGenre)).A(20, Entier(AAncien)).Octets;
    };
    ASSERT_EQ(e.Lire("INDISPONIBILITEPARTICIPANTCONSEIL", 2, {record(1, 2, 31), record(2, 3, 41)}), "");
    EXPECT_EQ(e.Article(e.F.BaseXi->FIndisponibiliteParticipantConseil, 1).NumeroParticipant, eleve);
    EXPECT_EQ(e.Article(e.F.BaseXi->FIndisponibiliteParticipantConseil, 2).NumeroParticipant, responsable);
    // An old pupil without translation.
    const std::string erreur = e.Lire("INDISPONIBILITEPARTICIPANTCONSEIL", 3, {record(3, 2, 32)});
    EXPECT_NE(erreur.find(MsgParticipantConseilInexistant), std::string::npos) << erreur;
    EXPECT_EQ(e.Article(e.F.BaseXi->FIndisponibiliteParticipantConseil, 3).NumeroParticipant, 0u);
  }
}

TEST(StockageConseils, LesSixPeriodesStandard) {
  TConseilsEssai e;
  TNetXi* netXi = e.F.NetXi("PERIODENOTATION");
  TXiPeriodeNotation* periodes = e.F.BaseXi->FPeriodeNotation;
  // Only searching on an empty table: nothing made.
  netXi->GererArticlesInitiaux(true);
  EXPECT_TRUE(e.Periodes.Appels.empty());
  EXPECT_EQ(periodes->NumeroPeriodeControleContinu(), 0u);
  // Made in order; the first is the continuous assessment.
  netXi->GererArticlesInitiaux(false);
  ASSERT_EQ(e.Periodes.Appels.size(), 6u);
  EXPECT_EQ(periodes->NombreArticles(), 6u);
  const uint32_t continu = periodes->NumeroPeriodeControleContinu();
  ASSERT_NE(continu, 0u);
  EXPECT_EQ("PeriodeNotation.Creer " + static_cast<std::string>(periodes->Get(continu).Libelle), e.Periodes.Appels[0]);
  for (uint32_t numero : periodes->NumerosArticles()) EXPECT_TRUE(periodes->EstUnePeriodeNotationStd(numero));
  // A second run finds the six.
  netXi->GererArticlesInitiaux(false);
  EXPECT_EQ(e.Periodes.Appels.size(), 6u);
  EXPECT_EQ(periodes->NombreArticles(), 6u);
  EXPECT_EQ(periodes->NumeroPeriodeControleContinu(), continu);
  // A failing service: nothing made, the load goes on.
  TConseilsEssai echec;
  echec.Periodes.Echec = true;
  EXPECT_NO_THROW(echec.F.NetXi("PERIODENOTATION")->GererArticlesInitiaux(false));
  EXPECT_EQ(echec.F.BaseXi->FPeriodeNotation->NombreArticles(), 0u);
}

TEST(StockageConseils, LesPeriodesAnciennes) {
  TConseilsEssai e(VersionZYV(14, 0, 0, 0));
  ASSERT_EQ(
      e.Lire("PERIODENOTATION", 1, {TRecord(28).A(0, Entier(1)).A(4, Ansi("Premier trimestre d'\xE9t\xE9")).Octets}),
      "");
  EXPECT_EQ(static_cast<std::string>(e.Article(e.F.BaseXi->FPeriodeNotation, 1).Libelle), "Premier trimestre d'");
}

}  // namespace NV_FICHIER
}  // namespace nv::test

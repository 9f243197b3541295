// The direct course service as its clients see it: the interfaces' GUIDs and methods in slot order, the
// 33 refusal codes by ordinal, the record numbers travelling as idents as the declaration table says, the
// writer's interface local-only, and a deletion of two courses read from and answered in bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/support/octets.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"
#include "net/services/droits_services.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/proxies_generiques.h"
#include "net/services/serialisateurs_articles.h"
#include "services/courses/service_cours_direct.h"
#include "services/courses/support/cours_direct_essai.h"
#include "services/shared/support/tables_nommees.h"
#include "services/timetable/support/declarations_essai.h"

namespace nv::test {

namespace NV_FICHIER {

using C = TypeCodeRefus;

TEST(InterfacesCoursDirect, EachInterfaceHasItsGuidAndItsMethodsInSlotOrder) {
  EXPECT_EQ(IServiceCoursDirect::IID, Guid("{6EFF0677-BF92-4B9E-A677-7C0F86F7F00C}"));
  EXPECT_EQ(IServiceCours_DirectBasNiveau::IID, Guid("{4682B35F-55CF-4284-8433-0DF6F13A4075}"));
  const std::vector<std::string> cours = {"CreerCoursSurModele",
                                          "CreerCoursSimples",
                                          "Supprimer",
                                          "Dupliquer",
                                          "CreerFils",
                                          "DupliquerFils",
                                          "CreerCoursImportCoenseignement",
                                          "CreerCoursImportNonCoenseignement",
                                          "ModifierCoursSurModele",
                                          "ModifierCoEnseignement",
                                          "ModifierAvecInterClasse",
                                          "ModifierSite",
                                          "ModifierPonderation",
                                          "ModifierAlternance",
                                          "ModifierModalite",
                                          "ModifierLibelle",
                                          "ModifierStatutExportationSTS",
                                          "ModifierChoixSemaine",
                                          "ModifierModeRepartitionReel",
                                          "ModifierStatutExportationTamBrix",
                                          "ModifierImpressionMonoBloc",
                                          "ModifierImpressionSeancesProfs",
                                          "ModifierCalendrier",
                                          "ModifierMatiere",
                                          "ModifierVerrou",
                                          "ModifierVerrouSurDomaine",
                                          "SetVerrouJaune",
                                          "ModifierRaisonEchec",
                                          "ModifierFractionnabilite",
                                          "AncrerSeancesPere",
                                          "MajDomainesTousCoursSurModificationPeriode",
                                          "RemplacerCalendrier",
                                          "CoursFilsEnSimples",
                                          "CoursPeresEnSimples",
                                          "DupliquerPermuter",
                                          "Fractionner",
                                          "FractionnerCoursDuTableau",
                                          "VerrouillerCompactage",
                                          "DesactiverRecompactageCoursNumero"};
  const std::vector<std::string> basNiveau = {"DoCreerCours",
                                              "DoModifierCours",
                                              "DoSupprimerCours",
                                              "DoModifierRelationCoursRessource",
                                              "DoCreerRelationCoursRessource",
                                              "DoSupprimerRelationCoursRessource"};
  for (const auto& [declaration, attendues] :
       {std::pair{&InterfaceDeclaree<IServiceCoursDirect>(), &cours},
        std::pair{&InterfaceDeclaree<IServiceCours_DirectBasNiveau>(), &basNiveau}}) {
    SCOPED_TRACE(declaration->Nom);
    std::vector<std::string> noms;
    for (const TMethodeDeclaree& m : declaration->Methodes) noms.push_back(m.Nom);
    EXPECT_EQ(noms, *attendues);
  }
}

TEST(InterfacesCoursDirect, TheThirtyThreeRefusalCodesKeepTheirOrdinals) {
  const std::vector<std::string> codes = {"CODE_REFUS_OK",
                                          "CODE_REFUS_COURS_INEXISTANT",
                                          "CODE_REFUS_COURS_CLOTURE",
                                          "CODE_REFUS_COURS_VERROUILLE",
                                          "CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE",
                                          "CODE_REFUS_COURS_FILS",
                                          "CODE_REFUS_COURS_NON_PERE",
                                          "CODE_REFUS_COURS_NON_PLACE",
                                          "CODE_REFUS_COURS_PLACE",
                                          "CODE_REFUS_REFERENCE_INVALIDE",
                                          "CODE_REFUS_COURS_NON_SIMPLE",
                                          "CODE_REFUS_CORRECTION_REFERENCEMENT",
                                          "CODE_REFUS_SUPERPOSITION",
                                          "CODE_REFUS_CONDITIONS_SPECIFIQUES",
                                          "CODE_REFUS_PLACEMENT_INVALIDE",
                                          "CODE_REFUS_COENSEIGNEMENT",
                                          "CODE_REFUS_MULTIPLICITE",
                                          "CODE_REFUS_DOMAINE_INVALIDE",
                                          "CODE_REFUS_CALENDRIER_INCOMPATIBLE",
                                          "CODE_REFUS_SUPERPOSITION_MEME_COURS",
                                          "CODE_REFUS_GROUPE_INVALIDE",
                                          "CODE_REFUS_TRANSACTION",
                                          "CODE_REFUS_CORRECTION_FILS",
                                          "CODE_REFUS_GROUPE_INDIVISIBLE",
                                          "CODE_REFUS_PARTIEL",
                                          "CODE_REFUS_OPERATION_COMPOSANTE",
                                          "CODE_REFUS_STATUS_COURS",
                                          "CODE_REFUS_FRACTIONNEMENT",
                                          "CODE_REFUS_TROP_AGENCEMENTS",
                                          "CODE_REFUS_FAIRE_PLACE_SUBSTITUT",
                                          "CODE_REFUS_ANORMAL",
                                          "CODE_REFUS_EXCEPTION",
                                          "CODE_REFUS_NON_IMPLEMENTE"};
  EXPECT_EQ(InfoType<TypeCodeRefus>()->NomsValeurs, codes);
  EXPECT_EQ(static_cast<int>(C::CODE_REFUS_NON_IMPLEMENTE), 32);
  EXPECT_EQ(NombreCodesRefus, codes.size());
}

class CoursDirectFil : public ::testing::Test, public TCoursDirectEssai {
 protected:
  TProxyGeneriqueServiceInvocable* Proxy(const TGUID& AService) { return ProxyGenerique(*F.Liste, AService); }
  // The member of the product base whose table the parameter travels over, "*" before it for whole
  // records, "" for none, "genre" for a number whose table its genre chooses.
  std::string Table(TProxyGeneriqueServiceInvocable& AProxy, const std::string& AMethode,
                    const std::string& AParametre) {
    TInfoMethodeServiceInvocable* methode = AProxy.ChercherMethode(AMethode);
    TInfoParametreServiceInvocable* parametre = methode ? methode->Parametres()->ChercherParNom(AParametre) : nullptr;
    if (parametre && ConversionDynamique<TSerialisateurNumeroEtGenreArticle>(parametre->Serialisateur()))
      return "genre";
    const TDeclarationParametre d = DeclarationDe(AProxy, AMethode.c_str(), AParametre.c_str());
    if (!d.Table) return "";
    TBaseXiZYV& b = *F.B.operator->();
    const std::string nom =
        NomDeTable({NV_TABLE_NOMMEE(b, FCours), NV_TABLE_NOMMEE(b, FMatiere), NV_TABLE_NOMMEE(b, FCalendrier),
                    NV_TABLE_NOMMEE(b, FAlternance), NV_TABLE_NOMMEE(b, FPonderation), NV_TABLE_NOMMEE(b, FClasse),
                    NV_TABLE_NOMMEE(b, FProfesseur), NV_TABLE_NOMMEE(b, FModalite), NV_TABLE_NOMMEE(b, FSite),
                    NV_TABLE_NOMMEE(b, FLibelleCours), NV_TABLE_NOMMEE(b, FPeriodeCalendrier)},
                   d.Table);
    return nom == "autre" ? nom : (d.Article ? "*" : "") + nom;
  }
};

// The declaration table of the course service, as its clients rely on it: every parameter that carries
// record numbers, and its table.
TEST_F(CoursDirectFil, EveryRecordNumberOfTheDeclarationTableTravelsAsAnIdentOfItsTable) {
  TProxyGeneriqueServiceInvocable* proxy = Proxy(IServiceCoursDirect::IID);
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->GetVisibilite(), 2u);
  struct Cas {
    const char* methode;
    const char* parametres;  // separated by ";"
    const char* tables;
  };
  const Cas table[] = {
      {"CreerCoursSurModele", "AContenuCours;ANumeroCours", "*FCours;FCours"},
      {"CreerCoursSimples", "ANumerosRessources.Elements", "genre"},
      {"CreerCoursSimples", "Result.Elements;ACalendrier;AMatiere", "FCours;FCalendrier;FMatiere"},
      {"Supprimer", "AListeCours.Elements", "FCours"},
      {"Dupliquer", "AListeCoursModeles.Elements;Result.Elements", "FCours;FCours"},
      {"CreerFils", "ACoursPere;AMatiere;AAlternance;APonderation;Result",
       "FCours;FMatiere;FAlternance;FPonderation;FCours"},
      {"DupliquerFils", "ACoursFils;Result", "FCours;FCours"},
      {"CreerCoursImportCoenseignement",
       "AMatiereGenerique;AClasses.Elements;AProfs.Elements;AMatieresPrecisees.Elements;AModalite;Result.Elements",
       "FMatiere;FClasse;FProfesseur;FMatiere;FModalite;FCours"},
      {"CreerCoursImportNonCoenseignement", "AMatiere;AClasses.Elements;AProfs.Elements;AModalite;Result.Elements",
       "FMatiere;FClasse;FProfesseur;FModalite;FCours"},
      {"ModifierCoursSurModele", "ANumeroCours;AModele", "FCours;*FCours"},
      {"ModifierSite", "ASite", "FSite"},
      {"ModifierPonderation", "APonderation", "FPonderation"},
      {"ModifierAlternance", "AAlternance", "FAlternance"},
      {"ModifierModalite", "AModalite", "FModalite"},
      {"ModifierLibelle", "ALibelle", "FLibelleCours"},
      {"ModifierCalendrier", "ACalendrier", "FCalendrier"},
      {"ModifierMatiere", "AMatiere", "FMatiere"},
      {"AncrerSeancesPere", "ACours", "FCours"},
      {"MajDomainesTousCoursSurModificationPeriode", "ANumeroCalendrier", "FCalendrier"},
      {"RemplacerCalendrier", "ACalendrierInitial;ACalendrierRemplacant", "FCalendrier;FCalendrier"},
      {"CoursFilsEnSimples", "AListeCoursPeres.Elements;ACoursSimplesFinaux.Elements", "FCours;FCours"},
      {"CoursPeresEnSimples", "AListeCoursPeres.Elements", "FCours"},
      {"DupliquerPermuter", "ACours;Result.Elements", "FCours;FCours"},
      {"Fractionner", "ACours;ANumeroCree", "FCours;FCours"},
      {"FractionnerCoursDuTableau", "ATableauCours.Elements;ANumeroPeriodeFraction", "FCours;FPeriodeCalendrier"},
      {"VerrouillerCompactage", "ACours.Elements", "FCours"},
      {"DesactiverRecompactageCoursNumero", "ANumeroCours", "FCours"}};
  auto morceaux = [](const std::string& ATexte) {
    std::vector<std::string> liste;
    size_t debut = 0;
    for (size_t fin; (fin = ATexte.find(';', debut)) != std::string::npos; debut = fin + 1)
      liste.push_back(ATexte.substr(debut, fin - debut));
    liste.push_back(ATexte.substr(debut));
    return liste;
  };
  for (const Cas& c : table) {
    const std::vector<std::string> parametres = morceaux(c.parametres), tables = morceaux(c.tables);
    ASSERT_EQ(parametres.size(), tables.size());
    for (size_t k = 0; k < parametres.size(); ++k) {
      SCOPED_TRACE(std::string(c.methode) + "." + parametres[k]);
      EXPECT_EQ(Table(*proxy, c.methode, parametres[k]), tables[k]);
    }
  }
  // Every list change of the courses: their list.
  for (const TMethodeDeclaree& m : InterfaceDeclaree<IServiceCoursDirect>().Methodes) {
    if (proxy->ChercherMethode(m.Nom)->Parametres()->ChercherParNom("AListeCours.Elements")) {
      SCOPED_TRACE(m.Nom);
      EXPECT_EQ(Table(*proxy, m.Nom, "AListeCours.Elements"), "FCours");
    }
  }
}

TEST_F(CoursDirectFil, TheWritersInterfaceIsLocalAndRefusesEveryRemoteCall) {
  const TGUID guid = IServiceCours_DirectBasNiveau::IID;
  EXPECT_EQ(Proxy(guid), nullptr);
  IPtr<IProxyServiceInvocable> proxy = F.Liste->GetProxy(guid);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetVisibilite(), VisibiliteLocale);
  for (int32_t slot = 3; slot < 9; ++slot) {
    SCOPED_TRACE(slot);
    TMemoryStream flux;
    try {
      proxy->InvoquerLocalement(slot, nullptr, flux);
      ADD_FAILURE() << "a remote call was taken";
    } catch (const EServiceInvocable& e) {
      EXPECT_STREQ(e.what(), MsgInvocationDistanteInterdite);
    }
  }
  // The server's own code reaches it.
  EXPECT_TRUE(F.Service<IServiceCours_DirectBasNiveau>());
}

TEST_F(CoursDirectFil, ADeletionOfTwoCoursesIsReadAsIdentsAndAnswersItsCountedRefusals) {
  const uint32_t impose = Nouveau(TypeEtatCours::Impose);
  const uint32_t normal = Nouveau();
  const uint32_t identImpose = F.B->FCours->Get(impose).Ident;
  const uint32_t identNormal = F.B->FCours->Get(normal).Ident;
  // The list (its count, then each course's ident), then the options (one byte: none).
  const std::string requete =
      Entier(2) + Entier(static_cast<int32_t>(identImpose)) + Entier(static_cast<int32_t>(identNormal)) + H("00");
  TStringStream flux(requete);
  Proxy(IServiceCoursDirect::IID)->InvoquerLocalement(3 + 2, nullptr, flux);
  EXPECT_FALSE(Existe(normal));
  EXPECT_TRUE(Existe(impose));
  // The answer: the refusals' count, then each record of 8 bytes (the code, 3 zero bytes of alignment, the
  // number of courses on 32 bits).
  EXPECT_EQ(Hex(flux.DataString()), Hex(Entier(1) + H("03 000000") + Entier(1)));
}

}  // namespace NV_FICHIER

}  // namespace nv::test

// The driver of the base export and its sealed file: a dBase error in the 40th file leaves no collection
// and answers false with its text, the base as it was; the preparation's changes, made inside the rolled
// back simulation transaction, leave every table as it was; over the base's real local services the
// preparation makes a course's group inside the simulation (the simulation's own services called through),
// exports it, and the group is gone after the rollback; the sealed file, its predecessor kept as
// ".BAK", opened as a recipient opens it with the openssl command line: the zip of the streams in their
// order, and each identity text (RNE numbers "A;B", or B alone when the first establishment has no record,
// names, postal codes, the customer's and machine's salted digests) in its element; the base of the files
// written by hand, exported in its simulation and sealed, opened to those 67 files, the base as it was.
#include "exchange/exports/export_base_dbase.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/empreintes.h"
#include "core/octets.h"
#include "core/support/dossier_temporaire.h"
#include "exchange/exports/support/base_export_essai.h"
#include "exchange/gep/flux_crypte_export.h"
#include "kernel/transaction_gardee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/proxies_services_locaux.h"
#include "verify/support/images_tables.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;

std::string Commande(const std::string& ACommande) {
  std::string sortie;
  int code = -1;
  if (FILE* p = ::popen((ACommande + " 2>&1").c_str(), "r")) {
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
    code = ::pclose(p);
  }
  EXPECT_EQ(code, 0) << ACommande << "\n" << sortie;
  return sortie;
}

std::string Debase64(const std::string& ATexte) {
  std::string sans;
  for (char c : ATexte)
    if (c != '\r' && c != '\n') sans += c;
  return DecoderBase64(sans).value_or(std::string());
}

std::string OctetsDe(IFluxImportExport& AFlux) {
  TStream& flux = *AFlux.GetFlux();
  std::string octets(static_cast<size_t>(flux.Size()), '\0');
  flux.SetPosition(0);
  flux.Read(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

// The root's elements and their texts, the keys' elements.
struct Document {
  std::map<std::string, std::string> Textes;
  std::vector<std::pair<std::string, std::string>> Cles;
};
Document LireDocument(const std::string& AXml) {
  Document d;
  xmlDoc* doc = xmlReadMemory(AXml.data(), static_cast<int>(AXml.size()), "export.xml", nullptr, XML_PARSE_NONET);
  EXPECT_NE(doc, nullptr);
  if (!doc) return d;
  const auto texte = [](xmlNode* n) {
    xmlChar* t = xmlNodeGetContent(n);
    std::string r = t ? reinterpret_cast<const char*>(t) : "";
    xmlFree(t);
    return r;
  };
  for (xmlNode* n = xmlDocGetRootElement(doc)->children; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    const std::string nom = reinterpret_cast<const char*>(n->name);
    d.Textes[nom] = texte(n);
    if (nom == "CLES")
      for (xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) d.Cles.emplace_back(reinterpret_cast<const char*>(c->name), texte(c));
  }
  xmlFreeDoc(doc);
  return d;
}

std::optional<std::string> IdentiteEssai(const std::string& ANom) {
  if (ANom == NomParametreNumeroClient) return std::string("C-4242");
  if (ANom == NomParametreIdentifiantMachine) return std::string("12-345");
  return std::nullopt;
}

TEST(ExportBaseDBase, UneErreurDBaseDansLeQuarantiemeFichierNeLaissePasDeCollection) {
  test::TBaseExportEssai base;
  // The 40th file writes a number into a text field: the writer refuses it.
  TFichierActionsExport fautif("ZYV_CONVOCATION.DBF", TypeMotifFichierExport::Actions);
  fautif.Champ("LIBELLE", DBCHAINE, 10, "")
      .Actions({},
               [](TFichierDBase& AFichier, TBaseXiZYV&) {
                 EcrireValeurExport(AFichier, "LIBELLE", ValeurNombre(1));
                 return false;
               },
               {});
  std::vector<TFichierExportDBase> fichiers = FichiersExportDBase();
  ASSERT_STREQ(fichiers[39].Nom, "ZYV_CONVOCATION.DBF");
  fichiers[39].Declaration = &fautif;
  const std::vector<std::string> avant = test::Images(*base.B.B, nullptr);
  base.B->FMatiere->AccederParNumero(base.Matiere2);
  IPtr<ICollectionFluxImportExport> collection;
  std::string erreur;
  bool filtre = false;
  EXPECT_FALSE(ExporterBaseVersDBase(filtre, collection, EncoderDate(2025, 1, 15), fichiers, &erreur));
  EXPECT_FALSE(collection);
  EXPECT_NE(erreur.find("Conversion en nombre impossible."), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("ZYV_CONVOCATION.DBF"), std::string::npos) << erreur;
  EXPECT_EQ(test::Images(*base.B.B, nullptr), avant);
  EXPECT_EQ(base.B->FMatiere->NumArticleCourant(), base.Matiere2);
}

TEST(ExportBaseDBase, LaTransactionDeSimulationAnnuleeLaisseLaBaseCommeElleEtait) {
  test::TBaseExportEssai base;
  const std::vector<std::string> avant = test::Images(*base.B.B, nullptr);
  // A preparation that changes the base, as the groups added to courses do.
  TBaseXiZYV* b = base.B.B;
  TPreparationGroupesSTS precedente =
      SetPreparationGroupesSTS([b](sts::TImportExport&, uint32_t, bool, std::map<uint32_t, std::string>&) {
        TypeGroupe g;
        b->FGroupe->InitialiserArticle(g);
        g.Nom = TypeChaineCourte16(std::string("AJOUTE"));
        g.Ident = b->FGroupe->GetIdentValide();
        b->FGroupe->CreerArticle(g);
      });
  IPtr<ICollectionFluxImportExport> collection;
  {
    TTransactionGardee simulation(*b, true);
    ASSERT_TRUE(simulation.Active());
    bool filtre = false;
    EXPECT_TRUE(ExporterBaseVersDBase(filtre, collection, EncoderDate(2025, 1, 15)));
    simulation.Annuler();
  }
  SetPreparationGroupesSTS(std::move(precedente));
  ASSERT_TRUE(collection);
  EXPECT_NE(test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_GROUPE.DBF")).find("|AJOUTE|"), std::string::npos);
  EXPECT_EQ(test::Images(*b, nullptr), avant);
}

// The preparation over the real local services of the base: the course of both classes gets a group of
// its own made by the group service inside the simulation, that group exported, and gone after the
// rollback with every table as it was.
TEST(ExportBaseDBase, LaPreparationPasseParLesServicesReelsDansLaSimulation) {
  test::TBaseExportEssai base;
  TBaseXiZYV* b = base.B.B;
  TNetBase* netBase = NetBaseDeRang(base.B.Rang());
  netBase->SetProxiesServicesLocaux(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(b), netBase));
  // The empty subject and alternation a new base holds, that the course service gives a new relation.
  b->FMatiere->SetNumeroArticleVide(base.B.Article(*b->FMatiere, [](TypeMatiere&) {}));
  b->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, base.Alternance);
  const uint32_t cours = base.B.Article(*b->FCours, [&base](TypeCours& k) {
    k.StatutCours = TypeStatutCours::EnseignementNormal;
    k.DomaineCours = test::SemainesEssai(1, 44);
    k.DomainePotentiel = test::SemainesEssai(1, 44);
    k.NumeroMatiere = base.Matiere1;
    k.NumeroAlternance = base.Alternance;
  });
  for (const auto& [genre, ressource] :
       {std::pair{TypeGenreRessource::Professeur, base.Prof1}, std::pair{TypeGenreRessource::Classe, base.Classe1},
        std::pair{TypeGenreRessource::Classe, base.Classe2}})
    base.B.Article(*b->FRelationCoursRessource,
                   [&, genre = genre, ressource = ressource](TypeRelationCoursRessource& r) {
                     r.NumeroCours = cours;
                     r.GenreRessource = genre;
                     r.NumeroRessource = ressource;
                     r.DomaineRelation = TypeDomaine::DomainePlein();
                     r.NumeroMatiere = base.Matiere1;
                     r.NumeroAlternance = base.Alternance;
                   });
  const std::vector<std::string> avant = test::Images(*b, nullptr);
  const size_t groupes = b->FGroupe->NombreArticles();
  IPtr<ICollectionFluxImportExport> collection;
  {
    TTransactionGardee simulation(*b, true);
    ASSERT_TRUE(simulation.Active());
    bool filtre = false;
    EXPECT_TRUE(ExporterBaseVersDBase(filtre, collection, EncoderDate(2025, 1, 15)));
    ASSERT_EQ(b->FGroupe->NombreArticles(), groupes + 1);
    uint32_t ajoute = 0;
    for (uint32_t g : b->FGroupe->NumerosArticles())
      if (g != base.Groupe1 && g != base.Groupe2) ajoute = g;
    EXPECT_EQ(b->FRelationGroupeComposante->NumerosClassesDeGroupeNumero(ajoute),
              (TCardinalDynArray{std::min(base.Classe1, base.Classe2), std::max(base.Classe1, base.Classe2)}));
    bool dansLeCours = false;
    for (uint32_t r : b->FRelationCoursRessource->NumerosArticlesDeCoursNumero(cours)) {
      const TypeRelationCoursRessource relation = b->FRelationCoursRessource->Get(r);
      dansLeCours |= relation.GenreRessource == TypeGenreRessource::Groupe && relation.NumeroRessource == ajoute;
    }
    EXPECT_TRUE(dansLeCours);
    simulation.Annuler();
  }
  ASSERT_TRUE(collection);
  const std::string lu = test::TBaseExportEssai::Lire(*collection->FluxDuNom("ZYV_GROUPE.DBF"));
  EXPECT_EQ(std::count(lu.begin(), lu.end(), '\n'), static_cast<std::ptrdiff_t>(groupes + 2)) << lu;
  EXPECT_EQ(b->FGroupe->NombreArticles(), groupes);
  EXPECT_EQ(test::Images(*b, nullptr), avant);
}

class ExportCrypte : public ::testing::Test {
 protected:
  void SetUp() override {
    FichierPrive = Dossier / "DEST.pem";
    Commande("openssl genrsa -out '" + FichierPrive + "' 2048");
    std::string modulus = Commande("openssl rsa -in '" + FichierPrive + "' -noout -modulus");
    modulus = modulus.substr(modulus.find('=') + 1);
    while (!modulus.empty() && (modulus.back() == '\n' || modulus.back() == '\r')) modulus.pop_back();
    std::string octets(256, '\0');
    ASSERT_TRUE(HexadecimalEnOctets(modulus, octets.data(), 256, CasseHexadecimale::Indifferente));
    Destinataire.Nom = "TAMBRIX";
    Destinataire.Modulo = EntierRsaDepuisOctets(octets);
    Destinataire.Exposant[0] = 65537;
    Precedent = DefinirLecteurParametresEchange(&IdentiteEssai);
  }
  void TearDown() override { DefinirLecteurParametresEchange(Precedent); }

  // The key and vector of the envelope, opened by the recipient's private key.
  std::pair<std::string, std::string> Ouvrir(const std::string& ACle) {
    const std::string chiffre = Dossier / "cle.bin", clair = Dossier / "cle.clair";
    test::EcrireFichier(chiffre, Debase64(ACle));
    Commande("openssl pkeyutl -decrypt -inkey '" + FichierPrive + "' -pkeyopt rsa_padding_mode:none -in '" + chiffre +
             "' -out '" + clair + "'");
    const std::string bloc = test::LireFichier(clair);
    EXPECT_EQ(bloc.size(), 256u);
    return bloc.size() == 256 ? std::make_pair(bloc.substr(208, 16), bloc.substr(224, 16))
                              : std::pair<std::string, std::string>();
  }
  std::string Dechiffrer(const std::string& ABase64, const std::pair<std::string, std::string>& ACle) {
    const std::string chiffre = Dossier / "texte.bin", clair = Dossier / "texte.clair";
    test::EcrireFichier(chiffre, Debase64(ABase64));
    Commande("openssl enc -d -aes-128-cbc -K " + OctetsEnHexadecimal(ACle.first) + " -iv " +
             OctetsEnHexadecimal(ACle.second) + " -in '" + chiffre + "' -out '" + clair + "'");
    return test::LireFichier(clair);
  }
  std::string EmpreinteOpenssl(const std::string& ATexte) {
    const std::string fichier = Dossier / "sale.txt";
    test::EcrireFichier(fichier, std::string(SelEnveloppeParDefaut) + ATexte);
    return Commande("openssl dgst -sha256 -binary '" + fichier + "' | openssl base64 -A");
  }

  DossierTemporaire Dossier;
  std::string FichierPrive;
  TypeInfosDestinataireExport Destinataire;
  TLecteurParametreEchange Precedent = nullptr;
};

TEST_F(ExportCrypte, LeFichierScelleRendLesFluxDansLeurOrdreEtLIdentiteDansSesElements) {
  test::TBaseExportEssai base;
  // The postal code of the first establishment.
  const uint32_t coordonnees =
      base.B.Article(*base.B->FCoordonnees, [](TypeCoordonnees& c) { c.CodePostal = "35000"; });
  const uint32_t e1 = base.B->FEtablissementBase->Get(base.Etab1).NumeroEtablissement;
  TypeEtablissement etablissement = base.B->FEtablissement->Get(e1);
  etablissement.NumeroCoordonnees = coordonnees;
  base.B->FEtablissement->ModifierArticle(e1, etablissement);
  IPtr<ICollectionFluxImportExport> collection;
  bool filtre = false;
  ASSERT_TRUE(ExporterBaseVersDBase(filtre, collection, EncoderDate(2025, 1, 15)));
  const std::string fichier = Dossier / "ZYV_TAMBRIX.xml";
  test::EcrireFichier(fichier, "l'export precedent");
  EcrireExportCrypte(*collection, fichier, {base.Etab1, base.Etab2}, {Destinataire});
  EXPECT_EQ(test::LireFichier(Dossier / "ZYV_TAMBRIX.BAK"), "l'export precedent");
  const Document d = LireDocument(test::LireFichier(fichier));
  ASSERT_EQ(d.Cles.size(), 1u);
  EXPECT_EQ(d.Cles[0].first, "TAMBRIX");
  const auto cle = Ouvrir(d.Cles[0].second);
  EXPECT_EQ(Dechiffrer(d.Textes.at("RNE"), cle), "0350001A;0350002B");
  EXPECT_EQ(Dechiffrer(d.Textes.at("NOMETABLISSEMENT"), cle), "Collège Est;Lycée Ouest");
  // The second establishment has no postal code: its place stays after the separator.
  EXPECT_EQ(Dechiffrer(d.Textes.at("CODEPOSTALVILLE"), cle), "35000;");
  EXPECT_EQ(d.Textes.at("UTILISATEUR"), "");
  EXPECT_EQ(d.Textes.at("IDENTIFIANTCLIENT"), EmpreinteOpenssl("C-4242"));
  EXPECT_EQ(d.Textes.at("IDENTIFIANTMACHINE"), EmpreinteOpenssl("12-345"));
  // The zip: the streams in the collection's order, each whole.
  const std::string zip = Dossier / "export.zip";
  test::EcrireFichier(zip, Dechiffrer(d.Textes.at("CONTENU"), cle));
  const std::string script = Dossier / "zip.py";
  test::EcrireFichier(script,
                      "import sys, zipfile\n"
                      "z = zipfile.ZipFile(sys.argv[1])\n"
                      "for i in z.infolist():\n"
                      "    print(i.filename, len(z.read(i)), zipfile.crc32(z.read(i)) if hasattr(zipfile, 'crc32') "
                      "else i.CRC)\n");
  const std::string liste = Commande("/usr/bin/python3 '" + script + "' '" + zip + "'");
  std::string attendu;
  for (int32_t i = 0; i < collection->Nombre(); ++i) {
    IPtr<IFluxImportExport> flux = collection->FluxDuRang(i);
    const std::string octets = OctetsDe(*flux);
    attendu += flux->GetNom() + " " + std::to_string(octets.size()) + " ";
    test::EcrireFichier(Dossier / "flux.bin", octets);
    attendu += Commande("/usr/bin/python3 -c \"import zlib,sys; print(zlib.crc32(open(sys.argv[1],'rb').read()))\" '" +
                        (Dossier / "flux.bin") + "'");
  }
  EXPECT_EQ(liste, attendu);
}

// The sections of a fixture of the files written by hand: each file's name to its lines.
std::map<std::string, std::string> Sections(const std::string& AFixture) {
  std::map<std::string, std::string> sections;
  std::string courant;
  const std::string texte =
      test::LireFichier(std::string(NV_RACINE_SOURCES) + "/tests/exchange/exports/fixtures/" + AFixture);
  size_t debut = 0;
  for (size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1) {
    const std::string ligne = texte.substr(debut, fin - debut);
    if (ligne.rfind("## ", 0) == 0)
      sections[courant = ligne.substr(3)];
    else if (!courant.empty())
      sections[courant] += ligne + "\n";
  }
  return sections;
}

// The base of the files written by hand exported inside its simulation and sealed into "ZYV_TAMBRIX.xml": the
// recipient's key opens it to the 67 files in their order, each the bytes of its stream and, read back by
// python3-dbf, the file written by hand; the base as it was.
TEST_F(ExportCrypte, LaBaseDesFichiersEcritsALaMainSOuvreSurSesSoixanteSeptFichiers) {
  test::TBaseExportEssai base;
  TBaseXiZYV* b = base.B.B;
  const std::vector<std::string> avant = test::Images(*b, nullptr);
  IPtr<ICollectionFluxImportExport> collection;
  {
    TTransactionGardee simulation(*b, true);
    ASSERT_TRUE(simulation.Active());
    bool filtre = false;
    ASSERT_TRUE(ExporterBaseVersDBase(filtre, collection, EncoderDate(2025, 1, 15)));
    simulation.Annuler();
  }
  const std::string fichier = Dossier / "ZYV_TAMBRIX.xml";
  EcrireExportCrypte(*collection, fichier, {base.Etab1}, {Destinataire});
  EXPECT_EQ(test::Images(*b, nullptr), avant);
  const Document d = LireDocument(test::LireFichier(fichier));
  ASSERT_EQ(d.Cles.size(), 1u);
  const std::string zip = Dossier / "export.zip", dossier = Dossier / "fichiers";
  test::EcrireFichier(zip, Dechiffrer(d.Textes.at("CONTENU"), Ouvrir(d.Cles[0].second)));
  const std::string script = Dossier / "extraire.py";
  test::EcrireFichier(script,
                      "import sys, zipfile\n"
                      "z = zipfile.ZipFile(sys.argv[1])\n"
                      "z.extractall(sys.argv[2])\n"
                      "for i in z.infolist():\n"
                      "    print(i.filename)\n");
  const std::string noms = Commande("/usr/bin/python3 '" + script + "' '" + zip + "' '" + dossier + "'");
  std::string attendus;
  for (const TFichierExportDBase& f : FichiersExportDBase()) attendus += std::string(f.Nom) + "\n";
  EXPECT_EQ(noms, attendus);
  ASSERT_EQ(collection->Nombre(), 67);
  const std::map<std::string, std::string> ecrits = Sections("fichiers_sans_filtre.txt");
  for (int32_t i = 0; i < collection->Nombre(); ++i) {
    IPtr<IFluxImportExport> flux = collection->FluxDuRang(i);
    const std::string nom = flux->GetNom(), chemin = dossier + "/" + nom;
    EXPECT_EQ(test::LireFichier(chemin), OctetsDe(*flux)) << nom;
    const auto ecrit = ecrits.find(nom);
    ASSERT_NE(ecrit, ecrits.end()) << nom;
    EXPECT_EQ(Commande("/usr/bin/python3 '" + std::string(NV_RACINE_SOURCES) + "/tests/exchange/gep/lire_dbf.py' '" +
                       chemin + "' cp850"),
              ecrit->second)
        << nom;
  }
}

TEST_F(ExportCrypte, SansFicheLePremierEtablissementLaisseLeRNEDuSecondSeul) {
  test::TBaseExportEssai base;
  TypeEtablissementBase premier = base.B->FEtablissementBase->Get(base.Etab1);
  premier.NumeroEtablissement = 999;
  base.B->FEtablissementBase->ModifierArticle(base.Etab1, premier);
  EXPECT_EQ(IdentiteExport({base.Etab1, base.Etab2}).RNE, "0350002B");
  EXPECT_EQ(IdentiteExport({base.Etab2, base.Etab1}).NomEtablissement, "Lycée Ouest");
  EXPECT_EQ(IdentiteExport({}).RNE, "");
  EXPECT_EQ(IdentiteExport({}).NumeroClient, "C-4242");
}

}  // namespace NV_FICHIER
}  // namespace nv

// The writing of the STS-Web file against bare libxml2 building and saving the same tree, its floor.
//   A large school's exchange tables, made directly: 150 individuals with their additional hours, 80
//   divisions of 10 services each, 40 groups of two classes with 5 services each, one teacher per service
//   (150 teachers in turn), 3,000 courses spread over the teachers of the services, 2 rhythms of 17 weeks,
//   5 daily schedules. Ours: the writer's tree built from the element associations, walked over the tables
//   (every reference looked up by key, the filters asked) into the document, saved in ISO-8859-15. The
//   floor: the same tree built by libxml2 alone from the elements, attributes and texts of our document
//   read beforehand, saved the same way.
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in milliseconds and the ratio of each run (ours over the
// floor). Goal: at most 3 times the floor. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "exchange/national/writer_sts.h"
#include "mesures_bench.h"

namespace bench_national_sts {

namespace {

using A = nv::TypeArticle;

constexpr int NbMesures = 3;
constexpr int NbIndividus = 150;
constexpr int NbDivisions = 80;
constexpr int NbGroupes = 40;
constexpr int NbCours = 3000;

uint32_t Nouveau(nv::sts::TImportExport& E, A AType, const std::function<void(nv::TArticle&)>& ARemplir) {
  nv::TTableImportExport* table = E.TrouverTableDeTypeArticle(AType);
  nv::TArticle* a = nv::TArticle::CreerTransitoire(table->ClasseArticle(), nullptr, nv::AucunArticle);
  ARemplir(*a);
  const auto numero = static_cast<uint32_t>(table->CreerArticle(a));
  a->LibererTransitoire();
  return numero;
}

nv::TypeDuree H(double AHeures) { return nv::TypeDuree::CreerDepuisReel(AHeures, nv::TypeDuree::UnitesHeures); }

// The school's tables in the engine.
void Ecole(nv::sts::TImportExport& E) {
  const auto code = [&](A AType, const std::string& ACode) {
    return Nouveau(E, AType, [&](nv::TArticle& a) { a.SetChampString(0, ACode); });
  };
  code(A::AR_UAJ, "0751234A");
  Nouveau(E, A::AR_ANNEE_SCOLAIRE, [](nv::TArticle& a) { a.SetChampCardinal(0, 2011); });
  for (uint32_t jour = 1; jour <= 5; ++jour)
    Nouveau(E, A::AR_HORAIRE, [&](nv::TArticle& a) {
      a.SetChampCardinal(0, jour);
      a.SetChampString(1, "0800");
      a.SetChampString(2, "1700");
    });
  std::vector<uint32_t> alternances;
  for (const char* c : {"H", "Q1"}) {
    alternances.push_back(code(A::AR_ALTERNANCE, c));
    for (int s = 0; s < 17; ++s)
      Nouveau(E, A::AR_SEMAINE, [&](nv::TArticle& a) {
        a.SetChampCardinal(0, alternances.back());
        a.SetChampTDateTime(1, nv::TConversionImportExport::ConvertirEnDate("2011-09-05") + 14 * s);
      });
  }
  const uint32_t hsa = code(A::AR_TYPE_AHE, "HSA");
  const uint32_t ens = code(A::AR_FONCTION, "ENS");
  std::vector<uint32_t> matieres, modalites;
  for (int m = 0; m < 10; ++m) matieres.push_back(code(A::AR_MATIERE, std::to_string(30200 + m) + "1"));
  for (const char* m : {"CG", "TP"}) modalites.push_back(code(A::AR_MOD_COURS, m));
  std::vector<uint32_t> individus;
  for (int i = 0; i < NbIndividus; ++i) {
    individus.push_back(Nouveau(E, A::AR_INDIVIDU, [&](nv::TArticle& a) {
      a.SetChampString(0, "epp");
      a.SetChampInteger(1, 1000 + i);
      a.SetChampCardinal(9, ens);
    }));
    Nouveau(E, A::AR_ARE, [&](nv::TArticle& a) {
      a.SetChampCardinal(0, individus.back());
      a.SetChampCardinal(1, hsa);
      a.SetChampDuree(2, H(1.5));
    });
  }
  std::vector<uint32_t> enseignants;
  const auto service = [&](uint32_t AStructure, bool AGroupe, int ARang) {
    const uint32_t s = Nouveau(E, A::AR_SERVICE, [&](nv::TArticle& a) {
      a.SetChampCardinal(0, matieres[static_cast<size_t>(ARang) % matieres.size()]);
      a.SetChampCardinal(1, modalites[static_cast<size_t>(ARang) % 2]);
      a.SetChampCardinal(2, AStructure);
      a.SetChampBooleen(3, AGroupe);
      a.SetChampDuree(4, H(3.5));
    });
    enseignants.push_back(Nouveau(E, A::AR_ENSEIGNANT, [&](nv::TArticle& a) {
      a.SetChampCardinal(0, s);
      a.SetChampString(1, "epp");
      a.SetChampCardinal(2, individus[enseignants.size() % individus.size()]);
      a.SetChampDuree(3, H(3.5));
      a.SetChampReal(4, enseignants.size() % 7 == 0 ? 1.25 : 1.0);
    }));
  };
  std::vector<uint32_t> divisions;
  for (int d = 0; d < NbDivisions; ++d) {
    divisions.push_back(code(A::AR_DIVISION, "D" + std::to_string(d)));
    for (int s = 0; s < 10; ++s) service(divisions.back(), false, s);
  }
  for (int g = 0; g < NbGroupes; ++g) {
    const uint32_t groupe = Nouveau(E, A::AR_GROUPE, [&](nv::TArticle& a) {
      a.SetChampString(0, "G" + std::to_string(g));
      a.SetChampString(1, "Groupe d'élèves " + std::to_string(g));
      a.SetChampCardinal(2, 24);
      a.SetChampCardinal(4, 30);
    });
    for (int k = 0; k < 2; ++k)
      Nouveau(E, A::AR_DIVISION_APPARTENANCE, [&](nv::TArticle& a) {
        a.SetChampCardinal(0, divisions[static_cast<size_t>(2 * g + k)]);
        a.SetChampCardinal(1, groupe);
        a.SetChampCardinal(2, 12);
      });
    for (int s = 0; s < 5; ++s) service(groupe, true, s);
  }
  for (int c = 0; c < NbCours; ++c)
    Nouveau(E, A::AR_COURS, [&](nv::TArticle& a) {
      a.SetChampCardinal(0, enseignants[static_cast<size_t>(c) % enseignants.size()]);
      a.SetChampCardinal(1, alternances[static_cast<size_t>(c) % 2]);
      a.SetChampCardinal(2, static_cast<uint32_t>(1 + c % 5));
      char debut[8];
      std::snprintf(debut, sizeof debut, "%.2d00", 8 + (c / 5) % 9);
      a.SetChampString(3, debut);
      a.SetChampString(4, "0100");
    });
}

bool Sauver(xmlDocPtr ADocument, const std::string& AChemin) {
  xmlSaveCtxtPtr ctxt = xmlSaveToFilename(AChemin.c_str(), nv::EncodageFichierSTS, XML_SAVE_FORMAT);
  if (!ctxt) return false;
  const bool ok = xmlSaveDoc(ctxt, ADocument) >= 0;
  return xmlSaveClose(ctxt) >= 0 && ok;
}

double Nous(nv::sts::TImportExport& E, const std::string& AChemin, std::unique_ptr<nv::TDocumentXml>& ADocument) {
  const double debut = bench::TempsProcesseur();
  nv::TXMLWriter writer(&E, *E.ListeAssociationsCleBase().InfoBaliseRacine(), nullptr);
  if (writer.ImporterStructure() || writer.SaveToFile(AChemin)) std::printf("  the writer failed\n");
  ADocument = writer.ExtraireDocument();
  return bench::TempsProcesseur() - debut;
}

// One element of the tree read from our document: name, attributes, text, children.
struct TNoeud {
  std::string Nom, Texte;
  std::vector<std::pair<std::string, std::string>> Attributs;
  std::vector<TNoeud> Fils;
};

TNoeud Lire(xmlNodePtr ANoeud) {
  TNoeud n{reinterpret_cast<const char*>(ANoeud->name), {}, {}, {}};
  for (xmlAttrPtr a = ANoeud->properties; a; a = a->next) {
    xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
    n.Attributs.emplace_back(reinterpret_cast<const char*>(a->name), reinterpret_cast<const char*>(v));
    xmlFree(v);
  }
  for (xmlNodePtr f = ANoeud->children; f; f = f->next) {
    if (f->type == XML_ELEMENT_NODE) n.Fils.push_back(Lire(f));
    if (f->type == XML_TEXT_NODE) n.Texte += reinterpret_cast<const char*>(f->content);
  }
  return n;
}

void Construire(xmlNodePtr AParent, const TNoeud& ANoeud) {
  xmlNodePtr e =
      xmlNewTextChild(AParent, nullptr, reinterpret_cast<const xmlChar*>(ANoeud.Nom.c_str()),
                      ANoeud.Texte.empty() ? nullptr : reinterpret_cast<const xmlChar*>(ANoeud.Texte.c_str()));
  for (const auto& [nom, valeur] : ANoeud.Attributs)
    xmlSetProp(e, reinterpret_cast<const xmlChar*>(nom.c_str()), reinterpret_cast<const xmlChar*>(valeur.c_str()));
  for (const TNoeud& f : ANoeud.Fils) Construire(e, f);
}

double Plancher(const TNoeud& ARacine, const std::string& AChemin) {
  const double debut = bench::TempsProcesseur();
  xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  xmlNodePtr racine = xmlNewDocNode(doc, nullptr, reinterpret_cast<const xmlChar*>(ARacine.Nom.c_str()), nullptr);
  xmlDocSetRootElement(doc, racine);
  for (const TNoeud& f : ARacine.Fils) Construire(racine, f);
  if (!Sauver(doc, AChemin)) std::printf("  the floor failed\n");
  xmlFreeDoc(doc);
  return bench::TempsProcesseur() - debut;
}

void BM_EcritureSTSContreLibxml2(benchmark::State& AState) {
  bench::TDossierTemporaire dossier("national_export_sts_bench");
  nv::sts::TImportExport E(nv::TypeTraitementGEP::TG_ExporterSansAssistant);
  E.SetExporterLZYV(true);
  E.ConstruireLesTables();
  Ecole(E);
  const std::string nous = dossier.Chemin + "/nous.xml", plancher = dossier.Chemin + "/plancher.xml";
  std::unique_ptr<nv::TDocumentXml> document;
  Nous(E, nous, document);
  const TNoeud arbre = Lire(document->Racine());
  bench::Serie tNous, tPlancher, rapports;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      const double t = Nous(E, nous, document);
      const double p = Plancher(arbre, plancher);
      tNous.Ajouter(t);
      tPlancher.Ajouter(p);
      rapports.Ajouter(t / p);
    }
  }
  std::printf("STS-Web file: %d individuals, %d divisions, %d groups, %d courses (min / median / max of %d runs)\n",
              NbIndividus, NbDivisions, NbGroupes, NbCours, NbMesures);
  bench::Ligne("writing: TXMLWriter::ImporterStructure + SaveToFile", tNous, 1e3, "ms");
  bench::Ligne("floor: libxml2 building and saving the same tree", tPlancher, 1e3, "ms");
  bench::Ligne("  ours / floor", rapports, 1, "x", bench::Objectif(rapports, 3), "%.2f");
  AState.counters["rapport"] = rapports.Mediane();
}
BENCHMARK(BM_EcritureSTSContreLibxml2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_national_sts

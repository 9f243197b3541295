// The sealing of a large school's export (2,000 pupils, 150 teachers, 80 classes, 3,000 courses: the
// dBase files of its pupils, teachers, classes and courses, about 3 MB) into the XML file of its
// recipient by `EcrireExportCrypte` (the zip in memory, the envelope's AES-128-CBC content, its Base64,
// its RSA-wrapped key, the file written), against bare libzip zipping the same streams with the same
// compression into memory, then OpenSSL's AES-128-CBC over the archive's bytes, Base64 and the file
// written. Goal: at most 1.3 times the bare libraries.
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in seconds, then the ratio of each run. Run by hand on
// a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "exchange/exports/export_base_dbase.h"
#include "exchange/gep/collection_flux_import_export.h"
#include "exchange/gep/fichier_dbase.h"
#include "mesures_bench.h"

namespace bench_exports_scellement {
namespace {

using namespace nv;

constexpr int NbMesures = 3;

// A file of n records of the widths given, each field a text of its record's number.
IPtr<IFluxImportExport> Fichier(const char* ANom, int32_t ANombre, const std::vector<uint8_t>& ALargeurs) {
  IPtr<TFichierDBase> f = CreerFichierDBase(ANom);
  for (size_t i = 0; i < ALargeurs.size(); ++i)
    DefinirChampDBase("C" + std::to_string(i), i % 2 ? DBNUM : DBCHAINE, ALargeurs[i], 0, *f);
  return f->RemplirContenu(
      nullptr,
      [ANombre, &ALargeurs](TFichierDBase& AFichier) {
        const int32_t n = AFichier.NumeroArticle();
        if (n > ANombre) return true;
        for (size_t i = 0; i < ALargeurs.size(); ++i) {
          if (i % 2)
            EcrireNombreDBase(AFichier, "C" + std::to_string(i), n * 7 + static_cast<int32_t>(i));
          else
            EcrireChaineDBase(AFichier, "C" + std::to_string(i), "Valeur " + std::to_string(n * 13 + i), true);
        }
        return false;
      },
      nullptr);
}

IPtr<ICollectionFluxImportExport> Collection() {
  IPtr<ICollectionFluxImportExport> c(Creer<TCollectionFluxImportExport>());
  c->Ajouter(Fichier("ZYV_ELEVE.DBF", 2000, std::vector<uint8_t>(60, 16)));
  c->Ajouter(Fichier("ZYV_PROFESSEUR.DBF", 150, std::vector<uint8_t>(90, 12)));
  c->Ajouter(Fichier("ZYV_CLASSE.DBF", 80, std::vector<uint8_t>(24, 10)));
  c->Ajouter(Fichier("ZYV_COURS.DBF", 3000, std::vector<uint8_t>(30, 10)));
  c->Ajouter(Fichier("ZYV_RELATIONCOURS.DBF", 6000, std::vector<uint8_t>(4, 10)));
  return c;
}

TypeInfosDestinataireExport Destinataire() {
  TypeInfosDestinataireExport d;
  d.Nom = "TAMBRIX";
  for (auto& mot : d.Modulo) mot = 0x9E3779B9u;
  d.Modulo[0] |= 1;
  d.Exposant[0] = 65537;
  return d;
}

double Nous(ICollectionFluxImportExport& ACollection, const std::string& AFichier) {
  const double debut = bench::TempsProcesseur();
  EcrireExportCrypte(ACollection, AFichier, {}, {Destinataire()});
  return bench::TempsProcesseur() - debut;
}

double Bare(ICollectionFluxImportExport& ACollection, const std::string& AFichier) {
  const double debut = bench::TempsProcesseur();
  zip_error_t erreur;
  zip_error_init(&erreur);
  zip_source_t* memoire = zip_source_buffer_create(nullptr, 0, 0, &erreur);
  zip_source_keep(memoire);
  zip_t* archive = zip_open_from_source(memoire, ZIP_TRUNCATE, &erreur);
  if (!archive) throw std::runtime_error("zip_open_from_source");
  std::vector<std::string> contenus;
  contenus.reserve(static_cast<size_t>(ACollection.Nombre()));
  for (int32_t i = 0; i < ACollection.Nombre(); ++i) {
    IPtr<IFluxImportExport> flux = ACollection.FluxDuRang(i);
    TStream& s = *flux->GetFlux();
    std::string octets(static_cast<size_t>(s.Size()), '\0');
    s.SetPosition(0);
    s.Read(octets.data(), static_cast<int32_t>(octets.size()));
    contenus.push_back(std::move(octets));
    zip_source_t* source = zip_source_buffer(archive, contenus.back().data(), contenus.back().size(), 0);
    const zip_int64_t entree = zip_file_add(archive, flux->GetNom().c_str(), source, ZIP_FL_ENC_UTF_8);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(entree), ZIP_CM_DEFLATE, 0);
  }
  if (zip_close(archive) < 0) throw std::runtime_error("zip_close");
  zip_source_open(memoire);
  zip_source_seek(memoire, 0, SEEK_END);
  const zip_int64_t taille = zip_source_tell(memoire);
  zip_source_seek(memoire, 0, SEEK_SET);
  std::string zipOctets(static_cast<size_t>(taille), '\0');
  zip_source_read(memoire, zipOctets.data(), static_cast<zip_uint64_t>(taille));
  zip_source_close(memoire);
  zip_source_free(memoire);
  unsigned char cle[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, iv[16] = {};
  std::string chiffre(zipOctets.size() + 16, '\0');
  int n1 = 0, n2 = 0;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, cle, iv);
  EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(chiffre.data()), &n1,
                    reinterpret_cast<const unsigned char*>(zipOctets.data()), static_cast<int>(zipOctets.size()));
  EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(chiffre.data()) + n1, &n2);
  EVP_CIPHER_CTX_free(ctx);
  chiffre.resize(static_cast<size_t>(n1 + n2));
  std::string base64(4 * ((chiffre.size() + 2) / 3) + 1, '\0');
  const int longueur =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                      reinterpret_cast<const unsigned char*>(chiffre.data()), static_cast<int>(chiffre.size()));
  base64.resize(static_cast<size_t>(longueur));
  if (FILE* f = std::fopen(AFichier.c_str(), "wb")) {
    std::fwrite(base64.data(), 1, base64.size(), f);
    std::fclose(f);
  }
  return bench::TempsProcesseur() - debut;
}

void BM_ScellementContreLibzipEtAES(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const std::string dossier = bench::DossierTemporaire("nv_scellement_");
  IPtr<ICollectionFluxImportExport> collection = Collection();
  bench::Serie nous, bare;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      nous.Ajouter(Nous(*collection, dossier + "/ZYV_TAMBRIX.xml"));
      bare.Ajouter(Bare(*collection, dossier + "/bare.txt"));
    }
  }
  std::printf("A large school's export sealed (%ju KiB of XML; min / median / max of %d runs)\n",
              static_cast<uintmax_t>(std::filesystem::file_size(dossier + "/ZYV_TAMBRIX.xml") >> 10), NbMesures);
  bench::Ligne("EcrireExportCrypte", nous, 1, "s");
  bench::Ligne("bare libzip, AES-128-CBC, Base64", bare, 1, "s");
  bench::Serie rapports;
  for (size_t i = 0; i < nous.Valeurs.size(); ++i) rapports.Ajouter(nous.Valeurs[i] / bare.Valeurs[i]);
  bench::Ligne("  ours / bare", rapports, 1, "x", bench::Objectif(rapports, 1.3), "%.2f");
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_ScellementContreLibzipEtAES)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_exports_scellement
